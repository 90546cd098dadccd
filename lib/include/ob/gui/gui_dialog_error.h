#pragma once
// ErrorDialog: the last window of a failed windowed run. It says the program
// has to close, shows the product line and the current log file in a
// fixed-pitch box the user can copy from into a support request, and opens
// the application data folder (where the logs lie) with "Browse Log".
//
// A long run's log can be hundreds of megabytes; the box gets at most its last
// ERRORDIALOG_MaxLogBytes, cut at a line start, after a line that says so and
// names the whole file, so the dialog opens at once whatever the log's size.
#include <QString>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "ob/gui/gui_dialog.h"

namespace Ui {
class ErrorDialog;
}

namespace ob {

constexpr uint64_t ERRORDIALOG_MaxLogBytes = 2ull * 1024 * 1024;

class ErrorDialog : public Dialog {
  Q_OBJECT

 public:
  explicit ErrorDialog(QWidget* parent);
  ~ErrorDialog() override;

  // What the box shows of the log file at `path`: the whole text up to
  // `limit` bytes, else the notice line and the tail. False when the file
  // cannot be read.
  static bool logText(const char* path, uint64_t limit, QString& out);
  // Where the shown text starts in the bytes read of a log. Whole file (`cut`
  // false): after a byte-order mark. Tail (`cut`): bytes[0] is the byte just
  // before the tail, and the text starts at the first line start after it;
  // a tail without one shows all of it. Never beyond `count`.
  static size_t logTailStart(const char* bytes, size_t count, bool cut);

 public slots:
  void handleBrowse();

 private:
  std::unique_ptr<Ui::ErrorDialog> m_ui;
};

}  // namespace ob
