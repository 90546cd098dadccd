// Sony Alpha value texts (the tables of mtp_sony_values.inc and
// mtp_sony_formats.inc), the value filter, the forced-writable list, stepping
// on older bodies and the composite camera-property bindings: Storage,
// Quality, ColourTemperature and PixelShiftMode.
#include <cstring>
#include <string>
#include <vector>

#include "ob/core/core_log.h"
#include "ob/core/core_vocab.h"
#include "ob/mtp/mtp_codes.h"
#include "ob/mtp/mtp_generic.h"
#include "ob/mtp/mtp_ptpcodes.h"
#include "ob/mtp/mtp_sony.h"
#include "mtp/mtp_quality.h"

namespace {

// One fixed text for one value of one property. The rows are searched in order and the first match
// wins, so an earlier row hides a later one for the same code and value.
struct value_row_t {
  uint8_t scope;  // 0 every protocol, 1 Sony Alpha only
  uint16_t code;
  uint32_t value;
  const char* text;
};
constexpr value_row_t kValues[] = {
#define SONY_TEXT(scope, code, value, text) {scope, code, value, text},
#include "mtp_sony_values.inc"
#undef SONY_TEXT
};

// The format list is expanded twice, here for the names and in kFormats for the rows. A kind can
// stand in the list only once, as a repeated enumerator would not compile. A new kind also needs a
// case in format_value, or the text is left unset although mtpsony_value_text reports success.
enum format_kind_t : uint8_t {
#define SONY_FORMAT(code, kind) kFormat##kind,
#include "mtp_sony_formats.inc"
#undef SONY_FORMAT
};
struct format_row_t {
  uint16_t code;
  format_kind_t kind;
};
constexpr format_row_t kFormats[] = {
#define SONY_FORMAT(code, kind) {code, kFormat##kind},
#include "mtp_sony_formats.inc"
#undef SONY_FORMAT
};

// Relies on the integer types from INT8 to UINT64 being numbered without a gap. Arrays and strings
// fall outside the range.
bool is_integer(const mtpvalue_t& v) { return v.type >= MTPDATATYPE_INT8 && v.type <= MTPDATATYPE_UINT64; }

// Either reading may match, so a row can stand for a negative value: a signed reading of -1 is
// compared as 0xFFFFFFFF.
bool row_matches(const value_row_t& row, const mtpvalue_t& value) {
  return uint32_t(mtpsony_uint(value)) == row.value || uint32_t(mtpsony_int(value)) == row.value;
}

void format_value(format_kind_t kind, const mtpvalue_t& value, string_t& out) {
  const uint32_t u = mtpsony_uint(value);
  const int32_t s = mtpsony_int(value);
  switch (kind) {
    case kFormatShutterSpeed: {
      // The upper half is the numerator and the lower half the denominator. 0x000100FA is 1 over
      // 250 and prints "1/250".
      const uint32_t n = u >> 16, d = u & 0xFFFF;
      // With any other numerator the denominator is not looked at and n counts as tenths of a
      // second: 300 prints "30" and 25 prints "2.5".
      if (n == 1) string_printf(out, "%u/%u", 1u, d);
      else if (n % 10 == 0) string_printf(out, "%u", n / 10);
      else string_printf(out, "%.1f", double(n) / 10.0);
      break;
    }
    case kFormatKelvin: string_printf(out, "%dK", s); break;
    case kFormatISO:
      // Only the low 24 bits carry the ISO number, and all of them set means automatic. 0x01000064
      // prints "100".
      if ((u & 0xFFFFFF) == 0xFFFFFF) string_set_cstr(out, "AUTO");
      else string_printf(out, "%u", u & 0xFFFFFF);
      break;
    case kFormatPhotos: string_printf(out, "%u photos", u); break;
    case kFormatSeconds: string_printf(out, "%us", u); break;
    // Read as signed, so -700 prints "-0.7" and 1500 prints "1.5".
    case kFormatThousandths: string_printf(out, "%.1f", double(s) / 1000.0); break;
    case kFormatHex: string_printf(out, "%08X", u); break;
  }
}

bool has_prop(const mtpdevice_t& device, uint16_t code) {
  return mtpdeviceinfo_supports_property(device.deviceinfo, code);
}

// The compute text of every allowed value of a property.
void value_texts(mtpdevice_t& device, const mtpdevicepropdesc_t& desc, mtpcameraproperty_t& prop, Stringarray& out) {
  // One item and one text are reused for the whole list. Texts are appended in list order, so a
  // text's position is also the index of its value in the dataset; the quality and colour
  // temperature code depends on that.
  mtpvalue_t item;
  mtpvalue_init(item);
  String text;
  const uint64_t n = MtpDataType_is_array(desc.dataset.values.type) ? mtpvalue_array_size(desc.dataset.values) : 0;
  for (uint64_t i = 0; i < n; ++i) {
    mtpvalue_array_get(item, desc.dataset.values, i);
    prop.compute_str(device, text, item, desc.code);
    stringarray_append(out, text);
  }
  mtpvalue_free(item);
}

// The index is meaningful only when this returns true. A property whose allowed values are not an
// array never has a current position.
bool find_current(const mtpdevicepropdesc_t& desc, uint64_t* index) {
  return MtpDataType_is_array(desc.dataset.values.type) &&
         mtpvalue_array_find(desc.dataset.values, desc.current_value, index);
}

bool contains(const string_t& text, const char* word) { return std::strstr(string_cstr(text), word) != nullptr; }

// The reset drops what the standard binding had set up, which is why the text function is assigned
// again here.
void bind(mtpcameraproperty_t& p, uint16_t first, uint16_t second, mtpcameraproperty_refresh_fn refresh,
          mtpcameraproperty_set_index_fn set, mtpcameraproperty_increment_fn increment) {
  mtpcameraproperty_reset(p);
  p.codes[0] = first;
  p.codes[1] = second;
  p.refresh = refresh;
  p.set_index = set;
  p.increment = increment;
  p.compute_str = mtpsony_compute_str;
}

}  // namespace

// --- texts -----------------------------------------------------------------------------

int32_t mtpsony_int(const mtpvalue_t& value) { return mtpvalue_int_or_zero(value); }
uint32_t mtpsony_uint(const mtpvalue_t& value) { return mtpvalue_uint_or_zero(value); }

// Looks in the fixed texts first and then, for Sony Alpha only, in the formats, so a special value
// can have a name while its neighbours are printed as numbers. On false, out has not been touched
// and the caller has to find a text elsewhere.
bool mtpsony_value_text(uint8_t protocol, uint16_t code, const mtpvalue_t& value, string_t& out) {
  if (!is_integer(value)) return false;
  for (const value_row_t& row : kValues) {
    if (row.code != code || (row.scope == 1 && protocol != MTPPROTOCOL_SonyAlpha)) continue;
    if (row_matches(row, value)) {
      string_set_cstr(out, row.text);
      return true;
    }
  }
  if (protocol != MTPPROTOCOL_SonyAlpha) return false;
  for (const format_row_t& row : kFormats) {
    if (row.code == code) {
      format_value(row.kind, value, out);
      return true;
    }
  }
  return false;
}

// Arrays are printed element by element here. Whatever is left, strings and integers without a row
// or format, goes to the generic texts.
void mtpsony_compute_str(mtpdevice_t& device, string_t& out, const mtpvalue_t& value, uint16_t code) {
  if (mtpsony_value_text(device.protocol, code, value, out)) return;
  if (MtpDataType_is_array(value.type)) {
    string_clear(out);
    mtpvalue_print(value, out);
    return;
  }
  mtpgeneric_compute_str(device, out, value, code);
}

// Applies to the still capture mode alone: a value is hidden unless a row with scope 0 names it. A
// row with scope 1 does not keep a value visible, even on Sony Alpha.
bool mtpsony_value_is_filtered(uint8_t, uint16_t code, const mtpvalue_t& value) {
  if (code != MTPSONY_PROP_StillCaptureMode) return false;
  for (const value_row_t& row : kValues)
    if (row.scope == 0 && row.code == code && row_matches(row, value)) return false;
  return true;
}

// Lists the properties treated as writable by code. Shutter speed and ISO are on the list for Sony
// Alpha only.
bool mtpsony_property_is_writable(uint8_t protocol, uint16_t code) {
  switch (code) {
    case MTPSONY_PROP_WhiteBalance: case MTPPROP_FNumber: case MTPSONY_PROP_FocusMode: case MTPSONY_PROP_ExposureMeteringMode:
    case MTPPROP_ExposureBias: case MTPSONY_PROP_StillCaptureMode: return true;
    case MTPSONY_PROP_ShutterSpeed: case MTPSONY_PROP_ISO: return protocol == MTPPROTOCOL_SonyAlpha;
    default: return false;
  }
}

// --- bindings ----------------------------------------------------------------------------

void mtpsony_bind_properties(mtpdevice_t& device) {
  mtpcameraproperty_t* b = device.bindings;
  // Every slot first gets the standard binding with the Sony texts. The special bindings below
  // then replace single slots, so they have to come after this loop.
  for (uint32_t i = 0; i < CAMERA_NUM_PROPERTIES; ++i) {
    mtpcameraproperty_bind_standard(b[i], device);
    b[i].compute_str = mtpsony_compute_str;
  }
  // Storage is bound without asking for the property, since its refresh and set functions also
  // cope with a camera that has none.
  bind(b[CAMERAPROPERTYTYPE_Storage], MTPSONY_PROP_StorageMode, MTPPROPERTY_None, mtpsony_refresh_storage,
       mtpsony_set_storage, mtpgeneric_increment_property);
  // The file format is preferred for the second half of the quality. The compression setting is
  // used only when there is no file format property, and without an image size the standard
  // binding stays.
  if (has_prop(device, MTPSONY_PROP_ImageSize) && has_prop(device, MTPSONY_PROP_FileFormat))
    bind(b[CAMERAPROPERTYTYPE_Quality], MTPPROP_CompressionSetting, MTPSONY_PROP_ImageSize,
         mtpsony_refresh_quality_fileformat, mtpsony_set_quality_fileformat, mtpgeneric_increment_property);
  else if (has_prop(device, MTPSONY_PROP_ImageSize) && has_prop(device, MTPPROP_CompressionSetting))
    bind(b[CAMERAPROPERTYTYPE_Quality], MTPPROP_CompressionSetting, MTPSONY_PROP_ImageSize, mtpsony_refresh_quality,
         mtpsony_set_quality, mtpgeneric_increment_property);
  if (has_prop(device, MTPSONY_PROP_ColourTemperature))
    bind(b[CAMERAPROPERTYTYPE_ColourTemperature], MTPSONY_PROP_ColourTemperature, MTPPROPERTY_None,
         mtpsony_refresh_colourtemperature, mtpgeneric_set_property_index, mtpgeneric_increment_property);
  if (has_prop(device, MTPSONY_PROP_PXShootStatus) && has_prop(device, MTPSONY_PROP_PXPhotos))
    bind(b[CAMERAPROPERTYTYPE_PixelShiftMode], MTPSONY_PROP_PXPhotos, MTPSONY_PROP_PXShootStatus,
         mtpsony_refresh_pixelshift, mtpsony_set_pixelshift, mtpgeneric_increment_property);
  // Protocol version 300 steps through the generic function. Other versions get a relative step
  // command, and this choice covers just the four exposure properties below.
  const mtpcameraproperty_increment_fn step =
      device.sony.protocol_version == 300 ? mtpgeneric_increment_property : mtpsony_increment_property;
  const struct { uint8_t type; uint16_t code; } exposure[] = {
      {CAMERAPROPERTYTYPE_Aperture, MTPPROP_FNumber},
      {CAMERAPROPERTYTYPE_ShutterSpeed, MTPSONY_PROP_ShutterSpeed},
      {CAMERAPROPERTYTYPE_ISO, MTPSONY_PROP_ISO},
      {CAMERAPROPERTYTYPE_Exposure, MTPPROP_ExposureBias}};
  for (const auto& e : exposure)
    if (has_prop(device, e.code))
      bind(b[e.type], e.code, MTPPROPERTY_None, mtpgeneric_refresh_property, mtpgeneric_set_property_index, step);
}

// Sends the distance, not a target value, as a signed 16-bit number: -1 goes out as 0xFFFF. The
// code comes from codes[0], so the property has to be bound with its own code first. A step of 0
// succeeds without sending.
bool mtpsony_increment_property(mtpdevice_t& device, mtpcameraproperty_t& prop, int32_t step) {
  if (step == 0) return true;
  return mtpsony_send_command(device, prop.codes[0], uint16_t(int16_t(step)));
}

bool mtpsony_refresh_storage(mtpdevice_t& device, mtpcameraproperty_t& prop) {
  if (has_prop(device, MTPSONY_PROP_StorageMode)) {
    const bool ok = mtpgeneric_refresh_property(device, prop);
    device.storage = CameraStorage_from_string(prop.base->value);
    return ok;
  }
  // Without a storage property, a fixed list holding just the disk entry is built once. Later
  // passes find the range filled and leave it alone.
  if (stringarray_is_empty(prop.base->range)) {
    Stringarray texts;
    stringarray_append(texts, CameraStorage_to_string(CAMERASTORAGE_Disk));
    array_t<int32_t> raw;
    array_init(raw);
    mtpcameraproperty_set_range(prop, device, texts, raw);
    array_free(raw);
    mtpcameraproperty_set_value(prop, device, 0, false);
    device.storage = CameraStorage_from_string(prop.base->value);
  }
  return true;
}

bool mtpsony_set_storage(mtpdevice_t& device, mtpcameraproperty_t& prop, uint64_t index) {
  bool ok = true;
  if (has_prop(device, MTPSONY_PROP_StorageMode)) ok = mtpgeneric_set_property_index(device, prop, index);
  else mtpcameraproperty_set_value(prop, device, index, true);
  // Runs after a failed write too, so device.storage follows the text the property shows and not
  // the entry asked for.
  device.storage = CameraStorage_from_string(prop.base->value);
  return ok;
}

// Joins two camera properties, the image size and a second one, into one list of qualities. An
// entry's raw value holds the index into the sizes in its upper 16 bits and the index into the
// second list in its lower 16. The setters take it apart the same way.
bool mtpsony_refresh_quality_pair(mtpdevice_t& device, mtpcameraproperty_t& prop, uint16_t size_code,
                                  uint16_t second_code) {
  mtpdevicepropdesc_t* size = mtpdevice_find_property(device, size_code);
  mtpdevicepropdesc_t* second = mtpdevice_find_property(device, second_code);
  // Leaving before the stamps are taken means the change is still noticed once both properties
  // exist.
  if (size == nullptr || second == nullptr) return false;
  // Both stamps are taken every time ('|', not '||'), or a change of the second would be seen twice.
  const bool range_changed = static_cast<int>(mtpversion_sync(prop.range_seen[0], size->desc_version)) |
                             static_cast<int>(mtpversion_sync(prop.range_seen[1], second->desc_version));
  const bool value_changed = static_cast<int>(mtpversion_sync(prop.value_seen[0], size->value_version)) |
                             static_cast<int>(mtpversion_sync(prop.value_seen[1], second->value_version));
  // The poll refreshes every pass: an unchanged pair costs two stamp checks.
  if (!range_changed && !value_changed) return true;
  // The texts are needed even when only a value changed, because the RAW test and the search for
  // the Large size work on them.
  Stringarray sizes, seconds;
  value_texts(device, *size, prop, sizes);
  value_texts(device, *second, prop, seconds);
  // Stays 0, the first size, when no text reads "Large".
  uint64_t large = 0;
  for (uint64_t i = 0; i < stringarray_size(sizes); ++i)
    if (string_eq(stringarray_get(sizes, i), "Large"_str)) large = i;
  // A value listed again stands at its first place, as the current value is found.
  if (large < stringarray_size(sizes)) {
    mtpvalue_t item;
    mtpvalue_init(item);
    mtpvalue_array_get(item, size->dataset.values, large);
    // With Large, Medium, Small, Large the loop above ends on 3 and this brings it back to 0.
    // Keeping 3 would build a raw value that does not match the position reported for the current
    // size.
    mtpvalue_array_find(size->dataset.values, item, &large);
    mtpvalue_free(item);
  }
  if (range_changed) {
    std::vector<mtpqualityitem_t> size_items = mtpquality_distinct(device, *size);
    std::vector<mtpqualityitem_t> second_items = mtpquality_distinct(device, *second);
    // An item keeps its place in the full list after duplicates are dropped, so the text is
    // fetched by item.index and not by its position in the shortened list.
    for (mtpqualityitem_t& item : size_items) item.text = string_cstr(stringarray_get(sizes, item.index));
    for (mtpqualityitem_t& item : second_items) item.text = string_cstr(stringarray_get(seconds, item.index));
    Stringarray texts;
    array_t<int32_t> raw;
    array_init(raw);
    // RAW stands alone, with the Large size.
    mtpquality_build(device, size_items, uint32_t(large), second_items,
                     [](const std::string& c) { return c == "RAW"; }, texts, raw);
    mtpcameraproperty_set_range(prop, device, texts, raw);
    array_free(raw);
  }
  {
    // One writable half is enough to make the combined property writable.
    const bool writable = size->getset != 0 || second->getset != 0;
    uint64_t si = 0, ci = 0;
    bool ok = find_current(*size, &si) && find_current(*second, &ci);
    if (ok) {
      // RAW is listed with the Large size only, so the size the camera reports is replaced before
      // the lookup. With large at 0 and RAW at 2, a camera set to size 1 is looked up as 0 and 2.
      if (ci < stringarray_size(seconds) && string_eq(stringarray_get(seconds, ci), "RAW"_str)) si = large;
      uint64_t k = 0;
      // Size index 1 with second index 3 is searched as 0x00010003, that is 65539.
      ok = array_find(prop.raw_values, int32_t(si << 16 | ci), &k) && mtpcameraproperty_set_value(prop, device, k, writable);
    }
    // A pair missing from the list clears the value instead of leaving the old one on show. The
    // stamps are already taken, so this is not tried again until the camera reports another
    // change.
    if (!ok) {
      mtpdevice_log(device, LOGLEVEL_Warning, "quality out of sync");
      mtpcameraproperty_clear_value(prop, device, writable);
    }
  }
  const string_t& v = prop.base->value;
  // Reads the text set or cleared just above, so it has to stay behind that block. A quality
  // naming both RAW and JPEG makes two files per capture.
  mtpdevice_set_objects_per_capture(device, contains(v, "RAW") && contains(v, "JPEG") ? 2 : 1);
  return true;
}

bool mtpsony_refresh_quality(mtpdevice_t& device, mtpcameraproperty_t& prop) {
  return mtpsony_refresh_quality_pair(device, prop, MTPSONY_PROP_ImageSize, MTPPROP_CompressionSetting);
}

bool mtpsony_refresh_quality_fileformat(mtpdevice_t& device, mtpcameraproperty_t& prop) {
  return mtpsony_refresh_quality_pair(device, prop, MTPSONY_PROP_ImageSize, MTPSONY_PROP_FileFormat);
}

// Writes only the halves that differ from the current entry. Going from 0x00000003 to 0x00010003
// writes the size alone, and choosing the current entry again writes nothing and succeeds.
bool mtpsony_set_quality(mtpdevice_t& device, mtpcameraproperty_t& prop, uint64_t index) {
  if (mtpdevice_find_property(device, MTPSONY_PROP_ImageSize) == nullptr ||
      mtpdevice_find_property(device, MTPPROP_CompressionSetting) == nullptr || index >= array_size(prop.raw_values))
    return false;
  const uint32_t e = uint32_t(*array_at(prop.raw_values, index));
  const int32_t current = prop.base->index;
  // After a cleared value the current index may not point into the list. Nothing is then known
  // about the camera's setting, so both halves are written.
  const bool known = current >= 0 && uint64_t(current) < array_size(prop.raw_values);
  const uint32_t c = known ? uint32_t(*array_at(prop.raw_values, uint64_t(current))) : 0;
  bool size_ok = true, wrote_size = false;
  if (!known || (e >> 16) != (c >> 16)) {
    size_ok = mtpdevice_set_property_index(device, MTPSONY_PROP_ImageSize, e >> 16);
    wrote_size = true;
  }
  if (known && (e & 0xFFFF) == (c & 0xFFFF)) return size_ok;
  // The pause is needed only between two writes, so it is skipped when the size was left alone.
  if (wrote_size) time_sleep(5, TIMEUNIT_Milliseconds);
  const bool comp_ok = mtpdevice_set_property_index(device, MTPPROP_CompressionSetting, e & 0xFFFF);
  return size_ok && comp_ok;
}

// Writes both halves every time, the format before the size. A failed format write does not stop
// the size write, but the result is then false.
bool mtpsony_set_quality_fileformat(mtpdevice_t& device, mtpcameraproperty_t& prop, uint64_t index) {
  if (mtpdevice_find_property(device, MTPSONY_PROP_ImageSize) == nullptr ||
      mtpdevice_find_property(device, MTPSONY_PROP_FileFormat) == nullptr || index >= array_size(prop.raw_values))
    return false;
  const uint32_t e = uint32_t(*array_at(prop.raw_values, index));
  const bool format_ok = mtpdevice_set_property_index(device, MTPSONY_PROP_FileFormat, e & 0xFFFF);
  const bool size_ok = mtpdevice_set_property_index(device, MTPSONY_PROP_ImageSize, e >> 16);
  return size_ok && format_ok;
}

bool mtpsony_refresh_colourtemperature(mtpdevice_t& device, mtpcameraproperty_t& prop) {
  return mtpsony_refresh_colourtemperature_wb(device, prop, MTPSONY_PROP_WhiteBalance);
}

bool mtpsony_refresh_colourtemperature_wb(mtpdevice_t& device, mtpcameraproperty_t& prop, uint16_t wb_code) {
  mtpdevicepropdesc_t* wb = mtpdevice_get_property(device, wb_code, true);
  // The temperature counts as active only while the white balance reads 0x8012. A white balance
  // that cannot be read counts as inactive.
  const bool active = wb != nullptr && mtpsony_uint(wb->current_value) == 0x8012;
  mtpdevicepropdesc_t* desc = mtpdevice_find_property(device, prop.codes[0]);
  if (desc == nullptr) return false;
  // The list is kept up to date even while the temperature is inactive. The raw list stays empty,
  // as the entries have the same order as the camera's values.
  if (mtpversion_sync(prop.range_seen[0], desc->desc_version)) {
    Stringarray texts;
    value_texts(device, *desc, prop, texts);
    array_t<int32_t> raw;
    array_init(raw);
    mtpcameraproperty_set_range(prop, device, texts, raw);
    array_free(raw);
  }
  const bool writable = desc->getset != 0;
  // An inactive temperature shows no value and cannot be written, whatever the camera says about
  // the property. This part runs on every pass without a stamp check, because it depends on the
  // white balance as well.
  if (!active) {
    mtpcameraproperty_clear_value(prop, device, false);
    return true;
  }
  uint64_t index = 0;
  if (find_current(*desc, &index) && mtpcameraproperty_set_value(prop, device, index, writable)) return true;
  mtpdevice_log(device, LOGLEVEL_Warning, "property value out of sync: %s",
                string_cstr(MtpDevicePropCode_to_string(device.protocol, desc->code)));
  mtpcameraproperty_clear_value(prop, device, writable);
  return true;
}

// Turns an on/off status and a photo count into one list: "Off" first, then the counts above 1.
// The raw value is -1 for Off, otherwise the index of the count in the camera's list.
bool mtpsony_refresh_pixelshift(mtpdevice_t& device, mtpcameraproperty_t& prop) {
  mtpdevicepropdesc_t* status = mtpdevice_find_property(device, MTPSONY_PROP_PXShootStatus);
  mtpdevicepropdesc_t* photos = mtpdevice_find_property(device, MTPSONY_PROP_PXPhotos);
  if (status == nullptr || photos == nullptr) return false;
  // Both stamps are taken every time ('|', not '||'), or a change of the second would be seen twice.
  const bool range_changed = static_cast<int>(mtpversion_sync(prop.range_seen[0], photos->desc_version)) |
                             static_cast<int>(mtpversion_sync(prop.range_seen[1], status->desc_version));
  if (range_changed) {
    Stringarray texts;
    array_t<int32_t> raw;
    array_init(raw);
    stringarray_append(texts, "Off"_str);
    array_push(raw, -1);
    mtpvalue_t item;
    mtpvalue_init(item);
    String text;
    const uint64_t n = MtpDataType_is_array(photos->dataset.values.type) ? mtpvalue_array_size(photos->dataset.values) : 0;
    for (uint64_t i = 0; i < n; ++i) {
      mtpvalue_array_get(item, photos->dataset.values, i);
      // Counts of 0 and 1 are left out, so list positions and camera indices drift apart. Counts
      // 1, 4 and 16 give the raw values -1, 1 and 2.
      if (mtpsony_uint(item) <= 1) continue;
      prop.compute_str(device, text, item, MTPSONY_PROP_PXPhotos);
      stringarray_append(texts, text);
      array_push(raw, int32_t(i));
    }
    mtpvalue_free(item);
    mtpcameraproperty_set_range(prop, device, texts, raw);
    array_free(raw);
  }
  const bool value_changed = static_cast<int>(mtpversion_sync(prop.value_seen[0], photos->value_version)) |
                             static_cast<int>(mtpversion_sync(prop.value_seen[1], status->value_version));
  // A new range sets the value again even if the value did not change, since its position in the
  // list may have moved.
  if (!value_changed && !range_changed) return true;
  const bool writable = status->getset != 0 || photos->getset != 0;
  // Position 0 is the Off entry, which stands while the status is 0. Otherwise the current count
  // is looked up; a count of 1 with the status on is not in the list and ends as out of sync.
  uint64_t k = 0;
  bool ok = true;
  if (mtpsony_uint(status->current_value) != 0) {
    uint64_t i = 0;
    ok = find_current(*photos, &i) && array_find(prop.raw_values, int32_t(i), &k);
  }
  if (ok) ok = mtpcameraproperty_set_value(prop, device, k, writable);
  if (!ok) {
    mtpdevice_log(device, LOGLEVEL_Warning, "pixel shift mode out of sync");
    mtpcameraproperty_clear_value(prop, device, writable);
  }
  return true;
}

bool mtpsony_set_pixelshift(mtpdevice_t& device, mtpcameraproperty_t& prop, uint64_t index) {
  if (mtpdevice_find_property(device, MTPSONY_PROP_PXShootStatus) == nullptr ||
      mtpdevice_find_property(device, MTPSONY_PROP_PXPhotos) == nullptr || index >= array_size(prop.raw_values))
    return false;
  const int32_t e = *array_at(prop.raw_values, index);
  // The mode is switched before the count is written. Off needs no count, so it returns right
  // after the command.
  const bool on_ok = mtpsony_send_command(device, MTPSONY_CONTROL_PixelShift, e == -1 ? 1 : 2);
  if (e == -1) return on_ok;
  const bool photos_ok = mtpdevice_set_property_index(device, MTPSONY_PROP_PXPhotos, uint64_t(e));
  return on_ok && photos_ok;
}
