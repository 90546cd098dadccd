#pragma once
// CanonCamera: the Canon EOS dialect for the PTP responder, as data and an
// operation hook. It answers GetDeviceInfoEx (vendor events and properties
// merged into the DeviceInfo), GetEvent (records queued by the model or the
// test: property descriptions and values, allowed values, object-added and
// transfer-request records, camera status, fillers, records of any size),
// SetDevicePropValueEx (applied, and echoed as a value record), the remote
// release operations (a capture appears when the full press is let go), DoAf,
// the viewfinder frames and the movie switch. Partial reads of objects are the
// responder's own GetPartialObject.
//
// The camera must outlive the responder made from its personality.
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "ob_test/ptp_responder.h"

namespace ob_test {

typedef std::vector<uint8_t> CanonBytes;

// --- record builders (GetEvent and viewfinder records, little-endian) -----------------
CanonBytes canon_record(uint32_t type, const CanonBytes& payload);
// A record whose size field says `declared`, whatever its payload.
CanonBytes canon_record_sized(uint32_t declared, uint32_t type, const CanonBytes& payload);
CanonBytes canon_filler();  // {8, 0}
CanonBytes canon_prop_value(uint16_t code, uint32_t value);
CanonBytes canon_prop_format(uint16_t code, uint64_t packed);
CanonBytes canon_prop_text(uint16_t code, const std::string& text);
CanonBytes canon_prop_raw(uint16_t code, const CanonBytes& value);
CanonBytes canon_avail_list(uint16_t code, const std::vector<uint32_t>& values);
CanonBytes canon_avail_formats(uint16_t code, const std::vector<uint64_t>& packed);
CanonBytes canon_object_added(uint32_t handle, uint32_t size, const std::string& name,
                              uint32_t type = 0xC181);
CanonBytes canon_transfer_request(uint32_t handle, uint16_t format, uint32_t size, uint32_t type = 0xC186);
CanonBytes canon_camera_status(uint32_t status);
CanonBytes canon_focus_info(uint16_t result, uint16_t points = 1);
// A custom-function block with one group holding the given function ids.
CanonBytes canon_custom_functions(uint32_t group, const std::vector<uint32_t>& ids);
// The wire list of an image format (count, then 16, kind, size, compression).
CanonBytes canon_format_list(uint64_t packed);
void canon_append(CanonBytes& to, const CanonBytes& more);

struct CanonProp {
  uint32_t value = 0;                   // UINT32 properties
  uint64_t format = 0;                  // packed image formats (0xD120..0xD123)
  std::string text;                     // the serial number
  std::vector<uint32_t> allowed;
  std::vector<uint64_t> allowed_formats;
  bool in_dump = true;                  // reported at the first GetEvent
};

class CanonCamera {
 public:
  CanonCamera();

  // --- what the body offers (before the responder is made) ----------------------
  std::string model = "Canon EOS R5";
  std::string serial = "083021001234";
  bool has_getevent = true;
  bool has_release = true;         // RemoteReleaseOn / Off
  bool has_remote_release = false;  // the one-shot RemoteRelease
  bool has_doaf = true;
  bool has_partial = true;         // Canon_GetPartialObject listed
  bool has_deviceinfo_ex = true;
  bool has_zoom = true;
  std::map<uint16_t, CanonProp> props;
  // Standard properties the responder keeps (the rest are removed).
  std::vector<uint16_t> standard_props;

  PtpPersonality personality();

  // --- behaviour ------------------------------------------------------------------
  bool dump_on_first_event = true;     // every property described at the first GetEvent
  bool doaf_finds_focus = true;        // DoAf queues a focus-information record
  uint16_t doaf_response = 0x2001;
  uint16_t full_press_response = 0x2001;  // RemoteReleaseOn with the full button
  bool capture_transfers = true;       // false: a capture ends in status 0 alone
  bool capture_status = true;          // false: a capture reports no status record
  uint16_t capture_format = 0x3801;
  std::vector<uint8_t> capture_data = std::vector<uint8_t>(4096, 0x5A);
  std::vector<uint8_t> frame_jpeg;     // the viewfinder picture
  std::vector<CanonBytes> frame_records;  // records after the picture
  bool frame_terminator = false;

  // --- state ----------------------------------------------------------------------
  std::deque<CanonBytes> pending;      // records of the next GetEvent
  uint32_t captures = 0;
  void queue(const CanonBytes& record) { pending.push_back(record); }
  void queue_dump();
  void set(uint16_t code, uint32_t value, bool notify = true);
  uint32_t value(uint16_t code) const;

  PtpResponder* responder = nullptr;  // set by the personality's first call

 private:
  bool handle(PtpResponder& r, const PtpRequest& request, uint16_t& response);
  void capture(PtpResponder& r);
  bool dumped_ = false;
};

}  // namespace ob_test
