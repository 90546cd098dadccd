#pragma once
// The photo model reads its rows on a worker thread and swaps them in through
// the GUI thread's event loop: tests wait for that landing by running the
// loop until no pass is under way, bounded by time, never by a fixed sleep.
// Needs the test's QApplication. Header only, like gui_fixture.h.
#include <QEventLoop>
#include <QObject>
#include <QTimer>

#include "ob/gui/gui_photomodel.h"
#include "ob_test/wait_until.h"

namespace ob_test {

inline bool wait_for_photo_rows(const ob::PhotoGridModel& model) {
  return wait_until([&] {
    if (!model.isLoading()) return true;
    QEventLoop loop;
    QObject::connect(&model, &ob::PhotoGridModel::loadingChanged, &loop, &QEventLoop::quit);
    // A bound on each turn, so that the time limit is looked at.
    QTimer::singleShot(100, &loop, &QEventLoop::quit);
    loop.exec();
    return !model.isLoading();
  });
}

}  // namespace ob_test
