#pragma once
// camera_t: the state of one camera as the rest of the program sees it: the
// record at the head of every device session, which the camera service writes
// into CameraUpdated messages. cameraproperty_t: one of the fifteen camera
// settings (CameraPropertyType) as the database, the messages and the GUI see
// it: a value text, the allowed texts, a writable flag and two change stamps.
//
// The device session writes the record; other threads see it only through the
// messages built from it, or compare copies of the stamps.
#include <cstdint>

#include "ob/core/core_buffer.h"
#include "ob/core/core_config.h"
#include "ob/core/core_geometry.h"
#include "ob/core/core_string.h"
#include "ob/core/core_stringarray.h"
#include "ob/core/core_vocab.h"

constexpr uint32_t CAMERA_NUM_PROPERTIES = 15;

struct cameraproperty_t {
  uint8_t type = 0;        // CameraPropertyType; record i has type i
  bool writable = false;   // the camera accepts a new value now
  int32_t index = -1;      // position of `value` in `range`; -1 without a value
  string_t value;          // empty: unknown
  stringarray_t range;     // the allowed texts, in the binding's order
  Version value_version;   // raised on every published value change
  Version range_version;   // raised on every range change
};

struct camera_t {
  string_t key;            // CameraKey "make|model|serial"
  uint8_t status = 0;      // CameraStatus
  string_t serial_number;  // also the prefix of every log line of the device
  string_t model;
  string_t make;
  uint32_t num_cards = 0;
  uint32_t batch_num = 0;
  int64_t datetime_offset = 0;  // camera clock minus computer clock, ms
  float download_rate = 0;      // MB/s
  int32_t num_photos_taken = 0;
  int32_t num_photos_failed = 0;
  int32_t num_downloads_complete = 0;
  int32_t num_downloads_failed = 0;
  int32_t num_autofocus = 0;
  uint32_t photos_per_capture = 1;
  struct {
    bool is_supported = false;
    bool is_pending = false;
  } capture;
  struct {
    bool is_supported = false;
    bool is_pending = false;
    bool is_focused = false;
  } autofocus;
  uint8_t power_source = 2;  // CameraPowerSource: AC 0, Battery 1, Unknown 2
  int32_t battery_level = 0;
  struct {
    bool is_supported = false;
    bool zoom_supported = false;
    bool dof_supported = false;
    bool focus_supported = false;
    bool is_enabled = false;
    bool zoom_enabled = false;
    bool dof_enabled = false;
    int32_t num_frames = 0;
    uint32_t fps = 20;
    uint32_t video_fps = 20;
    uint32_t sensor_width = 0;
    uint32_t sensor_height = 0;
    rect sensor_region = {};
    rect af_region = {};
  } liveview;
  buffer_t liveview_image;
  struct {
    bool is_supported = false;
    bool is_enabled = false;
    bool is_pending = false;
    int64_t elapsed_time = 0;  // ms
  } video;
  struct {
    bool is_supported = false;
    bool is_enabled = false;
    bool is_pending = false;
  } bulb;
  struct {
    bool is_supported = false;
    bool is_enabled = false;
    bool vendor_flag = false;  // the vendor driver's own; never published
  } mirrorlockup;
  struct {
    bool is_supported = false;
    uint8_t state = 0;  // CameraShutterButtonState
  } shutterbutton;
  struct {
    bool is_supported = false;
    bool is_pending = false;
    int32_t position = 0;
    int32_t target = -1;
  } powerzoom;
  cameraproperty_t properties[CAMERA_NUM_PROPERTIES];
};

// Initial state: empty texts, status Absent, photos per capture 1, power source
// Unknown, live view rates 20, power zoom target -1, property i of type i with
// no value, no range and not writable.
void camera_init(camera_t& obj);
void camera_free(camera_t& obj);

// Ready, Busy and Error count as connected; Disconnected and above as attached.
bool CameraStatus_is_connected(uint8_t status);
bool CameraStatus_is_attached(uint8_t status);
bool CameraStatus_is_lost(uint8_t status);
inline bool camera_is_connected(const camera_t& obj) { return CameraStatus_is_connected(obj.status); }
inline bool camera_is_lost(const camera_t& obj) { return CameraStatus_is_lost(obj.status); }
