// The star control and the Rating column's editor of the photo table.
#include "ob/gui/gui_photorating.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace ob {

// Mouse tracking delivers move events with no button held; without it the hover preview would only
// follow a drag.
PhotoRatingWidget::PhotoRatingWidget(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("ratingWidget"));
  setAttribute(Qt::WA_MouseTracking);
  setCursor(Qt::PointingHandCursor);
}

// Uses the same factor of 1.1 that paintEvent() applies to the font, so the enlarged stars have a
// row to match: a font height of 20 gives 22.
int PhotoRatingWidget::starHeight() const { return static_cast<int>(QFontMetrics(font()).height() * 1.1); }

QSize PhotoRatingWidget::sizeHint() const { return QSize(5 * starWidth(), starHeight()); }

// Gives 0 to 4, or -1 outside the stars. A negative x is refused before the division, which rounds
// towards zero and would turn -3 / 20 into star 0. With stars 20 wide, x = 45 is star 2 and x =
// 100 is past the last.
int PhotoRatingWidget::starAt(const QPoint& point) const {
  if (point.y() < 0 || point.y() >= height()) return -1;
  const int w = starWidth();
  if (point.x() < 0 || w <= 0) return -1;
  const int star = point.x() / w;
  return star < 5 ? star : -1;
}

void PhotoRatingWidget::setRating(int value) {
  const int rating = static_cast<unsigned>(value) > 5u ? 5 : value;
  if (rating == m_rating) return;
  m_rating = rating;
  update();
}

// Only emits: m_rating and the picture stay as they are until setRating() is called. With a rating
// of 3, the third star emits 0 and the fourth emits 4.
void PhotoRatingWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const int star = starAt(event->position().toPoint());
  if (star < 0) return;
  // The star of the current rating takes it away.
  emit ratingClicked(star + 1 == m_rating ? 0 : star + 1);
}

void PhotoRatingWidget::mouseMoveEvent(QMouseEvent* event) {
  const int star = starAt(event->position().toPoint());
  if (star == m_hoverStar) return;
  m_hoverStar = star;
  update();
}

void PhotoRatingWidget::leaveEvent(QEvent*) {
  if (m_hoverStar == -1) return;
  m_hoverStar = -1;
  update();
}

void PhotoRatingWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::TextAntialiasing);
  QFont f = painter.font();
  // A font sized in pixels reports a point size of -1 and keeps its size.
  if (f.pointSizeF() > 0) f.setPointSizeF(f.pointSizeF() * 1.1);
  painter.setFont(f);
  const bool hovering = m_hoverStar >= 0;
  // While hovering, the stars preview what a click would choose, whatever the rating: star 2 under
  // the pointer fills three.
  const int count = hovering ? m_hoverStar + 1 : m_rating;
  const QColor highlight(255, 217, 51);
  const QColor normal = palette().color(QPalette::WindowText);
  const int w = starWidth();
  const int h = starHeight();
  for (int i = 0; i < 5; ++i) {
    painter.setPen(hovering && i < count ? highlight : normal);
    painter.drawText(QRect(w * i, 0, w, h), Qt::AlignLeft | Qt::AlignVCenter,
                     i < count ? QStringLiteral("\u2605") : QStringLiteral("\u2606"));
  }
}

PhotoRatingDelegate::PhotoRatingDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

QWidget* PhotoRatingDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const {
  auto* combo = new QComboBox(parent);
  // "Clear" comes first so that an item's index equals its rating; setEditorData() relies on this.
  combo->addItem(tr("Clear"), 0);
  for (int i = 1; i <= 5; ++i) combo->addItem(QString::number(i), i);
  // Activation, not a change of the current item: picking the value the
  // photo already has still ends the edit.
  connect(combo, &QComboBox::activated, this, &PhotoRatingDelegate::closeWidgetEditor);
  return combo;
}

void PhotoRatingDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  auto* combo = qobject_cast<QComboBox*>(editor);
  if (combo == nullptr) return;
  const int value = std::clamp(index.data(Qt::EditRole).toInt(), 0, 5);
  combo->setCurrentIndex(value);
  combo->showPopup();
}

void PhotoRatingDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
  auto* combo = qobject_cast<QComboBox*>(editor);
  if (combo == nullptr) return;
  // Stores the number kept with the item, not its text, so "Clear" writes 0.
  model->setData(index, combo->currentData(Qt::UserRole), Qt::EditRole);
}

// The editor is known only as the sender, so this works only as a slot of its signal. The commit
// goes first, while the editor still holds the value to be read.
void PhotoRatingDelegate::closeWidgetEditor() {
  auto* editor = qobject_cast<QWidget*>(sender());
  emit commitData(editor);
  emit closeEditor(editor, QAbstractItemDelegate::NoHint);
}

}  // namespace ob
