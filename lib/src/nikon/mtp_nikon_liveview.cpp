// The Nikon driver's live view (on/off around the storage and AF-area
// settings, frames whose picture start is searched once and cached, header
// areas, zoom, AF-area position, focus drive, exposure preview) and movie
// recording.
#include <cstring>

#include "ob/core/core_assert.h"
#include "ob/core/core_log.h"
#include "ob/core/core_vocab.h"
#include "ob/image/image.h"
#include "ob/mtp/mtp_context.h"
#include "ob/mtp/mtp_generic.h"
#include "ob/mtp/mtp_nikon.h"
#include "ob/mtp/mtp_ptpcodes.h"

namespace {

// The JPEG search looks this far into a block.
constexpr uint64_t kSearchLimit = 512;

bool has_op(const mtpdevice_t& device, uint16_t code) {
  return mtpdeviceinfo_supports_operation(device.deviceinfo, code);
}
bool has_prop(const mtpdevice_t& device, uint16_t code) {
  return mtpdeviceinfo_supports_property(device.deviceinfo, code);
}

// Not 0 of a property read afresh; false when the camera lacks it.
bool read_flag(mtpdevice_t& device, uint16_t code, bool* present) {
  // The support list is consulted first, so a property the camera does not list is never
  // requested. The separate present result lets a caller tell a missing or unreadable property
  // from one that is 0.
  mtpdevicepropdesc_t* desc = has_prop(device, code) ? mtpdevice_get_property(device, code, true) : nullptr;
  if (present != nullptr) *present = desc != nullptr;
  return desc != nullptr && mtpvalue_int_or_zero(desc->current_value) != 0;
}

// Live view state: LiveViewStatus, else CameraLiveViewStatus.
bool read_status(mtpdevice_t& device, bool* present) {
  // The choice depends on what is listed, not on whether the read works: if LiveViewStatus is
  // listed but cannot be read, the other property is not tried.
  if (has_prop(device, MTPNIKON_PROP_LiveViewStatus))
    return read_flag(device, MTPNIKON_PROP_LiveViewStatus, present);
  return read_flag(device, MTPNIKON_PROP_CameraLiveViewStatus, present);
}

// Turns a size and a centre into edges: 100 by 60 around (320, 240) gives left 270, top 210, right
// 370, bottom 270. Halving in float keeps half pixels for odd sizes, and nothing is clipped, so
// edges may be negative.
rect centred(uint16_t width, uint16_t height, uint16_t x, uint16_t y) {
  const float left = float(x) - float(width) / 2.0f;
  const float top = float(y) - float(height) / 2.0f;
  return ob_RECT_MAKE(left, top, left + float(width), top + float(height));
}

// Searches the first bytes of a block for a picture that decodes.
int32_t search_offset(mtpdevice_t& device, const uint8_t* data, uint64_t size) {
  // The limit applies to where a picture may start, not where it may end: detection and decoding
  // see everything up to the end of the block.
  const uint64_t end = size < kSearchLimit ? size : kSearchLimit;
  image_t scratch;
  image_init(scratch);
  int32_t found = -1;
  for (uint64_t i = 0; i < end && found < 0; ++i) {
    const ImageFormat format = image_detect_format(data + i, size - i);
    if (format == IMAGEFORMAT_Unknown) continue;
    buffer_t bytes;
    buffer_init(bytes);
    buffer_set_reference(bytes, data + i, size - i);
    // Header bytes can look like a picture's signature by chance, so a position counts only once
    // the data from there really decodes. The buffer refers to the block without copying it and is
    // given up before the next position is tried.
    const bool decoded = image_decode(scratch, bytes);
    buffer_free(bytes);
    if (decoded) {
      found = int32_t(i);
      mtpdevice_log(device, LOGLEVEL_Info, "Nikon live view offset found at: %d - %s", found,
                    string_cstr(ImageFormat_to_string(format)));
    } else {
      mtpdevice_log(device, LOGLEVEL_Info, "skipping Nikon live view offset at: %zu - %s", size_t(i),
                    string_cstr(ImageFormat_to_string(format)));
    }
  }
  image_free(scratch);
  return found;
}

}  // namespace

// --- live view on and off -------------------------------------------------------

bool mtpnikon_enable_liveview(mtpdevice_t& device, bool on) {
  bool present = false;
  // The camera is asked for its present state, so a request for the state it is already in sends
  // no command and still succeeds.
  bool state = read_status(device, &present);
  if (!present) return false;
  mtpnikon_t& n = device.nikon;
  if (state != on) {
    bool ok;
    if (on) {
      // Bodies that cannot capture onto the card during live view take the buffer.
      if (!has_op(device, MTPNIKON_OP_InitiateCaptureRecInMedia)) {
        // The lock and the switch happen before live view starts; if the start then fails, the
        // release further down takes them back.
        n.storage_locked = true;
        mtpnikon_set_storage(device, device.bindings[CAMERAPROPERTYTYPE_Storage], CAMERASTORAGE_Disk);
      }
      // The size is chosen before live view starts. A failure there is only logged and does not
      // stop the start.
      mtpnikon_set_liveview_size(device);
      ok = mtpdevice_execute(device, MTPNIKON_OP_StartLiveView, mtpparams_t());
    } else {
      // The user's AF-area mode is put back while live view is still running, before the command
      // that ends it.
      mtpnikon_set_af_area(device, false);
      ok = mtpdevice_execute(device, MTPNIKON_OP_EndLiveView, mtpparams_t());
    }
    // The state changes only if the command was accepted. A refused stop thus keeps live view
    // marked as on and the storage as it is, while a refused start leads to the release below.
    if (ok) state = on;
  }
  if (!state) mtpnikon_release_storage(device);
  mtpdevice_set_liveview_enabled(device, state);
  return state == on;
}

void mtpnikon_set_liveview_size(mtpdevice_t& device) {
  if (!has_prop(device, MTPNIKON_PROP_LiveViewImageSize)) return;
  mtpdevicepropdesc_t* desc = mtpdevice_get_property(device, MTPNIKON_PROP_LiveViewImageSize, true);
  if (desc == nullptr) return;
  uint64_t index = 0;
  if (!mtpnikon_find_allowed(*desc, device.nikon.liveview_size, &index)) {
    mtpdevice_log(device, LOGLEVEL_Error, "failed to map Nikon live view size");
    return;
  }
  if (mtpdevice_set_property_index(device, MTPNIKON_PROP_LiveViewImageSize, index))
    mtpdevice_log(device, LOGLEVEL_Info, "Nikon live view size set to: %d", device.nikon.liveview_size);
  else
    mtpdevice_log(device, LOGLEVEL_Error, "failed to set Nikon live view size");
}

// Swaps the AF-area mode for the time of live view. The saved value doubles as the state: -1 means
// nothing is saved, so a second entry or a leave without an entry returns at once. That makes it
// cheap for mtpnikon_liveview_status to call this every time.
void mtpnikon_set_af_area(mtpdevice_t& device, bool entering) {
  mtpnikon_t& n = device.nikon;
  if (!has_prop(device, MTPNIKON_PROP_AfAtLiveView)) return;
  if (entering ? n.af_area_saved != -1 : n.af_area_saved == -1) return;
  mtpdevicepropdesc_t* desc = mtpdevice_get_property(device, MTPNIKON_PROP_AfAtLiveView, true);
  if (desc == nullptr) return;
  int32_t aim;
  if (entering) {
    // Saved before the lookup and the write. Should either fail, the value stays set and later
    // status calls do not try again.
    n.af_area_saved = mtpvalue_int_or_zero(desc->current_value);
    aim = 2;  // Normal Area AF: the AF area follows the position hook
  } else {
    aim = n.af_area_saved;
    // Forgotten before the write, so restoring is attempted once only.
    n.af_area_saved = -1;
  }
  uint64_t index = 0;
  if (!mtpnikon_find_allowed(*desc, aim, &index)) {
    mtpdevice_log(device, LOGLEVEL_Error, "failed to map Nikon live view AF area mode");
    return;
  }
  if (mtpdevice_set_property_index(device, MTPNIKON_PROP_AfAtLiveView, index))
    mtpdevice_log(device, LOGLEVEL_Info, "Nikon live view AF area mode set to: Normal Area AF");
  else
    mtpdevice_log(device, LOGLEVEL_Error, "failed to set Nikon live view AF area mode");
}

void mtpnikon_liveview_status(mtpdevice_t& device) {
  // A camera that is not ready leaves the recorded live view status unchanged.
  if (!mtpnikon_device_ready(device)) return;
  bool present = false;
  if (read_status(device, &present)) {
    bool zoomed = false;
    if (has_prop(device, MTPNIKON_PROP_LiveViewZoomArea)) zoomed = read_flag(device, MTPNIKON_PROP_LiveViewZoomArea, nullptr);
    else if (has_prop(device, MTPNIKON_PROP_LiveViewImageZoomRatio))
      zoomed = read_flag(device, MTPNIKON_PROP_LiveViewImageZoomRatio, nullptr);
    const bool preview = read_flag(device, MTPNIKON_PROP_LiveViewExposurePreview, nullptr);
    // Entering happens here, once the camera itself reports live view as running, and not in
    // mtpnikon_enable_liveview. This also covers live view that was switched on at the camera.
    mtpnikon_set_af_area(device, true);
    mtpdevice_set_liveview_status(device, true, zoomed, preview);
    return;
  }
  // Reached when live view is off or its status cannot be read. The storage is handed back here
  // too, because live view may have ended without a call to mtpnikon_enable_liveview.
  mtpnikon_release_storage(device);
  mtpdevice_set_liveview_status(device, false, false, false);
}

// --- frames ---------------------------------------------------------------------------

bool mtpnikon_read_liveview_header(const uint8_t* block, uint64_t size, int32_t header_offset,
                                   uint16_t header[12]) {
  // The offset is compared with the size before the subtraction, so the unsigned difference cannot
  // wrap. The twelve values take 24 bytes: with offset 8 a block of 32 bytes is enough and one of
  // 31 is refused. On failure the output is not written.
  if (block == nullptr || header_offset < 0 || uint64_t(header_offset) > size ||
      size - uint64_t(header_offset) < 24)
    return false;
  const uint8_t* p = block + header_offset;
  // The header is big-endian, unlike the event list: bytes 02 80 give 640.
  for (int i = 0; i < 12; ++i) header[i] = uint16_t((p[2 * i] << 8) | p[2 * i + 1]);
  return true;
}

// Values 4 to 7 are width, height and centre x and y of the first area, and 8 to 11 are the same
// for the second.
void mtpnikon_liveview_areas(const uint16_t h[12], bool zoomed, rect& a, rect& b) {
  a = centred(h[4], h[5], h[6], h[7]);
  b = centred(h[8], h[9], h[10], h[11]);
  // While zoomed, an area smaller than the full size in values 2 and 3 shows only a part, and the
  // second area is then set to it. With a full width of 640, an area width of 320 does this; if
  // both dimensions are full, the second area keeps its own values.
  if (zoomed && (h[4] < h[2] || h[5] < h[3])) b = a;
}

// Returns where the picture starts, or -1, and fills the header only on success. The offset is
// kept in the device between calls, so the slow search runs only when the known one no longer
// fits. A known offset needs just a recognisable format there, not a full decode.
int32_t mtpnikon_liveview_locate(mtpdevice_t& device, const uint8_t* data, uint64_t size, uint16_t header[12]) {
  if (data == nullptr) size = 0;
  mtpnikon_t& n = device.nikon;
  // Every offset taken from the model or an earlier block is checked against
  // this block's length before a byte at it is looked at.
  if (n.liveview_offset >= 0 &&
      (uint64_t(n.liveview_offset) >= size ||
       image_detect_format(data + n.liveview_offset, size - uint64_t(n.liveview_offset)) == IMAGEFORMAT_Unknown)) {
    mtpdevice_log(device, LOGLEVEL_Info, "live view offset is invalid");
    // Marks the offset as unknown, which sends this same block into the search below.
    n.liveview_offset = -1;
  }
  // A found offset serves later frames too. A failed search leaves -1, so the next block is
  // searched again.
  if (n.liveview_offset < 0 && size != 0) n.liveview_offset = search_offset(device, data, size);
  if (n.liveview_offset < 0) {
    mtpdevice_log(device, LOGLEVEL_Error, "failed to get Nikon live view offset");
    return -1;
  }
  // The picture may be found while the block is still too short for the header at its own offset,
  // so this is checked separately. Passing also means that at least one byte follows the picture
  // offset.
  if (uint64_t(n.liveview_offset) >= size ||
      !mtpnikon_read_liveview_header(data, size, n.liveview_header_offset, header)) {
    mtpdevice_log(device, LOGLEVEL_Error, "Nikon live view size mismatch");
    return -1;
  }
  return n.liveview_offset;
}

void mtpnikon_liveview_download(mtpdevice_t& device) {
  if (!device.camera.liveview.is_enabled || !mtpnikon_device_ready(device)) return;
  mtpbuffer_t& buffer = ob::MtpContext(true).buffer();
  if (!mtpdevice_read(device, buffer, MTPNIKON_OP_GetLiveViewImage, mtpparams_t())) {
    mtpdevice_log(device, LOGLEVEL_Error, "failed to get Nikon live view image");
    return;
  }
  const uint8_t* data = mtpbuffer_ptr(buffer);
  const uint64_t size = data != nullptr ? mtpbuffer_num_bytes(buffer) : 0;
  uint16_t header[12];
  const int32_t offset = mtpnikon_liveview_locate(device, data, size, header);
  if (offset < 0) return;
  // Copied only after the block was accepted, so mtpnikon_liveview_position never works from the
  // header of a rejected one.
  std::memcpy(device.nikon.header, header, sizeof(header));
  rect a, b;
  mtpnikon_liveview_areas(header, device.camera.liveview.zoom_enabled, a, b);
  mtpdevice_set_liveview_area(device, header[2], header[3], a, b);
  // Everything from the picture's start to the end of the block is stored as the image.
  if (!buffer_set_data(device.camera.liveview_image, data + offset, size - uint64_t(offset))) {
    mtpdevice_log(device, LOGLEVEL_Error, "failed to store Nikon live view image");
    return;
  }
  // Signalled only once the image is stored. The header and areas have been updated by then even
  // if storing it failed.
  mtpdevice_liveview_frame_received(device);
}

// --- zoom, position, focus, preview ---------------------------------------------------

namespace {

// Shared by both zoom hooks, which differ in the property and in the fallback used when the
// model's zoom value is not allowed.
bool zoom(mtpdevice_t& device, uint16_t code, bool middle_fallback, bool zoomed) {
  auto& lv = device.camera.liveview;
  mtpdevicepropdesc_t* desc = has_prop(device, code) ? mtpdevice_get_property(device, code, true) : nullptr;
  bool state = desc != nullptr && mtpvalue_int_or_zero(desc->current_value) != 0;
  if (desc != nullptr && state != zoomed) {
    const uint64_t count = mtpvalue_int_array_size(desc->dataset.values);
    uint64_t index = 0;
    if (zoomed) {
      if (!mtpnikon_find_allowed(*desc, device.nikon.liveview_zoom, &index))
        index = middle_fallback ? count / 2 : (count != 0 ? count - 1 : 0);
    } else if (!mtpnikon_find_allowed(*desc, 0, &index)) {
      index = 0;
    }
    // An empty list gives nothing to write. The state changes only when the write succeeds.
    if (count != 0 && mtpdevice_set_property_index(device, code, index)) state = zoomed;
  }
  // Recorded even when nothing was written or the write failed, so the status follows what the
  // camera reported. A camera without the property counts as not zoomed, so asking it to zoom out
  // succeeds.
  mtpdevice_set_liveview_status(device, lv.is_enabled, state, lv.dof_enabled);
  return state == zoomed;
}

}  // namespace

bool mtpnikon_liveview_zoom_area(mtpdevice_t& device, bool zoomed) {
  return zoom(device, MTPNIKON_PROP_LiveViewZoomArea, true, zoomed);
}

bool mtpnikon_liveview_zoom_ratio(mtpdevice_t& device, bool zoomed) {
  return zoom(device, MTPNIKON_PROP_LiveViewImageZoomRatio, false, zoomed);
}

// The step is relative to the centre in the last accepted frame's header: the first area's while
// zoomed, otherwise the second's. With a centre x of 3000 and a dx of -200 the camera is sent
// 2800.
bool mtpnikon_liveview_position(mtpdevice_t& device, int32_t dx, int32_t dy) {
  const uint16_t* h = device.nikon.header;
  const bool zoomed = device.camera.liveview.zoom_enabled;
  const int32_t x = dx + (zoomed ? h[6] : h[10]);
  const int32_t y = dy + (zoomed ? h[7] : h[11]);
  return mtpdevice_execute(device, MTPNIKON_OP_ChangeAfArea, mtpparams({uint32_t(x), uint32_t(y)}));
}

bool mtpnikon_liveview_focus(mtpdevice_t& device, uint8_t step) {
  // Indexed by the focus step; each row holds the two parameters of the drive command. Steps 0 to
  // 2 send 1 first and steps 3 to 5 send 2, with the second number growing, so step 4 sends 2 and
  // 80.
  static const uint32_t kDrive[6][2] = {{1, 20}, {1, 80}, {1, 800}, {2, 20}, {2, 80}, {2, 800}};
  // The assertion also yields its result, so a step beyond the table is turned away before the
  // lookup.
  if (!OB_ASSERT(step <= CAMERAFOCUSSTEP_Far3)) return false;
  return mtpdevice_execute(device, MTPNIKON_OP_MfDrive, mtpparams({kDrive[step][0], kDrive[step][1]}));
}

bool mtpnikon_liveview_preview(mtpdevice_t& device, bool on) {
  auto& lv = device.camera.liveview;
  mtpdevicepropdesc_t* desc = has_prop(device, MTPNIKON_PROP_LiveViewExposurePreview)
                                  ? mtpdevice_get_property(device, MTPNIKON_PROP_LiveViewExposurePreview, true)
                                  : nullptr;
  if (desc == nullptr) return false;
  // Already as wanted: nothing is written, and the recorded status is left alone.
  if ((mtpvalue_int_or_zero(desc->current_value) != 0) == on) return true;
  uint64_t index = 0;
  if (!mtpnikon_find_allowed(*desc, on ? 1 : 0, &index)) {
    mtpdevice_log(device, LOGLEVEL_Error, "failed to map Nikon live view exposure preview");
    return false;
  }
  if (!mtpdevice_set_property_index(device, MTPNIKON_PROP_LiveViewExposurePreview, index)) {
    mtpdevice_log(device, LOGLEVEL_Error, "failed to set Nikon live view exposure preview");
    return false;
  }
  // The recorded flag changes only after the camera accepted the write; the live view and zoom
  // flags are passed back as they were.
  mtpdevice_set_liveview_status(device, lv.is_enabled, lv.zoom_enabled, on);
  return true;
}

// --- movie ------------------------------------------------------------------------------

bool mtpnikon_video(mtpdevice_t& device, bool start) {
  camera_t& cam = device.camera;
  mtpnikon_t& n = device.nikon;
  bool recording = cam.video.is_enabled;
  if (start != recording) {
    if (start && !cam.liveview.is_enabled) {
      // The movie starts at the next ready answer, once live view runs.
      if (!mtpnikon_enable_liveview(device, true)) return false;
      // Tells mtpnikon_device_ready to start the movie, and the later stop to end live view again.
      // Returning here skips the completion call, so the request stays pending until then.
      n.video_liveview = true;
      return true;
    }
    if (start) {
      // Live view was already running, so stopping the movie must not switch it off.
      n.video_liveview = false;
      n.storage_locked = true;
      mtpnikon_set_storage(device, device.bindings[CAMERAPROPERTYTYPE_Storage], CAMERASTORAGE_Card);
      recording = mtpdevice_execute(device, MTPNIKON_OP_StartMovieRecInCard, mtpparams_t());
    } else {
      const bool stopped = mtpdevice_execute(device, MTPNIKON_OP_EndMovieRec, mtpparams_t());
      // Only live view that was opened for the movie is closed with it. This happens whether or
      // not the camera accepted the stop.
      if (n.video_liveview) {
        n.video_liveview = false;
        mtpnikon_enable_liveview(device, false);
      }
      // A refused stop means the movie is still running, so the storage stays locked below and the
      // request is reported as failed.
      recording = !stopped;
    }
  }
  if (!recording) mtpnikon_release_storage(device);
  // Success means that the state reached is the one asked for. A refused command is reported here
  // and not through the return value, which is true from this point on.
  mtpdevice_video_completed(device, recording, recording == start);
  return true;
}

void mtpnikon_video_status(mtpdevice_t& device) {
  camera_t& cam = device.camera;
  // A movie counts as running only while live view is on as well. Once live view has ended, the
  // movie is recorded as stopped and the storage is handed back.
  if (cam.video.is_enabled && cam.liveview.is_enabled) {
    mtpdevice_set_video_state(device, cam.video.is_supported, true);
    return;
  }
  mtpnikon_release_storage(device);
  mtpdevice_set_video_state(device, cam.video.is_supported, false);
}
