// Blitters: the OpenCV blitter against cv::resize called directly, the CPU
// blitter against its own sampling rule, format conversions, and the choice
// that ImageContext::blit makes between them.
#include "ob/image/image_blit.h"

#include <gtest/gtest.h>

#include <cstring>

#include "image_test_util.h"
#include "ob/image/image_context.h"
#include "ob_test/context_fixture.h"
#include "ob_test/log_capture.h"

namespace {

// Draws known pixels into a source picture, copies a rectangle of it into a marked destination,
// and compares bytes at computed positions. The fixture owns both pictures, and a test refills
// them for every case, source first through make_pixels or pixels_alloc, then make_destination,
// then the blit. Some tests call one blitter directly; others go through ImageContext::blit, where
// null rectangles mean the whole picture. A false result counts as a proper answer: it says the
// request was declined.
class BlitTest : public ob_test::ContextFixture {
 protected:
  // The base fixture is set up first and taken down last, so the pictures are freed while it is
  // still in place. Initialising here lets TearDown free them even when a test stops early.
  void SetUp() override {
    ContextFixture::SetUp();
    pixels_init(src_);
    pixels_init(dst_);
  }
  void TearDown() override {
    pixels_free(src_);
    pixels_free(dst_);
    ContextFixture::TearDown();
  }
  // The destination, allocated and cleared to a marker byte.
  void make_destination(uint32_t w, uint32_t h, PixelFormat format) {
    // A failed ASSERT in this helper returns from the helper alone; the calling test is marked
    // failed but runs on.
    ASSERT_TRUE(pixels_alloc(dst_, w, h, format, ORIENTATION_None));
    uint32_t stride = 0;
    uint8_t* p = nullptr;
    ASSERT_TRUE(pixels_lock(dst_, nullptr, &stride, &p));
    // Fills stride times height bytes, so any padding at the row ends is marked as well as the
    // pixels.
    std::memset(p, 0xAB, size_t(stride) * h);
    pixels_unlock(dst_);
  }
  // Steps down by the stride, not by width times pixel size, so rows with padding work. There is
  // no range check: x and y must lie inside the picture.
  const uint8_t* at(const pixels_t& px, uint32_t x, uint32_t y) {
    return pixels_data(px) + y * pixels_stride(px) + x * pixelformat_bytes(pixels_format(px).format);
  }

  pixels_t src_, dst_;
};

// Formats other than RGB and Lum count as four channels, which covers both RGBA and ABGR. Channel
// order does not matter here, as cv::resize treats the channels alike.
int cv_type(PixelFormat f) {
  return f == PIXELFORMAT_RGB ? CV_8UC3 : f == PIXELFORMAT_Lum ? CV_8UC1 : CV_8UC4;
}

TEST_F(BlitTest, OpenCvBlitterMatchesResize) {
  struct Case {
    PixelFormat format;
    FilterMode filter;
    uint32_t sw, sh;
    // Rectangles are left, top, right, bottom, not left, top, width, height. In the second case 4,
    // 6, 60, 30 is 56 x 24 and 10, 5, 38, 17 is 28 x 12, an exact halving.
    rect from, to;  // to inside a 50 x 40 destination
    int interpolation;
  };
  const Case cases[] = {
      {PIXELFORMAT_RGB, FILTERMODE_Lanczos, 64, 48, rect_make(0, 0, 64, 48), rect_make(0, 0, 50, 40), cv::INTER_LANCZOS4},
      {PIXELFORMAT_RGBA, FILTERMODE_Linear, 64, 48, rect_make(4, 6, 60, 30), rect_make(10, 5, 38, 17), cv::INTER_LINEAR},
      {PIXELFORMAT_Lum, FILTERMODE_Area, 64, 48, rect_make(0, 0, 64, 48), rect_make(0, 0, 16, 12), cv::INTER_AREA},
      {PIXELFORMAT_ABGR, FILTERMODE_Nearest, 20, 10, rect_make(1, 1, 19, 9), rect_make(2, 3, 50, 40), cv::INTER_NEAREST},
      {PIXELFORMAT_RGB, FILTERMODE_Linear, 10, 10, rect_make(0, 0, 10, 10), rect_make(0, 0, 50, 40), cv::INTER_LINEAR},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "format " << int(c.format) << " filter " << int(c.filter));
    ASSERT_TRUE(image_test::make_pixels(src_, c.sw, c.sh, c.format));
    make_destination(50, 40, c.format);
    ASSERT_TRUE(ocvblitter_blit(src_, dst_, c.filter, c.from, c.to));

    const int type = cv_type(c.format);
    // This Mat borrows the source's memory without copying, hence the const_cast and the explicit
    // stride. It is only read, and is valid only until src_ is allocated again.
    const cv::Mat whole(c.sh, c.sw, type, const_cast<uint8_t*>(pixels_data(src_)), pixels_stride(src_));
    const cv::Rect from(int(rect_left(c.from)), int(rect_top(c.from)), int(rect_width(c.from)), int(rect_height(c.from)));
    cv::Mat expected;
    cv::resize(whole(from), expected, cv::Size(int(rect_width(c.to)), int(rect_height(c.to))), 0, 0, c.interpolation);
    const cv::Mat got(40, 50, type, const_cast<uint8_t*>(pixels_data(dst_)), pixels_stride(dst_));
    const cv::Rect to(int(rect_left(c.to)), int(rect_top(c.to)), int(rect_width(c.to)), int(rect_height(c.to)));
    // A maximum difference of zero means exact equality in every channel; even a rounding
    // difference of one fails.
    EXPECT_EQ(cv::norm(got(to), expected, cv::NORM_INF), 0.0);
    // Outside the destination rectangle nothing changed.
    for (uint32_t y = 0; y < 40; ++y) {
      for (uint32_t x = 0; x < 50; ++x) {
        // contains leaves out the right and bottom edges, so with a right edge of 38, column 38
        // must still hold the marker. Cases that fill the whole 50 x 40 destination have nothing
        // to check here.
        if (to.contains(cv::Point(x, y))) continue;
        ASSERT_EQ(at(dst_, x, y)[0], 0xAB) << x << "," << y;
      }
    }
  }
}

TEST_F(BlitTest, OpenCvBlitterDeclinesDifferentFormats) {
  ASSERT_TRUE(image_test::make_pixels(src_, 8, 8, PIXELFORMAT_RGBA));
  make_destination(4, 4, PIXELFORMAT_RGB);
  EXPECT_FALSE(ocvblitter_blit(src_, dst_, FILTERMODE_Linear, rect_make(0, 0, 8, 8), rect_make(0, 0, 4, 4)));
}

TEST_F(BlitTest, CpuBlitterSamplesByTruncatedScale) {
  struct Case {
    uint32_t sw, sh;
    rect from;
    uint32_t dw, dh;
    rect to;
  };
  const Case cases[] = {
      {4, 4, rect_make(0, 0, 4, 4), 2, 2, rect_make(0, 0, 2, 2)},     // samples 0 and 2 of each axis
      {7, 5, rect_make(0, 0, 7, 5), 3, 4, rect_make(0, 0, 3, 4)},     // scales 2.33 and 1.25
      {5, 3, rect_make(0, 0, 5, 3), 11, 7, rect_make(0, 0, 11, 7)},   // enlarging
      {30, 20, rect_make(3, 4, 27, 16), 20, 20, rect_make(5, 6, 13, 18)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.sw << "x" << c.sh << " -> " << c.dw << "x" << c.dh);
    ASSERT_TRUE(image_test::make_pixels(src_, c.sw, c.sh, PIXELFORMAT_RGB));
    make_destination(c.dw, c.dh, PIXELFORMAT_RGB);
    ASSERT_TRUE(cpublitter_blit(src_, dst_, FILTERMODE_Nearest, c.from, c.to));
    const uint32_t w = uint32_t(rect_width(c.to)), h = uint32_t(rect_height(c.to));
    // For 7 x 5 to 3 x 4 the scales are 7/3 and 5/4: columns 0, 2.33, 4.67 become 0, 2, 4 and rows
    // become 0, 1, 2, 3. The last source column and row are not sampled.
    const float hs = rect_width(c.from) / rect_width(c.to), vs = rect_height(c.from) / rect_height(c.to);
    for (uint32_t i = 0; i < h; ++i) {
      for (uint32_t j = 0; j < w; ++j) {
        // The product is truncated before the left edge is added. In the last case the scale is 24
        // / 8 = 3, so j = 7 reads column 3 + 21 = 24.
        const uint32_t sx = uint32_t(rect_left(c.from)) + uint32_t(float(j) * hs);
        const uint32_t sy = uint32_t(rect_top(c.from)) + uint32_t(float(i) * vs);
        const uint8_t* d = at(dst_, uint32_t(rect_left(c.to)) + j, uint32_t(rect_top(c.to)) + i);
        ASSERT_EQ(std::memcmp(d, at(src_, sx, sy), 3), 0) << "destination " << j << "," << i;
      }
    }
  }
  // The first case by hand: destination (1, 1) is source (2, 2).
  ASSERT_TRUE(image_test::make_pixels(src_, 4, 4, PIXELFORMAT_RGB));
  make_destination(2, 2, PIXELFORMAT_RGB);
  ASSERT_TRUE(cpublitter_blit(src_, dst_, FILTERMODE_Nearest, rect_make(0, 0, 4, 4), rect_make(0, 0, 2, 2)));
  // These expected values come from the pattern itself, not from the scale formula repeated above.
  // The next two checks use unequal coordinates, so exchanged axes would read another source
  // pixel.
  EXPECT_EQ(at(dst_, 1, 1)[0], image_test::pattern(2, 2, 0));
  EXPECT_EQ(at(dst_, 1, 0)[1], image_test::pattern(2, 0, 1));
  EXPECT_EQ(at(dst_, 0, 1)[2], image_test::pattern(0, 2, 2));
}

TEST_F(BlitTest, CpuKernelsConvertFormats) {
  struct Case {
    PixelFormat from, to;
    std::vector<uint8_t> in, out;
  };
  // Lum is a weighted sum, not an average: pure green gives 159, where an average would give 85.
  // White must stay 255, source alpha does not affect Lum, and a missing alpha becomes 255.
  const Case cases[] = {
      {PIXELFORMAT_RGB, PIXELFORMAT_RGB, {10, 20, 30}, {10, 20, 30}},
      {PIXELFORMAT_RGB, PIXELFORMAT_RGBA, {10, 20, 30}, {10, 20, 30, 255}},
      {PIXELFORMAT_RGB, PIXELFORMAT_Lum, {10, 20, 30}, {18}},
      {PIXELFORMAT_RGB, PIXELFORMAT_Lum, {255, 255, 255}, {255}},
      {PIXELFORMAT_RGBA, PIXELFORMAT_RGB, {1, 2, 3, 4}, {1, 2, 3}},
      {PIXELFORMAT_RGBA, PIXELFORMAT_RGBA, {1, 2, 3, 4}, {1, 2, 3, 4}},
      {PIXELFORMAT_RGBA, PIXELFORMAT_Lum, {0, 255, 0, 9}, {159}},
      {PIXELFORMAT_Lum, PIXELFORMAT_RGB, {77}, {77, 77, 77}},
      {PIXELFORMAT_Lum, PIXELFORMAT_RGBA, {77}, {77, 77, 77, 255}},
      {PIXELFORMAT_Lum, PIXELFORMAT_Lum, {77}, {77}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << int(c.from) << " -> " << int(c.to));
    ASSERT_TRUE(pixels_alloc(src_, 1, 1, c.from, ORIENTATION_None));
    uint8_t* p = nullptr;
    ASSERT_TRUE(pixels_lock(src_, nullptr, nullptr, &p));
    std::memcpy(p, c.in.data(), c.in.size());
    pixels_unlock(src_);
    make_destination(1, 1, c.to);
    ImageContext context;
    ASSERT_TRUE(context.blit(src_, dst_, FILTERMODE_Nearest, nullptr, nullptr));
    EXPECT_EQ(std::vector<uint8_t>(pixels_data(dst_), pixels_data(dst_) + c.out.size()), c.out);
  }
}

TEST_F(BlitTest, ContextFallsBackToNearestAcrossFormats) {
  // RGBA source, RGB destination, Lanczos asked: OpenCV declines, the CPU
  // blitter copies with nearest sampling.
  ASSERT_TRUE(image_test::make_pixels(src_, 8, 6, PIXELFORMAT_RGBA));
  make_destination(4, 3, PIXELFORMAT_RGB);
  ImageContext context;
  ASSERT_TRUE(context.blit(src_, dst_, FILTERMODE_Lanczos, nullptr, nullptr));
  for (uint32_t y = 0; y < 3; ++y) {
    // Both scales are 2, hence the doubled coordinates. Three bytes are compared because the
    // source's fourth, alpha, has no place in RGB.
    for (uint32_t x = 0; x < 4; ++x) ASSERT_EQ(std::memcmp(at(dst_, x, y), at(src_, 2 * x, 2 * y), 3), 0);
  }
}

TEST_F(BlitTest, ContextRefusesBadRectanglesAndAbgrConversions) {
  ImageContext context;
  ASSERT_TRUE(image_test::make_pixels(src_, 8, 8, PIXELFORMAT_RGB));
  make_destination(4, 4, PIXELFORMAT_RGB);
  // The right edge 9 is one past the 8-pixel source, and the rectangle also overruns the 4 x 4
  // destination, so it serves for both refusals.
  const rect outside = rect_make(4, 4, 9, 8);
  EXPECT_FALSE(context.blit(src_, dst_, FILTERMODE_Linear, &outside, nullptr));
  EXPECT_FALSE(context.blit(src_, dst_, FILTERMODE_Linear, nullptr, &outside));
  const rect inside = rect_make(0, 0, 8, 8);
  EXPECT_TRUE(context.blit(src_, dst_, FILTERMODE_Linear, &inside, nullptr)) << "edges inclusive";

  // ABGR to ABGR is left out because it is no conversion; the OpenCV blitter handles it in the
  // first test.
  const PixelFormat others[] = {PIXELFORMAT_RGB, PIXELFORMAT_RGBA, PIXELFORMAT_Lum};
  for (PixelFormat other : others) {
    ASSERT_TRUE(image_test::make_pixels(src_, 4, 4, PIXELFORMAT_ABGR));
    make_destination(4, 4, other);
    EXPECT_FALSE(context.blit(src_, dst_, FILTERMODE_Nearest, nullptr, nullptr)) << "from ABGR to " << int(other);
    ASSERT_TRUE(image_test::make_pixels(src_, 4, 4, other));
    make_destination(4, 4, PIXELFORMAT_ABGR);
    EXPECT_FALSE(context.blit(src_, dst_, FILTERMODE_Nearest, nullptr, nullptr)) << "from " << int(other);
  }
  pixels_t empty;
  // Initialised but never allocated: the blit must refuse a source without pixels.
  pixels_init(empty);
  EXPECT_FALSE(context.blit(empty, dst_, FILTERMODE_Nearest, nullptr, nullptr));
  pixels_free(empty);
}

TEST_F(BlitTest, CpuBlitterRefusesFilters) {
  ob_test::LogCapture log;
  ASSERT_TRUE(image_test::make_pixels(src_, 4, 4, PIXELFORMAT_RGB));
  make_destination(2, 2, PIXELFORMAT_RGB);
  EXPECT_FALSE(cpublitter_blit(src_, dst_, FILTERMODE_Linear, rect_make(0, 0, 4, 4), rect_make(0, 0, 2, 2)));
  // The text must match the asserted condition as logged, so renaming the parameter or the
  // constant in the blitter means changing it here too.
  EXPECT_TRUE(log.has_assert("filter == FILTERMODE_Nearest"));
}

}  // namespace
