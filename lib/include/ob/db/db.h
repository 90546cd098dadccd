#pragma once
// Db: the application's owner of the database file. Opened once on the main
// thread before any worker starts, closed at shutdown; every other thread
// reaches the same file through its own schema context.
//
// Opening brings the file to the program's schema version (SCHEMA_VERSION):
//   - "db_schema.sql" creates every table and index that is missing (a new
//     file is then marked with SCHEMA_VERSION);
//   - "db_diff_v2.sql" upgrades a version-0 or version-1 file to version 2,
//     "db_diff_v3.sql" a version-2 file (or one just upgraded) to version 3,
//     "db_diff_v4.sql" a version-3 file to version 4,
//     each in place and in a transaction of its own;
//   - "db_data.sql" adds the camera models that are not there yet;
// then logs the supported camera models. Version numbers are written by this
// code after each step succeeds, never by the scripts, so a failed upgrade is
// tried again at the next start. A file that is not a database, or one of a
// newer schema version, is refused before anything is written to it.
//
// Whether the older installations were taken over is recorded in the file
// (app_state), not guessed from the file's existence: a first start that dies
// after creating the file still imports at the next start.
//
// From open to close a checkpointer (db_checkpoint.h) copies the file's WAL
// journal back on a thread of its own, so no writer waits on a checkpoint.
//
// Each script is built into the program (db_scripts.h); a file of the same name
// in the executable's folder replaces it, so a deployment can change the
// schema or the data without a new build.
#include <cstdint>

#include "ob/core/core_string.h"
#include "ob/db/db_checkpoint.h"
#include "ob/db/db_connection.h"
#include "ob/db/db_statement.h"
#include "ob/db/schema_records.h"

namespace ob {

class Db {
 public:
  static constexpr int64_t SCHEMA_VERSION = 4;

  Db();
  Db(const Db&) = delete;
  Db& operator=(const Db&) = delete;
  virtual ~Db();  // close()

  // Opens the file at the application context's database path on the calling
  // (main) thread's schema context, loads schema and data, logs the supported
  // models. Does nothing when open already. Returns whether it is open; after a
  // failed schema or data step the schema context stays open, the Db does not.
  // Every failure is logged with the file and SQLite's reason.
  bool open();
  // Whether the older installations still wait to be imported into this file
  // (known after open(); false once closed).
  bool importPending() const { return m_importPending; }
  // Records that the import ran; call after it, whatever it found.
  void setImported();
  // Releases the last-photo query, stops the checkpointer and closes the
  // thread's schema context; does nothing unless open() completed.
  void close();
  bool isOpen() const { return m_isOpen; }

  // The newest photo of a camera, or -1. Main thread only.
  PhotoId findLastPhotoIdByCameraId(CameraId cameraId);

  // --- the steps of open, each on the connection given ------------------------
  static bool loadSchema(DbConnection& connection);
  static bool loadData(DbConnection& connection);
  // The highest applied version; -1 when the file has no version table.
  static int64_t schemaVersion(DbConnection& connection);
  // Records a version as applied (a version present already keeps its time).
  static bool setSchemaVersion(DbConnection& connection, int64_t version);
  static bool tableExists(DbConnection& connection, const string_t& name);
  // Whether the file records the import of older installations as done (also
  // true when it has no app_state table, where nothing could be recorded).
  static bool importDone(DbConnection& connection);
  // Records the import as done; `how` is kept as the row's value. A record
  // present already is left unchanged.
  static bool setImportDone(DbConnection& connection, const char* how);
  // The text to run for a script: the file of that name beside the executable
  // when it can be read, else the built-in text. Logs which one it took.
  static void sqlSource(const char* fileName, const string_t& builtin, string_t& result);
  // One Info entry: "supported camera models:", one line per supported model
  // ordered by make and model, then "total: %d camera models".
  static void logSupportedModels(DbConnection& connection);

 private:
  bool m_isOpen = false;
  bool m_importPending = false;
  DbStatement m_lastPhoto;
  DbCheckpointer m_checkpointer;
};

}  // namespace ob
