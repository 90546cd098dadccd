#pragma once
// CleanDialog: asks twice before the download folders of the selected nodes are deleted
// (nodeClean, nodeCleanLocal, nodeCleanRemote and nodeCleanAll): the Clean button is enabled only while the
// confirmation box is ticked, and pressing it asks once more in a warning.
// exec returns QDialog::Accepted only after both. The dialog only asks; the
// caller sends the command. Built on the stack with the main window as
// parent; each exec starts unconfirmed.
#include "ob/gui/gui_dialog.h"

namespace Ui {
class CleanDialog;
}

namespace ob {

class CleanDialog : public Dialog {
  Q_OBJECT

 public:
  explicit CleanDialog(QWidget* parent);
  ~CleanDialog() override;

 public slots:
  int exec() override;
  void accept() override;

 private:
  Ui::CleanDialog* m_ui;
};

}  // namespace ob
