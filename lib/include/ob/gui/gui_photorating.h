#pragma once
// The two ways the photo table rates photos (0: none, 1 to 5 stars).
// PhotoRatingWidget: five stars; a left click on a star emits ratingClicked
// with that star's rating, or 0 when it is the current one. It never changes
// its own rating: the value comes back through setRating once the photo row
// changed. PhotoRatingDelegate: the Rating column's drop-down editor, which
// opens dropped down and hands the chosen value to the model (a re-picked
// current value too). GUI thread only.
#include <QStyledItemDelegate>
#include <QWidget>

namespace ob {

class PhotoRatingWidget : public QWidget {
  Q_OBJECT

 public:
  explicit PhotoRatingWidget(QWidget* parent);
  int rating() const { return m_rating; }
  // The star under a point, 0 to 4, or -1 outside every star.
  int starAt(const QPoint& point) const;
  QSize sizeHint() const override;

 public slots:
  // Values above 5, and negative ones, show five stars.
  void setRating(int value);

 signals:
  void ratingClicked(int rating);

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  int starHeight() const;
  int starWidth() const { return starHeight() + 2; }

  int m_rating = 0;
  int m_hoverStar = -1;
};

class PhotoRatingDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  explicit PhotoRatingDelegate(QObject* parent);
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

 public slots:
  void closeWidgetEditor();
};

}  // namespace ob
