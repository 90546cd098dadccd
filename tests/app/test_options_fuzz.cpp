// The options file comes from disk, where the user, an older program or a
// damaged disk may have left anything. Mutated and generated files are read
// over the defaults; under the sanitizers this shows that no input reads or
// writes out of bounds or converts a number with undefined behaviour; in any
// build it checks that what is read can always be written and read back to
// the same text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ob_test/context_fixture.h"
#include "ob_test/seeded_random.h"
#include "ob_test/temp_home.h"
#include "options_fuzz.h"
#include "options_testing.h"

namespace {

using Random = ob_test::SeededRandom;

const char kAlphabet[] = "{}[]\":,0123456789-+.eE \\/untrfalsxyz\x01\x7f\xc3\xa9";

// Keys of every kind, nested ones included, and values of every JSON type,
// including numbers beyond the 32-bit, 64-bit and float ranges.
const char* kKeys[] = {
    "photoPath", "scriptFile", "sessionName", "networkMode", "networkTransferMode", "networkPort",
    "sequenceNum", "batchNum", "autoConnect", "addBarcodeToMetadata", "networkDistributeOptions",
    "backgroundColour", "photodbState", "loglevels", "preview", "filmstrip", "loupe", "liveview",
    "shortcuts", "photoPathHistory", "resetSequenceNum", "clearTextFields", "lastVersion",
    "filenameExpression", "red", "layoutMode", "Error", "Camera", "zoom", "centerX", "cameraShoot",
};
const char* kValues[] = {
    "0", "-1", "12.9", "1e300", "-1e300", "1e39", "18446744073709551615", "-9223372036854775809",
    "4294967296", "true", "false", "null", "\"\"", "\"master\"", "\"grid\"", "\"AAEC\"", "\"***\"",
    "\"v6.1\"", "\"/a//b/\"", "\"\\u0000x\"", "\"\\ud800\"", "[]", "{}", "[\"x\", 3]",
};

std::string generate(Random& random, int depth) {
  if (depth > 3 || random.below(3) == 0) return kValues[random.below(sizeof(kValues) / sizeof(kValues[0]))];
  const bool array = random.below(4) == 0;
  std::string out = array ? "[" : "{";
  const uint32_t n = random.below(6);
  for (uint32_t i = 0; i < n; ++i) {
    if (i) out += ",";
    if (!array) out += std::string("\"") + kKeys[random.below(sizeof(kKeys) / sizeof(kKeys[0]))] + "\":";
    out += generate(random, depth + 1);
  }
  return out + (array ? "]" : "}");
}

std::string mutate(Random& random, std::string text) {
  const uint32_t edits = 1 + random.below(4);
  for (uint32_t i = 0; i < edits && !text.empty(); ++i) {
    const uint32_t at = random.below(static_cast<uint32_t>(text.size()));
    const char c = kAlphabet[random.below(sizeof(kAlphabet) - 1)];
    switch (random.below(5)) {
      case 0: text[at] = c; break;
      case 1: text.insert(text.begin() + at, c); break;
      case 2: text.erase(at, 1 + random.below(3)); break;
      case 3: text.resize(at); break;
      default: text.insert(at, text.substr(random.below(at + 1), random.below(16))); break;
    }
  }
  return text;
}

class OptionsFuzzTest : public ob_test::ContextFixture {
 protected:
  ob_test::TempHome home_;
};

TEST_F(OptionsFuzzTest, AnyFileReadsSafelyAndWritesBackStably) {
  const std::string golden =
      ob_test::read_file(std::string(std::getenv("OB_SOURCE_DIR")) + "/tests/app/data/quillon6_options.json");
  ASSERT_FALSE(golden.empty());
  Random random(0x0b710115u);
  int objects = 0;
  for (int round = 0; round < 2000; ++round) {
    std::string text;
    switch (round % 3) {
      case 0: text = mutate(random, golden); break;
      case 1: text = generate(random, 0); break;
      default: text = mutate(random, generate(random, 0)); break;
    }
    const std::string broken = ob_test::options_fuzz_round(text.data(), text.size());
    ASSERT_EQ(broken, "") << "round " << round << " input:\n" << text;
    objects += text.size() > 1 && text[0] == '{' ? 1 : 0;
  }
  EXPECT_GT(objects, 300);  // the generator reaches the reader's keys
}

}  // namespace
