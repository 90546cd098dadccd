#pragma once
// CameraLostDialog: the popup that says a camera was lost. A placeholder until the dialog is built: an
// empty dialog with the class and object names, which the window shows where
// the dialog belongs.
#include <QDialog>

namespace ob {

class CameraLostDialog : public QDialog {
  Q_OBJECT

 public:
  explicit CameraLostDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("CameraLostDialog"));
    setProperty("placeholder", true);
    setWindowTitle(QStringLiteral("CameraLostDialog"));
  }
};

}  // namespace ob
