#pragma once
// Probing a download and the image format of an extension (saving and hashing
// are the photo-file services of the image library).
//
// Stand-in until the image pipeline lands: probing reads nothing and the format
// comes from the extension alone. The pipeline replaces this file.
#include <cstdint>

#include "ob/core/core_buffer.h"
#include "ob/core/core_string.h"
#include "ob/db/schema_records.h"

// Fills size, format and EXIF fields of the photo from the bytes; false when
// nothing could be read.
bool mtpphoto_probe(ob::PhotoRecord& photo, const buffer_t& bytes);
ImageFormat mtpphoto_format_from_extension(const string_t& extension);
