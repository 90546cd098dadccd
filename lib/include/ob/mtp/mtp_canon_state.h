#pragma once
// mtpcanon_t: the Canon driver's own state inside a device session (the
// session's `canon` member). Only the Canon driver (mtp_canon.h) touches it.
#include <cstdint>

#include "ob/core/inline/core_array.h"
#include "ob/mtp/mtp_buffer.h"
#include "ob/mtp/mtp_objectinfo.h"

struct mtpcanon_t {
  // Canon_GetEvent answers land here, not in the thread's scratch buffer:
  // handling a record runs further reads into the scratch buffer.
  mtpbuffer_t event_buffer;
  // One GetPartialObject chunk of an in-memory read.
  mtpbuffer_t chunk_buffer;
  bool new_liveview = false;         // mirrorless bodies: other live-view switch values
  bool opening = false;              // the open hook runs: object records are deferred
  uint8_t capture_destination = 3;   // CameraStorage index; 3 until known
  int32_t storage_override = -1;     // CameraStorage the camera cannot select itself
  int32_t first_destination = -1;    // first CaptureDestination value reported
  int32_t saved_drive_mode = -1;     // drive mode replaced for bulb exposures
  uint32_t camera_status = 0;        // last camera-status record (0 idle)
  int32_t cf_mirrorlockup_id = -1;   // 0x60F once found in CustomFuncEx
  int32_t cf_mirrorlockup_group = -1;
  int32_t zoom_x = 0;
  int32_t zoom_y = 0;
  bool af_by_doaf = false;           // the running autofocus was started with DoAf
  bool ae_bulb = false;              // the AE mode reads "Bulb"
  bool transfer_seen = false;        // a transfer request since the capture started
  bool video_storage_override = false;
  array_t<uint32_t> pending_objects;           // deferred while opening
  array_t<mtpobjectinfo_t*> pending_transfers;  // deferred while opening, owned
};

void mtpcanon_state_init(mtpcanon_t& state);
void mtpcanon_state_free(mtpcanon_t& state);
// Frees the deferred lists.
void mtpcanon_state_clear_pending(mtpcanon_t& state);
