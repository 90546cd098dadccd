#pragma once
// The temporary folder of one benchmark program's files, memory-backed when
// possible (disk noise would hide the work measured), made on first use and
// removed with everything in it when the program ends.
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

// `name` goes into the folder's name: /dev/shm/ob_bench_<name>_XXXXXX, else /tmp.
inline std::string bench_temp_folder(const char* name) {
  struct Folder {
    std::string path;
    ~Folder() {
      std::error_code ec;
      if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
  };
  static Folder folder;
  if (folder.path.empty()) {
    std::string pattern = std::string("/dev/shm/ob_bench_") + name + "_XXXXXX";
    if (mkdtemp(pattern.data()) != nullptr) return folder.path = pattern;
    pattern = std::string("/tmp/ob_bench_") + name + "_XXXXXX";
    if (mkdtemp(pattern.data()) != nullptr) folder.path = pattern;
  }
  return folder.path;
}
