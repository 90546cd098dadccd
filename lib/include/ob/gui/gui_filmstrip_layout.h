#pragma once
// The filmstrip's arithmetic, kept apart from the widget so every rule can be
// read and checked on its own:
//   - the shape a layout mode gives a panel (horizontal strip, vertical strip,
//     grid), the automatic mode following the panel's proportions
//   - page size, row count and scroll maximum (the scroll bars count photos in
//     a strip and rows in the grid, never pixels)
//   - the scroll values that bring a model row to the first visible place
//   - the row the arrow, page, Home and End keys step to
//   - one thumbnail's rectangles: its item, the item less its margin, and the
//     image fitted inside
// Pure functions; GUI thread by habit.
//
//   FilmstripShape s = computeFilmstripLayout(options.layoutMode, width, height);
//   int page = filmstripPageSize(s, width, height, columns, maxAspect, rows);
#include <cstdint>

#include "ob/gui/gpu_geometry.h"

namespace ob {

// Layout modes as stored in the options; anything above Grid reads as Automatic.
enum FilmstripMode : int { FILMSTRIP_Automatic = 0, FILMSTRIP_Horizontal = 1, FILMSTRIP_Vertical = 2, FILMSTRIP_Grid = 3 };

struct FilmstripShape {
  bool vertical = false;  // items run downwards (vertical strip or grid)
  bool grid = false;
  bool horizontalStrip() const { return !vertical; }
};

// Automatic: height / width (1 without width) strictly between 0.25 and 1.4 is
// a grid; flatter is a horizontal strip, taller a vertical one.
FilmstripShape computeFilmstripLayout(int mode, float width, float height);

// The columns a shape draws: "gridColumns" but at least 1 in the grid, 1 in a strip.
int filmstripColumns(FilmstripShape shape, int32_t gridColumns);

// Photos (strip) or rows (grid) that fit on one page of a panel width x height.
// A divisor of 0 or less, or a quotient that is not finite, gives 0 for a
// strip and 1 for the grid; the result is kept between 0 and `rows`.
int filmstripPageSize(FilmstripShape shape, float width, float height, int columns, float maxAspect, int rows);

// What the scroll bars count: photos in a strip, rows of `columns` in the grid.
int filmstripRows(FilmstripShape shape, int count, int columns);
// rows - pageSize when that is at least 1, else 0.
int filmstripScrollMaximum(int rows, int pageSize);

// The values of the vertical and horizontal bar that put model row `row` first.
struct FilmstripScroll {
  int vertical = 0;
  int horizontal = 0;
};
FilmstripScroll filmstripScrollTo(FilmstripShape shape, int columns, int row);

// The keys pressed in one frame.
struct FilmstripKeys {
  bool left = false, right = false, up = false, down = false;
  bool pageUp = false, pageDown = false, home = false, end = false;
};
// The row to view, or -1 for none. Home is the first row, End the last (End
// wins); otherwise the step from `viewedRow` clamped into the model, and no
// target when the viewed photo is not in the model (viewedRow -1) or the keys
// add up to no step.
int filmstripKeyTarget(const FilmstripKeys& keys, FilmstripShape shape, int columns, int pageSize, int count,
                       int viewedRow);

// One thumbnail of a photo w x h (already turned as it is shown) at column
// `column` and running offset `offset` of a surface width x height.
struct FilmstripItem {
  Rect2 item;   // the space the photo takes
  Rect2 inner;  // less 10 pixels on every side
  Rect2 image;  // the photo's aspect, centred in inner
};
FilmstripItem filmstripItem(FilmstripShape shape, float width, float height, int columns, int column, float offset,
                            float w, float h);
// The image rectangle alone, for a picture w x h within an item's inner rectangle.
Rect2 filmstripImageRect(const Rect2& inner, float w, float h);
// The grid's row pitch: (width - 10) / columns - 10.
float filmstripGridRowPitch(float width, int columns);

}  // namespace ob
