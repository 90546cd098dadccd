// Event completions on another thread: while one camera is lent to a transfer
// thread, libusb's event handling runs inside that thread's synchronous
// transfers and completes the interrupt transfer of a second camera, whose
// queue the camera thread empties at the same time. Every event arrives once,
// in order.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "ob_test/hang_guard.h"
#include "usb_fixture.h"

namespace usb_test {
namespace {

TEST_F(UsbFixture, EventsCompletedOnATransferThreadArriveOnceInOrder) {
  ob_test::PtpResponder other_cam;
  ob_test::FakeUsbDevice d;
  d.camera = &other_cam;
  d.address = 40;
  d.port_path = {2};
  ob_test::FakeUsbDevice& other = usb->add(d);
  ASSERT_TRUE(open());  // the first camera, polled by this thread
  ASSERT_EQ(array_size(list), 2u);
  transport_t lent;
  transport_init(lent);
  ASSERT_TRUE(transport_open_kind(lent, *array_get(list, 1)));
  EXPECT_EQ(other.opens, 1);
  usb->events_in_bulk = true;

  const int kEvents = 300;
  std::atomic<bool> stop{false};
  std::vector<uint32_t> got;
  // The guard's thread is the camera thread here: it pumps libusb's events.
  auto become_camera_thread = [&] {
    usbdriver_close(driver);
    ASSERT_TRUE(usbdriver_open(driver));
  };
  ob_test::HangGuard guard([&] {
    become_camera_thread();
    std::thread transfer([&] {
      Data data;
      while (!stop.load()) {
        mtpparams_t command, response;
        uint32_t id = 0;
        EXPECT_EQ(transport_read(0, 0x1001, command, response, id, data.b, &lent), 0x2001);
      }
    });
    for (int i = 0; i < kEvents; ++i) {
      usb->inject_event(*dev, ob_test::FakeUsb::event_container(0x4002, {uint32_t(i)}));
      if (i % 3 == 0) usbdriver_update(driver);
      transport_update(tr);
      mtpevent_t event;
      while (transport_next_event(event, &tr)) got.push_back(event.param);
    }
    while (got.size() < size_t(kEvents)) {
      usbdriver_update(driver);
      transport_update(tr);
      mtpevent_t event;
      while (transport_next_event(event, &tr)) got.push_back(event.param);
    }
    stop = true;
    transfer.join();
  });
  ASSERT_TRUE(guard.finish([&] { stop = true; }));
  become_camera_thread();
  ASSERT_EQ(got.size(), size_t(kEvents));
  for (int i = 0; i < kEvents; ++i) EXPECT_EQ(got[i], uint32_t(i));
  usb->events_in_bulk = false;
  transport_close(lent);
  transport_free(lent);
}

}  // namespace
}  // namespace usb_test
