#include "ob/gui/gui_photomodel.h"

#include <QIcon>
#include <algorithm>
#include <string>

#include "ob/app/app_resources.h"
#include "ob/db/db_operation.h"
#include "ob/db/schema_context.h"
#include "ob/gui/gui_gridcalls.h"
#include "ob/gui/gui_phototext.h"
#include "gui_photopass.h"
#include "gui_photorows.h"

namespace ob {

namespace {

constexpr const char* kPhotoIdsByCameraMetadataId =
    "\n"
    "        SELECT p.id FROM photos p\n"
    "        INNER JOIN camera_metadata cm ON p.camera_id = cm.camera_id\n"
    "        WHERE cm.id = ?\n"
    "    ";
constexpr const char* kSelectIdsByNodeId = "\n        SELECT id FROM photos WHERE node_id = ?\n    ";

}  // namespace

PhotoGridModel::PhotoGridModel(const Resources* resources, QObject* parent)
    : SqliteModel(TABLEID_photos, ColumnCount, parent, Ids::ReadLater), m_resources(resources) {
  SchemaContext schema(true);
  m_selectRow.prepare(schema.connection(), String(photo_row_sql(kPhotoRowWhereId).c_str()));
  m_selectAllRows.prepare(schema.connection(), String(photo_row_sql("").c_str()));
  m_selectListedRows.prepare(schema.connection(), String(photo_row_sql(kPhotoRowWhereListed).c_str()));
  m_selectIdsByCameraMetadataId.prepare(schema.connection(), String(kPhotoIdsByCameraMetadataId));
  m_selectIdsByNodeId.prepare(schema.connection(), String(kSelectIdsByNodeId));
  schema.radio().addListener(this, TABLEID_camera_metadata);
  schema.radio().addListener(this, TABLEID_nodes);
  // Called on the worker: the rows travel to the GUI thread as a queued call,
  // which Qt drops if the model is gone by then. The call hands its rows on
  // rather than keeping a copy: the rows a landing replaces travel back to the
  // worker in the same object, and a copy left in the call would free them
  // here, on the GUI thread, as the call is deleted.
  m_pass = std::make_unique<PhotoPass>([this](std::shared_ptr<PhotoPassRows> rows) {
    QMetaObject::invokeMethod(this, [this, rows = std::move(rows)]() mutable { land(std::move(rows)); },
                              Qt::QueuedConnection);
  });
  startPass();
}

PhotoGridModel::~PhotoGridModel() { m_pass.reset(); }

void PhotoGridModel::resetRows() { startPass(); }

uint64_t PhotoGridModel::rowsFreedOffWorker() const { return m_pass->heldElsewhere(); }

void PhotoGridModel::startPass() {
  const bool wasLoading = isLoading();
  ++m_passesStarted;
  // What changed before this point is in the new pass's snapshot.
  m_changedDuringPass.clear();
  m_readAgain = false;
  const String path = SchemaContext::databasePath();
  m_passGeneration = string_is_empty(path) ? 0 : m_pass->start(string_cstr(path));
  if (m_passGeneration == 0) {
    // No file to read beside (a database in memory) or no worker.
    readAllHere();
    if (wasLoading) emit loadingChanged(false);
    return;
  }
  if (!wasLoading) emit loadingChanged(true);
}

void PhotoGridModel::land(std::shared_ptr<PhotoPassRows> pass) {
  (void)pass->published.load(std::memory_order_acquire);  // pairs with the worker's store
  // An older pass that slipped through before its replacement started.
  if (pass->generation != m_passGeneration) {
    m_pass->discard(std::move(pass));
    return;
  }
  if (pass->failed) {
    m_passGeneration = 0;
    readAllHere();
    emit loadingChanged(false);
    return;
  }
  std::vector<int64_t> changed;
  changed.swap(m_changedDuringPass);
  // Too many changes to read here: shown as the pass read them, then read
  // by the next pass.
  const bool again = changed.size() > kBurstRows || m_readAgain;
  if (!again) applyChanges(*pass, std::move(changed));
  beginResetModel();
  swapIds(pass->ids, pass->idToRow);
  m_rows.swap(pass->rows);
  m_rowAt.clear();
  endResetModel();
  // The rows replaced are freed on the worker.
  m_pass->discard(std::move(pass));
  m_passGeneration = 0;
  if (again) {
    startPass();
    return;
  }
  emit loadingChanged(false);
}

void PhotoGridModel::applyChanges(PhotoPassRows& pass, std::vector<int64_t> changed) {
  if (changed.empty()) return;
  std::sort(changed.begin(), changed.end());
  changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
  std::unordered_map<int64_t, PhotoRow> fresh = readListed(changed);
  bool removed = false;
  for (int64_t id : changed) {
    auto found = fresh.find(id);
    if (found == fresh.end()) {
      removed = pass.rows.erase(id) > 0 || removed;
      continue;
    }
    if (pass.idToRow.emplace(id, static_cast<int>(pass.ids.size())).second) pass.ids.push_back(id);
    pass.rows.insert_or_assign(id, std::move(found->second));
  }
  if (!removed) return;
  // Deleted since the pass read them: the list closes up.
  std::vector<int64_t> ids;
  ids.reserve(pass.ids.size());
  pass.idToRow.clear();
  for (int64_t id : pass.ids) {
    if (pass.rows.find(id) == pass.rows.end()) continue;
    pass.idToRow.emplace(id, static_cast<int>(ids.size()));
    ids.push_back(id);
  }
  pass.ids.swap(ids);
}

void PhotoGridModel::readAllHere() {
  ++m_rowQueries;
  PhotoPassRows all;
  photo_pass_read(m_selectAllRows, all, [] { return false; });
  beginResetModel();
  swapIds(all.ids, all.idToRow);
  m_rows.swap(all.rows);
  m_rowAt.clear();
  endResetModel();
}

std::unordered_map<int64_t, PhotoRow> PhotoGridModel::readListed(const std::vector<int64_t>& ids) {
  std::unordered_map<int64_t, PhotoRow> out;
  if (ids.empty() || !m_selectListedRows.isPrepared()) return out;
  std::string list = "[";
  for (int64_t id : ids) {
    if (list.size() > 1) list += ',';
    list += std::to_string(id);
  }
  list += ']';
  ++m_rowQueries;
  DbOperation op = m_selectListedRows.operation();
  if (!op.bindText(1, String(list.c_str()))) return out;
  for (;;) {
    const Result<DbOperation::State> state = op.step();
    if (!state.isValid() || state.value() != DbOperation::Row) break;
    const Result<int64_t> id = op.columnInt64(kPhotoRowIdColumn);
    if (id.isValid()) out.insert_or_assign(id.value(), photo_row_read(m_selectListedRows.sqlst(), id.value()));
  }
  return out;
}

PhotoRow PhotoGridModel::loadRow(int64_t id) const {
  ++m_rowQueries;
  DbOperation op = m_selectRow.operation();
  return stepToRow(op, id) ? photo_row_read(m_selectRow.sqlst(), id) : photo_row_empty(id);
}

const PhotoRow& PhotoGridModel::fetchRow(int64_t id) const {
  auto found = m_rows.find(id);
  if (found != m_rows.end()) return found->second;
  // A row no pass or burst has read (listed since, or gone) is read alone;
  // while a pass runs it shows empty until the pass lands (a proxy would
  // otherwise read a large burst of new rows one query each).
  return m_rows.emplace(id, isLoading() ? photo_row_empty(id) : loadRow(id)).first->second;
}

const QVariant* PhotoGridModel::displayValue(int row, int column) const {
  if (row < 0 || row >= rowCount() || column < 0 || column >= ColumnCount || column == Rating) return nullptr;
  return &rowAt(row).values[static_cast<size_t>(column)];
}

const PhotoRow& PhotoGridModel::rowAt(int row) const { return *entryAt(row).row; }

PhotoGridModel::RowAt& PhotoGridModel::entryAt(int row) const {
  const int64_t id = readId(row);
  const auto at = static_cast<size_t>(row);
  if (at >= m_rowAt.size()) m_rowAt.resize(std::max(at + 1, static_cast<size_t>(rowCount())));
  // Rows move up as others are deleted and ids are listed again: the entry
  // counts only for the id it was taken for.
  RowAt& known = m_rowAt[at];
  if (known.row != nullptr && known.id == id) return known;
  known.row = &fetchRow(id);
  known.id = id;
  known.keyColumn = -1;
  return known;
}

bool PhotoGridModel::sortKey(RowAt& entry, int column) const {
  if (entry.keyColumn != column) {
    entry.keyColumn = column;
    entry.keyLength = -1;
    const QVariant& value = entry.row->values[static_cast<size_t>(column)];
    if (value.typeId() == QMetaType::QString) {
      const auto* text = static_cast<const QString*>(value.constData());
      if (text->size() <= kSortKeyChars) {
        std::copy_n(reinterpret_cast<const char16_t*>(text->utf16()), text->size(), entry.key);
        entry.keyLength = static_cast<int>(text->size());
      }
    }
  }
  return entry.keyLength >= 0;
}

bool PhotoGridModel::sortTexts(int leftRow, int rightRow, int column, std::u16string_view& left,
                               std::u16string_view& right) const {
  const int rows = rowCount();
  if (leftRow < 0 || leftRow >= rows || rightRow < 0 || rightRow >= rows || column < 0 || column >= ColumnCount ||
      column == Rating)
    return false;
  // Both entries before either view is taken: a first entry may grow the list.
  entryAt(leftRow);
  RowAt& r = entryAt(rightRow);
  RowAt& l = m_rowAt[static_cast<size_t>(leftRow)];
  if (!sortKey(l, column) || !sortKey(r, column)) return false;
  left = std::u16string_view(l.key, static_cast<size_t>(l.keyLength));
  right = std::u16string_view(r.key, static_cast<size_t>(r.keyLength));
  return true;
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
    case BackupStatusRole:
      return static_cast<uint>(fetchRow(readId(index.row())).backupStatus);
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
  if (ids.empty()) return;
  if (isLoading()) m_changedDuringPass.insert(m_changedDuringPass.end(), ids.begin(), ids.end());
  // A change of many rows (hide all, a new session) is read by a pass; the
  // rows shown stay until it lands.
  if (ids.size() > kBurstRows) {
    if (!isLoading()) startPass();
    return;
  }
  std::unordered_map<int64_t, PhotoRow> fresh = readListed(ids);
  for (int64_t id : ids) {
    auto found = fresh.find(id);
    if (found == fresh.end()) {
      if (m_rows.erase(id) > 0) m_rowAt.clear();
    } else {
      m_rows.insert_or_assign(id, std::move(found->second));
      fresh.erase(found);
      // Same row in place, new cells: its sort copy is taken again.
      const int row = rowOfId(id);
      if (row >= 0 && static_cast<size_t>(row) < m_rowAt.size()) m_rowAt[static_cast<size_t>(row)].keyColumn = -1;
    }
  }
}

void PhotoGridModel::clearRowCache() {
  // Cells of any row may have changed (a camera's metadata or a node gone):
  // read every row again, off the GUI thread; during a pass, once more after
  // it, as its snapshot may be older than the change.
  if (isLoading()) {
    m_readAgain = true;
  } else {
    startPass();
  }
}

bool PhotoGridModel::unlistedIds() {
  // During a pass the unlisted rows are among the changes read when it lands.
  if (!isLoading()) startPass();
  return false;
}

std::vector<int64_t> PhotoGridModel::relatedIds(uint32_t tableId, const std::vector<int64_t>& ids) {
  return queryIds(tableId == TABLEID_camera_metadata ? &m_selectIdsByCameraMetadataId : tableId == TABLEID_nodes ? &m_selectIdsByNodeId : nullptr, ids);
}

}  // namespace ob
