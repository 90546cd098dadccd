// The folders this computer's photo files may be in: the download and fallback
// folders, and every earlier one this computer saved photos into. Changing the
// download folder between two jobs leaves the photos of the first the
// program's own to rate, rename and delete. The earlier folders are kept one
// a line in a file beside the database.
#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "grid_photo_file.h"
#include "ob/core/core_file.h"
#include "ob/core/core_log.h"
#include "ob/core/core_log_limit.h"
#include "ob/core/core_utf8.h"
#include "ob/db/db_operation.h"
#include "ob/db/schema_context.h"
#include "ob/grid/grid.h"
#include "ob/grid/grid_photo_folders.h"
#include "ob/grid/grid_tasks.h"
#include "ob/image/image_photofile.h"

namespace {

// The folder without its trailing slashes ("/" stays).
std::string_view folder_view(std::string_view folder) {
  while (folder.size() > 1 && folder.back() == '/') folder.remove_suffix(1);
  return folder;
}

std::string folder_text(const std::string& folder) { return std::string(folder_view(folder)); }

std::string folder_text(const string_t& folder) { return folder_text(std::string(string_cstr(folder), string_length(folder))); }

bool contains(const std::vector<std::string>& list, const std::string& folder) {
  for (const std::string& f : list)
    if (f == folder) return true;
  return false;
}

// What the parse needs of the file: at most one byte past what it reads, so a
// longer file shows as one. Anything but a regular file (a link, or a pipe
// that would never end) is not read: the next folder noted replaces it.
std::string folders_file_text(const std::string& file) {
  const String path(file.c_str());
  std::string text;
  if (!file_is_regular(path)) {
    if (file_exists(path))
      log_printf(LOGLEVEL_Warning, LOGCATEGORY_Camera, "photo folders file is not a regular file, not read: %s",
                 log_cut(file.c_str(), file.size()).c_str());
    return text;
  }
  file_t in;
  file_init(in);
  if (file_open(in, path, FILEFLAG_Read)) {
    text.resize(size_t(std::min<uint64_t>(file_size(in), GRID_PHOTO_FOLDERS_MAX_BYTES + 1)));
    const int64_t read = text.empty() ? 0 : file_read_at(in, 0, text.data(), text.size());
    text.resize(read > 0 ? size_t(read) : 0);
  }
  file_free(in);
  return text;
}

// The list of the database in use, read again when the database is another.
std::vector<std::string>& saved_folders(grid_t& grid) {
  const String database = ob::SchemaContext::databasePath();
  const std::string file = string_is_empty(database) ? std::string() : std::string(database.c_str()) + ".folders";
  if (file == grid.photo_folders_file) return grid.photo_folders;
  grid.photo_folders.clear();
  grid.photo_folders_file = file;
  if (file.empty()) return grid.photo_folders;
  const std::string text = folders_file_text(file);
  grid_photo_folders_parse(text.data(), text.size(), grid.photo_folders);
  return grid.photo_folders;
}

// Adds the folder to the list and its file; true when the file holds it.
bool remember(grid_t& grid, const std::string& folder) {
  std::vector<std::string>& list = saved_folders(grid);
  if (contains(list, folder)) return true;
  if (grid.photo_folders_file.empty()) return false;
  // Only what the file reads back is written, and never more than it reads.
  if (!grid_photo_folder_is_listable(folder) || list.size() >= GRID_PHOTO_FOLDERS_MAX) {
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_Camera, "folder of saved photos not noted, %s: %s",
               list.size() >= GRID_PHOTO_FOLDERS_MAX ? "too many folders noted" : "not a folder the file can list",
               log_cut(folder.c_str(), folder.size()).c_str());
    return false;
  }
  list.push_back(folder);
  std::string text;
  for (const std::string& f : list) text += f + "\n";
  if (file_save(String(grid.photo_folders_file.c_str()), text.data(), text.size(), FILEFLAG_Atomic)) {
    log_printf(LOGLEVEL_Verbose, LOGCATEGORY_Camera, "photos saved into folder: %s",
               log_cut(folder.c_str(), folder.size()).c_str());
    return true;
  }
  log_printf(LOGLEVEL_Warning, LOGCATEGORY_Camera, "failed to note the folder of saved photos: %s",
             log_cut(grid.photo_folders_file.c_str(), grid.photo_folders_file.size()).c_str());
  return false;
}

// The folder of `candidates` that holds the file, links resolved; empty when none.
std::string holder(const std::vector<std::string>& candidates, const string_t& path) {
  for (const std::string& folder : candidates) {
    const String base(folder.c_str());
    if (grid_folder_is_safe(base) && photo_path_is_under(base, path) && file_resolves_inside(base, path)) return folder;
  }
  return std::string();
}

std::vector<std::string> current_folders(const grid_t& grid) {
  return {folder_text(grid.options.download_path), folder_text(grid.options.fallback_path)};
}

}  // namespace

bool grid_photo_folder_is_listable(const std::string& folder) {
  if (folder.size() > GRID_PHOTO_FOLDER_MAX_BYTES || !utf8_is_text(folder.data(), folder.size())) return false;
  for (const char c : folder)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
  return grid_folder_is_safe(String(folder.c_str()));
}

void grid_photo_folders_parse(const char* text, uint64_t length, std::vector<std::string>& out) {
  out.clear();
  // Skipped lines named one by one; past these, one line counts the rest.
  constexpr uint64_t kNamedSkips = 16;
  const uint64_t end = std::min(length, GRID_PHOTO_FOLDERS_MAX_BYTES);
  if (length > end)
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_Camera, "photo folders file is over %llu bytes: the rest is skipped",
               static_cast<unsigned long long>(GRID_PHOTO_FOLDERS_MAX_BYTES));
  // Views into the text: a repeated line costs no copy.
  std::unordered_set<std::string_view> seen;
  uint64_t start = 0, number = 0, skipped = 0;
  while (start < end) {
    const char* feed = static_cast<const char*>(std::memchr(text + start, '\n', end - start));
    if (feed == nullptr && length > end) break;  // a line the limit cuts
    const uint64_t stop = feed != nullptr ? uint64_t(feed - text) : end;
    std::string_view line(text + start, stop - start);
    start = stop + 1;
    ++number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::string_view folder = folder_view(line);
    if (seen.count(folder) != 0) continue;
    std::string taken(folder);
    if (!grid_photo_folder_is_listable(taken)) {
      if (++skipped <= kNamedSkips)
        log_printf(LOGLEVEL_Warning, LOGCATEGORY_Camera,
                   "photo folders file: line %llu skipped, not an absolute folder in UTF-8: %s",
                   static_cast<unsigned long long>(number), log_cut(line.data(), line.size()).c_str());
      continue;
    }
    if (out.size() == GRID_PHOTO_FOLDERS_MAX) {
      log_printf(LOGLEVEL_Warning, LOGCATEGORY_Camera, "photo folders file holds over %llu folders: the rest is skipped",
                 static_cast<unsigned long long>(GRID_PHOTO_FOLDERS_MAX));
      break;
    }
    seen.insert(folder);
    out.push_back(std::move(taken));
  }
  if (skipped > kNamedSkips)
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_Camera, "photo folders file: %llu more lines skipped",
               static_cast<unsigned long long>(skipped - kNamedSkips));
}

void grid_photo_folders(grid_t& grid, std::vector<String>& out) {
  out.clear();
  std::vector<std::string> all = current_folders(grid);
  for (const std::string& f : saved_folders(grid)) all.push_back(f);
  std::vector<std::string> seen;
  for (const std::string& f : all) {
    if (f.empty() || contains(seen, f) || !grid_folder_is_safe(String(f.c_str()))) continue;
    seen.push_back(f);
    out.emplace_back(f.c_str());
  }
}

bool grid_saved_into(grid_t& grid, const string_t& folder, String& which) {
  const std::string wanted = folder_text(folder);
  if (wanted.empty()) return false;
  std::vector<std::string> all = saved_folders(grid);
  all.insert(all.end(), grid.earlier_folders.begin(), grid.earlier_folders.end());
  for (const std::string& f : all) {
    const String listed(f.c_str());
    if (f != wanted && !file_is_same(listed, String(wanted.c_str()))) continue;
    which = listed;
    return true;
  }
  return false;
}

void grid_note_photo_folder(grid_t& grid, const string_t& path) {
  std::vector<std::string> candidates = current_folders(grid);
  candidates.insert(candidates.end(), grid.earlier_folders.begin(), grid.earlier_folders.end());
  const std::string folder = holder(candidates, path);
  if (!folder.empty()) remember(grid, folder);
}

void grid_leave_photo_folders(grid_t& grid, const string_t& download, const string_t& fallback) {
  std::vector<std::string> left;
  for (const string_t* f : {&download, &fallback}) {
    const std::string folder = folder_text(*f);
    if (folder.empty() || contains(saved_folders(grid), folder)) continue;
    if (!contains(grid.earlier_folders, folder)) grid.earlier_folders.push_back(folder);
    left.push_back(folder);
  }
  if (left.empty()) return;
  // Photos saved into a folder left before its photos were noted there (by
  // an earlier version of the program) are found by their rows.
  ob::DbStatement& st = grid.statements.select_local_photo_files;
  if (!st.isPrepared()) return;
  ob::DbOperation op = st.operation();
  op.bindInt64(1, grid_local_node_id(grid));
  for (;;) {
    ob::Result<ob::DbOperation::State> state = op.step();
    if (left.empty() || !state.isValid() || state.value() != ob::DbOperation::Row) break;
    ob::Result<String> name = op.columnString(0);
    if (!name.isValid()) continue;
    const std::string folder = holder(left, name.value());
    if (folder.empty()) continue;
    remember(grid, folder);
    left.erase(std::find(left.begin(), left.end(), folder));
  }
}
