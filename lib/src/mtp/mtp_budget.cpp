// The download budget: a counter of bytes under one mutex, with a condition
// for the downloads that must wait.
#include "ob/mtp/mtp_budget.h"

#include <condition_variable>
#include <mutex>

#include "ob/core/core_assert.h"

namespace {

// Limits how many bytes downloads may hold at once. A caller takes its share with
// mtpbudget_acquire, which blocks, or with mtpbudget_try_acquire, which returns false instead, and
// gives the same count back through mtpbudget_release. The counters live in one Budget guarded by
// its mutex; a release or a new limit wakes all waiters, and each tests again whether its bytes
// fit.
struct Budget {
  std::mutex mutex;
  std::condition_variable freed;
  uint64_t limit = MTPBUDGET_DEFAULT_BYTES;
  uint64_t in_use = 0;
  uint64_t peak = 0;
  uint32_t waiting = 0;
};

Budget& budget() {
  static Budget* b = new Budget();  // lives until the process ends
  return *b;
}

// A request above the whole limit passes when nothing is in use, as it would otherwise wait
// forever. The subtraction needs in_use <= limit, which both callers test first: with a limit of
// 100 and 70 in use, 30 fits and 31 does not.
bool fits(const Budget& b, uint64_t bytes) { return b.in_use == 0 || bytes <= b.limit - b.in_use; }

// Runs `f` on the budget under its mutex.
template <typename F>
auto locked(F f) {
  Budget& b = budget();
  std::lock_guard<std::mutex> lock(b.mutex);
  return f(b);
}

void take(Budget& b, uint64_t bytes) {
  b.in_use += bytes;
  if (b.in_use > b.peak) b.peak = b.in_use;
}

}  // namespace

void mtpbudget_set_limit(uint64_t bytes) {
  Budget& b = budget();
  {
    std::lock_guard<std::mutex> lock(b.mutex);
    b.limit = bytes != 0 ? bytes : MTPBUDGET_DEFAULT_BYTES;
  }
  b.freed.notify_all();
}

uint64_t mtpbudget_limit() {
  return locked([](Budget& b) { return b.limit; });
}

uint64_t mtpbudget_in_use() {
  return locked([](Budget& b) { return b.in_use; });
}

uint32_t mtpbudget_num_waiting() {
  return locked([](Budget& b) { return b.waiting; });
}

uint64_t mtpbudget_peak() {
  return locked([](Budget& b) { return b.peak; });
}

void mtpbudget_reset_peak() {
  locked([](Budget& b) { return b.peak = b.in_use; });
}

bool mtpbudget_try_acquire(uint64_t bytes) {
  Budget& b = budget();
  std::lock_guard<std::mutex> lock(b.mutex);
  if (b.in_use > b.limit || !fits(b, bytes)) return false;
  take(b, bytes);
  return true;
}

void mtpbudget_acquire(uint64_t bytes) {
  Budget& b = budget();
  std::unique_lock<std::mutex> lock(b.mutex);
  b.waiting += 1;
  b.freed.wait(lock, [&] { return b.in_use <= b.limit && fits(b, bytes); });
  b.waiting -= 1;
  take(b, bytes);
}

void mtpbudget_release(uint64_t bytes) {
  Budget& b = budget();
  {
    std::lock_guard<std::mutex> lock(b.mutex);
    if (!OB_ASSERT(bytes <= b.in_use)) bytes = b.in_use;
    b.in_use -= bytes;
  }
  b.freed.notify_all();
}
