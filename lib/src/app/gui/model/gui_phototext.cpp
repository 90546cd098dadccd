#include "ob/gui/gui_phototext.h"

#include <cctype>

namespace ob {

namespace {

bool starts_with_digit(const string_t& text) {
  return text.length > 0 && std::isdigit(static_cast<unsigned char>(text.cstr[0])) != 0;
}

// One part of the line: the text with its unit when it starts with a digit.
void append_part(string_t& out, const string_t& value, const char* format, bool unitAlways) {
  if (string_is_empty(value)) return;
  if (string_has_text(out)) string_append_cstr(out, "   ");
  if (unitAlways || starts_with_digit(value)) {
    string_appendf(out, format, string_cstr(value));
  } else {
    string_append(out, value);
  }
}

}  // namespace

void photoExposureText(string_t& out, const string_t& shutterSpeed, const string_t& aperture, const string_t& iso,
                       const string_t& focalLength) {
  string_clear(out);
  append_part(out, shutterSpeed, "%s sec", false);
  append_part(out, aperture, "f/%s", false);
  // ISO is labelled whatever it holds: "ISO Auto" reads right.
  append_part(out, iso, "ISO %s", true);
  append_part(out, focalLength, "%s mm", false);
}

void photoSizeText(string_t& out, uint32_t width, uint32_t height, ImageFormat format) {
  string_printf(out, "%u x %u %s", width, height, string_cstr(ImageFormat_to_string(format)));
}

void photoFileSizeText(string_t& out, uint64_t bytes) {
  // A thumbnail or a small JPEG read "0.00 MB" when every size was in MB.
  constexpr uint64_t kKB = 1024;
  const double kilobytes = static_cast<double>(bytes) / static_cast<double>(kKB);
  if (bytes < kKB) {
    string_printf(out, "%llu bytes", static_cast<unsigned long long>(bytes));
  } else if (kilobytes < 1023.995) {  // what would round to "1024.00 KB" reads as MB
    string_printf(out, "%.2f KB", kilobytes);
  } else {
    string_printf(out, "%.2f MB", kilobytes / static_cast<double>(kKB));
  }
}

}  // namespace ob
