/*
 * Shows each camera preset as one row: its name, then one column for each stored setting. The base
 * class keeps the ids, data() takes a row through the cache, and loadRow() fills a miss with a
 * single query. The model also listens to the settings table, where relatedIds() turns inserted or
 * updated settings into the presets they belong to, so that only those cached rows are dropped.
 */
#include "ob/gui/gui_presetsmodel.h"

#include <string>

#include "ob/app/app_presets.h"
#include "ob/db/db_operation.h"
#include "ob/db/schema_context.h"
#include "ob/gui/gui_modeltext.h"

namespace ob {

namespace {

// Column 1 on shows the stored settings in their own order.
static_assert(CameraPresetsModel::ColumnCount - 1 == PRESETSETTING_Count);

// Turns the settings of one preset, stored one to a record, into columns. Each CASE gives NULL for
// other settings and MAX skips NULL, so the one matching value remains. A preset without settings
// still yields a row, thanks to the left join.
std::string presetSelectRowSql() {
  std::string sql = "SELECT cp.name\n";
  for (uint32_t setting = 0; setting < PRESETSETTING_Count; ++setting) {
    const string_t& name = preset_setting_name(setting);
    sql += ", MAX(CASE WHEN cps.setting_name = '" + std::string(name.cstr, name.length) +
           "' THEN cps.setting_value END)\n";
  }
  sql +=
      " FROM camera_presets cp\n"
      " LEFT JOIN camera_preset_settings cps ON cp.id = cps.preset_id\n"
      " WHERE cp.id = ?\n"
      " GROUP BY cp.id, cp.name\n";
  return sql;
}

constexpr const char* kSelectPresetId = "\n        SELECT preset_id FROM camera_preset_settings WHERE id = ?\n    ";

}  // namespace

CameraPresetsModel::CameraPresetsModel(QObject* parent) : SqliteModel(TABLEID_camera_presets, ColumnCount, parent) {
  SchemaContext schema(true);
  m_selectRow.prepare(schema.connection(), String(presetSelectRowSql().c_str()));
  m_selectPresetId.prepare(schema.connection(), String(kSelectPresetId));
  schema.radio().addListener(this, TABLEID_camera_preset_settings);
}

CameraPresetsModel::~CameraPresetsModel() = default;

PresetRow CameraPresetsModel::loadRow(int64_t id) const {
  PresetRow row;
  row.presetId = id;
  for (QVariant& value : row.values) value = QString();
  DbOperation op = m_selectRow.operation();
  // An id that is not found, or a failed query, gives a row of empty texts.
  if (!stepToRow(op, id)) return row;
  // The query selects the name first and then the settings in order, so its column numbers are the
  // model's.
  for (int c = 0; c < ColumnCount; ++c) row.values[static_cast<size_t>(c)] = gui_column_text(op, c);
  return row;
}

const PresetRow& CameraPresetsModel::fetchRow(int64_t id) const {
  return m_rowCache.fetch(id, [this](int64_t missing) { return loadRow(missing); });
}

QVariant CameraPresetsModel::data(const QModelIndex& index, int role) const {
  if (!isCell(index)) return {};
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: {
      return fetchRow(readId(index.row())).values[static_cast<size_t>(index.column())];
    }
    default:
      return commonData<TABLEID_camera_presets>(index.row(), role);
  }
}

QVariant CameraPresetsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount) return {};
  if (role == Qt::TextAlignmentRole) return kTextAlignment;
  if (role != Qt::DisplayRole) return SqliteModel::headerData(section, orientation, role);
  // Not translated: the headers name the stored settings.
  static const char* const titles[ColumnCount] = {
      "Name",        "Aperture",   "Shutter Speed", "ISO",     "Exposure +/-", "Quality",       "Metering Mode",
      "White Balance", "Colour Temp", "Focus Mode", "Drive Mode", "Storage",   "Control Mode", "Mirror Lockup",
      "Pixel Shift"};
  // The titles follow the order of the settings by hand. A column added without a title would
  // leave a null pointer here and show a blank header.
  return QString::fromLatin1(titles[section]);
}

void CameraPresetsModel::invalidateRows(const std::vector<int64_t>& ids) { m_rowCache.erase(ids); }

void CameraPresetsModel::clearRowCache() { m_rowCache.clear(); }

std::vector<int64_t> CameraPresetsModel::relatedIds(uint32_t tableId, const std::vector<int64_t>& ids) {
  // Another table passes no statement, which gives no ids. Two settings of one preset give its id
  // twice, which does no harm to erasing or repainting.
  return queryIds(tableId == TABLEID_camera_preset_settings ? &m_selectPresetId : nullptr, ids);
}

}  // namespace ob
