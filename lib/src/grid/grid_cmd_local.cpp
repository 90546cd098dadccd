// Public grid operations that do work of their own on this computer: the shot
// and identify lines, the bulb time, photo names, rolling the numbering back,
// barcode records and scan results, and hidden flags.
#include <vector>

#include "ob/core/core_log.h"
#include "ob/core/core_log_limit.h"
#include "ob/core/core_path.h"
#include "ob/core/core_vcard.h"
#include "ob/db/db_operation.h"
#include "ob/db/schema_context.h"
#include "ob/grid/grid_commands.h"
#include "ob/image/image_photoname.h"

using ob::BarcodeSelection;
using ob::CameraSelection;
using ob::PhotoSelection;
using ob::SchemaContext;

namespace {

// Each operation here checks its input, returns quietly when there is nothing to act on, and then
// either writes the database itself or hands a copied selection or a photo id to a grid task.
// Writes go through a SchemaContext transaction, most of them with a prepared statement from
// grid.statements. A scan result takes the longest path: it is stored and committed, the photo's
// name is computed again from the stored row, and a changed name goes on to the rename task.
String camera_user_name(int64_t cameraId) {
  return SchemaContext(true).findCameraMetadataByCameraId(ob::CameraId(cameraId)).name;
}

// One statement per id in one transaction; committed only when every one ran.
template <class Bind>
void run_per_id(ob::DbStatement& st, const std::vector<int64_t>& ids, Bind&& bind) {
  // Leaves before a transaction is opened, so an empty selection costs no database work.
  if (ids.empty() || !st.isPrepared()) return;
  SchemaContext schema(true);
  ob::DbTransaction tr = schema.beginTransaction();
  for (int64_t id : ids) {
    ob::DbOperation op = st.operation();
    bind(op, id);
    // With ids 4, 7 and 9, a failure on 7 also undoes 4, and 9 is not tried.
    if (!tr.run(op)) return;  // rolls back
  }
  tr.commit();
}

}  // namespace

// The bulb time is read from the grid at the moment of the call, so grid_set_bulb_timer has to run
// before the shot it is meant for.
void grid_shoot(grid_t& grid, const CameraSelection& s) {
  if (!s.isValid()) return;
  if (s.mode == CAMERASELECTIONMODE_Single) {
    log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "SHOOT: %s", log_cut(camera_user_name(s.cameraId)).c_str());
  } else {
    log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "SHOOT: multiple cameras");
  }
  CameraSelection copy;
  copy.assign(s);
  grid_task_shoot(grid, copy, grid.bulb_timer_ms, String("ui"));
}

void grid_set_bulb_timer(grid_t& grid, int64_t count, uint8_t unit) {
  // Kept in milliseconds whatever unit came in: a count of 2 in seconds is stored as 2000, and
  // stays until the next call.
  grid.bulb_timer_ms = time_convert(count, unit, TIMEUNIT_Milliseconds);
}

void grid_identify(grid_t& grid, const CameraSelection& s) {
  if (!s.isValid()) return;
  if (s.mode == CAMERASELECTIONMODE_Single)
    log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "identifying camera: %s", log_cut(camera_user_name(s.cameraId)).c_str());
  CameraSelection copy;
  copy.assign(s);
  grid_task_identify(grid, copy);
}

// True means the photo already bears the name or the task accepted the rename; false means a bad
// id, no such photo or a refused task.
bool grid_rename_photo(grid_t& grid, int64_t photoId, const string_t& computed_name) {
  if (photoId <= 0) return false;
  const ob::PhotoRecord p = SchemaContext(true).getPhoto(ob::PhotoId(photoId));
  if (!p.id.isValid()) return false;
  // A photo without a name of its own is known by its computed name, so that is what the new name
  // is compared with.
  const String& current = string_is_empty(p.name) ? p.computed_name : p.name;
  if (string_compare(current, computed_name) == 0) return true;
  log_printf(LOGLEVEL_Info, LOGCATEGORY_Camera, "renaming photo to: %s", log_cut(computed_name).c_str());
  return grid_task_rename_photo(grid, photoId, computed_name);
}

void grid_update_photo_name(grid_t& grid, int64_t photoId) {
  if (photoId <= 0) return;
  ob::DbStatement& st = grid.statements.select_photo_naming_fields;
  if (!st.isPrepared()) return;
  String barcode, original, filename, computed, serial, camera_name, group, node_name;
  uint32_t sequence = 0, batch = 0;
  {
    ob::DbOperation op = st.operation();
    op.bindInt64(1, photoId);
    ob::Result<ob::DbOperation::State> state = op.step();
    if (!state.isValid() || state.value() != ob::DbOperation::Row) return;
    // A column that cannot be read becomes an empty string, so a row with gaps still gets a name.
    // Columns count from 0 here, while bound parameters count from 1.
    auto text = [&](int i) { return op.columnString(i).isValid() ? op.columnString(i).value() : String(); };
    barcode = text(0);
    original = text(1);
    filename = text(2);
    sequence = op.columnUInt(3).isValid() ? op.columnUInt(3).value() : 0;
    batch = op.columnUInt(4).isValid() ? op.columnUInt(4).value() : 0;
    computed = text(5);
    serial = text(6);
    camera_name = text(7);
    group = text(8);
    node_name = text(9);
  }
  const ob::OptionsInfo& o = grid.options;
  // Must come before the card is parsed: a photo without a barcode takes the one from the options,
  // and the card has to match it.
  if (string_is_empty(barcode)) barcode = o.barcode;
  path_t path;
  path_init(path);
  path_set(path, filename);
  vcard_t card;
  vcard_init(card);
  vcard_parse(card, barcode);
  String name;
  photo_compute_name(name, o.filename_expression, string_is_empty(node_name) ? o.application_name : node_name,
                     o.session_name, o.unique_tag, barcode, camera_name, serial, group, original,
                     path_extension(path), o.session_num, sequence, batch, card, o.allow_spaces_in_filename);
  // Card and path are freed only now because the name is built from the card's content and the
  // path's extension.
  vcard_free(card);
  path_free(path);
  // Compared with the stored computed name, not the name in use. A photo named "Final" with
  // computed name "A_001" is left alone while the result stays "A_001"; once it becomes "A_002",
  // the rename is asked for.
  if (string_compare(name, computed) != 0) grid_rename_photo(grid, photoId, name);
}

void grid_rename_photos(grid_t& grid, const PhotoSelection& s) {
  if (!s.isValid()) return;
  std::vector<int64_t> ids;
  grid_photo_ids(grid, s, ids);
  // Each photo is handled on its own, so one that cannot be read or renamed does not stop the
  // rest.
  for (int64_t id : ids) grid_update_photo_name(grid, id);
}

void grid_rollback_photos(grid_t& grid, const PhotoSelection& s) {
  // Only a selection of one photo is rolled back; any other mode is ignored without a message.
  if (!s.isValid() || s.mode != PHOTOSELECTIONMODE_Single) return;
  const ob::PhotoRecord p = SchemaContext(true).getPhoto(ob::PhotoId(s.photoId));
  if (!p.id.isValid()) return;
  log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "ROLLBACK: %s", log_cut(p.name).c_str());
  PhotoSelection copy;
  copy.assign(s);
  grid_task_rollback_photos(grid, copy);
}

void grid_insert_barcode(grid_t& grid, int64_t cameraId, const string_t& text, const string_t& format,
                         const rect& location) {
  if (string_is_empty(text)) return;
  ob::BarcodeRecord row;
  string_set_uuid(row.uuid);
  row.info = String(text);
  row.format = String(format);
  // The origin follows from the camera id: 3 gives "LIVEVIEW", 0 gives "APP".
  row.origin = String(cameraId > 0 ? "LIVEVIEW" : "APP");
  row.location = location;
  row.photo_id = ob::PhotoId();
  row.camera_id = ob::CameraId(cameraId);
  SchemaContext schema(true);
  ob::DbTransaction tr = schema.beginTransaction();
  const ob::BarcodeId id = schema.insertBarcode(tr, row);
  // The commit is tried only after the insert gave a positive id; a failure of either ends in the
  // warning.
  if (id.value > 0 && tr.commit()) {
    log_printf(LOGLEVEL_Info, LOGCATEGORY_Camera, "created barcode record: %s", log_cut(text).c_str());
  } else {
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_Camera, "failed to insert barcode into database");
  }
}

// A scan that found nothing is stored too, with empty text and format and an empty rectangle,
// while the sequence and batch numbers stay as they were.
void grid_set_photo_barcode(grid_t& grid, int64_t photoId, bool found, const string_t& text, const string_t& format,
                            const rect& location, bool restart_sequence, bool restart_batch) {
  if (photoId <= 0) return;
  SchemaContext schema(true);
  const ob::PhotoRecord p = schema.getPhoto(ob::PhotoId(photoId));
  if (!p.id.isValid()) return;
  if (found) {
    // The same result again changes nothing: no number restarts, no rename, no notice to
    // listeners. If the photo has no barcode record, the update runs even for the same text.
    if (p.is_scanned && string_compare(p.barcode_info, text) == 0 && schema.findBarcodeIdByPhotoId(p.id).isValid())
      return;
  } else if (p.is_scanned && string_is_empty(p.barcode_info)) {
    return;
  }
  ob::DbStatement& st = grid.statements.update_photo_barcode;
  if (!st.isPrepared()) return;
  const rect r = found ? location : rect{};
  {
    ob::DbTransaction tr = schema.beginTransaction();
    ob::DbOperation op = st.operation();
    op.bindText(1, found ? String(text) : String());
    op.bindText(2, found ? String(format) : String());
    op.bindDouble(3, rect_left(r));
    op.bindDouble(4, rect_top(r));
    op.bindDouble(5, rect_right(r));
    op.bindDouble(6, rect_bottom(r));
    op.bindBool(7, true);
    // A photo with sequence 14 goes to 1 when a barcode was found and a restart asked for;
    // otherwise 14 is written back.
    op.bindUInt(8, found && restart_sequence ? 1u : p.sequence_num);
    op.bindUInt(9, found && restart_batch ? 1u : p.batch_num);
    op.bindInt64(10, p.id.value);
    if (!tr.run(op) || !tr.commit()) return;
  }
  // Has to follow the commit, since the name is computed from the row just written; the update is
  // published last, after the rename was asked for.
  grid_update_photo_name(grid, p.id.value);
  grid_publish_photo_updated(grid, p.id.value, true);
}

void grid_set_photos_hidden(grid_t& grid, const PhotoSelection& s, bool hidden) {
  if (!s.isValid()) return;
  std::vector<int64_t> ids;
  grid_photo_ids(grid, s, ids);
  // Parameter order matters: the flag is 1 and the id is 2. The photos change together or not at
  // all.
  run_per_id(grid.statements.update_photo_hidden, ids, [&](ob::DbOperation& op, int64_t id) {
    op.bindBool(1, hidden);
    op.bindInt64(2, id);
  });
}

void grid_set_barcodes_hidden(grid_t& grid, const BarcodeSelection& s, bool hidden) {
  if (!s.isValid()) return;
  std::vector<int64_t> ids;
  grid_barcode_ids(grid, s, ids);
  run_per_id(grid.statements.update_barcode_hidden, ids, [&](ob::DbOperation& op, int64_t id) {
    op.bindBool(1, hidden);
    op.bindInt64(2, id);
  });
}

void grid_delete_barcodes(grid_t& grid, const BarcodeSelection& s) {
  if (!s.isValid()) return;
  std::vector<int64_t> ids;
  grid_barcode_ids(grid, s, ids);
  // One failed delete keeps every selected barcode.
  run_per_id(grid.statements.delete_barcode, ids, [&](ob::DbOperation& op, int64_t id) { op.bindInt64(1, id); });
}
