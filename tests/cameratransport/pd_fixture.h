/*
 * Drives a transport against a simulated camera, so a test can issue operations and then inspect
 * what reached the device. SetUp builds the fakes and opens the driver but leaves the transport
 * closed, so a test calls open() before execute(), read() or write(). Those three share one
 * transport, return its response code unjudged, and expect the id they pass in to come back as 0.
 * What the fake device recorded is then read through commands_since().
 */
#pragma once
// The portable-devices tests' fixture: the core context, the fake clock, a
// simulated service with one camera (a PTP responder), an opened driver and a
// transport of that kind opened through the kind-independent layer.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ob/cameratransport/cameratransport_context.h"
#include "ob/cameratransport/cameratransport_transport.h"
#include "ob_test/context_fixture.h"
#include "ob_test/fake_clock.h"
#include "ob_test/fake_pd.h"
#include "ob_test/log_capture.h"
#include "ob_test/ptp_responder.h"

namespace pd_test {

inline std::string str(const string_t& s) { return std::string(string_cstr(s), string_length(s)); }

constexpr const char* kCameraId = "\\\\?\\usb#vid_054c&pid_0ccc#5&1a2b#{6ac27878}";
constexpr const char* kCameraPaths = "PCIROOT(0)#PCI(1400)#USB(1)#USB(3)";

struct Data {
  Data() { mtpbuffer_init(b); }
  ~Data() { mtpbuffer_free(b); }
  // Copies the bytes out, so the result stays valid after the buffer is reused or freed; a null
  // buffer pointer gives an empty vector.
  std::vector<uint8_t> payload() const {
    const uint8_t* p = mtpbuffer_ptr(b);
    return p == nullptr ? std::vector<uint8_t>() : std::vector<uint8_t>(p, p + mtpbuffer_num_bytes(b));
  }
  mtpbuffer_t b;
};

// Bytes run 3, 10, 17 and wrap modulo 256: index 36 gives 255 and index 37 gives 6. As 7 is odd,
// no value repeats within 256 bytes, so shifted or dropped data shows up in a comparison.
inline std::vector<uint8_t> pattern(size_t n) {
  std::vector<uint8_t> out(n);
  for (size_t i = 0; i < n; ++i) out[i] = uint8_t(i * 7 + 3);
  return out;
}

class PdFixture : public ob_test::ContextFixture {
 protected:
  void SetUp() override {
    ContextFixture::SetUp();
    clock = std::make_unique<ob_test::FakeClock>();
    pd = std::make_unique<ob_test::FakePd>();
    cam = std::make_unique<ob_test::PtpResponder>();
    ob_test::FakePdDevice d;
    d.id = kCameraId;
    d.location_paths = kCameraPaths;
    d.camera = cam.get();
    // Points at the entry held by the fake service, so it must not be used once pd is reset.
    dev = &pd->add(d);
    pddriver_init(driver);
    ASSERT_TRUE(pddriver_open(driver));
    transport_init(tr);
    array_init(list);
  }
  void TearDown() override {
    if (tr.pd.device != nullptr) transport_close(tr);
    array_clear(tr.events);
    transport_free(tr);
    transportinfo_clear_list(list);
    array_free(list);
    pddriver_close(driver);
    pddriver_free(driver);
    ob::TransportContext(false).close();
    // The service goes before the camera because its device entry holds a raw pointer to cam.
    pd.reset();
    cam.reset();
    clock.reset();
    ContextFixture::TearDown();
  }

  // Lists the devices and opens the kind on the first one (no device session).
  bool open() {
    transportinfo_clear_list(list);
    if (!pddriver_detect(driver, list) || array_size(list) == 0) return false;
    return transport_open_kind(tr, *array_get(list, 0));
  }
  uint16_t execute(uint16_t op, std::vector<uint32_t> params, mtpparams_t* out = nullptr) {
    mtpparams_t command, response;
    command.count = uint32_t(params.size());
    for (size_t i = 0; i < params.size(); ++i) command.values[i] = params[i];
    // A nonzero start value proves that the call itself wrote the 0 expected below, even when it
    // returns an error code.
    uint32_t id = 7;
    const uint16_t rc = transport_execute(0, op, command, out != nullptr ? *out : response, id, &tr);
    EXPECT_EQ(id, 0u);
    return rc;
  }
  uint16_t read(uint16_t op, std::vector<uint32_t> params, Data& data, mtpparams_t* out = nullptr) {
    mtpparams_t command, response;
    command.count = uint32_t(params.size());
    for (size_t i = 0; i < params.size(); ++i) command.values[i] = params[i];
    uint32_t id = 7;
    const uint16_t rc = transport_read(0, op, command, out != nullptr ? *out : response, id, data.b, &tr);
    EXPECT_EQ(id, 0u);
    return rc;
  }
  uint16_t write(uint16_t op, std::vector<uint32_t> params, const std::vector<uint8_t>& payload) {
    Data data;
    mtpbuffer_reset(data.b);
    uint8_t* room = nullptr;
    // An empty payload skips the reservation, leaving the buffer as the reset left it and room
    // null.
    if (!payload.empty()) {
      EXPECT_TRUE(mtpbuffer_reserve(data.b, payload.size(), &room));
      std::memcpy(room, payload.data(), payload.size());
      mtpbuffer_commit(data.b, payload.size());
    }
    mtpparams_t command, response;
    command.count = uint32_t(params.size());
    for (size_t i = 0; i < params.size(); ++i) command.values[i] = params[i];
    uint32_t id = 7;
    const uint16_t rc = transport_write(0, op, command, response, id, data.b, &tr);
    EXPECT_EQ(id, 0u);
    return rc;
  }
  // Take commands.size() before the step under test and pass it as from: with from 2 and 5
  // recorded, the last 3 are returned. It must not exceed the current size; an equal value gives
  // an empty result.
  std::vector<uint32_t> commands_since(size_t from) const {
    return std::vector<uint32_t>(dev->commands.begin() + long(from), dev->commands.end());
  }

  std::unique_ptr<ob_test::FakeClock> clock;
  std::unique_ptr<ob_test::FakePd> pd;
  std::unique_ptr<ob_test::PtpResponder> cam;
  ob_test::FakePdDevice* dev = nullptr;
  pddriver_t driver;
  transport_t tr;
  array_t<transportinfo_t> list;
};

}  // namespace pd_test
