/*
 * Keeps an options page in step with the stored options: populateOptions() loads the controls, and
 * written() reports a change, to other pages too if m_announce is set.
 */
#include "ob/gui/gui_page_displayoptions.h"

#include <QSignalBlocker>
#include <vector>

#include "ob/gui/gui_application.h"

namespace ob {

DisplayOptionsPage::DisplayOptionsPage(bool announce, QWidget* parent) : QWidget(parent), m_announce(announce) {}

DisplayOptionsPage::~DisplayOptionsPage() = default;

void DisplayOptionsPage::finishSetup() {
  GUIApplication* app = GUIApplication::current();
  if (app != nullptr) connect(app, &GUIApplication::optionsChanged, this, &DisplayOptionsPage::populateOptions);
  populateOptions();
}

void DisplayOptionsPage::populateOptions() {
  // The blockers live until the function returns; otherwise setting a control in fill() could
  // write the value back.
  std::vector<QSignalBlocker> blocked;
  blocked.reserve(size_t(m_controls.size()));
  for (QObject* control : m_controls) blocked.emplace_back(control);
  fill();
  refresh();
  emit optionsUpdated();
}

void DisplayOptionsPage::written() {
  refresh();
  emit optionsUpdated();
  if (!m_announce) return;
  GUIApplication* app = GUIApplication::current();
  if (app != nullptr) emit app->optionsChanged();
}

}  // namespace ob
