// The portable-devices driver over the simulated service: the port map of the
// USB host roots, detection, the camera check, the change bits, and the
// system's backend, which lists nothing and leaves USB cameras as they were.
#include <gtest/gtest.h>

#include "ob_test/fake_usb.h"
#include "pd_fixture.h"

namespace pd_test {
namespace {

using ob_test::FakePdDevice;

// Sets only the identifier and the location paths; a test that needs other properties changes them
// on the result before adding it to the service.
FakePdDevice device(const std::string& id, const std::string& paths) {
  FakePdDevice d;
  d.id = id;
  d.location_paths = paths;
  return d;
}

TEST_F(PdFixture, PortsCountTheUsbHostRootsInListingOrder) {
  // The fixture's own camera goes first, otherwise its host root would take part in the numbering.
  pd->devices.clear();
  pd->add(device("cam-a", "PCIROOT(0)#PCI(1400)#USB(1)#USB(3)"));
  pd->add(device("cam-b", "PCIROOT(0)#PCI(1400)#USB(2)"));  // same root, other port
  pd->add(device("cam-c", "PCIROOT(0)#PCI(0800)#PCI(0000)#USB(1)"));
  pd->add(device("cam-d", "ACPI(_SB_)#ACPI(PCI0)#ACPI(SD01)"));  // not on USB
  pd->add(device("cam-e", ""));                                  // no location paths
  pd->add(device("cam-f", "PCIROOT(0)#PCI(0800)#PCI(0000)#USB(4)#usb(1)"));
  // An interface without a device behind it must add no row and must not shift the ports of the
  // others.
  pd->extra_interfaces.push_back(pdinterface_t{"someone-else", "PCIROOT(1)#USB(1)"});
  // The interfaces are listed in another order than the devices.
  std::swap(pd->devices[0], pd->devices[2]);
  ASSERT_TRUE(pddriver_detect(driver, list));
  struct Row {
    const char* name;
    const char* id;
    uint32_t port;
  };
  // The port is the number of the host root, the part of the path before its first USB step. After
  // the swap cam-c comes first, so its root PCI(0800)#PCI(0000) gets 0; cam-b brings in PCI(1400),
  // which gets 1, and cam-a shares it although its USB steps differ. cam-f is on the first root
  // again and gets 0. A path without a USB step, or no path, gives 0xFFFFFFFF.
  const Row rows[] = {
      {"cam-c", "PCIROOT(0)#PCI(0800)#PCI(0000)#USB(1)", 0},
      {"cam-b", "PCIROOT(0)#PCI(1400)#USB(2)", 1},
      {"cam-a", "PCIROOT(0)#PCI(1400)#USB(1)#USB(3)", 1},
      {"cam-d", "ACPI(_SB_)#ACPI(PCI0)#ACPI(SD01)", 0xFFFFFFFF},
      {"cam-e", "", 0xFFFFFFFF},
      {"cam-f", "PCIROOT(0)#PCI(0800)#PCI(0000)#USB(4)#usb(1)", 0},
  };
  ASSERT_EQ(array_size(list), std::size(rows));
  for (size_t i = 0; i < std::size(rows); ++i) {
    const transportinfo_t& info = *array_get(list, i);
    EXPECT_EQ(str(info.name), rows[i].name);
    EXPECT_EQ(str(info.id), rows[i].id) << rows[i].name;
    EXPECT_EQ(info.port, rows[i].port) << rows[i].name;
    EXPECT_EQ(info.type, TRANSPORTTYPE_WPD);
    // The info points at the driver's own client, so it is of use only as long as that driver
    // exists.
    EXPECT_EQ(info.handle, &driver.client);
  }
}

TEST_F(PdFixture, PortMapIsRebuiltOnlyAfterANotification) {
  ASSERT_TRUE(pddriver_detect(driver, list));
  EXPECT_EQ(array_get(list, 0)->port, 0u);
  // A device whose paths appear without a notification keeps its old record.
  dev->location_paths = "PCIROOT(0)#PCI(0900)#USB(1)";
  pd->add(device("cam-new", "PCIROOT(0)#PCI(1400)#USB(7)"));
  // Emptied before each further pass, so the entries checked come from that pass alone.
  transportinfo_clear_list(list);
  ASSERT_TRUE(pddriver_detect(driver, list));
  ASSERT_EQ(array_size(list), 2u);
  EXPECT_EQ(str(array_get(list, 0)->id), kCameraPaths);
  // The new camera is listed at once, but the map built by the first pass doesn't know it, so its
  // port is unknown.
  EXPECT_EQ(array_get(list, 1)->port, 0xFFFFFFFFu);
  // The notification alone makes the next detection rebuild the map; no pddriver_update is needed
  // in between. The moved camera's root PCI(0900) now counts as 0 and the new camera's PCI(1400)
  // as 1.
  pd->notify(PDCHANGE_Arrived);
  transportinfo_clear_list(list);
  ASSERT_TRUE(pddriver_detect(driver, list));
  EXPECT_EQ(str(array_get(list, 0)->id), "PCIROOT(0)#PCI(0900)#USB(1)");
  EXPECT_EQ(array_get(list, 0)->port, 0u);
  EXPECT_EQ(array_get(list, 1)->port, 1u);
}

TEST_F(PdFixture, ChangeBitsAreCollectedUntilTaken) {
  EXPECT_EQ(pddriver_update(driver), 0u);
  pd->notify(PDCHANGE_Arrived);
  pd->notify(PDCHANGE_Arrived);
  pd->notify(PDCHANGE_Removed);
  pd->notify(0x7);  // anything else changes nothing
  // The bits are or-ed together, so two arrivals and one removal give each bit once, and the
  // number of notifications is lost. Taking them clears them, as the next call shows.
  EXPECT_EQ(pddriver_update(driver), uint32_t(PDCHANGE_Arrived | PDCHANGE_Removed));
  EXPECT_EQ(pddriver_update(driver), 0u);
  pddriver_close(driver);
  pd->notify(PDCHANGE_Arrived);  // no longer watched
  // Opening again starts with no bits: the arrival sent while the driver was closed is not made up
  // for.
  ASSERT_TRUE(pddriver_open(driver));
  EXPECT_EQ(pddriver_update(driver), 0u);
}

TEST_F(PdFixture, DetectionCountsAndFailures) {
  {
    ob_test::LogCapture log;
    pd->devices.clear();
    EXPECT_TRUE(pddriver_detect(driver, list));
    EXPECT_TRUE(log.has("number of PD devices: 0"));
    EXPECT_EQ(array_size(list), 0u);
  }
  {
    pd->add(device("one", ""));
    pd->add(device("two", ""));
    // Two devices are there, but the second listing comes up one short. The driver has to go by
    // the later count, 1, and must not list an entry that was never filled in.
    pd->second_list_drops = 1;
    ob_test::LogCapture log;
    EXPECT_TRUE(pddriver_detect(driver, list));
    EXPECT_TRUE(log.has("number of PD devices (reset): 1"));
    ASSERT_EQ(array_size(list), 1u);
    EXPECT_EQ(str(array_get(list, 0)->name), "one");
    transportinfo_clear_list(list);
    pd->second_list_drops = 0;
  }
  pd->refresh_error = PDRESULT_Failed;
  EXPECT_FALSE(pddriver_detect(driver, list));
  // Each error is cleared before the next is set, so every refusal has a single cause: the
  // refresh, the listing, then a closed driver.
  pd->refresh_error = 0;
  pd->list_error = PDRESULT_Busy;
  EXPECT_FALSE(pddriver_detect(driver, list));
  pd->list_error = 0;
  pddriver_close(driver);
  EXPECT_FALSE(pddriver_detect(driver, list));
  EXPECT_EQ(array_size(list), 0u);
  pd->start_error = PDRESULT_Failed;
  EXPECT_FALSE(pddriver_open(driver));
  pd->start_error = 0;
  ASSERT_TRUE(pddriver_open(driver));
  EXPECT_TRUE(pddriver_open(driver));  // a second open changes nothing
  // Three starts: the fixture's open, the one that failed and the one that worked after it.
  // Opening an open driver starts nothing.
  EXPECT_EQ(pd->starts, 3);
}

struct AcceptCase {
  const char* what;
  // The vendor rules read this text, so it decides some cases without the device being asked.
  const char* name;
  bool still_capture;
  uint32_t device_type;
  uint32_t open_error;
  // How many property queries fail before one works. One failure is made good by the retry, two
  // use up both tries.
  int property_failures;
  bool accepted;
};

class PdAccept : public PdFixture, public ::testing::WithParamInterface<AcceptCase> {};

TEST_P(PdAccept, CameraCheck) {
  const AcceptCase& c = GetParam();
  FakePdDevice d = device(c.name, "");
  d.still_capture = c.still_capture;
  d.device_type = c.device_type;
  d.open_error = c.open_error;
  d.property_failures = c.property_failures;
  FakePdDevice& added = pd->add(d);
  transportinfo_t info;
  transportinfo_init(info);
  info.type = TRANSPORTTYPE_WPD;
  string_set_cstr(info.name, c.name);
  // The same client that detection puts into its infos; the check reaches the device through it.
  info.handle = &driver.client;
  ob_test::LogCapture log;
  EXPECT_EQ(pddriver_accepts(driver, info), c.accepted) << c.what;
  EXPECT_EQ(log.has("retrying PD device property query ..."), c.property_failures > 0) << c.what;
  // A device that was opened is closed exactly once, even if it is then turned down; one that
  // could not be opened is not closed at all.
  EXPECT_EQ(added.closes, c.open_error == 0 ? 1 : 0) << c.what;
  // Whatever the check created from the service has been released again, on the refusing paths
  // too.
  EXPECT_EQ(pd->creates, pd->releases) << c.what;
  transportinfo_free(info);
}

// Normally either the camera type (1) or still capture is enough. Vendor 04b0 needs capture: type
// 1 alone is refused there, while the same values pass for 04a9. Vendor 1003 is taken even when
// the device is busy, but only if "&" follows the number, and letter case doesn't matter. The last
// two rows differ only in the number of failed queries: 1 is accepted, 2 is not.
INSTANTIATE_TEST_SUITE_P(
    Cases, PdAccept,
    ::testing::Values(
        AcceptCase{"camera type and capture", "usb#vid_04a9&pid_1", true, 1, 0, 0, true},
        AcceptCase{"camera type only", "usb#vid_04a9&pid_1", false, 1, 0, 0, true},
        AcceptCase{"capture only", "usb#vid_04a9&pid_1", true, 0, 0, 0, true},
        AcceptCase{"neither", "usb#vid_04a9&pid_1", false, 2, 0, 0, false},
        AcceptCase{"cannot be opened", "usb#vid_04a9&pid_1", true, 1, PDRESULT_Busy, 0, false},
        AcceptCase{"strict vendor without capture", "usb#vid_04b0&pid_1", false, 1, 0, 0, false},
        AcceptCase{"strict vendor, any case, with capture", "USB#VID_04B0&PID_1", true, 0, 0, 0, true},
        AcceptCase{"named vendor that cannot be opened", "usb#Vid_1003&pid_1", false, 0, PDRESULT_Busy, 0, true},
        AcceptCase{"vendor number without its separator", "usb#vid_1003pid_1", false, 0, PDRESULT_Busy, 0, false},
        AcceptCase{"property query retried once", "usb#vid_04a9&pid_1", false, 1, 0, 1, true},
        AcceptCase{"property query failing twice", "usb#vid_04a9&pid_1", false, 1, 0, 2, false}));

// --- the system's backend ---------------------------------------------------------------------

class PdSystem : public ob_test::ContextFixture {};

TEST_F(PdSystem, ListsNothingAndLeavesUsbCamerasAlone) {
  ob_test::FakeClock clock;
  ob_test::FakeUsb usb;
  ob_test::PtpResponder cam;
  ob_test::FakeUsbDevice d;
  d.camera = &cam;
  usb.add(d);
  trdriver_t drivers;
  trdriver_init(drivers);
  trdriver_open(drivers);
  // The portable-devices driver does open here; it just finds no cameras, so the list holds the
  // USB camera alone and detection still succeeds.
  EXPECT_EQ(drivers.open[TRANSPORTTYPE_WPD], 1);
  array_t<transportinfo_t> list;
  array_init(list);
  EXPECT_TRUE(trdriver_detect(drivers, list));
  ASSERT_EQ(array_size(list), 1u);
  EXPECT_EQ(array_get(list, 0)->type, TRANSPORTTYPE_USB);
  EXPECT_TRUE(trdriver_accepts(drivers, *array_get(list, 0)));
  EXPECT_EQ(trdriver_update(drivers), 0u);
  // A portable-devices info (named like a camera that is always taken) never
  // opens here, and no name alone makes one a camera to take.
  transportinfo_t info;
  transportinfo_init(info);
  info.type = TRANSPORTTYPE_WPD;
  // PdAccept takes a camera of this name when a suitable device stands behind it. Here there is
  // none, so both the check and the open refuse.
  string_set_cstr(info.name, "usb#vid_04a9&pid_1");
  info.handle = &drivers.pd.client;
  EXPECT_FALSE(trdriver_accepts(drivers, info));
  transport_t tr;
  transport_init(tr);
  EXPECT_FALSE(transport_open_kind(tr, info));
  transport_close(tr);
  transport_free(tr);
  transportinfo_free(info);
  transportinfo_clear_list(list);
  array_free(list);
  trdriver_close(drivers);
  trdriver_free(drivers);
}

}  // namespace
}  // namespace pd_test
