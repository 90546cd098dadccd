// Channels under load: four writers at once, with records small and large
// enough to make the ring grow under a reader that reads without a lock.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "ob/core/core_channel.h"
#include "ob/core/core_context.h"
#include "ob/core/core_datetime.h"
#include "ob_test/channel_testing.h"
#include "ob_test/context_fixture.h"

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

}  // namespace
