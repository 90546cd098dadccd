#pragma once
// The portable-devices service, as the driver and transport of that kind see
// it. On some systems a camera bound to the system's own media-transfer class
// driver is reached only through such a service: raw PTP operations travel
// down its vendor-operation command channel, and the device's events come back
// through a receiver the service calls on threads of its own.
//
// This is our own small model of that service: a table of calls (the backend),
// a value record for command parameters and results (pdvalues_t, keyed by a
// set identifier plus a number), and 32-bit result codes where 0 is success.
// The program's backend on this system has no such service: it lists no
// devices and opens none, so every PTP camera is reached over USB. Tests
// install a backend of their own that routes the command channel to simulated
// cameras.
#include <atomic>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

// --- result codes ------------------------------------------------------------------------
// 0 is success; every other value is a failure, qualified successes included.
enum : uint32_t {
  PDRESULT_Ok = 0,
  PDRESULT_Qualified = 1,            // "succeeded, but": still a failure for us
  // Failure classes that mean the device hung or went away.
  PDRESULT_PathGone = 2,             // the device's path no longer exists
  PDRESULT_DeviceFault = 31,         // the device stopped functioning
  PDRESULT_WaitExpired = 121,        // a wait for the device ran out
  PDRESULT_IoFault = 1117,           // an I/O fault on the device
  PDRESULT_Unplugged = 1167,         // the device is not connected
  PDRESULT_TimedOut = 1460,          // an operation ran out of time
  PDRESULT_DeviceNotOpen = 0x802A0002,
  PDRESULT_DeviceHung = 0x802A0006,
  // Other failures.
  PDRESULT_Failed = 0x80004005,
  PDRESULT_NoMemory = 0x8007000E,
  PDRESULT_BadArgument = 0x80070057,
  PDRESULT_NoSuchValue = 0x80070490,
  PDRESULT_WrongType = 0x8007000D,
  PDRESULT_Busy = 0x800700AA,
};

// --- identifiers -------------------------------------------------------------------------

struct pdguid_t {
  uint32_t a = 0;
  uint16_t b = 0, c = 0;
  uint8_t d[8] = {};
};
inline bool operator==(const pdguid_t& x, const pdguid_t& y) {
  return x.a == y.a && x.b == y.b && x.c == y.c && std::memcmp(x.d, y.d, 8) == 0;
}
inline bool pdguid_is_zero(const pdguid_t& g) { return g == pdguid_t(); }

// A value's key: the set it belongs to and its number within the set.
struct pdkey_t {
  pdguid_t set;
  uint32_t id = 0;
};
inline bool operator==(const pdkey_t& x, const pdkey_t& y) { return x.id == y.id && x.set == y.set; }

// --- values ------------------------------------------------------------------------------

enum : uint8_t {
  PDVALUE_Empty = 0,
  PDVALUE_Int8,
  PDVALUE_UInt8,
  PDVALUE_Int16,
  PDVALUE_UInt16,
  PDVALUE_Int32,
  PDVALUE_UInt32,
  PDVALUE_Int64,
  PDVALUE_UInt64,
  PDVALUE_Float,
  PDVALUE_Double,
  PDVALUE_Bool,
  PDVALUE_Error,  // a result code
  PDVALUE_Text,
  PDVALUE_Guid,
  PDVALUE_Bytes,
  PDVALUE_List,   // a collection of values
};

struct pdvalue_t {
  uint8_t type = PDVALUE_Empty;
  int64_t i = 0;     // the integer kinds, Bool and Error
  double real = 0;   // Float, Double
  std::string text;
  pdguid_t guid;
  // Bytes: `data` points at `owned` or, for a buffer lent for one command, at
  // the caller's memory; a null `data` is a missing buffer (`size` may still
  // be reported).
  const uint8_t* data = nullptr;
  uint64_t size = 0;
  std::vector<uint8_t> owned;
  std::vector<pdvalue_t> list;

  pdvalue_t() = default;
  pdvalue_t(const pdvalue_t& other) { *this = other; }
  pdvalue_t& operator=(const pdvalue_t& other);
};

pdvalue_t pdvalue_int(uint8_t type, int64_t v);  // any integer kind, Bool, Error
pdvalue_t pdvalue_uint32(uint32_t v);
pdvalue_t pdvalue_text(const std::string& v);
pdvalue_t pdvalue_guid(const pdguid_t& v);
pdvalue_t pdvalue_bytes(const uint8_t* data, uint64_t size);  // copies
pdvalue_t pdvalue_lent_bytes(uint8_t* data, uint64_t size);   // refers to the caller's memory

// The numeric value of any number kind (signed kinds sign-extended, reals
// truncated toward zero, wider kinds cut to their low 32 bits, Bool 1 or 0);
// 0 for anything else.
uint32_t pdvalue_to_uint32(const pdvalue_t& v);
// The text form of a value, for log lines.
std::string pdvalue_to_string(const pdvalue_t& v);

// An ordered set of keyed values: command parameters, results, events, the
// client identity and device properties. Setting a key replaces its value.
struct pdvalues_t {
  std::vector<pdkey_t> keys;
  std::vector<pdvalue_t> values;
};

void pdvalues_clear(pdvalues_t& obj);
void pdvalues_set(pdvalues_t& obj, const pdkey_t& key, const pdvalue_t& value);
// Null when the key is missing.
const pdvalue_t* pdvalues_find(const pdvalues_t& obj, const pdkey_t& key);
// Typed getters: PDRESULT_NoSuchValue for a missing key, PDRESULT_WrongType
// for a value of another kind.
uint32_t pdvalues_get_uint32(const pdvalues_t& obj, const pdkey_t& key, uint32_t& out);
uint32_t pdvalues_get_uint64(const pdvalues_t& obj, const pdkey_t& key, uint64_t& out);
uint32_t pdvalues_get_error(const pdvalues_t& obj, const pdkey_t& key, uint32_t& out);
uint32_t pdvalues_get_text(const pdvalues_t& obj, const pdkey_t& key, std::string& out);
uint32_t pdvalues_get_guid(const pdvalues_t& obj, const pdkey_t& key, pdguid_t& out);
uint32_t pdvalues_get_bytes(const pdvalues_t& obj, const pdkey_t& key, const uint8_t*& data, uint64_t& size);
uint32_t pdvalues_get_list(const pdvalues_t& obj, const pdkey_t& key, const std::vector<pdvalue_t>*& out);
// One line per entry: "\n<indent blanks><key name>: <value>"; lists print one
// element per line two blanks further in.
void pdvalues_to_string(const pdvalues_t& obj, std::string& out, int indent);

// --- the event receiver ------------------------------------------------------------------
// What a transport registers with a device: the service calls it on a thread
// of its own for every event of that device. Reference counted; the service
// holds a reference while the receiver is registered.
struct pdtransport_t;
struct pdreceiver_t {
  std::atomic<int32_t> refs{1};
  std::mutex mutex;  // guards `owner` against a close racing an event
  pdtransport_t* owner = nullptr;
};
pdreceiver_t* pdreceiver_create(pdtransport_t* owner);
void pdreceiver_retain(pdreceiver_t* obj);
void pdreceiver_release(pdreceiver_t* obj);  // frees at zero
// Hands the event to the owner; nothing once the owner let go.
void pdreceiver_on_event(pdreceiver_t* obj, const pdvalues_t& event);

// --- the backend -------------------------------------------------------------------------

struct pddevice_t;  // the backend's own device object

// One device interface of the system's device list: its path (the device
// identifier the manager lists) and the first of its location paths.
struct pdinterface_t {
  std::string path;
  std::string location_paths;  // empty when the device has none
};

enum : uint32_t {
  PDCHANGE_Arrived = 0x1,
  PDCHANGE_Removed = 0x2,
};
typedef void (*pdchange_fn)(uint32_t change, void* user);

struct pdbackend_t {
  // The manager, on the camera thread.
  uint32_t (*start)();  // joins the service on the calling thread
  void (*stop)();
  uint32_t (*refresh)();
  // With `ids` null only the count; else at most `count` identifiers and the
  // number written.
  uint32_t (*list_devices)(std::vector<std::string>* ids, uint32_t& count);
  uint32_t (*list_interfaces)(std::vector<pdinterface_t>& out);
  // Arrival and removal notifications; null `fn` stops them.
  uint32_t (*watch)(pdchange_fn fn, void* user);

  // Devices, on whichever thread holds the device.
  uint32_t (*create_device)(pddevice_t** out);
  void (*release_device)(pddevice_t* dev);
  uint32_t (*open)(pddevice_t* dev, const char* id, const pdvalues_t& client);
  uint32_t (*close)(pddevice_t* dev);
  uint32_t (*send_command)(pddevice_t* dev, const pdvalues_t& params, pdvalues_t& results);
  uint32_t (*advise)(pddevice_t* dev, pdreceiver_t* receiver, uint64_t& cookie);
  uint32_t (*unadvise)(pddevice_t* dev, uint64_t cookie);
  uint32_t (*functional_categories)(pddevice_t* dev, std::vector<pdvalue_t>& out);
  uint32_t (*device_properties)(pddevice_t* dev, pdvalues_t& out);
};

// The backend in use: the system's unless a test installed another.
const pdbackend_t& pdbackend();
// Installs `backend` (kept by address); null restores the system's. Only
// while no portable-devices driver is open.
void pdbackend_set(const pdbackend_t* backend);
const pdbackend_t& pdbackend_system();

// --- checks and names --------------------------------------------------------------------

// Non-zero results (qualified successes included): logs Error
// "<message>: <code hex> - <text>" in category Camera and returns true.
bool pd_check_error(uint32_t result, const char* message);
// The short text of a result code.
const char* pd_result_text(uint32_t result);
// True exactly for the failure classes that mean the device hung or went away.
bool pd_has_hung(uint32_t result);
// Names of the identifiers and keys this program uses; "unknown" otherwise.
const char* pd_guid_name(const pdguid_t& guid);
const char* pd_key_name(const pdkey_t& key);
