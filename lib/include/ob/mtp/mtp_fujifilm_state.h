#pragma once
// The Fujifilm driver's own record inside the device session
// (mtpdevice_t::fujifilm). Only the Fujifilm driver reads or writes it.
#include <cstdint>

#include "ob/core/core_datetime.h"
#include "ob/core/inline/core_array.h"
#include "ob/mtp/mtp_value.h"

struct mtpfujifilm_t {
  bool check_objects = true;        // the next poll asks the camera for new pictures
  uint16_t priority_wanted = 0;     // ControlMode's choice: 1 Camera, 2 PC; 0 before connect
  uint16_t priority = 0;            // last written to or read from the camera
  uint32_t focal_length = 0xFFFFFFFFu;  // last written to LensZoomPos; none yet
  // Live view.
  uint32_t open_capture_tid = 0;    // transaction of the running InitiateOpenCapture
  uint16_t zoom_code = 0;           // LiveZoom code in place
  uint32_t zoom_refused = 0;        // bit c: the camera refused zoom code c (< 32)
  bool focus_area_valid = false;
  int32_t focus_x = 0, focus_y = 0, focus_size = 0;  // focus-point steps from the centre
  float focus_spacing = 0.07f;      // distance of focus points, fraction of the width
  uint32_t frame_width = 0, frame_height = 0;  // size of the last live-view frame; 0: none yet
  // Release priority in AF-S / AF-C.
  bool afs_done = false, afc_done = false;
  uint16_t afs_saved = 0, afc_saved = 0;  // the camera's own values; 0: nothing to restore
  int32_t capture_state = 0;        // 0 idle, 1 waiting for focus, 2 waiting to release
  stopwatch_t capture_timer = {};   // limit of one capture
  mtpvalue_t fnumbers;              // AUINT16 list last installed for FNumber
  // Pictures whose download kept failing: they stay on the camera and the
  // object poll passes them by. `failed_handle` is the picture being retried.
  array_t<uint32_t> skipped_handles;
  array_t<uint32_t> picture_handles;  // listed when open capture began: no frames
  uint32_t failed_handle = 0;
  int32_t failed_tries = 0;
};

void mtpfujifilm_state_init(mtpfujifilm_t& obj);
void mtpfujifilm_state_free(mtpfujifilm_t& obj);
// Back to the values of a fresh session (keeps the storage of the list).
void mtpfujifilm_state_reset(mtpfujifilm_t& obj);
