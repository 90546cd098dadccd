#pragma once
// The application's image thread body (image_thread_main) on a node of its
// own, started as AppLogic starts it and stopped with end-of-messages when the
// object goes; for tests and benchmarks that want the real decoding without
// an application. Needs the core context, and the database opened on the
// stored path when the preview cache folder exists (the thread checks it).
#include <cstdint>

#include "ob/app/app_workers.h"
#include "ob/core/core_msgnode.h"
#include "ob/core/core_thread.h"

namespace ob_test {

class ImageThread {
 public:
  ImageThread() {
    msgnode_init(node_);
    start_ = workerstart_t{&node_, 0};
    thread_init(thread_);
    started_ = thread_start(thread_, String("ob image"), &image_thread_main, &start_);
    if (started_) msgnode_wait_attached(node_, 10, TIMEUNIT_Seconds);
  }
  ~ImageThread() {
    if (started_) {
      msg_send_eom(msgnode_id(node_));
      thread_join(thread_, 0, TIMEUNIT_Infinite);
    }
    thread_free(thread_);
    msgnode_free(node_);
  }
  ImageThread(const ImageThread&) = delete;
  ImageThread& operator=(const ImageThread&) = delete;

  bool running() const { return started_ && msgnode_is_attached(node_); }
  // The address of DecodeImage requests.
  uint32_t id() const { return msgnode_id(node_); }

 private:
  msgnode_t node_;
  workerstart_t start_;
  thread_t thread_;
  bool started_ = false;
};

}  // namespace ob_test
