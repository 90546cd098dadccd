// Queries of the barcodes table: one row per barcode read from a photo, the live
// view or entered in the application.
#include "ob/core/core_assert.h"
#include "ob/core/core_vcard.h"
#include "ob/db/db_operation.h"
#include "ob/db/db_util.h"
#include "ob/db/schema_columns.h"
#include "ob/db/schema_context.h"
#include "schema/schema_query.h"

namespace ob {

namespace {

// The 14 columns of a full barcodes row.
#define BARCODE_FULL_ROW          \
  "    id, -- 0\n"                \
  "    uuid, -- 1\n"              \
  "    is_hidden, -- 2\n"         \
  "    info, -- 3\n"              \
  "    format, -- 4\n"            \
  "    display_text, -- 5\n"      \
  "    date_added, -- 6\n"        \
  "    origin, -- 7\n"            \
  "    location_left, -- 8\n"     \
  "    location_top, -- 9\n"      \
  "    location_right, -- 10\n"   \
  "    location_bottom, -- 11\n"  \
  "    photo_id, -- 12\n"         \
  "    camera_id -- 13\n"

// Reads a full barcodes row (columns 0 to 13) into a record.
Result<BarcodeRecord> read_barcode_row(const DbOperation& op) {
  // The id alone decides whether the row is valid. The other columns are taken without a check of
  // their own, so a row is not rejected for them.
  const Result<BarcodeId> id = readRecordId<TABLEID_barcodes>(op, 0);
  if (!id.isValid()) return Result<BarcodeRecord>::invalid();
  BarcodeRecord record;
  record.id = id.value();
  record.uuid = readText(op, 1);
  record.is_hidden = op.columnBool(2).value();
  record.info = readText(op, 3);
  record.format = readText(op, 4);
  record.display_text = readText(op, 5);
  record.date_added = readText(op, 6);
  record.origin = readText(op, 7);
  // Takes four columns at once, 8 to 11, as left, top, right and bottom; the next single column is
  // therefore 12.
  record.location = readRect(op, 8);
  record.photo_id = readRecordId<TABLEID_photos>(op, 12).value();
  record.camera_id = readRecordId<TABLEID_cameras>(op, 13).value();
  return Result<BarcodeRecord>(std::move(record));
}

// The longest display text that still takes another vCard value.
constexpr uint64_t kDisplayTextLimit = 50;

// What the barcode list shows for a barcode: a vCard as "VCARD" and its values
// (without VERSION) until the text passes 50 bytes, any other text as it is.
void barcode_display_text(const string_t& info, String& display) {
  // Copied first, so a text that does not parse as a vCard is already complete. A successful parse
  // replaces it from the start.
  string_copy(display, info);
  vcard_t card;
  vcard_init(card);
  if (vcard_parse(card, info)) {
    string_set_cstr(display, "VCARD");
    const uint64_t count = stringarray_size(card.names);
    for (uint64_t i = 0; i < count; ++i) {
      // names and values run in parallel, so the same index i serves both.
      if (string_eq(stringarray_get(card.names, i), "VERSION"_str)) continue;
      string_append_cstr(display, ", ");
      string_append(display, stringarray_get(card.values, i));
      // Tested after the append, so the last value is kept whole and the text may end well past
      // the limit. Starting from the 5 bytes of "VCARD", a value of 20 bytes gives 27, and one of
      // 30 more gives 59, which ends the loop. A text of exactly 50 bytes still takes another
      // value.
      if (string_length(display) > kDisplayTextLimit) break;
    }
  }
  // Runs on both paths, as the card was initialised before the parse was tried.
  vcard_free(card);
}

}  // namespace

// --- reads --------------------------------------------------------------------------

class GetBarcodeOperation : public DbOperation {
 public:
  using DbOperation::DbOperation;
  // Parameters count from 1, the columns that read() uses from 0.
  bool bind(BarcodeId id) { return bindRecordId(*this, 1, id); }
  Result<BarcodeRecord> read() const { return read_barcode_row(*this); }
};

class GetBarcodeStatement : public TableStatement<GetBarcodeStatement, GetBarcodeOperation> {
 public:
  using TableStatement::TableStatement;
  // The column list comes from the shared macro, whose order read_barcode_row depends on. A column
  // added there needs a matching line in the reader.
  static constexpr string_t text = STRING_CONST(
      "\n"
      "SELECT\n" BARCODE_FULL_ROW
      "FROM barcodes\n"
      "WHERE id = ?1 -- BarcodeId\n");
};

class FindBarcodeIdByPhotoIdOperation : public DbOperation {
 public:
  using DbOperation::DbOperation;
  bool bind(PhotoId photoId) { return bindRecordId(*this, 1, photoId); }
  // Column 0 is the barcode id, since the query selects nothing else.
  Result<BarcodeId> read() const { return readRecordId<TABLEID_barcodes>(*this, 0); }
};

class FindBarcodeIdByPhotoIdStatement
    : public TableStatement<FindBarcodeIdByPhotoIdStatement, FindBarcodeIdByPhotoIdOperation> {
 public:
  using TableStatement::TableStatement;
  // A photo may have several barcodes and there is no ORDER BY, so SQL does not fix which one
  // comes first.
  static constexpr string_t text = STRING_CONST(
      "\n"
      "SELECT\n"
      "    id -- 0\n"
      "FROM barcodes\n"
      "WHERE photo_id = ?1 -- PhotoId\n");
};

class FindPhotoIdByBarcodeIdOperation : public DbOperation {
 public:
  using DbOperation::DbOperation;
  // The reverse direction of the lookup above: the barcode id goes in and the photo id comes out,
  // so the table tags of the two classes are swapped.
  bool bind(BarcodeId barcodeId) { return bindRecordId(*this, 1, barcodeId); }
  Result<PhotoId> read() const { return readRecordId<TABLEID_photos>(*this, 0); }
};

class FindPhotoIdByBarcodeIdStatement
    : public TableStatement<FindPhotoIdByBarcodeIdStatement, FindPhotoIdByBarcodeIdOperation> {
 public:
  using TableStatement::TableStatement;
  // photo_id is column 0 in this query but column 12 in the full row.
  static constexpr string_t text = STRING_CONST(
      "\n"
      "SELECT\n"
      "    photo_id -- 0\n"
      "FROM barcodes\n"
      "WHERE id = ?1 -- BarcodeId\n");
};

// --- writes -------------------------------------------------------------------------

// Binds a whole record as ?1 (uuid) to ?11 (photo_id); display_text is derived
// from info, not taken from the record. Note camera_id ?10 before photo_id ?11.
class InsertBarcodeOperation : public DbOperation {
 public:
  using DbOperation::DbOperation;
  bool bind(const BarcodeRecord& r) {
    String display;
    barcode_display_text(r.info, display);
    // The rectangle takes ?6 to ?9, which is why the camera continues at ?10. The chain stops at
    // the first bind that fails.
    return bindText(1, r.uuid) && bindText(2, r.info) && bindText(3, r.format) && bindText(4, display) &&
           bindText(5, r.origin) && bindRect(*this, 6, r.location) && bindRecordId(*this, 10, r.camera_id) &&
           bindRecordId(*this, 11, r.photo_id);
  }
};

// No conflict clause: a uuid that is already there fails the insert.
class InsertBarcodeStatement : public TableStatement<InsertBarcodeStatement, InsertBarcodeOperation> {
 public:
  using TableStatement::TableStatement;
  // id, is_hidden and date_added are not listed, so a new row gets them from the table itself.
  // RETURNING hands back the id of the new row.
  static constexpr string_t text = STRING_CONST(
      "\n"
      "INSERT INTO barcodes (\n"
      "    uuid, info, format, display_text, origin,\n"
      "    location_left, location_top, location_right, location_bottom, camera_id, photo_id\n"
      ") VALUES (\n"
      "    ?1, -- uuid\n"
      "    ?2, -- info\n"
      "    ?3, -- format\n"
      "    ?4, -- display_text\n"
      "    ?5, -- origin\n"
      "    ?6, -- location_left\n"
      "    ?7, -- location_top\n"
      "    ?8, -- location_right\n"
      "    ?9, -- location_bottom\n"
      "    ?10, -- CameraId\n"
      "    ?11 -- PhotoId\n"
      ")\n"
      "RETURNING id\n");
};

// In the schema context's set, bound like the insert; no typed method runs it yet.
class UpdateBarcodeStatement : public TableStatement<UpdateBarcodeStatement, InsertBarcodeOperation> {
 public:
  using TableStatement::TableStatement;
  // uuid appears just in the WHERE clause, so it selects the row and is never changed. is_hidden
  // and date_added keep their stored values.
  static constexpr string_t text = STRING_CONST(
      "\n"
      "UPDATE barcodes SET\n"
      "    info = ?2, -- info\n"
      "    format = ?3, -- format\n"
      "    display_text = ?4, -- display_text\n"
      "    origin = ?5, -- origin\n"
      "    location_left = ?6, -- location_left\n"
      "    location_top = ?7, -- location_top\n"
      "    location_right = ?8, -- location_right\n"
      "    location_bottom = ?9, -- location_bottom\n"
      "    camera_id = ?10, -- CameraId\n"
      "    photo_id = ?11 -- PhotoId\n"
      "WHERE uuid = ?1 -- uuid\n");
};

// --- typed methods ----------------------------------------------------------------

BarcodeRecord SchemaContext::getBarcode(BarcodeId id) {
  // A bad id returns an empty record before a statement is fetched; a failed bind below ends the
  // same way.
  if (!id.isValid()) return BarcodeRecord();
  GetBarcodeOperation op(statement(SLOT_GetBarcode, GetBarcodeStatement::text));
  if (!op.bind(id)) return BarcodeRecord();
  return query_one<BarcodeRecord>(op);
}

BarcodeId SchemaContext::findBarcodeIdByPhotoId(PhotoId photoId) {
  // The photo id is checked here; a photo without a barcode is an ordinary case and is left to the
  // query.
  if (!photoId.isValid()) return BarcodeId();
  FindBarcodeIdByPhotoIdOperation op(statement(SLOT_FindBarcodeIdByPhotoId, FindBarcodeIdByPhotoIdStatement::text));
  if (!op.bind(photoId)) return BarcodeId();
  return query_one<BarcodeId>(op);
}

PhotoId SchemaContext::findPhotoIdByBarcodeId(BarcodeId barcodeId) {
  if (!barcodeId.isValid()) return PhotoId();
  // The slot, the text and the operation class belong together. schema_block.h has one DbStatement
  // per slot in each thread's block, so a slot must not be shared by two texts.
  FindPhotoIdByBarcodeIdOperation op(statement(SLOT_FindPhotoIdByBarcodeId, FindPhotoIdByBarcodeIdStatement::text));
  if (!op.bind(barcodeId)) return PhotoId();
  return query_one<PhotoId>(op);
}

BarcodeId SchemaContext::insertBarcode(DbTransaction& tr, const BarcodeRecord& record) {
  // The uuid identifies the row for later updates, so a record must bring one; the database id
  // does not exist yet and record.id is not used.
  OB_ASSERT(string_not_empty(record.uuid));
  InsertBarcodeOperation op(statement(SLOT_InsertBarcode, InsertBarcodeStatement::text));
  op.bind(record);
  // Works inside the caller's transaction and returns the id that the INSERT reports.
  return query_write<TABLEID_barcodes>(tr, op);
}

}  // namespace ob
