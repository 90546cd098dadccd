// libFuzzer target for outside text (camera and photo names, barcode
// contents) through the drawing library's text paths, over a back end that
// draws nothing.
//
// Invariants beyond "no crash": line breaking stays inside the text and makes
// progress, glyph positions move forward, and text runs hand over whole quads.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "fuzz_common.h"
#include "ob/draw/nanovg_internal.h"

namespace {

// Texture ids count up from 1 across the whole run, so no created texture gets id 0.
int g_textures = 0;
// Raised inside the triangle callback, which returns nothing and so cannot report the fault
// itself; the per-input code reads it after drawing text.
int g_bad_runs = 0;

// The zeroed struct leaves the user pointer null, which is harmless because no callback reads it.
// The lambdas capture nothing, so they convert to plain function pointers and must keep their
// state in globals.
nanovg_params_t null_params() {
  nanovg_params_t p;
  std::memset(&p, 0, sizeof(p));
  p.edge_antialias = 1;
  p.render_create = [](void*) { return 1; };
  p.render_create_texture = [](void*, int, int, int, int, const unsigned char*) { return ++g_textures; };
  p.render_delete_texture = [](void*, int) { return 1; };
  p.render_update_texture = [](void*, int, int, int, int, int, const unsigned char*) { return 1; };
  // The same 512 x 512 is reported for every id, whatever size the texture was created with.
  p.render_get_texture_size = [](void*, int, int* w, int* h) {
    *w = 512;
    *h = 512;
    return 1;
  };
  p.render_viewport = [](void*, float, float, float, float, float) {};
  p.render_flush = [](void*) {};
  p.render_cancel = [](void*) {};
  p.render_fill = [](void*, const nanovg_paint_t*, nanovg_composite_state_t, const nanovg_scissor_t*,
                     float, const float*, const nanovg_path_t*, int) {};
  p.render_stroke = [](void*, const nanovg_paint_t*, nanovg_composite_state_t, const nanovg_scissor_t*,
                       float, float, const nanovg_path_t*, int) {};
  p.render_triangles = [](void*, const nanovg_paint_t*, nanovg_composite_state_t,
                          const nanovg_scissor_t*, const nanovg_vertex_t*, int nverts, float) {
    // A glyph quad is two triangles of three vertices: 12 vertices are two whole quads, while 10
    // would count as a bad run.
    if (nverts % 6 != 0) g_bad_runs++;
  };
  p.render_delete = [](void*) {};
  return p;
}

// Created once and shared by all inputs, so each input sets its own font, size and alignment
// before drawing.
nanovg_context_t* g_ctx = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz_start();
  nanovg_params_t p = null_params();
  g_ctx = nanovg_create_context(&p);
  if (g_ctx == nullptr) fuzz_fail("no drawing context");
  // Demanding id 0 covers a failed load and also guarantees the id that each input later selects.
  if (nanovg_create_font(g_ctx, "sans", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf") != 0)
    fuzz_fail("no DejaVu Sans");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  // The first two bytes choose the size and the box width; the rest is text.
  float font_size = 1.0f + (float)data[0];
  // Widths are odd numbers from 1 to 511, font sizes 1 to 256: bytes 15 and 100 give size 16 and
  // width 201.
  float width = 1.0f + (float)data[1] * 2.0f;
  // The text gets no terminator, so its limit is `end` alone. A two-byte input leaves it empty,
  // with `begin` equal to `end`.
  std::unique_ptr<char[]> text(new char[size - 2 + 1]);
  std::memcpy(text.get(), data + 2, size - 2);
  const char* begin = text.get();
  const char* end = begin + (size - 2);

  nanovg_begin_frame(g_ctx, 640, 480, 1.0f);
  nanovg_font_face_id(g_ctx, 0);
  nanovg_font_size(g_ctx, font_size);
  nanovg_text_align(g_ctx, NANOVGALIGN_Center | NANOVGALIGN_Middle);
  nanovg_text(g_ctx, 10, 10, begin, end);
  if (g_bad_runs != 0) fuzz_fail("a text run handed over a partial quad");
  float bounds[4];
  nanovg_text_bounds(g_ctx, 0, 0, begin, end, bounds);
  nanovg_text_box_bounds(g_ctx, 0, 0, width, begin, end, bounds);
  nanovg_text_box(g_ctx, 0, 0, width, begin, end);

  // Only the first 64 glyphs of a longer text are checked.
  nanovg_glyph_position_t pos[64];
  int n = nanovg_text_glyph_positions(g_ctx, 0, 0, begin, end, pos, 64);
  for (int i = 0; i < n; i++) {
    if (pos[i].str < begin || pos[i].str >= end) fuzz_fail("glyph position outside the text");
    if (i > 0 && pos[i].str <= pos[i - 1].str) fuzz_fail("glyph positions went backwards");
  }

  const char* at = begin;
  nanovg_text_row_t rows[4];
  int rounds = 0;
  // Rows come in batches of up to four, each batch resuming where the last row of the previous one
  // pointed.
  while ((n = nanovg_text_break_lines(g_ctx, at, end, width, rows, 4)) > 0) {
    for (int i = 0; i < n; i++) {
      if (rows[i].start < at || rows[i].start > rows[i].end || rows[i].end > rows[i].next ||
          rows[i].next > end)
        fuzz_fail("a row outside the text");
    }
    if (rows[n - 1].next <= at) fuzz_fail("line breaking made no progress");
    at = rows[n - 1].next;
    // A backstop: each round consumes at least one byte, so a 10-byte input with 8 bytes of text
    // needs at most 8 rounds, below the limit of 11.
    if (++rounds > (int)size + 1) fuzz_fail("line breaking never ended");
  }
  nanovg_end_frame(g_ctx);
  return 0;
}
