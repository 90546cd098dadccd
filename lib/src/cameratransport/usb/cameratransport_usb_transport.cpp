// PTP over USB for one opened camera: commands and data out on the bulk-out
// endpoint, data and responses in on the bulk-in endpoint, events on the
// interrupt endpoint. Every read is bounded in time and size: a camera that
// sends part of a header, keeps answering with empty packets or announces a
// huge dataset makes the read fail instead of waiting or allocating for ever.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "ob/cameratransport/cameratransport_context.h"
#include "ob/cameratransport/cameratransport_transport.h"
#include "ob/cameratransport/cameratransport_usb.h"
#include "ob/core/core_datetime.h"
#include "ob/core/core_wait.h"
#include "ob/core/core_log.h"
#include "ob/mtp/mtp_codes.h"
#include "ob/mtp/mtp_ptpcodes.h"

namespace {

constexpr uint32_t k_command_timeout_ms = 1000;
constexpr uint32_t k_data_timeout_ms = 3000;
constexpr int k_write_tries = 3;
constexpr int k_chunk_tries = 3;
// Halts of an endpoint cleared in one phase of a container before it fails.
constexpr int k_halt_clears = 2;
constexpr uint64_t k_header_bytes = 12;
// Responses carry at most 8 parameters; anything longer than this is not a response.
constexpr uint64_t k_max_small_container_bytes = 1024;


// Code names for log lines; "%04x" when a code has none. The hex text lives
// in the returned value, so the name is asked of that value, never kept from
// the function's own copy.
struct CodeName {
  char hex[8];
  const char* name;  // the table's text, or null
  const char* text() const { return name != nullptr ? name : hex; }
};
CodeName code_name(const string_t& s, uint16_t code) {
  CodeName n;
  std::snprintf(n.hex, sizeof(n.hex), "%04x", code);
  n.name = string_length(s) != 0 ? string_cstr(s) : nullptr;
  return n;
}
CodeName op_name(uint8_t protocol, uint16_t op) { return code_name(MtpOperationCode_to_string(protocol, op), op); }
CodeName response_name(uint16_t code) { return code_name(MtpResponseCode_to_string(0, code), code); }

uint32_t packet_size(const libusb_endpoint_descriptor* ep) {
  // A descriptor without a packet size would stall every loop below.
  return ep != nullptr && ep->wMaxPacketSize != 0 ? ep->wMaxPacketSize : 512;
}

uint64_t round_up(uint64_t n, uint64_t unit) { return (n + unit - 1) / unit * unit; }

bool is_object_read(uint16_t op) {
  return op == MTPOP_GetObject || op == MTPOP_GetThumb || op == MTPOP_GetPartialObject;
}

const mtpheader_t* raw_header(const mtpbuffer_t& buffer) {
  return buffer.buffer.data != nullptr && buffer.buffer.num_bytes >= k_header_bytes
             ? reinterpret_cast<const mtpheader_t*>(buffer.buffer.data)
             : nullptr;
}

int32_t setting_int(Config& setting, int32_t fallback) {
  const string_t& text = setting.get();
  if (string_length(text) == 0) return fallback;
  return int32_t(std::strtol(string_cstr(text), nullptr, 10));
}

void read_settings(usbtransport_t& obj, bool always) {
  if (!obj.transfer_size_setting.isRegistered()) return;
  if (always || obj.transfer_size_setting.isChanged())
    obj.transfer_size = setting_int(obj.transfer_size_setting, 1048576);
  if (always || obj.async_transfers_setting.isChanged())
    obj.async_transfers = setting_int(obj.async_transfers_setting, 8);
}

// A camera halts (stalls) an endpoint on a fault of its own; the endpoint
// stays halted, failing every transfer, until the host clears it. Cleared, a
// transfer goes on where it stopped, so the transaction need not fail.
// An endpoint still halted after its clears (or one the clear failed on)
// fails the transaction naming it (`halt_stuck`).
bool clear_halt(usbtransport_t& obj, const libusb_endpoint_descriptor* ep, int& clears) {
  if (clears >= k_halt_clears) {
    obj.halt_stuck = true;
    log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "USB endpoint %02x halted and could not be cleared",
               unsigned(ep->bEndpointAddress));
    return false;
  }
  ++clears;
  const int rc = usbbackend().clear_halt(obj.handle, ep->bEndpointAddress);
  if (rc == LIBUSB_ERROR_NO_DEVICE) obj.status.fetch_or(USBSTATUS_NoDevice);
  else if (rc != 0) obj.halt_stuck = true;
  log_printf(rc == 0 ? LOGLEVEL_Warning : LOGLEVEL_Error, LOGCATEGORY_Camera, "USB endpoint %02x halted: %s",
             unsigned(ep->bEndpointAddress), rc == 0 ? "cleared" : libusb_error_name(rc));
  return rc == 0;
}

void clear_device(usbtransport_t& obj) {
  if (obj.ptp.config != nullptr) usbbackend().free_config_descriptor(obj.ptp.config);
  obj.ptp = usbptpinterface_t();
  obj.ctx = nullptr;
  obj.handle = nullptr;
  obj.descriptor = libusb_device_descriptor{};
}

void release_and_close(usbtransport_t& obj) {
  if (obj.handle == nullptr) return;
  usbtransport_stop_events(obj);
  usb_check_error(usbbackend().release_interface(obj.handle, obj.ptp.interface->bInterfaceNumber),
                  "failed to release USB interface");
  usbbackend().close(obj.handle);
  obj.handle = nullptr;
}

// --- writing ----------------------------------------------------------------------------

// `taken`: whether any byte of the container went out (a camera that took
// none of a command never saw it).
uint16_t write_container(usbtransport_t& obj, mtpbuffer_t& buffer, uint32_t timeout_ms,
                         int32_t latch, bool* taken = nullptr) {
  if (taken != nullptr) *taken = false;
  const mtpheader_t* header = raw_header(buffer);
  if (!OB_ASSERT(header != nullptr) || !OB_ASSERT(obj.ptp.endpoint_out != nullptr))
    return MTPRESPONSE_GeneralError;
  log_printf(LOGLEVEL_Trace, LOGCATEGORY_Camera,
             "PTP header  [OUT]: { num_bytes=%u, container=%u, op_code=%x, id=%u }",
             header->num_bytes, header->container, header->op_code, header->id);
  const int length = int(header->num_bytes);
  int moved = 0;
  int rc = 0;
  bool waited = false;
  int64_t released_at = 0;
  int clears = 0;
  for (int attempt = 0; attempt < k_write_tries; ++attempt) {
    if (latch >= 0) {
      ob::TransportContext context(true);
      if (!context.waitLatch(latch)) return MTPRESPONSE_TriggerLatchCancelled;
      released_at = time_ticks();
      waited = true;
      latch = -1;
    }
    moved = 0;
    rc = usbbackend().bulk_transfer(obj.handle, obj.ptp.endpoint_out->bEndpointAddress,
                                    const_cast<uint8_t*>(buffer.buffer.data), length, &moved,
                                    timeout_ms);
    log_printf(LOGLEVEL_Trace, LOGCATEGORY_Camera, "USB transfer[OUT]: %d bytes (%d %s)", moved, rc,
               libusb_error_name(rc));
    // Nothing of a container is taken by a halted endpoint: it goes again whole.
    if (rc == LIBUSB_ERROR_PIPE && moved == 0 && clear_halt(obj, obj.ptp.endpoint_out, clears)) continue;
    if (rc != LIBUSB_ERROR_TIMEOUT) break;
    time_wait(10, TIMEUNIT_Milliseconds);
  }
  if (waited) {
    std::this_thread::yield();
    log_printf(LOGLEVEL_Info, LOGCATEGORY_Camera, "latch released at %lld us",
               static_cast<long long>(time_from_ticks(released_at, TIMEUNIT_Microseconds)));
  }
  if (taken != nullptr) *taken = moved > 0;
  if (rc == LIBUSB_ERROR_NO_DEVICE) obj.status.fetch_or(USBSTATUS_NoDevice);
  if (usb_check_error(rc, "failed to write USB endpoint")) return MTPRESPONSE_GeneralError;
  if (moved != length) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "USB transfer write size mismatch: %d (expected %d) bytes",
               moved, length);
    return MTPRESPONSE_GeneralError;
  }
  return MTPRESPONSE_OK;
}

// `unseen`: no byte of the command went out (the camera never saw its
// transaction id, and one that checks them expects it on the next command).
uint16_t send_command(usbtransport_t& obj, uint8_t protocol, uint16_t op, const mtpparams_t& command,
                      uint32_t transaction_id, int32_t latch, bool& unseen) {
  // Every transaction begins here: what the last one left unanswered is not its.
  obj.unanswered = false;
  obj.halt_stuck = false;
  mtpbuffer_reset(obj.buffer);
  const uint32_t count = std::min<uint32_t>(command.count, 5);
  for (uint32_t i = 0; i < count; ++i) mtpbuffer_write_uint32(obj.buffer, command.values[i]);
  mtpbuffer_set_header(obj.buffer, MTPCONTAINERTYPE_Command, op, transaction_id);
  bool taken = false;
  uint16_t rc = write_container(obj, obj.buffer, k_command_timeout_ms, latch, &taken);
  unseen = rc != MTPRESPONSE_OK && rc != MTPRESPONSE_TriggerLatchCancelled && !taken &&
           (obj.status.load() & USBSTATUS_NoDevice) == 0;
  if (unseen && obj.halt_stuck) {
    // A halted endpoint the clears could not free is no busy camera: it
    // takes nothing until the host resets the device, and says so.
    log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "failed to write USB command %u: %s (endpoint halted)",
               transaction_id, op_name(protocol, op).text());
    return MTPRESPONSE_GeneralError;
  }
  if (rc == MTPRESPONSE_GeneralError && unseen) {
    // Not one byte taken in all the tries: a camera too busy to take a
    // command, which never saw it (nor its transaction id). Busy is what
    // the camera would have answered.
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_Camera, "USB camera took no command in time %u: %s", transaction_id,
               op_name(protocol, op).text());
    return MTPRESPONSE_DeviceBusy;
  }
  if (rc != MTPRESPONSE_OK && rc != MTPRESPONSE_TriggerLatchCancelled) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "failed to write USB command %u: %s", transaction_id,
               op_name(protocol, op).text());
  }
  return rc;
}

uint16_t send_data(usbtransport_t& obj, uint8_t protocol, uint16_t op, mtpbuffer_t& data,
                   uint32_t transaction_id, int32_t latch) {
  mtpbuffer_set_header(data, MTPCONTAINERTYPE_Data, op, transaction_id);
  const uint16_t rc = write_container(obj, data, k_data_timeout_ms, latch);
  if (rc != MTPRESPONSE_OK && rc != MTPRESPONSE_TriggerLatchCancelled) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "failed to write USB data %u: %s", transaction_id,
               op_name(protocol, op).text());
  }
  return rc;
}

// --- reading ----------------------------------------------------------------------------

uint16_t receive_data(usbtransport_t& obj, uint8_t protocol, uint16_t op, mtpbuffer_t& data,
                      uint32_t transaction_id) {
  const CodeName n = op_name(protocol, op);
  const char* name = n.text();
  if (!usbtransport_read_container(obj, data, k_data_timeout_ms, transaction_id, op)) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "failed to read USB data %u: %s", transaction_id, name);
    return MTPRESPONSE_GeneralError;
  }
  const mtpheader_t* header = raw_header(data);
  // A camera that refuses the operation answers with its response and no
  // data: the refusal is the answer, and names the reason.
  if (header->container == MTPCONTAINERTYPE_Response && header->id == transaction_id &&
      header->op_code != MTPRESPONSE_OK) {
    log_printf(LOGLEVEL_Verbose, LOGCATEGORY_Camera, "USB data %u refused by the camera (%s): %s", transaction_id,
               response_name(header->op_code).text(), name);
    return header->op_code;
  }
  if (header->container != MTPCONTAINERTYPE_Data) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "failed to read USB data %u (container %u): %s",
               transaction_id, header->container, name);
    return MTPRESPONSE_IncompleteTransfer;
  }
  if (header->op_code != op) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "failed to read USB data %u (op code %u): %s",
               transaction_id, header->op_code, name);
    return MTPRESPONSE_GeneralError;
  }
  if (header->id != transaction_id) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "failed to read USB data %u (transaction id %u): %s",
               transaction_id, header->id, name);
    return MTPRESPONSE_InvalidTransactionID;
  }
  return MTPRESPONSE_OK;
}

uint16_t receive_response(usbtransport_t& obj, uint8_t protocol, uint16_t op, mtpparams_t& response,
                          uint32_t transaction_id) {
  CodeName n = op_name(protocol, op);
  if (!usbtransport_read_container(obj, obj.buffer, k_data_timeout_ms, transaction_id, op)) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "failed to read USB response %u: %s", transaction_id,
               n.text());
    return MTPRESPONSE_GeneralError;
  }
  const mtpheader_t* header = raw_header(obj.buffer);
  if (header->container != MTPCONTAINERTYPE_Response) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "failed to read USB response %u (container %u): %s",
               transaction_id, header->container, n.text());
    return MTPRESPONSE_IncompleteTransfer;
  }
  if (header->id != transaction_id) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "failed to read USB response %u (transaction ID %u): %s",
               transaction_id, header->id, n.text());
    return MTPRESPONSE_InvalidTransactionID;
  }
  if (header->num_bytes > k_header_bytes) {
    uint64_t count = (header->num_bytes - k_header_bytes) / 4;
    // The count comes from the camera: more than a response can carry is its fault, not ours.
    if (count > 8) {
      log_printf(LOGLEVEL_Warning, LOGCATEGORY_Camera, "USB response %u carries %llu parameters; the first 8 are kept",
                 transaction_id, static_cast<unsigned long long>(count));
      count = 8;
    }
    response.count = uint32_t(count);
    std::memcpy(response.values, obj.buffer.buffer.data + k_header_bytes, count * 4);
  }
  return header->op_code;
}

bool close_session(usbtransport_t& obj) {
  mtpparams_t command, response;
  uint32_t transaction_id = 0;
  const uint16_t rc = usbtransport_execute(obj, 0, MTPOP_CloseSession, command, response, transaction_id);
  if (rc != MTPRESPONSE_OK) {
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_Camera, "failed to close USB session: %s",
               response_name(rc).text());
    return false;
  }
  return true;
}

uint16_t open_session(usbtransport_t& obj) {
  obj.session_id = 1;
  obj.next_transaction = 1;
  obj.status.store(0);
  // A session opened afresh (the device reset first, as a rule) owes nothing
  // of the last one.
  obj.owed_bytes = 0;
  mtpparams_t command, response;
  command.count = 1;
  command.values[0] = obj.session_id;
  uint32_t transaction_id = 0;
  uint16_t rc = usbtransport_execute(obj, 0, MTPOP_OpenSession, command, response, transaction_id);
  if (rc == MTPRESPONSE_SessionAlreadyOpen) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "USB session already open, forcing close/reopen");
    if (!close_session(obj)) return MTPRESPONSE_SessionAlreadyOpen;
    response = mtpparams_t();
    rc = usbtransport_execute(obj, 0, MTPOP_OpenSession, command, response, transaction_id);
    // A new session numbers its transactions afresh: the CloseSession above
    // was the old session's, and a camera that checks ids refuses a first
    // command that is not 1.
    obj.next_transaction = 1;
  }
  if (rc != MTPRESPONSE_OK) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "failed to open USB session: %s", response_name(rc).text());
  }
  return rc;
}

bool open_device(usbtransport_t& obj, const transportinfo_t& info) {
  OB_ASSERT(obj.ctx == nullptr && obj.handle == nullptr && obj.ptp.config == nullptr);
  if (!obj.transfer_size_setting.isRegistered()) obj.transfer_size_setting.init(CONFIGKEY_UsbTransferSize);
  if (!obj.async_transfers_setting.isRegistered())
    obj.async_transfers_setting.init(CONFIGKEY_UsbAsyncTransfers);
  read_settings(obj, true);
  const usbbackend_t& usb = usbbackend();

  libusb_device* dev = usbdriver_find_device(info, obj);
  if (dev == nullptr) {
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_Camera, "failed to find USB camera device");
    clear_device(obj);
    return false;
  }
  int rc = usb.open(dev, &obj.handle);
  usb.unref_device(dev);
  if (usb_check_error(rc, "failed to open USB device")) {
    if (rc == LIBUSB_ERROR_ACCESS) {
      log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera,
                 "USB camera %s: no permission to open the device; a udev rule granting access to "
                 "vendor %04x product %04x is needed",
                 string_cstr(info.name), unsigned(obj.descriptor.idVendor), unsigned(obj.descriptor.idProduct));
    } else if (rc == LIBUSB_ERROR_BUSY) {
      log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera,
                 "USB camera %s: the device is held by another program or driver", string_cstr(info.name));
    }
    obj.handle = nullptr;
    clear_device(obj);
    return false;
  }
  if (usb.has_capability(LIBUSB_CAP_SUPPORTS_DETACH_KERNEL_DRIVER))
    usb_check_error(usb.set_auto_detach_kernel_driver(obj.handle, 1), "failed to enable USB auto driver detach");
  int current = 0;
  if (!usb_check_error(usb.get_configuration(obj.handle, &current), "failed to get USB configuration") &&
      current != obj.ptp.config->bConfigurationValue) {
    usb_check_error(usb.set_configuration(obj.handle, obj.ptp.config->bConfigurationValue),
                    "failed to set USB configuration");
  }
  rc = usb.claim_interface(obj.handle, obj.ptp.interface->bInterfaceNumber);
  if (usb_check_error(rc, "failed to claim USB interface")) {
    if (rc == LIBUSB_ERROR_BUSY) {
      log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera,
                 "USB camera %s: interface %d is held by another program or driver (close any photo "
                 "importer that took the camera)",
                 string_cstr(info.name), int(obj.ptp.interface->bInterfaceNumber));
    } else if (rc == LIBUSB_ERROR_ACCESS) {
      log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera,
                 "USB camera %s: no permission to claim the device; a udev rule granting access to "
                 "vendor %04x product %04x is needed",
                 string_cstr(info.name), unsigned(obj.descriptor.idVendor), unsigned(obj.descriptor.idProduct));
    }
    usb.close(obj.handle);
    obj.handle = nullptr;
    clear_device(obj);
    return false;
  }
  log_printf(LOGLEVEL_Verbose, LOGCATEGORY_Camera,
             "opened USB transport for device:\nconfig: %d\niface:  %d\nendpoint[ IN]: addr=%d "
             "maxpacket=%d\nendpoint[OUT]: addr=%d maxpacket=%d\nendpoint[EVT]: addr=%d maxpacket=%d",
             obj.ptp.config->bConfigurationValue, obj.ptp.interface->bInterfaceNumber,
             obj.ptp.endpoint_in->bEndpointAddress, obj.ptp.endpoint_in->wMaxPacketSize,
             obj.ptp.endpoint_out->bEndpointAddress, obj.ptp.endpoint_out->wMaxPacketSize,
             obj.ptp.endpoint_event->bEndpointAddress, obj.ptp.endpoint_event->wMaxPacketSize);
  usbtransport_start_events(obj);
  return true;
}

// --- events -----------------------------------------------------------------------------

// With the event lock held.
bool submit_events_locked(usbtransport_t& obj) {
  usbeventtransfer_t& et = obj.event_transfer;
  if (!OB_ASSERT(et.transfer != nullptr) || !OB_ASSERT(!et.is_pending.load())) return false;
  const uint32_t packet = packet_size(obj.ptp.endpoint_event);
  if (et.phase.load() != PTPEVENTPHASE_Pending) {
    et.bytes_received = 0;
    et.phase.store(PTPEVENTPHASE_Pending);
    mtpbuffer_reset(et.buffer);
    mtpbuffer_reset_raw(et.buffer, packet);
  }
  uint8_t* room = nullptr;
  if (!mtpbuffer_reserve(et.buffer, k_header_bytes, &room)) {
    et.phase.store(PTPEVENTPHASE_Failed);
    return false;
  }
  libusb_fill_interrupt_transfer(et.transfer, obj.handle, obj.ptp.endpoint_event->bEndpointAddress, room,
                                 int(packet), usbeventtransfer_done, &et, 0);
  if (usb_check_error(usbbackend().submit_transfer(et.transfer), "failed to submit USB event transfer")) {
    et.phase.store(PTPEVENTPHASE_Failed);
    mtpbuffer_commit(et.buffer, 0);
    return false;
  }
  log_printf(LOGLEVEL_Trace, LOGCATEGORY_Camera, "scheduled USB event transfer from offset: %zu",
             size_t(et.bytes_received));
  et.is_pending.store(1);
  return true;
}

// With the event lock held.
void queue_event_locked(usbtransport_t& obj) {
  const mtpbuffer_t& buffer = obj.event_transfer.buffer;
  const mtpheader_t* header = raw_header(buffer);
  if (!OB_ASSERT(header != nullptr)) return;
  if (header->container != MTPCONTAINERTYPE_Event) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "failed to read USB event (container %u)", header->container);
    return;
  }
  mtpevent_t event;
  event.code = header->op_code;
  if (header->num_bytes >= k_header_bytes + 4) std::memcpy(&event.param, buffer.buffer.data + k_header_bytes, 4);
  const string_t& name = MtpEventCode_to_string(0, event.code);
  log_printf(LOGLEVEL_Verbose, LOGCATEGORY_Camera, "USB camera event %u: %x - %s", header->id, event.code,
             string_cstr(name));
  array_push(obj.event_queue, event);
}

void cancel_events(usbtransport_t& obj) {
  usbeventtransfer_t& et = obj.event_transfer;
  {
    std::lock_guard<std::mutex> lock(obj.event_mutex);
    if (et.is_pending.load())
      usb_check_error(usbbackend().cancel_transfer(et.transfer), "failed to cancel USB event transfer");
  }
  if (et.transfer == nullptr) return;
  stopwatch_t timer;
  timer_init(timer);
  timer_start(timer, 3, TIMEUNIT_Seconds);
  while (et.is_pending.load() && timer_update(timer)) {
    usb_check_error(usbdriver_handle_events(obj.ctx), "USB event handling failed");
    if (et.is_pending.load()) time_wait(10, TIMEUNIT_Milliseconds);
  }
  timer_free(timer);
  std::lock_guard<std::mutex> lock(obj.event_mutex);
  // Still pending after the wait: libusb owns the transfer; let it go unfreed.
  if (!et.is_pending.load()) usbbackend().free_transfer(et.transfer);
  et.transfer = nullptr;
  et.is_pending.store(0);
  if (et.buffer.ptr != nullptr) mtpbuffer_commit(et.buffer, 0);
}

}  // namespace

// --- life cycle ---------------------------------------------------------------------------

void usbtransport_init(usbtransport_t& obj) {
  obj.ctx = nullptr;
  obj.handle = nullptr;
  obj.descriptor = libusb_device_descriptor{};
  obj.ptp = usbptpinterface_t();
  obj.session_id = 0;
  obj.next_transaction = 1;
  obj.status.store(0);
  obj.latch = -1;
  obj.transfer_size = 1048576;
  obj.async_transfers = 8;
  mtpbuffer_init(obj.buffer);
  array_init(obj.event_queue);
  obj.event_transfer.transport = &obj;
  obj.event_transfer.transfer = nullptr;
  obj.event_transfer.is_pending.store(0);
  obj.event_transfer.phase.store(PTPEVENTPHASE_None);
  obj.event_transfer.bytes_received = 0;
  mtpbuffer_init(obj.event_transfer.buffer);
}

void usbtransport_free(usbtransport_t& obj) {
  OB_ASSERT(obj.ctx == nullptr && obj.handle == nullptr && obj.ptp.config == nullptr);
  OB_ASSERT(array_is_empty(obj.event_queue));
  obj.transfer_size_setting.reset();
  obj.async_transfers_setting.reset();
  mtpbuffer_free(obj.buffer);
  mtpbuffer_free(obj.event_transfer.buffer);
  array_free(obj.event_queue);
}

bool usbtransport_open(usbtransport_t& obj, const transportinfo_t& info) {
  if (!open_device(obj, info)) return false;
  if (open_session(obj) == MTPRESPONSE_OK) return true;

  log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "USB session in bad state, forcing reset");
  usbtransport_stop_events(obj);
  usb_check_error(usbbackend().release_interface(obj.handle, obj.ptp.interface->bInterfaceNumber),
                  "failed to release USB interface");
  usbdriver_reset_device(obj.ctx, obj.handle);
  usbbackend().close(obj.handle);
  obj.handle = nullptr;
  clear_device(obj);

  if (open_device(obj, info) && open_session(obj) == MTPRESPONSE_OK) return true;
  release_and_close(obj);
  clear_device(obj);
  return false;
}

void usbtransport_close(usbtransport_t& obj, bool lost_or_hung) {
  if (obj.handle != nullptr) {
    if (lost_or_hung) {
      log_printf(LOGLEVEL_Warning, LOGCATEGORY_Camera, "skipping USB close session due to lost/hung handle");
    } else {
      close_session(obj);
    }
    release_and_close(obj);
  }
  clear_device(obj);
}

uint32_t usbtransport_next_transaction(usbtransport_t& obj) {
  uint32_t id = obj.next_transaction;
  if (id == 0 || id == 0xFFFFFFFF) id = 1;
  obj.next_transaction = id + 1;
  return id;
}

// --- the three transaction kinds ------------------------------------------------------------

namespace {

// A device that a transfer found gone takes no more transfers: each later
// transaction fails at once, without touching the bus.
bool is_gone(usbtransport_t& obj, uint8_t protocol, uint16_t op, uint32_t& transaction_id) {
  if ((obj.status.load() & USBSTATUS_NoDevice) == 0) return false;
  transaction_id = 0;
  obj.unanswered = obj.halt_stuck = false;
  obj.latch = -1;
  log_printf(LOGLEVEL_Verbose, LOGCATEGORY_Camera, "USB device gone: %s not sent", op_name(protocol, op).text());
  return true;
}

}  // namespace

uint16_t usbtransport_execute(usbtransport_t& obj, uint8_t protocol, uint16_t op,
                              const mtpparams_t& command, mtpparams_t& response,
                              uint32_t& transaction_id) {
  if (is_gone(obj, protocol, op, transaction_id)) return MTPRESPONSE_GeneralError;
  transaction_id = op == MTPOP_OpenSession ? 0 : usbtransport_next_transaction(obj);
  const int32_t latch = obj.latch;
  obj.latch = -1;
  bool unseen = false;
  const uint16_t rc = send_command(obj, protocol, op, command, transaction_id, latch, unseen);
  // A cancelled latch, or a camera that took no byte of the command, sent
  // nothing: the camera never saw this id, and one that checks them expects
  // it on the next command.
  if ((rc == MTPRESPONSE_TriggerLatchCancelled || unseen) && op != MTPOP_OpenSession)
    obj.next_transaction = transaction_id;
  if (rc != MTPRESPONSE_OK) return rc;
  return receive_response(obj, protocol, op, response, transaction_id);
}

uint16_t usbtransport_read(usbtransport_t& obj, uint8_t protocol, uint16_t op,
                           const mtpparams_t& command, mtpparams_t& response,
                           uint32_t& transaction_id, mtpbuffer_t& data) {
  if (is_gone(obj, protocol, op, transaction_id)) return MTPRESPONSE_GeneralError;
  transaction_id = usbtransport_next_transaction(obj);
  obj.latch = -1;
  bool unseen = false;
  uint16_t rc = send_command(obj, protocol, op, command, transaction_id, -1, unseen);
  if (unseen) obj.next_transaction = transaction_id;  // never seen, as above
  if (rc != MTPRESPONSE_OK) return rc;
  rc = receive_data(obj, protocol, op, data, transaction_id);
  if (rc != MTPRESPONSE_OK) return rc;
  return receive_response(obj, protocol, op, response, transaction_id);
}

uint16_t usbtransport_write(usbtransport_t& obj, uint8_t protocol, uint16_t op,
                            const mtpparams_t& command, mtpparams_t& response,
                            uint32_t& transaction_id, mtpbuffer_t& data) {
  if (is_gone(obj, protocol, op, transaction_id)) return MTPRESPONSE_GeneralError;
  transaction_id = usbtransport_next_transaction(obj);
  const int32_t latch = obj.latch;
  obj.latch = -1;
  bool unseen = false;
  uint16_t rc = send_command(obj, protocol, op, command, transaction_id, -1, unseen);
  if (unseen) obj.next_transaction = transaction_id;  // never seen, as above
  if (rc != MTPRESPONSE_OK) return rc;
  rc = send_data(obj, protocol, op, data, transaction_id, latch);
  // The camera already holds the command: a cancelled latch only delays the data.
  if (rc == MTPRESPONSE_TriggerLatchCancelled) rc = send_data(obj, protocol, op, data, transaction_id, -1);
  if (rc != MTPRESPONSE_OK) return rc;
  return receive_response(obj, protocol, op, response, transaction_id);
}

// --- reading a container -------------------------------------------------------------------

namespace {

// Milliseconds left before the deadline, at least 1: libusb takes 0 as "no limit".
unsigned int time_left_ms(stopwatch_t& deadline) {
  return unsigned(std::max<int64_t>(1, timer_remaining(deadline, TIMEUNIT_Milliseconds)));
}

// Header phase: reads until a whole header has arrived. Empty packets, I/O
// errors and time-outs are retried, but never past the deadline, also when
// part of a header has arrived; each try waits only for the time left. The
// zero-length packet that ends a container of whole packets comes straight
// before the next container, so the first empty read is retried at once;
// later ones, and errors, get a pause first.
bool read_header(usbtransport_t& obj, mtpbuffer_t& buffer, stopwatch_t& deadline, uint64_t& total,
                 bool trace) {
  const libusb_endpoint_descriptor* ep = obj.ptp.endpoint_in;
  const uint32_t packet = packet_size(ep);
  mtpbuffer_reset(buffer);
  mtpbuffer_reset_raw(buffer, packet);
  total = 0;
  int retries = 0;
  int empty_reads = 0;
  int clears = 0;
  int rc = 0;
  for (;;) {
    uint8_t* room = nullptr;
    if (!mtpbuffer_reserve(buffer, k_header_bytes, &room)) return false;
    int moved = 0;
    rc = usbbackend().bulk_transfer(obj.handle, ep->bEndpointAddress, room, int(packet), &moved,
                                    time_left_ms(deadline));
    moved = std::clamp(moved, 0, int(packet));
    if (trace && !(rc == LIBUSB_ERROR_TIMEOUT && moved == 0))
      log_printf(LOGLEVEL_Trace, LOGCATEGORY_Camera, "USB transfer[ IN]: %d bytes (%d %s)", moved, rc,
                 libusb_error_name(rc));
    mtpbuffer_commit(buffer, uint64_t(moved));
    total += uint64_t(moved);
    if (total >= k_header_bytes) break;
    if (rc == LIBUSB_ERROR_PIPE && clear_halt(obj, ep, clears)) continue;
    if (rc < 0 && rc != LIBUSB_ERROR_IO && rc != LIBUSB_ERROR_TIMEOUT) break;
    if (!timer_update(deadline)) break;
    ++retries;
    if (rc == 0 && moved == 0 && ++empty_reads == 1) continue;
    time_wait(std::min<int64_t>(10, timer_remaining(deadline, TIMEUNIT_Milliseconds)), TIMEUNIT_Milliseconds);
  }
  if (rc == LIBUSB_ERROR_NO_DEVICE) obj.status.fetch_or(USBSTATUS_NoDevice);
  if (total < k_header_bytes) {
    usb_check_error(rc, "failed to read USB endpoint (header)");
    log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "USB transfer read size too small: %d (expected %u) bytes",
               int(total), unsigned(k_header_bytes));
    log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "USB transfer failed after %.2fms and %d retries",
               double(timer_elapsed_f(deadline, TIMEUNIT_Milliseconds)), retries);
    return false;
  }
  if (retries > 0)
    log_printf(LOGLEVEL_Verbose, LOGCATEGORY_Camera, "USB transfer succeeded after %.2fms and %d retries",
               double(timer_elapsed_f(deadline, TIMEUNIT_Milliseconds)), retries);
  return true;
}

// The smallest step by which a container's block grows.
constexpr uint64_t k_min_growth = 8u << 20;

// Room for the next reservation. The block grows with the bytes that arrived
// (to twice them, so each byte is copied about once; 8 MiB at first) and ends
// at the container's own size, taken at once when it lies within a quarter
// past the step: an announced length is not trusted with a block of its size
// before the bytes come, and a margin past it would never be used.
bool make_room(mtpbuffer_t& buffer, uint64_t needed, uint64_t full) {
  if (buffer.buffer.max_bytes >= needed) return true;
  const uint64_t step = std::max<uint64_t>(2 * buffer.offset, k_min_growth);
  const uint64_t target = full <= step + step / 4 ? full : step;
  return mtpbuffer_reserve_capacity(buffer, std::max(needed, target));
}

// Data phase: the rest of a container of `length` bytes, `total` of which
// arrived with the header, in chunks of the transfer size padded to whole
// packets. With `keep` the bytes are appended to the buffer; without, every
// chunk overwrites the last (a container that is dropped).
bool read_body(usbtransport_t& obj, mtpbuffer_t& buffer, uint64_t length, uint64_t total, uint32_t timeout_ms,
               bool keep, bool trace) {
  const libusb_endpoint_descriptor* ep = obj.ptp.endpoint_in;
  const uint32_t packet = packet_size(ep);
  // Whole-container reads are still done in pieces of at most the dataset
  // limit, so a lying length costs no more memory than the bytes that arrive.
  const uint64_t chunk = std::min<uint64_t>(obj.transfer_size == -1  ? length
                                            : obj.transfer_size <= 0 ? packet
                                                                     : uint64_t(obj.transfer_size),
                                            USB_MAX_DATASET_BYTES);
  // A dropped container reuses one chunk of room, whatever the caller's bound.
  const uint64_t saved_limit = buffer.max_payload;
  if (!keep) buffer.max_payload = 0;
  bool ok = true;
  int rc = 0;
  while (ok && total < length) {
    const uint64_t chunk_start = total;
    int tries = 0;
    int clears = 0;
    for (;;) {
      const uint64_t remaining = length - total;
      const uint64_t want = std::min(chunk, remaining);
      const uint64_t padded = std::min<uint64_t>(round_up(want, packet), 0x7FFFFFFF / packet * packet);
      const uint64_t expected = std::min(remaining, padded);
      if (!keep) mtpbuffer_reset_raw(buffer, packet);
      // The reservation is rounded up to whole packets (the buffer's
      // alignment), so it has room for the padded transfer; asking for the
      // bytes expected keeps the caller's payload bound exact.
      uint8_t* room = nullptr;
      if ((keep && !make_room(buffer, buffer.offset + padded, buffer.offset + round_up(remaining, packet))) ||
          !mtpbuffer_reserve(buffer, want, &room)) {
        ok = false;
        break;
      }
      int moved = 0;
      rc = usbbackend().bulk_transfer(obj.handle, ep->bEndpointAddress, room, int(padded), &moved, timeout_ms);
      if (trace)
        log_printf(LOGLEVEL_Trace, LOGCATEGORY_Camera, "USB transfer[ IN]: %d bytes (%d %s)", moved, rc,
                   libusb_error_name(rc));
      OB_ASSERT(moved >= 0 && uint64_t(moved) <= padded);
      moved = int(std::clamp<int64_t>(moved, 0, int64_t(padded)));
      mtpbuffer_commit(buffer, keep ? uint64_t(moved) : 0);
      total += uint64_t(moved);
      if (uint64_t(moved) == expected) break;
      if (rc == LIBUSB_ERROR_PIPE && clear_halt(obj, ep, clears)) continue;
      if (rc == 0 || rc == LIBUSB_ERROR_IO || rc == LIBUSB_ERROR_TIMEOUT) {
        if (++tries >= k_chunk_tries) break;
        time_wait(10, TIMEUNIT_Milliseconds);
        continue;
      }
      log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "USB data read size mismatch: %d (expected %d) bytes", moved,
                 int(expected));
      break;
    }
    if (!ok) break;
    if (rc == LIBUSB_ERROR_NO_DEVICE) obj.status.fetch_or(USBSTATUS_NoDevice);
    if ((rc == LIBUSB_ERROR_TIMEOUT || (rc == 0 && total == chunk_start)) && total < length) {
      // The camera stalled inside its data (time-outs, or nothing but empty
      // packets): the rest may still come, and is owed before anything else
      // it sends, so its tail is never read as a header.
      obj.owed_bytes = length - total;
      obj.unanswered = true;
    }
    if (usb_check_error(rc, "failed to read USB endpoint (data)")) {
      ok = false;
    } else if (total == chunk_start) {
      // A camera that keeps answering with nothing would hold the thread for ever.
      log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "USB data phase stalled: %llu of %llu bytes after %d empty reads",
                 static_cast<unsigned long long>(total), static_cast<unsigned long long>(length), tries);
      ok = false;
    } else if (total > length) {
      log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "USB data read size mismatch: %llu (expected %llu) bytes",
                 static_cast<unsigned long long>(total), static_cast<unsigned long long>(length));
      ok = false;
    }
  }
  buffer.max_payload = saved_limit;
  if (!keep) mtpbuffer_reset(buffer);
  return ok;
}

}  // namespace

bool usbtransport_read_container(usbtransport_t& obj, mtpbuffer_t& buffer, uint32_t timeout_ms,
                                 uint32_t transaction_id, uint16_t op) {
  OB_ASSERT(transaction_id != 0xFFFFFFFF);
  if (!OB_ASSERT(obj.ptp.endpoint_in != nullptr)) return false;
  // Asked once per container, not once per transfer: with one packet per
  // transfer the check and the code names of every trace line add up.
  const bool trace = log_is_enabled(LOGLEVEL_Trace, LOGCATEGORY_Camera);
  stopwatch_t deadline;
  timer_init(deadline);
  timer_start(deadline, timeout_ms, TIMEUNIT_Milliseconds);
  obj.unanswered = false;
  if (obj.owed_bytes != 0) {
    // The tail of a container that a time-out cut short comes first.
    const uint64_t owed = obj.owed_bytes;
    obj.owed_bytes = 0;
    mtpbuffer_reset(buffer);
    mtpbuffer_reset_raw(buffer, packet_size(obj.ptp.endpoint_in));
    const bool dropped = read_body(obj, buffer, owed, 0, timeout_ms, false, trace);
    // What did not come now is given up: a camera that dropped it sends the
    // next container instead, and that is read as one.
    obj.owed_bytes = 0;
    obj.unanswered = false;
    log_printf(dropped ? LOGLEVEL_Warning : LOGLEVEL_Error, LOGCATEGORY_Camera,
               "USB late data %s: %llu bytes of a container cut short", dropped ? "dropped" : "never came",
               static_cast<unsigned long long>(owed));
    if ((obj.status.load() & USBSTATUS_NoDevice) != 0) return false;
  }
  for (;;) {
    uint64_t total = 0;
    if (!read_header(obj, buffer, deadline, total, trace)) {
      // Nothing at all before the deadline (not a device gone or an error).
      obj.unanswered = total == 0 && !timer_update(deadline) && (obj.status.load() & USBSTATUS_NoDevice) == 0;
      return false;
    }
    const mtpheader_t header = *raw_header(buffer);
    if (trace)
      log_printf(LOGLEVEL_Trace, LOGCATEGORY_Camera,
                 "PTP header  [ IN]: { num_bytes=%u, container=%u, op_code=%x, id=%u }", header.num_bytes,
                 header.container, header.op_code, header.id);
    if (header.container != MTPCONTAINERTYPE_Data && header.container != MTPCONTAINERTYPE_Response &&
        header.container != MTPCONTAINERTYPE_Event) {
      log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "USB transfer container type invalid: %u", header.container);
      return false;
    }
    const uint64_t length = header.num_bytes;
    if (length < k_header_bytes || length < total) {
      log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "USB transfer container length invalid: %u (received %llu bytes)",
                 header.num_bytes, static_cast<unsigned long long>(total));
      return false;
    }
    // The announced length is the camera's word: bound what it may make us
    // read. A data container names the operation it answers.
    const bool ours = header.id == transaction_id;
    const uint16_t answers = ours ? op : header.op_code;
    const uint64_t limit = header.container != MTPCONTAINERTYPE_Data ? k_max_small_container_bytes
                           : is_object_read(answers)                   ? UINT64_MAX
                                                                       : USB_MAX_DATASET_BYTES + k_header_bytes;
    if (length > limit) {
      log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "USB container too large: %llu bytes (limit %llu) for %04x",
                 static_cast<unsigned long long>(length), static_cast<unsigned long long>(limit), answers);
      return false;
    }
    if (ours) return total == length || read_body(obj, buffer, length, total, timeout_ms, true, trace);

    // A camera answers only what it was asked: a container of another
    // transaction is the late answer to one that already failed on its
    // time-out, or one left over from before the session was opened again.
    // Taking it for ours would shift every later transaction by one; it is
    // read to its end and dropped, and the wait for ours goes on.
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_Camera,
               "USB late container dropped: transaction %u (expected %u), container %u, code %04x, %u bytes",
               header.id, transaction_id, header.container, header.op_code, header.num_bytes);
    if (total < length && !read_body(obj, buffer, length, total, timeout_ms, false, trace)) return false;
    if (!timer_update(deadline)) {
      log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "USB transfer transaction id mismatch: %u (expected %u)",
                 header.id, transaction_id);
      obj.unanswered = true;
      return false;
    }
  }
}

// --- the event transfer ----------------------------------------------------------------------

bool usbtransport_start_events(usbtransport_t& obj) {
  std::lock_guard<std::mutex> lock(obj.event_mutex);
  usbeventtransfer_t& et = obj.event_transfer;
  if (et.is_pending.load()) return true;
  if (et.transfer == nullptr) {
    et.transfer = usbbackend().alloc_transfer(0);
    if (et.transfer == nullptr) {
      log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "failed to allocate USB event transfer");
      return false;
    }
  }
  return submit_events_locked(obj);
}

void usbtransport_stop_events(usbtransport_t& obj) {
  if (obj.handle == nullptr) return;
  cancel_events(obj);
  std::lock_guard<std::mutex> lock(obj.event_mutex);
  array_clear(obj.event_queue);
}

void usbeventtransfer_done(libusb_transfer* transfer) {
  if (!OB_ASSERT(transfer != nullptr) || !OB_ASSERT(transfer->user_data != nullptr)) return;
  usbeventtransfer_t& et = *static_cast<usbeventtransfer_t*>(transfer->user_data);
  usbtransport_t& obj = *et.transport;
  std::lock_guard<std::mutex> lock(obj.event_mutex);
  OB_ASSERT(obj.ptp.endpoint_event != nullptr && transfer->endpoint == obj.ptp.endpoint_event->bEndpointAddress);
  OB_ASSERT(et.phase.load() == PTPEVENTPHASE_Pending);
  const uint32_t packet = packet_size(obj.ptp.endpoint_event);
  const int moved = std::clamp(transfer->actual_length, 0, int(packet));
  log_printf(LOGLEVEL_Trace, LOGCATEGORY_Camera, "USB transfer[EVT]: %d bytes (%d %s)", moved,
             int(transfer->status), libusb_error_name(transfer->status));
  if (et.buffer.ptr != nullptr) mtpbuffer_commit(et.buffer, uint64_t(moved));
  et.bytes_received += uint64_t(moved);
  et.is_pending.store(0);
  if (transfer->status == LIBUSB_TRANSFER_NO_DEVICE) obj.status.fetch_or(USBSTATUS_NoDevice);

  switch (transfer->status) {
    case LIBUSB_TRANSFER_COMPLETED: {
      // A short packet ends the container; one that is incomplete then, or one
      // whose announced length cannot be right, is dropped so that it does not
      // swallow the events behind it.
      const bool ended = uint32_t(moved) < packet;
      const mtpheader_t* header = et.bytes_received >= k_header_bytes ? raw_header(et.buffer) : nullptr;
      if (header != nullptr && header->num_bytes == et.bytes_received) {
        log_printf(LOGLEVEL_Trace, LOGCATEGORY_Camera,
                   "PTP header  [EVT]: { num_bytes=%u, container=%u, op_code=%x, id=%u }", header->num_bytes,
                   header->container, header->op_code, header->id);
        // Events that belong to an operation (ObjectAdded and CaptureComplete
        // of an InitiateCapture) carry that operation's transaction id, as PTP
        // prescribes; others carry 0xFFFFFFFF. Both are normal: the id is
        // shown in the event's own log line.
        queue_event_locked(obj);
        et.bytes_received = 0;
        et.phase.store(PTPEVENTPHASE_Complete);
      } else if (et.bytes_received > 0 &&
                 (ended || (header != nullptr && (header->num_bytes < k_header_bytes ||
                                                  header->num_bytes > USB_MAX_EVENT_BYTES ||
                                                  header->num_bytes < et.bytes_received)))) {
        log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "USB event container dropped: length %u, %llu bytes received",
                   header != nullptr ? header->num_bytes : 0u, static_cast<unsigned long long>(et.bytes_received));
        et.bytes_received = 0;
        et.phase.store(PTPEVENTPHASE_Complete);
      }
      submit_events_locked(obj);
      break;
    }
    case LIBUSB_TRANSFER_CANCELLED:
      et.phase.store(PTPEVENTPHASE_Failed);
      break;
    default:
      log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "USB transfer event failed: %d %s (%s)", int(transfer->status),
                 libusb_error_name(transfer->status), libusb_strerror(transfer->status));
      et.phase.store(PTPEVENTPHASE_Failed);
      break;
  }
}

uint32_t usbtransport_update(usbtransport_t& obj, array_t<mtpevent_t>& events) {
  OB_ASSERT(obj.handle != nullptr && obj.ptp.endpoint_event != nullptr);
  read_settings(obj, false);
  const uint32_t status = obj.status.load();
  if (status & USBSTATUS_NoDevice) return status;
  {
    std::lock_guard<std::mutex> lock(obj.event_mutex);
    for (uint64_t i = 0; i < array_size(obj.event_queue); ++i) array_push(events, *array_get(obj.event_queue, i));
    array_clear(obj.event_queue);
  }
  if (obj.handle != nullptr) usbtransport_start_events(obj);
  return obj.status.load();
}
