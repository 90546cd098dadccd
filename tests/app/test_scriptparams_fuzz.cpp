// The script parameters file comes from disk, where anything may have been
// left. Mutated and generated files load without breaking the list's order,
// and whatever loads saves and loads back the same.
#include <gtest/gtest.h>

#include <string>

#include "ob_test/context_fixture.h"
#include "ob_test/seeded_random.h"
#include "scriptparams_fuzz.h"

namespace {

using Random = ob_test::SeededRandom;

// Random script parameter files are built here in two ways: generate makes nested JSON from a
// small set of keys and values, and mutate damages a text byte by byte. Each result goes to
// scriptparams_fuzz_round, which returns an empty string when its checks hold. Known awkward
// inputs run first, then 1500 rounds from a fixed seed, so a failing round can be repeated.
const char kAlphabet[] = "{}[]\":,|0123456789-.e \\/untrfalsxyz\x01\x7f\xc3\xa9";
const char* kKeys[] = {"scriptparameters", "key", "value", "is_enabled", "other"};
// These are JSON source texts, so the doubled backslash leaves the escape for the loader to
// decode. They include escaped NULs and lone surrogates, next to ordinary keys that can collide.
const char* kValues[] = {"\"a.py|n\"", "\"b.py|n\"", "\"a.py|m\"", "\"\"", "\"\\u0000x\"", "\"\\ud800\"", "\"|\"",
                         "true", "false", "null", "0", "-1e300", "[]", "{}", "\"caf\\u00e9|x\"", "\"a\\u0000b\"",
                         "\"a\\udc00b\""};

std::string generate(Random& random, int depth) {
  // Past depth 3 a plain value is forced, which bounds the recursion; above that, one call in
  // three stops early.
  if (depth > 3 || random.below(3) == 0) return kValues[random.below(sizeof(kValues) / sizeof(kValues[0]))];
  const bool array = random.below(3) == 0;
  std::string out = array ? "[" : "{";
  const uint32_t n = random.below(6);
  for (uint32_t i = 0; i < n; ++i) {
    if (i) out += ",";
    // Keys are drawn independently, so one object can hold the same key twice.
    if (!array) out += std::string("\"") + kKeys[random.below(sizeof(kKeys) / sizeof(kKeys[0]))] + "\":";
    out += generate(random, depth + 1);
  }
  return out + (array ? "]" : "}");
}

std::string mutate(Random& random, std::string text) {
  const uint32_t edits = 1 + random.below(4);
  // The empty check matters because an edit can remove the whole text, and the next position is
  // drawn from its size.
  for (uint32_t i = 0; i < edits && !text.empty(); ++i) {
    const uint32_t at = random.below(static_cast<uint32_t>(text.size()));
    // The minus one leaves out the array's terminating NUL.
    const char c = kAlphabet[random.below(sizeof(kAlphabet) - 1)];
    switch (random.below(4)) {
      case 0: text[at] = c; break;
      case 1: text.insert(text.begin() + at, c); break;
      // Erasing near the end is fine: std::string cuts the count down to the characters that
      // remain.
      case 2: text.erase(at, 1 + random.below(3)); break;
      // Cuts the text off at this position; position 0 empties it and ends the loop.
      default: text.resize(at); break;
    }
  }
  return text;
}

class ScriptParamsFuzz : public ob_test::ContextFixture {};

TEST_F(ScriptParamsFuzz, AnyFileLoadsSafelyAndSavesBackStably) {
  // Already out of order and with a.py|n twice, the second time with a number as value, so even
  // light damage stays close to the sorting and duplicate rules.
  const std::string golden =
      R"({"scriptparameters": [{"key": "b.py|n", "value": "1", "is_enabled": true},)"
      R"( {"key": "a.py|n", "value": "x", "is_enabled": false}, {"key": "a.py|n", "value": 3}]})";
  // Files found before: an escaped NUL or lone low surrogate in a key or a
  // value must not load as text.
  const char* const kSeeds[] = {
      R"({"scriptparameters": [{"key": "a\u0000b", "value": 4}]})",
      R"({"scriptparameters": [{"key": "a.py|n", "value": "x\u0000y"}]})",
      R"({"scriptparameters": [{"key": "a.py|\udc00", "value": "1"}]})",
      R"({"scriptparameters": [{"key": "a.py|n", "value": "\udfff"}, {"key": "b.py|n", "value": "1"}]})",
  };
  for (const char* seed : kSeeds) {
    const std::string text = seed;
    ASSERT_EQ(ob_test::scriptparams_fuzz_round(text.data(), text.size()), "") << text;
  }
  Random random(0x5c12a7u);
  for (int round = 0; round < 1500; ++round) {
    std::string text;
    // Each kind gets 500 of the 1500 rounds; round 7, for example, has remainder 1 and wraps a
    // generated list.
    switch (round % 3) {
      case 0: text = mutate(random, golden); break;
      // Starts at depth 1 because the wrapping object already counts as one level.
      case 1: text = "{\"scriptparameters\": " + generate(random, 1) + "}"; break;
      default: text = mutate(random, generate(random, 0)); break;
    }
    const std::string broken = ob_test::scriptparams_fuzz_round(text.data(), text.size());
    ASSERT_EQ(broken, "") << "round " << round << " input:\n" << text;
  }
}

}  // namespace
