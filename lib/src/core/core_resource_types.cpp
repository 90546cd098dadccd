// The image pipeline's data kinds in shared resources: the minimal records and
// the construction of new slot objects.
#include <new>

#include "core/core_resource_internal.h"
#include "ob/core/core_assert.h"
#include "ob/core/core_resource_types.h"

namespace {

// Sets up and frees the image, exif and histogram records that live in shared slots. Each create()
// goes through create_in_block, which ties the record's free function to its memory block, so
// dropping the last block reference also frees what the record holds. Histogram values sit in a
// second block with its own reference count, which lets several histograms share them.
constexpr uint32_t TAG_HISTOGRAM = memory_tag("hst");

// A new record in its own "res" block; the block's last release frees what the
// record holds.
template <class T, void (*Init)(T&), void (*Free)(T&)>
T* create_in_block() {
  void* block = memory_alloc(sizeof(T), alignof(T), TAG_RESOURCE, 0);
  if (block == nullptr) return nullptr;
  T* obj = ::new (block) T();
  Init(*obj);
  // Set only after Init, so the callback always meets an initialized record. Free is a template
  // argument, so the lambda captures nothing and needs no user context.
  memory_set_atfree(
      block,
      [](void* data, void*) {
        T* record = static_cast<T*>(data);
        Free(*record);
        record->~T();
      },
      nullptr);
  return obj;
}

void exif_strings_init(exif_t& obj) {
  // exif_free lists the same strings; one added here must be added there too, or it is never
  // freed.
  string_t* texts[] = {&obj.date, &obj.aperture, &obj.exposure_time, &obj.iso, &obj.focal_length, &obj.user_comment};
  for (string_t* text : texts) string_init(*text);
}

}  // namespace

// --- decoded image ------------------------------------------------------------

void image_init(image_t& obj) {
  obj.format = IMAGEFORMAT_Unknown;
  pixels_init(obj.pixels);
}

void image_free(image_t& obj) {
  pixels_free(obj.pixels);
  obj.format = IMAGEFORMAT_Unknown;
}

// Validity rests on the pixels alone; the format may still be unknown.
bool image_is_valid(const image_t& obj) { return pixels_is_valid(obj.pixels); }

// --- capture summary ----------------------------------------------------------

void exif_init(exif_t& obj) {
  obj.valid = false;
  array_init(obj.properties);
  obj.width = 0;
  obj.height = 0;
  obj.orientation = ORIENTATION_Unknown;
  exif_strings_init(obj);
  obj.rating = 0;
}

void exif_free(exif_t& obj) {
  // The strings of each property are freed before the array, since they can't be reached once it
  // is gone.
  for (uint64_t i = 0; i < array_size(obj.properties); ++i) {
    exifproperty_t* property = array_at(obj.properties, i);
    string_free(property->path);
    string_free(property->value);
  }
  array_free(obj.properties);
  array_init(obj.properties);
  string_t* texts[] = {&obj.date, &obj.aperture, &obj.exposure_time, &obj.iso, &obj.focal_length, &obj.user_comment};
  for (string_t* text : texts) string_free(*text);
  // Size, orientation and rating keep their old values, so valid has to be checked before they are
  // used.
  obj.valid = false;
}

// --- histogram ----------------------------------------------------------------

void histogram_init(histogram_t& obj) { obj.block = nullptr; }

bool histogram_is_valid(const histogram_t& obj) { return obj.block != nullptr; }

const float* histogram_data(const histogram_t& obj) {
  OB_ASSERT(histogram_is_valid(obj));
  return obj.block;
}

// The first call allocates zeroed values and later calls return the same block with its contents.
// After histogram_assign the block is shared, so writes show in every histogram that refers to it.
// On failure out receives null.
bool histogram_lock(histogram_t& obj, float** out) {
  if (obj.block == nullptr) {
    obj.block = static_cast<float*>(
        memory_alloc(HISTOGRAM_NUM_VALUES * sizeof(float), alignof(float), TAG_HISTOGRAM, MEMORYFLAG_Zero));
  }
  if (out != nullptr) *out = obj.block;
  return obj.block != nullptr;
}

void histogram_assign(histogram_t& obj, const histogram_t& source) {
  // Retaining first keeps the block alive when both histograms already share it, or are the same
  // object.
  memory_retain(source.block);
  memory_release(obj.block);
  obj.block = source.block;
}

void histogram_free(histogram_t& obj) {
  memory_release(obj.block);
  obj.block = nullptr;
}

// --- slot objects -------------------------------------------------------------

image_t* imageresourcekind_t::create() { return create_in_block<image_t, image_init, image_free>(); }

exif_t* exifresourcekind_t::create() { return create_in_block<exif_t, exif_init, exif_free>(); }

histogram_t* histogramresourcekind_t::create() {
  return create_in_block<histogram_t, histogram_init, histogram_free>();
}
