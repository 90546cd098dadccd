// The error dialog: the product line, then the log file's text; a missing log
// said in the box with "Browse Log" disabled; a log longer than the limit
// shown by its tail, cut at a line start, after a line naming the whole file,
// so a 50 MB log opens with at most its last 2 MB; Browse Log naming the
// folder where nothing can open it.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdio>
#include <fstream>
#include <string>

#include "gui_app_fixture.h"
#include "ob/core/core_context.h"
#include "ob/core/core_log.h"
#include "ob/core/core_log_file.h"
#include "ob/core/core_path.h"
#include "ob/gui/gui_dialog_error.h"

namespace {

class ErrorDialogTest : public ob_test::GuiAppFixture {
 protected:
  void SetUp() override {
    GuiAppFixture::SetUp();
    ASSERT_TRUE(log_open("Quillon 6", "v6.8", LOGOPEN_Files));
    log_flush();
    log_ = path_cstr(context_log_path());
    ASSERT_FALSE(log_.empty());
  }
  // Replaces the log file's contents (the logger writes nothing meanwhile).
  void write_log(const std::string& text) { std::ofstream(log_, std::ios::binary | std::ios::trunc) << text; }
  static QString box(ob::ErrorDialog& d) { return d.findChild<QPlainTextEdit*>("text")->toPlainText(); }
  static QPushButton* browse(ob::ErrorDialog& d) { return d.findChild<QPushButton*>("buttonBrowse"); }

  std::string log_;
};

TEST_F(ErrorDialogTest, ProductLineThenTheLogUnchanged) {
  // The file starts with its byte-order mark, which is no text to copy.
  write_log("\xef\xbb\xbf" "first line\nsecond \xc3\xa9 line\n");
  ob::ErrorDialog dialog(nullptr);
  EXPECT_EQ(dialog.windowTitle(), "Quillon 6 Error");
  EXPECT_EQ(dialog.findChild<QLabel*>("labelTitle")->text(), "An error has caused Quillon 6 to close");
  EXPECT_EQ(box(dialog), QString::fromUtf8("Quillon 6 v6.8 (linux x64)\n\nfirst line\nsecond \xc3\xa9 line\n"));
  EXPECT_TRUE(browse(dialog)->isEnabled());
  QPlainTextEdit* text = dialog.findChild<QPlainTextEdit*>("text");
  EXPECT_TRUE(text->isReadOnly());
  EXPECT_EQ(text->font().family(), "DejaVu Sans Mono");
  EXPECT_EQ(text->font().pointSize(), 10);
  EXPECT_TRUE(dialog.findChild<QPushButton*>("buttonClose")->isDefault());
}

TEST_F(ErrorDialogTest, AMissingLogIsSaidAndCannotBeBrowsed) {
  ASSERT_EQ(std::remove(log_.c_str()), 0);
  ob::ErrorDialog dialog(nullptr);
  EXPECT_EQ(box(dialog), QString::fromStdString("Quillon 6 v6.8 (linux x64)\n\nLog file does not exist: \n" + log_));
  EXPECT_FALSE(browse(dialog)->isEnabled());
}

// Browse Log where nothing can open a folder (no xdg-open on the PATH): the
// box names the folder of the log files. It used to do nothing visible.
TEST_F(ErrorDialogTest, BrowseWhereNothingOpensFoldersNamesTheFolder) {
  write_log("one line\n");
  ob::ErrorDialog dialog(nullptr);
  QTemporaryDir nothing;
  ASSERT_TRUE(nothing.isValid());
  const QByteArray path = qgetenv("PATH");
  qputenv("PATH", nothing.path().toUtf8());
  browse(dialog)->click();
  qputenv("PATH", path);
  EXPECT_EQ(box(dialog), QString::fromStdString("Quillon 6 v6.8 (linux x64)\n\none line\n\n"
                                                "The folder could not be opened. The log files are in:\n") +
                             QString::fromUtf8(folder_cstr(context_app_folder())));
}

// The old dialog put the whole file into the box: a long run's log froze it
// or ran the last window out of memory.
TEST_F(ErrorDialogTest, AFiftyMegabyteLogOpensWithItsTail) {
  {
    std::ofstream out(log_, std::ios::binary | std::ios::trunc);
    const std::string line(99, 'x');
    for (int i = 0; i < 500000; ++i) out << line << "\n";  // 50 MB
    out << "the last line\n";
  }
  ob::ErrorDialog dialog(nullptr);
  const QString text = box(dialog);
  const QString head = QString::fromStdString("Quillon 6 v6.8 (linux x64)\n\nThe log file is larger than 2 MB; its last "
                                              "lines follow. The whole log: " + log_ + "\n");
  ASSERT_TRUE(text.startsWith(head)) << text.left(300).toStdString();
  const QString tail = text.mid(head.size());
  EXPECT_LE(static_cast<uint64_t>(tail.size()), ob::ERRORDIALOG_MaxLogBytes);
  EXPECT_GT(static_cast<uint64_t>(tail.size()), ob::ERRORDIALOG_MaxLogBytes - 100);
  EXPECT_TRUE(tail.startsWith(QString(99, 'x') + "\n")) << "cut at a line start";
  EXPECT_TRUE(tail.endsWith("the last line\n"));
}

// Where the tail starts, by a limit of 10 bytes over small files.
TEST_F(ErrorDialogTest, TheTailStartsAtTheFirstWholeLine) {
  struct Case {
    const char* log;
    const char* shown;  // after the notice line, or the whole text
    bool notice;
  } cases[] = {
      {"", "", false},
      {"0123456789", "0123456789", false},      // exactly the limit: whole
      {"abc\n012345678\n", "012345678\n", true},  // the tail starts on a line
      {"abcdef\nxy\n0123\n", "xy\n0123\n", true},  // mid-line: the partial line goes
      {"0123456789abcdef", "6789abcdef", true},  // one line longer than the limit
  };
  for (const Case& c : cases) {
    write_log(c.log);
    QString out;
    ASSERT_TRUE(ob::ErrorDialog::logText(log_.c_str(), 10, out)) << c.log;
    const QString notice = QString::fromStdString("The log file is larger than 10 bytes; its last lines follow. The whole log: " +
                                                  log_ + "\n");
    EXPECT_EQ(out, (c.notice ? notice : QString()) + c.shown) << c.log;
  }
  QString out = "stale";
  EXPECT_FALSE(ob::ErrorDialog::logText((log_ + ".missing").c_str(), 10, out));
  EXPECT_TRUE(out.isEmpty());
}

}  // namespace
