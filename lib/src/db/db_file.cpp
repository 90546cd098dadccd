#include "ob/db/db.h"

#include <sqlite3.h>

#include "db_file_check.h"
#include "ob/core/core_assert.h"
#include "ob/core/core_file.h"
#include "ob/core/core_folder.h"
#include "ob/core/core_log.h"
#include "ob/core/core_vocab.h"
#include "ob/db/db_path.h"
#include "ob/db/db_operation.h"
#include "ob/db/db_script.h"
#include "ob/db/db_scripts.h"
#include "ob/db/db_transaction.h"
#include "ob/db/schema_context.h"

namespace ob {

namespace {

const char* const kSchemaScript = "db_schema.sql";
// The upgrade steps in order: each brings a file of a lower version to its own.
struct SchemaDiff {
  int64_t version;
  const char* script;
};
constexpr SchemaDiff kDiffs[] = {{2, "db_diff_v2.sql"}, {3, "db_diff_v3.sql"}, {4, "db_diff_v4.sql"}};
static_assert(kDiffs[sizeof kDiffs / sizeof kDiffs[0] - 1].version == Db::SCHEMA_VERSION,
              "the last upgrade step reaches the program's version");
const char* const kDataScript = "db_data.sql";

const string_t kLastPhotoSql = STRING_CONST(
    "\n        SELECT id -- 0\n        FROM photos\n        WHERE camera_id = ? -- CameraId\n"
    "        ORDER BY id DESC\n        LIMIT 1\n    ");

const string_t kSchemaVersionSql = STRING_CONST(
    "\n        SELECT MAX(version) -- 0\n        FROM schema_version\n    ");

const string_t kSetSchemaVersionSql = STRING_CONST(
    "\n        INSERT OR IGNORE INTO schema_version (version) VALUES (?1)\n    ");

const string_t kImportDoneSql = STRING_CONST(
    "\n        SELECT value -- 0\n        FROM app_state\n"
    "        WHERE name = 'previous_versions_imported'\n    ");

const string_t kSetImportDoneSql = STRING_CONST(
    "\n        INSERT OR IGNORE INTO app_state (name, value)\n"
    "        VALUES ('previous_versions_imported', ?1) -- how\n    ");

const string_t kSupportedModelsSql = STRING_CONST(
    "\n        SELECT make,  -- 0\n               model  -- 1\n        FROM camera_models\n"
    "        WHERE supported = 'YES'\n        ORDER BY make, model\n    ");

// The built-in text of a script, as a constant reference (never copied).
string_t builtin_script(const char* fileName) {
  const char* text = nullptr;
  size_t length = 0;
  OB_ASSERT(db_builtin_script(fileName, &text, &length));
  string_t script;
  string_init(script);
  string_set_reference(script, text, length);
  return script;
}

// The text to run for a script: the replacement beside the executable or the
// built-in one.
void script_text(const char* fileName, String& text) {
  Db::sqlSource(fileName, builtin_script(fileName), text);
}

// The database file of a connection, for log lines ("" for one in memory).
const char* file_name(DbConnection& connection) {
  const char* name = sqlite3_db_filename(connection.sqldb(), "main");
  return name != nullptr ? name : "";
}

// SQLite's message for the connection's last failure; `fallback` when the
// failure left none (a failed commit that was rolled back after it).
void last_error(DbConnection& connection, String& why, const char* fallback) {
  sqlite3* db = connection.sqldb();
  if (sqlite3_errcode(db) != SQLITE_OK) {
    string_set_cstr(why, sqlite3_errmsg(db));
  } else {
    string_set_cstr(why, fallback);
  }
}

// A file of a newer schema is left as it is: this program would neither know
// its tables nor be able to undo what it wrote there.
void log_newer_version(const char* path, int64_t version) {
  log_printf(LOGLEVEL_Error, LOGCATEGORY_App,
             "database file %s has schema version %lld, newer than version %lld of this program: not opened", path,
             static_cast<long long>(version), static_cast<long long>(Db::SCHEMA_VERSION));
}

// The ends of a script's transaction: false with SQLite's reason when BEGIN or
// COMMIT failed.
bool begin_ok(DbTransaction& tr, DbConnection& connection, String& why) {
  if (tr.isOpen()) return true;
  last_error(connection, why, "transaction not begun");
  return false;
}

bool commit_ok(DbTransaction& tr, DbConnection& connection, String& why) {
  if (tr.commit()) return true;
  last_error(connection, why, "commit failed");
  return false;
}

}  // namespace

Db::Db() = default;

Db::~Db() { close(); }

bool Db::open() {
  if (m_isOpen) return true;

  path_t path;
  path_init(path);
  DbPath::databasePath(path);

  // A file that is not a database, or one of a newer schema, is refused before
  // the connection changes anything in it.
  int64_t version = -1;
  String why;
  if (!db_file_check(path_string(path), version, why)) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_App, "failed to open database: %s: %s", path_cstr(path), string_cstr(why));
    path_free(path);
    return false;
  }
  if (version > SCHEMA_VERSION) {
    log_newer_version(path_cstr(path), version);
    path_free(path);
    return false;
  }

  SchemaContext schema(false);
  if (!schema.isOpen() && !schema.open(path_string(path))) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_App, "failed to open database: %s", path_cstr(path));
    path_free(path);
    return false;
  }
  DbConnection& connection = schema.connection();
  if (!loadSchema(connection) || !loadData(connection)) {
    path_free(path);
    return false;
  }
  m_importPending = !importDone(connection);
  logSupportedModels(connection);
  m_lastPhoto.prepare(connection, kLastPhotoSql);
  // The writers of the running program no longer checkpoint; without the
  // checkpointer (logged) they go on doing it themselves.
  m_checkpointer.start(path_string(path));

  m_isOpen = true;
  log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "database opened: %s", path_cstr(path));
  path_free(path);
  return true;
}

void Db::setImported() {
  if (!m_isOpen) return;
  if (setImportDone(SchemaContext(false).connection(), "imported")) m_importPending = false;
}

void Db::close() {
  if (!m_isOpen) return;
  m_lastPhoto.release();
  m_checkpointer.stop();
  m_isOpen = false;
  m_importPending = false;
  SchemaContext(false).close();
  log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "database closed");
}

PhotoId Db::findLastPhotoIdByCameraId(CameraId cameraId) {
  if (!cameraId.isValid() || !m_lastPhoto.isPrepared()) return PhotoId();
  DbOperation op = m_lastPhoto.operation();
  if (!op.bindInt64(1, cameraId.value)) return PhotoId();
  const Result<DbOperation::State> state = op.step();
  if (!state.isValid() || state.value() != DbOperation::Row) return PhotoId();
  const Result<int64_t> id = op.columnInt64(0);
  if (!id.isValid()) return PhotoId();
  return PhotoId(id.value());
}

// --- scripts --------------------------------------------------------------------

void Db::sqlSource(const char* fileName, const string_t& builtin, string_t& result) {
  folder_t folder;
  folder_init(folder);
  folder_set_known(folder, PATHTYPE_AppResource);
  path_t path;
  path_init(path);
  if (folder_has_text(folder)) {
    string_t name;
    string_init(name);
    string_set_reference_cstr(name, fileName);
    path_set_in_folder(path, folder, name);
  }
  textfile_t file;
  textfile_init(file);
  if (path_has_text(path) && path_exists(path) && textfile_load_path(file, path)) {
    log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "using sql from disk: %s", path_cstr(path));
    string_copy(result, textfile_string(file));
    if (string_eq(result, builtin)) {
      log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "%s: disk file matches embedded default", fileName);
    } else {
      log_printf(LOGLEVEL_Warning, LOGCATEGORY_App, "%s: disk file differs from embedded default", fileName);
    }
  } else {
    log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "using embedded sql: %s", fileName);
    string_assign(result, builtin);
  }
  textfile_free(file);
  path_free(path);
  folder_free(folder);
}

// --- versions -------------------------------------------------------------------

bool Db::tableExists(DbConnection& connection, const string_t& name) {
  // The name is bound as a parameter, so no table name can change the query.
  return connection.tableExists(name);
}

int64_t Db::schemaVersion(DbConnection& connection) {
  if (!tableExists(connection, "schema_version"_str)) return -1;
  DbStatement statement(connection, kSchemaVersionSql);
  if (!statement.isPrepared()) return -1;
  DbOperation op = statement.operation();
  const Result<DbOperation::State> state = op.step();
  if (!state.isValid() || state.value() != DbOperation::Row) return -1;
  const Result<int64_t> version = op.columnInt64(0);
  return version.isValid() ? version.value() : -1;
}

bool Db::setSchemaVersion(DbConnection& connection, int64_t version) {
  DbStatement statement(connection, kSetSchemaVersionSql);
  if (!statement.isPrepared()) return false;
  DbOperation op = statement.operation();
  if (!op.bindInt64(1, version)) return false;
  return op.step().isValid();
}

bool Db::loadSchema(DbConnection& connection) {
  const int64_t before = schemaVersion(connection);
  if (before > SCHEMA_VERSION) {
    log_newer_version(file_name(connection), before);
    return false;
  }
  const bool hadImportState = tableExists(connection, "app_state"_str);
  String why;
  {
    String text;
    script_text(kSchemaScript, text);
    DbTransaction tr = connection.transaction();
    // Nothing runs outside the transaction: a script that cannot be rolled back
    // would leave a half-made schema behind.
    bool ok = begin_ok(tr, connection, why) && db_run_script(connection, text, why);
    // Only a file that had no version table is new; an older file keeps its
    // version until its diff has run.
    if (ok && before == -1 && !setSchemaVersion(connection, SCHEMA_VERSION)) {
      ok = false;
      last_error(connection, why, "version not written");
    }
    // A file that an older program had finished took over the older
    // installations then (or had none to take): count it as imported, so they
    // are never copied again over what the user has changed since.
    if (ok && before != -1 && !hadImportState && tableExists(connection, "app_state"_str) &&
        !setImportDone(connection, "existing database")) {
      ok = false;
      last_error(connection, why, "import state not written");
    }
    if (ok) ok = commit_ok(tr, connection, why);
    if (!ok) {
      log_printf(LOGLEVEL_Error, LOGCATEGORY_App, "failed to execute database schema: %s: %s", file_name(connection),
                 string_cstr(why));
      return false;  // the transaction rolls back here
    }
  }

  // A new file (-1) was made at the current version; an older one takes every
  // step above its version, each committed with its version number.
  for (const SchemaDiff& diff : kDiffs) {
    if (before == -1 || before >= diff.version) continue;
    String text;
    script_text(diff.script, text);
    DbTransaction tr = connection.transaction();
    bool ok = begin_ok(tr, connection, why) && db_run_script(connection, text, why);
    if (ok && !setSchemaVersion(connection, diff.version)) {
      ok = false;
      last_error(connection, why, "version not written");
    }
    if (ok) ok = commit_ok(tr, connection, why);
    if (!ok) {
      log_printf(LOGLEVEL_Error, LOGCATEGORY_App, "failed to apply schema diff to v%lld: %s: %s",
                 static_cast<long long>(diff.version), file_name(connection), string_cstr(why));
      return false;  // the transaction rolls back here; the next start tries again
    }
  }
  log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "loaded database schema: version %lld -> %lld",
             static_cast<long long>(before), static_cast<long long>(schemaVersion(connection)));
  return true;
}

bool Db::loadData(DbConnection& connection) {
  String text;
  script_text(kDataScript, text);
  String why;
  if (!db_run_script(connection, text, why)) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_App, "failed to execute database data: %s: %s", file_name(connection),
               string_cstr(why));
    return false;
  }
  log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "loaded database data");
  return true;
}

// --- import of older installations ------------------------------------------------

bool Db::importDone(DbConnection& connection) {
  // Without the table nothing could be recorded, and an import that cannot be
  // recorded would run again at every start.
  if (!tableExists(connection, "app_state"_str)) return true;
  DbStatement statement(connection, kImportDoneSql);
  if (!statement.isPrepared()) return true;
  DbOperation op = statement.operation();
  const Result<DbOperation::State> state = op.step();
  return !state.isValid() || state.value() == DbOperation::Row;
}

bool Db::setImportDone(DbConnection& connection, const char* how) {
  DbStatement statement(connection, kSetImportDoneSql);
  if (!statement.isPrepared()) return false;
  DbOperation op = statement.operation();
  string_t text;
  string_init(text);
  string_set_reference_cstr(text, how);
  if (!op.bindText(1, text)) return false;
  return op.step().isValid();
}

void Db::logSupportedModels(DbConnection& connection) {
  DbStatement statement(connection, kSupportedModelsSql);
  if (!statement.isPrepared()) {
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_App, "failed to query camera models");
    return;
  }
  String text("supported camera models:\n");
  int count = 0;
  {
    DbOperation op = statement.operation();
    for (;;) {
      const Result<DbOperation::State> state = op.step();
      if (!state.isValid() || state.value() != DbOperation::Row) break;
      const Result<String> make = op.columnString(0);
      const Result<String> model = op.columnString(1);
      if (!make.isValid() || !model.isValid()) continue;
      string_appendf(text, "  %s %s\n", string_cstr(make.value()), string_cstr(model.value()));
      ++count;
    }
  }
  string_appendf(text, "total: %d camera models", count);
  // Hundreds of lines at every start: the list is there for whoever asks for
  // Verbose lines; the ordinary log keeps the count.
  log_print_string(LOGLEVEL_Verbose, LOGCATEGORY_App, text);
  log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "supported camera models: %d", count);
}

}  // namespace ob
