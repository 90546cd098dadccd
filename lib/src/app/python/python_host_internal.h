#pragma once
// The process-wide state of the embedded Python host, shared by the host
// (python_host.cpp) and the apphooks module (python_apphooks.cpp). Include
// Python.h before this header (and before any Qt header).
#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include <cstdint>
#include <mutex>

#include "ob/core/core_msgbuilder.h"
#include "ob/core/core_msgnode.h"
#include "ob/core/core_string.h"
#include "ob/core/inline/core_array.h"

namespace ob {

struct pythonhost_t {
  // Guards the flags, api_node and script_thread. Lock order: the interpreter
  // lock first, then this mutex; never the other way round.
  std::mutex mutex;
  bool python_started = false;  // the interpreter runs (for the process)
  bool isOpen = false;          // the host's own state below exists
  bool is_running = false;      // run() is between its start and its end
  bool is_stopped = false;      // the operator asked the running script to stop
  uint32_t api_node = 0;
  unsigned long script_thread = 0;  // Python ident of the running script's thread
  PyThreadState* thread_state = nullptr;  // the initialising thread's, saved

  // Touched only on the script thread while a script runs.
  string_t stdout_text;
  string_t stderr_text;
  msgnode_t node;
  msgbuilder_t builder;
  array_t<string_t> api_replies;  // at most one
  array_t<string_t> api_events;   // oldest first
  bool awaiting_reply = false;    // a request was sent and its reply not taken
  uint32_t awaited_seq = 0;       // sequence number of that request
};

pythonhost_t& python_host();

// The apphooks module's initialiser (registered before the interpreter starts).
PyObject* apphooks_module_init();

// Output lines: appends text to pending and logs every complete line at level.
void python_output(string_t& pending, const char* text, uint64_t length, uint32_t level);

// The reply used when the API answered without JSON content (or not at all).
extern const char* const kFailedReplyJson;

}  // namespace ob
