// Loaders of the image and histogram resources.
#include "ob/core/core_datetime.h"
#include "ob/core/core_file.h"
#include "ob/core/core_log.h"
#include "ob/core/core_resource_file.h"
#include "ob/image/image.h"
#include "ob/image/image_cache.h"
#include "ob/image/image_histogram_json.h"

namespace {

// True when the image must be decoded again: no valid image, or the file is
// missing or changed since.
bool is_stale(const image_t& image, uint64_t value, const string_t& path) {
  if (!image_is_valid(image)) return true;
  fileinfo_t info;
  if (!file_query(info, path)) return true;
  // Any difference counts, not just a newer file: with 200 stored, a file restored with timestamp
  // 150 is decoded again.
  return static_cast<uint64_t>(info.timestamp) != value;
}

}  // namespace

// Tries a cheap path first, acquiring what is already published and comparing timestamps, and
// takes the lock only when that fails. Returning true from the cheap path leaves the resource
// acquired; its other exits give the acquisition back.
bool imageresource_load(imageresource& obj, const string_t& path) {
  imageresource_reset(obj);
  if (string_is_empty(path) || !resource_open(obj.resource, path)) return false;
  if (imageresource_acquire(obj)) {
    fileinfo_t info;
    if (!file_query(info, path)) {
      imageresource_unacquire(obj);
      return false;
    }
    if (static_cast<uint64_t>(info.timestamp) == imageresource_timestamp(obj)) return true;
    imageresource_unacquire(obj);
  }
  image_t* image = nullptr;
  uint64_t value = 0;
  Version version;
  if (!imageresource_lock(obj, image, value, version)) return false;
  // Checked again under the lock, because another user may have decoded the file since the test
  // above. The image, value and version then go back unchanged.
  if (!is_stale(*image, value, path)) return imageresource_unlock(obj, image, value, version);

  stopwatch_t timer;
  timer_init(timer);
  timer_start(timer, 0, TIMEUNIT_Infinite);
  fileresource file;
  fileresource_init(file);
  // The decoder reads the buffer owned by file, which is therefore freed only after the timestamp
  // and version have been taken from it.
  bool ok = fileresource_load(file, path) && image_decode(*image, fileresource_ptr(file)->buffer);
  if (ok) {
    // Taken from the loaded file rather than an earlier query, so the stored timestamp goes with
    // the bytes that were decoded.
    value = fileresource_timestamp(file);
    version_assign(version, fileresource_version(file));
    const pixelformat_t& f = image_pixelinfo(*image);
    log_printf(LOGLEVEL_Verbose, LOGCATEGORY_Image, "decoded %ux%u %s in %.2f ms: %s", f.width, f.height,
               string_cstr(ImageFormat_to_string(image->format)), timer_elapsed_f(timer, TIMEUNIT_Milliseconds), string_cstr(path));
  } else {
    value = 0;
    version_reset(version);
  }
  fileresource_free(file);
  return imageresource_unlock(obj, ok ? image : nullptr, value, version);
}

bool imageresource_save(imageresource& obj, const string_t& path, uint32_t flags, ImageFormat format,
                        const pixels_t& pixels) {
  // Encoding works on a temporary image before the resource is locked, so the lock is not held
  // during the compression.
  buffer_t encoded;
  buffer_init(encoded);
  image_t image;
  image_init(image);
  // An encoder failure leaves the bytes empty: the image is still published.
  if (!image_set(image, format, pixels) || !image_encode(image, encoded)) buffer_clear(encoded);
  image_free(image);
  const bool ok = imageresource_save_encoded(obj, path, flags, format, pixels, encoded);
  buffer_free(encoded);
  return ok;
}

bool imageresource_save_encoded(imageresource& obj, const string_t& path, uint32_t flags, ImageFormat format,
                                const pixels_t& pixels, const buffer_t& encoded) {
  imageresource_reset(obj);
  if (string_is_empty(path) || !resource_open(obj.resource, path)) return false;
  image_t* image = nullptr;
  uint64_t value = 0;
  Version version;
  if (!imageresource_lock(obj, image, value, version)) return false;
  image_set(*image, format, pixels);
  // Cleared before the save is tried, so a failed or skipped save leaves 0, and is_stale then
  // reports a mismatch for a file with any other timestamp.
  value = 0;
  version_reset(version);
  if (buffer_num_bytes(encoded) > 0) {
    fileresource file;
    fileresource_init(file);
    if (fileresource_save(file, path, flags, encoded)) {
      value = fileresource_timestamp(file);
      version_assign(version, fileresource_version(file));
    }
    fileresource_free(file);
  }
  // The image is handed over whether or not the file was written, so the result is that of the
  // unlock and does not tell if the save succeeded.
  return imageresource_unlock(obj, image, value, version);
}

bool histogramresource_load(histogramresource& obj, const string_t& path) {
  histogramresource_reset(obj);
  fileinfo_t info;
  // The timestamp is queried before the JSON is read: if the file changes in between, the older
  // time is stored and still differs from the file's new one.
  if (!file_query(info, path) || !resource_open(obj.resource, path)) return false;
  histogram_t* histogram = nullptr;
  uint64_t value = 0;
  Version version;
  if (!histogramresource_lock(obj, histogram, value, version)) return false;
  path_t file;
  path_init(file);
  path_set(file, path);
  const bool ok = histogram_read_json(*histogram, file);
  path_free(file);
  if (ok) {
    value = static_cast<uint64_t>(info.timestamp);
    // The reader gives back no version, so the one received with the lock is raised instead of
    // assigned from a file.
    version_raise(version);
  }
  // The unlock stands first in the condition so that it also runs after a failed read; with ok
  // first, the short circuit would leave the resource locked.
  return histogramresource_unlock(obj, ok ? histogram : nullptr, value, version) && ok;
}
