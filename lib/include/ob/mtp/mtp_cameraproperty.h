#pragma once
// Camera property bindings: how one of the fifteen camera properties
// (cameraproperty_t, mtp_camera.h) is produced from, and written back to, the
// camera's PTP device properties. Every device owns fifteen bindings, binding i
// driving camera property i. A driver fills each at identification with up to
// two PTP property codes and four hooks; a binding without hooks is unbound and
// its property stays empty and read-only.
//
// Refresh hooks compare the value and description stamps of the PTP property
// entries with their seen copies and rebuild the range or the value only when a
// stamp moved; the camera property's own stamps tell the camera service what to
// publish.
#include <cstdint>

#include "ob/core/core_config.h"
#include "ob/core/core_string.h"
#include "ob/core/inline/core_array.h"
#include "ob/mtp/mtp_camera.h"

struct mtpdevice_t;
struct mtpvalue_t;
struct mtpcameraproperty_t;

typedef bool (*mtpcameraproperty_refresh_fn)(mtpdevice_t& device, mtpcameraproperty_t& prop);
typedef bool (*mtpcameraproperty_set_index_fn)(mtpdevice_t& device, mtpcameraproperty_t& prop,
                                               uint64_t index);
typedef bool (*mtpcameraproperty_increment_fn)(mtpdevice_t& device, mtpcameraproperty_t& prop,
                                               int32_t step);
typedef void (*mtpcameraproperty_compute_str_fn)(mtpdevice_t& device, string_t& out,
                                                 const mtpvalue_t& value, uint16_t code);

constexpr uint16_t MTPPROPERTY_None = 0x5000;

struct mtpcameraproperty_t {
  cameraproperty_t* base = nullptr;  // set once at device init, never owned
  uint16_t codes[2] = {MTPPROPERTY_None, MTPPROPERTY_None};
  array_t<int32_t> raw_values;       // one per range entry; meaning belongs to the binding
  Version value_seen[2];             // value stamps of the two codes at the last refresh
  Version range_seen[2];             // description stamps of the two codes
  mtpcameraproperty_refresh_fn refresh = nullptr;
  mtpcameraproperty_set_index_fn set_index = nullptr;
  mtpcameraproperty_increment_fn increment = nullptr;
  mtpcameraproperty_compute_str_fn compute_str = nullptr;
};

void mtpcameraproperty_init(mtpcameraproperty_t& obj);
void mtpcameraproperty_free(mtpcameraproperty_t& obj);
// Empties the camera property and the binding (codes none, hooks empty) and
// renews every stamp.
void mtpcameraproperty_reset(mtpcameraproperty_t& obj);
// Renews the stamps so that the next refresh rebuilds range and value and
// viewers fetch the property again.
void mtpcameraproperty_invalidate(mtpcameraproperty_t& obj);
// Reset, then the standard binding of the property's type when the camera lists
// its codes.
void mtpcameraproperty_bind_standard(mtpcameraproperty_t& obj, mtpdevice_t& device);

bool mtpcameraproperty_refresh(mtpcameraproperty_t& obj, mtpdevice_t& device);
// Writes the range entry equal to `text` when the property is writable; false
// otherwise, after publishing the unchanged value again.
bool mtpcameraproperty_set(mtpcameraproperty_t& obj, mtpdevice_t& device, const string_t& text);
bool mtpcameraproperty_increment(mtpcameraproperty_t& obj, mtpdevice_t& device, int32_t step);

// For refresh hooks. A range equal to the current one changes nothing; equal
// texts with other raw values replace only the raw values (nothing is reported).
void mtpcameraproperty_set_range(mtpcameraproperty_t& obj, mtpdevice_t& device,
                                 const stringarray_t& texts, const array_t<int32_t>& raw);
bool mtpcameraproperty_set_value(mtpcameraproperty_t& obj, mtpdevice_t& device, uint64_t index,
                                 bool writable);
void mtpcameraproperty_clear_value(mtpcameraproperty_t& obj, mtpdevice_t& device, bool writable);

// Copies `from` into `seen`; true when they differed.
bool mtpversion_sync(Version& seen, const Version& from);
