// The script panel's stand-in: running the loaded script.
#include "ob/gui/gui_panel_scriptcontrols.h"

#include "ob/app/app_context.h"
#include "ob/core/core_log.h"

namespace ob {

void ScriptControls::runScript() {
  if (m_path.isEmpty()) return;
  const QByteArray path = m_path.toUtf8();
  log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "running script: %s", path.constData());
  AppContext().api().runScript(String(path.constData()));
}

}  // namespace ob
