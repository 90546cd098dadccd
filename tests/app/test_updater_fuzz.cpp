// The update feed comes from the web; any bytes may arrive. Seeded mutations
// of real feeds and of telling XML fragments are parsed; under the
// sanitizers this shows no read or write out of bounds, and in every build
// that a success always offers usable items and a failure always a reason.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "feed_fuzz.h"
#include "ob_test/byte_mutations.h"
#include "ob_test/context_fixture.h"

namespace {

const char* kSeeds[] = {
    R"(<?xml version="1.0" encoding="utf-8"?><rss version="2.0" xmlns:sparkle="http://www.andymatuschak.org/xml-namespaces/sparkle">)"
    R"(<channel><title>Q</title><item><title>Quillon 6.10</title><pubDate>Mon, 02 Mar 2026 10:00:00 +0000</pubDate>)"
    R"(<description><![CDATA[<p>new</p>]]></description><enclosure url="https://h/dl/Quillon%206.10.run" length="123")"
    R"( sparkle:version="6.10" sparkle:dsaSignature="MC0CFQ=="/></item><item><title>Release 6.9</title>)"
    R"(<enclosure url="https://h/dl/" length="x"/></item></channel></rss>)",
    R"(<rss><channel><item><enclosure url="http://h/%2e%2e" sparkle:shortVersionString="7.0.1"/></item></channel></rss>)",
    R"(<!DOCTYPE rss [<!ENTITY a "aaaaaaaaaa">]><rss><item><title>&a;&a; 1.2</title><enclosure url="x"/></item></rss>)",
    "<item><item><enclosure url=\"u\" version=\"1.1\"/></item></item>",
    "",
};
const char* kFragments[] = {
    "<item>", "</item>", "<enclosure url=\"http://h/a\" version=\"9.9\"/>", "<title>6.1</title>", "<![CDATA[",
    "]]>", "&amp;", "&#0;", "<pubDate>", "</pubDate>", "xmlns:x=\"y\"", "<?xml", "\"", "<", ">", "99999999999.1",
};

class UpdaterFuzz : public ob_test::ContextFixture {};

TEST_F(UpdaterFuzz, SeededMutationsHoldTheInvariants) {
  ob_test::SeededRandom rng(0x5eed0115u);
  for (int round = 0; round < 4000; ++round) {
    const char* seed = kSeeds[rng.below(sizeof(kSeeds) / sizeof(kSeeds[0]))];
    std::vector<uint8_t> bytes(seed, seed + std::char_traits<char>::length(seed));
    ob_test::mutate_rounds(rng, bytes, ob_test::insert_one_of(kFragments));
    const std::string broken =
        ob_test::appcast_fuzz_round(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    ASSERT_EQ(broken, "") << "round " << round << ": "
                          << std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  }
}

}  // namespace
