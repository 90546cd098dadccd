/*
 * Plays a Canon body for a PTP responder: it builds the vendor's event and viewfinder records as
 * bytes and answers the vendor operations from a table of properties. The builders nest, a value
 * going into a property record and that into a record with length and type. Finished records wait
 * in pending until a 0x9116 request sends them all and empties the queue, so the host learns of
 * changes by polling. personality() fixes the list of supported operations from the current
 * options, so these must be set before it is called, and the camera must outlive the responder
 * that holds its handler.
 */
#include "ob_test/canon_personality.h"

#include <algorithm>
#include <cstring>

#include "ob/mtp/mtp_buffer.h"
#include "ob/mtp/mtp_ptpcodes.h"

namespace ob_test {

namespace {

// Lowest byte first whatever the host's own order: 0x00020001 becomes 01 00 02 00.
void put32(CanonBytes& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
}
void put16(CanonBytes& b, uint16_t v) {
  b.push_back(uint8_t(v));
  b.push_back(uint8_t(v >> 8));
}

bool get32(const uint8_t* p, uint64_t n, uint64_t& at, uint32_t& out) {
  // n is tested first because n - 4 would wrap round for a shorter buffer. With n at 12, offset 8
  // can be read and 9 cannot. On failure neither the offset nor out is changed.
  if (n < 4 || at > n - 4) return false;
  out = uint32_t(p[at]) | uint32_t(p[at + 1]) << 8 | uint32_t(p[at + 2]) << 16 | uint32_t(p[at + 3]) << 24;
  at += 4;
  return true;
}

// Properties in this range keep their state in format and allowed_formats rather than in value and
// allowed.
bool is_format(uint16_t code) { return code >= 0xD120 && code <= 0xD123; }

// Packs one picture format into a word: the count in byte 0, kinds in bytes 1 and 2, sizes in 3
// and 4, compressions in 5 and 6. pack(1, 0, 3) gives 0x30000000101. canon_format_list and the
// 0x9110 handler rely on the same layout.
uint64_t pack(uint8_t kind, uint8_t size, uint8_t compression) {
  return 1ull | uint64_t(kind) << 8 | uint64_t(size) << 24 | uint64_t(compression) << 40;
}
// The same layout with both places used: pack2(1, 0, 3, 6, 0, 4) gives 0x4030000060102.
uint64_t pack2(uint8_t k0, uint8_t s0, uint8_t c0, uint8_t k1, uint8_t s1, uint8_t c1) {
  return 2ull | uint64_t(k0) << 8 | uint64_t(k1) << 16 | uint64_t(s0) << 24 | uint64_t(s1) << 32 |
         uint64_t(c0) << 40 | uint64_t(c1) << 48;
}

void write_bytes(mtpbuffer_t& out, const CanonBytes& bytes) {
  uint8_t* p = nullptr;
  // Empty input or a failed reserve writes nothing. The commit comes after the copy, so it covers
  // bytes that are already in place.
  if (bytes.empty() || !mtpbuffer_reserve(out, bytes.size(), &p)) return;
  std::memcpy(p, bytes.data(), bytes.size());
  mtpbuffer_commit(out, bytes.size());
}

// Standard properties that personality() removes from the body unless standard_props names them.
const uint16_t kStandardCodes[] = {0x5001, 0x5003, 0x5004, 0x5005, 0x5007, 0x500A, 0x500B,
                                   0x500D, 0x500E, 0x500F, 0x5010, 0x5011, 0x5013};

}  // namespace

// --- record builders ------------------------------------------------------------------

void canon_append(CanonBytes& to, const CanonBytes& more) { to.insert(to.end(), more.begin(), more.end()); }

// The declared length is written as given and need not match the payload, which lets a caller
// build a record with a wrong length.
CanonBytes canon_record_sized(uint32_t declared, uint32_t type, const CanonBytes& payload) {
  CanonBytes b;
  put32(b, declared);
  put32(b, type);
  canon_append(b, payload);
  return b;
}

CanonBytes canon_record(uint32_t type, const CanonBytes& payload) {
  // The length counts its own 8 bytes of header, so a 4-byte payload declares 12.
  return canon_record_sized(uint32_t(payload.size() + 8), type, payload);
}

// An 8-byte record of type 0 with no payload. It closes the event list and, if wanted, the
// viewfinder data.
CanonBytes canon_filler() { return canon_record(0, {}); }

CanonBytes canon_prop_raw(uint16_t code, const CanonBytes& value) {
  CanonBytes p;
  // The 16-bit code takes a full 32-bit word on the wire; a 4-byte value therefore makes a record
  // of 16 bytes.
  put32(p, code);
  canon_append(p, value);
  return canon_record(0xC189, p);
}

CanonBytes canon_prop_value(uint16_t code, uint32_t value) {
  CanonBytes v;
  put32(v, value);
  return canon_prop_raw(code, v);
}

CanonBytes canon_format_list(uint64_t packed) {
  CanonBytes v;
  const uint32_t count = uint32_t(packed & 0xFF);
  put32(v, count);
  // The count is written as packed, but at most two entries follow, because the packed word has
  // room for two.
  for (uint32_t i = 0; i < count && i < 2; ++i) {
    // Each entry starts with its own length: four words, 16 bytes. pack(1, 0, 3) comes out as the
    // words 1, 16, 1, 0, 3.
    put32(v, 16);
    put32(v, uint32_t(packed >> (8 * (1 + i))) & 0xFF);
    put32(v, uint32_t(packed >> (8 * (3 + i))) & 0xFF);
    put32(v, uint32_t(packed >> (8 * (5 + i))) & 0xFF);
  }
  return v;
}

CanonBytes canon_prop_format(uint16_t code, uint64_t packed) { return canon_prop_raw(code, canon_format_list(packed)); }

CanonBytes canon_prop_text(uint16_t code, const std::string& text) {
  CanonBytes v(text.begin(), text.end());
  // The terminating zero is sent too, so an empty text is a single zero byte.
  v.push_back(0);
  return canon_prop_raw(code, v);
}

// Code, datatype word and count come before the values, so three values make a record of 8 + 12 +
// 12 = 32 bytes.
CanonBytes canon_avail_list(uint16_t code, const std::vector<uint32_t>& values) {
  CanonBytes p;
  put32(p, code);
  put32(p, 3);  // datatype word
  put32(p, uint32_t(values.size()));
  for (uint32_t v : values) put32(p, v);
  return canon_record(0xC18A, p);
}

CanonBytes canon_avail_formats(uint16_t code, const std::vector<uint64_t>& packed) {
  CanonBytes p;
  put32(p, code);
  put32(p, 1);
  put32(p, uint32_t(packed.size()));
  // Entries differ in length, 20 bytes for a single format and 36 for a double one, so a reader
  // has to walk them and cannot index by a fixed step.
  for (uint64_t f : packed) canon_append(p, canon_format_list(f));
  return canon_record(0xC18A, p);
}

CanonBytes canon_object_added(uint32_t handle, uint32_t size, const std::string& name, uint32_t type) {
  CanonBytes p;
  put32(p, handle);
  put32(p, 0x00020001);  // storage
  put16(p, 0x3801);
  put16(p, 0);
  put32(p, 0);
  put32(p, 0);
  put32(p, size);
  put32(p, 0);
  put32(p, 0);
  // The 0xC1A7 form has one more word ahead of the name: the name starts at payload offset 36
  // there and at 32 in the other form.
  if (type == 0xC1A7) put32(p, 0);
  p.insert(p.end(), name.begin(), name.end());
  p.push_back(0);
  return canon_record(type, p);
}

// Unlike canon_object_added this carries no storage and no name. The size lies at payload offset
// 12, after the handle, the format and two zero fields.
CanonBytes canon_transfer_request(uint32_t handle, uint16_t format, uint32_t size, uint32_t type) {
  CanonBytes p;
  put32(p, handle);
  put16(p, format);
  put16(p, 0);
  put32(p, 0);
  put32(p, size);
  return canon_record(type, p);
}

CanonBytes canon_camera_status(uint32_t status) {
  CanonBytes p;
  put32(p, status);
  return canon_record(0xC18B, p);
}

CanonBytes canon_focus_info(uint16_t result, uint16_t points) {
  CanonBytes v;
  // The length covers itself (4), the eight half-words (16) and 8 bytes per point, but not the
  // result behind them. With one point it is 28, and the result sits at offset 28.
  put32(v, 20 + 8u * points);
  // Of the eight half-words only the third is filled, with the number of points.
  for (int i = 0; i < 8; ++i) put16(v, i == 2 ? points : 0);
  for (uint16_t i = 0; i < points; ++i) {
    put32(v, 0);
    put32(v, 0);
  }
  put16(v, result);
  return canon_prop_raw(0xD1D3, v);
}

CanonBytes canon_custom_functions(uint32_t group, const std::vector<uint32_t>& ids) {
  CanonBytes g;
  for (uint32_t id : ids) {
    put32(g, id);
    put32(g, 1);
    put32(g, 0);
  }
  CanonBytes v;
  // The outer length counts the whole value, itself included; the inner one below counts from the
  // group word on. Each id takes 12 bytes, so two ids give 44 and 36.
  put32(v, uint32_t(8 + 12 + g.size()));
  put32(v, 1);
  put32(v, group);
  put32(v, uint32_t(12 + g.size()));
  put32(v, uint32_t(ids.size()));
  canon_append(v, g);
  return v;
}

// --- the camera -----------------------------------------------------------------------

CanonCamera::CanonCamera() {
  auto e = [](uint32_t v, std::vector<uint32_t> allowed) {
    CanonProp p;
    p.value = v;
    p.allowed = std::move(allowed);
    return p;
  };
  // Each starting value is in its own allowed list where there is one. An empty list means that no
  // list is sent in the dump and that 0x9110 accepts any value.
  props[0xD101] = e(48, {40, 48, 56});
  props[0xD102] = e(0x68, {0x0C, 0x60, 0x68, 0x70});
  props[0xD103] = e(0x48, {0x48, 0x50, 0x58});
  props[0xD104] = e(0, {0xFD, 0x00, 0x03});
  props[0xD105] = e(1, {0, 1, 2, 3});
  props[0xD106] = e(0, {0, 1, 7, 16, 17});
  props[0xD107] = e(3, {1, 3, 4, 5});
  props[0xD108] = e(0, {0, 1, 2});
  props[0xD109] = e(0, {0, 1, 2});
  props[0xD111] = e(1, {});
  props[0xD112] = e(0, {});
  props[0xD11C] = e(2, {2, 4, 6});
  CanonProp format;
  format.format = pack(1, 0, 3);
  // The third entry is a double format, so the dump contains entries of both lengths.
  format.allowed_formats = {pack(1, 0, 3), pack(1, 1, 2), pack2(1, 0, 3, 6, 0, 4), pack(6, 0, 4)};
  props[0xD120] = format;
  props[0xD17C] = e(1767225600u, {});
  CanonProp cf;
  // The entry makes the code known and puts it in the dump; its bytes are built by queue_dump, not
  // read from here.
  props[0xD1A0] = cf;
  CanonProp sn;
  sn.text = serial;
  props[0xD1AF] = sn;
  props[0xD1B0] = e(1, {1, 2});
  props[0xD1B1] = e(0, {0, 1, 2});
  props[0xD1B2] = e(0, {0, 1});
  props[0xD1B8] = e(0, {0, 3, 4});
  props[0xD1BA] = e(0, {0, 1});
  props[0xD1BF] = e(0, {0, 1});
  CanonProp focus;
  // Left out of the dump because focus results are reported by 0x9154 when focusing is asked for.
  // The code is still in the list that 0x9108 returns.
  focus.in_dump = false;
  props[0xD1D3] = focus;
}

PtpPersonality CanonCamera::personality() {
  PtpPersonality p;
  p.vendor_extension_id = 11;
  p.vendor_extension_version = 200;
  p.extension_desc = "microsoft.com: 1.0; canon.com: 1.0";
  p.manufacturer = "Canon Inc.";
  p.model = model;
  p.serial = serial;
  // Copied again because serial may have been changed since the constructor took its copy.
  props[0xD1AF].text = serial;
  std::vector<uint16_t> ops = {0x9110, 0x9114, 0x9115, 0x9117, 0x9118, 0x911A, 0x9127, 0x9160, 0x9153, 0x9155};
  // Each option adds its codes to the list. handle() refuses a vendor code that is not listed, so
  // clearing an option makes the operation fail as on a body without it.
  if (has_deviceinfo_ex) ops.push_back(0x9108);
  if (has_getevent) ops.push_back(0x9116);
  if (has_partial) ops.push_back(0x9107);
  if (has_release) {
    ops.push_back(0x9128);
    ops.push_back(0x9129);
  }
  if (has_remote_release) ops.push_back(0x910F);
  if (has_doaf) ops.push_back(0x9154);
  if (has_zoom) {
    ops.push_back(0x9158);
    ops.push_back(0x9159);
  }
  p.extra_operations = ops;
  for (uint16_t code : kStandardCodes)
    if (std::find(standard_props.begin(), standard_props.end(), code) == standard_props.end())
      p.removed_properties.push_back(code);
  // Captures this, so the camera must stay at its address for as long as the personality or a
  // responder made from it is used.
  p.operation = [this](PtpResponder& r, const PtpRequest& request, uint16_t& response) {
    responder = &r;
    return handle(r, request, response);
  };
  return p;
}

void CanonCamera::queue_dump() {
  std::deque<CanonBytes> dump;
  for (const auto& [code, p] : props) {
    if (!p.in_dump) continue;
    if (is_format(code)) {
      dump.push_back(canon_avail_formats(code, p.allowed_formats));
      dump.push_back(canon_prop_format(code, p.format));
    } else if (code == 0xD1AF) {
      dump.push_back(canon_prop_text(code, p.text));
    } else if (code == 0xD1A0) {
      dump.push_back(canon_prop_raw(code, canon_custom_functions(2, {0x101, 0x60F})));
    } else {
      // The allowed list goes ahead of the value, so a host that reads in order knows the choices
      // before it has to place the current one.
      if (!p.allowed.empty()) dump.push_back(canon_avail_list(code, p.allowed));
      dump.push_back(canon_prop_value(code, p.value));
    }
  }
  // The dump is put before records already waiting. Those are newer changes, and read last they
  // win over the dumped values.
  pending.insert(pending.begin(), dump.begin(), dump.end());
}

// Stores without checking the allowed list, which is left to the 0x9110 handler, and adds the
// property if it was not there. Without notify the host gets no record of the change.
void CanonCamera::set(uint16_t code, uint32_t v, bool notify) {
  props[code].value = v;
  if (notify) queue(canon_prop_value(code, v));
}

uint32_t CanonCamera::value(uint16_t code) const {
  auto it = props.find(code);
  // An unknown code reads as 0 and, unlike props[code], is not added to the table.
  return it == props.end() ? 0 : it->second.value;
}

void CanonCamera::capture(PtpResponder& r) {
  captures += 1;
  if (capture_transfers) {
    // The handle counter is read before add_object moves it on, so successive pictures get
    // different names.
    const std::string name = "IMG_" + std::to_string(r.next_handle) + ".JPG";
    const uint32_t handle = r.add_object(name, capture_data, capture_format);
    // Destinations 4, 5 and 6 ask the host to fetch the file; any other value announces an object
    // on the card. The body starts at 2, so it announces an object until the host sets 0xD11C.
    const uint32_t dest = value(0xD11C);
    if (dest == 4 || dest == 5 || dest == 6)
      queue(canon_transfer_request(handle, capture_format, uint32_t(capture_data.size())));
    else
      queue(canon_object_added(handle, uint32_t(capture_data.size()), name));
  }
  // Queued after the file's record, so a host reading in order sees the picture first. It is sent
  // even when no file was made.
  if (capture_status) queue(canon_camera_status(0));
}

// True means the request is answered and response holds the result; false leaves it to the
// responder.
bool CanonCamera::handle(PtpResponder& r, const PtpRequest& request, uint16_t& response) {
  const mtpparams_t& cmd = *request.params;
  // A parameter that was not sent reads as 0 instead of reaching past the count.
  auto param = [&](uint32_t i) { return i < cmd.count ? cmd.values[i] : 0u; };
  const auto ops = r.supported_operations();
  // Applies to vendor codes from 0x9000 up. Lower codes pass through to the default case at the
  // end.
  if (request.op >= 0x9000 && std::find(ops.begin(), ops.end(), request.op) == ops.end()) {
    response = MTPRESPONSE_OperationNotSupported;
    return true;
  }
  response = MTPRESPONSE_OK;
  switch (request.op) {
    case 0x9108: {  // GetDeviceInfoEx
      // The comma expression sets the response and returns true in one statement; the other error
      // exits use the same form.
      if (request.data == nullptr) return response = MTPRESPONSE_GeneralError, true;
      CanonBytes b;
      put32(b, 0);
      const uint32_t events[] = {0xC181, 0xC186, 0xC189, 0xC18A, 0xC18B, 0xC1A7, 0xC1A9, 0xC1B6, 0xC1B8};
      put32(b, uint32_t(std::size(events)));
      for (uint32_t e : events) put32(b, e);
      put32(b, uint32_t(props.size()));
      for (const auto& [code, p] : props) put32(b, code);
      write_bytes(*request.data, b);
      return true;
    }
    case 0x9116: {  // GetEvent
      if (request.data == nullptr) return response = MTPRESPONSE_GeneralError, true;
      // The dump is queued once, by the first event request, and joined with whatever was waiting
      // in the same answer.
      if (dump_on_first_event && !dumped_) {
        dumped_ = true;
        queue_dump();
      }
      CanonBytes b;
      for (const CanonBytes& rec : pending) canon_append(b, rec);
      pending.clear();
      // With nothing queued the answer is this 8-byte record alone, so it is not empty.
      canon_append(b, canon_filler());
      write_bytes(*request.data, b);
      return true;
    }
    case 0x9110: {  // SetDevicePropValueEx
      if (request.data == nullptr) return response = MTPRESPONSE_InvalidDevicePropFormat, true;
      const uint8_t* p = mtpbuffer_ptr(*request.data);
      const uint64_t n = mtpbuffer_num_bytes(*request.data);
      uint64_t at = 0;
      uint32_t size = 0, code = 0;
      // The first word must equal the length of the whole payload: 12 for a plain value, made up
      // of size, code and value.
      if (!get32(p, n, at, size) || !get32(p, n, at, code) || size != n)
        return response = MTPRESPONSE_InvalidDevicePropFormat, true;
      auto it = props.find(uint16_t(code));
      if (it == props.end() && code != 0xD13A) return response = MTPRESPONSE_DevicePropNotSupported, true;
      if (is_format(uint16_t(code))) {
        uint32_t count = 0;
        // More than two formats would not fit the packed word, whose count, kind, size and
        // compression bytes are filled below as pack2 does.
        if (!get32(p, n, at, count) || count > 2) return response = MTPRESPONSE_InvalidDevicePropFormat, true;
        uint64_t packed = count;
        for (uint32_t i = 0; i < count; ++i) {
          uint32_t s = 0, kind = 0, sz = 0, comp = 0;
          if (!get32(p, n, at, s) || !get32(p, n, at, kind) || !get32(p, n, at, sz) || !get32(p, n, at, comp))
            return response = MTPRESPONSE_InvalidDevicePropFormat, true;
          packed |= uint64_t(kind & 0xFF) << (8 * (1 + i)) | uint64_t(sz & 0xFF) << (8 * (3 + i)) |
                    uint64_t(comp & 0xFF) << (8 * (5 + i));
        }
        it->second.format = packed;
        queue(canon_prop_format(uint16_t(code), packed));
        return true;
      }
      uint32_t v = 0;
      if (code == 0xD1A0) {
        // Eight words: the last one is the mirror lock-up setting.
        uint32_t w = 0;
        // After the loop w holds the eighth word. With size and code in front, the payload must
        // have at least 40 bytes.
        for (int i = 0; i < 8; ++i)
          if (!get32(p, n, at, w)) return response = MTPRESPONSE_InvalidDevicePropFormat, true;
        set(0xD1BF, w);
        return true;
      }
      if (!get32(p, n, at, v)) return response = MTPRESPONSE_InvalidDevicePropFormat, true;
      // 0xD13A need not be in props and is stored under 0xD1BF. It has to return here, because the
      // iterator used below may be the end of the table.
      if (code == 0xD13A) {
        set(0xD1BF, v);
        return true;
      }
      const std::vector<uint32_t>& allowed = it->second.allowed;
      // Refused before set() is called, so a bad value changes nothing and queues no record.
      if (!allowed.empty() && std::find(allowed.begin(), allowed.end(), v) == allowed.end())
        return response = MTPRESPONSE_InvalidDevicePropValue, true;
      set(uint16_t(code), v);
      return true;
    }
    // Acknowledged with OK and without any effect on the camera's state.
    case 0x9114:
    case 0x9115:
    case 0x911A:
    case 0x9160:
    case 0x9155:
    case 0x9158:
    case 0x9159: return true;
    case 0x9128:
      // Stage 2 is the full press. Its response can be set by the caller, and no picture is taken
      // until 0x9129 releases the same stage.
      if (param(0) == 2) response = full_press_response;
      return true;
    case 0x9127: {  // RequestDevicePropValue
      auto it = props.find(uint16_t(param(0)));
      if (it == props.end()) return response = MTPRESPONSE_GeneralError, true;
      if (param(0) == 0xD1AF)
        queue(canon_prop_text(0xD1AF, it->second.text));
      else
        queue(canon_prop_value(uint16_t(param(0)), it->second.value));
      return true;
    }
    case 0x9129:  // RemoteReleaseOff: letting go of the full press takes the picture
      if (param(0) == 2) capture(r);
      return true;
    // A single request that takes the picture at once, with no press and release.
    case 0x910F: capture(r); return true;
    case 0x9154:  // DoAf
      response = doaf_response;
      // A focus result is queued only if the operation itself succeeded. With doaf_finds_focus
      // off, the host gets OK and then no result record.
      if (response == MTPRESPONSE_OK && doaf_finds_focus) queue(canon_focus_info(1));
      return true;
    case 0x9117:
    // Both codes drop the object. Erasing a handle that does not exist does nothing and is still
    // answered with OK.
    case 0x9118: r.objects.erase(param(0)); return true;
    case 0x9153: {  // GetViewFinderData
      const uint32_t output = value(0xD1B0);
      // The body starts with 0xD1B0 at 1, so frames are refused with 0xA102 until the host sets it
      // to 2.
      if (output < 2 || request.data == nullptr) return response = 0xA102, true;
      CanonBytes b;
      // The picture goes first as a record of type 1, then the extra records. Each part can be
      // left out, so a caller can send a frame without a picture or without its closing record.
      if (!frame_jpeg.empty()) canon_append(b, canon_record(1, frame_jpeg));
      for (const CanonBytes& rec : frame_records) canon_append(b, rec);
      if (frame_terminator) canon_append(b, canon_filler());
      write_bytes(*request.data, b);
      return true;
    }
    default: return false;
  }
}

}  // namespace ob_test
