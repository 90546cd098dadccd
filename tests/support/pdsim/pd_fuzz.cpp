// Fuzz cases of the portable-devices transport (see pd_fuzz.h).
#include "ob_test/pd_fuzz.h"

#include <algorithm>
#include <cstring>

#include "ob/mtp/mtp_buffer.h"

namespace ob_test {

namespace {

constexpr const char* kCameraId = "\\\\?\\usb#vid_04a9&pid_32d4#7&2c3d#{6ac27878}";
constexpr const char* kCameraPaths = "PCIROOT(0)#PCI(1400)#USB(2)";

std::vector<uint8_t> pattern(size_t n) {
  std::vector<uint8_t> out(n);
  // Gives 3, 10, 17 and so on, modulo 256. As 7 is odd, the values repeat only after 256 bytes, so
  // bytes that were shifted or skipped show up in a comparison.
  for (size_t i = 0; i < n; ++i) out[i] = uint8_t(i * 7 + 3);
  return out;
}

// Answers to the data commands: short and long counts, buffers of another size
// or none, failing commands and calls, each a few times in a row.
std::vector<FakePdAnswer> fuzz_answers(PdChoices& in) {
  std::vector<FakePdAnswer> out;
  const uint32_t n = in.below(6);
  for (uint32_t k = 0; k < n; ++k) {
    FakePdAnswer a;
    switch (in.below(6)) {
      // The fake sizes its buffer by this count, which may go up to 8999 while the objects stay
      // below 6000 bytes. A read can thus claim more than the object holds.
      case 0: a.bytes = in.below(9000); break;
      case 1:
        a.bytes = in.below(9000);
        // Chosen apart from the count, so the buffer can be shorter or longer than the answer
        // says.
        a.buffer_bytes = in.below(9000);
        break;
      case 2: a.null_buffer = true; break;
      case 3: a.command_result = in.below(2) ? PDRESULT_Failed : PDRESULT_DeviceHung; break;
      case 4: a.call_result = in.below(2) ? PDRESULT_Qualified : PDRESULT_TimedOut; break;
      default: break;
    }
    // From 1 to 3. It must not be 0, which take_answer would serve to the end of the transfer.
    a.repeat = 1 + int(in.below(3));
    out.push_back(a);
  }
  return out;
}

// What goes wrong around the data commands: appended after the data
// choices, so a script's counts keep their place in the input, and 0 (the end
// of a fuzzer's input) means nothing goes wrong.
void fuzz_phase_faults(PdChoices& in, PdDataScript& s, bool read) {
  switch (in.below(8)) {
    case 5: s.begin_call_result = PDRESULT_Failed; break;
    case 6: s.omit_context = true; break;
    // Only a begun read announces a total, so for a write this choice is used up without effect.
    case 7: s.omit_total = read; break;
    default: break;
  }
  switch (in.below(8)) {
    case 5: s.end_fault.call_result = in.below(2) ? PDRESULT_Failed : PDRESULT_DeviceHung; break;
    case 6: s.end_fault.command_result = PDRESULT_Failed; break;
    case 7: s.end_fault.omit_response_code = true; break;
    default: break;
  }
  s.omit_response_params = in.below(4) == 3;
}

std::string case_text(const char* what, uint64_t value) { return std::string(what) + " " + std::to_string(value); }

// The first broken invariant of a case.
struct Verdict {
  std::string& why;
  bool ok = true;
  void fail(const std::string& text) {
    // Keeps the first message, since later ones may just follow from it. `why` is left untouched
    // when a case passes.
    if (ok) why = text;
    ok = false;
  }
};

}  // namespace

// --- cases -----------------------------------------------------------------------------

pdvalue_t pd_fuzz_value(PdChoices& in, int depth) {
  // The fields below are filled in whatever the type is, so a value can carry text, a number and a
  // guid that don't belong to its kind.
  pdvalue_t v;
  v.type = uint8_t(in.below(PDVALUE_List + 2));  // one past the last kind, too
  // One choice per statement: the order of choices is the input's layout.
  const uint64_t high = in.next();
  // Two 32-bit choices make one number, high half first: 1 and then 2 give 0x100000002.
  v.i = int64_t(high << 32 | in.next());
  const int32_t real = int32_t(in.next());
  // The large factor reaches about 2e21, beyond what a 64-bit integer holds; the small one gives
  // fractions.
  v.real = double(real) * (in.below(2) != 0 ? 1e12 : 0.001);
  // Object ids that are well formed, empty, without digits, with more digits than a 32-bit handle
  // has, with a letter that isn't hexadecimal, or with bytes that aren't valid UTF-8.
  static const char* k_texts[] = {"", "o", "o1F", "oFFFFFFFFFF", "x-1", "o\xff\xfe", "oG", "s0001000A"};
  v.text = k_texts[in.below(8)];
  static const pdguid_t k_guids[] = {PDGUID_EventObjectAdded,     PDGUID_EventObjectRemoved,   PDGUID_EventDeviceGone,
                                     PDGUID_ContentImage,         PDGUID_ContentFolder,        PDGUID_FunctionStorage,
                                     pdguid_passed_event(0x400D), pdguid_passed_event(0xC201),
                                     pdguid_passed_event(0xC206), pdguid_t()};
  v.guid = k_guids[in.below(10)];
  // Bounds the nesting: lists at depth 0 and 1 get up to eleven entries, and a list at depth 2
  // stays empty.
  if (v.type == PDVALUE_List && depth < 2) {
    const uint32_t n = in.below(12);
    for (uint32_t i = 0; i < n; ++i) v.list.push_back(pd_fuzz_value(in, depth + 1));
  }
  return v;
}

pdvalues_t pd_fuzz_event(PdChoices& in) {
  static const pdkey_t k_keys[] = {PDKEY_EventId,           PDKEY_EventParams,        PDKEY_ObjectId,
                                   PDKEY_ObjectContentType, PDKEY_FunctionalCategory, PDKEY_ResponseParams};
  pdvalues_t ev;
  if (in.below(4) != 0) pdvalues_set(ev, PDKEY_EventId, pd_fuzz_value(in));
  const uint32_t n = in.below(6);
  for (uint32_t i = 0; i < n; ++i) pdvalues_set(ev, k_keys[in.below(6)], pd_fuzz_value(in));
  if (in.below(2) == 0) {
    // Often well-formed apart from one part, so the deeper paths run too.
    pdvalues_set(ev, PDKEY_EventId, pdvalue_guid(pd_fuzz_value(in).guid));
  }
  return ev;
}

PdDataScript pd_fuzz_read_script(PdChoices& in) {
  PdDataScript s;
  s.object_bytes = in.below(6000);
  s.answers = fuzz_answers(in);
  // -1 keeps the real size. 0x100000000 * 3 + 5 is 0x300000005, which cut to 32 bits would look
  // like a total of 5.
  static const int64_t k_totals[] = {-1, 0, 1, 4096, 0x100000000ll, 0x100000000ll * 3 + 5, 1ll << 40};
  s.announced_total = in.below(3) == 0 ? k_totals[in.below(7)] : -1;
  // Up to eleven, more than the eight parameters run_read and run_write allow in a response.
  s.extra_response_params = in.below(12);
  s.max_payload = in.below(2) != 0 ? (1u << 20) : 0;
  fuzz_phase_faults(in, s, true);
  return s;
}

PdDataScript pd_fuzz_write_script(PdChoices& in) {
  PdDataScript s;
  s.object_bytes = in.below(6000);
  s.answers = fuzz_answers(in);
  s.extra_response_params = in.below(12);
  fuzz_phase_faults(in, s, false);
  return s;
}

// --- the rig ---------------------------------------------------------------------------

PdFuzzRig::PdFuzzRig() {
  // Built first, as its constructor installs the simulated backend that the driver calls below
  // then work with.
  pd_ = std::make_unique<FakePd>();
  cam_ = std::make_unique<PtpResponder>();
  FakePdDevice d;
  d.id = kCameraId;
  d.location_paths = kCameraPaths;
  // A plain pointer: the rig owns the responder, which has to outlive the simulated device.
  d.camera = cam_.get();
  dev_ = &pd_->add(d);
  pddriver_init(driver_);
  pddriver_open(driver_);
  transport_init(tr_);
  array_init(list_);
}

PdFuzzRig::~PdFuzzRig() {
  if (tr_.pd.device != nullptr) transport_close(tr_);
  array_clear(tr_.events);
  transport_free(tr_);
  transportinfo_clear_list(list_);
  array_free(list_);
  pddriver_close(driver_);
  pddriver_free(driver_);
  // Goes after the transport and the driver are closed, since its destructor takes the backend
  // away and releases leftover receivers. The responder goes last because the device points to it.
  pd_.reset();
  cam_.reset();
}

bool PdFuzzRig::open() {
  transportinfo_clear_list(list_);
  if (!pddriver_detect(driver_, list_) || array_size(list_) == 0) return false;
  if (!transport_open_kind(tr_, *array_get(list_, 0))) return false;
  // Set after each open, a reopening included, because the read and write cases check requests
  // against this limit.
  tr_.pd.max_chunk = kMaxChunk;
  return true;
}

bool PdFuzzRig::reopen_if_hung() {
  // A hang class makes the transport hung: the next case starts afresh.
  if (!transport_has_hung(tr_)) return true;
  transport_close(tr_);
  return open();
}

// Puts a script's faults and answers on the device and clears the records of the last phase. The
// announced total is not part of it; the callers set that themselves. A default script brings back
// plain behaviour.
void PdFuzzRig::script_phase(const PdDataScript& s) {
  dev_->answers.assign(s.answers.begin(), s.answers.end());
  dev_->extra_response_params.assign(s.extra_response_params, 0xC0FFEE);
  dev_->omit_context = s.omit_context;
  dev_->omit_total = s.omit_total;
  dev_->omit_response_params = s.omit_response_params;
  dev_->faults.clear();
  if (s.begin_call_result != 0) {
    // The script doesn't say which way the data goes, so both begins get the fault.
    dev_->faults[PDCOMMAND_BeginRead].call_result = s.begin_call_result;
    dev_->faults[PDCOMMAND_BeginWrite].call_result = s.begin_call_result;
  }
  dev_->faults[PDCOMMAND_EndTransfer] = s.end_fault;
  // `commands` is not cleared here, which is why the cases note its size before they start.
  dev_->asked.clear();
  dev_->offered.clear();
  dev_->written.clear();  // a begin that fails leaves the last case's bytes
}

// Checks the commands sent since `before`, the size of the list when the operation started.
// BeginRead, ReadData, EndTransfer passes; a begin without a transfer must stand alone. An empty
// string means nothing was wrong.
std::string PdFuzzRig::check_transfer(size_t before, uint32_t begin, const PdDataScript& s) const {
  const std::vector<uint32_t> sent(dev_->commands.begin() + long(before), dev_->commands.end());
  if (sent.empty() || sent.front() != begin) return "the operation did not start with its begin command";
  if (!s.begins_transfer()) {
    if (sent.size() != 1) return case_text("commands sent after a begin without a transfer:", sent.size() - 1);
  } else if (sent.back() != PDCOMMAND_EndTransfer) {
    return case_text("a begun transfer was not ended; the last command was", sent.back());
  }
  return std::string();
}

bool PdFuzzRig::run_events(PdChoices& in, std::string& why) {
  Verdict v{why};
  const uint32_t n = 1 + in.below(4);
  uint32_t removals = 0;
  for (uint32_t k = 0; k < n; ++k) {
    const pdvalues_t ev = pd_fuzz_event(in);
    pdguid_t id;
    // Counts events whose id reads as a guid and equals PDGUID_EventDeviceGone; an id of another
    // kind doesn't count. The device is not marked as removed, so later cases can go on using it.
    removals += pdvalues_get_guid(ev, PDKEY_EventId, id) == PDRESULT_Ok && id == PDGUID_EventDeviceGone;
    pd_->emit(*dev_, ev);
  }
  const uint32_t bits = transport_update(tr_);
  // Several removals may be reported as one, so the check compares whether there were any, not how
  // many.
  if ((bits != 0) != (removals != 0)) v.fail(case_text("removal bits", bits) + case_text(" after removals:", removals));
  mtpevent_t e;
  uint32_t queued = 0;
  while (transport_next_event(e, &tr_)) {
    ++queued;
    const bool known = e.code == 0x4002 || e.code == 0x4005 || e.code == 0x400D || e.code == 0xC201 ||
                       e.code == 0xC202 || e.code == 0xC203 || e.code == 0xC204 || e.code == 0xC206;
    if (!known) v.fail(case_text("an unknown event was queued:", e.code));
  }
  // One sent event may queue at most one, and malformed ones may queue none.
  if (queued > n) v.fail(case_text("events queued", queued) + case_text(" for events sent:", n));
  return v.ok;
}

bool PdFuzzRig::run_read(PdChoices& in, std::string& why) {
  Verdict v{why};
  const PdDataScript s = pd_fuzz_read_script(in);
  const uint32_t handle = cam_->add_object("f.jpg", pattern(s.object_bytes));
  script_phase(s);
  dev_->announced_total = s.announced_total;
  const size_t before = dev_->commands.size();
  mtpbuffer_t data;
  mtpbuffer_init(data);
  data.max_payload = s.max_payload;
  mtpparams_t command, response;
  command.count = 1;
  command.values[0] = handle;
  // Starts at a value other than 0, so that the check below can tell whether the transport cleared
  // it.
  uint32_t id = 7;
  const uint16_t rc = transport_read(0, 0x1009, command, response, id, data, &tr_);
  // Taken before the buffer is freed; a buffer without memory counts as empty.
  const uint64_t kept = mtpbuffer_ptr(data) != nullptr ? mtpbuffer_num_bytes(data) : 0;
  mtpbuffer_free(data);
  // Each read case adds an object, so it is taken out again to keep them from piling up in a long
  // run.
  cam_->objects.erase(handle);

  // 0x2001 is PTP's OK and 0x2002 its General Error: whatever the script breaks, the read must end
  // in one of the two.
  if (rc != 0x2001 && rc != 0x2002) v.fail(case_text("the read answered", rc));
  if (id != 0) v.fail("the transaction id was not cleared");
  if (response.count > 8) v.fail(case_text("a response with params:", response.count));
  uint64_t asked = 0;
  for (uint64_t a : dev_->asked) {
    if (a == 0 || a > kMaxChunk) v.fail(case_text("a read command asked for", a));
    asked += a;
  }
  // Holds even when the device reports more than was asked for, as with a claimed count of 8999.
  if (kept > asked) v.fail(case_text("kept", kept) + case_text(" bytes, asked for", asked));
  const std::string transfer = check_transfer(before, PDCOMMAND_BeginRead, s);
  if (!transfer.empty()) v.fail(transfer);
  script_phase(PdDataScript());  // the device answers plainly again
  if (!reopen_if_hung()) v.fail("the camera did not open again after a hang");
  return v.ok;
}

bool PdFuzzRig::run_write(PdChoices& in, std::string& why) {
  Verdict v{why};
  const PdDataScript s = pd_fuzz_write_script(in);
  const std::vector<uint8_t> payload = pattern(s.object_bytes);
  script_phase(s);
  // script_phase leaves this alone, so the value from an earlier read case has to be reset here.
  dev_->announced_total = -1;
  const size_t before = dev_->commands.size();
  mtpbuffer_t data;
  mtpbuffer_init(data);
  mtpbuffer_reset(data);
  uint8_t* room = nullptr;
  if (!payload.empty() && mtpbuffer_reserve(data, payload.size(), &room)) {
    std::memcpy(room, payload.data(), payload.size());
    mtpbuffer_commit(data, payload.size());
  }
  mtpparams_t command, response;
  command.count = 1;
  command.values[0] = 0x5001;
  uint32_t id = 7;
  // 0x1016 is PTP's SetDevicePropValue, with the property code as its parameter. The fake hands
  // the payload to the responder at the end of the transfer.
  transport_write(0, 0x1016, command, response, id, data, &tr_);
  mtpbuffer_free(data);

  if (id != 0) v.fail("the transaction id was not cleared");
  if (response.count > 8) v.fail(case_text("a response with params:", response.count));
  for (size_t i = 0; i < dev_->asked.size(); ++i) {
    // Each request must be for at least one byte, within the chunk limit and no larger than the
    // buffer lent with it; the fake records both numbers under the same index.
    const uint64_t a = dev_->asked[i];
    if (a == 0 || a > kMaxChunk || a > dev_->offered[i])
      v.fail(case_text("a write command lent", dev_->offered[i]) + case_text(" bytes and asked to write", a));
  }
  // What the camera kept is what it said it took of what it was lent: a
  // start of the payload, never more.
  if (dev_->written.size() > payload.size() || !std::equal(dev_->written.begin(), dev_->written.end(), payload.begin()))
    v.fail(case_text("the camera got", dev_->written.size()) + " bytes that are not the start of the payload");
  const std::string transfer = check_transfer(before, PDCOMMAND_BeginWrite, s);
  if (!transfer.empty()) v.fail(transfer);
  script_phase(PdDataScript());  // the device answers plainly again
  if (!reopen_if_hung()) v.fail("the camera did not open again after a hang");
  return v.ok;
}

bool PdFuzzRig::run_any(PdChoices& in, std::string& why) {
  // This choice is read first, so the input that follows it is laid out differently for each kind
  // of case.
  switch (in.below(3)) {
    case 0: return run_events(in, why);
    case 1: return run_read(in, why);
    default: return run_write(in, why);
  }
}

}  // namespace ob_test
