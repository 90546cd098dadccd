/*
 * Builds big-endian ISO base media boxes in memory and assembles them into a small CR3 file. The
 * integer writers append to a byte vector, the box functions put a size and type in front of a
 * finished payload, and the named boxes nest these from the inside out. Nothing is patched
 * afterwards, so a payload must be complete before it is wrapped. Some parameters let a size,
 * count or offset width disagree with the bytes that follow.
 */
#pragma once
// ISO base media box trees for CR3 tests, built byte by byte.
#include <cstdint>
#include <string>
#include <vector>

namespace cr3_test {

using Bytes = std::vector<uint8_t>;

// Most significant byte first: 0x01020304 is appended as 01 02 03 04.
inline void put32(Bytes& b, uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) b.push_back(static_cast<uint8_t>(v >> s));
}
inline void put64(Bytes& b, uint64_t v) {
  put32(b, static_cast<uint32_t>(v >> 32));
  put32(b, static_cast<uint32_t>(v));
}
inline void put16(Bytes& b, uint16_t v) {
  b.push_back(static_cast<uint8_t>(v >> 8));
  b.push_back(static_cast<uint8_t>(v));
}
inline Bytes cat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// A box with a 32-bit size.
inline Bytes box(const char* type, const Bytes& payload) {
  Bytes b;
  // The size counts its own 8-byte header, so a 12-byte payload gives 20.
  put32(b, static_cast<uint32_t>(8 + payload.size()));
  b.insert(b.end(), type, type + 4);
  b.insert(b.end(), payload.begin(), payload.end());
  return b;
}
// A box with the 64-bit size form (size field 1); `size` overrides the true size.
inline Bytes box64(const char* type, const Bytes& payload, uint64_t size = 0) {
  Bytes b;
  put32(b, 1);
  b.insert(b.end(), type, type + 4);
  // The header is 16 bytes here: size field, type and long size. As 0 selects the true size, a
  // stored size of 0 cannot be requested.
  put64(b, size != 0 ? size : 16 + payload.size());
  b.insert(b.end(), payload.begin(), payload.end());
  return b;
}
// The array reference makes the compiler reject an identifier that is not exactly 16 bytes long.
inline Bytes uuid_box(const uint8_t (&uuid)[16], const Bytes& payload) {
  Bytes inner(uuid, uuid + 16);
  inner.insert(inner.end(), payload.begin(), payload.end());
  return box("uuid", inner);
}

const uint8_t kPreviewUuid[16] = {0xea, 0xf4, 0x2b, 0x5e, 0x1c, 0x98, 0x4b, 0x88,
                                  0xb9, 0xfb, 0xb7, 0xdc, 0x40, 0x6e, 0x4d, 0x16};
const uint8_t kCanonUuid[16] = {0x85, 0xc0, 0xb6, 0x87, 0x82, 0x0f, 0x11, 0xe0,
                                0x81, 0x11, 0xf4, 0xce, 0x46, 0x2b, 0x6a, 0x48};

inline Bytes ftyp() {
  Bytes p = {'c', 'r', 'x', ' '};
  put32(p, 1);
  p.insert(p.end(), {'c', 'r', 'x', ' ', 'i', 's', 'o', 'm'});
  return box("ftyp", p);
}
inline Bytes stsz(uint32_t sample_size) {
  Bytes p;
  put32(p, 0);
  put32(p, sample_size);
  put32(p, 1);
  return box("stsz", p);
}
// co64 with one entry of 8 bytes (or 4 with narrow).
inline Bytes co64(uint64_t offset, bool narrow = false, uint32_t entries = 1) {
  Bytes p;
  put32(p, 0);
  // The count is written as given, but at most one offset follows: 2 entries claim more than the
  // table holds.
  put32(p, entries);
  if (entries != 0) {
    if (narrow) {
      put32(p, static_cast<uint32_t>(offset));
    } else {
      put64(p, offset);
    }
  }
  return box("co64", p);
}
inline Bytes trak(const Bytes& stbl_children) {
  return box("trak", box("mdia", box("minf", box("stbl", stbl_children))));
}
inline Bytes prvw(const Bytes& jpeg, uint32_t claimed = 0) {
  Bytes p;
  put32(p, 0);
  put16(p, 1);
  put16(p, 160);
  put16(p, 120);
  put16(p, 1);
  // A nonzero claimed length replaces only this field; the enclosing boxes still take their sizes
  // from the real bytes.
  put32(p, claimed != 0 ? claimed : static_cast<uint32_t>(jpeg.size()));
  p.insert(p.end(), jpeg.begin(), jpeg.end());
  return uuid_box(kPreviewUuid, cat({Bytes(8, 0), box("PRVW", p)}));
}

// ftyp, moov { canon uuid, trak per picture }, preview uuid, mdat with the
// track pictures. The track offsets point into mdat.
inline Bytes cr3_file(const std::vector<Bytes>& track_pictures, const Bytes& preview, bool narrow = false) {
  Bytes out;
  // Offsets sit inside moov, ahead of the data they point to, so the first pass only measures.
  // Their width is fixed, so both passes give equal lengths. If the first yields 500 bytes,
  // pictures of 100 and 80 bytes get offsets 508 and 608.
  for (int pass = 0; pass < 2; ++pass) {
    uint64_t offset = 0;
    if (pass == 1) offset = out.size() + 8;  // pictures start after mdat's header
    Bytes traks;
    for (const Bytes& picture : track_pictures) {
      traks = cat({traks, trak(cat({stsz(static_cast<uint32_t>(picture.size())), co64(offset, narrow)}))});
      offset += picture.size();
    }
    const Bytes moov = box("moov", cat({uuid_box(kCanonUuid, box("CNCV", Bytes(8, 'c'))), traks}));
    out = cat({ftyp(), moov});
    if (!preview.empty()) out = cat({out, prvw(preview)});
    if (pass == 0) continue;
    Bytes mdat_payload;
    // Must keep the order in which the offsets were handed out above.
    for (const Bytes& picture : track_pictures) mdat_payload = cat({mdat_payload, picture});
    out = cat({out, box("mdat", mdat_payload)});
  }
  return out;
}

}  // namespace cr3_test
