// Joining the entropy-coded data of JPEG files that hold row bands of one
// picture into the file one encode of the whole picture gives.
//
// A baseline file without restart markers is one bit stream in which every
// block's DC value is coded as the difference to the block before, so a band
// encoded on its own differs from its place in the whole picture only in its
// first blocks' DC codes, its bit alignment and the padding at its end. The
// caller therefore encodes the bands with overlaps:
//   top   rows [0, s) in MCU rows
//   rest  rows [s - 2, n): its first MCU row only sets the DC predictors, its
//         second (row s - 1) is coded exactly as in the whole picture and ends
//         the top band, so its bits tell where the top band's data ends
//   last  rows [n - 2, n): parsed to its end, its second row gives the exact
//         bits of the picture's last MCU row, which tell where the rest's
//         data ends (the padding of one bits cannot be told from data bits)
// Parsing only skips over Huffman codes of two MCU rows per band. Whatever does
// not fit this shape (restart markers, other table sets, an ending that two
// paddings would explain) is declined and the caller encodes the whole.
#include <cstring>
#include <vector>

#include "ob/image/image_jpeg.h"

namespace {

struct huffman_t {
  int32_t maxcode[18];  // per code length, -1 when none
  int32_t valptr[17];
  int32_t mincode[17];
  uint8_t values[256];
  bool present = false;
};

struct layout_t {
  uint64_t header_end = 0;  // first byte of the entropy-coded data
  uint64_t height_at = 0;   // the frame header's height field
  uint32_t width = 0;
  uint32_t blocks = 0;      // blocks per MCU
  uint8_t dc_of[10] = {};   // per block of an MCU: its DC table
  uint8_t ac_of[10] = {};
  uint32_t mcus_per_row = 0;
  huffman_t dc[4], ac[4];
};

uint32_t be16(const uint8_t* p) { return (uint32_t(p[0]) << 8) | p[1]; }

bool build_huffman(huffman_t& h, const uint8_t* counts, const uint8_t* values, uint32_t total) {
  if (total > 256) return false;
  std::memcpy(h.values, values, total);
  int32_t code = 0, k = 0;
  for (int len = 1; len <= 16; ++len) {
    const int n = counts[len - 1];
    h.valptr[len] = k;
    h.mincode[len] = code;
    code += n;
    k += n;
    h.maxcode[len] = n > 0 ? code - 1 : -1;
    code <<= 1;
  }
  h.maxcode[17] = INT32_MAX;
  h.present = true;
  return k == int32_t(total);
}

// The frame, tables and scan of a file made by our encoder, up to its data.
bool read_layout(const uint8_t* s, uint64_t n, layout_t& out) {
  if (n < 4 || s[0] != 0xFF || s[1] != 0xD8) return false;
  uint64_t p = 2;
  uint32_t hmax = 0, vmax = 0;
  struct Component {
    uint8_t id, h, v;
  } components[4];
  uint32_t component_count = 0;
  while (p + 4 <= n) {
    if (s[p] != 0xFF) return false;
    const uint8_t marker = s[p + 1];
    const uint32_t length = be16(s + p + 2);
    if (length < 2 || length > n - p - 2) return false;
    const uint8_t* body = s + p + 4;
    const uint32_t size = length - 2;
    if (marker == 0xC0) {
      if (size < 6 || body[0] != 8) return false;
      out.height_at = p + 5;
      out.width = be16(body + 3);
      component_count = body[5];
      if (component_count == 0 || component_count > 4 || size < 6 + 3 * component_count) return false;
      for (uint32_t i = 0; i < component_count; ++i) {
        components[i] = {body[6 + 3 * i], uint8_t(body[7 + 3 * i] >> 4), uint8_t(body[7 + 3 * i] & 15)};
        if (components[i].h == 0 || components[i].v == 0) return false;
        hmax = components[i].h > hmax ? components[i].h : hmax;
        vmax = components[i].v > vmax ? components[i].v : vmax;
      }
    } else if (marker == 0xC4) {
      uint32_t q = 0;
      while (q < size) {
        if (size - q < 17) return false;
        const uint8_t kind = body[q] >> 4, id = body[q] & 15;
        if (kind > 1 || id > 3) return false;
        uint32_t total = 0;
        for (int i = 0; i < 16; ++i) total += body[q + 1 + i];
        if (total > size - q - 17) return false;
        if (!build_huffman(kind == 0 ? out.dc[id] : out.ac[id], body + q + 1, body + q + 17, total)) return false;
        q += 17 + total;
      }
    } else if (marker == 0xDA) {
      if (component_count == 0 || size < 1) return false;
      const uint32_t in_scan = body[0];
      if (in_scan != component_count || size < 1 + 2 * in_scan + 3) return false;
      out.blocks = 0;
      for (uint32_t i = 0; i < in_scan; ++i) {
        const uint8_t id = body[1 + 2 * i], tables = body[2 + 2 * i];
        const Component* c = nullptr;
        for (uint32_t j = 0; j < component_count; ++j) {
          if (components[j].id == id) c = &components[j];
        }
        if (c == nullptr) return false;
        // One component alone is coded block by block, not in MCUs of its sampling.
        const uint32_t count = in_scan == 1 ? 1 : uint32_t(c->h) * c->v;
        for (uint32_t b = 0; b < count; ++b) {
          if (out.blocks == 10) return false;
          out.dc_of[out.blocks] = tables >> 4;
          out.ac_of[out.blocks] = tables & 15;
          if (out.dc_of[out.blocks] > 3 || out.ac_of[out.blocks] > 3) return false;
          if (!out.dc[out.dc_of[out.blocks]].present || !out.ac[out.ac_of[out.blocks]].present) return false;
          ++out.blocks;
        }
      }
      const uint32_t mcu_width = in_scan == 1 ? 8 * hmax / components[0].h : 8 * hmax;
      out.mcus_per_row = (out.width + mcu_width - 1) / mcu_width;
      out.header_end = p + 2 + length;
      return out.mcus_per_row > 0 && out.height_at != 0;
    } else if (marker == 0xDD || (marker >= 0xC1 && marker <= 0xCF)) {
      return false;  // restart markers or another coding process
    }
    p += 2 + length;
  }
  return false;
}

// The coded data without its byte stuffing (the end marker dropped).
bool unstuff(const uint8_t* s, uint64_t n, uint64_t start, std::vector<uint8_t>& out) {
  if (n < start + 2 || s[n - 2] != 0xFF || s[n - 1] != 0xD9) return false;
  const uint64_t end = n - 2;
  out.clear();
  out.reserve(end - start + 8);
  uint64_t p = start;
  while (p < end) {
    const void* ff = std::memchr(s + p, 0xFF, end - p);
    const uint64_t stop = ff == nullptr ? end : uint64_t(static_cast<const uint8_t*>(ff) - s);
    out.insert(out.end(), s + p, s + stop);
    if (stop == end) break;
    if (stop + 1 >= end || s[stop + 1] != 0x00) return false;  // a marker inside the data
    out.push_back(0xFF);
    p = stop + 2;
  }
  return true;
}

struct reader_t {
  const std::vector<uint8_t>& bytes;
  uint64_t bit;
  bool ok = true;

  uint32_t next() {
    if (bit >= uint64_t(bytes.size()) * 8) {
      ok = false;
      return 0;
    }
    const uint32_t b = (bytes[bit >> 3] >> (7 - (bit & 7))) & 1;
    ++bit;
    return b;
  }
  int decode(const huffman_t& h) {
    int32_t code = 0;
    for (int len = 1; len <= 16; ++len) {
      code = (code << 1) | int32_t(next());
      if (!ok) return -1;
      if (h.maxcode[len] >= 0 && code <= h.maxcode[len] && code >= h.mincode[len]) {
        return h.values[h.valptr[len] + code - h.mincode[len]];
      }
    }
    ok = false;
    return -1;
  }
  void skip(uint32_t n) {
    bit += n;
    if (bit > uint64_t(bytes.size()) * 8) ok = false;
  }
};

// The bit position after `rows` MCU rows starting at `bit`; false when the data
// ends first or does not decode.
bool skip_rows(const layout_t& l, const std::vector<uint8_t>& data, uint64_t bit, uint32_t rows, uint64_t* after) {
  reader_t r{data, bit};
  for (uint64_t mcu = 0; mcu < uint64_t(rows) * l.mcus_per_row; ++mcu) {
    for (uint32_t b = 0; b < l.blocks; ++b) {
      const int dc = r.decode(l.dc[l.dc_of[b]]);
      if (dc < 0 || dc > 11) return false;
      r.skip(uint32_t(dc));
      for (int k = 1; k < 64;) {
        const int rs = r.decode(l.ac[l.ac_of[b]]);
        if (rs < 0) return false;
        const int run = rs >> 4, size = rs & 15;
        if (size == 0) {
          if (run != 15) break;  // end of block
          k += 16;
          continue;
        }
        k += run + 1;
        if (k > 64) return false;
        r.skip(uint32_t(size));
      }
      if (!r.ok) return false;
    }
  }
  *after = r.bit;
  return r.ok;
}

bool bits_equal(const std::vector<uint8_t>& a, uint64_t at, const std::vector<uint8_t>& b, uint64_t bt, uint64_t n) {
  for (uint64_t i = 0; i < n; ++i) {
    const uint64_t x = at + i, y = bt + i;
    if (((a[x >> 3] >> (7 - (x & 7))) & 1) != ((b[y >> 3] >> (7 - (y & 7))) & 1)) return false;
  }
  return true;
}

// Where the data of a band ends: it ends with `tail` (the bits of its last MCU
// row, known from elsewhere) followed by fewer than eight one bits. Exactly one
// padding may fit.
bool find_end(const std::vector<uint8_t>& data, const std::vector<uint8_t>& tail, uint64_t tail_at,
              uint64_t tail_bits, uint64_t* end) {
  const uint64_t total = uint64_t(data.size()) * 8;
  int found = 0;
  for (uint64_t pad = 0; pad < 8; ++pad) {
    if (total < pad + tail_bits) break;
    bool ones = true;
    for (uint64_t i = total - pad; i < total; ++i) ones = ones && ((data[i >> 3] >> (7 - (i & 7))) & 1) != 0;
    if (ones && bits_equal(data, total - pad - tail_bits, tail, tail_at, tail_bits)) {
      *end = total - pad;
      ++found;
    }
  }
  return found == 1;
}

// Writes bytes with the stuffing zero after every 0xFF; returns the end.
uint8_t* put_stuffed(uint8_t* dst, const uint8_t* src, uint64_t n) {
  const uint8_t* end = src + n;
  while (src < end) {
    const void* ff = std::memchr(src, 0xFF, uint64_t(end - src));
    const uint8_t* stop = ff == nullptr ? end : static_cast<const uint8_t*>(ff);
    std::memcpy(dst, src, uint64_t(stop - src));
    dst += stop - src;
    if (stop == end) break;
    *dst++ = 0xFF;
    *dst++ = 0x00;
    src = stop + 1;
  }
  return dst;
}

}  // namespace

bool jpeg_join_bands(const uint8_t* top, uint64_t top_count, const uint8_t* rest, uint64_t rest_count,
                     const uint8_t* last, uint64_t last_count, uint32_t height, buffer_t& out) {
  layout_t lt, lr, ll;
  if (!read_layout(top, top_count, lt) || !read_layout(rest, rest_count, lr) || !read_layout(last, last_count, ll)) {
    return false;
  }
  // The three headers must be the same but for the height.
  auto same_header = [&](const uint8_t* s, const layout_t& l) {
    return l.header_end == lt.header_end && l.height_at == lt.height_at &&
           std::memcmp(s, top, lt.height_at) == 0 &&
           std::memcmp(s + lt.height_at + 2, top + lt.height_at + 2, lt.header_end - lt.height_at - 2) == 0;
  };
  if (!same_header(rest, lr) || !same_header(last, ll) || height > 0xFFFF) return false;
  if (top_count < lt.header_end + 4) return false;  // no data before the end marker
  std::vector<uint8_t> r, z, tail;
  if (!unstuff(rest, rest_count, lr.header_end, r) || !unstuff(last, last_count, ll.header_end, z)) return false;
  // The rest: row s - 2 sets the predictors, row s - 1 is the top's last row.
  uint64_t r0 = 0, r1 = 0, z0 = 0, z1 = 0, tail_end = 0, r_end = 0;
  if (!skip_rows(lr, r, 0, 1, &r0) || !skip_rows(lr, r, r0, 1, &r1)) return false;
  if (!skip_rows(ll, z, 0, 1, &z0) || !skip_rows(ll, z, z0, 1, &z1)) return false;
  if (!find_end(r, z, z0, z1 - z0, &r_end) || r_end < r1) return false;
  // Only the top's end is read bit by bit: enough stuffed bytes to hold its
  // last row and the padding, not starting on a stuffing zero.
  const uint64_t top_end = top_count - 2;
  const uint64_t want = 2 * ((r1 - r0) / 8 + 16);
  uint64_t from = top_end - lt.header_end > want ? top_end - want : lt.header_end;
  if (from > lt.header_end && top[from] == 0x00 && top[from - 1] == 0xFF) ++from;
  if (!unstuff(top, top_count, from, tail) || tail.empty() || !find_end(tail, r, r0, r1 - r0, &tail_end)) return false;
  // The top's whole data bytes go over as they are, stuffing and all. A last
  // byte that holds padding is left out: its data bits lead the shifted rest.
  const uint32_t pad = uint32_t(8 * tail.size() - tail_end);
  const uint32_t used = pad == 0 ? 0 : 8 - pad;
  const uint64_t last_byte = pad == 0 ? top_end : top_end - (tail.back() == 0xFF ? 2 : 1);
  const uint64_t rest_bits = r_end - r1;
  const uint64_t capacity = last_byte + 2 * ((rest_bits + 8 + 7) / 8) + 4;
  // Every byte up to the end marker is written below, so a new block is not
  // cleared first (the room after the file is never read).
  uint8_t* file = nullptr;
  const uint32_t flags = out.flags;
  buffer_set_flags(out, out.memory_flags, flags | BUFFERFLAG_NoZero);
  const bool locked = buffer_lock(out, capacity, &file);
  buffer_set_flags(out, out.memory_flags, flags);
  if (!locked) return false;
  std::memcpy(file, top, last_byte);
  file[lt.height_at] = uint8_t(height >> 8);
  file[lt.height_at + 1] = uint8_t(height & 0xFF);
  uint8_t* dst = file + last_byte;
  // The rest's bits from row s on after the top's `used` bits, one bits to the
  // byte's end, stuffed again as they are written.
  auto put = [&dst](uint8_t b) {
    *dst++ = b;
    if (b == 0xFF) *dst++ = 0x00;
  };
  uint8_t carry = used == 0 ? 0 : uint8_t(tail.back() & uint8_t(0xFF << (8 - used)));
  uint64_t bit = r1;
  uint32_t fill = used;  // bits in `carry`
  while (bit < r_end && (bit & 7) != 0) {
    carry |= uint8_t(((r[bit >> 3] >> (7 - (bit & 7))) & 1) << (7 - fill));
    ++bit;
    if (++fill == 8) {
      put(carry);
      carry = 0;
      fill = 0;
    }
  }
  if (fill == 0) {
    // Byte aligned: the rest's data bytes go over as they are.
    const uint64_t whole = (r_end - bit) >> 3;
    dst = put_stuffed(dst, r.data() + (bit >> 3), whole);
    bit += whole * 8;
  } else {
    for (uint64_t whole = (r_end - bit) >> 3; whole > 0; --whole, bit += 8) {
      const uint8_t b = r[bit >> 3];
      put(uint8_t(carry | (b >> fill)));
      carry = uint8_t(b << (8 - fill));
    }
  }
  while (bit < r_end) {
    carry |= uint8_t(((r[bit >> 3] >> (7 - (bit & 7))) & 1) << (7 - fill));
    ++bit;
    if (++fill == 8) {
      put(carry);
      carry = 0;
      fill = 0;
    }
  }
  if (fill != 0) put(uint8_t(carry | (0xFF >> fill)));
  *dst++ = 0xFF;
  *dst++ = 0xD9;
  buffer_unlock(out, uint64_t(dst - file));
  return true;
}
