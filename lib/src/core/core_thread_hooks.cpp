/*
 * Keeps one process-wide callback, swapped atomically, which a core thread runs after its function
 * returns and before it detaches.
 */
#include "ob/core/core_thread_hooks.h"

#include <atomic>

namespace {
std::atomic<thread_exit_hook_fn> g_exit_hook{nullptr};
}  // namespace

void thread_set_exit_hook(thread_exit_hook_fn hook) { g_exit_hook.store(hook, std::memory_order_release); }

void thread_run_exit_hook() {
  const thread_exit_hook_fn hook = g_exit_hook.load(std::memory_order_acquire);
  if (hook != nullptr) hook();
}
