// The standard driver's clock, cards, battery and bindings that depend on what
// the camera lists.
#include <gtest/gtest.h>

#include "ob/core/core_vocab.h"
#include "ob/mtp/mtp_generic.h"
#include "ob_test/log_capture.h"
#include "session_fixture.h"

using namespace session_test;
using ob_test::PtpFault;

namespace {

// Checks how the device layer keeps time, counts and formats cards, reads the battery, binds
// properties and flags live view changes, using a fake clock and a simulated camera. Tests shape
// the camera first (storages, property values, removed codes), then connect, since connecting is
// what fills the bindings and camera state they check. Commands are judged by the trace of
// requests the camera received, which is cleared just before the call under test so that traffic
// from connecting is not counted.
class DriverTest : public SessionFixture {};

// Moves the fake clock to the given microsecond of its current second.
void advance_to_microsecond(ob_test::FakeClock& clock, int32_t us) {
  datetime_t now;
  datetime_now(now);
  int64_t delta = us - now.microsecond;
  // A target already passed in this second falls in the next one: from .990 to .100 the difference
  // is -890000, which becomes 110000. Time therefore only moves forward, and a clock already at
  // the target stays put.
  if (delta < 0) delta += 1000000;
  clock.advance(delta, TIMEUNIT_Microseconds);
}

TEST_F(DriverTest, NextSecondWaitsOutTheEndOfASecond) {
  // At .990 the coming second is too close: wait for it, spin to .960 of it and
  // return the one after, whole.
  advance_to_microsecond(*clock, 990000);
  datetime_t start;
  datetime_now(start);
  datetime_t dt;
  datetime_init(dt);
  mtp_clock_next_second(dt, 0, TIMEUNIT_Milliseconds);
  datetime_t now;
  datetime_now(now);
  EXPECT_EQ(dt.microsecond, 0);
  // 10 ms are left of the starting second, plus the one full second that is skipped: 10 + 1000.
  EXPECT_EQ(datetime_diff(start, dt, TIMEUNIT_Milliseconds), 1010);
  EXPECT_GE(now.microsecond, 960000);
  // From .960 or later, at most 40000 microseconds remain before the whole second returned.
  EXPECT_EQ(datetime_diff(now, dt, TIMEUNIT_Microseconds) <= 40000, true);
  // From .100 with an offset of 250 ms: the next whole second plus 250 ms.
  advance_to_microsecond(*clock, 100000);
  // Taken afresh because the previous call moved the clock.
  datetime_now(start);
  mtp_clock_next_second(dt, 250, TIMEUNIT_Milliseconds);
  EXPECT_EQ(datetime_diff(start, dt, TIMEUNIT_Milliseconds), 900 + 250);
}

TEST_F(DriverTest, SetClockWritesTheComingSecond) {
  ASSERT_TRUE(setup());
  ASSERT_TRUE(mtpdevice_connect(dev));
  advance_to_microsecond(*clock, 500000);
  cam->clear_trace();
  ASSERT_TRUE(mtpdevice_set_clock(dev, 0, TIMEUNIT_Milliseconds));
  ASSERT_NE(cam->last(0x1016), nullptr);
  EXPECT_EQ(cam->last(0x1016)->params, std::vector<uint32_t>{0x5011});
  datetime_t want;
  datetime_now(want);
  EXPECT_GE(want.microsecond, 960000);  // sent just before the second it names
  // From .960 or later, 100 ms carries into the following second (.960 gives 1.060), the one the
  // camera was sent; the text drops the fraction.
  datetime_add(want, 100, TIMEUNIT_Milliseconds);
  char text[32];
  snprintf(text, sizeof(text), "%4d%02d%02dT%02d%02d%02d", want.year, want.month, want.day, want.hour,
           want.minute, want.second);
  EXPECT_EQ(cam->property(0x5011)->current_text, text);
  // Read back: the camera's clock matches the computer's within a second.
  EXPECT_LE(std::llabs(dev.camera.datetime_offset), 1000);
}

TEST_F(DriverTest, FormattingStopsAtAnEmptySlot) {
  // The middle id has zero in its low 16 bits, which marks a slot without a card, so only two
  // cards are counted.
  cam->storages = {0x00010001, 0x00020000, 0x00030001};
  ASSERT_TRUE(setup());
  ASSERT_TRUE(mtpdevice_connect(dev));
  EXPECT_EQ(dev.camera.num_cards, 2u);
  ob_test::LogCapture log;
  cam->clear_trace();
  EXPECT_FALSE(mtpdevice_format_cards(dev));
  // One request only: the empty slot ends the run with false, and the third storage is never
  // formatted.
  ASSERT_EQ(cam->count(0x100F), 1u);
  EXPECT_EQ(cam->last(0x100F)->params, (std::vector<uint32_t>{0x00010001, 0}));
  EXPECT_TRUE(log.has("123456] ignoring format request for memory card: 00020000"));
}

TEST_F(DriverTest, CardCountChangesOnStoreEvents) {
  connect();
  ob_test::LogCapture log;
  cam->storages = {0x00010001, 0x00020001};
  cam->queue_event(0x4004, 0x00020001);
  clock->advance_ms(2000);
  EXPECT_TRUE(mtpdevice_update(dev) & CAMERAUPDATEFLAG_MemoryCard);
  EXPECT_EQ(dev.camera.num_cards, 2u);
  EXPECT_TRUE(log.has("123456] memory card(s) detected in camera: 2 card(s)"));
}

TEST_F(DriverTest, BatteryAboveHundredIsMainsPower) {
  // 101 is the first value past the limit; the level is still reported as read, not clamped to
  // 100.
  cam->property(0x5001)->max = 255;
  cam->property(0x5001)->current = 101;
  connect();
  EXPECT_EQ(dev.camera.power_source, CAMERAPOWERSOURCE_AC);
  EXPECT_EQ(dev.camera.battery_level, 101);
}

// A camera lacking the codes behind quality, battery, clock and partial download, so each matching
// binding or hook must stay empty after connecting.
class NoCompressionTest : public SessionFixture {
  ob_test::PtpPersonality personality() override {
    ob_test::PtpPersonality p;
    p.removed_properties = {0x5004, 0x5001, 0x5011};
    p.removed_operations = {0x101B};
    return p;
  }
};

TEST_F(NoCompressionTest, MissingCodesLeaveBindingsAndHooksEmpty) {
  connect();
  const mtpcameraproperty_t& q = dev.bindings[CAMERAPROPERTYTYPE_Quality];
  EXPECT_EQ(q.refresh, nullptr);
  EXPECT_EQ(q.codes[0], MTPPROPERTY_None);
  EXPECT_TRUE(stringarray_is_empty(prop(CAMERAPROPERTYTYPE_Quality).range));
  EXPECT_EQ(dev.hooks.download_object, nullptr);
  EXPECT_EQ(dev.hooks.refresh_battery, nullptr);
  EXPECT_EQ(dev.hooks.read_clock, nullptr);
  EXPECT_EQ(dev.hooks.write_clock, nullptr);
  EXPECT_FALSE(mtpdevice_set_clock(dev, 0, TIMEUNIT_Milliseconds));
  // Storage is bound on every camera, without a PTP code.
  EXPECT_EQ(str(prop(CAMERAPROPERTYTYPE_Storage).value), "Disk");
  EXPECT_EQ(dev.storage, CAMERASTORAGE_Disk);
  // A false return alone does not fail here; it must also have left the storage unchanged.
  ASSERT_FALSE(mtpdevice_set_camera_property(dev, CAMERAPROPERTYTYPE_Storage, "Card"_str) &&
               dev.storage != CAMERASTORAGE_Card);
  EXPECT_EQ(dev.storage, CAMERASTORAGE_Card);
}

TEST_F(DriverTest, LiveviewAreaReportsOnlyChanges) {
  connect();
  const rect r = rect_make(0, 0, 10, 10);
  mtpdevice_set_liveview_area(dev, 6000, 4000, r, r);
  EXPECT_TRUE(dev.changes & CAMERAUPDATEFLAG_LiveviewStatus);
  // Without this the flag from the first call would still be set and hide whether the identical
  // second call reports anything.
  mtpdevice_clear_changes(dev);
  mtpdevice_set_liveview_area(dev, 6000, 4000, r, r);
  EXPECT_EQ(dev.changes, 0u);
}

}  // namespace
