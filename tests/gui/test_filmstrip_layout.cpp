// The filmstrip's arithmetic as tables: shapes from modes and proportions,
// page sizes with their degenerate panels, scroll ranges, the scroll place
// of a row, key targets, and one thumbnail's rectangles.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ob/gui/gui_filmstrip_layout.h"

using namespace ob;

namespace {

// Feeds tables of inputs to the layout functions and compares the results with values worked out
// by hand, with no widget involved. The three constants here are the expected answers of the shape
// test and the inputs of the tests after it. A panel first gets its shape, and that shape then
// decides how columns, page size, rows, scroll place, key target and rectangles are computed.
// Tables are local to their tests and nothing is shared but the constants, so cases can be added
// or reordered freely.
constexpr FilmstripShape kHorizontal{false, false};
constexpr FilmstripShape kVertical{true, false};
// The grid has the vertical flag set too, so code that tells shapes apart must look at the grid
// flag first, as name_of does.
constexpr FilmstripShape kGrid{true, true};

const char* name_of(FilmstripShape s) { return s.grid ? "grid" : s.vertical ? "vertical" : "horizontal"; }

TEST(FilmstripLayout, ModeAndProportionsGiveTheShape) {
  struct Case {
    int mode;
    float width, height;
    FilmstripShape expected;
  };
  // The first three rows give explicit modes a panel whose proportions would suggest another
  // shape, which shows that the mode wins. Automatic goes by height over width: 100 / 400 = 0.25
  // is still a horizontal strip, while 101 / 400 = 0.2525 is already a grid. A height of 0 with a
  // real width gives ratio 0 and so a horizontal strip, unlike a width of 0.
  const Case cases[] = {
      {FILMSTRIP_Horizontal, 100, 1000, kHorizontal},
      {FILMSTRIP_Vertical, 1000, 100, kVertical},
      {FILMSTRIP_Grid, 1000, 10, kGrid},
      {FILMSTRIP_Automatic, 400, 100, kHorizontal},   // exactly 0.25: a strip
      {FILMSTRIP_Automatic, 400, 101, kGrid},
      {FILMSTRIP_Automatic, 100, 140, kVertical},     // exactly 1.4: a strip
      {FILMSTRIP_Automatic, 100, 139, kGrid},
      {FILMSTRIP_Automatic, 0, 300, kGrid},           // no width: ratio 1
      {FILMSTRIP_Automatic, 0, 0, kGrid},
      {FILMSTRIP_Automatic, 1000, 0, kHorizontal},
      {4, 400, 100, kHorizontal},                     // an unknown mode is automatic
      {4, 100, 100, kGrid},
      {-1, 100, 1000, kVertical},
  };
  for (const Case& c : cases) {
    const FilmstripShape s = computeFilmstripLayout(c.mode, c.width, c.height);
    EXPECT_EQ(s.vertical, c.expected.vertical) << c.mode << " " << c.width << "x" << c.height;
    EXPECT_EQ(s.grid, c.expected.grid) << c.mode << " " << c.width << "x" << c.height;
  }
}

TEST(FilmstripLayout, ColumnsAreAtLeastOneAndOneOutsideTheGrid) {
  struct Case {
    FilmstripShape shape;
    int32_t gridColumns;
    int expected;
  };
  // The column option is used only by the grid, where 0 and -3 are raised to 1 so that later
  // divisions by the column count are defined. Both strips ignore it.
  const Case cases[] = {{kGrid, 8, 8}, {kGrid, 0, 1}, {kGrid, -3, 1}, {kVertical, 8, 1}, {kHorizontal, 5, 1}};
  for (const Case& c : cases) EXPECT_EQ(filmstripColumns(c.shape, c.gridColumns), c.expected) << c.gridColumns;
}

TEST(FilmstripLayout, PageSizeFollowsTheWidestPhotoAndStaysInRange) {
  // Infinity and NaN stand in the table as aspects because the quotient must become a valid int
  // even then; converting an infinite, NaN or too large float to int is undefined in C++.
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* what;
    FilmstripShape shape;
    float width, height;
    int columns;
    float maxAspect;
    int rows;
    int expected;
  };
  // The page is the panel's length divided by one photo's length plus a gap of 10, rounded down
  // and capped at the row count. For wide photos in the grid that is (100 - 10) * 1.5 + 10 = 145,
  // and 1000 / 145 = 6.9 gives 6. The grid's lower bound of 1 yields to the cap, so no rows give
  // 0. In the huge panel the quotient is far beyond int, and the cap of 7 must still come out.
  const Case cases[] = {
      // grid: 1000 / (((1010 - 10) / 10 - 10) * 1 + 10) = 1000 / 100
      {"grid", kGrid, 1010, 1000, 10, 1.0f, 100, 10},
      {"grid, wide photos", kGrid, 1010, 1000, 10, 1.5f, 100, 6},  // 1000 / 145
      {"grid, short panel", kGrid, 1010, 50, 10, 1.0f, 100, 1},     // at least 1
      {"grid, 0 wide", kGrid, 0, 500, 1, 1.0f, 100, 1},             // divisor -10
      {"grid, more page than rows", kGrid, 1010, 1000, 10, 1.0f, 4, 4},
      {"grid, no rows", kGrid, 1010, 1000, 10, 1.0f, 0, 0},
      {"vertical", kVertical, 200, 1000, 1, 1.0f, 100, 5},          // 1000 / (180 + 10)
      {"vertical, tall photos", kVertical, 200, 1000, 1, 2.0f, 100, 2},  // min(980, 360) + 10
      {"vertical, 2 wide", kVertical, 2, 1000, 1, 1.0f, 100, 0},    // divisor -8: 0, no lower bound
      {"vertical, 10 wide", kVertical, 10, 1000, 1, 1.0f, 100, 0},  // divisor 0
      {"horizontal", kHorizontal, 1000, 120, 1, 1.5f, 100, 6},      // 1000 / (150 + 10)
      {"horizontal, flat panel", kHorizontal, 1000, 30, 1, 1.0f, 100, 50},
      {"horizontal, 0 high", kHorizontal, 1000, 0, 1, 1.0f, 100, 0},
      {"horizontal, endless aspect", kHorizontal, 1000, 120, 1, inf, 100, 1},  // min(980, inf) + 10
      {"grid, endless aspect", kGrid, 1010, 1000, 10, inf, 100, 1},            // 1000 / inf = 0
      {"grid, aspect not a number", kGrid, 1010, 1000, 10, nan, 100, 1},
      {"horizontal, huge panel", kHorizontal, 1e30f, 120, 1, 1.0f, 7, 7},
  };
  for (const Case& c : cases)
    EXPECT_EQ(filmstripPageSize(c.shape, c.width, c.height, c.columns, c.maxAspect, c.rows), c.expected) << c.what;
}

TEST(FilmstripLayout, ScrollRangeCountsPhotosInAStripAndRowsInTheGrid) {
  struct Case {
    FilmstripShape shape;
    int count, columns, page;
    int rows, maximum;
  };
  // Grid rows round up: 10 photos in 3 columns fill 4 rows, the last with one photo, and with a
  // page of 2 the maximum is 4 - 2 = 2. The maximum does not go below 0, as the empty grid with a
  // page of 1 shows. A page of 0 leaves the whole count as the range, 5 - 0 = 5.
  const Case cases[] = {
      {kVertical, 10, 1, 4, 10, 6},
      {kHorizontal, 10, 8, 4, 10, 6},  // columns do not count in a strip
      {kGrid, 10, 3, 2, 4, 2},
      {kGrid, 9, 3, 2, 3, 1},
      {kGrid, 10, 3, 4, 4, 0},
      {kGrid, 10, 0, 2, 10, 8},        // no columns: one
      {kVertical, 0, 1, 0, 0, 0},
      {kVertical, 5, 1, 0, 5, 5},
      {kGrid, 0, 8, 1, 0, 0},
  };
  for (const Case& c : cases) {
    // The computed row count, not the table's, goes on into the scroll maximum, so a wrong count
    // can fail both checks.
    const int rows = filmstripRows(c.shape, c.count, c.columns);
    EXPECT_EQ(rows, c.rows) << name_of(c.shape) << " " << c.count;
    EXPECT_EQ(filmstripScrollMaximum(rows, c.page), c.maximum) << name_of(c.shape) << " " << c.count;
  }
}

TEST(FilmstripLayout, ARowScrollsToTheFirstPlace) {
  struct Case {
    FilmstripShape shape;
    int columns, row;
    int vertical, horizontal;
  };
  // In the grid the vertical place is a row of thumbnails and the horizontal one the index of that
  // row's first photo: 17 / 8 = 2, and 2 * 8 = 16. In a strip both are the photo's own index.
  // Columns of 0 count as 1.
  const Case cases[] = {
      {kGrid, 8, 17, 2, 16}, {kGrid, 8, 7, 0, 0}, {kGrid, 0, 5, 5, 5},
      {kVertical, 8, 17, 17, 17}, {kHorizontal, 3, 4, 4, 4},
  };
  for (const Case& c : cases) {
    const FilmstripScroll to = filmstripScrollTo(c.shape, c.columns, c.row);
    EXPECT_EQ(to.vertical, c.vertical) << name_of(c.shape) << " " << c.row;
    EXPECT_EQ(to.horizontal, c.horizontal) << name_of(c.shape) << " " << c.row;
  }
}

TEST(FilmstripLayout, KeysStepThroughTheModel) {
  // Each set starts with no key down and gets just the keys its name tells, so combined keys can
  // be tried without any key events.
  FilmstripKeys none, left, right, up, down, pageUp, pageDown, home, end, homeEnd, leftRight, upRight;
  left.left = true;
  right.right = true;
  up.up = true;
  down.down = true;
  pageUp.pageUp = true;
  pageDown.pageDown = true;
  home.home = true;
  end.end = true;
  homeEnd.home = homeEnd.end = true;
  leftRight.left = leftRight.right = true;
  upRight.up = upRight.right = true;
  struct Case {
    const char* what;
    FilmstripKeys keys;
    FilmstripShape shape;
    int page, count, viewed;
    int expected;
  };
  // A result of -1 means there is nothing to move to. In the grid the steps add up: Up and Right
  // from 9 give 9 - 8 + 1 = 2, and Page Down moves 3 pages rows of 8, 24 photos. Steps that cancel
  // give -1, but a step stopped by an end gives the clamped index, so Up at 0 gives 0. In a strip
  // the arrows only set a direction, so Right with Down moves one photo, not two.
  const Case cases[] = {
      {"grid Up at 0 stays", up, kGrid, 3, 50, 0, 0},
      {"grid Right", right, kGrid, 3, 50, 0, 1},
      {"grid Down", down, kGrid, 3, 50, 0, 8},
      {"grid Page Down", pageDown, kGrid, 3, 50, 0, 24},
      {"grid Page Down past the end", pageDown, kGrid, 3, 20, 0, 19},
      {"grid Page Up", pageUp, kGrid, 3, 50, 30, 6},
      {"grid Left and Right", leftRight, kGrid, 3, 50, 9, -1},
      {"grid Up and Right", upRight, kGrid, 3, 50, 9, 2},
      {"Home", home, kGrid, 3, 50, 9, 0},
      {"End", end, kGrid, 3, 50, 9, 49},
      {"Home with End", homeEnd, kVertical, 3, 50, 9, 49},
      {"End while the viewed photo is filtered out", end, kGrid, 3, 50, -1, 49},
      {"a step while the viewed photo is filtered out", right, kGrid, 3, 50, -1, -1},
      {"no key", none, kGrid, 3, 50, 9, -1},
      {"strip Up", up, kVertical, 3, 50, 9, 8},
      {"strip Left", left, kHorizontal, 3, 50, 9, 8},
      {"strip Right with Down is one step", FilmstripKeys{false, true, false, true}, kVertical, 3, 50, 9, 10},
      {"strip Up with Right cancel", upRight, kVertical, 3, 50, 9, -1},
      {"strip Left and Right cancel", leftRight, kHorizontal, 3, 50, 9, -1},
      {"strip Page Down", pageDown, kVertical, 3, 50, 9, 12},
      {"strip Page Down with no page", pageDown, kVertical, 0, 50, 9, -1},
      {"strip Page Up clamps", pageUp, kHorizontal, 30, 50, 9, 0},
      {"empty model", end, kGrid, 3, 0, 0, -1},
  };
  // Strips are given 8 columns as well; that Up moves them from 9 to 8 and not to 1 shows the
  // column count is left out there.
  for (const Case& c : cases)
    EXPECT_EQ(filmstripKeyTarget(c.keys, c.shape, 8, c.page, c.count, c.viewed), c.expected) << c.what;
}

TEST(FilmstripLayout, ThumbnailRectangles) {
  struct Case {
    const char* what;
    FilmstripShape shape;
    float width, height;
    int columns, column;
    float offset, w, h;
    Rect2 item, inner, image;
  };
  // The inner rectangle is the item less 10 on each side, and the image is fitted and centred in
  // it. A 3:2 photo 120 high gives an item 180 wide and an inner part of 160 by 100, which holds
  // an image of 150 by 100 from x 15 to 165. In the grid a column is (410 - 10) / 4 = 100 wide
  // with a box of 90, so column 1 starts at 110, and a 90 by 60 item is centred from y 15 to 75.
  const Case cases[] = {
      {"3:2 in a strip 120 high", kHorizontal, 2000, 120, 1, 0, 0, 3000, 2000,
       {0, 0, 180, 120}, {10, 10, 170, 110}, {15, 10, 165, 110}},
      {"the next one starts at the image's edge", kHorizontal, 2000, 120, 1, 0, 165, 3000, 2000,
       {165, 0, 345, 120}, {175, 10, 335, 110}, {180, 10, 330, 110}},
      {"a turned 3:2 photo in the strip", kHorizontal, 2000, 120, 1, 0, 0, 2000, 3000,
       {0, 0, 80, 120}, {10, 10, 70, 110}, {10, 15, 70, 105}},
      {"wider than the panel", kHorizontal, 100, 120, 1, 0, 0, 3000, 1000,
       {0, 0, 100, 100.0f / 3}, {10, 10, 90, 100.0f / 3 - 10}, {},
      },
      {"vertical strip", kVertical, 200, 2000, 1, 0, 50, 3000, 2000,
       {0, 50, 200, 50 + 200.0f * 2 / 3}, {10, 60, 190, 40 + 200.0f * 2 / 3}, {}},
      {"vertical strip, taller than the panel", kVertical, 200, 100, 1, 0, 0, 1000, 3000,
       {0, 0, 100.0f / 3, 100}, {10, 10, 100.0f / 3 - 10, 90}, {}},
      {"grid, 3:2 in column 1 of 4", kGrid, 410, 1000, 4, 1, 0, 3000, 2000,
       {110, 15, 200, 75}, {120, 25, 190, 65}, {125, 25, 185, 65}},
      {"grid, turned", kGrid, 410, 1000, 4, 0, 100, 2000, 3000,
       {25, 100, 85, 190}, {35, 110, 75, 180}, {}},
      {"grid, no size: empty at the box's centre", kGrid, 410, 1000, 4, 0, 0, 0, 0,
       {55, 45, 55, 45}, {55, 45, 55, 45}, {55, 45, 55, 45}},
      {"strip, no size: square", kHorizontal, 2000, 120, 1, 0, 0, 0, 0,
       {0, 0, 120, 120}, {10, 10, 110, 110}, {10, 10, 110, 110}},
  };
  for (const Case& c : cases) {
    const FilmstripItem it = filmstripItem(c.shape, c.width, c.height, c.columns, c.column, c.offset, c.w, c.h);
    // The tolerance is needed because sides such as 100 / 3 have no exact float value.
    const auto near = [&](const Rect2& got, const Rect2& want, const char* which) {
      EXPECT_NEAR(got.x0, want.x0, 1e-3) << c.what << " " << which;
      EXPECT_NEAR(got.y0, want.y0, 1e-3) << c.what << " " << which;
      EXPECT_NEAR(got.x1, want.x1, 1e-3) << c.what << " " << which;
      EXPECT_NEAR(got.y1, want.y1, 1e-3) << c.what << " " << which;
    };
    near(it.item, c.item, "item");
    near(it.inner, c.inner, "inner");
    // A case with {} as its image leaves that rectangle uncompared; the containment and aspect
    // checks below still apply to it.
    if (c.image != Rect2()) near(it.image, c.image, "image");
    // The image always keeps the photo's aspect inside the inner rectangle.
    EXPECT_TRUE(it.inner.contains(it.image)) << c.what;
    // Photos without a size and images without a height are left out, as either ratio would divide
    // by zero.
    if (c.w > 0 && c.h > 0 && it.image.height() > 0)
      EXPECT_NEAR(it.image.width() / it.image.height(), c.w / c.h, 1e-3) << c.what;
  }
}

}  // namespace
