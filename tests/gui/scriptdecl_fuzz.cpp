// The script declaration fuzz round: load, then check the names and that each
// value text survives being applied as a stored value.
#include "scriptdecl_fuzz.h"

#include <fstream>
#include <set>

#include "ob/gui/gui_scriptparameter.h"
#include "ob/gui/gui_scriptui.h"

namespace ob_test {

ScriptDeclFuzz::ScriptDeclFuzz(const std::string& folder)
    : m_path(folder + "/fuzz.py"), m_widget(std::make_unique<ob::ScriptUIWidget>(nullptr)) {}

// Defined here because the header only forward declares ScriptUIWidget, and the unique_ptr needs
// the complete type to delete it.
ScriptDeclFuzz::~ScriptDeclFuzz() = default;

std::string ScriptDeclFuzz::round(const char* data, size_t size) {
  {
    // The inner scope closes the stream, so the whole text is in the file before parseScript is
    // given the path; trunc drops the bytes of the round before, which used the same path.
    std::ofstream out(m_path, std::ios::binary | std::ios::trunc);
    out << "\"\"\"";
    out.write(data, static_cast<std::streamsize>(size));
    out << "\"\"\"\n";
  }
  m_widget->parseScript(QString::fromStdString(m_path));
  std::set<QString> names;
  for (ob::ScriptParameterWidget* parameter : m_widget->parameters()) {
    if (parameter->name().isEmpty()) return "a parameter without a name";
    if (!names.insert(parameter->name()).second) return "two parameters named " + parameter->name().toStdString();
    const QString value = parameter->value();
    // The enabled flag is passed back as it is, so the value text alone is tested; the copy in
    // value is what it must still equal.
    parameter->setValue(parameter->isParameterEnabled(), value);
    if (parameter->value() != value) {
      return "value of " + parameter->name().toStdString() + " came back as " + parameter->value().toStdString() +
             " instead of " + value.toStdString();
    }
  }
  return std::string();
}

}  // namespace ob_test
