#pragma once
// The Nikon driver: the hooks that drive a Nikon camera through the device
// session. Standard property reads and writes stay; Nikon adds its event queue
// (GetEvent), the device-ready check that ends captures, autofocus and movie
// starts, captures into the camera's memory buffer (SDRAM) or onto the card,
// the recording-media property behind the Storage camera property,
// application mode, per-model constants and its own value texts, live view
// with a picture whose start is searched once and cached, and movie recording.
//
// Model-dependent behaviour is decided by the model's name in the model table
// (and the DeviceInfo model text), never by a table position.
#include <cstdint>

#include "ob/mtp/mtp_buffer.h"
#include "ob/mtp/mtp_device.h"

// Vendor codes of the driver.
enum : uint16_t {
  MTPNIKON_OP_InitiateCaptureRecInSdram = 0x90C0,
  MTPNIKON_OP_AfDrive = 0x90C1,
  MTPNIKON_OP_ChangeCameraMode = 0x90C2,
  MTPNIKON_OP_DeleteImagesInSdram = 0x90C3,
  MTPNIKON_OP_GetEvent = 0x90C7,
  MTPNIKON_OP_DeviceReady = 0x90C8,
  MTPNIKON_OP_GetVendorPropCodes = 0x90CA,
  MTPNIKON_OP_StartLiveView = 0x9201,
  MTPNIKON_OP_EndLiveView = 0x9202,
  MTPNIKON_OP_GetLiveViewImage = 0x9203,
  MTPNIKON_OP_MfDrive = 0x9204,
  MTPNIKON_OP_ChangeAfArea = 0x9205,
  MTPNIKON_OP_InitiateCaptureRecInMedia = 0x9207,
  MTPNIKON_OP_GetVendorStorageIDs = 0x9209,
  MTPNIKON_OP_StartMovieRecInCard = 0x920A,
  MTPNIKON_OP_EndMovieRec = 0x920B,
  MTPNIKON_OP_TerminateCapture = 0x920C,
  MTPNIKON_OP_GetVendorCodes = 0x9439,

  MTPNIKON_EVENT_ObjectAddedInSdram = 0xC101,
  MTPNIKON_EVENT_CaptureCompleteRecInSdram = 0xC102,

  MTPNIKON_PROP_WbColorTemp = 0xD01E,
  MTPNIKON_PROP_AfAtLiveView = 0xD05D,
  MTPNIKON_PROP_ShutterSpeed = 0xD100,
  MTPNIKON_PROP_ExternalDCIN = 0xD101,
  MTPNIKON_PROP_RecordingMedia = 0xD10B,
  MTPNIKON_PROP_USBSpeed = 0xD10C,
  MTPNIKON_PROP_AFModeSelect = 0xD161,
  MTPNIKON_PROP_LiveViewStatus = 0xD1A2,
  MTPNIKON_PROP_LiveViewImageZoomRatio = 0xD1A3,
  MTPNIKON_PROP_LiveViewExposurePreview = 0xD1A5,
  MTPNIKON_PROP_LiveViewImageSize = 0xD1AC,
  MTPNIKON_PROP_CameraLiveViewStatus = 0xD1B8,
  MTPNIKON_PROP_LiveViewZoomArea = 0xD1BD,
  MTPNIKON_PROP_ApplicationMode = 0xD1F0,

  MTPNIKON_RESPONSE_BulbReleaseBusy = 0xA200,
};

// --- set-up and per-model constants ---------------------------------------------
// Fills the hook table and the bindings (asserts the Nikon protocol).
void mtpnikon_init(mtpdevice_t& device);
bool mtpnikon_open(mtpdevice_t& device);
bool mtpnikon_connect(mtpdevice_t& device);
bool mtpnikon_disconnect(mtpdevice_t& device);

// The per-model constants of a model-table name; a name that is no Nikon model
// (empty included) gets the defaults of unknown bodies.
struct mtpnikon_model_t {
  int32_t liveview_offset;
  int32_t liveview_header_offset;
  int32_t liveview_size;
  int32_t liveview_zoom;
  uint32_t sdram_handle;
};
mtpnikon_model_t mtpnikon_model_constants(const string_t& model_name);
// The model-table name of the device's model when it is a Nikon row, else empty.
const string_t& mtpnikon_model_name(const mtpdevice_t& device);
bool mtpnikon_is_d3000_series(const mtpdevice_t& device);

// --- events, device state and capture -------------------------------------------
bool mtpnikon_device_ready(mtpdevice_t& device);
void mtpnikon_poll(mtpdevice_t& device);
void mtpnikon_handle_event(mtpdevice_t& device, uint16_t code, uint32_t param);
bool mtpnikon_capture_media(mtpdevice_t& device);
bool mtpnikon_capture_sdram(mtpdevice_t& device);
bool mtpnikon_bulb_start(mtpdevice_t& device);
bool mtpnikon_bulb_end(mtpdevice_t& device);
bool mtpnikon_autofocus(mtpdevice_t& device);
bool mtpnikon_release_object(mtpdevice_t& device, uint32_t handle, bool release, bool downloaded);
bool mtpnikon_record_error(mtpdevice_t& device, uint16_t op, uint16_t response);
void mtpnikon_set_application_mode(mtpdevice_t& device, bool on);

// One GetEvent payload: a u16 count, then {u16 code, u32 parameter} entries.
// Appends to `out` the entries the payload really holds, never reading past
// its end: the smaller of the announced count and (size - 2) / 6. `announced`
// and `expected` get the two counts. False when not even the count fits.
bool mtpnikon_parse_events(const uint8_t* data, uint64_t size, array_t<mtpevent_t>& out,
                           uint32_t* announced, uint32_t* expected);

// --- properties and texts ----------------------------------------------------------
void mtpnikon_compute_str(mtpdevice_t& device, string_t& out, const mtpvalue_t& value, uint16_t code);
bool mtpnikon_refresh_shutterspeed(mtpdevice_t& device, mtpcameraproperty_t& prop);
bool mtpnikon_refresh_focusmode(mtpdevice_t& device, mtpcameraproperty_t& prop);
bool mtpnikon_refresh_storage(mtpdevice_t& device, mtpcameraproperty_t& prop);
bool mtpnikon_set_storage(mtpdevice_t& device, mtpcameraproperty_t& prop, uint64_t index);
void mtpnikon_refresh_battery(mtpdevice_t& device);
bool mtpnikon_format_cards(mtpdevice_t& device);
bool mtpnikon_get_storage_ids(mtpdevice_t& device, array_t<uint32_t>& ids);
// Releases the Storage lock of live view or a movie: the session reads the
// real destination again.
void mtpnikon_release_storage(mtpdevice_t& device);
// Index of `value` among the property's allowed values; false when absent.
bool mtpnikon_find_allowed(const mtpdevicepropdesc_t& desc, int64_t value, uint64_t* index);

// --- live view and movie -------------------------------------------------------------
bool mtpnikon_enable_liveview(mtpdevice_t& device, bool on);
void mtpnikon_liveview_status(mtpdevice_t& device);
void mtpnikon_liveview_download(mtpdevice_t& device);
bool mtpnikon_liveview_zoom_area(mtpdevice_t& device, bool zoomed);
bool mtpnikon_liveview_zoom_ratio(mtpdevice_t& device, bool zoomed);
bool mtpnikon_liveview_position(mtpdevice_t& device, int32_t dx, int32_t dy);
bool mtpnikon_liveview_focus(mtpdevice_t& device, uint8_t step);
bool mtpnikon_liveview_preview(mtpdevice_t& device, bool on);
bool mtpnikon_video(mtpdevice_t& device, bool start);
void mtpnikon_video_status(mtpdevice_t& device);
void mtpnikon_set_liveview_size(mtpdevice_t& device);
void mtpnikon_set_af_area(mtpdevice_t& device, bool entering);

// Steps of a frame after its fetch: checks the cached picture offset against
// the block (searching the first 512 bytes when it is unset or wrong) and reads
// the header. Returns the picture's offset, below `size`, or -1 when the block
// has nothing to deliver. Reads only inside data[0, size).
int32_t mtpnikon_liveview_locate(mtpdevice_t& device, const uint8_t* data, uint64_t size, uint16_t header[12]);
// The twelve big-endian header words of a live-view block at `header_offset`;
// false when the block is too short to hold them (nothing is read then).
bool mtpnikon_read_liveview_header(const uint8_t* block, uint64_t size, int32_t header_offset,
                                   uint16_t header[12]);
// The visible area A and the zoom area B of a header (rectangles centred on
// their points); B takes A's value when `zoomed` and the picture is larger
// than area A.
void mtpnikon_liveview_areas(const uint16_t header[12], bool zoomed, rect& a, rect& b);
