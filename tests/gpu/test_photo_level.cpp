// Level choice of a GPU photo: the size fitted to the texture limit, the
// number of smaller levels, the level drawn for a screen rectangle and the
// loaded level that stands in for a missing one.
#include <gtest/gtest.h>

#include "ob/gui/gpu_geometry.h"
#include "ob/gui/gpu_photo_level.h"

namespace {

TEST(GpuPhotoLevel, SizeFitsTheTextureLimit) {
  struct Case {
    uint32_t w, h, max, want_w, want_h;
  } cases[] = {
      {6000, 4000, 4096, 4096, 2730},  // 2730.67 truncated
      {4000, 6000, 4096, 2730, 4096},  // portrait: the height takes the limit
      {4096, 4096, 4096, 4096, 4096},  // exactly at the limit: unchanged
      {4097, 10, 4096, 4096, 9},       // 9.998 truncated, not rounded
      {640, 480, 16384, 640, 480},
      {5000, 5000, 2048, 2048, 2048},  // square: the width branch
  };
  for (const Case& c : cases) {
    uint32_t w = c.w;
    uint32_t h = c.h;
    ob::gpuphoto_fit_size(w, h, c.max);
    EXPECT_EQ(w, c.want_w) << c.w << "x" << c.h << " at " << c.max;
    EXPECT_EQ(h, c.want_h) << c.w << "x" << c.h << " at " << c.max;
  }
}

TEST(GpuPhotoLevel, LevelCountStepsAtEachBoundary) {
  // The larger side's last value for each count, and the one after it.
  const uint32_t last[] = {65, 131, 263, 527, 1055, 2111, 4223, 8447};
  for (uint32_t n = 0; n < 8; n++) {
    EXPECT_EQ(ob::gpuphoto_level_count(last[n], 1), n) << last[n];
    EXPECT_EQ(ob::gpuphoto_level_count(1, last[n]), n) << "tall " << last[n];
    EXPECT_EQ(ob::gpuphoto_level_count(last[n] + 1, last[n]), n + 1) << last[n] + 1;
  }
  EXPECT_EQ(ob::gpuphoto_level_count(0, 0), 0u);
  EXPECT_EQ(ob::gpuphoto_level_count(100000, 100000), 8u);
  // 6000 × 4000 fitted to 4096: 4096 >> 6 = 64 fails, 4096 >> 7 = 32 passes.
  EXPECT_EQ(ob::gpuphoto_level_count(4096, 2730), 6u);
}

TEST(GpuPhotoLevel, ChosenLevelIsTheSmallestStillCoveringTheRectangle) {
  struct Case {
    uint32_t w, h, max;
    float shown;
    Orientation orientation;
    uint32_t want;
    const char* what;
  } cases[] = {
      {4000, 3000, 16384, 1000, ORIENTATION_None, 2, "level exactly as wide is taken"},
      {4000, 3000, 16384, 1001, ORIENTATION_None, 1, "one pixel wider needs the next larger"},
      {4000, 3000, 16384, 999, ORIENTATION_None, 2, "one pixel narrower still level 2"},
      {4000, 3000, 16384, 10, ORIENTATION_None, 6, "tiny: capped at the level count"},
      {4000, 3000, 16384, 5000, ORIENTATION_None, 0, "wider than the photo: level 0"},
      {64, 48, 16384, 1, ORIENTATION_None, 0, "small photo has no smaller levels"},
      {64, 48, 16384, 500, ORIENTATION_None, 0, "small photo shown large"},
      // Rotate90: the height (3000) runs along x; 750 = 3000 >> 2.
      {4000, 3000, 16384, 750, ORIENTATION_Rotate90, 2, "turned: height against the width"},
      {4000, 3000, 16384, 751, ORIENTATION_Rotate90, 1, "turned: one wider"},
      {4000, 3000, 16384, 1000, ORIENTATION_Rotate90, 1, "turned: the width alone would give 2"},
      {4000, 3000, 16384, 1000, ORIENTATION_FlipX, 2, "mirrored keeps the axes"},
      {4000, 3000, 16384, 750, ORIENTATION_Transpose, 2, "transposed trades them"},
      // 6000 wide fitted to 4096 wide: 1024 = 4096 >> 2, not 6000 >> 2.
      {6000, 4000, 4096, 1024, ORIENTATION_None, 2, "limit applies before halving"},
      {6000, 4000, 4096, 1025, ORIENTATION_None, 1, "limit applies before halving, one wider"},
      {0, 0, 4096, 300, ORIENTATION_None, 0, "size not known yet: level 0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ob::gpuphoto_choose_level(c.w, c.h, c.max, ob::Rect2(c.shown, 10), c.orientation), c.want) << c.what;
  }
  // Only the width of the rectangle counts, not where it is.
  EXPECT_EQ(ob::gpuphoto_choose_level(4000, 3000, 16384, ob::Rect2(500, 40, 1500, 90), ORIENTATION_None), 2u);
}

TEST(GpuPhotoLevel, FallbackPrefersLargerLoadedLevels) {
  struct Case {
    uint32_t loaded, wanted, want;
    const char* what;
  } cases[] = {
      {1u << 3, 3, 3, "wanted level loaded"},
      {1u << 5, 3, 5, "only a smaller one: taken after the larger ones"},
      {(1u << 5) | (1u << 1), 3, 1, "a larger one beats a smaller one"},
      {(1u << 5) | (1u << 2), 3, 2, "the nearest larger first"},
      {(1u << 4) | (1u << 7), 3, 4, "the nearest smaller next"},
      {1u << 0, 3, 0, "level 0 is the last resort"},
      {0, 3, 0, "nothing loaded: level 0"},
      {0x200, 3, 0, "the histogram bit is not a level"},
      {1u << 8, 0, 8, "wanted 0 missing, 8 loaded"},
      {1u << 0, 0, 0, "wanted 0 loaded"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ob::gpuphoto_fallback_level(c.loaded, c.wanted), c.want) << c.what;
  }
}

}  // namespace
