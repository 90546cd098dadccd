// Seeded fuzzing of the XMP packet scan: mutated packets (markup pieces put in,
// spans cut, doubled or moved, UTF-16 copies) must be bounded by what expat,
// the XMP toolkit's parser, sees in them (xmpcheck_fuzz.cpp).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exif_builder.h"
#include "ob_test/fuzz_cases.h"
#include "ob_test/seeded_random.h"
#include "xmpcheck_fuzz.h"

namespace {

using Random = ob_test::SeededRandom;

const char* const kPieces[] = {"<",  ">",   "</", "/>",        "<!--", "-->", "<![CDATA[", "]]>", "<?", "?>",
                               "\"", "'",   "=",  "<a>",       "</a>", "<b x='>'>", "</b>",  "<c/>", "\n",
                               "&amp;", "<!DOCTYPE a>", "<rdf:li>", "</rdf:li>"};
constexpr uint32_t kNumPieces = sizeof(kPieces) / sizeof(kPieces[0]);

std::string utf16(const std::string& text, bool big) {
  std::string out = big ? std::string("\xFE\xFF") : std::string("\xFF\xFE");
  for (char c : text) {
    out += big ? '\0' : c;
    out += big ? c : '\0';
  }
  return out;
}

std::string mutate(Random& random, std::string s) {
  const uint32_t edits = 1 + random.below(6);
  for (uint32_t i = 0; i < edits; ++i) {
    const size_t at = random.below(uint32_t(s.size() + 1));
    const size_t span = random.below(uint32_t(s.size() - at + 1));
    switch (random.below(6)) {
      case 0:
      case 1: {
        const uint32_t k = random.below(kNumPieces + 1);
        s.insert(at, k == kNumPieces ? std::string(1, '\0') : std::string(kPieces[k]));
        break;
      }
      case 2: s.erase(at, span); break;
      case 3: s.insert(at, s.substr(at, span)); break;
      case 4: s[at < s.size() ? at : 0] = char(random.next()); break;
      default: s.resize(at); break;
    }
    if (s.empty()) s = "<a>";
  }
  return s;
}

TEST(XmpCheckFuzz, MutatedPacketsAreBoundedByWhatTheParserSees) {
  const std::string comment_packet = "<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?><x:xmpmeta xmlns:x='adobe:ns:meta/'>"
                                     "<!-- <a><a><a> --><![CDATA[<b><b>]]><rdf:RDF xmlns:rdf='r'>"
                                     "<rdf:Description a='>' b=\"/>\"><c/><d><e>t</e></d></rdf:Description>"
                                     "</rdf:RDF></x:xmpmeta><?xpacket end='w'?>";
  const std::vector<std::string> seeds = {
      exif_test::full_packet(), exif_test::deep_packet(20), exif_test::deep_packet(140), comment_packet,
      utf16(exif_test::full_packet(), false), utf16(exif_test::deep_packet(8), true),
  };
  Random random(0x5ca11e55);
  const uint64_t cases = ob_test::fuzz_cases(20000);
  for (uint64_t i = 0; i < cases; ++i) {
    const std::string text = mutate(random, seeds[i % seeds.size()]);
    const std::string broke = ob_test::xmpcheck_fuzz_round(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    ASSERT_EQ(broke, "") << "case " << i << ": " << text.substr(0, 400);
  }
}

}  // namespace
