// Camera presets on the main thread's connection.
#include "ob/app/app_presets.h"

#include <utility>
#include <vector>

#include "ob/core/core_log.h"
#include "ob/core/core_log_limit.h"
#include "ob/db/db_connection.h"
#include "ob/db/db_operation.h"
#include "ob/db/db_transaction.h"
#include "ob/db/schema_context.h"

namespace ob {

namespace {

// Stores named camera presets in the database and replays them through a PresetActions object. One
// number per setting ties the parts together: it indexes these names, the slots below and a
// preset's values, so all must keep the same order. prepare() has to come first, since the other
// operations give up when their statements are not prepared. add() and remove() share
// run_delete(), work inside one transaction and raise version only after a commit. apply() goes
// the other way, turning each stored name back into its number to pick the method to call.
constexpr string_t kSettingNames[PRESETSETTING_Count] = {
    STRING_CONST("aperture"),      STRING_CONST("shutter_speed"), STRING_CONST("iso"),
    STRING_CONST("exposure"),      STRING_CONST("quality"),       STRING_CONST("metering_mode"),
    STRING_CONST("white_balance"), STRING_CONST("colour_temp"),   STRING_CONST("focus_mode"),
    STRING_CONST("drive_mode"),    STRING_CONST("storage"),       STRING_CONST("control_mode"),
    STRING_CONST("mirror_lockup"), STRING_CONST("pixel_shift"),
};

// The target's slot for each setting, in the same order as the names.
using Slot = void (PresetActions::*)(const string_t&);
// Index 2 is "iso" in the names and cameraSetISO here. A list shorter than PRESETSETTING_Count
// would still compile and leave null member pointers at its end, which apply() would then call
// through.
constexpr Slot kSlots[PRESETSETTING_Count] = {
    &PresetActions::cameraSetAperture,     &PresetActions::cameraSetShutterSpeed,
    &PresetActions::cameraSetISO,          &PresetActions::cameraSetExposure,
    &PresetActions::cameraSetQuality,      &PresetActions::cameraSetMeteringMode,
    &PresetActions::cameraSetWhiteBalance, &PresetActions::cameraSetColourTemperature,
    &PresetActions::cameraSetFocusMode,    &PresetActions::cameraSetDriveMode,
    &PresetActions::cameraSetStorage,      &PresetActions::cameraSetControlMode,
    &PresetActions::cameraSetMirrorLockup, &PresetActions::cameraSetPixelShiftMode,
};

// EXISTS yields one row whether or not the name is found, so the answer is the 0 or 1 in column 0,
// not the presence of a row.
constexpr string_t kExistsSql = STRING_CONST(R"(
        SELECT EXISTS(SELECT 1 FROM camera_presets WHERE name = ?) -- 0
    )");

constexpr string_t kDeleteSql = STRING_CONST(R"(
        DELETE FROM camera_presets
        WHERE name = ? -- name
    )");

// Connections do not turn foreign keys on, so the settings are not left to the
// schema's cascade: they go first, by the preset's name.
constexpr string_t kDeleteSettingsSql = STRING_CONST(R"(
        DELETE FROM camera_preset_settings
        WHERE preset_id IN (SELECT id FROM camera_presets WHERE name = ?) -- name
    )");

constexpr string_t kInsertSql = STRING_CONST(R"(
        INSERT INTO camera_presets (name)
        VALUES (?) -- name
    )");

// The preset's id is looked up by name, so the row from kInsertSql must already be there when this
// runs; otherwise the subselect gives NULL.
constexpr string_t kSettingSql = STRING_CONST(R"(
        INSERT OR REPLACE INTO camera_preset_settings (preset_id,
                                                        setting_name,
                                                        setting_value)
        VALUES ((SELECT id FROM camera_presets WHERE name = ?), -- preset name
                ?,                                               -- setting_name
                ?)                                               -- setting_value
    )");

constexpr string_t kSelectSql = STRING_CONST(R"(
        SELECT setting_name,  -- 0
               setting_value  -- 1
        FROM camera_preset_settings
        WHERE preset_id = ? -- preset_id
    )");

// Deletes the named preset and its settings, inside the transaction given.
bool run_delete(DbTransaction& txn, DbStatement& settings, DbStatement& preset, const string_t& name) {
  {
    DbOperation op = settings.operation();
    op.bindText(1, name);
    if (!txn.run(op)) return false;
  }
  // The preset row goes second because the settings delete finds its id through this row. In the
  // other order the subselect would match nothing and the settings would stay behind.
  DbOperation op = preset.operation();
  op.bindText(1, name);
  return txn.run(op);
}

}  // namespace

// A number past the last setting gives a reference to an empty string with static lifetime, so
// callers need no range check of their own.
const string_t& preset_setting_name(uint32_t setting) {
  static constexpr string_t kNone = STRING_CONST("");
  return setting < PRESETSETTING_Count ? kSettingNames[setting] : kNone;
}

void Presets::prepare() { prepare(SchemaContext(true).connection()); }

void Presets::prepare(DbConnection& connection) {
  // Only the address is kept, so the connection must outlive its use here, until release() clears
  // the pointer.
  m_connection = &connection;
  m_exists.prepare(connection, kExistsSql);
  m_delete.prepare(connection, kDeleteSql);
  m_insert.prepare(connection, kInsertSql);
  m_setting.prepare(connection, kSettingSql);
  m_select.prepare(connection, kSelectSql);
  m_deleteSettings.prepare(connection, kDeleteSettingsSql);
}

void Presets::release() {
  m_exists.release();
  m_delete.release();
  m_insert.release();
  m_setting.release();
  m_select.release();
  m_deleteSettings.release();
  m_connection = nullptr;
}

bool Presets::exists(const string_t& name) {
  if (!m_exists.isPrepared()) return false;
  DbOperation op = m_exists.operation();
  // Bound parameters count from 1, while result columns count from 0.
  op.bindText(1, name);
  Result<DbOperation::State> row = op.step();
  // A failed step and a missing preset both come back as false, so false does not prove that the
  // name is free.
  if (!row.isValid() || row.value() != DbOperation::Row) return false;
  Result<bool> found = op.columnBool(0);
  return found.isValid() && found.value();
}

// Saving under an existing name replaces that preset as a whole: settings that the new one leaves
// empty do not survive from the old one.
bool Presets::add(const CameraPreset& preset) {
  if (preset.name.empty()) return false;
  if (!m_insert.isPrepared() || !m_setting.isPrepared() || !m_delete.isPrepared() ||
      !m_deleteSettings.isPrepared()) {
    log_print(LOGLEVEL_Error, LOGCATEGORY_App, "preset insertion statements not prepared");
    return false;
  }
  // The older preset of the name goes in the same transaction: a failed save
  // rolls its removal back too, and the operator keeps it.
  DbTransaction txn(*m_connection);
  // Results of the single steps are not looked at here or below; the commit's result decides
  // whether the preset counts as saved.
  run_delete(txn, m_deleteSettings, m_delete, preset.name);
  {
    DbOperation op = m_insert.operation();
    op.bindText(1, preset.name);
    txn.run(op);
  }
  // The loop also ends as soon as the transaction is no longer open, so no further settings are
  // sent to it.
  for (uint32_t i = 0; i < PRESETSETTING_Count && txn.isOpen(); ++i) {
    // An empty value means the preset does not cover this setting. No row is written, and apply()
    // will leave that setting alone.
    if (preset.settings[i].empty()) continue;
    DbOperation op = m_setting.operation();
    op.bindText(1, preset.name);
    op.bindText(2, kSettingNames[i]);
    op.bindText(3, preset.settings[i]);
    txn.run(op);
  }
  if (!txn.commit()) {
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_App, "failed to add preset: %s", log_cut(preset.name).c_str());
    return false;
  }
  log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "added preset: %s", log_cut(preset.name).c_str());
  version_raise(version);
  return true;
}

bool Presets::remove(const string_t& name) {
  if (string_is_empty(name)) return false;
  if (!m_delete.isPrepared() || !m_deleteSettings.isPrepared()) {
    log_print(LOGLEVEL_Error, LOGCATEGORY_App, "preset removal statements not prepared");
    return false;
  }
  DbTransaction txn(*m_connection);
  // Nothing checks that the name exists, so a true result means that the transaction committed,
  // not that a preset was found.
  run_delete(txn, m_deleteSettings, m_delete, name);
  if (!txn.commit()) {
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_App, "failed to remove preset: %s", log_cut(name).c_str());
    return false;
  }
  log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "removed preset: %s", log_cut(name).c_str());
  version_raise(version);
  return true;
}

void Presets::apply(int64_t presetId, PresetActions& actions) {
  // Zero and negative ids are taken as no preset and ignored without a log line.
  if (presetId <= 0) return;
  if (!m_select.isPrepared()) {
    log_print(LOGLEVEL_Error, LOGCATEGORY_App, "preset select statement not prepared");
    return;
  }
  log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "applying preset: %lld", static_cast<long long>(presetId));
  // Every row is read before any setting is applied: the actions run database
  // operations of their own on this connection, which must not find this
  // select still stepping.
  std::vector<std::pair<uint32_t, String>> settings;
  {
    DbOperation op = m_select.operation();
    op.bindInt64(1, presetId);
    for (;;) {
      Result<DbOperation::State> row = op.step();
      if (!row.isValid() || row.value() != DbOperation::Row) break;
      Result<String> name = op.columnString(0);
      Result<String> value = op.columnString(1);
      // A row with an unreadable or empty value is skipped, and the rows after it are still read.
      if (!name.isValid() || !value.isValid() || value.value().empty()) continue;
      // Turns the stored name into its index: "shutter_speed" matches at 1, so 1 is kept with the
      // value. A name that is not in the table matches nothing and is dropped.
      for (uint32_t i = 0; i < PRESETSETTING_Count; ++i) {
        if (string_eq(name.value(), kSettingNames[i])) {
          settings.emplace_back(i, value.value());
          break;
        }
      }
    }
  }
  // The select has no ORDER BY, so the calls follow whatever order the rows came in, not the order
  // of the table.
  for (const auto& [slot, value] : settings) (actions.*kSlots[slot])(value);
}

}  // namespace ob
