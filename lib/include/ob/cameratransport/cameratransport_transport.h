#pragma once
// transport_t: what carries one device session's PTP operations to one camera,
// and trdriver_t, the set of drivers that list the cameras of each kind.
//
// Kinds (TransportType, core_vocab.h): USB through libusb, the portable-devices
// service (kind WPD, through its backend, cameratransport_pd.h) and simulated
// test cameras. The system's portable-devices backend lists no devices here,
// so every camera with a PTP interface goes over USB; the reserved kind 2
// never opens.
//
// A transport opens one listed camera, attaches itself to the device session
// through the six callbacks of mtp_transport.h, runs the transactions, queues
// the camera's events and waits on trigger latches. A transport is used by one
// thread at a time (the camera thread, or the thread that holds its pinned
// device); what libusb's event handling touches from other threads is guarded
// inside the USB record.
#include <atomic>
#include <cstdint>

#include "ob/cameratransport/cameratransport_pd.h"
#include "ob/cameratransport/cameratransport_test.h"
#include "ob/cameratransport/cameratransport_usb.h"
#include "ob/core/core_config.h"
#include "ob/core/core_string.h"
#include "ob/core/core_vocab.h"
#include "ob/core/inline/core_array.h"
#include "ob/mtp/mtp_transport.h"

struct mtpdevice_t;

// Status bits of a poll (transport_update, trdriver_update): any of them asks
// the transport manager for a detection pass.
enum : uint32_t {
  TRANSPORTSTATUS_Arrived = 0x1,  // cameras arrived (hot-plug, more test cameras)
  TRANSPORTSTATUS_Left = 0x2,     // a camera left or its device vanished
  TRANSPORTSTATUS_Hung = 0x4,     // a transport hung or has communication issues
};

// One detected camera. Two infos are the same camera when type and name are
// equal; id, port and handle are not compared.
struct transportinfo_t {
  uint8_t type = 4;            // TransportType; 4 for none
  string_t name;               // the key of the camera within its kind
  string_t id;                 // readable identity (USB: bus.port.address; Test: serial)
  uint32_t port = 0xFFFFFFFF;  // chooses the download pool (USB: bus number)
  void* handle = nullptr;      // kind-specific, not owned (USB: the libusb context)
};

void transportinfo_init(transportinfo_t& obj);
void transportinfo_free(transportinfo_t& obj);
void transportinfo_copy(transportinfo_t& obj, const transportinfo_t& other);
bool transportinfo_equals(const transportinfo_t& a, const transportinfo_t& b);
// Frees every info of the list and empties it.
void transportinfo_clear_list(array_t<transportinfo_t>& list);

// The camera thread marks a transport lost while a transfer thread may be
// working through it, and a transfer thread may find it hung while the camera
// thread polls it: the four flags are read and written by both threads.
struct transport_t {
  std::atomic<uint8_t> is_open{0};
  std::atomic<uint8_t> is_lost{0};
  std::atomic<uint8_t> has_hung{0};
  std::atomic<uint8_t> has_issues{0};
  transportinfo_t info;
  array_t<mtpevent_t> events;  // received, not yet taken; oldest first
  // The session set up on this transport (transport_open): told of commands
  // that went out without an answer in time. Used only by the thread that
  // holds the device.
  mtpdevice_t* session = nullptr;
  usbtransport_t usb;
  testtransport_t test;
  pdtransport_t pd;
};

void transport_init(transport_t& obj);
void transport_free(transport_t& obj);
// Opens the camera of `info` and sets up the device session through the six
// callbacks. When the kind opened but the set-up failed the kind stays open
// (transport_close still closes it) and the result is false.
bool transport_open(transport_t& obj, const transportinfo_t& info, mtpdevice_t& device);
// Opens only the kind, without a device session (used by the device session's
// set-up above and by tests of a kind).
bool transport_open_kind(transport_t& obj, const transportinfo_t& info);
void transport_close(transport_t& obj);
// Status bits; on the camera thread, only for transports not pinned.
uint32_t transport_update(transport_t& obj);

inline const transportinfo_t& transport_info(const transport_t& obj) { return obj.info; }
inline bool transport_is_open(const transport_t& obj) { return obj.is_open != 0; }
inline bool transport_is_lost(const transport_t& obj) { return obj.is_lost != 0; }
inline bool transport_has_hung(const transport_t& obj) { return obj.has_hung != 0; }
inline bool transport_has_issues(const transport_t& obj) { return obj.has_issues != 0; }
void transport_set_lost(transport_t& obj);
void transport_set_issues(transport_t& obj);
void transport_set_hung(transport_t& obj);

// The six callbacks; `user` is the transport_t.
uint16_t transport_execute(uint8_t protocol, uint16_t op, const mtpparams_t& command,
                           mtpparams_t& response, uint32_t& transaction_id, void* user);
uint16_t transport_read(uint8_t protocol, uint16_t op, const mtpparams_t& command,
                        mtpparams_t& response, uint32_t& transaction_id, mtpbuffer_t& data,
                        void* user);
uint16_t transport_write(uint8_t protocol, uint16_t op, const mtpparams_t& command,
                         mtpparams_t& response, uint32_t& transaction_id, mtpbuffer_t& data,
                         void* user);
bool transport_has_activity(void* user);
bool transport_next_event(mtpevent_t& event, void* user);
void transport_arm_latch(int32_t index, void* user);

// --- the driver set ------------------------------------------------------------------

struct trdriver_t {
  usbdriver_t usb;
  testdriver_t test;
  pddriver_t pd;
  uint8_t enabled[4] = {};  // by TransportType 0..3
  uint8_t open[4] = {};
  Config backend;           // "obcamera.transport_backend"; selects nothing
};

void trdriver_init(trdriver_t& obj);
void trdriver_free(trdriver_t& obj);
void trdriver_open(trdriver_t& obj);
void trdriver_close(trdriver_t& obj);
// Each open driver appends its cameras (USB, portable devices, then Test); true when every open
// driver succeeded.
bool trdriver_detect(trdriver_t& obj, array_t<transportinfo_t>& list);
bool trdriver_accepts(trdriver_t& obj, const transportinfo_t& info);
bool trdriver_is_disabled(const trdriver_t& obj, uint8_t type);
uint32_t trdriver_update(trdriver_t& obj);
bool trdriver_sync_usb(trdriver_t& obj);
bool trdriver_backend_changed(trdriver_t& obj);
