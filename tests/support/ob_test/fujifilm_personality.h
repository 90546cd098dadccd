#pragma once
// A Fujifilm body for the PTP responder, as data plus one operation hook: the
// Fujifilm property table (some codes answered but not listed in DeviceInfo),
// the two-stage shutter through CaptureFunction + InitiateCapture with
// scripted AFStatus and ReleaseStatus sequences, priority (control mode),
// pictures held in camera memory and found only by GetNumObjects /
// GetObjectHandles (no events), the lens's F-number list per focal length,
// open-capture live view whose frames are JPEG objects, LiveZoom codes the
// body refuses, and the FocusPos focus drive.
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ob_test/ptp_responder.h"

namespace ob_test {

struct FujifilmOptions {
  std::string model = "X-T4";
  bool liveview = true;             // InitiateOpenCapture / TerminateOpenCapture
  bool live_zoom = true;            // lists LiveZoom (0xD01B)
  bool af_status = true;            // lists AFStatus (0xD209)
  bool battery_info = true;         // lists BatteryInfo (0xD36A)
  bool media_record = true;         // lists MediaRecord (0xD20C)
  bool af_priority = true;          // lists AFS / AFC (0xD10B / 0xD10A)
  bool focus_area_current = false;  // lists FocusAreaCurrent (0xD395)
  std::vector<int64_t> zoom_codes = {1, 2, 3, 4};
};

struct FujifilmState {
  // AFStatus after a half press: one value per read, then af_default.
  std::deque<int64_t> af_status;
  int64_t af_default = 2;
  // ReleaseStatus: one value per read, then release_default.
  std::deque<int64_t> release_status;
  int64_t release_default = 0x0200;
  // CaptureFunction value of every InitiateCapture, in order.
  std::vector<uint16_t> presses;
  uint32_t pictures = 0;                 // pictures made by full presses
  std::vector<uint8_t> picture_data = std::vector<uint8_t>(4096, 0xCD);
  std::map<int64_t, std::string> fnumber_lists;  // focal length -> F-number list text
  std::set<int64_t> refused_zoom;        // LiveZoom codes the body refuses
  int focus_refusals = 0;                // FocusPos writes refused (from now on)
  bool focus_refused_in_liveview = false;  // FocusPos refused only during open capture
  bool open_capture = false;
  std::vector<uint8_t> frame;            // JPEG of each live-view frame
  std::set<uint32_t> frame_handles;      // frames not yet deleted
  uint32_t frames_made = 0;
};

PtpPersonality fujifilm_personality(const FujifilmOptions& options, std::shared_ptr<FujifilmState> state);

}  // namespace ob_test
