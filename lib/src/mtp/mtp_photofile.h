#pragma once
// Photo-file services of downloads: saving, hashing, probing and the image
// format of an extension.
//
// Stand-in until the image pipeline lands: the bytes are written with the
// core's atomic save and hashed with FarmHash Hash32; probing reads nothing and
// the format comes from the extension alone. The pipeline replaces this file.
#include <cstdint>

#include "ob/core/core_buffer.h"
#include "ob/core/core_string.h"
#include "ob/db/schema_records.h"

// "<folder>/<name><extension>", with "_1", "_2", ... appended to the name until
// no such file exists. `name` and `extension` must already be single file-name
// components.
void mtpphoto_unique_path(const string_t& folder, const string_t& name, const string_t& extension,
                          string_t& filename_out, string_t& path_out);
// Writes the bytes under a unique name in the download folder, else (Warning
// "saving photo to fallback location") in the fallback folder. False, logged,
// when both fail.
bool mtpphoto_save(const buffer_t& bytes, const string_t& download_folder,
                   const string_t& fallback_folder, const string_t& name, const string_t& extension,
                   string_t& filename_out, string_t& path_out);
// "%08X" of the FarmHash Hash32 of the bytes / of the file's bytes.
void mtpphoto_hash_buffer(string_t& hash, const buffer_t& bytes);
bool mtpphoto_hash_file(string_t& hash, const string_t& path);
// Fills size, format and EXIF fields of the photo from the bytes; false when
// nothing could be read.
bool mtpphoto_probe(ob::PhotoRecord& photo, const buffer_t& bytes);
ImageFormat mtpphoto_format_from_extension(const string_t& extension);
