#pragma once
// The bookkeeping of a kept layer: which of a frame's regions the layer's
// picture already holds and which must be drawn again. Pure; the OpenGL back
// end keeps the picture and draws.
//
// A region is a rectangle of device pixels and a hash of everything drawn in
// it. A region is clean when the layer's last frame drew the same rectangle
// with the same hash into a picture of the same size and frame-wide inputs
// (the seed); every other region is dirty. A region that was absent last frame
// is dirty even if an older frame drew it: another region may have covered it
// since.
#include <cstddef>

struct nanovg_retain_region_t {
  int rect[4];              // x0, y0, x1, y1; ends exclusive
  unsigned long long hash;  // of what the region draws
  int dirty;                // set by nanovg_retain_update
};

struct nanovg_retain_layer_t {
  int width, height;        // of the picture the kept regions are in
  unsigned long long seed;  // frame-wide inputs of those regions
  nanovg_retain_region_t* kept;
  int nkept;
  int ckept;
};

void nanovg_retain_layer_init(nanovg_retain_layer_t* layer);
void nanovg_retain_layer_free(nanovg_retain_layer_t* layer);
// The picture no longer holds anything (lost, resized, drawn over).
void nanovg_retain_forget(nanovg_retain_layer_t* layer);

// Whether any two of the regions share a pixel.
int nanovg_retain_overlap(const nanovg_retain_region_t* regions, int n);

// Sets each region's dirty flag and remembers the frame's regions as what the
// picture holds once they are drawn. Returns the number of dirty regions, or
// -1 when memory ran out (every region is then dirty and nothing is kept).
int nanovg_retain_update(nanovg_retain_layer_t* layer, nanovg_retain_region_t* regions, int n, int width,
                         int height, unsigned long long seed);

// Adds bytes to a hash started at NANOVG_RETAIN_HASH_START.
constexpr unsigned long long NANOVG_RETAIN_HASH_START = 14695981039346656037ull;
unsigned long long nanovg_retain_hash(unsigned long long h, const void* data, size_t n);
