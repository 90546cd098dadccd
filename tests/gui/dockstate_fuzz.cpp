/*
 * Builds one window of docks and runs each input against it, so an accepted arrangement stays in
 * place as the starting point of the next round and is what seed() returns from then on.
 */
#include "dockstate_fuzz.h"

#include <QLabel>

#include "ob/gui/gui_dockmanager.h"
#include "ob/gui/gui_dockwidget.h"

namespace ob_test {

// The docks a saved state names, in every kind of place: tabs of the central
// group, groups on three sides, one floating and one closed.
DockStateFuzz::DockStateFuzz() : m_window(std::make_unique<QMainWindow>()), m_manager(new ob::DockManager()) {
  // The window takes ownership of the manager here, so m_manager is a plain pointer that goes with
  // m_window and needs no delete.
  m_window->setCentralWidget(m_manager);
  m_window->resize(800, 600);
  ob::DockWidget* placeholder = m_manager->createDockWidget("CentralWidget");
  placeholder->setContent(new QLabel("Dock area"));
  m_manager->setCentralWidget(placeholder);
  const char* titles[] = {"Dashboard", "Preview", "Camera Controls", "Filmstrip", "Presets", "Log"};
  const ob::DockPlace places[] = {ob::DockPlace::Tab,    ob::DockPlace::Tab,   ob::DockPlace::Left,
                                  ob::DockPlace::Bottom, ob::DockPlace::Right, ob::DockPlace::Tab};
  for (int i = 0; i < 6; ++i) {
    ob::DockWidget* dock = m_manager->createDockWidget(titles[i]);
    dock->setContent(new QLabel(titles[i]));
    m_manager->addDockWidget(places[i], dock);
    // Only i = 5, "Log", gets false here and so becomes the closed dock.
    dock->toggleView(i != 5);
  }
  m_manager->findDockWidget("Presets")->setFloating(true);
}

DockStateFuzz::~DockStateFuzz() = default;

QByteArray DockStateFuzz::seed() const { return m_manager->saveState(); }

std::string DockStateFuzz::round(const char* data, size_t size) {
  const QByteArray state(data, static_cast<qsizetype>(size));
  // A refused input counts as held: only accepted arrangements go on to the save and restore
  // check.
  if (!m_manager->restoreState(state)) return "";
  const QByteArray saved = m_manager->saveState();
  if (!m_manager->restoreState(saved)) return "an accepted arrangement, saved again, does not restore";
  if (m_manager->findDockWidget("Dashboard") == nullptr) return "a restore lost a dock";
  return "";
}

}  // namespace ob_test
