// A picture is refused past the thread's pixel limit before any decoder takes
// memory for it: a header of a few hundred bytes can declare gigabytes. The
// sanitizers' allocation hooks show the largest block taken during a decode.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "image_test_util.h"
#include "ob/core/core_file.h"
#include "ob/image/image.h"
#include "ob/image/image_context.h"
#include "ob_test/context_fixture.h"
#include "ob_test/log_capture.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define OB_TEST_ALLOCATION_HOOKS 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define OB_TEST_ALLOCATION_HOOKS 1
#endif

#ifdef OB_TEST_ALLOCATION_HOOKS
#include <sanitizer/allocator_interface.h>
#endif

namespace {

using image_test::encode;
using image_test::smooth_bgr;

// The largest block this thread allocates while watching; other threads'
// blocks are not counted.
thread_local bool t_watching = false;
thread_local size_t t_largest = 0;

#ifdef OB_TEST_ALLOCATION_HOOKS
void on_malloc(const volatile void*, size_t size) {
  if (t_watching && size > t_largest) t_largest = size;
}
void on_free(const volatile void*) {}
#endif

class DecodeBoundsTest : public ob_test::ContextFixture {
 protected:
  void SetUp() override {
    ContextFixture::SetUp();
#ifdef OB_TEST_ALLOCATION_HOOKS
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(on_malloc, on_free) != 0;
    if (!installed) GTEST_SKIP() << "no allocation hooks";
#else
    GTEST_SKIP() << "allocation hooks need a sanitizer build";
#endif
    image_init(image_);
    buffer_init(bytes_);
    // The thread's decoders are made before watching: they keep their blocks.
    image_test::set_buffer(bytes_, encode(".jpg", smooth_bgr(8, 8)));
    ASSERT_TRUE(image_decode(image_, bytes_));
  }
  void TearDown() override {
    image_set_max_pixels(IMAGE_DEFAULT_MAX_PIXELS);
    image_free(image_);
    buffer_free(bytes_);
    ContextFixture::TearDown();
  }
  // Decodes, and gives the largest block allocated meanwhile.
  bool decode(const std::vector<uint8_t>& file, size_t* largest) {
    image_test::set_buffer(bytes_, file);
    t_largest = 0;
    t_watching = true;
    const bool ok = image_decode(image_, bytes_);
    t_watching = false;
    *largest = t_largest;
    return ok;
  }

  image_t image_;
  buffer_t bytes_;
};

std::vector<uint8_t> load_data(const char* name) {
  const char* source = std::getenv("OB_SOURCE_DIR");
  if (source == nullptr) return {};
  buffer_t bytes;
  buffer_init(bytes);
  std::vector<uint8_t> out;
  if (file_load(String((std::string(source) + "/tests/image/data/" + name).c_str()), bytes, nullptr))
    out.assign(buffer_data(bytes), buffer_data(bytes) + buffer_num_bytes(bytes));
  buffer_free(bytes);
  return out;
}

// 373 bytes whose progressive frame declares 23312 x 12044 pixels: without
// the check libjpeg inside OpenCV took 843 MB and OpenCV's picture 842 MB.
TEST_F(DecodeBoundsTest, DeclaredGiantJpegIsRefusedWithoutItsMemory) {
  const std::vector<uint8_t> bomb = load_data("declared_12044x23312.jpg");
  ASSERT_EQ(bomb.size(), 373u);
  ob_test::LogCapture log;
  for (uint64_t limit : {IMAGE_DEFAULT_MAX_PIXELS, uint64_t(1) << 18}) {
    SCOPED_TRACE(limit);
    image_set_max_pixels(limit);
    size_t largest = 0;
    EXPECT_FALSE(decode(bomb, &largest));
    EXPECT_LT(largest, size_t(1) << 20);
  }
}

// Every format the decoders read, one pixel past the limit: refused before a
// block the size of the picture is taken; at the limit it decodes.
TEST_F(DecodeBoundsTest, EveryFormatIsRefusedBeforeItsPixelsAreAllocated) {
  const int width = 600, height = 500;
  const cv::Mat bgr = smooth_bgr(width, height);
  cv::Mat grey;
  cv::cvtColor(bgr, grey, cv::COLOR_BGR2GRAY);
  struct Case {
    const char* ext;
    const cv::Mat* picture;
    std::vector<int> params;
  };
  const Case cases[] = {
      {".jpg", &bgr, {}},  {".jpg", &bgr, {cv::IMWRITE_JPEG_PROGRESSIVE, 1}},
      {".png", &bgr, {}},  {".tif", &bgr, {}},
      {".bmp", &bgr, {}},  {".ppm", &bgr, {}},
      {".pgm", &grey, {}}, {".webp", &bgr, {cv::IMWRITE_WEBP_QUALITY, 101}},
      {".webp", &bgr, {cv::IMWRITE_WEBP_QUALITY, 80}},
  };
  ob_test::LogCapture log;
  const size_t pixels = size_t(width) * height;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.ext << " " << c.params.size());
    const std::vector<uint8_t> file = encode(c.ext, *c.picture, c.params);
    ASSERT_FALSE(file.empty());
    size_t largest = 0;
    image_set_max_pixels(pixels - 1);
    EXPECT_FALSE(decode(file, &largest));
    EXPECT_LT(largest, pixels) << "a block of the picture's size was taken";
    image_set_max_pixels(pixels);
    ASSERT_TRUE(decode(file, &largest));
    EXPECT_EQ(image_pixelinfo(image_).width, uint32_t(width));
    EXPECT_EQ(image_pixelinfo(image_).height, uint32_t(height));
  }
}

}  // namespace
