/*
 * Brings presets, cameras and nodes from the JSON files of older installations into the current
 * database. migrate_previous_versions() looks for the preset file and the camera file separately
 * and passes each to its own reader, which walks the JSON and writes entry by entry, so a bad
 * entry is skipped or logged without stopping the rest. Rows find their parents by name, or by
 * make, model and serial number, in subqueries, so a parent has to be written before its children.
 * The writes use the calling thread's connection, which is opened on the stored path if it is not
 * open yet.
 */
#include "ob/db/schema_import.h"

#include "ob/core/core_camerakey.h"
#include "ob/core/core_datetime.h"
#include "ob/core/core_file.h"
#include "ob/core/core_folder.h"
#include "ob/core/core_json.h"
#include "ob/core/core_log.h"
#include "ob/db/db_connection.h"
#include "ob/db/db_operation.h"
#include "ob/db/db_statement.h"
#include "ob/db/db_transaction.h"
#include "ob/db/schema_context.h"

using ob::DbConnection;
using ob::DbOperation;
using ob::DbStatement;
using ob::DbTransaction;
using ob::SchemaContext;

namespace {

// --- older installations ---------------------------------------------------------

struct OlderVersion {
  // The folder's name below the application data folder. With the prefix it leads to the file:
  // "Quillon 5" and "quillon5" give quillon5_presets.json inside the folder Quillon 5.
  const char* display_name;
  const char* file_prefix;
};

// Newest first: each kind of file is taken from the first version that has one.
const OlderVersion kOlderVersions[] = {
    {"Quillon 5", "quillon5"},
    {"Quillon 4", "quillon4"},
    {"Quillon 3", "quillon3"},
};

// The fourteen preset settings, in the order they are written.
const char* const kPresetSettings[] = {
    "aperture",   "shutter_speed", "iso",     "exposure",     "quality",       "metering_mode", "white_balance",
    "colour_temp", "focus_mode",   "drive_mode", "storage",   "control_mode", "mirror_lockup", "pixel_shift",
};

// On a conflict, OR REPLACE deletes the old row and inserts a new one, so a preset's id may
// change. The settings therefore have to be written after it, looking the id up by name.
constexpr string_t kPresetSql = STRING_CONST(
    "\n        INSERT OR REPLACE INTO camera_presets (name)\n        VALUES (?) -- name\n    ");

constexpr string_t kPresetSettingSql = STRING_CONST(
    "\n        INSERT OR REPLACE INTO camera_preset_settings (preset_id,\n"
    "                                                        setting_name,\n"
    "                                                        setting_value)\n"
    "        VALUES ((SELECT id FROM camera_presets WHERE name = ?), -- subquery for preset_id\n"
    "                ?,                                               -- setting_name\n"
    "                ?)                                               -- setting_value\n    ");

// A make and model already in the table keeps its row untouched, along with the sensor data that
// an older file does not supply.
constexpr string_t kModelSql = STRING_CONST(
    "\n        INSERT OR IGNORE INTO camera_models (make,\n"
    "                                              model)\n"
    "        VALUES (?, -- make\n"
    "                ?) -- model\n    ");

// OR IGNORE lets a camera already in the table win over the older file. The model's id is looked
// up, so the model row has to exist by then.
constexpr string_t kCameraSql = STRING_CONST(
    "\n        INSERT OR IGNORE INTO cameras (camera_model_id,\n"
    "                                       uuid,\n"
    "                                       serial_number)\n"
    "        VALUES ((SELECT camera_models.id FROM camera_models WHERE camera_models.make = ? AND camera_models.model = ?), -- make, model\n"
    "                ?, -- uuid\n"
    "                ?) -- serial_number\n    ");

// Unlike the camera row, metadata is replaced on a conflict, so the older file's name, orientation
// and trigger index take over. The time arrives as an integer in microseconds and the division
// drops the fraction: 1500000 / 1000000 is 1, stored as 1970-01-01 00:00:01.
constexpr string_t kMetadataSql = STRING_CONST(
    "\n        INSERT OR REPLACE INTO camera_metadata (camera_id,\n"
    "                                                name,\n"
    "                                                orientation,\n"
    "                                                trigger_index,\n"
    "                                                last_modified)\n"
    "        VALUES ((SELECT cameras.id FROM cameras WHERE cameras.camera_model_id = (SELECT camera_models.id FROM camera_models WHERE camera_models.make = ? AND camera_models.model = ?) AND cameras.serial_number = ?), -- make, model, serial_number\n"
    "                ?, -- name\n"
    "                ?, -- orientation\n"
    "                ?, -- trigger_index\n"
    "                datetime(? / 1000000, 'unixepoch')) -- last_modified, microseconds\n    ");

constexpr string_t kGroupSql = STRING_CONST(
    "\n        INSERT OR IGNORE INTO camera_groups (name)\n        VALUES (?) -- name\n    ");

// Both ids are looked up, so the camera and the group must be in place before this runs. A
// membership that already exists is left alone.
constexpr string_t kMembershipSql = STRING_CONST(
    "\n        INSERT OR IGNORE INTO camera_group_memberships (camera_id,\n"
    "                                                        group_id)\n"
    "        VALUES ((SELECT cameras.id FROM cameras WHERE cameras.camera_model_id = (SELECT camera_models.id FROM camera_models WHERE camera_models.make = ? AND camera_models.model = ?) AND cameras.serial_number = ?), -- make, model, serial_number\n"
    "                (SELECT camera_groups.id FROM camera_groups WHERE camera_groups.name = ?)) -- group name\n    ");

constexpr string_t kNodeSql = STRING_CONST(
    "\n        INSERT OR IGNORE INTO nodes (address,\n"
    "                                     endpoint,\n"
    "                                     is_manual)\n"
    "        VALUES (?, -- address\n"
    "                ?, -- endpoint\n"
    "                ?) -- is_manual\n    ");

// Prepares every statement on the thread's connection; false when the
// connection is not open or any of them failed.
template <size_t N>
bool prepare_all(SchemaContext& schema, DbStatement (&statements)[N], const string_t* const (&sql)[N]) {
  if (!schema.isOpen()) return false;
  bool ok = true;
  // prepare() stands to the left of &&, so the remaining statements are still prepared after one
  // has failed, while the result stays false.
  for (size_t i = 0; i < N; ++i) ok = statements[i].prepare(schema.connection(), *sql[i]) && ok;
  return ok;
}

void trim(String& text) { string_trim(text, &char_is_space); }

// Loads and parses an older file; `what` names its contents in the log lines.
// Members are found by exact name, and one that is missing or of another type
// reads as "", 0 or false.
bool load_older_json(JsonDocument& doc, const path_t& path, const char* what) {
  // The file object is freed on each way out, also when loading fails.
  textfile_t file;
  textfile_init(file);
  if (!textfile_load_path(file, path)) {
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_App, "unable to load previous %s", what);
    textfile_free(file);
    return false;
  }
  const bool parsed = doc.parse(textfile_string(file));
  // The text is gone before the caller walks the document, so the parsed nodes must not point into
  // it.
  textfile_free(file);
  if (!parsed) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_App, "unable to read previous %s", what);
    return false;
  }
  return true;
}

// Copies a String member's text ("" for any other member or none).
void read_string(const jsonnode_t* object, const string_t& name, String& out) {
  // Callers reuse the same strings for each entry. Since a missing member is written as "", the
  // value of the entry before does not carry over.
  string_copy(out, json_string(json_member(object, name)));
}

}  // namespace

// The format must hold exactly one %s, which takes the prefix. If the application data folder is
// not known, the path comes back empty, so callers test it before use.
void migrate_older_file_path(path_t& obj, const char* display_name, const char* prefix, const char* format) {
  folder_t folder;
  folder_init(folder);
  folder_set_known(folder, PATHTYPE_AppData);
  if (folder_has_text(folder)) {
    string_t name;
    string_init(name);
    string_set_reference_cstr(name, display_name);
    folder_append(folder, name);
    path_format_in_folder(obj, folder, format, prefix);
  } else {
    path_clear(obj);
  }
  folder_free(folder);
}

// Reports only through the log: a file that is missing or cannot be migrated does not reach the
// caller as an error.
void migrate_previous_versions() {
  path_t path;
  path_init(path);

  for (const OlderVersion& older : kOlderVersions) {
    migrate_older_file_path(path, older.display_name, older.file_prefix, "%s_presets.json");
    // Only a missing file moves the search on to the next older version.
    if (!path_has_text(path) || !path_exists(path)) continue;
    if (migrate_presets_json(path)) {
      log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "migrated camera presets from: %s", path_cstr(path));
    } else {
      log_printf(LOGLEVEL_Error, LOGCATEGORY_App, "failed to migrate camera presets from: %s", path_cstr(path));
    }
    // The search ends with the first file found, even if migrating it failed. With files from
    // versions 5 and 4 present, only the one from 5 is read.
    break;
  }

  // The search starts again from the newest version, so presets may come from version 5 and
  // cameras from version 4.
  for (const OlderVersion& older : kOlderVersions) {
    migrate_older_file_path(path, older.display_name, older.file_prefix, "%s_db.json");
    if (!path_has_text(path) || !path_exists(path)) continue;
    if (migrate_camera_db_json(path)) {
      log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "migrated camera DB from: %s", path_cstr(path));
    } else {
      log_printf(LOGLEVEL_Error, LOGCATEGORY_App, "failed to migrate camera DB from: %s", path_cstr(path));
    }
    break;
  }

  path_free(path);
}

// False means that the statements could not be prepared or the file could not be read. Single
// presets that fail are logged and still leave the result true. No transaction is begun here, so
// presets written earlier do not depend on later ones.
bool migrate_presets_json(const path_t& path) {
  SchemaContext schema(true);
  DbStatement statements[2];
  const string_t* const sql[2] = {&kPresetSql, &kPresetSettingSql};
  // Checked before the file is loaded, so without a usable database nothing is parsed.
  if (!prepare_all(schema, statements, sql)) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_App, "failed to prepare presets migration statements");
    return false;
  }
  DbStatement& presetStatement = statements[0];
  DbStatement& settingStatement = statements[1];

  JsonDocument doc;
  if (!load_older_json(doc, path, "camera presets")) return false;

  const jsonnode_t* presets = json_member(doc.root(), "camerapresets"_str);
  // A readable file without a preset list has nothing to migrate, which counts as success.
  if (json_type(presets) != JSONTYPE_Array) return true;

  String name;
  String value;
  for (const jsonnode_t* preset = json_next(presets, nullptr); preset; preset = json_next(presets, preset)) {
    if (json_type(preset) != JSONTYPE_Object) continue;
    read_string(preset, "name"_str, name);
    // The name is the key by which the settings find their preset, so an entry without one cannot
    // be stored.
    if (string_is_empty(name)) continue;

    // The inner block ends the preset's operation before the first setting is written. If the
    // preset was not written, its settings are skipped too, as their subquery might find no
    // preset.
    bool written = false;
    {
      DbOperation op = presetStatement.operation();
      written = op.bindText(1, name) && op.run();
    }
    if (!written) {
      log_printf(LOGLEVEL_Warning, LOGCATEGORY_App, "failed to migrate preset: %s", string_cstr(name));
      continue;
    }
    // Each key is both the member's name in the older file and the setting_name in the table.
    // Members outside the list are not carried over.
    for (const char* key : kPresetSettings) {
      string_t keyText;
      string_init(keyText);
      string_set_reference_cstr(keyText, key);
      read_string(preset, keyText, value);
      // A setting that is missing, empty or not a text gets no row, rather than one with an empty
      // value.
      if (string_is_empty(value)) continue;
      DbOperation op = settingStatement.operation();
      // A failed setting is reported by the operation and does not stop the others.
      if (op.bindText(1, name) && op.bindText(2, keyText) && op.bindText(3, value)) op.run();
    }
    log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "migrated preset: %s", string_cstr(name));
  }
  return true;
}

// Returns false only when the file cannot be loaded or parsed. Cameras and nodes that are skipped
// or fail to write do not change the result, and a missing list is treated as an empty one.
bool migrate_camera_db_json(const path_t& path) {
  JsonDocument doc;
  if (!load_older_json(doc, path, "camera database")) return false;

  const jsonnode_t* cameras = json_member(doc.root(), "cameras"_str);
  if (json_type(cameras) == JSONTYPE_Array) {
    String serial, name, group, make, model, orientationText, key;
    for (const jsonnode_t* camera = json_next(cameras, nullptr); camera; camera = json_next(cameras, camera)) {
      if (json_type(camera) == JSONTYPE_Null) continue;
      read_string(camera, "serial_number"_str, serial);
      read_string(camera, "name"_str, name);
      read_string(camera, "group"_str, group);
      read_string(camera, "make"_str, make);
      read_string(camera, "model"_str, model);
      read_string(camera, "orientation"_str, orientationText);
      const int64_t triggerIndex = json_int(json_member(camera, "trigger_index"_str));
      int64_t timestamp = json_int(json_member(camera, "timestamp"_str));
      // A missing time reads as 0, which would be stored as 1970; the current time is used
      // instead, in microseconds as the metadata insert expects.
      if (timestamp == 0) timestamp = time_now_us();

      // This catches only a truly empty name. One of blanks passes, becomes "" in the trim below
      // and is replaced by the model in migrate_camera().
      if (string_is_empty(name)) string_copy(name, model);
      // A camera that cannot be identified cannot be matched when it is attached.
      // A serial number of blanks only counts as none: normalised to "0" it would
      // merge every such camera of one model into one row.
      trim(serial);
      if (string_is_empty(serial) || string_is_empty(make) || string_is_empty(model)) continue;

      // Done before the key is built and the rows are written, so both use the same form of the
      // serial number, and so do the subqueries that find the camera by it.
      serialnumber_normalize(serial);
      trim(name);
      trim(group);
      trim(make);
      trim(model);
      // Older versions stored Canon's make as the camera's USB descriptor has it;
      // the camera models use the PTP manufacturer text.
      if (string_eq(make, "Canon"_str)) string_set_cstr(make, "Canon.Inc");

      // The key becomes the camera's uuid, so a camera for which none can be made is left out.
      if (!camera_make_key(key, serial, make, model)) continue;

      Orientation orientation = Orientation_from_string(orientationText);
      // An orientation text that is not recognised does not cost the camera; it is stored with no
      // orientation.
      if (!Orientation_is_valid(orientation)) orientation = ORIENTATION_None;

      // Each camera is written in a transaction of its own and logs its own outcome, so one that
      // fails leaves those before and after it alone.
      migrate_camera(key, serial, name, group, make, model, orientation, triggerIndex, timestamp);
    }
  }

  const jsonnode_t* nodes = json_member(doc.root(), "nodes"_str);
  if (json_type(nodes) == JSONTYPE_Array) {
    String address, endpoint;
    for (const jsonnode_t* node = json_next(nodes, nullptr); node; node = json_next(nodes, node)) {
      if (json_type(node) == JSONTYPE_Null) continue;
      read_string(node, "address"_str, address);
      read_string(node, "endpoint"_str, endpoint);
      const bool isManual = json_is_true(json_member(node, "is_manual"_str));
      // A node needs an address, while an empty endpoint is accepted and stored as it is.
      if (string_has_text(address)) migrate_node(address, endpoint, isManual);
    }
  }
  return true;
}

// Expects texts already trimmed and normalised by the caller. The same make, model and serial
// number are bound to several statements, and the subqueries find the rows only if they match
// exactly.
void migrate_camera(const string_t& key, const string_t& serial, const string_t& name, const string_t& group,
                    const string_t& make, const string_t& model, Orientation orientation, int64_t trigger_index,
                    int64_t timestamp_us) {
  // Shares the thread's open connection, so calling this for each camera does not reopen the
  // database. The five statements, however, belong to the call and are prepared anew each time.
  SchemaContext schema(true);
  DbStatement statements[5];
  const string_t* const sql[5] = {&kModelSql, &kCameraSql, &kMetadataSql, &kGroupSql, &kMembershipSql};
  if (!prepare_all(schema, statements, sql)) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_App, "failed to prepare camera migration statements");
    return;
  }
  DbConnection& connection = schema.connection();

  DbOperation modelOp = statements[0].operation();
  modelOp.bindText(1, make);
  modelOp.bindText(2, model);
  DbOperation cameraOp = statements[1].operation();
  cameraOp.bindText(1, make);
  cameraOp.bindText(2, model);
  // Here the third parameter is the key, stored as the uuid, and the serial number is the fourth.
  // In the metadata and membership inserts the serial number is third.
  cameraOp.bindText(3, key);
  cameraOp.bindText(4, serial);
  DbOperation metadataOp = statements[2].operation();
  metadataOp.bindText(1, make);
  metadataOp.bindText(2, model);
  metadataOp.bindText(3, serial);
  // The model stands in for a name without text, such as one that was only blanks before the
  // caller trimmed it.
  metadataOp.bindText(4, string_has_text(name) ? name : model);
  metadataOp.bindText(5, Orientation_to_string(orientation));
  metadataOp.bindInt64(6, trigger_index);
  metadataOp.bindInt64(7, timestamp_us);

  bool committed = false;
  {
    // The order matters: the camera looks up the model, the metadata looks up the camera, and the
    // membership looks up both camera and group. One transaction commits the rows together.
    DbTransaction tr = connection.transaction();
    tr.run(modelOp);
    tr.run(cameraOp);
    tr.run(metadataOp);
    // A camera without a group gets neither a group row nor a membership; otherwise an empty group
    // name would become a group.
    if (string_has_text(group)) {
      DbOperation groupOp = statements[3].operation();
      groupOp.bindText(1, group);
      DbOperation membershipOp = statements[4].operation();
      membershipOp.bindText(1, make);
      membershipOp.bindText(2, model);
      membershipOp.bindText(3, serial);
      membershipOp.bindText(4, group);
      tr.run(groupOp);
      tr.run(membershipOp);
    }
    // The result of commit() decides which message is logged, after the inner block has ended the
    // transaction.
    committed = tr.commit();
  }
  if (committed) {
    log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "migrated camera: %s, %s, SN: %s", string_cstr(make),
               string_cstr(model), string_cstr(serial));
  } else {
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_App, "failed to migrate camera: %s, %s, SN: %s", string_cstr(make),
               string_cstr(model), string_cstr(serial));
  }
}

// Needs no transaction of its own, since a node is a single row without parents. A node that
// conflicts with an existing row is ignored, so the current entry stays.
void migrate_node(const string_t& address, const string_t& endpoint, bool is_manual) {
  SchemaContext schema(true);
  DbStatement statements[1];
  const string_t* const sql[1] = {&kNodeSql};
  if (!prepare_all(schema, statements, sql)) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_App, "failed to prepare node insert statement");
    return;
  }
  bool written = false;
  {
    DbOperation op = statements[0].operation();
    // The chain stops at the first bind that fails, so the insert runs only with all three values
    // set, and one flag covers both binding and running.
    written = op.bindText(1, address) && op.bindText(2, endpoint) && op.bindBool(3, is_manual) && op.run();
  }
  if (written) {
    log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "migrated node: %s", string_cstr(address));
  } else {
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_App, "failed to migrate node: %s", string_cstr(address));
  }
}
