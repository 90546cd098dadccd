// The device session's update step, event dispatch, property cache, tasks and
// the state setters through which drivers report camera state.
#include <algorithm>
#include <cstring>

#include "ob/core/core_assert.h"
#include "ob/core/core_log.h"
#include "ob/core/core_vocab.h"
#include "ob/mtp/mtp_codes.h"
#include "ob/mtp/mtp_device.h"
#include "ob/mtp/mtp_ptpcodes.h"

namespace {


// An unnamed code is printed as four hex digits into scratch, and the result then points there.
// Two names in one log line therefore need two scratch strings, or the second would overwrite the
// first.
const char* code_name(const string_t& name, uint16_t code, string_t& scratch) {
  if (string_has_text(name)) return string_cstr(name);
  string_printf(scratch, "%04x", code);
  return string_cstr(scratch);
}

// Milliseconds between polls. A battery counts as good power from 91 up: at exactly 90 the camera
// is polled each 100 ms during a task and each 1000 ms otherwise, against 20 and 100 ms on mains
// power.
int64_t choose_poll_interval(const mtpdevice_t& obj) {
  const camera_t& cam = obj.camera;
  const bool good_power = cam.power_source == CAMERAPOWERSOURCE_AC ||
                          (cam.power_source == CAMERAPOWERSOURCE_Battery && cam.battery_level > 90);
  if (good_power) return obj.fast_poll ? 20 : 100;
  return obj.fast_poll ? 100 : 1000;
}

// The drive mode is set to single frame for a capture and restored after it.
void override_drivemode(mtpdevice_t& obj) {
  const cameraproperty_t& p = obj.camera.properties[CAMERAPROPERTYTYPE_DriveMode];
  // A mode that already has "Single" in its text is left alone, and nothing is saved for it, so no
  // restore follows.
  if (!p.writable || string_contains(p.value, "Single"_str)) return;
  // Saved before the set, because p refers to the live property and the set may change its value.
  // A non-empty saved mode is what tells restore_drivemode that a restore is owed, hence the clear
  // below when the set fails.
  string_assign(obj.saved_drivemode, p.value);
  if (mtpcameraproperty_set(obj.bindings[CAMERAPROPERTYTYPE_DriveMode], obj, "Single Frame"_str))
    mtpdevice_log(obj, LOGLEVEL_Info, "drive mode overridden for capture: Single Frame");
  else
    string_clear(obj.saved_drivemode);
}

void restore_drivemode(mtpdevice_t& obj) {
  if (string_has_text(obj.saved_drivemode)) {
    String saved;
    string_assign(saved, obj.saved_drivemode);
    if (mtpcameraproperty_set(obj.bindings[CAMERAPROPERTYTYPE_DriveMode], obj, saved))
      mtpdevice_log(obj, LOGLEVEL_Info, "drive mode restored to: %s", string_cstr(saved));
  }
  // Cleared even if the set above failed: each override gets one attempt at a restore, and a
  // second call finds nothing to do.
  string_clear(obj.saved_drivemode);
}

// Run right after a task has started. Something still pending here would mean that an earlier task
// ended without clearing its own state, and two operations would then share one task.
void assert_nothing_pending(const mtpdevice_t& obj) {
  OB_ASSERT(obj.reshoot_object == nullptr);
  OB_ASSERT(obj.identify_pending == false);
  OB_ASSERT(obj.camera.bulb.is_pending == false);
  OB_ASSERT(obj.camera.capture.is_pending == false);
  OB_ASSERT(obj.camera.autofocus.is_pending == false);
  OB_ASSERT(obj.camera.powerzoom.is_pending == false);
}

// Unplugged (the transport saw the device gone): the session ends as lost at
// once, whatever its connection's state, so that the camera shows Lost from
// now on rather than Ready until its transport is retired; what waits on the
// camera fails now rather than at its limit.
bool end_if_gone(mtpdevice_t& obj) {
  if (!obj.device_gone) return false;
  // Skipped once the session is both disconnected and Lost, so later updates do not end it a
  // second time.
  if (obj.connected || obj.camera.status != CAMERASTATUS_Lost) mtpdevice_lost(obj);
  return true;
}

// The caller must have started the task. True means that the driver's hook took the capture on,
// not that a photo exists: the end comes through mtpdevice_capture_completed. On false everything
// set up here is undone and the task has been answered, so the caller must not complete it again.
bool capture_common(mtpdevice_t& obj, bool override_drive) {
  // Set before the hook runs, so that a driver which finishes the capture within the hook finds it
  // pending. The check after the hook then sees it cleared and starts no bound.
  obj.camera.capture.is_pending = true;
  // Resets start to 0, by which the check after the hook can tell whether the driver started the
  // bound itself.
  timer_stop(obj.capture_timer);
  if (override_drive) override_drivemode(obj);
  // Plain captures are refused in bulb mode, which has its own request, and with mirror lockup on.
  if (!obj.camera.bulb.is_enabled && !obj.camera.mirrorlockup.is_enabled &&
      obj.hooks.capture != nullptr && obj.hooks.capture(obj)) {
    // Released by the hook unless its driver starts the bound at a later
    // release of its own.
    if (obj.camera.capture.is_pending && obj.capture_timer.start == 0) mtpdevice_capture_released(obj);
    return true;
  }
  obj.camera.capture.is_pending = false;
  restore_drivemode(obj);
  mtpdevice_task_completed(obj, false);
  return false;
}

// A capture the camera never ends (no photo, no status, a lost event) ends at
// its bound, so its requester is answered and the camera takes the next task.
void end_capture_past_bound(mtpdevice_t& obj) {
  stopwatch_t& bound = obj.capture_timer;
  // timer_update is false for a timer that has run out and also for one that was not started.
  // Without the test of start, a capture whose driver has yet to start the bound would time out at
  // once.
  if (!obj.camera.capture.is_pending || bound.start == 0 || timer_update(bound)) return;
  // The reason is noted first, because the completion after it ends the task and reports the
  // failure.
  mtpdevice_capture_timed_out(obj, bound);
  mtpdevice_capture_completed(obj, false);
}

// A capture held over an unplug whose photo the camera's next session has not
// found in time: it fails, naming what cut its photo off.
void end_held_capture_past_bound(mtpdevice_t& obj) {
  // A task_id of 0 means that no capture is held. An until of 0 means one held without a deadline,
  // as over a reopen, which must not expire here.
  if (obj.held.task_id == 0 || obj.held.until == 0 || time_ticks() < obj.held.until) return;
  mtpdevice_log(obj, LOGLEVEL_Error, "capture's photo %08x not found again within its bound after the unplug",
                obj.held.handle);
  mtpdevice_fail_held_capture(obj);
}

// Seconds of a shutter speed's text: "1/250", "1/2.5", "2.5", "30\"".
int64_t shutter_text_ms(const string_t& text) {
  // Reads digits into num, then into den after a slash. "1/250" gives 1 / 250 * 1000 = 4 ms,
  // "1/2.5" gives 400 ms and 30 with its seconds mark 30000 ms. Text in another form, such as a
  // word, gives 0, so the bound is then the processing time alone.
  const char* s = string_cstr(text);
  const uint64_t n = string_length(text);
  if (n == 0 || n > 16) return 0;
  double num = 0, den = 1, scale = 1;
  double* part = &num;
  bool digits = false, point = false;
  for (uint64_t i = 0; i < n; ++i) {
    const char c = s[i];
    if (c >= '0' && c <= '9') {
      digits = true;
      // Each digit after the point weighs a tenth of the one before: for "2.5" scale becomes 0.1
      // and 5 * 0.1 is added to 2.
      if (point) {
        scale /= 10;
        *part += (c - '0') * scale;
      } else {
        *part = *part * 10 + (c - '0');
      }
    } else if (c == '.' && !point) {
      point = true;
    } else if (c == '/' && part == &num && digits) {
      // From here digits go to the denominator, which starts afresh with its own point and scale.
      // Clearing digits makes "1/" fail the final check, and since part has moved on, a second
      // slash is rejected.
      part = &den;
      den = 0;
      point = false;
      scale = 1;
      digits = false;
    } else if (c == '"' && i + 1 == n) {
      // The seconds mark is accepted as the last character alone. Anywhere else the text counts as
      // unreadable.
      break;
    } else {
      return 0;
    }
  }
  // Rejects text without digits in its last number and a zero denominator such as "1/0", so the
  // division below is defined.
  if (!digits || den <= 0) return 0;
  // A day at most: a camera's own value, never an overflow.
  const double ms = num / den * 1000.0;
  // Rounded to the nearest millisecond: 1/60 s is 16.67 and gives 17, while 1/8000 s is 0.125 and
  // gives 0.
  return ms >= 86400000.0 ? 86400000 : int64_t(ms + 0.5);
}

}  // namespace

// --- capture bound ------------------------------------------------------------------

void mtpdevice_capture_timed_out(mtpdevice_t& obj, const stopwatch_t& timer, const char* missing) {
  const long long ms = (long long)time_from_ticks(timer.elapsed, TIMEUNIT_Milliseconds);
  mtpdevice_log(obj, LOGLEVEL_Error, "%s capture timed out after %lld ms: %s", string_cstr(obj.camera.model), ms,
                missing);
  mtpdevice_note_failure(obj, "capture timed out after " + std::to_string(ms) + " ms: " + missing);
}

int64_t mtpdevice_exposure_ms(mtpdevice_t& obj) {
  // The standard exposure time counts tenths of a millisecond; 0xFFFFFFFF is
  // bulb, whose time the bulb request gives.
  const mtpdevicepropdesc_t* desc = mtpdevice_find_property(obj, MTPPROP_ExposureTime);
  // A property that is absent, not valid or of another data type is passed over, and the shutter
  // speed's text is used in its place.
  if (desc != nullptr && desc->is_valid && desc->current_value.type == MTPDATATYPE_UINT32) {
    const uint32_t exposure = mtpvalue_get_uint(desc->current_value);
    // 1/250 s is stored as 40 and gives 4 ms. The division drops the rest, so exposures under a
    // millisecond count as 0, which hardly matters beside the processing time.
    return exposure == 0xFFFFFFFFu ? 0 : int64_t(exposure) / 10;
  }
  return shutter_text_ms(obj.camera.properties[CAMERAPROPERTYTYPE_ShutterSpeed].value);
}

// A negative exposure_ms asks for the camera's current exposure to be read. Zero says that the
// exposure is already over and leaves just the processing time, which a driver can set for itself
// through the hooks. A 30 second exposure adds 30000 ms to it.
int64_t mtpdevice_capture_bound_ms(mtpdevice_t& obj, int64_t exposure_ms) {
  const int64_t processing =
      obj.hooks.capture_processing_ms > 0 ? obj.hooks.capture_processing_ms : MTPDEVICE_CAPTURE_PROCESSING_MS;
  return processing + (exposure_ms >= 0 ? exposure_ms : mtpdevice_exposure_ms(obj));
}

// Starts the bound afresh from now. A driver whose shutter opens later than its capture hook calls
// this at that moment, so that the wait before it does not eat into the bound.
void mtpdevice_capture_released(mtpdevice_t& obj, int64_t exposure_ms) {
  timer_start(obj.capture_timer, mtpdevice_capture_bound_ms(obj, exposure_ms), TIMEUNIT_Milliseconds);
}

// --- update ------------------------------------------------------------------------

uint32_t mtpdevice_update(mtpdevice_t& obj) {
  // The rule that the setters and tasks keep between updates: the camera is Busy exactly while a
  // task is pending or downloads are queued. Code that changes one of these must change the status
  // with it.
  if (obj.camera.status == CAMERASTATUS_Busy)
    OB_ASSERT(obj.task_pending || !array_is_empty(obj.pending_downloads));
  else
    OB_ASSERT(obj.task_pending == false && array_is_empty(obj.pending_downloads));
  // Runs before the early return below, since a held capture has to expire even while there is no
  // connection.
  end_held_capture_past_bound(obj);
  // Nothing past this line runs without a working connection. The changes are returned all the
  // same, so the owner still sees what happened before, such as the loss itself.
  if (end_if_gone(obj) || !obj.connected || obj.comm_failed) return obj.changes;

  // Stopping the timer makes timer_update false just below, so activity leads to a poll in this
  // same update.
  if (obj.has_activity != nullptr && obj.has_activity(obj.user_data)) timer_stop(obj.poll_timer);

  if (obj.hooks.poll != nullptr && !timer_update(obj.poll_timer)) {
    obj.hooks.poll(obj);
    mtpdevice_retry_waiting_photos(obj);
    const int64_t interval = choose_poll_interval(obj);
    if (interval != obj.poll_interval) {
      obj.poll_interval = interval;
      mtpdevice_log(obj, LOGLEVEL_Info, "camera poll timer updated to: %lld", (long long)interval);
    }
    // Restarted after the poll has finished: the interval is a pause between polls, and a slow
    // poll is not followed at once by another.
    timer_start(obj.poll_timer, obj.poll_interval, TIMEUNIT_Milliseconds);
  }

  // Dispatched after the poll, so events queued by it are handled in the same update.
  if (!array_is_empty(obj.event_queue)) {
    for (uint64_t i = 0; i < array_size(obj.event_queue); ++i) {
      // Copied, because a handler may push to the queue and move its storage. The size is read
      // again on each turn, so events added by a handler are handled too, before the clear.
      const mtpevent_t e = *array_at(obj.event_queue, i);
      if (obj.hooks.handle_event != nullptr) obj.hooks.handle_event(obj, e.code, e.param);
    }
    array_clear(obj.event_queue);
  }

  if (obj.flags & MTPDEVICEFLAG_Identify) {
    // Cleared before the work, as are the flags below, so that a request raised meanwhile is kept
    // for a later step or the next update.
    obj.flags &= ~MTPDEVICEFLAG_Identify;
    // Identification starts from the defaults, but a task the camera is still
    // working on (a capture whose events have not come yet) keeps its place:
    // its requester waits for the reply, and the camera stays busy until then.
    const bool task_pending = obj.task_pending;
    const bool fast_poll = obj.fast_poll;
    const uint32_t task_id = obj.task_id;
    String task_origin;
    string_assign(task_origin, obj.task_origin);
    // Runs before the cards and the properties, so that those steps work on what the
    // identification found.
    mtpdevice_identify(obj);
    if (task_pending) {
      obj.task_pending = true;
      obj.fast_poll = fast_poll;
      obj.task_id = task_id;
      string_assign(obj.task_origin, task_origin);
    }
  }
  if (obj.flags & MTPDEVICEFLAG_Cards) {
    obj.flags &= ~MTPDEVICEFLAG_Cards;
    mtpdevice_query_cards(obj);
  }

  const uint32_t prop_flags = MTPDEVICEFLAG_PropertyValues | MTPDEVICEFLAG_PropertyDescs;
  if (!array_is_empty(obj.refresh_codes) || (obj.flags & prop_flags) != 0) {
    obj.flags &= ~prop_flags;
    for (uint64_t i = 0; i < array_size(obj.refresh_codes); ++i) {
      mtpdevicepropdesc_t* desc = mtpdevice_find_property(obj, *array_at(obj.refresh_codes, i));
      // The camera may report a code that is not in its property list. There is nothing to mark
      // for it.
      if (desc == nullptr) continue;
      // Both go stale because a change event names just the property: its allowed values may have
      // changed along with the current one.
      desc->desc_stale = true;
      desc->value_stale = true;
    }
    array_clear(obj.refresh_codes);
    // Every binding is refreshed, not just those of the codes above. A property flag raised during
    // this loop stays up and brings another pass at the next update.
    for (mtpcameraproperty_t& b : obj.bindings) mtpcameraproperty_refresh(b, obj);
  }

  // Placed before the check of the capture's bound, so that a capture completed by this update's
  // poll, events or task step is not reported as timed out.
  mtpdevice_task_step(obj);
  end_capture_past_bound(obj);
  mtpdevice_delete_kept_photos(obj);

  // After a connect: relink the database's photos to the card, then the
  // automatic import; each runs as a task of its own, one per update.
  // A photo that a transfer error left on the card is fetched again once the
  // camera's new connection has found it there.
  if (obj.post_connect) {
    // Each flag of this chain is cleared before its work starts, so a step that fails is not
    // repeated on every update.
    obj.post_connect = false;
    // Without a relink to do, the photos are fetched again at once. Otherwise that waits for the
    // relink step below.
    if (!mtpdevice_begin_relink(obj)) mtpdevice_fetch_again(obj);
  } else if (obj.relink_pending) {
    obj.relink_pending = false;
    const bool ok = mtpdevice_relink(obj);
    // mtpdevice_task_completed asserts a pending task, and the relink may have returned with its
    // task already ended.
    if (obj.task_pending) mtpdevice_task_completed(obj, ok);
    mtpdevice_fetch_again(obj);
  } else if (obj.import_wanted) {
    obj.import_wanted = false;
    mtpdevice_begin_import(obj);
  } else if (obj.import_pending) {
    obj.import_pending = false;
    const bool ok = mtpdevice_import_card(obj);
    if (obj.task_pending) mtpdevice_task_completed(obj, ok);
  }
  // Found gone by a transaction of this update.
  end_if_gone(obj);
  return obj.changes;
}

namespace {

// True when the next update would have nothing to do but run its timers. New state that makes the
// update act must be added here as well, or the owner may sleep through it.
bool is_quiet(mtpdevice_t& obj) {
  const camera_t& cam = obj.camera;
  if (!obj.connected || obj.comm_failed || cam.status != CAMERASTATUS_Ready || obj.task_pending || obj.fast_poll)
    return false;
  if (obj.flags != 0 || !array_is_empty(obj.refresh_codes) || !array_is_empty(obj.event_queue) ||
      !array_is_empty(obj.pending_downloads) || !obj.waiting_photos.empty() || !obj.deletions_due.empty())
    return false;
  if (obj.post_connect || obj.relink_pending || obj.import_wanted || obj.import_pending || obj.identify_pending ||
      obj.reshoot_object != nullptr)
    return false;
  if (obj.liveview_wanted || cam.liveview.is_enabled || cam.video.is_enabled || cam.video.is_pending ||
      cam.bulb.is_pending || cam.capture.is_pending || cam.autofocus.is_pending || cam.powerzoom.is_pending)
    return false;
  // Asked last, after the plain field tests have passed. Without the callback no activity can be
  // reported, and the device counts as quiet.
  return obj.has_activity == nullptr || !obj.has_activity(obj.user_data);
}

// Whole milliseconds, rounded up: waiting that long finds the timer run out.
int64_t millis_left(stopwatch_t& timer) {
  const int64_t per_ms = time_to_ticks(1, TIMEUNIT_Milliseconds);
  const int64_t ticks = timer_remaining(timer, TIMEUNIT_Ticks);
  // With 10 ticks to a millisecond, 41 ticks left give (41 + 9) / 10 = 5. Rounding down to 4 would
  // wake the owner a moment early, with the timer still running.
  return (ticks + per_ms - 1) / per_ms;
}

}  // namespace

// How long the owner can wait before the next update: -1 when the device is not quiet, 0 when a
// timer is already due, and otherwise the time to the nearest timer, at most limit.
int64_t mtpdevice_quiet_millis(mtpdevice_t& obj, int64_t limit) {
  if (!is_quiet(obj)) return -1;
  int64_t ms = limit;
  // A timer that never ran counts as run out, as in the update.
  if (obj.hooks.poll != nullptr) ms = std::min(ms, millis_left(obj.poll_timer));
  // Each timer counts just when its hook is set. The update ignores the others, and as they read
  // as run out they would keep the answer at 0.
  if (obj.hooks.refresh_battery != nullptr) ms = std::min(ms, millis_left(obj.battery_timer));
  if (obj.hooks.liveview_status != nullptr) ms = std::min(ms, millis_left(obj.liveview_status_timer));
  if (obj.hooks.video_status != nullptr) ms = std::min(ms, millis_left(obj.video_status_timer));
  return std::max<int64_t>(ms, 0);
}

bool mtpdevice_poll_due(mtpdevice_t& obj) {
  return obj.hooks.poll != nullptr && timer_remaining(obj.poll_timer, TIMEUNIT_Ticks) == 0;
}

// Brings a poll forward when it is nearly due. The cap at half the interval keeps polls from
// crowding: at 1000 ms, a request for 800 is cut to 500, so the poll moves only if at most 500 ms
// are left. At 100 ms, a request for 30 stands.
void mtpdevice_poll_early(mtpdevice_t& obj, int64_t within_ms) {
  const int64_t within = std::min(within_ms, obj.poll_interval / 2);
  if (obj.hooks.poll != nullptr && timer_remaining(obj.poll_timer, TIMEUNIT_Ticks) <=
                                       time_to_ticks(within, TIMEUNIT_Milliseconds))
    timer_stop(obj.poll_timer);
}

// For the owner to call once it has taken in the changes. The flags, the property masks and the
// lists describe the same changes and are emptied together. Until then further updates add to
// them.
void mtpdevice_clear_changes(mtpdevice_t& obj) {
  obj.changes = 0;
  obj.updated_propertyvalue = 0;
  obj.updated_propertyrange = 0;
  array_clear(obj.changed_objects);
  array_clear(obj.completed_tasks);
  obj.task_failures.clear();
}

void mtpdevice_task_step(mtpdevice_t& obj) {
  camera_t& cam = obj.camera;
  // The battery is read when its flag is raised or its minute is over. The timer restarts in both
  // cases, so a flagged read also puts off the regular one.
  if (obj.hooks.refresh_battery != nullptr &&
      ((obj.flags & MTPDEVICEFLAG_Battery) != 0 || !timer_update(obj.battery_timer))) {
    obj.flags &= ~MTPDEVICEFLAG_Battery;
    obj.hooks.refresh_battery(obj);
    timer_start(obj.battery_timer, 60, TIMEUNIT_Seconds);
  }
  if (obj.hooks.liveview_status != nullptr && !timer_update(obj.liveview_status_timer)) {
    obj.hooks.liveview_status(obj);
    // The state is checked more often while the live view runs, which shows sooner that the camera
    // has ended it.
    timer_start(obj.liveview_status_timer, cam.liveview.is_enabled ? 2 : 5, TIMEUNIT_Seconds);
  }
  // Turns the live view back on if it is wanted but has gone off. It waits for a capture or
  // autofocus to end, and mtpdevice_enable_liveview refuses while the device is not idle, so this
  // is tried again at later updates.
  if (obj.liveview_wanted && !cam.liveview.is_enabled && !cam.capture.is_pending &&
      !cam.autofocus.is_pending)
    mtpdevice_enable_liveview(obj, true);
  if (obj.hooks.liveview_download != nullptr && cam.liveview.is_enabled && !cam.capture.is_pending &&
      !timer_update(obj.liveview_frame_timer)) {
    if (cam.video.is_enabled) {
      // A rate of 0 stops the frames, and the test also keeps the division below from dividing by
      // zero.
      if (cam.liveview.video_fps > 0) {
        mtpdevice_liveview_download(obj);
        timer_start(obj.liveview_frame_timer, 1000 / cam.liveview.video_fps, TIMEUNIT_Milliseconds);
      }
    } else if (cam.liveview.fps > 0) {
      mtpdevice_liveview_download(obj);
      // Zoom that was asked for but is off in the camera, as after a restart of the view, is
      // applied again once a frame has been fetched.
      if (!cam.liveview.zoom_enabled && obj.liveview_zoom_wanted) mtpdevice_liveview_zoom(obj, true);
      // 30 frames a second give 1000 / 30 = 33 ms. Counted from the end of the download, so the
      // true rate lies somewhat below the set one.
      timer_start(obj.liveview_frame_timer, 1000 / cam.liveview.fps, TIMEUNIT_Milliseconds);
    }
  }
  if (obj.hooks.video_status != nullptr && !timer_update(obj.video_status_timer)) {
    obj.hooks.video_status(obj);
    if (cam.video.is_enabled)
      timer_start(obj.video_status_timer, obj.video_status_interval, TIMEUNIT_Milliseconds);
    else
      timer_start(obj.video_status_timer, 5, TIMEUNIT_Seconds);
  }
  // The requested exposure time is over: this ends the bulb, and the capture goes on from there.
  if (cam.bulb.is_pending && !timer_update(obj.bulb_timer)) mtpdevice_bulb_completed(obj, true);
}

// Time until a timer of the running task needs an update, or -1 if there is none. The result is in
// ticks, unlike the milliseconds of mtpdevice_quiet_millis.
int64_t mtpdevice_task_due(mtpdevice_t& obj) {
  // The same conditions as the update's: a timer it would not act on must not
  // count, or the owner would wake for nothing.
  if (!obj.connected || obj.comm_failed) return -1;
  int64_t due = -1;
  // Keeps the nearest timer. A negative due means that none was seen yet, so the first one is
  // taken as it is; a plain minimum would stay at -1.
  const auto sooner = [&due](stopwatch_t& timer) {
    const int64_t left = timer_remaining(timer, TIMEUNIT_Ticks);
    due = due < 0 ? left : std::min(due, left);
  };
  if (obj.task_pending && obj.fast_poll && obj.hooks.poll != nullptr) sooner(obj.poll_timer);
  if (obj.camera.bulb.is_pending) sooner(obj.bulb_timer);
  // A bound that has not been started would read as 0 ticks left and wake the owner again and
  // again for nothing.
  if (obj.camera.capture.is_pending && obj.capture_timer.start != 0) sooner(obj.capture_timer);
  return due;
}

// The caller must have checked that the hook is set, as mtpdevice_task_step does.
void mtpdevice_liveview_download(mtpdevice_t& obj) {
  stopwatch_t t;
  timer_init(t);
  // A timer without an end serves as a stopwatch here: timer_stop hands back the ticks that have
  // passed.
  timer_start(t, 0, TIMEUNIT_Infinite);
  obj.hooks.liveview_download(obj);
  mtpdevice_log(obj, LOGLEVEL_Verbose, "liveview download: %.2f ms",
                double(time_from_ticks(timer_stop(t), TIMEUNIT_Microseconds)) / 1000.0);
}

void mtpdevice_handle_event(mtpdevice_t& obj, uint16_t code, const mtpparams_t& params) {
  String s1, s2;
  const char* name = code_name(MtpEventCode_to_string(obj.protocol, code), code, s1);
  // Just the first parameter is passed on to the drivers, as 0 if the event has none.
  const uint32_t p0 = params.count > 0 ? params.values[0] : 0;
  if (params.count == 0) {
    mtpdevice_log(obj, LOGLEVEL_Info, "PTP event: %s", name);
  } else if (code == MTPEVENT_DevicePropChanged || code == 0xC203) {
    const bool verbose = (obj.protocol == MTPPROTOCOL_Nikon && p0 == 0xD1B1) ||
                         (obj.protocol == MTPPROTOCOL_SonyAlpha && code == 0xC203 && p0 == 0);
    mtpdevice_log(obj, verbose ? LOGLEVEL_Verbose : LOGLEVEL_Info, "PTP event: %s - %04x - %s", name,
                  p0, code_name(MtpDevicePropCode_to_string(obj.protocol, uint16_t(p0)), uint16_t(p0), s2));
  } else {
    mtpdevice_log(obj, LOGLEVEL_Info, "PTP event: %04x %s - %04x", code, name, p0);
  }
  // Nothing is asked of the camera here. Events are recorded as flags, refresh codes or queue
  // entries, and mtpdevice_update does the work in its own order.
  switch (code) {
    case MTPEVENT_StoreAdded:
    case MTPEVENT_StoreRemoved: mtpdevice_raise_flags(obj, MTPDEVICEFLAG_Cards); break;
    case MTPEVENT_DevicePropChanged:
      // No flag is needed, since a non-empty list is enough to start the property refresh. The
      // same code listed twice does no harm: it is marked stale twice and the list is cleared
      // once.
      if (params.count > 0) array_push(obj.refresh_codes, uint16_t(p0 & 0xFFFF));
      break;
    case MTPEVENT_DeviceInfoChanged: mtpdevice_raise_flags(obj, MTPDEVICEFLAG_Identify); break;
    default: {
      mtpevent_t e;
      e.code = code;
      e.param = p0;
      array_push(obj.event_queue, e);
      break;
    }
  }
}

// --- property cache ------------------------------------------------------------------

mtpdevicepropdesc_t* mtpdevice_find_property(mtpdevice_t& obj, uint16_t code) {
  uint64_t index = 0;
  // The search relies on obj.properties staying sorted by code. The key has no descriptor, so the
  // order must rest on the code alone. Null means that the property is not in the list.
  if (!array_find_sorted(obj.properties, mtpdevice_property_t{code, nullptr}, &index)) return nullptr;
  return array_at(obj.properties, index)->desc;
}

// Returns the cached descriptor, reading from the camera just what is stale. Null if the property
// is not listed, a read fails or the result is not valid, so callers must check it.
mtpdevicepropdesc_t* mtpdevice_get_property(mtpdevice_t& obj, uint16_t code, bool force) {
  mtpdevicepropdesc_t* desc = mtpdevice_find_property(obj, code);
  if (desc == nullptr) return nullptr;
  if (force) {
    desc->desc_stale = true;
    desc->value_stale = true;
    // Besides the read below, this has the next update refresh the bindings, so that the camera's
    // properties follow the forced read.
    mtpdevice_raise_flags(obj, MTPDEVICEFLAG_PropertyValues | MTPDEVICEFLAG_PropertyDescs);
  }
  // The version is noted before the reads. Comparing it afterwards shows whether the value really
  // changed, and just a change is logged.
  const int64_t seen_id = desc->value_version.id.load();
  const int64_t seen_counter = desc->value_version.counter.load();
  const uint32_t reads = desc->num_reads;
  // value_stale is tested after the description has been read, so a description read that brings
  // the value along saves the second transaction.
  if (desc->desc_stale && !obj.hooks.read_devicepropdesc(obj, *desc)) return nullptr;
  if (desc->value_stale && !obj.hooks.read_devicepropvalue(obj, *desc)) return nullptr;
  if (!desc->is_valid) return nullptr;

  if (desc->value_pending) {
    switch (mtpdevicepropdesc_check_pending(*desc)) {
      case MTPPENDING_Waiting:
        // Another read is asked for only if this call made one. Otherwise each look at the cache
        // would raise the flag again while the camera is slow to apply the value.
        if (desc->num_reads != reads) mtpdevice_raise_flags(obj, MTPDEVICEFLAG_PropertyValues);
        break;
      case MTPPENDING_Expired: {
        String wanted, current, s;
        OB_ASSERT(obj.hooks.compute_str != nullptr);
        // Both values go through the driver's own text conversion, so the warning shows them in
        // the same form.
        obj.hooks.compute_str(obj, wanted, desc->pending_value, code);
        obj.hooks.compute_str(obj, current, desc->current_value, code);
        mtpdevice_log(obj, LOGLEVEL_Warning, "camera did not apply PTP property: %s - wanted %s, but is %s",
                      code_name(MtpDevicePropCode_to_string(obj.protocol, code), code, s),
                      string_cstr(wanted), string_cstr(current));
        break;
      }
      default: break;
    }
  }
  if (desc->value_version.id.load() == seen_id && desc->value_version.counter.load() == seen_counter)
    return desc;
  OB_ASSERT(obj.hooks.compute_str != nullptr);
  // Turning a value into text is skipped when the line would not be logged.
  if (obj.hooks.compute_str != nullptr && log_is_enabled(LOGLEVEL_Info, LOGCATEGORY_Camera)) {
    String text, s;
    obj.hooks.compute_str(obj, text, desc->current_value, code);
    mtpdevice_log(obj, LOGLEVEL_Info, "PTP property value: %s - %s",
                  code_name(MtpDevicePropCode_to_string(obj.protocol, code), code, s), string_cstr(text));
  }
  return desc;
}

bool mtpdevice_set_property(mtpdevice_t& obj, uint16_t code, const mtpvalue_t& value) {
  mtpdevicepropdesc_t* desc = mtpdevice_find_property(obj, code);
  if (desc == nullptr) return false;
  const bool ok = obj.hooks.write_devicepropvalue(obj, *desc, value);
  // Remembers what was asked for, so that later reads in mtpdevice_get_property can tell whether
  // the camera took it on. A refused write leaves nothing to wait for.
  if (ok) mtpdevicepropdesc_set_pending(*desc, value);
  // Stale after a failed write too: what the camera really holds is read again either way. A true
  // result means that the write was accepted, not that the value is in force.
  desc->value_stale = true;
  mtpdevice_raise_flags(obj, MTPDEVICEFLAG_PropertyValues | MTPDEVICEFLAG_PropertyDescs);
  return ok;
}

bool mtpdevice_set_property_index(mtpdevice_t& obj, uint16_t code, uint64_t index) {
  mtpdevicepropdesc_t* desc = mtpdevice_find_property(obj, code);
  if (desc == nullptr) return false;
  // With three listed values the indexes 0 to 2 are accepted. A property without a list has size 0
  // and refuses each index.
  if (index >= mtpvalue_array_size(desc->dataset.values)) return false;
  mtpvalue_t element;
  mtpvalue_init(element);
  mtpvalue_array_get(element, desc->dataset.values, index);
  const bool ok = mtpdevice_set_property(obj, code, element);
  // The element is owned here and is freed whether or not the write succeeded.
  mtpvalue_free(element);
  return ok;
}

void mtpdevice_invalidate_property(mtpdevice_t& obj, uint16_t code) {
  mtpdevicepropdesc_t* desc = mtpdevice_find_property(obj, code);
  if (desc == nullptr) return;
  mtpdevicepropdesc_invalidate(*desc);
  mtpdevice_raise_flags(obj, MTPDEVICEFLAG_PropertyValues | MTPDEVICEFLAG_PropertyDescs);
}

bool mtpdevice_increment_property(mtpdevice_t& obj, uint8_t type, int32_t step) {
  OB_ASSERT(CameraPropertyType_is_valid(type));
  // The type indexes the bindings, so a bad one is also refused here and not left to the
  // assertion. A camera that is busy with a task takes no property changes from this path.
  if (!CameraPropertyType_is_valid(type) || !mtpdevice_is_idle(obj)) return false;
  return mtpcameraproperty_increment(obj.bindings[type], obj, step);
}

bool mtpdevice_set_camera_property(mtpdevice_t& obj, uint8_t type, const string_t& text) {
  OB_ASSERT(CameraPropertyType_is_valid(type));
  if (!CameraPropertyType_is_valid(type) || !mtpdevice_is_idle(obj)) return false;
  return mtpcameraproperty_set(obj.bindings[type], obj, text);
}

void mtpdevice_property_value_changed(mtpdevice_t& obj, uint8_t type) {
  // One bit for each property type: type 3 sets bit 3, which is 8. The shift needs types below 32.
  obj.updated_propertyvalue |= 1u << type;
  mtpdevice_set_changed(obj, CAMERAUPDATEFLAG_PropertyValue);
}

void mtpdevice_property_range_changed(mtpdevice_t& obj, uint8_t type) {
  // A new range marks the value too, so those who watch just the values also look again.
  obj.updated_propertyvalue |= 1u << type;
  obj.updated_propertyrange |= 1u << type;
  mtpdevice_set_changed(obj, CAMERAUPDATEFLAG_PropertyValue | CAMERAUPDATEFLAG_PropertyRange);
}

// --- tasks ---------------------------------------------------------------------------

bool mtpdevice_start_task(mtpdevice_t& obj, uint32_t task_id, const string_t& origin) {
  // Just one task runs at a time. A request that comes while the device is not idle is refused,
  // not queued.
  if (mtpdevice_is_idle(obj)) {
    // A failure left by an earlier task must not be given as the reason for this one.
    obj.last_failure.clear();
    obj.fast_poll = true;
    obj.task_id = task_id;
    // A copy: a request's origin is read in place from the message, which is
    // gone once the request is handled, and the task and its photos keep it.
    string_copy(obj.task_origin, origin);
    obj.task_pending = true;
    // Makes the next update poll at once. The new fast interval then applies from that poll on.
    timer_stop(obj.poll_timer);
    mtpdevice_set_status(obj, CAMERASTATUS_Busy);
    return true;
  }
  // The refused task is answered here as failed, so a caller that gets false must not complete it
  // as well.
  mtpdevice_push_completed(obj, task_id, false, true);
  return false;
}

void mtpdevice_task_completed(mtpdevice_t& obj, bool result) {
  const uint8_t s = obj.camera.status;
  OB_ASSERT(s == CAMERASTATUS_Busy || s == CAMERASTATUS_Lost || s == CAMERASTATUS_Disconnected);
  OB_ASSERT(obj.task_pending);
  // Reported before the id is cleared, as the owner matches the answer to its request by it.
  mtpdevice_push_completed(obj, obj.task_id, result);
  obj.fast_poll = false;
  obj.task_id = 0;
  obj.task_pending = false;
  string_clear(obj.task_origin);
  // Queued downloads keep the camera Busy after the task has ended, and a Lost or Disconnected
  // status is left as it is.
  if (obj.camera.status == CAMERASTATUS_Busy && array_is_empty(obj.pending_downloads))
    mtpdevice_set_status(obj, CAMERASTATUS_Ready);
}

bool mtpdevice_capture(mtpdevice_t& obj, const string_t& origin, uint32_t task_id) {
  if (!mtpdevice_start_task(obj, task_id, origin)) return false;
  assert_nothing_pending(obj);
  return capture_common(obj, true);
}

bool mtpdevice_capture_discard(mtpdevice_t& obj, uint32_t task_id) {
  if (!mtpdevice_start_task(obj, task_id, ""_str)) return false;
  assert_nothing_pending(obj);
  // Set before the capture starts, so that it holds while the hook runs. It is withdrawn if the
  // capture is refused, and otherwise mtpdevice_capture_completed clears it.
  obj.identify_pending = true;
  if (capture_common(obj, true)) return true;
  obj.identify_pending = false;
  return false;
}

bool mtpdevice_capture_latched(mtpdevice_t& obj, int32_t latch_index) {
  // Holds just for the length of this call, where the driver's hook can read it. -1 stands for no
  // latch. The task's id is 0, so no request waits on it.
  obj.latch_index = latch_index;
  bool ok = false;
  if (mtpdevice_start_task(obj, 0, ""_str)) {
    assert_nothing_pending(obj);
    ok = capture_common(obj, true);
  }
  obj.latch_index = -1;
  return ok;
}

namespace {

// The capture's one photo was announced and a broken connection (a halt no
// clear ends, the communication given up, an unplug) cut off its
// information: the reopen that follows reads it, or the camera's next
// session once it is plugged back in, and the capture waits for that.
bool unread_for_the_reopen(const mtpdevice_t& obj) {
  if (obj.capture_unread != 1 || obj.capture_objects > 1 || !obj.task_pending || obj.task_id == 0 ||
      obj.identify_pending || obj.reshoot_object != nullptr || !obj.connected)
    return false;
  for (const mtpwaitingphoto_t& w : obj.waiting_photos)
    if (w.handle == obj.capture_unread_handle) return w.tries > 0 && w.broken_in == obj.connections;
  return false;
}

}  // namespace

// Ends a pending capture, whether a driver saw it finish or its bound ran out. ok is what the
// caller saw: it can still turn into a failure here, or the end can be put off until the
// connection is reopened.
void mtpdevice_capture_completed(mtpdevice_t& obj, bool ok) {
  OB_ASSERT(obj.camera.capture.is_pending);
  timer_stop(obj.capture_timer);
  if (ok && unread_for_the_reopen(obj)) {
    mtpdevice_log(obj, LOGLEVEL_Warning, "capture's photo %08x cut off by the connection: waiting for the reopen",
                  obj.capture_unread_handle);
    // Still bounded should no reopen come.
    mtpdevice_capture_released(obj, 0);
    // The capture and its task both stay pending. If the new bound runs out, this method is called
    // again with ok false, passes over the wait and fails the capture.
    return;
  }
  restore_drivemode(obj);
  // Whatever the driver saw, a photo it could not read is no photo taken.
  if (ok && obj.capture_unread != 0)
    mtpdevice_log(obj, LOGLEVEL_Error, "capture's photo could not be read (%u): it waits on the card",
                  unsigned(obj.capture_unread));
  ok = ok && obj.capture_unread == 0;
  obj.capture_unread = 0;
  if (ok) {
    obj.camera.num_photos_taken += 1;
  } else {
    mtpdevice_log(obj, LOGLEVEL_Error, "capture failed");
    obj.camera.num_photos_failed += 1;
  }
  // Cleared before the task ends, because the next task asserts that none of these are left over.
  obj.camera.capture.is_pending = false;
  obj.identify_pending = false;
  obj.reshoot_object = nullptr;
  mtpdevice_set_changed(obj, CAMERAUPDATEFLAG_Status | CAMERAUPDATEFLAG_Capture);
  // A Reshoot's answer waits for its new files: the task ends, unanswered.
  if (obj.task_pending && mtpdevice_reshoot_hold(obj, ok)) obj.task_id = 0;
  // A capture can also end without a task, and completing one that is not pending would trip an
  // assertion.
  if (obj.task_pending) mtpdevice_task_completed(obj, ok);
}

namespace {

// Takes a capture whose one photo was announced and failed to come out of the
// session, its task ended there without a report: the photo's later download
// answers it.
bool take_capture_out(mtpdevice_t& obj, mtpheldcapture_t& held) {
  // Reset first, so that after a false return its task_id is 0, which the other methods read as no
  // capture held.
  held = mtpheldcapture_t();
  // One photo of a plain capture, announced and read, that failed to come:
  // the camera took it, and a new session can still fetch it.
  // Its photo is the newest object, waiting on the card; other photos that
  // wait there (an earlier shot's) or are queued do not stand in its way.
  if (!obj.camera.capture.is_pending || !obj.task_pending || obj.task_id == 0 || obj.identify_pending ||
      obj.reshoot_object != nullptr)
    return false;
  uint32_t handle = 0;
  std::string key;
  bool waiting = false;
  if (obj.capture_unread == 1 && obj.capture_objects <= 1) {
    // Or its one photo, announced, whose information did not come.
    handle = obj.capture_unread_handle;
  } else {
    if (obj.capture_objects != 1 || obj.capture_unread != 0 || array_is_empty(obj.objects_list)) return false;
    const mtpobject_t* object = *array_at(obj.objects_list, array_size(obj.objects_list) - 1);
    // A photo already saved or held in memory does not need the camera any more, and one that no
    // longer exists cannot be fetched.
    if (object->is_saved || !object->exists || object->in_memory) return false;
    handle = mtpobject_handle(*object);
    key.assign(string_cstr(object->photo.uuid), string_length(object->photo.uuid));
    // Queued and not yet begun when an unplug closed the session: left on
    // the card for the camera's next session all the same.
    waiting = object->fetch_again && handle != 0;
  }
  // A handle of 0 stands for no photo and must not match an entry of the list.
  for (const mtpwaitingphoto_t& w : obj.waiting_photos) waiting = waiting || (handle != 0 && w.handle == handle);
  if (!waiting) return false;
  obj.capture_unread = 0;
  held.task_id = obj.task_id;
  held.handle = handle;
  held.key = key;
  // Kept with the capture, since a task started in the meantime clears last_failure. It is put
  // back if the photo cannot be fetched.
  held.failure = obj.last_failure;
  restore_drivemode(obj);
  timer_stop(obj.capture_timer);
  obj.camera.capture.is_pending = false;
  mtpdevice_set_changed(obj, CAMERAUPDATEFLAG_Status | CAMERAUPDATEFLAG_Capture);
  obj.task_id = 0;  // ended below without a report: the held task goes on
  mtpdevice_task_completed(obj, true);
  return true;
}

}  // namespace

// Taken before a reopen. The result is in held, not in obj.held, and the caller must pass it to
// mtpdevice_resume_capture afterwards, as the task itself has ended and nothing else will answer
// the request.
bool mtpdevice_hold_capture(mtpdevice_t& obj, mtpheldcapture_t& held) {
  if (!take_capture_out(obj, held)) return false;
  mtpdevice_log(obj, LOGLEVEL_Warning, "capture held over the reopen: its photo %08x is still on the card",
                held.handle);
  return true;
}

namespace {

// The tick by which a capture held for the camera's return fails: the
// exposure is over once its photo was announced, so the camera's processing
// is what is left of the capture's bound, from now.
int64_t return_bound(mtpdevice_t& obj) {
  // An absolute tick, compared with time_ticks() by end_held_capture_past_bound.
  return time_ticks() + time_to_ticks(mtpdevice_capture_bound_ms(obj, 0), TIMEUNIT_Milliseconds);
}

void hold_for_return(mtpdevice_t& obj, const mtpheldcapture_t& held) {
  obj.held = held;
  obj.held.until = return_bound(obj);
  mtpdevice_log(obj, LOGLEVEL_Warning,
                "capture held for the camera's return: its photo %08x is still on the card (%lld ms)", held.handle,
                (long long)mtpdevice_capture_bound_ms(obj, 0));
}

}  // namespace

bool mtpdevice_hold_capture_for_replug(mtpdevice_t& obj) {
  if (obj.held.task_id != 0) {
    // Held over a reopen already: from now on the unplug's bound holds it.
    if (obj.held.until == 0) obj.held.until = return_bound(obj);
    return false;
  }
  mtpheldcapture_t held;
  if (!take_capture_out(obj, held)) return false;
  hold_for_return(obj, held);
  return true;
}

// Hands a held capture on to this session. True if there was none or it was taken, false if this
// session already holds one, as there is room for one. The deadline is copied with it and does not
// start again.
bool mtpdevice_take_held_capture(mtpdevice_t& obj, const mtpheldcapture_t& held) {
  if (held.task_id == 0) return true;
  if (obj.held.task_id != 0) return false;
  obj.held = held;
  mtpdevice_log(obj, LOGLEVEL_Info, "capture held since the camera was unplugged: waiting for its photo %08x",
                held.handle);
  return true;
}

// Settles a capture after the reopen in one of four ways: its photo is queued for download, the
// capture waits for the photo's information, it is held until the camera returns, or it fails. The
// first three leave the answer for later.
void mtpdevice_resume_capture(mtpdevice_t& obj, const mtpheldcapture_t& held, bool reopened) {
  if (held.task_id == 0) return;
  mtpobject_t* object = reopened && obj.connected ? mtpdevice_find_object(obj, held.handle) : nullptr;
  if (object != nullptr && object->exists && !object->is_saved) {
    mtpdownload_t entry;
    entry.task_id = held.task_id;
    entry.object = object;
    // Marks that this download answers the capture's request. Should the push fail, none of the
    // waits below applies and the capture is reported as failed.
    entry.ends_capture = true;
    if (array_push(obj.pending_downloads, entry)) {
      // Queued downloads need the Busy status: mtpdevice_update asserts that the two agree.
      mtpdevice_set_status(obj, CAMERASTATUS_Busy);
      mtpdevice_set_changed(obj, CAMERAUPDATEFLAG_PendingDownload);
      return;
    }
  }
  // Its information is still to come: read at the next poll, the photo's
  // download answers the capture.
  if (object == nullptr && reopened && obj.connected && obj.held.task_id == 0) {
    bool waiting = false;
    for (const mtpwaitingphoto_t& w : obj.waiting_photos) waiting = waiting || w.handle == held.handle;
    if (waiting) {
      obj.held = held;
      return;
    }
  }
  // The reopen failed (a halt even the reset leaves): the photo is still on
  // the card, and only the camera's return (plugged back in) can bring it
  // now. The capture waits for that within its bound.
  if (!reopened && obj.held.task_id == 0) {
    hold_for_return(obj, held);
    return;
  }
  // Nothing can fetch the photo now: the capture fails.
  mtpdevice_log(obj, LOGLEVEL_Error, "capture failed: its photo %08x could not be fetched after the reopen",
                held.handle);
  obj.camera.num_photos_failed += 1;
  if (!held.failure.empty()) obj.last_failure = held.failure;
  mtpdevice_set_changed(obj, CAMERAUPDATEFLAG_Status);
  // Reported directly by its id, because the task was already ended when the capture was taken
  // out.
  mtpdevice_push_completed(obj, held.task_id, false);
}

// Runs in two stages: bulb.is_pending while the shutter is open, then capture.is_pending while the
// camera processes the photo. One task spans both, and its answer comes with the end of the
// second.
bool mtpdevice_capture_bulb(mtpdevice_t& obj, const string_t& origin, int64_t count, uint8_t unit,
                            uint32_t task_id) {
  if (!mtpdevice_start_task(obj, task_id, origin)) return false;
  assert_nothing_pending(obj);
  obj.camera.bulb.is_pending = true;
  timer_start(obj.bulb_timer, count, unit);
  // The reverse of a plain capture: the camera has to be in bulb mode already. As the timer starts
  // before the hook, the hook's own time counts towards the exposure.
  if (obj.camera.bulb.is_enabled && !obj.camera.mirrorlockup.is_enabled &&
      obj.hooks.bulb_start != nullptr && obj.hooks.bulb_start(obj))
    return true;
  obj.camera.bulb.is_pending = false;
  timer_stop(obj.bulb_timer);
  mtpdevice_task_completed(obj, false);
  return false;
}

void mtpdevice_bulb_completed(mtpdevice_t& obj, bool ok) {
  OB_ASSERT(obj.camera.bulb.is_pending);
  obj.camera.bulb.is_pending = false;
  timer_stop(obj.bulb_timer);
  // bulb_end is called even when ok is false, so that the exposure is ended on the camera, but not
  // once the camera is lost. If it fails or ok is false, no photo is waited for and the task
  // fails.
  if (obj.camera.status != CAMERASTATUS_Lost && obj.hooks.bulb_end != nullptr &&
      obj.hooks.bulb_end(obj) && ok) {
    obj.camera.capture.is_pending = true;
    // The bulb's time was the exposure: its processing is what is left.
    mtpdevice_capture_released(obj, 0);
    return;
  }
  if (obj.task_pending) mtpdevice_task_completed(obj, false);
}

bool mtpdevice_autofocus(mtpdevice_t& obj, uint32_t task_id) {
  OB_ASSERT(task_id != 0);
  if (!mtpdevice_start_task(obj, task_id, ""_str)) return false;
  assert_nothing_pending(obj);
  obj.camera.autofocus.is_pending = true;
  if (obj.camera.autofocus.is_supported && obj.hooks.autofocus != nullptr && obj.hooks.autofocus(obj))
    return true;
  obj.camera.autofocus.is_pending = false;
  mtpdevice_task_completed(obj, false);
  return false;
}

void mtpdevice_autofocus_completed(mtpdevice_t& obj, bool ok) {
  OB_ASSERT(obj.camera.autofocus.is_pending);
  // Counts each finished attempt, focused or not. is_focused holds the result of the latest.
  obj.camera.num_autofocus += 1;
  obj.camera.autofocus.is_pending = false;
  obj.camera.autofocus.is_focused = ok;
  mtpdevice_set_changed(obj, CAMERAUPDATEFLAG_Autofocus);
  timer_stop(obj.autofocus_timer);
  if (obj.task_pending) mtpdevice_task_completed(obj, ok);
}

// A camera without power zoom has nothing to stop: it did not do it.
bool mtpdevice_powerzoom_stop(mtpdevice_t& obj) {
  if (!obj.camera.powerzoom.is_supported) {
    mtpdevice_note_failure(obj, "camera has no power zoom");
    return false;
  }
  // A zoom at rest counts as stopped. For a moving one the hook asks the camera to stop, and the
  // pending state is cleared by mtpdevice_powerzoom_completed.
  if (!obj.camera.powerzoom.is_pending) return true;
  return obj.hooks.powerzoom_stop != nullptr && obj.hooks.powerzoom_stop(obj);
}

bool mtpdevice_powerzoom_position(mtpdevice_t& obj, int32_t target, uint32_t task_id) {
  // An earlier move is stopped first. If its task is still pending after that,
  // mtpdevice_start_task refuses the new one.
  mtpdevice_powerzoom_stop(obj);
  if (!mtpdevice_start_task(obj, task_id, ""_str)) return false;
  obj.camera.powerzoom.is_pending = true;
  if (obj.hooks.powerzoom_position != nullptr && obj.hooks.powerzoom_position(obj, target)) return true;
  obj.camera.powerzoom.is_pending = false;
  mtpdevice_task_completed(obj, false);
  return false;
}

// Starts no task and sets nothing pending: the result is just whether the driver accepted the
// move.
bool mtpdevice_powerzoom_direction(mtpdevice_t& obj, uint8_t direction) {
  mtpdevice_powerzoom_stop(obj);
  if (!mtpdevice_is_idle(obj) || obj.hooks.powerzoom_direction == nullptr) return false;
  return obj.hooks.powerzoom_direction(obj, direction);
}

void mtpdevice_powerzoom_completed(mtpdevice_t& obj, bool ok) {
  OB_ASSERT(obj.camera.powerzoom.is_pending);
  mtpdevice_log(obj, LOGLEVEL_Info, "powerzoom finished");
  obj.camera.powerzoom.is_pending = false;
  // -1 stands for no target, as the move is over.
  obj.camera.powerzoom.target = -1;
  mtpdevice_set_changed(obj, CAMERAUPDATEFLAG_PowerZoom);
  if (obj.task_pending) mtpdevice_task_completed(obj, ok);
}

bool mtpdevice_video(mtpdevice_t& obj, bool on, uint32_t task_id) {
  // With a task id the switch runs as a task, which mtpdevice_video_completed ends. Without one,
  // recording can just be turned off, and the outcome is known at once.
  if (task_id != 0) {
    if (!mtpdevice_start_task(obj, task_id, ""_str)) return false;
    obj.camera.video.is_pending = true;
    if (obj.camera.video.is_supported && obj.hooks.video != nullptr && obj.hooks.video(obj, on))
      return true;
    obj.camera.video.is_pending = false;
    mtpdevice_task_completed(obj, false);
    return false;
  }
  OB_ASSERT(task_id != 0 || on == false);
  if (on || !mtpdevice_is_idle(obj) || !obj.camera.video.is_supported || obj.hooks.video == nullptr)
    return false;
  if (!obj.hooks.video(obj, false)) return false;
  // No completion follows on this path, so the state is set here.
  obj.camera.video.is_enabled = false;
  obj.camera.video.is_pending = false;
  obj.camera.video.elapsed_time = 0;
  mtpdevice_set_changed(obj, CAMERAUPDATEFLAG_Video);
  return true;
}

void mtpdevice_video_completed(mtpdevice_t& obj, bool recording, bool ok) {
  // A report without a switch under way is ignored, so drivers may call this more than once.
  if (!obj.camera.video.is_pending) return;
  // Runs without an end for as long as the recording lasts. mtpdevice_set_video_state reads the
  // elapsed time from it.
  if (recording) timer_start(obj.video_timer, 0, TIMEUNIT_Infinite); else timer_stop(obj.video_timer);
  obj.camera.video.is_pending = false;
  obj.camera.video.is_enabled = recording;
  mtpdevice_set_changed(obj, CAMERAUPDATEFLAG_Video);
  if (obj.task_pending) mtpdevice_task_completed(obj, ok);
}

// --- immediate requests ----------------------------------------------------------

bool mtpdevice_enable_liveview(mtpdevice_t& obj, bool on) {
  if (!mtpdevice_is_idle(obj) || obj.hooks.enable_liveview == nullptr || !obj.hooks.enable_liveview(obj, on))
    return false;
  // Remembered only after the driver accepted it. While it is set, mtpdevice_task_step turns a
  // view that went off back on, and turning the view off here withdraws that wish.
  obj.liveview_wanted = on;
  return true;
}

bool mtpdevice_liveview_zoom(mtpdevice_t& obj, bool on) {
  if (!mtpdevice_is_idle(obj) || obj.hooks.liveview_zoom == nullptr || !obj.hooks.liveview_zoom(obj, on))
    return false;
  // Kept so that mtpdevice_task_step can zoom again when the view comes back without it.
  obj.liveview_zoom_wanted = on;
  return true;
}

// Like the requests around it, refused and not queued while a task runs. No wish is kept, so the
// step is not repeated later.
bool mtpdevice_liveview_focus(mtpdevice_t& obj, uint8_t step) {
  return mtpdevice_is_idle(obj) && obj.hooks.liveview_focus != nullptr && obj.hooks.liveview_focus(obj, step);
}

bool mtpdevice_liveview_dof(mtpdevice_t& obj, bool on) {
  return mtpdevice_is_idle(obj) && obj.hooks.liveview_dof != nullptr && obj.hooks.liveview_dof(obj, on);
}

bool mtpdevice_liveview_position(mtpdevice_t& obj, int32_t x, int32_t y) {
  return mtpdevice_is_idle(obj) && obj.hooks.liveview_position != nullptr &&
         obj.hooks.liveview_position(obj, x, y);
}

bool mtpdevice_press_shutterbutton(mtpdevice_t& obj, uint8_t state) {
  return mtpdevice_is_idle(obj) && obj.hooks.shutter_button != nullptr &&
         obj.hooks.shutter_button(obj, state, 0, 0);
}

bool mtpdevice_set_clock(mtpdevice_t& obj, int64_t count, uint8_t unit) {
  if (!mtpdevice_is_idle(obj) || obj.hooks.write_clock == nullptr || !obj.hooks.write_clock(obj, count, unit))
    return false;
  // Read back from the camera, so that what is known of its clock is what it really took on. A
  // failed read does not undo the successful write.
  mtpdevice_read_clock(obj);
  return true;
}

bool mtpdevice_read_clock(mtpdevice_t& obj) {
  if (!mtpdevice_is_idle(obj) || obj.hooks.read_clock == nullptr) return false;
  return obj.hooks.read_clock(obj);
}

bool mtpdevice_format_cards(mtpdevice_t& obj) {
  return obj.hooks.format_cards != nullptr && obj.hooks.format_cards(obj);
}

bool mtpdevice_query_cards(mtpdevice_t& obj) {
  if (obj.hooks.get_storage_ids == nullptr) return false;
  array_t<uint32_t> ids;
  array_init(ids);
  if (!obj.hooks.get_storage_ids(obj, ids)) {
    // On failure the last known number of cards stays, so a failed query is not taken for a
    // removed card.
    array_free(ids);
    mtpdevice_log(obj, LOGLEVEL_Error, "failed to query camera memory cards");
    return false;
  }
  uint32_t count = 0;
  for (uint64_t i = 0; i < array_size(ids); ++i)
    if ((*array_at(ids, i) & 0xFFFF) != 0) ++count;
  array_free(ids);
  if (count != obj.camera.num_cards) {
    if (obj.camera.num_cards >= count)
      mtpdevice_log(obj, LOGLEVEL_Info, "memory card(s) removed in camera: %u card(s)", count);
    else
      mtpdevice_log(obj, LOGLEVEL_Info, "memory card(s) detected in camera: %u card(s)", count);
    obj.camera.num_cards = count;
    mtpdevice_set_changed(obj, CAMERAUPDATEFLAG_MemoryCard);
  }
  return true;
}

void mtpdevice_set_batch_num(mtpdevice_t& obj, uint32_t num) {
  obj.camera.batch_num = num;
  mtpdevice_set_changed(obj, CAMERAUPDATEFLAG_Status);
}

void mtpdevice_set_liveview_fps(mtpdevice_t& obj, int32_t fps, int32_t video_fps) {
  // A negative rate leaves that setting as it is, while 0 stops the frames in mtpdevice_task_step.
  if (fps >= 0) obj.camera.liveview.fps = uint32_t(fps);
  if (video_fps >= 0) obj.camera.liveview.video_fps = uint32_t(video_fps);
  mtpdevice_set_changed(obj, CAMERAUPDATEFLAG_LiveviewStatus);
}

// --- state setters -------------------------------------------------------------------

void mtpdevice_set_battery(mtpdevice_t& obj, uint8_t source, int32_t level) {
  // Drivers report at each poll, so an unchanged report returns without raising a flag. Most
  // setters below follow the same rule, which keeps the owner from redrawing for nothing.
  if (obj.camera.power_source == source && obj.camera.battery_level == level) return;
  obj.camera.power_source = source;
  obj.camera.battery_level = level;
  mtpdevice_set_changed(obj, CAMERAUPDATEFLAG_Power);
}

void mtpdevice_set_bulb_mode(mtpdevice_t& obj, bool enabled) {
  if (obj.camera.bulb.is_enabled == enabled) return;
  obj.camera.bulb.is_enabled = enabled;
  mtpdevice_set_changed(obj, CAMERAUPDATEFLAG_Bulb);
}

void mtpdevice_set_liveview_status(mtpdevice_t& obj, bool enabled, bool zoom, bool dof) {
  auto& lv = obj.camera.liveview;
  if (lv.is_enabled == enabled && lv.zoom_enabled == zoom && lv.dof_enabled == dof) return;
  if (lv.is_enabled != enabled) {
    // Counted afresh each time the view goes on or off. A change of zoom or depth of field alone
    // keeps the count.
    lv.num_frames = 0;
    mtpdevice_log(obj, LOGLEVEL_Info, "liveview status changed: %s", enabled ? "enabled" : "disabled");
  }
  lv.is_enabled = enabled;
  lv.zoom_enabled = zoom;
  lv.dof_enabled = dof;
  mtpdevice_set_changed(obj, CAMERAUPDATEFLAG_LiveviewStatus);
}

void mtpdevice_set_liveview_enabled(mtpdevice_t& obj, bool enabled) {
  auto& lv = obj.camera.liveview;
  // For drivers that know just the on or off state: the other two are passed on as they stand.
  mtpdevice_set_liveview_status(obj, enabled, lv.zoom_enabled, lv.dof_enabled);
}

void mtpdevice_set_liveview_area(mtpdevice_t& obj, uint32_t width, uint32_t height,
                                 const rect& sensor_region, const rect& af_region) {
  auto& lv = obj.camera.liveview;
  // Size and regions are compared and stored as one, so that a change in one of them does not
  // leave the others out of step with it.
  if (lv.sensor_width == width && lv.sensor_height == height && rect_eq(lv.sensor_region, sensor_region) &&
      rect_eq(lv.af_region, af_region))
    return;
  lv.sensor_width = width;
  lv.sensor_height = height;
  lv.sensor_region = sensor_region;
  lv.af_region = af_region;
  mtpdevice_set_changed(obj, CAMERAUPDATEFLAG_LiveviewStatus);
}

void mtpdevice_liveview_frame_received(mtpdevice_t& obj) {
  obj.camera.liveview.num_frames += 1;
  // Raised for each frame, with no comparison: a new image counts as a change even if it looks the
  // same.
  mtpdevice_set_changed(obj, CAMERAUPDATEFLAG_LiveviewStatus | CAMERAUPDATEFLAG_LiveviewImage);
}

void mtpdevice_set_mirrorlockup(mtpdevice_t& obj, bool supported, bool enabled, bool flag) {
  auto& m = obj.camera.mirrorlockup;
  if (m.is_supported == supported && m.is_enabled == enabled && m.vendor_flag == flag) return;
  m.is_supported = supported;
  m.is_enabled = enabled;
  m.vendor_flag = flag;
  mtpdevice_set_changed(obj, CAMERAUPDATEFLAG_MirrorLockup);
}

void mtpdevice_set_objects_per_capture(mtpdevice_t& obj, uint32_t count) {
  if (obj.camera.photos_per_capture == count) return;
  obj.camera.photos_per_capture = count;
  mtpdevice_set_changed(obj, CAMERAUPDATEFLAG_Status);
}

void mtpdevice_set_shutterbutton(mtpdevice_t& obj, bool supported, uint8_t state) {
  auto& s = obj.camera.shutterbutton;
  if (s.is_supported == supported && s.state == state) return;
  s.is_supported = supported;
  s.state = state;
  mtpdevice_set_changed(obj, CAMERAUPDATEFLAG_ShutterButton);
}

void mtpdevice_set_video_state(mtpdevice_t& obj, bool supported, bool recording) {
  auto& v = obj.camera.video;
  // The elapsed time is part of the comparison, so while recording a report raises the flag
  // whenever the time has moved on. Otherwise it is 0 and repeated reports stay silent.
  const int64_t elapsed = recording ? timer_elapsed(obj.video_timer, TIMEUNIT_Milliseconds) : 0;
  if (v.is_supported == supported && v.is_enabled == recording && v.elapsed_time == elapsed) return;
  v.is_supported = supported;
  v.is_enabled = recording;
  v.elapsed_time = elapsed;
  mtpdevice_set_changed(obj, CAMERAUPDATEFLAG_Video);
}

void mtpdevice_set_powerzoom_position(mtpdevice_t& obj, int32_t position, int32_t target) {
  auto& z = obj.camera.powerzoom;
  // A zoom that reports the same place again is neither logged nor flagged. A new target alone
  // counts as a change.
  if (z.position == position && z.target == target) return;
  z.position = position;
  z.target = target;
  mtpdevice_log(obj, LOGLEVEL_Info, "powerzoom position: %d (target %d)", position, target);
  mtpdevice_set_changed(obj, CAMERAUPDATEFLAG_PowerZoom);
}
