// Photos straight from cameras and cards are outside input: damaged files must
// fail cleanly. Seeded mutations of CR3 box trees, JPEG (baseline and
// progressive), PNG, TIFF, BMP, PNM and WebP files run through the CR3 walker
// and the whole decoder chain. Under the sanitizers this shows that no input reads out of
// bounds; in any build it checks that every result is consistent: found
// pictures lie inside the data, decoded images hold exactly their pixels.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "ob_test/seeded_random.h"
#include "cr3_builder.h"
#include "dng_builder.h"
#include "exif_builder.h"
#include "image_test_util.h"
#include "ob/core/core_log.h"
#include "ob/image/image.h"
#include "ob/image/image_context.h"
#include "ob/image/image_cr3.h"
#include "ob/image/image_exif.h"
#include "ob/image/image_jpeg.h"
#include "ob_test/context_fixture.h"
#include "ob_test/fuzz_cases.h"

#include <opencv2/core/utils/logger.hpp>

namespace {

using Random = ob_test::SeededRandom;

using cr3_test::Bytes;

// A few edits: random or boundary bytes, big-endian sizes, insertions,
// deletions, a cut.
Bytes mutate(Random& random, Bytes bytes) {
  static const uint32_t kWords[] = {0, 1, 7, 8, 15, 16, 0x7FFFFFFF, 0x80000000u, 0xFFFFFFF0u, 0xFFFFFFFFu};
  const uint32_t edits = 1 + random.below(4);
  for (uint32_t i = 0; i < edits && !bytes.empty(); ++i) {
    const uint32_t at = random.below(static_cast<uint32_t>(bytes.size()));
    switch (random.below(7)) {
      case 0: bytes[at] = static_cast<uint8_t>(random.next()); break;
      case 1: bytes[at] = random.below(2) ? 0xFF : 0x00; break;
      case 2: bytes[at] ^= static_cast<uint8_t>(1u << random.below(8)); break;
      case 3: {
        const uint32_t word = kWords[random.below(sizeof(kWords) / sizeof(kWords[0]))];
        for (uint32_t k = 0; k < 4 && at + k < bytes.size(); ++k) bytes[at + k] = static_cast<uint8_t>(word >> (24 - 8 * k));
        break;
      }
      case 4: bytes.insert(bytes.begin() + at, static_cast<uint8_t>(random.next())); break;
      case 5: bytes.erase(bytes.begin() + at); break;
      default: bytes.resize(at); break;
    }
  }
  return bytes;
}

class ImageFuzzTest : public ob_test::ContextFixture {
 protected:
  void SetUp() override {
    ContextFixture::SetUp();
    // Damaged headers may claim huge pictures; keep every attempt small.
    image_set_max_pixels(1u << 16);
    setenv("OPENCV_IO_MAX_IMAGE_PIXELS", "65536", 1);
    cv::utils::logging::setLogLevel(cv::utils::logging::LOG_LEVEL_SILENT);
    for (uint8_t category = 0; category < 16; ++category) {
      log_set_enabled(LOGLEVEL_Info | LOGLEVEL_Warning | LOGLEVEL_Error, category, false);
    }
  }
  void TearDown() override {
    image_set_max_pixels(IMAGE_DEFAULT_MAX_PIXELS);
    for (uint8_t category = 0; category < 16; ++category) {
      log_set_enabled(LOGLEVEL_Info | LOGLEVEL_Warning | LOGLEVEL_Error, category, true);
    }
    ContextFixture::TearDown();
  }
};

void check_cr3(cr3_t& parser, const Bytes& file) {
  uint64_t offset = 0, size = 0;
  const bool found = cr3_find_jpeg(parser, file.data(), file.size(), &offset, &size);
  for (const cr3box_t& box : parser.boxes) {
    ASSERT_LE(box.size, file.size());
    ASSERT_LE(box.depth, CR3_MAX_DEPTH);
  }
  if (found) {
    ASSERT_LE(offset, file.size());
    ASSERT_LE(size, file.size() - offset);
    ASSERT_EQ(image_detect_format(file.data() + offset, size), IMAGEFORMAT_JPEG);
  }
}

// The YCbCr planes of a 4:2:0 JPEG: the picture's size within the limit, each
// plane padded to whole blocks, and pixels of that size from them.
void check_planes(const Bytes& file) {
  static jpegcodec_t codec;
  ASSERT_TRUE(jpegcodec_init(codec));
  pixels_t store[3];
  jpegplanes_t planes;
  for (uint32_t i = 0; i < 3; ++i) {
    pixels_init(store[i]);
    planes.plane[i] = &store[i];
  }
  if (jpeg_decode_planes(codec, file.data(), file.size(), planes)) {
    ASSERT_GT(planes.width, 0u);
    ASSERT_LE(uint64_t(planes.width) * planes.height, 1u << 16);
    for (uint32_t i = 0; i < 3; ++i) {
      ASSERT_GE(pixels_format(store[i]).width, (jpegplanes_width(planes, i) + 7) / 8 * 8);
      ASSERT_GE(pixels_format(store[i]).height, (jpegplanes_height(planes, i) + 7) / 8 * 8);
    }
    pixels_t rgba;
    pixels_init(rgba);
    ASSERT_TRUE(jpeg_planes_to_rgba(planes, rgba));
    ASSERT_EQ(pixels_num_bytes(rgba), uint64_t(planes.width) * planes.height * 4);
    pixels_free(rgba);
  }
  for (pixels_t& p : store) pixels_free(p);
}

void check_decode(image_t& image, buffer_t& bytes, const Bytes& file) {
  check_planes(file);
  if (::testing::Test::HasFatalFailure()) return;
  image_test::set_buffer(bytes, file);
  image_clear(image);
  if (!image_decode(image, bytes)) {
    ASSERT_EQ(image_format(image), IMAGEFORMAT_Unknown);
    return;
  }
  const pixelformat_t& f = image_pixelinfo(image);
  ASSERT_TRUE(image_is_valid(image));
  ASSERT_LE(uint64_t(f.width) * f.height, 1u << 16);
  ASSERT_EQ(pixels_num_bytes(image.pixels), uint64_t(f.width) * f.height * pixelformat_bytes(f.format));
  ASSERT_LE(f.orientation, ORIENTATION_Unknown);
  // Stream lengths stay inside the data.
  ASSERT_LE(jpeg_expected_size(file.data(), file.size()), file.size());
}

TEST_F(ImageFuzzTest, MutatedBoxTreesWalkSafely) {
  const Bytes jpeg = image_test::encode(".jpg", image_test::smooth_bgr(24, 16));
  const Bytes seeds[] = {
      cr3_test::cr3_file({jpeg}, jpeg),
      cr3_test::cr3_file({Bytes(64, 0)}, jpeg, true),
      cr3_test::cat({cr3_test::ftyp(), cr3_test::box64("moov", cr3_test::trak(cr3_test::cat(
                                                                   {cr3_test::stsz(40), cr3_test::co64(8)})))}),
  };
  cr3_t parser;
  cr3_init(parser);
  Random random(0x1badcafe);
  const int kCases = int(ob_test::fuzz_cases(100000));
  for (int i = 0; i < kCases; ++i) {
    const Bytes file = mutate(random, seeds[i % 3]);
    check_cr3(parser, file);
    if (HasFatalFailure()) FAIL() << "case " << i;
  }
  cr3_free(parser);
}

TEST_F(ImageFuzzTest, MutatedFilesDecodeSafely) {
  const cv::Mat picture = image_test::smooth_bgr(12, 8);
  cv::Mat grey;
  cv::cvtColor(picture, grey, cv::COLOR_BGR2GRAY);
  const Bytes jpeg = image_test::encode(".jpg", picture);
  const Bytes seeds[] = {
      jpeg,
      image_test::encode(".jpg", picture, {cv::IMWRITE_JPEG_PROGRESSIVE, 1}),
      image_test::encode(".jpg", grey),
      image_test::encode(".png", picture),
      image_test::encode(".tif", picture),
      image_test::encode(".bmp", picture),
      image_test::encode(".ppm", picture),
      image_test::encode(".pgm", grey),
      image_test::encode(".webp", picture, {cv::IMWRITE_WEBP_QUALITY, 101}),
      image_test::encode(".webp", picture, {cv::IMWRITE_WEBP_QUALITY, 80}),
      dng_test::tiff_file(Bytes(6 * 4 * 3, 0x80), 6, 4, 3, 6),  // OpenCV turns it by its tag
      cr3_test::cr3_file({jpeg}, {}),
  };
  const size_t n = sizeof(seeds) / sizeof(seeds[0]);
  image_t image;
  image_init(image);
  buffer_t bytes;
  buffer_init(bytes);
  Random random(0x5eed1234);
  const int kCases = int(ob_test::fuzz_cases(100000));
  for (int i = 0; i < kCases; ++i) {
    check_decode(image, bytes, mutate(random, seeds[i % n]));
    if (HasFatalFailure()) FAIL() << "case " << i;
  }
  buffer_free(bytes);
  image_free(image);
}

void check_exif(exif_t& summary, buffer_t& bytes, const Bytes& file) {
  image_test::set_buffer(bytes, file);
  const bool ok = exif_read(summary, bytes);
  ASSERT_EQ(ok, summary.valid);
  ASSERT_GE(summary.rating, 0);
  ASSERT_LE(summary.rating, 5);
  ASSERT_LE(summary.orientation, ORIENTATION_Unknown);
  for (uint64_t i = 0; i < array_size(summary.properties); ++i) {
    const exifproperty_t* p = array_get(summary.properties, i);
    ASSERT_LT(p->kind, uint32_t(EXIFKIND_Count));
    ASSERT_STREQ(string_cstr(p->path), exif_kind_path(p->kind));
  }
  ASSERT_EQ(exif_read_orientation(file.data(), file.size()), ok ? summary.orientation : ORIENTATION_Unknown);
}

// EXIF blocks of both byte orders, alone and inside a JPEG, with every tag the
// reader knows plus a UCS-2 user comment, and XMP packets in a JPEG, a TIFF
// file and a PNG file.
TEST_F(ImageFuzzTest, MutatedExifBlocksReadSafely) {
  exif_test::TiffBuilder unicode(false);
  unicode.shortv(false, 0x0112, 3).comment_unicode(u"caf\u00e9 au lait").rational(true, 0x829A, 1, 3);
  const Bytes seeds[] = {
      exif_test::jpeg_with_exif(exif_test::full_block(true)),
      exif_test::jpeg_with_exif(exif_test::full_block(false)),
      exif_test::full_block(true),
      unicode.build(),
      exif_test::jpeg_with_xmp(exif_test::full_block(false), "3"),
      exif_test::jpeg_with_packet(exif_test::full_block(true), exif_test::full_packet()),
      exif_test::tiff_with_xmp(exif_test::full_packet()),
      exif_test::png_with_xmp(exif_test::full_packet()),
  };
  const size_t n = sizeof(seeds) / sizeof(seeds[0]);
  exif_t summary;
  exif_init(summary);
  buffer_t bytes;
  buffer_init(bytes);
  Random random(0xe11f0042);
  const int kCases = int(ob_test::fuzz_cases(200000));
  for (int i = 0; i < kCases; ++i) {
    check_exif(summary, bytes, mutate(random, seeds[i % n]));
    if (HasFatalFailure()) FAIL() << "case " << i;
  }
  buffer_free(bytes);
  exif_free(summary);
}

// Writing the rating splits a JPEG at the end of its metadata segments; damaged
// headers must neither crash nor lose the picture data: a write that succeeds
// gives a file whose packet holds the rating. The second half of the cases
// runs with the thread's image scratch open, as on a transfer thread: each
// write goes into the thread's kept block, and the last tagged file, still
// held, must keep its bytes.
TEST_F(ImageFuzzTest, MutatedJpegHeadersTakeARatingSafely) {
  const Bytes seeds[] = {
      exif_test::jpeg_with_exif(exif_test::full_block(true)),
      exif_test::jpeg_with_packet(exif_test::full_block(false), exif_test::full_packet()),
      image_test::encode(".jpg", image_test::smooth_bgr(12, 8)),
  };
  const size_t n = sizeof(seeds) / sizeof(seeds[0]);
  buffer_t bytes;
  buffer_init(bytes);
  buffer_t held;
  buffer_init(held);
  Bytes held_bytes;
  Random random(0x7a7e0005);
  const int kCases = 1500;
  for (int i = 0; i < kCases; ++i) {
    if (i == kCases / 2) ImageContext(true).openScratch();
    const Bytes file = mutate(random, seeds[i % n]);
    image_test::set_buffer(bytes, file);
    const uint32_t rating = 1 + uint32_t(i % 5);
    if (!exif_write_rating(bytes, rating)) {
      ASSERT_EQ(Bytes(buffer_data(bytes), buffer_data(bytes) + buffer_num_bytes(bytes)), file) << "case " << i;
      continue;
    }
    uint64_t offset = 0, length = 0;
    ASSERT_TRUE(exif_find_xmp(buffer_data(bytes), buffer_num_bytes(bytes), &offset, &length)) << "case " << i;
    std::string value;
    ASSERT_TRUE(exif_read_xmp_rating(buffer_data(bytes) + offset, length, &value)) << "case " << i;
    ASSERT_EQ(value, std::to_string(rating)) << "case " << i;
    ASSERT_EQ(Bytes(buffer_data(held), buffer_data(held) + buffer_num_bytes(held)), held_bytes) << "case " << i;
    ASSERT_TRUE(buffer_copy(held, bytes));
    held_bytes.assign(buffer_data(held), buffer_data(held) + buffer_num_bytes(held));
  }
  buffer_free(held);
  buffer_free(bytes);
  ImageContext(true).closeScratch();
}

}  // namespace
