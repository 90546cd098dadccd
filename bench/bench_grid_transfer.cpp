// Photo transfer between two processes on loopback, against the two things it
// is made of: moving the bytes over ZeroMQ and writing them to a file.
//
//   BM_TransferTwoProcesses  a 50 MiB photo saved by one net_node process is
//                            pulled by another (the default transfer size of
//                            50 MiB, asked for 4 MiB at a time, written to a
//                            temporary file, checked by its hash, renamed);
//                            from the puller's "watch" to its
//                            "SAVED" line. Counters: puller_peak_MiB, the
//                            puller's peak resident memory; start_ms,
//                            exchange_ms and save_ms, the mean time of each
//                            step as the puller's log lines arrive (to the
//                            first request, to the last byte, to the saved row);
//                            serving_cpu_ms and pulling_cpu_ms, the CPU time
//                            of each process (all its threads) per pull.
//   BM_RawZmqTwoProcesses    baseline: the same bytes pushed by another process
//                            over a ZeroMQ TCP loopback connection on request,
//                            in messages of 4 MiB, the same chunks as the
//                            transfer (neither asked for nor written), both
//                            processes with the allocator settings the
//                            transfer's processes run under. One 50 MiB
//                            message is no baseline: libzmq moves it at a
//                            fraction of the rate of the same bytes in chunks.
//                            Counters sending_cpu_ms and receiving_cpu_ms.
//   BM_FileCopy              a plain copy of the photo's file (for scale)
//   Aim: the transfer at least 0.8 x BM_RawZmqTwoProcesses.
// Figures (RelWithDebInfo, pinned with taskset -c 6,7 so both processes and
// their I/O threads share two cores; all 8 cores of the machine were busy
// with other work throughout, load average 21 to 37), the old and the new
// serving and pulling processes run in turn, each run with its raw baseline:
//   before: 151, 175, 93 ms against raw 36.4, 30.2, 30.3 (0.24x, 0.17x, 0.32x)
//   after:  105, 128, 60 ms against raw 29.4, 28.9, 31.8 (0.28x, 0.23x, 0.53x)
// The wall times swing with whatever else holds the two cores; the CPU time
// per pull swings less: 85 to 107 ms for the transfer (serving 28 to 46,
// pulling 52 to 65), 25 to 31 ms for raw ZeroMQ (sending 11 to 15,
// receiving 14 to 17).
// Where a pull's CPU goes (perf with DWARF call graphs at 700 Hz over 46
// pulls, load 38; CPU milliseconds per 50 MiB, process start and the untimed
// steps left out):
//   transfer, serving side: reading each chunk from the page cache straight
//     into the frame that is sent, 19 (the copy about 12, the lookups of
//     4 KiB cache pages about 6); no copy after the read any more (the reply
//     used to be copied into the frame, 6); poll 2; the rest 2. Its I/O
//     thread's sends 7 to 14.
//   transfer, puller: writing the temporary file 21 (allocating the file's
//     new pages about 8, the copy 10); the running hash 11 (12 before its
//     state stayed in registers); poll 3; allocator 2; SQLite 1; checking
//     and routing the replies 1. Its I/O thread's receives 15 to 21.
//   raw: zmq_send copying each chunk into its message 5-6; the sending I/O
//     thread 8; the receiving I/O thread 15; the receiver under 1.
// So a pull takes about 90 ms of CPU against raw's 27 to 30, and on two cores
// no less than 45 ms even if every step overlapped; 0.8x of raw is 34 to 38
// ms. What stands in the way is the work raw ZeroMQ does not do: reading the
// file (19), writing it (21) and hashing it (11) are 51 ms of CPU on their
// own, more than raw's whole pull, and no order of the steps moves any of it
// off two cores. The page-cache work around the copies (lookups 6, page
// allocation 8, here on tmpfs with 4 KiB pages) depends on the file system
// and its page size. With a core for each busy thread, hashing and writing
// each chunk on a writer thread while the next is received would leave the
// serving side's 21 ms the longest path, close to raw's time.
#include <benchmark/benchmark.h>
#include <dirent.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zmq.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "ob_test/free_port.h"
#include "bench_temp_folder.h"
#include "ob/core/core_context.h"
#include "ob/core/core_file.h"
#include "ob/grid/grid_transfer.h"
#include "ob/network/network_frames.h"

namespace {

constexpr size_t kPhotoBytes = 50u * 1048576u;

std::string folder() { return bench_temp_folder("grid_transfer"); }

// The photo's file, made once.
const std::string& photo_file() {
  static std::string path;
  if (path.empty()) {
    path = folder() + "/photo.jpg";
    std::string bytes(kPhotoBytes, '\0');
    std::mt19937 random(7);
    for (size_t i = 0; i < bytes.size(); i += 4) {
      const uint32_t v = random();
      memcpy(&bytes[i], &v, 4);
    }
    std::ofstream(path, std::ios::binary) << bytes;
  }
  return path;
}

using ob_test::free_port;

double now_ms() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

// CPU milliseconds a process has run so far, all its threads together.
double cpu_ms(pid_t pid) {
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  double ms = 0.0;
  if (DIR* dir = opendir(tasks.c_str()); dir != nullptr) {
    while (const dirent* entry = readdir(dir)) {
      if (entry->d_name[0] == '.') continue;
      std::ifstream stat(tasks + "/" + entry->d_name + "/schedstat");
      double ns = 0.0;
      if (stat >> ns) ms += ns / 1e6;
    }
    closedir(dir);
  }
  return ms;
}

// A net_node process: commands in, lines out.
class Node {
 public:
  Node(const char* address, int port, const char* peer, const std::string& db) {
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) return;
    const std::string port_text = std::to_string(port);
    pid_ = fork();
    if (pid_ == 0) {
      dup2(in[0], 0);
      dup2(out[1], 1);
      ::close(in[1]);
      ::close(out[0]);
      execl(NET_NODE_PATH, NET_NODE_PATH, "--address", address, "--port", port_text.c_str(), "--peers", peer, "--db",
            db.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    in_ = in[1];
    out_ = out[0];
  }
  ~Node() {
    if (pid_ > 0) {
      command("quit");
      int status = 0;
      waitpid(pid_, &status, 0);
    }
    if (in_ >= 0) ::close(in_);
    if (out_ >= 0) ::close(out_);
  }
  void command(const std::string& text) {
    const std::string line = text + "\n";
    if (write(in_, line.data(), line.size()) < 0) perror("net_node command");
  }
  // Reads lines until one starts with `prefix`; false when the process ends or
  // two minutes pass. Each line in `marks` that a read line contains gets the
  // time it was read at.
  bool wait_for(const std::string& prefix, std::vector<std::pair<std::string, double>>* marks = nullptr) {
    for (int waited = 0; waited < 120000;) {
      for (size_t eol; (eol = pending_.find('\n')) != std::string::npos;) {
        const std::string line = pending_.substr(0, eol);
        pending_.erase(0, eol + 1);
        if (marks != nullptr)
          for (auto& [part, at] : *marks)
            if (at == 0.0 && line.find(part) != std::string::npos) at = now_ms();
        if (line.rfind(prefix, 0) == 0) return true;
      }
      pollfd fd{out_, POLLIN, 0};
      if (poll(&fd, 1, 100) <= 0) {
        waited += 100;
        continue;
      }
      char buffer[65536];
      const ssize_t n = read(out_, buffer, sizeof(buffer));
      if (n <= 0) return false;
      pending_.append(buffer, static_cast<size_t>(n));
    }
    return false;
  }
  double cpu() const { return cpu_ms(pid_); }
  // Peak resident memory in MiB (VmHWM).
  double peak_mib() const {
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    for (std::string line; std::getline(status, line);)
      if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0.0;
  }

 private:
  pid_t pid_ = -1;
  int in_ = -1, out_ = -1;
  std::string pending_;
};

void BM_TransferTwoProcesses(benchmark::State& state) {
  context_attach();
  const std::string file = photo_file();
  const std::string download = folder() + "/download";
  const int port = free_port();
  // Fresh databases for each run: a repetition must not find its photos saved.
  static int run = 0;
  const std::string suffix = std::to_string(run++) + ".sqlite";
  Node a("127.0.0.1", port, "127.0.0.2", folder() + "/a" + suffix);
  Node b("127.0.0.2", port, "127.0.0.1", folder() + "/b" + suffix);
  b.command("options " + download + " 52428800 20");
  int n = 0;
  // One pull before the clock runs: the two find each other first.
  bool ok = true;
  // The steps of each pull as the puller's log shows them: from the request to
  // the first chunk asked for, the chunk exchange up to the last byte, and the
  // check and save up to the saved row.
  double start_ms = 0.0, exchange_ms = 0.0, save_ms = 0.0;
  // CPU time of each side over the timed steps.
  double serving_cpu = 0.0, pulling_cpu = 0.0;
  auto pull = [&](bool timed) {
    const std::string uuid = "p" + std::to_string(n++);
    if (timed) state.PauseTiming();
    a.command("photo " + uuid + " " + file + " " + uuid + ".jpg image");
    ok = ok && a.wait_for("PHOTO " + uuid + " ready");
    std::vector<std::pair<std::string, double>> marks = {{"initiated photo network transfer", 0.0},
                                                          {"photo transfer complete for photo", 0.0}};
    const double a_cpu = a.cpu(), b_cpu = b.cpu();
    if (timed) state.ResumeTiming();
    const double asked = now_ms();
    b.command("watch " + uuid);
    ok = ok && b.wait_for("SAVED " + uuid, &marks);
    const double saved = now_ms();
    if (timed) state.PauseTiming();
    if (timed) {
      serving_cpu += a.cpu() - a_cpu;
      pulling_cpu += b.cpu() - b_cpu;
    }
    if (timed && marks[0].second > 0.0 && marks[1].second > 0.0) {
      start_ms += marks[0].second - asked;
      exchange_ms += marks[1].second - marks[0].second;
      save_ms += saved - marks[1].second;
    }
    std::remove((download + "/" + uuid + ".jpg").c_str());
    if (timed) state.ResumeTiming();
  };
  pull(false);
  for (auto _ : state) {
    pull(true);
    if (!ok) {
      state.SkipWithError("the photo did not arrive");
      break;
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kPhotoBytes));
  state.counters["puller_peak_MiB"] = b.peak_mib();
  const double pulls = state.iterations() > 0 ? double(state.iterations()) : 1.0;
  state.counters["start_ms"] = start_ms / pulls;
  state.counters["exchange_ms"] = exchange_ms / pulls;
  state.counters["save_ms"] = save_ms / pulls;
  state.counters["serving_cpu_ms"] = serving_cpu / pulls;
  state.counters["pulling_cpu_ms"] = pulling_cpu / pulls;
  context_detach();
}

void BM_RawZmqTwoProcesses(benchmark::State& state) {
  const size_t chunk = static_cast<size_t>(state.range(0));
  const std::string file = photo_file();
  const int port = free_port();
  const std::string endpoint = "tcp://127.0.0.1:" + std::to_string(port);
  // Both processes with the allocator settings the transfer's processes run
  // under (kept on fork): without them each 4 MiB message may be mapped and
  // faulted in afresh, and raw ZeroMQ would be measured on a slow path.
  ob::netframe_keep_heap();
  int trigger[2];
  if (pipe(trigger) != 0) return;
  const pid_t child = fork();
  if (child == 0) {
    // The sender: all the bytes, in messages of `chunk` bytes, per byte on the pipe.
    ::close(trigger[1]);
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    void* ctx = zmq_ctx_new();
    void* push = zmq_socket(ctx, ZMQ_PUSH);
    zmq_connect(push, endpoint.c_str());
    char c = 0;
    while (read(trigger[0], &c, 1) == 1)
      for (size_t at = 0; at < bytes.size(); at += chunk) zmq_send(push, bytes.data() + at, std::min(chunk, bytes.size() - at), 0);
    zmq_close(push);
    zmq_ctx_term(ctx);
    _exit(0);
  }
  ::close(trigger[0]);
  void* ctx = zmq_ctx_new();
  void* pull = zmq_socket(ctx, ZMQ_PULL);
  zmq_bind(pull, endpoint.c_str());
  zmq_msg_t msg;
  auto once = [&] {
    const char c = 1;
    if (write(trigger[1], &c, 1) != 1) return false;
    size_t got = 0;
    while (got < kPhotoBytes) {
      zmq_msg_init(&msg);
      const int n = zmq_msg_recv(&msg, pull, 0);
      zmq_msg_close(&msg);
      if (n <= 0) return false;
      got += static_cast<size_t>(n);
    }
    return got == kPhotoBytes;
  };
  once();  // connected before the clock runs
  const double sender_cpu = cpu_ms(child), receiver_cpu = cpu_ms(getpid());
  for (auto _ : state)
    if (!once()) {
      state.SkipWithError("the bytes did not arrive");
      break;
    }
  const double sends = state.iterations() > 0 ? double(state.iterations()) : 1.0;
  state.counters["sending_cpu_ms"] = (cpu_ms(child) - sender_cpu) / sends;
  state.counters["receiving_cpu_ms"] = (cpu_ms(getpid()) - receiver_cpu) / sends;
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kPhotoBytes));
  ::close(trigger[1]);
  waitpid(child, nullptr, 0);
  zmq_close(pull);
  zmq_ctx_term(ctx);
}

void BM_FileCopy(benchmark::State& state) {
  context_attach();
  {
    const String source(photo_file().c_str());
    const String target((folder() + "/copy.jpg").c_str());
    for (auto _ : state) {
      if (!file_copy(target, source)) {
        state.SkipWithError("copy failed");
        break;
      }
      state.PauseTiming();
      file_delete(target);
      state.ResumeTiming();
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kPhotoBytes));
  context_detach();
}

}  // namespace

BENCHMARK(BM_TransferTwoProcesses)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_RawZmqTwoProcesses)
    ->Arg(GRIDTRANSFER_MaxRequest)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3.0);
BENCHMARK(BM_FileCopy)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
