// A 4:2:0 JPEG read as its YCbCr planes and written from them: the planes
// give the pixels a decode gives, other JPEGs are left to the pixel decoder,
// the planes encode is a JPEG of the planes with the orientation marker, and
// its row bands join into exactly the whole encode, as those of pixels do.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <turbojpeg.h>

#include "image_test_util.h"
#include "ob/image/image.h"
#include "ob/image/image_exif.h"
#include "ob/image/image_jpeg.h"
#include "ob_test/context_fixture.h"

namespace {

class JpegPlanesTest : public ob_test::ContextFixture {
 protected:
  void SetUp() override {
    ContextFixture::SetUp();
    for (jpegcodec_t& codec : codecs_) ASSERT_TRUE(jpegcodec_init(codec));
    for (uint32_t i = 0; i < 3; ++i) {
      pixels_init(store_[i]);
      planes_.plane[i] = &store_[i];
    }
  }
  void TearDown() override {
    for (pixels_t& p : store_) pixels_free(p);
    for (jpegcodec_t& codec : codecs_) jpegcodec_free(codec);
    ContextFixture::TearDown();
  }

  // A smooth colour picture with fine detail, as our encoder writes it (4:2:0).
  std::vector<uint8_t> photo(uint32_t w, uint32_t h, Orientation orientation) {
    pixels_t px;
    pixels_init(px);
    EXPECT_TRUE(image_test::make_pixels(px, w, h, PIXELFORMAT_RGBA, orientation));
    buffer_t out;
    buffer_init(out);
    EXPECT_TRUE(jpeg_encode(codecs_[0], IMAGEFORMAT_JPEG, px, out));
    std::vector<uint8_t> bytes(buffer_data(out), buffer_data(out) + buffer_num_bytes(out));
    buffer_free(out);
    pixels_free(px);
    return bytes;
  }
  std::string band(int codec, uint32_t first, uint32_t count) {
    const uint8_t* bytes = nullptr;
    uint64_t size = 0;
    if (!jpeg_encode_planes_rows_kept(codecs_[codec], planes_, first, count, &bytes, &size)) return {};
    return std::string(reinterpret_cast<const char*>(bytes), size);
  }

  jpegcodec_t codecs_[3];
  pixels_t store_[3];
  jpegplanes_t planes_;
};

// A colour JPEG whose luma is sampled h x v times its chroma.
std::vector<uint8_t> sampled_file(const cv::Mat& bgr, int h, int v) {
  cv::Mat rgb;
  cv::cvtColor(bgr, rgb, cv::COLOR_BGR2RGB);
  return image_test::libjpeg_file(rgb, 3, JCS_RGB, 0, {}, h, v);
}

double mean_difference(const pixels_t& a, const pixels_t& b, int* largest) {
  const pixelformat_t& f = pixels_format(a);
  double sum = 0;
  *largest = 0;
  for (uint32_t y = 0; y < f.height; ++y) {
    const uint8_t* p = pixels_data(a) + size_t(y) * pixels_stride(a);
    const uint8_t* q = pixels_data(b) + size_t(y) * pixels_stride(b);
    for (uint32_t x = 0; x < f.width * 4; ++x) {
      const int d = std::abs(int(p[x]) - int(q[x]));
      sum += d;
      if (d > *largest) *largest = d;
    }
  }
  return sum / (double(f.width) * f.height * 4);
}

// The pixels of the planes are those of a decode that upsamples the chroma
// plainly (each sample covers its 2 x 2 pixels): the same samples through the
// same colour conversion.
TEST_F(JpegPlanesTest, PlanesGiveThePixelsOfADecode) {
  const struct {
    uint32_t w, h;
  } cases[] = {{333, 201}, {64, 48}, {17, 33}, {1, 1}, {130, 97}};
  tjhandle turbo = tjInitDecompress();
  ASSERT_NE(turbo, nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h);
    const std::vector<uint8_t> file = photo(c.w, c.h, ORIENTATION_None);
    pixels_t decoded, converted;
    pixels_init(decoded);
    pixels_init(converted);
    ASSERT_TRUE(pixels_alloc(decoded, c.w, c.h, PIXELFORMAT_RGBA, ORIENTATION_None));
    uint32_t stride = 0;
    uint8_t* rows = nullptr;
    ASSERT_TRUE(pixels_lock(decoded, nullptr, &stride, &rows));
    ASSERT_EQ(tjDecompress2(turbo, file.data(), file.size(), rows, int(c.w), int(stride), int(c.h), TJPF_RGBA,
                            TJFLAG_FASTUPSAMPLE),
              0);
    pixels_unlock(decoded);
    ASSERT_TRUE(jpeg_decode_planes(codecs_[0], file.data(), file.size(), planes_));
    EXPECT_EQ(planes_.width, c.w);
    EXPECT_EQ(planes_.height, c.h);
    EXPECT_EQ(jpegplanes_width(planes_, 1), (c.w + 1) / 2);
    EXPECT_EQ(jpegplanes_height(planes_, 2), (c.h + 1) / 2);
    ASSERT_TRUE(jpeg_planes_to_rgba(planes_, converted));
    ASSERT_EQ(pixels_format(converted).width, c.w);
    ASSERT_EQ(pixels_format(converted).height, c.h);
    int largest = 0;
    EXPECT_LE(mean_difference(converted, decoded, &largest), 0.01);
    EXPECT_LE(largest, 1);
    pixels_free(decoded);
    pixels_free(converted);
  }
  tjDestroy(turbo);
}

TEST_F(JpegPlanesTest, OtherJpegsAreLeftToThePixelDecoder) {
  const cv::Mat picture = image_test::smooth_bgr(40, 24);
  cv::Mat grey;
  cv::cvtColor(picture, grey, cv::COLOR_BGR2GRAY);
  const std::vector<uint8_t> files[] = {
      image_test::encode(".jpg", grey),
      sampled_file(picture, 1, 1),  // 4:4:4
      sampled_file(picture, 2, 1),  // 4:2:2
      sampled_file(picture, 1, 2),
      image_test::encode(".png", picture),
  };
  for (size_t i = 0; i < sizeof(files) / sizeof(files[0]); ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(jpeg_decode_planes(codecs_[0], files[i].data(), files[i].size(), planes_));
  }
  // The 4:2:0 file of the same picture is read.
  const std::vector<uint8_t> yuv420 = sampled_file(picture, 2, 2);
  EXPECT_TRUE(jpeg_decode_planes(codecs_[0], yuv420.data(), yuv420.size(), planes_));
}

TEST_F(JpegPlanesTest, PlanesEncodeIsAJpegOfThePlanesAndItsBandsJoin) {
  const struct {
    uint32_t w, h;
    Orientation orientation;
  } cases[] = {{333, 201, ORIENTATION_Rotate90}, {130, 97, ORIENTATION_None},
               {517, 131, ORIENTATION_Rotate270}, {40, 40, ORIENTATION_Rotate180}};
  for (const auto& c : cases) {
    const std::vector<uint8_t> file = photo(c.w, c.h, ORIENTATION_None);
    ASSERT_TRUE(jpeg_decode_planes(codecs_[0], file.data(), file.size(), planes_));
    planes_.orientation = c.orientation;
    jpegplanes_pad(planes_);
    const std::string whole = band(0, 0, c.h);
    ASSERT_FALSE(whole.empty());
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(whole.data());
    EXPECT_EQ(exif_read_orientation(bytes, whole.size()), c.orientation);
    // Read back: the planes' pixels again, within what quality 92 and the
    // other chroma upsampling lose on this detailed picture.
    image_t image;
    image_init(image);
    pixels_t again, before;
    pixels_init(again);
    pixels_init(before);
    ASSERT_TRUE(jpeg_planes_to_rgba(planes_, before));
    ASSERT_TRUE(jpeg_decode(codecs_[1], bytes, whole.size(), image, again));
    int largest = 0;
    // A wrong row, band or chroma offset would differ by tens on average.
    EXPECT_LE(mean_difference(again, before, &largest), 4.0) << c.w << "x" << c.h;
    pixels_free(again);
    pixels_free(before);
    image_free(image);
    // Bands from every split join into the whole encode, byte for byte.
    const uint32_t n = (c.h + 15) / 16;
    for (uint32_t s = 2; s + 2 <= n; ++s) {
      SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h << " split " << s);
      const std::string top = band(0, 0, s * 16);
      const std::string rest = band(1, (s - 2) * 16, c.h - (s - 2) * 16);
      const std::string last = band(2, (n - 2) * 16, c.h - (n - 2) * 16);
      buffer_t out;
      buffer_init(out);
      ASSERT_TRUE(jpeg_join_bands(reinterpret_cast<const uint8_t*>(top.data()), top.size(),
                                  reinterpret_cast<const uint8_t*>(rest.data()), rest.size(),
                                  reinterpret_cast<const uint8_t*>(last.data()), last.size(), c.h, out));
      EXPECT_TRUE(std::string(reinterpret_cast<const char*>(buffer_data(out)), buffer_num_bytes(out)) == whole);
      buffer_free(out);
    }
  }
  // Rows that do not start a block row, or lie outside, are refused.
  EXPECT_TRUE(band(0, 8, 16).empty());
  EXPECT_TRUE(band(0, 32, 40 - 16).empty());
  EXPECT_TRUE(band(0, 0, 0).empty());
}

}  // namespace
