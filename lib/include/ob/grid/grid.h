#pragma once
// grid_t: the one object through which every camera, photo and node command
// passes, whether a thread of this process (a local node) or another computer
// (a network node) carries it out. Main thread only; plain grid_<verb>
// functions take the grid first.
//
//   grid_t grid;  grid_open(grid);          // database open before
//   every tick:   grid_update(grid);
//   at the end:   grid_close(grid);          // nodes detached before
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "ob/camera/camera_camera.h"
#include "ob/core/core_buffer.h"
#include "ob/core/core_config.h"
#include "ob/core/core_resource_types.h"
#include "ob/core/core_datetime.h"
#include "ob/core/core_msg.h"
#include "ob/core/core_msgbuilder.h"
#include "ob/core/core_msgnode.h"
#include "ob/core/core_string.h"
#include "ob/core/core_vocab.h"
#include "ob/core/inline/core_array.h"
#include "ob/core/inline/core_task.h"
#include "ob/db/schema_records.h"
#include "ob/grid/grid_backup.h"
#include "ob/grid/grid_node.h"
#include "ob/grid/grid_selection.h"
#include "ob/grid/grid_statements.h"
#include "ob/grid/grid_tasks.h"
#include "ob/grid/grid_transfer.h"

constexpr uint32_t GRID_NUM_PROPERTIES = 15;

struct gridoptions_t : ob::OptionsInfo {
  bool liveview_consumer = false;
  uint32_t transfer_size = 8388608;
  uint32_t max_transfers = 4;
  uint8_t network_mode = GRIDNETWORKMODE_P2P;
  uint8_t transfer_mode = 0;
};

struct gridwarnings_t {
  bool low_power = false;
  bool camera_lost = false;
  bool version_mismatch = false;
  bool liveview_mismatch = false;
  bool batch_num_mismatch = false;
  bool property_mismatch[GRID_NUM_PROPERTIES] = {};
};
bool operator==(const gridwarnings_t& a, const gridwarnings_t& b);

struct gridsummary_t {
  int32_t cameras_connected = 0;
  int32_t cameras_attached = 0;
  int32_t cameras_lost = 0;
  int32_t nodes_connected = 0;
  int32_t nodes_pending = 0;
  int32_t transfers_total = 0;
  int32_t transfers_done = 0;
  int32_t transfers_failed = 0;
  float mbps_in = 0.0f;
  float mbps_out = 0.0f;
};

// How the application and the GUI hear about photos, options and warnings.
// Owned by the listener; every callback optional.
struct gridlistener_t {
  void* userctx = nullptr;
  void (*on_photo_taken)(void* userctx, int64_t photoId) = nullptr;
  void (*on_photo_saved)(void* userctx, int64_t photoId) = nullptr;
  void (*on_options_updated)(void* userctx, const gridoptions_t& options) = nullptr;
  void (*on_warnings_updated)(void* userctx, const gridwarnings_t& warnings) = nullptr;
  // A camera's new live-view frame was kept (grid_store_liveview_frame).
  void (*on_liveview_stored)(void* userctx, int64_t cameraId) = nullptr;
};

// The latest live-view picture of one camera: the accepted JPEG frame and two
// decoded images used alternately, so a shown image stays untouched while the
// next one is decoded.
struct gridliveview_t {
  gridliveview_t();
  virtual ~gridliveview_t();
  gridliveview_t(const gridliveview_t&) = delete;
  gridliveview_t& operator=(const gridliveview_t&) = delete;

  int32_t current = 0;
  Version received;  // stamp of the last accepted frame
  Version decoded;   // stamp of the frame images[current] came from
  // images[current] may be a reduced decode (libjpeg's 1/8, 1/4 or 1/2) of
  // its frame, so a caller wanting more decodes the frame again.
  bool reduced = false;
  buffer_t frame;
  image_t images[2];
  bool valid[2] = {false, false};
  // Frames counted as they are kept: the one images[current] came from, and
  // the newest handed out to be decoded on another thread (grid_liveview.h).
  uint64_t sequence = 0;
  uint64_t decoded_sequence = 0;
  uint64_t out_sequence = 0;
};

// A grid task keeps the header of the request it answers.
typedef task_t<msg_t> gridtask_t;

// A request handler: completes the task's own part exactly once (see
// grid_task_done) and may forward requests with grid_send meanwhile.
typedef bool (*gridrequest_fn)(grid_t& grid, gridnode_t& node, const msg_t* request, gridtask_t* task);
// Writes the fields of a task's success reply when the task is answered (after
// every part of it is done); false, with the reason, makes it the failure reply.
typedef bool (*gridreply_fn)(grid_t& grid, msgbuilder_t& b, uint32_t mapping, String& why);

struct gridbatch_t;

class grid_t {
 public:
  grid_t();
  virtual ~grid_t();
  grid_t(const grid_t&) = delete;
  grid_t& operator=(const grid_t&) = delete;

  std::unordered_map<uint32_t, gridnode_t*> nodes_by_key;  // string_hash of the key -> first node
  array_t<gridnode_t*> nodes;
  array_t<gridlistener_t*> listeners;
  int32_t network_nodes = 0;
  stopwatch_t ping_timer;
  stopwatch_t local_node_timer;
  stopwatch_t bandwidth_timer;
  msgbuilder_t builder;
  bool counts_dirty = true;
  bool node_counts_dirty = true;
  bool disk_dirty = true;
  // What the warnings were last read at: the commit counts of the tables they
  // read, the local node and the connected cameras (ids in order); while none
  // moves, the warning queries would give the same answer.
  bool warnings_read = false;
  uint64_t warnings_nodes = 0;
  uint64_t warnings_cameras = 0;
  uint64_t warnings_properties = 0;
  int64_t warnings_local_node = 0;
  std::vector<int64_t> warnings_connected;
  int64_t bulb_timer_ms = -1;
  gridnode_t* handler_requestnode = nullptr;
  gridnode_t* handler_replynode = nullptr;
  gridnode_t* handler_eventnode = nullptr;
  // While a network node's reply is handled: the header of the pending request
  // it answers (taken off the node's list on receipt); null when it answers none.
  const msg_t* handler_answered = nullptr;
  gridnode_t* relay_node = nullptr;
  gridnode_t* local_node = nullptr;
  gridnode_t* backup_node = nullptr;
  gridbackuplook_t backup_look;
  gridbackupwaits_t backup_waits;
  String local_address;
  String local_endpoint;
  String local_mac_address;
  gridoptions_t options;
  // Puts every number of options taken from outside (a SetOptions request,
  // a Master's options) back in its range before anything uses them: the
  // ranges are the application's, which installs this at start.
  void (*check_options)(gridoptions_t& options) = nullptr;
  gridwarnings_t warnings;
  gridsummary_t summary;
  uint32_t sequence_num = 0;
  uint32_t batch_num = 0;
  // A number was set (by a user, a request or a peer, not raised by a photo)
  // since the application last took note: it keeps the number at once, so a
  // start after a crash does not go back past the set number.
  bool numbering_set = false;
  uint64_t mem_usage = 0;  // bytes in core blocks, sampled once a second
  Version change_stamp;
  std::unordered_map<int64_t, std::unique_ptr<gridliveview_t>> liveview_slots;
  int64_t liveview_frame_ticks = 0;  // counter at the last frame kept; 0 before any
  msgnode_t node_grid;
  msgnode_t node_lvevent;
  msgnode_t node_relayevent;
  msgnode_t node_networkevent;
  tasklist_t<msg_t> tasks;
  gridtask_t* task = nullptr;
  // Why an open task failed, by mapping: its failure reply names it. The first
  // reason given is kept; the entry goes when the task is answered.
  std::unordered_map<uint32_t, String> task_errors;
  // What an open task's success reply carries, by mapping (see gridreply_fn).
  // The entry goes when the task is answered.
  std::unordered_map<uint32_t, gridreply_fn> task_replies;
  // This computer's part of an open task that waits for every other part: run
  // in order when the task is answered and every part succeeded, before its
  // reply is built; the first that fails makes it the failure reply with its
  // reason. A task that failed elsewhere drops them: nothing of it is done
  // here. They change rows and files only (no requests).
  std::unordered_map<uint32_t, std::vector<std::function<bool(grid_t&, String&)>>> task_finishers;
  // While a camera request whose reply is made of the cameras that took part
  // is handled (count_cameras): grid_send_cameras routes it by the present
  // cameras (neither Absent nor Lost) this table gives each node; for a
  // request that needs a connected camera (count_connected) only the
  // connected ones, and of those only the ones with a trigger index
  // (count_triggerable) for a timed release.
  bool count_cameras = false;
  bool count_connected = false;
  bool count_triggerable = false;
  // The computers holding a selected photo that the last photo request of
  // several photos routed could not reach (grid_send_photos).
  std::vector<int64_t> holders_unreached;
  // The camera requests whose reply is made of the cameras that took part, by
  // mapping: what each camera thread here and each peer that was a part says
  // took part (GRIDPARAM_CamerasReached) added as it answers; an answer that
  // says nothing adds none. For a peer's request, the sum of this computer's
  // camera threads' answers, for its reply. The entry goes when the task is
  // answered.
  std::unordered_map<uint32_t, uint32_t> task_cameras;
  // Of those, how many answers of computers told aside each still waits for
  // (grid_send_aside_counted). The entry goes when the task is answered.
  std::unordered_map<uint32_t, uint32_t> task_asides;
  std::unordered_map<uint16_t, gridrequest_fn> request_handlers;
  gridstatements_t statements;
  // Photos being pulled from network nodes, by PhotoId (in id order, so the
  // oldest queued photo starts first); the count of Active ones and the
  // progress in percent as of the last tick.
  std::map<int64_t, std::unique_ptr<gridtransfer_t>> transfers;
  int32_t transfers_active = 0;
  int32_t transfer_progress = 0;
  // Photos refused for their size: each is asked for again whenever its row
  // changes, and its refusal is logged only the first time.
  std::set<int64_t> transfers_too_large;
  // Cameras of other computers renamed, regrouped or turned here, by CameraId:
  // the records of their computer do not bring back the old name, group or
  // orientation until one carries the new ones.
  std::set<int64_t> camera_names_unsent;
  // Nodes removed while one of their own messages was being handled; released
  // at the next tick.
  std::vector<gridnode_t*> removed_nodes;
  // The camera records of the dispatch under way, written in one transaction
  // (grid_batch_begin); made at grid_open.
  gridbatch_t* batch = nullptr;
  // Photos of this computer's cameras whose rows have committed since the
  // camera thread was last told (grid_send_kept_photos).
  std::vector<std::string> kept_photos;
  // The download and fallback folders this computer saved photos into, as
  // read from the file named photo_folders_file (grid_photo_folders); and the
  // folders the options named earlier in this run, where a save begun before
  // the change may still land.
  std::vector<std::string> photo_folders;
  std::string photo_folders_file;
  std::vector<std::string> earlier_folders;
  // The cause of the latest failed backup (grid_backup_failure).
  String backup_failure;
};

// --- object and tick ----------------------------------------------------------
void grid_open(grid_t& grid);
void grid_close(grid_t& grid);
void grid_update(grid_t& grid);
void grid_add_listener(grid_t& grid, gridlistener_t* listener);
void grid_remove_listener(grid_t& grid, gridlistener_t* listener);
const gridwarnings_t* grid_warnings(grid_t& grid);
const gridsummary_t* grid_network_summary(grid_t& grid);
const gridoptions_t* grid_options(grid_t& grid);
uint32_t grid_sequence_num(const grid_t& grid);
uint32_t grid_batch_num(const grid_t& grid);
bool grid_camera_is_connected(grid_t& grid, int64_t cameraId);
bool grid_camera_is_attached(grid_t& grid, int64_t cameraId);
void grid_set_local_address(grid_t& grid, const string_t& address, const string_t& endpoint);
void grid_set_local_mac_address(grid_t& grid, const string_t& address);
void grid_on_message(msgnode_t& node, const msg_t* msg, void* userctx);
void grid_update_node_counts(grid_t& grid);
void grid_update_camera_counts(grid_t& grid);
void grid_update_warnings(grid_t& grid);
void grid_update_local_node(grid_t& grid);
// The change bits the application tick derives from the grid between two
// passes: 0x100 bandwidth (a NaN counts as changed), 0x200 camera counts, 0x400
// node counts, 0x800 transfer counts, 0x1000 camera lost (the flag came on or
// more cameras are lost than before; never for a camera coming back).
enum : uint32_t {
  GRIDCHANGE_Bandwidth = 0x100,
  GRIDCHANGE_Cameras = 0x200,
  GRIDCHANGE_Nodes = 0x400,
  GRIDCHANGE_Transfers = 0x800,
  GRIDCHANGE_CameraLost = 0x1000,
};
uint32_t grid_summary_changes(const gridsummary_t& before, bool lost_before, const gridsummary_t& now, bool lost_now);
// The local node's memory row is rewritten only beyond 65536 bytes of change.
bool grid_memory_changed(uint64_t stored, uint64_t now);
void grid_update_bandwidth(grid_t& grid);

// --- one transaction per dispatch ---------------------------------------------------
// Between begin and end (the tick's dispatches) the camera and photo records of
// this computer's threads are taken as they come and written at the end, in
// order, in one write transaction, each record a savepoint of it; the events
// announcing their rows, and what else handling them does
// (grid_after_commit), wait until it has committed. A local thread's reply
// that only completes a task is handled at once, ahead of the records still
// waiting; any other message arriving while records wait is handled in its
// turn after them (outside a dispatch, after all of them), and any other
// transaction begun on the main thread's connection commits the batch first,
// so that everything else is seen in the order it happened. A batch whose
// commit fails is written again record by record.
void grid_batch_open(grid_t& grid);
void grid_batch_close(grid_t& grid);
void grid_batch_begin(grid_t& grid);
// Writes every waiting record.
void grid_batch_end(grid_t& grid);
// Writes waiting records until the budget has passed (at least one); the rest
// wait, in order, for the next dispatch or grid_batch_write.
void grid_batch_end_within(grid_t& grid, int64_t micros);
void grid_batch_write(grid_t& grid);
// Records are waiting to be written: the tick must not sleep.
bool grid_batch_waiting(const grid_t& grid);
// Nothing of the grid's own runs on a clock finer than its second timers: no
// task open (a timed exposure is one), no photo transfer, no records
// waiting, no live view (no frame kept for GRID_LIVEVIEW_IDLE_MS; the slots of
// cameras that once sent frames stay). Whatever else comes arrives as a
// message and wakes the tick, so an idle tick may wait longer.
constexpr int64_t GRID_LIVEVIEW_IDLE_MS = 1000;
bool grid_is_idle(const grid_t& grid);
void grid_batch_commit(grid_t& grid);
// A reply that only completes its task (no handling of its own).
bool grid_reply_only_completes(const msg_t* msg);
// Whether the batch took the message (it handled it); false: handle it as usual.
bool grid_batch_receive(grid_t& grid, gridnode_t& node, const msg_t* msg);
// Whether the event was kept for the batch's commit; false: send it now.
bool grid_batch_hold_event(grid_t& grid, const msg_t* event, bool from_network);
// Runs the action now, or in its turn once the open batch has committed (a
// failed batch drops it: its records are then handled again, one by one).
void grid_after_commit(grid_t& grid, std::function<void()> action);

// --- announcements ----------------------------------------------------------------
// Each marks the summaries for recounting; with publish, the event goes out when
// anybody would receive it (grid_can_send).
void grid_publish_camera_updated(grid_t& grid, int64_t cameraId, uint32_t flags, uint32_t value_mask,
                                 uint32_t range_mask, bool publish);
void grid_publish_node_updated(grid_t& grid, int64_t nodeId, bool publish);
void grid_publish_photo_updated(grid_t& grid, int64_t photoId, bool publish);
void grid_publish_liveview_updated(grid_t& grid, int64_t cameraId, const buffer_t& frame);
void grid_publish_options_updated(grid_t& grid, bool notify);
void grid_relay_custom_text(grid_t& grid, const string_t& text);
void grid_notify_warnings(grid_t& grid);
// The photo now has its file on this computer.
void grid_photo_saved(grid_t& grid, int64_t photoId);
// Tells the camera thread which saved photos' rows have committed (one
// request for all of them): a camera removes a photo only after that, so a
// crash between the file and its row leaves the photo on the camera.
void grid_send_kept_photos(grid_t& grid);

// --- camera and photo records -------------------------------------------------------
// Every update flag and every property: a whole record (GetCamera, Synchronise).
constexpr uint32_t GRID_AllCameraFlags =
    CAMERAUPDATEFLAG_Status | CAMERAUPDATEFLAG_Metadata | CAMERAUPDATEFLAG_DeviceInfo |
    CAMERAUPDATEFLAG_PropertyValue | CAMERAUPDATEFLAG_PropertyRange | CAMERAUPDATEFLAG_Power |
    CAMERAUPDATEFLAG_DateTime | CAMERAUPDATEFLAG_Capture | CAMERAUPDATEFLAG_Autofocus |
    CAMERAUPDATEFLAG_LiveviewStatus | CAMERAUPDATEFLAG_Video | CAMERAUPDATEFLAG_Bulb | CAMERAUPDATEFLAG_MirrorLockup |
    CAMERAUPDATEFLAG_MemoryCard | CAMERAUPDATEFLAG_ShutterButton | CAMERAUPDATEFLAG_PowerZoom;
constexpr uint32_t GRID_AllProperties = (1u << GRID_NUM_PROPERTIES) - 1;
bool grid_write_camera(msgbuilder_t& builder, int64_t cameraId, uint32_t flags, uint32_t value_mask,
                       uint32_t range_mask);
bool grid_read_camera_model(ob::CameraModelRecord& model, const msgdata_t* data);
bool grid_read_camera_metadata(grid_t& grid, ob::CameraMetadataRecord& meta, const msgdata_t* data);
bool grid_read_camera(grid_t& grid, ob::CameraRecord& camera, ob::CameraModelRecord& model,
                      ob::CameraMetadataRecord& meta, std::vector<ob::CameraPropertyRecord>& props,
                      const msgdata_t* data, uint32_t& flags, uint32_t& value_mask, uint32_t& range_mask);
bool grid_write_camera_rows(grid_t& grid, uint32_t flags, ob::CameraRecord& camera, ob::CameraModelRecord& model,
                            ob::CameraMetadataRecord& meta, std::vector<ob::CameraPropertyRecord>& props);
// A camera record from `source` (a CameraUpdated event or a synchronisation).
void grid_upsert_camera(grid_t& grid, const string_t& key, gridnode_t* source, const msgdata_t* data);
bool grid_write_photo(grid_t& grid, msgbuilder_t& builder, const ob::PhotoRecord& photo);
bool grid_read_photo(grid_t& grid, ob::PhotoRecord& photo, const msgdata_t* data, bool local);
bool grid_upsert_photo_row(grid_t& grid, ob::PhotoRecord& photo);
void grid_upsert_photo(grid_t& grid, const string_t& uuid, gridnode_t* source, const msgdata_t* data);

// --- selections ----------------------------------------------------------------------
void grid_camera_ids(grid_t& grid, const ob::CameraSelection& selection, std::vector<int64_t>& out);
void grid_node_ids(grid_t& grid, const ob::NodeSelection& selection, std::vector<int64_t>& out);
void grid_photo_ids(grid_t& grid, const ob::PhotoSelection& selection, std::vector<int64_t>& out);
void grid_barcode_ids(grid_t& grid, const ob::BarcodeSelection& selection, std::vector<int64_t>& out);
bool grid_write_camera_selection(grid_t& grid, msgbuilder_t& builder, const ob::CameraSelection& selection);
bool grid_write_node_selection(grid_t& grid, msgbuilder_t& builder, const ob::NodeSelection& selection);
bool grid_write_photo_selection(grid_t& grid, msgbuilder_t& builder, const ob::PhotoSelection& selection);
bool grid_read_camera_selection(grid_t& grid, const msgdata_t* data, ob::CameraSelection& selection);
bool grid_read_node_selection(grid_t& grid, const msgdata_t* data, ob::NodeSelection& selection);
bool grid_read_photo_selection(grid_t& grid, const msgdata_t* data, ob::PhotoSelection& selection);
// Single: the owning node; Multiple nodes: each listed node; other modes but
// None: every node, whose filters (grid_send) decide.
void grid_send_cameras(grid_t& grid, const ob::CameraSelection& selection, msg_t* request);
void grid_send_nodes(grid_t& grid, const ob::NodeSelection& selection, msg_t* request);
void grid_send_photos(grid_t& grid, const ob::PhotoSelection& selection, msg_t* request);

// --- live view ------------------------------------------------------------------------
void grid_liveview_tick(grid_t& grid);
// Keeps at most one frame per camera and tick and announces it.
void grid_store_liveview_frame(grid_t& grid, int64_t cameraId, const buffer_t& jpeg);
// The camera's current picture (decoded on first ask after a new frame) and its
// stamp in `out`; none before the first good frame. A caller that shows the
// picture small asks for at least min_width x min_height pixels (0 x 0 = the
// frame's full size): the frame is then decoded at the smallest of libjpeg's
// scalings giving that, and decoded again, larger, when a later caller of the
// same frame asks for more. The picture is never smaller than asked unless the
// frame is. `out` moves only with a new frame, not with such a re-decode.
const image_t* grid_liveview_frame(grid_t& grid, int64_t cameraId, Version& out, uint32_t min_width = 0,
                                   uint32_t min_height = 0);

// --- synchronisation --------------------------------------------------------------------
bool grid_handle_ping_request(grid_t& grid, gridnode_t& node, const msg_t* request, gridtask_t* task);
bool grid_handle_synchronise_request(grid_t& grid, gridnode_t& node, const msg_t* request, gridtask_t* task);
void grid_handle_ping_reply(grid_t& grid, gridnode_t& node, const msg_t* reply);
void grid_handle_synchronise_reply(grid_t& grid, gridnode_t& node, const msg_t* reply);
void grid_synchronise_node(grid_t& grid, gridnode_t& node);
// A NodeUpdated event or NodeInfo record: a peer in a mode this computer does
// not accept only updates a node already known.
bool grid_handle_node_info(grid_t& grid, gridnode_t& source, const msgdata_t* data);
// The records of a synchronisation reply (an Array or one record).
bool grid_handle_data(grid_t& grid, gridnode_t& node, const msgdata_t* data);
// Takes over the application's options (and the five network values) and
// hands them to the nodes; the local node's row takes the name, the network
// mode and the live-view consumer flag.
// A folder it holds that is not absolute is refused (the one held before stays,
// with a Warning): it would follow the program's working folder.
void grid_set_options(grid_t& grid, const gridoptions_t& options);
// A value for the folder option `id` (DownloadPath, FallbackPath, BackupPath):
// an absolute folder, or empty for the fallback and backup folders (none).
bool grid_folder_option_is_valid(uint16_t id, const string_t& value);
// The three folder options of a record, in that order; and putting back the
// earlier value of each that changed to one that is not valid.
void grid_folders_of(const gridoptions_t& options, String (&out)[3]);
void grid_keep_valid_folders(gridoptions_t& options, const String (&before)[3]);
// What the one check of the folder options found.
struct gridfolderclash_t {
  uint16_t refused = 0;  // the option refused (MSGPARAM_DownloadPath, _FallbackPath, _BackupPath); 0: none
  uint16_t with = 0;     // the option it meets; 0: a folder photos were saved into earlier
  String folder;         // that folder of photos, or the file in the way
  bool not_folder = false;  // `folder` exists and is no folder: the refused one could never be made
};
// The one check that every way of setting the download, fallback and backup
// folders goes through (SetOptions, the backup and session panels, the options
// dialog) and every backup before it is queued and copied. `folders` are the
// three (download, fallback, backup) as the setter would leave them; `set`
// tells which it sets. A backup folder set is refused where it is, links
// resolved, the download or fallback folder or one this computer saved photos
// into (grid_saved_into): a backup there could replace a photo. A download or
// fallback folder set is refused where it is the backup folder. Any folder set
// is refused where it, or the nearest of its parents that exists, is no folder
// (a file): nothing could be saved there. Folders the setter leaves are not
// held against it. True when accepted.
bool grid_check_folders(grid_t& grid, const String (&folders)[3], const bool (&set)[3], gridfolderclash_t& clash);
// The refusal in words for a reply or a log line.
void grid_folder_clash_text(const gridfolderclash_t& clash, string_t& out);
// The nearest of the absolute `folder` and its parents that exists, when that
// is no folder (a file, a device): the folder could never be made. Empty
// otherwise, and for a relative folder.
String grid_file_in_the_way(const string_t& folder);
// grid_check_folders for the folders a SetOptions request sets over the grid's
// options: true, naming the refusal in `error`, when it is refused.
bool grid_folder_request_refused(grid_t& grid, const msgdata_t* data, string_t& error);
// SetOptions to the local node (with its folders) and to the other nodes, then
// OptionsUpdated; notify calls the options listeners.
void grid_send_options(grid_t& grid, bool notify);

// --- nodes registry -------------------------------------------------------------
gridnode_t* grid_find_or_add_node(grid_t& grid, const string_t& key, bool create, bool network, bool local);
gridnode_t* grid_add_node(grid_t& grid, const string_t& key, const string_t& name);
// A network node's key is its computer's IPv4 address in its one written form
// (never "any", broadcast or multicast; the node network is IPv4 only, and an
// IPv4-mapped IPv6 address is a second spelling); its endpoint is
// "tcp://<address>:<port>". Nothing else makes or keeps a row.
bool grid_node_address_is_valid(const string_t& address);
bool grid_node_endpoint_is_valid(const string_t& address, const string_t& endpoint);
// Creates a network node only for a valid address (grid_node_address_is_valid).
gridnode_t* grid_add_network_node(grid_t& grid, const string_t& key, bool create);
gridnode_t* grid_open_local_node(grid_t& grid);
gridnode_t* grid_find_node(grid_t& grid, int64_t nodeId);
gridnode_t* grid_find_node_by_camera(grid_t& grid, int64_t cameraId);
gridnode_t* grid_find_node_by_photo(grid_t& grid, int64_t photoId);
int64_t grid_node_id_by_key(grid_t& grid, const string_t& key);
String grid_node_key_by_id(grid_t& grid, int64_t nodeId);
gridnode_t* grid_local_node(grid_t& grid);
int64_t grid_local_node_id(grid_t& grid);
bool grid_is_local(const gridnode_t* node);
bool grid_is_local_node_id(grid_t& grid, int64_t nodeId);
void grid_attach_node(gridnode_t* node, const string_t& endpoint, uint32_t dst_id, msgsocket_send_fn send,
                      gridnode_detach_fn on_detach, void* connection);
void grid_disconnect_node(gridnode_t* node);
void grid_discard_node_requests(gridnode_t* node);
// Detaches every selected network node so the node network attaches it anew.
void grid_reconnect_nodes(grid_t& grid, const ob::NodeSelection& selection);
// Forgets a network node and its row (the node network's removal of a peer);
// nothing is sent to other computers.
void grid_remove_node(grid_t& grid, gridnode_t* node);
// Releases the blocks of nodes removed while they were in use.
void grid_release_removed_nodes(grid_t& grid);
void grid_set_relay_node(gridnode_t* node);
void grid_set_backup_node(gridnode_t* node);
void grid_set_node_manual(gridnode_t* node);
void grid_reset_node_cameras(gridnode_t* node);
bool grid_node_is_unresponsive(gridnode_t* node);
// A peer whose session is live and answering: Ready, attached, its last
// answer within the node timeout. Its endpoint is not moved by hearsay.
bool grid_node_is_answering(gridnode_t* node);
bool grid_node_needs_reconnect(gridnode_t* node);
bool grid_mode_accepts(const grid_t& grid, uint8_t peer_mode);
void grid_ping(grid_t& grid);
bool grid_write_node_info(grid_t& grid, msgbuilder_t& builder, int64_t nodeId, bool full);
// Node values from a peer; information about this computer is ignored.
bool grid_update_node_info(grid_t& grid, const string_t& key, const msgdata_t* data);

// --- message routing -------------------------------------------------------------
bool grid_msg_begin(grid_t& grid, msgbuilder_t& builder, uint16_t id);
bool grid_msg_end(grid_t& grid, msgbuilder_t& builder, uint8_t type, msg_t** msg);
bool grid_handle_message(grid_t& grid, gridnode_t& node, const msg_t* msg);
bool grid_handle_request(grid_t& grid, gridnode_t& node, const msg_t* request);
bool grid_handle_reply(grid_t& grid, gridnode_t& node, const msg_t* reply);
bool grid_handle_event(grid_t& grid, gridnode_t& node, const msg_t* event);
void grid_set_request_handler(grid_t& grid, uint16_t id, gridrequest_fn handler);
// The handler's own part of the task is done; answers when it was the last.
void grid_task_done(grid_t& grid, gridtask_t* task, bool ok);
void grid_ack(grid_t& grid, gridtask_t* task);
bool grid_reply(grid_t& grid, const msg_t* request, msg_t* reply);
void grid_nack(grid_t& grid, const msg_t* request, msg_t* reply);
void grid_complete_task(grid_t& grid, uint32_t mapping, bool ok);
// The handler's own part failed for `reason` (logged as a Warning, cut to a
// sane length); the failure reply names it in GRIDPARAM_ErrorText.
void grid_task_fail(grid_t& grid, gridtask_t* task, const string_t& reason);
// While a request is handled (grid.task): this computer's part of it, done
// once every other part has answered and succeeded (task_finishers); false,
// and nothing kept, outside a request.
bool grid_finish_with_task(grid_t& grid, std::function<bool(grid_t&, String&)> finish);
// Keeps `reason` for the open task of `mapping` unless it has one already.
void grid_note_task_error(grid_t& grid, uint32_t mapping, const string_t& reason);
// Gives up forwarded requests that peers have sat on for the node timeout:
// each waiting task fails naming the peer (node_expire_requests).
void grid_expire_requests(grid_t& grid);
bool grid_send(grid_t& grid, gridnode_t* node, msg_t* request);
void grid_broadcast(grid_t& grid, msg_t* request);
// Sends like grid_send, but outside the request being handled: the answer is
// not waited for and cannot fail it. For a computer that holds none of what a
// request selects: it is told, but the reply is about the computers that do.
bool grid_send_aside(grid_t& grid, gridnode_t* node, msg_t* request);
// grid_send_aside for a camera request of this computer: the request being
// handled also waits for this answer, which counts the cameras the node says
// took part but never fails it, and a node that leaves or sits on it counts
// none. Once no part but such answers is left, the reply is made at once if a
// camera took part (or a part failed): only a reply of no camera waits for them.
bool grid_send_aside_counted(grid_t& grid, gridnode_t* node, msg_t* request);
// A request sent by grid_send_aside_counted for the task of `mapping` was
// answered (`reply`), or given up (null): its cameras are counted, and the
// task is answered when nothing else is left.
void grid_aside_done(grid_t& grid, uint32_t mapping, const msg_t* reply);
// grid_broadcast, where only the local nodes and the network nodes whose
// NodeId is in `holders` are parts of the request being handled; every other
// network node gets the request aside. Returns the NodeIds of the holders the
// request could not reach (not Ready, or a connection that takes nothing).
std::vector<int64_t> grid_broadcast_to_holders(grid_t& grid, msg_t* request, const std::vector<int64_t>& holders);
bool grid_can_send(const grid_t& grid, uint8_t type);
bool grid_publish_event(grid_t& grid, msg_t* event);
// Sends an event to the API, the live-view consumers and (unless it came from
// the node network) the peers.
bool grid_send_event(grid_t& grid, msg_t* event, bool from_network);
// Request handler that forwards the request to every node that takes it.
bool grid_forward_request(grid_t& grid, gridnode_t& node, const msg_t* request, gridtask_t* task);
