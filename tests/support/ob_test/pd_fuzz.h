#pragma once
// Fuzz cases of what a portable-devices camera answers, shared by the seeded
// fuzz test and the libFuzzer target: events with any keys, kinds and values,
// and data phases (reads and writes) with any counts, buffers, failures and
// announced sizes. Every choice a case makes comes from a PdChoices: the fixed
// seed's generator in the test, the fuzzer's bytes in the target.
//
// PdFuzzRig runs one case at a time through the transport (the simulated
// service with one camera, the driver, a transport of that kind) and checks
// what must hold for any answer: an event case queues only known PTP events
// and no more than it was sent, and reports removal exactly when one came; a
// data phase answers OK or a general error, never asks for nothing or more
// than one chunk, keeps no more than it asked for, writes only what it was
// given, and ends every transfer it began. Raised assertions are the caller's
// to watch (a LogCapture, or the fuzzer's assertion trap). Needs the core
// context and a FakeClock.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ob/cameratransport/cameratransport_transport.h"
#include "ob_test/fake_pd.h"
#include "ob_test/fuzz_choices.h"
#include "ob_test/ptp_responder.h"
#include "ob_test/seeded_random.h"

namespace ob_test {

// Where a case's choices come from (the shared fuzz choices).
using PdChoices = FuzzChoices;
using SeededPdChoices = SeededFuzzChoices;
using BytePdChoices = ByteFuzzChoices;

// A value of any kind (one past the last too), lists nested up to two deep.
pdvalue_t pd_fuzz_value(PdChoices& in, int depth = 0);
// An event: often with an identifier, any of the keys the transport reads.
pdvalues_t pd_fuzz_event(PdChoices& in);

// How the camera answers one data phase.
struct PdDataScript {
  uint32_t object_bytes = 0;                // read: the object's size; write: the bytes sent
  std::vector<FakePdAnswer> answers;        // to the data commands, in order
  int64_t announced_total = -1;             // read: the size the begin announces (-1: the object's)
  uint32_t extra_response_params = 0;       // values past the eight a response may carry
  uint64_t max_payload = 0;                 // read: the buffer's limit (0: none)
  // The begin and end commands: a begin that fails or gives no transfer
  // context (then no transfer began), a read's begin without its total, an
  // end that fails or answers without its code, responses without params.
  uint32_t begin_call_result = 0;
  bool omit_context = false;
  bool omit_total = false;
  FakePdFault end_fault;
  bool omit_response_params = false;
  bool begins_transfer() const { return begin_call_result == 0 && !omit_context; }
};
PdDataScript pd_fuzz_read_script(PdChoices& in);
PdDataScript pd_fuzz_write_script(PdChoices& in);

class PdFuzzRig {
 public:
  // The largest data command a case may send: announced sizes may be huge, and
  // nothing that large is reserved.
  static constexpr uint32_t kMaxChunk = 4096;

  PdFuzzRig();
  ~PdFuzzRig();
  PdFuzzRig(const PdFuzzRig&) = delete;
  PdFuzzRig& operator=(const PdFuzzRig&) = delete;

  // Lists the devices and opens the transport on the camera (no device session).
  bool open();

  // Each runs one case; false with `why` when an invariant broke.
  bool run_events(PdChoices& in, std::string& why);
  bool run_read(PdChoices& in, std::string& why);
  bool run_write(PdChoices& in, std::string& why);
  // The first choice picks the kind of case.
  bool run_any(PdChoices& in, std::string& why);

  FakePdDevice& device() { return *dev_; }

 private:
  // False when a hung transport did not open again.
  bool reopen_if_hung();
  // Sets the device up for the script's begin and end.
  void script_phase(const PdDataScript& s);
  // Empty when the operation sent `begin` first and then ended the transfer
  // the device began, or sent nothing more when none began.
  std::string check_transfer(size_t before, uint32_t begin, const PdDataScript& s) const;

  std::unique_ptr<FakePd> pd_;
  std::unique_ptr<PtpResponder> cam_;
  FakePdDevice* dev_ = nullptr;
  pddriver_t driver_;
  transport_t tr_;
  array_t<transportinfo_t> list_;
};

}  // namespace ob_test
