#pragma once
// OptionsDialog: the options dialog. A placeholder until the dialog is built: an
// empty dialog with the class and object names, which the window shows where
// the dialog belongs.
#include "ob/gui/gui_dialog.h"

namespace ob {

class OptionsDialog : public Dialog {
  Q_OBJECT

 public:
  explicit OptionsDialog(QWidget* parent) : Dialog(parent, "OptionsDialog") {
    setObjectName(QStringLiteral("OptionsDialog"));
    setProperty("placeholder", true);
  }
};

}  // namespace ob
