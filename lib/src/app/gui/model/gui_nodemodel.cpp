/*
 * Shows the grid's nodes as table rows, with a proxy that can hide nodes without connected
 * cameras. A cell request takes the row's id to fetchRow(), which loads and formats the whole row
 * once and keeps it in the cache. Camera and photo counts belong to other tables, so relatedIds()
 * turns changes there into the ids of the nodes affected. Renaming goes the other way, through the
 * table of grid calls, and does not write to the database here.
 */
#include "ob/gui/gui_nodemodel.h"

#include <QIcon>
#include <unordered_set>

#include "ob/app/app_qtconvert.h"
#include "ob/app/app_resources.h"
#include "ob/core/core_datetime.h"
#include "ob/db/db_operation.h"
#include "ob/db/schema_context.h"
#include "ob/gui/gui_gridcalls.h"
#include "ob/gui/gui_modeltext.h"

namespace ob {

namespace {

// loadRow() reads these columns by number, so both must change together. Columns 0 to 3 also equal
// the model's own column numbers; the later ones do not. The connected count takes in cameras that
// are Ready, Busy or in Error, while num_cameras counts them all.
constexpr const char* kNodeSelectRow =
    "\n"
    "        SELECT n.status,                  -- 0\n"
    "               n.name,                    -- 1\n"
    "               n.address,                 -- 2\n"
    "               n.network_mode,            -- 3\n"
    "               (SELECT COUNT(*) FROM cameras c WHERE c.node_id = n.id AND c.status IN ('Ready', 'Busy', 'Error'))"
    " AS num_connected, -- 4\n"
    "               n.transfer_rate,           -- 5\n"
    "               n.mps_in,                  -- 6\n"
    "               n.mps_out,                 -- 7\n"
    "               n.ping,                    -- 8\n"
    "               n.disk_space,              -- 9\n"
    "               n.mem_usage,               -- 10\n"
    "               n.version,                 -- 11\n"
    "               n.platform,                -- 12\n"
    "               n.offset_from_localtime_ms, -- 13\n"
    "               n.init_ms,                 -- 14\n"
    "               (SELECT COUNT(*) FROM cameras c WHERE c.node_id = n.id) AS num_cameras, -- 15\n"
    "               (SELECT COUNT(*) FROM photos p WHERE p.node_id = n.id) AS num_photos -- 16\n"
    "        FROM nodes n\n"
    "        WHERE n.id = ? -- NodeId\n"
    "    ";
constexpr const char* kSelectNodeIdByCameraId =
    "\n        SELECT node_id -- 0\n        FROM cameras\n        WHERE id = ? -- CameraId\n    ";
constexpr const char* kSelectNodeIdByPhotoId =
    "\n        SELECT node_id -- 0\n        FROM photos\n        WHERE id = ? -- PhotoId\n    ";
constexpr const char* kSelectCameraNodes = "SELECT id, node_id FROM cameras";

// A failed read becomes 0, which loadRow() treats as nothing to show for latency, disk space,
// memory and up time.
int64_t nodeInt64At(const DbOperation& op, int column) {
  const Result<int64_t> value = op.columnInt64(column);
  return value.isValid() ? value.value() : 0;
}
float floatAt(const DbOperation& op, int column) {
  const Result<float> value = op.columnFloat(column);
  return value.isValid() ? value.value() : 0.0f;
}

// The node of each id through a one-parameter relation query (0 for none).
int64_t nodeOf(DbStatement& relation, int64_t id) {
  DbOperation op = relation.operation();
  return SqliteModel::stepToRow(op, id) ? nodeInt64At(op, 0) : 0;
}

}  // namespace

NodeGridModel::NodeGridModel(const Resources* resources, QObject* parent)
    : SqliteModel(TABLEID_nodes, ColumnCount, parent), m_resources(resources) {
  SchemaContext schema(true);
  m_selectRow.prepare(schema.connection(), String(kNodeSelectRow));
  m_selectNodeIdByCameraId.prepare(schema.connection(), String(kSelectNodeIdByCameraId));
  m_selectNodeIdByPhotoId.prepare(schema.connection(), String(kSelectNodeIdByPhotoId));
  // Records where each camera is at the start. Without it the first move of a camera would find no
  // former node in relatedIds(), and that node's counts would stay cached.
  DbStatement cameraNodes;
  if (cameraNodes.prepare(schema.connection(), String(kSelectCameraNodes))) {
    DbOperation op = cameraNodes.operation();
    for (;;) {
      const Result<DbOperation::State> state = op.step();
      if (!state.isValid() || state.value() != DbOperation::Row) break;
      m_cameraNodes[nodeInt64At(op, 0)] = nodeInt64At(op, 1);
    }
  }
  // The counts in a node's row change with these tables even when the nodes table does not.
  schema.radio().addListener(this, TABLEID_cameras);
  schema.radio().addListener(this, TABLEID_photos);
}

NodeGridModel::~NodeGridModel() = default;

NodeRow NodeGridModel::loadRow(int64_t id) const {
  NodeRow row;
  row.nodeId = id;
  for (QVariant& value : row.values) value = QString();
  // The counts start as the number 0 and not as empty text, so a node without a database row still
  // gives the proxy a number to test.
  for (int c : {Cameras, Connected, Photos}) row.values[static_cast<size_t>(c)] = 0;
  DbOperation op = m_selectRow.operation();
  if (!stepToRow(op, id)) return row;

  const QString status = gui_column_text(op, 0);
  row.values[Status] = status;
  // Kept as an enum beside the text, so that choosing the icon needs no parsing.
  row.status = NodeStatus_from_string(status.toUtf8().constData());
  // Works without a mapping only because these three columns have the same numbers in the query.
  for (int c : {Name, Address, Mode}) row.values[static_cast<size_t>(c)] = gui_column_text(op, c);
  row.values[Connected] = static_cast<int>(nodeInt64At(op, 4));
  row.values[TxRate] = QString::asprintf("%.2f", static_cast<double>(floatAt(op, 5)));
  // Incoming and outgoing rates are added: 1.25 in and 0.5 out show as 1.75.
  row.values[Bandwidth] = QString::asprintf("%.2f", static_cast<double>(floatAt(op, 6) + floatAt(op, 7)));
  const int32_t ping = static_cast<int32_t>(nodeInt64At(op, 8));
  if (ping != 0) row.values[Latency] = QString::asprintf("%d ms", ping);
  const int64_t disk = nodeInt64At(op, 9);
  // Divides by 2^30, so 1610612736 bytes show as 1.50 GB; memory below is divided by 2^20. A zero
  // leaves the cell empty.
  if (disk != 0) row.values[DiskSpace] = QString::asprintf("%.2f GB", static_cast<double>(disk) / 1073741824.0);
  const int64_t memory = nodeInt64At(op, 10);
  if (memory != 0) row.values[MemoryUsage] = QString::asprintf("%.2f MB", static_cast<double>(memory) / 1048576.0);
  row.values[Version] = gui_column_text(op, 11);
  row.values[Platform] = gui_column_text(op, 12);
  // Clock and up time are worked out at the moment of loading. They stand still in the cache until
  // the row is dropped and loaded again.
  row.values[Clock] = gui_clock_text(nodeInt64At(op, 13));
  const int64_t started = nodeInt64At(op, 14);
  // With no start time recorded, the subtraction would pass off the whole current time as up time.
  if (started != 0) {
    String upTime;
    time_format_duration(time_now_ms() - started, TIMEUNIT_Milliseconds, upTime);
    row.values[UpTime] = qstring_from_string(upTime);
  }
  row.values[Cameras] = static_cast<int>(nodeInt64At(op, 15));
  row.values[Photos] = static_cast<int>(nodeInt64At(op, 16));
  return row;
}

// The reference points into the cache, so read from it at once and do not keep it past a call that
// erases rows.
const NodeRow& NodeGridModel::fetchRow(int64_t id) const {
  return m_rowCache.fetch(id, [this](int64_t missing) { return loadRow(missing); });
}

QVariant NodeGridModel::data(const QModelIndex& index, int role) const {
  if (!isCell(index)) return {};
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: {
      return fetchRow(readId(index.row())).values[static_cast<size_t>(index.column())];
    }
    case Qt::DecorationRole: {
      // Only the status column has a picture. A status without a case below, or an icon that is
      // not loaded, gives none.
      if (index.column() != Status || !m_resources) return {};
      const QIcon* picture = nullptr;
      switch (fetchRow(readId(index.row())).status) {
        case GRIDNODESTATUS_Disconnected: picture = m_resources->nodeDisconnectedIcon; break;
        case GRIDNODESTATUS_Pending:
        case GRIDNODESTATUS_Busy: picture = m_resources->nodeBusyIcon; break;
        case GRIDNODESTATUS_Ready: picture = m_resources->nodeReadyIcon; break;
        case GRIDNODESTATUS_Error: picture = m_resources->nodeErrorIcon; break;
        default: break;
      }
      return picture ? QVariant(*picture) : QVariant();
    }
    default:
      return commonData<TABLEID_nodes>(index.row(), role);
  }
}

QVariant NodeGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount) return {};
  if (role == Qt::TextAlignmentRole) return kTextAlignment;
  // Marks the version column's heading while the latest warnings report a mismatch;
  // warningsUpdated() sets the flag and asks the views to repaint that heading.
  if (role == Qt::DecorationRole && section == Version && m_versionMismatch && m_resources &&
      m_resources->exclamationIcon) {
    return *m_resources->exclamationIcon;
  }
  if (role != Qt::DisplayRole) return SqliteModel::headerData(section, orientation, role);
  static const char* const titles[ColumnCount] = {
      QT_TR_NOOP("Status"),     QT_TR_NOOP("Name"),      QT_TR_NOOP("Address"),    QT_TR_NOOP("Mode"),
      QT_TR_NOOP("Cameras"),    QT_TR_NOOP("Connected"), QT_TR_NOOP("Photos"),     QT_TR_NOOP("TX Rate"),
      QT_TR_NOOP("Bandwidth"),  QT_TR_NOOP("Latency"),   QT_TR_NOOP("Disk Space"), QT_TR_NOOP("Memory Usage"),
      QT_TR_NOOP("Version"),    QT_TR_NOOP("Platform"),  QT_TR_NOOP("Clock"),      QT_TR_NOOP("Up Time")};
  return tr(titles[section]);
}

Qt::ItemFlags NodeGridModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags result = SqliteModel::flags(index);
  // Must agree with setData(), which refuses every column but this one.
  if (isCell(index) && index.column() == Name) result |= Qt::ItemIsEditable;
  return result;
}

// Sends the new name to the grid and leaves the cached row alone, so the cell keeps its loaded
// text until that row is invalidated. An empty name is refused before any call is made. The empty
// role list in the signal tells views that all roles may have changed.
bool NodeGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!isCell(index) || role != Qt::EditRole || index.column() != Name) return false;
  const QString text = value.toString();
  if (text.isEmpty()) return false;
  String name;
  string_from_qstring(name, text);
  gui_grid_calls().renameNode(readId(index.row()), name);
  emit dataChanged(index, index, {});
  return true;
}

void NodeGridModel::warningsUpdated(const gridwarnings_t& warnings) {
  m_versionMismatch = warnings.version_mismatch;
  emit headerDataChanged(Qt::Horizontal, Version, Version);
}

void NodeGridModel::invalidateRows(const std::vector<int64_t>& ids) { m_rowCache.erase(ids); }

void NodeGridModel::clearRowCache() { m_rowCache.clear(); }

// Suppose camera 7 was known at node 1 and its row now says node 2. The query gives 2, the map
// still holds 1, both are returned, and the map is set to 2 for the next change. A camera seen for
// the first time gives only its present node. A deleted one gives 0 from the query, and its former
// node from the map.
std::vector<int64_t> NodeGridModel::relatedIds(uint32_t tableId, const std::vector<int64_t>& ids) {
  std::unordered_set<int64_t> nodes;
  if (tableId == TABLEID_cameras) {
    for (int64_t camera : ids) {
      const int64_t node = nodeOf(m_selectNodeIdByCameraId, camera);
      nodes.insert(node);
      // A camera that moved leaves its old node one camera short.
      auto [known, added] = m_cameraNodes.try_emplace(camera, node);
      if (!added) {
        nodes.insert(known->second);
        known->second = node;
      }
    }
  } else if (tableId == TABLEID_photos) {
    // The set reduces many photos of one node to a single id, so that node is returned once.
    for (int64_t photo : ids) nodes.insert(nodeOf(m_selectNodeIdByPhotoId, photo));
  }
  return {nodes.begin(), nodes.end()};
}

FilteredNodeModel::FilteredNodeModel(QAbstractItemModel* source, QObject* parent) : QSortFilterProxyModel(parent) {
  setSourceModel(source);
}

FilteredNodeModel::~FilteredNodeModel() = default;

// Qt 6.4 has no begin/endFilterChange: the rows are filtered again whole.
void FilteredNodeModel::showAbsent(bool show) {
  // Set before the call below, because Qt runs filterAcceptsRow() again during it.
  m_showAbsent = show;
  invalidateRowsFilter();
}

void FilteredNodeModel::showPrivate(bool show) {
  m_showPrivate = show;
  invalidateRowsFilter();
}

// Hides a node whose connected count is 0, even if cameras are assigned to it: three cameras, none
// of them Ready, Busy or in Error, still count as 0. The source model must therefore deliver that
// count in the Connected column, as the data of the default display role.
bool FilteredNodeModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
  if (m_showAbsent) return true;
  return sourceModel()->index(sourceRow, NodeGridModel::Connected, sourceParent).data().toInt() != 0;
}

}  // namespace ob
