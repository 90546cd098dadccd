// Expansion of the file-name expression and the mapping text.
//
// Tokens (letters ignore case except E and e):
//   A application name, N session name, U unique tag, C camera name,
//   X serial number, G camera group, O camera file stem, Z barcode / vCard field
//     - text, left-aligned and space-padded to the width
//   S sequence, I session number, B batch - numbers, zero-padded to the width
//   D date (optional separator), T time (optional separator, or a strftime
//   format as parameter), M milliseconds, E / e extension without dots.
#include "ob/image/image_photoname.h"

#include <cctype>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "ob/core/core_datetime.h"

namespace {

std::string text(const string_t& s) { return std::string(string_cstr(s), string_length(s)); }

int32_t clamp_width(long long w) {
  if (w > PHOTONAME_MaxWidth) return PHOTONAME_MaxWidth;
  if (w < -PHOTONAME_MaxWidth) return -PHOTONAME_MaxWidth;
  return int32_t(w);
}

// "%-*s": left-aligned; padding never truncates.
void append_text(std::string& out, const std::string& value, int32_t width) {
  out += value;
  const size_t w = size_t(width < 0 ? -width : width);
  if (value.size() < w) out.append(w - value.size(), ' ');
}

// "%0*u": zero-padded on the left; a negative width pads with spaces on the right.
void append_number(std::string& out, uint32_t value, int32_t width) {
  char buf[64];
  snprintf(buf, sizeof(buf), "%0*u", int(width), value);
  out += buf;
}

// Only the last path component, without its extension.
std::string file_stem(const std::string& name) {
  const size_t slash = name.find_last_of("/\\");
  std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
  const size_t dot = base.find_last_of('.');
  if (dot != std::string::npos) base.resize(dot);
  return base;
}

void append_extension(std::string& out, const string_t& extension, bool upper) {
  for (char c : text(extension)) {
    if (c == '.') continue;
    out += char(upper ? std::toupper(static_cast<unsigned char>(c)) : std::tolower(static_cast<unsigned char>(c)));
  }
}

void append_barcode(std::string& out, const std::string& parameter, const string_t& barcode,
                    const vcard_t& vcard, int32_t width) {
  if (!parameter.empty()) {
    String name;
    string_set_std(name, parameter);
    append_text(out, text(vcard_get(vcard, name)), width);
  } else if (vcard_has_fields(vcard)) {
    out += "VCARD";
  } else {
    append_text(out, text(barcode), width);
  }
}

void append_time(std::string& out, const datetime_t& now, char separator, const std::string& format) {
  char buf[100];
  if (!format.empty()) {
    const time_t seconds = time_t(now.time / 1000000);
    struct tm local = {};
    if (localtime_r(&seconds, &local) == nullptr) return;
    // An over-long or meaningless format gives 0 and inserts nothing.
    const size_t n = strftime(buf, sizeof(buf), format.c_str(), &local);
    out.append(buf, n);
  } else if (separator != 0) {
    snprintf(buf, sizeof(buf), "%02d%c%02d%c%02d", now.hour, separator, now.minute, separator, now.second);
    out += buf;
  } else {
    snprintf(buf, sizeof(buf), "%02d%02d%02d", now.hour, now.minute, now.second);
    out += buf;
  }
}

void append_date(std::string& out, const datetime_t& now, char separator) {
  char buf[64];
  if (separator != 0)
    snprintf(buf, sizeof(buf), "%04d%c%02d%c%02d", now.year, separator, now.month, separator, now.day);
  else
    snprintf(buf, sizeof(buf), "%04d%02d%02d", now.year, now.month, now.day);
  out += buf;
}

bool is_slash(char c) { return c == '/' || c == '\\'; }

void trim_slashes(std::string& s) {
  size_t b = 0;
  while (b < s.size() && is_slash(s[b])) ++b;
  size_t e = s.size();
  while (e > b && is_slash(s[e - 1])) --e;
  s = s.substr(b, e - b);
}

// ':' and control bytes (and spaces unless allowed) become '_'; bytes of
// multi-byte UTF-8 characters are kept.
void replace_characters(std::string& s, bool allow_spaces) {
  for (char& c : s) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (u >= 0x80) continue;
    if (c == ':' || std::iscntrl(u) || (c == ' ' && !allow_spaces)) c = '_';
  }
}

std::vector<std::string> split(const std::string& s, char delimiter) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= s.size()) {
    size_t end = s.find(delimiter, start);
    if (end == std::string::npos) end = s.size();
    if (end > start) parts.push_back(s.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

bool eq_nocase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

}  // namespace

uint32_t photo_parse_token(const char* text, char& letter, char& separator, int32_t& width,
                           string_t& parameter) {
  letter = 0;
  separator = 0;
  width = 0;
  string_clear(parameter);
  if (text == nullptr || text[0] != '[') return 0;
  int n = 0;
  char c = 0;
  if (sscanf(text, "[%c]%n", &c, &n) == 1 && n > 0) {
    letter = c;
    return uint32_t(n);
  }
  long long w = 0;
  n = 0;
  if (sscanf(text, "[%c%20lli]%n", &c, &w, &n) == 2 && n > 0) {
    letter = c;
    width = clamp_width(w);
    return uint32_t(n);
  }
  char s = 0;
  n = 0;
  if (sscanf(text, "[%c%c]%n", &c, &s, &n) == 2 && n > 0) {
    letter = c;
    separator = s;
    return uint32_t(n);
  }
  char p[41] = {};
  n = 0;
  if (sscanf(text, "[%c%40[^]]]%n", &c, p, &n) == 2 && n > 0) {
    letter = c;
    string_set_cstr(parameter, p);
    return uint32_t(n);
  }
  return 0;
}

void photo_compute_name(string_t& out, const string_t& expression, const string_t& application_name,
                        const string_t& session_name, const string_t& unique_tag, const string_t& barcode,
                        const string_t& camera_name, const string_t& serial_number,
                        const string_t& camera_group, const string_t& camera_file_name,
                        const string_t& extension, uint32_t session_num, uint32_t sequence_num,
                        uint32_t batch_num, const vcard_t& vcard, bool allow_spaces) {
  string_clear(out);
  datetime_t now;
  datetime_init(now);
  datetime_now(now);

  // The expression is walked as a C string: its NUL ends it.
  const std::string expr = text(expression);
  const char* at = expr.c_str();
  std::string result;
  bool extension_placed = false;
  String parameter;
  while (*at != 0) {
    char letter = 0, separator = 0;
    int32_t width = 0;
    const uint32_t n = *at == '[' ? photo_parse_token(at, letter, separator, width, parameter) : 0;
    if (n == 0) {
      result += *at++;
      extension_placed = false;
      continue;
    }
    const char key = (letter == 'E' || letter == 'e') ? letter : char(std::toupper(static_cast<unsigned char>(letter)));
    const bool after_dot = !result.empty() && result.back() == '.';
    bool known = true;
    switch (key) {
      case 'A': append_text(result, text(application_name), width); break;
      case 'B': append_number(result, batch_num, width); break;
      case 'C': append_text(result, text(camera_name), width); break;
      case 'D': append_date(result, now, separator); break;
      case 'E': append_extension(result, extension, true); break;
      case 'e': append_extension(result, extension, false); break;
      case 'G': append_text(result, text(camera_group), width); break;
      case 'I': append_number(result, session_num, width); break;
      case 'M': {
        char buf[16];
        snprintf(buf, sizeof(buf), "%03d", (now.microsecond / 1000) % 1000);
        result += buf;
        break;
      }
      case 'N': append_text(result, text(session_name), width); break;
      case 'O': append_text(result, file_stem(text(camera_file_name)), width); break;
      case 'S': append_number(result, sequence_num, width); break;
      case 'T': append_time(result, now, separator, text(parameter)); break;
      case 'U': append_text(result, text(unique_tag), width); break;
      case 'X': append_text(result, text(serial_number), width); break;
      case 'Z': {
        std::string name = text(parameter);
        if (name.empty() && separator != 0) name.assign(1, separator);
        append_barcode(result, name, barcode, vcard, width);
        break;
      }
      default: known = false; break;
    }
    if (!known) {
      // Not a token letter: only the "[" is copied, so [Q] stays [Q].
      result += *at++;
      extension_placed = false;
      continue;
    }
    extension_placed = (key == 'E' || key == 'e') && after_dot;
    at += n;
  }
  datetime_free(now);

  // Slashes are trimmed before the extension goes on, so "/[G]/[S]/" names a
  // file in a sub-folder and a value of only slashes falls back to the
  // numbered name instead of leaving a bare extension.
  trim_slashes(result);
  if (result.empty()) result = "QNP_" + std::to_string(sequence_num);
  if (!extension_placed) result += text(extension);
  trim_slashes(result);
  if (result.empty()) result = "QNP_" + std::to_string(sequence_num);
  replace_characters(result, allow_spaces);
  string_set_std(out, result);
}

void mapping_lookup(const string_t& text_in, const string_t& key, string_t& value) {
  if (string_is_empty(text_in) || string_is_empty(key)) return;
  string_clear(value);
  const std::string k = text(key);
  for (const std::string& entry : split(text(text_in), ';')) {
    const std::vector<std::string> kv = split(entry, '=');
    if (kv.size() == 2 && eq_nocase(kv[0], k)) {
      string_set_std(value, kv[1]);
      return;
    }
  }
}

void mapping_set(string_t& text_io, const string_t& key, const string_t& value) {
  if (string_is_empty(key)) return;
  const std::string k = text(key);
  std::string rebuilt;
  for (const std::string& entry : split(text(text_io), ';')) {
    const std::vector<std::string> kv = split(entry, '=');
    if (kv.size() != 2 || eq_nocase(kv[0], k)) continue;
    if (!rebuilt.empty()) rebuilt += ';';
    rebuilt += kv[0] + "=" + kv[1];
  }
  const std::string v = text(value);
  if (!v.empty() && !eq_nocase(v, "None")) {
    if (!rebuilt.empty()) rebuilt += ';';
    rebuilt += k + "=" + v;
  }
  string_set_std(text_io, rebuilt);
}
