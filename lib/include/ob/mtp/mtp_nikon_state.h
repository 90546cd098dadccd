#pragma once
// The Nikon driver's own record inside the device session (mtpdevice_t::nikon).
// Only the Nikon driver reads or writes it; mtpnikon_init resets it.
#include <cstdint>

struct mtpnikon_t {
  int32_t liveview_offset = 384;        // JPEG start in a live-view block; -1: search
  int32_t liveview_header_offset = 8;   // start of the twelve big-endian header words
  uint32_t sdram_handle = 0;            // handle of every buffered object; 0: the event's
  int32_t af_area_saved = -1;           // AF area mode replaced during live view; -1 none
  int32_t liveview_size = 3;            // preferred live-view image size value
  int32_t liveview_zoom = 1024;         // zoom value the zoom hooks look for
  uint16_t header[12] = {};             // last live-view header, host order
  bool video_liveview = false;          // live view went on for a movie and goes off with it
  bool in_appmode = false;              // an application-mode write is running
  bool storage_locked = false;          // live view or a movie holds the Storage property
  int32_t storage_override = -1;        // CameraStorage the camera cannot select itself
  uint8_t recording_media = 3;          // 0 card, 1 buffer, 2 both; 3 not known
  uint16_t device_state = 0x2001;       // last DeviceReady answer
};
