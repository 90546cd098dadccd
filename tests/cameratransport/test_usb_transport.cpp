// The USB driver and transport against the fake USB bus: detection and names,
// session opening, transfers of every chunk size, zero-length packets, events,
// a vanished device, a capture with its download, and every stalling camera
// ending in a failure within its deadline.
#include <gtest/gtest.h>

#include <cstring>
#include <thread>

#include "ob/core/core_log.h"
#include "ob_test/hang_guard.h"
#include "usb_fixture.h"

namespace usb_test {
namespace {

using ob_test::FakeRead;
using ob_test::FakeUsbDevice;

// --- detection ----------------------------------------------------------------------------

struct DetectCase {
  const char* what;
  uint8_t bus;
  std::vector<uint8_t> path;
  uint8_t address;
  uint16_t vendor, product;
  uint8_t iface_class, endpoints;
  const char* name;  // null: not listed
  const char* id;
  uint32_t port;
  uint8_t event_attributes = LIBUSB_TRANSFER_TYPE_INTERRUPT;
};

class UsbDetect : public UsbFixture, public ::testing::WithParamInterface<DetectCase> {};

TEST_P(UsbDetect, ListsPtpInterfacesNamedByBusPortAndAddress) {
  const DetectCase& c = GetParam();
  dev->gone = true;  // only the device of this case
  FakeUsbDevice d;
  d.bus = c.bus;
  d.port_path = c.path;
  d.address = c.address;
  d.vendor = c.vendor;
  d.product = c.product;
  d.iface_class = c.iface_class;
  d.num_endpoints = c.endpoints;
  d.attributes_event = c.event_attributes;
  usb->add(d);
  ASSERT_TRUE(usbdriver_detect(driver, list));
  if (c.name == nullptr) {
    EXPECT_EQ(array_size(list), 0u) << c.what;
    return;
  }
  ASSERT_EQ(array_size(list), 1u) << c.what;
  const transportinfo_t& info = *array_get(list, 0);
  EXPECT_EQ(info.type, TRANSPORTTYPE_USB);
  EXPECT_EQ(str(info.name), c.name);
  EXPECT_EQ(str(info.id), c.id);
  EXPECT_EQ(info.port, c.port);
  EXPECT_EQ(info.handle, driver.ctx);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UsbDetect,
    ::testing::Values(
        DetectCase{"sony", 1, {1, 3}, 18, 0x054C, 0x0CCC, 6, 3, "1.3.12-1.3-054c.0ccc", "1.3.12-1.3", 1},
        // Every maker's PTP camera is taken over USB here.
        DetectCase{"other maker", 2, {4}, 5, 0x04A9, 0x32F4, 6, 3, "2.4.5-4-04a9.32f4", "2.4.5-4", 2},
        DetectCase{"no port path", 3, {}, 0xAB, 0x04B0, 0x0443, 6, 3, "3.0.ab-04b0.0443", "3.0.ab", 3},
        // USB 3: usage bits above the transfer type of the interrupt endpoint.
        DetectCase{"usb 3 interrupt", 2, {2}, 7, 0x04A9, 0x32F4, 6, 3, "2.2.7-2-04a9.32f4", "2.2.7-2", 2, 0x13},
        DetectCase{"isochronous, not interrupt", 2, {2}, 7, 0x04A9, 0x32F4, 6, 3, nullptr, nullptr, 0, 0x01},
        DetectCase{"two endpoints", 1, {1}, 4, 0x054C, 0x0CCC, 6, 2, nullptr, nullptr, 0},
        DetectCase{"mass storage", 1, {1}, 4, 0x054C, 0x0CCC, 8, 3, nullptr, nullptr, 0}));

TEST_F(UsbFixture, SameCameraWithAnotherAddressIsAnotherCamera) {
  ASSERT_TRUE(usbdriver_detect(driver, list));
  transportinfo_t before;
  transportinfo_init(before);
  transportinfo_copy(before, *array_get(list, 0));
  usb->unplug(*dev);
  usb->plug(*dev);
  dev->address = 19;
  EXPECT_EQ(usbdriver_update(driver), 3u);  // left, then arrived
  transportinfo_clear_list(list);
  ASSERT_TRUE(usbdriver_detect(driver, list));
  EXPECT_FALSE(transportinfo_equals(before, *array_get(list, 0)));
  transportinfo_free(before);
}

TEST_F(UsbFixture, DeviceHeldBySystemIsReportedWithTheReason) {
  struct Case {
    int open_error, claim_error;
    const char* part;
  } cases[] = {
      {LIBUSB_ERROR_ACCESS, 0, "a udev rule granting access to vendor 054c product 0ccc is needed"},
      {0, LIBUSB_ERROR_BUSY, "is held by another program or driver"},
  };
  for (const Case& c : cases) {
    ob_test::LogCapture log;
    dev->open_error = c.open_error;
    dev->claim_error = c.claim_error;
    EXPECT_FALSE(open());
    EXPECT_EQ(log.count_containing("USB camera 1.3.12-1.3-054c.0ccc"), 1u) << c.part;
    EXPECT_EQ(log.count_containing(c.part), 1u) << c.part;
    EXPECT_EQ(tr.usb.handle, nullptr);
  }
}

TEST_F(UsbFixture, LibusbLogLevelFollowsTheCameraCategory) {
  struct Case {
    uint32_t levels;
    int libusb_level;
  } cases[] = {{LOGLEVEL_Trace | LOGLEVEL_Verbose, LIBUSB_LOG_LEVEL_DEBUG},
               {LOGLEVEL_Verbose, LIBUSB_LOG_LEVEL_INFO},
               {0, LIBUSB_LOG_LEVEL_WARNING}};
  for (const Case& c : cases) {
    log_set_enabled(LOGLEVEL_Trace | LOGLEVEL_Verbose, LOGCATEGORY_Camera, false);
    log_set_enabled(c.levels, LOGCATEGORY_Camera, true);
    usbdriver_update(driver);
    EXPECT_EQ(usb->log_level, c.libusb_level) << c.levels;
  }
  log_set_enabled(LOGLEVEL_Trace | LOGLEVEL_Verbose, LOGCATEGORY_Camera, false);
}

TEST_F(UsbFixture, LibusbResultCheckLogsOnlyFailures) {
  ob_test::LogCapture log;
  EXPECT_FALSE(usb_check_error(0, "zero"));
  EXPECT_FALSE(usb_check_error(512, "a count"));
  EXPECT_TRUE(usb_check_error(LIBUSB_ERROR_PIPE, "failed to read"));
  const auto messages = log.messages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], std::string("failed to read: -9 LIBUSB_ERROR_PIPE (") + libusb_strerror(LIBUSB_ERROR_PIPE) + ")");
}

// --- sessions -------------------------------------------------------------------------------

TEST_F(UsbFixture, OpenStartsSessionAndNumbersTransactions) {
  ASSERT_TRUE(open());
  ASSERT_GE(cam->trace.size(), 1u);
  EXPECT_EQ(cam->trace[0].op, 0x1002);
  EXPECT_EQ(cam->trace[0].params, std::vector<uint32_t>{1});
  uint32_t id = 0;
  for (uint32_t expected = 1; expected <= 3; ++expected) {
    EXPECT_EQ(execute(0x100E, {0, 0}, nullptr, &id), 0x2001);
    EXPECT_EQ(id, expected);
  }
  // The command containers carry the ids: OpenSession 0, then 1, 2, 3.
  ASSERT_EQ(dev->sent.size(), 4u);
  uint32_t sent_id = 0;
  std::memcpy(&sent_id, dev->sent[0].data() + 8, 4);
  EXPECT_EQ(sent_id, 0u);
  std::memcpy(&sent_id, dev->sent[3].data() + 8, 4);
  EXPECT_EQ(sent_id, 3u);
}

TEST_F(UsbFixture, TransactionIdsWrapToOne) {
  tr.usb.next_transaction = 0xFFFFFFFE;
  EXPECT_EQ(usbtransport_next_transaction(tr.usb), 0xFFFFFFFEu);
  EXPECT_EQ(usbtransport_next_transaction(tr.usb), 1u);
  EXPECT_EQ(usbtransport_next_transaction(tr.usb), 2u);
}

struct SessionCase {
  const char* what;
  int already_open;     // OpenSession answers 0x201E this many times
  bool close_fails;     // CloseSession answers General_Error
  bool opens;
  int resets;
  std::vector<uint16_t> ops;  // operations the camera saw
};

class UsbSession : public UsbFixture, public ::testing::WithParamInterface<SessionCase> {};

TEST_P(UsbSession, AlreadyOpenSessionIsClosedAndReopened) {
  const SessionCase& c = GetParam();
  int refusals = c.already_open;
  cam->personality.operation = [&](ob_test::PtpResponder& r, const ob_test::PtpRequest& q, uint16_t& rc) {
    if (q.op == 0x1002 && refusals > 0) {
      --refusals;
      r.session_open = true;  // a session left open by an earlier program
      rc = 0x201E;
      return true;
    }
    if (q.op == 0x1003 && c.close_fails) {
      rc = 0x2002;
      return true;
    }
    return false;
  };
  EXPECT_EQ(open(), c.opens) << c.what;
  EXPECT_EQ(dev->resets, c.resets) << c.what;
  EXPECT_EQ(cam->ops(), c.ops) << c.what;
  if (!c.opens) return;
  // The new session numbers afresh: its first command is transaction 1, which
  // the camera (checking ids) takes.
  uint32_t id = 0;
  EXPECT_EQ(execute(0x100E, {0, 0}, nullptr, &id), 0x2001) << c.what;
  EXPECT_EQ(id, 1u) << c.what;
  EXPECT_EQ(cam->trace.back().response, 0x2001) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UsbSession,
    ::testing::Values(
        SessionCase{"plain", 0, false, true, 0, {0x1002}},
        SessionCase{"already open", 1, false, true, 0, {0x1002, 0x1003, 0x1002}},
        SessionCase{"close fails: one reset", 1, true, true, 1, {0x1002, 0x1003, 0x1002}},
        SessionCase{"refused after reset", 9, true, false, 1, {0x1002, 0x1003, 0x1002, 0x1003}}));

// A transport closed as hung (a bulk stall) leaves the camera's session open
// with its own count of ids; opening again closes that session and starts a
// new one, whose commands the camera takes from id 1 on.
TEST_F(UsbFixture, TransportReopenedAfterAHangStartsItsIdsAfresh) {
  ASSERT_TRUE(open());
  for (int i = 0; i < 3; ++i) ASSERT_EQ(execute(0x100E, {0, 0}), 0x2001);
  const transportinfo_t& info = *array_get(list, 0);
  transport_set_hung(tr);
  transport_close(tr);  // no CloseSession: the camera keeps its session
  EXPECT_TRUE(cam->session_open);
  cam->clear_trace();
  ASSERT_TRUE(transport_open_kind(tr, info));
  EXPECT_EQ(cam->ops(), (std::vector<uint16_t>{0x1002, 0x1003, 0x1002}));
  EXPECT_EQ(cam->trace[0].response, 0x201E);  // SessionAlreadyOpen
  for (uint32_t expected = 1; expected <= 3; ++expected) {
    uint32_t id = 0;
    EXPECT_EQ(execute(0x100E, {0, 0}, nullptr, &id), 0x2001);
    EXPECT_EQ(id, expected);
  }
  EXPECT_EQ(dev->resets, 0);
}

// The camera checks ids as a strict body does: one skipped or repeated is
// refused, and the transaction changes nothing.
TEST_F(UsbFixture, CameraRefusesATransactionIdOutOfStep) {
  ASSERT_TRUE(open());
  ASSERT_EQ(execute(0x100E, {0, 0}), 0x2001);
  const size_t photos = cam->objects.size();
  tr.usb.next_transaction = 5;  // skips 2, 3 and 4
  EXPECT_EQ(execute(0x100E, {0, 0}), 0x2004);  // InvalidTransactionID
  EXPECT_EQ(cam->objects.size(), photos);
  tr.usb.next_transaction = 2;
  EXPECT_EQ(execute(0x100E, {0, 0}), 0x2001);
  EXPECT_EQ(cam->objects.size(), photos + 1);
}

// --- transfers -------------------------------------------------------------------------------

std::vector<uint8_t> pattern(size_t n) {
  std::vector<uint8_t> v(n);
  for (size_t i = 0; i < n; ++i) v[i] = uint8_t(i * 7 + (i >> 9));
  return v;
}

struct SizeCase {
  int32_t transfer_size;
  size_t object_bytes;
  std::vector<int> data_reads;  // lengths asked after the header read
};

class UsbTransferSize : public UsbFixture, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(UsbTransferSize, DataIsReadInChunksOfTheTransferSize) {
  const SizeCase& c = GetParam();
  ASSERT_TRUE(open());
  tr.usb.transfer_size = c.transfer_size;
  const std::vector<uint8_t> bytes = pattern(c.object_bytes);
  const uint32_t handle = cam->add_object("a.jpg", bytes);
  // Bounded by the object's declared size as the device session bounds it,
  // and unbounded: the last chunk is still read as whole packets.
  for (const uint64_t bound : {uint64_t(0), uint64_t(bytes.size())}) {
    SCOPED_TRACE(bound);
    dev->read_lengths.clear();
    Data data;
    data.b.max_payload = bound;
    ASSERT_EQ(read(0x1009, {handle}, data.b), 0x2001);
    EXPECT_EQ(data.payload(), bytes);
    // Header read, the data reads, the response read.
    ASSERT_EQ(dev->read_lengths.size(), c.data_reads.size() + 2);
    EXPECT_EQ(std::vector<int>(dev->read_lengths.begin() + 1, dev->read_lengths.end() - 1), c.data_reads);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UsbTransferSize,
    ::testing::Values(
        // 3000 bytes: 500 in the first packet, 2500 left.
        SizeCase{-1, 2988, {2560}},
        SizeCase{0, 2988, {512, 512, 512, 512, 512}},
        // 1 MiB chunks of a 2.5 MiB object.
        SizeCase{1048576, 2621440 - 12 + 100, {1048576, 1048576, 524288}}));

TEST_F(UsbFixture, ZeroLengthPacketAfterWholePacketsIsSkipped) {
  ASSERT_TRUE(open());
  tr.usb.transfer_size = 0;  // each read asks exactly one packet: the ZLP stays for the next read
  const std::vector<uint8_t> bytes = pattern(1024 - 12);
  const uint32_t handle = cam->add_object("b.jpg", bytes);
  Data data;
  const int64_t start = clock->ticks();
  ASSERT_EQ(read(0x1009, {handle}, data.b), 0x2001);
  // The response read takes the zero-length packet and reads again at once.
  EXPECT_EQ(time_from_ticks(clock->ticks() - start, TIMEUNIT_Microseconds), 0);
  EXPECT_EQ(data.payload(), bytes);
  EXPECT_FALSE(dev->pending_zlp);
  Data again;
  EXPECT_EQ(read(0x1009, {handle}, again.b), 0x2001);
  EXPECT_EQ(again.payload(), bytes);
}

TEST_F(UsbFixture, ResponseParametersAreCappedAtEight) {
  ASSERT_TRUE(open());
  for (uint32_t n : {0u, 3u, 10u}) {
    std::vector<uint8_t> c(12 + 4 * n, 0);
    const uint32_t len = uint32_t(c.size());
    const uint16_t type = 3, code = 0x2001;
    const uint32_t id = tr.usb.next_transaction;
    std::memcpy(c.data(), &len, 4);
    std::memcpy(c.data() + 4, &type, 2);
    std::memcpy(c.data() + 6, &code, 2);
    std::memcpy(c.data() + 8, &id, 4);
    for (uint32_t i = 0; i < n; ++i) {
      const uint32_t v = 100 + i;
      std::memcpy(c.data() + 12 + 4 * i, &v, 4);
    }
    // This response goes out ahead of the camera's own answer.
    dev->script_in.push_back(FakeRead{0, 0, 1});  // nothing first (retried)
    mtpparams_t response;
    response.count = 1;
    response.values[0] = 77;
    ob_test::LogCapture log;
    {
      std::lock_guard<std::recursive_mutex> lock(usb->mutex);
      dev->out_queue.push_back(c);
    }
    mtpparams_t command;
    uint32_t got_id = 0;
    dev->data_in_ops.insert(0x9999);  // executed at once, its answer queued behind ours
    EXPECT_EQ(usbtransport_execute(tr.usb, 0, 0x9999, command, response, got_id), 0x2001);
    dev->out_queue.clear();
    dev->pending_zlp = false;
    if (n == 0) {
      EXPECT_EQ(response.count, 1u);
      EXPECT_EQ(response.values[0], 77u);
    } else {
      EXPECT_EQ(response.count, std::min(n, 8u));
      EXPECT_EQ(response.values[0], 100u);
    }
    // A camera's excess is warned about, never asserted.
    EXPECT_TRUE(log.asserts().empty());
    EXPECT_EQ(log.count_containing("parameters; the first 8 are kept"), n > 8 ? 1u : 0u);
  }
}

// --- events ---------------------------------------------------------------------------------

// The lines written at Error level.
std::vector<std::string> error_lines(const ob_test::LogCapture& log) {
  std::vector<std::string> out;
  for (const std::string& line : log.lines())
    if (line.substr(0, line.find(']')).find("Error") != std::string::npos) out.push_back(line);
  return out;
}

TEST_F(UsbFixture, CaptureAnnouncesObjectThatDownloads) {
  ASSERT_TRUE(open());
  ob_test::LogCapture log;
  log_set_enabled(LOGLEVEL_Verbose, LOGCATEGORY_Camera, true);
  uint32_t capture_id = 0;
  EXPECT_EQ(execute(0x100E, {0, 0}, nullptr, &capture_id), 0x2001);
  EXPECT_EQ(poll(), 0u);
  log_set_enabled(LOGLEVEL_Verbose, LOGCATEGORY_Camera, false);
  // The camera's events carry the capture's transaction id, as PTP has it
  // for events that belong to an operation: a normal shot, no error.
  EXPECT_EQ(log.count_containing("USB camera event " + std::to_string(capture_id) + ": 4002"), 1u);
  EXPECT_EQ(error_lines(log), std::vector<std::string>());
  mtpevent_t event;
  ASSERT_TRUE(transport_has_activity(&tr));
  ASSERT_TRUE(transport_next_event(event, &tr));
  EXPECT_EQ(event.code, 0x4002);
  ASSERT_TRUE(transport_next_event(event, &tr) || poll() == 0);
  Data data;
  uint32_t handle = cam->next_handle - 1;
  EXPECT_EQ(read(0x1009, {handle}, data.b), 0x2001);
  EXPECT_EQ(data.payload(), cam->capture_data);
}

TEST_F(UsbFixture, EventsSurviveBadContainersAndSmallPackets) {
  dev->packet_event = 8;  // events arrive in pieces
  ASSERT_TRUE(open());
  ob_test::LogCapture log;
  auto bad_length = ob_test::FakeUsb::event_container(0x4008, {1});
  const uint32_t huge = 0x7FFFFFFF;
  std::memcpy(bad_length.data(), &huge, 4);
  auto short_length = ob_test::FakeUsb::event_container(0x4008, {2});
  const uint32_t four = 4;
  std::memcpy(short_length.data(), &four, 4);
  auto truncated = ob_test::FakeUsb::event_container(0x4008, {3});
  truncated.resize(14);  // a short packet ends it before its length
  usb->inject_event(*dev, bad_length);
  usb->inject_event(*dev, ob_test::FakeUsb::event_container(0x4002, {0x11}));
  usb->inject_event(*dev, short_length);
  usb->inject_event(*dev, truncated);
  usb->inject_event(*dev, ob_test::FakeUsb::event_container(0x4004, {}, 7));  // odd id: still taken
  usb->inject_event(*dev, ob_test::FakeUsb::event_container(0x4006, {0x22, 5, 6}));
  for (int i = 0; i < 40; ++i) poll();
  std::vector<std::pair<uint16_t, uint32_t>> got;
  mtpevent_t event;
  while (transport_next_event(event, &tr)) got.emplace_back(event.code, event.param);
  const std::vector<std::pair<uint16_t, uint32_t>> want = {{0x4002, 0x11}, {0x4004, 0}, {0x4006, 0x22}};
  EXPECT_EQ(got, want);
  EXPECT_EQ(log.count_containing("USB event container dropped"), 3u);
  EXPECT_EQ(log.count_containing("transaction id mismatch"), 0u);
}

TEST_F(UsbFixture, VanishedDeviceStopsEventsAndReportsLeft) {
  ASSERT_TRUE(open());
  cam->queue_event(0x4002, 5);
  usb->unplug(*dev);
  EXPECT_EQ(execute(0x1016 + 0x10 /* any */), 0x2002);
  EXPECT_EQ(transport_update(tr) & 2u, 2u);
  EXPECT_EQ(poll() & 2u, 2u);
  EXPECT_TRUE(array_is_empty(tr.events));
  EXPECT_EQ(usbdriver_update(driver), 0u);  // the departure was taken by the poll above
  transportinfo_clear_list(list);
  ASSERT_TRUE(usbdriver_detect(driver, list));
  EXPECT_EQ(array_size(list), 0u);
  tr.is_lost = 1;
  transport_close(tr);
  EXPECT_EQ(dev->closes, 1);
}

// --- latches --------------------------------------------------------------------------------

TEST_F(UsbFixture, CancelledLatchSendsNoCommandButDelaysNoData) {
  ASSERT_TRUE(open());
  ob::TransportContext context(true);
  ASSERT_TRUE(context.engageLatch(4));
  ASSERT_TRUE(context.cancelLatch(4));
  const size_t sent = dev->sent.size();
  transport_arm_latch(4, &tr);
  EXPECT_EQ(execute(0x100E, {0, 0}), 0x0001);
  EXPECT_EQ(dev->sent.size(), sent);

  // A write with a cancelled latch still delivers its data and the camera's
  // answer; it goes out with the id the cancelled command never used, which
  // the camera (checking ids) expects.
  const uint32_t unused_id = cam->expected_transaction();
  transport_arm_latch(4, &tr);
  Data data;
  mtpbuffer_reset(data.b);
  mtpbuffer_write_uint16(data.b, 400);
  mtpparams_t command, response;
  command.count = 1;
  command.values[0] = 0x500F;  // ISO
  uint32_t id = 0;
  EXPECT_EQ(transport_write(0, 0x1016, command, response, id, data.b, &tr), 0x2001);
  EXPECT_EQ(id, unused_id);
  EXPECT_EQ(dev->sent.size(), sent + 2);
  EXPECT_EQ(cam->property(0x500F)->current, 400);
  context.resetLatches();
}

TEST_F(UsbFixture, ReleasedLatchFiresTheCommand) {
  ASSERT_TRUE(open());
  ob::TransportContext context(true);
  ASSERT_TRUE(context.engageLatch(9));
  transport_arm_latch(9, &tr);
  uint16_t rc = 0;
  std::thread shooter([&] { rc = execute(0x100E, {0, 0}); });
  // The command waits for the release: nothing reached the camera yet.
  while (!context.isLatchActive(9)) std::this_thread::yield();
  context.releaseLatch(9);
  shooter.join();
  EXPECT_EQ(rc, 0x2001);
  EXPECT_EQ(cam->count(0x100E), 1u);
}

// --- hangs ----------------------------------------------------------------------------------

struct HangCase {
  const char* what;
  std::vector<FakeRead> script;  // bulk-in results after the command went out
  bool in_data;                  // the stall comes in the data phase
};

class UsbHang : public UsbFixture, public ::testing::WithParamInterface<HangCase> {};

TEST_P(UsbHang, StallingCameraFailsWithinTheDeadline) {
  const HangCase& c = GetParam();
  ASSERT_TRUE(open());
  const uint32_t handle = cam->add_object("c.jpg", pattern(5000));
  for (const FakeRead& r : c.script) dev->script_in.push_back(r);
  const int64_t start = clock->ticks();
  uint16_t rc = 0;
  ob_test::HangGuard guard([&] {
    Data data;
    rc = read(0x1009, {handle}, data.b);
  });
  ASSERT_TRUE(guard.finish([&] { dev->script_in.clear(); })) << c.what;
  EXPECT_EQ(rc, 0x2002) << c.what;
  const int64_t elapsed_ms = time_from_ticks(clock->ticks() - start, TIMEUNIT_Milliseconds);
  // The header deadline is 3000 ms, however the tries before it went; a data
  // chunk gives up after three empty reads.
  EXPECT_LE(elapsed_ms, c.in_data ? 3 * 3000 + 100 : 3000 + 100) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UsbHang,
    ::testing::Values(
        HangCase{"nothing arrives", {FakeRead{LIBUSB_ERROR_TIMEOUT, 0, -1}}, false},
        HangCase{"empty packets for ever", {FakeRead{0, 0, -1}}, false},
        HangCase{"I/O errors for ever", {FakeRead{LIBUSB_ERROR_IO, 0, -1}}, false},
        HangCase{"I/O errors, then time-outs", {FakeRead{LIBUSB_ERROR_IO, 0, 299}, FakeRead{LIBUSB_ERROR_TIMEOUT, 0, -1}}, false},
        HangCase{"part of a header, then empty packets", {FakeRead{0, 5, 1}, FakeRead{0, 0, -1}}, false},
        HangCase{"part of a header, then time-outs", {FakeRead{0, 11, 1}, FakeRead{LIBUSB_ERROR_TIMEOUT, 0, -1}}, false},
        HangCase{"one byte at a time, then nothing", {FakeRead{0, 1, 11}, FakeRead{0, 0, -1}}, false},
        HangCase{"data phase of empty packets", {FakeRead{0, 512, 1}, FakeRead{0, 0, -1}}, true},
        HangCase{"data phase of time-outs", {FakeRead{0, 512, 1}, FakeRead{LIBUSB_ERROR_TIMEOUT, 0, -1}}, true}));

// The block of an object grows with the bytes that arrive and ends at the
// object's size: a camera that announces a huge object and sends a few bytes
// costs a few megabytes, and one that sends it all costs no margin past it.
TEST_F(UsbFixture, ObjectBlockGrowsWithTheBytesThatArrive) {
  ASSERT_TRUE(open());
  struct Case {
    const char* what;
    uint32_t length;       // the container's announced length
    uint64_t max_payload;  // the bound the device session set
  } lying[] = {{"512 MiB declared", (512u << 20) + 12, 512u << 20},
               {"in-memory object of 0xfffffff0 bytes", 0xFFFFFFF0u, 0xFFFFFFF0u - 12}};
  for (const Case& c : lying) {
    std::vector<uint8_t> head(12, 0);
    const uint16_t type = 2, op = 0x1009;
    const uint32_t id = 42;
    std::memcpy(head.data(), &c.length, 4);
    std::memcpy(head.data() + 4, &type, 2);
    std::memcpy(head.data() + 6, &op, 2);
    std::memcpy(head.data() + 8, &id, 4);
    const std::vector<uint8_t> some = pattern(112);
    head.insert(head.end(), some.begin(), some.end());
    dev->out_queue.push_back(head);
    Data data;
    data.b.max_payload = c.max_payload;
    EXPECT_FALSE(usbtransport_read_container(tr.usb, data.b, 3000, id, op)) << c.what;
    EXPECT_LE(mtpbuffer_capacity(data.b), uint64_t(16u << 20)) << c.what;
    dev->out_queue.clear();
  }
  for (const size_t size : {size_t(2621440 - 12 + 100), size_t(20u << 20)}) {
    const std::vector<uint8_t> bytes = pattern(size);
    const uint32_t handle = cam->add_object("big.jpg", bytes);
    Data data;
    data.b.max_payload = size;
    ASSERT_EQ(read(0x1009, {handle}, data.b), 0x2001) << size;
    EXPECT_EQ(data.payload(), bytes) << size;
    EXPECT_LT(mtpbuffer_capacity(data.b) - size, 2u * 512u) << size;
  }
}

// --- late answers -----------------------------------------------------------------------------

std::vector<uint8_t> container(uint16_t type, uint16_t code, uint32_t id, std::vector<uint8_t> payload = {}) {
  const uint32_t length = uint32_t(12 + payload.size());
  std::vector<uint8_t> c(length, 0);
  std::memcpy(c.data(), &length, 4);
  std::memcpy(c.data() + 4, &type, 2);
  std::memcpy(c.data() + 6, &code, 2);
  std::memcpy(c.data() + 8, &id, 4);
  std::copy(payload.begin(), payload.end(), c.begin() + 12);
  return c;
}

// A camera answers a read after its time-out: that transaction has failed,
// and its late data and response come in front of the next one's. They are
// dropped, and the transactions after it keep their answers.
TEST_F(UsbFixture, LateAnswerIsDroppedAndLaterTransactionsStayInStep) {
  ASSERT_TRUE(open());
  ob_test::LogCapture log;
  dev->late_ops[0x1015] = 3500;  // GetDevicePropValue, 3.5 s for a 3 s read
  Data late;
  uint32_t late_id = 0;
  EXPECT_EQ(read(0x1015, {0x5001}, late.b, &late_id), 0x2002);
  for (const uint16_t code : {0x500F, 0x5001}) {
    SCOPED_TRACE(code);
    Data data;
    ASSERT_EQ(read(0x1015, {code}, data.b), 0x2001);
    const ob_test::PtpProperty& p = *cam->property(code);
    const std::vector<uint8_t> want = p.datatype == 0x0004 ? std::vector<uint8_t>{uint8_t(p.current), uint8_t(p.current >> 8)}
                                                           : std::vector<uint8_t>{uint8_t(p.current)};
    EXPECT_EQ(data.payload(), want);
  }
  EXPECT_EQ(execute(0x100E, {0, 0}), 0x2001);
  const std::string dropped = "USB late container dropped: transaction " + std::to_string(late_id);
  EXPECT_EQ(log.count_containing(dropped + " (expected " + std::to_string(late_id + 1) + "), container 2"), 1u);
  EXPECT_EQ(log.count_containing(dropped + " (expected " + std::to_string(late_id + 1) + "), container 3"), 1u);
  EXPECT_EQ(log.count_containing("USB late container dropped"), 2u);
  EXPECT_EQ(log.count_containing("transaction id mismatch"), 0u);
}

// Answers of an earlier program's transactions wait in a camera that keeps
// its state across a USB reset: opening drops them instead of resetting the
// device again and again.
TEST_F(UsbFixture, CameraKeepingItsStateAcrossResetsOpensOnItsOwnAnswer) {
  dev->keeps_state_on_reset = true;
  dev->out_queue.push_back(container(3, 0x2001, 191));
  dev->out_queue.push_back(container(2, 0x1009, 192, pattern(3000)));
  dev->out_queue.push_back(container(3, 0x2001, 192, {1, 0, 0, 0}));
  ASSERT_TRUE(open());
  EXPECT_EQ(dev->resets, 0);
  EXPECT_EQ(cam->ops(), std::vector<uint16_t>{0x1002});
  EXPECT_TRUE(dev->out_queue.empty());
  uint32_t id = 0;
  EXPECT_EQ(execute(0x100E, {0, 0}, nullptr, &id), 0x2001);
  EXPECT_EQ(id, 1u);
}

TEST_F(UsbFixture, DatasetLargerThanTheLimitFailsBeforeAllocating) {
  ASSERT_TRUE(open());
  struct Case {
    uint16_t op;
    uint32_t length;
    bool limited;
  } cases[] = {{0x1014, uint32_t(USB_MAX_DATASET_BYTES + 13), true},
               {0x1001, 0xFFFFFFF0u, true},
               {0x1009, uint32_t(USB_MAX_DATASET_BYTES + 13), false}};
  for (const Case& c : cases) {
    ob_test::LogCapture log;
    std::vector<uint8_t> header(12, 0);
    const uint16_t type = 2;
    const uint32_t id = 42;
    std::memcpy(header.data(), &c.length, 4);
    std::memcpy(header.data() + 4, &type, 2);
    std::memcpy(header.data() + 6, &c.op, 2);
    std::memcpy(header.data() + 8, &id, 4);
    dev->out_queue.push_back(header);
    dev->script_in.push_back(FakeRead{0, 512, 1});
    dev->script_in.push_back(FakeRead{LIBUSB_ERROR_TIMEOUT, 0, -1});
    Data data;
    EXPECT_FALSE(usbtransport_read_container(tr.usb, data.b, 3000, id, c.op));
    EXPECT_EQ(log.count_containing("USB container too large"), c.limited ? 1u : 0u) << c.op;
    if (c.limited) {
      EXPECT_LT(mtpbuffer_capacity(data.b), 4096u);
    }
    dev->script_in.clear();
    dev->out_queue.clear();
  }
}

}  // namespace
}  // namespace usb_test
