#pragma once
// Fuzzing the dock layer's saved arrangements, which come from the UI state
// file on disk, shared by the seeded ctest and the libFuzzer target: any bytes
// are offered to DockManager::restoreState of a window with a few docks; an
// accepted arrangement, saved again, must restore again. Needs a QApplication
// (offscreen) for the whole life of the object.
#include <QByteArray>
#include <QMainWindow>
#include <cstddef>
#include <memory>
#include <string>

namespace ob {
class DockManager;
}

namespace ob_test {

class DockStateFuzz {
 public:
  DockStateFuzz();
  ~DockStateFuzz();

  // Empty when the round held; else what broke.
  std::string round(const char* data, size_t size);
  // A valid saved arrangement of that window, to mutate.
  QByteArray seed() const;

 private:
  std::unique_ptr<QMainWindow> m_window;
  ob::DockManager* m_manager;
};

}  // namespace ob_test
