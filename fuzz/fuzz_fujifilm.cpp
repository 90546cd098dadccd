// libFuzzer target for the Fujifilm driver's parsers of camera data.
//
// The first input byte picks the parser (its value modulo 3): 0 the lens's
// F-number list, 1 the focus-area value, both as the PTP string payload a
// GetDevicePropValue returns; 2 a property value (u16 code, s32 value) turned
// into its text. Every payload lies in a heap block of exactly its size, so
// AddressSanitizer catches any read past it.
//
// Invariants checked beyond "no crash": one F-number per comma-separated piece,
// a focus area that parses prints back to the same three numbers, and a value
// text that is never empty.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

#include "fuzz_common.h"
#include "ob/core/core_string.h"
#include "ob/core/core_vocab.h"
#include "ob/mtp/mtp_buffer.h"
#include "ob/mtp/mtp_fujifilm.h"

namespace {

enum : uint8_t { PARSER_FNumbers = 0, PARSER_FocusArea = 1, PARSER_ValueText = 2, PARSER_Count = 3 };

bool read_text(const uint8_t* data, size_t size, String& text) {
  mtpbuffer_t buffer;
  mtpbuffer_init(buffer);
  mtpbuffer_reset(buffer);
  uint8_t* p = nullptr;
  bool ok = false;
  if (mtpbuffer_reserve(buffer, size == 0 ? 1 : size, &p)) {
    if (size != 0) memcpy(p, data, size);
    mtpbuffer_commit(buffer, size);
    uint64_t cursor = 0;
    ok = mtpbuffer_read_string(buffer, cursor, text);
  }
  mtpbuffer_free(buffer);
  return ok;
}

void fuzz_fnumbers(const uint8_t* data, size_t size) {
  String text;
  if (!read_text(data, size, text)) return;
  mtpvalue_t list;
  mtpvalue_init(list);
  const bool ok = mtpfujifilm_parse_fnumbers(text, list);
  if (ok == string_is_empty(text)) fuzz_fail("an empty list accepted or a text refused");
  if (ok) {
    uint64_t pieces = 1;
    for (uint64_t i = 0; i < string_length(text); ++i) pieces += string_cstr(text)[i] == ',';
    // A NUL inside the text ends the conversion early: at most that many.
    if (mtpvalue_array_size(list) > pieces) fuzz_fail("more F-numbers than pieces");
  }
  mtpvalue_free(list);
}

void fuzz_focus_area(const uint8_t* data, size_t size) {
  String text;
  if (!read_text(data, size, text)) return;
  int32_t x = 0, y = 0, s = 0;
  if (!mtpfujifilm_parse_focus_area(string_cstr(text), &x, &y, &s)) return;
  char again[64];
  snprintf(again, sizeof(again), "%d,%d,%d", x, y, s);
  int32_t x2 = 1, y2 = 1, s2 = 1;
  if (!mtpfujifilm_parse_focus_area(again, &x2, &y2, &s2) || x2 != x || y2 != y || s2 != s)
    fuzz_fail("a focus area does not print back to itself");
}

void fuzz_value_text(const uint8_t* data, size_t size) {
  if (size < 6) return;
  const uint16_t code = uint16_t(data[0] | data[1] << 8);
  const int32_t value = int32_t(uint32_t(data[2]) | uint32_t(data[3]) << 8 | uint32_t(data[4]) << 16 |
                                uint32_t(data[5]) << 24);
  const char* text = nullptr;
  if (mtpfujifilm_value_text(code, value, &text) && (text == nullptr || text[0] == '\0'))
    fuzz_fail("an empty value text");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz_start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const uint8_t parser = data[0] % PARSER_Count;
  const size_t payload = size - 1;
  std::unique_ptr<uint8_t[]> bytes(new uint8_t[payload == 0 ? 1 : payload]);
  if (payload > 0) memcpy(bytes.get(), data + 1, payload);
  switch (parser) {
    case PARSER_FNumbers: fuzz_fnumbers(bytes.get(), payload); break;
    case PARSER_FocusArea: fuzz_focus_area(bytes.get(), payload); break;
    default: fuzz_value_text(bytes.get(), payload); break;
  }
  return 0;
}
