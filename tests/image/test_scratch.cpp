// The thread's image scratch: buffers reused from photo to photo must give
// exactly what fresh buffers give, never touch pixels someone still holds,
// stay at one photo's worth and go back to the core when closed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "image_test_util.h"
#include "ob/core/core_memory.h"
#include "ob/core/core_resource.h"
#include "ob/image/image.h"
#include "ob/image/image_cache.h"
#include "ob/image/image_context.h"
#include "ob_test/context_fixture.h"
#include "ob_test/temp_home.h"

namespace {

namespace fs = std::filesystem;

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct Photo {
  uint32_t w, h;
  PixelFormat format;
  uint32_t seed;  // varies the content, so stale bytes of another photo show
};

// What a photo's cache entry holds: each level's pixels and file, and the
// histogram file. Empty strings for levels that are not made.
struct Levels {
  std::vector<std::string> pixels, files;
  std::vector<pixelformat_t> formats;
  std::string histogram;
};

class ScratchTest : public ob_test::ContextFixture {
 protected:
  void SetUp() override {
    ContextFixture::SetUp();
    home_ = std::make_unique<ob_test::TempHome>();
    folder_init(folder_);
    folder_set(folder_, String((home_->path() + "/cache").c_str()));
  }
  void TearDown() override {
    ImageContext(true).closeScratch();
    folder_free(folder_);
    home_.reset();
    ContextFixture::TearDown();
  }

  // A picture of the photo's size and format whose every pixel differs from
  // its neighbours and from the same pixel of a photo with another seed.
  static void make_photo(image_t& image, const Photo& photo) {
    pixels_t px;
    pixels_init(px);
    ASSERT_TRUE(pixels_alloc(px, photo.w, photo.h, photo.format, ORIENTATION_Rotate270));
    uint32_t stride = 0;
    uint8_t* p = nullptr;
    ASSERT_TRUE(pixels_lock(px, nullptr, &stride, &p));
    const uint32_t bpp = pixelformat_bytes(photo.format);
    for (uint32_t y = 0; y < photo.h; ++y) {
      for (uint32_t x = 0; x < photo.w; ++x) {
        for (uint32_t c = 0; c < bpp; ++c) {
          p[size_t(y) * stride + size_t(x) * bpp + c] = static_cast<uint8_t>(image_test::pattern(x, y, c) + photo.seed);
        }
      }
    }
    pixels_unlock(px);
    ASSERT_TRUE(image_set(image, IMAGEFORMAT_JPEG, px));
    pixels_free(px);
  }

  std::string level_path(cachedimage_t& job, uint32_t level) {
    path_t path;
    path_init(path);
    cachedimage_level_path(job, level, path);
    std::string text = path_cstr(path);
    path_free(path);
    return text;
  }

  Levels collect(cachedimage_t& job) {
    Levels out;
    for (uint32_t level = 0; level < OBIMAGE_MAX_LEVELS; ++level) {
      std::string bytes, file;
      pixelformat_t format;
      if (imageresource_is_valid(job.levels[level])) {
        const pixels_t& px = imageresource_ptr(job.levels[level])->pixels;
        format = pixels_format(px);
        const uint64_t size = uint64_t(pixels_stride(px)) * format.height;
        EXPECT_EQ(pixels_num_bytes(px), size) << "level " << level << " holds exactly its picture";
        bytes.assign(reinterpret_cast<const char*>(pixels_data(px)), size);
        file = read_file(level_path(job, level));
      }
      out.pixels.push_back(bytes);
      out.files.push_back(file);
      out.formats.push_back(format);
    }
    path_t path;
    path_init(path);
    cachedimage_histogram_path(job, path);
    out.histogram = read_file(path_cstr(path));
    path_free(path);
    return out;
  }

  // The photo's levels made into a job the caller frees.
  void make_levels(cachedimage_t& job, const Photo& photo, const char* name, uint32_t max) {
    image_t image;
    image_init(image);
    make_photo(image, photo);
    cachedimage_init(job);
    cachedimage_create(job, folder_, image, String(name), max);
    image_free(image);
  }

  Levels alone(const Photo& photo, uint32_t max) {
    cachedimage_t job;
    make_levels(job, photo, "alone", max);
    Levels out = collect(job);
    cachedimage_free(job);
    fs::remove_all(home_->path() + "/cache");
    return out;
  }

  static void expect_same(const Levels& got, const Levels& want, const char* which) {
    ASSERT_EQ(got.pixels.size(), want.pixels.size());
    for (size_t level = 0; level < want.pixels.size(); ++level) {
      SCOPED_TRACE(::testing::Message() << which << " level " << level);
      EXPECT_TRUE(pixelformat_equal(got.formats[level], want.formats[level]));
      EXPECT_TRUE(got.pixels[level] == want.pixels[level]) << "pixels differ";
      EXPECT_TRUE(got.files[level] == want.files[level]) << "file differs";
    }
    EXPECT_EQ(got.histogram, want.histogram) << which;
  }

  std::unique_ptr<ob_test::TempHome> home_;
  folder_t folder_;
};

struct Pair {
  Photo first, second;
  uint32_t max;
};

const Pair kPairs[] = {
    // Larger, then smaller: the second photo fits in the first one's buffers.
    {{1200, 800, PIXELFORMAT_RGBA, 0}, {700, 460, PIXELFORMAT_RGBA, 77}, 512},
    // Smaller, then larger: every buffer grows.
    {{700, 460, PIXELFORMAT_RGBA, 0}, {1200, 800, PIXELFORMAT_RGBA, 77}, 512},
    // Portrait after landscape, same pixel count: every row length differs.
    {{1000, 600, PIXELFORMAT_RGBA, 3}, {600, 1000, PIXELFORMAT_RGBA, 40}, 512},
    // Halvings on the way to level 0, then a photo that needs none.
    {{3000, 1000, PIXELFORMAT_RGB, 5}, {300, 200, PIXELFORMAT_RGB, 9}, 256},
    // Three bytes a pixel after four, and the other way round.
    {{900, 700, PIXELFORMAT_RGBA, 1}, {901, 699, PIXELFORMAT_RGB, 2}, 512},
    {{901, 699, PIXELFORMAT_RGB, 2}, {900, 700, PIXELFORMAT_RGBA, 1}, 512},
    // No level 0 for the first photo; level 1 of the second from its level 0.
    {{400, 300, PIXELFORMAT_Lum, 11}, {1500, 1100, PIXELFORMAT_Lum, 12}, 1024},
};

TEST_F(ScratchTest, TwoPhotosInARowGiveTheLevelsOfEachAlone) {
  for (const Pair& pair : kPairs) {
    SCOPED_TRACE(::testing::Message() << pair.first.w << "x" << pair.first.h << " then " << pair.second.w << "x"
                                      << pair.second.h << " max " << pair.max);
    ImageContext context(true);
    context.closeScratch();
    const Levels first_alone = alone(pair.first, pair.max);
    const Levels second_alone = alone(pair.second, pair.max);
    ASSERT_FALSE(first_alone.pixels[1].empty());
    ASSERT_FALSE(second_alone.pixels[1].empty());

    context.openScratch();
    for (int round = 0; round < 2; ++round) {  // the second round starts on reused buffers
      cachedimage_t first, second;
      make_levels(first, pair.first, "first", pair.max);
      expect_same(collect(first), first_alone, "first photo");
      cachedimage_free(first);
      make_levels(second, pair.second, "second", pair.max);
      expect_same(collect(second), second_alone, "second photo");
      cachedimage_free(second);
      fs::remove_all(home_->path() + "/cache");
    }
    resource_cache_purge_all();
    EXPECT_GT(context.scratchBytes(), 0u);
    context.closeScratch();
  }
}

// Photos whose level 0 is made from the file's YCbCr planes (a 4:2:0 JPEG
// less than twice level 0's size) go through the scratch planes: one after
// another, of other sizes, they give what each gives with fresh buffers.
TEST_F(ScratchTest, PhotosReadAsPlanesGiveTheLevelsOfEachAlone) {
  const Photo photos[] = {{1200, 800, PIXELFORMAT_RGBA, 0},
                          {701, 459, PIXELFORMAT_RGBA, 77},
                          {600, 1000, PIXELFORMAT_RGBA, 40},
                          {1200, 800, PIXELFORMAT_RGBA, 5}};
  constexpr uint32_t kMax = 512;
  std::vector<std::vector<uint8_t>> files;
  for (const Photo& photo : photos) {
    image_t image;
    image_init(image);
    make_photo(image, photo);
    buffer_t bytes;
    buffer_init(bytes);
    ASSERT_TRUE(image_encode(image, bytes));
    files.emplace_back(buffer_data(bytes), buffer_data(bytes) + buffer_num_bytes(bytes));
    buffer_free(bytes);
    image_free(image);
  }
  auto levels = [&](size_t i, const char* name) {
    buffer_t bytes;
    buffer_init_reference(bytes, files[i].data(), files[i].size());
    cachedimage_t job;
    cachedimage_init(job);
    EXPECT_TRUE(cachedimage_create_from_bytes(job, folder_, bytes, String(name), kMax));
    Levels out = collect(job);
    cachedimage_free(job);
    buffer_free(bytes);
    fs::remove_all(home_->path() + "/cache");
    return out;
  };
  ImageContext context(true);
  context.closeScratch();
  std::vector<Levels> want;
  for (size_t i = 0; i < files.size(); ++i) want.push_back(levels(i, "photo"));
  for (size_t i = 0; i < files.size(); ++i) {
    ASSERT_FALSE(want[i].files[0].empty()) << "photo " << i << " has a level 0";
    EXPECT_EQ(want[i].formats[0].orientation, ORIENTATION_Rotate270);
  }
  context.openScratch();
  for (int round = 0; round < 2; ++round) {
    for (size_t i = 0; i < files.size(); ++i) {
      SCOPED_TRACE(::testing::Message() << "round " << round << " photo " << i);
      expect_same(levels(i, "photo"), want[i], "in the scratch");
    }
  }
  resource_cache_purge_all();
  context.closeScratch();
}

TEST_F(ScratchTest, LevelsStillHeldKeepTheirPixels) {
  // The first photo's levels stay published and held (a display still shows
  // them) while the next photos are made in the same scratch buffers.
  const Pair& pair = kPairs[0];
  const Levels first_alone = alone(pair.first, pair.max);
  ImageContext context(true);
  context.openScratch();
  cachedimage_t first;
  make_levels(first, pair.first, "first", pair.max);
  for (const char* name : {"second", "third"}) {
    cachedimage_t next;
    make_levels(next, pair.second, name, pair.max);
    cachedimage_free(next);
    resource_cache_purge_all();  // nothing else keeps the later photos' levels
  }
  expect_same(collect(first), first_alone, "held photo");
  cachedimage_free(first);
  resource_cache_purge_all();
  context.closeScratch();
}

TEST_F(ScratchTest, DecodeTargetReusedAcrossSizes) {
  const std::vector<uint8_t> large = image_test::encode(".jpg", image_test::smooth_bgr(640, 480));
  const std::vector<uint8_t> small = image_test::encode(".jpg", image_test::smooth_bgr(200, 330));
  ASSERT_FALSE(large.empty());
  ASSERT_FALSE(small.empty());
  // Each file decoded alone into a fresh image.
  std::string want[2];
  const std::vector<uint8_t>* files[2] = {&large, &small};
  for (int i = 0; i < 2; ++i) {
    buffer_t bytes;
    buffer_init_reference(bytes, files[i]->data(), files[i]->size());
    image_t image;
    image_init(image);
    ASSERT_TRUE(image_decode(image, bytes));
    want[i].assign(reinterpret_cast<const char*>(pixels_data(image.pixels)), pixels_num_bytes(image.pixels));
    image_free(image);
    buffer_free(bytes);
  }
  ImageContext context(true);
  EXPECT_EQ(context.scratchImage(), nullptr) << "no scratch before it is opened";
  context.openScratch();
  image_t* image = context.scratchImage();
  ASSERT_NE(image, nullptr);
  for (int i : {0, 1, 0, 1}) {
    buffer_t bytes;
    buffer_init_reference(bytes, files[i]->data(), files[i]->size());
    ASSERT_TRUE(image_decode(*image, bytes));
    const std::string got(reinterpret_cast<const char*>(pixels_data(image->pixels)), pixels_num_bytes(image->pixels));
    EXPECT_TRUE(got == want[i]) << "file " << i;
    image_clear(*image);
    buffer_free(bytes);
  }
  context.closeScratch();
  EXPECT_EQ(context.scratchImage(), nullptr);
}

TEST_F(ScratchTest, HoldsOnePhotosWorthAndFreesItWhenClosed) {
  resource_cache_purge_all();
  const uint64_t before = memory_stats().live_bytes;
  ImageContext context(true);
  context.openScratch();
  const Photo photo{1200, 800, PIXELFORMAT_RGBA, 0};
  uint64_t after_first = 0;
  for (int i = 0; i < 4; ++i) {
    cachedimage_t job;
    make_levels(job, photo, ("photo-" + std::to_string(i)).c_str(), 512);
    cachedimage_free(job);
    resource_cache_purge_all();
    if (i == 0) after_first = context.scratchBytes();
    EXPECT_EQ(context.scratchBytes(), after_first) << "photo " << i << ": buffers reused, not added";
  }
  // One halving (600 x 400), then level 0 (512 x 341) down to level 3
  // (64 x 42), four bytes a pixel.
  uint64_t worth = 600 * 400 * 4;
  for (uint32_t w = 512, h = 341; w > 32 || h > 32; w /= 2, h /= 2) worth += uint64_t(w) * h * 4;
  EXPECT_EQ(after_first, worth);
  // Besides the scratch only a few small records (the resource tables) remain.
  constexpr uint64_t kSmall = 4096;
  EXPECT_GE(memory_stats().live_bytes, before + after_first);
  EXPECT_LT(memory_stats().live_bytes, before + after_first + kSmall);
  context.closeScratch();
  EXPECT_EQ(context.scratchBytes(), 0u);
  EXPECT_LT(memory_stats().live_bytes, before + kSmall) << "the scratch went back to the core";
}

}  // namespace
