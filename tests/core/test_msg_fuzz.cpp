// Seeded random mutations of valid messages fed to the validation and the
// framer. Each mutated message lies in a heap block of exactly its size, so a
// sanitizer build catches any read beyond it; whatever passes the deep
// validation is then read completely (values, lookups, dumps).
//
// OB_MSG_FUZZ_ITERATIONS sets the number of mutations (default 1,000,000),
// OB_MSG_FUZZ_SEED the seed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "ob/core/core_msg.h"
#include "ob/core/core_msgbuilder.h"
#include "ob_test/context_fixture.h"
#include "ob_test/log_capture.h"
#include "ob_test/msg_testing.h"
#include "ob_test/fuzz_cases.h"

namespace {

// Takes a few valid messages, damages random copies of them and checks that validation, readers
// and framer keep within the bytes they were given. seeds() builds the bases in one shared builder
// and finish() copies each of them out; the test then picks a base, runs mutate() on it and tries
// the shallow and the deep validation on an exact-size block. What passes the deep one is read,
// and one iteration in four also goes through the framer in two pieces. A single generator drives
// base choice, mutations and split points, so seed and iteration count fix the whole run.
uint64_t env_number(const char* name, uint64_t fallback) {
  const char* text = std::getenv(name);
  // An unset or empty variable gives the fallback. The text is read as decimal, so text that does
  // not start with a number gives 0, not the fallback.
  return text != nullptr && *text != 0 ? std::strtoull(text, nullptr, 10) : fallback;
}

class MsgFuzzTest : public ob_test::ContextFixture {
 protected:
  void SetUp() override {
    ContextFixture::SetUp();
    msgbuilder_init(b_);
  }
  void TearDown() override {
    // The builder is freed before the base class takes the context down, the reverse of the order
    // in SetUp().
    msgbuilder_free(b_);
    ContextFixture::TearDown();
  }

  // Closes the root container and releases the lock that seeds() took for this message. The bytes
  // are copied before the unlock because the next seed is built in the same builder.
  std::vector<uint8_t> finish() {
    msg_t* msg = nullptr;
    EXPECT_TRUE(msgbuilder_end(b_, &msg));
    EXPECT_TRUE(msg_is_valid(msg));
    std::vector<uint8_t> bytes = ob_test::msg_bytes(msg);
    msgbuilder_unlock(b_);
    return bytes;
  }

  // Valid messages of every shape the format has.
  std::vector<std::vector<uint8_t>> seeds() {
    std::vector<std::vector<uint8_t>> out;
    msgbuilder_lock(b_);
    msgbuilder_begin(b_, GRIDMSG_Shoot, MSGDATATYPE_Object);
    out.push_back(finish());

    msgbuilder_lock(b_);
    msgbuilder_begin(b_, GRIDMSG_PhotoUpdated, MSGDATATYPE_Object);
    msgbuilder_begin(b_, MSGPARAM_PhotoInfo, MSGDATATYPE_Object);
    // The id ranges overlap, so one object holds the same id with different types: 1089 is a U32
    // at i = 0 and a Str at i = 10, 1092 is a Bool at i = 0 and a U32 at i = 3.
    for (uint16_t i = 0; i < 12; ++i) {
      msgbuilder_add_cstr(b_, uint16_t(1079 + i), "IMG_0001.JPG");
      msgbuilder_add_u32(b_, uint16_t(1089 + i), i * 1000u);
      msgbuilder_add_bool(b_, uint16_t(1092 + i), (i & 1) != 0);
      msgbuilder_add_f32(b_, uint16_t(1128 + i), 0.25f * i);
    }
    msgbuilder_add_u64(b_, MSGPARAM_PhotoFilesize, 1234567890123ull);
    msgbuilder_add_s64(b_, MSGPARAM_CameraDateTimeOffset, -77);
    msgbuilder_end(b_, nullptr);
    out.push_back(finish());

    msgbuilder_lock(b_);
    msgbuilder_begin(b_, GRIDMSG_CameraUpdated, MSGDATATYPE_Array);
    for (int e = 0; e < 3; ++e) {
      msgbuilder_begin(b_, 0, MSGDATATYPE_Object);
      // Four strings back to back, each with its NUL: 9 + 6 + 1 + 4 = 20 bytes. The third is
      // empty, and sizeof counts the literal's own closing NUL, which ends "f/4".
      const char packed[] = "Aperture\0f/2.8\0\0f/4";
      msgbuilder_add_astr_chars(b_, MSGPARAM_CameraPropertyRange, packed, sizeof(packed));
      msgbuilder_add_astr_chars(b_, MSGPARAM_CameraKeys, nullptr, 0);
      buffer_t raw;
      buffer_init_reference(raw, "\x00\x01\x02\x03\x04\x05\x06", 7);
      msgbuilder_add_raw(b_, MSGPARAM_CameraLiveviewImage, raw);
      msgbuilder_add_raw(b_, MSGPARAM_CameraLiveviewImage, buffer_t{});
      msgbuilder_begin(b_, MSGPARAM_CameraInfo, MSGDATATYPE_Object);
      msgbuilder_end(b_, nullptr);
      msgbuilder_add_cstr(b_, MSGPARAM_CameraName, "");
      msgbuilder_add_s32(b_, MSGPARAM_CameraTriggerIndex, -e);
      msgbuilder_end(b_, nullptr);
    }
    out.push_back(finish());

    msgbuilder_lock(b_);
    msgbuilder_begin(b_, GRIDMSG_Synchronise, MSGDATATYPE_Object);
    // Each pass opens a level inside the previous one, an Object at even d and an Array at odd d,
    // so "bottom" lands in an Array twelve levels below the root. The twelve ends close these
    // levels and finish() closes the root.
    for (int d = 0; d < 12; ++d) {
      msgbuilder_add_u32(b_, 1000, d);
      msgbuilder_begin(b_, d % 2 == 0 ? 1001 : 0, d % 2 == 0 ? MSGDATATYPE_Object : MSGDATATYPE_Array);
    }
    msgbuilder_add_cstr(b_, 1002, "bottom");
    for (int d = 0; d < 12; ++d) msgbuilder_end(b_, nullptr);
    out.push_back(finish());

    std::vector<uint8_t> bare(64, 0);
    msg_init(reinterpret_cast<msg_t*>(bare.data()));
    // Set after msg_init() so that the initialisation cannot overwrite it. The message is a
    // 64-byte header with no data behind it.
    reinterpret_cast<msg_t*>(bare.data())->num_bytes = 64;
    out.push_back(bare);
    return out;
  }

  msgbuilder_t b_;
};

// Overwrites four bytes in host byte order, or does nothing if they would cross the end: in a
// 98-byte message at = 96 is skipped because 100 > 98.
void put32(std::vector<uint8_t>& m, size_t at, uint32_t v) {
  if (at + 4 <= m.size()) memcpy(m.data() + at, &v, 4);
}

// Applies one to four changes in a row, each working on the size the previous one left. The loop
// stops once the message is empty, since rng() % m.size() would then divide by zero.
void mutate(std::vector<uint8_t>& m, std::mt19937_64& rng) {
  // The values near the top of the range provoke wraparound: 0xfffffff0 + 16 is 0 in 32 bits, so a
  // bounds check that adds before it compares would accept such an offset.
  static const uint32_t interesting[] = {0, 1, 2, 3, 4, 7, 8, 15, 16, 17, 20, 24, 63, 64, 80, 0x7fffffff,
                                         0x80000000u, 0xfffffff0u, 0xffffffffu, 99999999, 100000000};
  const int count = 1 + int(rng() % 4);
  for (int i = 0; i < count && !m.empty(); ++i) {
    const size_t at = rng() % m.size();
    switch (rng() % 8) {
      case 0:
        m[at] ^= uint8_t(1u << (rng() % 8));
        break;
      case 1:
        m[at] = uint8_t(rng());
        break;
      case 2:
      case 3:
        put32(m, at & ~size_t(3), interesting[rng() % std::size(interesting)]);
        break;
      case 4:  // small offsets and sizes where headers keep theirs
        put32(m, at & ~size_t(3), uint32_t(rng() % 256));
        break;
      case 5:  // a value relative to the message size
        // Lands within 16 of the current size either way: 98 bytes give 82 to 114. Below 16 bytes
        // the result can wrap, as in 4 - 16 = 0xfffffff4.
        put32(m, at & ~size_t(3), uint32_t(m.size() + (rng() % 33) - 16));
        break;
      case 6:
        m.resize(rng() % (m.size() + 1));
        break;
      default:
        for (int n = int(rng() % 24); n > 0; --n) m.push_back(uint8_t(rng()));
        break;
    }
  }
}

TEST_F(MsgFuzzTest, MutatedMessagesNeverLeadOutOfTheirBytes) {
  const uint64_t iterations = env_number("OB_MSG_FUZZ_ITERATIONS", ob_test::fuzz_cases(1000000));
  const uint64_t seed = env_number("OB_MSG_FUZZ_SEED", 0x0b5eed);
  std::mt19937_64 rng(seed);
  const std::vector<std::vector<uint8_t>> bases = seeds();
  ob_test::LogCapture log;
  msgframer_t framer;
  msgframer_init(framer);

  uint64_t shallow_valid = 0, deep_valid = 0, framed = 0, checksum = 0;
  std::vector<uint8_t> m;
  for (uint64_t i = 0; i < iterations; ++i) {
    // m keeps the capacity of longer messages from earlier iterations, so a read just past its
    // size could go unnoticed. That is why the checks run on a separate block.
    m = bases[rng() % bases.size()];
    mutate(m, rng);
    // Exactly the message's bytes, nothing after them.
    std::unique_ptr<uint8_t[]> block(new uint8_t[m.size()]);
    if (!m.empty()) memcpy(block.get(), m.data(), m.size());
    const msg_t* shallow = msg_cast_const(block.get(), m.size());
    const msg_t* deep = msg_cast_deep(block.get(), m.size(), false);
    if (shallow != nullptr) ++shallow_valid;
    if (deep != nullptr) {
      ++deep_valid;
      // The deep validation may only accept messages that the shallow one accepts too.
      ASSERT_NE(shallow, nullptr) << "iteration " << i << ": deep valid but shallow invalid";
      // The sum is printed at the end, so the compiler cannot drop the reads as unused.
      checksum += ob_test::msg_read_everything(deep);
      if ((i & 63) == 0) {
        String text;
        msg_dump(deep, text);
        checksum += text.length;
      }
    }

    if ((i & 3) == 0) {
      // The framer gets the same bytes in two pieces.
      msgframer_reset(framer);
      const size_t split = m.empty() ? 0 : rng() % (m.size() + 1);
      uint8_t* p = msgframer_reserve(framer, split);
      ASSERT_NE(p, nullptr);
      if (split > 0) memcpy(p, m.data(), split);
      msgframer_commit(framer, split);
      const msg_t* early = msgframer_next(framer);
      // An early message is read here, before the second reserve, because that call may move the
      // buffer the pointer leads into.
      if (early != nullptr) {
        checksum += ob_test::msg_read_everything(early);
        ++framed;
      }
      p = msgframer_reserve(framer, m.size() - split);
      ASSERT_NE(p, nullptr);
      if (m.size() > split) memcpy(p, m.data() + split, m.size() - split);
      msgframer_commit(framer, m.size() - split);
      while (const msg_t* msg = msgframer_next(framer)) {
        checksum += ob_test::msg_read_everything(msg);
        ++framed;
      }
    }
  }
  msgframer_free(framer);
  // The streamed part is evaluated only on failure, so front() is not called on an empty list.
  EXPECT_TRUE(log.asserts().empty()) << log.asserts().front();
  // The mutations must reach the readers, not only the first rules.
  EXPECT_GT(deep_valid, iterations / 50);
  // Strictly greater: at least one mutation has to pass the shallow rules and fail the deep ones.
  EXPECT_GT(shallow_valid, deep_valid);
  if (iterations >= 1000) {
    EXPECT_GT(framed, 0u);
  }
  std::printf("%llu mutations (seed %llu): %llu pass shallow, %llu pass deep, %llu framed (checksum %llx)\n",
              static_cast<unsigned long long>(iterations), static_cast<unsigned long long>(seed),
              static_cast<unsigned long long>(shallow_valid), static_cast<unsigned long long>(deep_valid),
              static_cast<unsigned long long>(framed), static_cast<unsigned long long>(checksum));
}

}  // namespace
