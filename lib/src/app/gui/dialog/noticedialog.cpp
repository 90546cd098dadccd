#include "ob/gui/gui_dialog_notice.h"

#include <QIcon>
#include <QScrollArea>

#include "ob/app/app_notice.h"
#include "ob/app/app_shell.h"
#include "ob/core/core_args.h"
#include "ui_noticedialog.h"

namespace ob {

NoticeDialog::NoticeDialog(const Notice& notice, bool manual, QWidget* parent)
    : Dialog(parent, "Notice"), m_ui(new Ui::NoticeDialog) {
  setWindowTitle(QString::fromUtf8(string_cstr(notice.title)));
  m_ui->setupUi(this);
  const productinfo_t* product = product_info();
  const QIcon icon(QString::fromUtf8(product != nullptr && product->icon_path != nullptr ? product->icon_path : ""));
  m_ui->label_Logo->setPixmap(icon.pixmap(64, 64));
  m_ui->label_Logo->setAlignment(Qt::AlignCenter);
  m_ui->label_Title->setText(QString::fromUtf8(string_cstr(notice.title)));
  m_ui->label_Message->setText(QString::fromUtf8(string_cstr(notice.message)));
  // The label must not open links itself: Qt would hand any scheme (file:,
  // a custom handler) to the desktop. The form keeps openExternalLinks off;
  // set it here as well, so an edit of the form cannot bring it back.
  m_ui->label_Message->setOpenExternalLinks(false);
  // A long message wraps at the area's width and scrolls inside the dialog,
  // which stays within the screen with its buttons on it.
  auto* scroll = new QScrollArea(this);
  scroll->setObjectName(QStringLiteral("scroll_Message"));
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  // The layout hands back the label's old item, which is ours to delete.
  delete m_ui->verticalLayout_2->replaceWidget(m_ui->label_Message, scroll);
  scroll->setWidget(m_ui->label_Message);
  connect(m_ui->label_Message, &QLabel::linkActivated, this, &NoticeDialog::openMessageLink);
  m_link = notice.link;
  if (string_is_empty(m_link)) {
    m_ui->button_Link->hide();
  } else if (!string_is_empty(notice.linkText)) {
    m_ui->button_Link->setText(QString::fromUtf8(string_cstr(notice.linkText)));
  }
  if (manual) {
    m_ui->check_Dismiss->hide();
    m_ui->button_Later->setText(tr("Close"));
  }
  connect(m_ui->button_Link, &QPushButton::clicked, this, &NoticeDialog::handleLearnMore);
  connect(m_ui->button_Later, &QPushButton::clicked, this, &NoticeDialog::handleRemindLater);
}

NoticeDialog::~NoticeDialog() { delete m_ui; }

void NoticeDialog::handleLearnMore() {
  open_url(string_cstr(m_link));
  accept();
}

void NoticeDialog::handleRemindLater() {
  m_remindLater = 1;
  accept();
}

bool NoticeDialog::isDismissed() const { return m_ui->check_Dismiss->isChecked(); }

void NoticeDialog::openMessageLink(const QString& link) { open_url(link.toUtf8().constData()); }

}  // namespace ob
