// Which regions of a kept layer are still in its picture.
#include "ob/draw/nanovg_retain.h"

#include <cstdlib>
#include <cstring>

namespace {

// Compares this frame's regions with those kept from the last one, so that unchanged regions need
// no redraw. A caller folds whatever determines a region's picture into its hash with
// nanovg_retain_hash, then nanovg_retain_update marks each region whose rectangle or hash has no
// match as dirty. The same call stores the new list for the next frame, so it should run once per
// frame.
bool same_rect(const int* a, const int* b) { return std::memcmp(a, b, 4 * sizeof(int)) == 0; }

// Right and bottom edges are exclusive: 0 to 10 and 10 to 20 touch without overlapping.
bool rects_overlap(const int* a, const int* b) { return a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3]; }

bool empty_rect(const int* r) { return r[0] >= r[2] || r[1] >= r[3]; }

// The kept region at this rectangle; regions mostly come in the same order
// every frame, so the same index is tried first.
const nanovg_retain_region_t* find_kept(const nanovg_retain_layer_t* layer, const int* rect, int hint) {
  if (hint < layer->nkept && same_rect(layer->kept[hint].rect, rect)) return &layer->kept[hint];
  for (int i = 0; i < layer->nkept; i++)
    if (same_rect(layer->kept[i].rect, rect)) return &layer->kept[i];
  return nullptr;
}

// The multiplication carries bits upwards and the shift folds high bits back down, so the order of
// words matters.
unsigned long long mix(unsigned long long h, unsigned long long word) {
  h ^= word;
  h *= 0x100000001b3ull;
  h ^= h >> 29;
  return h;
}

}  // namespace

void nanovg_retain_layer_init(nanovg_retain_layer_t* layer) { std::memset(layer, 0, sizeof(*layer)); }

void nanovg_retain_layer_free(nanovg_retain_layer_t* layer) {
  std::free(layer->kept);
  std::memset(layer, 0, sizeof(*layer));
}

// With nothing kept, the next update finds each region dirty; the buffer stays for reuse.
void nanovg_retain_forget(nanovg_retain_layer_t* layer) { layer->nkept = 0; }

int nanovg_retain_overlap(const nanovg_retain_region_t* regions, int n) {
  for (int i = 0; i < n; i++) {
    if (empty_rect(regions[i].rect)) continue;
    for (int j = i + 1; j < n; j++)
      if (!empty_rect(regions[j].rect) && rects_overlap(regions[i].rect, regions[j].rect)) return 1;
  }
  return 0;
}

int nanovg_retain_update(nanovg_retain_layer_t* layer, nanovg_retain_region_t* regions, int n, int width,
                         int height, unsigned long long seed) {
  // A new size or seed invalidates the whole layer, whatever the hashes say.
  const bool same_picture = layer->width == width && layer->height == height && layer->seed == seed;
  int dirty = 0;
  for (int i = 0; i < n; i++) {
    const nanovg_retain_region_t* kept = same_picture ? find_kept(layer, regions[i].rect, i) : nullptr;
    regions[i].dirty = kept == nullptr || kept->hash != regions[i].hash;
    dirty += regions[i].dirty;
  }
  layer->width = width;
  layer->height = height;
  layer->seed = seed;
  if (n > layer->ckept) {
    auto* kept = static_cast<nanovg_retain_region_t*>(std::realloc(layer->kept, sizeof(nanovg_retain_region_t) * (size_t)n));
    if (kept == nullptr) {
      // Without a stored list the next frame could not compare, so nothing counts as kept and a
      // full redraw is asked for.
      layer->nkept = 0;
      for (int i = 0; i < n; i++) regions[i].dirty = 1;
      return -1;
    }
    layer->kept = kept;
    layer->ckept = n;
  }
  if (n > 0) std::memcpy(layer->kept, regions, sizeof(nanovg_retain_region_t) * (size_t)n);
  layer->nkept = n;
  return dirty;
}

unsigned long long nanovg_retain_hash(unsigned long long h, const void* data, size_t n) {
  const auto* p = static_cast<const unsigned char*>(data);
  while (n >= 8) {
    unsigned long long word;
    std::memcpy(&word, p, 8);
    h = mix(h, word);
    p += 8;
    n -= 8;
  }
  unsigned long long tail = 0;
  std::memcpy(&tail, p, n);  // n < 8
  return mix(mix(h, tail), n);  // the length too, so that trailing zeros count
}
