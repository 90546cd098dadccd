// libFuzzer target for photo files: the CR3 box walker and the whole decoder
// chain (JPEG, LibRaw thumbnails, CR3 previews, OpenCV), and the EXIF reader.
//
// Invariants beyond "no crash": a found CR3 picture lies inside the data and
// starts a JPEG; a decoded image holds exactly width x height pixels of its
// format, within the pixel limit; JPEG stream lengths stay inside the data;
// a capture summary keeps its rating in 0..5 and lists only known properties;
// a rating written into a JPEG is in its packet afterwards.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include <opencv2/core/utils/logger.hpp>

#include "fuzz_common.h"
#include "ob/image/image.h"
#include "ob/image/image_context.h"
#include "ob/image/image_cr3.h"
#include "ob/image/image_exif.h"
#include "ob/image/image_jpeg.h"

namespace {
constexpr uint64_t kMaxPixels = 1u << 18;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz_start();
  setenv("OPENCV_IO_MAX_IMAGE_PIXELS", "262144", 1);
  cv::utils::logging::setLogLevel(cv::utils::logging::LOG_LEVEL_SILENT);
  image_set_max_pixels(kMaxPixels);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static cr3_t parser;
  uint64_t offset = 0, count = 0;
  if (cr3_find_jpeg(parser, data, size, &offset, &count)) {
    if (offset > size || count > size - offset) fuzz_fail("CR3 picture outside the data");
    if (image_detect_format(data + offset, count) != IMAGEFORMAT_JPEG) fuzz_fail("CR3 picture is not a JPEG");
  }
  if (jpeg_expected_size(data, size) > size) fuzz_fail("JPEG length beyond the data");

  buffer_t bytes;
  buffer_init(bytes);
  if (size != 0) buffer_set_reference(bytes, data, size);
  exif_t summary;
  exif_init(summary);
  if (exif_read(summary, bytes) != summary.valid) fuzz_fail("summary validity differs from the result");
  if (summary.rating < 0 || summary.rating > 5) fuzz_fail("rating outside 0..5");
  for (uint64_t i = 0; i < array_size(summary.properties); ++i) {
    if (array_get(summary.properties, i)->kind >= EXIFKIND_Count) fuzz_fail("unknown property kind listed");
  }
  exif_free(summary);

  image_t image;
  image_init(image);
  if (image_decode(image, bytes)) {
    const pixelformat_t& f = image_pixelinfo(image);
    if (!image_is_valid(image)) fuzz_fail("decoded image not valid");
    if (uint64_t(f.width) * f.height > kMaxPixels) fuzz_fail("picture above the pixel limit");
    if (pixels_num_bytes(image.pixels) != uint64_t(f.width) * f.height * pixelformat_bytes(f.format)) {
      fuzz_fail("pixel bytes do not match the size");
    }
  } else if (image_format(image) != IMAGEFORMAT_Unknown) {
    fuzz_fail("failed decode left a format");
  }
  image_free(image);

  // The YCbCr planes of a 4:2:0 JPEG: within the limit, padded to whole
  // blocks, and pixels of the picture's size from them.
  static jpegcodec_t codec;
  jpegcodec_init(codec);
  pixels_t store[3];
  jpegplanes_t planes;
  for (uint32_t i = 0; i < 3; ++i) {
    pixels_init(store[i]);
    planes.plane[i] = &store[i];
  }
  if (jpeg_decode_planes(codec, data, size, planes)) {
    if (uint64_t(planes.width) * planes.height > kMaxPixels) fuzz_fail("planes above the pixel limit");
    for (uint32_t i = 0; i < 3; ++i) {
      if (pixels_format(store[i]).width < (jpegplanes_width(planes, i) + 7) / 8 * 8 ||
          pixels_format(store[i]).height < (jpegplanes_height(planes, i) + 7) / 8 * 8) {
        fuzz_fail("plane smaller than its blocks");
      }
    }
    pixels_t rgba;
    pixels_init(rgba);
    if (!jpeg_planes_to_rgba(planes, rgba) || pixels_num_bytes(rgba) != uint64_t(planes.width) * planes.height * 4) {
      fuzz_fail("planes give no pixels of their size");
    }
    pixels_free(rgba);
  }
  for (pixels_t& p : store) pixels_free(p);

  // A rating written into a JPEG (split at the end of its metadata segments):
  // a success leaves a packet with the rating, a failure the bytes unchanged.
  if (size >= 2 && data[0] == 0xFF && data[1] == 0xD8) {
    buffer_t tagged;
    buffer_init(tagged);
    buffer_set_data(tagged, data, size);
    if (exif_write_rating(tagged, 3)) {
      uint64_t offset = 0, length = 0;
      std::string value;
      if (!exif_find_xmp(buffer_data(tagged), buffer_num_bytes(tagged), &offset, &length) ||
          !exif_read_xmp_rating(buffer_data(tagged) + offset, length, &value) || value != "3") {
        fuzz_fail("written rating not in the packet");
      }
    } else if (buffer_num_bytes(tagged) != size || std::memcmp(buffer_data(tagged), data, size) != 0) {
      fuzz_fail("failed rating write changed the bytes");
    }
    buffer_free(tagged);
  }
  buffer_free(bytes);
  return 0;
}
