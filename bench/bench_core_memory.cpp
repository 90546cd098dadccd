// Core memory blocks against malloc/free (the baseline), side by side, on one
// thread, eight and sixteen: one block at a time, and a batch of live blocks released
// in allocation order (which walks the live lists the most). A second baseline
// asks malloc for the block's whole size (header and guard included): past
// about 1 KiB the C library's per-thread cache no longer serves the block, and
// that, not the bookkeeping, is what a 1 KiB block costs. One size alone:
//   taskset -c 2-7 bench_core --benchmark_filter='BM_(MemoryBlock_AllocRelease|Malloc_Free)/64/'
// With more threads than free cores the real time mostly measures the
// scheduler; the CPU time per operation is then the steadier figure.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "ob/core/core_context.h"
#include "ob/core/core_memory.h"

namespace {

constexpr uint32_t kTag = memory_tag("bch");
constexpr int kBatch = 64;

// The main thread stays attached for the whole run: the bench measures steady
// state, not the first attach and last detach.
void ensure_attached() {
  static const bool attached = (context_attach(), true);
  (void)attached;
}

// Each benchmark thread attaches like a core thread does.
struct ThreadAttach {
  ThreadAttach() {
    ensure_attached();
    context_attach();
  }
  ~ThreadAttach() { context_detach(); }
};

void BM_MemoryBlock_AllocRelease(benchmark::State& state) {
  ThreadAttach attach;
  const uint64_t size = uint64_t(state.range(0));
  for (auto _ : state) {
    void* p = memory_alloc(size, 0, kTag, 0);
    benchmark::DoNotOptimize(p);
    memory_release(p);
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_Malloc_Free(benchmark::State& state) {
  const size_t size = size_t(state.range(0));
  for (auto _ : state) {
    void* p = std::malloc(size);
    benchmark::DoNotOptimize(p);
    std::free(p);
  }
  state.SetItemsProcessed(state.iterations());
}

// The bytes that memory_alloc asks the platform for (alignment 0).
size_t block_size(size_t num_bytes) {
  const size_t guard = (HEADER_SIZE + num_bytes + 3) / 4 * 4;
  return (guard + 4 + 15) / 16 * 16;
}

void BM_Malloc_Free_BlockSize(benchmark::State& state) {
  const size_t size = block_size(size_t(state.range(0)));
  for (auto _ : state) {
    void* p = std::malloc(size);
    benchmark::DoNotOptimize(p);
    std::free(p);
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_MemoryBlock_Batch(benchmark::State& state) {
  ThreadAttach attach;
  const uint64_t size = uint64_t(state.range(0));
  void* blocks[kBatch];
  for (auto _ : state) {
    for (void*& p : blocks) p = memory_alloc(size, 0, kTag, 0);
    benchmark::DoNotOptimize(blocks);
    for (void* p : blocks) memory_release(p);
  }
  state.SetItemsProcessed(state.iterations() * kBatch);
}

void BM_Malloc_Batch(benchmark::State& state) {
  const size_t size = size_t(state.range(0));
  void* blocks[kBatch];
  for (auto _ : state) {
    for (void*& p : blocks) p = std::malloc(size);
    benchmark::DoNotOptimize(blocks);
    for (void* p : blocks) std::free(p);
  }
  state.SetItemsProcessed(state.iterations() * kBatch);
}

// Sharing: retain and release of one block, as copies of a string or buffer do.
void BM_MemoryBlock_RetainRelease(benchmark::State& state) {
  ThreadAttach attach;
  void* p = memory_alloc(64, 0, kTag, 0);
  for (auto _ : state) {
    memory_retain(p);
    memory_release(p);
  }
  memory_release(p);
  state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(BM_MemoryBlock_AllocRelease)->Arg(64)->Arg(1024)->Threads(1)->Threads(8)->Threads(16)->UseRealTime();
BENCHMARK(BM_Malloc_Free)->Arg(64)->Arg(1024)->Threads(1)->Threads(8)->Threads(16)->UseRealTime();
BENCHMARK(BM_Malloc_Free_BlockSize)->Arg(64)->Arg(1024)->Threads(1)->Threads(8)->Threads(16)->UseRealTime();
BENCHMARK(BM_MemoryBlock_Batch)->Arg(64)->Threads(1)->Threads(8)->Threads(16)->UseRealTime();
BENCHMARK(BM_Malloc_Batch)->Arg(64)->Threads(1)->Threads(8)->Threads(16)->UseRealTime();
BENCHMARK(BM_MemoryBlock_RetainRelease)->Threads(1)->UseRealTime();
