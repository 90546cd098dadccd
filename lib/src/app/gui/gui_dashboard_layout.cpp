// The dashboard's tile grid, header bar and enlarged copy.
#include "ob/gui/gui_dashboard_layout.h"

#include <algorithm>
#include <cmath>

// The grid is kept near square: columns are the square root of the count rounded up, and rows are
// whatever then holds the rest, so 7 cameras give 3 columns and 3 rows. An empty or negative count
// still yields one column and one row, which keeps the divisions here and in dashboardlayout_tile
// away from zero.
void dashboardlayout_compute(dashboardlayout_t& obj, int32_t count, float width, float height) {
  obj.count = std::max(count, 0);
  obj.width = width;
  obj.height = height;
  obj.area_height = height - DASHBOARD_HEADER;
  obj.cols = std::max(1, int32_t(std::ceil(std::sqrt(double(std::max(obj.count, 1))))));
  obj.rows = std::max(1, (obj.count + obj.cols - 1) / obj.cols);
  const float w = obj.width, h = obj.area_height;
  // The gap starts at 10 and shrinks only when a tile would fall below DASHBOARD_MIN_TILE in
  // either direction. It then becomes 1% of the shorter side, so an area of 600 by 400 gets a gap
  // of 4.
  obj.spacing = 10.0f;
  if ((w - 10.0f) / float(obj.cols) - 10.0f < DASHBOARD_MIN_TILE ||
      (h - 10.0f) / float(obj.rows) - 10.0f < DASHBOARD_MIN_TILE)
    obj.spacing = std::clamp(std::min(w, h) * 0.01f, 1.0f, 10.0f);
  // Both sizes are a step from tile to tile, gap included; dashboardlayout_tile takes the gap off
  // again. With width 1000, 3 columns and gap 10 the step is 330, the drawn tile 320, and the last
  // one ends at 990.
  obj.tile_width = (w - obj.spacing) / float(obj.cols);
  obj.tile_height = (h - obj.spacing) / float(obj.rows);
}

rect dashboardlayout_tile(const dashboardlayout_t& obj, int32_t index) {
  const int32_t c = index % obj.cols, r = index / obj.cols;
  const float x0 = obj.spacing + float(c) * obj.tile_width;
  const float y0 = obj.spacing + DASHBOARD_HEADER + float(r) * obj.tile_height;
  return rect_make(x0, y0, x0 + obj.tile_width - obj.spacing, y0 + obj.tile_height - obj.spacing);
}

bool dashboardlayout_is_small(const rect& tile) {
  return tile.right_bottom.x - tile.left_top.x < DASHBOARD_MIN_TILE ||
         tile.right_bottom.y - tile.left_top.y < DASHBOARD_MIN_TILE;
}

rect dashboardlayout_header(const dashboardlayout_t& obj) {
  return rect_make(obj.spacing, obj.spacing, obj.width - obj.spacing, DASHBOARD_HEADER);
}

// The result is true while cameras are still missing. A count of zero is already complete and
// reads "0 cameras ready".
bool dashboardlayout_header_text(string_t& out, int32_t count, int32_t ready) {
  const char* noun = count == 1 ? "camera" : "cameras";
  if (ready >= count) {
    string_printf(out, "%d %s ready", int(count), noun);
    return false;
  }
  string_printf(out, "%d of %d %s ready", int(ready), int(count), noun);
  return true;
}

rect dashboardlayout_preview(const dashboardlayout_t& obj, const rect& hovered) {
  constexpr float kAspect = 1.3333334f;
  const float w = obj.width, h = obj.area_height, e = obj.spacing;
  // The shorter side steers the scale: 400 gives 0.5, while very small or large windows stop at
  // 0.6 and 0.35. The box is then cut down to 4:3, never enlarged.
  const float s = std::clamp(200.0f / std::min(w, h), 0.35f, 0.6f);
  float pw = s * w, ph = s * h;
  if (pw / ph > kAspect) pw = ph * kAspect;
  else ph = pw / kAspect;
  float x0 = hovered.right_bottom.x + e;
  if (x0 + pw > obj.width - e) x0 = hovered.left_top.x - pw - e;
  float y0 = hovered.left_top.y;
  if (y0 + ph > obj.height - e) y0 = obj.height - e - ph;
  return rect_make(x0, y0, x0 + pw, y0 + ph);
}

// Parts are tried by priority, not by bit value, and one that does not fit is skipped without
// ending the loop. The name stays even when the tile is too low for it.
uint32_t dashboardlayout_info_fit(uint32_t present, float tile_height, float first_top, float step) {
  static const uint32_t order[] = {DASHBOARDINFO_Name,  DASHBOARDINFO_Photo,    DASHBOARDINFO_Batch,
                                   DASHBOARDINFO_Label, DASHBOARDINFO_Exposure, DASHBOARDINFO_Iso,
                                   DASHBOARDINFO_Power};
  uint32_t kept = 0;
  int32_t lines = 0;
  for (const uint32_t part : order) {
    if ((present & part) == 0) continue;
    const bool label = part == DASHBOARDINFO_Label;
    // The label uses no text line, but once kept its band is taken from the room left for the
    // later parts.
    const int32_t n = lines + (label ? 0 : 1);
    const bool withLabel = label || (kept & DASHBOARDINFO_Label) != 0;
    const float bottom = first_top + float(n) * step + 2.0f;
    const float room = tile_height - (withLabel ? DASHBOARD_LABEL_BAND : 0.0f);
    if (part != DASHBOARDINFO_Name && bottom > room) continue;
    kept |= part;
    lines = n;
  }
  return kept;
}
