// Finishing a download held in memory: probe, barcode scan, metadata
// mappings, save, preview levels and hash, all on the bytes as they came from
// the camera (the file is never read back).
#include <atomic>

#include "mtp_photofile.h"
#include "ob/core/core_assert.h"
#include "ob/core/core_datetime.h"
#include "ob/core/core_log.h"
#include "ob/core/core_log_limit.h"
#include "ob/core/core_stringarray.h"
#include "ob/image/image.h"
#include "ob/image/image_barcode.h"
#include "ob/image/image_cache.h"
#include "ob/image/image_context.h"
#include "ob/image/image_exif.h"
#include "ob/image/image_photofile.h"
#include "ob/mtp/mtp_camera.h"
#include "ob/mtp/mtp_context.h"
#include "ob/mtp/mtp_device.h"
#include "ob/mtp/mtp_object.h"

namespace {

// The image pipeline's scanner of the calling thread.
bool scan_with_thread_scanner(const image_t& image, bool restrict_formats, const string_t& formats,
                              mtpbarcode_t& found) {
  const String all_formats;
  return ob::MtpContext(true).barcodeScanner().scan(image, restrict_formats ? formats : all_formats, found.text,
                                                     found.format, found.location);
}

std::atomic<mtpbarcodescanner_fn> g_scanner{scan_with_thread_scanner};

}  // namespace

void mtpobject_set_barcode_scanner(mtpbarcodescanner_fn scanner) { g_scanner.store(scanner); }
mtpbarcodescanner_fn mtpobject_default_barcode_scanner() { return scan_with_thread_scanner; }

bool mtpobject_scan_barcode(mtpobject_t& obj, camera_t& camera, const buffer_t& bytes, image_t& decoded) {
  const mtpbarcodescanner_fn scanner = g_scanner.load();
  const mtpsessionsettings_t* s = mtpdevice_session_settings();
  if (scanner == nullptr || s == nullptr || s->barcode_scan_settings == nullptr) return false;
  bool restrict_formats = false;
  String formats;
  if (!s->barcode_scan_settings(camera, restrict_formats, formats)) return false;
  ob::PhotoRecord& p = obj.photo;
  OB_ASSERT(p.is_scanned == false);
  OB_ASSERT(string_is_empty(p.barcode_info));
  p.is_scanned = true;

  stopwatch_t timer;
  timer_init(timer);
  timer_start(timer, 0, TIMEUNIT_Infinite);
  if (!ImageContext(true).decode(bytes, decoded, decoded.pixels) || !image_is_valid(decoded)) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_Image, "failed to decode image: %s", string_cstr(p.computed_name));
    return false;
  }
  timer_stop(timer);
  log_printf(LOGLEVEL_Verbose, LOGCATEGORY_Image, "decoded %ux%u %s in %.2f ms: %s", decoded.pixels.format.width,
             decoded.pixels.format.height, string_cstr(ImageFormat_to_string(decoded.format)),
             double(timer_elapsed_f(timer, TIMEUNIT_Milliseconds)), string_cstr(p.computed_name));

  mtpbarcode_t found;
  if (!scanner(decoded, restrict_formats, formats, found) || string_is_empty(found.text)) return false;
  string_assign(p.barcode_info, found.text);
  string_assign(p.barcode_format, found.format);
  p.barcode_location = found.location;
  if (s->rename_with_barcode != nullptr) s->rename_with_barcode(camera, p);
  return true;
}

bool mtpobject_apply_metadata(mtpobject_t& obj, const camera_t& camera, buffer_t& bytes) {
  const mtpsessionsettings_t* s = mtpdevice_session_settings();
  if (s == nullptr || s->add_metadata == nullptr || s->metadata_mapping == nullptr ||
      s->expand_metadata == nullptr || !s->add_metadata())
    return false;
  stringarray_t values;
  stringarray_init(values);
  bool any = false;
  for (uint32_t i = 0; i < exif_num_metadata_fields(); ++i) {
    String field, mapping, value;
    string_set_cstr(field, exif_metadata_field(i));
    s->metadata_mapping(field, mapping);
    if (string_has_text(mapping)) s->expand_metadata(camera, obj.photo, mapping, value);
    any = any || string_has_text(value);
    stringarray_append(values, value);
  }
  // Only a successful write changes the bytes; a failed one leaves the photo
  // as the camera sent it, said naming the photo and why.
  std::string why;
  const bool written = any && exif_apply_metadata(bytes, values, &why);
  stringarray_free(values);
  if (any && !written)
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_Camera, "metadata mappings not written into the photo %s: %s",
               string_cstr(log_cut(obj.photo.computed_name)), why.c_str());
  return written;
}

void mtpobject_cache_preview(const mtpobject_t& obj, const image_t& decoded, const buffer_t& saved) {
  ob::MtpContext context(true);
  const folder_t& folder = context.cacheFolder();
  if (!folder_has_text(folder)) return;
  const bool from_decoded = image_is_valid(decoded);
  if (!from_decoded && !context.cacheImages()) return;
  cachedimage_t job;
  cachedimage_init(job);
  if (from_decoded) {
    cachedimage_create(job, folder, decoded, obj.photo.uuid, context.maxTextureSize());
  } else {
    // The bytes just saved, not the file read back (a large JPEG decoded at a
    // reduced size that its largest level still fits in).
    cachedimage_create_from_bytes(job, folder, saved, obj.photo.uuid, context.maxTextureSize());
  }
  cachedimage_free(job);
}

bool mtpobject_save_buffer(mtpobject_t& obj, camera_t& camera, const buffer_t& bytes) {
  OB_ASSERT(obj.is_saved == false);
  ob::PhotoRecord& p = obj.photo;
  const uint64_t n = bytes.data != nullptr ? bytes.num_bytes : 0;
  // Against the camera's size: a re-shot photo's record holds its earlier file's.
  if (n != obj.objectinfo.num_bytes)
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_Camera, "PTP download size mismatch: %llu (expected %llu)",
               (unsigned long long)n, (unsigned long long)obj.objectinfo.num_bytes);
  p.num_bytes = n;
  mtpphoto_probe(p, bytes);

  // Decoded into the thread's scratch image when it keeps one (transfer
  // threads do), so a photo's pixels are not taken afresh each time; a large
  // photo's are given back once its camera's queue is empty
  // (MtpContext::afterPhoto).
  image_t fresh;
  image_init(fresh);
  image_t* scratch = ImageContext(false).scratchImage();
  image_t& decoded = scratch != nullptr ? *scratch : fresh;
  image_clear(decoded);
  mtpobject_scan_barcode(obj, camera, bytes, decoded);

  // The bytes that are saved and hashed: the camera's, or the tagged copy.
  buffer_t file;
  buffer_init_reference(file, bytes.data, n);
  if (mtpobject_apply_metadata(obj, camera, file)) p.num_bytes = buffer_num_bytes(file);

  String download, fallback, stem, ext;
  mtpobject_folders(download, fallback);
  mtpobject_disk_name(obj, stem, ext);
  const bool saved = photo_save(download, fallback, stem, ext, true, p.name, p.filename, file);
  if (saved) {
    obj.is_saved = true;
    obj.save_published = false;
    p.location = PHOTOLOCATION_LocalDisk;
    mtpobject_file_saved(obj);
    mtpobject_cache_preview(obj, decoded, file);
    if (p.is_image) photo_hash_buffer(p.hash, p.filename, file);
  }
  buffer_free(file);
  image_clear(decoded);
  image_free(fresh);
  return saved;
}
