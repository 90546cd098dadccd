// The PTP responder and the fake clock that the session tests stand on: the
// datasets it serves parse with the program's own parsers, faults and the trace
// behave as the tests rely on, and sleeping moves only the fake clock.
#include <gtest/gtest.h>

#include "ob/core/core_datetime.h"
#include "ob/mtp/mtp_deviceinfo.h"
#include "ob/mtp/mtp_propdesc.h"
#include "ob_test/context_fixture.h"
#include "ob_test/fake_clock.h"
#include "ob_test/ptp_responder.h"

using namespace ob_test;

namespace {

// Drives the fake camera straight through its static callbacks, with cam.user() as the user
// pointer and no device session in between. A test registers a fault with fail(), makes the call,
// then checks the response code, the buffer size or the recorded trace. Each test builds its own
// PtpResponder, so faults, queued events and transaction ids start afresh.
class ResponderTest : public ContextFixture {};

// Ties init and free to the scope, so the memory is released even when a failing ASSERT leaves the
// test early.
struct Buf : mtpbuffer_t {
  Buf() { mtpbuffer_init(*this); }
  ~Buf() { mtpbuffer_free(*this); }
};

TEST_F(ResponderTest, DatasetsParseWithTheSessionParsers) {
  PtpResponder cam;
  Buf b;
  cam.build_device_info(b);
  mtpdeviceinfo_t info;
  mtpdeviceinfo_init(info);
  uint64_t cursor = 0;
  ASSERT_TRUE(mtpdeviceinfo_parse(info, b, cursor));
  EXPECT_STREQ(string_cstr(info.model), "PTP Camera");
  EXPECT_STREQ(string_cstr(info.serial_number), "123456");
  EXPECT_TRUE(mtpdeviceinfo_supports_operation(info, 0x101B));
  EXPECT_TRUE(mtpdeviceinfo_supports_property(info, 0x5007));
  for (const auto& [code, p] : cam.properties) {
    ASSERT_TRUE(cam.build_prop_desc(code, b));
    mtpdevicepropdesc_t desc;
    mtpdevicepropdesc_init(desc);
    mtpdevicepropdesc_set_code(desc, 0, code);
    // The previous parse moved the cursor, and each description starts at byte 0 of the reused
    // buffer.
    cursor = 0;
    EXPECT_TRUE(mtpdevicepropdesc_parse(desc, b, cursor)) << std::hex << code;
    mtpdevicepropdesc_free(desc);
  }
  mtpdeviceinfo_free(info);
}

TEST_F(ResponderTest, FaultsAndTrace) {
  PtpResponder cam;
  Buf b;
  mtpparams_t cmd, rsp;
  // Starts away from 1, so the later check for 1 cannot pass on an untouched value.
  uint32_t tid = 99;
  // Before OpenSession only GetDeviceInfo is answered.
  EXPECT_EQ(PtpResponder::cb_read(0, 0x1004, cmd, rsp, tid, b, cam.user()), 0x2003);
  ASSERT_TRUE(cam.open_session());
  EXPECT_EQ(cam.trace.back().transaction_id, 0u);
  // The final 1 makes the fault good for one call: this read gets 0x2019, the next one 0x2001
  // again. The refused request still uses up transaction id 1, the first after OpenSession's 0.
  cam.fail(0x1004, PtpFault{PtpFault::Response, 0x2019, 0, 0, 1});
  EXPECT_EQ(PtpResponder::cb_read(0, 0x1004, cmd, rsp, tid, b, cam.user()), 0x2019);
  EXPECT_EQ(tid, 1u);
  EXPECT_EQ(PtpResponder::cb_read(0, 0x1004, cmd, rsp, tid, b, cam.user()), 0x2001);
  // GetStorageIDs answers with a 4-byte count and 4 bytes per id, so 8 bytes mean one storage.
  EXPECT_EQ(mtpbuffer_num_bytes(b), 8u);
  cam.fail(0x1004, PtpFault{PtpFault::EmptyData, 0, 0, 0, -1});
  EXPECT_EQ(PtpResponder::cb_read(0, 0x1004, cmd, rsp, tid, b, cam.user()), 0x2001);
  EXPECT_EQ(mtpbuffer_num_bytes(b), 0u);
  // Replaces the EmptyData fault on the same operation; the third field is the number of bytes
  // delivered, 5 of the usual 8.
  cam.fail(0x1004, PtpFault{PtpFault::ShortData, 0, 5, 0, -1});
  EXPECT_EQ(PtpResponder::cb_read(0, 0x1004, cmd, rsp, tid, b, cam.user()), 0x2001);
  EXPECT_EQ(mtpbuffer_num_bytes(b), 5u);
  // The fault is set on 0x100E alone, yet the following 0x1003 fails as well: a disconnect
  // outlasts the call that triggered it.
  cam.fail(0x100E, PtpFault{PtpFault::Disconnect, 0, 0, 0, 1});
  EXPECT_EQ(PtpResponder::cb_execute(0, 0x100E, cmd, rsp, tid, cam.user()), 0x2002);
  EXPECT_EQ(PtpResponder::cb_execute(0, 0x1003, cmd, rsp, tid, cam.user()), 0x2002);
  // Refused requests are traced too, including the read made before the session opened. That one
  // and the four later reads make the count of 5.
  const std::vector<uint16_t> want = {0x1004, 0x1002, 0x1004, 0x1004, 0x1004, 0x1004, 0x100E, 0x1003};
  EXPECT_EQ(cam.ops(), want);
  EXPECT_EQ(cam.count(0x1004), 5u);
}

TEST_F(ResponderTest, CaptureQueuesObjectAddedThenCaptureComplete) {
  PtpResponder cam;
  ASSERT_TRUE(cam.open_session());
  mtpparams_t cmd, rsp;
  uint32_t tid = 0;
  ASSERT_EQ(PtpResponder::cb_execute(0, 0x100E, cmd, rsp, tid, cam.user()), 0x2001);
  ASSERT_TRUE(PtpResponder::cb_has_activity(cam.user()));
  mtpevent_t e;
  ASSERT_TRUE(PtpResponder::cb_next_event(e, cam.user()));
  EXPECT_EQ(e.code, 0x4002);
  // The event's parameter is the object handle, which must already exist when the event is read.
  EXPECT_EQ(cam.objects.count(e.param), 1u);
  ASSERT_TRUE(PtpResponder::cb_next_event(e, cam.user()));
  EXPECT_EQ(e.code, 0x400D);
  EXPECT_FALSE(PtpResponder::cb_next_event(e, cam.user()));
}

TEST_F(ResponderTest, StallAdvancesTheFakeClockOnly) {
  FakeClock clock;
  PtpResponder cam;
  ASSERT_TRUE(cam.open_session());
  const int64_t before = time_ticks();
  const int64_t wall = time_now_ms();
  cam.fail(0x1003, PtpFault{PtpFault::Stall, 0, 0, 5000, 1});
  mtpparams_t cmd, rsp;
  uint32_t tid = 0;
  EXPECT_EQ(PtpResponder::cb_execute(0, 0x1003, cmd, rsp, tid, cam.user()), 0x2001);
  // Exact equality is possible because both readings come from the fake clock, which the 5000 ms
  // stall moves without any real waiting.
  EXPECT_EQ(time_from_ticks(time_ticks() - before, TIMEUNIT_Milliseconds), 5000);
  EXPECT_EQ(time_now_ms() - wall, 5000);
  stopwatch_t t;
  timer_init(t);
  timer_start(t, 100, TIMEUNIT_Milliseconds);
  clock.advance_ms(99);
  // timer_update returns true while time is left: still running at 99 ms, expired at exactly 100
  // ms.
  EXPECT_TRUE(timer_update(t));
  clock.advance_ms(1);
  EXPECT_FALSE(timer_update(t));
}

}  // namespace
