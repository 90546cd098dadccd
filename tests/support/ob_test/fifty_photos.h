#pragma once
// Fifty photos for the display tests (header-only; needs the image library):
// JPEG files the test writes into a folder of its own and the rows that
// describe them, ids 101 to 150, for whoever serves them through the real image
// thread. Photo i (0 to 49, id 101 + i):
//   - stored 300 x 200, or 200 x 300 when i % 3 == 1; EXIF orientation and the
//     row's orientation both the i % 8-th (None, Rotate270, ... Transpose);
//   - a flat colour of its own (fifty_photo_rgb) with a white block in the
//     stored top-left corner, so a turned photo shows where its corner went;
//   - every fifth (i % 5 == 0) a barcode of black and white bars at
//     kFiftyBarcode (fractions of the stored picture), its location in the row;
//   - rating i % 8 (0 to 7, more than five stars for 6 and 7); camera 31
//     ("north", group A) for even i, 32 ("south", group B) for odd i, both of
//     camera model 9030 (Orbelle "Fixture"); added a second apart in id order;
//   - all saved images on the local disk but photo 149, Orphaned, and photo
//     150, a video (no file, not an image) on the local disk.
//
//   std::string sql;
//   ASSERT_TRUE(ob_test::make_fifty_photos(folder, sql));
//   exec(sql);
#include <cstdint>
#include <cstdio>
#include <string>

#include "ob/core/core_geometry.h"
#include "ob_test/jpeg_photo.h"

namespace ob_test {

constexpr int kFiftyPhotos = 50;
constexpr int64_t kFiftyFirstId = 101;
constexpr int64_t kFiftyOrphanedId = 149;
constexpr int64_t kFiftyVideoId = 150;
// left, top, right, bottom of the barcode, as fractions of the stored picture.
constexpr float kFiftyBarcode[4] = {0.55f, 0.6f, 0.9f, 0.9f};

struct FiftyPhoto {
  int64_t id = 0;
  uint32_t width = 0;  // stored
  uint32_t height = 0;
  Orientation orientation = ORIENTATION_None;
  int rating = 0;
  bool barcode = false;
  bool video = false;
  bool orphaned = false;
  std::string file;  // empty for the video
};

inline const char* fifty_orientation_name(Orientation o) {
  static const char* const names[] = {"None",  "Rotate270",        "Rotate180", "Rotate90",
                                      "FlipY", "InverseTranspose", "FlipX",     "Transpose"};
  return names[static_cast<int>(o) & 7];
}

inline FiftyPhoto fifty_photo(int i, const std::string& folder) {
  FiftyPhoto p;
  p.id = kFiftyFirstId + i;
  const bool portrait = i % 3 == 1;
  p.width = portrait ? 200 : 300;
  p.height = portrait ? 300 : 200;
  p.orientation = static_cast<Orientation>(i % 8);
  p.rating = i % 8;
  p.barcode = i % 5 == 0;
  p.video = p.id == kFiftyVideoId;
  p.orphaned = p.id == kFiftyOrphanedId;
  if (!p.video) {
    char name[32];
    std::snprintf(name, sizeof name, "/IMG_%04d.JPG", static_cast<int>(p.id));
    p.file = folder + name;
  }
  return p;
}

// The photo's flat colour as 0xRRGGBB: ten hues at two strengths.
inline uint32_t fifty_photo_rgb(int i) {
  static const uint32_t hues[10] = {0xd04030, 0x30a040, 0x3050d0, 0xd0b030, 0x30b0b0,
                                    0xb040b0, 0xe08020, 0x80c030, 0x6060e0, 0xc06080};
  const uint32_t c = hues[i % 10];
  if ((i / 10) % 2 == 0) return c;
  // The second ten a little darker.
  const uint32_t r = (c >> 16) * 3 / 4, g = ((c >> 8) & 0xff) * 3 / 4, b = (c & 0xff) * 3 / 4;
  return (r << 16) | (g << 8) | b;
}

// Byte x (0 .. 3 * width - 1) of stored row y of photo i.
inline uint8_t fifty_photo_byte(int i, const FiftyPhoto& p, uint32_t x, uint32_t y) {
  const uint32_t px = x / 3, channel = x % 3;
  const float fx = static_cast<float>(px) / static_cast<float>(p.width);
  const float fy = static_cast<float>(y) / static_cast<float>(p.height);
  if (fx < 0.2f && fy < 0.2f) return 250;
  if (p.barcode && fx >= kFiftyBarcode[0] && fx < kFiftyBarcode[2] && fy >= kFiftyBarcode[1] && fy < kFiftyBarcode[3]) {
    // Bars 6 pixels wide, every third one wide and black.
    return (px / 6) % 3 == 0 ? 10 : 245;
  }
  const uint32_t c = fifty_photo_rgb(i);
  return static_cast<uint8_t>(c >> (8 * (2 - channel)));
}

// Writes the photos' files into `folder` and appends to `sql` the statements
// that insert the camera model, both cameras with their metadata and the fifty
// photo rows. False when a file could not be written.
inline bool make_fifty_photos(const std::string& folder, std::string& sql) {
  sql +=
      "INSERT INTO camera_models(id, make, model) VALUES (9030, 'Orbelle', 'Fixture');"
      "INSERT INTO cameras(id, camera_model_id, uuid, serial_number) VALUES"
      " (31, 9030, 'c31', 's31'), (32, 9030, 'c32', 's32');"
      "INSERT INTO camera_metadata(id, camera_id, name, group_name) VALUES (31, 31, 'north', 'A'),"
      " (32, 32, 'south', 'B');"
      "INSERT INTO photos(id, uuid, name, filename, camera_id, location, session_name, batch_num, width, height,"
      " orientation, format, aperture, shutter_speed, iso, focal_length, num_bytes, date_captured, date_added,"
      " barcode_info, barcode_location_left, barcode_location_top, barcode_location_right, barcode_location_bottom,"
      " rating, is_image, is_saved) VALUES ";
  static const char* const apertures[] = {"2.8", "4.0", "5.6", "8.0"};
  for (int i = 0; i < kFiftyPhotos; ++i) {
    const FiftyPhoto p = fifty_photo(i, folder);
    if (!p.video && !write_jpeg_photo(
                        p.file, p.width, p.height,
                        [i, &p](uint32_t x, uint32_t y) { return fifty_photo_byte(i, p, x, y); }, p.orientation))
      return false;
    char row[768];
    const int second = i % 60, minute = i / 60;
    std::snprintf(row, sizeof row,
                  "%s(%lld, 'f%lld', '%s', %s, %d, '%s', '%s', %d, %u, %u, '%s', '%s', '%s', '1/125', '%d', '50',"
                  " %d, '2026-03-01 10:%02d:%02d', '2026-03-01 11:%02d:%02d', '%s', %s, %d, %d, 1)",
                  i ? ", " : "", static_cast<long long>(p.id), static_cast<long long>(p.id),
                  p.video ? "MOV_0150.MOV" : p.file.substr(folder.size() + 1).c_str(),
                  p.video ? "NULL" : ("'" + p.file + "'").c_str(), i % 2 == 0 ? 31 : 32,
                  p.orphaned ? "Orphaned" : "Local Disk", i < 25 ? "morning" : "evening", i / 10, p.width, p.height,
                  fifty_orientation_name(p.orientation), p.video ? "Unknown" : "JPEG", apertures[i % 4],
                  100 << (i % 4), 20000 + 37 * i, minute, second, minute, second,
                  p.barcode ? ("F" + std::to_string(p.id)).c_str() : "",
                  p.barcode ? "0.55, 0.6, 0.9, 0.9" : "NULL, NULL, NULL, NULL", p.rating, p.video ? 0 : 1);
    sql += row;
  }
  sql += ";";
  return true;
}

}  // namespace ob_test
