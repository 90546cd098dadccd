#pragma once
// The log's records inside the core context: logstate_t (one per process),
// logtls_t (one per thread record) and crashstate_t (one per process). Filled
// in by the log module; the core context only holds them and calls the hooks.
// Every record starts as zero/empty constants, so the context can be static.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>

#include "ob/core/core_channel.h"
#include "ob/core/core_datetime.h"
#include "ob/core/core_log.h"
#include "ob/core/core_string.h"

struct tls_t;

// An output of finished lines besides the console, used under the log mutex.
// The log file and the log channel each install one when they are opened; while
// none is installed the console (and a test observer) are the only outputs.
struct logsink_t {
  void (*write)(void* target, const char* text, size_t length) = nullptr;
  void (*flush)(void* target) = nullptr;
  void (*close)(void* target) = nullptr;  // at log_shutdown
  void* target = nullptr;
};

struct logstate_t {
  // One level mask per category; read without the mutex, changed atomically.
  std::atomic<uint8_t> masks[LOGCATEGORY_Count] = {};
  // Guards the sinks, the statistics and the flush stopwatch.
  std::mutex mutex;
  // Ordinary lines flush the file at most once a minute.
  stopwatch_t flush_timer = {};
  // The log file: written with the line's bytes; flushed by log_flush.
  logsink_t file;
  // The log channel: written with the line and its NUL as one record.
  logsink_t channel;
  // The channel behind that sink (log_channel()); made by log_init, freed by
  // log_shutdown even while another sink stands in its place.
  channel_t channel_records;
};

// Per thread: the line being made, reused for every line of the thread.
struct logtls_t {
  // Set while the thread makes or writes a line (or flushes): a log call made
  // meanwhile on the same thread is dropped.
  bool busy = false;
  string_t line;      // reserved at 2000 bytes, quiet allocations
};

// Crash-dump state: the dump file path, a mutex, the nesting count of the
// invalid-parameter scope and the handler it replaced.
struct crashstate_t {
  string_t dump_path;
  std::mutex mutex;
  int32_t nesting = 0;
  void* previous_handler = nullptr;
};

// Called by the core context: the first attach / last detach of the process, and
// whenever a thread record is made or freed.
void log_init();
void log_shutdown();
void log_tls_init(tls_t& obj);
void log_tls_free(tls_t& obj);
// The log channel's set-up (core_channel_log.cpp): log_init makes the channel
// and installs its sink; log_shutdown frees it after the sink is gone.
void log_channel_open(logstate_t& state);
void log_channel_close(logstate_t& state);
