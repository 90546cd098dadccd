// Image formats by extension and content, image records, histograms and their
// JSON file.
#include "ob/image/image.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "image_test_util.h"
#include "ob/core/core_file.h"
#include "ob/image/image_histogram_json.h"
#include "ob_test/context_fixture.h"
#include "ob_test/log_capture.h"
#include "ob_test/temp_home.h"

// The JSON writer links block records that live on its caller's stack; under
// AddressSanitizer also catch a record used after its function returned.
extern "C" const char* __asan_default_options() { return "detect_stack_use_after_return=1"; }

namespace {

// Checks formats, orientation codes, image records and histograms against tables of expected
// results, most of them worked out by hand. Pixels are allocated, filled and passed to
// histogram_compute, whose result is one flat float array: each channel's offset holds its tallest
// bin, and its 256 bins follow directly. HistogramJsonTest adds a temporary home and a file path,
// so that a histogram can be written, read back, or replaced by damaged text. Handles are
// initialised before use and freed in the same test or loop pass, apart from the path, which the
// fixture frees.
class ImageTest : public ob_test::ContextFixture {};

TEST_F(ImageTest, FormatFromExtension) {
  struct Case {
    const char* extension;
    ImageFormat format;
  };
  // Case is ignored, but the leading dot is required and the whole extension has to match: .jpgx
  // and .targax fail although they begin with a known one. Raw covers .CR2 but not .CR3.
  const Case cases[] = {
      {".jpg", IMAGEFORMAT_JPEG},  {".JPG", IMAGEFORMAT_JPEG},   {".JpEg", IMAGEFORMAT_JPEG},
      {".jpeg", IMAGEFORMAT_JPEG}, {".nef", IMAGEFORMAT_Raw},    {".CR2", IMAGEFORMAT_Raw},
      {".cr1", IMAGEFORMAT_Raw},   {".crw", IMAGEFORMAT_Raw},    {".raw", IMAGEFORMAT_Raw},
      {".dng", IMAGEFORMAT_Raw},   {".png", IMAGEFORMAT_PNG},    {".tif", IMAGEFORMAT_TIFF},
      {".TIFF", IMAGEFORMAT_TIFF}, {".tga", IMAGEFORMAT_TGA},    {".targa", IMAGEFORMAT_TGA},
      {".CR3", IMAGEFORMAT_Unknown}, {"", IMAGEFORMAT_Unknown},  {"jpg", IMAGEFORMAT_Unknown},
      {".jpgx", IMAGEFORMAT_Unknown}, {".targax", IMAGEFORMAT_Unknown}, {".mov", IMAGEFORMAT_Unknown},
  };
  for (const Case& c : cases) {
    String text(c.extension);
    EXPECT_EQ(image_format_from_extension(text), c.format) << "'" << c.extension << "'";
  }
}

TEST_F(ImageTest, FormatFromContent) {
  struct Case {
    std::vector<uint8_t> bytes;
    ImageFormat format;
  };
  // Two bytes settle a JPEG, while PNG and TIFF need eight. The TIFF number 42, written as an
  // asterisk, must follow the byte order: low byte first after II, high byte first after MM. TGA
  // has no signature at its start, so its second and third bytes decide: a colour map flag of 1
  // with image type 1 or 9 passes here, type 4 does not.
  const Case cases[] = {
      {{}, IMAGEFORMAT_Unknown},
      {{0xFF}, IMAGEFORMAT_Unknown},
      {{0xFF, 0xD8}, IMAGEFORMAT_JPEG},
      {{0xFF, 0xD9, 0, 0, 0, 0, 0, 0}, IMAGEFORMAT_Unknown},
      {{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A}, IMAGEFORMAT_PNG},
      {{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0B}, IMAGEFORMAT_Unknown},  // wrong last byte
      {{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A}, IMAGEFORMAT_Unknown},        // 7 bytes: TGA test fails
      {{'I', 'I', '*', 0, 8, 0, 0, 0}, IMAGEFORMAT_TIFF},
      {{'I', 'I', '*', 1, 8, 0, 0, 0}, IMAGEFORMAT_Unknown},
      {{'M', 'M', 0, '*', 0, 0, 0, 8}, IMAGEFORMAT_TIFF},
      {{'M', 'M', '*', 0, 0, 0, 0, 8}, IMAGEFORMAT_Unknown},
      {{'I', 'I', '*', 0}, IMAGEFORMAT_Unknown},  // TIFF needs 8 bytes; not a TGA either
      {{0, 1, 1, 0, 0, 0, 0, 0}, IMAGEFORMAT_TGA},
      {{0, 1, 9, 0}, IMAGEFORMAT_TGA},  // four bytes are enough for the TGA test
      {{0, 1, 4, 0, 0, 0, 0, 0}, IMAGEFORMAT_Unknown},
      {{0, 0, 2, 0, 0, 0, 0, 0}, IMAGEFORMAT_Unknown},  // no colour map: not recognised
      {{0, 1, 2}, IMAGEFORMAT_Unknown},                 // 3 bytes
  };
  for (const Case& c : cases) {
    // The empty case passes size 0 together with a data() that may be null.
    EXPECT_EQ(image_detect_format(c.bytes.data(), c.bytes.size()), c.format) << ::testing::PrintToString(c.bytes);
  }
}

TEST_F(ImageTest, OrientationCodesMapBothWays) {
  // The index is the EXIF code. The entries at 0 and 9 lie just outside the valid range 1..8 and
  // give Unknown.
  const Orientation by_code[] = {ORIENTATION_Unknown, ORIENTATION_None,     ORIENTATION_FlipX,
                                 ORIENTATION_Rotate180, ORIENTATION_FlipY,  ORIENTATION_Transpose,
                                 ORIENTATION_Rotate90, ORIENTATION_InverseTranspose, ORIENTATION_Rotate270,
                                 ORIENTATION_Unknown};
  for (uint32_t code = 0; code < 10; ++code) {
    EXPECT_EQ(orientation_from_exif(code), by_code[code]) << code;
    // Only 1..8 survive the way back. Unknown turns into 1, the code of an upright picture, so
    // codes 0 and 9 would not return to themselves.
    if (code >= 1 && code <= 8) {
      EXPECT_EQ(orientation_to_exif(by_code[code]), code);
    }
  }
  EXPECT_EQ(orientation_to_exif(ORIENTATION_Unknown), 1u);
}

TEST_F(ImageTest, SetSharesPixelsAndClearEmpties) {
  pixels_t px;
  pixels_init(px);
  ASSERT_TRUE(image_test::make_pixels(px, 4, 3, PIXELFORMAT_RGB, ORIENTATION_Rotate90));
  image_t image;
  image_init(image);
  EXPECT_FALSE(image_is_valid(image));
  EXPECT_EQ(image_format(image), IMAGEFORMAT_Unknown);
  // From here the image and px refer to the same pixel block, and each handle still needs its own
  // free at the end.
  ASSERT_TRUE(image_set(image, IMAGEFORMAT_PNG, px));
  EXPECT_TRUE(image_is_valid(image));
  EXPECT_EQ(image_format(image), IMAGEFORMAT_PNG);
  EXPECT_EQ(pixels_data(image_pixels(image)), pixels_data(px)) << "shared, not copied";
  EXPECT_TRUE(pixelformat_equal(image_pixelinfo(image), pixels_format(px)));
  image_clear(image);
  EXPECT_FALSE(image_is_valid(image));
  EXPECT_EQ(image_format(image), IMAGEFORMAT_Unknown);
  // Clearing also resets the description of the pixels, so no size or orientation of the former
  // picture can be mistaken for a current one.
  EXPECT_EQ(image_pixelinfo(image).orientation, ORIENTATION_Unknown);
  EXPECT_EQ(image_pixelinfo(image).format, PIXELFORMAT_None);
  image_free(image);
  pixels_free(px);
}

// --- histograms ---------------------------------------------------------------------

struct OnePixel {
  PixelFormat format;
  // Room for the widest format used here. Bytes left out of an initialiser are zero, and the test
  // copies no more than the format's pixel size.
  uint8_t bytes[4];
  int luminance, red, green, blue;  // the bin each channel's count lands in
};

TEST_F(ImageTest, HistogramBinsOfOnePixel) {
  // Luminance is (2 * red + 5 * green + blue) / 8, rounded down: 10, 20, 30 gives 150 / 8 = 18,
  // and pure green gives 1275 / 8 = 159. The weights add up to 8, so white reaches 255 exactly. A
  // grey pixel counts in the same bin of all four channels.
  const OnePixel cases[] = {
      {PIXELFORMAT_RGB, {255, 255, 255}, 255, 255, 255, 255},  // white reaches the last luminance bin
      {PIXELFORMAT_RGB, {10, 20, 30}, 18, 10, 20, 30},          // (20 + 100 + 30) / 8
      {PIXELFORMAT_RGB, {0, 0, 0}, 0, 0, 0, 0},
      {PIXELFORMAT_RGBA, {255, 0, 0, 7}, 63, 255, 0, 0},        // alpha ignored
      {PIXELFORMAT_RGBA, {0, 255, 0, 0}, 159, 0, 255, 0},
      {PIXELFORMAT_RGB, {0, 0, 255}, 31, 0, 0, 255},
      {PIXELFORMAT_Lum, {128}, 128, 128, 128, 128},
  };
  for (const OnePixel& c : cases) {
    SCOPED_TRACE(::testing::Message() << "format " << int(c.format) << " bytes " << int(c.bytes[0]) << ","
                                      << int(c.bytes[1]) << "," << int(c.bytes[2]));
    pixels_t px;
    pixels_init(px);
    ASSERT_TRUE(pixels_alloc(px, 1, 1, c.format, ORIENTATION_None));
    uint8_t* p = nullptr;
    ASSERT_TRUE(pixels_lock(px, nullptr, nullptr, &p));
    std::memcpy(p, c.bytes, pixelformat_bytes(c.format));
    pixels_unlock(px);
    histogram_t h;
    histogram_init(h);
    ASSERT_TRUE(histogram_compute(h, px));
    const float* b = histogram_data(h);
    const int bins[4] = {c.luminance, c.red, c.green, c.blue};
    const uint32_t offsets[4] = {HISTOGRAM_Luminance, HISTOGRAM_Red, HISTOGRAM_Green, HISTOGRAM_Blue};
    for (int ch = 0; ch < 4; ++ch) {
      EXPECT_EQ(b[offsets[ch]], 1.0f) << "max of channel " << ch;
      // Checks the empty bins as well, so a count that lands in a wrong or a second bin is
      // noticed.
      for (int i = 0; i < 256; ++i) EXPECT_EQ(b[offsets[ch] + 1 + i], i == bins[ch] ? 1.0f : 0.0f) << ch << "/" << i;
    }
    // One pixel fills at most three colour bins, so there is no eighth tallest to report and the
    // value stays 0.
    EXPECT_EQ(b[HISTOGRAM_ClippedMax], 0.0f) << "fewer than eight counted bins";
    histogram_free(h);
    pixels_free(px);
  }
}

TEST_F(ImageTest, ClippedMaxIsTheEighthTallestInnerColourBin) {
  // Column x of a 10 x 20 picture has red x + 1 (bins 1..10), and red bin k
  // holds one count more per row... build counts so the bins are distinct:
  // pixel i (0..209) gets red = 1 + number of the triangle row it falls in.
  const uint32_t n = 210;  // 1 + 2 + ... + 20
  pixels_t px;
  pixels_init(px);
  ASSERT_TRUE(pixels_alloc(px, n, 1, PIXELFORMAT_RGB, ORIENTATION_None));
  uint8_t* p = nullptr;
  ASSERT_TRUE(pixels_lock(px, nullptr, nullptr, &p));
  uint32_t i = 0;
  // Writes value 1 once, value 2 twice, and so on up to 20 twenty times. That fills all 210 pixels
  // and gives the twenty red bins twenty different heights, so the eighth tallest is unambiguous.
  for (uint32_t k = 1; k <= 20; ++k) {
    for (uint32_t j = 0; j < k; ++j, ++i) {
      // Plain i * 3 is enough as an index because the picture has a single row, so no stride comes
      // into play.
      p[i * 3] = static_cast<uint8_t>(k);  // red bin k holds k counts
      p[i * 3 + 1] = 0;                    // green and blue in the excluded bin 0
      p[i * 3 + 2] = 255;                  // and 255
    }
  }
  pixels_unlock(px);
  histogram_t h;
  histogram_init(h);
  ASSERT_TRUE(histogram_compute(h, px));
  const float* b = histogram_data(h);
  // Bins 0 and 255 are left out of this ranking. With green's and blue's 210 counted, the order
  // would be 210, 210, 20, 19, 18, 17, 16, 15 and the result 15.
  EXPECT_EQ(b[HISTOGRAM_ClippedMax], 13.0f) << "20, 19, ..., 13 is the eighth";
  EXPECT_EQ(b[HISTOGRAM_Red], 20.0f);
  // The channel maxima do include the outer bins. Bin 0 sits at offset + 1 and bin 255 at offset +
  // 256.
  EXPECT_EQ(b[HISTOGRAM_Green], 210.0f);
  EXPECT_EQ(b[HISTOGRAM_Green + 1], 210.0f);
  EXPECT_EQ(b[HISTOGRAM_Blue + 256], 210.0f);
  histogram_free(h);
  pixels_free(px);
}

TEST_F(ImageTest, HistogramCountsEveryPixelOfOddAndEvenRows) {
  // Pixels are counted two at a time; a row of odd width ends with a single
  // one. Every pixel must land in its bins exactly once.
  struct Size {
    PixelFormat format;
    uint32_t w, h;
  };
  // Widths 1, 7, 13 and 9 leave a single pixel after the pairs, and width 1 has no pair at all.
  // Widths 8 and 2 end exactly on a pair.
  const Size cases[] = {{PIXELFORMAT_RGB, 1, 3},  {PIXELFORMAT_RGB, 7, 5},  {PIXELFORMAT_RGBA, 8, 3},
                        {PIXELFORMAT_RGBA, 13, 4}, {PIXELFORMAT_Lum, 9, 6}, {PIXELFORMAT_Lum, 2, 1}};
  for (const Size& c : cases) {
    SCOPED_TRACE(::testing::Message() << "format " << int(c.format) << " " << c.w << "x" << c.h);
    pixels_t px;
    pixels_init(px);
    ASSERT_TRUE(image_test::make_pixels(px, c.w, c.h, c.format));
    float expected[4][256] = {};
    const uint8_t* p = pixels_data(px);
    const uint32_t bpp = pixelformat_bytes(c.format);
    for (uint32_t y = 0; y < c.h; ++y) {
      for (uint32_t x = 0; x < c.w; ++x) {
        // Rows are stepped by the stride, which may be larger than width times pixel size.
        const uint8_t* q = p + y * pixels_stride(px) + x * bpp;
        const uint32_t r = q[0], g = bpp == 1 ? q[0] : q[1], b = bpp == 1 ? q[0] : q[2];
        // The expected bin comes from pixel_luminance itself, so this test checks the counting.
        // The weights are checked by the one-pixel cases above.
        expected[0][bpp == 1 ? q[0] : pixel_luminance(r, g, b)] += 1.0f;
        expected[1][r] += 1.0f;
        expected[2][g] += 1.0f;
        expected[3][b] += 1.0f;
      }
    }
    histogram_t h;
    histogram_init(h);
    ASSERT_TRUE(histogram_compute(h, px));
    const uint32_t offsets[4] = {HISTOGRAM_Luminance, HISTOGRAM_Red, HISTOGRAM_Green, HISTOGRAM_Blue};
    for (int ch = 0; ch < 4; ++ch) {
      for (int i = 0; i < 256; ++i) ASSERT_EQ(histogram_data(h)[offsets[ch] + 1 + i], expected[ch][i]) << ch << "/" << i;
    }
    histogram_free(h);
    pixels_free(px);
  }
}

TEST_F(ImageTest, HistogramRefusesAbgrAndEmptyPixels) {
  pixels_t px;
  pixels_init(px);
  histogram_t h;
  histogram_init(h);
  // Freshly initialised pixels hold no picture, and that is refused just like the unsupported
  // channel order below.
  EXPECT_FALSE(histogram_compute(h, px));
  ASSERT_TRUE(image_test::make_pixels(px, 3, 3, PIXELFORMAT_ABGR));
  EXPECT_FALSE(histogram_compute(h, px));
  ASSERT_TRUE(histogram_is_valid(h)) << "a fresh, all-zero block";
  // A refused picture leaves no partial counts: maxima, bins and the clipped value are all zero.
  for (uint32_t i = 0; i < HISTOGRAM_NUM_VALUES; ++i) EXPECT_EQ(histogram_data(h)[i], 0.0f) << i;
  histogram_free(h);
  pixels_free(px);
}

TEST_F(ImageTest, HistogramDataOfNullHandleAsserts) {
  // The capture has to exist before the call that asserts. A null handle gives a null pointer and
  // a logged message, and the test goes on.
  ob_test::LogCapture log;
  histogram_t h;
  histogram_init(h);
  EXPECT_EQ(histogram_data(h), nullptr);
  // The expected text is the asserted condition as written in the library, so renaming its
  // argument there breaks this check.
  EXPECT_TRUE(log.has_assert("histogram_is_valid(obj)"));
}

// --- the JSON file ------------------------------------------------------------------

class HistogramJsonTest : public ob_test::ContextFixture {
 protected:
  // The base fixture comes up first and goes down last; the path is built from the temporary home
  // and is freed before that home is removed.
  void SetUp() override {
    ContextFixture::SetUp();
    home_ = std::make_unique<ob_test::TempHome>();
    path_init(path_);
    // Names folders below the home that are not created here. The round trip relies on
    // histogram_write_json to make them, while write_text makes them itself.
    path_set_format(path_, "%s/cache/histogram/photo_h.json", home_->path().c_str());
  }
  void TearDown() override {
    path_free(path_);
    home_.reset();
    ContextFixture::TearDown();
  }
  void write_text(const std::string& text) {
    std::filesystem::create_directories(std::string(string_cstr(folder_string(path_folder(path_)))));
    // The stream is a temporary, so the file is flushed and closed when this statement ends and is
    // complete before the next read. Binary mode keeps the bytes as given.
    std::ofstream(path_cstr(path_), std::ios::binary) << text;
  }
  std::string read_text() {
    // A file that cannot be opened yields an empty text, which the size check in the round trip
    // then catches.
    std::ifstream in(path_cstr(path_), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // A valid file's text, with the values of the given channel replaced.
  std::string file_with(const std::string& format, int count) {
    // Red alone gets count values; the other three channels hold 256. The format goes in as raw
    // JSON, so a caller can pass a quoted 1 to test the type. Each value equals its index, which
    // makes single bins easy to check.
    std::string values;
    for (int i = 0; i < count; ++i) values += (i ? ", " : "") + std::to_string(i) + ".0";
    std::string channel = "{\"max_value\": 255.0, \"values\": [" + values + "]}";
    std::string full;
    for (int i = 0; i < 256; ++i) full += (i ? ", " : "") + std::to_string(i) + ".0";
    const std::string good = "{\"max_value\": 255.0, \"values\": [" + full + "]}";
    return "{\"format\": " + format + ", \"luminance\": " + good + ", \"red\": " + channel + ", \"green\": " + good +
           ", \"blue\": " + good + "}";
  }

  std::unique_ptr<ob_test::TempHome> home_;
  path_t path_;
};

TEST_F(HistogramJsonTest, RoundTripKeepsEveryValue) {
  histogram_t h;
  histogram_init(h);
  float* b = nullptr;
  ASSERT_TRUE(histogram_lock(h, &b));
  // Multiples of 0.37 mostly have no exact float form, so the file needs enough digits to bring
  // back the same bits. The slots of the maxima get such values too, so a reader that recomputed
  // them from the bins would fail.
  for (uint32_t i = 0; i < HISTOGRAM_NUM_VALUES; ++i) b[i] = static_cast<float>(i) * 0.37f + (i % 7);
  histogram_unlock(h);
  ASSERT_TRUE(histogram_write_json(h, path_)) << "creates the histogram folder";

  const std::string text = read_text();
  ASSERT_GE(text.size(), 3u);
  EXPECT_EQ(text.substr(0, 3), "\xEF\xBB\xBF") << "byte-order mark";
  // Twenty characters after the mark: the brace, a line break, four spaces of indent, the format
  // entry with its comma, a line break and one space of the next indent.
  EXPECT_EQ(text.substr(3, 20), "{\n    \"format\": 1,\n ");
  const size_t order[] = {text.find("\"luminance\""), text.find("\"red\""), text.find("\"green\""),
                          text.find("\"blue\""), text.find("\"clipped_max_value\"")};
  for (size_t i = 1; i < 5; ++i) EXPECT_LT(order[i - 1], order[i]);

  histogram_t back;
  histogram_init(back);
  ASSERT_TRUE(histogram_read_json(back, path_));
  // b points into h, so h is freed only after this comparison.
  for (uint32_t i = 0; i < HISTOGRAM_NUM_VALUES; ++i) EXPECT_EQ(histogram_data(back)[i], b[i]) << i;
  histogram_free(back);
  histogram_free(h);
}

TEST_F(HistogramJsonTest, MalformedFilesAreRejected) {
  std::string no_red = file_with("1", 256);
  // Swaps in a name of the same length, so the text stays valid JSON and the rejection comes from
  // the missing key. The second edit hits the first max_value, the one of luminance.
  no_red.replace(no_red.find("\"red\""), 5, "\"rod\"");
  std::string no_max = file_with("1", 256);
  no_max.replace(no_max.find("max_value"), 9, "max_vaule");
  struct Case {
    std::string text;
    bool ok;
  };
  // A channel needs exactly 256 values, so one fewer and one more both fail. The format must be
  // the number 1, neither 2 nor a string. An array at the top level is valid JSON but still
  // refused, as are cut and empty texts.
  const Case cases[] = {
      {file_with("1", 256), true},  // clipped_max_value may be missing
      {file_with("1", 255), false},
      {file_with("1", 257), false},
      {file_with("2", 256), false},
      {file_with("\"1\"", 256), false},
      {no_red, false},
      {no_max, false},
      {"[]", false},
      {"{\"format\": 1", false},
      {"", false},
  };
  for (const Case& c : cases) {
    write_text(c.text);
    histogram_t h;
    histogram_init(h);
    EXPECT_EQ(histogram_read_json(h, path_), c.ok) << c.text.substr(0, 60);
    if (c.ok) {
      // The generated values equal their index, so red bin 200 holds 200. The clipped maximum is
      // absent from the text and reads as 0.
      EXPECT_EQ(histogram_data(h)[HISTOGRAM_Red + 1 + 200], 200.0f);
      EXPECT_EQ(histogram_data(h)[HISTOGRAM_ClippedMax], 0.0f);
    }
    histogram_free(h);
  }
  // A path without a file must give false as well, separately from the empty file in the table.
  path_t missing;
  path_init(missing);
  path_set_format(missing, "%s/none.json", home_->path().c_str());
  histogram_t h;
  histogram_init(h);
  EXPECT_FALSE(histogram_read_json(h, missing));
  histogram_free(h);
  path_free(missing);
}

}  // namespace
