// The dashboard's layout: grid sizes by camera count, the spacing that
// tightens when tiles would get too small, tile rectangles, the header text
// and colour, and where the enlarged copy of a hovered small tile goes.
#include <gtest/gtest.h>

#include <string>

#include "ob/gui/gui_dashboard_layout.h"
#include "ob_test/context_fixture.h"

namespace {

// The header's text is a string of the core: an attached context holds its memory.
class DashboardLayout : public ob_test::ContextFixture {};

std::string header(int32_t count, int32_t ready, bool* alert) {
  String text;
  *alert = dashboardlayout_header_text(text, count, ready);
  return text.c_str();
}

void expect_rect(const rect& r, float x0, float y0, float x1, float y1, const std::string& what) {
  EXPECT_NEAR(r.left_top.x, x0, 1e-3) << what;
  EXPECT_NEAR(r.left_top.y, y0, 1e-3) << what;
  EXPECT_NEAR(r.right_bottom.x, x1, 1e-3) << what;
  EXPECT_NEAR(r.right_bottom.y, y1, 1e-3) << what;
}

TEST_F(DashboardLayout, GridGrowsSquareRowByRow) {
  struct Case {
    int32_t count, cols, rows;
  } cases[] = {{0, 1, 1}, {1, 1, 1}, {2, 2, 1}, {3, 2, 2}, {4, 2, 2}, {5, 3, 2},
               {6, 3, 2}, {7, 3, 3}, {9, 3, 3}, {10, 4, 3}, {17, 5, 4}, {400, 20, 20}};
  for (const Case& c : cases) {
    dashboardlayout_t l;
    dashboardlayout_compute(l, c.count, 1000, 736);
    EXPECT_EQ(l.cols, c.cols) << c.count;
    EXPECT_EQ(l.rows, c.rows) << c.count;
  }
}

TEST_F(DashboardLayout, TilesSpacingAndSmallTiles) {
  struct Case {
    int32_t count;
    float width, height;
    float spacing;
    int32_t tile;
    float x0, y0, x1, y1;
    bool small;
  } cases[] = {
      // 4 x 3: tiles of 247.5 x 230 with the spacing, tile 5 in column 1, row 1.
      {10, 1000, 736, 10, 5, 257.5f, 276, 495, 496, false},
      {10, 1000, 736, 10, 0, 10, 46, 247.5f, 266, false},
      // One camera fills the area under the header.
      {1, 800, 636, 10, 0, 10, 46, 790, 626, false},
      // 20 x 20 at normal spacing would be 19.5 wide: 1 % of the shorter side.
      {400, 600, 436, 4, 0, 4, 40, 29.8f, 55.8f, true},
      {400, 600, 436, 4, 399, 4 + 19 * 29.8f, 40 + 19 * 19.8f, 29.8f * 20 - 0.0f, 40 + 20 * 19.8f - 4, true},
      // The tight spacing never drops below 1.
      {400, 90, 100, 1, 0, 1, 37, 4.45f, 39.15f, true},
  };
  for (const Case& c : cases) {
    dashboardlayout_t l;
    dashboardlayout_compute(l, c.count, c.width, c.height);
    const std::string what = std::to_string(c.count) + " in " + std::to_string(int(c.width)) + "x" +
                             std::to_string(int(c.height)) + " tile " + std::to_string(c.tile);
    EXPECT_NEAR(l.spacing, c.spacing, 1e-4) << what;
    const rect t = dashboardlayout_tile(l, c.tile);
    expect_rect(t, c.x0, c.y0, c.x1, c.y1, what);
    EXPECT_EQ(dashboardlayout_is_small(t), c.small) << what;
  }
}

TEST_F(DashboardLayout, HeaderTextAndColour) {
  struct Case {
    int32_t count, ready;
    const char* text;
    bool alert;
  } cases[] = {
      {0, 0, "0 cameras ready", false},
      {1, 1, "1 camera ready", false},
      {1, 0, "0 of 1 camera ready", true},
      {8, 8, "8 cameras ready", false},
      {8, 7, "7 of 8 cameras ready", true},
  };
  for (const Case& c : cases) {
    bool alert = false;
    EXPECT_EQ(header(c.count, c.ready, &alert), c.text);
    EXPECT_EQ(alert, c.alert) << c.text;
  }
  dashboardlayout_t l;
  dashboardlayout_compute(l, 10, 1000, 736);
  expect_rect(dashboardlayout_header(l), 10, 10, 990, 36, "header");
}

TEST_F(DashboardLayout, EnlargedCopyFlipsLeftAndMovesUpAtTheEdges) {
  dashboardlayout_t l;
  dashboardlayout_compute(l, 400, 600, 436);
  // s = 200 / 400 = 0.5: 300 x 200, narrowed to 4:3.
  const float pw = 200 * 1.3333334f, ph = 200;
  struct Case {
    const char* what;
    int32_t tile;
    float x0, y0;
  } cases[] = {
      {"top left: to the right", 0, 29.8f + 4, 40},
      {"right edge: to the left", 19, 4 + 19 * 29.8f - pw - 4, 40},
      {"bottom: moved up", 380, 29.8f + 4, 436 - 4 - ph},
      {"bottom right: both", 399, 4 + 19 * 29.8f - pw - 4, 436 - 4 - ph},
  };
  for (const Case& c : cases) {
    const rect p = dashboardlayout_preview(l, dashboardlayout_tile(l, c.tile));
    expect_rect(p, c.x0, c.y0, c.x0 + pw, c.y0 + ph, c.what);
  }
  // A tall host keeps the width and shortens the height to 4:3.
  dashboardlayout_compute(l, 400, 400, 936);
  const rect p = dashboardlayout_preview(l, dashboardlayout_tile(l, 0));
  EXPECT_NEAR(p.right_bottom.x - p.left_top.x, 200, 1e-3);  // s = 0.5 of 400
  EXPECT_NEAR(p.right_bottom.y - p.left_top.y, 150, 1e-3);
}

// The information box takes its parts by importance while they fit: a tile
// of 170 x 90 keeps the camera and photo names and the batch, and gives the
// live-view label its band only where the box still fits above it.
TEST_F(DashboardLayout, InfoBoxKeepsWhatFitsByImportance) {
  const uint32_t all = DASHBOARDINFO_Name | DASHBOARDINFO_Batch | DASHBOARDINFO_Exposure | DASHBOARDINFO_Iso |
                       DASHBOARDINFO_Power | DASHBOARDINFO_Photo;
  const uint32_t live = all | DASHBOARDINFO_Label;
  // Badge 22 high: lines start at 28, 16 apart, the box ends 2 below the last.
  struct Case {
    const char* what;
    uint32_t present;
    float height;
    uint32_t shown;
  } cases[] = {
      {"170 x 90: names and batch", all, 90,
       DASHBOARDINFO_Name | DASHBOARDINFO_Photo | DASHBOARDINFO_Batch},
      {"170 x 90 with live view: no room for the label", live, 90,
       DASHBOARDINFO_Name | DASHBOARDINFO_Photo | DASHBOARDINFO_Batch},
      {"exactly three lines", all, 28 + 3 * 16 + 2, DASHBOARDINFO_Name | DASHBOARDINFO_Photo | DASHBOARDINFO_Batch},
      {"one pixel short of three", all, 28 + 3 * 16 + 1, DASHBOARDINFO_Name | DASHBOARDINFO_Photo},
      {"label band under three lines", live, 28 + 3 * 16 + 2 + DASHBOARD_LABEL_BAND,
       DASHBOARDINFO_Name | DASHBOARDINFO_Photo | DASHBOARDINFO_Batch | DASHBOARDINFO_Label},
      {"tall tile: everything", live, 400, live},
      {"no room at all: the camera name stays", all, 10, DASHBOARDINFO_Name},
      {"a missing part takes no room", DASHBOARDINFO_Name | DASHBOARDINFO_Power, 28 + 2 * 16 + 2,
       DASHBOARDINFO_Name | DASHBOARDINFO_Power},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(dashboardlayout_info_fit(c.present, c.height, 28, 16), c.shown) << c.what;
  }
}

}  // namespace
