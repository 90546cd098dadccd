#pragma once
// EXIF blocks for tests: a TIFF header, IFD0 and an EXIF sub-directory, in
// either byte order, and a JPEG that carries one in its APP1 segment.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace exif_test {

using Bytes = std::vector<uint8_t>;

struct Entry {
  uint16_t tag;
  uint16_t type;   // 2 ASCII, 3 SHORT, 4 LONG, 5 RATIONAL, 7 UNDEFINED
  uint32_t count;
  Bytes value;     // already in the block's byte order
};

class TiffBuilder {
 public:
  explicit TiffBuilder(bool little) : little_(little) {}

  void u16(Bytes& b, uint32_t v) const {
    if (little_) {
      b.push_back(uint8_t(v));
      b.push_back(uint8_t(v >> 8));
    } else {
      b.push_back(uint8_t(v >> 8));
      b.push_back(uint8_t(v));
    }
  }
  void u32(Bytes& b, uint32_t v) const {
    if (little_) {
      for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
    } else {
      for (int i = 3; i >= 0; --i) b.push_back(uint8_t(v >> (8 * i)));
    }
  }

  TiffBuilder& shortv(bool exif, uint16_t tag, uint16_t v) {
    Bytes b;
    u16(b, v);
    return add(exif, {tag, 3, 1, b});
  }
  TiffBuilder& longv(bool exif, uint16_t tag, uint32_t v) {
    Bytes b;
    u32(b, v);
    return add(exif, {tag, 4, 1, b});
  }
  TiffBuilder& rational(bool exif, uint16_t tag, uint32_t n, uint32_t d) {
    Bytes b;
    u32(b, n);
    u32(b, d);
    return add(exif, {tag, 5, 1, b});
  }
  TiffBuilder& ascii(bool exif, uint16_t tag, const std::string& text) {
    Bytes b(text.begin(), text.end());
    b.push_back(0);
    return add(exif, {tag, 2, uint32_t(b.size()), b});
  }
  TiffBuilder& comment_ascii(const std::string& text) {
    Bytes b;
    const char code[8] = {'A', 'S', 'C', 'I', 'I', 0, 0, 0};
    b.insert(b.end(), code, code + 8);
    b.insert(b.end(), text.begin(), text.end());
    return add(true, {0x9286, 7, uint32_t(b.size()), b});
  }
  TiffBuilder& comment_unicode(const std::u16string& text) {
    Bytes b;
    const char code[8] = {'U', 'N', 'I', 'C', 'O', 'D', 'E', 0};
    b.insert(b.end(), code, code + 8);
    for (char16_t c : text) u16(b, c);
    return add(true, {0x9286, 7, uint32_t(b.size()), b});
  }
  TiffBuilder& add(bool exif, Entry e) {
    (exif ? exif_ : ifd0_).push_back(std::move(e));
    return *this;
  }

  Bytes build() const {
    const bool has_exif = !exif_.empty();
    const uint32_t n0 = uint32_t(ifd0_.size() + (has_exif ? 1 : 0));
    const uint32_t ifd0_size = 2 + 12 * n0 + 4;
    const uint32_t exif_at = 8 + ifd0_size;
    const uint32_t exif_size = has_exif ? 2 + 12 * uint32_t(exif_.size()) + 4 : 0;
    uint32_t data_at = exif_at + exif_size;
    Bytes out;
    out.reserve(64);
    out.push_back(little_ ? 'I' : 'M');
    out.push_back(little_ ? 'I' : 'M');
    u16(out, 42);
    u32(out, 8);
    Bytes data;
    auto directory = [&](const std::vector<Entry>& entries, bool with_pointer) {
      u16(out, uint32_t(entries.size() + (with_pointer ? 1 : 0)));
      for (const Entry& e : entries) {
        u16(out, e.tag);
        u16(out, e.type);
        u32(out, e.count);
        if (e.value.size() <= 4) {
          Bytes inline_value = e.value;
          inline_value.resize(4, 0);
          out.insert(out.end(), inline_value.begin(), inline_value.end());
        } else {
          u32(out, data_at + uint32_t(data.size()));
          data.insert(data.end(), e.value.begin(), e.value.end());
          if (data.size() % 2) data.push_back(0);
        }
      }
      if (with_pointer) {
        u16(out, 0x8769);
        u16(out, 4);
        u32(out, 1);
        u32(out, exif_at);
      }
      u32(out, 0);
    };
    directory(ifd0_, has_exif);
    if (has_exif) directory(exif_, false);
    out.insert(out.end(), data.begin(), data.end());
    return out;
  }

 private:
  bool little_;
  std::vector<Entry> ifd0_, exif_;
};

// SOI, APP1 "Exif\0\0" + block, EOI: enough for the EXIF walk.
inline Bytes jpeg_with_exif(const Bytes& tiff) {
  Bytes out;
  out.reserve(tiff.size() + 12);
  for (uint8_t b : {0xFF, 0xD8, 0xFF, 0xE1}) out.push_back(b);
  const uint32_t length = uint32_t(tiff.size() + 8);
  out.push_back(uint8_t(length >> 8));
  out.push_back(uint8_t(length));
  const char id[6] = {'E', 'x', 'i', 'f', 0, 0};
  out.insert(out.end(), id, id + 6);
  out.insert(out.end(), tiff.begin(), tiff.end());
  out.push_back(0xFF);
  out.push_back(0xD9);
  return out;
}

// A JPEG with an optional EXIF block and an APP1 XMP packet that holds the
// rating text (attribute form).
inline Bytes jpeg_with_packet(const Bytes& tiff, const std::string& packet);

inline Bytes jpeg_with_xmp(const Bytes& tiff, const std::string& rating) {
  return jpeg_with_packet(
      tiff, "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">"
            "<rdf:Description rdf:about=\"\" xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\" xmp:Rating=\"" +
                rating + "\"/></rdf:RDF></x:xmpmeta>");
}

// A JPEG (with the EXIF block when given) carrying the XMP packet in APP1.
inline Bytes jpeg_with_packet(const Bytes& tiff, const std::string& packet) {
  Bytes out = tiff.empty() ? Bytes() : jpeg_with_exif(tiff);
  if (out.empty()) {
    for (uint8_t b : {0xFF, 0xD8, 0xFF, 0xD9}) out.push_back(b);
  }
  const std::string id("http://ns.adobe.com/xap/1.0/", 29);  // with its NUL
  Bytes segment;
  for (uint8_t b : {0xFF, 0xE1}) segment.push_back(b);
  const uint32_t length = uint32_t(2 + id.size() + packet.size());
  segment.push_back(uint8_t(length >> 8));
  segment.push_back(uint8_t(length));
  segment.insert(segment.end(), id.begin(), id.end());
  segment.insert(segment.end(), packet.begin(), packet.end());
  out.insert(out.begin() + 2, segment.begin(), segment.end());  // right after SOI
  return out;
}

// A camera-like block: every recognised tag.
inline Bytes full_block(bool little) {
  TiffBuilder b(little);
  b.shortv(false, 0x0112, 6)
      .shortv(false, 0x4746, 7)
      .rational(true, 0x829A, 1, 250)
      .rational(true, 0x829D, 28, 10)
      .shortv(true, 0x8827, 400)
      .ascii(true, 0x9003, "2024:05:06 07:08:09")
      .rational(true, 0x920A, 50, 1)
      .comment_ascii("hello  ")
      .longv(true, 0xA002, 6000)
      .shortv(true, 0xA003, 4000);
  return b.build();
}

// An XMP packet with every property the summary reads, as XMP writers lay
// them out: simple attributes, a sequence for the ISO and a localized text
// for the user comment.
inline std::string full_packet() {
  return "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">"
         "<rdf:Description rdf:about=\"\" xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\" "
         "xmlns:exif=\"http://ns.adobe.com/exif/1.0/\" xmlns:tiff=\"http://ns.adobe.com/tiff/1.0/\" "
         "xmp:Rating=\"4\" tiff:Orientation=\"8\" exif:PixelXDimension=\"5472\" exif:PixelYDimension=\"3648\" "
         "exif:DateTimeOriginal=\"2025-03-04T05:06:07\" exif:FNumber=\"56/10\" exif:ExposureTime=\"1/125\" "
         "exif:FocalLength=\"85/1\">"
         "<exif:ISOSpeedRatings><rdf:Seq><rdf:li>800</rdf:li></rdf:Seq></exif:ISOSpeedRatings>"
         "<exif:UserComment><rdf:Alt><rdf:li xml:lang=\"x-default\">from xmp</rdf:li></rdf:Alt></exif:UserComment>"
         "</rdf:Description></rdf:RDF></x:xmpmeta>";
}

// A little-endian TIFF whose first directory holds only the packet (tag 700,
// BYTE).
inline Bytes tiff_with_xmp(const std::string& packet) {
  TiffBuilder b(true);
  b.add(false, {700, 1, uint32_t(packet.size()), Bytes(packet.begin(), packet.end())});
  return b.build();
}

// A PNG signature, an IHDR chunk and one uncompressed iTXt chunk with the
// packet (chunk checksums are not checked by the reader and left zero).
inline Bytes png_with_xmp(const std::string& packet) {
  Bytes out = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  auto chunk = [&out](const char* type, const Bytes& data) {
    const uint32_t n = uint32_t(data.size());
    for (int i = 3; i >= 0; --i) out.push_back(uint8_t(n >> (8 * i)));
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    for (int i = 0; i < 4; ++i) out.push_back(0);
  };
  chunk("IHDR", {0, 0, 0, 1, 0, 0, 0, 1, 8, 2, 0, 0, 0});
  const std::string keyword("XML:com.adobe.xmp", 18);  // with its NUL
  Bytes text(keyword.begin(), keyword.end());
  for (uint8_t b : {0, 0, 0, 0}) text.push_back(b);  // not compressed, no language, no translation
  text.insert(text.end(), packet.begin(), packet.end());
  chunk("iTXt", text);
  chunk("IEND", {});
  return out;
}

// An XMP packet with a rating and a keyword list nested `levels` arrays deep
// (<rdf:Seq><rdf:li> each, 36 bytes a level): 40,000 levels are 1.44 MB.
inline std::string deep_packet(uint32_t levels) {
  std::string out =
      "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">"
      "<rdf:Description rdf:about=\"\" xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\" "
      "xmlns:dc=\"http://purl.org/dc/elements/1.1/\" xmp:Rating=\"4\"><dc:subject>";
  out.reserve(out.size() + 36 * size_t(levels) + 80);
  for (uint32_t i = 0; i < levels; ++i) out += "<rdf:Seq><rdf:li>";
  out += "deep";
  for (uint32_t i = 0; i < levels; ++i) out += "</rdf:li></rdf:Seq>";
  return out + "</dc:subject></rdf:Description></rdf:RDF></x:xmpmeta>";
}

// A decodable 8x8 grey TIFF (one uncompressed strip) whose first directory
// holds the packet (tag 700, UNDEFINED), as editors write it.
inline Bytes tiff_picture_with_xmp(const std::string& packet) {
  auto build = [&](uint32_t strip_at) {
    TiffBuilder b(true);
    b.shortv(false, 256, 8).shortv(false, 257, 8).shortv(false, 258, 8).shortv(false, 259, 1).shortv(false, 262, 1);
    b.longv(false, 273, strip_at).shortv(false, 277, 1).shortv(false, 278, 8).longv(false, 279, 64);
    b.add(false, {700, 7, uint32_t(packet.size()), Bytes(packet.begin(), packet.end())});
    return b.build();
  };
  Bytes out = build(uint32_t(build(0).size()));
  for (uint32_t i = 0; i < 64; ++i) out.push_back(uint8_t(i * 4));
  return out;
}

// The PNG file with an uncompressed XMP iTXt chunk (with its checksum) right
// after its IHDR chunk.
inline Bytes png_add_xmp(const Bytes& png, const std::string& packet) {
  auto crc = [](const uint8_t* p, size_t n) {
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < n; ++i) {
      c ^= p[i];
      for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return c ^ 0xFFFFFFFFu;
  };
  const std::string header("iTXtXML:com.adobe.xmp\0\0\0\0\0", 26);
  Bytes body(header.begin(), header.end());
  body.insert(body.end(), packet.begin(), packet.end());
  Bytes chunk;
  const uint32_t n = uint32_t(body.size() - 4), c = crc(body.data(), body.size());
  for (int i = 3; i >= 0; --i) chunk.push_back(uint8_t(n >> (8 * i)));
  chunk.insert(chunk.end(), body.begin(), body.end());
  for (int i = 3; i >= 0; --i) chunk.push_back(uint8_t(c >> (8 * i)));
  Bytes out = png;
  out.insert(out.begin() + 8 + 25, chunk.begin(), chunk.end());  // signature, IHDR
  return out;
}

// The JPEG with a main XMP packet that points to an extended one, and the
// extended packet in APP1 portions of at most 60,000 bytes, in order.
inline Bytes jpeg_add_extended_xmp(const Bytes& jpeg, const std::string& extended) {
  const std::string guid = "0123456789ABCDEF0123456789ABCDEF";
  const std::string main =
      "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">"
      "<rdf:Description rdf:about=\"\" xmlns:xmpNote=\"http://ns.adobe.com/xmp/note/\" xmpNote:HasExtendedXMP=\"" +
      guid + "\"/></rdf:RDF></x:xmpmeta>";
  Bytes segments;
  auto segment = [&segments](const std::string& content) {
    const uint32_t length = uint32_t(content.size() + 2);
    for (uint8_t b : {uint8_t(0xFF), uint8_t(0xE1), uint8_t(length >> 8), uint8_t(length)}) segments.push_back(b);
    segments.insert(segments.end(), content.begin(), content.end());
  };
  segment(std::string("http://ns.adobe.com/xap/1.0/", 29) + main);
  const uint32_t total = uint32_t(extended.size());
  for (uint32_t at = 0; at < total; at += 60000) {
    std::string head = std::string("http://ns.adobe.com/xmp/extension/", 35) + guid;
    for (uint32_t v : {total, at})
      for (int i = 3; i >= 0; --i) head.push_back(char(uint8_t(v >> (8 * i))));
    segment(head + extended.substr(at, 60000));
  }
  Bytes out = jpeg;
  out.insert(out.begin() + 2, segments.begin(), segments.end());
  return out;
}

}  // namespace exif_test
