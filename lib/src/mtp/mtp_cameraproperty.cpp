// Camera property bindings: reset, standard binding, set, increment and the
// range / value setters with their change reports.
#include "ob/mtp/mtp_cameraproperty.h"

#include "ob/core/core_assert.h"
#include "ob/core/core_vocab.h"
#include "ob/mtp/mtp_device.h"
#include "ob/mtp/mtp_generic.h"

namespace {

void renew(Version& v) { version_reset(v); }

// One row of the binding table. The codes are the device properties that must be supported before
// the row is used; bound tells a row without codes that still works, such as storage, from a
// property with no standard binding at all.
struct StandardBinding {
  uint16_t code0;
  uint16_t code1;
  mtpcameraproperty_refresh_fn refresh;
  mtpcameraproperty_set_index_fn set_index;
  mtpcameraproperty_compute_str_fn compute_str;
  bool bound;
};

// Row i binds CameraPropertyType i.
const StandardBinding kStandard[CAMERA_NUM_PROPERTIES] = {
    {0x5007, MTPPROPERTY_None, mtpgeneric_refresh_property, mtpgeneric_set_property_index, mtpgeneric_compute_str, true},
    {0x500D, MTPPROPERTY_None, mtpgeneric_refresh_property, mtpgeneric_set_property_index, mtpgeneric_compute_str, true},
    {0x500F, MTPPROPERTY_None, mtpgeneric_refresh_property, mtpgeneric_set_property_index, mtpgeneric_compute_str, true},
    {0x5010, MTPPROPERTY_None, mtpgeneric_refresh_property, mtpgeneric_set_property_index, mtpgeneric_compute_str, true},
    {0x5004, 0x5003, mtpgeneric_refresh_quality, mtpgeneric_set_quality, mtpgeneric_compute_str, true},
    {0x500E, MTPPROPERTY_None, mtpgeneric_refresh_property, mtpgeneric_set_property_index, mtpgeneric_compute_str, true},
    {0x500B, MTPPROPERTY_None, mtpgeneric_refresh_property, mtpgeneric_set_property_index, mtpgeneric_compute_str, true},
    {0x500A, MTPPROPERTY_None, mtpgeneric_refresh_property, mtpgeneric_set_property_index, mtpgeneric_compute_str, true},
    {0x5013, MTPPROPERTY_None, mtpgeneric_refresh_property, mtpgeneric_set_property_index, mtpgeneric_compute_str, true},
    {0x5005, MTPPROPERTY_None, mtpgeneric_refresh_property, mtpgeneric_set_property_index, mtpgeneric_compute_str, true},
    {MTPPROPERTY_None, MTPPROPERTY_None, nullptr, nullptr, nullptr, false},  // ColourTemperature
    {MTPPROPERTY_None, MTPPROPERTY_None, mtpgeneric_refresh_storage, mtpgeneric_set_storage, nullptr, true},
    {MTPPROPERTY_None, MTPPROPERTY_None, nullptr, nullptr, nullptr, false},  // MirrorLockup
    {MTPPROPERTY_None, MTPPROPERTY_None, nullptr, nullptr, nullptr, false},  // PixelShiftMode
    {MTPPROPERTY_None, MTPPROPERTY_None, nullptr, nullptr, nullptr, false},  // ControlMode
};

// Holds once an entry has been selected. After set_range or clear_value the value can be empty
// while the range still has texts, a state this check would reject, so it belongs at the end of
// set_value only.
void check_invariant(const cameraproperty_t& p) {
  OB_ASSERT(stringarray_contains(p.range, p.value) ||
            (string_is_empty(p.value) && stringarray_is_empty(p.range)));
}

}  // namespace

// Brings seen up to date with from and returns true if it was behind, so a caller that polls with
// its own seen copy reacts once to a change.
bool mtpversion_sync(Version& seen, const Version& from) {
  if (!version_differs(seen, from)) return false;
  version_assign(seen, from);
  return true;
}

// Leaves base null; the owner has to point it at a cameraproperty_t before the property is reset,
// bound, set or refreshed into.
void mtpcameraproperty_init(mtpcameraproperty_t& obj) {
  obj.base = nullptr;
  obj.codes[0] = obj.codes[1] = MTPPROPERTY_None;
  array_init(obj.raw_values);
  obj.refresh = nullptr;
  obj.set_index = nullptr;
  obj.increment = nullptr;
  obj.compute_str = nullptr;
}

void mtpcameraproperty_free(mtpcameraproperty_t& obj) { array_free(obj.raw_values); }

// Drops the binding together with the published value and range, but keeps base and its type so
// the property can be bound again. No change is reported to the device here.
void mtpcameraproperty_reset(mtpcameraproperty_t& obj) {
  OB_ASSERT(obj.base != nullptr);
  if (obj.base != nullptr) {
    obj.base->writable = false;
    obj.base->index = -1;
    string_clear(obj.base->value);
    stringarray_clear(obj.base->range);
    renew(obj.base->value_version);
    renew(obj.base->range_version);
  }
  obj.codes[0] = obj.codes[1] = MTPPROPERTY_None;
  array_clear(obj.raw_values);
  for (int i = 0; i < 2; ++i) {
    renew(obj.value_seen[i]);
    renew(obj.range_seen[i]);
  }
  obj.refresh = nullptr;
  obj.set_index = nullptr;
  obj.increment = nullptr;
  obj.compute_str = nullptr;
}

// Resets only the version marks; value, range, raw values and binding stay as they are.
void mtpcameraproperty_invalidate(mtpcameraproperty_t& obj) {
  OB_ASSERT(obj.base != nullptr);
  if (obj.base != nullptr) {
    renew(obj.base->value_version);
    renew(obj.base->range_version);
  }
  for (int i = 0; i < 2; ++i) {
    renew(obj.value_seen[i]);
    renew(obj.range_seen[i]);
  }
}

void mtpcameraproperty_bind_standard(mtpcameraproperty_t& obj, mtpdevice_t& device) {
  OB_ASSERT(obj.base != nullptr);
  // Resetting first means each early return below leaves the property unbound, with refresh null
  // and nothing writable.
  mtpcameraproperty_reset(obj);
  if (obj.base == nullptr || obj.base->type >= CAMERA_NUM_PROPERTIES) return;
  const StandardBinding& row = kStandard[obj.base->type];
  if (!row.bound) return;
  // Every code the row names must be supported, or the property stays unbound. The quality row
  // needs both 0x5004 and 0x5003, so a device with just one of them gets no binding; the storage
  // row names none and passes whatever the device supports.
  for (uint16_t code : {row.code0, row.code1}) {
    if (code != MTPPROPERTY_None && !mtpdeviceinfo_supports_property(device.deviceinfo, code)) return;
  }
  obj.codes[0] = row.code0;
  obj.codes[1] = row.code1;
  obj.refresh = row.refresh;
  obj.set_index = row.set_index;
  obj.increment = mtpgeneric_increment_property;
  obj.compute_str = row.compute_str;
}

bool mtpcameraproperty_refresh(mtpcameraproperty_t& obj, mtpdevice_t& device) {
  return obj.refresh != nullptr && obj.refresh(device, obj);
}

// Selects the entry whose text equals the given one. Refreshing first makes the lookup run against
// the current range and writable flag; the refresh result is ignored, so a failed refresh falls
// back on the state already held.
bool mtpcameraproperty_set(mtpcameraproperty_t& obj, mtpdevice_t& device, const string_t& text) {
  if (obj.refresh != nullptr) obj.refresh(device, obj);
  uint64_t index = 0;
  // The order of these tests matters: index is filled in by stringarray_find and is meaningful to
  // set_index only after a hit.
  if (obj.set_index != nullptr && obj.base->writable && stringarray_find(obj.base->range, text, &index) &&
      obj.set_index(device, obj, index))
    return true;
  // A rejected request still raises the version and reports a change although the value is the
  // same, which makes observers read the real value again instead of keeping the one they asked
  // for.
  version_raise(obj.base->value_version);
  mtpdevice_property_value_changed(device, obj.base->type);
  return false;
}

// Follows the same path as mtpcameraproperty_set, including the change report on failure, but
// leaves finding the target entry to the bound increment function.
bool mtpcameraproperty_increment(mtpcameraproperty_t& obj, mtpdevice_t& device, int32_t step) {
  if (obj.refresh != nullptr) obj.refresh(device, obj);
  if (obj.increment != nullptr && obj.base->writable && obj.increment(device, obj, step)) return true;
  version_raise(obj.base->value_version);
  mtpdevice_property_value_changed(device, obj.base->type);
  return false;
}

// Replaces the selectable texts. A changed range discards the current value, so callers follow up
// with set_value or clear_value.
void mtpcameraproperty_set_range(mtpcameraproperty_t& obj, mtpdevice_t& device,
                                 const stringarray_t& texts, const array_t<int32_t>& raw) {
  cameraproperty_t& p = *obj.base;
  if (stringarray_equal(texts, p.range)) {
    // Same texts: a binding may still have new raw values behind them (a vendor
    // reordering its codes); take them without publishing anything.
    if (!array_equal(raw, obj.raw_values)) array_copy(obj.raw_values, raw);
    return;
  }
  stringarray_copy(p.range, texts);
  // The old index may point at another text in the new range, so the selection is dropped. Say
  // "200" was entry 1 of {"100", "200"} and the range becomes {"200", "400"}: value is now empty
  // and index -1, and a later set_value with index 0 sees "200" differ from the empty text and
  // raises value_version.
  string_clear(p.value);
  p.writable = false;
  p.index = -1;
  version_raise(p.range_version);
  array_copy(obj.raw_values, raw);
  mtpdevice_property_range_changed(device, p.type);
}

// Publishes entry index of the range as the current value. An index past the end, which includes
// any index into an empty range, returns false and changes nothing.
bool mtpcameraproperty_set_value(mtpcameraproperty_t& obj, mtpdevice_t& device, uint64_t index,
                                 bool writable) {
  cameraproperty_t& p = *obj.base;
  if (index >= stringarray_size(p.range)) return false;
  const string_t& entry = stringarray_get(p.range, index);
  // Has to run before the copy below, since it needs the old value. It compares texts, not
  // positions: if a range holds "Auto" twice, moving from entry 0 to entry 1 updates index without
  // a report.
  if (writable != p.writable || string_neq(entry, p.value)) {
    version_raise(p.value_version);
    mtpdevice_property_value_changed(device, p.type);
  }
  string_copy(p.value, entry);
  p.writable = writable;
  p.index = int32_t(index);
  check_invariant(p);
  return true;
}

// Marks the current value as unknown while keeping the range. With writable true,
// mtpcameraproperty_set can still choose an entry from it. Repeating the call with the same flag
// reports nothing.
void mtpcameraproperty_clear_value(mtpcameraproperty_t& obj, mtpdevice_t& device, bool writable) {
  cameraproperty_t& p = *obj.base;
  if (writable != p.writable || string_has_text(p.value)) {
    version_raise(p.value_version);
    mtpdevice_property_value_changed(device, p.type);
  }
  string_clear(p.value);
  p.writable = writable;
  p.index = -1;
}
