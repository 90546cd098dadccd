// The Fujifilm driver's set-up, priority handling, capture and autofocus by
// the two-stage shutter property, and pictures found by polling.
#include "ob/mtp/mtp_fujifilm.h"

#include <string>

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
// The answer depends on when it is asked: mtpfujifilm_init adds properties to this DeviceInfo, and
// from then on they count as supported whatever the camera listed.
bool has_prop(const mtpdevice_t& device, uint16_t code) {
  return mtpdeviceinfo_supports_property(device.deviceinfo, code);
}

// A focus mode that cannot be read counts as not manual, so a capture then waits for the focus
// status and an autofocus request is still attempted.
bool is_manual_focus(mtpdevice_t& device) {
  mtpdevicepropdesc_t* desc = mtpdevice_get_property(device, MTPFUJIFILM_PROP_FocusMode, true);
  return desc != nullptr && mtpvalue_int_or_zero(desc->current_value) == 1;
}

// Serves both directions: set_release_priority writes 1 through it, and mtpfujifilm_disconnect
// writes the saved values back. The log calls any value other than 1 focus priority.
bool write_af_priority(mtpdevice_t& device, uint16_t code, uint16_t value) {
  const bool ok = mtpfujifilm_write_u16(device, code, value);
  mtpdevice_log(device, LOGLEVEL_Info, "Fujifilm %s set to %s: %s",
                string_cstr(MtpDevicePropCode_to_string(device.protocol, code)),
                value == 1 ? "release priority" : "focus priority", ok ? "ok" : "FAILED");
  return ok;
}

// Release priority in AF-S and AF-C, so that a capture never waits for focus
// the camera will not find; the camera's own values are kept for disconnect.
void set_release_priority(mtpdevice_t& device) {
  mtpfujifilm_t& f = device.fujifilm;
  struct {
    uint16_t code;
    bool* done;
    uint16_t* saved;
  } items[] = {{MTPFUJIFILM_PROP_AFS, &f.afs_done, &f.afs_saved}, {MTPFUJIFILM_PROP_AFC, &f.afc_done, &f.afc_saved}};
  for (auto& it : items) {
    // Once done, an item stays done until the state is reset. A later switch to PC priority
    // therefore cannot read back the 1 written here and save it over the camera's own value.
    if (*it.done) continue;
    if (!has_prop(device, it.code)) {
      *it.done = true;
      continue;
    }
    mtpdevicepropdesc_t* desc = mtpdevice_get_property(device, it.code, true);
    // Not marked done, so the next switch to PC priority tries this item again.
    if (desc == nullptr) continue;
    // A camera value of 2 is replaced by 1 and kept in saved, and disconnect writes 2 back. A
    // value that is already 1 leaves saved at 0, which disconnect takes as nothing to restore.
    const uint16_t v = uint16_t(mtpvalue_uint_or_zero(desc->current_value));
    if (v == 1) {
      *it.done = true;
    } else if (write_af_priority(device, it.code, 1)) {
      *it.done = true;
      *it.saved = v;
    }
  }
}

bool skipped(const mtpfujifilm_t& f, uint32_t handle) {
  for (uint64_t i = 0; i < array_size(f.skipped_handles); ++i)
    if (*array_get(f.skipped_handles, i) == handle) return true;
  return false;
}

// A picture that cannot be taken over stays on the camera; the object poll
// passes it by from now on so that later pictures still come.
void skip_picture(mtpdevice_t& device, uint32_t handle, const char* why) {
  mtpfujifilm_t& f = device.fujifilm;
  // The check keeps the list free of duplicates, since a handle can come here from the object poll
  // as well as from a failed download or delete.
  if (!skipped(f, handle)) array_push(f.skipped_handles, handle);
  // The handle is settled, so its count is dropped and the next failing handle starts from zero.
  if (f.failed_handle == handle) {
    f.failed_handle = 0;
    f.failed_tries = 0;
  }
  mtpdevice_log(device, LOGLEVEL_Error, "Fujifilm picture %08x left on the camera: %s", handle, why);
}

// A handle whose ObjectInfo could not be read: tried again at the next polls,
// given up after the last try.
void note_failed_handle(mtpdevice_t& device, uint32_t handle) {
  mtpfujifilm_t& f = device.fujifilm;
  // Only one handle is counted at a time; a failure of another handle restarts the count. The
  // count is raised before it is compared, so the handle is given up on failure number
  // MTPFUJIFILM_DOWNLOAD_TRIES itself.
  if (f.failed_handle != handle) {
    f.failed_handle = handle;
    f.failed_tries = 0;
  }
  if (++f.failed_tries >= MTPFUJIFILM_DOWNLOAD_TRIES) skip_picture(device, handle, "object info unreadable");
}

// GetNumObjects, then the first handle not passed by. True when the camera
// reported pictures (even when the handle list then failed).
bool poll_objects(mtpdevice_t& device) {
  mtpfujifilm_t& f = device.fujifilm;
  // Pictures are taken over one at a time. The flag is cleared once a handle is picked and stays
  // clear while that picture waits to be read; mtpfujifilm_read_object sets it again. The branches
  // below that end without a picture to read must set it themselves, or polling would stop for
  // good.
  if (!f.check_objects) return false;
  mtpparams_t response;
  if (!mtpdevice_execute_ex(device, MTPOP_GetNumObjects, mtpparams({0xFFFFFFFFu, 0, 0}), response) ||
      response.count == 0 || response.values[0] == 0)
    return false;
  mtpbuffer_t& buffer = ob::MtpContext(true).buffer();
  // check_objects is still set here, so the next poll asks again. Returning true keeps
  // mtpfujifilm_poll from changing the priority while pictures are waiting.
  if (!mtpdevice_read(device, buffer, MTPOP_GetObjectHandles, mtpparams({0xFFFFFFFFu, 0, 0}))) return true;
  array_t<uint32_t> handles;
  array_init(handles);
  uint64_t cursor = 0;
  mtpbuffer_read_uint32_array(buffer, cursor, handles);
  uint32_t handle = 0;
  bool any = false;
  // Stops at the first handle that is not passed by and leaves it in handle: with 5, 6, 7 listed
  // and 5 skipped, handle ends as 6. An empty list leaves any false.
  for (uint64_t i = 0; i < array_size(handles) && !any; ++i) {
    handle = *array_at(handles, i);
    any = !skipped(f, handle);
  }
  array_free(handles);
  // Only pictures left on the camera on purpose: nothing new.
  if (!any) return false;

  f.check_objects = false;
  const bool discard = device.identify_pending;
  const bool added = mtpdevice_add_object(device, handle, true);
  if (discard) {
    // Identify pictures are not wanted: gone from the camera at once.
    if (device.hooks.delete_handle != nullptr) device.hooks.delete_handle(device, handle, false, false);
    f.check_objects = true;
  } else if (!added) {
    note_failed_handle(device, handle);
    f.check_objects = true;
  } else {
    // An object that was added but will not be downloaded never reaches mtpfujifilm_read_object.
    // Without the skip, the next poll would pick the same handle again and later pictures would
    // never get their turn.
    mtpobject_t* object = mtpdevice_find_object(device, handle);
    if (object == nullptr || !object->exists) {
      skip_picture(device, handle, "not taken for download");
      f.check_objects = true;
    }
  }
  // Only a released shutter makes the capture's picture: one found before
  // (left from earlier) must not end the capture while its button is down.
  if (device.camera.capture.is_pending && f.capture_state == 0) mtpdevice_capture_completed(device, true);
  return true;
}

// The time a run-out timer waited: "4 s".
std::string seconds(const stopwatch_t& timer) {
  return std::to_string((long long)time_from_ticks(timer.elapsed, TIMEUNIT_Seconds)) + " s";
}

// Ends the capture as failed, its reply naming `reason` unless a failed
// command named one before.
void capture_failed(mtpdevice_t& device, const std::string& reason) {
  mtpfujifilm_t& f = device.fujifilm;
  mtpdevice_log(device, LOGLEVEL_Error, "Fujifilm capture failed: %s", reason.c_str());
  // Noted before the capture is completed below, so that the reason is in place when the capture
  // ends.
  mtpdevice_note_failure(device, reason);
  // Lets go of the half-pressed shutter, with up to three tries and 100 ms before each. This
  // blocks the caller for at least 100 ms, and for 300 ms plus the commands when the camera keeps
  // refusing.
  for (int i = 0; i < 3; ++i) {
    time_sleep(100, TIMEUNIT_Milliseconds);
    if (mtpfujifilm_press(device, MTPFUJIFILM_PRESS_Off)) break;
  }
  f.capture_state = 0;
  timer_stop(f.capture_timer);
  // The capture may already have ended elsewhere; it must not be completed a second time.
  if (device.camera.capture.is_pending) mtpdevice_capture_completed(device, false);
}

// A failed or too short read gives 0, which has no ready bit. capture_step then treats the camera
// as not ready and asks again at the next poll until its timer runs out.
uint16_t read_release_status(mtpdevice_t& device) {
  mtpbuffer_t& buffer = ob::MtpContext(true).buffer();
  if (!mtpdevice_read(device, buffer, MTPOP_GetDevicePropValue, mtpparams({MTPFUJIFILM_PROP_ReleaseStatus})))
    return 0;
  uint64_t cursor = 0;
  uint16_t v = 0;
  return mtpbuffer_read_uint16(buffer, cursor, v) ? v : 0;
}

// Moves a capture on by one step per poll. State 0 is idle, 1 waits for the focus to settle and 2
// waits until the camera can release; 1 goes on to 2 within the same call. Both waits share the
// timer started by mtpfujifilm_capture, so time spent focusing is taken from the time left for the
// release.
void capture_step(mtpdevice_t& device) {
  mtpfujifilm_t& f = device.fujifilm;
  if (f.capture_state == 0) return;
  if (f.capture_state == 1) {
    mtpdevicepropdesc_t* desc = mtpdevice_get_property(device, MTPFUJIFILM_PROP_AFStatus, true);
    if (desc == nullptr) {
      capture_failed(device, "the camera reported no focus status");
      return;
    }
    // Only 1 means still focusing. Every other status goes on to the release, even the 3 that
    // autofocus_step reports as a failure, because the capture does not depend on focus being
    // found.
    if (mtpvalue_int_or_zero(desc->current_value) == 1) {
      if (!timer_update(f.capture_timer))
        capture_failed(device, "the camera could not focus within " + seconds(f.capture_timer));
      return;
    }
    f.capture_state = 2;
  }
  // Only bit 0x0200 decides: a status of 0x0300 goes on to the release, while 0x0100 gives 0 and
  // waits for the next poll.
  if ((read_release_status(device) & 0x0200) != 0) {
    time_sleep(50, TIMEUNIT_Milliseconds);
    // The two halves of mtpfujifilm_press are spelled out here so that the latch is armed between
    // choosing the full press and triggering it. If either half fails, the state stays 2 and the
    // next poll repeats both.
    if (mtpfujifilm_write_u16(device, MTPFUJIFILM_PROP_CaptureFunction, MTPFUJIFILM_PRESS_Full)) {
      mtpdevice_arm_latch(device);
      if (mtpdevice_execute(device, MTPOP_InitiateCapture, mtpparams({0, 0}))) {
        // Released: the object poll completes the capture with the picture,
        // within the session's bound from now.
        f.capture_state = 0;
        timer_stop(f.capture_timer);
        mtpdevice_capture_released(device);
        return;
      }
    }
  }
  // Reached when the camera was not ready and also when a release command failed, so repeated
  // refusals end with the timer too.
  if (!timer_update(f.capture_timer))
    capture_failed(device, "the camera was not ready to release within " + seconds(f.capture_timer));
}

void autofocus_step(mtpdevice_t& device) {
  if (!device.camera.autofocus.is_pending) return;
  mtpdevicepropdesc_t* desc = mtpdevice_get_property(device, MTPFUJIFILM_PROP_AFStatus, true);
  bool result = false;
  // Status 2 ends the autofocus as a success and 3 as a failure; any other value waits until the
  // timer has run out and then fails. A status that cannot be read fails at once, without waiting
  // for the timer.
  if (desc != nullptr) {
    const int32_t v = mtpvalue_int_or_zero(desc->current_value);
    if (v == 2) result = true;
    else if (v != 3 && timer_update(device.autofocus_timer)) return;  // still focusing
  }
  // Undoes the half press made by mtpfujifilm_autofocus. This happens on every outcome, and before
  // live view is switched on again.
  mtpfujifilm_press(device, MTPFUJIFILM_PRESS_Off);
  mtpdevice_autofocus_completed(device, result);
  mtpfujifilm_resume_liveview(device);
}

}  // namespace

bool mtpfujifilm_write_u16(mtpdevice_t& device, uint16_t code, uint16_t v) {
  mtpvalue_t value;
  mtpvalue_init(value);
  mtpvalue_set_type(value, MTPDATATYPE_UINT16);
  value.as.u16 = v;
  const bool ok = mtpdevice_set_property(device, code, value);
  mtpvalue_free(value);
  return ok;
}

// --- state ------------------------------------------------------------------------------

void mtpfujifilm_state_init(mtpfujifilm_t& obj) {
  mtpvalue_init(obj.fnumbers);
  array_init(obj.skipped_handles);
  array_init(obj.picture_handles);
  timer_init(obj.capture_timer);
  mtpfujifilm_state_reset(obj);
}

void mtpfujifilm_state_free(mtpfujifilm_t& obj) {
  mtpvalue_free(obj.fnumbers);
  array_free(obj.skipped_handles);
  array_free(obj.picture_handles);
  timer_free(obj.capture_timer);
}

// Resets the plain fields only. The F-number list, both handle arrays and the capture timer keep
// their contents, so a caller that starts afresh must clear them itself, as mtpfujifilm_connect
// does for the list, the skipped handles and the timer. The saved AF priorities are lost here, so
// they have to be restored before a reset.
void mtpfujifilm_state_reset(mtpfujifilm_t& f) {
  f.check_objects = true;
  // 0 means not known yet: the poll leaves the priority alone while priority_wanted is 0, and a
  // priority of 0 differs from PC, so the first capture writes it.
  f.priority_wanted = 0;
  f.priority = 0;
  f.focal_length = 0xFFFFFFFFu;
  f.open_capture_tid = 0;
  f.zoom_code = 0;
  f.zoom_refused = 0;
  f.focus_area_valid = false;
  f.focus_x = f.focus_y = f.focus_size = 0;
  f.focus_spacing = 0.0f;
  f.frame_width = f.frame_height = 0;
  f.afs_done = f.afc_done = false;
  f.afs_saved = f.afc_saved = 0;
  f.capture_state = 0;
  f.failed_handle = 0;
  f.failed_tries = 0;
}

// --- the table ------------------------------------------------------------------------------

void mtpfujifilm_init(mtpdevice_t& device) {
  OB_ASSERT(device.protocol == MTPPROTOCOL_Fujifilm);
  mtpfujifilm_state_reset(device.fujifilm);
  array_clear(device.fujifilm.skipped_handles);
  // The generic hooks go in first because the assignments below replace some of them; called
  // later, this could overwrite the driver's own. A null hook marks a function as absent, and
  // callers such as mtpfujifilm_update_capabilities test for that.
  mtpgeneric_fill_hooks(device);
  mtpdevice_hooks_t& h = device.hooks;
  h.open = mtpfujifilm_open;
  h.connect = mtpfujifilm_connect;
  h.disconnect = mtpfujifilm_disconnect;
  h.read_devicepropdesc = mtpfujifilm_read_devicepropdesc;
  h.poll = mtpfujifilm_poll;
  h.handle_event = nullptr;
  h.capture = mtpfujifilm_capture;
  h.bulb_start = nullptr;
  h.bulb_end = nullptr;
  h.read_object = mtpfujifilm_read_object;
  h.release_object = nullptr;
  // What the camera itself lists decides the optional hooks, before the
  // properties it answers without listing them are added below.
  h.autofocus = has_prop(device, MTPFUJIFILM_PROP_AFStatus) ? mtpfujifilm_autofocus : nullptr;
  h.refresh_battery = has_prop(device, MTPFUJIFILM_PROP_BatteryInfo) ? mtpfujifilm_refresh_battery : nullptr;
  if (has_op(device, MTPFUJIFILM_OP_InitiateOpenCapture)) {
    h.enable_liveview = mtpfujifilm_enable_liveview;
    h.liveview_status = mtpfujifilm_liveview_status;
    h.liveview_download = mtpfujifilm_liveview_download;
    h.liveview_focus = mtpfujifilm_liveview_focus;
    if (has_prop(device, MTPFUJIFILM_PROP_LiveZoom)) h.liveview_zoom = mtpfujifilm_liveview_zoom;
    // FocusArea0 is added below for every camera, so a focus-area code exists.
    h.liveview_position = mtpfujifilm_liveview_position;
  }
  h.liveview_dof = nullptr;
  h.video = nullptr;
  h.video_status = nullptr;
  h.shutter_button = nullptr;
  h.powerzoom_position = nullptr;
  h.powerzoom_direction = nullptr;
  h.powerzoom_stop = nullptr;
  h.compute_str = mtpfujifilm_compute_str;

  // The camera answers these although its DeviceInfo leaves them out.
  for (uint16_t code : {uint16_t(MTPPROP_FNumber), uint16_t(MTPPROP_ExposureTime), uint16_t(MTPPROP_ExposureBias),
                        uint16_t(MTPFUJIFILM_PROP_ReleaseStatus), uint16_t(MTPFUJIFILM_PROP_BatteryInfo),
                        uint16_t(MTPFUJIFILM_PROP_LiveViewImageSize), uint16_t(MTPFUJIFILM_PROP_LiveViewImageQuality),
                        uint16_t(MTPFUJIFILM_PROP_FocusArea0), uint16_t(MTPFUJIFILM_PROP_FocusPos),
                        uint16_t(MTPFUJIFILM_PROP_FocalLength), uint16_t(MTPFUJIFILM_PROP_LensZoomPos),
                        uint16_t(MTPFUJIFILM_PROP_LensFNumberList)})
    mtpdeviceinfo_override_property(device.deviceinfo, device.protocol, code, true);

  mtpcameraproperty_t* b = device.bindings;
  // Every slot first gets the standard binding; the rebind calls below then replace single slots.
  // A slot that is not rebound keeps the standard one with this driver's compute_str.
  for (uint8_t t = 0; t < CAMERA_NUM_PROPERTIES; ++t) {
    mtpcameraproperty_bind_standard(b[t], device);
    b[t].compute_str = mtpfujifilm_compute_str;
  }
  // The reset drops the standard binding, so nothing of it survives beside the new codes and
  // functions. code1 is MTPPROPERTY_None where one device property is enough;
  // mtpfujifilm_mark_properties passes over that value.
  auto rebind = [&](uint8_t type, uint16_t code0, uint16_t code1, mtpcameraproperty_refresh_fn refresh,
                    mtpcameraproperty_set_index_fn set) {
    mtpcameraproperty_t& p = b[type];
    mtpcameraproperty_reset(p);
    p.codes[0] = code0;
    p.codes[1] = code1;
    p.refresh = refresh;
    p.set_index = set;
    p.increment = mtpgeneric_increment_property;
    p.compute_str = mtpfujifilm_compute_str;
  };
  rebind(CAMERAPROPERTYTYPE_ControlMode, MTPFUJIFILM_PROP_Priority, MTPPROPERTY_None,
         mtpfujifilm_refresh_controlmode, mtpfujifilm_set_controlmode);
  rebind(CAMERAPROPERTYTYPE_Storage, MTPFUJIFILM_PROP_MediaRecord, MTPPROPERTY_None, mtpfujifilm_refresh_storage,
         mtpfujifilm_set_storage);
  // One setting made of two device properties, so a refresh has to fetch both the quality and the
  // size code.
  rebind(CAMERAPROPERTYTYPE_Quality, MTPFUJIFILM_PROP_ImageQuality, MTPPROP_ImageSize, mtpfujifilm_refresh_quality,
         mtpfujifilm_set_quality);
  // Neither this property nor WBColorTuning is among those added above, so these tests still
  // reflect the camera's own list. Without the property, the standard binding stays in place.
  if (has_prop(device, MTPFUJIFILM_PROP_FunctionMode))
    rebind(CAMERAPROPERTYTYPE_DriveMode, MTPFUJIFILM_PROP_FunctionMode, MTPPROPERTY_None,
           mtpgeneric_refresh_property, mtpgeneric_set_property_index);
  if (has_prop(device, MTPFUJIFILM_PROP_WBColorTuning))
    rebind(CAMERAPROPERTYTYPE_ColourTemperature, MTPFUJIFILM_PROP_WBColorTuning, MTPPROPERTY_None,
           mtpgeneric_refresh_property, mtpgeneric_set_property_index);
}

bool mtpfujifilm_open(mtpdevice_t& device) {
  mtpfujifilm_state_reset(device.fujifilm);
  return true;
}

bool mtpfujifilm_connect(mtpdevice_t& device) {
  mtpfujifilm_t& f = device.fujifilm;
  mtpfujifilm_state_reset(f);
  timer_stop(f.capture_timer);
  // Setting type 0 drops the F-number list of an earlier session.
  mtpvalue_set_type(f.fnumbers, 0);
  array_clear(f.skipped_handles);
  mtpfujifilm_set_priority(device, MTPFUJIFILM_PRIORITY_Camera);
  // Set even when the write above failed. f.priority then still differs from it, and an idle poll
  // tries the switch again.
  f.priority_wanted = MTPFUJIFILM_PRIORITY_Camera;
  // Must follow the line above, since it reads priority_wanted. With camera priority wanted,
  // autofocus and live view focus are reported as unsupported.
  mtpfujifilm_update_capabilities(device);
  // Pictures go to the computer only.
  if (has_prop(device, MTPFUJIFILM_PROP_MediaRecord)) mtpfujifilm_write_u16(device, MTPFUJIFILM_PROP_MediaRecord, 4);
  return true;
}

bool mtpfujifilm_disconnect(mtpdevice_t& device) {
  mtpfujifilm_t& f = device.fujifilm;
  if (f.afs_saved != 0 || f.afc_saved != 0) {
    // The saved values are written back under PC priority, the mode in which they were replaced.
    // The switch runs set_release_priority again; an item already done is left alone, and one
    // first replaced in there is restored by the checks below, which run after it.
    if (f.priority != MTPFUJIFILM_PRIORITY_PC) mtpfujifilm_set_priority(device, MTPFUJIFILM_PRIORITY_PC);
    if (f.afs_saved != 0) {
      write_af_priority(device, MTPFUJIFILM_PROP_AFS, f.afs_saved);
      f.afs_saved = 0;
    }
    if (f.afc_saved != 0) {
      write_af_priority(device, MTPFUJIFILM_PROP_AFC, f.afc_saved);
      f.afc_saved = 0;
    }
  }
  // Comes last, because the restoring above needs PC priority.
  mtpfujifilm_set_priority(device, MTPFUJIFILM_PRIORITY_Camera);
  return true;
}

// --- shared steps ---------------------------------------------------------------------------

bool mtpfujifilm_set_priority(mtpdevice_t& device, uint16_t p) {
  // A refused write leaves the recorded priority as it was, so callers comparing it with the one
  // they need will try again.
  if (!mtpfujifilm_write_u16(device, MTPFUJIFILM_PROP_Priority, p)) return false;
  device.fujifilm.priority = p;
  // Forced, so that all bound properties are read again after the switch even while live view is
  // on.
  mtpfujifilm_mark_properties(device, true);
  if (p == MTPFUJIFILM_PRIORITY_PC) set_release_priority(device);
  return true;
}

// The shutter property only selects the stage (half, full or off) and InitiateCapture carries it
// out, so that operation does not by itself mean a picture is taken. When the write fails, the
// operation is not sent, as it would act on the stage selected before.
bool mtpfujifilm_press(mtpdevice_t& device, uint16_t function) {
  return mtpfujifilm_write_u16(device, MTPFUJIFILM_PROP_CaptureFunction, function) &&
         mtpdevice_execute(device, MTPOP_InitiateCapture, mtpparams({0, 0}));
}

void mtpfujifilm_update_capabilities(mtpdevice_t& device) {
  // Goes by the wanted priority, not the current one. A capture switches to PC priority for a
  // while even when camera priority is wanted, and the reported capabilities must not flip back
  // and forth with it.
  const bool app = device.fujifilm.priority_wanted == MTPFUJIFILM_PRIORITY_PC;
  camera_t& cam = device.camera;
  const bool af = device.hooks.autofocus != nullptr && app;
  if (cam.autofocus.is_supported != af) {
    cam.autofocus.is_supported = af;
    mtpdevice_set_changed(device, CAMERAUPDATEFLAG_Autofocus);
  }
  const bool focus = device.hooks.liveview_focus != nullptr && app;
  if (cam.liveview.focus_supported != focus) {
    cam.liveview.focus_supported = focus;
    mtpdevice_set_changed(device, CAMERAUPDATEFLAG_LiveviewStatus);
  }
}

void mtpfujifilm_mark_properties(mtpdevice_t& device, bool force) {
  // With live view on and no force, this is false and only the control mode is refreshed; with
  // live view off, or when forced, every binding is.
  const bool all = !device.camera.liveview.is_enabled || force;
  for (uint8_t t = 0; t < CAMERA_NUM_PROPERTIES; ++t) {
    if (!all && t != CAMERAPROPERTYTYPE_ControlMode) continue;
    for (uint16_t code : device.bindings[t].codes)
      if (code != MTPPROPERTY_None) array_push(device.refresh_codes, code);
  }
}

// Live view that is wanted but off was interrupted, as mtpfujifilm_autofocus does before its half
// press. If it is not wanted, or is already on, nothing happens.
void mtpfujifilm_resume_liveview(mtpdevice_t& device) {
  if (device.liveview_wanted && !device.camera.liveview.is_enabled && device.hooks.enable_liveview != nullptr)
    device.hooks.enable_liveview(device, true);
}

// --- hooks -----------------------------------------------------------------------------------

void mtpfujifilm_poll(mtpdevice_t& device) {
  mtpfujifilm_mark_properties(device, false);
  if (device.next_event != nullptr) {
    mtpevent_t e;
    while (device.next_event(e, device.user_data)) {
      mtpparams_t params;
      params.count = 1;
      params.values[0] = e.param;
      mtpdevice_handle_event(device, e.code, params);
    }
  }
  // Runs before the object poll: a shutter released in this step has capture_state 0 by then, so
  // its picture can complete the capture within the same poll.
  capture_step(device);
  autofocus_step(device);
  // While live view is on, pictures are not looked for and the priority is not changed back.
  if (device.camera.liveview.is_enabled) return;
  const bool found = poll_objects(device);
  mtpfujifilm_t& f = device.fujifilm;
  // The wanted priority returns only when the camera is idle. After a capture made with camera
  // priority wanted, the camera stays in PC priority until a poll finds no new picture and neither
  // a capture nor an autofocus is pending.
  if (!found && !device.camera.capture.is_pending && !device.camera.autofocus.is_pending &&
      f.priority_wanted != 0 && f.priority != f.priority_wanted)
    mtpfujifilm_set_priority(device, f.priority_wanted);
}

bool mtpfujifilm_capture(mtpdevice_t& device) {
  if (device.camera.liveview.is_enabled && device.hooks.enable_liveview != nullptr)
    device.hooks.enable_liveview(device, false);
  mtpfujifilm_t& f = device.fujifilm;
  if (f.priority != MTPFUJIFILM_PRIORITY_PC) mtpfujifilm_set_priority(device, MTPFUJIFILM_PRIORITY_PC);
  // Read before the half press. With manual focus there is no focus to wait for, so the capture
  // starts in state 2 and only waits for the camera to be ready.
  const bool manual = is_manual_focus(device);
  if (mtpfujifilm_press(device, MTPFUJIFILM_PRESS_Half)) {
    f.capture_state = manual ? 2 : 1;
    timer_start(f.capture_timer, MTPFUJIFILM_CAPTURE_TIMEOUT_S, TIMEUNIT_Seconds);
    return true;
  }
  time_sleep(100, TIMEUNIT_Milliseconds);
  // Unlike mtpfujifilm_press, this triggers InitiateCapture even when the write before it fails.
  mtpfujifilm_write_u16(device, MTPFUJIFILM_PROP_CaptureFunction, MTPFUJIFILM_PRESS_Off);
  mtpdevice_execute(device, MTPOP_InitiateCapture, mtpparams({0, 0}));
  return false;
}

bool mtpfujifilm_autofocus(mtpdevice_t& device) {
  // Refused before live view is touched, so that a running live view goes on undisturbed.
  if (is_manual_focus(device)) return false;
  if (device.camera.liveview.is_enabled && device.hooks.enable_liveview != nullptr)
    device.hooks.enable_liveview(device, false);
  if (device.fujifilm.priority != MTPFUJIFILM_PRIORITY_PC)
    mtpfujifilm_set_priority(device, MTPFUJIFILM_PRIORITY_PC);
  if (mtpfujifilm_press(device, MTPFUJIFILM_PRESS_Half)) {
    timer_start(device.autofocus_timer, MTPFUJIFILM_CAPTURE_TIMEOUT_S, TIMEUNIT_Seconds);
    return true;
  }
  mtpfujifilm_press(device, MTPFUJIFILM_PRESS_Off);
  mtpfujifilm_resume_liveview(device);
  return false;
}

bool mtpfujifilm_read_object(mtpdevice_t& device, mtpobject_t& object, mtpbuffer_t& buffer) {
  // A picture in camera memory is its only copy until it is read whole: a
  // failed read is tried again as the same object, and the picture is deleted
  // only after a complete read.
  bool ok = false;
  // An object too large to read fails the same way every time: no retry.
  const bool readable = object.objectinfo.num_bytes != MTPOBJECTINFO_SIZE_4GIB;
  // Repeating is worthwhile only for a picture in camera memory whose size allows a read; every
  // other object gets one try.
  const int32_t tries = object.in_memory && readable ? MTPFUJIFILM_DOWNLOAD_TRIES : 1;
  for (int32_t i = 0; i < tries && !ok; ++i) {
    if (i > 0) {
      mtpdevice_log(device, LOGLEVEL_Warning, "Fujifilm picture download failed, trying again (%d of %d): %s",
                    i + 1, tries, string_cstr(object.objectinfo.filename));
      time_sleep(100, TIMEUNIT_Milliseconds);
    }
    ok = mtpgeneric_read_object(device, object, buffer);
    // Fewer bytes than the ObjectInfo declares is no whole picture.
    const uint64_t declared = object.objectinfo.num_bytes;
    // With 5000 bytes declared and 4096 received, the read counts as failed and is tried again. A
    // declared size of 0 gives nothing to compare, so any length is accepted.
    if (ok && object.in_memory && declared != 0 && mtpbuffer_num_bytes(buffer) != declared) ok = false;
  }
  // Objects outside camera memory are neither deleted nor passed by here.
  if (!object.in_memory) return ok;
  const uint32_t handle = mtpobject_handle(object);
  mtpfujifilm_t& f = device.fujifilm;
  if (!ok) {
    skip_picture(device, handle, "download failed");
  } else if (device.hooks.delete_handle == nullptr || !device.hooks.delete_handle(device, handle, false, false)) {
    // Still listed: the poll must not take it for a new picture.
    skip_picture(device, handle, "delete after download failed");
  }
  // Lets the poll look for the next picture, after a failure too: the failed handle is on the skip
  // list by now and will not be picked again.
  f.check_objects = true;
  return ok;
}

void mtpfujifilm_battery_level(uint8_t b, uint8_t* source, int32_t* level) {
  *source = b == 13 ? CAMERAPOWERSOURCE_AC : CAMERAPOWERSOURCE_Battery;
  // Codes that are not listed give level 0. Code 13 is the one reported as mains power, at level
  // 100.
  switch (b) {
    case 2: case 7: *level = 10; break;
    case 8: *level = 20; break;
    case 9: *level = 40; break;
    case 3: *level = 50; break;
    case 10: *level = 60; break;
    case 11: *level = 80; break;
    case 4: case 5: case 12: case 13: case 255: *level = 100; break;
    default: *level = 0; break;
  }
}

void mtpfujifilm_refresh_battery(mtpdevice_t& device) {
  mtpdevicepropdesc_t* desc = mtpdevice_get_property(device, MTPFUJIFILM_PROP_BatteryInfo, false);
  if (desc == nullptr) {
    mtpdevice_set_battery(device, CAMERAPOWERSOURCE_Unknown, 0);
    return;
  }
  uint8_t source = 0;
  int32_t level = 0;
  // Only the low byte counts: 0x0108 gives 8, which is battery power at 20.
  mtpfujifilm_battery_level(uint8_t(mtpvalue_uint_or_zero(desc->current_value) & 0xFF), &source, &level);
  mtpdevice_set_battery(device, source, level);
}
