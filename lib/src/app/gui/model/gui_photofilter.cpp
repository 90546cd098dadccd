#include "ob/gui/gui_photofilter.h"

#include <algorithm>
#include <string_view>

#include "ob/gui/gui_photomodel.h"

namespace ob {

FilteredPhotoModel::FilteredPhotoModel(QAbstractItemModel* source, QObject* parent) : QSortFilterProxyModel(parent) {
  setSourceModel(source);
  m_photos = qobject_cast<const PhotoGridModel*>(source);
}

FilteredPhotoModel::~FilteredPhotoModel() = default;

// Qt 6.4 has no begin/endFilterChange: the rows are filtered again whole.
void FilteredPhotoModel::refilter() { invalidateRowsFilter(); }

void FilteredPhotoModel::showHidden(bool show) {
  m_showHidden = show;
  refilter();
}
void FilteredPhotoModel::showOnCard(bool show) {
  m_showOnCard = show;
  refilter();
}
void FilteredPhotoModel::showVideos(bool show) {
  m_showVideos = show;
  refilter();
}
void FilteredPhotoModel::showNotBackedUp(bool show) {
  m_showNotBackedUp = show;
  refilter();
}
void FilteredPhotoModel::setFilterCamera(const QString& cameraName) {
  m_cameraName = cameraName;
  refilter();
}
void FilteredPhotoModel::setFilterGroup(const QString& group) {
  m_group = group;
  refilter();
}
void FilteredPhotoModel::setFilterImageTypes(const QSet<QString>& formats) {
  m_formats = formats;
  refilter();
}
void FilteredPhotoModel::setFilterSessionName(const QString& sessionName) {
  m_sessionName = sessionName;
  refilter();
}
void FilteredPhotoModel::setFilterRatings(const QSet<int>& ratings) {
  m_ratings = ratings;
  refilter();
}
void FilteredPhotoModel::setFilterLocations(const QSet<QString>& locations) {
  m_locations = locations;
  refilter();
}
void FilteredPhotoModel::setFilterBatchNum(int batchNum) {
  m_batchNum = batchNum;
  refilter();
}
void FilteredPhotoModel::setFilterSessionNum(int sessionNum) {
  m_sessionNum = sessionNum;
  refilter();
}

template <class Cell, class Group>
bool FilteredPhotoModel::accepts(const Cell& cell, const Group& group) const {
  if (!m_locations.isEmpty() && !m_locations.contains(cell(PhotoGridModel::Location, Qt::DisplayRole).toString()))
    return false;
  if (!m_showHidden && cell(PhotoGridModel::Hidden, Qt::DisplayRole).toBool()) return false;
  if (!m_showOnCard && !cell(PhotoGridModel::IsSaved, Qt::DisplayRole).toBool()) return false;
  if (!m_showVideos && !cell(PhotoGridModel::IsImage, Qt::DisplayRole).toBool()) return false;
  if (!m_showNotBackedUp && cell(PhotoGridModel::Backup, Qt::DisplayRole).toString() == QLatin1String("None"))
    return false;
  if (!m_cameraName.isEmpty() && cell(PhotoGridModel::Camera, Qt::DisplayRole).toString() != m_cameraName)
    return false;
  // The group comes with the row: a query per row made setting it take a
  // quarter of a second at 10,000 photos.
  if (!m_group.isEmpty() && group() != m_group) return false;
  if (!m_formats.isEmpty() && !m_formats.contains(cell(PhotoGridModel::Format, Qt::DisplayRole).toString()))
    return false;
  // A rating above five is drawn as five stars, and is found as five.
  if (!m_ratings.isEmpty() && !m_ratings.contains(std::min(cell(PhotoGridModel::Rating, Qt::EditRole).toInt(), 5)))
    return false;
  if (m_batchNum >= 0 && cell(PhotoGridModel::Batch, Qt::DisplayRole).toInt() != m_batchNum) return false;
  if (!m_sessionName.isEmpty() && cell(PhotoGridModel::SessionName, Qt::DisplayRole).toString() != m_sessionName)
    return false;
  if (m_sessionNum >= 0 && cell(PhotoGridModel::SessionNumber, Qt::DisplayRole).toInt() != m_sessionNum)
    return false;
  return true;
}

bool FilteredPhotoModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
  const QAbstractItemModel* source = sourceModel();
  if (m_photos != nullptr && source == m_photos && !sourceParent.isValid() && sourceRow >= 0 &&
      sourceRow < m_photos->rowCount()) {
    // The photo model's cells read in place, as its data() gives them in the
    // display role, and in the edit role for the rating: no index and no
    // copied value a test, which were most of filtering 10,000 rows.
    const PhotoRow& row = m_photos->rowAt(sourceRow);
    return accepts([&](int column, int) -> const QVariant& { return row.values[static_cast<size_t>(column)]; },
                   [&]() -> const QString& { return row.group; });
  }
  auto cell = [&](int column, int role) { return source->index(sourceRow, column, sourceParent).data(role); };
  return accepts(cell, [&] { return cell(0, PhotoGridModel::GroupRole).toString(); });
}

}  // namespace ob

namespace ob {

bool FilteredPhotoModel::lessThan(const QModelIndex& left, const QModelIndex& right) const {
  if (m_photos != nullptr && sourceModel() == m_photos && sortRole() == Qt::DisplayRole && !isSortLocaleAware()) {
    // Texts as QString::compare orders them case-sensitively: by UTF-16 code
    // units, a text before those it begins.
    std::u16string_view lt;
    std::u16string_view rt;
    if (sortCaseSensitivity() == Qt::CaseSensitive && left.column() == right.column() &&
        m_photos->sortTexts(left.row(), right.row(), left.column(), lt, rt))
      return lt < rt;
    const QVariant* l = m_photos->displayValue(left.row(), left.column());
    const QVariant* r = m_photos->displayValue(right.row(), right.column());
    // Qt's rule for the kinds of cell this model holds (integers compare as
    // numbers, texts as texts); anything else goes Qt's own way.
    if (l != nullptr && r != nullptr) {
      const int type = l->typeId();
      if (type == QMetaType::Int) return l->toInt() < r->toInt();
      if (type == QMetaType::QString && r->typeId() == QMetaType::QString) {
        return static_cast<const QString*>(l->constData())
                   ->compare(*static_cast<const QString*>(r->constData()), sortCaseSensitivity()) < 0;
      }
    }
  }
  return QSortFilterProxyModel::lessThan(left, right);
}

}  // namespace ob
