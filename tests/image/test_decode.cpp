// The decoder chain on files made here: JPEG (encoded by OpenCV), PNG and TIFF
// (8 and 16 bits) through the OpenCV fallback, the JPEG encoder read back by
// OpenCV, stream lengths, EXIF orientation and damaged input.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "decode_fixture.h"
#include "dng_builder.h"
#include "image_test_util.h"
#include "ob/image/image.h"
#include "ob/image/image_context.h"
#include "ob/image/image_jpeg.h"
#include "ob_test/context_fixture.h"
#include "ob_test/log_capture.h"

namespace {

using image_test::encode;
using image_test::smooth_bgr;

// Runs encoded files through decode() of the fixture, which leaves the result in image_, and
// compares header and pixels with the picture the file was made from. Tests of ImageContext itself
// bypass decode() and pass it a buffer directly, often the fixture's bytes_. The helpers below
// build the inputs encode() cannot make, such as a JPEG with an EXIF orientation or with CMYK
// colours. Checks on messages need their LogCapture created before the decode.
class DecodeTest : public image_test::DecodeFixture {
 protected:
  // Address of the first byte of pixel (x, y) in the last decoded picture. The step between rows
  // is the stride, not width times pixel size, so padded rows work too. Nothing checks the range,
  // and the pointer belongs to image_.pixels, so fetch it again after each decode.
  const uint8_t* px(uint32_t x, uint32_t y) {
    const pixelformat_t& f = image_pixelinfo(image_);
    return pixels_data(image_.pixels) + y * pixels_stride(image_.pixels) + x * pixelformat_bytes(f.format);
  }
};

// An APP1 Exif segment holding one Orientation entry, in either byte order,
// put right after the start-of-image marker.
std::vector<uint8_t> with_orientation(std::vector<uint8_t> jpeg, uint16_t code, bool big_endian) {
  // 26 bytes in either order: an 8-byte header, the entry count, one 12-byte entry and a zero
  // offset for the next directory. The code is a 16-bit value at the front of a 4-byte field, so
  // the two zero bytes follow it in both byte orders.
  std::vector<uint8_t> tiff = big_endian
                                  ? std::vector<uint8_t>{'M', 'M', 0, 42, 0, 0, 0, 8, 0, 1, 0x01, 0x12, 0, 3,
                                                         0, 0, 0, 1, static_cast<uint8_t>(code >> 8),
                                                         static_cast<uint8_t>(code), 0, 0, 0, 0, 0, 0}
                                  : std::vector<uint8_t>{'I', 'I', 42, 0, 8, 0, 0, 0, 1, 0, 0x12, 0x01, 3, 0,
                                                         1, 0, 0, 0, static_cast<uint8_t>(code),
                                                         static_cast<uint8_t>(code >> 8), 0, 0, 0, 0, 0, 0};
  std::vector<uint8_t> segment = {0xFF, 0xE1, 0, 0, 'E', 'x', 'i', 'f', 0, 0};
  segment.insert(segment.end(), tiff.begin(), tiff.end());
  // The length field counts itself and the data but not the two marker bytes: 10 + 26 = 36 bytes
  // give 34. It is written high byte first even when the TIFF part is little-endian, because JPEG
  // lengths are big-endian.
  const size_t length = segment.size() - 2;
  segment[2] = static_cast<uint8_t>(length >> 8);
  segment[3] = static_cast<uint8_t>(length);
  // Offset 2 is just behind the start-of-image marker, so the input must hold at least those two
  // bytes. Any segments the encoder wrote move behind the Exif one.
  jpeg.insert(jpeg.begin() + 2, segment.begin(), segment.end());
  return jpeg;
}

TEST_F(DecodeTest, JpegDecodesToRgbaCloseToTheSource) {
  const cv::Mat bgr = smooth_bgr(64, 48);
  ASSERT_TRUE(decode(encode(".jpg", bgr, {cv::IMWRITE_JPEG_QUALITY, 98})));
  EXPECT_EQ(image_format(image_), IMAGEFORMAT_JPEG);
  const pixelformat_t& f = image_pixelinfo(image_);
  EXPECT_EQ(f.width, 64u);
  EXPECT_EQ(f.height, 48u);
  EXPECT_EQ(f.format, PIXELFORMAT_RGBA);
  EXPECT_EQ(f.orientation, ORIENTATION_Unknown) << "no EXIF orientation in the file";
  // Largest difference of any colour sample. OpenCV stores BGR and the decoder gives RGBA, hence
  // s[2 - c]. JPEG is lossy, so a few steps are allowed, while alpha must be exactly 255.
  int worst = 0;
  for (uint32_t y = 0; y < 48; ++y) {
    for (uint32_t x = 0; x < 64; ++x) {
      const cv::Vec3b s = bgr.at<cv::Vec3b>(y, x);
      const uint8_t* p = px(x, y);
      for (int c = 0; c < 3; ++c) worst = std::max(worst, std::abs(int(p[c]) - int(s[2 - c])));
      ASSERT_EQ(p[3], 255);
    }
  }
  EXPECT_LE(worst, 6);
}

// A reduced decode takes the smallest of the scalings 1/8, 1/4 and 1/2 that
// still covers the wanted size, else the full size.
TEST_F(DecodeTest, JpegDecodedAtLeastTheWantedSize) {
  const cv::Mat bgr = smooth_bgr(64, 48);
  image_test::set_buffer(bytes_, encode(".jpg", bgr, {cv::IMWRITE_JPEG_QUALITY, 98}));
  // From 64 x 48 the reduced sizes are 8 x 6, 16 x 12 and 32 x 24. A wish of 9 x 6 misses 1/8 by
  // one column and 8 x 7 by one row, so both get 16 x 12. For 65 x 1 even the full size is too
  // small, and it is still what comes back. The 0 x 0 case asks for no reduction.
  struct Case {
    uint32_t min_w, min_h, w, h;
  } cases[] = {{0, 0, 64, 48}, {30, 20, 32, 24}, {8, 6, 8, 6}, {9, 6, 16, 12},
               {8, 7, 16, 12}, {64, 48, 64, 48}, {65, 1, 64, 48}, {40, 1, 64, 48}};  // no 5/8
  // One context serves every case, so a scale left over from the previous decode would show up as
  // a wrong size in the next.
  ImageContext context;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.min_w << "x" << c.min_h);
    ASSERT_TRUE(context.decodeAtLeast(bytes_, image_, image_.pixels, c.min_w, c.min_h));
    EXPECT_EQ(image_pixelinfo(image_).width, c.w);
    EXPECT_EQ(image_pixelinfo(image_).height, c.h);
    // The picture, not a crop: the corner colours of the source (a pixel
    // averages up to 8 x 8 source pixels).
    const cv::Vec3b s = bgr.at<cv::Vec3b>(47, 63);
    const uint8_t* p = px(c.w - 1, c.h - 1);
    EXPECT_NEAR(p[0], s[2], 24);
    EXPECT_NEAR(p[2], s[0], 24);
  }
}

// Codes 6 and 3 and their like must survive both byte orders: 6 read the wrong way round would be
// 0x0600. Code 9 lies outside the defined range 1 to 8 and counts as no orientation at all.
TEST_F(DecodeTest, ExifOrientationOfTheFileIsTaken) {
  const std::vector<uint8_t> plain = encode(".jpg", smooth_bgr(16, 8));
  struct Case {
    uint16_t code;
    bool big_endian;
    Orientation expected;
  };
  const Case cases[] = {{6, false, ORIENTATION_Rotate90},   {6, true, ORIENTATION_Rotate90},
                        {8, true, ORIENTATION_Rotate270},   {3, false, ORIENTATION_Rotate180},
                        {1, false, ORIENTATION_None},       {9, false, ORIENTATION_Unknown}};
  for (const Case& c : cases) {
    ASSERT_TRUE(decode(with_orientation(plain, c.code, c.big_endian))) << c.code;
    EXPECT_EQ(image_pixelinfo(image_).orientation, c.expected) << c.code << (c.big_endian ? " MM" : " II");
  }
}

TEST_F(DecodeTest, EncoderOutputReadsBackEverywhere) {
  const PixelFormat formats[] = {PIXELFORMAT_RGB, PIXELFORMAT_RGBA, PIXELFORMAT_ABGR, PIXELFORMAT_Lum};
  for (PixelFormat format : formats) {
    SCOPED_TRACE(int(format));
    // Smooth content: a 40 x 30 gradient in every channel.
    pixels_t source;
    pixels_init(source);
    // The orientation is only a label on the pixels. The encoder has to write it as a marker and
    // leave the raster at 40 x 30.
    ASSERT_TRUE(pixels_alloc(source, 40, 30, format, ORIENTATION_Rotate90));
    uint8_t* p = nullptr;
    uint32_t stride = 0;
    ASSERT_TRUE(pixels_lock(source, nullptr, &stride, &p));
    const uint32_t bpp = pixelformat_bytes(format);
    for (uint32_t y = 0; y < 30; ++y) {
      for (uint32_t x = 0; x < 40; ++x) {
        // The pixel compared further down, (20, 15), holds 110 + 20 * c, so its channels differ
        // and a swap is noticed. With four channels the last one passes 255 near the far corner
        // and wraps, well away from that pixel.
        for (uint32_t c = 0; c < bpp; ++c) p[y * stride + x * bpp + c] = static_cast<uint8_t>(x * 4 + y * 2 + c * 20);
      }
    }
    pixels_unlock(source);
    image_t encoded_image;
    image_init(encoded_image);
    ASSERT_TRUE(image_set(encoded_image, IMAGEFORMAT_JPEG, source));
    buffer_t out;
    buffer_init(out);
    ASSERT_TRUE(image_encode(encoded_image, out));
    const uint8_t* o = buffer_data(out);
    // The orientation marker right after SOI: APP1 of 2 + 32 bytes.
    ASSERT_GT(buffer_num_bytes(out), 40u);
    const uint8_t head[] = {0xFF, 0xD8};
    EXPECT_EQ(std::memcmp(o, head, 2), 0);
    const uint8_t* app1 = nullptr;
    // Searches for APP1 instead of expecting it at offset 2, so another segment may come first.
    // The bound keeps the 36 bytes read from app1 below inside the buffer.
    for (uint64_t i = 2; i + 40 < buffer_num_bytes(out); ++i) {
      if (o[i] == 0xFF && o[i + 1] == 0xE1) {
        app1 = o + i;
        break;
      }
    }
    ASSERT_NE(app1, nullptr);
    // 34 is the length field (2), the Exif prefix (6) and the TIFF part (26). The body compared
    // next is the same without the length field, 32 bytes, with the orientation code at index 24.
    EXPECT_EQ(app1[2] * 256 + app1[3], 34);
    const uint8_t body[32] = {'E', 'x', 'i', 'f', 0, 0, 'I', 'I', 42, 0, 8, 0, 0, 0, 1, 0,
                              0x12, 0x01, 3, 0, 1, 0, 0, 0, 6, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(std::memcmp(app1 + 4, body, 32), 0) << "Rotate90 is EXIF code 6";
    // The stream must end exactly at its end marker, with no stray bytes left in the output
    // buffer.
    EXPECT_EQ(jpeg_expected_size(o, buffer_num_bytes(out)), buffer_num_bytes(out));

    // An independent decoder reads it, and the colours survive.
    const cv::Mat file(1, static_cast<int>(buffer_num_bytes(out)), CV_8UC1, const_cast<uint8_t*>(o));
    const cv::Mat turned = cv::imdecode(file, cv::IMREAD_COLOR);
    EXPECT_EQ(turned.cols, 30) << "OpenCV applies the marker's orientation";
    // Ignoring the marker gives the stored raster, so a pixel can be compared at the same
    // coordinates as in source.
    const cv::Mat back = cv::imdecode(file, cv::IMREAD_COLOR | cv::IMREAD_IGNORE_ORIENTATION);
    ASSERT_FALSE(back.empty());
    EXPECT_EQ(back.cols, 40);
    EXPECT_EQ(back.rows, 30);
    const cv::Vec3b mid = back.at<cv::Vec3b>(15, 20);
    // Still reads the memory of source, which is why source is freed only at the end of the loop
    // body.
    const uint8_t* s = p + 15 * stride + 20 * bpp;
    uint8_t r, g, b;
    // Brings each layout to r, g, b. ABGR has alpha in byte 0, so red is s[3] = 170, green 150 and
    // blue 130, whereas RGB gives 110, 130, 150. Grey must come back as three equal channels of
    // 110.
    switch (format) {
      case PIXELFORMAT_RGB:
      case PIXELFORMAT_RGBA: r = s[0], g = s[1], b = s[2]; break;
      case PIXELFORMAT_ABGR: r = s[3], g = s[2], b = s[1]; break;
      default: r = g = b = s[0]; break;
    }
    EXPECT_NEAR(mid[2], r, 6);
    EXPECT_NEAR(mid[1], g, 6);
    EXPECT_NEAR(mid[0], b, 6);

    // Our own decoder takes the orientation back from the marker.
    image_t again;
    image_init(again);
    ASSERT_TRUE(image_decode(again, out));
    EXPECT_EQ(image_pixelinfo(again).orientation, ORIENTATION_Rotate90);
    image_free(again);
    image_free(encoded_image);
    buffer_free(out);
    pixels_free(source);
  }
}

// The file holds two pictures of different sizes. decode() must return the embedded JPEG, while
// info() reports the raw picture's dimensions. The preview has no orientation of its own, so the
// expected value can only come from the TIFF tag.
TEST_F(DecodeTest, RawFilesGiveTheirEmbeddedPreview) {
  // LibRaw's flip values from the TIFF orientation: 3 -> 3, 6 -> 6, 8 -> 5.
  const std::vector<uint8_t> preview = encode(".jpg", smooth_bgr(40, 30));
  struct Case {
    uint16_t tiff_orientation;
    Orientation expected;
  };
  const Case cases[] = {{1, ORIENTATION_None}, {3, ORIENTATION_Rotate180}, {6, ORIENTATION_Rotate90},
                        {8, ORIENTATION_Rotate270}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tiff_orientation);
    const std::vector<uint8_t> dng = dng_test::dng_file(preview, 40, 30, c.tiff_orientation);
    ASSERT_TRUE(decode(dng));
    EXPECT_EQ(image_format(image_), IMAGEFORMAT_Raw);
    EXPECT_EQ(image_pixelinfo(image_).width, 40u) << "the preview, not the raw data";
    EXPECT_EQ(image_pixelinfo(image_).height, 30u);
    EXPECT_EQ(image_pixelinfo(image_).orientation, c.expected);

    ImageContext context;
    ImageFormat format = IMAGEFORMAT_Unknown;
    pixelformat_t f;
    exif_t summary;
    exif_init(summary);
    // Works on bytes_, the buffer the decode() above was given, so both answers describe the same
    // file.
    ASSERT_TRUE(context.info(bytes_, &format, &f, &summary));
    EXPECT_EQ(format, IMAGEFORMAT_Raw);
    EXPECT_EQ(f.width, dng_test::kRawWidth) << "the raw picture's size";
    EXPECT_EQ(f.height, dng_test::kRawHeight);
    EXPECT_EQ(f.orientation, c.expected);
    EXPECT_TRUE(summary.valid);
    EXPECT_EQ(summary.orientation, c.expected);
    exif_free(summary);
  }
}

// LibRaw's capture values become the summary's texts; a file without them
// shows no exposure time (never a division by zero).
TEST_F(DecodeTest, RawFileInfoGivesCaptureData) {
  const std::vector<uint8_t> preview = encode(".jpg", smooth_bgr(40, 30));
  // The same file with and without capture values. Orientation is written in both, so the summary
  // is valid either way.
  for (bool capture_data : {true, false}) {
    SCOPED_TRACE(capture_data);
    image_test::set_buffer(bytes_, dng_test::dng_file(preview, 40, 30, 6, capture_data));
    ImageContext context;
    exif_t summary;
    exif_init(summary);
    ASSERT_TRUE(context.info(bytes_, nullptr, nullptr, &summary));
    EXPECT_TRUE(summary.valid);
    EXPECT_EQ(summary.orientation, ORIENTATION_Rotate90);
    // Missing values do not all look alike: the exposure time becomes an empty text, while
    // aperture and focal length become "0".
    EXPECT_EQ(std::string(string_cstr(summary.exposure_time)), capture_data ? "1/250" : "");
    EXPECT_EQ(std::string(string_cstr(summary.aperture)), capture_data ? "2.8" : "0");
    EXPECT_EQ(std::string(string_cstr(summary.iso)), "0");  // none in the file
    EXPECT_EQ(std::string(string_cstr(summary.focal_length)), capture_data ? "50" : "0");
    exif_free(summary);
  }
}

TEST_F(DecodeTest, OnlyJpegIsEncoded) {
  pixels_t source;
  pixels_init(source);
  ASSERT_TRUE(image_test::make_pixels(source, 4, 4, PIXELFORMAT_RGB));
  image_t png;
  image_init(png);
  ASSERT_TRUE(image_set(png, IMAGEFORMAT_PNG, source));
  buffer_t out;
  buffer_init(out);
  // Puts four bytes into the output first, so that a refused encode which clears or extends the
  // buffer is noticed by its size.
  ASSERT_TRUE(buffer_set_data(out, "keep", 4));
  EXPECT_FALSE(image_encode(png, out));
  EXPECT_EQ(buffer_num_bytes(out), 4u) << "output untouched";
  buffer_free(out);
  image_free(png);
  pixels_free(source);
}

TEST_F(DecodeTest, PngAndTiffGoThroughTheFallback) {
  // Mat takes rows before columns, so these are 7 wide and 5 high. The formulas stay below 256
  // (the largest is 6 * 36 + 4 = 220) and differ per channel, so swapped axes or channels give
  // wrong values.
  cv::Mat bgr(5, 7, CV_8UC3), bgra(5, 7, CV_8UC4), grey(5, 7, CV_8UC1);
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 7; ++x) {
      bgr.at<cv::Vec3b>(y, x) = cv::Vec3b(x * 30, y * 40, 200 - x);
      bgra.at<cv::Vec4b>(y, x) = cv::Vec4b(x * 30, y * 40, 200 - x, 10 * x + y);
      grey.at<uint8_t>(y, x) = static_cast<uint8_t>(x * 36 + y);
    }
  }
  struct Case {
    const char* ext;
    const cv::Mat* picture;
    PixelFormat format;
  };
  const Case cases[] = {{".png", &bgr, PIXELFORMAT_RGB},  {".png", &bgra, PIXELFORMAT_RGBA},
                        {".png", &grey, PIXELFORMAT_Lum}, {".tif", &bgr, PIXELFORMAT_RGB},
                        {".tif", &grey, PIXELFORMAT_Lum}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.ext << " channels " << c.picture->channels());
    ASSERT_TRUE(decode(encode(c.ext, *c.picture)));
    // Unknown is therefore not a sign of failure: decode() has just succeeded. Callers have to go
    // by the return value.
    EXPECT_EQ(image_format(image_), IMAGEFORMAT_Unknown) << "the fallback cannot tell";
    const pixelformat_t& f = image_pixelinfo(image_);
    ASSERT_EQ(f.format, c.format);
    ASSERT_EQ(f.width, 7u);
    ASSERT_EQ(f.height, 5u);
    // PNG and TIFF keep these samples without loss, so the comparison is exact, unlike in the JPEG
    // tests.
    for (int y = 0; y < 5; ++y) {
      for (int x = 0; x < 7; ++x) {
        const uint8_t* p = px(x, y);
        const int n = c.picture->channels();
        const uint8_t* s = c.picture->ptr<uint8_t>(y) + x * n;
        if (n == 1) {
          ASSERT_EQ(p[0], s[0]);
        } else {
          ASSERT_EQ(p[0], s[2]);  // BGR(A) to RGB(A)
          ASSERT_EQ(p[1], s[1]);
          ASSERT_EQ(p[2], s[0]);
          if (n == 4) {
            ASSERT_EQ(p[3], s[3]);
          }
        }
      }
    }
  }
}

// Where the stored pixel (x, y) of a width x height raster shows up for each
// EXIF orientation code, as a viewer turns it: {shown x, shown y}.
std::pair<uint32_t, uint32_t> shown_at(uint32_t code, uint32_t x, uint32_t y, uint32_t w, uint32_t h) {
  // Codes 5 to 8 swap the axes, so the shown picture is h wide and w high. For 3 x 2 and code 6
  // the stored pixel (0, 0) shows at (1, 0), the top right corner. x and y must lie inside the
  // raster, or the unsigned subtractions wrap. Code 1 and anything undefined leave the pixel in
  // place.
  switch (code) {
    case 2: return {w - 1 - x, y};
    case 3: return {w - 1 - x, h - 1 - y};
    case 4: return {x, h - 1 - y};
    case 5: return {y, x};
    case 6: return {h - 1 - y, x};
    case 7: return {h - 1 - y, w - 1 - x};
    case 8: return {y, w - 1 - x};
    default: return {x, y};
  }
}

// A TIFF as a viewer shows it: OpenCV's TIFF reader turns the pixels itself,
// so the decoded picture, turned once more by the orientation it carries,
// must still be the picture the file describes (not turned twice).
TEST_F(DecodeTest, TiffOrientationIsAppliedOnce) {
  // Unequal sides make a quarter turn visible in the dimensions alone.
  const uint32_t w = 3, h = 2;
  for (uint16_t channels : {uint16_t(1), uint16_t(3)}) {
    std::vector<uint8_t> samples;
    for (uint32_t y = 0; y < h; ++y) {
      for (uint32_t x = 0; x < w; ++x) {
        // First-channel samples are 0, 10, 20 in the top row and 100, 110, 120 below. Each is
        // unique, so a value tells which stored pixel it came from.
        for (uint32_t c = 0; c < channels; ++c) samples.push_back(static_cast<uint8_t>(100 * y + 10 * x + c));
      }
    }
    for (uint16_t code = 1; code <= 8; ++code) {
      SCOPED_TRACE(::testing::Message() << "channels " << channels << " orientation " << code);
      ASSERT_TRUE(decode(dng_test::tiff_file(samples, w, h, channels, code)));
      const pixelformat_t& f = image_pixelinfo(image_);
      const bool turned = code >= 5;
      // The orientation still to be applied after decoding, which may differ from the code in the
      // file if the reader has already turned the pixels.
      const uint32_t tag = orientation_to_exif(f.orientation);
      const bool tag_turns = tag >= 5;
      // The viewer's picture of the decoded pixels.
      const uint32_t vw = tag_turns ? f.height : f.width, vh = tag_turns ? f.width : f.height;
      // These sizes must hold before the loops below, since they index viewed by positions
      // computed from both orientations.
      ASSERT_EQ(vw, turned ? h : w);
      ASSERT_EQ(vh, turned ? w : h);
      // -1 cannot be a sample, so a position that no decoded pixel reaches fails the comparison.
      std::vector<int> viewed(vw * vh, -1);
      for (uint32_t y = 0; y < f.height; ++y) {
        for (uint32_t x = 0; x < f.width; ++x) {
          const auto [sx, sy] = shown_at(tag, x, y, f.width, f.height);
          viewed[sy * vw + sx] = px(x, y)[0];
        }
      }
      // The file's picture as the viewer should show it.
      for (uint32_t y = 0; y < h; ++y) {
        for (uint32_t x = 0; x < w; ++x) {
          // Code 3 shows why sizes are not enough: turned twice, the picture keeps 3 x 2 and has 0
          // at the top left, but a viewer must see 120 there, the stored pixel (2, 1).
          const auto [sx, sy] = shown_at(code, x, y, w, h);
          EXPECT_EQ(viewed[sy * vw + sx], int(samples[(y * w + x) * channels])) << x << "," << y;
        }
      }
    }
  }
}

TEST_F(DecodeTest, FallbackTakesOnlyExpectedFormats) {
  // BMP and PPM are read; a DICOM file never reaches OpenCV, whose DICOM codec
  // aborts the process on this damaged one (found by the fuzz target).
  const cv::Mat bgr = smooth_bgr(9, 7);
  // Only the width is compared, as WebP may change the colours.
  for (const char* ext : {".bmp", ".ppm", ".webp"}) {
    ASSERT_TRUE(decode(encode(ext, bgr))) << ext;
    EXPECT_EQ(image_pixelinfo(image_).width, 9u) << ext;
  }
  std::vector<uint8_t> dicom = {0x4a, 0x61, 0x00, 0x00, 0x00, 0x3c, 0x6d, 0x69, 0x6e, 0x66, 0x00, 0x00, 0x81,
                                0x29, 0x5d, 0x00, 0x70, 0x21, 0x00, 0x00, 0x00, 0xff, 0xff, 0x7a, 0x00, 0x73,
                                0x73};
  // Padding to 113 bytes plus the 19 of the tail makes 132, which puts the letters DICM at offset
  // 128, where DICOM files carry their signature. The size check below guards that position;
  // elsewhere the letters would not mark a DICOM file.
  dicom.resize(0x71, 0xe9);
  const std::vector<uint8_t> tail = {0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x9d, 0x00, 0x00, 0x00, 0x01,
                                     0x00, 0x00, 0x00, 0x18, 'D',  'I',  'C',  'M'};
  dicom.insert(dicom.end(), tail.begin(), tail.end());
  ASSERT_EQ(dicom.size(), 132u);
  EXPECT_FALSE(decode(dicom));
}

TEST_F(DecodeTest, SixteenBitFilesBecomeEightBits) {
  // Samples k x 257 are exactly k in 8 bits; copying the 16-bit bytes as if
  // they were 8-bit samples would give k, k alternating with the wrong pixels.
  cv::Mat bgr16(4, 6, CV_16UC3), grey16(4, 6, CV_16UC1);
  // For example 40 * 257 = 10280 = 0x2828, with 40 in both bytes. Dividing by 257 and taking the
  // high byte both give 40, so the test does not depend on how the reduction rounds. The factors
  // stay within 0 to 255, so nothing overflows 16 bits.
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 6; ++x) {
      bgr16.at<cv::Vec3w>(y, x) = cv::Vec3w(257 * (x * 40), 257 * (y * 60), 257 * (255 - x));
      grey16.at<uint16_t>(y, x) = static_cast<uint16_t>(257 * (x * 10 + y));
    }
  }
  const char* exts[] = {".png", ".tif"};
  for (const char* ext : exts) {
    SCOPED_TRACE(ext);
    ASSERT_TRUE(decode(encode(ext, bgr16)));
    ASSERT_EQ(image_pixelinfo(image_).format, PIXELFORMAT_RGB);
    ASSERT_EQ(image_pixelinfo(image_).width, 6u);
    for (int y = 0; y < 4; ++y) {
      for (int x = 0; x < 6; ++x) {
        EXPECT_EQ(px(x, y)[0], 255 - x);
        EXPECT_EQ(px(x, y)[1], y * 60);
        EXPECT_EQ(px(x, y)[2], x * 40);
      }
    }
    ASSERT_TRUE(decode(encode(ext, grey16)));
    ASSERT_EQ(image_pixelinfo(image_).format, PIXELFORMAT_Lum);
    for (int y = 0; y < 4; ++y) {
      for (int x = 0; x < 6; ++x) EXPECT_EQ(px(x, y)[0], x * 10 + y);
    }
  }
}

TEST_F(DecodeTest, JpegStreamLength) {
  std::vector<uint8_t> jpeg = encode(".jpg", smooth_bgr(32, 32));
  const uint64_t n = jpeg.size();
  EXPECT_EQ(jpeg_expected_size(jpeg.data(), n), n);
  std::vector<uint8_t> trailing = jpeg;
  // The added bytes contain a second end marker. The length must stop at the first one and not
  // take the last one in the buffer.
  trailing.insert(trailing.end(), {0x00, 0xFF, 0xD9, 0x12});
  EXPECT_EQ(jpeg_expected_size(trailing.data(), trailing.size()), n) << "ends at the first end marker after the scan";
  EXPECT_EQ(jpeg_expected_size(jpeg.data(), n - 2), 0u) << "end marker cut off";
  EXPECT_EQ(jpeg_expected_size(jpeg.data(), n / 2), 0u) << "cut in the entropy data";
  EXPECT_EQ(jpeg_expected_size(jpeg.data(), 3), 0u);
  EXPECT_EQ(jpeg_expected_size(nullptr, 0), 0u);
  const uint8_t minimal[] = {0xFF, 0xD8, 0xFF, 0xFF, 0xFF, 0xD9};  // fill bytes before the end marker
  EXPECT_EQ(jpeg_expected_size(minimal, sizeof(minimal)), 6u);
  // The run of 0xFF reaches the end of the data without a marker code, so the scan must stop there
  // and report 0.
  const uint8_t fill_at_end[] = {0xFF, 0xD8, 0xFF, 0xFF};
  EXPECT_EQ(jpeg_expected_size(fill_at_end, sizeof(fill_at_end)), 0u);

  buffer_t bytes;
  buffer_init(bytes);
  image_test::set_buffer(bytes, trailing);
  ImageContext context;
  EXPECT_EQ(context.jpeg_size(bytes), n);
  image_test::set_buffer(bytes, encode(".png", smooth_bgr(8, 8)));
  EXPECT_EQ(context.jpeg_size(bytes), 0u) << "not a JPEG";
  buffer_free(bytes);
}

TEST_F(DecodeTest, CutJpegDecodesWithAWarning) {
  ob_test::LogCapture log;
  std::vector<uint8_t> jpeg = encode(".jpg", smooth_bgr(64, 64));
  // Two thirds of the bytes keep the header whole and cut the entropy data. The picture therefore
  // has its full size, and the loss shows up only as a warning.
  jpeg.resize(jpeg.size() * 2 / 3);
  ASSERT_TRUE(decode(jpeg));
  EXPECT_EQ(image_format(image_), IMAGEFORMAT_JPEG);
  EXPECT_EQ(image_pixelinfo(image_).width, 64u);
  EXPECT_GE(log.count_containing("JPEG: "), 1u);
  EXPECT_EQ(log.count_containing("JPEG decoder error"), 0u);
}

// A CMYK JPEG (as print workflows write them) made with libjpeg itself: our
// RGBA decode refuses the colour conversion, OpenCV reads it.
std::vector<uint8_t> cmyk_jpeg(uint32_t w, uint32_t h) {
  // The samples are 8 bits, so x * 8 and y * 8 limit the picture to 32 x 32 before values repeat.
  // The caller's 24 x 16 stays within that.
  cv::Mat cmyk(int(h), int(w), CV_8UC4);
  for (uint32_t y = 0; y < h; ++y) {
    for (uint32_t x = 0; x < w; ++x) cmyk.at<cv::Vec4b>(int(y), int(x)) = cv::Vec4b(x * 8, y * 8, 40, 200);
  }
  return image_test::libjpeg_file(cmyk, 4, JCS_CMYK, 0);
}

// Lines logged at Error that contain the text.
size_t errors_containing(const ob_test::LogCapture& log, const std::string& text) {
  // Empty text is found in every line, so passing "" counts all lines at Error.
  size_t n = 0;
  for (const std::string& line : log.lines()) {
    if (line.find(" Error:") != std::string::npos && line.find(text) != std::string::npos) ++n;
  }
  return n;
}

// A JPEG that only the fallback decoder reads is no error: the JPEG
// decoder's refusal is logged below Error.
TEST_F(DecodeTest, CmykJpegDecodesThroughTheFallbackWithoutAnError) {
  ob_test::LogCapture log;
  ASSERT_TRUE(decode(cmyk_jpeg(24, 16)));
  EXPECT_EQ(image_pixelinfo(image_).width, 24u);
  EXPECT_EQ(image_pixelinfo(image_).height, 16u);
  EXPECT_EQ(errors_containing(log, "JPEG"), 0u);
  EXPECT_EQ(errors_containing(log, ""), 0u);
}

TEST_F(DecodeTest, BrokenJpegFailsThroughTheWholeChain) {
  ob_test::LogCapture log;
  std::vector<uint8_t> jpeg = encode(".jpg", smooth_bgr(16, 16));
  // Destroy the frame header's marker: the library stops with a fatal error.
  for (size_t i = 2; i + 1 < jpeg.size(); ++i) {
    if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) jpeg[i + 1] = 0xCF;  // an unsupported coding process
  }
  EXPECT_FALSE(decode(jpeg));
  EXPECT_EQ(image_format(image_), IMAGEFORMAT_Unknown);
  // Exactly one message, and at Error: here no decoder can read the file, unlike the CMYK case,
  // where the fallback succeeds.
  EXPECT_EQ(log.count("JPEG decoder error"), 1u);
  EXPECT_EQ(errors_containing(log, "JPEG decoder error"), 1u);
  // The codec is usable again after the jump out of the library.
  ASSERT_TRUE(decode(encode(".jpg", smooth_bgr(16, 16))));
  EXPECT_EQ(image_pixelinfo(image_).width, 16u);
  EXPECT_FALSE(decode({0x01, 0x02, 0x03}));
  EXPECT_FALSE(decode({}));
}

TEST_F(DecodeTest, PicturesAboveThePixelLimitAreRefused) {
  // 32 * 32 is 1024 pixels, so a limit of 1023 refuses the picture and 1024 accepts it: the limit
  // itself is still allowed. JPEG and PNG take different decoders, and both must obey it.
  image_set_max_pixels(32 * 32 - 1);
  EXPECT_FALSE(decode(encode(".jpg", smooth_bgr(32, 32))));
  EXPECT_FALSE(decode(encode(".png", smooth_bgr(32, 32))));
  image_set_max_pixels(32 * 32);
  EXPECT_TRUE(decode(encode(".jpg", smooth_bgr(32, 32))));
  EXPECT_TRUE(decode(encode(".png", smooth_bgr(32, 32))));
  // The limit is not tied to the fixture and would carry over into later tests of the same
  // process. The checks above are EXPECT rather than ASSERT so that a failure still reaches this
  // line.
  image_set_max_pixels(IMAGE_DEFAULT_MAX_PIXELS);
}

TEST_F(DecodeTest, InfoReadsTheHeaderOnly) {
  buffer_t bytes;
  buffer_init(bytes);
  image_test::set_buffer(bytes, with_orientation(encode(".jpg", smooth_bgr(120, 80)), 6, false));
  ImageContext context;
  ImageFormat format = IMAGEFORMAT_Unknown;
  pixelformat_t f;
  exif_t summary;
  exif_init(summary);
  ASSERT_TRUE(context.info(bytes, &format, &f, &summary));
  EXPECT_EQ(format, IMAGEFORMAT_JPEG);
  // Width and height are those of the stored raster: the quarter turn is reported in orientation
  // and does not swap them.
  EXPECT_EQ(f.width, 120u);
  EXPECT_EQ(f.height, 80u);
  EXPECT_EQ(f.format, PIXELFORMAT_RGBA);
  EXPECT_EQ(f.orientation, ORIENTATION_Rotate90);
  EXPECT_TRUE(summary.valid);
  EXPECT_EQ(summary.width, 120u);
  EXPECT_EQ(summary.orientation, ORIENTATION_Rotate90);
  // No header-only reader for what only the fallback decodes.
  image_test::set_buffer(bytes, encode(".png", smooth_bgr(8, 8)));
  // The same kind of file decodes well through the fallback, so a false result from info() does
  // not mean that the picture is unreadable.
  EXPECT_FALSE(context.info(bytes, &format, &f, &summary));
  exif_free(summary);
  buffer_free(bytes);
}

}  // namespace
