#pragma once
// Fuzzing the parameter declaration of a script file (outside input: a script
// may come from anyone), shared by the seeded ctest and the libFuzzer target.
// The bytes become a script's first triple-quoted string, loaded by a
// ScriptUIWidget; the parameters it shows must have distinct non-empty names,
// and each one's value text, applied as a stored value, must give the same
// text back (what is stored comes back as it was). Needs a QApplication
// (offscreen) and an application block attached for the whole life of the
// object (the store of values is the block's).
#include <cstddef>
#include <memory>
#include <string>

namespace ob {
class ScriptUIWidget;
}

namespace ob_test {

class ScriptDeclFuzz {
 public:
  // folder: where the script files are written (kept by the caller).
  explicit ScriptDeclFuzz(const std::string& folder);
  ~ScriptDeclFuzz();

  // Empty when the round held; else what broke.
  std::string round(const char* data, size_t size);

 private:
  std::string m_path;
  std::unique_ptr<ob::ScriptUIWidget> m_widget;
};

}  // namespace ob_test
