#include "ob/gui/gui_camerafilter.h"

#include "ob/core/core_vocab.h"
#include "ob/gui/gui_cameramodel.h"

namespace ob {

FilteredCameraModel::FilteredCameraModel(QAbstractItemModel* source, QObject* parent) : QSortFilterProxyModel(parent) {
  setSourceModel(source);
}

FilteredCameraModel::~FilteredCameraModel() = default;

// Qt 6.4 has no begin/endFilterChange: the rows are filtered again whole.
void FilteredCameraModel::refilter() { invalidateRowsFilter(); }

void FilteredCameraModel::filterGroup(bool filter) {
  m_filterGroup = filter;
  refilter();
}
void FilteredCameraModel::filterNode(bool filter) {
  m_filterNode = filter;
  refilter();
}
void FilteredCameraModel::setStatuses(const QSet<int>& statuses) {
  m_statuses = statuses;
  refilter();
}
void FilteredCameraModel::setGroup(const QString& group) {
  m_group = group;
  refilter();
}
void FilteredCameraModel::setNode(const QString& node) {
  m_node = node;
  refilter();
}

bool FilteredCameraModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
  const QAbstractItemModel* source = sourceModel();
  auto cell = [&](int column) { return source->index(sourceRow, column, sourceParent).data().toString(); };
  if (!m_statuses.isEmpty()) {
    const int status = CameraStatus_from_string(cell(CameraGridModel::Status).toUtf8().constData());
    if (!m_statuses.contains(status)) return false;
  }
  if (m_filterGroup && cell(CameraGridModel::Group) != m_group) return false;
  if (m_filterNode && cell(CameraGridModel::Node) != m_node) return false;
  return true;
}

bool FilteredCameraModel::lessThan(const QModelIndex& left, const QModelIndex& right) const {
  if (QSortFilterProxyModel::lessThan(left, right)) return true;
  if (QSortFilterProxyModel::lessThan(right, left)) return false;
  // Equal cells: a changed row re-sorted among its equals would otherwise go
  // last of them, and the dashboard's tiles would change places at every shot.
  return left.row() < right.row();
}

}  // namespace ob
