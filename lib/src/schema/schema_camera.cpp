// Queries of the cameras table.
#include "ob/core/core_assert.h"
#include "ob/db/db_operation.h"
#include "ob/db/db_util.h"
#include "ob/db/schema_columns.h"
#include "ob/db/schema_context.h"
#include "schema/schema_query.h"

namespace ob {

namespace {

// The 60 columns of a full cameras row; p is the table alias ("" or "c.").
#define CAMERA_FULL_ROW(p) \
  "    " p "id, -- 0\n"                                           \
  "    " p "camera_model_id, -- 1\n"                              \
  "    " p "uuid, -- 2\n"                                         \
  "    " p "serial_number, -- 3\n"                                \
  "    " p "status, -- 4\n"                                       \
  "    " p "batch_num, -- 5\n"                                    \
  "    " p "offset_from_localtime_ms, -- 6\n"                     \
  "    " p "download_rate, -- 7\n"                                \
  "    " p "num_photos_taken, -- 8\n"                             \
  "    " p "num_photos_failed, -- 9\n"                            \
  "    " p "num_downloads_complete, -- 10\n"                      \
  "    " p "num_downloads_failed, -- 11\n"                        \
  "    " p "num_autofocus, -- 12\n"                               \
  "    " p "photos_per_capture, -- 13\n"                          \
  "    " p "num_cards, -- 14\n"                                   \
  "    " p "capture_is_supported, -- 15\n"                        \
  "    " p "capture_is_enabled, -- 16\n"                          \
  "    " p "capture_is_pending, -- 17\n"                          \
  "    " p "autofocus_is_supported, -- 18\n"                      \
  "    " p "autofocus_is_pending, -- 19\n"                        \
  "    " p "autofocus_is_focused, -- 20\n"                        \
  "    " p "powersource, -- 21\n"                                 \
  "    " p "battery_level, -- 22\n"                               \
  "    " p "video_is_supported, -- 23\n"                          \
  "    " p "video_is_enabled, -- 24\n"                            \
  "    " p "video_is_pending, -- 25\n"                            \
  "    " p "video_elapsed_ms, -- 26\n"                            \
  "    " p "bulb_is_supported, -- 27\n"                           \
  "    " p "bulb_is_enabled, -- 28\n"                             \
  "    " p "bulb_is_pending, -- 29\n"                             \
  "    " p "mirrorlockup_is_supported, -- 30\n"                   \
  "    " p "mirrorlockup_is_enabled, -- 31\n"                     \
  "    " p "mirrorlockup_is_up, -- 32\n"                          \
  "    " p "shutterbutton_is_supported, -- 33\n"                  \
  "    " p "shutterbutton_state, -- 34\n"                         \
  "    " p "powerzoom_is_supported, -- 35\n"                      \
  "    " p "powerzoom_is_pending, -- 36\n"                        \
  "    " p "powerzoom_position, -- 37\n"                          \
  "    " p "powerzoom_target, -- 38\n"                            \
  "    " p "liveview_is_supported, -- 39\n"                       \
  "    " p "liveview_is_zoom_supported, -- 40\n"                  \
  "    " p "liveview_is_dof_supported, -- 41\n"                   \
  "    " p "liveview_is_focus_supported, -- 42\n"                 \
  "    " p "liveview_is_enabled, -- 43\n"                         \
  "    " p "liveview_is_zoom_enabled, -- 44\n"                    \
  "    " p "liveview_is_dof_enabled, -- 45\n"                     \
  "    " p "liveview_num_frames, -- 46\n"                         \
  "    " p "liveview_fps, -- 47\n"                                \
  "    " p "liveview_videofps, -- 48\n"                           \
  "    " p "liveview_sensor_width, -- 49\n"                       \
  "    " p "liveview_sensor_height, -- 50\n"                      \
  "    " p "liveview_sensor_region_left, -- 51\n"                 \
  "    " p "liveview_sensor_region_top, -- 52\n"                  \
  "    " p "liveview_sensor_region_right, -- 53\n"                \
  "    " p "liveview_sensor_region_bottom, -- 54\n"               \
  "    " p "liveview_af_region_left, -- 55\n"                     \
  "    " p "liveview_af_region_top, -- 56\n"                      \
  "    " p "liveview_af_region_right, -- 57\n"                    \
  "    " p "liveview_af_region_bottom, -- 58\n"                   \
  "    " p "node_id -- 59\n"

// Reads a full cameras row (columns 0 to 59) into a record.
Result<CameraRecord> read_camera_row(const DbOperation& op) {
  // The numbers passed to the column readers are the ones written after the names in
  // CAMERA_FULL_ROW. The macro and this reader form one contract: a column put in the middle moves
  // the numbers of all that follow, so new columns go at the end or both lists change together.
  const Result<CameraId> id = readRecordId<TABLEID_cameras>(op, 0);
  // A row without a usable id is rejected as a whole before another column is read. The other
  // columns are not checked one by one, so the id alone decides whether the result is valid.
  if (!id.isValid()) return Result<CameraRecord>::invalid();
  CameraRecord r;
  r.id = id.value();
  // The tag names the table that the stored id refers to, here the camera models and not the
  // cameras table being read.
  r.camera_model_id = readRecordId<TABLEID_camera_models>(op, 1).value();
  r.uuid = readText(op, 2);
  r.serial_number = readText(op, 3);
  // The status is stored as text, and bind_camera_state writes it with CameraStatus_to_string. The
  // two conversions have to stay inverse, or a record would come back with another status than it
  // was saved with.
  r.status = CameraStatus_from_string(readText(op, 4));
  r.batch_num = op.columnUInt(5).value();
  // Signed 64-bit here and in bindInt64, so a negative offset survives being stored and read
  // again.
  r.offset_from_localtime_ms = op.columnInt64(6).value();
  r.download_rate = op.columnFloat(7).value();
  r.num_photos_taken = op.columnUInt(8).value();
  r.num_photos_failed = op.columnUInt(9).value();
  r.num_downloads_complete = op.columnUInt(10).value();
  r.num_downloads_failed = op.columnUInt(11).value();
  r.num_autofocus = op.columnUInt(12).value();
  r.photos_per_capture = op.columnUInt(13).value();
  r.num_cards = op.columnUInt(14).value();
  r.capture_is_supported = op.columnBool(15).value();
  r.capture_is_enabled = op.columnBool(16).value();
  r.capture_is_pending = op.columnBool(17).value();
  r.autofocus_is_supported = op.columnBool(18).value();
  r.autofocus_is_pending = op.columnBool(19).value();
  r.autofocus_is_focused = op.columnBool(20).value();
  // Like the status, the power source is kept as text; bind_camera_state fills the same number,
  // 21, through the to_string counterpart.
  r.powersource = CameraPowerSource_from_string(readText(op, 21));
  // Signed, unlike the counters above, and bound with bindInt, so a negative level is kept as it
  // is.
  r.battery_level = op.columnInt(22).value();
  r.video_is_supported = op.columnBool(23).value();
  r.video_is_enabled = op.columnBool(24).value();
  r.video_is_pending = op.columnBool(25).value();
  r.video_elapsed_ms = op.columnInt64(26).value();
  r.bulb_is_supported = op.columnBool(27).value();
  r.bulb_is_enabled = op.columnBool(28).value();
  r.bulb_is_pending = op.columnBool(29).value();
  r.mirrorlockup_is_supported = op.columnBool(30).value();
  r.mirrorlockup_is_enabled = op.columnBool(31).value();
  r.mirrorlockup_is_up = op.columnBool(32).value();
  r.shutterbutton_is_supported = op.columnBool(33).value();
  // The last of the three columns that hold an enum as text, after 4 and 21. Renaming one of these
  // texts would leave rows already stored with the old word.
  r.shutterbutton_state = CameraShutterButtonState_from_string(readText(op, 34));
  r.powerzoom_is_supported = op.columnBool(35).value();
  r.powerzoom_is_pending = op.columnBool(36).value();
  // Position and target are signed, so both go through columnInt here and bindInt in
  // bind_camera_state; the unsigned calls are for counters and sizes.
  r.powerzoom_position = op.columnInt(37).value();
  r.powerzoom_target = op.columnInt(38).value();
  r.liveview_is_supported = op.columnBool(39).value();
  r.liveview_is_zoom_supported = op.columnBool(40).value();
  r.liveview_is_dof_supported = op.columnBool(41).value();
  r.liveview_is_focus_supported = op.columnBool(42).value();
  r.liveview_is_enabled = op.columnBool(43).value();
  r.liveview_is_zoom_enabled = op.columnBool(44).value();
  r.liveview_is_dof_enabled = op.columnBool(45).value();
  r.liveview_num_frames = op.columnUInt(46).value();
  r.liveview_fps = op.columnUInt(47).value();
  r.liveview_videofps = op.columnUInt(48).value();
  r.liveview_sensor_width = op.columnUInt(49).value();
  r.liveview_sensor_height = op.columnUInt(50).value();
  // One readRect call takes four columns from the given one on, in the order left, top, right,
  // bottom. The sensor region covers 51 to 54, so the autofocus region runs from 55 to 58 and the
  // next single column is 59.
  r.liveview_sensor_region = readRect(op, 51);
  r.liveview_af_region = readRect(op, 55);
  // Unlike the id in column 0, a node id that is not valid does not reject the row; the camera is
  // still returned.
  r.node_id = readRecordId<TABLEID_nodes>(op, 59).value();
  return Result<CameraRecord>(std::move(r));
}

// Binds columns 4 (status) to 59 (node_id) as ?4 to ?59, which the upsert and
// the update number alike; stops at the first failure.
bool bind_camera_state(DbOperation& op, const CameraRecord& r) {
  // The parameter numbers equal the column numbers in CAMERA_FULL_ROW, which makes this the mirror
  // of read_camera_row: what is bound as ?22 comes back from column 22. The two rectangles take
  // four parameters each, 51 to 54 and 55 to 58, which leaves 59 for the node. Parameters 1 to 3
  // are left to the caller, because the upsert and the update order them differently.
  return op.bindText(4, CameraStatus_to_string(r.status)) && op.bindUInt(5, r.batch_num) &&
         op.bindInt64(6, r.offset_from_localtime_ms) && op.bindFloat(7, r.download_rate) &&
         op.bindUInt(8, r.num_photos_taken) && op.bindUInt(9, r.num_photos_failed) &&
         op.bindUInt(10, r.num_downloads_complete) && op.bindUInt(11, r.num_downloads_failed) &&
         op.bindUInt(12, r.num_autofocus) && op.bindUInt(13, r.photos_per_capture) && op.bindUInt(14, r.num_cards) &&
         op.bindBool(15, r.capture_is_supported) && op.bindBool(16, r.capture_is_enabled) &&
         op.bindBool(17, r.capture_is_pending) && op.bindBool(18, r.autofocus_is_supported) &&
         op.bindBool(19, r.autofocus_is_pending) && op.bindBool(20, r.autofocus_is_focused) &&
         op.bindText(21, CameraPowerSource_to_string(r.powersource)) && op.bindInt(22, r.battery_level) &&
         op.bindBool(23, r.video_is_supported) && op.bindBool(24, r.video_is_enabled) &&
         op.bindBool(25, r.video_is_pending) && op.bindInt64(26, r.video_elapsed_ms) &&
         op.bindBool(27, r.bulb_is_supported) && op.bindBool(28, r.bulb_is_enabled) &&
         op.bindBool(29, r.bulb_is_pending) && op.bindBool(30, r.mirrorlockup_is_supported) &&
         op.bindBool(31, r.mirrorlockup_is_enabled) && op.bindBool(32, r.mirrorlockup_is_up) &&
         op.bindBool(33, r.shutterbutton_is_supported) &&
         op.bindText(34, CameraShutterButtonState_to_string(r.shutterbutton_state)) &&
         op.bindBool(35, r.powerzoom_is_supported) && op.bindBool(36, r.powerzoom_is_pending) &&
         op.bindInt(37, r.powerzoom_position) && op.bindInt(38, r.powerzoom_target) &&
         op.bindBool(39, r.liveview_is_supported) && op.bindBool(40, r.liveview_is_zoom_supported) &&
         op.bindBool(41, r.liveview_is_dof_supported) && op.bindBool(42, r.liveview_is_focus_supported) &&
         op.bindBool(43, r.liveview_is_enabled) && op.bindBool(44, r.liveview_is_zoom_enabled) &&
         op.bindBool(45, r.liveview_is_dof_enabled) && op.bindUInt(46, r.liveview_num_frames) &&
         op.bindUInt(47, r.liveview_fps) && op.bindUInt(48, r.liveview_videofps) &&
         op.bindUInt(49, r.liveview_sensor_width) && op.bindUInt(50, r.liveview_sensor_height) &&
         bindRect(op, 51, r.liveview_sensor_region) && bindRect(op, 55, r.liveview_af_region) &&
         bindRecordId(op, 59, r.node_id);
}

using CameraIdNodeId = std::pair<CameraId, NodeId>;
using CameraIdStatus = std::pair<CameraId, CameraStatus>;

}  // namespace

// --- reads of whole rows ------------------------------------------------------------

class GetCameraOperation : public DbOperation {
 public:
  using DbOperation::DbOperation;
  // Parameter numbers start at 1 while the column numbers used in read() start at 0, so ?1 and
  // column 1 have nothing to do with each other.
  bool bind(CameraId id) { return bindRecordId(*this, 1, id); }
  // The three whole-row queries share read_camera_row, so each SELECT has to list the columns of
  // CAMERA_FULL_ROW in that order with nothing in front of them.
  Result<CameraRecord> read() const { return read_camera_row(*this); }
};

// Ties the SQL text to the operation that binds and reads it. getCamera takes the text from here
// and builds the operation itself, so a change to the parameter or to the selected columns has to
// be made on both sides.
class GetCameraStatement : public TableStatement<GetCameraStatement, GetCameraOperation> {
 public:
  using TableStatement::TableStatement;
  // The macro argument is pasted in front of each column name at compile time; the empty prefix is
  // enough while cameras is the only table. Each fragment ends in a newline because an SQL comment
  // started by -- runs to the end of its line, and without the break the next column would become
  // part of the comment.
  static constexpr string_t text = STRING_CONST(
      "\n"
      "SELECT\n" CAMERA_FULL_ROW("")
      "FROM cameras\n"
      "WHERE id = ?1 -- CameraId\n");
};

// Gives the same record as GetCameraOperation, but finds the row by its text key instead of its
// numeric id.
class FindCameraByKeyOperation : public DbOperation {
 public:
  using DbOperation::DbOperation;
  // The key is bound as a parameter and not pasted into the SQL, so quotes in it need no escaping.
  bool bind(const string_t& key) { return bindText(1, key); }
  Result<CameraRecord> read() const { return read_camera_row(*this); }
};

class FindCameraByKeyStatement : public TableStatement<FindCameraByKeyStatement, FindCameraByKeyOperation> {
 public:
  using TableStatement::TableStatement;
  // The key is compared with the uuid column. ON CONFLICT(uuid) in the writes below needs that
  // column to be unique, so at most one row matches.
  static constexpr string_t text = STRING_CONST(
      "\n"
      "SELECT\n" CAMERA_FULL_ROW("c.")
      "FROM cameras c\n"
      "WHERE c.uuid = ?1 -- camera key\n");
};

// Goes from a photo to the camera that its camera_id points to in one query, so the caller need
// not read the photo first.
class FindCameraByPhotoIdOperation : public DbOperation {
 public:
  using DbOperation::DbOperation;
  // The id bound here belongs to photos, while the row read back belongs to cameras.
  bool bind(PhotoId photoId) { return bindRecordId(*this, 1, photoId); }
  Result<CameraRecord> read() const { return read_camera_row(*this); }
};

class FindCameraByPhotoIdStatement : public TableStatement<FindCameraByPhotoIdStatement, FindCameraByPhotoIdOperation> {
 public:
  using TableStatement::TableStatement;
  // The prefix is needed in this query: photos has an id column too, so a bare id would be
  // ambiguous in the join. The inner join drops a photo whose camera_id matches no camera, so such
  // a photo gives no row, just as an unknown photo id does.
  static constexpr string_t text = STRING_CONST(
      "\n"
      "SELECT\n" CAMERA_FULL_ROW("c.")
      "FROM cameras c\n"
      "JOIN photos p ON p.camera_id = c.id\n"
      "WHERE p.id = ?1 -- PhotoId\n");
};

// --- reads of ids and single columns ------------------------------------------------

class FindCameraIdByUuidOperation : public DbOperation {
 public:
  using DbOperation::DbOperation;
  bool bind(const string_t& key) { return bindText(1, key); }
  Result<CameraId> read() const { return readRecordId<TABLEID_cameras>(*this, 0); }
};

// The light counterpart of FindCameraByKeyStatement: the same filter on uuid, but one column
// instead of the full row, for callers that need just the id.
class FindCameraIdByUuidStatement : public TableStatement<FindCameraIdByUuidStatement, FindCameraIdByUuidOperation> {
 public:
  using TableStatement::TableStatement;
  static constexpr string_t text = STRING_CONST(
      "\n"
      "SELECT\n"
      "    id -- 0\n"
      "FROM cameras\n"
      "WHERE uuid = ?1 -- camera key\n");
};

// The reverse of FindCameraIdByUuidOperation, from the numeric id back to the text key.
class GetCameraKeyByIdOperation : public DbOperation {
 public:
  using DbOperation::DbOperation;
  bool bind(CameraId id) { return bindRecordId(*this, 1, id); }
  // Passes on the column's own Result, so a failed read stays an invalid result and does not turn
  // into an empty key.
  Result<String> read() const { return columnString(0); }
};

class GetCameraKeyByIdStatement : public TableStatement<GetCameraKeyByIdStatement, GetCameraKeyByIdOperation> {
 public:
  using TableStatement::TableStatement;
  // The column is called uuid in the table and key in the method names; both mean the same text.
  static constexpr string_t text = STRING_CONST(
      "\n"
      "SELECT\n"
      "    uuid -- 0\n"
      "FROM cameras\n"
      "WHERE id = ?1 -- CameraId\n");
};

// Binds a camera id and reads a node id, hence the two kinds of id in one class.
class FindNodeIdByCameraIdOperation : public DbOperation {
 public:
  using DbOperation::DbOperation;
  bool bind(CameraId id) { return bindRecordId(*this, 1, id); }
  // Column 0, as node_id is the one column selected; in the full row the same value sits at 59.
  Result<NodeId> read() const { return readRecordId<TABLEID_nodes>(*this, 0); }
};

class FindNodeIdByCameraIdStatement
    : public TableStatement<FindNodeIdByCameraIdStatement, FindNodeIdByCameraIdOperation> {
 public:
  using TableStatement::TableStatement;
  // A known camera gives a row even if its node_id is not set, so in the database a camera without
  // a node and a missing camera differ by whether there is a row.
  static constexpr string_t text = STRING_CONST(
      "\n"
      "SELECT\n"
      "    node_id -- 0\n"
      "FROM cameras\n"
      "WHERE id = ?1 -- CameraId\n");
};

// A node can have several cameras, so the method gathers the rows with query_all, while read()
// deals with one row.
class FindCameraIdsByNodeIdOperation : public DbOperation {
 public:
  using DbOperation::DbOperation;
  bool bind(NodeId nodeId) { return bindRecordId(*this, 1, nodeId); }
  Result<CameraId> read() const { return readRecordId<TABLEID_cameras>(*this, 0); }
};

class FindCameraIdsByNodeIdStatement
    : public TableStatement<FindCameraIdsByNodeIdStatement, FindCameraIdsByNodeIdOperation> {
 public:
  using TableStatement::TableStatement;
  // There is no ORDER BY, so the order of the ids is up to the database. A caller that needs a
  // fixed order has to sort them; the group query below sorts its own.
  static constexpr string_t text = STRING_CONST(
      "\n"
      "SELECT\n"
      "    id -- 0\n"
      "FROM cameras\n"
      "WHERE node_id = ?1 -- NodeId\n");
};

// There is no bind() because the query has no parameter and covers the whole table.
class FindCameraIdsWithNodeIdOperation : public DbOperation {
 public:
  using DbOperation::DbOperation;
  Result<CameraIdNodeId> read() const {
    const Result<CameraId> id = readRecordId<TABLEID_cameras>(*this, 0);
    const Result<NodeId> nodeId = readRecordId<TABLEID_nodes>(*this, 1);
    // Both ids have to be valid, or there is no pair. This is stricter than read_camera_row, which
    // accepts a camera whatever its node_id is.
    if (!id.isValid() || !nodeId.isValid()) return Result<CameraIdNodeId>::invalid();
    return Result<CameraIdNodeId>(CameraIdNodeId(id.value(), nodeId.value()));
  }
};

class FindCameraIdsWithNodeIdStatement
    : public TableStatement<FindCameraIdsWithNodeIdStatement, FindCameraIdsWithNodeIdOperation> {
 public:
  using TableStatement::TableStatement;
  // The SQL has no filter on node_id, so rows of cameras without a node are returned too; it is
  // read() that tells them apart.
  static constexpr string_t text = STRING_CONST(
      "\n"
      "SELECT\n"
      "    id, -- 0\n"
      "    node_id -- 1\n"
      "FROM cameras\n");
};

// Fetches the status of the cameras without reading the other 58 columns of each row.
class FindCameraIdsWithStatusOperation : public DbOperation {
 public:
  using DbOperation::DbOperation;
  Result<CameraIdStatus> read() const {
    const Result<CameraId> id = readRecordId<TABLEID_cameras>(*this, 0);
    // Kept as a Result at first, so a text that could not be read is told apart from one that was
    // read and then converted; the check below covers the read.
    const Result<String> status = columnString(1);
    if (!id.isValid() || !status.isValid()) return Result<CameraIdStatus>::invalid();
    // Uses the same conversion as read_camera_row, so both ways of reading give the same status
    // for the same stored text.
    return Result<CameraIdStatus>(CameraIdStatus(id.value(), CameraStatus_from_string(status.value())));
  }
};

class FindCameraIdsWithStatusStatement
    : public TableStatement<FindCameraIdsWithStatusStatement, FindCameraIdsWithStatusOperation> {
 public:
  using TableStatement::TableStatement;
  // Column numbers are local to each SELECT: the status is column 1 here and column 4 in the full
  // row.
  static constexpr string_t text = STRING_CONST(
      "\n"
      "SELECT\n"
      "    id, -- 0\n"
      "    status -- 1\n"
      "FROM cameras\n");
};

class FindCameraIdsByGroupOperation : public DbOperation {
 public:
  using DbOperation::DbOperation;
  // Bound once although the SQL names ?1 twice, because a numbered parameter has one value
  // wherever it appears.
  bool bind(const string_t& groupName) { return bindText(1, groupName); }
  Result<CameraId> read() const { return readRecordId<TABLEID_cameras>(*this, 0); }
};

// A camera is in a group when the grid assigned it there (its metadata's
// group_name) or an imported group lists it; each camera once, ascending.
class FindCameraIdsByGroupStatement
    : public TableStatement<FindCameraIdsByGroupStatement, FindCameraIdsByGroupOperation> {
 public:
  using TableStatement::TableStatement;
  // UNION, unlike UNION ALL, drops doubles: if the metadata gives cameras 7 and 3 and the
  // memberships give 7 and 9, the result is 3, 7, 9. The first half compares the name stored with
  // the camera's metadata, so a group can be found without a row in camera_groups; the second goes
  // from the group's name to its id and on to its members. The cameras table itself is not
  // consulted.
  static constexpr string_t text = STRING_CONST(
      "\n"
      "SELECT\n"
      "    camera_id -- 0\n"
      "FROM (\n"
      "    SELECT cm.camera_id AS camera_id\n"
      "    FROM camera_metadata cm\n"
      "    WHERE cm.group_name = ?1 -- group name\n"
      "    UNION\n"
      "    SELECT m.camera_id AS camera_id\n"
      "    FROM camera_group_memberships m\n"
      "    JOIN camera_groups g ON m.group_id = g.id\n"
      "    WHERE g.name = ?1 -- group name\n"
      ")\n"
      "ORDER BY camera_id\n");
};

// --- writes -------------------------------------------------------------------------

class InsertOrIgnoreCameraOperation : public DbOperation {
 public:
  using DbOperation::DbOperation;
  // Binds just what identifies the camera; the remaining columns of a new row are left to the
  // defaults of the table.
  bool bind(CameraModelId modelId, const string_t& key, const string_t& serialNumber) {
    return bindRecordId(*this, 1, modelId) && bindText(2, key) && bindText(3, serialNumber);
  }
};

// A known key changes nothing (uuid is set to itself) but still returns its id.
class InsertOrIgnoreCameraStatement
    : public TableStatement<InsertOrIgnoreCameraStatement, InsertOrIgnoreCameraOperation> {
 public:
  using TableStatement::TableStatement;
  // With DO NOTHING a conflict would give no row to RETURNING, so the method would have no id for
  // a known camera. The bare uuid on the right is the stored value. The model id and serial number
  // passed for a known key are dropped: a key stored with serial A and sent again with serial B
  // keeps A, and the id of the old row comes back.
  static constexpr string_t text = STRING_CONST(
      "\n"
      "INSERT INTO cameras (camera_model_id, uuid, serial_number)\n"
      "VALUES (\n"
      "    ?1, -- CameraModelId\n"
      "    ?2, -- camera key\n"
      "    ?3 -- serial_number\n"
      ")\n"
      "ON CONFLICT(uuid) DO UPDATE SET uuid = uuid\n"
      "RETURNING id\n");
};

// Binds a whole record as ?1 (camera_model_id) to ?59 (node_id).
class UpsertCameraOperation : public DbOperation {
 public:
  using DbOperation::DbOperation;
  bool bind(const CameraRecord& camera) {
    // Checked before the first bind, as the statement may have to create the row and the camera
    // model is part of it.
    OB_ASSERT(camera.camera_model_id.isValid());
    // The first three are bound here and the other 56 by bind_camera_state, 59 in all. The model
    // id is ?1 and the uuid ?2, as in the column order of the full row; UpdateCameraOperation has
    // these two the other way round, so neither operation fits the other's statement. record.id is
    // not bound, because the row is found by its uuid.
    return bindRecordId(*this, 1, camera.camera_model_id) && bindText(2, camera.uuid) &&
           bindText(3, camera.serial_number) && bind_camera_state(*this, camera);
  }
};

// Adds the camera if its uuid is new and otherwise overwrites the existing row, so the caller need
// not look it up first.
class UpsertCameraStatement : public TableStatement<UpsertCameraStatement, UpsertCameraOperation> {
 public:
  using TableStatement::TableStatement;
  // Three lists have to agree: the column names, the values ?1 to ?59 matched to them by position,
  // and the SET list matched by name. excluded stands for the row that the insert would have
  // added. uuid is missing from the SET list as the key that matched, and id is left alone, so
  // references to the camera from other tables keep working. A new column needs an entry in each
  // list, in the UPDATE below, in CAMERA_FULL_ROW, in read_camera_row and in bind_camera_state.
  static constexpr string_t text = STRING_CONST(
      "\n"
      "INSERT INTO cameras (\n"
      "    camera_model_id, uuid, serial_number, status, batch_num, offset_from_localtime_ms,\n"
      "    download_rate, num_photos_taken, num_photos_failed, num_downloads_complete,\n"
      "    num_downloads_failed, num_autofocus, photos_per_capture, num_cards, capture_is_supported,\n"
      "    capture_is_enabled, capture_is_pending, autofocus_is_supported, autofocus_is_pending,\n"
      "    autofocus_is_focused, powersource, battery_level, video_is_supported, video_is_enabled,\n"
      "    video_is_pending, video_elapsed_ms, bulb_is_supported, bulb_is_enabled, bulb_is_pending,\n"
      "    mirrorlockup_is_supported, mirrorlockup_is_enabled, mirrorlockup_is_up,\n"
      "    shutterbutton_is_supported, shutterbutton_state, powerzoom_is_supported,\n"
      "    powerzoom_is_pending, powerzoom_position, powerzoom_target, liveview_is_supported,\n"
      "    liveview_is_zoom_supported, liveview_is_dof_supported, liveview_is_focus_supported,\n"
      "    liveview_is_enabled, liveview_is_zoom_enabled, liveview_is_dof_enabled,\n"
      "    liveview_num_frames, liveview_fps, liveview_videofps, liveview_sensor_width,\n"
      "    liveview_sensor_height, liveview_sensor_region_left, liveview_sensor_region_top,\n"
      "    liveview_sensor_region_right, liveview_sensor_region_bottom, liveview_af_region_left,\n"
      "    liveview_af_region_top, liveview_af_region_right, liveview_af_region_bottom, node_id\n"
      ") VALUES (\n"
      "    ?1, -- camera_model_id\n"
      "    ?2, -- uuid\n"
      "    ?3, -- serial_number\n"
      "    ?4, -- status\n"
      "    ?5, -- batch_num\n"
      "    ?6, -- offset_from_localtime_ms\n"
      "    ?7, -- download_rate\n"
      "    ?8, -- num_photos_taken\n"
      "    ?9, -- num_photos_failed\n"
      "    ?10, -- num_downloads_complete\n"
      "    ?11, -- num_downloads_failed\n"
      "    ?12, -- num_autofocus\n"
      "    ?13, -- photos_per_capture\n"
      "    ?14, -- num_cards\n"
      "    ?15, -- capture_is_supported\n"
      "    ?16, -- capture_is_enabled\n"
      "    ?17, -- capture_is_pending\n"
      "    ?18, -- autofocus_is_supported\n"
      "    ?19, -- autofocus_is_pending\n"
      "    ?20, -- autofocus_is_focused\n"
      "    ?21, -- powersource\n"
      "    ?22, -- battery_level\n"
      "    ?23, -- video_is_supported\n"
      "    ?24, -- video_is_enabled\n"
      "    ?25, -- video_is_pending\n"
      "    ?26, -- video_elapsed_ms\n"
      "    ?27, -- bulb_is_supported\n"
      "    ?28, -- bulb_is_enabled\n"
      "    ?29, -- bulb_is_pending\n"
      "    ?30, -- mirrorlockup_is_supported\n"
      "    ?31, -- mirrorlockup_is_enabled\n"
      "    ?32, -- mirrorlockup_is_up\n"
      "    ?33, -- shutterbutton_is_supported\n"
      "    ?34, -- shutterbutton_state\n"
      "    ?35, -- powerzoom_is_supported\n"
      "    ?36, -- powerzoom_is_pending\n"
      "    ?37, -- powerzoom_position\n"
      "    ?38, -- powerzoom_target\n"
      "    ?39, -- liveview_is_supported\n"
      "    ?40, -- liveview_is_zoom_supported\n"
      "    ?41, -- liveview_is_dof_supported\n"
      "    ?42, -- liveview_is_focus_supported\n"
      "    ?43, -- liveview_is_enabled\n"
      "    ?44, -- liveview_is_zoom_enabled\n"
      "    ?45, -- liveview_is_dof_enabled\n"
      "    ?46, -- liveview_num_frames\n"
      "    ?47, -- liveview_fps\n"
      "    ?48, -- liveview_videofps\n"
      "    ?49, -- liveview_sensor_width\n"
      "    ?50, -- liveview_sensor_height\n"
      "    ?51, -- liveview_sensor_region_left\n"
      "    ?52, -- liveview_sensor_region_top\n"
      "    ?53, -- liveview_sensor_region_right\n"
      "    ?54, -- liveview_sensor_region_bottom\n"
      "    ?55, -- liveview_af_region_left\n"
      "    ?56, -- liveview_af_region_top\n"
      "    ?57, -- liveview_af_region_right\n"
      "    ?58, -- liveview_af_region_bottom\n"
      "    ?59 -- node_id\n"
      ")\n"
      "ON CONFLICT(uuid) DO UPDATE SET\n"
      "    camera_model_id = excluded.camera_model_id,\n"
      "    serial_number = excluded.serial_number,\n"
      "    status = excluded.status,\n"
      "    batch_num = excluded.batch_num,\n"
      "    offset_from_localtime_ms = excluded.offset_from_localtime_ms,\n"
      "    download_rate = excluded.download_rate,\n"
      "    num_photos_taken = excluded.num_photos_taken,\n"
      "    num_photos_failed = excluded.num_photos_failed,\n"
      "    num_downloads_complete = excluded.num_downloads_complete,\n"
      "    num_downloads_failed = excluded.num_downloads_failed,\n"
      "    num_autofocus = excluded.num_autofocus,\n"
      "    photos_per_capture = excluded.photos_per_capture,\n"
      "    num_cards = excluded.num_cards,\n"
      "    capture_is_supported = excluded.capture_is_supported,\n"
      "    capture_is_enabled = excluded.capture_is_enabled,\n"
      "    capture_is_pending = excluded.capture_is_pending,\n"
      "    autofocus_is_supported = excluded.autofocus_is_supported,\n"
      "    autofocus_is_pending = excluded.autofocus_is_pending,\n"
      "    autofocus_is_focused = excluded.autofocus_is_focused,\n"
      "    powersource = excluded.powersource,\n"
      "    battery_level = excluded.battery_level,\n"
      "    video_is_supported = excluded.video_is_supported,\n"
      "    video_is_enabled = excluded.video_is_enabled,\n"
      "    video_is_pending = excluded.video_is_pending,\n"
      "    video_elapsed_ms = excluded.video_elapsed_ms,\n"
      "    bulb_is_supported = excluded.bulb_is_supported,\n"
      "    bulb_is_enabled = excluded.bulb_is_enabled,\n"
      "    bulb_is_pending = excluded.bulb_is_pending,\n"
      "    mirrorlockup_is_supported = excluded.mirrorlockup_is_supported,\n"
      "    mirrorlockup_is_enabled = excluded.mirrorlockup_is_enabled,\n"
      "    mirrorlockup_is_up = excluded.mirrorlockup_is_up,\n"
      "    shutterbutton_is_supported = excluded.shutterbutton_is_supported,\n"
      "    shutterbutton_state = excluded.shutterbutton_state,\n"
      "    powerzoom_is_supported = excluded.powerzoom_is_supported,\n"
      "    powerzoom_is_pending = excluded.powerzoom_is_pending,\n"
      "    powerzoom_position = excluded.powerzoom_position,\n"
      "    powerzoom_target = excluded.powerzoom_target,\n"
      "    liveview_is_supported = excluded.liveview_is_supported,\n"
      "    liveview_is_zoom_supported = excluded.liveview_is_zoom_supported,\n"
      "    liveview_is_dof_supported = excluded.liveview_is_dof_supported,\n"
      "    liveview_is_focus_supported = excluded.liveview_is_focus_supported,\n"
      "    liveview_is_enabled = excluded.liveview_is_enabled,\n"
      "    liveview_is_zoom_enabled = excluded.liveview_is_zoom_enabled,\n"
      "    liveview_is_dof_enabled = excluded.liveview_is_dof_enabled,\n"
      "    liveview_num_frames = excluded.liveview_num_frames,\n"
      "    liveview_fps = excluded.liveview_fps,\n"
      "    liveview_videofps = excluded.liveview_videofps,\n"
      "    liveview_sensor_width = excluded.liveview_sensor_width,\n"
      "    liveview_sensor_height = excluded.liveview_sensor_height,\n"
      "    liveview_sensor_region_left = excluded.liveview_sensor_region_left,\n"
      "    liveview_sensor_region_top = excluded.liveview_sensor_region_top,\n"
      "    liveview_sensor_region_right = excluded.liveview_sensor_region_right,\n"
      "    liveview_sensor_region_bottom = excluded.liveview_sensor_region_bottom,\n"
      "    liveview_af_region_left = excluded.liveview_af_region_left,\n"
      "    liveview_af_region_top = excluded.liveview_af_region_top,\n"
      "    liveview_af_region_right = excluded.liveview_af_region_right,\n"
      "    liveview_af_region_bottom = excluded.liveview_af_region_bottom,\n"
      "    node_id = excluded.node_id\n"
      "RETURNING id\n");
};

// Binds a whole record as ?1 (uuid, the key), ?2 camera_model_id, ?3 serial_number,
// ?4 to ?59 as columns 4 to 59.
class UpdateCameraOperation : public DbOperation {
 public:
  using DbOperation::DbOperation;
  bool bind(const CameraRecord& camera) {
    // The uuid takes ?1 as the key of the WHERE clause, which moves the model id to ?2. From ?3 on
    // the numbers are the same as in the upsert, which is what lets both share bind_camera_state.
    return bindText(1, camera.uuid) && bindRecordId(*this, 2, camera.camera_model_id) &&
           bindText(3, camera.serial_number) && bind_camera_state(*this, camera);
  }
};

// Meant for a camera that is already stored: unlike the upsert, it adds no row when the uuid is
// unknown.
class UpdateCameraStatement : public TableStatement<UpdateCameraStatement, UpdateCameraOperation> {
 public:
  using TableStatement::TableStatement;
  // Parameters are matched by number, not by position, so ?1 can stand last in the text. The
  // columns of the full row other than id and uuid are all overwritten, so the caller has to pass
  // a complete record; a field left at its default is written with that default. If no row has the
  // uuid, RETURNING yields nothing.
  static constexpr string_t text = STRING_CONST(
      "\n"
      "UPDATE cameras SET\n"
      "    camera_model_id = ?2, -- CameraModelId\n"
      "    serial_number = ?3, -- serial_number\n"
      "    status = ?4, -- status\n"
      "    batch_num = ?5, -- batch_num\n"
      "    offset_from_localtime_ms = ?6, -- offset_from_localtime_ms\n"
      "    download_rate = ?7, -- download_rate\n"
      "    num_photos_taken = ?8, -- num_photos_taken\n"
      "    num_photos_failed = ?9, -- num_photos_failed\n"
      "    num_downloads_complete = ?10, -- num_downloads_complete\n"
      "    num_downloads_failed = ?11, -- num_downloads_failed\n"
      "    num_autofocus = ?12, -- num_autofocus\n"
      "    photos_per_capture = ?13, -- photos_per_capture\n"
      "    num_cards = ?14, -- num_cards\n"
      "    capture_is_supported = ?15, -- capture_is_supported\n"
      "    capture_is_enabled = ?16, -- capture_is_enabled\n"
      "    capture_is_pending = ?17, -- capture_is_pending\n"
      "    autofocus_is_supported = ?18, -- autofocus_is_supported\n"
      "    autofocus_is_pending = ?19, -- autofocus_is_pending\n"
      "    autofocus_is_focused = ?20, -- autofocus_is_focused\n"
      "    powersource = ?21, -- powersource\n"
      "    battery_level = ?22, -- battery_level\n"
      "    video_is_supported = ?23, -- video_is_supported\n"
      "    video_is_enabled = ?24, -- video_is_enabled\n"
      "    video_is_pending = ?25, -- video_is_pending\n"
      "    video_elapsed_ms = ?26, -- video_elapsed_ms\n"
      "    bulb_is_supported = ?27, -- bulb_is_supported\n"
      "    bulb_is_enabled = ?28, -- bulb_is_enabled\n"
      "    bulb_is_pending = ?29, -- bulb_is_pending\n"
      "    mirrorlockup_is_supported = ?30, -- mirrorlockup_is_supported\n"
      "    mirrorlockup_is_enabled = ?31, -- mirrorlockup_is_enabled\n"
      "    mirrorlockup_is_up = ?32, -- mirrorlockup_is_up\n"
      "    shutterbutton_is_supported = ?33, -- shutterbutton_is_supported\n"
      "    shutterbutton_state = ?34, -- shutterbutton_state\n"
      "    powerzoom_is_supported = ?35, -- powerzoom_is_supported\n"
      "    powerzoom_is_pending = ?36, -- powerzoom_is_pending\n"
      "    powerzoom_position = ?37, -- powerzoom_position\n"
      "    powerzoom_target = ?38, -- powerzoom_target\n"
      "    liveview_is_supported = ?39, -- liveview_is_supported\n"
      "    liveview_is_zoom_supported = ?40, -- liveview_is_zoom_supported\n"
      "    liveview_is_dof_supported = ?41, -- liveview_is_dof_supported\n"
      "    liveview_is_focus_supported = ?42, -- liveview_is_focus_supported\n"
      "    liveview_is_enabled = ?43, -- liveview_is_enabled\n"
      "    liveview_is_zoom_enabled = ?44, -- liveview_is_zoom_enabled\n"
      "    liveview_is_dof_enabled = ?45, -- liveview_is_dof_enabled\n"
      "    liveview_num_frames = ?46, -- liveview_num_frames\n"
      "    liveview_fps = ?47, -- liveview_fps\n"
      "    liveview_videofps = ?48, -- liveview_videofps\n"
      "    liveview_sensor_width = ?49, -- liveview_sensor_width\n"
      "    liveview_sensor_height = ?50, -- liveview_sensor_height\n"
      "    liveview_sensor_region_left = ?51, -- liveview_sensor_region_left\n"
      "    liveview_sensor_region_top = ?52, -- liveview_sensor_region_top\n"
      "    liveview_sensor_region_right = ?53, -- liveview_sensor_region_right\n"
      "    liveview_sensor_region_bottom = ?54, -- liveview_sensor_region_bottom\n"
      "    liveview_af_region_left = ?55, -- liveview_af_region_left\n"
      "    liveview_af_region_top = ?56, -- liveview_af_region_top\n"
      "    liveview_af_region_right = ?57, -- liveview_af_region_right\n"
      "    liveview_af_region_bottom = ?58, -- liveview_af_region_bottom\n"
      "    node_id = ?59 -- node_id\n"
      "WHERE uuid = ?1 -- uuid\n"
      "RETURNING id\n");
};

// --- typed methods ----------------------------------------------------------------

CameraRecord SchemaContext::getCamera(CameraId id) {
  // The read methods with an argument share this pattern: reject a bad argument, fetch the
  // statement of the slot, bind, run. A bad id needs no database access and gives the same empty
  // record as a failed bind.
  if (!id.isValid()) return CameraRecord();
  // schema_block.h has one DbStatement per slot in each thread's block, so a slot has to go with
  // one text only. A new query needs a slot of its own in SchemaContext.
  GetCameraOperation op(statement(SLOT_GetCamera, GetCameraStatement::text));
  if (!op.bind(id)) return CameraRecord();
  return query_one<CameraRecord>(op);
}

CameraRecord SchemaContext::findCameraByKey(const string_t& key) {
  // Text keys are tested for emptiness where ids are tested with isValid(); either way the guard
  // comes before statement() is called.
  if (string_is_empty(key)) return CameraRecord();
  FindCameraByKeyOperation op(statement(SLOT_FindCameraByKey, FindCameraByKeyStatement::text));
  if (!op.bind(key)) return CameraRecord();
  return query_one<CameraRecord>(op);
}

CameraRecord SchemaContext::findCameraByPhotoId(PhotoId photoId) {
  // The guard covers the photo id alone. A valid photo that has no camera passes it and is settled
  // by the join.
  if (!photoId.isValid()) return CameraRecord();
  FindCameraByPhotoIdOperation op(statement(SLOT_FindCameraByPhotoId, FindCameraByPhotoIdStatement::text));
  if (!op.bind(photoId)) return CameraRecord();
  return query_one<CameraRecord>(op);
}

CameraId SchemaContext::findCameraIdByUuid(const string_t& key) {
  // An empty key ends here with a default CameraId, so the caller may pass a key it has not
  // checked.
  if (string_is_empty(key)) return CameraId();
  FindCameraIdByUuidOperation op(statement(SLOT_FindCameraIdByUuid, FindCameraIdByUuidStatement::text));
  if (!op.bind(key)) return CameraId();
  // For a known key this is the id of the row that findCameraByKey returns in full.
  return query_one<CameraId>(op);
}

String SchemaContext::getCameraKeyById(CameraId id) {
  // A bad id and a failed bind both give an empty String, so the caller cannot tell them apart by
  // the result.
  if (!id.isValid()) return String();
  GetCameraKeyByIdOperation op(statement(SLOT_GetCameraKeyById, GetCameraKeyByIdStatement::text));
  if (!op.bind(id)) return String();
  return query_one<String>(op);
}

NodeId SchemaContext::findNodeIdByCameraId(CameraId id) {
  // This checks the camera id that goes in. The node id that comes out may be missing for a stored
  // camera, so the caller has to check it too.
  if (!id.isValid()) return NodeId();
  FindNodeIdByCameraIdOperation op(statement(SLOT_FindNodeIdByCameraId, FindNodeIdByCameraIdStatement::text));
  if (!op.bind(id)) return NodeId();
  return query_one<NodeId>(op);
}

std::vector<CameraId> SchemaContext::findCameraIdsByNodeId(NodeId nodeId) {
  // A bad node id gives an empty list and not an error, as does a failed bind.
  if (!nodeId.isValid()) return {};
  FindCameraIdsByNodeIdOperation op(statement(SLOT_FindCameraIdsByNodeId, FindCameraIdsByNodeIdStatement::text));
  if (!op.bind(nodeId)) return {};
  // query_all is used in place of query_one because node_id, unlike uuid, may be the same in
  // several rows.
  return query_all<CameraId>(op);
}

std::vector<std::pair<CameraId, NodeId>> SchemaContext::findCameraIdsWithNodeId() {
  FindCameraIdsWithNodeIdOperation op(statement(SLOT_FindCameraIdsWithNodeId, FindCameraIdsWithNodeIdStatement::text));
  // There is no argument to check and nothing to bind, so the query runs at once. CameraIdNodeId
  // is just a short name for the pair in the signature.
  return query_all<CameraIdNodeId>(op);
}

std::vector<std::pair<CameraId, CameraStatus>> SchemaContext::findCameraIdsWithStatus() {
  // Covers cameras of whatever status; a caller interested in one status has to filter the pairs
  // itself.
  FindCameraIdsWithStatusOperation op(statement(SLOT_FindCameraIdsWithStatus, FindCameraIdsWithStatusStatement::text));
  return query_all<CameraIdStatus>(op);
}

std::vector<CameraId> SchemaContext::findCameraIdsByGroup(const string_t& groupName) {
  // Without this guard an empty name would be compared with group_name and could list cameras
  // whose metadata holds an empty name.
  if (string_is_empty(groupName)) return {};
  FindCameraIdsByGroupOperation op(statement(SLOT_FindCameraIdsByGroup, FindCameraIdsByGroupStatement::text));
  if (!op.bind(groupName)) return {};
  // The list needs no sorting or removal of doubles here, as the SQL does both.
  return query_all<CameraId>(op);
}

CameraId SchemaContext::insertOrIgnoreCamera(DbTransaction& tr, CameraModelId modelId, const string_t& key,
                                             const string_t& serialNumber) {
  // The writes assert their arguments where the reads return an empty value: a bad model id or an
  // empty key counts as a mistake of the caller, not as a lookup that found nothing.
  OB_ASSERT(modelId.isValid());
  OB_ASSERT(string_not_empty(key));
  InsertOrIgnoreCameraOperation op(statement(SLOT_InsertOrIgnoreCamera, InsertOrIgnoreCameraStatement::text));
  op.bind(modelId, key, serialNumber);
  // The id comes from the RETURNING clause, for a new camera and a known one alike. The
  // transaction belongs to the caller; this method neither opens nor commits one itself.
  return query_write<TABLEID_cameras>(tr, op);
}

CameraId SchemaContext::upsertCamera(DbTransaction& tr, const CameraRecord& record) {
  // The uuid decides between adding and overwriting, so it has to be set. The model id is asserted
  // later, in the operation's bind().
  OB_ASSERT(string_not_empty(record.uuid));
  UpsertCameraOperation op(statement(SLOT_UpsertCamera, UpsertCameraStatement::text));
  op.bind(record);
  // Returns the id of the stored row, which the caller needs after an insert, since record.id
  // takes no part in the write and is not updated.
  return query_write<TABLEID_cameras>(tr, op);
}

CameraId SchemaContext::updateCamera(DbTransaction& tr, const CameraRecord& record) {
  // The uuid is what selects the row and record.id is ignored. A record whose uuid was changed
  // therefore addresses another row and does not rename the old one.
  OB_ASSERT(string_not_empty(record.uuid));
  UpdateCameraOperation op(statement(SLOT_UpdateCamera, UpdateCameraStatement::text));
  op.bind(record);
  // Follows the same steps as upsertCamera; the difference lies in the SQL, where an unknown uuid
  // matches no row and so supplies no id.
  return query_write<TABLEID_cameras>(tr, op);
}

}  // namespace ob
