#pragma once
// Decoded images and their formats, and photo histograms.
//
// image_t (the record itself lives with the shared resources of the core) is
// what every part of the image pipeline passes around: the format of the file
// it came from and its pixels. The functions here are the thread-agnostic entry
// points: decoding and encoding go through the calling thread's ImageContext
// (image_context.h), which sets up that thread's codecs on first use.
//
// A histogram is one shared block of HISTOGRAM_NUM_VALUES floats: for
// luminance, red, green and blue a maximum followed by 256 bins, then the
// "clipped" maximum that scales a display without the clipped ends and the
// tallest spikes.
#include <cstdint>

#include "ob/core/core_buffer.h"
#include "ob/core/core_pixels.h"
#include "ob/core/core_resource_types.h"
#include "ob/core/core_string.h"

// --- decoded images ------------------------------------------------------------
// Format Unknown, pixels emptied (0 x 0, no format, orientation not known).
void image_clear(image_t& obj);
inline ImageFormat image_format(const image_t& obj) { return obj.format; }
inline pixels_t& image_pixels(image_t& obj) { return obj.pixels; }
inline const pixelformat_t& image_pixelinfo(const image_t& obj) { return obj.pixels.format; }
// Clears, then takes the format and shares the pixels (copied on a later write).
bool image_set(image_t& obj, ImageFormat format, const pixels_t& pixels);
// Runs the calling thread's decoder chain. False when no decoder accepts the
// bytes; the image is then not to be used.
bool image_decode(image_t& obj, const buffer_t& bytes);
// JPEG only (quality 92, orientation written into the file); any other format,
// or a failed encode, returns false and leaves the output unchanged.
bool image_encode(const image_t& obj, buffer_t& out);

// ".jpg", ".NEF" ... (leading dot included, case ignored); Unknown for anything
// else, CR3 files included.
ImageFormat image_format_from_extension(const string_t& extension);
// From the first bytes: JPEG, PNG, TIFF, TGA (with a colour map) or Unknown.
ImageFormat image_detect_format(const uint8_t* bytes, uint64_t count);
inline ImageFormat image_detect_format(const buffer_t& bytes) {
  return image_detect_format(buffer_data(bytes), buffer_num_bytes(bytes));
}

// EXIF orientation codes (1..8) and Orientation; other codes are not known (8),
// and None or not known write code 1.
Orientation orientation_from_exif(uint32_t code);
uint32_t orientation_to_exif(Orientation orientation);

// --- histograms ----------------------------------------------------------------
// Offsets of the channels in the block: the channel's maximum, then its bins.
enum : uint32_t {
  HISTOGRAM_Luminance = 0,
  HISTOGRAM_Red = 257,
  HISTOGRAM_Green = 514,
  HISTOGRAM_Blue = 771,
  HISTOGRAM_ClippedMax = 1028,
  HISTOGRAM_NumBins = 256,
};

// Drops what the handle held, then counts the pixels into a fresh block: each
// pixel adds 1 to the bins of its red, green and blue bytes and to the bin of
// its luminance (pixel_luminance); a luminance pixel counts in all four. False
// for an empty buffer and for ABGR pixels (the handle then keeps an all-zero
// block).
bool histogram_compute(histogram_t& obj, const pixels_t& pixels);
