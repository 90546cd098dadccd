#include "ob/core/core_regex.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

std::string error_text(int code, const char* what) { return "error: " + std::to_string(code) + " - " + what; }

// An estimate of the size the expression grows to once its repetition counts
// are expanded (the engine copies a repeated piece once per count): one a
// character, bracket expression or operator, a group the sum of its contents,
// a count multiplying the piece before it. Stops counting past `limit`.
// kOversizedCount for a count of more than nine digits, which the standard
// parser overflows on ("a{99999999999999999999}").
constexpr uint64_t kOversizedCount = UINT64_MAX;
uint64_t expanded_size(const char* text, uint64_t limit) {
  struct Level {
    uint64_t total = 0;  // everything in the group so far
    uint64_t last = 0;   // the piece a repetition applies to
  };
  std::vector<Level> levels(1);
  auto add = [&](uint64_t weight) {
    levels.back().total += weight;
    levels.back().last = weight;
  };
  for (const char* p = text; *p != '\0'; ++p) {
    Level& level = levels.back();
    switch (*p) {
      case '\\':
        if (p[1] != '\0') ++p;
        add(1);
        break;
      case '[': {
        // To the closing bracket: a leading ']' (after an optional '^') is a
        // member, and "[:", "[=", "[." open a name closed by ":]", "=]", ".]".
        const char* q = p + 1;
        if (*q == '^') ++q;
        if (*q == ']') ++q;
        while (*q != '\0' && *q != ']') {
          if (*q == '[' && (q[1] == ':' || q[1] == '=' || q[1] == '.')) {
            const char close = q[1];
            q += 2;
            while (*q != '\0' && !(q[0] == close && q[1] == ']')) ++q;
            if (*q != '\0') q += 2;
          } else {
            ++q;
          }
        }
        p = *q != '\0' ? q : q - 1;
        add(1);
        break;
      }
      case '(':
        levels.emplace_back();
        break;
      case ')':
        if (levels.size() > 1) {
          const uint64_t group = levels.back().total + 1;
          levels.pop_back();
          add(group);
        } else {
          add(1);
        }
        break;
      case '{': {
        // "{n}", "{n,m}", or "{n,}" (n copies and a loop).
        const char* q = p + 1;
        auto number = [&q](uint64_t& value) {
          int digits = 0;
          for (value = 0; *q >= '0' && *q <= '9'; ++q, ++digits) value = value * 10 + uint64_t(*q - '0');
          return digits;
        };
        uint64_t low = 0, high = 0;
        if (number(low) > 9) return kOversizedCount;
        high = low;
        if (*q == ',') {
          ++q;
          const int digits = number(high);
          if (digits > 9) return kOversizedCount;
          if (digits == 0) high = low + 1;
        }
        const uint64_t copies = std::max<uint64_t>(std::max(low, high), 1);
        const uint64_t grown = std::min(level.last, limit + 1) * std::min(copies, limit + 1);
        level.total += grown - std::min(level.last, grown);
        level.last = grown;
        if (*q == '}') p = q;
        break;
      }
      case '*':
      case '+':
      case '?':
        level.total += 1;
        level.last += 1;
        break;
      default:
        add(1);
        break;
    }
    if (levels.back().total > limit) return limit + 1;
  }
  uint64_t size = 0;
  for (const Level& level : levels) size += level.total + 1;
  return size;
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
  // The matcher follows the expanded expression's empty steps by recursion:
  // a large expansion ("a?{30000}") overflows the stack.
  const uint64_t size = expanded_size(text, REGEX_MAX_EXPANDED);
  if (size == kOversizedCount) {
    error = error_text(int(std::regex_constants::error_badbrace), "repetition count too large");
    return false;
  }
  if (size > REGEX_MAX_EXPANDED) {
    error = error_text(int(std::regex_constants::error_complexity),
                       ("expression larger than " + std::to_string(REGEX_MAX_EXPANDED) +
                        " pieces once its repetition counts are expanded")
                           .c_str());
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
