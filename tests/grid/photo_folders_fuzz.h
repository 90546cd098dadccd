#pragma once
// Fuzzing the reading of the photo folders file beside the database, shared by
// the seeded ctest and the libFuzzer target: any bytes are read as the file's
// text. Beyond "no crash": every folder taken is an absolute, safe folder in
// valid UTF-8 without control characters, written as a line of the text; none
// is taken twice or past the limit; and the folders written back one a line,
// as the program writes the file, read back as the same list.
#include <cstdint>
#include <cstring>
#include <string>
#include <unordered_set>
#include <vector>

#include "ob/core/core_string.h"
#include "ob/core/core_utf8.h"
#include "ob/grid/grid_photo_folders.h"
#include "ob/grid/grid_tasks.h"

namespace ob_test {

// Empty when the round held; else what broke.
inline std::string photo_folders_round(const char* data, size_t size) {
  std::vector<std::string> folders;
  grid_photo_folders_parse(data, size, folders);
  if (folders.size() > GRID_PHOTO_FOLDERS_MAX) return "more folders than the limit were taken";
  const std::string text(data, size);
  std::unordered_set<std::string> seen;
  std::string written;
  for (const std::string& f : folders) {
    if (f.empty() || f[0] != '/') return "a folder that is not absolute was taken";
    if (!utf8_is_text(f.data(), f.size())) return "a folder that is not UTF-8 text was taken";
    for (const char c : f) {
      if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return "a folder with a control character was taken";
    }
    if (!grid_folder_is_safe(String(f.c_str()))) return "an unsafe folder was taken";
    if (f.size() > GRID_PHOTO_FOLDER_MAX_BYTES) return "a folder over the length limit was taken";
    if (f.size() > 1 && f.back() == '/') return "a folder was taken with its trailing slash";
    if (!seen.insert(f).second) return "a folder was taken twice";
    // Its line begins the text or follows a line feed.
    const std::string line = "\n" + f;
    if (text.compare(0, f.size(), f) != 0 && text.find(line) == std::string::npos)
      return "a folder was taken that is no line of the text";
    written += f + "\n";
  }
  std::vector<std::string> again;
  grid_photo_folders_parse(written.data(), written.size(), again);
  if (again != folders) return "the folders written back read as another list";
  return std::string();
}

}  // namespace ob_test
