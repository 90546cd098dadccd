#pragma once
// The Sony Alpha driver: the PC-mode handshake and extended device info, device
// commands (SendDeviceCommand) for the shutter buttons, focus drive, pixel
// shift and power zoom, one bulk read of every property descriptor per poll,
// captures ended by the focus-result, pending-transfer and object events, live
// view from the pseudo-object 0xFFFFC002 with a cached picture offset, and the
// value texts and camera-property bindings of Sony codes.
#include <cstdint>

#include "ob/mtp/mtp_buffer.h"
#include "ob/mtp/mtp_device.h"

enum : uint16_t {
  MTPSONY_OP_SetPCMode = 0x9201,
  MTPSONY_OP_GetDeviceInfoEx = 0x9202,
  MTPSONY_OP_GetDevicePropDescEx = 0x9203,
  MTPSONY_OP_GetDevicePropValueEx = 0x9204,
  MTPSONY_OP_SetDevicePropValueEx = 0x9205,
  MTPSONY_OP_SendDeviceCommand = 0x9207,
  MTPSONY_OP_GetDevicePropValues = 0x9209,

  MTPSONY_EVENT_ObjectAdded = 0xC201,
  MTPSONY_EVENT_ObjectRemoved = 0xC202,
  MTPSONY_EVENT_DevicePropChanged = 0xC203,
  MTPSONY_EVENT_RequestObjectTransfer = 0xC206,

  // Standard codes the driver treats specially.
  MTPSONY_PROP_WhiteBalance = 0x5005,
  MTPSONY_PROP_FocusMode = 0x500A,
  MTPSONY_PROP_ExposureMeteringMode = 0x500B,
  MTPSONY_PROP_ExposureProgramMode = 0x500E,
  MTPSONY_PROP_StillCaptureMode = 0x5013,

  MTPSONY_PROP_ImageSize = 0xD203,
  MTPSONY_PROP_ShutterSpeed = 0xD20D,
  MTPSONY_PROP_ColourTemperature = 0xD20F,
  MTPSONY_PROP_FocusResult = 0xD213,
  MTPSONY_PROP_PendingTransfers = 0xD215,
  MTPSONY_PROP_BatteryLevel = 0xD218,
  MTPSONY_PROP_ISO = 0xD21E,
  MTPSONY_PROP_StorageMode = 0xD222,
  MTPSONY_PROP_PXShootStatus = 0xD239,
  MTPSONY_PROP_PXPhotos = 0xD23A,
  MTPSONY_PROP_PXShootingInterval = 0xD23B,
  MTPSONY_PROP_JPEGQuality = 0xD252,
  MTPSONY_PROP_FileFormat = 0xD253,
  MTPSONY_PROP_LiveviewZoom = 0xD254,
  MTPSONY_PROP_ZoomScale = 0xD25C,
  MTPSONY_PROP_ZoomInfo = 0xD25D,

  // Control codes of SendDeviceCommand.
  MTPSONY_CONTROL_S1 = 0xD2C1,
  MTPSONY_CONTROL_S2 = 0xD2C2,
  MTPSONY_CONTROL_Close = 0xD2C5,
  MTPSONY_CONTROL_FocusDrive = 0xD2D1,
  MTPSONY_CONTROL_PixelShift = 0xD2D4,
  MTPSONY_CONTROL_PowerZoom = 0xD2DD,
};

// The pseudo-objects: a shot waiting in the camera buffer, the live-view block.
constexpr uint32_t MTPSONY_HANDLE_Buffer = 0xFFFFC001u;
constexpr uint32_t MTPSONY_HANDLE_Liveview = 0xFFFFC002u;

// --- set-up, commands, capture ----------------------------------------------------
void mtpsony_init(mtpdevice_t& device);
bool mtpsony_connect(mtpdevice_t& device);
bool mtpsony_disconnect(mtpdevice_t& device);
void mtpsony_poll(mtpdevice_t& device);
void mtpsony_handle_event(mtpdevice_t& device, uint16_t code, uint32_t param);
bool mtpsony_capture(mtpdevice_t& device);
bool mtpsony_autofocus(mtpdevice_t& device);
bool mtpsony_shutter_button(mtpdevice_t& device, uint8_t state, uint32_t, uint32_t);
bool mtpsony_powerzoom_position(mtpdevice_t& device, int32_t target);
bool mtpsony_powerzoom_direction(mtpdevice_t& device, uint8_t direction);
bool mtpsony_powerzoom_stop(mtpdevice_t& device);
void mtpsony_refresh_battery(mtpdevice_t& device);
bool mtpsony_record_error(mtpdevice_t& device, uint16_t op, uint16_t response);
bool mtpsony_record_zero_read(mtpdevice_t& device, uint16_t op);
bool mtpsony_send_command(mtpdevice_t& device, uint16_t control, uint16_t value);
bool mtpsony_send_command_u8(mtpdevice_t& device, uint16_t control, uint8_t value);
// The value of a power-zoom pulse: every Tele direction drives tele (1),
// every Wide direction wide (0xFF).
uint8_t mtpsony_powerzoom_value(uint8_t direction);

// --- property descriptors -----------------------------------------------------------
bool mtpsony_read_devicepropdesc(mtpdevice_t& device, mtpdevicepropdesc_t& desc);
bool mtpsony_read_devicepropvalue(mtpdevice_t& device, mtpdevicepropdesc_t& desc);
bool mtpsony_write_devicepropvalue(mtpdevice_t& device, mtpdevicepropdesc_t& desc, const mtpvalue_t& value);
// The bulk read of GetDevicePropValues: the session's property table is kept
// from it; afterwards the refresh flags, zoom position and bulb mode.
void mtpsony_read_all_properties(mtpdevice_t& device);
// Applies one bulk payload (count, reserved, descriptors). Every entry is
// measured against the payload before anything is read from it: an entry of a
// code the table lacks is passed over exactly, a malformed one ends the loop.
// Returns the number of entries applied.
uint32_t mtpsony_apply_properties(mtpdevice_t& device, const mtpbuffer_t& buffer);
// Length in bytes of one extended descriptor at `cursor` (the second
// enumeration counts with version 300); false when it does not fit the payload
// or its datatype or form cannot be read.
bool mtpsony_devicepropdesc_measure(const mtpbuffer_t& buffer, uint64_t cursor, uint16_t version,
                                    uint64_t* length);
// Parses one extended descriptor into `desc` (its code set) and applies the
// version rules, the value filter and the current-value additions.
bool mtpsony_devicepropdesc_read(mtpdevicepropdesc_t& desc, uint16_t version, const mtpbuffer_t& buffer,
                                 uint64_t& cursor);

// --- value texts and bindings -------------------------------------------------------
void mtpsony_compute_str(mtpdevice_t& device, string_t& out, const mtpvalue_t& value, uint16_t code);
// The text of a listed value of the tables, false when no row applies.
bool mtpsony_value_text(uint8_t protocol, uint16_t code, const mtpvalue_t& value, string_t& out);
bool mtpsony_value_is_filtered(uint8_t protocol, uint16_t code, const mtpvalue_t& value);
bool mtpsony_property_is_writable(uint8_t protocol, uint16_t code);
void mtpsony_bind_properties(mtpdevice_t& device);
bool mtpsony_increment_property(mtpdevice_t& device, mtpcameraproperty_t& prop, int32_t step);
bool mtpsony_refresh_storage(mtpdevice_t& device, mtpcameraproperty_t& prop);
bool mtpsony_set_storage(mtpdevice_t& device, mtpcameraproperty_t& prop, uint64_t index);
bool mtpsony_refresh_quality(mtpdevice_t& device, mtpcameraproperty_t& prop);
bool mtpsony_set_quality(mtpdevice_t& device, mtpcameraproperty_t& prop, uint64_t index);
bool mtpsony_refresh_quality_fileformat(mtpdevice_t& device, mtpcameraproperty_t& prop);
bool mtpsony_set_quality_fileformat(mtpdevice_t& device, mtpcameraproperty_t& prop, uint64_t index);
bool mtpsony_refresh_colourtemperature(mtpdevice_t& device, mtpcameraproperty_t& prop);
// Shared by both drivers: the colour temperature has a value only while the
// white balance `wb_code` is 0x8012.
bool mtpsony_refresh_colourtemperature_wb(mtpdevice_t& device, mtpcameraproperty_t& prop, uint16_t wb_code);
bool mtpsony_refresh_pixelshift(mtpdevice_t& device, mtpcameraproperty_t& prop);
bool mtpsony_set_pixelshift(mtpdevice_t& device, mtpcameraproperty_t& prop, uint64_t index);
// Shared by both Sony drivers: the sorted size x compression range of a
// Quality binding ("RAW" only with the Large size).
bool mtpsony_refresh_quality_pair(mtpdevice_t& device, mtpcameraproperty_t& prop, uint16_t size_code,
                                  uint16_t second_code);

// --- live view -------------------------------------------------------------------------
bool mtpsony_enable_liveview(mtpdevice_t& device, bool on);
void mtpsony_liveview_status(mtpdevice_t& device);
void mtpsony_liveview_download(mtpdevice_t& device);
bool mtpsony_liveview_zoom(mtpdevice_t& device, bool on);
bool mtpsony_liveview_position(mtpdevice_t& device, int32_t x, int32_t y);
bool mtpsony_liveview_focus(mtpdevice_t& device, uint8_t step);
// Locates the picture of a live-view block (cached offset, else a probe of the
// first 5000 offsets) and delivers it. True when a frame was delivered.
bool mtpsony_parse_liveview_frame(mtpdevice_t& device, const uint8_t* data, uint64_t size);
uint32_t mtpsony_liveview_zoom_level(const mtpdevicepropdesc_t& zoom);
// The zoom value: magnification << 32 | x << 16 | y, each centre coordinate
// clamped to its 16-bit field.
uint64_t mtpsony_liveview_zoom_value(uint32_t magnification, int64_t x, int64_t y);
bool mtpsony_set_liveview_zoom(mtpdevice_t& device, uint32_t magnification, int64_t x, int64_t y);

// A camera may send any datatype for any code: integer reads of property
// values that are arrays or strings give 0 instead of tripping the value
// module's checks.
int32_t mtpsony_int(const mtpvalue_t& value);
uint32_t mtpsony_uint(const mtpvalue_t& value);
