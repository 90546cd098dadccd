// Log lines written to the log file, against plain stdio on a file of the same
// folder:
//   - baseline: fprintf + fflush per line (what a naive log file does), and
//     fprintf alone (the lower bound of buffered stdio);
//   - the log: log_printf of an Info line with the log file open (prefix with
//     local time, format into the thread's buffer, console write, file write
//     under the log mutex, flush at most once a minute).
// Standard output is pointed at /dev/null while the log runs, so its console
// copy costs one write call.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "ob/core/core_context.h"
#include "ob/core/core_log.h"
#include "ob/core/core_log_file.h"

namespace {

// A fresh folder for one benchmark, removed afterwards.
class ScratchFolder {
 public:
  ScratchFolder() {
    char pattern[] = "/tmp/ob_bench_file_XXXXXX";
    if (mkdtemp(pattern) != nullptr) path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  std::string at(const char* name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

class QuietStdout {
 public:
  QuietStdout() {
    std::fflush(stdout);
    saved_ = dup(STDOUT_FILENO);
    const int null_fd = open("/dev/null", O_WRONLY);
    dup2(null_fd, STDOUT_FILENO);
    close(null_fd);
  }
  ~QuietStdout() {
    std::fflush(stdout);
    dup2(saved_, STDOUT_FILENO);
    close(saved_);
  }

 private:
  int saved_ = -1;
};

void BM_FileFprintfFlush(benchmark::State& state) {
  ScratchFolder folder;
  FILE* out = std::fopen(folder.at("plain.txt").c_str(), "wb");
  int i = 0;
  for (auto _ : state) {
    std::fprintf(out, "[12:00:00.000   Camera     Info:  0] camera %d: property %s changed to %d\n", i++, "ISO", 400);
    std::fflush(out);
  }
  std::fclose(out);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FileFprintfFlush);

void BM_FileFprintf(benchmark::State& state) {
  ScratchFolder folder;
  FILE* out = std::fopen(folder.at("plain.txt").c_str(), "wb");
  int i = 0;
  for (auto _ : state) {
    std::fprintf(out, "[12:00:00.000   Camera     Info:  0] camera %d: property %s changed to %d\n", i++, "ISO", 400);
  }
  std::fclose(out);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FileFprintf);

void BM_LogToFile(benchmark::State& state) {
  ScratchFolder folder;
  QuietStdout quiet;  // also hides the memory report of the detach
  context_attach();
  log_open_files(String(folder.at("bench_log.txt").c_str()), String(folder.at("bench_history.txt").c_str()));
  int i = 0;
  for (auto _ : state) {
    log_printf(LOGLEVEL_Info, LOGCATEGORY_Camera, "camera %d: property %s changed to %d", i++, "ISO", 400);
  }
  context_detach();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LogToFile);

}  // namespace
