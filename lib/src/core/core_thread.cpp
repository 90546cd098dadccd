// Core threads on POSIX threads.
#include "ob/core/core_thread.h"

#include <pthread.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>

#include "ob/core/core_context.h"
#include "ob/core/core_datetime.h"
#include "ob/core/core_log.h"
#include "ob/core/core_memory.h"
#include "ob/core/core_thread_hooks.h"

// The record behind a handle: a core block tagged "thr". Freeing it frees the
// name and collects the platform thread if nobody joined it.
struct threadimpl_t {
  pthread_t thread{};
  bool joinable = false;  // created and not yet joined
  std::atomic<bool> running{false};
  string_t name;
  thread_fn function = nullptr;
  void* userctx = nullptr;

  threadimpl_t() { string_init(name); }
  ~threadimpl_t() {
    // A finished thread that nobody joined still holds its platform record.
    if (joinable) pthread_join(thread, nullptr);
    string_free(name);
  }
};

namespace {

constexpr uint32_t TAG_THREAD = memory_tag("thr");
constexpr size_t kPlatformNameBytes = 15;  // the kernel keeps 15 bytes and a NUL
constexpr int64_t kJoinPollMs = 16;

void set_platform_name(const string_t& name) {
  char text[kPlatformNameBytes + 1] = {};
  const size_t length = name.length < kPlatformNameBytes ? size_t(name.length) : kPlatformNameBytes;
  memcpy(text, name.cstr, length);
  pthread_setname_np(pthread_self(), text);
}

void* thread_entry(void* arg) {
  threadimpl_t* impl = static_cast<threadimpl_t*>(arg);
  set_platform_name(impl->name);
  context_attach();
  impl->function(impl->userctx);
  // The thread's database connection and statements close while the core is
  // still attached.
  thread_run_exit_hook();
  context_detach();
  // The last touch of the record by this thread: from here the handle's owner
  // may join and free it.
  impl->running.store(false);
  return nullptr;
}

void release_impl(thread_t& obj) {
  memory_release(obj.impl);
  obj.impl = nullptr;
}

}  // namespace

void thread_init(thread_t& obj) { obj.impl = nullptr; }

bool thread_is_running(const thread_t& obj) { return obj.impl != nullptr && obj.impl->running.load(); }

bool thread_start(thread_t& obj, const string_t& name, thread_fn function, void* userctx) {
  const bool idle = OB_ASSERT(thread_is_running(obj) == false) && OB_ASSERT(obj.impl == nullptr);
  if (!idle || !OB_ASSERT(function != nullptr)) return false;

  threadimpl_t* impl = memory_new<threadimpl_t>(TAG_THREAD);
  if (impl == nullptr) return false;  // the allocator has logged
  obj.impl = impl;
  impl->running.store(true);
  string_copy(impl->name, name);
  impl->function = function;
  impl->userctx = userctx;

  const int result = pthread_create(&impl->thread, nullptr, &thread_entry, impl);
  if (result != 0) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_General, "failed to start thread %s: %s", string_cstr(name),
               strerror(result));
    impl->running.store(false);
    release_impl(obj);
    return false;
  }
  impl->joinable = true;
  return true;
}

bool thread_join(thread_t& obj, uint64_t count, uint8_t unit) {
  threadimpl_t* impl = obj.impl;
  if (impl == nullptr) return true;
  if (unit != TIMEUNIT_Infinite) {
    const int64_t ticks = time_to_ticks(count > uint64_t(INT64_MAX) ? INT64_MAX : int64_t(count), unit);
    if (impl->running.load() && ticks > 0) {
      const int64_t start = time_ticks();
      const int64_t deadline = start > INT64_MAX - ticks ? INT64_MAX : start + ticks;
      while (impl->running.load() && time_ticks() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(kJoinPollMs));
      }
      if (impl->running.load()) return false;
    }
  }
  if (impl->joinable) {
    pthread_join(impl->thread, nullptr);
    impl->joinable = false;
  }
  release_impl(obj);
  return true;
}

void thread_free(thread_t& obj) {
  // Freeing a running thread's record would pull it from under the thread.
  if (!OB_ASSERT(thread_is_running(obj) == false)) return;
  release_impl(obj);
}
