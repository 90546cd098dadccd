// A camera of the portable-devices kind in the transport manager: found after
// the service's arrival notification, opened with a device session, and when
// the device reports its removal, a detection pass finds it gone and it is
// closed as lost (without unregistering from the vanished device).
#include <gtest/gtest.h>

#include <memory>

#include "cameraserver/server_fixture.h"
#include "ob_test/fake_clock.h"
#include "ob_test/fake_pd.h"
#include "ob_test/log_capture.h"

using namespace server_test;

namespace {

class PdManager : public ServerFixture {
 protected:
  void SetUp() override {
    ServerFixture::SetUp();
    clock = std::make_unique<ob_test::FakeClock>();
    pd = std::make_unique<ob_test::FakePd>();
    ob_test::FakePdDevice d;
    d.id = "usb#vid_054c&pid_0ccc#1";
    d.location_paths = "PCIROOT(0)#PCI(1400)#USB(2)";
    cam = std::make_unique<ob_test::PtpResponder>();
    d.camera = cam.get();
    dev = &pd->add(d);
    ASSERT_TRUE(trmanager_create(manager) != nullptr);
    trmanager_open(manager);
  }
  void TearDown() override {
    trmanager_clear_lost(manager);
    trmanager_close(manager);
    trmanager_free(manager);
    pd.reset();
    cam.reset();
    clock.reset();
    ServerFixture::TearDown();
  }

  std::unique_ptr<ob_test::PtpResponder> cam;
  std::unique_ptr<ob_test::FakeClock> clock;
  std::unique_ptr<ob_test::FakePd> pd;
  ob_test::FakePdDevice* dev = nullptr;
  trmanager_t manager;
};

TEST_F(PdManager, RemovedDeviceIsDetectedGoneAndClosedAsLost) {
  ob_test::LogCapture log;
  EXPECT_EQ(trmanager_update(manager), 0u);  // nothing until a change is reported
  pd->notify(PDCHANGE_Arrived);
  EXPECT_EQ(trmanager_update(manager) & TRANSPORTSTATUS_Arrived, TRANSPORTSTATUS_Arrived);
  ASSERT_EQ(trmanager_devices(manager).size(), 1u);
  trdevice_t device = trmanager_devices(manager).begin()->second;
  const transportinfo_t& info = trdevice_descriptor(device);
  EXPECT_EQ(info.type, TRANSPORTTYPE_WPD);
  EXPECT_EQ(info.port, 0u);
  EXPECT_TRUE(log.has("detected devices: 1 new, 0 stale\nnew:   WPD port=0 id=usb#vid_054c&pid_0ccc#1"))
      << log.count_containing("detected devices");
  mtpdevice_t& mtp = trdevice_mtp(device);
  ASSERT_TRUE(mtpdevice_connect(mtp));
  const int closes = dev->closes;  // the camera check opened and closed it once
  EXPECT_EQ(dev->advises, 1);

  // Only the device's own event tells of the removal here: no notification.
  {
    std::lock_guard<std::recursive_mutex> lock(pd->mutex);
    dev->removed = true;
  }
  pd->emit(*dev, ob_test::FakePd::event(PDGUID_EventDeviceGone));
  clock->advance_ms(2000);
  EXPECT_EQ(trmanager_update(manager) & TRANSPORTSTATUS_Left, TRANSPORTSTATUS_Left);
  EXPECT_TRUE(log.has("detected devices: 0 new, 1 stale\nstale: WPD port=0 id=usb#vid_054c&pid_0ccc#1"));
  EXPECT_TRUE(trmanager_devices(manager).empty());
  ASSERT_EQ(array_size(trmanager_lost_devices(manager)), 1u);
  EXPECT_EQ(log.count_containing("skipping PD device clean up due to lost/hung handle"), 1u);
  EXPECT_EQ(dev->unadvises, 0);
  EXPECT_EQ(dev->closes, closes + 1);
  EXPECT_EQ(pd->creates, pd->releases);
}

TEST_F(PdManager, HungDeviceIsReopened) {
  pd->notify(PDCHANGE_Arrived);
  trmanager_update(manager);
  ASSERT_EQ(trmanager_devices(manager).size(), 1u);
  trdevice_t device = trmanager_devices(manager).begin()->second;
  ASSERT_TRUE(mtpdevice_connect(trdevice_mtp(device)));
  // The next operation times out in the service: the transport is hung.
  dev->faults[PDCOMMAND_BeginRead] = ob_test::FakePdFault{PDRESULT_TimedOut, 0, false};
  mtpparams_t command, response;
  command.count = 1;
  command.values[0] = 0x5001;
  uint32_t id = 0;
  mtpbuffer_t data;
  mtpbuffer_init(data);
  EXPECT_EQ(transport_read(0, 0x1015, command, response, id, data, &trdevice_transport(device)), 0x2002);
  mtpbuffer_free(data);
  EXPECT_TRUE(transport_has_hung(trdevice_transport(device)));
  dev->faults.clear();
  const int opens = dev->opens;
  ob_test::LogCapture log;
  clock->advance_ms(2000);
  EXPECT_EQ(trmanager_update(manager) & TRANSPORTSTATUS_Hung, TRANSPORTSTATUS_Hung);
  EXPECT_EQ(log.count_containing("skipping PD device clean up due to lost/hung handle (error 5b4)"), 1u);
  EXPECT_EQ(dev->opens, opens + 1);
  EXPECT_FALSE(transport_has_hung(trdevice_transport(device)));
}

}  // namespace
