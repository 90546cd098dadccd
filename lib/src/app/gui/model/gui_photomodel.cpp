#include "ob/gui/gui_photomodel.h"

#include <sqlite3.h>

#include <QIcon>
#include <string>

#include "ob/app/app_resources.h"
#include "ob/db/db_operation.h"
#include "ob/db/schema_context.h"
#include "ob/gui/gui_gridcalls.h"
#include "ob/gui/gui_phototext.h"

namespace ob {

namespace {

// The row query: one selected expression a line, its column number as a
// comment from the 43rd character on; where picks the rows.
std::string photoSelectRowSql(const char* where) {
  static const char* const expressions[] = {
      "p.location,", "p.name,", "p.computed_name,", "cm.name,", "n.name,", "p.batch_num,", "p.session_num,",
      "p.session_name,", "p.width || 'x' || p.height,", "p.format,", "p.aperture,", "p.shutter_speed,", "p.iso,",
      "p.focal_length,", "p.num_bytes,", "p.date_captured,", "p.date_added,", "p.barcode_info,", "p.backup_status,",
      "p.rating,", "p.is_hidden,", "p.is_image,", "p.is_saved,", "cm.group_name,", "p.id"};
  std::string sql = "\n";
  int n = 0;
  for (const char* expression : expressions) {
    std::string line = (n == 0 ? "        SELECT " : "               ") + std::string(expression);
    if (line.size() < 42) line.append(42 - line.size(), ' ');
    sql += line + "-- " + std::to_string(n++) + "\n";
  }
  sql +=
      "        FROM photos p\n"
      "        LEFT JOIN camera_metadata cm ON p.camera_id = cm.camera_id\n"
      "        LEFT JOIN nodes n ON p.node_id = n.id\n";
  sql += where;
  sql += "    ";
  return sql;
}

// The columns after the 23 shown ones.
constexpr int kGroupColumn = 23;
constexpr int kIdColumn = 24;

constexpr const char* kWhereId = "        WHERE p.id = ? -- PhotoId\n";
// A burst's ids as one JSON array: one query whatever the burst's size.
constexpr const char* kWhereListed = "        WHERE p.id IN (SELECT value FROM json_each(?)) -- [PhotoId, ...]\n";

// A row that is not in the table (or not read yet) shows these.
PhotoRow emptyRow(int64_t id) {
  PhotoRow row;
  row.photoId = id;
  for (QVariant& value : row.values) value = QString();
  for (int c : {PhotoGridModel::Batch, PhotoGridModel::SessionNumber}) row.values[static_cast<size_t>(c)] = 0;
  row.values[PhotoGridModel::Rating] = 0u;
  for (int c : {PhotoGridModel::Hidden, PhotoGridModel::IsImage, PhotoGridModel::IsSaved})
    row.values[static_cast<size_t>(c)] = false;
  return row;
}

// A text column of the row a statement stands on, straight from SQLite's
// buffer: a copy through String for each of 10,000 x 20 cells was most of a
// pass. NULL reads as the empty text.
const char* rawText(sqlite3_stmt* st, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, column));
  return text ? text : "";
}
QString textAt(sqlite3_stmt* st, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, column));
  return text ? QString::fromUtf8(text, sqlite3_column_bytes(st, column)) : QString();
}

// The row a statement of the row query stands on (after a step to a row).
PhotoRow readRow(sqlite3_stmt* st, int64_t id) {
  using M = PhotoGridModel;
  // Every cell is set below (the size to empty first): no empty row to start from.
  PhotoRow row;
  row.photoId = id;
  row.values[M::Filesize] = QString();
  row.values[M::Location] = textAt(st, 0);
  row.location = PhotoLocation_from_string(String(rawText(st, 0)));
  const QString name = textAt(st, 1);
  const QString shown = name.isEmpty() ? textAt(st, 2) : name;
  row.values[M::Name] = shown;
  row.values[M::NameAndLocation] = shown;
  row.values[M::Camera] = textAt(st, 3);
  row.values[M::Node] = textAt(st, 4);
  for (int c : {M::Batch, M::SessionNumber}) row.values[static_cast<size_t>(c)] = sqlite3_column_int(st, c);
  for (int c = M::SessionName; c <= M::FocalLength; ++c) row.values[static_cast<size_t>(c)] = textAt(st, c);
  // A size not known yet (NULL) stays empty rather than claiming 0.
  if (sqlite3_column_type(st, M::Filesize) != SQLITE_NULL && sqlite3_column_int64(st, M::Filesize) >= 0) {
    String size;
    photoFileSizeText(size, static_cast<uint64_t>(sqlite3_column_int64(st, M::Filesize)));
    row.values[M::Filesize] = QString::fromUtf8(size.c_str());
  }
  for (int c = M::Captured; c <= M::Barcode; ++c) row.values[static_cast<size_t>(c)] = textAt(st, c);
  row.values[M::Backup] = textAt(st, M::Backup);
  row.backupStatus = BackupStatus_from_string(String(rawText(st, M::Backup)));
  row.values[M::Rating] = static_cast<uint32_t>(sqlite3_column_int64(st, M::Rating));
  for (int c : {M::Hidden, M::IsImage, M::IsSaved})
    row.values[static_cast<size_t>(c)] = sqlite3_column_int64(st, c) != 0;
  row.group = textAt(st, kGroupColumn);
  return row;
}

constexpr const char* kPhotoIdsByCameraMetadataId =
    "\n"
    "        SELECT p.id FROM photos p\n"
    "        INNER JOIN camera_metadata cm ON p.camera_id = cm.camera_id\n"
    "        WHERE cm.id = ?\n"
    "    ";
constexpr const char* kSelectIdsByNodeId = "\n        SELECT id FROM photos WHERE node_id = ?\n    ";

}  // namespace

PhotoGridModel::PhotoGridModel(const Resources* resources, QObject* parent)
    : SqliteModel(TABLEID_photos, ColumnCount, parent), m_resources(resources) {
  SchemaContext schema(true);
  m_selectRow.prepare(schema.connection(), String(photoSelectRowSql(kWhereId).c_str()));
  m_selectAllRows.prepare(schema.connection(), String(photoSelectRowSql("").c_str()));
  m_selectListedRows.prepare(schema.connection(), String(photoSelectRowSql(kWhereListed).c_str()));
  m_selectIdsByCameraMetadataId.prepare(schema.connection(), String(kPhotoIdsByCameraMetadataId));
  m_selectIdsByNodeId.prepare(schema.connection(), String(kSelectIdsByNodeId));
  schema.radio().addListener(this, TABLEID_camera_metadata);
  schema.radio().addListener(this, TABLEID_nodes);
}

PhotoGridModel::~PhotoGridModel() = default;

PhotoRow PhotoGridModel::loadRow(int64_t id) const {
  ++m_rowQueries;
  DbOperation op = m_selectRow.operation();
  return stepToRow(op, id) ? readRow(m_selectRow.sqlst(), id) : emptyRow(id);
}

void PhotoGridModel::fillCache() const {
  m_rows.clear();
  m_filled = true;
  if (!m_selectAllRows.isPrepared()) return;
  ++m_rowQueries;
  m_rows.reserve(static_cast<size_t>(rowCount()));
  DbOperation op = m_selectAllRows.operation();
  for (;;) {
    const Result<DbOperation::State> state = op.step();
    if (!state.isValid() || state.value() != DbOperation::Row) break;
    const Result<int64_t> id = op.columnInt64(kIdColumn);
    if (id.isValid()) m_rows.insert_or_assign(id.value(), readRow(m_selectAllRows.sqlst(), id.value()));
  }
}

const PhotoRow& PhotoGridModel::fetchRow(int64_t id) const {
  if (!m_filled) fillCache();
  // A row the pass did not see (listed since, or gone) is read alone.
  auto found = m_rows.find(id);
  if (found == m_rows.end()) found = m_rows.emplace(id, loadRow(id)).first;
  return found->second;
}

QVariant PhotoGridModel::icon(const QModelIndex& index) const {
  if (!m_resources) return {};
  const int column = index.column();
  if (column != Location && column != NameAndLocation && column != Backup) return {};
  const PhotoRow& row = fetchRow(readId(index.row()));
  const QIcon* picture = nullptr;
  if (column == Backup) {
    switch (row.backupStatus) {
      case BACKUPSTATUS_None: picture = m_resources->statusOfflineIcon; break;
      case BACKUPSTATUS_Pending:
      case BACKUPSTATUS_InProgress: picture = m_resources->nodeBusyIcon; break;
      case BACKUPSTATUS_Complete: picture = m_resources->nodeReadyIcon; break;
      case BACKUPSTATUS_Failed: picture = m_resources->nodeErrorIcon; break;
      default: break;
    }
  } else if (row.values[Hidden].toBool()) {
    picture = m_resources->location4Icon;
  } else {
    switch (row.location) {
      case PHOTOLOCATION_Camera: picture = m_resources->location2Icon; break;
      case PHOTOLOCATION_LocalDisk: picture = m_resources->location1Icon; break;
      case PHOTOLOCATION_Orphaned:
      case PHOTOLOCATION_Deleted: picture = m_resources->location3Icon; break;
      default: break;
    }
  }
  return picture ? QVariant(*picture) : QVariant();
}

QVariant PhotoGridModel::data(const QModelIndex& index, int role) const {
  if (!isCell(index)) return {};
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: {
      const QVariant& value = fetchRow(readId(index.row())).values[static_cast<size_t>(index.column())];
      // An unrated photo shows nothing; the editor still gets the number.
      if (role == Qt::DisplayRole && index.column() == Rating && value.toUInt() == 0) return QString();
      return value;
    }
    case Qt::DecorationRole:
      return icon(index);
    case GroupRole:
      return fetchRow(readId(index.row())).group;
    default:
      return commonData<TABLEID_photos>(index.row(), role);
  }
}

QVariant PhotoGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount) return {};
  if (role == Qt::TextAlignmentRole) return kTextAlignment;
  if (role != Qt::DisplayRole) return SqliteModel::headerData(section, orientation, role);
  static const char* const titles[ColumnCount] = {
      QT_TR_NOOP("Location"),     QT_TR_NOOP("Name"),          QT_TR_NOOP("Name and location"),
      QT_TR_NOOP("Camera"),       QT_TR_NOOP("Node"),          QT_TR_NOOP("Batch"),
      QT_TR_NOOP("Session Number"), QT_TR_NOOP("Session Name"), QT_TR_NOOP("Size"),
      QT_TR_NOOP("Format"),       QT_TR_NOOP("Aperture"),      QT_TR_NOOP("Shutter Speed"),
      QT_TR_NOOP("ISO"),          QT_TR_NOOP("Focal Length"),  QT_TR_NOOP("Filesize"),
      QT_TR_NOOP("Captured"),     QT_TR_NOOP("Added"),         QT_TR_NOOP("Barcode"),
      QT_TR_NOOP("Backup"),       QT_TR_NOOP("Rating"),        QT_TR_NOOP("Hidden"),
      QT_TR_NOOP("Is Image"),     QT_TR_NOOP("Is Saved")};
  return tr(titles[section]);
}

Qt::ItemFlags PhotoGridModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags result = SqliteModel::flags(index);
  if (index.isValid() && index.column() == Rating) result |= Qt::ItemIsEditable;
  return result;
}

bool PhotoGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::EditRole || index.column() != Rating || !isCell(index)) return false;
  const int64_t id = rowId(index.row());
  if (id <= 0) return false;
  // A typo must not clear the rating in the database and in the file's XMP.
  qint64 rating = 0;
  if (!gui_whole_number(value, &rating)) return false;
  PhotoSelection selection;
  selection.mode = PHOTOSELECTIONMODE_Single;
  selection.photoId = id;
  gui_grid_calls().setPhotoRating(selection, static_cast<uint32_t>(std::clamp<qint64>(rating, 0, 5)));
  selection.clear();
  return true;
}

void PhotoGridModel::invalidateRows(const std::vector<int64_t>& ids) {
  for (int64_t id : ids) m_rows.erase(id);
  // Nothing read yet: the first view's pass reads these too.
  if (!m_filled || ids.empty()) return;
  // A change of most rows (hide all, a new session) is read by one pass.
  if (ids.size() > static_cast<size_t>(rowCount() / 2)) {
    clearRowCache();
    return;
  }
  if (!m_selectListedRows.isPrepared()) return;
  std::string list = "[";
  for (int64_t id : ids) {
    if (list.size() > 1) list += ',';
    list += std::to_string(id);
  }
  list += ']';
  ++m_rowQueries;
  DbOperation op = m_selectListedRows.operation();
  if (!op.bindText(1, String(list.c_str()))) return;
  for (;;) {
    const Result<DbOperation::State> state = op.step();
    if (!state.isValid() || state.value() != DbOperation::Row) break;
    const Result<int64_t> id = op.columnInt64(kIdColumn);
    if (id.isValid()) m_rows.insert_or_assign(id.value(), readRow(m_selectListedRows.sqlst(), id.value()));
  }
}

void PhotoGridModel::clearRowCache() {
  m_rows.clear();
  m_filled = false;
}

std::vector<int64_t> PhotoGridModel::relatedIds(uint32_t tableId, const std::vector<int64_t>& ids) {
  return queryIds(tableId == TABLEID_camera_metadata ? &m_selectIdsByCameraMetadataId : tableId == TABLEID_nodes ? &m_selectIdsByNodeId : nullptr, ids);
}

}  // namespace ob
