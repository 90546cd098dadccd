// The simulated camera behind a Test transport: a Nikon Z 6 II that focuses,
// captures and hands out photos from the test-photo folder, paced like a
// 30 MiB/s connection, describes and takes writes of its exposure and image
// settings and runs live view (cameratransport_test_liveview.cpp). Every
// other operation answers General_Error: each photo is handed over as it is
// taken, and a listing of its card is refused.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "cameratransport_test_internal.h"
#include "ob/cameratransport/cameratransport_context.h"
#include "ob/cameratransport/cameratransport_test.h"
#include "ob/cameratransport/cameratransport_transport.h"
#include "ob/core/core_file.h"
#include "ob/core/core_log.h"
#include "ob/core/core_log_limit.h"
#include "ob/core/core_path.h"
#include "ob/core/core_stringarray.h"
#include "ob/core/core_wait.h"
#include "ob/mtp/mtp_buffer.h"
#include "ob/mtp/mtp_ptpcodes.h"

namespace {

enum : uint16_t {
  OP_NikonAfDrive = 0x90C1,
  OP_NikonGetEvent = 0x90C7,
  OP_NikonDeviceReady = 0x90C8,
  OP_NikonStartLiveView = 0x9201,
  OP_NikonEndLiveView = 0x9202,
  OP_NikonGetLiveViewImage = 0x9203,
  OP_NikonMfDrive = 0x9204,
  OP_NikonChangeAfArea = 0x9205,
};
constexpr uint8_t k_protocol_nikon = 3;

constexpr double k_bytes_per_ms = 31457.28;  // 30 MiB per second

void begin(mtpbuffer_t& data) { mtpbuffer_reset(data); }
uint16_t finish(mtpbuffer_t& data, uint16_t op) {
  mtpbuffer_set_header(data, MTPCONTAINERTYPE_Data, op, 0);
  return MTPRESPONSE_OK;
}
void write_text(mtpbuffer_t& data, const char* text) {
  string_t s;
  string_init_cstr(s, text);
  mtpbuffer_write_string(data, s);
  string_free(s);
}
void write_u16_array(mtpbuffer_t& data, std::initializer_list<uint16_t> values) {
  mtpbuffer_write_uint32(data, uint32_t(values.size()));
  for (uint16_t v : values) mtpbuffer_write_uint16(data, v);
}

// --- device properties --------------------------------------------------------
enum : uint16_t {
  TYPE_UINT8 = 0x0002,
  TYPE_INT16 = 0x0003,
  TYPE_UINT16 = 0x0004,
  TYPE_UINT32 = 0x0006,
  TYPE_STR = 0xFFFF,
};

// One property: its code and type, writable or not, its allowed values (an
// enumeration) and the index of the value a fresh camera starts with. There
// is no recording-media setting: with the buffer as destination a Nikon
// announces its photos by other events than the card's, which this camera
// does not send; the storage choice stays the driver's own.
struct SimProperty {
  uint16_t code;
  uint16_t type;
  bool writable;
  uint8_t start;
  std::initializer_list<int64_t> values;
  std::initializer_list<const char*> texts;  // TYPE_STR only
};
// Shutter speeds are Nikon's numerator << 16 | denominator; exposure bias in
// thousandths of a stop; apertures in hundredths.
constexpr uint32_t shutter(uint32_t num, uint32_t den) { return num << 16 | den; }
const SimProperty k_properties[TESTTRANSPORT_NUM_PROPERTIES] = {
    {0x5007, TYPE_UINT16, true, 2, {280, 400, 560, 800, 1100, 1600}, {}},  // FNumber
    {0xD100, TYPE_UINT32, true, 3,
     {shutter(1, 4000), shutter(1, 1000), shutter(1, 250), shutter(1, 125), shutter(1, 60), shutter(1, 30),
      shutter(1, 1)},
     {}},                                                                              // ShutterSpeed
    {0x500F, TYPE_UINT16, true, 0, {100, 200, 400, 800, 1600, 3200, 6400}, {}},       // ExposureIndex
    {0x5010, TYPE_INT16, true, 3, {-1000, -667, -333, 0, 333, 667, 1000}, {}},        // ExposureBias
    {0x5004, TYPE_UINT8, true, 2, {0, 2, 4, 7, 12}, {}},  // CompressionSetting: JPEG Fine, one photo a shot
    {0x5003, TYPE_STR, true, 0, {}, {"6048x4024", "4528x3016", "3024x2016"}},          // ImageSize
    {0x500E, TYPE_UINT16, true, 0, {1, 2, 3, 4}, {}},                                  // ExposureProgramMode
    {0x500B, TYPE_UINT16, true, 1, {2, 3, 4}, {}},                                     // ExposureMeteringMode
    {0xD161, TYPE_UINT8, true, 0, {0, 1, 2, 4}, {}},                                   // AFModeSelect
    {0x5013, TYPE_UINT16, true, 0, {1, 2}, {}},                                        // StillCaptureMode
    {0x5005, TYPE_UINT16, true, 0, {2, 4, 5, 6}, {}},                                  // WhiteBalance
    {0xD01E, TYPE_UINT16, true, 3, {2500, 3200, 4000, 5000, 5600, 6500, 8000}, {}},    // WbColorTemp
    {0x5001, TYPE_UINT8, false, 0, {100}, {}},     // BatteryLevel
    {0xD101, TYPE_UINT8, false, 1, {0, 1}, {}},    // ExternalDCIN: on mains
    // Live view: its state follows Start/EndLiveView; the picture size is
    // QVGA, VGA or XGA; zoom 0 is off; the AF-area mode is only kept.
    {0xD1A2, TYPE_UINT8, false, 0, {0, 1}, {}},              // LiveViewStatus
    {0xD1AC, TYPE_UINT8, true, 2, {1, 2, 3}, {}},            // LiveViewImageSize
    {0xD1BD, TYPE_UINT16, true, 0, {0, 360, 512, 1024}, {}},  // LiveViewZoomArea
    {0xD05D, TYPE_UINT8, true, 0, {0, 1, 2, 3, 4}, {}},      // AfAtLiveView
};
static_assert(TESTPROP_LiveViewStatus == 14 && TESTPROP_AfAtLiveView == 17);

int find_property(uint16_t code) {
  for (int i = 0; i < TESTTRANSPORT_NUM_PROPERTIES; ++i)
    if (k_properties[i].code == code) return i;
  return -1;
}

size_t num_values(const SimProperty& p) { return p.type == TYPE_STR ? p.texts.size() : p.values.size(); }

void write_value(mtpbuffer_t& data, const SimProperty& p, size_t index) {
  switch (p.type) {
    case TYPE_UINT8: mtpbuffer_write_uint8(data, uint8_t(p.values.begin()[index])); break;
    case TYPE_INT16: mtpbuffer_write_uint16(data, uint16_t(int16_t(p.values.begin()[index]))); break;
    case TYPE_UINT16: mtpbuffer_write_uint16(data, uint16_t(p.values.begin()[index])); break;
    case TYPE_UINT32: mtpbuffer_write_uint32(data, uint32_t(p.values.begin()[index])); break;
    default: write_text(data, p.texts.begin()[index]); break;
  }
}

// The index of the value a write carries, or -1 when it is none of the
// allowed ones (or the bytes are short).
int read_value(const mtpbuffer_t& data, const SimProperty& p) {
  uint64_t cursor = 0;
  int64_t v = 0;
  bool ok = false;
  string_t text;
  string_init(text);
  switch (p.type) {
    case TYPE_UINT8: { uint8_t x = 0; ok = mtpbuffer_read_uint8(data, cursor, x); v = x; break; }
    case TYPE_INT16: { int16_t x = 0; ok = mtpbuffer_read_int16(data, cursor, x); v = x; break; }
    case TYPE_UINT16: { uint16_t x = 0; ok = mtpbuffer_read_uint16(data, cursor, x); v = x; break; }
    case TYPE_UINT32: { uint32_t x = 0; ok = mtpbuffer_read_uint32(data, cursor, x); v = x; break; }
    default: ok = mtpbuffer_read_string(data, cursor, text); break;
  }
  int found = -1;
  for (size_t i = 0; ok && found < 0 && i < num_values(p); ++i) {
    if (p.type == TYPE_STR ? std::strcmp(string_cstr(text), p.texts.begin()[i]) == 0 : p.values.begin()[i] == v)
      found = int(i);
  }
  string_free(text);
  return found;
}

}  // namespace

// The same handle always gives the same file.
bool testtransport_photo_path(uint32_t handle, std::string& out) {
  Config setting;
  if (!setting.init(CONFIGKEY_TestPhotoPath)) return false;
  const string_t& folder = setting.get();
  if (string_length(folder) == 0) return false;
  stringarray_t files;
  stringarray_init(files);
  std::vector<std::string> names;
  if (file_list(folder, false, files)) {
    for (uint64_t i = 0; i < stringarray_size(files); ++i) {
      const string_t& f = stringarray_get(files, i);
      names.emplace_back(string_cstr(f), string_length(f));
    }
  }
  stringarray_free(files);
  if (names.empty()) return false;
  std::sort(names.begin(), names.end());
  out = names[handle % names.size()];
  return true;
}

int64_t testtransport_property_value(const testtransport_t& obj, int index) {
  const SimProperty& p = k_properties[index];
  return p.type == TYPE_STR ? 0 : p.values.begin()[obj.property_index[index]];
}

namespace {

bool photo_path(uint32_t handle, std::string& out) { return testtransport_photo_path(handle, out); }

uint16_t device_info(testtransport_t& obj, mtpbuffer_t& data) {
  begin(data);
  mtpbuffer_write_uint16(data, 0);  // StandardVersion
  mtpbuffer_write_uint32(data, 0);  // VendorExtensionID
  mtpbuffer_write_uint16(data, 0);  // VendorExtensionVersion
  write_text(data, "");             // VendorExtensionDesc
  mtpbuffer_write_uint16(data, 0);  // FunctionalMode
  write_u16_array(data, {OP_NikonGetEvent, OP_NikonDeviceReady, OP_NikonAfDrive, MTPOP_GetDevicePropDesc,
                         MTPOP_GetDevicePropValue, MTPOP_SetDevicePropValue, OP_NikonStartLiveView,
                         OP_NikonEndLiveView, OP_NikonGetLiveViewImage, OP_NikonMfDrive, OP_NikonChangeAfArea});
  write_u16_array(data, {});  // EventsSupported
  mtpbuffer_write_uint32(data, TESTTRANSPORT_NUM_PROPERTIES);  // DevicePropertiesSupported
  for (const SimProperty& p : k_properties) mtpbuffer_write_uint16(data, p.code);
  write_u16_array(data, {});  // CaptureFormats
  write_u16_array(data, {});  // ImageFormats
  write_text(data, "Nikon");
  write_text(data, "Z 6 II");
  write_text(data, "");
  mtpbuffer_write_string(data, obj.serial);
  return finish(data, MTPOP_GetDeviceInfo);
}

uint16_t object_info(uint32_t handle, mtpbuffer_t& data) {
  std::string path;
  if (!photo_path(handle, path)) return MTPRESPONSE_GeneralError;
  // The file's name is the user's text: escaped like any outside text.
  log_printf(LOGLEVEL_Info, LOGCATEGORY_Camera, "SIMULATE photo from: %s", log_cut(path.data(), path.size()).c_str());
  string_t path_text;
  string_init_n(path_text, path.data(), path.size());
  fileinfo_t info;
  fileinfo_init(info);
  file_query(info, path_text);
  path_t parts;
  path_init(parts);
  path_set(parts, path_text);
  begin(data);
  mtpbuffer_write_uint32(data, 0);                   // StorageID
  mtpbuffer_write_uint16(data, 0x3000);              // ObjectFormat
  mtpbuffer_write_uint16(data, 0);                   // ProtectionStatus
  mtpbuffer_write_uint32(data, uint32_t(info.size));  // ObjectCompressedSize
  mtpbuffer_write_uint16(data, 0x3000);              // ThumbFormat
  for (int i = 0; i < 5; ++i) mtpbuffer_write_uint32(data, 0);  // thumb size, sizes in pixels
  mtpbuffer_write_uint32(data, 1);                   // ImageBitDepth
  while (mtpbuffer_num_bytes(data) < 52) mtpbuffer_write_uint8(data, 0);
  string_t name;
  string_init(name);
  string_printf(name, "TEST_%u%s", handle, string_cstr(path_extension(parts)));
  mtpbuffer_write_string(data, name);
  datetime_t now;
  datetime_init(now);
  datetime_now(now);
  mtpbuffer_write_datetime(data, now);
  datetime_free(now);
  string_free(name);
  path_free(parts);
  fileinfo_free(info);
  string_free(path_text);
  return finish(data, MTPOP_GetObjectInfo);
}

// The file goes straight into the data container, as a camera's bulk
// transfer would: the camera side holds no copy of its own.
bool read_into(const std::string& path, mtpbuffer_t& data) {
  string_t path_text;
  string_init_n(path_text, path.data(), path.size());
  file_t file;
  file_init(file);
  bool ok = file_open(file, path_text, FILEFLAG_Read) && file_size(file) != 0;
  string_free(path_text);
  uint8_t* room = nullptr;
  if (ok) ok = mtpbuffer_reserve(data, file_size(file), &room);
  if (ok) {
    ok = fread(room, 1, size_t(file_size(file)), file_fp(file)) == file_size(file);
    mtpbuffer_commit(data, ok ? file_size(file) : 0);
  }
  file_free(file);
  return ok;
}

uint16_t object(uint32_t handle, mtpbuffer_t& data) {
  stopwatch_t watch;
  timer_init(watch);
  timer_start(watch, 0, TIMEUNIT_Infinite);
  std::string path;
  begin(data);
  // Without a photo folder nothing can be delivered: there is no encoder here
  // to make a stand-in picture.
  if (!photo_path(handle, path) || !read_into(path, data)) {
    timer_free(watch);
    return MTPRESPONSE_GeneralError;
  }
  const double measured_ms = double(timer_elapsed_f(watch, TIMEUNIT_Milliseconds));
  const double simulated_ms = double(mtpbuffer_num_bytes(data)) / k_bytes_per_ms;
  log_printf(LOGLEVEL_Info, LOGCATEGORY_Camera, "SIMULATE %.2f ms download", simulated_ms);
  // A blocked bulk transfer, not a spin: 24 download threads spinning out
  // their transfers took the cores the saving and the database needed.
  if (simulated_ms - measured_ms > 1.0) time_wait(int64_t(simulated_ms - measured_ms), TIMEUNIT_Milliseconds);
  timer_free(watch);
  return finish(data, MTPOP_GetObject);
}

// The PTP DevicePropDesc dataset: code, type, get/set, factory default,
// current value and the enumeration of allowed values.
uint16_t property_desc(testtransport_t& obj, uint32_t code, mtpbuffer_t& data) {
  const int i = code <= 0xFFFF ? find_property(uint16_t(code)) : -1;
  if (i < 0) return MTPRESPONSE_DevicePropNotSupported;
  const SimProperty& p = k_properties[i];
  begin(data);
  mtpbuffer_write_uint16(data, p.code);
  mtpbuffer_write_uint16(data, p.type);
  mtpbuffer_write_uint8(data, p.writable ? 1 : 0);
  write_value(data, p, p.start);
  write_value(data, p, obj.property_index[i]);
  mtpbuffer_write_uint8(data, 2);  // enumeration form
  mtpbuffer_write_uint16(data, uint16_t(num_values(p)));
  for (size_t v = 0; v < num_values(p); ++v) write_value(data, p, v);
  return finish(data, MTPOP_GetDevicePropDesc);
}

uint16_t property_value(testtransport_t& obj, uint32_t code, mtpbuffer_t& data) {
  const int i = code <= 0xFFFF ? find_property(uint16_t(code)) : -1;
  if (i < 0) return MTPRESPONSE_DevicePropNotSupported;
  begin(data);
  write_value(data, k_properties[i], obj.property_index[i]);
  return finish(data, MTPOP_GetDevicePropValue);
}

uint16_t set_property(testtransport_t& obj, uint32_t code, const mtpbuffer_t& data) {
  const int i = code <= 0xFFFF ? find_property(uint16_t(code)) : -1;
  if (i < 0) return MTPRESPONSE_DevicePropNotSupported;
  const SimProperty& p = k_properties[i];
  if (!p.writable) return MTPRESPONSE_OperationNotSupported;
  if (i == TESTPROP_LiveViewZoomArea && !obj.liveview.on) return TESTLIVEVIEW_RESPONSE_NotLiveView;
  const int index = read_value(data, p);
  if (index < 0) return MTPRESPONSE_InvalidDevicePropValue;
  obj.property_index[i] = uint8_t(index);
  log_printf(LOGLEVEL_Info, LOGCATEGORY_Camera, "SIMULATE property %04x set to value %d", unsigned(p.code), index);
  return MTPRESPONSE_OK;
}

uint16_t get_event(testtransport_t& obj, mtpbuffer_t& data) {
  begin(data);
  if (!obj.busy && obj.capture_pending && !timer_update(obj.busy_timer)) {
    obj.capture_pending = 0;
    ++obj.photos;
    mtpbuffer_write_uint16(data, 2);
    mtpbuffer_write_uint16(data, MTPEVENT_ObjectAdded);
    mtpbuffer_write_uint32(data, uint32_t(obj.photos));
    mtpbuffer_write_uint16(data, MTPEVENT_CaptureComplete);
    mtpbuffer_write_uint32(data, 0);
  } else {
    mtpbuffer_write_uint16(data, 0);
  }
  return finish(data, OP_NikonGetEvent);
}

}  // namespace

void testtransport_init(testtransport_t& obj) {
  string_init(obj.serial);
  timer_init(obj.busy_timer);
  obj.capture_pending = 0;
  obj.busy = 0;
  obj.photos = 0;
  obj.latch = -1;
  for (int i = 0; i < TESTTRANSPORT_NUM_PROPERTIES; ++i) obj.property_index[i] = k_properties[i].start;
  testliveview_init(obj.liveview);
}

void testtransport_free(testtransport_t& obj) {
  string_free(obj.serial);
  timer_free(obj.busy_timer);
  testliveview_free(obj.liveview);
}

bool testtransport_open(testtransport_t& obj, const transportinfo_t& info) {
  string_copy(obj.serial, info.id);
  return true;
}

uint16_t testtransport_execute(testtransport_t& obj, uint8_t protocol, uint16_t op,
                               const mtpparams_t& command, mtpparams_t& response,
                               uint32_t& transaction_id) {
  transaction_id = 0;
  if (obj.latch >= 0) {
    const int32_t latch = obj.latch;
    obj.latch = -1;
    if (!ob::TransportContext(true).waitLatch(latch)) return MTPRESPONSE_TriggerLatchCancelled;
    log_printf(LOGLEVEL_Info, LOGCATEGORY_Camera, "latch released at %lld us",
               static_cast<long long>(time_from_ticks(time_ticks(), TIMEUNIT_Microseconds)));
  }
  if (protocol == k_protocol_nikon) {
    if (op == OP_NikonAfDrive) {
      if (obj.busy) return MTPRESPONSE_DeviceBusy;
      obj.busy = 1;
      const size_t ms = obj.photos == 0 ? 2000 : 50;
      timer_start(obj.busy_timer, int64_t(ms), TIMEUNIT_Milliseconds);
      log_printf(LOGLEVEL_Info, LOGCATEGORY_Camera, "SIMULATE %zu ms autofocus", ms);
      return MTPRESPONSE_OK;
    }
    if (op == OP_NikonDeviceReady) {
      if (obj.busy && !timer_update(obj.busy_timer)) obj.busy = 0;
      return obj.busy ? uint16_t(MTPRESPONSE_DeviceBusy) : uint16_t(MTPRESPONSE_OK);
    }
    if (op >= OP_NikonStartLiveView && op <= OP_NikonChangeAfArea && op != OP_NikonGetLiveViewImage)
      return testliveview_execute(obj, op, command);
  }
  switch (op) {
    case MTPOP_DeleteObject:
      return obj.busy ? uint16_t(MTPRESPONSE_DeviceBusy) : uint16_t(MTPRESPONSE_OK);
    case MTPOP_InitiateCapture:
      if (obj.busy) return MTPRESPONSE_DeviceBusy;
      obj.capture_pending = 1;
      obj.busy = 1;
      timer_start(obj.busy_timer, 200, TIMEUNIT_Milliseconds);
      return MTPRESPONSE_OK;
    default:
      return MTPRESPONSE_GeneralError;
  }
}

uint16_t testtransport_read(testtransport_t& obj, uint8_t protocol, uint16_t op,
                            const mtpparams_t& command, mtpparams_t& response,
                            uint32_t& transaction_id, mtpbuffer_t& data) {
  transaction_id = 0;
  switch (op) {
    case MTPOP_GetDeviceInfo:
      return device_info(obj, data);
    case MTPOP_GetStorageIDs:
      begin(data);
      mtpbuffer_write_uint32(data, 1);
      mtpbuffer_write_uint32(data, 1);
      return finish(data, op);
    case MTPOP_GetObjectInfo:
      if (command.count != 1) return MTPRESPONSE_GeneralError;
      return object_info(command.values[0], data);
    case MTPOP_GetObject:
      if (command.count != 1) return MTPRESPONSE_GeneralError;
      return object(command.values[0], data);
    case OP_NikonGetEvent:
      if (protocol != k_protocol_nikon) return MTPRESPONSE_GeneralError;
      return get_event(obj, data);
    case OP_NikonGetLiveViewImage:
      if (protocol != k_protocol_nikon) return MTPRESPONSE_GeneralError;
      return testliveview_frame(obj, data);
    case MTPOP_GetDevicePropDesc:
      if (command.count != 1) return MTPRESPONSE_GeneralError;
      return property_desc(obj, command.values[0], data);
    case MTPOP_GetDevicePropValue:
      if (command.count != 1) return MTPRESPONSE_GeneralError;
      return property_value(obj, command.values[0], data);
    default:
      return MTPRESPONSE_GeneralError;
  }
}

uint16_t testtransport_write(testtransport_t& obj, uint8_t protocol, uint16_t op,
                             const mtpparams_t& command, mtpparams_t& response,
                             uint32_t& transaction_id, mtpbuffer_t& data) {
  transaction_id = 0;
  if (op != MTPOP_SetDevicePropValue || command.count != 1) return MTPRESPONSE_GeneralError;
  return set_property(obj, command.values[0], data);
}
