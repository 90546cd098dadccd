// log_open: names, the application folder, the log and history files, the
// flush policy, the crash handler and the invalid-parameter scope; and the
// built program's own log across two starts.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ob/core/core_context.h"
#include "ob/core/core_file.h"
#include "ob/core/core_log.h"
#include "ob/core/core_log_file.h"
#include "ob/core/core_log_state.h"
#include "ob_test/context_fixture.h"
#include "ob_test/log_capture.h"
#include "ob_test/quillon_start.h"
#include "ob_test/temp_home.h"

namespace {

namespace fs = std::filesystem;
using ob_test::ContextFixture;
using ob_test::LogCapture;

const std::string kBom = "\xEF\xBB\xBF";
constexpr uint64_t kMiB = 1024 * 1024;

String text(const std::string& s) {
  String out;
  string_set_n(out, s.data(), s.size());
  return out;
}

std::string str(const string_t& s) { return std::string(string_cstr(s), size_t(string_length(s))); }

std::string read_raw(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void write_raw(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// A file of the size: the text, then zero bytes (sparse) up to the size.
void make_sized(const std::string& path, const std::string& head, uint64_t size) {
  write_raw(path, head);
  fs::resize_file(path, size);
}

// The messages of the log file's lines (after the byte-order mark).
std::vector<std::string> file_messages(const std::string& content) {
  std::vector<std::string> out;
  std::stringstream lines(content.substr(content.rfind(kBom, 0) == 0 ? kBom.size() : 0));
  for (std::string line; std::getline(lines, line);) out.push_back(ob_test::log_line_message(line));
  return out;
}

// The text has a digit wherever the shape has '0', and the shape's other
// characters elsewhere.
bool has_shape(const std::string& text, const std::string& shape) {
  if (text.size() != shape.size()) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    if (shape[i] == '0' ? !std::isdigit(static_cast<unsigned char>(text[i])) : text[i] != shape[i]) return false;
  }
  return true;
}

class LogFileTest : public ContextFixture {
 protected:
  ob_test::TempHome home;
};

// --- log_open -----------------------------------------------------------------

TEST_F(LogFileTest, OpenSetsNamesFolderAndFileWithItsHeader) {
  ASSERT_TRUE(log_open("My App 2", "v1.2", LOGOPEN_Files));
  EXPECT_EQ(str(context_display_name()), "My App 2");
  EXPECT_EQ(str(context_compact_name()), "MyApp2");
  EXPECT_EQ(str(context_file_prefix()), "myapp2");
  EXPECT_EQ(str(context_app_version()), "v1.2");
  const std::string folder = home.data() + "/My App 2";
  EXPECT_EQ(str(folder_string(context_app_folder())), folder);
  EXPECT_TRUE(fs::is_directory(folder));
  const std::string log = folder + "/myapp2_log.txt";
  EXPECT_EQ(str(path_string(context_log_path())), log);

  log_flush();
  const std::string content = read_raw(log);
  EXPECT_EQ(content.substr(0, 3), kBom);
  const std::vector<std::string> messages = file_messages(content);
  ASSERT_GE(messages.size(), 3u);
  EXPECT_EQ(messages[0], "log file opened: " + log);
  EXPECT_TRUE(has_shape(messages[1], "date: 00/00/0000 00:00:00.000")) << messages[1];
  EXPECT_EQ(messages[2], "My App 2 linux-x64 v1.2");
  // Lines end with a line feed only.
  EXPECT_EQ(content.find('\r'), std::string::npos);
}

TEST_F(LogFileTest, ANameWithoutAsciiLettersGivesFilesStartingWithTheUnderscore) {
  ASSERT_TRUE(log_open("\xC3\xBC \xE2\x82\xAC!", "v1", LOGOPEN_Files));
  EXPECT_EQ(str(context_file_prefix()), "");
  EXPECT_EQ(str(path_filename(context_log_path())), "_log.txt");
  EXPECT_TRUE(fs::exists(home.data() + "/\xC3\xBC \xE2\x82\xAC!/_log.txt"));
}

TEST_F(LogFileTest, WorkingFolderAndNoFiles) {
  const fs::path before = fs::current_path();
  fs::create_directories(home.path() + "/work");
  fs::current_path(home.path() + "/work");
  const bool opened = log_open("Doc Shots", "v1", LOGOPEN_Files | LOGOPEN_WorkingFolder);
  fs::current_path(before);
  ASSERT_TRUE(opened);
  EXPECT_EQ(str(folder_string(context_app_folder())), home.path() + "/work");
  EXPECT_TRUE(fs::exists(home.path() + "/work/docshots_log.txt"));
  EXPECT_FALSE(fs::exists(home.data() + "/Doc Shots"));
}

TEST_F(LogFileTest, WithoutTheFilesFlagOnlyTheFolderAndHeaderLines) {
  LogCapture capture;
  ASSERT_TRUE(log_open("No Files", "v9", 0));
  EXPECT_EQ(str(path_string(context_log_path())), "");
  EXPECT_TRUE(fs::is_directory(home.data() + "/No Files"));
  EXPECT_TRUE(fs::is_empty(home.data() + "/No Files"));
  const std::vector<std::string> messages = capture.messages();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[1], "No Files linux-x64 v9");
}

TEST_F(LogFileTest, AnUnwritableLogIsReportedAndLoggingGoesOn) {
  const std::string folder = home.data() + "/Blocked";
  fs::create_directories(folder + "/blocked_log.txt");  // a folder where the file should be
  LogCapture capture;
  EXPECT_FALSE(log_open("Blocked", "v1", LOGOPEN_Files));
  EXPECT_EQ(capture.count("file is actually a directory: " + folder + "/blocked_log.txt"), 1u);
  EXPECT_EQ(capture.count("Blocked linux-x64 v1"), 1u);
}

// --- history ------------------------------------------------------------------

TEST_F(LogFileTest, HistoryKeepsPreviousLogsBelow8MiB) {
  const uint64_t limit = 8 * kMiB;
  const struct {
    const char* name;
    int64_t history;   // size before, -1 for none
    int64_t previous;  // size of the previous log, -1 for none
    int64_t expected;  // history size after, -1 for none
    bool ends_with_previous;
  } cases[] = {
      {"previous of 5 MiB is appended", -1, int64_t(5 * kMiB), int64_t(5 * kMiB), true},
      {"previous just below the limit", -1, int64_t(limit - 1), int64_t(limit - 1), true},
      {"previous of exactly 8 MiB is dropped", -1, int64_t(limit), -1, false},
      {"history of exactly 8 MiB grows", int64_t(limit), 100, int64_t(limit + 100), true},
      {"history above 8 MiB starts afresh", int64_t(limit + 1), 100, 100, true},
      {"history above 8 MiB goes even alone", int64_t(limit + 1), -1, -1, false},
      {"no previous log", 10, -1, 10, false},
      {"an empty previous log adds nothing", 10, 0, 10, false},
  };
  int n = 0;
  for (const auto& c : cases) {
    const std::string folder = home.path() + "/h" + std::to_string(n++);
    fs::create_directories(folder);
    const std::string log = folder + "/x_log.txt", history = folder + "/x_history.txt";
    if (c.history >= 0) make_sized(history, "older runs", uint64_t(c.history));
    const std::string previous_head = "previous run " + std::to_string(n);
    if (c.previous >= 0) make_sized(log, c.previous > 0 ? previous_head : "", uint64_t(c.previous));

    ASSERT_TRUE(log_open_files(text(log), text(history))) << c.name;
    log_flush();
    if (c.expected < 0) {
      EXPECT_FALSE(fs::exists(history)) << c.name;
    } else {
      ASSERT_TRUE(fs::exists(history)) << c.name;
      EXPECT_EQ(fs::file_size(history), uint64_t(c.expected)) << c.name;
      if (c.ends_with_previous) {
        const std::string content = read_raw(history);
        EXPECT_EQ(content.substr(content.size() - uint64_t(c.previous), previous_head.size()), previous_head) << c.name;
      }
    }
    const std::string fresh = read_raw(log);
    EXPECT_EQ(fresh.substr(0, 3), kBom) << c.name;
    EXPECT_EQ(file_messages(fresh), std::vector<std::string>{"log file opened: " + log}) << c.name;
  }
}

// A full disk refuses the history's append: the previous run's lines are then
// the log's first lines, not lost to the truncation.
TEST_F(LogFileTest, PreviousLogStaysWhenTheHistoryCannotTakeIt) {
  const std::string log = home.path() + "/d_log.txt";
  write_raw(log, kBom + "previous run line\n");
  LogCapture capture;
  ASSERT_TRUE(log_open_files(text(log), text("/dev/full")));
  log_flush();
  const std::string content = read_raw(log);
  EXPECT_EQ(content.substr(0, kBom.size() + 17), kBom + "previous run line") << content;
  EXPECT_EQ(content.find(kBom, 1), std::string::npos) << "one byte order mark, at the start";
  EXPECT_NE(content.find("log file opened: " + log), std::string::npos);
  EXPECT_EQ(capture.count_containing("could not add the previous log to the history file"), 1u);
}

// Ordinary lines reach the disk at most once a minute, and only Info, Error
// and Warning lines start a flush; assertions and log_flush flush at once.
TEST_F(LogFileTest, FlushPolicy) {
  const std::string log = home.path() + "/f_log.txt";
  ASSERT_TRUE(log_open_files(text(log), text(home.path() + "/f_history.txt")));
  auto on_disk = [&] { return file_messages(read_raw(log)); };
  // The first Info line flushed and started the minute.
  EXPECT_EQ(on_disk(), std::vector<std::string>{"log file opened: " + log});
  log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "second");
  EXPECT_EQ(on_disk().size(), 1u);

  // The minute is over: a Debug line still waits, the next Info line flushes.
  log_set_enabled(LOGLEVEL_Debug, LOGCATEGORY_App, true);
  timer_stop(get_context().log.flush_timer);
  log_printf(LOGLEVEL_Debug, LOGCATEGORY_App, "third");
  EXPECT_EQ(on_disk().size(), 1u);
  log_printf(LOGLEVEL_Warning, LOGCATEGORY_App, "fourth");
  EXPECT_EQ(on_disk().back(), "fourth");

  log_printf(LOGLEVEL_Error, LOGCATEGORY_App, "fifth");
  EXPECT_EQ(on_disk().back(), "fourth");
  {
    LogCapture capture;
    ob_test::ExpectAssert expect("ASSERT: !\"flushes at once\"");
    OB_ASSERT(!"flushes at once");
  }
  const std::vector<std::string> all = on_disk();
  ASSERT_GE(all.size(), 2u);
  // The assertion's own line feed is dropped: no empty line after it.
  EXPECT_EQ(all[all.size() - 2], "fifth");
  EXPECT_NE(all.back().find(": ASSERT: !\"flushes at once\""), std::string::npos);
}

// --- the built program ----------------------------------------------------------

std::string quillon_binary() {
  const char* dir = std::getenv("OB_BINARY_DIR");
  if (dir == nullptr) return std::string();
  const std::string path = std::string(dir) + "/app/quillon";
  return access(path.c_str(), X_OK) == 0 ? path : std::string();
}

// A start of the program in the home folder, with the data folder left to its
// default (~/.local/share): headless, ending by itself (ob_test/quillon_start.h).
int start_quillon(const std::string& binary, const std::string& home) {
  const std::string script = ob_test::quillon_stop_script(home);
  const std::string asserts = home + "/asserts.txt";
  const std::string command = "env -u XDG_DATA_HOME -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen LSAN_OPTIONS='" +
                              ob_test::quillon_lsan_options() + "' QUILLON_ASSERT_FILE='" + asserts + "' HOME='" + home +
                              "' '" + binary + "' --cli -r '" + script + "' >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  EXPECT_EQ(ob_test::quillon_take_asserts(asserts), "") << "the program raised assertions";
  return status;
}

TEST(QuillonLog, TwoStartsKeepTheFirstLogInTheHistory) {
  const std::string binary = quillon_binary();
  if (binary.empty()) GTEST_SKIP() << "the quillon program is not built (OB_BINARY_DIR)";
  ob_test::TempHome home;
  const std::string folder = home.path() + "/.local/share/Quillon 6";
  const std::string log = folder + "/quillon6_log.txt", history = folder + "/quillon6_history.txt";

  ASSERT_EQ(start_quillon(binary, home.path()), 0);
  const std::string first = read_raw(log);
  EXPECT_EQ(first.substr(0, 3), kBom);
  const std::vector<std::string> messages = file_messages(first);
  ASSERT_GE(messages.size(), 3u);
  EXPECT_EQ(messages[0], "log file opened: " + log);
  EXPECT_EQ(messages[1].substr(0, 6), "date: ");
  EXPECT_EQ(messages[2], "Quillon 6 linux-x64 v6.8");
  EXPECT_FALSE(fs::exists(history));

  ASSERT_EQ(start_quillon(binary, home.path()), 0);
  EXPECT_EQ(read_raw(history), first);
  const std::string second = read_raw(log);
  EXPECT_EQ(file_messages(second)[0], "log file opened: " + log);

  // A history grown above 8 MiB is started afresh with the last log.
  make_sized(history, "old", 8 * kMiB + 1);
  ASSERT_EQ(start_quillon(binary, home.path()), 0);
  EXPECT_EQ(read_raw(history), second);
}

// --- crash handler ------------------------------------------------------------

// Deeper than any stack; volatile, so the recursion is neither proven endless
// nor folded away.
volatile int g_overflow_depth = 1 << 30;

int overflow(int depth) {
  volatile char frame[1024];
  frame[0] = char(depth);
  if (depth >= g_overflow_depth) return frame[0];
  return overflow(depth + 1) + frame[0];
}

void crash(int how) {
  switch (how) {
    case 0: {
      // A store into a page that forbids it: a real fault, and not one the
      // sanitizers report first.
      void* page = mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
      *static_cast<volatile int*>(page) = 1;
      break;
    }
    case 1:
      std::abort();
    case 2:
      overflow(0);  // runs the handler on its own stack
      break;
  }
}

TEST_F(LogFileTest, CrashHandlerWritesTheDumpAndEndsWithTheSignal) {
  GTEST_FLAG_SET(death_test_style, "fast");
  const struct {
    int how;
    int signal;
    const char* name;
  } cases[] = {{0, SIGSEGV, "SIGSEGV"}, {1, SIGABRT, "SIGABRT"}, {2, SIGSEGV, "SIGSEGV"}};
  const std::string folder = home.data() + "/Crash Test";
  const std::string dump = folder + "/crashtest_crash.dmp", log = folder + "/crashtest_log.txt";
  for (const auto& c : cases) {
    fs::remove(dump);
    EXPECT_EXIT(
        {
          log_open("Crash Test", "v1", LOGOPEN_Files | LOGOPEN_CrashHandler);
          crash(c.how);
        },
        testing::KilledBySignal(c.signal), "An error has caused the application to close\\.\nDiagnostic information")
        << c.how;
    const std::string dumped = read_raw(dump);
    EXPECT_NE(dumped.find(std::string("crash: ") + c.name), std::string::npos) << dumped;
    EXPECT_NE(dumped.find("backtrace:\n"), std::string::npos);
    const std::vector<std::string> messages = file_messages(read_raw(log));
    ASSERT_GE(messages.size(), 2u);
    EXPECT_EQ(messages[messages.size() - 2], "MINI DUMP HANDLER");
    EXPECT_EQ(messages.back(), "saved mini dump to: " + dump);
  }
}

// Runs the body in a child process and waits for it; a child still running
// after a minute (a handler that waits forever) is killed, so a hang fails
// the test instead of stopping the run. The child's wait status, or -1 when it
// had to be killed.
int run_child(const std::function<void()>& body) {
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    body();
    _exit(0);
  }
  for (int waited_ms = 0; waited_ms < 60000; waited_ms += 10) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) return status;
    usleep(10000);
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  return -1;
}

void crash_in_observer(const char*, size_t, void*) { crash(0); }

// The crash comes while the log cannot be used: another thread holds the log
// mutex, or the crashing thread is itself writing a line (inside the mutex).
// The handler must still write its record, after the lines logged before the
// crash, in the log's line format, and end the process with the signal.
TEST_F(LogFileTest, CrashRecordIsWrittenWhileTheLogIsBusy) {
  const struct {
    const char* name;
    void (*crash_now)();
  } cases[] = {
      {"another thread holds the log mutex",
       [] {
         std::atomic<bool> holding{false};
         std::thread holder([&holding] {
           std::lock_guard<std::mutex> lock(get_context().log.mutex);
           holding.store(true);
           for (;;) pause();
         });
         while (!holding.load()) usleep(1000);
         crash(0);
       }},
      {"the crashing thread is writing a line",
       [] {
         log_set_observer(&crash_in_observer, nullptr);
         log_print(LOGLEVEL_Info, LOGCATEGORY_General, "the last line");
       }},
  };
  const std::string folder = home.data() + "/Busy Log";
  const std::string dump = folder + "/busylog_crash.dmp", log = folder + "/busylog_log.txt";
  for (const auto& c : cases) {
    fs::remove(dump);
    const int status = run_child([&c] {
      log_open("Busy Log", "v1", LOGOPEN_Files | LOGOPEN_CrashHandler);
      // Logged after the first flush of the file: still in the file's buffer.
      log_print(LOGLEVEL_Info, LOGCATEGORY_General, "before the crash");
      c.crash_now();
    });
    ASSERT_NE(status, -1) << c.name << ": the crash handler never finished";
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGSEGV) << c.name << ": status " << status;
    EXPECT_NE(read_raw(dump).find("crash: SIGSEGV"), std::string::npos) << c.name;

    std::vector<std::string> lines;
    std::stringstream content(read_raw(log));
    for (std::string line; std::getline(content, line);) lines.push_back(line);
    ASSERT_GE(lines.size(), 3u) << c.name;
    const std::string handler = lines[lines.size() - 2], saved = lines.back();
    EXPECT_TRUE(has_shape(handler, "[00:00:00.000  General    Error:  0] MINI DUMP HANDLER")) << c.name << ": " << handler;
    EXPECT_EQ(ob_test::log_line_message(saved), "saved mini dump to: " + dump) << c.name;
    const std::vector<std::string> messages = file_messages(read_raw(log));
    EXPECT_NE(std::find(messages.begin(), messages.end(), "before the crash"), messages.end()) << c.name;
  }
}

TEST_F(LogFileTest, NoCrashHandlerWithoutItsFlag) {
  GTEST_FLAG_SET(death_test_style, "fast");
  EXPECT_EXIT(
      {
        log_open("No Handler", "v1", LOGOPEN_Files);
        crash(0);
      },
      // Killed by the signal, or ended by a sanitizer's own report.
      [](int status) { return WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) != 0); }, "");
  EXPECT_FALSE(fs::exists(home.data() + "/No Handler/nohandler_crash.dmp"));
}

// --- invalid-parameter scope --------------------------------------------------

TEST_F(LogFileTest, InvalidParameterScopesNest) {
  EXPECT_FALSE(invalid_parameter_scope_active());
  invalid_parameter_scope(false);
  invalid_parameter_scope(false);
  invalid_parameter_scope(true);
  EXPECT_TRUE(invalid_parameter_scope_active());
  invalid_parameter_scope(true);
  EXPECT_FALSE(invalid_parameter_scope_active());
  // Leaving more often than entering does nothing: the next scope still counts.
  invalid_parameter_scope(true);
  invalid_parameter_scope(false);
  EXPECT_TRUE(invalid_parameter_scope_active());
  invalid_parameter_scope(true);
  EXPECT_FALSE(invalid_parameter_scope_active());

  LogCapture capture;
  invalid_parameter_report("format != nullptr", "strftime", "time.c", 42);
  EXPECT_EQ(capture.messages(),
            std::vector<std::string>{
                "invalid parameter detected in function strftime, file: time.c, line: 42, expression: format != nullptr"});
}

}  // namespace
