/*
 * Asks twice before a clean: the tick box enables the button, and the button opens a warning. exec
 * clears both first, so a reused dialog starts unconfirmed.
 */
#include "ob/gui/gui_cleandialog.h"

#include "confirm_gate.h"
#include "ui_cleandialog.h"

namespace ob {

CleanDialog::CleanDialog(QWidget* parent) : Dialog(parent, "Clean Photo Downloads"), m_ui(new Ui::CleanDialog) {
  m_ui->setupUi(this);
  connect(m_ui->buttonClean, &QPushButton::clicked, this, &CleanDialog::accept);
  connect(m_ui->buttonCancel, &QPushButton::clicked, this, &CleanDialog::reject);
  connect(m_ui->checkConfirmation, &QCheckBox::toggled, m_ui->buttonClean, &QPushButton::setEnabled);
}

CleanDialog::~CleanDialog() { delete m_ui; }

int CleanDialog::exec() {
  confirm_gate_reset(m_ui->buttonClean, m_ui->checkConfirmation);
  return Dialog::exec();
}

// Declining the warning rejects the whole dialog instead of returning to it.
void CleanDialog::accept() {
  if (confirm_gate_ask(this, "Clean Photo Downloads", tr("Please confirm you really want to clean selected nodes."))) {
    Dialog::accept();
  } else {
    Dialog::reject();
  }
}

}  // namespace ob
