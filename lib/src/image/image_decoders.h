#pragma once
// The decoders of a thread's image state besides JPEG and CR3 (private to the
// image library).
#include <cstdint>

#include "ob/core/core_pixels.h"
#include "ob/core/core_resource_types.h"
#include "ob/image/image_jpeg.h"

#include <libraw/libraw.h>

// A raw file's embedded JPEG thumbnail through LibRaw.
struct rawthumb_t {
  jpegcodec_t jpeg;
  libraw_data_t* raw = nullptr;  // none: every request is declined
};

bool rawthumb_init(rawthumb_t& obj);
void rawthumb_free(rawthumb_t& obj);
// Format Raw; orientation from LibRaw's flip value.
bool rawthumb_decode(rawthumb_t& obj, const uint8_t* bytes, uint64_t count, image_t& image, pixels_t& pixels);
// Any file LibRaw opens: its size (the inset crop when it has one) and
// orientation; the summary, when given, gets them too.
bool rawthumb_info(rawthumb_t& obj, const uint8_t* bytes, uint64_t count, ImageFormat* format,
                   pixelformat_t* pixelformat, exif_t* summary);

// OpenCV's imdecode as the last resort, for JPEG, PNG, TIFF, BMP, WebP and
// PNM files only: format Unknown; 1, 3 or 4 channels become L_8, RGB_888 or
// RGBA_8888, and deeper samples are scaled to 8 bits. A TIFF with an
// orientation tag comes already turned upright by OpenCV (orientation None);
// anything else as stored (orientation not known). A picture its bytes cannot
// hold is refused first (imagebounds_fits), and a PNG reaches OpenCV with
// its pixel chunks only.
bool ocvdecoder_decode(const uint8_t* bytes, uint64_t count, image_t& image, pixels_t& pixels);

// The picture size a JPEG, PNG, TIFF (first directory), BMP, WebP or PNM
// header declares, read without decoding. False when the header is not one of
// these, is cut, or declares no pixels.
bool imageheader_size(const uint8_t* bytes, uint64_t count, uint32_t* width, uint32_t* height);
