#pragma once
// The in-memory form of database rows: typed row ids (RecordId<N>) and one
// record type per table that the program reads and writes. A record holds one
// field per column of its table's full-row query, in that order; four
// <stem>_left/_top/_right/_bottom columns form one `rect` named <stem>, the
// camera properties' range_json is a Stringarray named `range`, and enumerations
// are held in one byte and stored in the database by name.
//
// A new (default-constructed) record has id -1 and the defaults listed with each
// field; records are plain values (copy shares texts until one side writes,
// move takes them over).
#include <cstdint>
#include <functional>

#include "ob/core/core_string.h"
#include "ob/core/core_vocab.h"
#include "ob/db/schema_standins.h"

namespace ob {

// --- row ids --------------------------------------------------------------------

// A row id of table N; valid above 0. Built from 0, a negative value or a NULL
// column (which reads as 0) it is -1. Ids of different tables never convert.
template <TableId N>
struct RecordId {
  static constexpr TableId table = N;

  RecordId() = default;
  explicit RecordId(int64_t v) : value(v > 0 ? v : -1) {}

  bool isValid() const { return value > 0; }
  friend bool operator==(const RecordId& a, const RecordId& b) { return a.value == b.value; }
  friend bool operator!=(const RecordId& a, const RecordId& b) { return a.value != b.value; }
  friend bool operator<(const RecordId& a, const RecordId& b) { return a.value < b.value; }

  int64_t value = -1;
};

using BarcodeId = RecordId<TABLEID_barcodes>;
using CameraMetadataId = RecordId<TABLEID_camera_metadata>;
using CameraModelId = RecordId<TABLEID_camera_models>;
using CameraPropertyId = RecordId<TABLEID_camera_properties>;
using CameraId = RecordId<TABLEID_cameras>;
using NodeId = RecordId<TABLEID_nodes>;
using PhotoId = RecordId<TABLEID_photos>;

// --- records --------------------------------------------------------------------

struct BarcodeRecord {
  BarcodeRecord() = default;
  BarcodeRecord(const BarcodeRecord&) = default;
  BarcodeRecord(BarcodeRecord&&) = default;
  BarcodeRecord& operator=(const BarcodeRecord&) = default;
  BarcodeRecord& operator=(BarcodeRecord&&) = default;
  virtual ~BarcodeRecord() = default;

  BarcodeId id;
  String uuid;
  bool is_hidden = false;
  String info;
  String format;
  String display_text;
  String date_added;
  String origin;  // "PHOTO", "APP" or "LIVEVIEW", kept as text
  rect location{};
  PhotoId photo_id;
  CameraId camera_id;
};

struct CameraRecord {
  CameraRecord() = default;
  CameraRecord(const CameraRecord&) = default;
  CameraRecord(CameraRecord&&) = default;
  CameraRecord& operator=(const CameraRecord&) = default;
  CameraRecord& operator=(CameraRecord&&) = default;
  virtual ~CameraRecord() = default;

  CameraId id;
  CameraModelId camera_model_id;
  String uuid;  // the camera key "make|model|serial"
  String serial_number;
  CameraStatus status = CAMERASTATUS_Absent;
  uint32_t batch_num = 0;
  int64_t offset_from_localtime_ms = 0;
  float download_rate = 0.0f;
  uint32_t num_photos_taken = 0;
  uint32_t num_photos_failed = 0;
  uint32_t num_downloads_complete = 0;
  uint32_t num_downloads_failed = 0;
  uint32_t num_autofocus = 0;
  uint32_t photos_per_capture = 1;
  uint32_t num_cards = 0;
  bool capture_is_supported = true;  // unlike the column's default
  bool capture_is_enabled = false;
  bool capture_is_pending = false;
  bool autofocus_is_supported = false;
  bool autofocus_is_pending = false;
  bool autofocus_is_focused = false;
  CameraPowerSource powersource = CAMERAPOWERSOURCE_Unknown;  // unlike the column's 'AC'
  int32_t battery_level = 0;
  bool video_is_supported = false;
  bool video_is_enabled = false;
  bool video_is_pending = false;
  int64_t video_elapsed_ms = 0;
  bool bulb_is_supported = false;
  bool bulb_is_enabled = false;
  bool bulb_is_pending = false;
  bool mirrorlockup_is_supported = false;
  bool mirrorlockup_is_enabled = false;
  bool mirrorlockup_is_up = false;
  bool shutterbutton_is_supported = false;
  CameraShutterButtonState shutterbutton_state = CAMERASHUTTERBUTTONSTATE_Off;
  bool powerzoom_is_supported = false;
  bool powerzoom_is_pending = false;
  int32_t powerzoom_position = 0;
  int32_t powerzoom_target = -1;
  bool liveview_is_supported = false;
  bool liveview_is_zoom_supported = false;
  bool liveview_is_dof_supported = false;
  bool liveview_is_focus_supported = false;
  bool liveview_is_enabled = false;
  bool liveview_is_zoom_enabled = false;
  bool liveview_is_dof_enabled = false;
  uint32_t liveview_num_frames = 0;
  uint32_t liveview_fps = 0;
  uint32_t liveview_videofps = 0;
  uint32_t liveview_sensor_width = 0;
  uint32_t liveview_sensor_height = 0;
  rect liveview_sensor_region{};
  rect liveview_af_region{};
  NodeId node_id;
};

struct CameraMetadataRecord {
  CameraMetadataRecord() = default;
  CameraMetadataRecord(const CameraMetadataRecord&) = default;
  CameraMetadataRecord(CameraMetadataRecord&&) = default;
  CameraMetadataRecord& operator=(const CameraMetadataRecord&) = default;
  CameraMetadataRecord& operator=(CameraMetadataRecord&&) = default;
  virtual ~CameraMetadataRecord() = default;

  CameraMetadataId id;
  CameraId camera_id;
  String name;
  String group_name;
  Orientation orientation = ORIENTATION_None;
  int32_t trigger_index = -1;
  String notes;
  String last_modified;
};

struct CameraModelRecord {
  CameraModelRecord() : supported("UNKNOWN") {}
  CameraModelRecord(const CameraModelRecord&) = default;
  CameraModelRecord(CameraModelRecord&&) = default;
  CameraModelRecord& operator=(const CameraModelRecord&) = default;
  CameraModelRecord& operator=(CameraModelRecord&&) = default;
  virtual ~CameraModelRecord() = default;

  CameraModelId id;
  String make;
  String model;
  int32_t sensor_width = 0;
  int32_t sensor_height = 0;
  int32_t release_year = 0;
  String supported;  // "YES", "NO" or "UNKNOWN"
};

struct CameraPropertyRecord {
  CameraPropertyRecord() = default;
  CameraPropertyRecord(const CameraPropertyRecord&) = default;
  CameraPropertyRecord(CameraPropertyRecord&&) = default;
  CameraPropertyRecord& operator=(const CameraPropertyRecord&) = default;
  CameraPropertyRecord& operator=(CameraPropertyRecord&&) = default;
  virtual ~CameraPropertyRecord() = default;

  CameraPropertyId id;
  CameraId camera_id;
  CameraPropertyType property_type = static_cast<CameraPropertyType>(15);  // none: names as ""
  bool is_writeable = false;
  String value;
  Stringarray range;  // column range_json, a JSON array of texts
  String last_modified;
};

struct NodeRecord {
  NodeRecord() = default;
  NodeRecord(const NodeRecord&) = default;
  NodeRecord(NodeRecord&&) = default;
  NodeRecord& operator=(const NodeRecord&) = default;
  NodeRecord& operator=(NodeRecord&&) = default;
  virtual ~NodeRecord() = default;

  NodeId id;
  String address;  // the node's key
  String endpoint;
  String name;
  GridNodeStatus status = GRIDNODESTATUS_Disconnected;
  GridNetworkMode network_mode = GRIDNETWORKMODE_P2P;
  bool is_manual = false;
  bool is_network = false;
  bool is_liveview_consumer = false;
  float transfer_rate = 0.0f;
  float mps_in = 0.0f;
  float mps_out = 0.0f;
  int32_t ping = 0;
  uint64_t disk_space = 0;
  uint64_t mem_usage = 0;
  String version;
  String platform;
  int64_t offset_from_localtime_ms = 0;
  int64_t init_ms = 0;
  String created_at;
};

struct PhotoRecord {
  PhotoRecord() = default;
  PhotoRecord(const PhotoRecord&) = default;
  PhotoRecord(PhotoRecord&&) = default;
  PhotoRecord& operator=(const PhotoRecord&) = default;
  PhotoRecord& operator=(PhotoRecord&&) = default;
  virtual ~PhotoRecord() = default;

  // A found photo, not the new record a failed lookup returns.
  bool isValid() const { return id.isValid(); }

  PhotoId id;
  String uuid;
  String owner;  // camera key of the camera that took it
  CameraId camera_id;
  NodeId node_id;
  PhotoLocation location = static_cast<PhotoLocation>(4);  // none: names as "", set before writing
  String name;
  String original_name;
  String original_path;
  String computed_name;
  String session_name;
  String date_captured;
  String origin;
  String hash;
  String barcode_info;
  String barcode_format;
  String extension;
  String aperture;
  String shutter_speed;
  String iso;
  String focal_length;
  String persistent_id;
  String filename;
  rect barcode_location{};
  ImageFormat format = IMAGEFORMAT_Unknown;
  Orientation orientation = ORIENTATION_None;
  BackupStatus backup_status = BACKUPSTATUS_None;
  uint32_t storage_id = 0;
  uint32_t width = 0;
  uint32_t height = 0;
  uint64_t num_bytes = 0;
  bool is_image = true;
  bool is_hidden = false;
  bool is_scanned = false;
  bool is_saved = false;
  uint32_t batch_num = 0;
  uint32_t sequence_num = 0;
  uint32_t session_num = 0;
  uint32_t rating = 0;
};

}  // namespace ob

// Ids as keys of hashed containers.
template <TableId N>
struct std::hash<ob::RecordId<N>> {
  size_t operator()(const ob::RecordId<N>& id) const noexcept { return std::hash<int64_t>()(id.value); }
};
