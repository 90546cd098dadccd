#pragma once
// CameraContext: the state that the threads working on cameras share in one
// process: the last options snapshot (OptionsInfo), the photo numbering (next
// sequence number, batch number) and the compiled barcode camera filter. One
// mutex guards the block for the whole of every operation.
//
// The handle binds to the process-wide block; the camera and transfer threads
// construct it with open = true, the shutdown code binds without opening. The
// first open also installs the device sessions' settings table
// (mtpdevice_set_session_settings), through which sessions read the options.
#include <cstdint>

#include "ob/camera/camera_camera.h"
#include "ob/core/core_string.h"
#include "ob/db/schema_records.h"
#include "ob/mtp/mtp_camera.h"

namespace ob {

class CameraContext {
 public:
  explicit CameraContext(bool open);
  virtual ~CameraContext();

  void open();
  // Destroys the options, empties the filter text and frees the compiled filter.
  void close();
  bool isOpen() const;
  bool setOptions(const msg_t* request);
  void setSequenceNum(uint32_t num);
  void setBatchNum(uint32_t num);
  uint32_t batchNum() const;
  uint32_t nextSequenceNum() const;

  bool autoConnect() const;
  bool autoSynchroniseTime() const;
  bool autoImport() const;
  bool addMetadataToPhotos() const;
  uint32_t defaultLiveviewFPS() const;
  uint32_t defaultVideoFPS() const;
  void downloadPath(string_t& out) const;
  void fallbackPath(string_t& out) const;
  void barcode(string_t& out) const;
  void propertyDefault(uint8_t propType, string_t& out) const;
  void metadataMapping(const string_t& key, string_t& out) const;
  void expandMetadata(const camera_t& camera, const PhotoRecord& photo, const string_t& mapping,
                      string_t& out) const;
  // Numbers and names a new photo; `primary` is the first photo of the same
  // capture (its numbers are shared) or null.
  void assignPhotoName(camera_t& camera, const PhotoRecord* primary, PhotoRecord& photo);
  void renamePhotoWithBarcode(camera_t& camera, PhotoRecord& photo);
  bool barcodeScanSettings(const camera_t& camera, bool& restrict, string_t& formats);

  static uint32_t metadataMappingCount();
  static const string_t& metadataMappingName(uint32_t index);
  static const string_t& metadataMappingLabel(uint32_t index);
  static const string_t& metadataMappingNone();
};

}  // namespace ob

