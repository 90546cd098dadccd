// Joining row bands of one picture, each encoded on its own, gives exactly the
// bytes of one encode of the whole picture; files of another shape are declined.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "image_test_util.h"
#include "ob/image/image_jpeg.h"
#include "ob_test/context_fixture.h"
#include "ob_test/seeded_random.h"

namespace {

// Encodes row bands of a picture with separate codecs, joins them with jpeg_join_bands and
// compares the result with a single encode. band() copies a codec's output into a string, joined()
// cuts a picture into three overlapping bands and joins them, and whole() gives the reference. An
// empty string stands for a refusal throughout. Further tests feed the join mismatched and damaged
// bands directly.
class JpegJoinTest : public ob_test::ContextFixture {
 protected:
  void SetUp() override {
    ContextFixture::SetUp();
    for (jpegcodec_t& codec : codecs_) ASSERT_TRUE(jpegcodec_init(codec));
  }
  void TearDown() override {
    for (jpegcodec_t& codec : codecs_) jpegcodec_free(codec);
    ContextFixture::TearDown();
  }
  // The bytes are copied at once, so the result stays valid when the same codec encodes again. The
  // pointer is not freed here.
  std::string band(int codec, const pixels_t& px, uint32_t first, uint32_t count) {
    const uint8_t* bytes = nullptr;
    uint64_t size = 0;
    if (!jpeg_encode_rows_kept(codecs_[codec], px, first, count, &bytes, &size)) return {};
    return std::string(reinterpret_cast<const char*>(bytes), size);
  }
  // The bands of a split after MCU row s, joined; empty when declined.
  std::string joined(const pixels_t& px, uint32_t mcu, uint32_t s) {
    // n counts MCU rows, the last perhaps partial. For h = 201, mcu = 16 and s = 5, n is 13: top
    // holds rows 0 to 79, rest starts two MCU rows before the split at 48, and last starts at 176
    // with 25 rows. Both s and n must be at least 2, or the unsigned subtractions wrap.
    const uint32_t h = pixels_format(px).height, n = (h + mcu - 1) / mcu;
    const std::string top = band(0, px, 0, s * mcu);
    const std::string rest = band(1, px, (s - 2) * mcu, h - (s - 2) * mcu);
    const std::string last = band(2, px, (n - 2) * mcu, h - (n - 2) * mcu);
    buffer_t out;
    buffer_init(out);
    std::string file;
    if (jpeg_join_bands(reinterpret_cast<const uint8_t*>(top.data()), top.size(),
                        reinterpret_cast<const uint8_t*>(rest.data()), rest.size(),
                        reinterpret_cast<const uint8_t*>(last.data()), last.size(), h, out)) {
      file.assign(reinterpret_cast<const char*>(buffer_data(out)), buffer_num_bytes(out));
    }
    buffer_free(out);
    return file;
  }
  // Uses the same encoder call as the bands, so a difference can come only from splitting and
  // joining.
  std::string whole(const pixels_t& px) { return band(0, px, 0, pixels_format(px).height); }

  // Index 0 encodes the top band and the whole picture, 1 the rest and 2 the last band.
  jpegcodec_t codecs_[3];
};

// kPattern keeps what make_pixels drew. kStripes alternates every three rows, a period that does
// not line up with MCU rows of 8 or 16.
enum Content { kNoise, kPattern, kWhite, kBlack, kStripes };

// Returns void because the ASSERT macros need it. The caller initializes px beforehand and frees
// it afterwards. The same seed gives the same noise.
void fill(pixels_t& px, uint32_t w, uint32_t h, PixelFormat format, Content content, uint32_t seed) {
  ASSERT_TRUE(image_test::make_pixels(px, w, h, format, ORIENTATION_Rotate270));
  uint32_t stride = 0;
  uint8_t* p = nullptr;
  ASSERT_TRUE(pixels_lock(px, nullptr, &stride, &p));
  ob_test::SeededRandom random(seed);
  const uint32_t bpp = pixelformat_bytes(format);
  for (uint32_t y = 0; y < h; ++y) {
    // Counts bytes rather than pixels, so alpha is overwritten too, while padding up to the stride
    // is left alone.
    for (uint32_t x = 0; x < w * bpp; ++x) {
      uint8_t& v = p[size_t(y) * stride + x];
      switch (content) {
        case kNoise: v = static_cast<uint8_t>(random.next()); break;
        case kPattern: break;
        case kWhite: v = 255; break;
        case kBlack: v = 0; break;
        case kStripes: v = ((y / 3) & 1) != 0 ? 250 : 5; break;
      }
    }
  }
  pixels_unlock(px);
}

TEST_F(JpegJoinTest, JoinedBandsAreTheWholeEncode) {
  struct Case {
    uint32_t w, h;
    PixelFormat format;
    Content content;
  };
  // Heights cover full and partial last MCU rows: 160 is exactly ten rows of 16, while 97 leaves a
  // single pixel row in the seventh. The grey 41 does the same with rows of 8.
  const Case cases[] = {
      {256, 160, PIXELFORMAT_RGBA, kPattern}, {333, 201, PIXELFORMAT_RGBA, kNoise},
      {100, 77, PIXELFORMAT_RGB, kNoise},     {64, 64, PIXELFORMAT_ABGR, kPattern},
      {130, 96, PIXELFORMAT_RGBA, kWhite},    {130, 97, PIXELFORMAT_RGBA, kBlack},
      {517, 131, PIXELFORMAT_RGB, kStripes},  {90, 70, PIXELFORMAT_L_8, kNoise},
      {48, 41, PIXELFORMAT_L_8, kWhite},
  };
  uint32_t seed = 1;
  for (const Case& c : cases) {
    pixels_t px;
    pixels_init(px);
    fill(px, c.w, c.h, c.format, c.content, seed++);
    // Grey has MCUs 8 rows high. Colour is written as 4:2:0, where halved chroma makes them 16.
    const uint32_t mcu = c.format == PIXELFORMAT_L_8 ? 8 : 16, n = (c.h + mcu - 1) / mcu;
    const std::string expected = whole(px);
    ASSERT_FALSE(expected.empty());
    // Leaves at least two MCU rows on either side of the split, as joined() requires. Height 160
    // gives n = 10 and splits 2 to 8; height 64 gives only split 2.
    for (uint32_t s = 2; s + 2 <= n; ++s) {
      SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h << " format " << int(c.format) << " content "
                                        << int(c.content) << " split " << s);
      const std::string file = joined(px, mcu, s);
      ASSERT_FALSE(file.empty()) << "declined";
      ASSERT_EQ(file.size(), expected.size());
      // Compared inside ASSERT_TRUE so that a failure does not print the binary contents.
      ASSERT_TRUE(file == expected);
    }
    pixels_free(px);
  }
}

TEST_F(JpegJoinTest, FilesOfAnotherShapeAreDeclined) {
  pixels_t px, other;
  pixels_init(px);
  pixels_init(other);
  fill(px, 96, 96, PIXELFORMAT_RGBA, kNoise, 7);
  fill(other, 80, 96, PIXELFORMAT_RGBA, kNoise, 8);
  // The same cut joined() makes for six MCU rows split after the third: rest starts at 16, last at
  // 64.
  const std::string top = band(0, px, 0, 48), rest = band(1, px, 16, 80), last = band(2, px, 64, 32);
  const std::string narrow = band(2, other, 64, 32);
  auto join = [&](const std::string& a, const std::string& b, const std::string& c) {
    buffer_t out;
    buffer_init(out);
    const bool ok = jpeg_join_bands(reinterpret_cast<const uint8_t*>(a.data()), a.size(),
                                    reinterpret_cast<const uint8_t*>(b.data()), b.size(),
                                    reinterpret_cast<const uint8_t*>(c.data()), c.size(), 96, out);
    const bool empty = buffer_num_bytes(out) == 0;
    buffer_free(out);
    // True if the join succeeded or left any output, so each EXPECT_FALSE below demands both a
    // refusal and an empty buffer.
    return ok || !empty;
  };
  // Shows that the undamaged bands are accepted, so the refusals that follow come from the one
  // band replaced in each.
  EXPECT_TRUE(join(top, rest, last));
  EXPECT_FALSE(join(top, rest, narrow)) << "another width: other headers";
  EXPECT_FALSE(join(top, rest, top)) << "the last band is not the picture's end";
  EXPECT_FALSE(join(top, rest, last.substr(0, last.size() - 2))) << "no end marker";
  EXPECT_FALSE(join(top.substr(0, 100), rest, last)) << "cut short";
  pixels_free(other);
  pixels_free(px);
}

TEST_F(JpegJoinTest, DamagedBandsNeverReadPastTheirBytes) {
  // Seeded byte changes, cuts and extensions of each band, each in a buffer of
  // its exact size (the sanitizer build sees any read past it): a join either
  // declines or gives a file, and never crashes.
  pixels_t px;
  pixels_init(px);
  fill(px, 120, 100, PIXELFORMAT_RGBA, kNoise, 11);
  const std::string bands[3] = {band(0, px, 0, 64), band(1, px, 32, 68), band(2, px, 64, 36)};
  // The fixed seed repeats the same damage on every run, so a failing round can be reproduced.
  ob_test::SeededRandom random(2024);
  uint32_t joined = 0;
  for (int round = 0; round < 3000; ++round) {
    std::vector<uint8_t> copies[3];
    // Fresh copies each round keep damage from adding up; just one of the three is then altered.
    for (int i = 0; i < 3; ++i) copies[i].assign(bands[i].begin(), bands[i].end());
    std::vector<uint8_t>& victim = copies[random.below(3)];
    switch (random.below(3)) {
      case 0:
        for (uint32_t k = 1 + random.below(4); k > 0; --k) {
          // The added 1 keeps the XOR mask from being zero, so each hit changes its byte.
          victim[random.below(uint32_t(victim.size()))] ^= uint8_t(1 + random.below(255));
        }
        break;
      // The cut may leave no bytes at all, so the join can be given a size of 0 and a null
      // pointer.
      case 1: victim.resize(random.below(uint32_t(victim.size()))); break;
      // Inserts a short run of 0xFF, the byte that begins every JPEG marker, and shifts what
      // follows.
      default: victim.insert(victim.begin() + random.below(uint32_t(victim.size())), 1 + random.below(8), 0xFF); break;
    }
    buffer_t out;
    buffer_init(out);
    if (jpeg_join_bands(copies[0].data(), copies[0].size(), copies[1].data(), copies[1].size(), copies[2].data(),
                        copies[2].size(), 100, out)) {
      ++joined;
      EXPECT_GE(buffer_num_bytes(out), 4u);
    }
    buffer_free(out);
  }
  // At least one damaged set must be declined; a join that accepted everything would fail here.
  EXPECT_LT(joined, 3000u);
  pixels_free(px);
}

}  // namespace
