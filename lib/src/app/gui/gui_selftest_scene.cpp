// The scene self-tests' tables and checks. A fraction such as 1.f / 3 is the
// float nearest to it; the comparison's tolerance absorbs the rounding of the
// functions under test, not a wrong digit.
#include "ob/gui/gui_selftest_scene.h"

#include <string>

#include "ob/gui/gpu_scene_util.h"
#include "ob/gui/gui_selftest.h"

namespace ob {

namespace {

// Takes the orientation as a plain int so that the tables can step through the values by number.
constexpr pixelformat_t fmt(uint32_t w, uint32_t h, int orientation) {
  return pixelformat_t{w, h, PIXELFORMAT_RGBA, static_cast<Orientation>(orientation)};
}
// Takes left, top, right and bottom edges, not a width and height: R(50, 0, 350, 300) is 300 wide.
constexpr rect R(float l, float t, float r, float b) { return rect{vec2{l, t}, vec2{r, b}}; }

constexpr float k3 = 1.f / 3, k23 = 2.f / 3, k6 = 1.f / 6, k56 = 5.f / 6;

// The expected rectangle is 400 by 300 for each orientation value from 0 to 8: surface_rect() has
// to give the sides as stored and must not swap them for a quarter turn.
const SurfaceRectRow kSurfaceRect[] = {
    {fmt(400, 300, 0), R(0, 0, 400, 300)}, {fmt(400, 300, 1), R(0, 0, 400, 300)},
    {fmt(400, 300, 2), R(0, 0, 400, 300)}, {fmt(400, 300, 3), R(0, 0, 400, 300)},
    {fmt(400, 300, 4), R(0, 0, 400, 300)}, {fmt(400, 300, 5), R(0, 0, 400, 300)},
    {fmt(400, 300, 6), R(0, 0, 400, 300)}, {fmt(400, 300, 7), R(0, 0, 400, 300)},
    {fmt(400, 300, 8), R(0, 0, 400, 300)},
};

// The image rectangle is the full image and the expected UV rectangle is the full 0 to 1 range, so
// a row states just what varies: size, orientation, display area and expected place on screen.
#define OB_GEOMETRY_ROW(w, h, o, display, screen) \
  {fmt(w, h, o), R(0, 0, w, h), display, screen, R(0, 0, 1, 1)}
// The expected rectangles fit the whole image into the display, keep its proportions and centre
// it. For 400x300 in a 300x400 display the scale is min(300/400, 400/300) = 0.75, giving 300x225
// and a margin of (400 - 225) / 2 = 87.5 above and below. Orientation 1 swaps the sides first, so
// the same image fills that display exactly and gets its 87.5 margins, left and right, in a
// 400x300 one. Small images are enlarged: 100x100 fills 400x400.
const ComputeImageGeometryRow kComputeImageGeometry[] = {
    OB_GEOMETRY_ROW(100, 100, 0, R(0, 0, 100, 100), R(0, 0, 100, 100)),
    OB_GEOMETRY_ROW(400, 400, 0, R(0, 0, 100, 100), R(0, 0, 100, 100)),
    OB_GEOMETRY_ROW(100, 100, 0, R(0, 0, 400, 400), R(0, 0, 400, 400)),
    OB_GEOMETRY_ROW(400, 300, 0, R(0, 0, 400, 300), R(0, 0, 400, 300)),
    OB_GEOMETRY_ROW(400, 300, 0, R(0, 0, 300, 400), R(0, 87.5f, 300, 312.5f)),
    OB_GEOMETRY_ROW(400, 300, 0, R(0, 0, 100, 100), R(0, 12.5f, 100, 87.5f)),
    OB_GEOMETRY_ROW(300, 400, 0, R(0, 0, 100, 100), R(12.5f, 0, 87.5f, 100)),
    OB_GEOMETRY_ROW(100, 100, 0, R(0, 0, 400, 300), R(50, 0, 350, 300)),
    OB_GEOMETRY_ROW(100, 100, 0, R(0, 0, 300, 400), R(0, 50, 300, 350)),
    OB_GEOMETRY_ROW(400, 200, 0, R(0, 0, 600, 100), R(200, 0, 400, 100)),
    OB_GEOMETRY_ROW(400, 200, 0, R(0, 0, 100, 600), R(0, 275, 100, 325)),
    OB_GEOMETRY_ROW(100, 100, 1, R(0, 0, 100, 100), R(0, 0, 100, 100)),
    OB_GEOMETRY_ROW(400, 400, 1, R(0, 0, 100, 100), R(0, 0, 100, 100)),
    OB_GEOMETRY_ROW(100, 100, 1, R(0, 0, 400, 400), R(0, 0, 400, 400)),
    OB_GEOMETRY_ROW(400, 300, 1, R(0, 0, 400, 300), R(87.5f, 0, 312.5f, 300)),
    OB_GEOMETRY_ROW(400, 300, 1, R(0, 0, 300, 400), R(0, 0, 300, 400)),
    OB_GEOMETRY_ROW(400, 300, 1, R(0, 0, 100, 100), R(12.5f, 0, 87.5f, 100)),
    OB_GEOMETRY_ROW(300, 400, 1, R(0, 0, 100, 100), R(0, 12.5f, 100, 87.5f)),
    OB_GEOMETRY_ROW(100, 100, 1, R(0, 0, 400, 300), R(50, 0, 350, 300)),
    OB_GEOMETRY_ROW(100, 100, 1, R(0, 0, 300, 400), R(0, 50, 300, 350)),
    OB_GEOMETRY_ROW(400, 200, 1, R(0, 0, 600, 100), R(275, 0, 325, 100)),
    OB_GEOMETRY_ROW(400, 200, 1, R(0, 0, 100, 600), R(0, 200, 100, 400)),
};
#undef OB_GEOMETRY_ROW

// Each group asks for 100, 400, its minimum and one below the minimum.
#define OB_CLAMP_GROUP(w, h, o, lw, lh, min)                                               \
  {fmt(w, h, o), R(0, 0, lw, lh), 100, 100}, {fmt(w, h, o), R(0, 0, lw, lh), 400, 400}, \
      {fmt(w, h, o), R(0, 0, lw, lh), min, min}, {fmt(w, h, o), R(0, 0, lw, lh), min - 1, min}
// The minimum is the percentage at which the loupe spans the oriented image along its tighter
// side, rounded up. A 100x100 loupe on 400x300 needs 100/400 = 25% and 100/300 = 33.3%, hence 34.
// A 200x100 loupe on the same image needs 50% and 33.3%, hence 50; with orientation 1 the width is
// 300, so 200/300 = 66.7% gives 67.
const ClampLoupeScaleRow kClampLoupeScale[] = {
    OB_CLAMP_GROUP(400, 300, 0, 100, 100, 34), OB_CLAMP_GROUP(300, 400, 0, 100, 100, 34),
    OB_CLAMP_GROUP(400, 300, 1, 100, 100, 34), OB_CLAMP_GROUP(400, 300, 0, 200, 100, 50),
    OB_CLAMP_GROUP(300, 400, 0, 200, 100, 67), OB_CLAMP_GROUP(400, 300, 1, 200, 100, 67),
};
#undef OB_CLAMP_GROUP

// The whole image, its centre, two areas near opposite corners, a wide strip near the top and a
// tall strip near the left edge. The off-centre ones expose a mirrored or swapped axis, which the
// first two cannot do on their own.
constexpr rect U1 = R(0, 0, 1, 1), U2 = R(0.4f, 0.4f, 0.6f, 0.6f), U3 = R(0.1f, 0.1f, 0.3f, 0.3f),
               U4 = R(0.7f, 0.7f, 0.9f, 0.9f), U5 = R(0.1f, 0.1f, 0.9f, 0.2f), U6 = R(0.1f, 0.1f, 0.2f, 0.9f);
// Off-centre on both axes and twice as long in v as in u, so that it lands on a different screen
// rectangle for each orientation from 0 to 7. The last eight rows of the table below use it for
// that.
constexpr rect U7 = R(0.2f, 0.2f, 0.4f, 0.6f);
// With orientation 0 the UV edges are scaled by the image's screen size: U7 on 400x300 gives x
// from 0.2 * 400 = 80 to 160 and y from 0.2 * 300 = 60 to 180. With orientation 1 the screen image
// is 300x400, x follows v and y follows 1 - u: x runs from 0.2 * 300 = 60 to 180, and y from (1 -
// 0.4) * 400 = 240 to (1 - 0.2) * 400 = 320. The image's screen rectangle must have its sides
// swapped for the odd orientations, as the rows do.
const ProjectLoupeUVRectRow kProjectLoupeUVRect[] = {
    {fmt(400, 300, 0), R(0, 0, 400, 300), U1, R(0, 0, 400, 300)},
    {fmt(400, 300, 0), R(0, 0, 400, 300), U2, R(160, 120, 240, 180)},
    {fmt(400, 300, 0), R(0, 0, 400, 300), U3, R(40, 30, 120, 90)},
    {fmt(400, 300, 0), R(0, 0, 400, 300), U4, R(280, 210, 360, 270)},
    {fmt(400, 300, 0), R(0, 0, 400, 300), U5, R(40, 30, 360, 60)},
    {fmt(400, 300, 0), R(0, 0, 400, 300), U6, R(40, 30, 80, 270)},
    {fmt(400, 300, 0), R(0, 0, 200, 150), U1, R(0, 0, 200, 150)},
    {fmt(400, 300, 0), R(0, 0, 200, 150), U2, R(80, 60, 120, 90)},
    {fmt(400, 300, 0), R(0, 0, 200, 150), U3, R(20, 15, 60, 45)},
    {fmt(400, 300, 0), R(0, 0, 200, 150), U4, R(140, 105, 180, 135)},
    {fmt(400, 300, 0), R(0, 0, 200, 150), U5, R(20, 15, 180, 30)},
    {fmt(400, 300, 0), R(0, 0, 200, 150), U6, R(20, 15, 40, 135)},
    {fmt(400, 300, 1), R(0, 0, 300, 400), U1, R(0, 0, 300, 400)},
    {fmt(400, 300, 1), R(0, 0, 300, 400), U2, R(120, 160, 180, 240)},
    {fmt(400, 300, 1), R(0, 0, 300, 400), U3, R(30, 280, 90, 360)},
    {fmt(400, 300, 1), R(0, 0, 300, 400), U4, R(210, 40, 270, 120)},
    {fmt(400, 300, 1), R(0, 0, 300, 400), U5, R(30, 40, 60, 360)},
    {fmt(400, 300, 1), R(0, 0, 300, 400), U6, R(30, 320, 270, 360)},
    {fmt(400, 300, 1), R(0, 0, 150, 200), U1, R(0, 0, 150, 200)},
    {fmt(400, 300, 1), R(0, 0, 150, 200), U2, R(60, 80, 90, 120)},
    {fmt(400, 300, 1), R(0, 0, 150, 200), U3, R(15, 140, 45, 180)},
    {fmt(400, 300, 1), R(0, 0, 150, 200), U4, R(105, 20, 135, 60)},
    {fmt(400, 300, 1), R(0, 0, 150, 200), U5, R(15, 20, 30, 180)},
    {fmt(400, 300, 1), R(0, 0, 150, 200), U6, R(15, 160, 135, 180)},
    {fmt(400, 300, 0), R(0, 0, 400, 300), U7, R(80, 60, 160, 180)},
    {fmt(400, 300, 1), R(0, 0, 300, 400), U7, R(60, 240, 180, 320)},
    {fmt(400, 300, 2), R(0, 0, 400, 300), U7, R(240, 120, 320, 240)},
    {fmt(400, 300, 3), R(0, 0, 300, 400), U7, R(120, 80, 240, 160)},
    {fmt(400, 300, 4), R(0, 0, 400, 300), U7, R(80, 120, 160, 240)},
    {fmt(400, 300, 5), R(0, 0, 300, 400), U7, R(120, 240, 240, 320)},
    {fmt(400, 300, 6), R(0, 0, 400, 300), U7, R(240, 60, 320, 180)},
    {fmt(400, 300, 7), R(0, 0, 300, 400), U7, R(60, 80, 180, 160)},
};

// Five centres in a block: the middle, then the four corners.
#define OB_UV_BLOCK(o, lw, lh, zoom, r1, r2, r3, r4, r5)                                         \
  {fmt(400, 300, o), R(0, 0, lw, lh), 0.5f, 0.5f, zoom, r1},                                     \
      {fmt(400, 300, o), R(0, 0, lw, lh), 0, 0, zoom, r2},                                       \
      {fmt(400, 300, o), R(0, 0, lw, lh), 1, 0, zoom, r3},                                       \
      {fmt(400, 300, o), R(0, 0, lw, lh), 0, 1, zoom, r4}, {fmt(400, 300, o), R(0, 0, lw, lh), 1, 1, zoom, r5}
// One centre, the screen's top left corner, at zoom 50. The blocks cover orientations 0 and 1 in
// full; these rows show which image corner the others bring to that place.
#define OB_UV_CORNER(o, lw, lh, r) {fmt(400, 300, o), R(0, 0, lw, lh), 0, 0, 50, r}
// The loupe's share of the image is its size divided by the image size times zoom / 100. A 100x100
// loupe on 400x300 at zoom 100 covers 1/4 by 1/3, so centred it spans 3/8 to 5/8 and 1/3 to 2/3;
// zoom 50 doubles both shares and zoom 200 halves them. For a corner centre the expected area
// stays inside the image, flush with its edges. With orientation 1 the loupe's width runs along v:
// 100x50 at zoom 50 covers 50 / (400 * 0.5) = 1/4 in u and 100 / (300 * 0.5) = 2/3 in v.
const ComputeLoupeUVRectRow kComputeLoupeUVRect[] = {
    {fmt(400, 300, 0), R(0, 0, 400, 300), 0.5f, 0.5f, 100, R(0, 0, 1, 1)},
    OB_UV_BLOCK(0, 100, 100, 100, R(3.f / 8, k3, 5.f / 8, k23), R(0, 0, 0.25f, k3), R(0.75f, 0, 1, k3),
                R(0, k23, 0.25f, 1), R(0.75f, k23, 1, 1)),
    OB_UV_BLOCK(0, 100, 100, 50, R(0.25f, k6, 0.75f, k56), R(0, 0, 0.5f, k23), R(0.5f, 0, 1, k23),
                R(0, k3, 0.5f, 1), R(0.5f, k3, 1, 1)),
    OB_UV_BLOCK(0, 100, 100, 200, R(7.f / 16, 5.f / 12, 9.f / 16, 7.f / 12), R(0, 0, 0.125f, k6),
                R(0.875f, 0, 1, k6), R(0, k56, 0.125f, 1), R(0.875f, k56, 1, 1)),
    OB_UV_BLOCK(1, 100, 100, 50, R(0.25f, k6, 0.75f, k56), R(0.5f, 0, 1, k23), R(0.5f, k3, 1, 1),
                R(0, 0, 0.5f, k23), R(0, k3, 0.5f, 1)),
    OB_UV_CORNER(0, 100, 100, R(0, 0, 0.5f, k23)),
    OB_UV_CORNER(2, 100, 100, R(0.5f, k3, 1, 1)),
    OB_UV_CORNER(3, 100, 100, R(0, k3, 0.5f, 1)),
    OB_UV_CORNER(4, 100, 100, R(0, k3, 0.5f, 1)),
    OB_UV_CORNER(5, 100, 100, R(0.5f, k3, 1, 1)),
    OB_UV_CORNER(6, 100, 100, R(0.5f, 0, 1, k23)),
    OB_UV_CORNER(7, 100, 100, R(0, 0, 0.5f, k23)),
    OB_UV_BLOCK(0, 100, 50, 100, R(3.f / 8, 5.f / 12, 5.f / 8, 7.f / 12), R(0, 0, 0.25f, k6),
                R(0.75f, 0, 1, k6), R(0, k56, 0.25f, 1), R(0.75f, k56, 1, 1)),
    OB_UV_BLOCK(0, 100, 50, 50, R(0.25f, k3, 0.75f, k23), R(0, 0, 0.5f, k3), R(0.5f, 0, 1, k3),
                R(0, k23, 0.5f, 1), R(0.5f, k23, 1, 1)),
    OB_UV_BLOCK(0, 100, 50, 200, R(7.f / 16, 11.f / 24, 9.f / 16, 13.f / 24), R(0, 0, 0.125f, 1.f / 12),
                R(0.875f, 0, 1, 1.f / 12), R(0, 11.f / 12, 0.125f, 1), R(0.875f, 11.f / 12, 1, 1)),
    OB_UV_BLOCK(1, 100, 50, 50, R(3.f / 8, k6, 5.f / 8, k56), R(0.75f, 0, 1, k23), R(0.75f, k3, 1, 1),
                R(0, 0, 0.25f, k23), R(0, k3, 0.25f, 1)),
    OB_UV_CORNER(0, 100, 50, R(0, 0, 0.5f, k3)),
    OB_UV_CORNER(2, 100, 50, R(0.5f, k23, 1, 1)),
    OB_UV_CORNER(3, 100, 50, R(0, k3, 0.25f, 1)),
    OB_UV_CORNER(4, 100, 50, R(0, k23, 0.5f, 1)),
    OB_UV_CORNER(5, 100, 50, R(0.75f, k3, 1, 1)),
    OB_UV_CORNER(6, 100, 50, R(0.5f, 0, 1, k3)),
    OB_UV_CORNER(7, 100, 50, R(0, 0, 0.25f, k23)),
};
#undef OB_UV_BLOCK
#undef OB_UV_CORNER

// Joined without a separator, as test_run() prints it, so that an error line and the result line
// carry the same name, such as "SceneSurfaceRect".
std::string full_name(const char* group, const char* name) { return std::string(group) + name; }

}  // namespace

// The spans here and below view tables with static storage, so a caller may hold on to them for
// the whole run.
std::span<const SurfaceRectRow> scene_surface_rect_rows() { return kSurfaceRect; }
std::span<const ComputeImageGeometryRow> scene_compute_image_geometry_rows() { return kComputeImageGeometry; }
std::span<const ClampLoupeScaleRow> scene_clamp_loupe_scale_rows() { return kClampLoupeScale; }
std::span<const ProjectLoupeUVRectRow> scene_project_loupe_uvrect_rows() { return kProjectLoupeUVRect; }
std::span<const ComputeLoupeUVRectRow> scene_compute_loupe_uvrect_rows() { return kComputeLoupeUVRect; }

// Each check prints a fixed line number of its own, whatever the layout of this
// file, so that a report names the same check in every build.
void scene_check_surface_rect(const char* fullName, std::span<const SurfaceRectRow> rows) {
  // The result of test_check() is ignored on purpose in these loops: a failed row is reported and
  // the following rows are still compared.
  for (const SurfaceRectRow& p : rows) {
    // Zeroed first, so a call that wrote nothing would be compared as an empty rectangle and fail
    // against the 400 by 300 rows.
    rect r{};
    surface_rect(r, p.format);
    test_check(rect_eq(r, p.rect), fullName, 40, "rect_eq(rect, p.rect)");
  }
}

void scene_check_compute_image_geometry(const char* fullName, std::span<const ComputeImageGeometryRow> rows) {
  for (const ComputeImageGeometryRow& p : rows) {
    rect image_ssrect{}, image_uvrect{};
    compute_image_geometry(p.format, p.image_lsrect, p.display_ssrect, image_ssrect, image_uvrect);
    // The two outputs are checked apart, under different numbers, so that the report tells which
    // of them is off.
    test_check(rect_eq(image_ssrect, p.image_ssrect), fullName, 105, "rect_eq(image_ssrect, p.image_ssrect)");
    test_check(rect_eq(image_uvrect, p.image_uvrect), fullName, 106, "rect_eq(image_uvrect, p.image_uvrect)");
  }
}

void scene_check_clamp_loupe_scale(const char* fullName, std::span<const ClampLoupeScaleRow> rows) {
  for (const ClampLoupeScaleRow& p : rows) {
    const int32_t clamped_scale = compute_loupe_scale(p.format, p.loupe_ssrect, p.scale, true);
    // The scales are integers and are compared exactly, without the tolerance used for rectangles.
    test_check(clamped_scale == p.clamped_scale, fullName, 163, "clamped_scale == p.clamped_scale");
  }
  // These limits do not depend on an image: clamp_loupe_scale() holds the scale within 20 to 400,
  // tested at both ends and one step beyond. They stand after the loop and so run once, even when
  // the span is empty.
  test_check(clamp_loupe_scale(100) == 100, fullName, 166, "clamp_loupe_scale(100) == 100");
  test_check(clamp_loupe_scale(400) == 400, fullName, 167, "clamp_loupe_scale(400) == 400");
  test_check(clamp_loupe_scale(401) == 400, fullName, 168, "clamp_loupe_scale(401) == 400");
  test_check(clamp_loupe_scale(20) == 20, fullName, 169, "clamp_loupe_scale(20) == 20");
  test_check(clamp_loupe_scale(19) == 20, fullName, 170, "clamp_loupe_scale(19) == 20");
}

void scene_check_project_loupe_uvrect(const char* fullName, std::span<const ProjectLoupeUVRectRow> rows) {
  for (const ProjectLoupeUVRectRow& p : rows) {
    rect loupe_ssrect{};
    // The image's screen rectangle comes from the row rather than from compute_image_geometry(),
    // so an error in that function does not show up here as well.
    project_loupe_uvrect(p.format, p.image_ssrect, p.loupe_uvrect, loupe_ssrect);
    test_check(rect_eq(loupe_ssrect, p.loupe_ssrect), fullName, 240, "rect_eq(loupe_ssrect, p.loupe_ssrect)");
  }
}

void scene_check_compute_loupe_uvrect(const char* fullName, std::span<const ComputeLoupeUVRectRow> rows) {
  for (const ComputeLoupeUVRectRow& p : rows) {
    rect loupe_uvrect{};
    // The centre is given as fractions of the image as it appears on screen, after orientation;
    // the expected result is in the stored image's own UV axes.
    compute_loupe_uvrect(p.format, p.loupe_ssrect, p.center_x, p.center_y, p.zoom, loupe_uvrect);
    test_check(rect_eq(loupe_uvrect, p.loupe_uvrect), fullName, 343, "rect_eq(loupe_uvrect, p.loupe_uvrect)");
  }
}

// The wrappers from here on have the signature that kTests needs and bind a check to its table.
// The temporary string from full_name() lives until the end of the full expression, so the pointer
// from c_str() is valid during the check but must not be kept beyond it.
void scene_test_surface_rect(const char* group, const char* name) {
  scene_check_surface_rect(full_name(group, name).c_str(), kSurfaceRect);
}
void scene_test_compute_image_geometry(const char* group, const char* name) {
  scene_check_compute_image_geometry(full_name(group, name).c_str(), kComputeImageGeometry);
}
void scene_test_clamp_loupe_scale(const char* group, const char* name) {
  scene_check_clamp_loupe_scale(full_name(group, name).c_str(), kClampLoupeScale);
}
void scene_test_project_loupe_uvrect(const char* group, const char* name) {
  scene_check_project_loupe_uvrect(full_name(group, name).c_str(), kProjectLoupeUVRect);
}
void scene_test_compute_loupe_uvrect(const char* group, const char* name) {
  scene_check_compute_loupe_uvrect(full_name(group, name).c_str(), kComputeLoupeUVRect);
}

}  // namespace ob
