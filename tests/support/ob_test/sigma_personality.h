#pragma once
// A Sigma fp body for the PTP responder, as data plus one operation hook: camera
// data groups with presence masks (reads and checksummed writes), the image
// database of numbered slots with head, tail and slot statuses, captures and AF
// drives made by SnapCommand, GetPictFileInfo2 lists, chunked picture reads
// with the length/more reply (and a read that ends early), GetCamStatus2 with
// the camera status and staged ImageIDs, settable ranges, focus and still/cine
// records, control permission, clock and live-view frames.
//
// The hook shares a SigmaState with the test, which scripts the answers and
// reads what the camera did; the responder's trace records every transaction
// (the records written are in each transaction's data).
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ob_test/ptp_responder.h"

namespace ob_test {

struct SigmaFile {
  std::string name;
  std::string type = "JPG";
  std::vector<uint8_t> data;
  uint16_t width = 6000;
  uint16_t height = 4000;
  uint32_t address = 0;
};

struct SigmaSlot {
  uint16_t status = 0;        // answered once `reads_left` status reads have passed
  uint16_t busy_status = 2;   // answered before that
  int reads_left = 0;
  uint8_t destination = 1;
  std::vector<SigmaFile> files;
};

struct SigmaState {
  // Data groups 1..5: field values by (block 0 first / 1 second, field). A
  // field is present when it has a value.
  std::map<int, uint32_t> groups[6][2];
  // Replies used instead of the model for an operation while set.
  std::map<uint16_t, std::vector<uint8_t>> raw_replies;

  // The image database. ImageIDs run 1..255; head = oldest occupied, tail =
  // next free.
  uint8_t head = 1;
  uint8_t tail = 1;
  std::map<uint8_t, SigmaSlot> slots;
  std::vector<uint8_t> cleared;  // ClearImageDBSingle parameters in order

  // What a capture makes: one file per type, the same stem.
  std::vector<std::string> capture_types = {"JPG"};
  size_t capture_bytes = 6000;
  uint16_t capture_status = 5;
  int capture_reads = 1;       // busy status reads before it
  uint16_t af_status = 0x8002;
  int af_reads = 1;
  uint32_t file_counter = 1;   // SDIM numbering
  uint32_t next_address = 0x20000000;

  // Picture reads: the most bytes one reply carries; a file whose data ends
  // at `cut_at` (more cleared there, or with `zero_at_cut` an empty reply
  // with more still set).
  uint32_t chunk_limit = 0x400000;
  int64_t cut_at = -1;
  bool zero_at_cut = false;

  // GetCamStatus2.
  uint16_t camera_status = 0;
  std::vector<uint8_t> staged;

  // GetCamCanSetInfo5: ranges by tag (values u16 as the camera sends them).
  std::map<uint16_t, std::vector<uint16_t>> ranges;
  std::vector<uint8_t> focus_modes = {1, 3, 4};
  uint16_t focus_min = 100;
  uint16_t focus_max = 1100;
  bool focus_range = true;

  // Focus and still/cine records.
  uint8_t focus_mode = 3;
  uint16_t focus_position = 500;
  uint8_t movie_mode = 1;
  bool cine_locked = false;  // the switch on the body: writes do not change it

  // Control.
  int config_api_failures = 0;         // ConfigAPI answers Device_Busy this often
  uint16_t close_response = 0x2001;
  std::vector<uint32_t> permissions;   // SetCamOpPermission values
  int bad_checksums = 0;

  std::vector<uint8_t> view_frame;
};

PtpPersonality sigma_personality(std::shared_ptr<SigmaState> state);

// The defaults of a body at rest: 1/125 s, f/2.8, ISO 100, no compensation,
// ten free frame buffers, full battery, single drive, aperture priority,
// evaluative metering, auto white balance, JPEG Fine, 5500 K.
void sigma_default_groups(SigmaState& state);

// Record builders shared with the fuzz tests and benchmarks.
std::vector<uint8_t> sigma_group_reply(int group, const std::map<int, uint32_t> fields[2]);
std::vector<uint8_t> sigma_pictfile_reply(const std::vector<SigmaFile>& files);
struct SigmaTag {
  uint16_t tag;
  uint16_t type;
  std::vector<uint8_t> data;  // element bytes; inline when they fit in four
  uint32_t count;
};
std::vector<uint8_t> sigma_tag_reply(const std::vector<SigmaTag>& tags);

}  // namespace ob_test
