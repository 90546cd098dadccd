#pragma once
// The questions the command slots and the confirmation dialogs ask the user,
// reached through one table of function pointers: the real ones run Qt's
// modal input and message boxes, and tests put a recorder in their place
// that notes each question and gives a scripted answer. Every message box
// shows its text as plain text: the texts carry photo, camera and node names
// that come from outside (a barcode can name a photo), and Qt would otherwise
// take a text with markup as rich text, links and pictures included.
// GUI thread only.
#include <QColor>
#include <QString>
#include <QStringList>

class QWidget;

namespace ob {

struct GuiPrompter {
  // A line of text (QInputDialog::getText, echo mode Normal), pre-filled with
  // `value`. False when cancelled; `answer` is then left alone.
  bool (*text)(QWidget* parent, const QString& title, const QString& label, const QString& value, QString& answer);
  // A whole number between `min` and `max` in steps of 1
  // (QInputDialog::getInt), starting at `value`. False when cancelled.
  bool (*integer)(QWidget* parent, const QString& title, const QString& label, int value, int min, int max,
                  int& answer);
  // A warning with OK and Cancel, Cancel the default: true only for OK.
  bool (*warning)(QWidget* parent, const QString& title, const QString& text);
  // A critical question with Ok and Cancel on a box that deletes itself when
  // closed: true only for Ok.
  bool (*critical)(QWidget* parent, const QString& title, const QString& text);
  // An existing folder (QFileDialog::getExistingDirectory, folders only),
  // starting in `start`. False when cancelled.
  bool (*folder)(QWidget* parent, const QString& caption, const QString& start, QString& answer);
  // One of `items` (QInputDialog::getItem, not editable), the one at
  // `current` preselected. False when cancelled.
  bool (*item)(QWidget* parent, const QString& title, const QString& label, const QStringList& items, int current,
               QString& answer);
  // A warning with two standard buttons (QMessageBox::StandardButton values),
  // `decline` the default: true only for `accept`.
  bool (*choice)(QWidget* parent, const QString& title, const QString& text, int accept, int decline);
  // An existing file (QFileDialog::getOpenFileName), starting at `start`,
  // with the name filters `filter` ("Images (*.png);;All Files (*)").
  // False when cancelled.
  bool (*file)(QWidget* parent, const QString& caption, const QString& start, const QString& filter,
               QString& answer);
  // A program file: as `file`, offering the files the user may run, or all
  // files. False when cancelled.
  bool (*program)(QWidget* parent, const QString& caption, const QString& start, QString& answer);
  // A colour (QColorDialog::getColor, no alpha), starting at `initial`.
  // False when cancelled.
  bool (*colour)(QWidget* parent, const QString& title, const QColor& initial, QColor& answer);
};

// The process's table, filled with the real questions.
GuiPrompter& gui_prompter();
// The real questions, for putting them back.
const GuiPrompter& gui_prompter_real();

}  // namespace ob
