// Loading a large file (above the old mapping threshold, 128 MiB, in the page
// cache) and reading one byte of every page of it:
//   - baseline: open, fstat, read() into a std::vector of the file's size;
//   - mapping: a read-only mapping of the file (what filedata_load used to do
//     above 100 MiB), whose pages are faulted in by the reads;
//   - the load: filedata_load, which reads the file into an owned buffer.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "ob/core/core_context.h"
#include "ob/core/core_file.h"
#include "ob/core/core_platform.h"

namespace {

constexpr size_t kSize = 128u << 20;

// A file of kSize bytes of varied content in a fresh folder, removed afterwards.
class LargeFile {
 public:
  LargeFile() {
    char pattern[] = "/tmp/ob_bench_filedata_XXXXXX";
    if (mkdtemp(pattern) == nullptr) return;
    folder_ = pattern;
    path_ = folder_ + "/large.bin";
    std::vector<char> chunk(1 << 20);
    for (size_t i = 0; i < chunk.size(); ++i) chunk[i] = char(i * 131 + 7);
    const int fd = open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    for (size_t done = 0; fd >= 0 && done < kSize; done += chunk.size()) {
      if (write(fd, chunk.data(), chunk.size()) != ssize_t(chunk.size())) break;
    }
    if (fd >= 0) close(fd);
  }
  ~LargeFile() {
    std::error_code ec;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
  }
  const std::string& path() const { return path_; }

 private:
  std::string folder_;
  std::string path_;
};

uint64_t touch_pages(const uint8_t* bytes, size_t size) {
  uint64_t sum = 0;
  for (size_t i = 0; i < size; i += 4096) sum += bytes[i];
  return sum;
}

void BM_LargeFileReadIntoVector(benchmark::State& state) {
  LargeFile file;
  for (auto _ : state) {
    const int fd = open(file.path().c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    fstat(fd, &st);
    std::vector<uint8_t> bytes(size_t(st.st_size));
    size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t n = read(fd, bytes.data() + done, bytes.size() - done);
      if (n <= 0) break;
      done += size_t(n);
    }
    close(fd);
    benchmark::DoNotOptimize(touch_pages(bytes.data(), done));
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kSize));
}
BENCHMARK(BM_LargeFileReadIntoVector)->Unit(benchmark::kMillisecond);

void BM_LargeFileMapped(benchmark::State& state) {
  LargeFile file;
  for (auto _ : state) {
    platform_mapping_t mapping;
    platform_map_file(&mapping, file.path().c_str());
    benchmark::DoNotOptimize(touch_pages(static_cast<const uint8_t*>(mapping.data), mapping.size));
    platform_unmap_file(&mapping);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kSize));
}
BENCHMARK(BM_LargeFileMapped)->Unit(benchmark::kMillisecond);

void BM_LargeFileDataLoad(benchmark::State& state) {
  LargeFile file;
  context_attach();
  {
    const String path(file.path().c_str());
    filedata_t data;
    filedata_init(data);
    for (auto _ : state) {
      filedata_load(data, path);
      benchmark::DoNotOptimize(touch_pages(buffer_data(data.buffer), size_t(buffer_num_bytes(data.buffer))));
      filedata_clear(data);
    }
    filedata_free(data);
  }
  context_detach();
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kSize));
}
BENCHMARK(BM_LargeFileDataLoad)->Unit(benchmark::kMillisecond);

}  // namespace
