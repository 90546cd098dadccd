// The parameters a script declares: read from its declaration, shown as group
// boxes, their values kept in the application's store between loads.
#include "ob/gui/gui_scriptui.h"

#include <QVBoxLayout>

#include "ob/app/app_context.h"
#include "ob/app/app_python.h"
#include "ob/app/app_scriptparams.h"
#include "ob/core/core_file.h"
#include "ob/core/core_json.h"
#include "ob/core/core_log.h"
#include "ob/core/core_log_limit.h"
#include "ob/gui/gui_scriptparameter.h"
#include "gui_actions_common.h"

namespace ob {

ScriptUIWidget::ScriptUIWidget(QWidget* parent) : QWidget(parent) { m_layout = new QVBoxLayout(this); }

// The values are saved in this body because the parameter widgets are children, which the QWidget
// base destructor deletes only after it returns.
ScriptUIWidget::~ScriptUIWidget() { storeParameters(); }

// The order matters: the current values are stored under the old path before clear() drops both,
// and stored values are applied once load() has built the controls. Reloading the same script
// therefore keeps what the user entered. Painting is off in between so that the half-built list is
// not shown.
bool ScriptUIWidget::parseScript(const QString& path) {
  storeParameters();
  const String corePath = utf8_string(path);
  log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "parsing script: %s", corePath.c_str());
  setUpdatesEnabled(false);
  clear();
  const bool ok = load(corePath);
  if (ok) {
    // Set on success only; after a failed load the path stays empty and storeParameters() does
    // nothing.
    m_path = corePath;
    restoreParameters();
  }
  // The stretch keeps the boxes at the top. It is a layout item without a widget, which clear()
  // takes out again.
  m_layout->addStretch();
  setUpdatesEnabled(true);
  return ok;
}

void ScriptUIWidget::clear() {
  m_name.clear();
  m_description.clear();
  m_autorun = false;
  m_path = "";
  // A deleted widget leaves its layout by itself, so the loop below does not meet these pointers a
  // second time. For the stretch, item->widget() is null and deleting it does nothing.
  for (ScriptParameterWidget* parameter : m_parameters) delete parameter;
  m_parameters.clear();
  while (QLayoutItem* item = m_layout->takeAt(0)) {
    delete item->widget();
    delete item;
  }
}

// False means that the declaration text could not be extracted. Empty text, text that does not
// parse and a root that is not an object still count as loaded, with no parameters.
bool ScriptUIWidget::load(const String& path) {
  String text;
  if (!extract_script_docs(path, text)) return false;
  if (string_is_empty(text)) return true;
  const String shown = log_cut(text);
  log_printf(LOGLEVEL_Verbose, LOGCATEGORY_App, "JSON UI data: %s", shown.c_str());
  JsonDocument doc;
  if (!doc.parse(text)) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_App, "failed to load script UI: %s", shown.c_str());
    return true;
  }
  const jsonnode_t* root = doc.root();
  if (json_type(root) != JSONTYPE_Object) return true;
  m_name = qstring_of(json_string(json_member(root, String("name"))));
  m_description = qstring_of(json_string(json_member(root, String("description"))));
  m_autorun = json_type(json_member(root, String("autorun"))) == JSONTYPE_True;
  const jsonnode_t* ui = json_member(root, String("ui"));
  // An array and an object are walked alike; in both, a parameter's name comes from its own "name"
  // member, not from the object's key.
  if (json_type(ui) != JSONTYPE_Object && json_type(ui) != JSONTYPE_Array) return true;
  for (const jsonnode_t* child = json_next(ui, nullptr); child != nullptr; child = json_next(ui, child)) {
    const QString name = qstring_of(json_string(json_member(child, String("name"))));
    if (name.isEmpty()) continue;
    if (ScriptParameterWidget* parameter = addParameter(name)) parameter->build(child);
  }
  return true;
}

// Names must be unique within a script, since path and name together are the key in the store. On
// a duplicate it returns null, load() skips the build, and the first declaration stands.
ScriptParameterWidget* ScriptUIWidget::addParameter(const QString& name) {
  if (name.isEmpty()) return nullptr;
  const QByteArray bytes = name.toUtf8();
  for (const ScriptParameterWidget* parameter : m_parameters) {
    if (parameter->name() == name) {
      log_printf(LOGLEVEL_Warning, LOGCATEGORY_App, "script parameter already defined: %s", bytes.constData());
      return nullptr;
    }
  }
  auto* parameter = new ScriptParameterWidget(name, this);
  m_layout->addWidget(parameter);
  m_parameters.push_back(parameter);
  connect(parameter, &ScriptParameterWidget::runAction, this, &ScriptUIWidget::runAction);
  log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "added UI for parameter: %s", bytes.constData());
  return parameter;
}

void ScriptUIWidget::storeParameters() {
  if (m_path.empty() || !file_exists(m_path)) return;
  ScriptParameters& store = AppContext().scriptParameters();
  for (const ScriptParameterWidget* parameter : m_parameters) {
    store.set(m_path, utf8_string(parameter->name()), parameter->isParameterEnabled(), utf8_string(parameter->value()));
  }
}

void ScriptUIWidget::restoreParameters() {
  if (m_path.empty() || !file_exists(m_path)) return;
  const ScriptParameters& store = AppContext().scriptParameters();
  for (ScriptParameterWidget* parameter : m_parameters) {
    bool enabled = false;
    String value;
    // A parameter with no stored entry keeps its declared value.
    if (store.find(m_path, utf8_string(parameter->name()), enabled, value)) parameter->setValue(enabled, qstring_of(value));
  }
}

}  // namespace ob
