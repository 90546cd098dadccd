#pragma once
// The photo captions of the display panels and the photo table: one line of
// exposure values ("1/250 sec   f/5.6   ISO 100   50 mm") and the pixel size
// with the format ("6000 x 4000 JPEG"). The values come as the camera wrote
// them: a text that starts with a digit gets its unit, any other ("Bulb",
// "f/2.8", "Auto") is shown unchanged, and an empty one is left out.
#include <cstdint>

#include "ob/core/core_string.h"
#include "ob/core/core_vocab.h"

namespace ob {

// Shutter speed, aperture, ISO and focal length, joined by three spaces.
void photoExposureText(string_t& out, const string_t& shutterSpeed, const string_t& aperture, const string_t& iso,
                       const string_t& focalLength);
// "<width> x <height> <format name>".
void photoSizeText(string_t& out, uint32_t width, uint32_t height, ImageFormat format);
// A file's size in the unit that keeps its figures: "812 bytes", "41.50 KB",
// "5.00 MB" (1 KB = 1024 bytes, 1 MB = 1024 KB).
void photoFileSizeText(string_t& out, uint64_t bytes);

}  // namespace ob
