// Version texts.
//
// The accepted forms are the leftmost matches of the patterns
//   v?([0-9]+)\.([0-9]+)-beta-([0-9]+)   and then   v?([0-9]+)\.([0-9]+)
// searched anywhere in the text, ignoring case. They are matched by hand
// rather than with std::regex: texts come from other computers and the update
// feed, and the library's backtracking recurses once per character (a long run
// of digits overflows the stack) and takes quadratic time.
//
// Why a scan over digit runs finds the same match: each digit group is
// followed by a non-digit ("." or "-") or ends the pattern, so a group always
// takes its whole run of digits, and a match starting inside a run would have
// matched from the run's first digit already. The optional "v" adds nothing to
// the groups. So the leftmost match is the first run start from which the rest
// of the pattern follows.
#include "ob/core/core_version.h"

#include <climits>
#include <cstdlib>
#include <cstring>

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// A run of digits: its value, clamped to 32 bits, and where it ends. strtol
// saturates where atoi would overflow (more than ten digits).
struct run_t {
  int32_t value;
  const char* end;
};

bool read_run(const char* p, run_t* run) {
  if (!is_digit(*p)) return false;
  char* end = nullptr;
  const long value = std::strtol(p, &end, 10);
  run->value = value > INT32_MAX ? INT32_MAX : static_cast<int32_t>(value);
  run->end = end;
  return true;
}

// "<major>.<minor>" at p.
bool match_release(const char* p, run_t* major, run_t* minor) {
  return read_run(p, major) && *major->end == '.' && read_run(major->end + 1, minor);
}

// "<major>.<minor>-beta-<n>" at p, "beta" in any case.
bool match_beta(const char* p, run_t* major, run_t* minor, run_t* beta) {
  if (!match_release(p, major, minor)) return false;
  const char* q = minor->end;
  if (q[0] != '-' || strncasecmp(q + 1, "beta", 4) != 0 || q[5] != '-') return false;
  return read_run(q + 6, beta);
}

}  // namespace

bool ProductVersion::parse(const char* text) {
  major = 0;
  minor = 0;
  beta = 0;
  is_beta = false;
  if (text == nullptr) return false;

  run_t a{}, b{}, c{};
  for (int pass = 0; pass < 2; ++pass) {
    for (const char* p = text; *p != 0; ++p) {
      if (!is_digit(*p) || (p != text && is_digit(p[-1]))) continue;
      if (pass == 0 ? match_beta(p, &a, &b, &c) : match_release(p, &a, &b)) {
        major = a.value;
        minor = b.value;
        if (pass == 0) {
          beta = c.value;
          is_beta = true;
        }
        return true;
      }
    }
  }
  return false;
}

bool ProductVersion::parse(const string_t& text) { return parse(string_cstr(text)); }
