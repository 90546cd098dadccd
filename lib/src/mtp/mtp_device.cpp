// The device session's record, set-up, connect and close, and the three PTP
// transaction wrappers with their logging, timing and error accounting.
#include "ob/mtp/mtp_device.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "ob/core/core_assert.h"
#include "ob/core/core_camerakey.h"
#include "ob/core/core_log.h"
#include "ob/core/core_vocab.h"
#include "ob/db/schema_context.h"
#include "ob/mtp/mtp_codes.h"
#include "ob/mtp/mtp_context.h"
#include "ob/mtp/mtp_detect.h"
#include "ob/mtp/mtp_generic.h"
#include "ob/mtp/mtp_object.h"
#include "ob/mtp/mtp_ptpcodes.h"

namespace {

// Installed by the camera service on one thread, read by sessions on others.
std::atomic<const mtpsessionsettings_t*> g_settings{nullptr};


// The record owns the descriptions that mtpdevice_identify allocates, and the array holds the
// pointers to them, so they must go before it is cleared or freed.
void free_properties(mtpdevice_t& obj) {
  for (uint64_t i = 0; i < array_size(obj.properties); ++i) {
    mtpdevicepropdesc_t* desc = array_at(obj.properties, i)->desc;
    mtpdevicepropdesc_free(*desc);
    delete desc;
  }
  array_clear(obj.properties);
}

// Whether the raw serial number as the camera sent it holds a character that
// the parse keeps and the trim leaves (printable ASCII but the space): the
// parse normalises an empty text to "0", and a serial of other characters only
// would give every such camera of a model the same key.
bool serial_reported(const mtpdeviceinfo_t& info) {
  // Rejecting an empty range here also makes sure that the length byte p[0] below exists.
  if (info.serial_end <= info.serial_begin || info.raw_bytes.data == nullptr) return false;
  const uint8_t* p = info.raw_bytes.data + info.serial_begin;
  const uint64_t n = info.serial_end - info.serial_begin;
  const uint8_t count = p[0];
  // A PTP string is a length byte followed by 16-bit little-endian units, unit i in bytes 1+2i and
  // 2+2i. The second test stops at the real end whatever the length byte claims: with n = 5 and a
  // count of 200, only units 0 and 1 are read.
  for (uint64_t i = 0; i < count && 1 + 2 * i + 1 < n; ++i) {
    const uint16_t unit = uint16_t(p[1 + 2 * i] | (p[2 + 2 * i] << 8));
    if (unit > 0x20 && unit <= 0x7E) return true;
  }
  return false;
}

// The result points either to the name or into scratch, so scratch must live, unchanged, for as
// long as the result is used. A code without a name comes out as four hex digits.
const char* response_name(const mtpdevice_t& obj, uint16_t rc, string_t& scratch) {
  const string_t& name = MtpResponseCode_to_string(obj.protocol, rc);
  if (string_has_text(name)) return string_cstr(name);
  string_printf(scratch, "%04x", rc);
  return string_cstr(scratch);
}

// Works like response_name, with the same condition on scratch.
const char* property_name(const mtpdevice_t& obj, uint16_t code, string_t& scratch) {
  const string_t& name = MtpDevicePropCode_to_string(obj.protocol, code);
  if (string_has_text(name)) return string_cstr(name);
  string_printf(scratch, "%04x", code);
  return string_cstr(scratch);
}

enum Kind { KIND_Execute, KIND_Read, KIND_Write };

// "Name(p1,p2)" into a fixed buffer; a long text is cut.
void command_text(const mtpdevice_t& obj, char* out, size_t size, uint16_t op, const mtpparams_t& command) {
  const string_t& name = MtpOperationCode_to_string(obj.protocol, op);
  // snprintf returns the length the whole text would have had, so n can reach or pass size when
  // the text was cut; the tests below rely on that.
  int n = string_has_text(name) ? snprintf(out, size, "%s(", string_cstr(name)) : snprintf(out, size, "%04x(", op);
  for (uint32_t i = 0; i < command.count && i < 5 && n > 0 && size_t(n) < size; ++i)
    n += snprintf(out + n, size - size_t(n), i == 0 ? "%x" : ",%x", command.values[i]);
  // The bracket goes in only if the terminating zero fits behind it. With size 160, n = 158 fills
  // the last two places, while n = 159 leaves the text as snprintf ended it.
  if (n > 0 && size_t(n) + 1 < size) {
    out[n] = ')';
    out[n + 1] = 0;
  }
}

// The one path for every transaction. It returns true only when the camera answers OK. Failures
// are sorted in a fixed order: a cancelled latch, an unplugged device, a missing answer, then an
// error code, and only the last two touch the error counters. An execute passes no buffer; a read
// or write must.
bool transact(mtpdevice_t& obj, Kind kind, uint16_t op, const mtpparams_t& command,
              mtpparams_t& response, mtpbuffer_t* buffer, uint64_t max_bytes = MTPBUFFER_DATASET_LIMIT) {
  // A session without the needed callback fails without a failure text or an error count.
  if ((kind == KIND_Execute && obj.execute == nullptr) || (kind == KIND_Read && obj.read == nullptr) ||
      (kind == KIND_Write && obj.write == nullptr))
    return false;
  // Cleared before the call so that a failed transaction leaves no parameters of an earlier one.
  response = mtpparams_t();
  // Both describe a single transaction; left standing, an earlier timeout or halt would be charged
  // to this one.
  obj.last_unanswered = obj.last_halt_stuck = false;
  if (obj.device_gone) {
    // Unplugged: nothing is sent to a device that is not there.
    mtpdevice_note_failure(obj, "camera unplugged");
    return false;
  }
  stopwatch_t timer;
  timer_init(timer);
  timer_start(timer, 0, TIMEUNIT_Infinite);
  uint32_t tid = 0;
  uint16_t rc = 0;
  switch (kind) {
    case KIND_Execute: rc = obj.execute(obj.protocol, op, command, response, tid, obj.user_data); break;
    case KIND_Read: {
      // The transport reserves what the camera announces; the limit keeps that
      // within what this transaction can carry.
      const uint64_t saved_limit = buffer->max_payload;
      buffer->max_payload = max_bytes;
      rc = obj.read(obj.protocol, op, command, response, tid, *buffer, obj.user_data);
      buffer->max_payload = saved_limit;
      // A second check, for a transport that stored more than the limit all the same. The data is
      // dropped and the success turned into an error, so the call takes the failure path below and
      // callers do not parse the data.
      if (rc == MTPRESPONSE_OK && mtpbuffer_num_bytes(*buffer) > max_bytes) {
        mtpdevice_log(obj, LOGLEVEL_Error, "PTP data of %llu bytes refused: more than the %llu bytes expected",
                      (unsigned long long)mtpbuffer_num_bytes(*buffer), (unsigned long long)max_bytes);
        mtpbuffer_reset(*buffer);
        rc = MTPRESPONSE_GeneralError;
      }
      break;
    }
    case KIND_Write: rc = obj.write(obj.protocol, op, command, response, tid, *buffer, obj.user_data); break;
  }
  // Kept for failed transactions as well as for successful ones.
  obj.last_transaction_id = tid;
  // Taken in microseconds to keep the fraction: 12500 becomes 12.50 ms in the log.
  const float ms = float(time_from_ticks(timer_stop(timer), TIMEUNIT_Microseconds)) / 1000.0f;

  // Built for every transaction (the log lines need it), on the stack so that
  // polling allocates nothing here.
  char text_chars[160];
  command_text(obj, text_chars, sizeof(text_chars), op, command);
  string_t text;
  string_init_n(text, text_chars, strlen(text_chars));
  String scratch;
  if (rc == MTPRESPONSE_OK) {
    // Any OK answer breaks the run, so the limit below counts only timeouts that follow each
    // other.
    obj.unanswered_in_row = 0;
    switch (kind) {
      case KIND_Execute: {
        const bool quiet = obj.protocol == MTPPROTOCOL_Fujifilm &&
                           (op == MTPOP_GetNumObjects || op == MTPOP_DeleteObject);
        mtpdevice_log(obj, quiet ? LOGLEVEL_Trace : LOGLEVEL_Info, "sent PTP command to device: %s",
                      string_cstr(text));
        break;
      }
      case KIND_Read: {
        const bool verbose = op == MTPOP_GetObjectInfo || op == MTPOP_GetObject;
        mtpdevice_log(obj, verbose ? LOGLEVEL_Verbose : LOGLEVEL_Trace, "read PTP data from device: %s",
                      string_cstr(text));
        // The hook does the recording and its result decides whether the warning is logged. A read
        // of zero bytes still counts as a success for the caller.
        if (mtpbuffer_num_bytes(*buffer) == 0 && obj.hooks.record_zero_read != nullptr &&
            obj.hooks.record_zero_read(obj, op))
          mtpdevice_log(obj, LOGLEVEL_Warning, "zero sized PTP read from device: %s", string_cstr(text));
        // The level is tested first because the dump is costly to build and reads are frequent.
        if (log_is_enabled(LOGLEVEL_Trace, LOGCATEGORY_Camera)) {
          String dump;
          const uint64_t n = mtpbuffer_num_bytes(*buffer);
          string_printf(dump, "PTP output transfer data: %s\n%llu bytes (showing max 64)\n",
                        string_cstr(text), (unsigned long long)n);
          if (n != 0) string_append_hexdump(dump, mtpbuffer_ptr(*buffer), n < 64 ? n : 64);
          log_print_string(LOGLEVEL_Trace, LOGCATEGORY_Camera, dump);
        }
        break;
      }
      case KIND_Write:
        if (op == MTPOP_SetDevicePropValue && command.count >= 1) {
          // A successful write of this one Fujifilm property is left out of the log.
          if (!(obj.protocol == MTPPROTOCOL_Fujifilm && command.values[0] == 0xD38C))
            mtpdevice_log(obj, LOGLEVEL_Info, "sent PTP property to device: %s",
                          property_name(obj, uint16_t(command.values[0]), scratch));
        } else {
          mtpdevice_log(obj, LOGLEVEL_Info, "sent PTP write device: %s", string_cstr(text));
        }
        break;
    }
    return true;
  }
  // A cancelled latch is no fault of the camera: the caller sees false, but nothing is noted,
  // counted or logged.
  if (rc == MTPRESPONSE_TriggerLatchCancelled) return false;
  // Tested again because the device can vanish during the call. This must come before the timeout
  // and error branches, which would count the loss against the camera.
  if (obj.device_gone) {
    // Not the camera's error: the device went away under the transaction.
    mtpdevice_note_failure(obj, std::string("camera unplugged during ") + text_chars);
    mtpdevice_log(obj, LOGLEVEL_Error, "camera unplugged during %s (%.2f ms)", string_cstr(text), ms);
    return false;
  }
  if (obj.last_unanswered) {
    // No answer in time: the transport drops the late answer and stays in
    // step, so one is a slow camera, not broken communication; only an
    // unbroken run of them counts as a fatal error.
    obj.minor_errors += 1;
    // From the limit on, each further timeout in the run adds another fatal error; below it, only
    // the minor count grows.
    if (++obj.unanswered_in_row >= MTPDEVICE_UNANSWERED_LIMIT) obj.fatal_errors += 1;
    mtpdevice_note_failure(obj, std::string(text_chars) + " - no answer in time");
    mtpdevice_log(obj, LOGLEVEL_Warning, "no answer in time to PTP transaction: %s (%.2f ms, %d in a row)",
                  string_cstr(text), ms, int(obj.unanswered_in_row));
    return false;
  }
  // The transport's general error says nothing when the camera halted the
  // transfer and the host could not clear the halt: the reason names that.
  String rname;
  // rn may point into rname, which therefore has to live until the last log line below.
  const char* rn = obj.last_halt_stuck ? "the camera's endpoint halted and could not be cleared"
                                       : response_name(obj, rc, rname);
  // Noted before the hook runs, so a failure the hook chooses not to report still has its reason
  // on record.
  mtpdevice_note_failure(obj, std::string(text_chars) + " - " + rn);
  // Remembered so that a halt is not counted twice: if the hook raises the count from 0 to 1, it
  // stays 1; if the hook leaves it at 0, the halt raises it to 1.
  const int32_t fatal_before = obj.fatal_errors;
  const bool recorded = obj.hooks.record_error != nullptr && obj.hooks.record_error(obj, op, rc);
  // Such an endpoint takes nothing more until the device is reset: the
  // communication is broken whatever the driver makes of the operation, and
  // the transport is opened again (the reset that ends the halt).
  if (obj.last_halt_stuck && obj.fatal_errors == fatal_before) obj.fatal_errors += 1;
  // The hook can keep an expected error out of the log, but not an endpoint that stays halted.
  if (recorded || obj.last_halt_stuck) {
    switch (kind) {
      case KIND_Execute:
        mtpdevice_log(obj, LOGLEVEL_Error, "failed to execute PTP command: %s - %s (%.2f ms)",
                      string_cstr(text), rn, ms);
        break;
      case KIND_Read:
        // The first parameter of these operations is the property code, so the property's name is
        // added to the line.
        if ((op == MTPOP_GetDevicePropDesc || op == MTPOP_GetDevicePropValue) && command.count >= 1)
          mtpdevice_log(obj, LOGLEVEL_Error, "failed to execute PTP read: %s - %s - %s (%.2f ms)",
                        string_cstr(text), property_name(obj, uint16_t(command.values[0]), scratch),
                        rn, ms);
        else
          mtpdevice_log(obj, LOGLEVEL_Error, "failed to execute PTP read: %s - %s (%.2f ms)",
                        string_cstr(text), rn, ms);
        break;
      case KIND_Write:
        if (op == MTPOP_SetDevicePropValue && command.count >= 1)
          mtpdevice_log(obj, LOGLEVEL_Error, "failed to execute PTP write: %s - %s - %s (%.2f ms)",
                        string_cstr(text), property_name(obj, uint16_t(command.values[0]), scratch),
                        rn, ms);
        else
          mtpdevice_log(obj, LOGLEVEL_Error, "failed to execute PTP write: %s - %s (%.2f ms)",
                        string_cstr(text), rn, ms);
        break;
    }
  }
  return false;
}

// Ends every pending operation as failed (close).
void fail_pending(mtpdevice_t& obj) {
  // Several operations can be pending at once, so each is tested by itself, and whoever waits for
  // one learns that it failed.
  if (obj.camera.capture.is_pending) mtpdevice_capture_completed(obj, false);
  if (obj.camera.autofocus.is_pending) mtpdevice_autofocus_completed(obj, false);
  if (obj.camera.bulb.is_pending) mtpdevice_bulb_completed(obj, false);
  if (obj.camera.video.is_pending) mtpdevice_video_completed(obj, false, false);
  if (obj.camera.powerzoom.is_pending) mtpdevice_powerzoom_completed(obj, false);
}

// The part of a reset that a closed camera needs: hooks, error counters and bindings stay as they
// are, and the power source becomes Unknown, where mtpdevice_reset sets Battery.
void reset_camera_state(mtpdevice_t& obj) {
  mtpdevice_set_battery(obj, CAMERAPOWERSOURCE_Unknown, 0);
  mtpdevice_set_bulb_mode(obj, false);
  mtpdevice_set_liveview_status(obj, false, false, false);
  mtpdevice_set_video_state(obj, false, false);
  mtpdevice_set_mirrorlockup(obj, false, false, false);
}

}  // namespace

// --- settings ----------------------------------------------------------------------

void mtpdevice_set_session_settings(const mtpsessionsettings_t* settings) { g_settings.store(settings); }
// Only the pointer is kept, so the settings must outlive the sessions that read them. Null is
// allowed: mtpdevice_setup and mtpdevice_connect then use their defaults.
const mtpsessionsettings_t* mtpdevice_session_settings() { return g_settings.load(); }

void mtpdevice_log(const mtpdevice_t& obj, uint32_t level, const char* format, ...) {
  // Tested before any formatting, so a disabled level costs next to nothing even for calls made on
  // every transaction.
  if (!log_is_enabled(level, LOGCATEGORY_Camera)) return;
  String line;
  string_printf(line, "%s] ", string_cstr(obj.camera.serial_number));
  va_list args;
  va_start(args, format);
  string_vappendf(line, format, args);
  va_end(args);
  log_print_string(level, LOGCATEGORY_Camera, line);
}

// --- life cycle ----------------------------------------------------------------

void mtpdevice_init(mtpdevice_t& obj) {
  camera_init(obj.camera);
  obj.user_data = nullptr;
  obj.execute = nullptr;
  obj.read = nullptr;
  obj.write = nullptr;
  obj.has_activity = nullptr;
  obj.next_event = nullptr;
  obj.arm_latch = nullptr;
  obj.hooks = {};
  mtpdeviceinfo_init(obj.deviceinfo);
  // The first device info is requested under this protocol, since the vendor is known only after
  // its answer.
  obj.protocol = MTPPROTOCOL_Standard;
  obj.connected = obj.post_connect = obj.import_wanted = false;
  obj.relink_pending = obj.import_pending = false;
  timer_init(obj.poll_timer);
  timer_init(obj.battery_timer);
  timer_init(obj.liveview_status_timer);
  timer_init(obj.liveview_frame_timer);
  timer_init(obj.video_status_timer);
  timer_init(obj.bulb_timer);
  timer_init(obj.autofocus_timer);
  timer_init(obj.video_timer);
  string_init(obj.task_origin);
  string_init(obj.saved_drivemode);
  array_init(obj.refresh_codes);
  array_init(obj.event_queue);
  array_init(obj.properties);
  array_init(obj.objects_list);
  obj.objects_by_key.clear();
  obj.objects_by_handle.clear();
  array_init(obj.changed_objects);
  obj.photos_since_last_capture = 0;
  array_init(obj.completed_tasks);
  array_init(obj.pending_downloads);
  array_init(obj.card_objects);
  array_init(obj.relink_photos);
  mtpbuffer_init(obj.event_buffer);
  mtpcanon_state_init(obj.canon);
  mtpfujifilm_state_init(obj.fujifilm);
  obj.changes = 0;
  // Each binding points at the camera property in the same record, so the record must not be moved
  // or copied once initialised.
  for (uint32_t i = 0; i < CAMERA_NUM_PROPERTIES; ++i) {
    mtpcameraproperty_init(obj.bindings[i]);
    obj.bindings[i].base = &obj.camera.properties[i];
  }
  // Comes last because it clears strings and resets bindings that must have been initialised
  // before.
  mtpdevice_reset(obj);
  // Resetting goes through setters that can mark changes; a new record starts with none.
  obj.changes = 0;
}

void mtpdevice_free(mtpdevice_t& obj) {
  // Finished tasks and waiting downloads must have been collected before this call; here they
  // would be lost.
  OB_ASSERT(array_is_empty(obj.completed_tasks));
  OB_ASSERT(array_is_empty(obj.pending_downloads));
  // The contents go first: the arrays freed further down hold the pointers through which they are
  // reached.
  mtpdevice_free_objects(obj);
  mtpdevice_free_card_objects(obj);
  free_properties(obj);
  for (mtpcameraproperty_t& b : obj.bindings) mtpcameraproperty_free(b);
  camera_free(obj.camera);
  string_free(obj.task_origin);
  string_free(obj.saved_drivemode);
  array_free(obj.refresh_codes);
  array_free(obj.event_queue);
  array_free(obj.properties);
  array_free(obj.objects_list);
  array_free(obj.changed_objects);
  array_free(obj.completed_tasks);
  array_free(obj.pending_downloads);
  array_free(obj.card_objects);
  array_free(obj.relink_photos);
  mtpbuffer_free(obj.event_buffer);
  mtpcanon_state_free(obj.canon);
  mtpfujifilm_state_free(obj.fujifilm);
  mtpdeviceinfo_free(obj.deviceinfo);
}

// Puts the record in the state from which a driver is set up. The transport callbacks, the device
// info, the protocol and the connected flag are kept, as mtpdevice_identify calls this in the
// middle of its work.
void mtpdevice_reset(mtpdevice_t& obj) {
  obj.vendor = MTPVENDOR_None;
  obj.model = MTPCAMERAMODEL_None;
  // Drops every hook of the previous driver, so none survives a change of camera. The six generic
  // ones that follow are those mtpdevice_identify insists on; a driver may replace them.
  obj.hooks = {};
  obj.hooks.read_devicepropdesc = mtpgeneric_read_devicepropdesc;
  obj.hooks.read_devicepropvalue = mtpgeneric_read_devicepropvalue;
  obj.hooks.write_devicepropvalue = mtpgeneric_write_devicepropvalue;
  obj.hooks.compute_str = mtpgeneric_compute_str;
  obj.hooks.record_error = mtpdevice_record_error;
  obj.hooks.record_zero_read = mtpgeneric_record_zero_read;
  obj.comm_failed = obj.fast_poll = obj.objects_deferred = false;
  obj.device_gone = false;
  obj.unanswered_in_row = 0;
  obj.poll_interval = 0;
  obj.video_status_interval = 1000;
  obj.download_chunk = 31457280;
  obj.sensor_width = obj.sensor_height = 0;
  obj.minor_errors = obj.fatal_errors = obj.zero_reads = 0;
  obj.task_id = 0;
  string_clear(obj.task_origin);
  obj.task_pending = obj.identify_pending = false;
  obj.liveview_wanted = obj.liveview_zoom_wanted = false;
  obj.flags = 0;
  obj.updated_propertyvalue = obj.updated_propertyrange = 0;
  // -1 means that no latch is waiting; mtpdevice_arm_latch acts on 0 and above.
  obj.latch_index = -1;
  obj.last_transaction_id = 0;
  obj.storage = 4;
  obj.reshoot_object = nullptr;
  obj.reshoots.clear();
  timer_stop(obj.capture_timer);
  obj.capture_objects = 0;
  string_clear(obj.saved_drivemode);
  mtpdevice_set_battery(obj, CAMERAPOWERSOURCE_Battery, 0);
  mtpdevice_set_bulb_mode(obj, false);
  mtpdevice_set_liveview_status(obj, false, false, false);
  mtpdevice_set_video_state(obj, false, false);
  mtpdevice_set_mirrorlockup(obj, false, false, false);
  mtpdevice_set_shutterbutton(obj, false, CAMERASHUTTERBUTTONSTATE_Off);
  for (mtpcameraproperty_t& b : obj.bindings) mtpcameraproperty_reset(b);
}

// Reads the device info, finds vendor, model and protocol, lets the matching driver install its
// hooks and then derives from them what the camera can do. If the device info cannot be read or
// parsed, it returns before the reset, with vendor, model and hooks as they were.
bool mtpdevice_identify(mtpdevice_t& obj) {
  // This is the thread's shared buffer and the reads below use it again, so each answer is parsed
  // before the next request.
  mtpbuffer_t& buffer = ob::MtpContext(true).buffer();
  if (!mtpdevice_read(obj, buffer, MTPOP_GetDeviceInfo, mtpparams_t())) return false;
  uint64_t cursor = 0;
  if (!mtpdeviceinfo_parse(obj.deviceinfo, buffer, cursor)) return false;

  // Object property lists, one per capture format.
  const bool props_supported =
      mtpdeviceinfo_supports_operation(obj.deviceinfo, MTPOP_GetObjectPropsSupported);
  for (uint64_t i = 0; i < array_size(obj.deviceinfo.capture_formats); ++i) {
    const uint16_t format = *array_at(obj.deviceinfo.capture_formats, i);
    array_t<uint16_t> list;
    array_init(list);
    // Pushed before anything can skip the round, so that list i belongs to capture format i even
    // where the query is unsupported or fails; that format then has an empty list.
    array_push(obj.deviceinfo.object_properties, list);
    if (!props_supported) continue;
    if (!mtpdevice_read(obj, buffer, MTPOP_GetObjectPropsSupported, mtpparams({format}))) continue;
    uint64_t c = 0;
    array_t<uint16_t>& entry = *array_at(obj.deviceinfo.object_properties, i);
    // One unreadable list is logged and the loop goes on, since the camera can be used without it.
    if (!mtpbuffer_read_uint16_array(buffer, c, entry)) {
      String name;
      const string_t& fn = MtpObjectFormatCode_to_string(obj.protocol, format);
      if (string_is_empty(fn)) string_printf(name, "%04x", format); else string_assign(name, fn);
      mtpdevice_log(obj, LOGLEVEL_Error, "failed to query object properties for format: %s",
                    string_cstr(name));
    }
  }

  // Placed after the queries, so errors they caused do not count against the session, and before
  // the detection, whose results it would wipe.
  mtpdevice_reset(obj);
  obj.vendor = mtp_detect_vendor(obj.deviceinfo);
  // The order matters: the model is looked up among the vendor's rules, and the protocol depends
  // on both, as one Sony model has its own.
  obj.model = mtp_detect_model(obj.deviceinfo, obj.vendor);
  obj.protocol = mtp_detect_protocol(obj.deviceinfo, obj.vendor, obj.model);
  log_printf(LOGLEVEL_Info, LOGCATEGORY_Camera, "identified camera as: %s %s (%s)",
             string_cstr(CameraVendor_to_string(obj.vendor)),
             string_cstr(MtpCameraModel_to_string(obj.model)),
             string_cstr(MtpProtocol_to_string(obj.protocol)));

  // The driver builds on the generic hooks from the reset and replaces those it does differently.
  // It needs obj.protocol set, which is why it runs after the detection.
  switch (obj.protocol) {
    case MTPPROTOCOL_Canon: mtpcanon_init(obj); break;
    case MTPPROTOCOL_Fujifilm: mtpfujifilm_init(obj); break;
    case MTPPROTOCOL_Nikon: mtpnikon_init(obj); break;
    case MTPPROTOCOL_SonyAlpha: mtpsony_init(obj); break;
    case MTPPROTOCOL_SonyUMC: mtpumc_init(obj); break;
    case MTPPROTOCOL_SigmaFP: mtpsigma_init(obj); break;
    default: mtpgeneric_init(obj); break;
  }
  // A driver can replace these hooks but must not clear them.
  OB_ASSERT(obj.hooks.read_devicepropdesc != nullptr);
  OB_ASSERT(obj.hooks.read_devicepropvalue != nullptr);
  OB_ASSERT(obj.hooks.write_devicepropvalue != nullptr);
  OB_ASSERT(obj.hooks.compute_str != nullptr);
  OB_ASSERT(obj.hooks.record_error != nullptr);
  OB_ASSERT(obj.hooks.record_zero_read != nullptr);

  camera_t& cam = obj.camera;
  const mtpdevice_hooks_t& h = obj.hooks;
  // Abilities follow from the hooks, so a driver offers a feature by installing its functions.
  // Bulb needs both ends, since an exposure that could not be ended would be of no use.
  if (h.bulb_start != nullptr && h.bulb_end != nullptr) cam.bulb.is_supported = true;
  if (h.autofocus != nullptr) cam.autofocus.is_supported = true;
  // Capture needs no hook to count as supported.
  cam.capture.is_supported = true;
  if (h.enable_liveview != nullptr) cam.liveview.is_supported = true;
  if (h.liveview_zoom != nullptr) cam.liveview.zoom_supported = true;
  if (h.liveview_dof != nullptr) cam.liveview.dof_supported = true;
  if (h.liveview_focus != nullptr) cam.liveview.focus_supported = true;
  if (h.video != nullptr) cam.video.is_supported = true;
  // Mirror lock-up is driven through a property, so the test is whether the driver bound a code to
  // it.
  if (obj.bindings[CAMERAPROPERTYTYPE_MirrorLockup].codes[0] != MTPPROPERTY_None)
    cam.mirrorlockup.is_supported = true;
  if (h.shutter_button != nullptr) cam.shutterbutton.is_supported = true;
  // Either way of driving the zoom is enough.
  if (h.powerzoom_position != nullptr || h.powerzoom_direction != nullptr)
    cam.powerzoom.is_supported = true;

  mtpdeviceinfo_log(obj.deviceinfo, obj.protocol);

  mtpdevice_set_changed(obj, MTPDEVICE_IDENTIFY_CHANGES);
  mtpdevice_raise_flags(obj, MTPDEVICEFLAG_PropertyValues | MTPDEVICEFLAG_PropertyDescs |
                                 MTPDEVICEFLAG_Battery | MTPDEVICEFLAG_Cards);
  // Sets one bit for each camera property, as 5 properties would give 0x1F, so that all values and
  // ranges count as updated. The shift holds only while there are fewer than 32 properties.
  obj.updated_propertyvalue |= (1u << CAMERA_NUM_PROPERTIES) - 1;
  obj.updated_propertyrange |= (1u << CAMERA_NUM_PROPERTIES) - 1;

  // A repeated identification builds the list anew, so the descriptions of the earlier one are
  // released first.
  free_properties(obj);
  for (uint64_t i = 0; i < array_size(obj.deviceinfo.supported_properties); ++i) {
    const uint16_t code = *array_at(obj.deviceinfo.supported_properties, i);
    // A code the camera lists twice gets a single description.
    if (mtpdevice_find_property(obj, code) != nullptr) continue;
    auto* desc = new mtpdevicepropdesc_t;
    mtpdevicepropdesc_init(*desc);
    mtpdevicepropdesc_set_code(*desc, obj.protocol, code);
    // The array takes over the description; free_properties deletes it.
    array_insert_sorted(obj.properties, mtpdevice_property_t{code, desc});
  }
  return true;
}

bool mtpdevice_setup(mtpdevice_t& obj, mtpdevice_execute_fn execute, mtpdevice_read_fn read,
                     mtpdevice_write_fn write, mtpdevice_activity_fn has_activity,
                     mtpdevice_event_fn next_event, mtpdevice_latch_fn arm_latch,
                     void* user_data) {
  // Stored first because the identification already talks to the camera through them.
  obj.execute = execute;
  obj.read = read;
  obj.write = write;
  obj.has_activity = has_activity;
  obj.next_event = next_event;
  obj.arm_latch = arm_latch;
  obj.user_data = user_data;

  // Set-up stops at the first step that fails: identification, the driver's open, the serial
  // number, the key, then the database. Only after all of them does the camera get its
  // Disconnected status and perhaps a connection.
  if (!mtpdevice_identify(obj)) {
    mtpdevice_log(obj, LOGLEVEL_Error, "failed to query PTP device info");
    return false;
  }
  // An optional step of the driver, possible only now that the identification has installed its
  // hooks.
  if (obj.hooks.open != nullptr && !obj.hooks.open(obj)) {
    mtpdevice_log(obj, LOGLEVEL_Error, "failed to setup PTP device");
    return false;
  }

  camera_t& cam = obj.camera;
  string_assign(cam.make, obj.deviceinfo.manufacturer);
  string_assign(cam.model, obj.deviceinfo.model);
  // A camera without a serial number cannot be told from others of its model:
  // normalising the empty text would give "0" and merge them in one row.
  if (!serial_reported(obj.deviceinfo)) {
    string_clear(cam.serial_number);
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_Camera,
               "camera reports no serial number, not set up: %s %s", string_cstr(cam.make),
               string_cstr(cam.model));
    return false;
  }
  string_assign(cam.serial_number, obj.deviceinfo.serial_number);
  if (!camera_make_key(cam.key, cam.serial_number, cam.make, cam.model)) return false;

  ob::SchemaContext schema(true);
  {
    // Each row needs the id of the one before: model, camera, metadata. One transaction keeps a
    // failure from leaving part of them behind, and a camera already known is not inserted twice.
    ob::DbTransaction tr = schema.beginTransaction();
    const ob::CameraModelId modelId = schema.insertCameraModelByName(tr, cam.make, cam.model);
    const ob::CameraId cameraId = schema.insertOrIgnoreCamera(tr, modelId, cam.key, cam.serial_number);
    const ob::CameraMetadataId metadataId = schema.insertOrIgnoreCameraMetadata(tr, cameraId, cam.model);
    OB_ASSERT(metadataId.isValid());
    if (!tr.commit()) return false;
    const ob::CameraModelRecord model = schema.getCameraModel(modelId);
    // A stored size counts only if both sides are positive; otherwise the zeros from the reset
    // stay.
    if (model.id.isValid() && model.sensor_width > 0 && model.sensor_height > 0) {
      obj.sensor_width = uint32_t(model.sensor_width);
      obj.sensor_height = uint32_t(model.sensor_height);
    }
  }

  mtpdevice_update(obj);
  // Set before connecting, because mtpdevice_connect moves the status on to Ready.
  mtpdevice_set_status(obj, CAMERASTATUS_Disconnected);
  const mtpsessionsettings_t* s = g_settings.load();
  const bool auto_connect = s != nullptr && s->auto_connect != nullptr && s->auto_connect();
  // Deferred objects force a connection even without the setting. The result is not passed on: the
  // set-up has succeeded whether or not the connection does.
  if (auto_connect || obj.objects_deferred) mtpdevice_connect(obj);
  obj.objects_deferred = false;
  return true;
}

bool mtpdevice_connect(mtpdevice_t& obj) {
  // False here means that there was nothing to do; the running session is left untouched.
  if (obj.connected) return false;
  // Set before the driver's hook can fail, so mtpdevice_close goes through its disconnect steps
  // after such a failure too.
  obj.connected = true;
  obj.connections += 1;
  mtpdevice_set_status(obj, CAMERASTATUS_Ready);
  // Codes and events left from an earlier session say nothing about the camera's present state.
  array_clear(obj.refresh_codes);
  array_clear(obj.event_queue);
  for (uint64_t i = 0; i < array_size(obj.properties); ++i) {
    mtpdevicepropdesc_t* desc = array_at(obj.properties, i)->desc;
    // Settings may have been changed on the camera while it was not connected, so every value and
    // description is marked stale and its code queued for reading.
    desc->value_stale = true;
    desc->desc_stale = true;
    array_push(obj.refresh_codes, desc->code);
  }
  for (mtpcameraproperty_t& b : obj.bindings) mtpcameraproperty_invalidate(b);
  if (obj.hooks.connect != nullptr && !obj.hooks.connect(obj)) {
    mtpdevice_log(obj, LOGLEVEL_Error, "failed to connect PTP device");
    return false;
  }
  mtpgeneric_read_sensor_size(obj);
  // Lowered before the query that serves it; if the query raises the flag again, that request is
  // not lost.
  obj.flags &= ~MTPDEVICEFLAG_Cards;
  mtpdevice_query_cards(obj);

  const mtpsessionsettings_t* s = g_settings.load();
  // Without settings, or with a function left out, the batch is 1 and both frame rates are 20.
  mtpdevice_set_batch_num(obj, s != nullptr && s->batch_num != nullptr ? s->batch_num() : 1);
  mtpdevice_set_liveview_fps(obj, s != nullptr && s->liveview_fps != nullptr ? int32_t(s->liveview_fps()) : 20,
                             s != nullptr && s->video_fps != nullptr ? int32_t(s->video_fps()) : 20);
  if (s != nullptr && s->property_default != nullptr) {
    String text;
    for (uint8_t type = 0; type < CAMERA_NUM_PROPERTIES; ++type) {
      // Cleared on each round, or a property without a default would receive the text of the one
      // before.
      string_clear(text);
      s->property_default(type, text);
      if (string_has_text(text)) mtpdevice_set_camera_property(obj, type, text);
    }
  }
  // Either the camera's clock is set or, without the setting, it is only read.
  if (s != nullptr && s->auto_synchronise_time != nullptr && s->auto_synchronise_time())
    mtpdevice_set_clock(obj, 0, TIMEUNIT_Milliseconds);
  else
    mtpdevice_read_clock(obj);
  if (obj.hooks.refresh_battery != nullptr) obj.hooks.refresh_battery(obj);
  // Only noted here, as is the wish to import; neither is carried out by this function.
  obj.post_connect = true;
  obj.import_wanted = s != nullptr && s->auto_import != nullptr && s->auto_import();
  return true;
}

// With lost set the camera is no longer there, so the driver's hooks are not called and the work
// is limited to the record. Without it, the camera is also told to disconnect and to stop what is
// still running. The closing steps run only for a connected session, but the state is reset in
// either case.
void mtpdevice_close(mtpdevice_t& obj, bool lost) {
  if (lost) mtpdevice_set_status(obj, CAMERASTATUS_Lost);
  if (obj.connected) {
    // Downloads are flushed first, before the driver's disconnect hook runs.
    if (!array_is_empty(obj.pending_downloads)) {
      mtpdevice_log(obj, LOGLEVEL_Warning, "PTP device has pending downloads: %llu",
                    (unsigned long long)array_size(obj.pending_downloads));
      mtpdevice_flush_downloads(obj);
    }
    if (!lost && obj.hooks.disconnect != nullptr) obj.hooks.disconnect(obj);
    // Unplugged with a shot's photo still on the card: the shot waits for the
    // camera's return (its next session fetches the photo) rather than
    // failing now; a capture held already waits alike.
    if (!lost || !mtpdevice_hold_capture_for_replug(obj)) fail_pending(obj);
    // Whoever waits for the task gets an answer, even in the case where the capture itself is held
    // for the camera's return.
    if (obj.task_pending) mtpdevice_task_completed(obj, false);
    // In an orderly close no return is awaited, so a capture held from before fails now.
    if (!lost) mtpdevice_fail_held_capture(obj);
    if (!lost) {
      // These tests read the camera's state, so they have to run before reset_camera_state clears
      // it.
      if (obj.camera.liveview.dof_enabled && obj.hooks.liveview_dof != nullptr)
        obj.hooks.liveview_dof(obj, false);
      if (obj.camera.liveview.is_enabled && obj.hooks.enable_liveview != nullptr)
        obj.hooks.enable_liveview(obj, false);
      if (obj.camera.video.is_enabled && obj.hooks.video != nullptr) obj.hooks.video(obj, false);
    }
    obj.connected = false;
  }
  reset_camera_state(obj);
  // A lost camera keeps the Lost status set at the start.
  if (!lost) mtpdevice_set_status(obj, CAMERASTATUS_Disconnected);
}

// --- transactions -------------------------------------------------------------------

mtpparams_t mtpparams(std::initializer_list<uint32_t> values) {
  mtpparams_t p;
  for (uint32_t v : values) {
    // A PTP operation carries at most five parameters; further values are dropped.
    if (p.count == 5) break;
    p.values[p.count++] = v;
  }
  return p;
}

void mtpdevice_command_text(const mtpdevice_t& obj, string_t& out, uint16_t op,
                            const mtpparams_t& command) {
  // The same size as in transact, so a long command is cut at the same place in both.
  char text[160];
  command_text(obj, text, sizeof(text), op, command);
  string_set_cstr(out, text);
}

// For callers that need only success or failure; mtpdevice_execute_ex also hands out the response
// parameters.
bool mtpdevice_execute(mtpdevice_t& obj, uint16_t op, const mtpparams_t& command) {
  mtpparams_t response;
  return transact(obj, KIND_Execute, op, command, response, nullptr);
}

bool mtpdevice_execute_ex(mtpdevice_t& obj, uint16_t op, const mtpparams_t& command,
                          mtpparams_t& response) {
  return transact(obj, KIND_Execute, op, command, response, nullptr);
}

// Bounded by the default limit for datasets; larger transfers go through mtpdevice_read_data with
// a limit of their own.
bool mtpdevice_read(mtpdevice_t& obj, mtpbuffer_t& buffer, uint16_t op, const mtpparams_t& command) {
  mtpparams_t response;
  return transact(obj, KIND_Read, op, command, response, &buffer);
}

bool mtpdevice_read_data(mtpdevice_t& obj, mtpbuffer_t& buffer, uint16_t op,
                         const mtpparams_t& command, uint64_t max_bytes) {
  mtpparams_t response;
  // A limit of 0 is passed on as 1, so the buffer's limit is not set to zero by this call.
  return transact(obj, KIND_Read, op, command, response, &buffer, max_bytes == 0 ? 1 : max_bytes);
}

bool mtpdevice_write(mtpdevice_t& obj, mtpbuffer_t& buffer, uint16_t op,
                     const mtpparams_t& command) {
  mtpparams_t response;
  return transact(obj, KIND_Write, op, command, response, &buffer);
}

void mtpdevice_arm_latch(mtpdevice_t& obj) {
  // A latch is armed once: the index returns to -1, and a second call does nothing. Without a
  // callback the index stays as it is.
  if (obj.latch_index >= 0 && obj.arm_latch != nullptr) {
    obj.arm_latch(obj.latch_index, obj.user_data);
    obj.latch_index = -1;
  }
}

// A Busy camera still counts as idle here; what rules it out is a broken connection, an unplugged
// device or a task in progress.
bool mtpdevice_is_idle(const mtpdevice_t& obj) {
  return !obj.comm_failed && !obj.device_gone && !obj.task_pending &&
         (obj.camera.status == CAMERASTATUS_Ready || obj.camera.status == CAMERASTATUS_Busy);
}

void mtpdevice_note_failure(mtpdevice_t& obj, const std::string& failure) {
  // The first failure is kept, because those after it are often only its consequences.
  if (obj.last_failure.empty()) obj.last_failure = failure;
}

void mtpdevice_push_completed(mtpdevice_t& obj, uint32_t task_id, bool result, bool refused) {
  // Id 0 stands for no task, so there is nobody to report to.
  if (task_id == 0) return;
  mtpdevice_set_changed(obj, CAMERAUPDATEFLAG_TaskComplete);
  array_push(obj.completed_tasks, mtpdevice_task_t{task_id, uint8_t(result ? 1 : 0), uint8_t(refused ? 1 : 0)});
  // A refused task gets no failure text, since the last failure on record need not have anything
  // to do with it.
  if (!result && !refused && !obj.last_failure.empty()) obj.task_failures.emplace_back(task_id, obj.last_failure);
}

std::string mtpdevice_task_failure(const mtpdevice_t& obj, uint32_t task_id) {
  // Returns the first entry for the id, and an empty text if the task left none.
  for (const auto& entry : obj.task_failures)
    if (entry.first == task_id) return entry.second;
  return std::string();
}

void mtpdevice_set_status(mtpdevice_t& obj, uint8_t status) {
  // Setting the same status again raises no change flag, so callers may repeat it freely.
  if (obj.camera.status == status) return;
  obj.camera.status = status;
  mtpdevice_set_changed(obj, CAMERAUPDATEFLAG_Status);
}

void mtpdevice_set_error_status(mtpdevice_t& obj, bool error) {
  // Moves only between Ready and Error. A Busy, Disconnected or Lost camera keeps its status, so
  // clearing an error cannot make a closed camera look ready.
  if (error && obj.camera.status == CAMERASTATUS_Ready) mtpdevice_set_status(obj, CAMERASTATUS_Error);
  if (!error && obj.camera.status == CAMERASTATUS_Error) mtpdevice_set_status(obj, CAMERASTATUS_Ready);
}

// True means that the communication has failed. One fatal error is enough, or a sixth empty read:
// five with no fatal error still give false. Minor errors alone do not count.
bool mtpdevice_check_communication(mtpdevice_t& obj) {
  if (obj.comm_failed) return true;
  if (obj.fatal_errors == 0 && obj.zero_reads <= 5) return false;
  // Stays set until mtpdevice_reset, so later calls answer at once and the error is logged only
  // one time.
  obj.comm_failed = true;
  mtpdevice_log(obj, LOGLEVEL_Error,
                "communication issues detected for camera: %d fatal, %d minor, %d zero reads",
                obj.fatal_errors, obj.minor_errors, obj.zero_reads);
  return true;
}
