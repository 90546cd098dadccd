// The Sony UMC-R10C driver: the SDIO handshake with the extended device info,
// the hook table, control writes, captures with autofocus or manual focus,
// bulb, autofocus, continuous power zoom, the focus drive, movie recording,
// live view, battery, clock and the operating mode.
#include "ob/mtp/mtp_sony_umc.h"

#include <cstdlib>

#include "ob/core/core_assert.h"
#include "ob/core/core_log.h"
#include "ob/core/core_vocab.h"
#include "ob/mtp/mtp_codes.h"
#include "ob/mtp/mtp_context.h"
#include "ob/mtp/mtp_generic.h"
#include "ob/mtp/mtp_ptpcodes.h"
#include "ob/mtp/mtp_sony.h"

namespace {

// The values a control write sends for a button going down and up. Movie recording uses the same
// pair to start and stop.
constexpr uint16_t kPress = 2;
constexpr uint16_t kRelease = 1;
// Marks that no zoom button is held down. Any other value in zoom_direction means a press is still
// waiting for its release.
constexpr uint8_t kNoDirection = 6;

bool has_op(const mtpdevice_t& device, uint16_t code) {
  return mtpdeviceinfo_supports_operation(device.deviceinfo, code);
}
bool has_prop(const mtpdevice_t& device, uint16_t code) {
  return mtpdeviceinfo_supports_property(device.deviceinfo, code);
}
mtpbuffer_t& scratch() { return ob::MtpContext(true).buffer(); }

// One step of the handshake, whose reply is read and not looked at. mtpumc_init runs steps 1 and
// 2, then reads the extended device info, then runs step 3.
bool connect_step(mtpdevice_t& device, uint32_t step) {
  return mtpdevice_read(device, scratch(), MTPUMC_OP_Connect, mtpparams({step, 0xDA01, 0xDA01}));
}

void add_code(mtpdevice_t& device, uint16_t code) {
  // The mask leaves out the top bit, so vendor codes are sorted together with the standard ones:
  // 0x9201 gives 0x1000 and 0xD6C3 gives 0x5000.
  switch (code & 0x7000) {
    case 0x1000: array_push(device.deviceinfo.supported_operations, code); break;
    case 0x4000: array_push(device.deviceinfo.supported_events, code); break;
    case 0x5000: array_push(device.deviceinfo.supported_properties, code); break;
    default: log_printf(LOGLEVEL_Warning, LOGCATEGORY_Camera, "unmapped UMC code: %x", code); break;
  }
}

bool read_deviceinfo_ex(mtpdevice_t& device) {
  mtpbuffer_t& buffer = scratch();
  if (!mtpdevice_read(device, buffer, MTPUMC_OP_GetExtDeviceInfo, mtpparams({200}))) return false;
  uint64_t cursor = 0;
  uint16_t version = 0;
  // The version is not used, but reading it moves the cursor to the first of the two code lists.
  if (!mtpbuffer_read_uint16(buffer, cursor, version)) return false;
  array_t<uint16_t> codes;
  array_init(codes);
  bool ok = true;
  for (int list = 0; list < 2 && ok; ++list) {
    array_clear(codes);
    ok = mtpbuffer_read_uint16_array(buffer, cursor, codes);
    for (uint64_t i = 0; i < array_size(codes); ++i) add_code(device, *array_at(codes, i));
  }
  array_free(codes);
  return ok;
}

// If the focus mode cannot be read this returns false, and a capture then takes the autofocus
// path.
bool is_manual_focus(mtpdevice_t& device) {
  mtpdevicepropdesc_t* desc = mtpdevice_get_property(device, MTPUMC_PROP_FocusMode, true);
  return desc != nullptr && mtpsony_int(desc->current_value) == 1;
}

bool recording(mtpdevice_t& device) {
  mtpdevicepropdesc_t* desc = mtpdevice_find_property(device, MTPUMC_PROP_MovieRecordingState);
  return desc != nullptr && mtpsony_int(desc->current_value) == 1;
}

// Does nothing when no button is held, so it can be called at any time. The direction has to be
// cleared after the write, which uses it to choose the control.
void release_zoom(mtpdevice_t& device) {
  mtpumc_t& u = device.umc;
  if (u.zoom_direction != kNoDirection) mtpumc_control(device, mtpumc_zoom_control(u.zoom_direction, false), kRelease);
  u.zoom_direction = kNoDirection;
}

void powerzoom_halt(mtpdevice_t& device) {
  release_zoom(device);
  // A target of -1 means no move is wanted. The known position is kept.
  mtpdevice_set_powerzoom_position(device, device.camera.powerzoom.position, -1);
}

// Zoom has no absolute command here: a button is held down until the reported position comes near
// the target. It runs once when a move starts and then on every poll while a target is set.
void powerzoom_step(mtpdevice_t& device) {
  mtpumc_t& u = device.umc;
  OB_ASSERT(device.camera.powerzoom.target != -1);
  const int32_t d = device.camera.powerzoom.target - device.camera.powerzoom.position;
  // Within 5 units counts as arrived, which avoids hunting back and forth around the target.
  if (std::abs(d) <= 5) {
    powerzoom_halt(device);
    return;
  }
  const uint8_t direction = d > 0 ? CAMERAPOWERZOOMDIRECTION_Tele1 : CAMERAPOWERZOOMDIRECTION_Wide1;
  // The right button is already down, so there is nothing to send until the position gets close or
  // the direction turns.
  if (u.zoom_direction == direction) return;
  // The old button is released before the new direction is stored, because release_zoom reads the
  // stored one.
  release_zoom(device);
  u.zoom_direction = direction;
  mtpumc_control(device, mtpumc_zoom_control(direction, false), kPress);
  // The distance is also taken as milliseconds. With a poll interval of 100 and 20 units to go,
  // the button is held for 20 ms and released here, as the next poll would come too late.
  if (std::abs(d) < device.poll_interval) {
    // A move shorter than one poll is timed here.
    time_sleep(std::abs(d), TIMEUNIT_Milliseconds);
    powerzoom_halt(device);
  }
}

}  // namespace

// --- the table ------------------------------------------------------------------------

void mtpumc_init(mtpdevice_t& device) {
  OB_ASSERT(device.protocol == MTPPROTOCOL_SonyUMC);
  device.umc = mtpumc_t();
  mtpdevice_hooks_t& h = device.hooks;
  // Emptying the table first leaves every hook that is not assigned below unset, so nothing
  // remains from an earlier setup.
  h = mtpdevice_hooks_t{};
  h.read_devicepropdesc = mtpgeneric_read_devicepropdesc;
  h.read_devicepropvalue = mtpgeneric_read_devicepropvalue;
  h.write_devicepropvalue = mtpgeneric_write_devicepropvalue;
  h.poll = mtpgeneric_poll;
  h.capture = mtpgeneric_capture;
  h.read_object = mtpgeneric_read_object;
  h.delete_handle = mtpgeneric_delete_handle;
  h.delete_object = mtpgeneric_delete_object;
  h.format_cards = mtpgeneric_format_cards;
  h.get_storage_ids = mtpgeneric_get_storage_ids;
  h.compute_str = mtpumc_compute_str;
  h.record_error = mtpdevice_record_error;
  h.record_zero_read = mtpgeneric_record_zero_read;

  // The handshake adds codes to the lists in deviceinfo. It has to run before the checks further
  // down and before the properties are bound, or both would miss the extended codes.
  if (has_op(device, MTPUMC_OP_Connect) && has_op(device, MTPUMC_OP_GetExtDeviceInfo) && connect_step(device, 1) &&
      connect_step(device, 2)) {
    stopwatch_t limit;
    timer_init(limit);
    timer_start(limit, 5, TIMEUNIT_Seconds);
    bool ok = read_deviceinfo_ex(device);
    // The extended info may not be ready at once, so it is asked for again every half second for
    // up to 5 seconds. Step 3 is sent only if it was read in the end.
    while (!ok && timer_update(limit)) {
      time_sleep(500, TIMEUNIT_Milliseconds);
      ok = read_deviceinfo_ex(device);
    }
    if (ok) connect_step(device, 3);
  }

  if (has_op(device, MTPOP_GetPartialObject)) h.download_object = mtpgeneric_download_object;
  if (has_prop(device, MTPUMC_PROP_BatteryLevelIndicator) && has_prop(device, MTPUMC_PROP_BatteryRemaining))
    h.refresh_battery = mtpumc_refresh_battery;
  if (has_prop(device, MTPUMC_PROP_DateTime)) {
    h.read_clock = mtpumc_read_clock;
    h.write_clock = mtpumc_write_clock;
  }
  // The camera's own functions are installed together or not at all. They replace generic hooks
  // set above, so this block has to stay behind them.
  if (has_op(device, MTPUMC_OP_Connect) && has_op(device, MTPUMC_OP_ControlDevice) &&
      has_op(device, MTPUMC_OP_GetExtDeviceInfo) && has_op(device, MTPUMC_OP_GetAllExtDevicePropInfo) &&
      has_op(device, MTPUMC_OP_SetExtDevicePropValue)) {
    h.open = mtpumc_open;
    h.connect = mtpumc_connect;
    h.disconnect = mtpumc_disconnect;
    h.read_devicepropdesc = mtpumc_read_devicepropdesc;
    h.read_devicepropvalue = mtpumc_read_devicepropvalue;
    h.write_devicepropvalue = mtpumc_write_devicepropvalue;
    h.poll = mtpumc_poll;
    h.capture = mtpumc_capture;
    h.bulb_start = mtpumc_bulb_start;
    h.bulb_end = mtpumc_bulb_end;
    h.autofocus = mtpumc_autofocus;
    h.enable_liveview = mtpumc_enable_liveview;
    h.liveview_status = mtpumc_liveview_status;
    h.liveview_download = mtpumc_liveview_download;
    h.liveview_focus = mtpumc_liveview_focus;
    h.video = mtpumc_video;
    h.video_status = mtpumc_video_status;
    h.powerzoom_position = mtpumc_powerzoom_position;
    h.powerzoom_direction = mtpumc_powerzoom_direction;
    h.powerzoom_stop = mtpumc_powerzoom_stop;
  }
  mtpumc_bind_properties(device);
}

// Forgets any capture, zoom or autofocus sequence from an earlier session without sending anything
// to the camera.
bool mtpumc_open(mtpdevice_t& device) {
  mtpumc_t& u = device.umc;
  u.af_sequence = 0;
  u.capture_seen = false;
  timer_stop(u.capture_timer);
  u.zoom_direction = kNoDirection;
  return true;
}

bool mtpumc_connect(mtpdevice_t& device) {
  mtpumc_open(device);
  mtpumc_read_all_properties(device);
  // Live view takes its sensor size from these copies when it reports the picture area.
  device.camera.liveview.sensor_width = device.sensor_width;
  device.camera.liveview.sensor_height = device.sensor_height;
  return true;
}

// Lets go of every button that may still be down before the session ends: zoom, capture, bulb,
// autofocus and focus drive. S2 goes up before S1, the reverse of the press. Failed releases are
// ignored, and only the change of operating mode decides the result.
bool mtpumc_disconnect(mtpdevice_t& device) {
  mtpumc_t& u = device.umc;
  powerzoom_halt(device);
  timer_stop(u.capture_timer);
  timer_stop(u.focus_timer);
  if (u.af_sequence != 0) {
    u.af_sequence = 0;
    mtpumc_control(device, MTPUMC_CONTROL_S2, kRelease);
    mtpumc_control(device, MTPUMC_CONTROL_S1, kRelease);
  }
  if (device.camera.bulb.is_pending) {
    mtpumc_control(device, MTPUMC_CONTROL_S2, kRelease);
    mtpumc_control(device, MTPUMC_CONTROL_S1, kRelease);
  }
  if (device.camera.autofocus.is_pending) mtpumc_control(device, MTPUMC_CONTROL_S1, kRelease);
  if (u.focus_code != 0) {
    mtpumc_control(device, u.focus_code, kRelease);
    u.focus_code = 0;
  }
  return mtpumc_set_operating_mode(device, 2);
}

bool mtpumc_set_operating_mode(mtpdevice_t& device, uint8_t mode) {
  if (!has_prop(device, MTPUMC_PROP_OperatingMode)) return false;
  mtpdevicepropdesc_t* desc = mtpdevice_get_property(device, MTPUMC_PROP_OperatingMode, true);
  if (desc == nullptr) return false;
  const mtpvalue_t& values = desc->dataset.values;
  const uint64_t n = MtpDataType_is_array(values.type) ? mtpvalue_array_size(values) : 0;
  // The mode is written by its position in the camera's list, so a mode the camera does not offer
  // cannot be set. The first match is tried once and a failed write ends the search.
  for (uint64_t i = 0; i < n; ++i) {
    if (mtpvalue_array_get_uint(values, i) != mode) continue;
    if (mtpdevice_set_property_index(device, MTPUMC_PROP_OperatingMode, i)) {
      mtpdevice_log(device, LOGLEVEL_Info, "UMC operating mode set to: %u", mode);
      return true;
    }
    break;
  }
  mtpdevice_log(device, LOGLEVEL_Error, "failed to set UMC operating mode");
  return false;
}

bool mtpumc_control(mtpdevice_t& device, uint16_t control, uint16_t value) {
  // These four controls take a single byte and all others take two. A new control with a one-byte
  // value has to be added here.
  const bool one_byte = control == 0xD6C3 || control == 0xD6C5 || control == 0xD6EA || control == 0xD6F2;
  mtpbuffer_t& buffer = scratch();
  // The scratch buffer is shared with the reads, so old contents are dropped before the value is
  // written.
  mtpbuffer_reset(buffer);
  const bool ok = one_byte ? mtpbuffer_write_uint8(buffer, uint8_t(value)) : mtpbuffer_write_uint16(buffer, value);
  return ok && mtpdevice_write(device, buffer, MTPUMC_OP_ControlDevice, mtpparams({control}));
}

uint16_t mtpumc_zoom_control(uint8_t direction, bool one_shot) {
  // Depends on the Tele directions being numbered before the Wide ones.
  const bool tele = direction <= CAMERAPOWERZOOMDIRECTION_Tele3;
  if (one_shot) return tele ? MTPUMC_CONTROL_ZoomTeleOneShot : MTPUMC_CONTROL_ZoomWideOneShot;
  return tele ? MTPUMC_CONTROL_ZoomTele : MTPUMC_CONTROL_ZoomWide;
}

// --- capture, bulb, autofocus ------------------------------------------------------------

bool mtpumc_capture(mtpdevice_t& device) {
  mtpumc_t& u = device.umc;
  u.af_sequence = 0;
  u.capture_seen = false;
  if (is_manual_focus(device)) {
    mtpdevice_log(device, LOGLEVEL_Verbose, "UMC MF capture started");
    mtpdevice_arm_latch(device);
    if (!mtpumc_control(device, MTPUMC_CONTROL_S2, kPress) || !mtpumc_control(device, MTPUMC_CONTROL_S2, kRelease))
      return false;
    // The limit is 4 seconds on top of the exposure, so an exposure of 2000 ms gives the camera
    // 6000 ms to announce a file.
    timer_start(u.capture_timer, 4000 + mtpdevice_exposure_ms(device), TIMEUNIT_Milliseconds);
    return true;
  }
  if (!mtpumc_control(device, MTPUMC_CONTROL_S1, kPress)) return false;
  mtpdevice_arm_latch(device);
  if (!mtpumc_control(device, MTPUMC_CONTROL_S2, kPress)) {
    // S1 is already down at this point and would stay down if the failed S2 press just returned.
    mtpumc_control(device, MTPUMC_CONTROL_S1, kRelease);
    return false;
  }
  u.af_sequence = 1;
  u.capture_seen = false;
  timer_start(u.capture_timer, 4000 + mtpdevice_exposure_ms(device), TIMEUNIT_Milliseconds);
  mtpdevice_log(device, LOGLEVEL_Verbose, "UMC AF capture sequence started: -> %d", 1);
  return true;
}

// S2 is pressed only if S1 was accepted. Both stay down for the whole exposure, until
// mtpumc_bulb_end.
bool mtpumc_bulb_start(mtpdevice_t& device) {
  return mtpumc_control(device, MTPUMC_CONTROL_S1, kPress) && mtpumc_control(device, MTPUMC_CONTROL_S2, kPress);
}

bool mtpumc_bulb_end(mtpdevice_t& device) {
  // Both results are stored first so that S1 is released even when releasing S2 fails.
  const bool s2 = mtpumc_control(device, MTPUMC_CONTROL_S2, kRelease);
  const bool s1 = mtpumc_control(device, MTPUMC_CONTROL_S1, kRelease);
  // The exposure is over: what is left of the capture's bound is the
  // camera's processing.
  timer_start(device.umc.capture_timer, mtpdevice_capture_bound_ms(device, 0), TIMEUNIT_Milliseconds);
  return s2 && s1;
}

// Presses S1 and leaves it down. The poll watches the focus indicator, releases the button and
// reports the outcome, at the latest when the 4 seconds are over.
bool mtpumc_autofocus(mtpdevice_t& device) {
  if (is_manual_focus(device)) return false;
  const bool ok = mtpumc_control(device, MTPUMC_CONTROL_S1, kPress);
  if (ok) timer_start(device.autofocus_timer, 4, TIMEUNIT_Seconds);
  return ok;
}

// --- poll -----------------------------------------------------------------------------

void mtpumc_poll(mtpdevice_t& device) {
  mtpumc_t& u = device.umc;
  mtpevent_t event;
  while (device.next_event != nullptr && device.next_event(event, device.user_data))
    mtpdevice_handle_event(device, event.code, mtpparams({event.param}));
  mtpumc_read_all_properties(device);

  if (device.camera.autofocus.is_pending) {
    mtpdevicepropdesc_t* desc = mtpdevice_get_property(device, MTPUMC_PROP_FocusIndicator, true);
    const int32_t v = desc != nullptr ? mtpsony_int(desc->current_value) : 0;
    // 2 and 6 end the autofocus as a success, 3 and 5 as a failure. Anything else, including an
    // indicator that cannot be read, keeps waiting until the timer runs out.
    if (v == 2 || v == 6) {
      mtpumc_control(device, MTPUMC_CONTROL_S1, kRelease);
      mtpdevice_autofocus_completed(device, true);
    } else if (v == 3 || v == 5 || !timer_update(device.autofocus_timer)) {
      mtpumc_control(device, MTPUMC_CONTROL_S1, kRelease);
      mtpdevice_autofocus_completed(device, false);
    }
  }

  mtpdevicepropdesc_t* info = mtpdevice_get_property(device, MTPUMC_PROP_ShootingFileInfo, true);
  if (info != nullptr) {
    // The low 16 bits are read as signed, so the top bit decides: 0x8001 becomes -32767 and means
    // a file can be fetched, while 0 means none is waiting.
    const int16_t v = int16_t(mtpsony_uint(info->current_value) & 0xFFFF);
    if (v < 0) {
      // The capture counts as seen only if the object was really added while a capture was
      // pending. A file that shows up at another time is still taken.
      if (mtpdevice_add_object(device, 0xFFFFC001u, true) && device.camera.capture.is_pending) u.capture_seen = true;
    } else if (v == 0 && u.capture_seen && device.camera.capture.is_pending) {
      timer_stop(u.capture_timer);
      if (u.af_sequence == 0) {
        mtpdevice_capture_completed(device, true);
        mtpdevice_log(device, LOGLEVEL_Verbose, "UMC capture finished");
      }
    }
  }

  // A bulb exposure lasts as long as the user wants, so no time limit applies until it ends and
  // mtpumc_bulb_end has started the timer again.
  if (!device.camera.bulb.is_pending) {
    if (u.af_sequence != 0 && !timer_update(u.capture_timer)) {
      u.af_sequence = 0;
      mtpumc_control(device, MTPUMC_CONTROL_S2, kRelease);
      mtpumc_control(device, MTPUMC_CONTROL_S1, kRelease);
      // The timeout is recorded only when no file came. If one was seen, the sequence ends as a
      // successful capture.
      if (device.camera.capture.is_pending && !u.capture_seen) mtpdevice_capture_timed_out(device, u.capture_timer);
      if (device.camera.capture.is_pending) mtpdevice_capture_completed(device, u.capture_seen);
      mtpdevice_log(device, LOGLEVEL_Verbose, "UMC AF capture sequence: %d -> %d", 1, 0);
    } else if (device.camera.capture.is_pending && !timer_update(u.capture_timer)) {
      // A file announced but never handed over is no photo either.
      mtpdevice_capture_timed_out(device, u.capture_timer, u.capture_seen ? "the camera did not hand its photo over"
                                                                           : "the camera reported no photo");
      mtpdevice_capture_completed(device, false);
      mtpdevice_log(device, LOGLEVEL_Verbose, "UMC capture finished");
    }
  }

  if (device.camera.powerzoom.is_pending) {
    if (device.camera.powerzoom.target != -1) powerzoom_step(device);
    // Tested again and not as an else, because the step above may have reached the target and set
    // it to -1. The move is then completed in the same pass.
    if (device.camera.powerzoom.target == -1) mtpdevice_powerzoom_completed(device, true);
  }

  if (u.focus_code != 0 && !timer_update(u.focus_timer)) {
    mtpumc_control(device, u.focus_code, kRelease);
    u.focus_code = 0;
  }
}

// --- power zoom and focus ------------------------------------------------------------------

bool mtpumc_powerzoom_position(mtpdevice_t& device, int32_t target) {
  mtpdevice_set_powerzoom_position(device, device.camera.powerzoom.position, target);
  // The first step runs at once instead of waiting for the next poll. A target already within 5
  // units ends here, and the poll only has to report it.
  if (target != -1) powerzoom_step(device);
  return true;
}

// One short press and release of the one-shot control. Nothing stays held, so zoom_direction is
// not touched.
bool mtpumc_powerzoom_direction(mtpdevice_t& device, uint8_t direction) {
  const uint16_t control = mtpumc_zoom_control(direction, true);
  return mtpumc_control(device, control, kPress) && mtpumc_control(device, control, kRelease);
}

bool mtpumc_powerzoom_stop(mtpdevice_t& device) {
  powerzoom_halt(device);
  if (device.camera.powerzoom.is_pending) mtpdevice_powerzoom_completed(device, true);
  return true;
}

// Focus is driven by holding a button: steps 0 to 2 move near and 3 to 5 far, for 50, 200 or 1000
// ms. The poll releases it once the timer has run out, so the real hold lasts until the first poll
// after that time.
bool mtpumc_liveview_focus(mtpdevice_t& device, uint8_t step) {
  static const int64_t kHold[] = {50, 200, 1000, 50, 200, 1000};
  if (step >= 6) return false;
  mtpumc_t& u = device.umc;
  const uint16_t control = step < 3 ? MTPUMC_CONTROL_FocusNear : MTPUMC_CONTROL_FocusFar;
  // The same button is still down, so only its time starts again and the movement goes on without
  // a break.
  if (u.focus_code == control) {
    timer_start(u.focus_timer, kHold[step], TIMEUNIT_Milliseconds);
    return true;
  }
  // Turning round releases the old button before the other is pressed, so near and far are not
  // held together.
  if (u.focus_code != 0) {
    mtpumc_control(device, u.focus_code, kRelease);
    u.focus_code = 0;
    timer_stop(u.focus_timer);
  }
  const bool ok = mtpumc_control(device, control, kPress);
  if (ok) {
    u.focus_code = control;
    timer_start(u.focus_timer, kHold[step], TIMEUNIT_Milliseconds);
  }
  return ok;
}

// --- movie and live view -------------------------------------------------------------------

bool mtpumc_video(mtpdevice_t& device, bool start) {
  bool now = recording(device);
  // A control is sent only when the state has to change. If it fails, now keeps the old state and
  // the completion below reports a failure, though the function itself returns true.
  if (now != start && mtpumc_control(device, MTPUMC_CONTROL_MovieRecording, start ? kPress : kRelease)) now = start;
  mtpdevice_video_completed(device, now, now == start);
  return true;
}

void mtpumc_video_status(mtpdevice_t& device) {
  mtpdevice_set_video_state(device, device.camera.video.is_supported, recording(device));
}

bool mtpumc_enable_liveview(mtpdevice_t& device, bool on) {
  mtpdevice_set_liveview_enabled(device, on);
  return true;
}

void mtpumc_liveview_status(mtpdevice_t& device) {
  mtpdevice_set_liveview_status(device, device.camera.liveview.is_enabled, false, false);
}

void mtpumc_liveview_download(mtpdevice_t& device) {
  if (!device.camera.liveview.is_enabled) return;
  mtpbuffer_t& buffer = scratch();
  if (!mtpdevice_read(device, buffer, MTPOP_GetObject, mtpparams({0xFFFFC002u}))) return;
  if (mtpbuffer_num_bytes(buffer) == 0) return;
  mtpumc_parse_liveview_frame(device, mtpbuffer_ptr(buffer), mtpbuffer_num_bytes(buffer));
}

bool mtpumc_parse_liveview_frame(mtpdevice_t& device, const uint8_t* data, uint64_t size) {
  const uint32_t w = device.camera.liveview.sensor_width, h = device.camera.liveview.sensor_height;
  rect full = {};
  rect_make_aligned(full, 0.0f, 0.0f, float(w), float(h), 6);
  // The area is reported before the frame is checked, so it is set even when the frame turns out
  // to be unusable. There is no zoom, so both rectangles are the same.
  mtpdevice_set_liveview_area(device, w, h, full, full);
  if (size < 8) return false;
  // Two little-endian 32-bit numbers open the frame: where the picture starts and how long it is.
  // Bytes 88 00 00 00 give 136. Widening before the shift keeps a top byte of 0x80 or more from
  // running into the sign bit of an int.
  const uint64_t offset = uint64_t(data[0]) | uint64_t(data[1]) << 8 | uint64_t(data[2]) << 16 | uint64_t(data[3]) << 24;
  const uint64_t bytes = uint64_t(data[4]) | uint64_t(data[5]) << 8 | uint64_t(data[6]) << 16 | uint64_t(data[7]) << 24;
  // Both from the camera: the sum is checked without overflow.
  if (bytes == 0 || offset > size || bytes > size - offset) return false;
  buffer_set_data(device.camera.liveview_image, data + offset, bytes);
  mtpdevice_liveview_frame_received(device);
  return true;
}

// --- battery and clock ----------------------------------------------------------------------

void mtpumc_refresh_battery(mtpdevice_t& device) {
  mtpdevicepropdesc_t* indicator = mtpdevice_find_property(device, MTPUMC_PROP_BatteryLevelIndicator);
  mtpdevicepropdesc_t* remaining = mtpdevice_find_property(device, MTPUMC_PROP_BatteryRemaining);
  // Both properties must be present and valid. Otherwise the source is unknown and the level 0,
  // not the last reading.
  if (indicator == nullptr || remaining == nullptr || !indicator->is_valid || !remaining->is_valid) {
    mtpdevice_set_battery(device, CAMERAPOWERSOURCE_Unknown, 0);
    return;
  }
  // Only the low byte is the level, and anything above 100 is capped, so 0xFF shows as 100.
  int32_t level = int32_t(mtpsony_uint(remaining->current_value) & 0xFF);
  if (level > 100) level = 100;
  const bool usb = mtpsony_uint(indicator->current_value) == 1;
  mtpdevice_set_battery(device, usb ? CAMERAPOWERSOURCE_AC : CAMERAPOWERSOURCE_Battery, level);
}

bool mtpumc_write_clock(mtpdevice_t& device, int64_t count, uint8_t unit) {
  datetime_t dt;
  datetime_init(dt);
  mtp_clock_next_second(dt, count, unit);
  mtpvalue_t value;
  mtpvalue_init(value);
  // The type has to be set before the text is written, as it makes the string the active part of
  // the value.
  mtpvalue_set_type(value, MTPDATATYPE_STR);
  // Date and time are written without separators apart from the T between them, and fields below
  // 10 get a leading zero.
  string_printf(value.as.str, "%4u%02u%02uT%02u%02u%02u", unsigned(dt.year), unsigned(dt.month), unsigned(dt.day),
                unsigned(dt.hour), unsigned(dt.minute), unsigned(dt.second));
  const bool ok = mtpdevice_set_property(device, MTPUMC_PROP_DateTime, value);
  mtpvalue_free(value);
  if (ok) {
    datetime_t sent;
    // The log shows the computer's time just after the write, not the time that was sent, so the
    // two can be compared.
    datetime_now(sent);
    mtpdevice_set_changed(device, CAMERAUPDATEFLAG_DateTime);
    mtpdevice_log(device, LOGLEVEL_Info, "sent clock command at: %02d:%02d:%02d.%03d", sent.hour, sent.minute,
                  sent.second, sent.microsecond / 1000);
  }
  return ok;
}

bool mtpumc_read_clock(mtpdevice_t& device) {
  return mtpgeneric_read_clock_property(device, MTPUMC_PROP_DateTime);
}
