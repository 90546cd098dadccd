// Path commands as the context encodes them: codes and operands, points
// transformed when appended, and the shapes built from them (rectangles,
// rounded rectangles, ellipses, arcs, arc-to and quadratic curves).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ob_test/draw_recorder.h"

namespace {

using ob_test::RecordingContext;

// Commands split into (code, operands) records.
struct Cmd {
  int code;
  std::vector<float> args;
};

std::vector<Cmd> decode(const std::vector<float>& buf) {
  std::vector<Cmd> out;
  size_t i = 0;
  while (i < buf.size()) {
    int code = (int)buf[i];
    size_t n = code == NANOVGCMD_BezierTo ? 6 : code == NANOVGCMD_Close ? 0 : code == NANOVGCMD_Winding ? 1 : 2;
    out.push_back(Cmd{code, std::vector<float>(buf.begin() + (long)i + 1, buf.begin() + (long)(i + 1 + n))});
    i += 1 + n;
  }
  return out;
}

std::vector<int> codes(const std::vector<Cmd>& cmds) {
  std::vector<int> out;
  for (const Cmd& c : cmds) out.push_back(c.code);
  return out;
}

class PathsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(rc.ctx, nullptr);
    nanovg_begin_frame(rc.ctx, 200, 200, 1.0f);
    nanovg_begin_path(rc.ctx);
  }
  std::vector<Cmd> cmds() { return decode(rc.commands()); }
  RecordingContext rc;
};

constexpr int M = NANOVGCMD_MoveTo, L = NANOVGCMD_LineTo, B = NANOVGCMD_BezierTo,
              C = NANOVGCMD_Close, W = NANOVGCMD_Winding;

TEST_F(PathsTest, CommandsAreEncodedAsCodesAndOperands) {
  nanovg_move_to(rc.ctx, 1, 2);
  nanovg_line_to(rc.ctx, 3, 4);
  nanovg_bezier_to(rc.ctx, 5, 6, 7, 8, 9, 10);
  nanovg_path_winding(rc.ctx, NANOVGWINDING_Clockwise);
  nanovg_close_path(rc.ctx);
  std::vector<float> expected = {M, 1, 2, L, 3, 4, B, 5, 6, 7, 8, 9, 10, W, 2, C};
  EXPECT_EQ(rc.commands(), expected);
  // Close and Winding leave the last command point alone.
  EXPECT_EQ(rc.ctx->commandx, 9);
  EXPECT_EQ(rc.ctx->commandy, 10);
}

TEST_F(PathsTest, PointsAreTransformedWhenAppendedAndStayPut) {
  nanovg_translate(rc.ctx, 10, 20);
  nanovg_scale(rc.ctx, 2, 3);
  nanovg_move_to(rc.ctx, 1, 1);
  nanovg_rotate(rc.ctx, NANOVG_PI / 2);
  nanovg_line_to(rc.ctx, 1, 0);  // rotated into (0, 1) of the scaled frame
  std::vector<Cmd> c = cmds();
  ASSERT_EQ(c.size(), 2u);
  EXPECT_FLOAT_EQ(c[0].args[0], 12);
  EXPECT_FLOAT_EQ(c[0].args[1], 23);
  EXPECT_NEAR(c[1].args[0], 10, 1e-5);
  EXPECT_NEAR(c[1].args[1], 23, 1e-5);
  // The last command point is kept in user space, before the transform.
  EXPECT_EQ(rc.ctx->commandx, 1);
  EXPECT_EQ(rc.ctx->commandy, 0);
  // A later transform change does not move what was appended.
  nanovg_reset_transform(rc.ctx);
  EXPECT_FLOAT_EQ(cmds()[0].args[0], 12);
}

TEST_F(PathsTest, RectIsMoveThreeLinesAndClose) {
  nanovg_rect(rc.ctx, 1, 2, 30, 40);
  std::vector<float> expected = {M, 1, 2, L, 1, 42, L, 31, 42, L, 31, 2, C};
  EXPECT_EQ(rc.commands(), expected);
}

TEST_F(PathsTest, RoundedRectBelowATenthIsAPlainRect) {
  nanovg_rounded_rect(rc.ctx, 0, 0, 10, 10, 0.05f);
  EXPECT_EQ(codes(cmds()), (std::vector<int>{M, L, L, L, C}));
  nanovg_begin_path(rc.ctx);
  nanovg_rounded_rect_varying(rc.ctx, 0, 0, 10, 10, 0, 0, 0.1f, 0);
  EXPECT_EQ(codes(cmds()), (std::vector<int>{M, L, B, L, B, L, B, L, B, C}));
}

TEST_F(PathsTest, RoundedRectCornersFollowSignsAndAreCutToHalfTheSide) {
  struct Case {
    float x, y, w, h, r;
    float move_y;       // y of the MoveTo: y + ryTL
    float first_line_x; // x of the LineTo along the bottom: x + w - rxBR
  };
  const Case cases[] = {
      {0, 0, 100, 50, 10, 10, 90},
      {0, 0, 100, 50, 40, 25, 60},      // ry cut to half the height
      {100, 0, -100, 50, 10, 10, 10},   // negative width flips the x offsets
      {0, 50, 100, -50, 10, 40, 90},    // negative height flips the y offsets
      {0, 0, 10, 100, 30, 30, 5},       // rx cut to half the width
  };
  for (const Case& k : cases) {
    nanovg_begin_path(rc.ctx);
    nanovg_rounded_rect(rc.ctx, k.x, k.y, k.w, k.h, k.r);
    std::vector<Cmd> c = cmds();
    ASSERT_EQ(c.size(), 10u);
    EXPECT_FLOAT_EQ(c[0].args[1], k.move_y) << k.w << "x" << k.h << " r" << k.r;
    EXPECT_FLOAT_EQ(c[3].args[0], k.first_line_x) << k.w << "x" << k.h << " r" << k.r;
  }
}

TEST_F(PathsTest, EllipseUsesKappaControlPoints) {
  nanovg_ellipse(rc.ctx, 50, 60, 20, 10);
  std::vector<Cmd> c = cmds();
  ASSERT_EQ(codes(c), (std::vector<int>{M, B, B, B, B, C}));
  EXPECT_FLOAT_EQ(c[0].args[0], 30);
  EXPECT_FLOAT_EQ(c[0].args[1], 60);
  EXPECT_FLOAT_EQ(c[1].args[1], 60 + 10 * 0.5522848f);
  EXPECT_FLOAT_EQ(c[1].args[2], 50 - 20 * 0.5522848f);
  EXPECT_FLOAT_EQ(c[1].args[5], 70);
  EXPECT_FLOAT_EQ(c[4].args[4], 30);
}

TEST_F(PathsTest, ArcSegmentCountsDirectionsAndFirstCommand) {
  struct Case {
    float a0, a1;
    int dir;
    int curves;
    float end_angle;  // where the last point lies
  };
  const float pi = NANOVG_PI;
  const Case cases[] = {
      {0, pi / 2, NANOVGWINDING_Clockwise, 1, pi / 2},
      {0, pi, NANOVGWINDING_Clockwise, 2, pi},
      {0, 2 * pi, NANOVGWINDING_Clockwise, 4, 2 * pi},
      {0, 7 * pi, NANOVGWINDING_Clockwise, 4, 2 * pi},        // a full turn at most
      {0, 7 * pi, NANOVGWINDING_CounterClockwise, 4, -2 * pi},
      {0, pi / 2, NANOVGWINDING_CounterClockwise, 3, -3 * pi / 2},  // the long way round
      {0, -pi / 2, NANOVGWINDING_Clockwise, 3, 3 * pi / 2},
      {0, 2.3f * pi, NANOVGWINDING_Clockwise, 4, 2 * pi},
      {0, 1.9f * pi, NANOVGWINDING_Clockwise, 4, 1.9f * pi},
      {0, 0.1f, NANOVGWINDING_Clockwise, 1, 0.1f},
  };
  for (const Case& k : cases) {
    nanovg_begin_path(rc.ctx);
    nanovg_arc(rc.ctx, 100, 100, 10, k.a0, k.a1, k.dir);
    std::vector<Cmd> c = cmds();
    ASSERT_EQ((int)c.size(), 1 + k.curves) << k.a1 << " dir " << k.dir;
    EXPECT_EQ(c[0].code, M);
    EXPECT_LE(k.curves, 5);
    const Cmd& last = c.back();
    EXPECT_NEAR(last.args[4], 100 + 10 * std::cos(k.end_angle), 1e-3) << k.a1 << " dir " << k.dir;
    EXPECT_NEAR(last.args[5], 100 + 10 * std::sin(k.end_angle), 1e-3) << k.a1 << " dir " << k.dir;
  }
  // On a non-empty buffer the arc connects with a LineTo.
  nanovg_begin_path(rc.ctx);
  nanovg_move_to(rc.ctx, 0, 0);
  nanovg_arc(rc.ctx, 100, 100, 10, 0, pi / 2, NANOVGWINDING_Clockwise);
  EXPECT_EQ(codes(cmds()), (std::vector<int>{M, L, B}));
}

TEST_F(PathsTest, ArcControlPointsLieOnTheTangentsAtTheRightDistance) {
  // A quarter turn of radius 10: the classic kappa 0.5523 times the radius.
  nanovg_arc(rc.ctx, 0, 0, 10, 0, NANOVG_PI / 2, NANOVGWINDING_Clockwise);
  std::vector<Cmd> c = cmds();
  ASSERT_EQ(c.size(), 2u);
  EXPECT_NEAR(c[1].args[0], 10, 1e-4);
  EXPECT_NEAR(c[1].args[1], 5.5228f, 1e-3);
  EXPECT_NEAR(c[1].args[2], 5.5228f, 1e-3);
  EXPECT_NEAR(c[1].args[3], 10, 1e-4);
}

TEST_F(PathsTest, ArcToFallsBackToALineInDegenerateCases) {
  struct Case {
    const char* name;
    float x0, y0, x1, y1, x2, y2, r;
    bool arc;
  };
  const Case cases[] = {
      {"corner", 0, 0, 10, 0, 10, 10, 3, true},
      {"collinear", 0, 0, 10, 0, 20, 0, 3, false},
      {"start at corner", 10, 0, 10, 0, 10, 10, 3, false},
      {"end at corner", 0, 0, 10, 0, 10, 0, 3, false},
      {"tiny radius", 0, 0, 10, 0, 10, 10, 0.005f, false},
      {"almost straight", 0, 0, 10, 0, 20, 0.00001f, 3, false},
  };
  for (const Case& k : cases) {
    nanovg_begin_path(rc.ctx);
    nanovg_move_to(rc.ctx, k.x0, k.y0);
    nanovg_arc_to(rc.ctx, k.x1, k.y1, k.x2, k.y2, k.r);
    std::vector<Cmd> c = cmds();
    if (k.arc) {
      ASSERT_GE(c.size(), 3u) << k.name;
      EXPECT_EQ(c[1].code, L) << k.name;
      EXPECT_EQ(c[2].code, B) << k.name;
      // The arc starts r before the corner and ends r after it.
      EXPECT_NEAR(c[1].args[0], 7, 1e-3) << k.name;
      EXPECT_NEAR(c.back().args[5], 3, 1e-3) << k.name;
      EXPECT_NEAR(c.back().args[4], 10, 1e-3) << k.name;
    } else {
      ASSERT_EQ(c.size(), 2u) << k.name;
      EXPECT_EQ(c[1].code, L) << k.name;
      EXPECT_EQ(c[1].args, (std::vector<float>{k.x1, k.y1})) << k.name;
    }
  }
  // Nothing at all on an empty buffer.
  nanovg_begin_path(rc.ctx);
  nanovg_arc_to(rc.ctx, 10, 0, 10, 10, 3);
  EXPECT_TRUE(rc.commands().empty());
}

TEST_F(PathsTest, QuadToBecomesACubicWithTwoThirdsControlPoints) {
  nanovg_move_to(rc.ctx, 0, 0);
  nanovg_quad_to(rc.ctx, 30, 60, 90, 0);
  std::vector<Cmd> c = cmds();
  ASSERT_EQ(c.size(), 2u);
  EXPECT_EQ(c[1].code, B);
  EXPECT_NEAR(c[1].args[0], 20, 1e-4);
  EXPECT_NEAR(c[1].args[1], 40, 1e-4);
  EXPECT_NEAR(c[1].args[2], 50, 1e-4);
  EXPECT_NEAR(c[1].args[3], 40, 1e-4);
  EXPECT_EQ(c[1].args[4], 90);
}

TEST_F(PathsTest, CommandBufferGrowsAndBeginPathEmptiesIt) {
  for (int i = 0; i < 500; i++) nanovg_line_to(rc.ctx, (float)i, (float)i);
  EXPECT_EQ(rc.ctx->ncommands, 1500);
  EXPECT_GE(rc.ctx->ccommands, 1500);
  EXPECT_EQ(rc.ctx->commands[1497], NANOVGCMD_LineTo);
  EXPECT_EQ(rc.ctx->commands[1498], 499);
  nanovg_begin_path(rc.ctx);
  EXPECT_EQ(rc.ctx->ncommands, 0);
}

}  // namespace
