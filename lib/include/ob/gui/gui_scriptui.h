#pragma once
// ScriptUIWidget: what a script declares about itself in its first
// triple-double-quoted string, a JSON object
//
//   """{ "name": "Count", "description": "...", "autorun": true,
//        "ui": [ { "name": "count", "type": "integer", "min": 1, "max": 5,
//                  "value": 3 }, ... ] }"""
//
// shown as one ScriptParameterWidget per declared parameter, in declaration
// order. The operator's values are kept per script file name in the
// application's ScriptParameters store: written when the next script is
// loaded and when the widget goes, read back after each load. GUI thread only.
#include <QString>
#include <QWidget>
#include <vector>

#include "ob/core/core_string.h"

class QVBoxLayout;

namespace ob {

class ScriptParameterWidget;

class ScriptUIWidget : public QWidget {
  Q_OBJECT

 public:
  explicit ScriptUIWidget(QWidget* parent);
  ~ScriptUIWidget() override;

  // Replaces the shown declaration with that of the script at `path`: false
  // (nothing shown) when the file cannot be read; true otherwise, also when
  // the script declares nothing (the declaration is optional) or its
  // declaration is empty or not JSON.
  virtual bool parseScript(const QString& path);

  const QString& name() const { return m_name; }
  const QString& description() const { return m_description; }
  bool autorun() const { return m_autorun; }
  const std::vector<ScriptParameterWidget*>& parameters() const { return m_parameters; }

 signals:
  // An action button was pressed: the action's name.
  void runAction(const QString& name);

 private:
  bool load(const String& path);
  ScriptParameterWidget* addParameter(const QString& name);
  void storeParameters();
  void restoreParameters();
  void clear();

  QString m_name;
  QString m_description;
  bool m_autorun = false;
  String m_path;  // of the script shown; empty when none loaded
  std::vector<ScriptParameterWidget*> m_parameters;
  QVBoxLayout* m_layout = nullptr;
};

}  // namespace ob
