// Known folders on Linux, following the XDG conventions where they apply.
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "ob/core/core_platform.h"

namespace {

// Known folder numbers (PathType).
enum : int {
  // Callers pass these numbers as a plain int to platform_known_folder, where a number without a
  // case gives an empty string.
  PATH_Home = 0,
  PATH_Exe = 1,
  PATH_Temp = 2,
  PATH_Current = 3,
  PATH_AppData = 4,
  PATH_LocalAppData = 5,
  PATH_AppBundle = 6,
  PATH_AppResource = 7,
  PATH_ProgramFiles = 8,
  PATH_LocalProgramFiles = 9,
};

// The size test keeps the root: "/data//" becomes "/data", but "/" stays "/".
std::string without_trailing_slash(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// Only absolute values count: a relative XDG or TMPDIR value is ignored, as the
// XDG conventions ask.
std::string absolute_env(const char* name) {
  const char* value = std::getenv(name);
  // Unset, empty and relative values all come back as an empty string, so callers need only one
  // test before their fallback.
  if (value == nullptr || value[0] != '/') return std::string();
  return without_trailing_slash(value);
}

// HOME wins over the password database. The entry may be overwritten by a later getpwuid call, so
// its path is copied into a string here.
std::string home_folder() {
  std::string home = absolute_env("HOME");
  if (!home.empty()) return home;
  const passwd* entry = getpwuid(getuid());
  if (entry != nullptr && entry->pw_dir != nullptr && entry->pw_dir[0] == '/') return without_trailing_slash(entry->pw_dir);
  return std::string();
}

std::string data_folder() {
  std::string data = absolute_env("XDG_DATA_HOME");
  if (!data.empty()) return data;
  const std::string home = home_folder();
  if (home.empty()) return std::string();
  // A home of "/" is dropped before joining, which gives "/.local/share" and not "//.local/share".
  return (home == "/" ? std::string() : home) + "/.local/share";
}

std::string exe_folder() {
  const std::string exe = platform_executable_path();
  const size_t slash = exe.rfind('/');
  if (slash == std::string::npos) return std::string();
  // An executable directly under the root, such as "/app", has its slash at 0, and cutting there
  // would leave an empty string, which means failure.
  return slash == 0 ? std::string("/") : exe.substr(0, slash);
}

std::string current_folder() {
  std::vector<char> buffer(4096);
  // getcwd fails when the path does not fit, so the buffer doubles from 4096 bytes up to 1 MiB.
  // Other errors take the same route and end in an empty string.
  while (getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (buffer.size() >= (1u << 20)) return std::string();
    buffer.resize(buffer.size() * 2);
  }
  return without_trailing_slash(buffer.data());
}

}  // namespace

std::string platform_known_folder(int path_type) {
  switch (path_type) {
    case PATH_Home:
      return home_folder();
    case PATH_Exe:
    case PATH_AppBundle:
    case PATH_AppResource:
      return exe_folder();
    case PATH_Temp: {
      std::string temp = absolute_env("TMPDIR");
      return temp.empty() ? std::string("/tmp") : temp;
    }
    case PATH_Current:
      return current_folder();
    case PATH_AppData:
    case PATH_LocalAppData:
      return data_folder();
    case PATH_ProgramFiles:
      return "/usr/local";
    case PATH_LocalProgramFiles: {
      const std::string data = data_folder();
      return data.empty() ? std::string() : data + "/Programs";
    }
    default:
      return std::string();
  }
}
