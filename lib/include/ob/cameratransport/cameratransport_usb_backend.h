#pragma once
// The table of libusb calls that the USB driver and transport make. The program
// always runs on libusb itself; tests install a backend of their own (a fake bus
// with simulated cameras) so detection, sessions, transfers, events, hot-plug
// and every failure path run without hardware.
//
// The entries keep libusb's signatures and types: a replacement hands out
// pointers of its own making behind libusb's opaque context, device and handle
// types, and fills libusb's descriptor and transfer records itself.
#include <libusb.h>

#include <cstdint>
#include <sys/types.h>

struct usbbackend_t {
  int (*init)(libusb_context** ctx);
  void (*exit)(libusb_context* ctx);
  void (*set_log_level)(libusb_context* ctx, int level);
  int (*has_capability)(uint32_t capability);
  int (*hotplug_register)(libusb_context* ctx, int events, libusb_hotplug_callback_fn callback,
                          void* user, libusb_hotplug_callback_handle* handle);
  void (*hotplug_deregister)(libusb_context* ctx, libusb_hotplug_callback_handle handle);

  ssize_t (*get_device_list)(libusb_context* ctx, libusb_device*** list);
  void (*free_device_list)(libusb_device** list, int unref);
  int (*get_device_descriptor)(libusb_device* dev, libusb_device_descriptor* desc);
  int (*get_config_descriptor)(libusb_device* dev, uint8_t index, libusb_config_descriptor** config);
  void (*free_config_descriptor)(libusb_config_descriptor* config);
  uint8_t (*get_bus_number)(libusb_device* dev);
  uint8_t (*get_port_number)(libusb_device* dev);
  int (*get_port_numbers)(libusb_device* dev, uint8_t* numbers, int count);
  uint8_t (*get_device_address)(libusb_device* dev);
  libusb_device* (*ref_device)(libusb_device* dev);
  void (*unref_device)(libusb_device* dev);

  int (*open)(libusb_device* dev, libusb_device_handle** handle);
  void (*close)(libusb_device_handle* handle);
  int (*reset_device)(libusb_device_handle* handle);
  int (*set_auto_detach_kernel_driver)(libusb_device_handle* handle, int enable);
  int (*get_configuration)(libusb_device_handle* handle, int* config);
  int (*set_configuration)(libusb_device_handle* handle, int config);
  int (*claim_interface)(libusb_device_handle* handle, int number);
  int (*release_interface)(libusb_device_handle* handle, int number);

  // Synchronous; `transferred` is valid also after a time-out.
  int (*bulk_transfer)(libusb_device_handle* handle, unsigned char endpoint, unsigned char* data,
                       int length, int* transferred, unsigned int timeout_ms);
  libusb_transfer* (*alloc_transfer)(int iso_packets);
  void (*free_transfer)(libusb_transfer* transfer);
  int (*submit_transfer)(libusb_transfer* transfer);
  int (*cancel_transfer)(libusb_transfer* transfer);
  // Runs completions (and hot-plug callbacks) that are due; a zero time-out
  // does not block.
  int (*handle_events)(libusb_context* ctx, int timeout_ms);
  // Clears a halt (stall) of an endpoint.
  int (*clear_halt)(libusb_device_handle* handle, unsigned char endpoint);
};

// The backend in use: libusb unless a test installed another.
const usbbackend_t& usbbackend();
// Installs `backend` (kept by address until replaced); null restores libusb.
// Only while no USB driver is open.
void usbbackend_set(const usbbackend_t* backend);
// libusb's own table.
const usbbackend_t& usbbackend_libusb();

// A negative libusb result: logs Error "<message>: <code> <name> (<description>)"
// in category Camera and returns true. Zero and positive values: false, silent.
bool usb_check_error(int result, const char* message);
