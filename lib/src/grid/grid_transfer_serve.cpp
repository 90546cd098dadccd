// Serving photo chunks to other computers, and the TransferPhoto handlers.
#include <algorithm>
#include <cstring>

#include "ob/core/core_assert.h"
#include "ob/core/core_log.h"
#include "ob/core/core_log_limit.h"
#include "ob/db/schema_context.h"
#include "ob/grid/grid.h"
#include "ob/network/network_frames.h"

using ob::PhotoRecord;
using ob::SchemaContext;

static_assert(uint64_t(GRIDTRANSFER_MaxChunk) + GRIDTRANSFER_ChunkHeaderRoom <= MSG_MAX_VALUE_BYTES,
              "a full chunk and the rest of its reply fit in one message");

namespace {

// The header, the photo's selection and the offset, ready for the data.
bool begin_chunk(grid_t& grid, const PhotoRecord& p, uint32_t offset) {
  return grid_msg_begin(grid, grid.builder, GRIDMSG_TransferPhoto) &&
         msgbuilder_add_str(grid.builder, MSGPARAM_PhotoSelection,
                            PhotoSelectionMode_to_string(PHOTOSELECTIONMODE_Single)) &&
         msgbuilder_add_str(grid.builder, MSGPARAM_PhotoKey, p.uuid) &&
         msgbuilder_add_u32(grid.builder, GRIDPARAM_TransferOffset, offset);
}

// The failure reply: offset 0 and no data.
bool build_empty(grid_t& grid, const PhotoRecord& p, msg_t** reply) {
  return begin_chunk(grid, p, 0) && msgbuilder_add(grid.builder, GRIDPARAM_TransferData, MSGDATATYPE_Raw, 0, 1, nullptr) &&
         grid_msg_end(grid, grid.builder, MSGTYPE_Reply, reply);
}

enum serveresult_t : uint8_t {
  SERVE_Sent = 0,
  SERVE_NotBuilt = 1,    // the reply could not be made
  SERVE_Unreadable = 2,  // the file could not be opened or read as a whole chunk
  SERVE_TooLarge = 3,    // 4 GiB or more: no offset reaches its end
};

// Reads `count` bytes at `offset` whole; a file cut short since it was opened
// gives a short read, and no reply then carries bytes that are not the file's.
bool read_whole(file_t& file, uint32_t offset, uint8_t* into, uint32_t count) {
  return count == 0 || file_read_at(file, offset, into, count) == static_cast<int64_t>(count);
}

// Opens the file, reads the chunk at `offset` (at most `size` bytes, clamped to
// the file) and sends it. The file is opened for each chunk: nothing stays open
// or loaded for a puller that stops half-way, and a file replaced between two
// requests is served as its name shows it now.
//
// The chunk is the reply's last value, so the reply is its leading bytes and
// then the chunk. A large one is read from the file straight into a frame
// buffer that the node network sends as it is, with the leading bytes copied
// before it: the chunk is never copied after the read. (When no such buffer
// can be had, it is read into the builder's room as a small one is.)
serveresult_t serve_chunk(grid_t& grid, const PhotoRecord& p, const msg_t* request, uint32_t offset, uint32_t size) {
  file_t file;
  // A file that is no regular file (a folder, a device) is never served.
  fileinfo_t info;
  if (!file_query(info, p.filename) || info.is_dir || !file_open(file, p.filename, FILEFLAG_Read)) return SERVE_Unreadable;
  const uint64_t b = file_size(file);
  if (b > GRIDTRANSFER_MaxFileBytes) {
    file_close(file);
    return SERVE_TooLarge;
  }
  if (offset > b) {
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_Camera, "photo transfer offset clamped to file size");
    offset = static_cast<uint32_t>(b);
  }
  const uint32_t count = static_cast<uint32_t>(std::min<uint64_t>({size, b - offset, GRIDTRANSFER_MaxChunk}));
  msgbuilder_lock(grid.builder);
  msg_t* reply = nullptr;
  uint8_t* room = nullptr;
  serveresult_t result = SERVE_NotBuilt;
  if (begin_chunk(grid, p, offset) &&
      msgbuilder_add_room(grid.builder, GRIDPARAM_TransferData, MSGDATATYPE_Raw, count, &room)) {
    const uint8_t* start = grid.builder.buffer + grid.builder.header_offset;
    const size_t lead = room != nullptr ? static_cast<size_t>(room - start) : 0;
    if (grid_msg_end(grid, grid.builder, MSGTYPE_Reply, &reply)) {
      uint8_t* frame = nullptr;
      if (count >= ob::NETFRAME_PooledBytes && lead + count == msg_num_bytes(reply))
        frame = static_cast<uint8_t*>(ob::netframe_lend(msg_num_bytes(reply)));
      if (frame != nullptr) {
        std::memcpy(frame, reply, lead);
        reply = reinterpret_cast<msg_t*>(frame);
        room = frame + lead;
      }
      if (!read_whole(file, offset, room, count)) {
        result = SERVE_Unreadable;
      } else {
        grid_reply(grid, request, reply);
        result = SERVE_Sent;
      }
      ob::netframe_return(frame);
    }
  }
  msgbuilder_unlock(grid.builder);
  file_close(file);
  return result;
}

}  // namespace

bool grid_transfer_request(grid_t& grid, int64_t photoId, gridnode_t& node, const msg_t* request, gridtask_t* task) {
  // The chunk is the answer: the task's own (and only) part ends here without
  // the empty acknowledgement.
  task_complete(task, true);
  const PhotoRecord p = SchemaContext(true).getPhoto(ob::PhotoId(photoId));
  const msgdata_t* root = msg_data(request);
  uint32_t offset = 0, size = 0;
  // The saved flag and the file name of a row are only ever set by this
  // computer (a peer's records never carry them in), so this serves exactly the
  // files saved here, wherever the download folder was at the time.
  if (!p.id.isValid() || !p.is_saved || string_is_empty(p.filename)) {
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_Camera, "transfer request for photo that is not downloaded: %s",
               log_cut(p.computed_name).c_str());
  } else if (root != nullptr && msgdata_find_u32(root, nullptr, GRIDPARAM_TransferOffset, offset) &&
             msgdata_find_u32(root, nullptr, GRIDPARAM_TransferSize, size)) {
    switch (serve_chunk(grid, p, request, offset, size)) {
      case SERVE_Sent:
        return true;
      case SERVE_NotBuilt:
        log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "failed to respond to photo transfer request: %s",
                   log_cut(p.name).c_str());
        grid_nack(grid, request, nullptr);
        return false;
      case SERVE_TooLarge:
        log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "photo too large for network transfer (4 GiB or more): %s",
                   log_cut(p.filename).c_str());
        break;
      case SERVE_Unreadable:
        log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "failed to load photo contents from: %s",
                   log_cut(p.filename).c_str());
        break;
    }
  }
  log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "failed to handle photo transfer request: %s",
             log_cut(p.name).c_str());
  msgbuilder_lock(grid.builder);
  msg_t* reply = nullptr;
  if (p.id.isValid() && build_empty(grid, p, &reply)) {
    grid_nack(grid, request, reply);
  } else {
    msgbuilder_unlock(grid.builder);
    grid_nack(grid, request, nullptr);
    return false;
  }
  msgbuilder_unlock(grid.builder);
  return false;
}

bool grid_handle_transfer_request(grid_t& grid, gridnode_t& node, const msg_t* request, gridtask_t* task) {
  ob::PhotoSelection s;
  if (!grid_read_photo_selection(grid, msg_data(request), s) || s.mode != PHOTOSELECTIONMODE_Single) {
    grid_task_fail(grid, task, "a photo is transferred by a Single selection of a photo known here"_str);
    return false;
  }
  return grid_transfer_request(grid, s.photoId, node, request, task);
}

void grid_handle_transfer_reply(grid_t& grid, gridnode_t& node, const msg_t* reply) {
  ob::PhotoSelection s;
  if (grid_read_photo_selection(grid, msg_data(reply), s) && s.mode == PHOTOSELECTIONMODE_Single)
    grid_transfer_reply(grid, s.photoId, node, reply);
}
