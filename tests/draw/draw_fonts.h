#pragma once
// Where the tests find DejaVu Sans and DejaVu Sans Mono.
#include <cstdlib>
#include <string>

namespace draw_test {

inline std::string font_path(const char* file) {
  const char* dir = std::getenv("OB_DRAW_FONT_DIR");
  return std::string(dir != nullptr ? dir : "/usr/share/fonts/truetype/dejavu") + "/" + file;
}

inline std::string sans_path() { return font_path("DejaVuSans.ttf"); }
inline std::string mono_path() { return font_path("DejaVuSansMono.ttf"); }

}  // namespace draw_test
