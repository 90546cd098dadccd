// Value texts of the Fujifilm driver: the camera numbers exposure time, white
// balance, focus mode, ISO and its own properties its own way. Anything not in
// these tables gets the standard text.
#include <algorithm>
#include <cstring>

#include "ob/core/core_vocab.h"
#include "ob/mtp/mtp_fujifilm.h"
#include "ob/mtp/mtp_generic.h"
#include "ob/mtp/mtp_ptpcodes.h"

namespace {

// The texts are plain pointers that a row does not own. They are handed on as they are, so a text
// has to outlive every caller that keeps it; the literals in the tables below do.
struct row_t {
  int32_t value;
  const char* text;
};

// Each entry turns into a braced row with its own trailing comma. The same include is expanded
// twice, and each selecting macro is undefined right after its table, so the second pass runs
// without the first one's.
#define FUJI_EXPOSURE(v, t) {v, t},
#define FUJI_EXPOSURE_POSITIVE
const row_t kExposurePositive[] = {
#include "mtp_fujifilm_exposure.inc"
};
#undef FUJI_EXPOSURE_POSITIVE
#define FUJI_EXPOSURE_NEGATIVE
const row_t kExposureNegative[] = {
#include "mtp_fujifilm_exposure.inc"
};
#undef FUJI_EXPOSURE_NEGATIVE
#undef FUJI_EXPOSURE

// These numbers are compared as int32_t: 0x8001 is 32769 here. The same 16 bits read as a signed
// number would be -32767 and miss the row.
const row_t kWhiteBalance[] = {{0x8001, "FL1"},      {0x8002, "FL2"},      {0x8003, "FL3"},
                               {0x8006, "Shade"},    {0x8007, "Color Temperature"},
                               {0x8008, "Custom 1"}, {0x8009, "Custom 2"}, {0x800A, "Custom 3"},
                               {0x8020, "Custom 4"}, {0x8021, "Custom 5"}, {0x8022, "Custom 6"}};
const row_t kFocusMode[] = {{0x8001, "AF Single"}, {0x8002, "AF Continuous"}};
const row_t kProgram[] = {{1, "Manual"}, {3, "Aperture Priority"}, {4, "Shutter Priority"}, {6, "Program"}};
// Real negative numbers and values from 0x8001 up share this table, so the sign has to survive
// until the lookup.
const row_t kIso[] = {{-1, "AUTO 1"},          {-2, "AUTO 2"},          {-3, "AUTO 3"},
                      {-4, "AUTO 4"},          {0x8001, "AUTO (400)"},  {0x8002, "AUTO (800)"},
                      {0x8003, "AUTO (1600)"}, {0x8004, "AUTO (3200)"}, {0x8005, "AUTO (6400)"}};
const row_t kImageQuality[] = {{1, "RAW"},
                               {2, "JPEG Fine"},
                               {3, "JPEG Normal"},
                               {4, "RAW + JPEG Fine"},
                               {5, "RAW + JPEG Normal"},
                               {6, "JPEG Super Fine"},
                               {7, "RAW + JPEG Super Fine"}};
const row_t kFunctionMode[] = {{1, "BKT"}, {2, "CH"},  {3, "CL"}, {4, "S"}, {5, "Multiple Exposure"},
                               {6, "Advanced Filter"}, {7, "Panorama"}, {8, "Movie"}};
const row_t kPriority[] = {{1, "Camera"}, {2, "PC"}};
const row_t kMediaRecord[] = {{1, "On"}, {2, "On RAW Only"}, {3, "On JPEG Only"}, {4, "Off"}};

// Linear search in which the first equal row wins. On a miss *text is left untouched, so callers
// go by the return value.
template <size_t N>
bool find(const row_t (&rows)[N], int32_t value, const char** text) {
  for (const row_t& r : rows) {
    if (r.value == value) {
      *text = r.text;
      return true;
    }
  }
  return false;
}

}  // namespace

uint32_t mtpfujifilm_exposure_rows(bool negative) {
  return negative ? uint32_t(std::size(kExposureNegative)) : uint32_t(std::size(kExposurePositive));
}

// False covers both a property without a table and a value missing from its table; the caller
// treats the two alike.
bool mtpfujifilm_value_text(uint16_t code, int32_t v, const char** text) {
  switch (code) {
    case MTPFUJIFILM_PROP_WhiteBalance: return find(kWhiteBalance, v, text);
    case MTPFUJIFILM_PROP_FocusMode: return find(kFocusMode, v, text);
    case MTPFUJIFILM_PROP_ExposureProgramMode: return find(kProgram, v, text);
    case MTPPROP_ExposureIndex: return find(kIso, v, text);
    case MTPFUJIFILM_PROP_ImageQuality: return find(kImageQuality, v, text);
    case MTPFUJIFILM_PROP_FunctionMode: return find(kFunctionMode, v, text);
    case MTPFUJIFILM_PROP_Priority: return find(kPriority, v, text);
    case MTPFUJIFILM_PROP_MediaRecord: return find(kMediaRecord, v, text);
    case MTPPROP_ExposureTime:
      // Zero belongs to neither sign, so it is answered before the sign picks a table.
      if (v == 0) {
        *text = "unknown";
        return true;
      }
      // The value is passed on with its sign, so the rows of the negative table have to hold
      // negative numbers to be found.
      return v > 0 ? find(kExposurePositive, v, text) : find(kExposureNegative, v, text);
    default: return false;
  }
}

// White balance 0x8006 gives "Shade" from the table; white balance 2 has no row and goes on to the
// generic text.
void mtpfujifilm_compute_str(mtpdevice_t& device, string_t& out, const mtpvalue_t& value, uint16_t code) {
  const char* text = nullptr;
  // The type tests stand before the lookup, so an untyped value, a string or an array is never
  // read as a single integer.
  if (value.type != 0 && value.type != MTPDATATYPE_STR && !MtpDataType_is_array(value.type) &&
      mtpfujifilm_value_text(code, mtpvalue_int_or_zero(value), &text)) {
    string_set_cstr(out, text);
    return;
  }
  mtpgeneric_compute_str(device, out, value, code);
}
