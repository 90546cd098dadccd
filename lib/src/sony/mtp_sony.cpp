// The Sony Alpha driver's set-up and control: the PC-mode handshake with the
// extended device info, the hook table, device commands, the capture sequence
// of the shutter buttons, autofocus, the shutter button, power zoom by pulses,
// events, the poll, battery and error accounting.
#include "ob/mtp/mtp_sony.h"

#include <cstdlib>

#include "ob/core/core_assert.h"
#include "ob/core/core_log.h"
#include "ob/core/core_vocab.h"
#include "ob/mtp/mtp_codes.h"
#include "ob/mtp/mtp_context.h"
#include "ob/mtp/mtp_generic.h"
#include "ob/mtp/mtp_ptpcodes.h"

namespace {

// Sets up and runs a Sony Alpha camera from the codes it announces. The handshake merges the codes
// of the extended device info into the device's lists, and lookups in those lists then decide
// which hooks are bound and which steps run. Capture, autofocus and power zoom to a target start
// in a hook, which leaves its progress in device.sony and in timers and returns; mtpsony_poll must
// be called repeatedly to carry them on and report their end. Events alter the same state between
// polls. Button and zoom commands go through two small senders that share one buffer.
bool has_op(const mtpdevice_t& device, uint16_t code) {
  return mtpdeviceinfo_supports_operation(device.deviceinfo, code);
}
bool has_prop(const mtpdevice_t& device, uint16_t code) {
  return mtpdeviceinfo_supports_property(device.deviceinfo, code);
}
// Searches the same list that add_code extends, so events announced by the extended device info
// are found too. An empty list gives false.
bool has_event(const mtpdevice_t& device, uint16_t code) {
  const array_t<uint16_t>& events = device.deviceinfo.supported_events;
  for (uint64_t i = 0; i < array_size(events); ++i)
    if (*array_get(events, i) == code) return true;
  return false;
}
// Treat the contents as good until the next command: the senders below reset and refill what this
// returns.
mtpbuffer_t& scratch() { return ob::MtpContext(true).buffer(); }

// Payload values for the S1 and S2 controls. Letting go is a value of its own, 1, so a zero must
// not be sent in its place.
constexpr uint16_t kPress = 2;
constexpr uint16_t kRelease = 1;
// Has to differ from both directions powerzoom_step chooses, so that the first pulse after a reset
// counts as a change of direction.
constexpr uint8_t kNoDirection = 6;

// Sends one numbered step of the handshake. The result is dropped, so a refused step does not keep
// the following ones from being sent.
void set_pc_mode(mtpdevice_t& device, uint32_t step) {
  if (!has_op(device, MTPSONY_OP_SetPCMode)) return;
  mtpdevice_read(device, scratch(), MTPSONY_OP_SetPCMode, mtpparams({step, 0, 0}));
}

// Files a code by bits 12 to 14 and ignores the top bit, so vendor codes land beside the standard
// ones: 0x9201 masks to 0x1000 and is an operation, 0xC201 masks to 0x4000 and is an event, 0xD20D
// masks to 0x5000 and is a property.
void add_code(mtpdevice_t& device, uint16_t code) {
  array_t<uint16_t>* list = nullptr;
  switch (code & 0x7000) {
    case 0x1000: list = &device.deviceinfo.supported_operations; break;
    case 0x4000: list = &device.deviceinfo.supported_events; break;
    case 0x5000: list = &device.deviceinfo.supported_properties; break;
    default:
      log_printf(LOGLEVEL_Warning, LOGCATEGORY_Camera, "unmapped Sony code: %x", code);
      return;
  }
  // The handshake runs again after a disconnect, so codes already listed must not be added a
  // second time.
  for (uint64_t i = 0; i < array_size(*list); ++i)
    if (*array_get(*list, i) == code) return;
  array_push(*list, code);
}

// Reads a 16-bit version followed by two code arrays. The version is stored before the arrays are
// read, so it survives a reply that is cut short; mtp_sony_devicepropdesc.cpp uses it to choose
// the layout and rules of the descriptors.
void read_deviceinfo_ex(mtpdevice_t& device) {
  if (!has_op(device, MTPSONY_OP_GetDeviceInfoEx)) return;
  mtpbuffer_t& buffer = scratch();
  if (!mtpdevice_read(device, buffer, MTPSONY_OP_GetDeviceInfoEx, mtpparams({300}))) return;
  uint64_t cursor = 0;
  uint16_t version = 0;
  if (!mtpbuffer_read_uint16(buffer, cursor, version)) return;
  device.sony.protocol_version = version;
  mtpdevice_log(device, LOGLEVEL_Info, "Sony protocol version: %u", version);
  array_t<uint16_t> codes;
  array_init(codes);
  for (int list = 0; list < 2; ++list) {
    array_clear(codes);
    // The array reader never reserves beyond what the payload holds.
    const bool complete = mtpbuffer_read_uint16_array(buffer, cursor, codes);
    // Codes are added even from an array that ended early. The second array is then not tried,
    // because the cursor no longer marks its start.
    for (uint64_t i = 0; i < array_size(codes); ++i) add_code(device, *array_at(codes, i));
    if (!complete) break;
  }
  array_free(codes);
}

// The order is the protocol: steps 1 and 2 come before the extended device info, step 3 after it.
// Both mtpsony_init and a reconnect come through here.
void handshake(mtpdevice_t& device) {
  set_pc_mode(device, 1);
  set_pc_mode(device, 2);
  read_deviceinfo_ex(device);
  set_pc_mode(device, 3);
}

// A missing property counts as not manual, so autofocus is still attempted on a body that does not
// report its focus mode.
bool is_manual_focus(mtpdevice_t& device) {
  mtpdevicepropdesc_t* desc = mtpdevice_get_property(device, MTPSONY_PROP_FocusMode, true);
  return desc != nullptr && mtpsony_int(desc->current_value) == 1;
}

bool timer_running(stopwatch_t& timer) { return timer_update(timer); }

// Lets go of the buttons, S2 before S1, the reverse of the order in which they were pressed.
// Acting in state 2 alone makes repeated calls harmless: several events and the poll may all ask
// for the release, and one of them sends it. State 3 means released but still waiting for the
// capture timer.
void end_capture_sequence(mtpdevice_t& device) {
  mtpsony_t& s = device.sony;
  if (s.capture_sequence != 2) return;
  mtpsony_send_command(device, MTPSONY_CONTROL_S2, kRelease);
  mtpsony_send_command(device, MTPSONY_CONTROL_S1, kRelease);
  s.capture_sequence = 3;
  mtpdevice_log(device, LOGLEVEL_Verbose, "Sony capture sequence: %d -> %d", 2, 3);
}

// Clears the target to -1 while keeping the known position. It leaves powerzoom_last_position as
// it is, so a new move has to rely on the stopped timer to get past the wait in powerzoom_step.
void powerzoom_reset(mtpdevice_t& device) {
  mtpsony_t& s = device.sony;
  mtpdevice_set_powerzoom_position(device, device.camera.powerzoom.position, -1);
  s.powerzoom_loops = 0;
  s.powerzoom_last_direction = kNoDirection;
  timer_stop(s.powerzoom_timer);
}

// Starts the motor, sleeps for the length of the pulse and sends 0 to stop it. The calling thread
// is blocked meanwhile, which is why pulses are kept to 100 ms or less. False means that the start
// command failed; the result of the stop is not checked.
bool powerzoom_pulse(mtpdevice_t& device, uint8_t direction, int32_t ms) {
  mtpdevice_log(device, LOGLEVEL_Verbose, "Sony powerzoom: %s for %d ms",
                string_cstr(CameraPowerZoomDirection_to_string(direction)), ms);
  if (!mtpsony_send_command_u8(device, MTPSONY_CONTROL_PowerZoom, mtpsony_powerzoom_value(direction)))
    return false;
  time_sleep(ms, TIMEUNIT_Milliseconds);
  mtpsony_send_command_u8(device, MTPSONY_CONTROL_PowerZoom, 0);
  return true;
}

// Resets before it reports, so that the completion call already finds the target cleared and the
// timer stopped.
void powerzoom_finish(mtpdevice_t& device, bool ok) {
  powerzoom_reset(device);
  if (device.camera.powerzoom.is_pending) mtpdevice_powerzoom_completed(device, ok);
}

// One round of a closed loop: compare the last reported position with the target, send one short
// pulse, then return and let a later poll look at the result. The move ends on arrival, after too
// many reversals or when a pulse cannot be sent.
void powerzoom_step(mtpdevice_t& device) {
  mtpsony_t& s = device.sony;
  const int32_t target = device.camera.powerzoom.target;
  const int32_t position = device.camera.powerzoom.position;
  if (target == -1) {
    powerzoom_finish(device, true);
    return;
  }
  // After a pulse the reported position may lag. While it has not changed, the next pulse is held
  // back until the timer runs out; a changed position lets the loop go on at once.
  if (position == s.powerzoom_last_position && timer_running(s.powerzoom_timer)) return;
  const int32_t d = target - position;
  s.powerzoom_last_position = position;
  const int32_t distance = std::abs(d);
  // A difference of up to 2 counts as arrived, since even a short pulse can overshoot and an exact
  // match might not be reached.
  if (distance <= 2) {
    powerzoom_finish(device, true);
    return;
  }
  // Pulses shorten near the target. With target 60, position 30 is 30 away and gets 100 ms,
  // position 45 gets 50 ms, position 52 gets 25 ms and position 57 gets 1 ms.
  const int32_t ms = distance < 5 ? 1 : distance < 10 ? 25 : distance < 20 ? 50 : 100;
  const uint8_t direction = d > 0 ? CAMERAPOWERZOOMDIRECTION_Tele1 : CAMERAPOWERZOOMDIRECTION_Wide1;
  // Counts runs in one direction, not pulses, so a long move one way costs a single loop. The
  // first run counts as 1, and the fifth reversal brings the count to 6 and cancels the move.
  if (direction != s.powerzoom_last_direction) {
    s.powerzoom_loops++;
    s.powerzoom_last_direction = direction;
  }
  if (s.powerzoom_loops > 5) {
    mtpdevice_log(device, LOGLEVEL_Info, "Sony powerzoom cancelled after %d loops", s.powerzoom_loops);
    powerzoom_finish(device, false);
    return;
  }
  if (!powerzoom_pulse(device, direction, ms)) {
    powerzoom_finish(device, false);
    return;
  }
  // Gives the camera up to two seconds to report a new position before the same pulse is tried
  // again.
  timer_start(s.powerzoom_timer, 2000, TIMEUNIT_Milliseconds);
}

}  // namespace

// --- the table ------------------------------------------------------------------------

void mtpsony_init(mtpdevice_t& device) {
  OB_ASSERT(device.protocol == MTPPROTOCOL_SonyAlpha);
  // Has to come before the handshake, which stores the protocol version in this struct. Clearing
  // it later would lose the version.
  device.sony = mtpsony_t();
  mtpdevice_hooks_t& h = device.hooks;
  h = mtpdevice_hooks_t{};
  h.connect = mtpsony_connect;
  h.disconnect = mtpsony_disconnect;
  h.read_devicepropdesc = mtpgeneric_read_devicepropdesc;
  h.read_devicepropvalue = mtpgeneric_read_devicepropvalue;
  h.write_devicepropvalue = mtpgeneric_write_devicepropvalue;
  h.poll = mtpsony_poll;
  h.handle_event = mtpsony_handle_event;
  h.capture = mtpgeneric_capture;
  h.read_object = mtpgeneric_read_object;
  h.delete_handle = mtpgeneric_delete_handle;
  h.delete_object = mtpgeneric_delete_object;
  h.format_cards = mtpgeneric_format_cards;
  h.shutter_button = mtpsony_shutter_button;
  h.get_storage_ids = mtpgeneric_get_storage_ids;
  h.compute_str = mtpsony_compute_str;
  h.record_error = mtpsony_record_error;
  h.record_zero_read = mtpsony_record_zero_read;

  // Runs after the basic hooks are in place and before the optional ones, because the checks below
  // depend on codes that it adds to the device info.
  handshake(device);

  // Codes the extended device info announced count from here on.
  const bool bulk = has_op(device, MTPSONY_OP_GetDevicePropValues);
  // The bulk read alone is enough for the Sony read hooks: with it they answer from the table and
  // need no single-property operation. Writing has no bulk form, so it depends on its own
  // operation.
  if (bulk || has_op(device, MTPSONY_OP_GetDevicePropDescEx)) h.read_devicepropdesc = mtpsony_read_devicepropdesc;
  if (bulk || has_op(device, MTPSONY_OP_GetDevicePropValueEx)) h.read_devicepropvalue = mtpsony_read_devicepropvalue;
  if (has_op(device, MTPSONY_OP_SetDevicePropValueEx)) h.write_devicepropvalue = mtpsony_write_devicepropvalue;
  const bool commands = has_op(device, MTPSONY_OP_SendDeviceCommand);
  if (commands) {
    h.capture = mtpsony_capture;
    h.autofocus = mtpsony_autofocus;
    h.liveview_focus = mtpsony_liveview_focus;
    h.powerzoom_position = mtpsony_powerzoom_position;
    h.powerzoom_direction = mtpsony_powerzoom_direction;
    h.powerzoom_stop = mtpsony_powerzoom_stop;
  }
  if (has_op(device, MTPOP_GetPartialObject)) h.download_object = mtpgeneric_download_object;
  // The Sony property wins when both battery properties are announced. With neither, the hook
  // stays null.
  if (has_prop(device, MTPSONY_PROP_BatteryLevel)) h.refresh_battery = mtpsony_refresh_battery;
  else if (has_prop(device, MTPPROP_BatteryLevel)) h.refresh_battery = mtpgeneric_refresh_battery;
  if (has_prop(device, MTPPROP_DateTime)) {
    h.read_clock = mtpgeneric_read_clock;
    h.write_clock = mtpgeneric_write_clock;
  }
  // For this model the live view hooks stay null from the reset above.
  if (!string_eq(MtpCameraModel_to_string(device.model), "a6000"_str)) {
    h.enable_liveview = mtpsony_enable_liveview;
    h.liveview_status = mtpsony_liveview_status;
    h.liveview_download = mtpsony_liveview_download;
    if (has_prop(device, MTPSONY_PROP_LiveviewZoom)) {
      h.liveview_zoom = mtpsony_liveview_zoom;
      h.liveview_position = mtpsony_liveview_position;
    }
  }
  mtpsony_bind_properties(device);
}

// Starts a session from a known state: no capture running, timers stopped, shutter button recorded
// as off. The property table is filled before the zoom scale is set and the sensor size copied.
bool mtpsony_connect(mtpdevice_t& device) {
  mtpsony_t& s = device.sony;
  s.capture_sequence = 0;
  s.capture_seen = false;
  timer_stop(s.capture_timer);
  timer_stop(s.powerzoom_timer);
  s.powerzoom_last_direction = kNoDirection;
  // Disconnect closes the session on the camera, so the PC-mode steps are repeated on the next
  // connect. It must happen before the first property read.
  if (s.needs_handshake) {
    s.needs_handshake = false;
    handshake(device);
  }
  if (has_op(device, MTPSONY_OP_GetDevicePropValues)) mtpsony_read_all_properties(device);
  if (device.camera.shutterbutton.is_supported)
    mtpdevice_set_shutterbutton(device, true, CAMERASHUTTERBUTTONSTATE_Off);
  if (device.camera.powerzoom.is_supported && has_prop(device, MTPSONY_PROP_ZoomScale)) {
    mtpvalue_t scale;
    mtpvalue_init(scale);
    mtpvalue_set_type(scale, MTPDATATYPE_UINT32);
    scale.as.u32 = 2000;
    mtpdevice_set_property(device, MTPSONY_PROP_ZoomScale, scale);
    mtpvalue_free(scale);
  }
  device.camera.liveview.sensor_width = device.sensor_width;
  device.camera.liveview.sensor_height = device.sensor_height;
  return true;
}

// Brings the camera back to rest before closing: the zoom target is dropped, then both buttons are
// released whatever the sequence state says, since a half press by autofocus or the shutter button
// is not tracked there. Close goes last, and its result alone is returned.
bool mtpsony_disconnect(mtpdevice_t& device) {
  mtpsony_t& s = device.sony;
  powerzoom_reset(device);
  timer_stop(s.capture_timer);
  timer_stop(s.powerzoom_timer);
  s.capture_sequence = 0;
  mtpsony_send_command(device, MTPSONY_CONTROL_S2, kRelease);
  mtpsony_send_command(device, MTPSONY_CONTROL_S1, kRelease);
  if (device.camera.shutterbutton.is_supported)
    mtpdevice_set_shutterbutton(device, true, CAMERASHUTTERBUTTONSTATE_Off);
  s.needs_handshake = true;
  return mtpsony_send_command(device, MTPSONY_CONTROL_Close, 2);
}

// --- commands -----------------------------------------------------------------------------

bool mtpsony_send_command(mtpdevice_t& device, uint16_t control, uint16_t value) {
  // The control code travels as the operation's parameter and the value as a two-byte payload.
  // Bodies without the operation get false with nothing sent.
  if (!has_op(device, MTPSONY_OP_SendDeviceCommand)) return false;
  mtpbuffer_t& buffer = scratch();
  mtpbuffer_reset(buffer);
  if (!mtpbuffer_write_uint16(buffer, value)) return false;
  return mtpdevice_write(device, buffer, MTPSONY_OP_SendDeviceCommand, mtpparams({control}));
}

// The same operation with a one-byte payload, as the power zoom control takes it. The payload
// width belongs to the control, so the two senders cannot be swapped.
bool mtpsony_send_command_u8(mtpdevice_t& device, uint16_t control, uint8_t value) {
  if (!has_op(device, MTPSONY_OP_SendDeviceCommand)) return false;
  mtpbuffer_t& buffer = scratch();
  mtpbuffer_reset(buffer);
  if (!mtpbuffer_write_uint8(buffer, value)) return false;
  return mtpdevice_write(device, buffer, MTPSONY_OP_SendDeviceCommand, mtpparams({control}));
}

// --- capture and autofocus ------------------------------------------------------------

bool mtpsony_capture(mtpdevice_t& device) {
  // Presses S1, then S2, and returns with both held. They are released later by
  // end_capture_sequence, called from an event or from the poll. The latch is armed before S2, so
  // it is in place by the time the full press can start an exposure.
  mtpsony_t& s = device.sony;
  s.capture_sequence = 0;
  s.capture_seen = false;
  if (!mtpsony_send_command(device, MTPSONY_CONTROL_S1, kPress)) return false;
  mtpdevice_arm_latch(device);
  if (!mtpsony_send_command(device, MTPSONY_CONTROL_S2, kPress)) {
    // Without this, a failed full press would leave the camera half pressed, as state 2 has not
    // been set and nothing later would release it.
    mtpsony_send_command(device, MTPSONY_CONTROL_S1, kRelease);
    return false;
  }
  // 0 is idle, 2 is buttons held, 3 is buttons released with the timer still running. The timer
  // gets the exposure on top of four seconds: an exposure of 2000 ms gives 6000 ms.
  s.capture_sequence = 2;
  // The buttons are held through the exposure, however long it is.
  timer_start(s.capture_timer, 4000 + mtpdevice_exposure_ms(device), TIMEUNIT_Milliseconds);
  mtpdevice_log(device, LOGLEVEL_Verbose, "Sony capture sequence started: -> %d", 2);
  return true;
}

// Leaves S1 pressed on success. The poll reads the focus result, lets go of S1 and reports; the
// four-second timer limits how long it waits for a result.
bool mtpsony_autofocus(mtpdevice_t& device) {
  if (is_manual_focus(device)) return false;
  const bool ok = mtpsony_send_command(device, MTPSONY_CONTROL_S1, kPress);
  if (ok) timer_start(device.autofocus_timer, 4, TIMEUNIT_Seconds);
  return ok;
}

// Turns a change of state into the one or two commands between the two positions. Off to full
// presses S1 then S2, full to off releases S2 then S1, and full to half releases S2 alone.
bool mtpsony_shutter_button(mtpdevice_t& device, uint8_t state, uint32_t, uint32_t) {
  const uint8_t from = device.camera.shutterbutton.state;
  OB_ASSERT(from <= CAMERASHUTTERBUTTONSTATE_Full);
  if (state > CAMERASHUTTERBUTTONSTATE_Full) return false;
  if (from == state) return true;
  struct command_t { uint16_t control; uint16_t value; };
  command_t commands[2] = {};
  int n = 0;
  const command_t s1_press = {MTPSONY_CONTROL_S1, kPress}, s1_release = {MTPSONY_CONTROL_S1, kRelease};
  const command_t s2_press = {MTPSONY_CONTROL_S2, kPress}, s2_release = {MTPSONY_CONTROL_S2, kRelease};
  if (from == CAMERASHUTTERBUTTONSTATE_Off) {
    commands[n++] = s1_press;
    if (state == CAMERASHUTTERBUTTONSTATE_Full) commands[n++] = s2_press;
  } else if (from == CAMERASHUTTERBUTTONSTATE_Half) {
    commands[n++] = state == CAMERASHUTTERBUTTONSTATE_Full ? s2_press : s1_release;
  } else {
    commands[n++] = s2_release;
    if (state == CAMERASHUTTERBUTTONSTATE_Off) commands[n++] = s1_release;
  }
  for (int i = 0; i < n; ++i)
    if (!mtpsony_send_command(device, commands[i].control, commands[i].value)) return false;
  // The recorded state moves after every command has gone out, because the next call works out its
  // commands from it.
  mtpdevice_set_shutterbutton(device, true, state);
  return true;
}

// --- power zoom ----------------------------------------------------------------------------

uint8_t mtpsony_powerzoom_value(uint8_t direction) {
  // Relies on the order of the enum: directions up to Tele3 give 1, later ones 0xFF, which is -1
  // as a signed byte. The speed steps within a direction are not told apart.
  return direction <= CAMERAPOWERZOOMDIRECTION_Tele3 ? 1 : 0xFF;
}

// Sends the first pulse at once and leaves the rest to the poll. True means the move was accepted;
// whether it arrived is reported through the completion call.
bool mtpsony_powerzoom_position(mtpdevice_t& device, int32_t target) {
  mtpsony_t& s = device.sony;
  mtpdevice_set_powerzoom_position(device, device.camera.powerzoom.position, target);
  s.powerzoom_loops = 0;
  s.powerzoom_last_direction = kNoDirection;
  // A fresh move never waits for the settling time of an old pulse.
  timer_stop(s.powerzoom_timer);
  powerzoom_step(device);
  return true;
}

// Each call moves the lens by one fixed pulse of 50 ms, with no target and no change to the state
// of a move under way.
bool mtpsony_powerzoom_direction(mtpdevice_t& device, uint8_t direction) {
  return powerzoom_pulse(device, direction, 50);
}

bool mtpsony_powerzoom_stop(mtpdevice_t& device) {
  powerzoom_reset(device);
  if (device.camera.powerzoom.is_pending) mtpdevice_powerzoom_completed(device, true);
  return true;
}

// --- poll and events ---------------------------------------------------------------------

void mtpsony_poll(mtpdevice_t& device) {
  // The order matters: queued events come first, then the bulk read, so that the checks for focus,
  // capture and zoom below work on fresh flags and values.
  mtpsony_t& s = device.sony;
  mtpevent_t event;
  while (device.next_event != nullptr && device.next_event(event, device.user_data))
    mtpdevice_handle_event(device, event.code, mtpparams({event.param}));

  if (has_op(device, MTPSONY_OP_GetDevicePropValues)) mtpsony_read_all_properties(device);

  if (device.camera.autofocus.is_pending) {
    mtpdevicepropdesc_t* desc = mtpdevice_get_property(device, MTPSONY_PROP_FocusResult, true);
    // A missing property reads as 0, which is no verdict, so the wait then ends through the timer
    // as a failure.
    const int32_t result = desc != nullptr ? mtpsony_int(desc->current_value) : 0;
    int outcome = -1;
    if (result == 2 || result == 6) outcome = 1;
    else if (result == 3 || result == 5) outcome = 0;
    else if (!timer_update(device.autofocus_timer)) outcome = 0;
    // S1 was left pressed by mtpsony_autofocus, so it is released for success, failure and timeout
    // alike.
    if (outcome >= 0) {
      mtpsony_send_command(device, MTPSONY_CONTROL_S1, kRelease);
      mtpdevice_autofocus_completed(device, outcome == 1);
    }
  }

  mtpdevicepropdesc_t* pending = mtpdevice_get_property(device, MTPSONY_PROP_PendingTransfers, true);
  if (pending != nullptr) {
    const uint32_t value = mtpsony_uint(pending->current_value);
    // From 0x8000 up, for example 0x8001, an object waits in the camera's buffer and is added. A
    // lower count such as 2 changes nothing, while 0 after a seen picture stops the timer so that
    // the capture can finish below.
    if (value < 0x8000) {
      if (value == 0 && s.capture_seen && device.camera.capture.is_pending) timer_stop(s.capture_timer);
    } else if (mtpdevice_add_object(device, MTPSONY_HANDLE_Buffer, true) && device.camera.capture.is_pending) {
      s.capture_seen = true;
      end_capture_sequence(device);
    }
  }

  // The single place where a capture ends. Others stop the timer instead of completing it
  // themselves, so that the release, the report and the return to state 0 happen together here.
  if (s.capture_sequence != 0 && !timer_update(s.capture_timer)) {
    end_capture_sequence(device);
    const int32_t state = s.capture_sequence;
    s.capture_sequence = 0;
    if (device.camera.capture.is_pending && !s.capture_seen) mtpdevice_capture_timed_out(device, s.capture_timer);
    // Pending is tested afresh, so a capture that the timeout report has already settled is not
    // completed twice.
    if (device.camera.capture.is_pending) mtpdevice_capture_completed(device, s.capture_seen);
    mtpdevice_log(device, LOGLEVEL_Verbose, "Sony capture sequence: %d -> %d", state, 0);
  }

  if (device.camera.powerzoom.is_pending) powerzoom_step(device);

  // The zoom is not written during a capture. The condition is checked on each poll, and the
  // wanted flag is not cleared here.
  if (device.camera.liveview.is_enabled && !device.camera.capture.is_pending && device.liveview_zoom_wanted &&
      has_prop(device, MTPSONY_PROP_LiveviewZoom)) {
    mtpvalue_t zoom;
    mtpvalue_init(zoom);
    mtpvalue_set_type(zoom, MTPDATATYPE_UINT64);
    zoom.as.u64 = s.liveview_zoom;
    mtpdevice_set_property(device, MTPSONY_PROP_LiveviewZoom, zoom);
    mtpvalue_free(zoom);
  }
}

// Runs from the event loop at the start of the poll. It mostly records what happened and leaves
// the completion of a capture to the later part of that poll.
void mtpsony_handle_event(mtpdevice_t& device, uint16_t code, uint32_t param) {
  mtpsony_t& s = device.sony;
  switch (code) {
    case MTPEVENT_ObjectAdded:
      mtpdevice_add_object(device, param, param == MTPSONY_HANDLE_Buffer);
      if (device.camera.capture.is_pending && !has_event(device, MTPEVENT_CaptureComplete) &&
          device.photos_since_last_capture == 0) {
        s.capture_seen = true;
        timer_stop(s.capture_timer);
      }
      break;
    case MTPEVENT_CaptureComplete:
      if (device.camera.capture.is_pending) timer_stop(s.capture_timer);
      break;
    case MTPSONY_EVENT_DevicePropChanged:
      // Queues the code instead of reading the property in the middle of event handling.
      array_push(device.refresh_codes, uint16_t(param));
      break;
    case MTPSONY_EVENT_RequestObjectTransfer:
      // Applies to storage on the card: the request shows that the picture exists, so the buttons
      // can go up before the timer runs out.
      if (device.storage == CAMERASTORAGE_Card && device.camera.capture.is_pending) {
        s.capture_seen = true;
        end_capture_sequence(device);
      }
      break;
    default: break;
  }
}

// --- battery and errors ----------------------------------------------------------------

void mtpsony_refresh_battery(mtpdevice_t& device) {
  mtpdevicepropdesc_t* desc = mtpdevice_find_property(device, MTPSONY_PROP_BatteryLevel);
  if (desc == nullptr || !desc->is_valid) {
    mtpdevice_set_battery(device, CAMERAPOWERSOURCE_Unknown, 0);
    return;
  }
  // The low byte carries the level: 0x50 is 80 percent on battery, while 0xFF is 255, above 100,
  // and is taken as mains power. A property that is absent or not yet valid was reported as
  // unknown above.
  const int32_t level = int32_t(mtpsony_uint(desc->current_value) & 0xFF);
  mtpdevice_set_battery(device, level <= 100 ? CAMERAPOWERSOURCE_Battery : CAMERAPOWERSOURCE_AC, level);
}

// Returning false here keeps the refusal out of mtpdevice_record_error. The test covers the
// operation as a whole, not its step number.
bool mtpsony_record_error(mtpdevice_t& device, uint16_t op, uint16_t response) {
  // The first handshake step is refused by some bodies; that is no failure.
  if (op == MTPSONY_OP_SetPCMode && response == MTPRESPONSE_GeneralError) return false;
  return mtpdevice_record_error(device, op, response);
}

// An empty reply to GetObjectInfo is left out of the count; other operations add to it.
bool mtpsony_record_zero_read(mtpdevice_t& device, uint16_t op) {
  if (op == MTPOP_GetObjectInfo) return false;
  device.zero_reads++;
  return true;
}
