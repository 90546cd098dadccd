// PTP through the portable-devices command channel for one opened camera.
// Every operation builds fresh parameter values, sends one command to begin
// it, moves its data with read or write commands and, once the service gave a
// transfer context, always ends it with an end-of-transfer command whose
// response is the operation's result. The device's answers are outside input:
// announced sizes are checked before anything is reserved, and what a data
// command returns is copied only as far as every count agrees.
#include <algorithm>
#include <cstring>
#include <thread>

#include "ob/cameratransport/cameratransport_context.h"
#include "ob/cameratransport/cameratransport_pd.h"
#include "ob/cameratransport/cameratransport_transport.h"
#include "ob/core/core_datetime.h"
#include "ob/core/core_log.h"
#include "ob/mtp/mtp_codes.h"

namespace {

// Counts size mismatches over a whole transfer, not in a row. A single read chunk can add two, one
// for the reported count and one for the size of the returned buffer.
constexpr int k_max_failures = 3;

const char* op_name(uint8_t protocol, uint16_t op) {
  const string_t& s = MtpOperationCode_to_string(protocol, op);
  return string_length(s) != 0 ? string_cstr(s) : "unknown operation";
}

// One step's check: logs "<text> (<phase>)" and keeps the failing result.
struct Step {
  const char* phase;
  uint32_t error = 0;  // the last failing result of a begin or end phase

  // Returns true on failure, so calls can be chained in a condition. With keep false the failure
  // is only logged and error stays as it was; the data loops use this, because their failures
  // don't decide the result of the operation.
  bool failed(uint32_t rc, const char* text, bool keep = true) {
    if (rc == PDRESULT_Ok) return false;
    char message[160];
    std::snprintf(message, sizeof(message), "%s (%s)", text, phase);
    pd_check_error(rc, message);
    if (keep) error = rc;
    return true;
  }
};

// Each command needs this pair of category and id. Setting them replaces earlier values, but other
// entries stay, so callers clear the set first when they reuse it.
void select_command(pdvalues_t& params, uint32_t id) {
  pdvalues_set(params, PDKEY_CommandCategory, pdvalue_guid(PDGUID_VendorChannel));
  pdvalues_set(params, PDKEY_CommandId, pdvalue_uint32(id));
}

// Sends `params` and checks both the call and the command's own result.
bool send(pdtransport_t& obj, Step& step, const pdvalues_t& params, pdvalues_t& results, bool keep = true) {
  // The results of the previous command must go first, or a value left over from it could be taken
  // for an answer to this one.
  pdvalues_clear(results);
  if (step.failed(pdbackend().send_command(obj.device, params, results), "failed to send PTP command to device",
                  keep)) {
    pdvalues_clear(results);
    return false;
  }
  uint32_t result = 0;
  // A successful call only means the command was carried; whether it worked stands in the results.
  // An answer without that entry counts as a failure.
  if (step.failed(pdvalues_get_error(results, PDKEY_CommandResult, result), "failed to get PTP command result", keep))
    return false;
  return !step.failed(result, "PTP command failed", keep);
}

// The first command of an operation: its code and parameters.
void build(pdvalues_t& params, uint32_t id, uint16_t op, const mtpparams_t& command) {
  // Starts from an empty set, so anything specific to one operation, such as the total size of a
  // write, has to be added after this call.
  pdvalues_clear(params);
  pdvalue_t list;
  list.type = PDVALUE_List;
  // At most 8 parameters are passed on, the same limit read_response applies to the answer.
  const uint32_t count = std::min<uint32_t>(command.count, 8);
  for (uint32_t i = 0; i < count; ++i) list.list.push_back(pdvalue_uint32(command.values[i]));
  select_command(params, id);
  pdvalues_set(params, PDKEY_OperationCode, pdvalue_uint32(op));
  pdvalues_set(params, PDKEY_OperationParams, list);
}

// Turns the results of a finished command into a response code and its parameters. Without a code
// the answer is unusable, so that gives a general error and is kept in step.
uint16_t read_response(Step& step, const pdvalues_t& results, mtpparams_t& response) {
  uint32_t code = 0;
  if (step.failed(pdvalues_get_uint32(results, PDKEY_ResponseCode, code), "failed to get PTP response code"))
    return MTPRESPONSE_GeneralError;
  const std::vector<pdvalue_t>* list = nullptr;
  // Missing parameters are logged but not treated as an error, since the response code alone is a
  // valid answer. In that case, and for an empty list, response is left untouched, so the caller
  // should pass it in a defined state.
  if (pdvalues_get_list(results, PDKEY_ResponseParams, list) != PDRESULT_Ok) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "failed to get PTP response params (%s)", step.phase);
  } else if (!list->empty()) {
    // A response carries at most 8 values; the device is outside input, so
    // a longer list is cut with a warning rather than trusted.
    size_t count = list->size();
    if (count > 8) {
      log_printf(LOGLEVEL_Warning, LOGCATEGORY_Camera, "PTP response with %zu params, keeping 8", count);
      count = 8;
    }
    response.count = uint32_t(count);
    // The lenient conversion is used because the device may send its numbers in any integer type;
    // something unreadable becomes 0.
    for (size_t i = 0; i < count; ++i) response.values[i] = pdvalue_to_uint32((*list)[i]);
  }
  return uint16_t(code);
}

// Waits for an armed latch; false when it was cancelled. `released_at` gets
// the counter right after the wait.
bool wait_latch(int32_t latch, int64_t& released_at) {
  ob::TransportContext context(true);
  const bool released = context.waitLatch(latch);
  // The time is taken before anything else happens, so the logged value shows the release itself
  // and not the work that followed it.
  released_at = time_ticks();
  return released;
}

void log_latch(int64_t released_at) {
  // Callers log only after their command has been sent, which keeps the cost of logging out of the
  // gap between the release and the command.
  std::this_thread::yield();
  log_printf(LOGLEVEL_Info, LOGCATEGORY_Camera, "latch released at %lld us",
             static_cast<long long>(time_from_ticks(released_at, TIMEUNIT_Microseconds)));
}

// The end of a data phase: the operation's response.
uint16_t end_transfer(pdtransport_t& obj, Step& step, const std::string& context, pdvalues_t& params,
                      pdvalues_t& results, mtpparams_t& response, int32_t latch) {
  // params and results are reused from the data phase, so both are emptied on the way: params here
  // and results in send. The context is a separate string and survives that. A negative latch
  // means there is nothing to wait for.
  pdvalues_clear(params);
  select_command(params, PDCOMMAND_EndTransfer);
  pdvalues_set(params, PDKEY_TransferContext, pdvalue_text(context));
  bool waited = false;
  int64_t released_at = 0;
  if (latch >= 0) {
    // A cancelled latch does not hold back the end of a transfer already made.
    wait_latch(latch, released_at);
    waited = true;
  }
  // The command is complete before the wait begins, so sending follows the release directly.
  const bool sent = send(obj, step, params, results);
  if (waited) log_latch(released_at);
  if (!sent) return MTPRESPONSE_GeneralError;
  return read_response(step, results, response);
}

void finish(pdtransport_t& obj, const Step& step) {
  // Only a failure overwrites last_error, so an earlier error survives later successful operations
  // until pdtransport_close resets it.
  if (step.error != 0) obj.last_error = step.error;
  // A latch serves one operation and is disarmed afterwards, also when the operation failed.
  obj.latch = -1;
}

}  // namespace

// Splits a transfer into pieces: with max_chunk 4, 10 bytes go as 4, 4 and 2. A max_chunk of 0
// sets no limit of its own, but the size travels as a 32-bit number, so 5368709120 bytes are split
// into 4294967295 and 1073741825. The result is 0 only when nothing is missing.
uint32_t pdtransport_chunk_size(uint64_t missing, uint32_t max_chunk) {
  if (missing == 0) return 0;
  const uint64_t cap = max_chunk == 0 ? 0xFFFFFFFFull : max_chunk;
  return uint32_t(std::min<uint64_t>(missing, cap));
}

// Skips the first character and reads hexadecimal digits up to the first other character: "o1A"
// gives 26 and "o12-3" gives 18. An id shorter than two characters is refused and leaves handle
// unchanged.
bool pdtransport_object_handle(const std::string& id, uint32_t& handle) {
  if (id.size() < 2) return false;
  uint32_t value = 0;
  for (size_t i = 1; i < id.size(); ++i) {
    const char c = id[i];
    uint32_t digit = 0;
    if (c >= '0' && c <= '9') digit = uint32_t(c - '0');
    else if (c >= 'a' && c <= 'f') digit = uint32_t(c - 'a' + 10);
    else if (c >= 'A' && c <= 'F') digit = uint32_t(c - 'A' + 10);
    else break;
    // Each digit shifts the value by 4 bits, so after more than 8 digits only the last 8 count.
    value = (value << 4) | digit;
  }
  handle = value;
  return true;
}

// --- life cycle ------------------------------------------------------------------------------

void pdtransport_init(pdtransport_t& obj) {
  obj.device = nullptr;
  obj.cookie = 0;
  obj.advised = false;
  obj.receiver = nullptr;
  obj.last_error = 0;
  // Any value from 0 up is an armed latch, and -1 means none.
  obj.latch = -1;
}

void pdtransport_free(pdtransport_t& obj) {
  // The transport must be closed before it is freed; pdtransport_close releases the device and
  // empties the event queue checked below.
  OB_ASSERT(obj.device == nullptr);
  std::lock_guard<std::mutex> lock(obj.events_mutex);
  OB_ASSERT(obj.events.empty());
}

bool pdtransport_open(pdtransport_t& obj, const transportinfo_t& info) {
  // One transport serves one device at a time. Opening again without closing would lose the
  // device, its registration and its receiver.
  OB_ASSERT(obj.device == nullptr && !obj.advised && obj.receiver == nullptr);
  const pdbackend_t& pd = pdbackend();
  pddevice_t* dev = nullptr;
  // The service sometimes refuses the first object right after a device
  // arrived; one more try is enough.
  if (pd_check_error(pd.create_device(&dev), "failed to create PD device object") || dev == nullptr) {
    dev = nullptr;
    if (pd_check_error(pd.create_device(&dev), "failed to create PD device object") || dev == nullptr) return false;
  }
  // The handle is the client identity that pddriver_detect stored, so the driver must still be
  // open when this runs.
  const pdvalues_t* client = static_cast<const pdvalues_t*>(info.handle);
  if (!OB_ASSERT(client != nullptr) ||
      pd_check_error(pd.open(dev, string_cstr(info.name), *client), "failed to open PD device")) {
    // The device object exists although it couldn't be opened, so it is released without a close.
    // obj hasn't been changed yet and can be opened again.
    pd.release_device(dev);
    return false;
  }
  obj.device = dev;
  // The receiver keeps the address of obj, so obj must not move until pdtransport_close has cut
  // that link. Failing to create or register the receiver doesn't fail the opening: operations
  // still work and only events are missing.
  obj.receiver = pdreceiver_create(&obj);
  if (obj.receiver == nullptr) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "failed to create PD event receiver");
  } else if (!pd_check_error(pd.advise(dev, obj.receiver, obj.cookie), "failed to register PD device")) {
    // Remembered apart from the receiver, because a receiver can exist without being registered,
    // and only a registration has a cookie to give back.
    obj.advised = true;
  }
  return true;
}

void pdtransport_close(pdtransport_t& obj, bool lost) {
  // The steps run in a fixed order: end the registration, cut the receiver off, empty the queue,
  // then close and release the device. Closing twice does nothing.
  if (obj.device == nullptr) return;
  const pdbackend_t& pd = pdbackend();
  if (obj.advised) {
    // For a lost device the registration is dropped without telling the service, which avoids one
    // more call on a handle that no longer responds.
    if (lost) {
      log_printf(LOGLEVEL_Warning, LOGCATEGORY_Camera,
                 "skipping PD device clean up due to lost/hung handle (error %x)", obj.last_error);
    } else {
      // Callers have to pass lost when the last error was one that pd_has_hung recognizes.
      OB_ASSERT(!pd_has_hung(obj.last_error));
      if (obj.last_error != 0)
        log_printf(LOGLEVEL_Warning, LOGCATEGORY_Camera, "unregistering PD device with outstanding error: %x",
                   obj.last_error);
      pd_check_error(pd.unadvise(obj.device, obj.cookie), "failed to unregister PD device");
    }
    obj.advised = false;
    obj.cookie = 0;
  }
  if (obj.receiver != nullptr) {
    // Cut the link first: an event the service delivers late queues nothing.
    {
      std::lock_guard<std::mutex> lock(obj.receiver->mutex);
      obj.receiver->owner = nullptr;
    }
    // This gives up the transport's own reference. If someone else still holds one, the receiver
    // lives on without an owner and ignores events.
    pdreceiver_release(obj.receiver);
    obj.receiver = nullptr;
  }
  {
    // Emptying the queue is final only because the link is already cut; done earlier, a late event
    // could slip in and trip the check in pdtransport_free.
    std::lock_guard<std::mutex> lock(obj.events_mutex);
    obj.events.clear();
  }
  pd_check_error(pd.close(obj.device), "failed to close PD device");
  pd.release_device(obj.device);
  obj.device = nullptr;
  obj.last_error = 0;
}

// --- operations ------------------------------------------------------------------------------

uint16_t pdtransport_execute(pdtransport_t& obj, uint8_t protocol, uint16_t op, const mtpparams_t& command,
                             mtpparams_t& response, uint32_t& transaction_id) {
  (void)protocol;
  // The command channel used here yields no transaction number, so callers always get 0.
  transaction_id = 0;
  Step step{"execute"};
  if (!OB_ASSERT(obj.device != nullptr)) return MTPRESPONSE_GeneralError;
  pdvalues_t params, results;
  // The command is prepared before the wait, so that after the release only the sending remains.
  build(params, PDCOMMAND_Execute, op, command);
  bool waited = false;
  int64_t released_at = 0;
  if (obj.latch >= 0) {
    if (!wait_latch(obj.latch, released_at)) {
      // A cancelled wait sends nothing to the device. The latch is cleared here because finish
      // isn't reached on this path, and last_error stays as it was.
      obj.latch = -1;
      return MTPRESPONSE_TriggerLatchCancelled;
    }
    waited = true;
  }
  uint16_t rc = MTPRESPONSE_GeneralError;
  const bool sent = send(obj, step, params, results);
  if (waited) log_latch(released_at);
  if (sent) rc = read_response(step, results, response);
  finish(obj, step);
  return rc;
}

// Runs in three phases: begin, which yields a context and the total size, a loop that fetches
// chunks into buffer, and the end command. The returned code comes from the end command, while the
// buffer holds what the loop managed to collect.
uint16_t pdtransport_read(pdtransport_t& obj, uint8_t protocol, uint16_t op, const mtpparams_t& command,
                          mtpparams_t& response, uint32_t& transaction_id, mtpbuffer_t& buffer) {
  transaction_id = 0;
  Step step{"read begin"};
  if (!OB_ASSERT(obj.device != nullptr)) return MTPRESPONSE_GeneralError;
  pdvalues_t params, results;
  build(params, PDCOMMAND_BeginRead, op, command);
  std::string context;
  if (!send(obj, step, params, results) ||
      step.failed(pdvalues_get_text(results, PDKEY_TransferContext, context), "failed to get PTP transfer context")) {
    // Without a context there is no transfer to end.
    finish(obj, step);
    return MTPRESPONSE_GeneralError;
  }
  uint64_t total = 0;
  // From here on a transfer is open at the service, so a problem may only switch the loop off and
  // must not return early; otherwise the end command would be skipped.
  bool loop = !step.failed(pdvalues_get_uint64(results, PDKEY_TransferTotal, total),
                           "failed to get PTP transfer data size");
  if (loop) mtpbuffer_reset(buffer);
  // A max_payload of 0 means no limit. A refused transfer reads nothing but still runs through the
  // end command.
  if (loop && buffer.max_payload != 0 && total > buffer.max_payload) {
    // Checked before anything is reserved: the size is the device's word.
    log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "PTP transfer of %llu bytes refused: more than %llu bytes (%s)",
               (unsigned long long)total, (unsigned long long)buffer.max_payload, op_name(protocol, op));
    loop = false;
  }

  Step looping{"read loop"};
  uint64_t offset = 0;
  int failures = 0;
  int chunk_no = 0;
  // The loop always ends. A round that copies nothing has a zero count or an empty buffer, which
  // is a size mismatch and raises failures, and every other round moves offset forward.
  while (loop && offset < total) {
    const uint32_t chunk = pdtransport_chunk_size(total - offset, obj.max_chunk);
    uint8_t* room = nullptr;
    // Without a reservation there is nothing to commit, so this exit differs from the later ones.
    if (!mtpbuffer_reserve(buffer, chunk, &room)) break;
    pdvalues_clear(params);
    select_command(params, PDCOMMAND_ReadData);
    pdvalues_set(params, PDKEY_TransferContext, pdvalue_text(context));
    pdvalues_set(params, PDKEY_BytesToRead, pdvalue_uint32(chunk));
    // The service gets the reserved memory itself and may fill it directly. It may also answer
    // with a buffer of its own, which is why the returned pointer is compared with room further
    // down.
    pdvalues_set(params, PDKEY_TransferData, pdvalue_lent_bytes(room, chunk));
    pdvalues_clear(results);
    // Sent without the helper send, so that a failure of the command itself can be told from a
    // failed call and logged with the chunk and its offset.
    const uint32_t sent = pdbackend().send_command(obj.device, params, results);
    uint32_t result = 0;
    if (looping.failed(sent, "failed to send PTP command to device", false) ||
        looping.failed(pdvalues_get_error(results, PDKEY_CommandResult, result), "failed to get PTP command result",
                       false)) {
      // Each successful reservation is matched by one commit; 0 gives the space back unused and
      // leaves the bytes collected so far as they are.
      mtpbuffer_commit(buffer, 0);
      break;
    }
    if (looping.failed(result, "PTP command failed", false)) {
      log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "PTP read failed on chunk %d of %zu bytes (offset %zu, chunk size %zu)",
                 chunk_no, size_t(total), size_t(offset), size_t(chunk));
      mtpbuffer_commit(buffer, 0);
      break;
    }
    uint32_t bytes_read = 0;
    const uint8_t* data = nullptr;
    uint64_t data_size = 0;
    if (looping.failed(pdvalues_get_uint32(results, PDKEY_BytesRead, bytes_read), "failed to get PTP num bytes read",
                       false) ||
        looping.failed(pdvalues_get_bytes(results, PDKEY_TransferData, data, data_size),
                       "failed to get PD transfer buffer results", false)) {
      mtpbuffer_commit(buffer, 0);
      break;
    }
    // A short chunk is tolerated: offset moves by what really arrived, and the next round asks for
    // the rest.
    if (bytes_read != chunk) {
      ++failures;
      log_printf(LOGLEVEL_Warning, LOGCATEGORY_Camera, "PTP transfer read size mismatch: %u (expected %u)", bytes_read,
                 chunk);
    }
    if (data_size != bytes_read) {
      ++failures;
      log_printf(LOGLEVEL_Warning, LOGCATEGORY_Camera, "PD transfer data size mismatch: %llu (expected %u)",
                 (unsigned long long)data_size, bytes_read);
    }
    if (data == nullptr) {
      log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "PD transfer data is invalid");
      mtpbuffer_commit(buffer, 0);
      break;
    }
    // Only as much as the reservation, the reported count and the returned
    // buffer all cover.
    const uint64_t copied = std::min<uint64_t>({uint64_t(chunk), uint64_t(bytes_read), data_size});
    // With a chunk of 1000, a reported count of 1200 and a returned buffer of 800, copied is 800,
    // and the round has counted two mismatches. The copy has to happen now, because data may
    // belong to results, which the next round clears.
    if (copied != 0 && data != room) std::memcpy(room, data, size_t(copied));
    mtpbuffer_commit(buffer, copied);
    // Checked after the commit, so the bytes of the last chunk stay in the buffer even when the
    // transfer is broken off here.
    if (failures >= k_max_failures) {
      log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "interrupted PD transfer due to %d read failures: %s", failures,
                 op_name(protocol, op));
      break;
    }
    offset += copied;
    ++chunk_no;
  }

  Step ending{"read end"};
  // Reads pass no latch, so their end is never held back.
  const uint16_t rc = end_transfer(obj, ending, context, params, results, response, -1);
  // The error of the end phase takes precedence over one from the beginning. Failures in the loop
  // were only logged and don't reach last_error.
  step.error = ending.error != 0 ? ending.error : step.error;
  finish(obj, step);
  return rc;
}

// Mirrors pdtransport_read with the data going the other way: begin announces the total size, the
// loop offers chunks until all bytes are accepted, and the end command returns the device's
// response.
uint16_t pdtransport_write(pdtransport_t& obj, uint8_t protocol, uint16_t op, const mtpparams_t& command,
                           mtpparams_t& response, uint32_t& transaction_id, mtpbuffer_t& buffer) {
  transaction_id = 0;
  Step step{"write begin"};
  if (!OB_ASSERT(obj.device != nullptr)) return MTPRESPONSE_GeneralError;
  const uint64_t total = mtpbuffer_num_bytes(buffer);
  const uint8_t* payload = mtpbuffer_ptr(buffer);
  pdvalues_t params, results;
  build(params, PDCOMMAND_BeginWrite, op, command);
  // This has to follow build, which empties the set. The unsigned total is stored as signed bits
  // and read back unchanged.
  pdvalues_set(params, PDKEY_TransferTotal, pdvalue_int(PDVALUE_UInt64, int64_t(total)));
  std::string context;
  if (!send(obj, step, params, results) ||
      step.failed(pdvalues_get_text(results, PDKEY_TransferContext, context), "failed to get PTP transfer context")) {
    finish(obj, step);
    return MTPRESPONSE_GeneralError;
  }

  Step looping{"write loop"};
  uint64_t accepted = 0;
  int failures = 0;
  // A buffer without data goes straight to the end command, since the transfer is already open at
  // this point.
  while (accepted < total && payload != nullptr) {
    const uint32_t chunk = pdtransport_chunk_size(total - accepted, obj.max_chunk);
    pdvalues_clear(params);
    select_command(params, PDCOMMAND_WriteData);
    pdvalues_set(params, PDKEY_TransferContext, pdvalue_text(context));
    pdvalues_set(params, PDKEY_BytesToWrite, pdvalue_uint32(chunk));
    // The payload is lent, not copied, so the buffer must stay unchanged while the command is
    // being sent.
    pdvalues_set(params, PDKEY_TransferData,
                 pdvalue_lent_bytes(const_cast<uint8_t*>(payload + accepted), total - accepted));
    // As in the read loop, a failure stops the data but not the operation, and keep is false so
    // that it isn't recorded as the operation's error.
    if (!send(obj, looping, params, results, false)) break;
    uint32_t written = 0;
    if (looping.failed(pdvalues_get_uint32(results, PDKEY_BytesWritten, written), "failed to get PTP num bytes written",
                       false))
      break;
    if (written != chunk) {
      // A device that accepts 0 bytes also ends up here, because a chunk is never 0, so a stalled
      // transfer stops at the third mismatch instead of looping forever.
      ++failures;
      log_printf(LOGLEVEL_Warning, LOGCATEGORY_Camera, "PTP transfer write size mismatch: %u (expected %u)", written,
                 chunk);
    }
    if (failures >= k_max_failures) {
      log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "interrupted PD transfer due to %d write failures: %s", failures,
                 op_name(protocol, op));
      break;
    }
    // A device claiming more than it was offered moves only to the end.
    accepted += std::min<uint64_t>(written, chunk);
  }

  Step ending{"write end"};
  // The latch is applied here and not at the beginning: the data is already with the device, and
  // only the final command waits for the release.
  const uint16_t rc = end_transfer(obj, ending, context, params, results, response, obj.latch);
  step.error = ending.error != 0 ? ending.error : step.error;
  finish(obj, step);
  return rc;
}

// --- events ------------------------------------------------------------------------------------

void pdtransport_queue_event(pdtransport_t& obj, const pdvalues_t& event) {
  // Reached through the receiver, possibly while another thread is in pdtransport_update, so the
  // queue is guarded by its own lock. A copy of the event is stored and interpreted later.
  std::lock_guard<std::mutex> lock(obj.events_mutex);
  obj.events.push_back(event);
}

namespace {

void push(array_t<mtpevent_t>& events, uint16_t code, uint32_t param) {
  mtpevent_t e;
  e.code = code;
  e.param = param;
  array_push(events, e);
}

// An event passed on carries a single number, so further parameters are dropped. A missing or
// empty list gives 0, the same as a real 0.
uint32_t first_param(const pdvalues_t& event) {
  const std::vector<pdvalue_t>* list = nullptr;
  if (pdvalues_get_list(event, PDKEY_EventParams, list) != PDRESULT_Ok || list->empty()) return 0;
  return pdvalue_to_uint32(list->front());
}

// Reports only images, videos and audio; other new objects, such as folders, are skipped without a
// message. An event that lacks its content type or object id is logged and dropped, as no handle
// could be given for it.
void object_added(const pdvalues_t& event, array_t<mtpevent_t>& events) {
  pdguid_t content;
  if (pd_check_error(pdvalues_get_guid(event, PDKEY_ObjectContentType, content), "failed to query object content type"))
    return;
  if (!(content == PDGUID_ContentImage || content == PDGUID_ContentVideo || content == PDGUID_ContentAudio)) return;
  std::string id;
  if (pd_check_error(pdvalues_get_text(event, PDKEY_ObjectId, id), "failed to query object ID")) return;
  uint32_t handle = 0;
  if (pdtransport_object_handle(id, handle)) push(events, MTPEVENT_ObjectAdded, handle);
}

// Only the removal of a storage is reported, and without saying which one, as the parameter is
// always 0. A missing category is normal for this check and isn't logged.
void object_removed(const pdvalues_t& event, array_t<mtpevent_t>& events) {
  pdguid_t category;
  if (pdvalues_get_guid(event, PDKEY_FunctionalCategory, category) != PDRESULT_Ok) return;
  if (category == PDGUID_FunctionStorage) push(events, MTPEVENT_StoreRemoved, 0);
}

}  // namespace

// Empties the queue and translates each event: entries for the caller go into events, which is
// appended to, and a vanished device is reported only through the returned bits.
uint32_t pdtransport_update(pdtransport_t& obj, array_t<mtpevent_t>& events) {
  uint32_t bits = 0;
  // Held for the whole pass, so a receiver that delivers meanwhile waits until the queue has been
  // emptied.
  std::lock_guard<std::mutex> lock(obj.events_mutex);
  for (const pdvalues_t& event : obj.events) {
    pdguid_t id;
    // An event without an id is skipped, but it still leaves the queue with the others below.
    if (pd_check_error(pdvalues_get_guid(event, PDKEY_EventId, id), "failed to query event ID")) continue;
    log_printf(LOGLEVEL_Verbose, LOGCATEGORY_Camera, "PD camera event: %s", pd_guid_name(id));
    // The attribute text is costly to build, so it is made only when trace output is really
    // switched on.
    if (!pdguid_is_zero(id) && log_is_enabled(LOGLEVEL_Trace, LOGCATEGORY_Camera)) {
      std::string text = "PD event attributes:";
      pdvalues_to_string(event, text, 0);
      log_printf(LOGLEVEL_Trace, LOGCATEGORY_Camera, "%s", text.c_str());
    }
    if (id == PDGUID_EventDeviceGone) {
      bits |= PDSTATUS_Removed;
    } else if (id == PDGUID_EventObjectAdded) {
      object_added(event, events);
    } else if (id == PDGUID_EventObjectRemoved) {
      object_removed(event, events);
    } else if (id == pdguid_passed_event(MTPEVENT_CaptureComplete)) {
      push(events, MTPEVENT_CaptureComplete, 0);
    } else {
      // The vendor events the class driver passes through.
      static const uint16_t k_vendor[] = {0xC201, 0xC202, 0xC203, 0xC206, 0xC204};
      // Listed codes are passed on under their own number with their first parameter. An event
      // that matches nothing here was logged above and goes no further.
      for (uint16_t code : k_vendor) {
        if (id == pdguid_passed_event(code)) {
          push(events, code, first_param(event));
          break;
        }
      }
    }
  }
  // Emptied under the same lock as the loop, so no event can arrive between the two and be lost
  // unread.
  obj.events.clear();
  return bits;
}
