// string_appendf against snprintf into a std::string (the baseline), side by
// side: both build the same line of 16 "key=value" fields into a buffer that is
// cleared and reused, so steady-state figures show formatting plus the append.
// A second pair formats one short line from scratch each time (string_printf
// into a reused string against snprintf + std::string::assign).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "ob/core/core_context.h"
#include "ob/core/core_string.h"

namespace {

constexpr int kFields = 16;
const char* const kKeys[kFields] = {"iso", "ev", "aperture", "shutter", "wb", "kelvin", "drive", "focus",
                                    "metering", "program", "quality", "storage", "battery", "mode", "zoom", "id"};

// Keeps the core attached for the benchmark's lifetime.
struct Attached {
  Attached() { context_attach(); }
  ~Attached() { context_detach(); }
};

void BM_StringAppendf(benchmark::State& state) {
  Attached attached;
  string_t s;
  string_init(s);
  for (auto _ : state) {
    string_clear(s);
    for (int i = 0; i < kFields; ++i) string_appendf(s, "%s=%d;", kKeys[i], i * 37);
    benchmark::DoNotOptimize(s.cstr);
  }
  state.SetItemsProcessed(state.iterations() * kFields);
  string_free(s);
}
BENCHMARK(BM_StringAppendf);

void BM_Baseline_SnprintfStdString(benchmark::State& state) {
  std::string s;
  for (auto _ : state) {
    s.clear();
    for (int i = 0; i < kFields; ++i) {
      char field[64];
      const int n = snprintf(field, sizeof(field), "%s=%d;", kKeys[i], i * 37);
      s.append(field, static_cast<size_t>(n));
    }
    benchmark::DoNotOptimize(s.data());
  }
  state.SetItemsProcessed(state.iterations() * kFields);
}
BENCHMARK(BM_Baseline_SnprintfStdString);

void BM_StringPrintf(benchmark::State& state) {
  Attached attached;
  string_t s;
  string_init(s);
  int i = 0;
  for (auto _ : state) {
    string_printf(s, "camera %d: %s=%.2f", i, kKeys[i & 15], i * 0.25);
    benchmark::DoNotOptimize(s.cstr);
    ++i;
  }
  string_free(s);
}
BENCHMARK(BM_StringPrintf);

void BM_Baseline_SnprintfAssign(benchmark::State& state) {
  std::string s;
  int i = 0;
  for (auto _ : state) {
    char line[128];
    const int n = snprintf(line, sizeof(line), "camera %d: %s=%.2f", i, kKeys[i & 15], i * 0.25);
    s.assign(line, static_cast<size_t>(n));
    benchmark::DoNotOptimize(s.data());
    ++i;
  }
}
BENCHMARK(BM_Baseline_SnprintfAssign);

}  // namespace
