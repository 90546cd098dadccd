// The options dialog: construction, showing, and writing back on Apply or OK.
#include <QPushButton>
#include <QTabWidget>

#include "ob/app/app_context.h"
#include "ob/core/core_args.h"
#include "ob/gui/gui_dialog_options.h"
#include "ui_optionsdialog.h"

namespace ob {

OptionsDialog::OptionsDialog(QWidget* parent) : Dialog(parent, "Options"), m_ui(new Ui::OptionsDialog) {
  const productinfo_t* product = product_info();
  setWindowTitle(tr("%1 Options").arg(QString::fromUtf8(product != nullptr ? product->display_name : "")));
  m_ui->setupUi(this);
  m_ui->tabs->setCurrentIndex(0);
  buildShortcutTree();
  connect(m_ui->buttonApply, &QPushButton::clicked, this, &OptionsDialog::handleApply);
  connect(m_ui->check_legacyShortcuts, &QCheckBox::toggled, this, &OptionsDialog::handleLegacyShortcuts);
  connect(m_ui->buttonResetShortcuts, &QPushButton::clicked, this, &OptionsDialog::handleResetShortcuts);
}

OptionsDialog::~OptionsDialog() { delete m_ui; }

void OptionsDialog::show() {
  populate();
  QWidget::show();
}

void OptionsDialog::accept() {
  handleApply();
  QDialog::accept();
}

void OptionsDialog::populate() { populateShortcuts(); }

void OptionsDialog::handleApply() {
  AppContext ctx;
  if (!ctx.isValid()) return;
  applyShortcuts();
  // Saved before it is published: what the program runs with is on disk.
  ctx.options().save();
  ctx.options().apply(ctx.grid());
}

}  // namespace ob
