// OpenCV's imdecode as the last-resort decoder.
#include <cstring>
#include <exception>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>

#include "image/image_bounds.h"
#include "image/image_decoders.h"
#include "image/image_state.h"
#include "ob/core/core_log.h"
#include "ob/image/image_exif.h"

namespace {

// Decodes of at least this many pixels give their freed memory back.
constexpr uint64_t kTrimPixels = uint64_t(1) << 20;

// 16-bit and floating-point files (PNG, TIFF, EXR) come to 8 bits per channel,
// written straight into `out`: copying their bytes as if they were 8-bit
// would make a picture of noise, and a converted copy beside both would hold
// the picture a third time.
bool to_8bit(const cv::Mat& picture, cv::Mat& out) {
  switch (picture.depth()) {
    case CV_8U: picture.copyTo(out); return true;
    case CV_8S: picture.convertTo(out, CV_8U, 1.0, 128.0); return true;
    case CV_16U: picture.convertTo(out, CV_8U, 1.0 / 257.0); return true;
    case CV_16S: picture.convertTo(out, CV_8U, 1.0 / 257.0, 128.0); return true;
    case CV_32F:
    case CV_64F: picture.convertTo(out, CV_8U, 255.0); return true;
    default: return false;
  }
}

// OpenCV's blue, green, red order to ours, in place (cvtColor would copy the
// picture first when asked to write over it).
void swap_red_blue(uint8_t* rows, uint32_t stride, uint32_t width, uint32_t height, uint32_t channels) {
  for (uint32_t y = 0; y < height; ++y) {
    uint8_t* p = rows + size_t(y) * stride;
    for (uint32_t x = 0; x < width; ++x, p += channels) {
      const uint8_t blue = p[0];
      p[0] = p[2];
      p[2] = blue;
    }
  }
}

bool is_tiff(const uint8_t* s, uint64_t n) {
  return n >= 4 && (std::memcmp(s, "II*\0", 4) == 0 || std::memcmp(s, "MM\0*", 4) == 0);
}

// OpenCV's TIFF reader hands the pixels over already turned by the file's own
// orientation tag, whatever the flags say: that tag must not be applied a
// second time (None). Without such a tag, and for other formats, the pixels
// come as stored and the decoder chain takes the orientation from the file's
// metadata (not known).
Orientation turned_by_opencv(const uint8_t* bytes, uint64_t count) {
  if (!is_tiff(bytes, count)) return ORIENTATION_Unknown;
  exif_t tags;
  exif_init(tags);
  exif_read_tiff(tags, bytes, count);
  const bool tagged = tags.orientation != ORIENTATION_Unknown;
  exif_free(tags);
  return tagged ? ORIENTATION_None : ORIENTATION_Unknown;
}

PixelFormat format_of(int channels) {
  switch (channels) {
    case 1: return PIXELFORMAT_L_8;
    case 3: return PIXELFORMAT_RGB_888;
    case 4: return PIXELFORMAT_RGBA_8888;
    default: return PIXELFORMAT_None;
  }
}

// An 8-bit PNG straight into our pixels, when OpenCV's codec makes the
// picture we foresee (imagebounds_png_form): OpenCV fills a matrix of the
// right shape in place, so the picture is held once. -1 when it made another
// shape (`picture` then holds its own) or the file is not such a PNG, else
// whether it decoded.
int decode_png_in_place(const cv::Mat& encoded, uint32_t width, uint32_t height, pixels_t& pixels,
                        cv::Mat& picture) {
  uint32_t channels = 0, depth = 0;
  const uint8_t* bytes = encoded.ptr<uint8_t>();
  if (!imagebounds_png_form(bytes, encoded.total(), &channels, &depth) || depth != 1) return -1;
  if (!pixels_alloc(pixels, width, height, format_of(int(channels)), ORIENTATION_Unknown)) return 0;
  uint32_t stride = 0;
  uint8_t* rows = nullptr;
  if (!pixels_lock(pixels, nullptr, &stride, &rows)) return 0;
  picture = cv::Mat(int(height), int(width), CV_MAKETYPE(CV_8U, int(channels)), rows, stride);
  cv::imdecode(encoded, cv::IMREAD_UNCHANGED, &picture);
  const bool in_place = picture.data == rows;
  if (in_place && channels > 1) swap_red_blue(rows, stride, width, height, channels);
  pixels_unlock(pixels);
  if (in_place) return 1;
  return picture.empty() ? 0 : -1;
}

bool decode_picture(const uint8_t* bytes, uint64_t count, uint32_t width, uint32_t height, pixels_t& pixels) {
  const cv::Mat encoded(1, static_cast<int>(count), CV_8UC1, const_cast<uint8_t*>(bytes));
  cv::Mat picture;
  const int in_place = decode_png_in_place(encoded, width, height, pixels, picture);
  if (in_place >= 0) return in_place == 1;
  if (picture.empty()) picture = cv::imdecode(encoded, cv::IMREAD_UNCHANGED);
  if (picture.empty() || picture.dims != 2) return false;
  const int channels = picture.channels();
  const PixelFormat format = format_of(channels);
  if (format == PIXELFORMAT_None) return false;
  if (uint64_t(picture.cols) * uint64_t(picture.rows) > imagestate_max_pixels()) return false;
  width = static_cast<uint32_t>(picture.cols);
  height = static_cast<uint32_t>(picture.rows);
  if (!pixels_alloc(pixels, width, height, format, turned_by_opencv(bytes, count))) return false;
  uint32_t stride = 0;
  uint8_t* rows = nullptr;
  if (!pixels_lock(pixels, nullptr, &stride, &rows)) return false;
  cv::Mat out(picture.rows, picture.cols, CV_MAKETYPE(CV_8U, channels), rows, stride);
  const bool converted = to_8bit(picture, out);
  // copyTo and convertTo write in place when the shapes match; anything else
  // would have left the buffer unwritten.
  const bool ok = converted && out.data == rows;
  if (ok && channels > 1) swap_red_blue(rows, stride, width, height, static_cast<uint32_t>(channels));
  pixels_unlock(pixels);
  return ok;
}

// OpenCV hands any bytes to every codec it was built with, among them DICOM
// (GDCM), which aborts the process on some damaged files, and GDAL, which
// copies the bytes into a temporary file first. Only the formats a camera,
// a card or an editor gives us are passed on, recognised by their first bytes.
bool is_expected_format(const uint8_t* s, uint64_t n) {
  if (n < 12) return false;
  if (s[0] == 0xFF && s[1] == 0xD8) return true;                                         // JPEG (CMYK, ...)
  if (std::memcmp(s, "\x89PNG\r\n\x1a\n", 8) == 0) return true;                    // PNG
  if (is_tiff(s, n)) return true;                                                          // TIFF
  if (s[0] == 'B' && s[1] == 'M') return true;                                           // BMP
  if (std::memcmp(s, "RIFF", 4) == 0 && std::memcmp(s + 8, "WEBP", 4) == 0) return true;  // WebP
  if (s[0] == 'P' && s[1] >= '1' && s[1] <= '6') return true;                            // PBM, PGM, PPM
  return false;
}

}  // namespace

bool ocvdecoder_decode(const uint8_t* bytes, uint64_t count, image_t& image, pixels_t& pixels) {
  image.format = IMAGEFORMAT_Unknown;
  if (bytes == nullptr || count > uint64_t(INT32_MAX) || !is_expected_format(bytes, count)) return false;
  // OpenCV's own pixel bound is read once when the library loads and knows
  // nothing of this thread's: its codecs would take the memory of whatever
  // size the header declares. A header without a readable size is refused
  // for the same reason.
  uint32_t width = 0, height = 0;
  if (!imageheader_size(bytes, count, &width, &height)) return false;
  if (uint64_t(width) * height > imagestate_max_pixels()) {
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_Image, "picture of %ux%u pixels is too large to decode", width, height);
    return false;
  }
  // The codecs take the picture's memory before they read its data, and
  // libpng inflates text and profile chunks to whatever size they unpack to.
  const ImageBound bound = imagebounds_fits(bytes, count, width, height);
  if (bound != IMAGEBOUND_Holds) {
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_Image, "picture of %ux%u pixels %s", width, height,
               imagebounds_reason(bound));
    return false;
  }
  std::vector<uint8_t> png;
  if (std::memcmp(bytes, "\x89PNG", 4) == 0) {
    if (!imagebounds_png_pixels_only(bytes, count, png)) return false;
    bytes = png.data();
    count = png.size();
  }
  bool ok = false;
  try {
    ok = decode_picture(bytes, count, width, height, pixels);
  } catch (const std::exception&) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_Image, "failed to open decode image (ocv)");
  }
  // OpenCV's picture and the codecs' blocks are free now; those below
  // glibc's mapping threshold (up to 32 MB) would stay with this thread's
  // arena, held long after the photo.
#ifdef __GLIBC__
  if (uint64_t(width) * height >= kTrimPixels) malloc_trim(0);
#endif
  return ok;
}
