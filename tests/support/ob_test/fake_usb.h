#pragma once
// FakeUsb: a USB bus of simulated cameras behind the USB backend table. While
// one exists it replaces libusb for the USB driver and transport.
//
// Each device has a descriptor with a configurable interface (PTP class and
// three endpoints unless a test changes them), an identity (bus, port path,
// address, vendor, product) and, for a camera, a PtpResponder that answers the
// PTP operations. The device speaks PTP-over-USB framing: commands and data
// arrive as containers on bulk-out, data and responses leave as containers on
// bulk-in (a zero-length packet after a container of whole packets), and the
// responder's events leave as event containers on the interrupt endpoint.
//
// Faults: open and claim errors, a scripted sequence of bulk-in results that
// runs before normal serving (partial headers, empty packets, time-outs, I/O
// errors), answers that come late, raw event bytes, a reset the camera
// ignores, and a device that vanishes. A bulk-in read with
// nothing to send times out after sleeping its time-out (the fake clock moves).
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

#include "ob/cameratransport/cameratransport_usb_backend.h"
#include "ob_test/ptp_responder.h"

namespace ob_test {

// A fault at one phase of the next command of an operation (each used once).
// Command: the command container's bulk-out (Stall: not taken for `ms`, each
// try timing out after its time-out; Unplug: the device is gone before it
// arrives). Data: the data-in phase (Late: nothing of it for `ms` after the
// command; Stall: its first packet, then nothing for `ms`; Unplug: gone after
// the command was carried out). Response: the response container, after the
// data phase (Late: held for `ms`; Unplug: gone instead).
struct FakePhaseFault {
  enum Phase { Command, Data, Response };
  // Halt: the bulk-in endpoint halts at the phase and fails every transfer
  // with LIBUSB_ERROR_PIPE until the host clears it; then the answer goes on.
  // At the Command phase it is the bulk-out endpoint that halts, taking no
  // byte of the command (nor of anything after it) until cleared.
  // HaltStays: the same, but a clear does not take (it answers success and
  // the endpoint stays halted); only a reset of the device ends it (or none,
  // with keeps_state_on_reset: then only a re-plug does).
  enum Kind { Late, Stall, Unplug, Halt, HaltStays };
  Phase phase = Command;
  Kind kind = Late;
  int64_t ms = 0;
};

// One scripted bulk-in result: `bytes` are taken from what the device would
// send (fewer when less is there), then `rc` is returned. repeat -1: for ever.
struct FakeRead {
  int rc = 0;
  int bytes = 0;
  int repeat = 1;
};

struct FakeUsbDevice {
  uint8_t bus = 1;
  std::vector<uint8_t> port_path = {1, 3};  // the last element is the port number
  uint8_t address = 18;
  uint16_t vendor = 0x054C;
  uint16_t product = 0x0CCC;
  uint8_t iface_class = 6, iface_subclass = 1, iface_protocol = 1;
  uint8_t num_endpoints = 3;  // 2 drops the interrupt endpoint
  uint16_t packet_in = 512, packet_out = 512, packet_event = 64;
  // bmAttributes of the three endpoints; USB 3 devices set usage bits above
  // the transfer type (an interrupt endpoint of 0x13).
  uint8_t attributes_in = LIBUSB_TRANSFER_TYPE_BULK, attributes_out = LIBUSB_TRANSFER_TYPE_BULK,
          attributes_event = LIBUSB_TRANSFER_TYPE_INTERRUPT;
  uint8_t configuration = 1;

  PtpResponder* camera = nullptr;
  int open_error = 0;   // libusb code returned by open (e.g. LIBUSB_ERROR_ACCESS)
  int claim_error = 0;  // by claim_interface (e.g. LIBUSB_ERROR_BUSY)
  bool zlp = true;
  // Operations with a data-in phase (the device executes them as soon as the
  // command arrives); every other command waits for a data container or a read.
  std::set<uint16_t> data_in_ops = {0x1001, 0x1004, 0x1005, 0x1007, 0x1008, 0x1009,
                                    0x100A, 0x1014, 0x1015, 0x101B};
  std::deque<FakeRead> script_in;  // bulk-in results served first
  // Late answers: the next command of such an operation is answered after this
  // many milliseconds (on the clock); bulk-in sends nothing until then. Each
  // entry is used once.
  std::map<uint16_t, int64_t> late_ops;
  std::map<uint16_t, FakePhaseFault> phase_faults;
  // A reset that leaves the camera as it was: queued containers and the open
  // session survive it, as on cameras whose PTP side ignores the bus reset.
  bool keeps_state_on_reset = false;

  // What happened.
  std::vector<std::vector<uint8_t>> sent;  // bulk-out containers as received
  std::vector<int> read_lengths;           // lengths asked by bulk-in transfers
  int opens = 0, closes = 0, resets = 0, claims = 0, releases = 0, halts_cleared = 0;
  bool gone = false;
  // Bulk transfers tried while the device was gone: a host that knows its
  // camera is unplugged tries none.
  int calls_while_gone = 0;

  // --- the device's own state (used by FakeUsb) ---
  std::deque<std::vector<uint8_t>> out_queue;  // containers to send on bulk-in
  size_t out_offset = 0;
  bool pending_zlp = false;
  bool has_command = false;
  uint16_t command_op = 0;
  uint32_t command_id = 0;
  mtpparams_t command_params;
  // The last InitiateCapture's transaction id: a standard camera puts it into
  // the events of that capture (ObjectAdded, CaptureComplete, StoreFull).
  uint32_t capture_id = 0xFFFFFFFF;
  int64_t hold_until = 0;  // clock ticks before which bulk-in sends nothing
  int64_t out_hold_until = 0;  // clock ticks before which bulk-out takes no command
  bool halted_in = false;  // the bulk-in endpoint, until cleared
  bool halt_stays = false;  // a clear leaves it halted (HaltStays)
  bool halted_out = false;  // the bulk-out endpoint, until cleared
  bool halt_out_stays = false;
  bool has_armed = false;  // a Data or Response fault of the command under way
  FakePhaseFault armed;
  std::deque<std::vector<uint8_t>> event_queue;  // event containers
  size_t event_offset = 0;
  libusb_transfer* event_transfer = nullptr;
  bool event_cancelled = false;
};

class FakeUsb {
 public:
  FakeUsb();
  ~FakeUsb();
  FakeUsb(const FakeUsb&) = delete;
  FakeUsb& operator=(const FakeUsb&) = delete;

  FakeUsbDevice& add(FakeUsbDevice device = FakeUsbDevice());
  // Plugs or pulls a device; the hot-plug callback runs at the next event handling.
  void unplug(FakeUsbDevice& device);
  // A device pulled out comes back as a real bus brings it: a new device with
  // the next free address, the same camera and descriptor, nothing queued and
  // no fault armed; the old one stays gone for whoever still holds it.
  // Returns the device now on the bus (the same one if it was not gone).
  FakeUsbDevice& plug(FakeUsbDevice& device);
  // Raw bytes sent as one event container (split into interrupt packets).
  void inject_event(FakeUsbDevice& device, std::vector<uint8_t> bytes);
  // A well-formed event container.
  static std::vector<uint8_t> event_container(uint16_t code, std::vector<uint32_t> params,
                                              uint32_t id = 0xFFFFFFFF);

  // The completion of the interrupt transfer also runs inside bulk transfers,
  // as it does when another thread waits in a synchronous transfer.
  bool events_in_bulk = false;
  int init_error = 0;
  int log_level = -1;  // the libusb log level last set
  bool hotplug_capable = true;
  int config_descriptors_out() const { return configs_out_; }
  int64_t event_rounds = 0;  // event handling calls

  // --- the table's entries (static, through the installed instance) ---
  int handle_events_now();
  int bulk(FakeUsbDevice& dev, unsigned char endpoint, unsigned char* data, int length,
           int* transferred, unsigned int timeout_ms);

  std::recursive_mutex mutex;
  std::vector<std::unique_ptr<FakeUsbDevice>> devices;
  libusb_hotplug_callback_fn hotplug_fn = nullptr;
  void* hotplug_user = nullptr;
  std::deque<std::pair<FakeUsbDevice*, libusb_hotplug_event>> hotplug_pending;
  int configs_out_ = 0;

 private:
  void receive_container(FakeUsbDevice& dev, const uint8_t* data, int length);
  void run_command(FakeUsbDevice& dev, const mtpbuffer_t* out_data, bool data_in);
  void move_camera_events(FakeUsbDevice& dev);
  void gone_now(FakeUsbDevice& dev);
  // The Command phase faults and holds of a bulk-out: 1 to go on, else the result.
  int command_fault(FakeUsbDevice& dev, const uint8_t* data, int length, unsigned int timeout_ms);
  // The Data and Response faults of a bulk-in: false when the device went.
  bool phase_fault_in(FakeUsbDevice& dev);
  usbbackend_t table_;
};

}  // namespace ob_test
