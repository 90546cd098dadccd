#pragma once
// The dashboard's layout as pure functions of the camera count and the host
// size (logical pixels, y down): the grid of tiles under the 36-pixel header
// band, the spacing between tiles (10, or tighter when tiles would drop below
// 28 pixels), each tile's rectangle, the header bar and its text, and where
// the enlarged copy of a hovered small tile goes. Nothing here draws or reads
// the database, so every figure can be checked on its own.
#include <cstdint>

#include "ob/core/core_geometry.h"
#include "ob/core/core_string.h"

// Tiles narrower or lower than this are drawn as plain status boxes, with an
// enlarged copy under the mouse.
constexpr float DASHBOARD_MIN_TILE = 28.0f;
constexpr float DASHBOARD_HEADER = 36.0f;

struct dashboardlayout_t {
  int32_t count = 0;    // cameras (model rows)
  int32_t cols = 1;
  int32_t rows = 1;
  float width = 0.0f;   // the host
  float height = 0.0f;
  float area_height = 0.0f;  // below the header band
  float spacing = 10.0f;
  float tile_width = 0.0f;   // the step from one tile to the next, spacing included
  float tile_height = 0.0f;
};

// The grid for `count` cameras in a host of width x height.
void dashboardlayout_compute(dashboardlayout_t& obj, int32_t count, float width, float height);
// Tile i (model order, row by row), its spacing taken off the right and bottom.
rect dashboardlayout_tile(const dashboardlayout_t& obj, int32_t index);
bool dashboardlayout_is_small(const rect& tile);
// The header bar: from the spacing at the left, top and right down to y 36.
rect dashboardlayout_header(const dashboardlayout_t& obj);
// "n cameras ready" when all are ready (Ready or Busy), else "r of n cameras
// ready"; "camera" for one. True when fewer than all are ready (a red bar).
bool dashboardlayout_header_text(string_t& out, int32_t count, int32_t ready);
// The enlarged copy of a hovered small tile: 4:3 at most, right of the tile,
// or left of it when that would leave the host; moved up to end one spacing
// above the host's bottom edge.
rect dashboardlayout_preview(const dashboardlayout_t& obj, const rect& hovered);

// The parts of a tile's information box, one bit each: its lines in drawing
// order and the live-view label at the tile's bottom.
enum : uint32_t {
  DASHBOARDINFO_Name = 1u << 0,
  DASHBOARDINFO_Batch = 1u << 1,
  DASHBOARDINFO_Exposure = 1u << 2,
  DASHBOARDINFO_Iso = 1u << 3,
  DASHBOARDINFO_Power = 1u << 4,
  DASHBOARDINFO_Photo = 1u << 5,
  DASHBOARDINFO_Label = 1u << 6,
};
// The band the live-view label takes at a tile's bottom, its gap included.
constexpr float DASHBOARD_LABEL_BAND = 40.0f;
// The parts of `present` that fit a tile `tile_height` high when the box's
// first line starts `first_top` below the tile's top, lines are `step` apart
// and the box ends 2 pixels below its last line. Parts are taken by
// importance (camera name, photo name, batch, label, exposure, ISO, power)
// while they still fit; the camera name is always kept.
uint32_t dashboardlayout_info_fit(uint32_t present, float tile_height, float first_top, float step);
