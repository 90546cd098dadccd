// Replies reach the texture cache from another thread, and a damaged or stray
// one (a late answer, a wrong id, a pin named twice, a value of the wrong
// type) must neither be taken for the answer nor leave pinned pictures
// behind. Seeded random replies through the shared fuzz round; the context's
// leak check at the end catches a pin nobody gave back.
#include <gtest/gtest.h>

#include <vector>

#include "ob_test/context_fixture.h"
#include "ob_test/seeded_random.h"
#include "reply_fuzz.h"

namespace {

class GpuReplyFuzz : public ob_test::ContextFixture {};

TEST_F(GpuReplyFuzz, DamagedRepliesKeepTheCacheConsistent) {
  ob_test::SeededRandom random(0x6e47f00d);
  for (int round = 0; round < 1500; round++) {
    std::vector<uint8_t> bytes(random.below(48));
    for (uint8_t& b : bytes) b = static_cast<uint8_t>(random.next());
    const std::string broken = ob_test::gpu_reply_fuzz_round(bytes.data(), bytes.size());
    ASSERT_TRUE(broken.empty()) << "round " << round << ": " << broken;
  }
}

// The answers a well-behaved image thread gives, each once.
TEST_F(GpuReplyFuzz, WellFormedAnswersHold) {
  const std::vector<std::vector<uint8_t>> seeds = {
      {0x00, 0x05, 0x00, 2, 0, 0, 10, 10, 2, 0, 5, 5},  // levels 0 and 2 delivered
      {0x02, 0x01, 0x00, 1, 9, 1},                      // histogram only
      {0x00, 0x01, 0x04, 0},                            // failed
      {0x00, 0x01, 0x10, 1, 0, 0, 8, 8},                // another request's id
  };
  for (const auto& seed : seeds) {
    EXPECT_EQ(ob_test::gpu_reply_fuzz_round(seed.data(), seed.size()), "");
  }
}

}  // namespace
