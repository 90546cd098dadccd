// Task lists: mapping ids (and their wrap), counting parts and failures,
// finishing and purging, lookups of late replies, payload lifetime.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "ob/core/core_context.h"
#include "ob/core/core_memory.h"
#include "ob/core/core_string.h"
#include "ob/core/inline/core_task.h"
#include "ob_test/context_fixture.h"
#include "ob_test/log_capture.h"

namespace {

// Adds no state of its own. The base fixture checks for unreleased memory at detach, so each test
// has to end its tasks and free its list.
class TaskTest : public ob_test::ContextFixture {};

// The barcode component's payload: one value, -1 while unset.
struct PhotoId {
  int64_t value = -1;
};

// Reads the mappings in list order, which lets tests check both which tasks remain and how they
// are arranged. The list stores pointers, hence the double dereference.
std::vector<uint32_t> mappings(tasklist_t<PhotoId>& list) {
  std::vector<uint32_t> out;
  array_t<task_t<PhotoId>*>& tasks = tasklist_tasks(list);
  for (uint64_t i = 0; i < array_size(tasks); ++i) out.push_back((*array_at(tasks, i))->mapping);
  return out;
}

// Ends every task so the list can be freed.
void close_all(tasklist_t<PhotoId>& list) {
  array_t<task_t<PhotoId>*>& tasks = tasklist_tasks(list);
  // Cancelling leaves nothing pending, which is what lets the purge remove the task. The list must
  // be empty before tasklist_free, or that call reports an assertion.
  for (uint64_t i = 0; i < array_size(tasks); ++i) task_cancel(*array_at(tasks, i));
  EXPECT_EQ(tasklist_purge(list), 0u);
  tasklist_free(list);
}

TEST_F(TaskTest, AllocatedTaskIsFreshWithItsPayloadInitialised) {
  task_t<PhotoId>* task = task_alloc<PhotoId>();
  ASSERT_NE(task, nullptr);
  EXPECT_EQ(memory_header(task)->tag, memory_tag("tsk"));
  // Zero means that no list has assigned a mapping yet. With nothing pending either, the task can
  // be freed directly without a report.
  EXPECT_EQ(task->mapping, 0u);
  EXPECT_EQ(task->num_pending, 0u);
  EXPECT_TRUE(task_is_ok(task));
  EXPECT_EQ(task_data(task)->value, -1);
  task_free(task);
  // Null is accepted. The payload type has to be spelled out because it cannot be deduced from
  // nullptr.
  task_free<PhotoId>(nullptr);
}

TEST_F(TaskTest, MappingsCountUpAndSkipZeroWhenTheCounterWraps) {
  struct Row {
    const char* name;
    uint32_t first;
    std::vector<uint32_t> expected;
  };
  const Row rows[] = {
      {"new list", 1, {1, 2, 3}},
      {"wrap", UINT32_MAX - 1, {UINT32_MAX - 1, UINT32_MAX, 1, 2}},
      {"counter at zero", 0, {1, 2}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    tasklist_t<PhotoId> list;
    tasklist_init(list);
    // Sets the counter directly, since reaching the wrap by opening tasks would take about four
    // billion of them.
    list.next_mapping = row.first;
    std::vector<uint32_t> got;
    // In the wrap row the counter passes UINT32_MAX to 0, which is reserved, so the next task gets
    // 1 and the one after it 2.
    for (size_t i = 0; i < row.expected.size(); ++i) got.push_back(task_mapping(tasklist_open(list)));
    EXPECT_EQ(got, row.expected);
    // Whatever order they were handed out in, the list is kept by mapping.
    std::vector<uint32_t> sorted = row.expected;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(mappings(list), sorted);
    EXPECT_TRUE(tasklist_tasks(list).is_sorted);
    close_all(list);
  }
}

TEST_F(TaskTest, WrappedCounterSkipsMappingsStillOpen) {
  tasklist_t<PhotoId> list;
  tasklist_init(list);
  task_t<PhotoId>* old_task = tasklist_open(list);  // mapping 1, never answered
  list.next_mapping = UINT32_MAX;
  EXPECT_EQ(task_mapping(tasklist_open(list)), UINT32_MAX);
  // After UINT32_MAX the counter skips 0 as reserved and 1 as still open, so 2 is the first free
  // mapping. Handing out 1 again would make the two tasks indistinguishable to a lookup.
  EXPECT_EQ(task_mapping(tasklist_open(list)), 2u);
  EXPECT_EQ(tasklist_find(list, 1), old_task);
  close_all(list);
}

TEST_F(TaskTest, LastPartCompletesAndAnyFailureSticks) {
  struct Row {
    std::vector<bool> parts;  // the ok of each answer, in order of arrival
    bool ok;
  };
  const Row rows[] = {
      {{true}, true},
      {{false}, false},
      {{true, true, true}, true},
      {{true, false, true}, false},
      {{false, true, true}, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.parts.size());
    tasklist_t<PhotoId> list;
    tasklist_init(list);
    task_t<PhotoId>* task = tasklist_open(list);
    // An opened task already waits for one part, so n answers need only n - 1 more.
    for (size_t i = 1; i < row.parts.size(); ++i) task_add_pending(task);
    for (size_t i = 0; i < row.parts.size(); ++i) {
      // Returns true just for the answer that brings the count to zero, whether or not it
      // succeeded. For true, false, true the results are false, false, true, and the task ends as
      // not ok.
      EXPECT_EQ(task_complete(task, row.parts[i]), i + 1 == row.parts.size()) << "answer " << i;
    }
    EXPECT_EQ(task_is_ok(task), row.ok);
    // Removes and releases the finished task, so its state has to be read before this call.
    tasklist_finish(list, task);
    EXPECT_TRUE(array_is_empty(tasklist_tasks(list)));
    tasklist_free(list);
  }
}

TEST_F(TaskTest, FinishKeepsPendingTasksAndRemovesDoneOnes) {
  ob_test::LogCapture capture;
  tasklist_t<PhotoId> list;
  tasklist_init(list);
  task_t<PhotoId>* a = tasklist_open(list);
  task_t<PhotoId>* b = tasklist_open(list);
  task_t<PhotoId>* c = tasklist_open(list);

  tasklist_finish(list, b);  // still waiting for its answer
  EXPECT_EQ(mappings(list), (std::vector<uint32_t>{1, 2, 3}));

  // Clears what is pending and marks the task as failed, so the same finish call that did nothing
  // above now removes it.
  task_cancel(b);
  EXPECT_FALSE(task_is_ok(b));
  tasklist_finish(list, b);
  EXPECT_EQ(mappings(list), (std::vector<uint32_t>{1, 3}));

  // A late answer for the finished task finds nothing.
  EXPECT_EQ(tasklist_find(list, 2), nullptr);
  EXPECT_TRUE(capture.has_assert("ok"));
  EXPECT_EQ(tasklist_find(list, 1), a);
  EXPECT_EQ(tasklist_find(list, 3), c);
  EXPECT_TRUE(task_complete(c, true));
  tasklist_finish(list, c);
  EXPECT_EQ(mappings(list), (std::vector<uint32_t>{1}));
  // The one report is from the failed lookup; finishing a task that was still pending raised none.
  EXPECT_EQ(capture.asserts().size(), 1u);
  close_all(list);
}

TEST_F(TaskTest, PurgeRemovesEveryTaskWithNothingPending) {
  struct Row {
    std::vector<uint32_t> pending;
    std::vector<uint32_t> left;  // mappings of the tasks that stay
  };
  // A pending count of 0 stands for an answered task. In the last row mappings 1 to 5 are opened
  // and only 1 and 4 still wait. Neighbouring zeros check that removing one task does not make the
  // purge skip the next.
  const Row rows[] = {
      {{0, 2, 0}, {2}},
      {{}, {}},
      {{1, 1}, {1, 2}},
      {{0, 0, 0}, {}},
      {{3, 0, 0, 1, 0}, {1, 4}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.pending.size());
    tasklist_t<PhotoId> list;
    tasklist_init(list);
    for (uint32_t pending : row.pending) {
      task_t<PhotoId>* task = tasklist_open(list);
      // Opening leaves one part pending. Completing it gives 0, while a row value of 3 adds two
      // more below.
      if (pending == 0) task_complete(task, true);
      for (uint32_t i = 1; i < pending; ++i) task_add_pending(task);
    }
    // The result is the number of tasks that stay, not the number removed.
    EXPECT_EQ(tasklist_purge(list), row.left.size());
    EXPECT_EQ(mappings(list), row.left);
    close_all(list);
  }
}

TEST_F(TaskTest, FindsEveryOpenTaskAmongMany) {
  tasklist_t<PhotoId> list;
  tasklist_init(list);
  // Mappings in a new list start at 1, so each payload equals its task's mapping and reveals a
  // lookup that returns the wrong task.
  for (int i = 0; i < 300; ++i) task_data(tasklist_open(list))->value = i + 1;
  // Answer every third task.
  for (uint32_t m = 3; m <= 300; m += 3) {
    task_t<PhotoId>* task = tasklist_find(list, m);
    ASSERT_NE(task, nullptr);
    task_complete(task, true);
    // Shrinks the list between lookups, so later searches run over a list with gaps in its
    // mappings. Removing 100 of 300 tasks leaves 200.
    tasklist_finish(list, task);
  }
  EXPECT_EQ(array_size(tasklist_tasks(list)), 200u);
  for (uint32_t m = 1; m <= 300; ++m) {
    // Looking up an answered mapping would report an assertion, so these are passed over.
    if (m % 3 == 0) continue;
    task_t<PhotoId>* task = tasklist_find(list, m);
    ASSERT_NE(task, nullptr) << m;
    EXPECT_EQ(task_data(task)->value, int64_t(m));
  }
  close_all(list);
}

TEST_F(TaskTest, MisuseIsReportedWithoutCorruptingCounts) {
  ob_test::LogCapture capture;
  tasklist_t<PhotoId> list;
  tasklist_init(list);
  task_t<PhotoId>* task = tasklist_open(list);
  EXPECT_TRUE(task_complete(task, true));
  EXPECT_FALSE(task_complete(task, true));  // no part left
  // The count is unsigned, so taking one more part off zero would wrap to a huge number and the
  // task would never count as done.
  EXPECT_EQ(task->num_pending, 0u);
  EXPECT_TRUE(capture.has_assert("obj->num_pending > 0"));
  // Mapping 0 is never assigned. The lookup reports the bad argument and then also the missing
  // task.
  EXPECT_EQ(tasklist_find(list, 0), nullptr);
  EXPECT_TRUE(capture.has_assert("mapping != 0"));
  EXPECT_TRUE(capture.has_assert("ok"));  // and no task has it

  task_t<PhotoId>* open = tasklist_open(list);
  // Reports the open tasks but does not release them, which is why both are freed by hand below.
  tasklist_free(list);  // with tasks still open
  EXPECT_TRUE(capture.has_assert("array_is_empty(obj.tasks)"));
  task_free(task);
  // The pending part is reported, yet the task is still released; otherwise the fixture would find
  // a leak.
  task_free(open);  // still one part pending
  EXPECT_TRUE(capture.has_assert("obj.num_pending == 0"));
}

// Payloads that own memory are released with their task.
TEST_F(TaskTest, PayloadIsDestroyedWithItsTask) {
  tasklist_t<String> list;
  tasklist_init(list);
  // The payload String is already constructed when the task is opened, so it can be printed into
  // at once.
  for (int i = 0; i < 4; ++i) string_printf(*task_data(tasklist_open(list)), "request %d with a long text", i);
  task_t<String>* first = tasklist_find(list, 1);
  task_complete(first, true);
  tasklist_finish(list, first);
  for (task_t<String>* task : std::vector<task_t<String>*>{tasklist_find(list, 2), tasklist_find(list, 3),
                                                          tasklist_find(list, 4)}) {
    // Cancelling does not remove the task from the list, so the pointers collected above stay
    // valid until the purge.
    task_cancel(task);
  }
  EXPECT_EQ(tasklist_purge(list), 0u);
  tasklist_free(list);
  // The fixture's detach reports any payload that was not released.
}

}  // namespace
