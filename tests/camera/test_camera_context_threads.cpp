// Transfer threads name photos at the same time: the camera context's lock
// gives every capture its own sequence number and keeps the batch number.
#include <gtest/gtest.h>

#include <set>
#include <thread>
#include <vector>

#include "db/db_test_util.h"
#include "ob/camera/camera_context.h"
#include "ob/core/core_context.h"
#include "ob/core/core_thread_hooks.h"

using namespace ob;

namespace {

// Four workers, each with its own camera, draw photo numbers through the camera context at once,
// and the main thread joins them before reading any result. TearDown closes the camera context
// ahead of the base fixture's own teardown.
class CameraContextThreadsTest : public ob_test::DbFileFixture {
 protected:
  void TearDown() override {
    CameraContext(false).close();
    DbFileFixture::TearDown();
  }
};

TEST_F(CameraContextThreadsTest, ConcurrentCapturesGetDistinctNumbers) {
  CameraContext(true).setSequenceNum(1);
  constexpr int kThreads = 4;
  constexpr int kPerThread = 50;
  // Sized before any thread starts, so each worker appends only to its own inner vector and needs
  // no lock.
  std::vector<std::vector<uint32_t>> seen(kThreads);
  std::vector<std::thread> workers;
  for (int t = 0; t < kThreads; ++t) {
    workers.emplace_back([t, &seen] {
      context_attach();
      {
        // This scope destroys ctx before the exit hook and the detach below.
        CameraContext ctx(true);
        camera_t camera;
        camera_init(camera);
        string_set_cstr(camera.key, "Make|Model|1");
        camera.batch_num = uint32_t(t + 1);
        for (int i = 0; i < kPerThread; ++i) {
          PhotoRecord photo;
          photo.extension = ".JPG";
          ctx.assignPhotoName(camera, nullptr, photo);
          seen[t].push_back(photo.sequence_num);
        }
        camera_free(camera);
      }
      thread_run_exit_hook();
      context_detach();
    });
  }
  for (std::thread& w : workers) w.join();
  std::set<uint32_t> all;
  for (const auto& v : seen) all.insert(v.begin(), v.end());
  // The set drops duplicates, so 200 distinct values from 1 to 200 leave no gaps.
  EXPECT_EQ(all.size(), size_t(kThreads * kPerThread));
  EXPECT_EQ(*all.begin(), 1u);
  EXPECT_EQ(*all.rbegin(), uint32_t(kThreads * kPerThread));
  EXPECT_EQ(CameraContext(true).nextSequenceNum(), uint32_t(kThreads * kPerThread + 1));
  // The cameras carry batches 1 to 4; 5 is expected whichever thread finishes last.
  EXPECT_EQ(CameraContext(true).batchNum(), uint32_t(kThreads + 1));
}

}  // namespace
