#pragma once
// The application's worker threads: image decoding for the display ("ob image"),
// barcode scanning ("ob barcode"), user scripts ("ob script") and photo backup
// copies ("ob backup"). Each owns one message node that AppLogic holds and the
// worker attaches on its own thread; everything reaches a worker as a request
// to that node and leaves it as a reply. A worker runs until its node receives
// end-of-messages; requests still queued then are answered with a failure.
//
//   workerstart_t start{&node, apiNodeId};
//   thread_start(thread, String("ob image"), &image_thread_main, &start);
//   msgnode_wait_attached(node, 0, TIMEUNIT_Infinite);   // now requests may go
//
// The workers' state and one pass of their loops are public so that tests can
// drive a worker on their own thread, message by message.
#include <cstdint>
#include <string>
#include <unordered_set>

#include "ob/core/core_msg.h"
#include "ob/core/core_msgbuilder.h"
#include "ob/core/core_msgnode.h"
#include "ob/core/core_path.h"
#include "ob/core/core_string.h"
#include "ob/core/core_stringarray.h"
#include "ob/core/inline/core_task.h"
#include "ob/image/image_cache.h"

// What a thread body is given: the node it attaches (and, for the script
// thread, the JSON API's node that scripts talk to).
struct workerstart_t {
  msgnode_t* node = nullptr;
  uint32_t api_node = 0;
};

void image_thread_main(void* startup);
void barcode_thread_main(void* startup);
void python_thread_main(void* startup);
void backup_thread_main(void* startup);

// --- image worker ---------------------------------------------------------------

// One queued DecodeImage request: the request's header (to reply to), what it
// asks for, and the pinned results.
struct imagejob_t {
  msg_t request{};
  String filename;
  String uuid;
  uint32_t max_texture_size = OBIMAGE_DEFAULT_MAX_TEXTURE_SIZE;
  bool histogram = false;
  bool load[OBIMAGE_MAX_LEVELS] = {};
  uint64_t histogram_pin = 0;
  uint64_t level_pins[OBIMAGE_MAX_LEVELS] = {};
};

struct imageworker_t {
  msgnode_t* node = nullptr;
  msgbuilder_t builder;
  folder_t cache;
  tasklist_t<imagejob_t> pending;  // ascending mapping: the last is the newest
  uint64_t kept = 0;               // by the last cache check
  uint64_t deleted = 0;
};

// Attaches the node on the calling thread with the worker's handler (naming it
// "imagethread"). False when the node cannot be attached.
bool imageworker_init(imageworker_t& obj, msgnode_t& node, const folder_t& cache);
// Answers every queued request with a failure and detaches the node.
void imageworker_free(imageworker_t& obj);
// Runs the newest queued request; false when none was queued.
bool imageworker_work(imageworker_t& obj);
uint64_t imageworker_num_queued(const imageworker_t& obj);
// Removes cache files of photos that are no longer known (keys: photo uuids),
// serving queued requests between files. False when end-of-messages came.
bool imageworker_check_cache(imageworker_t& obj, const std::unordered_set<std::string>& keys);
// The photo key of a cache file's stem: the part before its last underscore;
// empty for a stem without one or with nothing before it.
std::string image_cache_file_key(const string_t& stem);

// --- script worker ----------------------------------------------------------------

struct scriptjob_t {
  msg_t request{};
  String path;
  Stringarray argv;
  Stringarray locals;  // names and values alternating
};

// How the script thread runs one script. The embedded interpreter is the one
// in use; tests give their own.
struct scriptrunner_t {
  void* userctx = nullptr;
  // True when the script completed (or ended by sys.exit(0)).
  bool (*run)(void* userctx, const scriptjob_t& job) = nullptr;
  // A script asked the thread to stop taking queued scripts.
  bool (*stop_requested)(void* userctx) = nullptr;
  void (*clear_stop)(void* userctx) = nullptr;
};

struct scriptworker_t {
  msgnode_t* node = nullptr;
  msgbuilder_t builder;
  scriptrunner_t runner;
  tasklist_t<scriptjob_t> pending;  // the first is the oldest
};

bool scriptworker_init(scriptworker_t& obj, msgnode_t& node, const scriptrunner_t& runner);
void scriptworker_free(scriptworker_t& obj);
// Runs queued scripts, oldest first, while no stop is asked for and
// end-of-messages is not next; then fails the rest when the loop was cut short.
void scriptworker_work(scriptworker_t& obj);
uint64_t scriptworker_num_queued(const scriptworker_t& obj);

// --- backup worker ----------------------------------------------------------------

// Handles one Backup request synchronously and answers it from the node.
void backup_handle_request(msgnode_t& node, msgbuilder_t& builder, const msg_t* request);
