// libjpeg-turbo codec pair with a jump-back error handler.
//
// libjpeg's fatal-error handler must not return. Ours records the failure and
// longjmps to the setjmp of the operation in progress. The functions that set
// the jump point (decode_run, info_run, encode_run) are plain C: no object with
// a destructor lives in them, so the jump skips no cleanup; what they hold
// (a locked pixel buffer) is undone on the jump path by hand.
#include "ob/image/image_jpeg.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <jpeglib.h>
#include <turbojpeg.h>
// After jpeglib.h, which it needs.
#include <jerror.h>

#include "image/image_bounds.h"
#include "image/image_state.h"
#include "ob/core/core_assert.h"
#include "ob/core/core_log.h"
#include "ob/image/image.h"

struct jpegcodec_impl_t {
  jpeg_error_mgr err;
  jpeg_compress_struct cinfo;
  jpeg_decompress_struct dinfo;
  jpeg_destination_mgr dest;
  jmp_buf jump;
  volatile bool ok;
  // The compressor's output, kept and reused across encodes.
  uint8_t* out;
  size_t out_capacity;
  size_t out_used;
};

namespace {

constexpr int kQuality = 92;
constexpr size_t kFirstOutput = 64 * 1024;
constexpr JDIMENSION kRowsPerRead = 16;
constexpr JDIMENSION kRowsPerWrite = 64;

jpegcodec_impl_t* impl_of(j_common_ptr cinfo) { return static_cast<jpegcodec_impl_t*>(cinfo->client_data); }

[[noreturn]] void on_error_exit(j_common_ptr cinfo) {
  jpegcodec_impl_t* impl = impl_of(cinfo);
  impl->ok = false;
  if (cinfo->is_decompressor) {
    // Not yet an error: the decoder chain goes on with the next decoder (a
    // CMYK JPEG is read by the fallback) and logs the error when none can.
    char text[JMSG_LENGTH_MAX];
    (*cinfo->err->format_message)(cinfo, text);
    log_printf(LOGLEVEL_Verbose, LOGCATEGORY_Image, "JPEG decoder declined: %.200s", text);
  } else {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_Image, "JPEG decoder error");
  }
  longjmp(impl->jump, 1);
}

void on_output_message(j_common_ptr cinfo) {
  char text[JMSG_LENGTH_MAX];
  (*cinfo->err->format_message)(cinfo, text);
  log_printf(LOGLEVEL_Info, LOGCATEGORY_Image, "JPEG: %.200s", text);
}

// --- memory destination ---------------------------------------------------------
void dest_init(j_compress_ptr cinfo) {
  jpegcodec_impl_t* impl = impl_of(reinterpret_cast<j_common_ptr>(cinfo));
  if (impl->out == nullptr) {
    impl->out = static_cast<uint8_t*>(std::malloc(kFirstOutput));
    if (impl->out == nullptr) ERREXIT1(cinfo, JERR_OUT_OF_MEMORY, 0);
    impl->out_capacity = kFirstOutput;
  }
  impl->out_used = 0;
  impl->dest.next_output_byte = impl->out;
  impl->dest.free_in_buffer = impl->out_capacity;
}

boolean dest_empty(j_compress_ptr cinfo) {
  jpegcodec_impl_t* impl = impl_of(reinterpret_cast<j_common_ptr>(cinfo));
  const size_t used = impl->out_capacity;  // the whole buffer is full
  uint8_t* grown = static_cast<uint8_t*>(std::realloc(impl->out, impl->out_capacity * 2));
  if (grown == nullptr) ERREXIT1(cinfo, JERR_OUT_OF_MEMORY, 1);
  impl->out = grown;
  impl->out_capacity *= 2;
  impl->dest.next_output_byte = impl->out + used;
  impl->dest.free_in_buffer = impl->out_capacity - used;
  return TRUE;
}

void dest_term(j_compress_ptr cinfo) {
  jpegcodec_impl_t* impl = impl_of(reinterpret_cast<j_common_ptr>(cinfo));
  impl->out_used = static_cast<size_t>(impl->dest.next_output_byte - impl->out);
}

// --- operations (no C++ objects below the setjmp) ----------------------------------

bool header_run(jpegcodec_impl_t* impl, const uint8_t* bytes, uint64_t count) {
  jpeg_decompress_struct* d = &impl->dinfo;
  jpeg_abort_decompress(d);
  impl->ok = true;
  if (setjmp(impl->jump) != 0) {
    jpeg_abort_decompress(d);
    return false;
  }
  jpeg_mem_src(d, bytes, static_cast<unsigned long>(count));
  if (jpeg_read_header(d, FALSE) != JPEG_HEADER_OK) {
    jpeg_abort_decompress(d);
    return false;
  }
  return impl->ok;
}

// The memory of a decode at the output size set: our picture (`bytes_per_pixel`
// bytes a pixel, or the planes' 1.5), and the coefficients of the whole frame
// that a progressive decode keeps, as libjpeg lays them out (whole MCUs of
// every component).
uint64_t decode_memory(const jpeg_decompress_struct* d, uint64_t picture) {
  uint64_t coefficients = 0;
  if (d->progressive_mode || d->buffered_image) {
    for (int i = 0; i < d->num_components; ++i) {
      const jpeg_component_info& c = d->comp_info[i];
      const uint64_t across = (uint64_t(c.width_in_blocks) + c.h_samp_factor - 1) / c.h_samp_factor * c.h_samp_factor;
      const uint64_t down = (uint64_t(c.height_in_blocks) + c.v_samp_factor - 1) / c.v_samp_factor * c.v_samp_factor;
      coefficients += across * down * sizeof(JBLOCK);
    }
  }
  return picture + coefficients;
}

// Whether the decode's memory fits the bytes of the scans; the refusal is
// logged.
bool decode_memory_holds(const jpeg_decompress_struct* d, uint64_t coded, uint64_t picture) {
  if (imagebounds_jpeg_memory(coded, decode_memory(d, picture)) == IMAGEBOUND_Holds) return true;
  log_printf(LOGLEVEL_Warning, LOGCATEGORY_Image, "JPEG of %ux%u pixels %s", d->image_width, d->image_height,
             imagebounds_reason(IMAGEBOUND_Expands));
  return false;
}

// The smallest of the scalings 1/8, 1/4 and 1/2 whose picture still has at
// least the wanted width and height, else full size (0 x 0 too). Only these
// have SIMD code in libjpeg-turbo: a 3/4 decode takes longer than a full one.
unsigned scale_for(const jpeg_decompress_struct* d, uint32_t min_width, uint32_t min_height) {
  if (min_width == 0 && min_height == 0) return 8;
  for (unsigned n = 1; n < 8; n *= 2) {
    const uint64_t w = (uint64_t(d->image_width) * n + 7) / 8, h = (uint64_t(d->image_height) * n + 7) / 8;
    if (w >= min_width && h >= min_height) return n;
  }
  return 8;
}

bool decode_run(jpegcodec_impl_t* impl, const uint8_t* bytes, uint64_t count, pixels_t* pixels, uint32_t min_width,
                uint32_t min_height) {
  jpeg_decompress_struct* d = &impl->dinfo;
  volatile bool locked = false;
  jpeg_abort_decompress(d);
  impl->ok = true;
  if (setjmp(impl->jump) != 0) {
    if (locked) pixels_unlock(*pixels);
    jpeg_abort_decompress(d);
    return false;
  }
  // One walk over the markers before libjpeg's: libjpeg takes the picture's
  // memory before it reads the data (and fills what is missing with grey),
  // and each scan costs a pass over the picture.
  jpegwalk_t walk;
  const ImageBound bound = imagebounds_jpeg(bytes, count, &walk);
  jpeg_mem_src(d, bytes, static_cast<unsigned long>(count));
  if (bound == IMAGEBOUND_Segments || jpeg_read_header(d, FALSE) != JPEG_HEADER_OK) {
    if (bound == IMAGEBOUND_Segments) {
      log_printf(LOGLEVEL_Warning, LOGCATEGORY_Image, "JPEG %s", imagebounds_reason(bound));
    }
    jpeg_abort_decompress(d);
    return false;
  }
  d->out_color_space = JCS_EXT_RGBA;
  if (uint64_t(d->image_width) * d->image_height > imagestate_max_pixels()) {
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_Image, "JPEG of %ux%u pixels is too large to decode", d->image_width,
               d->image_height);
    jpeg_abort_decompress(d);
    return false;
  }
  if (bound != IMAGEBOUND_Holds) {
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_Image, "JPEG of %ux%u pixels %s", d->image_width, d->image_height,
               imagebounds_reason(bound));
    jpeg_abort_decompress(d);
    return false;
  }
  // A smaller picture straight from the DCT coefficients: each output pixel
  // averages its source block, so nothing is skipped.
  d->scale_num = scale_for(d, min_width, min_height);
  d->scale_denom = 8;
  jpeg_calc_output_dimensions(d);
  if (!decode_memory_holds(d, walk.coded, uint64_t(d->output_width) * d->output_height * 4)) {
    jpeg_abort_decompress(d);
    return false;
  }
  if (!pixels_alloc(*pixels, d->output_width, d->output_height, PIXELFORMAT_RGBA, ORIENTATION_Unknown)) {
    jpeg_abort_decompress(d);
    return false;
  }
  jpeg_start_decompress(d);
  if (!OB_ASSERT(pixels->format.width == d->output_width) || !OB_ASSERT(pixels->format.height == d->output_height) ||
      d->output_components != 4) {
    jpeg_abort_decompress(d);
    return false;
  }
  uint32_t stride = 0;
  uint8_t* rows = nullptr;
  if (!pixels_lock(*pixels, nullptr, &stride, &rows)) {
    jpeg_abort_decompress(d);
    return false;
  }
  locked = true;
  while (d->output_scanline < d->output_height) {
    // Several rows per call, straight into the buffer: one row at a time makes
    // the library upsample into its own row buffer and copy out of it.
    JSAMPROW batch[kRowsPerRead];
    const JDIMENSION first = d->output_scanline;
    const JDIMENSION wanted = d->output_height - first < kRowsPerRead ? d->output_height - first : kRowsPerRead;
    for (JDIMENSION i = 0; i < wanted; ++i) batch[i] = rows + static_cast<size_t>(first + i) * stride;
    if (jpeg_read_scanlines(d, batch, wanted) == 0) {
      pixels_unlock(*pixels);
      locked = false;
      jpeg_abort_decompress(d);
      return false;
    }
  }
  pixels_unlock(*pixels);
  locked = false;
  jpeg_finish_decompress(d);
  return impl->ok;
}

bool encode_run(jpegcodec_impl_t* impl, const uint8_t* rows, uint32_t stride, uint32_t width, uint32_t height,
                int components, J_COLOR_SPACE space, const uint8_t* marker, unsigned marker_size) {
  jpeg_compress_struct* c = &impl->cinfo;
  jpeg_abort_compress(c);
  impl->ok = true;
  impl->out_used = 0;
  if (setjmp(impl->jump) != 0) {
    jpeg_abort_compress(c);
    impl->out_used = 0;
    return false;
  }
  c->dest = &impl->dest;
  c->image_width = width;
  c->image_height = height;
  c->input_components = components;
  c->in_color_space = space;
  jpeg_set_defaults(c);
  jpeg_set_quality(c, kQuality, TRUE);
  jpeg_start_compress(c, TRUE);
  jpeg_write_marker(c, JPEG_APP0 + 1, marker, marker_size);
  while (c->next_scanline < c->image_height) {
    // Several rows per call: each call costs a pass through the whole
    // compression pipeline's bookkeeping.
    JSAMPROW batch[kRowsPerWrite];
    const JDIMENSION first = c->next_scanline;
    const JDIMENSION wanted = c->image_height - first < kRowsPerWrite ? c->image_height - first : kRowsPerWrite;
    for (JDIMENSION i = 0; i < wanted; ++i) {
      batch[i] = const_cast<JSAMPROW>(rows + static_cast<size_t>(first + i) * stride);
    }
    if (jpeg_write_scanlines(c, batch, wanted) == 0) {
      jpeg_abort_compress(c);
      impl->out_used = 0;
      return false;
    }
  }
  jpeg_finish_compress(c);
  return impl->ok;
}

// The rows of one plane for a raw-data call: `count` rows from `first`, the
// ones past `last` repeating it (the padding of the last block row).
void plane_rows(uint8_t* data, size_t stride, uint32_t first, uint32_t count, uint32_t last, JSAMPROW* rows) {
  for (uint32_t i = 0; i < count; ++i) rows[i] = data + size_t(first + i > last ? last : first + i) * stride;
}

void unlock_planes(jpegplanes_t* planes, uint32_t locked) {
  for (uint32_t i = 0; i < locked; ++i) pixels_unlock(*planes->plane[i]);
}

bool is_420(const jpeg_decompress_struct* d) {
  return d->num_components == 3 && d->jpeg_color_space == JCS_YCbCr && d->comp_info[0].h_samp_factor == 2 &&
         d->comp_info[0].v_samp_factor == 2 && d->comp_info[1].h_samp_factor == 1 &&
         d->comp_info[1].v_samp_factor == 1 && d->comp_info[2].h_samp_factor == 1 &&
         d->comp_info[2].v_samp_factor == 1;
}

// Decodes a 4:2:0 picture's planes; 0 when the stream is of another kind
// (nothing decoded), -1 on a failure, 1 when done.
int decode_planes_run(jpegcodec_impl_t* impl, const uint8_t* bytes, uint64_t count, jpegplanes_t* planes) {
  jpeg_decompress_struct* d = &impl->dinfo;
  volatile uint32_t locked = 0;
  jpeg_abort_decompress(d);
  impl->ok = true;
  if (setjmp(impl->jump) != 0) {
    unlock_planes(planes, locked);
    jpeg_abort_decompress(d);
    return -1;
  }
  jpegwalk_t walk;
  const ImageBound bound = imagebounds_jpeg(bytes, count, &walk);
  if (bound == IMAGEBOUND_Segments) return 0;
  jpeg_mem_src(d, bytes, static_cast<unsigned long>(count));
  if (jpeg_read_header(d, FALSE) != JPEG_HEADER_OK) {
    jpeg_abort_decompress(d);
    return -1;
  }
  if (!is_420(d) || uint64_t(d->image_width) * d->image_height > imagestate_max_pixels() ||
      bound != IMAGEBOUND_Holds) {
    jpeg_abort_decompress(d);
    return 0;
  }
  d->raw_data_out = TRUE;
  d->out_color_space = JCS_YCbCr;
  if (!decode_memory_holds(d, walk.coded, uint64_t(d->image_width) * d->image_height * 3 / 2)) {
    jpeg_abort_decompress(d);
    return 0;
  }
  if (!jpegplanes_alloc(*planes, d->image_width, d->image_height, ORIENTATION_Unknown)) {
    jpeg_abort_decompress(d);
    return -1;
  }
  jpeg_start_decompress(d);
  uint8_t* data[3];
  uint32_t stride[3];
  for (uint32_t i = 0; i < 3; ++i) {
    if (!pixels_lock(*planes->plane[i], nullptr, &stride[i], &data[i])) {
      unlock_planes(planes, locked);
      jpeg_abort_decompress(d);
      return -1;
    }
    locked = i + 1;
  }
  // One block row of every plane per call: 16 luma rows, 8 of each chroma.
  const uint32_t padded = (d->image_height + 15) / 16 * 16;
  while (d->output_scanline < d->output_height) {
    JSAMPROW y[16], cb[8], cr[8];
    JSAMPARRAY rows[3] = {y, cb, cr};
    const uint32_t first = d->output_scanline;
    plane_rows(data[0], stride[0], first, 16, padded - 1, y);
    plane_rows(data[1], stride[1], first / 2, 8, padded / 2 - 1, cb);
    plane_rows(data[2], stride[2], first / 2, 8, padded / 2 - 1, cr);
    if (jpeg_read_raw_data(d, rows, 16) == 0) {
      unlock_planes(planes, locked);
      jpeg_abort_decompress(d);
      return -1;
    }
  }
  unlock_planes(planes, locked);
  locked = 0;
  jpeg_finish_decompress(d);
  return impl->ok ? 1 : -1;
}

// Rows [first, first + count) of the planes (first a multiple of 16) as a
// picture of their own, with the marker: the settings of encode_run.
bool encode_planes_run(jpegcodec_impl_t* impl, const jpegplanes_t* planes, uint32_t first, uint32_t count,
                       const uint8_t* marker, unsigned marker_size) {
  jpeg_compress_struct* c = &impl->cinfo;
  jpeg_abort_compress(c);
  impl->ok = true;
  impl->out_used = 0;
  if (setjmp(impl->jump) != 0) {
    jpeg_abort_compress(c);
    impl->out_used = 0;
    return false;
  }
  c->dest = &impl->dest;
  c->image_width = planes->width;
  c->image_height = count;
  c->input_components = 3;
  c->in_color_space = JCS_YCbCr;
  jpeg_set_defaults(c);  // 4:2:0 YCbCr, as for RGB input
  jpeg_set_quality(c, kQuality, TRUE);
  c->raw_data_in = TRUE;
  jpeg_start_compress(c, TRUE);
  jpeg_write_marker(c, JPEG_APP0 + 1, marker, marker_size);
  const uint32_t last = first + count - 1;
  // Read only: the library takes rows as writable pointers.
  uint8_t* data[3];
  size_t stride[3];
  for (uint32_t i = 0; i < 3; ++i) {
    data[i] = const_cast<uint8_t*>(pixels_data(*planes->plane[i]));
    stride[i] = pixels_stride(*planes->plane[i]);
  }
  while (c->next_scanline < c->image_height) {
    JSAMPROW y[16], cb[8], cr[8];
    JSAMPARRAY rows[3] = {y, cb, cr};
    const uint32_t row = first + c->next_scanline;
    plane_rows(data[0], stride[0], row, 16, last, y);
    plane_rows(data[1], stride[1], row / 2, 8, last / 2, cb);
    plane_rows(data[2], stride[2], row / 2, 8, last / 2, cr);
    if (jpeg_write_raw_data(c, rows, 16) == 0) {
      jpeg_abort_compress(c);
      impl->out_used = 0;
      return false;
    }
  }
  jpeg_finish_compress(c);
  return impl->ok;
}

// The 32-byte APP1 Exif body: a little-endian TIFF header and one directory
// with the Orientation tag.
void make_orientation_marker(uint8_t out[32], uint32_t code) {
  static const uint8_t kTemplate[32] = {'E', 'x', 'i', 'f', 0, 0,                      // identifier
                                        'I', 'I', 42, 0, 8, 0, 0, 0,                   // TIFF header
                                        1, 0,                                          // one entry
                                        0x12, 0x01, 3, 0, 1, 0, 0, 0, 0, 0, 0, 0,      // Orientation, SHORT, 1
                                        0, 0, 0, 0};                                   // no next directory
  std::memcpy(out, kTemplate, 32);
  out[24] = static_cast<uint8_t>(code & 0xFF);
  out[25] = static_cast<uint8_t>(code >> 8);
}

}  // namespace

bool jpegcodec_init(jpegcodec_t& obj) {
  if (obj.impl != nullptr) return true;
  // Plain heap memory: the codec lives as long as its thread, beyond any core
  // context attach and detach.
  jpegcodec_impl_t* impl = static_cast<jpegcodec_impl_t*>(std::calloc(1, sizeof(jpegcodec_impl_t)));
  if (impl == nullptr) return false;
  jpeg_std_error(&impl->err);
  impl->err.error_exit = on_error_exit;
  impl->err.output_message = on_output_message;
  impl->cinfo.err = &impl->err;
  impl->dinfo.err = &impl->err;
  impl->cinfo.client_data = impl;
  impl->dinfo.client_data = impl;
  impl->dest.init_destination = dest_init;
  impl->dest.empty_output_buffer = dest_empty;
  impl->dest.term_destination = dest_term;
  // Creating the objects only fails when memory runs out; the handler then
  // jumps back here.
  if (setjmp(impl->jump) != 0) {
    std::free(impl);
    return false;
  }
  jpeg_create_compress(&impl->cinfo);
  jpeg_create_decompress(&impl->dinfo);
  impl->ok = true;
  obj.impl = impl;
  return true;
}

void jpegcodec_free(jpegcodec_t& obj) {
  jpegcodec_impl_t* impl = obj.impl;
  if (impl == nullptr) return;
  jpeg_destroy_compress(&impl->cinfo);
  jpeg_destroy_decompress(&impl->dinfo);
  std::free(impl->out);
  std::free(impl);
  obj.impl = nullptr;
}

bool jpeg_decode(jpegcodec_t& obj, const uint8_t* bytes, uint64_t count, image_t& image, pixels_t& pixels) {
  return jpeg_decode_at_least(obj, bytes, count, 0, 0, image, pixels);
}

bool jpeg_decode_at_least(jpegcodec_t& obj, const uint8_t* bytes, uint64_t count, uint32_t min_width,
                          uint32_t min_height, image_t& image, pixels_t& pixels) {
  if (obj.impl == nullptr || bytes == nullptr || count == 0) return false;
  if (!decode_run(obj.impl, bytes, count, &pixels, min_width, min_height)) return false;
  image.format = IMAGEFORMAT_JPEG;
  return true;
}

bool jpeg_info(jpegcodec_t& obj, const uint8_t* bytes, uint64_t count, ImageFormat* format,
               pixelformat_t* pixelformat) {
  if (obj.impl == nullptr || bytes == nullptr || count == 0) return false;
  if (!header_run(obj.impl, bytes, count)) return false;
  if (format != nullptr) *format = IMAGEFORMAT_JPEG;
  if (pixelformat != nullptr) {
    pixelformat_set(*pixelformat, obj.impl->dinfo.image_width, obj.impl->dinfo.image_height, PIXELFORMAT_RGBA,
                    ORIENTATION_Unknown);
  }
  jpeg_abort_decompress(&obj.impl->dinfo);
  return true;
}

bool jpeg_encode_rows_kept(jpegcodec_t& obj, const pixels_t& pixels, uint32_t first, uint32_t count,
                           const uint8_t** bytes, uint64_t* size) {
  *bytes = nullptr;
  *size = 0;
  if (obj.impl == nullptr) return false;
  const pixelformat_t& f = pixels_format(pixels);
  int components = 0;
  J_COLOR_SPACE space = JCS_UNKNOWN;
  switch (f.format) {
    case PIXELFORMAT_RGB_888: components = 3; space = JCS_EXT_RGB; break;
    case PIXELFORMAT_RGBA_8888: components = 4; space = JCS_EXT_RGBA; break;
    case PIXELFORMAT_ABGR_8888: components = 4; space = JCS_EXT_ABGR; break;
    case PIXELFORMAT_L_8: components = 1; space = JCS_GRAYSCALE; break;
    default: OB_ASSERT(f.format != PIXELFORMAT_None); return false;
  }
  const uint8_t* rows = pixels_data(pixels);
  if (rows == nullptr || !pixels_is_valid(pixels) || count == 0 || first > f.height || count > f.height - first ||
      pixels_num_bytes(pixels) < uint64_t(pixels_stride(pixels)) * f.height) {
    return false;
  }
  uint8_t marker[32];
  make_orientation_marker(marker, orientation_to_exif(f.orientation));
  if (!encode_run(obj.impl, rows + size_t(first) * pixels_stride(pixels), pixels_stride(pixels), f.width, count,
                  components, space, marker, sizeof(marker))) {
    return false;
  }
  if (obj.impl->out_used == 0) return false;
  *bytes = obj.impl->out;
  *size = obj.impl->out_used;
  return true;
}

bool jpeg_encode_kept(jpegcodec_t& obj, const pixels_t& pixels, const uint8_t** bytes, uint64_t* count) {
  return jpeg_encode_rows_kept(obj, pixels, 0, pixels_format(pixels).height, bytes, count);
}

bool jpeg_encode(jpegcodec_t& obj, ImageFormat format, const pixels_t& pixels, buffer_t& out) {
  if (format != IMAGEFORMAT_JPEG) return false;
  const uint8_t* bytes = nullptr;
  uint64_t count = 0;
  return jpeg_encode_kept(obj, pixels, &bytes, &count) && buffer_set_data(out, bytes, count);
}

uint32_t jpegplanes_width(const jpegplanes_t& obj, uint32_t index) {
  return index == 0 ? obj.width : (obj.width + 1) / 2;
}

uint32_t jpegplanes_height(const jpegplanes_t& obj, uint32_t index) {
  return index == 0 ? obj.height : (obj.height + 1) / 2;
}

bool jpegplanes_alloc(jpegplanes_t& obj, uint32_t width, uint32_t height, Orientation orientation) {
  if (width == 0 || height == 0) return false;
  obj.width = width;
  obj.height = height;
  obj.orientation = orientation;
  const uint32_t w = (width + 15) / 16 * 16, h = (height + 15) / 16 * 16;
  for (uint32_t i = 0; i < 3; ++i) {
    if (obj.plane[i] == nullptr) return false;
    const uint32_t d = i == 0 ? 1 : 2;
    if (!pixels_alloc(*obj.plane[i], w / d, h / d, PIXELFORMAT_L_8, ORIENTATION_Unknown)) return false;
  }
  return true;
}

void jpegplanes_pad(jpegplanes_t& obj) {
  for (uint32_t i = 0; i < 3; ++i) {
    pixels_t& plane = *obj.plane[i];
    const uint32_t w = jpegplanes_width(obj, i), h = jpegplanes_height(obj, i), padded = pixels_format(plane).width;
    if (w >= padded) continue;
    uint32_t stride = 0;
    uint8_t* rows = nullptr;
    if (!pixels_lock(plane, nullptr, &stride, &rows)) continue;
    for (uint32_t y = 0; y < h; ++y) {
      uint8_t* row = rows + size_t(y) * stride;
      std::memset(row + w, row[w - 1], padded - w);
    }
    pixels_unlock(plane);
  }
}

bool jpeg_decode_planes(jpegcodec_t& obj, const uint8_t* bytes, uint64_t count, jpegplanes_t& planes) {
  if (obj.impl == nullptr || bytes == nullptr || count == 0) return false;
  return decode_planes_run(obj.impl, bytes, count, &planes) == 1;
}

bool jpeg_encode_planes_rows_kept(jpegcodec_t& obj, const jpegplanes_t& planes, uint32_t first, uint32_t count,
                                  const uint8_t** bytes, uint64_t* size) {
  *bytes = nullptr;
  *size = 0;
  if (obj.impl == nullptr || count == 0 || first % 16 != 0 || first > planes.height ||
      count > planes.height - first) {
    return false;
  }
  for (uint32_t i = 0; i < 3; ++i) {
    const pixels_t* plane = planes.plane[i];
    if (plane == nullptr || pixels_data(*plane) == nullptr ||
        pixels_format(*plane).width < (jpegplanes_width(planes, i) + 7) / 8 * 8 ||
        pixels_format(*plane).height < jpegplanes_height(planes, i)) {
      return false;
    }
  }
  uint8_t marker[32];
  make_orientation_marker(marker, orientation_to_exif(planes.orientation));
  if (!encode_planes_run(obj.impl, &planes, first, count, marker, sizeof(marker))) return false;
  if (obj.impl->out_used == 0) return false;
  *bytes = obj.impl->out;
  *size = obj.impl->out_used;
  return true;
}

bool jpeg_planes_to_rgba(const jpegplanes_t& planes, pixels_t& out) {
  for (const pixels_t* plane : planes.plane) {
    if (plane == nullptr || pixels_data(*plane) == nullptr) return false;
  }
  if (!pixels_alloc(out, planes.width, planes.height, PIXELFORMAT_RGBA, planes.orientation)) return false;
  uint32_t stride = 0;
  uint8_t* rows = nullptr;
  if (!pixels_lock(out, nullptr, &stride, &rows)) return false;
  // TurboJPEG's SIMD upsampling and colour conversion, those of a decode.
  tjhandle handle = tjInitDecompress();
  const unsigned char* source[3];
  int strides[3];
  for (uint32_t i = 0; i < 3; ++i) {
    source[i] = pixels_data(*planes.plane[i]);
    strides[i] = static_cast<int>(pixels_stride(*planes.plane[i]));
  }
  const bool ok = handle != nullptr &&
                  tjDecodeYUVPlanes(handle, source, strides, TJSAMP_420, rows, static_cast<int>(planes.width),
                                    static_cast<int>(stride), static_cast<int>(planes.height), TJPF_RGBA, 0) == 0;
  if (handle != nullptr) tjDestroy(handle);
  pixels_unlock(out);
  return ok;
}

uint64_t jpeg_expected_size(const uint8_t* s, uint64_t n) {
  if (s == nullptr || n < 4) return 0;
  uint64_t p = 2;  // the start-of-image marker is not checked
  while (p + 2 <= n && s[p] == 0xFF) {
    while (s[p + 1] == 0xFF) {  // fill bytes
      if (p + 3 > n) return 0;
      ++p;
    }
    const uint8_t marker = s[p + 1];
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
      p += 2;
    } else if (marker == 0xD9) {
      return p + 2;
    } else if (marker == 0xDA) {
      p += 2;
      // Entropy-coded data: jump from one 0xFF to the next (memchr is many
      // times faster than a byte loop over a camera-sized file).
      while (n - p >= 2) {
        const void* ff = std::memchr(s + p, 0xFF, n - p - 1);
        if (ff == nullptr) {
          p = n - 1;
          break;
        }
        p = uint64_t(static_cast<const uint8_t*>(ff) - s);
        if (s[p + 1] == 0xD9) break;
        ++p;
      }
    } else {
      if (p + 4 > n) return 0;
      p += 2 + ((uint64_t(s[p + 2]) << 8) | s[p + 3]);
    }
  }
  return 0;
}
