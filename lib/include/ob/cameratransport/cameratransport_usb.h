#pragma once
// PTP over USB: the driver (the libusb context, hot-plug, detection of every
// device with a still-image interface) and the transport of one opened camera
// (bulk-out commands and data, bulk-in data and responses, interrupt-in events).
//
// All libusb calls go through the backend table (cameratransport_usb_backend.h).
// Transactions are synchronous bulk transfers on whichever thread holds the
// camera; the one interrupt transfer completes inside libusb's event handling,
// which may run on that thread too, so the received-event queue is guarded by
// a lock and the status word is atomic.
#include <atomic>
#include <cstdint>
#include <mutex>

#include "ob/cameratransport/cameratransport_usb_backend.h"
#include "ob/core/core_config.h"
#include "ob/core/inline/core_array.h"
#include "ob/mtp/mtp_buffer.h"
#include "ob/mtp/mtp_transport.h"

struct transportinfo_t;
struct usbtransport_t;

// --- the driver ------------------------------------------------------------------------

struct usbdriver_t {
  libusb_context* ctx = nullptr;
  int32_t hotplug = -1;
  std::atomic<uint32_t> changes{0};  // hot-plug bits since the last poll: 1 arrived, 2 left
  int32_t log_level = -1;
};

void usbdriver_init(usbdriver_t& obj);
void usbdriver_free(usbdriver_t& obj);  // asserts the driver was closed
bool usbdriver_open(usbdriver_t& obj);
void usbdriver_close(usbdriver_t& obj);
// Appends an info per device with a PTP interface; false without a device list.
// A device that cannot be opened because the system holds it (busy, no access)
// is still listed, and logged once with the reason.
bool usbdriver_detect(usbdriver_t& obj, array_t<transportinfo_t>& list);
inline bool usbdriver_accepts(usbdriver_t&, const transportinfo_t&) { return true; }
uint32_t usbdriver_update(usbdriver_t& obj);

// The PTP interface of a device: an alternate setting with exactly three
// endpoints, class 6, subclass 1, protocol 1, with bulk-in, bulk-out and
// interrupt-in endpoints (the last of each type wins).
struct usbptpinterface_t {
  libusb_config_descriptor* config = nullptr;  // owned; free with the backend
  const libusb_interface_descriptor* interface = nullptr;
  const libusb_endpoint_descriptor* endpoint_in = nullptr;
  const libusb_endpoint_descriptor* endpoint_out = nullptr;
  const libusb_endpoint_descriptor* endpoint_event = nullptr;
};
// True with the interface filled (the caller frees the configuration); false
// with nothing held.
bool usbdriver_find_ptp_interface(libusb_device* dev, const libusb_device_descriptor& desc,
                                  usbptpinterface_t& out);
// Builds the info of a device (id "bus.port.address[-path]", name id-vid.pid).
void usbdriver_make_info(libusb_context* ctx, libusb_device* dev,
                         const libusb_device_descriptor& desc, transportinfo_t& out);
// Finds the device of an info and fills the transport's device fields; the
// device comes back referenced. Null when not found or without a PTP interface.
libusb_device* usbdriver_find_device(const transportinfo_t& info, usbtransport_t& transport);
void usbdriver_reset_device(libusb_context* ctx, libusb_device_handle* handle);
// Non-blocking event handling; 0 without a context.
int usbdriver_handle_events(libusb_context* ctx);

// --- the transport ---------------------------------------------------------------------

enum : uint32_t {
  PTPEVENTPHASE_None = 0,
  PTPEVENTPHASE_Pending = 1,   // collecting a container
  PTPEVENTPHASE_Complete = 2,  // the last container was delivered
  PTPEVENTPHASE_Failed = 3,
};

// The status word's bit for a vanished device.
enum : uint32_t { USBSTATUS_NoDevice = 0x2 };

// Largest data container of a dataset or property read; object data (GetObject,
// GetThumb, GetPartialObject) is not limited. A larger announced length fails
// the read before anything is allocated.
constexpr uint64_t USB_MAX_DATASET_BYTES = 16ull * 1024 * 1024;
// Largest event container accepted from the interrupt endpoint.
constexpr uint64_t USB_MAX_EVENT_BYTES = 1024;

struct usbeventtransfer_t {
  usbtransport_t* transport = nullptr;
  libusb_transfer* transfer = nullptr;
  std::atomic<uint8_t> is_pending{0};
  std::atomic<uint32_t> phase{PTPEVENTPHASE_None};
  uint64_t bytes_received = 0;
  mtpbuffer_t buffer;
};

struct usbtransport_t {
  libusb_context* ctx = nullptr;
  libusb_device_handle* handle = nullptr;
  libusb_device_descriptor descriptor = {};
  usbptpinterface_t ptp;
  uint32_t session_id = 0;
  uint32_t next_transaction = 1;
  std::atomic<uint32_t> status{0};
  int32_t latch = -1;
  Config transfer_size_setting;
  Config async_transfers_setting;
  int32_t transfer_size = 1048576;
  int32_t async_transfers = 8;
  mtpbuffer_t buffer;
  // The last container read reached its deadline before a container of its
  // transaction began: the camera may still carry the command out and answer
  // late (that answer is dropped by a later read).
  bool unanswered = false;
  // The transaction failed on an endpoint that stayed halted after the host
  // cleared it: the camera's own fault, which only a reset of it ends.
  bool halt_stuck = false;
  // Bytes of a data container that a time-out cut short: the camera still
  // owes them, and they are read and dropped before the next container, so
  // that their tail is never taken for a header.
  uint64_t owed_bytes = 0;
  // Guards `event_queue` and the event transfer's record against the
  // completion, which may run on any thread that handles libusb events.
  std::mutex event_mutex;
  array_t<mtpevent_t> event_queue;
  usbeventtransfer_t event_transfer;
};

void usbtransport_init(usbtransport_t& obj);
void usbtransport_free(usbtransport_t& obj);
bool usbtransport_open(usbtransport_t& obj, const transportinfo_t& info);
void usbtransport_close(usbtransport_t& obj, bool lost_or_hung);
uint16_t usbtransport_execute(usbtransport_t& obj, uint8_t protocol, uint16_t op,
                              const mtpparams_t& command, mtpparams_t& response,
                              uint32_t& transaction_id);
uint16_t usbtransport_read(usbtransport_t& obj, uint8_t protocol, uint16_t op,
                           const mtpparams_t& command, mtpparams_t& response,
                           uint32_t& transaction_id, mtpbuffer_t& data);
uint16_t usbtransport_write(usbtransport_t& obj, uint8_t protocol, uint16_t op,
                            const mtpparams_t& command, mtpparams_t& response,
                            uint32_t& transaction_id, mtpbuffer_t& data);
inline void usbtransport_set_latch(usbtransport_t& obj, int32_t index) { obj.latch = index; }
// Moves received events into `events`; returns the status bits.
uint32_t usbtransport_update(usbtransport_t& obj, array_t<mtpevent_t>& events);

// --- the receive path, open for tests and the fuzzer ----------------------------------
uint32_t usbtransport_next_transaction(usbtransport_t& obj);
// Reads one container from the bulk-in endpoint into `buffer`; `op` is the
// operation it answers (for the dataset size limit). False after logging.
bool usbtransport_read_container(usbtransport_t& obj, mtpbuffer_t& buffer, uint32_t timeout_ms,
                                 uint32_t transaction_id, uint16_t op);
// The interrupt transfer's completion (libusb's callback).
void usbeventtransfer_done(libusb_transfer* transfer);
bool usbtransport_start_events(usbtransport_t& obj);
void usbtransport_stop_events(usbtransport_t& obj);
