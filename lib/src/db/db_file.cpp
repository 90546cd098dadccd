#include "ob/db/db.h"

#include "ob/core/core_assert.h"
#include "ob/core/core_file.h"
#include "ob/core/core_folder.h"
#include "ob/core/core_log.h"
#include "ob/core/core_vocab.h"
#include "ob/db/db_appcontext.h"
#include "ob/db/db_operation.h"
#include "ob/db/db_scripts.h"
#include "ob/db/db_transaction.h"
#include "ob/db/schema_context.h"

namespace ob {

namespace {

const char* const kSchemaScript = "db_schema.sql";
const char* const kDiffScript = "db_diff_v2.sql";
const char* const kDataScript = "db_data.sql";

const string_t kLastPhotoSql = STRING_CONST(
    "\n        SELECT id -- 0\n        FROM photos\n        WHERE camera_id = ? -- CameraId\n"
    "        ORDER BY id DESC\n        LIMIT 1\n    ");

const string_t kSchemaVersionSql = STRING_CONST(
    "\n        SELECT MAX(version) -- 0\n        FROM schema_version\n    ");

const string_t kSetSchemaVersionSql = STRING_CONST(
    "\n        INSERT OR IGNORE INTO schema_version (version) VALUES (?1)\n    ");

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

}  // namespace

Db::Db() = default;

Db::~Db() { close(); }

bool Db::open() {
  if (m_isOpen) return true;

  path_t path;
  path_init(path);
  AppContext::databasePath(path);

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
  logSupportedModels(connection);
  m_lastPhoto.prepare(connection, kLastPhotoSql);

  m_isOpen = true;
  log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "database opened: %s", path_cstr(path));
  path_free(path);
  return true;
}

void Db::close() {
  if (!m_isOpen) return;
  m_lastPhoto.release();
  m_isOpen = false;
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
  {
    String text;
    script_text(kSchemaScript, text);
    DbTransaction tr = connection.transaction();
    bool ok = connection.execute(text);
    // Only a file that had no version table is new; an older file keeps its
    // version until its diff has run.
    if (ok && before == -1) ok = setSchemaVersion(connection, SCHEMA_VERSION);
    if (ok) ok = tr.commit();
    if (!ok) {
      log_printf(LOGLEVEL_Error, LOGCATEGORY_App, "failed to execute database schema");
      return false;  // the transaction rolls back here
    }
  }

  if (before == 0 || before == 1) {
    String text;
    script_text(kDiffScript, text);
    DbTransaction tr = connection.transaction();
    const bool ok = connection.execute(text) && setSchemaVersion(connection, SCHEMA_VERSION) && tr.commit();
    if (!ok) {
      log_printf(LOGLEVEL_Error, LOGCATEGORY_App, "failed to apply schema diff to v2");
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
  if (!connection.execute(text)) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_App, "failed to execute database data");
    return false;
  }
  log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "loaded database data");
  return true;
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
  log_print_string(LOGLEVEL_Info, LOGCATEGORY_App, text);
}

}  // namespace ob
