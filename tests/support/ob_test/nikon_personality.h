#pragma once
// A Nikon body for the PTP responder, as data plus one operation hook: the
// vendor operations, events and properties, the DeviceReady answer sequence,
// the GetEvent queue (events are not offered on the interrupt channel), SDRAM
// and card captures, live-view blocks (header at a per-model offset, twelve
// big-endian words, the JPEG at a configurable offset) and movie start and stop.
//
// The hook shares a NikonState with the test, which scripts the answers and
// reads what the camera did; the responder's trace records every transaction.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "ob_test/ptp_responder.h"

namespace ob_test {

struct NikonOptions {
  std::string model = "D850";
  bool media_capture = true;     // lists InitiateCaptureRecInMedia (0x9207)
  bool sdram_capture = true;     // lists InitiateCaptureRecInSdram (0x90C0)
  bool liveview = true;          // live-view operations and properties
  bool movie = true;             // StartMovieRecInCard / EndMovieRec
  bool zoom_area = true;         // LiveViewZoomArea (else LiveViewImageZoomRatio)
  bool vendor_prop_codes = true; // vendor properties only through GetVendorPropCodes
  bool application_mode = true;  // lists ApplicationMode (0xD1F0)
  bool recording_media = true;   // lists RecordingMedia (0xD10B)
};

struct NikonState {
  std::deque<uint16_t> ready_answers;  // DeviceReady answers in order, then ready_default
  uint16_t ready_default = 0x2001;
  // GetEvent: when set, sent once as the whole payload instead of the queue.
  std::vector<uint8_t> raw_event_payload;
  bool use_raw_event_payload = false;
  // Handle of objects captured into the buffer (0: the next free handle) and
  // the parameter its ObjectAddedInSdram event carries (-1: the handle).
  uint32_t sdram_handle = 0;
  int64_t sdram_event_param = -1;
  std::vector<uint8_t> liveview_block;  // GetLiveViewImage data
  bool recording = false;
  uint32_t movies = 0;                  // movie starts accepted
};

// The personality; `state` stays shared with the hook.
PtpPersonality nikon_personality(const NikonOptions& options, std::shared_ptr<NikonState> state);

// A live-view block: `header_offset` zero bytes, the twelve header words
// big-endian, zero padding up to `jpeg_offset`, then the picture.
std::vector<uint8_t> nikon_liveview_block(const std::vector<uint8_t>& jpeg, size_t jpeg_offset,
                                          size_t header_offset, const uint16_t header[12]);
// The header of a 640 x 424 picture: area A of 640 x 424 centred at (320, 212),
// area B of 100 x 80 centred at (300, 200).
void nikon_default_header(uint16_t header[12]);
// The smallest baseline JPEG (one grey 8 x 8 block); the comment makes its
// bytes its own.
std::vector<uint8_t> nikon_tiny_jpeg(const std::string& comment = "");

}  // namespace ob_test
