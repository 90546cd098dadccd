#include "ob/app/app_namecheck.h"

#include <cstring>

namespace ob {

namespace {

std::string error_text(int code, const char* what) { return "error: " + std::to_string(code) + " - " + what; }

// The standard library's parser overflows on a repetition count of more
// digits than a long holds ("a{99999999999999999999}"): such counts are
// refused before it sees them (no real count needs more than nine digits).
bool has_oversized_count(const char* text) {
  for (const char* p = text; *p != '\0'; ++p) {
    if (*p == '\\' && p[1] != '\0') {
      ++p;
      continue;
    }
    if (*p != '{') continue;
    for (int part = 0; part < 2; ++part) {
      int digits = 0;
      while (p[1] >= '0' && p[1] <= '9') {
        ++p;
        if (++digits > 9) return true;
      }
      if (p[1] != ',') break;
      ++p;
    }
  }
  return false;
}

}  // namespace

bool filename_regex_compile(const char* pattern, std::regex& out, std::string& error) {
  const char* text = pattern != nullptr ? pattern : "";
  if (std::strlen(text) > FILENAME_REGEX_MAX_LENGTH) {
    error = error_text(int(std::regex_constants::error_space),
                       ("expression longer than " + std::to_string(FILENAME_REGEX_MAX_LENGTH) + " bytes").c_str());
    return false;
  }
  if (has_oversized_count(text)) {
    error = error_text(int(std::regex_constants::error_badbrace), "repetition count too large");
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
