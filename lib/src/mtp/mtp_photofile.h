#pragma once
// Probing a download and the image format of an extension (saving and hashing
// are the photo-file services of the image library).
#include <cstdint>

#include "ob/core/core_buffer.h"
#include "ob/core/core_string.h"
#include "ob/db/schema_records.h"

struct mtpobject_t;

// Fills what the camera left out from the bytes: width and height when either
// is 0, the format when still Unknown; with EXIF data, the capture date (only
// when empty), aperture, shutter speed, ISO, focal length and rating. False when
// the bytes could not be read as a picture.
bool mtpphoto_probe(ob::PhotoRecord& photo, const buffer_t& bytes);
ImageFormat mtpphoto_format_from_extension(const string_t& extension);

// The name and extension a download is saved under: the computed name without
// its extension, each "/"-separated sub-folder reduced to one component and
// empty ones dropped (never empty).
void mtpobject_disk_name(const mtpobject_t& obj, String& stem, String& ext);
// The download and fallback folders of the camera service ("." without one).
void mtpobject_folders(String& download, String& fallback);

// A download of `obj` was saved: a re-shot photo's earlier file now gives way
// to it. The new file takes the earlier name when the two share an extension
// (one rename, so the name always holds a whole photo); otherwise the earlier
// file is removed. Only a regular file is touched, never a link or a folder.
// The photo's preview levels in the thread's cache folder, made from an
// earlier file of it, are dropped then: they are made again from the new one.
void mtpobject_file_saved(mtpobject_t& obj);
