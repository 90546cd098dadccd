// The Nikon driver's set-up: the hook table, vendor property codes, model
// corrections and per-model constants, connect and disconnect, application
// mode and error accounting.
#include "ob/mtp/mtp_nikon.h"

#include <cstring>

#include "ob/core/core_assert.h"
#include "ob/core/core_log.h"
#include "ob/core/core_vocab.h"
#include "ob/mtp/mtp_codes.h"
#include "ob/mtp/mtp_context.h"
#include "ob/mtp/mtp_generic.h"
#include "ob/mtp/mtp_ptpcodes.h"

namespace {

bool has_op(const mtpdevice_t& device, uint16_t code) {
  return mtpdeviceinfo_supports_operation(device.deviceinfo, code);
}
bool has_prop(const mtpdevice_t& device, uint16_t code) {
  return mtpdeviceinfo_supports_property(device.deviceinfo, code);
}

// Lengths are compared before bytes, so the match is exact and case-sensitive: "D3" does not match
// "D3x", and memcmp never runs past the shorter text.
bool name_in(const string_t& name, std::initializer_list<const char*> names) {
  for (const char* n : names)
    if (string_length(name) == std::strlen(n) && std::memcmp(string_cstr(name), n, string_length(name)) == 0)
      return true;
  return false;
}

// "D3" followed by three digits, the whole text.
bool is_d3xxx(const string_t& text) {
  const char* s = string_cstr(text);
  // The length test comes first and short-circuits, so the characters are indexed only in a text
  // of exactly five. "D3100" passes; "D300" fails on length and "D300s" on its last character.
  if (string_length(text) != 5 || s[0] != 'D' || s[1] != '3') return false;
  for (int i = 2; i < 5; ++i)
    if (s[i] < '0' || s[i] > '9') return false;
  return true;
}

// Appends the camera's vendor property codes to the ordinary supported list, which is what makes
// has_prop see them afterwards. The 16-bit list is preferred and the 32-bit one is asked for only
// when the first operation is not listed. If the read fails, the list stays as it was.
void add_vendor_properties(mtpdevice_t& device) {
  mtpbuffer_t& buffer = ob::MtpContext(true).buffer();
  if (has_op(device, MTPNIKON_OP_GetVendorPropCodes)) {
    if (!mtpdevice_read(device, buffer, MTPNIKON_OP_GetVendorPropCodes, mtpparams_t())) return;
    array_t<uint16_t> codes;
    array_init(codes);
    uint64_t cursor = 0;
    mtpbuffer_read_uint16_array(buffer, cursor, codes);  // what was read counts, even when cut short
    // Each code is checked against the list as it grows, so a code repeated in the answer, or
    // already listed, is not added twice.
    for (uint64_t i = 0; i < array_size(codes); ++i) {
      const uint16_t code = *array_at(codes, i);
      if (!has_prop(device, code)) array_push(device.deviceinfo.supported_properties, code);
    }
    array_free(codes);
  } else if (has_op(device, MTPNIKON_OP_GetVendorCodes)) {
    if (!mtpdevice_read(device, buffer, MTPNIKON_OP_GetVendorCodes, mtpparams({13}))) return;
    array_t<uint32_t> codes;
    array_init(codes);
    uint64_t cursor = 0;
    mtpbuffer_read_uint32_array(buffer, cursor, codes);
    for (uint64_t i = 0; i < array_size(codes); ++i) {
      // Property codes are 16 bits wide, so the upper half of each entry is dropped: 0x0001D10A is
      // added as 0xD10A.
      const uint16_t code = uint16_t(*array_at(codes, i) & 0xFFFF);
      if (!has_prop(device, code)) array_push(device.deviceinfo.supported_properties, code);
    }
    array_free(codes);
  }
}

}  // namespace

// --- models -----------------------------------------------------------------------

const string_t& mtpnikon_model_name(const mtpdevice_t& device) {
  // Static because the function returns a reference, which must still be valid after the call.
  static const string_t empty = STRING_CONST("");
  const string_t& name = MtpCameraModel_to_string(device.model);
  // A Nikon row is the one the Nikon name match gives back for its own name.
  if (string_is_empty(name) || MtpCameraModel_match(CAMERAVENDOR_Nikon, name) != device.model) return empty;
  return name;
}

// Starts from the values for unknown bodies and overwrites single members by exact model name. A
// D90, for example, ends with picture offset 128, header offset 0, size 2 and zoom 5, while a "Z
// 5" changes only its zoom, to 720.
mtpnikon_model_t mtpnikon_model_constants(const string_t& n) {
  mtpnikon_model_t m = {384, 8, 3, 1024, 0};
  // Names outside the Nikon rows keep the defaults of unknown bodies.
  if (string_is_empty(n) || !string_eq(MtpCameraModel_to_string(MtpCameraModel_match(CAMERAVENDOR_Nikon, n)), n))
    return m;
  if (name_in(n, {"D3", "D3x", "D300", "D300s", "D700"})) m.liveview_offset = 64;
  else if (name_in(n, {"D3s", "D90", "D5000"})) m.liveview_offset = 128;
  if (name_in(n, {"D3", "D3s", "D3x", "D4", "D40", "D60", "D80", "D90", "D200", "D300", "D300s", "D700",
                  "D800", "D800E", "D3000", "D3100", "D5000", "D5100", "D7000"}))
    m.liveview_header_offset = 0;
  // This list works the other way round from its neighbours: the names in it keep the default
  // size, and every other Nikon row gets 2. A newly added model therefore gets 2 unless it is
  // entered here.
  if (!name_in(n, {"D5", "D6", "D500", "D780", "D850", "D7500", "S2800", "S3600", "S6700", "S9100", "Z 5",
                   "Z 5 II", "Z 6", "Z 6 II", "Z 6 III", "Z 7", "Z 7 II", "Z 8", "Z 9", "Z 30", "Z 50",
                   "Z 50 II", "Z fc", "Z f", "Z R"}))
    m.liveview_size = 2;
  // The branches exclude each other, and a name in none of them keeps the default. The value is a
  // wish only: the zoom code looks it up among the values the camera allows and falls back to
  // another entry when it is absent.
  if (name_in(n, {"D3", "D3s", "D3x", "D90", "D300", "D300s", "D700", "D5000", "D5100", "D5200", "D5300",
                  "D5500", "D5600", "D7000"}))
    m.liveview_zoom = 5;
  else if (name_in(n, {"D4", "D800", "D800E"})) m.liveview_zoom = 4;
  else if (name_in(n, {"D4s", "D5", "D500", "D600", "D610", "D750", "D810", "D810A", "D850", "D7100", "D7200",
                       "D7500"}))
    m.liveview_zoom = 6;
  else if (name_in(n, {"Df"})) m.liveview_zoom = 3;
  else if (name_in(n, {"Z 5"})) m.liveview_zoom = 720;
  // A handle other than 0 replaces the one carried by the buffered-object event in
  // mtpnikon_handle_event. With 0 the event's own parameter is used.
  if (name_in(n, {"D40", "D60", "D80", "D200"})) m.sdram_handle = 0xFFFF0001u;
  return m;
}

// Either source is enough: the matched model row, or the model text the camera itself reported.
// The second still works when the model was not recognised and the row name is empty.
bool mtpnikon_is_d3000_series(const mtpdevice_t& device) {
  return is_d3xxx(mtpnikon_model_name(device)) || is_d3xxx(device.deviceinfo.model);
}

// --- the table ------------------------------------------------------------------------

void mtpnikon_init(mtpdevice_t& device) {
  OB_ASSERT(device.protocol == MTPPROTOCOL_Nikon);
  // Clears the Nikon state. The model constants are filled in by mtpnikon_open and the session
  // values by mtpnikon_connect.
  device.nikon = mtpnikon_t();
  // The generic hooks go in first because the assignments below replace them selectively. Where a
  // condition below has no else branch, such as the one for bulb, the generic entry stays in
  // force.
  mtpgeneric_fill_hooks(device);
  mtpdevice_hooks_t& h = device.hooks;
  h.open = mtpnikon_open;
  h.connect = mtpnikon_connect;
  h.disconnect = mtpnikon_disconnect;
  h.handle_event = mtpnikon_handle_event;
  h.release_object = mtpnikon_release_object;
  h.format_cards = mtpnikon_format_cards;
  h.compute_str = mtpnikon_compute_str;
  h.record_error = mtpnikon_record_error;
  device.bindings[CAMERAPROPERTYTYPE_DriveMode].compute_str =
      device.bindings[CAMERAPROPERTYTYPE_DriveMode].refresh != nullptr ? mtpnikon_compute_str : nullptr;

  // Has to precede the has_prop tests below, since the vendor codes enter the list here. The model
  // corrections come next, so that the hook choices see the corrected list as well.
  add_vendor_properties(device);
  const string_t& model = mtpnikon_model_name(device);
  // With this operation withdrawn, the choice below passes over mtpnikon_capture_media, and
  // mtpnikon_enable_liveview takes its branch that switches the storage first.
  if (string_eq(model, "D3x"_str))
    mtpdeviceinfo_override_operation(device.deviceinfo, device.protocol, MTPNIKON_OP_InitiateCaptureRecInMedia, false);
  // Forcing these codes on makes the live view and focus hooks below get installed. The status
  // property is needed too, because mtpnikon_enable_liveview gives up when it can read no live
  // view status.
  if (mtpnikon_is_d3000_series(device)) {
    for (uint16_t op : {MTPNIKON_OP_GetLiveViewImage, MTPNIKON_OP_StartLiveView, MTPNIKON_OP_EndLiveView,
                        MTPNIKON_OP_MfDrive})
      mtpdeviceinfo_override_operation(device.deviceinfo, device.protocol, op, true);
    mtpdeviceinfo_override_property(device.deviceinfo, device.protocol, MTPNIKON_PROP_LiveViewStatus, true);
  }

  // Hooks that depend on what the camera lists.
  h.poll = has_op(device, MTPNIKON_OP_GetEvent) ? mtpnikon_poll : mtpgeneric_poll;
  // The order is a preference: the command that takes a destination wins over the buffer-only one,
  // and the generic capture is the last resort. mtpnikon_bulb_start goes through whichever hook is
  // chosen here.
  if (has_op(device, MTPNIKON_OP_InitiateCaptureRecInMedia)) h.capture = mtpnikon_capture_media;
  else if (has_op(device, MTPNIKON_OP_InitiateCaptureRecInSdram)) h.capture = mtpnikon_capture_sdram;
  else h.capture = mtpgeneric_capture;
  if (has_op(device, MTPNIKON_OP_TerminateCapture)) {
    h.bulb_start = mtpnikon_bulb_start;
    h.bulb_end = mtpnikon_bulb_end;
  }
  h.autofocus = has_op(device, MTPNIKON_OP_AfDrive) ? mtpnikon_autofocus : nullptr;
  if (has_prop(device, MTPNIKON_PROP_ExternalDCIN)) h.refresh_battery = mtpnikon_refresh_battery;
  else if (has_prop(device, MTPPROP_BatteryLevel)) h.refresh_battery = mtpgeneric_refresh_battery;
  else h.refresh_battery = nullptr;
  h.get_storage_ids = has_op(device, MTPNIKON_OP_GetVendorStorageIDs) ? mtpnikon_get_storage_ids
                                                                      : mtpgeneric_get_storage_ids;
  if (has_op(device, MTPNIKON_OP_GetLiveViewImage)) {
    h.enable_liveview = mtpnikon_enable_liveview;
    h.liveview_status = mtpnikon_liveview_status;
    h.liveview_download = mtpnikon_liveview_download;
  }
  // mtpnikon_liveview_status tests the two properties in the same order. Keep both places in step,
  // or the status would be read from a different property than the one the hook writes.
  if (has_prop(device, MTPNIKON_PROP_LiveViewZoomArea)) h.liveview_zoom = mtpnikon_liveview_zoom_area;
  else if (has_prop(device, MTPNIKON_PROP_LiveViewImageZoomRatio)) h.liveview_zoom = mtpnikon_liveview_zoom_ratio;
  if (has_op(device, MTPNIKON_OP_ChangeAfArea)) h.liveview_position = mtpnikon_liveview_position;
  if (has_op(device, MTPNIKON_OP_MfDrive)) h.liveview_focus = mtpnikon_liveview_focus;
  if (has_prop(device, MTPNIKON_PROP_LiveViewExposurePreview)) h.liveview_dof = mtpnikon_liveview_preview;
  if (has_op(device, MTPNIKON_OP_StartMovieRecInCard)) {
    h.video = mtpnikon_video;
    h.video_status = mtpnikon_video_status;
  }

  // Bindings to Nikon's own codes.
  mtpcameraproperty_t* b = device.bindings;
  // Each block below replaces a binding as a whole: reset first, then codes and functions. When
  // the property is not listed, the generic binding is left untouched.
  if (has_prop(device, MTPNIKON_PROP_ShutterSpeed)) {
    mtpcameraproperty_t& p = b[CAMERAPROPERTYTYPE_ShutterSpeed];
    mtpcameraproperty_reset(p);
    p.codes[0] = MTPNIKON_PROP_ShutterSpeed;
    p.refresh = mtpnikon_refresh_shutterspeed;
    p.set_index = mtpgeneric_set_property_index;
    p.increment = mtpgeneric_increment_property;
    p.compute_str = mtpnikon_compute_str;
  }
  // This binding spans two properties, so both must be listed before it replaces the generic one.
  if (has_prop(device, MTPPROP_CompressionSetting) && has_prop(device, MTPPROP_ImageSize)) {
    mtpcameraproperty_t& p = b[CAMERAPROPERTYTYPE_Quality];
    mtpcameraproperty_reset(p);
    p.codes[0] = MTPPROP_CompressionSetting;
    p.codes[1] = MTPPROP_ImageSize;
    p.refresh = mtpgeneric_refresh_quality;
    p.set_index = mtpgeneric_set_quality;
    p.increment = mtpgeneric_increment_property;
    p.compute_str = mtpnikon_compute_str;
  }
  if (has_prop(device, MTPNIKON_PROP_AFModeSelect)) {
    mtpcameraproperty_t& p = b[CAMERAPROPERTYTYPE_FocusMode];
    mtpcameraproperty_reset(p);
    p.codes[0] = MTPNIKON_PROP_AFModeSelect;
    p.refresh = mtpnikon_refresh_focusmode;
    p.set_index = mtpgeneric_set_property_index;
    p.increment = mtpgeneric_increment_property;
    p.compute_str = mtpnikon_compute_str;
  }
  if (has_prop(device, MTPNIKON_PROP_WbColorTemp)) {
    mtpcameraproperty_t& p = b[CAMERAPROPERTYTYPE_ColourTemperature];
    mtpcameraproperty_reset(p);
    p.codes[0] = MTPNIKON_PROP_WbColorTemp;
    p.refresh = mtpgeneric_refresh_property;
    p.set_index = mtpgeneric_set_property_index;
    p.increment = mtpgeneric_increment_property;
    p.compute_str = mtpnikon_compute_str;
  }
  // This binding is also passed directly to mtpnikon_set_storage by the connect, live view and
  // movie code, not just used for a user's choice.
  if (has_prop(device, MTPNIKON_PROP_RecordingMedia)) {
    mtpcameraproperty_t& p = b[CAMERAPROPERTYTYPE_Storage];
    mtpcameraproperty_reset(p);
    p.codes[0] = MTPNIKON_PROP_RecordingMedia;
    p.refresh = mtpnikon_refresh_storage;
    p.set_index = mtpnikon_set_storage;
    p.increment = mtpgeneric_increment_property;
  }
}

// Copies the model constants into the device without talking to the camera.
// mtpnikon_liveview_locate may later overwrite the picture offset with one it found, so opening
// again goes back to the model's value.
bool mtpnikon_open(mtpdevice_t& device) {
  const mtpnikon_model_t m = mtpnikon_model_constants(mtpnikon_model_name(device));
  device.nikon.liveview_offset = m.liveview_offset;
  device.nikon.liveview_header_offset = m.liveview_header_offset;
  device.nikon.liveview_size = m.liveview_size;
  device.nikon.liveview_zoom = m.liveview_zoom;
  device.nikon.sdram_handle = m.sdram_handle;
  return true;
}

// The results of the individual commands are not passed on: a camera that refuses one of these
// steps still counts as connected.
bool mtpnikon_connect(mtpdevice_t& device) {
  mtpnikon_t& n = device.nikon;
  n.video_liveview = false;
  n.storage_locked = false;
  // A negative value means that no override is in force. Together with a recording medium of 3,
  // neither 1 nor 2, it makes mtpnikon_handle_event start out treating pictures as not buffered.
  n.storage_override = -1;
  n.recording_media = 3;
  // Starting from OK means the first device-ready answer is logged only if it differs from OK.
  n.device_state = MTPRESPONSE_OK;
  if (has_op(device, MTPNIKON_OP_ChangeCameraMode))
    mtpdevice_execute(device, MTPNIKON_OP_ChangeCameraMode, mtpparams({0}));
  mtpnikon_set_application_mode(device, true);
  // Read for the log only; nothing later depends on it.
  if (has_prop(device, MTPNIKON_PROP_USBSpeed)) {
    mtpdevicepropdesc_t* desc = mtpdevice_get_property(device, MTPNIKON_PROP_USBSpeed, true);
    if (desc != nullptr) {
      String text;
      mtpnikon_compute_str(device, text, desc->current_value, MTPNIKON_PROP_USBSpeed);
      mtpdevice_log(device, LOGLEVEL_Info, "Nikon USB speed: %u - %s", mtpvalue_uint_or_zero(desc->current_value),
                    string_cstr(text));
    }
  }
  if (has_prop(device, MTPNIKON_PROP_RecordingMedia)) {
    mtpcameraproperty_t& storage = device.bindings[CAMERAPROPERTYTYPE_Storage];
    // The binding is refreshed before use, so that the storage choice works on what the camera
    // reports in this session.
    mtpcameraproperty_refresh(storage, device);
    mtpnikon_set_storage(device, storage, 1);
  }
  if (has_op(device, MTPNIKON_OP_DeleteImagesInSdram))
    mtpdevice_execute(device, MTPNIKON_OP_DeleteImagesInSdram, mtpparams({0}));
  return true;
}

bool mtpnikon_disconnect(mtpdevice_t& device) {
  mtpnikon_set_application_mode(device, false);
  return true;
}

// Looks up 1 or 0 among the allowed values and writes by position, not by value: with a list of 1,
// 0 switching on writes index 0. A camera without the property is passed over silently, and a
// failure is logged but not returned.
void mtpnikon_set_application_mode(mtpdevice_t& device, bool on) {
  if (!has_prop(device, MTPNIKON_PROP_ApplicationMode)) return;
  mtpdevicepropdesc_t* desc = mtpdevice_get_property(device, MTPNIKON_PROP_ApplicationMode, true);
  uint64_t index = 0;
  bool ok = desc != nullptr && mtpnikon_find_allowed(*desc, on ? 1 : 0, &index);
  if (ok) {
    OB_ASSERT(!device.nikon.in_appmode);
    // The flag is up only for the duration of this one write, which is how mtpnikon_record_error
    // recognises a refusal of it. Left set, it would also hide General_Error answers to later
    // property writes.
    device.nikon.in_appmode = true;
    ok = mtpdevice_set_property_index(device, MTPNIKON_PROP_ApplicationMode, index);
    device.nikon.in_appmode = false;
  }
  if (!ok) {
    mtpdevice_log(device, LOGLEVEL_Error, "failed to enable Nikon device ApplicationMode");
    return;
  }
  mtpdevice_log(device, LOGLEVEL_Info, "Nikon device ApplicationMode: %s", on ? "enabled" : "disabled");
}

// Returns false for the excused refusal without calling mtpdevice_record_error. All three
// conditions must hold: the same answer to the same operation outside the application-mode write
// is passed on as usual.
bool mtpnikon_record_error(mtpdevice_t& device, uint16_t op, uint16_t response) {
  // Bodies without an application mode of their own refuse the write with
  // General_Error; that is an answer, not a broken connection.
  if (response == MTPRESPONSE_GeneralError && op == MTPOP_SetDevicePropValue && device.nikon.in_appmode)
    return false;
  return mtpdevice_record_error(device, op, response);
}

// Gives the position of the first match, so 3 in a list of 1, 2, 3 yields index 2. On failure,
// which includes an empty list, the index is not written and the caller's own value stands.
bool mtpnikon_find_allowed(const mtpdevicepropdesc_t& desc, int64_t value, uint64_t* index) {
  const uint64_t n = mtpvalue_int_array_size(desc.dataset.values);
  for (uint64_t i = 0; i < n; ++i) {
    // The list may hold signed or unsigned numbers, so each entry is read both ways and either
    // match counts.
    if (int64_t(mtpvalue_array_get_int(desc.dataset.values, i)) == value ||
        int64_t(mtpvalue_array_get_uint(desc.dataset.values, i)) == value) {
      *index = i;
      return true;
    }
  }
  return false;
}
