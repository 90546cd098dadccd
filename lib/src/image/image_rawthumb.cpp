// Embedded JPEG thumbnails of raw files through LibRaw. Raw data is never
// developed.
#include <libraw/libraw.h>

#include "image/image_decoders.h"
#include "image/image_state.h"
#include "ob/image/image_exif.h"
#include "ob/core/core_log.h"

namespace {

// Any flip value other than the three rotations, including 0 for an upright picture, falls through
// to no rotation.
Orientation orientation_from_flip(int flip) {
  switch (flip) {
    case 3: return ORIENTATION_Rotate180;
    case 5: return ORIENTATION_Rotate270;
    case 6: return ORIENTATION_Rotate90;
    default: return ORIENTATION_None;
  }
}

// Refuses a missing handle or empty input before LibRaw is called. LibRaw keeps reading from the
// caller's memory after this returns, so the bytes must outlive the work up to libraw_recycle.
bool open_buffer(rawthumb_t& obj, const uint8_t* bytes, uint64_t count) {
  if (obj.raw == nullptr || bytes == nullptr || count == 0) return false;
  // LibRaw only reads the buffer, but its interface takes a writable pointer.
  return libraw_open_buffer(obj.raw, const_cast<uint8_t*>(bytes), count) == LIBRAW_SUCCESS;
}

}  // namespace

// The result reports the JPEG codec alone: if libraw_init fails, raw stays null and open_buffer
// refuses each later call. An existing handle is kept, so raw must be null or valid on entry.
bool rawthumb_init(rawthumb_t& obj) {
  const bool ok = jpegcodec_init(obj.jpeg);
  if (obj.raw == nullptr) obj.raw = libraw_init(0);
  return ok;
}

void rawthumb_free(rawthumb_t& obj) {
  if (obj.raw != nullptr) libraw_close(obj.raw);
  obj.raw = nullptr;
  jpegcodec_free(obj.jpeg);
}

bool rawthumb_decode(rawthumb_t& obj, const uint8_t* bytes, uint64_t count, image_t& image, pixels_t& pixels) {
  if (!open_buffer(obj, bytes, count)) {
    if (obj.raw != nullptr) libraw_recycle(obj.raw);
    return false;
  }
  // LibRaw takes the thumbnail's memory by the sizes the file declares (a
  // bitmap thumbnail by its width and height) before anything checks them.
  const libraw_thumbnail_t& declared = obj.raw->thumbnail;
  // Widening to 64 bits before multiplying keeps the product exact: 65535 x 65535 is 4294836225,
  // past a signed 32-bit int. A thumbnail declared longer than the whole file is refused too.
  if (uint64_t(declared.twidth) * declared.theight > imagestate_max_pixels() || declared.tlength > count) {
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_Image, "raw thumbnail of %ux%u pixels is too large to decode",
               unsigned(declared.twidth), unsigned(declared.theight));
    libraw_recycle(obj.raw);
    return false;
  }
  bool ok = false;
  // A bitmap thumbnail may unpack successfully, but only JPEG goes on; otherwise ok stays false
  // and the handle is still recycled below.
  if (libraw_unpack_thumb(obj.raw) == LIBRAW_SUCCESS &&
      obj.raw->thumbnail.tformat == LIBRAW_THUMBNAIL_JPEG && obj.raw->thumbnail.thumb != nullptr) {
    const libraw_thumbnail_t& thumb = obj.raw->thumbnail;
    // The thumbnail's memory belongs to the LibRaw handle, so decoding has to finish before
    // libraw_recycle.
    ok = jpeg_decode(obj.jpeg, reinterpret_cast<const uint8_t*>(thumb.thumb), thumb.tlength, image, pixels);
    if (ok) {
      // Set after the decode, so the raw file's own flip decides the orientation.
      pixels.format.orientation = orientation_from_flip(obj.raw->sizes.flip);
      image.format = IMAGEFORMAT_Raw;
    }
  }
  libraw_recycle(obj.raw);
  return ok;
}

bool rawthumb_info(rawthumb_t& obj, const uint8_t* bytes, uint64_t count, ImageFormat* format,
                   pixelformat_t* pixelformat, exif_t* summary) {
  if (!open_buffer(obj, bytes, count)) {
    if (obj.raw != nullptr) libraw_recycle(obj.raw);
    return false;
  }
  const libraw_image_sizes_t& sizes = obj.raw->sizes;
  uint32_t width = sizes.width, height = sizes.height;
  // The crop counts only when both sides are set: with sizes of 6000x4000, a crop of 5984x0 leaves
  // 6000x4000.
  if (sizes.raw_inset_crop.cwidth != 0 && sizes.raw_inset_crop.cheight != 0) {
    width = sizes.raw_inset_crop.cwidth;
    height = sizes.raw_inset_crop.cheight;
  }
  const Orientation orientation = orientation_from_flip(sizes.flip);
  if (format != nullptr) *format = IMAGEFORMAT_Raw;
  if (pixelformat != nullptr) pixelformat_set(*pixelformat, width, height, PIXELFORMAT_RGBA, orientation);
  if (summary != nullptr) {
    const libraw_imgother_t& other = obj.raw->other;
    exif_set(*summary, width, height, orientation, double(other.timestamp), other.aperture, other.shutter,
             other.iso_speed, other.focal_len);
  }
  libraw_recycle(obj.raw);
  return true;
}
