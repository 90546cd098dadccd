#pragma once
// Draw-call batching for a back end of the drawing library.
//
// A back end records a frame as calls: each draws with one texture, one blend,
// one block of shader uniforms, and touches only pixels inside the bounds of its
// vertices. The planner puts the calls into batches that the back end draws
// with one draw call each (one per pass for stencil fills), reordering them only
// where that cannot change a pixel:
// - two calls whose bounds overlap keep their order;
// - a batch holds calls of one kind with the same texture, blend and uniform
//   bytes;
// - calls of a stencil kind that overlap never share a batch (one stencil pass
//   would count their union once); overlapping single-pass calls may, and are
//   then drawn in recording order within it.
//
// Usage: describe every call with a nanovg_batch_item_t, call
// nanovg_batch_plan, then draw batch b as items order[batch_first[b]] up to
// order[batch_first[b + 1]] (exclusive), batches in order. The plan keeps its
// memory for the next frame; nanovg_batch_plan_free releases it.
#include "ob/draw/nanovg.h"

enum nanovg_batch_kind_e {
  NANOVGBATCH_Simple = 1,         // one pass, no stencil: convex fills, strokes, triangles
  NANOVGBATCH_Fill = 2,           // stencil, then fringes, then the cover quads
  NANOVGBATCH_StencilStroke = 3,  // strokes drawn once per pixel through the stencil
};

struct nanovg_batch_item_t {
  int kind;
  int image;
  unsigned int blend[4];
  const void* uniforms;  // bytes that must match for two calls to share a batch
  int uniform_bytes;
  float bounds[4];  // min x, min y, max x, max y of every vertex drawn
};

struct nanovg_batch_cell_t;

struct nanovg_batch_plan_t {
  int* order;        // item indices, batch after batch
  int* batch_first;  // nbatches + 1 starts into order
  int nbatches;
  // Scratch, kept across frames.
  int* layer;
  unsigned long long* key;
  int citems;
  nanovg_batch_cell_t* cells;
  int ccells;
};

// Empty bounds, ready for nanovg_batch_extend.
void nanovg_batch_bounds_init(float* bounds);
// Grows bounds over the vertices; a vertex that is not a number makes them
// cover everything.
void nanovg_batch_extend(float* bounds, const nanovg_vertex_t* verts, int nverts);

// Plans the items of a frame of the given size (logical units, the space of the
// bounds). Returns 0 when memory ran out: draw the calls one by one instead.
int nanovg_batch_plan(nanovg_batch_plan_t* plan, const nanovg_batch_item_t* items, int nitems,
                      float width, float height);
void nanovg_batch_plan_free(nanovg_batch_plan_t* plan);
