#pragma once
// A temporary folder per test that stands in for the user's folders: HOME is the
// folder, XDG_DATA_HOME, XDG_CONFIG_HOME and TMPDIR point at sub-folders "data",
// "config" and "tmp" of it. The previous values come back and the folder is
// removed when the object goes.
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ob_test {

class TempHome {
 public:
  TempHome();
  ~TempHome();
  TempHome(const TempHome&) = delete;
  TempHome& operator=(const TempHome&) = delete;

  const std::string& path() const { return path_; }  // also HOME
  std::string data() const { return path_ + "/data"; }
  std::string config() const { return path_ + "/config"; }
  std::string tmp() const { return path_ + "/tmp"; }

 private:
  std::string path_;
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

}  // namespace ob_test
