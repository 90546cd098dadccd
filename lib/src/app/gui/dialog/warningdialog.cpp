/*
 * Shows a modal warning with a check box that switches it off; ask runs the dialog and returns
 * whether the warning should appear again, which the caller has to remember.
 */
#include "ob/gui/gui_dialog_warning.h"

#include "ui_warningdialog.h"

namespace ob {

WarningDialog::WarningDialog(const QString& title, const QString& description, bool showAgain, QWidget* parent)
    : Dialog(parent, "Warning"), m_ui(new Ui::WarningDialog) {
  m_ui->setupUi(this);
  m_ui->label_Title->setText(title);
  m_ui->label_Description->setText(description);
  // The box means "do not show again", the opposite of showAgain, so the value is negated here and
  // again when read.
  m_ui->check_DisableWarning->setChecked(!showAgain);
  connect(m_ui->button_Close, &QPushButton::clicked, this, &QDialog::accept);
}

WarningDialog::~WarningDialog() { delete m_ui; }

bool WarningDialog::showAgain() const { return !m_ui->check_DisableWarning->isChecked(); }

bool WarningDialog::ask(const QString& title, const QString& description, bool showAgain, QWidget* parent) {
  WarningDialog dialog(title, description, showAgain, parent);
  // Whatever way it closes (Close, Escape, the title bar), the box holds the answer.
  dialog.exec();
  return dialog.showAgain();
}

}  // namespace ob
