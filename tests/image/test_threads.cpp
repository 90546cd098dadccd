// Every thread has its own codecs: several threads decode, encode and build
// preview levels at once, and one thread's pinned level is read on another.
// Transfer threads tag and rate different photos at the same time.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "image_test_util.h"
#include "ob/image/image.h"
#include "ob/image/image_cache.h"
#include "ob/image/image_context.h"
#include "ob/image/image_exif.h"
#include "ob_test/channel_testing.h"
#include "ob_test/context_fixture.h"
#include "ob_test/temp_home.h"

// OpenCV's codec registration starts GDAL, which takes its own two mutexes in
// both orders on one thread; that is GDAL's affair, not a race of ours.
extern "C" const char* __tsan_default_suppressions() { return "deadlock:libgdal.so\n"; }

namespace {

class ImageThreadsTest : public ob_test::ContextFixture {};

TEST_F(ImageThreadsTest, ThreadsDecodeEncodeAndCacheAtOnce) {
  ob_test::TempHome home;
  const std::vector<uint8_t> jpeg = image_test::encode(".jpg", image_test::smooth_bgr(160, 120));
  const std::vector<uint8_t> png = image_test::encode(".png", image_test::smooth_bgr(90, 70));
  const std::string cache = home.path() + "/cache";
  constexpr int kThreads = 4, kRounds = 20;
  std::atomic<int> good{0};
  std::atomic<uint64_t> pin{0};
  {
    std::vector<std::unique_ptr<ob_test::AttachedThread>> threads;
    for (int t = 0; t < kThreads; ++t) {
      threads.push_back(std::make_unique<ob_test::AttachedThread>([&, t] {
        buffer_t bytes;
        buffer_init(bytes);
        image_t image;
        image_init(image);
        buffer_t out;
        buffer_init(out);
        for (int round = 0; round < kRounds; ++round) {
          const std::vector<uint8_t>& file = (round + t) % 2 ? jpeg : png;
          image_test::set_buffer(bytes, file);
          if (!image_decode(image, bytes)) continue;
          image.format = IMAGEFORMAT_JPEG;
          if (!image_encode(image, out)) continue;
          image_t back;
          image_init(back);
          const bool same = image_decode(back, out) &&
                            image_pixelinfo(back).width == image_pixelinfo(image).width;
          image_free(back);
          if (same) good.fetch_add(1);
        }
        // Each thread builds its own photo's levels; the same decoded JPEG for all.
        image_test::set_buffer(bytes, jpeg);
        if (image_decode(image, bytes)) {
          folder_t folder;
          folder_init(folder);
          String text(cache.c_str());
          folder_set(folder, text);
          cachedimage_t job;
          cachedimage_init(job);
          String name(("photo" + std::to_string(t)).c_str());
          cachedimage_create(job, folder, image, name, 4096);
          if (t == 0) pin.store(cachedimage_level(job, 1));
          cachedimage_free(job);
          folder_free(folder);
        }
        buffer_free(out);
        image_free(image);
        buffer_free(bytes);
      }));
    }
  }
  EXPECT_EQ(good.load(), kThreads * kRounds);
  for (int t = 0; t < kThreads; ++t) {
    EXPECT_TRUE(std::filesystem::exists(cache + "/1/photo" + std::to_string(t) + "_1.jpeg")) << t;
    EXPECT_TRUE(std::filesystem::exists(cache + "/histogram/photo" + std::to_string(t) + "_h.json")) << t;
  }
  // Thread 0's level 1, pinned there, read here.
  imageresource level;
  imageresource_init(level);
  ASSERT_TRUE(imageresource_bind(level, pin.load()));
  EXPECT_EQ(image_pixelinfo(*imageresource_ptr(level)).width, 80u);
  EXPECT_EQ(image_pixelinfo(*imageresource_ptr(level)).height, 60u);
  imageresource_free(level);
}

TEST_F(ImageThreadsTest, ThreadsTagAndRatePhotosAtOnce) {
  const std::vector<uint8_t> jpeg = image_test::encode(".jpg", image_test::smooth_bgr(32, 24));
  constexpr int kThreads = 4, kRounds = 5;
  std::atomic<int> good{0};
  {
    std::vector<std::unique_ptr<ob_test::AttachedThread>> threads;
    for (int t = 0; t < kThreads; ++t) {
      threads.push_back(std::make_unique<ob_test::AttachedThread>([&, t] {
        buffer_t bytes;
        buffer_init(bytes);
        stringarray_t values;
        stringarray_init(values);
        for (const char* v : {"comment", "", "", "artist"}) stringarray_append(values, String(v));
        exif_t summary;
        exif_init(summary);
        for (int round = 0; round < kRounds; ++round) {
          image_test::set_buffer(bytes, jpeg);
          const uint32_t rating = uint32_t(t + round) % 6;
          if (exif_apply_metadata(bytes, values) && exif_apply_rating(bytes, rating) && exif_read(summary, bytes) &&
              summary.rating == int32_t(rating) && std::string(string_cstr(summary.user_comment)) == "comment") {
            ++good;
          }
        }
        exif_free(summary);
        stringarray_free(values);
        buffer_free(bytes);
      }));
    }
  }
  EXPECT_EQ(good.load(), kThreads * kRounds);
}

}  // namespace
