// The Sigma fp capture and picture transfer: SnapCommand, the capture step that
// watches the capture's slot, the image database step that hands each
// picture's files to the session and clears finished slots, the chunked
// picture read, and the stall and lost-frame checks.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "ob/core/core_log.h"
#include "ob/core/core_vocab.h"
#include "ob/mtp/mtp_context.h"
#include "ob/mtp/mtp_generic.h"
#include "ob/mtp/mtp_sigma.h"

namespace {

// The slot reads, clears, list reads and group reads here share this one buffer, so each reply
// must be parsed or copied out before the next command goes out. A pointer from mtpbuffer_ptr must
// not be kept across such a call.
mtpbuffer_t& scratch() { return ob::MtpContext(true).buffer(); }

// Declared ahead because wait_saved and the public wrappers come before the definitions. The
// caller picks the buffer, so a download can ask about a slot without overwriting the picture it
// has just read into the scratch buffer.
bool read_capt_status(mtpdevice_t& device, mtpbuffer_t& buffer, uint8_t image_id, mtpsigma_captstatus_t* out);
bool clear_image(mtpdevice_t& device, mtpbuffer_t& buffer, uint8_t image_id);

bool is_failed(uint16_t status) { return status >= 0x6000 && status <= 0x6FFF; }
// 0x8003 falls in this range and also counts as ready, so code that clears finished slots has to
// except it or it would drop a slot that still has pictures to fetch.
bool is_finished(uint16_t status) { return status >= 0x8000 && status <= 0x8FFF; }
bool is_ready(uint16_t status) { return status == 5 || status == 0x8003; }

// Names are kept cut to 31 bytes and NUL-terminated.
void copy_name(char (&dst)[32], const char* src) {
  std::memset(dst, 0, sizeof(dst));
  std::memcpy(dst, src, strnlen(src, sizeof(dst) - 1));
}

// A handle of 0 marks a free record, so looking up 0 finds nothing. The result points into the
// device's own table and goes stale once the record's handle is set back to 0.
mtpsigma_image_t* find_image(mtpdevice_t& device, uint32_t handle) {
  for (mtpsigma_image_t& r : device.sigma.images)
    if (r.handle != 0 && r.handle == handle) return &r;
  return nullptr;
}

// Tells whether a picture of this slot still waits for its download. One slot can own several
// files, such as a DNG and a JPG, and clearing it early would take the second away; `except`
// leaves out the record that is just being finished.
bool image_id_busy(const mtpdevice_t& device, uint8_t image_id, const mtpsigma_image_t* except) {
  for (const mtpsigma_image_t& r : device.sigma.images)
    if (&r != except && r.handle != 0 && r.image_id == image_id) return true;
  return false;
}

void log_image_db(mtpdevice_t& device, const char* reason) {
  mtpsigma_captstatus_t head;
  // The head and tail come with every slot reply, so slot 0 is asked only to get them. Without
  // that reply there is nothing useful to log.
  if (!mtpsigma_read_capt_status(device, 0, &head)) return;
  String list;
  for (uint32_t id = 0; id <= 28; ++id) {
    mtpsigma_captstatus_t st;
    if (!mtpsigma_read_capt_status(device, uint8_t(id), &st)) continue;
    if (st.status == 0 && st.destination == 0) continue;
    char item[32];
    std::snprintf(item, sizeof(item), " %u:0x%04x/0x%02x", id, st.status, st.destination);
    // Stops before the text outgrows its limit, so a full database gives a shortened list.
    if (string_length(list) + std::strlen(item) > 465) break;
    string_append_cstr(list, item);
  }
  mtpdevice_log(device, LOGLEVEL_Info, "Sigma image DB (%s): head=%u tail=%u, ImageID:status/destination in use:%s",
                reason, head.head, head.tail, string_is_empty(list) ? " none" : string_cstr(list));
}

void log_picture_list(mtpdevice_t& device, const char* reason) {
  // The list is read afresh into the scratch buffer, so a caller must not hold an unparsed reply
  // there.
  mtpbuffer_t& buffer = scratch();
  if (!mtpdevice_read(device, buffer, MTPSIGMA_OP_GetPictFileInfo2, mtpparams_t())) {
    mtpdevice_log(device, LOGLEVEL_Info, "Sigma picture list (%s): GetPictFileInfo2 failed", reason);
    return;
  }
  const uint8_t* data = mtpbuffer_ptr(buffer);
  const uint64_t size = mtpbuffer_num_bytes(buffer);
  if (size <= 7) {
    mtpdevice_log(device, LOGLEVEL_Info, "Sigma picture list (%s): %u bytes", reason, unsigned(size));
    return;
  }
  const uint32_t n = mtpsigma_fileinfo_count(data, size);
  String list;
  for (uint32_t i = 0; i < n; ++i) {
    mtpsigma_fileinfo_t f;
    if (!mtpsigma_fileinfo_at(data, size, i, &f)) continue;
    char item[96];
    // Name, size and address, the last two in hex. At most 32 name characters and two 8-digit
    // numbers make 51 characters, well inside the 96 bytes.
    std::snprintf(item, sizeof(item), " %.32s %x@%x", f.name[0] != 0 ? f.name : "?", f.size, f.address);
    // The list may end early here, while the message still gives the full file count.
    if (string_length(list) + std::strlen(item) > 1024) break;
    string_append_cstr(list, item);
  }
  mtpdevice_log(device, LOGLEVEL_Info, "Sigma picture list (%s): %u files:%s", reason, n,
                string_is_empty(list) ? " none" : string_cstr(list));
}

// Looks for staged slots that were cleared although they still have a destination. The staged IDs
// come from an already parsed status, so the slot reads made here may reuse the scratch buffer.
void check_lost_frames(mtpdevice_t& device, uint8_t head, const mtpsigma_status2_t& status2) {
  mtpsigma_t& s = device.sigma;
  for (uint8_t i = 0; i < status2.staged_count; ++i) {
    const uint8_t id = status2.staged[i];
    // The head slot is the one the image database step deals with itself, so it isn't judged here.
    if (id == head) continue;
    mtpsigma_captstatus_t st;
    if (!mtpsigma_read_capt_status(device, id, &st)) continue;
    // The head is compared again with the fresh reply, since it may have moved to this slot after
    // the caller read it. The timer comes last in the test and serves as a rate limit: while its 5
    // seconds run, further lost frames are not logged.
    if (st.status == 0 && st.destination != 0 && st.head != id && !timer_update(s.lost_frame_timer)) {
      timer_start(s.lost_frame_timer, 5, TIMEUNIT_Seconds);
      mtpdevice_log(device, LOGLEVEL_Warning,
                    "Sigma ImageID %u is cleared but staged for destination 0x%02x - the camera has lost a frame", id,
                    st.destination);
    }
  }
}

// Polls the slot every 20 ms until its status is failed or finished, for 5 seconds at most. A
// failed read also ends the wait. Nothing is returned: the caller goes on to clear the slot in
// each of these cases.
void wait_saved(mtpdevice_t& device, mtpbuffer_t& buffer, uint8_t image_id) {
  stopwatch_t timer;
  timer_init(timer);
  timer_start(timer, 5, TIMEUNIT_Seconds);
  while (timer_update(timer)) {
    mtpsigma_captstatus_t st;
    if (!read_capt_status(device, buffer, image_id, &st)) break;
    if (is_failed(st.status) || is_finished(st.status)) break;
    time_sleep(20, TIMEUNIT_Milliseconds);
  }
}

}  // namespace

// --- slots ---------------------------------------------------------------------------------

bool mtpsigma_read_capt_status(mtpdevice_t& device, uint8_t image_id, mtpsigma_captstatus_t* out) {
  return read_capt_status(device, scratch(), image_id, out);
}

bool mtpsigma_clear_image(mtpdevice_t& device, uint8_t image_id) {
  return clear_image(device, scratch(), image_id);
}

namespace {

// Fills `out` only when both the command and the parse succeed; on false it keeps what it held
// before. The reply replaces the contents of `buffer`.
bool read_capt_status(mtpdevice_t& device, mtpbuffer_t& buffer, uint8_t image_id, mtpsigma_captstatus_t* out) {
  if (!mtpdevice_read(device, buffer, MTPSIGMA_OP_GetCamCaptStatus, mtpparams({image_id}))) return false;
  if (!mtpsigma_parse_captstatus(mtpbuffer_ptr(buffer), mtpbuffer_num_bytes(buffer), out)) return false;
  mtpdevice_log(device, LOGLEVEL_Verbose, "Sigma capt status: imageid=%u status=0x%04x head=%u tail=%u",
                out->image_id, out->status, out->head, out->tail);
  return true;
}

bool clear_image(mtpdevice_t& device, mtpbuffer_t& buffer, uint8_t image_id) {
  // The buffer now carries the outgoing ID, so any earlier reply in it is lost. The ID is sent
  // twice, as the one-byte payload and as the command's parameter.
  mtpbuffer_reset(buffer);
  mtpbuffer_write_uint8(buffer, image_id);
  return mtpdevice_write(device, buffer, MTPSIGMA_OP_ClearImageDBSingle, mtpparams({image_id}));
}

}  // namespace

// Empties the camera's queue by clearing the head slot until head meets tail. Pictures that were
// not downloaded are dropped from the database as well.
void mtpsigma_flush_image_db(mtpdevice_t& device) {
  mtpsigma_captstatus_t st;
  if (!mtpsigma_read_capt_status(device, 0, &st) || st.head == st.tail) return;
  mtpdevice_log(device, LOGLEVEL_Info, "Sigma flushing image DB: head=%u tail=%u", st.head, st.tail);
  // Whether a clear worked is seen only from the head read back afterwards. The bound of 64 rounds
  // ends the loop if the head stops moving.
  for (int i = 0; i < 64 && st.head != st.tail; ++i) {
    mtpsigma_clear_image(device, st.head);
    if (!mtpsigma_read_capt_status(device, 0, &st)) break;
  }
}

// The common end of a capture, good or bad. The state goes back to 0 before the session is told,
// so code run by the completion already finds the capture idle. The pending check keeps the
// session from being told about a capture it isn't waiting for.
void mtpsigma_end_capture(mtpdevice_t& device, bool ok) {
  mtpsigma_t& s = device.sigma;
  s.capture_ok = ok ? 1 : 0;
  s.capture_state = 0;
  timer_stop(s.capture_timer);
  // Completing the capture ends the session's task (and its fast polling).
  if (device.camera.capture.is_pending) mtpdevice_capture_completed(device, ok);
}

// --- capture -------------------------------------------------------------------------------

bool mtpsigma_capture(mtpdevice_t& device) {
  // Starts a capture and returns whether the camera accepted it; the outcome comes later through
  // mtpsigma_poll. capture_state is 0 when idle, 1 while waiting for the slot's result, 2 during
  // an autofocus run and 3 once the capture is confirmed but its pictures are still to come.
  mtpsigma_t& s = device.sigma;
  if (s.app_control == 0) {
    mtpdevice_log(device, LOGLEVEL_Warning, "Sigma: app trigger ignored - camera is in Camera control mode");
    return false;
  }
  if (s.movie_mode == 2) {
    mtpdevice_log(device, LOGLEVEL_Warning, "Sigma: app trigger ignored - camera is in CINE mode");
    return false;
  }
  // With hold_on_camera set the pictures are not handed to the session, so an identify or reshoot
  // would wait for a picture that doesn't arrive.
  if (s.hold_on_camera && (device.identify_pending || device.reshoot_object != nullptr)) {
    mtpdevice_log(device, LOGLEVEL_Warning, "Sigma: identify or reshoot ignored - Storage is Buffer");
    return false;
  }
  if (device.camera.liveview.is_enabled && device.hooks.enable_liveview != nullptr)
    device.hooks.enable_liveview(device, false);
  // The slot read is the command an armed trigger latch holds back.
  mtpdevice_arm_latch(device);
  mtpsigma_captstatus_t st;
  // The tail is the ID the next capture will use, so it has to be read before SnapCommand is sent.
  // The later steps recognise this capture's slot by it.
  if (mtpsigma_read_capt_status(device, 0, &st)) s.capture_image_id = st.tail;
  mtpdevice_log(device, LOGLEVEL_Info, "Sigma capture: baseline status 0x%04x, next ImageID %u, sending SnapCommand",
                st.status, s.capture_image_id);
  const bool ok = mtpsigma_snap(device, MTPSIGMA_SNAP_Capture);
  mtpdevice_log(device, LOGLEVEL_Info, "Sigma SnapCommand %s", ok ? "accepted" : "FAILED");
  // State and timer are set only for an accepted command. After a refusal the state stays as it
  // was, and the caller learns of it from the false result.
  if (ok) {
    s.capture_state = 1;
    s.capture_ok = 0;
    // Focus, the exposure and the camera's processing: the session's bound.
    timer_start(s.capture_timer, mtpdevice_capture_bound_ms(device), TIMEUNIT_Milliseconds);
  }
  return ok;
}

// Moves a running capture or autofocus on by one poll, without blocking. It watches the slot noted
// when the command was sent and leaves the pictures themselves to the image database step.
void mtpsigma_capture_step(mtpdevice_t& device) {
  mtpsigma_t& s = device.sigma;
  if (s.capture_state == 0) return;
  bool failed = false, succeeded = false;
  uint16_t status = 0;
  // In state 3 the result is already known, so no command is spent on the slot. If the read fails
  // in another state, status stays 0, which is neither success nor failure, and only the timer can
  // end the wait.
  if (s.capture_state != 3) {
    mtpsigma_captstatus_t st;
    if (mtpsigma_read_capt_status(device, s.capture_image_id, &st)) {
      status = st.status;
      failed = is_failed(status);
      // Status 5 and the whole 0x8000 to 0x8FFF range count as success here, so a slot that
      // finished without a picture also confirms the capture. The image database step then clears
      // it and ends the capture.
      succeeded = !failed && (status == 5 || is_finished(status));
    }
  }
  if (s.capture_state == 2) {
    bool result = succeeded;
    if (!succeeded) {
      // Still undecided and within time: look again at the next poll. A failure skips the timer
      // and is reported at once.
      if (!failed && timer_update(s.capture_timer)) return;
      mtpdevice_log(device, LOGLEVEL_Warning, "Sigma AF %s (status 0x%04x)", failed ? "failed" : "timed out", status);
      result = false;
    }
    // An autofocus run leaves no picture to fetch, so its slot is cleared whatever the result.
    // Otherwise it would stay in the camera's queue.
    mtpsigma_clear_image(device, s.capture_image_id);
    s.capture_state = 0;
    s.focus_position = 0;  // the lens moved: forget where it was
    timer_stop(s.capture_timer);
    if (device.camera.autofocus.is_pending) mtpdevice_autofocus_completed(device, result);
    return;
  }
  if (s.capture_state == 1) {
    if (!failed && !succeeded && timer_update(s.capture_timer)) return;
    if (!succeeded) {
      if (status == 0x6001 && failed) {
        mtpdevice_log(device, LOGLEVEL_Warning, "Sigma capture failed: no focus");
        mtpdevice_note_failure(device, "the camera could not focus");
        // The image database step leaves this slot alone while the capture runs, so the failed
        // slot has to be cleared here before the capture ends.
        mtpsigma_clear_image(device, s.capture_image_id);
      } else if (failed) {
        mtpdevice_log(device, LOGLEVEL_Warning, "Sigma capture failed: status 0x%04x", status);
        char reason[48];
        std::snprintf(reason, sizeof reason, "the camera reported status 0x%04x", status);
        mtpdevice_note_failure(device, reason);
        mtpsigma_clear_image(device, s.capture_image_id);
      } else {
        // No final status was seen, so the slot isn't cleared. The timer is handed over before
        // mtpsigma_end_capture stops it.
        mtpdevice_capture_timed_out(device, s.capture_timer);
      }
      mtpsigma_end_capture(device, false);
      return;
    }
    // Confirmed, but the session still waits for the files. The time limit covers only the wait
    // for this confirmation, so the timer stops here.
    s.capture_state = 3;
    timer_stop(s.capture_timer);
  }
  // With pictures held on the camera no file will be handed over, so the confirmation itself
  // completes the capture.
  if (s.capture_state == 3 && s.hold_on_camera) mtpsigma_end_capture(device, true);
}

// --- the image database ----------------------------------------------------------------

bool mtpsigma_name_known(const mtpdevice_t& device, const char* name) {
  if (name == nullptr || name[0] == 0) return false;
  char cut[32];
  // Stored names are cut to 31 bytes, so the new one is cut the same way first. Compared uncut, a
  // longer name would never match its own record.
  copy_name(cut, name);
  for (const mtpsigma_image_t& r : device.sigma.images)
    if (r.handle != 0 && std::strcmp(r.name, cut) == 0) return true;
  // The record is freed after a download, so from then on only this short ring of names remembers
  // the file.
  for (const auto& recent : device.sigma.recent_names)
    if (std::strcmp(recent, cut) == 0) return true;
  return false;
}

// Hands the files of the first picture in the camera's list to the session, tied to the given
// slot. Returns how many were new; 0 means a failed read, an empty list, files that are all known
// or no free record.
uint32_t mtpsigma_add_pictures(mtpdevice_t& device, uint8_t image_id) {
  mtpsigma_t& s = device.sigma;
  mtpbuffer_t& buffer = scratch();
  if (!mtpdevice_read(device, buffer, MTPSIGMA_OP_GetPictFileInfo2, mtpparams_t())) return 0;
  const uint8_t* data = mtpbuffer_ptr(buffer);
  const uint64_t size = mtpbuffer_num_bytes(buffer);
  const uint32_t n = mtpsigma_fileinfo_count(data, size);
  if (n == 0) return 0;
  // The ObjectInfo hand-over may read the camera again (into this scratch
  // buffer), so the records are copied out first.
  mtpsigma_fileinfo_t files[MTPSIGMA_NUM_IMAGES];
  uint32_t taken = 0;
  char first[256] = {};
  bool opened = false;
  for (uint32_t i = 0; i < n && taken < MTPSIGMA_NUM_IMAGES; ++i) {
    mtpsigma_fileinfo_t f;
    if (!mtpsigma_fileinfo_at(data, size, i, &f)) {
      // An offset entry beyond the payload ends the walk; a record cut short
      // is skipped.
      if (8 + 4 * uint64_t(i) + 4 > size) break;
      continue;
    }
    if (!opened) {
      std::memcpy(first, f.name, sizeof(first));
      opened = true;
    } else if (!mtpsigma_same_picture(first, f.name)) {
      // Only one picture is taken per call, because all its files are booked on one slot. With
      // A1.DNG, A1.JPG, A2.JPG in the list, the first two are taken and the walk ends at the
      // third.
      break;
    }
    files[taken++] = f;
  }
  uint32_t created = 0;
  for (uint32_t i = 0; i < taken; ++i) {
    const mtpsigma_fileinfo_t& f = files[i];
    if (mtpsigma_name_known(device, f.name)) continue;
    mtpsigma_image_t* record = nullptr;
    for (mtpsigma_image_t& r : s.images) {
      if (r.handle == 0) {
        record = &r;
        break;
      }
    }
    // Each record in the table is in use, so no more files can be tracked in this call.
    if (record == nullptr) break;
    mtpobjectinfo_t info;
    mtpobjectinfo_init(info);
    info.protocol = device.protocol;
    info.handle = s.next_handle++;
    // The counter skips 0 when it wraps, since a record with handle 0 counts as free.
    if (s.next_handle == 0) s.next_handle = 1;
    info.format = std::strncmp(f.type, "DNG", 3) == 0 ? 0x3802 : 0x3801;
    info.num_bytes = f.size;
    info.width = f.width;
    info.height = f.height;
    string_set_cstr(info.filename, f.name);
    // The record is complete before the session hears of the object. A download started from
    // within that call looks it up by this handle and needs its address, size and slot.
    record->handle = info.handle;
    record->image_id = image_id;
    record->address = f.address;
    record->size = f.size;
    copy_name(record->name, f.name);
    mtpdevice_log(device, LOGLEVEL_Info, "Sigma captured image: %s (%s, %u bytes, %ux%u) id=%u at 0x%08x", f.name,
                  f.type, f.size, f.width, f.height, image_id, f.address);
    mtpdevice_handle_objectinfo(device, info, true);
    mtpobjectinfo_free(info);
    ++created;
  }
  return created;
}

// Raises the lockup error when the camera stays busy with no free frame buffer and no change in
// its queue. `state` packs the head in bits 24 to 31, the tail in 16 to 23 and the head slot's
// status below: head 3, tail 5 and status 5 give 0x03050005. A change in any of them counts as
// progress.
void mtpsigma_check_stall(mtpdevice_t& device, uint32_t state, uint16_t camera_status) {
  mtpsigma_t& s = device.sigma;
  // The first sight of a new state doesn't enter here; it is only noted further down. The free
  // count is therefore asked for from the second unchanged poll on, which saves a command while
  // things move.
  if (camera_status == 3 && state == s.stall_state) {
    mtpbuffer_t& buffer = scratch();
    // If this read or the field lookup fails, the last known count stays in force.
    if (mtpdevice_read(device, buffer, MTPSIGMA_OP_GetCamDataGrp1, mtpparams_t())) {
      uint32_t free_count = 0;
      if (mtpsigma_group_field(1, mtpbuffer_ptr(buffer), mtpbuffer_num_bytes(buffer), 1, 0, &free_count)) {
        s.frame_buffer_free = uint8_t(free_count);
        s.frame_buffer_known = true;
      }
    }
    // Logs only when the free count or its being known changes. The known flag sits above the
    // count, so "0 free" gives 256 and "unknown" with a zero count gives 0.
    const uint64_t key = uint64_t(s.frame_buffer_known) << 8 | s.frame_buffer_free;
    if (key != s.stall_key) {
      mtpdevice_log(device, LOGLEVEL_Info,
                    "Sigma camera busy with no progress: image DB head=%u tail=%u, head status 0x%04x, frame buffer "
                    "%d free",
                    state >> 24, (state >> 16) & 0xFF, state & 0xFFFF,
                    s.frame_buffer_known ? int(s.frame_buffer_free) : -1);
      s.stall_key = key;
    }
    // Busy with frames still free isn't a stall. That case falls through to the end, where the
    // timer and any lockup are reset.
    if (s.frame_buffer_known && s.frame_buffer_free == 0) {
      if (!s.stall_timer_started) {
        // The 5 seconds start when the full buffer is first seen with no progress, not when the
        // camera became busy.
        s.stall_timer_started = true;
        timer_start(s.stall_timer, 5, TIMEUNIT_Seconds);
        return;
      }
      if (timer_update(s.stall_timer)) return;
      // The error and the two dumps are logged once per lockup, while the error status below is
      // set again at each poll that finds it.
      if (!s.lockup) {
        mtpdevice_log(device, LOGLEVEL_Error,
                      "Sigma camera has stopped making images: frame buffer 0 free, busy with no progress for %u "
                      "seconds. Unplug the USB cable and plug it back in to recover",
                      5u);
        s.lockup = true;
        log_image_db(device, "lockup");
        log_picture_list(device, "lockup");
      }
      mtpdevice_set_error_status(device, true);
      return;
    }
  }
  if (camera_status != 3 || state != s.stall_state) {
    s.stall_state = state;
    // All bits set can't equal a real key, which uses nine bits at most, so the next stall logs
    // its first line again.
    s.stall_key = ~0ull;
  }
  if (s.lockup) {
    mtpdevice_log(device, LOGLEVEL_Info, "Sigma camera is making images again");
    mtpdevice_set_error_status(device, false);
  }
  // Reached whenever the camera is not stalled: the next stall must run its full 5 seconds again
  // before it counts as a lockup.
  s.stall_timer_started = false;
  s.lockup = false;
  timer_stop(s.stall_timer);
}

// Works on the head of the camera's slot queue, one slot per poll. The slots from head up to tail
// are in use; the head is cleared, handed to the session or left for a later poll, and the slots
// behind it wait their turn.
void mtpsigma_image_db_step(mtpdevice_t& device) {
  mtpsigma_t& s = device.sigma;
  mtpsigma_captstatus_t db;
  if (!mtpsigma_read_capt_status(device, 0, &db)) return;
  const uint8_t head = db.head, tail = db.tail;

  mtpsigma_status2_t status2;
  mtpbuffer_t& buffer = scratch();
  const bool have_status2 = mtpdevice_read(device, buffer, MTPSIGMA_OP_GetCamStatus2, mtpparams({0, 0, 0}));
  if (have_status2) {
    // Parsed into values at once, because the slot reads that follow overwrite the scratch buffer.
    mtpsigma_parse_status2(mtpbuffer_ptr(buffer), mtpbuffer_num_bytes(buffer), &status2);
    check_lost_frames(device, head, status2);
  }

  // The queue is empty. Settings are refreshed only when no capture runs, and the stall check gets
  // a state with no slot status in its low 16 bits.
  if (head == tail) {
    if (s.capture_state == 0) mtpsigma_refresh_settings(device);
    if (have_status2) mtpsigma_check_stall(device, uint32_t(head) << 24 | uint32_t(tail) << 16, status2.status);
    return;
  }

  mtpsigma_captstatus_t slot;
  if (!mtpsigma_read_capt_status(device, head, &slot)) return;
  const uint16_t d = slot.status;
  if (have_status2) {
    // A ready picture that is meant to stay on the camera keeps the queue still on purpose.
    // Passing 0 in place of the camera's status keeps this from being counted as a stall.
    const uint16_t camera_status = s.hold_on_camera && d == 5 ? 0 : status2.status;
    mtpsigma_check_stall(device, uint32_t(head) << 24 | uint32_t(tail) << 16 | d, camera_status);
  }

  if (s.hold_on_camera) {
    // Everything the message shows is packed into one number, each part in bits of its own, so the
    // line is logged only when something in it changes.
    const uint64_t key = uint64_t(head) << 56 | uint64_t(tail) << 48 | uint64_t(d) << 32 |
                         uint64_t(status2.status) << 16 | uint64_t(s.frame_buffer_known) << 8 | s.frame_buffer_free;
    if (key != s.holding_key) {
      mtpdevice_log(device, LOGLEVEL_Info,
                    "Sigma holding: image DB head=%u tail=%u, head status 0x%04x, camera status 0x%04x, frame "
                    "buffer %d free",
                    head, tail, d, status2.status, s.frame_buffer_known ? int(s.frame_buffer_free) : -1);
      s.holding_key = key;
    }
  }

  if (is_failed(d) || (is_finished(d) && d != 0x8003)) {
    // The capture step must still see this status to report the result, and it clears failed and
    // autofocus slots itself. Clearing the slot here would take the outcome away from it.
    const bool running = (s.capture_state == 1 || s.capture_state == 2) && slot.image_id == s.capture_image_id;
    if (!running) {
      mtpdevice_log(device, LOGLEVEL_Info, "Sigma clearing non-image ImageID %u (status 0x%04x)", slot.image_id, d);
      mtpsigma_clear_image(device, slot.image_id);
      // A confirmed capture whose slot finished without a picture has nothing
      // left to wait for.
      if (s.capture_state == 3 && slot.image_id == s.capture_image_id) mtpsigma_end_capture(device, true);
    }
    return;
  }
  // The head is still being worked on by the camera; a later poll looks again.
  if (!is_ready(d)) return;

  // The files of this slot were already handed over and are waiting for download.
  // mtpsigma_read_object clears the slot after the last of them.
  if (image_id_busy(device, slot.image_id, nullptr)) return;
  if (s.hold_on_camera) {
    if (s.capture_state == 0) mtpsigma_refresh_settings(device);
    return;
  }
  const uint32_t n = mtpsigma_add_pictures(device, slot.image_id);
  // Nothing new in a finished slot means it can go, which lets the queue advance. With status 5
  // the slot is kept, since its files may not be listed yet, and the next poll asks again.
  if (n == 0 && d == 0x8003) {
    mtpdevice_log(device, LOGLEVEL_Info, "Sigma clearing downloaded ImageID %u", slot.image_id);
    mtpsigma_clear_image(device, slot.image_id);
  }
  // State 1 is accepted too, because the picture can become ready after the capture step of the
  // same poll looked. State 2 is left out: an autofocus run isn't completed by a picture.
  if ((s.capture_state == 1 || s.capture_state == 3) && slot.image_id == s.capture_image_id && n > 0)
    mtpsigma_end_capture(device, true);
}

void mtpsigma_poll(mtpdevice_t& device) {
  // The capture step goes first so that it sees the slot's status before the image database step
  // can clear that slot.
  mtpsigma_capture_step(device);
  mtpsigma_image_db_step(device);
}

// --- download ------------------------------------------------------------------------------

bool mtpsigma_read_object(mtpdevice_t& device, mtpobject_t& object, mtpbuffer_t& destination) {
  // Reads one picture into `destination` chunk by chunk. The record is freed and the slot cleared
  // only after the whole file has arrived; on failure both stay, so the same handle can be read
  // again.
  mtpsigma_t& s = device.sigma;
  mtpsigma_image_t* record = find_image(device, mtpobject_handle(object));
  if (record == nullptr) {
    mtpdevice_log(device, LOGLEVEL_Error, "no Sigma image record for handle 0x%08x", mtpobject_handle(object));
    return false;
  }
  // The whole file is held in memory: a size beyond what a picture can be is
  // refused before anything is read or reserved.
  if (record->size > MTPOBJECT_MEMORY_LIMIT) {
    mtpdevice_log(device, LOGLEVEL_Error, "Sigma picture too large to read: %s, %u bytes", record->name,
                  record->size);
    return false;
  }
  mtpbuffer_reset(destination);
  stopwatch_t timer;
  timer_init(timer);
  // With no end time this timer only measures how long the download takes, for the rate report.
  timer_start(timer, 0, TIMEUNIT_Infinite);
  // The chunk replies go to a buffer of their own: the destination is
  // normally the thread's scratch buffer.
  mtpbuffer_t chunk;
  mtpbuffer_init(chunk);
  uint64_t offset = 0;
  bool ok = true;
  for (;;) {
    // The reply limit is the chunk plus 6 bytes: 4 for the length in front and 2 for the marker
    // behind. The offset fits the 32-bit parameter because it can't pass the record's size.
    if (!mtpdevice_read_data(device, chunk, MTPSIGMA_OP_GetBigPartialPictFile,
                             mtpparams({record->address, uint32_t(offset), MTPSIGMA_CHUNK_BYTES}),
                             uint64_t(MTPSIGMA_CHUNK_BYTES) + 6)) {
      ok = false;
      break;
    }
    const uint8_t* data = mtpbuffer_ptr(chunk);
    const uint64_t got = mtpbuffer_num_bytes(chunk);
    uint32_t length = 0;
    uint16_t more = 0;
    if (!mtpsigma_parse_chunk(data, got, &length, &more)) {
      mtpdevice_log(device, LOGLEVEL_Error, "Sigma chunk reply too short: %llu bytes at offset %llu",
                    (unsigned long long)got, (unsigned long long)offset);
      ok = false;
      break;
    }
    mtpdevice_log(device, LOGLEVEL_Verbose, "Sigma chunk: addr=0x%08x off=%u recv=%u payload=%u next=%u",
                  record->address, unsigned(offset), unsigned(got), length, more);
    // A file never grows past the size its record announced.
    if (offset + length > record->size) {
      mtpdevice_log(device, LOGLEVEL_Error, "Sigma chunk runs past the file: %llu + %u > %u",
                    (unsigned long long)offset, length, record->size);
      ok = false;
      break;
    }
    if (length > 0) {
      uint8_t* p = nullptr;
      if (!mtpbuffer_reserve(destination, length, &p)) {
        ok = false;
        break;
      }
      // The payload starts after the 4-byte length.
      std::memcpy(p, data + 4, length);
      mtpbuffer_commit(destination, length);
    }
    // An empty chunk ends the loop even if more is announced; the offset would not move and the
    // same request would repeat forever.
    if (more == 0 || length == 0) break;
    offset += length;
  }
  // The loop leaves before adding the last chunk to the offset, so the total is taken from what
  // the destination really holds. For chunks of 100 and 40 bytes the offset still says 100 while
  // the buffer has 140.
  if (ok) offset = mtpbuffer_num_bytes(destination);
  timer_stop(timer);
  // A read that ends before the announced size is a failed download: the
  // slot keeps the original on the camera.
  if (ok && offset != record->size) {
    mtpdevice_log(device, LOGLEVEL_Error, "Sigma download ended early: %s, %llu of %u bytes", record->name,
                  (unsigned long long)offset, record->size);
    ok = false;
  }
  if (!ok) {
    mtpbuffer_free(chunk);
    return false;
  }

  mtpgeneric_report_download_rate(device, timer, offset);
  mtpdevice_log(device, LOGLEVEL_Info, "Sigma download complete: %s, %u bytes", record->name, unsigned(offset));
  // The name is remembered before the record is freed, so mtpsigma_name_known has no gap in which
  // the file would look new. The ring holds 16 names, and after index 15 the oldest is
  // overwritten.
  copy_name(s.recent_names[s.recent_index], record->name);
  s.recent_index = uint8_t((s.recent_index + 1) % 16);
  // The picture's bytes stay in the destination for the session to save: the
  // camera is asked through the chunk buffer from here on.
  if (s.camera_data[13] & 1) wait_saved(device, chunk, record->image_id);
  // Other files of the same picture may still wait for download, so only the last one clears the
  // slot. This record still has its handle at this point and must be left out of the check.
  if (!image_id_busy(device, record->image_id, record)) clear_image(device, chunk, record->image_id);
  // Frees the record for another picture. It comes last because the slot ID and name are read from
  // it above.
  record->handle = 0;
  mtpbuffer_free(chunk);
  return true;
}
