// The main window's menu commands: the Scripts menu, update check, notice,
// language, documentation, the QR-code generator and the filename warning.
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <algorithm>

#include "gui_mainwindow_form.h"
#include "ob/app/app_context.h"
#include "ob/app/app_shell.h"
#include "ob/core/core_args.h"
#include "ob/core/core_log.h"
#include "ob/db/schema_context.h"
#include "ob/gui/gui_application.h"
#include "ob/gui/gui_dialog_notice.h"
#include "ob/gui/gui_dialog_update.h"
#include "ob/gui/gui_languagedialog.h"
#include "ob/gui/gui_mainwindow.h"
#include "ob/gui/gui_panel_scriptcontrols.h"

namespace ob {

void MainWindow::fillScriptsMenu() {
  const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/scripts"));
  if (!folder.exists()) return;
  // Sorted by name: the system lists a folder in no particular order.
  QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
  for (const QString& name : names) {
    const QFileInfo info(folder.filePath(name));
    if (!name.endsWith(QStringLiteral(".py"), Qt::CaseSensitive)) continue;
    QString text = info.completeBaseName();
    text.replace(QLatin1Char('_'), QLatin1Char(' '));
    auto* entry = new QAction(text, this);
    entry->setData(info.absoluteFilePath());
    connect(entry, &QAction::triggered, this, &MainWindow::handleLoadScript);
    m_ui->menuScripts->insertAction(m_ui->actionLoadScript, entry);
  }
  m_ui->menuScripts->insertSeparator(m_ui->actionLoadScript);
}

void MainWindow::handleLoadScript() {
  auto* action = qobject_cast<QAction*>(sender());
  if (action != nullptr && action->data().isValid()) {
    m_scriptControls->loadScript(action->data().toString());
  } else {
    m_scriptControls->promptForScript();
  }
  showDock(m_dockScriptControls);
}

void MainWindow::checkUpdate() {
  // One update dialog at a time: a second request brings the open one forward
  // (a closed one is only waiting to be deleted).
  for (UpdateDialog* open : findChildren<UpdateDialog*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (!open->isVisible()) continue;
    open->raise();
    open->activateWindow();
    return;
  }
  AppContext ctx;
  if (!ctx.isValid()) return;
  auto* dialog = new UpdateDialog(&ctx.updater(), this);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->show();
}

void MainWindow::checkUpdateManual() {
  AppContext ctx;
  Options& options = ctx.options();
  if (!string_is_empty(options.skippedUpdateVersion)) {
    log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "manual update check: clearing skipped version '%s'",
               options.skippedUpdateVersion.c_str());
    options.skippedUpdateVersion = String();
    options.apply(ctx.grid());
    ctx.updater().setSkippedVersion(QString());
  }
  checkUpdate();
}

void MainWindow::showNotice() {
  AppContext ctx;
  if (!ctx.isValid()) return;
  // Opened by hand: a viewer whose answer records nothing.
  NoticeDialog dialog(ctx.notice(), true, this);
  dialog.exec();
}

void MainWindow::launchDocumentation() {
  const productinfo_t* product = product_info();
  if (product != nullptr && product->documentation_address != nullptr) open_url(product->documentation_address);
}

void MainWindow::downloadQRCodeGenerator() {
  const productinfo_t* product = product_info();
  if (product != nullptr && product->qrcode_address != nullptr) open_url(product->qrcode_address);
}

void MainWindow::handleLanguage() {
  bool restart = false;
  QString code;
  {
    LanguageDialog dialog(this);
    if (dialog.exec() != QDialog::Accepted) return;
    code = dialog.selectedLanguage();
    restart = dialog.restartRequested();
  }
  AppContext ctx;
  Options& options = ctx.options();
  const QString old = QString::fromUtf8(string_cstr(options.language));
  if (code == old) return;
  log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "user changed language from '%s' to '%s'%s", old.toUtf8().constData(),
             code.toUtf8().constData(), restart ? " (restart requested)" : "");
  options.language = String(code.toUtf8().constData());
  options.apply(ctx.grid());
  GUIApplication* app = GUIApplication::current();
  if (app == nullptr) return;
  app->installTranslators();
  if (restart) app->restart();
}

void MainWindow::handleFilenameValidationFailed(PhotoId photoId) {
  const PhotoRecord photo = SchemaContext(true).getPhoto(photoId);
  const productinfo_t* product = product_info();
  auto* box = new QMessageBox(this);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setStandardButtons(QMessageBox::Ok);
  box->setWindowTitle(tr("%1 Warning").arg(QString::fromUtf8(product != nullptr ? product->display_name : "")));
  // The name comes from a camera or a naming pattern: shown as plain text.
  box->setTextFormat(Qt::PlainText);
  box->setText(tr("The photo did not pass filename validation:\n%1").arg(QString::fromUtf8(photo.name.c_str())));
  box->setIcon(QMessageBox::Critical);
  // Called from inside the tick (a photo saved): modal for the operator, but
  // without a loop of its own, which would hold the tick until it is closed.
  box->open();
}

}  // namespace ob
