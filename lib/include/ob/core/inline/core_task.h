#pragma once
// Task lists: one pending operation split into parts whose results arrive later
// and out of order (typically a request sent to several message nodes, each of
// which answers once). The list hands out non-zero 32-bit mapping ids that
// travel with the outgoing requests, keeps the open tasks sorted by mapping so
// each reply finds its task by bisection, counts the outstanding parts, keeps
// whether any part failed, and frees a task when its last part is done.
//
// One instance per payload type P (what the owner keeps with the task: the
// request being answered, a photo id, ...). P is default-constructed with the
// task and destroyed when the task is freed.
//
// A list and its tasks belong to their owner's thread; replies arrive as
// messages on that thread, so there is no lock.
//
//   tasklist_t<Request> list;  tasklist_init(list);
//   task_t<Request>* task = tasklist_open(list);          // one part pending
//   for (each further node) task_add_pending(task);
//   ... send with task_mapping(task) as the user id ...
//   on reply: task = tasklist_find(list, mapping);
//             if (task && task_complete(task, ok)) { answer; tasklist_finish(list, task); }
#include <cstdint>

#include "ob/core/core_assert.h"
#include "ob/core/core_memory.h"
#include "ob/core/inline/core_array.h"

// --- tasks ----------------------------------------------------------------------

// The part of a task that does not depend on the payload.
struct taskstate_t {
  uint32_t mapping = 0;      // the task's id in its list; never 0 inside a list
  uint32_t num_pending = 0;  // parts outstanding; finished at 0
  bool ok = true;            // false once any part failed
};

template <class P>
struct task_t : taskstate_t {
  P payload{};
};

// Reading and counting (obj must not be null; each asserts "obj != nullptr").
uint32_t task_mapping(const taskstate_t* obj);
bool task_is_ok(const taskstate_t* obj);
// One more outstanding part (the task must still have one pending).
void task_add_pending(taskstate_t* obj);
// One part done; a failure sticks (a later success never clears it). True when
// this was the last part.
bool task_complete(taskstate_t* obj, bool ok);
// Nothing pending and failed: the next finish or purge removes the task.
void task_cancel(taskstate_t* obj);

template <class P>
P* task_data(task_t<P>* obj) {
  if (!OB_ASSERT(obj != nullptr)) return nullptr;
  return &obj->payload;
}

// A fresh task in its own block (tag "tsk"): mapping 0, nothing pending, ok.
template <class P>
task_t<P>* task_alloc() {
  return memory_new<task_t<P>>(memory_tag("tsk"), 0);
}

// Releases the task and its payload (null allowed).
template <class P>
void task_free(task_t<P>* task) {
  if (task == nullptr) return;
  const task_t<P>& obj = *task;
  OB_ASSERT(obj.num_pending == 0);
  memory_release(task);
}

// Tasks in a list are ordered by mapping.
template <class P>
int array_compare(task_t<P>* const& a, task_t<P>* const& b) {
  return a->mapping < b->mapping ? -1 : (a->mapping > b->mapping ? 1 : 0);
}

// --- lists ----------------------------------------------------------------------

template <class P>
struct tasklist_t {
  uint32_t next_mapping = 1;   // given to the next task opened
  array_t<task_t<P>*> tasks;   // open tasks, ascending by mapping
};

namespace ob_task_detail {
// Bisection of the sorted task pointers by mapping: found, or the insertion point.
template <class P>
bool bisect(const array_t<task_t<P>*>& tasks, uint32_t mapping, uint64_t* index) {
  task_t<P>* const* data = array_data(tasks);
  uint64_t lo = 0;
  uint64_t hi = array_size(tasks);
  while (lo < hi) {
    const uint64_t mid = lo + (hi - lo) / 2;
    const uint32_t m = data[mid]->mapping;
    if (m == mapping) {
      *index = mid;
      return true;
    }
    if (mapping < m) {
      hi = mid;
    } else {
      lo = mid + 1;
    }
  }
  *index = lo;
  return false;
}

template <class P>
bool contains(const array_t<task_t<P>*>& tasks, uint32_t mapping) {
  uint64_t index = 0;
  return bisect(tasks, mapping, &index);
}
}  // namespace ob_task_detail

template <class P>
void tasklist_init(tasklist_t<P>& obj) {
  obj.next_mapping = 1;
  array_init(obj.tasks);
}

// The list must be empty: tasks still in it are not freed.
template <class P>
void tasklist_free(tasklist_t<P>& obj) {
  OB_ASSERT(array_is_empty(obj.tasks));
  array_free(obj.tasks);
}

// A new task with the next mapping and one part pending, or null when out of
// memory (the mapping counter has advanced all the same).
template <class P>
task_t<P>* tasklist_open(tasklist_t<P>& obj) {
  uint32_t m = obj.next_mapping++;
  if (m == 0) {
    m = 1;
    obj.next_mapping = 2;
  }
  // After a wrap an old task may still hold the mapping: a reply must never
  // find the wrong task.
  while (ob_task_detail::contains(obj.tasks, m)) {
    m = obj.next_mapping++;
    if (m == 0) {
      m = 1;
      obj.next_mapping = 2;
    }
  }
  task_t<P>* task = task_alloc<P>();
  if (task == nullptr) return nullptr;
  task->mapping = m;
  task->num_pending = 1;
  uint64_t index = 0;
  ob_task_detail::bisect(obj.tasks, m, &index);
  if (!array_insert(obj.tasks, task, index)) {
    task->num_pending = 0;
    task_free(task);
    return nullptr;
  }
  return task;
}

// The open task with the mapping; an unknown mapping (a late or stray reply) is
// reported and gives null.
template <class P>
task_t<P>* tasklist_find(tasklist_t<P>& obj, uint32_t mapping) {
  OB_ASSERT(mapping != 0);
  uint64_t index = 0;
  const bool ok = ob_task_detail::bisect(obj.tasks, mapping, &index);
  if (!OB_ASSERT(ok)) return nullptr;
  return *array_at(obj.tasks, index);
}

// Frees and removes the task once nothing is pending; otherwise it stays open.
template <class P>
void tasklist_finish(tasklist_t<P>& obj, task_t<P>* task) {
  if (!OB_ASSERT(task != nullptr)) return;
  OB_ASSERT(task->mapping != 0);
  if (task->num_pending != 0) return;
  uint64_t index = 0;
  bool ok = false;
  if (obj.tasks.is_sorted) {
    ok = ob_task_detail::bisect(obj.tasks, task->mapping, &index) && *array_at(obj.tasks, index) == task;
  } else {
    ok = array_find(obj.tasks, task, &index);
  }
  if (!OB_ASSERT(ok)) return;
  task_free(task);
  array_remove(obj.tasks, index);
}

// Frees and removes every task with nothing pending; returns how many are left.
template <class P>
uint64_t tasklist_purge(tasklist_t<P>& obj) {
  uint64_t i = 0;
  while (i < array_size(obj.tasks)) {
    task_t<P>* task = *array_at(obj.tasks, i);
    if (task->num_pending == 0) {
      task_free(task);
      array_remove(obj.tasks, i);
    } else {
      ++i;
    }
  }
  return array_size(obj.tasks);
}

// The open tasks, for iteration by the owner.
template <class P>
array_t<task_t<P>*>& tasklist_tasks(tasklist_t<P>& obj) {
  return obj.tasks;
}
