// The built-in module `apphooks`: a script's only door into the application.
// Every function runs on the script thread with the interpreter lock held;
// waits for messages give the lock up, so a stop request (and other Python
// threads) can get in, and end as soon as the script is stopped.
#include "app/python/python_host_internal.h"

#include <algorithm>
#include <chrono>

#include "ob/core/core_datetime.h"
#include "ob/core/core_log.h"
#include "ob/core/core_vocab.h"

namespace ob {

namespace {

bool stop_requested() {
  pythonhost_t& g = python_host();
  std::lock_guard<std::mutex> lock(g.mutex);
  OB_ASSERT(g.isOpen);
  return g.is_stopped;
}

// One dispatch of the thread's messages with the interpreter lock released.
void dispatch_unlocked(int64_t count, uint8_t unit) {
  Py_BEGIN_ALLOW_THREADS msg_dispatch(count, unit);
  Py_END_ALLOW_THREADS
}

PyObject* take_first(array_t<string_t>& queue) {
  string_t text = *array_at(queue, 0);
  array_remove(queue, 0);
  PyObject* result = PyUnicode_DecodeUTF8(text.cstr, static_cast<Py_ssize_t>(text.length), "replace");
  string_free(text);
  return result;
}

PyObject* apphooks_check_status(PyObject*, PyObject*) {
  if (PyErr_CheckSignals() != 0) {
    PyErr_Clear();
    Py_RETURN_FALSE;
  }
  if (msgchannel_is_eom()) Py_RETURN_FALSE;
  if (stop_requested()) Py_RETURN_FALSE;
  Py_RETURN_TRUE;
}

PyObject* write_stream(PyObject* args, bool error) {
  const char* text = nullptr;
  Py_ssize_t length = 0;
  if (!PyArg_ParseTuple(args, "s#", &text, &length)) return nullptr;
  pythonhost_t& g = python_host();
  python_output(error ? g.stderr_text : g.stdout_text, text, static_cast<uint64_t>(length),
                error ? LOGLEVEL_Error : LOGLEVEL_Info);
  return PyLong_FromSsize_t(length);
}

PyObject* apphooks_write_stdout(PyObject*, PyObject* args) { return write_stream(args, false); }
PyObject* apphooks_write_stderr(PyObject*, PyObject* args) { return write_stream(args, true); }

PyObject* apphooks_send_request(PyObject*, PyObject* args) {
  const char* text = nullptr;
  Py_ssize_t length = 0;
  if (!PyArg_ParseTuple(args, "s#", &text, &length)) return nullptr;
  pythonhost_t& g = python_host();
  uint32_t apiNode = 0;
  {
    std::lock_guard<std::mutex> lock(g.mutex);
    apiNode = g.api_node;
  }
  // One request at a time: send, then take its reply.
  OB_ASSERT(!g.awaiting_reply);
  OB_ASSERT(g.api_replies.size == 0);
  bool sent = false;
  msgbuilder_t& b = g.builder;
  msgbuilder_lock(b);
  msg_t* msg = nullptr;
  if (msgbuilder_begin(b, PYTHONMSG_APICommand, MSGDATATYPE_Object) &&
      msgbuilder_add_cstr(b, PYTHONPARAM_JSONContent, text) && msgbuilder_end(b, &msg)) {
    const uint32_t seq = g.node.request_seq_num;
    sent = apiNode != 0 && msgnode_send_request(g.node, apiNode, 0, msg);
    if (sent) {
      g.awaiting_reply = true;
      g.awaited_seq = seq;
    }
  }
  msgbuilder_unlock(b);
  if (!sent) {
    // recv_reply must not wait for a reply that cannot come.
    log_print(LOGLEVEL_Warning, LOGCATEGORY_Script, "script request not delivered to the API");
    string_t failed;
    string_init(failed);
    string_set_cstr(failed, kFailedReplyJson);
    array_push(g.api_replies, failed);
  }
  Py_RETURN_NONE;
}

PyObject* apphooks_recv_reply(PyObject*, PyObject*) {
  pythonhost_t& g = python_host();
  OB_ASSERT(g.api_replies.size <= 1);
  while (g.api_replies.size == 0) {
    if (msgchannel_is_eom() || stop_requested()) Py_RETURN_NONE;
    dispatch_unlocked(0, TIMEUNIT_Infinite);
  }
  return take_first(g.api_replies);
}

PyObject* apphooks_recv_event(PyObject*, PyObject*) {
  pythonhost_t& g = python_host();
  if (g.api_events.size == 0 && !stop_requested()) dispatch_unlocked(1, TIMEUNIT_Milliseconds);
  if (g.api_events.size == 0) Py_RETURN_NONE;
  return take_first(g.api_events);
}

// Stands in for time.sleep while a script runs: the same wait, but one that a
// stop request ends at once (time.sleep would hold the stop until it is over,
// since the stop is only seen between two Python steps). The messages that
// come in meanwhile are taken as recv_event and recv_reply would take them.
PyObject* apphooks_sleep(PyObject*, PyObject* args) {
  double seconds = 0.0;
  if (!PyArg_ParseTuple(args, "d", &seconds)) return nullptr;
  if (!(seconds >= 0.0)) {
    PyErr_SetString(PyExc_ValueError, "sleep length must be non-negative");
    return nullptr;
  }
  using clock = std::chrono::steady_clock;
  const double limit = std::min(seconds, 1e9);
  const clock::time_point end = clock::now() + std::chrono::duration_cast<clock::duration>(
                                                   std::chrono::duration<double>(limit));
  for (;;) {
    if (stop_requested() || msgchannel_is_eom()) {
      // The stop raised in this thread as well is taken here, once: the
      // script's except and finally blocks then run without a second one.
      PyThreadState_SetAsyncExc(PyThread_get_thread_ident(), nullptr);
      PyErr_SetNone(PyExc_KeyboardInterrupt);
      return nullptr;
    }
    const clock::time_point now = clock::now();
    if (now >= end) break;
    const int64_t left_us = std::chrono::duration_cast<std::chrono::microseconds>(end - now).count();
    dispatch_unlocked(std::max<int64_t>(1, std::min<int64_t>(left_us, 100000)), TIMEUNIT_Microseconds);
    if (PyErr_CheckSignals() != 0) return nullptr;
  }
  Py_RETURN_NONE;
}

PyMethodDef kMethods[] = {
    {"check_status", apphooks_check_status, METH_NOARGS, "Check if app is still running"},
    {"write_stdout", apphooks_write_stdout, METH_VARARGS, "Write output to application info log"},
    {"write_stderr", apphooks_write_stderr, METH_VARARGS, "Write output to application error log"},
    {"send_request", apphooks_send_request, METH_VARARGS, "Send request message to application API"},
    {"recv_reply", apphooks_recv_reply, METH_NOARGS, "Receive response message from application API"},
    {"recv_event", apphooks_recv_event, METH_NOARGS, "Receive event message from application API"},
    {"sleep", apphooks_sleep, METH_VARARGS, "Sleep for the given seconds; a stop request ends the sleep"},
    {nullptr, nullptr, 0, nullptr},
};

PyModuleDef kModule = {
    PyModuleDef_HEAD_INIT, "apphooks", "Module that provides output to application log", -1, kMethods,
    nullptr,               nullptr,    nullptr,                                          nullptr,
};

}  // namespace

PyObject* apphooks_module_init() { return PyModule_Create(&kModule); }

}  // namespace ob
