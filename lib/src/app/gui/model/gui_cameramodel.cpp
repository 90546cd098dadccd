/*
 * Presents the cameras as a grid in which names, groups, nodes, trigger indexes and writable
 * properties can be edited. One query per camera gathers its row from five tables, and the row is
 * cached until it is invalidated. Edits are not written into the cache: setData() hands them to
 * gui_grid_calls(), and the cell shows what the next read of the row gives. Changes in the joined
 * tables are translated into camera ids by relatedIds(). Warnings sit apart from the rows and only
 * put an icon on the column headers.
 */
#include "ob/gui/gui_cameramodel.h"

#include <limits>

#include <QIcon>
#include <string>

#include "ob/app/app_qtconvert.h"
#include "ob/app/app_resources.h"
#include "ob/core/core_assert.h"
#include "ob/db/db_operation.h"
#include "ob/db/schema_context.h"
#include "ob/gui/gui_gridcalls.h"
#include "ob/gui/gui_modeltext.h"
#include "ob/mtp/mtp_camera.h"

namespace ob {

namespace {

// The property type of each property column, in column order.
constexpr int kColumnTypes[CameraGridModel::LastProperty - CameraGridModel::FirstProperty + 1] = {
    CAMERAPROPERTYTYPE_Aperture,     CAMERAPROPERTYTYPE_ShutterSpeed,      CAMERAPROPERTYTYPE_ISO,
    CAMERAPROPERTYTYPE_Exposure,     CAMERAPROPERTYTYPE_Quality,           CAMERAPROPERTYTYPE_ProgramMode,
    CAMERAPROPERTYTYPE_MeteringMode, CAMERAPROPERTYTYPE_WhiteBalance,      CAMERAPROPERTYTYPE_ColourTemperature,
    CAMERAPROPERTYTYPE_FocusMode,    CAMERAPROPERTYTYPE_DriveMode,         CAMERAPROPERTYTYPE_Storage,
    CAMERAPROPERTYTYPE_MirrorLockup, CAMERAPROPERTYTYPE_PixelShiftMode,    CAMERAPROPERTYTYPE_ControlMode};

// Result columns of the row query.
enum : int {
  // These numbers must follow the select list in selectRowSql(). The seventeen plain columns take
  // 0 to 16, so the property values start at 17 and, with fifteen properties, the writable flags
  // at 32.
  kStatus, kSerial, kBatch, kRate, kPowerSource, kBattery, kOffset, kLiveView, kPowerZoom, kCards, kTrigger,
  kOrientation, kName, kGroup, kNode, kMake, kModel, kFirstValue, kFirstWritable = kFirstValue + GRID_NUM_PROPERTIES
};

// One row per camera: its own columns, its metadata, node and model, and the
// fifteen properties pivoted into one value and one writable column per type.
std::string selectRowSql() {
  std::string sql =
      "SELECT c.status, c.serial_number, c.batch_num, c.download_rate,\n"
      "       c.powersource, c.battery_level, c.offset_from_localtime_ms,\n"
      "       c.liveview_is_enabled, c.powerzoom_position, c.num_cards,\n"
      "       cm.trigger_index, cm.orientation,\n"
      "       cm.name, cm.group_name,\n"
      "       n.name,\n"
      "       mod.make, mod.model";
  // All the values come first and then all the flags, each block in the order of the property
  // type. That is what lets loadRow() find a column by adding the type to the start of its block.
  for (const char* column : {"value", "is_writeable"}) {
    for (uint32_t type = 0; type < GRID_NUM_PROPERTIES; ++type) {
      const string_t& name = CameraPropertyType_to_string(static_cast<CameraPropertyType>(type));
      // For a row of another property type the CASE gives NULL, which MAX ignores, so the one
      // matching row supplies the result. A camera without that property gets NULL.
      sql += "\n, MAX(CASE WHEN cp.property_type = '" + std::string(name.cstr, name.length) + "' THEN cp." + column +
             " END)";
    }
  }
  // The left joins keep a camera that has no metadata, node, model or properties yet. The grouping
  // folds its property rows into one, and an unknown id gives no row at all.
  sql +=
      "\n FROM cameras c"
      "\n LEFT JOIN camera_metadata cm ON c.id = cm.camera_id"
      "\n LEFT JOIN nodes n ON c.node_id = n.id"
      "\n LEFT JOIN camera_models mod ON c.camera_model_id = mod.id"
      "\n LEFT JOIN camera_properties cp ON c.id = cp.camera_id"
      "\n WHERE c.id = ?"
      "\n GROUP BY c.id";
  return sql;
}

// These four lead from a changed row of a joined table to the cameras that show it. A node or a
// model may belong to several cameras.
constexpr const char* kSelectCameraIdByMetadataId = "\n        SELECT camera_id FROM camera_metadata WHERE id = ?\n    ";
constexpr const char* kSelectCameraIdsByNodeId = "\n        SELECT id FROM cameras WHERE node_id = ?\n    ";
constexpr const char* kSelectCameraIdsByModelId = "\n        SELECT id FROM cameras WHERE camera_model_id = ?\n    ";
constexpr const char* kSelectCameraIdByPropertyId =
    "\n        SELECT camera_id FROM camera_properties WHERE id = ?\n    ";

// Reads a column that gives no valid number as 0, so callers cannot tell a missing value from a
// stored 0.
int64_t int64At(const DbOperation& op, int column) {
  const Result<int64_t> value = op.columnInt64(column);
  return value.isValid() ? value.value() : 0;
}

}  // namespace

// The result is a property type or -1 for the other columns, such as Name. Callers must test for
// -1 before they use it as an index.
int CameraGridModel::propertyTypeOfColumn(int column) {
  return column >= FirstProperty && column <= LastProperty ? kColumnTypes[column - FirstProperty] : -1;
}

// The resources may be null; the model then works without status and warning icons.
CameraGridModel::CameraGridModel(const Resources* resources, QObject* parent)
    : SqliteModel(TABLEID_cameras, ColumnCount, parent), m_resources(resources) {
  SchemaContext schema(true);
  m_selectRow.prepare(schema.connection(), String(selectRowSql().c_str()));
  m_selectCameraIdByMetadataId.prepare(schema.connection(), String(kSelectCameraIdByMetadataId));
  m_selectCameraIdsByNodeId.prepare(schema.connection(), String(kSelectCameraIdsByNodeId));
  m_selectCameraIdsByModelId.prepare(schema.connection(), String(kSelectCameraIdsByModelId));
  m_selectCameraIdByPropertyId.prepare(schema.connection(), String(kSelectCameraIdByPropertyId));
  // The row query joins these tables, so a change in one of them can make a cached camera row out
  // of date.
  for (uint32_t table : {TABLEID_camera_metadata, TABLEID_nodes, TABLEID_camera_models, TABLEID_camera_properties}) {
    schema.radio().addListener(this, table);
  }
}

CameraGridModel::~CameraGridModel() = default;

CameraRow CameraGridModel::loadRow(int64_t id) const {
  CameraRow row;
  row.cameraId = id;
  // The blank values stand for a camera that is not found: empty text, and 0 in the columns that
  // hold numbers.
  for (QVariant& value : row.values) value = QString();
  for (int c : {Batch, PowerZoom, Cards, TriggerIndex}) row.values[static_cast<size_t>(c)] = 0;
  DbOperation op = m_selectRow.operation();
  if (!stepToRow(op, id)) return row;

  const QString status = gui_column_text(op, kStatus);
  row.values[Status] = status;
  // The status is kept as a number beside its text, for the icon and for the connected test below.
  row.status = CameraStatus_from_string(status.toUtf8().constData());
  row.values[Serial] = gui_column_text(op, kSerial);
  row.values[Batch] = static_cast<int32_t>(int64At(op, kBatch));
  const Result<float> rate = op.columnFloat(kRate);
  // A rate of 0 or below leaves the cell empty. A rate of 38.5 reads 38.50 MB/s.
  if (rate.isValid() && rate.value() > 0) row.values[UsbRate] = QString::asprintf("%.2f MB/s", rate.value());
  const int32_t level = static_cast<int32_t>(int64At(op, kBattery));
  // Mains power wins over any battery level. Otherwise a level of 80 reads 80%, and a level of 0
  // leaves the cell empty.
  if (gui_column_text(op, kPowerSource) == QLatin1String("AC")) {
    row.values[Power] = QStringLiteral("AC");
  } else if (level > 0) {
    row.values[Power] = QString::asprintf("%d%%", level);
  }
  row.values[Clock] = gui_clock_text(int64At(op, kOffset));
  row.values[LiveView] = int64At(op, kLiveView) != 0 ? tr("Yes") : tr("No");
  row.values[PowerZoom] = static_cast<int32_t>(int64At(op, kPowerZoom));
  row.values[Cards] = static_cast<int32_t>(int64At(op, kCards));
  row.values[TriggerIndex] = static_cast<int32_t>(int64At(op, kTrigger));
  row.values[Orientation] = gui_column_text(op, kOrientation);
  row.values[Name] = gui_column_text(op, kName);
  row.values[Group] = gui_column_text(op, kGroup);
  row.values[Node] = gui_column_text(op, kNode);
  row.values[Make] = gui_column_text(op, kMake);
  row.values[Model] = gui_column_text(op, kModel);
  // Only a connected camera takes a new setting.
  const bool connected = CameraStatus_is_connected(row.status);
  for (int column = FirstProperty; column <= LastProperty; ++column) {
    // The grid column and the property type are numbered apart: values go by column, flags by
    // type. For a type numbered 2 the value is read from result column 19 and the flag from 34.
    const int type = propertyTypeOfColumn(column);
    row.values[static_cast<size_t>(column)] = gui_column_text(op, kFirstValue + type);
    row.writable[static_cast<size_t>(type)] = connected && int64At(op, kFirstWritable + type) != 0;
  }
  return row;
}

// The reference points to a row held by the cache, so it should not be kept across an erase or a
// clear.
const CameraRow& CameraGridModel::fetchRow(int64_t id) const {
  return m_rowCache.fetch(id, [this](int64_t missing) { return loadRow(missing); });
}

QVariant CameraGridModel::statusIcon(const CameraRow& row) const {
  if (!m_resources) return {};
  const QIcon* picture = nullptr;
  switch (row.status) {
    case CAMERASTATUS_Absent: picture = m_resources->cameraAbsentIcon; break;
    case CAMERASTATUS_Lost:
    case CAMERASTATUS_Error: picture = m_resources->cameraErrorIcon; break;
    case CAMERASTATUS_Disconnected: picture = m_resources->cameraDisconnectedIcon; break;
    case CAMERASTATUS_Ready: picture = m_resources->cameraReadyIcon; break;
    case CAMERASTATUS_Busy: picture = m_resources->cameraBusyIcon; break;
    default: break;
  }
  // An icon missing from the resources, or a status without one, gives an invalid variant, which a
  // view draws as no icon.
  return picture ? QVariant(*picture) : QVariant();
}

QVariant CameraGridModel::data(const QModelIndex& index, int role) const {
  if (!isCell(index)) return {};
  OB_ASSERT(role <= Qt::UserRole);
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: {
      // Display and edit get the same value, so an editor opens with what the cell shows.
      return fetchRow(readId(index.row())).values[static_cast<size_t>(index.column())];
    }
    case Qt::DecorationRole: {
      if (index.column() != Status) return {};
      return statusIcon(fetchRow(readId(index.row())));
    }
    default:
      return commonData<TABLEID_cameras>(index.row(), role);
  }
}

bool CameraGridModel::headerWarning(int section) const {
  switch (section) {
    case Status: return m_warnings.camera_lost;
    case Power: return m_warnings.low_power;
    case Batch: return m_warnings.batch_num_mismatch;
    case LiveView: return m_warnings.liveview_mismatch;
    default: {
      // The test must come before the array access, since a column without a property gives -1.
      const int type = propertyTypeOfColumn(section);
      return type >= 0 && m_warnings.property_mismatch[type];
    }
  }
}

QVariant CameraGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount) return {};
  if (role == Qt::TextAlignmentRole) return kTextAlignment;
  // Without a warning to show, the decoration role falls through to the base class below.
  if (role == Qt::DecorationRole && m_resources && m_resources->exclamationIcon && headerWarning(section)) {
    return *m_resources->exclamationIcon;
  }
  if (role != Qt::DisplayRole) return SqliteModel::headerData(section, orientation, role);
  // The titles follow the column order, and those from Aperture to Control also run parallel to
  // kColumnTypes. A column added in one place must be added in the others.
  static const char* const titles[ColumnCount] = {
      QT_TR_NOOP("Status"),  QT_TR_NOOP("Name"),     QT_TR_NOOP("Group"),       QT_TR_NOOP("Node"),
      QT_TR_NOOP("Make"),    QT_TR_NOOP("Model"),    QT_TR_NOOP("Serial"),      QT_TR_NOOP("Power"),
      QT_TR_NOOP("USB Rate"), QT_TR_NOOP("Batch"),   QT_TR_NOOP("Live View"),   QT_TR_NOOP("Aperture"),
      QT_TR_NOOP("Shutter"), QT_TR_NOOP("ISO"),      QT_TR_NOOP("Exp +/-"),     QT_TR_NOOP("Quality"),
      QT_TR_NOOP("Program"), QT_TR_NOOP("Metering"), QT_TR_NOOP("WB"),          QT_TR_NOOP("Colour Temp"),
      QT_TR_NOOP("Focus"),   QT_TR_NOOP("Drive"),    QT_TR_NOOP("Storage"),     QT_TR_NOOP("MLU"),
      QT_TR_NOOP("Pixel Shift"), QT_TR_NOOP("Control"), QT_TR_NOOP("Power Zoom"), QT_TR_NOOP("Cards"),
      QT_TR_NOOP("Clock"),   QT_TR_NOOP("Trigger Index"), QT_TR_NOOP("Orientation")};
  return tr(titles[section]);
}

Qt::ItemFlags CameraGridModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags result = SqliteModel::flags(index);
  if (!isCell(index)) return result;
  const int column = index.column();
  bool editable = column == Name || column == Group || column == Node || column == TriggerIndex;
  const int type = propertyTypeOfColumn(column);
  if (type >= 0) {
    // A property can be edited only if this camera reports it writable and is connected, so the
    // answer differs from row to row. The other editable columns are so for every camera.
    editable = fetchRow(readId(index.row())).writable[static_cast<size_t>(type)];
  }
  return editable ? result | Qt::ItemIsEditable : result;
}

bool CameraGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!isCell(index)) return false;
  if (role != Qt::EditRole) {
    OB_ASSERT(role <= Qt::UserRole);
    return false;
  }
  const int column = index.column();
  const QString text = value.toString();
  // Empty text is refused everywhere except for the trigger index, where it has a meaning of its
  // own.
  if (text.isEmpty() && column != TriggerIndex) return false;
  const int64_t id = readId(index.row());
  // The edit goes to the camera of this row alone, whatever cameras are selected in the grid.
  CameraSelection selection;
  selection.mode = CAMERASELECTIONMODE_Single;
  selection.cameraId = id;
  String textValue;
  string_from_qstring(textValue, text);
  const int type = propertyTypeOfColumn(column);
  if (column == Name) {
    gui_grid_calls().renameCamera(id, textValue);
  } else if (column == Group) {
    gui_grid_calls().setCameraGroup(selection, textValue);
  } else if (column == Node) {
    // The name belongs to the node, not to the camera, so the edit shows on every camera of that
    // node.
    gui_grid_calls().renameNode(SchemaContext(true).findNodeIdByCameraId(CameraId(id)).value, textValue);
  } else if (type >= 0) {
    gui_grid_calls().setProperty(selection, static_cast<uint32_t>(type), textValue);
  } else if (column == TriggerIndex) {
    // An empty cell clears the index; a typo must not move the camera to latch
    // 0, nor a number past 32 bits to the latch its low bits name.
    qint64 number = 0;
    // An empty cell skips the check and leaves 0, while 12 gives 12. The text 12a and the number
    // 2147483648, one past the largest allowed, are refused before anything is sent.
    if (!text.isEmpty() && !gui_whole_number_in(value, std::numeric_limits<int32_t>::min(),
                                                std::numeric_limits<int32_t>::max(), &number))
      return false;
    gui_grid_calls().setCameraTriggerIndex(selection, static_cast<int32_t>(number));
  } else {
    return false;
  }
  // Makes the views read the cell again. The cached row is not altered here, so the new value
  // appears once the row has been reloaded.
  emit dataChanged(index, index, {});
  return true;
}

void CameraGridModel::warningsUpdated(const gridwarnings_t& warnings) {
  m_warnings = warnings;
  // The range runs from the first column to the last property and so takes in every column that
  // headerWarning() can flag.
  emit headerDataChanged(Qt::Horizontal, Status, LastProperty);
}

void CameraGridModel::invalidateRows(const std::vector<int64_t>& ids) { m_rowCache.erase(ids); }

void CameraGridModel::clearRowCache() { m_rowCache.clear(); }

// Picks the statement that leads from the changed table to camera ids. A changed node, for
// example, gives the cameras attached to it, and a table not listed passes null to queryIds().
std::vector<int64_t> CameraGridModel::relatedIds(uint32_t tableId, const std::vector<int64_t>& ids) {
  DbStatement* relation = nullptr;
  switch (tableId) {
    case TABLEID_camera_metadata: relation = &m_selectCameraIdByMetadataId; break;
    case TABLEID_camera_models: relation = &m_selectCameraIdsByModelId; break;
    case TABLEID_camera_properties: relation = &m_selectCameraIdByPropertyId; break;
    case TABLEID_nodes: relation = &m_selectCameraIdsByNodeId; break;
    default: break;
  }
  return queryIds(relation, ids);
}

}  // namespace ob
