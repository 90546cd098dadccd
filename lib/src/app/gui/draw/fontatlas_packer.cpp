// Skyline packer of the font atlas.
#include "fontatlas_packer.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Returns 1 on success and 0 when the array can't grow. Capacity starts at 8 and then doubles.
int insert_node(fontatlas_packer_t* atlas, int idx, int x, int y, int w) {
  if (atlas->nnodes + 1 > atlas->cnodes) {
    int cnodes = atlas->cnodes == 0 ? 8 : atlas->cnodes * 2;
    auto* nodes = static_cast<fontatlas_packer_node_t*>(
        std::realloc(atlas->nodes, sizeof(fontatlas_packer_node_t) * (size_t)cnodes));
    // The old array stays valid when realloc fails, so the atlas is overwritten only after this
    // check.
    if (nodes == nullptr) return 0;
    atlas->nodes = nodes;
    atlas->cnodes = cnodes;
  }
  // Shifting runs from the end so that no node is overwritten before it is copied.
  for (int i = atlas->nnodes; i > idx; i--) atlas->nodes[i] = atlas->nodes[i - 1];
  atlas->nodes[idx].x = (short)x;
  atlas->nodes[idx].y = (short)y;
  atlas->nodes[idx].width = (short)w;
  atlas->nnodes++;
  return 1;
}

void remove_node(fontatlas_packer_t* atlas, int idx) {
  if (atlas->nnodes == 0) return;
  for (int i = idx; i < atlas->nnodes - 1; i++) atlas->nodes[i] = atlas->nodes[i + 1];
  atlas->nnodes--;
}

int add_skyline_level(fontatlas_packer_t* atlas, int idx, int x, int y, int w, int h) {
  // Inserting first means a failed allocation leaves the skyline as it was.
  if (insert_node(atlas, idx, x, y + h, w) == 0) return 0;
  // The nodes the new one overlaps are cut from the left or removed.
  for (int i = idx + 1; i < atlas->nnodes; i++) {
    if (atlas->nodes[i].x < atlas->nodes[i - 1].x + atlas->nodes[i - 1].width) {
      // Placing a 30x20 rectangle on a single node (x 0, y 0, width 100) inserts (0, 20, 30). The
      // old node then shrinks by 30 to (30, 0, 70).
      int shrink = atlas->nodes[i - 1].x + atlas->nodes[i - 1].width - atlas->nodes[i].x;
      atlas->nodes[i].x = (short)(atlas->nodes[i].x + shrink);
      atlas->nodes[i].width = (short)(atlas->nodes[i].width - shrink);
      if (atlas->nodes[i].width <= 0) {
        remove_node(atlas, i);
        // Removal moves the next node into slot i, so the same index is examined again.
        i--;
      } else {
        break;
      }
    } else {
      break;
    }
  }
  // Neighbours at equal height become one node. Stepping i back lets a merged node absorb a
  // further one.
  for (int i = 0; i < atlas->nnodes - 1; i++) {
    if (atlas->nodes[i].y == atlas->nodes[i + 1].y) {
      atlas->nodes[i].width = (short)(atlas->nodes[i].width + atlas->nodes[i + 1].width);
      remove_node(atlas, i + 1);
      i--;
    }
  }
  return 1;
}

// Returns the y at which a rectangle starting at node i rests, or -1 if it doesn't fit. That y is
// the largest among the nodes it spans: with widths 30 and 70 at y 20 and 0, a width of 40 from
// the first gives 20.
int rect_fits(fontatlas_packer_t* atlas, int i, int w, int h) {
  int x = atlas->nodes[i].x;
  int y = atlas->nodes[i].y;
  if (x + w > atlas->width) return -1;
  int space_left = w;
  while (space_left > 0) {
    if (i == atlas->nnodes) return -1;
    y = std::max(y, (int)atlas->nodes[i].y);
    if (y + h > atlas->height) return -1;
    space_left -= atlas->nodes[i].width;
    ++i;
  }
  return y;
}

}  // namespace

fontatlas_packer_t* fontatlas_packer_create(int w, int h, int nnodes) {
  auto* atlas = static_cast<fontatlas_packer_t*>(std::calloc(1, sizeof(fontatlas_packer_t)));
  if (atlas == nullptr) return nullptr;
  atlas->width = w;
  atlas->height = h;
  // nnodes is the starting capacity; just one node, spanning the full width, is in use at first.
  atlas->nodes = static_cast<fontatlas_packer_node_t*>(
      std::calloc((size_t)nnodes, sizeof(fontatlas_packer_node_t)));
  if (atlas->nodes == nullptr) {
    std::free(atlas);
    return nullptr;
  }
  atlas->nnodes = 1;
  atlas->cnodes = nnodes;
  atlas->nodes[0].x = 0;
  atlas->nodes[0].y = 0;
  atlas->nodes[0].width = (short)w;
  return atlas;
}

void fontatlas_packer_delete(fontatlas_packer_t* atlas) {
  if (atlas == nullptr) return;
  std::free(atlas->nodes);
  std::free(atlas);
}

void fontatlas_packer_expand(fontatlas_packer_t* atlas, int w, int h) {
  // The added strip starts at the old right edge, so this must run before width is overwritten.
  // Growing from 256 to 512 appends a node at x 256, width 256.
  if (w > atlas->width) insert_node(atlas, atlas->nnodes, atlas->width, 0, w - atlas->width);
  atlas->width = w;
  atlas->height = h;
}

void fontatlas_packer_reset(fontatlas_packer_t* atlas, int w, int h) {
  atlas->width = w;
  atlas->height = h;
  // The node array and its capacity are kept; only the skyline starts over.
  atlas->nnodes = 0;
  atlas->nodes[0].x = 0;
  atlas->nodes[0].y = 0;
  atlas->nodes[0].width = (short)w;
  atlas->nnodes++;
}

int fontatlas_packer_add_rect(fontatlas_packer_t* atlas, int rw, int rh, int* rx, int* ry) {
  int besth = atlas->height, bestw = atlas->width, besti = -1;
  int bestx = -1, besty = -1;
  for (int i = 0; i < atlas->nnodes; i++) {
    int y = rect_fits(atlas, i, rw, rh);
    if (y != -1) {
      // The lowest resulting bottom edge wins, and on a tie the narrower starting node.
      if (y + rh < besth || (y + rh == besth && atlas->nodes[i].width < bestw)) {
        besti = i;
        bestw = atlas->nodes[i].width;
        besth = y + rh;
        bestx = atlas->nodes[i].x;
        besty = y;
      }
    }
  }
  if (besti == -1) return 0;
  // rx and ry are written only after the skyline has been updated, so they stay untouched when 0
  // is returned.
  if (add_skyline_level(atlas, besti, bestx, besty, rw, rh) == 0) return 0;
  *rx = bestx;
  *ry = besty;
  return 1;
}
