// The tray icon and its menu of the headless application.
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QWidgetAction>

#include "ob/core/core_args.h"
#include "ob/gui/gui_cliapplication.h"

namespace ob {

namespace {

// The tray's picture: the camera of the application's icon set.
const char* const kTrayIcon = ":/icons/v4/camera.svg";

}  // namespace

void CLIApplication::createTrayIcon() {
  if (m_trayIcon != nullptr) return;
  // Only the explicit quit paths end the program, never a closed window.
  QGuiApplication::setQuitOnLastWindowClosed(false);
  const productinfo_t* product = product_info();
  const QString name = QString::fromUtf8(product != nullptr ? product->display_name : "");

  m_trayMenu = new QMenu();
  auto* header = new QLabel(QStringLiteral("<b>%1</b>").arg(name.toHtmlEscaped()));
  header->setTextFormat(Qt::RichText);
  header->setMargin(10);
  auto* headerAction = new QWidgetAction(this);
  headerAction->setDefaultWidget(header);
  m_trayMenu->addAction(headerAction);
  m_trayMenu->addSeparator();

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

  m_trayIcon = new QSystemTrayIcon(this);
  m_trayIcon->setIcon(QIcon(QString::fromUtf8(kTrayIcon)));
  m_trayIcon->setToolTip(name);
  m_trayIcon->setContextMenu(m_trayMenu);
  m_trayIcon->setVisible(true);
  connect(m_trayIcon, &QSystemTrayIcon::activated, this, &CLIApplication::handleTrayActivated);
}

void CLIApplication::handleTrayActivated(QSystemTrayIcon::ActivationReason reason) {
  // The context click opens the menu through Qt itself.
  if (m_trayIcon == nullptr || reason != QSystemTrayIcon::Trigger) return;
  if (QMenu* menu = m_trayIcon->contextMenu()) menu->exec(QCursor::pos());
}

}  // namespace ob
