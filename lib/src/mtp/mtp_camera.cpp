/*
 * Sets up and tears down a camera_t and classifies its status codes. camera_init puts each owned
 * string, buffer and array into a valid empty state and camera_free releases that same set, so a
 * new owning member has to be added to both.
 */
#include "ob/mtp/mtp_camera.h"

void camera_init(camera_t& obj) {
  string_init(obj.key);
  string_init(obj.serial_number);
  string_init(obj.model);
  string_init(obj.make);
  obj.status = CAMERASTATUS_Absent;
  obj.num_cards = 0;
  obj.batch_num = 0;
  obj.datetime_offset = 0;
  obj.download_rate = 0;
  obj.num_photos_taken = obj.num_photos_failed = 0;
  obj.num_downloads_complete = obj.num_downloads_failed = 0;
  obj.num_autofocus = 0;
  obj.photos_per_capture = 1;
  obj.capture = {};
  obj.autofocus = {};
  obj.power_source = CAMERAPOWERSOURCE_Unknown;
  obj.battery_level = 0;
  obj.liveview = {};
  buffer_init(obj.liveview_image);
  obj.video = {};
  obj.bulb = {};
  obj.mirrorlockup = {};
  obj.shutterbutton = {};
  obj.powerzoom = {};
  for (uint32_t i = 0; i < CAMERA_NUM_PROPERTIES; ++i) {
    cameraproperty_t& p = obj.properties[i];
    // mtpcameraproperty_bind_standard picks its table row by this type, so slot and type must stay
    // equal.
    p.type = uint8_t(i);
    p.writable = false;
    // -1 means no entry of range is selected.
    p.index = -1;
    string_init(p.value);
    stringarray_init(p.range);
  }
}

void camera_free(camera_t& obj) {
  string_free(obj.key);
  string_free(obj.serial_number);
  string_free(obj.model);
  string_free(obj.make);
  buffer_free(obj.liveview_image);
  for (cameraproperty_t& p : obj.properties) {
    string_free(p.value);
    stringarray_free(p.range);
  }
}

// Depends on the numeric order of the CAMERASTATUS values: one inserted between Ready and Error
// counts as connected.
bool CameraStatus_is_connected(uint8_t status) {
  return status >= CAMERASTATUS_Ready && status <= CAMERASTATUS_Error;
}

bool CameraStatus_is_attached(uint8_t status) {
  return status >= CAMERASTATUS_Disconnected && status <= CAMERASTATUS_Error;
}

bool CameraStatus_is_lost(uint8_t status) { return status == CAMERASTATUS_Lost; }
