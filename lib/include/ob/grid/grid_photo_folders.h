#pragma once
// The file beside the database ("<database>.folders") that keeps the download
// and fallback folders this computer saved photos into, one a line. Every
// folder it lists makes the files inside it the program's own to rate, rename
// and delete, and the file may be damaged or edited by hand: it is read as
// outside input, and only what is plainly an absolute folder is taken.
#include <cstdint>
#include <string>
#include <vector>

// Longest folder a line may hold (a path the system takes whole).
constexpr uint64_t GRID_PHOTO_FOLDER_MAX_BYTES = 4095;
// At most this many folders are kept...
constexpr uint64_t GRID_PHOTO_FOLDERS_MAX = 1024;
// ...and at most this much of the file is read: all that the program writes.
constexpr uint64_t GRID_PHOTO_FOLDERS_MAX_BYTES = GRID_PHOTO_FOLDERS_MAX * (GRID_PHOTO_FOLDER_MAX_BYTES + 1);

// True when `folder` may be a line of the file: a safe folder
// (grid_folder_is_safe), valid UTF-8 without NUL or other control characters,
// at most GRID_PHOTO_FOLDER_MAX_BYTES long.
bool grid_photo_folder_is_listable(const std::string& folder);

// The folders of the file's text, in its order and each once: every line
// (ended by a line feed, CR LF or the end of the text) that, its trailing
// slashes dropped, is listable. Any other line is skipped with a Warning that
// names it cut and escaped. Past GRID_PHOTO_FOLDERS_MAX_BYTES of text or
// GRID_PHOTO_FOLDERS_MAX folders the rest is skipped with a Warning; a line
// the byte limit cuts is never taken.
void grid_photo_folders_parse(const char* text, uint64_t length, std::vector<std::string>& out);
