#pragma once
// Probing a download and the image format of an extension (saving and hashing
// are the photo-file services of the image library).
#include <cstdint>

#include "ob/core/core_buffer.h"
#include "ob/core/core_string.h"
#include "ob/db/schema_records.h"

// Fills what the camera left out from the bytes: width and height when either
// is 0, the format when still Unknown; with EXIF data, the capture date (only
// when empty), aperture, shutter speed, ISO, focal length and rating. False when
// the bytes could not be read as a picture.
bool mtpphoto_probe(ob::PhotoRecord& photo, const buffer_t& bytes);
ImageFormat mtpphoto_format_from_extension(const string_t& extension);
