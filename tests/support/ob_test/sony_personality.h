#pragma once
// A Sony Alpha body for the PTP responder: the PC-mode handshake, the extended
// device info (version and the vendor codes, which DeviceInfo does not list),
// the bulk property dataset of every property in the extended layout of the
// version (two enumeration lists with 300), value writes, and device commands
// that move the body: S1 sets the focus result, S1 + S2 take a picture that
// is announced by ObjectAdded events (two for RAW+JPEG), by the in-memory
// PendingTransfers count, or by RequestObjectTransfer; the power-zoom command
// moves ZoomInfo by a step per pulse. The live-view pseudo-object answers the
// block the test sets.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ob_test/ptp_responder.h"

namespace ob_test {

struct SonyOptions {
  std::string model = "ILCE-7M3";
  uint16_t version = 300;          // GetDeviceInfoEx protocol version
  bool bulk = true;                // lists GetDevicePropValues (0x9209)
  bool single = false;             // lists GetDevicePropDescEx (0x9203) and GetDevicePropValueEx (0x9204)
  bool commands = true;            // lists SendDeviceCommand (0x9207)
  bool pc_mode_error = false;      // SetPCMode answers General_Error
};

struct SonyState {
  enum Announce { Events, Pending, Transfer, Nothing };
  Announce announce = Events;
  int files_per_shot = 1;            // ObjectAdded events per shot
  int32_t focus_result = 2;          // FocusResult after an S1 press
  int32_t zoom_per_pulse_ms = 0;     // ZoomInfo change per millisecond of pulse (sign: tele up)
  int32_t zoom_step = 10;            // ZoomInfo change per tele pulse when zoom_per_pulse_ms is 0
  int32_t zoom_overshoot = 0;        // added beyond the target direction each pulse (oscillation)
  bool s1 = false, s2 = false;
  uint32_t shots = 0;
  std::vector<uint8_t> zoom_pulses;  // values of the power-zoom commands, stops (0) included
  std::vector<std::pair<uint16_t, uint16_t>> commands;  // every device command (control, value)
  std::vector<uint8_t> liveview_block;
  // Extra raw entries appended to the dataset after the table's (count grows).
  std::vector<std::vector<uint8_t>> extra_entries;
  // Inserted before the first entry (count grows).
  std::vector<std::vector<uint8_t>> leading_entries;
};

PtpPersonality sony_personality(const SonyOptions& options, std::shared_ptr<SonyState> state);

// One extended descriptor of an integer property in the layout of `version`.
std::vector<uint8_t> sony_entry(uint16_t code, uint16_t datatype, uint8_t getset, uint8_t status,
                                int64_t current, const std::vector<int64_t>& values, uint16_t version,
                                const std::vector<int64_t>& second_values = {});
// The bulk dataset of every property of the responder (plus the state's extra entries).
std::vector<uint8_t> sony_dataset(PtpResponder& cam, const SonyState& state, uint16_t version);

}  // namespace ob_test

namespace ob_test {

// A UMC-R10C module: the SDIO handshake (the extended device info may fail a
// number of times first), the bulk dataset with a 64-bit count, value writes,
// and control writes: S1 + S2 take a picture that the module reports through
// ShootingFileInfo (negative while the shot waits, then 0 once it was read),
// the focus indicator follows S1, a held zoom control moves ZoomInfo by a
// step at every bulk read, the movie control sets the recording state.
struct UmcState {
  int deviceinfo_failures = 0;       // GetExtDeviceInfo answers General_Error this many times
  int32_t focus_indicator = 2;       // FocusIndicator after an S1 press
  int32_t zoom_speed = 10;           // ZoomInfo change per bulk read while a zoom control is held
  bool announce_file = true;         // a shot sets ShootingFileInfo to 0x8001
  bool s1 = false, s2 = false;
  int zoom = 0;                      // +1 tele held, -1 wide held
  uint32_t shots = 0;
  std::vector<std::pair<uint16_t, uint16_t>> controls;  // every control write (code, value)
  std::vector<std::vector<uint8_t>> leading_entries;    // raw entries before the table's
};

PtpPersonality umc_personality(std::shared_ptr<UmcState> state);
// The UMC bulk dataset of every property of the responder (plus the leading entries).
std::vector<uint8_t> umc_dataset(PtpResponder& cam, const UmcState& state);

}  // namespace ob_test
