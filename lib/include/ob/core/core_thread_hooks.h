#pragma once
// The thread-exit hook: work that a higher library must do on a thread before
// the thread ends (the database layer closes the thread's connection and
// statements). The core's thread entry runs the hook after the thread's function
// returns and before the thread detaches from the core context; the core never
// includes the higher library's headers.

typedef void (*thread_exit_hook_fn)();

// Installs the hook (null removes it). One hook for the process; installing the
// same function again changes nothing.
void thread_set_exit_hook(thread_exit_hook_fn hook);
// Runs the installed hook, if any, on the calling thread.
void thread_run_exit_hook();
