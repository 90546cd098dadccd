// Geometry helpers: tolerant comparison, rectangle placement and containment,
// and orientation composition checked against a matrix model of the eight
// symmetries of a square.
#include "ob/core/core_geometry.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <set>

namespace {

// --- tolerant comparison ------------------------------------------------------------

TEST(GeometryTest, FloatAndDoubleTolerance) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    float a, b;
    bool equal;
  };
  // Float epsilon is about 1.19e-7, so ten of them are 1.19e-6. At 1000 that scales to about
  // 0.0012: a gap of 0.001 passes and one of 0.01 does not. The infinite rows matter because inf -
  // inf is NaN, so a test on the difference alone would call two equal infinities different.
  const Case floats[] = {
      {1.0f, 1.0f + 5e-7f, true},       // below 10 eps
      {1.0f, 1.0f + 2e-6f, false},      // above 10 eps
      {1000.0f, 1000.01f, false},       // relative tolerance about 0.0012
      {1000.0f, 1000.001f, true},
      {0.0f, 1e-6f, true},              // absolute below 1
      {0.0f, 2e-6f, false},
      {-5.0f, -5.00001f, false},        // negative values: absolute tolerance
      {-1e6f, -1e6f, true},
      {nan, nan, false},
      {nan, 1.0f, false},
      {inf, inf, true},
      {inf, -inf, false},
  };
  for (const Case& c : floats) {
    EXPECT_EQ(float_equal(c.a, c.b), c.equal) << c.a << " vs " << c.b;
    // Swapping the operands catches a tolerance scaled by the first argument alone.
    EXPECT_EQ(float_equal(c.b, c.a), c.equal) << "symmetric " << c.a << " vs " << c.b;
    EXPECT_NE(float_not_equal(c.a, c.b), c.equal);
  }
  // Ten double epsilons are about 2.2e-15, so at 1.0 a gap of 1e-15 passes and 1e-14 fails. At
  // 1e10 the tolerance grows to about 2.2e-5, which admits 1e-5, while near zero it stays at
  // 2.2e-15 and rejects 3e-15.
  EXPECT_TRUE(double_equal(1.0, 1.0 + 1e-15));
  EXPECT_FALSE(double_equal(1.0, 1.0 + 1e-14));
  EXPECT_TRUE(double_equal(1e10, 1e10 + 1e-5));
  EXPECT_FALSE(double_equal(0.0, 3e-15));
  EXPECT_TRUE(double_not_equal(0.0, 3e-15));
  EXPECT_FALSE(double_equal(1.0, 1.0 + 5e-7)) << "doubles use their own epsilon";
}

TEST(GeometryTest, Vec2) {
  vec2 v = vec2_make(1.0f, 2.0f);
  EXPECT_EQ(vec2_x(v), 1.0f);
  EXPECT_EQ(vec2_y(v), 2.0f);
  vec2_set(v, 3.0f, 4.0f);
  EXPECT_TRUE(vec2_equal(v, vec2_make(3.0f, 4.0f + 1e-7f)));
  // One component differs at a time, first y and then x, so a comparison that skipped either would
  // be caught.
  EXPECT_TRUE(vec2_not_equal(v, vec2_make(3.0f, 4.1f)));
  EXPECT_TRUE(vec2_not_equal(v, vec2_make(3.1f, 4.0f)));
}

// --- rectangles ------------------------------------------------------------------------

TEST(GeometryTest, RectFieldsAndSize) {
  // The arguments are four edges, not a position and a size: the width is 4 - 1 = 3 and the height
  // 8 - 2 = 6.
  const rect r = rect_make(1.0f, 2.0f, 4.0f, 8.0f);
  EXPECT_EQ(rect_left(r), 1.0f);
  EXPECT_EQ(rect_top(r), 2.0f);
  EXPECT_EQ(rect_right(r), 4.0f);
  EXPECT_EQ(rect_bottom(r), 8.0f);
  EXPECT_EQ(rect_width(r), 3.0f);
  EXPECT_EQ(rect_height(r), 6.0f);
  // The four floats lie in the order left, top, right, bottom (stored columns).
  static_assert(sizeof(rect) == 4 * sizeof(float));
  // Reading through a float pointer pins the storage order, which the named accessors would hide.
  // The size assertion above rules out padding, so indexes 0 to 3 cover the whole rect.
  const float* edges = reinterpret_cast<const float*>(&r);
  EXPECT_EQ(edges[0], 1.0f);
  EXPECT_EQ(edges[1], 2.0f);
  EXPECT_EQ(edges[2], 4.0f);
  EXPECT_EQ(edges[3], 8.0f);

  rect s;
  // The size form puts the top left corner at the origin, so right and bottom equal the width and
  // height.
  rect_set_size(s, 640.0f, 480.0f);
  EXPECT_TRUE(rect_eq(s, ob_RECT_MAKE(0.0f, 0.0f, 640.0f, 480.0f)));
  rect_copy(s, r);
  EXPECT_TRUE(rect_eq(s, r));
  rect_zero(s);
  EXPECT_TRUE(rect_eq(s, rect{}));
  // The rect is filled again because rect_zero has just emptied it; otherwise a rect_clear that
  // did nothing would pass.
  rect_set(s, 1.0f, 1.0f, 2.0f, 2.0f);
  rect_clear(s);
  EXPECT_TRUE(rect_eq(s, rect{}));
}

TEST(GeometryTest, MakeAlignedPlacesTheAnchor) {
  struct Case {
    uint32_t flags;
    rect expected;
  };
  // Each rect is 20 by 10, placed at the anchor (100, 50). A flag names the edge that lies on the
  // anchor: Right gives 80 to 100, Left gives 100 to 120. An axis without a flag is centred, so no
  // flags at all give 100 - 10 to 100 + 10 and 50 - 5 to 50 + 5.
  const Case cases[] = {
      {0, ob_RECT_MAKE(90.0f, 45.0f, 110.0f, 55.0f)},
      {RECTALIGN_Right | RECTALIGN_Bottom, ob_RECT_MAKE(80.0f, 40.0f, 100.0f, 50.0f)},
      {RECTALIGN_Left | RECTALIGN_Top, ob_RECT_MAKE(100.0f, 50.0f, 120.0f, 60.0f)},
      {RECTALIGN_Left | RECTALIGN_Right, ob_RECT_MAKE(100.0f, 45.0f, 120.0f, 55.0f)},  // left wins
      {RECTALIGN_Top | RECTALIGN_Bottom, ob_RECT_MAKE(90.0f, 50.0f, 110.0f, 60.0f)},   // top wins
      {RECTALIGN_Right, ob_RECT_MAKE(80.0f, 45.0f, 100.0f, 55.0f)},
      {RECTALIGN_Bottom, ob_RECT_MAKE(90.0f, 40.0f, 110.0f, 50.0f)},
  };
  for (const Case& c : cases) {
    rect r;
    // The flags come back unchanged, even where two opposite ones were given and only one decided
    // the placement.
    EXPECT_EQ(rect_make_aligned(r, 100.0f, 50.0f, 20.0f, 10.0f, c.flags), c.flags);
    EXPECT_TRUE(rect_eq(r, c.expected)) << "flags " << c.flags << ": " << rect_left(r) << "," << rect_top(r) << ","
                                        << rect_right(r) << "," << rect_bottom(r);
  }
}

TEST(GeometryTest, ValidEmptyAndArea) {
  struct Case {
    rect r;
    bool valid, empty, area;
  };
  // Valid means that no edge pair is reversed, so a rect of zero size is valid and yet empty. A
  // reversed pair makes the rect invalid, and it then also counts as empty. In each row empty and
  // area are opposites.
  const Case cases[] = {
      {ob_RECT_MAKE(0.0f, 0.0f, 0.0f, 0.0f), true, true, false},
      {ob_RECT_MAKE(0.0f, 0.0f, 1.0f, 1.0f), true, false, true},
      {ob_RECT_MAKE(0.0f, 0.0f, 1.0f, 0.0f), true, true, false},
      {ob_RECT_MAKE(1.0f, 0.0f, 0.0f, 1.0f), false, true, false},
      {ob_RECT_MAKE(0.0f, 1.0f, 1.0f, 0.0f), false, true, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rect_is_valid(c.r), c.valid);
    EXPECT_EQ(rect_is_empty(c.r), c.empty);
    EXPECT_EQ(rect_has_area(c.r), c.area);
  }
}

TEST(GeometryTest, ContainmentIsEdgeInclusive) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const rect outer = rect_make(0.0f, 0.0f, 1.0f, 1.0f);
  struct Case {
    rect inner;
    bool inside;
  };
  // Four of the rows push a single edge out by 0.001, so leaving out any one comparison fails a
  // row. Comparisons with NaN are false, so the NaN rows require containment to be accepted only
  // when all four comparisons hold, not rejected when one shows an edge outside.
  const Case cases[] = {
      {outer, true},
      {rect_make(0.25f, 0.25f, 0.5f, 0.5f), true},
      {rect_make(0.0f, 0.0f, 0.0f, 0.0f), true},
      {rect_make(-0.001f, 0.0f, 0.5f, 0.5f), false},
      {rect_make(0.0f, -0.001f, 0.5f, 0.5f), false},
      {rect_make(0.0f, 0.0f, 1.001f, 0.5f), false},
      {rect_make(0.0f, 0.0f, 0.5f, 1.001f), false},
      {rect_make(nan, 0.0f, 0.5f, 0.5f), false},
      {rect_make(0.0f, 0.0f, 0.5f, nan), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rect_contains(outer, c.inner), c.inside)
        << rect_left(c.inner) << "," << rect_top(c.inner) << "," << rect_right(c.inner) << "," << rect_bottom(c.inner);
  }
  // Here the container is the smaller one: its bottom at 0.999 stops short of the inner bottom at
  // 1.
  EXPECT_FALSE(rect_contains(rect_make(0.0f, 0.0f, 1.0f, 0.999f), outer));

  EXPECT_TRUE(rect_contains_point(outer, vec2_make(0.0f, 1.0f)));
  EXPECT_TRUE(rect_contains_point(outer, vec2_make(1.0f, 0.5f)));
  EXPECT_FALSE(rect_contains_point(outer, vec2_make(1.0001f, 0.5f)));
  EXPECT_FALSE(rect_contains_point(outer, vec2_make(0.5f, nan)));
}

TEST(GeometryTest, RectEqualityIsTolerantPerEdge) {
  // The tolerance follows the size of each edge's own value. The right edge at 1000 may move by
  // about 0.0012, so 1000.0001 is still equal.
  const rect r = rect_make(0.0f, 0.0f, 1000.0f, 1.0f);
  EXPECT_TRUE(rect_eq(r, rect_make(0.0f, 0.0f, 1000.0001f, 1.0f)));
  EXPECT_FALSE(rect_not_equal(r, rect_make(0.0f, 0.0f, 1000.0001f, 1.0f)));
  // Each rect moves one edge by 0.1, which is beyond the tolerance even at 1000, so every edge has
  // to take part in the comparison.
  const rect moved[] = {rect_make(0.1f, 0.0f, 1000.0f, 1.0f), rect_make(0.0f, 0.1f, 1000.0f, 1.0f),
                        rect_make(0.0f, 0.0f, 1000.1f, 1.0f), rect_make(0.0f, 0.0f, 1000.0f, 1.1f)};
  for (const rect& m : moved) EXPECT_TRUE(rect_not_equal(r, m));
}

// --- orientation -----------------------------------------------------------------------

// Each orientation as the integer matrix that maps a pixel position (x right,
// y down) to its displayed position. Rotate90 turns clockwise on screen:
// (1, 0) -> (0, 1).
using Matrix = std::array<int, 4>;  // row major: a b / c d

// The matrix multiplies a column vector (x, y). Rotate90 takes (1, 0) to (0*1 - 1*0, 1*1 + 0*0) =
// (0, 1). A value without a model records a failure and yields the zero matrix, which equals none
// of the eight.
Matrix model(uint32_t orientation) {
  switch (orientation) {
    case ORIENTATION_None: return {1, 0, 0, 1};
    case ORIENTATION_Rotate90: return {0, -1, 1, 0};
    case ORIENTATION_Rotate180: return {-1, 0, 0, -1};
    case ORIENTATION_Rotate270: return {0, 1, -1, 0};
    case ORIENTATION_FlipX: return {-1, 0, 0, 1};             // x mirrored
    case ORIENTATION_FlipY: return {1, 0, 0, -1};             // y mirrored
    case ORIENTATION_Transpose: return {0, 1, 1, 0};          // x and y trade places
    case ORIENTATION_InverseTranspose: return {0, -1, -1, 0}; // the other diagonal
    default: ADD_FAILURE() << "no model for " << orientation; return {};
  }
}

// The product p * q applies q first and p second, so callers write the later step on the left.
Matrix multiply(const Matrix& p, const Matrix& q) {
  return {p[0] * q[0] + p[1] * q[2], p[0] * q[1] + p[1] * q[3], p[2] * q[0] + p[3] * q[2],
          p[2] * q[1] + p[3] * q[3]};
}

// The cast lets loops and tables use plain numbers, including 8, 9 and 255, which lie outside the
// eight orientations.
Orientation orient(uint32_t value) { return static_cast<Orientation>(value); }

// The tests below judge results by their matrices. If two orientations shared one, a wrong
// combination could pass unnoticed.
TEST(OrientationTest, ModelIsTheEightSymmetries) {
  std::set<Matrix> distinct;
  for (uint32_t o = 0; o < 8; ++o) distinct.insert(model(o));
  EXPECT_EQ(distinct.size(), 8u);
}

TEST(OrientationTest, CombineIsApplyingAThenB) {
  for (uint32_t a = 0; a < 8; ++a) {
    for (uint32_t b = 0; b < 8; ++b) {
      const uint32_t c = orientation_combine(orient(a), orient(b));
      // This has to stop the test before model(c) is called, because model knows only the values 0
      // to 7.
      ASSERT_LT(c, 8u) << "closed: " << a << ", " << b;
      // Rotate90 then FlipX is the product {-1, 0, 0, 1} * {0, -1, 1, 0} = {0, 1, 1, 0}, which is
      // Transpose. The opposite order gives {0, -1, -1, 0}, InverseTranspose, so swapping the
      // arguments would be noticed.
      EXPECT_EQ(model(c), multiply(model(b), model(a))) << a << " then " << b << " gave " << c;
    }
  }
}

TEST(OrientationTest, CombineIsAssociativeWithIdentityAndInverses) {
  for (uint32_t a = 0; a < 8; ++a) {
    bool has_inverse = false;
    for (uint32_t b = 0; b < 8; ++b) {
      // Every a needs at least one partner that undoes it, and that partner must also work from
      // the other side, although combining depends on order in general.
      if (orientation_combine(orient(a), orient(b)) == ORIENTATION_None) {
        has_inverse = true;
        EXPECT_EQ(orientation_combine(orient(b), orient(a)), ORIENTATION_None) << a << ", " << b;
      }
      for (uint32_t c = 0; c < 8; ++c) {
        const Orientation left = orientation_combine(orientation_combine(orient(a), orient(b)), orient(c));
        const Orientation right = orientation_combine(orient(a), orientation_combine(orient(b), orient(c)));
        ASSERT_EQ(left, right) << a << ", " << b << ", " << c;
      }
    }
    EXPECT_TRUE(has_inverse) << a;
    EXPECT_EQ(orientation_combine(orient(a), ORIENTATION_None), orient(a));
    EXPECT_EQ(orientation_combine(ORIENTATION_None, orient(a)), orient(a));
  }
}

TEST(OrientationTest, KnownPairs) {
  struct Case {
    uint32_t a, b, result;
  };
  // The pairs {1, 4} and {4, 1} give 7 and 5, which fixes the argument order in plain numbers. In
  // the second line of rows one operand is 8 or more, and the result is 0 rather than the other
  // operand: {5, 8} gives 0, not 5.
  const Case cases[] = {
      {3, 3, 2}, {3, 1, 0}, {6, 4, 2}, {7, 5, 2}, {1, 4, 7}, {4, 1, 5},
      {5, 8, 0}, {8, 3, 0}, {8, 0, 0}, {0, 8, 0}, {8, 8, 0}, {9, 0, 0}, {2, 255, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(uint32_t(orientation_combine(orient(c.a), orient(c.b))), c.result) << c.a << ", " << c.b;
  }
}

TEST(OrientationTest, SwapsAxesAndShortcuts) {
  for (uint32_t o = 0; o < 8; ++o) {
    const Matrix m = model(o);
    // A zero in the first place means that the displayed x does not depend on the stored x, so
    // width and height trade places. That holds for the two quarter turns and the two diagonals.
    EXPECT_EQ(orientation_swaps_axes(orient(o)), m[0] == 0) << o;
    // The shortcuts add their step after the given orientation, so its matrix stands on the left
    // of m.
    EXPECT_EQ(model(orientation_flipx(orient(o))), multiply(model(ORIENTATION_FlipX), m)) << o;
    EXPECT_EQ(model(orientation_rotate90(orient(o))), multiply(model(ORIENTATION_Rotate90), m)) << o;
    EXPECT_EQ(model(orientation_rotate270(orient(o))), multiply(model(ORIENTATION_Rotate270), m)) << o;
  }
  EXPECT_FALSE(orientation_swaps_axes(ORIENTATION_Unknown));
}

TEST(OrientationTest, NamesAndTheUnknownValue) {
  EXPECT_STREQ(string_cstr(Orientation_to_string(ORIENTATION_InverseTranspose)), "InverseTranspose");
  // The lower-case spelling has to match too, and a name that is not found gives Unknown instead
  // of a failure.
  EXPECT_EQ(Orientation_from_string("rotate90"), ORIENTATION_Rotate90);
  EXPECT_EQ(Orientation_from_string("Sideways"), ORIENTATION_Unknown);
  EXPECT_EQ(uint32_t(ORIENTATION_Unknown), 8u);
}

}  // namespace
