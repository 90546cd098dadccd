// Log lines the log panel takes from the log channel in one tick (its 5 ms
// budget), as lines per second of that tick, against QPlainTextEdit's
// appendPlainText of the same lines, one call per line, in the same run. Both
// views keep 4000 lines. The panel runs with its own piece size and with 64 K
// pieces; "longest_ms" is the longest single tick, which the budget bounds
// only as far as one piece's insertion allows. Run with QT_QPA_PLATFORM=offscreen.
#include <benchmark/benchmark.h>

#include <QPlainTextEdit>
#include <QStringList>
#include <algorithm>
#include <chrono>
#include <string>

#include "ob/core/core_channel.h"
#include "ob/gui/gui_panel_log.h"

using namespace ob;

namespace {

constexpr int kLines = 20000;

std::string line_text(int i) {
  return "[12:00:00.000   Camera     Info:  3] camera " + std::to_string(i % 64) +
         ": downloaded IMG_" + std::to_string(i) + ".JPG (5242880 bytes)\n";
}

void BM_LogPanel_Tick(benchmark::State& state) {
  log_channel_attach();
  LogWidget panel(nullptr);
  panel.setPieceUnits(state.range(0));
  int64_t taken = 0;
  double longest = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 0; i < kLines; ++i) {
      const std::string text = line_text(i);
      channel_write(log_channel(), 0, text.c_str(), text.size() + 1);
    }
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    panel.consumeLog();
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    state.PauseTiming();
    longest = std::max(longest, spent.count());
    int64_t left = 0;
    const void* ptr = nullptr;
    uint64_t n = 0;
    while (channel_read_begin(log_channel(), ptr, n)) {
      channel_read_end(log_channel());
      ++left;
    }
    taken += kLines - left;
    state.ResumeTiming();
  }
  state.counters["lines"] = benchmark::Counter(static_cast<double>(taken), benchmark::Counter::kIsRate);
  state.counters["longest_ms"] = longest;
  log_channel_detach();
}

void BM_PlainTextEdit_Append(benchmark::State& state) {
  QPlainTextEdit view;
  view.setReadOnly(true);
  view.document()->setMaximumBlockCount(4001);
  QStringList lines;
  for (int i = 0; i < 1000; ++i) {
    std::string text = line_text(i);
    text.pop_back();
    lines << QString::fromStdString(text);
  }
  int64_t appended = 0;
  for (auto _ : state) {
    for (const QString& line : lines) view.appendPlainText(line);
    appended += lines.size();
  }
  state.counters["lines"] = benchmark::Counter(static_cast<double>(appended), benchmark::Counter::kIsRate);
}

BENCHMARK(BM_LogPanel_Tick)->Arg(LogWidget::kPieceUnits)->Arg(65536)->ArgName("piece")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainTextEdit_Append)->Unit(benchmark::kMillisecond);

}  // namespace
