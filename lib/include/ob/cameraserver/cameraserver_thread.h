#pragma once
// Download and latch threads: where the transport manager sends a camera for
// work that blocks (a photo download, a capture held by a trigger latch) so
// the camera thread keeps serving every other camera.
//
// Lending: the manager marks the device unavailable, pins it in the transport
// context and sends the thread's node a request carrying only the pin id
// (DownloadInternal, or LatchInternal with the latch index). The thread takes
// the device by pin id, works on its session alone and answers with the pin
// id; on the answer the manager unpins the device and makes it available.
// Every answer carries the pin id, failures too, so a device never stays
// pinned because its request failed.
//
// Pools: one download pool per device port (at most 16; later ports share
// pool 0) of up to 4 threads handed out round robin, and one latch pool of up
// to 40 threads. A device keeps the slot it got first. Threads start on first
// use and end on end-of-messages.
#include <cstdint>

#include "ob/core/core_msg.h"
#include "ob/core/core_msgbuilder.h"
#include "ob/core/core_msgnode.h"
#include "ob/core/core_thread.h"

constexpr int32_t TRTHREAD_POOL_SIZE = 4;
constexpr int32_t TRTHREAD_MAX_POOLS = 16;
constexpr int32_t TRTHREAD_MAX_LATCH_THREADS = 40;

// What a new thread is started with. It lives in the slot, so a starter need
// not wait for the thread to read it.
struct trthreadarg_t {
  msgnode_t* node = nullptr;
};

// One transfer thread. The node gets its id when the slot is first chosen; the
// thread starts at the first hand-off to the slot, or earlier when a download
// can be foreseen (trthread_launch).
struct trthread_t {
  msgnode_t node;
  thread_t thread;
  trthreadarg_t arg;
};

struct trthreadpool_t {
  int32_t port = -1;  // -1 while not in use
  int32_t num_threads = 0;
  int32_t next_thread = 0;
  trthread_t threads[TRTHREAD_POOL_SIZE];
};

struct trlatchpool_t {
  int32_t num_threads = 0;
  int32_t next_thread = 0;
  trthread_t threads[TRTHREAD_MAX_LATCH_THREADS];
};

void trthread_init(trthread_t& obj);  // fresh node id, no thread
// Joins a started thread (after end-of-messages) and frees the slot.
void trthread_free(trthread_t& obj);
// Starts the slot's thread when it is not running and waits until its node is
// attached. `name` is "ob transport" or "ob latch".
bool trthread_start(trthread_t& obj, const char* name);
// Starts the slot's thread when it is not running, without waiting for it:
// the camera thread must not sit out a thread start while cameras wait.
bool trthread_launch(trthread_t& obj, const char* name);
// Sends end-of-messages to a started thread, once its node is attached (a
// launched thread may not have got that far yet).
void trthread_stop(trthread_t& obj);

// The thread body and its node handler.
void trthread_main(void* arg);
void trthread_handle_request(msgnode_t& node, const msg_t* msg, void* userctx);
bool trthread_download(msgbuilder_t& builder, msgnode_t& node, const msg_t* request);
bool trthread_latch(msgbuilder_t& builder, msgnode_t& node, const msg_t* request);
