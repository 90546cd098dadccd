// Fujifilm live view through PTP open capture: every frame is a JPEG object
// fetched and deleted; zoom by LiveZoom codes, a movable focus area and the
// manual focus drive by FocusPos.
#include <cmath>
#include <cstdio>

#include "ob/core/core_log.h"
#include "ob/core/core_vocab.h"
#include "ob/image/image_context.h"
#include "ob/mtp/mtp_codes.h"
#include "ob/mtp/mtp_context.h"
#include "ob/mtp/mtp_fujifilm.h"
#include "ob/mtp/mtp_generic.h"
#include "ob/mtp/mtp_objectinfo.h"
#include "ob/mtp/mtp_ptpcodes.h"

namespace {

bool has_prop(const mtpdevice_t& device, uint16_t code) {
  return mtpdeviceinfo_supports_property(device.deviceinfo, code);
}

// Indexed by LiveZoom code minus one. The factors do not rise with the code (code 3 is 6.0, code 4
// is 4.0), so zoom steps must be compared by factor and never by code.
const float kZoomFactors[] = {1.0f, 2.5f, 6.0f, 4.0f, 8.0f, 16.0f, 2.0f, 3.3f, 6.6f, 13.1f, 24.0f, 19.7f};

// Asks mtpfujifilm_choose_zoom for a code and writes it. A refused magnifying code is marked in
// zoom_refused, which the chooser skips, so each round tries a different one: with 3 (x6.0)
// refused, the next try may be 2 (x2.5). The loop ends on success, when no code is left, or when
// the choice is already set. zoom_code changes only after the camera accepted the write.
void apply_zoom(mtpdevice_t& device, bool zoomed) {
  mtpfujifilm_t& f = device.fujifilm;
  while (true) {
    const uint16_t c = mtpfujifilm_choose_zoom(device, zoomed);
    if (c == 0 || c == f.zoom_code) return;
    const bool ok = mtpfujifilm_write_u16(device, MTPFUJIFILM_PROP_LiveZoom, c);
    mtpdevice_log(device, LOGLEVEL_Info, "Fujifilm live view zoom x%.1f (code %u): %s",
                  double(mtpfujifilm_zoom_factor(c)), unsigned(c), ok ? "ok" : "FAILED");
    if (ok) {
      f.zoom_code = c;
      return;
    }
    // A refused return to the unzoomed view is not retried, since there is no second code for it.
    // The limit of 32 keeps the shift below within the bits of zoom_refused.
    if (!zoomed || c >= 32) return;
    f.zoom_refused |= 1u << c;
  }
}

// The handles the camera lists; false when it lists none or the list failed.
bool list_handles(mtpdevice_t& device, array_t<uint32_t>& handles) {
  // Cleared before anything can fail, so an early return leaves an empty list and no handles from
  // an earlier call.
  array_clear(handles);
  mtpparams_t response;
  // The count is asked first, and the handle list is requested only when there is something in it.
  // In PTP the storage id 0xFFFFFFFF means all storages, and the zeros leave object format and
  // folder unrestricted.
  if (!mtpdevice_execute_ex(device, MTPOP_GetNumObjects, mtpparams({0xFFFFFFFFu, 0, 0}), response) ||
      response.count == 0 || response.values[0] == 0)
    return false;
  mtpbuffer_t& buffer = ob::MtpContext(true).buffer();
  if (!mtpdevice_read(device, buffer, MTPOP_GetObjectHandles, mtpparams({0xFFFFFFFFu, 0, 0}))) return false;
  uint64_t cursor = 0;
  mtpbuffer_read_uint32_array(buffer, cursor, handles);
  return !array_is_empty(handles);
}

bool start_open_capture(mtpdevice_t& device, bool zoomed) {
  // Pictures already in camera memory (the second file of a RAW + JPEG
  // capture, one whose download failed) are no frames: remember them so that
  // the frame fetch never deletes them.
  list_handles(device, device.fujifilm.picture_handles);
  // Quality, size and zoom are written before open capture begins. Their results do not decide the
  // outcome: a camera that refuses them still gets its live view started.
  mtpfujifilm_write_u16(device, MTPFUJIFILM_PROP_LiveViewImageQuality, 1);
  mtpfujifilm_write_u16(device, MTPFUJIFILM_PROP_LiveViewImageSize, 1);
  if (has_prop(device, MTPFUJIFILM_PROP_LiveZoom)) apply_zoom(device, zoomed);
  if (!mtpdevice_execute(device, MTPFUJIFILM_OP_InitiateOpenCapture, mtpparams({0, 0}))) return false;
  // Must be taken right after InitiateOpenCapture, because the focus area read below runs a
  // transaction of its own. PTP ends an open capture by the transaction id that began it.
  device.fujifilm.open_capture_tid = device.last_transaction_id;
  mtpfujifilm_read_focus_area(device);
  return true;
}

// On failure the transaction id is kept, so the still running capture can be ended by a later
// call.
bool terminate_open_capture(mtpdevice_t& device) {
  if (!mtpdevice_execute(device, MTPFUJIFILM_OP_TerminateOpenCapture, mtpparams({device.fujifilm.open_capture_tid})))
    return false;
  device.fujifilm.open_capture_tid = 0;
  return true;
}

// The zoomed flag comes from the code the camera accepted, not from what was asked for. If every
// zoom code was refused, the status says unzoomed, and mtpfujifilm_liveview_zoom sees that in
// zoom_enabled.
void update_status(mtpdevice_t& device, bool on) {
  mtpdevice_set_liveview_status(device, on, on && mtpfujifilm_zoom_factor(device.fujifilm.zoom_code) > 1.0f, false);
}

// Zero means no frame size has been read yet; the sensor size set for live view then stands in.
// The height below follows the same rule.
uint32_t frame_width(const mtpdevice_t& device) {
  return device.fujifilm.frame_width != 0 ? device.fujifilm.frame_width : device.camera.liveview.sensor_width;
}
uint32_t frame_height(const mtpdevice_t& device) {
  return device.fujifilm.frame_height != 0 ? device.fujifilm.frame_height : device.camera.liveview.sensor_height;
}

// Movable range of the focus area: x in [-xr, xr], y in [-yr, yr].
void focus_range(const mtpdevice_t& device, int32_t* xr, int32_t* yr) {
  // Spacing is 0.035 or 0.07 of the frame width, so comparing with 0.05 tells them apart without
  // testing floats for equality. Both ranges reach equally far: 12 x 0.035 and 6 x 0.07 are each
  // 0.42 of the width to either side of the centre.
  const mtpfujifilm_t& f = device.fujifilm;
  *xr = f.focus_spacing < 0.05f ? 12 : 6;
  // Points are spaced by the frame width in both directions, so the vertical range depends on the
  // aspect ratio. For a 640 x 480 frame at 0.07 a step is 44.8 pixels, and 240 / 44.8 is cut to 5.
  // An unknown width gives a range of 0 and avoids the division.
  const double w = double(frame_width(device)) * double(f.focus_spacing);
  *yr = w > 0 ? int32_t(double(frame_height(device)) * 0.5 / w) : 0;
}

int32_t clamp(int32_t v, int32_t lo, int32_t hi) { return v < lo ? lo : v > hi ? hi : v; }

}  // namespace

// Codes outside 1 to 12 give 0, so callers testing for a factor above 1 treat an unknown or unset
// code as unzoomed.
float mtpfujifilm_zoom_factor(uint16_t code) {
  return code >= 1 && code <= 12 ? kZoomFactors[code - 1] : 0.0f;
}

// FocusAreaCurrent wins when the camera lists both properties. MTPPROPERTY_None tells
// mtpfujifilm_read_focus_area that there is no movable area.
uint16_t mtpfujifilm_focus_area_code(const mtpdevice_t& device) {
  if (has_prop(device, MTPFUJIFILM_PROP_FocusAreaCurrent)) return MTPFUJIFILM_PROP_FocusAreaCurrent;
  if (has_prop(device, MTPFUJIFILM_PROP_FocusArea0)) return MTPFUJIFILM_PROP_FocusArea0;
  return MTPPROPERTY_None;
}

// Picks a code from those the camera lists, leaving out refused ones. Zoomed, it takes the largest
// factor up to 6.6, else the smallest above it: codes 1, 2, 3, 5 give 3 (x6.0), while 1, 5, 6 give
// 5 (x8.0). Unzoomed, it is code 1 if listed. 0 means there is no usable code.
uint16_t mtpfujifilm_choose_zoom(mtpdevice_t& device, bool zoomed) {
  mtpdevicepropdesc_t* desc = mtpdevice_get_property(device, MTPFUJIFILM_PROP_LiveZoom, false);
  if (desc == nullptr) return 0;
  const mtpfujifilm_t& f = device.fujifilm;
  bool unzoomed_listed = false;
  uint16_t near_code = 0, far_code = 0;
  float near_factor = 0, far_factor = 0;
  for (uint64_t i = 0; i < mtpvalue_int_array_size(desc->dataset.values); ++i) {
    const uint32_t c = mtpvalue_array_get_uint(desc->dataset.values, i);
    // Codes of 32 and up have no bit in zoom_refused, so the range test has to come before the
    // shift.
    if (c < 32 && (f.zoom_refused & (1u << c)) != 0) continue;
    if (c == 1) unzoomed_listed = true;
    const float k = mtpfujifilm_zoom_factor(uint16_t(c));
    if (k > 1.0f && k <= 6.6f) {
      if (k > near_factor) {
        near_factor = k;
        near_code = uint16_t(c);
      }
    } else if (k > 6.6f) {
      if (far_code == 0 || k < far_factor) {
        far_factor = k;
        far_code = uint16_t(c);
      }
    }
  }
  if (!zoomed) return unzoomed_listed ? 1 : 0;
  return near_code != 0 ? near_code : far_code;
}

// Returns true when live view ends up in the requested state. A failed start leaves it off and a
// failed stop leaves it on, and update_status reports the state really reached in either case.
bool mtpfujifilm_enable_liveview(mtpdevice_t& device, bool on) {
  mtpfujifilm_t& f = device.fujifilm;
  bool state = device.camera.liveview.is_enabled;
  if (on == state) {
    update_status(device, state);
    return true;
  }
  // mtpfujifilm_read_devicepropdesc derives whether a property is writable from the live view
  // state and the priority, and both can change below.
  mtpfujifilm_mark_properties(device, true);
  if (on) {
    // The PC priority is set before open capture starts. priority_wanted is left alone here, so
    // the stop branch still knows which mode the user had chosen.
    if (f.priority != MTPFUJIFILM_PRIORITY_PC) mtpfujifilm_set_priority(device, MTPFUJIFILM_PRIORITY_PC);
    state = start_open_capture(device, device.liveview_zoom_wanted);
  } else if (terminate_open_capture(device)) {
    // The camera is put back to the unzoomed code and to the wanted priority only once the capture
    // has really ended. A priority_wanted of 0 means no choice was recorded, and the current
    // priority stays.
    if (has_prop(device, MTPFUJIFILM_PROP_LiveZoom)) apply_zoom(device, false);
    if (f.priority_wanted != 0 && f.priority != f.priority_wanted) mtpfujifilm_set_priority(device, f.priority_wanted);
    state = false;
  }
  update_status(device, state);
  return state == on;
}

// There is nothing to poll: the status is set by update_status whenever live view is switched or
// zoomed.
void mtpfujifilm_liveview_status(mtpdevice_t&) {}

// Fetches at most one frame per call: picks the first listed handle that is not a picture, reads
// its info and data, hands over the image and deletes the object. Without a new frame only the
// live view area is refreshed.
void mtpfujifilm_liveview_download(mtpdevice_t& device) {
  mtpbuffer_t& buffer = ob::MtpContext(true).buffer();
  uint32_t handle = 0;
  bool have = false;
  array_t<uint32_t> handles;
  array_init(handles);
  if (list_handles(device, handles)) {
    // Pictures are no frames: neither those listed before open capture began,
    // nor those left after failed downloads or still waiting for theirs.
    const mtpfujifilm_t& f = device.fujifilm;
    // Testing have before the next handle is loaded keeps the accepted one in handle when the loop
    // ends.
    for (uint64_t i = 0; i < array_size(handles) && !have; ++i) {
      handle = *array_at(handles, i);
      const mtpobject_t* known = mtpdevice_find_object(device, handle);
      // A known object counts as a picture only while it still exists, so a handle whose old
      // object is gone can serve for a frame again.
      have = !array_contains(f.skipped_handles, handle) && !array_contains(f.picture_handles, handle) &&
             handle != f.failed_handle && (known == nullptr || !known->exists);
    }
  }
  array_free(handles);
  if (have) {
    mtpobjectinfo_t info;
    mtpobjectinfo_init(info);
    uint64_t cursor = 0;
    // The info has to be parsed before GetObject is issued, because both replies go through the
    // same buffer.
    if (mtpdevice_read(device, buffer, MTPOP_GetObjectInfo, mtpparams({handle})) &&
        mtpobjectinfo_parse(info, device.protocol, handle, buffer, cursor)) {
      // An object info without a size still allows the download, then bounded by the general
      // memory limit.
      const uint64_t limit = info.num_bytes != 0 ? info.num_bytes : MTPOBJECT_MEMORY_LIMIT;
      if (mtpdevice_read_data(device, buffer, MTPOP_GetObject, mtpparams({handle}), limit) &&
          mtpbuffer_num_bytes(buffer) != 0) {
        buffer_t& image = device.camera.liveview_image;
        if (buffer_set_data(image, mtpbuffer_ptr(buffer), mtpbuffer_num_bytes(buffer))) {
          // The frame's own size places the focus and zoom areas.
          pixelformat_t size;
          ImageFormat format = IMAGEFORMAT_Unknown;
          // When the size cannot be read, the previous frame size stays in use and the image is
          // still delivered.
          if (ImageContext(true).info(image, &format, &size, nullptr) && size.width != 0 && size.height != 0) {
            device.fujifilm.frame_width = size.width;
            device.fujifilm.frame_height = size.height;
          }
          mtpdevice_liveview_frame_received(device);
        }
      }
    }
    mtpobjectinfo_free(info);
    // Deleted whether or not the download worked. Otherwise the same handle would be picked again
    // on the next call and hold up the frames after it.
    mtpdevice_execute(device, MTPOP_DeleteObject, mtpparams({handle, 0}));
  }
  mtpfujifilm_update_liveview_area(device);
}

// Changes zoom by ending the open capture and starting a new one, since the zoom code is written
// just before a capture begins. Returns true only if the zoom reached is the one asked for; live
// view may go on unzoomed after a false.
bool mtpfujifilm_liveview_zoom(mtpdevice_t& device, bool zoomed) {
  if (!device.camera.liveview.is_enabled) return false;
  if (zoomed == device.camera.liveview.zoom_enabled) return true;
  // The choice is checked before the capture is ended, so a camera without a fitting code keeps
  // its live view uninterrupted.
  if (mtpfujifilm_choose_zoom(device, zoomed) == 0 || !terminate_open_capture(device)) return false;
  const bool ok = start_open_capture(device, zoomed);
  // If the restart failed, live view is now off, and this has to be reported although only a zoom
  // was requested.
  update_status(device, ok);
  mtpfujifilm_update_liveview_area(device);
  return ok && device.camera.liveview.zoom_enabled == zoomed;
}

// Turns the focus area's grid position and the zoom into pixel rectangles. For a 640 x 480 frame
// at spacing 0.07, position (2, 1) has its centre at x = 320 + 89.6 = 409.6 and y = 240 - 44.8 =
// 195.2. Without a valid focus area the centre of the frame is used.
void mtpfujifilm_update_liveview_area(mtpdevice_t& device) {
  const mtpfujifilm_t& f = device.fujifilm;
  // The size of the last frame when it could be read, else the session's.
  const int32_t W = int32_t(f.frame_width != 0 ? f.frame_width : device.camera.liveview.sensor_width);
  const int32_t H = int32_t(f.frame_height != 0 ? f.frame_height : device.camera.liveview.sensor_height);
  rect full = ob_RECT_MAKE(0.0f, 0.0f, float(W), float(H));
  rect focus = full;
  double cx = W / 2.0, cy = H / 2.0;
  const double p = double(W) * double(f.focus_spacing);
  if (f.focus_area_valid) {
    cx += f.focus_x * p;
    // Subtracted because focus_y grows upwards while pixel rows count downwards.
    cy -= f.focus_y * p;
  }
  const float k = mtpfujifilm_zoom_factor(f.zoom_code);
  if (device.camera.liveview.zoom_enabled && k > 1.0f) {
    // The magnified part is centred on the focus area and pushed back inside the frame. With the
    // centre above and a factor of 2.5 it is 256 x 192 pixels at left 281, top 99. Both rectangles
    // become this part, as it is all that the view shows.
    const int32_t w = int32_t(W / k), h = int32_t(H / k);
    const int32_t left = clamp(int32_t(cx - w / 2.0), 0, W - w);
    const int32_t top = clamp(int32_t(cy - h / 2.0), 0, H - h);
    full = focus = ob_RECT_MAKE(float(left), float(top), float(left + w), float(top + h));
  } else if (f.focus_area_valid) {
    // Size 1 covers one point spacing and each further size adds half a spacing: size 3 at 44.8
    // pixels gives a side of 89.6. Sizes below 1 are drawn as 1.
    const double side = (std::max(f.focus_size, 1) + 1) * p * 0.5;
    focus = ob_RECT_MAKE(float(cx - side / 2.0), float(cy - side / 2.0), float(cx + side / 2.0),
                         float(cy + side / 2.0));
  }
  mtpdevice_set_liveview_area(device, uint32_t(W), uint32_t(H), full, focus);
}

// Expects "x,y,size", such as "2,-1,3". The outputs are written only when all three numbers were
// found, so a bad text leaves the caller's values as they were.
bool mtpfujifilm_parse_focus_area(const char* text, int32_t* x, int32_t* y, int32_t* size) {
  int a = 0, b = 0, c = 0;
  if (std::sscanf(text, "%20d,%20d,%20d", &a, &b, &c) != 3) return false;
  *x = a;
  *y = b;
  *size = c;
  return true;
}

void mtpfujifilm_read_focus_area(mtpdevice_t& device) {
  mtpfujifilm_t& f = device.fujifilm;
  // Invalid until everything below has succeeded. Each early return therefore leaves the area
  // unusable, and mtpfujifilm_liveview_position will try the read again.
  f.focus_area_valid = false;
  const uint16_t code = mtpfujifilm_focus_area_code(device);
  if (code == MTPPROPERTY_None) return;
  mtpbuffer_t& buffer = ob::MtpContext(true).buffer();
  if (!mtpdevice_read(device, buffer, MTPOP_GetDevicePropValue, mtpparams({code}))) return;
  String text;
  uint64_t cursor = 0;
  if (!mtpbuffer_read_string(buffer, cursor, text)) {
    mtpdevice_log(device, LOGLEVEL_Info, "Fujifilm focus area not a string (%zu bytes)",
                  size_t(mtpbuffer_num_bytes(buffer)));
    return;
  }
  if (!mtpfujifilm_parse_focus_area(string_cstr(text), &f.focus_x, &f.focus_y, &f.focus_size)) {
    mtpdevice_log(device, LOGLEVEL_Info, "Fujifilm focus area not understood: \"%s\"", string_cstr(text));
    return;
  }
  mtpdevicepropdesc_t* points = has_prop(device, MTPFUJIFILM_PROP_FocusPoints)
                                    ? mtpdevice_get_property(device, MTPFUJIFILM_PROP_FocusPoints, false)
                                    : nullptr;
  // A FocusPoints value of 2 or 4 means the dense grid with half the spacing. A missing property
  // counts as 0 and gets the wide spacing.
  const int32_t n = points != nullptr ? mtpvalue_int_or_zero(points->current_value) : 0;
  f.focus_spacing = n == 2 || n == 4 ? 0.035f : 0.07f;
  f.focus_area_valid = true;
  mtpdevice_log(device, LOGLEVEL_Info, "Fujifilm focus area: \"%s\" (focus points %.1f%% apart)", string_cstr(text),
                double(f.focus_spacing) * 100.0);
}

// Moves the area and keeps its size, so focus_size must come from an earlier successful read. That
// read also proves that a focus area property exists. The stored position follows only if the
// camera accepted the write.
bool mtpfujifilm_write_focus_area(mtpdevice_t& device, int32_t x, int32_t y) {
  mtpfujifilm_t& f = device.fujifilm;
  String text;
  string_printf(text, "%d,%d,%d", x, y, f.focus_size);
  mtpvalue_t value;
  mtpvalue_init(value);
  mtpvalue_set_type(value, MTPDATATYPE_STR);
  string_assign(value.as.str, text);
  const bool ok = mtpdevice_set_property(device, mtpfujifilm_focus_area_code(device), value);
  mtpvalue_free(value);
  if (ok) {
    f.focus_x = x;
    f.focus_y = y;
  }
  mtpdevice_log(device, LOGLEVEL_Info, "Fujifilm focus area move to \"%s\": %s", string_cstr(text),
                ok ? "ok" : "FAILED");
  return ok;
}

// dx and dy are frame pixels, rounded to whole focus points. At 44.8 pixels per point, a move by
// (100, 60) becomes 2 points right and 1 down, so x grows by 2 and y drops by 1.
bool mtpfujifilm_liveview_position(mtpdevice_t& device, int32_t dx, int32_t dy) {
  if (!device.camera.liveview.is_enabled) return false;
  mtpfujifilm_t& f = device.fujifilm;
  if (!f.focus_area_valid) mtpfujifilm_read_focus_area(device);
  if (!f.focus_area_valid) return false;
  const double p = double(frame_width(device)) * double(f.focus_spacing);
  // No known frame width means no pixel scale, and the divisions below would be by zero.
  if (p <= 0) return false;
  int32_t xr = 0, yr = 0;
  focus_range(device, &xr, &yr);
  const int32_t x = clamp(f.focus_x + int32_t(std::lround(dx / p)), -xr, xr);
  const int32_t y = clamp(f.focus_y - int32_t(std::lround(dy / p)), -yr, yr);
  // A move of less than half a point, or one against the edge of the range, succeeds without a
  // write to the camera.
  if (x == f.focus_x && y == f.focus_y) return true;
  const bool ok = mtpfujifilm_write_focus_area(device, x, y);
  mtpfujifilm_update_liveview_area(device);
  return ok;
}

// Moves current by a share of the focus travel: 10, 75 or 225 thousandths. With limits {1200, 200,
// 20, 30, x, 5}, Near2 from 500 goes 75 towards 200 and gives 425. From 200 it would give 125,
// which is held at 200 - 30 = 170. An unknown step returns false and leaves target alone.
bool mtpfujifilm_focus_target(const int32_t limits[6], int32_t current, uint8_t step, int32_t* target) {
  int32_t k = 0;
  bool near = false;
  switch (step) {
    case CAMERAFOCUSSTEP_Near1: k = 10; near = true; break;
    case CAMERAFOCUSSTEP_Near2: k = 75; near = true; break;
    case CAMERAFOCUSSTEP_Near3: k = 225; near = true; break;
    case CAMERAFOCUSSTEP_Far1: k = 10; break;
    case CAMERAFOCUSSTEP_Far2: k = 75; break;
    case CAMERAFOCUSSTEP_Far3: k = 225; break;
    default: return false;
  }
  const int64_t inf = limits[0], mod = limits[1], margin_inf = limits[2], margin_mod = limits[3];
  const int64_t span = inf > mod ? inf - mod : mod - inf;
  int64_t s = span * k / 1000;
  // limits[5] is the least step, and 1 backs it up so that a short travel, where the share rounds
  // to 0, still gives a step.
  s = std::max<int64_t>(s, limits[5]);
  s = std::max<int64_t>(s, 1);
  const int64_t end = near ? mod : inf, other = near ? inf : mod;
  // Infinity may be the larger or the smaller number, so the direction is taken from the two ends
  // and not assumed.
  const int64_t dir = end > other ? 1 : -1;
  int64_t lo, hi;
  // The target may pass each end by that end's own margin. Which margin belongs to the low side
  // depends on how the ends are ordered.
  if (mod <= inf) {
    lo = mod - margin_mod;
    hi = inf + margin_inf;
  } else {
    lo = inf - margin_inf;
    hi = mod + margin_mod;
  }
  int64_t t = int64_t(current) + dir * s;
  t = t < lo ? lo : t > hi ? hi : t;
  *target = int32_t(t);
  return true;
}

bool mtpfujifilm_liveview_focus(mtpdevice_t& device, uint8_t step) {
  if (!device.camera.liveview.focus_supported) return false;
  mtpdevicepropdesc_t* mode = mtpdevice_get_property(device, MTPFUJIFILM_PROP_FocusMode, true);
  // Positions are only written while the focus mode reads 1; a missing mode property is treated as
  // a refusal too.
  if (mode == nullptr || mtpvalue_int_or_zero(mode->current_value) != 1) {
    mtpdevice_log(device, LOGLEVEL_Info, "Fujifilm focus move needs the camera in MF");
    return false;
  }
  mtpdevicepropdesc_t* pos = mtpdevice_get_property(device, MTPFUJIFILM_PROP_FocusPos, true);
  // mtpfujifilm_focus_target reads all six limits, so a shorter list cannot be used.
  if (pos == nullptr || mtpvalue_int_array_size(pos->dataset.values) < 6) return false;
  int32_t limits[6];
  for (uint64_t i = 0; i < 6; ++i) limits[i] = mtpvalue_array_get_int(pos->dataset.values, i);
  const int32_t current = mtpvalue_int_or_zero(pos->current_value);
  int32_t target = 0;
  if (!mtpfujifilm_focus_target(limits, current, step, &target)) return false;
  mtpvalue_t value;
  mtpvalue_init(value);
  mtpvalue_set_type(value, MTPDATATYPE_INT16);
  value.as.i16 = int16_t(target);
  bool ok = mtpdevice_set_property(device, MTPFUJIFILM_PROP_FocusPos, value);
  if (!ok && device.camera.liveview.is_enabled && device.hooks.enable_liveview != nullptr) {
    // Some bodies refuse focus moves during open capture.
    device.hooks.enable_liveview(device, false);
    ok = mtpdevice_set_property(device, MTPFUJIFILM_PROP_FocusPos, value);
    // Called whether or not the second attempt worked, so that a failed focus move does not leave
    // live view stopped.
    mtpfujifilm_resume_liveview(device);
  }
  mtpvalue_free(value);
  mtpdevice_log(device, LOGLEVEL_Verbose, "Fujifilm focus move: %s %d -> %d (INF %d, MOD %d, DOF step %d) %s",
                string_cstr(CameraFocusStep_to_string(step)), current, target, limits[0], limits[1], limits[4],
                ok ? "ok" : "FAILED");
  return ok;
}
