/*
 * Walks the user through a software update as a stack of pages: checking, up to date, available,
 * downloading, ready and error. The buttons call the updater's slots by name through callUpdater,
 * and the updater's signals come back queued and choose the next page. The constructor wires both
 * directions before it starts the first check, so no answer is lost. The version offered is kept
 * in m_info, which handleSkip needs later. Closing the dialog during a check or a download goes
 * through reject, which cancels the updater's work first.
 */
#include "ob/gui/gui_dialog_update.h"

#include <QIcon>
#include <QRegularExpression>

#include "ob/app/app_context.h"
#include "ob/app/app_shell.h"
#include "ob/core/core_args.h"
#include "ob/core/core_log.h"
#include "ob/core/core_version.h"
#include "ui_updatedialog.h"

namespace ob {

namespace {

// A missing product descriptor or field becomes an empty string, so callers can format it without
// a check.
QString update_descriptor_text(const char* text) { return QString::fromUtf8(text != nullptr ? text : ""); }

}  // namespace

UpdateDialog::UpdateDialog(QObject* updater, QWidget* parent)
    : Dialog(parent, "Software Update"), m_ui(new Ui::UpdateDialog), m_updater(updater) {
  const productinfo_t* product = product_info();
  const QString displayName = update_descriptor_text(product != nullptr ? product->display_name : nullptr);
  setWindowTitle(tr("%1 Update").arg(displayName));
  m_ui->setupUi(this);
  // Runs after setupUi, which creates these labels and gives them the texts that hold the
  // placeholder.
  for (QLabel* label : {m_ui->text_UpToDate, m_ui->text_Available, m_ui->text_Ready}) {
    label->setText(label->text().replace(QStringLiteral("APPNAME"), displayName, Qt::CaseSensitive));
  }
  const QIcon icon(update_descriptor_text(product != nullptr ? product->icon_path : nullptr));
  m_ui->label_logo->setPixmap(icon.pixmap(64, 64));
  m_ui->label_logo->setAlignment(Qt::AlignCenter);
  // The prefix is stripped because the label adds its own "v": "v2.1" and "2.1" both show as
  // "v2.1".
  const QString version =
      tr("Version: v%1").arg(stripVersionPrefix(update_descriptor_text(product != nullptr ? product->version : nullptr)));
  static const QRegularExpression versionLabel(QStringLiteral("^label_version_"));
  // Labels are found by object name, so a new page gets the version if its label's name starts
  // with label_version_.
  for (QLabel* label : findChildren<QLabel*>(versionLabel)) label->setText(version);
  // The notes come from the feed: the browser neither navigates nor hands
  // links to the desktop itself (Qt would pass any scheme on).
  m_ui->text_Available_Notes->setOpenLinks(false);
  m_ui->text_Available_Notes->setOpenExternalLinks(false);
  connect(m_ui->text_Available_Notes, &QTextBrowser::anchorClicked, this, &UpdateDialog::openNotesLink);
  // The updater's words may quote a server's answer: never markup.
  m_ui->text_Error->setTextFormat(Qt::PlainText);

  connect(m_ui->button_Checking_Cancel, &QPushButton::clicked, this, &UpdateDialog::handleCancel);
  connect(m_ui->button_UpToDate_Close, &QPushButton::clicked, this, &QDialog::accept);
  connect(m_ui->button_Available_Skip, &QPushButton::clicked, this, &UpdateDialog::handleSkip);
  connect(m_ui->button_Available_Later, &QPushButton::clicked, this, [this] { QDialog::reject(); });
  connect(m_ui->button_Available_Install, &QPushButton::clicked, this, &UpdateDialog::handleInstall);
  connect(m_ui->button_Downloading_Cancel, &QPushButton::clicked, this, &UpdateDialog::handleCancel);
  connect(m_ui->button_Ready_Cancel, &QPushButton::clicked, this, [this] { QDialog::reject(); });
  connect(m_ui->button_Ready_Install, &QPushButton::clicked, this, &UpdateDialog::handleInstallNow);
  connect(m_ui->button_Error_TryAgain, &QPushButton::clicked, this, &UpdateDialog::handleStartCheck);
  connect(m_ui->button_Error_Close, &QPushButton::clicked, this, [this] { QDialog::reject(); });

  // By name, so that anything with the updater's signals can drive the
  // dialog; queued, as they come from the updater's worker.
  qRegisterMetaType<ob::UpdateInfo>();
  if (m_updater != nullptr) {
    const Qt::ConnectionType queued = Qt::QueuedConnection;
    connect(m_updater, SIGNAL(checking()), this, SLOT(onChecking()), queued);
    connect(m_updater, SIGNAL(noUpdateAvailable()), this, SLOT(onNoUpdateAvailable()), queued);
    connect(m_updater, SIGNAL(updateAvailable(ob::UpdateInfo)), this, SLOT(onUpdateAvailable(ob::UpdateInfo)),
            queued);
    connect(m_updater, SIGNAL(downloadProgress(qint64, qint64)), this, SLOT(onDownloadProgress(qint64, qint64)),
            queued);
    connect(m_updater, SIGNAL(downloadComplete(QString)), this, SLOT(onDownloadComplete(QString)), queued);
    connect(m_updater, SIGNAL(error(QString)), this, SLOT(onError(QString)), queued);
  }
  // Signals sent while check runs are queued, so they arrive after the checking page is set and
  // cannot be overwritten by it.
  handleStartCheck();
}

// Deletes only the struct of pointers; the widgets belong to the dialog as their Qt parent.
UpdateDialog::~UpdateDialog() { delete m_ui; }

// The stack index is compared with Page values, so the order of pages in the form must match that
// enum.
int UpdateDialog::page() const { return m_ui->stack->currentIndex(); }

// Megabytes are the largest unit: 1536 gives "1.5 KB" and 2 GiB gives "2048.0 MB".
QString UpdateDialog::formatBytes(qint64 bytes) {
  if (bytes < 1024) return QString::number(bytes) + QStringLiteral(" B");
  const double kilobytes = static_cast<double>(bytes) / 1024.0;
  if (kilobytes < 1024.0) return QString::number(kilobytes, 'f', 1) + QStringLiteral(" KB");
  return QString::number(kilobytes / 1024.0, 'f', 1) + QStringLiteral(" MB");
}

// A total of zero or less means the size is unknown, and only the received amount is shown.
QString UpdateDialog::formatProgress(qint64 received, qint64 total) {
  if (total > 0) return formatBytes(received) + QStringLiteral(" / ") + formatBytes(total);
  return formatBytes(received);
}

QString UpdateDialog::stripVersionPrefix(const QString& version) {
  if (version.startsWith(QLatin1Char('v')) || version.startsWith(QLatin1Char('V'))) return version.mid(1);
  return version;
}

void UpdateDialog::showPage(Page page) {
  m_ui->stack->setCurrentIndex(page);
  // A dialog has one default button at a time: Enter presses the install
  // button of the page in view.
  if (page == PageAvailable) m_ui->button_Available_Install->setDefault(true);
  if (page == PageReady) m_ui->button_Ready_Install->setDefault(true);
}

// The slot runs at once in the caller's thread. invokeMethod returns false for a name the updater
// lacks, so a null updater and an unknown slot are both logged and otherwise ignored.
void UpdateDialog::callUpdater(const char* slot) {
  if (m_updater == nullptr || !QMetaObject::invokeMethod(m_updater, slot, Qt::DirectConnection)) {
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_App, "update dialog: no updater to %s", slot);
  }
}

void UpdateDialog::openNotesLink(const QUrl& link) {
  open_url(link.toString(QUrl::FullyEncoded).toUtf8().constData());
}

void UpdateDialog::onChecking() { showPage(PageChecking); }

void UpdateDialog::onNoUpdateAvailable() { showPage(PageUpToDate); }

void UpdateDialog::onUpdateAvailable(const ob::UpdateInfo& info) {
  m_info = info;
  const productinfo_t* product = product_info();
  static const QRegularExpression trailingNumber(QStringLiteral("\\s+\\d+$"));
  // A number at the end of the product name is dropped, so that "Name 7" does not read as "Name 7
  // v7.2".
  const QString shortName =
      update_descriptor_text(product != nullptr ? product->display_name : nullptr).remove(trailingNumber);
  ProductVersion current;
  current.parse(product != nullptr ? product->version : nullptr);
  const QString currentText = QStringLiteral("%1.%2").arg(current.major).arg(current.minor);
  // One arg call with three strings fills the places in a single pass, so a percent sign inside a
  // name or version is not taken for a place.
  m_ui->text_Available->setText(
      tr("%1 v%2 is available, you have v%3.").arg(shortName, stripVersionPrefix(info.version), currentText));
  if (info.notes.isEmpty()) {
    m_ui->text_Available_Notes->setPlainText(tr("No release notes provided."));
  } else {
    m_ui->text_Available_Notes->setHtml(info.notes);
  }
  showPage(PageAvailable);
}

void UpdateDialog::onDownloadProgress(qint64 received, qint64 total) {
  if (total <= 0) {
    // An equal minimum and maximum makes Qt show a busy bar, as no percentage can be computed.
    m_ui->progress_Downloading->setRange(0, 0);
  } else {
    m_ui->progress_Downloading->setRange(0, 100);
    // Multiplied before the division, in 64 bits, to keep the fraction: 512 of 2048 gives 51200 /
    // 2048 = 25.
    m_ui->progress_Downloading->setValue(static_cast<int>(received * 100 / total));
  }
  m_ui->text_Downloading_Bytes->setText(formatProgress(received, total));
}

// The path is not used here; handleInstallNow asks the updater itself to install.
void UpdateDialog::onDownloadComplete(const QString&) { showPage(PageReady); }

void UpdateDialog::onError(const QString& message) {
  m_ui->text_Error->setText(message);
  showPage(PageError);
}

void UpdateDialog::handleStartCheck() {
  showPage(PageChecking);
  callUpdater("check");
}

void UpdateDialog::handleTryAgain() { handleStartCheck(); }

// Stores the skipped version in the options and tells the running updater as well. Without a known
// version it only closes.
void UpdateDialog::handleSkip() {
  if (!m_info.version.isEmpty()) {
    const QByteArray version = m_info.version.toUtf8();
    AppContext ctx;
    if (ctx.isValid()) {
      ctx.options().skippedUpdateVersion = String(version.constData());
      ctx.options().apply(ctx.grid());
    }
    if (m_updater != nullptr) {
      QMetaObject::invokeMethod(m_updater, "setSkippedVersion", Qt::DirectConnection,
                                Q_ARG(QString, QString::fromUtf8(version)));
    }
  }
  QDialog::reject();
}

// Clears the previous download's figures before the new one can report progress.
void UpdateDialog::handleInstall() {
  showPage(PageDownloading);
  m_ui->progress_Downloading->setValue(0);
  m_ui->text_Downloading_Bytes->clear();
  callUpdater("download");
}

void UpdateDialog::handleInstallNow() {
  callUpdater("installAndQuit");
  accept();
}

// Calls the base class's reject, since this class's own reject leads back here and would recurse.
void UpdateDialog::handleCancel() {
  callUpdater("cancel");
  QDialog::reject();
}

// Escape and the title bar end up here. Only the two pages with work in progress need a cancel.
void UpdateDialog::reject() {
  const int shown = page();
  if (shown == PageChecking || shown == PageDownloading) {
    handleCancel();
    return;
  }
  QDialog::reject();
}

}  // namespace ob
