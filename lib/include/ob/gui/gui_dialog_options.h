#pragma once
// OptionsDialog: the options dialog. A placeholder until the dialog is built: an
// empty dialog with the class and object names, which the window shows where
// the dialog belongs.
#include <QDialog>

namespace ob {

class OptionsDialog : public QDialog {
  Q_OBJECT

 public:
  explicit OptionsDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("OptionsDialog"));
    setProperty("placeholder", true);
    setWindowTitle(QStringLiteral("OptionsDialog"));
  }
};

}  // namespace ob
