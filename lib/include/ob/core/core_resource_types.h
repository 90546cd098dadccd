#pragma once
// The image pipeline's shared data kinds and their typed handles:
//   imageresource      slot 1  image_t      a decoded image
//   exifresource       slot 2  exif_t       a photo's capture summary
//   histogramresource  slot 3  histogram_t  a photo's histogram
// Each new data object lives in its own "res" block whose release frees it
// (image_free, exif_free, histogram_free).
//
// The records here are the minimal forms the handles need: the fields and the
// life cycle (init/free) of each record, without decoding, reading metadata or
// computing histograms, which belong to the image pipeline together with the
// handles' loaders.
#include <cstdint>

#include "ob/core/core_pixels.h"
#include "ob/core/core_resource_handle.h"
#include "ob/core/core_string.h"
#include "ob/core/core_vocab.h"
#include "ob/core/inline/core_array.h"

// --- decoded image ------------------------------------------------------------
struct image_t {
  ImageFormat format = IMAGEFORMAT_Unknown;  // what the source file was
  pixels_t pixels;                           // owned; copies share the bytes
};

void image_init(image_t& obj);  // format Unknown, empty pixels
void image_free(image_t& obj);
// Pixels present, width and height not 0, a pixel format other than None.
bool image_is_valid(const image_t& obj);

// --- capture summary ----------------------------------------------------------
struct exifproperty_t {
  uint32_t kind = 10;  // recognised property (0..9); 10 until it is set
  string_t path;       // XMP path
  string_t value;
};

struct exif_t {
  bool valid = false;                       // the summary was read
  array_t<exifproperty_t> properties;       // in the order read; owns their texts
  uint32_t width = 0;
  uint32_t height = 0;
  Orientation orientation = ORIENTATION_Unknown;
  string_t date;
  string_t aperture;
  string_t exposure_time;
  string_t iso;
  string_t focal_length;
  string_t user_comment;
  int32_t rating = 0;  // 0..5
};

void exif_init(exif_t& obj);
void exif_free(exif_t& obj);

// --- histogram ----------------------------------------------------------------
// A handle on one shared block (tag "hst") of 1029 floats: for luminance, red,
// green and blue a maximum and 256 bins, then the clipped maximum.
constexpr uint32_t HISTOGRAM_NUM_VALUES = 1029;

struct histogram_t {
  float* block = nullptr;
};

void histogram_init(histogram_t& obj);
bool histogram_is_valid(const histogram_t& obj);
const float* histogram_data(const histogram_t& obj);  // asserts histogram_is_valid(obj)
// The block for writing, allocated zero-filled when the handle has none.
bool histogram_lock(histogram_t& obj, float** out);
inline void histogram_unlock(histogram_t&) {}
// Shares the source's block.
void histogram_assign(histogram_t& obj, const histogram_t& source);
void histogram_free(histogram_t& obj);

// --- handles ------------------------------------------------------------------
struct imageresourcekind_t {
  using type = image_t;
  static constexpr uint32_t slot = RESOURCESLOT_Image;
  static image_t* create();
};
struct exifresourcekind_t {
  using type = exif_t;
  static constexpr uint32_t slot = RESOURCESLOT_Exif;
  static exif_t* create();
};
struct histogramresourcekind_t {
  using type = histogram_t;
  static constexpr uint32_t slot = RESOURCESLOT_Histogram;
  static histogram_t* create();
};

OB_RESOURCE_HANDLE(imageresource, imageresourcekind_t)
OB_RESOURCE_HANDLE(exifresource, exifresourcekind_t)
OB_RESOURCE_HANDLE(histogramresource, histogramresourcekind_t)
