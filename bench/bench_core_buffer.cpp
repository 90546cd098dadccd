// Byte buffer appends against std::vector<uint8_t> (the baseline), side by side:
// one byte at a time, in chunks, and refilling a buffer whose capacity is kept.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "ob/core/core_buffer.h"
#include "ob/core/core_context.h"

namespace {

// Attached on first use and left attached until the process ends: the bench
// measures steady state, not attach and detach.
void ensure_attached() {
  // The comma expression runs the attach and then yields true, so the static's one-time
  // initialisation does the attaching; later calls only test that it has happened.
  static const bool attached = (context_attach(), true);
  (void)attached;
}

constexpr int kChunk = 64;
// Eight values are given and the other 56 are zero. The byte benchmarks index with i & 7, so they
// cycle through the given eight (i = 9 reads the value 2), while the chunk benchmarks copy all 64.
const uint8_t kBytes[kChunk] = {1, 2, 3, 4, 5, 6, 7, 8};

void BM_BufferAppendByte(benchmark::State& state) {
  ensure_attached();
  const int64_t n = state.range(0);
  for (auto _ : state) {
    // Created and freed inside the timed loop, so growing from empty and the release count in
    // every round.
    buffer_t b;
    buffer_init(b);
    buffer_set_flags(b, 0, BUFFERFLAG_Grow);
    for (int64_t i = 0; i < n; ++i) buffer_append(b, &kBytes[i & 7], 1);
    benchmark::DoNotOptimize(b.data);
    buffer_free(b);
  }
  state.SetBytesProcessed(state.iterations() * n);
}

void BM_VectorPushBackByte(benchmark::State& state) {
  const int64_t n = state.range(0);
  for (auto _ : state) {
    // No reserve, so the vector also grows from empty; its destructor runs within the round,
    // matching buffer_free.
    std::vector<uint8_t> v;
    for (int64_t i = 0; i < n; ++i) v.push_back(kBytes[i & 7]);
    benchmark::DoNotOptimize(v.data());
  }
  state.SetBytesProcessed(state.iterations() * n);
}

void BM_BufferAppendChunk(benchmark::State& state) {
  ensure_attached();
  const int64_t n = state.range(0);
  for (auto _ : state) {
    buffer_t b;
    buffer_init(b);
    buffer_set_flags(b, 0, BUFFERFLAG_Grow);
    // Whole chunks only: n must be a multiple of kChunk, or the last append would pass n and the
    // byte count set below would be too low.
    for (int64_t i = 0; i < n; i += kChunk) buffer_append(b, kBytes, kChunk);
    benchmark::DoNotOptimize(b.data);
    buffer_free(b);
  }
  state.SetBytesProcessed(state.iterations() * n);
}

void BM_VectorInsertChunk(benchmark::State& state) {
  const int64_t n = state.range(0);
  for (auto _ : state) {
    std::vector<uint8_t> v;
    for (int64_t i = 0; i < n; i += kChunk) v.insert(v.end(), kBytes, kBytes + kChunk);
    benchmark::DoNotOptimize(v.data());
  }
  state.SetBytesProcessed(state.iterations() * n);
}

// Refill: the capacity stays between rounds, so no round allocates.
void BM_BufferRefillChunk(benchmark::State& state) {
  ensure_attached();
  const int64_t n = state.range(0);
  buffer_t b;
  buffer_init(b);
  buffer_set_flags(b, 0, BUFFERFLAG_Grow);
  for (auto _ : state) {
    // Must come before the appends, or each round would add another n bytes to the last.
    buffer_clear(b);
    for (int64_t i = 0; i < n; i += kChunk) buffer_append(b, kBytes, kChunk);
    benchmark::DoNotOptimize(b.data);
  }
  buffer_free(b);
  state.SetBytesProcessed(state.iterations() * n);
}

void BM_VectorRefillChunk(benchmark::State& state) {
  const int64_t n = state.range(0);
  // Lives outside the loop: the first round still grows it, then clear() keeps the capacity for
  // later ones.
  std::vector<uint8_t> v;
  for (auto _ : state) {
    v.clear();
    for (int64_t i = 0; i < n; i += kChunk) v.insert(v.end(), kBytes, kBytes + kChunk);
    benchmark::DoNotOptimize(v.data());
  }
  state.SetBytesProcessed(state.iterations() * n);
}

}  // namespace

BENCHMARK(BM_BufferAppendByte)->Arg(256)->Arg(64 << 10);
BENCHMARK(BM_VectorPushBackByte)->Arg(256)->Arg(64 << 10);
// With 64-byte chunks, 4 << 10 makes 64 appends a round and 1 << 20 makes 16384.
BENCHMARK(BM_BufferAppendChunk)->Arg(4 << 10)->Arg(1 << 20);
BENCHMARK(BM_VectorInsertChunk)->Arg(4 << 10)->Arg(1 << 20);
BENCHMARK(BM_BufferRefillChunk)->Arg(4 << 10)->Arg(1 << 20);
BENCHMARK(BM_VectorRefillChunk)->Arg(4 << 10)->Arg(1 << 20);
