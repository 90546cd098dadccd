// Photo records in grid messages: written from a photos row, read back, and
// upserted when a photo update arrives from a node.
#include "grid_photo_file.h"
#include "ob/core/core_assert.h"
#include "ob/core/core_log.h"
#include "ob/core/core_msgbuilder.h"
#include "ob/core/core_stringarray.h"
#include "ob/core/core_vocab.h"
#include "ob/db/schema_context.h"
#include "ob/grid/grid.h"

using ob::SchemaContext;

namespace {

#define TRY(expr) \
  if (!(expr)) return false

}  // namespace

bool grid_write_photo(grid_t& grid, msgbuilder_t& b, const ob::PhotoRecord& p) {
  TRY(msgbuilder_add_str(b, MSGPARAM_PhotoSelection, PhotoSelectionMode_to_string(PHOTOSELECTIONMODE_Single)));
  TRY(msgbuilder_add_str(b, MSGPARAM_PhotoKey, p.uuid));
  TRY(msgbuilder_add_str(b, MSGPARAM_CameraKey, p.owner));
  TRY(msgbuilder_add_str(b, MSGPARAM_PhotoLocation, PhotoLocation_to_string(p.location)));
  TRY(msgbuilder_add_str(b, MSGPARAM_PhotoOriginalName, p.original_name));
  TRY(msgbuilder_add_str(b, MSGPARAM_PhotoOriginalPath, p.original_path));
  TRY(msgbuilder_add_str(b, MSGPARAM_PhotoComputedName, p.computed_name));
  TRY(msgbuilder_add_str(b, MSGPARAM_PhotoDateCaptured, p.date_captured));
  TRY(msgbuilder_add_str(b, MSGPARAM_PhotoOrigin, p.origin));
  TRY(msgbuilder_add_str(b, MSGPARAM_PhotoFormat, ImageFormat_to_string(p.format)));
  TRY(msgbuilder_add_str(b, MSGPARAM_PhotoOrientation, Orientation_to_string(p.orientation)));
  TRY(msgbuilder_add_str(b, MSGPARAM_PhotoAperture, p.aperture));
  TRY(msgbuilder_add_str(b, MSGPARAM_PhotoShutterSpeed, p.shutter_speed));
  TRY(msgbuilder_add_str(b, MSGPARAM_PhotoISO, p.iso));
  TRY(msgbuilder_add_str(b, MSGPARAM_PhotoFocalLength, p.focal_length));
  TRY(msgbuilder_add_u32(b, MSGPARAM_PhotoWidth, p.width));
  TRY(msgbuilder_add_u32(b, MSGPARAM_PhotoHeight, p.height));
  TRY(msgbuilder_add_u64(b, MSGPARAM_PhotoFilesize, p.num_bytes));
  TRY(msgbuilder_add_bool(b, MSGPARAM_PhotoIsImage, p.is_image));
  TRY(msgbuilder_add_bool(b, MSGPARAM_PhotoIsHidden, p.is_hidden));
  TRY(msgbuilder_add_u32(b, MSGPARAM_PhotoSequenceNum, p.sequence_num));
  TRY(msgbuilder_add_u32(b, MSGPARAM_PhotoBatchNum, p.batch_num));
  TRY(msgbuilder_add_u32(b, MSGPARAM_PhotoSessionNum, p.session_num));
  TRY(msgbuilder_add_str(b, MSGPARAM_PhotoSessionName, p.session_name));
  TRY(msgbuilder_add_u32(b, MSGPARAM_PhotoRating, p.rating));
  TRY(msgbuilder_add_u32(b, MSGPARAM_PhotoStorageID, p.storage_id));
  TRY(msgbuilder_add_str(b, MSGPARAM_PhotoPersistentID, p.persistent_id));
  if (p.is_scanned) TRY(msgbuilder_add_bool(b, MSGPARAM_PhotoIsScanned, true));
  if (!string_is_empty(p.name)) TRY(msgbuilder_add_str(b, MSGPARAM_PhotoName, p.name));
  if (!string_is_empty(p.filename)) TRY(msgbuilder_add_str(b, MSGPARAM_PhotoFilename, p.filename));
  if (!string_is_empty(p.hash)) TRY(msgbuilder_add_str(b, MSGPARAM_PhotoHash, p.hash));
  if (!string_is_empty(p.barcode_info)) {
    TRY(msgbuilder_add_str(b, MSGPARAM_PhotoBarcode, p.barcode_info));
    TRY(msgbuilder_add_str(b, MSGPARAM_PhotoBarcodeFormat, p.barcode_format));
    TRY(msgbuilder_add_f32(b, MSGPARAM_PhotoBarcodeLocationLeft, p.barcode_location.left_top.x));
    TRY(msgbuilder_add_f32(b, MSGPARAM_PhotoBarcodeLocationTop, p.barcode_location.left_top.y));
    TRY(msgbuilder_add_f32(b, MSGPARAM_PhotoBarcodeLocationRight, p.barcode_location.right_bottom.x));
    TRY(msgbuilder_add_f32(b, MSGPARAM_PhotoBarcodeLocationBottom, p.barcode_location.right_bottom.y));
  }
  if (BackupStatus_is_valid(p.backup_status))
    TRY(msgbuilder_add_str(b, MSGPARAM_PhotoBackupStatus, BackupStatus_to_string(p.backup_status)));
  return true;
}

namespace {

// What a record may change of a row.
struct PhotoTake {
  // The file's values: name, filename, computed name, size, hash, what was
  // read from its pixels (barcode), and the backup of it.
  bool file = true;
  bool rating = true;
  // Hidden is the user's mark: the camera thread never knows it.
  bool hidden = true;
};

bool read_photo(ob::PhotoRecord& p, const msgdata_t* d, bool local, PhotoTake take) {
  bool c = false;
  const String hash_before = p.hash;
  const uint64_t size_before = p.num_bytes;
  msgdata_update_str(d, nullptr, MSGPARAM_CameraKey, c, p.owner);
  msgdata_update_str(d, nullptr, MSGPARAM_PhotoOriginalName, c, p.original_name);
  msgdata_update_str(d, nullptr, MSGPARAM_PhotoOriginalPath, c, p.original_path);
  if (take.file) msgdata_update_str(d, nullptr, MSGPARAM_PhotoComputedName, c, p.computed_name);
  msgdata_update_str(d, nullptr, MSGPARAM_PhotoSessionName, c, p.session_name);
  msgdata_update_str(d, nullptr, MSGPARAM_PhotoDateCaptured, c, p.date_captured);
  msgdata_update_str(d, nullptr, MSGPARAM_PhotoOrigin, c, p.origin);
  msgdata_update_str(d, nullptr, MSGPARAM_PhotoAperture, c, p.aperture);
  msgdata_update_str(d, nullptr, MSGPARAM_PhotoShutterSpeed, c, p.shutter_speed);
  msgdata_update_str(d, nullptr, MSGPARAM_PhotoISO, c, p.iso);
  msgdata_update_str(d, nullptr, MSGPARAM_PhotoFocalLength, c, p.focal_length);
  msgdata_update_str(d, nullptr, MSGPARAM_PhotoPersistentID, c, p.persistent_id);
  if (take.file) {
    msgdata_update_str(d, nullptr, MSGPARAM_PhotoHash, c, p.hash);
    msgdata_update_str(d, nullptr, MSGPARAM_PhotoBarcode, c, p.barcode_info);
    msgdata_update_str(d, nullptr, MSGPARAM_PhotoBarcodeFormat, c, p.barcode_format);
    // Name and file are this computer's own business unless the photo is ours.
    if (local) msgdata_update_str(d, nullptr, MSGPARAM_PhotoName, c, p.name);
  }
  msgdata_update_u32(d, nullptr, MSGPARAM_PhotoStorageID, c, p.storage_id);
  msgdata_update_u32(d, nullptr, MSGPARAM_PhotoWidth, c, p.width);
  msgdata_update_u32(d, nullptr, MSGPARAM_PhotoHeight, c, p.height);
  // The database keeps sizes as signed 64-bit numbers: a larger one is no size.
  uint64_t size = 0;
  if (take.file && msgdata_find_u64(d, nullptr, MSGPARAM_PhotoFilesize, size) && size <= uint64_t(INT64_MAX) &&
      size != p.num_bytes) {
    p.num_bytes = size;
    c = true;
  }
  msgdata_update_bool(d, nullptr, MSGPARAM_PhotoIsImage, c, p.is_image);
  if (take.hidden) msgdata_update_bool(d, nullptr, MSGPARAM_PhotoIsHidden, c, p.is_hidden);
  if (take.file) msgdata_update_bool(d, nullptr, MSGPARAM_PhotoIsScanned, c, p.is_scanned);
  msgdata_update_u32(d, nullptr, MSGPARAM_PhotoSequenceNum, c, p.sequence_num);
  msgdata_update_u32(d, nullptr, MSGPARAM_PhotoBatchNum, c, p.batch_num);
  msgdata_update_u32(d, nullptr, MSGPARAM_PhotoSessionNum, c, p.session_num);
  if (take.rating) msgdata_update_u32(d, nullptr, MSGPARAM_PhotoRating, c, p.rating);
  if (take.file) {
    msgdata_update_f32(d, nullptr, MSGPARAM_PhotoBarcodeLocationLeft, c, p.barcode_location.left_top.x);
    msgdata_update_f32(d, nullptr, MSGPARAM_PhotoBarcodeLocationTop, c, p.barcode_location.left_top.y);
    msgdata_update_f32(d, nullptr, MSGPARAM_PhotoBarcodeLocationRight, c, p.barcode_location.right_bottom.x);
    msgdata_update_f32(d, nullptr, MSGPARAM_PhotoBarcodeLocationBottom, c, p.barcode_location.right_bottom.y);
  }
  String name;
  if (msgdata_find_str(d, nullptr, MSGPARAM_PhotoFormat, name)) {
    const ImageFormat f = ImageFormat_from_string(name);
    if (ImageFormat_is_valid(f) && f != IMAGEFORMAT_Unknown && f != p.format) {
      p.format = f;
      c = true;
    }
  }
  if (msgdata_find_str(d, nullptr, MSGPARAM_PhotoOrientation, name)) {
    const Orientation o = Orientation_from_string(name);
    if (Orientation_is_valid(o) && o != p.orientation) {
      p.orientation = o;
      c = true;
    }
  }
  if (msgdata_find_str(d, nullptr, MSGPARAM_PhotoLocation, name)) {
    const PhotoLocation l = PhotoLocation_from_string(name);
    if (PhotoLocation_is_valid(l) && l != p.location) {
      p.location = l;
      c = true;
    }
  }
  bool says_complete = false;
  if (take.file && msgdata_find_str(d, nullptr, MSGPARAM_PhotoBackupStatus, name)) {
    const BackupStatus s = BackupStatus_from_string(name);
    says_complete = s == BACKUPSTATUS_Complete;
    // Another computer's "None" never undoes a backup that is under way or done here.
    const bool taken = BackupStatus_is_valid(s) &&
                       (s != BACKUPSTATUS_None || p.backup_status == BACKUPSTATUS_Failed ||
                        p.backup_status == BACKUPSTATUS_None);
    if (taken && s != p.backup_status) {
      p.backup_status = s;
      c = true;
    }
  }
  // A record that brings another file (a reshoot: another size or hash)
  // leaves the backup with the bytes from before: Complete no longer says
  // that the photo's file is in the backup folder (as after a rating).
  const bool replaced = (!string_is_empty(hash_before) && !string_is_empty(p.hash) &&
                         !string_eq_nocase(hash_before, p.hash)) ||
                        (size_before != 0 && p.num_bytes != size_before);
  if (take.file && replaced && p.backup_status == BACKUPSTATUS_Complete && !says_complete) {
    p.backup_status = BACKUPSTATUS_None;
    c = true;
  }
  if (take.file && local) msgdata_update_str(d, nullptr, MSGPARAM_PhotoFilename, c, p.filename);
  return c;
}

}  // namespace

bool grid_read_photo(grid_t& grid, ob::PhotoRecord& p, const msgdata_t* d, bool local) {
  return read_photo(p, d, local, PhotoTake());
}

bool grid_upsert_photo_row(grid_t& grid, ob::PhotoRecord& p) {
  if (!OB_ASSERT(!string_is_empty(p.uuid))) return false;
  const bool is_new = !p.id.isValid();
  SchemaContext schema(true);
  ob::DbTransaction tr = schema.beginTransaction();
  const ob::PhotoId id = schema.insertPhoto(tr, p);
  if (!id.isValid() || !tr.commit()) return false;
  OB_ASSERT(!p.id.isValid() || p.id == id);
  p.id = id;
  if (is_new) {
    if (grid.sequence_num < p.sequence_num + 1) grid.sequence_num = p.sequence_num + 1;
    if (grid.batch_num < p.batch_num + 1) grid.batch_num = p.batch_num + 1;
  }
  return true;
}

void grid_upsert_photo(grid_t& grid, const string_t& uuid, gridnode_t* source, const msgdata_t* d) {
  if (!OB_ASSERT(!string_is_empty(uuid))) return;
  SchemaContext schema(true);
  ob::PhotoRecord p = schema.findPhotoByUuid(uuid);
  const bool is_new = !p.id.isValid();
  if (is_new) {
    OB_ASSERT(string_is_empty(p.uuid));
    p.uuid = String(uuid);
  }
  // A photo this computer owns is described by this computer's own threads:
  // a peer's record of it is hearsay about this computer and is ignored whole,
  // as everything else peers say about it.
  const bool from_network = source != nullptr && source->is_network;
  if (from_network && !is_new && grid_is_local_node_id(grid, p.node_id.value)) return;
  bool changed = false;
  String key;
  if (msgdata_find_str(d, nullptr, MSGPARAM_CameraKey, key)) {
    const ob::CameraId camera = schema.findCameraIdByUuid(key);
    if (camera != p.camera_id) {
      p.camera_id = camera;
      changed = true;
    }
  }
  ob::NodeId node = p.node_id;
  if (msgdata_find_str(d, nullptr, GRIDPARAM_NodeKey, key)) {
    node = ob::NodeId(grid_node_id_by_key(grid, key));
  } else if (source != nullptr && source->is_local) {
    node = ob::NodeId(source->nodeId);
  } else {
    const ob::NodeId owner = schema.findNodeIdByCameraId(p.camera_id);
    if (owner.isValid()) node = owner;
  }
  // Only this computer's own threads say which photos are its own: whatever a
  // peer claims, it neither makes a photo ours nor takes one of ours away, so
  // its names never steer what this computer deletes, renames or serves.
  if (from_network && (grid_is_local_node_id(grid, node.value) || grid_is_local_node_id(grid, p.node_id.value)))
    node = p.node_id;
  if (node != p.node_id) {
    p.node_id = node;
    changed = true;
  }
  const bool local = !from_network && grid_is_local_node_id(grid, p.node_id.value);
  bool newly_saved = false;
  const uint32_t rating = p.rating;
  // A deleted photo stays deleted: the camera thread's word on the object it
  // took off its card comes after the row was marked, and must not bring the
  // row back over a file the user kept or that is gone.
  const bool deleted = !is_new && p.location == PHOTOLOCATION_Deleted;
  // This computer's camera thread speaks for a photo's file only in the
  // record that names a file it has just saved (the first save, a reshoot, a
  // download again after the file was gone). After that the file is this
  // computer's: a rating rewrites it (rating, size, hash), a rename or a
  // barcode scan moves it, a backup copies it, and the thread's later records
  // (the photo leaving its card, one built before such a change) still carry
  // what it last knew. Its rating is one read from a saved file: before the
  // file it says nothing of the user's.
  PhotoTake take;
  const bool from_thread = local && !is_new && source != nullptr && source->is_local;
  const bool names_file = msgdata_find(d, nullptr, MSGPARAM_PhotoFilename) != nullptr;
  // A saved photo's later record from this computer's camera thread names no
  // file (the file became the grid's at its save) and speaks of a row this
  // computer had: with that row gone (the computer cleaned meanwhile), it
  // would make a saved row naming no file.
  String location;
  if (is_new && local && source != nullptr && source->is_local && !names_file &&
      msgdata_find_str(d, nullptr, MSGPARAM_PhotoLocation, location) &&
      PhotoLocation_from_string(location) == PHOTOLOCATION_LocalDisk)
    return;
  take.hidden = !from_thread;
  if (from_thread && !names_file) {
    take.file = !p.is_saved;
    take.rating = false;
  }
  // A rating given before the first save is the user's (the thread's records
  // carry none before it has read a file): the saved file takes it, and the
  // rating read from the file does not undo it.
  const bool rated_before_save = from_thread && names_file && !p.is_saved && p.rating != 0;
  if (rated_before_save) take.rating = false;
  if (read_photo(p, d, local, take)) {
    changed = true;
    if (deleted) p.location = PHOTOLOCATION_Deleted;
    if (p.location == PHOTOLOCATION_LocalDisk && local && !p.is_saved) {
      p.is_saved = true;
      newly_saved = true;
      // Before the row names the file: its folder stays one of ours.
      grid_note_photo_folder(grid, p.filename);
      // The row then names the rated file, with its size and hash.
      if (rated_before_save) grid_rate_saved_file(grid, p);
    }
  }
  if (is_new || changed) {
    if (!grid_upsert_photo_row(grid, p)) return;
  }
  // What follows the row waits for its commit, in this order (the event is
  // built from the row now and held as well).
  const int64_t id = p.id.value;
  if (is_new) {
    grid_after_commit(grid, [&grid, id] {
      for (uint64_t i = 0; i < array_size(grid.listeners); ++i) {
        gridlistener_t* l = *array_at(grid.listeners, i);
        if (l->on_photo_taken != nullptr) l->on_photo_taken(l->userctx, id);
      }
    });
  }
  if (newly_saved) grid_after_commit(grid, [&grid, id] { grid_photo_saved(grid, id); });
  // This computer's camera thread may remove the saved photo from its camera
  // once the row is in the file, and not before. A peer's record never asks:
  // the computer whose camera saved the photo holds the row that counts.
  if (source != nullptr && source == grid.local_node && p.location == PHOTOLOCATION_LocalDisk &&
      (is_new || changed)) {
    std::string key(string_cstr(uuid), string_length(uuid));
    grid_after_commit(grid, [&grid, key] { grid.kept_photos.push_back(key); });
  }
  // A copy kept here takes another computer's rating into its file, whichever
  // comes first: this record or the rating request (which then finds the
  // rating already in the row and changes nothing).
  if (from_network && !is_new && p.is_saved && p.rating != rating)
    grid_after_commit(grid, [&grid, id] { grid_write_rating_to_file(grid, id); });
  if (changed) {
    if (grid_transfer_wanted(grid, p)) grid_after_commit(grid, [&grid, id] { grid_queue_transfer(grid, id); });
    grid_publish_photo_updated(grid, id, true);
  }
}

void grid_send_kept_photos(grid_t& grid) {
  if (grid.kept_photos.empty()) return;
  std::vector<std::string> keys;
  keys.swap(grid.kept_photos);
  gridnode_t* node = grid.local_node;
  // Without the camera thread the photos stay on their cameras.
  if (node == nullptr || node->dst_id == 0) return;
  Stringarray list;
  for (const std::string& key : keys) stringarray_append(list, String(key.c_str()));
  // A builder of its own: this may run inside a commit that another message
  // of the grid's builder is waiting on. No task waits for the reply.
  msgbuilder_t builder;
  msgbuilder_init(builder);
  msgbuilder_lock(builder);
  msg_t* msg = nullptr;
  bool built = msgbuilder_begin(builder, TRANSPORTMSG_PhotosKeptInternal, MSGDATATYPE_Object) &&
               msgbuilder_add_cstr(builder, MSGPARAM_PhotoSelection, "Multiple") &&
               msgbuilder_add_astr(builder, MSGPARAM_PhotoKeys, list) && msgbuilder_end(builder, &msg) &&
               msg != nullptr;
  if (built) {
    msg->msg_type = MSGTYPE_Request;
    built = msgnode_send_request(grid.node_grid, node->dst_id, 0, msg);
  }
  // The camera thread has stopped (the program is stopping) or cannot be
  // reached: the photos stay on their cameras, which loses nothing.
  if (!built)
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_Network,
               "camera thread not told of %llu kept photos: they stay on their cameras",
               static_cast<unsigned long long>(keys.size()));
  msgbuilder_unlock(builder);
  msgbuilder_free(builder);
}
