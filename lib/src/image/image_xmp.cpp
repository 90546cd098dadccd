// User metadata and ratings written into photo files through exempi.
//
// exempi opens files only by path, so an update goes through a private
// temporary file: the photo bytes are written there, updated in place by the
// toolkit's format handler, and read back. The caller's bytes change only when
// the whole update succeeded.
#include <exempi/xmp.h>
#include <exempi/xmpconsts.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

#include "image/image_bounds.h"
#include "image/image_state.h"
#include "ob/core/core_assert.h"
#include "ob/core/core_file.h"
#include "ob/core/core_log.h"
#include "ob/core/core_log_limit.h"
#include "ob/image/image.h"
#include "ob/image/image_exif.h"
#include "ob/image/image_xmpcheck.h"

namespace {

enum WriteMode { WRITE_LocalizedText, WRITE_Simple, WRITE_OrderedArray };

struct metadatafield_t {
  const char* name;
  const char* property;
  WriteMode mode;
};

const metadatafield_t kFields[] = {
    {"UserComment", "exif:UserComment", WRITE_LocalizedText},
    {"ImageDescription", "dc:description", WRITE_LocalizedText},
    {"Copyright", "tiff:Copyright", WRITE_Simple},
    {"Artist", "dc:creator", WRITE_OrderedArray},
};
constexpr uint32_t kNumFields = sizeof(kFields) / sizeof(kFields[0]);

// The namespace of "prefix:Name", or null for a prefix without one.
const char* namespace_of(const char* property, const char** name) {
  static const struct {
    const char* prefix;
    const char* uri;
  } kPrefixes[] = {{"exif:", NS_EXIF}, {"tiff:", NS_TIFF}, {"dc:", NS_DC}};
  for (const auto& p : kPrefixes) {
    const size_t n = std::strlen(p.prefix);
    if (std::strncmp(property, p.prefix, n) == 0) {
      *name = property + n;
      return p.uri;
    }
  }
  return nullptr;
}

// The toolkit is process-wide and never shut down: photos are tagged until
// the program ends.
bool xmp_ready() {
  static std::once_flag once;
  static bool ok = false;
  std::call_once(once, [] { ok = xmp_init(); });
  return ok;
}

XmpContainer container_of(const buffer_t& bytes) {
  return xmpcheck_container(buffer_data(bytes), buffer_num_bytes(bytes));
}

const char* suffix_for(const buffer_t& bytes) {
  switch (container_of(bytes)) {
    case XMPCONTAINER_Jpeg: return ".jpg";
    case XMPCONTAINER_Tiff: return ".tif";
    case XMPCONTAINER_Png: return ".png";
    case XMPCONTAINER_Media: return ".mp4";
    case XMPCONTAINER_Webp: return ".webp";
    default: return ".dat";
  }
}

// A private (0600) file holding the bytes; its path, or empty on failure.
std::string temp_write(const buffer_t& bytes) {
  const char* base = std::getenv("TMPDIR");
  std::string path = std::string(base != nullptr && base[0] == '/' ? base : "/tmp") + "/obxmp_XXXXXX";
  const char* suffix = suffix_for(bytes);
  path += suffix;
  const int fd = mkstemps(path.data(), static_cast<int>(std::strlen(suffix)));
  if (fd < 0) return std::string();
  const uint8_t* p = buffer_data(bytes);
  uint64_t left = buffer_num_bytes(bytes);
  bool ok = true;
  while (ok && left != 0) {
    const ssize_t n = ::write(fd, p, left);
    ok = n > 0;
    if (ok) {
      p += n;
      left -= uint64_t(n);
    }
  }
  ok = ::close(fd) == 0 && ok;
  if (!ok) {
    ::unlink(path.c_str());
    return std::string();
  }
  return path;
}

using edit_fn = bool (*)(XmpPtr xmp, const void* context);

// Where a JPEG's picture data begins: the first marker after the start of
// image that is neither an application segment (APP0..APP15, where EXIF, XMP
// and IPTC live) nor a comment. 0 when the bytes are not such a JPEG.
uint64_t jpeg_metadata_end(const buffer_t& bytes) {
  const uint8_t* s = buffer_data(bytes);
  const uint64_t n = buffer_num_bytes(bytes);
  if (image_detect_format(bytes) != IMAGEFORMAT_JPEG) return 0;
  uint64_t p = 2;
  while (p + 4 <= n && s[p] == 0xFF && ((s[p + 1] >= 0xE0 && s[p + 1] <= 0xEF) || s[p + 1] == 0xFE)) {
    const uint64_t segment = (uint64_t(s[p + 2]) << 8) | s[p + 3];
    if (segment < 2 || segment > n - p - 2) return 0;
    p += 2 + segment;
  }
  return p + 2 <= n && s[p] == 0xFF ? p : 0;
}

bool xmp_update_file(buffer_t& bytes, edit_fn edit, const void* context);

// The photo with its first `end` bytes (start of image and metadata segments)
// replaced by the count bytes of head. Written into the thread's scratch block
// when it keeps one that no earlier photo still holds, so a transfer thread
// does not take, clear and fault in a block of the photo's size for every
// photo; the bytes then share that block. Every byte of the block up to the
// photo's end is written, so it is not cleared first.
bool splice(buffer_t& bytes, uint64_t end, const uint8_t* head, uint64_t count) {
  const uint64_t tail = buffer_num_bytes(bytes) - end, total = count + tail;
  buffer_t fresh;
  buffer_init(fresh);
  buffer_t* scratch = imagestate_scratch_bytes();
  buffer_t& out = scratch != nullptr ? *scratch : fresh;
  // Emptied first, so a block still shared is dropped rather than copied; a
  // new one has a little room over, for the next photo being a little larger.
  buffer_clear(out);
  buffer_set_flags(out, 0, BUFFERFLAG_NoZero);
  const bool grown = buffer_max_bytes(out) >= total || buffer_reserve(out, total + total / 16);
  uint8_t* p = nullptr;
  bool ok = grown && buffer_lock(out, total, &p);
  if (ok) {
    std::memcpy(p, head, count);
    std::memcpy(p + count, buffer_data(bytes) + end, tail);
    buffer_unlock(out, total);
    // The photo's own settings stay: only this copy is written in full.
    const uint32_t memory_flags = bytes.memory_flags, flags = bytes.flags;
    ok = buffer_copy(bytes, out);
    buffer_set_flags(bytes, memory_flags, flags);
  }
  buffer_free(fresh);
  return ok;
}

// Opens the photo for update, applies the edit to its XMP (a fresh packet when
// it has none), puts it back and replaces the bytes with the updated file.
// The toolkit reads and rewrites only a JPEG's metadata segments, so it is
// handed just those (closed by an end of image) instead of the whole photo,
// and the picture data is joined to what it gives back: a camera's photo is
// then not written to a file, rewritten and read back for a few hundred bytes
// of metadata.
bool xmp_update(buffer_t& bytes, edit_fn edit, const void* context) {
  const uint64_t end = jpeg_metadata_end(bytes);
  if (end == 0) return xmp_update_file(bytes, edit, context);
  buffer_t head;
  buffer_init(head);
  bool ok = buffer_set_data(head, buffer_data(bytes), end) && buffer_append(head, "\xFF\xD9", 2) &&
            xmp_update_file(head, edit, context);
  const uint64_t n = buffer_num_bytes(head);
  // What comes back must still be a start of image, segments and the end.
  ok = ok && n >= 4 && buffer_data(head)[0] == 0xFF && buffer_data(head)[1] == 0xD8 &&
       buffer_data(head)[n - 2] == 0xFF && buffer_data(head)[n - 1] == 0xD9 && jpeg_metadata_end(head) == n - 2;
  ok = ok && splice(bytes, end, buffer_data(head), n - 2);
  buffer_free(head);
  // A header the toolkit does not take alone: the whole photo, as any file.
  return ok || xmp_update_file(bytes, edit, context);
}

// Whether the toolkit's format for the file is the handler whose packets
// xmpcheck_file found: a media file is QuickTime or MP4 by its brands.
bool handled_as_checked(const buffer_t& bytes, XmpFileType type) {
  switch (container_of(bytes)) {
    case XMPCONTAINER_Jpeg: return type == XMP_FT_JPEG;
    case XMPCONTAINER_Tiff: return type == XMP_FT_TIFF;
    case XMPCONTAINER_Png: return type == XMP_FT_PNG;
    case XMPCONTAINER_Media: return type == XMP_FT_MPEG4 || type == XMP_FT_MOV;
    case XMPCONTAINER_Webp: return type == XMP_FT_WEBP;
    default: return false;
  }
}

// The chunk of a WebP that holds its picture (VP8 or VP8L), whole; empty
// when there is none.
std::string webp_picture(const buffer_t& bytes) {
  const uint8_t* s = buffer_data(bytes);
  const uint64_t n = buffer_num_bytes(bytes);
  uint64_t p = 12;
  while (n >= 12 && n - p >= 8) {
    const uint64_t size = uint64_t(s[p + 4]) | (uint64_t(s[p + 5]) << 8) | (uint64_t(s[p + 6]) << 16) |
                          (uint64_t(s[p + 7]) << 24);
    if (size > n - p - 8) break;
    if (std::memcmp(s + p, "VP8 ", 4) == 0 || std::memcmp(s + p, "VP8L", 4) == 0) {
      return std::string(reinterpret_cast<const char*>(s + p), 8 + size);
    }
    // An odd chunk's pad byte may be missing from the last one.
    if (size + (size & 1) > n - p - 8) break;
    p += 8 + size + (size & 1);
  }
  return std::string();
}

bool xmp_update_file(buffer_t& bytes, edit_fn edit, const void* context) {
  if (buffer_is_empty(bytes) || !xmp_ready()) return false;
  // Every packet the handler will parse keeps the bounds (the callers name
  // why not); any other format never reaches the toolkit.
  if (!xmpcheck_file(buffer_data(bytes), buffer_num_bytes(bytes), nullptr)) return false;
  const std::string path = temp_write(bytes);
  if (path.empty()) return false;
  bool ok = false;
  // Only the handler whose packets were checked may take the file: a JPEG
  // that the JPEG handler declines is not offered to the others.
  XmpFilePtr file = handled_as_checked(bytes, xmp_files_check_file_format(path.c_str()))
                        ? xmp_files_open_new(path.c_str(),
                                             XmpOpenFileOptions(XMP_OPEN_FORUPDATE | XMP_OPEN_USESMARTHANDLER))
                        : nullptr;
  if (file != nullptr) {
    XmpPtr xmp = xmp_files_get_new_xmp(file);
    if (xmp == nullptr) xmp = xmp_new_empty();
    if (xmp != nullptr && edit(xmp, context) && xmp_files_can_put_xmp(file, xmp)) {
      ok = xmp_files_put_xmp(file, xmp);
    }
    if (xmp != nullptr) xmp_free(xmp);
    ok = xmp_files_close(file, XMP_CLOSE_NOOPTION) && ok;
    xmp_files_free(file);
  }
  // Said with the toolkit's reason; a JPEG's metadata segments alone are
  // tried first and may be declined before the whole file is.
  if (!ok && container_of(bytes) != XMPCONTAINER_Jpeg) {
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_Image, "XMP of the photo not written: the XMP toolkit %s (error %d)",
               file == nullptr ? "does not open it for update" : "could not write its packet", xmp_get_error());
  }
  if (ok) {
    buffer_t updated;
    buffer_init(updated);
    string_t p;
    string_init_cstr(p, path.c_str());
    ok = file_load(p, updated, nullptr) && buffer_has_data(updated);
    // The picture of a WebP must come back as it went in.
    if (ok && container_of(bytes) == XMPCONTAINER_Webp && webp_picture(updated) != webp_picture(bytes)) {
      log_printf(LOGLEVEL_Warning, LOGCATEGORY_Image,
                 "XMP of the photo not written: the WebP writer changed its picture");
      ok = false;
    }
    if (ok) ok = buffer_copy(bytes, updated);
    string_free(p);
    buffer_free(updated);
  }
  ::unlink(path.c_str());
  return ok;
}

bool edit_metadata(XmpPtr xmp, const void* context) {
  const stringarray_t& values = *static_cast<const stringarray_t*>(context);
  for (uint32_t i = 0; i < kNumFields; ++i) {
    const string_t& value = stringarray_get(values, i);
    if (string_is_empty(value)) continue;
    const metadatafield_t& field = kFields[i];
    const char* name = nullptr;
    const char* ns = namespace_of(field.property, &name);
    if (ns == nullptr) {
      log_printf(LOGLEVEL_Warning, LOGCATEGORY_Image, "cannot write %s via XMP: no usable mapping", field.name);
      continue;
    }
    const char* text = string_cstr(value);
    bool ok = false;
    switch (field.mode) {
      case WRITE_LocalizedText: ok = xmp_set_localized_text(xmp, ns, name, "", "x-default", text, 0); break;
      case WRITE_Simple: ok = xmp_set_property(xmp, ns, name, text, 0); break;
      case WRITE_OrderedArray:
        xmp_delete_property(xmp, ns, name);
        ok = xmp_append_array_item(xmp, ns, name, XMP_PROP_ARRAY_IS_ORDERED, text, 0);
        break;
    }
    if (!ok) return false;
    log_printf(LOGLEVEL_Info, LOGCATEGORY_Image, "photo metadata written (%s): %s", field.property, text);
  }
  return true;
}

bool edit_rating(XmpPtr xmp, const void* context) {
  const uint32_t rating = *static_cast<const uint32_t*>(context);
  const std::string text = std::to_string(rating);
  return xmp_set_property(xmp, NS_XAP, "Rating", text.c_str(), 0);
}

// A packet past the bounds is left out, said once per reading.
bool packet_bounded(const uint8_t* packet, uint64_t count) {
  std::string why;
  if (xmpcheck_packet(packet, count, &why)) return true;
  log_printf(LOGLEVEL_Warning, LOGCATEGORY_Image, "XMP packet left out: %s", why.c_str());
  return false;
}

// Why the toolkit does not write into a file of a kind whose packets are
// checked; empty when it does. Its WebP writer loses the picture of a WebP
// without the extended header (it adds one and drops the picture's chunk),
// so only extended ones are written.
std::string not_written(const buffer_t& bytes) {
  if (container_of(bytes) != XMPCONTAINER_Webp) return std::string();
  const uint8_t* s = buffer_data(bytes);
  if (buffer_num_bytes(bytes) >= 16 && std::memcmp(s + 12, "VP8X", 4) == 0) return std::string();
  return "the XMP writer would drop the picture of a WebP without an extended header";
}

// Why a write into the bytes is refused before the toolkit sees them (said
// in the log); empty when it may go ahead. A format whose packets are not
// checked, or that the toolkit does not write, is never written, which is no
// fault of the photo. A JPEG that no decoder reads for the count of its
// marker segments is not walked by the writer either.
std::string write_refused(const buffer_t& bytes) {
  std::string why;
  const uint8_t* s = buffer_data(bytes);
  const uint64_t n = buffer_num_bytes(bytes);
  if (container_of(bytes) == XMPCONTAINER_Jpeg && imagebounds_jpeg(s, n) == IMAGEBOUND_Segments) {
    why = std::string("the photo ") + imagebounds_reason(IMAGEBOUND_Segments);
  } else if (!xmpcheck_file(s, n, &why)) {
    log_printf(container_of(bytes) == XMPCONTAINER_Other ? LOGLEVEL_Info : LOGLEVEL_Warning, LOGCATEGORY_Image,
               "XMP of the photo not written: %s", why.c_str());
    return why;
  } else {
    why = not_written(bytes);
    if (why.empty()) return why;
  }
  log_printf(LOGLEVEL_Warning, LOGCATEGORY_Image, "XMP of the photo not written: %s", why.c_str());
  return why;
}

}  // namespace

bool exif_read_xmp_rating(const uint8_t* packet, uint64_t count, std::string* value) {
  if (count == 0 || !packet_bounded(packet, count) || !xmp_ready()) return false;
  XmpPtr xmp = xmp_new(reinterpret_cast<const char*>(packet), count);
  if (xmp == nullptr) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_Image, "failed to parse XMP data");
    return false;
  }
  XmpStringPtr text = xmp_string_new();
  const bool found = xmp_get_property(xmp, NS_XAP, "Rating", text, nullptr);
  if (found) *value = xmp_string_cstr(text);
  xmp_string_free(text);
  xmp_free(xmp);
  return found;
}

bool exif_read_xmp(exif_t& obj, const uint8_t* packet, uint64_t count) {
  if (count == 0 || !packet_bounded(packet, count) || !xmp_ready()) return false;
  XmpPtr xmp = xmp_new(reinterpret_cast<const char*>(packet), count);
  if (xmp == nullptr) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_Image, "failed to parse XMP data");
    return false;
  }
  XmpIteratorPtr iterator = xmp_iterator_new(xmp, nullptr, nullptr, XMP_ITER_PROPERTIES);
  XmpStringPtr schema = xmp_string_new();
  XmpStringPtr path = xmp_string_new();
  XmpStringPtr value = xmp_string_new();
  uint32_t options = 0;
  while (iterator != nullptr && xmp_iterator_next(iterator, schema, path, value, &options)) {
    const char* ns = xmp_string_cstr(schema);
    const char* name = xmp_string_cstr(path);
    if (ns == nullptr || name == nullptr || ns[0] == '\0' || name[0] == '\0') continue;
    uint32_t kind = 0;
    while (kind < EXIFKIND_Count && std::strcmp(name, exif_kind_path(kind)) != 0) ++kind;
    if (kind == EXIFKIND_Count) continue;
    std::string text = xmp_string_cstr(value) != nullptr ? xmp_string_cstr(value) : "";
    if (text.empty() && XMP_IS_ARRAY_ALTTEXT(options)) {
      // A localized text: its default-language item.
      const char* colon = std::strchr(name, ':');
      XmpStringPtr item = xmp_string_new();
      if (xmp_get_localized_text(xmp, ns, colon != nullptr ? colon + 1 : name, "", "x-default", nullptr, item,
                                 nullptr)) {
        text = xmp_string_cstr(item);
      }
      xmp_string_free(item);
    }
    if (!exif_store(obj, kind, text.c_str())) {
      log_printf(LOGLEVEL_Error, LOGCATEGORY_Image, "failed to parse XMP data");
      break;
    }
  }
  xmp_string_free(value);
  xmp_string_free(path);
  xmp_string_free(schema);
  if (iterator != nullptr) xmp_iterator_free(iterator);
  xmp_free(xmp);
  return true;
}

uint32_t exif_num_metadata_fields() { return kNumFields; }

const char* exif_metadata_field(uint32_t index) {
  if (!OB_ASSERT(index < kNumFields)) return "";
  return kFields[index].name;
}

bool exif_write_metadata(buffer_t& bytes, const stringarray_t& values, std::string* why) {
  if (!OB_ASSERT(stringarray_size(values) == kNumFields)) return false;
  std::string refused = write_refused(bytes);
  if (refused.empty() && !xmp_update(bytes, edit_metadata, &values)) refused = "the XMP toolkit could not write it";
  if (refused.empty()) return true;
  log_printf(LOGLEVEL_Error, LOGCATEGORY_Image, "failed to modify XMP data");
  if (why != nullptr) *why = refused;
  return false;
}

bool exif_apply_metadata(buffer_t& bytes, const stringarray_t& values, std::string* why) {
  if (!OB_ASSERT(stringarray_size(values) == kNumFields)) return false;
  bool any = false;
  for (uint32_t i = 0; i < kNumFields; ++i) any = any || string_has_text(stringarray_get(values, i));
  if (!any) return true;
  return exif_write_metadata(bytes, values, why);
}

bool exif_write_rating(buffer_t& bytes, uint32_t rating) {
  if (!write_refused(bytes).empty() || !xmp_update(bytes, edit_rating, &rating)) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_Image, "failed to write rating to XMP data");
    return false;
  }
  return true;
}

bool exif_apply_rating(buffer_t& bytes, uint32_t rating) { return exif_write_rating(bytes, rating); }

photorating_t photo_write_rating_file(const string_t& path, uint32_t rating, std::string* why) {
  buffer_t bytes;
  buffer_init(bytes);
  photorating_t result = PHOTORATING_Failed;
  std::string refused;
  if (!file_load(path, bytes, nullptr)) {
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_Image, "failed to load photo for rating update: %s", string_cstr(path));
  } else if (refused = write_refused(bytes); !refused.empty()) {
    // A format the toolkit does not write keeps the rating in the catalogue
    // alone, said with the reason; one whose packet is past the bounds keeps
    // the rating it had.
    if (container_of(bytes) == XMPCONTAINER_Other || !not_written(bytes).empty()) {
      log_printf(LOGLEVEL_Warning, LOGCATEGORY_Image, "rating kept in the catalogue only, not in the file %s: %s",
                 string_cstr(log_cut(path)), refused.c_str());
      result = PHOTORATING_NotCarried;
    } else {
      log_printf(LOGLEVEL_Warning, LOGCATEGORY_Image, "failed to write rating to photo metadata: %s",
                 string_cstr(path));
      if (why != nullptr) *why = refused;
      result = PHOTORATING_Refused;
    }
  } else if (!exif_apply_rating(bytes, rating)) {
    // A JPEG, TIFF or PNG the toolkit could not update is a damaged one.
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_Image, "failed to write rating to photo metadata: %s", string_cstr(path));
  } else if (!file_save_atomic(path, buffer_data(bytes), buffer_num_bytes(bytes), FILEFLAG_Write)) {
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_Image, "failed to save photo after rating update: %s", string_cstr(path));
  } else {
    log_printf(LOGLEVEL_Info, LOGCATEGORY_Image, "rating written to photo metadata: %u %s", rating, string_cstr(path));
    result = PHOTORATING_Written;
  }
  buffer_free(bytes);
  return result;
}

bool photo_write_rating(const string_t& path, uint32_t rating) {
  return photo_write_rating_file(path, rating) == PHOTORATING_Written;
}
