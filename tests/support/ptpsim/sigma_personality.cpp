/*
 * Simulates a SIGMA camera behind a PTP responder. sigma_personality describes the device and
 * installs a callback that passes each request to handle, which reads or changes one shared
 * SigmaState. A kSnap request adds a slot to a ring running from head to tail, kCaptStatus polls
 * count that slot down to its final status, kPictFileInfo2 then lists its files, kBigPartial reads
 * them by address and kClearSingle drops the slot. The sigma_*_reply functions lay the state out
 * as reply bytes. Whoever holds the state can script busy replies, cut transfers or raw replies,
 * and read back what the client sent.
 */
#include "ob_test/sigma_personality.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "ob/mtp/mtp_ptpcodes.h"

namespace ob_test {

namespace {

// A new operation needs three edits: a code here, a case in handle and an entry in
// extra_operations in sigma_personality.
enum : uint16_t {
  kGrp1 = 0x9012, kGrp2 = 0x9013, kGrp3 = 0x9014, kCaptStatus = 0x9015, kSetGrp1 = 0x9016, kSetGrp2 = 0x9017,
  kSetGrp3 = 0x9018, kClockAdj = 0x9019, kSnap = 0x901B, kClearSingle = 0x901C, kBigPartial = 0x9022,
  kGrp4 = 0x9023, kSetGrp4 = 0x9024, kGrp5 = 0x9027, kSetGrp5 = 0x9028, kViewFrame = 0x902B, kStatus2 = 0x902C,
  kPictFileInfo2 = 0x902D, kCloseApplication = 0x902F, kCanSetInfo5 = 0x9030, kGetFocus = 0x9031,
  kSetFocus = 0x9032, kGetMovie = 0x9033, kSetMovie = 0x9034, kConfigAPI = 0x9035, kSetPermission = 0x903A,
};

// The camera's own field widths (first block bits 0..7, second block bits 0..7).
int width(int group, int block, int field) {
  // The tables are indexed by block * 8 + field, so the two-byte entries of w1 belong to block 1,
  // fields 1 and 3. Groups 2 and 4 have no table and use one byte per field.
  static const uint8_t w1[16] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 1, 2, 1, 1, 1, 1};
  static const uint8_t w3[16] = {1, 1, 1, 1, 1, 1, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1};
  static const uint8_t w5[16] = {6, 2, 2, 1, 1, 1, 1, 1, 1, 1, 2, 4, 2, 1, 3, 1};
  const int i = block * 8 + field;
  if (group == 1) return w1[i];
  if (group == 3) return w3[i];
  if (group == 5) return w5[i];
  return 1;
}

void put(mtpbuffer_t& out, const std::vector<uint8_t>& bytes) {
  uint8_t* p = nullptr;
  // At least one byte is reserved even for an empty reply, while the commit below still records
  // the true length of 0. If the reserve fails, the reply buffer is left as it was.
  if (!mtpbuffer_reserve(out, bytes.empty() ? 1 : bytes.size(), &p)) return;
  if (!bytes.empty()) std::memcpy(p, bytes.data(), bytes.size());
  mtpbuffer_commit(out, bytes.size());
}

void put32(std::vector<uint8_t>& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
}
void put16(std::vector<uint8_t>& b, uint16_t v) {
  b.push_back(uint8_t(v));
  b.push_back(uint8_t(v >> 8));
}

// A request without data and one with an empty buffer both give an empty vector, which checksum_ok
// rejects, so callers need no separate null test.
std::vector<uint8_t> payload(const PtpRequest& r) {
  if (r.data == nullptr) return {};
  const uint8_t* p = mtpbuffer_ptr(*r.data);
  return p == nullptr ? std::vector<uint8_t>() : std::vector<uint8_t>(p, p + mtpbuffer_num_bytes(*r.data));
}

// The last byte must equal the sum of all bytes before it, modulo 256. For example 80 90 10
// passes, since 0x80 + 0x90 = 0x110 and its low byte is 0x10.
bool checksum_ok(const std::vector<uint8_t>& b) {
  if (b.empty()) return false;
  uint32_t sum = 0;
  for (size_t i = 0; i + 1 < b.size(); ++i) sum += b[i];
  return uint8_t(sum) == b.back();
}

// A data-group write: masks, then the fields in bit order.
void apply_group_write(SigmaState& s, int group, const std::vector<uint8_t>& b) {
  // The smallest write is a leading byte, two mask bytes and the checksum. A rejected write only
  // raises bad_checksums; handle still answers OK, so that counter is the one trace of it.
  if (b.size() < 4 || !checksum_ok(b)) {
    s.bad_checksums += 1;
    return;
  }
  size_t at = 3;
  for (int block = 0; block < 2; ++block) {
    for (int field = 0; field < 8; ++field) {
      if ((b[1 + block] & (1 << field)) == 0) continue;
      // The colour temperature is written as two bytes whatever the read width.
      const int w = group == 5 && block == 0 && field == 1 ? 2 : (group == 1 || group == 3) ? width(group, block, field)
                                                                                           : 1;
      uint32_t v = 0;
      // The + 1 keeps the checksum byte out of the last field. A field cut short is stored from
      // the bytes that are there. For group 5, block 0, field 1 the bytes 7C 15 give 0x157C, which
      // is 5500.
      for (int i = 0; i < w && at + i + 1 < b.size(); ++i) v |= uint32_t(b[at + i]) << (8 * i);
      at += size_t(w);
      s.groups[group][block][field] = v;
    }
  }
}

// Ids run from 1 to 255 and wrap past 0, because kCaptStatus treats id 0 as no slot.
uint8_t next_id(uint8_t id) { return id == 255 ? 1 : uint8_t(id + 1); }

// Moves head over cleared ids up to the oldest slot still present, or to tail when none is left.
// With slots 1, 2 and 3, clearing 2 leaves head at 1; clearing 1 after that moves it to 3.
void advance_head(SigmaState& s) {
  while (s.head != s.tail && s.slots.count(s.head) == 0) s.head = next_id(s.head);
}

void snap(SigmaState& s, uint8_t mode) {
  SigmaSlot slot;
  // Only mode 2 produces files, one for each entry in capture_types, all sharing one name stem.
  // Any other mode adds a slot without files that reports af_status.
  if (mode == 2) {
    char stem[32];
    std::snprintf(stem, sizeof(stem), "SDIM%04u", s.file_counter++);
    for (const std::string& type : s.capture_types) {
      SigmaFile f;
      f.name = std::string(stem) + "." + type;
      f.type = type;
      f.data.resize(s.capture_bytes);
      // The pattern depends on the already incremented file_counter and on the length of the type
      // name, so a client's download can be compared byte for byte. Types of equal length in one
      // capture get the same bytes.
      for (size_t i = 0; i < f.data.size(); ++i) f.data[i] = uint8_t(i * 7 + s.file_counter + type.size());
      f.address = s.next_address;
      s.next_address += 0x01000000;
      slot.files.push_back(f);
    }
    slot.status = s.capture_status;
    slot.reads_left = s.capture_reads;
  } else {
    slot.status = s.af_status;
    slot.reads_left = s.af_reads;
  }
  s.slots[s.tail] = slot;
  s.tail = next_id(s.tail);
}

// Each call uses up one read. With reads_left at 2, two polls return busy_status and the third
// returns the final status. Only kCaptStatus calls this, so a slot stays busy until the client
// polls it.
uint16_t slot_status(SigmaSlot& slot) {
  if (slot.reads_left > 0) {
    slot.reads_left -= 1;
    return slot.busy_status;
  }
  return slot.status;
}

// Matches the exact start address, not a range, and does not ask whether the slot is ready. The
// pointer leads into s.slots, so it must not be kept once the slot is erased.
const SigmaFile* find_file(const SigmaState& s, uint32_t address) {
  for (const auto& [id, slot] : s.slots)
    for (const SigmaFile& f : slot.files)
      if (f.address == address) return &f;
  return nullptr;
}

bool ready(uint16_t status) { return status == 5 || status == 0x8003; }

bool handle(PtpResponder& cam, SigmaState& s, const PtpRequest& r, uint16_t& rc) {
  const mtpparams_t& cmd = *r.params;
  auto param = [&](uint32_t i) { return i < cmd.count ? cmd.values[i] : 0u; };
  // Scripted replies come first and replace the normal handling, including its state changes, but
  // only for requests that expect data from the camera.
  auto raw = s.raw_replies.find(r.op);
  if (raw != s.raw_replies.end() && r.data_in && r.data != nullptr) {
    put(*r.data, raw->second);
    rc = MTPRESPONSE_OK;
    return true;
  }
  rc = MTPRESPONSE_OK;
  switch (r.op) {
    case kGrp1: case kGrp2: case kGrp3: case kGrp4: case kGrp5: {
      // The subtraction relies on kGrp1 to kGrp3 having consecutive codes: 0x9014 - 0x9012 + 1 =
      // 3. Groups 4 and 5 lie elsewhere and are mapped by hand.
      const int group = r.op == kGrp4 ? 4 : r.op == kGrp5 ? 5 : int(r.op - kGrp1 + 1);
      if (r.data != nullptr) put(*r.data, sigma_group_reply(group, s.groups[group]));
      return true;
    }
    case kSetGrp1: apply_group_write(s, 1, payload(r)); return true;
    case kSetGrp2: apply_group_write(s, 2, payload(r)); return true;
    case kSetGrp3: apply_group_write(s, 3, payload(r)); return true;
    case kSetGrp4: apply_group_write(s, 4, payload(r)); return true;
    case kSetGrp5: apply_group_write(s, 5, payload(r)); return true;
    case kCaptStatus: {
      const uint8_t id = uint8_t(param(0));
      uint16_t status = 0;
      uint8_t destination = 0;
      auto it = s.slots.find(id);
      if (id != 0 && it != s.slots.end()) {
        status = slot_status(it->second);
        destination = it->second.destination;
      }
      if (r.data != nullptr) put(*r.data, {0, id, s.head, s.tail, uint8_t(status), uint8_t(status >> 8), destination});
      return true;
    }
    case kSnap: {
      const std::vector<uint8_t> b = payload(r);
      if (b.size() != 4 || !checksum_ok(b)) {
        s.bad_checksums += 1;
        rc = MTPRESPONSE_InvalidParameter;
        return true;
      }
      snap(s, b[1]);
      return true;
    }
    case kClearSingle: {
      const uint8_t id = uint8_t(param(0));
      s.cleared.push_back(id);
      s.slots.erase(id);
      advance_head(s);
      return true;
    }
    case kPictFileInfo2: {
      std::vector<SigmaFile> files;
      // Walks the ring in capture order and skips cleared or busy slots. The walk ends only if
      // head and tail both lie in 1 to 255, as next_id does not return 0.
      for (uint8_t id = s.head; id != s.tail; id = next_id(id)) {
        auto it = s.slots.find(id);
        if (it == s.slots.end() || !ready(it->second.status) || it->second.reads_left > 0) continue;
        files.insert(files.end(), it->second.files.begin(), it->second.files.end());
      }
      if (r.data != nullptr) put(*r.data, sigma_pictfile_reply(files));
      return true;
    }
    case kBigPartial: {
      const SigmaFile* f = find_file(s, param(0));
      if (f == nullptr) {
        rc = MTPRESPONSE_InvalidParameter;
        return true;
      }
      const uint64_t offset = param(1);
      uint64_t end = f->data.size();
      if (s.cut_at >= 0 && uint64_t(s.cut_at) < end) end = uint64_t(s.cut_at);
      std::vector<uint8_t> b;
      // At or past the cut the reply has a zero count but a trailing 1, so the client is told that
      // more follows while it receives nothing.
      if (s.zero_at_cut && s.cut_at >= 0 && offset >= uint64_t(s.cut_at)) {
        put32(b, 0);
        put16(b, 1);
      } else {
        const uint64_t left = offset < end ? end - offset : 0;
        const uint64_t n = std::min<uint64_t>({left, param(2), s.chunk_limit});
        put32(b, uint32_t(n));
        b.insert(b.end(), f->data.begin() + int64_t(offset), f->data.begin() + int64_t(offset + n));
        // Take 1000 bytes, cut_at 600, a read of 400 at offset 500 and a large chunk_limit: n is
        // 100. Without zero_at_cut the flag is 0 and the file appears to end at 600; with it the
        // flag is 1 and the next read meets the empty reply above.
        const bool more = offset + n < end || (s.zero_at_cut && s.cut_at >= 0);
        put16(b, more ? 1 : 0);
      }
      if (r.data != nullptr) put(*r.data, b);
      return true;
    }
    case kStatus2: {
      std::vector<SigmaTag> tags;
      tags.push_back({2, 3, {uint8_t(s.camera_status), uint8_t(s.camera_status >> 8)}, 1});
      tags.push_back({5, 1, s.staged, uint32_t(s.staged.size())});
      if (r.data != nullptr) put(*r.data, sigma_tag_reply(tags));
      return true;
    }
    case kCanSetInfo5: {
      std::vector<SigmaTag> tags;
      for (const auto& [tag, values] : s.ranges) {
        SigmaTag t{tag, 4, {}, uint32_t(values.size())};
        for (uint16_t v : values) put16(t.data, v);
        tags.push_back(t);
      }
      tags.push_back({600, 1, s.focus_modes, uint32_t(s.focus_modes.size())});
      if (s.focus_range) {
        SigmaTag t{658, 4, {}, 2};
        put16(t.data, s.focus_min);
        put16(t.data, s.focus_max);
        tags.push_back(t);
      }
      if (r.data != nullptr) put(*r.data, sigma_tag_reply(tags));
      return true;
    }
    case kGetFocus: {
      std::vector<SigmaTag> tags = {{1, 1, {s.focus_mode}, 1},
                                    {81, 3, {uint8_t(s.focus_position), uint8_t(s.focus_position >> 8)}, 1}};
      if (r.data != nullptr) put(*r.data, sigma_tag_reply(tags));
      return true;
    }
    case kGetMovie: {
      if (r.data != nullptr) put(*r.data, sigma_tag_reply({{1, 1, {s.movie_mode}, 1}}));
      return true;
    }
    case kSetFocus: case kSetMovie: case kSetPermission: {
      const std::vector<uint8_t> b = payload(r);
      if (b.size() != 25 || !checksum_ok(b)) {
        s.bad_checksums += 1;
        rc = MTPRESPONSE_InvalidParameter;
        return true;
      }
      // The tag at byte 8 and the value at byte 16 have the same offsets as in the first record of
      // sigma_tag_reply. Byte 24 is the checksum.
      const uint16_t tag = uint16_t(b[8] | b[9] << 8);
      const uint32_t value = uint32_t(b[16] | b[17] << 8 | b[18] << 16 | uint32_t(b[19]) << 24);
      // Unknown tags, and a movie mode sent while cine_locked is set, are still answered OK
      // without changing anything. The client has to read the value back to notice.
      if (r.op == kSetPermission) s.permissions.push_back(value);
      else if (r.op == kSetMovie && tag == 1 && !s.cine_locked) s.movie_mode = uint8_t(value);
      else if (r.op == kSetFocus && tag == 1) s.focus_mode = uint8_t(value);
      else if (r.op == kSetFocus && tag == 81) s.focus_position = uint16_t(value);
      return true;
    }
    case kConfigAPI:
      if (s.config_api_failures > 0) {
        s.config_api_failures -= 1;
        rc = MTPRESPONSE_DeviceBusy;
        return true;
      }
      if (r.data != nullptr) put(*r.data, {1, 0, 0, 0});
      return true;
    case kCloseApplication: rc = s.close_response; return true;
    case kClockAdj: {
      const std::vector<uint8_t> b = payload(r);
      if (!checksum_ok(b)) s.bad_checksums += 1;
      return true;
    }
    case kViewFrame:
      if (r.data != nullptr) put(*r.data, s.view_frame);
      return true;
    default:
      // Undoes the OK set before the switch, so an operation that is not handled here leaves no
      // success code behind.
      rc = 0;
      return false;
  }
}

}  // namespace

std::vector<uint8_t> sigma_group_reply(int group, const std::map<int, uint32_t> fields[2]) {
  std::vector<uint8_t> b = {0, 0, 0};
  for (int block = 0; block < 2; ++block) {
    for (const auto& [field, value] : fields[block]) {
      b[1 + block] |= uint8_t(1 << field);
      (void)value;
    }
  }
  // The values need a second pass because both masks must come before the first field. The map's
  // ascending keys give bit order, and bytes beyond the fourth are zero, as in the six-byte field
  // 0 of group 5.
  for (int block = 0; block < 2; ++block)
    for (const auto& [field, value] : fields[block])
      for (int i = 0; i < width(group, block, field); ++i) b.push_back(i < 4 ? uint8_t(value >> (8 * i)) : 0);
  // The length leaves out its own byte. The default group 4, with field 7 set to 1, becomes 03 80
  // 00 01.
  b[0] = uint8_t(b.size() - 1);
  return b;
}

std::vector<uint8_t> sigma_pictfile_reply(const std::vector<SigmaFile>& files) {
  std::vector<uint8_t> b;
  put32(b, 0);
  put32(b, uint32_t(files.size()));
  // Layout is an 8-byte header, one 4-byte offset per file, 28-byte records, then the names. For
  // two files the records start at 16 and the names at 72. A change to the record fields below
  // must also change the 28.
  const size_t records = 8 + 4 * files.size();
  const size_t names = records + 28 * files.size();
  size_t name_at = names;
  for (size_t i = 0; i < files.size(); ++i) put32(b, uint32_t(records + 28 * i));
  for (const SigmaFile& f : files) {
    put32(b, f.address);
    put32(b, uint32_t(f.data.size()));
    put32(b, 0);
    put32(b, uint32_t(name_at));
    for (size_t i = 0; i < 4; ++i) b.push_back(i < f.type.size() ? uint8_t(f.type[i]) : 0);
    put16(b, f.width);
    put16(b, f.height);
    put32(b, 0);
    name_at += f.name.size() + 1;
  }
  for (const SigmaFile& f : files) {
    b.insert(b.end(), f.name.begin(), f.name.end());
    b.push_back(0);
  }
  return b;
}

std::vector<uint8_t> sigma_tag_reply(const std::vector<SigmaTag>& tags) {
  std::vector<uint8_t> b;
  put32(b, 0);
  put32(b, uint32_t(tags.size()));
  size_t data_at = 8 + 12 * tags.size();
  std::vector<uint8_t> tail;
  for (const SigmaTag& t : tags) {
    put16(b, t.tag);
    put16(b, t.type);
    put32(b, t.count);
    // Up to four bytes sit inside the 12-byte entry, padded with zeros. Longer data goes to the
    // tail and the entry holds its offset from the start of the reply: with two tags the tail
    // begins at 8 + 24 = 32.
    if (t.data.size() <= 4) {
      std::vector<uint8_t> v = t.data;
      v.resize(4, 0);
      b.insert(b.end(), v.begin(), v.end());
    } else {
      put32(b, uint32_t(data_at + tail.size()));
      tail.insert(tail.end(), t.data.begin(), t.data.end());
    }
  }
  b.insert(b.end(), tail.begin(), tail.end());
  return b;
}

void sigma_default_groups(SigmaState& s) {
  for (auto& g : s.groups)
    for (auto& b : g) b.clear();
  s.groups[1][0] = {{0, 0x70}, {1, 0x20}, {3, 0}, {4, 0x20}, {5, 0}};
  s.groups[1][1] = {{0, 10}, {2, 0}, {4, 1}};
  s.groups[2][0] = {{0, 1}, {1, 0}, {2, 2}, {3, 1}};
  s.groups[2][1] = {{5, 1}, {7, 2}};
  s.groups[3][1] = {{7, 0}};
  s.groups[4][0] = {{7, 1}};
  s.groups[5][0] = {{1, 5500}};
}

PtpPersonality sigma_personality(std::shared_ptr<SigmaState> state) {
  PtpPersonality p;
  p.vendor_extension_id = 6;
  p.manufacturer = "SIGMA";
  p.model = "fp";
  p.serial = "93012345";
  p.extra_operations = {kGrp1,       kGrp2,          kGrp3,     kCaptStatus, kSetGrp1,       kSetGrp2,
                        kSetGrp3,    kClockAdj,      kSnap,     kClearSingle, kBigPartial,   kGrp4,
                        kSetGrp4,    kGrp5,          kSetGrp5,  kViewFrame,  kStatus2,       kPictFileInfo2,
                        kCloseApplication, kCanSetInfo5, kGetFocus, kSetFocus, kGetMovie,   kSetMovie,
                        kConfigAPI,  kSetPermission};
  // The body offers no standard device properties worth binding.
  for (const PtpProperty& prop : ptp_standard_properties()) p.removed_properties.push_back(prop.code);
  // Values preset by the caller survive only if group 1, block 0 has an entry; otherwise
  // sigma_default_groups clears every group before filling in its own.
  if (state->groups[1][0].empty()) sigma_default_groups(*state);
  p.operation = [state](PtpResponder& cam, const PtpRequest& r, uint16_t& rc) { return handle(cam, *state, r, rc); };
  return p;
}

}  // namespace ob_test
