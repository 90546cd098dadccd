// The script thread: runs user scripts one after another, oldest request
// first, and answers each request with the script's outcome.
#include "ob/app/app_workers.h"
#include "ob/core/core_assert.h"
#include "ob/core/core_log.h"
#include "ob/core/core_msg_names.h"
#include "thread_common.h"

namespace {

// Script requests are queued by the message handler and run by scriptworker_work through the hooks
// of a scriptrunner_t, so this code knows nothing of the interpreter. Each queued job ends in
// finish_job, whether it ran, was malformed or was dropped by a stop or shutdown.
typedef task_t<scriptjob_t> scripttask_t;

// The reply uses the request held in the task, so the task is removed only after it.
void finish_job(scriptworker_t& obj, scripttask_t* task, bool ok) {
  task_complete(task, ok);
  msgnode_reply(*obj.node, &task->payload.request, nullptr, ok);
  tasklist_finish(obj.pending, task);
}

void script_handler(msgnode_t& node, const msg_t* msg, void* userctx) {
  auto& obj = *static_cast<scriptworker_t*>(userctx);
  if (msg_type(msg) != MSGTYPE_Request || msg_id(msg) != PYTHONMSG_RunScript) {
    worker_refuse(node, msg);
    return;
  }
  scripttask_t* task = tasklist_open(obj.pending);
  if (task == nullptr) {
    msgnode_nack(node, msg, nullptr);
    return;
  }
  scriptjob_t& job = task->payload;
  job.request = *msg;
  const msgdata_t* root = msg_data(msg);
  // Only the script path is required; a request without arguments or locals is still queued.
  const bool ok = root != nullptr && msgdata_get_str(root, nullptr, PYTHONPARAM_Script, job.path);
  if (ok) {
    msgdata_get_astr(root, nullptr, PYTHONPARAM_Argv, job.argv);
    msgdata_get_astr(root, nullptr, PYTHONPARAM_Locals, job.locals);
  } else {
    finish_job(obj, task, false);
  }
}

// A runner without this hook can never be stopped.
bool stop_requested(const scriptworker_t& obj) {
  return obj.runner.stop_requested != nullptr && obj.runner.stop_requested(obj.runner.userctx);
}

}  // namespace

// The runner is copied, but the node keeps the address of obj, which must stay valid until
// scriptworker_free.
bool scriptworker_init(scriptworker_t& obj, msgnode_t& node, const scriptrunner_t& runner) {
  obj.node = &node;
  obj.runner = runner;
  msgbuilder_init(obj.builder);
  tasklist_init(obj.pending);
  msgnode_set_name(msgnode_id(node), String("pythonthread"));
  return msgnode_attach(node, &script_handler, &obj);
}

// Queued jobs are answered with failure before the detach, while the node can still send.
void scriptworker_free(scriptworker_t& obj) {
  while (array_size(obj.pending.tasks) != 0) finish_job(obj, *array_at(obj.pending.tasks, 0), false);
  tasklist_free(obj.pending);
  if (obj.node != nullptr) msgnode_detach(*obj.node);
  msgbuilder_free(obj.builder);
  obj.node = nullptr;
}

uint64_t scriptworker_num_queued(const scriptworker_t& obj) { return array_size(obj.pending.tasks); }

void scriptworker_work(scriptworker_t& obj) {
  // The stop flag is read before each job. If a stop comes during A with B and C queued, A is
  // answered with its own outcome, and B and C fail below without running.
  while (array_size(obj.pending.tasks) != 0 && !stop_requested(obj) && !msgchannel_is_eom()) {
    scripttask_t* task = *array_at(obj.pending.tasks, 0);
    const bool ok = obj.runner.run != nullptr && obj.runner.run(obj.runner.userctx, task->payload);
    finish_job(obj, task, ok);
  }
  // A stopped script takes the queued ones with it: the operator asked for
  // the scripts to end, not for the next one to start.
  const bool stopped = stop_requested(obj);
  if (stopped || msgchannel_is_eom()) {
    while (array_size(obj.pending.tasks) != 0) finish_job(obj, *array_at(obj.pending.tasks, 0), false);
  }
  // Cleared last, after the queue is emptied; a flag left set would make the next request fail
  // unrun.
  if (stopped && obj.runner.clear_stop != nullptr) obj.runner.clear_stop(obj.runner.userctx);
}
