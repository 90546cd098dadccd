#pragma once
// The real image thread decoding for a test application's texture cache, as
// in the program: the cache's requests go to the thread, its replies emit the
// application's photoLoaded. settle() waits until every picture asked for is
// in. The hooks are removed, then the thread stopped, when the object goes.
//
//   ob_test::DecodedPhotos decoded(app_.get());
//   ASSERT_TRUE(decoded.running());
//   ... show panels ...
//   ASSERT_TRUE(decoded.settle([] { return true; })) << decoded.replies();
#include <QTest>
#include <cstdint>
#include <functional>

#include "ob/core/core_msgnode.h"
#include "ob/gui/gpu_gpu.h"
#include "ob/gui/gpu_photo.h"
#include "ob/gui/gpu_tracker.h"
#include "ob/gui/gui_application.h"
#include "ob_test/image_thread.h"

namespace ob_test {

class DecodedPhotos {
 public:
  explicit DecodedPhotos(ob::GUIApplication* app) : app_(app), tracker_(app->gpu()->tracker) {
    ob::gputracker_hooks_t hooks;
    hooks.userctx = this;
    hooks.image_thread = [](void* self) { return static_cast<DecodedPhotos*>(self)->thread_.id(); };
    hooks.photo_loaded = [](void* self, ob::gpuphoto_t* photo) {
      auto* d = static_cast<DecodedPhotos*>(self);
      d->replies_++;
      emit d->app_->photoLoaded(photo);
    };
    ob::gputracker_set_hooks(tracker_, hooks);
  }
  ~DecodedPhotos() { ob::gputracker_set_hooks(tracker_, ob::gputracker_hooks_t{}); }
  DecodedPhotos(const DecodedPhotos&) = delete;
  DecodedPhotos& operator=(const DecodedPhotos&) = delete;

  bool running() const { return thread_.running(); }
  int replies() const { return replies_; }

  // Nothing wanted and not sent, nothing on its way.
  bool idle() const {
    if (!tracker_.photos_pending.empty()) return false;
    for (const auto& [id, photo] : tracker_.photos)
      if (photo->pending != 0 || photo->in_flight != 0) return false;
    return true;
  }

  // Passes the thread's replies on (they come through this thread's channel)
  // until `ready` holds, a reply has come, the cache is idle and no reply
  // came for 40 polls in a row; false when that took over timeoutMs.
  bool settle(const std::function<bool()>& ready, int timeoutMs = 60000) {
    int lastReplies = -1;
    int quiet = 0;
    return QTest::qWaitFor(
        [&] {
          msg_dispatch(0, TIMEUNIT_Zero);
          quiet = replies_ == lastReplies ? quiet + 1 : 0;
          lastReplies = replies_;
          return replies_ > 0 && ready() && idle() && quiet > 40;
        },
        timeoutMs);
  }

 private:
  ob::GUIApplication* app_;
  ob::gputracker_t& tracker_;
  ImageThread thread_;
  int replies_ = 0;
};

}  // namespace ob_test
