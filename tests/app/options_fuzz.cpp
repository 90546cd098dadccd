/*
 * Loads arbitrary text as options, writes the record out, reads that back and writes it again; the
 * two written texts must be equal. Input the loader refuses ends the round as held. Log masks are
 * process-wide, so a guard object saves and restores them around the round.
 */
#include "options_fuzz.h"

#include "ob/app/app_options.h"
#include "ob/core/core_args.h"
#include "ob/core/core_log.h"

namespace ob_test {

namespace {

const productinfo_t kFuzzProduct = {
    "v6.8", "Quillon 6", "quillon6", "Quillon6", "Orbelle", "orbelle.example", "com.orbelle.quillon6",
};

constexpr uint8_t kCategories = 14;
constexpr uint32_t kLevels = 7;

// The file sets the log masks; every round starts with them all off (quiet)
// and gives the caller's back at the end.
class QuietMasks {
 public:
  QuietMasks() {
    for (uint8_t c = 0; c < kCategories; ++c) {
      for (uint32_t b = 0; b < kLevels; ++b) {
        // Reads each mask before clearing it; bits run from 1u << 0 to 1u << 6, that is 1 to 64.
        saved_[c][b] = log_is_enabled(1u << b, c);
        log_set_enabled(1u << b, c, false);
      }
    }
  }
  ~QuietMasks() {
    for (uint8_t c = 0; c < kCategories; ++c) {
      for (uint32_t b = 0; b < kLevels; ++b) log_set_enabled(1u << b, c, saved_[c][b]);
    }
  }

 private:
  bool saved_[kCategories][kLevels] = {};
};

}  // namespace

std::string options_fuzz_round(const char* data, size_t size) {
  // Product data already set by the caller is kept.
  if (product_info() == nullptr) product_info_set(&kFuzzProduct);
  QuietMasks quiet;
  const std::string input(data, size);  // NUL-terminated copy
  string_t text;
  string_init_n(text, input.c_str(), input.size());

  ob::Options first;
  first.setDefaults();
  if (!first.loadText(text)) return "";
  String written;
  if (!first.toText(written)) return "the record read from a file cannot be written";

  ob::Options second;
  second.setDefaults();
  if (!second.loadText(written)) return "a written options text does not read back";
  String again;
  if (!second.toText(again)) return "a record read from a written text cannot be written";
  // Compares the two written texts, not the input, which may be laid out differently from what
  // toText produces.
  if (!string_eq(written, again)) return "writing, reading and writing again changes the text";
  return "";
}

}  // namespace ob_test
