// The filmstrip's layout arithmetic (see gui_filmstrip_layout.h).
#include "ob/gui/gui_filmstrip_layout.h"

#include <algorithm>
#include <cmath>

namespace ob {

namespace {

constexpr float kMargin = 10.0f;  // around each item, and left of the grid

// Truncated towards zero and kept in [lo, hi]; a value that is not finite is `fallback`.
int truncated(float value, int lo, int hi, int fallback) {
  // This test must come first: NaN fails both comparisons below and would reach the cast, which is
  // undefined for it.
  if (!std::isfinite(value)) return std::clamp(fallback, lo, hi);
  // The limits are compared as floats before the cast, because converting a float outside the
  // range of int is undefined. A large limit can round when made a float, hence the last clamp.
  if (value >= static_cast<float>(hi)) return hi;
  if (value <= static_cast<float>(lo)) return lo;
  return std::clamp(static_cast<int>(value), lo, hi);
}

}  // namespace

// The three named modes ignore the size; another mode chooses by height over width. A 400 by 300
// view (0.75) becomes a grid, 200 by 600 (3.0) a vertical strip and 1000 by 200 (0.2) a horizontal
// one. A width of zero counts as ratio 1, so it gives a grid.
FilmstripShape computeFilmstripLayout(int mode, float width, float height) {
  FilmstripShape s;
  switch (mode) {
    case FILMSTRIP_Horizontal:
      return s;
    case FILMSTRIP_Vertical:
      s.vertical = true;
      return s;
    case FILMSTRIP_Grid:
      s.vertical = s.grid = true;
      return s;
    default:
      break;
  }
  const float ratio = width > 0.0f ? height / width : 1.0f;
  if (ratio > 0.25f && ratio < 1.4f) {
    s.vertical = s.grid = true;
  } else {
    s.vertical = height > width;
  }
  return s;
}

int filmstripColumns(FilmstripShape shape, int32_t gridColumns) { return shape.grid ? std::max(gridColumns, 1) : 1; }

// Counts the whole rows that fit, taking each to be as long as maxAspect allows, and never returns
// more than there are rows.
int filmstripPageSize(FilmstripShape shape, float width, float height, int columns, float maxAspect, int rows) {
  rows = std::max(rows, 0);
  columns = std::max(columns, 1);
  float divisor = 0.0f;
  float extent = 0.0f;
  if (shape.grid) {
    // Width 430, 4 columns and maxAspect 1.5 give a box of 95 and a row of 152.5, so a height of
    // 500 holds 3 rows.
    divisor = ((width - kMargin) / static_cast<float>(columns) - kMargin) * maxAspect + kMargin;
    extent = height;
  } else if (shape.vertical) {
    divisor = std::min(height - 2 * kMargin, maxAspect * (width - 2 * kMargin)) + kMargin;
    extent = height;
  } else {
    divisor = std::min(width - 2 * kMargin, maxAspect * (height - 2 * kMargin)) + kMargin;
    extent = width;
  }
  const int least = shape.grid ? 1 : 0;
  // Written as a negation so that NaN is caught along with zero and negative sizes. A grid still
  // reports one row if it has any, a strip none.
  if (!(divisor > 0.0f)) return std::min(least, rows);
  return std::min(truncated(extent / divisor, least, std::max(rows, least), least), rows);
}

int filmstripRows(FilmstripShape shape, int count, int columns) {
  count = std::max(count, 0);
  if (!shape.grid) return count;
  columns = std::max(columns, 1);
  // Rounding up by the remainder avoids the overflow that adding columns - 1 could cause: 10 items
  // in 4 columns make 3 rows.
  return count / columns + (count % columns != 0 ? 1 : 0);
}

int filmstripScrollMaximum(int rows, int pageSize) { return rows - pageSize >= 1 ? rows - pageSize : 0; }

// In a grid the item index becomes its grid row and the first item of that row: item 10 in 4
// columns gives 2 and 8. In a strip both are the item itself.
FilmstripScroll filmstripScrollTo(FilmstripShape shape, int columns, int row) {
  if (!shape.grid) return {row, row};
  columns = std::max(columns, 1);
  return {row / columns, row - row % columns};
}

// Returns the item to go to, or -1 when the keys ask for no move. End wins over Home, and both
// work without a viewed row; the other keys need one.
int filmstripKeyTarget(const FilmstripKeys& keys, FilmstripShape shape, int columns, int pageSize, int count,
                       int viewedRow) {
  if (count <= 0) return -1;
  if (keys.end) return count - 1;
  if (keys.home) return 0;
  // Steps in 64 bits: a page of a huge grid must not wrap round.
  int64_t step = 0;
  if (shape.grid) {
    const int64_t c = std::max(columns, 1);
    if (keys.right) step += 1;
    if (keys.left) step -= 1;
    if (keys.up) step -= c;
    if (keys.down) step += c;
    if (keys.pageUp) step -= c * pageSize;
    if (keys.pageDown) step += c * pageSize;
  } else {
    if (keys.up || keys.left) step -= 1;
    if (keys.down || keys.right) step += 1;
    if (keys.pageUp) step -= pageSize;
    if (keys.pageDown) step += pageSize;
  }
  // Opposite keys held together cancel out to a step of zero.
  if (step == 0 || viewedRow < 0) return -1;
  // Moves stop at the ends instead of wrapping: 12 down from item 95 of 100 gives 99.
  return static_cast<int>(std::clamp<int64_t>(viewedRow + step, 0, count - 1));
}

Rect2 filmstripImageRect(const Rect2& inner, float w, float h) { return rect_fit(Rect2(w, h), inner); }

// The margin is already taken off, so this equals the box side in filmstripItem: 95 for width 430
// and 4 columns.
float filmstripGridRowPitch(float width, int columns) {
  return (width - kMargin) / static_cast<float>(std::max(columns, 1)) - kMargin;
}

// The offset runs along the scroll direction: it is the top in a grid or vertical strip and the
// left edge in a horizontal one. Only a grid uses column.
FilmstripItem filmstripItem(FilmstripShape shape, float width, float height, int columns, int column, float offset,
                            float w, float h) {
  FilmstripItem out;
  if (shape.grid) {
    const float pitch = (width - kMargin) / static_cast<float>(std::max(columns, 1));
    const float box = pitch - kMargin;
    const float longest = std::max(w, h);
    // The longer side fills the square box and the item is centred in it: 200 by 100 in a box of
    // 95 becomes 95 by 47.5, set 23.75 below the offset.
    const float f = longest > 0.0f ? box / longest : 1.0f;
    const float x = static_cast<float>(column) * pitch + kMargin + (box - w * f) / 2;
    const float y = offset + (box - h * f) / 2;
    out.item = Rect2(x, y, x + w * f, y + h * f);
  } else if (shape.vertical) {
    const float a = (w != 0.0f && h != 0.0f) ? h / w : 1.0f;
    // An item too tall for the view at full width is narrowed instead: aspect 2 in a 200 by 300
    // view gives 150 by 300.
    if (height < a * width) {
      out.item = Rect2(0, offset, height / a, offset + height);
    } else {
      out.item = Rect2(0, offset, width, offset + a * width);
    }
  } else {
    const float a = (w != 0.0f && h != 0.0f) ? w / h : 1.0f;
    if (width < a * height) {
      out.item = Rect2(offset, 0, offset + width, width / a);
    } else {
      out.item = Rect2(offset, 0, offset + a * height, height);
    }
  }
  out.inner = rect_expand(out.item, -kMargin, -kMargin);
  out.image = filmstripImageRect(out.inner, w, h);
  return out;
}

}  // namespace ob
