// The installer's signature check on a large download.
//
//   BM_InstallerVerify500MB   installer_verify_file on a 500 MB file: SHA-1 of
//                             the file in 64 KiB reads, then the DSA check of
//                             the 20-byte digest
//   BM_OpensslDgstSha1_500MB  baseline: `openssl dgst -sha1` on the same file
//                             (a process of its own, so wall-clock time)
//
// The file lies in a memory-backed temporary folder, so both read from the
// page cache; the key and the signature are made with the openssl tool.
//
// First figures (RelWithDebInfo, 8 cores shared with other builds, load 26):
// the check 639 ms (782 MB/s) against 848 ms (590 MB/s) for openssl dgst,
// which also pays for its own start; the DSA step is lost in the hashing.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bench_temp_folder.h"
#include "ob/app/app_updater_install.h"

extern char** environ;

namespace {

constexpr int64_t kFileBytes = 500LL * 1024 * 1024;

std::string run_output(const std::string& command) {
  std::string out;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return out;
  char buffer[4096];
  size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof(buffer), pipe)) > 0) out.append(buffer, n);
  ::pclose(pipe);
  return out;
}

std::vector<uint8_t> decode_base64(const std::string& text) {
  std::vector<uint8_t> out;
  uint32_t bits = 0;
  int count = 0;
  for (const char c : text) {
    int v = -1;
    if (c >= 'A' && c <= 'Z') v = c - 'A';
    else if (c >= 'a' && c <= 'z') v = c - 'a' + 26;
    else if (c >= '0' && c <= '9') v = c - '0' + 52;
    else if (c == '+') v = 62;
    else if (c == '/') v = 63;
    if (v < 0) continue;
    bits = (bits << 6) | uint32_t(v);
    count += 6;
    if (count >= 8) {
      count -= 8;
      out.push_back(uint8_t(bits >> count));
    }
  }
  return out;
}

struct Signed {
  std::string file;
  std::string public_pem;
  std::vector<uint8_t> signature;
};

// The 500 MB file, a key pair and the file's signature, made once.
const Signed& signed_file() {
  static Signed s = [] {
    Signed out;
    const std::string folder = bench_temp_folder("updater");
    out.file = folder + "/installer.run";
    std::vector<uint8_t> chunk(1 << 20);
    uint32_t x = 0x12345678u;
    FILE* f = std::fopen(out.file.c_str(), "wb");
    if (f == nullptr) return out;
    for (int64_t written = 0; written < kFileBytes; written += int64_t(chunk.size())) {
      for (uint8_t& b : chunk) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        b = uint8_t(x);
      }
      std::fwrite(chunk.data(), 1, chunk.size(), f);
    }
    std::fclose(f);
    const std::string q = "'" + folder + "'";
    run_output("cd " + q +
               " && openssl genpkey -genparam -algorithm DSA -pkeyopt dsa_paramgen_bits:2048 -out p.pem 2>/dev/null"
               " && openssl genpkey -paramfile p.pem -out key.pem && openssl pkey -in key.pem -pubout -out pub.pem");
    std::ifstream pem(folder + "/pub.pem");
    out.public_pem.assign(std::istreambuf_iterator<char>(pem), std::istreambuf_iterator<char>());
    out.signature = decode_base64(run_output("openssl dgst -sha1 -binary '" + out.file + "' | openssl dgst -sha1 -sign '" +
                                             folder + "/key.pem' | openssl base64 -A"));
    return out;
  }();
  return s;
}

void BM_InstallerVerify500MB(benchmark::State& state) {
  const Signed& s = signed_file();
  for (auto _ : state) {
    std::string error;
    if (!installer_verify_file(s.file.c_str(), s.public_pem, s.signature, error)) {
      state.SkipWithError(("verification failed: " + error).c_str());
      return;
    }
  }
  state.SetBytesProcessed(state.iterations() * kFileBytes);
}
BENCHMARK(BM_InstallerVerify500MB)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

void BM_OpensslDgstSha1_500MB(benchmark::State& state) {
  const Signed& s = signed_file();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  for (auto _ : state) {
    char* argv[] = {const_cast<char*>("openssl"), const_cast<char*>("dgst"), const_cast<char*>("-sha1"),
                    const_cast<char*>(s.file.c_str()), nullptr};
    pid_t pid = 0;
    if (::posix_spawnp(&pid, "openssl", &actions, nullptr, argv, environ) != 0) {
      state.SkipWithError("openssl could not be started");
      break;
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
  }
  posix_spawn_file_actions_destroy(&actions);
  state.SetBytesProcessed(state.iterations() * kFileBytes);
}
BENCHMARK(BM_OpensslDgstSha1_500MB)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace
