// Sony Alpha live view: frames from the pseudo-object 0xFFFFC002 whose
// picture offset is found by probing once and then cached, the zoom property
// that packs magnification and centre, the zoom window as a sensor rectangle,
// and the focus drive.
#include "ob/core/core_assert.h"
#include "ob/core/core_log.h"
#include "ob/core/core_vocab.h"
#include "ob/image/image.h"
#include "ob/mtp/mtp_context.h"
#include "ob/mtp/mtp_ptpcodes.h"
#include "ob/mtp/mtp_sony.h"

namespace {

// Bounds only where a picture may start. Detection and the trial decode at each position still get
// everything from there to the end of the frame.
constexpr uint64_t kProbeLimit = 5000;

mtpbuffer_t& scratch() { return ob::MtpContext(true).buffer(); }

// The zoom value packs three fields: magnification in tenths above bit 32, centre x in bits 16 to
// 31, centre y in bits 0 to 15. 0x3B014000F0 gives 59 (5.9 times), 320 and 240.
uint32_t magnification(uint64_t zoom) { return uint32_t(zoom >> 32); }
int64_t centre_x(uint64_t zoom) { return int64_t((zoom >> 16) & 0xFFFF); }
int64_t centre_y(uint64_t zoom) { return int64_t(zoom & 0xFFFF); }

mtpdevicepropdesc_t* read_zoom(mtpdevice_t& device) {
  if (!mtpdeviceinfo_supports_property(device.deviceinfo, MTPSONY_PROP_LiveviewZoom)) return nullptr;
  return mtpdevice_get_property(device, MTPSONY_PROP_LiveviewZoom, true);
}

// A null description or a value of another type gives 0, whose magnification is 0 as well, so
// callers treat both as not zoomed.
uint64_t zoom_of(const mtpdevicepropdesc_t* desc) {
  return desc != nullptr && desc->current_value.type == MTPDATATYPE_UINT64 ? desc->current_value.as.u64 : 0;
}

void deliver(mtpdevice_t& device, const uint8_t* data, uint64_t size) {
  buffer_set_data(device.camera.liveview_image, data, size);
  mtpdevice_liveview_frame_received(device);
}

}  // namespace

bool mtpsony_enable_liveview(mtpdevice_t& device, bool on) {
  // The switch comes first because the status call reads is_enabled to decide whether to look at
  // the zoom at all.
  mtpdevice_set_liveview_enabled(device, on);
  mtpsony_liveview_status(device);
  return true;
}

void mtpsony_liveview_status(mtpdevice_t& device) {
  const bool on = device.camera.liveview.is_enabled;
  const uint32_t w = device.camera.liveview.sensor_width, h = device.camera.liveview.sensor_height;
  const float W = float(w), H = float(h);
  rect full = {};
  rect_make_aligned(full, 0.0f, 0.0f, W, H, 6);
  // Without a zoom, both rectangles passed on below cover the whole sensor.
  rect zoom = full;
  bool zoomed = false;
  if (on) {
    const uint64_t value = zoom_of(read_zoom(device));
    if (magnification(value) != 0) {
      const float z = float(magnification(value)) / 10.0f;
      // The centre lies on a 640 by 480 grid and is scaled to sensor pixels. On a sensor 6000
      // wide, x 320 becomes 9.375 * 320 = 3000, and magnification 59 gives a width of 6000 / 5.9,
      // about 1017. The test above keeps z from being zero.
      rect_make_aligned(zoom, W / 640.0f * float(centre_x(value)), H / 480.0f * float(centre_y(value)), W / z, H / z, 1);
      full = zoom;
      zoomed = true;
    }
  }
  mtpdevice_set_liveview_status(device, on, zoomed, false);
  mtpdevice_set_liveview_area(device, w, h, full, zoom);
}

void mtpsony_liveview_download(mtpdevice_t& device) {
  if (!device.camera.liveview.is_enabled) return;
  mtpbuffer_t& buffer = scratch();
  if (!mtpdevice_read(device, buffer, MTPOP_GetObject, mtpparams({MTPSONY_HANDLE_Liveview}))) return;
  if (mtpbuffer_num_bytes(buffer) == 0) return;
  mtpsony_liveview_status(device);
  mtpsony_parse_liveview_frame(device, mtpbuffer_ptr(buffer), mtpbuffer_num_bytes(buffer));
}

bool mtpsony_parse_liveview_frame(mtpdevice_t& device, const uint8_t* data, uint64_t size) {
  mtpsony_t& s = device.sony;
  // A frame shorter than the remembered offset would make size minus offset wrap around, so the
  // offset falls back to the start.
  if (s.liveview_offset >= size) s.liveview_offset = 0;
  // A remembered offset is trusted on the format signature alone.
  if (image_detect_format(data + s.liveview_offset, size - s.liveview_offset) != IMAGEFORMAT_Unknown) {
    deliver(device, data + s.liveview_offset, size - s.liveview_offset);
    return true;
  }
  // The remembered place no longer shows a picture, so the search starts over. If it finds
  // nothing, the offset stays 0 and the next frame is searched again.
  s.liveview_offset = 0;
  const uint64_t end = size < kProbeLimit ? size : kProbeLimit;
  image_t scratch_image;
  image_init(scratch_image);
  bool found = false;
  for (uint64_t i = 0; i < end && !found; ++i) {
    const ImageFormat format = image_detect_format(data + i, size - i);
    if (format == IMAGEFORMAT_Unknown) continue;
    buffer_t view;
    buffer_init(view);
    buffer_set_reference(view, data + i, size - i);
    // A signature can turn up by chance in the bytes before the picture, so a candidate counts
    // only once it decodes. The decoded image itself is thrown away.
    const bool decoded = image_decode(scratch_image, view);
    buffer_free(view);
    image_free(scratch_image);
    // Each attempt starts from a fresh image, and the final free after the loop also meets an
    // initialised one.
    image_init(scratch_image);
    if (decoded) {
      s.liveview_offset = i;
      mtpdevice_log(device, LOGLEVEL_Info, "Sony live view offset found at: %zu - %s", size_t(i),
                    string_cstr(ImageFormat_to_string(format)));
      deliver(device, data + i, size - i);
      found = true;
    } else {
      mtpdevice_log(device, LOGLEVEL_Info, "skipping Sony live view offset at: %zu - %s", size_t(i),
                    string_cstr(ImageFormat_to_string(format)));
    }
  }
  image_free(scratch_image);
  return found;
}

// Picks the magnification for switching zoom on: 59 if the camera lists it, otherwise the third
// entry, or the second of two. An empty list, a single other entry or a value that is no array
// gives 59.
uint32_t mtpsony_liveview_zoom_level(const mtpdevicepropdesc_t& zoom) {
  const mtpvalue_t& values = zoom.dataset.values;
  const uint64_t n = MtpDataType_is_array(values.type) ? mtpvalue_array_size(values) : 0;
  for (uint64_t i = 0; i < n; ++i)
    if (magnification(mtpvalue_array_get_uint64(values, i)) == 59) return 59;
  if (n >= 3) return magnification(mtpvalue_array_get_uint64(values, 2));
  if (n == 2) return magnification(mtpvalue_array_get_uint64(values, 1));
  return 59;
}

uint64_t mtpsony_liveview_zoom_value(uint32_t mag, int64_t x, int64_t y) {
  // A centre outside the 16-bit fields would spill into the magnification.
  const uint64_t cx = uint64_t(x < 0 ? 0 : x > 0xFFFF ? 0xFFFF : x);
  const uint64_t cy = uint64_t(y < 0 ? 0 : y > 0xFFFF ? 0xFFFF : y);
  return uint64_t(mag) << 32 | cx << 16 | cy;
}

bool mtpsony_set_liveview_zoom(mtpdevice_t& device, uint32_t mag, int64_t x, int64_t y) {
  mtpvalue_t value;
  mtpvalue_init(value);
  mtpvalue_set_type(value, MTPDATATYPE_UINT64);
  value.as.u64 = mtpsony_liveview_zoom_value(mag, x, y);
  const bool ok = mtpdevice_set_property(device, MTPSONY_PROP_LiveviewZoom, value);
  // The remembered zoom changes only when the camera accepted the write.
  if (ok) device.sony.liveview_zoom = value.as.u64;
  mtpvalue_free(value);
  return ok;
}

// Returns whether the camera ends up in the wanted state. Without the zoom property, switching off
// succeeds and switching on fails. A refused write leaves zoomed as it was, so the status reports
// the real state.
bool mtpsony_liveview_zoom(mtpdevice_t& device, bool on) {
  if (!device.camera.liveview.is_enabled) return false;
  mtpdevicepropdesc_t* desc = read_zoom(device);
  const uint64_t current = zoom_of(desc);
  bool zoomed = desc != nullptr && magnification(current) != 0;
  if (desc != nullptr && zoomed != on) {
    // Switching off writes magnification 0 but keeps the centre, so the next switch on returns to
    // the same spot.
    const uint32_t mag = on ? mtpsony_liveview_zoom_level(*desc) : 0;
    if (mtpsony_set_liveview_zoom(device, mag, centre_x(current), centre_y(current))) zoomed = on;
  }
  mtpdevice_set_liveview_status(device, true, zoomed, device.camera.liveview.dof_enabled);
  return zoomed == on;
}

// Moves the zoom window by a distance in sensor pixels, relative to the current centre. It does
// nothing while the view is not zoomed.
bool mtpsony_liveview_position(mtpdevice_t& device, int32_t x, int32_t y) {
  if (!device.camera.liveview.is_enabled) return false;
  const uint64_t current = zoom_of(read_zoom(device));
  if (magnification(current) == 0) return false;
  const float w = float(device.camera.liveview.sensor_width), h = float(device.camera.liveview.sensor_height);
  if (w <= 0.0f || h <= 0.0f) return false;
  // Sensor pixels go back to the 640 by 480 grid: on a sensor 6000 wide, x = 750 is 750 / 9.375 =
  // 80 grid units. The fraction is cut off, so a move smaller than one unit has no effect.
  const int64_t dx = int64_t(float(x) / (w / 640.0f));
  const int64_t dy = int64_t(float(y) / (h / 480.0f));
  return mtpsony_set_liveview_zoom(device, magnification(current), centre_x(current) + dx, centre_y(current) + dy);
}

bool mtpsony_liveview_focus(mtpdevice_t& device, uint8_t step) {
  // Steps 0 to 2 are -2, -4 and -6 as 16-bit two's complement, and steps 3 to 5 are the same
  // amounts in the other direction.
  static const uint16_t kSteps[] = {0xFFFE, 0xFFFC, 0xFFFA, 2, 4, 6};
  if (step >= 6) return false;
  return mtpsony_send_command(device, MTPSONY_CONTROL_FocusDrive, kSteps[step]);
}
