#pragma once
// The Sony UMC-R10C driver: the module's SDIO extension (connect handshake,
// extended device info, one bulk read of every property, value writes and
// control writes that press buttons and drive zoom, focus and movies), its
// capture, bulb, autofocus, power zoom, focus drive, movie, live view,
// battery, clock and operating mode, and its value texts and bindings.
#include <cstdint>

#include "ob/mtp/mtp_buffer.h"
#include "ob/mtp/mtp_device.h"

enum : uint16_t {
  MTPUMC_OP_Connect = 0x96FE,
  MTPUMC_OP_GetExtDeviceInfo = 0x96FD,
  MTPUMC_OP_ControlDevice = 0x96F8,
  MTPUMC_OP_SetExtDevicePropValue = 0x96FA,
  MTPUMC_OP_GetAllExtDevicePropInfo = 0x96F6,

  MTPUMC_CONTROL_S1 = 0xD61D,
  MTPUMC_CONTROL_S2 = 0xD617,
  MTPUMC_CONTROL_MovieRecording = 0xD60F,
  MTPUMC_CONTROL_ZoomTele = 0xD63C,
  MTPUMC_CONTROL_ZoomWide = 0xD63E,
  MTPUMC_CONTROL_ZoomTeleOneShot = 0xD614,
  MTPUMC_CONTROL_ZoomWideOneShot = 0xD613,
  MTPUMC_CONTROL_FocusNear = 0xD6A3,
  MTPUMC_CONTROL_FocusFar = 0xD6A4,

  MTPUMC_PROP_DriveMode = 0xD6B0,
  MTPUMC_PROP_DateTime = 0xD6B1,
  MTPUMC_PROP_ImageSize = 0xD6B7,
  MTPUMC_PROP_WhiteBalance = 0xD6B8,
  MTPUMC_PROP_CompressionSetting = 0xD6B9,
  MTPUMC_PROP_ZoomInfo = 0xD6BF,
  MTPUMC_PROP_ExposureCompensation = 0xD6C3,
  MTPUMC_PROP_FNumber = 0xD6C5,
  MTPUMC_PROP_ShootingFileInfo = 0xD6C6,
  MTPUMC_PROP_FocusMode = 0xD6CB,
  MTPUMC_PROP_ExposureMode = 0xD6CC,
  MTPUMC_PROP_MovieRecordingState = 0xD6CD,
  MTPUMC_PROP_SaveMedia = 0xD6CF,
  MTPUMC_PROP_OperatingMode = 0xD6E2,
  MTPUMC_PROP_BatteryRemaining = 0xD6E7,
  MTPUMC_PROP_ShutterSpeed = 0xD6EA,
  MTPUMC_PROP_FocusIndicator = 0xD6EC,
  MTPUMC_PROP_ColourTemperature = 0xD6F0,
  MTPUMC_PROP_BatteryLevelIndicator = 0xD6F1,
  MTPUMC_PROP_ISO = 0xD6F2,
};

void mtpumc_init(mtpdevice_t& device);
bool mtpumc_open(mtpdevice_t& device);
bool mtpumc_connect(mtpdevice_t& device);
bool mtpumc_disconnect(mtpdevice_t& device);
void mtpumc_poll(mtpdevice_t& device);
bool mtpumc_capture(mtpdevice_t& device);
bool mtpumc_bulb_start(mtpdevice_t& device);
bool mtpumc_bulb_end(mtpdevice_t& device);
bool mtpumc_autofocus(mtpdevice_t& device);
bool mtpumc_powerzoom_position(mtpdevice_t& device, int32_t target);
bool mtpumc_powerzoom_direction(mtpdevice_t& device, uint8_t direction);
bool mtpumc_powerzoom_stop(mtpdevice_t& device);
bool mtpumc_liveview_focus(mtpdevice_t& device, uint8_t step);
bool mtpumc_video(mtpdevice_t& device, bool start);
void mtpumc_video_status(mtpdevice_t& device);
bool mtpumc_enable_liveview(mtpdevice_t& device, bool on);
void mtpumc_liveview_status(mtpdevice_t& device);
void mtpumc_liveview_download(mtpdevice_t& device);
// The block starts with the picture's u32 offset and u32 size; the picture is
// delivered only when both fit the block. True when a frame was delivered.
bool mtpumc_parse_liveview_frame(mtpdevice_t& device, const uint8_t* data, uint64_t size);
void mtpumc_refresh_battery(mtpdevice_t& device);
bool mtpumc_read_clock(mtpdevice_t& device);
bool mtpumc_write_clock(mtpdevice_t& device, int64_t count, uint8_t unit);
bool mtpumc_set_operating_mode(mtpdevice_t& device, uint8_t mode);
// A control write: a u16 value, or one byte for the stepping codes.
bool mtpumc_control(mtpdevice_t& device, uint16_t control, uint16_t value);
// The continuous zoom control of a power-zoom direction (tele for Tele1-3).
uint16_t mtpumc_zoom_control(uint8_t direction, bool one_shot);

// --- properties ----------------------------------------------------------------------
bool mtpumc_read_devicepropdesc(mtpdevice_t& device, mtpdevicepropdesc_t& desc);
bool mtpumc_read_devicepropvalue(mtpdevice_t& device, mtpdevicepropdesc_t& desc);
bool mtpumc_write_devicepropvalue(mtpdevice_t& device, mtpdevicepropdesc_t& desc, const mtpvalue_t& value);
bool mtpumc_read_all_properties(mtpdevice_t& device);
// Applies one bulk payload (u64 count, entries): every entry is measured
// against the payload first; unknown codes are passed over exactly, a
// malformed entry ends the loop. Returns the entries applied.
uint32_t mtpumc_apply_properties(mtpdevice_t& device, const mtpbuffer_t& buffer);
// Entry fields after the code.
bool mtpumc_devicepropdesc_read(mtpdevicepropdesc_t& desc, const mtpbuffer_t& buffer, uint64_t& cursor);
void mtpumc_compute_str(mtpdevice_t& device, string_t& out, const mtpvalue_t& value, uint16_t code);
bool mtpumc_value_text(uint16_t code, const mtpvalue_t& value, string_t& out);
void mtpumc_bind_properties(mtpdevice_t& device);
bool mtpumc_increment_property(mtpdevice_t& device, mtpcameraproperty_t& prop, int32_t step);
bool mtpumc_refresh_quality(mtpdevice_t& device, mtpcameraproperty_t& prop);
bool mtpumc_set_quality(mtpdevice_t& device, mtpcameraproperty_t& prop, uint64_t index);
bool mtpumc_refresh_colourtemperature(mtpdevice_t& device, mtpcameraproperty_t& prop);
