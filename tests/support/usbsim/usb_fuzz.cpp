// The USB receive path under arbitrary camera input.
#include "ob_test/usb_fuzz.h"

#include <cstring>

#include "ob/cameratransport/cameratransport_transport.h"
#include "ob/core/core_log.h"
#include "ob_test/fake_usb.h"

namespace ob_test {

namespace {

// Cursor over the fuzz input, which it does not own. Neither read can pass the end: byte() gives 0
// once the input is used up and bytes() returns fewer bytes than asked, so an input of any length,
// even empty, drives the test to a defined result.
struct Reader {
  const uint8_t* p;
  size_t n;
  bool empty() const { return n == 0; }
  uint8_t byte() {
    if (n == 0) return 0;
    --n;
    return *p++;
  }
  std::vector<uint8_t> bytes(size_t count) {
    // The count is cut to what remains before the range is built, because p + count past the end
    // would read outside the input.
    count = std::min(count, n);
    std::vector<uint8_t> v(p, p + count);
    p += count;
    n -= count;
    return v;
  }
};

// Appends the low byte first: 0x00000114 becomes 14 01 00 00.
void put32(std::vector<uint8_t>& v, uint32_t x) {
  for (int i = 0; i < 4; ++i) v.push_back(uint8_t(x >> (8 * i)));
}

// The length is written as given and not derived from the payload, so a caller can build a header
// that lies. The header takes 4 + 2 + 2 + 4 = 12 bytes, so a truthful length is 12 plus the
// payload size.
std::vector<uint8_t> make_container(uint32_t length, uint16_t type, uint16_t code, uint32_t id,
                                    const std::vector<uint8_t>& payload) {
  std::vector<uint8_t> c;
  put32(c, length);
  c.push_back(uint8_t(type));
  c.push_back(uint8_t(type >> 8));
  c.push_back(uint8_t(code));
  c.push_back(uint8_t(code >> 8));
  put32(c, id);
  c.insert(c.end(), payload.begin(), payload.end());
  return c;
}

// Picked with a byte modulo 6, and the two tables below modulo 4, so a changed entry count needs
// the matching modulus in usb_fuzz_one.
const int k_results[] = {0, LIBUSB_ERROR_TIMEOUT, LIBUSB_ERROR_IO, LIBUSB_ERROR_PIPE,
                         LIBUSB_ERROR_NO_DEVICE, LIBUSB_ERROR_OVERFLOW};
const int32_t k_sizes[] = {-1, 0, 512, 4096};
const uint16_t k_ops[] = {0x1001, 0x1009, 0x1014, 0x9999};

}  // namespace

// Builds an input that gets past the first checks. Its bytes must follow the order in which
// usb_fuzz_one reads them: packet size, transfer size, operation, then one record after another.
// The fixed 1 selects k_ops[1], which is 0x1009.
std::vector<uint8_t> usb_fuzz_seed(uint32_t variant) {
  std::vector<uint8_t> s = {uint8_t(variant % 4), uint8_t(variant % 4), 1};
  // kind 3: a well-formed container {type, code, id, payload}.
  const std::vector<uint8_t> payload(20 + variant * 7 % 600, uint8_t(variant));
  s.push_back(3);
  s.push_back(2);  // data
  s.push_back(uint8_t(payload.size()));
  s.push_back(uint8_t(payload.size() >> 8));
  s.insert(s.end(), payload.begin(), payload.end());
  s.push_back(3);
  s.push_back(3);  // response
  s.push_back(4);
  s.push_back(0);
  s.insert(s.end(), {1, 0, 0, 0});
  // kind 2: event packets.
  for (uint16_t code : {uint16_t(0x4002), uint16_t(0x400D)}) {
    const auto e = FakeUsb::event_container(code, {variant});
    s.push_back(2);
    // The reader takes an event's length from a single byte, so the container must stay below 256
    // bytes.
    s.push_back(uint8_t(e.size()));
    s.insert(s.end(), e.begin(), e.end());
  }
  return s;
}

// Turns the input into queued camera traffic first and only then runs the receive code over it.
// Returns false with the broken rule in why; on success why is left alone.
bool usb_fuzz_one(const uint8_t* data, size_t size, std::string& why) {
  Reader in{data, size};
  FakeUsb usb;
  FakeUsbDevice device;
  // Gives 8, 16, 24 or 32.
  device.packet_event = uint16_t(8 + (in.byte() % 4) * 8);
  FakeUsbDevice& dev = usb.add(device);
  usbdriver_t driver;
  usbdriver_init(driver);
  transport_t tr;
  transport_init(tr);
  bool ok = true;
  array_t<transportinfo_t> list;
  array_init(list);
  if (!usbdriver_open(driver) || !usbdriver_detect(driver, list) || array_size(list) != 1) {
    why = "the fake camera was not found";
    ok = false;
  }
  usbtransport_t& t = tr.usb;
  if (ok) {
    // The device without its session: the receive path alone.
    libusb_device* found = usbdriver_find_device(*array_get(list, 0), t);
    if (found == nullptr || usbbackend().open(found, &t.handle) != 0) {
      why = "the fake camera did not open";
      ok = false;
    }
  }
  if (ok) {
    t.transfer_size = k_sizes[in.byte() % 4];
    const uint16_t op = k_ops[in.byte() % 4];
    const uint32_t id = 1;
    usbtransport_start_events(t);
    // Each round takes at least the kind byte, so the loop ends.
    while (!in.empty()) {
      const uint8_t kind = in.byte() % 4;
      if (kind == 0) {  // raw bytes as one transfer's worth
        dev.out_queue.push_back(in.bytes(in.byte()));
      } else if (kind == 1) {  // a scripted result
        const int rc = k_results[in.byte() % 6];
        const int bytes = in.byte();
        dev.script_in.push_back(FakeRead{rc, bytes, 1 + in.byte() % 3});
      } else if (kind == 2) {  // raw event bytes
        usb.inject_event(dev, in.bytes(in.byte()));
      } else {  // a container with a truthful or lying length, of this or another transaction
        const uint8_t kind_byte = in.byte();
        const uint16_t type = kind_byte % 5;
        // The high bit selects a foreign transaction, and the + 2 keeps its id from ever being 1.
        // For 0x83 the type is 131 % 5 = 1 and the id is 3 + 2 = 5.
        const uint32_t container_id = (kind_byte & 0x80) != 0 ? uint32_t(kind_byte & 0x7F) + 2 : id;
        const size_t n = in.byte() | (size_t(in.byte()) << 8);
        std::vector<uint8_t> payload = in.bytes(n);
        uint32_t length = uint32_t(12 + payload.size());
        // A payload starting with 0xFF gets a huge false length: FF 10 gives 0xFFFFFFEF. The
        // modulo keeps the index at 0 when the payload has one byte.
        if (payload.size() > 0 && payload[0] == 0xFF) length = 0xFFFFFFFFu - payload[1 % payload.size()];
        dev.out_queue.push_back(make_container(length, type, type == 3 ? 0x2001 : op, container_id, payload));
      }
    }
    // Read containers until the camera has nothing more to say.
    for (int round = 0; round < 8 && (!dev.out_queue.empty() || !dev.script_in.empty()); ++round) {
      mtpbuffer_t buffer;
      mtpbuffer_init(buffer);
      if (usbtransport_read_container(t, buffer, 3000, id, op)) {
        const mtpheader_t* h = reinterpret_cast<const mtpheader_t*>(buffer.buffer.data);
        // The size test comes first, so the header fields are compared only when all 12 header
        // bytes are there.
        if (buffer.buffer.num_bytes < 12 || h->num_bytes != buffer.buffer.num_bytes) {
          why = "an accepted container's length differs from the bytes read";
          ok = false;
        } else if (h->container < 2 || h->container > 4 || h->id != id) {
          why = "an accepted container has a wrong type or id";
          ok = false;
        } else if (h->container == 2 && op != 0x1009 && h->num_bytes > USB_MAX_DATASET_BYTES + 12) {
          // Operation 0x1009 is exempt from this limit.
          why = "a dataset above the limit was accepted";
          ok = false;
        }
      }
      mtpbuffer_free(buffer);
      // A scripted result repeating for ever would end no round.
      if (!dev.script_in.empty() && dev.script_in.front().repeat < 0) dev.script_in.clear();
    }
    // Events: every delivered container is either queued or dropped.
    for (int round = 0; round < 64; ++round) usb.handle_events_now();
    array_t<mtpevent_t> events;
    array_init(events);
    usbtransport_update(t, events);
    if (array_size(events) > 64) {
      why = "more events than containers";
      ok = false;
    }
    array_free(events);
    usbtransport_stop_events(t);
    usbbackend().close(t.handle);
    // Handle and descriptor are released by hand here, then cleared so that transport_free below
    // finds neither.
    t.handle = nullptr;
    if (t.ptp.config != nullptr) usbbackend().free_config_descriptor(t.ptp.config);
    t.ptp = usbptpinterface_t();
    t.ctx = nullptr;
  }
  transportinfo_clear_list(list);
  array_free(list);
  transport_free(tr);
  usbdriver_close(driver);
  usbdriver_free(driver);
  // Checked after all teardown, and only when nothing failed before, so an earlier reason is not
  // overwritten.
  if (ok && usb.config_descriptors_out() != 0) {
    why = "a configuration descriptor leaked";
    ok = false;
  }
  return ok;
}

}  // namespace ob_test
