// A picture is refused past the thread's pixel limit, or past what its bytes
// can hold, before any decoder takes memory for it: a header of a few hundred
// bytes can declare gigabytes. The sanitizers' allocation hooks show the
// largest block taken during a decode.
#include <gtest/gtest.h>

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "decode_fixture.h"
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

// The largest block this thread allocates while watching, and the most it
// holds at once (blocks freed count off as they go); other threads' blocks
// are not counted.
thread_local bool t_watching = false;
thread_local size_t t_largest = 0;
thread_local int64_t t_held = 0;
thread_local int64_t t_peak = 0;

#ifdef OB_TEST_ALLOCATION_HOOKS
void on_malloc(const volatile void*, size_t size) {
  if (!t_watching) return;
  if (size > t_largest) t_largest = size;
  t_held += int64_t(size);
  if (t_held > t_peak) t_peak = t_held;
}
void on_free(const volatile void* block) {
  const void* p = const_cast<const void*>(block);
  if (t_watching && p != nullptr && __sanitizer_get_ownership(p) != 0) {
    t_held -= int64_t(__sanitizer_get_allocated_size(p));
  }
}
#endif

class DecodeBoundsTest : public image_test::DecodeFixture {
 protected:
  void SetUp() override {
    DecodeFixture::SetUp();
#ifdef OB_TEST_ALLOCATION_HOOKS
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(on_malloc, on_free) != 0;
    if (!installed) GTEST_SKIP() << "no allocation hooks";
#else
    GTEST_SKIP() << "allocation hooks need a sanitizer build";
#endif
    // The thread's decoders are made before watching: they keep their blocks.
    ASSERT_TRUE(DecodeFixture::decode(encode(".jpg", smooth_bgr(8, 8))));
  }
  void TearDown() override {
    image_set_max_pixels(IMAGE_DEFAULT_MAX_PIXELS);
    DecodeFixture::TearDown();
  }
  // Decodes, and gives the largest block allocated meanwhile, and the most
  // held at once when asked (the picture of an earlier decode is let go
  // first, so its freeing does not count off).
  bool decode(const std::vector<uint8_t>& file, size_t* largest, int64_t* peak = nullptr) {
    image_test::set_buffer(bytes_, file);
    image_free(image_);
    image_init(image_);
    t_largest = 0;
    t_held = 0;
    t_peak = 0;
    t_watching = true;
    const bool ok = image_decode(image_, bytes_);
    t_watching = false;
    *largest = t_largest;
    if (peak != nullptr) *peak = t_peak;
    return ok;
  }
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

// A progressive grey picture whose DC scan holds `dc_bytes` bytes of data,
// then 63 scans of one AC coefficient each, all empty blocks: runs of 16,384
// blocks, each a one-bit code and its 14 extra bits. Each scan costs a pass
// over every block for a few dozen bytes.
std::vector<uint8_t> sparse_scans_jpeg(uint16_t width, uint16_t height, size_t dc_bytes) {
  std::vector<uint8_t> out = flat_jpeg(width, height, 1, true, dc_bytes);
  out.resize(out.size() - 2);  // the end of image comes last again
  out.insert(out.end(), {0xFF, 0xC4, 0, 20, 0x10, 1});
  out.insert(out.end(), 15, 0);
  out.push_back(0xE0);  // the one symbol: a run of 2^14 empty blocks and more
  const uint64_t blocks = uint64_t((width + 7) / 8) * ((height + 7) / 8);
  const size_t data = size_t(((blocks + 16383) / 16384 * 15 + 7) / 8);
  for (uint8_t k = 1; k <= 63; ++k) {
    out.insert(out.end(), {0xFF, 0xDA, 0, 8, 1, 1, 0x00, k, k, 0});
    out.insert(out.end(), data, 0);
  }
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

// --- Flat files: many pixels in few bytes ------------------------------------------

void put_be32(std::vector<uint8_t>& out, uint32_t v) {
  out.insert(out.end(), {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)});
}
void put_le16(std::vector<uint8_t>& out, uint32_t v) { out.insert(out.end(), {uint8_t(v), uint8_t(v >> 8)}); }
void put_le32(std::vector<uint8_t>& out, uint32_t v) {
  put_le16(out, v & 0xFFFF);
  put_le16(out, v >> 16);
}

// `rows` rows of `row` zero bytes, each after a zero filter byte when
// `filtered` (as a PNG's rows are), deflated a row at a time.
std::vector<uint8_t> deflated_zeros(uint64_t row, uint64_t rows, bool filtered) {
  z_stream z;
  std::memset(&z, 0, sizeof(z));
  deflateInit(&z, 9);
  std::vector<uint8_t> in(row + (filtered ? 1 : 0), 0), out, block(1 << 16);
  for (uint64_t i = 0; i <= rows; ++i) {
    const bool last = i == rows;
    z.next_in = last ? nullptr : in.data();
    z.avail_in = last ? 0 : uInt(in.size());
    do {
      z.next_out = block.data();
      z.avail_out = uInt(block.size());
      deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
      out.insert(out.end(), block.begin(), block.end() - long(z.avail_out));
    } while (z.avail_out == 0);
  }
  deflateEnd(&z);
  return out;
}

void png_chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
  put_be32(out, uint32_t(data.size()));
  const size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  put_be32(out, uint32_t(crc32(0, out.data() + start, uInt(4 + data.size()))));
}

// A PNG of one colour: width x height of the colour type at the bit depth; a
// palette of one entry, made transparent when asked.
std::vector<uint8_t> flat_png(uint32_t width, uint32_t height, uint8_t depth, uint8_t type, bool transparent) {
  const uint32_t channels = type == 2 ? 3 : type == 4 ? 2 : type == 6 ? 4 : 1;
  std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'}, header;
  put_be32(header, width);
  put_be32(header, height);
  header.insert(header.end(), {depth, type, 0, 0, 0});
  png_chunk(out, "IHDR", header);
  if (type == 3) png_chunk(out, "PLTE", {16, 32, 48});
  if (transparent) png_chunk(out, "tRNS", {128});
  png_chunk(out, "IDAT", deflated_zeros((uint64_t(width) * channels * depth + 7) / 8, height, true));
  png_chunk(out, "IEND", {});
  return out;
}

struct TiffEntry {
  uint16_t tag, type;
  uint32_t count, value;
};

// Where the bytes after a little-endian TIFF's one directory of `entries`
// entries begin.
uint32_t tiff_tail(size_t entries) { return uint32_t(8 + 2 + 12 * entries + 4); }

// A little-endian TIFF of one directory (entries in tag order), then `tail`.
std::vector<uint8_t> tiff_file(const std::vector<TiffEntry>& entries, const std::vector<uint8_t>& tail) {
  std::vector<uint8_t> out = {'I', 'I', 42, 0};
  put_le32(out, 8);
  put_le16(out, uint32_t(entries.size()));
  for (const TiffEntry& e : entries) {
    put_le16(out, e.tag);
    put_le16(out, e.type);
    put_le32(out, e.count);
    put_le32(out, e.value);  // a SHORT of one value sits in the first two bytes
  }
  put_le32(out, 0);
  out.insert(out.end(), tail.begin(), tail.end());
  return out;
}

// A TIFF of width x height in Deflate strips of `rows` rows (each the same
// stream of zeros) of `samples` samples of `bits` bits, the photometric
// interpretation given.
std::vector<uint8_t> deflate_tiff(uint32_t width, uint32_t height, uint32_t rows, uint32_t bits, uint32_t samples,
                                  uint32_t photometric) {
  const uint32_t strips = (height + rows - 1) / rows;
  const std::vector<uint8_t> strip = deflated_zeros((uint64_t(width) * bits * samples + 7) / 8, rows, false);
  const uint32_t offsets = tiff_tail(9), counts = offsets + 4 * strips, data = counts + 4 * strips;
  std::vector<uint8_t> tail;
  for (uint32_t i = 0; i < strips; ++i) put_le32(tail, data + i * uint32_t(strip.size()));
  for (uint32_t i = 0; i < strips; ++i) put_le32(tail, uint32_t(strip.size()));
  for (uint32_t i = 0; i < strips; ++i) tail.insert(tail.end(), strip.begin(), strip.end());
  return tiff_file({{256, 4, 1, width}, {257, 4, 1, height}, {258, 3, 1, bits}, {259, 3, 1, 8},
                    {262, 3, 1, photometric}, {273, 4, strips, offsets}, {277, 3, 1, samples}, {278, 4, 1, rows},
                    {279, 4, strips, counts}},
                   tail);
}

// A bilevel TIFF of width x height in strips of `rows` rows, each the same
// Deflate stream of zeros.
std::vector<uint8_t> bilevel_deflate_tiff(uint32_t width, uint32_t height, uint32_t rows) {
  return deflate_tiff(width, height, rows, 1, 1, 1);
}

// The file with the directory entry of `tag` (of a file of tiff_file's)
// retyped, its value and count as they were: a value within 16 bits reads
// the same as SHORT, LONG, SSHORT or SLONG.
std::vector<uint8_t> retyped(std::vector<uint8_t> file, uint16_t tag, uint16_t type) {
  const uint32_t entries = uint32_t(file[8]) | (uint32_t(file[9]) << 8);
  for (uint32_t i = 0; i < entries; ++i) {
    uint8_t* e = file.data() + 10 + 12 * i;
    if ((uint32_t(e[0]) | (uint32_t(e[1]) << 8)) != tag) continue;
    e[2] = uint8_t(type);
    e[3] = uint8_t(type >> 8);
  }
  return file;
}

// The file with the value of the entry of `tag` (held in the entry) replaced.
std::vector<uint8_t> revalued(std::vector<uint8_t> file, uint16_t tag, uint32_t value) {
  const uint32_t entries = uint32_t(file[8]) | (uint32_t(file[9]) << 8);
  for (uint32_t i = 0; i < entries; ++i) {
    uint8_t* e = file.data() + 10 + 12 * i;
    if ((uint32_t(e[0]) | (uint32_t(e[1]) << 8)) != tag) continue;
    for (int k = 0; k < 4; ++k) e[8 + k] = uint8_t(value >> (8 * k));
  }
  return file;
}

// A grey 8-bit TIFF of width x height in uncompressed tiles of tile x tile
// pixels, each of zeros.
std::vector<uint8_t> tiled_grey_tiff(uint32_t width, uint32_t height, uint32_t tile) {
  const uint32_t tiles = ((width + tile - 1) / tile) * ((height + tile - 1) / tile), size = tile * tile;
  const uint32_t offsets = tiff_tail(10), counts = offsets + 4 * tiles, data = counts + 4 * tiles;
  std::vector<uint8_t> tail;
  for (uint32_t i = 0; i < tiles; ++i) put_le32(tail, data + i * size);
  for (uint32_t i = 0; i < tiles; ++i) put_le32(tail, size);
  tail.resize(tail.size() + size_t(tiles) * size, 0);
  return tiff_file({{256, 4, 1, width}, {257, 4, 1, height}, {258, 3, 1, 8}, {259, 3, 1, 1}, {262, 3, 1, 1},
                    {277, 3, 1, 1}, {322, 4, 1, tile}, {323, 4, 1, tile}, {324, 4, tiles, offsets},
                    {325, 4, tiles, counts}},
                   tail);
}

// 166 bytes: a 16 x 16 bilevel picture, uncompressed, in one tile declared
// 16384 x 16368 (OpenCV took a block of 1 GB for it).
std::vector<uint8_t> declared_tile_tiff() {
  return tiff_file({{256, 3, 1, 16}, {257, 3, 1, 16}, {258, 3, 1, 1}, {259, 3, 1, 1}, {262, 3, 1, 1},
                    {277, 3, 1, 1}, {322, 4, 1, 16384}, {323, 4, 1, 16368}, {324, 4, 1, tiff_tail(10)},
                    {325, 4, 1, 32}},
                   std::vector<uint8_t>(32, 0));
}

// A tile or strip takes the memory of its declared size, not of the
// picture's: one larger than its picture is refused before that memory is
// taken (a strip of 524,352 rows of a 256-row picture, found by fuzzing, took
// 537 MB), while a small picture in the usual 256 x 256 tiles decodes.
TEST_F(DecodeBoundsTest, TilesLargerThanTheirPictureAreRefusedWithoutTheirMemory) {
  ob_test::LogCapture log;
  const std::vector<uint8_t> declared = declared_tile_tiff();
  ASSERT_EQ(declared.size(), 166u);
  for (const std::vector<uint8_t>& file : {declared, bilevel_deflate_tiff(256, 256, 524352)}) {
    size_t largest = 0;
    EXPECT_FALSE(decode(file, &largest));
    EXPECT_LT(largest, size_t(1) << 20);
  }
  EXPECT_EQ(log.count_containing("declares a tile or strip larger than its picture"), 2u);
  size_t largest = 0;

  ASSERT_TRUE(decode(tiled_grey_tiff(300, 200, 256), &largest));
  EXPECT_EQ(image_pixelinfo(image_).width, 300u);
  EXPECT_EQ(image_pixelinfo(image_).height, 200u);
}

// A picture of one colour in a palette, in one bit a pixel or in 16-bit
// samples decodes to many times what its bytes code: OpenCV makes three or
// four whole bytes of every pixel, or keeps the 16-bit samples, beside our
// 8-bit copy. Each such file is refused before its memory is taken (without
// the bound these held 400-540 MB), while small flat files and real pictures
// still decode, and an 8-bit PNG is held once (decoded into our pixels), so a
// flat 24-megapixel one at deflate's best still fits its bytes.
TEST_F(DecodeBoundsTest, WhatADecodeHoldsIsBoundByWhatItsBytesCanHold) {
  struct Case {
    const char* name;
    std::vector<uint8_t> file;
    bool decodes;
    int64_t picture;  // bytes of our pixels when held once, else 0
  };
  const Case cases[] = {
      {"palette 8192x8192 with transparency", flat_png(8192, 8192, 1, 3, true), false, 0},
      {"grey 1-bit 16384x16384", flat_png(16384, 16384, 1, 0, false), false, 0},
      {"bilevel Deflate TIFF 16384x16384", bilevel_deflate_tiff(16384, 16384, 64), false, 0},
      {"16-bit RGBA 5000x5000", flat_png(5000, 5000, 16, 6, false), false, 0},
      {"palette 1000x1000 with transparency", flat_png(1000, 1000, 1, 3, true), true, 0},
      {"bilevel Deflate TIFF of a page", bilevel_deflate_tiff(1728, 2200, 64), true, 0},
      {"photo-like PNG", encode(".png", smooth_bgr(1200, 1000)), true, 0},
      {"flat RGB 6000x4000", flat_png(6000, 4000, 8, 2, false), true, int64_t(6000) * 4000 * 3},
  };
  ob_test::LogCapture log;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    size_t largest = 0;
    int64_t peak = 0;
    const bool ok = decode(c.file, &largest, &peak);
    EXPECT_EQ(ok, c.decodes);
    if (!c.decodes) {
      EXPECT_LT(peak, int64_t(4) << 20) << "memory taken before the refusal";
    }
    if (c.picture != 0) {
      EXPECT_LT(peak, c.picture + c.picture / 4) << "the picture is held more than once";
    }
    EXPECT_LT(peak, int64_t(256) << 20);
  }
  EXPECT_EQ(log.count_containing("decodes to more memory than its bytes can hold"), 4u);
}

// The JPEG bombs are refused before their memory is taken.
TEST_F(DecodeBoundsTest, JpegBombsAreRefusedBeforeTheirMemoryIsTaken) {
  const std::vector<uint8_t> bombs[] = {flat_jpeg(16384, 16384, 1, false, 262144), flat_jpeg(16384, 16384, 1, true),
                                        sparse_scans_jpeg(4096, 4096, 128 << 10)};
  ob_test::LogCapture log;
  for (const std::vector<uint8_t>& bomb : bombs) {
    size_t largest = 0;
    int64_t peak = 0;
    EXPECT_FALSE(decode(bomb, &largest, &peak));
    EXPECT_LT(peak, int64_t(4) << 20);
  }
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

class BoundedDecodeTest : public image_test::DecodeFixture {};

// A progressive file whose scan of DC values is repeated until its scans have
// passed over every block `passes` times.
std::vector<uint8_t> with_passes(std::vector<uint8_t> file, int passes) {
  static const uint8_t kScan[2] = {0xFF, 0xDA};
  const auto scan = std::search(file.begin(), file.end(), kScan, kScan + 2);
  const std::vector<uint8_t> repeated(scan, file.end() - 2);  // up to the end of image
  file.resize(file.size() - 2);
  for (int i = 1; i < passes; ++i) file.insert(file.end(), repeated.begin(), repeated.end());
  file.insert(file.end(), {0xFF, 0xD9});
  return file;
}

// A JPEG with `count` empty APP1 segments after its start of image.
std::vector<uint8_t> with_segments(std::vector<uint8_t> file, size_t count) {
  std::vector<uint8_t> empty;
  for (size_t i = 0; i < count; ++i) empty.insert(empty.end(), {0xFF, 0xE1, 0, 2});
  file.insert(file.begin() + 2, empty.begin(), empty.end());
  return file;
}

// Each scan of a progressive JPEG costs a pass over its blocks, and each
// marker segment costs the OpenCV fallback a walk over those before it (5,000
// scans of a few bytes took 10 s; 120,000 empty segments 20 s): both are
// counted in one walk before any library reads the file, and a file past
// either bound is refused by every decoder. At the bounds it decodes.
TEST_F(BoundedDecodeTest, ScansAndSegmentsPastTheirBoundsAreRefusedBeforeAnyLibraryReadsThem) {
  const std::vector<uint8_t> progressive = flat_jpeg(1024, 1024, 1, true);
  const std::vector<uint8_t> baseline = flat_jpeg(64, 64, 1, false);  // 5 segments
  const cv::Mat ink(64, 64, CV_8UC4, cv::Scalar(10, 20, 30, 40));
  const std::vector<uint8_t> cmyk = image_test::libjpeg_file(ink, 4, JCS_CMYK, 0);  // OpenCV's alone
  struct Case {
    const char* name;
    std::vector<uint8_t> file;
    const char* refusal;  // null: decodes
  };
  const char* kScans = "has scans passing over its blocks more than 64 times";
  const char* kSegments = "has more than 4096 marker segments";
  const Case cases[] = {
      {"64 passes", with_passes(progressive, 64), nullptr},
      {"65 passes", with_passes(progressive, 65), kScans},
      {"4096 segments", with_segments(baseline, 4091), nullptr},
      {"4097 segments", with_segments(baseline, 4092), kSegments},
      {"CMYK of 5000 segments", with_segments(cmyk, 5000), kSegments},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ob_test::LogCapture log;
    EXPECT_EQ(decode(c.file), c.refusal == nullptr);
    if (c.refusal != nullptr) {
      EXPECT_GE(log.count_containing(c.refusal), 1u);
    }
  }
}

// What a JPEG decode holds (our picture at the size decoded, a progressive
// frame's coefficients) and the blocks its scans pass over are bound by the
// bytes of its scans. Each bomb below passed the bound of one bit for two
// blocks: a 262 KB baseline grey picture of 16384 x 16384 decoded to 1.07 GB
// in 7 s, the same picture DC-only and progressive in 524 KB to 1.6 GB, 64
// scans of runs of empty blocks cost a pass over the picture each. Real
// pictures still decode at full size: a photo-like progressive one and a flat
// one at the least bits, of 24 megapixels.
TEST_F(BoundedDecodeTest, JpegDecodesHoldAndSpendWhatTheirBytesCanCode) {
  const char* kExpands = "decodes to more memory than its bytes can hold";
  const char* kBlocks = "has scans passing over more blocks than their bytes can code";
  struct Case {
    const char* name;
    std::vector<uint8_t> file;
    uint32_t min_width;   // 0: at full size
    const char* refusal;  // null: decodes
  };
  const Case cases[] = {
      {"baseline at the least, a quarter of its bits", flat_jpeg(16384, 16384, 1, false, 262144), 0, kExpands},
      {"DC-only progressive", flat_jpeg(16384, 16384, 1, true), 0, kExpands},
      {"DC-only progressive at an eighth", flat_jpeg(16384, 16384, 1, true), 2048, kExpands},
      {"64 sparse scans", sparse_scans_jpeg(4096, 4096, 128 << 10), 0, kBlocks},
      {"photo-like progressive 24 MP", encode(".jpg", smooth_bgr(6000, 4000), {cv::IMWRITE_JPEG_PROGRESSIVE, 1}), 0,
       nullptr},
      {"flat 24 MP at the least", flat_jpeg(6000, 4000, 3, false), 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_FALSE(c.file.empty());
    ob_test::LogCapture log;
    ASSERT_TRUE(image_test::set_buffer(bytes_, c.file));
    const bool ok = ImageContext(true).decodeAtLeast(bytes_, image_, image_.pixels, c.min_width, c.min_width);
    EXPECT_EQ(ok, c.refusal == nullptr);
    if (c.refusal != nullptr) {
      EXPECT_GE(log.count_containing(c.refusal), 1u);
    } else {
      EXPECT_EQ(image_pixelinfo(image_).width, 6000u);
    }
    image_free(image_);
    image_init(image_);
  }
}

// A bilevel CCITT G4 page of width x height, all white: each
// row is the vertical-mode code "1" (no change from the row above), then the
// end of the facsimile block.
std::vector<uint8_t> white_g4_tiff(uint32_t width, uint32_t height) {
  std::vector<uint8_t> data((height + 7) / 8, 0);
  for (uint32_t row = 0; row < height; ++row) data[row / 8] |= uint8_t(0x80 >> (row % 8));
  data.insert(data.end(), {0x00, 0x10, 0x01, 0x00, 0x10, 0x01});
  return tiff_file({{256, 4, 1, width}, {257, 4, 1, height}, {258, 3, 1, 1}, {259, 3, 1, 4}, {262, 3, 1, 0},
                    {273, 4, 1, tiff_tail(9)}, {277, 3, 1, 1}, {278, 4, 1, height},
                    {279, 4, 1, uint32_t(data.size())}},
                   data);
}

// A lossy WebP in the extended container (as one with alpha, EXIF or a
// profile is) is bounded by its VP8 chunk like a plain one and decodes above
// 4 megapixels. The codings whose bytes bound no size stay capped there, and
// their refusal names the cap, not a lack of bytes.
TEST_F(BoundedDecodeTest, ExtendedLossyWebpIsBoundedAndCappedCodingsNameTheCap) {
  const int side = 2100;  // 4.41 megapixels
  const cv::Mat bgra(side, side, CV_8UC4, cv::Scalar(40, 80, 120, 200));
  const std::vector<uint8_t> extended = encode(".webp", bgra, {cv::IMWRITE_WEBP_QUALITY, 80});
  ASSERT_GT(extended.size(), 16u);
  ASSERT_EQ(std::string(extended.begin() + 12, extended.begin() + 16), "VP8X");
  {
    ob_test::LogCapture log;
    ASSERT_TRUE(decode(extended));
    EXPECT_EQ(image_pixelinfo(image_).width, uint32_t(side));
  }
  const cv::Mat grey(side, side, CV_8UC1, cv::Scalar(90));
  struct Case {
    const char* name;
    std::vector<uint8_t> file;
  };
  const Case capped[] = {
      {"lossless WebP", encode(".webp", bgra, {cv::IMWRITE_WEBP_QUALITY, 101})},
      {"arithmetic JPEG", image_test::libjpeg_file(grey, 1, JCS_GRAYSCALE, 0, {}, 0, 0, true)},
      {"CCITT G4 TIFF", white_g4_tiff(4096, 1100)},
  };
  for (const Case& c : capped) {
    SCOPED_TRACE(c.name);
    ob_test::LogCapture log;
    EXPECT_FALSE(decode(c.file));
    EXPECT_GE(log.count_containing("decoded only up to 4194304 pixels"), 1u);
    EXPECT_EQ(log.count_containing("too few bytes"), 0u);
  }
}

// libtiff reads the fields that size a picture from any integer type, signed
// ones too when not negative; the bounds read them the same way, so a field
// written as SHORT, LONG, SSHORT or SLONG gives one verdict. Unread, a signed
// tile size meant "no tiles" and signed bits and samples meant one bit and one
// sample: a 166-byte file declaring a 16384 x 16368 tile took 1.08 GB and 7 s,
// a 16-bit RGBA picture of 8192 x 8192 in Deflate strips 1.09 GB. A field in
// a type libtiff does not read, or negative, refuses the picture; an absent
// one keeps libtiff's default.
TEST_F(BoundedDecodeTest, TiffFieldsGiveOneVerdictWhateverIntegerTypeTheyAreWrittenIn) {
  const char* kTile = "declares a tile or strip larger than its picture";
  const char* kExpands = "decodes to more memory than its bytes can hold";
  const char* kUnreadable = "has a field that sizes it in a type or count its decoder does not read";
  const std::vector<uint8_t> tile = declared_tile_tiff();
  ASSERT_EQ(tile.size(), 166u);
  const std::vector<uint8_t> deep = deflate_tiff(8192, 8192, 64, 16, 4, 2);
  ASSERT_LT(deep.size(), size_t(600) << 10);
  const std::vector<uint8_t> page = bilevel_deflate_tiff(1728, 2200, 64);
  struct Case {
    const char* name;
    const std::vector<uint8_t>* file;
    uint16_t tag;
    const char* refusal;  // null: decodes
  };
  const std::vector<uint8_t> tall_strip = bilevel_deflate_tiff(1024, 16, 32000);
  const std::vector<uint8_t> tiled = tiled_grey_tiff(300, 200, 256);
  const Case cases[] = {
      {"tile width", &tile, 322, kTile},
      {"tile length", &tile, 323, kTile},
      {"rows per strip", &tall_strip, 278, kTile},
      {"bits per sample", &deep, 258, kExpands},
      {"samples per pixel", &deep, 277, kExpands},
      {"compression", &page, 259, nullptr},
      {"photometric", &page, 262, nullptr},
      {"width", &tiled, 256, nullptr},
      {"length", &tiled, 257, nullptr},
  };
  for (const Case& c : cases) {
    for (uint16_t type : {3, 4, 8, 9}) {
      SCOPED_TRACE(::testing::Message() << c.name << " as type " << type);
      ob_test::LogCapture log;
      EXPECT_EQ(decode(retyped(*c.file, c.tag, type)), c.refusal == nullptr);
      if (c.refusal != nullptr) {
        EXPECT_GE(log.count_containing(c.refusal), 1u);
      }
    }
  }
  // Present but unreadable: a rational tile width, text bits, a negative
  // tile length, two compressions for one picture.
  struct Unread {
    const char* name;
    std::vector<uint8_t> file;
  };
  const Unread unread[] = {
      {"rational tile width", retyped(tile, 322, 5)},
      {"text bits", retyped(page, 258, 2)},
      {"negative tile length", revalued(retyped(tile, 323, 8), 323, 0xFFF0)},
      {"two rows per strip", retyped(tall_strip, 278, 7)},
  };
  for (const Unread& u : unread) {
    SCOPED_TRACE(u.name);
    ob_test::LogCapture log;
    EXPECT_FALSE(decode(u.file));
    EXPECT_GE(log.count_containing(kUnreadable), 1u);
  }
}

}  // namespace
