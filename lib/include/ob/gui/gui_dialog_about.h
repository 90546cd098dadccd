#pragma once
// AboutDialog: the about dialog. A placeholder until the dialog is built: an
// empty dialog with the class and object names, which the window shows where
// the dialog belongs.
#include "ob/gui/gui_dialog.h"

namespace ob {

class AboutDialog : public Dialog {
  Q_OBJECT

 public:
  explicit AboutDialog(QWidget* parent) : Dialog(parent, "AboutDialog") {
    setObjectName(QStringLiteral("AboutDialog"));
    setProperty("placeholder", true);
  }
};

}  // namespace ob
