// The fake USB bus: libusb's calls answered by simulated devices.
#include "ob_test/fake_usb.h"

#include <algorithm>
#include <cstring>

#include "ob/core/core_datetime.h"

namespace ob_test {

namespace {

// The backend table holds plain functions with no argument for the fake itself, so they find it
// here. The constructor sets it and the destructor clears it, which allows one live FakeUsb at a
// time.
FakeUsb* g_fake = nullptr;
// Only the address matters: it gives callers a context pointer that is not null.
int g_context_token = 0;

// Made by f_open and deleted by f_close. Each open gets its own, so two handles can share one
// device.
struct FakeHandle {
  FakeUsbDevice* device;
};

// A configuration descriptor with everything it points at, freed as one.
struct FakeConfig {
  // Must stay the first member: callers hold a pointer to it, and f_free_config_descriptor casts
  // that pointer back to the whole FakeConfig.
  libusb_config_descriptor config;
  libusb_interface interface;
  libusb_interface_descriptor alt;
  libusb_endpoint_descriptor endpoints[3];
};

// A libusb_device pointer here is simply the address of a FakeUsbDevice, while a handle goes
// through its FakeHandle. Mixing the two casts would read the wrong object.
FakeUsbDevice* dev_of(libusb_device* dev) { return reinterpret_cast<FakeUsbDevice*>(dev); }
FakeUsbDevice* dev_of(libusb_device_handle* h) { return reinterpret_cast<FakeHandle*>(h)->device; }

void put32(std::vector<uint8_t>& v, uint32_t x) {
  for (int i = 0; i < 4; ++i) v.push_back(uint8_t(x >> (8 * i)));
}
void put16(std::vector<uint8_t>& v, uint16_t x) {
  v.push_back(uint8_t(x));
  v.push_back(uint8_t(x >> 8));
}
// Builds a PTP container: a 12-byte little-endian header of length, type, code and transaction id,
// then the payload. The length counts the header too, so one 32-bit parameter gives 16.
std::vector<uint8_t> container(uint16_t type, uint16_t code, uint32_t id, const uint8_t* payload,
                               size_t n) {
  std::vector<uint8_t> c;
  put32(c, uint32_t(12 + n));
  put16(c, type);
  put16(c, code);
  put32(c, id);
  c.insert(c.end(), payload, payload + n);
  return c;
}

int f_init(libusb_context** ctx) {
  if (g_fake->init_error != 0) return g_fake->init_error;
  *ctx = reinterpret_cast<libusb_context*>(&g_context_token);
  return 0;
}
void f_exit(libusb_context*) {}
void f_set_log_level(libusb_context*, int level) { g_fake->log_level = level; }
int f_has_capability(uint32_t cap) {
  if (cap == LIBUSB_CAP_HAS_HOTPLUG) return g_fake->hotplug_capable ? 1 : 0;
  return cap == LIBUSB_CAP_SUPPORTS_DETACH_KERNEL_DRIVER ? 1 : 0;
}
// Keeps a single callback, so a second registration replaces the first. It is called from
// handle_events_now, not from plug or unplug.
int f_hotplug_register(libusb_context*, int, libusb_hotplug_callback_fn fn, void* user,
                       libusb_hotplug_callback_handle* handle) {
  std::lock_guard<std::recursive_mutex> lock(g_fake->mutex);
  g_fake->hotplug_fn = fn;
  g_fake->hotplug_user = user;
  *handle = 7;
  return 0;
}
void f_hotplug_deregister(libusb_context*, libusb_hotplug_callback_handle) {
  std::lock_guard<std::recursive_mutex> lock(g_fake->mutex);
  g_fake->hotplug_fn = nullptr;
}
ssize_t f_get_device_list(libusb_context*, libusb_device*** list) {
  std::lock_guard<std::recursive_mutex> lock(g_fake->mutex);
  std::vector<libusb_device*> found;
  for (auto& d : g_fake->devices)
    if (!d->gone) found.push_back(reinterpret_cast<libusb_device*>(d.get()));
  // One slot more than the devices found, for the closing null. The returned count leaves that
  // slot out.
  auto** out = new libusb_device*[found.size() + 1];
  std::copy(found.begin(), found.end(), out);
  out[found.size()] = nullptr;
  *list = out;
  return ssize_t(found.size());
}
void f_free_device_list(libusb_device** list, int) { delete[] list; }
int f_get_device_descriptor(libusb_device* dev, libusb_device_descriptor* desc) {
  FakeUsbDevice* d = dev_of(dev);
  *desc = libusb_device_descriptor{};
  desc->bLength = 18;
  desc->bDescriptorType = LIBUSB_DT_DEVICE;
  desc->idVendor = d->vendor;
  desc->idProduct = d->product;
  desc->bNumConfigurations = 1;
  return 0;
}
// Fills all three endpoints from the device's settings, while num_endpoints decides how many the
// descriptor announces. Bit 0x80 in an address marks an IN endpoint, so 0x81 and 0x83 are read and
// 0x02 is written.
int f_get_config_descriptor(libusb_device* dev, uint8_t index, libusb_config_descriptor** out) {
  FakeUsbDevice* d = dev_of(dev);
  if (index != 0) return LIBUSB_ERROR_NOT_FOUND;
  auto* c = new FakeConfig();
  c->config.bConfigurationValue = d->configuration;
  c->config.bNumInterfaces = 1;
  c->config.interface = &c->interface;
  c->interface.num_altsetting = 1;
  c->interface.altsetting = &c->alt;
  c->alt.bInterfaceNumber = 0;
  c->alt.bInterfaceClass = d->iface_class;
  c->alt.bInterfaceSubClass = d->iface_subclass;
  c->alt.bInterfaceProtocol = d->iface_protocol;
  c->alt.bNumEndpoints = d->num_endpoints;
  c->alt.endpoint = c->endpoints;
  c->endpoints[0].bEndpointAddress = 0x81;
  c->endpoints[0].bmAttributes = d->attributes_in;
  c->endpoints[0].wMaxPacketSize = d->packet_in;
  c->endpoints[1].bEndpointAddress = 0x02;
  c->endpoints[1].bmAttributes = d->attributes_out;
  c->endpoints[1].wMaxPacketSize = d->packet_out;
  c->endpoints[2].bEndpointAddress = 0x83;
  c->endpoints[2].bmAttributes = d->attributes_event;
  c->endpoints[2].wMaxPacketSize = d->packet_event;
  *out = &c->config;
  std::lock_guard<std::recursive_mutex> lock(g_fake->mutex);
  // Counts descriptors handed out and not yet given back, so a leaked one leaves the count above
  // zero.
  ++g_fake->configs_out_;
  return 0;
}
void f_free_config_descriptor(libusb_config_descriptor* config) {
  if (config == nullptr) return;
  delete reinterpret_cast<FakeConfig*>(config);
  std::lock_guard<std::recursive_mutex> lock(g_fake->mutex);
  --g_fake->configs_out_;
}
uint8_t f_get_bus_number(libusb_device* dev) { return dev_of(dev)->bus; }
uint8_t f_get_port_number(libusb_device* dev) {
  const auto& p = dev_of(dev)->port_path;
  return p.empty() ? 0 : p.back();
}
int f_get_port_numbers(libusb_device* dev, uint8_t* numbers, int count) {
  const auto& p = dev_of(dev)->port_path;
  if (int(p.size()) > count) return LIBUSB_ERROR_OVERFLOW;
  std::copy(p.begin(), p.end(), numbers);
  return int(p.size());
}
uint8_t f_get_device_address(libusb_device* dev) { return dev_of(dev)->address; }
libusb_device* f_ref_device(libusb_device* dev) { return dev; }
void f_unref_device(libusb_device*) {}
// A device that is gone fails before its scripted open_error is looked at, and opens counts
// successes only, so it can be matched against closes.
int f_open(libusb_device* dev, libusb_device_handle** handle) {
  FakeUsbDevice* d = dev_of(dev);
  std::lock_guard<std::recursive_mutex> lock(g_fake->mutex);
  if (d->gone) return LIBUSB_ERROR_NO_DEVICE;
  if (d->open_error != 0) return d->open_error;
  ++d->opens;
  *handle = reinterpret_cast<libusb_device_handle*>(new FakeHandle{d});
  return 0;
}
void f_close(libusb_device_handle* handle) {
  std::lock_guard<std::recursive_mutex> lock(g_fake->mutex);
  ++dev_of(handle)->closes;
  delete reinterpret_cast<FakeHandle*>(handle);
}
// Drops halts, unread answers and the waiting command, and closes the camera's session, as a
// restarted device would. A device with keeps_state_on_reset only counts the call. Scripted reads,
// queued events and hold times are left alone in both cases.
int f_reset_device(libusb_device_handle* handle) {
  std::lock_guard<std::recursive_mutex> lock(g_fake->mutex);
  FakeUsbDevice* d = dev_of(handle);
  ++d->resets;
  if (d->keeps_state_on_reset) return 0;
  d->halted_in = d->halt_stays = false;
  d->halted_out = d->halt_out_stays = false;
  d->out_queue.clear();
  d->out_offset = 0;
  d->pending_zlp = false;
  d->has_command = false;
  if (d->camera != nullptr) d->camera->session_open = false;
  return 0;
}
int f_set_auto_detach(libusb_device_handle*, int) { return 0; }
int f_get_configuration(libusb_device_handle* handle, int* config) {
  *config = dev_of(handle)->configuration;
  return 0;
}
int f_set_configuration(libusb_device_handle* handle, int config) {
  dev_of(handle)->configuration = uint8_t(config);
  return 0;
}
int f_claim(libusb_device_handle* handle, int) {
  std::lock_guard<std::recursive_mutex> lock(g_fake->mutex);
  FakeUsbDevice* d = dev_of(handle);
  if (d->claim_error != 0) return d->claim_error;
  ++d->claims;
  return 0;
}
int f_release(libusb_device_handle* handle, int) {
  std::lock_guard<std::recursive_mutex> lock(g_fake->mutex);
  ++dev_of(handle)->releases;
  return 0;
}
int f_bulk(libusb_device_handle* handle, unsigned char endpoint, unsigned char* data, int length,
           int* transferred, unsigned int timeout_ms) {
  return g_fake->bulk(*dev_of(handle), endpoint, data, length, transferred, timeout_ms);
}
libusb_transfer* f_alloc_transfer(int) { return new libusb_transfer(); }
void f_free_transfer(libusb_transfer* t) { delete t; }
// Parks the transfer on its device, which has room for one. Nothing is filled in until
// handle_events_now finds an event, a cancel or an unplug.
int f_submit(libusb_transfer* t) {
  std::lock_guard<std::recursive_mutex> lock(g_fake->mutex);
  FakeUsbDevice* d = dev_of(t->dev_handle);
  if (d->gone) return LIBUSB_ERROR_NO_DEVICE;
  if (d->event_transfer != nullptr) return LIBUSB_ERROR_BUSY;
  d->event_transfer = t;
  d->event_cancelled = false;
  return 0;
}
// Only marks the transfer. As in libusb, the cancel is finished later, when handle_events_now
// reports it through the callback, so the caller must keep the transfer alive until then.
int f_cancel(libusb_transfer* t) {
  std::lock_guard<std::recursive_mutex> lock(g_fake->mutex);
  for (auto& d : g_fake->devices) {
    if (d->event_transfer == t) {
      d->event_cancelled = true;
      return 0;
    }
  }
  return LIBUSB_ERROR_NOT_FOUND;
}
int f_handle_events(libusb_context*, int) { return g_fake->handle_events_now(); }
// The direction bit picks which halt to clear. A halt marked as staying survives, yet the call
// still succeeds and is counted, so the caller learns of it from the next bulk call.
int f_clear_halt(libusb_device_handle* handle, unsigned char endpoint) {
  std::lock_guard<std::recursive_mutex> lock(g_fake->mutex);
  FakeUsbDevice* d = dev_of(handle);
  if (d->gone) return LIBUSB_ERROR_NO_DEVICE;
  if ((endpoint & LIBUSB_ENDPOINT_IN) != 0 && !d->halt_stays) d->halted_in = false;
  if ((endpoint & LIBUSB_ENDPOINT_IN) == 0 && !d->halt_out_stays) d->halted_out = false;
  ++d->halts_cleared;
  return 0;
}

}  // namespace

FakeUsb::FakeUsb() {
  g_fake = this;
  // Filled by position: the order must match the fields of usbbackend_t.
  table_ = usbbackend_t{f_init, f_exit, f_set_log_level, f_has_capability, f_hotplug_register,
                        f_hotplug_deregister, f_get_device_list, f_free_device_list,
                        f_get_device_descriptor, f_get_config_descriptor, f_free_config_descriptor,
                        f_get_bus_number, f_get_port_number, f_get_port_numbers,
                        f_get_device_address, f_ref_device, f_unref_device, f_open, f_close,
                        f_reset_device, f_set_auto_detach, f_get_configuration,
                        f_set_configuration, f_claim, f_release, f_bulk, f_alloc_transfer,
                        f_free_transfer, f_submit, f_cancel, f_handle_events, f_clear_halt};
  usbbackend_set(&table_);
}

FakeUsb::~FakeUsb() {
  // The table goes before g_fake does, since its functions use g_fake without checking it.
  usbbackend_set(nullptr);
  g_fake = nullptr;
}

// Devices are held by pointer, so the returned reference stays good when the vector grows.
FakeUsbDevice& FakeUsb::add(FakeUsbDevice device) {
  std::lock_guard<std::recursive_mutex> lock(mutex);
  devices.push_back(std::make_unique<FakeUsbDevice>(std::move(device)));
  return *devices.back();
}

void FakeUsb::unplug(FakeUsbDevice& device) {
  std::lock_guard<std::recursive_mutex> lock(mutex);
  gone_now(device);
}

// A device still present is returned as it is. For one that is gone, a new entry is made and the
// old one stays in the list, still gone, so handles opened before the unplug keep failing. The new
// entry takes over identity, descriptor settings and camera, but not counters, queues, faults or
// scripted errors.
FakeUsbDevice& FakeUsb::plug(FakeUsbDevice& device) {
  std::lock_guard<std::recursive_mutex> lock(mutex);
  if (!device.gone) return device;
  FakeUsbDevice fresh;
  fresh.bus = device.bus;
  fresh.port_path = device.port_path;
  fresh.vendor = device.vendor;
  fresh.product = device.product;
  fresh.iface_class = device.iface_class;
  fresh.iface_subclass = device.iface_subclass;
  fresh.iface_protocol = device.iface_protocol;
  fresh.num_endpoints = device.num_endpoints;
  fresh.packet_in = device.packet_in;
  fresh.packet_out = device.packet_out;
  fresh.packet_event = device.packet_event;
  fresh.attributes_in = device.attributes_in;
  fresh.attributes_out = device.attributes_out;
  fresh.attributes_event = device.attributes_event;
  fresh.zlp = device.zlp;
  fresh.data_in_ops = device.data_in_ops;
  fresh.keeps_state_on_reset = device.keeps_state_on_reset;
  fresh.camera = device.camera;
  // The bus numbers devices on, never handing out one in use.
  std::set<uint8_t> used;
  for (const auto& d : devices) used.insert(d->address);
  uint8_t address = device.address;
  // Steps through 1 to 127 and wraps: 5 gives 6, and 127 gives 127 % 127 + 1 = 1. Coming back to
  // the old address ends the search even when every address is taken.
  do {
    address = uint8_t(address % 127 + 1);
  } while (used.count(address) != 0 && address != device.address);
  fresh.address = address;
  // The camera's PTP side starts afresh with its link: no session.
  if (fresh.camera != nullptr) fresh.camera->session_open = false;
  devices.push_back(std::make_unique<FakeUsbDevice>(std::move(fresh)));
  FakeUsbDevice& plugged = *devices.back();
  // Only queued here; the callback hears of it in the next handle_events_now.
  hotplug_pending.emplace_back(&plugged, LIBUSB_HOTPLUG_EVENT_DEVICE_ARRIVED);
  return plugged;
}

void FakeUsb::inject_event(FakeUsbDevice& device, std::vector<uint8_t> bytes) {
  std::lock_guard<std::recursive_mutex> lock(mutex);
  device.event_queue.push_back(std::move(bytes));
}

std::vector<uint8_t> FakeUsb::event_container(uint16_t code, std::vector<uint32_t> params,
                                              uint32_t id) {
  std::vector<uint8_t> payload;
  for (uint32_t p : params) put32(payload, p);
  return container(4, code, id, payload.data(), payload.size());
}

// Wraps the camera's pending events as containers in the device's queue. The three capture codes
// carry the transaction id of the last 0x100E command, which run_command noted; the others carry
// 0xFFFFFFFF. The caller must hold the mutex.
void FakeUsb::move_camera_events(FakeUsbDevice& dev) {
  if (dev.camera == nullptr) return;
  while (!dev.camera->events.empty()) {
    const mtpevent_t e = dev.camera->events.front();
    dev.camera->events.pop_front();
    const bool of_capture = e.code == 0x4002 || e.code == 0x400D || e.code == 0x400A;
    dev.event_queue.push_back(event_container(e.code, {e.param}, of_capture ? dev.capture_id : 0xFFFFFFFF));
  }
}

// Works in two steps: under the lock it settles which transfers are done and takes the hotplug
// events, then it calls back with the lock released. Hotplug callbacks come first, then the
// finished transfers.
int FakeUsb::handle_events_now() {
  std::vector<std::pair<libusb_transfer*, bool>> done;  // transfer, is an event transfer
  std::deque<std::pair<FakeUsbDevice*, libusb_hotplug_event>> plugs;
  libusb_hotplug_callback_fn fn = nullptr;
  void* user = nullptr;
  {
    std::lock_guard<std::recursive_mutex> lock(mutex);
    ++event_rounds;
    // Taken even when no callback is registered, in which case these events are dropped and a
    // later registration does not see them.
    plugs.swap(hotplug_pending);
    fn = hotplug_fn;
    user = hotplug_user;
    for (auto& d : devices) {
      libusb_transfer* t = d->event_transfer;
      if (t == nullptr) continue;
      move_camera_events(*d);
      // The order decides what is reported: a cancel wins over an unplug, and an unplug wins over
      // events still queued.
      if (d->event_cancelled) {
        t->status = LIBUSB_TRANSFER_CANCELLED;
        t->actual_length = 0;
      } else if (d->gone) {
        t->status = LIBUSB_TRANSFER_NO_DEVICE;
        t->actual_length = 0;
      } else if (!d->event_queue.empty()) {
        const auto& c = d->event_queue.front();
        // One completion carries at most one packet and never crosses into the next event. With
        // 8-byte packets and enough buffer, a 16-byte event arrives as 8 and 8, and event_offset
        // remembers the place between them.
        const size_t n = std::min<size_t>({size_t(t->length), size_t(d->packet_event),
                                           c.size() - d->event_offset});
        if (n != 0) std::memcpy(t->buffer, c.data() + d->event_offset, n);
        d->event_offset += n;
        if (d->event_offset >= c.size()) {
          d->event_queue.pop_front();
          d->event_offset = 0;
        }
        t->status = LIBUSB_TRANSFER_COMPLETED;
        t->actual_length = int(n);
      } else {
        continue;
      }
      // Cleared before the callback runs, so that the callback can submit the same transfer again
      // without getting LIBUSB_ERROR_BUSY.
      d->event_transfer = nullptr;
      done.emplace_back(t, true);
    }
  }
  if (fn != nullptr) {
    for (auto& p : plugs)
      fn(reinterpret_cast<libusb_context*>(&g_context_token),
         reinterpret_cast<libusb_device*>(p.first), p.second, user);
  }
  for (auto& d : done) d.first->callback(d.first);
  return 0;
}

// Has the camera carry out the waiting command and queues its answer: a data container if one is
// due, then the response. Data from the host goes to cb_write, data to the host comes from
// cb_read, and a command with neither goes to cb_execute. Without a camera nothing is queued, so a
// read ends in a time-out.
void FakeUsb::run_command(FakeUsbDevice& dev, const mtpbuffer_t* out_data, bool data_in) {
  dev.has_command = false;
  if (dev.camera == nullptr) return;
  if (dev.command_op == 0x100E) dev.capture_id = dev.command_id;
  const auto late = dev.late_ops.find(dev.command_op);
  // A late answer is used once. The hold counts from now: for a data_in_ops command that is when
  // it was sent, for one without data it is the first read.
  if (late != dev.late_ops.end()) {
    dev.hold_until = time_ticks() + time_to_ticks(late->second, TIMEUNIT_Milliseconds);
    dev.late_ops.erase(late);
  }
  mtpparams_t response;
  uint32_t ignored = 0;
  uint16_t rc = 0;
  mtpbuffer_t data;
  mtpbuffer_init(data);
  dev.camera->receive_transaction_id(dev.command_id);
  if (data_in) {
    mtpbuffer_reset(data);
    rc = PtpResponder::cb_read(0, dev.command_op, dev.command_params, response, ignored, data,
                               dev.camera->user());
    // Any other result skips the data container, so the host reads the response straight away.
    if (rc == 0x2001) {
      const uint8_t* p = mtpbuffer_ptr(data);
      dev.out_queue.push_back(container(2, dev.command_op, dev.command_id, p,
                                        p != nullptr ? mtpbuffer_num_bytes(data) : 0));
    }
  } else if (out_data != nullptr) {
    rc = PtpResponder::cb_write(0, dev.command_op, dev.command_params, response, ignored,
                                *const_cast<mtpbuffer_t*>(out_data), dev.camera->user());
  } else {
    rc = PtpResponder::cb_execute(0, dev.command_op, dev.command_params, response, ignored,
                                  dev.camera->user());
  }
  mtpbuffer_free(data);
  std::vector<uint8_t> params;
  for (uint32_t i = 0; i < std::min<uint32_t>(response.count, 8); ++i) put32(params, response.values[i]);
  dev.out_queue.push_back(container(3, rc, dev.command_id, params.data(), params.size()));
}

// Needs the mutex held. It leaves the hotplug event for handle_events_now, so no callback runs
// inside the bulk call that triggered the unplug.
void FakeUsb::gone_now(FakeUsbDevice& dev) {
  dev.gone = true;
  hotplug_pending.emplace_back(&dev, LIBUSB_HOTPLUG_EVENT_DEVICE_LEFT);
}

// Applies faults to a write before the device sees it. A result of 1 means carry on; libusb's
// errors are negative, so anything else is what bulk returns. A write too short for a header keeps
// type 0 and triggers no new fault, but still meets a halt or hold already in force.
int FakeUsb::command_fault(FakeUsbDevice& dev, const uint8_t* data, int length, unsigned int timeout_ms) {
  uint16_t type = 0, code = 0;
  if (length >= 12) {
    std::memcpy(&type, data + 4, 2);
    std::memcpy(&code, data + 6, 2);
  }
  if (type == 1) {
    auto f = dev.phase_faults.find(code);
    if (f != dev.phase_faults.end() && f->second.phase == FakePhaseFault::Command) {
      const FakePhaseFault fault = f->second;
      // Each fault strikes once. Erasing it here also keeps the lookup further down from arming it
      // as a later-phase fault.
      dev.phase_faults.erase(f);
      if (fault.kind == FakePhaseFault::Unplug) {
        gone_now(dev);
        return LIBUSB_ERROR_NO_DEVICE;
      }
      if (fault.kind == FakePhaseFault::Halt || fault.kind == FakePhaseFault::HaltStays) {
        dev.halted_out = true;
        dev.halt_out_stays = fault.kind == FakePhaseFault::HaltStays;
      }
      dev.out_hold_until = time_ticks() + time_to_ticks(fault.ms, TIMEUNIT_Milliseconds);
    }
  }
  if (dev.halted_out) return LIBUSB_ERROR_PIPE;
  const int64_t now = time_ticks();
  if (now < dev.out_hold_until) {
    const int64_t tick_ms = time_to_ticks(1, TIMEUNIT_Milliseconds);
    // Rounds up to whole milliseconds, so the sleep does not end before the hold. If a millisecond
    // were 1000 ticks, 2500 left would give (2500 + 999) / 1000 = 3.
    const int64_t held_ms = (dev.out_hold_until - now + tick_ms - 1) / tick_ms;
    if (held_ms >= int64_t(timeout_ms)) {
      time_sleep(timeout_ms, TIMEUNIT_Milliseconds);
      // The command was not received, so it is missing from sent and a retry is a fresh attempt.
      // The hold stays, and the retry passes once it has run out.
      return LIBUSB_ERROR_TIMEOUT;
    }
    time_sleep(held_ms, TIMEUNIT_Milliseconds);
  }
  if (type == 1) {
    auto f = dev.phase_faults.find(code);
    // Each new command replaces what was armed, so a fault whose moment never came does not carry
    // over to another command.
    dev.has_armed = f != dev.phase_faults.end();
    if (dev.has_armed) {
      dev.armed = f->second;
      dev.phase_faults.erase(f);
      if (dev.armed.phase == FakePhaseFault::Data && dev.armed.kind == FakePhaseFault::Late) {
        // A late data phase has to delay the container from its first byte, so it becomes a
        // late_ops entry for run_command. The armed faults in phase_fault_in act on data only
        // after part of it was read.
        dev.late_ops[code] = dev.armed.ms;
        dev.has_armed = false;
      }
    }
  }
  return 1;
}

// Fires the armed fault if the next container to be read is in the right phase. It returns false
// only when it unplugged the device; a halt or a hold is left in the device for bulk to check
// next. A pending zero-length packet still belongs to the data phase, so nothing fires before it
// is read.
bool FakeUsb::phase_fault_in(FakeUsbDevice& dev) {
  if (!dev.has_armed || dev.pending_zlp) return true;
  const FakePhaseFault& f = dev.armed;
  uint16_t type = 0;
  if (!dev.out_queue.empty() && dev.out_queue.front().size() >= 12)
    std::memcpy(&type, dev.out_queue.front().data() + 4, 2);
  const bool at_data = type == 2;
  const bool at_response = type == 3 && dev.out_offset == 0;
  if (f.kind == FakePhaseFault::Unplug) {
    if ((f.phase == FakePhaseFault::Data && at_data) || (f.phase == FakePhaseFault::Response && at_response)) {
      dev.has_armed = false;
      gone_now(dev);
      return false;
    }
    return true;
  }
  // A halt in the data phase waits until some bytes have gone out. Of a 1000-byte container read
  // 512 at a time, the first read succeeds and the second gets LIBUSB_ERROR_PIPE. A container
  // taken whole in one read does not meet this fault.
  const bool due = (f.phase == FakePhaseFault::Data && at_data && dev.out_offset > 0) ||
                   (f.phase == FakePhaseFault::Response && at_response);
  if (due && (f.kind == FakePhaseFault::Halt || f.kind == FakePhaseFault::HaltStays)) {
    dev.has_armed = false;
    dev.halted_in = true;
    dev.halt_stays = f.kind == FakePhaseFault::HaltStays;
  } else if (due) {
    dev.has_armed = false;
    dev.hold_until = time_ticks() + time_to_ticks(f.ms, TIMEUNIT_Milliseconds);
  }
  return true;
}

// Takes in one write, recorded in sent whatever its size. A command is stored, and runs at once
// only if its code is in data_in_ops; otherwise it waits for its data container or for the first
// read.
void FakeUsb::receive_container(FakeUsbDevice& dev, const uint8_t* data, int length) {
  dev.sent.emplace_back(data, data + length);
  if (length < 12) return;
  uint32_t len = 0, id = 0;
  uint16_t type = 0, code = 0;
  std::memcpy(&len, data, 4);
  std::memcpy(&type, data + 4, 2);
  std::memcpy(&code, data + 6, 2);
  std::memcpy(&id, data + 8, 4);
  if (type == 1) {
    // An earlier command still waiting is run first, so its response is queued ahead of the new
    // one's answer.
    if (dev.has_command) run_command(dev, nullptr, false);
    dev.has_command = true;
    dev.command_op = code;
    dev.command_id = id;
    dev.command_params = mtpparams_t();
    // At most five parameters are taken, and spare bytes are ignored: 22 bytes give (22 - 12) / 4
    // = 2.
    const int n = std::min((length - 12) / 4, 5);
    dev.command_params.count = uint32_t(n);
    std::memcpy(dev.command_params.values, data + 12, size_t(n) * 4);
    if (dev.data_in_ops.count(code) != 0) run_command(dev, nullptr, true);
  } else if (type == 2 && dev.has_command && id == dev.command_id) {
    mtpbuffer_t payload;
    mtpbuffer_init(payload);
    mtpbuffer_reset(payload);
    uint8_t* room = nullptr;
    const uint64_t n = uint64_t(length - 12);
    // An empty payload skips the reserve but still runs the command with an empty buffer. If the
    // reserve fails, the command stays waiting.
    if (n == 0 || mtpbuffer_reserve(payload, n, &room)) {
      if (n != 0) {
        std::memcpy(room, data + 12, n);
        mtpbuffer_commit(payload, n);
      }
      run_command(dev, &payload, false);
    }
    mtpbuffer_free(payload);
  }
}

// A write is settled under the lock by command_fault and receive_container. A read goes in stages:
// run a waiting command and apply faults under the lock, wait for a late answer without it, then
// lock again and copy the bytes.
int FakeUsb::bulk(FakeUsbDevice& dev, unsigned char endpoint, unsigned char* data, int length,
                  int* transferred, unsigned int timeout_ms) {
  int rc = 0;
  bool wait = false;
  int64_t held_ms = 0;  // a late answer: the time to wait before it comes
  {
    std::lock_guard<std::recursive_mutex> lock(mutex);
    *transferred = 0;
    if (dev.gone) {
      ++dev.calls_while_gone;
      return LIBUSB_ERROR_NO_DEVICE;
    }
    if ((endpoint & LIBUSB_ENDPOINT_IN) == 0) {
      const int out = command_fault(dev, data, length, timeout_ms);
      if (out != 1) return out;
      receive_container(dev, data, length);
      *transferred = length;
    } else {
      dev.read_lengths.push_back(length);
      // A command without a data phase is answered when its response is read.
      if (dev.has_command && dev.out_queue.empty()) run_command(dev, nullptr, false);
      // The order matters: the command has run by now, so the fault check sees its answer at the
      // head of the queue, and the halt and hold checks below see what that fault just set.
      if (!phase_fault_in(dev)) return LIBUSB_ERROR_NO_DEVICE;
      if (dev.halted_in) return LIBUSB_ERROR_PIPE;
      const int64_t now = time_ticks();
      if (now < dev.hold_until) {
        const int64_t tick_ms = time_to_ticks(1, TIMEUNIT_Milliseconds);
        held_ms = (dev.hold_until - now + tick_ms - 1) / tick_ms;
      }
    }
  }
  if (held_ms > 0) {
    // Nothing before the answer is ready: a time-out, or a wait and then the answer.
    if (held_ms >= int64_t(timeout_ms)) {
      time_sleep(timeout_ms, TIMEUNIT_Milliseconds);
      return LIBUSB_ERROR_TIMEOUT;
    }
    time_sleep(held_ms, TIMEUNIT_Milliseconds);
    // Starts over with the time that is left, so 100 ms with 30 ms held leaves 70. Going through
    // the first stage again catches an unplug or halt that came during the sleep.
    return bulk(dev, endpoint, data, length, transferred, unsigned(int64_t(timeout_ms) - held_ms));
  }
  {
    std::lock_guard<std::recursive_mutex> lock(mutex);
    if ((endpoint & LIBUSB_ENDPOINT_IN) != 0) {
      // Hands out bytes of the front container only, so data and response never share a read. A
      // pending zero-length packet goes first, as a read of 0 bytes.
      auto take = [&](int limit) {
        if (dev.pending_zlp) {
          dev.pending_zlp = false;
          return 0;
        }
        if (dev.out_queue.empty()) return 0;
        const auto& c = dev.out_queue.front();
        const size_t n = std::min<size_t>(size_t(limit), c.size() - dev.out_offset);
        if (n != 0) std::memcpy(data, c.data() + dev.out_offset, n);
        dev.out_offset += n;
        if (dev.out_offset >= c.size()) {
          // With zlp set and 512-byte packets, a 512-byte container read with length 512 leaves an
          // empty packet for the next read. Read with length 1024 it returns 512 bytes, and
          // nothing is left over.
          const bool whole_packets = c.size() % dev.packet_in == 0;
          dev.out_queue.pop_front();
          dev.out_offset = 0;
          // The zero-length packet ends this transfer when it asked for more,
          // otherwise it waits for the next one.
          if (whole_packets && dev.zlp && size_t(length) <= n) dev.pending_zlp = true;
        }
        return int(n);
      };
      // A scripted read overrides the normal result: it caps the bytes and sets the return code,
      // so an error can come along with data.
      if (!dev.script_in.empty()) {
        FakeRead& r = dev.script_in.front();
        *transferred = take(std::min(r.bytes, length));
        rc = r.rc;
        // A repeat of 2 serves two reads and is then removed. A repeat of 0 is not counted down,
        // so that entry stays in force.
        if (r.repeat > 0 && --r.repeat == 0) dev.script_in.pop_front();
        wait = rc == LIBUSB_ERROR_TIMEOUT;
      } else if (dev.out_queue.empty() && !dev.pending_zlp) {
        rc = LIBUSB_ERROR_TIMEOUT;
        wait = true;
      } else {
        *transferred = take(length);
      }
    }
  }
  // Slept with this call's lock released, so another thread can unplug the device or queue events
  // meanwhile.
  if (wait) time_sleep(timeout_ms, TIMEUNIT_Milliseconds);
  // Lets event and hotplug callbacks run before the bulk call returns. Calls that returned
  // earlier, such as those on a halted or missing device, do not get here.
  if (events_in_bulk) handle_events_now();
  return rc;
}

}  // namespace ob_test
