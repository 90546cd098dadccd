// Canon event polling: GetEvent answers are lists of records (size, type,
// payload). The walk below turns them into new objects, ends of captures and
// autofocus, and the vendor property descriptions and values of the session's
// property table. The answer is camera input: every size and count is checked
// against the bytes that are really there before it is used.
#include <cstring>

#include "ob/core/core_assert.h"
#include "ob/core/core_camerakey.h"
#include "ob/core/core_log.h"
#include "ob/core/core_vocab.h"
#include "ob/mtp/mtp_canon.h"
#include "ob/mtp/mtp_codes.h"
#include "ob/mtp/mtp_generic.h"
#include "ob/mtp/mtp_ptpcodes.h"

namespace {

// The result can point into scratch, so it holds only while the caller's scratch string lives and
// stays unchanged. A type without a known name is shown as lower-case hex padded to four digits,
// so 0x1a becomes "001a".
const char* event_name(uint32_t type, string_t& scratch) {
  const string_t& name = MtpEventCode_to_string(MTPPROTOCOL_Canon, uint16_t(type));
  if (string_has_text(name)) return string_cstr(name);
  string_printf(scratch, "%04x", type);
  return string_cstr(scratch);
}

// Works like event_name. A log line that prints both names must pass two separate scratch strings,
// because the second fallback would otherwise overwrite the text that the first result points to.
const char* property_name(uint16_t code, string_t& scratch) {
  const string_t& name = MtpDevicePropCode_to_string(MTPPROTOCOL_Canon, code);
  if (string_has_text(name)) return string_cstr(name);
  string_printf(scratch, "%04x", code);
  return string_cstr(scratch);
}

void log_invalid(mtpdevice_t& device, uint32_t type) {
  String s;
  mtpdevice_log(device, LOGLEVEL_Error, "Canon event invalid: %s", event_name(type, s));
}

// A cursor at or past the end gives 0. A plain subtraction of unsigned values would wrap there to
// a huge number and let every later size check pass.
uint64_t remaining(const mtpbuffer_t& buffer, uint64_t cursor) {
  const uint64_t n = mtpbuffer_num_bytes(buffer);
  return cursor < n ? n - cursor : 0;
}

// Moves all the way or not at all: on false the cursor stays where it was, so chained reads stop
// at the first field that does not fit.
bool skip(const mtpbuffer_t& buffer, uint64_t& cursor, uint64_t bytes) {
  if (remaining(buffer, cursor) < bytes) return false;
  cursor += bytes;
  return true;
}

// NUL-terminated text, at most up to the end of the payload; printable ASCII
// kept.
void read_cstring(const mtpbuffer_t& buffer, uint64_t& cursor, string_t& out) {
  // Cleared first, so a cursor at the end of the payload yields an empty text and not the previous
  // contents of out.
  string_clear(out);
  const uint8_t* p = mtpbuffer_ptr(buffer);
  const uint64_t n = mtpbuffer_num_bytes(buffer);
  uint64_t end = cursor;
  while (end < n && p[end] != 0) ++end;
  for (uint64_t i = cursor; i < end; ++i) {
    const char ch = char(p[i]);
    // Bytes from 0x80 up are dropped whether char is signed or not: they compare as negative in
    // one case and as above 0x7F in the other.
    if (ch >= 0x20 && ch < 0x7F) string_append_n(out, &ch, 1);
  }
  // Steps over the NUL when there is one, otherwise stops at the end. For the payload "AB", NUL,
  // "C" read from 0, out is "AB" and the cursor ends at 3.
  cursor = end < n ? end + 1 : n;
}

// Appends only when the array's element type matches the scalar's, and only for 32-bit and 64-bit
// unsigned values. Other pairs leave the array as it is, without an error.
void push_element(mtpvalue_t& array, const mtpvalue_t& scalar) {
  if (array.type == MTPDATATYPE_AUINT32 && scalar.type == MTPDATATYPE_UINT32)
    array_push(array.as.au32, scalar.as.u32);
  else if (array.type == MTPDATATYPE_AUINT64 && scalar.type == MTPDATATYPE_UINT64)
    array_push(array.as.au64, scalar.as.u64);
}

// Appends v at the end if it is missing, so the order of the values already listed is kept and
// repeated calls add no duplicates.
void ensure_uint32(mtpvalue_t& array, uint32_t v) {
  if (array.type != MTPDATATYPE_AUINT32) return;
  if (!array_contains(array.as.au32, v)) array_push(array.as.au32, v);
}

// The records handled here are read without a datatype field, so the type follows from the
// property code alone. Image formats need 64 bits because their variable record is packed into one
// number; all codes not named here are read as 32-bit words.
uint16_t canon_datatype(uint16_t code) {
  if (mtpcanon_is_imageformat_code(code)) return MTPDATATYPE_UINT64;
  if (code == MTPCANON_PROP_SerialNumber) return MTPDATATYPE_STR;
  return MTPDATATYPE_UINT32;
}

// The record's payload as a container of its own, so that no handler can read
// into the next record. The 12 bytes before the payload always lie inside the
// answer's block (the payload of the answer starts 12 bytes into it).
void record_view(mtpbuffer_t& view, const mtpbuffer_t& buffer, uint64_t payload, uint64_t bytes) {
  // The view has to look like a whole container, with header room before its payload, so the
  // pointer goes back by the header size and the length grows by it. For the first record the
  // payload offset is 8, which puts the pointer 4 bytes before the answer's payload, still inside
  // the answer's own header.
  const uint8_t* p = mtpbuffer_ptr(buffer) + payload - sizeof(mtpheader_t);
  buffer_set_reference(view.buffer, p, bytes + sizeof(mtpheader_t));
}

// Passes the current live view flags back unchanged except the middle one, which becomes false.
// The event walk calls it after each object or transfer record.
void reset_zoom(mtpdevice_t& device) {
  const auto& lv = device.camera.liveview;
  mtpdevice_set_liveview_status(device, lv.is_enabled, false, lv.dof_enabled);
}

// Does nothing when the mode is unchanged, so repeated value records do not switch the drive timer
// override again on each poll.
void update_bulb(mtpdevice_t& device, bool bulb) {
  if (bulb == device.camera.bulb.is_enabled) return;
  mtpdevice_set_bulb_mode(device, bulb);
  mtpcanon_drive_timer_override(device, bulb);
}

// Carries a freshly stored property value over into the camera state. Call it after the value was
// read into desc. The text may be empty for codes other than ShutterSpeed and AutoExposureMode,
// because mtpcanon_event_prop_value formats it for the others only when logging is on; a new case
// that needs text must be added to that condition too.
void react(mtpdevice_t& device, mtpdevicepropdesc_t& desc, const string_t& text) {
  mtpcanon_t& c = device.canon;
  const mtpvalue_t& v = desc.current_value;
  // Strings, arrays and values without a type give u = 0, so the cases below that compare u treat
  // them like a reported zero.
  const bool scalar = !MtpDataType_is_array(v.type) && v.type != MTPDATATYPE_STR && v.type != 0;
  const uint32_t u = scalar ? mtpvalue_uint_or_zero(v) : 0;
  switch (desc.code) {
    // Bulb can come from the exposure mode or from the shutter speed, and the two arrive in
    // separate records. Each case therefore combines its own new text with what is known of the
    // other property.
    case MTPCANON_PROP_ShutterSpeed: update_bulb(device, c.ae_bulb || string_eq_nocase(text, "Bulb"_str)); break;
    case MTPCANON_PROP_AutoExposureMode:
      // Remembered because a later ShutterSpeed record has only its own text and must not end bulb
      // while the mode still asks for it.
      c.ae_bulb = string_eq_nocase(text, "Bulb"_str);
      update_bulb(device, c.ae_bulb || string_eq_nocase(device.camera.properties[CAMERAPROPERTYTYPE_ShutterSpeed].value,
                                                        "Bulb"_str));
      break;
    case MTPCANON_PROP_CaptureDestination:
      // Only the first reported destination is kept; a negative value means that none has been
      // seen yet.
      if (c.first_destination < 0) c.first_destination = int32_t(u);
      break;
    case MTPCANON_PROP_ImageFormat: {
      // The low byte of a packed image format is taken as the number of objects per capture: a
      // value ending in 0x02 gives 2. An unpacked value or a low byte of 0 keeps the default of 1.
      uint32_t count = 1;
      if (v.type == MTPDATATYPE_UINT64 && mtpcanon_imageformat_is_packed(v.as.u64) && (v.as.u64 & 0xFF) != 0)
        count = uint32_t(v.as.u64 & 0xFF);
      mtpdevice_set_objects_per_capture(device, count);
      mtpdevice_raise_flags(device, MTPDEVICEFLAG_PropertyValues | MTPDEVICEFLAG_PropertyDescs);
      break;
    }
    case MTPCANON_PROP_CustomFuncEx:
      // Relies on mtpcanon_propertyvalue_read having walked the custom function list just before,
      // which sets cf_mirrorlockup_id when the entry is present. The other two flags are passed
      // through unchanged.
      mtpdevice_set_mirrorlockup(device, c.cf_mirrorlockup_id >= 0, device.camera.mirrorlockup.is_enabled,
                                 device.camera.mirrorlockup.vendor_flag);
      break;
    case MTPCANON_PROP_SerialNumber:
      // An empty text does not overwrite the serial number already in the device info. Only the
      // copy there is normalized; the property keeps the text as it was read.
      if (v.type == MTPDATATYPE_STR && string_has_text(v.as.str)) {
        string_assign(device.deviceinfo.serial_number, v.as.str);
        serialnumber_normalize(device.deviceinfo.serial_number);
      }
      break;
    case MTPCANON_PROP_EVFMode:
      // Only the value 2 has an effect here. Other values leave the video state alone; the flag
      // passed as true here is set back only by an EVFRecordStatus of 0 below.
      if (u == 2) mtpdevice_set_video_state(device, true, device.camera.video.is_enabled);
      break;
    // Replaces both video flags: 0 gives false and false, 4 gives true and true, and any other
    // value gives true and false.
    case MTPCANON_PROP_EVFRecordStatus: mtpdevice_set_video_state(device, u != 0, u == 4); break;
    case MTPCANON_PROP_MirrorLockupState:
      // Replaces both lockup flags but keeps the support flag: 0 gives false and false, 1 gives
      // true and false, 2 gives true and true.
      mtpdevice_set_mirrorlockup(device, device.camera.mirrorlockup.is_supported, u > 0, u == 2);
      break;
    case MTPCANON_PROP_FocusInfoEx:
      // A zero is no result yet, so autofocus stays pending until a later record or until the
      // timer in mtpcanon_poll ends it.
      if (device.camera.autofocus.is_pending && u > 0) mtpcanon_finish_autofocus(device, true);
      break;
    default: break;
  }
}

}  // namespace

// --- polling --------------------------------------------------------------------------

void mtpcanon_poll(mtpdevice_t& device) {
  if (device.next_event != nullptr) {
    // Canon bodies report through GetEvent; interrupt events only wake the poll.
    mtpevent_t e;
    while (device.next_event(e, device.user_data)) {
    }
  }
  // Comes before the timer test, so that a focus result waiting in this answer completes the
  // autofocus before the timeout can decide it.
  mtpcanon_get_event(device);
  // Without a focus report the timer ends the wait, and the outcome is then assumed: success,
  // unless the focus run was marked af_by_doaf.
  if (device.camera.autofocus.is_pending && !timer_update(device.autofocus_timer))
    mtpcanon_finish_autofocus(device, !device.canon.af_by_doaf);
}

// Objects and transfers that were announced while the session was opening are handed on first,
// before new records are read, so they come ahead of anything found in the fresh answer. Within
// each list the order of arrival is kept.
void mtpcanon_get_event(mtpdevice_t& device) {
  mtpcanon_t& c = device.canon;
  if (!c.opening) {
    if (!array_is_empty(c.pending_transfers)) {
      mtpdevice_log(device, LOGLEVEL_Info, "Processing %llu deferred transfers",
                    (unsigned long long)array_size(c.pending_transfers));
      for (uint64_t i = 0; i < array_size(c.pending_transfers); ++i)
        mtpdevice_handle_objectinfo(device, **array_at(c.pending_transfers, i), true);
    }
    if (!array_is_empty(c.pending_objects)) {
      mtpdevice_log(device, LOGLEVEL_Info, "Processing %llu deferred objects",
                    (unsigned long long)array_size(c.pending_objects));
      for (uint64_t i = 0; i < array_size(c.pending_objects); ++i)
        mtpdevice_add_object(device, *array_at(c.pending_objects, i), false);
    }
    // Must follow both loops. Entries left in the lists would be handed on again at the next poll.
    mtpcanon_state_clear_pending(c);
  }
  // The open hook polls whatever the body offers; one without GetEvent is
  // polled the standard way and never asked for it.
  if (!mtpdeviceinfo_supports_operation(device.deviceinfo, MTPCANON_OP_GetEvent) ||
      !mtpdevice_read(device, c.event_buffer, MTPCANON_OP_GetEvent, mtpparams_t()))
    return;
  mtpcanon_parse_events(device, c.event_buffer);
}

// Each record starts with 8 bytes, size and type, and the size counts those 8 too. An answer of 20
// bytes with a record of size 12 and then a filler moves start from 0 to 12 to 20. Every round
// advances by at least 8 bytes, so bad sizes cannot stall the walk; fewer than 8 bytes at the end
// are ignored.
void mtpcanon_parse_events(mtpdevice_t& device, const mtpbuffer_t& buffer) {
  const uint64_t n = mtpbuffer_num_bytes(buffer);
  mtpbuffer_t view;
  mtpbuffer_init(view);
  uint64_t start = 0;
  while (start < n && n - start >= 8) {
    uint64_t cursor = start;
    uint32_t size = 0, type = 0;
    mtpbuffer_read_uint32(buffer, cursor, size);
    mtpbuffer_read_uint32(buffer, cursor, type);
    const uint64_t left = n - start;
    uint64_t record = size;
    if (size < 8) {
      mtpdevice_log(device, LOGLEVEL_Error, "Canon event size mismatch: %u (expected >= 8)", size);
      // A size below 8 cannot even cover the header. Taking 8 gives the handler an empty payload,
      // and the walk tries the next record directly behind the header.
      record = 8;
    } else if (size > left) {
      mtpdevice_log(device, LOGLEVEL_Error, "Canon event size mismatch: %u (expected <= %u)", size, uint32_t(left));
      // The record is cut to what is there and becomes the last one. A size of 40 with 24 bytes
      // left gives a payload of 16 bytes.
      record = left;
    }
    // A filler is its 8 header bytes, whatever its size field says.
    if (type == 0) record = 8;
    if (type != 0) {
      // The subtraction cannot wrap, because record is at least 8 on every path above. Handlers
      // get a cursor that counts from the start of this payload, not of the answer.
      record_view(view, buffer, start + 8, record - 8);
      uint64_t c = 0;
      switch (type) {
        case MTPCANON_EVENT_ObjectAddedEx:
        case MTPCANON_EVENT_ObjectAddedEx2:
        case MTPCANON_EVENT_ObjectAddedEx3:
          mtpcanon_event_object_added(device, type, view, c);
          reset_zoom(device);
          break;
        case MTPCANON_EVENT_RequestObjectTransfer:
        case MTPCANON_EVENT_RequestObjectTransfer2:
        case MTPCANON_EVENT_RequestObjectTransfer3:
          mtpcanon_event_transfer_request(device, type, view, c);
          // Tells mtpcanon_event_camera_status that a file was offered; it decides there whether a
          // pending capture counts as successful.
          device.canon.transfer_seen = true;
          reset_zoom(device);
          break;
        case MTPCANON_EVENT_PropValueChanged: mtpcanon_event_prop_value(device, type, view, c); break;
        case MTPCANON_EVENT_AvailListChanged: mtpcanon_event_avail_list(device, type, view, c); break;
        case MTPCANON_EVENT_CameraStatusChanged: mtpcanon_event_camera_status(device, type, view, c); break;
        default: {
          // Whole words of the payload, at most eight, become the parameters.
          mtpparams_t params;
          uint32_t word = 0;
          while (params.count < 8 && mtpbuffer_read_uint32(view, c, word)) params.values[params.count++] = word;
          // Types without a handler of their own go to the generic event code, which takes a
          // 16-bit code and the words collected above.
          mtpdevice_handle_event(device, uint16_t(type), params);
          break;
        }
      }
    }
    start += record;
  }
  mtpbuffer_free(view);
}

// --- record handlers --------------------------------------------------------------------

void mtpcanon_event_object_added(mtpdevice_t& device, uint32_t type, const mtpbuffer_t& buffer, uint64_t& cursor) {
  mtpcanon_t& c = device.canon;
  uint32_t handle = 0, num_bytes = 0;
  // The handle is the one field that must be present. A shorter record is logged and dropped,
  // while missing later fields only leave the size at 0 or the name empty.
  if (!mtpbuffer_read_uint32(buffer, cursor, handle)) {
    log_invalid(device, type);
    return;
  }
  String name, s;
  // The handle ends at offset 4 and the skip covers 16 bytes, so the size is read at 20. The name
  // then starts at 32, or at 36 for ObjectAddedEx2, which has four more bytes in between.
  if (skip(buffer, cursor, 4 + 2 + 2 + 4 + 4) && mtpbuffer_read_uint32(buffer, cursor, num_bytes) &&
      skip(buffer, cursor, type == MTPCANON_EVENT_ObjectAddedEx2 ? 12 : 8))
    read_cstring(buffer, cursor, name);
  mtpdevice_log(device, LOGLEVEL_Info, "Canon event: %s (num_bytes: %u, name: '%s')", event_name(type, s), num_bytes,
                string_cstr(name));
  // Captures to the computer arrive as transfer requests.
  if (c.storage_override < 0 &&
      (c.capture_destination == CAMERASTORAGE_Disk || c.capture_destination == CAMERASTORAGE_Both))
    return;
  // While the session opens only the handle is stored; mtpcanon_get_event adds the object on the
  // first poll after opening.
  if (c.opening) {
    if (array_push(c.pending_objects, handle)) {
      log_printf(LOGLEVEL_Info, LOGCATEGORY_Camera, "Canon object deferred: %u", handle);
      device.objects_deferred = true;
    } else {
      log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "Canon object ignored: %u", handle);
    }
    return;
  }
  mtpdevice_add_announced_object(device, handle, false);
  // For objects that stay on the camera this record ends the capture. Deferred objects and those
  // bound for the computer have returned before this point.
  if (device.camera.capture.is_pending) mtpdevice_capture_completed(device, true);
}

void mtpcanon_event_transfer_request(mtpdevice_t& device, uint32_t type, const mtpbuffer_t& buffer,
                                     uint64_t& cursor) {
  mtpcanon_t& c = device.canon;
  uint32_t handle = 0, num_bytes = 0;
  uint16_t format = MTPFORMAT_Undefined;
  if (!mtpbuffer_read_uint32(buffer, cursor, handle)) {
    log_invalid(device, type);
    return;
  }
  // The format sits at offset 4 and the size at 12, after 6 skipped bytes. A record that ends
  // earlier is still processed, since the handle is enough to go on.
  if (mtpbuffer_read_uint16(buffer, cursor, format) && skip(buffer, cursor, 2 + 4))
    mtpbuffer_read_uint32(buffer, cursor, num_bytes);
  String s;
  mtpdevice_log(device, LOGLEVEL_Info, "Canon event: %s (num_bytes: %u)", event_name(type, s), num_bytes);
  mtpobjectinfo_t info;
  mtpobjectinfo_init(info);
  info.protocol = MTPPROTOCOL_Canon;
  info.handle = handle;
  info.format = format;
  info.num_bytes = num_bytes;
  // No name is read from this record, so a fixed stem is used, with an extension that follows from
  // the format code.
  string_printf(info.filename, "IMG_0000.%s",
                string_cstr(MtpObjectFormatCode_to_extension(MTPPROTOCOL_Canon, format)));
  if (!c.opening) {
    mtpdevice_handle_objectinfo(device, info, true);
    mtpobjectinfo_free(info);
    return;
  }
  // The pending list keeps pointers, and info is a local that is freed before the return, so a
  // deferred transfer needs a heap copy. The list holds it once the push succeeds; otherwise it is
  // freed and deleted below.
  auto* copy = new mtpobjectinfo_t;
  mtpobjectinfo_init(*copy);
  mtpobjectinfo_copy(*copy, info);
  if (array_push(c.pending_transfers, copy)) {
    log_printf(LOGLEVEL_Info, LOGCATEGORY_Camera, "Canon transfer deferred: %u - %s", handle,
               string_cstr(info.filename));
    device.objects_deferred = true;
  } else {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "Canon transfer discarded: %u - %s", handle,
               string_cstr(info.filename));
    mtpobjectinfo_free(*copy);
    delete copy;
    // A transfer that could not be queued will not be picked up by a later poll, so its handle
    // goes to the release hook here, if one is set.
    if (device.hooks.release_object != nullptr) device.hooks.release_object(device, handle, true, false);
  }
  mtpobjectinfo_free(info);
}

void mtpcanon_event_camera_status(mtpdevice_t& device, uint32_t type, const mtpbuffer_t& buffer, uint64_t& cursor) {
  uint32_t status = 0;
  if (!mtpbuffer_read_uint32(buffer, cursor, status)) {
    log_invalid(device, type);
    return;
  }
  String s;
  mtpdevice_log(device, LOGLEVEL_Info, "Canon event: %s - %u", event_name(type, s), status);
  device.canon.camera_status = status;
  // Status 0 closes a capture that is still pending. It counts as successful if a transfer request
  // was seen; the flag is then cleared so that it cannot vouch for the next capture.
  if (status == 0 && device.camera.capture.is_pending) {
    const bool ok = device.canon.transfer_seen;
    device.canon.transfer_seen = false;
    mtpdevice_capture_completed(device, ok);
  }
}

void mtpcanon_event_avail_list(mtpdevice_t& device, uint32_t type, const mtpbuffer_t& buffer, uint64_t& cursor) {
  uint32_t code = 0, flags = 0;
  if (!mtpbuffer_read_uint32(buffer, cursor, code)) {
    log_invalid(device, type);
    return;
  }
  // The flags are used only for the log, but they must be read here: this moves the cursor to the
  // value count, where mtpcanon_propertyinfo_read starts.
  mtpbuffer_read_uint32(buffer, cursor, flags);
  if (log_is_enabled(LOGLEVEL_Verbose, LOGCATEGORY_Camera)) {
    String s, p;
    mtpdevice_log(device, LOGLEVEL_Verbose, "Canon event: %s - %s (flags: %x)", event_name(type, s),
                  property_name(uint16_t(code), p), flags);
  }
  // Tested before the cast to 16 bits, since 0x1D102 would otherwise be taken for property 0xD102.
  if (code > 0xFFFF) return;
  mtpdevicepropdesc_t* desc = mtpdevice_find_property(device, uint16_t(code));
  if (desc == nullptr) return;
  mtpcanon_propertyinfo_read(device, *desc, uint16_t(code), &buffer, cursor);
  mtpdevice_raise_flags(device, MTPDEVICEFLAG_PropertyValues | MTPDEVICEFLAG_PropertyDescs);
  if (log_is_enabled(LOGLEVEL_Trace, LOGCATEGORY_Camera)) {
    String text("PTP property info:");
    mtpdevicepropdesc_print(*desc, text, 2);
    log_print_string(LOGLEVEL_Trace, LOGCATEGORY_Camera, text);
  }
}

void mtpcanon_event_prop_value(mtpdevice_t& device, uint32_t type, const mtpbuffer_t& buffer, uint64_t& cursor) {
  uint32_t code = 0;
  if (!mtpbuffer_read_uint32(buffer, cursor, code)) {
    log_invalid(device, type);
    return;
  }
  if (code > 0xFFFF) return;
  mtpdevicepropdesc_t* desc = mtpdevice_find_property(device, uint16_t(code));
  if (desc == nullptr) return;
  // A value may arrive before any list of allowed values. The description is then set up without a
  // buffer, which gives the value its datatype; the cursor passed along is not used in that case.
  if (!desc->is_valid) {
    uint64_t none = 0;
    mtpcanon_propertyinfo_read(device, *desc, uint16_t(code), nullptr, none);
  }
  mtpcanon_propertyvalue_read(device, *desc, buffer, cursor);
  String s, p;
  // Still invalid here only if the description was refused because the table entry carries another
  // code. There is then nothing to announce or react to.
  if (!desc->is_valid) {
    mtpdevice_log(device, LOGLEVEL_Info, "Canon event: %s - %s", event_name(type, s), property_name(uint16_t(code), p));
    return;
  }
  mtpdevice_raise_flags(device, MTPDEVICEFLAG_PropertyValues | MTPDEVICEFLAG_PropertyDescs);
  OB_ASSERT(device.hooks.compute_str != nullptr);
  // The text is made only where it is used (the bulb test, the log line): an
  // idle poll of value records then allocates nothing.
  const bool logged = log_is_enabled(LOGLEVEL_Info, LOGCATEGORY_Camera);
  String text;
  if (device.hooks.compute_str != nullptr &&
      (logged || code == MTPCANON_PROP_ShutterSpeed || code == MTPCANON_PROP_AutoExposureMode))
    device.hooks.compute_str(device, text, desc->current_value, desc->code);
  // Runs after the value is stored and the text is made, because it reads both.
  react(device, *desc, text);
  if (logged)
    mtpdevice_log(device, LOGLEVEL_Info, "Canon event: %s - %s - %s", event_name(type, s),
                  property_name(uint16_t(code), p), string_cstr(text));
}

// --- descriptions and values ------------------------------------------------------------

bool mtpcanon_propertyinfo_read(mtpdevice_t& device, mtpdevicepropdesc_t& desc, uint16_t code,
                                const mtpbuffer_t* buffer, uint64_t& cursor) {
  const uint16_t datatype = canon_datatype(code);
  // Form 2 is PTP's enumeration, a list of allowed values; 0 means no restriction is described,
  // which suits the free text of the serial number.
  const uint8_t form = code == MTPCANON_PROP_SerialNumber ? 0 : 2;
  // Worked out before is_valid and datatype are overwritten below, and used again after the list
  // is read. A repeated list for a known property must not wipe its current value.
  const bool reset = !desc.is_valid || desc.datatype != datatype;
  if (reset) {
    mtpvalue_set_type(desc.default_value, datatype);
    mtpvalue_set_type(desc.current_value, datatype);
    mtpdataset_free(desc.dataset);
    mtpdataset_init(desc.dataset, form, datatype);
  }
  if (code != desc.code) {
    mtpdevice_log(device, LOGLEVEL_Error, "PTP propertyinfo code mismatch");
    return false;
  }
  desc.is_valid = true;
  desc.value_stale = true;
  desc.desc_stale = true;
  desc.desc_code = code;
  desc.datatype = datatype;
  // Starts as read-only; mtpcanon_propertyinfo_fix_enum raises it to 1 when there is a real
  // choice.
  desc.getset = 0;
  desc.formflag = form;
  version_raise(desc.desc_version);
  version_raise(desc.value_version);
  if (buffer != nullptr && form == 2) {
    uint32_t count = 0;
    if (mtpbuffer_read_uint32(*buffer, cursor, count)) {
      // Each value takes at least four bytes: a count beyond the rest of the
      // record is cut before anything is reserved.
      const uint64_t fit = remaining(*buffer, cursor) / 4;
      // A count of 1000 with 40 bytes left is cut to 10.
      if (count > fit) {
        mtpdevice_log(device, LOGLEVEL_Error, "Canon allowed values cut: %u (room for %llu)", count,
                      (unsigned long long)fit);
        count = uint32_t(fit);
      }
      mtpvalue_t& values = desc.dataset.values;
      if (mtpcanon_is_imageformat_code(code)) {
        if (values.type == MTPDATATYPE_AUINT64) {
          array_clear(values.as.au64);
          for (uint32_t i = 0; i < count; ++i) {
            uint64_t packed = 0;
            // Image formats can take more than four bytes each, so the cut count is only an upper
            // limit. The loop ends at the first entry that cannot be read and keeps those before
            // it.
            if (!mtpcanon_imageformat_read(*buffer, cursor, packed)) break;
            array_push(values.as.au64, packed);
          }
        }
      } else if (values.type == MTPDATATYPE_AUINT32) {
        array_clear(values.as.au32);
        mtpvalue_read_elements(values, *buffer, cursor, count);
      }
    }
  }
  const mtpvalue_t& listed = desc.dataset.values;
  // After a reset the current value is only a blank of the right type, so the first allowed value
  // stands in until a value record arrives. Known properties keep their value.
  if (reset && form == 2 && MtpDataType_is_array(listed.type) && mtpvalue_array_size(listed) > 0)
    mtpvalue_array_get(desc.current_value, desc.dataset.values, 0);
  mtpcanon_propertyinfo_fix_enum(desc);
  return true;
}

// Walks groups of items, each item being an id, a count and that many words. Nothing is kept but
// the id and group of the mirror lockup entry. Each count is checked against the bytes left before
// it is used, and false means the structure did not fit.
bool mtpcanon_read_custom_functions(mtpdevice_t& device, const mtpbuffer_t& buffer, uint64_t& cursor) {
  uint32_t total = 0, groups = 0;
  if (!mtpbuffer_read_uint32(buffer, cursor, total) || !mtpbuffer_read_uint32(buffer, cursor, groups)) return false;
  // A group takes at least 12 bytes, an item 8, a value 4.
  if (groups > remaining(buffer, cursor) / 12) return false;
  for (uint32_t g = 0; g < groups; ++g) {
    uint32_t group = 0, group_size = 0, items = 0;
    if (!mtpbuffer_read_uint32(buffer, cursor, group) || !mtpbuffer_read_uint32(buffer, cursor, group_size) ||
        !mtpbuffer_read_uint32(buffer, cursor, items) || items > remaining(buffer, cursor) / 8)
      return false;
    for (uint32_t i = 0; i < items; ++i) {
      uint32_t id = 0, count = 0;
      if (!mtpbuffer_read_uint32(buffer, cursor, id) || !mtpbuffer_read_uint32(buffer, cursor, count) ||
          count > remaining(buffer, cursor) / 4)
        return false;
      if (id == MTPCANON_CF_MirrorLockup) {
        device.canon.cf_mirrorlockup_id = int32_t(MTPCANON_CF_MirrorLockup);
        device.canon.cf_mirrorlockup_group = int32_t(group);
      }
      // The count was checked against the bytes left, so this cannot pass the end. The product is
      // made in 64 bits, where no 32-bit count can overflow it.
      cursor += uint64_t(count) * 4;
    }
  }
  return true;
}

bool mtpcanon_propertyvalue_read(mtpdevice_t& device, mtpdevicepropdesc_t& desc, const mtpbuffer_t& buffer,
                                 uint64_t& cursor) {
  bool ok = false;
  mtpvalue_t& value = desc.current_value;
  if (mtpcanon_is_imageformat_code(desc.code)) {
    uint64_t packed = 0;
    // Read into a local first, so a failed read leaves the previous value and its type in place.
    ok = mtpcanon_imageformat_read(buffer, cursor, packed);
    if (ok) {
      mtpvalue_set_type(value, MTPDATATYPE_UINT64);
      value.as.u64 = packed;
    }
  } else if (desc.code == MTPCANON_PROP_CustomFuncEx) {
    // The first word is wanted as the property's value, but mtpcanon_read_custom_functions reads
    // it again itself. A second cursor takes it without moving the real one.
    uint64_t peek = cursor;
    uint32_t total = 0;
    ok = mtpbuffer_read_uint32(buffer, peek, total) && mtpcanon_read_custom_functions(device, buffer, cursor);
    if (ok) {
      mtpvalue_set_type(value, MTPDATATYPE_UINT32);
      value.as.u32 = total;
    }
  } else if (desc.code == MTPCANON_PROP_SerialNumber) {
    mtpvalue_set_type(value, MTPDATATYPE_STR);
    read_cstring(buffer, cursor, value.as.str);
    ok = true;
  } else if (desc.code == MTPCANON_PROP_FocusInfoEx) {
    if (value.type != MTPDATATYPE_UINT32) mtpvalue_set_type(value, MTPDATATYPE_UINT32);
    ok = mtpvalue_read_canon_focusinfoex(value, buffer, cursor);
  } else {
    if (value.type != desc.datatype) mtpvalue_set_type(value, desc.datatype);
    ok = desc.datatype != 0 && mtpvalue_read(value, buffer, cursor);
  }
  // The version rises on each successful read, even if the value is the same as before.
  if (ok) {
    desc.value_stale = true;
    version_raise(desc.value_version);
  }
  mtpcanon_propertyinfo_fix_enum(desc);
  return ok;
}

// Keeps two rules for enumerated properties: the current value is among the allowed ones, and
// getset is 1 only when at least two values can be chosen. It runs after the list and after each
// value, since either can break them.
void mtpcanon_propertyinfo_fix_enum(mtpdevicepropdesc_t& desc) {
  if (desc.formflag != 2) return;
  mtpvalue_t& values = desc.dataset.values;
  const mtpvalue_t& current = desc.current_value;
  switch (desc.code) {
    case MTPCANON_PROP_FocusMode: ensure_uint32(values, 3); break;
    case MTPCANON_PROP_CaptureDestination:
      for (uint32_t v : {2u, 4u, 6u}) ensure_uint32(values, v);
      break;
    case MTPCANON_PROP_MirrorLockupState:
      // The list is rebuilt from the current state: while the value is 2 it holds just 2 and the
      // property is read-only, otherwise it offers 0 and 1.
      if (values.type == MTPDATATYPE_AUINT32) {
        desc.desc_stale = true;
        version_raise(desc.desc_version);
        array_clear(values.as.au32);
        if (current.type == MTPDATATYPE_UINT32 && current.as.u32 == 2) {
          array_push(values.as.au32, 2u);
          desc.getset = 0;
          return;
        }
        array_push(values.as.au32, 0u);
        array_push(values.as.au32, 1u);
      }
      break;
    default: break;
  }
  // Counted after the additions above, so a FocusMode list holding only 0 has become 0 and 3 and
  // counts as a choice.
  const uint64_t n = mtpvalue_array_size(values);
  // Fewer than two values are no choice. The list is emptied and at most the current value goes in
  // below, which leaves getset at 0.
  if (n < 2) {
    version_raise(desc.desc_version);
    mtpvalue_clear(values);
  } else if (mtpvalue_array_contains(values, current)) {
    desc.getset = 1;
    return;
  }
  // Reached when the list was emptied or lacks the current value. A list of 1 and 2 with a current
  // value of 9 becomes 1, 2, 9 and stays writable.
  push_element(values, current);
  desc.getset = mtpvalue_array_size(values) >= 2 ? 1 : 0;
}
