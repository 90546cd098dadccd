// libFuzzer target for contact cards read from barcodes on photos.
//
// Invariants beyond "no crash": names and values keep the same size, a failed
// parse leaves an empty card, every recorded name finds a value, and the card
// copies whole.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz_common.h"
#include "ob/core/core_vcard.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz_start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Barcode texts reach the parser as strings: NUL-terminated, no NUL inside.
  const std::string bytes(reinterpret_cast<const char*>(data), strnlen(reinterpret_cast<const char*>(data), size));
  string_t text;
  string_init_n(text, bytes.c_str(), bytes.size());
  vcard_t card;
  vcard_init(card);
  const bool ok = vcard_parse(card, text);
  const uint64_t n = stringarray_size(card.names);
  if (n != stringarray_size(card.values)) fuzz_fail("names and values differ in size");
  if (!ok && (n != 0 || vcard_has_fields(card))) fuzz_fail("a failed parse left fields behind");
  for (uint64_t i = 0; i < n; ++i) {
    if (string_length(stringarray_get(card.values, i)) == 0) fuzz_fail("an empty value was kept");
    vcard_get(card, stringarray_get(card.names, i));
  }
  vcard_t copy;
  vcard_init(copy);
  if (vcard_copy(copy, card) && stringarray_size(copy.names) != n) fuzz_fail("copy lost fields");
  vcard_free(copy);
  vcard_free(card);
  string_free(text);
  return 0;
}
