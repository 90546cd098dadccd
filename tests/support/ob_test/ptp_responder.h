#pragma once
// PtpResponder: an in-process camera that answers standard PTP, behind a fake
// transport that installs the six callbacks of a device session.
//
// The model: a DeviceInfo, storages, objects, the standard device properties
// with their ranges or enumerations, InitiateCapture making a new object and
// queueing ObjectAdded and CaptureComplete, GetObjectInfo / GetObject /
// GetPartialObject, Get/SetDevicePropValue and GetDevicePropDesc. Every
// transaction is recorded in `trace` (operation, parameters, response).
//
// Transaction ids: behind a bus that carries them (FakeUsb hands each
// command's id over with receive_transaction_id), the model checks them as a
// strict camera does: OpenSession has id 0, the first operation after it id 1
// and each next one the id after that; a wrong id is refused with
// InvalidTransactionID and changes nothing. Without a bus the model numbers
// the transactions itself. OpenSession while a session is open answers
// SessionAlreadyOpen.
//
// Faults: any operation can be made to answer another response code, return an
// empty or short data phase, stall (the clock advances, see FakeClock) or
// disconnect the camera, for a number of transactions or for ever.
//
// Vendor personalities are data plus hooks (PtpPersonality), never copies of
// this class: the vendor extension id and text, manufacturer and model texts,
// extra operations, events and properties, and an operation hook that runs
// before the standard handling.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ob/mtp/mtp_buffer.h"
#include "ob/mtp/mtp_transport.h"

namespace ob_test {

// One device property of the model. Integer datatypes keep their values in
// `current`, `factory` and `values`; STR properties in the *_text members; an
// integer array property's every value is the whole of `values` (no form).
struct PtpProperty {
  uint16_t code = 0;
  uint16_t datatype = 0;  // MTPDATATYPE_*
  uint8_t getset = 1;
  uint8_t form = 0;       // 0 none, 1 range, 2 enumeration
  int64_t current = 0;
  int64_t factory = 0;
  std::vector<int64_t> values;  // enumeration
  int64_t min = 0, max = 0, step = 1;  // range
  std::string current_text;
  std::vector<std::string> texts;      // STR enumeration
  bool applies_writes = true;  // false: SetDevicePropValue answers OK but keeps the value
};

// An integer property listing `values` (none: no form); the factory value is
// the first of them, or `current` when there are none.
PtpProperty list_prop(uint16_t code, uint16_t type, int64_t current, std::vector<int64_t> values,
                      uint8_t getset = 1);

struct PtpObject {
  uint32_t handle = 0;
  uint32_t storage = 0x00010001;
  uint16_t format = 0x3801;  // EXIF/JPEG
  std::string filename;
  std::vector<uint8_t> data;
  // ObjectInfo's size when not -1 (else data.size()). Declares a size without
  // materialising it: reads answer only the bytes of `data`.
  int64_t reported_size = -1;
  std::string date = "20260301T120000";  // capture and modification date
};

// One transaction as the camera saw it.
struct PtpTransaction {
  uint16_t op = 0;
  std::vector<uint32_t> params;
  uint16_t response = 0;
  uint32_t transaction_id = 0;
  uint64_t data_bytes = 0;  // payload sent or received
  std::vector<uint8_t> data;  // the payload of a data-out phase, as sent
};

struct PtpFault {
  enum Kind { Response, EmptyData, ShortData, Stall, Disconnect };
  Kind kind = Response;
  uint16_t response = 0x2002;   // Response: the code answered
  uint64_t short_bytes = 0;     // ShortData: bytes of the payload kept
  int64_t stall_ms = 0;         // Stall: time that passes before the answer
  int times = -1;               // transactions affected; -1 for ever
};

// A request as the operation hook of a personality sees it.
struct PtpRequest {
  uint16_t op = 0;
  const mtpparams_t* params = nullptr;
  mtpbuffer_t* data = nullptr;  // data-in: fill it; data-out: the payload; null without
  bool data_in = false;
  bool data_out = false;
};

class PtpResponder;

struct PtpPersonality {
  uint32_t vendor_extension_id = 6;  // Microsoft, as standard MTP devices report
  uint16_t vendor_extension_version = 100;
  std::string extension_desc = "microsoft.com: 1.0";
  std::string manufacturer = "Generic";
  std::string model = "PTP Camera";
  std::string device_version = "1.0";
  std::string serial = "0000123456";
  std::vector<uint16_t> extra_operations;
  std::vector<uint16_t> extra_events;
  std::vector<PtpProperty> extra_properties;
  std::vector<uint16_t> removed_operations;  // standard operations the body lacks
  std::vector<uint16_t> removed_properties;
  // Properties the model answers but DeviceInfo does not list (vendor codes a
  // driver learns through a vendor operation).
  std::vector<uint16_t> unlisted_properties;
  // False: queued events are not offered on the interrupt channel; the
  // personality hands them out itself (an event-queue operation).
  bool interrupt_events = true;
  // Runs before the standard handling; returns true with `response` set when it
  // answered the request.
  std::function<bool(PtpResponder&, const PtpRequest&, uint16_t& response)> operation;
};

class PtpResponder {
 public:
  explicit PtpResponder(PtpPersonality personality = PtpPersonality());
  ~PtpResponder();
  PtpResponder(const PtpResponder&) = delete;
  PtpResponder& operator=(const PtpResponder&) = delete;

  // --- the fake transport ---------------------------------------------------------
  // What a transport does when it opens a camera: OpenSession (transaction 0).
  bool open_session();
  // The six callbacks and the user pointer, as mtpdevice_setup takes them.
  static uint16_t cb_execute(uint8_t protocol, uint16_t op, const mtpparams_t& command,
                             mtpparams_t& response, uint32_t& transaction_id, void* user);
  static uint16_t cb_read(uint8_t protocol, uint16_t op, const mtpparams_t& command,
                          mtpparams_t& response, uint32_t& transaction_id, mtpbuffer_t& data,
                          void* user);
  static uint16_t cb_write(uint8_t protocol, uint16_t op, const mtpparams_t& command,
                           mtpparams_t& response, uint32_t& transaction_id, mtpbuffer_t& data,
                           void* user);
  static bool cb_has_activity(void* user);
  static bool cb_next_event(mtpevent_t& event, void* user);
  static void cb_arm_latch(int32_t index, void* user);
  void* user() { return this; }
  // The id of the command that the next callback answers, as it came over the bus.
  void receive_transaction_id(uint32_t id);
  // The id the model accepts next inside a session.
  uint32_t expected_transaction() const { return expected_transaction_; }

  // --- the model ------------------------------------------------------------------
  PtpPersonality personality;
  std::vector<uint32_t> storages = {0x00010001};
  std::map<uint32_t, PtpObject> objects;
  std::map<uint16_t, PtpProperty> properties;
  std::deque<mtpevent_t> events;
  bool session_open = false;
  bool disconnected = false;
  bool send_capture_complete = true;  // InitiateCapture queues CaptureComplete after ObjectAdded
  // What an accepted InitiateCapture leads to: a photo (ObjectAdded, then
  // CaptureComplete), a full card (StoreFull, no photo), no event at all, or
  // CaptureComplete alone.
  enum class CaptureOutcome { Photo, StoreFull, NoEvent, CompleteOnly };
  CaptureOutcome capture_outcome = CaptureOutcome::Photo;
  uint32_t next_handle = 0x1000;
  std::vector<uint8_t> capture_data = std::vector<uint8_t>(4096, 0xAB);
  std::vector<int32_t> armed_latches;
  // Runs on the payload of every data-in phase answered OK, before it is
  // sent: a fuzz case rewrites what the camera says (a dataset cut, flipped or
  // replaced) while the model behind it stays whole.
  std::function<void(uint16_t op, const mtpparams_t& command, mtpbuffer_t& payload)> rewrite_data;

  std::vector<uint16_t> supported_operations() const;
  std::vector<uint16_t> supported_events() const;
  PtpProperty* property(uint16_t code);
  void set_property(uint16_t code, int64_t value, bool notify = true);
  uint32_t add_object(const std::string& name, std::vector<uint8_t> data, uint16_t format = 0x3801);
  void queue_event(uint16_t code, uint32_t param);

  // --- faults ---------------------------------------------------------------------
  void fail(uint16_t op, PtpFault fault);
  void clear_faults() { faults_.clear(); }

  // --- the trace ------------------------------------------------------------------
  std::vector<PtpTransaction> trace;
  size_t count(uint16_t op) const;
  std::vector<uint16_t> ops() const;  // operation codes in order
  const PtpTransaction* last(uint16_t op) const;
  void clear_trace() { trace.clear(); }

  // The payload of a dataset, for parsing tests and benchmarks.
  void build_device_info(mtpbuffer_t& out) const;
  bool build_prop_desc(uint16_t code, mtpbuffer_t& out) const;

 private:
  uint16_t transact(uint16_t op, const mtpparams_t& command, mtpparams_t& response,
                    uint32_t& transaction_id, mtpbuffer_t* data, bool data_in, bool data_out);
  uint16_t check_transaction_id(uint16_t op, uint32_t id);
  uint16_t handle(const PtpRequest& request, mtpparams_t& response);
  uint16_t handle_set_value(const PtpRequest& request);
  bool write_value(mtpbuffer_t& out, const PtpProperty& p, int64_t value,
                   const std::string& text) const;
  void build_object_info(const PtpObject& o, mtpbuffer_t& out) const;

  std::map<uint16_t, PtpFault> faults_;
  uint32_t next_transaction_ = 1;
  bool has_wire_id_ = false;
  uint32_t wire_id_ = 0;
  uint32_t expected_transaction_ = 1;
  mtpbuffer_t scratch_;
};

// The standard properties of the model (battery, image size, compression,
// white balance, f-number, focus, metering, exposure time, program, ISO,
// exposure compensation, date-time, still capture mode).
std::vector<PtpProperty> ptp_standard_properties();

}  // namespace ob_test
