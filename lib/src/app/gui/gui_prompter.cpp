/*
 * Asks the user for texts, numbers, choices, paths and colours through Qt's modal dialogs, each
 * wrapped in a function that returns whether the user accepted. The functions are gathered in a
 * constant table. Callers reach them through a second, changeable table that starts as a copy of
 * it, so single entries can be replaced while the real ones stay available.
 */
#include "ob/gui/gui_prompter.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>

namespace ob {

namespace {

// The ok flag decides, not the text: an accepted empty line is an answer, and a cancelled dialog
// leaves the caller's value alone.
bool realText(QWidget* parent, const QString& title, const QString& label, const QString& value, QString& answer) {
  bool ok = false;
  const QString text = QInputDialog::getText(parent, title, label, QLineEdit::Normal, value, &ok);
  if (ok) answer = text;
  return ok;
}

bool realInteger(QWidget* parent, const QString& title, const QString& label, int value, int min, int max,
                 int& answer) {
  bool ok = false;
  const int number = QInputDialog::getInt(parent, title, label, value, min, max, 1, &ok);
  if (ok) answer = number;
  return ok;
}

// Cancel is the default button, so pressing Enter without reading does not accept.
bool realWarning(QWidget* parent, const QString& title, const QString& text) {
  QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok | QMessageBox::Cancel, parent);
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(QMessageBox::Cancel);
  return box.exec() == QMessageBox::Ok;
}

bool realCritical(QWidget* parent, const QString& title, const QString& text) {
  // On the heap and deleted on close: the parent may go away while it is
  // open (the window closing under a nested event loop).
  QPointer<QMessageBox> box = new QMessageBox(parent);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
  box->setWindowTitle(title);
  box->setTextFormat(Qt::PlainText);
  box->setText(text);
  box->setModal(true);
  box->setIcon(QMessageBox::Critical);
  // The box deletes itself on closing, so only the value returned by exec() is used after it.
  return box->exec() == QMessageBox::Ok;
}

bool realFolder(QWidget* parent, const QString& caption, const QString& start, QString& answer) {
  const QString folder = QFileDialog::getExistingDirectory(parent, caption, start, QFileDialog::ShowDirsOnly);
  if (folder.isEmpty()) return false;
  answer = folder;
  return true;
}

// The list is not editable, so the answer is one of the given items.
bool realItem(QWidget* parent, const QString& title, const QString& label, const QStringList& items, int current,
              QString& answer) {
  bool ok = false;
  const QString chosen = QInputDialog::getItem(parent, title, label, items, current, false, &ok);
  if (ok) answer = chosen;
  return ok;
}

// Both buttons come as QMessageBox::StandardButton values. The box offers the two together, and a
// result other than accept counts as declined.
bool realChoice(QWidget* parent, const QString& title, const QString& text, int accept, int decline) {
  QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::StandardButtons(QFlag(accept | decline)), parent);
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(QMessageBox::StandardButton(decline));
  return box.exec() == accept;
}

bool realFile(QWidget* parent, const QString& caption, const QString& start, const QString& filter,
              QString& answer) {
  const QString file = QFileDialog::getOpenFileName(parent, caption, start, filter);
  if (file.isEmpty()) return false;
  answer = file;
  return true;
}

bool realProgram(QWidget* parent, const QString& caption, const QString& start, QString& answer) {
  // Programs are told by their permission here, not by a name pattern: the
  // first filter lists what the user may run, the second everything.
  const QString programs = QFileDialog::tr("Programs (*)");
  const QString all = QFileDialog::tr("All Files (*)");
  QFileDialog dialog(parent, caption, start);
  // Qt's own dialog is needed because a platform dialog need not honour the QDir filter set below.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilters({programs, all});
  const QDir::Filters shown = QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot;
  dialog.setFilter(shown | QDir::Executable);
  // Both name filters match every file, so the permission has to be switched by hand whenever the
  // user changes the filter.
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, shown, programs](const QString& f) {
    dialog.setFilter(f == programs ? shown | QDir::Executable : shown);
  });
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  answer = dialog.selectedFiles().first();
  return !answer.isEmpty();
}

bool realColour(QWidget* parent, const QString& title, const QColor& initial, QColor& answer) {
  const QColor colour = QColorDialog::getColor(initial, parent, title);
  if (!colour.isValid()) return false;
  answer = colour;
  return true;
}

// Filled by position: the order must follow the struct's members. realWarning and realCritical
// have the same signature, so swapping them would still compile.
constexpr GuiPrompter kReal = {realText,   realInteger, realWarning, realCritical, realFolder,
                               realItem,   realChoice,  realFile,    realProgram,  realColour};

}  // namespace

// One table for the whole process, copied on the first call; a replaced entry stays until it is
// put back, for which gui_prompter_real() has the originals.
GuiPrompter& gui_prompter() {
  static GuiPrompter prompter = kReal;
  return prompter;
}

const GuiPrompter& gui_prompter_real() { return kReal; }

}  // namespace ob
