// The payload-independent part of tasks: counting parts and their outcome.
#include "ob/core/inline/core_task.h"

uint32_t task_mapping(const taskstate_t* obj) {
  if (!OB_ASSERT(obj != nullptr)) return 0;
  return obj->mapping;
}

bool task_is_ok(const taskstate_t* obj) {
  if (!OB_ASSERT(obj != nullptr)) return false;
  return obj->ok;
}

void task_add_pending(taskstate_t* obj) {
  if (!OB_ASSERT(obj != nullptr)) return;
  // A finished task may already be gone from its list: it cannot take parts.
  if (!OB_ASSERT(obj->num_pending > 0)) return;
  obj->num_pending += 1;
}

bool task_complete(taskstate_t* obj, bool ok) {
  if (!OB_ASSERT(obj != nullptr)) return false;
  if (!OB_ASSERT(obj->num_pending > 0)) return false;
  if (!ok) obj->ok = false;
  obj->num_pending -= 1;
  return obj->num_pending == 0;
}

void task_cancel(taskstate_t* obj) {
  if (!OB_ASSERT(obj != nullptr)) return;
  obj->num_pending = 0;
  obj->ok = false;
}
