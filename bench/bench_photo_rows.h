#pragma once
// The photo model reads its rows on a worker thread and swaps them in through
// the GUI thread's event loop: a benchmark that wants the rows in runs the
// loop until no pass is under way. The GUI thread's CPU time and its longest
// turn of the loop tell what the wait cost the window (waiting is not counted).
#include <time.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <algorithm>

#include "ob/gui/gui_photomodel.h"

// The calling thread's CPU time in milliseconds.
inline double bench_thread_cpu_ms() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

struct BenchGuiWork {
  double cpuMs = 0;      // the GUI thread's CPU time while waiting
  double longestMs = 0;  // of which the longest single turn of the loop
};

// Runs the event loop until the model's pass has landed, then once more (the
// repaint it asked for). Adds what the loop cost into work.
inline void bench_wait_for_photo_rows(const ob::PhotoGridModel& model, BenchGuiWork* work = nullptr) {
  auto turn = [&](QEventLoop::ProcessEventsFlags flags) {
    const double before = bench_thread_cpu_ms();
    QCoreApplication::processEvents(flags);
    const double spent = bench_thread_cpu_ms() - before;
    if (work != nullptr) {
      work->cpuMs += spent;
      work->longestMs = std::max(work->longestMs, spent);
    }
  };
  while (model.isLoading()) turn(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  turn(QEventLoop::AllEvents);
}
