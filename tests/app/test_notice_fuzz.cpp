// The notice document comes from the web and from a file the previous run
// kept; any bytes may arrive. Seeded mutations of real documents and of
// telling fragments are parsed with and without translations; under the
// sanitizers this shows no read or write out of bounds, and in every build
// that a notice counts as present only with an id, a title and a message.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "feed_fuzz.h"
#include "ob_test/byte_mutations.h"
#include "ob_test/context_fixture.h"
#include "ob_test/log_capture.h"

namespace {

const char* kSeeds[] = {
    (R"({"id":"n1","title":"T","message":"M","link":"https://orbelle.example","link_text":"L","menu_text":"Menu",)"
    R"("start":"2025-03-01","end":"2025-03-10","translations":{"de":{"title":"Titel","message":"N"},"pt":{"title":""}}})"),
    R"({"id":"n2","title":"T","message":"M","start":"2147483647-12-31","end":"1970-01-01"})",
    R"({"id":"n3","title":"T","message":"M","end":"-5-99-99","translations":[1,2]})",
    "\xEF\xBB\xBF{\"id\":\"x\",\"title\":\"\\u00e9\",\"message\":\"\\ud800\"}",
    "[]",
    "",
};
const char* kFragments[] = {
    "\"id\":", "\"title\":", "\"message\":", "\"translations\":{", "\"de\":", "\"pt\":{", "\"end\":\"2025-3-1\"",
    "\"start\":\"99999999999-1-1\"", "{", "}", "[", "\"", "\\u", "null", ",", "9e999",
};

class NoticeFuzz : public ob_test::ContextFixture {};

TEST_F(NoticeFuzz, SeededMutationsHoldTheInvariants) {
  ob_test::LogCapture log;  // an assertion is a broken invariant too
  ob_test::SeededRandom rng(0x5eed0114u);
  for (int round = 0; round < 4000; ++round) {
    const char* seed = kSeeds[rng.below(sizeof(kSeeds) / sizeof(kSeeds[0]))];
    std::vector<uint8_t> bytes(seed, seed + std::char_traits<char>::length(seed));
    ob_test::mutate_rounds(rng, bytes, ob_test::insert_one_of(kFragments));
    const std::string broken =
        ob_test::notice_fuzz_round(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    ASSERT_EQ(broken, "") << "round " << round << ": "
                          << std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    ASSERT_TRUE(log.asserts().empty()) << "round " << round << ": " << log.asserts()[0];
  }
}

}  // namespace
