/*
 * Fills the about box once, at construction, from the product descriptor. A missing descriptor or
 * a null field becomes an empty string, so the window still opens with blank labels.
 */
#include "ob/gui/gui_dialog_about.h"

#include <QIcon>

#include "ob/core/core_args.h"
#include "ui_aboutdialog.h"

namespace ob {

namespace {

QString descriptor_text(const char* text) { return QString::fromUtf8(text != nullptr ? text : ""); }

}  // namespace

// Turns "A\n\nB" into two centred paragraphs, A and B: empty lines are skipped, and null credit
// gives an empty string. Escaping happens line by line, so markup in the credit shows as plain
// text.
QString AboutDialog::creditHtml(const char* credit) {
  QString html;
  const QStringList lines = descriptor_text(credit).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  for (const QString& line : lines) html += QStringLiteral("<p align=\"center\">%1</p>").arg(line.toHtmlEscaped());
  return html;
}

AboutDialog::AboutDialog(QWidget* parent) : Dialog(parent, "About"), m_ui(new Ui::AboutDialog) {
  const productinfo_t* product = product_info();
  setWindowTitle(tr("About %1").arg(descriptor_text(product != nullptr ? product->display_name : nullptr)));
  m_ui->setupUi(this);
  m_ui->label_17->setText(creditHtml(product != nullptr ? product->maker_credit : nullptr));
  m_ui->label_version->setText(descriptor_text(product != nullptr ? product->version : nullptr));
  const QIcon logo(descriptor_text(product != nullptr ? product->logo_path : nullptr));
  m_ui->label_logo->setPixmap(logo.pixmap(QSize(384, 128), QIcon::Normal, QIcon::Off));
  m_ui->label_logo->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
  // The address is the descriptor's own, so it is both the target and the text.
  const QString address = descriptor_text(product != nullptr ? product->support_address : nullptr).toHtmlEscaped();
  // One arg() call replaces both %1 marks. The address was escaped above because it lands inside a
  // quoted attribute as well as in the text.
  m_ui->label_supportWebsite->setText(QStringLiteral("<CENTER><A href=\"%1\">%1</A></CENTER>").arg(address));
  connect(m_ui->button_OK, &QPushButton::clicked, this, &QWidget::close);
}

AboutDialog::~AboutDialog() { delete m_ui; }

}  // namespace ob
