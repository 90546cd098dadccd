// The XMP packet scan and the walks that find every packet the toolkit would
// parse in a file it updates.
//
// The scan is a sound upper bound, not a parser: it lexes markup exactly as
// an XML parser does for well-formed text (comments, CDATA sections,
// processing instructions, quoted attribute values that may hold '>',
// self-closing tags), so up to the first error the parser would stop at it
// sees every start tag the parser sees; past that point it only counts more.
#include "ob/image/image_xmpcheck.h"

#include <cstring>
#include <map>

#include "ob/image/image.h"

namespace {

// One reading of the bytes: code units of 1, 2 or 4 bytes in either order.
struct reading_t {
  const uint8_t* data;
  uint64_t units;
  uint32_t width;
  bool big;

  uint32_t at(uint64_t i) const {
    if (i >= units) return 0xFFFFFFFFu;
    const uint8_t* p = data + i * width;
    uint32_t v = 0;
    for (uint32_t k = 0; k < width; ++k) v |= uint32_t(p[big ? k : width - 1 - k]) << (8 * (width - 1 - k));
    return v;
  }
  bool matches(uint64_t i, const char* text) const {
    for (; *text != '\0'; ++text, ++i)
      if (at(i) != uint32_t(uint8_t(*text))) return false;
    return true;
  }
  // The index just past the next occurrence of the text at or after i, or the end.
  uint64_t past(uint64_t i, const char* text) const {
    for (; i < units; ++i)
      if (matches(i, text)) return i + std::strlen(text);
    return units;
  }
};

void measure_reading(const reading_t& r, xmpmeasure_t& out) {
  uint64_t i = 0, items = 0;
  uint32_t depth = 0, deepest = 0;
  while (i < r.units) {
    if (r.at(i) != '<') {
      ++i;
      continue;
    }
    const uint32_t next = r.at(i + 1);
    if (next == '!') {
      if (r.matches(i + 2, "--")) {
        i = r.past(i + 4, "-->");
      } else if (r.matches(i + 2, "[CDATA[")) {
        i = r.past(i + 9, "]]>");
      } else {
        out.declaration = true;
        i = r.past(i + 2, ">");
      }
    } else if (next == '?') {
      i = r.past(i + 2, "?>");
    } else if (next == '/') {
      if (depth > 0) --depth;
      i = r.past(i + 2, ">");
    } else {
      // A start tag: its element sits one level down even when it closes
      // itself; each attribute may become a property.
      ++items;
      if (depth + 1 > deepest) deepest = depth + 1;
      uint32_t quote = 0, last = 0;
      for (++i; i < r.units; ++i) {
        const uint32_t c = r.at(i);
        if (quote != 0) {
          if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
          quote = c;
        } else if (c == '=') {
          ++items;
        } else if (c == '>') {
          break;
        }
        last = c;
      }
      if (i < r.units && last != '/') ++depth;
      ++i;
    }
  }
  if (deepest > out.depth) out.depth = deepest;
  if (items > out.items) out.items = items;
}

uint32_t be16(const uint8_t* p) { return (uint32_t(p[0]) << 8) | p[1]; }
uint32_t be32(const uint8_t* p) { return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3]; }

// The JPEG handler's walk: every marker segment up to the first scan or end
// of image (0xFF fill bytes skipped, a restart marker or a short segment
// ends it); each main packet, and the portions of the extended packet of
// every id, joined in file order.
bool jpeg_packets(const uint8_t* s, uint64_t n, std::string* why) {
  static const char kMain[] = "http://ns.adobe.com/xap/1.0/";        // with its NUL: 29 bytes
  static const char kExtended[] = "http://ns.adobe.com/xmp/extension/";  // with its NUL: 35 bytes
  constexpr uint64_t kExtendedHead = sizeof kExtended + 32 + 4 + 4;     // id, full length, offset
  struct extended_t {
    uint32_t declared;
    std::string text;
  };
  std::map<std::string, extended_t> extended;
  uint64_t p = 2;
  while (n - p >= 2) {
    const uint32_t marker = be16(s + p);
    if (marker == 0xFFFF) {
      p += 1;
      continue;
    }
    if (marker == 0xFFDA || marker == 0xFFD9 || marker == 0xFF01 || (marker >= 0xFFD0 && marker <= 0xFFD7)) break;
    if (n - p < 4) break;
    const uint64_t length = be16(s + p + 2);
    if (length < 2 || length - 2 > n - p - 4) break;
    const uint8_t* content = s + p + 4;
    const uint64_t count = length - 2;
    if (marker == 0xFFE1 && count >= sizeof kMain && std::memcmp(content, kMain, sizeof kMain) == 0) {
      if (!xmpcheck_packet(content + sizeof kMain, count - sizeof kMain, why)) return false;
    } else if (marker == 0xFFE1 && count >= kExtendedHead && std::memcmp(content, kExtended, sizeof kExtended) == 0) {
      const std::string id(reinterpret_cast<const char*>(content + sizeof kExtended), 32);
      const uint32_t declared = be32(content + sizeof kExtended + 32);
      const uint32_t offset = be32(content + sizeof kExtended + 36);
      extended_t& e = extended.try_emplace(id, extended_t{declared, std::string()}).first->second;
      // The handler sets aside the length the first portion declares.
      if (e.declared > XMPCHECK_MAX_BYTES) {
        if (why != nullptr) *why = "its extended packet declares " + std::to_string(e.declared) + " bytes (limit " +
                                   std::to_string(XMPCHECK_MAX_BYTES) + ")";
        return false;
      }
      if (offset != e.text.size()) {
        if (why != nullptr) *why = "its extended packet comes in portions out of order";
        return false;
      }
      e.text.append(reinterpret_cast<const char*>(content + kExtendedHead), count - kExtendedHead);
      if (e.text.size() > XMPCHECK_MAX_BYTES) {
        if (why != nullptr) *why = "its extended packet is over " + std::to_string(XMPCHECK_MAX_BYTES) + " bytes";
        return false;
      }
    }
    p += 4 + count;
  }
  for (const auto& [id, e] : extended) {
    if (!xmpcheck_packet(reinterpret_cast<const uint8_t*>(e.text.data()), e.text.size(), why)) return false;
  }
  return true;
}

// Every XMLPacket entry (tag 700) of the first directory, of any type, with
// the length the handler computes (32 bits, as it does).
bool tiff_packets(const uint8_t* s, uint64_t n, std::string* why) {
  static const uint32_t kTypeSizes[] = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8, 4};
  const bool little = s[0] == 'I';
  auto u16 = [&](uint64_t at) { return little ? uint32_t(s[at]) | (uint32_t(s[at + 1]) << 8) : be16(s + at); };
  auto u32 = [&](uint64_t at) {
    return little ? uint32_t(s[at]) | (uint32_t(s[at + 1]) << 8) | (uint32_t(s[at + 2]) << 16) |
                        (uint32_t(s[at + 3]) << 24)
                  : be32(s + at);
  };
  if (n < 8) return true;
  const uint64_t ifd = u32(4);
  if (ifd > n || n - ifd < 2) return true;
  const uint32_t entries = u16(ifd);
  for (uint32_t i = 0; i < entries; ++i) {
    const uint64_t at = ifd + 2 + uint64_t(i) * 12;
    if (at > n || n - at < 12) break;
    const uint32_t type = u16(at + 2);
    if (u16(at) != 700 || type < 1 || type > 13) continue;
    const uint32_t length = u32(at + 4) * kTypeSizes[type];
    const uint64_t offset = length <= 4 ? at + 8 : u32(at + 8);
    if (offset >= n || length > n - offset) continue;  // the handler takes it as empty
    if (!xmpcheck_packet(s + offset, length, why)) return false;
  }
  return true;
}

// Every iTXt chunk that starts with the handler's header (the XMP keyword,
// uncompressed, no language): the handler takes the first iTXt chunk of the
// file, past the end chunk too.
bool png_packets(const uint8_t* s, uint64_t n, std::string* why) {
  static const char kHeader[] = "XML:com.adobe.xmp\0\0\0\0";  // with its NUL: 22 bytes
  uint64_t p = 8;
  while (n - p >= 8) {
    const uint64_t length = be32(s + p);
    if (length > n - p - 8) break;
    if (std::memcmp(s + p + 4, "iTXt", 4) == 0 && length > sizeof kHeader &&
        std::memcmp(s + p + 8, kHeader, sizeof kHeader) == 0) {
      if (!xmpcheck_packet(s + p + 8 + sizeof kHeader, length - sizeof kHeader, why)) return false;
    }
    if (n - p - 8 - length < 4) break;
    p += 12 + length;
  }
  return true;
}

// Boxes of an ISO base media file (MP4, QuickTime, and the raw files built on
// them): the toolkit's handler reads the XMP 'uuid' box and QuickTime's
// 'XMP_' box in its user data. Every such box found at any depth of the tree
// is checked, so a box the handler finds by its own rules is among them.
// Boxes nest a few levels in real files; a tree deeper than 32, of more than
// 100,000 boxes, or one whose box runs past its parent is refused, as the
// handler's reading of it cannot be foreseen.
constexpr uint32_t kMaxBoxDepth = 32;
constexpr uint64_t kMaxBoxes = 100000;

bool is_container_box(const uint8_t* type) {
  static const char* const kContainers[] = {"moov", "udta", "trak", "mdia", "minf", "stbl", "edts",
                                            "dinf", "ilst", "moof", "traf", "mvex", "iprp", "ipco"};
  for (const char* c : kContainers) {
    if (std::memcmp(type, c, 4) == 0) return true;
  }
  return false;
}

// What a walk of boxes found: every packet kept the bounds, one did not (or
// the tree is too deep or large), or a box runs past its parent.
enum BoxWalk { BOXWALK_Kept, BOXWALK_Refused, BOXWALK_Malformed };

BoxWalk bmff_boxes(const uint8_t* s, uint64_t n, uint32_t depth, uint64_t* boxes, std::string* why) {
  static const uint8_t kXmpUuid[16] = {0xBE, 0x7A, 0xCF, 0xCB, 0x97, 0xA9, 0x42, 0xE8,
                                       0x9C, 0x71, 0x99, 0x94, 0x91, 0xE3, 0xAF, 0xAC};
  if (depth > kMaxBoxDepth) {
    if (why != nullptr) *why = "its boxes nest deeper than " + std::to_string(kMaxBoxDepth);
    return BOXWALK_Refused;
  }
  uint64_t p = 0;
  while (n - p >= 8) {
    if (++*boxes > kMaxBoxes) {
      if (why != nullptr) *why = "it has more than " + std::to_string(kMaxBoxes) + " boxes";
      return BOXWALK_Refused;
    }
    uint64_t size = be32(s + p), header = 8;
    if (size == 1 && n - p >= 16) {
      size = (uint64_t(be32(s + p + 8)) << 32) | be32(s + p + 12);
      header = 16;
    } else if (size == 0) {
      size = n - p;  // to the end of its parent
    }
    if (size < header || size > n - p) {
      if (why != nullptr) *why = "a box runs past the end of what holds it";
      return BOXWALK_Malformed;
    }
    const uint8_t* type = s + p + 4;
    const uint8_t* content = s + p + header;
    const uint64_t count = size - header;
    BoxWalk inner = BOXWALK_Kept;
    if (std::memcmp(type, "uuid", 4) == 0 && count >= 16 && std::memcmp(content, kXmpUuid, 16) == 0) {
      if (!xmpcheck_packet(content + 16, count - 16, why)) return BOXWALK_Refused;
    } else if (std::memcmp(type, "XMP_", 4) == 0) {
      if (!xmpcheck_packet(content, count, why)) return BOXWALK_Refused;
    } else if (std::memcmp(type, "meta", 4) == 0) {
      // A full box (version and flags first) in MP4 and HEIF, a plain one in
      // QuickTime: the first reading whose boxes fit is walked.
      inner = count >= 4 ? bmff_boxes(content + 4, count - 4, depth + 1, boxes, why) : BOXWALK_Malformed;
      if (inner == BOXWALK_Malformed) inner = bmff_boxes(content, count, depth + 1, boxes, why);
    } else if (is_container_box(type)) {
      inner = bmff_boxes(content, count, depth + 1, boxes, why);
    }
    if (inner != BOXWALK_Kept) return inner;
    p += size;
  }
  return BOXWALK_Kept;
}

// A WebP's chunks: the toolkit's handler reads its 'XMP ' chunk.
bool webp_packets(const uint8_t* s, uint64_t n, std::string* why) {
  uint64_t p = 12;
  while (n - p >= 8) {
    const uint64_t size = uint64_t(s[p + 4]) | (uint64_t(s[p + 5]) << 8) | (uint64_t(s[p + 6]) << 16) |
                          (uint64_t(s[p + 7]) << 24);
    if (size > n - p - 8) {
      if (why != nullptr) *why = "a chunk runs past the end of the file";
      return false;
    }
    if (std::memcmp(s + p, "XMP ", 4) == 0 && !xmpcheck_packet(s + p + 8, size, why)) return false;
    // An odd chunk's pad byte may be missing from the last one.
    if (size + (size & 1) > n - p - 8) break;
    p += 8 + size + (size & 1);
  }
  return true;
}

// The toolkit's own guess from the first bytes (a byte-order mark, or where
// the zero bytes of the first ASCII character lie): whether it hands the text
// on as 8-bit, with controls and zero bytes made spaces.
bool toolkit_reads_8bit(const uint8_t* s, uint64_t n) {
  if (n < 2) return true;
  if (s[0] == 0) return false;
  if (s[0] < 0x80) return s[1] != 0;
  return s[0] == 0xEF;
}

}  // namespace

void xmpcheck_measure(xmpmeasure_t& out, const uint8_t* text, uint64_t count) {
  out = xmpmeasure_t();
  out.bytes = count;
  if (text == nullptr || count == 0) return;
  if (toolkit_reads_8bit(text, count)) {
    measure_reading({text, count, 1, false}, out);
    return;
  }
  // Otherwise expat gets the bytes as they are and reads them as UTF-16 of
  // either order (it has no UTF-32), or as UTF-8, where the first zero byte
  // is an error that ends the parse.
  const void* zero = std::memchr(text, 0, count);
  measure_reading({text, zero != nullptr ? uint64_t(static_cast<const uint8_t*>(zero) - text) : count, 1, false}, out);
  for (bool big : {false, true}) measure_reading({text, count / 2, 2, big}, out);
}

bool xmpcheck_packet(const uint8_t* text, uint64_t count, std::string* why) {
  std::string reason;
  if (count > XMPCHECK_MAX_BYTES) {
    reason = "it is " + std::to_string(count) + " bytes (limit " + std::to_string(XMPCHECK_MAX_BYTES) + ")";
  } else {
    xmpmeasure_t m;
    xmpcheck_measure(m, text, count);
    if (m.depth > XMPCHECK_MAX_DEPTH) {
      reason = "its elements nest " + std::to_string(m.depth) + " deep (limit " + std::to_string(XMPCHECK_MAX_DEPTH) + ")";
    } else if (m.items > XMPCHECK_MAX_ITEMS) {
      reason = "it holds " + std::to_string(m.items) + " elements and attributes (limit " +
               std::to_string(XMPCHECK_MAX_ITEMS) + ")";
    } else if (m.declaration) {
      reason = "it holds a document type declaration";
    }
  }
  if (reason.empty()) return true;
  if (why != nullptr) *why = reason;
  return false;
}

XmpContainer xmpcheck_container(const uint8_t* bytes, uint64_t count) {
  switch (image_detect_format(bytes, count)) {
    case IMAGEFORMAT_JPEG: return XMPCONTAINER_Jpeg;
    case IMAGEFORMAT_TIFF: return XMPCONTAINER_Tiff;
    case IMAGEFORMAT_PNG: return XMPCONTAINER_Png;
    default: break;
  }
  if (bytes == nullptr || count < 16) return XMPCONTAINER_Other;
  if (std::memcmp(bytes, "RIFF", 4) == 0 && std::memcmp(bytes + 8, "WEBP", 4) == 0) return XMPCONTAINER_Webp;
  if (std::memcmp(bytes + 4, "ftyp", 4) == 0) {
    // HEIF and AVIF are built of the same boxes, but the toolkit has no
    // handler for them.
    const uint8_t* brand = bytes + 8;
    static const char* const kStills[] = {"heic", "heix", "mif1", "msf1", "avif", "heim", "heis", "hevc"};
    for (const char* still : kStills) {
      if (std::memcmp(brand, still, 4) == 0) return XMPCONTAINER_Other;
    }
    return XMPCONTAINER_Media;
  }
  return XMPCONTAINER_Other;
}

bool xmpcheck_file(const uint8_t* bytes, uint64_t count, std::string* why) {
  uint64_t boxes = 0;
  switch (xmpcheck_container(bytes, count)) {
    case XMPCONTAINER_Jpeg: return jpeg_packets(bytes, count, why);
    case XMPCONTAINER_Tiff: return tiff_packets(bytes, count, why);
    case XMPCONTAINER_Png: return png_packets(bytes, count, why);
    case XMPCONTAINER_Media: return bmff_boxes(bytes, count, 0, &boxes, why) == BOXWALK_Kept;
    case XMPCONTAINER_Webp: return webp_packets(bytes, count, why);
    case XMPCONTAINER_Other: break;
  }
  if (why != nullptr) *why = "its format is not one whose XMP this program checks";
  return false;
}
