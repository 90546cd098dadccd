// Screen geometry of the display panels: the rectangle helpers, carrying
// rectangles and movements between picture pixels and their oriented place on
// screen, and the orientation a photo is shown in.
#include <gtest/gtest.h>

#include <cmath>

#include "ob/db/schema_records.h"
#include "ob/gui/gpu_geometry.h"
#include "ob_test/log_capture.h"

namespace {

using ob::Rect2;

void expect_rect(const Rect2& got, const Rect2& want, const char* what) {
  EXPECT_FLOAT_EQ(got.x0, want.x0) << what;
  EXPECT_FLOAT_EQ(got.y0, want.y0) << what;
  EXPECT_FLOAT_EQ(got.x1, want.x1) << what;
  EXPECT_FLOAT_EQ(got.y1, want.y1) << what;
}

TEST(GpuGeometry, RectangleHelpersKeepTheirRules) {
  EXPECT_FLOAT_EQ(ob::clamp_center(5, 0, 100, 20), 10);
  EXPECT_FLOAT_EQ(ob::clamp_center(95, 0, 100, 20), 90);
  EXPECT_FLOAT_EQ(ob::clamp_center(50, 0, 10, 20), 5);  // too small: the middle

  expect_rect(ob::rect_fit(Rect2(400, 300), Rect2(300, 400)), Rect2(0, 87.5f, 300, 312.5f), "fit wide");
  expect_rect(ob::rect_fit(Rect2(300, 400), Rect2(400, 300)), Rect2(87.5f, 0, 312.5f, 300), "fit tall");
  expect_rect(ob::rect_expand(Rect2(100, 50), -10, -10), Rect2(10, 10, 90, 40), "shrink");
  expect_rect(ob::rect_expand(Rect2(100, 50), -10, -30), Rect2(10, 25, 90, 25), "collapse y");
  expect_rect(ob::rect_expand(Rect2(100, 50), 5, 5), Rect2(-5, -5, 105, 55), "grow");
  expect_rect(ob::rect_orient_size(Rect2(10, 20, 110, 70), ORIENTATION_Rotate90), Rect2(10, 20, 60, 120),
              "orient size");
  expect_rect(ob::rect_intersect(Rect2(-10, 5, 300, 60), Rect2(100, 50)), Rect2(0, 5, 100, 50), "intersect");

  EXPECT_FLOAT_EQ(Rect2(200, 100).aspect(ORIENTATION_None), 2.0f);
  EXPECT_FLOAT_EQ(Rect2(200, 100).aspect(ORIENTATION_Rotate90), 0.5f);
  EXPECT_FLOAT_EQ(Rect2().aspect(ORIENTATION_None), 1.0f);
  EXPECT_FLOAT_EQ(ob::safe_ratio(3, 0), 1.0f);
  EXPECT_FLOAT_EQ(ob::safe_ratio(0, 3), 1.0f);

  EXPECT_TRUE(Rect2(10, 10).contains(vec2{10, 0}));
  EXPECT_FALSE(Rect2(10, 10).contains(vec2{10.01f, 0}));
  EXPECT_FALSE(Rect2(NAN, 0, 1, 1) == Rect2(NAN, 0, 1, 1));

  // A 20-wide rectangle centred at 10 asked to move its centre to 95 within 100 stops at 90.
  vec2 off = ob::rect_offset_to(Rect2(0, 0, 20, 20), vec2{95, 50}, Rect2(100, 15));
  EXPECT_FLOAT_EQ(off.x, 80.0f);
  EXPECT_FLOAT_EQ(off.y, -2.5f);  // taller than the bounds: centred in them
}

TEST(GpuGeometry, RemapCarriesEachEdgeAndReportsAnOutsideRectangle) {
  expect_rect(ob::rect_remap(Rect2(200, 100), Rect2(100, 50), Rect2(10, 5, 60, 45)), Rect2(20, 10, 120, 90),
              "inside");
  ob_test::LogCapture log;
  ob::rect_remap(Rect2(200, 100), Rect2(100, 50), Rect2(-1, 0, 10, 10));
  EXPECT_EQ(log.asserts().size(), 1u);
}

// A point at picture position (u, v) of a picture shown under each orientation
// lands at (p, q) of the displayed rectangle; checked through rect_orient with
// a zero-size rectangle at the point, and the movement through rect_delta_map
// must undo it.
TEST(GpuGeometry, OrientingCarriesPicturePointsToTheirScreenPlace) {
  struct Case {
    Orientation o;
    float p, q;  // for (u, v) = (0.25, 0.1)
  };
  const float u = 0.25f, v = 0.1f;
  const Case cases[] = {
      {ORIENTATION_None, u, v},
      {ORIENTATION_Rotate270, v, 1 - u},
      {ORIENTATION_Rotate180, 1 - u, 1 - v},
      {ORIENTATION_Rotate90, 1 - v, u},
      {ORIENTATION_FlipY, u, 1 - v},
      {ORIENTATION_InverseTranspose, 1 - v, 1 - u},
      {ORIENTATION_FlipX, 1 - u, v},
      {ORIENTATION_Transpose, v, u},
  };
  const Rect2 size(400, 300);
  for (const Case& c : cases) {
    Rect2 shown = ob::rect_orient_size(Rect2(10, 20, 410, 320), c.o);  // 2 screen pixels per picture pixel / 1
    shown = Rect2(shown.x0, shown.y0, shown.x0 + shown.width() * 2, shown.y0 + shown.height() * 2);
    Rect2 pt(u * 400, v * 300, u * 400, v * 300);
    Rect2 got = ob::rect_orient(pt, size, shown, c.o);
    SCOPED_TRACE(string_cstr(Orientation_to_string(c.o)));
    EXPECT_NEAR(got.x0, shown.x0 + c.p * shown.width(), 1e-3);
    EXPECT_NEAR(got.y0, shown.y0 + c.q * shown.height(), 1e-3);
    EXPECT_FLOAT_EQ(got.x0, got.x1);
    // Moving the mouse by the screen step between two picture points gives back
    // the picture step.
    Rect2 pt2(pt.x0 + 8, pt.y0 + 6, pt.x0 + 8, pt.y0 + 6);
    Rect2 got2 = ob::rect_orient(pt2, size, shown, c.o);
    vec2 back = ob::rect_delta_map(vec2{got2.x0 - got.x0, got2.y0 - got.y0}, size, shown, c.o);
    EXPECT_NEAR(back.x, 8.0f, 1e-3);
    EXPECT_NEAR(back.y, 6.0f, 1e-3);
  }
  vec2 t = ob::vec2_orient(vec2{1, 2}, ORIENTATION_Rotate270);
  EXPECT_FLOAT_EQ(t.x, -2);
  EXPECT_FLOAT_EQ(t.y, 1);
}

TEST(GpuGeometry, PhotoOrientationCombinesPictureCameraAndMirror) {
  ob::PhotoRecord stored;
  stored.id = ob::PhotoId(5);
  stored.orientation = ORIENTATION_Rotate90;
  ob::PhotoRecord unstored;
  unstored.orientation = ORIENTATION_Rotate90;
  ob::CameraMetadataRecord mount;
  mount.id = ob::CameraMetadataId(2);
  mount.orientation = ORIENTATION_Rotate90;
  ob::CameraMetadataRecord nomount;
  nomount.orientation = ORIENTATION_Rotate90;
  pixelformat_t fmt;
  pixelformat_set(fmt, 10, 10, PIXELFORMAT_RGB, ORIENTATION_Rotate180);

  struct Case {
    const pixelformat_t* format;
    const ob::PhotoRecord* photo;
    const ob::CameraMetadataRecord* camera;
    bool applyPhoto, applyCamera, mirror;
    Orientation want;
  };
  const Case cases[] = {
      {nullptr, &stored, &nomount, true, true, false, ORIENTATION_Rotate90},
      {nullptr, &unstored, &nomount, true, true, false, ORIENTATION_None},
      {&fmt, &unstored, &nomount, true, false, false, ORIENTATION_Rotate180},  // the format wins
      {nullptr, &stored, &mount, true, true, false, ORIENTATION_Rotate180},    // 90 + 90
      {nullptr, &stored, &mount, false, true, false, ORIENTATION_Rotate90},
      {nullptr, &stored, &mount, false, false, true, ORIENTATION_FlipX},
      {nullptr, &stored, &mount, false, false, false, ORIENTATION_None},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ob::photo_orientation(c.format, *c.photo, *c.camera, c.applyPhoto, c.applyCamera, c.mirror), c.want)
        << &c - cases;
  }
}

}  // namespace
