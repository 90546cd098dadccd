// The tray icon and the head of its menu, shared by both application objects,
// and the headless application's entries.
#include "gui_tray.h"

#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QWidgetAction>

#include "ob/app/app_qtconvert.h"
#include "ob/app/app_shell.h"
#include "ob/core/core_args.h"
#include "ob/core/core_context.h"
#include "ob/core/core_file.h"
#include "ob/core/core_log_file.h"
#include "ob/gui/gui_cliapplication.h"

namespace ob {

QMenu* tray_menu_begin(QObject* owner) {
  // Only the explicit quit paths end the program, never a closed window.
  QGuiApplication::setQuitOnLastWindowClosed(false);
  auto* menu = new QMenu();
  auto* header = new QLabel(QStringLiteral("<b>%1</b>").arg(product_display_name().toHtmlEscaped()));
  header->setTextFormat(Qt::RichText);
  header->setMargin(10);
  auto* headerAction = new QWidgetAction(owner);
  headerAction->setDefaultWidget(header);
  menu->addAction(headerAction);
  menu->addSeparator();
  return menu;
}

bool tray_can_show() {
  // The desktop's own tray (a status notifier) is the platform theme's; without
  // one Qt falls back to the X11 tray, which may also start after the program.
  return QSystemTrayIcon::isSystemTrayAvailable() ||
         QGuiApplication::platformName().compare(QLatin1String("xcb"), Qt::CaseInsensitive) == 0;
}

bool tray_keeps_window() {
  return QSystemTrayIcon::isSystemTrayAvailable() ||
         QGuiApplication::platformName().compare(QLatin1String("offscreen"), Qt::CaseInsensitive) == 0;
}

QSystemTrayIcon* tray_icon_create(QObject* owner, QMenu* menu) {
  auto* icon = new QSystemTrayIcon(owner);
  const productinfo_t* product = product_info();
  if (product != nullptr && product->icon_path != nullptr) icon->setIcon(QIcon(QString::fromUtf8(product->icon_path)));
  icon->setToolTip(product_display_name());
  icon->setContextMenu(menu);
  // Elsewhere (the offscreen platform of a start without a display) Qt's
  // fallback would look for the X11 platform's tray signal and print that it
  // found none: the icon stays hidden there, with its menu.
  icon->setVisible(tray_can_show());
  return icon;
}

bool locate_log_folder() {
  log_flush();
  return shell_open(folder_cstr(context_app_folder()));
}

void CLIApplication::createTrayIcon() {
  if (m_trayIcon != nullptr) return;
  m_trayMenu = tray_menu_begin(this);
  auto* browse = new QAction(tr("Browse Photos"), this);
  auto* locate = new QAction(tr("Locate Log File"), this);
  auto* exit = new QAction(tr("Exit"), this);
  m_trayMenu->addAction(browse);
  m_trayMenu->addAction(locate);
  m_trayMenu->addSeparator();
  m_trayMenu->addAction(exit);
  connect(browse, &QAction::triggered, this, &CLIApplication::browsePhotos);
  connect(locate, &QAction::triggered, this, &CLIApplication::locateLog);
  // Queued: the quit runs from the event loop once the menu has closed.
  connect(exit, &QAction::triggered, this, &QCoreApplication::quit, Qt::QueuedConnection);
  m_trayIcon = tray_icon_create(this, m_trayMenu);
  connect(m_trayIcon, &QSystemTrayIcon::activated, this, &CLIApplication::handleTrayActivated);
}

void CLIApplication::handleTrayActivated(QSystemTrayIcon::ActivationReason reason) {
  // The context click opens the menu through Qt itself.
  if (m_trayIcon == nullptr || reason != QSystemTrayIcon::Trigger) return;
  if (QMenu* menu = m_trayIcon->contextMenu()) menu->exec(QCursor::pos());
}

}  // namespace ob
