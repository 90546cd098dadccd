#pragma once
// What the camera service sends about cameras: camera_write turns the changed
// parts of a camera record into the parameters of a CameraUpdated message, and
// OptionsInfo is the camera-relevant snapshot of the user's options that
// travels with SetOptions to every camera service.
#include <cstdint>

#include "ob/core/core_msgbuilder.h"
#include "ob/core/core_string.h"
#include "ob/core/core_vcard.h"
#include "ob/mtp/mtp_camera.h"

// Live-view and video frame rates, frames per second: the options keep their
// defaults in this range, and a request that sets a rate is refused outside
// it (0 shows no frames; a rate past it would fetch frames without a pause).
constexpr uint32_t CAMERA_MAX_LIVEVIEW_FPS = 100;

// The focus modes the option DefaultFocusMode may give every camera; "Not
// set", the first, leaves each camera its own.
constexpr const char* CAMERA_FOCUS_MODES[] = {"Not set", "AF Single", "AF Continuous", "AF Auto", "MF"};

// Appends the groups selected by `flags` (CAMERAUPDATEFLAG_* bits) to the open
// message; with the property bits, the properties named by the two masks. The
// caller has opened the root object. False when the builder fails.
bool camera_write(const camera_t& camera, msgbuilder_t& builder, uint32_t flags,
                  uint32_t value_mask, uint32_t range_mask);

namespace ob {

class OptionsInfo {
 public:
  OptionsInfo();
  virtual ~OptionsInfo();
  OptionsInfo(const OptionsInfo&) = delete;
  OptionsInfo& operator=(const OptionsInfo&) = delete;

  void assign(const OptionsInfo& other);
  // Appends the option parameters; the four folders only with_paths.
  bool write(msgbuilder_t& builder, bool with_paths) const;
  // Takes every option parameter the message carries; true when any changed.
  bool read(const msg_t* msg);
  // The same from an Object of option parameters (an OptionsInfo record).
  bool readValues(const msgdata_t* data);
  // MsgDataType of an option parameter id; 11 for any other id.
  static uint8_t parameterType(uint16_t id);

  bool auto_connect = false;
  bool auto_synchronise_time = false;
  bool auto_import = false;
  bool auto_scan_barcode = false;
  bool auto_backup = false;
  bool overwrite_backup = false;
  bool add_metadata_to_photos = false;  // AddBarcodeToMetadata and AddMetadataToPhotos
  bool restrict_barcode_format = false;
  bool filter_barcode_scanning = false;
  bool reset_sequence_num_on_edit = false;
  bool reset_batch_num_on_edit = false;
  bool allow_spaces_in_filename = false;
  uint32_t session_num = 1;
  uint32_t node_timeout = 20;
  uint32_t default_liveview_fps = 20;
  uint32_t default_video_fps = 20;
  String filename_expression;
  String session_name;
  String unique_tag;
  String barcode;
  String barcode_formats;
  String metadata_mappings;
  String default_storage;
  String default_focus_mode;
  String default_control_mode;
  String download_path;
  String fallback_path;
  String backup_path;
  String application_name;
  String barcode_camera_filter;
  vcard_t barcode_fields;
};

}  // namespace ob
