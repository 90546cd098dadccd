#include "ob/gui/gui_photomodel.h"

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
// comment from the 43rd character on.
std::string photoSelectRowSql() {
  static const char* const expressions[] = {
      "p.location,", "p.name,", "p.computed_name,", "cm.name,", "n.name,", "p.batch_num,", "p.session_num,",
      "p.session_name,", "p.width || 'x' || p.height,", "p.format,", "p.aperture,", "p.shutter_speed,", "p.iso,",
      "p.focal_length,", "p.num_bytes,", "p.date_captured,", "p.date_added,", "p.barcode_info,", "p.backup_status,",
      "p.rating,", "p.is_hidden,", "p.is_image,", "p.is_saved"};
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
      "        LEFT JOIN nodes n ON p.node_id = n.id\n"
      "        WHERE p.id = ? -- PhotoId\n"
      "    ";
  return sql;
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
  m_selectRow.prepare(schema.connection(), String(photoSelectRowSql().c_str()));
  m_selectIdsByCameraMetadataId.prepare(schema.connection(), String(kPhotoIdsByCameraMetadataId));
  m_selectIdsByNodeId.prepare(schema.connection(), String(kSelectIdsByNodeId));
  schema.radio().addListener(this, TABLEID_camera_metadata);
  schema.radio().addListener(this, TABLEID_nodes);
}

PhotoGridModel::~PhotoGridModel() = default;

PhotoRow PhotoGridModel::loadRow(int64_t id) const {
  PhotoRow row;
  row.photoId = id;
  for (QVariant& value : row.values) value = QString();
  for (int c : {Batch, SessionNumber}) row.values[static_cast<size_t>(c)] = 0;
  row.values[Rating] = 0u;
  for (int c : {Hidden, IsImage, IsSaved}) row.values[static_cast<size_t>(c)] = false;
  DbOperation op = m_selectRow.operation();
  if (!stepToRow(op, id)) return row;

  const Result<String> location = op.columnString(0);
  row.values[Location] = gui_column_text(op, 0);
  row.location = PhotoLocation_from_string(location.isValid() ? location.value() : String());
  const QString name = gui_column_text(op, 1);
  const QString shown = name.isEmpty() ? gui_column_text(op, 2) : name;
  row.values[Name] = shown;
  row.values[NameAndLocation] = shown;
  row.values[Camera] = gui_column_text(op, 3);
  row.values[Node] = gui_column_text(op, 4);
  for (int c : {Batch, SessionNumber}) {
    const Result<int64_t> number = op.columnInt64(c);
    if (number.isValid()) row.values[static_cast<size_t>(c)] = static_cast<int32_t>(number.value());
  }
  for (int c = SessionName; c <= FocalLength; ++c) row.values[static_cast<size_t>(c)] = gui_column_text(op, c);
  // A size not known yet (NULL) stays empty rather than claiming 0.
  const Result<int64_t> bytes = op.columnInt64(Filesize);
  if (!gui_column_text(op, Filesize).isEmpty() && bytes.isValid() && bytes.value() >= 0) {
    String size;
    photoFileSizeText(size, static_cast<uint64_t>(bytes.value()));
    row.values[Filesize] = QString::fromUtf8(size.c_str());
  }
  for (int c = Captured; c <= Barcode; ++c) row.values[static_cast<size_t>(c)] = gui_column_text(op, c);
  const Result<String> backup = op.columnString(Backup);
  row.values[Backup] = gui_column_text(op, Backup);
  row.backupStatus = BackupStatus_from_string(backup.isValid() ? backup.value() : String());
  const Result<int64_t> rating = op.columnInt64(Rating);
  if (rating.isValid()) row.values[Rating] = static_cast<uint32_t>(rating.value());
  for (int c : {Hidden, IsImage, IsSaved}) {
    const Result<bool> flag = op.columnBool(c);
    if (flag.isValid()) row.values[static_cast<size_t>(c)] = flag.value();
  }
  return row;
}

const PhotoRow& PhotoGridModel::fetchRow(int64_t id) const {
  return m_rowCache.fetch(id, [this](int64_t missing) { return loadRow(missing); });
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

void PhotoGridModel::invalidateRows(const std::vector<int64_t>& ids) { m_rowCache.erase(ids); }

void PhotoGridModel::clearRowCache() { m_rowCache.clear(); }

std::vector<int64_t> PhotoGridModel::relatedIds(uint32_t tableId, const std::vector<int64_t>& ids) {
  return queryIds(tableId == TABLEID_camera_metadata ? &m_selectIdsByCameraMetadataId : tableId == TABLEID_nodes ? &m_selectIdsByNodeId : nullptr, ids);
}

}  // namespace ob
