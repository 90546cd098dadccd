// The answer to a Reshoot: true only once its new files are on the disk. The
// capture marks the files it replaces with its task (mtpobject_set); their
// downloads, which may run before or after the capture ends, decide the answer.
#include <algorithm>

#include "ob/core/core_string.h"
#include "ob/mtp/mtp_device.h"
#include "ob/mtp/mtp_object.h"

namespace {

bool queued(const mtpdevice_t& obj, const mtpobject_t* object) {
  for (uint64_t i = 0; i < array_size(obj.pending_downloads); ++i)
    if (array_get(obj.pending_downloads, i)->object == object) return true;
  return false;
}

// Whether a file of the task still waits for its download; with `forget`,
// marks of files that are not queued (or all, with `all`) are dropped.
bool waits(mtpdevice_t& obj, uint32_t task, bool forget, bool all) {
  bool found = false;
  for (uint64_t i = 0; i < array_size(obj.objects_list); ++i) {
    mtpobject_t* object = *array_at(obj.objects_list, i);
    if (object->reshoot_task != task) continue;
    if (!all && (!forget || queued(obj, object)))
      found = true;
    else
      object->reshoot_task = 0;
  }
  return found;
}

std::vector<mtpdevice_t::reshoot_t>::iterator find(mtpdevice_t& obj, uint32_t task) {
  return std::find_if(obj.reshoots.begin(), obj.reshoots.end(),
                      [task](const mtpdevice_t::reshoot_t& r) { return r.task_id == task; });
}

}  // namespace

bool mtpdevice_reshoot_hold(mtpdevice_t& obj, bool& ok) {
  const uint32_t task = obj.task_id;
  if (task == 0) return false;
  auto it = find(obj, task);
  if (it != obj.reshoots.end() && !it->failure.empty()) {
    ok = false;
    obj.last_failure = it->failure;
  }
  // A file the storage policy leaves on the camera has nothing to wait for.
  if (!waits(obj, task, true, !ok)) {
    if (it != obj.reshoots.end()) obj.reshoots.erase(it);
    return false;
  }
  if (it == obj.reshoots.end()) it = obj.reshoots.insert(obj.reshoots.end(), mtpdevice_t::reshoot_t{task, false, {}});
  it->held = true;
  return true;
}

void mtpdevice_reshoot_downloaded(mtpdevice_t& obj, mtpobject_t& object, bool ok) {
  if (!ok) mtpobject_keep_replaced(object);
  const uint32_t task = object.reshoot_task;
  if (task == 0) return;
  object.reshoot_task = 0;
  auto it = find(obj, task);
  if (it == obj.reshoots.end()) it = obj.reshoots.insert(obj.reshoots.end(), mtpdevice_t::reshoot_t{task, false, {}});
  if (!ok && it->failure.empty()) {
    it->failure = string_has_text(object.replaced_filename) ? "re-shot photo not saved, its earlier file kept: "
                                                            : "re-shot photo not saved: ";
    it->failure.append(string_cstr(object.photo.computed_name), string_length(object.photo.computed_name));
  }
  // Before the capture ends, the capture's end answers.
  if (!it->held || waits(obj, task, false, false)) return;
  const bool saved = it->failure.empty();
  if (!saved) obj.last_failure = it->failure;
  obj.reshoots.erase(it);
  mtpdevice_push_completed(obj, task, saved);
}
