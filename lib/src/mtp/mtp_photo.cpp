// The PhotoInfo form of a photo record, as the camera service publishes it.
#include "ob/core/core_msgbuilder.h"
#include "ob/core/core_vocab.h"
#include "ob/mtp/mtp_object.h"

// Writes one photo record into a message as typed parameters, in two stages. A fixed set of
// parameters comes first and is written whatever the values are, empty strings and zeros included.
// Then come the optional ones, each added only when the record has something to say, so a reader
// must take a missing parameter as "not known" or "not so". The first add that fails stops the
// rest and makes the result false; the message may then already hold part of the photo, so the
// caller has to check the result before using it.
bool photo_write(const ob::PhotoRecord& p, msgbuilder_t& b) {
  // The mode is a constant, not part of the record: it marks the message as being about one photo,
  // the one named by the key after it.
  bool ok = msgbuilder_add_str(b, MSGPARAM_PhotoSelection, PhotoSelectionMode_to_string(PHOTOSELECTIONMODE_Single)) &&
            msgbuilder_add_str(b, MSGPARAM_PhotoKey, p.uuid) && msgbuilder_add_str(b, MSGPARAM_CameraKey, p.owner) &&
            msgbuilder_add_str(b, MSGPARAM_PhotoLocation, PhotoLocation_to_string(p.location)) &&
            msgbuilder_add_str(b, MSGPARAM_PhotoOriginalName, p.original_name) &&
            msgbuilder_add_str(b, MSGPARAM_PhotoOriginalPath, p.original_path) &&
            msgbuilder_add_str(b, MSGPARAM_PhotoComputedName, p.computed_name) &&
            msgbuilder_add_str(b, MSGPARAM_PhotoDateCaptured, p.date_captured) &&
            msgbuilder_add_str(b, MSGPARAM_PhotoOrigin, p.origin) &&
            msgbuilder_add_str(b, MSGPARAM_PhotoFormat, ImageFormat_to_string(p.format)) &&
            msgbuilder_add_str(b, MSGPARAM_PhotoOrientation, Orientation_to_string(p.orientation)) &&
            msgbuilder_add_str(b, MSGPARAM_PhotoAperture, p.aperture) &&
            msgbuilder_add_str(b, MSGPARAM_PhotoShutterSpeed, p.shutter_speed) &&
            msgbuilder_add_str(b, MSGPARAM_PhotoISO, p.iso) &&
            msgbuilder_add_str(b, MSGPARAM_PhotoFocalLength, p.focal_length) &&
            msgbuilder_add_u32(b, MSGPARAM_PhotoWidth, p.width) && msgbuilder_add_u32(b, MSGPARAM_PhotoHeight, p.height) &&
            msgbuilder_add_u64(b, MSGPARAM_PhotoFilesize, p.num_bytes) &&
            msgbuilder_add_bool(b, MSGPARAM_PhotoIsImage, p.is_image) &&
            msgbuilder_add_bool(b, MSGPARAM_PhotoIsHidden, p.is_hidden) &&
            msgbuilder_add_u32(b, MSGPARAM_PhotoSequenceNum, p.sequence_num) &&
            msgbuilder_add_u32(b, MSGPARAM_PhotoBatchNum, p.batch_num) &&
            msgbuilder_add_u32(b, MSGPARAM_PhotoSessionNum, p.session_num) &&
            msgbuilder_add_str(b, MSGPARAM_PhotoSessionName, p.session_name) &&
            msgbuilder_add_u32(b, MSGPARAM_PhotoStorageID, p.storage_id) &&
            msgbuilder_add_str(b, MSGPARAM_PhotoPersistentID, p.persistent_id) &&
            msgbuilder_add_u32(b, MSGPARAM_PhotoRating, p.rating);
  // Sent only when true, so a photo that wasn't scanned has no such parameter instead of a false
  // one.
  if (ok && p.is_scanned) ok = msgbuilder_add_bool(b, MSGPARAM_PhotoIsScanned, true);
  if (ok && string_has_text(p.name)) ok = msgbuilder_add_str(b, MSGPARAM_PhotoName, p.name);
  if (ok && string_has_text(p.filename)) ok = msgbuilder_add_str(b, MSGPARAM_PhotoFilename, p.filename);
  if (ok && string_has_text(p.hash)) ok = msgbuilder_add_str(b, MSGPARAM_PhotoHash, p.hash);
  // Text, format and the four edges of the location go together or not at all. The test is on the
  // text alone, so a scanned photo without a barcode sends the scanned flag but none of these six.
  if (ok && string_has_text(p.barcode_info)) {
    const rect& r = p.barcode_location;
    ok = msgbuilder_add_str(b, MSGPARAM_PhotoBarcode, p.barcode_info) &&
         msgbuilder_add_str(b, MSGPARAM_PhotoBarcodeFormat, p.barcode_format) &&
         msgbuilder_add_f32(b, MSGPARAM_PhotoBarcodeLocationLeft, r.left_top.x) &&
         msgbuilder_add_f32(b, MSGPARAM_PhotoBarcodeLocationTop, r.left_top.y) &&
         msgbuilder_add_f32(b, MSGPARAM_PhotoBarcodeLocationRight, r.right_bottom.x) &&
         msgbuilder_add_f32(b, MSGPARAM_PhotoBarcodeLocationBottom, r.right_bottom.y);
  }
  // 5 is the out-of-range value that stands for "not written".
  if (ok && p.backup_status != 5)
    ok = msgbuilder_add_str(b, MSGPARAM_PhotoBackupStatus, BackupStatus_to_string(p.backup_status));
  return ok;
}
