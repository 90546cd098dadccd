// UMC-R10C properties: the bulk read of every property (bounded by the
// payload, unknown codes passed over exactly), value writes, stepping through
// control writes, the value texts of mtp_umc_values.inc / mtp_umc_formats.inc
// and the camera-property bindings.
#include <cstring>

#include "ob/core/core_log.h"
#include "ob/core/core_vocab.h"
#include "ob/mtp/mtp_codes.h"
#include "ob/mtp/mtp_context.h"
#include "ob/mtp/mtp_generic.h"
#include "ob/mtp/mtp_sony.h"
#include "ob/mtp/mtp_sony_umc.h"

namespace {

// The MtpContext here is a temporary that ends with the return, so callers depend on the buffer
// being owned outside it.
mtpbuffer_t& scratch() { return ob::MtpContext(true).buffer(); }

// A row matches only when both code and value agree. The value holds the bits at the property's
// own width, as raw_of returns them.
struct text_row_t {
  uint16_t code;
  uint32_t value;
  const char* text;
};
constexpr text_row_t kTexts[] = {
#define UMC_TEXT(code, value, text) {code, value, text},
#include "mtp_umc_values.inc"
#undef UMC_TEXT
};
// Each row of the list becomes one enumerator, so a kind can appear on a single row only; a second
// row with it would not compile. The kinds named in format_value must be in the list too.
enum format_kind_t : uint8_t {
#define UMC_FORMAT(code, kind) kFormat##kind,
#include "mtp_umc_formats.inc"
#undef UMC_FORMAT
};
struct format_row_t {
  uint16_t code;
  format_kind_t kind;
};
constexpr format_row_t kFormats[] = {
#define UMC_FORMAT(code, kind) {code, kFormat##kind},
#include "mtp_umc_formats.inc"
#undef UMC_FORMAT
};

// Relies on the 8-bit to 64-bit integer type codes being contiguous; arrays and strings lie
// outside that range.
bool is_integer(const mtpvalue_t& v) { return v.type >= MTPDATATYPE_INT8 && v.type <= MTPDATATYPE_UINT64; }

// The value in the width of its datatype, so negative 16-bit values meet
// their two's-complement rows.
uint32_t raw_of(const mtpvalue_t& v) {
  // A signed 8-bit -1 comes out as 255 and a signed 16-bit -1 as 65535, not sign-extended to
  // 0xFFFFFFFF.
  switch (v.type) {
    case MTPDATATYPE_INT8: case MTPDATATYPE_UINT8: return v.as.u8;
    case MTPDATATYPE_INT16: case MTPDATATYPE_UINT16: return v.as.u16;
    default: return mtpsony_uint(v);
  }
}

// Returns false, with out untouched, when the kind cannot render this type of value, so the caller
// can fall back to another text.
bool format_value(format_kind_t kind, const mtpvalue_t& value, string_t& out) {
  switch (kind) {
    // The zoom value is a byte array, so it has to be handled before the integer check below
    // rejects it. Only the first byte is shown: 40 gives "40 %".
    case kFormatZoomPercent:
      if (value.type != MTPDATATYPE_AUINT8 || array_size(value.as.au8) == 0) return false;
      string_printf(out, "%u %%", unsigned(*array_get(value.as.au8, 0)));
      return true;
    default: break;
  }
  if (!is_integer(value)) return false;
  const uint32_t u = raw_of(value);
  switch (kind) {
    // The value is in hundredths: 800 prints as "8" and 280 as "2.8".
    case kFormatFNumber:
      if (u % 100 == 0) string_printf(out, "%d", int(u / 100));
      else string_printf(out, "%.1f", double(u) / 100.0);
      return true;
    // The upper 16 bits are the numerator. 0x000100FA has numerator 1 and prints "1/250". Any
    // other numerator is taken as tenths of a second and the lower half is ignored: 0x001E000A
    // gives 30 and "3", 0x0019000A gives 25 and "2.5".
    case kFormatShutterSpeed: {
      const uint32_t n = u >> 16;
      if (n == 1) string_printf(out, "%u/%u", 1u, u & 0xFFFF);
      else if (n % 10 == 0) string_printf(out, "%u", n / 10);
      else string_printf(out, "%.1f", double(n) / 10.0);
      return true;
    }
    case kFormatKelvin: string_printf(out, "%dK", int(u)); return true;
    case kFormatDecimal: string_printf(out, "%d", int32_t(u)); return true;
    default: return false;
  }
}

void log_change(mtpdevice_t& device, uint16_t code, const string_t& after) {
  String name;
  if (MtpDevicePropCode_has_string(device.protocol, code)) string_assign(name, MtpDevicePropCode_to_string(device.protocol, code));
  else string_printf(name, "%04x", code);
  mtpdevice_log(device, LOGLEVEL_Info, "PTP property value: %s - %s", string_cstr(name), string_cstr(after));
}

// The reset comes first, so compute_str has to be set again here even though
// mtpumc_bind_properties has already set it on every binding. The first code is the one
// mtpumc_increment_property steps.
void bind(mtpcameraproperty_t& p, uint16_t first, uint16_t second, mtpcameraproperty_refresh_fn refresh,
          mtpcameraproperty_set_index_fn set, mtpcameraproperty_increment_fn increment) {
  mtpcameraproperty_reset(p);
  p.codes[0] = first;
  p.codes[1] = second;
  p.refresh = refresh;
  p.set_index = set;
  p.increment = increment;
  p.compute_str = mtpumc_compute_str;
}

bool has_prop(const mtpdevice_t& device, uint16_t code) {
  return mtpdeviceinfo_supports_property(device.deviceinfo, code);
}

}  // namespace

// Exact text rows are tried before formats, so a special value can have its own wording while the
// other values of the same code are formatted. The first format row for the code settles the
// result, even when it fails.
bool mtpumc_value_text(uint16_t code, const mtpvalue_t& value, string_t& out) {
  if (is_integer(value)) {
    const uint32_t u = raw_of(value);
    for (const text_row_t& row : kTexts) {
      if (row.code == code && row.value == u) {
        string_set_cstr(out, row.text);
        return true;
      }
    }
  }
  for (const format_row_t& row : kFormats)
    if (row.code == code) return format_value(row.kind, value, out);
  return false;
}

void mtpumc_compute_str(mtpdevice_t& device, string_t& out, const mtpvalue_t& value, uint16_t code) {
  if (mtpumc_value_text(code, value, out)) return;
  // Arrays without a text of their own are printed element-wise; out is cleared first because
  // callers reuse the same string.
  if (MtpDataType_is_array(value.type)) {
    string_clear(out);
    mtpvalue_print(value, out);
    return;
  }
  mtpgeneric_compute_str(device, out, value, code);
}

// Expects the cursor just past the property code, with desc.code and desc.protocol already set.
// The descriptor is marked invalid before anything is read, so a failure midway leaves it partly
// filled but never valid.
bool mtpumc_devicepropdesc_read(mtpdevicepropdesc_t& desc, const mtpbuffer_t& buffer, uint64_t& cursor) {
  desc.is_valid = false;
  desc.datatype = 0;
  desc.getset = 0;
  mtpvalue_free(desc.default_value);
  mtpvalue_free(desc.current_value);
  desc.formflag = 0;
  mtpdataset_free(desc.dataset);
  auto fail = [&](const char* field) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "failed to extract PTP propertyinfo: %s (%s)", field,
               string_cstr(MtpDevicePropCode_to_string(desc.protocol, desc.code)));
    return false;
  };
  // Read only to move the cursor past this byte; the value is not kept.
  uint8_t status = 0;
  if (!mtpbuffer_read_uint16(buffer, cursor, desc.datatype)) return fail("datatype");
  if (!mtpbuffer_read_uint8(buffer, cursor, desc.getset)) return fail("getset");
  if (!mtpbuffer_read_uint8(buffer, cursor, status)) return fail("getset");
  // Both values need their type before they are read, because the datatype decides how many bytes
  // each one takes.
  mtpvalue_set_type(desc.default_value, desc.datatype);
  mtpvalue_set_type(desc.current_value, desc.datatype);
  if (!mtpbuffer_read_value(buffer, cursor, desc.default_value)) return fail("default_value");
  if (!mtpbuffer_read_value(buffer, cursor, desc.current_value)) return fail("current_value");
  if (!mtpbuffer_read_uint8(buffer, cursor, desc.formflag)) return fail("formflag");
  mtpdataset_init(desc.dataset, desc.formflag, desc.datatype);
  if (!mtpdataset_read(desc.dataset, buffer, cursor)) return fail("dataset");
  mtpdevicepropdesc_expand_range(desc.dataset);
  desc.desc_code = desc.code;
  desc.is_valid = true;
  desc.value_stale = false;
  desc.desc_stale = false;
  // Reached only after every field was read, so a failed read raises neither the read count nor
  // the versions.
  desc.num_reads++;
  version_raise(desc.desc_version);
  version_raise(desc.value_version);
  return true;
}

// Returns how many known entries are now up to date, counting those whose bytes had not changed.
// Unknown codes and entries that fail to decode are not counted.
uint32_t mtpumc_apply_properties(mtpdevice_t& device, const mtpbuffer_t& buffer) {
  uint64_t cursor = 0, count = 0;
  if (!mtpbuffer_read_uint64(buffer, cursor, count)) return 0;
  const uint8_t* data = mtpbuffer_ptr(buffer);
  uint32_t applied = 0;
  String before, after;
  // Bounded by the payload: the count is never trusted for more than the
  // entries that are really there.
  for (uint64_t i = 0; i < count; ++i) {
    uint64_t length = 0;
    // The UMC entry has the layout of a pre-300 Alpha descriptor.
    const bool fits = mtpsony_devicepropdesc_measure(buffer, cursor, 0, &length);
    uint16_t code = 0;
    // A second cursor does the decoding while the first stays at the entry's start. Advancing by
    // the measured length keeps the loop aligned even if decoding stops early.
    uint64_t c = cursor;
    if (!mtpbuffer_read_uint16(buffer, c, code)) break;
    mtpdevicepropdesc_t* desc = mtpdevice_find_property(device, code);
    // Without a measured length the next entry cannot be located, so the loop ends here. The saved
    // bytes are dropped so that a later payload cannot match them and skip decoding.
    if (!fits) {
      if (desc != nullptr) {
        mtpumc_devicepropdesc_read(*desc, buffer, c);
        buffer_clear(desc->raw_bytes);
      }
      break;
    }
    const uint8_t* entry = data + cursor;
    if (desc == nullptr) {
      cursor += length;
      continue;
    }
    // An entry identical to the last one decoded only loses its stale marks: no decoding, no
    // version change and no log line.
    if (desc->is_valid && buffer_num_bytes(desc->raw_bytes) == length &&
        std::memcmp(buffer_data(desc->raw_bytes), entry, length) == 0) {
      desc->value_stale = false;
      desc->desc_stale = false;
      cursor += length;
      applied++;
      continue;
    }
    // The old text must be taken now, since the read frees current_value.
    device.hooks.compute_str(device, before, desc->current_value, code);
    if (mtpumc_devicepropdesc_read(*desc, buffer, c)) {
      buffer_set_data(desc->raw_bytes, entry, length);
      applied++;
    } else {
      buffer_clear(desc->raw_bytes);
    }
    device.hooks.compute_str(device, after, desc->current_value, code);
    // Texts are compared rather than values, so a change in only the default or the allowed values
    // is not logged, though the versions still rise.
    if (!string_eq(before, after)) log_change(device, code, after);
    cursor += length;
  }
  return applied;
}

// The result reports the transfer alone. The bulb and zoom updates also run after a failed
// transfer, using whatever the descriptors already hold.
bool mtpumc_read_all_properties(mtpdevice_t& device) {
  mtpbuffer_t& buffer = scratch();
  const bool ok = mtpdevice_read(device, buffer, MTPUMC_OP_GetAllExtDevicePropInfo, mtpparams_t());
  if (ok) {
    mtpumc_apply_properties(device, buffer);
    mtpdevice_raise_flags(device, MTPDEVICEFLAG_PropertyValues | MTPDEVICEFLAG_PropertyDescs);
  }
  // The ShutterSpeed binding is refreshed by the session; its entry's text decides.
  mtpdevicepropdesc_t* speed = mtpdevice_find_property(device, MTPUMC_PROP_ShutterSpeed);
  bool bulb = false;
  // A missing or invalid shutter speed switches bulb mode off.
  if (speed != nullptr && speed->is_valid) {
    String text;
    mtpumc_compute_str(device, text, speed->current_value, MTPUMC_PROP_ShutterSpeed);
    bulb = string_eq_nocase(text, "Bulb"_str);
  }
  mtpdevice_set_bulb_mode(device, bulb);
  // The first byte is the zoom position; the existing target is passed back unchanged.
  mtpdevicepropdesc_t* zoom = mtpdevice_get_property(device, MTPUMC_PROP_ZoomInfo, true);
  if (zoom != nullptr && zoom->current_value.type == MTPDATATYPE_AUINT8 && array_size(zoom->current_value.as.au8) > 0)
    mtpdevice_set_powerzoom_position(device, *array_get(zoom->current_value.as.au8, 0), device.camera.powerzoom.target);
  return ok;
}

// No transfer happens for a single descriptor: values arrive through mtpumc_read_all_properties,
// so this only clears the stale mark and succeeds.
bool mtpumc_read_devicepropdesc(mtpdevice_t&, mtpdevicepropdesc_t& desc) {
  desc.desc_stale = false;
  return true;
}

bool mtpumc_read_devicepropvalue(mtpdevice_t&, mtpdevicepropdesc_t& desc) {
  desc.value_stale = false;
  return true;
}

// The value travels as the data and the property code as the parameter. The descriptor's current
// value is not changed here; a later bulk read brings in what the camera reports.
bool mtpumc_write_devicepropvalue(mtpdevice_t& device, mtpdevicepropdesc_t& desc, const mtpvalue_t& value) {
  mtpbuffer_t& buffer = scratch();
  mtpbuffer_reset(buffer);
  if (!mtpbuffer_write_value(buffer, value)) {
    mtpdevice_log(device, LOGLEVEL_Error, "failed to fill PTP transfer buffer");
    return false;
  }
  return mtpdevice_write(device, buffer, MTPUMC_OP_SetExtDevicePropValue, mtpparams({desc.code}));
}

// Every binding gets the standard setup first, then those whose codes the device reports are
// replaced. The order matters, as the standard pass would otherwise overwrite the UMC bindings.
void mtpumc_bind_properties(mtpdevice_t& device) {
  mtpcameraproperty_t* b = device.bindings;
  for (uint32_t i = 0; i < CAMERA_NUM_PROPERTIES; ++i) {
    mtpcameraproperty_bind_standard(b[i], device);
    b[i].compute_str = mtpumc_compute_str;
  }
  // Quality combines two properties, so it is rebound only if both are present.
  if (has_prop(device, MTPUMC_PROP_ImageSize) && has_prop(device, MTPUMC_PROP_CompressionSetting))
    bind(b[CAMERAPROPERTYTYPE_Quality], MTPUMC_PROP_CompressionSetting, MTPUMC_PROP_ImageSize, mtpumc_refresh_quality,
         mtpumc_set_quality, mtpgeneric_increment_property);
  if (has_prop(device, MTPUMC_PROP_ColourTemperature))
    bind(b[CAMERAPROPERTYTYPE_ColourTemperature], MTPUMC_PROP_ColourTemperature, MTPPROPERTY_None,
         mtpumc_refresh_colourtemperature, mtpgeneric_set_property_index, mtpgeneric_increment_property);
  // Entries with steps set are changed by relative control writes; the others use the generic
  // increment.
  const struct { uint8_t type; uint16_t code; bool steps; } plain[] = {
      {CAMERAPROPERTYTYPE_ProgramMode, MTPUMC_PROP_ExposureMode, false},
      {CAMERAPROPERTYTYPE_FocusMode, MTPUMC_PROP_FocusMode, false},
      {CAMERAPROPERTYTYPE_DriveMode, MTPUMC_PROP_DriveMode, false},
      {CAMERAPROPERTYTYPE_WhiteBalance, MTPUMC_PROP_WhiteBalance, false},
      {CAMERAPROPERTYTYPE_Storage, MTPUMC_PROP_SaveMedia, false},
      {CAMERAPROPERTYTYPE_Aperture, MTPUMC_PROP_FNumber, true},
      {CAMERAPROPERTYTYPE_ShutterSpeed, MTPUMC_PROP_ShutterSpeed, true},
      {CAMERAPROPERTYTYPE_ISO, MTPUMC_PROP_ISO, true},
      {CAMERAPROPERTYTYPE_Exposure, MTPUMC_PROP_ExposureCompensation, true}};
  for (const auto& p : plain)
    if (has_prop(device, p.code))
      bind(b[p.type], p.code, MTPPROPERTY_None, mtpgeneric_refresh_property, mtpgeneric_set_property_index,
           p.steps ? mtpumc_increment_property : mtpgeneric_increment_property);
}

bool mtpumc_increment_property(mtpdevice_t& device, mtpcameraproperty_t& prop, int32_t step) {
  if (step == 0) return true;
  // The step is sent as a signed byte in the low half of the word: -1 becomes 0x00FF, not 0xFFFF.
  // It must therefore lie between -128 and 127.
  return mtpumc_control(device, prop.codes[0], uint16_t(uint8_t(int8_t(step))));
}

bool mtpumc_refresh_quality(mtpdevice_t& device, mtpcameraproperty_t& prop) {
  return mtpsony_refresh_quality_pair(device, prop, MTPUMC_PROP_ImageSize, MTPUMC_PROP_CompressionSetting);
}

// Each raw value packs two indices, image size in the upper 16 bits and compression in the lower:
// 0x00020001 selects size index 2 and compression index 1. An index past the list, or either
// property missing, fails before any write.
bool mtpumc_set_quality(mtpdevice_t& device, mtpcameraproperty_t& prop, uint64_t index) {
  if (mtpdevice_find_property(device, MTPUMC_PROP_ImageSize) == nullptr ||
      mtpdevice_find_property(device, MTPUMC_PROP_CompressionSetting) == nullptr || index >= array_size(prop.raw_values))
    return false;
  const uint32_t e = uint32_t(*array_at(prop.raw_values, index));
  // When the base text contains RAW, compression is written before size; otherwise size goes
  // first. Both writes are attempted even if the first fails, and success needs both.
  if (std::strstr(string_cstr(prop.base->value), "RAW") != nullptr) {
    const bool comp = mtpdevice_set_property_index(device, MTPUMC_PROP_CompressionSetting, e & 0xFFFF);
    const bool size = mtpdevice_set_property_index(device, MTPUMC_PROP_ImageSize, e >> 16);
    return size && comp;
  }
  const bool size = mtpdevice_set_property_index(device, MTPUMC_PROP_ImageSize, e >> 16);
  const bool comp = mtpdevice_set_property_index(device, MTPUMC_PROP_CompressionSetting, e & 0xFFFF);
  return size && comp;
}

bool mtpumc_refresh_colourtemperature(mtpdevice_t& device, mtpcameraproperty_t& prop) {
  return mtpsony_refresh_colourtemperature_wb(device, prop, MTPUMC_PROP_WhiteBalance);
}
