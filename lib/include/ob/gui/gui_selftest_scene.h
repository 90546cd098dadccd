#pragma once
// The five scene self-tests (gui_selftest.h): fixed tables of inputs and
// expected results for the display's placement and loupe maths
// (gpu_scene_util.h). Each table row is checked in order; a failing row prints
// its line and the next row is checked. Rectangles compare with rect_eq
// (tolerant), zooms exactly.
//
// scene_test_* run the built-in tables (their names are the runner's entries);
// scene_check_* run any table under a full test name, so a test can hand in a
// table with a broken row. The *_rows functions give the built-in tables.
#include <cstdint>
#include <span>

#include "ob/core/core_geometry.h"
#include "ob/core/core_pixels.h"

namespace ob {

struct SurfaceRectRow {
  pixelformat_t format;
  struct rect rect;
};
struct ComputeImageGeometryRow {
  pixelformat_t format;
  struct rect image_lsrect;
  struct rect display_ssrect;
  struct rect image_ssrect;
  struct rect image_uvrect;
};
struct ClampLoupeScaleRow {
  pixelformat_t format;
  struct rect loupe_ssrect;
  int32_t scale;
  int32_t clamped_scale;
};
struct ProjectLoupeUVRectRow {
  pixelformat_t format;
  struct rect image_ssrect;
  struct rect loupe_uvrect;
  struct rect loupe_ssrect;
};
struct ComputeLoupeUVRectRow {
  pixelformat_t format;
  struct rect loupe_ssrect;
  float center_x;
  float center_y;
  int32_t zoom;
  struct rect loupe_uvrect;
};

std::span<const SurfaceRectRow> scene_surface_rect_rows();
std::span<const ComputeImageGeometryRow> scene_compute_image_geometry_rows();
std::span<const ClampLoupeScaleRow> scene_clamp_loupe_scale_rows();
std::span<const ProjectLoupeUVRectRow> scene_project_loupe_uvrect_rows();
std::span<const ComputeLoupeUVRectRow> scene_compute_loupe_uvrect_rows();

void scene_check_surface_rect(const char* fullName, std::span<const SurfaceRectRow> rows);
void scene_check_compute_image_geometry(const char* fullName, std::span<const ComputeImageGeometryRow> rows);
// The rows, then the five fixed checks of clamp_loupe_scale.
void scene_check_clamp_loupe_scale(const char* fullName, std::span<const ClampLoupeScaleRow> rows);
void scene_check_project_loupe_uvrect(const char* fullName, std::span<const ProjectLoupeUVRectRow> rows);
void scene_check_compute_loupe_uvrect(const char* fullName, std::span<const ComputeLoupeUVRectRow> rows);

void scene_test_surface_rect(const char* group, const char* name);
void scene_test_compute_image_geometry(const char* group, const char* name);
void scene_test_clamp_loupe_scale(const char* group, const char* name);
void scene_test_project_loupe_uvrect(const char* group, const char* name);
void scene_test_compute_loupe_uvrect(const char* group, const char* name);

}  // namespace ob
