// Pixel buffers: sizes and region arithmetic, refusal of sizes that do not fit,
// shared bytes after a copy; colour to pixel conversion in every format.
#include "ob/core/core_pixels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "ob_test/context_fixture.h"
#include "ob_test/log_capture.h"

namespace {

class PixelsTest : public ob_test::ContextFixture {
 protected:
  // Each test starts with an initialised buffer that has no format; the context comes first here
  // and goes last in TearDown.
  void SetUp() override {
    ContextFixture::SetUp();
    pixels_init(px_);
  }
  void TearDown() override {
    pixels_free(px_);
    ContextFixture::TearDown();
  }
  // 100 x 50 RGBA, written.
  void make_image() {
    ASSERT_TRUE(pixels_alloc(px_, 100, 50, PIXELFORMAT_RGBA, ORIENTATION_Rotate90));
    uint32_t stride = 0;
    uint8_t* p = nullptr;
    ASSERT_TRUE(pixels_lock(px_, nullptr, &stride, &p));
    // Each byte holds the low 8 bits of its own offset, so the byte at 4 is 4 and the one at 260
    // is 4 again. The copy test relies on these values.
    for (uint32_t i = 0; i < stride * 50; ++i) p[i] = static_cast<uint8_t>(i);
    pixels_unlock(px_);
  }

  pixels_t px_;
  ob_test::LogCapture log_;
};

TEST_F(PixelsTest, NewBufferIsEmptyAndNotValid) {
  EXPECT_EQ(px_.buffer.tag, memory_tag("pix"));
  EXPECT_EQ(pixels_num_bytes(px_), 0u);
  EXPECT_EQ(pixels_data(px_), nullptr);
  EXPECT_FALSE(pixels_is_valid(px_));
  const pixelformat_t& f = pixels_format(px_);
  EXPECT_EQ(pixelformat_width(f), 0u);
  EXPECT_EQ(pixelformat_height(f), 0u);
  EXPECT_EQ(pixelformat_type(f), PIXELFORMAT_None);
  EXPECT_EQ(pixelformat_orientation(f), ORIENTATION_Unknown);
  uint8_t* p = nullptr;
  EXPECT_FALSE(pixels_lock(px_, nullptr, nullptr, &p)) << "no format, nothing to lock";
}

TEST_F(PixelsTest, AllocReservesAndUnlockFills) {
  ASSERT_TRUE(pixels_alloc(px_, 100, 50, PIXELFORMAT_RGBA, ORIENTATION_Rotate90));
  // 100 pixels of 4 bytes make a row of 400, and 50 rows make 20000. The buffer may reserve more
  // than that, hence the lower bound. The byte count stays 0, because reserved space isn't content
  // yet.
  EXPECT_GE(buffer_max_bytes(px_.buffer), 20000u);
  EXPECT_EQ(pixels_num_bytes(px_), 0u);
  EXPECT_EQ(pixels_stride(px_), 400u);
  EXPECT_FALSE(pixels_is_valid(px_)) << "valid only once written";
  EXPECT_EQ(pixelformat_orientation(pixels_format(px_)), ORIENTATION_Rotate90);

  uint32_t stride = 0;
  uint8_t* p = nullptr;
  ASSERT_TRUE(pixels_lock(px_, nullptr, &stride, &p));
  EXPECT_EQ(stride, 400u);
  // The unlock sets the byte count from the format, without regard to what was written: nothing
  // was written here, and the buffer still becomes valid with 20000 bytes.
  pixels_unlock(px_);
  EXPECT_EQ(pixels_num_bytes(px_), 20000u);
  EXPECT_TRUE(pixels_is_valid(px_));

  pixels_clear(px_);
  EXPECT_FALSE(pixels_is_valid(px_));
  EXPECT_EQ(pixels_num_bytes(px_), 0u);
  EXPECT_EQ(pixelformat_type(pixels_format(px_)), PIXELFORMAT_None);
}

TEST_F(PixelsTest, StrideFollowsTheFormat) {
  struct Case {
    PixelFormat format;
    uint32_t stride;
  };
  // Rows carry no padding: 7 pixels of 3 bytes take 21, not 24. Code that walks the rows has to
  // use the stride and not assume a multiple of four.
  const Case cases[] = {{PIXELFORMAT_RGB, 21}, {PIXELFORMAT_RGBA, 28}, {PIXELFORMAT_ABGR, 28}, {PIXELFORMAT_Lum, 7}};
  for (const Case& c : cases) {
    ASSERT_TRUE(pixels_alloc(px_, 7, 3, c.format, ORIENTATION_None));
    EXPECT_EQ(pixels_stride(px_), c.stride);
    // A caller may leave out the region, the stride and the pointer; the lock and unlock still
    // fill the buffer.
    ASSERT_TRUE(pixels_lock(px_, nullptr, nullptr, nullptr));
    pixels_unlock(px_);
    EXPECT_EQ(pixels_num_bytes(px_), c.stride * 3u);
  }
  // An unknown format number has a pixel size of 0, just like the empty format, so no valid size
  // can be computed from it.
  EXPECT_EQ(pixelformat_bytes(PIXELFORMAT_None), 0u);
  EXPECT_EQ(pixelformat_bytes(5), 0u);
  EXPECT_EQ(pixelformat_bytes(255), 0u);
}

TEST_F(PixelsTest, RegionsPointAtTheirFirstPixel) {
  make_image();
  // Every ordered comparison with NaN is false, so the bounds check must treat a failed comparison
  // as outside.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    rect region;
    bool inside;
    uint64_t offset;
  };
  // A region is left, top, right, bottom, with the last two exclusive: 100 and 50 are still
  // inside. The start is top x stride + left x 4, so (10, 20) lies at 8000 + 40 = 8040. The bounds
  // are checked before the fractions are cut off, since a bottom of 50.5 is refused although it
  // would truncate to 50.
  const Case cases[] = {
      {rect_make(10, 20, 30, 40), true, 20 * 400 + 10 * 4},
      {rect_make(0, 0, 100, 50), true, 0},
      {rect_make(10.9f, 20.9f, 30, 40), true, 20 * 400 + 10 * 4},  // truncated
      {rect_make(99, 49, 100, 50), true, 49 * 400 + 99 * 4},
      {rect_make(90, 0, 101, 10), false, 0},
      {rect_make(0, 0, 10, 50.5f), false, 0},
      {rect_make(-1, 0, 10, 10), false, 0},
      {rect_make(nan, 0, 10, 10), false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << rect_left(c.region) << "," << rect_top(c.region) << ","
                                      << rect_right(c.region) << "," << rect_bottom(c.region));
    const uint8_t* read = pixels_data(px_, &c.region);
    uint32_t stride = 0;
    uint8_t* write = nullptr;
    const bool locked = pixels_lock(px_, &c.region, &stride, &write);
    EXPECT_EQ(locked, c.inside);
    if (c.inside) {
      ASSERT_NE(read, nullptr);
      EXPECT_EQ(read - pixels_data(px_), static_cast<ptrdiff_t>(c.offset));
      EXPECT_EQ(write - pixels_data(px_), static_cast<ptrdiff_t>(c.offset));
      // The stride stays that of the whole image, so adding it leads to the same column one row
      // down, however narrow the region is.
      EXPECT_EQ(stride, 400u);
      // Only a lock that succeeded is paired with an unlock; a refused one leaves the pointer null
      // and nothing to release.
      pixels_unlock(px_);
    } else {
      EXPECT_EQ(read, nullptr);
      EXPECT_EQ(write, nullptr);
    }
  }
}

TEST_F(PixelsTest, SizesOf4GiBOrMoreAreRefused) {
  struct Case {
    uint32_t width, height;
    PixelFormat format;
  };
  // The size has to be checked without wrapping. In the third case 3 x 65537 x 65537 is
  // 12885295107, whose low 32 bits are just 393219, a buffer far too small for the image.
  const Case cases[] = {
      {65536, 16384, PIXELFORMAT_RGBA},   // exactly 2^32: a 32-bit product would be 0
      {32768, 32768, PIXELFORMAT_ABGR},   // 4 GiB
      {65537, 65537, PIXELFORMAT_RGB},    // wraps to a small 32-bit size
      {UINT32_MAX, UINT32_MAX, PIXELFORMAT_RGBA},  // even a 64-bit product wraps
      {0x80000000u, 0x80000000u, PIXELFORMAT_RGBA},  // 2^64: a 64-bit product would be 0
      {UINT32_MAX, 2, PIXELFORMAT_Lum},
  };
  // This small image differs from every case in size and orientation, so a refusal that had
  // already changed part of the format record would show.
  ASSERT_TRUE(pixels_alloc(px_, 2, 2, PIXELFORMAT_Lum, ORIENTATION_FlipX));
  const pixelformat_t before = pixels_format(px_);
  for (const Case& c : cases) {
    // Emptying the log in each round ties the one expected message to the current case.
    log_.clear();
    EXPECT_FALSE(pixels_alloc(px_, c.width, c.height, c.format, ORIENTATION_None)) << c.width << " x " << c.height;
    EXPECT_TRUE(pixelformat_equal(pixels_format(px_), before));
    EXPECT_EQ(log_.count_containing("takes 4 GiB or more; refused"), 1u);
  }
  // The refusal comes before any memory is reserved: the buffer is still about the size the 2 x 2
  // image needed.
  EXPECT_LT(buffer_max_bytes(px_.buffer), 1024u);
}

TEST_F(PixelsTest, CopySharesBytesUntilAWrite) {
  make_image();
  pixels_t copy;
  pixels_init(copy);
  ASSERT_TRUE(pixels_copy(copy, px_));
  EXPECT_EQ(pixels_data(copy), pixels_data(px_)) << "bytes are shared";
  EXPECT_TRUE(pixelformat_equal(pixels_format(copy), pixels_format(px_)));

  uint8_t* p = nullptr;
  // This region is the second pixel of the first row, so p[0] is the byte at offset 4.
  const rect one = rect_make(1, 0, 2, 1);
  ASSERT_TRUE(pixels_lock(copy, &one, nullptr, &p));
  p[0] = 0xEE;
  pixels_unlock(copy);
  // The lock for writing gave the copy its own bytes. The checks below show that the old content
  // moved along with them and that just the written byte differs.
  EXPECT_NE(pixels_data(copy), pixels_data(px_));
  EXPECT_EQ(pixels_data(copy)[4], 0xEE);
  EXPECT_EQ(pixels_data(px_)[4], 4) << "the source keeps its bytes";
  EXPECT_EQ(pixels_data(copy)[5], 5);
  pixels_free(copy);
}

TEST_F(PixelsTest, FormatRecordComparesEveryField) {
  pixelformat_t a;
  pixelformat_init(a);
  EXPECT_FALSE(pixelformat_is_valid(a));
  pixelformat_set(a, 4, 3, PIXELFORMAT_RGB, ORIENTATION_None);
  EXPECT_TRUE(pixelformat_is_valid(a));
  pixelformat_t b;
  pixelformat_copy(b, a);
  EXPECT_TRUE(pixelformat_equal(a, b));

  // Each element differs from the original in exactly one field, so a comparison that skipped a
  // field would fail for that element.
  pixelformat_t changed[4] = {b, b, b, b};
  changed[0].width = 5;
  changed[1].height = 5;
  changed[2].format = PIXELFORMAT_Lum;
  changed[3].orientation = ORIENTATION_FlipY;
  for (const pixelformat_t& c : changed) EXPECT_TRUE(pixelformat_differs(a, c));

  // Width, height and format must all be set for a valid record; the orientation doesn't matter,
  // as ORIENTATION_None was accepted above.
  pixelformat_set(b, 0, 3, PIXELFORMAT_RGB, ORIENTATION_None);
  EXPECT_FALSE(pixelformat_is_valid(b));
  pixelformat_set(b, 4, 0, PIXELFORMAT_RGB, ORIENTATION_None);
  EXPECT_FALSE(pixelformat_is_valid(b));
  pixelformat_set(b, 4, 3, PIXELFORMAT_None, ORIENTATION_None);
  EXPECT_FALSE(pixelformat_is_valid(b));
}

// --- colours ------------------------------------------------------------------------------

uint32_t bytes_le(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3) {
  // The first argument lands in the lowest byte, which a little-endian machine stores first. So
  // 0xFF, 0x7F, 0x00, 0xFF make 0xFF007FFF, and the arguments read in memory order.
  return uint32_t(b0) | (uint32_t(b1) << 8) | (uint32_t(b2) << 16) | (uint32_t(b3) << 24);
}

TEST(ColorTest, ToPixelPlacesBytesInMemoryOrder) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    color_t color;
    uint32_t format;
    uint32_t pixel;
  };
  // Channels are limited to 0..1, scaled by 255 and cut off, not rounded: 0.5 gives 127.5 and then
  // 0x7F, and 0.2 gives 0x33. NaN becomes 0. RGB has no alpha, so its top byte stays 0 whatever
  // the colour's alpha is, and an unknown format gives 0.
  const Case cases[] = {
      {color_make(1, 0.5f, 0, 1), PIXELFORMAT_RGBA, bytes_le(0xFF, 0x7F, 0x00, 0xFF)},
      {color_make(1, 0.5f, 0, 0.2f), PIXELFORMAT_RGB, bytes_le(0xFF, 0x7F, 0x00, 0)},
      {color_make(1, 0.5f, 0, 0.2f), PIXELFORMAT_ABGR, bytes_le(0x33, 0x00, 0x7F, 0xFF)},
      {color_make(1, 1, 1, 1), PIXELFORMAT_Lum, 255},
      {color_make(0, 0, 0, 1), PIXELFORMAT_Lum, 0},
      {color_make(0, 1, 0, 1), PIXELFORMAT_Lum, 159},             // 5 x 255 / 8
      {color_make(1, 0, 0, 1), PIXELFORMAT_Lum, 63},              // 2 x 255 / 8
      {color_make(0, 0, 1, 1), PIXELFORMAT_Lum, 31},              // 255 / 8
      {color_make(0.5f, 0.5f, 0.5f, 1), PIXELFORMAT_Lum, 127},
      {color_make(2, -1, nan, 1.5f), PIXELFORMAT_RGBA, bytes_le(0xFF, 0, 0, 0xFF)},  // clamped
      {color_make(1, 1, 1, 1), PIXELFORMAT_None, 0},
      {color_make(1, 1, 1, 1), 9, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(color_to_pixel(c.color, c.format), c.pixel)
        << "format " << c.format << " colour " << c.color.red << "," << c.color.green << "," << c.color.blue << ","
        << c.color.alpha;
  }
}

TEST(ColorTest, LuminanceWeighsTwoFiveOneEighths) {
  struct Case {
    uint32_t r, g, b, luminance;
  };
  // The weighted sum is formed first and divided once, in whole numbers: 10, 20, 30 give (20 + 100
  // + 30) / 8 = 18. Dividing each channel by itself would turn 1, 1, 1 into 0 instead of 1.
  const Case cases[] = {
      {255, 255, 255, 255}, {0, 0, 0, 0}, {10, 20, 30, 18}, {255, 0, 0, 63}, {0, 255, 0, 159}, {0, 0, 255, 31},
      {128, 128, 128, 128}, {1, 1, 1, 1}, {0, 0, 7, 0}, {0, 0, 8, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(pixel_luminance(c.r, c.g, c.b), c.luminance) << c.r << "," << c.g << "," << c.b;
}

TEST(ColorTest, FromPixelReadsEachFormat) {
  const uint8_t pixel[4] = {0x10, 0x80, 0xC0, 0xFF};
  struct Case {
    uint32_t format;
    color_t expected;
  };
  const float a = 0x10 / 255.0f, b = 0x80 / 255.0f, c = 0xC0 / 255.0f;
  const Case cases[] = {
      {PIXELFORMAT_RGB, color_make(a, b, c, 1)},
      {PIXELFORMAT_RGBA, color_make(a, b, c, 1)},
      {PIXELFORMAT_ABGR, color_make(1, c, b, a)},
      {PIXELFORMAT_Lum, color_make(a, a, a, 1)},
      {PIXELFORMAT_None, color_make(0.25f, 0.25f, 0.25f, 0.25f)},  // unchanged
  };
  for (const Case& k : cases) {
    // The starting value matches none of the converted results, so a format that must leave the
    // colour alone can be told from one that writes it.
    color_t got = color_make(0.25f, 0.25f, 0.25f, 0.25f);
    color_from_pixel(got, k.format, pixel);
    EXPECT_TRUE(color_equal(got, k.expected)) << "format " << k.format;
    if (k.format <= PIXELFORMAT_ABGR) {
      const uint32_t back = color_to_pixel(got, k.format);
      // Compares memory and only as many bytes as the format has: for RGB the fourth byte of the
      // result is 0, while the source has 0xFF there.
      EXPECT_EQ(std::memcmp(&back, pixel, pixelformat_bytes(k.format)), 0) << "round trip, format " << k.format;
    }
  }
}

TEST(ColorTest, FieldsAndTolerantEquality) {
  color_t c;
  color_init(c);
  EXPECT_TRUE(color_equal(c, color_make(0, 0, 0, 0)));
  color_set(c, 0.1f, 0.2f, 0.3f, 0.4f);
  EXPECT_EQ(color_red(c), 0.1f);
  EXPECT_EQ(color_green(c), 0.2f);
  EXPECT_EQ(color_blue(c), 0.3f);
  EXPECT_EQ(color_alpha(c), 0.4f);
  color_t d;
  color_copy(d, c);
  // Near 0.3 neighbouring floats lie about 3e-8 apart, so this step really changes the value and
  // the equality below rests on the tolerance. The alpha step of 0.1 is far beyond it.
  d.blue += 1e-7f;
  EXPECT_TRUE(color_equal(c, d));
  d.alpha = 0.5f;
  EXPECT_TRUE(color_not_equal(c, d));
}

}  // namespace
