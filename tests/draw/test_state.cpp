// The drawing context's state: defaults and the stack, transforms and their
// maths, scissor, composite operations, colours and paints as handed to the
// back end, stroke width handling and the context's life cycle.
#include <gtest/gtest.h>

#include <cmath>

#include "ob_test/draw_recorder.h"

namespace {

using ob_test::DrawKind;
using ob_test::DrawRecorder;
using ob_test::RecordingContext;

// Compares as many entries as the list holds, in order, so t must have at least that many. The
// tolerance is absolute: 0 asks for exact equality, and the gradient tests pass 1e-2 because
// floats near 1e5 are about 0.008 apart.
void expect_xform(const float* t, std::initializer_list<float> expected, float tol = 1e-5f) {
  int i = 0;
  for (float e : expected) {
    EXPECT_NEAR(t[i], e, tol) << "index " << i;
    i++;
  }
}

// Each test gets its own context and recorder with a frame of 200 by 100 at ratio 1 already begun,
// so a test starts from default state and an empty stack above it.
class StateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here makes the test framework skip the test body, which would otherwise use
    // a null context.
    ASSERT_NE(rc.ctx, nullptr);
    nanovg_begin_frame(rc.ctx, 200, 100, 1.0f);
  }
  // Looks the state up on each call. A save or restore changes which state is current, so a
  // pointer kept across one would describe the wrong level.
  nanovg_state_t* state() { return nanovg_get_state(rc.ctx); }
  // Draws a square from (10, 10) to (30, 30) with whatever state the test has set. The result
  // refers into the recorder's list, so read or copy what is needed before drawing again.
  const ob_test::RecordedDraw& fill_rect() {
    nanovg_begin_path(rc.ctx);
    nanovg_rect(rc.ctx, 10, 10, 20, 20);
    nanovg_fill(rc.ctx);
    return rc.rec.draws.back();
  }
  RecordingContext rc;
};

TEST_F(StateTest, FrameStartsWithOneStateOfDefaults) {
  // Leaves a second state and a width of 7 behind. If the next frame did not reset the stack,
  // nstates would be 2 and the width 7 further down.
  nanovg_save(rc.ctx);
  nanovg_stroke_width(rc.ctx, 7);
  nanovg_begin_frame_at(rc.ctx, 5, 6, 300, 200, 2.0f);
  EXPECT_EQ(rc.ctx->nstates, 1);
  nanovg_state_t* s = state();
  EXPECT_EQ(s->composite_operation.src_rgb, NANOVGBLEND_One);
  EXPECT_EQ(s->composite_operation.dst_rgb, NANOVGBLEND_OneMinusSrcAlpha);
  EXPECT_EQ(s->shape_anti_alias, 1);
  EXPECT_EQ(s->fill.inner_color.r, 1.0f);
  EXPECT_EQ(s->fill.feather, 1.0f);
  EXPECT_EQ(s->stroke.inner_color.r, 0.0f);
  EXPECT_EQ(s->stroke.inner_color.a, 1.0f);
  EXPECT_EQ(s->stroke_width, 1.0f);
  EXPECT_EQ(s->miter_limit, 10.0f);
  EXPECT_EQ(s->line_join, NANOVGJOIN_Miter);
  EXPECT_EQ(s->line_cap, NANOVGCAP_Butt);
  EXPECT_EQ(s->alpha, 1.0f);
  // A negative extent means no scissor is set. It has to differ from 0, which is a scissor that
  // lets nothing through.
  EXPECT_EQ(s->scissor.extent[0], -1.0f);
  EXPECT_EQ(s->font_size, 16.0f);
  EXPECT_EQ(s->line_height, 1.0f);
  EXPECT_EQ(s->text_align, 65);
  // The ratio sets the tolerances and the fringe; the origin goes to the back end.
  EXPECT_FLOAT_EQ(rc.ctx->tess_tol, 0.125f);
  // At ratio 2 the lengths are halved, since one unit covers two device pixels: 0.01 / 2 here and
  // 1 / 2 for the fringe.
  EXPECT_FLOAT_EQ(rc.ctx->dist_tol, 0.005f);
  EXPECT_FLOAT_EQ(rc.ctx->fringe_width, 0.5f);
  EXPECT_EQ(rc.rec.viewport[0], 5);
  EXPECT_EQ(rc.rec.viewport[1], 6);
  EXPECT_EQ(rc.rec.viewport[2], 300);
  EXPECT_EQ(rc.rec.viewport[4], 2.0f);
}

TEST_F(StateTest, SaveBeyondThirtyTwoAndRestoreAtTheLastAreIgnored) {
  // Counts from 1 because the frame already holds one state: save i makes state i + 1, so i = 31
  // fills the stack.
  for (int i = 1; i < 40; i++) {
    nanovg_save(rc.ctx);
    nanovg_stroke_width(rc.ctx, (float)i);
  }
  EXPECT_EQ(rc.ctx->nstates, 32);
  // Saves 32..39 wrote into the top state without pushing.
  EXPECT_EQ(state()->stroke_width, 39.0f);
  nanovg_restore(rc.ctx);
  // State 31 was made by save 30 and still holds that width. Only the top state was overwritten by
  // the ignored saves.
  EXPECT_EQ(state()->stroke_width, 30.0f);
  // Thirty restores reach the bottom state and the other twenty must do nothing. Its width is
  // still the default 1 because the loop saved before it first set a width.
  for (int i = 0; i < 50; i++) nanovg_restore(rc.ctx);
  EXPECT_EQ(rc.ctx->nstates, 1);
  EXPECT_EQ(state()->stroke_width, 1.0f);
}

TEST_F(StateTest, TransformOperationsActInTheLocalFrame) {
  // Each operation is put in front of those already in the transform, so the one called last acts
  // first on a point.
  nanovg_translate(rc.ctx, 10, 0);
  nanovg_rotate(rc.ctx, NANOVG_PI / 2);
  nanovg_scale(rc.ctx, 2, 2);
  float t[6];
  nanovg_current_transform(rc.ctx, t);
  float x, y;
  nanovg_transform_point(&x, &y, t, 1, 0);  // scaled to (2, 0), rotated to (0, 2), moved
  EXPECT_NEAR(x, 10, 1e-5);
  EXPECT_NEAR(y, 2, 1e-5);
  nanovg_reset_transform(rc.ctx);
  nanovg_skew_x(rc.ctx, NANOVG_PI / 4);
  nanovg_current_transform(rc.ctx, t);
  // The six values a, b, c, d, e, f map a point to x' = a*x + c*y + e and y' = b*x + d*y + f.
  // Skewing x by 45 degrees puts tan 45 = 1 in c.
  expect_xform(t, {1, 0, 1, 1, 0, 0});
  nanovg_transform(rc.ctx, 1, 0, 0, 1, 0, 5);
  nanovg_transform_point(&x, &y, nanovg_get_state(rc.ctx)->xform, 0, 0);
  EXPECT_NEAR(x, 5, 1e-5);  // the skew moves the local (0, 5)
  EXPECT_NEAR(y, 5, 1e-5);
}

TEST(TransformMaths, MultiplyPremultiplyInverseAndAngles) {
  float t[6], s[6];
  nanovg_transform_translate(t, 3, 4);
  nanovg_transform_scale(s, 2, 5);
  nanovg_transform_multiply(t, s);  // translate, then scale
  // The scale comes second and so acts on the offset too: 3 * 2 = 6 and 4 * 5 = 20. Premultiplying
  // below leaves the offset at 3, 4.
  expect_xform(t, {2, 0, 0, 5, 6, 20});
  nanovg_transform_translate(t, 3, 4);
  nanovg_transform_premultiply(t, s);  // scale, then translate
  expect_xform(t, {2, 0, 0, 5, 3, 4});

  float r[6], inv[6], id[6];
  nanovg_transform_rotate(r, 0.7f);
  // With an offset added, the inverse must also undo the translation; for a bare rotation,
  // swapping two entries would be enough.
  r[4] = 12;
  r[5] = -3;
  ASSERT_EQ(nanovg_transform_inverse(inv, r), 1);
  // Multiply writes its result into the first argument, so the product is built in a copy of r.
  std::copy(r, r + 6, id);
  nanovg_transform_multiply(id, inv);
  expect_xform(id, {1, 0, 0, 1, 0, 0});

  // A determinant of 5e-7 counts as singular: identity and 0.
  float sing[6] = {0.0005f, 0, 0, 0.001f, 7, 8};
  // Filled with 9s so that an inverse which returned 0 but left its output alone would fail the
  // identity check.
  float out[6] = {9, 9, 9, 9, 9, 9};
  EXPECT_EQ(nanovg_transform_inverse(out, sing), 0);
  expect_xform(out, {1, 0, 0, 1, 0, 0}, 0);

  nanovg_transform_skew_y(t, NANOVG_PI / 4);
  expect_xform(t, {1, 1, 0, 1, 0, 0});
  EXPECT_FLOAT_EQ(nanovg_deg_to_rad(180), NANOVG_PI);
  EXPECT_FLOAT_EQ(nanovg_rad_to_deg(NANOVG_PI / 2), 90);
}

TEST_F(StateTest, ScissorFollowsTheTransformAndIntersectsAsBoundingBoxes) {
  nanovg_translate(rc.ctx, 100, 0);
  nanovg_scissor(rc.ctx, 10, 20, 30, -5);
  nanovg_scissor_t sc = state()->scissor;
  // A scissor is kept as its centre in xform[4] and xform[5] and its half sizes in extent. Here x
  // is 100 + 10 + 30 / 2 = 125. The height is raised to 0 before the centre is taken, or y would
  // be 17.5 and not 20.
  EXPECT_FLOAT_EQ(sc.xform[4], 125);
  EXPECT_FLOAT_EQ(sc.xform[5], 20);
  EXPECT_FLOAT_EQ(sc.extent[0], 15);
  EXPECT_FLOAT_EQ(sc.extent[1], 0);  // negative height raised to 0

  nanovg_reset_transform(rc.ctx);
  nanovg_scissor(rc.ctx, 0, 0, 100, 100);
  // Covers 50..150 by 60..160, which leaves 50..100 by 60..100 of the first rectangle: centre (75,
  // 80), half sizes 25 and 20.
  nanovg_intersect_scissor(rc.ctx, 50, 60, 100, 100);
  sc = state()->scissor;
  EXPECT_FLOAT_EQ(sc.xform[4], 75);
  EXPECT_FLOAT_EQ(sc.xform[5], 80);
  EXPECT_FLOAT_EQ(sc.extent[0], 25);
  EXPECT_FLOAT_EQ(sc.extent[1], 20);

  // A scissor set under a 45 degree rotation intersects as its bounding box.
  nanovg_reset_scissor(rc.ctx);
  nanovg_rotate(rc.ctx, NANOVG_PI / 4);
  nanovg_scissor(rc.ctx, -10, -10, 20, 20);
  nanovg_reset_transform(rc.ctx);
  // This rectangle is large enough to hold the whole rotated square, so the result is the square's
  // bounding box itself. A half size of 10 turned by 45 degrees reaches 10 * sqrt(2), about 14.14,
  // and xform[0] = 1 shows the result is no longer rotated.
  nanovg_intersect_scissor(rc.ctx, -100, -100, 200, 200);
  sc = state()->scissor;
  EXPECT_NEAR(sc.extent[0], 10 * std::sqrt(2.0f), 1e-4);
  EXPECT_NEAR(sc.extent[1], 10 * std::sqrt(2.0f), 1e-4);
  EXPECT_NEAR(sc.xform[0], 1, 1e-6);

  // Disjoint rectangles leave an empty scissor, not a negative one.
  nanovg_scissor(rc.ctx, 0, 0, 10, 10);
  nanovg_intersect_scissor(rc.ctx, 20, 20, 10, 10);
  EXPECT_EQ(state()->scissor.extent[0], 0.0f);
  EXPECT_EQ(state()->scissor.extent[1], 0.0f);

  nanovg_reset_scissor(rc.ctx);
  EXPECT_EQ(state()->scissor.extent[0], -1.0f);
  EXPECT_EQ(state()->scissor.xform[0], 0.0f);
}

TEST_F(StateTest, CompositeOperationsSetTheirBlendFactors) {
  struct Case {
    int op;
    int src, dst;
  };
  const Case cases[] = {
      {NANOVGCOMPOSITE_SourceOver, NANOVGBLEND_One, NANOVGBLEND_OneMinusSrcAlpha},
      {NANOVGCOMPOSITE_SourceIn, NANOVGBLEND_DstAlpha, NANOVGBLEND_Zero},
      {NANOVGCOMPOSITE_SourceOut, NANOVGBLEND_OneMinusDstAlpha, NANOVGBLEND_Zero},
      {NANOVGCOMPOSITE_Atop, NANOVGBLEND_DstAlpha, NANOVGBLEND_OneMinusSrcAlpha},
      {NANOVGCOMPOSITE_DestinationOver, NANOVGBLEND_OneMinusDstAlpha, NANOVGBLEND_One},
      {NANOVGCOMPOSITE_DestinationIn, NANOVGBLEND_Zero, NANOVGBLEND_SrcAlpha},
      {NANOVGCOMPOSITE_DestinationOut, NANOVGBLEND_Zero, NANOVGBLEND_OneMinusSrcAlpha},
      {NANOVGCOMPOSITE_DestinationAtop, NANOVGBLEND_OneMinusDstAlpha, NANOVGBLEND_SrcAlpha},
      {NANOVGCOMPOSITE_Lighter, NANOVGBLEND_One, NANOVGBLEND_One},
      {NANOVGCOMPOSITE_Copy, NANOVGBLEND_One, NANOVGBLEND_Zero},
      {NANOVGCOMPOSITE_Xor, NANOVGBLEND_OneMinusDstAlpha, NANOVGBLEND_OneMinusSrcAlpha},
      {42, NANOVGBLEND_One, NANOVGBLEND_Zero},
      {-1, NANOVGBLEND_One, NANOVGBLEND_Zero},
  };
  // The factors are read from a recorded draw, not from the state, so this also covers their way
  // to the back end. One pair serves both colour and alpha. The plain numbers 42 and -1 must give
  // the same pair as Copy.
  for (const Case& k : cases) {
    nanovg_composite_operation(rc.ctx, k.op);
    nanovg_composite_state_t c = fill_rect().composite;
    EXPECT_EQ(c.src_rgb, k.src) << "op " << k.op;
    EXPECT_EQ(c.dst_rgb, k.dst) << "op " << k.op;
    EXPECT_EQ(c.src_alpha, k.src) << "op " << k.op;
    EXPECT_EQ(c.dst_alpha, k.dst) << "op " << k.op;
  }
  // Four different factors, so that any two of them swapped would be noticed.
  nanovg_composite_blend_func_separate(rc.ctx, NANOVGBLEND_SrcColor, NANOVGBLEND_DstColor,
                                       NANOVGBLEND_One, NANOVGBLEND_Zero);
  nanovg_composite_state_t c = fill_rect().composite;
  EXPECT_EQ(c.src_rgb, NANOVGBLEND_SrcColor);
  EXPECT_EQ(c.dst_rgb, NANOVGBLEND_DstColor);
  EXPECT_EQ(c.src_alpha, NANOVGBLEND_One);
  EXPECT_EQ(c.dst_alpha, NANOVGBLEND_Zero);
}

TEST(Colours, ConstructorsLerpAndHsl) {
  // Byte channels are divided by 255: 51 / 255 = 0.2 and 102 / 255 = 0.4. Of the two alpha setters
  // below, one takes such a byte and the other a float.
  nanovg_color_t c = nanovg_rgba(255, 0, 51, 102);
  EXPECT_FLOAT_EQ(c.r, 1.0f);
  EXPECT_FLOAT_EQ(c.b, 0.2f);
  EXPECT_FLOAT_EQ(c.a, 0.4f);
  EXPECT_FLOAT_EQ(nanovg_rgb(0, 0, 0).a, 1.0f);
  EXPECT_FLOAT_EQ(nanovg_trans_rgba(c, 255).a, 1.0f);
  EXPECT_FLOAT_EQ(nanovg_trans_rgbaf(c, 0.25f).a, 0.25f);

  nanovg_color_t a = nanovg_rgbaf(0, 0, 0, 0), b = nanovg_rgbaf(1, 0.5f, 0.2f, 1);
  nanovg_color_t m = nanovg_lerp_rgba(a, b, 0.5f);
  EXPECT_FLOAT_EQ(m.r, 0.5f);
  EXPECT_FLOAT_EQ(m.g, 0.25f);
  EXPECT_FLOAT_EQ(nanovg_lerp_rgba(a, b, 3.0f).r, 1.0f);  // u clamped
  EXPECT_FLOAT_EQ(nanovg_lerp_rgba(a, b, -3.0f).r, 0.0f);

  struct Case {
    // Hue is counted in whole turns, so 1/3 is green, -1/3 wraps to 2/3 and 1.5 to 0.5. In the
    // last case, lightness 0.75 with saturation 1 spans channels from 0.5 to 1, which gives 1,
    // 0.5, 0.5.
    float h, s, l;
    float r, g, bl;
  };
  const Case cases[] = {
      {0, 1, 0.5f, 1, 0, 0},
      {1.0f / 3, 1, 0.5f, 0, 1, 0},
      {2.0f / 3, 1, 0.5f, 0, 0, 1},
      {-1.0f / 3, 1, 0.5f, 0, 0, 1},     // negative hue wraps
      {1.5f, 1, 0.5f, 0, 1, 1},          // hue beyond 1 wraps to cyan
      {0, 0, 0.3f, 0.3f, 0.3f, 0.3f},    // no saturation: grey
      {0, 2, 0.75f, 1, 0.5f, 0.5f},      // saturation clamped to 1
  };
  for (const Case& k : cases) {
    nanovg_color_t h = nanovg_hsla(k.h, k.s, k.l, 128);
    EXPECT_NEAR(h.r, k.r, 1e-5) << k.h << " " << k.s << " " << k.l;
    EXPECT_NEAR(h.g, k.g, 1e-5) << k.h << " " << k.s << " " << k.l;
    EXPECT_NEAR(h.b, k.bl, 1e-5) << k.h << " " << k.s << " " << k.l;
    EXPECT_FLOAT_EQ(h.a, 128 / 255.0f);
  }
  EXPECT_FLOAT_EQ(nanovg_hsl(0, 1, 0.5f).a, 1.0f);
}

TEST_F(StateTest, GradientsAndImagePatternsAreFixedToTheUserSpaceWhenSet) {
  nanovg_color_t w = nanovg_rgbf(1, 1, 1), k = nanovg_rgbf(0, 0, 0);
  nanovg_paint_t lin = nanovg_linear_gradient(rc.ctx, 0, 0, 0, 10, w, k);
  // A linear gradient is a huge box whose one edge lies across the ramp. The centre is 1e5 before
  // the start and the half height 1e5 + 5, so the edge falls at y = 5, the middle of the ramp, and
  // a feather of 10 spreads it over 0..10.
  expect_xform(lin.xform, {1, 0, 0, 1, 0, -1e5f}, 1e-2f);
  EXPECT_FLOAT_EQ(lin.extent[1], 1e5f + 5);
  EXPECT_FLOAT_EQ(lin.feather, 10);
  // Both ends coincide, so there is no direction to derive and the feather, normally the distance
  // between them, is raised from 0 to 1.
  nanovg_paint_t same = nanovg_linear_gradient(rc.ctx, 3, 4, 3, 4, w, k);
  expect_xform(same.xform, {1, 0, 0, 1, 3, 4 - 1e5f}, 1e-2f);  // direction (0, 1)
  EXPECT_FLOAT_EQ(same.feather, 1);

  nanovg_paint_t rad = nanovg_radial_gradient(rc.ctx, 5, 6, 2, 10, w, k);
  // The radius is the mean of the inner and outer ones, (2 + 10) / 2 = 6, and the feather their
  // difference, 8.
  EXPECT_FLOAT_EQ(rad.radius, 6);
  EXPECT_FLOAT_EQ(rad.extent[0], 6);
  EXPECT_FLOAT_EQ(rad.feather, 8);
  nanovg_paint_t box = nanovg_box_gradient(rc.ctx, 0, 0, 20, 10, 3, 0.2f, w, k);
  EXPECT_FLOAT_EQ(box.xform[4], 10);
  // The feather of 0.2 is raised to 1.
  EXPECT_FLOAT_EQ(box.feather, 1);
  nanovg_paint_t img = nanovg_image_pattern(rc.ctx, 7, 8, 64, 32, 0, 5, 0.5f);
  EXPECT_EQ(img.image, 5);
  EXPECT_FLOAT_EQ(img.inner_color.a, 0.5f);
  // An image pattern keeps its full size here, not half of it as the gradients do.
  EXPECT_FLOAT_EQ(img.extent[0], 64);

  nanovg_translate(rc.ctx, 100, 0);
  // Setting the paint combines it with the transform of that moment, so its origin becomes 100 + 7
  // = 107.
  nanovg_fill_paint(rc.ctx, img);
  nanovg_translate(rc.ctx, 1000, 0);  // after the paint was set: no effect on it
  const ob_test::RecordedDraw& d = fill_rect();
  EXPECT_FLOAT_EQ(d.paint.xform[4], 107);
  EXPECT_FLOAT_EQ(d.paint.xform[5], 8);
}

TEST_F(StateTest, FillPaintCarriesAlphaPulseAndHighlightFromTheState) {
  nanovg_fill_color(rc.ctx, nanovg_rgbaf(1, 0.5f, 0, 0.8f));
  nanovg_global_alpha(rc.ctx, 0.5f);
  nanovg_pulse(rc.ctx, 0.75f);
  nanovg_highlight(rc.ctx, 1);
  const ob_test::RecordedDraw& d = fill_rect();
  EXPECT_EQ(d.kind, DrawKind::Fill);
  // 0.8 * 0.5: the global alpha is multiplied into the copy of the paint given to the back end. A
  // plain colour fills both inner and outer colour, so both change.
  EXPECT_FLOAT_EQ(d.paint.inner_color.a, 0.4f);
  EXPECT_FLOAT_EQ(d.paint.outer_color.a, 0.4f);
  EXPECT_FLOAT_EQ(d.paint.inner_color.g, 0.5f);
  EXPECT_FLOAT_EQ(d.paint.pulse, 0.75f);
  EXPECT_EQ(d.paint.highlight, 1);
  // The state itself is untouched.
  EXPECT_FLOAT_EQ(state()->fill.inner_color.a, 0.8f);
  EXPECT_EQ(state()->fill.highlight, 0);
  EXPECT_FLOAT_EQ(d.fringe, 1.0f);
  EXPECT_FLOAT_EQ(d.bounds[0], 10);
  // The bounds are those of the path's own points; the fringe around them is not counted.
  EXPECT_FLOAT_EQ(d.bounds[3], 30);
}

TEST_F(StateTest, StrokeWidthsThinnerThanAFringeFadeAndWideOnesAreCapped) {
  struct Case {
    // A width below the fringe is drawn as wide as the fringe and its alpha is multiplied by the
    // square of their quotient: 0.25 at ratio 1 gives 0.25 * 0.25 = 0.0625. The width is scaled
    // first, so 2 at scale 0.25 counts as 0.5, and 150 at scale 2 becomes 300 and is cut to 200.
    float width, ratio, scale;
    float drawn;  // width handed to the back end
    float alpha;  // alpha factor of the paint
  };
  const Case cases[] = {
      {3, 1, 1, 3, 1},
      {0.25f, 1, 1, 1, 0.0625f},
      {0.5f, 2, 1, 0.5f, 1},      // at ratio 2 the fringe is half a pixel
      {0.25f, 2, 1, 0.5f, 0.25f},
      {300, 1, 1, 200, 1},
      {150, 1, 2, 200, 1},        // scaled width capped
      {2, 1, 0.25f, 1, 0.25f},    // the transform scale counts
  };
  for (const Case& k : cases) {
    // A new frame per case sets the fringe for its ratio and clears the transform, so the scales
    // do not build up.
    nanovg_begin_frame(rc.ctx, 100, 100, k.ratio);
    nanovg_scale(rc.ctx, k.scale, k.scale);
    nanovg_stroke_width(rc.ctx, k.width);
    nanovg_begin_path(rc.ctx);
    nanovg_move_to(rc.ctx, 1, 1);
    nanovg_line_to(rc.ctx, 50, 1);
    nanovg_stroke(rc.ctx);
    const ob_test::RecordedDraw& d = rc.rec.draws.back();
    EXPECT_EQ(d.kind, DrawKind::Stroke);
    EXPECT_FLOAT_EQ(d.stroke_width, k.drawn) << k.width << " at " << k.ratio << " x" << k.scale;
    // The default stroke colour has alpha 1, so the recorded alpha is the fading factor alone.
    EXPECT_NEAR(d.paint.inner_color.a, k.alpha, 1e-6) << k.width << " at " << k.ratio;
  }
}

TEST_F(StateTest, FringeWidthIsSetUntilTheNextFrame) {
  nanovg_begin_frame(rc.ctx, 100, 100, 2.0f);
  nanovg_set_fringe_width(rc.ctx, 20);
  // The argument is not stored as given: at ratio 2, 20 ends up as 5, and a negative width becomes
  // 0.
  EXPECT_FLOAT_EQ(rc.ctx->fringe_width, 5);
  nanovg_set_fringe_width(rc.ctx, -3);
  EXPECT_FLOAT_EQ(rc.ctx->fringe_width, 0);
  nanovg_begin_frame(rc.ctx, 100, 100, 2.0f);
  EXPECT_FLOAT_EQ(rc.ctx->fringe_width, 0.5f);
}

TEST_F(StateTest, FrameCountersCountDrawCallsAndTriangles) {
  fill_rect();  // convex: 4 fill vertices, 10 fringe vertices
  nanovg_begin_path(rc.ctx);
  nanovg_move_to(rc.ctx, 0, 0);
  nanovg_line_to(rc.ctx, 10, 0);
  nanovg_stroke(rc.ctx);  // two butt caps: 8 vertices
  nanovg_frame_stats_t st;
  nanovg_frame_stats(rc.ctx, &st);
  // One call each for the fill, its fringe and the stroke. A fan or strip of n vertices makes n -
  // 2 triangles: 4 give 2, 10 give 8, and the stroke's 8 give 6.
  EXPECT_EQ(st.draw_calls, 3);
  EXPECT_EQ(st.fill_triangles, 2 + 8);
  EXPECT_EQ(st.stroke_triangles, 6);
  nanovg_begin_frame(rc.ctx, 10, 10, 1);
  nanovg_frame_stats(rc.ctx, &st);
  EXPECT_EQ(st.draw_calls, 0);
  nanovg_end_frame(rc.ctx);
  nanovg_cancel_frame(rc.ctx);
  EXPECT_EQ(rc.rec.flushes, 1);
  EXPECT_EQ(rc.rec.cancels, 1);
}

TEST(ContextLife, FailedCreationFreesTheBackEndAndImagesGoThroughIt) {
  // Declared outside the blocks because it has to outlive the recorders that write to it. The
  // totals 1 and then 2 show that each failed creation deletes the back end exactly once.
  int deletes = 0;
  {
    DrawRecorder rec;
    rec.fail_create = true;
    rec.deletes_out = &deletes;
    nanovg_params_t p = rec.params();
    EXPECT_EQ(nanovg_create_context(&p), nullptr);
  }
  EXPECT_EQ(deletes, 1);
  {
    DrawRecorder rec;
    rec.fail_textures = true;  // the font texture cannot be made
    rec.deletes_out = &deletes;
    nanovg_params_t p = rec.params();
    EXPECT_EQ(nanovg_create_context(&p), nullptr);
  }
  EXPECT_EQ(deletes, 2);

  RecordingContext rc;
  ASSERT_NE(rc.ctx, nullptr);
  // Must stop the test on failure, since the next lines read the first entry.
  ASSERT_EQ(rc.rec.textures.size(), 1u);  // the 512 x 512 glyph texture
  EXPECT_EQ(rc.rec.textures.begin()->second.type, NANOVGTEXTURE_Alpha);
  EXPECT_EQ(rc.rec.textures.begin()->second.width, 512);

  unsigned char px[2 * 2 * 4] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  int img = nanovg_create_image_rgba(rc.ctx, 2, 2, NANOVGIMAGE_Premultiplied, px);
  // 0 stands for failure. Going on with it would make the lookups below insert an empty entry and
  // compare against that.
  ASSERT_NE(img, 0);
  EXPECT_EQ(rc.rec.textures[img].type, NANOVGTEXTURE_Rgba);
  EXPECT_EQ(rc.rec.textures[img].flags, NANOVGIMAGE_Premultiplied);
  unsigned char px2[16] = {0};
  // The last of the 16 bytes is the one changed, so an update that copied too little would leave
  // the old 16 there.
  px2[15] = 99;
  nanovg_update_image(rc.ctx, img, px2);
  EXPECT_EQ(rc.rec.textures[img].data[15], 99);
  EXPECT_EQ(rc.rec.textures[img].last_update[2], 2);
  int w = 0, h = 0;
  nanovg_image_size(rc.ctx, img, &w, &h);
  EXPECT_EQ(w, 2);
  nanovg_delete_image(rc.ctx, img);
  // Uses count because indexing would itself put the deleted entry back.
  EXPECT_EQ(rc.rec.textures.count(img), 0u);
}

}  // namespace
