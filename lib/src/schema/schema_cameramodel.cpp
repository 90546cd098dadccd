// Queries of the camera_models table: the reference list of makes and models.
#include "ob/core/core_assert.h"
#include "ob/db/db_operation.h"
#include "ob/db/db_util.h"
#include "ob/db/schema_columns.h"
#include "ob/db/schema_context.h"
#include "schema/schema_query.h"

namespace ob {

namespace {

// The 7 columns of a full camera_models row; p is the table alias ("" or "cm.").
#define CAMERAMODEL_FULL_ROW(p)      \
  "    " p "id, -- 0\n"              \
  "    " p "make, -- 1\n"            \
  "    " p "model, -- 2\n"           \
  "    " p "sensor_width, -- 3\n"    \
  "    " p "sensor_height, -- 4\n"   \
  "    " p "release_year, -- 5\n"    \
  "    " p "supported -- 6\n"

// Reads a full camera_models row (columns 0 to 6) into a record.
Result<CameraModelRecord> read_camera_model_row(const DbOperation& op) {
  // The id decides whether there is a row to return: an invalid one makes the whole result
  // invalid. The columns after it are taken with no validity check of their own, so they cannot
  // reject the row.
  const Result<CameraModelId> id = readRecordId<TABLEID_camera_models>(op, 0);
  if (!id.isValid()) return Result<CameraModelRecord>::invalid();
  CameraModelRecord record;
  record.id = id.value();
  record.make = readText(op, 1);
  record.model = readText(op, 2);
  // The index numbers follow the order of CAMERAMODEL_FULL_ROW. A column added in the middle of
  // the macro shifts the ones after it, so the macro and these reads have to change together.
  record.sensor_width = op.columnInt(3).value();
  record.sensor_height = op.columnInt(4).value();
  record.release_year = op.columnInt(5).value();
  record.supported = readText(op, 6);
  return Result<CameraModelRecord>(std::move(record));
}

}  // namespace

// --- reads --------------------------------------------------------------------------

class GetCameraModelOperation : public DbOperation {
 public:
  using DbOperation::DbOperation;
  // Parameters count from 1 (?1), while the columns read back count from 0.
  bool bind(CameraModelId id) { return bindRecordId(*this, 1, id); }
  Result<CameraModelRecord> read() const { return read_camera_model_row(*this); }
};

class GetCameraModelStatement : public TableStatement<GetCameraModelStatement, GetCameraModelOperation> {
 public:
  using TableStatement::TableStatement;
  // The SQL comments run to the end of their line, so the \n after each is part of the syntax.
  // Without the one after "id, -- 0", the next column, make, would become comment text and drop
  // out of the SELECT.
  static constexpr string_t text = STRING_CONST(
      "\n"
      "SELECT\n" CAMERAMODEL_FULL_ROW("")
      "FROM camera_models\n"
      "WHERE id = ?1 -- CameraModelId\n");
};

class FindCameraModelByCameraIdOperation : public DbOperation {
 public:
  using DbOperation::DbOperation;
  bool bind(CameraId cameraId) { return bindRecordId(*this, 1, cameraId); }
  Result<CameraModelRecord> read() const { return read_camera_model_row(*this); }
};

class FindCameraModelByCameraIdStatement
    : public TableStatement<FindCameraModelByCameraIdStatement, FindCameraModelByCameraIdOperation> {
 public:
  using TableStatement::TableStatement;
  // Both tables have an id column, which is why the row macro takes the "cm." prefix here. The
  // inner join gives no row for an unknown camera, nor for a camera whose camera_model_id matches
  // no model.
  static constexpr string_t text = STRING_CONST(
      "\n"
      "SELECT\n" CAMERAMODEL_FULL_ROW("cm.")
      "FROM camera_models cm\n"
      "JOIN cameras c ON c.camera_model_id = cm.id\n"
      "WHERE c.id = ?1 -- CameraId\n");
};

class FindCameraModelByMakeAndModelOperation : public DbOperation {
 public:
  using DbOperation::DbOperation;
  bool bind(const string_t& make, const string_t& model) { return bindText(1, make) && bindText(2, model); }
  Result<CameraModelRecord> read() const { return read_camera_model_row(*this); }
};

class FindCameraModelByMakeAndModelStatement
    : public TableStatement<FindCameraModelByMakeAndModelStatement, FindCameraModelByMakeAndModelOperation> {
 public:
  using TableStatement::TableStatement;
  // At most one row can match a make and model, because the insert's ON CONFLICT (make, model)
  // needs a unique index on that pair.
  static constexpr string_t text = STRING_CONST(
      "\n"
      "SELECT\n" CAMERAMODEL_FULL_ROW("")
      "FROM camera_models\n"
      "WHERE make = ?1 -- make\n"
      "  AND model = ?2 -- model\n");
};

// --- writes -------------------------------------------------------------------------

class InsertCameraModelOperation : public DbOperation {
 public:
  using DbOperation::DbOperation;
  // Binds in the order of the VALUES list and stops at the first parameter that fails. The
  // record's id is left out, since the database assigns it and RETURNING hands it back.
  bool bind(const CameraModelRecord& r) {
    return bindText(1, r.make) && bindText(2, r.model) && bindInt(3, r.sensor_width) &&
           bindInt(4, r.sensor_height) && bindInt(5, r.release_year) && bindText(6, r.supported);
  }
};

// A known make and model (compared exactly) changes nothing; its id is returned.
class InsertCameraModelStatement : public TableStatement<InsertCameraModelStatement, InsertCameraModelOperation> {
 public:
  using TableStatement::TableStatement;
  // The update sets make to itself, so it alters nothing, yet it makes the conflicting row count
  // as written and RETURNING yields its id. DO NOTHING would return no row there. For example,
  // inserting a known pair with sensor_width 36 over a row that holds 24 returns that row's id and
  // leaves 24 in place.
  static constexpr string_t text = STRING_CONST(
      "\n"
      "INSERT INTO camera_models (make, model, sensor_width, sensor_height, release_year, supported)\n"
      "VALUES (\n"
      "    ?1, -- make\n"
      "    ?2, -- model\n"
      "    ?3, -- sensor_width\n"
      "    ?4, -- sensor_height\n"
      "    ?5, -- release_year\n"
      "    ?6 -- supported\n"
      ")\n"
      "ON CONFLICT (make, model) DO UPDATE SET make = make\n"
      "RETURNING id\n");
};

// --- typed methods ----------------------------------------------------------------

CameraModelRecord SchemaContext::getCameraModel(CameraModelId id) {
  // An invalid id gives a default record before a statement is prepared or looked up.
  if (!id.isValid()) return CameraModelRecord();
  // The slot and the text belong together: statement() prepares the text at the slot's first use
  // on a thread and afterwards goes by the slot alone.
  GetCameraModelOperation op(statement(SLOT_GetCameraModel, GetCameraModelStatement::text));
  if (!op.bind(id)) return CameraModelRecord();
  return query_one<CameraModelRecord>(op);
}

// Takes the id of a camera, not of a model, and reaches the model through the join. An invalid id,
// a failed bind and a camera without a model row are not told apart by an error.
CameraModelRecord SchemaContext::findCameraModelByCameraId(CameraId cameraId) {
  if (!cameraId.isValid()) return CameraModelRecord();
  FindCameraModelByCameraIdOperation op(
      statement(SLOT_FindCameraModelByCameraId, FindCameraModelByCameraIdStatement::text));
  if (!op.bind(cameraId)) return CameraModelRecord();
  return query_one<CameraModelRecord>(op);
}

CameraModelRecord SchemaContext::findCameraModelByMakeAndModel(const string_t& make, const string_t& model) {
  // Both parts are needed for a lookup; with either one empty the result is a default record and
  // no query is run.
  if (string_is_empty(make) || string_is_empty(model)) return CameraModelRecord();
  FindCameraModelByMakeAndModelOperation op(
      statement(SLOT_FindCameraModelByMakeAndModel, FindCameraModelByMakeAndModelStatement::text));
  if (!op.bind(make, model)) return CameraModelRecord();
  return query_one<CameraModelRecord>(op);
}

// Returns the id of the new row, or of the row that already has this make and model. In the second
// case the sensor sizes, release year and supported text of the record are not stored.
CameraModelId SchemaContext::insertCameraModel(DbTransaction& tr, const CameraModelRecord& record) {
  // An empty make or model would become a row that findCameraModelByMakeAndModel() refuses to look
  // for.
  OB_ASSERT(string_not_empty(record.make) && string_not_empty(record.model));
  InsertCameraModelOperation op(statement(SLOT_InsertCameraModel, InsertCameraModelStatement::text));
  op.bind(record);
  return query_write<TABLEID_camera_models>(tr, op);
}

// Fills in the make and model and leaves the other fields at the record's defaults. For a known
// pair those defaults overwrite nothing, because the insert keeps the existing row as it is.
CameraModelId SchemaContext::insertCameraModelByName(DbTransaction& tr, const string_t& make, const string_t& model) {
  CameraModelRecord record;
  record.make = make;
  record.model = model;
  return insertCameraModel(tr, record);
}

}  // namespace ob
