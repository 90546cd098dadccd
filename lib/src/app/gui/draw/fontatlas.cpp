// Font atlas: fonts, glyph rendering through FreeType into one coverage image,
// the skyline packer, blur, pen and quad maths, text iteration and measurement.
#include "ob/draw/fontatlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ob/draw/nanovg.h"
#include "fontatlas_packer.h"

namespace {

// One FreeType library handle for the process, shared by every atlas alive.
FT_Library g_ftlib = nullptr;
// Counts the atlases that hold the library: the first one created initialises g_ftlib and the last
// one deleted shuts it down. Neither is locked, so atlases must not be created or deleted on two
// threads at once.
int g_ftlib_users = 0;

FT_Face face_of(const fontatlas_font_t* font) { return static_cast<FT_Face>(font->face); }

// Mixes the bits of a codepoint so that neighbouring characters spread over the lookup table. The
// caller keeps only the low bits, and the right shifts carry the high bits down into them.
unsigned int hashint(unsigned int a) {
  a += ~(a << 15);
  a ^= (a >> 10);
  a += (a << 3);
  a ^= (a >> 6);
  a += ~(a << 11);
  a ^= (a >> 16);
  return a;
}

// UTF-8 decoding automaton by Bjoern Hoehrmann: 12 byte classes, states in steps
// of 12, accept 0, reject 12 (never left).
constexpr unsigned int UTF8_ACCEPT = 0;

// Feeds one byte to the decoder and returns the new state: 0 once *codep holds a whole codepoint,
// anything else while it does not. Both *state and *codep must be kept between the bytes of a
// text, and *state has to start at 0.
unsigned int decutf8(unsigned int* state, unsigned int* codep, unsigned int byte) {
  static const unsigned char utf8d[] = {
      // Byte classes.
      0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
      0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
      0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
      0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
      1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9,
      7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7,
      8, 8, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2,
      10, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 4, 3, 3, 11, 6, 6, 6, 5, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8,
      // State transitions.
      0, 12, 24, 36, 60, 96, 84, 12, 12, 12, 48, 72, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12,
      12, 0, 12, 12, 12, 12, 12, 0, 12, 0, 12, 12, 12, 24, 12, 12, 12, 12, 12, 24, 12, 24, 12, 12,
      12, 12, 12, 12, 12, 12, 12, 24, 12, 12, 12, 12, 12, 24, 12, 12, 12, 12, 12, 12, 12, 24, 12, 12,
      12, 12, 12, 12, 12, 12, 12, 36, 12, 36, 12, 12, 12, 36, 12, 12, 12, 12, 12, 36, 12, 36, 12, 12,
      12, 36, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12,
  };
  // The class doubles as the shift that masks the length bits off a lead byte; each later byte
  // adds six bits. For the bytes C3 A9 the first leaves 3 and the second gives (3 << 6) | 0x29 =
  // 0xE9.
  unsigned int type = utf8d[byte];
  *codep = (*state != UTF8_ACCEPT) ? (byte & 0x3fu) | (*codep << 6) : (0xffu >> type) & byte;
  *state = utf8d[256 + *state + type];
  return *state;
}

// --- atlas helpers -----------------------------------------------------------------------

void add_white_rect(fontatlas_t* stash, int w, int h) {
  int gx, gy;
  // Without room in the packer nothing is drawn and nothing is marked dirty.
  if (fontatlas_packer_add_rect(stash->atlas, w, h, &gx, &gy) == 0) return;
  unsigned char* dst = &stash->tex_data[gx + gy * stash->params.width];
  for (int y = 0; y < h; y++) {
    for (int x = 0; x < w; x++) dst[x] = 0xff;
    dst += stash->params.width;
  }
  // The dirty rectangle is left, top, right, bottom, with right and bottom exclusive. It only
  // grows to cover each change, so one upload takes everything in between too.
  stash->dirty_rect[0] = std::min(stash->dirty_rect[0], gx);
  stash->dirty_rect[1] = std::min(stash->dirty_rect[1], gy);
  stash->dirty_rect[2] = std::max(stash->dirty_rect[2], gx + w);
  stash->dirty_rect[3] = std::max(stash->dirty_rect[3], gy + h);
}

// Needs at least one state on the stack; fontatlas_create pushes the first and fontatlas_pop_state
// refuses to remove the last.
fontatlas_state_t* get_state(fontatlas_t* stash) { return &stash->states[stash->nstates - 1]; }

void free_font(fontatlas_font_t* font) {
  if (font == nullptr) return;
  // The face reads from the font's data buffer, so it has to be closed before that buffer is
  // freed.
  if (font->face != nullptr) FT_Done_Face(face_of(font));
  if (font->glyphs) std::free(font->glyphs);
  if (font->free_data && font->data) std::free(font->data);
  std::free(font);
}

// Appends an empty font and returns its index, or -1 when memory runs out. The array holds
// pointers, so growing it does not move the fonts, and a font pointer kept in a text iterator
// stays good.
int alloc_font(fontatlas_t* stash) {
  if (stash->nfonts + 1 > stash->cfonts) {
    int cfonts = stash->cfonts == 0 ? 8 : stash->cfonts * 2;
    auto* fonts = static_cast<fontatlas_font_t**>(
        std::realloc(stash->fonts, sizeof(fontatlas_font_t*) * (size_t)cfonts));
    // A failed realloc leaves the old array untouched, and the atlas still owns it.
    if (fonts == nullptr) return -1;
    stash->fonts = fonts;
    stash->cfonts = cfonts;
  }
  auto* font = static_cast<fontatlas_font_t*>(std::calloc(1, sizeof(fontatlas_font_t)));
  if (font == nullptr) return -1;
  font->glyphs = static_cast<fontatlas_glyph_t*>(
      std::malloc(sizeof(fontatlas_glyph_t) * FONTATLAS_INIT_GLYPHS));
  if (font->glyphs == nullptr) {
    std::free(font);
    return -1;
  }
  font->cglyphs = FONTATLAS_INIT_GLYPHS;
  font->nglyphs = 0;
  stash->fonts[stash->nfonts++] = font;
  return stash->nfonts - 1;
}

// Returns a slot with unset fields for the caller to fill. Growth can move the whole array, so a
// glyph pointer must not be kept across this call; the hash chains link by index for the same
// reason.
fontatlas_glyph_t* alloc_glyph(fontatlas_font_t* font) {
  if (font->nglyphs + 1 > font->cglyphs) {
    int cglyphs = font->cglyphs == 0 ? 8 : font->cglyphs * 2;
    auto* glyphs = static_cast<fontatlas_glyph_t*>(
        std::realloc(font->glyphs, sizeof(fontatlas_glyph_t) * (size_t)cglyphs));
    if (glyphs == nullptr) return nullptr;
    font->glyphs = glyphs;
    font->cglyphs = cglyphs;
  }
  font->nglyphs++;
  return &font->glyphs[font->nglyphs - 1];
}

// Exponential blur, two passes each way, as in a cheap Gaussian.
constexpr int APREC = 16;
// Fixed-point precision: alpha carries 16 fractional bits and the running value 7. The largest
// product, 255 << 7 = 32640 times an alpha below 65536, still fits a signed 32-bit int.
constexpr int ZPREC = 7;

// Runs a low-pass filter along each row, first rightwards, then leftwards, so that the drift of
// one sweep is undone by the other. With alpha at 32768, one half, a pixel of 200 after an empty
// one becomes 100. Both edge pixels end as 0, which keeps the glyph's border clear.
void blur_cols(unsigned char* dst, int w, int h, int dst_stride, int alpha) {
  for (int y = 0; y < h; y++) {
    int z = 0;
    for (int x = 1; x < w; x++) {
      // z moves from its old value towards the pixel by the share alpha: a small alpha follows
      // slowly and smears further.
      z += (alpha * (((int)(dst[x]) << ZPREC) - z)) >> APREC;
      dst[x] = (unsigned char)(z >> ZPREC);
    }
    dst[w - 1] = 0;
    z = 0;
    for (int x = w - 2; x >= 0; x--) {
      z += (alpha * (((int)(dst[x]) << ZPREC) - z)) >> APREC;
      dst[x] = (unsigned char)(z >> ZPREC);
    }
    dst[0] = 0;
    dst += dst_stride;
  }
}

// The same filter down each column. Here y is a byte offset that moves by the stride, not a row
// number.
void blur_rows(unsigned char* dst, int w, int h, int dst_stride, int alpha) {
  for (int x = 0; x < w; x++) {
    int z = 0;
    for (int y = dst_stride; y < h * dst_stride; y += dst_stride) {
      z += (alpha * (((int)(dst[y]) << ZPREC) - z)) >> APREC;
      dst[y] = (unsigned char)(z >> ZPREC);
    }
    dst[(h - 1) * dst_stride] = 0;
    z = 0;
    for (int y = (h - 2) * dst_stride; y >= 0; y -= dst_stride) {
      z += (alpha * (((int)(dst[y]) << ZPREC) - z)) >> APREC;
      dst[y] = (unsigned char)(z >> ZPREC);
    }
    dst[0] = 0;
    dst++;
  }
}

void blur(fontatlas_t* stash, unsigned char* dst, int w, int h, int dst_stride, int blur) {
  if (blur < 1) return;
  float sigma = (float)blur * 0.57735f;  // 1 / sqrt(3)
  // A larger radius gives a smaller alpha and so a wider smear: about 43000 of 65536 for a blur of
  // 2, about 11000 for 20.
  int alpha = (int)((1 << APREC) * (1.0f - std::exp(-2.3f / (sigma + 1.0f))));
  blur_rows(dst, w, h, dst_stride, alpha);
  blur_cols(dst, w, h, dst_stride, alpha);
  blur_rows(dst, w, h, dst_stride, alpha);
  blur_cols(dst, w, h, dst_stride, alpha);
}

// Pixels per font unit. isize is in tenths of a pixel: size 16 is 160, and with 2048 units per em
// the scale is 16 / 2048 = 1/128, so 1024 units span 8 pixels.
float font_scale(const fontatlas_font_t* font, short isize) {
  return ((float)isize / 10.0f) / (float)face_of(font)->units_per_EM;
}

// Turns a cached glyph into a screen rectangle and a texture rectangle, then moves the pen *x past
// it. *y is read but not changed.
void get_quad(fontatlas_t* stash, fontatlas_font_t* font, int prev_glyph_index,
              fontatlas_glyph_t* glyph, float scale, float spacing, float* x, float* y,
              fontatlas_quad_t* q) {
  // An index of -1 means there is no previous glyph, so neither kerning nor letter spacing comes
  // before the first one.
  if (prev_glyph_index != -1) *x += fontatlas_kern_advance(font, prev_glyph_index, glyph->index, scale) + spacing;

  // The texture rectangle is inset by one pixel to keep the bilinear filter
  // inside the glyph's cleared border.
  float xoff = (short)(glyph->xoff + 1);
  float yoff = (short)(glyph->yoff + 1);
  // On screen only the differences of these corners count, so a glyph that was merely measured,
  // with x0 at -1, gets the right size: 12 wide gives 0 to 10, just as one placed at 50 gives 51
  // to 61.
  float x0 = (float)(glyph->x0 + 1);
  float y0 = (float)(glyph->y0 + 1);
  float x1 = (float)(glyph->x1 - 1);
  float y1 = (float)(glyph->y1 - 1);
  int snap = get_state(stash)->pixel_snap;

  if (stash->params.flags & FONTATLAS_ZeroTopLeft) {
    float rx = *x + xoff;
    float ry = *y + yoff;
    // Only the origin is rounded. Width and height are whole pixels already, so a snapped glyph
    // maps its texels one to one to the screen.
    if (snap) {
      rx = (float)(int)(rx + 0.5f);
      ry = (float)(int)(ry + 0.5f);
    }
    q->x0 = rx;
    q->y0 = ry;
    q->x1 = rx + x1 - x0;
    q->y1 = ry + y1 - y0;
  } else {
    float rx = *x + xoff;
    // With y pointing up the offset is subtracted, and y1 ends below y0.
    float ry = *y - yoff;
    if (snap) {
      rx = (float)(int)(rx + 0.5f);
      ry = (float)(int)(ry + 0.5f);
    }
    q->x0 = rx;
    q->y0 = ry;
    q->x1 = rx + x1 - x0;
    q->y1 = ry - y1 + y0;
  }
  // Texels become 0 to 1 coordinates of the present atlas size, so quads already built go stale
  // once that size changes.
  q->s0 = x0 * stash->itw;
  q->t0 = y0 * stash->ith;
  q->s1 = x1 * stash->itw;
  q->t1 = y1 * stash->ith;

  // xadv is in tenths of a pixel. An advance of 86 moves the pen by 9 with snapping and by 8.6
  // without.
  if (snap)
    *x += (float)(int)((float)glyph->xadv / 10.0f + 0.5f);
  else
    *x += (float)glyph->xadv / 10.0f;
}

// Uploads changed texels first and draws second, because the queued vertices may sample glyphs
// that were rendered a moment ago.
void flush(fontatlas_t* stash) {
  if (stash->dirty_rect[0] < stash->dirty_rect[2] && stash->dirty_rect[1] < stash->dirty_rect[3]) {
    if (stash->params.render_update != nullptr)
      stash->params.render_update(stash->params.user_ptr, stash->dirty_rect, stash->tex_data);
    // Back to the empty form, with the minimums at the far edge and the maximums at 0. The test
    // above fails on it until a change is merged in.
    stash->dirty_rect[0] = stash->params.width;
    stash->dirty_rect[1] = stash->params.height;
    stash->dirty_rect[2] = 0;
    stash->dirty_rect[3] = 0;
  }
  if (stash->nverts > 0) {
    if (stash->params.render_draw != nullptr)
      stash->params.render_draw(stash->params.user_ptr, stash->verts, stash->tcoords,
                                stash->colors, stash->nverts);
    stash->nverts = 0;
  }
}

// Does not check for room: callers flush first when their whole shape would not fit in
// FONTATLAS_VERTEX_COUNT.
void vertex(fontatlas_t* stash, float x, float y, float s, float t, unsigned int c) {
  stash->verts[stash->nverts * 2 + 0] = x;
  stash->verts[stash->nverts * 2 + 1] = y;
  stash->tcoords[stash->nverts * 2 + 0] = s;
  stash->tcoords[stash->nverts * 2 + 1] = t;
  stash->colors[stash->nverts] = c;
  stash->nverts++;
}

// The amount to add to y to reach the baseline. With y down, size 10, ascender 0.8 and descender
// -0.2, Top gives 8, Middle 3 and Bottom -2. The first matching flag wins, and no flag means the
// baseline.
float vert_align(fontatlas_t* stash, const fontatlas_font_t* font, int align, short isize) {
  float size = (float)isize / 10.0f;
  float sign = (stash->params.flags & FONTATLAS_ZeroTopLeft) ? 1.0f : -1.0f;
  if (align & NANOVGALIGN_Top) return sign * font->ascender * size;
  if (align & NANOVGALIGN_Middle) return sign * (font->ascender + font->descender) / 2.0f * size;
  if (align & NANOVGALIGN_Baseline) return 0.0f;
  if (align & NANOVGALIGN_Bottom) return sign * font->descender * size;
  return 0.0f;
}

}  // namespace

// --- creation and deletion ---------------------------------------------------------------

fontatlas_t* fontatlas_create(const fontatlas_params_t* params) {
  // Zeroed memory lets the error path hand a half-built atlas to fontatlas_delete: the counts are
  // 0 and pointers not yet set are null.
  auto* stash = static_cast<fontatlas_t*>(std::calloc(1, sizeof(fontatlas_t)));
  if (stash == nullptr) return nullptr;
  stash->params = *params;

  stash->scratch = static_cast<unsigned char*>(std::malloc(FONTATLAS_SCRATCH_BUF_SIZE));
  if (stash->scratch == nullptr) goto error;
  // The scratch area doubles as the mark that this atlas holds a FreeType user.
  if (g_ftlib_users == 0 && FT_Init_FreeType(&g_ftlib) != 0) {
    std::free(stash->scratch);
    stash->scratch = nullptr;
    goto error;
  }
  g_ftlib_users++;

  if (stash->params.render_create != nullptr &&
      stash->params.render_create(stash->params.user_ptr, stash->params.width,
                                  stash->params.height) == 0)
    goto error;

  stash->atlas = fontatlas_packer_create(stash->params.width, stash->params.height, FONTATLAS_INIT_ATLAS_NODES);
  if (stash->atlas == nullptr) goto error;

  stash->fonts = static_cast<fontatlas_font_t**>(
      std::calloc(FONTATLAS_INIT_FONTS, sizeof(fontatlas_font_t*)));
  if (stash->fonts == nullptr) goto error;
  stash->cfonts = FONTATLAS_INIT_FONTS;
  stash->nfonts = 0;

  stash->itw = 1.0f / (float)stash->params.width;
  stash->ith = 1.0f / (float)stash->params.height;
  stash->tex_data = static_cast<unsigned char*>(
      std::calloc((size_t)stash->params.width * (size_t)stash->params.height, 1));
  if (stash->tex_data == nullptr) goto error;

  // Nothing is dirty yet. With the minimums at the far edge, the first change replaces all four
  // values.
  stash->dirty_rect[0] = stash->params.width;
  stash->dirty_rect[1] = stash->params.height;
  stash->dirty_rect[2] = 0;
  stash->dirty_rect[3] = 0;

  // A full-coverage block for drawing solid debug shapes through the atlas.
  add_white_rect(stash, 2, 2);

  // The push has to come first: fontatlas_clear_state writes to the top state, and before the push
  // there is none.
  fontatlas_push_state(stash);
  fontatlas_clear_state(stash);
  return stash;

error:
  fontatlas_delete(stash);
  return nullptr;
}

void fontatlas_delete(fontatlas_t* stash) {
  if (stash == nullptr) return;
  if (stash->params.render_delete != nullptr) stash->params.render_delete(stash->params.user_ptr);
  // Faces belong to the FreeType library, so they are closed before the library may be shut down
  // below.
  for (int i = 0; i < stash->nfonts; ++i) free_font(stash->fonts[i]);
  fontatlas_packer_delete(stash->atlas);
  std::free(stash->fonts);
  std::free(stash->tex_data);
  std::free(stash->scratch);
  if (stash->scratch != nullptr && g_ftlib_users > 0 && --g_ftlib_users == 0) {
    FT_Done_FreeType(g_ftlib);
    g_ftlib = nullptr;
  }
  std::free(stash);
}

// The handler is told of a full atlas and of state stack errors. For a full atlas it can make
// room, by expanding or resetting, before it returns: fontatlas_get_glyph then tries once more.
void fontatlas_set_error_callback(fontatlas_t* stash,
                                  void (*callback)(void* uptr, int error, int val), void* uptr) {
  stash->handle_error = callback;
  stash->error_uptr = uptr;
}

void fontatlas_get_atlas_size(fontatlas_t* stash, int* width, int* height) {
  *width = stash->params.width;
  *height = stash->params.height;
}

// Enlarges the atlas and keeps every glyph where it is, so cached glyphs stay valid. It never
// shrinks: a smaller size is raised to the present one, and if nothing grows it returns 1 at once.
// 0 means failure.
int fontatlas_expand_atlas(fontatlas_t* stash, int width, int height) {
  width = std::max(width, stash->params.width);
  height = std::max(height, stash->params.height);
  if (width == stash->params.width && height == stash->params.height) return 1;

  // Queued vertices hold texture coordinates for the old size, so they must be drawn before it
  // changes.
  flush(stash);
  if (stash->params.render_resize != nullptr &&
      stash->params.render_resize(stash->params.user_ptr, width, height) == 0)
    return 0;

  auto* data = static_cast<unsigned char*>(std::calloc((size_t)width * (size_t)height, 1));
  if (data == nullptr) return 0;
  // Copied row by row, as the rows of the new image are longer; the added area stays 0.
  for (int i = 0; i < stash->params.height; i++) {
    std::memcpy(&data[(size_t)i * (size_t)width], &stash->tex_data[(size_t)i * (size_t)stash->params.width],
                (size_t)stash->params.width);
  }
  std::free(stash->tex_data);
  stash->tex_data = data;

  fontatlas_packer_expand(stash->atlas, width, height);

  // Marks the old content for upload into the resized texture. Below the lowest point of the
  // skyline nothing has been placed, so the area ends there. params.width still holds the old
  // width, which is why it is updated only afterwards.
  short maxy = 0;
  for (int i = 0; i < stash->atlas->nnodes; i++) maxy = std::max(maxy, stash->atlas->nodes[i].y);
  stash->dirty_rect[0] = 0;
  stash->dirty_rect[1] = 0;
  stash->dirty_rect[2] = stash->params.width;
  stash->dirty_rect[3] = maxy;

  stash->params.width = width;
  stash->params.height = height;
  stash->itw = 1.0f / (float)stash->params.width;
  stash->ith = 1.0f / (float)stash->params.height;
  return 1;
}

// Empties the atlas and gives it a new size, which may be smaller. Fonts stay loaded, but their
// glyphs are forgotten and rendered again on demand.
int fontatlas_reset_atlas(fontatlas_t* stash, int width, int height) {
  // Draws what is queued while the glyphs it refers to are still in the texture.
  flush(stash);
  if (stash->params.render_resize != nullptr &&
      stash->params.render_resize(stash->params.user_ptr, width, height) == 0)
    return 0;

  fontatlas_packer_reset(stash->atlas, width, height);

  auto* data = static_cast<unsigned char*>(
      std::realloc(stash->tex_data, (size_t)width * (size_t)height));
  if (data == nullptr) return 0;
  stash->tex_data = data;
  std::memset(stash->tex_data, 0, (size_t)width * (size_t)height);

  stash->dirty_rect[0] = width;
  stash->dirty_rect[1] = height;
  stash->dirty_rect[2] = 0;
  stash->dirty_rect[3] = 0;

  // Cached positions point into the cleared image, so each font's glyph count and hash table are
  // emptied. The glyph arrays keep their memory for reuse.
  for (int i = 0; i < stash->nfonts; i++) {
    fontatlas_font_t* font = stash->fonts[i];
    font->nglyphs = 0;
    for (int& entry : font->lut) entry = -1;
  }

  stash->params.width = width;
  stash->params.height = height;
  stash->itw = 1.0f / (float)stash->params.width;
  stash->ith = 1.0f / (float)stash->params.height;

  // The reset removed the white block too; it is placed again before any glyph can take its spot.
  add_white_rect(stash, 2, 2);
  return 1;
}

// --- fonts ------------------------------------------------------------------------------------

int fontatlas_add_font(fontatlas_t* stash, const char* name, const char* path, int font_index) {
  FILE* fp = std::fopen(path, "rb");
  if (fp == nullptr) return -1;
  unsigned char* data = nullptr;
  std::fseek(fp, 0, SEEK_END);
  long size = std::ftell(fp);
  std::fseek(fp, 0, SEEK_SET);
  // Refuses an empty file as well as a failed ftell, which returns -1.
  if (size <= 0) {
    std::fclose(fp);
    return -1;
  }
  data = static_cast<unsigned char*>(std::malloc((size_t)size));
  if (data == nullptr) {
    std::fclose(fp);
    return -1;
  }
  size_t read = std::fread(data, 1, (size_t)size, fp);
  std::fclose(fp);
  if (read != (size_t)size) {
    std::free(data);
    return -1;
  }
  // Passing 1 for free_data hands the buffer over. The callee frees it even when it fails, so it
  // must not be freed here.
  return fontatlas_add_font_mem(stash, name, data, (int)size, 1, font_index);
}

// Registers a font from memory and returns its index, or -1. With free_data set the atlas owns the
// buffer from here on, on failure too. Otherwise the caller must keep the buffer alive as long as
// the font, since FreeType reads from it and makes no copy.
int fontatlas_add_font_mem(fontatlas_t* stash, const char* name, unsigned char* data, int ndata,
                           int free_data, int font_index) {
  int idx = alloc_font(stash);
  if (idx == -1) {
    if (free_data && data) std::free(data);
    return -1;
  }
  fontatlas_font_t* font = stash->fonts[idx];
  // strncpy leaves no terminator when the name fills the field, so the next line sets one; a
  // longer name is cut.
  std::strncpy(font->name, name, sizeof(font->name));
  font->name[sizeof(font->name) - 1] = '\0';
  // -1 marks an empty bucket; the 0 left by calloc would point at the first glyph.
  for (int& entry : font->lut) entry = -1;
  font->data_size = ndata;
  font->data = data;
  font->free_data = (unsigned char)free_data;

  stash->nscratch = 0;
  FT_Face face = nullptr;
  if (FT_New_Memory_Face(g_ftlib, data, ndata, font_index, &face) != 0) {
    // The new font is the last entry, so lowering the count removes it from the list. free_font
    // also releases the buffer if the atlas owns it.
    free_font(font);
    stash->nfonts--;
    return -1;
  }
  font->face = face;

  // Line gap folded into the ascender, all normalised to a size of 1.
  int ascent = face->ascender;
  int descent = face->descender;
  // With ascender 800, descender -200 and height 1200 the gap is 200 and the ascender becomes
  // 1000. Divided by the total of 1200 this gives 0.833 and -0.167, and a line height of 1.
  int line_gap = face->height - (ascent - descent);
  ascent += line_gap;
  int fh = ascent - descent;
  font->ascender = (float)ascent / (float)fh;
  font->descender = (float)descent / (float)fh;
  font->lineh = font->ascender - font->descender;
  return idx;
}

// Needs an exact match with the stored name and returns the first of several equal ones. The -1
// for no match may be set as the font: the text functions check the index and do nothing.
int fontatlas_find_font(fontatlas_t* stash, const char* name) {
  for (int i = 0; i < stash->nfonts; i++) {
    if (std::strcmp(stash->fonts[i]->name, name) == 0) return i;
  }
  return -1;
}

// Fallbacks are searched in the order they were added. Both indices must belong to loaded fonts,
// as they are used unchecked. Returns 0 when the list is full.
int fontatlas_add_fallback_font(fontatlas_t* stash, int base, int fallback) {
  fontatlas_font_t* base_font = stash->fonts[base];
  if (base_font->nfallbacks < FONTATLAS_MAX_FALLBACKS) {
    base_font->fallbacks[base_font->nfallbacks++] = fallback;
    return 1;
  }
  return 0;
}

// Cached glyphs may have been rendered by a fallback that is now removed, so the cache is dropped
// as well. Their space in the atlas is not given back until the atlas is reset.
void fontatlas_reset_fallback_font(fontatlas_t* stash, int base) {
  fontatlas_font_t* base_font = stash->fonts[base];
  base_font->nfallbacks = 0;
  base_font->nglyphs = 0;
  for (int& entry : base_font->lut) entry = -1;
}

// --- state -----------------------------------------------------------------------------------------

void fontatlas_push_state(fontatlas_t* stash) {
  if (stash->nstates >= FONTATLAS_MAX_STATES) {
    if (stash->handle_error) stash->handle_error(stash->error_uptr, FONTATLASERROR_StatesOverflow, 0);
    return;
  }
  // A new state starts as a copy of the current one, so settings carry over until changed; the
  // first push has nothing to copy.
  if (stash->nstates > 0) stash->states[stash->nstates] = stash->states[stash->nstates - 1];
  stash->nstates++;
}

void fontatlas_pop_state(fontatlas_t* stash) {
  // The bottom state stays, because get_state relies on there being one.
  if (stash->nstates <= 1) {
    if (stash->handle_error) stash->handle_error(stash->error_uptr, FONTATLASERROR_StatesUnderflow, 0);
    return;
  }
  stash->nstates--;
}

// Resets the top state only. Font 0 is the first font added and may not exist yet, which the text
// functions check for.
void fontatlas_clear_state(fontatlas_t* stash) {
  fontatlas_state_t* state = get_state(stash);
  state->size = 12.0f;
  state->color = 0xffffffff;
  state->font = 0;
  state->blur = 0;
  state->spacing = 0;
  state->align = NANOVGALIGN_Left | NANOVGALIGN_Baseline;
  state->pixel_snap = 1;
}

// The setters change the top state only, so a pop brings the earlier values back. Sizes are in
// pixels and later cut to tenths: 12.34 is used as 12.3.
void fontatlas_set_size(fontatlas_t* stash, float size) { get_state(stash)->size = size; }
void fontatlas_set_color(fontatlas_t* stash, unsigned int color) { get_state(stash)->color = color; }
void fontatlas_set_spacing(fontatlas_t* stash, float spacing) { get_state(stash)->spacing = spacing; }
void fontatlas_set_blur(fontatlas_t* stash, float blur) { get_state(stash)->blur = blur; }
void fontatlas_set_align(fontatlas_t* stash, int align) { get_state(stash)->align = align; }
void fontatlas_set_font(fontatlas_t* stash, int font) { get_state(stash)->font = font; }
void fontatlas_set_pixel_snap(fontatlas_t* stash, int on) { get_state(stash)->pixel_snap = on; }

// --- glyphs -------------------------------------------------------------------------------------------

float fontatlas_kern_advance(fontatlas_font_t* font, int glyph1, int glyph2, float scale) {
  // Kerning in font units times the scale of this size: the face's pixel size
  // is only set when a glyph is rendered, so a scaled kerning would belong to
  // whatever size was rendered last.
  FT_Vector kerning;
  // A failed lookup counts as no kerning, so the text is still laid out.
  if (FT_Get_Kerning(face_of(font), (FT_UInt)glyph1, (FT_UInt)glyph2, FT_KERNING_UNSCALED,
                     &kerning) != 0)
    return 0.0f;
  return (float)kerning.x * scale;
}

// Returns the glyph for a codepoint, size and blur, from the font's cache or freshly rendered.
// With FONTATLASGLYPH_Optional it only measures: the entry gets metrics but no atlas space. With
// FONTATLASGLYPH_Required it also has a bitmap, and an entry measured earlier is upgraded in
// place. Returns null for sizes below 0.2 pixels, a full atlas or no memory. The pointer is valid
// only until the next glyph is added.
fontatlas_glyph_t* fontatlas_get_glyph(fontatlas_t* stash, fontatlas_font_t* font,
                                       unsigned int codepoint, short isize, short iblur,
                                       int bitmap_option) {
  if (isize < 2) return nullptr;
  // Limited before the lookup, so that blurs of 20 and 25 share one cache entry.
  if (iblur > 20) iblur = 20;
  // Room around the bitmap for the blur to spread, plus two pixels: get_quad trims one per side
  // and the other stays as margin. An 8 by 10 bitmap without blur takes 12 by 14.
  int pad = iblur + 2;
  stash->nscratch = 0;

  // The mask works as a modulo only while the table size is a power of two.
  unsigned int h = hashint(codepoint) & (FONTATLAS_HASH_LUT_SIZE - 1);
  int i = font->lut[h];
  fontatlas_glyph_t* glyph = nullptr;
  while (i != -1) {
    fontatlas_glyph_t* candidate = &font->glyphs[i];
    if (candidate->codepoint == codepoint && candidate->size == isize && candidate->blur == iblur) {
      glyph = candidate;
      // An entry that was only measured has x0 and y0 at -1, which is enough for a measuring
      // caller.
      if (bitmap_option == FONTATLASGLYPH_Optional || (glyph->x0 >= 0 && glyph->y0 >= 0)) return glyph;
      break;  // measured before, now it needs its bitmap
    }
    i = candidate->next;
  }

  // The first font (the requested one, then its fallbacks) that has the glyph
  // renders it; none gives the requested font's missing-glyph box.
  fontatlas_font_t* render_font = font;
  int g = (int)FT_Get_Char_Index(face_of(font), codepoint);
  // FreeType reports index 0 for a character the face lacks. If no fallback has it either, g stays
  // 0.
  if (g == 0) {
    for (int k = 0; k < font->nfallbacks; ++k) {
      fontatlas_font_t* fallback = stash->fonts[font->fallbacks[k]];
      int fallback_index = (int)FT_Get_Char_Index(face_of(fallback), codepoint);
      if (fallback_index != 0) {
        g = fallback_index;
        render_font = fallback;
        break;
      }
    }
  }

  FT_Face face = face_of(render_font);
  float scale = font_scale(render_font, isize);
  int advance = 0, x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  // If rendering fails, the glyph is still cached as an empty box with no advance, so it is not
  // tried again on each use.
  bool rendered = false;
  // The face is shared by all sizes, so its pixel size is set for each render. It is a whole
  // number: size 12.5 renders at 12 pixels, while the advance below uses the exact scale.
  if (FT_Set_Pixel_Sizes(face, 0, (FT_UInt)(isize / 10)) == 0 &&
      FT_Load_Glyph(face, (FT_UInt)g, FT_LOAD_RENDER | FT_LOAD_FORCE_AUTOHINT | FT_LOAD_TARGET_LIGHT) == 0) {
    FT_Fixed adv = 0;
    if (FT_Get_Advance(face, (FT_UInt)g, FT_LOAD_NO_SCALE, &adv) == 0) {
      FT_GlyphSlot slot = face->glyph;
      advance = (int)adv;
      x0 = slot->bitmap_left;
      x1 = x0 + (int)slot->bitmap.width;
      // FreeType measures bitmap_top upwards from the baseline; the sign is turned because rows
      // here count downwards.
      y0 = -slot->bitmap_top;
      y1 = y0 + (int)slot->bitmap.rows;
      rendered = true;
    }
  }
  int gw = x1 - x0 + pad * 2;
  int gh = y1 - y0 + pad * 2;

  int gx, gy;
  if (bitmap_option == FONTATLASGLYPH_Required) {
    // When the atlas is full, the handler gets one chance to make room and the rectangle is tried
    // once more. Without a handler the glyph is given up.
    int added = fontatlas_packer_add_rect(stash->atlas, gw, gh, &gx, &gy);
    if (added == 0 && stash->handle_error != nullptr) {
      stash->handle_error(stash->error_uptr, FONTATLASERROR_AtlasFull, 0);
      added = fontatlas_packer_add_rect(stash->atlas, gw, gh, &gx, &gy);
    }
    if (added == 0) return nullptr;
  } else {
    gx = -1;
    gy = -1;
  }

  if (glyph == nullptr) {
    glyph = alloc_glyph(font);
    if (glyph == nullptr) return nullptr;
    glyph->codepoint = codepoint;
    glyph->size = isize;
    glyph->blur = iblur;
    glyph->next = 0;
    // The new entry becomes the head of its chain and points to the former head, or to -1 in an
    // empty bucket.
    glyph->next = font->lut[h];
    font->lut[h] = font->nglyphs - 1;
  }
  glyph->index = g;
  glyph->x0 = (short)gx;
  glyph->y0 = (short)gy;
  glyph->x1 = (short)(glyph->x0 + gw);
  glyph->y1 = (short)(glyph->y0 + gh);
  // Kept in tenths of a pixel: 1024 units at a scale of 1/128 are 8 pixels, stored as 80.
  glyph->xadv = (short)(scale * (float)advance * 10.0f);
  // Offsets from the pen to the padded box, so the padding moves the origin up and left and the
  // glyph itself stays in place.
  glyph->xoff = (short)(x0 - pad);
  glyph->yoff = (short)(y0 - pad);

  if (bitmap_option == FONTATLASGLYPH_Optional) return glyph;

  // Copy the coverage with the atlas width as stride.
  int atlas_w = stash->params.width;
  unsigned char* dst = &stash->tex_data[(glyph->x0 + pad) + (glyph->y0 + pad) * atlas_w];
  if (rendered) {
    FT_GlyphSlot slot = face->glyph;
    int bw = (int)slot->bitmap.width;
    int bh = (int)slot->bitmap.rows;
    for (int y = 0; y < bh; y++) {
      for (int x = 0; x < bw; x++) dst[y * atlas_w + x] = slot->bitmap.buffer[y * bw + x];
    }
  }

  // A cleared one-pixel border keeps neighbours out of the bilinear filter.
  dst = &stash->tex_data[glyph->x0 + glyph->y0 * atlas_w];
  for (int y = 0; y < gh; y++) {
    dst[y * atlas_w] = 0;
    dst[gw - 1 + y * atlas_w] = 0;
  }
  for (int x = 0; x < gw; x++) {
    dst[x] = 0;
    dst[x + (gh - 1) * atlas_w] = 0;
  }

  // Blurred only after the border is cleared, since each sweep starts from an edge taken to be 0.
  // The whole padded box is passed, so the blur can spread beyond the bitmap.
  if (iblur > 0) {
    stash->nscratch = 0;
    blur(stash, dst, gw, gh, atlas_w, iblur);
  }

  // Only marked here; the upload happens in flush, or when the caller asks
  // fontatlas_validate_texture.
  stash->dirty_rect[0] = std::min(stash->dirty_rect[0], (int)glyph->x0);
  stash->dirty_rect[1] = std::min(stash->dirty_rect[1], (int)glyph->y0);
  stash->dirty_rect[2] = std::max(stash->dirty_rect[2], (int)glyph->x1);
  stash->dirty_rect[3] = std::max(stash->dirty_rect[3], (int)glyph->y1);
  return glyph;
}

// --- text ---------------------------------------------------------------------------------------------

float fontatlas_draw_text(fontatlas_t* stash, float x, float y, const char* str, const char* end) {
  fontatlas_state_t* state = get_state(stash);
  // Without a usable font nothing is drawn, and the pen position comes back unchanged.
  if (state->font < 0 || state->font >= stash->nfonts) return x;
  fontatlas_font_t* font = stash->fonts[state->font];
  if (font->data == nullptr) return x;

  short isize = (short)(state->size * 10.0f);
  short iblur = (short)state->blur;
  float scale = font_scale(font, isize);
  if (end == nullptr) end = str + std::strlen(str);

  // Right and centred text is measured first and the pen moved back by all or half of its advance.
  // Left is tested first, so it wins if several flags are set.
  if (state->align & NANOVGALIGN_Left) {
  } else if (state->align & NANOVGALIGN_Right) {
    x -= fontatlas_text_bounds(stash, x, y, str, end, nullptr);
  } else if (state->align & NANOVGALIGN_Center) {
    x -= fontatlas_text_bounds(stash, x, y, str, end, nullptr) * 0.5f;
  }
  y += vert_align(stash, font, state->align, isize);

  unsigned int codepoint = 0, utf8state = 0;
  int prev_glyph_index = -1;
  fontatlas_quad_t q;
  for (; str != end; ++str) {
    // Skips on until a codepoint is complete. After a malformed byte the decoder stays in its
    // reject state, so the rest of the text is not drawn.
    if (decutf8(&utf8state, &codepoint, *(const unsigned char*)str)) continue;
    fontatlas_glyph_t* glyph = fontatlas_get_glyph(stash, font, codepoint, isize, iblur, FONTATLASGLYPH_Required);
    if (glyph != nullptr) {
      get_quad(stash, font, prev_glyph_index, glyph, scale, state->spacing, &x, &y, &q);
      // Each glyph takes six vertices, two triangles that share a diagonal. A full buffer is drawn
      // in between, together with the upload of the glyphs it needs.
      if (stash->nverts + 6 > FONTATLAS_VERTEX_COUNT) flush(stash);
      vertex(stash, q.x0, q.y0, q.s0, q.t0, state->color);
      vertex(stash, q.x1, q.y1, q.s1, q.t1, state->color);
      vertex(stash, q.x1, q.y0, q.s1, q.t0, state->color);
      vertex(stash, q.x0, q.y0, q.s0, q.t0, state->color);
      vertex(stash, q.x0, q.y1, q.s0, q.t1, state->color);
      vertex(stash, q.x1, q.y1, q.s1, q.t1, state->color);
    }
    // After a missing glyph the next one gets no kerning or spacing.
    prev_glyph_index = glyph != nullptr ? glyph->index : -1;
  }
  // Draws what remains. The returned pen position lets a caller continue with more text on the
  // same line.
  flush(stash);
  return x;
}

// Prepares a walk over the text, one glyph per fontatlas_text_iter_next. Font, size, blur and
// spacing are copied from the state, so later changes to them do not reach the iterator; pixel
// snapping is still read from the state for each quad. Returns 0 without a usable font.
int fontatlas_text_iter_init(fontatlas_t* stash, fontatlas_text_iter_t* iter, float x, float y,
                             const char* str, const char* end, int bitmap_option) {
  fontatlas_state_t* state = get_state(stash);
  std::memset(iter, 0, sizeof(*iter));
  if (state->font < 0 || state->font >= stash->nfonts) return 0;
  iter->font = stash->fonts[state->font];
  if (iter->font->data == nullptr) return 0;

  iter->isize = (short)(state->size * 10.0f);
  iter->iblur = (short)state->blur;
  iter->scale = font_scale(iter->font, iter->isize);

  if (state->align & NANOVGALIGN_Left) {
  } else if (state->align & NANOVGALIGN_Right) {
    x -= fontatlas_text_bounds(stash, x, y, str, end, nullptr);
  } else if (state->align & NANOVGALIGN_Center) {
    x -= fontatlas_text_bounds(stash, x, y, str, end, nullptr) * 0.5f;
  }
  y += vert_align(stash, iter->font, state->align, iter->isize);

  if (end == nullptr) end = str + std::strlen(str);
  // nextx is where the pen stands after the last glyph, and x is where the current one began.
  iter->x = iter->nextx = x;
  iter->y = iter->nexty = y;
  iter->spacing = state->spacing;
  iter->str = str;
  iter->next = str;
  iter->end = end;
  iter->codepoint = 0;
  iter->prev_glyph_index = -1;
  iter->bitmap_option = bitmap_option;
  return 1;
}

// Decodes the next codepoint, fills the quad and returns 1, or returns 0 at the end. Afterwards
// str is the first byte of the character and next the byte after it. If no glyph could be had it
// still returns 1 but leaves the quad alone; prev_glyph_index is then -1.
int fontatlas_text_iter_next(fontatlas_t* stash, fontatlas_text_iter_t* iter,
                             fontatlas_quad_t* quad) {
  const char* str = iter->next;
  iter->str = iter->next;
  if (str == iter->end) return 0;
  bool complete = false;
  for (; str != iter->end; str++) {
    if (decutf8(&iter->utf8state, &iter->codepoint, *(const unsigned char*)str)) continue;
    str++;
    complete = true;
    iter->x = iter->nextx;
    iter->y = iter->nexty;
    fontatlas_glyph_t* glyph = fontatlas_get_glyph(stash, iter->font, iter->codepoint, iter->isize,
                                                   iter->iblur, iter->bitmap_option);
    if (glyph != nullptr)
      get_quad(stash, iter->font, iter->prev_glyph_index, glyph, iter->scale, iter->spacing,
               &iter->nextx, &iter->nexty, quad);
    iter->prev_glyph_index = glyph != nullptr ? glyph->index : -1;
    break;
  }
  iter->next = str;
  // An invalid or cut-off sequence ends the text: no glyph came out of it.
  return complete ? 1 : 0;
}

// Measures the text and returns its advance; bounds may be null. The result takes the alignment
// into account, so it is the box the text would cover when drawn at x, y.
float fontatlas_text_bounds(fontatlas_t* stash, float x, float y, const char* str,
                            const char* end, float* bounds) {
  fontatlas_state_t* state = get_state(stash);
  if (state->font < 0 || state->font >= stash->nfonts) return 0;
  fontatlas_font_t* font = stash->fonts[state->font];
  if (font->data == nullptr) return 0;

  short isize = (short)(state->size * 10.0f);
  short iblur = (short)state->blur;
  float scale = font_scale(font, isize);

  y += vert_align(stash, font, state->align, isize);

  // The box starts at the pen, so it contains that point even for an empty text.
  float minx = x, maxx = x;
  float miny = y, maxy = y;
  float startx = x;
  if (end == nullptr) end = str + std::strlen(str);

  unsigned int codepoint = 0, utf8state = 0;
  int prev_glyph_index = -1;
  fontatlas_quad_t q;
  for (; str != end; ++str) {
    if (decutf8(&utf8state, &codepoint, *(const unsigned char*)str)) continue;
    // Measuring takes no atlas space, so long texts can be laid out without filling the atlas.
    fontatlas_glyph_t* glyph = fontatlas_get_glyph(stash, font, codepoint, isize, iblur, FONTATLASGLYPH_Optional);
    if (glyph != nullptr) {
      get_quad(stash, font, prev_glyph_index, glyph, scale, state->spacing, &x, &y, &q);
      if (q.x0 < minx) minx = q.x0;
      if (q.x1 > maxx) maxx = q.x1;
      // With y up the quad's y1 is its lower edge, so the two corners swap roles.
      if (stash->params.flags & FONTATLAS_ZeroTopLeft) {
        if (q.y0 < miny) miny = q.y0;
        if (q.y1 > maxy) maxy = q.y1;
      } else {
        if (q.y1 < miny) miny = q.y1;
        if (q.y0 > maxy) maxy = q.y0;
      }
    }
    prev_glyph_index = glyph != nullptr ? glyph->index : -1;
  }

  float advance = x - startx;
  if (state->align & NANOVGALIGN_Left) {
  } else if (state->align & NANOVGALIGN_Right) {
    // The text was measured as if left-aligned and is shifted now that its advance is known: an
    // advance of 40 from x = 100 moves a box of 100 to 140 to 60 to 100.
    minx -= advance;
    maxx -= advance;
  } else if (state->align & NANOVGALIGN_Center) {
    minx -= advance * 0.5f;
    maxx -= advance * 0.5f;
  }
  if (bounds != nullptr) {
    bounds[0] = minx;
    bounds[1] = miny;
    bounds[2] = maxx;
    bounds[3] = maxy;
  }
  return advance;
}

// Each output may be null. Without a usable font they are not written, so callers should set them
// beforehand.
void fontatlas_vert_metrics(fontatlas_t* stash, float* ascender, float* descender, float* lineh) {
  fontatlas_state_t* state = get_state(stash);
  if (state->font < 0 || state->font >= stash->nfonts) return;
  fontatlas_font_t* font = stash->fonts[state->font];
  if (font->data == nullptr) return;
  // Cut to tenths as in the drawing functions, so the metrics match the text as drawn.
  float isize = (float)(short)(state->size * 10.0f);
  if (ascender) *ascender = font->ascender * isize / 10.0f;
  if (descender) *descender = font->descender * isize / 10.0f;
  if (lineh) *lineh = font->lineh * isize / 10.0f;
}

void fontatlas_line_bounds(fontatlas_t* stash, float y, float* miny, float* maxy) {
  fontatlas_state_t* state = get_state(stash);
  if (state->font < 0 || state->font >= stash->nfonts) return;
  fontatlas_font_t* font = stash->fonts[state->font];
  if (font->data == nullptr) return;
  short isize = (short)(state->size * 10.0f);
  // Moves y to the baseline first, so the box follows the vertical alignment. With y down, a
  // baseline at 100, size 10, ascender 0.8 and line height 1 it reaches from 92 to 102.
  y += vert_align(stash, font, state->align, isize);
  if (stash->params.flags & FONTATLAS_ZeroTopLeft) {
    *miny = y - font->ascender * (float)isize / 10.0f;
    *maxy = *miny + font->lineh * (float)isize / 10.0f;
  } else {
    *maxy = y + font->descender * (float)isize / 10.0f;
    *miny = *maxy - font->lineh * (float)isize / 10.0f;
  }
}

// The atlas keeps ownership, and the pointer is good only until the atlas is expanded or reset, as
// both replace the image.
const unsigned char* fontatlas_get_texture_data(fontatlas_t* stash, int* width, int* height) {
  if (width != nullptr) *width = stash->params.width;
  if (height != nullptr) *height = stash->params.height;
  return stash->tex_data;
}

// For callers that fetch changes themselves instead of through render_update: copies the dirty
// rectangle and marks it clean. flush clears the same rectangle, so a change is reported by only
// one of the two. On 0, dirty is not written.
int fontatlas_validate_texture(fontatlas_t* stash, int* dirty) {
  if (stash->dirty_rect[0] < stash->dirty_rect[2] && stash->dirty_rect[1] < stash->dirty_rect[3]) {
    dirty[0] = stash->dirty_rect[0];
    dirty[1] = stash->dirty_rect[1];
    dirty[2] = stash->dirty_rect[2];
    dirty[3] = stash->dirty_rect[3];
    stash->dirty_rect[0] = stash->params.width;
    stash->dirty_rect[1] = stash->params.height;
    stash->dirty_rect[2] = 0;
    stash->dirty_rect[3] = 0;
    return 1;
  }
  return 0;
}

void fontatlas_draw_debug(fontatlas_t* stash, float x, float y) {
  int w = stash->params.width;
  int h = stash->params.height;
  // Solid shapes sample the corner shared by the first four texels, so they rely on the 2 by 2
  // white block lying at the atlas origin.
  float u = w == 0 ? 0 : (1.0f / (float)w);
  float v = h == 0 ? 0 : (1.0f / (float)h);

  // Makes room for the background and the texture together, twelve vertices.
  if (stash->nverts + 6 + 6 > FONTATLAS_VERTEX_COUNT) flush(stash);

  // Background.
  vertex(stash, x + 0, y + 0, u, v, 0x0fffffff);
  vertex(stash, x + (float)w, y + (float)h, u, v, 0x0fffffff);
  vertex(stash, x + (float)w, y + 0, u, v, 0x0fffffff);
  vertex(stash, x + 0, y + 0, u, v, 0x0fffffff);
  vertex(stash, x + 0, y + (float)h, u, v, 0x0fffffff);
  vertex(stash, x + (float)w, y + (float)h, u, v, 0x0fffffff);

  // The atlas texture.
  vertex(stash, x + 0, y + 0, 0, 0, 0xffffffff);
  vertex(stash, x + (float)w, y + (float)h, 1, 1, 0xffffffff);
  vertex(stash, x + (float)w, y + 0, 1, 0, 0xffffffff);
  vertex(stash, x + 0, y + 0, 0, 0, 0xffffffff);
  vertex(stash, x + 0, y + (float)h, 0, 1, 0xffffffff);
  vertex(stash, x + (float)w, y + (float)h, 1, 1, 0xffffffff);

  // The skyline, one bar per node.
  for (int i = 0; i < stash->atlas->nnodes; i++) {
    const fontatlas_packer_node_t* n = &stash->atlas->nodes[i];
    // Checked for each bar, since a long skyline can need more vertices than one buffer holds.
    if (stash->nverts + 6 > FONTATLAS_VERTEX_COUNT) flush(stash);
    float nx = x + n->x, ny = y + n->y, nw = n->width;
    vertex(stash, nx + 0, ny + 0, u, v, 0xc00000ff);
    vertex(stash, nx + nw, ny + 1, u, v, 0xc00000ff);
    vertex(stash, nx + nw, ny + 0, u, v, 0xc00000ff);
    vertex(stash, nx + 0, ny + 0, u, v, 0xc00000ff);
    vertex(stash, nx + 0, ny + 1, u, v, 0xc00000ff);
    vertex(stash, nx + nw, ny + 1, u, v, 0xc00000ff);
  }
  flush(stash);
}
