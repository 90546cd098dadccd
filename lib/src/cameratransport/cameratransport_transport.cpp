// The kind-independent transport: flags, the info, the event queue and the
// dispatch of the six callbacks to the kind of the camera.
#include "ob/cameratransport/cameratransport_transport.h"

#include "ob/core/core_log.h"
#include "ob/mtp/mtp_device.h"

// --- infos ---------------------------------------------------------------------------------

void transportinfo_init(transportinfo_t& obj) {
  obj.type = 4;
  string_init(obj.name);
  string_init(obj.id);
  obj.port = 0xFFFFFFFF;
  obj.handle = nullptr;
}

void transportinfo_free(transportinfo_t& obj) {
  string_free(obj.name);
  string_free(obj.id);
  obj.type = 4;
  obj.port = 0xFFFFFFFF;
  obj.handle = nullptr;
}

void transportinfo_copy(transportinfo_t& obj, const transportinfo_t& other) {
  if (&obj == &other) return;
  obj.type = other.type;
  string_copy(obj.name, other.name);
  string_copy(obj.id, other.id);
  obj.port = other.port;
  obj.handle = other.handle;
}

bool transportinfo_equals(const transportinfo_t& a, const transportinfo_t& b) {
  return a.type == b.type && string_eq(a.name, b.name);
}

void transportinfo_clear_list(array_t<transportinfo_t>& list) {
  for (uint64_t i = 0; i < array_size(list); ++i) transportinfo_free(*array_at(list, i));
  array_clear(list);
}

// --- transports ----------------------------------------------------------------------------

void transport_init(transport_t& obj) {
  obj.is_open = obj.is_lost = obj.has_hung = obj.has_issues = 0;
  transportinfo_init(obj.info);
  array_init(obj.events);
  usbtransport_init(obj.usb);
  testtransport_init(obj.test);
  pdtransport_init(obj.pd);
}

void transport_free(transport_t& obj) {
  transportinfo_free(obj.info);
  array_free(obj.events);
  usbtransport_free(obj.usb);
  testtransport_free(obj.test);
  pdtransport_free(obj.pd);
}

bool transport_open_kind(transport_t& obj, const transportinfo_t& info) {
  OB_ASSERT(obj.is_open == 0);
  obj.is_open = 1;
  obj.is_lost = obj.has_hung = obj.has_issues = 0;
  transportinfo_copy(obj.info, info);
  bool opened = false;
  switch (info.type) {
    case TRANSPORTTYPE_USB:
      opened = usbtransport_open(obj.usb, obj.info);
      break;
    case TRANSPORTTYPE_Test:
      opened = testtransport_open(obj.test, obj.info);
      break;
    case TRANSPORTTYPE_WPD:
      opened = pdtransport_open(obj.pd, obj.info);
      break;
    case 2:
      break;
    default:
      OB_ASSERT(!"unknown transport type");
      break;
  }
  if (!opened) obj.is_open = 0;
  return opened;
}

bool transport_open(transport_t& obj, const transportinfo_t& info, mtpdevice_t& device) {
  if (!transport_open_kind(obj, info)) return false;
  obj.session = &device;
  const bool ok = mtpdevice_setup(device, transport_execute, transport_read, transport_write,
                                  transport_has_activity, transport_next_event, transport_arm_latch,
                                  &obj);
  obj.is_open = ok ? 1 : 0;
  return ok;
}

void transport_close(transport_t& obj) {
  const bool lost_or_hung = obj.is_lost || obj.has_hung;
  switch (obj.info.type) {
    case TRANSPORTTYPE_USB:
      usbtransport_close(obj.usb, lost_or_hung);
      break;
    case TRANSPORTTYPE_Test:
      testtransport_close(obj.test);
      break;
    case TRANSPORTTYPE_WPD:
      pdtransport_close(obj.pd, lost_or_hung);
      break;
    case 2:
    case 4:  // never opened
      break;
    default:
      OB_ASSERT(!"unknown transport type");
      break;
  }
  obj.is_open = 0;
  obj.session = nullptr;
}

namespace {
void note_gone(transport_t& obj);
}  // namespace

uint32_t transport_update(transport_t& obj) {
  OB_ASSERT(!obj.is_lost);
  if (obj.has_hung || obj.has_issues) return TRANSPORTSTATUS_Hung;
  if (!obj.is_open) return 0;
  switch (obj.info.type) {
    case TRANSPORTTYPE_USB: {
      const uint32_t status = usbtransport_update(obj.usb, obj.events);
      // Found gone by its event transfer while idle: its session sends
      // nothing more and ends as lost at its next update, not at its next
      // transaction (or the detection pass that retires the transport).
      if ((status & USBSTATUS_NoDevice) != 0) note_gone(obj);
      return status;
    }
    case TRANSPORTTYPE_WPD:
      // A removal the device reported asks for a detection pass, which finds
      // it gone and closes it as lost.
      return (pdtransport_update(obj.pd, obj.events) & PDSTATUS_Removed) != 0 ? uint32_t(TRANSPORTSTATUS_Left) : 0u;
    case TRANSPORTTYPE_Test:
    case 2:
      return 0;
    default:
      OB_ASSERT(!"unknown transport type");
      return 0;
  }
}

void transport_set_lost(transport_t& obj) {
  OB_ASSERT(!obj.is_lost);
  obj.is_lost = 1;
}

void transport_set_issues(transport_t& obj) { obj.has_issues = 1; }

void transport_set_hung(transport_t& obj) {
  OB_ASSERT(!obj.has_hung);
  obj.has_hung = 1;
}

// --- the six callbacks -----------------------------------------------------------------------

namespace {

// A transport may be marked lost by the camera thread while a transfer thread
// works through it: its calls then fail at once, which is expected, not a fault.
bool usable(const transport_t& obj) {
  OB_ASSERT(obj.is_open);
  return obj.is_open && !obj.is_lost && !obj.has_hung;
}

// Only the portable-devices kind can tell a hung device from its errors (USB
// fails fast through its status word instead): a failed operation whose last
// service result means a hung or vanished device marks the transport hung.
void check_hang(transport_t& obj, uint16_t code) {
  if (code == MTPRESPONSE_OK || obj.info.type != TRANSPORTTYPE_WPD) return;
  if (!obj.has_hung && pdtransport_has_hung(obj.pd)) transport_set_hung(obj);
}

// A USB command whose answer did not come in time may still be carried out
// by the camera: its session learns so (a capture then waits for its photo).
void note_unanswered(transport_t& obj, uint16_t code) {
  if (code != MTPRESPONSE_OK && obj.session != nullptr && obj.info.type == TRANSPORTTYPE_USB && obj.usb.unanswered)
    obj.session->last_unanswered = true;
}

// A USB transaction that failed on an endpoint its clears could not free:
// its session names that, not the general error the transport returns.
void note_halt(transport_t& obj, uint16_t code) {
  if (code != MTPRESPONSE_OK && obj.session != nullptr && obj.info.type == TRANSPORTTYPE_USB && obj.usb.halt_stuck)
    obj.session->last_halt_stuck = true;
}

// A device found unplugged (a USB transfer said so, or detection no longer
// lists it): its session sends nothing more and names the unplug.
void note_gone(transport_t& obj) {
  if (obj.session == nullptr) return;
  const bool usb_gone = obj.info.type == TRANSPORTTYPE_USB && (obj.usb.status.load() & USBSTATUS_NoDevice) != 0;
  if (usb_gone || obj.is_lost) obj.session->device_gone = true;
}

// One transaction through the kind that owns the device: the same checks
// around every phase layout.
template <typename Usb, typename Test, typename Pd>
uint16_t dispatch(void* user, Usb usb, Test test, Pd pd) {
  transport_t& obj = *static_cast<transport_t*>(user);
  if (!usable(obj)) {
    note_gone(obj);
    return MTPRESPONSE_GeneralError;
  }
  uint16_t code = MTPRESPONSE_GeneralError;
  switch (obj.info.type) {
    case TRANSPORTTYPE_USB: code = usb(obj.usb); break;
    case TRANSPORTTYPE_Test: code = test(obj.test); break;
    case TRANSPORTTYPE_WPD: code = pd(obj.pd); break;
    case 2:
      break;
    default:
      OB_ASSERT(!"unknown transport type");
      break;
  }
  check_hang(obj, code);
  note_unanswered(obj, code);
  note_halt(obj, code);
  if (code != MTPRESPONSE_OK) note_gone(obj);
  return code;
}

}  // namespace

uint16_t transport_execute(uint8_t protocol, uint16_t op, const mtpparams_t& command,
                           mtpparams_t& response, uint32_t& transaction_id, void* user) {
  return dispatch(
      user,
      [&](usbtransport_t& t) { return usbtransport_execute(t, protocol, op, command, response, transaction_id); },
      [&](testtransport_t& t) { return testtransport_execute(t, protocol, op, command, response, transaction_id); },
      [&](pdtransport_t& t) { return pdtransport_execute(t, protocol, op, command, response, transaction_id); });
}

uint16_t transport_read(uint8_t protocol, uint16_t op, const mtpparams_t& command,
                        mtpparams_t& response, uint32_t& transaction_id, mtpbuffer_t& data,
                        void* user) {
  return dispatch(
      user,
      [&](usbtransport_t& t) { return usbtransport_read(t, protocol, op, command, response, transaction_id, data); },
      [&](testtransport_t& t) {
        return testtransport_read(t, protocol, op, command, response, transaction_id, data);
      },
      [&](pdtransport_t& t) { return pdtransport_read(t, protocol, op, command, response, transaction_id, data); });
}

uint16_t transport_write(uint8_t protocol, uint16_t op, const mtpparams_t& command,
                         mtpparams_t& response, uint32_t& transaction_id, mtpbuffer_t& data,
                         void* user) {
  return dispatch(
      user,
      [&](usbtransport_t& t) { return usbtransport_write(t, protocol, op, command, response, transaction_id, data); },
      [&](testtransport_t& t) {
        return testtransport_write(t, protocol, op, command, response, transaction_id, data);
      },
      [&](pdtransport_t& t) { return pdtransport_write(t, protocol, op, command, response, transaction_id, data); });
}

bool transport_has_activity(void* user) {
  transport_t& obj = *static_cast<transport_t*>(user);
  if (!usable(obj)) return false;
  return !array_is_empty(obj.events);
}

bool transport_next_event(mtpevent_t& event, void* user) {
  transport_t& obj = *static_cast<transport_t*>(user);
  if (!usable(obj) || array_is_empty(obj.events)) return false;
  event = *array_get(obj.events, 0);
  array_remove(obj.events, 0);
  return true;
}

void transport_arm_latch(int32_t index, void* user) {
  transport_t& obj = *static_cast<transport_t*>(user);
  if (!usable(obj)) return;
  switch (obj.info.type) {
    case TRANSPORTTYPE_USB:
      usbtransport_set_latch(obj.usb, index);
      break;
    case TRANSPORTTYPE_Test:
      testtransport_set_latch(obj.test, index);
      break;
    case TRANSPORTTYPE_WPD:
      pdtransport_set_latch(obj.pd, index);
      break;
    case 2:
      break;
    default:
      OB_ASSERT(!"unknown transport type");
      break;
  }
}
