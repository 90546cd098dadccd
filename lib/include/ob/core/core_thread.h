#pragma once
// thread_t: the handle through which the program starts and stops its own
// threads. A core thread attaches the core context before its function runs,
// runs the thread-exit hook after it returns (the database layer closes the
// thread's connection there, core_thread_hooks.h) and detaches last, so every
// core service works inside the function and nothing of the thread is left
// behind. Starting, polling and joining are the only operations; a thread ends
// when its function returns.
//
// The program's threads: "ob camera", "ob transport", "ob latch", "ob image",
// "ob level" (a photo's level-0 encoder, one per cache job), "ob barcode",
// "ob script", "ob backup", "ob updater", "ob notice", "ob flush" (photos
// flushed to the disk before their camera copies go), "ob checkpoint" (the
// database file's WAL checkpoints), "ob liveview" (the dashboard's live-view
// decoders, up to three), "ob photorows" (the Photos table's reads). The name is
// also given to the operating system (debuggers, top), which keeps its first
// 15 bytes.
#include <cstdint>

#include "ob/core/core_string.h"

typedef void (*thread_fn)(void* userctx);

struct threadimpl_t;

// The handle belongs to the thread that started it; only thread_is_running may
// be called from any thread.
struct thread_t {
  threadimpl_t* impl = nullptr;  // null when idle (never started, or joined)
};

void thread_init(thread_t& obj);

// Starts function(userctx) on a new thread. True when the thread was created.
// The handle is running from here on, before the new thread has run. When no
// thread can be made the handle stays idle, the failure is logged and false is
// returned. Starting a handle that is running or not yet joined is reported
// and does nothing.
bool thread_start(thread_t& obj, const string_t& name, thread_fn function, void* userctx);

// True from thread_start until the thread has detached from the core context.
bool thread_is_running(const thread_t& obj);

// Waits up to the duration (count, TIMEUNIT_*) for the thread to end, polling
// every 16 ms, then joins it and frees the handle's record. True when joined,
// or when nothing was started; false on time-out (the thread and the handle
// stay as they were and may be joined again). TIMEUNIT_Infinite, TIMEUNIT_Zero
// and a count of 0 join at once, waiting without limit.
bool thread_join(thread_t& obj, uint64_t count, uint8_t unit);

// Releases the record of a finished thread (asserts it is not running); an
// unjoined finished thread is joined first. thread_init before reuse.
void thread_free(thread_t& obj);
