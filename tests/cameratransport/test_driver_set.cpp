// The kind-independent transport and the driver set: kinds that do not exist
// here, fail-fast flags, the driver set's detection and acceptance, and the
// simulated cameras' listing.
#include <gtest/gtest.h>

#include "ob/cameratransport/cameratransport_transport.h"
#include "ob/core/core_config.h"
#include "ob_test/context_fixture.h"
#include "ob_test/fake_clock.h"
#include "ob_test/fake_usb.h"
#include "ob_test/ptp_responder.h"

namespace {

// Copies by pointer and length, so the expectations below compare by value and print the text when
// they fail.
std::string str(const string_t& s) { return std::string(string_cstr(s), string_length(s)); }

class DriverSetTest : public ob_test::ContextFixture {
 protected:
  // The list is set up only after the base fixture. TearDown goes the reverse way: the entries
  // give up their strings first, then the array its storage, then the base fixture runs.
  void SetUp() override {
    ContextFixture::SetUp();
    array_init(list);
  }
  void TearDown() override {
    transportinfo_clear_list(list);
    array_free(list);
    ContextFixture::TearDown();
  }
  // Settings are stored as text, even counts such as "3". The temporary string is freed once the
  // value is set. A test that changes a setting writes one back before it ends ("ICC" for the
  // backend, "0" for the count).
  void set(uint32_t key, const char* value) {
    Config c;
    c.init(key);
    string_t s;
    string_init_cstr(s, value);
    c.set(s);
    string_free(s);
  }
  ob_test::FakeClock clock;
  ob_test::FakeUsb usb;
  array_t<transportinfo_t> list;
};

TEST_F(DriverSetTest, KindsWithoutDriverNeverOpen) {
  // A fresh transport for each kind. The close after the refused open must be harmless on a
  // transport that never opened.
  for (uint8_t type : {uint8_t(2), uint8_t(TRANSPORTTYPE_WPD)}) {
    transport_t tr;
    transport_init(tr);
    transportinfo_t info;
    transportinfo_init(info);
    info.type = type;
    EXPECT_FALSE(transport_open_kind(tr, info));
    EXPECT_FALSE(transport_is_open(tr));
    transport_close(tr);
    transportinfo_free(info);
    transport_free(tr);
  }
}

TEST_F(DriverSetTest, InfoEqualityIsTypeAndName) {
  transportinfo_t a, b;
  transportinfo_init(a);
  transportinfo_init(b);
  a.type = b.type = TRANSPORTTYPE_USB;
  string_set_cstr(a.name, "1.3.12-054c.0ccc");
  string_set_cstr(b.name, "1.3.12-054c.0ccc");
  // The id is "x" on one side only and the ports are 1 and 7, yet the two stay equal; changing the
  // type alone is enough to part them.
  string_set_cstr(a.id, "x");
  a.port = 1;
  b.port = 7;
  EXPECT_TRUE(transportinfo_equals(a, b));
  b.type = TRANSPORTTYPE_Test;
  EXPECT_FALSE(transportinfo_equals(a, b));
  transportinfo_free(a);
  transportinfo_free(b);
}

TEST_F(DriverSetTest, HungOrLostTransportFailsFast) {
  ob_test::PtpResponder cam;
  ob_test::FakeUsbDevice d;
  d.camera = &cam;
  usb.add(d);
  trdriver_t drivers;
  trdriver_init(drivers);
  trdriver_open(drivers);
  ASSERT_TRUE(trdriver_detect(drivers, list));
  ASSERT_EQ(array_size(list), 1u);
  transport_t tr;
  transport_init(tr);
  ASSERT_TRUE(transport_open_kind(tr, *array_get(list, 0)));
  // Counted after the open, so anything that opening sent to the camera stays out of the
  // comparison below.
  const size_t before = cam.trace.size();
  transport_set_issues(tr);
  EXPECT_EQ(transport_update(tr), 4u);  // issues: still works, poll asks for a pass
  mtpparams_t command, response;
  uint32_t id = 0;
  EXPECT_EQ(transport_execute(0, 0x100E, command, response, id, &tr), 0x2001);
  transport_set_hung(tr);
  EXPECT_EQ(transport_execute(0, 0x100E, command, response, id, &tr), 0x2002);
  // Two operations were asked for but only the first reached the camera: with issues set it still
  // goes through and answers 0x2001, while a hung transport answers 0x2002 by itself. The trace
  // therefore grows by exactly one.
  EXPECT_EQ(cam.trace.size(), before + 1);
  EXPECT_FALSE(transport_has_activity(&tr));
  transport_close(tr);
  // Reopening clears every flag.
  ASSERT_TRUE(transport_open_kind(tr, *array_get(list, 0)));
  EXPECT_FALSE(transport_has_hung(tr) || transport_has_issues(tr) || transport_is_lost(tr));
  transport_close(tr);
  transport_free(tr);
  trdriver_close(drivers);
  trdriver_free(drivers);
}

TEST_F(DriverSetTest, DetectionAndAcceptanceFollowOpenDrivers) {
  trdriver_t drivers;
  trdriver_init(drivers);
  EXPECT_TRUE(trdriver_detect(drivers, list));  // nothing open: nothing listed, no failure
  EXPECT_EQ(array_size(list), 0u);
  // The failure has to be in place before the drivers open. The USB kind then stays closed, and an
  // info of that type is refused for that reason alone.
  usb.init_error = LIBUSB_ERROR_NO_MEM;
  trdriver_open(drivers);
  EXPECT_FALSE(drivers.open[TRANSPORTTYPE_USB]);
  transportinfo_t info;
  transportinfo_init(info);
  info.type = TRANSPORTTYPE_USB;
  EXPECT_FALSE(trdriver_accepts(drivers, info));
  // A change of the backend setting opens the USB driver that failed before.
  usb.init_error = 0;
  set(CONFIGKEY_TransportBackend, "libusb");
  // Asking also takes note of the new setting, so the first call reports the change and the second
  // finds nothing new. A caller has to act on the first answer, here by syncing the USB driver.
  EXPECT_TRUE(trdriver_backend_changed(drivers));
  EXPECT_FALSE(trdriver_backend_changed(drivers));
  // Opens the USB driver now that init_error is cleared; the same info that was refused above is
  // accepted without any change to it.
  EXPECT_TRUE(trdriver_sync_usb(drivers));
  EXPECT_TRUE(trdriver_accepts(drivers, info));
  info.type = TRANSPORTTYPE_WPD;
  EXPECT_FALSE(trdriver_accepts(drivers, info));
  transportinfo_free(info);
  trdriver_close(drivers);
  trdriver_free(drivers);
  set(CONFIGKEY_TransportBackend, "ICC");
}

TEST_F(DriverSetTest, SimulatedCamerasFollowTheirCount) {
  trdriver_t drivers;
  trdriver_init(drivers);
  trdriver_open(drivers);
  EXPECT_EQ(trdriver_update(drivers), 0u);  // count "0", as before
  set(CONFIGKEY_NumTestDevices, "3");
  // The update tells growth from shrinking: going from 0 to 3 cameras gives 1, and going from 3 to
  // 1 further down gives 2.
  EXPECT_EQ(trdriver_update(drivers), 1u);
  ASSERT_TRUE(trdriver_detect(drivers, list));
  ASSERT_EQ(array_size(list), 3u);
  for (uint32_t i = 0; i < 3; ++i) {
    const transportinfo_t& info = *array_get(list, i);
    EXPECT_EQ(info.type, TRANSPORTTYPE_Test);
    EXPECT_EQ(str(info.name), "test0" + std::to_string(i));
    EXPECT_EQ(str(info.id), "TEST_" + std::to_string(i) + "_" + std::to_string(i) + "_linux");
    EXPECT_EQ(info.port, i);
  }
  transportinfo_t seventh;
  transportinfo_init(seventh);
  // For 0 to 2 both numbers in the id are the same, so the loop can't tell them apart. Index 7
  // can: "TEST_1_7_linux" has the port, 1, first and the index second. The info is made although
  // only three cameras are listed.
  testdriver_make_info(7, seventh);
  EXPECT_EQ(str(seventh.id), "TEST_1_7_linux");
  EXPECT_EQ(seventh.port, 1u);
  transportinfo_free(seventh);
  set(CONFIGKEY_NumTestDevices, "1");
  EXPECT_EQ(trdriver_update(drivers), 2u);
  set(CONFIGKEY_NumTestDevices, "0");
  trdriver_update(drivers);
  trdriver_close(drivers);
  trdriver_free(drivers);
}

}  // namespace
