#pragma once
// CameraLostDialog: the popup that says a camera was lost. A placeholder until the dialog is built: an
// empty dialog with the class and object names, which the window shows where
// the dialog belongs.
#include "ob/gui/gui_dialog.h"

namespace ob {

class CameraLostDialog : public Dialog {
  Q_OBJECT

 public:
  explicit CameraLostDialog(QWidget* parent) : Dialog(parent, "CameraLostDialog") {
    setObjectName(QStringLiteral("CameraLostDialog"));
    setProperty("placeholder", true);
  }
};

}  // namespace ob
