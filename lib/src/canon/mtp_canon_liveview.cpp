// Canon live view and movie recording: the viewfinder output switch, frame
// records (picture, zoom, focus, areas), zoom, focus drive, depth-of-field
// preview and the movie record switch.
#include <algorithm>
#include <cstring>

#include "ob/core/core_assert.h"
#include "ob/core/core_log.h"
#include "ob/core/core_vocab.h"
#include "ob/mtp/mtp_canon.h"
#include "ob/mtp/mtp_context.h"
#include "ob/mtp/mtp_ptpcodes.h"

namespace {

// Wraps v in a temporary UINT32 property value for the shared setter. The value is freed whether
// or not the write succeeds, and the setter's own result is passed back.
bool write_uint32(mtpdevice_t& device, uint16_t code, uint32_t v) {
  mtpvalue_t value;
  mtpvalue_init(value);
  mtpvalue_set_type(value, MTPDATATYPE_UINT32);
  value.as.u32 = v;
  const bool ok = mtpdevice_set_property(device, code, value);
  mtpvalue_free(value);
  return ok;
}

// The property read with refresh; false when the camera lacks it.
bool read_uint32(mtpdevice_t& device, uint16_t code, uint32_t& out) {
  mtpdevicepropdesc_t* desc = mtpdevice_get_property(device, code, true);
  if (desc == nullptr) return false;
  const uint16_t t = desc->current_value.type;
  // A property with no type, a string or an array reads as 0 but still returns true, so callers
  // can tell a missing property from one without a usable number.
  out = t != 0 && t != MTPDATATYPE_STR && !MtpDataType_is_array(t) ? mtpvalue_uint_or_zero(desc->current_value) : 0;
  return true;
}

// With new_liveview the value 1 still means off and on begins at 2; otherwise every non-zero value
// is on. The off value chosen in mtpcanon_enable_liveview must agree with this.
bool output_is_on(const mtpdevice_t& device, uint32_t value) {
  return device.canon.new_liveview ? value >= 2 : value != 0;
}

void release_video_storage(mtpdevice_t& device) {
  // Without an override there is nothing to undo, so mtpcanon_video_status can call this on every
  // poll without invalidating the property each time.
  if (!device.canon.video_storage_override) return;
  device.canon.video_storage_override = false;
  // The camera's own destination is read again.
  mtpdevice_invalidate_property(device, MTPCANON_PROP_CaptureDestination);
}

}  // namespace

// True means the output ended in the requested state. If it is already there nothing is written,
// and after a failed write the state just read is the one recorded.
bool mtpcanon_enable_liveview(mtpdevice_t& device, bool on) {
  uint32_t output = 0;
  if (!read_uint32(device, MTPCANON_PROP_EVFOutputDevice, output)) return false;
  bool current = output_is_on(device, output);
  if (current != on) {
    if (on && mtpdevice_find_property(device, MTPCANON_PROP_LvAfSystem) != nullptr)
      write_uint32(device, MTPCANON_PROP_LvAfSystem, 1);
    // Frames are what complete a pending autofocus, in mtpcanon_parse_viewfinder, and none are
    // downloaded once live view is off. It is therefore ended here, before the switch.
    if (!on && device.camera.autofocus.is_pending) mtpcanon_finish_autofocus(device, false);
    const uint32_t value = on ? 2 : device.canon.new_liveview ? 1 : 0;
    if (write_uint32(device, MTPCANON_PROP_EVFOutputDevice, value)) current = on;
  }
  mtpdevice_set_liveview_enabled(device, current);
  return current == on;
}

void mtpcanon_liveview_status(mtpdevice_t& device) {
  uint32_t output = 0;
  if (!read_uint32(device, MTPCANON_PROP_EVFOutputDevice, output) || !output_is_on(device, output)) {
    mtpdevice_set_liveview_status(device, false, false, false);
    return;
  }
  uint32_t dof = 0;
  if (!read_uint32(device, MTPCANON_PROP_DepthOfFieldPreview, dof)) dof = 0;
  // The zoom state is passed through unchanged because it is learned from the frame records, not
  // from a property read here.
  mtpdevice_set_liveview_status(device, true, device.camera.liveview.zoom_enabled, dof != 0);
}

void mtpcanon_liveview_download(mtpdevice_t& device) {
  // The status is refreshed before the check below, so the decision to download rests on the
  // output value just read from the camera.
  mtpcanon_liveview_status(device);
  if (!device.camera.liveview.is_enabled) return;
  mtpbuffer_t& buffer = ob::MtpContext(true).buffer();
  if (!mtpdevice_read(device, buffer, MTPCANON_OP_GetViewFinderData, mtpparams({0x100000}))) return;
  mtpcanon_parse_viewfinder(device, buffer, 0);
}

// Walks a run of records, each a 4-byte size (header included), a 4-byte type and a payload. The
// picture is stored during the walk, while the other values are only collected and applied
// afterwards, because zoom, size and area depend on each other and records may come in any order.
void mtpcanon_parse_viewfinder(mtpdevice_t& device, const mtpbuffer_t& buffer, uint64_t offset) {
  const uint64_t n = mtpbuffer_num_bytes(buffer);
  const uint8_t* data = mtpbuffer_ptr(buffer);
  bool picture = false, have_zoom = false, have_af = false, have_size = false, have_rect = false;
  uint32_t zoom = 0, af_flags = 0, width = 0, height = 0, x = 0, y = 0, rw = 0, rh = 0;
  uint64_t start = offset;
  // Subtracting from n rather than adding to start avoids overflow with a large offset. A tail
  // shorter than a header is ignored.
  while (start < n && n - start >= 8) {
    uint64_t c = start;
    uint32_t size = 0, type = 0;
    mtpbuffer_read_uint32(buffer, c, size);
    mtpbuffer_read_uint32(buffer, c, type);
    // A size below the header (0 included) would never move the walk: taken
    // as 8, as event records are. A size past the end is cut to the end.
    const uint64_t record = size < 8 ? 8 : std::min<uint64_t>(size, n - start);
    // A size of 20 gives a payload of 12. A size of 3 was raised to 8 and gives 0, which fails the
    // length check of each case below.
    const uint64_t payload = record - 8;
    switch (type) {
      case 1:
        if (payload > 0 && buffer_set_data(device.camera.liveview_image, data + c, payload)) picture = true;
        break;
      case 4:
        if (payload >= 4 && mtpbuffer_read_uint32(buffer, c, zoom)) have_zoom = true;
        break;
      case 5:
        if (payload >= 8) {
          mtpbuffer_read_uint32(buffer, c, x);
          mtpbuffer_read_uint32(buffer, c, y);
        }
        break;
      case 8:
        if (payload >= 8) {
          // The flags are the second word of the payload, so the first four bytes are skipped.
          c += 4;
          have_af = mtpbuffer_read_uint32(buffer, c, af_flags);
        }
        break;
      case 13:
        if (payload >= 16) {
          mtpbuffer_read_uint32(buffer, c, x);
          mtpbuffer_read_uint32(buffer, c, y);
          mtpbuffer_read_uint32(buffer, c, rw);
          mtpbuffer_read_uint32(buffer, c, rh);
          have_rect = true;
        }
        break;
      case 14:
        if (payload >= 8) {
          mtpbuffer_read_uint32(buffer, c, width);
          mtpbuffer_read_uint32(buffer, c, height);
          have_size = true;
        }
        break;
      default: break;
    }
    start += record;
  }
  const auto& lv = device.camera.liveview;
  // This comes before the visible area is chosen below, since lv refers to the live device state
  // and its zoom flag decides which rectangle is used. A factor of 1 counts as not zoomed.
  if (have_zoom) mtpdevice_set_liveview_status(device, true, zoom > 1, lv.dof_enabled);
  if (have_af && (af_flags & 1) != 0 && device.camera.autofocus.is_pending) mtpcanon_finish_autofocus(device, true);
  if (!have_size) {
    width = device.sensor_width;
    height = device.sensor_height;
  }
  if (!have_rect) {
    // Without a rectangle record the zoom area is a fifth of each side, in line with the factor 5
    // sent by mtpcanon_liveview_zoom: 5000 x 3000 gives 1000 x 600.
    rw = width / 5;
    rh = height / 5;
  }
  const rect zoom_area = ob_RECT_MAKE(float(x), float(y), float(x) + float(rw), float(y) + float(rh));
  const rect visible = lv.zoom_enabled ? zoom_area : ob_RECT_MAKE(0.0f, 0.0f, float(width), float(height));
  // Kept as the starting point for the relative moves of mtpcanon_liveview_position.
  device.canon.zoom_x = int32_t(x);
  device.canon.zoom_y = int32_t(y);
  mtpdevice_set_liveview_area(device, width, height, visible, zoom_area);
  // Reported last, when the image, zoom state and areas of this frame are all in place.
  if (picture) mtpdevice_liveview_frame_received(device);
}

bool mtpcanon_liveview_zoom(mtpdevice_t& device, bool zoomed) {
  if (!device.camera.liveview.is_enabled || device.canon.camera_status != 0) return false;
  return mtpdevice_execute(device, MTPCANON_OP_Zoom, mtpparams({zoomed ? 5u : 1u}));
}

bool mtpcanon_liveview_position(mtpdevice_t& device, int32_t dx, int32_t dy) {
  if (!device.camera.liveview.is_enabled) return false;
  // The sum is made in 64 bits so it cannot overflow, then held at 0, as a negative value would
  // become huge in the unsigned parameter: 100 moved by -120 gives 0. The stored position is not
  // changed here, so two moves before the next parsed frame both start from the same point.
  const int64_t x = std::max<int64_t>(0, int64_t(device.canon.zoom_x) + dx);
  const int64_t y = std::max<int64_t>(0, int64_t(device.canon.zoom_y) + dy);
  return mtpdevice_execute(device, MTPCANON_OP_ZoomPosition, mtpparams({uint32_t(x), uint32_t(y)}));
}

bool mtpcanon_liveview_focus(mtpdevice_t& device, uint8_t step) {
  // Indexed directly by the focus step, so the order must follow the CAMERAFOCUSSTEP values. The
  // second three entries repeat 1 to 3 with the top bit of the 16-bit value set.
  static const uint32_t kSteps[] = {0x0001, 0x0002, 0x0003, 0x8001, 0x8002, 0x8003};
  if (!device.camera.liveview.is_enabled) return false;
  OB_ASSERT(step <= CAMERAFOCUSSTEP_Far3);
  // The assertion only reports and returns, so this check is what keeps the index inside the
  // table.
  if (step > CAMERAFOCUSSTEP_Far3) return false;
  return mtpdevice_execute(device, MTPCANON_OP_DriveLens, mtpparams({kSteps[step]}));
}

bool mtpcanon_liveview_dof(mtpdevice_t& device, bool on) {
  uint32_t v = 0;
  if (!read_uint32(device, MTPCANON_PROP_DepthOfFieldPreview, v)) return false;
  bool current = v != 0;
  if (current != on && write_uint32(device, MTPCANON_PROP_DepthOfFieldPreview, on ? 1 : 0)) current = on;
  mtpdevice_set_liveview_status(device, true, device.camera.liveview.zoom_enabled, current);
  return current == on;
}

// The return value only says that the camera has the record property. Whether the switch worked is
// reported through mtpdevice_video_completed.
bool mtpcanon_video(mtpdevice_t& device, bool start) {
  uint32_t status = 0;
  if (!read_uint32(device, MTPCANON_PROP_EVFRecordStatus, status)) return false;
  if (start) {
    // Set before the write, so that a start that fails is undone by release_video_storage below.
    device.canon.video_storage_override = true;
    mtpcanon_set_storage(device, device.bindings[CAMERAPROPERTYTYPE_Storage], CAMERASTORAGE_Card);
    if (!device.camera.liveview.is_enabled) mtpcanon_enable_liveview(device, true);
  }
  const bool written = write_uint32(device, MTPCANON_PROP_EVFRecordStatus, start ? 4 : 0);
  // A failed write leaves the last known state standing. A failed stop during a recording gives
  // recording true and start false: the override is kept and the request is reported as not met.
  const bool recording = written ? start : device.camera.video.is_enabled;
  if (!recording) release_video_storage(device);
  mtpdevice_video_completed(device, recording, recording == start);
  return true;
}

void mtpcanon_video_status(mtpdevice_t& device) {
  uint32_t status = 0, mode = 0;
  if (!read_uint32(device, MTPCANON_PROP_EVFRecordStatus, status)) {
    mtpdevice_set_video_state(device, false, false);
    return;
  }
  // Status 3 is available but idle, and 4 is recording. An EVFMode of 2 also makes video
  // available, whatever the status.
  bool available = status == 3 || status == 4;
  const bool recording = status == 4;
  if (read_uint32(device, MTPCANON_PROP_EVFMode, mode) && mode == 2) available = true;
  if (recording) {
    mtpdevice_set_video_state(device, available, true);
    return;
  }
  // Also reached when a recording ended without mtpcanon_video, so the storage override does not
  // outlive it.
  release_video_storage(device);
  mtpdevice_set_video_state(device, available, false);
}
