#pragma once
// Cameras reached through the portable-devices service (see
// cameratransport_pd_backend.h): the driver (the service's device manager, the
// client identity every device is opened with, detection with the USB port of
// each device, the check that decides which devices are cameras, and the
// arrival and removal bits) and the transport of one opened camera (PTP
// operations as sequences of vendor-operation commands, and the service's
// events turned into PTP events).
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "ob/cameratransport/cameratransport_pd_backend.h"
#include "ob/core/core_string.h"
#include "ob/core/inline/core_array.h"
#include "ob/mtp/mtp_buffer.h"
#include "ob/mtp/mtp_transport.h"

struct transportinfo_t;

// --- identifiers of the command channel and its events ------------------------------------

// The vendor-operation command channel: its category, and the set of its keys.
constexpr pdguid_t PDGUID_VendorChannel = {0x4D545058, 0x1A2E, 0x4106, {0xA3, 0x57, 0x77, 0x1E, 0x08, 0x19, 0xFC, 0x56}};
// Keys every command carries.
constexpr pdguid_t PDGUID_CommandSet = {0xF0422A9C, 0x5DC8, 0x4440, {0xB5, 0xBD, 0x5D, 0xF2, 0x88, 0x35, 0x65, 0x8A}};
constexpr pdkey_t PDKEY_CommandCategory = {PDGUID_CommandSet, 1001};
constexpr pdkey_t PDKEY_CommandId = {PDGUID_CommandSet, 1002};
constexpr pdkey_t PDKEY_CommandResult = {PDGUID_CommandSet, 1003};

// The channel's commands.
enum : uint32_t {
  PDCOMMAND_Execute = 12,       // an operation without data phase
  PDCOMMAND_BeginRead = 13,     // an operation with data from the device
  PDCOMMAND_BeginWrite = 14,    // an operation with data to the device
  PDCOMMAND_ReadData = 15,
  PDCOMMAND_WriteData = 16,
  PDCOMMAND_EndTransfer = 17,
};

constexpr pdkey_t PDKEY_OperationCode = {PDGUID_VendorChannel, 1001};
constexpr pdkey_t PDKEY_OperationParams = {PDGUID_VendorChannel, 1002};
constexpr pdkey_t PDKEY_ResponseCode = {PDGUID_VendorChannel, 1003};
constexpr pdkey_t PDKEY_ResponseParams = {PDGUID_VendorChannel, 1004};
constexpr pdkey_t PDKEY_TransferContext = {PDGUID_VendorChannel, 1006};
constexpr pdkey_t PDKEY_TransferTotal = {PDGUID_VendorChannel, 1007};
constexpr pdkey_t PDKEY_BytesToRead = {PDGUID_VendorChannel, 1008};
constexpr pdkey_t PDKEY_BytesRead = {PDGUID_VendorChannel, 1009};
constexpr pdkey_t PDKEY_BytesToWrite = {PDGUID_VendorChannel, 1010};
constexpr pdkey_t PDKEY_BytesWritten = {PDGUID_VendorChannel, 1011};
constexpr pdkey_t PDKEY_TransferData = {PDGUID_VendorChannel, 1012};

// Event values.
constexpr pdguid_t PDGUID_EventSet = {0x15AB1953, 0xF817, 0x4FEF, {0xA9, 0x21, 0x56, 0x76, 0xE8, 0x38, 0xF6, 0xE0}};
constexpr pdkey_t PDKEY_EventId = {PDGUID_EventSet, 3};
constexpr pdguid_t PDGUID_VendorEventSet = {0x4D545058, 0xEF88, 0x4E4D, {0x95, 0xC3, 0x4F, 0x32, 0x7F, 0x72, 0x8A, 0x96}};
constexpr pdkey_t PDKEY_EventParams = {PDGUID_VendorEventSet, 1011};
constexpr pdguid_t PDGUID_ObjectSet = {0xEF6B490D, 0x5CD8, 0x437A, {0xAF, 0xFC, 0xDA, 0x8B, 0x60, 0xEE, 0x4A, 0x3C}};
constexpr pdkey_t PDKEY_ObjectId = {PDGUID_ObjectSet, 2};
constexpr pdkey_t PDKEY_ObjectContentType = {PDGUID_ObjectSet, 7};
constexpr pdguid_t PDGUID_FunctionalSet = {0x8F052D93, 0xABCA, 0x4FC5, {0xA5, 0xAC, 0xB0, 0x1D, 0xF4, 0xDB, 0xE5, 0x98}};
constexpr pdkey_t PDKEY_FunctionalCategory = {PDGUID_FunctionalSet, 2};

// Events.
constexpr pdguid_t PDGUID_EventDeviceGone = {0xE4CBCA1B, 0x6918, 0x48B9, {0x85, 0xEE, 0x02, 0xBE, 0x7C, 0x85, 0x0A, 0xF9}};
constexpr pdguid_t PDGUID_EventObjectAdded = {0xA726DA95, 0xE207, 0x4B02, {0x8D, 0x44, 0xBE, 0xF2, 0xE8, 0x6C, 0xBF, 0xFC}};
constexpr pdguid_t PDGUID_EventObjectRemoved = {0xBE82AB88, 0xA52C, 0x4823, {0x96, 0xE5, 0xD0, 0x27, 0x26, 0x71, 0xFC, 0x38}};
// A PTP event passed through by the class driver: its code in the upper 16
// bits of the first field over this base.
constexpr pdguid_t PDGUID_PassedEventBase = {0x00000000, 0x5738, 0x4FF2, {0x84, 0x45, 0xBE, 0x31, 0x26, 0x69, 0x10, 0x59}};
inline pdguid_t pdguid_passed_event(uint16_t code) {
  pdguid_t g = PDGUID_PassedEventBase;
  g.a = uint32_t(code) << 16;
  return g;
}

// Kinds of object content and functional objects, in this program's own
// numbering.
constexpr pdguid_t PDGUID_ContentImage = {0x0B1EC7A1, 0x0001, 0x4D50, {0x9C, 0x01, 0, 0, 0, 0, 0, 1}};
constexpr pdguid_t PDGUID_ContentVideo = {0x0B1EC7A1, 0x0001, 0x4D50, {0x9C, 0x01, 0, 0, 0, 0, 0, 2}};
constexpr pdguid_t PDGUID_ContentAudio = {0x0B1EC7A1, 0x0001, 0x4D50, {0x9C, 0x01, 0, 0, 0, 0, 0, 3}};
constexpr pdguid_t PDGUID_ContentFolder = {0x0B1EC7A1, 0x0001, 0x4D50, {0x9C, 0x01, 0, 0, 0, 0, 0, 4}};
constexpr pdguid_t PDGUID_FunctionStorage = {0x0B1EC7A1, 0x0002, 0x4D50, {0x9C, 0x01, 0, 0, 0, 0, 0, 1}};
constexpr pdguid_t PDGUID_FunctionStillCapture = {0x613CA327, 0xAB93, 0x4900, {0xB4, 0xFA, 0x89, 0x5B, 0xB5, 0x87, 0x4B, 0x79}};

// The device's own properties: its type (1 = camera).
constexpr pdguid_t PDGUID_DeviceSet = {0x26D4979A, 0xE643, 0x4626, {0x9E, 0x2B, 0x73, 0x6D, 0xC0, 0xC9, 0x2F, 0xDC}};
constexpr pdkey_t PDKEY_DeviceType = {PDGUID_DeviceSet, 15};
constexpr uint32_t PDDEVICETYPE_Camera = 1;

// The client identity.
constexpr pdguid_t PDGUID_ClientSet = {0x204D9F0C, 0x2292, 0x4080, {0x9F, 0x42, 0x40, 0x66, 0x4E, 0x70, 0xF8, 0x59}};
constexpr pdkey_t PDKEY_ClientName = {PDGUID_ClientSet, 2};
constexpr pdkey_t PDKEY_ClientMajor = {PDGUID_ClientSet, 3};
constexpr pdkey_t PDKEY_ClientMinor = {PDGUID_ClientSet, 4};
constexpr pdkey_t PDKEY_ClientRevision = {PDGUID_ClientSet, 5};
constexpr pdkey_t PDKEY_ClientQuality = {PDGUID_ClientSet, 8};

// --- the transport -------------------------------------------------------------------------

// Bits of pdtransport_update.
enum : uint32_t { PDSTATUS_Removed = 0x2 };

struct pdtransport_t {
  pddevice_t* device = nullptr;  // null while closed
  uint64_t cookie = 0;
  bool advised = false;
  pdreceiver_t* receiver = nullptr;  // one reference
  uint32_t last_error = 0;           // the last failing result; only close clears it
  std::mutex events_mutex;           // guards `events`
  std::vector<pdvalues_t> events;    // received from the service, not yet translated
  int32_t latch = -1;                // the trigger latch of the next operation
  // Largest count one data command asks for or offers; the device's counts
  // are 32-bit. Tests lower it.
  uint32_t max_chunk = 0xFFFFFFFF;
};

void pdtransport_init(pdtransport_t& obj);
void pdtransport_free(pdtransport_t& obj);
bool pdtransport_open(pdtransport_t& obj, const transportinfo_t& info);
// `lost`: the device was lost or found hung; it is not unregistered then.
void pdtransport_close(pdtransport_t& obj, bool lost);
uint16_t pdtransport_execute(pdtransport_t& obj, uint8_t protocol, uint16_t op, const mtpparams_t& command,
                             mtpparams_t& response, uint32_t& transaction_id);
uint16_t pdtransport_read(pdtransport_t& obj, uint8_t protocol, uint16_t op, const mtpparams_t& command,
                          mtpparams_t& response, uint32_t& transaction_id, mtpbuffer_t& data);
uint16_t pdtransport_write(pdtransport_t& obj, uint8_t protocol, uint16_t op, const mtpparams_t& command,
                           mtpparams_t& response, uint32_t& transaction_id, mtpbuffer_t& data);
inline void pdtransport_set_latch(pdtransport_t& obj, int32_t index) { obj.latch = index; }
inline bool pdtransport_has_hung(const pdtransport_t& obj) { return pd_has_hung(obj.last_error); }
// From the receiver, on any thread.
void pdtransport_queue_event(pdtransport_t& obj, const pdvalues_t& event);
// Translates the queued events into PTP events appended to `events`; returns
// PDSTATUS_Removed when the device reported its removal.
uint32_t pdtransport_update(pdtransport_t& obj, array_t<mtpevent_t>& events);

// The size of the next data command: everything still missing, at most
// `max_chunk`, never 0 while something is missing.
uint32_t pdtransport_chunk_size(uint64_t missing, uint32_t max_chunk);
// The PTP object handle of an object identifier: the hexadecimal digits after
// its first character, up to the first other character. False for an
// identifier shorter than 2 characters.
bool pdtransport_object_handle(const std::string& id, uint32_t& handle);

// --- the driver ------------------------------------------------------------------------------

struct pdport_t {
  std::string path;   // the device interface path
  std::string paths;  // its first location path
  int32_t port = -1;
};

struct pddetector_t {
  std::atomic<uint32_t> changes{0};  // PDCHANGE_* since the last poll
  std::atomic<bool> ports_stale{true};
  bool watching = false;
  std::vector<pdport_t> ports;
  std::vector<std::string> port_keys;  // location-path prefixes of the USB host roots
};

struct pddriver_t {
  pddetector_t detector;
  bool is_open = false;  // the manager is held
  pdvalues_t client;     // the client identity; infos lend it as their handle
};

void pddriver_init(pddriver_t& obj);
void pddriver_free(pddriver_t& obj);
bool pddriver_open(pddriver_t& obj);
void pddriver_close(pddriver_t& obj);
bool pddriver_detect(pddriver_t& obj, array_t<transportinfo_t>& list);
bool pddriver_accepts(pddriver_t& obj, const transportinfo_t& info);
uint32_t pddriver_update(pddriver_t& obj);

// The port of a location path: the index of its USB host root (the text before
// the first "#USB(") among the roots seen since the last rebuild; -1 without one.
int32_t pddetector_port_index(pddetector_t& obj, const std::string& paths);
void pddetector_assign_port(pddetector_t& obj, transportinfo_t& info);
void pddetector_on_change(uint32_t change, void* user);
