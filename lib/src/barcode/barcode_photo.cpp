// Storing a barcode scan with its photo: row, new name, barcodes row.
#include "ob/image/image_barcode_photo.h"

#include <string>

#include "ob/core/core_file.h"
#include "ob/core/core_log.h"
#include "ob/core/core_log_limit.h"
#include "ob/core/core_vcard.h"
#include "ob/image/image_photofile.h"
#include "ob/image/image_photoname.h"

namespace ob {

namespace {

std::string text(const string_t& s) { return std::string(string_cstr(s), string_length(s)); }

// The folder a saved photo's relative name is under: its full path without
// "/<name>" at the end. False when the two do not fit together.
bool photo_folder(const PhotoRecord& photo, String& folder) {
  const std::string full = text(photo.filename);
  const std::string name = text(photo.name);
  if (name.empty() || full.size() <= name.size() + 1) return false;
  if (full.compare(full.size() - name.size(), name.size(), name) != 0) return false;
  if (full[full.size() - name.size() - 1] != '/') return false;
  string_set_std(folder, full.substr(0, full.size() - name.size() - 1));
  return true;
}

void compute_name(SchemaContext& db, const PhotoRecord& photo, const string_t& barcode,
                  const PhotoBarcodeNaming& naming, string_t& out) {
  const CameraRecord camera = db.findCameraByPhotoId(photo.id);
  const CameraMetadataRecord meta = db.findCameraMetadataByPhotoId(photo.id);
  vcard_t card;
  vcard_init(card);
  vcard_parse(card, barcode);
  photo_compute_name(out, naming.expression, naming.application_name, photo.session_name, naming.unique_tag,
                     barcode, meta.name, camera.serial_number, meta.group_name, photo.original_name,
                     photo.extension, photo.session_num, photo.sequence_num, photo.batch_num, card,
                     naming.allow_spaces);
  vcard_free(card);
}

}  // namespace

bool photo_set_barcode(SchemaContext& db, PhotoId id, const barcodefind_t* find, const PhotoBarcodeNaming& naming,
                       BarcodeId* barcode) {
  if (barcode != nullptr) *barcode = BarcodeId();
  PhotoRecord photo = db.getPhoto(id);
  if (!photo.isValid()) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_App, "barcode scan of an unknown photo: %lld", (long long)id.value);
    return false;
  }
  photo.is_scanned = true;
  const String old_name = photo.name;
  const String old_computed = photo.computed_name;
  const String old_filename = photo.filename;
  bool renamed = false;
  BarcodeRecord row;
  if (find != nullptr) {
    string_copy(photo.barcode_info, find->text);
    string_copy(photo.barcode_format, find->format);
    photo.barcode_location = find->location;
    compute_name(db, photo, find->text, naming, photo.computed_name);

    String folder, relative, full;
    // A name the barcode does not change (an expression without [Z], a second
    // scan) leaves the file alone: a unique rename would move it beside itself.
    if (photo.is_saved && photo_folder(photo, folder) && file_exists(photo.filename) &&
        !(photo_unique_path(folder, photo.computed_name, photo.extension, false, relative, full) &&
          string_eq(full, photo.filename))) {
      if (photo_rename(folder, photo.computed_name, photo.extension, true, photo.filename, relative, full)) {
        string_copy(photo.name, relative);
        string_copy(photo.filename, full);
        renamed = true;
      } else {
        // The row keeps the name its file has.
        log_printf(LOGLEVEL_Error, LOGCATEGORY_App, "photo not renamed after its barcode scan: %s",
                   log_cut(photo.filename).c_str());
        string_copy(photo.computed_name, old_computed);
      }
    }
    string_set_uuid(row.uuid);
    string_copy(row.info, find->text);
    string_copy(row.format, find->format);
    string_set_cstr(row.origin, "PHOTO");
    row.location = find->location;
    row.photo_id = photo.id;
    row.camera_id = photo.camera_id;
  }

  DbTransaction tr = db.beginTransaction();
  bool ok = db.insertPhoto(tr, photo).isValid();
  BarcodeId written;
  if (ok && find != nullptr) {
    written = db.insertBarcode(tr, row);
    ok = written.isValid();
  }
  ok = ok && tr.commit();
  if (!ok) {
    // The row still names the old file: put the file back under that name,
    // unless another file took the name meanwhile.
    if (renamed && file_rename_new(photo.filename, old_filename) != FILENEW_Done)
      log_printf(LOGLEVEL_Error, LOGCATEGORY_App, "failed to restore photo name: %s", log_cut(old_filename).c_str());
    log_printf(LOGLEVEL_Error, LOGCATEGORY_App, "failed to store barcode scan of photo: %s", log_cut(old_name).c_str());
    return false;
  }
  if (barcode != nullptr) *barcode = written;
  if (find != nullptr)
    log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "scanned barcode from photo: \"%s\" - %s", log_cut(find->text).c_str(),
               log_cut(photo.name).c_str());
  else
    log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "no barcode found: %s", log_cut(photo.name).c_str());
  return true;
}

}  // namespace ob
