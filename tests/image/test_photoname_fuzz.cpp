// Seeded fuzzing of the expression parser, the path cleaning and the mapping
// text: random mutations of valid inputs must never crash, never give an empty
// name and never give a path that leaves its folder.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "ob/core/core_vcard.h"
#include "ob/image/image_photofile.h"
#include "ob/image/image_photoname.h"
#include "ob_test/context_fixture.h"

namespace {

// Each round draws two seeds and mutates them into e and v, computes a name with e as the
// expression and v as the field values, cleans that name and then v itself, and last uses e as
// mapping text. One generator with a fixed seed drives every draw, so a failure repeats, but
// adding or reordering a draw changes all later inputs.
const char* const kSeeds[] = {
    "QNP_[S]", "[D-]_[T:]/[C]_[S4]", "[S].[e]", "[T%H.%M]", "[Zemail]_[N10]", "/[G]/[S]/", "[O]..[X-5]",
    "../../[Z]", "[S40][B040][I0x8]", "[Z", "[T%c%c%c%c%c]", "UserComment=[Z];Artist=[C]",
};
// Bytes are picked singly, so the last three can leave broken UTF-8.
const char kAlphabet[] = "[]/\\.%:-;=0123456789SsZzTtDdEeOoNn \x01\xff\xc3\xa9";

std::string mutate(std::mt19937& rng, std::string s) {
  const int edits = 1 + int(rng() % 6);
  for (int i = 0; i < edits; ++i) {
    // May equal the length, so an insert can append; overwrite and erase then do nothing.
    const size_t at = s.empty() ? 0 : rng() % (s.size() + 1);
    // The minus one leaves out the terminating NUL, which would cut the text short.
    const char c = kAlphabet[rng() % (sizeof(kAlphabet) - 1)];
    switch (rng() % 3) {
      case 0: s.insert(s.begin() + long(at), c); break;
      case 1: if (at < s.size()) s[at] = c; break;
      default: if (at < s.size()) s.erase(at, 1); break;
    }
  }
  return s;
}

class PhotoNameFuzz : public ob_test::ContextFixture {};

TEST_F(PhotoNameFuzz, MutatedInputsKeepTheirPromises) {
  std::mt19937 rng(20261213);
  vcard_t card;
  vcard_init(card);
  String expr, value, ext, out, clean, folder, full, key, mapping;
  string_set_cstr(folder, "/downloads");
  string_set_cstr(ext, ".JPG");
  for (int round = 0; round < 4000; ++round) {
    const std::string e = mutate(rng, kSeeds[rng() % (sizeof(kSeeds) / sizeof(kSeeds[0]))]);
    const std::string v = mutate(rng, kSeeds[rng() % (sizeof(kSeeds) / sizeof(kSeeds[0]))]);
    string_set_std(expr, e);
    string_set_std(value, v);
    photo_compute_name(out, expr, value, value, value, value, value, value, value, value, ext, 1, 2, 3, card,
                       (round & 1) != 0);
    const std::string name(string_cstr(out), string_length(out));
    ASSERT_FALSE(name.empty()) << e;
    ASSERT_NE(name.front(), '/') << e;
    ASSERT_NE(name.back(), '/') << e;

    if (photo_name_sanitize(out, clean)) {
      string_printf(full, "/downloads/%s", string_cstr(clean));
      ASSERT_TRUE(photo_path_is_under(folder, full)) << name;
    }
    string_set_std(value, v);
    photo_name_sanitize(value, clean);
    string_printf(full, "/downloads/%s", string_cstr(clean));
    // An empty result leaves just "/downloads/", which must not count as under the folder; any
    // other result must.
    ASSERT_EQ(photo_path_is_under(folder, full), !string_is_empty(clean)) << v;

    string_set_std(mapping, e);
    string_set_cstr(key, "Artist");
    // Nothing is asserted on the mapping calls: they only have to survive e as mapping text.
    mapping_set(mapping, key, value);
    mapping_lookup(mapping, key, out);
  }
  vcard_free(card);
}

}  // namespace
