// The Nikon driver's property bindings and value texts, the recording-media
// (Storage) property, battery, cards and formatting.
#include <cstring>

#include "ob/core/core_assert.h"
#include "ob/core/core_log.h"
#include "ob/core/core_vocab.h"
#include "ob/mtp/mtp_codes.h"
#include "ob/mtp/mtp_context.h"
#include "ob/mtp/mtp_generic.h"
#include "ob/mtp/mtp_nikon.h"
#include "ob/mtp/mtp_ptpcodes.h"

namespace {

// Matches whole names, case included. The length test comes first, so memcmp never reads past
// either text and a name that only begins like an entry is no match.
bool name_in(const string_t& name, std::initializer_list<const char*> names) {
  for (const char* n : names)
    if (string_length(name) == std::strlen(n) && std::memcmp(string_cstr(name), n, string_length(name)) == 0)
      return true;
  return false;
}

// The raw value is the index, so the order is fixed. In this table 3 is RAW.
const char* const kCompressionOld[] = {"JPEG Basic", "JPEG Normal", "JPEG Fine", "RAW",
                                       "RAW + JPEG Basic", "RAW + JPEG Normal", "RAW + JPEG Fine"};
// TIFF at 3 moves RAW to 4 and the combined formats to 5 to 7.
const char* const kCompressionTiff[] = {"JPEG Basic", "JPEG Normal", "JPEG Fine", "TIFF", "RAW",
                                        "RAW + JPEG Basic", "RAW + JPEG Normal", "RAW + JPEG Fine"};
// Each compressed format is followed by its starred variant, so 3 is "JPEG Normal *" and RAW sits
// at 7.
const char* const kCompressionStar[] = {
    "JPEG Basic", "JPEG Basic *", "JPEG Normal", "JPEG Normal *", "JPEG Fine", "JPEG Fine *", "TIFF",
    "RAW", "RAW + JPEG Basic", "RAW + JPEG Basic *", "RAW + JPEG Normal", "RAW + JPEG Normal *",
    "RAW + JPEG Fine", "RAW + JPEG Fine *"};

// N is deduced from the array, so the bound follows a table that grows or shrinks. With seven
// texts, 6 gives the last one, while 7 and -1 give "unknown".
template <size_t N>
void pick(string_t& out, const char* const (&texts)[N], int32_t v) {
  string_set_cstr(out, v >= 0 && size_t(v) < N ? texts[v] : "unknown");
}

// The same number means different formats on different models, so the model name picks the table
// before the value is looked up. A name in neither list gets the starred table.
void compression_text(const mtpdevice_t& device, string_t& out, int32_t v) {
  const string_t& m = mtpnikon_model_name(device);
  if (name_in(m, {"D40", "D60", "D80", "D200"})) {
    pick(out, kCompressionOld, v);
  } else if (name_in(m, {"D3", "D3s", "D3x", "D4", "D4s", "D90", "D300", "D300s", "D600", "D610", "D700", "D750",
                         "D800", "D800E", "D810", "D810A", "D3000", "D3100", "D3200", "D3300", "D3400", "D3500",
                         "D5000", "D5100", "D5200", "D5300", "D5500", "D5600", "D7000", "D7100", "D7200",
                         "Df"})) {
    pick(out, kCompressionTiff, v);
  } else {
    pick(out, kCompressionStar, v);
  }
}

// The value packs a numerator in the high 16 bits and a denominator in the low 16 bits: 0x000100FA
// is 1 and 250, shown as "1/250".
void shutter_text(string_t& out, uint32_t v) {
  // The three marks have to be tested before the split; 0xFFFFFFFF would otherwise become
  // 65535/65535 and show as "1".
  if (v == 0xFFFFFFFFu) { string_set_cstr(out, "Bulb"); return; }
  if (v == 0xFFFFFFFEu) { string_set_cstr(out, "Flash"); return; }
  if (v == 0xFFFFFFFDu) { string_set_cstr(out, "Time"); return; }
  const uint32_t num = v >> 16, den = v & 0xFFFF;
  if (den == 1) string_printf(out, "%u", num);
  else if (num == 1 || den == 0 || num == 0) string_printf(out, "%u/%u", num, den);
  else {
    // Neither part is zero here, so both divisions are defined. 13/10 shows as "1.3"; 10/25 gives
    // 0.4 and shows as "1/2.5".
    const double q = double(num) / double(den);
    if (q >= 1.0) string_printf(out, "%g", q);
    else string_printf(out, "1/%g", 1.0 / q);
  }
}

}  // namespace

void mtpnikon_compute_str(mtpdevice_t& device, string_t& out, const mtpvalue_t& value, uint16_t code) {
  // Texts and arrays have no single integer to look up below, so the generic code formats them.
  if (value.type == MTPDATATYPE_STR || MtpDataType_is_array(value.type)) {
    mtpgeneric_compute_str(device, out, value, code);
    return;
  }
  const int32_t v = mtpvalue_int_or_zero(value);
  // Uses the value as an index into the texts. Outside them it writes the given fallback, or the
  // plain number if that is null: USB speed 2 is "Super Speed", 3 is "3".
  auto choose = [&](std::initializer_list<const char*> texts, const char* other) {
    if (v >= 0 && size_t(v) < texts.size()) string_set_cstr(out, texts.begin()[v]);
    else if (other != nullptr) string_set_cstr(out, other);
    else string_printf(out, "%d", v);
  };
  switch (code) {
    case MTPPROP_CompressionSetting: compression_text(device, out, v); return;
    // Just these three values are named here; break hands the others to the generic texts, where a
    // return would leave them unset.
    case 0x5013:
      if (v == 0x811E) { string_set_cstr(out, "High Speed Frame Capture (C30)"); return; }
      if (v == 0x813C) { string_set_cstr(out, "High Speed Frame Capture (C60)"); return; }
      if (v == 0x8178) { string_set_cstr(out, "High Speed Frame Capture (C120)"); return; }
      break;
    case MTPNIKON_PROP_WbColorTemp: string_printf(out, "%dK", v); return;
    case MTPNIKON_PROP_AfAtLiveView:
      choose({"Face Detection AF", "Wide Area AF", "Normal Area AF", "Target Tracking AF"}, nullptr);
      return;
    // Read again as unsigned, because the marks from 0xFFFFFFFD up do not fit in the signed v.
    case MTPNIKON_PROP_ShutterSpeed: shutter_text(out, mtpvalue_uint_or_zero(value)); return;
    case MTPNIKON_PROP_ExternalDCIN: choose({"Not Connected", "Connected"}, nullptr); return;
    case MTPNIKON_PROP_USBSpeed: choose({"Full Speed", "High Speed", "Super Speed"}, nullptr); return;
    case MTPNIKON_PROP_AFModeSelect: choose({"AF Single", "AF Continuous", "AF Auto", "MF (fixed)", "MF"}, "unknown"); return;
    case MTPNIKON_PROP_LiveViewStatus:
    case MTPNIKON_PROP_CameraLiveViewStatus:
    case MTPNIKON_PROP_ApplicationMode: choose({"disabled", "enabled"}, nullptr); return;
    case MTPNIKON_PROP_LiveViewImageZoomRatio:
    case MTPNIKON_PROP_LiveViewZoomArea: string_printf(out, "%d", v); return;
    // Counted from 1, which is why choose, counting from 0, is not used.
    case MTPNIKON_PROP_LiveViewImageSize:
      if (v >= 1 && v <= 3) string_set_cstr(out, v == 1 ? "QVGA" : v == 2 ? "VGA" : "XGA");
      else string_printf(out, "%d", v);
      return;
    default: break;
  }
  mtpgeneric_compute_str(device, out, value, code);
}

bool mtpnikon_refresh_shutterspeed(mtpdevice_t& device, mtpcameraproperty_t& prop) {
  if (!mtpgeneric_refresh_property(device, prop)) return false;
  // Compares the refreshed text, not the raw number, so it has to follow the refresh and match the
  // word that shutter_text writes.
  mtpdevice_set_bulb_mode(device, string_eq_nocase(prop.base->value, "Bulb"_str));
  return true;
}

bool mtpnikon_refresh_focusmode(mtpdevice_t& device, mtpcameraproperty_t& prop) {
  if (!mtpgeneric_refresh_property(device, prop)) return false;
  mtpdevicepropdesc_t* desc = mtpdevice_find_property(device, prop.codes[0]);
  if (desc == nullptr) return false;
  const int32_t v = mtpvalue_int_or_zero(desc->current_value);
  // Value 3 is the "MF (fixed)" text above; 4 is the "MF" that can still be changed.
  const bool writable = desc->getset != 0 && v != 3;  // 3: the lens switch says manual
  uint64_t index = 0;
  // The property wants the position in the list of allowed values, not the value itself.
  if (mtpvalue_array_find(desc->dataset.values, desc->current_value, &index) &&
      mtpcameraproperty_set_value(prop, device, index, writable))
    return true;
  mtpdevice_log(device, LOGLEVEL_Warning, "focusmode out of sync");
  // A mode missing from the list clears the shown value but keeps the writable state, and the
  // refresh still counts as done.
  mtpcameraproperty_clear_value(prop, device, writable);
  return true;
}

// --- storage --------------------------------------------------------------------

bool mtpnikon_refresh_storage(mtpdevice_t& device, mtpcameraproperty_t& prop) {
  mtpdevicepropdesc_t* desc = mtpdevice_get_property(device, MTPNIKON_PROP_RecordingMedia, false);
  if (desc == nullptr) return false;
  mtpnikon_t& n = device.nikon;
  // Range and value are tracked by separate versions, so a changed value does not rebuild the list
  // of choices.
  if (mtpversion_sync(prop.range_seen[0], desc->desc_version)) {
    Stringarray texts;
    array_t<int32_t> raw;
    array_init(raw);
    // texts and raw grow in step. raw holds, for each choice, its position in the camera's own
    // list, or -1 if the camera does not offer it. A camera listing 1, 0 gives raw[1] = 0 and
    // raw[0] = 1.
    for (uint8_t s = CAMERASTORAGE_Card; s <= CAMERASTORAGE_JPEG; ++s) {
      stringarray_append(texts, CameraStorage_to_string(s));
      array_push(raw, int32_t(-1));
    }
    const uint64_t count = mtpvalue_int_array_size(desc->dataset.values);
    for (uint64_t i = 0; i < count; ++i) {
      const int32_t v = mtpvalue_array_get_int(desc->dataset.values, i);
      if (v >= 0 && v <= 2) *array_at(raw, uint64_t(v)) = int32_t(i);
      else mtpdevice_log(device, LOGLEVEL_Error, "Nikon storage mode invalid: %d", v);
    }
    mtpcameraproperty_set_range(prop, device, texts, raw);
    array_free(raw);
  }
  if (mtpversion_sync(prop.value_seen[0], desc->value_version)) {
    const int32_t v = mtpvalue_int_or_zero(desc->current_value);
    if (v >= 0 && v <= 2) n.recording_media = uint8_t(v);
    else mtpdevice_log(device, LOGLEVEL_Error, "Nikon storage value invalid: %d", v);
    // An override of 0 or more wins over what the camera reports, so a choice the camera cannot
    // express stays visible.
    const int32_t index = n.storage_override >= 0 ? n.storage_override : n.recording_media;
    const bool writable = desc->getset != 0 && !n.storage_locked;
    if (index < 0 || index > 3 || !mtpcameraproperty_set_value(prop, device, uint64_t(index), writable))
      mtpcameraproperty_clear_value(prop, device, writable);
    // Derived from the property's text, so it has to come after the value was set or cleared.
    device.storage = CameraStorage_from_string(prop.base->value);
  }
  return true;
}

bool mtpnikon_set_storage(mtpdevice_t& device, mtpcameraproperty_t& prop, uint64_t index) {
  if (mtpdevice_find_property(device, MTPNIKON_PROP_RecordingMedia) == nullptr ||
      index >= array_size(prop.raw_values))
    return false;
  mtpnikon_t& n = device.nikon;
  // With no card, any other choice is turned into Disk rather than refused.
  if (device.camera.num_cards == 0 && index != CAMERASTORAGE_Disk) {
    mtpdevice_log(device, LOGLEVEL_Warning, "no memory card present so unable to set storage mode: %s",
                  string_cstr(CameraStorage_to_string(uint8_t(index))));
    index = CAMERASTORAGE_Disk;
  }
  // Dropped before the lookup, so a choice the camera does offer ends an earlier override.
  n.storage_override = -1;
  int32_t raw = *array_at(prop.raw_values, index);
  if (raw < 0) {
    // JPEG: the camera has no such destination; write Card and keep the choice.
    n.storage_override = int32_t(index);
    raw = *array_at(prop.raw_values, CAMERASTORAGE_Card);
    if (raw < 0) return false;
  }
  version_reset(prop.value_seen[0]);  // the next refresh recomputes the index
  // raw is a position in the camera's list, which is what this call takes, not a media value.
  return mtpdevice_set_property_index(device, MTPNIKON_PROP_RecordingMedia, uint64_t(raw));
}

void mtpnikon_release_storage(mtpdevice_t& device) {
  if (!device.nikon.storage_locked) return;
  device.nikon.storage_locked = false;
  // mtpnikon_refresh_storage reads the lock only when the value version moves, so clearing the
  // flag alone would not make the property writable again.
  mtpdevice_invalidate_property(device, MTPNIKON_PROP_RecordingMedia);
}

// --- battery, cards -------------------------------------------------------------

void mtpnikon_refresh_battery(mtpdevice_t& device) {
  mtpdevicepropdesc_t* level = mtpdevice_get_property(device, MTPPROP_BatteryLevel, false);
  mtpdevicepropdesc_t* dcin = mtpdevice_get_property(device, MTPNIKON_PROP_ExternalDCIN, false);
  if (level == nullptr || dcin == nullptr) {
    mtpdevice_set_battery(device, CAMERAPOWERSOURCE_Unknown, 0);
    return;
  }
  // Only the low byte counts: 0x0164 gives 100.
  const int32_t percent = int32_t(mtpvalue_uint_or_zero(level->current_value) & 0xFF);
  mtpdevice_set_battery(device, mtpvalue_uint_or_zero(dcin->current_value) != 0 ? CAMERAPOWERSOURCE_AC
                                                                           : CAMERAPOWERSOURCE_Battery,
                        percent);
}

bool mtpnikon_get_storage_ids(mtpdevice_t& device, array_t<uint32_t>& ids) {
  mtpbuffer_t& buffer = ob::MtpContext(true).buffer();
  if (!mtpdevice_read(device, buffer, MTPNIKON_OP_GetVendorStorageIDs, mtpparams_t())) return false;
  uint64_t cursor = 0;
  // Cleared after the read succeeded, so a failed request leaves the caller's list as it was.
  array_clear(ids);
  return mtpbuffer_read_uint32_array(buffer, cursor, ids);
}

bool mtpnikon_format_cards(mtpdevice_t& device) {
  array_t<uint32_t> ids;
  array_init(ids);
  if (device.hooks.get_storage_ids == nullptr || !device.hooks.get_storage_ids(device, ids)) {
    array_free(ids);
    mtpdevice_log(device, LOGLEVEL_Error, "failed to query memory cards for camera");
    return false;
  }
  uint32_t cards = 0;
  // A nonzero low half marks a slot with a card: 0x00010001 counts, 0x00010000 does not.
  for (uint64_t i = 0; i < array_size(ids); ++i) cards += (*array_at(ids, i) & 0xFFFF) != 0;
  if (cards == 0) {
    array_free(ids);
    mtpdevice_log(device, LOGLEVEL_Info, "skipping formatting, no cards detected");
    // Nothing to format counts as success, unlike a failed query of the slots.
    return true;
  }
  mtpcameraproperty_t& storage = device.bindings[CAMERAPROPERTYTYPE_Storage];
  // Taken before the switch to Card, as a later refresh may overwrite recording_media.
  const uint8_t previous = device.nikon.recording_media;
  // The refresh function tells whether this camera's storage property is the one bound to the
  // recording media.
  const bool has_media = storage.refresh == mtpnikon_refresh_storage;
  if (has_media) mtpnikon_set_storage(device, storage, CAMERASTORAGE_Card);
  mtpnikon_set_application_mode(device, false);
  bool ok = true;
  // Stops at the first card that fails; the steps after the loop still run, so application mode is
  // switched on again either way.
  for (uint64_t i = 0; i < array_size(ids) && ok; ++i) {
    // An empty slot has nothing to format; the cards in the others still do.
    const uint32_t id = *array_at(ids, i);
    if ((id & 0xFFFF) != 0) ok = mtpgeneric_format_card(device, id);
  }
  array_free(ids);
  mtpnikon_set_application_mode(device, true);
  if (has_media && previous <= 2) mtpnikon_set_storage(device, storage, previous);
  return ok;
}
