// Log lines, masks, sinks, assertions and the re-entrancy rules.
#include <gtest/gtest.h>

#include <cstdarg>
#include <cstring>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "ob/core/core_context.h"
#include "ob/core/core_datetime.h"
#include "ob/core/core_log.h"
#include "ob/core/core_log_limit.h"
#include "ob/core/core_log_state.h"
#include "ob/core/core_string.h"
#include "ob/core/core_utf8.h"
#include "ob_test/context_fixture.h"
#include "ob_test/log_capture.h"

namespace {

using ob_test::ContextFixture;
using ob_test::LogCapture;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

// Log file and channel stand-ins installed in the log state, as the file and
// channel set-up will install theirs.
struct FakeSinks {
  // The bytes of the written lines in order of arrival, with nothing added between them, so a test
  // can compare the whole with the captured lines.
  std::string file;
  std::vector<std::string> records;  // channel records, NUL included
  // Counts flushes of the file alone, since the channel is installed without a flush function.
  int flushes = 0;
  // Both sinks count here, so closing the file and the channel gives 2.
  int closes = 0;
  // Raised once from inside the next flush: an assertion while the log is busy
  // reporting another one.
  bool assert_in_flush = false;

  // The target is the pointer that install stored in the sink, handed back by the log with each
  // call.
  static void write_file(void* target, const char* text, size_t length) {
    static_cast<FakeSinks*>(target)->file.append(text, length);
  }
  // Makes one record per call. The length decides its end, so a NUL inside or at the end is kept.
  static void write_channel(void* target, const char* text, size_t length) {
    static_cast<FakeSinks*>(target)->records.emplace_back(text, length);
  }
  static void flush(void* target) {
    auto* self = static_cast<FakeSinks*>(target);
    ++self->flushes;
    if (self->assert_in_flush) {
      // Lowered before the assertion: a flush that the assertion might cause then finds the flag
      // down and does not assert again without end.
      self->assert_in_flush = false;
      // A string literal is a non-null pointer, so its negation is false and the assertion fails;
      // the literal names it in the report.
      OB_ASSERT(!"nested in flush");
    }
  }
  static void close(void* target) { ++static_cast<FakeSinks*>(target)->closes; }

  // The log state keeps the address of this object, so it must stay alive for as long as lines or
  // flushes can reach the sinks.
  void install() {
    logstate_t& state = get_context().log;
    state.file = logsink_t{&write_file, &flush, &close, this};
    state.channel = logsink_t{&write_channel, nullptr, &close, this};
  }
  // Static because it is called from TearDown, where the object that was installed no longer
  // exists.
  static void uninstall() {
    logstate_t& state = get_context().log;
    state.file = logsink_t{};
    state.channel = logsink_t{};
  }
};

class LogTest : public ContextFixture {
 protected:
  void TearDown() override {
    // A FakeSinks declared in a test body is already destroyed at this point. Its pointers must
    // leave the log state before the base TearDown takes the context down, or a last line or close
    // would go to a dead object.
    FakeSinks::uninstall();
    ContextFixture::TearDown();
  }
};

// log_vprintf takes a va_list, which only a variadic function can make; va_start and va_end must
// both be in that same function.
void vprintf_through(uint32_t level, uint8_t category, const char* format, ...) {
  va_list args;
  va_start(args, format);
  log_vprintf(level, category, format, args);
  va_end(args);
}

// --- the line -----------------------------------------------------------------

TEST_F(LogTest, LineHasFixedPrefix) {
  // The pattern below expects thread number 0, so a test run on another thread should stop here.
  ASSERT_EQ(get_tls().id, 0u);
  LogCapture capture;
  datetime_t before, after;
  // The two readings enclose the call, so the stamp must lie between them.
  datetime_now(before);
  log_printf(LOGLEVEL_Info, LOGCATEGORY_General, "camera %d ready", 7);
  datetime_now(after);

  const std::vector<std::string> lines = capture.lines();
  ASSERT_EQ(lines.size(), 1u);
  std::smatch m;
  // The four groups are hour, minute, second and millisecond. Names and thread number are matched
  // with their padding, so a changed column width fails here.
  const std::regex pattern(R"(^\[(\d\d):(\d\d):(\d\d)\.(\d\d\d)  General     Info:  0\] camera 7 ready\n$)");
  ASSERT_TRUE(std::regex_match(lines[0], m, pattern)) << lines[0];

  // The stamp is the local time of the call, to the millisecond.
  auto ms_of_day = [](int h, int mi, int s, int ms) { return ((h * 60 + mi) * 60 + s) * 1000 + ms; };
  // m[0] is the whole match, so the groups start at 1. As an example, 01:02:03.004 becomes
  // 3723004.
  const int stamp = ms_of_day(std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4]));
  // Dividing by 1000 drops the part below a millisecond, as the stamp has no digits for it;
  // otherwise a stamp of the same millisecond could seem too early.
  const int lo = ms_of_day(before.hour, before.minute, before.second, before.microsecond / 1000);
  const int hi = ms_of_day(after.hour, after.minute, after.second, after.microsecond / 1000);
  // If midnight falls between the two readings, hi is smaller than lo and the range means nothing.
  if (lo <= hi) {  // not across midnight
    EXPECT_GE(stamp, lo);
    EXPECT_LE(stamp, hi);
  }
}

struct NameCase {
  uint32_t level;
  uint8_t category;
  const char* names;  // "%8.8s %8.8s:" part of the prefix
};

TEST_F(LogTest, NamesAreRightAlignedInEightColumns) {
  const NameCase cases[] = {
      {LOGLEVEL_Error, LOGCATEGORY_Database, " Database    Error:"},
      {LOGLEVEL_Warning, LOGCATEGORY_DB, "       DB  Warning:"},
      {LOGLEVEL_Verbose, LOGCATEGORY_Graphics, " Graphics  Verbose:"},
      {LOGLEVEL_Perf, LOGCATEGORY_App, "      App     Perf:"},
      {LOGLEVEL_Trace, LOGCATEGORY_File, "     File    Trace:"},
      {LOGLEVEL_Debug, LOGCATEGORY_Message, "  Message    Debug:"},
  };
  for (const NameCase& c : cases) {
    // Four of these levels are off by default; without this their lines would not be made and the
    // size check below would fail.
    log_set_enabled(0x7F, c.category, true);
    LogCapture capture;
    log_print(c.level, c.category, "x");
    const std::vector<std::string> lines = capture.lines();
    ASSERT_EQ(lines.size(), 1u) << c.names;
    // The bracket and the twelve characters of the time take columns 0 to 12, so the names begin
    // at 13 with the space before them.
    EXPECT_EQ(lines[0].substr(13, std::strlen(c.names)), c.names) << lines[0];
  }
}

TEST_F(LogTest, NamesOfValuesWithoutRowAreEmpty) {
  EXPECT_STREQ(string_cstr(LogLevel_to_string(LOGLEVEL_Warning)), "Warning");
  EXPECT_STREQ(string_cstr(LogCategory_to_string(LOGCATEGORY_File)), "File");
  // Two level bits together are a valid mask but match no single level, so there is no name to
  // give.
  EXPECT_TRUE(string_is_empty(LogLevel_to_string(3)));  // two levels
  EXPECT_TRUE(string_is_empty(LogLevel_to_string(0)));
  EXPECT_TRUE(string_is_empty(LogCategory_to_string(LOGCATEGORY_Count)));
}

TEST_F(LogTest, EveryTextFormEndsWithOneLineFeed) {
  LogCapture capture;
  log_print(LOGLEVEL_Info, LOGCATEGORY_App, "plain");
  String text("from a string");
  log_print_string(LOGLEVEL_Info, LOGCATEGORY_App, text);
  vprintf_through(LOGLEVEL_Info, LOGCATEGORY_App, "%s=%03d", "v", 5);
  // An empty text is still an entry: its prefix and the line feed.
  log_print(LOGLEVEL_Info, LOGCATEGORY_App, "");
  const std::vector<std::string> expected = {"plain", "from a string", "v=005", ""};
  EXPECT_EQ(capture.messages(), expected);
  for (const std::string& line : capture.lines()) {
    // The first line feed must also be the last character, which rules out both a missing one and
    // a second one.
    EXPECT_EQ(line.find('\n'), line.size() - 1) << line;
  }
}

TEST_F(LogTest, HexdumpHasCountLineAndDumpLines) {
  LogCapture capture;
  const uint8_t bytes[20] = {'A', 'B', 'C', 'D', 'E', 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 'x', 'y', 'z', 0x7F};
  log_hexdump(LOGLEVEL_Info, LOGCATEGORY_Camera, bytes, sizeof bytes);
  log_hexdump(LOGLEVEL_Info, LOGCATEGORY_Camera, bytes, 0);

  String dump;
  // The expected dump comes from the library's own function, so this test checks how the log
  // frames a dump and not the layout of the dump.
  string_set_hexdump(dump, bytes, sizeof bytes);
  const std::vector<std::string> lines = capture.lines();
  ASSERT_EQ(lines.size(), 2u);
  const std::string body = lines[0].substr(lines[0].find("] ") + 2);
  // Each further line of the entry is marked as one.
  std::string marked = std::string("20 bytes\n") + LOG_CONTINUATION;
  for (const char* p = dump.c_str(); *p != 0; ++p) {
    marked += *p;
    // A mark goes after a line feed only if more text follows, so the last line feed gets none.
    // Reading p[1] is allowed because the dump ends with a NUL.
    if (*p == '\n' && p[1] != 0) marked += LOG_CONTINUATION;
  }
  EXPECT_EQ(body, marked);  // no extra line feed
  EXPECT_EQ(lines[0].back(), '\n');
  // Without bytes the entry is the count line alone, with no marked line after it.
  EXPECT_EQ(lines[1].substr(lines[1].find("] ") + 2), "0 bytes\n");
}

TEST_F(LogTest, LongLineIsWrittenWhole) {
  LogCapture capture;
  const std::string long_text(5000, 'q');
  // The tail after the long argument shows that the end of the line is kept too.
  log_printf(LOGLEVEL_Warning, LOGCATEGORY_Network, "%s|end", long_text.c_str());
  log_print(LOGLEVEL_Warning, LOGCATEGORY_Network, long_text.c_str());
  const std::vector<std::string> messages = capture.messages();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0], long_text + "|end");
  EXPECT_EQ(messages[1], long_text);
}

// Text that a caller forgot to cut still makes no line of megabytes: every
// form but the hex dump stops at LOG_MAX_LINE_BYTES, on a code point, and
// says how long the line was.
TEST_F(LogTest, ALineOverTheCapIsCutOnACodePointAndSaysItsLength) {
  LogCapture capture;
  log_print(LOGLEVEL_Warning, LOGCATEGORY_Network, "x");
  ASSERT_EQ(capture.lines().size(), 1u);
  const uint64_t prefix = capture.lines()[0].size() - 2;  // the prefix's width: all but "x\n"
  // The bytes left for the text and its line feed. With a cap of 100 and a prefix of 40, room
  // would be 60: 59 letters and the line feed fill the cap exactly, and 60 letters go one byte
  // over.
  const uint64_t room = LOG_MAX_LINE_BYTES - prefix;
  // One character of four bytes. After room - 2 letters just two of them would fit under the cap,
  // so the character has to be dropped whole.
  const std::string face = "\xF0\x9F\x98\x80";
  struct Case {
    const char* what;
    std::string text;
    bool cut;
  } cases[] = {
      {"fits with its line feed", std::string(room - 1, 'a'), false},
      {"its line feed one byte over", std::string(room, 'b'), true},
      {"one byte over", std::string(room + 1, 'c'), true},
      {"a 4-byte character across the cap", std::string(room - 2, 'd') + face + "tail", true},
      {"megabytes", std::string(3 << 20, 'e'), true},
  };
  for (const Case& c : cases) {
    capture.clear();
    log_print(LOGLEVEL_Warning, LOGCATEGORY_Network, c.text.c_str());
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_Network, "%s", c.text.c_str());
    String text(c.text.c_str());
    log_print_string(LOGLEVEL_Warning, LOGCATEGORY_Network, text);
    const std::vector<std::string> lines = capture.lines();
    ASSERT_EQ(lines.size(), 3u) << c.what;
    for (const std::string& line : lines) {
      const std::string message = ob_test::log_line_message(line);
      if (!c.cut) {
        EXPECT_EQ(message, c.text) << c.what;
        continue;
      }
      // The length in the note is that of the uncut line with prefix and line feed, not that of
      // the text alone.
      const uint64_t whole = prefix + c.text.size() + 1;
      const std::string note = " ... (" + std::to_string(whole) + " bytes)";
      // Has to stop the test: with a shorter message the subtraction below would wrap around and
      // substr would throw.
      ASSERT_GE(message.size(), note.size()) << c.what;
      EXPECT_EQ(message.substr(message.size() - note.size()), note) << c.what;
      const std::string kept = message.substr(0, message.size() - note.size());
      // The cap limits the prefix and the kept text; the note comes on top of it.
      EXPECT_LE(prefix + kept.size(), LOG_MAX_LINE_BYTES) << c.what;
      EXPECT_EQ(c.text.compare(0, kept.size(), kept), 0) << c.what << ": the kept bytes are the text's start";
      // A cut in the middle of a character would leave an incomplete sequence at the end, which
      // this check would find.
      EXPECT_TRUE(utf8_is_valid(kept.data(), kept.size())) << c.what;
      EXPECT_EQ(line.back(), '\n') << c.what;
    }
  }
  // A hex dump is many short lines: it is not cut.
  capture.clear();
  const std::vector<uint8_t> bytes(16384, 0x41);
  log_hexdump(LOGLEVEL_Warning, LOGCATEGORY_Network, bytes.data(), bytes.size());
  ASSERT_EQ(capture.lines().size(), 1u);
  EXPECT_GT(capture.lines()[0].size(), LOG_MAX_LINE_BYTES);
}

// The writer itself keeps every line one entry of valid UTF-8 without control
// characters, whatever a call put in it: no text can begin a line of the log
// (a forged prefix after a line feed, a carriage return that overwrites the
// prefix on a terminal) or put an escape sequence into the file.
TEST_F(LogTest, TheWriterEscapesControlCharactersAndMarksFurtherLines) {
  FakeSinks sinks;
  sinks.install();
  LogCapture capture;
  // Looks like a complete prefix, but with another category and thread number than the real
  // entries below, so the two can be told apart.
  const std::string forged = "[09:15:12.123      App    Error:  1] FORGED";
  const std::string more = std::string("\n") + LOG_CONTINUATION;
  // Shows the rules by example: a line feed inside the text starts a marked line, those at its end
  // are dropped, a control character becomes a visible escape, and a byte that is not UTF-8
  // becomes \x with two digits. Some literals are split because the next letter is a hex digit and
  // would extend the escape before it.
  struct Case {
    const char* what;
    std::string text;
    std::string shown;  // what follows the prefix, without the final line feed
  } cases[] = {
      {"plain text", "camera 7 ready", "camera 7 ready"},
      {"a forged entry after a line feed", "bad request:\n" + forged, "bad request:" + more + forged},
      {"a carriage return", "a\r" + forged, "a\\r" + forged},
      {"escape, bell, tab, DEL", "a\x1B[31mb\x07" "c\td\x7F", "a\\x1B[31mb\\x07c\\td\\x7F"},
      {"a C1 control character", "a\xC2\x85" + forged, "a\\u0085" + forged},
      {"bytes that are no UTF-8", "a\xFF\xC0\xAF" "b", "a\\xFF\\xC0\\xAFb"},
      {"characters of every width stay", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
      {"line feeds at the end", "lines\none\ntwo\n\n", "lines" + more + "one" + more + "two"},
      {"a line feed first", "\n" + forged, more + forged},
  };
  for (const Case& c : cases) {
    capture.clear();
    // Emptied for each case, as the entries in the file are counted per case.
    sinks.file.clear();
    log_print(LOGLEVEL_Error, LOGCATEGORY_Script, c.text.c_str());
    log_printf(LOGLEVEL_Error, LOGCATEGORY_Script, "%s", c.text.c_str());
    String text(c.text.c_str());
    log_print_string(LOGLEVEL_Error, LOGCATEGORY_Script, text);
    const std::vector<std::string> lines = capture.lines();
    ASSERT_EQ(lines.size(), 3u) << c.what;
    for (const std::string& line : lines) EXPECT_EQ(line.substr(line.find("] ") + 2), c.shown + "\n") << c.what;
    // In the file: every line an entry's own prefix or marked as a further
    // line, no control character but the line feeds, valid UTF-8.
    EXPECT_TRUE(utf8_is_valid(sinks.file.data(), sinks.file.size())) << c.what;
    size_t entries = 0;
    // Walks the file line by line. A last line without its line feed stops the test, which also
    // keeps the substr below in range.
    for (size_t at = 0; at < sinks.file.size();) {
      const size_t end = sinks.file.find('\n', at);
      ASSERT_NE(end, std::string::npos) << c.what;
      const std::string line = sinks.file.substr(at, end - at);
      // rfind with position 0 looks at the start of the line and nowhere else, so this asks
      // whether the line begins with the mark.
      if (line.rfind(LOG_CONTINUATION, 0) != 0) {
        // Column 14 follows the 13 characters of the time and one space. A forged line that lacked
        // its mark would come here and fail, since it says App and thread 1.
        EXPECT_EQ(line.find("  Script    Error:  0] "), 14u) << c.what << ": " << line;
        ++entries;
      }
      // The char must be unsigned: a signed one would make the bytes of longer characters negative
      // and fail the comparison with 0x20.
      for (unsigned char ch : line) EXPECT_TRUE(ch >= 0x20 && ch != 0x7F) << c.what << ": " << line;
      at = end + 1;
    }
    // One entry for each of the three calls, however many lines its text has.
    EXPECT_EQ(entries, 3u) << c.what;
  }
}

// --- masks --------------------------------------------------------------------

TEST_F(LogTest, DefaultMasksAreInfoErrorWarning) {
  for (uint8_t category = 0; category < LOGCATEGORY_Count; ++category) {
    // Shifting visits the levels one bit at a time, up to and including Verbose.
    for (uint32_t level = 1; level <= LOGLEVEL_Verbose; level <<= 1) {
      const bool expected = level == LOGLEVEL_Info || level == LOGLEVEL_Error || level == LOGLEVEL_Warning;
      // The cast prints the category as a number; a uint8_t would be printed as a character.
      EXPECT_EQ(log_is_enabled(level, category), expected) << "level " << level << " category " << int(category);
    }
  }
  LogCapture capture;
  log_printf(LOGLEVEL_Debug, LOGCATEGORY_Image, "not made");
  log_printf(LOGLEVEL_Error, LOGCATEGORY_Image, "made");
  EXPECT_EQ(capture.messages(), std::vector<std::string>{"made"});
}

TEST_F(LogTest, SetEnabledChangesOnlyThatCategory) {
  log_set_enabled(LOGLEVEL_Info, LOGCATEGORY_Camera, false);
  // The three checks after this one look at the neighbours: another level of the same category,
  // and the same level in other categories.
  EXPECT_FALSE(log_is_enabled(LOGLEVEL_Info, LOGCATEGORY_Camera));
  EXPECT_TRUE(log_is_enabled(LOGLEVEL_Error, LOGCATEGORY_Camera));
  EXPECT_TRUE(log_is_enabled(LOGLEVEL_Info, LOGCATEGORY_General));
  EXPECT_TRUE(log_is_enabled(LOGLEVEL_Info, LOGCATEGORY_DB));

  LogCapture capture;
  log_print(LOGLEVEL_Info, LOGCATEGORY_Camera, "dropped");
  log_print(LOGLEVEL_Info, LOGCATEGORY_Database, "kept");
  EXPECT_EQ(capture.messages(), std::vector<std::string>{"kept"});

  // The first argument is a mask, so one call can switch several levels.
  log_set_enabled(LOGLEVEL_Debug | LOGLEVEL_Info, LOGCATEGORY_Camera, true);
  EXPECT_TRUE(log_is_enabled(LOGLEVEL_Info, LOGCATEGORY_Camera));
  EXPECT_TRUE(log_is_enabled(LOGLEVEL_Debug, LOGCATEGORY_Camera));
  EXPECT_FALSE(log_is_enabled(LOGLEVEL_Debug, LOGCATEGORY_General));
}

TEST_F(LogTest, CategoryOutOfRangeIsNeverEnabled) {
  // There is no mask for this category, so the call must have no effect; the checks below would
  // see it if it had.
  log_set_enabled(0xFF, LOGCATEGORY_Count, true);
  EXPECT_FALSE(log_is_enabled(LOGLEVEL_Error, LOGCATEGORY_Count));
  EXPECT_FALSE(log_is_enabled(LOGLEVEL_Error, 200));
  LogCapture capture;
  log_print(LOGLEVEL_Error, 200, "nowhere");
  EXPECT_TRUE(capture.lines().empty());
}

// --- sinks, statistics and flushing -------------------------------------------

TEST_F(LogTest, LineGoesToConsoleFileAndChannel) {
  FakeSinks sinks;
  sinks.install();
  LogCapture capture;
  CaptureStdout();
  log_printf(LOGLEVEL_Error, LOGCATEGORY_Script, "script %s failed", "a.py");
  const std::string console = GetCapturedStdout();

  ASSERT_EQ(capture.lines().size(), 1u);
  const std::string line = capture.lines()[0];
  EXPECT_EQ(console, line);
  EXPECT_EQ(sinks.file, line);
  ASSERT_EQ(sinks.records.size(), 1u);
  // The channel record is the line with its terminating NUL, one byte longer than what the console
  // and the file receive.
  EXPECT_EQ(sinks.records[0], line + std::string(1, '\0'));
}

TEST_F(LogTest, StatisticsCountLinesAndBytes) {
  context_t& ctx = get_context();
  // Taken beforehand so that lines logged earlier do not matter; the checks compare the increase.
  const uint64_t lines = corestats_get(ctx.stats, CORESTAT_LogLines);
  const uint64_t bytes = corestats_get(ctx.stats, CORESTAT_LogBytes);
  LogCapture capture;
  log_print(LOGLEVEL_Info, LOGCATEGORY_Test, "one");
  log_print(LOGLEVEL_Debug, LOGCATEGORY_Test, "not made");
  log_print(LOGLEVEL_Warning, LOGCATEGORY_Test, "two");
  uint64_t written = 0;
  // Each line counts one byte more than its visible length: a line of 40 characters adds 41.
  for (const std::string& line : capture.lines()) written += line.size() + 1;
  // Two of the three calls count, since a line stopped by its mask leaves the statistics alone.
  EXPECT_EQ(corestats_get(ctx.stats, CORESTAT_LogLines), lines + 2);
  EXPECT_EQ(corestats_get(ctx.stats, CORESTAT_LogBytes), bytes + written);
}

TEST_F(LogTest, OrdinaryLinesFlushAtMostOncePerMinute) {
  FakeSinks sinks;
  sinks.install();
  log_set_enabled(LOGLEVEL_Debug, LOGCATEGORY_General, true);

  log_print(LOGLEVEL_Info, LOGCATEGORY_General, "first");  // stopwatch not running: flush
  EXPECT_EQ(sinks.flushes, 1);
  log_print(LOGLEVEL_Error, LOGCATEGORY_General, "second");
  log_print(LOGLEVEL_Warning, LOGCATEGORY_General, "third");
  log_print(LOGLEVEL_Debug, LOGCATEGORY_General, "fourth");
  // The three lines follow the first within its minute, so not even the Error line causes a flush.
  EXPECT_EQ(sinks.flushes, 1);
  // An explicit flush does not wait for the minute to pass.
  log_flush();
  EXPECT_EQ(sinks.flushes, 2);
}

TEST_F(LogTest, LinesOfOtherLevelsNeverFlush) {
  FakeSinks sinks;
  sinks.install();
  log_set_enabled(0x7F, LOGCATEGORY_General, true);
  for (uint32_t level : {LOGLEVEL_Perf, LOGLEVEL_Debug, LOGLEVEL_Trace, LOGLEVEL_Verbose}) {
    log_print(level, LOGCATEGORY_General, "no flush");
  }
  EXPECT_EQ(sinks.flushes, 0);
  // Shows that the lines did reach the file, so the count of 0 does not come from lines stopped by
  // a mask.
  EXPECT_EQ(sinks.file.size() > 0, true);
}

// Uses no fixture, because the test itself attaches the context and takes it down in the middle.
TEST(LogLifecycle, ShutdownClosesSinksAndDetachedCallsAreDropped) {
  // Declared before the context is attached and alive until the end of the test, since the
  // shutdown still writes to the sinks and closes them.
  FakeSinks sinks;
  context_attach();
  sinks.install();
  ob_test::detach_and_count_leaks();
  EXPECT_EQ(sinks.closes, 2);
  // Copied after the shutdown, so that the comparison at the end shows whether a later call still
  // wrote to the closed sink.
  const std::string file = sinks.file;  // the leak report went there last

  // Nothing is attached now: lines are dropped, assertions reach the console.
  LogCapture capture;
  ob_test::ExpectAssert expect("detached.cpp:1: ASSERT: x");
  EXPECT_FALSE(log_is_enabled(LOGLEVEL_Error, LOGCATEGORY_General));
  CaptureStdout();
  log_printf(LOGLEVEL_Error, LOGCATEGORY_General, "after detach");
  log_flush();
  assert_failed("detached.cpp:1: ASSERT: x\n");
  // The exact comparison also shows that the dropped line left nothing on the console and that the
  // assertion was printed without a log prefix.
  EXPECT_EQ(GetCapturedStdout(), "detached.cpp:1: ASSERT: x\n");
  EXPECT_TRUE(capture.lines().empty());
  EXPECT_EQ(sinks.file, file);
}

// --- assertions ---------------------------------------------------------------

TEST_F(LogTest, AssertionReportsTextOnConsoleAndInLog) {
  LogCapture capture;
  int value = 1;
  CaptureStdout();
  // The report names the line of the assertion, which must stay directly below this one: a line
  // put between the two, even a comment, makes the expected number wrong.
  const int line = __LINE__ + 1;
  const bool held = OB_ASSERT(value == 2);
  const std::string console = GetCapturedStdout();
  EXPECT_FALSE(held);
  // The macro yields the value of its condition, so callers can branch on it.
  EXPECT_TRUE(OB_ASSERT(value == 1));

  const std::string text = std::string(__FILE__) + ":" + std::to_string(line) + ": ASSERT: value == 2\n";
  EXPECT_EQ(capture.asserts(), std::vector<std::string>{text});
  const std::vector<std::string> lines = capture.lines();
  ASSERT_EQ(lines.size(), 1u);
  // The 21 characters after the time: both padded names and the start of the thread number. A
  // failed assertion is thus an Error of the General category.
  EXPECT_EQ(lines[0].substr(13, 21), "  General    Error:  ");
  // The log ends the line with its own line feed: the text's own is dropped,
  // so no empty line follows in the file.
  EXPECT_EQ(lines[0].substr(lines[0].find("] ") + 2), text);
  // The console shows the raw text, then the log line.
  EXPECT_EQ(console, text + lines[0]);
}

TEST_F(LogTest, AssertionFlushesTheFile) {
  FakeSinks sinks;
  sinks.install();
  log_print(LOGLEVEL_Info, LOGCATEGORY_General, "starts the flush stopwatch");
  // Read after the first line, which made its own flush. With the stopwatch running an ordinary
  // Error line would not flush, so the one more expected below comes from the assertion.
  const int flushes = sinks.flushes;
  ob_test::ExpectAssert expect("sinks.flushes < 0");
  // A count cannot be negative, so this fails on purpose.
  OB_ASSERT(sinks.flushes < 0);
  EXPECT_EQ(sinks.flushes, flushes + 1);
}

TEST_F(LogTest, AssertionWhileLoggingAnAssertionReachesConsoleOnly) {
  FakeSinks sinks;
  sinks.install();
  log_print(LOGLEVEL_Info, LOGCATEGORY_General, "starts the flush stopwatch");
  LogCapture capture;
  // Raised only now, because the flush of the line above would have used it up. The outer
  // assertion is logged, its report flushes the file, and that flush raises the nested one.
  sinks.assert_in_flush = true;
  CaptureStdout();
  OB_ASSERT(!"outer");
  const std::string console = GetCapturedStdout();

  // The capture learns of both assertions, in the order they were raised, although just the outer
  // one becomes a log line.
  EXPECT_EQ(capture.assert_expressions(), (std::vector<std::string>{"!\"outer\"", "!\"nested in flush\""}));
  const std::vector<std::string> lines = capture.lines();
  ASSERT_EQ(lines.size(), 1u);  // the outer assertion only
  EXPECT_NE(lines[0].find("ASSERT: !\"outer\""), std::string::npos);
  EXPECT_NE(console.find("ASSERT: !\"nested in flush\"\n"), std::string::npos);

  // The guard is released afterwards: the next assertion is logged again.
  OB_ASSERT(!"later");
  // One line from before and one from the later assertion; a guard left set would keep the count
  // at 1.
  EXPECT_EQ(capture.lines().size(), 2u);
  EXPECT_TRUE(capture.has_assert("!\"later\""));
}

// --- re-entrancy --------------------------------------------------------------

TEST_F(LogTest, AssertionInsideAFlushReachesConsoleOnly) {
  FakeSinks sinks;
  sinks.install();
  LogCapture capture;
  sinks.assert_in_flush = true;
  CaptureStdout();
  // Called directly, with no line or assertion in progress, so it is the flush alone that keeps
  // the nested assertion out of the log.
  log_flush();
  const std::string console = GetCapturedStdout();
  EXPECT_EQ(sinks.flushes, 1);
  EXPECT_EQ(capture.assert_expressions(), std::vector<std::string>{"!\"nested in flush\""});
  EXPECT_NE(console.find("ASSERT: !\"nested in flush\"\n"), std::string::npos);
  // Not even a line for the assertion: logging it would write to the sink that is being flushed.
  EXPECT_TRUE(capture.lines().empty());
}

// Runs inside the log's writing step of a line, while that line is being made.
struct Reentry {
  int calls = 0;
  static void on_line(const char* text, size_t length, void* user) {
    auto* self = static_cast<Reentry*>(user);
    // Stored before the nested calls, so the outer line is the first element even if a nested one
    // came through.
    self->lines.emplace_back(text, length);
    // The count goes up before the nested calls. Should a nested line reach this observer after
    // all, it is recorded and fails the test below, instead of recursing without end.
    if (self->calls++ == 0) {
      log_printf(LOGLEVEL_Error, LOGCATEGORY_General, "nested line");
      OB_ASSERT(!"nested assertion");
    }
  }
  std::vector<std::string> lines;
};

TEST_F(LogTest, CallsWhileMakingALineAreDropped) {
  ob_test::ExpectAssert expect("ASSERT: !\"nested assertion\"");
  Reentry reentry;
  // The log now holds a pointer to a local object, so the observer must be removed before that
  // goes out of scope.
  log_set_observer(&Reentry::on_line, &reentry);
  CaptureStdout();
  log_print(LOGLEVEL_Info, LOGCATEGORY_General, "outer");
  const std::string console = GetCapturedStdout();
  log_set_observer(nullptr, nullptr);

  // A second element would be the nested line or a log line of the nested assertion.
  ASSERT_EQ(reentry.lines.size(), 1u);
  EXPECT_EQ(ob_test::log_line_message(reentry.lines[0]), "outer");
  // The assertion still reached the console; the nested line did not exist.
  EXPECT_NE(console.find("ASSERT: !\"nested assertion\"\n"), std::string::npos);
  EXPECT_EQ(console.find("nested line"), std::string::npos);

  // The thread is free again afterwards.
  LogCapture capture;
  // A busy mark left behind by the outer line would drop this one.
  log_print(LOGLEVEL_Info, LOGCATEGORY_General, "after");
  EXPECT_EQ(capture.messages(), std::vector<std::string>{"after"});
}

// --- threads ------------------------------------------------------------------

TEST_F(LogTest, EachThreadLogsWithItsOwnNumber) {
  LogCapture capture;
  log_print(LOGLEVEL_Info, LOGCATEGORY_General, "main");
  // Written by the other thread and read after join, which makes the access ordered without a
  // lock.
  uint32_t implicit_id = 0;
  std::thread([&implicit_id] {
    // Never attached: the thread gets a record of its own on its first line.
    log_print(LOGLEVEL_Info, LOGCATEGORY_General, "implicit");
    implicit_id = get_tls().id;
  }).join();

  // The main thread has number 0, so the first further thread gets 1.
  EXPECT_EQ(implicit_id, 1u);
  const std::vector<std::string> lines = capture.lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("Info:  0] main"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("Info:  1] implicit"), std::string::npos) << lines[1];
}

TEST_F(LogTest, ConcurrentLinesArriveWhole) {
  FakeSinks sinks;
  sinks.install();
  LogCapture capture;
  constexpr int kThreads = 4;
  constexpr int kLines = 200;
  std::vector<std::thread> threads;
  CaptureStdout();
  for (int t = 0; t < kThreads; ++t) {
    // The loop variable is captured by value, since it changes while the threads run.
    threads.emplace_back([t] {
      // Gives the thread a number of its own before its first line; the detach releases it before
      // the thread ends.
      context_attach();
      for (int i = 0; i < kLines; ++i) log_printf(LOGLEVEL_Warning, LOGCATEGORY_Test, "thread %d line %d", t, i);
      context_detach();
    });
  }
  for (std::thread& thread : threads) thread.join();
  // Ends the capture of the console. The 800 lines are not compared there, so the text is dropped.
  GetCapturedStdout();

  const std::vector<std::string> lines = capture.lines();
  ASSERT_EQ(lines.size(), size_t(kThreads * kLines));
  // The four workers use the numbers 1 to 4, as 0 belongs to the main thread. The anchors make a
  // line mixed with another one fail.
  const std::regex pattern(R"(^\[\d\d:\d\d:\d\d\.\d\d\d     Test  Warning:  [1-4]\] thread \d line \d+\n$)");
  std::string joined;
  for (const std::string& line : lines) {
    EXPECT_TRUE(std::regex_match(line, pattern)) << line;
    // Joined in the order in which the capture saw the lines, whichever thread wrote them. The
    // comparison with the file fails if two threads could pass each other between the two
    // receivers.
    joined += line;
  }
  // The file received the same lines in the same order.
  EXPECT_EQ(sinks.file, joined);
  EXPECT_EQ(sinks.records.size(), lines.size());
}

}  // namespace
