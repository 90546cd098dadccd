// The Canon driver's set-up: the hook table, open, connect and disconnect, the
// property hooks (descriptions and values come from GetEvent records, writes
// go through SetDevicePropValueEx), value texts, the Storage binding, battery,
// clock and error accounting.
#include "ob/mtp/mtp_canon.h"

#include <cstring>

#include "ob/core/core_assert.h"
#include "ob/core/core_log.h"
#include "ob/core/core_vocab.h"
#include "ob/mtp/mtp_codes.h"
#include "ob/mtp/mtp_context.h"
#include "ob/mtp/mtp_generic.h"
#include "ob/mtp/mtp_ptpcodes.h"

namespace {

// Prepares a device that speaks the Canon vendor protocol and supplies the property, storage,
// battery and clock code behind its hooks. mtpcanon_init merges the extra code lists first,
// because the hook table and the property bindings are both chosen by asking what the device
// supports. Writes of vendor values are encoded as size, code and payload records in a shared
// scratch buffer, so a record has to be built and sent before that buffer is used again. State in
// device.canon links the calls: the destination reported by the body and the storage override
// decide together what the Storage property shows.
mtpbuffer_t& scratch() { return ob::MtpContext(true).buffer(); }

bool has_op(const mtpdevice_t& device, uint16_t op) {
  return mtpdeviceinfo_supports_operation(device.deviceinfo, op);
}
bool has_prop(const mtpdevice_t& device, uint16_t code) {
  return mtpdeviceinfo_supports_property(device.deviceinfo, code);
}

// The mirrorless bodies, by their names in the camera-model table.
const char* const kNewLiveviewModels[] = {
    "M6 MarkII", "M50",       "M50 MarkII", "M100", "M200", "R",   "R1",  "R3",  "R5",   "R5 C", "R5 MarkII",
    "R6",        "R6 MarkII", "R6 MarkIII", "R7",   "R8",   "R10", "R50", "R100", "Ra",  "RP"};

// One row joins a general camera property, used as the index into device.bindings, to the Canon
// code that backs it.
struct Binding {
  uint8_t type;
  uint16_t code;
};
// A row whose code the device does not list is skipped by bind_properties, so that property keeps
// the standard binding it was given earlier in mtpcanon_init.
const Binding kBindings[] = {
    {CAMERAPROPERTYTYPE_Aperture, MTPCANON_PROP_Aperture},
    {CAMERAPROPERTYTYPE_ShutterSpeed, MTPCANON_PROP_ShutterSpeed},
    {CAMERAPROPERTYTYPE_ISO, MTPCANON_PROP_ISOSpeed},
    {CAMERAPROPERTYTYPE_Exposure, MTPCANON_PROP_ExpCompensation},
    {CAMERAPROPERTYTYPE_Quality, MTPCANON_PROP_ImageFormat},
    {CAMERAPROPERTYTYPE_ProgramMode, MTPCANON_PROP_AutoExposureMode},
    {CAMERAPROPERTYTYPE_MeteringMode, MTPCANON_PROP_MeteringMode},
    {CAMERAPROPERTYTYPE_FocusMode, MTPCANON_PROP_FocusMode},
    {CAMERAPROPERTYTYPE_DriveMode, MTPCANON_PROP_DriveMode},
    {CAMERAPROPERTYTYPE_WhiteBalance, MTPCANON_PROP_WhiteBalance},
    {CAMERAPROPERTYTYPE_MirrorLockup, MTPCANON_PROP_MirrorLockupState},
    {CAMERAPROPERTYTYPE_Storage, MTPCANON_PROP_CaptureDestination},
};

// Extra event and property codes that only GetDeviceInfoEx lists.
void merge_deviceinfo_ex(mtpdevice_t& device) {
  if (!has_op(device, MTPCANON_OP_GetDeviceInfoEx)) return;
  mtpbuffer_t& buffer = scratch();
  if (!mtpdevice_read(device, buffer, MTPCANON_OP_GetDeviceInfoEx, mtpparams_t())) return;
  uint64_t cursor = 0;
  // The first word of the reply is read only to move the cursor on to the event array.
  uint32_t ignored = 0;
  array_t<uint32_t> events, props;
  array_init(events);
  array_init(props);
  // Nothing is merged unless both arrays can be read, so a reply cut short in the second array
  // adds no events either.
  if (mtpbuffer_read_uint32(buffer, cursor, ignored) && mtpbuffer_read_uint32_array(buffer, cursor, events) &&
      mtpbuffer_read_uint32_array(buffer, cursor, props)) {
    for (uint64_t i = 0; i < array_size(events); ++i) {
      // The reply holds 32-bit entries while the support lists hold 16-bit codes, so the upper
      // half is dropped: 0x0001D101 would become 0xD101.
      const uint16_t code = uint16_t(*array_at(events, i) & 0xFFFF);
      // The test looks at the list that is being extended, so a code repeated inside the reply is
      // still added just once.
      if (!mtpdeviceinfo_supports_event(device.deviceinfo, code))
        array_push(device.deviceinfo.supported_events, code);
    }
    for (uint64_t i = 0; i < array_size(props); ++i) {
      const uint16_t code = uint16_t(*array_at(props, i) & 0xFFFF);
      if (!mtpdeviceinfo_supports_property(device.deviceinfo, code))
        array_push(device.deviceinfo.supported_properties, code);
    }
  }
  // These calls sit outside the parse condition because the first array may hold data even when
  // reading the second one failed.
  array_free(events);
  array_free(props);
}

// Picks each optional hook from the operations and properties in the device lists, so it has to
// run after merge_deviceinfo_ex. A null hook means that the device has no way to do the job, and
// callers have to test for it, as mtpcanon_disconnect does for the shutter button.
void fill_hooks(mtpdevice_t& device) {
  mtpdevice_hooks_t& h = device.hooks;
  // Pressing and letting go are separate operations, and both are required: a body that could only
  // press would be left with the button held.
  const bool release = has_op(device, MTPCANON_OP_RemoteReleaseOn) && has_op(device, MTPCANON_OP_RemoteReleaseOff);
  const bool partial = has_op(device, MTPCANON_OP_GetPartialObject);
  h.open = mtpcanon_open;
  h.connect = mtpcanon_connect;
  h.disconnect = mtpcanon_disconnect;
  h.read_devicepropdesc = mtpcanon_read_devicepropdesc;
  h.read_devicepropvalue = mtpcanon_read_devicepropvalue;
  h.write_devicepropvalue = mtpcanon_write_devicepropvalue;
  h.poll = has_op(device, MTPCANON_OP_GetEvent) ? mtpcanon_poll : mtpgeneric_poll;
  h.handle_event = nullptr;
  // The two-stage press is preferred, then the single release command, and the generic capture is
  // the last resort.
  h.capture = release                                         ? mtpcanon_capture
              : has_op(device, MTPCANON_OP_RemoteRelease) ? mtpcanon_capture_release
                                                              : mtpgeneric_capture;
  h.bulb_start = release ? mtpcanon_bulb_start : nullptr;
  h.bulb_end = release ? mtpcanon_bulb_end : nullptr;
  h.read_object = partial ? mtpcanon_read_object : mtpgeneric_read_object;
  // Unlike read_object, this hook has no generic fallback that works without partial reads, so it
  // can end up null.
  h.download_object = partial                                  ? mtpcanon_download_object
                      : has_op(device, MTPOP_GetPartialObject) ? mtpgeneric_download_object
                                                               : nullptr;
  h.release_object = mtpcanon_release_object;
  h.delete_handle = mtpgeneric_delete_handle;
  h.delete_object = mtpgeneric_delete_object;
  h.format_cards = mtpgeneric_format_cards;
  h.get_storage_ids = mtpgeneric_get_storage_ids;
  // Bodies with DoAf get mtpcanon_autofocus, which can itself still fall back to a half-press when
  // the command is refused.
  h.autofocus = has_op(device, MTPCANON_OP_DoAf) ? mtpcanon_autofocus
                : release                        ? mtpcanon_autofocus_halfpress
                                                 : nullptr;
  h.refresh_battery = has_prop(device, MTPCANON_PROP_BatterySelect) ? mtpcanon_refresh_battery
                      : has_prop(device, MTPPROP_BatteryLevel)      ? mtpgeneric_refresh_battery
                                                                    : nullptr;
  // The standard DateTime property wins over the vendor clocks. The second test guarantees that at
  // least one vendor clock exists, which clock_code relies on when it chooses between them.
  if (has_prop(device, MTPPROP_DateTime)) {
    h.read_clock = mtpgeneric_read_clock;
    h.write_clock = mtpgeneric_write_clock;
  } else if (has_prop(device, MTPCANON_PROP_UTCTime) || has_prop(device, MTPCANON_PROP_CameraTime)) {
    h.read_clock = mtpcanon_read_clock;
    h.write_clock = mtpcanon_write_clock;
  } else {
    h.read_clock = nullptr;
    h.write_clock = nullptr;
  }
  const bool evf = has_prop(device, MTPCANON_PROP_EVFOutputDevice);
  h.enable_liveview = evf ? mtpcanon_enable_liveview : nullptr;
  h.liveview_status = evf ? mtpcanon_liveview_status : nullptr;
  h.liveview_download = evf ? mtpcanon_liveview_download : nullptr;
  h.liveview_zoom = has_op(device, MTPCANON_OP_Zoom) ? mtpcanon_liveview_zoom : nullptr;
  h.liveview_position = has_op(device, MTPCANON_OP_ZoomPosition) ? mtpcanon_liveview_position : nullptr;
  h.liveview_focus = has_op(device, MTPCANON_OP_DriveLens) ? mtpcanon_liveview_focus : nullptr;
  h.liveview_dof = has_prop(device, MTPCANON_PROP_DepthOfFieldPreview) ? mtpcanon_liveview_dof : nullptr;
  const bool movie = has_prop(device, MTPCANON_PROP_EVFRecordStatus);
  h.video = movie ? mtpcanon_video : nullptr;
  h.video_status = movie ? mtpcanon_video_status : nullptr;
  h.shutter_button = release ? mtpcanon_shutter_button : nullptr;
  h.powerzoom_position = nullptr;
  h.powerzoom_direction = nullptr;
  h.powerzoom_stop = nullptr;
  h.compute_str = mtpcanon_compute_str;
  h.record_error = mtpcanon_record_error;
  h.record_zero_read = mtpgeneric_record_zero_read;
}

// Replaces the standard binding of each supported row. It must follow the bind_standard loop in
// mtpcanon_init, or that loop would overwrite the Canon codes and callbacks set here.
void bind_properties(mtpdevice_t& device) {
  for (const Binding& b : kBindings) {
    if (!has_prop(device, b.code)) continue;
    mtpcameraproperty_t& prop = device.bindings[b.type];
    mtpcameraproperty_reset(prop);
    prop.codes[0] = b.code;
    // Closes the list of codes after its single entry.
    prop.codes[1] = MTPPROPERTY_None;
    prop.refresh = mtpgeneric_refresh_property;
    prop.set_index = mtpgeneric_set_property_index;
    prop.increment = mtpgeneric_increment_property;
    prop.compute_str = mtpcanon_compute_str;
    // Several raw destinations map to one Storage choice and some choices have no raw value, so
    // Storage needs its own refresh and setter in place of the generic pair.
    if (b.type == CAMERAPROPERTYTYPE_Storage) {
      prop.refresh = mtpcanon_refresh_storage;
      prop.set_index = mtpcanon_set_storage;
    }
  }
}

// The size word counts the header itself, two 32-bit words, so a 4-byte value gives a record size
// of 12.
bool write_record_header(mtpbuffer_t& buffer, uint32_t value_bytes, uint16_t code) {
  return mtpbuffer_write_uint32(buffer, value_bytes + 8) && mtpbuffer_write_uint32(buffer, code);
}

// The SetDevicePropValueEx record of a vendor value; false when it cannot be
// encoded.
bool encode_property(mtpdevice_t& device, mtpbuffer_t& buffer, uint16_t code, const mtpvalue_t& value) {
  const mtpcanon_t& c = device.canon;
  // Image formats live in memory as one packed 64-bit number but travel as a list of entries, so
  // they cannot go through the plain value path at the end.
  if (mtpcanon_is_imageformat_code(code)) {
    if (value.type != MTPDATATYPE_UINT64 || !mtpcanon_imageformat_is_packed(value.as.u64)) return false;
    // The payload is a 4-byte count plus four 32-bit words per entry. Two entries give 4 + 32 = 36
    // bytes, and 44 with the header. This sum has to agree with what mtpcanon_imageformat_write
    // emits.
    const uint32_t count = uint32_t(value.as.u64 & 0xFF);
    return write_record_header(buffer, 4 + 16 * count, code) && mtpcanon_imageformat_write(buffer, value.as.u64);
  }
  // The lockup state is never written under its own code. It goes out as a custom function entry
  // when the position of that entry is known, and otherwise as MirrorUpSetting.
  if (code == MTPCANON_PROP_MirrorLockupState) {
    // The value has to reduce to one unsigned number, so untyped values, arrays and strings are
    // refused here.
    if (value.type == 0 || MtpDataType_is_array(value.type) || value.type == MTPDATATYPE_STR) return false;
    const uint32_t v = mtpvalue_uint_or_zero(value);
    // Both fields start at -1, so zero or more means that the custom function has been located on
    // this body.
    if (c.cf_mirrorlockup_id >= 0 && c.cf_mirrorlockup_group >= 0) {
      // The leading 32 equals the byte size of these eight words, and the 20 equals the size of
      // the last five, counted from itself. Adding or removing a word means changing these numbers
      // too; the record header follows through sizeof.
      const uint32_t words[] = {32, 1, uint32_t(c.cf_mirrorlockup_group), 20, 1, MTPCANON_CF_MirrorLockup, 1, v};
      if (!write_record_header(buffer, sizeof(words), MTPCANON_PROP_CustomFuncEx)) return false;
      for (uint32_t w : words)
        if (!mtpbuffer_write_uint32(buffer, w)) return false;
      return true;
    }
    if (!has_prop(device, MTPCANON_PROP_MirrorUpSetting)) return false;
    return write_record_header(buffer, 4, MTPCANON_PROP_MirrorUpSetting) && mtpbuffer_write_uint32(buffer, v);
  }
  // Scalars and strings are sent at their own length without padding: a 16-bit value has n = 2 and
  // a record size of 10. An empty value would make a record with no payload, so it is refused.
  const uint64_t n = mtpvalue_num_bytes(value);
  if (n == 0 || MtpDataType_is_array(value.type)) return false;
  return write_record_header(buffer, uint32_t(n), code) && mtpbuffer_write_value(buffer, value);
}

}  // namespace

// --- state ---------------------------------------------------------------------------

void mtpcanon_state_init(mtpcanon_t& state) {
  mtpbuffer_init(state.event_buffer);
  mtpbuffer_init(state.chunk_buffer);
  array_init(state.pending_objects);
  array_init(state.pending_transfers);
  state.new_liveview = state.opening = false;
  // 3 stands for a destination not yet reported: mtpcanon_refresh_storage publishes the camera's
  // own value only when it is below 3.
  state.capture_destination = 3;
  // In these fields -1 means nothing recorded, because 0 is a usable storage index and a usable
  // drive mode.
  state.storage_override = state.first_destination = state.saved_drive_mode = -1;
  state.camera_status = 0;
  state.cf_mirrorlockup_id = state.cf_mirrorlockup_group = -1;
  state.zoom_x = state.zoom_y = 0;
  state.af_by_doaf = state.ae_bulb = state.transfer_seen = state.video_storage_override = false;
}

// The transfer list owns its heap-allocated records, so each one is released and deleted before
// the list forgets its pointer. The arrays stay usable afterwards, which is why this can also
// serve outside the final clean-up.
void mtpcanon_state_clear_pending(mtpcanon_t& state) {
  for (uint64_t i = 0; i < array_size(state.pending_transfers); ++i) {
    mtpobjectinfo_t* info = *array_at(state.pending_transfers, i);
    mtpobjectinfo_free(*info);
    delete info;
  }
  array_clear(state.pending_transfers);
  array_clear(state.pending_objects);
}

// The pending records have to go first: once the array of pointers is freed, nothing could reach
// them any more.
void mtpcanon_state_free(mtpcanon_t& state) {
  mtpcanon_state_clear_pending(state);
  array_free(state.pending_transfers);
  array_free(state.pending_objects);
  mtpbuffer_free(state.event_buffer);
  mtpbuffer_free(state.chunk_buffer);
}

// --- set-up --------------------------------------------------------------------------

bool mtpcanon_model_has_new_liveview(uint16_t model) {
  if (!MtpCameraModel_is_valid(model)) return false;
  const string_t& name = MtpCameraModel_to_string(model);
  for (const char* candidate : kNewLiveviewModels) {
    // Length and bytes must both match, so "R5" does not accept "R5 C" and "M50" does not accept
    // "M50 MarkII". A new body needs its own entry in the table.
    if (string_length(name) == strlen(candidate) && memcmp(string_cstr(name), candidate, strlen(candidate)) == 0)
      return true;
  }
  return false;
}

// The order matters: standard bindings first so that Canon ones can replace them, and the merged
// code lists before the two steps that query them.
void mtpcanon_init(mtpdevice_t& device) {
  OB_ASSERT(device.protocol == MTPPROTOCOL_Canon);
  for (mtpcameraproperty_t& b : device.bindings) mtpcameraproperty_bind_standard(b, device);
  merge_deviceinfo_ex(device);
  // Both download loops in the capture code use this as their step, and they fall back to the same
  // constant when it is 0.
  device.download_chunk = MTPCANON_CHUNK_BYTES;
  fill_hooks(device);
  bind_properties(device);
}

// The log line states what was requested and is written even if the command failed. Only the
// return value tells whether the camera accepted it.
bool mtpcanon_set_remote_mode(mtpdevice_t& device, bool on) {
  if (!has_op(device, MTPCANON_OP_SetRemoteMode)) return false;
  const bool ok = mtpdevice_execute(device, MTPCANON_OP_SetRemoteMode, mtpparams({on ? 1u : 0u}));
  mtpdevice_log(device, LOGLEVEL_Info, "Canon remote mode: %s", on ? "enabled" : "disabled");
  return ok;
}

bool mtpcanon_set_event_mode(mtpdevice_t& device, bool on) {
  if (!has_op(device, MTPCANON_OP_SetEventMode)) return false;
  const bool ok = mtpdevice_execute(device, MTPCANON_OP_SetEventMode, mtpparams({on ? 1u : 0u}));
  mtpdevice_log(device, LOGLEVEL_Info, "Canon event mode: %s", on ? "enabled" : "disabled");
  return ok;
}

// Sends the same fixed capacity figures each time. It is repeated on connect, after a storage
// change and once no other download is queued.
bool mtpcanon_pc_capacity(mtpdevice_t& device) {
  if (!has_op(device, MTPCANON_OP_PCHDDCapacity)) return false;
  return mtpdevice_execute(device, MTPCANON_OP_PCHDDCapacity, mtpparams({0x4FFFFFFF, 4096, 1}));
}

// Unsupported codes are skipped silently and the returned descriptor is ignored, so a caller
// learns nothing about success here.
void mtpcanon_request_property(mtpdevice_t& device, uint16_t code) {
  if (has_prop(device, code)) mtpdevice_get_property(device, code, true);
}

// Switches the camera into remote and event mode and gathers its first records. Refused commands
// do not stop the sequence, and the result is true in each case.
bool mtpcanon_open(mtpdevice_t& device) {
  mtpcanon_t& c = device.canon;
  c.new_liveview = mtpcanon_model_has_new_liveview(device.model);
  // The flag stays set across both polls, so the code that handles records can tell the camera's
  // initial report from a later change.
  c.opening = true;
  mtpcanon_set_remote_mode(device, true);
  mtpcanon_set_event_mode(device, true);
  mtpcanon_get_event(device);
  mtpcanon_request_property(device, MTPCANON_PROP_SerialNumber);
  mtpcanon_request_property(device, MTPCANON_PROP_CustomFuncEx);
  // Answers to the property requests above arrive as event records, so a second poll is needed to
  // collect them before the opening phase ends.
  mtpcanon_get_event(device);
  c.opening = false;
  return true;
}

bool mtpcanon_connect(mtpdevice_t& device) {
  mtpcanon_t& c = device.canon;
  // Back to the unknown value, so a destination left from an earlier connection is not taken for a
  // current one.
  c.capture_destination = 3;
  c.ae_bulb = c.transfer_seen = c.video_storage_override = false;
  // first_destination survives: it is the body's own choice reported while
  // opening, not the Disk destination written below.
  c.storage_override = c.saved_drive_mode = -1;
  c.camera_status = 0;
  c.zoom_x = c.zoom_y = 0;
  // Both modes are sent again although mtpcanon_open already did so, because mtpcanon_disconnect
  // turns them off and a device can be connected again after that.
  mtpcanon_set_remote_mode(device, true);
  mtpcanon_set_event_mode(device, true);
  mtpcanon_pc_capacity(device);
  // With bulb disabled this call returns without a command, because saved_drive_mode was reset to
  // -1 above and there is nothing to restore.
  mtpcanon_drive_timer_override(device, device.camera.bulb.is_enabled);
  if (mtpdevice_find_property(device, MTPCANON_PROP_CaptureDestination) != nullptr) {
    mtpcameraproperty_t& storage = device.bindings[CAMERAPROPERTYTYPE_Storage];
    // The refresh fills raw_values, and mtpcanon_set_storage rejects an index outside that array.
    // Without this step a first connection would have no range to choose from.
    if (storage.refresh != nullptr) storage.refresh(device, storage);
    mtpcanon_set_storage(device, storage, CAMERASTORAGE_Disk);
  }
  if (device.camera.shutterbutton.is_supported)
    mtpdevice_set_shutterbutton(device, true, CAMERASHUTTERBUTTONSTATE_Off);
  const float w = float(device.sensor_width), h = float(device.sensor_height);
  mtpdevice_set_liveview_area(device, device.sensor_width, device.sensor_height, ob_RECT_MAKE(0.0f, 0.0f, w, h),
                              device.camera.liveview.af_region);
  return true;
}

// Undoes the connection in reverse: pending focus and the button are dealt with while remote
// control is still on, then event mode ends, then remote mode.
bool mtpcanon_disconnect(mtpdevice_t& device) {
  // A focus run still in progress is reported as failed, so it does not stay pending after the
  // connection has gone.
  if (device.camera.autofocus.is_pending) {
    mtpcanon_af_cancel(device);
    mtpdevice_autofocus_completed(device, false);
  }
  // The hook is null on bodies without the release operations. Otherwise the call steps down from
  // whatever state is recorded, Full to Half to Off, and sends nothing when the button is already
  // Off.
  if (device.hooks.shutter_button != nullptr) mtpcanon_shutter_button(device, CAMERASHUTTERBUTTONSTATE_Off, 0, 0);
  mtpcanon_set_event_mode(device, false);
  mtpcanon_set_remote_mode(device, false);
  return true;
}

// --- property hooks -----------------------------------------------------------------

bool mtpcanon_read_devicepropdesc(mtpdevice_t& device, mtpdevicepropdesc_t& desc) {
  // The protocol of the descriptor separates standard properties from vendor ones. The three
  // property hooks all begin with this test and hand standard properties to the generic code.
  if (desc.protocol != MTPPROTOCOL_Canon) return mtpgeneric_read_devicepropdesc(device, desc);
  // The event records keep vendor descriptions current.
  desc.desc_stale = false;
  return true;
}

bool mtpcanon_read_devicepropvalue(mtpdevice_t& device, mtpdevicepropdesc_t& desc) {
  if (desc.protocol != MTPPROTOCOL_Canon) return mtpgeneric_read_devicepropvalue(device, desc);
  if (!desc.is_valid) return false;
  // The value counts as fresh although nothing was read here: the caller gets the stored value,
  // and a newer one arrives with the event records.
  desc.value_stale = false;
  // The camera answers with a property-value record at the next poll.
  if (desc.code == MTPCANON_PROP_SerialNumber)
    mtpdevice_execute(device, MTPCANON_OP_RequestDevicePropValue, mtpparams({desc.code}));
  return true;
}

bool mtpcanon_write_devicepropvalue(mtpdevice_t& device, mtpdevicepropdesc_t& desc, const mtpvalue_t& value) {
  if (desc.protocol != MTPPROTOCOL_Canon) return mtpgeneric_write_devicepropvalue(device, desc, value);
  mtpbuffer_t& buffer = scratch();
  // The buffer is shared, so old bytes must go before a record is appended. A half-written record
  // from a failed encode is never sent, because the function returns first.
  mtpbuffer_reset(buffer);
  if (!encode_property(device, buffer, desc.code, value)) {
    mtpdevice_log(device, LOGLEVEL_Error, "failed to fill PTP transfer buffer");
    return false;
  }
  // The operation takes no parameters: the property code travels inside the record.
  return mtpdevice_write(device, buffer, MTPCANON_OP_SetDevicePropValueEx, mtpparams_t());
}

void mtpcanon_compute_str(mtpdevice_t& device, string_t& out, const mtpvalue_t& value, uint16_t code) {
  if (code == MTPCANON_PROP_Aperture || code == MTPCANON_PROP_ShutterSpeed) {
    // The result of the conversion is not checked, so clearing first makes sure that no earlier
    // text survives if it writes nothing.
    string_clear(out);
    MtpDevicePropValue_to_string(MTPPROTOCOL_Canon, code, value, out);
    return;
  }
  if (mtpcanon_is_imageformat_code(code)) {
    mtpcanon_imageformat_text(out, value);
    return;
  }
  mtpgeneric_compute_str(device, out, value, code);
}

// Returning false keeps a response out of the error accounting. The cases listed are refusals that
// occur in normal use, such as a live view frame that is not ready yet; everything else goes to
// the common recorder.
bool mtpcanon_record_error(mtpdevice_t& device, uint16_t op, uint16_t response) {
  if (response == MTPRESPONSE_GeneralError &&
      (op == MTPCANON_OP_RequestDevicePropValue || op == MTPCANON_OP_DoAf))
    return false;
  if (response == MTPCANON_RESPONSE_ObjectNotReady && op == MTPCANON_OP_GetViewFinderData) return false;
  return mtpdevice_record_error(device, op, response);
}

// --- image formats -------------------------------------------------------------------

uint64_t mtpcanon_imageformat_pack(const mtpcanon_imageformat_entry_t* entries, uint32_t count) {
  if (count > 2) count = 2;
  // Byte 0 holds the count, bytes 1 and 2 the kinds, 3 and 4 the sizes, 5 and 6 the compressions,
  // and byte 7 stays zero. The entries {1, 0, 3} and {6, 1, 4} pack to 0x0004030100060102. Unused
  // slots remain zero, so equal formats compare equal as numbers.
  uint64_t packed = count;
  for (uint32_t i = 0; i < count; ++i) {
    packed |= uint64_t(entries[i].kind) << (8 * (1 + i));
    packed |= uint64_t(entries[i].size) << (8 * (3 + i));
    packed |= uint64_t(entries[i].compression) << (8 * (5 + i));
  }
  return packed;
}

// Checks only the count and the empty top byte. A count of 0 passes, and so do unfamiliar kinds or
// sizes.
bool mtpcanon_imageformat_is_packed(uint64_t packed) { return (packed & 0xFF) <= 2 && (packed >> 56) == 0; }

bool mtpcanon_imageformat_read(const mtpbuffer_t& buffer, uint64_t& cursor, uint64_t& packed) {
  // Works on a copy of the cursor, so a truncated record leaves both the caller's cursor and
  // packed untouched.
  uint64_t c = cursor;
  uint32_t count = 0;
  if (!mtpbuffer_read_uint32(buffer, c, count)) return false;
  // Entries beyond the second are not read, and the cursor then stops right after the second one.
  if (count > 2) count = 2;
  mtpcanon_imageformat_entry_t entries[2] = {};
  for (uint32_t i = 0; i < count; ++i) {
    uint32_t size = 0, kind = 0, image_size = 0, compression = 0;
    if (!mtpbuffer_read_uint32(buffer, c, size) || !mtpbuffer_read_uint32(buffer, c, kind) ||
        !mtpbuffer_read_uint32(buffer, c, image_size) || !mtpbuffer_read_uint32(buffer, c, compression))
      return false;
    // Each field is cut to one byte to fit the packed form. The size word is read to advance the
    // cursor but is not used, so an entry is taken as four words whatever it says.
    entries[i] = {uint8_t(kind), uint8_t(image_size), uint8_t(compression)};
  }
  packed = mtpcanon_imageformat_pack(entries, count);
  cursor = c;
  return true;
}

bool mtpcanon_imageformat_write(mtpbuffer_t& buffer, uint64_t packed) {
  const uint32_t count = uint32_t(packed & 0xFF);
  // With a third entry the shifts would run into the neighbouring fields, for example reading a
  // size byte as a kind.
  if (count > 2) return false;
  if (!mtpbuffer_write_uint32(buffer, count)) return false;
  for (uint32_t i = 0; i < count; ++i) {
    const uint32_t kind = uint32_t(packed >> (8 * (1 + i))) & 0xFF;
    const uint32_t size = uint32_t(packed >> (8 * (3 + i))) & 0xFF;
    const uint32_t compression = uint32_t(packed >> (8 * (5 + i))) & 0xFF;
    // 16 is the length of one entry in bytes, this length word included.
    if (!mtpbuffer_write_uint32(buffer, 16) || !mtpbuffer_write_uint32(buffer, kind) ||
        !mtpbuffer_write_uint32(buffer, size) || !mtpbuffer_write_uint32(buffer, compression))
      return false;
  }
  return true;
}

// Turns the packed form into text: 0x0004030100060102 reads "JPEG Fine Large + MRAW". A count of 0
// gives an empty string, while a value of the wrong type or layout gives "unknown".
void mtpcanon_imageformat_text(string_t& out, const mtpvalue_t& value) {
  string_clear(out);
  if (value.type != MTPDATATYPE_UINT64 || !mtpcanon_imageformat_is_packed(value.as.u64)) {
    string_set_cstr(out, "unknown");
    return;
  }
  const uint64_t packed = value.as.u64;
  const uint32_t count = uint32_t(packed & 0xFF);
  for (uint32_t i = 0; i < count; ++i) {
    const uint8_t kind = uint8_t(packed >> (8 * (1 + i)));
    const uint8_t size = uint8_t(packed >> (8 * (3 + i)));
    const uint8_t compression = uint8_t(packed >> (8 * (5 + i)));
    if (i > 0) string_append_cstr(out, " + ");
    if (kind == 1) {
      // A compression or size that is not listed adds nothing, so the text falls back to plain
      // "JPEG".
      const char* comp = compression == 1 ? " Basic" : compression == 2 ? " Normal" : compression == 3 ? " Fine" : "";
      const char* sz = size == 0    ? " Large"
                       : size == 1  ? " Medium"
                       : size == 2  ? " Small"
                       : size == 14 ? " Small1"
                       : size == 15 ? " Small2"
                       : size == 16 ? " Small3"
                                    : "";
      string_appendf(out, "%s%s%s", "JPEG", comp, sz);
    } else if (kind == 6) {
      // Compression is tested before size, so 3 gives "CRAW" whatever the size is.
      string_append_cstr(out, compression == 3 ? "CRAW"
                              : size == 0      ? "RAW"
                              : size == 1      ? "MRAW"
                              : size == 2      ? "SRAW"
                                               : "unknown");
    } else {
      string_append_cstr(out, "unknown");
    }
  }
}

// --- Storage --------------------------------------------------------------------------

bool mtpcanon_refresh_storage(mtpdevice_t& device, mtpcameraproperty_t& prop) {
  mtpcanon_t& c = device.canon;
  mtpdevicepropdesc_t* desc = mtpdevice_get_property(device, MTPCANON_PROP_CaptureDestination, false);
  if (desc == nullptr) return false;
  // The range and the current value have separate version marks, so a changed value does not
  // rebuild the list of choices.
  if (mtpversion_sync(prop.range_seen[0], desc->desc_version)) {
    // Holds, for each storage choice, a position in the camera's list of values and not the value
    // itself; -1 marks a choice the camera does not offer.
    int32_t raw[4] = {-1, -1, -1, -1};
    const uint64_t n = mtpvalue_int_array_size(desc->dataset.values);
    for (uint64_t i = 0; i < n; ++i) {
      const int32_t v = mtpvalue_array_get_int(desc->dataset.values, i);
      switch (v) {
        case 1:
        case 2:
          // Values 1 and 2 are both cards. The first one listed is taken unless a later one is the
          // body's own first choice: with the list 1, 2, 4 and first_destination 2, Card ends at
          // position 1 and Disk at position 2.
          if (raw[CAMERASTORAGE_Card] < 0 || v == c.first_destination) raw[CAMERASTORAGE_Card] = int32_t(i);
          break;
        case 4:
          if (raw[CAMERASTORAGE_Disk] < 0) raw[CAMERASTORAGE_Disk] = int32_t(i);
          break;
        case 5:
          // 5 and 6 both mean card plus computer. 5 is preferred when first_destination is 1 and 6
          // when it is 2; otherwise the first one listed stays.
          if (raw[CAMERASTORAGE_Both] < 0 || c.first_destination == 1) raw[CAMERASTORAGE_Both] = int32_t(i);
          break;
        case 6:
          if (raw[CAMERASTORAGE_Both] < 0 || c.first_destination == 2) raw[CAMERASTORAGE_Both] = int32_t(i);
          break;
        default: mtpdevice_log(device, LOGLEVEL_Error, "Canon capture destination invalid: %d", v); break;
      }
    }
    Stringarray texts;
    array_t<int32_t> values;
    array_init(values);
    // No case above fills the JPEG slot, so that choice is listed with -1 and can only be reached
    // through the override in mtpcanon_set_storage.
    for (uint8_t s = CAMERASTORAGE_Card; s <= CAMERASTORAGE_JPEG; ++s) {
      stringarray_append(texts, CameraStorage_to_string(s));
      array_push(values, raw[s]);
    }
    mtpcameraproperty_set_range(prop, device, texts, values);
    array_free(values);
  }
  if (mtpversion_sync(prop.value_seen[0], desc->value_version)) {
    const int32_t v = mtpvalue_int_or_zero(desc->current_value);
    switch (v) {
      case 1:
      case 2: c.capture_destination = CAMERASTORAGE_Card; break;
      case 4: c.capture_destination = CAMERASTORAGE_Disk; break;
      case 5:
      case 6: c.capture_destination = CAMERASTORAGE_Both; break;
      // An unknown value is logged and the previous destination stays in force.
      default: mtpdevice_log(device, LOGLEVEL_Error, "Canon capture destination invalid: %d", v); break;
    }
    // An override hides the destination the camera reports, so the user keeps seeing the choice
    // that was made rather than the card setting sent in its place.
    const int32_t index = c.storage_override >= 0 ? c.storage_override : int32_t(c.capture_destination);
    if (index >= 0 && index <= CAMERASTORAGE_JPEG && (c.storage_override >= 0 || c.capture_destination < 3)) {
      mtpcameraproperty_set_value(prop, device, uint64_t(index), !c.video_storage_override);
      device.storage = uint8_t(index);
    }
  }
  return true;
}

bool mtpcanon_set_storage(mtpdevice_t& device, mtpcameraproperty_t& prop, uint64_t index) {
  mtpcanon_t& c = device.canon;
  if (mtpdevice_find_property(device, MTPCANON_PROP_CaptureDestination) == nullptr ||
      index >= array_size(prop.raw_values))
    return false;
  // Without a card only the computer can receive pictures, so any other choice is changed to Disk
  // instead of being refused.
  if (device.camera.num_cards == 0 && index != CAMERASTORAGE_Disk) {
    mtpdevice_log(device, LOGLEVEL_Warning, "no memory card present so unable to set storage mode: %s",
                  string_cstr(CameraStorage_to_string(uint8_t(index))));
    index = CAMERASTORAGE_Disk;
  }
  // An earlier override is dropped first, or it would go on hiding a choice that the camera
  // supports directly.
  c.storage_override = -1;
  int32_t raw = *array_at(prop.raw_values, index);
  // The camera has no such destination, as with JPEG. The choice is remembered as an override and
  // Card is sent instead, so the files go to the card while Storage shows what was picked.
  if (raw < 0) {
    c.storage_override = int32_t(index);
    raw = *array_at(prop.raw_values, CAMERASTORAGE_Card);
    if (raw < 0) return false;
  }
  // The next refresh publishes the value again (the override, when set).
  mtpcameraproperty_invalidate(prop);
  const bool ok = mtpdevice_set_property_index(device, MTPCANON_PROP_CaptureDestination, uint64_t(raw));
  // The capacity is announced again even if the write failed; the return value reflects the write
  // alone.
  mtpcanon_pc_capacity(device);
  return ok;
}

// --- battery and clock -----------------------------------------------------------------

void mtpcanon_refresh_battery(mtpdevice_t& device) {
  int32_t level = 0;
  if (mtpdevicepropdesc_t* battery = mtpdevice_get_property(device, MTPPROP_BatteryLevel, false)) {
    // Only the low byte carries the level: 0x0164 gives 100.
    level = int32_t(mtpvalue_uint_or_zero(battery->current_value) & 0xFF);
  } else if (mtpdevicepropdesc_t* power = mtpdevice_get_property(device, MTPCANON_PROP_BatteryPower, false)) {
    const int32_t v = mtpvalue_int_or_zero(power->current_value);
    // The vendor property has coarse steps, mapped here to percentages; a value outside 0 to 2
    // gives 0, as does a body with neither property.
    level = v == 0 ? 10 : v == 1 ? 50 : v == 2 ? 100 : 0;
  }
  uint8_t source = CAMERAPOWERSOURCE_Unknown;
  if (mtpdevicepropdesc_t* select = mtpdevice_get_property(device, MTPCANON_PROP_BatterySelect, false))
    source = mtpvalue_uint_or_zero(select->current_value) != 0 ? CAMERAPOWERSOURCE_AC : CAMERAPOWERSOURCE_Battery;
  mtpdevice_set_battery(device, source, level);
}

namespace {
// UTCTime is preferred. CameraTime is returned without a check, which holds because the clock
// hooks are set only when one of the two is supported.
uint16_t clock_code(const mtpdevice_t& device) {
  return has_prop(device, MTPCANON_PROP_UTCTime) ? MTPCANON_PROP_UTCTime : MTPCANON_PROP_CameraTime;
}
}  // namespace

bool mtpcanon_read_clock(mtpdevice_t& device) {
  mtpdevicepropdesc_t* desc = mtpdevice_get_property(device, clock_code(device), true);
  if (desc == nullptr) return false;
  datetime_t now, camera;
  datetime_now(now);
  datetime_init(camera);
  // The camera counts whole seconds. A value that is not numeric is read as 0, so it gives a large
  // offset rather than a failure.
  datetime_set_time(camera, int64_t(mtpvalue_uint_or_zero(desc->current_value)), TIMEUNIT_Seconds);
  device.camera.datetime_offset = datetime_diff(now, camera, TIMEUNIT_Milliseconds);
  mtpdevice_set_changed(device, CAMERAUPDATEFLAG_DateTime);
  return true;
}

bool mtpcanon_write_clock(mtpdevice_t& device, int64_t count, uint8_t unit) {
  datetime_t dt;
  datetime_init(dt);
  mtp_clock_next_second(dt, count, unit);
  mtpvalue_t value;
  mtpvalue_init(value);
  mtpvalue_set_type(value, MTPDATATYPE_UINT32);
  // The time is held in microseconds and the property takes 32-bit seconds: 1700000000000000
  // becomes 1700000000.
  value.as.u32 = uint32_t(dt.time / 1000000);
  const bool ok = mtpdevice_set_property(device, clock_code(device), value);
  mtpvalue_free(value);
  // The host time is taken after the write has returned, so the log shows when the command was
  // done and not the time that was sent.
  if (ok) {
    datetime_t sent;
    datetime_now(sent);
    mtpdevice_log(device, LOGLEVEL_Info, "sent clock command at: %02d:%02d:%02d.%03d", sent.hour, sent.minute,
                  sent.second, sent.microsecond / 1000);
  }
  return ok;
}
