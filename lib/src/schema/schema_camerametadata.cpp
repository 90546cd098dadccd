// Queries of the camera_metadata table: what the operator says about a camera,
// at most one row per camera.
#include "ob/core/core_assert.h"
#include "ob/db/db_operation.h"
#include "ob/db/db_util.h"
#include "ob/db/schema_columns.h"
#include "ob/db/schema_context.h"
#include "schema/schema_query.h"

namespace ob {

namespace {

// The 8 columns of a full camera_metadata row; p is the table alias ("" or "cm.").
#define CAMERAMETADATA_FULL_ROW(p)   \
  "    " p "id, -- 0\n"              \
  "    " p "camera_id, -- 1\n"       \
  "    " p "name, -- 2\n"            \
  "    " p "group_name, -- 3\n"      \
  "    " p "orientation, -- 4\n"     \
  "    " p "trigger_index, -- 5\n"   \
  "    " p "notes, -- 6\n"           \
  "    " p "last_modified -- 7\n"

// Reads a full camera_metadata row (columns 0 to 7) into a record.
Result<CameraMetadataRecord> read_camera_metadata_row(const DbOperation& op) {
  // The id is read first and decides the result: without a valid one the function returns an
  // invalid Result and leaves the other columns unread.
  const Result<CameraMetadataId> id = readRecordId<TABLEID_camera_metadata>(op, 0);
  if (!id.isValid()) return Result<CameraMetadataRecord>::invalid();
  CameraMetadataRecord record;
  record.id = id.value();
  record.camera_id = readRecordId<TABLEID_cameras>(op, 1).value();
  record.name = readText(op, 2);
  record.group_name = readText(op, 3);
  // Orientation is stored as text, not as a number. This conversion and Orientation_to_string in
  // bind_camera_metadata have to agree on the spellings, or a record would not come back as it was
  // written.
  record.orientation = Orientation_from_string(readText(op, 4));
  record.trigger_index = op.columnInt(5).value();
  record.notes = readText(op, 6);
  record.last_modified = readText(op, 7);
  return Result<CameraMetadataRecord>(std::move(record));
}

// Binds a whole record as ?1 (camera_id) to ?7 (last_modified); stops at the
// first failure.
bool bind_camera_metadata(DbOperation& op, const CameraMetadataRecord& r) {
  // r.id is not bound, so no write that uses this helper can choose or change a row's id. For the
  // other fields the parameter number equals the column number in CAMERAMETADATA_FULL_ROW: name is
  // ?2 here and column 2 in read_camera_metadata_row. The && chain makes the result true if all
  // seven binds succeed.
  return bindRecordId(op, 1, r.camera_id) && op.bindText(2, r.name) && op.bindText(3, r.group_name) &&
         op.bindText(4, Orientation_to_string(r.orientation)) && op.bindInt(5, r.trigger_index) &&
         op.bindText(6, r.notes) && op.bindText(7, r.last_modified);
}

}  // namespace

// --- reads --------------------------------------------------------------------------

class GetCameraMetadataOperation : public DbOperation {
 public:
  using DbOperation::DbOperation;
  // Parameters count from 1 and result columns from 0, so the id is bound at 1 here and read back
  // at 0.
  bool bind(CameraMetadataId id) { return bindRecordId(*this, 1, id); }
  Result<CameraMetadataRecord> read() const { return read_camera_metadata_row(*this); }
};

// The second template argument pairs the SQL with the operation that binds and reads it. A change
// to the parameters or to the column list must be made in both classes.
class GetCameraMetadataStatement : public TableStatement<GetCameraMetadataStatement, GetCameraMetadataOperation> {
 public:
  using TableStatement::TableStatement;
  // The macro joins adjacent string literals at compile time: with "" the first line becomes "
  // id, -- 0\n". The newline must stay, since it ends the SQL comment; without it the rest of the
  // column list would be commented out.
  static constexpr string_t text = STRING_CONST(
      "\n"
      "SELECT\n" CAMERAMETADATA_FULL_ROW("")
      "FROM camera_metadata\n"
      "WHERE id = ?1 -- CameraMetadataId\n");
};

class FindCameraMetadataByCameraIdOperation : public DbOperation {
 public:
  using DbOperation::DbOperation;
  bool bind(CameraId cameraId) { return bindRecordId(*this, 1, cameraId); }
  Result<CameraMetadataRecord> read() const { return read_camera_metadata_row(*this); }
};

class FindCameraMetadataByCameraIdStatement
    : public TableStatement<FindCameraMetadataByCameraIdStatement, FindCameraMetadataByCameraIdOperation> {
 public:
  using TableStatement::TableStatement;
  // camera_id is the conflict target of the inserts below, which is what holds this query to one
  // row at most.
  static constexpr string_t text = STRING_CONST(
      "\n"
      "SELECT\n" CAMERAMETADATA_FULL_ROW("")
      "FROM camera_metadata\n"
      "WHERE camera_id = ?1 -- CameraId\n");
};

class FindCameraMetadataByCameraUuidOperation : public DbOperation {
 public:
  using DbOperation::DbOperation;
  // The key is bound as text and compared with cameras.uuid; camera_metadata itself holds no such
  // column in the full row.
  bool bind(const string_t& key) { return bindText(1, key); }
  Result<CameraMetadataRecord> read() const { return read_camera_metadata_row(*this); }
};

class FindCameraMetadataByCameraUuidStatement
    : public TableStatement<FindCameraMetadataByCameraUuidStatement, FindCameraMetadataByCameraUuidOperation> {
 public:
  using TableStatement::TableStatement;
  // The "cm." prefix is required here: cameras has an id column too, so a bare id would be
  // ambiguous. The inner join gives no row both for an unknown key and for a known camera without
  // metadata.
  static constexpr string_t text = STRING_CONST(
      "\n"
      "SELECT\n" CAMERAMETADATA_FULL_ROW("cm.")
      "FROM camera_metadata cm\n"
      "JOIN cameras c ON c.id = cm.camera_id\n"
      "WHERE c.uuid = ?1 -- camera key\n");
};

class FindCameraMetadataByPhotoIdOperation : public DbOperation {
 public:
  using DbOperation::DbOperation;
  bool bind(PhotoId photoId) { return bindRecordId(*this, 1, photoId); }
  Result<CameraMetadataRecord> read() const { return read_camera_metadata_row(*this); }
};

class FindCameraMetadataByPhotoIdStatement
    : public TableStatement<FindCameraMetadataByPhotoIdStatement, FindCameraMetadataByPhotoIdOperation> {
 public:
  using TableStatement::TableStatement;
  // photos and camera_metadata are joined directly on camera_id, so cameras is not touched. Both
  // tables have id and camera_id, hence the "cm." prefix. A photo whose camera_id is NULL matches
  // nothing, because NULL equals no value in SQL.
  static constexpr string_t text = STRING_CONST(
      "\n"
      "SELECT\n" CAMERAMETADATA_FULL_ROW("cm.")
      "FROM camera_metadata cm\n"
      "JOIN photos p ON p.camera_id = cm.camera_id\n"
      "WHERE p.id = ?1 -- PhotoId\n");
};

class FindCameraMetadataIdByPhotoIdOperation : public DbOperation {
 public:
  using DbOperation::DbOperation;
  bool bind(PhotoId photoId) { return bindRecordId(*this, 1, photoId); }
  // This yields the bare id from column 0 instead of a record, so it must not be paired with a
  // full-row query if the id is to move from that position.
  Result<CameraMetadataId> read() const { return readRecordId<TABLEID_camera_metadata>(*this, 0); }
};

class FindCameraMetadataIdByPhotoIdStatement
    : public TableStatement<FindCameraMetadataIdByPhotoIdStatement, FindCameraMetadataIdByPhotoIdOperation> {
 public:
  using TableStatement::TableStatement;
  // The join and filter are those of FindCameraMetadataByPhotoIdStatement, so both find the same
  // row for a photo. A change to the way photos lead to metadata belongs in both.
  static constexpr string_t text = STRING_CONST(
      "\n"
      "SELECT\n"
      "    cm.id -- 0\n"
      "FROM camera_metadata cm\n"
      "JOIN photos p ON p.camera_id = cm.camera_id\n"
      "WHERE p.id = ?1 -- PhotoId\n");
};

// --- writes -------------------------------------------------------------------------

class InsertOrIgnoreCameraMetadataOperation : public DbOperation {
 public:
  using DbOperation::DbOperation;
  bool bind(CameraId cameraId, const string_t& name) { return bindRecordId(*this, 1, cameraId) && bindText(2, name); }
};

// A camera that has a row keeps it unchanged (camera_id is set to itself); its
// id is returned all the same.
class InsertOrIgnoreCameraMetadataStatement
    : public TableStatement<InsertOrIgnoreCameraMetadataStatement, InsertOrIgnoreCameraMetadataOperation> {
 public:
  using TableStatement::TableStatement;
  // DO NOTHING would give no row to RETURNING on a conflict, so the self-assignment is what makes
  // the existing id available. If a camera already has a row named "A", a call with "B" leaves "A"
  // in place and returns that row's id. For a new row, the columns not listed take their table
  // defaults.
  static constexpr string_t text = STRING_CONST(
      "\n"
      "INSERT INTO camera_metadata (camera_id, name)\n"
      "VALUES (\n"
      "    ?1, -- CameraId\n"
      "    ?2 -- name\n"
      ")\n"
      "ON CONFLICT(camera_id) DO UPDATE SET camera_id = camera_id\n"
      "RETURNING id\n");
};

class UpsertCameraMetadataOperation : public DbOperation {
 public:
  using DbOperation::DbOperation;
  bool bind(const CameraMetadataRecord& metadata) { return bind_camera_metadata(*this, metadata); }
};

// Unlike the insert-or-ignore statement, this one overwrites the existing row's fields with those
// of the record.
class UpsertCameraMetadataStatement
    : public TableStatement<UpsertCameraMetadataStatement, UpsertCameraMetadataOperation> {
 public:
  using TableStatement::TableStatement;
  // "excluded" is the row that the insert tried to add, so a conflict copies the new values over
  // the old ones. The id is absent from the SET list and the row is updated in place: references
  // to it stay good, and RETURNING gives the same id as before. All six fields are replaced, so a
  // caller who wants to change one must supply the current values of the others.
  static constexpr string_t text = STRING_CONST(
      "\n"
      "INSERT INTO camera_metadata (camera_id, name, group_name, orientation, trigger_index, notes, last_modified)\n"
      "VALUES (\n"
      "    ?1, -- CameraId\n"
      "    ?2, -- name\n"
      "    ?3, -- group_name\n"
      "    ?4, -- Orientation\n"
      "    ?5, -- trigger_index\n"
      "    ?6, -- notes\n"
      "    ?7 -- last_modified\n"
      ")\n"
      "ON CONFLICT (camera_id) DO UPDATE SET\n"
      "    name = excluded.name,\n"
      "    group_name = excluded.group_name,\n"
      "    orientation = excluded.orientation,\n"
      "    trigger_index = excluded.trigger_index,\n"
      "    notes = excluded.notes,\n"
      "    last_modified = excluded.last_modified\n"
      "RETURNING id\n");
};

// The binding of the plain insert and of the update, whose numbers coincide.
class InsertCameraMetadataOperation : public DbOperation {
 public:
  using DbOperation::DbOperation;
  bool bind(const CameraMetadataRecord& metadata) {
    // The statements identify the row by camera_id, not by the record's id, so a record without a
    // camera has nothing to attach to.
    OB_ASSERT(metadata.camera_id.isValid());
    return bind_camera_metadata(*this, metadata);
  }
};

// The bind of InsertCameraMetadataOperation fits because ?1 to ?7 carry the same fields in both
// statements. Renumbering one of them means renumbering the other.
class UpdateCameraMetadataStatement
    : public TableStatement<UpdateCameraMetadataStatement, InsertCameraMetadataOperation> {
 public:
  using TableStatement::TableStatement;
  // ?1 selects the row here and is not assigned, so a row cannot be moved to another camera this
  // way. A camera without a row matches nothing: no row is created and RETURNING yields none.
  static constexpr string_t text = STRING_CONST(
      "\n"
      "UPDATE camera_metadata SET\n"
      "    name = ?2, -- name\n"
      "    group_name = ?3, -- group_name\n"
      "    orientation = ?4, -- Orientation\n"
      "    trigger_index = ?5, -- trigger_index\n"
      "    notes = ?6, -- notes\n"
      "    last_modified = ?7 -- last_modified\n"
      "WHERE camera_id = ?1 -- CameraId\n"
      "RETURNING id\n");
};

// Not in the schema context's set: for callers that write a row without wanting its id.
class InsertCameraMetadataStatement
    : public TableStatement<InsertCameraMetadataStatement, InsertCameraMetadataOperation> {
 public:
  using TableStatement::TableStatement;
  // The conflict clause matches that of the upsert, so an existing row is overwritten here as
  // well. With no RETURNING clause the statement produces no result row.
  static constexpr string_t text = STRING_CONST(
      "\n"
      "INSERT INTO camera_metadata (camera_id, name, group_name, orientation, trigger_index, notes, last_modified)\n"
      "VALUES (\n"
      "    ?1, -- CameraId\n"
      "    ?2, -- name\n"
      "    ?3, -- group_name\n"
      "    ?4, -- Orientation\n"
      "    ?5, -- trigger_index\n"
      "    ?6, -- notes\n"
      "    ?7 -- last_modified\n"
      ")\n"
      "ON CONFLICT(camera_id) DO UPDATE SET\n"
      "    name = excluded.name,\n"
      "    group_name = excluded.group_name,\n"
      "    orientation = excluded.orientation,\n"
      "    trigger_index = excluded.trigger_index,\n"
      "    notes = excluded.notes,\n"
      "    last_modified = excluded.last_modified\n");
};

// --- typed methods ----------------------------------------------------------------

CameraMetadataRecord SchemaContext::getCameraMetadata(CameraMetadataId id) {
  // An invalid id is answered with a default-constructed record before a statement is requested.
  // The other reads below follow the same pattern.
  if (!id.isValid()) return CameraMetadataRecord();
  GetCameraMetadataOperation op(statement(SLOT_GetCameraMetadata, GetCameraMetadataStatement::text));
  // A failed bind gives the same default record as an invalid id, so the caller cannot tell the
  // two apart from the result.
  if (!op.bind(id)) return CameraMetadataRecord();
  return query_one<CameraMetadataRecord>(op);
}

CameraMetadataRecord SchemaContext::findCameraMetadataByCameraId(CameraId cameraId) {
  if (!cameraId.isValid()) return CameraMetadataRecord();
  FindCameraMetadataByCameraIdOperation op(
      statement(SLOT_FindCameraMetadataByCameraId, FindCameraMetadataByCameraIdStatement::text));
  if (!op.bind(cameraId)) return CameraMetadataRecord();
  return query_one<CameraMetadataRecord>(op);
}

CameraMetadataRecord SchemaContext::findCameraMetadataByCameraUuid(const string_t& key) {
  // An empty key plays the part of an invalid id here, and the database is not asked.
  if (string_is_empty(key)) return CameraMetadataRecord();
  FindCameraMetadataByCameraUuidOperation op(
      statement(SLOT_FindCameraMetadataByCameraUuid, FindCameraMetadataByCameraUuidStatement::text));
  if (!op.bind(key)) return CameraMetadataRecord();
  return query_one<CameraMetadataRecord>(op);
}

CameraMetadataRecord SchemaContext::findCameraMetadataByPhotoId(PhotoId photoId) {
  if (!photoId.isValid()) return CameraMetadataRecord();
  // The slot, the SQL text and the operation type must all belong to the same query. The next
  // method differs from this one in exactly these and in its result type.
  FindCameraMetadataByPhotoIdOperation op(
      statement(SLOT_FindCameraMetadataByPhotoId, FindCameraMetadataByPhotoIdStatement::text));
  if (!op.bind(photoId)) return CameraMetadataRecord();
  return query_one<CameraMetadataRecord>(op);
}

// This suits a caller that needs just the id: it avoids reading the text columns that
// findCameraMetadataByPhotoId loads.
CameraMetadataId SchemaContext::findCameraMetadataIdByPhotoId(PhotoId photoId) {
  if (!photoId.isValid()) return CameraMetadataId();
  FindCameraMetadataIdByPhotoIdOperation op(
      statement(SLOT_FindCameraMetadataIdByPhotoId, FindCameraMetadataIdByPhotoIdStatement::text));
  if (!op.bind(photoId)) return CameraMetadataId();
  return query_one<CameraMetadataId>(op);
}

CameraMetadataId SchemaContext::insertOrIgnoreCameraMetadata(DbTransaction& tr, CameraId cameraId,
                                                             const string_t& name) {
  // A write demands a valid camera and asserts it, whereas the reads above accept an invalid id
  // and return an empty answer.
  OB_ASSERT(cameraId.isValid());
  InsertOrIgnoreCameraMetadataOperation op(
      statement(SLOT_InsertOrIgnoreCameraMetadata, InsertOrIgnoreCameraMetadataStatement::text));
  op.bind(cameraId, name);
  return query_write<TABLEID_camera_metadata>(tr, op);
}

// The returned id comes from the RETURNING clause, whether the row was inserted or updated.
// record.id is ignored, so a caller that keeps the record must take the id from the result.
CameraMetadataId SchemaContext::upsertCameraMetadata(DbTransaction& tr, const CameraMetadataRecord& record) {
  OB_ASSERT(record.camera_id.isValid());
  UpsertCameraMetadataOperation op(statement(SLOT_UpsertCameraMetadata, UpsertCameraMetadataStatement::text));
  op.bind(record);
  return query_write<TABLEID_camera_metadata>(tr, op);
}

// Use this when the camera is known to have a row; upsertCameraMetadata is the one that also
// creates it. The row is found through record.camera_id, and record.id plays no part.
CameraMetadataId SchemaContext::updateCameraMetadata(DbTransaction& tr, const CameraMetadataRecord& record) {
  OB_ASSERT(record.camera_id.isValid());
  InsertCameraMetadataOperation op(statement(SLOT_UpdateCameraMetadata, UpdateCameraMetadataStatement::text));
  op.bind(record);
  return query_write<TABLEID_camera_metadata>(tr, op);
}

}  // namespace ob
