// Queries of the camera_properties table: per camera and property type the last
// known value, its range (a JSON array of texts) and whether it can be written.
#include "ob/core/core_assert.h"
#include "ob/db/db_operation.h"
#include "ob/db/db_util.h"
#include "ob/db/schema_columns.h"
#include "ob/db/schema_context.h"
#include "schema/schema_query.h"

namespace ob {

namespace {

// The 7 columns of a full camera_properties row.
#define CAMERAPROPERTY_FULL_ROW       \
  "    id, -- 0\n"                    \
  "    camera_id, -- 1\n"             \
  "    property_type, -- 2\n"         \
  "    is_writeable, -- 3\n"          \
  "    value, -- 4\n"                 \
  "    range_json, -- 5\n"            \
  "    last_modified -- 6\n"

// Reads a full camera_properties row (columns 0 to 6) into a record; a range
// that is not a JSON array (logged by the parser) reads as an empty range.
Result<CameraPropertyRecord> read_camera_property_row(const DbOperation& op) {
  // Without a valid id the result is invalid and no other column is read.
  const Result<CameraPropertyId> id = readRecordId<TABLEID_camera_properties>(op, 0);
  if (!id.isValid()) return Result<CameraPropertyRecord>::invalid();
  CameraPropertyRecord record;
  record.id = id.value();
  record.camera_id = readRecordId<TABLEID_cameras>(op, 1).value();
  // The type is stored as its name, and this is the inverse of the CameraPropertyType_to_string()
  // used when binding. Changing a name would leave rows already stored under the old one unmatched
  // by lookups.
  record.property_type = CameraPropertyType_from_string(readText(op, 2));
  record.is_writeable = op.columnBool(3).value();
  record.value = readText(op, 4);
  // Refills the range in place; readRange() clears it first, so a NULL or empty column also gives
  // an empty range.
  readRange(op, 5, record.range);
  record.last_modified = readText(op, 6);
  return Result<CameraPropertyRecord>(std::move(record));
}

}  // namespace

// --- reads --------------------------------------------------------------------------

class GetCameraPropertyOperation : public DbOperation {
 public:
  using DbOperation::DbOperation;
  // Looks up by the row's own id; the lookup by camera needs the property type as well.
  bool bind(CameraPropertyId id) { return bindRecordId(*this, 1, id); }
  Result<CameraPropertyRecord> read() const { return read_camera_property_row(*this); }
};

class GetCameraPropertyStatement : public TableStatement<GetCameraPropertyStatement, GetCameraPropertyOperation> {
 public:
  using TableStatement::TableStatement;
  // The columns come from the same macro as in the other query, so one row reader serves both. Its
  // column order has to stay in step with the indexes in read_camera_property_row().
  static constexpr string_t text = STRING_CONST(
      "\n"
      "SELECT\n" CAMERAPROPERTY_FULL_ROW
      "FROM camera_properties\n"
      "WHERE id = ?1 -- CameraPropertyId\n");
};

class FindCameraPropertyByCameraIdOperation : public DbOperation {
 public:
  using DbOperation::DbOperation;
  // The order is fixed by the SQL: ?1 is the camera, ?2 the name of the type. If the camera id
  // does not bind, the type is not tried.
  bool bind(CameraId cameraId, CameraPropertyType type) {
    return bindRecordId(*this, 1, cameraId) && bindText(2, CameraPropertyType_to_string(type));
  }
  Result<CameraPropertyRecord> read() const { return read_camera_property_row(*this); }
};

class FindCameraPropertyByCameraIdStatement
    : public TableStatement<FindCameraPropertyByCameraIdStatement, FindCameraPropertyByCameraIdOperation> {
 public:
  using TableStatement::TableStatement;
  // The two conditions together are the conflict target of the upsert, which needs a unique index
  // on them, so at most one row matches.
  static constexpr string_t text = STRING_CONST(
      "\n"
      "SELECT\n" CAMERAPROPERTY_FULL_ROW
      "FROM camera_properties\n"
      "WHERE camera_id = ?1 -- CameraId\n"
      "  AND property_type = ?2 -- CameraPropertyType\n");
};

// --- writes -------------------------------------------------------------------------

class UpsertCameraPropertyOperation : public DbOperation {
 public:
  using DbOperation::DbOperation;
  // The six values follow the VALUES list, with the range turned into JSON text by bindRange().
  // The record's id is not bound: camera and property type select the row, whatever id the record
  // carries.
  bool bind(const CameraPropertyRecord& r) {
    return bindRecordId(*this, 1, r.camera_id) && bindText(2, CameraPropertyType_to_string(r.property_type)) &&
           bindBool(3, r.is_writeable) && bindText(4, r.value) && bindRange(*this, 5, r.range) &&
           bindText(6, r.last_modified);
  }
};

class UpsertCameraPropertyStatement
    : public TableStatement<UpsertCameraPropertyStatement, UpsertCameraPropertyOperation> {
 public:
  using TableStatement::TableStatement;
  // In the update, excluded stands for the row the insert tried to add, so the new values win. The
  // existing row is changed in place and keeps its id, unlike with INSERT OR REPLACE. If camera 3
  // already has a row 12 for a type, writing that type again updates row 12 and returns 12; the
  // first write for a type returns a new id.
  static constexpr string_t text = STRING_CONST(
      "\n"
      "INSERT INTO camera_properties (camera_id, property_type, is_writeable, value, range_json, last_modified)\n"
      "VALUES (\n"
      "    ?1, -- CameraId\n"
      "    ?2, -- CameraPropertyType\n"
      "    ?3, -- is_writeable\n"
      "    ?4, -- value\n"
      "    ?5, -- range_json\n"
      "    ?6 -- last_modified\n"
      ")\n"
      "ON CONFLICT (camera_id, property_type) DO UPDATE SET\n"
      "    is_writeable = excluded.is_writeable,\n"
      "    value = excluded.value,\n"
      "    range_json = excluded.range_json,\n"
      "    last_modified = excluded.last_modified\n"
      "RETURNING id\n");
};

// --- typed methods ----------------------------------------------------------------

CameraPropertyRecord SchemaContext::getCameraProperty(CameraPropertyId id) {
  // A default record stands for "not found" here as well as for an invalid id.
  if (!id.isValid()) return CameraPropertyRecord();
  GetCameraPropertyOperation op(statement(SLOT_GetCameraProperty, GetCameraPropertyStatement::text));
  if (!op.bind(id)) return CameraPropertyRecord();
  return query_one<CameraPropertyRecord>(op);
}

CameraPropertyRecord SchemaContext::findCameraPropertyByCameraId(CameraId cameraId, CameraPropertyType type) {
  // Every type is bound; one without a name binds "" and matches no row.
  if (!cameraId.isValid()) return CameraPropertyRecord();
  FindCameraPropertyByCameraIdOperation op(
      statement(SLOT_FindCameraPropertyByCameraId, FindCameraPropertyByCameraIdStatement::text));
  // A failed bind ends the lookup here, so the query does not run with a parameter unset.
  if (!op.bind(cameraId, type)) return CameraPropertyRecord();
  return query_one<CameraPropertyRecord>(op);
}

// Writes within the caller's transaction and returns the row's id, whether the row was inserted or
// updated. All four value columns are overwritten, so a caller that wants to change just one has
// to fill in the others from the stored row first.
CameraPropertyId SchemaContext::upsertCameraProperty(DbTransaction& tr, const CameraPropertyRecord& record) {
  // A property row belongs to a camera, so the camera's id must be known before its properties are
  // written.
  OB_ASSERT(record.camera_id.isValid());
  UpsertCameraPropertyOperation op(statement(SLOT_UpsertCameraProperty, UpsertCameraPropertyStatement::text));
  op.bind(record);
  return query_write<TABLEID_camera_properties>(tr, op);
}

}  // namespace ob
