// Camera keys and serial-number normalisation.
#include "ob/core/core_camerakey.h"

#include <cstring>

void serialnumber_normalize(string_t& serial) {
  string_trim(serial, char_is_space);
  const uint64_t length = string_length(serial);
  const char* text = string_cstr(serial);
  uint64_t zeros = 0;
  while (zeros < length && text[zeros] == '0') ++zeros;
  // An empty or all-zero serial ends up as "0", so the result is never empty here.
  if (zeros == length) {
    string_set_char(serial, '0');
    return;
  }
  if (zeros == 0) return;
  char* out = nullptr;
  if (!string_lock(serial, length, &out)) return;
  // The ranges overlap, hence memmove: "00123" moves three characters forward by two and is then
  // cut to length 3.
  std::memmove(out, out + zeros, length - zeros);
  string_unlock(serial, length - zeros);
}

bool camera_make_key(string_t& key, const string_t& serial, const string_t& make,
                     const string_t& model) {
  // A missing part leaves key untouched, so callers must check the result before using it.
  if (string_is_empty(serial) || string_is_empty(make) || string_is_empty(model)) return false;
  string_printf(key, "%s|%s|%s", string_cstr(make), string_cstr(model), string_cstr(serial));
  return true;
}
