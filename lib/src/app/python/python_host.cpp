// The embedded interpreter: start-up, one script run, stopping a script, and
// the host's own state. Python.h comes first (Qt's `slots` macro breaks it).
#include "app/python/python_host_internal.h"

#include <cstdio>

#include "ob/app/app_python.h"
#include "ob/core/core_file.h"
#include "ob/core/core_folder.h"
#include "ob/core/core_log.h"
#include "ob/core/core_log_limit.h"
#include "ob/core/core_path.h"
#include "ob/core/core_vocab.h"

namespace ob {

const char* const kFailedReplyJson = R"({ "msg_type": "Reply", "msg_id": 0, "msg_seq_num": 0, "msg_result": false })";

namespace {

pythonhost_t gblCtx;

// sys.stdout and sys.stderr become log lines for the length of a run, and
// time.sleep a sleep that a stop request ends. Run in a private namespace, so
// the catcher classes never appear among a script's names.
const char* const kRedirectText =
    "import sys\n"
    "import apphooks\n"
    "class STDOUTCatcher:\n"
    "    def write(self, content):\n"
    "        return apphooks.write_stdout(content)\n"
    "    def flush(self):\n"
    "        pass\n"
    "class STDERRCatcher:\n"
    "    def write(self, content):\n"
    "        return apphooks.write_stderr(content)\n"
    "    def flush(self):\n"
    "        pass\n"
    "sys.stdout = STDOUTCatcher()\n"
    "sys.stderr = STDERRCatcher()\n"
    "sys.stdout.encoding = 'utf-8'\n"
    "sys.stderr.encoding = 'utf-8'\n"
    "import time\n"
    "if not hasattr(apphooks, 'time_sleep'):\n"
    "    apphooks.time_sleep = time.sleep\n"
    "time.sleep = apphooks.sleep\n";

const char* const kRestoreText =
    "import sys\n"
    "sys.stdout = sys.__stdout__\n"
    "sys.stderr = sys.__stderr__\n"
    "import time\n"
    "import apphooks\n"
    "time.sleep = apphooks.time_sleep\n";

// Runs a short text in a throw-away namespace; 0 on success, -1 on an error
// (cleared after it has been reported through Python's error printing).
int run_private(const char* text) {
  PyObject* ns = PyDict_New();
  if (ns == nullptr) {
    PyErr_Clear();
    return -1;
  }
  PyDict_SetItemString(ns, "__builtins__", PyEval_GetBuiltins());
  PyObject* result = PyRun_String(text, Py_file_input, ns, ns);
  int code = 0;
  if (result == nullptr) {
    PyErr_PrintEx(0);
    code = -1;
  }
  Py_XDECREF(result);
  Py_DECREF(ns);
  return code;
}

void make_host_state(pythonhost_t& g) {
  g.is_running = false;
  g.is_stopped = false;
  g.api_node = 0;
  g.script_thread = 0;
  string_init(g.stdout_text);
  string_init(g.stderr_text);
  msgnode_init(g.node);
  msgbuilder_init(g.builder);
  array_init(g.api_replies);
  array_init(g.api_events);
  g.awaiting_reply = false;
  g.awaited_seq = 0;
}

void free_texts(array_t<string_t>& queue) {
  for (uint64_t i = 0; i < queue.size; ++i) string_free(*array_at(queue, i));
  array_clear(queue);
}

void free_host_state(pythonhost_t& g) {
  free_texts(g.api_replies);
  free_texts(g.api_events);
  array_free(g.api_replies);
  array_free(g.api_events);
  string_free(g.stdout_text);
  string_free(g.stderr_text);
  msgbuilder_free(g.builder);
  if (g.node.num_subscriptions != 0 && g.api_node != 0) msgnode_unsubscribe(g.node, g.api_node);
  msgnode_detach(g.node);
  msgnode_free(g.node);
  g.api_node = 0;
}

void start_python(pythonhost_t& g) {
  if (PyImport_AppendInittab("apphooks", &apphooks_module_init) != 0) {
    log_print(LOGLEVEL_Error, LOGCATEGORY_Script, "failed to register the apphooks module");
  }
  PyConfig config;
  PyConfig_InitPythonConfig(&config);
  // The program keeps its own signal policy: no SIGINT handler, no ignored
  // SIGPIPE. The command line belongs to the program too.
  config.install_signal_handlers = 0;
  config.parse_argv = 0;
  path_t exe;
  path_init(exe);
  file_executable_path(exe);
  if (string_has_text(exe.path)) {
    PyStatus status = PyConfig_SetBytesString(&config, &config.program_name, exe.path.cstr);
    if (PyStatus_Exception(status)) log_print(LOGLEVEL_Warning, LOGCATEGORY_Script, "python program name not set");
  }
  PyStatus status = Py_InitializeFromConfig(&config);
  PyConfig_Clear(&config);
  if (PyStatus_Exception(status)) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_Script, "failed to initialise python: %s",
               status.err_msg != nullptr ? status.err_msg : "unknown error");
    path_free(exe);
    return;
  }
  g.python_started = true;
  PyObject* threading = PyImport_ImportModule("threading");
  if (threading == nullptr) PyErr_Clear();
  Py_XDECREF(threading);
  if (string_has_text(exe.path)) {
    path_t folder;
    path_init(folder);
    path_set_in_folder(folder, exe.folder, "scripts"_str);
    PyObject* sysPath = PySys_GetObject("path");  // borrowed
    PyObject* entry = PyUnicode_DecodeFSDefault(folder.path.cstr);
    path_free(folder);
    if (sysPath != nullptr && entry != nullptr) PyList_Append(sysPath, entry);
    Py_XDECREF(entry);
    PyErr_Clear();
  }
  path_free(exe);
  g.thread_state = PyEval_SaveThread();
  log_print(LOGLEVEL_Info, LOGCATEGORY_Script, "python initialised");
}

// The script's namespace: one fresh dictionary serving as globals and locals,
// as a module's code runs, so its functions find its imports.
PyObject* make_namespace(const string_t& path, const stringarray_t& locals) {
  PyObject* module = PyModule_New("__main__");
  if (module == nullptr) return nullptr;
  PyObject* ns = PyModule_GetDict(module);  // borrowed
  bool ok = PyDict_SetItemString(ns, "__builtins__", PyEval_GetBuiltins()) == 0;
  PyObject* file = PyUnicode_DecodeFSDefault(path.cstr);
  ok = ok && file != nullptr && PyDict_SetItemString(ns, "__file__", file) == 0;
  Py_XDECREF(file);
  if (!ok) {
    Py_DECREF(module);
    return nullptr;
  }
  const uint64_t count = stringarray_size(locals);
  OB_ASSERT(count % 2 == 0);
  for (uint64_t i = 0; i + 1 < count; i += 2) {
    const string_t& name = stringarray_get(locals, i);
    const string_t& value = stringarray_get(locals, i + 1);
    log_printf(LOGLEVEL_Info, LOGCATEGORY_Script, "script parameter [%s]: \"%s\"", log_cut(name).c_str(),
             log_cut(value).c_str());
    PyObject* text = PyUnicode_DecodeUTF8(value.cstr, static_cast<Py_ssize_t>(value.length), "strict");
    if (text == nullptr || PyDict_SetItemString(ns, name.cstr, text) != 0) PyErr_Clear();
    Py_XDECREF(text);
  }
  return module;
}

void set_argv(const string_t& path, const stringarray_t& argv) {
  PyObject* list = PyList_New(0);
  if (list == nullptr) {
    PyErr_Clear();
    return;
  }
  PyObject* first = PyUnicode_DecodeFSDefault(path.cstr);
  if (first != nullptr) PyList_Append(list, first);
  Py_XDECREF(first);
  for (uint64_t i = 0; i < stringarray_size(argv); ++i) {
    const string_t& arg = stringarray_get(argv, i);
    log_printf(LOGLEVEL_Info, LOGCATEGORY_Script, "script argv[%llu]: %s", static_cast<unsigned long long>(i),
               log_cut(arg).c_str());
    PyObject* item = PyUnicode_DecodeFSDefault(arg.cstr);
    if (item != nullptr) PyList_Append(list, item);
    Py_XDECREF(item);
  }
  PySys_SetObject("argv", list);
  Py_DECREF(list);
  PyErr_Clear();
}

void flush_pending(string_t& pending, uint32_t level) {
  if (string_has_text(pending)) log_print_string(level, LOGCATEGORY_Script, pending);
  string_clear(pending);
}

void on_node_message(msgnode_t& node, const msg_t* msg, void* userctx);

}  // namespace

pythonhost_t& python_host() { return gblCtx; }

void python_output(string_t& pending, const char* text, uint64_t length, uint32_t level) {
  string_append_n(pending, text, length);
  if (memchr(text, '\n', length) == nullptr) return;
  const char* start = pending.cstr;
  const char* last = static_cast<const char*>(memrchr(start, '\n', pending.length));
  if (last == nullptr) return;
  String line;
  string_set_n(line, start, static_cast<uint64_t>(last - start));
  log_print_string(level, LOGCATEGORY_Script, line);
  String rest;
  string_set_n(rest, last + 1, pending.length - static_cast<uint64_t>(last - start) - 1);
  string_copy(pending, rest);
}

namespace {

void on_node_message(msgnode_t&, const msg_t* msg, void*) {
  pythonhost_t& g = gblCtx;
  {
    std::lock_guard<std::mutex> lock(g.mutex);
    OB_ASSERT(g.isOpen && g.is_running);
  }
  const msgdata_t* root = msg_data(msg);
  string_t json;
  string_init(json);
  const bool hasJson = root != nullptr && msgdata_find_str(root, nullptr, PYTHONPARAM_JSONContent, json);
  switch (msg_type(msg)) {
    case MSGTYPE_Reply: {
      OB_ASSERT(msg_id(msg) == PYTHONMSG_APICommand);
      // A reply to a request given up earlier (a stopped script) is not this one's.
      if (!g.awaiting_reply || msg_seq_num(msg) != g.awaited_seq) return;
      g.awaiting_reply = false;
      string_t text;
      string_init(text);
      string_set_cstr(text, hasJson ? json.cstr : kFailedReplyJson);
      array_push(g.api_replies, text);
      break;
    }
    case MSGTYPE_Event: {
      OB_ASSERT(msg_id(msg) == PYTHONMSG_APIEvent);
      // An event without content is dropped; it also serves to wake a wait.
      if (!hasJson) return;
      string_t text;
      string_init(text);
      string_copy(text, json);
      array_push(g.api_events, text);
      break;
    }
    default:
      OB_ASSERT(false);
      break;
  }
}

}  // namespace

// --- PythonInterp ----------------------------------------------------------------

PythonInterp::PythonInterp(bool init) : m_host(&gblCtx) {
  if (init) this->init();
}

void PythonInterp::init() {
  pythonhost_t& g = *m_host;
  std::lock_guard<std::mutex> lock(g.mutex);
  if (g.isOpen) return;
  g.isOpen = true;
  make_host_state(g);
  if (!g.python_started) start_python(g);
}

bool PythonInterp::isOpen() const {
  std::lock_guard<std::mutex> lock(m_host->mutex);
  return m_host->isOpen;
}

void PythonInterp::setApiNode(uint32_t id) {
  std::lock_guard<std::mutex> lock(m_host->mutex);
  OB_ASSERT(m_host->isOpen);
  m_host->api_node = id;
}

uint32_t PythonInterp::apiNode() const {
  std::lock_guard<std::mutex> lock(m_host->mutex);
  return m_host->api_node;
}

uint32_t PythonInterp::nodeId() const {
  std::lock_guard<std::mutex> lock(m_host->mutex);
  return m_host->isOpen ? msgnode_id(m_host->node) : 0;
}

bool PythonInterp::run(const string_t& path, const stringarray_t& argv, const stringarray_t& locals, string_t& result) {
  pythonhost_t& g = *m_host;
  string_clear(result);
  file_t file;
  file_init(file);
  if (!file_open(file, path, FILEFLAG_Read)) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_Script, "unable to open script: %s", path.cstr);
    file_free(file);
    return false;
  }
  uint32_t apiNode = 0;
  {
    std::lock_guard<std::mutex> lock(g.mutex);
    if (!OB_ASSERT(g.isOpen && g.python_started) || !OB_ASSERT(!g.is_running)) {
      file_free(file);
      return false;
    }
    OB_ASSERT(g.api_replies.size == 0 && g.api_events.size == 0);
    g.is_running = true;
    g.is_stopped = false;
    apiNode = g.api_node;
  }

  PyGILState_STATE gil = PyGILState_Ensure();
  const int redirected = run_private(kRedirectText);
  if (redirected != 0) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_Script, "failed to redirect python output to log: %d", redirected);
  }
  set_argv(path, argv);
  log_printf(LOGLEVEL_Info, LOGCATEGORY_Script, "starting script: %s", path.cstr);

  PyObject* module = make_namespace(path, locals);
  if (module == nullptr) {
    PyErr_Clear();
    log_print(LOGLEVEL_Error, LOGCATEGORY_Script, "failed to set script parameters");
    module = PyModule_New("__main__");
    if (module != nullptr) PyDict_SetItemString(PyModule_GetDict(module), "__builtins__", PyEval_GetBuiltins());
  }
  // The fresh module stands in as __main__ for the run (pickle and dataclasses
  // look their classes up there); the previous one comes back afterwards.
  PyObject* modules = PyImport_GetModuleDict();  // borrowed
  PyObject* previousMain = PyDict_GetItemString(modules, "__main__");  // borrowed
  Py_XINCREF(previousMain);
  if (module != nullptr) PyDict_SetItemString(modules, "__main__", module);
  string_clear(g.stdout_text);
  string_clear(g.stderr_text);
  PyErr_Clear();

  msgnode_attach(g.node, &on_node_message, nullptr);
  if (apiNode != 0) msgnode_subscribe(g.node, apiNode);

  // Only now may a stop be raised in this thread: one raised during the set-up
  // above would break it and be lost there, and the script would run on. A
  // stop asked for meanwhile is raised here, so the script ends at its first step.
  {
    std::lock_guard<std::mutex> lock(g.mutex);
    g.script_thread = PyThread_get_thread_ident();
    if (g.is_stopped) PyThreadState_SetAsyncExc(g.script_thread, PyExc_KeyboardInterrupt);
  }
  PyObject* ns = module != nullptr ? PyModule_GetDict(module) : nullptr;
  PyObject* outcome = nullptr;
  if (ns != nullptr) {
    outcome = PyRun_FileExFlags(file_fp(file), path.cstr, Py_file_input, ns, ns, 0, nullptr);
  }
  file_free(file);

  if (apiNode != 0) msgnode_unsubscribe(g.node, apiNode);
  msgnode_detach(g.node);
  g.awaiting_reply = false;

  // No stop request may land in what follows: the script is over.
  bool stopped = false;
  {
    std::lock_guard<std::mutex> lock(g.mutex);
    g.script_thread = 0;
    stopped = g.is_stopped;
  }
  flush_pending(g.stdout_text, LOGLEVEL_Info);
  flush_pending(g.stderr_text, LOGLEVEL_Error);

  const bool completed = outcome != nullptr;
  if (outcome == Py_None) {
    log_print(LOGLEVEL_Info, LOGCATEGORY_Script, "script completed");
  } else if (outcome != nullptr) {
    PyObject* repr = PyObject_Repr(outcome);
    const char* text = repr != nullptr ? PyUnicode_AsUTF8(repr) : nullptr;
    if (text != nullptr) string_set_cstr(result, text);
    Py_XDECREF(repr);
    log_printf(LOGLEVEL_Info, LOGCATEGORY_Script, "script completed, result: %s", log_cut(result).c_str());
  } else if (PyErr_ExceptionMatches(PyExc_SystemExit)) {
    log_print(LOGLEVEL_Warning, LOGCATEGORY_Script, "script exited");
  } else if (stopped && PyErr_ExceptionMatches(PyExc_KeyboardInterrupt)) {
    log_print(LOGLEVEL_Warning, LOGCATEGORY_Script, "script stopped");
  } else if (ns == nullptr) {
    log_print(LOGLEVEL_Error, LOGCATEGORY_Script, "script failed: no namespace");
  } else {
    string_set_cstr(g.stderr_text, "script failed, reported error:\n");
    // Not kept in sys.last_*: the traceback would hold the script's names.
    PyErr_PrintEx(0);
    flush_pending(g.stderr_text, LOGLEVEL_Error);
  }
  PyErr_Clear();
  Py_XDECREF(outcome);
  if (previousMain != nullptr) {
    PyDict_SetItemString(modules, "__main__", previousMain);
    Py_DECREF(previousMain);
  } else {
    PyDict_DelItemString(modules, "__main__");
  }
  PyErr_Clear();
  Py_XDECREF(module);
  // A stop that arrived after the script's last step must not fire later.
  PyThreadState_SetAsyncExc(PyThread_get_thread_ident(), nullptr);
  run_private(kRestoreText);
  PyErr_Clear();
  PyGILState_Release(gil);

  free_texts(g.api_replies);
  free_texts(g.api_events);
  {
    std::lock_guard<std::mutex> lock(g.mutex);
    OB_ASSERT(g.isOpen);
    g.is_running = false;
  }
  return completed;
}

void PythonInterp::interrupt() {
  pythonhost_t& g = *m_host;
  bool started = false;
  {
    std::lock_guard<std::mutex> lock(g.mutex);
    if (!g.isOpen) return;
    g.is_stopped = true;
    started = g.python_started && g.is_running;
  }
  if (!started) return;
  // Lock order: the interpreter lock before the mutex. Raising in the script's
  // thread ends even a script that never polls, at its next Python step.
  PyGILState_STATE gil = PyGILState_Ensure();
  uint32_t node = 0;
  {
    std::lock_guard<std::mutex> lock(g.mutex);
    if (g.is_running && g.script_thread != 0) {
      PyThreadState_SetAsyncExc(g.script_thread, PyExc_KeyboardInterrupt);
      node = msgnode_id(g.node);
    }
  }
  PyGILState_Release(gil);
  // Wakes a wait inside apphooks: an event without content, which the node
  // drops. Not delivered when the node is gone already (the run is over).
  if (node != 0) {
    msg_t wake;
    msg_init(&wake);
    wake.num_bytes = sizeof(msg_t);
    wake.msg_id = PYTHONMSG_APIEvent;
    wake.msg_type = MSGTYPE_Event;
    wake.flags = MSGFLAG_Untracked;
    msg_send(node, &wake);
  }
}

bool PythonInterp::isStopped() const {
  std::lock_guard<std::mutex> lock(m_host->mutex);
  return m_host->is_stopped;
}

void PythonInterp::clearStopped() {
  std::lock_guard<std::mutex> lock(m_host->mutex);
  OB_ASSERT(m_host->is_stopped);
  m_host->is_stopped = false;
}

bool PythonInterp::isRunning() const {
  std::lock_guard<std::mutex> lock(m_host->mutex);
  return m_host->is_running;
}

void PythonInterp::shutdown() {
  pythonhost_t& g = *m_host;
  std::lock_guard<std::mutex> lock(g.mutex);
  if (!g.isOpen) return;
  OB_ASSERT(!g.is_running);
  g.isOpen = false;
  g.is_stopped = false;
  free_host_state(g);
}

void PythonInterp::finalize() {
  pythonhost_t& g = *m_host;
  shutdown();
  std::lock_guard<std::mutex> lock(g.mutex);
  if (!g.python_started) return;
  g.python_started = false;
  PyEval_RestoreThread(g.thread_state);
  g.thread_state = nullptr;
  Py_FinalizeEx();
}

}  // namespace ob
