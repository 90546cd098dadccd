/*
 * Simulates two Sony devices for a PTP responder: a camera, built by sony_personality, and the
 * UMC-R10C module, built by umc_personality. Each builder fills in identity, operations and
 * properties, then installs a callback that sends requests to handle or umc_handle. Those two
 * record button and zoom commands in a shared state object, change the responder's properties and
 * objects to match, and report all properties in one dataset. The module's half reuses the
 * camera's byte writers, entry_of and prop, so a change to these affects both devices.
 */
#include "ob_test/sony_personality.h"

#include <algorithm>
#include <cstring>

#include "ob/core/core_vocab.h"
#include "ob/mtp/mtp_ptpcodes.h"

namespace ob_test {

namespace {

enum : uint16_t {
  kSetPCMode = 0x9201, kGetDeviceInfoEx = 0x9202, kSetValueEx = 0x9205, kCommand = 0x9207,
  kGetValues = 0x9209, kGetDescEx = 0x9203, kGetValueEx = 0x9204,
  kFocusResult = 0xD213, kPendingTransfers = 0xD215, kZoomInfo = 0xD25D,
};

// Writes the lowest bytes first and drops the rest, so a negative value cast to uint64_t comes out
// as two's complement of the wanted size: -2 in two bytes is FE FF.
void put(std::vector<uint8_t>& out, uint64_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(uint8_t(v >> (8 * i)));
}

int width(uint16_t type) {
  switch (type) {
    case MTPDATATYPE_INT8: case MTPDATATYPE_UINT8: return 1;
    case MTPDATATYPE_INT16: case MTPDATATYPE_UINT16: return 2;
    case MTPDATATYPE_INT32: case MTPDATATYPE_UINT32: return 4;
    // Every type not named above counts as eight bytes, which covers the 64-bit integers but also
    // strings and arrays. Those need their own branch before this width is used for layout.
    default: return 8;
  }
}

// The leading count is in characters and includes the terminator. "AB" becomes 03 41 00 42 00 00
// 00, while an empty string is a single 0 with no terminator.
void put_string(std::vector<uint8_t>& out, const std::string& s) {
  if (s.empty()) { out.push_back(0); return; }
  out.push_back(uint8_t(s.size() + 1));
  for (char c : s) put(out, uint8_t(c), 2);
  put(out, 0, 2);
}

std::vector<uint8_t> entry_of(const PtpProperty& p, uint16_t version) {
  if (p.datatype != MTPDATATYPE_STR) {
    std::vector<int64_t> values = p.form == 2 ? p.values : std::vector<int64_t>{};
    std::vector<uint8_t> e = sony_entry(p.code, p.datatype, p.getset, 1, p.current, values, version);
    if (p.form == 1) {
      const int w = width(p.datatype);
      // With no values, sony_entry ends on a form byte of 0, which is turned into 1 here before
      // the range follows. For 0xD20F that gives 01, then 2500, 9900 and 100 as C4 09 AC 26 64 00.
      // Nothing may be appended to the entry before this line.
      e.back() = 1;
      put(e, uint64_t(p.min), w);
      put(e, uint64_t(p.max), w);
      put(e, uint64_t(p.step), w);
    }
    return e;
  }
  std::vector<uint8_t> e;
  put(e, p.code, 2);
  put(e, p.datatype, 2);
  e.push_back(p.getset);
  e.push_back(1);
  put_string(e, p.current_text);
  put_string(e, p.current_text);
  e.push_back(0);
  return e;
}

void put_bytes(mtpbuffer_t& out, const std::vector<uint8_t>& bytes) {
  uint8_t* p = nullptr;
  if (!mtpbuffer_reserve(out, bytes.empty() ? 1 : bytes.size(), &p)) return;
  if (!bytes.empty()) std::memcpy(p, bytes.data(), bytes.size());
  mtpbuffer_commit(out, bytes.size());
}

void shoot(PtpResponder& cam, SonyState& s) {
  s.shots++;
  // The announce mode decides how a client can learn of the shot. Events adds objects and one
  // event per file, Pending stores one object and flags it in a property, Transfer sends a bare
  // event without an object, and Nothing leaves just the shot count.
  switch (s.announce) {
    case SonyState::Events:
      for (int i = 0; i < s.files_per_shot; ++i) {
        PtpObject o;
        o.handle = cam.next_handle++;
        // The first file of a shot is the JPG and any later one is an ARW with its own format
        // code. Names use the low 16 bits of the handle.
        o.filename = "DSC0" + std::to_string(o.handle & 0xFFFF) + (i == 0 ? ".JPG" : ".ARW");
        if (i != 0) o.format = 0xB101;
        o.data = cam.capture_data;
        cam.objects[o.handle] = o;
        cam.queue_event(MTPEVENT_ObjectAdded, o.handle);
      }
      break;
    case SonyState::Pending: {
      PtpObject o;
      // The handle is fixed, so a second shot replaces the object of the first instead of adding
      // to it.
      o.handle = 0xFFFFC001u;
      o.storage = 0;
      o.filename = "DSC00001.JPG";
      o.data = cam.capture_data;
      cam.objects[o.handle] = o;
      cam.set_property(kPendingTransfers, 0x8001, false);
      break;
    }
    case SonyState::Transfer: cam.queue_event(0xC206, 0); break;
    case SonyState::Nothing: break;
  }
}

bool handle(PtpResponder& cam, SonyState& s, const SonyOptions& o, const PtpRequest& r, uint16_t& rc) {
  const mtpparams_t& cmd = *r.params;
  auto param = [&](uint32_t i) { return i < cmd.count ? cmd.values[i] : 0u; };
  switch (r.op) {
    case kSetPCMode:
      rc = o.pc_mode_error ? MTPRESPONSE_GeneralError : MTPRESPONSE_OK;
      return true;
    case kGetDeviceInfoEx: {
      if (r.data == nullptr) return false;
      std::vector<uint8_t> out;
      put(out, o.version, 2);
      // The same list that sony_personality fills from its extra properties, so a property added
      // there is announced here without further work.
      const auto& codes = cam.personality.unlisted_properties;
      put(out, 0, 4);  // no operations beyond DeviceInfo's
      put(out, codes.size(), 4);
      for (uint16_t c : codes) put(out, c, 2);
      put_bytes(*r.data, out);
      rc = MTPRESPONSE_OK;
      return true;
    }
    case kGetValues: {
      // Returning false leaves the request unhandled. The bulk, single and commands options guard
      // their cases this way, in step with the operations sony_personality advertises.
      if (!o.bulk || r.data == nullptr) return false;
      put_bytes(*r.data, sony_dataset(cam, s, o.version));
      rc = MTPRESPONSE_OK;
      return true;
    }
    // Single requests answer the standard DevicePropDesc layout and a bare value.
    case kGetDescEx: {
      if (!o.single || r.data == nullptr) return false;
      if (!cam.build_prop_desc(uint16_t(param(0)), *r.data)) rc = MTPRESPONSE_DevicePropNotSupported;
      else rc = MTPRESPONSE_OK;
      return true;
    }
    case kGetValueEx: {
      const PtpProperty* p = cam.property(uint16_t(param(0)));
      if (!o.single || r.data == nullptr) return false;
      if (p == nullptr) { rc = MTPRESPONSE_DevicePropNotSupported; return true; }
      std::vector<uint8_t> out;
      put(out, uint64_t(p->current), width(p->datatype));
      put_bytes(*r.data, out);
      rc = MTPRESPONSE_OK;
      return true;
    }
    case kSetValueEx: {
      PtpProperty* p = cam.property(uint16_t(param(0)));
      if (p == nullptr || r.data == nullptr) { rc = MTPRESPONSE_DevicePropNotSupported; return true; }
      const uint8_t* d = mtpbuffer_ptr(*r.data);
      const uint64_t n = mtpbuffer_num_bytes(*r.data);
      int64_t v = 0;
      const int w = width(p->datatype);
      if (n < uint64_t(w)) { rc = MTPRESPONSE_InvalidDevicePropValue; return true; }
      // On a little-endian host the copy fills the low bytes of v and leaves the rest zero, so
      // signed types must be extended afterwards: an INT8 byte FF is first 255 and then becomes
      // -1.
      std::memcpy(&v, d, size_t(w));
      if (p->datatype == MTPDATATYPE_INT8) v = int8_t(v);
      if (p->datatype == MTPDATATYPE_INT16) v = int16_t(v);
      if (p->datatype == MTPDATATYPE_INT32) v = int32_t(v);
      p->current = v;
      rc = MTPRESPONSE_OK;
      return true;
    }
    case kCommand: {
      if (!o.commands || r.data == nullptr) return false;
      const uint16_t control = uint16_t(param(0));
      const uint8_t* d = mtpbuffer_ptr(*r.data);
      const uint64_t n = mtpbuffer_num_bytes(*r.data);
      // Accepts a one-byte or a two-byte value, low byte first; an empty payload counts as 0. The
      // command is logged before it is interpreted, so unknown controls show up in the log too.
      const uint16_t value = n >= 2 ? uint16_t(d[0] | d[1] << 8) : n == 1 ? d[0] : 0;
      s.commands.push_back({control, value});
      if (control == 0xD2C1) {
        s.s1 = value == 2;
        if (s.s1) cam.set_property(kFocusResult, s.focus_result, false);
      } else if (control == 0xD2C2) {
        const bool press = value == 2;
        // A shot needs s1 held and s2 going from released to pressed. Sending the press twice
        // gives one shot; a release in between is needed for the next.
        if (press && s.s1 && !s.s2) shoot(cam, s);
        s.s2 = press;
      } else if (control == 0xD2DD) {
        s.zoom_pulses.push_back(uint8_t(value));
        PtpProperty* z = cam.property(kZoomInfo);
        if (z != nullptr && value != 0) {
          const int32_t dir = value == 1 ? 1 : -1;
          // Each nonzero pulse moves the position at once by step plus overshoot, up for 1 and
          // down for any other value. From 10, with a step of 5 and an overshoot of 2, a pulse of
          // 1 gives 17. The result is held within 0 to 100.
          int64_t pos = z->current + dir * (s.zoom_step + s.zoom_overshoot);
          pos = std::max<int64_t>(0, std::min<int64_t>(100, pos));
          z->current = pos;
        }
      }
      rc = MTPRESPONSE_OK;
      return true;
    }
    case MTPOP_GetObject:
      // Only this one handle is answered with the live view block. Other objects return false,
      // which leaves them to the caller.
      if (param(0) != 0xFFFFC002u || r.data == nullptr) return false;
      put_bytes(*r.data, s.liveview_block);
      rc = MTPRESPONSE_OK;
      return true;
    default: return false;
  }
}

// Builds either a plain property (form 0) or, when values are given, an enumerated one (form 2). A
// range has to be set on the result afterwards, as is done for 0xD20F.
PtpProperty prop(uint16_t code, uint16_t type, int64_t current, std::vector<int64_t> values, uint8_t getset = 1) {
  PtpProperty p;
  p.code = code;
  p.datatype = type;
  p.getset = getset;
  p.form = values.empty() ? 0 : 2;
  p.current = current;
  p.factory = current;
  p.values = std::move(values);
  return p;
}

}  // namespace

// The current value is written twice, so a client sees no separate default. second_values matters
// only when values is not empty and version is 300.
std::vector<uint8_t> sony_entry(uint16_t code, uint16_t datatype, uint8_t getset, uint8_t status, int64_t current,
                                const std::vector<int64_t>& values, uint16_t version,
                                const std::vector<int64_t>& second_values) {
  std::vector<uint8_t> e;
  const int w = width(datatype);
  put(e, code, 2);
  put(e, datatype, 2);
  e.push_back(getset);
  e.push_back(status);
  put(e, uint64_t(current), w);
  put(e, uint64_t(current), w);
  if (values.empty()) {
    e.push_back(0);
    return e;
  }
  e.push_back(2);
  put(e, values.size(), 2);
  for (int64_t v : values) put(e, uint64_t(v), w);
  // Version 300 carries a second counted list, which repeats the first unless second_values is
  // given. For a UINT8 property with values 1, 2, 3 the entry grows from 14 to 19 bytes, so a
  // reader that assumes the wrong version loses its place at the next entry.
  if (version == 300) {
    const std::vector<int64_t>& second = second_values.empty() ? values : second_values;
    put(e, second.size(), 2);
    for (int64_t v : second) put(e, uint64_t(v), w);
  }
  return e;
}

// The body is built first because the header needs the number of entries. leading_entries and
// extra_entries are raw bytes copied unchecked around the properties, so each must be exactly one
// entry or the count will not match.
std::vector<uint8_t> sony_dataset(PtpResponder& cam, const SonyState& s, uint16_t version) {
  std::vector<uint8_t> body;
  uint32_t count = 0;
  for (const auto& e : s.leading_entries) { body.insert(body.end(), e.begin(), e.end()); count++; }
  for (const auto& [code, p] : cam.properties) {
    (void)code;
    std::vector<uint8_t> e = entry_of(p, version);
    body.insert(body.end(), e.begin(), e.end());
    count++;
  }
  for (const auto& e : s.extra_entries) { body.insert(body.end(), e.begin(), e.end()); count++; }
  std::vector<uint8_t> out;
  put(out, count, 4);
  put(out, 0, 4);
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

PtpPersonality sony_personality(const SonyOptions& o, std::shared_ptr<SonyState> state) {
  PtpPersonality p;
  p.vendor_extension_id = 0x00000011;
  p.extension_desc = "Sony PTP Extensions";
  p.manufacturer = "Sony Corporation";
  p.model = o.model;
  p.serial = "00000000005142";
  p.extra_operations = {kSetPCMode, kGetDeviceInfoEx, kSetValueEx};
  // These flags must agree with the guards in handle: an operation advertised here without its
  // guard open would go unhandled.
  if (o.bulk) p.extra_operations.push_back(kGetValues);
  if (o.single) p.extra_operations.insert(p.extra_operations.end(), {kGetDescEx, kGetValueEx});
  if (o.commands) p.extra_operations.push_back(kCommand);
  p.extra_events = {0xC201, 0xC202, 0xC203, 0xC206};
  std::vector<PtpProperty>& x = p.extra_properties;
  x.push_back(prop(0xD203, MTPDATATYPE_UINT8, 1, {1, 2, 3}));
  x.push_back(prop(0xD20D, MTPDATATYPE_UINT32, 0x000100FA, {0x000100FA, 0x0001007D, 0x0014000A}));
  x.push_back(prop(0xD213, MTPDATATYPE_UINT16, 1, {}, 0));
  x.push_back(prop(0xD215, MTPDATATYPE_UINT16, 0, {}, 0));
  x.push_back(prop(0xD218, MTPDATATYPE_INT8, 80, {}, 0));
  x.push_back(prop(0xD21E, MTPDATATYPE_UINT32, 100, {100, 200, 400, 0xFFFFFF}));
  x.push_back(prop(0xD222, MTPDATATYPE_UINT16, 1, {1, 16, 17}));
  x.push_back(prop(0xD253, MTPDATATYPE_UINT8, 3, {1, 2, 3}));
  x.push_back(prop(0xD239, MTPDATATYPE_UINT8, 0, {0, 1}));
  x.push_back(prop(0xD23A, MTPDATATYPE_UINT16, 4, {1, 4, 16}));
  PtpProperty kelvin = prop(0xD20F, MTPDATATYPE_UINT16, 5500, {});
  kelvin.form = 1;
  kelvin.min = 2500;
  kelvin.max = 9900;
  kelvin.step = 100;
  x.push_back(kelvin);
  x.push_back(prop(0xD254, MTPDATATYPE_UINT64, 0, {11LL << 32, 22LL << 32, 44LL << 32, 59LL << 32}));
  x.push_back(prop(0xD25C, MTPDATATYPE_UINT32, 1000, {}, 1));
  x.push_back(prop(0xD25D, MTPDATATYPE_UINT32, 10, {}, 0));
  // Has to run after the last property is added, since kGetDeviceInfoEx reports exactly this list.
  for (const PtpProperty& q : x) p.unlisted_properties.push_back(q.code);
  // The options are copied and fixed from here on, while the state is shared, so a caller can
  // change it between requests.
  p.operation = [state, o](PtpResponder& cam, const PtpRequest& r, uint16_t& rc) {
    return handle(cam, *state, o, r, rc);
  };
  return p;
}

}  // namespace ob_test

namespace ob_test {

namespace {

enum : uint16_t {
  kUmcConnect = 0x96FE, kUmcDeviceInfo = 0x96FD, kUmcControl = 0x96F8, kUmcSetValue = 0x96FA, kUmcGetAll = 0x96F6,
  kUmcZoomInfo = 0xD6BF, kUmcFileInfo = 0xD6C6, kUmcRecording = 0xD6CD, kUmcFocusIndicator = 0xD6EC,
};

std::vector<uint8_t> umc_entry_of(const PtpProperty& p) {
  std::vector<uint8_t> e = entry_of(p, 200);
  // The generic entry is thrown away for this code, because entry_of would write the position as a
  // plain eight-byte number. Here it is an array written twice, each time a four-byte count of 1
  // and one byte, followed by form 0.
  if (p.code == kUmcZoomInfo) {  // AUINT8 {position}
    e.clear();
    put(e, p.code, 2);
    put(e, MTPDATATYPE_AUINT8, 2);
    e.push_back(0);
    e.push_back(1);
    for (int i = 0; i < 2; ++i) {
      put(e, 1, 4);
      e.push_back(uint8_t(p.current));
    }
    e.push_back(0);
  }
  return e;
}

bool umc_handle(PtpResponder& cam, UmcState& s, const PtpRequest& r, uint16_t& rc) {
  const mtpparams_t& cmd = *r.params;
  auto param = [&](uint32_t i) { return i < cmd.count ? cmd.values[i] : 0u; };
  switch (r.op) {
    case kUmcConnect: rc = MTPRESPONSE_OK; return true;
    case kUmcDeviceInfo: {
      // Fails the first deviceinfo_failures requests and then answers normally, which lets a
      // caller exercise retries.
      if (s.deviceinfo_failures > 0) {
        s.deviceinfo_failures--;
        rc = MTPRESPONSE_GeneralError;
        return true;
      }
      if (r.data == nullptr) return false;
      std::vector<uint8_t> out;
      put(out, 200, 2);
      put(out, 0, 4);
      const auto& codes = cam.personality.unlisted_properties;
      put(out, codes.size(), 4);
      for (uint16_t c : codes) put(out, c, 2);
      put_bytes(*r.data, out);
      rc = MTPRESPONSE_OK;
      return true;
    }
    case kUmcGetAll: {
      if (r.data == nullptr) return false;
      // Zoom moves only when the dataset is read, one zoom_speed step per request, and before the
      // reply is built so that it shows the new position. Starting at 20 with a speed of 5,
      // successive reads while zooming in report 25, 30 and so on up to 100.
      if (s.zoom != 0) {
        PtpProperty* z = cam.property(kUmcZoomInfo);
        z->current = std::max<int64_t>(0, std::min<int64_t>(100, z->current + s.zoom * s.zoom_speed));
      }
      put_bytes(*r.data, umc_dataset(cam, s));
      rc = MTPRESPONSE_OK;
      return true;
    }
    case kUmcSetValue: {
      PtpProperty* p = cam.property(uint16_t(param(0)));
      if (p == nullptr || r.data == nullptr) { rc = MTPRESPONSE_DevicePropNotSupported; return true; }
      const uint8_t* d = mtpbuffer_ptr(*r.data);
      const uint64_t n = mtpbuffer_num_bytes(*r.data);
      if (p->datatype == MTPDATATYPE_STR) {
        std::string text;
        // Skips the count byte and takes the low byte of each two-byte character; zeros are
        // dropped, which removes the terminator. 03 41 00 42 00 00 00 gives "AB".
        for (uint64_t i = 1; i + 1 < n; i += 2) if (d[i] != 0) text.push_back(char(d[i]));
        p->current_text = text;
      } else {
        int64_t v = 0;
        const int w = width(p->datatype);
        if (n < uint64_t(w)) { rc = MTPRESPONSE_InvalidDevicePropValue; return true; }
        // No sign extension here, unlike kSetValueEx: the INT16 bytes 04 80 are stored as 0x8004,
        // the same form as in the value list of 0xD6CB. Replies write just the low bytes, so the
        // client gets back what it sent.
        std::memcpy(&v, d, size_t(w));
        p->current = v;
      }
      rc = MTPRESPONSE_OK;
      return true;
    }
    case kUmcControl: {
      if (r.data == nullptr) return false;
      const uint16_t control = uint16_t(param(0));
      const uint8_t* d = mtpbuffer_ptr(*r.data);
      const uint64_t n = mtpbuffer_num_bytes(*r.data);
      const uint16_t value = n >= 2 ? uint16_t(d[0] | d[1] << 8) : n == 1 ? d[0] : 0;
      s.controls.push_back({control, value});
      const bool press = value == 2;
      if (control == 0xD61D) {
        s.s1 = press;
        if (press) cam.set_property(kUmcFocusIndicator, s.focus_indicator, false);
      } else if (control == 0xD617) {
        // Unlike shoot, this does not require s1. A repeated press without a release takes no
        // second shot.
        if (press && !s.s2) {
          s.shots++;
          // The object below is stored whether or not it is announced, so without announce_file
          // the property stays unchanged although the file can be fetched by its handle.
          if (s.announce_file) cam.set_property(kUmcFileInfo, 0x8001, false);
          PtpObject o;
          o.handle = 0xFFFFC001u;
          o.storage = 0;
          o.filename = "DSC00001.JPG";
          o.data = cam.capture_data;
          cam.objects[o.handle] = o;
        }
        s.s2 = press;
      } else if (control == 0xD63C) {
        // Starts or stops a movement that kUmcGetAll carries out. Both zoom controls write the
        // same field, so releasing either one stops the zoom in whichever direction it runs.
        s.zoom = press ? 1 : 0;
      } else if (control == 0xD63E) {
        s.zoom = press ? -1 : 0;
      } else if (control == 0xD60F) {
        cam.property(kUmcRecording)->current = press ? 1 : 0;
      }
      rc = MTPRESPONSE_OK;
      return true;
    }
    default: return false;
  }
}

}  // namespace

std::vector<uint8_t> umc_dataset(PtpResponder& cam, const UmcState& s) {
  std::vector<uint8_t> body;
  uint64_t count = 0;
  for (const auto& e : s.leading_entries) { body.insert(body.end(), e.begin(), e.end()); count++; }
  for (const auto& [code, p] : cam.properties) {
    if (code < 0xD600) continue;  // the module reports its own codes only
    std::vector<uint8_t> e = umc_entry_of(p);
    body.insert(body.end(), e.begin(), e.end());
    count++;
  }
  std::vector<uint8_t> out;
  // An eight-byte count; for the counts in use it has the same bytes as the four-byte count and
  // four zeros of sony_dataset.
  put(out, count, 8);
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

PtpPersonality umc_personality(std::shared_ptr<UmcState> state) {
  PtpPersonality p;
  p.vendor_extension_id = 0x00000011;
  p.extension_desc = "Sony PTP Extensions";
  p.manufacturer = "Sony Corporation";
  p.model = "UMC-R10C";
  p.serial = "00000000007001";
  p.extra_operations = {kUmcConnect, kUmcDeviceInfo, kUmcControl, kUmcSetValue, kUmcGetAll};
  std::vector<PtpProperty>& x = p.extra_properties;
  x.push_back(prop(0xD6B1, MTPDATATYPE_STR, 0, {}));
  // prop sets numbers only, so the text must be added while this property is still the last one in
  // the list.
  x.back().current_text = "20260301T120000";
  x.push_back(prop(0xD6B7, MTPDATATYPE_UINT8, 1, {1, 2, 3}));
  x.push_back(prop(0xD6B8, MTPDATATYPE_UINT16, 2, {2, 4, 6, 0x8012}));
  x.push_back(prop(0xD6B9, MTPDATATYPE_UINT8, 3, {2, 3, 0x13}));
  // This property and kUmcRecording must stay registered, because umc_handle uses the result of
  // their lookup directly. Its array type is written by the special case in umc_entry_of.
  x.push_back(prop(kUmcZoomInfo, MTPDATATYPE_AUINT8, 20, {}, 0));
  x.push_back(prop(0xD6C3, MTPDATATYPE_UINT16, 0, {0xFED4, 0, 300}));
  x.push_back(prop(0xD6C5, MTPDATATYPE_UINT16, 280, {280, 400, 560}));
  x.push_back(prop(kUmcFileInfo, MTPDATATYPE_INT16, 0, {}, 0));
  x.push_back(prop(0xD6CB, MTPDATATYPE_INT16, 2, {1, 2, 0x8004}));
  x.push_back(prop(kUmcRecording, MTPDATATYPE_UINT8, 0, {}, 0));
  x.push_back(prop(0xD6E2, MTPDATATYPE_UINT8, 1, {1, 2, 3}));
  x.push_back(prop(0xD6E7, MTPDATATYPE_UINT8, 150, {}, 0));
  x.push_back(prop(0xD6EA, MTPDATATYPE_UINT32, 0x0001007D, {0x0001007D, 0xFFFFFFFE}));
  x.push_back(prop(kUmcFocusIndicator, MTPDATATYPE_UINT8, 0, {}, 0));
  x.push_back(prop(0xD6F1, MTPDATATYPE_UINT8, 1, {}, 0));
  x.push_back(prop(0xD6F2, MTPDATATYPE_UINT32, 100, {100, 200, 0xFFFFFF}));
  for (const PtpProperty& q : x) p.unlisted_properties.push_back(q.code);
  p.operation = [state](PtpResponder& cam, const PtpRequest& r, uint16_t& rc) { return umc_handle(cam, *state, r, rc); };
  return p;
}

}  // namespace ob_test
