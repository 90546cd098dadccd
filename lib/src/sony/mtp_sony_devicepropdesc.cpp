// Sony extended property descriptors: the measure that bounds every entry of
// a bulk dataset by the payload, the parse of one descriptor with the rules of
// the protocol version, the bulk read that keeps the property table, and the
// three property hooks of the Alpha driver.
#include <cstring>

#include "ob/core/core_assert.h"
#include "ob/core/core_log.h"
#include "ob/core/core_vocab.h"
#include "ob/mtp/mtp_codes.h"
#include "ob/mtp/mtp_context.h"
#include "ob/mtp/mtp_generic.h"
#include "ob/mtp/mtp_ptpcodes.h"
#include "ob/mtp/mtp_sony.h"

namespace {

// Turns Sony's property payloads into the device's property table. A bulk payload is walked entry
// by entry: the measure finds an entry's length without changing anything, unchanged entries are
// recognised by their stored bytes, and the others are parsed, adjusted to the protocol version
// and stored. The measure and the parser must follow the same layout, or entries would be rejected
// or misread. When the camera supports the bulk read, the read hooks merely clear a stale flag,
// because the table is kept current by mtpsony_read_all_properties; otherwise they fetch a single
// property.
mtpbuffer_t& scratch() { return ob::MtpContext(true).buffer(); }

void log_field(const mtpdevicepropdesc_t& desc, const char* field) {
  log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "failed to extract PTP propertyinfo: %s (%s)", field,
             string_cstr(MtpDevicePropCode_to_string(desc.protocol, desc.code)));
}

// Bytes of one scalar of an integer datatype; 0 for anything else.
uint64_t scalar_size(uint16_t type) {
  // The result 0 doubles as the test for "not an integer scalar" throughout the file, so a new
  // type added here also becomes open to filtering and to the range form.
  switch (type) {
    case MTPDATATYPE_INT8: case MTPDATATYPE_UINT8: return 1;
    case MTPDATATYPE_INT16: case MTPDATATYPE_UINT16: return 2;
    case MTPDATATYPE_INT32: case MTPDATATYPE_UINT32: return 4;
    case MTPDATATYPE_INT64: case MTPDATATYPE_UINT64: return 8;
    default: return 0;
  }
}

// Moves `pos` over `n` bytes; false when they are not all inside `size`.
bool skip(uint64_t& pos, uint64_t size, uint64_t n) {
  // Needs pos <= size, otherwise the subtraction wraps. Comparing against the rest, instead of
  // adding first, keeps a huge n from overflowing. On failure pos stays where it was.
  if (n > size - pos) return false;
  pos += n;
  return true;
}

// A string is one byte with the number of two-byte units, then the units: a count of 5 takes 1 +
// 10 = 11 bytes, and an empty string takes one.
bool skip_string(const uint8_t* data, uint64_t size, uint64_t& pos) {
  if (pos >= size) return false;
  const uint64_t units = data[pos++];
  return skip(pos, size, units * 2);
}

// One value of `type` as the value readers take it.
bool skip_value(const uint8_t* data, uint64_t size, uint64_t& pos, uint16_t type) {
  // Tries a string, then a scalar, then an array with a 32-bit count in front. An array of three
  // 16-bit values takes 4 + 6 = 10 bytes. A type that is none of these has no known width and
  // fails.
  if (type == MTPDATATYPE_STR) return skip_string(data, size, pos);
  const uint64_t width = scalar_size(type);
  if (width != 0) return skip(pos, size, width);
  if (!MtpDataType_is_array(type)) return false;
  if (size - pos < 4) return false;
  uint32_t count;
  // Copied bytewise because the count may sit at an odd address.
  std::memcpy(&count, data + pos, 4);
  pos += 4;
  if (type == MTPDATATYPE_ASTR) {
    // A huge count cannot keep this running past the payload: every string uses at least one byte,
    // so the loop fails at the end of the data.
    for (uint32_t i = 0; i < count; ++i)
      if (!skip_string(data, size, pos)) return false;
    return true;
  }
  const uint64_t element = scalar_size(MtpDataType_to_scalar(type));
  if (element == 0) return false;
  // The product is formed in 64 bits. In 32 bits, 0x20000000 elements of 8 bytes would wrap to 0
  // and pass the check.
  return skip(pos, size, uint64_t(count) * element);
}

// The count has 16 bits here, unlike the 32 bits of an array value. A count of 0 is valid and
// takes just the two bytes.
bool skip_enumeration(const uint8_t* data, uint64_t size, uint64_t& pos, uint16_t type) {
  if (size - pos < 2) return false;
  const uint16_t count = uint16_t(data[pos] | data[pos + 1] << 8);
  pos += 2;
  for (uint32_t i = 0; i < count; ++i)
    if (!skip_value(data, size, pos, type)) return false;
  return true;
}

// Integer arrays only: element `index` removed.
void array_value_remove(mtpvalue_t& values, uint64_t index) {
  // filter_values, the caller, lets integer types through and no others, so reaching the default
  // breaks that rule. String arrays are not handled.
  switch (values.type) {
    case MTPDATATYPE_AINT8: array_remove(values.as.ai8, index); break;
    case MTPDATATYPE_AUINT8: array_remove(values.as.au8, index); break;
    case MTPDATATYPE_AINT16: array_remove(values.as.ai16, index); break;
    case MTPDATATYPE_AUINT16: array_remove(values.as.au16, index); break;
    case MTPDATATYPE_AINT32: array_remove(values.as.ai32, index); break;
    case MTPDATATYPE_AUINT32: array_remove(values.as.au32, index); break;
    case MTPDATATYPE_AINT64: array_remove(values.as.ai64, index); break;
    case MTPDATATYPE_AUINT64: array_remove(values.as.au64, index); break;
    default: OB_ASSERT(false); break;
  }
}

// Appends the scalar `item` to an array of its own array type.
void array_value_push(mtpvalue_t& values, const mtpvalue_t& item) {
  // Reads the union member that matches the array's type without checking the item, so callers
  // test values_match_current first.
  switch (values.type) {
    case MTPDATATYPE_AINT8: array_push(values.as.ai8, item.as.i8); break;
    case MTPDATATYPE_AUINT8: array_push(values.as.au8, item.as.u8); break;
    case MTPDATATYPE_AINT16: array_push(values.as.ai16, item.as.i16); break;
    case MTPDATATYPE_AUINT16: array_push(values.as.au16, item.as.u16); break;
    case MTPDATATYPE_AINT32: array_push(values.as.ai32, item.as.i32); break;
    case MTPDATATYPE_AUINT32: array_push(values.as.au32, item.as.u32); break;
    case MTPDATATYPE_AINT64: array_push(values.as.ai64, item.as.i64); break;
    case MTPDATATYPE_AUINT64: array_push(values.as.au64, item.as.u64); break;
    case MTPDATATYPE_ASTR: stringarray_append(values.as.astr, item.as.str); break;
    default: break;
  }
}

// Guards the two functions below: the value list must be the array form of the current value's
// type, and that type must be one array_value_push can store.
bool values_match_current(const mtpdevicepropdesc_t& desc) {
  return desc.dataset.values.type == MtpDataType_to_array(desc.current_value.type) &&
         (scalar_size(desc.current_value.type) != 0 || desc.current_value.type == MTPDATATYPE_STR);
}

// Reduces the offered values to the current one. With values 100, 200, 400 and current 200, the
// list becomes 200 alone.
void use_current(mtpdevicepropdesc_t& desc) {
  if (!values_match_current(desc)) return;
  mtpvalue_clear(desc.dataset.values);
  array_value_push(desc.dataset.values, desc.current_value);
}

// Appends at the end when the value is missing, so the list may be out of order afterwards.
void add_current(mtpdevicepropdesc_t& desc) {
  if (!values_match_current(desc)) return;
  if (!mtpvalue_array_contains(desc.dataset.values, desc.current_value))
    array_value_push(desc.dataset.values, desc.current_value);
}

// Drops the enumeration entries that mtpsony_value_is_filtered rejects for this property. Ranges
// and non-integer types are left alone.
void filter_values(mtpdevicepropdesc_t& desc) {
  if (desc.formflag != PROPERTYFORMFLAG_Enumeration || scalar_size(desc.datatype) == 0) return;
  mtpvalue_t item;
  mtpvalue_init(item);
  uint64_t i = 0;
  // The index stands still after a removal, because another element has moved into that place.
  // Moving on would skip it. The size is read anew each round for the same reason.
  while (i < mtpvalue_array_size(desc.dataset.values)) {
    mtpvalue_array_get(item, desc.dataset.values, i);
    if (mtpsony_value_is_filtered(desc.protocol, desc.code, item)) array_value_remove(desc.dataset.values, i);
    else ++i;
  }
  mtpvalue_free(item);
}

// Codes without a known name are logged as four hex digits. The earlier text serves the caller's
// comparison and is not printed.
void log_change(mtpdevice_t& device, const mtpdevicepropdesc_t& desc, const string_t& before, const string_t& after) {
  String name;
  if (MtpDevicePropCode_has_string(device.protocol, desc.code)) string_assign(name, MtpDevicePropCode_to_string(device.protocol, desc.code));
  else string_printf(name, "%04x", desc.code);
  (void)before;
  if (desc.formflag == PROPERTYFORMFLAG_Range)
    mtpdevice_log(device, LOGLEVEL_Info, "PTP property value: %s - %s (min %d, max %d, step %d)", string_cstr(name),
                  string_cstr(after), mtpsony_int(desc.dataset.min_value), mtpsony_int(desc.dataset.max_value),
                  mtpsony_int(desc.dataset.step));
  else
    mtpdevice_log(device, LOGLEVEL_Info, "PTP property value: %s - %s", string_cstr(name), string_cstr(after));
}

}  // namespace

// Finds the length of one entry without touching a descriptor. A 16-bit property with a range
// takes 6 + 2 + 2 + 1 + 3 * 2 = 17 bytes. On false, length is not written, and the caller cannot
// tell where the next entry starts.
bool mtpsony_devicepropdesc_measure(const mtpbuffer_t& buffer, uint64_t cursor, uint16_t version, uint64_t* length) {
  const uint8_t* data = mtpbuffer_ptr(buffer);
  const uint64_t size = mtpbuffer_num_bytes(buffer);
  if (data == nullptr || cursor > size || size - cursor < 6) return false;
  uint64_t pos = cursor;
  const uint16_t type = uint16_t(data[pos + 2] | data[pos + 3] << 8);
  pos += 6;  // code, datatype, getset, status
  // The default value comes first and the current one second, both of the entry's own type.
  if (!skip_value(data, size, pos, type) || !skip_value(data, size, pos, type)) return false;
  if (pos >= size) return false;
  const uint8_t form = data[pos++];
  switch (form) {
    case PROPERTYFORMFLAG_None: break;
    case PROPERTYFORMFLAG_Range:
      // A range is minimum, maximum and step, three scalars of the property's type, so types
      // without a scalar width are refused.
      if (scalar_size(type) == 0 || !skip(pos, size, 3 * scalar_size(type))) return false;
      break;
    case PROPERTYFORMFLAG_Enumeration:
      if (!skip_enumeration(data, size, pos, type)) return false;
      // Version 300 sends two lists one after the other. With 8-bit values, lists of 3 and 2
      // entries take 5 + 4 bytes after the form byte.
      if (version == 300 && !skip_enumeration(data, size, pos, type)) return false;
      break;
    // The size of an unknown form cannot be worked out, so the entry is given up.
    default: return false;
  }
  *length = pos - cursor;
  return true;
}

// Parses one entry into desc and moves the cursor along. The old contents are thrown away first,
// so a failure leaves the descriptor invalid instead of a mix of old and new. Once the fields are
// read, the values are filtered and the access flag and value list are adjusted by version.
bool mtpsony_devicepropdesc_read(mtpdevicepropdesc_t& desc, uint16_t version, const mtpbuffer_t& buffer,
                                 uint64_t& cursor) {
  desc.is_valid = false;
  desc.desc_code = 0x5000;
  desc.datatype = 0;
  desc.getset = 0;
  mtpvalue_free(desc.default_value);
  mtpvalue_free(desc.current_value);
  desc.formflag = 0;
  mtpdataset_free(desc.dataset);

  if (!mtpbuffer_read_uint16(buffer, cursor, desc.desc_code)) { log_field(desc, "code"); return false; }
  if (!mtpbuffer_read_uint16(buffer, cursor, desc.datatype)) { log_field(desc, "datatype"); return false; }
  if (!mtpbuffer_read_uint8(buffer, cursor, desc.getset)) { log_field(desc, "getset"); return false; }
  // Guards against storing one property's data in another's slot. The type and access fields have
  // been overwritten by then, but is_valid is still false.
  if (desc.desc_code != desc.code) {
    log_print(LOGLEVEL_Error, LOGCATEGORY_Camera, "PTP propertyinfo code mismatch");
    return false;
  }
  uint8_t status = 0;
  mtpbuffer_read_uint8(buffer, cursor, status);
  // The types have to be set before the reads, since a value on the wire carries no type of its
  // own.
  mtpvalue_set_type(desc.default_value, desc.datatype);
  mtpvalue_set_type(desc.current_value, desc.datatype);
  if (!mtpbuffer_read_value(buffer, cursor, desc.default_value)) { log_field(desc, "default_value"); return false; }
  if (!mtpbuffer_read_value(buffer, cursor, desc.current_value)) { log_field(desc, "current_value"); return false; }
  if (!mtpbuffer_read_uint8(buffer, cursor, desc.formflag)) { log_field(desc, "formflag"); return false; }
  mtpdataset_init(desc.dataset, desc.formflag, desc.datatype);
  bool ok = mtpdataset_read(desc.dataset, buffer, cursor);
  // Has to match the measure: version 300 has a second list, which must be read for the entry to
  // be consumed in full.
  if (ok && version == 300 && desc.formflag == PROPERTYFORMFLAG_Enumeration)
    ok = mtpdataset_read_enumeration(desc.dataset, buffer, cursor);
  if (!ok) { log_field(desc, "dataset"); return false; }
  mtpdevicepropdesc_expand_range(desc.dataset);  // ranges are offered as their values, as everywhere

  desc.is_valid = true;
  desc.value_stale = false;
  desc.desc_stale = false;
  // Both versions are raised on each successful parse, even when the new value equals the old one.
  version_raise(desc.desc_version);
  version_raise(desc.value_version);
  desc.num_reads++;

  filter_values(desc);
  const bool expandable = desc.formflag == PROPERTYFORMFLAG_Range && scalar_size(desc.datatype) != 0;
  if (version == 300) {
    // In version 300 the status byte decides: anything but 1 makes the property read-only,
    // whatever access the entry itself claims.
    if (status != 1) desc.getset = 0;
    if (desc.code == MTPSONY_PROP_ExposureProgramMode) desc.getset = 0;
    if (desc.code == MTPSONY_PROP_ColourTemperature && expandable) {
      mtpdevicepropdesc_expand_range(desc.dataset);
      desc.formflag = desc.dataset.formflag = PROPERTYFORMFLAG_Enumeration;
    }
  } else {
    // In other versions either the top bit of getset or a status of 1 makes the property writable.
    // A getset of 0x80 with status 0 gives 1, while a getset of 0x01 with status 0 gives 0, unless
    // the table of writable properties says otherwise on the next line.
    desc.getset = ((desc.getset & 0x80) != 0 || status == 1) ? 1 : 0;
    if (mtpsony_property_is_writable(desc.protocol, desc.code)) desc.getset = 1;
    const uint16_t c = desc.code;
    // For these properties the list sent by the camera is not kept; the current value becomes the
    // one entry. The exposure program does so just when it came as an enumeration.
    if (c == MTPPROP_FNumber || c == MTPPROP_ExposureBias || c == MTPSONY_PROP_ShutterSpeed ||
        c == MTPSONY_PROP_ISO || (c == MTPSONY_PROP_ExposureProgramMode && desc.formflag == PROPERTYFORMFLAG_Enumeration))
      use_current(desc);
    if (c == MTPSONY_PROP_ColourTemperature && expandable) {
      mtpdevicepropdesc_expand_range(desc.dataset);
      desc.formflag = desc.dataset.formflag = PROPERTYFORMFLAG_Enumeration;
    }
  }
  // Comes after the filter, so a current value that was filtered out returns: with 1, 2, 3, a
  // filter on 2 and a current value of 2, the list ends as 1, 3, 2.
  if (desc.formflag == PROPERTYFORMFLAG_Enumeration) add_current(desc);
  return true;
}

// Applies a bulk payload, which starts with two 32-bit words: the entry count and a word that is
// read but not used. The result counts the entries now up to date, both unchanged and newly
// parsed; a payload too short for its header gives 0.
uint32_t mtpsony_apply_properties(mtpdevice_t& device, const mtpbuffer_t& buffer) {
  uint64_t cursor = 0;
  uint32_t count = 0, reserved = 0;
  if (!mtpbuffer_read_uint32(buffer, cursor, count) || !mtpbuffer_read_uint32(buffer, cursor, reserved)) return 0;
  const uint16_t version = device.sony.protocol_version;
  // Entries are compared and stored straight from this memory, so nothing called inside the loop
  // may refill or resize the buffer.
  const uint8_t* data = mtpbuffer_ptr(buffer);
  uint32_t applied = 0;
  String before, after;
  // The loop is bounded by the payload: every entry is measured first, and an
  // entry that does not fit ends it.
  for (uint32_t i = 0; i < count; ++i) {
    uint64_t length = 0;
    const bool fits = mtpsony_devicepropdesc_measure(buffer, cursor, version, &length);
    uint16_t code = 0;
    // The code is read through a copy of the cursor, because both the length and the parser count
    // from the start of the entry.
    uint64_t peek = cursor;
    if (!mtpbuffer_read_uint16(buffer, peek, code)) break;
    mtpdevicepropdesc_t* desc = mtpdevice_find_property(device, code);
    if (!fits) {
      // Logs the field that failed and leaves the entry unsupported; nothing
      // after it can be found again.
      if (desc != nullptr) {
        uint64_t c = cursor;
        mtpsony_devicepropdesc_read(*desc, version, buffer, c);
        buffer_clear(desc->raw_bytes);
      }
      break;
    }
    const uint8_t* entry = data + cursor;
    if (desc == nullptr) {  // a code the table lacks is passed over exactly
      cursor += length;
      continue;
    }
    // An unchanged entry: one comparison, no parse, no allocation.
    if (desc->is_valid && buffer_num_bytes(desc->raw_bytes) == length &&
        std::memcmp(buffer_data(desc->raw_bytes), entry, length) == 0) {
      desc->value_stale = false;
      desc->desc_stale = false;
      cursor += length;
      applied++;
      continue;
    }
    // The text of the old value has to be taken before the parse, which frees that value.
    device.hooks.compute_str(device, before, desc->current_value, code);
    uint64_t c = cursor;
    if (mtpsony_devicepropdesc_read(*desc, version, buffer, c)) {
      // The bytes are kept after a successful parse so that the next bulk read can skip the entry
      // if it is the same. A failed parse clears them.
      buffer_set_data(desc->raw_bytes, entry, length);
      applied++;
    } else {
      buffer_clear(desc->raw_bytes);
    }
    device.hooks.compute_str(device, after, desc->current_value, code);
    if (!string_eq(before, after)) log_change(device, *desc, before, after);
    // Moves by the measured length, not by where the parser stopped, so a parse that fails halfway
    // does not shift the entries that follow.
    cursor += length;
  }
  if (count != 0) mtpdevice_raise_flags(device, MTPDEVICEFLAG_PropertyValues | MTPDEVICEFLAG_PropertyDescs);
  return applied;
}

// Refreshes the whole table in one transfer, then derives the zoom position from it. mtpsony_poll
// calls this before powerzoom_step, which gives that loop its feedback.
void mtpsony_read_all_properties(mtpdevice_t& device) {
  mtpbuffer_t& buffer = scratch();
  if (mtpdevice_read(device, buffer, MTPSONY_OP_GetDevicePropValues, mtpparams_t())) mtpsony_apply_properties(device, buffer);
  mtpdevicepropdesc_t* zoom = mtpdevice_get_property(device, MTPSONY_PROP_ZoomInfo, true);
  if (zoom != nullptr && zoom->is_valid) {
    // The low 24 bits hold the position, capped at 100: 0x01000032 gives 0x32, which is 50. The
    // target is passed through unchanged, so a move under way is not disturbed.
    uint32_t position = mtpsony_uint(zoom->current_value) & 0xFFFFFF;
    if (position > 100) position = 100;
    mtpdevice_set_powerzoom_position(device, int32_t(position), device.camera.powerzoom.target);
  }
}

// --- hooks ------------------------------------------------------------------------------

bool mtpsony_read_devicepropdesc(mtpdevice_t& device, mtpdevicepropdesc_t& desc) {
  // With the bulk read there is nothing to fetch: the stale flag is cleared and the table stands,
  // to be renewed by the next bulk read. Otherwise the single descriptor is requested and goes
  // through the common parser, without the Sony adjustments made above.
  if (mtpdeviceinfo_supports_operation(device.deviceinfo, MTPSONY_OP_GetDevicePropValues)) {
    desc.desc_stale = false;
    return true;
  }
  if (!mtpdeviceinfo_supports_operation(device.deviceinfo, MTPSONY_OP_GetDevicePropDescEx)) return false;
  mtpbuffer_t& buffer = scratch();
  if (!mtpdevice_read(device, buffer, MTPSONY_OP_GetDevicePropDescEx, mtpparams({desc.code}))) return false;
  uint64_t cursor = 0;
  if (!mtpdevicepropdesc_parse(desc, buffer, cursor)) return false;
  if (log_is_enabled(LOGLEVEL_Trace, LOGCATEGORY_Camera)) {
    String text;
    mtpdevicepropdesc_print(desc, text, 0);
    log_printf(LOGLEVEL_Trace, LOGCATEGORY_Camera, "PTP property info:\n%s", string_cstr(text));
  }
  return true;
}

// Answers from the table in the same way when the bulk read exists. The single read is refused
// until the descriptor is valid, because the reply is read into that descriptor.
bool mtpsony_read_devicepropvalue(mtpdevice_t& device, mtpdevicepropdesc_t& desc) {
  if (mtpdeviceinfo_supports_operation(device.deviceinfo, MTPSONY_OP_GetDevicePropValues)) {
    desc.value_stale = false;
    return true;
  }
  if (!mtpdeviceinfo_supports_operation(device.deviceinfo, MTPSONY_OP_GetDevicePropValueEx) || !desc.is_valid)
    return false;
  mtpbuffer_t& buffer = scratch();
  if (!mtpdevice_read(device, buffer, MTPSONY_OP_GetDevicePropValueEx, mtpparams({desc.code}))) return false;
  uint64_t cursor = 0;
  return mtpdevicepropdesc_read_value(desc, buffer, cursor);
}

// The payload is the bare value in its own type, with the property code as the parameter, so the
// caller must pass a value of the property's type. The descriptor is not changed here; the table
// shows the new value after a later read.
bool mtpsony_write_devicepropvalue(mtpdevice_t& device, mtpdevicepropdesc_t& desc, const mtpvalue_t& value) {
  mtpbuffer_t& buffer = scratch();
  mtpbuffer_reset(buffer);
  if (!mtpbuffer_write_value(buffer, value)) {
    mtpdevice_log(device, LOGLEVEL_Error, "failed to fill PTP transfer buffer");
    return false;
  }
  return mtpdevice_write(device, buffer, MTPSONY_OP_SetDevicePropValueEx, mtpparams({desc.code}));
}
