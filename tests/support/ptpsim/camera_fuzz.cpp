// Fuzz cases of what a camera says to a device session (see camera_fuzz.h).
#include "ob_test/camera_fuzz.h"

#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "ob/core/core_vocab.h"
#include "ob/db/db_connection.h"
#include "ob/db/db_scripts.h"
#include "ob/db/schema_context.h"
#include "ob/mtp/mtp_canon.h"
#include "ob/mtp/mtp_context.h"
#include "ob/mtp/mtp_device.h"
#include "ob/mtp/mtp_generic.h"
#include "ob/mtp/mtp_ptpcodes.h"
#include "ob_test/canon_personality.h"
#include "ob_test/fake_clock.h"
#include "ob_test/fujifilm_personality.h"
#include "ob_test/nikon_personality.h"
#include "ob_test/ptp_responder.h"

namespace ob_test {

namespace {

namespace fs = std::filesystem;
// Raw little-endian wire bytes of one answer, before they are copied into an mtpbuffer_t.
typedef std::vector<uint8_t> Bytes;

// --- the session settings while a rig exists -------------------------------------------

std::string& photos_folder() {
  static std::string s;
  return s;
}
std::string& fallback_folder() {
  static std::string s;
  return s;
}
// Next number for name_photo to hand out. empty_folders puts it back to 1, so the numbers in one
// case do not depend on the cases run before it.
uint32_t& sequence() {
  static uint32_t n = 1;
  return n;
}
// A photo with a primary takes over the primary's sequence and batch numbers, and the counter
// stays where it is. For example, with the counter at 5, a lone photo gets 5 and a second file of
// the same shot gets 5 too, leaving 6 for the next one.
void name_photo(camera_t& camera, const ob::PhotoRecord* primary, ob::PhotoRecord& photo) {
  photo.sequence_num = primary != nullptr ? primary->sequence_num : sequence()++;
  photo.batch_num = primary != nullptr ? primary->batch_num : camera.batch_num;
  string_assign(photo.computed_name, photo.original_path);
}
void download_path(string_t& out) { string_set_cstr(out, photos_folder().c_str()); }
void fallback_path(string_t& out) { string_set_cstr(out, fallback_folder().c_str()); }
// Seven hooks stay null, and the last three decide name, folder and fallback folder. The device
// layer is given the address of this table, so it must live at least as long as the rig, which a
// namespace constant does.
const mtpsessionsettings_t kSettings = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                        name_photo, download_path, fallback_path};

// --- one device session against one body -------------------------------------------------

struct Session {
  // The responder sits on the heap so that the pointer from cam->user(), which the device keeps
  // for its callbacks, refers to an object that does not move.
  explicit Session(PtpPersonality personality) : cam(std::make_unique<PtpResponder>(std::move(personality))) {
    mtpdevice_init(dev);
  }
  ~Session() {
    // What a case leaves queued is dropped, as a closed session's owner does.
    array_clear(dev.completed_tasks);
    // Queues are emptied and objects marked acknowledged while dev is still set up, because
    // mtpdevice_free ends the life of the lists walked here.
    array_clear(dev.pending_downloads);
    for (uint64_t i = 0; i < array_size(dev.objects_list); ++i)
      (*array_at(dev.objects_list, i))->is_acknowledged = true;
    mtpdevice_free(dev);
  }
  // The responder's session is opened first, then the callbacks are hooked up, then the driver
  // talks to it. False means the driver turned the camera down, which the run methods count as a
  // passed case, since malformed answers may well be refused.
  bool connect() {
    cam->open_session();
    if (!mtpdevice_setup(dev, PtpResponder::cb_execute, PtpResponder::cb_read, PtpResponder::cb_write,
                         PtpResponder::cb_has_activity, PtpResponder::cb_next_event, PtpResponder::cb_arm_latch,
                         cam->user()))
      return false;
    return mtpdevice_connect(dev);
  }
  // Update passes with the poll timer run out each time.
  void poll(int passes) {
    for (int i = 0; i < passes; ++i) {
      // Sleeping before the update is what makes the timer due: each pass finds at least 1100 ms
      // gone by. With the fake clock from camera_fuzz_start this costs no real time.
      time_sleep(1100, TIMEUNIT_Milliseconds);
      mtpdevice_update(dev);
    }
  }
  void downloads() {
    // The cap of 16 steps keeps a download that makes no progress from hanging the case. Entries
    // may therefore still be pending afterwards, and the count check at the end of run_session
    // allows for that.
    for (int i = 0; i < 16 && !array_is_empty(dev.pending_downloads); ++i) mtpdevice_download_step(dev);
  }
  // Members are destroyed after the destructor body, so the responder is still there while
  // mtpdevice_free runs and may call back into it.
  std::unique_ptr<PtpResponder> cam;
  mtpdevice_t dev;
};

// Each case starts from empty folders and the first sequence number: the names
// a download takes depend on what is there, and a saved input must repeat on
// its own.
void empty_folders() {
  sequence() = 1;
  // The error_code overloads do not throw, and a folder that does not exist yet is no error for
  // remove_all. The folders are not made again here.
  std::error_code ec;
  fs::remove_all(photos_folder(), ec);
  fs::remove_all(fallback_folder(), ec);
}

// Every camera property's value is one of its range, or none.
bool values_in_range(const mtpdevice_t& dev, std::string& why) {
  for (uint8_t type = 0; type < CAMERA_NUM_PROPERTIES; ++type) {
    const cameraproperty_t& p = dev.camera.properties[type];
    // The index is signed and -1 means no value, so the sign is tested before the cast to
    // unsigned. With a range of 3 entries, -1 to 2 pass and 3 fails; with an empty range just -1
    // passes.
    if (p.index < -1 || (p.index >= 0 && uint64_t(p.index) >= stringarray_size(p.range))) {
      why = "camera property " + std::to_string(type) + " has index " + std::to_string(p.index) + " of " +
            std::to_string(stringarray_size(p.range));
      return false;
    }
  }
  return true;
}

// --- property descriptions --------------------------------------------------------------

const uint16_t kDataTypes[] = {
    MTPDATATYPE_INT8,   MTPDATATYPE_UINT8,   MTPDATATYPE_INT16,  MTPDATATYPE_UINT16, MTPDATATYPE_INT32,
    MTPDATATYPE_UINT32, MTPDATATYPE_INT64,   MTPDATATYPE_UINT64, MTPDATATYPE_INT128, MTPDATATYPE_UINT128,
    MTPDATATYPE_STR,    MTPDATATYPE_AUINT8,  MTPDATATYPE_AINT16, MTPDATATYPE_AUINT16, MTPDATATYPE_AUINT32,
    MTPDATATYPE_AINT64, MTPDATATYPE_ASTR,    0};

// Appends the low n bytes of v, lowest first: put(b, 0x1234, 2) adds 34 12. n must not exceed 8,
// since a shift by 64 or more is undefined for a 64-bit value.
void put(Bytes& b, uint64_t v, int n) {
  for (int i = 0; i < n; ++i) b.push_back(uint8_t(v >> (8 * i)));
}

// Small numbers mostly (they meet the drivers' tables), any at times.
uint64_t number(FuzzChoices& in) {
  // A quarter of the draws each go to 0..7, 0..65535, a full 64-bit value and a full 32-bit value.
  // Callers cut the result down to the width they need.
  switch (in.below(4)) {
    case 0: return in.below(8);
    case 1: return in.below(0x10000);
    case 2: return uint64_t(in.next()) << 32 | in.next();
    default: return in.next();
  }
}

void put_text(FuzzChoices& in, Bytes& b) {
  // Draws 0 to 10 write an honest count byte; 11 writes any byte instead, so the count can be too
  // large or too small for the 11 units that follow.
  const uint32_t units = in.below(12);
  b.push_back(uint8_t(units == 11 ? in.next() : units));  // at times a count the bytes lack
  for (uint32_t i = 0; i < units; ++i) {
    const uint32_t kind = in.below(4);
    // The last unit is the terminating zero that a PTP string counts in its length. The others are
    // mostly characters from '0' to 'z', and about one in four is any 16-bit unit, surrogates and
    // early zeros included. With units at 3 the result is one count byte, two characters and a
    // zero: 7 bytes.
    const uint16_t unit = i + 1 == units ? 0 : kind == 0 ? uint16_t(in.next()) : uint16_t('0' + in.below(75));
    put(b, unit, 2);
  }
}

// Zero stands for everything that has no fixed width. put_value deals with strings, arrays and
// type 0 before asking, so there it means an unknown type code, for which no bytes are written.
int scalar_width(uint16_t type) {
  switch (type) {
    case MTPDATATYPE_INT8: case MTPDATATYPE_UINT8: return 1;
    case MTPDATATYPE_INT16: case MTPDATATYPE_UINT16: return 2;
    case MTPDATATYPE_INT32: case MTPDATATYPE_UINT32: return 4;
    case MTPDATATYPE_INT64: case MTPDATATYPE_UINT64: return 8;
    case MTPDATATYPE_INT128: case MTPDATATYPE_UINT128: return 16;
    default: return 0;
  }
}

// One value of `type` as a camera sends it.
void put_value(FuzzChoices& in, uint16_t type, Bytes& b) {
  // Strings must be picked out before the array test below: the PTP string type is 0xFFFF, which
  // has the 0x4000 bit set as well.
  if (type == MTPDATATYPE_STR) return put_text(in, b);
  if (type == 0) {
    // Type 0 has no defined layout, so zero to three loose bytes stand in for the value.
    for (uint32_t i = in.below(4); i > 0; --i) b.push_back(uint8_t(in.next()));
    return;
  }
  if ((type & 0x4000) != 0) {
    const uint32_t count = in.below(8);
    // Draws 0 to 6 give a true count. A draw of 7 writes any 32-bit count with six elements behind
    // it, so a reader that believes the count runs off the end.
    put(b, count == 7 ? in.next() : count, 4);  // at times a count the bytes lack
    // Clearing the 0x4000 bit turns an array type into its element type, as 0x4004 becomes 0x0004.
    // String arrays need the explicit case because the string type does not follow that pattern.
    // The element is not an array again, so the recursion goes one level deep.
    const uint16_t element = type == MTPDATATYPE_ASTR ? uint16_t(MTPDATATYPE_STR) : uint16_t(type & 0xBFFF);
    for (uint32_t i = 0; i < std::min<uint32_t>(count, 6); ++i) put_value(in, element, b);
    return;
  }
  const int width = scalar_width(type);
  const uint64_t v = number(in);
  // For 128-bit types the number fills the low 8 bytes and the line below pads the high 8 with
  // zeros, which keeps put within its limit of 8.
  put(b, v, std::min(width, 8));
  if (width > 8) put(b, 0, width - 8);
}

// Cuts the bytes short or flips one of them, now and then.
void damage(FuzzChoices& in, Bytes& b) {
  // Six of eight draws leave the bytes alone, so that most answers get past the first checks of a
  // parser. The + 1 lets a cut keep the full length and keeps the bound above zero for empty
  // input.
  switch (in.below(8)) {
    case 0: b.resize(in.below(uint32_t(b.size()) + 1)); break;
    case 1:
      if (!b.empty()) b[in.below(uint32_t(b.size()))] ^= uint8_t(1u << in.below(8));
      break;
    default: break;
  }
}

struct Description {
  Bytes desc;   // GetDevicePropDesc
  Bytes value;  // GetDevicePropValue
};

// Fields are written in the order of the PTP property description: code, type, get/set, factory
// value, current value, form flag, form data. Damage comes last, once the layout is complete, so a
// cut can fall in any field.
Description describe(FuzzChoices& in, uint16_t code) {
  Description d;
  // The table has 18 entries and the bound is 19, so the one extra draw selects a type code of any
  // value.
  const uint32_t pick = in.below(uint32_t(std::size(kDataTypes)) + 1);
  const uint16_t type = pick < std::size(kDataTypes) ? kDataTypes[pick] : uint16_t(in.next());
  // One time in 16 the description names some other property than the one asked for.
  put(d.desc, in.below(16) == 0 ? uint16_t(in.next()) : code, 2);
  put(d.desc, type, 2);
  d.desc.push_back(uint8_t(in.below(3)));  // get/set, 2 is neither
  put_value(in, type, d.desc);             // factory value
  Bytes current;
  // The current value is generated once and used in both answers, so the description and the plain
  // value agree unless damage below changes one of them.
  put_value(in, type, current);
  d.desc.insert(d.desc.end(), current.begin(), current.end());
  const uint32_t form = in.below(4);
  // Form 0 has no data, 1 is a range of three values (minimum, maximum, step) and 2 is a counted
  // list. Draw 3 writes any flag byte with nothing behind it, so it may announce a form whose data
  // is absent.
  d.desc.push_back(uint8_t(form == 3 ? in.next() : form));
  if (form == 1) {
    for (int i = 0; i < 3; ++i) put_value(in, type, d.desc);
  } else if (form == 2) {
    // Draws 0 to 8 are true counts; 9 writes any 16-bit count followed by eight values.
    const uint32_t count = in.below(10);
    put(d.desc, count == 9 ? in.next() : count, 2);
    for (uint32_t i = 0; i < std::min<uint32_t>(count, 8); ++i) put_value(in, type, d.desc);
  }
  damage(in, d.desc);
  d.value = current;
  // Damaged apart from the description, so one answer can be intact while the other is cut or
  // flipped.
  damage(in, d.value);
  return d;
}

// VENDOR_Count is the bound for the draw in run_properties. A body added before it also needs a
// case in that switch, or the default turns it into a Fujifilm.
enum Vendor : uint32_t { VENDOR_Nikon, VENDOR_Canon, VENDOR_Fujifilm, VENDOR_Count };

// The body's bytes for a Canon GetEvent: value and allowed-value records of
// any bytes for the codes the driver knows.
void queue_canon_records(FuzzChoices& in, CanonCamera& canon) {
  static const uint16_t kCodes[] = {0xD101, 0xD102, 0xD103, 0xD104, 0xD105, 0xD106, 0xD107, 0xD108, 0xD109,
                                    0xD111, 0xD112, 0xD11C, 0xD120, 0xD17C, 0xD1B0, 0xD1B1, 0xD1B2, 0xD1B8,
                                    0xD1BA, 0xD1BF, 0xD1D3};
  // Up to four records, which wait in the camera's queue until the driver next asks for events.
  // Their headers are well formed; it is the values that vary, so the value decoders are reached
  // rather than stopped at the framing.
  for (uint32_t n = in.below(5); n > 0; --n) {
    const uint16_t code = kCodes[in.below(uint32_t(std::size(kCodes)))];
    Bytes bytes;
    // Up to 23 bytes, regardless of what the code normally carries. Taking the low byte of
    // number() makes small bytes more common than an even draw would.
    for (uint32_t i = in.below(24); i > 0; --i) bytes.push_back(uint8_t(number(in)));
    if (in.below(2) == 0) {
      canon.queue(canon_prop_raw(code, bytes));
    } else {
      std::vector<uint32_t> values;
      for (uint32_t i = in.below(6); i > 0; --i) values.push_back(uint32_t(number(in)));
      canon.queue(canon_avail_list(code, values));
    }
  }
}

// --- session answers --------------------------------------------------------------------

// What the camera's answer to one data-in phase becomes.
void rewrite(FuzzChoices& in, mtpbuffer_t& payload) {
  // Works on a copy, because the payload is reset before the changed bytes are written back.
  Bytes b(mtpbuffer_ptr(payload), mtpbuffer_ptr(payload) + mtpbuffer_num_bytes(payload));
  switch (in.below(8)) {
    case 0: b.resize(in.below(uint32_t(b.size()) + 1)); break;
    case 1:
      // One to four bytes are XORed with any value; the same byte may be hit twice.
      for (uint32_t i = 1 + in.below(4); i > 0 && !b.empty(); --i)
        b[in.below(uint32_t(b.size()))] ^= uint8_t(in.next());
      break;
    case 2:
      // A count or size field made large: the first word of every array.
      if (b.size() >= 4) {
        // The bound of size - 3 leaves room for the 4-byte write: with 4 bytes the offset can only
        // be 0, with 10 bytes it is at most 6.
        const uint32_t at = in.below(2) == 0 ? 0 : in.below(uint32_t(b.size()) - 3);
        // Either the largest 32-bit count, which tends to overflow when multiplied by an element
        // size, or a value just above 16 million, which does not overflow but is far more than the
        // payload holds.
        const uint32_t v = in.below(2) == 0 ? 0xFFFFFFFFu : 0x01000000u + in.below(16);
        std::memcpy(b.data() + at, &v, 4);
      }
      break;
    case 3:
      for (uint32_t i = 1 + in.below(12); i > 0; --i) b.push_back(uint8_t(in.next()));
      break;
    case 4: {
      // The answer is replaced by 0 to 63 bytes that owe nothing to the original.
      b.assign(in.below(64), 0);
      for (uint8_t& x : b) x = uint8_t(in.next());
      break;
    }
    default: return;  // kept
  }
  mtpbuffer_reset(payload);
  uint8_t* p = nullptr;
  // Reserving at least one byte avoids asking for a zero-sized block; committing b.size() still
  // leaves an empty payload when everything was cut.
  if (!mtpbuffer_reserve(payload, b.empty() ? 1 : b.size(), &p)) return;
  if (!b.empty()) std::memcpy(p, b.data(), b.size());
  mtpbuffer_commit(payload, b.size());
}

// A small picture or file of any bytes: real cameras send JPEG, the probe and
// the decoders meet whatever comes.
Bytes object_bytes(FuzzChoices& in) {
  Bytes b;
  // The JPEG head and the end marker below are drawn independently, so a file can have both, just
  // one or neither around its 0 to 299 loose bytes.
  if (in.below(2) == 0) b = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0};
  for (uint32_t i = in.below(300); i > 0; --i) b.push_back(uint8_t(in.next()));
  if (in.below(2) == 0) b.insert(b.end(), {0xFF, 0xD9});
  return b;
}

// weakly_canonical resolves ".." and links before the comparison and copes with paths that do not
// exist, so "photos/../x" is not taken for a file in photos. The added "/" keeps a sibling such as
// "photos2" from matching the prefix "photos".
bool inside(const fs::path& file, const std::string& folder) {
  const std::string f = fs::weakly_canonical(file).string();
  const std::string root = fs::weakly_canonical(folder).string() + "/";
  return f.compare(0, root.size(), root) == 0;
}

// Saved photos lie in one of the folders and hold their size.
bool saved_photos_hold(const mtpdevice_t& dev, std::string& why) {
  for (uint64_t i = 0; i < array_size(dev.objects_list); ++i) {
    const mtpobject_t& o = **array_get(dev.objects_list, i);
    // Objects not marked saved make no promise about a file, so they are skipped.
    if (!o.is_saved) continue;
    const std::string path = string_cstr(o.photo.filename);
    if (!inside(path, photos_folder()) && !inside(path, fallback_folder())) {
      why = "photo saved outside the folders: " + path;
      return false;
    }
    std::error_code ec;
    // A missing file sets ec and fails the case as well. The size is held against the photo's own
    // num_bytes, not against what the camera reported.
    const uint64_t size = fs::file_size(path, ec);
    if (ec || size != o.photo.num_bytes) {
      why = "saved photo does not hold its size: " + path;
      return false;
    }
  }
  return true;
}

}  // namespace

// Paths are set before the table is handed over, since its callbacks read them whenever the driver
// asks. The two folders are not created here.
CameraFuzzRig::CameraFuzzRig(const std::string& folder) {
  photos_folder() = folder + "/photos";
  fallback_folder() = folder + "/fallback";
  mtpdevice_set_session_settings(&kSettings);
}

// Sessions are locals of the run methods, so none is left using the settings when they are
// withdrawn.
CameraFuzzRig::~CameraFuzzRig() { mtpdevice_set_session_settings(nullptr); }

// Returns false with the reason in why when a property index leaves its range. A camera that is
// refused at connect passes.
bool CameraFuzzRig::run_properties(FuzzChoices& in, std::string& why) {
  empty_folders();
  const uint32_t vendor = in.below(VENDOR_Count);
  // The personality's handler captures a pointer to this object, so it is declared ahead of the
  // session and outlives it.
  CanonCamera canon;
  PtpPersonality personality;
  switch (vendor) {
    case VENDOR_Nikon: personality = nikon_personality(NikonOptions(), std::make_shared<NikonState>()); break;
    case VENDOR_Canon:
      // Must be set before personality(), which strips the standard properties not named here.
      canon.standard_props = {MTPPROP_BatteryLevel, MTPPROP_ImageSize, MTPPROP_CompressionSetting};
      personality = canon.personality();
      break;
    default: personality = fujifilm_personality(FujifilmOptions(), std::make_shared<FujifilmState>()); break;
  }
  // The codes described anew: any the body lists, at times one it does not.
  std::map<uint16_t, Description> described;
  {
    // A throwaway responder built from a copy shows which properties the body lists; the
    // personality itself is still needed below.
    PtpResponder listing(personality);
    std::vector<uint16_t> codes;
    for (const auto& [code, p] : listing.properties) codes.push_back(code);
    for (uint32_t n = 1 + in.below(6); n > 0; --n) {
      // One time in eight, or when the body lists nothing, the code comes from 0x5000 to 0x501F
      // whether listed or not. A code drawn twice keeps its later description.
      const uint16_t code = in.below(8) == 0 || codes.empty() ? uint16_t(0x5000 + in.below(0x20))
                                                               : codes[in.below(uint32_t(codes.size()))];
      described[code] = describe(in, code);
    }
  }
  // The copy is taken before the assignment; otherwise the wrapper would end up calling itself.
  auto inner = personality.operation;
  personality.operation = [&described, inner](PtpResponder& r, const PtpRequest& q, uint16_t& rc) {
    const bool desc = q.op == MTPOP_GetDevicePropDesc, value = q.op == MTPOP_GetDevicePropValue;
    // Only the two property reads of a described code are answered from the prepared bytes.
    // Everything else goes to the body's own handler, and false is returned if it has none.
    if ((desc || value) && q.params->count > 0 && q.data != nullptr) {
      auto it = described.find(uint16_t(q.params->values[0]));
      if (it != described.end()) {
        const Bytes& b = desc ? it->second.desc : it->second.value;
        mtpbuffer_reset(*q.data);
        for (uint8_t x : b) mtpbuffer_write_uint8(*q.data, x);
        rc = MTPRESPONSE_OK;
        return true;
      }
    }
    return inner ? inner(r, q, rc) : false;
  };
  Session s(std::move(personality));
  // Queued before connecting, so they arrive with the first events. If the body also sends its
  // property dump then, the dump goes in front and these records overrule it.
  if (vendor == VENDOR_Canon) queue_canon_records(in, canon);
  if (!s.connect()) return true;
  ++connected;
  s.poll(2);
  if (!values_in_range(s.dev, why)) return false;
  // What reads the values: each step at most once, in the input's order.
  for (uint32_t n = in.below(6); n > 0; --n) {
    switch (in.below(8)) {
      case 0:
        mtpdevice_raise_flags(s.dev, MTPDEVICEFLAG_Battery | MTPDEVICEFLAG_PropertyValues);
        break;
      case 1: mtpdevice_enable_liveview(s.dev, in.below(2) == 0); break;
      case 2: mtpdevice_autofocus(s.dev, 7); break;
      case 3: mtpdevice_capture(s.dev, ""_str, 8); break;
      case 4: {
        const uint8_t type = in.below(2) == 0 ? CAMERAPROPERTYTYPE_Storage : CAMERAPROPERTYTYPE_Quality;
        const cameraproperty_t& p = s.dev.camera.properties[type];
        // This n hides the loop counter. The test for zero also keeps in.below from being given an
        // empty range.
        const uint32_t n = uint32_t(stringarray_size(p.range));
        if (n != 0) mtpdevice_set_camera_property(s.dev, type, stringarray_get(p.range, in.below(n)));
        break;
      }
      case 5: mtpdevice_format_cards(s.dev); break;
      case 6:
        if (vendor == VENDOR_Canon) queue_canon_records(in, canon);
        break;
      default: {
        // The camera says its properties changed.
        for (const auto& [code, d] : described) s.cam->queue_event(MTPEVENT_DevicePropChanged, code);
        break;
      }
    }
    s.poll(1);
    s.downloads();
    if (!values_in_range(s.dev, why)) return false;
  }
  return true;
}

// Covers storages, objects and downloads on a plain body, where run_properties covers property
// values. Returns false if a saved file is misplaced or of the wrong size, or if a started
// download goes uncounted.
bool CameraFuzzRig::run_session(FuzzChoices& in, std::string& why) {
  empty_folders();
  PtpPersonality personality;
  personality.extra_operations = {MTPOP_GetObjectPropsSupported, MTPOP_GetObjectPropValue};
  personality.operation = [](PtpResponder& r, const PtpRequest& q, uint16_t& rc) {
    if (q.data == nullptr) return false;
    if (q.op == MTPOP_GetObjectPropsSupported) {
      // The answer is a PTP array: a 32-bit count, then that many 16-bit codes, 8 bytes here.
      mtpbuffer_write_uint32(*q.data, 2);
      mtpbuffer_write_uint16(*q.data, MTPOBJECTPROP_PersistentUniqueObjectIdentifier);
      mtpbuffer_write_uint16(*q.data, 0xDC07);
      rc = MTPRESPONSE_OK;
      return true;
    }
    if (q.op == MTPOP_GetObjectPropValue) {
      const uint32_t handle = q.params->count > 0 ? q.params->values[0] : 0;
      if (r.objects.count(handle) == 0) {
        rc = MTPRESPONSE_InvalidObjectHandle;
        return true;
      }
      // A 128-bit identifier made from the handle alone, so asking again gives the same one. The
      // multiplier is odd, so different handles give different first words even after wrapping:
      // handle 1 gives 2654435761 and the three numbers after it.
      for (int i = 0; i < 4; ++i) mtpbuffer_write_uint32(*q.data, handle * 2654435761u + uint32_t(i));
      rc = MTPRESPONSE_OK;
      return true;
    }
    return false;
  };
  Session s(std::move(personality));
  // Cards in any slot, empty ones too, and files on them.
  s.cam->storages.clear();
  // Zero to three ids with the slot in the high half and the card in the low half: slot 2 with
  // card 1 is 0x00020001, and a low half of 0 is a slot without a card. The same id may come up
  // twice.
  for (uint32_t n = in.below(4); n > 0; --n)
    s.cam->storages.push_back(uint32_t(1 + in.below(3)) << 16 | in.below(3));
  static const uint16_t kFormats[] = {MTPFORMAT_ExifJpeg, 0x3000, 0x3001, 0x300D, 0xB108, 0xFFFF};
  for (uint32_t n = in.below(5); n > 0; --n) {
    const uint32_t h = s.cam->add_object("IMG_" + std::to_string(n) + ".JPG", object_bytes(in),
                                         kFormats[in.below(uint32_t(std::size(kFormats)))]);
    const uint32_t cards = uint32_t(s.cam->storages.size());
    if (cards != 0) s.cam->objects[h].storage = s.cam->storages[in.below(cards)];
    // One file in four claims a size unrelated to its data. The mask keeps it within 32 bits, so
    // the signed field does not go negative.
    if (in.below(4) == 0) s.cam->objects[h].reported_size = int64_t(number(in) & 0xFFFFFFFFu);
  }
  // Which answers are rewritten: every data-in phase of these operations.
  static const uint16_t kRewritten[] = {MTPOP_GetObjectPropsSupported, MTPOP_GetStorageIDs, MTPOP_GetObjectHandles,
                                        MTPOP_GetObjectInfo, MTPOP_GetObjectPropValue, MTPOP_GetObject,
                                        MTPOP_GetPartialObject};
  // Installed before connect, so the answers given while connecting are altered too. Choices are
  // drawn in the order the driver makes its requests, so a driver that asks in another order gives
  // a saved input a different meaning.
  s.cam->rewrite_data = [&in](uint16_t op, const mtpparams_t&, mtpbuffer_t& payload) {
    if (std::find(std::begin(kRewritten), std::end(kRewritten), op) != std::end(kRewritten)) rewrite(in, payload);
  };
  if (!s.connect()) return true;
  ++connected;
  s.dev.import_wanted = in.below(2) == 0;
  s.poll(3);  // relink, then the import
  // Taken after the import polls, so only what ends from here on is compared with started. Import
  // downloads ending later add to the difference, which is why the final check asks for at least
  // started, not for equality.
  const int before = s.dev.camera.num_downloads_complete + s.dev.camera.num_downloads_failed;
  int started = 0;
  for (uint32_t n = in.below(6); n > 0; --n) {
    switch (in.below(4)) {
      case 0: {
        // A new file announced, or one announced again, or a handle of nothing.
        uint32_t handle = 0x1000 + in.below(8);
        if (in.below(2) == 0) handle = s.cam->add_object("NEW.JPG", object_bytes(in));
        s.cam->queue_event(MTPEVENT_ObjectAdded, handle);
        break;
      }
      case 1: mtpdevice_format_cards(s.dev); break;
      case 2: {
        const uint32_t handle = s.cam->add_object("MEM.JPG", object_bytes(in));
        // Counted only if the device accepted the object; a refused one owes no completion.
        started += mtpdevice_add_object(s.dev, handle, true) ? 1 : 0;
        break;
      }
      default: mtpdevice_raise_flags(s.dev, MTPDEVICEFLAG_Cards); break;
    }
    s.poll(1);
    s.downloads();
  }
  // Another round of up to 16 steps for what the loop left over.
  s.downloads();
  if (!saved_photos_hold(s.dev, why)) return false;
  for (uint64_t i = 0; i < array_size(s.dev.objects_list); ++i) saved += (*array_at(s.dev.objects_list, i))->is_saved;
  const int ended = s.dev.camera.num_downloads_complete + s.dev.camera.num_downloads_failed - before;
  // Checked only with an empty queue: a download still pending after the step limit has not been
  // lost.
  if (array_is_empty(s.dev.pending_downloads) && ended < started) {
    why = "a download started was never counted";
    return false;
  }
  return true;
}

// Gives the temporary folder that holds the database, or an empty string if any step fails.
std::string open_fuzz_database() {
  // mkdtemp overwrites the X characters in place, so this has to be a writable array. The pointer
  // it returns points into the array, and the return converts it to a string before the array
  // goes.
  char pattern[] = "/tmp/ob_fuzz_XXXXXX";
  const char* folder = mkdtemp(pattern);
  if (folder == nullptr) return std::string();
  const char* script = nullptr;
  size_t length = 0;
  if (!db_builtin_script("db_schema.sql", &script, &length)) return std::string();
  ob::SchemaContext schema(false);
  String path((std::string(folder) + "/fuzz.sqlite").c_str());
  if (!schema.open(path) || !schema.connection().execute(std::string(script, length).c_str())) return std::string();
  return folder;
}

CameraFuzzRig* camera_fuzz_start() {
  // Poll periods and time-outs move the fake clock instead of waiting.
  static FakeClock* clock = new FakeClock();
  (void)clock;
  // Initialised on the first call only; later calls reuse the same folder and database.
  static std::string folder = open_fuzz_database();
  if (folder.empty()) return nullptr;
  // The database and the last case's photos go when the fuzzer exits.
  std::atexit([] {
    std::error_code ec;
    fs::remove_all(folder, ec);
  });
  return new CameraFuzzRig(folder);
}

}  // namespace ob_test
