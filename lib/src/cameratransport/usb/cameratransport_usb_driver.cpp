// The USB driver: the libusb context, its logging and hot-plug, the listing of
// every device with a PTP still-image interface, and device look-up and reset
// for the transports. Everything here runs on the camera thread, except the
// hot-plug callback, which only ORs bits into an atomic word.
#include <cctype>
#include <cstring>
#include <thread>

#include "ob/cameratransport/cameratransport_transport.h"
#include "ob/cameratransport/cameratransport_usb.h"
#include "ob/core/core_datetime.h"
#include "ob/core/core_log.h"

namespace {

// The camera thread: the one that opened the driver and pumps libusb's events.
std::atomic<std::thread::id> g_poll_tid;

// Maps libusb's levels onto the program's own; INFO and DEBUG land one step lower, as Verbose and
// Trace. Any other level is dropped.
void usbdriver_log_callback(libusb_context*, enum libusb_log_level level, const char* text) {
  uint32_t ob_level = 0;
  switch (level) {
    case LIBUSB_LOG_LEVEL_ERROR: ob_level = LOGLEVEL_Error; break;
    case LIBUSB_LOG_LEVEL_WARNING: ob_level = LOGLEVEL_Warning; break;
    case LIBUSB_LOG_LEVEL_INFO: ob_level = LOGLEVEL_Verbose; break;
    case LIBUSB_LOG_LEVEL_DEBUG: ob_level = LOGLEVEL_Trace; break;
    default: return;
  }
  if (text == nullptr) return;
  // Trailing white space, such as the newline libusb ends its messages with, is cut by length, as
  // the text is const; `%.*s` then prints just those n bytes.
  size_t n = std::strlen(text);
  while (n > 0 && std::isspace(static_cast<unsigned char>(text[n - 1]))) --n;
  log_printf(ob_level, LOGCATEGORY_Camera, "%.*s", int(n), text);
}

// Runs while libusb's events are being handled. It only sets a bit, 1 for arrived and 2 for left;
// `usbdriver_update` collects them, so several arrivals between two updates count as one.
int usbdriver_hotplug_callback(libusb_context*, libusb_device*, libusb_hotplug_event event,
                               void* user) {
  // `user` is the address given at registration, so the driver object must not move while it is
  // open.
  usbdriver_t& obj = *static_cast<usbdriver_t*>(user);
  if (event == LIBUSB_HOTPLUG_EVENT_DEVICE_ARRIVED) {
    obj.changes.fetch_or(1);
  } else if (event == LIBUSB_HOTPLUG_EVENT_DEVICE_LEFT) {
    obj.changes.fetch_or(2);
  } else {
    OB_ASSERT(!"unknown hot-plug event");
  }
  // 0 keeps the callback registered; libusb removes one that returns 1.
  return 0;
}

// Makes libusb as talkative as the Camera log category, so that it does not format messages nobody
// reads. The last level is remembered, and libusb is called only when it changes; the -1 set by
// init and close makes the first call go through.
void usbdriver_sync_log_level(usbdriver_t& obj) {
  if (obj.ctx == nullptr) return;
  int32_t level = LIBUSB_LOG_LEVEL_WARNING;
  if (log_is_enabled(LOGLEVEL_Trace, LOGCATEGORY_Camera)) {
    level = LIBUSB_LOG_LEVEL_DEBUG;
  } else if (log_is_enabled(LOGLEVEL_Verbose, LOGCATEGORY_Camera)) {
    level = LIBUSB_LOG_LEVEL_INFO;
  }
  if (level == obj.log_level) return;
  obj.log_level = level;
  usbbackend().set_log_level(obj.ctx, level);
}

// Only the low two bits name the transfer type: USB 3 devices set usage and
// synchronisation bits above them (an interrupt endpoint of 0x13 is common).
uint8_t transfer_type(const libusb_endpoint_descriptor& e) {
  return e.bmAttributes & LIBUSB_TRANSFER_TYPE_MASK;
}
bool is_bulk_in(const libusb_endpoint_descriptor& e) {
  // The direction is the top bit of the address: 0x81 is an IN endpoint, 0x02 an OUT one.
  return transfer_type(e) == LIBUSB_TRANSFER_TYPE_BULK && (e.bEndpointAddress & LIBUSB_ENDPOINT_IN);
}
bool is_bulk_out(const libusb_endpoint_descriptor& e) {
  return transfer_type(e) == LIBUSB_TRANSFER_TYPE_BULK && !(e.bEndpointAddress & LIBUSB_ENDPOINT_IN);
}
bool is_interrupt_in(const libusb_endpoint_descriptor& e) {
  return transfer_type(e) == LIBUSB_TRANSFER_TYPE_INTERRUPT && (e.bEndpointAddress & LIBUSB_ENDPOINT_IN);
}

// The PTP interface inside one configuration, or false.
bool find_in_config(const libusb_config_descriptor* config, usbptpinterface_t& out) {
  for (int i = 0; i < config->bNumInterfaces; ++i) {
    const libusb_interface& iface = config->interface[i];
    for (int a = 0; a < iface.num_altsetting; ++a) {
      const libusb_interface_descriptor& alt = iface.altsetting[a];
      // Image class, subclass 1, protocol 1 is the still-image (PTP) interface, which has three
      // endpoints: bulk in, bulk out and interrupt in.
      if (alt.bNumEndpoints != 3 || alt.bInterfaceClass != LIBUSB_CLASS_IMAGE ||
          alt.bInterfaceSubClass != 1 || alt.bInterfaceProtocol != 1)
        continue;
      const libusb_endpoint_descriptor* in = nullptr;
      const libusb_endpoint_descriptor* bulk_out = nullptr;
      const libusb_endpoint_descriptor* event = nullptr;
      for (int e = 0; e < alt.bNumEndpoints; ++e) {
        const libusb_endpoint_descriptor& ep = alt.endpoint[e];
        if (is_bulk_in(ep)) in = &ep;
        if (is_bulk_out(ep)) bulk_out = &ep;
        if (is_interrupt_in(ep)) event = &ep;
      }
      // With three endpoints and three roles to fill, passing this check means each role was
      // matched exactly once.
      if (in == nullptr || bulk_out == nullptr || event == nullptr) continue;
      // These pointers lead into `config`, so they are valid only until that descriptor is freed.
      out.interface = &alt;
      out.endpoint_in = in;
      out.endpoint_out = bulk_out;
      out.endpoint_event = event;
      return true;
    }
  }
  return false;
}

}  // namespace

void usbdriver_init(usbdriver_t& obj) {
  obj.ctx = nullptr;
  obj.hotplug = -1;
  obj.changes.store(0);
  obj.log_level = -1;
}

// Releases nothing itself: `usbdriver_close` must have run before.
void usbdriver_free(usbdriver_t& obj) { OB_ASSERT(obj.ctx == nullptr); }

// Calling it on an open driver does nothing and returns true. Only a failed init makes it fail;
// without hot-plug the driver still opens, but `usbdriver_update` then reports no changes.
bool usbdriver_open(usbdriver_t& obj) {
  if (obj.ctx != nullptr) return true;
  // The opening thread becomes the one that `usbdriver_handle_events` insists on.
  g_poll_tid.store(std::this_thread::get_id());
  // Set globally and before init, so that messages from init itself are caught as well.
  libusb_set_log_cb(nullptr, usbdriver_log_callback, LIBUSB_LOG_CB_GLOBAL);
  if (usb_check_error(usbbackend().init(&obj.ctx), "failed to open USB")) {
    obj.ctx = nullptr;
    log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "failed to open camera transport: USB");
    return false;
  }
  usbdriver_sync_log_level(obj);
  if (usbbackend().has_capability(LIBUSB_CAP_HAS_HOTPLUG)) {
    libusb_hotplug_callback_handle handle = -1;
    const int rc = usbbackend().hotplug_register(
        obj.ctx, LIBUSB_HOTPLUG_EVENT_DEVICE_ARRIVED | LIBUSB_HOTPLUG_EVENT_DEVICE_LEFT,
        usbdriver_hotplug_callback, &obj, &handle);
    if (!usb_check_error(rc, "failed to register USB hotplug")) {
      // Stored only on success; otherwise it stays -1 and close has nothing to deregister.
      obj.hotplug = handle;
      log_printf(LOGLEVEL_Verbose, LOGCATEGORY_Camera, "registered USB hotplug handler");
    }
  } else {
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_Camera, "unable to receive USB hotplug events");
  }
  log_printf(LOGLEVEL_Info, LOGCATEGORY_Camera, "opened camera transport: USB");
  return true;
}

void usbdriver_close(usbdriver_t& obj) {
  if (obj.ctx == nullptr) return;
  // Must come before exit, which destroys the context the callback belongs to.
  if (obj.hotplug != -1) usbbackend().hotplug_deregister(obj.ctx, obj.hotplug);
  usbbackend().exit(obj.ctx);
  obj.ctx = nullptr;
  obj.hotplug = -1;
  obj.changes.store(0);
  obj.log_level = -1;
  log_printf(LOGLEVEL_Info, LOGCATEGORY_Camera, "closed camera transport: USB");
}

// On true the caller owns `out.config` and must free it after its last use of the other pointers
// in `out`; on false `out` is empty and nothing is left to free.
bool usbdriver_find_ptp_interface(libusb_device* dev, const libusb_device_descriptor& desc,
                                  usbptpinterface_t& out) {
  out = usbptpinterface_t();
  for (uint8_t c = 0; c < desc.bNumConfigurations; ++c) {
    libusb_config_descriptor* config = nullptr;
    // A configuration that cannot be read is skipped, as a later one may still hold the interface.
    if (usbbackend().get_config_descriptor(dev, c, &config) < 0 || config == nullptr) continue;
    if (find_in_config(config, out)) {
      out.config = config;
      return true;
    }
    usbbackend().free_config_descriptor(config);
  }
  out = usbptpinterface_t();
  return false;
}

void usbdriver_make_info(libusb_context* ctx, libusb_device* dev,
                         const libusb_device_descriptor& desc, transportinfo_t& out) {
  const usbbackend_t& usb = usbbackend();
  const uint8_t bus = usb.get_bus_number(dev);
  out.type = TRANSPORTTYPE_USB;
  // Bus 1, port 4, address 10 gives "1.4.a"; with the port path 2, 4 appended the id is
  // "1.4.a-2.4".
  string_printf(out.id, "%u.%u.%x", unsigned(bus), unsigned(usb.get_port_number(dev)),
                unsigned(usb.get_device_address(dev)));
  uint8_t path[8] = {};
  const int n = usb.get_port_numbers(dev, path, 8);
  if (!usb_check_error(n, "failed to query USB path") && n > 0) {
    string_append_char(out.id, '-');
    for (int i = 0; i < n; ++i) string_appendf(out.id, i == 0 ? "%u" : ".%u", unsigned(path[i]));
  }
  string_printf(out.name, "%s-%04x.%04x", string_cstr(out.id), unsigned(desc.idVendor),
                unsigned(desc.idProduct));
  out.port = bus;
  // `usbdriver_find_device` casts this back to the context, so the info is of use only while the
  // driver is open.
  out.handle = ctx;
}

// Appends to `list` without clearing it. A device that fails a query or has no PTP interface is
// skipped; false means that the driver is closed or the listing itself failed.
bool usbdriver_detect(usbdriver_t& obj, array_t<transportinfo_t>& list) {
  if (obj.ctx == nullptr) return false;
  const usbbackend_t& usb = usbbackend();
  libusb_device** devices = nullptr;
  const ssize_t count = usb.get_device_list(obj.ctx, &devices);
  if (usb_check_error(int(count), "USB device detection failed")) return false;
  log_printf(LOGLEVEL_Info, LOGCATEGORY_Camera, "number of USB devices: %d", int(count));
  for (ssize_t i = 0; i < count; ++i) {
    libusb_device_descriptor desc = {};
    if (usb_check_error(usb.get_device_descriptor(devices[i], &desc), "failed to get USB descriptor"))
      continue;
    usbptpinterface_t ptp;
    if (!usbdriver_find_ptp_interface(devices[i], desc, ptp)) continue;
    // Only the presence of the interface matters here; the pointers in `ptp` are dead from this
    // point on.
    usb.free_config_descriptor(ptp.config);
    transportinfo_t info;
    transportinfo_init(info);
    usbdriver_make_info(obj.ctx, devices[i], desc, info);
    // Once pushed, the info belongs to the list; it is freed here only if the push failed.
    if (!array_push(list, info)) transportinfo_free(info);
  }
  // The 1 also drops the reference the list holds on each device.
  usb.free_device_list(devices, 1);
  return true;
}

// Returns a device with a reference the caller must drop, or null. On success the transport also
// owns `ptp.config`. Its `ctx` is set even on failure, so the caller has to clear it then.
libusb_device* usbdriver_find_device(const transportinfo_t& info, usbtransport_t& transport) {
  const usbbackend_t& usb = usbbackend();
  transport.ctx = static_cast<libusb_context*>(info.handle);
  libusb_device** devices = nullptr;
  const ssize_t count = usb.get_device_list(transport.ctx, &devices);
  if (count < 0) return nullptr;
  libusb_device* found = nullptr;
  transportinfo_t candidate;
  transportinfo_init(candidate);
  for (ssize_t i = 0; i < count; ++i) {
    libusb_device_descriptor desc = {};
    if (usb.get_device_descriptor(devices[i], &desc) < 0) continue;
    usbdriver_make_info(transport.ctx, devices[i], desc, candidate);
    if (!transportinfo_equals(candidate, info)) continue;
    usbptpinterface_t ptp;
    if (usbdriver_find_ptp_interface(devices[i], desc, ptp)) {
      // Takes its own reference before the list is freed, which would otherwise drop the last one.
      found = usb.ref_device(devices[i]);
      transport.descriptor = desc;
      transport.ptp = ptp;
    }
    // The ids matched, so the search ends even if the PTP interface was not found.
    break;
  }
  transportinfo_free(candidate);
  usb.free_device_list(devices, 1);
  return found;
}

void usbdriver_reset_device(libusb_context* ctx, libusb_device_handle* handle) {
  const usbbackend_t& usb = usbbackend();
  auto count_devices = [&]() -> ssize_t {
    libusb_device** devices = nullptr;
    const ssize_t n = usb.get_device_list(ctx, &devices);
    if (n >= 0) usb.free_device_list(devices, 1);
    return n;
  };
  // Counted before the reset, while the device is still listed, as the number to wait for.
  const ssize_t before = count_devices();
  usb_check_error(usb.reset_device(handle), "failed to reset USB");
  // The device re-enumerates after a reset; wait until it is listed again.
  stopwatch_t timer;
  timer_init(timer);
  // Bounds the wait: the list is polled every 200 ms for about 3 seconds at most, and then the
  // function returns whether or not the device came back.
  timer_start(timer, 3, TIMEUNIT_Seconds);
  while (count_devices() < before && timer_update(timer)) time_sleep(200, TIMEUNIT_Milliseconds);
  timer_free(timer);
}

// Polls without waiting. libusb runs its callbacks inside this call, so hot-plug and finished
// event transfers are handled on the camera thread. A null context counts as nothing to do.
int usbdriver_handle_events(libusb_context* ctx) {
  if (ctx == nullptr) return 0;
  OB_ASSERT(g_poll_tid.load() == std::this_thread::get_id());
  return usbbackend().handle_events(ctx, 0);
}

uint32_t usbdriver_update(usbdriver_t& obj) {
  usbdriver_sync_log_level(obj);
  usb_check_error(usbdriver_handle_events(obj.ctx), "USB event handling failed");
  // Read after the events were handled, so changes found just now are returned at once; 3 means
  // both arrivals and departures. The exchange reads and clears in one step, so no bit set in
  // between is lost.
  return obj.changes.exchange(0);
}
