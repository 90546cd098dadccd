#pragma once
// Photo files: the content hash stored with every photo, the choice of a file
// name that overwrites nothing, saving a downloaded photo (download folder,
// else fallback folder), renaming a saved photo and the battery text.
//
// Names come from photo_compute_name and so from outside input. Before a name
// becomes a path it is cleaned (empty, "." and ".." components dropped, invalid
// UTF-8 bytes and over-long components replaced) and the final path is checked
// to lie under its folder, also once the links in the part of it that exists
// are followed. A name that cannot be made safe is refused; a photo being saved
// then gets the safe name "QNP_unnamed" instead of being lost.
#include <cstdint>

#include "ob/core/core_buffer.h"
#include "ob/core/core_string.h"

// Longest file-name component kept (bytes); most file systems allow 255.
constexpr uint32_t PHOTOFILE_MaxComponent = 200;
// The name a photo is saved under when its own cannot be used.
constexpr const char PHOTOFILE_SafeName[] = "QNP_unnamed";
// Longest file name the file systems take (bytes). The file name of a photo
// (its last component, with "_<n>" and the extension) is cut so that the
// temporary name of the atomic save still fits.
constexpr uint32_t PHOTOFILE_MaxFileName = 255;
// Longest relative name kept (bytes, extension included): longer ones are
// refused rather than left to fail in the file system with both folders.
constexpr uint32_t PHOTOFILE_MaxRelative = 1024;

// "%08X" of FarmHash Hash32 (portable variant) over the bytes; logs the time
// taken with the path. Always true.
bool photo_hash_buffer(string_t& hash, const string_t& path, const buffer_t& bytes);
// The same over the file's content; false, logged, when it cannot be read.
bool photo_hash_file(string_t& hash, const string_t& path);

// The name as a relative path below a folder: "/" or "\" separate components;
// empty, "." and ".." components are dropped, NUL-free invalid UTF-8 bytes
// become "_" and a component longer than PHOTOFILE_MaxComponent is cut (at a
// character boundary). False, and `out` empty, when nothing remains.
bool photo_name_sanitize(const string_t& name, string_t& out);
// True when `path` is `folder` followed by "/" and a non-empty relative path
// with no empty, "." or ".." component.
bool photo_path_is_under(const string_t& folder, const string_t& path);

// relative = the cleaned name with its extension replaced by `extension` (kept
// when that is empty); full = "<folder>/<relative>". With `unique`, an existing
// file makes it try "<stem>_1", "<stem>_2", ... The last component of the stem
// is cut where the file name with the atomic save's temporary suffix would
// pass PHOTOFILE_MaxFileName. False, logged, and both outputs
// empty when the name is refused: nothing safe remains, it is longer than
// PHOTOFILE_MaxRelative, or a link inside the folder leads it outside.
bool photo_unique_path(const string_t& folder, const string_t& name, const string_t& extension, bool unique,
                       string_t& relative, string_t& full);

// Saves the bytes through a temporary file under the download folder, else
// (Warning "saving photo to fallback location") under the fallback folder;
// missing sub-folders are created. A refused name is logged as an error and the
// safe name is used (always unique). When the name fails in both folders, the
// photo is saved once more under the safe name (download folder, else
// fallback folder; Warning "saving photo under the safe name ..."). With
// `unique` the file takes its name only while nothing has it (file_save_new):
// a name another save took meanwhile makes it choose the next free one, and
// the save does not wait for the disk (file_flush before the photo leaves its
// camera); without, the name is replaced (file_save_atomic). False, logged,
// outputs empty when that fails too.
bool photo_save(const string_t& download_folder, const string_t& fallback_folder, const string_t& name,
                const string_t& extension, bool unique, string_t& relative, string_t& full,
                const buffer_t& bytes);

// Moves the saved photo `current` to the name in `folder`; with `unique` only
// while nothing has the name, choosing the next free one when another file
// took it meanwhile. False, logged, outputs empty when the name is refused or
// the move fails.
bool photo_rename(const string_t& folder, const string_t& name, const string_t& extension, bool unique,
                  const string_t& current, string_t& relative, string_t& full);

// "A/C", "<level> %" or "Unknown" for the power sources 0, 1, 2; any other
// source leaves the text unchanged.
void camera_battery_text(string_t& out, uint8_t power_source, uint8_t level);
