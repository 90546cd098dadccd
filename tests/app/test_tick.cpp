// The application tick against a fake grid: a grid object that is never
// opened, whose counts, warnings and numbers each step sets by hand, so every
// change bit comes from the tick's own comparison with the previous pass.
#include <gtest/gtest.h>
#include <signal.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "ob/app/app_logic.h"
#include "ob/app/app_namecheck.h"
#include "ob/app/app_options.h"
#include "ob/core/core_context.h"
#include "ob_test/context_fixture.h"
#include "ob_test/log_capture.h"

namespace {

using ob::AppLogic;

class Tick : public ob_test::ContextFixture {
 protected:
  void SetUp() override {
    ContextFixture::SetUp();
    grid_ = new grid_t();
    options_ = new ob::Options();
    logic_ = new AppLogic(*grid_, *options_);
  }
  void TearDown() override {
    delete logic_;
    delete options_;
    delete grid_;
    ContextFixture::TearDown();
  }
  grid_t* grid_ = nullptr;
  ob::Options* options_ = nullptr;
  AppLogic* logic_ = nullptr;
};

struct Step {
  const char* what;
  std::function<void(grid_t&)> change;
  uint32_t expected;
};

TEST_F(Tick, ChangeMaskFollowsTheGridFromPassToPass) {
  const float nan = std::nanf("");
  const std::vector<Step> steps = {
      {"nothing changed since construction", [](grid_t&) {}, 0},
      {"a camera connects", [](grid_t& g) { g.summary.cameras_connected = 1, g.summary.cameras_attached = 1; },
       ob::APPCHANGE_Cameras},
      {"the same again", [](grid_t&) {}, 0},
      {"it is lost", [](grid_t& g) { g.summary.cameras_connected = 0, g.summary.cameras_lost = 1, g.warnings.camera_lost = true; },
       ob::APPCHANGE_Cameras | ob::APPCHANGE_CameraLost},
      {"still lost: raised once only", [](grid_t&) {}, 0},
      {"it comes back: cameras, no alarm",
       [](grid_t& g) { g.summary.cameras_connected = 1, g.summary.cameras_lost = 0, g.warnings.camera_lost = false; },
       ob::APPCHANGE_Cameras},
      {"a node is pending", [](grid_t& g) { g.summary.nodes_pending = 1; }, ob::APPCHANGE_Nodes},
      {"a transfer finishes", [](grid_t& g) { g.summary.transfers_done = 1; }, ob::APPCHANGE_Transfers},
      {"bandwidth in moves", [](grid_t& g) { g.summary.mbps_in = 2.5f; }, ob::APPCHANGE_Bandwidth},
      {"bandwidth NaN", [nan](grid_t& g) { g.summary.mbps_out = nan; }, ob::APPCHANGE_Bandwidth},
      {"NaN stays: counts as changed every pass", [](grid_t&) {}, ob::APPCHANGE_Bandwidth},
      {"bandwidth settles", [](grid_t& g) { g.summary.mbps_out = 0.0f; }, ob::APPCHANGE_Bandwidth},
      {"quiet", [](grid_t&) {}, 0},
      {"the grid numbered a photo", [](grid_t& g) { g.sequence_num = 8; }, ob::APPCHANGE_Numbering},
      {"numbering taken over: quiet again", [](grid_t&) {}, 0},
      {"a new batch", [](grid_t& g) { g.batch_num = 3; }, ob::APPCHANGE_Numbering},
      {"warning flag alone, count unchanged", [](grid_t& g) { g.warnings.camera_lost = true; }, ob::APPCHANGE_CameraLost},
      {"flag off again: no alarm", [](grid_t& g) { g.warnings.camera_lost = false; }, 0},
  };
  for (const Step& step : steps) {
    step.change(*grid_);
    EXPECT_EQ(logic_->compareGrid(), step.expected) << step.what;
  }
  // The options hold the grid's numbers; their stamp was not moved by it.
  EXPECT_EQ(options_->sequenceNum, 8u);
  EXPECT_EQ(options_->batchNum, 3u);
}

TEST_F(Tick, InterruptEndsTheRunWithTheQuitBitAloneAndRestoresDefaultHandling) {
  // Ctrl+C, a kill and a closed terminal (SIGHUP) all stop the run cleanly.
  for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(::strsignal(sig));
    ob_test::LogCapture log;
    // Started with default handling, whatever the test itself inherited.
    for (int other : {SIGINT, SIGTERM, SIGHUP}) ::signal(other, SIG_DFL);
    signal_handler_install();
    ASSERT_EQ(::raise(sig), 0);  // the handler only sets the flag
    EXPECT_TRUE(signal_interrupted());
    EXPECT_EQ(logic_->update(0, TIMEUNIT_Zero), ob::APPCHANGE_Quit);
    EXPECT_TRUE(logic_->firstTick) << "the interrupted tick does nothing else";
    EXPECT_EQ(log.count("exit due to signal interrupt"), 1u);
    for (int other : {SIGINT, SIGTERM, SIGHUP}) {
      struct sigaction now {};
      ASSERT_EQ(::sigaction(other, nullptr, &now), 0);
      EXPECT_EQ(now.sa_handler, SIG_DFL) << "a second signal ends the process at once";
    }
  }
  signal_handler_install();  // clears the flag for the other tests
  signal_handler_remove();
}

// A run started with SIGHUP ignored (nohup, so that a logout leaves it going)
// or SIGINT ignored (a job a shell started in the background) keeps them
// ignored: the signal neither stops it nor, after a stop, kills it. The
// handler used to be installed over the ignore. SIGTERM still stops it.
TEST_F(Tick, ASignalTheRunWasStartedWithIgnoredStaysIgnored) {
  const auto handling = [](int sig) {
    struct sigaction now {};
    EXPECT_EQ(::sigaction(sig, nullptr, &now), 0);
    return now.sa_handler;
  };
  for (int ignored : {SIGHUP, SIGINT}) {
    SCOPED_TRACE(::strsignal(ignored));
    for (int other : {SIGINT, SIGTERM, SIGHUP}) ::signal(other, other == ignored ? SIG_IGN : SIG_DFL);
    ob_test::LogCapture log;
    signal_handler_install();
    EXPECT_EQ(handling(ignored), SIG_IGN);
    ASSERT_EQ(::raise(ignored), 0);
    EXPECT_FALSE(signal_interrupted()) << "the run goes on";
    ASSERT_EQ(::raise(SIGTERM), 0);  // a kill still stops it cleanly
    EXPECT_TRUE(signal_interrupted());
    EXPECT_EQ(logic_->update(0, TIMEUNIT_Zero), ob::APPCHANGE_Quit);
    EXPECT_EQ(log.count("exit due to signal interrupt"), 1u);
    EXPECT_EQ(handling(ignored), SIG_IGN) << "after the stop, still ignored";
    EXPECT_EQ(handling(SIGTERM), SIG_DFL);
    ASSERT_EQ(::raise(ignored), 0);  // ignored: the test goes on
  }
  for (int sig : {SIGINT, SIGTERM, SIGHUP}) ::signal(sig, SIG_DFL);
  signal_handler_install();  // clears the flag for the other tests
  signal_handler_remove();
}

TEST_F(Tick, VersionSyncReportsTheFirstComparisonAndEachChangeOnce) {
  Version master;
  Version local;  // a fresh stamp of its own: differs from the master
  EXPECT_TRUE(ob::version_sync(local, master));
  EXPECT_FALSE(ob::version_sync(local, master));
  version_raise(master);
  EXPECT_TRUE(ob::version_sync(local, master));
  EXPECT_FALSE(ob::version_sync(local, master));
  EXPECT_EQ(local.counter.load(), master.counter.load());
}

struct ValidationCase {
  bool on;
  const char* pattern;
  bool active;
  const char* name;
  bool valid;
  size_t warnings;
};

TEST_F(Tick, FilenameValidationCompilesOnlyWhatIsAskedForAndMatchesWholeNames) {
  // std::regex parses by recursion: an expression this long, left in the
  // options file, would take the stack down at every start were it parsed.
  static const std::string kLong(ob::FILENAME_REGEX_MAX_LENGTH + 1, 'a');
  static const std::string kLongest(ob::FILENAME_REGEX_MAX_LENGTH, 'a');
  const std::vector<ValidationCase> cases = {
      {true, "", false, "anything", true, 0},             // empty pattern: off, silently
      {false, "QNP_[0-9]+", false, "bad name", true, 0},  // switched off
      {true, "QNP_[0-9]+", true, "QNP_0042", true, 0},
      {true, "QNP_[0-9]+", true, "xQNP_0042", false, 0},  // whole-name match, not a search
      {true, "QNP_[0-9]+", true, "QNP_0042x", false, 0},
      {true, "QNP_(", false, "QNP_1", true, 2},            // compile error: two warning lines, off
      {true, kLong.c_str(), false, "QNP_1", true, 2},      // refused unparsed, as a compile error
      {true, kLongest.c_str(), true, kLongest.c_str(), true, 0},
  };
  for (const ValidationCase& c : cases) {
    ob_test::LogCapture log;
    options_->validateFilenames = c.on;
    options_->filenameValidation = String(c.pattern);
    logic_->updateFilenameValidation();
    EXPECT_EQ(logic_->filenameValidationActive, c.active) << c.pattern;
    EXPECT_EQ(logic_->filenameValid(c.name), c.valid) << c.pattern << " " << c.name;
    EXPECT_EQ(log.messages().size(), c.warnings) << c.pattern;
    if (c.warnings > 0) {
      // The expression is outside input: the line shows its first 200 bytes.
      EXPECT_EQ(log.messages()[0],
                std::string("failed to compile filename validation regex: ") + std::string(c.pattern).substr(0, 200));
    }
  }
}

struct ClipboardCase {
  const char* clipboard;
  bool session_on, tag_on;
  const char* session_before;
  const char* session_after;
  const char* tag_after;
  std::vector<std::string> lines;
};

void read_fake_clipboard(void* userctx, String& text) { text = static_cast<const char*>(userctx); }

TEST_F(Tick, ClipboardFillsOnlyTheOptionsThatFollowItAndOnlyWhenItDiffers) {
  const std::vector<ClipboardCase> cases = {
      {"", true, true, "s", "s", "t", {}},  // an empty clipboard changes nothing
      {"shoot 7", true, false, "s", "shoot 7", "t", {"updating Session Name from clipboard: shoot 7"}},
      {"shoot 7", true, false, "shoot 7", "shoot 7", "t", {}},  // equal text: no change, no line
      {"tag 9", false, true, "s", "s", "tag 9", {"updating Unique Tag from clipboard: tag 9"}},
      {"both", true, true, "s", "both", "both",
       {"updating Session Name from clipboard: both", "updating Unique Tag from clipboard: both"}},
  };
  for (const ClipboardCase& c : cases) {
    SCOPED_TRACE(c.clipboard);
    options_->autofillSessionName = c.session_on;
    options_->autofillUniqueTag = c.tag_on;
    options_->sessionName = String(c.session_before);
    options_->uniqueTag = String("t");
    logic_->setClipboardReader(&read_fake_clipboard, const_cast<char*>(c.clipboard));
    ob_test::LogCapture log;
    logic_->autofillFromClipboard();
    EXPECT_STREQ(options_->sessionName.c_str(), c.session_after);
    EXPECT_STREQ(options_->uniqueTag.c_str(), c.tag_after);
    EXPECT_EQ(log.messages(), c.lines);
  }
}

// The tick asks the clipboard only while an option follows it.
TEST_F(Tick, TickReadsTheClipboardOnlyWhenAnOptionFollowsIt) {
  int reads = 0;
  logic_->setClipboardReader([](void* ctx, String&) { ++*static_cast<int*>(ctx); }, &reads);
  logic_->firstTick = false;
  logic_->update(0, TIMEUNIT_Zero);
  EXPECT_EQ(reads, 0);
  options_->autofillUniqueTag = true;
  logic_->update(0, TIMEUNIT_Zero);
  logic_->update(0, TIMEUNIT_Zero);
  EXPECT_EQ(reads, 2);
}

}  // namespace
