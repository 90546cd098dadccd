// Listing the files of a folder, optionally with its sub-folders.
#include <dirent.h>
#include <sys/stat.h>

#include <cstring>
#include <string>

#include "ob/core/core_file.h"
#include "ob/core/core_stringarray.h"

namespace {

// Appends the files of one folder in the order the system lists them,
// descending into sub-folders where they are met. Links to folders are neither
// listed nor followed, so the walk cannot loop. A folder that cannot be read is
// skipped. Returns the number of paths appended.
uint64_t list_folder(const std::string& folder, bool recursive, stringarray_t& out) {
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return 0;
  uint64_t appended = 0;
  while (const dirent* entry = readdir(dir)) {
    if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
    const std::string path = path_lexical_normal(path_lexical_join(folder, entry->d_name));
    struct stat st {};
    const bool is_dir = stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    if (!is_dir) {
      String text;
      string_set_n(text, path.data(), path.size());
      if (stringarray_append(out, text)) ++appended;
      continue;
    }
    struct stat link {};
    if (recursive && lstat(path.c_str(), &link) == 0 && !S_ISLNK(link.st_mode)) {
      appended += list_folder(path, recursive, out);
    }
  }
  closedir(dir);
  return appended;
}

}  // namespace

bool file_list(const string_t& folder, bool recursive, stringarray_t& out) {
  fileinfo_t info;
  if (!file_query(info, folder) || !info.is_dir) return false;
  return list_folder(std::string(string_cstr(folder), size_t(string_length(folder))), recursive, out) > 0;
}

bool folder_list(const folder_t& folder, bool recursive, stringarray_t& out) {
  return file_list(folder.text, recursive, out);
}
