// Text through the drawing context: fonts, the text state, drawing one line,
// measurement, glyph positions, line breaking and wrapped boxes.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "nanovg_math.h"
#include "ob/draw/nanovg_internal.h"

using nanovg_math::vset;

namespace {

// Classes that drive line breaking: a newline ends the row, the first space after a word marks a
// possible row end, and a CJK character may start a new row without any space before it.
enum codepoint_type_e { CP_Space, CP_Newline, CP_Char, CP_CjkChar };

// Rounds a to the nearest multiple of d for non-negative a: 1.2345 with d 0.01 gives 123.45 + 0.5,
// truncated to 123, so 1.23. The cast truncates towards zero, so the rounding doesn't hold for
// negative input.
float quantize(float a, float d) { return ((float)(int)(a / d + 0.5f)) * d; }

// Glyphs are rendered at the transform's scale (quantised so that animations do
// not fill the atlas, capped at 4) times the device pixel ratio.
float text_scale(nanovg_context_t* ctx) {
  nanovg_state_t* state = nanovg_get_state(ctx);
  // The cap applies before the pixel ratio: an average scale of 5 on a ratio of 2 gives 4 * 2 = 8,
  // not 4.
  return std::min(quantize(nanovg_average_scale(state->xform), 0.01f), 4.0f) * ctx->device_px_ratio;
}

// Copies the current text state into the atlas, whose settings are shared by all text on this
// context. Code that queries or iterates the atlas calls this first, otherwise it would work with
// whatever the previous call left there. Lengths are multiplied by scale because the atlas works
// in scaled pixels; callers multiply results by the inverse to get back to local units.
void set_atlas_state(nanovg_context_t* ctx, float scale) {
  nanovg_state_t* state = nanovg_get_state(ctx);
  fontatlas_set_size(ctx->fs, state->font_size * scale);
  fontatlas_set_spacing(ctx->fs, state->letter_spacing * scale);
  fontatlas_set_blur(ctx->fs, state->font_blur * scale);
  fontatlas_set_align(ctx->fs, state->text_align);
  fontatlas_set_font(ctx->fs, state->font_id);
}

// Sizes below a fifth of a pixel have no glyphs; a missing glyph there is not a
// full atlas.
bool atlas_size_renders(nanovg_context_t* ctx) {
  // The cast drops everything below a tenth of a pixel: 0.19 becomes 1 and fails, 0.25 becomes 2
  // and passes.
  return (short)(nanovg_get_state(ctx)->font_size * text_scale(ctx) * 10.0f) >= 2;
}

int is_transform_flipped(const float* xform) {
  // A negative determinant of the 2x2 part means the transform mirrors: scaling by (-1, 1) gives
  // -1 * 1 - 0 = -1. A rotation keeps it positive.
  float det = xform[0] * xform[3] - xform[2] * xform[1];
  return det < 0;
}

// Uploads the changed rectangle of the atlas to the image at font_image_idx. It must run while
// that index still names the image the glyphs were rendered for.
void flush_text_texture(nanovg_context_t* ctx) {
  int dirty[4];
  if (fontatlas_validate_texture(ctx->fs, dirty)) {
    int font_image = ctx->font_images[ctx->font_image_idx];
    if (font_image != 0) {
      int iw, ih;
      const unsigned char* data = fontatlas_get_texture_data(ctx->fs, &iw, &ih);
      int x = dirty[0];
      int y = dirty[1];
      // dirty holds min x, min y, max x, max y, while the backend takes an origin and a size.
      int w = dirty[2] - dirty[0];
      int h = dirty[3] - dirty[1];
      ctx->params.render_update_texture(ctx->params.user_ptr, font_image, x, y, w, h, data);
    }
  }
}

// Moves text to the next atlas image and empties the glyph atlas. Returns 0 when the last slot is
// already in use, and callers then go on without the glyph. Pending pixels are flushed first,
// because after the index moves they would go to the wrong image.
int alloc_text_atlas(nanovg_context_t* ctx) {
  flush_text_texture(ctx);
  if (ctx->font_image_idx >= NANOVG_MAX_FONTIMAGES - 1) return 0;
  int iw, ih;
  // A slot filled earlier is reused at its existing size; a new image is created only for an empty
  // slot.
  if (ctx->font_images[ctx->font_image_idx + 1] != 0) {
    nanovg_image_size(ctx, ctx->font_images[ctx->font_image_idx + 1], &iw, &ih);
  } else {
    nanovg_image_size(ctx, ctx->font_images[ctx->font_image_idx], &iw, &ih);
    // Doubles the shorter side, or the width when both are equal: 512x512 grows to 1024x512, then
    // to 1024x1024. If either side passes the limit, both are set to the limit.
    if (iw > ih)
      ih *= 2;
    else
      iw *= 2;
    if (iw > NANOVG_MAX_FONTIMAGE_SIZE || ih > NANOVG_MAX_FONTIMAGE_SIZE)
      iw = ih = NANOVG_MAX_FONTIMAGE_SIZE;
    ctx->font_images[ctx->font_image_idx + 1] = ctx->params.render_create_texture(
        ctx->params.user_ptr, NANOVGTEXTURE_Alpha, iw, ih, 0, nullptr);
  }
  ++ctx->font_image_idx;
  // The atlas must have the size of the image now current, as texture coordinates and uploads
  // refer to it. Glyphs placed before the reset are gone, so vertices that use them have to be
  // submitted beforehand.
  fontatlas_reset_atlas(ctx->fs, iw, ih);
  return 1;
}

// Submits gathered glyph triangles with the current fill, sampling the current atlas image.
// Vertices built against an earlier image must be passed here before alloc_text_atlas advances the
// index.
void render_text(nanovg_context_t* ctx, nanovg_vertex_t* verts, int nverts) {
  nanovg_state_t* state = nanovg_get_state(ctx);
  // A copy, so that the image and the multiplied alpha don't leak into the fill used by later
  // shapes.
  nanovg_paint_t paint = state->fill;
  paint.image = ctx->font_images[ctx->font_image_idx];
  paint.inner_color.a *= state->alpha;
  paint.outer_color.a *= state->alpha;
  paint.pulse = state->pulse;
  paint.highlight = state->highlight;
  ctx->params.render_triangles(ctx->params.user_ptr, &paint, state->composite_operation,
                               &state->scissor, verts, nverts, ctx->fringe_width);
  ctx->draw_call_count++;
  ctx->text_tri_count += nverts / 3;
}

// Measuring iterations retry a missing glyph once with a bigger atlas.
bool next_measured(nanovg_context_t* ctx, fontatlas_text_iter_t* iter,
                   fontatlas_text_iter_t* prev, fontatlas_quad_t* q, bool sized) {
  // The caller sets prev to the freshly initialised iterator before the first call; from then on
  // it holds the position after the last glyph, which is where a retry resumes. True means the
  // iterator advanced, not that a glyph exists: prev_glyph_index can still be negative, and then q
  // must not be relied on.
  if (!fontatlas_text_iter_next(ctx->fs, iter, q)) return false;
  if (iter->prev_glyph_index < 0 && sized && alloc_text_atlas(ctx)) {
    *iter = *prev;
    fontatlas_text_iter_next(ctx->fs, iter, q);
  }
  *prev = *iter;
  return true;
}

}  // namespace

// --- fonts ---------------------------------------------------------------------------------

int nanovg_create_font(nanovg_context_t* ctx, const char* name, const char* path) {
  return fontatlas_add_font(ctx->fs, name, path, 0);
}

int nanovg_create_font_at_index(nanovg_context_t* ctx, const char* name, const char* path,
                                int font_index) {
  return fontatlas_add_font(ctx->fs, name, path, font_index);
}

int nanovg_create_font_mem(nanovg_context_t* ctx, const char* name, unsigned char* data,
                           int ndata, int free_data) {
  return fontatlas_add_font_mem(ctx->fs, name, data, ndata, free_data, 0);
}

int nanovg_create_font_mem_at_index(nanovg_context_t* ctx, const char* name,
                                    unsigned char* data, int ndata, int free_data,
                                    int font_index) {
  return fontatlas_add_font_mem(ctx->fs, name, data, ndata, free_data, font_index);
}

// A null name gives -1, the same value the text functions test for as "no font".
int nanovg_find_font(nanovg_context_t* ctx, const char* name) {
  if (name == nullptr) return -1;
  return fontatlas_find_font(ctx->fs, name);
}

int nanovg_add_fallback_font_id(nanovg_context_t* ctx, int base_font, int fallback_font) {
  if (base_font == -1 || fallback_font == -1) return 0;
  return fontatlas_add_fallback_font(ctx->fs, base_font, fallback_font);
}

// Both names are resolved to ids first, so a null name ends in the id version's -1 check and
// returns 0.
int nanovg_add_fallback_font(nanovg_context_t* ctx, const char* base_font,
                             const char* fallback_font) {
  return nanovg_add_fallback_font_id(ctx, nanovg_find_font(ctx, base_font),
                                     nanovg_find_font(ctx, fallback_font));
}

void nanovg_reset_fallback_fonts_id(nanovg_context_t* ctx, int base_font) {
  if (base_font == -1) return;
  fontatlas_reset_fallback_font(ctx->fs, base_font);
}

void nanovg_reset_fallback_fonts(nanovg_context_t* ctx, const char* base_font) {
  nanovg_reset_fallback_fonts_id(ctx, nanovg_find_font(ctx, base_font));
}

// --- text state ------------------------------------------------------------------------------

void nanovg_font_size(nanovg_context_t* ctx, float size) { nanovg_get_state(ctx)->font_size = size; }
void nanovg_font_blur(nanovg_context_t* ctx, float blur) { nanovg_get_state(ctx)->font_blur = blur; }
void nanovg_text_letter_spacing(nanovg_context_t* ctx, float spacing) { nanovg_get_state(ctx)->letter_spacing = spacing; }
// A factor on the font's own line height, not a length: 1.2 with a 20 unit line moves wrapped rows
// 24 units apart.
void nanovg_text_line_height(nanovg_context_t* ctx, float line_height) { nanovg_get_state(ctx)->line_height = line_height; }
void nanovg_text_align(nanovg_context_t* ctx, int align) { nanovg_get_state(ctx)->text_align = align; }
void nanovg_font_face_id(nanovg_context_t* ctx, int font) { nanovg_get_state(ctx)->font_id = font; }
void nanovg_font_face(nanovg_context_t* ctx, const char* font) {
  nanovg_get_state(ctx)->font_id = fontatlas_find_font(ctx->fs, font);
}
// Goes straight to the shared atlas and not into the state, so it affects later text whichever
// state is current then.
void nanovg_text_pixel_snap(nanovg_context_t* ctx, int on) { fontatlas_set_pixel_snap(ctx->fs, on); }

// --- drawing and measuring ----------------------------------------------------------------------

float nanovg_text(nanovg_context_t* ctx, float x, float y, const char* string, const char* end) {
  nanovg_state_t* state = nanovg_get_state(ctx);
  float scale = text_scale(ctx);
  float invscale = 1.0f / scale;
  if (end == nullptr) end = string + std::strlen(string);
  // Runs before the font check, so the callback receives the string even when no font is set.
  if (ctx->params.render_text != nullptr) ctx->params.render_text(ctx->params.user_ptr, x, y, string, end);
  if (state->font_id == -1) return x;

  set_atlas_state(ctx, scale);
  bool sized = atlas_size_renders(ctx);

  // Six vertices per byte is an upper bound, since a character takes at least one byte; multi-byte
  // characters leave some of it unused.
  int cverts = std::max(2, (int)(end - string)) * 6;
  nanovg_vertex_t* verts = nanovg_alloc_temp_verts(ctx, cverts);
  if (verts == nullptr) return x;
  int nverts = 0;

  fontatlas_text_iter_t iter, prev_iter;
  fontatlas_quad_t q;
  if (!fontatlas_text_iter_init(ctx->fs, &iter, x * scale, y * scale, string, end,
                                FONTATLASGLYPH_Required))
    return x;  // a font id that names no font
  prev_iter = iter;
  while (fontatlas_text_iter_next(ctx->fs, &iter, &q)) {
    float c[4 * 2];
    if (iter.prev_glyph_index == -1) {
      if (!sized) continue;
      // The atlas is full: draw what was gathered, move to a bigger texture and
      // render the glyph again there.
      if (nverts != 0) {
        // Must come before alloc_text_atlas: these vertices hold texture coordinates of the old
        // image, and render_text picks the image by the current index.
        render_text(ctx, verts, nverts);
        nverts = 0;
      }
      if (!alloc_text_atlas(ctx)) break;
      // Steps back to before the missing glyph so that it is looked up again in the emptied atlas.
      // If it is still missing there, a bigger texture won't help and the loop ends.
      iter = prev_iter;
      fontatlas_text_iter_next(ctx->fs, &iter, &q);
      if (iter.prev_glyph_index == -1) break;
    }
    prev_iter = iter;
    // A mirroring transform would reverse the winding: swap to keep it.
    if (is_transform_flipped(state->xform)) {
      // Swapping y0 with y1 and t0 with t1 together keeps each corner on its own texel; only the
      // order in which the corners are visited changes.
      std::swap(q.y0, q.y1);
      std::swap(q.t0, q.t1);
    }
    nanovg_transform_point(&c[0], &c[1], state->xform, q.x0 * invscale, q.y0 * invscale);
    nanovg_transform_point(&c[2], &c[3], state->xform, q.x1 * invscale, q.y0 * invscale);
    nanovg_transform_point(&c[4], &c[5], state->xform, q.x1 * invscale, q.y1 * invscale);
    nanovg_transform_point(&c[6], &c[7], state->xform, q.x0 * invscale, q.y1 * invscale);
    if (nverts + 6 <= cverts) {
      // Two triangles share the diagonal from (x0, y0) to (x1, y1): corners 0, 2, 1 and then 0, 3,
      // 2, counting in the order transformed above.
      vset(&verts[nverts++], c[0], c[1], q.s0, q.t0);
      vset(&verts[nverts++], c[4], c[5], q.s1, q.t1);
      vset(&verts[nverts++], c[2], c[3], q.s1, q.t0);
      vset(&verts[nverts++], c[0], c[1], q.s0, q.t0);
      vset(&verts[nverts++], c[6], c[7], q.s0, q.t1);
      vset(&verts[nverts++], c[4], c[5], q.s1, q.t1);
    }
  }

  // Glyphs rendered during the loop exist only in the atlas memory until this upload; the
  // triangles below sample the image.
  flush_text_texture(ctx);
  render_text(ctx, verts, nverts);
  return iter.nextx / scale;
}

// Breaks the text into rows and draws each with nanovg_text, y being the first row's position.
// Alignment is changed for the duration and restored at the end, so a new early return after the
// change would leak it into the caller's state.
void nanovg_text_box(nanovg_context_t* ctx, float x, float y, float break_row_width,
                     const char* string, const char* end) {
  nanovg_state_t* state = nanovg_get_state(ctx);
  if (state->font_id == -1) return;
  int old_align = state->text_align;
  int haling = state->text_align & (NANOVGALIGN_Left | NANOVGALIGN_Center | NANOVGALIGN_Right);
  int valign = state->text_align & (NANOVGALIGN_Top | NANOVGALIGN_Middle | NANOVGALIGN_Bottom |
                                    NANOVGALIGN_Baseline);
  float lineh = 0;
  nanovg_text_metrics(ctx, nullptr, nullptr, &lineh);
  // Rows are placed by their measured width, so each must be drawn from its left edge; keeping the
  // caller's horizontal flag would shift them twice. With a box of 200 and a row of 120, centring
  // starts at x + 100 - 60 = x + 40 and right alignment at x + 80.
  state->text_align = NANOVGALIGN_Left | valign;

  nanovg_text_row_t rows[2];
  int nrows;
  // Rows are fetched two at a time, resuming at the last row's next. The loop ends when nothing
  // but spaces or an empty range is left, as the breaker then returns 0.
  while ((nrows = nanovg_text_break_lines(ctx, string, end, break_row_width, rows, 2))) {
    for (int i = 0; i < nrows; i++) {
      nanovg_text_row_t* row = &rows[i];
      if (haling & NANOVGALIGN_Left)
        nanovg_text(ctx, x, y, row->start, row->end);
      else if (haling & NANOVGALIGN_Center)
        nanovg_text(ctx, x + break_row_width * 0.5f - row->width * 0.5f, y, row->start, row->end);
      else if (haling & NANOVGALIGN_Right)
        nanovg_text(ctx, x + break_row_width - row->width, y, row->start, row->end);
      y += lineh * state->line_height;
    }
    string = rows[nrows - 1].next;
  }
  state->text_align = old_align;
}

// Returns the advance width in local units. bounds is optional and receives min x, min y, max x,
// max y; without a font it is left untouched and the result is 0.
float nanovg_text_bounds(nanovg_context_t* ctx, float x, float y, const char* string,
                         const char* end, float* bounds) {
  nanovg_state_t* state = nanovg_get_state(ctx);
  float scale = text_scale(ctx);
  float invscale = 1.0f / scale;
  if (state->font_id == -1) return 0;
  set_atlas_state(ctx, scale);
  if (bounds != nullptr) {
    // A font id that names no font leaves the atlas's bounds unwritten.
    bounds[0] = bounds[2] = x * scale;
    bounds[1] = bounds[3] = y * scale;
  }
  float width = fontatlas_text_bounds(ctx->fs, x * scale, y * scale, string, end, bounds);
  if (bounds != nullptr) {
    // Vertical extent of the line, not of the glyphs that happen to be in it.
    fontatlas_line_bounds(ctx->fs, y * scale, &bounds[1], &bounds[3]);
    bounds[0] *= invscale;
    bounds[1] *= invscale;
    bounds[2] *= invscale;
    bounds[3] *= invscale;
  }
  return width * invscale;
}

// Walks the rows in the same way as nanovg_text_box, but merges their extents instead of drawing.
// Changes to row placement or line advance must be made in both, or the measured box stops
// matching the drawn one.
void nanovg_text_box_bounds(nanovg_context_t* ctx, float x, float y, float break_row_width,
                            const char* string, const char* end, float* bounds) {
  nanovg_state_t* state = nanovg_get_state(ctx);
  if (state->font_id == -1) {
    if (bounds != nullptr) bounds[0] = bounds[1] = bounds[2] = bounds[3] = 0.0f;
    return;
  }
  float scale = text_scale(ctx);
  float invscale = 1.0f / scale;
  int old_align = state->text_align;
  int haling = state->text_align & (NANOVGALIGN_Left | NANOVGALIGN_Center | NANOVGALIGN_Right);
  int valign = state->text_align & (NANOVGALIGN_Top | NANOVGALIGN_Middle | NANOVGALIGN_Bottom |
                                    NANOVGALIGN_Baseline);
  float lineh = 0, rminy = 0, rmaxy = 0;
  nanovg_text_metrics(ctx, nullptr, nullptr, &lineh);
  state->text_align = NANOVGALIGN_Left | valign;

  // Starting from the anchor means the result contains (x, y) even if no row is produced.
  float minx = x, maxx = x;
  float miny = y, maxy = y;

  // Needed again after nanovg_text_metrics, which loaded the atlas with the caller's alignment.
  set_atlas_state(ctx, scale);
  // Measured at y 0, so the two values are offsets from a row's y and serve for all rows.
  fontatlas_line_bounds(ctx->fs, 0, &rminy, &rmaxy);
  rminy *= invscale;
  rmaxy *= invscale;

  nanovg_text_row_t rows[2];
  int nrows;
  while ((nrows = nanovg_text_break_lines(ctx, string, end, break_row_width, rows, 2))) {
    for (int i = 0; i < nrows; i++) {
      nanovg_text_row_t* row = &rows[i];
      float dx = 0;
      if (haling & NANOVGALIGN_Left)
        dx = 0;
      else if (haling & NANOVGALIGN_Center)
        dx = break_row_width * 0.5f - row->width * 0.5f;
      else if (haling & NANOVGALIGN_Right)
        dx = break_row_width - row->width;
      // Row extents are relative to the row's start and may reach past its advance width where
      // glyphs overhang.
      float rminx = x + row->min_x + dx;
      float rmaxx = x + row->max_x + dx;
      minx = std::min(minx, rminx);
      maxx = std::max(maxx, rmaxx);
      miny = std::min(miny, y + rminy);
      maxy = std::max(maxy, y + rmaxy);
      y += lineh * state->line_height;
    }
    string = rows[nrows - 1].next;
  }
  state->text_align = old_align;
  if (bounds != nullptr) {
    bounds[0] = minx;
    bounds[1] = miny;
    bounds[2] = maxx;
    bounds[3] = maxy;
  }
}

// Fills at most max_positions entries and returns how many were written. Each entry has the pen
// position and a horizontal extent covering both the advance and the glyph's quad: a pen moving
// from 10 to 18 with a quad from 9 to 19 yields x 10, min 9, max 19 at scale 1.
int nanovg_text_glyph_positions(nanovg_context_t* ctx, float x, float y, const char* string,
                                const char* end, nanovg_glyph_position_t* positions,
                                int max_positions) {
  nanovg_state_t* state = nanovg_get_state(ctx);
  float scale = text_scale(ctx);
  float invscale = 1.0f / scale;
  if (state->font_id == -1) return 0;
  if (end == nullptr) end = string + std::strlen(string);
  if (string == end) return 0;

  set_atlas_state(ctx, scale);
  bool sized = atlas_size_renders(ctx);
  fontatlas_text_iter_t iter, prev_iter;
  fontatlas_quad_t q;
  int npos = 0;
  fontatlas_text_iter_init(ctx->fs, &iter, x * scale, y * scale, string, end,
                           FONTATLASGLYPH_Optional);
  prev_iter = iter;
  while (npos < max_positions && next_measured(ctx, &iter, &prev_iter, &q, sized)) {
    // Without a glyph the quad has no usable values, so the extent falls back to the advance
    // alone.
    bool has_quad = iter.prev_glyph_index >= 0;
    positions[npos].str = iter.str;
    positions[npos].x = iter.x * invscale;
    positions[npos].min_x = (has_quad ? std::min(iter.x, q.x0) : iter.x) * invscale;
    positions[npos].max_x = (has_quad ? std::max(iter.nextx, q.x1) : iter.nextx) * invscale;
    npos++;
  }
  return npos;
}

// Each output may be null. Without a font nothing is written, so callers have to initialise what
// they pass.
void nanovg_text_metrics(nanovg_context_t* ctx, float* ascender, float* descender, float* lineh) {
  nanovg_state_t* state = nanovg_get_state(ctx);
  float scale = text_scale(ctx);
  float invscale = 1.0f / scale;
  if (state->font_id == -1) return;
  set_atlas_state(ctx, scale);
  fontatlas_vert_metrics(ctx->fs, ascender, descender, lineh);
  if (ascender != nullptr) *ascender *= invscale;
  if (descender != nullptr) *descender *= invscale;
  if (lineh != nullptr) *lineh *= invscale;
}

// Greedy line breaker: one pass over the glyphs, writing up to max_rows rows that point into
// string, with no copying. To go on, call again from the last row's next; a return of 0 means
// there is nothing more to lay out. Positions are kept in scaled pixels and converted to local
// units when a row is written.
int nanovg_text_break_lines(nanovg_context_t* ctx, const char* string, const char* end,
                            float break_row_width, nanovg_text_row_t* rows, int max_rows) {
  nanovg_state_t* state = nanovg_get_state(ctx);
  float scale = text_scale(ctx);
  float invscale = 1.0f / scale;
  int nrows = 0;
  float row_start_x = 0, row_width = 0, row_min_x = 0, row_max_x = 0;
  // Null until the row has its first visible character, which is how leading spaces are recognised
  // and skipped.
  const char* row_start = nullptr;
  const char* row_end = nullptr;
  // Where the next row begins if this one wraps. break_end is where the current row would then
  // end, and the spaces between the two belong to neither row.
  const char* word_start = nullptr;
  float word_start_x = 0, word_min_x = 0;
  // Equal to row_start while the row has no place to break yet; the overflow branch tests for
  // exactly that.
  const char* break_end = nullptr;
  float break_width = 0, break_max_x = 0;
  int type = CP_Space, ptype = CP_Space;
  unsigned int pcodepoint = 0;

  if (max_rows == 0) return 0;
  if (state->font_id == -1) return 0;
  if (end == nullptr) end = string + std::strlen(string);
  if (string == end) return 0;

  set_atlas_state(ctx, scale);
  bool sized = atlas_size_renders(ctx);
  // Brought to the same scaled pixels as the iterator's positions it is compared with.
  break_row_width *= scale;

  fontatlas_text_iter_t iter, prev_iter;
  fontatlas_quad_t q{};
  fontatlas_text_iter_init(ctx->fs, &iter, 0, 0, string, end, FONTATLASGLYPH_Optional);
  prev_iter = iter;
  while (next_measured(ctx, &iter, &prev_iter, &q, sized)) {
    // A missing glyph gets an empty quad at the pen, so the row extents below never read a stale
    // one.
    if (iter.prev_glyph_index < 0) q = fontatlas_quad_t{iter.x, iter.y, 0, 0, iter.x, iter.y, 0, 0};
    unsigned int cp = iter.codepoint;
    switch (cp) {
      case 9:       // \t
      case 11:      // \v
      case 12:      // \f
      case 32:      // space
      // Handled like a plain space, so rows can break here as well.
      case 0x00a0:  // NBSP
        type = CP_Space;
        break;
      case 10:  // \n
        // The second half of a CR LF or LF CR pair counts as a space, so that the pair ends one
        // row and not two.
        type = pcodepoint == 13 ? CP_Space : CP_Newline;
        break;
      case 13:  // \r
        type = pcodepoint == 10 ? CP_Space : CP_Newline;
        break;
      case 0x0085:  // NEL
        type = CP_Newline;
        break;
      default:
        if ((cp >= 0x4E00 && cp <= 0x9FFF) || (cp >= 0x3000 && cp <= 0x30FF) ||
            (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x1100 && cp <= 0x11FF) ||
            (cp >= 0x3130 && cp <= 0x318F) || (cp >= 0xAC00 && cp <= 0xD7AF))
          type = CP_CjkChar;
        else
          type = CP_Char;
        break;
    }
    bool is_char = type == CP_Char || type == CP_CjkChar;
    bool prev_char = ptype == CP_Char || ptype == CP_CjkChar;

    if (type == CP_Newline) {
      // An empty line has neither start nor end, so both become the newline's position and the row
      // has zero width. It is still reported, which keeps blank lines visible in a text box.
      rows[nrows].start = row_start != nullptr ? row_start : iter.str;
      rows[nrows].end = row_end != nullptr ? row_end : iter.str;
      rows[nrows].width = row_width * invscale;
      rows[nrows].min_x = row_min_x * invscale;
      rows[nrows].max_x = row_max_x * invscale;
      rows[nrows].next = iter.next;
      nrows++;
      if (nrows >= max_rows) return nrows;
      break_end = row_start;
      break_width = 0.0f;
      break_max_x = 0.0f;
      row_start = nullptr;
      row_end = nullptr;
      row_width = 0;
      row_min_x = row_max_x = 0;
    } else if (row_start == nullptr) {
      // The first character is accepted without a width check. A glyph wider than the box
      // therefore still gets a row, and callers that loop on next keep moving forward.
      if (is_char) {
        row_start_x = iter.x;
        row_start = iter.str;
        row_end = iter.next;
        row_width = iter.nextx - row_start_x;
        row_min_x = q.x0 - row_start_x;
        row_max_x = q.x1 - row_start_x;
        word_start = iter.str;
        word_start_x = iter.x;
        word_min_x = q.x0 - row_start_x;
        break_end = row_start;
        break_width = 0.0f;
        break_max_x = 0.0f;
      }
    } else {
      float next_width = iter.nextx - row_start_x;
      // A row broken before this glyph keeps the extent it had without it.
      float width_before = row_width, max_x_before = row_max_x;
      // Spaces don't extend the row, so trailing ones count neither towards its width nor its end.
      if (is_char) {
        row_end = iter.next;
        row_width = iter.nextx - row_start_x;
        row_max_x = q.x1 - row_start_x;
      }
      if ((prev_char && type == CP_Space) || type == CP_CjkChar) {
        break_end = iter.str;
        break_width = row_width;
        break_max_x = row_max_x;
      }
      if ((ptype == CP_Space && is_char) || type == CP_CjkChar) {
        word_start = iter.str;
        word_start_x = iter.x;
        // Kept as an absolute position, because the origin of the next row is settled only when
        // the wrap happens; row_start_x is subtracted then.
        word_min_x = q.x0;
      }
      // Spaces running past the edge never cause a wrap. For example, with a box of 100, "hello"
      // ending at 45 and "world" spanning 50 to 105, the final d overflows: the first row is
      // "hello" with width 45, and the second starts at 50 with width 55.
      if (is_char && next_width > break_row_width) {
        if (break_end == row_start) {
          // One word wider than the box: break between glyphs.
          rows[nrows].start = row_start;
          // The glyph that didn't fit opens the next row. With a box of 30 and glyphs 12 wide,
          // "abcd" overflows at c (36), so the row is "ab" with width 24.
          rows[nrows].end = iter.str;
          rows[nrows].width = width_before * invscale;
          rows[nrows].min_x = row_min_x * invscale;
          rows[nrows].max_x = max_x_before * invscale;
          rows[nrows].next = iter.str;
          nrows++;
          if (nrows >= max_rows) return nrows;
          row_start_x = iter.x;
          row_start = iter.str;
          row_end = iter.next;
          row_width = iter.nextx - row_start_x;
          row_min_x = q.x0 - row_start_x;
          row_max_x = q.x1 - row_start_x;
          word_start = iter.str;
          word_start_x = iter.x;
          word_min_x = q.x0 - row_start_x;
        } else {
          rows[nrows].start = row_start;
          rows[nrows].end = break_end;
          rows[nrows].width = break_width * invscale;
          rows[nrows].min_x = row_min_x * invscale;
          rows[nrows].max_x = break_max_x * invscale;
          // Resuming at the word drops the spaces at the break, so the next row doesn't begin
          // indented.
          rows[nrows].next = word_start;
          nrows++;
          if (nrows >= max_rows) return nrows;
          row_start_x = word_start_x;
          row_start = word_start;
          // The part of the word already read, up to this glyph, moves to the new row by changing
          // the row origin; the iterator isn't rewound.
          row_end = iter.next;
          row_width = iter.nextx - row_start_x;
          row_min_x = word_min_x - row_start_x;
          row_max_x = q.x1 - row_start_x;
        }
        // The new row has no break point of its own yet; keeping the old one would end it before
        // its start.
        break_end = row_start;
        break_width = 0.0f;
        break_max_x = 0.0f;
      }
    }
    pcodepoint = iter.codepoint;
    ptype = type;
  }

  // The last row has no newline or overflow to close it. Its next is end, so a caller's following
  // call gets an empty range and returns 0.
  if (row_start != nullptr) {
    rows[nrows].start = row_start;
    rows[nrows].end = row_end;
    rows[nrows].width = row_width * invscale;
    rows[nrows].min_x = row_min_x * invscale;
    rows[nrows].max_x = row_max_x * invscale;
    rows[nrows].next = end;
    nrows++;
  }
  return nrows;
}
