// Grid tasks whose only work is the command: camera, photo and node commands
// routed by their selection, and the commands every node receives.
#include "grid_command.h"
#include "ob/core/core_log.h"
#include "ob/core/core_ranges.h"
#include "ob/db/db_operation.h"
#include "ob/db/db_transaction.h"
#include "ob/grid/grid.h"

using ob::CameraSelection;
using ob::NodeSelection;
using ob::PhotoSelection;

namespace {

// A camera command: the selection first, then the values `write` adds.
template <class F>
void to_cameras(grid_t& grid, uint16_t id, const CameraSelection& s, F&& write) {
  // `&&` stops at the first failure: when the selection cannot be written, `write` is not run and
  // the build callback returns false. The same `s` is used twice, written into the message and
  // then used to route it, so both describe the same cameras. Both callbacks hold references to
  // this call's arguments and must have run by the time it returns.
  grid_issue(
      grid, id, [&](msgbuilder_t& b) { return grid_write_camera_selection(grid, b, s) && write(b); },
      [&](msg_t* msg) { grid_send_cameras(grid, s, msg); });
}
void to_cameras(grid_t& grid, uint16_t id, const CameraSelection& s) {
  // The empty writer returns true, so the result of the build rests on the selection alone.
  to_cameras(grid, id, s, [](msgbuilder_t&) { return true; });
}

// Photo commands here carry nothing but their selection, so unlike to_cameras there is no `write`
// to add values.
void to_photos(grid_t& grid, uint16_t id, const PhotoSelection& s) {
  grid_issue(
      grid, id, [&](msgbuilder_t& b) { return grid_write_photo_selection(grid, b, s); },
      [&](msg_t* msg) { grid_send_photos(grid, s, msg); });
}

template <class F>
void to_everyone(grid_t& grid, uint16_t id, F&& write) {
  // No selection is written: what the receivers learn about the target is only what `write` adds,
  // such as a latch index.
  grid_issue(grid, id, write, [&](msg_t* msg) { grid_broadcast(grid, msg); });
}

// Before a release of every camera issued on this computer (not for another
// computer's request): every node on one batch number.
void batch_step(grid_t& grid, const CameraSelection& s) {
  // Callers run this before their own to_cameras, so that a new batch number is issued ahead of
  // the command that releases the cameras. A selection of any other mode leaves the batch number
  // alone.
  if (grid.handler_requestnode == nullptr && s.mode == CAMERASELECTIONMODE_All) grid_task_sync_batch_num(grid);
}

}  // namespace

// The commands from here to grid_task_power_zoom_stop add no values to the selection and differ
// only in their message id.
void grid_task_autofocus(grid_t& grid, const CameraSelection& s) { to_cameras(grid, GRIDMSG_Autofocus, s); }
void grid_task_check_clocks(grid_t& grid, const CameraSelection& s) { to_cameras(grid, GRIDMSG_CheckClocks, s); }
void grid_task_connect(grid_t& grid, const CameraSelection& s) { to_cameras(grid, GRIDMSG_Connect, s); }
void grid_task_disconnect(grid_t& grid, const CameraSelection& s) { to_cameras(grid, GRIDMSG_Disconnect, s); }
void grid_task_format(grid_t& grid, const CameraSelection& s) { to_cameras(grid, GRIDMSG_Format, s); }
void grid_task_identify(grid_t& grid, const CameraSelection& s) { to_cameras(grid, GRIDMSG_Identify, s); }
void grid_task_import_photos(grid_t& grid, const CameraSelection& s) { to_cameras(grid, GRIDMSG_ImportPhotos, s); }
void grid_task_power_zoom_stop(grid_t& grid, const CameraSelection& s) { to_cameras(grid, GRIDMSG_PowerZoomStop, s); }

// On and off share one message id, and the flag tells them apart; the three enable commands below
// work the same way.
void grid_task_enable_liveview(grid_t& grid, const CameraSelection& s, bool enable) {
  to_cameras(grid, GRIDMSG_EnableLiveview, s, [&](msgbuilder_t& b) { return msgbuilder_add_bool(b, GRIDPARAM_Enable, enable); });
}
void grid_task_enable_liveview_dof(grid_t& grid, const CameraSelection& s, bool enable) {
  to_cameras(grid, GRIDMSG_EnableLiveviewDOF, s,
             [&](msgbuilder_t& b) { return msgbuilder_add_bool(b, GRIDPARAM_Enable, enable); });
}
void grid_task_enable_liveview_zoom(grid_t& grid, const CameraSelection& s, bool enable) {
  to_cameras(grid, GRIDMSG_EnableLiveviewZoom, s,
             [&](msgbuilder_t& b) { return msgbuilder_add_bool(b, GRIDPARAM_Enable, enable); });
}
void grid_task_enable_video(grid_t& grid, const CameraSelection& s, bool enable) {
  to_cameras(grid, GRIDMSG_EnableVideo, s, [&](msgbuilder_t& b) { return msgbuilder_add_bool(b, GRIDPARAM_Enable, enable); });
}

void grid_task_increment_property(grid_t& grid, const CameraSelection& s, uint32_t type, int32_t step) {
  to_cameras(grid, GRIDMSG_IncrementProperty, s, [&](msgbuilder_t& b) {
    // The property type travels as its text, not as its number. The step is signed, so it can be
    // negative.
    return msgbuilder_add_str(b, MSGPARAM_CameraPropertyType, CameraPropertyType_to_string(type)) &&
           msgbuilder_add_s32(b, MSGPARAM_CameraPropertyStep, step);
  });
}

void grid_task_liveview_focus(grid_t& grid, const CameraSelection& s, uint8_t step) {
  to_cameras(grid, GRIDMSG_LiveviewFocus, s, [&](msgbuilder_t& b) {
    // `step` holds a CameraFocusStep value and is sent as that value's text. The power zoom
    // direction and the shutter button state below are passed the same way.
    return msgbuilder_add_str(b, MSGPARAM_CameraLiveviewFocusStep,
                              CameraFocusStep_to_string(static_cast<CameraFocusStep>(step)));
  });
}

void grid_task_set_liveview_fps(grid_t& grid, const CameraSelection& s, int32_t fps, int32_t video_fps) {
  to_cameras(grid, GRIDMSG_LiveviewFPS, s, [&](msgbuilder_t& b) {
    // A negative rate means "not given" and is left out, while 0 is sent. With fps -1 and
    // video_fps 30 only the video rate is added; with both negative the message holds just the
    // selection. The casts to unsigned are reached only for values of 0 or more.
    return (fps < 0 || msgbuilder_add_u32(b, MSGPARAM_CameraLiveviewFPS, static_cast<uint32_t>(fps))) &&
           (video_fps < 0 || msgbuilder_add_u32(b, MSGPARAM_CameraLiveviewVideoFPS, static_cast<uint32_t>(video_fps)));
  });
}

void grid_task_liveview_position(grid_t& grid, const CameraSelection& s, int32_t x, int32_t y) {
  to_cameras(grid, GRIDMSG_LiveviewPosition, s, [&](msgbuilder_t& b) {
    return msgbuilder_add_s32(b, MSGPARAM_CameraLiveviewPositionX, x) &&
           msgbuilder_add_s32(b, MSGPARAM_CameraLiveviewPositionY, y);
  });
}

void grid_task_power_zoom_direction(grid_t& grid, const CameraSelection& s, uint8_t direction) {
  to_cameras(grid, GRIDMSG_PowerZoomDirection, s, [&](msgbuilder_t& b) {
    return msgbuilder_add_str(b, MSGPARAM_CameraPowerZoomDirection,
                              CameraPowerZoomDirection_to_string(static_cast<CameraPowerZoomDirection>(direction)));
  });
}

void grid_task_power_zoom_position(grid_t& grid, const CameraSelection& s, int32_t position) {
  to_cameras(grid, GRIDMSG_PowerZoomPosition, s,
             [&](msgbuilder_t& b) { return msgbuilder_add_s32(b, MSGPARAM_CameraPowerZoomPosition, position); });
}

void grid_task_set_property(grid_t& grid, const CameraSelection& s, uint32_t type, const string_t& value) {
  to_cameras(grid, GRIDMSG_SetProperty, s, [&](msgbuilder_t& b) {
    return msgbuilder_add_str(b, MSGPARAM_CameraPropertyType, CameraPropertyType_to_string(type)) &&
           msgbuilder_add_str(b, MSGPARAM_CameraPropertyValue, value);
  });
}

void grid_task_set_shutter_button(grid_t& grid, const CameraSelection& s, uint8_t state) {
  to_cameras(grid, GRIDMSG_SetShutterButton, s, [&](msgbuilder_t& b) {
    return msgbuilder_add_str(b, MSGPARAM_CameraShutterButton,
                              CameraShutterButtonState_to_string(static_cast<CameraShutterButtonState>(state)));
  });
}

void grid_task_sync_clocks(grid_t& grid, const CameraSelection& s, int64_t offset_ms) {
  // The offset is a signed 64-bit number, so it can be negative as well as positive.
  to_cameras(grid, GRIDMSG_SyncClocks, s,
             [&](msgbuilder_t& b) { return msgbuilder_add_s64(b, MSGPARAM_CameraDateTimeOffset, offset_ms); });
}

void grid_task_shoot(grid_t& grid, const CameraSelection& s, int64_t bulb_ms, const string_t& origin) {
  // Must stay ahead of to_cameras: the nodes are to have the common batch number before they are
  // told to shoot.
  batch_step(grid, s);
  to_cameras(grid, GRIDMSG_Shoot, s, [&](msgbuilder_t& b) {
    // Both values are added on every shoot, a `bulb_ms` of 0 included.
    return msgbuilder_add_s64(b, GRIDPARAM_BulbTimer, bulb_ms) && msgbuilder_add_str(b, MSGPARAM_PhotoOrigin, origin);
  });
}

void grid_task_engage_latch(grid_t& grid, const CameraSelection& s, int32_t latch) {
  batch_step(grid, s);
  to_cameras(grid, GRIDMSG_EngageLatch, s,
             [&](msgbuilder_t& b) { return msgbuilder_add_s32(b, MSGPARAM_CameraLatchIndex, latch); });
}

void grid_task_engage_trigger(grid_t& grid, const CameraSelection& s) {
  batch_step(grid, s);
  to_cameras(grid, GRIDMSG_EngageTrigger, s);
}

// Neither photo command runs batch_step, so a reshoot, unlike a shoot, does not bring the nodes to
// one batch number first.
void grid_task_download(grid_t& grid, const PhotoSelection& s) { to_photos(grid, GRIDMSG_Download, s); }
void grid_task_reshoot(grid_t& grid, const PhotoSelection& s) { to_photos(grid, GRIDMSG_Reshoot, s); }

void grid_task_transfer_log(grid_t& grid, const NodeSelection& s) {
  grid_issue(
      grid, GRIDMSG_TransferLog, [&](msgbuilder_t& b) { return grid_write_node_selection(grid, b, s); },
      [&](msg_t* msg) { grid_send_nodes(grid, s, msg); });
}

void grid_detect_cameras(grid_t& grid) {
  to_everyone(grid, GRIDMSG_DetectCameras, [](msgbuilder_t&) { return true; });
}
void grid_task_cancel_latch(grid_t& grid, int32_t latch) {
  to_everyone(grid, GRIDMSG_CancelLatch, [&](msgbuilder_t& b) { return msgbuilder_add_s32(b, MSGPARAM_CameraLatchIndex, latch); });
}
// Same value as grid_task_cancel_latch under another message id. There is no batch_step here,
// since grid_task_engage_latch runs it before the latch is engaged.
void grid_release_latch(grid_t& grid, int32_t latch) {
  to_everyone(grid, GRIDMSG_ReleaseLatch,
              [&](msgbuilder_t& b) { return msgbuilder_add_s32(b, MSGPARAM_CameraLatchIndex, latch); });
}
// Every engaged latch goes, whoever engaged it.
void grid_release_trigger(grid_t& grid, int32_t interval) {
  // The message names no latch, only the interval.
  to_everyone(grid, GRIDMSG_ReleaseTrigger,
              [&](msgbuilder_t& b) { return msgbuilder_add_s32(b, MSGPARAM_CameraTriggerInterval, interval); });
}
void grid_cancel_trigger(grid_t& grid) {
  to_everyone(grid, GRIDMSG_CancelTrigger, [](msgbuilder_t&) { return true; });
}

namespace {

// A number every node and camera thread refuses would leave them numbering
// differently from the grid: it is not set at all.
bool photo_number_is_settable(const char* what, uint32_t number) {
  if (range_photo_number_is_valid(number)) return true;
  log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "photo %s number not set: %u is outside %lld to %lld", what, number,
             static_cast<long long>(RANGE_MIN_PHOTO_NUMBER), static_cast<long long>(VOCAB_MAX_PHOTO_NUMBER));
  return false;
}

// Shared by grid_set_batch_num and grid_task_sync_batch_num. It neither checks the range nor marks
// the numbering as set: both callers check first, and only the former marks.
void send_batch_num(grid_t& grid, uint32_t number) {
  grid.batch_num = number;
  to_everyone(grid, GRIDMSG_SetBatchNum, [&](msgbuilder_t& b) { return msgbuilder_add_u32(b, MSGPARAM_PhotoBatchNum, number); });
}

}  // namespace

void grid_set_sequence_num(grid_t& grid, uint32_t number) {
  // A refused number changes nothing: the grid's own number, the mark and the nodes all stay as
  // they were.
  if (!photo_number_is_settable("sequence", number)) return;
  grid.sequence_num = number;
  grid_mark_numbering_set(grid, GRIDNUMBER_Sequence);
  to_everyone(grid, GRIDMSG_SetSequenceNum,
              [&](msgbuilder_t& b) { return msgbuilder_add_u32(b, MSGPARAM_PhotoSequenceNum, number); });
}

void grid_set_batch_num(grid_t& grid, uint32_t number) {
  if (!photo_number_is_settable("batch", number)) return;
  grid_mark_numbering_set(grid, GRIDNUMBER_Batch);
  send_batch_num(grid, number);
}

void grid_mark_numbering_set(grid_t& grid, gridnumber_t which) {
  // Set before the statement is looked at, so the flag holds in memory even when the database note
  // below is skipped or fails.
  grid.numbering_set = true;
  ob::DbStatement& st = grid.statements.mark_numbering_set;
  if (!st.isPrepared()) return;
  ob::DbOperation op = st.operation();
  // The numbers kept from photo rows since removed were given before the
  // set: they no longer count either.
  const bool sequence = which == GRIDNUMBER_Sequence;
  // For the sequence number this binds "sequence_num_set" and "sequence_num_given", otherwise the
  // two batch names. They are locals so that the text is still there when op.step() runs.
  const String name(sequence ? "sequence_num_set" : "batch_num_set");
  const String given(sequence ? "sequence_num_given" : "batch_num_given");
  // A failed bind skips the step. The failure is only logged, and the caller goes on to send the
  // number.
  if (!op.bindText(1, name) || !op.bindText(2, given) || !op.step().isValid())
    log_printf(LOGLEVEL_Error, LOGCATEGORY_Database, "failed to note the %s number set",
               which == GRIDNUMBER_Sequence ? "sequence" : "batch");
}

// Runs inside the caller's transaction and does not commit it, so the kept numbers stand or fall
// with the caller's other changes. False means they were not kept; an unprepared statement gives
// false without a log line.
bool grid_keep_numbers_given(grid_t& grid, ob::DbTransaction& tr) {
  ob::DbStatement& st = grid.statements.keep_numbers_given;
  if (!st.isPrepared()) return false;
  ob::DbOperation op = st.operation();
  if (tr.run(op)) return true;
  log_printf(LOGLEVEL_Error, LOGCATEGORY_Database, "failed to keep the numbers given before photo rows are removed");
  return false;
}

bool grid_numbers_given(grid_t& grid, uint32_t& sequence, uint32_t& batch) {
  // Cleared first, so each return of false leaves both numbers at 0.
  sequence = batch = 0;
  ob::DbStatement& st = grid.statements.select_numbers_given;
  if (!st.isPrepared()) return false;
  ob::DbOperation op = st.operation();
  ob::Result<ob::DbOperation::State> state = op.step();
  if (!state.isValid() || state.value() != ob::DbOperation::Row) return false;
  // A column that cannot be read counts as 0 and the result is still true, so a caller can get
  // true with a number of 0.
  sequence = op.columnUInt(0).isValid() ? op.columnUInt(0).value() : 0;
  batch = op.columnUInt(1).isValid() ? op.columnUInt(1).value() : 0;
  return true;
}

// Brings the nodes to the highest batch number when the selected range is uneven. With low 3 and
// high 7, 7 is sent; with both at 7, or a count of 0, nothing is sent. It does not call
// grid_mark_numbering_set, unlike grid_set_batch_num.
void grid_task_sync_batch_num(grid_t& grid) {
  ob::DbStatement& st = grid.statements.select_ready_batch_range;
  if (!st.isPrepared()) return;
  int64_t low = 0, high = 0, count = 0;
  {
    // The inner block ends the database operation before send_batch_num broadcasts.
    ob::DbOperation op = st.operation();
    ob::Result<ob::DbOperation::State> state = op.step();
    if (!state.isValid() || state.value() != ob::DbOperation::Row) return;
    count = op.columnInt64(2).isValid() ? op.columnInt64(2).value() : 0;
    // With a count of 0 the range columns are not read, and low and high stay 0.
    if (count > 0) {
      low = op.columnInt64(0).value();
      high = op.columnInt64(1).value();
    }
  }
  // Only ever up to a number some camera has reached: not a number set.
  if (count > 0 && low != high && photo_number_is_settable("batch", static_cast<uint32_t>(high)))
    send_batch_num(grid, static_cast<uint32_t>(high));
}
