// Flattening and tessellation as the back end receives them: winding fixed per
// sub-path, convexity, closing and merging of points, curve subdivision, fill
// fringes, stroke strips with caps and joins, and the antialiasing switch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "ob_test/draw_recorder.h"

namespace {

using ob_test::RecordedDraw;
using ob_test::RecordedPath;
using ob_test::RecordingContext;

// Signed area of the flattened points as the cache holds them (positive: the
// counter-clockwise orientation of the area formula).
float cache_area(nanovg_context_t* ctx, int path) {
  const nanovg_path_t& p = ctx->cache->paths[path];
  const nanovg_point_t* pts = &ctx->cache->points[p.first];
  float area = 0;
  for (int i = 2; i < p.count; i++) {
    float abx = pts[i - 1].x - pts[0].x, aby = pts[i - 1].y - pts[0].y;
    float acx = pts[i].x - pts[0].x, acy = pts[i].y - pts[0].y;
    area += acx * aby - abx * acy;
  }
  return area * 0.5f;
}

struct Box {
  float minx = 1e9f, miny = 1e9f, maxx = -1e9f, maxy = -1e9f;
};
Box box_of(const std::vector<nanovg_vertex_t>& v) {
  Box b;
  for (const nanovg_vertex_t& p : v) {
    b.minx = std::min(b.minx, p.x);
    b.miny = std::min(b.miny, p.y);
    b.maxx = std::max(b.maxx, p.x);
    b.maxy = std::max(b.maxy, p.y);
  }
  return b;
}

class TessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(rc.ctx, nullptr);
    nanovg_begin_frame(rc.ctx, 400, 400, 1.0f);
    nanovg_begin_path(rc.ctx);
  }
  const RecordedDraw& fill() {
    nanovg_fill(rc.ctx);
    return rc.rec.draws.back();
  }
  const RecordedDraw& stroke() {
    nanovg_stroke(rc.ctx);
    return rc.rec.draws.back();
  }
  // A square drawn in the given order of corners.
  void square(float x, float y, float s, bool reversed) {
    if (!reversed) {
      nanovg_move_to(rc.ctx, x, y);
      nanovg_line_to(rc.ctx, x, y + s);
      nanovg_line_to(rc.ctx, x + s, y + s);
      nanovg_line_to(rc.ctx, x + s, y);
    } else {
      nanovg_move_to(rc.ctx, x, y);
      nanovg_line_to(rc.ctx, x + s, y);
      nanovg_line_to(rc.ctx, x + s, y + s);
      nanovg_line_to(rc.ctx, x, y + s);
    }
    nanovg_close_path(rc.ctx);
  }
  RecordingContext rc;
};

TEST_F(TessTest, EachSubPathIsTurnedToItsWinding) {
  struct Case {
    bool reversed;
    int winding;  // 0: default
    bool positive_area;
  };
  const Case cases[] = {
      {false, 0, true},
      {true, 0, true},  // drawn the other way: reversed to the solid orientation
      {false, NANOVGWINDING_Clockwise, false},
      {true, NANOVGWINDING_Clockwise, false},
      {true, NANOVGWINDING_CounterClockwise, true},
  };
  for (const Case& k : cases) {
    nanovg_begin_path(rc.ctx);
    square(10, 10, 50, k.reversed);
    if (k.winding != 0) nanovg_path_winding(rc.ctx, k.winding);
    const RecordedDraw& d = fill();
    ASSERT_EQ(d.paths.size(), 1u);
    EXPECT_EQ(cache_area(rc.ctx, 0) > 0, k.positive_area) << k.reversed << " " << k.winding;
    // A solid orientation is also the convex one; a hole turns right everywhere.
    EXPECT_EQ(d.paths[0].convex, k.positive_area ? 1 : 0);
  }
}

TEST_F(TessTest, PathsOfTwoPointsAreNotReordered) {
  nanovg_move_to(rc.ctx, 50, 0);
  nanovg_line_to(rc.ctx, 0, 0);
  nanovg_fill(rc.ctx);
  EXPECT_EQ(rc.ctx->cache->points[0].x, 50);
}

TEST_F(TessTest, ConvexFillHasAHalfFringeAndTwoSubPathsNeverCount) {
  nanovg_circle(rc.ctx, 100, 100, 40);
  const RecordedDraw& one = fill();
  ASSERT_EQ(one.paths.size(), 1u);
  EXPECT_EQ(one.paths[0].convex, 1);
  // Convex: the fringe runs from the centre of the coverage ramp (u 0.5) outwards.
  for (size_t i = 0; i < one.paths[0].stroke.size(); i += 2) EXPECT_EQ(one.paths[0].stroke[i].u, 0.5f);
  for (const nanovg_vertex_t& v : one.paths[0].fill) {
    EXPECT_EQ(v.u, 0.5f);
    EXPECT_EQ(v.v, 1.0f);
    // Inset by half a fringe.
    EXPECT_NEAR(std::hypot(v.x - 100, v.y - 100), 39.5f, 0.06f);
  }
  Box outer = box_of(one.paths[0].stroke);
  EXPECT_NEAR(outer.maxx, 140.5f, 0.02f);
  EXPECT_NEAR(outer.minx, 59.5f, 0.02f);

  nanovg_begin_path(rc.ctx);
  square(10, 10, 50, false);
  square(100, 10, 50, false);
  const RecordedDraw& two = fill();
  ASSERT_EQ(two.paths.size(), 2u);
  // Non-convex fill: the fringe spans a whole fringe width, u 0 to 1.
  EXPECT_EQ(two.paths[0].stroke[0].u, 0.0f);
  EXPECT_EQ(two.paths[0].stroke[1].u, 1.0f);
  Box b = box_of(two.paths[0].stroke);
  EXPECT_NEAR(b.minx, 9.5f, 1e-4);
  EXPECT_NEAR(b.maxx, 60.5f, 1e-4);
  EXPECT_FLOAT_EQ(two.bounds[0], 10);
  EXPECT_FLOAT_EQ(two.bounds[2], 150);
}

TEST_F(TessTest, AHoleSubPathKeepsItsClockwiseWinding) {
  square(0, 0, 100, false);
  square(25, 25, 50, false);
  nanovg_path_winding(rc.ctx, NANOVGWINDING_Clockwise);
  const RecordedDraw& d = fill();
  ASSERT_EQ(d.paths.size(), 2u);
  EXPECT_EQ(d.paths[0].winding, NANOVGWINDING_CounterClockwise);
  EXPECT_EQ(d.paths[1].winding, NANOVGWINDING_Clockwise);
  EXPECT_GT(cache_area(rc.ctx, 0), 0);
  EXPECT_LT(cache_area(rc.ctx, 1), 0);
}

TEST_F(TessTest, RepeatedLastPointClosesAndNearPointsMerge) {
  nanovg_move_to(rc.ctx, 0, 0);
  nanovg_line_to(rc.ctx, 0, 10);
  nanovg_line_to(rc.ctx, 0.001f, 10.001f);  // within the distance tolerance 0.01
  nanovg_line_to(rc.ctx, 10, 10);
  nanovg_line_to(rc.ctx, 0.005f, 0);  // repeats the first point
  const RecordedDraw& d = stroke();
  ASSERT_EQ(d.paths.size(), 1u);
  EXPECT_EQ(d.paths[0].count, 3);
  EXPECT_EQ(d.paths[0].closed, 1);
  const nanovg_point_t* pts = &rc.ctx->cache->points[rc.ctx->cache->paths[0].first];
  EXPECT_EQ(pts[1].x, 0.0f);  // the first of the merged points stays
  EXPECT_EQ(pts[1].y, 10.0f);
  EXPECT_EQ(pts[2].x, 10.0f);
}

TEST_F(TessTest, CurvesFlattenToTheTolerance) {
  size_t prev = 0;
  for (float ratio : {1.0f, 4.0f}) {
    nanovg_begin_frame(rc.ctx, 400, 400, ratio);
    nanovg_begin_path(rc.ctx);
    nanovg_circle(rc.ctx, 200, 200, 100);
    nanovg_fill(rc.ctx);
    int n = rc.ctx->cache->paths[0].count;
    const nanovg_point_t* pts = &rc.ctx->cache->points[rc.ctx->cache->paths[0].first];
    float worst = 0;
    for (int i = 0; i < n; i++) {
      const nanovg_point_t& a = pts[i];
      const nanovg_point_t& b = pts[(i + 1) % n];
      EXPECT_NEAR(std::hypot(a.x - 200, a.y - 200), 100, 0.05f);
      // Sagitta of the chord: how far the circle strays from it.
      float mx = (a.x + b.x) / 2 - 200, my = (a.y + b.y) / 2 - 200;
      worst = std::max(worst, 100 - std::hypot(mx, my));
    }
    EXPECT_LT(worst, 0.3f / ratio) << "ratio " << ratio;
    EXPECT_GT((size_t)n, prev);
    prev = (size_t)n;
  }
}

TEST_F(TessTest, NonFiniteCurveStopsSubdividingAtLevelTen) {
  float nan = std::numeric_limits<float>::quiet_NaN();
  nanovg_move_to(rc.ctx, 0, 0);
  nanovg_bezier_to(rc.ctx, nan, 0, 10, nan, 20, 0);
  nanovg_fill(rc.ctx);
  // The flatness test never succeeds: no point is added from the curve.
  EXPECT_EQ(rc.ctx->cache->paths[0].count, 1);
}

// A curve whose points all coincide (the square corner of a rounded box) is
// its end point; one that only starts and ends at the same place is a loop
// and still flattens. The box with one round corner keeps its three square
// corners as one point each.
TEST_F(TessTest, CurveShrunkToAPointIsThatPointWhileALoopFlattens) {
  struct Case {
    const char* what;
    float c[6];
    int minPoints, maxPoints;
  } cases[] = {
      {"point", {5, 5, 5, 5, 5, 5}, 1, 1},
      {"loop", {55, -45, 55, 55, 5, 5}, 9, 1000},
      {"line", {5, 5, 25, 5, 25, 5}, 2, 2},
  };
  for (const Case& c : cases) {
    nanovg_begin_path(rc.ctx);
    nanovg_move_to(rc.ctx, 5, 5);
    nanovg_bezier_to(rc.ctx, c.c[0], c.c[1], c.c[2], c.c[3], c.c[4], c.c[5]);
    nanovg_fill(rc.ctx);
    const int n = rc.ctx->cache->paths[0].count;
    EXPECT_GE(n, c.minPoints) << c.what;
    EXPECT_LE(n, c.maxPoints) << c.what;
  }
  nanovg_begin_path(rc.ctx);
  nanovg_rounded_rect_varying(rc.ctx, 10, 10, 100, 50, 0, 0, 8, 0);
  nanovg_fill(rc.ctx);
  const nanovg_path_t& box = rc.ctx->cache->paths[0];
  const nanovg_point_t* pts = &rc.ctx->cache->points[box.first];
  int square = 0;
  for (int i = 0; i < box.count; i++) {
    for (const auto& corner : {std::pair{10.0f, 10.0f}, std::pair{110.0f, 10.0f}, std::pair{10.0f, 60.0f}})
      if (pts[i].x == corner.first && pts[i].y == corner.second) ++square;
    // Nothing outside the box.
    EXPECT_GE(pts[i].x, 10.0f);
    EXPECT_LE(pts[i].x, 110.0f);
    EXPECT_GE(pts[i].y, 10.0f);
    EXPECT_LE(pts[i].y, 60.0f);
  }
  EXPECT_EQ(square, 3);
  EXPECT_GT(box.count, 5);  // the round corner's arc
}

TEST_F(TessTest, OpenTwoPointStrokeIsTwoCapsWithTheirExtents) {
  struct Case {
    int cap;
    float aa_ratio;  // 1: antialiased
    float minx, maxx;  // extent along the line
    size_t verts;
  };
  // From (100, 50) to (200, 50), width 10: half width 5, fringe 1.
  const Case cases[] = {
      {NANOVGCAP_Butt, 1, 100 + 0.5f - 1, 200 - 0.5f + 1, 8},
      {NANOVGCAP_Square, 1, 100 - 5.5f + 1 - 1, 200 + 5.5f - 1 + 1, 8},
  };
  for (const Case& k : cases) {
    nanovg_begin_path(rc.ctx);
    nanovg_move_to(rc.ctx, 100, 50);
    nanovg_line_to(rc.ctx, 200, 50);
    nanovg_line_cap(rc.ctx, k.cap);
    nanovg_stroke_width(rc.ctx, 10);
    const RecordedDraw& d = stroke();
    ASSERT_EQ(d.paths[0].stroke.size(), k.verts) << "cap " << k.cap;
    Box b = box_of(d.paths[0].stroke);
    EXPECT_NEAR(b.minx, k.minx, 1e-4) << "cap " << k.cap;
    EXPECT_NEAR(b.maxx, k.maxx, 1e-4) << "cap " << k.cap;
    // Width plus a fringe: half width 5 + 0.5.
    EXPECT_NEAR(b.miny, 44.5f, 1e-4);
    EXPECT_NEAR(b.maxy, 55.5f, 1e-4);
  }
  // The coverage ramp: cap vertices beyond the end carry v = 0.
  nanovg_line_cap(rc.ctx, NANOVGCAP_Butt);
  const RecordedDraw& d = stroke();
  EXPECT_EQ(d.paths[0].stroke[0].v, 0.0f);
  EXPECT_EQ(d.paths[0].stroke[2].v, 1.0f);
  EXPECT_EQ(d.paths[0].stroke[0].u, 0.0f);
  EXPECT_EQ(d.paths[0].stroke[1].u, 1.0f);
}

TEST_F(TessTest, RoundCapsAreHalfCirclesOfTheDivisionCount) {
  nanovg_move_to(rc.ctx, 100, 50);
  nanovg_line_to(rc.ctx, 200, 50);
  nanovg_line_cap(rc.ctx, NANOVGCAP_Round);
  nanovg_stroke_width(rc.ctx, 20);
  const RecordedDraw& d = stroke();
  int ncap = nanovg_curve_divs(10, NANOVG_PI, rc.ctx->tess_tol);
  EXPECT_EQ(ncap, (int)std::ceil(NANOVG_PI / (2 * std::acos(10 / 10.25f))));
  ASSERT_EQ(d.paths[0].stroke.size(), (size_t)(2 * ncap + 2) * 2);
  // Every cap point within the half width (plus half a fringe) of its end, the
  // farthest as far as the division allows.
  float tol = 10.5f * (1 - std::cos(NANOVG_PI / (float)(ncap - 1) / 2)) + 1e-3f;
  Box b = box_of(d.paths[0].stroke);
  EXPECT_GE(b.minx, 100 - 10.5f - 1e-3f);
  EXPECT_LE(b.minx, 100 - 10.5f + tol);
  EXPECT_LE(b.maxx, 200 + 10.5f + 1e-3f);
  EXPECT_GE(b.maxx, 200 + 10.5f - tol);
}

TEST_F(TessTest, WithoutAntialiasBothSidesSitAtTheRampCentre) {
  nanovg_shape_antialias(rc.ctx, 0);
  nanovg_move_to(rc.ctx, 0, 0);
  nanovg_line_to(rc.ctx, 50, 0);
  nanovg_line_to(rc.ctx, 50, 50);
  const RecordedDraw& s = stroke();
  for (const nanovg_vertex_t& v : s.paths[0].stroke) EXPECT_EQ(v.u, 0.5f);
  nanovg_begin_path(rc.ctx);
  square(0, 0, 10, false);
  const RecordedDraw& f = fill();
  EXPECT_TRUE(f.paths[0].stroke.empty());
  ASSERT_EQ(f.paths[0].fill.size(), 4u);
  EXPECT_EQ(f.paths[0].fill[1].y, 10.0f);  // the points themselves, not inset
}

TEST_F(TessTest, SharpCornersBeyondTheMiterLimitAreBevelled) {
  struct Case {
    float tip_degrees;  // angle at the corner
    int join;
    bool bevel;
  };
  const Case cases[] = {
      {90, NANOVGJOIN_Miter, false},
      {12, NANOVGJOIN_Miter, false},
      {11, NANOVGJOIN_Miter, true},  // limit 10: sharper than ~11.5 degrees
      {90, NANOVGJOIN_Bevel, true},
      {90, NANOVGJOIN_Round, true},
  };
  for (const Case& k : cases) {
    nanovg_begin_path(rc.ctx);
    float a = nanovg_deg_to_rad(k.tip_degrees);
    nanovg_move_to(rc.ctx, 200 + 100 * std::cos(a), 200 + 100 * std::sin(a));
    nanovg_line_to(rc.ctx, 200, 200);
    nanovg_line_to(rc.ctx, 300, 200);
    nanovg_line_join(rc.ctx, k.join);
    nanovg_stroke_width(rc.ctx, 2);
    nanovg_stroke(rc.ctx);
    const nanovg_point_t& corner = rc.ctx->cache->points[rc.ctx->cache->paths[0].first + 1];
    EXPECT_EQ((corner.flags & NANOVGPT_Bevel) != 0, k.bevel) << k.tip_degrees << " join " << k.join;
  }
}

TEST_F(TessTest, FillAndStrokeOfOnePathShareTheFlattening) {
  square(0, 0, 10, false);
  nanovg_fill(rc.ctx);
  nanovg_line_to(rc.ctx, 500, 500);  // after the first fill: not seen
  nanovg_stroke(rc.ctx);
  EXPECT_EQ(rc.ctx->cache->npaths, 1);
  EXPECT_EQ(rc.ctx->cache->paths[0].count, 4);
  EXPECT_EQ(rc.rec.draws.back().paths[0].closed, 1);
}

}  // namespace
