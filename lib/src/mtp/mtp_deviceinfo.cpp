// DeviceInfo: parse, supported-code queries, overrides, the log cache and the
// text form.
#include "ob/mtp/mtp_deviceinfo.h"

#include <cstring>
#include <thread>

#include "mtp/mtp_fieldreader.h"
#include "ob/core/core_assert.h"
#include "ob/core/core_camerakey.h"
#include "ob/core/core_log.h"
#include "ob/mtp/mtp_buffer.h"
#include "ob/mtp/mtp_codes.h"

namespace {

// Turns a camera's PTP DeviceInfo dataset into a record, answers whether a code is supported, and
// prints the record as text. Parsing fills the lists that the queries search and the overrides
// edit, and keeps the raw bytes with the serial number's place in them. Logging compares those
// bytes with a process-wide cache, so a second camera of a known kind gets one line instead of the
// full text. Each record holds one reference on that cache from init to free, so the cache lives
// as long as any record does. Init, log and free must therefore run on one thread while records
// exist.
struct cacheentry_t {
  uint64_t type;  // the entry's position in the list
  buffer_t bytes;
};

// One per process, no lock: every use is on the thread that made it.
struct deviceinfocache_t {
  // Counts live records, not cache entries: init adds one and free takes one away.
  int32_t refcount = 0;
  array_t<cacheentry_t> entries;
  // Set when the count goes from 0 to 1 and reset when it returns to 0, so a different thread may
  // start the next cache.
  std::thread::id owner;
};
deviceinfocache_t mtpdeviceinfo_cache;

// With no reference held there is no owner yet, so any thread passes. After that only the thread
// that made the first reference does.
bool on_cache_thread() {
  return mtpdeviceinfo_cache.refcount <= 0 ||
         mtpdeviceinfo_cache.owner == std::this_thread::get_id();
}

// The outer array holds arrays that own memory, so each inner one is freed before the outer is
// cleared. Clearing alone would leak them. The outer array stays usable, which parse relies on.
void free_object_properties(mtpdeviceinfo_t& info) {
  const uint64_t n = array_size(info.object_properties);
  for (uint64_t i = 0; i < n; ++i) array_free(*array_at(info.object_properties, i));
  array_clear(info.object_properties);
}

bool contains(const array_t<uint16_t>& codes, uint16_t code) { return array_contains(codes, code); }

// Equal but for the serial number: same length, same bytes before and after it.
bool same_kind(const buffer_t& entry, const mtpdeviceinfo_t& info) {
  const uint64_t length = buffer_num_bytes(info.raw_bytes);
  // This has to come first: the offsets below belong to `info`, and they fit `entry` only when
  // both buffers have the same length.
  if (buffer_num_bytes(entry) != length) return false;
  const uint8_t* a = buffer_data(entry);
  const uint8_t* b = buffer_data(info.raw_bytes);
  // Both ends are clamped to the length, so the two compares stay inside the buffers whatever the
  // offsets hold.
  const uint64_t begin = info.serial_begin < length ? info.serial_begin : length;
  const uint64_t end = info.serial_end < length ? info.serial_end : length;
  // With 300 bytes and the serial number at 260 to 293, this compares bytes 0 to 259 and then the
  // 7 bytes from 293 on. When both offsets are 0 the first compare is empty and the second covers
  // everything.
  return std::memcmp(a, b, begin) == 0 && std::memcmp(a + end, b + end, length - end) == 0;
}

// `name` is the code's text for the log line.
void override_code(array_t<uint16_t>& codes, const string_t& name, uint16_t code, bool supported) {
  // Logged for each request, also when the list already agrees and nothing changes below.
  log_printf(LOGLEVEL_Info, LOGCATEGORY_Camera, "overriding %s to: %s", string_cstr(name),
             supported ? "supported" : "unsupported");
  uint64_t index = 0;
  const bool found = array_find(codes, code, &index);
  // The list changes only when it disagrees with the request, so repeating an override neither
  // adds a duplicate nor removes a second entry.
  if (found && !supported) array_remove(codes, index);
  if (!found && supported) array_push(codes, code);
}

// Common shape of the code-to-text functions, so that one printer serves operations, events,
// properties and formats.
typedef const string_t& (*codename_fn)(uint8_t protocol, uint16_t code);

// The width in `%*s` with an empty string produces the indent. Codes are printed two columns
// deeper than their title, and an empty list still prints its title.
void print_codes(string_t& out, int indent, const char* title, const array_t<uint16_t>& codes,
                 uint8_t protocol, codename_fn name) {
  string_appendf(out, "\n%*s%s", indent, "", title);
  const uint16_t* data = array_data(codes);
  for (uint64_t i = 0; i < codes.size; ++i)
    string_appendf(out, "\n%*s%04X - %s", indent + 2, "", unsigned(data[i]),
                   string_cstr(name(protocol, data[i])));
}

}  // namespace

// --- the log cache ----------------------------------------------------------------

void mtpdeviceinfo_cache_acquire() {
  OB_ASSERT(on_cache_thread());
  // Only the first reference sets up the list and the owner. Later ones just count, so entries
  // survive while records come and go.
  if (++mtpdeviceinfo_cache.refcount == 1) {
    array_init(mtpdeviceinfo_cache.entries);
    mtpdeviceinfo_cache.owner = std::this_thread::get_id();
  }
}

void mtpdeviceinfo_cache_release() {
  OB_ASSERT(on_cache_thread());
  if (--mtpdeviceinfo_cache.refcount > 0) return;
  const uint64_t n = array_size(mtpdeviceinfo_cache.entries);
  // Entries own their bytes, and freeing the array does not free those, so they go first.
  for (uint64_t i = 0; i < n; ++i) buffer_free(array_at(mtpdeviceinfo_cache.entries, i)->bytes);
  array_free(mtpdeviceinfo_cache.entries);
  mtpdeviceinfo_cache.refcount = 0;
  mtpdeviceinfo_cache.owner = std::thread::id();
}

// --- the record -------------------------------------------------------------------

void mtpdeviceinfo_init(mtpdeviceinfo_t& info) {
  // Paired with the release at the end of mtpdeviceinfo_free. A record that is initialised twice
  // or never freed keeps the cache alive and tied to this thread.
  mtpdeviceinfo_cache_acquire();
  info.standard_version = 0;
  info.extension_id = 0;
  info.mtp_version = 0;
  string_init(info.extensions);
  info.functional_mode = 0;
  array_init(info.supported_operations);
  array_init(info.supported_events);
  array_init(info.supported_properties);
  array_init(info.capture_formats);
  array_init(info.playback_formats);
  string_init(info.manufacturer);
  string_init(info.model);
  string_init(info.device_version);
  string_init(info.serial_number);
  array_init(info.object_properties);
  buffer_init(info.raw_bytes);
  info.serial_begin = 0;
  info.serial_end = 0;
}

void mtpdeviceinfo_free(mtpdeviceinfo_t& info) {
  string_free(info.extensions);
  array_free(info.supported_operations);
  array_free(info.supported_events);
  array_free(info.supported_properties);
  array_free(info.capture_formats);
  array_free(info.playback_formats);
  string_free(info.manufacturer);
  string_free(info.model);
  string_free(info.device_version);
  string_free(info.serial_number);
  free_object_properties(info);
  array_free(info.object_properties);
  buffer_free(info.raw_bytes);
  mtpdeviceinfo_cache_release();
}

bool mtpdeviceinfo_parse(mtpdeviceinfo_t& info, const mtpbuffer_t& container, uint64_t& cursor) {
  // The record may hold an earlier parse, so every parsed field is emptied first. A dataset that
  // breaks off then leaves no old values behind the failing field.
  info.standard_version = 0;
  info.extension_id = 0;
  info.mtp_version = 0;
  info.functional_mode = 0;
  string_clear(info.extensions);
  array_clear(info.supported_operations);
  array_clear(info.supported_events);
  array_clear(info.supported_properties);
  array_clear(info.capture_formats);
  array_clear(info.playback_formats);
  string_clear(info.manufacturer);
  string_clear(info.model);
  string_clear(info.device_version);
  string_clear(info.serial_number);
  // The per-format lists are not part of this dataset. They are emptied here because they line up
  // with the old capture formats, and parse does not refill them.
  free_object_properties(info);
  info.serial_begin = 0;
  info.serial_end = 0;

  // The reader holds the caller's cursor by reference, so the cursor moves with each field, also
  // when a later field fails. The reads must keep the dataset's order, since each starts where the
  // previous one ended.
  mtpfieldreader_t fields{container, cursor, nullptr};
  mtpfieldreader_read(fields, info.standard_version, "standard_version");
  mtpfieldreader_read(fields, info.extension_id, "extension_id");
  mtpfieldreader_read(fields, info.mtp_version, "mtp_version");
  mtpfieldreader_read(fields, info.extensions, "extensions");
  mtpfieldreader_read(fields, info.functional_mode, "functional_mode");
  mtpfieldreader_read(fields, info.supported_operations, "supported_operations");
  mtpfieldreader_read(fields, info.supported_events, "supported_events");
  mtpfieldreader_read(fields, info.supported_properties, "supported_properties");
  mtpfieldreader_read(fields, info.capture_formats, "capture_formats");
  mtpfieldreader_read(fields, info.playback_formats, "playback_formats");
  mtpfieldreader_read(fields, info.manufacturer, "manufacturer");
  mtpfieldreader_read(fields, info.model, "model");
  mtpfieldreader_read(fields, info.device_version, "device_version");
  // The serial number's place in the dataset lets the log cache compare the rest.
  if (fields.failed == nullptr) info.serial_begin = cursor;
  // The end is recorded only after a successful read, so begin and end enclose the whole encoded
  // string, not just its characters.
  if (mtpfieldreader_read(fields, info.serial_number, "serial_number")) info.serial_end = cursor;
  if (fields.failed != nullptr) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "failed to extract PTP DeviceInfo: %s", fields.failed);
    return false;
  }

  // Trimming changes only the parsed texts. The raw bytes copied below keep what the camera sent,
  // so the log cache compares unedited data.
  string_trim(info.manufacturer, char_is_space);
  string_trim(info.model, char_is_space);
  string_trim(info.device_version, char_is_space);
  serialnumber_normalize(info.serial_number);

  // The whole container is copied, not just the part from the starting cursor, so the serial
  // offsets, which are cursor positions, apply to the copy as they are.
  const uint64_t size = mtpbuffer_num_bytes(container);
  if (size > 0)
    buffer_set_data(info.raw_bytes, mtpbuffer_ptr(container), size);
  else
    buffer_clear(info.raw_bytes);
  return true;
}

bool mtpdeviceinfo_supports_operation(const mtpdeviceinfo_t& info, uint16_t code) {
  return contains(info.supported_operations, code);
}

bool mtpdeviceinfo_supports_event(const mtpdeviceinfo_t& info, uint16_t code) {
  return contains(info.supported_events, code);
}

bool mtpdeviceinfo_supports_property(const mtpdeviceinfo_t& info, uint16_t code) {
  return contains(info.supported_properties, code);
}

bool mtpdeviceinfo_supports_object_property(const mtpdeviceinfo_t& info, uint16_t format,
                                            uint16_t property) {
  // `object_properties` runs parallel to `capture_formats`: the list at index 2 belongs to the
  // format at index 2. A format that is not a capture format, or whose list has not been filled
  // in, counts as unsupported.
  uint64_t index = 0;
  if (!array_find(info.capture_formats, format, &index)) return false;
  if (index >= array_size(info.object_properties)) return false;
  return contains(*array_get(info.object_properties, index), property);
}

void mtpdeviceinfo_override_operation(mtpdeviceinfo_t& info, uint8_t protocol, uint16_t code,
                                      bool supported) {
  // The override edits the list that the support queries search, so later queries see it. A new
  // parse clears the list and the override with it.
  override_code(info.supported_operations, MtpOperationCode_to_string(protocol, code), code, supported);
}

void mtpdeviceinfo_override_property(mtpdeviceinfo_t& info, uint8_t protocol, uint16_t code,
                                     bool supported) {
  override_code(info.supported_properties, MtpDevicePropCode_to_string(protocol, code), code, supported);
}

void mtpdeviceinfo_log(const mtpdeviceinfo_t& info, uint8_t protocol) {
  // Without a reference the entries array is not initialised, so the method leaves before touching
  // it.
  if (!OB_ASSERT(mtpdeviceinfo_cache.refcount > 0)) return;
  if (!OB_ASSERT(on_cache_thread())) return;
  array_t<cacheentry_t>& entries = mtpdeviceinfo_cache.entries;
  const uint64_t n = array_size(entries);
  for (uint64_t i = 0; i < n; ++i) {
    const cacheentry_t& entry = *array_get(entries, i);
    if (same_kind(entry.bytes, info)) {
      log_printf(LOGLEVEL_Info, LOGCATEGORY_Camera,
                 "PTP device info: serial number %s, see previous %s (type %d)",
                 string_cstr(info.serial_number), string_cstr(info.model), int(entry.type));
      return;
    }
  }
  cacheentry_t entry;
  // Entries are only appended until the cache is freed, so the old size is the new entry's index.
  // The first kind logged is type 0, the next type 1.
  entry.type = n;
  buffer_init(entry.bytes);
  if (buffer_has_data(info.raw_bytes))
    buffer_set_data(entry.bytes, buffer_data(info.raw_bytes), buffer_num_bytes(info.raw_bytes));
  // On success the list takes over the bytes and the last release frees them. On failure nobody
  // else holds them, so they are freed here.
  if (!array_push(entries, entry)) buffer_free(entry.bytes);
  // The entry is stored by now, so type numbers do not depend on the log level. Leaving here only
  // saves building the text.
  if (!log_is_enabled(LOGLEVEL_Info, LOGCATEGORY_Camera)) return;
  String text;
  string_printf(text, "PTP device info: %s (type %d)", string_cstr(info.model), int(n));
  mtpdeviceinfo_print(info, protocol, text, 0);
  log_print_string(LOGLEVEL_Info, LOGCATEGORY_Camera, text);
}

void mtpdeviceinfo_print(const mtpdeviceinfo_t& info, uint8_t protocol, string_t& out,
                         int indent) {
  string_appendf(out, "\n%*sStandard Version:        %u", indent, "",
                 unsigned(info.standard_version));
  string_appendf(out, "\n%*sPTP Vendor Extension ID: %u", indent, "", unsigned(info.extension_id));
  string_appendf(out, "\n%*sPTP Version:             %u", indent, "", unsigned(info.mtp_version));
  string_appendf(out, "\n%*sPTP Extensions:          %s", indent, "",
                 string_cstr(info.extensions));
  string_appendf(out, "\n%*sFunctional Mode:         %u", indent, "",
                 unsigned(info.functional_mode));
  print_codes(out, indent, "Operations Supported:", info.supported_operations, protocol,
              MtpOperationCode_to_string);
  print_codes(out, indent, "Events Supported:", info.supported_events, protocol,
              MtpEventCode_to_string);
  print_codes(out, indent, "Device Properties Supported:", info.supported_properties, protocol,
              MtpDevicePropCode_to_string);
  print_codes(out, indent, "Capture Formats:", info.capture_formats, protocol,
              MtpObjectFormatCode_to_string);
  print_codes(out, indent, "Playback Formats:", info.playback_formats, protocol,
              MtpObjectFormatCode_to_string);
  string_appendf(out, "\n%*sManufacturer:            %s", indent, "",
                 string_cstr(info.manufacturer));
  string_appendf(out, "\n%*sModel:                   %s", indent, "", string_cstr(info.model));
  string_appendf(out, "\n%*sDevice Version:          %s", indent, "",
                 string_cstr(info.device_version));
  string_appendf(out, "\n%*sSerial Number:           %s", indent, "",
                 string_cstr(info.serial_number));
  const uint64_t n = array_size(info.object_properties);
  for (uint64_t i = 0; i < n; ++i) {
    // There may be more property lists than capture formats. The extra ones are printed under
    // format code 0 instead of reading past the end of the formats.
    const uint16_t format =
        i < info.capture_formats.size ? array_data(info.capture_formats)[i] : uint16_t(0);
    string_appendf(out, "\n%*sObject Properties Supported for: %s", indent, "",
                   string_cstr(MtpObjectFormatCode_to_string(protocol, format)));
    const array_t<uint16_t>& codes = *array_get(info.object_properties, i);
    const uint16_t* data = array_data(codes);
    for (uint64_t k = 0; k < codes.size; ++k)
      string_appendf(out, "\n%*s%04X - %s", indent + 2, "", unsigned(data[k]),
                     string_cstr(MtpDevicePropCode_to_string(protocol, data[k])));
  }
}
