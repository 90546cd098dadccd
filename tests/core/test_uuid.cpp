// Time-based UUIDs: text form, layout, node from the adapter, and distinct time
// stamps across threads.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "ob_test/context_fixture.h"
#include "ob/core/core_context.h"
#include "ob/core/core_platform.h"
#include "ob/core/core_string.h"

namespace {

class UuidTest : public ob_test::ContextFixture {
 protected:
  void TearDown() override {
    platform_set_adapter_address_override(nullptr);
    ContextFixture::TearDown();
  }
};

std::string make_uuid() {
  String s;
  string_set_uuid(s);
  return s.c_str();
}

// 8-4-4-4-12 lower-case hex digits, version 1, variant bits 10.
bool is_v1_uuid_text(const std::string& text) {
  if (text.size() != 36) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    if (dash != (c == '-')) return false;
    if (!dash && !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return text[14] == '1' && std::string("89ab").find(text[19]) != std::string::npos;
}

struct Fields {
  uint64_t stamp;
  uint32_t version;
  uint32_t variant;
  uint32_t clock_seq;
  std::string node;
};

Fields parse(const std::string& text) {
  unsigned time_low, time_mid, time_hi, clock;
  char node[13] = {};
  EXPECT_EQ(sscanf(text.c_str(), "%8x-%4x-%4x-%4x-%12s", &time_low, &time_mid, &time_hi, &clock, node), 5);
  Fields f;
  f.stamp = (uint64_t(time_hi & 0x0FFF) << 48) | (uint64_t(time_mid) << 32) | time_low;
  f.version = time_hi >> 12;
  f.variant = clock >> 14;
  f.clock_seq = clock & 0x3FFF;
  f.node = node;
  return f;
}

TEST_F(UuidTest, TextFormAndLayout) {
  const std::string text = make_uuid();
  EXPECT_TRUE(is_v1_uuid_text(text)) << text;
  const Fields f = parse(text);
  EXPECT_EQ(f.version, 1u);
  EXPECT_EQ(f.variant, 2u);                          // bits 10
  EXPECT_EQ(f.clock_seq, f.stamp & 0x3FFF);          // the clock sequence derives from the stamp
  // The stamp counts 100 ns from 1582-10-15: it maps back to the wall clock.
  const int64_t unix_us = int64_t((f.stamp - 0x01B21DD213814000ull) / 10);
  EXPECT_LT(std::llabs(unix_us - platform_wallclock_us()), int64_t(3600) * 1000000);
}

TEST_F(UuidTest, NodeComesFromTheAdapterAddress) {
  const uint8_t address[6] = {0x00, 0x1b, 0x21, 0xab, 0xcd, 0xef};
  platform_set_adapter_address_override(address);
  EXPECT_EQ(parse(make_uuid()).node, "001b21abcdef");

  const uint8_t none[6] = {0, 0, 0, 0, 0, 0};  // a machine without an Ethernet adapter
  platform_set_adapter_address_override(none);
  EXPECT_EQ(parse(make_uuid()).node, "000000000000");
}

TEST_F(UuidTest, StampsStrictlyIncreaseOnOneThread) {
  uint64_t last = 0;
  for (int i = 0; i < 1000; ++i) {
    const uint64_t stamp = parse(make_uuid()).stamp;
    ASSERT_GT(stamp, last);
    last = stamp;
  }
}

// Many threads in the same microsecond must still get distinct UUIDs: the last
// stamp is shared by the whole process.
TEST_F(UuidTest, ThreadsNeverProduceTheSameUuid) {
  const uint8_t address[6] = {2, 0, 0, 0, 0, 1};
  platform_set_adapter_address_override(address);  // one node for every thread
  constexpr int kThreads = 8;
  constexpr int kPerThread = 5000;
  std::vector<std::vector<std::string>> made(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&made, t] {
      context_attach();
      String s;
      made[t].reserve(kPerThread);
      for (int i = 0; i < kPerThread; ++i) {
        string_set_uuid(s);
        made[t].emplace_back(s.c_str());
      }
      string_free(s);
      context_detach();
    });
  }
  for (std::thread& th : threads) th.join();
  std::set<std::string> all;
  for (const auto& list : made) all.insert(list.begin(), list.end());
  EXPECT_EQ(all.size(), size_t(kThreads) * kPerThread);
}

}  // namespace
