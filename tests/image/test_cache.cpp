// The preview-level cache: level sizes, files every JPEG reader accepts, the
// histogram file, loading from a photo file, pinned results, and safe saves.
#include "ob/image/image_cache.h"

#include <gtest/gtest.h>
#include <jpeglib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "image_test_util.h"
#include "ob/core/core_file.h"
#include "ob/image/image.h"
#include "ob/image/image_histogram_json.h"
#include "ob/image/image_jpeg.h"
#include "ob_test/context_fixture.h"
#include "ob_test/log_capture.h"
#include "ob_test/temp_home.h"

namespace {

namespace fs = std::filesystem;

struct Size {
  uint32_t w, h;
  bool operator==(const Size& o) const { return w == o.w && h == o.h; }
};

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The JPEG file a level must be, made the plain way: libjpeg fed one row per
// call, quality 92, the 32-byte Exif body with the orientation as its one tag.
std::string plain_jpeg(const cv::Mat& rgba, uint32_t orientation_code) {
  std::vector<uint8_t> marker = {'E', 'x', 'i', 'f', 0, 0, 'I', 'I', 42, 0, 8, 0, 0, 0, 1, 0,
                                 0x12, 0x01, 3, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  marker[24] = static_cast<uint8_t>(orientation_code);
  const std::vector<uint8_t> bytes = image_test::libjpeg_file(rgba, 4, JCS_EXT_RGBA, 92, marker);
  return std::string(bytes.begin(), bytes.end());
}

class CacheTest : public ob_test::ContextFixture {
 protected:
  void SetUp() override {
    ContextFixture::SetUp();
    home_ = std::make_unique<ob_test::TempHome>();
    folder_init(folder_);
    String text((home_->path() + "/cache").c_str());
    folder_set(folder_, text);
    cachedimage_init(job_);
    image_init(image_);
  }
  void TearDown() override {
    image_free(image_);
    cachedimage_free(job_);
    folder_free(folder_);
    home_.reset();
    ContextFixture::TearDown();
  }
  // A w x h RGB picture with horizontal and vertical gradients.
  void make_image(uint32_t w, uint32_t h) {
    pixels_t px;
    pixels_init(px);
    ASSERT_TRUE(pixels_alloc(px, w, h, PIXELFORMAT_RGB, ORIENTATION_Rotate90));
    uint32_t stride = 0;
    uint8_t* p = nullptr;
    ASSERT_TRUE(pixels_lock(px, nullptr, &stride, &p));
    for (uint32_t y = 0; y < h; ++y) {
      uint8_t* row = p + size_t(y) * stride;
      for (uint32_t x = 0; x < w; ++x) {
        row[3 * x] = static_cast<uint8_t>(x * 255 / w);
        row[3 * x + 1] = static_cast<uint8_t>(y * 255 / h);
        row[3 * x + 2] = 90;
      }
    }
    pixels_unlock(px);
    ASSERT_TRUE(image_set(image_, IMAGEFORMAT_JPEG, px));
    pixels_free(px);
  }
  std::string level_path(uint32_t level) {
    path_t path;
    path_init(path);
    cachedimage_level_path(job_, level, path);
    std::string text = path_cstr(path);
    path_free(path);
    return text;
  }
  std::string histogram_path() {
    path_t path;
    path_init(path);
    cachedimage_histogram_path(job_, path);
    std::string text = path_cstr(path);
    path_free(path);
    return text;
  }
  // Width and height in the JPEG file's header, {0, 0} when there is none.
  Size file_size(const std::string& path) {
    const std::string bytes = read_file(path);
    jpegcodec_t codec;
    jpegcodec_init(codec);
    pixelformat_t f;
    ImageFormat format;
    Size size{0, 0};
    if (!bytes.empty() &&
        jpeg_info(codec, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &format, &f)) {
      size = {f.width, f.height};
    }
    jpegcodec_free(codec);
    return size;
  }
  // Binds a pin and gives the image's size (the pin is used up).
  Size pinned_size(uint64_t pin) {
    imageresource handle;
    imageresource_init(handle);
    Size size{0, 0};
    if (imageresource_bind(handle, pin)) size = {image_pixelinfo(*imageresource_ptr(handle)).width,
                                                 image_pixelinfo(*imageresource_ptr(handle)).height};
    imageresource_free(handle);
    return size;
  }

  std::unique_ptr<ob_test::TempHome> home_;
  folder_t folder_;
  cachedimage_t job_;
  image_t image_;
};

TEST_F(CacheTest, LevelSizes) {
  struct Case {
    uint32_t w, h, max;
    std::vector<Size> levels;  // levels 0..8; {0, 0}: not made
  };
  const Case cases[] = {
      {6000, 4000, 4096, {{4096, 2730}, {2048, 1365}, {1024, 682}, {512, 341}, {256, 170}, {128, 85}, {64, 42}}},
      {4000, 6000, 4096, {{2730, 4096}, {1365, 2048}, {682, 1024}, {341, 512}, {170, 256}, {85, 128}, {42, 64}}},
      {3000, 2000, 4096, {{0, 0}, {1500, 1000}, {750, 500}, {375, 250}, {187, 125}, {93, 62}, {46, 31}}},
      {5000, 5000, 4096, {{4096, 4096}, {2048, 2048}, {1024, 1024}, {512, 512}, {256, 256}, {128, 128}, {64, 64}}},
      {1000, 600, 512, {{512, 307}, {256, 153}, {128, 76}, {64, 38}}},
      {1024, 600, 512, {{512, 300}, {256, 150}, {128, 75}, {64, 37}}},  // level 0 is one exact halving
      {3000, 1000, 256, {{256, 85}, {128, 42}, {64, 21}}},                // halvings, then one last step
      {80, 50, 4096, {{0, 0}, {40, 25}}},
      {40, 30, 4096, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h << " max " << c.max);
    fs::remove_all(home_->path() + "/cache");
    cachedimage_free(job_);
    cachedimage_init(job_);
    make_image(c.w, c.h);
    String name("0f8fad5b-d9cb-469f-a165-70867728950e");
    cachedimage_create(job_, folder_, image_, name, c.max);
    for (uint32_t level = 0; level < OBIMAGE_MAX_LEVELS; ++level) {
      const Size expected = level < c.levels.size() ? c.levels[level] : Size{0, 0};
      const std::string path = level_path(level);
      EXPECT_EQ(fs::exists(path), expected.w != 0) << "level " << level << " " << path;
      EXPECT_TRUE(file_size(path) == expected) << "level " << level << " file " << file_size(path).w << "x"
                                               << file_size(path).h;
      EXPECT_EQ(imageresource_is_valid(job_.levels[level]), expected.w != 0) << "level " << level;
      if (expected.w != 0) {
        const pixelformat_t& f = image_pixelinfo(*imageresource_ptr(job_.levels[level]));
        EXPECT_EQ(f.orientation, ORIENTATION_Rotate90) << "kept from the photo";
      }
    }
    EXPECT_EQ(fs::exists(histogram_path()), c.levels.size() > 1) << "histogram only with a level 1";
  }
  EXPECT_EQ(level_path(3), home_->path() + "/cache/3/0f8fad5b-d9cb-469f-a165-70867728950e_3.jpeg");
  EXPECT_EQ(histogram_path(), home_->path() + "/cache/histogram/0f8fad5b-d9cb-469f-a165-70867728950e_h.json");
}

TEST_F(CacheTest, LargeReductionToLevelZeroDoesNotAlias) {
  // A one-pixel checkerboard fitted into an eighth of its size: every level-0
  // pixel must be the mean grey. Sampling only a few source pixels per
  // destination pixel (a plain bilinear or Lanczos step) shows stripes instead.
  const uint32_t w = 2048, h = 1024;
  pixels_t px;
  pixels_init(px);
  ASSERT_TRUE(pixels_alloc(px, w, h, PIXELFORMAT_RGB, ORIENTATION_None));
  uint32_t stride = 0;
  uint8_t* p = nullptr;
  ASSERT_TRUE(pixels_lock(px, nullptr, &stride, &p));
  for (uint32_t y = 0; y < h; ++y) {
    for (uint32_t x = 0; x < w; ++x) std::memset(p + size_t(y) * stride + 3 * x, ((x + y) & 1) != 0 ? 255 : 0, 3);
  }
  pixels_unlock(px);
  ASSERT_TRUE(image_set(image_, IMAGEFORMAT_JPEG, px));
  pixels_free(px);
  String name("checker");
  cachedimage_create(job_, folder_, image_, name, 250);
  ASSERT_TRUE(imageresource_is_valid(job_.levels[0]));
  const pixels_t& level0 = imageresource_ptr(job_.levels[0])->pixels;
  ASSERT_EQ(pixels_format(level0).width, 250u);
  ASSERT_EQ(pixels_format(level0).height, 125u);
  const uint8_t* q = pixels_data(level0);
  int lowest = 255, highest = 0;
  for (uint32_t i = 0; i < 250u * 125u * 3u; ++i) {
    lowest = std::min<int>(lowest, q[i]);
    highest = std::max<int>(highest, q[i]);
  }
  EXPECT_GE(lowest, 125);
  EXPECT_LE(highest, 130);
}

TEST_F(CacheTest, EveryLevelFilePassesJpeginfo) {
  if (std::system("command -v jpeginfo >/dev/null 2>&1") != 0) GTEST_SKIP() << "jpeginfo is not installed";
  make_image(3000, 2000);
  String name("photo");
  cachedimage_create(job_, folder_, image_, name, 1024);
  std::string files;
  int count = 0;
  for (uint32_t level = 0; level < OBIMAGE_MAX_LEVELS; ++level) {
    if (!fs::exists(level_path(level))) continue;
    files += " '" + level_path(level) + "'";
    ++count;
  }
  ASSERT_EQ(count, 5);  // 1024 x 682 down to 64 x 42; 32 x 21 is not made
  const std::string command = "jpeginfo -c" + files + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  char line[512];
  while (fgets(line, sizeof(line), pipe) != nullptr) output += line;
  const int status = pclose(pipe);
  EXPECT_EQ(status, 0) << output;
  // One line per file, ending in "OK" when the whole file decodes cleanly.
  int ok = 0;
  std::istringstream lines(output);
  for (std::string text; std::getline(lines, text);) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    if (text.size() >= 3 && text.compare(text.size() - 3, 3, " OK") == 0) ++ok;
  }
  EXPECT_EQ(ok, count) << output;
  EXPECT_EQ(output.find("WARNING"), std::string::npos) << output;
  EXPECT_EQ(output.find("ERROR"), std::string::npos) << output;
  // Each carries the orientation marker: Rotate90 is EXIF code 6.
  const std::string level1 = read_file(level_path(1));
  const std::string marker("Exif\0\0II*\0", 10);
  EXPECT_NE(level1.find(marker), std::string::npos);
}

TEST_F(CacheTest, HistogramFileHoldsLevelOnesHistogram) {
  make_image(600, 400);
  String name("photo");
  cachedimage_create(job_, folder_, image_, name, 4096);
  ASSERT_TRUE(imageresource_is_valid(job_.levels[1]));
  histogram_t expected;
  histogram_init(expected);
  ASSERT_TRUE(histogram_compute(expected, imageresource_ptr(job_.levels[1])->pixels));
  EXPECT_EQ(histogram_data(expected)[HISTOGRAM_Blue + 1 + 90], 300.0f * 200.0f);

  const uint64_t pin = cachedimage_histogram(job_);
  ASSERT_NE(pin, 0u);
  histogramresource handle;
  histogramresource_init(handle);
  ASSERT_TRUE(histogramresource_bind(handle, pin));
  const float* got = histogram_data(*histogramresource_ptr(handle));
  for (uint32_t i = 0; i < HISTOGRAM_NUM_VALUES; ++i) ASSERT_EQ(got[i], histogram_data(expected)[i]) << i;
  histogramresource_free(handle);
  histogram_free(expected);

  // A damaged file gives no histogram.
  std::ofstream(histogram_path(), std::ios::binary | std::ios::trunc) << "{\"format\": 2}";
  EXPECT_EQ(cachedimage_histogram(job_), 0u);
}

TEST_F(CacheTest, LoadFromPhotoFileAndServeLevels) {
  const std::string photo = home_->path() + "/QNP_0001.jpg";
  {
    const std::vector<uint8_t> bytes = image_test::encode(".jpg", image_test::smooth_bgr(300, 200));
    std::ofstream(photo, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  }
  path_t source;
  path_init(source);
  path_set(source, String(photo.c_str()));
  String name("uuid-1");
  ASSERT_TRUE(cachedimage_load(job_, folder_, source, name, 4096));
  EXPECT_TRUE(fs::exists(level_path(1)));
  EXPECT_TRUE(fs::exists(level_path(2)));
  EXPECT_TRUE(fs::exists(histogram_path()));

  // A second job finds the cache and serves levels from the files.
  cachedimage_t second;
  cachedimage_init(second);
  ASSERT_TRUE(cachedimage_load(second, folder_, source, name, 4096));
  EXPECT_TRUE(pinned_size(cachedimage_level(second, 1)) == (Size{150, 100}));
  EXPECT_TRUE(pinned_size(cachedimage_level(second, 2)) == (Size{75, 50}));
  EXPECT_TRUE(pinned_size(cachedimage_level(second, 3)) == (Size{37, 25})) << "37 is still above 32";
  EXPECT_EQ(cachedimage_level(second, 4), 0u) << "18 x 12 is not made";
  EXPECT_TRUE(pinned_size(cachedimage_level(second, 0)) == (Size{300, 200})) << "no level 0: the photo itself";
  cachedimage_free(second);
  path_free(source);
}

// Levels made straight from a photo's bytes (a JPEG decoded only at a
// reduced size that covers level 0) have the sizes and orientation of those made
// from the full-size picture, and nearly its pixels.
TEST_F(CacheTest, LevelsFromBytesMatchLevelsFromTheFullPicture) {
  struct Case {
    uint32_t w, h, max;
    bool png;
  } cases[] = {
      {1000, 600, 300, false},   // decoded at 1/2: 500 x 300
      {1003, 601, 250, false},   // at 1/4: the library rounds its sizes up (251 x 151)
      {601, 1003, 250, false},
      {1003, 601, 512, false},   // 1/2 is too small: decoded whole
      {600, 400, 4096, false},   // no level 0: decoded whole
      {1000, 600, 300, true},    // not a JPEG: the whole decoder chain
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h << " max " << c.max << (c.png ? " png" : " jpeg"));
    make_image(c.w, c.h);
    buffer_t bytes;
    buffer_init(bytes);
    if (c.png) {
      cv::Mat bgr(int(c.h), int(c.w), CV_8UC3);
      const uint8_t* p = pixels_data(image_.pixels);
      for (uint32_t y = 0; y < c.h; ++y) {
        for (uint32_t x = 0; x < c.w; ++x) {
          const uint8_t* q = p + size_t(y) * pixels_stride(image_.pixels) + 3 * x;
          bgr.at<cv::Vec3b>(int(y), int(x)) = cv::Vec3b(q[2], q[1], q[0]);
        }
      }
      image_test::set_buffer(bytes, image_test::encode(".png", bgr));
    } else {
      ASSERT_TRUE(image_encode(image_, bytes));  // orientation Rotate90 in its marker
    }
    // Reference: the full-size picture, decoded and reduced.
    image_t full;
    image_init(full);
    ASSERT_TRUE(image_decode(full, bytes));
    cachedimage_t reference;
    cachedimage_init(reference);
    folder_t other;
    folder_init(other);
    folder_set(other, String((home_->path() + "/reference").c_str()));
    fs::remove_all(home_->path() + "/reference");  // the last case's levels
    cachedimage_create(reference, other, full, String("r"), c.max);

    fs::remove_all(home_->path() + "/cache");
    cachedimage_free(job_);
    cachedimage_init(job_);
    ASSERT_TRUE(cachedimage_create_from_bytes(job_, folder_, bytes, String("b"), c.max));
    for (uint32_t level = 0; level < OBIMAGE_MAX_LEVELS; ++level) {
      SCOPED_TRACE(level);
      ASSERT_EQ(imageresource_is_valid(job_.levels[level]), imageresource_is_valid(reference.levels[level]));
      if (!imageresource_is_valid(job_.levels[level])) continue;
      const pixels_t& a = imageresource_ptr(job_.levels[level])->pixels;
      const pixels_t& b = imageresource_ptr(reference.levels[level])->pixels;
      ASSERT_EQ(pixels_format(a).width, pixels_format(b).width);
      ASSERT_EQ(pixels_format(a).height, pixels_format(b).height);
      EXPECT_EQ(pixels_format(a).orientation, c.png ? ORIENTATION_Unknown : ORIENTATION_Rotate90);
      EXPECT_EQ(pixels_format(a).orientation, pixels_format(b).orientation);
      EXPECT_TRUE(fs::exists(level_path(level)));
      double sum = 0;
      const uint32_t n = pixels_format(a).width * pixels_format(a).height * pixelformat_bytes(pixels_format(a).format);
      for (uint32_t i = 0; i < n; ++i) sum += std::abs(int(pixels_data(a)[i]) - int(pixels_data(b)[i]));
      EXPECT_LE(sum / n, 2.0);
    }
    EXPECT_TRUE(fs::exists(histogram_path()));
    cachedimage_free(reference);
    folder_free(other);
    image_free(full);
    buffer_free(bytes);
  }
  // Bytes that do not decode write nothing.
  buffer_t junk;
  buffer_init(junk);
  buffer_append(junk, "\xFF\xD8 not a photo", 15);
  fs::remove_all(home_->path() + "/cache");
  cachedimage_free(job_);
  cachedimage_init(job_);
  EXPECT_FALSE(cachedimage_create_from_bytes(job_, folder_, junk, String("j"), 4096));
  EXPECT_FALSE(fs::exists(home_->path() + "/cache"));
  buffer_free(junk);
}

TEST_F(CacheTest, ExistingLevelOneMeansCachedEvenWithoutSourceOrHistogram) {
  fs::create_directories(home_->path() + "/cache/1");
  String name("gone");
  path_t source;
  path_init(source);
  path_set(source, String((home_->path() + "/missing.jpg").c_str()));
  std::ofstream(home_->path() + "/cache/1/gone_1.jpeg") << "x";
  EXPECT_TRUE(cachedimage_load(job_, folder_, source, name, 4096));
  EXPECT_FALSE(fs::exists(histogram_path()));
  path_free(source);
}

TEST_F(CacheTest, UndecodablePhotoWritesNothing) {
  ob_test::LogCapture log;
  const std::string photo = home_->path() + "/broken.jpg";
  std::ofstream(photo) << "not a picture at all";
  path_t source;
  path_init(source);
  path_set(source, String(photo.c_str()));
  String name("broken");
  EXPECT_FALSE(cachedimage_load(job_, folder_, source, name, 4096));
  EXPECT_EQ(log.count("failed to decode image: " + photo), 1u);
  EXPECT_FALSE(fs::exists(home_->path() + "/cache"));
  path_free(source);
}

TEST_F(CacheTest, LevelFilesAreReplacedNotRewrittenInPlace) {
  // A level file left by an earlier run shares its bytes with another name (a
  // hard link). A safe save puts a new file in place; writing into the old
  // file would change the other name's bytes too, and a reader could meet it
  // half written.
  fs::create_directories(home_->path() + "/cache/2");
  const std::string old_level = home_->path() + "/cache/2/photo_2.jpeg";
  const std::string other = home_->path() + "/other.bin";
  std::ofstream(other, std::ios::binary) << "earlier bytes";
  ASSERT_EQ(link(other.c_str(), old_level.c_str()), 0);
  make_image(400, 300);
  String name("photo");
  cachedimage_create(job_, folder_, image_, name, 4096);
  EXPECT_TRUE(read_file(other) == "earlier bytes") << "the other name's bytes were overwritten";
  EXPECT_TRUE(file_size(old_level) == (Size{100, 75}));
}

TEST_F(CacheTest, LevelFilesAreTheBilinearChainEncodedThePlainWay) {
  // Every level file, byte for byte: cv::resize (bilinear) of the level
  // before, level 0 straight from the photo, each encoded by plain libjpeg.
  // Catches any change of pixels or encoder output, whichever thread, however
  // many rows at a time or in how many parts the levels are encoded.
  struct Case {
    uint32_t w, h, max;
    Orientation orientation;
  };
  const Case cases[] = {
      {1500, 1000, 1024, ORIENTATION_None},      // level 0 by one bilinear step, then halvings
      {999, 1501, 1024, ORIENTATION_Rotate90},   // portrait, odd sides
      {700, 300, 4096, ORIENTATION_Rotate180},   // no level 0
  };
  ob_test::LogCapture log;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h << " max " << c.max);
    fs::remove_all(home_->path() + "/cache");
    cachedimage_free(job_);
    cachedimage_init(job_);
    pixels_t px;
    pixels_init(px);
    ASSERT_TRUE(image_test::make_pixels(px, c.w, c.h, PIXELFORMAT_RGBA, c.orientation));
    ASSERT_TRUE(image_set(image_, IMAGEFORMAT_JPEG, px));
    pixels_free(px);
    String name("photo");
    cachedimage_create(job_, folder_, image_, name, c.max);

    const pixels_t& photo = image_.pixels;
    cv::Mat level(int(c.h), int(c.w), CV_8UC4, const_cast<uint8_t*>(pixels_data(photo)), pixels_stride(photo));
    cv::Mat previous = level.clone();
    uint32_t w = c.w, h = c.h;
    if (c.w > c.max || c.h > c.max) {  // reductions of less than two: one bilinear step
      w = c.w < c.h ? uint32_t(float(c.w) * (float(c.max) / float(c.h))) : c.max;
      h = c.w < c.h ? c.max : uint32_t(float(c.h) * (float(c.max) / float(c.w)));
    }
    int made = 0;
    for (uint32_t l = w != c.w ? 0 : 1; l < OBIMAGE_MAX_LEVELS; ++l) {
      if (l > 0) {
        w >>= 1;
        h >>= 1;
      }
      if (!(w > 32 || h > 32)) break;
      cv::Mat next;
      cv::resize(previous, next, cv::Size(int(w), int(h)), 0, 0, cv::INTER_LINEAR);
      EXPECT_TRUE(read_file(level_path(l)) == plain_jpeg(next, orientation_to_exif(c.orientation)))
          << "level " << l;
      previous = next;
      ++made;
    }
    EXPECT_GE(made, 4);
    EXPECT_FALSE(fs::exists(level_path(OBIMAGE_MAX_LEVELS - 1)));
  }
  EXPECT_EQ(log.count("level 0 parts did not join; encoding it whole"), 0u) << "level 0 made in two parts";
}

}  // namespace
