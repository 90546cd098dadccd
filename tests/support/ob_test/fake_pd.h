#pragma once
// FakePd: a portable-devices service of simulated cameras behind the backend
// table. While one exists it replaces the system's backend for the driver and
// transport of that kind.
//
// Each device has an identifier (what the manager lists), location paths (the
// port map), a device type and capture category (the camera check) and, for a
// camera, a PtpResponder behind the vendor-operation command channel: an
// operation with data from the device runs in the responder when it begins,
// and its payload is then handed out by the read commands; an operation with
// data to the device collects the written bytes and runs when it ends. The
// responder's events come back through the registered receivers as the
// service's events (object-added with an image content type, the rest as
// passed-through PTP events).
//
// Faults: start, refresh and listing failures, a second listing that shrinks,
// device objects that cannot be created, opens that fail, failing commands by
// command id, scripted answers to the data commands (short counts, buffers of
// another size or none, failing calls), an announced total of any size (never
// allocated), and removal.
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "ob/cameratransport/cameratransport_pd.h"
#include "ob_test/ptp_responder.h"

namespace ob_test {

// One scripted answer to a read or write data command; -1 fields take the
// natural value.
struct FakePdAnswer {
  int64_t bytes = -1;         // count reported read or written
  int64_t buffer_bytes = -1;  // read: size of the returned buffer (-1: the count)
  bool null_buffer = false;   // read: no buffer returned
  uint32_t call_result = 0;   // the send itself fails with this
  uint32_t command_result = 0;  // the command's own result
  int repeat = 1;             // -1: for ever
};

struct FakePdFault {
  uint32_t call_result = 0;
  uint32_t command_result = 0;
  bool omit_response_code = false;
};

struct FakePdDevice {
  std::string id;
  std::string location_paths;
  PtpResponder* camera = nullptr;
  bool still_capture = true;
  uint32_t device_type = PDDEVICETYPE_Camera;
  uint32_t open_error = 0;
  uint32_t advise_error = 0;
  int property_failures = 0;                  // the property query fails this often first
  std::map<uint32_t, FakePdFault> faults;     // by command id, for ever
  std::deque<FakePdAnswer> answers;           // data commands consume them
  int64_t announced_total = -1;               // a begin-read's total (-1: the payload's)
  bool omit_context = false;                  // a begin answers without a transfer context
  bool omit_total = false;                    // a begin-read answers without its total
  std::vector<uint32_t> extra_response_params;  // appended to every response's params
  bool omit_response_params = false;

  // What happened.
  std::vector<uint32_t> commands;    // command ids in order
  std::vector<uint64_t> asked;       // counts of the data commands
  std::vector<uint64_t> offered;     // write: bytes lent with each write command
  int opens = 0, closes = 0, advises = 0, unadvises = 0;
  bool removed = false;

  // The device's own state.
  std::map<uint64_t, pdreceiver_t*> receivers;  // by cookie
  bool in_transfer = false;
  bool writing = false;
  uint16_t op = 0;
  mtpparams_t params;
  std::vector<uint8_t> payload;  // read: what the device sends
  size_t offset = 0;
  uint16_t response = 0;
  mtpparams_t response_params;
  std::vector<uint8_t> written;
  uint32_t next_context = 1;
};

class FakePd {
 public:
  FakePd();
  ~FakePd();
  FakePd(const FakePd&) = delete;
  FakePd& operator=(const FakePd&) = delete;

  FakePdDevice& add(FakePdDevice device);
  // The device leaves: unlisted, its later commands fail as unplugged; its
  // receivers get the device-gone event and the watcher a removal.
  void remove(FakePdDevice& device);
  // Delivers an event to the device's receivers on the calling thread.
  void emit(FakePdDevice& device, const pdvalues_t& event);
  void notify(uint32_t change);

  static pdvalues_t event(const pdguid_t& id);
  static pdvalues_t object_added(const std::string& object_id, const pdguid_t& content);
  static pdvalues_t passed_event(uint16_t code, std::vector<uint32_t> params);

  uint32_t start_error = 0;
  uint32_t refresh_error = 0;
  uint32_t list_error = 0;
  int second_list_drops = 0;  // the second listing reports this many fewer
  int create_failures = 0;    // device objects refused first
  std::vector<pdinterface_t> extra_interfaces;  // interfaces without a device here
  int starts = 0, stops = 0, creates = 0, releases = 0;
  std::deque<std::unique_ptr<FakePdDevice>> devices;

  // --- the backend (static entries reach the one instance) ---
  // Held by every entry: the camera thread, transfer threads and the test's
  // own thread meet here. Tests that change a device while another thread
  // uses it take it too.
  std::recursive_mutex mutex;
  pdchange_fn watcher = nullptr;
  void* watcher_user = nullptr;
  uint64_t next_cookie = 1;
};

}  // namespace ob_test
