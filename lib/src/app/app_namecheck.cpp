#include "ob/app/app_namecheck.h"

#include <cstring>

namespace ob {

namespace {

std::string error_text(int code, const char* what) { return "error: " + std::to_string(code) + " - " + what; }

}  // namespace

bool filename_regex_compile(const char* pattern, std::regex& out, std::string& error) {
  const char* text = pattern != nullptr ? pattern : "";
  if (std::strlen(text) > FILENAME_REGEX_MAX_LENGTH) {
    error = error_text(int(std::regex_constants::error_space),
                       ("expression longer than " + std::to_string(FILENAME_REGEX_MAX_LENGTH) + " bytes").c_str());
    return false;
  }
  try {
    out = std::regex(text, std::regex_constants::extended | std::regex_constants::nosubs);
  } catch (const std::regex_error& e) {
    error = error_text(int(e.code()), e.what());
    return false;
  }
  return true;
}

}  // namespace ob
