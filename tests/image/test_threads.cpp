// Every thread has its own codecs: several threads decode, encode and build
// preview levels at once, and one thread's pinned level is read on another.
// Transfer threads tag and rate different photos at the same time.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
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
// both orders on one thread; that is GDAL's affair, not a race of ours. Resizes
// of a few hundred pixels and more run on OpenCV's TBB pool, whose own
// (uninstrumented) synchronisation the sanitizer cannot see.
extern "C" const char* __tsan_default_suppressions() { return "deadlock:libgdal.so\nrace:libtbb.so\n"; }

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

// Every level file and the histogram file of one photo's cache, in order.
std::vector<std::string> cache_files(const std::string& root, const std::string& name) {
  std::vector<std::string> files;
  auto read = [&](const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    files.push_back(in ? s.str() : std::string("missing"));
  };
  for (uint32_t level = 0; level < OBIMAGE_MAX_LEVELS; ++level) {
    read(root + "/" + std::to_string(level) + "/" + name + "_" + std::to_string(level) + ".jpeg");
  }
  read(root + "/histogram/" + name + "_h.json");
  return files;
}

void build_cache(const std::string& root, const image_t& photo, const std::string& name) {
  folder_t folder;
  folder_init(folder);
  folder_set(folder, String(root.c_str()));
  cachedimage_t job;
  cachedimage_init(job);
  cachedimage_create(job, folder, photo, String(name.c_str()), 300);
  cachedimage_free(job);
  folder_free(folder);
}

TEST_F(ImageThreadsTest, PhotosCachedAtOnceGiveEachPhotosFilesAlone) {
  // Each photo's level 0 is encoded beside its thread by a helper; several
  // transfer threads at once (each with its scratch open, as they run) must
  // still write exactly the files the photo gets when it is the only one.
  ob_test::TempHome home;
  const std::pair<uint32_t, uint32_t> sizes[] = {{900, 500}, {500, 700}, {640, 640}, {777, 333}};
  constexpr int kPhotos = 4, kThreads = 4, kRounds = 3;
  std::vector<image_t> photos(kPhotos);
  std::vector<std::vector<std::string>> alone(kPhotos);
  for (int i = 0; i < kPhotos; ++i) {
    image_init(photos[i]);
    pixels_t px;
    pixels_init(px);
    ASSERT_TRUE(image_test::make_pixels(px, sizes[i].first, sizes[i].second, PIXELFORMAT_RGBA));
    ASSERT_TRUE(image_set(photos[i], IMAGEFORMAT_JPEG, px));
    pixels_free(px);
    const std::string name = "photo" + std::to_string(i);
    build_cache(home.path() + "/alone", photos[i], name);
    alone[i] = cache_files(home.path() + "/alone", name);
    ASSERT_NE(alone[i][0], "missing") << "every photo has a level 0";
    ASSERT_NE(alone[i][1], "missing");
  }
  std::atomic<int> same{0};
  {
    std::vector<std::unique_ptr<ob_test::AttachedThread>> threads;
    for (int t = 0; t < kThreads; ++t) {
      threads.push_back(std::make_unique<ob_test::AttachedThread>([&, t] {
        ImageContext(true).openScratch();
        for (int round = 0; round < kRounds; ++round) {
          const int i = (t + round) % kPhotos;
          const std::string root = home.path() + "/t" + std::to_string(t) + "r" + std::to_string(round);
          const std::string name = "photo" + std::to_string(i);
          build_cache(root, photos[i], name);
          if (cache_files(root, name) == alone[i]) same.fetch_add(1);
        }
        ImageContext(true).closeScratch();
      }));
    }
  }
  EXPECT_EQ(same.load(), kThreads * kRounds);
  for (image_t& photo : photos) image_free(photo);
}

}  // namespace
