#pragma once
// The Fujifilm driver: standard PTP operations plus Fujifilm property codes.
// Three things set it apart: the camera obeys the computer only in PC
// priority (Priority 0xD207 = 2), the shutter is a two-stage button written
// into CaptureFunction (0xD208) followed by InitiateCapture, and new pictures
// are not announced but polled for with GetNumObjects / GetObjectHandles,
// read from the camera's memory and deleted there once read whole. Live view
// is PTP open capture: every frame is a JPEG object fetched and deleted.
#include <cstdint>

#include "ob/core/core_string.h"
#include "ob/mtp/mtp_buffer.h"
#include "ob/mtp/mtp_device.h"

enum : uint16_t {
  // Standard codes the driver reads with its own meaning.
  MTPFUJIFILM_PROP_WhiteBalance = 0x5005,
  MTPFUJIFILM_PROP_FocusMode = 0x500A,  // 1: manual focus
  MTPFUJIFILM_PROP_ExposureProgramMode = 0x500E,

  MTPFUJIFILM_PROP_WBColorTuning = 0xD017,
  MTPFUJIFILM_PROP_ImageQuality = 0xD018,
  MTPFUJIFILM_PROP_LiveZoom = 0xD01B,
  MTPFUJIFILM_PROP_FocusPoints = 0xD025,
  MTPFUJIFILM_PROP_AFC = 0xD10A,
  MTPFUJIFILM_PROP_AFS = 0xD10B,
  MTPFUJIFILM_PROP_FocalLength = 0xD170,
  MTPFUJIFILM_PROP_FocusPos = 0xD171,
  MTPFUJIFILM_PROP_LiveViewImageQuality = 0xD173,
  MTPFUJIFILM_PROP_LiveViewImageSize = 0xD174,
  MTPFUJIFILM_PROP_FunctionMode = 0xD201,
  MTPFUJIFILM_PROP_Priority = 0xD207,
  MTPFUJIFILM_PROP_CaptureFunction = 0xD208,
  MTPFUJIFILM_PROP_AFStatus = 0xD209,
  MTPFUJIFILM_PROP_MediaRecord = 0xD20C,
  MTPFUJIFILM_PROP_ReleaseStatus = 0xD224,
  MTPFUJIFILM_PROP_FocusArea0 = 0xD347,
  MTPFUJIFILM_PROP_BatteryInfo = 0xD36A,
  MTPFUJIFILM_PROP_LensZoomPos = 0xD38C,
  MTPFUJIFILM_PROP_LensFNumberList = 0xD38D,
  MTPFUJIFILM_PROP_FocusAreaCurrent = 0xD395,

  MTPFUJIFILM_OP_TerminateOpenCapture = 0x1018,
  MTPFUJIFILM_OP_InitiateOpenCapture = 0x101C,

  MTPFUJIFILM_PRIORITY_Camera = 1,
  MTPFUJIFILM_PRIORITY_PC = 2,
  MTPFUJIFILM_PRESS_Half = 0x0200,
  MTPFUJIFILM_PRESS_Full = 0x0304,
  MTPFUJIFILM_PRESS_Off = 4,
};

// Limit of one capture or autofocus, and how often a failing picture download
// is tried before the picture is left on the camera.
constexpr int64_t MTPFUJIFILM_CAPTURE_TIMEOUT_S = 4;
constexpr int32_t MTPFUJIFILM_DOWNLOAD_TRIES = 3;

// --- driver (set-up, priority, capture, pictures) --------------------------------------
void mtpfujifilm_init(mtpdevice_t& device);
bool mtpfujifilm_open(mtpdevice_t& device);
bool mtpfujifilm_connect(mtpdevice_t& device);
bool mtpfujifilm_disconnect(mtpdevice_t& device);
void mtpfujifilm_poll(mtpdevice_t& device);
bool mtpfujifilm_capture(mtpdevice_t& device);
bool mtpfujifilm_autofocus(mtpdevice_t& device);
bool mtpfujifilm_read_object(mtpdevice_t& device, mtpobject_t& object, mtpbuffer_t& buffer);
void mtpfujifilm_refresh_battery(mtpdevice_t& device);
bool mtpfujifilm_set_priority(mtpdevice_t& device, uint16_t priority);
bool mtpfujifilm_press(mtpdevice_t& device, uint16_t function);
void mtpfujifilm_update_capabilities(mtpdevice_t& device);
void mtpfujifilm_mark_properties(mtpdevice_t& device, bool force);
void mtpfujifilm_resume_liveview(mtpdevice_t& device);
// Sets a UINT16 property (every Fujifilm control property is one).
bool mtpfujifilm_write_u16(mtpdevice_t& device, uint16_t code, uint16_t v);
// Battery state and level of a BatteryInfo low byte: false for mains power.
void mtpfujifilm_battery_level(uint8_t b, uint8_t* source, int32_t* level);

// --- value texts ------------------------------------------------------------------------
void mtpfujifilm_compute_str(mtpdevice_t& device, string_t& out, const mtpvalue_t& value, uint16_t code);
// The text of a value of a code this driver names; false for any other.
bool mtpfujifilm_value_text(uint16_t code, int32_t value, const char** text);
// Rows of the two exposure-time tables.
uint32_t mtpfujifilm_exposure_rows(bool negative);

// --- camera properties ------------------------------------------------------------------
bool mtpfujifilm_read_devicepropdesc(mtpdevice_t& device, mtpdevicepropdesc_t& desc);
bool mtpfujifilm_read_fnumbers(mtpdevice_t& device, mtpvalue_t& list);
// "280,320,400" -> AUINT16 {280, 320, 400}; false for an empty text.
bool mtpfujifilm_parse_fnumbers(const string_t& text, mtpvalue_t& list);
bool mtpfujifilm_refresh_quality(mtpdevice_t& device, mtpcameraproperty_t& prop);
bool mtpfujifilm_set_quality(mtpdevice_t& device, mtpcameraproperty_t& prop, uint64_t index);
bool mtpfujifilm_refresh_controlmode(mtpdevice_t& device, mtpcameraproperty_t& prop);
bool mtpfujifilm_set_controlmode(mtpdevice_t& device, mtpcameraproperty_t& prop, uint64_t index);
bool mtpfujifilm_refresh_storage(mtpdevice_t& device, mtpcameraproperty_t& prop);
bool mtpfujifilm_set_storage(mtpdevice_t& device, mtpcameraproperty_t& prop, uint64_t index);

// --- live view, zoom, focus area and focus drive ----------------------------------------
bool mtpfujifilm_enable_liveview(mtpdevice_t& device, bool on);
void mtpfujifilm_liveview_status(mtpdevice_t& device);
void mtpfujifilm_liveview_download(mtpdevice_t& device);
bool mtpfujifilm_liveview_zoom(mtpdevice_t& device, bool zoomed);
bool mtpfujifilm_liveview_position(mtpdevice_t& device, int32_t dx, int32_t dy);
bool mtpfujifilm_liveview_focus(mtpdevice_t& device, uint8_t step);
uint16_t mtpfujifilm_focus_area_code(const mtpdevice_t& device);
// Magnification of a LiveZoom code; 0 for an unknown code.
float mtpfujifilm_zoom_factor(uint16_t code);
uint16_t mtpfujifilm_choose_zoom(mtpdevice_t& device, bool zoomed);
void mtpfujifilm_update_liveview_area(mtpdevice_t& device);
void mtpfujifilm_read_focus_area(mtpdevice_t& device);
bool mtpfujifilm_write_focus_area(mtpdevice_t& device, int32_t x, int32_t y);
// Parses "x,y,size"; false when the text holds no three integers.
bool mtpfujifilm_parse_focus_area(const char* text, int32_t* x, int32_t* y, int32_t* size);
// The focus-drive target from the FocusPos limits {INF, MOD, margin INF,
// margin MOD, DOF step, minimum step}; false for an unknown step.
bool mtpfujifilm_focus_target(const int32_t limits[6], int32_t current, uint8_t step, int32_t* target);
