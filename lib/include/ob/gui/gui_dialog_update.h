#pragma once
// UpdateDialog: the operator's window onto the updater (app_updater.h). It
// checks at once, then follows the updater's signals through six pages:
// checking, up to date, an update offered with its release notes, the
// download's progress, ready to install, and the failure. It holds no update
// logic: Skip, Install, Install Now, Cancel and Try Again call the updater.
//
//   auto* dialog = new UpdateDialog(&ctx.updater(), window);  // deletes itself on close
//   dialog->show();
//
// The updater is taken as any object with Updater's signals and slots (so a
// stand-in can drive the dialog); its signals arrive queued, from its worker.
// Closing by Escape or the title bar while checking or downloading cancels
// the updater's work, as Cancel does, so nothing goes on unseen.
// Release notes come from the feed: their links reach the desktop only
// through open_url (http and https).
#include <QPointer>
#include <QString>

#include "ob/app/app_updater.h"
#include "ob/gui/gui_dialog.h"

namespace Ui {
class UpdateDialog;
}

namespace ob {

class UpdateDialog : public Dialog {
  Q_OBJECT

 public:
  enum Page { PageChecking = 0, PageUpToDate, PageAvailable, PageDownloading, PageReady, PageError };

  UpdateDialog(QObject* updater, QWidget* parent);
  ~UpdateDialog() override;

  int page() const;

  // "512 B", "1.5 KB", "3.0 MB": bytes below 1024 (negative counts too) as
  // they are, else kilobytes below 1024, else megabytes, one decimal.
  static QString formatBytes(qint64 bytes);
  // "received / total", or received alone when the total is unknown.
  static QString formatProgress(qint64 received, qint64 total);
  // "6.8" from "v6.8" or "V6.8"; other texts unchanged.
  static QString stripVersionPrefix(const QString& version);

 public slots:
  void onChecking();
  void onNoUpdateAvailable();
  void onUpdateAvailable(const ob::UpdateInfo& info);
  void onDownloadProgress(qint64 received, qint64 total);
  void onDownloadComplete(const QString& localPath);
  void onError(const QString& message);
  void handleStartCheck();
  void handleSkip();
  void handleInstall();
  void handleInstallNow();
  void handleCancel();
  void handleTryAgain();

  // Escape and the title bar: a cancel while the updater works for this
  // dialog (checking, downloading), a plain rejection otherwise.
  void reject() override;

 private:
  void showPage(Page page);
  void callUpdater(const char* slot);
  void openNotesLink(const QUrl& link);

  Ui::UpdateDialog* m_ui;
  QPointer<QObject> m_updater;
  UpdateInfo m_info;
};

}  // namespace ob
