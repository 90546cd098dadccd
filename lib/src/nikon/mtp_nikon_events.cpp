// The Nikon driver's device-ready check, event queue, captures, bulb,
// autofocus and the release of buffered objects.
#include <cstring>

#include "ob/core/core_assert.h"
#include "ob/core/core_log.h"
#include "ob/core/core_vocab.h"
#include "ob/mtp/mtp_codes.h"
#include "ob/mtp/mtp_context.h"
#include "ob/mtp/mtp_generic.h"
#include "ob/mtp/mtp_nikon.h"
#include "ob/mtp/mtp_ptpcodes.h"

namespace {

// Assembled byte by byte, so neither alignment nor the host's byte order matters: bytes 01 C1 give
// 0xC101.
uint16_t le16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
uint32_t le32(const uint8_t* p) {
  // Each byte is widened before its shift; otherwise a top byte of 0x80 or more would be shifted
  // into the sign bit of an int.
  return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

// A movie start waits for the camera after live view went on for it.
void start_pending_movie(mtpdevice_t& device) {
  mtpnikon_t& n = device.nikon;
  // The lock is set before the storage is switched and stays on while the movie runs. If the start
  // is refused, the release below undoes both. video_liveview is left set, so that stopping the
  // movie also ends the live view that was opened for it.
  n.storage_locked = true;
  mtpnikon_set_storage(device, device.bindings[CAMERAPROPERTYTYPE_Storage], 0);
  const bool recording = mtpdevice_execute(device, MTPNIKON_OP_StartMovieRecInCard, mtpparams_t());
  mtpdevice_video_completed(device, recording, recording);
  if (!recording) mtpnikon_release_storage(device);
}

}  // namespace

// Reads a 16-bit count followed by six-byte entries, each a 16-bit code and a 32-bit parameter,
// and appends them to the output. False means there was no data or not even a count; a list cut
// short still returns true with the entries that fit.
bool mtpnikon_parse_events(const uint8_t* data, uint64_t size, array_t<mtpevent_t>& out,
                           uint32_t* announced, uint32_t* expected) {
  if (announced != nullptr) *announced = 0;
  if (expected != nullptr) *expected = 0;
  if (data == nullptr || size < 2) return false;
  const uint32_t count = le16(data);
  // Only whole entries count: 15 bytes leave 13 after the count, which is room for 2. If the
  // camera announced 3, two are read and the caller sees 3 against 2.
  const uint64_t fits = (size - 2) / 6;
  if (announced != nullptr) *announced = count;
  if (expected != nullptr) *expected = uint32_t(fits);
  const uint64_t n = count < fits ? count : fits;
  for (uint64_t i = 0; i < n; ++i) {
    const uint8_t* p = data + 2 + 6 * i;  // 2 + 6 * (n - 1) + 6 <= size
    mtpevent_t e;
    e.code = le16(p);
    e.param = le32(p + 2);
    array_push(out, e);
  }
  return true;
}

// More than a query: the answer also completes or fails pending operations and can start a waiting
// movie. Without a transport function the device counts as ready.
bool mtpnikon_device_ready(mtpdevice_t& device) {
  if (device.execute == nullptr) return true;
  // Asked at every poll: straight through the transport, not the logged path.
  mtpparams_t command, response;
  uint32_t tid = 0;
  const uint16_t rc = device.execute(device.protocol, MTPNIKON_OP_DeviceReady, command, response, tid,
                                     device.user_data);
  device.last_transaction_id = tid;
  mtpnikon_t& n = device.nikon;
  // Logged only on a change, since the same answer may come back at every poll.
  if (rc != n.device_state) {
    n.device_state = rc;
    const string_t& name = MtpResponseCode_to_string(device.protocol, rc);
    if (string_is_empty(name)) mtpdevice_log(device, LOGLEVEL_Info, "Nikon device state: %04x", rc);
    else mtpdevice_log(device, LOGLEVEL_Info, "Nikon device state: %s", string_cstr(name));
  }
  camera_t& cam = device.camera;
  switch (rc) {
    case MTPRESPONSE_OK:
      if (cam.autofocus.is_pending) mtpdevice_autofocus_completed(device, true);
      // All three must hold: a movie was requested, live view was opened for its sake, and it is
      // not recording yet.
      if (cam.video.is_pending && n.video_liveview && !cam.video.is_enabled) start_pending_movie(device);
      return true;
    // Busy settles nothing, so whatever is pending stays pending until a later answer.
    case MTPRESPONSE_DeviceBusy:
      return false;
    case MTPNIKON_RESPONSE_BulbReleaseBusy:
      // The camera is holding an exposure open although neither a bulb nor a capture is pending
      // here, so the exposure is ended.
      if (!cam.bulb.is_pending && !cam.capture.is_pending) {
        mtpdevice_log(device, LOGLEVEL_Warning, "inconsitent bulb mode detected");
        if (device.hooks.bulb_end != nullptr) device.hooks.bulb_end(device);
      }
      return false;
    default:
      // Any other answer is taken as failure of the pending capture, autofocus and movie, so that
      // none of them waits for ever.
      if (cam.capture.is_pending) mtpdevice_capture_completed(device, false);
      if (cam.autofocus.is_pending) mtpdevice_autofocus_completed(device, false);
      if (cam.video.is_pending) mtpdevice_video_completed(device, false, false);
      return false;
  }
}

void mtpnikon_poll(mtpdevice_t& device) {
  // Nikon bodies report through GetEvent; interrupt events would only repeat it.
  if (device.next_event != nullptr) {
    mtpevent_t e;
    while (device.next_event(e, device.user_data)) {
    }
  }
  // Called for its effects on pending operations. The result is ignored, and the event queue is
  // read even when the camera is busy.
  mtpnikon_device_ready(device);
  mtpbuffer_t& buffer = ob::MtpContext(true).buffer();
  if (!mtpdevice_read(device, buffer, MTPNIKON_OP_GetEvent, mtpparams_t())) return;
  array_t<mtpevent_t> events;
  array_init(events);
  uint32_t announced = 0, expected = 0;
  if (mtpnikon_parse_events(mtpbuffer_ptr(buffer), mtpbuffer_num_bytes(buffer), events, &announced, &expected)) {
    // A mismatch is only reported; the entries that did fit are still handled below.
    if (announced != expected)
      mtpdevice_log(device, LOGLEVEL_Error, "Nikon event size mismatch: %u (expected %u)", announced, expected);
    for (uint64_t i = 0; i < array_size(events); ++i) {
      const mtpevent_t e = *array_at(events, i);
      mtpparams_t params;
      params.count = 1;
      params.values[0] = e.param;
      mtpdevice_handle_event(device, e.code, params);
    }
  }
  array_free(events);
}

// Decides which of the two families of events counts. After connect, with no override and medium
// 3, the ordinary events are used; with medium 1 or 2 they are ignored and only the buffer events
// announce objects and complete captures.
void mtpnikon_handle_event(mtpdevice_t& device, uint16_t code, uint32_t param) {
  const mtpnikon_t& n = device.nikon;
  // With the buffer as destination the buffered copy is the one to fetch.
  const bool buffered = n.storage_override < 0 && (n.recording_media == 1 || n.recording_media == 2);
  switch (code) {
    case MTPEVENT_ObjectAdded:
      if (!buffered) mtpdevice_add_announced_object(device, param, false);
      break;
    case MTPEVENT_CaptureComplete:
      if (!buffered && device.camera.capture.is_pending) mtpdevice_capture_completed(device, true);
      break;
    case MTPNIKON_EVENT_ObjectAddedInSdram:
      // Some models have a fixed handle for the buffered picture, 0xFFFF0001 on a D40 for
      // instance, which takes precedence over the event's parameter. The final true marks the
      // object as buffered.
      mtpdevice_add_announced_object(device, n.sdram_handle != 0 ? n.sdram_handle : param, true);
      break;
    case MTPNIKON_EVENT_CaptureCompleteRecInSdram:
      if (device.camera.capture.is_pending) mtpdevice_capture_completed(device, true);
      break;
    default:
      break;
  }
}

// --- capture -----------------------------------------------------------------------

bool mtpnikon_capture_media(mtpdevice_t& device) {
  // Armed before the command goes out, so that the latch is already set when the capture's events
  // arrive.
  mtpdevice_arm_latch(device);
  return mtpdevice_execute(device, MTPNIKON_OP_InitiateCaptureRecInMedia,
                           mtpparams({0xFFFFFFFFu, device.nikon.recording_media}));
}

bool mtpnikon_capture_sdram(mtpdevice_t& device) {
  mtpdevice_arm_latch(device);
  // Only medium 1 uses the buffer command; with any other value the standard capture command is
  // sent.
  if (device.nikon.recording_media == 1)
    return mtpdevice_execute(device, MTPNIKON_OP_InitiateCaptureRecInSdram, mtpparams({0xFFFFFFFFu}));
  return mtpdevice_execute(device, MTPOP_InitiateCapture, mtpparams({0, 0}));
}

// The exposure opens with the capture command in force and stays open until
// TerminateCapture.
bool mtpnikon_bulb_start(mtpdevice_t& device) {
  return device.hooks.capture != nullptr && device.hooks.capture(device);
}

// Also called by mtpnikon_device_ready, through the hook, when it meets an open exposure that
// nobody asked for.
bool mtpnikon_bulb_end(mtpdevice_t& device) {
  return mtpdevice_execute(device, MTPNIKON_OP_TerminateCapture, mtpparams({0, 0}));
}

bool mtpnikon_autofocus(mtpdevice_t& device) {
  // Stays pending: the device-ready check ends it.
  return mtpdevice_execute(device, MTPNIKON_OP_AfDrive, mtpparams_t());
}

bool mtpnikon_release_object(mtpdevice_t& device, uint32_t handle, bool release, bool downloaded) {
  // Only an object that is given up without having been downloaded needs deleting. The other
  // cases, including a camera without the operation, succeed with nothing sent.
  if (!release || downloaded ||
      !mtpdeviceinfo_supports_operation(device.deviceinfo, MTPNIKON_OP_DeleteImagesInSdram))
    return true;
  return mtpdevice_execute(device, MTPNIKON_OP_DeleteImagesInSdram, mtpparams({handle}));
}
