// The headless application object: its tick and its tray actions.
#include "ob/gui/gui_cliapplication.h"

#include "gui_tray.h"

#include <QCoreApplication>
#include <QMenu>
#include <clocale>

#include "ob/app/app_context.h"
#include "ob/app/app_logic.h"
#include "ob/app/app_shell.h"
#include "ob/core/core_args.h"
#include "ob/core/core_context.h"
#include "ob/core/core_file.h"
#include "ob/core/core_log.h"
#include "ob/core/core_log_file.h"
#include "ob/core/core_resource.h"

namespace ob {

CLIApplication::CLIApplication(int& argc, char** argv) : QApplication(argc, argv) {
  connect(this, &QCoreApplication::aboutToQuit, this, &CLIApplication::handleQuit);
  connect(&m_timer, &QTimer::timeout, this, &CLIApplication::handleUpdate);
}

CLIApplication::~CLIApplication() {
  handleQuit();
  // Before ~QApplication, as in the windowed application.
  delete m_trayIcon;
  m_trayIcon = nullptr;
  delete m_trayMenu;
}

int CLIApplication::run() {
  createTrayIcon();
  m_timer.start(0);
  return QApplication::exec();
}

void CLIApplication::handleQuit() {
  resource_cache_clear();
  m_timer.stop();
}

void CLIApplication::handleUpdate() {
  AppContext ctx;
  const uint32_t mask = ctx.logic().update(ctx.logic().tickMillis(), TIMEUNIT_Milliseconds);
  if (mask & APPCHANGE_Quit) {
    QCoreApplication::quit();
    return;
  }
  if (mask & APPCHANGE_FirstTick) {
    const char* path = get_run_script_path();
    if (path != nullptr && path[0] != '\0') {
      log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "running script from command line: %s", path);
      ctx.api().runScript(String(path));
    }
  }
}

void CLIApplication::browsePhotos() {
  AppContext ctx;
  const folder_t& folder = ctx.options().photoPath;
  if (!folder_exists(folder)) folder_create(folder);
  browse_photos(folder);
}

void CLIApplication::locateLog() {
  // No window to say it in: the log names the folder to open by hand.
  if (!locate_log_folder())
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_App, "the log folder could not be opened, the log files are in: %s",
               folder_cstr(context_app_folder()));
}

int cli_application_run() {
  // A service, cron or ssh start has no display, and Qt would abort looking
  // for one: the headless run needs none, so it takes the platform that draws
  // nowhere (no tray there) unless one was named.
  if (!app_display_available()) {
    log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "no display: running on the offscreen platform");
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  CLIApplication app(*args_argc(), args_argv());
  // Qt set the locale from the environment; numbers are read and written the C way.
  std::setlocale(LC_ALL, "C");
  return app.run();
}

}  // namespace ob
