#pragma once
// The main() of a benchmark program of the GUI's models and panels: a Qt
// application on the offscreen platform (unless QT_QPA_PLATFORM names
// another), the process context attached, the schema context closed at the end,
// and the allocator set as the program's main sets it.
//   int main(int argc, char** argv) { return bench_gui_main(argc, argv); }
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <QApplication>
#include "ob/core/core_context.h"
#include "ob/db/schema_context.h"

inline int bench_gui_main(int argc, char** argv) {
  // As app/main.cpp: freed memory stays with the process instead of being
  // handed back and faulted in again at the next pass.
  mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
  mallopt(M_TOP_PAD, 16 * 1024 * 1024);
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  context_attach();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  ob::SchemaContext(false).close();
  context_detach();
  return 0;
}
