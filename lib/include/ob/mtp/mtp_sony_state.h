#pragma once
// The Sony drivers' own records inside the device session: mtpdevice_t::sony
// for Alpha bodies, mtpdevice_t::umc for the UMC-R10C module. Only the driver
// of each reads or writes its record; its init resets it.
#include <cstdint>

#include "ob/core/core_datetime.h"

struct mtpsony_t {
  uint16_t protocol_version = 200;      // GetDeviceInfoEx answer; selects descriptor layout
  bool needs_handshake = false;         // a disconnect happened: the next connect repeats it
  int32_t capture_sequence = 0;         // 0 idle, 2 S1 and S2 held, 3 buttons released
  bool capture_seen = false;            // the capture produced its object(s)
  stopwatch_t capture_timer = {};       // limit of a capture sequence
  stopwatch_t powerzoom_timer = {};     // settling time after a pulse
  int32_t powerzoom_loops = 0;          // direction changes of the running move
  int32_t powerzoom_last_position = 0;
  uint8_t powerzoom_last_direction = 6; // CameraPowerZoomDirection; 6 none
  uint64_t liveview_offset = 0;         // picture start inside a live-view block
  uint64_t liveview_zoom = 0;           // last zoom value written successfully
};

struct mtpumc_t {
  int32_t af_sequence = 0;              // 1 while S1 and S2 are held for an AF capture
  bool capture_seen = false;
  stopwatch_t capture_timer = {};       // 4 s after a capture, 10 s after a bulb
  uint16_t focus_code = 0;              // focus drive control held (0 none)
  stopwatch_t focus_timer = {};
  uint8_t zoom_direction = 6;           // Tele1 0, Wide1 3, none 6
};
