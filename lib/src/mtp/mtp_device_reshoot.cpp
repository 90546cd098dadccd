// The answer to a Reshoot: true only once its new files are on the disk. The
// capture marks the files it replaces with its task (mtpobject_set); their
// downloads, which may run before or after the capture ends, decide the answer.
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

void answer(mtpdevice_t& obj) {
  const bool ok = obj.reshoot_failed_task != obj.reshoot_task_id;
  if (!ok) {
    obj.last_failure = obj.reshoot_failure;
    obj.reshoot_failed_task = 0;
    obj.reshoot_failure.clear();
  }
  waits(obj, obj.reshoot_task_id, true, true);
  mtpdevice_set_changed(obj, CAMERAUPDATEFLAG_TaskComplete);
  array_push(obj.completed_tasks, mtpdevice_task_t{obj.reshoot_task_id, uint8_t(ok ? 1 : 0)});
  obj.reshoot_task_id = 0;
}

}  // namespace

bool mtpdevice_reshoot_hold(mtpdevice_t& obj, bool& ok) {
  const uint32_t task = obj.task_id;
  if (task == 0) return false;
  if (obj.reshoot_failed_task == task) {
    ok = false;
    obj.last_failure = obj.reshoot_failure;
    obj.reshoot_failed_task = 0;
    obj.reshoot_failure.clear();
  }
  // A file the storage policy leaves on the camera has nothing to wait for.
  if (!waits(obj, task, true, !ok)) return false;
  // One answer waits at a time: an earlier Reshoot still waiting is answered
  // as its files stand.
  if (obj.reshoot_task_id != 0) answer(obj);
  obj.reshoot_task_id = task;
  return true;
}

void mtpdevice_reshoot_downloaded(mtpdevice_t& obj, mtpobject_t& object, bool ok) {
  if (!ok) mtpobject_keep_replaced(object);
  const uint32_t task = object.reshoot_task;
  if (task == 0) return;
  object.reshoot_task = 0;
  if (!ok && obj.reshoot_failed_task != task) {
    obj.reshoot_failed_task = task;
    obj.reshoot_failure = string_has_text(object.replaced_filename)
                              ? "re-shot photo not saved, its earlier file kept: "
                              : "re-shot photo not saved: ";
    obj.reshoot_failure.append(string_cstr(object.photo.computed_name), string_length(object.photo.computed_name));
  }
  // Before the capture ends, the capture's end answers.
  if (task == obj.reshoot_task_id && !waits(obj, task, false, false)) answer(obj);
}
