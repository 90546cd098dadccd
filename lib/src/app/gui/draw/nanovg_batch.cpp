// Batching of a frame's calls. Every call gets a layer one above the highest
// layer of the earlier calls it overlaps (the same layer when all of those share
// its key and it draws in one pass); the frame is then drawn layer by layer, and
// within a layer the calls of one key form one batch. Calls of different keys in
// one layer never overlap, so their order there does not matter.
//
// Overlaps are found through a coarse grid over the frame: each cell lists the
// calls touching it. A cell that fills up stops listing and answers with the
// highest layer it has seen, which only ever splits batches, never reorders
// overlapping calls.
#include "ob/draw/nanovg_batch.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

struct nanovg_batch_cell_t {
  int* items;
  int count;
  int capacity;
  int max_layer;
  int full;
};

namespace {

constexpr float kCellSize = 64.0f;
constexpr int kMaxCellsPerAxis = 64;
constexpr int kCellCapacity = 256;
// Half of the gap that still counts as touching: rasterisers snap vertices to
// a sub-pixel grid, and fringes blend into the pixel next to an edge.
constexpr float kPad = 0.5f;

struct Grid {
  int cols, rows;
  float cell_w, cell_h;
  float width, height;
};

int cell_of(float v, float size, float cell, int n) {
  if (!(v > 0.0f)) return 0;
  if (!(v < size)) return n - 1;
  int c = (int)(v / cell);
  return c < n - 1 ? c : n - 1;
}

unsigned long long hash_bytes(unsigned long long h, const void* data, size_t n) {
  const auto* p = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < n; i++) {
    h ^= p[i];
    h *= 1099511628211ull;
  }
  return h;
}

unsigned long long item_key(const nanovg_batch_item_t* it) {
  unsigned long long h = 14695981039346656037ull;
  h = hash_bytes(h, &it->kind, sizeof(it->kind));
  h = hash_bytes(h, &it->image, sizeof(it->image));
  h = hash_bytes(h, it->blend, sizeof(it->blend));
  if (it->uniforms != nullptr && it->uniform_bytes > 0)
    h = hash_bytes(h, it->uniforms, (size_t)it->uniform_bytes);
  return h;
}

bool same_key(const nanovg_batch_item_t* a, unsigned long long ka, const nanovg_batch_item_t* b,
              unsigned long long kb) {
  if (ka != kb || a->kind != b->kind || a->image != b->image || a->uniform_bytes != b->uniform_bytes)
    return false;
  if (std::memcmp(a->blend, b->blend, sizeof(a->blend)) != 0) return false;
  if (a->uniform_bytes <= 0) return true;
  return std::memcmp(a->uniforms, b->uniforms, (size_t)a->uniform_bytes) == 0;
}

bool empty(const float* b) { return !(b[0] <= b[2]) || !(b[1] <= b[3]); }

bool overlap(const float* a, const float* b) {
  return a[0] - kPad <= b[2] + kPad && b[0] - kPad <= a[2] + kPad && a[1] - kPad <= b[3] + kPad &&
         b[1] - kPad <= a[3] + kPad;
}

template <typename T>
bool grow(T** data, int* capacity, int need) {
  if (need <= *capacity) return true;
  int cap = std::max(need, 64) + *capacity / 2;
  auto* p = static_cast<T*>(std::realloc(*data, sizeof(T) * (size_t)cap));
  if (p == nullptr) return false;
  *data = p;
  *capacity = cap;
  return true;
}

}  // namespace

void nanovg_batch_bounds_init(float* bounds) {
  constexpr float inf = std::numeric_limits<float>::infinity();
  bounds[0] = inf;
  bounds[1] = inf;
  bounds[2] = -inf;
  bounds[3] = -inf;
}

void nanovg_batch_extend(float* bounds, const nanovg_vertex_t* verts, int nverts) {
  for (int i = 0; i < nverts; i++) {
    float x = verts[i].x, y = verts[i].y;
    if (std::isnan(x) || std::isnan(y)) {
      constexpr float inf = std::numeric_limits<float>::infinity();
      bounds[0] = -inf;
      bounds[1] = -inf;
      bounds[2] = inf;
      bounds[3] = inf;
      return;
    }
    bounds[0] = std::min(bounds[0], x);
    bounds[1] = std::min(bounds[1], y);
    bounds[2] = std::max(bounds[2], x);
    bounds[3] = std::max(bounds[3], y);
  }
}

int nanovg_batch_plan(nanovg_batch_plan_t* plan, const nanovg_batch_item_t* items, int nitems,
                      float width, float height) {
  plan->nbatches = 0;
  if (nitems <= 0) return 1;
  if (nitems > plan->citems) {
    int cap = nitems + plan->citems / 2;
    int* order = static_cast<int*>(std::realloc(plan->order, sizeof(int) * (size_t)cap));
    if (order != nullptr) plan->order = order;
    int* first = static_cast<int*>(std::realloc(plan->batch_first, sizeof(int) * (size_t)(cap + 1)));
    if (first != nullptr) plan->batch_first = first;
    int* layer = static_cast<int*>(std::realloc(plan->layer, sizeof(int) * (size_t)cap));
    if (layer != nullptr) plan->layer = layer;
    auto* key = static_cast<unsigned long long*>(
        std::realloc(plan->key, sizeof(unsigned long long) * (size_t)cap));
    if (key != nullptr) plan->key = key;
    if (order == nullptr || first == nullptr || layer == nullptr || key == nullptr) return 0;
    plan->citems = cap;
  }

  Grid g;
  g.width = width > 0.0f && std::isfinite(width) ? width : 1.0f;
  g.height = height > 0.0f && std::isfinite(height) ? height : 1.0f;
  g.cols = std::clamp((int)std::ceil(g.width / kCellSize), 1, kMaxCellsPerAxis);
  g.rows = std::clamp((int)std::ceil(g.height / kCellSize), 1, kMaxCellsPerAxis);
  g.cell_w = g.width / (float)g.cols;
  g.cell_h = g.height / (float)g.rows;
  int ncells = g.cols * g.rows;
  if (ncells > plan->ccells) {
    auto* cells = static_cast<nanovg_batch_cell_t*>(
        std::realloc(plan->cells, sizeof(nanovg_batch_cell_t) * (size_t)ncells));
    if (cells == nullptr) return 0;
    std::memset(cells + plan->ccells, 0, sizeof(nanovg_batch_cell_t) * (size_t)(ncells - plan->ccells));
    plan->cells = cells;
    plan->ccells = ncells;
  }
  for (int c = 0; c < ncells; c++) {
    plan->cells[c].count = 0;
    plan->cells[c].max_layer = -1;
    plan->cells[c].full = 0;
  }

  for (int i = 0; i < nitems; i++) {
    const nanovg_batch_item_t* it = &items[i];
    plan->key[i] = item_key(it);
    plan->layer[i] = 0;
    if (empty(it->bounds)) continue;  // draws nothing, so it can go anywhere
    int c0 = cell_of(it->bounds[0] - kPad, g.width, g.cell_w, g.cols);
    int c1 = cell_of(it->bounds[2] + kPad, g.width, g.cell_w, g.cols);
    int r0 = cell_of(it->bounds[1] - kPad, g.height, g.cell_h, g.rows);
    int r1 = cell_of(it->bounds[3] + kPad, g.height, g.cell_h, g.rows);

    // The highest layer among the overlapped calls, and whether all of them
    // there share this call's key.
    int best = -1;
    bool join = true;
    auto consider = [&](int layer, bool same) {
      if (layer > best) {
        best = layer;
        join = same;
      } else if (layer == best) {
        join = join && same;
      }
    };
    for (int r = r0; r <= r1; r++) {
      for (int c = c0; c <= c1; c++) {
        nanovg_batch_cell_t* cell = &plan->cells[r * g.cols + c];
        if (cell->full) {
          consider(cell->max_layer, false);
          continue;
        }
        for (int k = 0; k < cell->count; k++) {
          int j = cell->items[k];
          if (!overlap(it->bounds, items[j].bounds)) continue;
          consider(plan->layer[j], same_key(it, plan->key[i], &items[j], plan->key[j]));
        }
      }
    }
    int layer = 0;
    if (best >= 0) layer = join && it->kind == NANOVGBATCH_Simple ? best : best + 1;
    plan->layer[i] = layer;

    for (int r = r0; r <= r1; r++) {
      for (int c = c0; c <= c1; c++) {
        nanovg_batch_cell_t* cell = &plan->cells[r * g.cols + c];
        cell->max_layer = std::max(cell->max_layer, layer);
        if (cell->full) continue;
        if (cell->count >= kCellCapacity || !grow(&cell->items, &cell->capacity, cell->count + 1)) {
          cell->full = 1;
          continue;
        }
        cell->items[cell->count++] = i;
      }
    }
  }

  for (int i = 0; i < nitems; i++) plan->order[i] = i;
  const int* layer = plan->layer;
  const unsigned long long* key = plan->key;
  std::sort(plan->order, plan->order + nitems, [layer, key](int a, int b) {
    if (layer[a] != layer[b]) return layer[a] < layer[b];
    if (key[a] != key[b]) return key[a] < key[b];
    return a < b;
  });

  int nb = 0;
  for (int k = 0; k < nitems; k++) {
    int i = plan->order[k];
    if (k > 0) {
      int p = plan->order[k - 1];
      if (layer[p] == layer[i] && same_key(&items[p], key[p], &items[i], key[i])) continue;
    }
    plan->batch_first[nb++] = k;
  }
  plan->batch_first[nb] = nitems;
  plan->nbatches = nb;
  return 1;
}

void nanovg_batch_plan_free(nanovg_batch_plan_t* plan) {
  for (int c = 0; c < plan->ccells; c++) std::free(plan->cells[c].items);
  std::free(plan->cells);
  std::free(plan->order);
  std::free(plan->batch_first);
  std::free(plan->layer);
  std::free(plan->key);
  std::memset(plan, 0, sizeof(*plan));
}
