// The portable-devices model: values, the system's backend (no such service
// here), result checks and the names of the identifiers in log lines.
#include "ob/cameratransport/cameratransport_pd_backend.h"

#include <cinttypes>
#include <cstdio>
#include <new>

#include "ob/cameratransport/cameratransport_pd.h"
#include "ob/core/core_log.h"

// --- values ------------------------------------------------------------------------------

pdvalue_t& pdvalue_t::operator=(const pdvalue_t& other) {
  if (this == &other) return *this;
  // The fields are copied one by one because data may point into this object's own buffer. A
  // member-wise copy would leave the new value pointing into the source's buffer, which dangles
  // once the source goes.
  type = other.type;
  i = other.i;
  real = other.real;
  text = other.text;
  guid = other.guid;
  size = other.size;
  // A copy of an owned buffer points at its own copy; a lent one stays lent.
  const bool own = other.data != nullptr && other.data == other.owned.data();
  // When owned has room for at least one byte, owned.data() is not null even for an empty source.
  // So a copied empty buffer still differs from a missing one, whose data is null.
  owned.reserve(other.owned.size() + 1);  // never a null block, also when empty
  owned = other.owned;
  // A lent pointer is taken over as it is, so both values then refer to the lender's memory and
  // neither may outlive it.
  data = own ? owned.data() : other.data;
  list = other.list;
  return *this;
}

// Every integer type shares the signed 64-bit field i, and type alone says how to read it back. An
// unsigned 64-bit number above the signed range is stored as its bit pattern, and
// pdvalues_get_uint64 casts it back to the same number.
pdvalue_t pdvalue_int(uint8_t type, int64_t v) {
  pdvalue_t out;
  out.type = type;
  out.i = v;
  return out;
}
// Widening from unsigned keeps the number positive: 0xFFFFFFFF is stored as 4294967295, not as -1.
pdvalue_t pdvalue_uint32(uint32_t v) { return pdvalue_int(PDVALUE_UInt32, v); }
pdvalue_t pdvalue_text(const std::string& v) {
  pdvalue_t out;
  out.type = PDVALUE_Text;
  out.text = v;
  return out;
}
pdvalue_t pdvalue_guid(const pdguid_t& v) {
  pdvalue_t out;
  out.type = PDVALUE_Guid;
  out.guid = v;
  return out;
}
// Makes a private copy, so the caller may free or reuse its memory at once. With null data nothing
// is copied and data stays null, yet size is still recorded; readers therefore have to test data
// and not rely on size alone.
pdvalue_t pdvalue_bytes(const uint8_t* data, uint64_t size) {
  pdvalue_t out;
  out.type = PDVALUE_Bytes;
  if (data != nullptr) {
    out.owned.reserve(size + 1);  // an empty buffer is still a buffer, not a missing one
    out.owned.assign(data, data + size);
    out.data = out.owned.data();
  }
  out.size = size;
  return out;
}
// Stores just the pointer, so the caller keeps ownership and the memory must stay valid while the
// value or a copy of it is in use. The transfer loops rely on this to hand over payload memory
// without copying it.
pdvalue_t pdvalue_lent_bytes(uint8_t* data, uint64_t size) {
  pdvalue_t out;
  out.type = PDVALUE_Bytes;
  out.data = data;
  out.size = size;
  return out;
}

// Converts leniently, unlike the typed getters below, and suits numbers whose type the device
// chooses. Types without a numeric meaning here, such as text, identifiers, lists and errors, give
// 0, which can't be told apart from a real 0.
uint32_t pdvalue_to_uint32(const pdvalue_t& v) {
  switch (v.type) {
    // Small signed types are sign-extended before the cast to unsigned, so an Int8 of -1 becomes
    // 0xFFFFFFFF and not 0xFF.
    case PDVALUE_Int8: return uint32_t(int32_t(int8_t(v.i)));
    case PDVALUE_Int16: return uint32_t(int32_t(int16_t(v.i)));
    case PDVALUE_UInt8: return uint8_t(v.i);
    case PDVALUE_UInt16: return uint16_t(v.i);
    case PDVALUE_Int32:
    case PDVALUE_UInt32:
    case PDVALUE_Int64:
    // Wider values keep their low 32 bits: 0x100000005 gives 5.
    case PDVALUE_UInt64: return uint32_t(uint64_t(v.i));
    case PDVALUE_Float:
    case PDVALUE_Double: {
      // Truncated toward zero; values outside 64 bits give 0 rather than
      // undefined conversions.
      if (!(v.real > -9.2e18 && v.real < 9.2e18)) return 0;
      // Going through int64_t keeps negative numbers defined: -1.5 truncates to -1 and comes out
      // as 0xFFFFFFFF, while 4294967298.7 wraps to 2. NaN fails both comparisons above and has
      // already returned 0.
      return uint32_t(uint64_t(int64_t(v.real)));
    }
    case PDVALUE_Bool: return v.i != 0 ? 1 : 0;
    default: return 0;
  }
}

// Gives text for log lines and not for reading back: byte buffers are cut short and unknown types
// become a placeholder. A list also ends in that placeholder, so pdvalues_to_string expands lists
// itself before it calls this for the elements.
std::string pdvalue_to_string(const pdvalue_t& v) {
  char text[64];
  switch (v.type) {
    case PDVALUE_Empty: return "<empty>";
    case PDVALUE_Int8:
    case PDVALUE_Int16:
    case PDVALUE_Int32: std::snprintf(text, sizeof(text), "%d", int32_t(v.i)); return text;
    case PDVALUE_UInt8:
    case PDVALUE_UInt16:
    case PDVALUE_UInt32: std::snprintf(text, sizeof(text), "%u", uint32_t(v.i)); return text;
    case PDVALUE_Int64: std::snprintf(text, sizeof(text), "%" PRId64, v.i); return text;
    case PDVALUE_UInt64: std::snprintf(text, sizeof(text), "%" PRIu64, uint64_t(v.i)); return text;
    case PDVALUE_Float:
    case PDVALUE_Double: std::snprintf(text, sizeof(text), "%f", v.real); return text;
    case PDVALUE_Bool: return v.i != 0 ? "true" : "false";
    case PDVALUE_Error: return pd_result_text(uint32_t(v.i));
    case PDVALUE_Text: return v.text;
    case PDVALUE_Guid: return pd_guid_name(v.guid);
    case PDVALUE_Bytes: {
      std::string out;
      // At most 32 bytes are printed, whatever the size, which keeps bulk transfer data out of the
      // log. A null buffer prints nothing even when its size isn't 0.
      const uint64_t n = v.data == nullptr ? 0 : (v.size < 32 ? v.size : 32);
      for (uint64_t k = 0; k < n; ++k) {
        std::snprintf(text, sizeof(text), "%u, ", unsigned(v.data[k]));
        out += text;
      }
      return out;
    }
    default: std::snprintf(text, sizeof(text), "<%d not handled>", int(v.type)); return text;
  }
}

// Keys and values are parallel vectors in which entry k of one belongs to entry k of the other, so
// they must always change together.
void pdvalues_clear(pdvalues_t& obj) {
  obj.keys.clear();
  obj.values.clear();
}

// Replaces the value of a key that is already present and appends otherwise, so a key occurs at
// most once and entries keep the order of their first insertion. The search is linear, which suits
// the handful of entries a command carries.
void pdvalues_set(pdvalues_t& obj, const pdkey_t& key, const pdvalue_t& value) {
  for (size_t k = 0; k < obj.keys.size(); ++k) {
    if (obj.keys[k] == key) {
      obj.values[k] = value;
      return;
    }
  }
  obj.keys.push_back(key);
  obj.values.push_back(value);
}

// The pointer returned leads into the values vector. Adding a key or clearing the set can
// invalidate it, so use it before changing obj.
const pdvalue_t* pdvalues_find(const pdvalues_t& obj, const pdkey_t& key) {
  for (size_t k = 0; k < obj.keys.size(); ++k)
    if (obj.keys[k] == key) return &obj.values[k];
  return nullptr;
}

namespace {

// Tells a missing key from a value of another type and converts nothing: an Int32 under a key read
// as UInt32 gives PDRESULT_WrongType. On a wrong type out still points at the value, so callers
// have to go by the result and not by the pointer.
uint32_t find_typed(const pdvalues_t& obj, const pdkey_t& key, uint8_t type, const pdvalue_t*& out) {
  out = pdvalues_find(obj, key);
  if (out == nullptr) return PDRESULT_NoSuchValue;
  return out->type == type ? PDRESULT_Ok : PDRESULT_WrongType;
}

}  // namespace

// As with the other typed getters, out is written only on success. Callers can preset a default
// and find it unchanged after a failure.
uint32_t pdvalues_get_uint32(const pdvalues_t& obj, const pdkey_t& key, uint32_t& out) {
  const pdvalue_t* v = nullptr;
  const uint32_t rc = find_typed(obj, key, PDVALUE_UInt32, v);
  if (rc == PDRESULT_Ok) out = uint32_t(v->i);
  return rc;
}
uint32_t pdvalues_get_uint64(const pdvalues_t& obj, const pdkey_t& key, uint64_t& out) {
  const pdvalue_t* v = nullptr;
  const uint32_t rc = find_typed(obj, key, PDVALUE_UInt64, v);
  if (rc == PDRESULT_Ok) out = uint64_t(v->i);
  return rc;
}
// Two results are in play here: the return value says whether an error entry was found, and out
// holds the result stored in it. A caller needs to check both.
uint32_t pdvalues_get_error(const pdvalues_t& obj, const pdkey_t& key, uint32_t& out) {
  const pdvalue_t* v = nullptr;
  const uint32_t rc = find_typed(obj, key, PDVALUE_Error, v);
  if (rc == PDRESULT_Ok) out = uint32_t(v->i);
  return rc;
}
// Copies the text, so it stays valid after obj is cleared. The transfer functions need that,
// because they keep the context while they reuse the result set for later commands.
uint32_t pdvalues_get_text(const pdvalues_t& obj, const pdkey_t& key, std::string& out) {
  const pdvalue_t* v = nullptr;
  const uint32_t rc = find_typed(obj, key, PDVALUE_Text, v);
  if (rc == PDRESULT_Ok) out = v->text;
  return rc;
}
uint32_t pdvalues_get_guid(const pdvalues_t& obj, const pdkey_t& key, pdguid_t& out) {
  const pdvalue_t* v = nullptr;
  const uint32_t rc = find_typed(obj, key, PDVALUE_Guid, v);
  if (rc == PDRESULT_Ok) out = v->guid;
  return rc;
}
// Lends the buffer rather than copying it: data is valid only while obj keeps this value. Success
// doesn't promise a buffer, since a Bytes value may hold a null pointer.
uint32_t pdvalues_get_bytes(const pdvalues_t& obj, const pdkey_t& key, const uint8_t*& data, uint64_t& size) {
  const pdvalue_t* v = nullptr;
  const uint32_t rc = find_typed(obj, key, PDVALUE_Bytes, v);
  if (rc == PDRESULT_Ok) {
    data = v->data;
    size = v->size;
  }
  return rc;
}
// The list is lent from obj as well and must be read before obj is changed or cleared.
uint32_t pdvalues_get_list(const pdvalues_t& obj, const pdkey_t& key, const std::vector<pdvalue_t>*& out) {
  const pdvalue_t* v = nullptr;
  const uint32_t rc = find_typed(obj, key, PDVALUE_List, v);
  if (rc == PDRESULT_Ok) out = &v->list;
  return rc;
}

// Appends to out without clearing it and starts each entry on a new line. With an indent of 2, an
// operation code of 4097 adds a line break, two spaces and "OPERATION_CODE: 4097". List elements
// follow on lines of their own, two spaces deeper, and a negative indent counts as 0.
void pdvalues_to_string(const pdvalues_t& obj, std::string& out, int indent) {
  for (size_t k = 0; k < obj.keys.size(); ++k) {
    out += "\n" + std::string(size_t(indent < 0 ? 0 : indent), ' ') + pd_key_name(obj.keys[k]) + ": ";
    const pdvalue_t& v = obj.values[k];
    if (v.type == PDVALUE_List) {
      for (const pdvalue_t& e : v.list)
        out += "\n" + std::string(size_t(indent < 0 ? 0 : indent) + 2, ' ') + pdvalue_to_string(e);
    } else {
      out += pdvalue_to_string(v);
    }
  }
}

// --- the event receiver ------------------------------------------------------------------

pdreceiver_t* pdreceiver_create(pdtransport_t* owner) {
  // Running out of memory gives null instead of an exception, and pdtransport_open then carries on
  // without events. The receiver keeps a plain pointer to its owner, which has to be cleared
  // before the owner goes away.
  pdreceiver_t* obj = new (std::nothrow) pdreceiver_t;
  if (obj != nullptr) obj->owner = owner;
  return obj;
}

void pdreceiver_retain(pdreceiver_t* obj) {
  if (obj != nullptr) obj->refs.fetch_add(1);
}

// fetch_sub returns the count before the decrease, so exactly one caller sees 1 and deletes the
// object, even when several release it at the same moment.
void pdreceiver_release(pdreceiver_t* obj) {
  if (obj != nullptr && obj->refs.fetch_sub(1) == 1) delete obj;
}

// The lock is held until the event is queued. pdtransport_close takes the same lock to clear the
// owner, so an event is either queued completely before that or dropped after it. The lock order
// is this mutex first and then the transport's events_mutex; taking them the other way round
// elsewhere could deadlock.
void pdreceiver_on_event(pdreceiver_t* obj, const pdvalues_t& event) {
  if (obj == nullptr) return;
  std::lock_guard<std::mutex> lock(obj->mutex);
  if (obj->owner != nullptr) pdtransport_queue_event(*obj->owner, event);
}

// --- the system's backend ----------------------------------------------------------------
// No portable-devices service exists on this system: the manager starts and
// lists nothing, and no device opens.

namespace {

// Starting succeeds, so pddriver_open works on this system too and detection simply ends with an
// empty list.
uint32_t sys_start() { return PDRESULT_Ok; }
void sys_stop() {}
uint32_t sys_refresh() { return PDRESULT_Ok; }
// ids may be null, as in the first call of pddriver_detect, which only asks for the count.
uint32_t sys_list_devices(std::vector<std::string>* ids, uint32_t& count) {
  if (ids != nullptr) ids->clear();
  count = 0;
  return PDRESULT_Ok;
}
uint32_t sys_list_interfaces(std::vector<pdinterface_t>& out) {
  out.clear();
  return PDRESULT_Ok;
}
uint32_t sys_watch(pdchange_fn, void*) { return PDRESULT_Ok; }
// The output is set to null as well as failing, because callers test both the result and the
// pointer before they use a device.
uint32_t sys_create_device(pddevice_t** out) {
  *out = nullptr;
  return PDRESULT_Failed;
}
void sys_release_device(pddevice_t*) {}
uint32_t sys_open(pddevice_t*, const char*, const pdvalues_t&) { return PDRESULT_PathGone; }
uint32_t sys_close(pddevice_t*) { return PDRESULT_DeviceNotOpen; }
uint32_t sys_send_command(pddevice_t*, const pdvalues_t&, pdvalues_t&) { return PDRESULT_DeviceNotOpen; }
uint32_t sys_advise(pddevice_t*, pdreceiver_t*, uint64_t&) { return PDRESULT_DeviceNotOpen; }
uint32_t sys_unadvise(pddevice_t*, uint64_t) { return PDRESULT_DeviceNotOpen; }
uint32_t sys_categories(pddevice_t*, std::vector<pdvalue_t>&) { return PDRESULT_DeviceNotOpen; }
uint32_t sys_properties(pddevice_t*, pdvalues_t&) { return PDRESULT_DeviceNotOpen; }

// The entries are matched to the fields of pdbackend_t by position. Some share a signature, such
// as sys_start and sys_refresh, so swapping those two would compile without complaint.
const pdbackend_t k_system = {
    sys_start,  sys_stop,         sys_refresh, sys_list_devices, sys_list_interfaces, sys_watch,
    sys_create_device, sys_release_device, sys_open, sys_close, sys_send_command, sys_advise,
    sys_unadvise, sys_categories, sys_properties,
};

// Null stands for the system's backend, so no initialization is needed before the first use.
std::atomic<const pdbackend_t*> g_backend{nullptr};

}  // namespace

const pdbackend_t& pdbackend() {
  const pdbackend_t* b = g_backend.load();
  return b != nullptr ? *b : k_system;
}
// The table isn't copied, so it must outlive its use; null brings back the system's backend. The
// driver and transport functions fetch the backend anew on each call, so a switch while something
// is open would pass one backend's devices to another.
void pdbackend_set(const pdbackend_t* backend) { g_backend.store(backend); }
const pdbackend_t& pdbackend_system() { return k_system; }

// --- checks and names --------------------------------------------------------------------

bool pd_check_error(uint32_t result, const char* message) {
  // True means failure, which lets callers chain calls in a condition and stop at the first bad
  // one. Every result other than PDRESULT_Ok counts, including PDRESULT_Qualified.
  if (result == PDRESULT_Ok) return false;
  log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "%s: %x - %s", message, result, pd_result_text(result));
  return true;
}

const char* pd_result_text(uint32_t result) {
  switch (result) {
    case PDRESULT_Ok: return "done";
    case PDRESULT_Qualified: return "done with reservations";
    case PDRESULT_PathGone: return "the device path no longer exists";
    case PDRESULT_DeviceFault: return "the device stopped functioning";
    case PDRESULT_WaitExpired: return "the wait for the device ran out";
    case PDRESULT_IoFault: return "I/O fault on the device";
    case PDRESULT_Unplugged: return "the device is not connected";
    case PDRESULT_TimedOut: return "the operation ran out of time";
    case PDRESULT_DeviceNotOpen: return "the device is not open";
    case PDRESULT_DeviceHung: return "the device hung";
    case PDRESULT_Failed: return "failed";
    case PDRESULT_NoMemory: return "out of memory";
    case PDRESULT_BadArgument: return "invalid argument";
    case PDRESULT_NoSuchValue: return "no such value";
    case PDRESULT_WrongType: return "value of another type";
    case PDRESULT_Busy: return "the device is busy";
    default: return "unknown result";
  }
}

// Tells results after which the device handle is useless from ordinary failures such as a bad
// argument or a busy device. pdtransport_close asserts that such a result isn't outstanding when
// the caller says the device wasn't lost.
bool pd_has_hung(uint32_t result) {
  // Each class named on its own: results of other facilities that merely share
  // a low word with one of these (a wrapped form of 121, for one) are ordinary
  // failures, not a hung device.
  switch (result) {
    case PDRESULT_PathGone:
    case PDRESULT_DeviceFault:
    case PDRESULT_WaitExpired:
    case PDRESULT_IoFault:
    case PDRESULT_Unplugged:
    case PDRESULT_TimedOut:
    case PDRESULT_DeviceNotOpen:
    case PDRESULT_DeviceHung:
      return true;
    default:
      return false;
  }
}

const char* pd_guid_name(const pdguid_t& g) {
  struct Row {
    pdguid_t guid;
    const char* name;
  };
  // The table is built once, on the first call, and the names are string literals, so callers may
  // keep the returned pointer. The first matching row wins.
  static const Row k_rows[] = {
      {PDGUID_VendorChannel, "VENDOR_OPERATIONS"},
      {PDGUID_EventDeviceGone, "EVENT_DEVICE_REMOVED"},
      {PDGUID_EventObjectAdded, "EVENT_OBJECT_ADDED"},
      {PDGUID_EventObjectRemoved, "EVENT_OBJECT_REMOVED"},
      {PDGUID_ContentImage, "CONTENT_IMAGE"},
      {PDGUID_ContentVideo, "CONTENT_VIDEO"},
      {PDGUID_ContentAudio, "CONTENT_AUDIO"},
      {PDGUID_ContentFolder, "CONTENT_FOLDER"},
      {PDGUID_FunctionStorage, "FUNCTION_STORAGE"},
      {PDGUID_FunctionStillCapture, "FUNCTION_STILL_CAPTURE"},
      {pdguid_passed_event(0x400D), "EVENT_CAPTURE_COMPLETE"},
      {pdguid_passed_event(0xC201), "EVENT_SONY_OBJECT_ADDED"},
      {pdguid_passed_event(0xC202), "EVENT_SONY_OBJECT_REMOVED"},
      {pdguid_passed_event(0xC203), "EVENT_SONY_DEVICE_PROP_CHANGED"},
      {pdguid_passed_event(0xC206), "EVENT_SONY_REQUEST_OBJECT_TRANSFER"},
      {pdguid_passed_event(0xC204), "EVENT_SONYUMC_CAPTURE_COMPLETE"},
  };
  for (const Row& r : k_rows)
    if (r.guid == g) return r.name;
  return "unknown";
}

const char* pd_key_name(const pdkey_t& key) {
  struct Row {
    pdkey_t key;
    const char* name;
  };
  // A new key needs a row here to appear by name in the trace output; without one it is printed as
  // "unknown", with no hint which key it was.
  static const Row k_rows[] = {
      {PDKEY_CommandCategory, "COMMAND_CATEGORY"}, {PDKEY_CommandId, "COMMAND_ID"},
      {PDKEY_CommandResult, "COMMAND_RESULT"},     {PDKEY_OperationCode, "OPERATION_CODE"},
      {PDKEY_OperationParams, "OPERATION_PARAMS"}, {PDKEY_ResponseCode, "RESPONSE_CODE"},
      {PDKEY_ResponseParams, "RESPONSE_PARAMS"},   {PDKEY_TransferContext, "TRANSFER_CONTEXT"},
      {PDKEY_TransferTotal, "TRANSFER_TOTAL"},     {PDKEY_BytesToRead, "BYTES_TO_READ"},
      {PDKEY_BytesRead, "BYTES_READ"},             {PDKEY_BytesToWrite, "BYTES_TO_WRITE"},
      {PDKEY_BytesWritten, "BYTES_WRITTEN"},       {PDKEY_TransferData, "TRANSFER_DATA"},
      {PDKEY_EventId, "EVENT_ID"},                 {PDKEY_EventParams, "EVENT_PARAMS"},
      {PDKEY_ObjectId, "OBJECT_ID"},               {PDKEY_ObjectContentType, "OBJECT_CONTENT_TYPE"},
      {PDKEY_FunctionalCategory, "FUNCTIONAL_CATEGORY"}, {PDKEY_DeviceType, "DEVICE_TYPE"},
      {PDKEY_ClientName, "CLIENT_NAME"},           {PDKEY_ClientMajor, "CLIENT_MAJOR_VERSION"},
      {PDKEY_ClientMinor, "CLIENT_MINOR_VERSION"}, {PDKEY_ClientRevision, "CLIENT_REVISION"},
      {PDKEY_ClientQuality, "CLIENT_SECURITY_QUALITY"},
  };
  for (const Row& r : k_rows)
    if (r.key == key) return r.name;
  return "unknown";
}
