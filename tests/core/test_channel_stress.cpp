// Channels under load: four writers at once, with records small and large
// enough to make the ring grow under a reader that reads without a lock; and
// sixteen writers, some that wait for room and some that give up at once, into
// a reader that holds records (so the ring runs full) and writes into its own
// channel now and then.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "ob/core/core_channel.h"
#include "ob/core/core_context.h"
#include "ob/core/core_datetime.h"
#include "ob_test/channel_testing.h"
#include "ob_test/context_fixture.h"
#include "ob_test/log_capture.h"

namespace {

using ob_test::AttachedThread;

constexpr uint32_t kWriters = 4;
constexpr uint32_t kRecords = 3000;  // per writer

struct RecordHead {
  uint32_t writer;
  uint32_t sequence;
};

// Mostly small records of varying size; now and then one large for the ring
// (4n above 1 MiB), which waits for an empty ring and grows it.
size_t record_size(uint32_t writer, uint32_t sequence) {
  if (sequence % 700 == 699) return 300000 + writer * 8;
  return sizeof(RecordHead) + (sequence * 37 + writer * 11) % 2000;
}

uint32_t record_seed(uint32_t writer, uint32_t sequence) { return writer * 1000003u + sequence; }

class ChannelStressTest : public ob_test::ContextFixture {};

TEST_F(ChannelStressTest, FourWritersKeepTheirOrderAndRecordsStayWhole) {
  channel_t ch;
  channel_init(ch);
  ASSERT_TRUE(channel_create(ch));

  std::vector<uint32_t> next(kWriters, 0);
  uint64_t records = 0;
  uint64_t failures = 0;
  bool ended_at_eom = false;
  std::atomic<bool> attached{false};
  AttachedThread reader([&] {
    channel_attach(ch);
    attached = true;
    const void* ptr = nullptr;
    uint64_t n = 0;
    while (channel_read(ch, ptr, n, 0, TIMEUNIT_Infinite)) {
      RecordHead head;
      std::memcpy(&head, ptr, sizeof(head));
      if (head.writer >= kWriters || head.sequence != next[head.writer] ||
          n != record_size(head.writer, head.sequence) ||
          !ob_test::channel_payload_matches(record_seed(head.writer, head.sequence),
                                            static_cast<const uint8_t*>(ptr) + sizeof(head), n - sizeof(head))) {
        ++failures;
      }
      if (head.writer < kWriters) next[head.writer] = head.sequence + 1;
      ++records;
      channel_read_end(ch);
    }
    ended_at_eom = channel_is_eom(ch);
    channel_detach(ch);
  });
  while (!attached) std::this_thread::yield();

  {
    std::vector<std::unique_ptr<AttachedThread>> writers;
    for (uint32_t w = 0; w < kWriters; ++w) {
      writers.push_back(std::make_unique<AttachedThread>([&ch, w] {
        std::vector<uint8_t> record;
        for (uint32_t s = 0; s < kRecords; ++s) {
          const size_t n = record_size(w, s);
          const RecordHead head{w, s};
          const std::vector<uint8_t> body = ob_test::channel_payload(record_seed(w, s), n - sizeof(head));
          void* ptr = nullptr;
          // Filled in place, as message delivery does.
          if (!channel_write_begin(ch, 0, ptr, n)) {
            ADD_FAILURE() << "write " << w << "/" << s << " refused";
            return;
          }
          std::memcpy(ptr, &head, sizeof(head));
          if (!body.empty()) std::memcpy(static_cast<uint8_t*>(ptr) + sizeof(head), body.data(), body.size());
          channel_write_end(ch);
        }
      }));
    }
  }
  ASSERT_TRUE(channel_write_eom(ch));
  reader.join();

  EXPECT_EQ(failures, 0u);
  EXPECT_EQ(records, uint64_t{kWriters} * kRecords);
  for (uint32_t w = 0; w < kWriters; ++w) EXPECT_EQ(next[w], kRecords) << "writer " << w;
  EXPECT_TRUE(ended_at_eom);
  EXPECT_GE(channel_num_bytes(ch), 2u * 1048576u);  // grown for the large records
  channel_free(ch);
}

// Who wrote a record of the many-writer test, and its place in that writer's
// sequence; the reader's own records carry kManyWriters as writer.
constexpr uint32_t kManyWriters = 16;
constexpr uint32_t kManyRecords = 1500;     // per writer
constexpr uint32_t kGivingUp = 4;           // the last writers use DontBlock and TryLock
constexpr uint32_t kReaderWritesEvery = 97;  // records read between the reader's own
constexpr uint32_t kHoldEvery = 61;         // records read between two long holds

size_t many_size(uint32_t writer, uint32_t sequence) { return sizeof(RecordHead) + (sequence * 131 + writer * 17) % 3000; }

TEST_F(ChannelStressTest, ManyWritersAndAHoldingReaderLoseDuplicateAndReorderNothing) {
  // Two threads inside the ring at once show first as a broken marker.
  ob_test::LogCapture capture;
  channel_t ch;
  channel_init(ch);
  ASSERT_TRUE(channel_create(ch));

  // What the reader saw from each writer (and from itself, last): the next
  // sequence number expected and how many arrived.
  std::vector<uint32_t> next(kManyWriters + 1, 0);
  std::vector<uint32_t> seen(kManyWriters + 1, 0);
  std::vector<std::atomic<uint32_t>> accepted(kManyWriters);
  uint64_t failures = 0;
  uint32_t own_written = 0;
  bool ended_at_eom = false;
  std::atomic<bool> attached{false};
  // The reader's own records stop before the end-of-messages record goes in,
  // so that none of them lands behind it.
  std::atomic<bool> writers_done{false};
  std::atomic<bool> own_writes_done{false};
  AttachedThread reader([&] {
    channel_attach(ch);
    attached = true;
    const void* ptr = nullptr;
    uint64_t n = 0;
    uint64_t read = 0;
    for (;;) {
      if (writers_done) own_writes_done = true;
      if (!channel_read(ch, ptr, n, 10, TIMEUNIT_Milliseconds)) {
        if (channel_is_eom(ch)) break;
        continue;
      }
      RecordHead head;
      std::memcpy(&head, ptr, sizeof(head));
      const bool known = head.writer <= kManyWriters;
      // Writers that give up may leave gaps, never go back; the others leave none.
      const bool in_order = known && (head.writer >= kManyWriters - kGivingUp && head.writer < kManyWriters
                                          ? head.sequence >= next[head.writer]
                                          : head.sequence == next[head.writer]);
      if (!in_order || n != many_size(head.writer, head.sequence) ||
          !ob_test::channel_payload_matches(record_seed(head.writer, head.sequence),
                                            static_cast<const uint8_t*>(ptr) + sizeof(head), n - sizeof(head))) {
        ++failures;
      }
      if (known) {
        next[head.writer] = head.sequence + 1;
        ++seen[head.writer];
      }
      ++read;
      // Now and then the record is held a while: the ring fills behind it and
      // the writers wait for room.
      if (read % kHoldEvery == 0) std::this_thread::sleep_for(std::chrono::microseconds(300));
      channel_read_end(ch);
      // The reader's own record, written between two reads: it never waits for
      // the writers' lock, and grows the ring when there is no room.
      if (read % kReaderWritesEvery == 0 && !own_writes_done) {
        const RecordHead own{kManyWriters, own_written};
        std::vector<uint8_t> record(many_size(kManyWriters, own_written));
        std::memcpy(record.data(), &own, sizeof(own));
        const std::vector<uint8_t> body =
            ob_test::channel_payload(record_seed(kManyWriters, own_written), record.size() - sizeof(own));
        std::memcpy(record.data() + sizeof(own), body.data(), body.size());
        if (channel_write(ch, 0, record.data(), record.size())) {
          ++own_written;
        } else {
          ++failures;
        }
      }
    }
    ended_at_eom = channel_is_eom(ch);
    channel_detach(ch);
  });
  while (!attached) std::this_thread::yield();

  {
    std::vector<std::unique_ptr<AttachedThread>> writers;
    for (uint32_t w = 0; w < kManyWriters; ++w) {
      writers.push_back(std::make_unique<AttachedThread>([&ch, &accepted, w] {
        const bool gives_up = w >= kManyWriters - kGivingUp;
        const uint32_t flags = gives_up ? (CHANNELFLAG_DontBlock | CHANNELFLAG_TryLock) : 0;
        for (uint32_t s = 0; s < kManyRecords; ++s) {
          const size_t n = many_size(w, s);
          const RecordHead head{w, s};
          const std::vector<uint8_t> body = ob_test::channel_payload(record_seed(w, s), n - sizeof(head));
          void* ptr = nullptr;
          if (!channel_write_begin(ch, flags, ptr, n)) {
            if (!gives_up) {
              ADD_FAILURE() << "write " << w << "/" << s << " refused";
              return;
            }
            std::this_thread::yield();
            continue;
          }
          std::memcpy(ptr, &head, sizeof(head));
          if (!body.empty()) std::memcpy(static_cast<uint8_t*>(ptr) + sizeof(head), body.data(), body.size());
          channel_write_end(ch);
          accepted[w].fetch_add(1);
        }
      }));
    }
  }
  writers_done = true;
  while (!own_writes_done) std::this_thread::yield();
  ASSERT_TRUE(channel_write_eom(ch));
  reader.join();

  EXPECT_EQ(failures, 0u);
  EXPECT_TRUE(ended_at_eom);
  for (uint32_t w = 0; w < kManyWriters; ++w) {
    EXPECT_EQ(seen[w], accepted[w].load()) << "writer " << w;
    if (w < kManyWriters - kGivingUp) {
      EXPECT_EQ(seen[w], kManyRecords) << "writer " << w;
    }
  }
  EXPECT_GT(own_written, 0u);
  EXPECT_EQ(seen[kManyWriters], own_written);
  EXPECT_EQ(capture.asserts(), std::vector<std::string>{});
  channel_free(ch);
}

}  // namespace
