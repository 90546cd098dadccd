// The portable-devices transport over the simulated service: operations as
// command sequences, the data loops against short, lying and failing answers,
// the end-of-transfer step, failure results and hang classification, and the
// trigger latch of each kind of operation.
#include <gtest/gtest.h>

#include <cstring>
#include <thread>

#include "pd_fixture.h"

namespace pd_test {
namespace {

using ob_test::FakePdAnswer;

// PTP operation codes. The results the tests compare with are PTP response codes: 0x2001 is OK and
// 0x2002 is General_Error.
constexpr uint16_t kGetObject = 0x1009;
constexpr uint16_t kSetPropValue = 0x1016;
// One more than 32 bits can hold, so its low word is zero: a size cut to 32 bits too early would
// turn a 4 GiB transfer into an empty request.
constexpr uint64_t k4GiB = 0x100000000ull;

// Gives an expected command list a type EXPECT_EQ can compare; a bare brace list would be split at
// its commas by the macro.
std::vector<uint32_t> cmds(std::initializer_list<uint32_t> l) { return l; }

// --- reads ------------------------------------------------------------------------------

TEST_F(PdFixture, ReadAsksForEverythingAtOnceAndEndsTheTransfer) {
  ASSERT_TRUE(open());
  const uint32_t handle = cam->add_object("a.jpg", pattern(5000));
  Data data;
  EXPECT_EQ(read(kGetObject, {handle}, data), 0x2001);
  EXPECT_EQ(commands_since(0), cmds({PDCOMMAND_BeginRead, PDCOMMAND_ReadData, PDCOMMAND_EndTransfer}));
  // One request covers the whole object: without a cap on the chunk the loop asks for all that is
  // missing, not for fixed blocks.
  EXPECT_EQ(dev->asked, std::vector<uint64_t>({5000}));
  EXPECT_EQ(data.payload(), pattern(5000));
  ASSERT_NE(mtpbuffer_header(data.b), nullptr);
  // The 12 bytes are the PTP container header (length, type, code, transaction id), which the
  // length field counts along with the data.
  EXPECT_EQ(mtpbuffer_header(data.b)->num_bytes, 12u + 5000u);
  // The header put in front of the data carries no operation code, so a reader of the buffer must
  // know from elsewhere which operation filled it.
  EXPECT_EQ(mtpbuffer_header(data.b)->op_code, 0u);
  ASSERT_NE(cam->last(kGetObject), nullptr);
  EXPECT_EQ(cam->last(kGetObject)->params, std::vector<uint32_t>({handle}));
}

// One run of the read loop over a 1000-byte object. The scripted answers are used up in order;
// after them the simulated device answers in full, which is how a case with two short answers
// still reaches 1000 bytes.
struct ReadCase {
  const char* what;
  std::vector<FakePdAnswer> answers;
  std::vector<uint64_t> asked;  // the counts of the read commands
  size_t payload;               // bytes kept (a prefix of the object)
  const char* line;             // a log line that must appear ("" for none)
};

class PdRead : public PdFixture, public ::testing::WithParamInterface<ReadCase> {};

// Checks that a disturbed loop keeps a clean prefix of the object, with no gap and no byte the
// count did not cover, and that the end command is the last one sent. The response alone does not
// tell a caller that data is missing: it is 0x2001 in every case here.
TEST_P(PdRead, LoopKeepsWhatEveryCountCoversAndAlwaysEnds) {
  const ReadCase& c = GetParam();
  ASSERT_TRUE(open());
  const uint32_t handle = cam->add_object("a.jpg", pattern(1000));
  for (const FakePdAnswer& a : c.answers) dev->answers.push_back(a);
  ob_test::LogCapture log;
  Data data;
  data.b.alignment = 0;  // reservations exactly as asked
  // The response is always the end-of-transfer's, also after an early stop.
  EXPECT_EQ(read(kGetObject, {handle}, data), 0x2001) << c.what;
  EXPECT_EQ(dev->asked, c.asked) << c.what;
  EXPECT_EQ(dev->commands.back(), PDCOMMAND_EndTransfer) << c.what;
  const std::vector<uint8_t> object = pattern(1000);
  EXPECT_EQ(data.payload(), std::vector<uint8_t>(object.begin(), object.begin() + long(c.payload))) << c.what;
  if (*c.line != 0) {
    EXPECT_TRUE(log.has(c.line)) << c.what;
  }
  EXPECT_TRUE(log.asserts().empty()) << c.what;
  // Failures inside the loop do not make the device hung when its end went well.
  EXPECT_FALSE(transport_has_hung(tr)) << c.what;
}

// Answers with n bytes, the same way for `repeat` requests. With -1 the amount is left to the
// simulated device, which then gives what its object still has.
FakePdAnswer bytes(int64_t n, int repeat = 1) {
  FakePdAnswer a;
  a.bytes = n;
  a.repeat = repeat;
  return a;
}
// Makes the reported count and the length of the returned buffer disagree, so that a loop trusting
// just one of them would copy too much or too little.
FakePdAnswer sized(int64_t n, int64_t buffer) {
  FakePdAnswer a;
  a.bytes = n;
  a.buffer_bytes = buffer;
  return a;
}
FakePdAnswer null_buffer() {
  FakePdAnswer a;
  a.null_buffer = true;
  return a;
}
// The call to the service goes through, but the command it carried reports a failure. call_fails
// below is the other layer, where the call itself fails; the transport logs the two differently.
FakePdAnswer command_fails(uint32_t rc) {
  FakePdAnswer a;
  a.command_result = rc;
  return a;
}
FakePdAnswer call_fails(uint32_t rc) {
  FakePdAnswer a;
  a.call_result = rc;
  return a;
}

// Three failures end the loop, and one answer can count twice. With 100 bytes counted in a
// 200-byte buffer, the short count and the wrong buffer size make two; 100 bytes are kept, the
// next request for 900 is met in full and the read completes. With 600 counted in a 300-byte
// buffer there are again two, 300 bytes are kept, and the empty answer to the request for 700 is
// the third. A missing buffer, a failed command or a failed call stops the loop at once.
INSTANTIATE_TEST_SUITE_P(
    Cases, PdRead,
    ::testing::Values(
        ReadCase{"two short answers, then the rest", {bytes(400), bytes(400)}, {1000, 600, 200}, 1000,
                 "PTP transfer read size mismatch: 400 (expected 600)"},
        ReadCase{"three short answers stop the loop", {bytes(100, 3)}, {1000, 900, 800}, 300,
                 "interrupted PD transfer due to 3 read failures: GetObject"},
        ReadCase{"empty answers count as failures", {bytes(0, 3)}, {1000, 1000, 1000}, 0,
                 "interrupted PD transfer due to 3 read failures: GetObject"},
        ReadCase{"a buffer larger than the count: two failures, the count copied",
                 {sized(100, 200)}, {1000, 900}, 1000, "PD transfer data size mismatch: 200 (expected 100)"},
        ReadCase{"a count beyond the request: only the request is copied", {sized(1050, 1050)}, {1000}, 1000,
                 "PTP transfer read size mismatch: 1050 (expected 1000)"},
        ReadCase{"a buffer shorter than the count", {sized(600, 300), bytes(0)}, {1000, 700}, 300,
                 "interrupted PD transfer due to 3 read failures: GetObject"},
        ReadCase{"no buffer returned", {null_buffer()}, {1000}, 0, "PD transfer data is invalid"},
        ReadCase{"the read command fails", {command_fails(PDRESULT_Failed)}, {1000}, 0,
                 "PTP read failed on chunk 0 of 1000 bytes (offset 0, chunk size 1000)"},
        ReadCase{"a later read command fails", {bytes(250), command_fails(PDRESULT_Failed)}, {1000, 750}, 250,
                 "PTP read failed on chunk 1 of 1000 bytes (offset 250, chunk size 750)"},
        ReadCase{"the read call fails", {call_fails(PDRESULT_IoFault)}, {1000}, 0,
                 "failed to send PTP command to device (read loop): 45d - I/O fault on the device"}));

// An announced size of zero must send no read command, yet the context opened by the begin command
// still has to be ended. The buffer holds a bare header, so its length is 12 and not 0.
TEST_F(PdFixture, EmptyTransferSkipsTheLoopButEnds) {
  ASSERT_TRUE(open());
  const uint32_t handle = cam->add_object("empty.jpg", {});
  Data data;
  EXPECT_EQ(read(kGetObject, {handle}, data), 0x2001);
  EXPECT_EQ(commands_since(0), cmds({PDCOMMAND_BeginRead, PDCOMMAND_EndTransfer}));
  ASSERT_NE(mtpbuffer_header(data.b), nullptr);
  EXPECT_EQ(mtpbuffer_header(data.b)->num_bytes, 12u);
}

// The chunk is the smaller of what is missing and the cap, where a cap of 0 means no cap but the
// 32-bit limit. It may be 0 only when nothing is missing; otherwise the loop would ask for nothing
// and make no progress.
TEST(PdChunk, SizeIsEverythingMissingWithinThirtyTwoBitsAndNeverZero) {
  struct Row {
    uint64_t missing;
    uint32_t max_chunk;
    uint32_t chunk;
  };
  // The rows at and above 4 GiB catch a cast made before the comparison: 4 GiB + 3 would become 3
  // and 4 GiB would become 0, where both must give 0xFFFFFFFF, or 4096 with that cap.
  const Row rows[] = {
      {0, 0xFFFFFFFF, 0},         {1, 0xFFFFFFFF, 1},
      {5000, 0xFFFFFFFF, 5000},   {k4GiB, 0xFFFFFFFF, 0xFFFFFFFF},
      {2 * k4GiB, 0xFFFFFFFF, 0xFFFFFFFF}, {k4GiB + 3, 0xFFFFFFFF, 0xFFFFFFFF},
      {k4GiB, 4096, 4096},        {100, 4096, 100},
      {7, 0, 7},                  {k4GiB, 0, 0xFFFFFFFF},
  };
  for (const Row& r : rows) EXPECT_EQ(pdtransport_chunk_size(r.missing, r.max_chunk), r.chunk) << r.missing;
}

TEST_F(PdFixture, TotalOfWholeFourGiBStillAdvancesAndStopsOnShortAnswers) {
  ASSERT_TRUE(open());
  const uint32_t handle = cam->add_object("a.jpg", pattern(100));
  // The device announces 4 GiB but has 100 bytes: the requests must not be
  // empty, and its short answers end the loop after three. Should the loop
  // ask for nothing, the device fails the fourth request instead of letting
  // it spin.
  dev->announced_total = int64_t(k4GiB);
  tr.pd.max_chunk = 4096;  // the size is the device's word; nothing that large is reserved here
  // Each answer falls short of 4096, and together they bring the object's 100 bytes. The request
  // stays at 4096 because 4294967296 - 100 bytes are still missing by the announced size.
  dev->answers.push_back(bytes(-1, 3));
  dev->answers.push_back(command_fails(PDRESULT_Failed));
  ob_test::LogCapture log;
  Data data;
  EXPECT_EQ(read(kGetObject, {handle}, data), 0x2001);
  EXPECT_EQ(dev->asked, std::vector<uint64_t>({4096, 4096, 4096}));
  EXPECT_EQ(data.payload(), pattern(100));
  EXPECT_TRUE(log.has("interrupted PD transfer due to 3 read failures: GetObject"));
}

// The limit is compared with the full 64-bit size: 4294967303 cut to 32 bits would be 7 and pass a
// limit of 1048576. The refusal skips the data loop but not the end command, whose 0x2001 is what
// the caller gets, along with an empty payload.
TEST_F(PdFixture, AnnouncedSizeBeyondTheLimitIsRefusedBeforeReserving) {
  ASSERT_TRUE(open());
  const uint32_t handle = cam->add_object("a.jpg", pattern(100));
  dev->announced_total = int64_t(k4GiB + 7);
  ob_test::LogCapture log;
  Data data;
  data.b.max_payload = 1u << 20;
  EXPECT_EQ(read(kGetObject, {handle}, data), 0x2001);
  EXPECT_EQ(commands_since(0), cmds({PDCOMMAND_BeginRead, PDCOMMAND_EndTransfer}));
  EXPECT_TRUE(dev->asked.empty());
  EXPECT_EQ(log.count_containing("PTP transfer of 4294967303 bytes refused"), 1u);
  EXPECT_TRUE(data.payload().empty());
}

// --- writes ------------------------------------------------------------------------------

struct WriteCase {
  const char* what;
  size_t size;
  std::vector<FakePdAnswer> answers;
  std::vector<uint64_t> asked;    // counts of the write commands
  std::vector<uint64_t> offered;  // bytes lent with each
  // How many bytes the camera must have received, counted from the start of the payload.
  size_t delivered;
  const char* line;
};

class PdWrite : public PdFixture, public ::testing::WithParamInterface<WriteCase> {};

// Compares three views of one write: the counts asked for, the bytes lent with each command, and
// what the camera had received once the transfer ended. A write that lost data still returns the
// 0x2001 of its end.
TEST_P(PdWrite, LoopOffersTheRestAndAlwaysEnds) {
  const WriteCase& c = GetParam();
  ASSERT_TRUE(open());
  ob_test::LogCapture log;
  const std::vector<uint8_t> payload = pattern(c.size);
  for (const FakePdAnswer& a : c.answers) dev->answers.push_back(a);
  std::vector<uint8_t> seen;
  // Returning false leaves other operations to the simulated camera's own handling; returning true
  // makes `response` the answer to this one.
  cam->personality.operation = [&](ob_test::PtpResponder&, const ob_test::PtpRequest& r, uint16_t& response) {
    if (r.op != 0x9001) return false;
    // A write without data may reach the camera with no buffer at all; `seen` then stays empty,
    // which is what a delivered size of 0 expects.
    if (r.data != nullptr && mtpbuffer_ptr(*r.data) != nullptr)
      seen.assign(mtpbuffer_ptr(*r.data), mtpbuffer_ptr(*r.data) + mtpbuffer_num_bytes(*r.data));
    response = 0x2001;
    return true;
  };
  EXPECT_EQ(write(0x9001, {1}, payload), 0x2001) << c.what;
  EXPECT_EQ(dev->asked, c.asked) << c.what;
  EXPECT_EQ(dev->offered, c.offered) << c.what;
  EXPECT_EQ(dev->commands.front(), PDCOMMAND_BeginWrite) << c.what;
  EXPECT_EQ(dev->commands.back(), PDCOMMAND_EndTransfer) << c.what;
  EXPECT_EQ(seen, std::vector<uint8_t>(payload.begin(), payload.begin() + long(c.delivered))) << c.what;
  if (*c.line != 0) {
    EXPECT_TRUE(log.has(c.line)) << c.what;
  }
}

// After a short acceptance the loop goes on from the first byte not taken: 1000 of 3000 accepted
// leaves 2000 to offer. Three acceptances of 10 bytes give requests of 3000, 2990 and 2980, then
// the loop stops with 30 delivered. A failed write command stops it at once, and an empty payload
// goes from the begin command straight to the end.
INSTANTIATE_TEST_SUITE_P(
    Cases, PdWrite,
    ::testing::Values(
        WriteCase{"all at once", 3000, {}, {3000}, {3000}, 3000, ""},
        WriteCase{"short acceptance, then the rest", 3000, {bytes(1000)}, {3000, 2000}, {3000, 2000}, 3000,
                  "PTP transfer write size mismatch: 1000 (expected 3000)"},
        WriteCase{"three short acceptances stop the loop", 3000, {bytes(10, 3)}, {3000, 2990, 2980},
                  {3000, 2990, 2980}, 30, "interrupted PD transfer due to 3 write failures: unknown operation"},
        WriteCase{"nothing accepted three times", 3000, {bytes(0, 3)}, {3000, 3000, 3000}, {3000, 3000, 3000}, 0,
                  "interrupted PD transfer due to 3 write failures: unknown operation"},
        WriteCase{"an empty payload sends no data", 0, {}, {}, {}, 0, ""},
        WriteCase{"the write command fails", 3000, {command_fails(PDRESULT_Failed)}, {3000}, {3000}, 0,
                  "PTP command failed (write loop): 80004005 - failed"}));

// The cap limits the count of each command but not the buffer lent with it, which is always the
// whole rest: 2500, then 1476, then 452 bytes, of which 1024, 1024 and 452 are to be taken.
TEST_F(PdFixture, WrittenChunksAreCappedAtTheLargestCount) {
  ASSERT_TRUE(open());
  tr.pd.max_chunk = 1024;
  cam->personality.operation = [&](ob_test::PtpResponder&, const ob_test::PtpRequest& r, uint16_t& response) {
    response = 0x2001;
    return r.op == 0x9001;
  };
  EXPECT_EQ(write(0x9001, {}, pattern(2500)), 0x2001);
  EXPECT_EQ(dev->asked, std::vector<uint64_t>({1024, 1024, 452}));
  EXPECT_EQ(dev->offered, std::vector<uint64_t>({2500, 1476, 452}));
}

// --- failures and hangs --------------------------------------------------------------------

struct FailCase {
  const char* what;
  uint32_t command;
  ob_test::FakePdFault fault;
  // Shows where the sequence stopped: an end command is in the list just when the begin command
  // had succeeded.
  std::vector<uint32_t> sent;  // the commands that went out
  bool hung;
  uint16_t rc;
};

class PdFail : public PdFixture, public ::testing::WithParamInterface<FailCase> {};

// Puts one fault on one command of an otherwise good read, then checks the commands sent, the hang
// flag and the response together, since a fault can change one of them without the others.
TEST_P(PdFail, ReadFailuresDecideTheEndAndTheHang) {
  const FailCase& c = GetParam();
  ASSERT_TRUE(open());
  const uint32_t handle = cam->add_object("a.jpg", pattern(100));
  dev->faults[c.command] = c.fault;
  Data data;
  EXPECT_EQ(read(kGetObject, {handle}, data), c.rc) << c.what;
  EXPECT_EQ(commands_since(0), c.sent) << c.what;
  EXPECT_EQ(transport_has_hung(tr), c.hung) << c.what;
}

// The service call itself fails with this code; result() below lets the call succeed and puts the
// code in the command's own result. Either can mark the device hung, as the two hung begin cases
// show.
ob_test::FakePdFault call(uint32_t rc) {
  ob_test::FakePdFault f;
  f.call_result = rc;
  return f;
}
ob_test::FakePdFault result(uint32_t rc) {
  ob_test::FakePdFault f;
  f.command_result = rc;
  return f;
}
ob_test::FakePdFault no_code() {
  ob_test::FakePdFault f;
  f.omit_response_code = true;
  return f;
}

// A failed begin gives 0x2002 and no end command. A loop failure is hidden by a good end, so even
// a time-out there leaves 0x2001 and no hang. A failing end decides both: a time-out marks the
// device hung, while a missing response code is an error but no hang.
INSTANTIATE_TEST_SUITE_P(
    Cases, PdFail,
    ::testing::Values(
        // Before the context is known there is nothing to end.
        FailCase{"begin call unplugged", PDCOMMAND_BeginRead, call(PDRESULT_Unplugged), {PDCOMMAND_BeginRead}, true,
                 0x2002},
        FailCase{"begin command failed", PDCOMMAND_BeginRead, result(PDRESULT_Failed), {PDCOMMAND_BeginRead}, false,
                 0x2002},
        FailCase{"begin command hung", PDCOMMAND_BeginRead, result(PDRESULT_DeviceHung), {PDCOMMAND_BeginRead}, true,
                 0x2002},
        FailCase{"qualified success counts as failure", PDCOMMAND_BeginRead, call(PDRESULT_Qualified),
                 {PDCOMMAND_BeginRead}, false, 0x2002},
        // A loop failure reaches the hang check only through a failing end.
        FailCase{"loop timed out, end fine", PDCOMMAND_ReadData, call(PDRESULT_TimedOut),
                 {PDCOMMAND_BeginRead, PDCOMMAND_ReadData, PDCOMMAND_EndTransfer}, false, 0x2001},
        FailCase{"end timed out", PDCOMMAND_EndTransfer, call(PDRESULT_TimedOut),
                 {PDCOMMAND_BeginRead, PDCOMMAND_ReadData, PDCOMMAND_EndTransfer}, true, 0x2002},
        FailCase{"end without response code", PDCOMMAND_EndTransfer, no_code(),
                 {PDCOMMAND_BeginRead, PDCOMMAND_ReadData, PDCOMMAND_EndTransfer}, false, 0x2002}));

TEST_F(PdFixture, EndFollowsOnlyAKnownTransferContext) {
  ASSERT_TRUE(open());
  const uint32_t handle = cam->add_object("a.jpg", pattern(100));
  Data data;
  // Without its total the read has no data loop, but its context is known: it ends.
  dev->omit_total = true;
  EXPECT_EQ(read(kGetObject, {handle}, data), 0x2001);
  EXPECT_EQ(commands_since(0), cmds({PDCOMMAND_BeginRead, PDCOMMAND_EndTransfer}));
  // Without a context neither a read nor a write can be ended.
  dev->omit_total = false;
  dev->omit_context = true;
  // The device's command list grows through the whole test, so each later part compares just what
  // was added after this point.
  size_t from = dev->commands.size();
  EXPECT_EQ(read(kGetObject, {handle}, data), 0x2002);
  EXPECT_EQ(commands_since(from), cmds({PDCOMMAND_BeginRead}));
  from = dev->commands.size();
  // The value is 400 in little-endian order (0x0190). It must not reach the camera: without a
  // context there is no write command either.
  EXPECT_EQ(write(kSetPropValue, {0x500F}, {0x90, 0x01}), 0x2002);
  EXPECT_EQ(commands_since(from), cmds({PDCOMMAND_BeginWrite}));
  EXPECT_EQ(tr.pd.last_error, uint32_t(PDRESULT_NoSuchValue));
}

// The test is on the full 32-bit code, not on its low word or on mere failure. Failed and Busy are
// errors after which the device stays usable, so calling them hangs would reopen it for nothing.
TEST(PdHang, OnlyTheServiceOwnClassesMeanAHungDevice) {
  struct Row {
    uint32_t rc;
    bool hung;
  };
  const Row rows[] = {
      {PDRESULT_Ok, false},          {PDRESULT_Qualified, false},   {PDRESULT_PathGone, true},
      {PDRESULT_DeviceFault, true},  {PDRESULT_WaitExpired, true},  {PDRESULT_IoFault, true},
      {PDRESULT_Unplugged, true},    {PDRESULT_TimedOut, true},     {PDRESULT_DeviceNotOpen, true},
      {PDRESULT_DeviceHung, true},   {PDRESULT_Failed, false},      {PDRESULT_Busy, false},
      // Wrapped forms that share a low word with a hang class are not hangs.
      {0x80070079, false},           {0x8007001F, false},           {0x80070002, false},
      {0x802A0079, false},           {0x000A0002, false},           {0x802A0003, false},
  };
  for (const Row& r : rows) EXPECT_EQ(pd_has_hung(r.rc), r.hung) << std::hex << r.rc;
}

TEST_F(PdFixture, LastErrorStaysUntilClose) {
  ASSERT_TRUE(open());
  dev->faults[PDCOMMAND_Execute] = result(PDRESULT_Busy);
  EXPECT_EQ(execute(0x100E, {0, 0}), 0x2002);
  EXPECT_EQ(tr.pd.last_error, uint32_t(PDRESULT_Busy));
  dev->faults.clear();
  EXPECT_EQ(execute(0x100E, {0, 0}), 0x2001);
  // A later success does not clear the stored error, so it tells that something failed since the
  // open, not that the last operation did.
  EXPECT_EQ(tr.pd.last_error, uint32_t(PDRESULT_Busy));
  ob_test::LogCapture log;
  transport_close(tr);
  EXPECT_TRUE(log.has("unregistering PD device with outstanding error: 800700aa"));
  // Busy is no hang, so the close still unregisters from the device's events; just the log line
  // tells of the error, and the field is then reset for the next open.
  EXPECT_EQ(dev->unadvises, 1);
  EXPECT_EQ(tr.pd.last_error, 0u);
}

// --- response parameters ----------------------------------------------------------------------

TEST_F(PdFixture, ResponseParamsAreCutToEightAndAnEmptyListLeavesThemAlone) {
  ASSERT_TRUE(open());
  // Ten parameters for a list that takes eight: the surplus is dropped from the end and the
  // operation still succeeds.
  dev->extra_response_params = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  mtpparams_t response;
  EXPECT_EQ(execute(0x100E, {0, 0}, &response), 0x2001);
  EXPECT_EQ(response.count, 8u);
  for (uint32_t i = 0; i < 8; ++i) EXPECT_EQ(response.values[i], i + 1);

  dev->extra_response_params.clear();
  // An answer without parameters does not set the count to 0. A caller that reuses a parameter
  // list would read the previous values as new ones unless it resets the list first.
  mtpparams_t untouched;
  untouched.count = 2;
  untouched.values[0] = 0xAA;
  untouched.values[1] = 0xBB;
  EXPECT_EQ(execute(0x100E, {0, 0}, &untouched), 0x2001);
  EXPECT_EQ(untouched.count, 2u);
  EXPECT_EQ(untouched.values[0], 0xAAu);
  EXPECT_EQ(untouched.values[1], 0xBBu);
}

// --- latches -------------------------------------------------------------------------------

TEST_F(PdFixture, CancelledLatchStopsAnExecuteBeforeAnythingIsSent) {
  ASSERT_TRUE(open());
  ob::TransportContext context(true);
  // Engaged and cancelled before it is armed, so the execute finds the latch already cancelled and
  // returns without waiting for another thread.
  ASSERT_TRUE(context.engageLatch(4));
  ASSERT_TRUE(context.cancelLatch(4));
  transport_arm_latch(4, &tr);
  // Not a PTP response but the transport's own result for an operation it never sent, which lets a
  // caller tell a cancelled shot from a refused one.
  EXPECT_EQ(execute(0x100E, {0, 0}), 0x0001);
  EXPECT_TRUE(dev->commands.empty());
  // -1 means no latch is armed. An armed latch serves one operation; if it stayed armed, the next
  // execute would be cancelled too.
  EXPECT_EQ(tr.pd.latch, -1);
  // Disarmed: the next execute goes out at once.
  EXPECT_EQ(execute(0x100E, {0, 0}), 0x2001);
  EXPECT_EQ(commands_since(0), cmds({PDCOMMAND_Execute}));
  // The operations reach latches by number and not through this object, so the used latch is put
  // back before another test takes the same number.
  context.resetLatches();
}

// Unlike an execute, a write is not dropped by a cancelled latch: its data goes out, the transfer
// is ended and the property changes.
TEST_F(PdFixture, CancelledLatchStillEndsAWrite) {
  ASSERT_TRUE(open());
  ob::TransportContext context(true);
  ASSERT_TRUE(context.engageLatch(4));
  ASSERT_TRUE(context.cancelLatch(4));
  transport_arm_latch(4, &tr);
  const std::vector<uint8_t> iso = {0x90, 0x01};  // 400
  EXPECT_EQ(write(kSetPropValue, {0x500F}, iso), 0x2001);
  EXPECT_EQ(commands_since(0), cmds({PDCOMMAND_BeginWrite, PDCOMMAND_WriteData, PDCOMMAND_EndTransfer}));
  EXPECT_EQ(cam->property(0x500F)->current, 400);
  EXPECT_EQ(tr.pd.latch, -1);
  context.resetLatches();
}

// A read must neither wait for the latch nor leave it armed, or the next execute would be held by
// a latch meant for an earlier operation.
TEST_F(PdFixture, ReadIgnoresAndDisarmsTheLatch) {
  ASSERT_TRUE(open());
  ob::TransportContext context(true);
  ASSERT_TRUE(context.engageLatch(6));  // never released: a wait would never end
  transport_arm_latch(6, &tr);
  const uint32_t handle = cam->add_object("a.jpg", pattern(10));
  Data data;
  EXPECT_EQ(read(kGetObject, {handle}, data), 0x2001);
  EXPECT_EQ(data.payload(), pattern(10));
  EXPECT_EQ(tr.pd.latch, -1);
  context.resetLatches();
}

TEST_F(PdFixture, ReleasedLatchFiresTheExecute) {
  ASSERT_TRUE(open());
  ob::TransportContext context(true);
  ASSERT_TRUE(context.engageLatch(9));
  transport_arm_latch(9, &tr);
  ob_test::LogCapture log;
  uint16_t rc = 0;
  // The execute blocks until the latch is released, so it runs on a thread of its own while this
  // one does the releasing.
  std::thread shooter([&] { rc = execute(0x100E, {0, 0}); });
  while (!context.isLatchActive(9)) std::this_thread::yield();
  // Comes after the wait above has seen the latch active, so the release meets an execute that is
  // really waiting and not one that has yet to start.
  context.releaseLatch(9);
  // The join also makes it sound to read `rc` and the camera's count here, as the other thread
  // writes both.
  shooter.join();
  EXPECT_EQ(rc, 0x2001);
  EXPECT_EQ(cam->count(0x100E), 1u);
  EXPECT_EQ(log.count_containing("latch released at "), 1u);
}

// --- open and close ---------------------------------------------------------------------------

TEST_F(PdFixture, OpenTriesTheDeviceObjectTwice) {
  // One failure is covered by the second try; two failures, set further down, use up both tries
  // and the open fails.
  pd->create_failures = 1;
  ASSERT_TRUE(open());
  transport_close(tr);
  pd->create_failures = 2;
  EXPECT_FALSE(open());
  // Still the one open of the first part: without a device object the second attempt never got as
  // far as opening the device.
  EXPECT_EQ(dev->opens, 1);
}

TEST_F(PdFixture, RefusedOpenReleasesTheDevice) {
  dev->open_error = PDRESULT_Busy;
  EXPECT_FALSE(open());
  EXPECT_EQ(tr.pd.device, nullptr);
  // Each device object created must be released, also when the open is refused and no close will
  // follow.
  EXPECT_EQ(pd->creates, pd->releases);
}

// Registering for events is optional: without it operations still work. The close must then skip
// the unregistering, as there is no registration to undo, but still close the device.
TEST_F(PdFixture, FailedRegistrationStillOpens) {
  dev->advise_error = PDRESULT_Failed;
  ASSERT_TRUE(open());
  EXPECT_EQ(execute(0x100E, {0, 0}), 0x2001);
  transport_close(tr);
  EXPECT_EQ(dev->unadvises, 0);
  EXPECT_EQ(dev->closes, 1);
}

TEST_F(PdFixture, LostCloseSkipsUnregisteringButCloses) {
  ASSERT_TRUE(open());
  // Has to come before the close, which reads the mark to decide whether to talk to the device's
  // event registration.
  transport_set_lost(tr);
  ob_test::LogCapture log;
  transport_close(tr);
  EXPECT_EQ(dev->unadvises, 0);
  EXPECT_EQ(dev->closes, 1);
  // The error is 0 because no operation failed here; the lost mark alone is enough to skip the
  // clean-up. The local handle is still closed and released.
  EXPECT_TRUE(log.has("skipping PD device clean up due to lost/hung handle (error 0)"));
  EXPECT_EQ(pd->creates, pd->releases);
}

}  // namespace
}  // namespace pd_test
