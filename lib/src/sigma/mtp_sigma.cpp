// The Sigma fp driver's set-up: the hook table, connect and disconnect, the
// record writers, control permission and still/cine mode, battery, clock,
// live view, AF drive and the focus drive.
#include "ob/mtp/mtp_sigma.h"

#include <cstring>

#include "ob/core/core_assert.h"
#include "ob/core/core_log.h"
#include "ob/core/core_vocab.h"
#include "ob/mtp/mtp_context.h"
#include "ob/mtp/mtp_generic.h"
#include "ob/mtp/mtp_ptpcodes.h"

namespace {

// The record writers and read_tag use this buffer as well as the reads below, so a reply has to be
// parsed, and what is needed from it kept, before the next command is issued.
mtpbuffer_t& scratch() { return ob::MtpContext(true).buffer(); }

// Writes `n` payload bytes with `op` in a fresh container.
bool write_record(mtpdevice_t& device, uint16_t op, const uint8_t* bytes, uint32_t n, const mtpparams_t& params) {
  mtpbuffer_t& buffer = scratch();
  mtpbuffer_reset(buffer);
  // A byte that cannot be stored ends the call here, so a truncated record is never sent.
  for (uint32_t i = 0; i < n; ++i)
    if (!mtpbuffer_write_uint8(buffer, bytes[i])) return false;
  return mtpdevice_write(device, buffer, op, params);
}

// Runs `write` with control borrowed from the camera when the computer does
// not hold it.
template <typename F>
bool borrowing_control(mtpdevice_t& device, F write) {
  // app_control itself is left alone while control is borrowed. Control goes back to the camera
  // even when the write failed, and the result is that of the write alone; a failed permission
  // change is not reported.
  const bool borrow = device.sigma.app_control == 0;
  if (borrow) mtpsigma_set_permission(device, 0);
  const bool ok = write();
  if (borrow) mtpsigma_set_permission(device, 1);
  return ok;
}

// False covers both a failed read and a reply without the tag; callers that care about the
// difference cannot tell from here.
bool read_tag(mtpdevice_t& device, uint16_t op, uint16_t tag, mtpsigma_tag_t* out) {
  mtpbuffer_t& buffer = scratch();
  if (!mtpdevice_read(device, buffer, op, mtpparams_t())) return false;
  return mtpsigma_find_tag(mtpbuffer_ptr(buffer), mtpbuffer_num_bytes(buffer), tag, out);
}

// Indexed by the step of mtpsigma_liveview_focus: 0 to 2 raise the focus position, 3 to 5 lower
// it, each in growing size.
const char* kStepNames[6] = {"Near1", "Near2", "Near3", "Far1", "Far2", "Far3"};

}  // namespace

// --- the table -------------------------------------------------------------------------

void mtpsigma_init(mtpdevice_t& device) {
  OB_ASSERT(device.protocol == MTPPROTOCOL_SigmaFP);
  // Everything the driver remembers starts from its initial value, including focus_position, which
  // connect does not reset.
  device.sigma = mtpsigma_t();
  mtpdevice_hooks_t& h = device.hooks;
  // The defaults the session restored stay (the six mandatory slots); every
  // other slot is the driver's or empty.
  h.connect = mtpsigma_connect;
  h.disconnect = mtpsigma_disconnect;
  h.poll = mtpsigma_poll;
  h.capture = mtpsigma_capture;
  // Its capture steps allow 15 s for focus and processing (mtpsigma_capture).
  h.capture_processing_ms = 15000;
  h.read_object = mtpsigma_read_object;
  h.autofocus = mtpsigma_autofocus;
  h.refresh_battery = mtpsigma_refresh_battery;
  h.write_clock = mtpsigma_write_clock;
  h.enable_liveview = mtpsigma_enable_liveview;
  h.liveview_status = mtpsigma_liveview_status;
  h.liveview_download = mtpsigma_liveview_download;
  h.liveview_focus = mtpsigma_liveview_focus;
  h.record_error = mtpsigma_record_error;
  for (mtpcameraproperty_t& b : device.bindings) mtpcameraproperty_bind_standard(b, device);
  // Runs after the standard binding, so whatever it sets on a binding is what stands.
  mtpsigma_bind_properties(device);
}

// Always returns true: a camera that refuses ConfigAPI is logged and the remaining steps still
// run, with their failures ignored.
bool mtpsigma_connect(mtpdevice_t& device) {
  mtpsigma_t& s = device.sigma;
  device.download_chunk = MTPSIGMA_CHUNK_BYTES;
  bool ok = mtpdevice_read(device, scratch(), MTPSIGMA_OP_ConfigAPI, mtpparams({0}));
  if (!ok) {
    mtpdevice_log(device, LOGLEVEL_Warning, "Sigma: ConfigAPI failed - retrying after CloseApplication");
    // One retry only: control mode is closed first, so that the second ConfigAPI enters it anew.
    mtpsigma_close_application(device);
    mtpbuffer_reset(scratch());
    ok = mtpdevice_read(device, scratch(), MTPSIGMA_OP_ConfigAPI, mtpparams({0}));
  }
  if (ok) mtpdevice_log(device, LOGLEVEL_Info, "Sigma: entered camera control mode");
  else mtpdevice_log(device, LOGLEVEL_Error, "Sigma: ConfigAPI failed - vendor operations will not work");

  mtpsigma_flush_image_db(device);
  std::memset(s.recent_names, 0, sizeof(s.recent_names));
  s.recent_index = 0;
  s.frame_buffer_known = false;
  s.stall_timer_started = false;
  s.lockup = false;
  s.stall_key = ~0ull;
  s.holding_key = ~0ull;
  timer_stop(s.stall_timer);
  s.hold_on_camera = 0;

  mtpsigma_set_permission(device, 0);
  // Set whether or not the permission write succeeded. It must come before mtpsigma_check_still,
  // which ends by deriving the capture capability from it; with 0 there, capture would be reported
  // as unsupported.
  s.app_control = 1;
  // Block 1, field 7, value 2 goes out as the bytes 03 00 80 02 85.
  mtpsigma_write_group(device, MTPSIGMA_OP_SetCamDataGrp3, 1, 7, 2);
  mtpsigma_check_still(device);
  return true;
}

bool mtpsigma_disconnect(mtpdevice_t& device) {
  mtpdevice_set_liveview_enabled(device, false);
  // Buffer mode leaves pictures in the camera's database; ending remote
  // control without clearing them would leave the next session a database it
  // cannot tell apart from new pictures.
  if (device.sigma.hold_on_camera)
    mtpdevice_log(device, LOGLEVEL_Warning, "Sigma: Storage is Buffer, discarding the images held on the camera");
  // The flush runs in every storage mode, only the warning depends on Buffer. It has to precede
  // CloseApplication, whose result is the one returned.
  mtpsigma_flush_image_db(device);
  return mtpsigma_close_application(device);
}

bool mtpsigma_record_error(mtpdevice_t& device, uint16_t op, uint16_t response) {
  // Leaving remote control closes the session on the camera's side; the
  // Session_Not_Open answer to it is expected.
  if (op == MTPSIGMA_OP_CloseApplication && response == MTPRESPONSE_SessionNotOpen) return false;
  return mtpdevice_record_error(device, op, response);
}

// --- records ---------------------------------------------------------------------------

uint8_t mtpsigma_checksum(const uint8_t* data, uint64_t size) {
  // The sum of the bytes modulo 256, so 0 for an empty range. The record builders store it as the
  // last byte, computed over everything before it, the length byte included.
  uint32_t sum = 0;
  for (uint64_t i = 0; i < size; ++i) sum += data[i];
  return uint8_t(sum & 0xFF);
}

// Lays out a length byte, one field mask for each of the two blocks, the value with its low byte
// first, and the checksum. The length counts the masks and the value, not itself or the checksum.
// Block 0, field 1, value 2, width 1 gives 03 02 00 02 07. The return value is the total, width +
// 4, which `out` must have room for. `field` must be 0 to 7: a higher bit is lost in the one-byte
// mask.
uint32_t mtpsigma_build_group(uint8_t* out, uint8_t block, uint8_t field, uint32_t value, uint8_t width) {
  uint32_t n = 0;
  out[n++] = uint8_t(2 + width);
  out[n++] = block == 0 ? uint8_t(1u << field) : 0;
  out[n++] = block == 1 ? uint8_t(1u << field) : 0;
  for (uint8_t i = 0; i < width; ++i) out[n++] = uint8_t(value >> (8 * i));
  out[n] = mtpsigma_checksum(out, n);
  return n + 1;
}

// Same framing as the groups but without masks: 6 counts the date bytes, and the checksum covers
// the first seven. The year is stored as its distance from 2000 in one byte. 2025-03-04 05:06:07
// becomes 6, 7, 6, 5, 4, 3, 25 and the checksum 56. `out` needs 8 bytes.
uint32_t mtpsigma_build_clock(uint8_t* out, const datetime_t& dt) {
  out[0] = 6;
  out[1] = uint8_t(dt.second);
  out[2] = uint8_t(dt.minute);
  out[3] = uint8_t(dt.hour);
  out[4] = uint8_t(dt.day);
  out[5] = uint8_t(dt.month);
  out[6] = uint8_t(dt.year - 2000);
  out[7] = mtpsigma_checksum(out, 7);
  return 8;
}

bool mtpsigma_write_group(mtpdevice_t& device, uint16_t op, uint8_t block, uint8_t field, uint8_t value) {
  uint8_t record[8];
  const uint32_t n = mtpsigma_build_group(record, block, field, value, 1);
  return write_record(device, op, record, n, mtpparams_t());
}

bool mtpsigma_write_group16(mtpdevice_t& device, uint16_t op, uint8_t block, uint8_t field, uint16_t value) {
  uint8_t record[8];
  const uint32_t n = mtpsigma_build_group(record, block, field, value, 2);
  return write_record(device, op, record, n, mtpparams_t());
}

bool mtpsigma_write_iso(mtpdevice_t& device, uint8_t code) {
  // ISO auto off (field 3) and the code (field 4) in one record.
  uint8_t record[6] = {4, 0x18, 0, 0, code, 0};
  // The mask 0x18 is bits 3 and 4, and the two values follow in field order: 0 for field 3, then
  // the code. For code 0x20 the checksum is 04 + 18 + 20 = 3C hex. mtpsigma_build_group sets a
  // single mask bit, hence the record made by hand.
  record[5] = mtpsigma_checksum(record, 5);
  return write_record(device, MTPSIGMA_OP_SetCamDataGrp1, record, 6, mtpparams_t());
}

// Writes a directory holding one entry, all numbers low byte first. The leading 20 counts bytes 4
// to 23, that is, neither the length field itself nor the checksum, while the checksum does cover
// the length field. Tag 1, type 1, value 1 sums to 20 + 1 + 1 + 1 + 1 + 1 = 25.
bool mtpsigma_write_entry(mtpdevice_t& device, uint16_t op, uint16_t tag, uint16_t type, uint32_t value) {
  uint8_t record[25] = {};
  auto put32 = [&](uint32_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) record[at + i] = uint8_t(v >> (8 * i));
  };
  put32(0, 20);
  put32(4, 1);
  record[8] = uint8_t(tag);
  record[9] = uint8_t(tag >> 8);
  record[10] = uint8_t(type);
  record[11] = uint8_t(type >> 8);
  put32(12, 1);
  put32(16, value);
  put32(20, 0);
  record[24] = mtpsigma_checksum(record, 24);
  return write_record(device, op, record, 25, mtpparams_t());
}

bool mtpsigma_snap(mtpdevice_t& device, uint8_t mode) {
  // The last byte is the checksum worked out in place: 2 + mode + 1.
  const uint8_t record[4] = {2, mode, 1, uint8_t(mode + 3)};
  return write_record(device, MTPSIGMA_OP_SnapCommand, record, 4, mtpparams_t());
}

bool mtpsigma_close_application(mtpdevice_t& device) {
  const uint8_t record[1] = {0};
  return write_record(device, MTPSIGMA_OP_CloseApplication, record, 1, mtpparams_t());
}

// --- control and modes -----------------------------------------------------------------

bool mtpsigma_set_permission(mtpdevice_t& device, uint8_t who) {
  // `who` is 0 for the computer and 1 for the camera, the reverse of app_control, where 1 means
  // the computer holds control. app_control is not updated here; that is up to the caller.
  return mtpsigma_write_entry(device, MTPSIGMA_OP_SetCamOpPermission, 1, 1, who);
}

void mtpsigma_check_still(mtpdevice_t& device) {
  mtpsigma_t& s = device.sigma;
  mtpsigma_tag_t e;
  // 2 is cine and 1 is still. A failed read gives 0, which counts as not cine, so an unreadable
  // mode does not block capture.
  s.movie_mode = read_tag(device, MTPSIGMA_OP_GetCamDataGroupMovie, 1, &e) ? uint8_t(e.value & 0xFF) : 0;
  if (s.movie_mode == 2) {
    const bool ok = mtpsigma_write_entry(device, MTPSIGMA_OP_SetCamDataGroupMovie, 1, 1, 1);
    mtpdevice_log(device, LOGLEVEL_Info, "Sigma camera is in CINE mode, requested STILL: %s", ok ? "ok" : "FAILED");
    // The mode is read back because an accepted write does not prove the camera switched. If this
    // read fails, movie_mode stays 2 and capture remains unsupported.
    if (read_tag(device, MTPSIGMA_OP_GetCamDataGroupMovie, 1, &e)) s.movie_mode = uint8_t(e.value & 0xFF);
    if (s.movie_mode == 2)
      mtpdevice_log(device, LOGLEVEL_Warning,
                    "Sigma camera stays in CINE mode: move its STILL/CINE switch to STILL and reconnect to shoot "
                    "from the app");
  }
  mtpsigma_update_capture_capability(device);
}

void mtpsigma_update_capture_capability(mtpdevice_t& device) {
  const bool can = device.sigma.app_control == 1 && device.sigma.movie_mode != 2;
  // Returning early when nothing changed keeps the Capture update flag from being raised for no
  // reason.
  if (device.camera.capture.is_supported == can) return;
  device.camera.capture.is_supported = can;
  mtpdevice_set_changed(device, CAMERAUPDATEFLAG_Capture);
}

// --- battery and clock -------------------------------------------------------------------

void mtpsigma_battery_level(uint8_t state, int32_t* level, uint8_t* source) {
  struct Row {
    uint8_t state;
    int8_t level;
    uint8_t source;
  };
  // The states are codes, not a scale: 8 means full on source 0, while 10 and 11 are 80% and 60%.
  // A state without a row, such as 9, leaves level -1 and an unknown source.
  static const Row kRows[] = {{1, 100, 1}, {2, 66, 1}, {3, 33, 1}, {4, 15, 1}, {5, 0, 1},
                              {6, 5, 1},   {7, 0, 1},  {8, 100, 0}, {10, 80, 1}, {11, 60, 1}};
  *level = -1;
  *source = CAMERAPOWERSOURCE_Unknown;
  for (const Row& r : kRows) {
    if (r.state != state) continue;
    *level = r.level;
    *source = r.source;
  }
}

void mtpsigma_refresh_battery(mtpdevice_t& device) {
  mtpbuffer_t& buffer = scratch();
  if (!mtpdevice_read(device, buffer, MTPSIGMA_OP_GetCamDataGrp1, mtpparams_t())) return;
  const uint8_t* data = mtpbuffer_ptr(buffer);
  const uint64_t size = mtpbuffer_num_bytes(buffer);
  if (size < 4) return;
  uint32_t state = 0;
  if (!mtpsigma_group_field(1, data, size, 1, 4, &state)) {
    mtpdevice_log(device, LOGLEVEL_Verbose, "Sigma DataGroup1 has no BatteryState");
    return;
  }
  int32_t level = -1;
  uint8_t source = CAMERAPOWERSOURCE_Unknown;
  mtpsigma_battery_level(uint8_t(state), &level, &source);
  mtpdevice_log(device, LOGLEVEL_Info, "Sigma battery: state=0x%02x -> %d%% (source=%d)", state, level, source);
  // A state the table does not know is logged but leaves the battery values shown so far in place.
  if (level >= 0) mtpdevice_set_battery(device, source, level);
}

bool mtpsigma_write_clock(mtpdevice_t& device, int64_t count, uint8_t unit) {
  datetime_t dt;
  datetime_init(dt);
  mtp_clock_next_second(dt, count, unit);
  // mtpsigma_build_clock fills all 8 bytes, so a longer record would need a larger array here.
  uint8_t record[8];
  const uint32_t n = mtpsigma_build_clock(record, dt);
  const bool ok = write_record(device, MTPSIGMA_OP_SetCamClockAdj, record, n, mtpparams_t());
  mtpdevice_log(device, LOGLEVEL_Info, "Sigma clock set to %04d-%02d-%02d %02d:%02d:%02d - %s", dt.year, dt.month,
                dt.day, dt.hour, dt.minute, dt.second, ok ? "ok" : "FAILED");
  return ok;
}

// --- live view and focus -----------------------------------------------------------------

bool mtpsigma_enable_liveview(mtpdevice_t& device, bool on) {
  const bool current = device.camera.liveview.is_enabled;
  if (on == current) return true;
  const bool ok = borrowing_control(device, [&] {
    return mtpsigma_write_group(device, MTPSIGMA_OP_SetCamDataGrp2, 0, 1, on ? 2 : 0);
  });
  // Set only after the camera has answered; on failure the earlier state is set again.
  mtpdevice_set_liveview_enabled(device, ok ? on : current);
  return ok;
}

void mtpsigma_liveview_status(mtpdevice_t& device) {
  // Nothing is asked of the camera: the known state is passed through the setter again.
  mtpdevice_set_liveview_enabled(device, device.camera.liveview.is_enabled);
}

void mtpsigma_liveview_download(mtpdevice_t& device) {
  if (!device.camera.liveview.is_enabled) return;
  mtpbuffer_t& buffer = scratch();
  if (!mtpdevice_read(device, buffer, MTPSIGMA_OP_GetCamViewFrame, mtpparams_t())) return;
  uint64_t offset = 0, length = 0;
  const uint8_t* data = mtpbuffer_ptr(buffer);
  if (!mtpsigma_parse_viewframe(data, mtpbuffer_num_bytes(buffer), &offset, &length)) return;
  if (!buffer_set_data(device.camera.liveview_image, data + offset, length)) return;
  // A frame is announced only after the read, the parse and the store have all succeeded;
  // otherwise the round is skipped silently.
  mtpdevice_liveview_frame_received(device);
}

bool mtpsigma_autofocus(mtpdevice_t& device) {
  mtpsigma_t& s = device.sigma;
  // Unlike the focus drive, AF does not borrow control, it refuses.
  if (s.app_control == 0) {
    mtpdevice_log(device, LOGLEVEL_Warning, "Sigma: app AF ignored - camera is in Camera control mode");
    return false;
  }
  mtpsigma_captstatus_t st;
  // Taken before the snap. If the status cannot be read, the earlier ID is kept and AF is still
  // driven.
  if (mtpsigma_read_capt_status(device, 0, &st)) s.capture_image_id = st.tail;
  const bool ok = mtpsigma_snap(device, MTPSIGMA_SNAP_AfDrive);
  mtpdevice_log(device, LOGLEVEL_Info, "Sigma AF drive (ImageID %u): SnapCommand %s", s.capture_image_id,
                ok ? "accepted" : "FAILED");
  if (ok) {
    // Acceptance says nothing about the focus result, so the capture state, fast polling and a 15
    // s timer are set up for what follows the command.
    s.capture_state = 2;
    device.fast_poll = true;
    timer_start(s.capture_timer, 15, TIMEUNIT_Seconds);
  }
  return ok;
}

bool mtpsigma_liveview_focus(mtpdevice_t& device, uint8_t step) {
  mtpsigma_t& s = device.sigma;
  if (step > 5) return false;
  mtpbuffer_t& buffer = scratch();
  if (!mtpdevice_read(device, buffer, MTPSIGMA_OP_GetCamCanSetInfo5, mtpparams_t())) return false;
  mtpsigma_cansetinfo_t info;
  mtpsigma_parse_cansetinfo(mtpbuffer_ptr(buffer), mtpbuffer_num_bytes(buffer), &info);
  // An empty or reversed range is refused, so span is at least 1 below.
  if (!info.has_focus_range || info.focus_min >= info.focus_max) return false;
  const uint32_t lo = info.focus_min, hi = info.focus_max;
  uint32_t current = s.focus_position;
  // The position of the last successful move is reused while it lies in the range; otherwise the
  // camera is asked, which costs another read.
  if (current < lo || current > hi) {
    mtpsigma_tag_t e;
    if (!read_tag(device, MTPSIGMA_OP_GetCamDataGroupFocus, 81, &e)) return false;
    current = e.value & 0xFFFF;
  }
  const uint32_t span = hi - lo;
  static const uint32_t kDivisors[3] = {100, 40, 12};
  // The + 1 makes even a tiny range move by at least one. For a range of 100 to 1100 the span is
  // 1000 and the steps are 11, 26 and 84. Step 4 from 120 aims at 120 - 26 = 94 and is held at
  // 100. The signed 64-bit type keeps such a subtraction from wrapping before the limits are
  // applied.
  const int64_t amount = int64_t(span / kDivisors[step % 3] + 1);
  int64_t target = int64_t(current) + (step < 3 ? amount : -amount);
  if (target < int64_t(lo)) target = lo;
  if (target > int64_t(hi)) target = hi;
  const bool ok = borrowing_control(device, [&] {
    return mtpsigma_write_entry(device, MTPSIGMA_OP_SetCamDataGroupFocus, 81, 3, uint32_t(target));
  });
  // Kept only on success, so that after a failed write the next step does not start from a
  // position the lens was never sent to.
  if (ok) s.focus_position = uint16_t(target);
  mtpdevice_log(device, LOGLEVEL_Verbose, "Sigma focus move: %s %u -> %d (range %u..%u) %s", kStepNames[step],
                current, int(target), lo, hi, ok ? "ok" : "FAILED");
  return ok;
}
