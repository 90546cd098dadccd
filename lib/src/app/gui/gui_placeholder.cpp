// A panel that is not built yet: its names and a plain note.
#include "ob/gui/gui_placeholder.h"

#include <QLabel>
#include <QVBoxLayout>

namespace ob {

PlaceholderPanel::PlaceholderPanel(const char* name, QWidget* parent) : QWidget(parent) {
  setObjectName(QString::fromUtf8(name));
  setProperty("placeholder", true);
  m_layout = new QVBoxLayout(this);
  m_label = new QLabel(tr("%1 (placeholder)").arg(QString::fromUtf8(name)), this);
  m_label->setTextFormat(Qt::PlainText);
  m_label->setAlignment(Qt::AlignCenter);
  m_label->setObjectName(QStringLiteral("placeholderLabel"));
  m_layout->addWidget(m_label);
}

QSize PlaceholderPanel::minimumSizeHint() const { return QWidget::minimumSizeHint().expandedTo(QSize(240, 140)); }

}  // namespace ob
