/*
 * Asks before photos are deleted, and whether their files go too. confirm is the entry point and
 * can answer without opening the dialog.
 */
#include "ob/gui/gui_deletedialog.h"

#include "ob/app/app_context.h"
#include "ob/app/app_options.h"
#include "ui_deletedialog.h"

namespace ob {

DeleteDialog::DeleteDialog(QWidget* parent) : Dialog(parent, "Delete Photos"), m_ui(new Ui::DeleteDialog) {
  m_ui->setupUi(this);
  connect(m_ui->buttonDelete, &QPushButton::clicked, this, &QDialog::accept);
  connect(m_ui->buttonCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(m_ui->checkConfirmation, &QCheckBox::toggled, m_ui->buttonDelete, &QPushButton::setEnabled);
}

DeleteDialog::~DeleteDialog() { delete m_ui; }

// The result pairs "go ahead" with "delete files". An invalid selection gives no to both; with
// confirmation switched off, the stored file option is used as it is.
DeleteDialog::Choice DeleteDialog::confirm(const PhotoSelection& selection) {
  if (!selection.isValid()) return {false, false};
  const Options& options = AppContext().options();
  const bool all = selection.mode == PHOTOSELECTIONMODE_All;
  // Deleting everything is always asked, whatever the option says.
  if (!options.confirmDeleteOperations && !all) return {true, options.deleteFilesFromDisk};
  // Disabled directly, because unticking a box that is already clear emits no toggled signal.
  m_ui->buttonDelete->setEnabled(false);
  m_ui->checkConfirmation->setChecked(false);
  m_ui->checkDeleteFiles->setChecked(options.deleteFilesFromDisk);
  if (all) {
    m_ui->labelInfo->setText(tr("This will delete ALL photos."));
  } else if (selection.mode == PHOTOSELECTIONMODE_Single || selection.photoIds.size() == 1) {
    m_ui->labelInfo->setText(tr("This will delete 1 photo."));
  } else {
    m_ui->labelInfo->setText(tr("This will delete %1 photos.").arg(selection.photoIds.size()));
  }
  const bool accepted = exec() == QDialog::Accepted;
  // The file choice is returned even after Cancel, so callers must check the first value.
  return {accepted, m_ui->checkDeleteFiles->isChecked()};
}

}  // namespace ob
