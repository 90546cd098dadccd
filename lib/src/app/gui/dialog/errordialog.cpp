/*
 * Shows why the program closed: a header with product name and version, then the log or its end,
 * ready to copy. The constructor does all the filling; logText reads the file and logTailStart
 * finds where the shown text begins. If the log can't be read, its path is shown instead and the
 * browse button is disabled.
 */
#include "ob/gui/gui_dialog_error.h"

#include <QCoreApplication>
#include <QDir>
#include <QPushButton>
#include <cstring>
#include <vector>

#include "ob/app/app_qtconvert.h"
#include "ob/app/app_shell.h"
#include "ob/core/core_args.h"
#include "ob/core/core_context.h"
#include "ob/core/core_file.h"
#include "ui_errordialog.h"

namespace ob {

ErrorDialog::ErrorDialog(QWidget* parent) : Dialog(parent, "Error"), m_ui(new Ui::ErrorDialog) {
  const QString name = product_display_name();
  setWindowTitle(tr("%1 Error").arg(name));
  m_ui->setupUi(this);
  m_ui->labelTitle->setText(tr("An error has caused %1 to close").arg(name));
  const productinfo_t* product = product_info();
  const char* version = product != nullptr ? product->version : "";
  m_ui->text->setPlainText(QStringLiteral("%1 %2 (linux x64)\n").arg(name, QString::fromUtf8(version)));

  const path_t& log = context_log_path();
  QString text;
  if (logText(path_cstr(log), ERRORDIALOG_MaxLogBytes, text)) {
    m_ui->text->appendPlainText(text);
  } else {
    m_ui->buttonBrowse->setEnabled(false);
    m_ui->text->appendPlainText(tr("Log file does not exist: "));
    m_ui->text->appendPlainText(QString::fromUtf8(path_cstr(log)));
  }
  connect(m_ui->buttonBrowse, &QPushButton::clicked, this, &ErrorDialog::handleBrowse);
}

ErrorDialog::~ErrorDialog() = default;

// Reads at most the last `limit` bytes, plus one. On failure it returns false with `out` empty; an
// empty log succeeds with empty text. With a limit of 100 and a size of 250, the offset is 150 and
// 101 bytes are read from 149.
bool ErrorDialog::logText(const char* path, uint64_t limit, QString& out) {
  out.clear();
  if (path == nullptr || path[0] == '\0') return false;
  file_t file;
  file_init(file);
  if (!file_open(file, String(path), FILEFLAG_Read)) {
    file_free(file);
    return false;
  }
  const uint64_t size = file_size(file);
  const uint64_t offset = size > limit ? size - limit : 0;
  // One byte before the tail tells whether it starts on a line.
  const uint64_t lead = offset > 0 ? 1 : 0;
  std::vector<char> bytes(static_cast<size_t>(size - offset + lead));
  const int64_t read = bytes.empty() ? 0 : file_read_at(file, offset - lead, bytes.data(), bytes.size());
  file_free(file);
  if (read < 0) return false;
  // A read may return fewer bytes than asked for; the unused rest must not be shown.
  bytes.resize(static_cast<size_t>(read));
  const size_t start = logTailStart(bytes.data(), bytes.size(), lead > 0);
  if (lead > 0) {
    constexpr uint64_t kMB = 1024 * 1024;
    // A limit of 2097152 reads "2 MB", while 1500000 is no whole number of megabytes and reads
    // "1500000 bytes".
    const QString limitText = limit % kMB == 0 ? tr("%1 MB").arg(limit / kMB) : tr("%1 bytes").arg(limit);
    out = tr("The log file is larger than %1; its last lines follow. The whole log: %2")
              .arg(limitText, QString::fromUtf8(path)) +
          QLatin1Char('\n');
  }
  out += QString::fromUtf8(bytes.data() + start, static_cast<qsizetype>(bytes.size() - start));
  return true;
}

// Returns the index of the first byte to show, never beyond `count`. When cut, bytes[0] is the
// extra byte before the tail: "\ncd" gives 1, since the tail starts on a line, and "ab\ncd" gives
// 3, dropping the partial line.
size_t ErrorDialog::logTailStart(const char* bytes, size_t count, bool cut) {
  if (!cut) {
    // The log file begins with a byte-order mark, which is no text to copy.
    static constexpr char kBom[] = "\xef\xbb\xbf";
    return count >= 3 && std::memcmp(bytes, kBom, 3) == 0 ? 3 : 0;
  }
  if (count <= 1 || bytes[0] == '\n') return count == 0 ? 0 : 1;
  const void* newline = std::memchr(bytes, '\n', count);
  // One line longer than the limit: its end is all there is to show.
  if (newline == nullptr) return 1;
  return static_cast<size_t>(static_cast<const char*>(newline) - bytes) + 1;
}

void ErrorDialog::handleBrowse() {
  const char* folder = folder_cstr(context_app_folder());
  if (shell_open(folder)) return;
  // No program opens folders here: the path, to open by hand.
  m_ui->text->appendPlainText(
      QCoreApplication::translate("ob::GUIApplication", "The folder could not be opened. The log files are in:\n%1")
          .arg(QDir::toNativeSeparators(QString::fromUtf8(folder))));
}

}  // namespace ob
