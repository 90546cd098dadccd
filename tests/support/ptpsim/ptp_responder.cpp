/*
 * Simulates a PTP camera in memory, with objects, storages, properties and an event queue. The
 * three transfer callbacks lead to transact(), which numbers or checks the transaction, applies a
 * scripted fault, runs handle(), copies the reply to the caller and records the exchange in trace.
 * handle() asks the personality first and falls back to the standard operations. Captures and
 * property changes fill the event queue, which is drained by cb_next_event() or by a personality's
 * own operation. Replies to reads are built in one shared scratch buffer, so transactions must not
 * overlap.
 */
#include "ob_test/ptp_responder.h"

#include <algorithm>
#include <cstring>

#include "ob/core/core_datetime.h"
#include "ob/core/core_string.h"
#include "ob/core/core_vocab.h"
#include "ob/mtp/mtp_ptpcodes.h"
#include "ob/mtp/mtp_value.h"

namespace ob_test {

namespace {

// Standard operation codes the model answers.



const uint16_t kStandardOperations[] = {
    MTPOP_GetDeviceInfo, MTPOP_OpenSession, MTPOP_CloseSession, MTPOP_GetStorageIDs, MTPOP_GetNumObjects,
    MTPOP_GetObjectHandles, MTPOP_GetObjectInfo, MTPOP_GetObject, MTPOP_DeleteObject, MTPOP_InitiateCapture,
    MTPOP_FormatStore, MTPOP_GetDevicePropDesc, MTPOP_GetDevicePropValue, MTPOP_SetDevicePropValue,
    MTPOP_GetPartialObject};

const uint16_t kStandardEvents[] = {0x4002, 0x4003, 0x4004, 0x4005, 0x4006, 0x4008, 0x400D};

// The first value doubles as the factory default and may differ from the current one: white
// balance below has factory 1 and current 2.
PtpProperty enum_prop(uint16_t code, uint16_t type, int64_t current, std::vector<int64_t> values) {
  PtpProperty p;
  p.code = code;
  p.datatype = type;
  p.form = 2;
  p.current = current;
  p.factory = values.empty() ? 0 : values.front();
  p.values = std::move(values);
  return p;
}

void put_string(mtpbuffer_t& out, const std::string& text) {
  string_t s;
  string_init_n(s, text.data(), text.size());  // refers to the text: no allocation
  mtpbuffer_write_string(out, s);
}

// A 32-bit count comes before the 16-bit elements, so two values take 4 + 2 * 2 = 8 bytes.
void put_u16_array(mtpbuffer_t& out, const std::vector<uint16_t>& values) {
  mtpbuffer_write_uint32(out, uint32_t(values.size()));
  for (uint16_t v : values) mtpbuffer_write_uint16(out, v);
}

// Copies `count` payload bytes of `src` into `dst` as a fresh payload. False
// when the receiving buffer refuses the size, as a transport then fails the
// transaction.
bool copy_payload(mtpbuffer_t& dst, const mtpbuffer_t& src, uint64_t count) {
  mtpbuffer_reset(dst);
  // Asking for more than the source holds copies just what is there.
  const uint64_t n = std::min<uint64_t>(count, mtpbuffer_num_bytes(src));
  uint8_t* p = nullptr;
  if (!mtpbuffer_reserve(dst, n == 0 ? 1 : n, &p)) return false;
  if (n != 0) std::memcpy(p, mtpbuffer_ptr(src), n);
  mtpbuffer_commit(dst, n);
  return true;
}

}  // namespace

// A filled list becomes an enumeration, and standard writes must then match one of its values. An
// empty list gives form 0, which accepts any value of the type and takes the current value as
// factory default.
PtpProperty list_prop(uint16_t code, uint16_t type, int64_t current, std::vector<int64_t> values, uint8_t getset) {
  PtpProperty p;
  p.code = code;
  p.datatype = type;
  p.getset = getset;
  p.form = values.empty() ? 0 : 2;
  p.current = current;
  // Has to be read before the list is moved away on the next line.
  p.factory = values.empty() ? current : values.front();
  p.values = std::move(values);
  return p;
}

std::vector<PtpProperty> ptp_standard_properties() {
  std::vector<PtpProperty> props;
  PtpProperty battery;
  battery.code = 0x5001;
  battery.datatype = MTPDATATYPE_UINT8;
  battery.getset = 0;
  battery.form = 1;
  battery.min = 0;
  battery.max = 100;
  battery.step = 1;
  battery.current = 75;
  props.push_back(battery);

  PtpProperty size;
  size.code = 0x5003;
  size.datatype = MTPDATATYPE_STR;
  size.form = 2;
  size.texts = {"6000x4000", "3984x2656", "2976x1984"};
  size.current_text = "6000x4000";
  props.push_back(size);

  props.push_back(enum_prop(0x5004, MTPDATATYPE_UINT8, 1, {1, 2, 3}));        // compression
  props.push_back(enum_prop(0x5005, MTPDATATYPE_UINT16, 2, {1, 2, 4, 6}));    // white balance
  props.push_back(enum_prop(0x5007, MTPDATATYPE_UINT16, 560, {280, 350, 400, 560, 800, 1100}));
  props.push_back(enum_prop(0x500A, MTPDATATYPE_UINT16, 2, {1, 2}));          // focus mode
  props.push_back(enum_prop(0x500B, MTPDATATYPE_UINT16, 2, {1, 2, 3}));       // metering
  props.push_back(enum_prop(0x500D, MTPDATATYPE_UINT32, 125, {20000, 10000, 5000, 125, 80}));
  props.push_back(enum_prop(0x500E, MTPDATATYPE_UINT16, 2, {1, 2, 3, 4}));    // program
  props.push_back(enum_prop(0x500F, MTPDATATYPE_UINT16, 200, {100, 200, 400, 800, 1600}));
  props.push_back(enum_prop(0x5010, MTPDATATYPE_INT16, 0, {-1000, -667, -333, 0, 333, 667, 1000}));

  PtpProperty clock;
  clock.code = 0x5011;
  clock.datatype = MTPDATATYPE_STR;
  clock.form = 0;
  clock.current_text = "20260301T120000";
  props.push_back(clock);

  props.push_back(enum_prop(0x5013, MTPDATATYPE_UINT16, 1, {1, 2, 3}));       // still capture
  return props;
}

// Standard properties go in first, without the removed ones, and the personality's extras follow.
// An extra therefore replaces a standard property of the same code, and removed_properties has no
// effect on extras.
PtpResponder::PtpResponder(PtpPersonality p) : personality(std::move(p)) {
  mtpbuffer_init(scratch_);
  for (PtpProperty& prop : ptp_standard_properties()) {
    if (std::find(personality.removed_properties.begin(), personality.removed_properties.end(),
                  prop.code) != personality.removed_properties.end())
      continue;
    properties[prop.code] = prop;
  }
  for (const PtpProperty& prop : personality.extra_properties) properties[prop.code] = prop;
}

PtpResponder::~PtpResponder() { mtpbuffer_free(scratch_); }

// --- the model -------------------------------------------------------------------

std::vector<uint16_t> PtpResponder::supported_operations() const {
  // Built anew on each call, so changes to personality show at once. removed_operations filters
  // just the standard table; extra operations are appended as they are.
  std::vector<uint16_t> ops;
  for (uint16_t op : kStandardOperations) {
    if (std::find(personality.removed_operations.begin(), personality.removed_operations.end(),
                  op) == personality.removed_operations.end())
      ops.push_back(op);
  }
  for (uint16_t op : personality.extra_operations) ops.push_back(op);
  return ops;
}

std::vector<uint16_t> PtpResponder::supported_events() const {
  std::vector<uint16_t> ev(std::begin(kStandardEvents), std::end(kStandardEvents));
  // kStandardEvents must keep containing MTPEVENT_CaptureComplete: if find() returned end(),
  // erasing it would be undefined behaviour.
  if (!send_capture_complete) ev.erase(std::find(ev.begin(), ev.end(), MTPEVENT_CaptureComplete));
  for (uint16_t e : personality.extra_events) ev.push_back(e);
  return ev;
}

// The pointer leads into the stored property, so writing through it changes the model directly. An
// unknown code gives null.
PtpProperty* PtpResponder::property(uint16_t code) {
  auto it = properties.find(code);
  return it == properties.end() ? nullptr : &it->second;
}

// Changes the value from the camera's side: read-only properties, value lists and applies_writes
// are not considered. It sets the number and leaves current_text alone, and an unknown code does
// nothing, not even queue an event.
void PtpResponder::set_property(uint16_t code, int64_t value, bool notify) {
  PtpProperty* p = property(code);
  if (p == nullptr) return;
  p->current = value;
  if (notify) queue_event(MTPEVENT_DevicePropChanged, code);
}

uint32_t PtpResponder::add_object(const std::string& name, std::vector<uint8_t> data,
                                  uint16_t format) {
  // Stores the object on the first storage, or on 0 when there is none, and queues no event.
  // Callers that want the object announced do so themselves with the returned handle.
  PtpObject o;
  o.handle = next_handle++;
  o.storage = storages.empty() ? 0 : storages.front();
  o.format = format;
  o.filename = name;
  o.data = std::move(data);
  objects[o.handle] = o;
  return o.handle;
}

void PtpResponder::queue_event(uint16_t code, uint32_t param) {
  mtpevent_t e;
  e.code = code;
  e.param = param;
  events.push_back(e);
}

// Holds one fault per operation, so a second call replaces the first.
void PtpResponder::fail(uint16_t op, PtpFault fault) { faults_[op] = fault; }

size_t PtpResponder::count(uint16_t op) const {
  // Counts refused and faulted attempts as well, since transact() records those too.
  return size_t(std::count_if(trace.begin(), trace.end(),
                              [op](const PtpTransaction& t) { return t.op == op; }));
}

std::vector<uint16_t> PtpResponder::ops() const {
  std::vector<uint16_t> out;
  for (const PtpTransaction& t : trace) out.push_back(t.op);
  return out;
}

const PtpTransaction* PtpResponder::last(uint16_t op) const {
  // Walks backwards to find the newest match.
  for (auto it = trace.rbegin(); it != trace.rend(); ++it)
    if (it->op == op) return &*it;
  return nullptr;
}

// --- datasets --------------------------------------------------------------------

void PtpResponder::build_device_info(mtpbuffer_t& out) const {
  // The order of the writes is the wire layout. Strings and arrays vary in length, so a moved or
  // missing field would shift what a reader finds after it.
  mtpbuffer_reset(out);
  mtpbuffer_write_uint16(out, 100);
  mtpbuffer_write_uint32(out, personality.vendor_extension_id);
  mtpbuffer_write_uint16(out, personality.vendor_extension_version);
  put_string(out, personality.extension_desc);
  mtpbuffer_write_uint16(out, 0);
  put_u16_array(out, supported_operations());
  put_u16_array(out, supported_events());
  std::vector<uint16_t> props;
  for (const auto& [code, p] : properties) {
    const auto& hidden = personality.unlisted_properties;
    // Hidden properties are missing from this list but stay in properties, so requests for them
    // still work.
    if (std::find(hidden.begin(), hidden.end(), code) == hidden.end()) props.push_back(code);
  }
  put_u16_array(out, props);
  put_u16_array(out, {0x3801, 0x3000});
  put_u16_array(out, {0x3801, 0x3000});
  put_string(out, personality.manufacturer);
  put_string(out, personality.model);
  put_string(out, personality.device_version);
  put_string(out, personality.serial);
}

bool PtpResponder::write_value(mtpbuffer_t& out, const PtpProperty& p, int64_t value,
                               const std::string& text) const {
  if (MtpDataType_is_array(p.datatype) && p.datatype != MTPDATATYPE_ASTR) {
    // An array property: every value of it is the whole of `values`.
    PtpProperty element;
    // The element carries the scalar type alone, which ends the recursion after one level. An
    // array of three 16-bit values comes out as 4 + 3 * 2 = 10 bytes, and the value argument is
    // not used.
    element.datatype = MtpDataType_to_scalar(p.datatype);
    mtpbuffer_write_uint32(out, uint32_t(p.values.size()));
    for (int64_t v : p.values)
      if (!write_value(out, element, v, "")) return false;
    return true;
  }
  switch (p.datatype) {
    case MTPDATATYPE_INT8: return mtpbuffer_write_int8(out, int8_t(value));
    case MTPDATATYPE_UINT8: return mtpbuffer_write_uint8(out, uint8_t(value));
    case MTPDATATYPE_INT16: return mtpbuffer_write_int16(out, int16_t(value));
    case MTPDATATYPE_UINT16: return mtpbuffer_write_uint16(out, uint16_t(value));
    case MTPDATATYPE_INT32: return mtpbuffer_write_int32(out, int32_t(value));
    case MTPDATATYPE_UINT32: return mtpbuffer_write_uint32(out, uint32_t(value));
    case MTPDATATYPE_INT64: return mtpbuffer_write_int64(out, value);
    case MTPDATATYPE_UINT64: return mtpbuffer_write_uint64(out, uint64_t(value));
    case MTPDATATYPE_STR: put_string(out, text); return true;
    // A type without a case writes nothing and reports failure.
    default: return false;
  }
}

bool PtpResponder::build_prop_desc(uint16_t code, mtpbuffer_t& out) const {
  // An unknown code returns before the reset, so the buffer keeps what it held.
  auto it = properties.find(code);
  if (it == properties.end()) return false;
  const PtpProperty& p = it->second;
  mtpbuffer_reset(out);
  mtpbuffer_write_uint16(out, p.code);
  mtpbuffer_write_uint16(out, p.datatype);
  mtpbuffer_write_uint8(out, p.getset);
  const bool is_str = p.datatype == MTPDATATYPE_STR;
  // For a string the first entry of texts stands in as factory default, or the current text when
  // there is no list.
  write_value(out, p, p.factory, is_str && !p.texts.empty() ? p.texts.front() : p.current_text);
  write_value(out, p, p.current, p.current_text);
  mtpbuffer_write_uint8(out, p.form);
  // Form 1 is followed by minimum, maximum and step, which for the battery are 0, 100 and 1. Form
  // 2 is followed by a 16-bit count and the values. Form 0 ends the descriptor here.
  if (p.form == 1) {
    write_value(out, p, p.min, "");
    write_value(out, p, p.max, "");
    write_value(out, p, p.step, "");
  } else if (p.form == 2) {
    if (is_str) {
      mtpbuffer_write_uint16(out, uint16_t(p.texts.size()));
      for (const std::string& t : p.texts) put_string(out, t);
    } else {
      mtpbuffer_write_uint16(out, uint16_t(p.values.size()));
      for (int64_t v : p.values) write_value(out, p, v, "");
    }
  }
  return true;
}

void PtpResponder::build_object_info(const PtpObject& o, mtpbuffer_t& out) const {
  mtpbuffer_reset(out);
  mtpbuffer_write_uint32(out, o.storage);
  mtpbuffer_write_uint16(out, o.format);
  mtpbuffer_write_uint16(out, 0);
  // A reported_size of zero or more replaces the true size, so a test can announce a length that
  // differs from what GetObject delivers.
  mtpbuffer_write_uint32(out, o.reported_size >= 0 ? uint32_t(o.reported_size) : uint32_t(o.data.size()));
  mtpbuffer_write_uint16(out, 0x3000);
  // Seven 32-bit fields, of which the fourth and fifth are 6000 and 4000 and the others zero.
  for (int i = 0; i < 7; ++i) mtpbuffer_write_uint32(out, i == 3 ? 6000 : i == 4 ? 4000 : 0);
  mtpbuffer_write_uint16(out, 0);
  mtpbuffer_write_uint32(out, 0);
  mtpbuffer_write_uint32(out, 0);
  put_string(out, o.filename);
  put_string(out, o.date);
  put_string(out, o.date);
  put_string(out, "");
}

// --- transactions ----------------------------------------------------------------

bool PtpResponder::open_session() {
  // Goes through transact(), so it appears in the trace and meets faults like other transactions.
  // A session that is already open makes it return false.
  mtpparams_t command;
  command.count = 1;
  command.values[0] = 1;
  mtpparams_t response;
  uint32_t tid = 0;
  next_transaction_ = 0;
  return transact(MTPOP_OpenSession, command, response, tid, nullptr, false, false) == MTPRESPONSE_OK;
}

// Numbering comes first, then the fault lookup, then the operation, then the copy to the caller.
// data_in marks a read from the camera and data_out a write to it; both are false when there is no
// data phase.
uint16_t PtpResponder::transact(uint16_t op, const mtpparams_t& command, mtpparams_t& response,
                                uint32_t& transaction_id, mtpbuffer_t* data, bool data_in,
                                bool data_out) {
  PtpTransaction t;
  t.op = op;
  t.params.assign(command.values, command.values + std::min<uint32_t>(command.count, 5));
  uint16_t rc = 0;
  if (has_wire_id_) {
    // A received id applies to one transaction and is dropped right away. While disconnected it is
    // not checked, so the expected count stays where it was.
    has_wire_id_ = false;
    transaction_id = wire_id_;
    if (!disconnected) rc = check_transaction_id(op, wire_id_);
  } else {
    // Numbered here: every session starts afresh, OpenSession with 0.
    if (op == MTPOP_OpenSession) next_transaction_ = 0;
    transaction_id = next_transaction_;
    // Skips 0xFFFFFFFF and returns to 1, not 0: the transaction after 0xFFFFFFFE is number 1.
    next_transaction_ = next_transaction_ + 1 == 0xFFFFFFFF ? 1 : next_transaction_ + 1;
  }
  t.transaction_id = transaction_id;
  if (rc != 0) {
    // Refused before anything ran: no data, no fault used up.
    if (data_in && data != nullptr) mtpbuffer_reset(*data);
    t.response = rc;
    trace.push_back(std::move(t));
    return rc;
  }

  bool faulted = false;
  auto fit = faults_.find(op);
  PtpFault fault;
  if (fit != faults_.end()) {
    // Copied first because the entry may be erased two lines down.
    fault = fit->second;
    faulted = true;
    // With times at 2 the fault hits twice, going to 1 and then 0, where it is erased. A fault set
    // with 0 or less is not counted down and stays until replaced. The count also drops while the
    // camera is disconnected.
    if (fit->second.times > 0 && --fit->second.times == 0) faults_.erase(fit);
  }

  if (disconnected) {
    rc = MTPRESPONSE_GeneralError;
    if (data_in && data != nullptr) mtpbuffer_reset(*data);
  } else if (faulted && fault.kind == PtpFault::Disconnect) {
    // The flag stays set, so later transactions fail in the branch above without reaching the
    // model.
    disconnected = true;
    rc = MTPRESPONSE_GeneralError;
    if (data_in && data != nullptr) mtpbuffer_reset(*data);
  } else if (faulted && fault.kind == PtpFault::Response) {
    // The operation does not run, so the model stays as it was.
    rc = fault.response;
    if (data_in && data != nullptr) mtpbuffer_reset(*data);
  } else {
    // Sleeps through the time layer, so an installed fake clock moves forward without real
    // waiting. The operation then runs normally.
    if (faulted && fault.kind == PtpFault::Stall) time_sleep(fault.stall_ms, TIMEUNIT_Milliseconds);
    PtpRequest request;
    request.op = op;
    request.params = &command;
    request.data_in = data_in;
    request.data_out = data_out;
    // A read is built in scratch_ so that it can be rewritten or cut before the caller sees it. A
    // write passes the caller's own buffer.
    request.data = data_in ? &scratch_ : data;
    if (data_in) mtpbuffer_reset(scratch_);
    // Tested before handle(), so a personality's operation hook does not run without a session
    // either.
    if (!session_open && op != MTPOP_OpenSession && op != MTPOP_GetDeviceInfo) {
      rc = MTPRESPONSE_SessionNotOpen;
      if (data_in) mtpbuffer_reset(scratch_);
    } else {
      rc = handle(request, response);
      // Applies to successful reads, and before any shortening, so a short data fault cuts the
      // rewritten payload.
      if (data_in && rc == MTPRESPONSE_OK && rewrite_data) rewrite_data(op, command, scratch_);
    }
    if (data_in && data != nullptr) {
      // A failed operation delivers no data. EmptyData and ShortData strike after the operation
      // has run and leave its response code alone: a 100-byte reply with short_bytes at 10 arrives
      // as 10 bytes with OK.
      uint64_t n = rc == MTPRESPONSE_OK ? mtpbuffer_num_bytes(scratch_) : 0;
      if (faulted && fault.kind == PtpFault::EmptyData) n = 0;
      if (faulted && fault.kind == PtpFault::ShortData) n = std::min(n, fault.short_bytes);
      if (!copy_payload(*data, scratch_, n)) rc = MTPRESPONSE_GeneralError;
    }
  }
  // For a read this is the amount delivered after shortening. The bytes themselves are kept in the
  // trace for writes alone.
  if (data != nullptr) t.data_bytes = mtpbuffer_num_bytes(*data);
  if (data_out && data != nullptr && t.data_bytes != 0)
    t.data.assign(mtpbuffer_ptr(*data), mtpbuffer_ptr(*data) + t.data_bytes);
  t.response = rc;
  trace.push_back(std::move(t));
  return rc;
}

void PtpResponder::receive_transaction_id(uint32_t id) {
  // Call this before the transaction it belongs to. The next transact() then checks this id
  // instead of assigning one.
  has_wire_id_ = true;
  wire_id_ = id;
}

// 0 when the id is the one a strict camera expects, else the refusal. An
// OpenSession starts the count afresh also when it is refused (a session
// still open answers SessionAlreadyOpen): what follows it is transaction 1.
uint16_t PtpResponder::check_transaction_id(uint16_t op, uint32_t id) {
  if (op == MTPOP_OpenSession) {
    if (id != 0) return MTPRESPONSE_InvalidTransactionID;
    expected_transaction_ = 1;
    return 0;
  }
  // Outside a session only GetDeviceInfo runs, as transaction 0.
  if (!session_open) return op == MTPOP_GetDeviceInfo && id != 0 ? MTPRESPONSE_InvalidTransactionID : 0;
  // A wrong id leaves the expected number unchanged, so a retry with the right one succeeds.
  if (id != expected_transaction_) return MTPRESPONSE_InvalidTransactionID;
  // Advances before the operation runs, so a transaction that later fails or meets a fault still
  // uses up its number. The wrap to 1 matches the numbering in transact().
  expected_transaction_ = id + 1 >= 0xFFFFFFFF ? 1 : id + 1;
  return 0;
}

uint16_t PtpResponder::handle(const PtpRequest& request, mtpparams_t& response) {
  uint16_t rc = 0;
  // Comes before the check of supported operations, so a personality may answer operations that it
  // does not list. If it declines, whatever it put into rc is ignored.
  if (personality.operation && personality.operation(*this, request, rc)) return rc;
  const auto ops = supported_operations();
  if (std::find(ops.begin(), ops.end(), request.op) == ops.end()) return MTPRESPONSE_OperationNotSupported;

  const mtpparams_t& cmd = *request.params;
  auto param = [&](uint32_t i) { return i < cmd.count ? cmd.values[i] : 0u; };
  mtpbuffer_t* out = request.data;
  switch (request.op) {
    case MTPOP_OpenSession:
      // As PTP asks: a session still open (left by a program that crashed,
      // or by a transport closed as hung) is not opened again.
      if (session_open) return MTPRESPONSE_SessionAlreadyOpen;
      session_open = true;
      return MTPRESPONSE_OK;
    case MTPOP_CloseSession:
      session_open = false;
      return MTPRESPONSE_OK;
    case MTPOP_GetDeviceInfo:
      if (out == nullptr) return MTPRESPONSE_GeneralError;
      build_device_info(*out);
      return MTPRESPONSE_OK;
    case MTPOP_GetStorageIDs:
      if (out == nullptr) return MTPRESPONSE_GeneralError;
      mtpbuffer_write_uint32(*out, uint32_t(storages.size()));
      for (uint32_t s : storages) mtpbuffer_write_uint32(*out, s);
      return MTPRESPONSE_OK;
    case MTPOP_GetNumObjects:
      // Counts the objects of all storages, whatever parameters were sent.
      response.count = 1;
      response.values[0] = uint32_t(objects.size());
      return MTPRESPONSE_OK;
    case MTPOP_GetObjectHandles: {
      if (out == nullptr) return MTPRESPONSE_GeneralError;
      // 0xFFFFFFFF: every storage; otherwise the objects of that storage.
      std::vector<uint32_t> handles;
      for (const auto& [h, o] : objects)
        if (param(0) == 0xFFFFFFFFu || param(0) == 0 || o.storage == param(0)) handles.push_back(h);
      mtpbuffer_write_uint32(*out, uint32_t(handles.size()));
      for (uint32_t h : handles) mtpbuffer_write_uint32(*out, h);
      return MTPRESPONSE_OK;
    }
    case MTPOP_GetObjectInfo: {
      auto it = objects.find(param(0));
      if (it == objects.end()) return MTPRESPONSE_InvalidObjectHandle;
      if (out != nullptr) build_object_info(it->second, *out);
      return MTPRESPONSE_OK;
    }
    case MTPOP_GetObject:
    case MTPOP_GetPartialObject: {
      auto it = objects.find(param(0));
      if (it == objects.end()) return MTPRESPONSE_InvalidObjectHandle;
      const std::vector<uint8_t>& bytes = it->second.data;
      uint64_t begin = 0, n = bytes.size();
      if (request.op == MTPOP_GetPartialObject) {
        // Both limits are clamped to the object. With 100 bytes, offset 90 and length 20, begin is
        // 90 and n is min(20, 10) = 10. An offset past the end gives zero bytes and still OK, and
        // the response parameter tells the length.
        begin = std::min<uint64_t>(param(1), bytes.size());
        n = std::min<uint64_t>(param(2), bytes.size() - begin);
        response.count = 1;
        response.values[0] = uint32_t(n);
      }
      if (out != nullptr) {
        uint8_t* p = nullptr;
        if (mtpbuffer_reserve(*out, n == 0 ? 1 : n, &p)) {
          if (n != 0) std::memcpy(p, bytes.data() + begin, n);
          mtpbuffer_commit(*out, n);
        }
      }
      return MTPRESPONSE_OK;
    }
    case MTPOP_DeleteObject:
      return objects.erase(param(0)) != 0 ? MTPRESPONSE_OK : MTPRESPONSE_InvalidObjectHandle;
    case MTPOP_InitiateCapture: {
      if (storages.empty()) return 0x200C;  // Store_Full stands in for "no card"
      // The command answers OK whichever outcome is set. The outcomes differ in the events queued
      // and in whether an object appears, which Photo alone produces.
      switch (capture_outcome) {
        case CaptureOutcome::Photo: {
          // The name is built before add_object() advances next_handle, so the number in it is the
          // handle the object gets.
          const uint32_t h = add_object("IMG_" + std::to_string(next_handle) + ".JPG", capture_data);
          queue_event(MTPEVENT_ObjectAdded, h);
          if (send_capture_complete) queue_event(MTPEVENT_CaptureComplete, 0);
          break;
        }
        case CaptureOutcome::StoreFull: queue_event(0x400A, storages.front()); break;
        case CaptureOutcome::NoEvent: break;
        case CaptureOutcome::CompleteOnly: queue_event(MTPEVENT_CaptureComplete, 0); break;
      }
      return MTPRESPONSE_OK;
    }
    case MTPOP_FormatStore:
      if (std::find(storages.begin(), storages.end(), param(0)) == storages.end())
        return MTPRESPONSE_InvalidStorageID;
      // erase() returns the following element, which keeps the loop valid while it removes
      // entries. Objects on other storages stay.
      for (auto it = objects.begin(); it != objects.end();) {
        it = it->second.storage == param(0) ? objects.erase(it) : std::next(it);
      }
      return MTPRESPONSE_OK;
    case MTPOP_GetDevicePropDesc:
      if (out == nullptr) return MTPRESPONSE_GeneralError;
      // For a read, transact() points out at scratch_, so the descriptor lands in the reply.
      if (!build_prop_desc(uint16_t(param(0)), scratch_)) return MTPRESPONSE_DevicePropNotSupported;
      return MTPRESPONSE_OK;
    case MTPOP_GetDevicePropValue: {
      PtpProperty* p = property(uint16_t(param(0)));
      if (p == nullptr) return MTPRESPONSE_DevicePropNotSupported;
      if (out != nullptr) write_value(*out, *p, p->current, p->current_text);
      return MTPRESPONSE_OK;
    }
    case MTPOP_SetDevicePropValue:
      return handle_set_value(request);
    default:
      return MTPRESPONSE_OperationNotSupported;
  }
}

// Checks run from the property code through write access and payload format to the permitted
// values. The property changes only after all have passed, so a refused write leaves no trace in
// the model.
uint16_t PtpResponder::handle_set_value(const PtpRequest& request) {
  PtpProperty* p = property(uint16_t(request.params->count > 0 ? request.params->values[0] : 0));
  if (p == nullptr) return MTPRESPONSE_DevicePropNotSupported;
  if (request.data == nullptr) return MTPRESPONSE_InvalidDevicePropFormat;
  if (p->getset == 0) return MTPRESPONSE_AccessDenied;
  const mtpbuffer_t& in = *request.data;
  uint64_t cursor = 0;
  int64_t value = 0;
  std::string text;
  bool ok = false;
  // Types without a case, such as the 64-bit integers and arrays, leave ok false and are refused
  // as a wrong format.
  switch (p->datatype) {
    case MTPDATATYPE_INT8: { int8_t v; ok = mtpbuffer_read_int8(in, cursor, v); value = v; break; }
    case MTPDATATYPE_UINT8: { uint8_t v; ok = mtpbuffer_read_uint8(in, cursor, v); value = v; break; }
    case MTPDATATYPE_INT16: { int16_t v; ok = mtpbuffer_read_int16(in, cursor, v); value = v; break; }
    case MTPDATATYPE_UINT16: { uint16_t v; ok = mtpbuffer_read_uint16(in, cursor, v); value = v; break; }
    case MTPDATATYPE_INT32: { int32_t v; ok = mtpbuffer_read_int32(in, cursor, v); value = v; break; }
    case MTPDATATYPE_UINT32: { uint32_t v; ok = mtpbuffer_read_uint32(in, cursor, v); value = v; break; }
    case MTPDATATYPE_STR: {
      String s;
      ok = mtpbuffer_read_string(in, cursor, s);
      text.assign(string_cstr(s), string_length(s));
      break;
    }
    default: break;
  }
  // The payload must be used up exactly. Four bytes sent to a 16-bit property leave the cursor at
  // 2 and are refused.
  if (!ok || cursor != mtpbuffer_num_bytes(in)) return MTPRESPONSE_InvalidDevicePropFormat;
  if (p->form == 2) {
    const bool known = p->datatype == MTPDATATYPE_STR
                           ? std::find(p->texts.begin(), p->texts.end(), text) != p->texts.end()
                           : std::find(p->values.begin(), p->values.end(), value) != p->values.end();
    if (!known) return MTPRESPONSE_InvalidDevicePropValue;
  } else if (p->form == 1 && (value < p->min || value > p->max)) {
    return MTPRESPONSE_InvalidDevicePropValue;
  }
  // Models a camera that accepts a write and ignores it: OK is returned, the value stays and no
  // event follows.
  if (!p->applies_writes) return MTPRESPONSE_OK;
  // Compared before the assignments below, so writing the value already set raises no event.
  const bool changed = p->datatype == MTPDATATYPE_STR ? text != p->current_text : value != p->current;
  p->current = value;
  // Numeric writes have no text and keep the old one, while a string property can be set to an
  // empty string.
  p->current_text = text.empty() && p->datatype != MTPDATATYPE_STR ? p->current_text : text;
  if (changed) queue_event(MTPEVENT_DevicePropChanged, p->code);
  return MTPRESPONSE_OK;
}

// --- callbacks -------------------------------------------------------------------

uint16_t PtpResponder::cb_execute(uint8_t protocol, uint16_t op, const mtpparams_t& command,
                                  mtpparams_t& response, uint32_t& transaction_id, void* user) {
  // user must be the PtpResponder itself. The protocol argument is not used.
  return static_cast<PtpResponder*>(user)->transact(op, command, response, transaction_id,
                                                    nullptr, false, false);
}

uint16_t PtpResponder::cb_read(uint8_t protocol, uint16_t op, const mtpparams_t& command,
                               mtpparams_t& response, uint32_t& transaction_id,
                               mtpbuffer_t& data, void* user) {
  return static_cast<PtpResponder*>(user)->transact(op, command, response, transaction_id, &data,
                                                    true, false);
}

uint16_t PtpResponder::cb_write(uint8_t protocol, uint16_t op, const mtpparams_t& command,
                                mtpparams_t& response, uint32_t& transaction_id,
                                mtpbuffer_t& data, void* user) {
  return static_cast<PtpResponder*>(user)->transact(op, command, response, transaction_id, &data,
                                                    false, true);
}

bool PtpResponder::cb_has_activity(void* user) {
  auto* self = static_cast<PtpResponder*>(user);
  // False for a personality without interrupt events even when some are queued; those wait for its
  // own polling operation.
  return self->personality.interrupt_events && !self->events.empty();
}

bool PtpResponder::cb_next_event(mtpevent_t& event, void* user) {
  auto* self = static_cast<PtpResponder*>(user);
  // Without an event to deliver, the caller's event is left untouched. Otherwise the oldest one is
  // handed over and removed.
  if (self->events.empty() || self->disconnected || !self->personality.interrupt_events) return false;
  event = self->events.front();
  self->events.pop_front();
  return true;
}

void PtpResponder::cb_arm_latch(int32_t index, void* user) {
  // Just records the index, so a test can see which latches were armed and in what order.
  static_cast<PtpResponder*>(user)->armed_latches.push_back(index);
}

}  // namespace ob_test
