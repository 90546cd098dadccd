// A file's size and modification time to the nanosecond, for change checks that
// whole-second timestamps cannot make.
#include <sys/stat.h>

#include "ob/core/core_platform.h"

bool platform_file_stamp(const char* path, uint64_t* size, int64_t* mtime_ns) {
  struct stat st {};
  if (path == nullptr || stat(path, &st) != 0 || !S_ISREG(st.st_mode)) return false;
  *size = st.st_size < 0 ? 0 : static_cast<uint64_t>(st.st_size);
  *mtime_ns = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + static_cast<int64_t>(st.st_mtim.tv_nsec);
  return true;
}
