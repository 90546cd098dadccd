// A kept layer's bookkeeping without OpenGL: which regions of a frame must be
// drawn again. A stale region (one whose drawing changed but is copied from
// the layer) is the fault to catch; a region drawn again for nothing only
// costs time.
#include <gtest/gtest.h>

#include <vector>

#include "ob/draw/nanovg_retain.h"

namespace {

nanovg_retain_region_t region(int x0, int y0, int x1, int y1, unsigned long long hash) {
  nanovg_retain_region_t r{};
  r.rect[0] = x0;
  r.rect[1] = y0;
  r.rect[2] = x1;
  r.rect[3] = y1;
  r.hash = hash;
  return r;
}

// Three tiles in a row.
std::vector<nanovg_retain_region_t> tiles(unsigned long long a, unsigned long long b, unsigned long long c) {
  return {region(0, 0, 10, 10, a), region(12, 0, 22, 10, b), region(24, 0, 34, 10, c)};
}

std::vector<int> dirty_of(nanovg_retain_layer_t* layer, std::vector<nanovg_retain_region_t> regions, int w = 100,
                          int h = 50, unsigned long long seed = 1) {
  nanovg_retain_update(layer, regions.data(), (int)regions.size(), w, h, seed);
  std::vector<int> dirty;
  for (const auto& r : regions) dirty.push_back(r.dirty);
  return dirty;
}

class Retain : public ::testing::Test {
 protected:
  void SetUp() override { nanovg_retain_layer_init(&layer_); }
  void TearDown() override { nanovg_retain_layer_free(&layer_); }
  nanovg_retain_layer_t layer_;
};

TEST_F(Retain, OnlyRegionsWhoseDrawingChangedAreDrawnAgain) {
  EXPECT_EQ(dirty_of(&layer_, tiles(1, 2, 3)), (std::vector<int>{1, 1, 1}));  // an empty picture
  EXPECT_EQ(dirty_of(&layer_, tiles(1, 2, 3)), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(dirty_of(&layer_, tiles(1, 9, 3)), (std::vector<int>{0, 1, 0}));  // one tile's row changed
  EXPECT_EQ(dirty_of(&layer_, tiles(1, 9, 3)), (std::vector<int>{0, 0, 0}));
  // Two tiles swap their drawings: both are drawn again.
  EXPECT_EQ(dirty_of(&layer_, tiles(3, 9, 1)), (std::vector<int>{1, 0, 1}));
}

TEST_F(Retain, ThePictureMustStillHoldTheRegion) {
  struct Case {
    const char* what;
    std::vector<nanovg_retain_region_t> next;
    int width;
    unsigned long long seed;
    std::vector<int> dirty;
  };
  const Case cases[] = {
      {"same frame", tiles(1, 2, 3), 100, 1, {0, 0, 0}},
      {"a tile moved", {region(0, 0, 10, 10, 1), region(13, 0, 23, 10, 2), region(24, 0, 34, 10, 3)}, 100, 1,
       {0, 1, 0}},
      {"a tile grew", {region(0, 0, 10, 10, 1), region(12, 0, 22, 11, 2), region(24, 0, 34, 10, 3)}, 100, 1,
       {0, 1, 0}},
      {"regions in another order", {region(24, 0, 34, 10, 3), region(0, 0, 10, 10, 1), region(12, 0, 22, 10, 2)},
       100, 1, {0, 0, 0}},
      {"the picture was resized", tiles(1, 2, 3), 120, 1, {1, 1, 1}},
      {"the frame-wide inputs changed", tiles(1, 2, 3), 100, 2, {1, 1, 1}},
  };
  for (const Case& c : cases) {
    nanovg_retain_forget(&layer_);
    dirty_of(&layer_, tiles(1, 2, 3));
    EXPECT_EQ(dirty_of(&layer_, c.next, c.width, 50, c.seed), c.dirty) << c.what;
  }
}

TEST_F(Retain, ARegionAbsentFromTheLastFrameIsDrawnAgain) {
  // The middle tile goes for one frame (filtered out) while a wider first
  // tile covers part of its place; when it comes back the picture no longer
  // holds it.
  dirty_of(&layer_, tiles(1, 2, 3));
  dirty_of(&layer_, {region(0, 0, 16, 10, 7), region(24, 0, 34, 10, 3)});
  EXPECT_EQ(dirty_of(&layer_, tiles(1, 2, 3)), (std::vector<int>{1, 1, 0}));
  nanovg_retain_forget(&layer_);
  EXPECT_EQ(dirty_of(&layer_, tiles(1, 2, 3)), (std::vector<int>{1, 1, 1}));
}

TEST(RetainOverlap, TouchingRegionsDoNotOverlapSharingAPixelDoes) {
  std::vector<nanovg_retain_region_t> touching = {region(0, 0, 10, 10, 1), region(10, 0, 20, 10, 2),
                                                  region(0, 10, 10, 20, 3)};
  EXPECT_EQ(nanovg_retain_overlap(touching.data(), 3), 0);
  std::vector<nanovg_retain_region_t> sharing = {region(0, 0, 10, 10, 1), region(30, 0, 40, 10, 2),
                                                 region(9, 9, 20, 20, 3)};
  EXPECT_EQ(nanovg_retain_overlap(sharing.data(), 3), 1);
  // An empty region covers nothing.
  std::vector<nanovg_retain_region_t> empty = {region(0, 0, 10, 10, 1), region(5, 5, 5, 9, 2)};
  EXPECT_EQ(nanovg_retain_overlap(empty.data(), 2), 0);
}

TEST(RetainHash, EveryByteAndTheLengthCount) {
  const unsigned char a[11] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  unsigned char b[11];
  const unsigned long long h = nanovg_retain_hash(NANOVG_RETAIN_HASH_START, a, sizeof(a));
  for (size_t i = 0; i < sizeof(a); i++) {
    std::copy(a, a + sizeof(a), b);
    b[i] ^= 0x10;
    EXPECT_NE(nanovg_retain_hash(NANOVG_RETAIN_HASH_START, b, sizeof(b)), h) << "byte " << i;
  }
  const unsigned char zeros[9] = {};
  EXPECT_NE(nanovg_retain_hash(NANOVG_RETAIN_HASH_START, zeros, 8),
            nanovg_retain_hash(NANOVG_RETAIN_HASH_START, zeros, 9));
  EXPECT_NE(nanovg_retain_hash(NANOVG_RETAIN_HASH_START, zeros, 2),
            nanovg_retain_hash(NANOVG_RETAIN_HASH_START, zeros, 3));
}

}  // namespace
