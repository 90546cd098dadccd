/*
 * Gives a test a throwaway home. The constructor makes a fresh folder and points HOME, the XDG
 * folders and TMPDIR into it. The destructor puts the old environment back, then deletes the
 * folder. These variables belong to the whole process, so nested instances must end in reverse
 * order of creation.
 */
#include "ob_test/temp_home.h"

#include <stdlib.h>

#include <filesystem>
#include <system_error>

namespace ob_test {

namespace {

std::string base_folder() {
  const char* tmp = getenv("TMPDIR");
  return (tmp != nullptr && tmp[0] == '/') ? std::string(tmp) : std::string("/tmp");
}

}  // namespace

TempHome::TempHome() {
  std::string pattern = base_folder() + "/ob_home_XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) {
    pattern = "/tmp/ob_home_XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) pattern.clear();
  }
  path_ = pattern;
  std::error_code ec;
  std::filesystem::create_directories(data(), ec);
  std::filesystem::create_directories(config(), ec);
  std::filesystem::create_directories(tmp(), ec);

  const std::pair<const char*, std::string> vars[] = {
      {"HOME", path_}, {"XDG_DATA_HOME", data()}, {"XDG_CONFIG_HOME", config()}, {"TMPDIR", tmp()}};
  for (const auto& [name, value] : vars) {
    const char* old = getenv(name);
    // An empty optional marks a variable that was not set, so the destructor unsets it rather than
    // leaving it empty.
    saved_.emplace_back(name, old != nullptr ? std::optional<std::string>(old) : std::nullopt);
    setenv(name, value.c_str(), 1);
  }
}

TempHome::~TempHome() {
  for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
    if (it->second) {
      setenv(it->first.c_str(), it->second->c_str(), 1);
    } else {
      unsetenv(it->first.c_str());
    }
  }
  if (!path_.empty()) {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
}

}  // namespace ob_test
