/*
 * Builds the surroundings of a USB transport test: SetUp puts a fake camera on a fake bus and
 * opens the driver, but leaves the transport closed. A test calls open() to list the bus and open
 * the first entry, then execute() or read() to run operations and poll() to move events. These
 * helpers work on the one driver, transport and list the fixture holds, and TearDown releases
 * those before it destroys the fakes.
 */
#pragma once
// The USB tests' fixture: the core context, the fake clock, a fake USB bus with
// one camera (a PTP responder) and an opened USB driver.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ob/cameratransport/cameratransport_context.h"
#include "ob/cameratransport/cameratransport_transport.h"
#include "ob_test/context_fixture.h"
#include "ob_test/fake_clock.h"
#include "ob_test/fake_usb.h"
#include "ob_test/log_capture.h"
#include "ob_test/ptp_responder.h"

namespace usb_test {

inline std::string str(const string_t& s) { return std::string(string_cstr(s), string_length(s)); }

class UsbFixture : public ob_test::ContextFixture {
 protected:
  void SetUp() override {
    ContextFixture::SetUp();
    clock = std::make_unique<ob_test::FakeClock>();
    usb = std::make_unique<ob_test::FakeUsb>();
    cam = std::make_unique<ob_test::PtpResponder>();
    ob_test::FakeUsbDevice d;
    d.camera = cam.get();
    // Takes the address of what add() returns, not of d, which ends with SetUp.
    dev = &usb->add(d);
    usbdriver_init(driver);
    ASSERT_TRUE(usbdriver_open(driver));
    transport_init(tr);
    array_init(list);
  }
  void TearDown() override {
    // A USB handle can be left while the transport does not count as open, so either one leads to
    // a close.
    if (transport_is_open(tr) || tr.usb.handle != nullptr) transport_close(tr);
    array_clear(tr.events);
    transport_free(tr);
    transportinfo_clear_list(list);
    array_free(list);
    usbdriver_close(driver);
    usbdriver_free(driver);
    // Counted only after transport, list and driver are released, so a descriptor still out here
    // was never given back.
    EXPECT_EQ(usb->config_descriptors_out(), 0);
    ob::TransportContext(false).close();
    cam.reset();
    usb.reset();
    clock.reset();
    ContextFixture::TearDown();
  }

  // Lists the bus and opens the kind on the first camera (no device session).
  bool open() {
    transportinfo_clear_list(list);
    // Detection can succeed and list nothing, so the size is checked before entry 0 is read.
    if (!usbdriver_detect(driver, list) || array_size(list) == 0) return false;
    return transport_open_kind(tr, *array_get(list, 0));
  }
  // Pumps libusb's events and moves them into the transport's queue.
  uint32_t poll() {
    usbdriver_update(driver);
    return transport_update(tr);
  }
  uint16_t execute(uint16_t op, std::initializer_list<uint32_t> params = {},
                   mtpparams_t* response_out = nullptr, uint32_t* id_out = nullptr) {
    mtpparams_t command, response;
    for (uint32_t p : params) command.values[command.count++] = p;
    uint32_t id = 0;
    const uint16_t rc = transport_execute(0, op, command, response, id, &tr);
    // Both outputs are filled whatever rc is, so a test can also inspect a failed command.
    if (response_out) *response_out = response;
    if (id_out) *id_out = id;
    return rc;
  }
  uint16_t read(uint16_t op, std::initializer_list<uint32_t> params, mtpbuffer_t& data,
                uint32_t* id_out = nullptr) {
    mtpparams_t command, response;
    for (uint32_t p : params) command.values[command.count++] = p;
    uint32_t id = 0;
    const uint16_t rc = transport_read(0, op, command, response, id, data, &tr);
    if (id_out) *id_out = id;
    return rc;
  }

  std::unique_ptr<ob_test::FakeClock> clock;
  std::unique_ptr<ob_test::FakeUsb> usb;
  std::unique_ptr<ob_test::PtpResponder> cam;
  ob_test::FakeUsbDevice* dev = nullptr;
  usbdriver_t driver;
  transport_t tr;
  array_t<transportinfo_t> list;
};

// A data buffer that frees itself.
struct Data {
  Data() { mtpbuffer_init(b); }
  ~Data() { mtpbuffer_free(b); }
  std::vector<uint8_t> payload() const {
    const uint8_t* p = mtpbuffer_ptr(b);
    // Copies the bytes, so the result outlives the buffer; a null pointer gives an empty vector.
    return p ? std::vector<uint8_t>(p, p + mtpbuffer_num_bytes(b)) : std::vector<uint8_t>();
  }
  mtpbuffer_t b;
};

}  // namespace usb_test
