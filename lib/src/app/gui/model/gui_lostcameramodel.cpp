/*
 * Shows cameras from the database as table rows of status, name, model and serial number. A row is
 * read when a view first asks for one of its cells and is then kept in a row cache under its
 * camera id. Name and model come from joined tables, so relatedIds() translates changed rows of
 * those tables into camera ids, the same ids by which invalidateRows() drops cached rows.
 */
#include "ob/gui/gui_lostcameramodel.h"

#include "ob/db/db_operation.h"
#include "ob/db/schema_context.h"

namespace ob {

namespace {

// The order of the selected columns must equal the model's column numbers, because loadRow() uses
// one index for both. The left joins keep a camera that has no metadata or no known model; its
// name or model is then NULL.
constexpr const char* kSelectRow =
    "\n"
    "        SELECT c.status,        -- 0\n"
    "               m.name,          -- 1\n"
    "               cm.model,        -- 2\n"
    "               c.serial_number  -- 3\n"
    "        FROM cameras c\n"
    "        LEFT JOIN camera_metadata m ON m.camera_id = c.id\n"
    "        LEFT JOIN camera_models cm ON cm.id = c.camera_model_id\n"
    "        WHERE c.id = ? -- CameraId\n"
    "    ";
constexpr const char* kSelectIdsByMetadataId =
    "\n        SELECT camera_id FROM camera_metadata WHERE id = ?\n    ";
constexpr const char* kSelectIdsByModelId = "\n        SELECT id FROM cameras WHERE camera_model_id = ?\n    ";

}  // namespace

LostCameraModel::LostCameraModel(QObject* parent) : SqliteModel(TABLEID_cameras, ColumnCount, parent) {
  SchemaContext schema(true);
  m_selectRow.prepare(schema.connection(), String(kSelectRow));
  m_selectIdsByMetadataId.prepare(schema.connection(), String(kSelectIdsByMetadataId));
  m_selectIdsByModelId.prepare(schema.connection(), String(kSelectIdsByModelId));
  // A new name or model text changes no row of the cameras table, so without these two listeners
  // the cached text would go stale unnoticed.
  schema.radio().addListener(this, TABLEID_camera_metadata);
  schema.radio().addListener(this, TABLEID_camera_models);
}

LostCameraModel::~LostCameraModel() = default;

LostCameraRow LostCameraModel::loadRow(int64_t id) const {
  LostCameraRow row;
  // Filled first, so that an unprepared statement, a failed step or a missing camera gives a row
  // of empty texts.
  for (QVariant& value : row.values) value = QString();
  if (!m_selectRow.isPrepared()) return row;
  DbOperation op = m_selectRow.operation();
  if (!op.bindInt64(1, id)) return row;
  const Result<DbOperation::State> state = op.step();
  if (!state.isValid() || state.value() != DbOperation::Row) return row;
  for (int c = Status; c < ColumnCount; ++c) {
    const Result<String> text = op.columnString(c);
    if (text.isValid())
      row.values[static_cast<size_t>(c)] =
          QString::fromUtf8(text.value().cstr, static_cast<qsizetype>(text.value().length));
  }
  return row;
}

QVariant LostCameraModel::data(const QModelIndex& index, int role) const {
  if (!isCell(index)) return {};
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: {
      const int64_t id = rowId(index.row());
      // All ids that are not positive share the key -1, so they take up a single cache entry.
      const LostCameraRow& row = m_rowCache.fetch(id > 0 ? id : -1, [this](int64_t missing) { return loadRow(missing); });
      return row.values[static_cast<size_t>(index.column())];
    }
    case Qt::UserRole:
      return rowIdValue<TABLEID_cameras>(index.row());
    default:
      return {};
  }
}

QVariant LostCameraModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount || role != Qt::DisplayRole)
    return SqliteModel::headerData(section, orientation, role);
  static const char* const titles[ColumnCount] = {QT_TR_NOOP("Status"), QT_TR_NOOP("Name"), QT_TR_NOOP("Model"),
                                                  QT_TR_NOOP("Serial")};
  return tr(titles[section]);
}

void LostCameraModel::invalidateRows(const std::vector<int64_t>& ids) { m_rowCache.erase(ids); }

void LostCameraModel::clearRowCache() { m_rowCache.clear(); }

// One changed camera model can yield many cameras. Tables other than these two give an empty list.
std::vector<int64_t> LostCameraModel::relatedIds(uint32_t tableId, const std::vector<int64_t>& ids) {
  if (tableId == TABLEID_camera_metadata) return queryIds(&m_selectIdsByMetadataId, ids);
  if (tableId == TABLEID_camera_models) return queryIds(&m_selectIdsByModelId, ids);
  return {};
}

}  // namespace ob
