// Pulling photos of other computers: the transfer table, its tick, the chunks
// as they arrive, and putting the finished file under the photo's name.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "grid_photo_file.h"
#include "ob/core/core_assert.h"
#include "ob/core/core_log.h"
#include "ob/core/core_log_limit.h"
#include "ob/core/core_platform.h"
#include "ob/db/db_operation.h"
#include "ob/db/db_statement.h"
#include "ob/db/schema_context.h"
#include "ob/grid/grid.h"
#include "ob/image/image_photofile.h"

using ob::PhotoRecord;
using ob::SchemaContext;

gridtransfer_t::gridtransfer_t() {
  timer_init(stopwatch);
  file_init(file);
}

gridtransfer_t::~gridtransfer_t() {
  file_free(file);
  timer_free(stopwatch);
}

uint32_t grid_transfer_request_size(const grid_t& grid) {
  return std::min(grid.options.transfer_size, GRIDTRANSFER_MaxRequest);
}

namespace {

// The temporary file goes, open or not: only a complete, checked file ever
// carries the photo's name.
void drop_partial(gridtransfer_t& t) {
  if (file_is_open(t.file)) file_close(t.file);
  if (!string_is_empty(t.temp_path)) file_delete(t.temp_path);
  string_clear(t.temp_path);
}

void fail(gridtransfer_t& t, const PhotoRecord& p) {
  t.state = GRIDTRANSFER_Idle;
  drop_partial(t);
  log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "photo transfer failed for: %s", log_cut(p.computed_name).c_str());
}

// The photo's computer could not be reached (it went away, whether or not the
// grid has noticed yet): the pull stays queued, as for a computer known to be
// away, and begins again from its first byte once it can be sent; tried again
// every GRIDTRANSFER_RetryMs while that computer still counts as Ready.
void wait_for_computer(gridtransfer_t& t, const PhotoRecord& p) {
  if (t.retry_at == 0)
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_Camera, "photo transfer waits, its computer cannot be reached: %s",
               log_cut(p.computed_name).c_str());
  t.state = GRIDTRANSFER_Pending;
  t.received = t.requested = 0;
  t.hash_state = GRIDTRANSFERHASH_None;
  t.unsent = false;
  drop_partial(t);
  t.retry_at = time_ticks() + time_to_ticks(GRIDTRANSFER_RetryMs, TIMEUNIT_Milliseconds);
}

bool write_row(PhotoRecord& p) {
  SchemaContext schema(true);
  ob::DbTransaction tr = schema.beginTransaction();
  return schema.insertPhoto(tr, p).isValid() && tr.commit();
}

// The row now names a file of this computer.
void adopt(grid_t& grid, PhotoRecord& p, const string_t& name, const string_t& path) {
  grid_note_photo_folder(grid, path);
  p.is_saved = true;
  string_copy(p.name, name);
  string_copy(p.filename, path);
  if (write_row(p)) grid_forget_pull(p.uuid);
}

// Builds TransferPhoto for `size` bytes at `offset` and sends it to the node.
// An offset that a 32-bit word cannot hold is never sent cut. `t.unsent` says
// whether a built request could not be sent (the computer cannot be reached).
bool request_chunk(grid_t& grid, gridnode_t* node, const PhotoRecord& p, gridtransfer_t& t, uint64_t offset,
                   uint32_t size) {
  if (offset > GRIDTRANSFER_MaxFileBytes) return false;
  msgbuilder_lock(grid.builder);
  msg_t* msg = nullptr;
  const bool built =
      grid_msg_begin(grid, grid.builder, GRIDMSG_TransferPhoto) &&
      msgbuilder_add_str(grid.builder, MSGPARAM_PhotoSelection, PhotoSelectionMode_to_string(PHOTOSELECTIONMODE_Single)) &&
      msgbuilder_add_str(grid.builder, MSGPARAM_PhotoKey, p.uuid) &&
      msgbuilder_add_u32(grid.builder, GRIDPARAM_TransferOffset, static_cast<uint32_t>(offset)) &&
      msgbuilder_add_u32(grid.builder, GRIDPARAM_TransferSize, size) &&
      grid_msg_end(grid, grid.builder, MSGTYPE_Request, &msg);
  const bool sent = built && grid_send(grid, node, msg);
  msgbuilder_unlock(grid.builder);
  t.unsent = built && !sent;
  return sent;
}

// Keeps GRIDTRANSFER_InFlight chunk requests on the wire, none past the
// photo's end. Replies come back in the order asked (one connection, served in
// turn), so each must start where the bytes written end.
bool request_more(grid_t& grid, gridnode_t* node, const PhotoRecord& p, gridtransfer_t& t) {
  while (t.requested < p.num_bytes && t.requested < t.received + uint64_t(GRIDTRANSFER_InFlight) * t.chunk) {
    if (!request_chunk(grid, node, p, t, t.requested, t.chunk)) return false;
    t.requested += t.chunk;
  }
  return true;
}

// Hashes (while the hash runs) and writes the chunk as it was received, a
// mebibyte at a time: the write finds the bytes the hash just read in the
// cache. The bytes
// written, n unless the write fell short.
size_t hash_and_write(gridtransfer_t& t, const uint8_t* bytes, uint64_t n) {
  constexpr uint64_t kStep = 1048576;
  size_t written = 0;
  for (uint64_t at = 0; at < n;) {
    const size_t step = static_cast<size_t>(std::min(kStep, n - at));
    if (t.hash_state == GRIDTRANSFERHASH_Running) hash32_add(t.hash, bytes + at, step);
    const size_t done = std::fwrite(bytes + at, 1, step, t.file.fp);
    written += done;
    if (done != step) break;
    at += step;
  }
  return written;
}

// The first requests of a transfer: the tail for the running hash when the row
// has a hash, then the first chunks. A row without a size still asks for the
// first chunk (its answer then fails the transfer, as any byte past the size).
bool request_first(grid_t& grid, gridnode_t* node, const PhotoRecord& p, gridtransfer_t& t) {
  t.received = t.requested = 0;
  t.chunk = grid_transfer_request_size(grid);
  t.hash_state = GRIDTRANSFERHASH_None;
  if (!string_is_empty(p.hash) && p.num_bytes > HASH32_ShortBytes) {
    if (!request_chunk(grid, node, p, t, p.num_bytes - HASH32_TailBytes, HASH32_TailBytes)) return false;
    t.hash_state = GRIDTRANSFERHASH_WaitTail;
  }
  if (p.num_bytes == 0) {
    t.requested = t.chunk;
    return request_chunk(grid, node, p, t, 0, t.chunk);
  }
  return request_more(grid, node, p, t);
}

// The hash of the complete temporary file of `size` bytes: the one taken as the
// chunks arrived when the file's last bytes are still those its start was
// hashed with, else (or without one) read from the file.
bool transfer_hash(gridtransfer_t& t, uint64_t size, String& hash) {
  if (t.hash_state == GRIDTRANSFERHASH_Running && size == t.received && size > HASH32_ShortBytes) {
    file_t file;
    file_init(file);
    uint8_t last[HASH32_TailBytes] = {};
    const bool same = file_open(file, t.temp_path, FILEFLAG_Read) &&
                      file_read_at(file, size - HASH32_TailBytes, last, HASH32_TailBytes) == int64_t(HASH32_TailBytes) &&
                      std::memcmp(last, t.tail, HASH32_TailBytes) == 0;
    if (file_is_open(file)) file_close(file);
    file_free(file);
    if (same) {
      string_printf(hash, "%08X", hash32_end(t.hash));
      log_printf(LOGLEVEL_Info, LOGCATEGORY_Camera, "computed hash while receiving photo: %s - %s",
                 log_cut(t.temp_path).c_str(), log_cut(hash).c_str());
      return true;
    }
  }
  return photo_hash_file(hash, t.temp_path);
}

// The name split into stem and extension (the extension starts at the last
// "." of the last component, not at its first character).
void split_name(const string_t& name, std::string& stem, std::string& ext) {
  const std::string text(string_cstr(name), string_length(name));
  const size_t slash = text.find_last_of('/');
  const size_t dot = text.find_last_of('.');
  const size_t start = slash == std::string::npos ? 0 : slash + 1;
  if (dot == std::string::npos || dot <= start) {
    stem = text;
    ext.clear();
  } else {
    stem = text.substr(0, dot);
    ext = text.substr(dot);
  }
}

// The transfer's file is the photo: its hash when the row has one, else its
// size. `why` says what differs.
bool matches_row(const PhotoRecord& p, gridtransfer_t& t, uint64_t size, std::string& why) {
  if (!string_is_empty(p.hash)) {
    String hash;
    const bool hashed = transfer_hash(t, size, hash);
    if (hashed && string_eq_nocase(hash, p.hash)) return true;
    why = std::string("hash ") + hash.c_str() + " (expected " + p.hash.c_str() + ")";
    return false;
  }
  if (size == p.num_bytes) return true;
  why = "size " + std::to_string(size) + " (expected " + std::to_string(p.num_bytes) + ")";
  return false;
}

// A queued photo whose computer or row is not ready yet stays queued, and is
// tried again at a later tick: while its computer is away (an interrupted
// transfer, a session not up yet after a restart) for as long as this
// computer knows that computer; while its row does not yet say that it is on
// its computer's disk (still on its camera) for GRIDTRANSFER_RowWaitMs. True
// while it waits. A wait that cannot end, or ran out, gives the transfer up
// (Idle) with a warning, and is true as well: nothing begins.
bool waits(grid_t& grid, SchemaContext& schema, const PhotoRecord& p, gridtransfer_t& t) {
  if (p.is_saved || p.location == PHOTOLOCATION_Deleted) return false;  // the begin ends it
  gridnode_t* node = grid_find_node(grid, p.node_id.value);
  if (node == nullptr) {
    t.state = GRIDTRANSFER_Idle;
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_Camera, "photo transfer given up, its computer is no longer known: %s",
               log_cut(p.computed_name).c_str());
    return true;
  }
  if (!node->is_network) return false;  // the begin ends it
  if (schema.getNode(p.node_id).status != GRIDNODESTATUS_Ready) return true;
  // Its computer could not be reached although it still counted as Ready
  // (it went away, and the grid has not noticed yet): tried again now and then.
  if (t.retry_at != 0 && time_ticks() < t.retry_at) return true;
  if (p.location == PHOTOLOCATION_LocalDisk) {
    t.waiting_since = 0;
    return false;
  }
  const int64_t now = time_ticks();
  if (t.waiting_since == 0) t.waiting_since = now;
  if (now - t.waiting_since < time_to_ticks(GRIDTRANSFER_RowWaitMs, TIMEUNIT_Milliseconds)) return true;
  t.state = GRIDTRANSFER_Idle;
  t.waiting_since = 0;
  log_printf(LOGLEVEL_Warning, LOGCATEGORY_Camera,
             "photo transfer given up, the photo did not reach its computer's disk within %lld s: %s",
             static_cast<long long>(GRIDTRANSFER_RowWaitMs / 1000), log_cut(p.computed_name).c_str());
  return true;
}

// Something of any kind (a file, a folder, a link) stands at the path.
bool path_taken(const string_t& path) {
  struct stat st {};
  return !string_is_empty(path) && ::lstat(string_cstr(path), &st) == 0;
}

enum Adoptable : uint8_t {
  ADOPTABLE_Yes,        // this computer's own pull of the photo, and no other photo's file
  ADOPTABLE_Different,  // not the photo's bytes (or not a plain file)
  ADOPTABLE_Taken,      // the photo's bytes, or may be, but not shown to be this pull's own
};

// Whether the file at `path`, already in the download folder, may become the
// photo's file instead of a pull. Only a file this computer can show it
// pulled for the photo: one its own earlier pull put there before a kill lost
// the row (grid_is_recorded_pull). A file that merely has the photo's name and
// bytes may be another computer's saving into the same folder, or a file the
// user kept when its photo was deleted: it stays theirs, and the photo is
// pulled into a file of its own. One row, one file besides: only a plain file
// of one link that no other row names, with the photo's bytes (its hash where
// the row has one, media too; its size where the row has none).
Adoptable adoptable(grid_t& grid, const PhotoRecord& p, const string_t& path) {
  struct stat st {};
  if (::lstat(string_cstr(path), &st) != 0 || !S_ISREG(st.st_mode)) return ADOPTABLE_Different;
  const uint64_t size = static_cast<uint64_t>(st.st_size);
  if (p.num_bytes == 0 || size != p.num_bytes) return ADOPTABLE_Different;
  if (st.st_nlink != 1 || !grid_is_recorded_pull(p.uuid, path) || grid_file_named_by_row(grid, path, p.id.value, true))
    return ADOPTABLE_Taken;
  if (string_is_empty(p.hash)) return ADOPTABLE_Yes;
  String hash;
  return photo_hash_file(hash, path) && string_eq_nocase(hash, p.hash) ? ADOPTABLE_Yes : ADOPTABLE_Different;
}

}  // namespace

// --- the table ------------------------------------------------------------------------

gridtransfer_t* grid_find_transfer(grid_t& grid, int64_t photoId, bool create) {
  auto it = grid.transfers.find(photoId);
  if (it != grid.transfers.end()) return it->second.get();
  if (!create) return nullptr;
  auto& slot = grid.transfers[photoId];
  slot = std::make_unique<gridtransfer_t>();
  return slot.get();
}

void grid_queue_transfer(grid_t& grid, int64_t photoId) {
  if (photoId <= 0) return;
  gridnode_t* node = grid_find_node_by_photo(grid, photoId);
  if (node == nullptr || grid_is_local(node) || grid_is_local_node_id(grid, node->nodeId)) return;
  const PhotoRecord p = SchemaContext(true).getPhoto(ob::PhotoId(photoId));
  if (!p.id.isValid() || p.location == PHOTOLOCATION_Deleted || p.is_saved) return;
  gridtransfer_t* t = grid_find_transfer(grid, photoId, true);
  if (t->state != GRIDTRANSFER_Idle) return;
  t->state = GRIDTRANSFER_Pending;
  t->waiting_since = 0;
  // With a free slot the first request goes out now, not a tick later: the
  // count of Active ones is the last tick's plus those begun since, so it
  // never undercounts what runs.
  if (static_cast<uint32_t>(grid.transfers_active) < grid.options.max_transfers) {
    SchemaContext schema(true);
    PhotoRecord row = p;
    if (!waits(grid, schema, row, *t)) {
      grid_check_existing_transfer(grid, row, *t);
      if (grid_begin_transfer(grid, row, *t)) ++grid.transfers_active;
    }
  }
  grid_publish_photo_updated(grid, photoId, false);
}

bool grid_transfer_wanted(const grid_t& grid, const PhotoRecord& p) {
  return grid.options.transfer_mode == NETWORKTRANSFERMODE_All ||
         (grid.options.transfer_mode == NETWORKTRANSFERMODE_JPEG && p.format == IMAGEFORMAT_JPEG);
}

void grid_queue_node_transfers(grid_t& grid, gridnode_t& node) {
  if (!node.is_network || node.nodeId <= 0 || grid.options.transfer_mode == NETWORKTRANSFERMODE_None) return;
  SchemaContext schema(true);
  for (const auto& [photo, location] : schema.findPhotoIdsWithLocationByNodeId(ob::NodeId(node.nodeId))) {
    if (location != PHOTOLOCATION_LocalDisk) continue;
    const gridtransfer_t* t = grid_find_transfer(grid, photo.value, false);
    if (t != nullptr && t->state != GRIDTRANSFER_Idle) continue;
    const PhotoRecord p = schema.getPhoto(photo);
    if (!p.is_saved && grid_transfer_wanted(grid, p)) grid_queue_transfer(grid, photo.value);
  }
}

void grid_update_transfers(grid_t& grid) {
  const int32_t total = static_cast<int32_t>(grid.transfers.size());
  int32_t active = 0, started = 0, finished = 0, saved = 0;
  uint64_t done = 0, sum = 0;
  SchemaContext schema(true);
  for (auto& [id, slot] : grid.transfers) {
    gridtransfer_t& t = *slot;
    PhotoRecord p = schema.getPhoto(ob::PhotoId(id));
    sum += p.num_bytes;
    switch (t.state) {
      case GRIDTRANSFER_Pending: {
        if (static_cast<uint32_t>(started) >= grid.options.max_transfers ||
            static_cast<uint32_t>(active) >= grid.options.max_transfers)
          break;
        if (waits(grid, schema, p, t)) break;
        ++started;
        grid_check_existing_transfer(grid, p, t);
        if (grid_begin_transfer(grid, p, t)) ++active;
        break;
      }
      case GRIDTRANSFER_Active:
        ++active;
        done += t.received;
        break;
      default:
        ++finished;
        done += p.num_bytes;
        break;
    }
    // Counted as the pass leaves it: a transfer that ends in this pass is
    // among those that ended.
    saved += p.is_saved || (t.state == GRIDTRANSFER_Complete);
  }
  grid.summary.transfers_total = total;
  grid.summary.transfers_done = finished;
  if (finished == total) {
    if (total > 0) {
      // Every photo not saved here had its cause logged when its transfer ended.
      if (saved == total) {
        log_printf(LOGLEVEL_Info, LOGCATEGORY_Camera, "photo transfer complete: %d photos saved here", saved);
      } else {
        log_printf(LOGLEVEL_Warning, LOGCATEGORY_Camera, "photo transfer complete: %d photos saved here, %d failed",
                   saved, total - saved);
      }
      for (auto& [id, slot] : grid.transfers) drop_partial(*slot);
    }
    grid.transfers.clear();
    grid.summary.transfers_total = grid.summary.transfers_done = 0;
    grid.transfers_active = 0;
    grid.transfer_progress = 0;
    return;
  }
  grid.transfers_active = active;
  grid.transfer_progress =
      done > 0 && sum > 0 ? static_cast<int32_t>(static_cast<float>(done) / static_cast<float>(sum) * 100.0f) : 0;
  log_printf(LOGLEVEL_Verbose, LOGCATEGORY_Camera, "photo transfer progress: %d%%", grid.transfer_progress);
}

// --- starting ---------------------------------------------------------------------------

bool grid_transfer_path(grid_t& grid, const PhotoRecord& p, bool unique, gridtransfer_t& t) {
  string_clear(t.local_name);
  string_clear(t.local_path);
  if (string_is_empty(grid.options.download_path)) return false;
  // The computed name comes from the photo's computer: photo_unique_path drops
  // its "..", "." and empty components and refuses it when what remains (or a
  // link on the way) does not stay under the download folder.
  std::string folder(grid.options.download_path.c_str());
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  // The extension given apart keeps the "_1" of a unique name before it.
  std::string stem, ext;
  split_name(p.computed_name, stem, ext);
  return photo_unique_path(String(folder.c_str()), p.computed_name, String(ext.c_str()), unique, t.local_name,
                           t.local_path);
}

void grid_check_existing_transfer(grid_t& grid, PhotoRecord& p, gridtransfer_t& t) {
  if (p.is_saved || !grid_transfer_path(grid, p, false, t) || !path_taken(t.local_path)) return;
  // The file of that name, then those an earlier pull may have put under a
  // suffixed name beside a different file.
  std::string stem, ext;
  split_name(p.computed_name, stem, ext);
  PhotoRecord named = p;
  gridtransfer_t probe;
  bool refused = false;
  for (int i = 0;; ++i) {
    if (i > 0) named.computed_name = String((stem + "_" + std::to_string(i) + ext).c_str());
    if (!grid_transfer_path(grid, named, false, probe) || !path_taken(probe.local_path)) break;
    switch (adoptable(grid, p, probe.local_path)) {
      case ADOPTABLE_Yes:
        adopt(grid, p, probe.local_name, probe.local_path);
        if (!p.is_image && string_is_empty(p.hash)) {
          log_printf(LOGLEVEL_Info, LOGCATEGORY_Camera, "media already transferred: %s",
                     log_cut(probe.local_name).c_str());
        } else if (i == 0) {
          log_printf(LOGLEVEL_Info, LOGCATEGORY_Camera, "photo already transferred: %s",
                     log_cut(probe.local_name).c_str());
        } else {
          log_printf(LOGLEVEL_Info, LOGCATEGORY_Camera, "photo already transferred (with new suffix): %s",
                     log_cut(probe.local_name).c_str());
        }
        grid_publish_photo_updated(grid, p.id.value, false);
        return;
      case ADOPTABLE_Taken:
        refused = true;
        break;
      case ADOPTABLE_Different:
        break;
    }
  }
  if (refused) {
    log_printf(LOGLEVEL_Info, LOGCATEGORY_Camera,
               "photo pulled into a file of its own, a file of its name here is not one this computer pulled: %s",
               log_cut(t.local_name).c_str());
  } else {
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_Camera, "photo exists locally but with different contents: %s",
               log_cut(t.local_name).c_str());
  }
}

bool grid_begin_transfer(grid_t& grid, PhotoRecord& p, gridtransfer_t& t) {
  gridnode_t* node = grid_find_node(grid, p.node_id.value);
  if (p.is_saved) {
    t.state = GRIDTRANSFER_Idle;  // saved here meanwhile: nothing to pull
    return false;
  }
  const char* why = nullptr;
  if (p.location == PHOTOLOCATION_Deleted) {
    why = "the photo was deleted";
  } else if (node == nullptr || !node->is_network) {
    why = "the photo is not on another computer";
  } else if (p.location != PHOTOLOCATION_LocalDisk) {
    why = "the photo is not on its computer's disk";
  } else if (SchemaContext(true).getNode(p.node_id).status != GRIDNODESTATUS_Ready) {
    why = "its computer is not ready";
  }
  if (why != nullptr) {
    t.state = GRIDTRANSFER_Idle;
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_Camera, "photo transfer not begun, %s: %s", why,
               log_cut(p.computed_name).c_str());
    return false;
  }
  if (p.num_bytes > GRIDTRANSFER_MaxFileBytes) {
    t.state = GRIDTRANSFER_Idle;
    if (grid.transfers_too_large.insert(p.id.value).second)
      log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "photo too large for network transfer (4 GiB or more): %s (%llu bytes)",
                 log_cut(p.computed_name).c_str(), static_cast<unsigned long long>(p.num_bytes));
    return false;
  }
  timer_start(t.stopwatch, 0, TIMEUNIT_Infinite);
  t.state = GRIDTRANSFER_Active;
  t.received = t.requested = 0;
  t.hash_state = GRIDTRANSFERHASH_None;
  drop_partial(t);
  // The place is settled before a byte arrives: a name that cannot be made safe
  // is refused here.
  bool ok = grid_transfer_path(grid, p, true, t);
  if (!ok) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "photo name refused for transfer: %s",
               log_cut(p.computed_name).c_str());
  } else {
    path_t temp;
    path_init(temp);
    grid_transfer_temp_name(temp, t.local_path);
    string_copy(t.temp_path, temp.path);
    path_free(temp);
    // Only a file on the record is ever taken for a leftover of a killed pull.
    if (!grid_record_transfer_temp(t.temp_path))
      log_printf(LOGLEVEL_Warning, LOGCATEGORY_Camera, "transfer file not on the record, a kill would leave it: %s",
                 log_cut(t.temp_path).c_str());
    ok = file_open(t.file, t.temp_path, FILEFLAG_Write | FILEFLAG_CreateFolder);
    // Chunks are written a mebibyte at a time: stdio's buffer would only add
    // a copy and a second write call to each.
    if (ok) std::setvbuf(t.file.fp, nullptr, _IONBF, 0);
    if (!ok) string_clear(t.temp_path);
  }
  t.unsent = false;
  ok = ok && request_first(grid, node, p, t);
  if (!ok && t.unsent) {
    wait_for_computer(t, p);
    return false;
  }
  if (!ok) {
    t.state = GRIDTRANSFER_Idle;
    drop_partial(t);
    log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "failed to begin photo network transfer for: %s",
               log_cut(p.computed_name).c_str());
    return false;
  }
  t.retry_at = 0;
  log_printf(LOGLEVEL_Info, LOGCATEGORY_Camera, "initiated photo network transfer for: %s",
             log_cut(t.local_name).c_str());
  return true;
}

// --- chunks ------------------------------------------------------------------------------

void grid_transfer_reply(grid_t& grid, int64_t photoId, gridnode_t& node, const msg_t* reply) {
  gridtransfer_t* t = grid_find_transfer(grid, photoId, false);
  if (t == nullptr || t->state == GRIDTRANSFER_Complete) return;
  if (t->state != GRIDTRANSFER_Active) {
    log_printf(LOGLEVEL_Verbose, LOGCATEGORY_Camera, "ignoring photo transfer reply for cancelled transfer");
    return;
  }
  PhotoRecord p = SchemaContext(true).getPhoto(ob::PhotoId(photoId));
  // Only the computer that holds the photo speaks for its bytes.
  if (!p.id.isValid() || p.node_id.value != node.nodeId) {
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_Camera, "photo transfer reply from another node ignored: %s",
               log_cut(p.computed_name).c_str());
    return;
  }
  const msgdata_t* root = msg_data(reply);
  uint32_t offset = 0;
  buffer_t chunk;
  buffer_init(chunk);
  const bool read = root != nullptr && msgdata_find_u32(root, nullptr, GRIDPARAM_TransferOffset, offset) &&
                    msgdata_find_raw(root, nullptr, GRIDPARAM_TransferData, chunk);
  const uint64_t n = buffer_num_bytes(chunk);
  bool ok = read;
  if (ok && t->hash_state == GRIDTRANSFERHASH_WaitTail) {
    // The tail was asked for first and answers first.
    if (offset + uint64_t(HASH32_TailBytes) != p.num_bytes || n != HASH32_TailBytes) {
      log_printf(LOGLEVEL_Warning, LOGCATEGORY_Camera, "photo transfer tail mismatch: %u (%llu bytes)", offset,
                 static_cast<unsigned long long>(n));
      fail(*t, p);
    } else {
      std::memcpy(t->tail, buffer_data(chunk), HASH32_TailBytes);
      hash32_begin(t->hash, p.num_bytes, t->tail);
      t->hash_state = GRIDTRANSFERHASH_Running;
    }
    buffer_free(chunk);
    return;
  }
  // Compared whole: a received count past 4 GiB never matches an offset that
  // wrapped to the file's start.
  if (ok && offset != t->received) {
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_Camera, "photo transfer offset mismatch: %llu vs %u",
               static_cast<unsigned long long>(t->received), offset);
    ok = false;
  }
  if (ok && n == 0) {
    buffer_free(chunk);
    if (t->received > 0) {
      grid_finish_transfer(grid, p, *t);
    } else {
      fail(*t, p);
    }
    return;
  }
  if (ok && t->received + n > p.num_bytes) {
    // More bytes than the photo has: not the file the row describes.
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_Camera, "photo transfer size mismatch: %llu (expected %llu)",
               static_cast<unsigned long long>(t->received + n), static_cast<unsigned long long>(p.num_bytes));
    ok = false;
  }
  if (ok) {
    log_printf(LOGLEVEL_Verbose, LOGCATEGORY_Camera, "received transfer of %zu bytes for photo: %s",
               static_cast<size_t>(n), log_cut(p.computed_name).c_str());
    t->received += n;
    // The next chunk is asked for before this one is written and hashed: the
    // peer reads and sends it meanwhile. None is asked for past the end, nor
    // after a short chunk (the file's end).
    t->unsent = false;
    if (t->received < p.num_bytes && n == t->chunk && !request_more(grid, &node, p, *t)) ok = false;
    if (!ok && t->unsent) {
      buffer_free(chunk);
      wait_for_computer(*t, p);
      return;
    }
    const size_t written = ok ? hash_and_write(*t, buffer_data(chunk), n) : 0;
    if (!ok) {
      log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "failed to ask for the next chunk of photo: %s",
                 log_cut(p.computed_name).c_str());
    } else if (written != n) {
      log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "file size write mismatch: %llu (expected %llu) - %s",
                 static_cast<unsigned long long>(written), static_cast<unsigned long long>(n), std::strerror(errno));
      ok = false;
    } else if (t->received == p.num_bytes || n < t->chunk) {
      // A chunk shorter than asked for is the end of the file, wherever the
      // row says it ends: the finish checks it against the row.
      grid_finish_transfer(grid, p, *t);
    }
  }
  buffer_free(chunk);
  // The finish may have failed the transfer already (it logged why).
  if (ok && t->state == GRIDTRANSFER_Idle) return;
  if (!ok && t->state != GRIDTRANSFER_Complete) fail(*t, p);
  if (!ok && t->state == GRIDTRANSFER_Complete) t->state = GRIDTRANSFER_Idle;
}

// --- finishing ---------------------------------------------------------------------------

void grid_log_transfer_rate(grid_t& grid, gridnode_t* node, stopwatch_t& stopwatch, uint64_t bytes) {
  const float ms = timer_elapsed_f(stopwatch, TIMEUNIT_Milliseconds);
  const float mb = static_cast<float>(bytes) / 1048576.0f;
  const float rate = ms > 0.0f ? mb / (ms / 1000.0f) : 0.0f;
  log_printf(LOGLEVEL_Info, LOGCATEGORY_Camera, "network transfer rate: %.2f mbytes in %.2f ms (%.2f mbytes/sec)",
             double(mb), double(ms), double(rate));
  if (node == nullptr || node->nodeId <= 0) return;
  SchemaContext schema(true);
  ob::NodeRecord row = schema.getNode(ob::NodeId(node->nodeId));
  if (!row.id.isValid()) return;
  row.transfer_rate = rate;
  ob::DbTransaction tr = schema.beginTransaction();
  schema.updateNode(tr, row);
  tr.commit();
}

namespace {

// Gives the whole temporary file a free name in the download folder, only
// while nothing has it: a name taken meanwhile (another pull, a download, a
// program beside this one) makes it try the next free one.
bool publish(grid_t& grid, const PhotoRecord& p, gridtransfer_t& t) {
  for (int attempt = 0; attempt < 16; ++attempt) {
    if (!grid_transfer_path(grid, p, true, t)) return false;
    const FileNew moved = file_rename_new(t.temp_path, t.local_path);
    if (moved != FILENEW_Taken) return moved == FILENEW_Done;
  }
  return false;
}

// Notes the finished file as this pull's own before it takes a name: a kill
// before the row names it leaves a file the next pull can show is its own.
// Without the note the pull still goes on; such a file is then left to the
// user and the photo pulled again.
bool note_pull(const PhotoRecord& p, const gridtransfer_t& t) {
  if (!grid_record_pull(p.uuid, t.temp_path))
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_Camera, "pulled file not on the record, a kill would leave it: %s",
               log_cut(t.temp_path).c_str());
  return true;
}

}  // namespace

void grid_finish_transfer(grid_t& grid, PhotoRecord& p, gridtransfer_t& t) {
  timer_stop(t.stopwatch);
  log_printf(LOGLEVEL_Info, LOGCATEGORY_Camera, "photo transfer complete for photo: %s",
             log_cut(p.computed_name).c_str());
  bool saved = false;
  std::string why;
  // On the disk before the name points at it, and the name with its folder.
  const bool closed = file_is_open(t.file) && std::fflush(t.file.fp) == 0 && ::fsync(fileno(t.file.fp)) == 0 &&
                      file_close(t.file);
  fileinfo_t info;
  const uint64_t size = file_query(info, t.temp_path) ? info.size : 0;
  if (!closed) {
    why = "the file could not be written";
  } else if (matches_row(p, t, size, why) && note_pull(p, t) && publish(grid, p, t)) {
    // The rename is the atomic step: the name shows the whole file or none.
    string_clear(t.temp_path);
    saved = true;
    if (!platform_sync_parent(string_cstr(t.local_path)))
      log_printf(LOGLEVEL_Warning, LOGCATEGORY_Camera, "failed to flush the folder of a transferred photo: %s",
                 log_cut(t.local_path).c_str());
  }
  if (saved) saved = file_query(info, t.local_path) && !info.is_dir;
  if (saved) {
    gridnode_t* node = grid_find_node(grid, p.node_id.value);
    grid_log_transfer_rate(grid, node, t.stopwatch, info.size);
    p.is_saved = true;
    p.num_bytes = info.size;
    p.name = t.local_name;
    p.filename = t.local_path;
    grid_note_photo_folder(grid, p.filename);
    t.state = GRIDTRANSFER_Complete;
    log_printf(LOGLEVEL_Info, LOGCATEGORY_Camera, "photo saved locally as: %s", log_cut(t.local_path).c_str());
  } else {
    if (!why.empty())
      log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "transferred photo does not match its record: %s - %s",
                 log_cut(p.computed_name).c_str(), why.c_str());
    // A file that never took the photo's name goes with its note.
    if (!string_is_empty(t.temp_path)) grid_forget_pull(p.uuid);
    drop_partial(t);
    p.is_saved = false;
    t.state = GRIDTRANSFER_Idle;
    log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "failed to save locally: %s", log_cut(t.local_path).c_str());
  }
  // Once the row names the file the note has done its work; a row that
  // could not be written leaves it (the photo is not saved here as far as
  // anyone knows), and the next pull takes the file back.
  if (write_row(p) && saved) {
    grid_forget_pull(p.uuid);
    grid_photo_saved(grid, p.id.value);
  }
  grid_publish_photo_updated(grid, p.id.value, false);
}

// --- cancelling ------------------------------------------------------------------------------

void grid_cancel_transfer(grid_t& grid, int64_t photoId, gridtransfer_t& t) {
  if (t.state == GRIDTRANSFER_Complete) return;
  t.state = GRIDTRANSFER_Idle;
  drop_partial(t);
  const String name = SchemaContext(true).getPhoto(ob::PhotoId(photoId)).computed_name;
  log_printf(LOGLEVEL_Info, LOGCATEGORY_Camera, "cancelled pending transfer for photo: %s", log_cut(name).c_str());
}

void grid_cancel_transfers(grid_t& grid) {
  if (grid.transfers.empty()) return;
  for (auto& [id, slot] : grid.transfers) grid_cancel_transfer(grid, id, *slot);
  log_printf(LOGLEVEL_Info, LOGCATEGORY_Camera, "cancelled %zu pending photo transfers", grid.transfers.size());
  grid.transfers.clear();
  grid.summary.transfers_total = grid.summary.transfers_done = 0;
  grid.transfers_active = 0;
  grid.transfer_progress = 0;
}

void grid_reset_transfer(grid_t& grid, int64_t photoId, gridtransfer_t& t) {
  t.state = GRIDTRANSFER_Pending;
  t.received = t.requested = 0;
  t.hash_state = GRIDTRANSFERHASH_None;
  drop_partial(t);
  const String name = SchemaContext(true).getPhoto(ob::PhotoId(photoId)).computed_name;
  log_printf(LOGLEVEL_Info, LOGCATEGORY_Camera, "reset pending transfer for photo: %s", log_cut(name).c_str());
}

void grid_interrupt_transfers(grid_t& grid, gridnode_t* node) {
  if (node == nullptr || node->nodeId <= 0) return;
  int count = 0;
  SchemaContext schema(true);
  for (auto& [id, slot] : grid.transfers) {
    if (slot->state != GRIDTRANSFER_Active || schema.findNodeIdByPhotoId(ob::PhotoId(id)).value != node->nodeId)
      continue;
    grid_reset_transfer(grid, id, *slot);
    ++count;
  }
  if (count > 0) log_printf(LOGLEVEL_Info, LOGCATEGORY_Camera, "interrupted %d pending photo transfers", count);
}
