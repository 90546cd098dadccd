// The log's channel: each line with its NUL as one record for the attached
// reader; never a wait for a logging thread, lines dropped instead.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ob/core/core_channel.h"
#include "ob/core/core_context.h"
#include "ob/core/core_datetime.h"
#include "ob/core/core_log.h"
#include "ob/core/core_memory.h"
#include "ob_test/channel_testing.h"
#include "ob_test/context_fixture.h"
#include "ob_test/log_capture.h"

namespace {

using ob_test::AttachedThread;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

constexpr uint64_t MiB = 1048576;

// Every record waiting in the log channel, as text (NUL included).
std::vector<std::string> drain_log_channel() {
  // The copy is taken before channel_read_end, because the pointer leads into the channel and
  // holds only until the record is released. The byte count n is passed on so that the closing NUL
  // becomes part of the string. A failed channel_read_begin ends the loop, so an empty channel
  // gives an empty vector.
  std::vector<std::string> records;
  const void* ptr = nullptr;
  uint64_t n = 0;
  while (channel_read_begin(log_channel(), ptr, n)) {
    records.emplace_back(static_cast<const char*>(ptr), n);
    channel_read_end(log_channel());
  }
  return records;
}

// The number after '#' in a line of the form "<name> #<number> ...".
int line_number(const std::string& record) {
  // Conversion starts two characters after the space and stops at the first non-digit: "other #12
  // xxx" gives 12. Without " #" the result is -1, which no logged line carries.
  const size_t hash = record.find(" #");
  return hash == std::string::npos ? -1 : std::stoi(record.substr(hash + 2));
}

class LogChannelTest : public ob_test::ContextFixture {
 protected:
  void TearDown() override {
    // Detaching comes before the base class tears down, and happens even when a failed ASSERT has
    // left the test early.
    log_channel_detach();
    ContextFixture::TearDown();
  }
};

TEST_F(LogChannelTest, AttachedReaderReceivesEachLineWithItsNul) {
  EXPECT_EQ(log_channel().channel_flags, 13u);  // DontBlock | DisableWriteLock | Quiet
  EXPECT_EQ(log_channel().memory_flags, uint32_t{MEMORYFLAG_Quiet});
  log_channel_attach();
  ob_test::LogCapture capture;
  log_printf(LOGLEVEL_Info, LOGCATEGORY_General, "camera %d ready", 3);
  log_print(LOGLEVEL_Warning, LOGCATEGORY_Camera, "battery low");

  const std::vector<std::string> lines = capture.lines();
  ASSERT_EQ(lines.size(), 2u);
  const std::vector<std::string> records = drain_log_channel();
  ASSERT_EQ(records.size(), 2u);
  // The one-character string is built by count, since appending the literal "\0" would add
  // nothing.
  for (size_t i = 0; i < 2; ++i) EXPECT_EQ(records[i], lines[i] + std::string(1, '\0'));
}

TEST_F(LogChannelTest, WithoutReaderLinesReachTheConsoleButNotTheChannel) {
  CaptureStdout();
  log_print(LOGLEVEL_Info, LOGCATEGORY_General, "nobody reads this");
  const std::string console = GetCapturedStdout();
  EXPECT_NE(console.find("nobody reads this\n"), std::string::npos);
  EXPECT_TRUE(channel_is_empty(log_channel()));

  log_channel_attach();
  // Attaching brings back nothing that was logged before it.
  EXPECT_TRUE(drain_log_channel().empty());
  log_print(LOGLEVEL_Info, LOGCATEGORY_General, "now someone does");
  const std::vector<std::string> records = drain_log_channel();
  ASSERT_EQ(records.size(), 1u);
  // The last byte is the NUL, cut off before the message is taken out of the line.
  EXPECT_EQ(ob_test::log_line_message(records[0].substr(0, records[0].size() - 1)), "now someone does");

  log_channel_detach();
  log_print(LOGLEVEL_Info, LOGCATEGORY_General, "gone again");
  EXPECT_FALSE(channel_has_data(log_channel()));
}

TEST_F(LogChannelTest, FullChannelDropsOtherThreadsLinesAndGrowsForTheReader) {
  log_channel_attach();
  const std::string filler(1000, 'x');
  constexpr int kLines = 2000;  // about 2 MB: twice the ring
  CaptureStdout();
  {
    // Would never finish if a full channel made the logging thread wait.
    AttachedThread other([&] {
      for (int i = 0; i < kLines; ++i) log_printf(LOGLEVEL_Info, LOGCATEGORY_General, "other #%d %s", i, filler.c_str());
    });
  }
  // A refused line from another thread leaves the ring at its size.
  EXPECT_EQ(channel_num_bytes(log_channel()), MiB);

  // The reader's own line does not wait for itself either: the ring grows.
  log_printf(LOGLEVEL_Info, LOGCATEGORY_General, "reader #0 %s", filler.c_str());
  GetCapturedStdout();
  EXPECT_EQ(channel_num_bytes(log_channel()), 2 * MiB);

  const std::vector<std::string> records = drain_log_channel();
  // At least one line of the other thread and, last, the reader's own.
  ASSERT_GE(records.size(), 2u);
  // The lines that found room, whole and in order; the rest were dropped.
  const size_t kept = records.size() - 1;
  EXPECT_LT(kept, size_t{kLines});
  for (size_t i = 0; i < kept; ++i) {
    // Nothing is read during the writing and later lines are not shorter, so after the first
    // refusal no other fits: the kept numbers run from 0 without a gap.
    EXPECT_EQ(line_number(records[i]), int(i));
    EXPECT_EQ(records[i].size(), records[0].size() + (i >= 10) + (i >= 100) + (i >= 1000)) << i;
  }
  EXPECT_EQ(ob_test::log_line_message(records[kept].substr(0, records[kept].size() - 1)), "reader #0 " + filler);
}

TEST_F(LogChannelTest, LinesOfEachThreadStayInOrderWhileTheReaderReadsAndLogs) {
  log_channel_attach();
  constexpr int kThreads = 4;
  constexpr int kLines = 2000;
  std::vector<int> next(kThreads, 0);
  int reader_next = 0;
  int reader_lines = 0;
  int disordered = 0;
  CaptureStdout();
  {
    std::vector<std::unique_ptr<AttachedThread>> threads;
    for (int t = 0; t < kThreads; ++t) {
      threads.push_back(std::make_unique<AttachedThread>([t] {
        for (int i = 0; i < kLines; ++i) log_printf(LOGLEVEL_Info, LOGCATEGORY_General, "t%d #%d", t, i);
      }));
    }
    auto consume = [&] {
      for (const std::string& record : drain_log_channel()) {
        const std::string text = ob_test::log_line_message(record.substr(0, record.size() - 1));
        const int number = line_number(text);
        if (text.rfind("reader", 0) == 0) {
          // The reader's numbers must follow without a gap. Taking up the number found counts one
          // gap once, not again for every later line.
          disordered += number != reader_next;
          reader_next = number + 1;
        } else {
          // The thread is the single digit after the "t", as in "t2 #57", so kThreads must stay
          // below 11.
          const int t = text[1] - '0';
          // Dropped lines may leave gaps, so only a number going back or repeated counts: after
          // 57, 60 passes and 57 does not.
          disordered += number < next[t];
          next[t] = number + 1;
        }
      }
    };
    bool all_done = false;
    while (!all_done) {
      all_done = true;
      for (const auto& thread : threads) all_done = all_done && thread->done();
      consume();
      // The reader logs too: its lines are never dropped.
      log_printf(LOGLEVEL_Info, LOGCATEGORY_General, "reader #%d", reader_lines++);
      std::this_thread::yield();
    }
    // The last pass logs a reader line after its consume, so one more is needed to fetch it.
    consume();
  }
  GetCapturedStdout();
  EXPECT_EQ(disordered, 0);
  // Finds reader lines lost at the end, which no later number would reveal: after five lines, 0 to
  // 4, both are 5.
  EXPECT_EQ(reader_next, reader_lines);
}

}  // namespace
