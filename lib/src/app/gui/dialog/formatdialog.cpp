/*
 * Asks twice before memory cards are formatted: the tick box enables the button, and the button
 * opens a warning. exec clears both first, so a reused dialog starts unconfirmed.
 */
#include "ob/gui/gui_formatdialog.h"

#include "confirm_gate.h"
#include "ui_formatdialog.h"

namespace ob {

FormatDialog::FormatDialog(QWidget* parent) : Dialog(parent, "Format Memory Card"), m_ui(new Ui::FormatDialog) {
  m_ui->setupUi(this);
  connect(m_ui->buttonFormat, &QPushButton::clicked, this, &FormatDialog::accept);
  connect(m_ui->buttonCancel, &QPushButton::clicked, this, &FormatDialog::reject);
  connect(m_ui->checkConfirmation, &QCheckBox::toggled, m_ui->buttonFormat, &QPushButton::setEnabled);
}

FormatDialog::~FormatDialog() { delete m_ui; }

int FormatDialog::exec() {
  confirm_gate_reset(m_ui->buttonFormat, m_ui->checkConfirmation);
  return Dialog::exec();
}

// Declining the warning rejects the whole dialog instead of returning to it.
void FormatDialog::accept() {
  if (confirm_gate_ask(this, "Format Memory Card", tr("Please confirm you really want to format the memory cards."))) {
    Dialog::accept();
  } else {
    Dialog::reject();
  }
}

}  // namespace ob
