/*
 * Compiles the same text twice as a file name expression and checks that both answers agree, then
 * matches sample names if it compiled.
 */
#include "namecheck_fuzz.h"

#include <regex>

#include "ob/app/app_namecheck.h"

namespace ob_test {

std::string namecheck_fuzz_round(const char* data, size_t size) {
  std::string text(data, size);
  // Cuts at the first NUL, so size() counts what c_str() passes on: "ab", NUL, "cd" becomes 2
  // characters, not 5.
  text.resize(text.find('\0') == std::string::npos ? text.size() : text.find('\0'));
  std::regex first;
  std::string error;
  const bool compiled = ob::filename_regex_compile(text.c_str(), first, error);
  if (text.size() > ob::FILENAME_REGEX_MAX_LENGTH) {
    if (compiled) return "an expression over the limit was parsed";
    // rfind from position 0 only matches at the start, making this a prefix test.
    if (error.rfind("error: " + std::to_string(int(std::regex_constants::error_space)) + " - ", 0) != 0) {
      return "an expression over the limit gave '" + error + "'";
    }
    return {};
  }
  if (!compiled && error.rfind("error: ", 0) != 0) return "a refusal without its error text: '" + error + "'";
  std::regex second;
  std::string again;
  // After a success the second error must be empty.
  if (ob::filename_regex_compile(text.c_str(), second, again) != compiled || again != (compiled ? "" : error)) {
    return "the same expression gave another answer";
  }
  if (compiled) {
    // Matched without backtracking: stacked or nested repetitions answer at once.
    (void)std::regex_match("QNP_0001.jpg", first);
    (void)std::regex_match(std::string(200, 'a').c_str(), first);
  }
  return {};
}

}  // namespace ob_test
