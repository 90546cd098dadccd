// A camera of the portable-devices kind on the camera thread: the camera
// server detects it through the simulated service, connects it, shoots and
// downloads through the command channel, and publishes it lost when the
// device goes away.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "cameraserver/server_harness.h"
#include "ob_test/fake_pd.h"

namespace server_test {
namespace {

std::vector<uint8_t> read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class PdCameraThread : public ServerHarness {};

TEST_F(PdCameraThread, ShootAndDownloadThroughTheCommandChannel) {
  ob_test::PtpResponder cam;
  cam.capture_data = tiny_jpeg("through the portable-devices channel");
  ob_test::FakePd pd;
  ob_test::FakePdDevice d;
  d.id = "usb#vid_054c&pid_0ccc#7";
  d.location_paths = "PCIROOT(0)#PCI(1400)#USB(1)";
  d.camera = &cam;
  ob_test::FakePdDevice& dev = pd.add(d);
  start(0, 0);
  connect_all(1);
  const std::string camera = *cameras_with_status("Ready").begin();
  EXPECT_NE(camera.find("123456"), std::string::npos) << camera;

  ASSERT_EQ(request(GRIDMSG_Shoot, all_cameras()), 1);
  ASSERT_TRUE(wait_for([&] { return saved_photos().size() == 1; })) << saved_photos().size();
  const auto [photo, name] = *saved_photos().begin();
  EXPECT_EQ(read_file(name[0] == '/' ? name : download_folder() + "/" + name), cam.capture_data) << name;
  ASSERT_EQ(request(GRIDMSG_Download, one_photo(photo)), 1);
  size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(download_folder())) files += entry.is_regular_file();
  EXPECT_EQ(files, 1u);
  {
    std::lock_guard<std::recursive_mutex> lock(pd.mutex);
    EXPECT_GE(std::count(dev.commands.begin(), dev.commands.end(), uint32_t(PDCOMMAND_ReadData)), 1);
  }

  pd.remove(dev);
  ASSERT_TRUE(wait_for([&] { return cameras_with_status("Lost").size() == 1; })) << last_status()[camera];
  stop();
}

}  // namespace
}  // namespace server_test
