#pragma once
// DeleteDialog: asks before photos are deleted (photoDelete, photoDeleteAll)
// and whether their files go from the download folder too. confirm decides
// whether to ask at all: nothing selected is never confirmed; with the option
// confirmDeleteOperations off only a deletion of all photos is asked, any
// other goes ahead with the option deleteFilesFromDisk. The dialog writes no
// option back: the box affects this deletion only. Built on the stack with
// the main window as parent.
#include "ob/grid/grid_selection.h"
#include "ob/gui/gui_dialog.h"

namespace Ui {
class DeleteDialog;
}

namespace ob {

class DeleteDialog : public Dialog {
  Q_OBJECT

 public:
  struct Choice {
    bool confirmed;
    bool deleteFiles;
  };

  explicit DeleteDialog(QWidget* parent);
  ~DeleteDialog() override;

  Choice confirm(const PhotoSelection& selection);

 private:
  Ui::DeleteDialog* m_ui;
};

}  // namespace ob
