// The thread-local image state and the decoder chain.
#include "ob/image/image_context.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "image/image_decoders.h"
#include "image/image_state.h"
#include "ob/core/core_assert.h"
#include "ob/core/core_log.h"
#include "ob/image/image.h"
#include "ob/image/image_blit.h"
#include "ob/image/image_cr3.h"
#include "ob/image/image_exif.h"
#include "ob/image/image_jpeg.h"

// One per thread, set up on first use and kept until the thread ends. Apart
// from an open scratch it holds no core memory, so it outlives core context
// attach and detach.
struct imagestate_t {
  bool is_open = false;
  jpegcodec_t jpeg;
  rawthumb_t raw;
  cr3decoder_t cr3;
  jpegcodec_t helper_jpeg;  // made on first use
  uint64_t max_pixels = IMAGE_DEFAULT_MAX_PIXELS;
  // Kept from photo to photo while open (core memory: freed by closeScratch
  // while the thread is still attached to the core context).
  bool scratch_open = false;
  image_t scratch_image;
  pixels_t scratch[IMAGESCRATCH_Count];
  buffer_t scratch_bytes;

  imagestate_t() = default;
  imagestate_t(const imagestate_t&) = delete;
  imagestate_t& operator=(const imagestate_t&) = delete;
  ~imagestate_t() {
    jpegcodec_free(jpeg);
    rawthumb_free(raw);
    jpegcodec_free(cr3.jpeg);
    jpegcodec_free(helper_jpeg);
    cr3_free(cr3.parser);
  }
};

namespace {

thread_local imagestate_t t_state;

// The whole image, or false when a given rectangle is not inside it.
bool checked_rect(const pixels_t& pixels, const rect* given, rect& out) {
  const pixelformat_t& f = pixels_format(pixels);
  const rect whole = rect_make(0.0f, 0.0f, static_cast<float>(f.width), static_cast<float>(f.height));
  if (given == nullptr) {
    out = whole;
    return true;
  }
  if (!rect_contains(whole, *given)) return false;
  out = *given;
  return true;
}

}  // namespace

uint64_t imagestate_max_pixels() { return t_state.max_pixels; }

pixels_t* imagestate_scratch(uint32_t slot) {
  return t_state.scratch_open && slot < IMAGESCRATCH_Count ? &t_state.scratch[slot] : nullptr;
}

buffer_t* imagestate_scratch_bytes() { return t_state.scratch_open ? &t_state.scratch_bytes : nullptr; }

jpegcodec_t* imagestate_jpeg() {
  ImageContext context(true);
  return t_state.jpeg.impl != nullptr ? &t_state.jpeg : nullptr;
}

jpegcodec_t* imagestate_helper_jpeg() {
  return jpegcodec_init(t_state.helper_jpeg) ? &t_state.helper_jpeg : nullptr;
}

void image_set_max_pixels(uint64_t count) { t_state.max_pixels = count; }

ImageContext::ImageContext(bool open_when_needed) : m_tls(&t_state) {
  if (open_when_needed && !m_tls->is_open) open();
}

ImageContext::~ImageContext() = default;

bool ImageContext::is_open() const { return m_tls->is_open; }

bool ImageContext::open() {
  OB_ASSERT(m_tls->is_open == false);
  // A codec that cannot be made (no memory) declines every request later.
  jpegcodec_init(m_tls->jpeg);
  rawthumb_init(m_tls->raw);
  jpegcodec_init(m_tls->cr3.jpeg);
  cr3_init(m_tls->cr3.parser);
  m_tls->is_open = true;
  return true;
}

void ImageContext::openScratch() {
  if (m_tls->scratch_open) return;
  image_init(m_tls->scratch_image);
  for (pixels_t& pixels : m_tls->scratch) pixels_init(pixels);
  buffer_init(m_tls->scratch_bytes);
  m_tls->scratch_open = true;
}

void ImageContext::closeScratch() {
  if (!m_tls->scratch_open) return;
  image_free(m_tls->scratch_image);
  for (pixels_t& pixels : m_tls->scratch) pixels_free(pixels);
  buffer_free(m_tls->scratch_bytes);
  m_tls->scratch_open = false;
}

void ImageContext::emptyScratch() {
  if (!m_tls->scratch_open) return;
  closeScratch();
  openScratch();
}

void image_give_back_memory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

image_t* ImageContext::scratchImage() { return m_tls->scratch_open ? &m_tls->scratch_image : nullptr; }

uint64_t ImageContext::scratchBytes() const {
  if (!m_tls->scratch_open) return 0;
  uint64_t total = m_tls->scratch_image.pixels.buffer.max_bytes;
  for (const pixels_t& pixels : m_tls->scratch) total += pixels.buffer.max_bytes;
  total += m_tls->scratch_bytes.max_bytes;
  return total;
}

bool ImageContext::decode(const buffer_t& bytes, image_t& image, pixels_t& pixels) {
  return decodeAtLeast(bytes, image, pixels, 0, 0);
}

bool ImageContext::decodeAtLeast(const buffer_t& bytes, image_t& image, pixels_t& pixels, uint32_t min_width,
                                 uint32_t min_height) {
  const uint8_t* data = buffer_data(bytes);
  const uint64_t count = buffer_num_bytes(bytes);
  image.format = IMAGEFORMAT_Unknown;
  bool ok = image_detect_format(data, count) == IMAGEFORMAT_JPEG &&
            jpeg_decode_at_least(m_tls->jpeg, data, count, min_width, min_height, image, pixels);
  // LibRaw's CR3 parser can loop for ever on a damaged file; the bounded box
  // walk of the CR3 decoder handles these files alone.
  const bool bmff = cr3_is_bmff(data, count);
  if (!ok && !bmff) ok = rawthumb_decode(m_tls->raw, data, count, image, pixels);
  if (!ok) ok = cr3_decode(m_tls->cr3, data, count, image, pixels);
  if (!ok) ok = ocvdecoder_decode(data, count, image, pixels);
  if (!ok) {
    // The JPEG decoder's own refusals are only Verbose: another decoder may
    // still read the file.
    if (image_detect_format(data, count) == IMAGEFORMAT_JPEG) {
      log_printf(LOGLEVEL_Error, LOGCATEGORY_Image, "JPEG decoder error");
    }
    image.format = IMAGEFORMAT_Unknown;
    return false;
  }
  if (pixels.format.orientation == ORIENTATION_Unknown) {
    pixels.format.orientation = exif_read_orientation(data, count);
  }
  return true;
}

bool ImageContext::info(const buffer_t& bytes, ImageFormat* format, pixelformat_t* pixelformat, exif_t* summary) {
  const uint8_t* data = buffer_data(bytes);
  const uint64_t count = buffer_num_bytes(bytes);
  if (summary != nullptr) {
    exif_free(*summary);
    exif_init(*summary);
  }
  pixelformat_t found;
  bool ok = image_detect_format(data, count) == IMAGEFORMAT_JPEG && jpeg_info(m_tls->jpeg, data, count, format, &found);
  if (!ok && !cr3_is_bmff(data, count)) ok = rawthumb_info(m_tls->raw, data, count, format, &found, summary);
  if (!ok) ok = cr3_info(m_tls->cr3, data, count, format, &found);
  if (!ok) {
    if (image_detect_format(data, count) == IMAGEFORMAT_JPEG) {
      log_printf(LOGLEVEL_Error, LOGCATEGORY_Image, "JPEG decoder error");
    }
    return false;
  }
  if (found.orientation == ORIENTATION_Unknown) found.orientation = exif_read_orientation(data, count);
  if (summary != nullptr && !summary->valid) {
    // The capture data of the EXIF block; the decoder's size and orientation
    // where the block has none.
    exif_read(*summary, bytes);
    summary->valid = true;
    if (summary->width == 0 || summary->height == 0) {
      summary->width = found.width;
      summary->height = found.height;
    }
    if (summary->orientation == ORIENTATION_Unknown) summary->orientation = found.orientation;
  }
  if (pixelformat != nullptr) *pixelformat = found;
  return true;
}

bool ImageContext::encode(ImageFormat format, const pixels_t& pixels, buffer_t& out) {
  if (format != IMAGEFORMAT_JPEG) return false;
  return jpeg_encode(m_tls->jpeg, format, pixels, out);
}

bool ImageContext::blit(const pixels_t& source, pixels_t& destination, FilterMode filter, const rect* source_rect,
                        const rect* destination_rect) {
  rect from, to;
  if (!checked_rect(source, source_rect, from) || !checked_rect(destination, destination_rect, to)) return false;
  if (ocvblitter_blit(source, destination, filter, from, to)) return true;
  return cpublitter_blit(source, destination, FILTERMODE_Nearest, from, to);
}

bool ImageContext::histogram(const pixels_t& pixels, histogram_t& histogram) {
  return cpublitter_histogram(pixels, histogram);
}

uint64_t ImageContext::jpeg_size(const buffer_t& bytes) {
  if (image_detect_format(bytes) != IMAGEFORMAT_JPEG) return 0;
  return jpeg_expected_size(buffer_data(bytes), buffer_num_bytes(bytes));
}
