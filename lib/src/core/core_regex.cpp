#include "ob/core/core_regex.h"

#include <cstring>

namespace {

std::string error_text(int code, const char* what) { return "error: " + std::to_string(code) + " - " + what; }

// A count "{n}" or "{n,m}" with more than nine digits in either number.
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

// The breadth-first matcher is libstdc++'s; another library keeps its own.
constexpr std::regex_constants::syntax_option_type kPolynomial =
#if defined(__GLIBCXX__)
    std::regex_constants::__polynomial;
#else
    std::regex_constants::syntax_option_type{};
#endif

}  // namespace

bool regex_compile_extended(const char* pattern, std::regex& out, std::string& error) {
  const char* text = pattern != nullptr ? pattern : "";
  if (std::strlen(text) > REGEX_MAX_LENGTH) {
    error = error_text(int(std::regex_constants::error_space),
                       ("expression longer than " + std::to_string(REGEX_MAX_LENGTH) + " bytes").c_str());
    return false;
  }
  if (has_oversized_count(text)) {
    error = error_text(int(std::regex_constants::error_badbrace), "repetition count too large");
    return false;
  }
  try {
    out = std::regex(text, std::regex_constants::extended | std::regex_constants::nosubs | kPolynomial);
  } catch (const std::regex_error& e) {
    error = error_text(int(e.code()), e.what());
    return false;
  }
  return true;
}
