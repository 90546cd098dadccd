// Announcements: every change the grid makes to a camera, node or photo row, a
// live-view frame, the options or a relayed text reaches the tick (summary
// flags), the listeners and, as events, the other computers and the API.
#include "ob/core/core_assert.h"
#include "ob/core/core_log.h"
#include "ob/core/core_log_limit.h"
#include "ob/db/schema_context.h"
#include "ob/grid/grid.h"

using ob::SchemaContext;

namespace {

// Builds one event under the builder lock and publishes it; `write` adds the
// values after the header. Nothing is built when nobody would receive it.
template <class F>
bool publish(grid_t& grid, uint16_t id, F&& write) {
  // Asked before the lock is taken, so an event without receivers costs neither the lock nor the
  // database reads made inside `write`.
  if (!grid_can_send(grid, MSGTYPE_Event)) return false;
  // The builder is shared by all events of the grid, and the lock is held until the message is
  // published. `write` should only add values and must not announce anything itself, as that would
  // start a second message in the same builder.
  msgbuilder_lock(grid.builder);
  msg_t* msg = nullptr;
  // The chain stops at the first failure, so a `write` that returns false drops the whole event
  // instead of sending half of it. The unlock below is reached either way.
  bool ok = grid_msg_begin(grid, grid.builder, id) && write(grid.builder) &&
            grid_msg_end(grid, grid.builder, MSGTYPE_Event, &msg) && grid_publish_event(grid, msg);
  msgbuilder_unlock(grid.builder);
  return ok;
}

}  // namespace

// Writes in stages: selection, key and endpoint; then, if full, name and version; then, for the
// local node only, the running state. A node the grid does not know gives false, which makes
// publish drop the event.
bool grid_write_node_info(grid_t& grid, msgbuilder_t& b, int64_t nodeId, bool full) {
  gridnode_t* node = grid_find_node(grid, nodeId);
  if (node == nullptr) return false;
  const ob::NodeRecord row = SchemaContext(true).getNode(ob::NodeId(nodeId));
  bool ok = msgbuilder_add_str(b, GRIDPARAM_NodeSelection, NodeSelectionMode_to_string(NODESELECTIONMODE_Single)) &&
            msgbuilder_add_str(b, GRIDPARAM_NodeKey, node_key(*node)) &&
            msgbuilder_add_str(b, GRIDPARAM_NodeEndpoint, node_endpoint(*node));
  // A network mode that is not valid is left out; this is no failure, and the rest is still
  // written.
  if (ok && NetworkMode_is_valid(row.network_mode))
    ok = msgbuilder_add_str(b, GRIDPARAM_NodeNetworkMode, NetworkMode_to_string(row.network_mode));
  if (!ok || !full) return ok;
  ok = msgbuilder_add_str(b, GRIDPARAM_NodeName, row.name) && msgbuilder_add_str(b, GRIDPARAM_NodeVersion, row.version) &&
       msgbuilder_add_bool(b, GRIDPARAM_NodeIsLiveviewConsumer, row.is_liveview_consumer);
  if (!ok || !node->is_local) return ok;
  // One reading of the clock serves both values, so they agree: with now at 100000 and init_ms at
  // 40000 the up time is 60000 milliseconds.
  const int64_t now = time_now_ms();
  return msgbuilder_add_s64(b, GRIDPARAM_NodeDateTime, now) &&
         msgbuilder_add_s64(b, GRIDPARAM_NodeUpTime, now - row.init_ms) &&
         msgbuilder_add_str(b, GRIDPARAM_NodePlatform, row.platform) &&
         msgbuilder_add_u64(b, GRIDPARAM_NodeDiskSpace, row.disk_space) &&
         msgbuilder_add_u64(b, GRIDPARAM_NodeMemoryUsage, row.mem_usage);
}

// Marks the counts for the next tick in any case; publish_event decides only whether other
// computers hear of it. grid_update_camera_counts relies on this when it passes false.
void grid_publish_camera_updated(grid_t& grid, int64_t cameraId, uint32_t flags, uint32_t value_mask,
                                 uint32_t range_mask, bool publish_event) {
  if (!OB_ASSERT(cameraId > 0)) return;
  grid.counts_dirty = true;
  grid.node_counts_dirty = true;
  if (!publish_event) return;
  // A status change also carries the names and the model, so a peer that
  // missed the camera until now can show it and store it (a camera is stored
  // only with its model). A camera found here changes no model of its rows:
  // the camera thread stores its model, serial number and first name itself
  // when it opens it, so only the status says that it was found.
  if (flags & CAMERAUPDATEFLAG_Status) flags |= CAMERAUPDATEFLAG_Metadata | CAMERAUPDATEFLAG_DeviceInfo;
  publish(grid, GRIDMSG_CameraUpdated, [&](msgbuilder_t& b) {
    if (!grid_write_camera(b, cameraId, flags, value_mask, range_mask)) return false;
    // The owner is looked up because the camera may belong to another computer: this computer's
    // address may serve as node key only for its own cameras.
    const int64_t node = SchemaContext(true).findNodeIdByCameraId(ob::CameraId(cameraId)).value;
    if (grid_is_local_node_id(grid, node) && !string_is_empty(grid.local_address))
      return msgbuilder_add_str(b, GRIDPARAM_NodeKey, grid.local_address);
    return true;
  });
}

// As with cameras, the dirty flags are set even without an event. The event carries the full node
// info and is dropped if the node is no longer in the grid.
void grid_publish_node_updated(grid_t& grid, int64_t nodeId, bool publish_event) {
  if (!OB_ASSERT(nodeId > 0)) return;
  grid.counts_dirty = true;
  grid.node_counts_dirty = true;
  if (!publish_event) return;
  publish(grid, GRIDMSG_NodeUpdated, [&](msgbuilder_t& b) { return grid_write_node_info(grid, b, nodeId, true); });
}

// Besides announcing, this may write to the database: a scanned photo with barcode info gets a
// barcode row. That happens before publish_event is looked at, so quiet calls create it too.
void grid_publish_photo_updated(grid_t& grid, int64_t photoId, bool publish_event) {
  if (!OB_ASSERT(photoId > 0)) return;
  SchemaContext schema(true);
  const ob::PhotoRecord p = schema.getPhoto(ob::PhotoId(photoId));
  if (!p.id.isValid()) return;
  // The lookup by photo id keeps repeated announcements of the same photo from adding a second
  // barcode row.
  if (p.is_scanned && !string_is_empty(p.barcode_info) && !schema.findBarcodeIdByPhotoId(p.id).isValid()) {
    ob::BarcodeRecord barcode;
    string_set_uuid(barcode.uuid);
    barcode.origin = "PHOTO";
    barcode.info = p.barcode_info;
    barcode.format = p.barcode_format;
    barcode.location = p.barcode_location;
    barcode.photo_id = p.id;
    barcode.camera_id = p.camera_id;
    ob::DbTransaction tr = schema.beginTransaction();
    const ob::BarcodeId id = schema.insertBarcode(tr, barcode);
    // Only an insert that returned an id is committed. A failed insert and a failed commit both
    // end in the warning, and the photo is still announced.
    if (id.value > 0 && tr.commit()) {
      log_printf(LOGLEVEL_Info, LOGCATEGORY_Camera, "created barcode record for photo: %s", log_cut(p.name).c_str());
    } else {
      log_printf(LOGLEVEL_Warning, LOGCATEGORY_Camera, "failed to insert barcode into database");
    }
  }
  if (!publish_event) return;
  publish(grid, GRIDMSG_PhotoUpdated, [&](msgbuilder_t& b) {
    if (!grid_write_photo(grid, b, p)) return false;
    if (grid_is_local_node_id(grid, p.node_id.value) && !string_is_empty(grid.local_address))
      return msgbuilder_add_str(b, GRIDPARAM_NodeKey, grid.local_address);
    return true;
  });
}

void grid_publish_liveview_updated(grid_t& grid, int64_t cameraId, const buffer_t& frame) {
  if (!OB_ASSERT(cameraId > 0)) return;
  // The key is read before publish, outside the builder lock, though also when no one turns out to
  // receive the frame.
  const String key = SchemaContext(true).getCameraKeyById(ob::CameraId(cameraId));
  publish(grid, GRIDMSG_LiveviewUpdated, [&](msgbuilder_t& b) {
    return msgbuilder_add_str(b, MSGPARAM_CameraSelection, CameraSelectionMode_to_string(CAMERASELECTIONMODE_Single)) &&
           msgbuilder_add_str(b, MSGPARAM_CameraKey, key) && msgbuilder_add_raw(b, MSGPARAM_CameraLiveviewImage, frame);
  });
}

// `notify` concerns only the listeners in this process; the event to other computers goes out
// either way, provided there is a local node to name as its source.
void grid_publish_options_updated(grid_t& grid, bool notify) {
  if (notify) {
    for (uint64_t i = 0; i < array_size(grid.listeners); ++i) {
      gridlistener_t* l = *array_at(grid.listeners, i);
      if (l->on_options_updated != nullptr) l->on_options_updated(l->userctx, grid.options);
    }
  }
  if (grid.local_node == nullptr) return;
  publish(grid, GRIDMSG_OptionsUpdated, [&](msgbuilder_t& b) {
    // The short node info goes in front so that a receiver can tell whose options follow.
    return grid_write_node_info(grid, b, grid.local_node->nodeId, false) && grid.options.write(b, true);
  });
}

// The text is not kept: if no one can receive events at this moment, it is gone.
void grid_relay_custom_text(grid_t& grid, const string_t& text) {
  publish(grid, GRIDMSG_RelayCustomText, [&](msgbuilder_t& b) { return msgbuilder_add_str(b, GRIDPARAM_CustomText, text); });
}

// Listeners get the grid's own warnings, so the caller has to store the new ones first. A listener
// may leave the callback null.
void grid_notify_warnings(grid_t& grid) {
  for (uint64_t i = 0; i < array_size(grid.listeners); ++i) {
    gridlistener_t* l = *array_at(grid.listeners, i);
    if (l->on_warnings_updated != nullptr) l->on_warnings_updated(l->userctx, grid.warnings);
  }
}

// The steps build on each other: options and numbers are brought up to date first, then the backup
// is queued, and the listeners come last, so a callback that reads the grid finds the new values.
void grid_photo_saved(grid_t& grid, int64_t photoId) {
  if (!OB_ASSERT(photoId > 0)) return;
  const ob::PhotoRecord p = SchemaContext(true).getPhoto(ob::PhotoId(photoId));
  OB_ASSERT(p.is_saved);
  // Makes the next grid_update_local_node measure the free space again, as the saved file has used
  // some.
  grid.disk_dirty = true;
  if (p.is_scanned) {
    // Comparing first avoids announcing the options again for every further photo with the same
    // barcode.
    if (!string_is_empty(p.barcode_info) && string_compare(p.barcode_info, grid.options.barcode) != 0) {
      grid.options.barcode = p.barcode_info;
      grid_publish_options_updated(grid, true);
    }
    // The count goes on from the photo and not from the grid's own number: after a scanned photo
    // with sequence number 41 the next is 42, even if the grid stood elsewhere.
    if (grid.options.reset_sequence_num_on_edit) grid.sequence_num = p.sequence_num + 1;
    if (grid.options.reset_batch_num_on_edit) grid.batch_num = p.batch_num + 1;
  }
  if (grid.options.auto_backup) {
    ob::PhotoSelection single;
    single.mode = PHOTOSELECTIONMODE_Single;
    single.photoId = photoId;
    grid_task_backup(grid, single);
  }
  for (uint64_t i = 0; i < array_size(grid.listeners); ++i) {
    gridlistener_t* l = *array_at(grid.listeners, i);
    if (l->on_photo_saved != nullptr) l->on_photo_saved(l->userctx, photoId);
  }
}
