// The loupe's maths: covering zoom, a picture fitted into a display, the part
// a loupe shows, that part outlined on the display, and the zoom steps.
#include <gtest/gtest.h>

#include "ob/gui/gpu_scene_util.h"
#include "ob_test/log_capture.h"

namespace {

// Checks the pure geometry behind the loupe, with neither a GPU nor pixels: each test feeds
// picture sizes, orientations and rectangles to the ob functions and compares the results with
// values worked out by hand. The tables hold one case per row and run in a loop. Zooms are whole
// percentages, uv rectangles are fractions of the stored picture, and screen rectangles use the
// display's units. The functions chain as a loupe uses them: surface_rect feeds
// compute_image_geometry, and its screen rectangle together with the part from
// compute_loupe_uvrect feeds project_loupe_uvrect.
constexpr Orientation kNone = ORIENTATION_None;
constexpr Orientation kR270 = ORIENTATION_Rotate270;

// Describes a picture without allocating any pixels. The width and height are those stored, before
// the orientation is applied, so 400x300 with kR270 is shown as 300x400.
pixelformat_t picture(uint32_t w, uint32_t h, Orientation o) {
  pixelformat_t f;
  pixelformat_set(f, w, h, PIXELFORMAT_RGB, o);
  return f;
}

// EXPECT_FLOAT_EQ allows 4 units in the last place, enough for edges such as 1/3 that have no
// exact float. A failure is reported at these lines, so the table tests set a SCOPED_TRACE first
// to name the case.
void expect_rect(const rect& got, const rect& want) {
  EXPECT_FLOAT_EQ(rect_left(got), rect_left(want));
  EXPECT_FLOAT_EQ(rect_top(got), rect_top(want));
  EXPECT_FLOAT_EQ(rect_right(got), rect_right(want));
  EXPECT_FLOAT_EQ(rect_bottom(got), rect_bottom(want));
}

TEST(SceneUtil, LoupeScaleTable) {
  // The allowed zooms run from 20 to 400, both ends included; a value outside moves to the nearer
  // end.
  EXPECT_EQ(ob::clamp_loupe_scale(100), 100);
  EXPECT_EQ(ob::clamp_loupe_scale(401), 400);
  EXPECT_EQ(ob::clamp_loupe_scale(19), 20);
  EXPECT_EQ(ob::clamp_loupe_scale(20), 20);

  // lw and lh are the loupe's size, requested is the zoom asked for and want is the zoom granted,
  // both in percent.
  struct Case {
    uint32_t w, h;
    Orientation o;
    float lw, lh;
    int32_t requested, want;
  };
  // The zoom may not fall below the one at which the picture covers the loupe on both axes,
  // rounded up to a whole percent. For 400x300 in a 100x100 loupe the height decides: 100/300 is
  // 33.3, so 33 becomes 34. In a 200x100 loupe the width decides with 200/400, so 49 becomes 50;
  // turned by kR270 the shown width is 300, and 200/300 gives 67.
  const Case cases[] = {
      {400, 300, kNone, 100, 100, 100, 100}, {400, 300, kNone, 100, 100, 400, 400},
      {400, 300, kNone, 100, 100, 34, 34},   {400, 300, kNone, 100, 100, 33, 34},
      {300, 400, kNone, 100, 100, 33, 34},   {400, 300, kR270, 100, 100, 33, 34},
      {400, 300, kR270, 100, 100, 400, 400}, {400, 300, kNone, 200, 100, 50, 50},
      {400, 300, kNone, 200, 100, 49, 50},   {300, 400, kNone, 200, 100, 67, 67},
      {300, 400, kNone, 200, 100, 66, 67},   {400, 300, kR270, 200, 100, 66, 67},
      {400, 300, kR270, 200, 100, 67, 67},   {400, 300, kR270, 200, 100, 100, 100},
  };
  ob_test::LogCapture log;
  for (const Case& c : cases) {
    EXPECT_EQ(ob::compute_loupe_scale(picture(c.w, c.h, c.o), rect_make(0, 0, c.lw, c.lh), c.requested, true),
              c.want)
        << c.w << "x" << c.h << " o" << int(c.o) << " loupe " << c.lw << "x" << c.lh << " asked " << c.requested;
  }
  // Every covering zoom in the table lies below 400, so raising a request to it must not be
  // reported.
  EXPECT_TRUE(log.asserts().empty());
}

// A picture far larger than the loupe never binds: every whole zoom asked for
// comes back as itself (taking it through 100 / (100 / z) turns some into z + 1).
TEST(SceneUtil, LoupeScaleKeepsEveryWholeZoomAskedFor) {
  // Covering a 30x20 loupe takes only 0.5 percent of this picture, far below the smallest zoom of
  // 20, so the requested value alone decides.
  const pixelformat_t big = picture(6000, 4000, kNone);
  for (int32_t z = 20; z <= 400; ++z) {
    EXPECT_EQ(ob::compute_loupe_scale(big, rect_make(0, 0, 30, 20), z, true), z);
    EXPECT_EQ(ob::compute_loupe_scale(big, rect_make(0, 0, 30, 20), z, false), z);
  }
}

// Covering 400x400 with a 40x40 picture needs 1000 percent. With the last argument true the result
// stops at 400, where the picture no longer fills the loupe, and an assert is logged; with false
// the full 1000 comes back.
TEST(SceneUtil, TooSmallAPictureIsReportedWhenClamped) {
  ob_test::LogCapture log;
  EXPECT_EQ(ob::compute_loupe_scale(picture(40, 40, kNone), rect_make(0, 0, 400, 400), 100, true), 400);
  EXPECT_FALSE(log.asserts().empty());
  EXPECT_EQ(ob::compute_loupe_scale(picture(40, 40, kNone), rect_make(0, 0, 400, 400), 100, false), 1000);
}

TEST(SceneUtil, ImageGeometryTable) {
  struct Case {
    uint32_t w, h;
    Orientation o;
    rect display, want;
  };
  // The picture is scaled until one side meets the display, then centred on the other axis.
  // 400x300 in a 300x400 display scales by 0.75 to 300x225, leaving (400 - 225) / 2 = 87.5 above
  // and below. Small pictures are enlarged too. With kR270 the sides swap first: 400x200 in
  // 600x100 is shown as 200x400, scaled to 50x100, and starts at (600 - 50) / 2 = 275.
  const Case cases[] = {
      {100, 100, kNone, rect_make(0, 0, 100, 100), rect_make(0, 0, 100, 100)},
      {400, 400, kNone, rect_make(0, 0, 100, 100), rect_make(0, 0, 100, 100)},
      {100, 100, kNone, rect_make(0, 0, 400, 400), rect_make(0, 0, 400, 400)},
      {400, 300, kNone, rect_make(0, 0, 400, 300), rect_make(0, 0, 400, 300)},
      {400, 300, kNone, rect_make(0, 0, 300, 400), rect_make(0, 87.5f, 300, 312.5f)},
      {400, 300, kNone, rect_make(0, 0, 100, 100), rect_make(0, 12.5f, 100, 87.5f)},
      {300, 400, kNone, rect_make(0, 0, 100, 100), rect_make(12.5f, 0, 87.5f, 100)},
      {100, 100, kNone, rect_make(0, 0, 400, 300), rect_make(50, 0, 350, 300)},
      {100, 100, kNone, rect_make(0, 0, 300, 400), rect_make(0, 50, 300, 350)},
      {400, 200, kNone, rect_make(0, 0, 600, 100), rect_make(200, 0, 400, 100)},
      {400, 200, kNone, rect_make(0, 0, 100, 600), rect_make(0, 275, 100, 325)},
      {400, 300, kR270, rect_make(0, 0, 400, 300), rect_make(87.5f, 0, 312.5f, 300)},
      {400, 300, kR270, rect_make(0, 0, 300, 400), rect_make(0, 0, 300, 400)},
      {400, 300, kR270, rect_make(0, 0, 100, 100), rect_make(12.5f, 0, 87.5f, 100)},
      {300, 400, kR270, rect_make(0, 0, 100, 100), rect_make(0, 12.5f, 100, 87.5f)},
      {400, 200, kR270, rect_make(0, 0, 600, 100), rect_make(275, 0, 325, 100)},
      {400, 200, kR270, rect_make(0, 0, 100, 600), rect_make(0, 200, 100, 400)},
      {100, 100, kR270, rect_make(0, 0, 400, 300), rect_make(50, 0, 350, 300)},
  };
  for (const Case& c : cases) {
    pixelformat_t f = picture(c.w, c.h, c.o);
    rect pr;
    ob::surface_rect(pr, f);
    rect screen, uv;
    ASSERT_TRUE(ob::compute_image_geometry(f, pr, c.display, screen, uv));
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " o" << int(c.o) << " case " << (&c - cases));
    expect_rect(screen, c.want);
    // The whole picture is drawn whatever the display's shape, so the uv rectangle stays full even
    // when the picture is turned.
    expect_rect(uv, rect_make(0, 0, 1, 1));
  }
  // surface_rect keeps the stored 400x300 for every orientation value; swapping the sides is left
  // to the geometry functions.
  for (int o = 0; o <= 8; ++o) {
    rect r;
    ob::surface_rect(r, picture(400, 300, static_cast<Orientation>(o)));
    expect_rect(r, rect_make(0, 0, 400, 300));
  }
  // The fit scale follows the shown width alone: the display height of 10 would allow only 3
  // percent, yet 200/400 gives 50. Turned, 200/300 is 66.7 and is rounded down to 66, where the
  // covering zoom rounds up.
  EXPECT_EQ(ob::compute_fit_scale(picture(400, 300, kNone), rect_make(0, 0, 200, 10)), 50);
  EXPECT_EQ(ob::compute_fit_scale(picture(400, 300, kR270), rect_make(0, 0, 200, 10)), 66);
}

TEST(SceneUtil, LoupeUvRectTable) {
  // Edges in thirds, sixths and twelfths come from the picture's height of 300: a loupe 100 high
  // shows 1/3 of it at zoom 100 and 1/6 at zoom 200, which centred runs from 5/12 to 7/12.
  const float t1 = 1.0f / 3, t2 = 2.0f / 3, s1 = 1.0f / 6, s5 = 5.0f / 6, w5 = 5.0f / 12, w7 = 7.0f / 12,
              w11 = 11.0f / 12;
  // cx and cy are the picked centre as fractions of the picture as shown, while want is in
  // fractions of the picture as stored.
  struct Case {
    Orientation o;
    float lw, lh, cx, cy;
    int32_t zoom;
    rect want;
  };
  // The part spans loupe size / zoom / picture size: 100 at zoom 50 covers 200 pixels, 0.5 of the
  // width and 2/3 of the height. A centre at a corner shifts the part inside the picture without
  // shrinking it. For kR270 the shown top left is the stored top right, hence 0.5 to 1 across. The
  // 100x50 loupes catch swapped sides: turned at zoom 50, they cover 100x200 stored pixels.
  const Case cases[] = {
      {kNone, 400, 300, 0.5f, 0.5f, 100, rect_make(0, 0, 1, 1)},
      {kNone, 100, 100, 0.5f, 0.5f, 100, rect_make(0.375f, t1, 0.625f, t2)},
      {kNone, 100, 100, 0, 0, 100, rect_make(0, 0, 0.25f, t1)},
      {kNone, 100, 100, 1, 0, 100, rect_make(0.75f, 0, 1, t1)},
      {kNone, 100, 100, 1, 1, 100, rect_make(0.75f, t2, 1, 1)},
      {kNone, 100, 100, 0.5f, 0.5f, 50, rect_make(0.25f, s1, 0.75f, s5)},
      {kNone, 100, 100, 0.5f, 0.5f, 200, rect_make(0.4375f, w5, 0.5625f, w7)},
      {kNone, 100, 100, 1, 1, 200, rect_make(0.875f, s5, 1, 1)},
      {kR270, 100, 100, 0, 0, 50, rect_make(0.5f, 0, 1, t2)},
      {kR270, 100, 100, 1, 0, 50, rect_make(0.5f, t1, 1, 1)},
      {kR270, 100, 100, 0, 1, 50, rect_make(0, 0, 0.5f, t2)},
      {ORIENTATION_Rotate180, 100, 100, 0, 0, 50, rect_make(0.5f, t1, 1, 1)},
      {ORIENTATION_Rotate90, 100, 100, 0, 0, 50, rect_make(0, t1, 0.5f, 1)},
      {ORIENTATION_FlipY, 100, 100, 0, 0, 50, rect_make(0, t1, 0.5f, 1)},
      {ORIENTATION_InverseTranspose, 100, 100, 0, 0, 50, rect_make(0.5f, t1, 1, 1)},
      {ORIENTATION_FlipX, 100, 100, 0, 0, 50, rect_make(0.5f, 0, 1, t2)},
      {ORIENTATION_Transpose, 100, 100, 0, 0, 50, rect_make(0, 0, 0.5f, t2)},
      {kNone, 100, 50, 0.5f, 0.5f, 100, rect_make(0.375f, w5, 0.625f, w7)},
      {kNone, 100, 50, 0, 1, 200, rect_make(0, w11, 0.125f, 1)},
      {kR270, 100, 50, 0.5f, 0.5f, 50, rect_make(0.375f, s1, 0.625f, s5)},
      {kR270, 100, 50, 0, 0, 50, rect_make(0.75f, 0, 1, t2)},
      {ORIENTATION_Rotate180, 100, 50, 0, 0, 50, rect_make(0.5f, t2, 1, 1)},
      {ORIENTATION_Rotate90, 100, 50, 0, 0, 50, rect_make(0, t1, 0.25f, 1)},
      {ORIENTATION_InverseTranspose, 100, 50, 0, 0, 50, rect_make(0.75f, t1, 1, 1)},
      {ORIENTATION_Transpose, 100, 50, 0, 0, 50, rect_make(0, 0, 0.25f, t2)},
  };
  ob_test::LogCapture log;
  for (const Case& c : cases) {
    rect uv;
    ASSERT_TRUE(ob::compute_loupe_uvrect(picture(400, 300, c.o), rect_make(0, 0, c.lw, c.lh), c.cx, c.cy, c.zoom, uv));
    SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
    expect_rect(uv, c.want);
  }
  EXPECT_TRUE(log.asserts().empty());
}

TEST(SceneUtil, ProjectLoupeUvRectTable) {
  struct Case {
    Orientation o;
    rect screen, uv, want;
  };
  // wide and tall are the screen rectangles of the 400x300 picture shown upright and turned. part
  // is off centre and not square on screen, so each of the eight orientations gives a different
  // outline.
  const rect wide = rect_make(0, 0, 400, 300), tall = rect_make(0, 0, 300, 400);
  const rect part = rect_make(0.2f, 0.2f, 0.4f, 0.6f);
  // With kR270 the stored v runs across the screen and u runs upwards: part gives x from 0.2 * 300
  // = 60 to 0.6 * 300 = 180, and y from (1 - 0.4) * 400 = 240 to (1 - 0.2) * 400 = 320.
  const Case cases[] = {
      {kNone, wide, rect_make(0, 0, 1, 1), wide},
      {kNone, wide, rect_make(0.4f, 0.4f, 0.6f, 0.6f), rect_make(160, 120, 240, 180)},
      {kNone, wide, rect_make(0.1f, 0.1f, 0.9f, 0.2f), rect_make(40, 30, 360, 60)},
      {kNone, rect_make(0, 0, 200, 150), rect_make(0.1f, 0.1f, 0.3f, 0.3f), rect_make(20, 15, 60, 45)},
      {kR270, tall, rect_make(0.1f, 0.1f, 0.3f, 0.3f), rect_make(30, 280, 90, 360)},
      {kR270, tall, rect_make(0.7f, 0.7f, 0.9f, 0.9f), rect_make(210, 40, 270, 120)},
      {kR270, tall, rect_make(0.1f, 0.1f, 0.9f, 0.2f), rect_make(30, 40, 60, 360)},
      {kR270, rect_make(0, 0, 150, 200), rect_make(0.1f, 0.1f, 0.2f, 0.9f), rect_make(15, 160, 135, 180)},
      {kNone, wide, part, rect_make(80, 60, 160, 180)},
      {kR270, tall, part, rect_make(60, 240, 180, 320)},
      {ORIENTATION_Rotate180, wide, part, rect_make(240, 120, 320, 240)},
      {ORIENTATION_Rotate90, tall, part, rect_make(120, 80, 240, 160)},
      {ORIENTATION_FlipY, wide, part, rect_make(80, 120, 160, 240)},
      {ORIENTATION_InverseTranspose, tall, part, rect_make(120, 240, 240, 320)},
      {ORIENTATION_FlipX, wide, part, rect_make(240, 60, 320, 180)},
      {ORIENTATION_Transpose, tall, part, rect_make(60, 80, 180, 160)},
  };
  for (const Case& c : cases) {
    rect out;
    ASSERT_TRUE(ob::project_loupe_uvrect(picture(400, 300, c.o), c.screen, c.uv, out));
    SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
    EXPECT_NEAR(rect_left(out), rect_left(c.want), 1e-3);
    EXPECT_NEAR(rect_top(out), rect_top(c.want), 1e-3);
    EXPECT_NEAR(rect_right(out), rect_right(c.want), 1e-3);
    EXPECT_NEAR(rect_bottom(out), rect_bottom(c.want), 1e-3);
  }
}

// A loupe centred where the user clicks is outlined at that same place.
TEST(SceneUtil, ProjectingUndoesThePickedCentre) {
  for (int o = 0; o < 8; ++o) {
    pixelformat_t f = picture(400, 300, static_cast<Orientation>(o));
    rect pr, screen, uv, loupe, out;
    ob::surface_rect(pr, f);
    ob::compute_image_geometry(f, pr, rect_make(0, 0, 500, 500), screen, uv);
    // At zoom 200 the loupe covers 30x30 pixels, so around (0.3, 0.6) it stays clear of the edges
    // in every orientation. A part shifted at an edge would no longer be centred on the pick.
    ASSERT_TRUE(ob::compute_loupe_uvrect(f, rect_make(0, 0, 60, 60), 0.3f, 0.6f, 200, loupe));
    ASSERT_TRUE(ob::project_loupe_uvrect(f, screen, loupe, out));
    vec2 c = ob::rect_center(out);
    EXPECT_NEAR(c.x, rect_left(screen) + 0.3f * rect_width(screen), 1e-2) << o;
    EXPECT_NEAR(c.y, rect_top(screen) + 0.6f * rect_height(screen), 1e-2) << o;
  }
}

// Steps are 10 apart below 100 and 50 apart above. A zoom between steps goes to the next one in
// the direction asked, so 95 goes up to 100 and down to 90, and the ends 20 and 400 stay put.
TEST(SceneUtil, ZoomSteps) {
  EXPECT_EQ(ob::loupe_scale_up(20), 30);
  EXPECT_EQ(ob::loupe_scale_up(95), 100);
  EXPECT_EQ(ob::loupe_scale_up(100), 150);
  EXPECT_EQ(ob::loupe_scale_up(120), 150);
  EXPECT_EQ(ob::loupe_scale_up(400), 400);
  const int32_t downs[][2] = {{400, 350}, {175, 150}, {101, 100}, {100, 90}, {95, 90}, {25, 20}, {20, 20}};
  for (const auto& d : downs) EXPECT_EQ(ob::loupe_scale_down(d[0]), d[1]) << d[0];
  // Changes by percent or tenths do not snap to the steps, as 110 shows, but tenths still stop at
  // 20 and 400.
  EXPECT_EQ(ob::loupe_scale_by_percent(100, 10), 110);
  EXPECT_EQ(ob::loupe_scale_by_tenths(100, -9), 20);
  EXPECT_EQ(ob::loupe_scale_by_tenths(300, 5), 400);
}

}  // namespace
