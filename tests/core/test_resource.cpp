// Shared resources: records by name, reader/writer slots across threads, pins
// and their refusal of unknown ids, the release cache and its setting, many
// threads sharing, pinning and dropping the same names, and a very large file
// handed to another thread by pin id.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <deque>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "ob/core/core_config.h"
#include "ob/core/core_context.h"
#include "ob/core/core_log.h"
#include "ob/core/core_resource.h"
#include "ob/core/core_resource_file.h"
#include "ob_test/channel_testing.h"
#include "ob_test/context_fixture.h"
#include "ob_test/log_capture.h"
#include "ob_test/temp_home.h"

namespace {

// Slot data for the generic tests: an int outside core memory, counted when freed.
std::atomic<int> g_freed{0};
std::atomic<long long> g_freed_sum{0};

void free_int(void* data, void*) {
  int* value = static_cast<int*>(data);
  g_freed_sum.fetch_add(*value);
  g_freed.fetch_add(1);
  delete value;
}

class ResourceTest : public ob_test::ContextFixture {
 protected:
  void SetUp() override {
    ContextFixture::SetUp();
    g_freed.store(0);
    g_freed_sum.store(0);
    setting_.init(CONFIGKEY_ResourceCache);
  }
  void TearDown() override {
    log_set_enabled(LOGLEVEL_Verbose, LOGCATEGORY_General, false);
    setting_.reset();
    ContextFixture::TearDown();
  }

  void set_cache(const char* text) {
    String value(text);
    setting_.set(value);
  }

  Config setting_;
};

String name_of(const std::string& text) { return String(text.c_str()); }

// Stores a new int into an empty slot.
void store(resource_t& obj, uint32_t slot, int number, uint64_t value) {
  void* data = nullptr;
  uint64_t old_value = 0;
  Version version;
  ASSERT_TRUE(resource_lock(obj, slot, data, old_value, version));
  ASSERT_EQ(data, nullptr);
  version_raise(version);
  resource_unlock(obj, slot, new int(number), value, version, free_int, nullptr);
}

// What a reader sees in the slot (read access given back at once).
struct Seen {
  int* data = nullptr;
  uint64_t value = 0;
  int64_t id = 0;
  int64_t counter = 0;
};
Seen look(resource_t& obj, uint32_t slot) {
  Seen seen;
  void* data = nullptr;
  Version version;
  if (!resource_acquire(obj, slot, data, seen.value, version)) return seen;
  seen.data = static_cast<int*>(data);
  seen.id = version.id.load();
  seen.counter = version.counter.load();
  resource_unacquire(obj, slot);
  return seen;
}

uint64_t pinned_table_size() { return array_size(get_context().resource.pinned); }

// --- records by name --------------------------------------------------------------

TEST_F(ResourceTest, SameNameSharesTheRecordUntilTheLastReleaseThenStartsAfresh) {
  set_cache("0");
  String name = name_of("/photos/a.jpg");
  resource_t a;
  resource_t b;
  ASSERT_TRUE(resource_open(a, name));
  ASSERT_TRUE(resource_open(b, name));
  EXPECT_EQ(a.impl, b.impl);
  EXPECT_STREQ(string_cstr(resource_name(b)), "/photos/a.jpg");

  store(a, 5, 42, 7);
  const Seen stored = look(b, 5);
  ASSERT_NE(stored.data, nullptr);
  EXPECT_EQ(*stored.data, 42);
  EXPECT_EQ(stored.value, 7u);

  resource_release(a);
  EXPECT_EQ(g_freed.load(), 0);  // b still refers to slot 5
  resource_release(b);
  EXPECT_EQ(g_freed.load(), 1);
  EXPECT_EQ(a.impl, nullptr);
  EXPECT_EQ(a.mask, 0u);

  resource_t c;
  ASSERT_TRUE(resource_open(c, name));
  const Seen fresh = look(c, 5);
  EXPECT_EQ(fresh.data, nullptr);
  EXPECT_EQ(fresh.value, 0u);
  EXPECT_EQ(fresh.counter, 1);
  EXPECT_NE(fresh.id, stored.id);
  resource_release(c);
}

TEST_F(ResourceTest, EmptyNameOrEmptyHandle) {
  resource_t obj;
  ASSERT_TRUE(resource_create(obj));
  EXPECT_EQ(string_length(resource_name(obj)), 36u);  // a UUID text
  EXPECT_FALSE(resource_open(obj, ""_str));  // the old binding is released first
  EXPECT_EQ(obj.impl, nullptr);
  EXPECT_TRUE(string_is_empty(resource_name(obj)));

  void* data = &obj;
  uint64_t value = 0;
  Version version;
  EXPECT_FALSE(resource_acquire(obj, 0, data, value, version));
  EXPECT_EQ(data, nullptr);
  EXPECT_FALSE(resource_lock(obj, 0, data, value, version));
  EXPECT_EQ(resource_pin(obj), 0u);
  resource_release(obj);  // safe on an empty handle

  resource_t other;
  resource_copy(other, obj);
  EXPECT_EQ(other.impl, nullptr);
}

TEST_F(ResourceTest, CopyRefersToTheRecordWithoutSlots) {
  set_cache("0");
  resource_t a;
  resource_t b;
  ASSERT_TRUE(resource_open(a, "copy"_str));
  store(a, 2, 1, 1);
  resource_copy(b, a);
  EXPECT_EQ(b.impl, a.impl);
  EXPECT_EQ(b.mask, 0u);
  resource_copy(b, b);  // onto itself: still bound
  EXPECT_EQ(b.impl, a.impl);
  resource_release(a);
  EXPECT_EQ(g_freed.load(), 1);  // b holds no reference on slot 2
  EXPECT_EQ(look(b, 2).data, nullptr);
  resource_release(b);
}

// --- readers and writers ----------------------------------------------------------

TEST_F(ResourceTest, WriterWaitsForReaderAndLateReaderSeesTheWrite) {
  set_cache("0");
  resource_t reader;
  ASSERT_TRUE(resource_open(reader, "rw"_str));
  store(reader, 1, 1, 1);
  void* data = nullptr;
  uint64_t value = 0;
  Version version;
  ASSERT_TRUE(resource_acquire(reader, 1, data, value, version));

  std::atomic<bool> writer_locked{false};
  std::atomic<bool> writer_release{false};
  std::atomic<int64_t> written_counter{0};
  ob_test::AttachedThread writer([&] {
    resource_t obj;
    resource_open(obj, "rw"_str);
    void* old = nullptr;
    uint64_t old_value = 0;
    Version stamp;
    resource_lock(obj, 1, old, old_value, stamp);
    writer_locked.store(true);
    while (!writer_release.load()) std::this_thread::yield();
    *static_cast<int*>(old) = 2;  // updated in place
    version_raise(stamp);
    written_counter.store(stamp.counter.load());
    resource_unlock(obj, 1, old, 9, stamp, free_int, nullptr);
    resource_release(obj);
  });
  writer.wait_started();
  // Not a measurement: the writer, once running, must not get in while the
  // read is held, however long it is given.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(writer_locked.load());
  EXPECT_EQ(*static_cast<int*>(data), 1);
  resource_unacquire(reader, 1);
  while (!writer_locked.load()) std::this_thread::yield();

  // A reader arriving while the writer holds the slot waits for the unlock.
  std::atomic<bool> late_done{false};
  Seen late;
  ob_test::AttachedThread late_reader([&] {
    resource_t obj;
    resource_open(obj, "rw"_str);
    late = look(obj, 1);
    late_done.store(true);
    resource_release(obj);
  });
  late_reader.wait_started();
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(late_done.load());
  writer_release.store(true);
  late_reader.join();
  writer.join();
  ASSERT_NE(late.data, nullptr);
  EXPECT_EQ(*late.data, 2);
  EXPECT_EQ(late.value, 9u);
  EXPECT_EQ(late.counter, written_counter.load());
  EXPECT_EQ(late.id, version.id.load());
  resource_release(reader);
  EXPECT_EQ(g_freed.load(), 1);
}

// Readers queued behind a writer all get in when it unlocks, while earlier
// readers still hold the slot.
TEST_F(ResourceTest, ReadersQueuedBehindAWriterAllProceed) {
  set_cache("0");
  resource_t writer;
  ASSERT_TRUE(resource_open(writer, "queue"_str));
  void* data = nullptr;
  uint64_t value = 0;
  Version version;
  ASSERT_TRUE(resource_lock(writer, 3, data, value, version));

  constexpr int kReaders = 4;
  std::atomic<int> holding{0};
  std::atomic<bool> let_go{false};
  std::vector<std::unique_ptr<ob_test::AttachedThread>> readers;
  for (int i = 0; i < kReaders; ++i) {
    readers.push_back(std::make_unique<ob_test::AttachedThread>([&] {
      resource_t obj;
      resource_open(obj, "queue"_str);
      void* d = nullptr;
      uint64_t v = 0;
      Version s;
      resource_acquire(obj, 3, d, v, s);
      holding.fetch_add(1);
      while (!let_go.load()) std::this_thread::yield();  // keeps its read
      resource_unacquire(obj, 3);
      resource_release(obj);
    }));
  }
  for (auto& reader : readers) reader->wait_started();
  resource_unlock(writer, 3, new int(5), 1, version, free_int, nullptr);
  while (holding.load() < kReaders) std::this_thread::yield();  // hangs if a reader is never woken
  let_go.store(true);
  for (auto& reader : readers) reader->join();
  resource_release(writer);
  EXPECT_EQ(g_freed.load(), 1);
}

// --- pins -------------------------------------------------------------------------

TEST_F(ResourceTest, PinCarriesTheMaskAndUnpinTakesOverTheReferences) {
  set_cache("0");
  ob_test::LogCapture capture;
  resource_t sender;
  ASSERT_TRUE(resource_open(sender, "pinned"_str));
  store(sender, 0, 10, 1);
  store(sender, 3, 13, 1);
  ASSERT_EQ(sender.mask, 0x9u);

  const uint64_t id = resource_pin(sender);
  EXPECT_EQ(id, (uint64_t(0x9) << 32) | 1);
  EXPECT_EQ(pinned_table_size(), 2u);
  resource_release(sender);
  EXPECT_EQ(g_freed.load(), 0);  // the pin holds both slots

  resource_t receiver;
  ASSERT_TRUE(resource_unpin(receiver, id));
  EXPECT_EQ(receiver.mask, 0x9u);
  EXPECT_EQ(pinned_table_size(), 1u);
  EXPECT_EQ(*look(receiver, 0).data, 10);
  EXPECT_EQ(*look(receiver, 3).data, 13);
  // The entry's references became the receiver's: one release frees both.
  resource_release(receiver);
  EXPECT_EQ(g_freed.load(), 2);
  EXPECT_TRUE(capture.asserts().empty());
}

TEST_F(ResourceTest, TableShrinksOnlyFromTheEnd) {
  resource_t obj;
  ASSERT_TRUE(resource_open(obj, "shrink"_str));
  const uint64_t first = resource_pin(obj);
  const uint64_t second = resource_pin(obj);
  EXPECT_EQ(first & 0xFFFFFFFF, 1u);
  EXPECT_EQ(second & 0xFFFFFFFF, 2u);

  resource_t taken;
  ASSERT_TRUE(resource_unpin(taken, first));
  EXPECT_EQ(pinned_table_size(), 3u);
  ASSERT_TRUE(resource_unpin(taken, second));
  EXPECT_EQ(pinned_table_size(), 1u);
  resource_release(taken);
  resource_release(obj);
}

// A pin id that was never handed out, was unpinned already, or carries another
// mask than its entry is refused and takes nothing over.
TEST_F(ResourceTest, UnpinRefusesIdsItDidNotHandOut) {
  set_cache("0");
  ob_test::LogCapture capture;
  resource_t obj;
  ASSERT_TRUE(resource_open(obj, "guarded"_str));
  store(obj, 0, 1, 1);
  const uint64_t a = resource_pin(obj);  // index 1, mask 0x1
  const uint64_t b = resource_pin(obj);  // index 2, mask 0x1
  resource_release(obj);

  resource_t first;
  ASSERT_TRUE(resource_unpin(first, a));

  struct Case {
    const char* what;
    uint64_t id;
    bool logged;
  };
  const Case cases[] = {
      {"zero is no resource", 0, false},
      {"already unpinned", a, true},
      {"index beyond the table", (uint64_t(1) << 32) | 7, true},
      {"index 0", uint64_t(1) << 32, true},
      {"live index, other mask", (uint64_t(0x9) << 32) | 2, true},
      {"live index, no mask", 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    capture.clear();
    resource_t handle;
    ASSERT_TRUE(resource_create(handle));  // unpin releases it first
    EXPECT_FALSE(resource_unpin(handle, c.id));
    EXPECT_EQ(handle.impl, nullptr);
    EXPECT_EQ(handle.mask, 0u);
    EXPECT_EQ(capture.count_containing("failed to unpin resource"), c.logged ? 1u : 0u);
  }
  EXPECT_EQ(pinned_table_size(), 3u);  // the live pin b is untouched

  resource_t second;
  ASSERT_TRUE(resource_unpin(second, b));
  resource_release(first);
  EXPECT_EQ(g_freed.load(), 0);
  resource_release(second);
  EXPECT_EQ(g_freed.load(), 1);  // every reference given back exactly once

  // A new pin at a reused index with another mask: the stale id stays refused.
  resource_t again;
  ASSERT_TRUE(resource_open(again, "reused"_str));
  store(again, 3, 3, 1);
  const uint64_t c = resource_pin(again);
  EXPECT_EQ(c & 0xFFFFFFFF, a & 0xFFFFFFFF);
  resource_t stale;
  EXPECT_FALSE(resource_unpin(stale, a));
  ASSERT_TRUE(resource_unpin(stale, c));
  resource_release(stale);
  resource_release(again);
  EXPECT_TRUE(capture.asserts().empty());
}

// --- release cache ----------------------------------------------------------------

TEST_F(ResourceTest, CacheKeepsTheNewestFivePerSlotAndPurgesTheOldest) {
  log_set_enabled(LOGLEVEL_Verbose, LOGCATEGORY_General, true);
  ob_test::LogCapture capture;
  for (int i = 0; i < 6; ++i) {
    resource_t obj;
    ASSERT_TRUE(resource_open(obj, name_of("file" + std::to_string(i))));
    store(obj, 0, i, 1);
    resource_release(obj);
    EXPECT_TRUE(capture.has("0 cached: file" + std::to_string(i)));
  }
  EXPECT_TRUE(capture.has("0 purged: file0"));
  EXPECT_EQ(capture.count_containing("purged"), 1u);
  EXPECT_EQ(g_freed.load(), 1);
  EXPECT_EQ(g_freed_sum.load(), 0);  // file0's data

  // A cached resource opened again finds its data.
  resource_t obj;
  ASSERT_TRUE(resource_open(obj, "file1"_str));
  const Seen seen = look(obj, 0);
  ASSERT_NE(seen.data, nullptr);
  EXPECT_EQ(*seen.data, 1);
  resource_release(obj);

  // Slot 4 is cached without log lines.
  capture.clear();
  resource_t quiet;
  ASSERT_TRUE(resource_open(quiet, "quiet"_str));
  store(quiet, 4, 0, 1);
  resource_release(quiet);
  resource_cache_purge_all();
  EXPECT_EQ(capture.count_containing("quiet"), 0u);
  EXPECT_EQ(g_freed.load(), 7);
}

TEST_F(ResourceTest, SettingDecidesTheLimitAtTheNextInsertion) {
  struct Case {
    const char* text;
    int cached;  // of seven released slots
  };
  const Case cases[] = {
      {"0", 0}, {"abc", 0}, {"  2", 2}, {"+3x", 3}, {"-1", 7},  // negative: above any list size
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    set_cache(c.text);
    g_freed.store(0);
    for (int i = 0; i < 7; ++i) {
      resource_t obj;
      ASSERT_TRUE(resource_open(obj, name_of(std::string(c.text) + std::to_string(i))));
      store(obj, 6, i, 1);
      resource_release(obj);
    }
    EXPECT_EQ(7 - g_freed.load(), c.cached);
    resource_cache_purge_all();
    EXPECT_EQ(g_freed.load(), 7);
  }
}

TEST_F(ResourceTest, ClearedCacheFreesAtOnceAndCachesNothingAgain) {
  resource_t obj;
  ASSERT_TRUE(resource_open(obj, "kept"_str));
  store(obj, 0, 1, 1);
  resource_release(obj);
  EXPECT_EQ(g_freed.load(), 0);
  resource_cache_clear();
  EXPECT_EQ(g_freed.load(), 1);

  ASSERT_TRUE(resource_open(obj, "after"_str));
  store(obj, 0, 2, 1);
  resource_release(obj);
  EXPECT_EQ(g_freed.load(), 2);
}

// --- many threads -----------------------------------------------------------------

// Threads open a few names, count in the slot under the write lock, read it,
// pin resources to each other and drop them, while a tiny cache purges and
// records die and are made again. Every increment must show in the data freed
// at the end: a lost update, a double free or a freed slot still in use would
// not add up (and the sanitizers see the rest).
TEST_F(ResourceTest, ThreadsShareCountPinAndDropTheSameNames) {
  set_cache("1");
  constexpr int kThreads = 4;
  constexpr int kRounds = 10000;
  std::mutex queue_mutex;
  std::deque<uint64_t> queue;
  std::atomic<long long> increments{0};
  std::atomic<int> bad_reads{0};

  auto body = [&](int seed) {
    std::mt19937 random(seed);
    for (int round = 0; round < kRounds; ++round) {
      resource_t obj;
      const String name = name_of("shared" + std::to_string(random() % 3));
      if (!resource_open(obj, name)) continue;
      const uint32_t slot = random() % 2;
      void* data = nullptr;
      uint64_t value = 0;
      Version version;
      switch (random() % 4) {
        case 0:
        case 1: {
          resource_lock(obj, slot, data, value, version);
          int* counter = static_cast<int*>(data);
          if (counter == nullptr) counter = new int(0);
          *counter += 1;
          version_raise(version);
          resource_unlock(obj, slot, counter, value + 1, version, free_int, nullptr);
          increments.fetch_add(1);
          break;
        }
        case 2:
          resource_acquire(obj, slot, data, value, version);
          if (data != nullptr && *static_cast<int*>(data) <= 0) bad_reads.fetch_add(1);
          resource_unacquire(obj, slot);
          break;
        default: {
          resource_acquire(obj, slot, data, value, version);
          resource_unacquire(obj, slot);
          const uint64_t id = resource_pin(obj);
          std::lock_guard<std::mutex> lock(queue_mutex);
          queue.push_back(id);
          break;
        }
      }
      resource_release(obj);
      uint64_t id = 0;
      {
        std::lock_guard<std::mutex> lock(queue_mutex);
        if (queue.size() > 4) {
          id = queue.front();
          queue.pop_front();
        }
      }
      if (id != 0) {
        resource_t taken;
        if (!resource_unpin(taken, id)) bad_reads.fetch_add(1);
        resource_release(taken);
      }
      if (round % 1000 == 0) resource_cache_purge_all();
    }
  };
  {
    std::vector<std::unique_ptr<ob_test::AttachedThread>> threads;
    for (int i = 0; i < kThreads; ++i) {
      threads.push_back(std::make_unique<ob_test::AttachedThread>([&body, i] { body(i + 1); }));
    }
  }
  for (uint64_t id : queue) {
    resource_t taken;
    ASSERT_TRUE(resource_unpin(taken, id));
    resource_release(taken);
  }
  EXPECT_EQ(pinned_table_size(), 1u);
  resource_cache_purge_all();
  EXPECT_EQ(bad_reads.load(), 0);
  EXPECT_EQ(g_freed_sum.load(), increments.load());
}

// --- leaked pins at the last detach -----------------------------------------------

// Kept reachable for the leak checker: the records a leaked pin holds.
void* volatile g_kept_record = nullptr;

TEST(ResourceShutdown, LastDetachCountsOnlyLivePins) {
  context_attach();
  ob_test::LogCapture capture;
  resource_t obj;
  ASSERT_TRUE(resource_open(obj, "leaked"_str));
  g_kept_record = obj.impl;
  const uint64_t first = resource_pin(obj);
  resource_pin(obj);
  resource_t taken;
  ASSERT_TRUE(resource_unpin(taken, first));  // the table keeps an empty middle entry
  resource_release(taken);
  resource_release(obj);
  EXPECT_GT(ob_test::detach_and_count_leaks(), 0);  // the pinned record stays
  EXPECT_TRUE(capture.has("1 pinned resources"));
}

// --- a very large file to another thread ------------------------------------------

TEST(ResourceBigFile, LargeFileIsPinnedAndBoundOnAnotherThread) {
  constexpr uint64_t kSize = 200ull << 20;
  ob_test::TempHome home;
  const std::string path = home.tmp() + "/big.bin";
  struct Marker {
    uint64_t offset;
    const char* text;
  };
  const Marker markers[] = {{0, "head"}, {kSize / 2 + 7, "middle"}, {kSize - 4, "tail"}};
  {
    const int fd = open(path.c_str(), O_CREAT | O_TRUNC | O_WRONLY, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(ftruncate(fd, off_t(kSize)), 0);  // sparse: no 200 MiB written
    for (const Marker& m : markers) {
      ASSERT_EQ(pwrite(fd, m.text, strlen(m.text), off_t(m.offset)), ssize_t(strlen(m.text)));
    }
    close(fd);
  }

  context_attach();
  ob_test::LogCapture capture;
  fileresource sender;
  fileresource_init(sender);
  ASSERT_TRUE(fileresource_load(sender, name_of(path)));
  const filedata_t* data = fileresource_ptr(sender);
  EXPECT_EQ(data->mapping, nullptr);  // read into its own buffer, not mapped
  EXPECT_EQ(data->buffer.num_bytes, kSize);
  const uint8_t* bytes = data->buffer.data;
  const uint64_t id = fileresource_pin(sender);
  ASSERT_NE(id, 0u);
  fileresource_free(sender);  // the pin keeps the bytes

  std::atomic<const uint8_t*> seen{nullptr};
  std::atomic<uint64_t> seen_size{0};
  std::atomic<int> markers_found{0};
  std::atomic<bool> rest_is_zero{false};
  {
    ob_test::AttachedThread receiver([&] {
      fileresource obj;
      fileresource_init(obj);
      if (fileresource_bind(obj, id)) {
        const buffer_t& buffer = fileresource_ptr(obj)->buffer;
        seen.store(buffer.data);
        seen_size.store(buffer.num_bytes);
        for (const Marker& m : markers) {
          if (m.offset + strlen(m.text) <= buffer.num_bytes &&
              memcmp(buffer.data + m.offset, m.text, strlen(m.text)) == 0) {
            markers_found.fetch_add(1);
          }
        }
        // A stretch between the markers reads as the file's hole.
        const uint8_t* hole = buffer.data + (64u << 20);
        bool zero = true;
        for (uint64_t i = 0; i < (1u << 20); ++i) zero = zero && hole[i] == 0;
        rest_is_zero.store(zero);
      }
      fileresource_free(obj);
    });
  }
  EXPECT_EQ(seen.load(), bytes);  // the same bytes, not a copy
  EXPECT_EQ(seen_size.load(), kSize);
  EXPECT_EQ(markers_found.load(), 3);
  EXPECT_TRUE(rest_is_zero.load());
  EXPECT_EQ(pinned_table_size(), 1u);

  EXPECT_EQ(ob_test::detach_and_count_leaks(), 0);
  EXPECT_EQ(capture.count_containing("pinned resources"), 0u);
}

}  // namespace
