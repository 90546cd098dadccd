// libusb behind the backend table, and the libusb result check.
#include "ob/cameratransport/cameratransport_usb_backend.h"

#include <atomic>

#include "ob/core/core_log.h"

namespace {

// Routes USB calls through a table of function pointers, so the rest of the code reaches libusb by
// way of `usbbackend()` and a different table can be swapped in with `usbbackend_set`. Most
// entries are libusb's own functions; the small wrappers here fix arguments or convert types to
// fit the table. `usb_check_error` turns a libusb result into a logged yes/no answer.
int lib_init(libusb_context** ctx) { return libusb_init(ctx); }
void lib_set_log_level(libusb_context* ctx, int level) {
  libusb_set_option(ctx, LIBUSB_OPTION_LOG_LEVEL, level);
}
int lib_hotplug_register(libusb_context* ctx, int events, libusb_hotplug_callback_fn callback,
                         void* user, libusb_hotplug_callback_handle* handle) {
  // The flags are 0, without LIBUSB_HOTPLUG_ENUMERATE, so devices already plugged in raise no
  // arrival event.
  return libusb_hotplug_register_callback(ctx, events, 0, LIBUSB_HOTPLUG_MATCH_ANY,
                                          LIBUSB_HOTPLUG_MATCH_ANY, LIBUSB_HOTPLUG_MATCH_ANY,
                                          callback, user, handle);
}
int lib_get_config_descriptor(libusb_device* dev, uint8_t index, libusb_config_descriptor** config) {
  return libusb_get_config_descriptor(dev, index, config);
}
int lib_handle_events(libusb_context* ctx, int timeout_ms) {
  // Splits milliseconds into seconds and microseconds: 1500 becomes 1 s and 500000 us. A timeout
  // of 0 handles what is ready and returns without blocking.
  timeval tv{timeout_ms / 1000, (timeout_ms % 1000) * 1000};
  return libusb_handle_events_timeout_completed(ctx, &tv, nullptr);
}

// Filled by position: the entries must stay in the order of the fields of `usbbackend_t`.
const usbbackend_t k_libusb = {
    lib_init,
    libusb_exit,
    lib_set_log_level,
    libusb_has_capability,
    lib_hotplug_register,
    libusb_hotplug_deregister_callback,
    libusb_get_device_list,
    libusb_free_device_list,
    libusb_get_device_descriptor,
    lib_get_config_descriptor,
    libusb_free_config_descriptor,
    libusb_get_bus_number,
    libusb_get_port_number,
    libusb_get_port_numbers,
    libusb_get_device_address,
    libusb_ref_device,
    libusb_unref_device,
    libusb_open,
    libusb_close,
    libusb_reset_device,
    libusb_set_auto_detach_kernel_driver,
    libusb_get_configuration,
    libusb_set_configuration,
    libusb_claim_interface,
    libusb_release_interface,
    libusb_bulk_transfer,
    libusb_alloc_transfer,
    libusb_free_transfer,
    libusb_submit_transfer,
    libusb_cancel_transfer,
    lib_handle_events,
    libusb_clear_halt,
};

std::atomic<const usbbackend_t*> g_backend{&k_libusb};

}  // namespace

const usbbackend_t& usbbackend() { return *g_backend.load(std::memory_order_acquire); }
// Null puts libusb back. Only the pointer is kept, so the table passed in must outlive its use.
void usbbackend_set(const usbbackend_t* backend) {
  g_backend.store(backend != nullptr ? backend : &k_libusb, std::memory_order_release);
}
const usbbackend_t& usbbackend_libusb() { return k_libusb; }

// True means failure. Zero and positive results pass, so calls that return a count can be checked
// too.
bool usb_check_error(int result, const char* message) {
  if (result >= 0) return false;
  log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "%s: %d %s (%s)", message, result,
             libusb_error_name(result), libusb_strerror(result));
  return true;
}
