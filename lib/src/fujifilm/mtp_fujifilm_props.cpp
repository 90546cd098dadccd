// The Fujifilm driver's property descriptions (who may change what, the lens's
// F-number list) and its Quality, ControlMode and Storage bindings.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "ob/core/core_assert.h"
#include "ob/core/core_log.h"
#include "ob/core/core_vocab.h"
#include "ob/mtp/mtp_context.h"
#include "ob/mtp/mtp_fujifilm.h"
#include "ob/mtp/mtp_generic.h"
#include "ob/mtp/mtp_ptpcodes.h"
#include "mtp/mtp_quality.h"

namespace {

// Appends `value` (a scalar of the list's element type) to the list.
void append_current(mtpvalue_t& list, const mtpvalue_t& value) {
  // Builds the allowed value list out of the current value, for properties where the camera gives
  // none. The list's type is always the array form of the value's type, and the switch picks the
  // matching union member.
  switch (value.type) {
#define X(T, member)                                                      \
  case MTPDATATYPE_##T:                                                   \
    OB_ASSERT(list.type == MtpDataType_to_array(value.type));             \
    mtpvalue_set_type(list, MtpDataType_to_array(value.type));            \
    array_push(list.as.a##member, value.as.member);                       \
    break;
    X(INT8, i8) X(UINT8, u8) X(INT16, i16) X(UINT16, u16) X(INT32, i32) X(UINT32, u32) X(INT64, i64)
    X(UINT64, u64)
#undef X
    case MTPDATATYPE_STR:
      // The text list is emptied first, so it ends up holding the current value alone.
      mtpvalue_set_type(list, MTPDATATYPE_ASTR);
      stringarray_clear(list.as.astr);
      stringarray_append(list.as.astr, value.as.str);
      break;
    // A property the camera describes as an array, or with no type: its
    // value is no allowed value of its own.
    default: break;
  }
}

// Gives the position of the current value among the allowed ones, or false when the camera reports
// a value it does not list.
bool find_index(const mtpdevicepropdesc_t& desc, uint64_t* index) {
  return mtpvalue_array_find(desc.dataset.values, desc.current_value, index);
}

}  // namespace

// Adjusts the generic description in three steps: the F-number list is replaced by the lens's own,
// an absent list is filled with the current value, and getset is derived from the driver's state.
// The order matters, since the fill must see the lens list if there is one.
bool mtpfujifilm_read_devicepropdesc(mtpdevice_t& device, mtpdevicepropdesc_t& desc) {
  if (!mtpgeneric_read_devicepropdesc(device, desc)) return false;
  mtpfujifilm_t& f = device.fujifilm;
  if (desc.code == MTPPROP_FNumber) {
    mtpvalue_t list;
    mtpvalue_init(list);
    if (mtpfujifilm_read_fnumbers(device, list)) {
      mtpvalue_copy(desc.dataset.values, list);
      // The list goes into the description on every read, but the version is raised only when it
      // differs from the last one. Otherwise each read would make the bindings rebuild their
      // ranges.
      if (mtpvalue_differs(list, f.fnumbers)) {
        mtpvalue_copy(f.fnumbers, list);
        version_raise(desc.desc_version);
      }
    }
    mtpvalue_free(list);
  }
  const mtpvalue_t& values = desc.dataset.values;
  // A current value of type 0 means nothing was read, so there is nothing to put into the list.
  if ((!MtpDataType_is_array(values.type) || mtpvalue_array_size(values) == 0) && desc.current_value.type != 0)
    append_current(desc.dataset.values, desc.current_value);
  // These two keep the access the camera reports. Under the rule below, Priority would turn
  // read-only as soon as the camera has priority, and control could no longer be taken back.
  if (desc.code == MTPFUJIFILM_PROP_Priority || desc.code == MTPFUJIFILM_PROP_MediaRecord) return true;

  // Nothing is writable while live view runs or while the camera has priority.
  bool writable = !device.camera.liveview.is_enabled && f.priority != MTPFUJIFILM_PRIORITY_Camera;
  if (writable) {
    mtpdevicepropdesc_t* program = mtpdevice_find_property(device, MTPFUJIFILM_PROP_ExposureProgramMode);
    const int32_t mode = program != nullptr ? mtpvalue_int_or_zero(program->current_value) : 0;
    // Program mode 1 leaves both exposure settings writable, 3 only the F-number and 4 only the
    // exposure time. In other modes, or with the mode unknown (0), both are read-only. Other
    // properties are not affected by the mode.
    if (mode != 1) {
      if (desc.code == MTPPROP_FNumber) writable = mode == 3;
      else if (desc.code == MTPPROP_ExposureTime) writable = mode == 4;
    }
  }
  // Raises the value version only on a real change, so that bindings which look at value_version
  // publish the new access even though the value itself is the same.
  if ((desc.getset != 0) != writable) {
    desc.getset = writable ? 1 : 0;
    version_raise(desc.value_version);
  }
  return true;
}

// Splits a comma separated list of whole numbers: "280,320,400" gives three entries. The list is
// typed and emptied before the text is looked at, so an empty text returns false with an empty
// list.
bool mtpfujifilm_parse_fnumbers(const string_t& text, mtpvalue_t& list) {
  mtpvalue_set_type(list, MTPDATATYPE_AUINT16);
  mtpvalue_clear(list);
  if (string_is_empty(text)) return false;
  const char* p = string_cstr(text);
  while (true) {
    const char* comma = p;
    while (*comma != '\0' && *comma != ',') ++comma;
    std::string piece(p, size_t(comma - p));
    array_push(list.as.au16, uint16_t(std::strtoul(piece.c_str(), nullptr, 10)));
    // The test comes after the push so that the last piece, which has no comma behind it, is kept
    // as well.
    if (*comma == '\0') break;
    p = comma + 1;
  }
  return true;
}

// Gets the F-numbers for the present focal length. A false return makes
// mtpfujifilm_read_devicepropdesc keep the list from the generic description.
bool mtpfujifilm_read_fnumbers(mtpdevice_t& device, mtpvalue_t& list) {
  mtpfujifilm_t& f = device.fujifilm;
  mtpdevicepropdesc_t* focal = mtpdevice_get_property(device, MTPFUJIFILM_PROP_FocalLength, false);
  if (focal == nullptr) return false;
  const uint32_t length = mtpvalue_uint_or_zero(focal->current_value);
  // A changed focal length is written to LensZoomPos before the list is requested, so the list is
  // read with the camera told of the new position. An unchanged one saves that write.
  if (length != f.focal_length) {
    f.focal_length = length;
    mtpvalue_t v;
    mtpvalue_init(v);
    mtpvalue_set_type(v, MTPDATATYPE_UINT16);
    v.as.u16 = uint16_t(length);
    const bool ok = mtpdevice_set_property(device, MTPFUJIFILM_PROP_LensZoomPos, v);
    mtpvalue_free(v);
    if (!ok) return false;
  }
  mtpbuffer_t& buffer = ob::MtpContext(true).buffer();
  if (!mtpdevice_read(device, buffer, MTPOP_GetDevicePropValue, mtpparams({MTPFUJIFILM_PROP_LensFNumberList})))
    return false;
  String text;
  uint64_t cursor = 0;
  if (!mtpbuffer_read_string(buffer, cursor, text)) return false;
  return mtpfujifilm_parse_fnumbers(text, list);
}

// --- Quality ---------------------------------------------------------------------------------

bool mtpfujifilm_refresh_quality(mtpdevice_t& device, mtpcameraproperty_t& prop) {
  // Quality joins two camera properties, image quality and image size, into one list of choices.
  // The range is rebuilt when either description changed, and the value is looked up again when
  // either value changed. Both properties are needed, so one missing means failure.
  mtpdevicepropdesc_t* quality = mtpdevice_get_property(device, MTPFUJIFILM_PROP_ImageQuality, false);
  mtpdevicepropdesc_t* size = mtpdevice_get_property(device, MTPPROP_ImageSize, false);
  if (quality == nullptr || size == nullptr) return false;
  // Both versions are synced into variables first. Inside the || the second call would be skipped
  // whenever the first is true, and the same change would trigger another rebuild next time.
  const bool range0 = mtpversion_sync(prop.range_seen[0], quality->desc_version);
  const bool range1 = mtpversion_sync(prop.range_seen[1], size->desc_version);
  if (range0 || range1) {
    mtpvalue_t element;
    mtpvalue_init(element);
    String text;
    std::vector<mtpqualityitem_t> sizes = mtpquality_distinct(device, *size);
    std::vector<mtpqualityitem_t> qualities = mtpquality_distinct(device, *quality);
    // (position in sizes, width) narrowest first; equal widths keep their order.
    std::vector<std::pair<size_t, int>> widths;
    uint32_t widest = 0;
    int best = 0;
    for (size_t k = 0; k < sizes.size(); ++k) {
      mtpvalue_array_get(element, size->dataset.values, sizes[k].index);
      string_clear(text);
      mtpfujifilm_compute_str(device, text, element, MTPPROP_ImageSize);
      sizes[k].text.assign(string_cstr(text), string_length(text));
      int w = 0;
      // The leading number of the size text is the width, 6000 for a text such as "6000x4000". A
      // size whose text does not start with a number takes no part in the width order.
      if (std::sscanf(string_cstr(text), "%20d", &w) == 1) {
        // upper_bound finds the place behind all equal widths, which keeps their order. Widths
        // 6000, 4000, 6000 end up as positions 1, 0, 2.
        auto it = std::upper_bound(widths.begin(), widths.end(), w,
                                   [](int a, const std::pair<size_t, int>& b) { return a < b.second; });
        widths.insert(it, {k, w});
        // The first width is accepted whatever it is; later ones must be strictly larger, so among
        // equal widths the first listed size is the widest.
        if (widths.size() == 1 || w > best) {
          best = w;
          widest = sizes[k].index;
        }
      }
    }
    std::vector<size_t> by_width;
    for (const auto& [k, w] : widths) by_width.push_back(k);
    // Naming needs the sizes in order of width, while the sizes vector itself stays in the
    // camera's order.
    mtpquality_name_sizes(sizes, by_width);
    for (mtpqualityitem_t& q : qualities) {
      mtpvalue_array_get(element, quality->dataset.values, q.index);
      string_clear(text);
      mtpfujifilm_compute_str(device, text, element, MTPFUJIFILM_PROP_ImageQuality);
      q.text.assign(string_cstr(text), string_length(text));
    }
    mtpvalue_free(element);
    Stringarray range;
    array_t<int32_t> raw;
    array_init(raw);
    // Every quality but a JPEG one (RAW) stands alone, with the widest size.
    mtpquality_build(device, sizes, widest, qualities,
                     [](const std::string& q) { return q.find("JPEG") == std::string::npos; }, range, raw);
    mtpcameraproperty_set_range(prop, device, range, raw);
    array_free(raw);
  }
  const bool value0 = mtpversion_sync(prop.value_seen[0], quality->value_version);
  const bool value1 = mtpversion_sync(prop.value_seen[1], size->value_version);
  if (value0 || value1) {
    // One writable half is enough for the combined property to be offered as writable.
    const bool writable = quality->getset != 0 || size->getset != 0;
    uint64_t s = 0, q = 0, index = 0;
    // A raw value holds the size index in the upper 16 bits and the quality index in the lower:
    // size 2 with quality 3 is 2 x 65536 + 3 = 131075. mtpfujifilm_set_quality takes it apart the
    // same way.
    const bool ok = find_index(*size, &s) && find_index(*quality, &q) &&
                    array_find(prop.raw_values, int32_t((s << 16) | q), &index) &&
                    mtpcameraproperty_set_value(prop, device, index, writable);
    // The camera's combination is not among the choices, or one of its values is not listed. The
    // value is cleared so that no old one stays on display.
    if (!ok) {
      mtpdevice_log(device, LOGLEVEL_Warning, "quality out of sync");
      mtpcameraproperty_clear_value(prop, device, writable);
    }
    // Read after the value was updated above. A choice naming both RAW and JPEG makes the camera
    // produce two files per picture, and the device has to expect both.
    const string_t& v = prop.base->value;
    mtpdevice_set_objects_per_capture(device,
                                      string_contains(v, "RAW"_str) && string_contains(v, "JPEG"_str) ? 2 : 1);
  }
  return true;
}

// Splits the chosen raw value into its two indices and writes both properties. The current choice,
// not the new one, decides the order of the writes.
bool mtpfujifilm_set_quality(mtpdevice_t& device, mtpcameraproperty_t& prop, uint64_t index) {
  if (mtpdevice_find_property(device, MTPFUJIFILM_PROP_ImageQuality) == nullptr ||
      mtpdevice_find_property(device, MTPPROP_ImageSize) == nullptr || index >= array_size(prop.raw_values))
    return false;
  const uint32_t raw = uint32_t(*array_at(prop.raw_values, index));
  const uint64_t size_index = raw >> 16, quality_index = raw & 0xFFFF;
  // Coming from a RAW choice, the quality goes first and the size is written only if the camera
  // took it.
  if (string_contains(prop.base->value, "RAW"_str)) {
    return mtpdevice_set_property_index(device, MTPFUJIFILM_PROP_ImageQuality, quality_index) &&
           mtpdevice_set_property_index(device, MTPPROP_ImageSize, size_index);
  }
  // Here the size goes first, and both writes are attempted even if the first fails; success needs
  // both.
  const bool a = mtpdevice_set_property_index(device, MTPPROP_ImageSize, size_index);
  const bool b = mtpdevice_set_property_index(device, MTPFUJIFILM_PROP_ImageQuality, quality_index);
  return a && b;
}

// --- ControlMode -----------------------------------------------------------------------------

bool mtpfujifilm_refresh_controlmode(mtpdevice_t& device, mtpcameraproperty_t& prop) {
  // Shows the camera's Priority property as a choice between Camera and App, and keeps the
  // driver's own record of the priority up to date for live view and the access rules.
  mtpdevicepropdesc_t* desc = mtpdevice_get_property(device, MTPFUJIFILM_PROP_Priority, false);
  if (desc == nullptr) return false;
  if (mtpversion_sync(prop.range_seen[0], desc->desc_version)) {
    Stringarray texts;
    stringarray_append(texts, CameraControlMode_to_string(CAMERACONTROLMODE_Camera));
    stringarray_append(texts, CameraControlMode_to_string(CAMERACONTROLMODE_App));
    array_t<int32_t> raw;
    array_init(raw);
    // The two texts have fixed places, and raw maps each to its position in the camera's list. -1
    // stays where the camera does not offer the value: a list of only 2 gives {-1, 0}, and
    // choosing Camera is then refused.
    array_push(raw, int32_t(-1));
    array_push(raw, int32_t(-1));
    for (uint64_t i = 0; i < mtpvalue_int_array_size(desc->dataset.values); ++i) {
      const int32_t v = mtpvalue_array_get_int(desc->dataset.values, i);
      if (v == 1) *array_at(raw, 0) = int32_t(i);
      else if (v == 2) *array_at(raw, 1) = int32_t(i);
      else mtpdevice_log(device, LOGLEVEL_Error, "Fujilfilm priority invalid: %d", v);
    }
    mtpcameraproperty_set_range(prop, device, texts, raw);
    array_free(raw);
  }
  if (mtpversion_sync(prop.value_seen[0], desc->value_version)) {
    const int32_t v = mtpvalue_int_or_zero(desc->current_value);
    // Value 2 is the second text. Value 1, and after a log entry any unexpected value, shows the
    // first.
    uint64_t index = 0;
    if (v == 2) index = 1;
    else if (v != 1) mtpdevice_log(device, LOGLEVEL_Error, "Fujilfilm priority invalid: %d", v);
    mtpcameraproperty_set_value(prop, device, index, desc->getset != 0);
    // mtpfujifilm_read_devicepropdesc and mtpfujifilm_enable_liveview decide by this field, so it
    // has to follow changes made on the camera too.
    device.fujifilm.priority = uint16_t(v);
  }
  return true;
}

// Writes the chosen priority by its position in the camera's list and records it at once, without
// waiting for the next refresh.
bool mtpfujifilm_set_controlmode(mtpdevice_t& device, mtpcameraproperty_t& prop, uint64_t index) {
  mtpdevicepropdesc_t* desc = mtpdevice_find_property(device, MTPFUJIFILM_PROP_Priority);
  if (desc == nullptr || index >= array_size(prop.raw_values) || index >= stringarray_size(prop.base->range))
    return false;
  const int32_t raw = *array_at(prop.raw_values, index);
  // A negative raw value marks a mode the camera does not offer, and it must be stopped before the
  // cast to an unsigned index.
  if (raw < 0 || !mtpdevice_set_property_index(device, MTPFUJIFILM_PROP_Priority, uint64_t(raw))) return false;
  const uint16_t v = uint16_t(mtpvalue_array_get_uint(desc->dataset.values, uint64_t(raw)));
  // priority_wanted is the user's choice, which the end of live view restores; priority is what is
  // in force now. Only a successful write changes them.
  device.fujifilm.priority_wanted = v;
  device.fujifilm.priority = v;
  // Which properties are writable depends on the priority, so their descriptions are out of date
  // after the switch.
  mtpfujifilm_mark_properties(device, true);
  mtpfujifilm_update_capabilities(device);
  return true;
}

// --- Storage ---------------------------------------------------------------------------------

bool mtpfujifilm_refresh_storage(mtpdevice_t& device, mtpcameraproperty_t& prop) {
  // Without MediaRecord the only choice is Disk, read-only. It is set up just once, while the
  // range is still empty, and its raw list stays empty because there is no camera value behind it.
  if (!mtpdeviceinfo_supports_property(device.deviceinfo, MTPFUJIFILM_PROP_MediaRecord)) {
    if (stringarray_is_empty(prop.base->range)) {
      Stringarray texts;
      stringarray_append(texts, CameraStorage_to_string(CAMERASTORAGE_Disk));
      array_t<int32_t> raw;
      array_init(raw);
      mtpcameraproperty_set_range(prop, device, texts, raw);
      array_free(raw);
      mtpcameraproperty_set_value(prop, device, 0, false);
      device.storage = CAMERASTORAGE_Disk;
    }
    return true;
  }
  mtpdevicepropdesc_t* desc = mtpdevice_get_property(device, MTPFUJIFILM_PROP_MediaRecord, false);
  if (desc == nullptr) return false;
  if (mtpversion_sync(prop.range_seen[0], desc->desc_version)) {
    Stringarray texts;
    stringarray_append(texts, CameraStorage_to_string(CAMERASTORAGE_Disk));
    stringarray_append(texts, CameraStorage_to_string(CAMERASTORAGE_Both));
    array_t<int32_t> raw;
    array_init(raw);
    // Disk stands for camera value 4 and Both for value 1, each mapped to its position in the
    // camera's list or to -1 if absent. A list of 1, 2, 3, 4 gives {3, 0}. Values 2 and 3 are
    // known but get no entry, so they are passed over without a log message.
    array_push(raw, int32_t(-1));
    array_push(raw, int32_t(-1));
    for (uint64_t i = 0; i < mtpvalue_int_array_size(desc->dataset.values); ++i) {
      const int32_t v = mtpvalue_array_get_int(desc->dataset.values, i);
      if (v == 4) *array_at(raw, 0) = int32_t(i);
      else if (v == 1) *array_at(raw, 1) = int32_t(i);
      else if (v != 2 && v != 3) mtpdevice_log(device, LOGLEVEL_Error, "Fujilfilm media record invalid: %d", v);
    }
    mtpcameraproperty_set_range(prop, device, texts, raw);
    array_free(raw);
  }
  if (mtpversion_sync(prop.value_seen[0], desc->value_version)) {
    const int32_t v = mtpvalue_int_or_zero(desc->current_value);
    uint64_t index = 0;
    if (v == 1) index = 1;
    else if (v != 4) mtpdevice_log(device, LOGLEVEL_Error, "Fujilfilm media record invalid: %d", v);
    mtpcameraproperty_set_value(prop, device, index, desc->getset != 0);
    // Taken from the text just published, so the device's storage mode and the displayed choice
    // agree.
    device.storage = CameraStorage_from_string(prop.base->value);
  }
  return true;
}

// With MediaRecord, only the camera is written here; device.storage follows in
// mtpfujifilm_refresh_storage once the new value is seen. Without it there is nothing to write,
// and the choice is recorded directly.
bool mtpfujifilm_set_storage(mtpdevice_t& device, mtpcameraproperty_t& prop, uint64_t index) {
  if (!mtpdeviceinfo_supports_property(device.deviceinfo, MTPFUJIFILM_PROP_MediaRecord)) {
    mtpcameraproperty_set_value(prop, device, index, true);
    device.storage = CameraStorage_from_string(prop.base->value);
    return true;
  }
  if (mtpdevice_find_property(device, MTPFUJIFILM_PROP_MediaRecord) == nullptr ||
      index >= array_size(prop.raw_values) || index >= stringarray_size(prop.base->range))
    return false;
  // Anything but the first choice needs a card. Without one the request falls back to Disk instead
  // of failing, so the caller may get true for a mode other than the one asked for.
  if (device.camera.num_cards == 0 && index != 0) {
    mtpdevice_log(device, LOGLEVEL_Warning, "no memory card present so unable to set storage mode: %s",
                  string_cstr(stringarray_get(prop.base->range, index)));
    index = 0;
  }
  const int32_t raw = *array_at(prop.raw_values, index);
  // A raw value of -1 means the camera does not offer this mode; the test keeps it from being used
  // as an index.
  return raw >= 0 && mtpdevice_set_property_index(device, MTPFUJIFILM_PROP_MediaRecord, uint64_t(raw));
}
