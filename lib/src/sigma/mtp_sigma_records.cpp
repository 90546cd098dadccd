// Parsers of the Sigma fp records: data groups, tag records and what is read
// from them, slot status, settable ranges, picture file lists, picture chunks
// and live-view frames. Each works on (data, size) only and checks every
// offset and count against the size before it reads or loops.
#include <cstring>

#include "ob/mtp/mtp_sigma.h"

namespace {

// Puts the little-endian bytes together one by one, so the value may lie at an odd address in the
// payload.
uint16_t u16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }
// Each byte is widened before the shift; as a plain int the top byte could be shifted into the
// sign bit.
uint32_t u32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }

// Field widths (first block bits 0..7, then second block bits 0..7).
const uint8_t kWidths1[16] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 1, 2, 1, 1, 1, 1};
const uint8_t kWidths3[16] = {1, 1, 1, 1, 1, 1, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1};
const uint8_t kWidths5[16] = {6, 2, 2, 1, 1, 1, 1, 1, 1, 1, 2, 4, 2, 1, 3, 1};

}  // namespace

// --- data groups ---------------------------------------------------------------------

uint8_t mtpsigma_group_width(uint8_t group, uint8_t block, uint8_t field) {
  // Gives a field's width in bytes. Groups without a table, and positions outside the two blocks
  // of eight, count as one byte.
  if (block > 1 || field > 7) return 1;
  const uint32_t i = uint32_t(block) * 8 + field;
  switch (group) {
    case 1: return kWidths1[i];
    case 3: return kWidths3[i];
    case 5: return kWidths5[i];
    default: return 1;
  }
}

// A group carries only the fields whose mask bit is set, packed without gaps after 3 bytes: one
// leading byte and the two masks. A field is found by adding up the widths of those present before
// it. In group 1 with masks 0x03 and 0x02, block 1 field 1 lies at 3 + 1 + 1 = 5 and is 2 bytes
// wide, so 7 bytes are needed.
bool mtpsigma_group_field(uint8_t group, const uint8_t* data, uint64_t size, uint8_t block, uint8_t field,
                          uint32_t* value) {
  if (data == nullptr || size < 4 || block > 1 || field > 7) return false;
  const uint8_t masks[2] = {data[1], data[2]};
  if ((masks[block] & (1u << field)) == 0) return false;
  uint64_t offset = 3;
  for (uint8_t b = 0; b <= block; ++b) {
    // Earlier blocks are counted in full, the wanted block only up to the field itself.
    const uint8_t last = b == block ? field : 8;
    for (uint8_t f = 0; f < last; ++f)
      if (masks[b] & (1u << f)) offset += mtpsigma_group_width(group, b, f);
  }
  const uint8_t width = mtpsigma_group_width(group, block, field);
  if (offset + width > size) return false;
  uint32_t v = 0;
  // Values are little-endian. A field wider than 4 bytes, such as the 6-byte first field of group
  // 5, gives only its lowest 4.
  for (uint8_t i = 0; i < width && i < 4; ++i) v |= uint32_t(data[offset + i]) << (8 * i);
  *value = v;
  return true;
}

// --- tag records -----------------------------------------------------------------------

uint32_t mtpsigma_tag_count(const uint8_t* data, uint64_t size) {
  if (data == nullptr || size < 12) return 0;
  uint64_t n = u32(data + 4);
  if (n > MTPSIGMA_MAX_TAGS) n = MTPSIGMA_MAX_TAGS;
  // Tags of 12 bytes follow an 8-byte head, and the announced count is cut to what the payload
  // holds: 44 bytes have room for (44 - 8) / 12 = 3. Loops over the count therefore stay inside
  // the data.
  const uint64_t fit = (size - 8) / 12;
  return uint32_t(n < fit ? n : fit);
}

bool mtpsigma_tag_at(const uint8_t* data, uint64_t size, uint32_t index, mtpsigma_tag_t* out) {
  if (index >= mtpsigma_tag_count(data, size)) return false;
  const uint8_t* e = data + 8 + 12 * uint64_t(index);
  out->tag = u16(e);
  out->type = u16(e + 2);
  out->count = u32(e + 4);
  out->value = u32(e + 8);
  // The position of the value field itself, for data small enough to be stored in place of an
  // offset. For index 1 it is 8 + 12 + 8 = 28.
  out->value_offset = uint32_t(8 + 12 * index + 8);
  return true;
}

// `out` serves as the loop's work space: after false it may hold some other tag, so it is valid
// only when the result is true.
bool mtpsigma_find_tag(const uint8_t* data, uint64_t size, uint16_t tag, mtpsigma_tag_t* out) {
  const uint32_t n = mtpsigma_tag_count(data, size);
  for (uint32_t i = 0; i < n; ++i) {
    if (mtpsigma_tag_at(data, size, i, out) && out->tag == tag) return true;
  }
  return false;
}

const uint8_t* mtpsigma_tag_data(const uint8_t* data, uint64_t size, const mtpsigma_tag_t& entry,
                                 uint64_t count, uint32_t width, bool inline_data) {
  const uint64_t bytes = count * width;  // count is at most 32 bits, width at most 4
  const uint64_t offset = inline_data ? entry.value_offset : entry.value;
  // The value field has 4 bytes; more than that can't be inline and would run into the next tag.
  if (inline_data && bytes > 4) return nullptr;
  // Compared by subtraction after the offset is known to be in range, so no sum can wrap. The
  // result points into the payload and lives no longer than it does.
  if (offset > size || bytes > size - offset) return nullptr;
  return data + offset;
}

void mtpsigma_parse_status2(const uint8_t* data, uint64_t size, mtpsigma_status2_t* out) {
  *out = mtpsigma_status2_t();
  mtpsigma_tag_t e;
  if (mtpsigma_find_tag(data, size, 2, &e)) {
    out->has_status = true;
    out->status = uint16_t(e.value & 0xFFFF);
  }
  if (mtpsigma_find_tag(data, size, 5, &e)) {
    const uint32_t width = e.type == 1 ? 1 : 2;
    const uint64_t n = e.count < 32 ? e.count : 32;
    // Three elements of 1 byte fit inline, while three of 2 bytes need 6 and are found through an
    // offset.
    const bool inline_data = uint64_t(e.count) * width <= 4;
    // The announced count decides where the data lies; only what is used is
    // checked against the payload.
    const uint8_t* p = mtpsigma_tag_data(data, size, e, inline_data ? e.count : n, width, inline_data);
    if (p != nullptr) {
      // For 2-byte elements only the low byte is kept, as slot IDs are 8 bits wide. At most 32 are
      // taken.
      for (uint64_t i = 0; i < n; ++i) out->staged[i] = p[i * width];
      out->staged_count = uint8_t(n);
    }
  }
}

bool mtpsigma_parse_captstatus(const uint8_t* data, uint64_t size, mtpsigma_captstatus_t* out) {
  // Byte 6 is the last one read. A shorter reply leaves `out` untouched.
  if (data == nullptr || size < 7) return false;
  out->image_id = data[1];
  out->head = data[2];
  out->tail = data[3];
  out->status = u16(data + 4);
  out->destination = data[6];
  return true;
}

void mtpsigma_parse_cansetinfo(const uint8_t* data, uint64_t size, mtpsigma_cansetinfo_t* out) {
  *out = mtpsigma_cansetinfo_t();
  const uint32_t n = mtpsigma_tag_count(data, size);
  for (uint32_t i = 0; i < n; ++i) {
    mtpsigma_tag_t e;
    if (!mtpsigma_tag_at(data, size, i, &e)) break;
    for (uint32_t r = 0; r < 5; ++r) {
      if (e.tag != MTPSIGMA_RANGE_TAGS[r]) continue;
      out->has_range[r] = true;
      mtpsigma_range_t& range = out->ranges[r];
      // If a tag comes twice, the later one replaces the earlier range completely.
      range = mtpsigma_range_t();
      range.present = 1;
      // The setting exists but has no minimum, maximum and step: present is 1 and has_range stays
      // 0.
      if (e.count < 3) break;
      range.has_range = 1;
      const bool inline_data = e.count <= 2;  // never for a range of three values
      const uint64_t base = inline_data ? e.value_offset : e.value;
      // A value outside the payload reads 0; past the payload nothing can be
      // positive any more, so the walk ends there.
      auto value = [&](uint64_t k) -> int16_t {
        const uint64_t at = base + 2 * k;
        if (base > size || at + 2 > size || at < base) return 0;
        return int16_t(u16(data + at));
      };
      range.minimum = value(0);
      range.maximum = value(1);
      range.step = value(2);
      // Values after the third are further step candidates, and the smallest positive one wins.
      // For 1, 9, 0, 4, 2 the range is 1 to 9, and the step goes from 0 to 4 and then to 2.
      for (uint64_t k = 3; k < e.count; ++k) {
        // Ends the walk at the payload's edge, so a huge announced count doesn't keep the loop
        // running.
        if (base > size || base + 2 * k + 2 > size) break;
        const int16_t v = value(k);
        if (v > 0 && (range.step <= 0 || v < range.step)) range.step = v;
      }
      break;
    }
    if (e.tag == 600) {
      const uint64_t count = e.count < 4 ? e.count : 4;
      const uint8_t* p = mtpsigma_tag_data(data, size, e, count, 1, e.count <= 4);
      // Set even when the data lies outside the payload; the mode count is then 0.
      out->has_focus_modes = true;
      out->focus_mode_count = 0;
      if (p != nullptr) {
        for (uint64_t k = 0; k < count; ++k) out->focus_modes[k] = p[k];
        out->focus_mode_count = uint8_t(count);
      }
    } else if (e.tag == 658 && e.count > 1) {
      out->has_focus_range = true;
      // Both limits share the one value, the minimum in the low half: 0x00640001 means 1 to 100.
      out->focus_min = uint16_t(e.value & 0xFFFF);
      out->focus_max = uint16_t(e.value >> 16);
    }
  }
}

// --- picture files ---------------------------------------------------------------------

uint32_t mtpsigma_fileinfo_count(const uint8_t* data, uint64_t size) {
  if (data == nullptr || size <= 7) return 0;
  const uint64_t n = u32(data + 4);
  // The check above ensures at least 8 bytes, so the subtraction can't wrap. Offsets of 4 bytes
  // follow the head: 20 bytes have room for 3.
  const uint64_t fit = (size - 8) / 4;
  return uint32_t(n < fit ? n : fit);
}

bool mtpsigma_fileinfo_at(const uint8_t* data, uint64_t size, uint32_t index, mtpsigma_fileinfo_t* out) {
  if (index >= mtpsigma_fileinfo_count(data, size)) return false;
  const uint64_t at = u32(data + 8 + 4 * uint64_t(index));
  // The record's fixed part must lie wholly in the payload. A false here can mean just one bad
  // record, so callers may go on with the next index.
  if (at > size || size - at < 26) return false;
  const uint8_t* r = data + at;
  *out = mtpsigma_fileinfo_t();
  out->address = u32(r);
  out->size = u32(r + 4);
  for (int i = 0; i < 4 && r[16 + i] != 0; ++i) out->type[i] = char(r[16 + i]);
  out->width = u16(r + 20);
  out->height = u16(r + 22);
  // The name lies elsewhere in the payload, at an offset counted from its start. If that offset is
  // 0 or outside, the name stays empty and the record is still returned.
  const uint64_t name_at = u32(r + 12);
  if (name_at != 0 && name_at < size) {
    uint64_t n = 0;
    while (name_at + n < size && data[name_at + n] != 0 && n < sizeof(out->name) - 1) ++n;
    std::memcpy(out->name, data + name_at, n);
    out->name[n] = 0;
  }
  return true;
}

// Compares names up to the first dot, so A1.DNG and A1.JPG belong together. A name without a dot
// doesn't match one with it: at the third character A1 has its end and A1.JPG a dot.
bool mtpsigma_same_picture(const char* a, const char* b) {
  for (size_t i = 0;; ++i) {
    if (a[i] != b[i]) return false;
    if (a[i] == 0 || a[i] == '.') return true;
  }
}

// A chunk is a 4-byte length, that many payload bytes and a 2-byte marker that is 0 on the last
// chunk. An empty chunk of exactly 6 bytes is valid.
bool mtpsigma_parse_chunk(const uint8_t* data, uint64_t size, uint32_t* length, uint16_t* more) {
  if (data == nullptr || size < 6) return false;
  const uint64_t l = u32(data);
  // The length is held in 64 bits, so adding 6 to a huge value can't wrap past the check.
  if (l + 6 > size) return false;
  *length = uint32_t(l);
  *more = u16(data + 4 + l);
  return true;
}

// The leading length counts the bytes after itself, 6 of which are still header. With a length of
// 1006 the frame takes 1010 bytes, and the image is the 1000 bytes from offset 10.
bool mtpsigma_parse_viewframe(const uint8_t* data, uint64_t size, uint64_t* offset, uint64_t* length) {
  if (data == nullptr || size <= 9) return false;
  const uint64_t n = u32(data);
  if (u16(data + 8) != 2 || n < 6 || n + 4 > size) return false;
  *offset = 10;
  *length = n - 6;
  return true;
}
