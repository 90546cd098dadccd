// Log lines against fprintf to /dev/null, side by side.
//   - a disabled line (one mask test) against a plain fprintf;
//   - an enabled line (prefix with local time, format into the thread's buffer,
//     console write and flush) against fprintf with and without fflush.
// The console (standard output) is pointed at /dev/null while an enabled line
// is measured, so the figures show the log's own cost plus one write call.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "ob/core/core_context.h"
#include "ob/core/core_log.h"

namespace {

// Points standard output at /dev/null for its lifetime.
class SilencedStdout {
 public:
  SilencedStdout() {
    std::fflush(stdout);
    saved_ = dup(STDOUT_FILENO);
    const int null_fd = open("/dev/null", O_WRONLY);
    dup2(null_fd, STDOUT_FILENO);
    close(null_fd);
  }
  ~SilencedStdout() {
    std::fflush(stdout);
    dup2(saved_, STDOUT_FILENO);
    close(saved_);
  }

 private:
  int saved_ = -1;
};

// Keeps the core context attached for one benchmark.
class Attached {
 public:
  Attached() { context_attach(); }
  ~Attached() { context_detach(); }
};

void BM_Fprintf_DevNull(benchmark::State& state) {
  FILE* out = std::fopen("/dev/null", "w");
  int i = 0;
  for (auto _ : state) std::fprintf(out, "camera %d: property %s changed to %d\n", i++, "ISO", 400);
  std::fclose(out);
}
BENCHMARK(BM_Fprintf_DevNull);

void BM_FprintfFlush_DevNull(benchmark::State& state) {
  FILE* out = std::fopen("/dev/null", "w");
  int i = 0;
  for (auto _ : state) {
    std::fprintf(out, "camera %d: property %s changed to %d\n", i++, "ISO", 400);
    std::fflush(out);
  }
  std::fclose(out);
}
BENCHMARK(BM_FprintfFlush_DevNull);

void BM_Log_Disabled(benchmark::State& state) {
  SilencedStdout silenced;  // also hides the memory report of the detach
  Attached attached;
  int i = 0;
  for (auto _ : state) {
    log_printf(LOGLEVEL_Debug, LOGCATEGORY_Camera, "camera %d: property %s changed to %d", i++, "ISO", 400);
  }
}
BENCHMARK(BM_Log_Disabled);

void BM_Log_Enabled_ConsoleDevNull(benchmark::State& state) {
  SilencedStdout silenced;
  Attached attached;
  int i = 0;
  for (auto _ : state) {
    log_printf(LOGLEVEL_Info, LOGCATEGORY_Camera, "camera %d: property %s changed to %d", i++, "ISO", 400);
  }
}
BENCHMARK(BM_Log_Enabled_ConsoleDevNull);

}  // namespace
