#pragma once
// The embedded Python host: one interpreter per process, scripts run one at a
// time on the script thread ("ob script"), their standard output and error
// turned into log lines (category Script). A script reaches the application
// only through the built-in module `apphooks`:
//
//   check_status() -> bool        False once the operator stopped the script
//                                 or the application is stopping
//   write_stdout(str) -> int      text for the Info log (used by sys.stdout)
//   write_stderr(str) -> int      text for the Error log (used by sys.stderr)
//   send_request(str) -> None     one JSON request to the application's API
//   recv_reply() -> str | None    its JSON reply (None: the application stops)
//   recv_event() -> str | None    the oldest JSON event, waiting at most 1 ms
//
// Each run gets one fresh dictionary as both its globals and its locals
// (builtins, __name__ "__main__", __file__ and the parameters), so the file runs
// like a module: its functions see its imports, and nothing leaks into the
// next run. A stop request raises KeyboardInterrupt in the script's thread, so
// a script that never polls ends at its next Python step; waits inside
// apphooks release the interpreter lock and end at once on a stop.
//
// The interpreter is set up without Python's own signal handlers (the program
// keeps its signal policy) and is never finalised by the application: the host
// frees only its own state at shutdown (PythonInterp::shutdown), so the core's
// leak report stays clean, and a later init brings that state back.
//
// Threads: init on the main thread (before the script thread starts); run and
// every apphooks function on the script thread; interrupt, isStopped,
// isRunning and extract_script_docs from any thread.
#include <cstdint>

#include "ob/core/core_string.h"
#include "ob/core/core_stringarray.h"

namespace ob {

struct pythonhost_t;

class PythonInterp {
 public:
  // A handle on the process-wide host; with init true it calls init().
  explicit PythonInterp(bool init = false);
  virtual ~PythonInterp() = default;  // leaves the interpreter as it is

  // Starts the interpreter on the first call of the process and (again after
  // shutdown) makes the host's own state: its message node, builder, texts and
  // queues. Later calls return at once.
  void init();
  bool isOpen() const;
  // The API component's node: destination of script requests, source of the
  // events scripts receive.
  void setApiNode(uint32_t id);
  uint32_t apiNode() const;
  // The host's message node id (stays the same from init to shutdown).
  uint32_t nodeId() const;

  // Runs one script file to its end on the calling thread. argv: extra
  // arguments after sys.argv[0] (the path); locals: names and values
  // alternating, visible to the script as str globals. True when the script ran
  // to completion; false when the file cannot be opened, it raised an
  // exception, ended through SystemExit, or was stopped. `result` is emptied
  // first and receives the repr of a result object other than None. Not from
  // inside a message handler: apphooks dispatch the thread's messages (the
  // script thread queues RunScript requests and runs them between dispatches).
  bool run(const string_t& path, const stringarray_t& argv, const stringarray_t& locals, string_t& result);

  // Asks the running script to stop (any thread): sets the stopped flag, raises
  // KeyboardInterrupt in the script's thread and wakes an apphooks wait. With
  // no script running only the flag is set.
  void interrupt();
  bool isStopped() const;
  // The script thread clears the flag once it has given up its queued runs.
  void clearStopped();
  bool isRunning() const;

  // Frees the host's own state (node, builder, texts, queues); the interpreter
  // stays initialised. Called at shutdown after the script thread has ended.
  void shutdown();
  // Finalises the interpreter as well. The application never calls it: an
  // interpreter cannot reliably be started again in the same process.
  void finalize();

 private:
  pythonhost_t* m_host;
};

}  // namespace ob

// The parameter interface a script declares: the text between the first pair
// of triple double quotes of the file. The declaration is optional: a script
// without one gets true and an empty text. False (logged at Warning) only
// when the file cannot be read.
bool extract_script_docs(const string_t& path, string_t& out);
