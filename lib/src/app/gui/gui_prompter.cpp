#include "ob/gui/gui_prompter.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>

namespace ob {

namespace {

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
  return box->exec() == QMessageBox::Ok;
}

bool realFolder(QWidget* parent, const QString& caption, const QString& start, QString& answer) {
  const QString folder = QFileDialog::getExistingDirectory(parent, caption, start, QFileDialog::ShowDirsOnly);
  if (folder.isEmpty()) return false;
  answer = folder;
  return true;
}

bool realItem(QWidget* parent, const QString& title, const QString& label, const QStringList& items, int current,
              QString& answer) {
  bool ok = false;
  const QString chosen = QInputDialog::getItem(parent, title, label, items, current, false, &ok);
  if (ok) answer = chosen;
  return ok;
}

constexpr GuiPrompter kReal = {realText, realInteger, realWarning, realCritical, realFolder, realItem};

}  // namespace

GuiPrompter& gui_prompter() {
  static GuiPrompter prompter = kReal;
  return prompter;
}

const GuiPrompter& gui_prompter_real() { return kReal; }

}  // namespace ob
