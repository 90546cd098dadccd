#pragma once
// A minimal DNG file built byte by byte: IFD0 holds a JPEG preview (as real
// DNG files do) and the TIFF orientation; its sub-IFD holds a small
// uncompressed 16-bit CFA raw image of 64 x 48. Enough for LibRaw to open the
// file and unpack the preview. Also a plain TIFF picture with an orientation.
#include <algorithm>
#include <cstdint>
#include <vector>

namespace dng_test {

using Bytes = std::vector<uint8_t>;

constexpr uint32_t kRawWidth = 64, kRawHeight = 48;

struct Entry {
  uint16_t tag, type;
  uint32_t count;
  Bytes value;
};

inline void put16(Bytes& b, uint16_t x) { b.insert(b.end(), {static_cast<uint8_t>(x), static_cast<uint8_t>(x >> 8)}); }
inline void put32(Bytes& b, uint32_t x) {
  b.insert(b.end(), {static_cast<uint8_t>(x), static_cast<uint8_t>(x >> 8), static_cast<uint8_t>(x >> 16),
                     static_cast<uint8_t>(x >> 24)});
}
inline Bytes shorts(std::initializer_list<uint16_t> v) {
  Bytes b;
  for (uint16_t x : v) put16(b, x);
  return b;
}
inline Bytes longs(uint32_t x) {
  Bytes b;
  put32(b, x);
  return b;
}

// One IFD placed at `at`; values longer than 4 bytes follow it.
inline Bytes ifd(std::vector<Entry> entries, uint32_t at) {
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.tag < b.tag; });
  Bytes out, extra;
  put16(out, static_cast<uint16_t>(entries.size()));
  const uint32_t size = 2 + 12 * static_cast<uint32_t>(entries.size()) + 4;
  for (const Entry& e : entries) {
    put16(out, e.tag);
    put16(out, e.type);
    put32(out, e.count);
    if (e.value.size() <= 4) {
      Bytes v = e.value;
      v.resize(4, 0);
      out.insert(out.end(), v.begin(), v.end());
    } else {
      put32(out, at + size + static_cast<uint32_t>(extra.size()));
      extra.insert(extra.end(), e.value.begin(), e.value.end());
      if (extra.size() % 2) extra.push_back(0);
    }
  }
  put32(out, 0);
  out.insert(out.end(), extra.begin(), extra.end());
  return out;
}

// The preview's width and height go into IFD0; `orientation` is the TIFF code.
inline Bytes rational(uint32_t n, uint32_t d) {
  Bytes b = longs(n);
  put32(b, d);
  return b;
}

// With capture data: 1/250 s, f/2.8, 50 mm (TIFF/EP tags of IFD0).
inline Bytes dng_file(const Bytes& jpeg, uint32_t width, uint32_t height, uint16_t orientation,
                      bool capture_data = false) {
  const Bytes raw(kRawWidth * kRawHeight * 2, 0x10);
  auto ifd0 = [&](uint32_t jpeg_at, uint32_t sub_at) {
    std::vector<Entry> entries{
        {254, 4, 1, longs(1)},           {256, 4, 1, longs(width)},       {257, 4, 1, longs(height)},
        {258, 3, 3, shorts({8, 8, 8})},  {259, 3, 1, shorts({7})},        {262, 3, 1, shorts({6})},
        {271, 2, 6, Bytes{'C', 'a', 'n', 'o', 'n', 0}},
        {272, 2, 8, Bytes{'E', 'O', 'S', ' ', '5', 'D', 0, 0}},
        {273, 4, 1, longs(jpeg_at)},     {274, 3, 1, shorts({orientation})},
        {277, 3, 1, shorts({3})},        {278, 4, 1, longs(height)},
        {279, 4, 1, longs(static_cast<uint32_t>(jpeg.size()))},
        {330, 4, 1, longs(sub_at)},      {50706, 1, 4, Bytes{1, 4, 0, 0}},
        {50708, 2, 7, Bytes{'C', 'a', 'n', 'o', 'n', '5', 0}}};
    if (capture_data) {
      entries.push_back({33434, 5, 1, rational(1, 250)});
      entries.push_back({33437, 5, 1, rational(28, 10)});
      entries.push_back({37386, 5, 1, rational(50, 1)});
    }
    return entries;
  };
  auto sub = [&](uint32_t raw_at) {
    return std::vector<Entry>{
        {254, 4, 1, longs(0)},          {256, 4, 1, longs(kRawWidth)},  {257, 4, 1, longs(kRawHeight)},
        {258, 3, 1, shorts({16})},      {259, 3, 1, shorts({1})},       {262, 3, 1, shorts({32803})},
        {273, 4, 1, longs(raw_at)},     {277, 3, 1, shorts({1})},       {278, 4, 1, longs(kRawHeight)},
        {279, 4, 1, longs(static_cast<uint32_t>(raw.size()))},
        {33421, 3, 2, shorts({2, 2})},  {33422, 1, 4, Bytes{0, 1, 1, 2}}};
  };
  // Sizes do not depend on the offsets, so one dry run gives the layout.
  const uint32_t sub_at = 8 + static_cast<uint32_t>(ifd(ifd0(0, 0), 8).size());
  const uint32_t jpeg_at = sub_at + static_cast<uint32_t>(ifd(sub(0), sub_at).size());
  const uint32_t raw_at = jpeg_at + static_cast<uint32_t>(jpeg.size() + jpeg.size() % 2);
  Bytes out = {'I', 'I', 42, 0};
  put32(out, 8);
  const Bytes a = ifd(ifd0(jpeg_at, sub_at), 8), b = ifd(sub(raw_at), sub_at);
  out.insert(out.end(), a.begin(), a.end());
  out.insert(out.end(), b.begin(), b.end());
  out.insert(out.end(), jpeg.begin(), jpeg.end());
  if (jpeg.size() % 2) out.push_back(0);
  out.insert(out.end(), raw.begin(), raw.end());
  return out;
}

// A plain uncompressed TIFF of 8-bit samples (1 channel grey, 3 RGB), one
// strip, with the given orientation code in IFD0.
inline Bytes tiff_file(const Bytes& samples, uint32_t width, uint32_t height, uint16_t channels,
                       uint16_t orientation) {
  const Bytes bits = channels == 1 ? shorts({8}) : shorts({8, 8, 8});
  auto entries = [&](uint32_t data_at) {
    return std::vector<Entry>{{256, 4, 1, longs(width)},
                              {257, 4, 1, longs(height)},
                              {258, 3, channels, bits},
                              {259, 3, 1, shorts({1})},
                              {262, 3, 1, shorts({uint16_t(channels == 1 ? 1 : 2)})},
                              {273, 4, 1, longs(data_at)},
                              {274, 3, 1, shorts({orientation})},
                              {277, 3, 1, shorts({channels})},
                              {278, 4, 1, longs(height)},
                              {279, 4, 1, longs(static_cast<uint32_t>(samples.size()))}};
  };
  const uint32_t data_at = 8 + static_cast<uint32_t>(ifd(entries(0), 8).size());
  Bytes out = {'I', 'I', 42, 0};
  put32(out, 8);
  const Bytes directory = ifd(entries(data_at), 8);
  out.insert(out.end(), directory.begin(), directory.end());
  out.insert(out.end(), samples.begin(), samples.end());
  return out;
}

}  // namespace dng_test
