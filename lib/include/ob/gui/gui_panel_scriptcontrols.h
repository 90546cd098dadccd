#pragma once
// ScriptControls: the script panel. A placeholder until the panel is built:
// loadScript keeps the path it was given, and runScript starts that script
// through the JSON API (as the command line's script starts).
#include <QString>

#include "ob/gui/gui_placeholder.h"

namespace ob {

class ScriptControls : public PlaceholderPanel {
  Q_OBJECT

 public:
  explicit ScriptControls(QWidget* parent) : PlaceholderPanel("ScriptControls", parent) {}
  const QString& scriptPath() const { return m_path; }

 public slots:
  void runScript();
  void loadScript(const QString& path) { m_path = path; }
  void promptForScript() {}

 private:
  QString m_path;
};

}  // namespace ob
