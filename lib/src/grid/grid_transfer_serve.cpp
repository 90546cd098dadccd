// Serving photo chunks to other computers, and the TransferPhoto handlers.
#include <algorithm>

#include "ob/core/core_assert.h"
#include "ob/core/core_log.h"
#include "ob/db/schema_context.h"
#include "ob/grid/grid.h"

using ob::PhotoRecord;
using ob::SchemaContext;

gridserved_t::gridserved_t() { fileresource_init(file); }
gridserved_t::~gridserved_t() { fileresource_free(file); }

namespace {

// The header, the photo's selection, the offset and `count` bytes from it.
bool build_chunk(grid_t& grid, const PhotoRecord& p, uint32_t offset, const uint8_t* bytes, uint32_t count,
                 msg_t** reply) {
  return grid_msg_begin(grid, grid.builder, GRIDMSG_TransferPhoto) &&
         msgbuilder_add_str(grid.builder, MSGPARAM_PhotoSelection,
                            PhotoSelectionMode_to_string(PHOTOSELECTIONMODE_Single)) &&
         msgbuilder_add_str(grid.builder, MSGPARAM_PhotoKey, p.uuid) &&
         msgbuilder_add_u32(grid.builder, GRIDPARAM_TransferOffset, offset) &&
         msgbuilder_add(grid.builder, GRIDPARAM_TransferData, MSGDATATYPE_Raw, count, 1, bytes) &&
         grid_msg_end(grid, grid.builder, MSGTYPE_Reply, reply);
}

void release(grid_t& grid, int64_t photoId) { grid.served.erase(photoId); }

}  // namespace

void grid_release_served(grid_t& grid) { grid.served.clear(); }

bool grid_transfer_request(grid_t& grid, int64_t photoId, gridnode_t& node, const msg_t* request, gridtask_t* task) {
  // The chunk is the answer: the task's own (and only) part ends here without
  // the empty acknowledgement.
  task_complete(task, true);
  const PhotoRecord p = SchemaContext(true).getPhoto(ob::PhotoId(photoId));
  const msgdata_t* root = msg_data(request);
  uint32_t offset = 0, size = 0;
  bool ok = false;
  // The saved flag and the file name of a row are only ever set by this
  // computer (a peer's records never carry them in), so this serves exactly the
  // files saved here, wherever the download folder was at the time.
  if (!p.id.isValid() || !p.is_saved || string_is_empty(p.filename)) {
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_Camera, "transfer request for photo that is not downloaded: %s",
               p.computed_name.c_str());
  } else if (root != nullptr && msgdata_find_u32(root, nullptr, GRIDPARAM_TransferOffset, offset) &&
             msgdata_find_u32(root, nullptr, GRIDPARAM_TransferSize, size)) {
    // Files stay loaded between the chunks of a transfer; a puller that stops
    // half-way must not make them pile up.
    if (grid.served.size() >= 8 && grid.served.count(photoId) == 0) grid.served.clear();
    auto& slot = grid.served[photoId];
    if (!slot) slot = std::make_unique<gridserved_t>();
    fileinfo_t info;
    // A file that is no regular file (a folder, a device) is never served.
    if (!file_query(info, p.filename) || info.is_dir || !fileresource_load(slot->file, p.filename)) {
      log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "failed to load photo contents from: %s", p.filename.c_str());
    } else {
      const buffer_t& bytes = fileresource_ptr(slot->file)->buffer;
      const uint64_t b = buffer_num_bytes(bytes);
      if (offset > b) {
        log_printf(LOGLEVEL_Warning, LOGCATEGORY_Camera, "photo transfer offset clamped to file size");
        offset = static_cast<uint32_t>(b);
      }
      // One message carries at most MSG_MAX_VALUE_BYTES of data.
      const uint64_t count = std::min<uint64_t>({size, b - offset, MSG_MAX_VALUE_BYTES});
      msgbuilder_lock(grid.builder);
      msg_t* reply = nullptr;
      if (build_chunk(grid, p, offset, buffer_data(bytes) + offset, static_cast<uint32_t>(count), &reply)) {
        grid_reply(grid, request, reply);
        msgbuilder_unlock(grid.builder);
        if (offset + count >= b) release(grid, photoId);
        return true;
      }
      msgbuilder_unlock(grid.builder);
      log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "failed to respond to photo transfer request: %s", p.name.c_str());
      release(grid, photoId);
      grid_nack(grid, request, nullptr);
      return false;
    }
  }
  log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "failed to handle photo transfer request: %s", p.name.c_str());
  release(grid, photoId);
  msgbuilder_lock(grid.builder);
  msg_t* reply = nullptr;
  if (p.id.isValid() && build_chunk(grid, p, 0, nullptr, 0, &reply)) {
    grid_nack(grid, request, reply);
  } else {
    msgbuilder_unlock(grid.builder);
    grid_nack(grid, request, nullptr);
    return ok;
  }
  msgbuilder_unlock(grid.builder);
  return ok;
}

bool grid_handle_transfer_request(grid_t& grid, gridnode_t& node, const msg_t* request, gridtask_t* task) {
  ob::PhotoSelection s;
  if (!grid_read_photo_selection(grid, msg_data(request), s) || s.mode != PHOTOSELECTIONMODE_Single) {
    grid_task_done(grid, task, false);
    return false;
  }
  return grid_transfer_request(grid, s.photoId, node, request, task);
}

void grid_handle_transfer_reply(grid_t& grid, gridnode_t& node, const msg_t* reply) {
  ob::PhotoSelection s;
  if (grid_read_photo_selection(grid, msg_data(reply), s) && s.mode == PHOTOSELECTIONMODE_Single)
    grid_transfer_reply(grid, s.photoId, node, reply);
}
