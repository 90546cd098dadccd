// Outside text as the log keeps it (cut on a code point, its length said) and
// the once-a-second limit on one sender's rejections.
#include <gtest/gtest.h>

#include <string>

#include "ob/core/core_datetime.h"
#include "ob/core/core_log_limit.h"
#include "ob/core/core_utf8.h"
#include "ob_test/context_fixture.h"
#include "ob_test/seeded_random.h"

namespace {

class LogLimitTest : public ob_test::ContextFixture {};

// A counter that moves only when the test says (the core's clock seam).
class StepClock {
 public:
  StepClock() : clock_{&StepClock::read, &StepClock::wall, &StepClock::wait, this} { time_set_clock(&clock_); }
  ~StepClock() { time_set_clock(nullptr); }
  void advance_ms(int64_t ms) { ticks_ += time_to_ticks(ms, TIMEUNIT_Milliseconds); }

 private:
  static int64_t read(void* user) { return static_cast<StepClock*>(user)->ticks_; }
  static int64_t wall(void*) { return 0; }
  static void wait(void* user, int64_t ticks) { static_cast<StepClock*>(user)->ticks_ += ticks; }
  timeclock_t clock_;
  int64_t ticks_ = int64_t(1) << 40;
};

TEST_F(LogLimitTest, TextIsCutBeforeTheFirstCodePointThatDoesNotFit) {
  const std::string e = "\xC3\xA9";          // 2 bytes
  const std::string euro = "\xE2\x82\xAC";   // 3 bytes
  const std::string face = "\xF0\x9F\x98\x80";  // 4 bytes
  struct Case {
    const char* what;
    std::string text;
    uint64_t limit;
    std::string logged;
  } cases[] = {
      {"fits exactly", "abcd", 4, "abcd"},
      {"one byte over", "abcde", 4, "abcd ... (5 bytes)"},
      {"a 2-byte character across the limit", "abc" + e, 4, "abc ... (5 bytes)"},
      {"a 3-byte character across the limit", "ab" + euro, 4, "ab ... (5 bytes)"},
      {"a 4-byte character ending at the limit", face + "x", 4, face + " ... (5 bytes)"},
      {"a 4-byte character one past the limit", "a" + face, 4, "a ... (5 bytes)"},
      {"nothing fits", face, 3, " ... (4 bytes)"},
      {"empty", "", 4, ""},
      {"a NUL ends what is shown", std::string("ab\0cd", 5), 8, "ab ... (5 bytes)"},
  };
  for (const Case& c : cases) {
    const String out = log_cut(c.text.data(), c.text.size(), c.limit);
    EXPECT_EQ(std::string(out.c_str(), string_length(out)), c.logged) << c.what;
  }
  EXPECT_EQ(log_cut(nullptr, 10, 4).c_str(), std::string());
}

// A text from outside is one line of valid UTF-8 in the log: a line break in a
// name cannot start a forged line, and broken bytes show as escapes.
TEST_F(LogLimitTest, ControlCharactersAndBrokenBytesAreEscaped) {
  struct Case {
    const char* what;
    std::string text;
    uint64_t limit;
    std::string logged;
    std::string kept_lines;  // what log_cut_lines makes of it
  } cases[] = {
      {"a forged line", "x\n[00:00:00.000 App Error: 0] FORGED", 4096, "x\\n[00:00:00.000 App Error: 0] FORGED",
       "x\n[00:00:00.000 App Error: 0] FORGED"},
      {"carriage return, tab, escape, DEL", "a\r\tb\x1B[2J\x7F", 4096, "a\\r\\tb\\x1B[2J\\x7F",
       "a\\r\\tb\\x1B[2J\\x7F"},
      {"a C1 control character", "a\xC2\x85" "b", 4096, "a\\u0085b", "a\\u0085b"},
      {"bytes that are no UTF-8", "\xFF\xFE name \xC0\xAF", 4096, "\\xFF\\xFE name \\xC0\\xAF",
       "\\xFF\\xFE name \\xC0\\xAF"},
      {"a surrogate and a cut sequence", "\xED\xA0\x80|\xE2\x82", 4096, "\\xED\\xA0\\x80|\\xE2\\x82",
       "\\xED\\xA0\\x80|\\xE2\\x82"},
      {"printable text stays as it is", "Caf\xC3\xA9 \xE2\x82\xAC", 4096, "Caf\xC3\xA9 \xE2\x82\xAC",
       "Caf\xC3\xA9 \xE2\x82\xAC"},
      {"an escape that does not fit whole is left out", "ab\ncd", 3, "ab ... (5 bytes)", "ab\n ... (5 bytes)"},
      {"an escape that ends at the limit", "ab\ncd", 4, "ab\\n ... (5 bytes)", "ab\nc ... (5 bytes)"},
  };
  for (const Case& c : cases) {
    const String out = log_cut(c.text.data(), c.text.size(), c.limit);
    const std::string logged(out.c_str(), string_length(out));
    EXPECT_EQ(logged, c.logged) << c.what;
    EXPECT_TRUE(utf8_is_valid(logged.data(), logged.size())) << c.what;
    EXPECT_EQ(logged.find('\n'), std::string::npos) << c.what;
    String text;
    string_set_n(text, c.text.data(), c.text.size());
    const String lines = log_cut_lines(text, c.limit);
    EXPECT_EQ(std::string(lines.c_str(), string_length(lines)), c.kept_lines) << c.what;
  }
}

TEST_F(LogLimitTest, SeededBytesAreCutWithinTheLimitOnABoundaryOfValidText) {
  ob_test::SeededRandom random(20261214);
  for (int i = 0; i < 2000; ++i) {
    std::string text;
    const uint32_t length = random.below(64);
    // Valid text of mixed widths, sometimes with stray bytes.
    while (text.size() < length) {
      switch (random.below(5)) {
        case 0: text += "\xC3\xA9"; break;
        case 1: text += "\xE2\x82\xAC"; break;
        case 2: text += "\xF0\x9F\x98\x80"; break;
        case 3: text += static_cast<char>(random.below(256)); break;
        default: text += static_cast<char>('a' + random.below(26)); break;
      }
    }
    const uint64_t limit = random.below(40);
    const uint64_t kept = log_cut_length(text.data(), text.size(), limit);
    ASSERT_LE(kept, std::min<uint64_t>(limit, text.size())) << "case " << i;
    if (text.size() <= limit) {
      ASSERT_EQ(kept, text.size()) << "case " << i;
    }
    // At most one code point's bytes are given up.
    if (text.size() > limit) {
      ASSERT_GE(kept + 3, limit) << "case " << i;
    }
    // Valid text is never cut inside a character: what is kept is valid and
    // the cut is before a lead byte.
    if (utf8_is_valid(text.data(), text.size())) {
      ASSERT_TRUE(utf8_is_valid(text.data(), kept)) << "case " << i;
      if (kept < text.size()) {
        ASSERT_NE(static_cast<uint8_t>(text[kept]) & 0xC0, 0x80) << "case " << i;
      }
    }
  }
}

TEST_F(LogLimitTest, OneSendersRejectionsMakeOneLineASecondWithTheCountHeldBack) {
  StepClock clock;
  lograte_t rate;
  lograte_init(rate);
  uint64_t held = 99;
  EXPECT_TRUE(lograte_allow(rate, "10.0.0.9", held));
  EXPECT_EQ(held, 0u);
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(lograte_allow(rate, "10.0.0.9", held));
  EXPECT_TRUE(lograte_allow(rate, "10.0.0.8", held)) << "another sender is heard at once";
  clock.advance_ms(999);
  EXPECT_FALSE(lograte_allow(rate, "10.0.0.9", held));
  clock.advance_ms(1);
  EXPECT_TRUE(lograte_allow(rate, "10.0.0.9", held));
  EXPECT_EQ(held, 6u);
  EXPECT_EQ(std::string(lograte_note(held).c_str()), " (and 6 other rejections of this sender since the last report)");
  EXPECT_EQ(std::string(lograte_note(0).c_str()), "");
  // This process's own input (no sender at all) is never held back.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(lograte_allow(rate, nullptr, held));
  lograte_free(rate);
}

TEST_F(LogLimitTest, InputOfNoNamedSenderSharesOneLineASecond) {
  // Bytes a transport names no sender of (a connection that never finished
  // its greeting) come from anyone: together they are one sender.
  StepClock clock;
  lograte_t rate;
  lograte_init(rate);
  uint64_t held = 0;
  EXPECT_TRUE(lograte_allow(rate, "", held));
  for (int i = 0; i < 1000; ++i) EXPECT_FALSE(lograte_allow(rate, "", held));
  EXPECT_TRUE(lograte_allow(rate, "10.0.0.9", held)) << "a named sender is heard apart";
  clock.advance_ms(1000);
  EXPECT_TRUE(lograte_allow(rate, "", held));
  EXPECT_EQ(held, 1000u);
  lograte_free(rate);
}

TEST_F(LogLimitTest, AFloodOfSendersKeepsTheTableBounded) {
  StepClock clock;
  lograte_t rate;
  lograte_init(rate);
  uint64_t held = 0;
  for (uint32_t i = 0; i < 10 * LOGRATE_MAX_SENDERS; ++i) {
    const std::string sender = "10." + std::to_string(i);
    lograte_allow(rate, sender.c_str(), held);
    ASSERT_LE(rate.senders.size(), LOGRATE_MAX_SENDERS);
    if (i % 100 == 0) clock.advance_ms(500);
  }
  // A sender still counted is held back as before.
  EXPECT_TRUE(lograte_allow(rate, "10.1.1.1", held));
  EXPECT_FALSE(lograte_allow(rate, "10.1.1.1", held));
  lograte_free(rate);
}

}  // namespace
