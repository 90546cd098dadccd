#pragma once
// mtpsigma_t: the Sigma fp driver's own state inside a device session (the
// session's `sigma` member). Only the Sigma driver (mtp_sigma.h) touches it;
// mtpsigma_init resets it. It owns no heap memory.
#include <cstdint>

#include "ob/core/core_datetime.h"

// One file of a picture handed to the session, busy until its download ends.
struct mtpsigma_image_t {
  uint32_t handle = 0;  // object handle made for the file; 0: record free
  uint8_t image_id = 0;
  uint32_t address = 0;  // where the file lies in camera memory
  uint32_t size = 0;
  char name[32] = {};    // camera file name, truncated
};

// A settable range of GetCamCanSetInfo5 (exposure values in 1/256 EV).
struct mtpsigma_range_t {
  uint8_t present = 0;
  uint8_t has_range = 0;
  int16_t minimum = 0;
  int16_t maximum = 0;
  int16_t step = 0;
};

constexpr uint32_t MTPSIGMA_NUM_IMAGES = 16;
constexpr uint32_t MTPSIGMA_NUM_RANGES = 5;

struct mtpsigma_t {
  uint32_t capture_state = 0;  // 0 idle, 1 capture sent, 2 AF drive sent, 3 capture confirmed
  uint8_t capture_ok = 0;
  uint8_t capture_image_id = 0;  // database tail when the capture or AF drive was sent
  uint8_t app_control = 0;       // the computer holds the camera (ControlMode App)
  uint8_t hold_on_camera = 0;    // Storage Buffer: pictures stay on the camera
  uint64_t holding_key = ~0ull;  // last state of the Buffer-mode holding line
  stopwatch_t capture_timer = {};
  uint32_t next_handle = 1;
  mtpsigma_image_t images[MTPSIGMA_NUM_IMAGES];
  char recent_names[16][32] = {};  // names last downloaded
  uint8_t recent_index = 0;
  uint8_t camera_data[16] = {};    // settings cache; byte 0 is 1 once filled
  mtpsigma_range_t ranges[MTPSIGMA_NUM_RANGES];
  uint8_t focus_mode = 0;
  uint8_t movie_mode = 0;          // 1 still, 2 cine
  uint16_t focus_position = 0;
  uint8_t focus_modes[4] = {};
  uint8_t focus_mode_count = 0;
  uint8_t frame_buffer_free = 0;
  bool frame_buffer_known = false;
  bool stall_timer_started = false;
  bool lockup = false;
  uint32_t stall_state = 0;        // head << 24 | tail << 16 | status of the last busy check
  uint64_t stall_key = ~0ull;
  stopwatch_t stall_timer = {};
  stopwatch_t lost_frame_timer = {};
};
