// CR3 previews from box trees built here: which picture is found, and what a
// damaged or hostile box tree does to the walk.
#include "ob/image/image_cr3.h"

#include <gtest/gtest.h>

#include <cstring>

#include "cr3_builder.h"
#include "image_test_util.h"
#include "ob/image/image.h"
#include "ob/image/image_context.h"
#include "ob_test/context_fixture.h"
#include "ob_test/log_capture.h"

namespace {

using namespace cr3_test;

class Cr3Test : public ob_test::ContextFixture {
 protected:
  void SetUp() override {
    ContextFixture::SetUp();
    cr3_init(parser_);
    track_jpeg_ = image_test::encode(".jpg", image_test::smooth_bgr(48, 32));
    preview_jpeg_ = image_test::encode(".jpg", image_test::smooth_bgr(20, 10));
  }
  void TearDown() override {
    cr3_free(parser_);
    ContextFixture::TearDown();
  }
  // Offset and size of the JPEG found, or {0, 0}.
  std::pair<uint64_t, uint64_t> find(const Bytes& file) {
    uint64_t offset = 0, size = 0;
    if (!cr3_find_jpeg(parser_, file.data(), file.size(), &offset, &size)) return {0, 0};
    return {offset, size};
  }
  uint64_t offset_of(const Bytes& file, const Bytes& picture) {
    auto at = std::search(file.begin(), file.end(), picture.begin(), picture.end());
    return at == file.end() ? 0 : static_cast<uint64_t>(at - file.begin());
  }
  // Width of the picture the decoder chain makes of the file (0 when none).
  uint32_t decoded_width(const Bytes& file, ImageFormat* format = nullptr) {
    image_t image;
    image_init(image);
    buffer_t bytes;
    buffer_init(bytes);
    image_test::set_buffer(bytes, file);
    uint32_t width = 0;
    if (image_decode(image, bytes)) width = image_pixelinfo(image).width;
    if (format != nullptr) *format = image_format(image);
    buffer_free(bytes);
    image_free(image);
    return width;
  }

  cr3_t parser_;
  Bytes track_jpeg_, preview_jpeg_;
};

TEST_F(Cr3Test, TrackPictureIsDecodedAsRaw) {
  const Bytes file = cr3_file({track_jpeg_}, preview_jpeg_);
  const auto [offset, size] = find(file);
  EXPECT_EQ(offset, offset_of(file, track_jpeg_));
  EXPECT_EQ(size, track_jpeg_.size());
  ImageFormat format = IMAGEFORMAT_Unknown;
  EXPECT_EQ(decoded_width(file, &format), 48u);
  EXPECT_EQ(format, IMAGEFORMAT_Raw);
  // The walk recorded every box with its depth.
  std::vector<std::string> types;
  for (const cr3box_t& b : parser_.boxes) types.push_back(std::string(b.type) + std::to_string(b.depth));
  const std::vector<std::string> expected = {"ftyp0", "moov0", "uuid1", "CNCV2", "trak1", "mdia2", "minf3",
                                             "stbl4", "stsz5", "co645", "uuid0", "PRVW1", "mdat0"};
  EXPECT_EQ(types, expected);
}

TEST_F(Cr3Test, PreviewIsUsedWhenTheTrackHoldsNoJpeg) {
  const Bytes file = cr3_file({Bytes(300, 0x11)}, preview_jpeg_);
  const auto [offset, size] = find(file);
  EXPECT_EQ(offset, offset_of(file, preview_jpeg_));
  EXPECT_EQ(size, preview_jpeg_.size());
  EXPECT_EQ(decoded_width(file), 20u);
}

TEST_F(Cr3Test, FirstBoxMustBeFtyp) {
  Bytes file = cr3_file({track_jpeg_}, {});
  std::memcpy(file.data() + 4, "free", 4);
  EXPECT_FALSE(cr3_parse(parser_, file.data(), file.size()));
  EXPECT_EQ(find(file).second, 0u);
}

TEST_F(Cr3Test, ChunkOffsetForms) {
  // Four-byte entries: the width follows from the box size and entry count.
  const Bytes narrow = cr3_file({track_jpeg_}, {}, true);
  EXPECT_EQ(find(narrow).first, offset_of(narrow, track_jpeg_));
  // No entries: the track keeps offset 0 (bytes 0.. are the ftyp box, no JPEG).
  const Bytes none = cat({ftyp(), box("moov", trak(cat({stsz(100), co64(0, false, 0)})))});
  ASSERT_TRUE(cr3_parse(parser_, none.data(), none.size()));
  ASSERT_EQ(parser_.traks.size(), 1u);
  EXPECT_EQ(parser_.traks[0].offset, 0u);
  EXPECT_EQ(parser_.traks[0].size, 100u);
}

TEST_F(Cr3Test, SizeZeroRunsToTheEndAndSixtyFourBitSizesAreRead) {
  Bytes last = box("mdat", Bytes(40, 0));
  last[0] = last[1] = last[2] = last[3] = 0;  // size 0
  const Bytes file = cat({ftyp(), box64("free", Bytes(10, 0)), last});
  ASSERT_TRUE(cr3_parse(parser_, file.data(), file.size()));
  ASSERT_EQ(parser_.boxes.size(), 3u);
  EXPECT_EQ(parser_.boxes[1].size, 26u);
  EXPECT_EQ(parser_.boxes[2].size, 48u);
}

TEST_F(Cr3Test, TruncatedFileKeepsEarlierTracks) {
  ob_test::LogCapture log;
  Bytes file = cr3_file({track_jpeg_}, {});
  file = cat({file, box("free", Bytes(100, 0))});
  file.resize(file.size() - 50);  // the last box claims 50 bytes more than remain
  EXPECT_EQ(find(file).first, offset_of(file, track_jpeg_));
  EXPECT_EQ(log.count("BMFF box overflow"), 1u);
  EXPECT_EQ(decoded_width(file), 48u);
}

TEST_F(Cr3Test, SizesThatWouldWrapAreRefused) {
  ob_test::LogCapture log;
  // A 64-bit size near 2^64: start + size wraps around to a small number.
  const Bytes huge = cat({ftyp(), box64("moov", trak(stsz(10)), UINT64_MAX - 3)});
  ASSERT_TRUE(cr3_parse(parser_, huge.data(), huge.size()));
  EXPECT_EQ(parser_.boxes.size(), 1u) << "only ftyp";
  EXPECT_EQ(log.count("BMFF box overflow"), 1u);

  // A picture extent whose offset + size wraps: never read.
  const Bytes wrap = cat({ftyp(), box("moov", trak(cat({stsz(0x100), co64(UINT64_MAX - 0x10)})))});
  EXPECT_EQ(find(wrap).second, 0u);
  EXPECT_EQ(parser_.traks.size(), 1u);
  EXPECT_EQ(log.count("BMFF trak overflow"), 1u);
  EXPECT_EQ(decoded_width(wrap), 0u);

  // A preview that claims more bytes than follow.
  Bytes file = cat({ftyp(), prvw(preview_jpeg_, 0xFFFFFFF0u)});
  EXPECT_EQ(find(file).second, 0u);
}

TEST_F(Cr3Test, BoxSmallerThanItsHeaderEndsTheWalk) {
  struct Case {
    Bytes tail;
    size_t boxes;  // recorded in all
  };
  Bytes size4 = box("free", {});
  size4[3] = 4;
  Bytes uuid8 = uuid_box(kCanonUuid, {});
  uuid8[3] = 8;  // the uuid itself needs 16 more
  Bytes wide12 = box64("free", {});
  wide12[15] = 12;  // 64-bit form needs 16
  const Case cases[] = {{size4, 1}, {uuid8, 1}, {wide12, 1}, {box("free", {}), 3}};
  for (const Case& c : cases) {
    const Bytes file = cat({ftyp(), c.tail, box("free", Bytes(4, 0))});
    ASSERT_TRUE(cr3_parse(parser_, file.data(), file.size()));
    EXPECT_EQ(parser_.boxes.size(), c.boxes) << ::testing::PrintToString(c.tail);
  }
}

TEST_F(Cr3Test, NestingIsLimited) {
  ob_test::LogCapture log;
  Bytes inner = box("trak", cat({stsz(5), co64(0)}));
  for (int i = 0; i < 5000; ++i) inner = box("moov", inner);
  const Bytes file = cat({ftyp(), inner});
  ASSERT_TRUE(cr3_parse(parser_, file.data(), file.size()));
  uint32_t deepest = 0;
  for (const cr3box_t& b : parser_.boxes) deepest = std::max(deepest, b.depth);
  EXPECT_EQ(deepest, CR3_MAX_DEPTH);
  EXPECT_EQ(parser_.boxes.size(), 1u + CR3_MAX_DEPTH + 1);
  EXPECT_EQ(log.count("BMFF boxes nested too deep"), 1u);
}

TEST_F(Cr3Test, TrakInsideTrakKeepsEachItsOwnExtent) {
  // The inner trak ends first and clears the current track; the outer one must
  // still close its own extent, not the cleared index.
  const Bytes inner = box("trak", cat({stsz(7), co64(3)}));
  const Bytes file = cat({ftyp(), box("moov", box("trak", cat({inner, stsz(9)})))});
  ASSERT_TRUE(cr3_parse(parser_, file.data(), file.size()));
  ASSERT_EQ(parser_.traks.size(), 2u);
  EXPECT_EQ(parser_.traks[0].size, 0u) << "the outer trak's stsz came after the inner trak ended";
  EXPECT_EQ(parser_.traks[1].size, 7u);
  EXPECT_EQ(parser_.traks[1].offset, 3u);
  EXPECT_EQ(parser_.current_trak, -1);
}

TEST_F(Cr3Test, ContainerFilesNeverReachLibRaw) {
  // A damaged CR3 on which LibRaw's own CR3 parser never returns (found by the
  // fuzz target). The chain must finish: only the bounded walk sees it.
  const Bytes looping = {
      0x00, 0x00, 0x00, 0x18, 0x66, 0x74, 0x79, 0x70, 0x63, 0x72, 0x78, 0x20, 0x00, 0x00, 0x00, 0x01, 0x63, 0x72,
      0x78, 0x20, 0x69, 0x73, 0x6f, 0x6d, 0x00, 0x00, 0x00, 0x7c, 0x66, 0x74, 0x79, 0x70, 0x6d, 0x6f, 0x6f, 0x76,
      0x00, 0x00, 0x00, 0x28, 0x75, 0x75, 0x69, 0x64, 0x85, 0xc0, 0xb6, 0x87, 0x11, 0xe0, 0x0f, 0x82, 0x81, 0x11,
      0xfa, 0xce, 0x46, 0x2b, 0x6a, 0x48, 0xff, 0xd8, 0xff, 0xe0, 0x00, 0x10, 0x4a, 0x46, 0x49, 0x46, 0x08, 0x00,
      0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xff, 0xdb, 0x06, 0x05, 0x04, 0x06, 0x06, 0x05, 0x06, 0x07,
      0x07, 0x06, 0x08, 0x0a, 0x10, 0x0a, 0x0a, 0x09, 0x2d, 0x2d, 0x2d, 0x2d, 0x2d, 0x2d, 0x2d, 0x2d, 0x2d, 0x2d,
      0x2d, 0x2d, 0x2d, 0x2d, 0x2d, 0x09, 0x0a, 0x14, 0x0e, 0x0f, 0x0c, 0x10, 0x2a, 0x17, 0x14, 0x18, 0x18, 0x17,
      0x14, 0x16, 0x16, 0x1a, 0x1d, 0x25, 0x1f, 0x1a, 0x1b, 0x23, 0x1c, 0x16, 0x16, 0x20, 0x2c, 0x00, 0x00, 0x00,
      0x00, 0x00, 0x00, 0xe4, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
      0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
  ASSERT_TRUE(cr3_is_bmff(looping.data(), looping.size()));
  EXPECT_EQ(decoded_width(looping), 0u);
  buffer_t bytes;
  buffer_init(bytes);
  image_test::set_buffer(bytes, looping);
  ImageContext context;
  EXPECT_FALSE(context.info(bytes, nullptr, nullptr, nullptr));
  buffer_free(bytes);
  // Files of the same container with a preview still decode.
  EXPECT_EQ(decoded_width(cr3_file({track_jpeg_}, {})), 48u);
}

TEST_F(Cr3Test, ReadersFailWithoutConsuming) {
  const uint8_t bytes[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  uint64_t pos = 6;
  uint32_t v32 = 0;
  uint16_t v16 = 0;
  uint64_t v64 = 0;
  EXPECT_FALSE(cr3_read_u32(bytes, sizeof(bytes), pos, v32));
  EXPECT_EQ(pos, 6u);
  EXPECT_TRUE(cr3_read_u16(bytes, sizeof(bytes), pos, v16));
  EXPECT_EQ(v16, 0x0708);
  EXPECT_EQ(pos, 8u);
  pos = 1;
  EXPECT_TRUE(cr3_read_u64(bytes, sizeof(bytes), pos, v64));
  EXPECT_EQ(v64, 0x0203040506070809u);
  EXPECT_FALSE(cr3_read_u64(bytes, sizeof(bytes), pos, v64));
  EXPECT_EQ(pos, 9u);
}

TEST_F(Cr3Test, InfoReadsThePreviewHeader) {
  const Bytes file = cr3_file({track_jpeg_}, preview_jpeg_);
  buffer_t bytes;
  buffer_init(bytes);
  image_test::set_buffer(bytes, file);
  ImageContext context;
  ImageFormat format = IMAGEFORMAT_Unknown;
  pixelformat_t f;
  ASSERT_TRUE(context.info(bytes, &format, &f, nullptr));
  EXPECT_EQ(format, IMAGEFORMAT_Raw);
  EXPECT_EQ(f.width, 48u);
  EXPECT_EQ(f.height, 32u);
  buffer_free(bytes);
}

}  // namespace
