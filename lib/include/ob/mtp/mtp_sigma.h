#pragma once
// The Sigma fp driver. The camera offers almost nothing through standard PTP
// properties; everything goes through Sigma operations moving small records:
// camera data groups (settings, with presence masks), an image database of
// numbered slots (ImageIDs) with a head and a tail, picture files read in
// chunks by memory address, and tag/value records. The driver reads no
// transport events: every poll steps the running capture and the image
// database, hands each picture's files to the session as in-memory objects and
// frees a slot once all its files are downloaded.
//
// Every record is outside input. The parsers below take (data, size) and never
// read outside it; every count and offset is checked against the size before
// a loop or a copy follows it.
#include <cstdint>

#include "ob/core/core_string.h"
#include "ob/mtp/mtp_buffer.h"
#include "ob/mtp/mtp_device.h"

// Vendor operations.
enum : uint16_t {
  MTPSIGMA_OP_GetCamDataGrp1 = 0x9012,
  MTPSIGMA_OP_GetCamDataGrp2 = 0x9013,
  MTPSIGMA_OP_GetCamDataGrp3 = 0x9014,
  MTPSIGMA_OP_GetCamCaptStatus = 0x9015,
  MTPSIGMA_OP_SetCamDataGrp1 = 0x9016,
  MTPSIGMA_OP_SetCamDataGrp2 = 0x9017,
  MTPSIGMA_OP_SetCamDataGrp3 = 0x9018,
  MTPSIGMA_OP_SetCamClockAdj = 0x9019,
  MTPSIGMA_OP_SnapCommand = 0x901B,
  MTPSIGMA_OP_ClearImageDBSingle = 0x901C,
  MTPSIGMA_OP_GetBigPartialPictFile = 0x9022,
  MTPSIGMA_OP_GetCamDataGrp4 = 0x9023,
  MTPSIGMA_OP_SetCamDataGrp4 = 0x9024,
  MTPSIGMA_OP_GetCamDataGrp5 = 0x9027,
  MTPSIGMA_OP_SetCamDataGrp5 = 0x9028,
  MTPSIGMA_OP_GetCamViewFrame = 0x902B,
  MTPSIGMA_OP_GetCamStatus2 = 0x902C,
  MTPSIGMA_OP_GetPictFileInfo2 = 0x902D,
  MTPSIGMA_OP_CloseApplication = 0x902F,
  MTPSIGMA_OP_GetCamCanSetInfo5 = 0x9030,
  MTPSIGMA_OP_GetCamDataGroupFocus = 0x9031,
  MTPSIGMA_OP_SetCamDataGroupFocus = 0x9032,
  MTPSIGMA_OP_GetCamDataGroupMovie = 0x9033,
  MTPSIGMA_OP_SetCamDataGroupMovie = 0x9034,
  MTPSIGMA_OP_ConfigAPI = 0x9035,
  MTPSIGMA_OP_SetCamOpPermission = 0x903A,
};

// SnapCommand modes and the size of one picture chunk.
enum : uint8_t { MTPSIGMA_SNAP_Capture = 2, MTPSIGMA_SNAP_AfDrive = 3 };
constexpr uint32_t MTPSIGMA_CHUNK_BYTES = 0x400000;

// ===== record parsers (mtp_sigma_records.cpp) =====================================

// One field of a data-group read record (group 1..5, block 0 first / 1 second,
// field 0..7): false when the payload is under 4 bytes, the presence bit is
// clear or the field does not lie inside the payload. Fields of 1 to 4 bytes
// are read little-endian; wider ones give their first four bytes.
bool mtpsigma_group_field(uint8_t group, const uint8_t* data, uint64_t size, uint8_t block, uint8_t field,
                          uint32_t* value);
// Width in bytes of a field of a group (groups 2 and 4 and unknown groups: 1).
uint8_t mtpsigma_group_width(uint8_t group, uint8_t block, uint8_t field);

// One entry of a tag record.
struct mtpsigma_tag_t {
  uint16_t tag = 0;
  uint16_t type = 0;
  uint32_t count = 0;
  uint32_t value = 0;         // inline data or an offset into the payload
  uint32_t value_offset = 0;  // where the value field itself lies in the payload
};
constexpr uint32_t MTPSIGMA_MAX_TAGS = 128;
// Number of entries the record really holds (announced count, at most 128,
// never beyond the payload; 0 for a payload under 12 bytes).
uint32_t mtpsigma_tag_count(const uint8_t* data, uint64_t size);
bool mtpsigma_tag_at(const uint8_t* data, uint64_t size, uint32_t index, mtpsigma_tag_t* out);
bool mtpsigma_find_tag(const uint8_t* data, uint64_t size, uint16_t tag, mtpsigma_tag_t* out);
// The `count` elements of `width` bytes of an entry: inline in the value field
// when they fit in four bytes (or `inline_limit` elements), otherwise at the
// offset the value gives. Null when they do not lie inside the payload.
const uint8_t* mtpsigma_tag_data(const uint8_t* data, uint64_t size, const mtpsigma_tag_t& entry,
                                 uint64_t count, uint32_t width, bool inline_data);

// GetCamStatus2: camera status (tag 2) and the ImageIDs staged for a
// destination (tag 5, at most 32).
struct mtpsigma_status2_t {
  bool has_status = false;
  uint16_t status = 0;
  uint8_t staged_count = 0;
  uint8_t staged[32] = {};
};
void mtpsigma_parse_status2(const uint8_t* data, uint64_t size, mtpsigma_status2_t* out);

// GetCamCaptStatus: at least 7 bytes.
struct mtpsigma_captstatus_t {
  uint8_t image_id = 0;
  uint8_t head = 0;
  uint8_t tail = 0;
  uint16_t status = 0;
  uint8_t destination = 0;
};
bool mtpsigma_parse_captstatus(const uint8_t* data, uint64_t size, mtpsigma_captstatus_t* out);

// GetCamCanSetInfo5 ranges of the tags 210, 212, 215, 217 and 302 (in that
// order), the focus modes (tag 600) and the focus range (tag 658).
constexpr uint16_t MTPSIGMA_RANGE_TAGS[5] = {210, 212, 215, 217, 302};
struct mtpsigma_cansetinfo_t {
  bool has_range[5] = {};  // the tag was in the reply
  mtpsigma_range_t ranges[5];
  bool has_focus_modes = false;
  uint8_t focus_modes[4] = {};
  uint8_t focus_mode_count = 0;
  bool has_focus_range = false;
  uint16_t focus_min = 0;
  uint16_t focus_max = 0;
};
void mtpsigma_parse_cansetinfo(const uint8_t* data, uint64_t size, mtpsigma_cansetinfo_t* out);

// One file record of GetPictFileInfo2.
struct mtpsigma_fileinfo_t {
  uint32_t address = 0;
  uint32_t size = 0;
  char type[5] = {};
  uint16_t width = 0;
  uint16_t height = 0;
  char name[256] = {};  // NUL-terminated, cut at 255 bytes
};
// Number of offset entries the payload holds (announced count bounded by the
// offset table that fits): 0 for a payload of at most 7 bytes.
uint32_t mtpsigma_fileinfo_count(const uint8_t* data, uint64_t size);
// Record `index`: false when its record does not lie inside the payload.
bool mtpsigma_fileinfo_at(const uint8_t* data, uint64_t size, uint32_t index, mtpsigma_fileinfo_t* out);
// True when two names belong to one picture: equal up to and including the
// first '.' (the whole text without one).
bool mtpsigma_same_picture(const char* a, const char* b);

// GetBigPartialPictFile reply: u32 L, L bytes, u16 more. False when it is
// shorter than 6 or than L + 6 bytes.
bool mtpsigma_parse_chunk(const uint8_t* data, uint64_t size, uint32_t* length, uint16_t* more);

// GetCamViewFrame: the JPEG inside a frame reply, or false.
bool mtpsigma_parse_viewframe(const uint8_t* data, uint64_t size, uint64_t* offset, uint64_t* length);

// ===== set-up, control, battery, clock, live view, focus (mtp_sigma.cpp) ==========

void mtpsigma_init(mtpdevice_t& device);
bool mtpsigma_connect(mtpdevice_t& device);
bool mtpsigma_disconnect(mtpdevice_t& device);
bool mtpsigma_record_error(mtpdevice_t& device, uint16_t op, uint16_t response);
void mtpsigma_refresh_battery(mtpdevice_t& device);
// Battery state byte -> level (-1 unknown) and source (0 mains, 1 battery, 2 unknown).
void mtpsigma_battery_level(uint8_t state, int32_t* level, uint8_t* source);
bool mtpsigma_write_clock(mtpdevice_t& device, int64_t count, uint8_t unit);
bool mtpsigma_enable_liveview(mtpdevice_t& device, bool on);
void mtpsigma_liveview_status(mtpdevice_t& device);
void mtpsigma_liveview_download(mtpdevice_t& device);
bool mtpsigma_autofocus(mtpdevice_t& device);
bool mtpsigma_liveview_focus(mtpdevice_t& device, uint8_t step);

bool mtpsigma_set_permission(mtpdevice_t& device, uint8_t who);
void mtpsigma_check_still(mtpdevice_t& device);
void mtpsigma_update_capture_capability(mtpdevice_t& device);

// Record writers: each builds its record in a fresh container and writes it.
bool mtpsigma_write_group(mtpdevice_t& device, uint16_t op, uint8_t block, uint8_t field, uint8_t value);
bool mtpsigma_write_group16(mtpdevice_t& device, uint16_t op, uint8_t block, uint8_t field, uint16_t value);
bool mtpsigma_write_iso(mtpdevice_t& device, uint8_t code);
bool mtpsigma_write_entry(mtpdevice_t& device, uint16_t op, uint16_t tag, uint16_t type, uint32_t value);
bool mtpsigma_snap(mtpdevice_t& device, uint8_t mode);
bool mtpsigma_close_application(mtpdevice_t& device);
// Record builders behind the writers (payload only, checksum included).
uint32_t mtpsigma_build_group(uint8_t* out, uint8_t block, uint8_t field, uint32_t value, uint8_t width);
uint32_t mtpsigma_build_clock(uint8_t* out, const datetime_t& dt);
uint8_t mtpsigma_checksum(const uint8_t* data, uint64_t size);

// ===== capture and picture transfer (mtp_sigma_capture.cpp) ========================

void mtpsigma_poll(mtpdevice_t& device);
bool mtpsigma_capture(mtpdevice_t& device);
bool mtpsigma_read_object(mtpdevice_t& device, mtpobject_t& object, mtpbuffer_t& destination);
bool mtpsigma_read_capt_status(mtpdevice_t& device, uint8_t image_id, mtpsigma_captstatus_t* out);
bool mtpsigma_clear_image(mtpdevice_t& device, uint8_t image_id);
void mtpsigma_end_capture(mtpdevice_t& device, bool ok);
void mtpsigma_flush_image_db(mtpdevice_t& device);
void mtpsigma_capture_step(mtpdevice_t& device);
void mtpsigma_image_db_step(mtpdevice_t& device);
uint32_t mtpsigma_add_pictures(mtpdevice_t& device, uint8_t image_id);
// True when a busy image record or the recent ring holds the name (empty: never).
bool mtpsigma_name_known(const mtpdevice_t& device, const char* name);
void mtpsigma_check_stall(mtpdevice_t& device, uint32_t state, uint16_t camera_status);

// ===== camera settings (mtp_sigma_settings.cpp) ====================================

void mtpsigma_refresh_settings(mtpdevice_t& device);  // camera data, ranges, focus mode
void mtpsigma_read_camera_data(mtpdevice_t& device);
void mtpsigma_read_ranges(mtpdevice_t& device);
void mtpsigma_read_focus_mode(mtpdevice_t& device);
void mtpsigma_bind_properties(mtpdevice_t& device);

// Exposure-value codes: offsets of the four kinds.
enum : int8_t { MTPSIGMA_APEX_Av = 1, MTPSIGMA_APEX_Tv = 7, MTPSIGMA_APEX_Sv = -1, MTPSIGMA_APEX_Ev = 0 };
double mtpsigma_code_to_apex(uint8_t code, int offset);
uint8_t mtpsigma_apex_to_code(double value, int offset);
// The text of a code of a camera property type; false when it has none.
bool mtpsigma_value_text(uint8_t type, uint8_t code, string_t& out);
bool mtpsigma_shutter_text(double seconds, string_t& out);
// Index of the entry nearest to x by |ln(x / entry)|, the first of equals.
uint32_t mtpsigma_nearest(double x, const double* table, uint32_t count);
// The drive-mode composite: entry 0..6 of a drive mode and continuous speed
// (-1 when the drive mode is unknown), and the codes of an entry.
int32_t mtpsigma_drive_entry(uint8_t drive, uint8_t speed);
bool mtpsigma_drive_codes(uint32_t entry, uint8_t* drive, uint8_t* speed);
// Colour-temperature list of a range: kelvin values from the minimum at a
// spacing grown by the step until at most 200 intervals remain. False without
// a usable range.
bool mtpsigma_colourtemp_spacing(int32_t minimum, int32_t maximum, int32_t step, int32_t* spacing);

bool mtpsigma_refresh_exposure(mtpdevice_t& device, mtpcameraproperty_t& prop);
bool mtpsigma_set_exposure(mtpdevice_t& device, mtpcameraproperty_t& prop, uint64_t index);
bool mtpsigma_refresh_choice(mtpdevice_t& device, mtpcameraproperty_t& prop);
bool mtpsigma_set_choice(mtpdevice_t& device, mtpcameraproperty_t& prop, uint64_t index);
bool mtpsigma_refresh_drivemode(mtpdevice_t& device, mtpcameraproperty_t& prop);
bool mtpsigma_set_drivemode(mtpdevice_t& device, mtpcameraproperty_t& prop, uint64_t index);
bool mtpsigma_refresh_colourtemp(mtpdevice_t& device, mtpcameraproperty_t& prop);
bool mtpsigma_set_colourtemp(mtpdevice_t& device, mtpcameraproperty_t& prop, uint64_t index);
bool mtpsigma_refresh_focusmode(mtpdevice_t& device, mtpcameraproperty_t& prop);
bool mtpsigma_set_focusmode(mtpdevice_t& device, mtpcameraproperty_t& prop, uint64_t index);
bool mtpsigma_refresh_storage(mtpdevice_t& device, mtpcameraproperty_t& prop);
bool mtpsigma_set_storage(mtpdevice_t& device, mtpcameraproperty_t& prop, uint64_t index);
bool mtpsigma_refresh_controlmode(mtpdevice_t& device, mtpcameraproperty_t& prop);
bool mtpsigma_set_controlmode(mtpdevice_t& device, mtpcameraproperty_t& prop, uint64_t index);
bool mtpsigma_increment(mtpdevice_t& device, mtpcameraproperty_t& prop, int32_t step);
