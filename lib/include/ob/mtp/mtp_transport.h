#pragma once
// The six callbacks through which a device session reaches its camera. A
// transport (USB, the platform's portable-devices service, a simulated camera,
// a test double) installs them with mtpdevice_setup together with its own
// context pointer, which comes back as `user` in every call.
//
// The transport numbers transactions (OpenSession is transaction 0, then 1, 2,
// 3 ...), opens and reopens the session, checks containers and applies wire
// time-outs; the session only sees response codes and payloads.
#include <cstdint>

#include "ob/mtp/mtp_ptpcodes.h"

struct mtpbuffer_t;

// A counted parameter list: commands carry at most 5 values, responses at most 8.
struct mtpparams_t {
  uint32_t count = 0;
  uint32_t values[8] = {};
};

// One event taken from the transport's queue.
struct mtpevent_t {
  uint16_t code = 0;
  uint32_t param = 0;  // the first parameter, 0 when the event has none
};

// One transaction without a data phase.
typedef uint16_t (*mtpdevice_execute_fn)(uint8_t protocol, uint16_t op, const mtpparams_t& command,
                                         mtpparams_t& response, uint32_t& transaction_id,
                                         void* user);
// One transaction with a data-in phase: `data` receives the payload.
typedef uint16_t (*mtpdevice_read_fn)(uint8_t protocol, uint16_t op, const mtpparams_t& command,
                                      mtpparams_t& response, uint32_t& transaction_id,
                                      mtpbuffer_t& data, void* user);
// One transaction with a data-out phase: the payload of `data` is sent.
typedef uint16_t (*mtpdevice_write_fn)(uint8_t protocol, uint16_t op, const mtpparams_t& command,
                                       mtpparams_t& response, uint32_t& transaction_id,
                                       mtpbuffer_t& data, void* user);
// True when the transport holds queued events (the session then polls at once).
typedef bool (*mtpdevice_activity_fn)(void* user);
// Takes the next queued event; false when there is none.
typedef bool (*mtpdevice_event_fn)(mtpevent_t& event, void* user);
// Holds the transport's next command until trigger latch `index` releases.
typedef void (*mtpdevice_latch_fn)(int32_t index, void* user);
