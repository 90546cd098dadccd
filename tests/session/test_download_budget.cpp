// The download budget against the PTP responder: photos read into memory take
// their size from one budget shared by every transfer thread; one that does
// not fit streams to its file when the camera can send it in parts, and waits
// for bytes to come back when it cannot.
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <thread>

#include "ob/mtp/mtp_budget.h"
#include "ob/mtp/mtp_context.h"
#include "ob/mtp/mtp_object.h"
#include "ob/mtp/mtp_ptpcodes.h"
#include "ob_test/hang_guard.h"
#include "session_fixture.h"

using namespace session_test;

namespace {

constexpr uint64_t kLimit = 10000;

std::vector<uint8_t> bytes(size_t n, uint8_t seed) {
  std::vector<uint8_t> v(n);
  for (size_t i = 0; i < n; ++i) v[i] = uint8_t(i * 13 + seed);
  return v;
}

std::vector<uint8_t> read_file(const string_t& path) {
  std::ifstream in(str(path), std::ios::binary);
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class DownloadBudget : public SessionFixture {
 protected:
  void SetUp() override {
    SessionFixture::SetUp();
    mtpbudget_set_limit(kLimit);
  }
  void TearDown() override {
    mtpbudget_set_limit(0);
    SessionFixture::TearDown();
  }
  // Announces a photo of `data` and queues its download; the object.
  mtpobject_t* announce(const std::vector<uint8_t>& data, const std::string& name) {
    const uint32_t h = cam->add_object(name, data, MTPFORMAT_ExifJpeg);
    EXPECT_TRUE(mtpdevice_add_object(dev, h, false));
    EXPECT_EQ(array_size(dev.pending_downloads), 1u);
    return *array_at(dev.objects_list, array_size(dev.objects_list) - 1);
  }
};

TEST_F(DownloadBudget, APhotoThatDoesNotFitStreamsToItsFile) {
  connect();
  dev.download_chunk = 1000;
  struct Case {
    const char* what;
    uint64_t held;  // by other downloads
    size_t size;
    uint16_t read_with;
  } cases[] = {
      {"fits", 0, 4000, MTPOP_GetObject},
      {"fits beside others", 6000, 4000, MTPOP_GetObject},
      {"does not fit", 6001, 4000, MTPOP_GetPartialObject},
      {"larger than the budget, alone", 0, 12000, MTPOP_GetObject},
      {"larger than the budget, beside others", 1, 12000, MTPOP_GetPartialObject},
  };
  uint8_t seed = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.held != 0) {
      ASSERT_TRUE(mtpbudget_try_acquire(c.held));
    }
    const std::vector<uint8_t> data = bytes(c.size, ++seed);
    mtpobject_t* o = announce(data, "IMG_" + std::to_string(seed) + ".JPG");
    cam->clear_trace();
    mtpdevice_download_step(dev);
    EXPECT_EQ(cam->count(c.read_with), c.read_with == MTPOP_GetObject ? 1u : c.size / 1000);
    EXPECT_EQ(cam->count(c.read_with == MTPOP_GetObject ? MTPOP_GetPartialObject : MTPOP_GetObject), 0u);
    ASSERT_TRUE(o->is_saved);
    EXPECT_EQ(read_file(o->photo.filename), data);
    // Given back with the photo saved.
    EXPECT_EQ(mtpbudget_in_use(), c.held);
    if (c.held != 0) mtpbudget_release(c.held);
  }
}

// A block of photo size kept for the next download would sit outside the
// budget on every idle transfer thread; a small one is reused.
TEST_F(DownloadBudget, TheThreadKeepsNoPhotoSizedBlockForItsNextDownload) {
  connect();
  struct Case {
    size_t size;
    bool kept;
  } cases[] = {{4000, true}, {size_t(MTPBUDGET_KEEP_BYTES) + 4096, false}};
  for (const Case& c : cases) {
    mtpobject_t* o = announce(bytes(c.size, 3), "IMG_" + std::to_string(c.size) + ".JPG");
    mtpdevice_download_step(dev);
    ASSERT_TRUE(o->is_saved) << c.size;
    const uint64_t capacity = mtpbuffer_capacity(ob::MtpContext(true).buffer());
    EXPECT_EQ(capacity >= c.size, c.kept) << c.size;
    EXPECT_LE(capacity, MTPBUDGET_KEEP_BYTES) << c.size;
  }
}

// Without GetPartialObject nothing can stream: the download waits until the
// bytes it needs come back, and only then reads.
TEST_F(DownloadBudget, WithoutPartialReadsADownloadWaitsForItsBytes) {
  cam->personality.removed_operations = {MTPOP_GetPartialObject};
  connect();
  const std::vector<uint8_t> data = bytes(4000, 7);
  mtpobject_t* o = announce(data, "IMG_7.JPG");
  ASSERT_TRUE(mtpbudget_try_acquire(kLimit - 1000));
  cam->clear_trace();
  std::atomic<bool> read_before_release{false};
  ob_test::HangGuard guard([&] {
    std::thread transfer([&] {
      mtpdevice_download_step(dev);
      ob::MtpContext(false).close();  // the thread's scratch buffer
    });
    while (mtpbudget_num_waiting() == 0) std::this_thread::yield();
    read_before_release = !cam->trace.empty();
    mtpbudget_release(kLimit - 1000);
    transfer.join();
  });
  ASSERT_TRUE(guard.finish([] { mtpbudget_release(kLimit - 1000); }));
  EXPECT_FALSE(read_before_release.load());
  EXPECT_EQ(cam->count(MTPOP_GetObject), 1u);
  ASSERT_TRUE(o->is_saved);
  EXPECT_EQ(read_file(o->photo.filename), data);
  EXPECT_EQ(mtpbudget_in_use(), 0u);
}

}  // namespace
