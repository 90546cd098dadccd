// The script thread's body: the worker loop over the embedded interpreter.
#include "ob/app/app_python.h"
#include "ob/app/app_workers.h"
#include "ob/core/core_assert.h"
#include "ob/core/core_log.h"

namespace {

// These three functions adapt the embedded interpreter to the hooks of a scriptrunner_t, and the
// thread body hands them to a script worker that queues and runs the jobs. The result text of a
// script is dropped; only success or failure goes back.
bool run_script(void*, const scriptjob_t& job) {
  String result;
  return ob::PythonInterp().run(job.path, job.argv, job.locals, result);
}
bool script_stop_requested(void*) { return ob::PythonInterp().isStopped(); }
void script_clear_stop(void*) { ob::PythonInterp().clearStopped(); }

}  // namespace

void python_thread_main(void* startup) {
  auto* start = static_cast<workerstart_t*>(startup);
  if (!OB_ASSERT(start != nullptr) || !OB_ASSERT(start->node != nullptr)) return;
  // The starter brought the interpreter up on the main thread.
  ob::PythonInterp interp;
  // Only logged: the thread goes on, so that requests are still taken and answered.
  if (!interp.isOpen()) log_printf(LOGLEVEL_Error, LOGCATEGORY_Script, "script thread started without an interpreter");
  if (start->api_node != 0) interp.setApiNode(start->api_node);
  scriptrunner_t runner;
  runner.run = &run_script;
  runner.stop_requested = &script_stop_requested;
  runner.clear_stop = &script_clear_stop;
  scriptworker_t worker;
  if (!scriptworker_init(worker, *start->node, runner)) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_Script, "script thread could not attach its node");
    scriptworker_free(worker);
    return;
  }
  while (true) {
    msg_dispatch(0, TIMEUNIT_Infinite);
    if (msgchannel_is_eom()) break;
    // Works the queue down before the next unlimited wait, so no job is left behind waiting for
    // another message.
    scriptworker_work(worker);
  }
  scriptworker_free(worker);
}
