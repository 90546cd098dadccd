#pragma once
// The Canon EOS driver. Canon bodies report nearly everything through one
// vendor operation, GetEvent, whose answer is a list of records (new objects,
// transfer requests, property values, allowed values, camera status); the
// driver keeps its vendor properties in the session's property table from
// those records, writes them with SetDevicePropValueEx, fires the shutter with
// the remote-release operations and drives live view and movies through
// vendor properties.
//
// Every hook runs on the thread that holds the device session. The driver's
// state is the session's `canon` record (mtp_canon_state.h).
#include <cstdint>

#include "ob/mtp/mtp_device.h"

// --- vendor codes -------------------------------------------------------------------
enum : uint16_t {
  MTPCANON_OP_GetPartialObject = 0x9107,
  MTPCANON_OP_GetDeviceInfoEx = 0x9108,
  MTPCANON_OP_RemoteRelease = 0x910F,
  MTPCANON_OP_SetDevicePropValueEx = 0x9110,
  MTPCANON_OP_SetRemoteMode = 0x9114,
  MTPCANON_OP_SetEventMode = 0x9115,
  MTPCANON_OP_GetEvent = 0x9116,
  MTPCANON_OP_TransferComplete = 0x9117,
  MTPCANON_OP_CancelTransfer = 0x9118,
  MTPCANON_OP_PCHDDCapacity = 0x911A,
  MTPCANON_OP_RequestDevicePropValue = 0x9127,
  MTPCANON_OP_RemoteReleaseOn = 0x9128,
  MTPCANON_OP_RemoteReleaseOff = 0x9129,
  MTPCANON_OP_GetViewFinderData = 0x9153,
  MTPCANON_OP_DoAf = 0x9154,
  MTPCANON_OP_DriveLens = 0x9155,
  MTPCANON_OP_Zoom = 0x9158,
  MTPCANON_OP_ZoomPosition = 0x9159,
  MTPCANON_OP_AfCancel = 0x9160,
};

enum : uint16_t {
  MTPCANON_RESPONSE_ObjectNotReady = 0xA102,
};

enum : uint16_t {
  MTPCANON_PROP_Aperture = 0xD101,
  MTPCANON_PROP_ShutterSpeed = 0xD102,
  MTPCANON_PROP_ISOSpeed = 0xD103,
  MTPCANON_PROP_ExpCompensation = 0xD104,
  MTPCANON_PROP_AutoExposureMode = 0xD105,
  MTPCANON_PROP_DriveMode = 0xD106,
  MTPCANON_PROP_MeteringMode = 0xD107,
  MTPCANON_PROP_FocusMode = 0xD108,
  MTPCANON_PROP_WhiteBalance = 0xD109,
  MTPCANON_PROP_BatteryPower = 0xD111,
  MTPCANON_PROP_BatterySelect = 0xD112,
  MTPCANON_PROP_CameraTime = 0xD113,
  MTPCANON_PROP_CaptureDestination = 0xD11C,
  MTPCANON_PROP_ImageFormat = 0xD120,
  MTPCANON_PROP_ImageFormatCF = 0xD121,
  MTPCANON_PROP_ImageFormatSD = 0xD122,
  MTPCANON_PROP_ImageFormatExtHD = 0xD123,
  MTPCANON_PROP_MirrorUpSetting = 0xD13A,
  MTPCANON_PROP_UTCTime = 0xD17C,
  MTPCANON_PROP_CustomFuncEx = 0xD1A0,
  MTPCANON_PROP_SerialNumber = 0xD1AF,
  MTPCANON_PROP_EVFOutputDevice = 0xD1B0,
  MTPCANON_PROP_EVFMode = 0xD1B1,
  MTPCANON_PROP_DepthOfFieldPreview = 0xD1B2,
  MTPCANON_PROP_EVFRecordStatus = 0xD1B8,
  MTPCANON_PROP_LvAfSystem = 0xD1BA,
  MTPCANON_PROP_MirrorLockupState = 0xD1BF,
  MTPCANON_PROP_FocusInfoEx = 0xD1D3,
};

enum : uint32_t {
  MTPCANON_EVENT_ObjectAddedEx = 0xC181,
  MTPCANON_EVENT_RequestObjectTransfer = 0xC186,
  MTPCANON_EVENT_PropValueChanged = 0xC189,
  MTPCANON_EVENT_AvailListChanged = 0xC18A,
  MTPCANON_EVENT_CameraStatusChanged = 0xC18B,
  MTPCANON_EVENT_ObjectAddedEx2 = 0xC1A7,
  MTPCANON_EVENT_RequestObjectTransfer2 = 0xC1A9,
  MTPCANON_EVENT_ObjectAddedEx3 = 0xC1B6,
  MTPCANON_EVENT_RequestObjectTransfer3 = 0xC1B8,
};

// The custom function that carries mirror lock-up.
constexpr uint32_t MTPCANON_CF_MirrorLockup = 0x60F;
// Chunk size of partial reads.
constexpr uint64_t MTPCANON_CHUNK_BYTES = 0x100000;
// Autofocus time-out.
constexpr int64_t MTPCANON_AF_TIMEOUT_S = 4;

// --- set-up and properties (mtp_canon.cpp) -------------------------------------------
void mtpcanon_init(mtpdevice_t& device);  // also declared in mtp_generic.h
bool mtpcanon_open(mtpdevice_t& device);
bool mtpcanon_connect(mtpdevice_t& device);
bool mtpcanon_disconnect(mtpdevice_t& device);
bool mtpcanon_set_remote_mode(mtpdevice_t& device, bool on);
bool mtpcanon_set_event_mode(mtpdevice_t& device, bool on);
bool mtpcanon_pc_capacity(mtpdevice_t& device);
void mtpcanon_request_property(mtpdevice_t& device, uint16_t code);
// True for the mirrorless bodies whose live-view output switch uses 1 for off.
bool mtpcanon_model_has_new_liveview(uint16_t model);

bool mtpcanon_read_devicepropdesc(mtpdevice_t& device, mtpdevicepropdesc_t& desc);
bool mtpcanon_read_devicepropvalue(mtpdevice_t& device, mtpdevicepropdesc_t& desc);
bool mtpcanon_write_devicepropvalue(mtpdevice_t& device, mtpdevicepropdesc_t& desc,
                                    const mtpvalue_t& value);
void mtpcanon_compute_str(mtpdevice_t& device, string_t& out, const mtpvalue_t& value, uint16_t code);
bool mtpcanon_record_error(mtpdevice_t& device, uint16_t op, uint16_t response);
bool mtpcanon_refresh_storage(mtpdevice_t& device, mtpcameraproperty_t& prop);
bool mtpcanon_set_storage(mtpdevice_t& device, mtpcameraproperty_t& prop, uint64_t index);
void mtpcanon_refresh_battery(mtpdevice_t& device);
bool mtpcanon_read_clock(mtpdevice_t& device);
bool mtpcanon_write_clock(mtpdevice_t& device, int64_t count, uint8_t unit);

// --- image-format values ----------------------------------------------------------------
// A list of at most two file kinds packed in 64 bits: byte 0 the count, bytes 1
// and 2 the kinds, 3 and 4 the sizes, 5 and 6 the compressions.
struct mtpcanon_imageformat_entry_t {
  uint8_t kind;
  uint8_t size;
  uint8_t compression;
};
uint64_t mtpcanon_imageformat_pack(const mtpcanon_imageformat_entry_t* entries, uint32_t count);
bool mtpcanon_imageformat_is_packed(uint64_t packed);
inline bool mtpcanon_is_imageformat_code(uint16_t code) { return code >= 0xD120 && code <= 0xD123; }
// Wire form: u32 count, per entry u32 16, kind, size, compression. A count
// above 2 is taken as 2; a count whose entries do not fit fails.
bool mtpcanon_imageformat_read(const mtpbuffer_t& buffer, uint64_t& cursor, uint64_t& packed);
bool mtpcanon_imageformat_write(mtpbuffer_t& buffer, uint64_t packed);
// "JPEG Fine Large + RAW"; "unknown" for anything that is not a packed list.
void mtpcanon_imageformat_text(string_t& out, const mtpvalue_t& value);

// --- capture, focus, download (mtp_canon_capture.cpp) -------------------------------------
bool mtpcanon_capture(mtpdevice_t& device);
bool mtpcanon_capture_release(mtpdevice_t& device);
bool mtpcanon_bulb_start(mtpdevice_t& device);
bool mtpcanon_bulb_end(mtpdevice_t& device);
bool mtpcanon_shutter_button(mtpdevice_t& device, uint8_t state, uint32_t, uint32_t);
bool mtpcanon_autofocus(mtpdevice_t& device);
bool mtpcanon_autofocus_halfpress(mtpdevice_t& device);
bool mtpcanon_release_on(mtpdevice_t& device, uint8_t button, uint32_t second);
bool mtpcanon_release_off(mtpdevice_t& device, uint8_t button);
bool mtpcanon_af_cancel(mtpdevice_t& device);
bool mtpcanon_do_af(mtpdevice_t& device);
void mtpcanon_drive_timer_override(mtpdevice_t& device, bool on);
void mtpcanon_finish_autofocus(mtpdevice_t& device, bool ok);
bool mtpcanon_release_object(mtpdevice_t& device, uint32_t handle, bool release, bool downloaded);
bool mtpcanon_read_object(mtpdevice_t& device, mtpobject_t& object, mtpbuffer_t& destination);
bool mtpcanon_download_object(mtpdevice_t& device, mtpobject_t& object);

// --- event polling (mtp_canon_getevent.cpp) -----------------------------------------------
void mtpcanon_poll(mtpdevice_t& device);
void mtpcanon_get_event(mtpdevice_t& device);
// Walks the records of one GetEvent answer. Sizes below 8 count as 8, sizes
// past the end as the rest: every record moves the walk forward.
void mtpcanon_parse_events(mtpdevice_t& device, const mtpbuffer_t& buffer);
void mtpcanon_event_object_added(mtpdevice_t& device, uint32_t type, const mtpbuffer_t& buffer,
                                 uint64_t& cursor);
void mtpcanon_event_transfer_request(mtpdevice_t& device, uint32_t type, const mtpbuffer_t& buffer,
                                     uint64_t& cursor);
void mtpcanon_event_prop_value(mtpdevice_t& device, uint32_t type, const mtpbuffer_t& buffer,
                               uint64_t& cursor);
void mtpcanon_event_avail_list(mtpdevice_t& device, uint32_t type, const mtpbuffer_t& buffer,
                               uint64_t& cursor);
void mtpcanon_event_camera_status(mtpdevice_t& device, uint32_t type, const mtpbuffer_t& buffer,
                                  uint64_t& cursor);
bool mtpcanon_propertyinfo_read(mtpdevice_t& device, mtpdevicepropdesc_t& desc, uint16_t code,
                                const mtpbuffer_t* buffer, uint64_t& cursor);
bool mtpcanon_propertyvalue_read(mtpdevice_t& device, mtpdevicepropdesc_t& desc,
                                 const mtpbuffer_t& buffer, uint64_t& cursor);
void mtpcanon_propertyinfo_fix_enum(mtpdevicepropdesc_t& desc);
// The custom-function block: finds the mirror lock-up function. Every count is
// checked against the bytes left before it is walked.
bool mtpcanon_read_custom_functions(mtpdevice_t& device, const mtpbuffer_t& buffer, uint64_t& cursor);

// --- live view and movies (mtp_canon_liveview.cpp) ----------------------------------------
bool mtpcanon_enable_liveview(mtpdevice_t& device, bool on);
void mtpcanon_liveview_status(mtpdevice_t& device);
void mtpcanon_liveview_download(mtpdevice_t& device);
void mtpcanon_parse_viewfinder(mtpdevice_t& device, const mtpbuffer_t& buffer, uint64_t offset);
bool mtpcanon_liveview_zoom(mtpdevice_t& device, bool zoomed);
bool mtpcanon_liveview_position(mtpdevice_t& device, int32_t dx, int32_t dy);
bool mtpcanon_liveview_focus(mtpdevice_t& device, uint8_t step);
bool mtpcanon_liveview_dof(mtpdevice_t& device, bool on);
bool mtpcanon_video(mtpdevice_t& device, bool start);
void mtpcanon_video_status(mtpdevice_t& device);
