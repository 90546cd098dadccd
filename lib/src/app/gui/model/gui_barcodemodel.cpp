/*
 * Presents the barcodes table as a grid and, through a proxy, leaves out the barcodes marked
 * hidden. A cell is answered from a cached row; a row not yet in the cache is read by one query
 * that joins the barcode with its photo and camera names. Because those names come from other
 * tables, the model also listens to photos and camera_metadata and translates their changed ids
 * into barcode ids. The proxy decides on the Hidden cell of the same model, so filtering goes
 * through the same row cache.
 */
#include "ob/gui/gui_barcodemodel.h"

#include "ob/db/db_operation.h"
#include "ob/db/schema_context.h"
#include "ob/gui/gui_modeltext.h"

namespace ob {

namespace {

// The result columns stand in the order of the model's columns: loadRow() uses one number for
// both, so a column added or moved here must change in the column enum and in the titles too.
constexpr const char* kSelectRow =
    "\n"
    "        SELECT b.origin,       -- 0\n"
    "               p.name,         -- 1\n"
    "               cm.name,        -- 2\n"
    "               b.date_added,   -- 3\n"
    "               b.format,       -- 4\n"
    "               b.display_text, -- 5\n"
    "               b.is_hidden     -- 6\n"
    "        FROM barcodes b\n"
    "        LEFT JOIN photos p ON b.photo_id = p.id\n"
    "        LEFT JOIN camera_metadata cm ON b.camera_id = cm.camera_id\n"
    "        WHERE b.id = ? -- BarcodeId\n"
    "    ";
constexpr const char* kSelectIdsByPhotoId = "\n        SELECT id FROM barcodes WHERE photo_id = ?\n    ";
constexpr const char* kSelectIdsByCameraMetadataId =
    "\n        SELECT id FROM barcodes WHERE camera_id IN (SELECT camera_id FROM camera_metadata WHERE id = ?)\n    ";

}  // namespace

BarcodeGridModel::BarcodeGridModel(QObject* parent) : SqliteModel(TABLEID_barcodes, ColumnCount, parent) {
  SchemaContext schema(true);
  m_selectRow.prepare(schema.connection(), String(kSelectRow));
  m_selectIdsByPhotoId.prepare(schema.connection(), String(kSelectIdsByPhotoId));
  m_selectIdsByCameraMetadataId.prepare(schema.connection(), String(kSelectIdsByCameraMetadataId));
  schema.radio().addListener(this, TABLEID_photos);
  schema.radio().addListener(this, TABLEID_camera_metadata);
}

BarcodeGridModel::~BarcodeGridModel() = default;

BarcodeRow BarcodeGridModel::loadRow(int64_t id) const {
  BarcodeRow row;
  row.barcodeId = id;
  // The row is blank and not hidden from the start, so an id that is no longer in the table still
  // gives a full set of cells.
  for (int c = Origin; c <= Info; ++c) row.values[static_cast<size_t>(c)] = QString();
  row.values[Hidden] = false;
  DbOperation op = m_selectRow.operation();
  if (!stepToRow(op, id)) return row;
  for (int c = Origin; c <= Info; ++c) row.values[static_cast<size_t>(c)] = gui_column_text(op, c);
  const Result<bool> hidden = op.columnBool(Hidden);
  if (hidden.isValid()) row.values[Hidden] = hidden.value();
  return row;
}

// The reference points to a row held by the cache, so take the value out before rows are erased,
// as data() does.
const BarcodeRow& BarcodeGridModel::fetchRow(int64_t id) const {
  return m_rowCache.fetch(id, [this](int64_t missing) { return loadRow(missing); });
}

QVariant BarcodeGridModel::data(const QModelIndex& index, int role) const {
  if (!isCell(index)) return {};
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: {
      return fetchRow(readId(index.row())).values[static_cast<size_t>(index.column())];
    }
    default:
      return commonData<TABLEID_barcodes>(index.row(), role);
  }
}

QVariant BarcodeGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount) return {};
  if (role == Qt::TextAlignmentRole) return kTextAlignment;
  if (role != Qt::DisplayRole) return SqliteModel::headerData(section, orientation, role);
  // The titles follow the column order. QT_TR_NOOP only marks them for translation; tr() below
  // translates them at each call.
  static const char* const titles[ColumnCount] = {
      QT_TR_NOOP("Origin"), QT_TR_NOOP("Photo"),  QT_TR_NOOP("Camera"), QT_TR_NOOP("Added"),
      QT_TR_NOOP("Format"), QT_TR_NOOP("Info"), QT_TR_NOOP("Hidden")};
  return tr(titles[section]);
}

void BarcodeGridModel::invalidateRows(const std::vector<int64_t>& ids) { m_rowCache.erase(ids); }

void BarcodeGridModel::clearRowCache() { m_rowCache.clear(); }

std::vector<int64_t> BarcodeGridModel::relatedIds(uint32_t tableId, const std::vector<int64_t>& ids) {
  // Any other table gives no statement, and queryIds() is passed null for it.
  return queryIds(tableId == TABLEID_photos ? &m_selectIdsByPhotoId : tableId == TABLEID_camera_metadata ? &m_selectIdsByCameraMetadataId : nullptr, ids);
}

FilteredBarcodeModel::FilteredBarcodeModel(QAbstractItemModel* source, QObject* parent)
    : QSortFilterProxyModel(parent) {
  setSourceModel(source);
}

FilteredBarcodeModel::~FilteredBarcodeModel() = default;

void FilteredBarcodeModel::showHidden(bool show) {
  m_showHidden = show;
  // Has filterAcceptsRow() run again for the rows, as the flag alone changes nothing in the view.
  invalidateRowsFilter();
}

bool FilteredBarcodeModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
  if (m_showHidden) return true;
  // The source must have the columns of BarcodeGridModel, since the Hidden cell is read by its
  // number there.
  const QModelIndex hidden = sourceModel()->index(sourceRow, BarcodeGridModel::Hidden, sourceParent);
  return !hidden.data(Qt::DisplayRole).toBool();
}

}  // namespace ob
