// The Sigma fp camera settings: the cache of the camera data groups, the
// settable ranges, the one-byte exposure-value codes, the texts of every
// setting, and the refresh, set and increment hooks of the camera properties
// the driver binds.
#include <cmath>
#include <cstring>

#include "ob/core/core_log.h"
#include "ob/core/core_stringarray.h"
#include "ob/core/core_vocab.h"
#include "ob/mtp/mtp_context.h"
#include "ob/mtp/mtp_generic.h"
#include "ob/mtp/mtp_sigma.h"

namespace {

// Every caller expects the same shared buffer from each call: read_group fills it and field8
// decodes from it afterwards. A new read therefore replaces the previous reply, so the fields of
// one group must be taken out before the next group is requested.
mtpbuffer_t& scratch() { return ob::MtpContext(true).buffer(); }

// Codes are snapped to these entries before printing, so a computed 2.828 shows as 2.8. The entry
// count is repeated as the literal 34 where the table is searched and in the assertion below.
const double kFNumbers[] = {1.0, 1.1, 1.2, 1.4, 1.6, 1.8, 2.0, 2.2, 2.5, 2.8, 3.2, 3.5, 4.0, 4.5, 5.0, 5.6, 6.3,
                            7.1, 8,   9,   10,  11,  13,  14,  16,  18,  20,  22,  25,  29,  32,  36,  40,  45};
// Ascending, like the f-numbers, and searched with the literal count 43. A computed value outside
// the table takes the first or last entry.
const double kIsos[] = {6,     8,     10,    12,    16,    20,    25,    32,    40,     50,    64,
                        80,    100,   125,   160,   200,   250,   320,   400,   500,    640,   800,
                        1000,  1250,  1600,  2000,  2500,  3200,  4000,  5000,  6400,   8000,  10000,
                        12800, 16000, 20000, 25600, 32000, 40000, 51200, 64000, 80000, 102400};
// The text is stored beside the value because it cannot be derived by one rule: 0.6 s is shown in
// seconds, while 0.5 s becomes a fraction.
struct Nominal {
  double seconds;
  const char* text;
};
const Nominal kTimes[] = {
    {30, "30\""},       {25, "25\""},       {20, "20\""},       {15, "15\""},       {13, "13\""},
    {10, "10\""},       {8, "8\""},         {6, "6\""},         {5, "5\""},         {4, "4\""},
    {3.2, "3.2\""},     {2.5, "2.5\""},     {2, "2\""},         {1.6, "1.6\""},     {1.3, "1.3\""},
    {1, "1\""},         {0.8, "0.8\""},     {0.6, "0.6\""},     {0.5, "1/2"},       {0.4, "1/2.5"},
    {1 / 3.0, "1/3"},   {1 / 4.0, "1/4"},   {1 / 5.0, "1/5"},   {1 / 6.0, "1/6"},   {1 / 8.0, "1/8"},
    {1 / 10.0, "1/10"}, {1 / 13.0, "1/13"}, {1 / 15.0, "1/15"}, {1 / 20.0, "1/20"}, {1 / 25.0, "1/25"},
    {1 / 30.0, "1/30"}, {1 / 40.0, "1/40"}, {1 / 50.0, "1/50"}, {1 / 60.0, "1/60"}, {1 / 80.0, "1/80"},
    {1 / 100.0, "1/100"},   {1 / 125.0, "1/125"},   {1 / 160.0, "1/160"},   {1 / 200.0, "1/200"},
    {1 / 250.0, "1/250"},   {1 / 320.0, "1/320"},   {1 / 400.0, "1/400"},   {1 / 500.0, "1/500"},
    {1 / 640.0, "1/640"},   {1 / 800.0, "1/800"},   {1 / 1000.0, "1/1000"}, {1 / 1250.0, "1/1250"},
    {1 / 1600.0, "1/1600"}, {1 / 2000.0, "1/2000"}, {1 / 2500.0, "1/2500"}, {1 / 3200.0, "1/3200"},
    {1 / 4000.0, "1/4000"}, {1 / 5000.0, "1/5000"}, {1 / 6400.0, "1/6400"}, {1 / 8000.0, "1/8000"},
};
constexpr uint32_t kNumTimes = sizeof(kTimes) / sizeof(kTimes[0]);
// These three assertions tie the tables to the counts used in the lookups. Adding an entry without
// updating the matching literal stops the build instead of leaving the new entry unreachable.
static_assert(kNumTimes == 55);
static_assert(sizeof(kFNumbers) / sizeof(double) == 34);
static_assert(sizeof(kIsos) / sizeof(double) == 43);

struct DriveEntry {
  const char* text;
  uint8_t drive;
  uint8_t speed;  // 0: no continuous speed
};
// The order matters. The three continuous entries sit at the index equal to their speed, which
// mtpsigma_drive_entry relies on, and the index itself is the raw value of the property. The count
// 7 is repeated in the loops and range checks.
const DriveEntry kDrive[7] = {{"Single", 1, 0},  {"Continuous High", 2, 1}, {"Continuous Medium", 2, 2},
                              {"Continuous Low", 2, 3}, {"2s Timer", 3, 0}, {"10s Timer", 4, 0},
                              {"Interval", 7, 0}};

// Camera-data byte of each exposure type, its APEX offset, range index and
// group-1 first-block field.
struct ExposureRow {
  uint8_t type;
  uint8_t byte;
  int8_t offset;
  uint8_t range;
  uint8_t field;
};
const ExposureRow kExposure[4] = {
    {CAMERAPROPERTYTYPE_Aperture, 2, MTPSIGMA_APEX_Av, 0, 1},
    {CAMERAPROPERTYTYPE_ShutterSpeed, 1, MTPSIGMA_APEX_Tv, 1, 0},
    {CAMERAPROPERTYTYPE_ISO, 4, MTPSIGMA_APEX_Sv, 2, 4},
    {CAMERAPROPERTYTYPE_Exposure, 5, MTPSIGMA_APEX_Ev, 3, 5},
};
// Returns null for a type outside the table, which the exposure hooks turn into a plain failure.
const ExposureRow* exposure_row(uint8_t type) {
  for (const ExposureRow& r : kExposure)
    if (r.type == type) return &r;
  return nullptr;
}

// The fixed choices: codes in list order, camera-data byte, group-2 block and field.
struct ChoiceRow {
  uint8_t type;
  // Only the first count codes are used; the remaining slots are zero and must not be offered.
  uint8_t codes[12];
  uint8_t count;
  uint8_t byte;
  uint8_t block;
  uint8_t field;
};
const ChoiceRow kChoices[4] = {
    {CAMERAPROPERTYTYPE_Quality, {2, 4, 8, 16, 18}, 5, 10, 1, 7},
    {CAMERAPROPERTYTYPE_ProgramMode, {1, 2, 3, 4}, 4, 6, 0, 2},
    {CAMERAPROPERTYTYPE_MeteringMode, {1, 2, 4}, 3, 7, 0, 3},
    {CAMERAPROPERTYTYPE_WhiteBalance, {1, 2, 3, 4, 5, 6, 7, 15, 14, 8, 10, 12}, 12, 9, 1, 5},
};
const ChoiceRow* choice_row(uint8_t type) {
  for (const ChoiceRow& r : kChoices)
    if (r.type == type) return &r;
  return nullptr;
}

// Entry i of raw belongs to entry i of texts. The set hooks that look up raw_values by index
// depend on this, so a loop that skips a text must skip its raw value too. Raw stays empty where
// the index alone is enough or the value is read-only.
void install(mtpdevice_t& device, mtpcameraproperty_t& prop, const Stringarray& texts, const array_t<int32_t>& raw) {
  mtpcameraproperty_set_range(prop, device, texts, raw);
}

// The choice and drive lists stay visible while the camera has control, but their values are then
// marked as not writable.
bool writable_choice(const mtpdevice_t& device) { return device.sigma.app_control == 1; }

// Raises both flags because a changed setting or range can alter the list of choices as well as
// the selected value.
void raise_refresh(mtpdevice_t& device) {
  mtpdevice_raise_flags(device, MTPDEVICEFLAG_PropertyValues | MTPDEVICEFLAG_PropertyDescs);
}

// A required group must also deliver at least 4 bytes; for an optional group a successful
// transaction is enough, and field8 then supplies 0 for whatever is absent.
bool read_group(mtpdevice_t& device, uint16_t op, bool required) {
  mtpbuffer_t& buffer = scratch();
  if (!mtpdevice_read(device, buffer, op, mtpparams_t())) return false;
  return !required || mtpbuffer_num_bytes(buffer) >= 4;
}

// Decodes from the reply of the latest read_group, so group must be the one just read. A missing
// field gives 0, the same as a field that really holds 0, and wider values keep their low 8 bits.
uint8_t field8(uint8_t group, uint8_t block, uint8_t field) {
  mtpbuffer_t& buffer = scratch();
  uint32_t v = 0;
  return mtpsigma_group_field(group, mtpbuffer_ptr(buffer), mtpbuffer_num_bytes(buffer), block, field, &v)
             ? uint8_t(v)
             : 0;
}

}  // namespace

// --- codes and texts -----------------------------------------------------------------

double mtpsigma_code_to_apex(uint8_t code, int offset) {
  const int c = int(int8_t(code));
  const int low = c & 7;
  // Subtracting low first makes the division exact for negative codes as well; dividing c directly
  // would round towards zero and shift them by a stop.
  const double integer = double((c - low) / 8);
  double fraction = 0;
  // Low bits other than 3, 4 and 5 add no fraction, so such a code reads as the whole stop below
  // it.
  if (low == 3) fraction = 1.0 / 3.0;
  else if (low == 4) fraction = 0.5;
  else if (low == 5) fraction = 2.0 / 3.0;
  return integer - offset + fraction;
}

// Inverse of mtpsigma_code_to_apex on a grid of thirds. With offset 0, -1/3 gives b = -1, w = -1
// and r = 2, so the code is 248 + 5 = 253 = 0xFD. Half stops are never produced: 0.5 rounds to b =
// 2 and is coded as 2/3.
uint8_t mtpsigma_apex_to_code(double value, int offset) {
  const int64_t b = int64_t(std::round(3.0 * value));
  // Plain division would truncate towards zero and leave a negative remainder. Flooring keeps r in
  // 0 to 2, the only values the fraction step handles.
  const int64_t w = b >= 0 ? b / 3 : -((-b + 2) / 3);  // floor
  const int64_t r = b - 3 * w;
  // The double modulo maps negative whole stops onto the unsigned byte, for example -8 to 248.
  // Whole parts that do not fit the signed five-bit field wrap around.
  int64_t code = (((offset + w) * 8) % 256 + 256) % 256;
  if (r == 1) code += 3;
  else if (r == 2) code += 5;
  return uint8_t(code & 0xFF);
}

// Compares ratios rather than differences, which suits scales that grow by a constant factor: 7
// lies midway between 6 and 8 by difference, but 8/7 is smaller than 7/6, so 8 is chosen. Ties
// keep the earlier entry, and an empty table or an x that is not positive gives index 0.
uint32_t mtpsigma_nearest(double x, const double* table, uint32_t count) {
  uint32_t best = 0;
  double best_d = 0;
  for (uint32_t i = 0; i < count; ++i) {
    const double d = std::fabs(std::log(x / table[i]));
    if (i == 0 || d < best_d) {
      best = i;
      best_d = d;
    }
  }
  return best;
}

bool mtpsigma_shutter_text(double seconds, string_t& out) {
  // Written as a negated comparison so that NaN is rejected along with zero and negative times.
  if (!(seconds > 0)) return false;
  // The search takes plain doubles, so the seconds are first separated from their texts. Times
  // beyond either end of the table show the text of that end, so 60 s reads as 30 seconds.
  double table[kNumTimes];
  for (uint32_t i = 0; i < kNumTimes; ++i) table[i] = kTimes[i].seconds;
  string_set_cstr(out, kTimes[mtpsigma_nearest(seconds, table, kNumTimes)].text);
  return true;
}

// Returns false when the code has no text for that type and leaves out untouched. The refresh
// hooks use this to drop list entries and to detect that there is nothing to show.
bool mtpsigma_value_text(uint8_t type, uint8_t code, string_t& out) {
  auto set = [&](const char* text) {
    string_set_cstr(out, text);
    return true;
  };
  switch (type) {
    case CAMERAPROPERTYTYPE_Aperture: {
      if (code == 0) return false;
      // The f-number is 2 to the power Av/2: Av 3 gives 2.828 and shows as 2.8, while Av 6 gives
      // exactly 8.
      const double f = std::pow(2.0, mtpsigma_code_to_apex(code, MTPSIGMA_APEX_Av) / 2.0);
      const double n = kFNumbers[mtpsigma_nearest(f, kFNumbers, 34)];
      // Whole table values are printed without a decimal, so 1.0 becomes 1 and 8 stays 8.
      if (n != std::floor(n)) string_printf(out, "%.1f", n);
      else string_printf(out, "%.0f", n);
      return true;
    }
    case CAMERAPROPERTYTYPE_ShutterSpeed:
      if (code == 0) return false;
      // Must precede the conversion, which would otherwise turn this code into an ordinary
      // exposure time.
      if (code == 8) return set("Bulb");
      // Tv counts stops of shorter time, hence the minus sign: Tv 7 is 1/128 s, which is nearest
      // to 1/125.
      return mtpsigma_shutter_text(std::pow(2.0, -mtpsigma_code_to_apex(code, MTPSIGMA_APEX_Tv)), out);
    case CAMERAPROPERTYTYPE_ISO: {
      if (code == 0) return false;
      // The scale starts at 3.125 for Sv 0, so Sv 5 gives 100 and Sv 6 gives 200. The table lookup
      // then removes the rounding error of third stops.
      const double iso = 3.125 * std::pow(2.0, mtpsigma_code_to_apex(code, MTPSIGMA_APEX_Sv));
      string_printf(out, "%.0f", kIsos[mtpsigma_nearest(iso, kIsos, 43)]);
      return true;
    }
    case CAMERAPROPERTYTYPE_Exposure: {
      const double v = mtpsigma_code_to_apex(code, MTPSIGMA_APEX_Ev);
      // Code 0 is not rejected here, unlike for the three types above. The small window prevents a
      // signed zero such as +0.0; one third prints as +0.3.
      if (v > -0.05 && v < 0.05) return set("0");
      string_printf(out, "%+.1f", v);
      return true;
    }
    case CAMERAPROPERTYTYPE_Quality:
      switch (code) {
        case 2: return set("JPEG Fine");
        case 4: return set("JPEG Normal");
        case 8: return set("JPEG Basic");
        case 16: return set("DNG");
        case 18: return set("DNG + JPEG Fine");
        default: return false;
      }
    case CAMERAPROPERTYTYPE_ProgramMode:
      // Only the low four bits name the mode. The camera cache and the choice refresh apply the
      // same mask.
      switch (code & 0x0F) {
        case 1: return set("P");
        case 2: return set("A");
        case 3: return set("S");
        case 4: return set("M");
        default: return false;
      }
    case CAMERAPROPERTYTYPE_MeteringMode:
      switch (code) {
        case 1: return set("Evaluative");
        case 2: return set("Center-weighted");
        case 4: return set("Spot");
        default: return false;
      }
    case CAMERAPROPERTYTYPE_FocusMode:
      switch (code) {
        case 1: return set("MF");
        case 2: return set("AF");
        case 3: return set("AF-S");
        case 4: return set("AF-C");
        default: return false;
      }
    // This text knows the drive code alone, so it cannot tell the continuous speeds apart; the
    // property list takes its texts from kDrive instead.
    case CAMERAPROPERTYTYPE_DriveMode:
      switch (code) {
        case 1: return set("Single");
        case 2: return set("Continuous");
        case 3: return set("2s Timer");
        case 4: return set("10s Timer");
        case 7: return set("Interval");
        default: return false;
      }
    case CAMERAPROPERTYTYPE_WhiteBalance:
      switch (code) {
        case 1: return set("Auto");
        case 2: return set("Sunlight");
        case 3: return set("Shade");
        case 4: return set("Overcast");
        case 5: return set("Incandescent");
        case 6: return set("Fluorescent");
        case 7: return set("Flash");
        case 8: return set("Custom 1");
        case 10: return set("Custom 2");
        case 12: return set("Custom 3");
        case 14: return set("Colour Temperature");
        case 15: return set("Auto (Light Source)");
        default: return false;
      }
    default: return false;
  }
}

int32_t mtpsigma_drive_entry(uint8_t drive, uint8_t speed) {
  // For continuous drive the speed is the list index. An unknown speed, such as the 0 left when
  // group 4 could not be read, falls back to index 1, Continuous High.
  if (drive == 2) return speed >= 1 && speed <= 3 ? int32_t(speed) : 1;
  for (int32_t i = 0; i < 7; ++i)
    if (kDrive[i].drive == drive) return i;
  return -1;
}

// Reverse of mtpsigma_drive_entry. The outputs are written only on success, and a speed of 0 tells
// the caller that no speed has to be sent.
bool mtpsigma_drive_codes(uint32_t entry, uint8_t* drive, uint8_t* speed) {
  if (entry >= 7) return false;
  *drive = kDrive[entry].drive;
  *speed = kDrive[entry].speed;
  return true;
}

// Finds the smallest multiple of step that keeps the list at no more than 201 entries. For 2000 to
// 10000 in steps of 10, the quotients 800, 400 and 266 are too large and 40 gives 200, so the
// spacing is 40. Every spacing stays a multiple of the camera's step.
bool mtpsigma_colourtemp_spacing(int32_t minimum, int32_t maximum, int32_t step, int32_t* spacing) {
  // Rejecting a step of zero here also protects the division below. Equal limits are accepted and
  // give a single entry.
  if (step <= 0 || minimum <= 0 || maximum < minimum) return false;
  int32_t s = step;
  while ((maximum - minimum) / s > 200) s += step;
  *spacing = s;
  return true;
}

// --- reading the camera ----------------------------------------------------------------

void mtpsigma_read_camera_data(mtpdevice_t& device) {
  mtpsigma_t& s = device.sigma;
  uint8_t d[16] = {};
  // Byte 0 marks the snapshot as filled. The refresh hooks that use the cache test it before
  // trusting the other bytes.
  d[0] = 1;
  if (!read_group(device, MTPSIGMA_OP_GetCamDataGrp1, true)) return;
  d[1] = field8(1, 0, 0);
  d[2] = field8(1, 0, 1);
  d[3] = field8(1, 0, 3);
  d[4] = field8(1, 0, 4);
  d[5] = field8(1, 0, 5);
  d[12] = field8(1, 1, 2);
  {
    mtpbuffer_t& buffer = scratch();
    uint32_t v = 0;
    // Does not go through field8, because here an absent field must be told apart from a count of
    // 0. The count is stored outside the snapshot, so it is updated even when group 2 fails, and a
    // change in it alone raises no refresh.
    if (mtpsigma_group_field(1, mtpbuffer_ptr(buffer), mtpbuffer_num_bytes(buffer), 1, 0, &v)) {
      s.frame_buffer_free = uint8_t(v);
      s.frame_buffer_known = true;
    }
  }
  if (!read_group(device, MTPSIGMA_OP_GetCamDataGrp2, true)) return;
  d[6] = field8(2, 0, 2) & 0x0F;
  d[7] = field8(2, 0, 3);
  d[8] = field8(2, 0, 0);
  d[9] = field8(2, 1, 5);
  d[10] = field8(2, 1, 7);
  if (read_group(device, MTPSIGMA_OP_GetCamDataGrp3, false)) d[13] = field8(3, 1, 7);
  if (read_group(device, MTPSIGMA_OP_GetCamDataGrp4, false))
    d[11] = field8(4, 0, 7);
  else
    mtpdevice_log(device, LOGLEVEL_Verbose, "Sigma GetCamDataGrp4 failed, continuous speed unknown");
  if (read_group(device, MTPSIGMA_OP_GetCamDataGrp5, false)) {
    mtpbuffer_t& buffer = scratch();
    uint32_t v = 0;
    if (mtpsigma_group_field(5, mtpbuffer_ptr(buffer), mtpbuffer_num_bytes(buffer), 0, 1, &v)) {
      // Split into low and high byte: 5600 is 0x15E0, stored as 0xE0 and 0x15. The colour
      // temperature refresh joins them again.
      d[14] = uint8_t(v);
      d[15] = uint8_t(v >> 8);
    }
  } else {
    mtpdevice_log(device, LOGLEVEL_Verbose, "Sigma GetCamDataGrp5 failed, colour temperature unknown");
  }
  const bool filled = s.camera_data[0] == 1;
  // An identical snapshot ends here, so repeated polling raises no refresh flags while nothing
  // changes. The first snapshot always passes, even if the remaining bytes are zero.
  if (filled && std::memcmp(d, s.camera_data, sizeof(d)) == 0) return;
  // Both log comparisons need the previous bytes, so they have to run before the copy into the
  // cache.
  if (!filled || d[8] != s.camera_data[8] || d[11] != s.camera_data[11])
    mtpdevice_log(device, LOGLEVEL_Info, "Sigma drive mode from camera: DriveMode=0x%02x ContinuousSpeed=0x%02x",
                  d[8], d[11]);
  if (!filled || d[14] != s.camera_data[14] || d[15] != s.camera_data[15])
    mtpdevice_log(device, LOGLEVEL_Info, "Sigma colour temperature from camera: %uK (white balance 0x%02x)",
                  unsigned(d[14] | d[15] << 8), d[9]);
  std::memcpy(s.camera_data, d, sizeof(d));
  raise_refresh(device);
}

// Merges rather than replaces: a range or focus list missing from the reply keeps its earlier
// value, and a failed read changes nothing. Properties are refreshed only if something really
// differs.
void mtpsigma_read_ranges(mtpdevice_t& device) {
  mtpsigma_t& s = device.sigma;
  mtpbuffer_t& buffer = scratch();
  if (!mtpdevice_read(device, buffer, MTPSIGMA_OP_GetCamCanSetInfo5, mtpparams_t())) return;
  mtpsigma_cansetinfo_t info;
  mtpsigma_parse_cansetinfo(mtpbuffer_ptr(buffer), mtpbuffer_num_bytes(buffer), &info);
  bool changed = false;
  for (uint32_t r = 0; r < MTPSIGMA_NUM_RANGES; ++r) {
    if (!info.has_range[r]) continue;
    if (std::memcmp(&info.ranges[r], &s.ranges[r], sizeof(mtpsigma_range_t)) != 0) {
      s.ranges[r] = info.ranges[r];
      changed = true;
    }
  }
  if (info.has_focus_modes &&
      (info.focus_mode_count != s.focus_mode_count || std::memcmp(info.focus_modes, s.focus_modes, 4) != 0)) {
    std::memcpy(s.focus_modes, info.focus_modes, 4);
    s.focus_mode_count = info.focus_mode_count;
    changed = true;
  }
  if (changed) raise_refresh(device);
}

// Also decides whether autofocus is offered. That needs app control, a movie mode other than 2, a
// focus mode above 1 (1 is MF) and a successful read in this call, so a cached mode alone is never
// enough.
void mtpsigma_read_focus_mode(mtpdevice_t& device) {
  mtpsigma_t& s = device.sigma;
  mtpbuffer_t& buffer = scratch();
  bool read = false;
  if (mtpdevice_read(device, buffer, MTPSIGMA_OP_GetCamDataGroupFocus, mtpparams_t())) {
    mtpsigma_tag_t e;
    if (mtpsigma_find_tag(mtpbuffer_ptr(buffer), mtpbuffer_num_bytes(buffer), 1, &e)) {
      read = true;
      const uint8_t mode = uint8_t(e.value & 0xFF);
      if (mode != s.focus_mode) {
        s.focus_mode = mode;
        raise_refresh(device);
      }
    }
  }
  const bool af = s.app_control == 1 && s.movie_mode != 2 && read && s.focus_mode > 1;
  // The change is announced only when support flips, while the capture capability is re-evaluated
  // on every call, including after a failed read.
  if (device.camera.autofocus.is_supported != af) {
    device.camera.autofocus.is_supported = af;
    mtpdevice_set_changed(device, CAMERAUPDATEFLAG_Autofocus);
  }
  mtpsigma_update_capture_capability(device);
}

// The three reads are independent: a failure in one does not stop the others, and each raises its
// own refresh.
void mtpsigma_refresh_settings(mtpdevice_t& device) {
  mtpsigma_read_camera_data(device);
  mtpsigma_read_ranges(device);
  mtpsigma_read_focus_mode(device);
}

// --- bindings ---------------------------------------------------------------------------

void mtpsigma_bind_properties(mtpdevice_t& device) {
  struct Row {
    uint8_t type;
    mtpcameraproperty_refresh_fn refresh;
    mtpcameraproperty_set_index_fn set;
    bool increment;
  };
  const Row rows[] = {
      {CAMERAPROPERTYTYPE_Aperture, mtpsigma_refresh_exposure, mtpsigma_set_exposure, true},
      {CAMERAPROPERTYTYPE_ShutterSpeed, mtpsigma_refresh_exposure, mtpsigma_set_exposure, true},
      {CAMERAPROPERTYTYPE_ISO, mtpsigma_refresh_exposure, mtpsigma_set_exposure, true},
      {CAMERAPROPERTYTYPE_Exposure, mtpsigma_refresh_exposure, mtpsigma_set_exposure, true},
      {CAMERAPROPERTYTYPE_Quality, mtpsigma_refresh_choice, mtpsigma_set_choice, true},
      {CAMERAPROPERTYTYPE_ProgramMode, mtpsigma_refresh_choice, mtpsigma_set_choice, true},
      {CAMERAPROPERTYTYPE_MeteringMode, mtpsigma_refresh_choice, mtpsigma_set_choice, true},
      {CAMERAPROPERTYTYPE_WhiteBalance, mtpsigma_refresh_choice, mtpsigma_set_choice, true},
      {CAMERAPROPERTYTYPE_DriveMode, mtpsigma_refresh_drivemode, mtpsigma_set_drivemode, true},
      {CAMERAPROPERTYTYPE_ColourTemperature, mtpsigma_refresh_colourtemp, mtpsigma_set_colourtemp, true},
      {CAMERAPROPERTYTYPE_FocusMode, mtpsigma_refresh_focusmode, mtpsigma_set_focusmode, false},
      {CAMERAPROPERTYTYPE_Storage, mtpsigma_refresh_storage, mtpsigma_set_storage, false},
      {CAMERAPROPERTYTYPE_ControlMode, mtpsigma_refresh_controlmode, mtpsigma_set_controlmode, false},
  };
  for (const Row& r : rows) {
    mtpcameraproperty_t& p = device.bindings[r.type];
    mtpcameraproperty_reset(p);
    p.refresh = r.refresh;
    p.set_index = r.set;
    p.increment = r.increment ? mtpsigma_increment : nullptr;
    p.compute_str = mtpgeneric_compute_str;
  }
}

// --- exposure ----------------------------------------------------------------------------

bool mtpsigma_refresh_exposure(mtpdevice_t& device, mtpcameraproperty_t& prop) {
  const mtpsigma_t& s = device.sigma;
  const ExposureRow* row = exposure_row(prop.base->type);
  if (row == nullptr || s.camera_data[0] != 1) return false;
  const uint8_t current = s.camera_data[row->byte];
  const mtpsigma_range_t& range = s.ranges[row->range];
  const bool iso = row->type == CAMERAPROPERTYTYPE_ISO;
  Stringarray texts;
  array_t<int32_t> raw;
  array_init(raw);
  String text;
  if (range.present && range.has_range) {
    // Range values are fixed point with 256 units per stop. A missing step is taken as a third of
    // a stop.
    const double lo = range.minimum / 256.0;
    const double span = range.maximum / 256.0 - lo;
    const double step = range.step > 0 ? range.step / 256.0 : 1.0 / 3.0;
    // The step count is rounded and the span divided evenly again, which absorbs an inexact step.
    // Limits 512 and 1536 are 2 and 6 stops; a step of 85 is 0.332, 4 / 0.332 is 12.05, so n is 12
    // and the points lie exactly a third apart, ending on the maximum.
    int64_t n = int64_t(std::llround(span / step));
    if (n < 1) n = 1;
    if (n > 200) n = 200;
    if (iso) {
      stringarray_append(texts, "Auto"_str);
      // Auto uses 256 because real codes are bytes up to 255 and cannot collide with it. It must
      // come first, since the selection below uses index 0 for it.
      array_push(raw, int32_t(256));
    }
    String last;
    bool have_last = false;
    for (int64_t i = 0; i <= n; ++i) {
      const uint8_t code = mtpsigma_apex_to_code(lo + double(i) * span / double(n), row->offset);
      if (!mtpsigma_value_text(row->type, code, text)) continue;
      // Neighbouring points can snap to the same nominal text, for example several times beyond
      // the end of the shutter table. Only the first is listed, with its code.
      if (have_last && string_eq(text, last)) continue;
      stringarray_append(texts, text);
      array_push(raw, int32_t(code));
      string_assign(last, text);
      have_last = true;
    }
    install(device, prop, texts, raw);
    array_free(raw);
    const uint64_t count = stringarray_size(prop.base->range);
    // Camera-data byte 3 is nonzero while automatic ISO is active. The ISO code is then ignored
    // and the Auto entry selected.
    if (iso && s.camera_data[3] != 0 && count > 0) return mtpcameraproperty_set_value(prop, device, 0, true);
    // Picks the entry whose code is numerically closest to the camera's. An exact match has
    // distance 0; otherwise, such as for a half-stop code absent from the thirds list, a neighbour
    // is shown. Auto is skipped because a manual ISO must not select it.
    int64_t best = -1;
    int32_t best_d = 0;
    for (uint64_t i = 0; i < array_size(prop.raw_values); ++i) {
      const int32_t v = *array_at(prop.raw_values, i);
      if (iso && v == 256) continue;
      const int32_t dist = std::abs(v - int32_t(current));
      if (best < 0 || dist < best_d) {
        best = int64_t(i);
        best_d = dist;
      }
    }
    if (best < 0) mtpcameraproperty_clear_value(prop, device, true);
    else mtpcameraproperty_set_value(prop, device, uint64_t(best), true);
    return true;
  }
  if (!mtpsigma_value_text(row->type, current, text)) {
    array_free(raw);
    return false;
  }
  stringarray_append(texts, text);
  install(device, prop, texts, raw);
  array_free(raw);
  mtpcameraproperty_set_value(prop, device, 0, false);
  return true;
}

// Translates the list index back into the code stored by the refresh. The cache is not altered
// here; on success the raised flags request a refresh.
bool mtpsigma_set_exposure(mtpdevice_t& device, mtpcameraproperty_t& prop, uint64_t index) {
  const ExposureRow* row = exposure_row(prop.base->type);
  if (row == nullptr || index >= array_size(prop.raw_values)) return false;
  const int32_t code = *array_at(prop.raw_values, index);
  bool ok;
  // Automatic ISO is switched on through its own field, 3, while a manual code goes through the
  // separate ISO writer. Sending 256 down the ordinary path would be cut to 0 by the byte cast.
  if (row->type == CAMERAPROPERTYTYPE_ISO && code == 256)
    ok = mtpsigma_write_group(device, MTPSIGMA_OP_SetCamDataGrp1, 0, 3, 1);
  else if (row->type == CAMERAPROPERTYTYPE_ISO)
    ok = mtpsigma_write_iso(device, uint8_t(code));
  else
    ok = mtpsigma_write_group(device, MTPSIGMA_OP_SetCamDataGrp1, 0, row->field, uint8_t(code));
  if (ok) raise_refresh(device);
  return ok;
}

// --- choices -------------------------------------------------------------------------------

bool mtpsigma_refresh_choice(mtpdevice_t& device, mtpcameraproperty_t& prop) {
  const mtpsigma_t& s = device.sigma;
  const ChoiceRow* row = choice_row(prop.base->type);
  if (row == nullptr || s.camera_data[0] != 1) return false;
  Stringarray texts;
  array_t<int32_t> raw;
  array_init(raw);
  String text;
  for (uint8_t i = 0; i < row->count; ++i) {
    if (!mtpsigma_value_text(row->type, row->codes[i], text)) continue;
    stringarray_append(texts, text);
    array_push(raw, int32_t(row->codes[i]));
  }
  install(device, prop, texts, raw);
  array_free(raw);
  uint8_t current = s.camera_data[row->byte];
  // List codes are 1 to 4, so any high bits would make the search fail.
  if (row->type == CAMERAPROPERTYTYPE_ProgramMode) current &= 0x0F;
  const bool writable = writable_choice(device);
  uint64_t index = 0;
  if (array_find(prop.raw_values, int32_t(current), &index)) mtpcameraproperty_set_value(prop, device, index, writable);
  else mtpcameraproperty_clear_value(prop, device, writable);
  return true;
}

// Serves all four choice types; the table row supplies the block and field of the group 2 write.
bool mtpsigma_set_choice(mtpdevice_t& device, mtpcameraproperty_t& prop, uint64_t index) {
  const ChoiceRow* row = choice_row(prop.base->type);
  if (row == nullptr || index >= array_size(prop.raw_values)) return false;
  const bool ok = mtpsigma_write_group(device, MTPSIGMA_OP_SetCamDataGrp2, row->block, row->field,
                                       uint8_t(*array_at(prop.raw_values, index)));
  if (ok) raise_refresh(device);
  return ok;
}

// --- drive mode ----------------------------------------------------------------------------

bool mtpsigma_refresh_drivemode(mtpdevice_t& device, mtpcameraproperty_t& prop) {
  const mtpsigma_t& s = device.sigma;
  if (s.camera_data[0] != 1) return false;
  Stringarray texts;
  array_t<int32_t> raw;
  array_init(raw);
  // The raw value is the table index, not the drive code, because the three continuous entries
  // share drive code 2.
  for (int32_t i = 0; i < 7; ++i) {
    string_t t;
    string_init_cstr(t, kDrive[i].text);
    stringarray_append(texts, t);
    string_free(t);
    array_push(raw, i);
  }
  install(device, prop, texts, raw);
  array_free(raw);
  const int32_t entry = mtpsigma_drive_entry(s.camera_data[8], s.camera_data[11]);
  if (entry < 0) mtpcameraproperty_clear_value(prop, device, writable_choice(device));
  else mtpcameraproperty_set_value(prop, device, uint64_t(entry), writable_choice(device));
  return true;
}

bool mtpsigma_set_drivemode(mtpdevice_t& device, mtpcameraproperty_t& prop, uint64_t index) {
  uint8_t drive = 0, speed = 0;
  // An index above 6 is mapped to 7 before narrowing to 32 bits; otherwise 4294967296 would become
  // 0 and pass as Single. The name lookup is valid only after this check.
  if (!mtpsigma_drive_codes(uint32_t(index > 6 ? 7 : index), &drive, &speed)) return false;
  const char* name = kDrive[index].text;
  bool ok = mtpsigma_write_group(device, MTPSIGMA_OP_SetCamDataGrp2, 0, 0, drive);
  mtpdevice_log(device, LOGLEVEL_Info, "Sigma set drive mode '%s': DriveMode=0x%02x %s", name, drive,
                ok ? "ok" : "failed");
  if (!ok) return false;
  // The speed lives in another group and needs a second write, after the drive code. Entries
  // without a speed skip it, leaving the camera's speed setting alone. Flags are raised only once
  // every needed write has succeeded.
  if (speed != 0) {
    ok = mtpsigma_write_group(device, MTPSIGMA_OP_SetCamDataGrp4, 0, 7, speed);
    mtpdevice_log(device, LOGLEVEL_Info, "Sigma set drive mode '%s': ContinuousSpeed=0x%02x %s", name, speed,
                  ok ? "ok" : "failed");
    if (!ok) return false;
  }
  raise_refresh(device);
  return true;
}

// --- colour temperature --------------------------------------------------------------------

bool mtpsigma_refresh_colourtemp(mtpdevice_t& device, mtpcameraproperty_t& prop) {
  const mtpsigma_t& s = device.sigma;
  if (s.camera_data[0] != 1) return false;
  // A value of 0 means that no temperature was read, since both bytes start at zero in the
  // snapshot.
  const uint32_t current = uint32_t(s.camera_data[14] | s.camera_data[15] << 8);
  const mtpsigma_range_t& r = s.ranges[4];
  Stringarray texts;
  array_t<int32_t> raw;
  array_init(raw);
  String text;
  int32_t spacing = 0;
  if (r.present && r.has_range && mtpsigma_colourtemp_spacing(r.minimum, r.maximum, r.step, &spacing)) {
    // These limits are whole kelvin, not the 256ths used by the exposure ranges. The maximum
    // itself is listed only if the spacing divides the span evenly.
    for (int32_t k = r.minimum; k <= r.maximum; k += spacing) {
      string_printf(text, "%dK", k);
      stringarray_append(texts, text);
      array_push(raw, k);
    }
    install(device, prop, texts, raw);
    array_free(raw);
    // With a known range the list remains usable although no entry can be selected; without a
    // range the same case leaves nothing to show and returns false.
    if (current == 0) {
      mtpcameraproperty_clear_value(prop, device, true);
      return true;
    }
    int64_t best = -1;
    int64_t best_d = 0;
    for (uint64_t i = 0; i < array_size(prop.raw_values); ++i) {
      // The list may be coarser than the camera's own steps. With entries 40 apart, 5610 selects
      // 5600 rather than 5640.
      const int64_t dist = std::llabs(int64_t(*array_at(prop.raw_values, i)) - int64_t(current));
      if (best < 0 || dist < best_d) {
        best = int64_t(i);
        best_d = dist;
      }
    }
    if (best >= 0) mtpcameraproperty_set_value(prop, device, uint64_t(best), true);
    return true;
  }
  if (current == 0) {
    array_free(raw);
    return false;
  }
  string_printf(text, "%uK", current);
  stringarray_append(texts, text);
  install(device, prop, texts, raw);
  array_free(raw);
  mtpcameraproperty_set_value(prop, device, 0, false);
  return true;
}

bool mtpsigma_set_colourtemp(mtpdevice_t& device, mtpcameraproperty_t& prop, uint64_t index) {
  if (index >= array_size(prop.raw_values)) return false;
  const int32_t kelvin = *array_at(prop.raw_values, index);
  // The value travels as 16 bits, so anything larger would be truncated, and 0 is reserved for an
  // unknown temperature.
  if (kelvin < 1 || kelvin > 65535) return false;
  const bool ok = mtpsigma_write_group16(device, MTPSIGMA_OP_SetCamDataGrp5, 0, 1, uint16_t(kelvin));
  mtpdevice_log(device, LOGLEVEL_Info, "Sigma colour temperature: %dK %s", kelvin, ok ? "set" : "FAILED");
  if (ok) raise_refresh(device);
  return ok;
}

// --- focus mode, storage, control mode ------------------------------------------------------

bool mtpsigma_refresh_focusmode(mtpdevice_t& device, mtpcameraproperty_t& prop) {
  const mtpsigma_t& s = device.sigma;
  Stringarray texts;
  array_t<int32_t> raw;
  array_init(raw);
  String text;
  for (uint8_t code = 1; code <= 4; ++code) {
    bool listed = false;
    // Walking the codes 1 to 4 gives a fixed order whatever order the camera reports, and drops
    // duplicates. The second limit keeps the index inside the four cached bytes if the reported
    // count is larger.
    for (uint8_t i = 0; i < s.focus_mode_count && i < 4; ++i) listed = listed || s.focus_modes[i] == code;
    if (!listed || !mtpsigma_value_text(CAMERAPROPERTYTYPE_FocusMode, code, text)) continue;
    stringarray_append(texts, text);
    array_push(raw, int32_t(code));
  }
  // Without a usable mode list, the current mode becomes the only entry. If that has no text
  // either, the refresh fails.
  if (array_is_empty(raw)) {
    if (!mtpsigma_value_text(CAMERAPROPERTYTYPE_FocusMode, s.focus_mode, text)) {
      array_free(raw);
      return false;
    }
    stringarray_append(texts, text);
    array_push(raw, int32_t(s.focus_mode));
  }
  install(device, prop, texts, raw);
  array_free(raw);
  uint64_t index = 0;
  // A current mode missing from the list falls back to the first entry. The value is writable only
  // with app control and more than one reported mode.
  if (!array_find(prop.raw_values, int32_t(s.focus_mode), &index)) index = 0;
  mtpcameraproperty_set_value(prop, device, index, s.focus_mode_count > 1 && s.app_control == 1);
  return true;
}

bool mtpsigma_set_focusmode(mtpdevice_t& device, mtpcameraproperty_t& prop, uint64_t index) {
  if (index >= array_size(prop.raw_values)) return false;
  const uint8_t code = uint8_t(*array_at(prop.raw_values, index));
  // While the camera has control, app permission is taken just for this write. It is handed back
  // before the result is examined, so a failed write also restores it. Argument 0 requests app
  // control and 1 returns it, as in mtpsigma_set_controlmode.
  const bool borrow = device.sigma.app_control == 0;
  if (borrow) mtpsigma_set_permission(device, 0);
  const bool ok = mtpsigma_write_entry(device, MTPSIGMA_OP_SetCamDataGroupFocus, 1, 1, code);
  if (borrow) mtpsigma_set_permission(device, 1);
  mtpdevice_log(device, LOGLEVEL_Info, "Sigma set focus mode = %u: %s", code, ok ? "ok" : "FAILED");
  if (!ok) return false;
  // Caching the accepted mode lets the refresh show it at once, and the next read of the same mode
  // then counts as unchanged.
  device.sigma.focus_mode = code;
  raise_refresh(device);
  return true;
}

bool mtpsigma_refresh_storage(mtpdevice_t& device, mtpcameraproperty_t& prop) {
  Stringarray texts;
  stringarray_append(texts, "Disk"_str);
  stringarray_append(texts, "Buffer"_str);
  array_t<int32_t> raw;
  array_init(raw);
  install(device, prop, texts, raw);
  array_free(raw);
  // The index carries the meaning, 0 for Disk and 1 for Buffer, so no raw values are needed. The
  // device's storage stays Disk in both cases; only hold_on_camera tells them apart.
  mtpcameraproperty_set_value(prop, device, device.sigma.hold_on_camera ? 1 : 0, true);
  device.storage = CAMERASTORAGE_Disk;
  return true;
}

// Changes driver state only and sends nothing to the camera. Selecting the current entry succeeds
// without a flag, and because the two choices never change, only the values need refreshing.
bool mtpsigma_set_storage(mtpdevice_t& device, mtpcameraproperty_t& prop, uint64_t index) {
  if (index > 1) return false;
  const uint8_t hold = index == 1 ? 1 : 0;
  if (hold != device.sigma.hold_on_camera) {
    device.sigma.hold_on_camera = hold;
    mtpdevice_log(device, LOGLEVEL_Info, "Sigma storage: %s",
                  hold ? "Buffer, images are held on the camera" : "Disk, downloading the images held on the camera");
    mtpdevice_raise_flags(device, MTPDEVICEFLAG_PropertyValues);
  }
  return true;
}

bool mtpsigma_refresh_controlmode(mtpdevice_t& device, mtpcameraproperty_t& prop) {
  Stringarray texts;
  stringarray_append(texts, CameraControlMode_to_string(CAMERACONTROLMODE_App));
  stringarray_append(texts, CameraControlMode_to_string(CAMERACONTROLMODE_Camera));
  array_t<int32_t> raw;
  array_init(raw);
  // The raw values are app_control states in list order, so index 0 stores 1 and index 1 stores 0,
  // the reverse of the index.
  array_push(raw, int32_t(1));
  array_push(raw, int32_t(0));
  install(device, prop, texts, raw);
  array_free(raw);
  mtpcameraproperty_set_value(prop, device, device.sigma.app_control ? 0 : 1, true);
  return true;
}

bool mtpsigma_set_controlmode(mtpdevice_t& device, mtpcameraproperty_t& prop, uint64_t index) {
  if (index >= array_size(prop.raw_values)) return false;
  const uint8_t b = uint8_t(*array_at(prop.raw_values, index));
  // The permission argument is inverted against app_control: 0 gives control to the app and 1 to
  // the camera. The cached state changes only after the camera accepts, so a refusal leaves the
  // driver consistent with it.
  if (!mtpsigma_set_permission(device, b == 1 ? 0 : 1)) return false;
  device.sigma.app_control = b;
  mtpdevice_log(device, LOGLEVEL_Info, "Sigma control mode: %s", string_cstr(CameraControlMode_to_string(b)));
  raise_refresh(device);
  mtpsigma_update_capture_capability(device);
  return true;
}

// Moves the selection by step entries and clamps at both ends: with 5 entries, index 3 and step 4,
// the target 7 becomes 4. It fails if nothing is selected, the list is empty or the value is
// read-only.
bool mtpsigma_increment(mtpdevice_t& device, mtpcameraproperty_t& prop, int32_t step) {
  const cameraproperty_t& p = *prop.base;
  const int64_t count = int64_t(stringarray_size(p.range));
  if (prop.set_index == nullptr || !p.writable || p.index < 0 || count == 0) return false;
  int64_t target = int64_t(p.index) + step;
  if (target < 0) target = 0;
  if (target > count - 1) target = count - 1;
  // Already at the limit counts as success, without sending the same value to the camera again.
  if (target == p.index) return true;
  return prop.set_index(device, prop, uint64_t(target));
}
