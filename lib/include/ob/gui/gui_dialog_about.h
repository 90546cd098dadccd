#pragma once
// AboutDialog: the about dialog. A placeholder until the dialog is built: an
// empty dialog with the class and object names, which the window shows where
// the dialog belongs.
#include <QDialog>

namespace ob {

class AboutDialog : public QDialog {
  Q_OBJECT

 public:
  explicit AboutDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AboutDialog"));
    setProperty("placeholder", true);
    setWindowTitle(QStringLiteral("AboutDialog"));
  }
};

}  // namespace ob
