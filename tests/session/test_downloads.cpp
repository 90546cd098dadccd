// Downloads to file (videos and images over 200 MiB) against the PTP responder,
// streamed in small chunks into real temporary folders: the data goes into a
// temporary file beside the final name and is renamed into place only when
// complete, so a camera that fails or vanishes mid-object, or a disk that
// refuses the data, leaves no file under the final name and a failed download.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "ob/mtp/mtp_object.h"
#include "ob/mtp/mtp_ptpcodes.h"
#include "ob_test/log_capture.h"
#include "session_fixture.h"

using namespace session_test;
namespace fs = std::filesystem;

namespace {

constexpr uint64_t kChunk = 1000;

std::vector<uint8_t> bytes(size_t n) {
  std::vector<uint8_t> v(n);
  for (size_t i = 0; i < n; ++i) v[i] = uint8_t(i * 7 + 3);
  return v;
}

std::vector<uint8_t> read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class DownloadToFile : public SessionFixture {
 protected:
  // Every file below the download folder, relative names sorted.
  std::vector<std::string> files() {
    std::vector<std::string> names;
    if (!fs::exists(TestFolders::download())) return names;
    for (const auto& e : fs::recursive_directory_iterator(TestFolders::download()))
      if (e.is_regular_file()) names.push_back(fs::relative(e.path(), TestFolders::download()).string());
    std::sort(names.begin(), names.end());
    return names;
  }
  // Connects, adds a 3-chunk video and runs its download; `on_chunk` sees
  // every GetPartialObject (1-based) and may answer it instead of the camera.
  mtpobject_t* download(const std::function<bool(int chunk, uint16_t& response)>& on_chunk,
                        const std::string& name = "CLIP.MOV") {
    dev.download_chunk = kChunk;
    int chunk = 0;
    cam->personality.operation = [&](ob_test::PtpResponder&, const ob_test::PtpRequest& r, uint16_t& response) {
      if (r.op != MTPOP_GetPartialObject) return false;
      return on_chunk(++chunk, response);
    };
    const uint32_t h = cam->add_object(name, bytes(3 * kChunk), MTPFORMAT_Mov);
    EXPECT_TRUE(mtpdevice_add_object(dev, h, false));
    for (int i = 0; i < 8 && !array_is_empty(dev.pending_downloads); ++i) mtpdevice_download_step(dev);
    cam->personality.operation = nullptr;
    EXPECT_GE(chunk, 1);
    const uint64_t n = array_size(dev.objects_list);
    return n == 0 ? nullptr : *array_at(dev.objects_list, n - 1);
  }
};

// While the data streams, the final name does not exist; at the end it holds
// exactly the camera's bytes and nothing else is left in the folder.
TEST_F(DownloadToFile, CompleteDownloadAppearsUnderItsNameOnlyAtTheEnd) {
  connect();
  std::vector<std::string> during;
  mtpobject_t* o = download([&](int chunk, uint16_t&) {
    if (chunk == 2) during = files();
    return false;
  });
  ASSERT_NE(o, nullptr);
  ASSERT_EQ(during.size(), 1u);
  EXPECT_NE(during[0], "CLIP.MOV");
  EXPECT_EQ(during[0].rfind("CLIP.MOV.", 0), 0u) << during[0];  // the temporary file beside it
  EXPECT_TRUE(o->is_saved);
  EXPECT_EQ(o->photo.location, PHOTOLOCATION_LocalDisk);
  EXPECT_EQ(files(), std::vector<std::string>{"CLIP.MOV"});
  EXPECT_EQ(read_file(str(o->photo.filename)), bytes(3 * kChunk));
  EXPECT_EQ(dev.camera.num_downloads_complete, 1);
  EXPECT_EQ(dev.camera.num_downloads_failed, 0);
}

// A file that takes the chosen name while the download streams is never
// replaced: the download moves to the next unique name.
TEST_F(DownloadToFile, NameTakenDuringTheDownloadIsNotOverwritten) {
  connect();
  const fs::path taken = fs::path(TestFolders::download()) / "CLIP.MOV";
  mtpobject_t* o = download([&](int chunk, uint16_t&) {
    if (chunk == 2) std::ofstream(taken, std::ios::binary) << "someone else's file";
    return false;
  });
  ASSERT_NE(o, nullptr);
  EXPECT_TRUE(o->is_saved);
  EXPECT_EQ(str(o->photo.name), "CLIP_1.MOV");
  const std::vector<uint8_t> other = read_file(taken);
  EXPECT_EQ(std::string(other.begin(), other.end()), "someone else's file");
  EXPECT_EQ(read_file(str(o->photo.filename)), bytes(3 * kChunk));
  EXPECT_EQ(files(), (std::vector<std::string>{"CLIP.MOV", "CLIP_1.MOV"}));
}

// Failures in the middle of the object: the camera vanishes, the camera
// refuses a chunk, the disk refuses the data (a file-size limit makes the
// writes fail as a full disk does, when the buffered data is written out).
TEST_F(DownloadToFile, FailureMidObjectLeavesNoFileAndFailsTheDownload) {
  enum Fault { CameraError, DiskFull, CameraGone };  // a gone camera stays gone: last
  connect();
  int failed = 0;
  for (Fault fault : {CameraError, DiskFull, CameraGone}) {
    SCOPED_TRACE(int(fault));
    fs::remove_all(TestFolders::download());
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    if (fault == DiskFull) {
      signal(SIGXFSZ, SIG_IGN);
      rlimit limited = saved;
      limited.rlim_cur = kChunk + 24;
      ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    }
    ob_test::LogCapture log;
    const std::string name = "CLIP" + std::to_string(int(fault)) + ".MOV";
    mtpobject_t* o = download(
        [&](int chunk, uint16_t& response) {
          if (chunk != 2 || fault == DiskFull) return false;
          if (fault == CameraGone) cam->disconnected = true;
          response = MTPRESPONSE_GeneralError;
          return true;
        },
        name);
    if (fault == DiskFull) setrlimit(RLIMIT_FSIZE, &saved);
    ASSERT_NE(o, nullptr);
    EXPECT_FALSE(o->is_saved);
    EXPECT_EQ(o->photo.location, PHOTOLOCATION_Camera);
    EXPECT_TRUE(string_is_empty(o->photo.name));
    EXPECT_TRUE(string_is_empty(o->photo.filename));
    EXPECT_TRUE(files().empty()) << files().front();  // neither the final name nor the temporary file
    EXPECT_EQ(dev.camera.num_downloads_complete, 0);
    EXPECT_EQ(dev.camera.num_downloads_failed, ++failed);
    EXPECT_EQ(log.count_containing("failed to download: " + name), 1u);
  }
}

}  // namespace
