// The transport manager: detection, opening, retiring and reopening of the
// camera thread's devices, and the two tables that find them by key.
#include "ob/cameraserver/cameraserver_manager.h"

#include <algorithm>
#include <new>

#include "ob/cameratransport/cameratransport_context.h"
#include "ob/core/core_assert.h"
#include "ob/core/core_log.h"
#include "ob/core/core_log_limit.h"
#include "ob/core/core_memory.h"
#include "ob/core/core_vocab.h"

namespace {

std::string key_of(const string_t& text) { return std::string(string_cstr(text), string_length(text)); }

trmanagerblock_t& block(trmanager_t& obj) { return *obj.impl; }

void pool_reset(trthreadpool_t& pool) {
  pool.port = -1;
  pool.num_threads = 0;
  pool.next_thread = 0;
}

// Takes one camera object out of the photo store; holders of other references
// see it orphaned.
void forget_object(const mtpobject_t& object, void* user) {
  trmanagerblock_t& m = *static_cast<trmanagerblock_t*>(user);
  auto it = m.objects.find(key_of(object.photo.uuid));
  // Not in the store (a lost camera's photos are not), or the key is now a
  // later record's photo (the camera came back): nothing of this one to take.
  if (it == m.objects.end() || !trobject_is_valid(it->second) || trobject_mtp(it->second) != &object) return;
  trobject_orphan(it->second);
  trobject_release(it->second);
  m.objects.erase(it);
}

// Takes every object of the device's session out of the photo store.
void remove_objects(trmanagerblock_t& m, trdevice_t& device) {
  const mtpdevice_t& mtp = trdevice_mtp_unchecked(device);
  for (uint64_t i = 0; i < array_size(mtp.objects_list); ++i) forget_object(**array_get(mtp.objects_list, i), &m);
}

// Closes, drains and releases a device the manager gives up at close.
void close_and_release(trdevice_t& device) {
  trdevice_close(device);
  // A shot the close held for the camera's return: no transport of this
  // manager takes it on.
  mtpdevice_fail_held_capture(trdevice_mtp_unchecked(device));
  trdevice_drain(device);
  trdevice_release(device);
}

const char* type_name(uint8_t type) { return string_cstr(TransportType_to_string(type)); }

void log_detection(const array_t<transportinfo_t>& detected, const array_t<transportinfo_t>& stale,
                   const array_t<transportinfo_t>& found) {
  String text;
  string_printf(text, "detected devices: %u new, %u stale", unsigned(array_size(found)), unsigned(array_size(stale)));
  for (uint64_t i = 0; i < array_size(stale); ++i) {
    const transportinfo_t& d = *array_get(stale, i);
    string_appendf(text, "\nstale: %s port=%d id=%s", type_name(d.type), int(d.port), string_cstr(d.name));
  }
  for (uint64_t i = 0; i < array_size(found); ++i) {
    const transportinfo_t& d = *array_get(found, i);
    string_appendf(text, "\nnew:   %s port=%d id=%s", type_name(d.type), int(d.port), string_cstr(d.name));
  }
  log_print_string(LOGLEVEL_Info, LOGCATEGORY_Camera, text);
  if (!log_is_enabled(LOGLEVEL_Verbose, LOGCATEGORY_Camera)) return;
  string_printf(text, "detected devices: %u total", unsigned(array_size(detected)));
  for (uint64_t i = 0; i < array_size(detected); ++i) {
    const transportinfo_t& d = *array_get(detected, i);
    string_appendf(text, "\n%s port=%d id=%s", type_name(d.type), int(d.port), string_cstr(d.name));
  }
  log_print_string(LOGLEVEL_Verbose, LOGCATEGORY_Camera, text);
}

// Detection no longer lists the camera: its transport fails from now on (also
// on a transfer thread), and an update pass closes it once it is back.
void mark_gone(trmanagerblock_t& m, const transportinfo_t& info) {
  for (auto it = m.devices.begin(); it != m.devices.end(); ++it) {
    if (!transportinfo_equals(trdevice_descriptor(it->second), info)) continue;
    trdevice_t device = it->second;
    m.devices.erase(it);
    trdevice_set_lost(device);
    if (!OB_ASSERT(array_push(m.pending_disconnect, device))) trdevice_release(device);
    return;
  }
}

// A held shot whose camera is not back in time: it fails, named by what cut
// its photo off; the photo itself is still fetched once the camera is back.
void fail_hold(trmanagerblock_t& m, const std::string& camera_key, trmanagerblock_t::leftoncard_t& left) {
  log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "capture failed: photo %08x of camera %s not back within its bound",
             unsigned(left.held.handle), camera_key.c_str());
  m.failed_holds.push_back(trfailedhold_t{left.held.task_id, camera_key, left.held.failure});
  left.photos_failed += 1;
  left.held = mtpheldcapture_t();
}

// A camera unplugged: the photos its session left on the card (by a transfer
// error, or announced and never described) wait for the camera's next
// transport.
void remember_left_on_card(trmanagerblock_t& m, trdevice_t& device) {
  mtpdevice_t& mtp = trdevice_mtp_unchecked(device);
  const std::vector<std::string> keys = mtpdevice_fetch_again_list(mtp);
  const std::vector<mtpwaitingphoto_t> unread = mtpdevice_unread_photos(mtp);
  mtpheldcapture_t held;
  std::swap(held, mtp.held);
  if (keys.empty() && unread.empty() && held.task_id == 0) return;
  const std::string camera_key = key_of(trdevice_key(device));
  trmanagerblock_t::leftoncard_t& left = m.left_on_card[camera_key];
  left.keys.insert(left.keys.end(), keys.begin(), keys.end());
  left.unread.insert(left.unread.end(), unread.begin(), unread.end());
  if (held.task_id == 0) return;
  if (left.held.task_id != 0) fail_hold(m, camera_key, left);
  left.held = std::move(held);
}

void expire_holds(trmanagerblock_t& m) {
  const int64_t now = time_ticks();
  for (auto& entry : m.left_on_card)
    if (entry.second.held.task_id != 0 && now >= entry.second.held.until) fail_hold(m, entry.first, entry.second);
}

// The camera is back on a transport of its own: its session fetches them
// once its relink has found them on the card.
void hand_over_left_on_card(trmanagerblock_t& m) {
  for (auto it = m.left_on_card.begin(); it != m.left_on_card.end();) {
    auto found = m.devices.find(it->first);
    if (found == m.devices.end() || !trdevice_is_available(found->second)) {
      ++it;
      continue;
    }
    mtpdevice_t& mtp = trdevice_mtp(found->second);
    if (!mtpdevice_take_held_capture(mtp, it->second.held)) fail_hold(m, it->first, it->second);
    if (it->second.photos_failed != 0) {
      mtp.camera.num_photos_failed += it->second.photos_failed;
      mtpdevice_set_changed(mtp, CAMERAUPDATEFLAG_Status);
    }
    mtpdevice_take_unread_photos(mtp, it->second.unread);
    mtpdevice_fetch_again_keys(mtp, it->second.keys);
    it = m.left_on_card.erase(it);
  }
}

// The failed-open table's key: kind and name, as detection compares them.
std::string failed_key(const transportinfo_t& info) {
  return std::to_string(info.type) + ":" + key_of(info.name);
}

enum OpenResult { OPEN_Opened, OPEN_Failed, OPEN_Duplicate };

OpenResult open_device(trmanagerblock_t& m, const transportinfo_t& info) {
  trdevice_t device;
  if (!trdevice_open(device, info)) {
    if (trdevice_is_valid(device)) close_and_release(device);
    return OPEN_Failed;
  }
  const string_t& key = trdevice_key(device);
  if (!OB_ASSERT(string_has_text(key))) {
    close_and_release(device);
    return OPEN_Failed;
  }
  auto it = m.devices.find(key_of(key));
  if (it != m.devices.end()) {
    // The table keeps the camera it has; a second transport to the same camera
    // is given up rather than replacing (and losing) the first.
    log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "%s] camera already open, closing second transport: %s",
               log_cut(trdevice_camera(device).serial_number).c_str(), log_cut(info.name).c_str());
    close_and_release(device);
    return OPEN_Duplicate;
  }
  trdevice_mtp(device).flusher = &m.flusher;
  m.devices.emplace(key_of(key), device);
  return OPEN_Opened;
}

// Opens a listed camera, new or one that failed before, and keeps count of
// its failures while it stays listed.
void try_open(trmanagerblock_t& m, const transportinfo_t& info, trdetectsummary_t* summary) {
  const std::string key = failed_key(info);
  auto it = m.failed_opens.find(key);
  const int32_t tries = (it != m.failed_opens.end() ? it->second : 0) + 1;
  if (tries > 1)
    log_printf(LOGLEVEL_Info, LOGCATEGORY_Camera, "trying again to open a camera that failed to open (try %d): %s",
               int(tries), log_cut(info.name).c_str());
  if (summary != nullptr) summary->tried += 1;
  const OpenResult result = open_device(m, info);
  if (result != OPEN_Failed) {
    // A second transport to an open camera is no failure to try again.
    if (it != m.failed_opens.end()) m.failed_opens.erase(it);
    if (summary != nullptr && result == OPEN_Opened) summary->opened += 1;
    return;
  }
  m.failed_opens[key] = tries;
  timer_start(m.retry_timer, TRMANAGER_DETECT_INTERVAL_MS, TIMEUNIT_Milliseconds);
  if (tries == TRMANAGER_OPEN_TRIES)
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_Camera,
               "camera failed to open %d times; only DetectCameras tries it again: %s", int(tries),
               log_cut(info.name).c_str());
  if (summary != nullptr) {
    if (!summary->failed.empty()) summary->failed += "; ";
    summary->failed += key_of(info.name);
  }
}

// Forgets the failures of cameras the listing no longer has: one that comes
// back is new.
void prune_failed(trmanagerblock_t& m, const array_t<transportinfo_t>& detected) {
  for (auto it = m.failed_opens.begin(); it != m.failed_opens.end();) {
    bool listed = false;
    for (uint64_t i = 0; i < array_size(detected) && !listed; ++i)
      listed = failed_key(*array_get(detected, i)) == it->first;
    it = listed ? std::next(it) : m.failed_opens.erase(it);
  }
}

// A failed camera has tries left and the last failure is far enough behind.
bool retry_due(trmanagerblock_t& m) {
  if (timer_update(m.retry_timer)) return false;
  for (const auto& entry : m.failed_opens)
    if (entry.second < TRMANAGER_OPEN_TRIES) return true;
  return false;
}

}  // namespace

// --- life cycle --------------------------------------------------------------------------

trmanager_t* trmanager_create(trmanager_t& obj) {
  obj.impl = memory_new<trmanagerblock_t>(memory_tag("cam"));
  if (obj.impl == nullptr) return nullptr;
  trmanagerblock_t& m = *obj.impl;
  trdriver_init(m.drivers);
  m.detect_pending = false;
  timer_init(m.detect_timer);
  timer_stop(m.detect_timer);
  timer_init(m.retry_timer);
  timer_stop(m.retry_timer);
  msgnode_init(m.node);
  msgbuilder_init(m.builder);
  fileflusher_init(m.flusher);
  array_init(m.device_ids);
  array_init(m.lost_devices);
  array_init(m.pending_disconnect);
  m.num_threadpools = 0;
  for (trthreadpool_t& pool : m.threadpools) pool_reset(pool);
  m.latchpool.num_threads = 0;
  m.latchpool.next_thread = 0;
  return &obj;
}

void trmanager_free(trmanager_t& obj) {
  if (!OB_ASSERT(obj.impl != nullptr)) return;
  trmanagerblock_t& m = block(obj);
  OB_ASSERT(array_is_empty(m.device_ids));
  OB_ASSERT(m.objects.empty());
  OB_ASSERT(m.devices.empty());
  OB_ASSERT(array_is_empty(m.lost_devices));
  OB_ASSERT(array_is_empty(m.pending_disconnect));
  OB_ASSERT(m.num_threadpools == 0);
  trdriver_free(m.drivers);
  fileflusher_free(m.flusher);
  for (int32_t i = 0; i < m.latchpool.num_threads; ++i) trthread_free(m.latchpool.threads[i]);
  msgnode_free(m.node);
  msgbuilder_free(m.builder);
  transportinfo_clear_list(m.device_ids);
  array_free(m.device_ids);
  array_free(m.lost_devices);
  array_free(m.pending_disconnect);
  timer_free(m.detect_timer);
  timer_free(m.retry_timer);
  memory_release(obj.impl);
  obj.impl = nullptr;
}

void trmanager_open(trmanager_t& obj) {
  if (!OB_ASSERT(obj.impl != nullptr)) return;
  trmanagerblock_t& m = block(obj);
  trdriver_open(m.drivers);
  if (!msgnode_attach(m.node, trmanager_handle_reply, nullptr))
    log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "failed to attach node: trmanager");
}

void trmanager_stop_threads(trmanager_t& obj) {
  if (!OB_ASSERT(obj.impl != nullptr)) return;
  trmanagerblock_t& m = block(obj);
  m.stopping = true;
  ob::TransportContext context(false);

  // Latch threads waiting in a capture wake up and finish; every thread ends
  // after what was queued before its end-of-messages.
  if (context.isOpen()) context.resetLatches();
  for (int32_t i = 0; i < m.latchpool.num_threads; ++i) trthread_stop(m.latchpool.threads[i]);
  for (int32_t p = 0; p < m.num_threadpools; ++p) {
    trthreadpool_t& pool = m.threadpools[p];
    for (int32_t i = 0; i < pool.num_threads; ++i) trthread_stop(pool.threads[i]);
  }
  const uint32_t pinned = context.isOpen() ? context.numPinned() : 0;
  if (pinned != 0)
    log_printf(LOGLEVEL_Info, LOGCATEGORY_Camera, "waiting for pending downloads to complete: %zu", size_t(pinned));
  auto join = [](trthread_t& slot) {
    thread_join(slot.thread, 0, TIMEUNIT_Infinite);
    thread_free(slot.thread);
    thread_init(slot.thread);
  };
  for (int32_t i = 0; i < m.latchpool.num_threads; ++i) join(m.latchpool.threads[i]);
  for (int32_t p = 0; p < m.num_threadpools; ++p) {
    trthreadpool_t& pool = m.threadpools[p];
    for (int32_t i = 0; i < pool.num_threads; ++i) join(pool.threads[i]);
  }
  // Replies that were never handled (the camera thread reads no more after
  // its own end-of-messages): their devices come back here.
  context.close();
}

void trmanager_close(trmanager_t& obj) {
  if (!OB_ASSERT(obj.impl != nullptr)) return;
  trmanagerblock_t& m = block(obj);
  trmanager_stop_threads(obj);
  // A photo whose file is not yet flushed stays on its camera.
  fileflusher_free(m.flusher);
  fileflusher_init(m.flusher);
  for (int32_t p = 0; p < m.num_threadpools; ++p) {
    trthreadpool_t& pool = m.threadpools[p];
    for (int32_t i = 0; i < pool.num_threads; ++i) trthread_free(pool.threads[i]);
    pool_reset(pool);
  }

  for (auto& entry : m.objects) {
    if (trobject_is_valid(entry.second)) trobject_orphan(entry.second);
    trobject_release(entry.second);
  }
  m.objects.clear();
  for (uint64_t i = 0; i < array_size(m.lost_devices); ++i) trdevice_release(*array_at(m.lost_devices, i));
  array_clear(m.lost_devices);
  for (uint64_t i = 0; i < array_size(m.pending_disconnect); ++i)
    close_and_release(*array_at(m.pending_disconnect, i));
  array_clear(m.pending_disconnect);
  for (auto& entry : m.devices) close_and_release(entry.second);
  m.devices.clear();
  transportinfo_clear_list(m.device_ids);
  m.failed_opens.clear();
  m.left_on_card.clear();
  m.failed_holds.clear();
  m.num_threadpools = 0;
  m.stopping = false;
  trdriver_close(m.drivers);
  msgnode_detach(m.node);
}

// --- the pass ------------------------------------------------------------------------------

uint32_t trmanager_update(trmanager_t& obj) {
  if (!OB_ASSERT(obj.impl != nullptr)) return 0;
  trmanagerblock_t& m = block(obj);
  uint32_t result = 0;
  if (trdriver_backend_changed(m.drivers)) {
    // Only available devices may be closed here: a lent one is its thread's.
    for (auto it = m.devices.begin(); it != m.devices.end();) {
      trdevice_t& device = it->second;
      if (trdevice_is_available(device) && trdriver_is_disabled(m.drivers, trdevice_descriptor(device).type)) {
        remove_objects(m, device);
        close_and_release(device);
        it = m.devices.erase(it);
      } else {
        ++it;
      }
    }
    trdriver_sync_usb(m.drivers);
    result |= TRANSPORTSTATUS_Arrived;
  }
  result |= trdriver_update(m.drivers);
  for (auto& entry : m.devices)
    if (trdevice_is_available(entry.second)) result |= transport_update(trdevice_transport(entry.second));
  trmanager_take_flushes(obj);
  if ((result & (TRANSPORTSTATUS_Arrived | TRANSPORTSTATUS_Left | TRANSPORTSTATUS_Hung)) != 0 || retry_due(m))
    m.detect_pending = true;
  if (m.detect_pending && !timer_update(m.detect_timer)) {
    trmanager_detect(obj);
    timer_start(m.detect_timer, TRMANAGER_DETECT_INTERVAL_MS, TIMEUNIT_Milliseconds);
  }
  for (uint64_t i = 0; i < array_size(m.pending_disconnect); ++i) {
    trdevice_t device = *array_get(m.pending_disconnect, i);
    if (!trdevice_is_available(device)) continue;
    remove_objects(m, device);
    array_remove(m.pending_disconnect, i);
    // Closed first: a shot the close holds for the camera's return goes
    // with the photos left on the card.
    trdevice_close(device);
    remember_left_on_card(m, device);
    if (!array_push(m.lost_devices, device)) trdevice_release(device);
    break;
  }
  hand_over_left_on_card(m);
  expire_holds(m);
  return result;
}

void trmanager_take_failed_holds(trmanager_t& obj, std::vector<trfailedhold_t>& out) {
  out.clear();
  if (obj.impl == nullptr) return;
  std::swap(out, obj.impl->failed_holds);
}

bool trmanager_is_idle(const trmanager_t& obj) {
  if (obj.impl == nullptr) return true;
  const trmanagerblock_t& m = *obj.impl;
  return m.devices.empty() && array_is_empty(m.lost_devices) && array_is_empty(m.pending_disconnect);
}

int64_t trmanager_task_due(trmanager_t& obj) {
  if (obj.impl == nullptr) return -1;
  int64_t due = -1;
  for (auto& entry : block(obj).devices) {
    if (!trdevice_is_available(entry.second)) continue;
    const int64_t d = mtpdevice_task_due(trdevice_mtp(entry.second));
    if (d >= 0 && (due < 0 || d < due)) due = d;
  }
  return due;
}

int64_t trmanager_quiet_millis(trmanager_t& obj, int64_t limit) {
  if (obj.impl == nullptr) return limit;
  trmanagerblock_t& m = *obj.impl;
  if (m.detect_pending || !array_is_empty(m.lost_devices) || !array_is_empty(m.pending_disconnect)) return -1;
  for (const auto& entry : m.failed_opens)
    if (entry.second < TRMANAGER_OPEN_TRIES) return -1;  // tried again when its pause is over
  int64_t ms = limit;
  for (auto& entry : m.devices) {
    const int64_t quiet = trdevice_quiet_millis(entry.second, limit);
    if (quiet < 0) return -1;
    ms = std::min(ms, quiet);
  }
  return ms;
}

void trmanager_align_polls(trmanager_t& obj) {
  if (obj.impl == nullptr) return;
  trmanagerblock_t& m = *obj.impl;
  int64_t due = 0;  // the shortest interval of a camera whose poll is due
  for (auto& entry : m.devices) {
    const int64_t interval = trdevice_poll_due(entry.second);
    if (interval > 0 && (due == 0 || interval < due)) due = interval;
  }
  if (due == 0) return;
  for (auto& entry : m.devices) trdevice_poll_early(entry.second, due / 2);
}

bool trmanager_open_device(trmanager_t& obj, const transportinfo_t& info) {
  if (!OB_ASSERT(obj.impl != nullptr)) return false;
  return open_device(block(obj), info) == OPEN_Opened;
}

bool trmanager_detect(trmanager_t& obj, trdetectsummary_t* summary) {
  if (!OB_ASSERT(obj.impl != nullptr)) return false;
  trmanagerblock_t& m = block(obj);
  m.detect_pending = false;
  timer_stop(m.detect_timer);

  array_t<transportinfo_t> stale = m.device_ids;  // the list moves to stale
  array_init(m.device_ids);
  array_t<transportinfo_t> detected;
  array_init(detected);
  const bool ok = trdriver_detect(m.drivers, detected);

  array_t<transportinfo_t> found;
  array_init(found);
  array_t<transportinfo_t> retried;  // listed before, failed to open, tried again now
  array_init(retried);
  // A pass the update starts for another reason retries no sooner.
  const bool retry_now = retry_due(m);
  for (uint64_t i = 0; i < array_size(detected); ++i) {
    const transportinfo_t& d = *array_get(detected, i);
    bool known = false;
    for (uint64_t j = 0; j < array_size(stale); ++j) {
      if (!transportinfo_equals(*array_get(stale, j), d)) continue;
      transportinfo_free(*array_at(stale, j));
      array_remove(stale, j);
      known = true;
      break;
    }
    // Known cameras are left alone unless they failed to open and have tries
    // left; the acceptance check (which may open the device) is not repeated
    // for the others.
    if (known) {
      auto failed = m.failed_opens.find(failed_key(d));
      if (failed == m.failed_opens.end() || (summary == nullptr && (!retry_now || failed->second >= TRMANAGER_OPEN_TRIES))) continue;
    }
    if (!trdriver_accepts(m.drivers, d)) continue;
    transportinfo_t copy;
    transportinfo_init(copy);
    transportinfo_copy(copy, d);
    if (!array_push(known ? retried : found, copy)) transportinfo_free(copy);
  }
  log_detection(detected, stale, found);

  for (uint64_t i = 0; i < array_size(stale); ++i) mark_gone(m, *array_get(stale, i));
  prune_failed(m, detected);
  for (uint64_t i = 0; i < array_size(found); ++i) try_open(m, *array_get(found, i), summary);
  for (uint64_t i = 0; i < array_size(retried); ++i) try_open(m, *array_get(retried, i), summary);

  transportinfo_clear_list(stale);
  array_free(stale);
  transportinfo_clear_list(found);
  array_free(found);
  transportinfo_clear_list(retried);
  array_free(retried);
  m.device_ids = detected;  // the list moves in

  for (auto& entry : m.devices) {
    trdevice_t& device = entry.second;
    if (!trdevice_is_available(device)) continue;
    const transport_t& t = trdevice_transport(device);
    if (transport_has_hung(t) || transport_has_issues(t)) trdevice_reopen(device);
  }
  return ok;
}

// --- tables ------------------------------------------------------------------------------------

trdevicemap_t& trmanager_devices(trmanager_t& obj) {
  OB_ASSERT(obj.impl != nullptr);
  return block(obj).devices;
}

bool trmanager_find_device(trmanager_t& obj, const string_t& key, trdevice_t& out) {
  if (!OB_ASSERT(obj.impl != nullptr)) return false;
  auto it = block(obj).devices.find(key_of(key));
  if (it == block(obj).devices.end()) return false;
  trdevice_copy(out, it->second);
  return true;
}

bool trmanager_is_superseded(trmanager_t& obj, const trdevice_t& device) {
  if (!OB_ASSERT(obj.impl != nullptr) || device.impl == nullptr) return false;
  const string_t& key = trdevice_key(device);
  if (!string_has_text(key)) return false;
  auto it = block(obj).devices.find(key_of(key));
  return it != block(obj).devices.end() && it->second.impl != device.impl;
}

trobjectmap_t& trmanager_objects(trmanager_t& obj) {
  OB_ASSERT(obj.impl != nullptr);
  return block(obj).objects;
}

void trmanager_take_flushes(trmanager_t& obj) {
  if (!OB_ASSERT(obj.impl != nullptr)) return;
  std::vector<fileflushed_t> done;
  fileflusher_take(block(obj).flusher, done);
  for (const fileflushed_t& flushed : done) {
    const String key(flushed.tag.c_str());
    trobject_t object;
    if (!trmanager_find_object(obj, key, object)) continue;
    if (trobject_is_valid(object)) trdevice_photo_flushed(trobject_device(object), key, flushed.ok);
    trobject_release(object);
  }
}

bool trmanager_find_object(trmanager_t& obj, const string_t& key, trobject_t& out) {
  if (!OB_ASSERT(obj.impl != nullptr)) return false;
  auto it = block(obj).objects.find(key_of(key));
  if (it == block(obj).objects.end()) return false;
  return trobject_copy(out, it->second);
}

array_t<trdevice_t>& trmanager_lost_devices(trmanager_t& obj) {
  OB_ASSERT(obj.impl != nullptr);
  return block(obj).lost_devices;
}

void trmanager_clear_lost(trmanager_t& obj) {
  if (!OB_ASSERT(obj.impl != nullptr)) return;
  trmanagerblock_t& m = block(obj);
  for (uint64_t i = 0; i < array_size(m.lost_devices); ++i) trdevice_release(*array_at(m.lost_devices, i));
  array_clear(m.lost_devices);
}

void trmanager_add_object(trmanager_t& obj, const trdevice_t& device, mtpobject_t* object) {
  if (!OB_ASSERT(obj.impl != nullptr) || !OB_ASSERT(object != nullptr)) return;
  trmanagerblock_t& m = block(obj);
  // A lost camera still publishes its photos once as it closes: were they
  // taken back in, a request would find them on a camera that is gone, and
  // the photo relinked on the camera's return would never get in.
  if (!OB_ASSERT(device.impl != nullptr) || transport_is_lost(device.impl->transport)) return;
  const std::string key = key_of(object->photo.uuid);
  auto it = m.objects.find(key);
  if (it != m.objects.end()) {
    if (trobject_is_valid(it->second) && trobject_device(it->second).impl == device.impl) return;
    // Left by an earlier record of the camera: the photo is this one's now.
    if (trobject_is_valid(it->second)) trobject_orphan(it->second);
    trobject_release(it->second);
    m.objects.erase(it);
  }
  trobject_t handle;
  if (!trobject_alloc(handle, device, object)) return;
  if (!OB_ASSERT(!key.empty())) {
    trobject_release(handle);
    return;
  }
  m.objects.emplace(key, handle);
}

uint64_t trmanager_retire_objects(trmanager_t& obj, trdevice_t& device) {
  if (!OB_ASSERT(obj.impl != nullptr)) return 0;
  return mtpdevice_retire_objects(
      trdevice_mtp(device), [](mtpobject_t& object, void* user) { forget_object(object, user); }, obj.impl);
}

void trmanager_clean_objects(trmanager_t& obj) {
  if (!OB_ASSERT(obj.impl != nullptr)) return;
  trmanagerblock_t& m = block(obj);
  log_printf(LOGLEVEL_Info, LOGCATEGORY_Camera, "cleaning %zu photo objects from store", m.objects.size());
  for (auto& entry : m.objects) trobject_release(entry.second);
  m.objects.clear();
  for (auto& entry : m.devices) trdevice_request_clean(entry.second);
}

void trmanager_forget_objects(trmanager_t& obj, trdevice_t& device) {
  if (!OB_ASSERT(obj.impl != nullptr) || !OB_ASSERT(trdevice_is_available(device))) return;
  remove_objects(block(obj), device);
}

uint32_t trmanager_node_id(const trmanager_t& obj) { return obj.impl != nullptr ? msgnode_id(obj.impl->node) : 0; }

// --- lending devices --------------------------------------------------------------------------

trthread_t& trmanager_download_thread(trmanager_t& obj, trdevice_t& device) {
  trmanagerblock_t& m = block(obj);
  int32_t p = -1, index = -1;
  if (trdevice_download_thread(device, p, index)) {
    OB_ASSERT(p >= 0 && p < m.num_threadpools && index >= 0 && index < TRTHREAD_POOL_SIZE);
    return m.threadpools[p].threads[index];
  }
  const int32_t port = int32_t(trdevice_descriptor(device).port);
  p = -1;
  for (int32_t i = 0; i < m.num_threadpools; ++i)
    if (m.threadpools[i].port == port) {
      p = i;
      break;
    }
  if (p == -1) {
    if (m.num_threadpools < TRTHREAD_MAX_POOLS) {
      p = m.num_threadpools;
      pool_reset(m.threadpools[p]);
      log_printf(LOGLEVEL_Info, LOGCATEGORY_Camera, "initialising threadpool[%d] for port: %d", p, port);
      m.num_threadpools += 1;
      m.threadpools[p].port = port;
    } else {
      p = 0;  // later ports share the first pool
    }
  }
  trthreadpool_t& pool = m.threadpools[p];
  index = pool.next_thread;
  pool.next_thread = (pool.next_thread + 1) % TRTHREAD_POOL_SIZE;
  if (index >= pool.num_threads) {
    log_printf(LOGLEVEL_Info, LOGCATEGORY_Camera, "starting download thread[%d] for port: %d", index, port);
    trthread_init(pool.threads[index]);
    pool.num_threads += 1;
  }
  trdevice_set_download_thread(device, p, index);
  return pool.threads[index];
}

trthread_t& trmanager_latch_thread(trmanager_t& obj, trdevice_t& device) {
  trmanagerblock_t& m = block(obj);
  int32_t index = -1;
  if (trdevice_latch_thread(device, index)) {
    OB_ASSERT(index >= 0 && index < m.latchpool.num_threads);
    return m.latchpool.threads[index];
  }
  trlatchpool_t& pool = m.latchpool;
  index = pool.next_thread;
  pool.next_thread = (pool.next_thread + 1) % TRTHREAD_MAX_LATCH_THREADS;
  if (index >= pool.num_threads) {
    log_printf(LOGLEVEL_Info, LOGCATEGORY_Camera, "starting latch thread[%d]", index);
    trthread_init(pool.threads[index]);
    pool.num_threads += 1;
  }
  trdevice_set_latch_thread(device, index);
  return pool.threads[index];
}

namespace {

// Pins the device and sends the request built by `add`; on failure the device
// comes back at once.
template <typename Add>
bool lend(trmanagerblock_t& m, trthread_t& slot, const char* name, trdevice_t& device, uint16_t id, Add add) {
  if (!trthread_start(slot, name)) return false;
  trdevice_set_available(device, false);
  ob::TransportContext context(true);
  const uint32_t pin_id = context.pinDevice(device.impl, trdevice_pinops);
  bool sent = false;
  if (pin_id != 0) {
    msgbuilder_lock(m.builder);
    msg_t* msg = nullptr;
    if (msgbuilder_begin(m.builder, id, MSGDATATYPE_Object) &&
        msgbuilder_add_u64(m.builder, MSGPARAM_InternalPinID, pin_id) && add(m.builder) &&
        msgbuilder_end(m.builder, &msg))
      sent = msgnode_send_request(m.node, msgnode_id(slot.node), 0, msg);
    msgbuilder_unlock(m.builder);
    if (!sent) {
      trpin_t pin;
      if (context.unpinDevice(pin_id, pin)) pin.ops->release(pin.device);
    }
  }
  if (!sent) trdevice_set_available(device, true);
  return sent;
}

}  // namespace

void trmanager_download(trmanager_t& obj, trdevice_t& device) {
  if (!OB_ASSERT(obj.impl != nullptr)) return;
  if (!OB_ASSERT(trdevice_is_available(device))) return;
  // Once stopping, a photo not yet handed out stays on its camera.
  if (block(obj).stopping) return;
  trthread_t& slot = trmanager_download_thread(obj, device);
  // A thread launched ahead of its first download and still setting up: the
  // camera stays here for another pass rather than the camera thread waiting.
  if (thread_is_running(slot.thread) && !msgnode_is_attached(slot.node)) return;
  lend(block(obj), slot, "ob transport", device, TRANSPORTMSG_DownloadInternal, [](msgbuilder_t&) { return true; });
}

void trmanager_prepare_download(trmanager_t& obj, trdevice_t& device) {
  if (!OB_ASSERT(obj.impl != nullptr)) return;
  if (!trdevice_is_available(device) || block(obj).stopping) return;
  int32_t p = -1, index = -1;
  if (trdevice_download_thread(device, p, index) && thread_is_running(block(obj).threadpools[p].threads[index].thread))
    return;
  trthread_launch(trmanager_download_thread(obj, device), "ob transport");
}

bool trmanager_latch(trmanager_t& obj, trdevice_t& device, int32_t latch_index) {
  if (!OB_ASSERT(obj.impl != nullptr)) return false;
  if (!OB_ASSERT(trdevice_is_available(device)) || block(obj).stopping) return false;
  trthread_t& slot = trmanager_latch_thread(obj, device);
  return lend(block(obj), slot, "ob latch", device, TRANSPORTMSG_LatchInternal, [&](msgbuilder_t& b) {
    return msgbuilder_add_s32(b, MSGPARAM_CameraLatchIndex, latch_index);
  });
}

void trmanager_handle_reply(msgnode_t& node, const msg_t* msg, void* userctx) {
  (void)node, (void)userctx;
  if (!OB_ASSERT(msg != nullptr)) return;
  OB_ASSERT(msg_type(msg) == MSGTYPE_Reply);
  const uint16_t id = msg_id(msg);
  OB_ASSERT(id == TRANSPORTMSG_DownloadInternal || id == TRANSPORTMSG_LatchInternal);
  if (msg_type(msg) != MSGTYPE_Reply ||
      (id != TRANSPORTMSG_DownloadInternal && id != TRANSPORTMSG_LatchInternal))
    return;
  // Failure replies carry the pin id too: the device comes back either way.
  const msgdata_t* data = msg_data(msg);
  if (data == nullptr) return;
  uint64_t pin_id = 0;
  const msgdata_t* cursor = nullptr;
  if (!msgdata_find_u64(data, &cursor, MSGPARAM_InternalPinID, pin_id)) return;
  // An answer read after the stop took every device back returns nothing.
  ob::TransportContext context(false);
  trpin_t pin;
  if (!context.isOpen() || !context.unpinDevice(uint32_t(pin_id), pin)) return;
  pin.ops->set_available(pin.device, true);
  pin.ops->release(pin.device);
}
