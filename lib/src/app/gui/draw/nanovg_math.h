#pragma once
// Small float helpers the path builder, the tessellator, the text and the
// context share.
#include <cmath>

#include "ob/draw/nanovg.h"

namespace nanovg_math {

inline float clampf(float a, float mn, float mx) { return a < mn ? mn : (a > mx ? mx : a); }

// Scales (x, y) to unit length in place; returns the length it had.
inline float normalize(float* x, float* y) {
  float d = std::sqrt((*x) * (*x) + (*y) * (*y));
  if (d > 1e-6f) {
    float id = 1.0f / d;
    *x *= id;
    *y *= id;
  }
  return d;
}

inline int pt_equals(float x1, float y1, float x2, float y2, float tol) {
  float dx = x2 - x1;
  float dy = y2 - y1;
  return dx * dx + dy * dy < tol * tol;
}

// Sets one vertex: position and texture coordinate.
inline void vset(nanovg_vertex_t* vtx, float x, float y, float u, float v) {
  vtx->x = x;
  vtx->y = y;
  vtx->u = u;
  vtx->v = v;
}

}  // namespace nanovg_math
