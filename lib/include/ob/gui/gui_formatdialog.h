#pragma once
// FormatDialog: asks twice before the memory cards of the selected cameras are formatted
// (cameraFormat and cameraFormatAll): the Format button is enabled only while the
// confirmation box is ticked, and pressing it asks once more in a warning.
// exec returns QDialog::Accepted only after both. The dialog only asks; the
// caller sends the command. Built on the stack with the main window as
// parent; each exec starts unconfirmed.
#include "ob/gui/gui_dialog.h"

namespace Ui {
class FormatDialog;
}

namespace ob {

class FormatDialog : public Dialog {
  Q_OBJECT

 public:
  explicit FormatDialog(QWidget* parent);
  ~FormatDialog() override;

 public slots:
  int exec() override;
  void accept() override;

 private:
  Ui::FormatDialog* m_ui;
};

}  // namespace ob
