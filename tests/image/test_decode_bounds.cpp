// A picture is refused past the thread's pixel limit, or past what its bytes
// can hold, before any decoder takes memory for it: a header of a few hundred
// bytes can declare gigabytes. The sanitizers' allocation hooks show the
// largest block taken during a decode.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "image_test_util.h"
#include "ob/core/core_file.h"
#include "ob/image/image.h"
#include "ob/image/image_context.h"
#include "ob/image/image_jpeg.h"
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

// The two inputs of a fuzzing run: a 16x12 PNG whose text chunk declares
// 604 MB that libpng took before reading, and a live-view block whose JPEG
// (from byte 165) declares 10504 x 16648 pixels in 173 bytes, which libjpeg
// took 700 MB for. Neither can hold a picture; neither may cost more than a
// few megabytes.
TEST_F(DecodeBoundsTest, FewBytesDeclaringMuchAreRefusedWithoutTheirMemory) {
  struct Case {
    const char* name;
    size_t size;
    size_t offset;
  };
  const Case cases[] = {{"itxt_bomb_16x12.png", 821, 0}, {"liveview_declared_10504x16648.bin", 338, 165}};
  ob_test::LogCapture log;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<uint8_t> file = load_data(c.name);
    ASSERT_EQ(file.size(), c.size);
    size_t largest = 0;
    EXPECT_FALSE(decode(std::vector<uint8_t>(file.begin() + long(c.offset), file.end()), &largest));
    EXPECT_LT(largest, size_t(4) << 20);
  }
}

// A whole 16x12 PNG with a zTXt chunk of 8 KB that inflates to 7.9 MB, just
// under libpng's own bound on a chunk: the picture decodes, and its text never
// reaches the decoder, nor does any chunk that is not part of the pixels.
TEST_F(DecodeBoundsTest, PngChunksBesideThePixelsNeverReachTheDecoder) {
  const std::vector<uint8_t> file = load_data("ztxt_7900000_16x12.png");
  ASSERT_EQ(file.size(), 8110u);
  size_t largest = 0;
  ASSERT_TRUE(decode(file, &largest));
  EXPECT_EQ(image_pixelinfo(image_).width, 16u);
  EXPECT_EQ(image_pixelinfo(image_).height, 12u);
  EXPECT_LT(largest, size_t(1) << 20);
}

// Each format the fallback decoder reads, cut to its first bytes: the header
// still declares the whole picture, which is far below the pixel limit, but
// the data left cannot hold it.
TEST_F(DecodeBoundsTest, CutFilesAreRefusedBeforeTheirPixelsAreAllocated) {
  const int width = 1200, height = 1000;
  const cv::Mat bgr = smooth_bgr(width, height);
  // A lossy WebP is asked for one bit a macroblock: 400 bytes cannot hold
  // 75 x 63 of them, 700 could.
  struct Case {
    const char* ext;
    std::vector<int> params;
    size_t cut;
  };
  const Case cases[] = {{".jpg", {}, 700},  {".jpg", {cv::IMWRITE_JPEG_PROGRESSIVE, 1}, 700},
                        {".png", {}, 700},  {".bmp", {}, 700},
                        {".ppm", {}, 700},  {".webp", {cv::IMWRITE_WEBP_QUALITY, 80}, 400}};
  ob_test::LogCapture log;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.ext << " " << c.params.size());
    std::vector<uint8_t> file = encode(c.ext, bgr, c.params);
    ASSERT_GT(file.size(), 1000u);
    file.resize(c.cut);
    size_t largest = 0;
    EXPECT_FALSE(decode(file, &largest));
    EXPECT_LT(largest, size_t(width) * height) << "a block of the picture's size was taken";
  }
}

// A flat grey JPEG coded as tightly as Huffman coding goes: one-symbol tables
// give a block's DC category and its end of block one bit each (two bits a
// block), or, for a progressive file of DC values alone, one bit a block.
// Components: 1 (grey) or 3 (4:2:0).
// Given `coded`, the scan holds that many bytes instead.
std::vector<uint8_t> flat_jpeg(uint16_t width, uint16_t height, int components, bool progressive,
                               size_t coded = SIZE_MAX) {
  std::vector<uint8_t> out = {0xFF, 0xD8, 0xFF, 0xDB, 0, 67, 0};
  out.insert(out.end(), 64, 1);
  const uint8_t n = uint8_t(components);
  out.insert(out.end(), {0xFF, uint8_t(progressive ? 0xC2 : 0xC0), 0, uint8_t(8 + 3 * n), 8, uint8_t(height >> 8),
                         uint8_t(height), uint8_t(width >> 8), uint8_t(width), n});
  for (uint8_t i = 0; i < n; ++i) out.insert(out.end(), {uint8_t(i + 1), uint8_t(i == 0 && n == 3 ? 0x22 : 0x11), 0});
  for (uint8_t table : {0x00, 0x10}) {
    if (progressive && table == 0x10) continue;
    out.insert(out.end(), {0xFF, 0xC4, 0, 20, table, 1});
    out.insert(out.end(), 15, 0);
    out.push_back(0);  // the one symbol: category 0, or end of block
  }
  out.insert(out.end(), {0xFF, 0xDA, 0, uint8_t(6 + 2 * n), n});
  for (uint8_t i = 0; i < n; ++i) out.insert(out.end(), {uint8_t(i + 1), 0});
  out.insert(out.end(), {0, uint8_t(progressive ? 0 : 63), 0});
  const uint64_t blocks = n == 1 ? uint64_t((width + 7) / 8) * ((height + 7) / 8)
                                 : uint64_t((width + 15) / 16) * ((height + 15) / 16) * 6;
  const uint64_t bits = blocks * (progressive ? 1 : 2);
  out.insert(out.end(), coded == SIZE_MAX ? size_t(bits / 8 + 1) : coded, 0);
  out.insert(out.end(), {0xFF, 0xD9});
  return out;
}

// The planes decoder of preview levels takes its three planes before it reads
// the data: a 4:2:0 frame of 100 megapixels with 64 bytes of data is refused
// first.
TEST_F(DecodeBoundsTest, PlanesOfAFrameItsBytesCannotHoldAreNotAllocated) {
  const std::vector<uint8_t> file = flat_jpeg(12288, 8192, 3, false, 64);
  pixels_t store[3];
  jpegplanes_t planes;
  for (uint32_t i = 0; i < 3; ++i) {
    pixels_init(store[i]);
    planes.plane[i] = &store[i];
  }
  jpegcodec_t codec;
  ASSERT_TRUE(jpegcodec_init(codec));
  ob_test::LogCapture log;
  t_largest = 0;
  t_watching = true;
  const bool ok = jpeg_decode_planes(codec, file.data(), file.size(), planes);
  t_watching = false;
  EXPECT_FALSE(ok);
  EXPECT_LT(t_largest, size_t(4) << 20);
  jpegcodec_free(codec);
  for (pixels_t& p : store) pixels_free(p);
}

class FlatJpegTest : public ob_test::ContextFixture {};

// Real pictures pass the bound however flat: 100 megapixels of flat grey or
// colour at two bits a block (decoded at an eighth, which reads every block
// without the memory of the whole picture), and a progressive one at one bit a
// block, the least a Huffman-coded file can spend.
TEST_F(FlatJpegTest, FlatPicturesCodedAtTheLeastStillDecode) {
  struct Case {
    uint16_t width, height;
    int components;
    bool progressive;
    uint32_t scale;
  };
  const Case cases[] = {{12288, 8192, 1, false, 8}, {12288, 8192, 3, false, 8}, {2048, 1536, 1, true, 1}};
  image_t image;
  image_init(image);
  buffer_t bytes;
  buffer_init(bytes);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height << " " << c.components << " " << c.progressive);
    const std::vector<uint8_t> file = flat_jpeg(c.width, c.height, c.components, c.progressive);
    ASSERT_TRUE(image_test::set_buffer(bytes, file));
    ASSERT_TRUE(ImageContext(true).decodeAtLeast(bytes, image, image.pixels, c.width / c.scale, c.height / c.scale));
    EXPECT_EQ(image.format, IMAGEFORMAT_JPEG);
    EXPECT_EQ(image_pixelinfo(image).width, uint32_t(c.width / c.scale));
    EXPECT_EQ(image_pixelinfo(image).height, uint32_t(c.height / c.scale));
    EXPECT_EQ(pixels_data(image.pixels)[0], 128);
  }
  image_free(image);
  buffer_free(bytes);
}

}  // namespace
