// Canon capture, bulb, shutter button, autofocus and object transfer. Captures
// and autofocus stay pending until the event records end them
// (mtp_canon_getevent.cpp).
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "ob/core/core_assert.h"
#include "ob/core/core_log.h"
#include "ob/core/core_vocab.h"
#include "ob/mtp/mtp_canon.h"
#include "ob/mtp/mtp_context.h"
#include "ob/mtp/mtp_generic.h"
#include "ob/mtp/mtp_ptpcodes.h"

namespace {

// Presses and releases the shutter, runs autofocus and moves picture data from the camera.
// mtpcanon_release_on and mtpcanon_release_off record a new button state only after the camera
// accepts the command, and capture, bulb, manual button control and half-press focus are built on
// them. Each way of starting an exposure clears transfer_seen and arms the latch before the
// command that fires. The af_by_doaf flag remembers how focusing began, so that it is ended by the
// matching command. Both chunk loops advance by the bytes received, not by the bytes requested.
bool has_op(const mtpdevice_t& device, uint16_t op) {
  return mtpdeviceinfo_supports_operation(device.deviceinfo, op);
}

bool is_manual_focus(mtpdevice_t& device) {
  mtpdevicepropdesc_t* focus = mtpdevice_get_property(device, MTPCANON_PROP_FocusMode, true);
  // A missing property counts as not manual, so such a body may still try to focus.
  return focus != nullptr && mtpvalue_uint_or_zero(focus->current_value) == 3;
}

// GetPartialObject with the chunk position: 1 for the first chunk (also when it
// is the last), 3 for a later chunk that reaches the end, else 2.
bool read_chunk(mtpdevice_t& device, mtpbuffer_t& buffer, uint32_t handle, uint64_t offset, uint64_t length,
                uint64_t size) {
  // With 1000-byte chunks and a size of 2500, offsets 0, 1000 and 2000 give positions 1, 2 and 3.
  const uint32_t position = offset == 0 ? 1u : offset + length >= size ? 3u : 2u;
  return mtpdevice_read_data(device, buffer, MTPOP_GetPartialObject,
                             mtpparams({handle, uint32_t(offset), uint32_t(length), position}), length);
}

}  // namespace

// --- remote release ----------------------------------------------------------------

bool mtpcanon_release_on(mtpdevice_t& device, uint8_t button, uint32_t second) {
  OB_ASSERT(button <= CAMERASHUTTERBUTTONSTATE_Full);
  // Where the assertion is compiled out, an invalid button is sent as 0 instead of reaching the
  // camera unchanged.
  if (button > CAMERASHUTTERBUTTONSTATE_Full) button = 0;
  if (!mtpdevice_execute(device, MTPCANON_OP_RemoteReleaseOn, mtpparams({button, second}))) return false;
  mtpdevice_set_shutterbutton(device, true, button);
  return true;
}

bool mtpcanon_release_off(mtpdevice_t& device, uint8_t button) {
  OB_ASSERT(button <= CAMERASHUTTERBUTTONSTATE_Full);
  if (button > CAMERASHUTTERBUTTONSTATE_Full) button = 0;
  if (!mtpdevice_execute(device, MTPCANON_OP_RemoteReleaseOff, mtpparams({button}))) return false;
  // Letting go of Full leaves the button at Half, so a complete release takes two calls, Full
  // first and Half second.
  mtpdevice_set_shutterbutton(device, true,
                              button == CAMERASHUTTERBUTTONSTATE_Full ? CAMERASHUTTERBUTTONSTATE_Half
                                                                      : CAMERASHUTTERBUTTONSTATE_Off);
  return true;
}

bool mtpcanon_capture(mtpdevice_t& device) {
  device.canon.transfer_seen = false;
  if (!mtpcanon_release_on(device, CAMERASHUTTERBUTTONSTATE_Half, 1)) return false;
  // Armed only once the half-press is accepted, yet before the full press, so it is ready before
  // the exposure can begin.
  mtpdevice_arm_latch(device);
  if (!mtpcanon_release_on(device, CAMERASHUTTERBUTTONSTATE_Full, 1)) {
    // Never leave the camera half-pressed.
    mtpcanon_release_off(device, CAMERASHUTTERBUTTONSTATE_Half);
    return false;
  }
  // The results are ignored: the picture has already been triggered, and a failed release does not
  // make the capture fail.
  mtpcanon_release_off(device, CAMERASHUTTERBUTTONSTATE_Full);
  mtpcanon_release_off(device, CAMERASHUTTERBUTTONSTATE_Half);
  return true;
}

bool mtpcanon_capture_release(mtpdevice_t& device) {
  device.canon.transfer_seen = false;
  mtpdevice_arm_latch(device);
  return mtpdevice_execute(device, MTPCANON_OP_RemoteRelease, mtpparams_t());
}

bool mtpcanon_bulb_start(mtpdevice_t& device) {
  // Comes before the press, so that a timed drive mode is replaced before the exposure is
  // requested.
  mtpcanon_drive_timer_override(device, true);
  device.canon.transfer_seen = false;
  if (!mtpcanon_release_on(device, CAMERASHUTTERBUTTONSTATE_Half, 1)) return false;
  mtpdevice_arm_latch(device);
  // On success the button stays fully pressed; the exposure lasts until mtpcanon_bulb_end lets it
  // go.
  return mtpcanon_release_on(device, CAMERASHUTTERBUTTONSTATE_Full, 1);
}

bool mtpcanon_bulb_end(mtpdevice_t& device) {
  // Both releases run before their results are combined, so Half is still released when releasing
  // Full fails.
  const bool full = mtpcanon_release_off(device, CAMERASHUTTERBUTTONSTATE_Full);
  const bool half = mtpcanon_release_off(device, CAMERASHUTTERBUTTONSTATE_Half);
  return full && half;
}

void mtpcanon_drive_timer_override(mtpdevice_t& device, bool on) {
  mtpcanon_t& c = device.canon;
  if (!mtpdeviceinfo_supports_property(device.deviceinfo, MTPCANON_PROP_DriveMode)) return;
  int32_t target = -1, saved = -1;
  if (on) {
    mtpdevicepropdesc_t* drive = mtpdevice_get_property(device, MTPCANON_PROP_DriveMode, false);
    if (drive == nullptr) return;
    const uint32_t mode = mtpvalue_uint_or_zero(drive->current_value);
    // Only these modes are replaced. Mode 16, for example, is saved and 0 is written; once the
    // drive reads 0, a second enabling call returns here and keeps the saved 16.
    if (mode != 7 && mode != 16 && mode != 17) return;
    target = 0;
    saved = int32_t(mode);
  } else {
    // Nothing was overridden, so the drive mode is left as the user set it.
    if (c.saved_drive_mode < 0) return;
    target = c.saved_drive_mode;
  }
  mtpvalue_t value;
  mtpvalue_init(value);
  mtpvalue_set_type(value, MTPDATATYPE_UINT32);
  value.as.u32 = uint32_t(target);
  const bool ok = mtpdevice_set_property(device, MTPCANON_PROP_DriveMode, value);
  mtpvalue_free(value);
  if (!ok) {
    mtpdevice_log(device, LOGLEVEL_Error, "failed to override drive mode timer");
    return;
  }
  // Updated only after the write succeeds, so a failed restore keeps the saved mode for another
  // attempt.
  c.saved_drive_mode = on ? saved : -1;
  mtpdevice_log(device, LOGLEVEL_Info, "Canon drive mode timer override: %s", on ? "enabled" : "disabled");
}

// Moves one level at a time between Off, Half and Full, starting from the recorded state. If the
// first of two steps fails the second is not sent, and the recorded state still matches the last
// accepted step.
bool mtpcanon_shutter_button(mtpdevice_t& device, uint8_t state, uint32_t, uint32_t) {
  const uint8_t current = device.camera.shutterbutton.state;
  OB_ASSERT(state <= CAMERASHUTTERBUTTONSTATE_Full && current <= CAMERASHUTTERBUTTONSTATE_Full);
  if (state > CAMERASHUTTERBUTTONSTATE_Full) return false;
  if (state == current) return true;
  constexpr uint8_t Off = CAMERASHUTTERBUTTONSTATE_Off, Half = CAMERASHUTTERBUTTONSTATE_Half,
                    Full = CAMERASHUTTERBUTTONSTATE_Full;
  if (current == Off) {
    const bool ok = mtpcanon_release_on(device, Half, 0);
    return state == Half || !ok ? ok : mtpcanon_release_on(device, Full, 0);
  }
  if (current == Half) return state == Off ? mtpcanon_release_off(device, Half) : mtpcanon_release_on(device, Full, 0);
  const bool ok = mtpcanon_release_off(device, Full);
  return state == Half || !ok ? ok : mtpcanon_release_off(device, Half);
}

// --- autofocus ------------------------------------------------------------------------

bool mtpcanon_af_cancel(mtpdevice_t& device) {
  return mtpdevice_execute(device, MTPCANON_OP_AfCancel, mtpparams_t());
}

bool mtpcanon_do_af(mtpdevice_t& device) { return mtpdevice_execute(device, MTPCANON_OP_DoAf, mtpparams_t()); }

bool mtpcanon_autofocus(mtpdevice_t& device) {
  if (is_manual_focus(device)) return false;
  // Set before the command is sent; the half-press fallback below sets it back to false, so the
  // flag describes the method really in use.
  device.canon.af_by_doaf = true;
  if (mtpcanon_do_af(device)) {
    // The time limit starts only after the camera has accepted the command, so a refused request
    // leaves no timer running.
    timer_start(device.autofocus_timer, MTPCANON_AF_TIMEOUT_S, TIMEUNIT_Seconds);
    return true;
  }
  if (has_op(device, MTPCANON_OP_RemoteReleaseOn) && has_op(device, MTPCANON_OP_RemoteReleaseOff))
    return mtpcanon_autofocus_halfpress(device);
  return false;
}

bool mtpcanon_autofocus_halfpress(mtpdevice_t& device) {
  if (is_manual_focus(device)) return false;
  device.canon.af_by_doaf = false;
  // The button is left at Half on purpose: focusing continues until mtpcanon_finish_autofocus
  // releases it.
  if (!mtpcanon_release_on(device, CAMERASHUTTERBUTTONSTATE_Half, 0)) return false;
  timer_start(device.autofocus_timer, MTPCANON_AF_TIMEOUT_S, TIMEUNIT_Seconds);
  return true;
}

void mtpcanon_finish_autofocus(mtpdevice_t& device, bool ok) {
  // Makes a repeated call harmless: once completion is reported, a late event or timeout sends no
  // second cancel or release.
  if (!device.camera.autofocus.is_pending) return;
  if (device.canon.af_by_doaf)
    mtpcanon_af_cancel(device);
  else
    mtpcanon_release_off(device, CAMERASHUTTERBUTTONSTATE_Half);
  timer_stop(device.autofocus_timer);
  mtpdevice_autofocus_completed(device, ok);
}

// --- objects ---------------------------------------------------------------------------

bool mtpcanon_release_object(mtpdevice_t& device, uint32_t handle, bool release, bool downloaded) {
  bool ok = true;
  if (release) {
    const uint16_t op = downloaded ? MTPCANON_OP_TransferComplete : MTPCANON_OP_CancelTransfer;
    // A camera without the operation has nothing to be told, so ok stays true.
    if (has_op(device, op)) ok = mtpdevice_execute(device, op, mtpparams({handle}));
  }
  // The download being finished is still queued while it is given back: only
  // the others count.
  bool others = false;
  for (uint64_t i = 0; i < array_size(device.pending_downloads) && !others; ++i) {
    const mtpobject_t* o = array_at(device.pending_downloads, i)->object;
    others = o != nullptr && mtpobject_handle(*o) != handle;
  }
  // Runs even when release is false, because it depends only on whether another object is still
  // queued.
  if (!others) mtpcanon_pc_capacity(device);
  return ok;
}

bool mtpcanon_read_object(mtpdevice_t& device, mtpobject_t& object, mtpbuffer_t& destination) {
  // This loop serves objects kept in memory; the others take the generic path.
  if (!object.in_memory) return mtpgeneric_read_object(device, object, destination);
  if (mtpgeneric_refuse_oversized(device, object)) return false;
  // An object of size 0 is read at once: the loop asks for nothing.
  const uint64_t size = object.objectinfo.num_bytes;
  mtpbuffer_reset(destination);
  stopwatch_t timer;
  timer_init(timer);
  timer_start(timer, 0, TIMEUNIT_Infinite);
  // Each chunk lands in a buffer of its own and is then appended, since the destination has to
  // keep the chunks that came before.
  mtpbuffer_t& chunk = device.canon.chunk_buffer;
  const uint64_t step = device.download_chunk != 0 ? device.download_chunk : MTPCANON_CHUNK_BYTES;
  uint64_t offset = 0;
  while (offset < size) {
    // The last request is cut to what remains: 2500 bytes in steps of 1000 ends with a request for
    // 500.
    const uint64_t length = std::min<uint64_t>(step, size - offset);
    if (!read_chunk(device, chunk, mtpobject_handle(object), offset, length, size)) return false;
    const uint64_t got = mtpbuffer_num_bytes(chunk);
    // An empty reply would leave the offset where it is and repeat the same request forever, so it
    // ends the read as a failure.
    if (got == 0) return false;
    // A short chunk is logged but accepted: if 600 of 1000 bytes arrive, the next request starts
    // at 600.
    if (got != length)
      mtpdevice_log(device, LOGLEVEL_Error, "PTP buffer fill mismatch: %llu (expected %llu)",
                    (unsigned long long)got, (unsigned long long)length);
    uint8_t* p = nullptr;
    if (!mtpbuffer_reserve(destination, got, &p)) return false;
    std::memcpy(p, mtpbuffer_ptr(chunk), got);
    mtpbuffer_commit(destination, got);
    // Only what arrived counts: the next request asks for the rest.
    offset += got;
  }
  timer_stop(timer);
  mtpgeneric_report_download_rate(device, timer, size);
  return true;
}

bool mtpcanon_download_object(mtpdevice_t& device, mtpobject_t& object) {
  if (mtpgeneric_refuse_oversized(device, object)) return false;
  const uint64_t size = object.objectinfo.num_bytes;
  FILE* file = nullptr;
  if (!mtpobject_open_file(object, file)) return false;
  stopwatch_t timer;
  timer_init(timer);
  timer_start(timer, 0, TIMEUNIT_Infinite);
  mtpbuffer_t& buffer = ob::MtpContext(true).buffer();
  const uint64_t step = device.download_chunk != 0 ? device.download_chunk : MTPCANON_CHUNK_BYTES;
  uint64_t offset = 0;
  bool ok = true;
  while (offset < size) {
    const uint64_t length = std::min<uint64_t>(step, size - offset);
    if (!read_chunk(device, buffer, mtpobject_handle(object), offset, length, size)) {
      // From here on failures break out instead of returning, because the open file still has to
      // reach mtpgeneric_finish_download.
      ok = false;
      break;
    }
    const uint64_t got = mtpbuffer_num_bytes(buffer);
    if (got == 0) {
      ok = false;
      break;
    }
    if (got != length)
      mtpdevice_log(device, LOGLEVEL_Error, "PTP buffer fill mismatch: %llu (expected %llu)",
                    (unsigned long long)got, (unsigned long long)length);
    const size_t written = fwrite(mtpbuffer_ptr(buffer), 1, size_t(got), file);
    // A short write, such as on a full disk, ends the download as failed, since later chunks would
    // land at the wrong place in the file.
    if (written != got) {
      mtpdevice_log(device, LOGLEVEL_Error, "file size write mismatch: %llu (expected %llu) - %s",
                    (unsigned long long)written, (unsigned long long)got, strerror(errno));
      ok = false;
      break;
    }
    // Advance by the bytes written, never by the bytes asked: a short chunk
    // would otherwise leave a hole in a file reported complete.
    offset += got;
  }
  // Success and failure both end here, with ok telling them apart; an object of size 0 arrives
  // with ok still true and nothing written.
  return mtpgeneric_finish_download(device, object, file, timer, size, ok);
}
