// The folders this computer's photo files may be in: the download and fallback
// folders, and every earlier one this computer saved photos into. Changing the
// download folder between two jobs leaves the photos of the first the
// program's own to rate, rename and delete. The earlier folders are kept one
// a line in a file beside the database.
#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "grid_photo_file.h"
#include "ob/core/core_file.h"
#include "ob/core/core_log.h"
#include "ob/core/core_log_limit.h"
#include "ob/db/db_operation.h"
#include "ob/db/schema_context.h"
#include "ob/grid/grid.h"
#include "ob/grid/grid_tasks.h"
#include "ob/image/image_photofile.h"

namespace {

std::string folder_text(const std::string& folder) {
  std::string text = folder;
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
}

std::string folder_text(const string_t& folder) { return folder_text(std::string(string_cstr(folder), string_length(folder))); }

bool contains(const std::vector<std::string>& list, const std::string& folder) {
  for (const std::string& f : list)
    if (f == folder) return true;
  return false;
}

// The list of the database in use, read again when the database is another.
std::vector<std::string>& saved_folders(grid_t& grid) {
  const String database = ob::SchemaContext::databasePath();
  const std::string file = string_is_empty(database) ? std::string() : std::string(database.c_str()) + ".folders";
  if (file == grid.photo_folders_file) return grid.photo_folders;
  grid.photo_folders.clear();
  grid.photo_folders_file = file;
  if (file.empty()) return grid.photo_folders;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    const std::string folder = folder_text(line);
    if (grid_folder_is_safe(String(folder.c_str())) && !contains(grid.photo_folders, folder))
      grid.photo_folders.push_back(folder);
  }
  return grid.photo_folders;
}

// Adds the folder to the list and its file; true when the file holds it.
bool remember(grid_t& grid, const std::string& folder) {
  std::vector<std::string>& list = saved_folders(grid);
  if (contains(list, folder)) return true;
  if (grid.photo_folders_file.empty() || folder.find('\n') != std::string::npos) return false;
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
