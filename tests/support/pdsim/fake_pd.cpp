// The simulated portable-devices service (see fake_pd.h).
#include "ob_test/fake_pd.h"

#include <algorithm>
#include <cstring>

#include "ob/mtp/mtp_buffer.h"

// The fake's device object.
struct pddevice_t {
  // Null until fk_open succeeds, and the calls that need an open device answer
  // PDRESULT_DeviceNotOpen while it is. fk_close leaves it set, so fk_release_device can still
  // reach the receivers registered through this handle.
  ob_test::FakePdDevice* dev = nullptr;
  // Cookies fk_advise handed out through this handle. fk_unadvise does not take them out again, so
  // a cookie here may no longer be registered.
  std::vector<uint64_t> cookies;
};

namespace ob_test {
namespace {

// The backend table holds plain functions with no user pointer, so they reach the live FakePd
// through this. One FakePd at a time: the constructor sets it and the destructor clears it.
FakePd* g_fake = nullptr;

// Skips removed devices, so one that was unplugged can't be opened again although its object stays
// in the list. Takes no lock itself; the caller holds the mutex.
FakePdDevice* find(const char* id) {
  for (auto& d : g_fake->devices)
    if (!d->removed && d->id == id) return d.get();
  return nullptr;
}

uint32_t fk_start() {
  std::lock_guard<std::recursive_mutex> lock(g_fake->mutex);
  // Counted before the scripted result is returned, so a start that fails counts too.
  ++g_fake->starts;
  return g_fake->start_error;
}
void fk_stop() {
  std::lock_guard<std::recursive_mutex> lock(g_fake->mutex);
  ++g_fake->stops;
}
uint32_t fk_refresh() {
  std::lock_guard<std::recursive_mutex> lock(g_fake->mutex); return g_fake->refresh_error; }

// Made to be called twice: with null `ids` it reports how many devices there are, then with a
// vector it fills in at most `count` ids and sets `count` to what it gave.
uint32_t fk_list_devices(std::vector<std::string>* ids, uint32_t& count) {
  std::lock_guard<std::recursive_mutex> lock(g_fake->mutex);
  if (g_fake->list_error != 0) return g_fake->list_error;
  std::vector<std::string> all;
  for (auto& d : g_fake->devices)
    if (!d->removed) all.push_back(d->id);
  if (ids == nullptr) {
    count = uint32_t(all.size());
    return PDRESULT_Ok;
  }
  // Plays devices that vanish between the two calls. With three devices and second_list_drops 1,
  // the first call says 3 and the second returns 2 ids. A negative setting drops none, and one
  // above the list size empties it.
  const size_t drop = std::min(all.size(), size_t(std::max(0, g_fake->second_list_drops)));
  all.resize(all.size() - drop);
  if (all.size() > count) all.resize(count);
  *ids = all;
  count = uint32_t(all.size());
  return PDRESULT_Ok;
}

uint32_t fk_list_interfaces(std::vector<pdinterface_t>& out) {
  std::lock_guard<std::recursive_mutex> lock(g_fake->mutex);
  out.clear();
  for (auto& d : g_fake->devices)
    if (!d->removed) out.push_back(pdinterface_t{d->id, d->location_paths});
  // These entries have no device behind them, so fk_open answers PDRESULT_PathGone for an id that
  // matches no device.
  for (const pdinterface_t& i : g_fake->extra_interfaces) out.push_back(i);
  return PDRESULT_Ok;
}

uint32_t fk_watch(pdchange_fn fn, void* user) {
  std::lock_guard<std::recursive_mutex> lock(g_fake->mutex);
  // One watcher is kept: a later call replaces the earlier one, and a null function stops the
  // notices, since notify checks for it.
  g_fake->watcher = fn;
  g_fake->watcher_user = user;
  return PDRESULT_Ok;
}

uint32_t fk_create_device(pddevice_t** out) {
  std::lock_guard<std::recursive_mutex> lock(g_fake->mutex);
  *out = nullptr;
  // Counts down, so a setting of 2 fails two calls and lets the third succeed. Failed calls leave
  // the caller's pointer null and are not counted in `creates`.
  if (g_fake->create_failures > 0) {
    --g_fake->create_failures;
    return PDRESULT_NoMemory;
  }
  ++g_fake->creates;
  *out = new pddevice_t;
  return PDRESULT_Ok;
}

void fk_release_device(pddevice_t* h) {
  if (h == nullptr) return;
  ++g_fake->releases;
  {
    // A device released while still registered drops its receivers.
    std::lock_guard<std::recursive_mutex> lock(g_fake->mutex);
    if (h->dev != nullptr) {
      for (uint64_t cookie : h->cookies) {
        // A cookie already given up through fk_unadvise is no longer in the map. Skipping it keeps
        // its receiver from being released twice.
        auto it = h->dev->receivers.find(cookie);
        if (it == h->dev->receivers.end()) continue;
        pdreceiver_release(it->second);
        h->dev->receivers.erase(it);
      }
    }
  }
  delete h;
}

uint32_t fk_open(pddevice_t* h, const char* id, const pdvalues_t& client) {
  std::lock_guard<std::recursive_mutex> lock(g_fake->mutex);
  // Checked before the id is looked up, so an open without a client name is a bad argument even
  // when the device exists.
  if (pdvalues_find(client, PDKEY_ClientName) == nullptr) return PDRESULT_BadArgument;
  FakePdDevice* d = find(id);
  if (d == nullptr) return PDRESULT_PathGone;
  if (d->open_error != 0) return d->open_error;
  ++d->opens;
  h->dev = d;
  // The session belongs to the simulated camera, not to the handle. A second open, or one after
  // fk_close, which does not end the session, carries on with the one that is there.
  if (d->camera != nullptr && !d->camera->session_open) d->camera->open_session();
  return PDRESULT_Ok;
}

uint32_t fk_close(pddevice_t* h) {
  std::lock_guard<std::recursive_mutex> lock(g_fake->mutex);
  if (h->dev == nullptr) return PDRESULT_DeviceNotOpen;
  ++h->dev->closes;
  return PDRESULT_Ok;
}

uint32_t fk_advise(pddevice_t* h, pdreceiver_t* receiver, uint64_t& cookie) {
  if (h->dev == nullptr) return PDRESULT_DeviceNotOpen;
  if (h->dev->advise_error != 0) return h->dev->advise_error;
  std::lock_guard<std::recursive_mutex> lock(g_fake->mutex);
  ++h->dev->advises;
  cookie = g_fake->next_cookie++;
  // The map keeps its own reference to the receiver. It is given back by fk_unadvise, by
  // fk_release_device or, for what is left over, by the FakePd destructor.
  pdreceiver_retain(receiver);
  // Receivers are kept per device rather than per handle, so emit reaches those registered through
  // other handles of the same device as well.
  h->dev->receivers[cookie] = receiver;
  h->cookies.push_back(cookie);
  return PDRESULT_Ok;
}

uint32_t fk_unadvise(pddevice_t* h, uint64_t cookie) {
  if (h->dev == nullptr) return PDRESULT_DeviceNotOpen;
  std::lock_guard<std::recursive_mutex> lock(g_fake->mutex);
  auto it = h->dev->receivers.find(cookie);
  if (it == h->dev->receivers.end()) return PDRESULT_BadArgument;
  ++h->dev->unadvises;
  pdreceiver_release(it->second);
  h->dev->receivers.erase(it);
  return PDRESULT_Ok;
}

uint32_t fk_categories(pddevice_t* h, std::vector<pdvalue_t>& out) {
  std::lock_guard<std::recursive_mutex> lock(g_fake->mutex);
  if (h->dev == nullptr) return PDRESULT_DeviceNotOpen;
  out.clear();
  out.push_back(pdvalue_guid(PDGUID_FunctionStorage));
  if (h->dev->still_capture) out.push_back(pdvalue_guid(PDGUID_FunctionStillCapture));
  return PDRESULT_Ok;
}

uint32_t fk_properties(pddevice_t* h, pdvalues_t& out) {
  std::lock_guard<std::recursive_mutex> lock(g_fake->mutex);
  if (h->dev == nullptr) return PDRESULT_DeviceNotOpen;
  if (h->dev->property_failures > 0) {
    --h->dev->property_failures;
    // The failing call still leaves a value behind, so a caller has to go by the result and not by
    // whether `out` holds something.
    pdvalues_set(out, PDKEY_ClientName, pdvalue_text("partial"));
    return PDRESULT_Busy;
  }
  pdvalues_set(out, PDKEY_DeviceType, pdvalue_uint32(h->dev->device_type));
  return PDRESULT_Ok;
}

// --- the command channel ---------------------------------------------------------------

void ok(pdvalues_t& results, uint32_t command_result = 0) {
  // A command has two results: what the call returns and this value inside the results. A scripted
  // command failure returns PDRESULT_Ok from fk_send and puts the error here; 0 means the command
  // succeeded.
  pdvalues_set(results, PDKEY_CommandResult, pdvalue_int(PDVALUE_Error, command_result));
}

// Writes the response code and its parameters as the answer to an execute or an end of transfer.
// `fault` may be null. Leaving out the code and leaving out the parameters are separate switches,
// so one can be missing while the other is there.
void respond(FakePdDevice& d, uint16_t code, const mtpparams_t& params, const FakePdFault* fault, pdvalues_t& results) {
  if (fault == nullptr || !fault->omit_response_code) pdvalues_set(results, PDKEY_ResponseCode, pdvalue_uint32(code));
  if (d.omit_response_params) return;
  pdvalue_t list;
  list.type = PDVALUE_List;
  for (uint32_t i = 0; i < params.count && i < 8; ++i) list.list.push_back(pdvalue_uint32(params.values[i]));
  // Added after the cap of eight, so the list can be longer than a real response: two parameters
  // and eleven extras make thirteen entries.
  for (uint32_t v : d.extra_response_params) list.list.push_back(pdvalue_uint32(v));
  pdvalues_set(results, PDKEY_ResponseParams, list);
}

// The responder's queued events, as the service delivers them.
void deliver_events(FakePdDevice& d) {
  if (d.camera == nullptr) return;
  while (!d.camera->events.empty()) {
    const mtpevent_t e = d.camera->events.front();
    // Taken off the queue before the receivers run. The mutex is recursive, so a receiver that
    // sends a command from its callback gets back here and must not find the same event again.
    d.camera->events.pop_front();
    // 0x4002 is PTP's ObjectAdded. It goes out as the service's own object event, with the handle
    // as text: 0x1F becomes "o1F". Other codes are passed through with their parameter.
    if (e.code == 0x4002) {
      char id[16];
      std::snprintf(id, sizeof(id), "o%X", e.param);
      g_fake->emit(d, FakePd::object_added(id, PDGUID_ContentImage));
    } else {
      g_fake->emit(d, FakePd::passed_event(e.code, {e.param}));
    }
  }
}

// Copies the front answer and uses up one of its repeats: with repeat 3 it serves three calls and
// is then dropped, while 0 or less keeps it in place for good. With an empty queue `out` keeps its
// initial values, which the data commands treat as a plain answer.
bool take_answer(FakePdDevice& d, FakePdAnswer& out) {
  if (d.answers.empty()) return false;
  out = d.answers.front();
  if (d.answers.front().repeat > 0 && --d.answers.front().repeat == 0) d.answers.pop_front();
  return true;
}

// Runs one command against the simulated camera. Execute does everything in one call; a transfer
// is a begin, a number of data commands and an end, with its state kept in the device between
// calls. A read runs on the camera at the begin, a write at the end, once its bytes are there.
uint32_t fk_send(pddevice_t* h, const pdvalues_t& params, pdvalues_t& results) {
  std::lock_guard<std::recursive_mutex> lock(g_fake->mutex);
  if (h->dev == nullptr) return PDRESULT_DeviceNotOpen;
  FakePdDevice& d = *h->dev;
  uint32_t command = 0;
  const pdvalue_t* category = pdvalues_find(params, PDKEY_CommandCategory);
  if (category == nullptr || category->type != PDVALUE_Guid || !(category->guid == PDGUID_VendorChannel) ||
      pdvalues_get_uint32(params, PDKEY_CommandId, command) != PDRESULT_Ok)
    return PDRESULT_BadArgument;
  // Recorded before the removal and fault checks, so a command that is made to fail still shows in
  // the list. PdFuzzRig::check_transfer relies on this for failing begins.
  d.commands.push_back(command);
  if (d.removed) return PDRESULT_Unplugged;
  const FakePdFault* fault = nullptr;
  // A fault stays in the map and hits each later call of its command until the test takes it out.
  // Its call result wins over its command result.
  auto f = d.faults.find(command);
  if (f != d.faults.end()) {
    fault = &f->second;
    if (fault->call_result != 0) return fault->call_result;
    if (fault->command_result != 0) {
      // The command's own case is not reached. A failed PDCOMMAND_EndTransfer therefore leaves
      // in_transfer set and the camera's write not run; the next begin resets that state.
      ok(results, fault->command_result);
      return PDRESULT_Ok;
    }
  }
  if (d.camera == nullptr) return PDRESULT_DeviceNotOpen;
  switch (command) {
    case PDCOMMAND_Execute:
    case PDCOMMAND_BeginRead:
    case PDCOMMAND_BeginWrite: {
      uint32_t op = 0;
      const std::vector<pdvalue_t>* list = nullptr;
      if (pdvalues_get_uint32(params, PDKEY_OperationCode, op) != PDRESULT_Ok ||
          pdvalues_get_list(params, PDKEY_OperationParams, list) != PDRESULT_Ok)
        return PDRESULT_BadArgument;
      mtpparams_t p;
      p.count = uint32_t(std::min<size_t>(list->size(), 8));
      for (uint32_t i = 0; i < p.count; ++i) p.values[i] = pdvalue_to_uint32((*list)[i]);
      if (command == PDCOMMAND_Execute) {
        mtpparams_t response;
        uint32_t tid = 0;
        const uint16_t code = PtpResponder::cb_execute(0, uint16_t(op), p, response, tid, d.camera->user());
        ok(results);
        respond(d, code, response, fault, results);
        deliver_events(d);
        return PDRESULT_Ok;
      }
      // A begin drops whatever an unfinished transfer left: offset, payload and written bytes
      // start again from nothing.
      d.in_transfer = true;
      d.writing = command == PDCOMMAND_BeginWrite;
      d.op = uint16_t(op);
      d.params = p;
      d.offset = 0;
      d.payload.clear();
      d.written.clear();
      ok(results);
      if (!d.omit_context)
        pdvalues_set(results, PDKEY_TransferContext, pdvalue_text("transfer-" + std::to_string(d.next_context++)));
      if (!d.writing) {
        mtpbuffer_t data;
        mtpbuffer_init(data);
        uint32_t tid = 0;
        // The response is held here and handed out by PDCOMMAND_EndTransfer, along with the events
        // the read raised.
        d.response_params = mtpparams_t();
        d.response = PtpResponder::cb_read(0, d.op, p, d.response_params, tid, data, d.camera->user());
        if (mtpbuffer_ptr(data) != nullptr)
          d.payload.assign(mtpbuffer_ptr(data), mtpbuffer_ptr(data) + mtpbuffer_num_bytes(data));
        mtpbuffer_free(data);
        // -1 announces the real size. Zero or more is announced as it stands, so the total can
        // disagree with the payload in either direction.
        const uint64_t total = d.announced_total >= 0 ? uint64_t(d.announced_total) : d.payload.size();
        if (!d.omit_total) pdvalues_set(results, PDKEY_TransferTotal, pdvalue_int(PDVALUE_UInt64, int64_t(total)));
      }
      return PDRESULT_Ok;
    }
    case PDCOMMAND_ReadData: {
      uint32_t n = 0;
      if (!d.in_transfer || d.writing || pdvalues_get_uint32(params, PDKEY_BytesToRead, n) != PDRESULT_Ok)
        return PDRESULT_BadArgument;
      // Recorded before the scripted answer is taken, so requests that fail are in the list as
      // well. A failure leaves the offset alone, and the next read gets the same bytes.
      d.asked.push_back(n);
      FakePdAnswer a;
      take_answer(d, a);
      if (a.call_result != 0) return a.call_result;
      if (a.command_result != 0) {
        ok(results, a.command_result);
        return PDRESULT_Ok;
      }
      // What an honest device would return: with 5000 bytes of payload, offset 4096 and a request
      // for 4096, that is 904.
      const uint64_t natural = std::min<uint64_t>(n, d.payload.size() - d.offset);
      const uint64_t bytes = a.bytes >= 0 ? uint64_t(a.bytes) : natural;
      // The reported count and the buffer size can differ: `bytes` 100 with `buffer_bytes` 10
      // reports 100 bytes and delivers 10. Without a scripted size the buffer follows the reported
      // count.
      const uint64_t size = a.buffer_bytes >= 0 ? uint64_t(a.buffer_bytes) : bytes;
      ok(results);
      pdvalues_set(results, PDKEY_BytesRead, pdvalue_uint32(uint32_t(bytes)));
      if (a.null_buffer) {
        pdvalue_t none;
        none.type = PDVALUE_Bytes;
        none.size = size;
        pdvalues_set(results, PDKEY_TransferData, none);
      } else {
        std::vector<uint8_t> out;
        out.reserve(size + 1);  // an empty answer still returns a buffer
        // 0xEE marks what does not come from the payload, when the buffer is larger than what is
        // left of it.
        out.resize(size, 0xEE);
        const uint64_t have = std::min<uint64_t>(size, d.payload.size() - d.offset);
        if (have != 0) std::memcpy(out.data(), d.payload.data() + d.offset, size_t(have));
        pdvalues_set(results, PDKEY_TransferData, pdvalue_bytes(out.data(), out.size()));
      }
      // Moves on by no more than was really left, whatever was reported: with 904 left and 9000
      // reported it adds 904. The offset thus stays within the payload, and the unsigned
      // subtractions above can't wrap.
      d.offset += size_t(std::min(bytes, natural));
      return PDRESULT_Ok;
    }
    case PDCOMMAND_WriteData: {
      uint32_t n = 0;
      const uint8_t* data = nullptr;
      uint64_t size = 0;
      if (!d.in_transfer || !d.writing || pdvalues_get_uint32(params, PDKEY_BytesToWrite, n) != PDRESULT_Ok ||
          pdvalues_get_bytes(params, PDKEY_TransferData, data, size) != PDRESULT_Ok || data == nullptr)
        return PDRESULT_BadArgument;
      // `asked` and `offered` grow together for writes, so the same index in both describes one
      // command.
      d.asked.push_back(n);
      d.offered.push_back(size);
      FakePdAnswer a;
      take_answer(d, a);
      if (a.call_result != 0) return a.call_result;
      if (a.command_result != 0) {
        ok(results, a.command_result);
        return PDRESULT_Ok;
      }
      const uint64_t accepted = a.bytes >= 0 ? uint64_t(a.bytes) : n;
      // The camera may claim more than it was given but keeps what exists: asked to write 4096
      // from a 4096-byte buffer, a scripted 9000 reports 9000 and stores 4096.
      const uint64_t kept = std::min<uint64_t>(accepted, std::min<uint64_t>(n, size));
      d.written.insert(d.written.end(), data, data + kept);
      ok(results);
      pdvalues_set(results, PDKEY_BytesWritten, pdvalue_uint32(uint32_t(accepted)));
      return PDRESULT_Ok;
    }
    case PDCOMMAND_EndTransfer: {
      if (!d.in_transfer) return PDRESULT_BadArgument;
      d.in_transfer = false;
      if (d.writing) {
        mtpbuffer_t data;
        mtpbuffer_init(data);
        mtpbuffer_reset(data);
        uint8_t* room = nullptr;
        // An empty write skips the copy and still runs on the camera, with no bytes committed.
        if (!d.written.empty() && mtpbuffer_reserve(data, d.written.size(), &room)) {
          std::memcpy(room, d.written.data(), d.written.size());
          mtpbuffer_commit(data, d.written.size());
        }
        uint32_t tid = 0;
        d.response_params = mtpparams_t();
        d.response = PtpResponder::cb_write(0, d.op, d.params, d.response_params, tid, data, d.camera->user());
        mtpbuffer_free(data);
      }
      ok(results);
      respond(d, d.response, d.response_params, fault, results);
      // Receivers run before this call returns, with the mutex held by this thread.
      deliver_events(d);
      return PDRESULT_Ok;
    }
    default:
      return PDRESULT_BadArgument;
  }
}

// The entries are positional, so their order has to follow the fields of pdbackend_t.
const pdbackend_t k_fake = {
    fk_start, fk_stop, fk_refresh, fk_list_devices, fk_list_interfaces, fk_watch, fk_create_device,
    fk_release_device, fk_open, fk_close, fk_send, fk_advise, fk_unadvise, fk_categories, fk_properties,
};

}  // namespace

FakePd::FakePd() {
  // Set before the table is installed, because the backend functions use it without a null check.
  // The destructor goes the other way round.
  g_fake = this;
  pdbackend_set(&k_fake);
}

FakePd::~FakePd() {
  pdbackend_set(nullptr);
  for (auto& d : devices) {
    for (auto& r : d->receivers) pdreceiver_release(r.second);
    d->receivers.clear();
  }
  g_fake = nullptr;
}

FakePdDevice& FakePd::add(FakePdDevice device) {
  // Each device gets its own allocation, so the returned reference and the pointers held in open
  // handles stay valid when the vector grows.
  devices.push_back(std::make_unique<FakePdDevice>(std::move(device)));
  return *devices.back();
}

void FakePd::remove(FakePdDevice& device) {
  std::lock_guard<std::recursive_mutex> lock(mutex);
  // Marked first, so a receiver or watcher that lists the devices from its callback no longer sees
  // this one. The object itself stays, since open handles still point to it; commands sent through
  // them answer PDRESULT_Unplugged.
  device.removed = true;
  emit(device, event(PDGUID_EventDeviceGone));
  notify(PDCHANGE_Removed);
}

void FakePd::emit(FakePdDevice& device, const pdvalues_t& ev) {
  std::lock_guard<std::recursive_mutex> lock(mutex);
  // Receivers run inside this loop over the map, so a callback must not unregister its own
  // receiver: that would erase the entry the loop stands on.
  for (auto& r : device.receivers) pdreceiver_on_event(r.second, ev);
}

void FakePd::notify(uint32_t change) {
  std::lock_guard<std::recursive_mutex> lock(mutex);
  if (watcher != nullptr) watcher(change, watcher_user);
}

pdvalues_t FakePd::event(const pdguid_t& id) {
  pdvalues_t out;
  pdvalues_set(out, PDKEY_EventId, pdvalue_guid(id));
  return out;
}

pdvalues_t FakePd::object_added(const std::string& object_id, const pdguid_t& content) {
  pdvalues_t out = event(PDGUID_EventObjectAdded);
  pdvalues_set(out, PDKEY_ObjectContentType, pdvalue_guid(content));
  pdvalues_set(out, PDKEY_ObjectId, pdvalue_text(object_id));
  return out;
}

pdvalues_t FakePd::passed_event(uint16_t code, std::vector<uint32_t> params) {
  // The code travels inside the event's id, and the parameters as a list that is present even when
  // empty.
  pdvalues_t out = event(pdguid_passed_event(code));
  pdvalue_t list;
  list.type = PDVALUE_List;
  for (uint32_t v : params) list.list.push_back(pdvalue_uint32(v));
  pdvalues_set(out, PDKEY_EventParams, list);
  return out;
}

}  // namespace ob_test
