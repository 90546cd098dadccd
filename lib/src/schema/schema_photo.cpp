// Queries of the photos table.
#include "ob/core/core_assert.h"
#include "ob/db/db_operation.h"
#include "ob/db/db_util.h"
#include "ob/db/schema_columns.h"
#include "ob/db/schema_context.h"
#include "schema/schema_query.h"

namespace ob {

namespace {

// The 42 columns of a full photos row; p is the table alias ("" or "p.").
#define PHOTO_FULL_ROW(p)                 \
  "    " p "id, -- 0\n"                   \
  "    " p "uuid, -- 1\n"                 \
  "    " p "owner, -- 2\n"                \
  "    " p "camera_id, -- 3\n"            \
  "    " p "node_id, -- 4\n"              \
  "    " p "location, -- 5\n"             \
  "    " p "name, -- 6\n"                 \
  "    " p "original_name, -- 7\n"        \
  "    " p "original_path, -- 8\n"        \
  "    " p "computed_name, -- 9\n"        \
  "    " p "session_name, -- 10\n"        \
  "    " p "date_captured, -- 11\n"       \
  "    " p "origin, -- 12\n"              \
  "    " p "hash, -- 13\n"                \
  "    " p "barcode_info, -- 14\n"        \
  "    " p "barcode_format, -- 15\n"      \
  "    " p "extension, -- 16\n"           \
  "    " p "aperture, -- 17\n"            \
  "    " p "shutter_speed, -- 18\n"       \
  "    " p "iso, -- 19\n"                 \
  "    " p "focal_length, -- 20\n"        \
  "    " p "persistent_id, -- 21\n"       \
  "    " p "filename, -- 22\n"            \
  "    " p "barcode_location_left, -- 23\n"   \
  "    " p "barcode_location_top, -- 24\n"    \
  "    " p "barcode_location_right, -- 25\n"  \
  "    " p "barcode_location_bottom, -- 26\n" \
  "    " p "format, -- 27\n"              \
  "    " p "orientation, -- 28\n"         \
  "    " p "backup_status, -- 29\n"       \
  "    " p "storage_id, -- 30\n"          \
  "    " p "width, -- 31\n"               \
  "    " p "height, -- 32\n"              \
  "    " p "num_bytes, -- 33\n"           \
  "    " p "is_image, -- 34\n"            \
  "    " p "is_hidden, -- 35\n"           \
  "    " p "is_scanned, -- 36\n"          \
  "    " p "is_saved, -- 37\n"            \
  "    " p "batch_num, -- 38\n"           \
  "    " p "sequence_num, -- 39\n"        \
  "    " p "session_num, -- 40\n"         \
  "    " p "rating -- 41\n"

// Reads a full photos row (columns 0 to 41) into a record.
Result<PhotoRecord> read_photo_row(const DbOperation& op) {
  // A photo row counts only if column 0 holds a valid PhotoId. The camera and node ids below do
  // not decide this: whatever they hold, the row is still returned.
  const Result<PhotoId> id = readRecordId<TABLEID_photos>(op, 0);
  if (!id.isValid()) return Result<PhotoRecord>::invalid();
  PhotoRecord record;
  record.id = id.value();
  record.uuid = readText(op, 1);
  record.owner = readText(op, 2);
  // Ids of other tables are read with the tag of their own table, so that a CameraId and a NodeId
  // stay different types although both are plain columns of photos.
  record.camera_id = readRecordId<TABLEID_cameras>(op, 3).value();
  record.node_id = readRecordId<TABLEID_nodes>(op, 4).value();
  // Location, format, orientation and backup status are stored as text. The insert writes them
  // with the matching to_string functions, so the two directions must agree on each spelling.
  record.location = PhotoLocation_from_string(readText(op, 5));
  record.name = readText(op, 6);
  record.original_name = readText(op, 7);
  record.original_path = readText(op, 8);
  record.computed_name = readText(op, 9);
  record.session_name = readText(op, 10);
  record.date_captured = readText(op, 11);
  record.origin = readText(op, 12);
  record.hash = readText(op, 13);
  record.barcode_info = readText(op, 14);
  record.barcode_format = readText(op, 15);
  record.extension = readText(op, 16);
  record.aperture = readText(op, 17);
  record.shutter_speed = readText(op, 18);
  record.iso = readText(op, 19);
  record.focal_length = readText(op, 20);
  record.persistent_id = readText(op, 21);
  record.filename = readText(op, 22);
  // Takes four columns in one call: 23 left, 24 top, 25 right and 26 bottom. That is why the next
  // number used is 27, and why these four must stay side by side and in this order in
  // PHOTO_FULL_ROW.
  record.barcode_location = readRect(op, 23);
  record.format = ImageFormat_from_string(readText(op, 27));
  record.orientation = Orientation_from_string(readText(op, 28));
  record.backup_status = BackupStatus_from_string(readText(op, 29));
  record.storage_id = op.columnUInt(30).value();
  record.width = op.columnUInt(31).value();
  record.height = op.columnUInt(32).value();
  record.num_bytes = op.columnUInt64(33).value();
  record.is_image = op.columnBool(34).value();
  record.is_hidden = op.columnBool(35).value();
  record.is_scanned = op.columnBool(36).value();
  record.is_saved = op.columnBool(37).value();
  record.batch_num = op.columnUInt(38).value();
  record.sequence_num = op.columnUInt(39).value();
  record.session_num = op.columnUInt(40).value();
  // The narrowing cast keeps the low 32 bits of the stored integer: 5 stays 5, while a stored -1
  // would read as 4294967295. The insert binds the field as an unsigned 32-bit value at ?41.
  record.rating = static_cast<uint32_t>(op.columnInt64(41).value());
  return Result<PhotoRecord>(std::move(record));
}

using PhotoIdLocation = std::pair<PhotoId, PhotoLocation>;

// Columns 0 (id) and 1 (location name); valid only when both can be read.
Result<PhotoIdLocation> read_photo_id_location(const DbOperation& op) {
  // Shared by the two operations that list photos with their location, so both statements have to
  // select the id first and the location second.
  const Result<PhotoId> id = readRecordId<TABLEID_photos>(op, 0);
  const Result<String> location = op.columnString(1);
  if (!id.isValid() || !location.isValid()) return Result<PhotoIdLocation>::invalid();
  // The location text is converted only once both columns are known to be valid.
  return Result<PhotoIdLocation>(PhotoIdLocation(id.value(), PhotoLocation_from_string(location.value())));
}

}  // namespace


// --- reads of whole rows ------------------------------------------------------------

class GetPhotoOperation : public DbOperation {
 public:
  using DbOperation::DbOperation;
  bool bind(PhotoId id) { return bindRecordId(*this, 1, id); }
  // Depends on the statement selecting PHOTO_FULL_ROW from its first column on; an extra column
  // put before the macro would shift all 42 positions.
  Result<PhotoRecord> read() const { return read_photo_row(*this); }
};

class GetPhotoStatement : public TableStatement<GetPhotoStatement, GetPhotoOperation> {
 public:
  using TableStatement::TableStatement;
  // The macro argument is pasted in as a string literal, so it must be one: "" gives "id, -- 0"
  // for the first column, while "p." gives "p.id, -- 0". The "\n" after each SQL comment keeps the
  // comment from swallowing the next column.
  static constexpr string_t text = STRING_CONST(
      "\n"
      "SELECT\n" PHOTO_FULL_ROW("")
      "FROM photos\n"
      "WHERE id = ?1 -- PhotoId\n");
};

// Looks up by the uuid, the same column on which the upsert detects an existing photo.
class FindPhotoByUuidOperation : public DbOperation {
 public:
  using DbOperation::DbOperation;
  bool bind(const string_t& uuid) { return bindText(1, uuid); }
  Result<PhotoRecord> read() const { return read_photo_row(*this); }
};

class FindPhotoByUuidStatement : public TableStatement<FindPhotoByUuidStatement, FindPhotoByUuidOperation> {
 public:
  using TableStatement::TableStatement;
  static constexpr string_t text = STRING_CONST(
      "\n"
      "SELECT\n" PHOTO_FULL_ROW("")
      "FROM photos\n"
      "WHERE uuid = ?1 -- uuid\n");
};

// Takes the id of a barcode but reads a photo: the statement does the step from one table to the
// other, so the columns arrive just as for GetPhotoOperation.
class FindPhotoByBarcodeIdOperation : public DbOperation {
 public:
  using DbOperation::DbOperation;
  bool bind(BarcodeId barcodeId) { return bindRecordId(*this, 1, barcodeId); }
  Result<PhotoRecord> read() const { return read_photo_row(*this); }
};

class FindPhotoByBarcodeIdStatement
    : public TableStatement<FindPhotoByBarcodeIdStatement, FindPhotoByBarcodeIdOperation> {
 public:
  using TableStatement::TableStatement;
  // The alias prefix is needed because both tables have an id column, and a bare "id" would be
  // ambiguous in the join. It is an inner join, so a barcode whose photo_id matches no photo gives
  // no row at all.
  static constexpr string_t text = STRING_CONST(
      "\n"
      "SELECT\n" PHOTO_FULL_ROW("p.")
      "FROM photos p\n"
      "JOIN barcodes b ON b.photo_id = p.id\n"
      "WHERE b.id = ?1 -- BarcodeId\n");
};

// --- reads of ids and single columns ------------------------------------------------

class FindPhotoIdByUuidOperation : public DbOperation {
 public:
  using DbOperation::DbOperation;
  bool bind(const string_t& uuid) { return bindText(1, uuid); }
  // Reads the id alone, for callers that only want to know whether and where a uuid is stored and
  // do not need the other 41 columns.
  Result<PhotoId> read() const { return readRecordId<TABLEID_photos>(*this, 0); }
};

class FindPhotoIdByUuidStatement : public TableStatement<FindPhotoIdByUuidStatement, FindPhotoIdByUuidOperation> {
 public:
  using TableStatement::TableStatement;
  static constexpr string_t text = STRING_CONST(
      "\n"
      "SELECT\n"
      "    id -- 0\n"
      "FROM photos\n"
      "WHERE uuid = ?1 -- uuid\n");
};

// Finds a photo by its camera and its original path together. Despite the similar name to
// FindPhotoByUuidOperation, it gives only the PhotoId and not a whole record.
class FindPhotoByCameraAndOriginalPathOperation : public DbOperation {
 public:
  using DbOperation::DbOperation;
  bool bind(CameraId cameraId, const string_t& originalPath) {
    // Binding stops at the first failure: if the camera id cannot be bound, the path is not tried
    // and the result is false.
    return bindRecordId(*this, 1, cameraId) && bindText(2, originalPath);
  }
  Result<PhotoId> read() const { return readRecordId<TABLEID_photos>(*this, 0); }
};

class FindPhotoByCameraAndOriginalPathStatement
    : public TableStatement<FindPhotoByCameraAndOriginalPathStatement, FindPhotoByCameraAndOriginalPathOperation> {
 public:
  using TableStatement::TableStatement;
  // LIMIT 1 stops at the first match. Without ORDER BY it is unspecified which photo that is when
  // several rows of one camera share a path, so callers may rely on a match but not on a certain
  // one.
  static constexpr string_t text = STRING_CONST(
      "\n"
      "SELECT\n"
      "    id -- 0\n"
      "FROM photos\n"
      "WHERE camera_id = ?1 -- CameraId\n"
      "  AND original_path = ?2 -- original_path\n"
      "LIMIT 1\n");
};

// The twin of the search by original path, with the persistent id as second key. It has the same
// parameter layout and also gives just a PhotoId.
class FindPhotoByCameraAndPersistentIdOperation : public DbOperation {
 public:
  using DbOperation::DbOperation;
  bool bind(CameraId cameraId, const string_t& persistentId) {
    return bindRecordId(*this, 1, cameraId) && bindText(2, persistentId);
  }
  Result<PhotoId> read() const { return readRecordId<TABLEID_photos>(*this, 0); }
};

class FindPhotoByCameraAndPersistentIdStatement
    : public TableStatement<FindPhotoByCameraAndPersistentIdStatement, FindPhotoByCameraAndPersistentIdOperation> {
 public:
  using TableStatement::TableStatement;
  // Both conditions must hold, so the same persistent id under another camera does not match. As
  // above, LIMIT 1 leaves the choice open if more than one row fits.
  static constexpr string_t text = STRING_CONST(
      "\n"
      "SELECT\n"
      "    id -- 0\n"
      "FROM photos\n"
      "WHERE camera_id = ?1 -- CameraId\n"
      "  AND persistent_id = ?2 -- persistent_id\n"
      "LIMIT 1\n");
};

class FindPhotoIdsByCameraIdLocationOperation : public DbOperation {
 public:
  using DbOperation::DbOperation;
  bool bind(CameraId cameraId, PhotoLocation location) {
    // The location is compared as text, so it has to be bound in the very spelling that the insert
    // and the location update store.
    return bindRecordId(*this, 1, cameraId) && bindText(2, PhotoLocation_to_string(location));
  }
  Result<PhotoId> read() const { return readRecordId<TABLEID_photos>(*this, 0); }
};

class FindPhotoIdsByCameraIdLocationStatement
    : public TableStatement<FindPhotoIdsByCameraIdLocationStatement, FindPhotoIdsByCameraIdLocationOperation> {
 public:
  using TableStatement::TableStatement;
  // May match many rows and therefore has no LIMIT, unlike the two camera searches above. The
  // order of the ids is unspecified.
  static constexpr string_t text = STRING_CONST(
      "\n"
      "SELECT\n"
      "    id -- 0\n"
      "FROM photos\n"
      "WHERE camera_id = ?1 -- CameraId\n"
      "  AND location = ?2 -- PhotoLocation\n");
};

// Needs no bind method, as its statement has no parameters and runs over the whole table.
class FindPhotoIdsWithLocationOperation : public DbOperation {
 public:
  using DbOperation::DbOperation;
  Result<PhotoIdLocation> read() const { return read_photo_id_location(*this); }
};

class FindPhotoIdsWithLocationStatement
    : public TableStatement<FindPhotoIdsWithLocationStatement, FindPhotoIdsWithLocationOperation> {
 public:
  using TableStatement::TableStatement;
  // Selects just two of the columns for each photo, which keeps a pass over the whole table light.
  // The positions 0 and 1 are those that read_photo_id_location expects.
  static constexpr string_t text = STRING_CONST(
      "\n"
      "SELECT\n"
      "    id, -- 0\n"
      "    location -- 1\n"
      "FROM photos\n");
};

// Gives the same pairs as FindPhotoIdsWithLocationOperation, narrowed to the photos of one node.
class FindPhotoIdsWithLocationByNodeIdOperation : public DbOperation {
 public:
  using DbOperation::DbOperation;
  bool bind(NodeId nodeId) { return bindRecordId(*this, 1, nodeId); }
  Result<PhotoIdLocation> read() const { return read_photo_id_location(*this); }
};

class FindPhotoIdsWithLocationByNodeIdStatement
    : public TableStatement<FindPhotoIdsWithLocationByNodeIdStatement, FindPhotoIdsWithLocationByNodeIdOperation> {
 public:
  using TableStatement::TableStatement;
  // A photo whose node_id is NULL is not found here for any node, because in SQL a comparison with
  // NULL is not true.
  static constexpr string_t text = STRING_CONST(
      "\n"
      "SELECT\n"
      "    id, -- 0\n"
      "    location -- 1\n"
      "FROM photos\n"
      "WHERE node_id = ?1 -- NodeId\n");
};

class FindCameraIdByPhotoIdOperation : public DbOperation {
 public:
  using DbOperation::DbOperation;
  bool bind(PhotoId photoId) { return bindRecordId(*this, 1, photoId); }
  // Column 0 of this result is camera_id, not the photo's own id, hence the cameras tag. With the
  // photos tag the same number would pass as the id of an unrelated photo.
  Result<CameraId> read() const { return readRecordId<TABLEID_cameras>(*this, 0); }
};

class FindCameraIdByPhotoIdStatement
    : public TableStatement<FindCameraIdByPhotoIdStatement, FindCameraIdByPhotoIdOperation> {
 public:
  using TableStatement::TableStatement;
  static constexpr string_t text = STRING_CONST(
      "\n"
      "SELECT\n"
      "    camera_id -- 0\n"
      "FROM photos\n"
      "WHERE id = ?1 -- PhotoId\n");
};

// Built like the camera lookup: a PhotoId goes in and the id of another table comes out, so the
// tags for binding and reading differ.
class FindNodeIdByPhotoIdOperation : public DbOperation {
 public:
  using DbOperation::DbOperation;
  bool bind(PhotoId photoId) { return bindRecordId(*this, 1, photoId); }
  Result<NodeId> read() const { return readRecordId<TABLEID_nodes>(*this, 0); }
};

class FindNodeIdByPhotoIdStatement : public TableStatement<FindNodeIdByPhotoIdStatement, FindNodeIdByPhotoIdOperation> {
 public:
  using TableStatement::TableStatement;
  // Finding the photo is not the same as finding a node: the row can exist while its node_id holds
  // no usable id.
  static constexpr string_t text = STRING_CONST(
      "\n"
      "SELECT\n"
      "    node_id -- 0\n"
      "FROM photos\n"
      "WHERE id = ?1 -- PhotoId\n");
};

class GetPhotoUuidByIdOperation : public DbOperation {
 public:
  using DbOperation::DbOperation;
  bool bind(PhotoId photoId) { return bindRecordId(*this, 1, photoId); }
  // The uuid comes back as a Result, so a missing value is not yet turned into an empty string
  // here.
  Result<String> read() const { return columnString(0); }
};

class GetPhotoUuidByIdStatement : public TableStatement<GetPhotoUuidByIdStatement, GetPhotoUuidByIdOperation> {
 public:
  using TableStatement::TableStatement;
  // The reverse of FindPhotoIdByUuidStatement, which goes from the uuid to the id.
  static constexpr string_t text = STRING_CONST(
      "\n"
      "SELECT\n"
      "    uuid -- 0\n"
      "FROM photos\n"
      "WHERE id = ?1 -- PhotoId\n");
};

// --- writes -------------------------------------------------------------------------

// Binds a whole record as ?1 (uuid) to ?41 (rating); stops at the first failure.
class InsertPhotoOperation : public DbOperation {
 public:
  using DbOperation::DbOperation;
  bool bind(const PhotoRecord& r) {
    // The parameter numbers equal the column numbers of PHOTO_FULL_ROW, since only column 0, the
    // id, is not bound. The rectangle starts at ?23 and fills ?23 to ?26, so the format follows as
    // ?27. A field added in the middle means renumbering the rest here, in the SQL, in the macro
    // and in read_photo_row.
    return bindText(1, r.uuid) && bindText(2, r.owner) && bindRecordId(*this, 3, r.camera_id) &&
           bindRecordId(*this, 4, r.node_id) && bindText(5, PhotoLocation_to_string(r.location)) &&
           bindText(6, r.name) && bindText(7, r.original_name) && bindText(8, r.original_path) &&
           bindText(9, r.computed_name) && bindText(10, r.session_name) && bindText(11, r.date_captured) &&
           bindText(12, r.origin) && bindText(13, r.hash) && bindText(14, r.barcode_info) &&
           bindText(15, r.barcode_format) && bindText(16, r.extension) && bindText(17, r.aperture) &&
           bindText(18, r.shutter_speed) && bindText(19, r.iso) && bindText(20, r.focal_length) &&
           bindText(21, r.persistent_id) && bindText(22, r.filename) && bindRect(*this, 23, r.barcode_location) &&
           bindText(27, ImageFormat_to_string(r.format)) && bindText(28, Orientation_to_string(r.orientation)) &&
           bindText(29, BackupStatus_to_string(r.backup_status)) && bindUInt(30, r.storage_id) &&
           bindUInt(31, r.width) && bindUInt(32, r.height) && bindUInt64(33, r.num_bytes) &&
           bindBool(34, r.is_image) && bindBool(35, r.is_hidden) && bindBool(36, r.is_scanned) &&
           bindBool(37, r.is_saved) && bindUInt(38, r.batch_num) && bindUInt(39, r.sequence_num) &&
           bindUInt(40, r.session_num) && bindUInt(41, r.rating);
  }
};

// Insert by uuid, or update every other column of the row with that uuid; id,
// uuid and date_added of an existing row stay.
class UpsertPhotoStatement : public TableStatement<UpsertPhotoStatement, InsertPhotoOperation> {
 public:
  using TableStatement::TableStatement;
  // In SQLite, ON CONFLICT(uuid) needs a unique constraint or index on uuid, and conflicts on
  // other constraints still fail. "excluded" stands for the row that was to be inserted, so the
  // values are bound once and serve both branches. If uuid "a" is already row 7, that row is
  // updated and RETURNING gives 7, so references to id 7, such as barcodes.photo_id, still fit. A
  // new column must be added to the column list, to VALUES and to the SET list.
  static constexpr string_t text = STRING_CONST(
      "\n"
      "INSERT INTO photos (\n"
      "    uuid, owner, camera_id, node_id, location, name, original_name, original_path,\n"
      "    computed_name, session_name, date_captured, origin, hash, barcode_info, barcode_format,\n"
      "    extension, aperture, shutter_speed, iso, focal_length, persistent_id, filename,\n"
      "    barcode_location_left, barcode_location_top, barcode_location_right, barcode_location_bottom,\n"
      "    format, orientation, backup_status, storage_id, width, height, num_bytes,\n"
      "    is_image, is_hidden, is_scanned, is_saved, batch_num, sequence_num, session_num, rating\n"
      ") VALUES (\n"
      "    ?1, -- uuid\n"
      "    ?2, -- owner\n"
      "    ?3, -- CameraId\n"
      "    ?4, -- NodeId\n"
      "    ?5, -- PhotoLocation\n"
      "    ?6, -- name\n"
      "    ?7, -- original_name\n"
      "    ?8, -- original_path\n"
      "    ?9, -- computed_name\n"
      "    ?10, -- session_name\n"
      "    ?11, -- date_captured\n"
      "    ?12, -- origin\n"
      "    ?13, -- hash\n"
      "    ?14, -- barcode_info\n"
      "    ?15, -- barcode_format\n"
      "    ?16, -- extension\n"
      "    ?17, -- aperture\n"
      "    ?18, -- shutter_speed\n"
      "    ?19, -- iso\n"
      "    ?20, -- focal_length\n"
      "    ?21, -- persistent_id\n"
      "    ?22, -- filename\n"
      "    ?23, -- barcode_location_left\n"
      "    ?24, -- barcode_location_top\n"
      "    ?25, -- barcode_location_right\n"
      "    ?26, -- barcode_location_bottom\n"
      "    ?27, -- ImageFormat\n"
      "    ?28, -- Orientation\n"
      "    ?29, -- BackupStatus\n"
      "    ?30, -- storage_id\n"
      "    ?31, -- width\n"
      "    ?32, -- height\n"
      "    ?33, -- num_bytes\n"
      "    ?34, -- is_image\n"
      "    ?35, -- is_hidden\n"
      "    ?36, -- is_scanned\n"
      "    ?37, -- is_saved\n"
      "    ?38, -- batch_num\n"
      "    ?39, -- sequence_num\n"
      "    ?40, -- session_num\n"
      "    ?41 -- rating\n"
      ")\n"
      "ON CONFLICT(uuid) DO UPDATE SET\n"
      "    owner = excluded.owner,\n"
      "    camera_id = excluded.camera_id,\n"
      "    node_id = excluded.node_id,\n"
      "    location = excluded.location,\n"
      "    name = excluded.name,\n"
      "    original_name = excluded.original_name,\n"
      "    original_path = excluded.original_path,\n"
      "    computed_name = excluded.computed_name,\n"
      "    session_name = excluded.session_name,\n"
      "    date_captured = excluded.date_captured,\n"
      "    origin = excluded.origin,\n"
      "    hash = excluded.hash,\n"
      "    barcode_info = excluded.barcode_info,\n"
      "    barcode_format = excluded.barcode_format,\n"
      "    extension = excluded.extension,\n"
      "    aperture = excluded.aperture,\n"
      "    shutter_speed = excluded.shutter_speed,\n"
      "    iso = excluded.iso,\n"
      "    focal_length = excluded.focal_length,\n"
      "    persistent_id = excluded.persistent_id,\n"
      "    filename = excluded.filename,\n"
      "    barcode_location_left = excluded.barcode_location_left,\n"
      "    barcode_location_top = excluded.barcode_location_top,\n"
      "    barcode_location_right = excluded.barcode_location_right,\n"
      "    barcode_location_bottom = excluded.barcode_location_bottom,\n"
      "    format = excluded.format,\n"
      "    orientation = excluded.orientation,\n"
      "    backup_status = excluded.backup_status,\n"
      "    storage_id = excluded.storage_id,\n"
      "    width = excluded.width,\n"
      "    height = excluded.height,\n"
      "    num_bytes = excluded.num_bytes,\n"
      "    is_image = excluded.is_image,\n"
      "    is_hidden = excluded.is_hidden,\n"
      "    is_scanned = excluded.is_scanned,\n"
      "    is_saved = excluded.is_saved,\n"
      "    batch_num = excluded.batch_num,\n"
      "    sequence_num = excluded.sequence_num,\n"
      "    session_num = excluded.session_num,\n"
      "    rating = excluded.rating\n"
      "RETURNING id\n");
};

class UpdatePhotoLocationOperation : public DbOperation {
 public:
  using DbOperation::DbOperation;
  // The location and the saved flag travel together, so a caller has to state both even if only
  // one of them changes.
  bool bind(PhotoId photoId, PhotoLocation location, bool isSaved) {
    return bindRecordId(*this, 1, photoId) && bindText(2, PhotoLocation_to_string(location)) &&
           bindBool(3, isSaved);
  }
};

class UpdatePhotoLocationStatement : public TableStatement<UpdatePhotoLocationStatement, UpdatePhotoLocationOperation> {
 public:
  using TableStatement::TableStatement;
  // Sets both columns in one statement, so no reader can see the new location with the old flag.
  // An unknown id updates nothing and returns no row.
  static constexpr string_t text = STRING_CONST(
      "\n"
      "UPDATE photos SET\n"
      "    location = ?2, -- PhotoLocation\n"
      "    is_saved = ?3 -- is_saved\n"
      "WHERE id = ?1 -- PhotoId\n"
      "RETURNING id\n");
};

class UpdatePhotoNodeIdOperation : public DbOperation {
 public:
  using DbOperation::DbOperation;
  bool bind(PhotoId photoId, NodeId nodeId) {
    // The two ids have different roles: ?1 picks the photo and ?2 is the value to store. Their
    // distinct types keep a caller from swapping them.
    return bindRecordId(*this, 1, photoId) && bindRecordId(*this, 2, nodeId);
  }
};

class UpdatePhotoNodeIdStatement : public TableStatement<UpdatePhotoNodeIdStatement, UpdatePhotoNodeIdOperation> {
 public:
  using TableStatement::TableStatement;
  // Assigns the photo to another node and leaves its location and all other columns alone; a
  // change of location needs UpdatePhotoLocationStatement as well.
  static constexpr string_t text = STRING_CONST(
      "\n"
      "UPDATE photos SET\n"
      "    node_id = ?2 -- NodeId\n"
      "WHERE id = ?1 -- PhotoId\n"
      "RETURNING id\n");
};

// --- typed methods ----------------------------------------------------------------

PhotoRecord SchemaContext::getPhoto(PhotoId id) {
  // The reads here share one pattern: an unusable key or a failed bind gives an empty result, and
  // the query runs only after both checks pass. Callers test the returned value and need no
  // separate error path for a bad key.
  if (!id.isValid()) return PhotoRecord();
  GetPhotoOperation op(statement(SLOT_GetPhoto, GetPhotoStatement::text));
  if (!op.bind(id)) return PhotoRecord();
  return query_one<PhotoRecord>(op);
}

PhotoRecord SchemaContext::findPhotoByUuid(const string_t& uuid) {
  // Checked before the statement is requested, so an empty uuid costs no database work.
  // insertPhoto asserts that no photo is stored with an empty uuid, so there is nothing to find.
  if (string_is_empty(uuid)) return PhotoRecord();
  FindPhotoByUuidOperation op(statement(SLOT_FindPhotoByUuid, FindPhotoByUuidStatement::text));
  if (!op.bind(uuid)) return PhotoRecord();
  return query_one<PhotoRecord>(op);
}

// Fetches the photo through its barcode in a single query, where a caller would otherwise have to
// read the barcode first and then call getPhoto.
PhotoRecord SchemaContext::findPhotoByBarcodeId(BarcodeId barcodeId) {
  if (!barcodeId.isValid()) return PhotoRecord();
  FindPhotoByBarcodeIdOperation op(statement(SLOT_FindPhotoByBarcodeId, FindPhotoByBarcodeIdStatement::text));
  if (!op.bind(barcodeId)) return PhotoRecord();
  return query_one<PhotoRecord>(op);
}

// Use this in place of findPhotoByUuid when the id is enough; it takes the same key and treats an
// empty one the same way.
PhotoId SchemaContext::findPhotoIdByUuid(const string_t& uuid) {
  if (string_is_empty(uuid)) return PhotoId();
  FindPhotoIdByUuidOperation op(statement(SLOT_FindPhotoIdByUuid, FindPhotoIdByUuidStatement::text));
  if (!op.bind(uuid)) return PhotoId();
  return query_one<PhotoId>(op);
}

PhotoId SchemaContext::findPhotoByCameraAndOriginalPath(CameraId cameraId, const string_t& originalPath) {
  // Both keys are needed. An empty path would otherwise match any photo of this camera that was
  // stored with an empty original_path, and return an unrelated photo.
  if (!cameraId.isValid() || string_is_empty(originalPath)) return PhotoId();
  FindPhotoByCameraAndOriginalPathOperation op(
      statement(SLOT_FindPhotoByCameraAndOriginalPath, FindPhotoByCameraAndOriginalPathStatement::text));
  if (!op.bind(cameraId, originalPath)) return PhotoId();
  return query_one<PhotoId>(op);
}

PhotoId SchemaContext::findPhotoByCameraAndPersistentId(CameraId cameraId, const string_t& persistentId) {
  // The same guard as for the path: photos stored with an empty persistent id must not be taken
  // for a match.
  if (!cameraId.isValid() || string_is_empty(persistentId)) return PhotoId();
  FindPhotoByCameraAndPersistentIdOperation op(
      statement(SLOT_FindPhotoByCameraAndPersistentId, FindPhotoByCameraAndPersistentIdStatement::text));
  if (!op.bind(cameraId, persistentId)) return PhotoId();
  return query_one<PhotoId>(op);
}

std::vector<PhotoId> SchemaContext::findPhotoIdsByCameraIdLocation(CameraId cameraId, PhotoLocation location) {
  // For the list queries the empty result is an empty vector, so an invalid camera id looks the
  // same as a camera with no photos at that location.
  if (!cameraId.isValid()) return {};
  FindPhotoIdsByCameraIdLocationOperation op(
      statement(SLOT_FindPhotoIdsByCameraIdLocation, FindPhotoIdsByCameraIdLocationStatement::text));
  if (!op.bind(cameraId, location)) return {};
  return query_all<PhotoId>(op);
}

// Loads one pair for each readable photo row in the table, so time and memory grow with the number
// of photos. Prefer findPhotoIdsWithLocationByNodeId when a single node is of interest.
std::vector<std::pair<PhotoId, PhotoLocation>> SchemaContext::findPhotoIdsWithLocation() {
  FindPhotoIdsWithLocationOperation op(
      statement(SLOT_FindPhotoIdsWithLocation, FindPhotoIdsWithLocationStatement::text));
  return query_all<PhotoIdLocation>(op);
}

std::vector<std::pair<PhotoId, PhotoLocation>> SchemaContext::findPhotoIdsWithLocationByNodeId(NodeId nodeId) {
  // An invalid node id gives an empty list and not the photos of all nodes;
  // findPhotoIdsWithLocation is the call for those.
  if (!nodeId.isValid()) return {};
  FindPhotoIdsWithLocationByNodeIdOperation op(
      statement(SLOT_FindPhotoIdsWithLocationByNodeId, FindPhotoIdsWithLocationByNodeIdStatement::text));
  if (!op.bind(nodeId)) return {};
  return query_all<PhotoIdLocation>(op);
}

// Goes from a photo to its camera without loading the photo record. An invalid result does not
// prove that the photo is missing, since a bad argument and a failed bind end the same way.
CameraId SchemaContext::findCameraIdByPhotoId(PhotoId photoId) {
  if (!photoId.isValid()) return CameraId();
  FindCameraIdByPhotoIdOperation op(statement(SLOT_FindCameraIdByPhotoId, FindCameraIdByPhotoIdStatement::text));
  if (!op.bind(photoId)) return CameraId();
  return query_one<CameraId>(op);
}

NodeId SchemaContext::findNodeIdByPhotoId(PhotoId photoId) {
  // The returned value is a NodeId, so the test on entry concerns the photo only; the caller still
  // has to check the node id it gets back.
  if (!photoId.isValid()) return NodeId();
  FindNodeIdByPhotoIdOperation op(statement(SLOT_FindNodeIdByPhotoId, FindNodeIdByPhotoIdStatement::text));
  if (!op.bind(photoId)) return NodeId();
  return query_one<NodeId>(op);
}

String SchemaContext::getPhotoUuidById(PhotoId photoId) {
  if (!photoId.isValid()) return String();
  GetPhotoUuidByIdOperation op(statement(SLOT_GetPhotoUuidById, GetPhotoUuidByIdStatement::text));
  if (!op.bind(photoId)) return String();
  // Gives the stable key that findPhotoByUuid and findPhotoIdByUuid accept.
  return query_one<String>(op);
}

// Does more than its name says: it runs the upsert, so a record whose uuid is already stored
// replaces the values of that row. The id in the record is ignored, and the returned id is the one
// to use from then on. Fill the whole record, because each bound column is overwritten.
PhotoId SchemaContext::insertPhoto(DbTransaction& tr, const PhotoRecord& record) {
  // The uuid decides between insert and update. With empty uuids, unrelated photos would collide
  // on the same key and overwrite one another.
  OB_ASSERT(string_not_empty(record.uuid));
  InsertPhotoOperation op(statement(SLOT_UpsertPhoto, UpsertPhotoStatement::text));
  op.bind(record);
  return query_write<TABLEID_photos>(tr, op);
}

// Changes where a photo is said to be and whether it counts as saved, without a round trip through
// the full record. Only the row is written here; nothing in this method moves a file.
PhotoId SchemaContext::updatePhotoLocation(DbTransaction& tr, PhotoId photoId, PhotoLocation location, bool isSaved) {
  OB_ASSERT(photoId.isValid());
  UpdatePhotoLocationOperation op(statement(SLOT_UpdatePhotoLocation, UpdatePhotoLocationStatement::text));
  op.bind(photoId, location, isSaved);
  return query_write<TABLEID_photos>(tr, op);
}

PhotoId SchemaContext::updatePhotoNodeId(DbTransaction& tr, PhotoId photoId, NodeId nodeId) {
  // Only the photo id is asserted, as it selects the row. The node id is merely the new value and
  // is handed to the bind as given.
  OB_ASSERT(photoId.isValid());
  UpdatePhotoNodeIdOperation op(statement(SLOT_UpdatePhotoNodeId, UpdatePhotoNodeIdStatement::text));
  op.bind(photoId, nodeId);
  // The table tag is that of photos, since RETURNING gives the id of the updated photo and not the
  // node id just stored.
  return query_write<TABLEID_photos>(tr, op);
}

}  // namespace ob
