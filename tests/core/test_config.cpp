// Change stamps and the configuration registry: registration and defaults,
// changes seen by other holders (also on other threads), unbound copies, and
// the registry's memory.
#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "ob/core/core_config.h"
#include "ob/core/core_context.h"
#include "ob/core/core_memory.h"
#include "ob/core/core_thread.h"
#include "ob_test/context_fixture.h"
#include "ob_test/log_capture.h"

namespace {

// Binds local Config copies by key or name to a shared master and compares what one copy reports
// with what was set through another. The first registration of a name decides its starting value,
// and later holders of that name join the same master. A set that changes the value stamps the
// master, and other copies then report a change until their next get. The threaded cases share a
// struct on the test's stack, and its atomics put their steps in order.
class ConfigTest : public ob_test::ContextFixture {};

// Copies by length into a string of its own, so the result no longer depends on the Config it was
// read from.
std::string text(const string_t& s) { return std::string(s.cstr, s.length); }

TEST_F(ConfigTest, StampsDifferUntilAssigned) {
  Version a;
  Version b;
  EXPECT_EQ(a.counter.load(), 1);
  EXPECT_NE(a.id.load(), b.id.load());
  // Both counters are 1 here, so the ids alone make two fresh stamps differ.
  EXPECT_TRUE(version_differs(a, b));

  version_assign(b, a);
  EXPECT_FALSE(version_differs(a, b));
  version_raise(a);
  EXPECT_EQ(a.counter.load(), 2);
  EXPECT_TRUE(version_differs(a, b));

  version_assign(b, a);
  version_reset(a);  // same counter as a fresh stamp, but a new id
  EXPECT_EQ(a.counter.load(), 1);
  version_assign(b, a);
  EXPECT_FALSE(version_differs(a, b));
  // Before this reset b equals a, counter 1 included. The reset leaves the counter at 1, so only
  // the new id can make them differ.
  version_reset(a);
  EXPECT_TRUE(version_differs(a, b));
}

// The keys as the API and the components name them, written out here on purpose.
TEST_F(ConfigTest, RegisteredKeysCarryTheirDefaults) {
  struct Row {
    uint32_t key;
    const char* name;
    const char* value;
  };
  const Row rows[] = {
      {CONFIGKEY_ResourceCache, "ob.resource_cache", "5"},
      {CONFIGKEY_TransportBackend, "obcamera.transport_backend", "ICC"},
      {CONFIGKEY_UsbTransferSize, "obcamera.usb_transfer_size", "1048576"},
      {CONFIGKEY_UsbAsyncTransfers, "obcamera.usb_async_transfers", "8"},
      {CONFIGKEY_NumTestDevices, "obcamera.num_test_devices", "0"},
      {CONFIGKEY_TestPhotoPath, "obcamera.test_photo_path", ""},
      {CONFIGKEY_CacheImages, "obcamera.cache_images", "false"},
      {CONFIGKEY_MaxTextureSize, "obimage.max_texture_size", "8192"},
      {CONFIGKEY_TextureAgeLimit, "obquillon.texture_agelimit", "10"},
      {CONFIGKEY_TextureLoadLimit, "obquillon.texture_loadlimit", "4"},
  };
  // Ties the table to the enum: a key added without a row here stops the test before the loop.
  ASSERT_EQ(std::size(rows), size_t(CONFIGKEY_Count));
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(text(configkey_name(row.key)), row.name);
    EXPECT_EQ(text(configkey_default(row.key)), row.value);
    Config by_key;
    ASSERT_TRUE(by_key.init(row.key));
    EXPECT_EQ(text(by_key.get()), row.value);
    // A later registration by name with another default reads the first one.
    Config by_name;
    String name(row.name);
    ASSERT_TRUE(by_name.init(name, "other"_str));
    EXPECT_EQ(text(by_name.get()), row.value);
  }
  // The count is one past the last key, and asking for its name gives an empty string.
  EXPECT_TRUE(string_is_empty(configkey_name(CONFIGKEY_Count)));
}

TEST_F(ConfigTest, ChangeThroughOneHolderIsSeenByTheOther) {
  Config a;
  Config b;
  ASSERT_TRUE(a.init("test.value"_str, "1"_str));
  ASSERT_TRUE(b.init("test.value"_str, "2"_str));
  EXPECT_EQ(text(a.get()), "1");
  // The "2" offered by b is ignored because a registered the name first. These first reads also
  // bring both copies up to date, which the isChanged checks that follow depend on.
  EXPECT_EQ(text(b.get()), "1");
  EXPECT_FALSE(b.isChanged());

  EXPECT_TRUE(a.set("3"_str));
  EXPECT_FALSE(a.isChanged());  // the setter's copy is refreshed by the set
  EXPECT_EQ(text(a.get()), "3");
  // Asking does not refresh the copy: b stays changed until its get fetches "3", and only then
  // reports no change.
  EXPECT_TRUE(b.isChanged());
  EXPECT_EQ(text(b.get()), "3");
  EXPECT_FALSE(b.isChanged());

  // Names are case-sensitive: another name, another master.
  Config c;
  ASSERT_TRUE(c.init("TEST.VALUE"_str, "4"_str));
  EXPECT_EQ(text(c.get()), "4");
}

TEST_F(ConfigTest, OnlyAChangedValueStampsTheMaster) {
  Config a;
  ASSERT_TRUE(a.init("test.stamp"_str, "x"_str));
  const int64_t counter = a.m_master->m_version.counter.load();
  // The return value tells whether the master's value changed. From a counter of n, setting "x"
  // again leaves n, "y" gives n + 1, and the empty string, a value like the others, gives n + 2.
  EXPECT_FALSE(a.set("x"_str));
  EXPECT_EQ(a.m_master->m_version.counter.load(), counter);
  EXPECT_TRUE(a.set("y"_str));
  EXPECT_EQ(a.m_master->m_version.counter.load(), counter + 1);
  EXPECT_TRUE(a.set(""_str));
  EXPECT_EQ(text(a.get()), "");
  EXPECT_EQ(a.m_master->m_version.counter.load(), counter + 2);
}

TEST_F(ConfigTest, FreshCopyReportsChangedUntilItsFirstRead) {
  Config a;
  ASSERT_TRUE(a.init("test.fresh"_str, "v"_str));
  // Binding alone does not count as reading, so a new copy is out of date even though nobody has
  // set anything.
  EXPECT_TRUE(a.isChanged());
  EXPECT_EQ(text(a.get()), "v");
  EXPECT_FALSE(a.isChanged());
}

TEST_F(ConfigTest, UnboundCopyReportsAndKeepsItsLocalValue) {
  ob_test::LogCapture capture;
  Config a;
  EXPECT_FALSE(a.isRegistered());
  EXPECT_TRUE(string_is_empty(a.get()));
  EXPECT_FALSE(a.set("x"_str));
  EXPECT_FALSE(a.isChanged());
  // One assertion each from get, set and isChanged. isRegistered needs no master and adds none.
  EXPECT_EQ(capture.asserts().size(), 3u);
  EXPECT_TRUE(capture.has_assert("m_master != nullptr"));
}

TEST_F(ConfigTest, ResetUnbindsAndTheMasterKeepsItsValue) {
  ob_test::LogCapture capture;
  Config a;
  Config b;
  ASSERT_TRUE(a.init("test.reset"_str, "d"_str));
  ASSERT_TRUE(b.init("test.reset"_str, "d"_str));
  EXPECT_TRUE(a.set("kept"_str));
  a.reset();
  EXPECT_FALSE(a.isRegistered());
  EXPECT_TRUE(string_is_empty(a.get()));
  EXPECT_TRUE(capture.has_assert("m_master != nullptr"));
  // The value lives in the master, so unbinding a takes nothing from b, whose first read comes
  // only now.
  EXPECT_EQ(text(b.get()), "kept");

  // Binding again finds the value, not the new default.
  ASSERT_TRUE(a.init("test.reset"_str, "new default"_str));
  EXPECT_EQ(text(a.get()), "kept");
}

TEST_F(ConfigTest, InitAgainRebindsToTheOtherName) {
  Config a;
  Config other;
  ASSERT_TRUE(a.init("test.first"_str, "1"_str));
  ASSERT_TRUE(other.init("test.second"_str, "2"_str));
  EXPECT_EQ(text(a.get()), "1");
  ASSERT_TRUE(a.init("test.second"_str, "ignored"_str));
  // The copy was current for its first name, but binding to another master makes it out of date
  // again.
  EXPECT_TRUE(a.isChanged());
  EXPECT_EQ(text(a.get()), "2");
  EXPECT_TRUE(other.set("3"_str));
  // A value set through the other holder reaches a, which shows that a shares the second master
  // and did not just take its value once.
  EXPECT_EQ(text(a.get()), "3");
}

TEST_F(ConfigTest, MastersAreTaggedBlocksReleasedByTheLastDetach) {
  Config a;
  ASSERT_TRUE(a.init("test.memory"_str, "a long enough value to need a block"_str));
  EXPECT_EQ(memory_header(a.m_master)->tag, memory_tag("cfg"));
  // A master is itself bound to nothing, unlike the copies that point to it.
  EXPECT_EQ(a.m_master->m_master, nullptr);
  // The fixture's last detach frees the masters and checks for leaks; the
  // local copy must be gone by then.
}

// --- across threads -------------------------------------------------------------

struct Shared {
  // Besides giving turns, phase covers the plain fields below: the worker writes them before it
  // stores 3, and the test reads them only after the join.
  std::atomic<int> phase{0};  // 0 worker binding, 1 bound, 2 value set, 3 checked
  // This and the two fields below start with the opposite of what the test expects, so a result
  // that was not written fails its check.
  bool changed_before = true;
  bool changed_after_set = false;
  std::string value_after_set;
};

void watcher_body(void* userctx) {
  Shared& shared = *static_cast<Shared*>(userctx);
  Config local;
  local.init("test.shared"_str, "worker default"_str);
  // Brings the copy up to date. Without this read isChanged would be true from the start and would
  // prove nothing about the other thread's set.
  local.get();
  shared.changed_before = local.isChanged();
  shared.phase.store(1);
  while (shared.phase.load() != 2) std::this_thread::yield();
  // Has to come before the get in the next line, which clears the changed state.
  shared.changed_after_set = local.isChanged();
  shared.value_after_set = text(local.get());
  shared.phase.store(3);
}

TEST_F(ConfigTest, SetOnOneThreadIsSeenChangedOnAnother) {
  Shared shared;
  Config mine;
  // Registered before the worker starts, so "main default" is the starting value and the worker's
  // own default is ignored.
  ASSERT_TRUE(mine.init("test.shared"_str, "main default"_str));
  thread_t worker;
  thread_init(worker);
  ASSERT_TRUE(thread_start(worker, "ob script"_str, &watcher_body, &shared));
  while (shared.phase.load() != 1) std::this_thread::yield();
  // Phase 1 means the worker has done its first read, so this set cannot be swallowed by it.
  EXPECT_TRUE(mine.set("from main"_str));
  shared.phase.store(2);
  ASSERT_TRUE(thread_join(worker, 0, TIMEUNIT_Infinite));
  EXPECT_FALSE(shared.changed_before);
  EXPECT_TRUE(shared.changed_after_set);
  EXPECT_EQ(shared.value_after_set, "from main");
}

// A writer and readers at once: readers only ever see whole values, and all
// end on the last one.
struct Race {
  std::atomic<int> readers_ready{0};
  std::atomic<bool> writer_done{false};
  std::atomic<int> bad_reads{0};
  std::atomic<int> ended_on_last{0};
};
constexpr int kValues = 500;
constexpr int kReaders = 3;

void writer_body(void* userctx) {
  Race& race = *static_cast<Race*>(userctx);
  Config cfg;
  // Writer and readers register the same name with the same default, so it does not matter which
  // of them comes first.
  cfg.init("test.race"_str, "v0"_str);
  while (race.readers_ready.load() != kReaders) std::this_thread::yield();
  String value;
  for (int i = 1; i <= kValues; ++i) {
    // The numbers rise from v1 to v500 above the default v0, so a reader can tell an older value
    // from a newer one.
    string_printf(value, "v%d", i);
    cfg.set(value);
  }
  // Raised only after the last set, so a reader that sees true finds v500 in its next get.
  race.writer_done.store(true);
}

void reader_body(void* userctx) {
  Race& race = *static_cast<Race*>(userctx);
  Config cfg;
  cfg.init("test.race"_str, "v0"_str);
  race.readers_ready.fetch_add(1);
  int last = 0;
  for (;;) {
    // Loaded before the get on purpose. The other way round, a reader could fetch v499, the writer
    // could then set v500 and raise the flag, and the reader would stop one value short.
    const bool done = race.writer_done.load();
    const std::string seen = text(cfg.get());
    // "v37" gives 37. A text that is too short or lacks the leading v gives -1, which is below the
    // starting 0 and so counts as a bad read.
    const int number = seen.size() > 1 && seen[0] == 'v' ? std::stoi(seen.substr(1)) : -1;
    if (number < last) race.bad_reads.fetch_add(1);  // values never go back
    last = number;
    if (done) break;
  }
  if (last == kValues) race.ended_on_last.fetch_add(1);
}

TEST_F(ConfigTest, ConcurrentReadersSeeOnlyWholeValuesInOrder) {
  Race race;
  // Slot 0 is the writer and slots 1 to 3 are the readers. All of them use race on this stack
  // frame, so they are joined before it goes away.
  thread_t threads[kReaders + 1];
  for (thread_t& thread : threads) thread_init(thread);
  ASSERT_TRUE(thread_start(threads[0], "ob image"_str, &writer_body, &race));
  for (int i = 1; i <= kReaders; ++i) ASSERT_TRUE(thread_start(threads[i], "ob barcode"_str, &reader_body, &race));
  for (thread_t& thread : threads) EXPECT_TRUE(thread_join(thread, 0, TIMEUNIT_Infinite));
  EXPECT_EQ(race.bad_reads.load(), 0);
  EXPECT_EQ(race.ended_on_last.load(), kReaders);
}

}  // namespace
