#pragma once
// Photo transfer between nodes: a photo taken on another computer is pulled
// into this computer's download folder in chunks (TransferPhoto requests, one
// chunk per reply), and this computer serves the chunks of the photos it saved
// itself. The transfer table lives in the grid and advances in its tick. Main
// thread only.
//
// What lands on disk is decided here, never by the peer: the file name is the
// photo's computed name cleaned of "..", "." and empty components and checked
// to lie under the download folder before a byte is written; the bytes go to a
// temporary file as they arrive (the puller holds a few chunks, however large
// the file) and take the photo's name only once they are complete and match
// the row (its hash when it has one, else its size), under a free name.
#include <cstdint>
#include <string>

#include "ob/core/core_buffer.h"
#include "ob/core/core_datetime.h"
#include "ob/core/core_file.h"
#include "ob/core/core_hash32.h"
#include "ob/core/core_msg.h"
#include "ob/core/core_resource_file.h"
#include "ob/core/core_string.h"
#include "ob/core/inline/core_task.h"
#include "ob/db/schema_records.h"

class grid_t;
struct gridnode_t;

// Offsets travel as 32-bit words, and the request after the last chunk names
// the file's size: a file must end below 4 GiB to be carried at all. Larger
// ones are refused at both ends instead of wrapping to the file's start.
constexpr uint64_t GRIDTRANSFER_MaxFileBytes = 0xFFFFFFFFull;
// The most bytes one reply carries, whatever the puller asks for: the serving
// side reads at most this much per request, and the node network takes no
// frame larger than such a reply (GRIDTRANSFER_MaxFrameBytes).
constexpr uint32_t GRIDTRANSFER_MaxChunk = 67108864;
// The most bytes the puller asks for in one request, whatever its transfer
// size: a reply this small is taken from and given back to the allocator's
// pool on both sides, where a reply of tens of megabytes is mapped fresh from
// the system for every message and each of its pages is faulted in again
// (which cost more than moving the bytes), and the puller's work on one chunk
// overlaps the next one on the wire.
constexpr uint32_t GRIDTRANSFER_MaxRequest = 4194304;
// Chunk requests a transfer keeps on the wire at once. The next chunk is asked
// for as soon as one arrives, before it is written and hashed; with a second
// one ahead the peer reads and sends while the first is still on its way, so
// the wire never waits for a request. (This needs the allocator's thresholds
// fixed, netframe_keep_heap: otherwise each received frame of megabytes was
// faulted in afresh and two ahead were several times slower than one.)
constexpr uint32_t GRIDTRANSFER_InFlight = 2;
// How long a queued photo waits for its row to say that it is on its
// computer's disk (it is still on its camera, or on its way from it) before
// its transfer is given up. A later change of the row queues it again.
constexpr int64_t GRIDTRANSFER_RowWaitMs = 120000;
// How often a queued photo whose computer could not be reached, while it
// still counts as Ready, is tried again (until it is sent, or the grid finds
// that computer away and the photo waits for it to be back).
constexpr int64_t GRIDTRANSFER_RetryMs = 1000;
// Room for the rest of a chunk's reply: the message and value headers, the
// grid header's texts, the photo's selection, key and offset.
constexpr uint32_t GRIDTRANSFER_ChunkHeaderRoom = 65536;

enum GridTransferState : uint8_t {
  GRIDTRANSFER_Idle = 0,      // cancelled, failed or finished without a file
  GRIDTRANSFER_Pending = 1,   // queued
  GRIDTRANSFER_Active = 2,    // chunks being pulled
  GRIDTRANSFER_Complete = 3,  // saved here
};

enum GridTransferHash : uint8_t {
  GRIDTRANSFERHASH_None = 0,     // the file is hashed once complete (or only sized)
  GRIDTRANSFERHASH_WaitTail = 1, // the tail's reply comes before any chunk
  GRIDTRANSFERHASH_Running = 2,  // every chunk written is hashed too
};

// One photo being pulled; owned by the grid's transfer table.
struct gridtransfer_t {
  gridtransfer_t();
  ~gridtransfer_t();
  gridtransfer_t(const gridtransfer_t&) = delete;
  gridtransfer_t& operator=(const gridtransfer_t&) = delete;

  uint8_t state = GRIDTRANSFER_Idle;
  uint64_t received = 0;
  uint64_t requested = 0;  // the offset the next chunk request names
  uint32_t chunk = 0;      // the bytes each request asks for, fixed when it begins
  // The photo's hash is taken as the chunks arrive, so the finished file is not
  // read again: FarmHash needs the file's last bytes first, so those are asked
  // for before the first chunk, and compared with the written file's own last
  // bytes at the end (a file changed in between never passes).
  uint8_t hash_state = 0;  // GRIDTRANSFERHASH_*
  hash32_t hash;
  uint8_t tail[HASH32_TailBytes] = {};
  stopwatch_t stopwatch;
  int64_t waiting_since = 0;  // ticks: since when the row keeps it from beginning; 0 when it does not
  int64_t retry_at = 0;       // ticks: when a pull whose computer could not be reached is tried again; 0: none
  bool unsent = false;        // the last chunk request was built but could not be sent
  file_t file;        // the open temporary file the chunks are written to
  String temp_path;   // that file's path; removed unless it became the photo
  String local_name;  // the photo's name below the download folder
  String local_path;  // its full path
};

// --- pulling --------------------------------------------------------------------
// Asks for a photo of a network node: a row not Deleted and not saved here gets
// a Pending transfer (an Idle one is queued again).
void grid_queue_transfer(grid_t& grid, int64_t photoId);
// Whether the option networkTransferMode asks for the photo's file: All, or
// JPEG for a JPEG photo.
bool grid_transfer_wanted(const grid_t& grid, const ob::PhotoRecord& photo);
// Queues every photo of the node that is on its disk, not saved here and
// wanted: after a synchronisation with that computer, so that transfers a
// restart of either computer forgot begin again.
void grid_queue_node_transfers(grid_t& grid, gridnode_t& node);
// The tick step: starts at most max_transfers Pending transfers, counts the
// progress, and clears the table once every transfer has ended (saved here, or
// failed with its cause logged). A Pending transfer whose computer is not
// Ready waits for it as long as that computer is known; one whose row is not
// yet on its computer's disk waits GRIDTRANSFER_RowWaitMs.
void grid_update_transfers(grid_t& grid);
// A file already in the download folder under the photo's name (or a
// suffixed one) becomes the photo's instead of a pull only when this computer
// can show it is its own: the file an earlier pull of the photo noted beside
// the database (device, inode, time) before a kill lost the row, still a
// plain file of one link that no other photos row names (links resolved),
// while no photo of this computer's cameras has that name, and with the row's
// hash (media too; the size only where the row has no hash). Any other file
// (another computer's on a shared folder, one the user kept) stays as it is,
// and the photo is pulled into a file of its own.
void grid_check_existing_transfer(grid_t& grid, ob::PhotoRecord& photo, gridtransfer_t& transfer);
// Sends the first TransferPhoto; false (the transfer Idle, the cause logged
// unless the photo is saved here already) when its node is missing, not a
// Ready network node, or the photo is not on its disk, or when nothing could
// be opened or built. A request that could not be sent (the computer went
// away, noticed or not) leaves the transfer Pending: it waits for that
// computer as for one known to be away, and so does a transfer whose next
// chunk cannot be asked for.
bool grid_begin_transfer(grid_t& grid, ob::PhotoRecord& photo, gridtransfer_t& transfer);
// The transfer's local name and path from the photo's computed name below the
// download folder (with unique, "_1", "_2", ... past existing files). False,
// both empty, when the name is refused or there is no download folder.
bool grid_transfer_path(grid_t& grid, const ob::PhotoRecord& photo, bool unique, gridtransfer_t& transfer);
// Puts the complete temporary file under the photo's name when it matches the
// row, and records the photo as saved.
void grid_finish_transfer(grid_t& grid, ob::PhotoRecord& photo, gridtransfer_t& transfer);
// Logs the rate of a finished transfer and stores it in the node's row.
void grid_log_transfer_rate(grid_t& grid, gridnode_t* node, stopwatch_t& stopwatch, uint64_t bytes);
// One chunk (or the empty end) of a transfer from the photo's node.
void grid_transfer_reply(grid_t& grid, int64_t photoId, gridnode_t& node, const msg_t* reply);
gridtransfer_t* grid_find_transfer(grid_t& grid, int64_t photoId, bool create);
// Every transfer but the Complete ones ends Idle; the table is cleared.
void grid_cancel_transfers(grid_t& grid);
void grid_cancel_transfer(grid_t& grid, int64_t photoId, gridtransfer_t& transfer);
// The node went away: its Active transfers go back to Pending and start again
// from the first byte once it is Ready.
void grid_interrupt_transfers(grid_t& grid, gridnode_t* node);
void grid_reset_transfer(grid_t& grid, int64_t photoId, gridtransfer_t& transfer);

// The bytes asked for per request: the transfer size, at most
// GRIDTRANSFER_MaxRequest.
uint32_t grid_transfer_request_size(const grid_t& grid);

// The temporary file of a transfer: "<photo path>.<uuid>.transfer.tmp".
void grid_transfer_temp_name(path_t& out, const string_t& local_path);
bool grid_is_transfer_temp_name(const string_t& path);
// Notes a transfer's temporary file on this installation's record (beside its
// database) before the file is made; false when it could not be noted.
bool grid_record_transfer_temp(const string_t& temp);
// A pull's file takes the photo's name before the row names it: the file
// (its device and inode, which the rename keeps) is noted for the photo first,
// and the note dropped once the row names it. A kill in between leaves a file
// that only this note shows to be the photo's own pull (grid_is_recorded_pull);
// a file with the photo's name and bytes alone may be another computer's
// (a shared download folder) or one the user kept. False when it could not be
// noted.
bool grid_record_pull(const string_t& uuid, const string_t& file);
bool grid_is_recorded_pull(const string_t& uuid, const string_t& file);
void grid_forget_pull(const string_t& uuid);
// Drops the notes of photos whose row is gone, Deleted or names its file.
void grid_prune_pull_record();
// For an atomic save's "<target>.<uuid>.tmp" or a cross-device move's
// "<target>.<pid>-<n>.tmp-move": true, with the target's path in `target`.
bool grid_save_temp_target(const string_t& path, std::string& target);
// A puller killed during a transfer leaves its temporary file behind.
// Removes the files on this installation's record of transfer temporaries
// (never a file only named like one) that lie, links resolved, inside the
// download or fallback folder as regular files, but those of this grid's own
// transfers; run at grid_open and whenever the download folder changes,
// before any transfer into it can have begun. Returns the number removed.
uint32_t grid_remove_stale_transfer_temps(grid_t& grid);
// A program killed during a safe save (a rating's rewrite) leaves its
// temporary file beside the photo. Removes, from the folder of each file that
// this computer's photo rows name, the regular files named as a save's
// temporary of exactly that file (grid_save_temp_target); nothing else.
// Run at grid_open, before anything saves. Returns the number removed.
uint32_t grid_remove_stale_save_temps(grid_t& grid);

// --- serving --------------------------------------------------------------------
// Answers a TransferPhoto request with the chunk at its offset, read from the
// file into the reply (nothing but the chunk is held, however large the file).
// Only a photo saved by this computer is served (its saved flag and file are
// never taken from a peer), wherever its file lies.
bool grid_transfer_request(grid_t& grid, int64_t photoId, gridnode_t& node, const msg_t* request, task_t<msg_t>* task);

// --- wire -----------------------------------------------------------------------
// The request and reply handlers of TransferPhoto (a Single photo selection).
bool grid_handle_transfer_request(grid_t& grid, gridnode_t& node, const msg_t* request, task_t<msg_t>* task);
void grid_handle_transfer_reply(grid_t& grid, gridnode_t& node, const msg_t* reply);
