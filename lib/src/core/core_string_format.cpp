// printf-style formatting into strings, and hex dump lines.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "ob/core/core_assert.h"
#include "ob/core/core_string.h"

namespace {

// Formats behind the first old_length bytes. The first request is generous so
// that one pass normally suffices; when the output does not fit, the request
// grows (at least doubling, and at least to the size the formatter reported) and
// the formatting runs again from a fresh copy of the arguments.
void format_at(string_t& obj, uint64_t old_length, uint64_t request, const char* format, va_list args) {
  bool first = true;
  for (;;) {
    char* dst = nullptr;
    if (!string_lock(obj, request, &dst)) {
      // A failed first lock leaves the string untouched; later the partial output
      // is already dropped (appendf keeps its old text, printf is empty).
      if (!first) string_unlock(obj, old_length);
      return;
    }
    first = false;
    const uint64_t room = request - old_length;
    va_list copy;
    va_copy(copy, args);
    const int written = vsnprintf(dst + old_length, room, format, copy);
    va_end(copy);
    if (written < 0) {
      string_unlock(obj, old_length);
      return;
    }
    if (static_cast<uint64_t>(written) < room) {
      string_unlock(obj, old_length + static_cast<uint64_t>(written));
      return;
    }
    string_unlock(obj, old_length);
    const uint64_t capacity = obj.max_bytes - 1;
    request = std::max({capacity, 2 * request + 2, old_length + static_cast<uint64_t>(written) + 1});
  }
}

uint64_t capacity_of(const string_t& obj) { return obj.max_bytes != 0 ? obj.max_bytes - 1 : 0; }

}  // namespace

void string_vprintf(string_t& obj, const char* format, va_list args) {
  if (!OB_ASSERT(format != nullptr)) return;
  const uint64_t request = std::max<uint64_t>(capacity_of(obj), strlen(format) + 200);
  format_at(obj, 0, request, format, args);
}

void string_printf(string_t& obj, const char* format, ...) {
  va_list args;
  va_start(args, format);
  string_vprintf(obj, format, args);
  va_end(args);
}

void string_vappendf(string_t& obj, const char* format, va_list args) {
  if (!OB_ASSERT(format != nullptr)) return;
  const uint64_t request = std::max<uint64_t>(capacity_of(obj), obj.length + strlen(format) + 1000);
  format_at(obj, obj.length, request, format, args);
}

void string_appendf(string_t& obj, const char* format, ...) {
  va_list args;
  va_start(args, format);
  string_vappendf(obj, format, args);
  va_end(args);
}

// --- hex dump -----------------------------------------------------------------

namespace {

constexpr uint64_t kHexdumpLineBytes = 79;  // "%08llx" + 2x(8x3 + 1) + "  |" + 16 + "|\n"

void hex_group(char*& out, const uint8_t* bytes, uint64_t count, uint64_t first) {
  static const char digits[] = "0123456789ABCDEF";
  for (uint64_t i = first; i < first + 8; ++i) {
    *out++ = ' ';
    if (i < count) {
      *out++ = digits[bytes[i] >> 4];
      *out++ = digits[bytes[i] & 15];
    } else {
      *out++ = ' ';
      *out++ = ' ';
    }
  }
}

}  // namespace

void string_append_hexdump(string_t& obj, const void* bytes, uint64_t count) {
  if (bytes == nullptr || count == 0) return;
  const uint8_t* data = static_cast<const uint8_t*>(bytes);
  if (!string_reserve(obj, obj.length + (count + 15) / 16 * kHexdumpLineBytes)) return;
  for (uint64_t offset = 0; offset < count; offset += 16) {
    const uint8_t* line = data + offset;
    const uint64_t n = std::min<uint64_t>(16, count - offset);
    char text[kHexdumpLineBytes + 16];
    int prefix = snprintf(text, sizeof(text), "%08llx ", static_cast<unsigned long long>(offset));
    char* out = text + prefix;
    hex_group(out, line, n, 0);
    *out++ = ' ';
    hex_group(out, line, n, 8);
    *out++ = ' ';
    *out++ = ' ';
    *out++ = '|';
    for (uint64_t i = 0; i < n; ++i) *out++ = (line[i] >= 0x20 && line[i] <= 0x7E) ? static_cast<char>(line[i]) : '.';
    *out++ = '|';
    *out++ = '\n';
    string_append_n(obj, text, static_cast<uint64_t>(out - text));
  }
}

void string_set_hexdump(string_t& obj, const void* bytes, uint64_t count) {
  string_clear(obj);
  string_append_hexdump(obj, bytes, count);
}
