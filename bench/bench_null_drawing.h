#pragma once
// A drawing back end that takes every call and draws nothing, so a benchmark
// can time the drawing library's and a panel's own share of a frame beside the
// same frame through OpenGL.
//
//   nanovg_params_t p = bench_null_drawing_params(512);
//   nanovg_context_t* ctx = nanovg_create_context(&p);
#include <cstring>

#include "ob/draw/nanovg.h"

// Every texture made reads `textureSize` square.
inline nanovg_params_t bench_null_drawing_params(int textureSize) {
  static int s_textureSize = 0;
  s_textureSize = textureSize;
  nanovg_params_t p;
  std::memset(&p, 0, sizeof(p));
  p.edge_antialias = 1;
  p.render_create = [](void*) -> int { return 1; };
  p.render_create_texture = [](void*, int, int, int, int, const unsigned char*) -> int {
    static int next = 0;
    return ++next;
  };
  p.render_delete_texture = [](void*, int) -> int { return 1; };
  p.render_update_texture = [](void*, int, int, int, int, int, const unsigned char*) -> int { return 1; };
  p.render_get_texture_size = [](void*, int, int* w, int* h) -> int {
    *w = *h = s_textureSize;
    return 1;
  };
  p.render_viewport = [](void*, float, float, float, float, float) {};
  p.render_flush = [](void*) {};
  p.render_cancel = [](void*) {};
  p.render_fill = [](void*, const nanovg_paint_t*, nanovg_composite_state_t, const nanovg_scissor_t*, float,
                     const float*, const nanovg_path_t*, int) {};
  p.render_stroke = [](void*, const nanovg_paint_t*, nanovg_composite_state_t, const nanovg_scissor_t*, float, float,
                       const nanovg_path_t*, int) {};
  p.render_triangles = [](void*, const nanovg_paint_t*, nanovg_composite_state_t, const nanovg_scissor_t*,
                          const nanovg_vertex_t*, int, float) {};
  p.render_delete = [](void*) {};
  return p;
}
