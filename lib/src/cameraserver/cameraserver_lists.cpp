// Camera and photo lists: a request's selection turned into handles.
#include "ob/cameraserver/cameraserver_lists.h"

#include <string_view>
#include <unordered_set>

#include "ob/core/core_log_limit.h"
#include "ob/core/core_stringarray.h"
#include "ob/core/core_vocab.h"
#include "ob/db/schema_context.h"

namespace ob {

namespace {

// One null result covers a null request, a request without data and a missing mode field, so
// callers need a single check. Otherwise it returns the request's data, in which the select
// methods then look up their keys; the cursor stays local, so their searches start afresh.
const msgdata_t* find_mode(const msg_t* request, uint16_t field, string_t& mode) {
  const msgdata_t* data = request != nullptr ? msg_data(request) : nullptr;
  if (data == nullptr) return nullptr;
  const msgdata_t* cursor = nullptr;
  return msgdata_find_str(data, &cursor, field, mode) ? data : nullptr;
}

// Outside text (keys come from requests) in a reply, within bounds.
std::string cut(const string_t& text) { return log_cut(text, 256).c_str(); }

// Why no camera here holds the photo: its row names the camera that took it,
// which may well be here, Ready, with the photo gone from its card (taken off
// once saved with storage Disk, or deleted on the camera).
std::string photo_not_here(trmanager_t& manager, const string_t& key) {
  // The photo's row is read for its owner, and the owner is then looked up among the open cameras:
  // that tells a missing camera from a present one whose card no longer has the photo.
  const PhotoRecord row = SchemaContext(true).findPhotoByUuid(key);
  trdevice_t device;
  if (string_is_empty(row.owner) || !trmanager_find_device(manager, row.owner, device))
    return "photo not found on a camera here (its camera lost or cleaned): " + cut(key);
  // The lookup only asked whether the camera is here, but a successful find hands out a reference
  // that must be given back.
  trdevice_release(device);
  if (row.is_saved) return "the photo is no longer on its camera (saved here, its card copy removed): " + cut(key);
  return "the photo is no longer on its camera: " + cut(key);
}

}  // namespace

// Returns true for an engaged camera and counts it, but leaves the handle's reference to the
// caller. Only the first one is described: with cameras on latches 2 and 5, the text names latch 2
// and count ends at 2.
bool EngagedCameras::note(const trdevice_t& device) {
  const int32_t latch = trdevice_engaged_latch(device);
  if (latch < 0) return false;
  if (count++ == 0)
    first = "camera engaged on trigger latch " + std::to_string(latch) +
            " (release or cancel the latch first): " + cut(trdevice_key(device));
  return true;
}

// Call it once the whole selection has been walked, or the count in the text is too low. With
// nothing engaged, the reason stays as it was.
bool EngagedCameras::settle(std::string& reason) const {
  if (count == 0) return true;
  // The engagement is why: it goes before what else the selection found.
  reason = first;
  // The first camera is already named, so a count of 3 reads "(and 2 more)".
  if (count > 1) reason += " (and " + std::to_string(count - 1) + " more)";
  return false;
}

// --- cameras ------------------------------------------------------------------------------

CameraList::CameraList(trmanager_t& manager) : m_manager(manager) { array_init(m_devices); }

// Each entry holds one reference, taken over from the handle passed to add.
CameraList::~CameraList() {
  for (uint64_t i = 0; i < array_size(m_devices); ++i) trdevice_release(*array_at(m_devices, i));
  array_free(m_devices);
}

// Neither the list, the reason nor the engaged count is reset here, so a second call would add to
// the first one's result. True does not promise a non-empty list: None, a group without members or
// cameras left out as away all give an empty one.
bool CameraList::select(const msg_t* request, bool require_available) {
  string_t mode;
  string_init(mode);
  const msgdata_t* data = find_mode(request, MSGPARAM_CameraSelection, mode);
  if (data == nullptr) {
    m_reason = "the request names no camera selection";
    return false;
  }
  bool ok = true;
  switch (CameraSelectionMode_from_string(mode)) {
    case CAMERASELECTIONMODE_None:
      return true;
    case CAMERASELECTIONMODE_Single:
      ok = selectSingle(data, require_available);
      break;
    case CAMERASELECTIONMODE_Group:
      ok = selectGroup(data, require_available);
      break;
    case CAMERASELECTIONMODE_Multiple:
      ok = selectMultiple(data, require_available);
      break;
    case CAMERASELECTIONMODE_All:
      ok = selectAll(require_available);
      break;
    default:
      m_reason = "unknown camera selection: " + cut(mode);
      return false;
  }
  // settle comes first so that it runs even when ok is false; the other way round, an earlier
  // failure would hide the engaged camera.
  return m_engaged.settle(m_reason) && ok;
}

// Uses up a valid handle's reference on every path, by storing or releasing it, so callers must
// not release it afterwards. True means the selection may go on, not that the camera was listed.
bool CameraList::add(trdevice_t& device, bool require_available) {
  if (!trdevice_is_valid(device)) return false;
  // Tested before availability, so a camera both engaged and unavailable fails the selection
  // instead of being counted as away.
  if (m_engaged.note(device)) {
    trdevice_release(device);
    return true;  // the selection fails naming it once complete
  }
  if (require_available && !trdevice_is_available(device)) {
    // Away on a transfer thread: left out, and the handle's reference with it.
    trdevice_release(device);
    m_away += 1;
    return true;
  }
  // The index is refreshed before it is read, as it decides the camera's place in the list.
  trdevice_refresh_trigger_index(device);
  const int32_t index = trdevice_trigger_index(device);
  // Keeps the list in ascending trigger index. With 1, 4, 6 in the list, a 5 goes in at position
  // 2, and another 4 at position 1, ahead of the equal one.
  uint64_t at = 0;
  while (at < array_size(m_devices) && trdevice_trigger_index(*array_get(m_devices, at)) < index) ++at;
  if (!array_insert(m_devices, device, at)) {
    trdevice_release(device);
    m_reason = "out of memory for the camera list";
    return false;
  }
  // The array's entry now carries the reference, so the handle is emptied instead of released.
  trdevice_clear(device);
  return true;
}

// A key that is not found fails here, unlike in selectMultiple. A camera that is merely away still
// succeeds, with an empty list and m_away raised.
bool CameraList::selectSingle(const msgdata_t* data, bool require_available) {
  string_t key;
  string_init(key);
  const msgdata_t* cursor = nullptr;
  if (!msgdata_find_str(data, &cursor, MSGPARAM_CameraKey, key)) {
    m_reason = "the request names no CameraKey";
    return false;
  }
  trdevice_t device;
  if (!trmanager_find_device(m_manager, key, device)) {
    m_reason = "camera not found here (lost or unplugged): " + cut(key);
    return false;
  }
  return add(device, require_available);
}

bool CameraList::selectGroup(const msgdata_t* data, bool require_available) {
  string_t group;
  string_init(group);
  const msgdata_t* cursor = nullptr;
  if (!msgdata_find_str(data, &cursor, MSGPARAM_CameraGroup, group)) {
    m_reason = "the request names no CameraGroup";
    return false;
  }
  SchemaContext schema(true);
  bool ok = true;
  for (auto& entry : trmanager_devices(m_manager)) {
    const CameraMetadataRecord row = schema.findCameraMetadataByCameraUuid(trdevice_key(entry.second));
    if (!string_eq(row.group_name, group)) continue;
    trdevice_t device;
    // add empties or releases the handle it gets, so it is given a copy with its own reference and
    // the table keeps its entry intact.
    trdevice_copy(device, entry.second);
    // One failure does not end the walk: later cameras are still added, and engaged ones still
    // counted for settle.
    if (!add(device, require_available)) ok = false;
  }
  return ok;
}

bool CameraList::selectMultiple(const msgdata_t* data, bool require_available) {
  Stringarray keys;
  const msgdata_t* cursor = nullptr;
  if (!msgdata_find_astr(data, &cursor, MSGPARAM_CameraKeys, keys)) {
    m_reason = "the request names no CameraKeys";
    return false;
  }
  bool ok = true;
  // A key the list repeats is taken once: one request acts on each once.
  std::unordered_set<std::string_view> seen;
  seen.reserve(stringarray_size(keys));
  for (uint64_t i = 0; i < stringarray_size(keys); ++i) {
    const string_t& key = stringarray_get(keys, i);
    // The views point into the text held by keys, which outlives the set and is not changed in the
    // loop. For A, B, A the third emplace reports no insertion and is skipped.
    if (!seen.emplace(string_cstr(key), string_length(key)).second) continue;
    trdevice_t device;
    // Keys of cameras not here are passed over without a reason or a failure.
    if (!trmanager_find_device(m_manager, key, device)) continue;
    if (!add(device, require_available)) ok = false;
  }
  return ok;
}

bool CameraList::selectAll(bool require_available) {
  bool ok = true;
  for (auto& entry : trmanager_devices(m_manager)) {
    trdevice_t device;
    trdevice_copy(device, entry.second);
    if (!add(device, require_available)) ok = false;
  }
  return ok;
}

// --- photos ---------------------------------------------------------------------------------

PhotoList::PhotoList(trmanager_t& manager) : m_manager(manager) { array_init(m_objects); }

PhotoList::~PhotoList() {
  for (uint64_t i = 0; i < array_size(m_objects); ++i) trobject_release(*array_at(m_objects, i));
  array_free(m_objects);
}

bool PhotoList::select(const msg_t* request, bool require_available) {
  string_t mode;
  string_init(mode);
  const msgdata_t* data = find_mode(request, MSGPARAM_PhotoSelection, mode);
  if (data == nullptr) {
    m_reason = "the request names no photo selection";
    return false;
  }
  bool ok = true;
  switch (PhotoSelectionMode_from_string(mode)) {
    case PHOTOSELECTIONMODE_None:
      return true;
    case PHOTOSELECTIONMODE_Single:
      ok = selectSingle(data, require_available);
      break;
    case PHOTOSELECTIONMODE_Multiple:
      ok = selectMultiple(data, require_available);
      break;
    case PHOTOSELECTIONMODE_All:
      // Set before the walk, so it tells that all photos were asked for even if selectAll then
      // fails.
      m_all = true;
      ok = selectAll(require_available);
      break;
    default:
      m_reason = "unknown photo selection: " + cut(mode);
      return false;
  }
  return m_engaged.settle(m_reason) && ok;
}

// Stricter than the camera list: a busy camera fails the selection here instead of being left out.
// The object's reference is used up on every path, including the invalid one.
bool PhotoList::add(trobject_t& object, bool require_available) {
  if (!trobject_is_valid(object)) {
    m_reason = "the photo's camera is gone (lost or closed)";
    trobject_release(object);
    return false;
  }
  if (m_engaged.note(trobject_device(object))) {
    trobject_release(object);
    return true;  // the selection fails naming it once complete
  }
  if (require_available && !trdevice_is_available(trobject_device(object))) {
    // The text is built before the release, while the handle still gives access to the key.
    m_reason = "the photo's camera is busy on a transfer: " + cut(trobject_key(object));
    trobject_release(object);
    return false;
  }
  // Photos are appended unsorted, so a multiple selection keeps the order of the request's keys.
  if (!array_push(m_objects, object)) {
    m_reason = "out of memory for the photo list";
    trobject_release(object);
    return false;
  }
  trobject_clear(object);
  return true;
}

bool PhotoList::selectSingle(const msgdata_t* data, bool require_available) {
  string_t key;
  string_init(key);
  const msgdata_t* cursor = nullptr;
  if (!msgdata_find_str(data, &cursor, MSGPARAM_PhotoKey, key)) {
    m_reason = "the request names no PhotoKey";
    return false;
  }
  trobject_t object;
  if (!trmanager_find_object(m_manager, key, object)) {
    // The lookup also fails when the photo is in the table but its handle cannot be copied; with
    // m_skip_unknown set, both cases succeed with an empty list.
    if (m_skip_unknown) return true;
    m_reason = photo_not_here(m_manager, key);
    return false;
  }
  return add(object, require_available);
}

bool PhotoList::selectMultiple(const msgdata_t* data, bool require_available) {
  Stringarray keys;
  const msgdata_t* cursor = nullptr;
  if (!msgdata_find_astr(data, &cursor, MSGPARAM_PhotoKeys, keys)) {
    m_reason = "the request names no PhotoKeys";
    return false;
  }
  bool ok = true;
  // A key the list repeats is taken once: one request acts on each once.
  std::unordered_set<std::string_view> seen;
  seen.reserve(stringarray_size(keys));
  for (uint64_t i = 0; i < stringarray_size(keys); ++i) {
    const string_t& key = stringarray_get(keys, i);
    if (!seen.emplace(string_cstr(key), string_length(key)).second) continue;
    trobject_t object;
    // Unknown photos are skipped here whatever m_skip_unknown says.
    if (!trmanager_find_object(m_manager, key, object)) continue;
    if (!add(object, require_available)) ok = false;
  }
  return ok;
}

bool PhotoList::selectAll(bool require_available) {
  bool ok = true;
  for (auto& entry : trmanager_objects(m_manager)) {
    trobject_t object;
    if (!trobject_copy(object, entry.second)) {
      // Fills in a reason only if none is set yet, whereas a failing add overwrites it, so a more
      // specific text wins in either order.
      if (m_reason.empty()) m_reason = "a photo's camera is gone";
      ok = false;
    } else if (!add(object, require_available)) {
      ok = false;
    }
  }
  return ok;
}

}  // namespace ob
