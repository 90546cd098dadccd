// The simulated camera's Nikon live view. A frame block is what a Z body
// sends: a header of twelve big-endian words at byte 8 (picture size, sensor
// size, the shown area's size and centre, the AF area's size and centre),
// then the JPEG at byte 384. The picture is the camera's latest photo (or a
// test pattern) scaled to the live-view size; zoomed it shows the area around
// the AF point. A bar that steps along the bottom edge makes every frame
// differ from the last one, so a viewer can tell frames arrive.
#include <algorithm>
#include <cstring>

#include "cameratransport_test_internal.h"
#include "ob/core/core_file.h"
#include "ob/core/core_log.h"
#include "ob/image/image.h"
#include "ob/image/image_context.h"
#include "ob/mtp/mtp_ptpcodes.h"

namespace {

enum : uint16_t {
  OP_StartLiveView = 0x9201,
  OP_EndLiveView = 0x9202,
  OP_MfDrive = 0x9204,
  OP_ChangeAfArea = 0x9205,
};

constexpr float kSensorW = float(TESTLIVEVIEW_SensorWidth);
constexpr float kSensorH = float(TESTLIVEVIEW_SensorHeight);

// LiveViewImageSize 1, 2, 3: QVGA, VGA and XGA widths at the sensor's shape.
uint32_t picture_width(int64_t size) { return size <= 1 ? 320 : size == 2 ? 640 : 1024; }
uint32_t picture_height(uint32_t width) { return uint32_t(float(width) * kSensorH / kSensorW + 0.5f); }

// The part of the sensor a frame shows: all of it, or zoomed a smaller area of
// the sensor's shape around the AF point (zoom 1024 is four times), kept
// inside the sensor.
rect shown_area(const testliveview_t& lv, int64_t zoom) {
  if (zoom <= 0) return rect_make(0, 0, kSensorW, kSensorH);
  const float w = kSensorW * 256.0f / float(zoom);
  const float h = kSensorH * 256.0f / float(zoom);
  const float left = std::clamp(float(lv.af_x) - w / 2, 0.0f, kSensorW - w);
  const float top = std::clamp(float(lv.af_y) - h / 2, 0.0f, kSensorH - h);
  return rect_make(left, top, left + w, top + h);
}

// Colour bars over a grey ramp: something to look at without photos.
bool make_pattern(pixels_t& out) {
  const uint32_t w = 768, h = 512;
  uint32_t stride = 0;
  uint8_t* p = nullptr;
  if (!pixels_alloc(out, w, h, PIXELFORMAT_RGBA, ORIENTATION_None) || !pixels_lock(out, nullptr, &stride, &p))
    return false;
  static const uint8_t bars[7][3] = {{192, 192, 192}, {192, 192, 0}, {0, 192, 192}, {0, 192, 0},
                                     {192, 0, 192},   {192, 0, 0},   {0, 0, 192}};
  for (uint32_t y = 0; y < h; ++y) {
    uint8_t* row = p + size_t(y) * stride;
    for (uint32_t x = 0; x < w; ++x) {
      uint8_t* px = row + 4 * x;
      if (y < h * 2 / 3) {
        std::memcpy(px, bars[x * 7 / w], 3);
      } else {
        px[0] = px[1] = px[2] = uint8_t(x * 255 / (w - 1));
      }
      px[3] = 255;
    }
  }
  pixels_unlock(out);
  return true;
}

// The picture source follows the latest photo; it is decoded once per file.
bool update_source(testtransport_t& obj, uint32_t want_width) {
  testliveview_t& lv = obj.liveview;
  std::string path;
  if (!testtransport_photo_path(uint32_t(obj.photos), path)) path.clear();
  if (pixels_is_valid(lv.source) && path == string_cstr(lv.source_path)) return true;
  string_set_n(lv.source_path, path.data(), path.size());
  pixels_clear(lv.source);
  if (!path.empty()) {
    buffer_t bytes;
    buffer_init(bytes);
    image_t image;
    image_init(image);
    ImageContext context;
    const bool ok = file_load(lv.source_path, bytes, nullptr) &&
                    context.decodeAtLeast(bytes, image, image.pixels, want_width, picture_height(want_width)) &&
                    pixels_copy(lv.source, image.pixels);
    if (!ok) log_printf(LOGLEVEL_Warning, LOGCATEGORY_Camera, "SIMULATE live view cannot read: %s", path.c_str());
    image_free(image);
    buffer_free(bytes);
  }
  return pixels_is_valid(lv.source) || make_pattern(lv.source);
}

void write_header(uint8_t* block, const uint16_t words[12]) {
  std::memset(block, 0, TESTLIVEVIEW_PictureOffset);
  for (int i = 0; i < 12; ++i) {
    block[TESTLIVEVIEW_HeaderOffset + 2 * i] = uint8_t(words[i] >> 8);
    block[TESTLIVEVIEW_HeaderOffset + 2 * i + 1] = uint8_t(words[i]);
  }
}

}  // namespace

void testliveview_init(testliveview_t& obj) {
  obj = testliveview_t();
  string_init(obj.source_path);
  pixels_init(obj.source);
}

void testliveview_free(testliveview_t& obj) {
  string_free(obj.source_path);
  pixels_free(obj.source);
}

uint16_t testliveview_execute(testtransport_t& obj, uint16_t op, const mtpparams_t& command) {
  testliveview_t& lv = obj.liveview;
  switch (op) {
    case OP_StartLiveView:
      if (obj.busy) return MTPRESPONSE_DeviceBusy;
      lv.on = 1;
      lv.frames = 0;
      obj.property_index[TESTPROP_LiveViewStatus] = 1;
      log_printf(LOGLEVEL_Info, LOGCATEGORY_Camera, "SIMULATE live view started");
      return MTPRESPONSE_OK;
    case OP_EndLiveView:
      if (!lv.on) return TESTLIVEVIEW_RESPONSE_NotLiveView;
      lv.on = 0;
      obj.property_index[TESTPROP_LiveViewStatus] = 0;
      obj.property_index[TESTPROP_LiveViewZoomArea] = 0;
      return MTPRESPONSE_OK;
    case OP_MfDrive:
      if (!lv.on) return TESTLIVEVIEW_RESPONSE_NotLiveView;
      // Direction 1 nearer, 2 further; the amount in drive steps.
      if (command.count != 2 || (command.values[0] != 1 && command.values[0] != 2) || command.values[1] == 0 ||
          command.values[1] > 32767)
        return MTPRESPONSE_InvalidParameter;
      lv.focus += command.values[0] == 1 ? -int32_t(command.values[1]) : int32_t(command.values[1]);
      return MTPRESPONSE_OK;
    case OP_ChangeAfArea: {
      if (!lv.on) return TESTLIVEVIEW_RESPONSE_NotLiveView;
      if (command.count != 2) return MTPRESPONSE_InvalidParameter;
      // A point left of or above the sensor comes as a negative 32-bit value;
      // any point is clamped so the whole AF area stays on the sensor.
      const int64_t x = int64_t(int32_t(command.values[0]));
      const int64_t y = int64_t(int32_t(command.values[1]));
      lv.af_x = int32_t(std::clamp<int64_t>(x, TESTLIVEVIEW_AfWidth / 2,
                                            TESTLIVEVIEW_SensorWidth - TESTLIVEVIEW_AfWidth / 2));
      lv.af_y = int32_t(std::clamp<int64_t>(y, TESTLIVEVIEW_AfHeight / 2,
                                            TESTLIVEVIEW_SensorHeight - TESTLIVEVIEW_AfHeight / 2));
      log_printf(LOGLEVEL_Info, LOGCATEGORY_Camera, "SIMULATE AF area moved to %d, %d", lv.af_x, lv.af_y);
      return MTPRESPONSE_OK;
    }
    default:
      return MTPRESPONSE_GeneralError;
  }
}

uint16_t testliveview_frame(testtransport_t& obj, mtpbuffer_t& data) {
  testliveview_t& lv = obj.liveview;
  if (!lv.on) return TESTLIVEVIEW_RESPONSE_NotLiveView;
  const uint32_t w = picture_width(testtransport_property_value(obj, TESTPROP_LiveViewImageSize));
  const uint32_t h = picture_height(w);
  const int64_t zoom = testtransport_property_value(obj, TESTPROP_LiveViewZoomArea);
  if (!update_source(obj, w)) return MTPRESPONSE_GeneralError;

  // The shown area of the sensor, mapped onto the source picture.
  const rect area = shown_area(lv, zoom);
  // Float rounding must not put an edge past the source's last pixel.
  const float sw = float(pixels_format(lv.source).width), sh = float(pixels_format(lv.source).height);
  const rect from = rect_make(rect_left(area) * sw / kSensorW, rect_top(area) * sh / kSensorH,
                              std::min(sw, rect_right(area) * sw / kSensorW),
                              std::min(sh, rect_bottom(area) * sh / kSensorH));
  pixels_t picture;
  pixels_init(picture);
  buffer_t jpeg;
  buffer_init(jpeg);
  ImageContext context;
  bool ok = pixels_alloc(picture, w, h, PIXELFORMAT_RGBA, ORIENTATION_None) &&
            context.blit(lv.source, picture, FILTERMODE_Linear, &from, nullptr);
  uint32_t stride = 0;
  uint8_t* p = nullptr;
  if (ok && pixels_lock(picture, nullptr, &stride, &p)) {
    const uint32_t bar = (lv.frames * 8) % w;
    for (uint32_t y = h - h / 16; y < h; ++y)
      for (uint32_t x = bar; x < std::min(w, bar + 8); ++x) std::memset(p + size_t(y) * stride + 4 * x, 255, 4);
    pixels_unlock(picture);
  }
  ok = ok && context.encode(IMAGEFORMAT_JPEG, picture, jpeg);

  uint8_t* room = nullptr;
  mtpbuffer_reset(data);
  ok = ok && mtpbuffer_reserve(data, TESTLIVEVIEW_PictureOffset + buffer_num_bytes(jpeg), &room);
  if (ok) {
    const rect af = zoom > 0 ? area
                             : rect_make(float(lv.af_x - TESTLIVEVIEW_AfWidth / 2),
                                         float(lv.af_y - TESTLIVEVIEW_AfHeight / 2),
                                         float(lv.af_x + TESTLIVEVIEW_AfWidth / 2),
                                         float(lv.af_y + TESTLIVEVIEW_AfHeight / 2));
    const uint16_t words[12] = {
        uint16_t(w),
        uint16_t(h),
        uint16_t(TESTLIVEVIEW_SensorWidth),
        uint16_t(TESTLIVEVIEW_SensorHeight),
        uint16_t(rect_width(area) + 0.5f),
        uint16_t(rect_height(area) + 0.5f),
        uint16_t((rect_left(area) + rect_right(area)) / 2 + 0.5f),
        uint16_t((rect_top(area) + rect_bottom(area)) / 2 + 0.5f),
        uint16_t(rect_width(af) + 0.5f),
        uint16_t(rect_height(af) + 0.5f),
        uint16_t(zoom > 0 ? (rect_left(af) + rect_right(af)) / 2 + 0.5f : float(lv.af_x)),
        uint16_t(zoom > 0 ? (rect_top(af) + rect_bottom(af)) / 2 + 0.5f : float(lv.af_y)),
    };
    write_header(room, words);
    std::memcpy(room + TESTLIVEVIEW_PictureOffset, buffer_data(jpeg), buffer_num_bytes(jpeg));
    mtpbuffer_commit(data, TESTLIVEVIEW_PictureOffset + buffer_num_bytes(jpeg));
    mtpbuffer_set_header(data, MTPCONTAINERTYPE_Data, 0x9203, 0);
    ++lv.frames;
  }
  buffer_free(jpeg);
  pixels_free(picture);
  return ok ? uint16_t(MTPRESPONSE_OK) : uint16_t(MTPRESPONSE_GeneralError);
}
