#pragma once
// FilteredCameraModel: the proxy every camera view puts in front of the camera
// model. Three independent filters, all off at the start: a set of accepted
// statuses (empty: every status), and a group name and a node name, each with a
// switch of its own; a name is kept while its switch is off. Names compare
// exactly (case and blanks count; an empty name matches cameras without one).
// Every slot filters again, also with the value it already holds. Rows whose
// sort cells are equal keep the source's order, so a camera whose status goes
// Busy and back to Ready returns to its place.
#include <QSet>
#include <QSortFilterProxyModel>
#include <QString>

namespace ob {

class FilteredCameraModel : public QSortFilterProxyModel {
  Q_OBJECT

 public:
  // source: the application's camera model (CameraGridModel).
  explicit FilteredCameraModel(QAbstractItemModel* source, QObject* parent = nullptr);
  ~FilteredCameraModel() override;

 public slots:
  void filterGroup(bool filter);
  void filterNode(bool filter);
  void setStatuses(const QSet<int>& statuses);
  void setGroup(const QString& group);
  void setNode(const QString& node);

 protected:
  bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
  bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

 private:
  void refilter();

  bool m_filterGroup = false;
  bool m_filterNode = false;
  QSet<int> m_statuses;
  QString m_group;
  QString m_node;
};

}  // namespace ob
