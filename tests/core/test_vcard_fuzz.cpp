// Barcode texts as a damaged or hostile code may carry them, through the vCard
// parser: the example cards mutated byte by byte, and random texts built from
// the bytes that make a card's structure. Under the sanitizers this shows that
// no input reads out of bounds; in any build it checks that every result is a
// card the parser could have read: either no properties at all, or properties
// whose names and values obey the card's rules, and that writing them out as a
// plain card and parsing that again gives the same properties.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ob_test/seeded_random.h"
#include "ob/core/core_vcard.h"
#include "ob_test/context_fixture.h"
#include "ob_test/fuzz_cases.h"

namespace {

using Random = ob_test::SeededRandom;

namespace fs = std::filesystem;

std::string fixture(const char* name) {
  const char* source = std::getenv("OB_SOURCE_DIR");
  const fs::path dir = source != nullptr ? fs::path(source) / "tests/core/fixtures/vcard"
                                         : fs::path(__FILE__).parent_path() / "fixtures/vcard";
  std::ifstream in(dir / name, std::ios::binary);
  std::stringstream out;
  out << in.rdbuf();
  return out.str();
}

// Bytes that make a card's structure, so mutations reach every branch.
const char kAlphabet[] = "BEGINVCARD:;.,=\"\r\n\t -aZ09\\\x00\x01\xc3\xa9\xff";
constexpr size_t kAlphabetSize = sizeof(kAlphabet) - 1;  // the NUL inside counts, the last does not

std::string mutate(Random& random, std::string text) {
  const uint32_t edits = 1 + random.below(4);
  for (uint32_t i = 0; i < edits && !text.empty(); ++i) {
    const uint32_t at = random.below(static_cast<uint32_t>(text.size()));
    const char c = kAlphabet[random.below(kAlphabetSize)];
    switch (random.below(6)) {
      case 0: text[at] = c; break;
      case 1: text.insert(text.begin() + at, c); break;
      case 2: text.erase(at, 1 + random.below(3)); break;
      case 3: text.resize(at); break;
      case 4: text.insert(at, random.below(2) != 0 ? "\r\n " : "\""); break;  // a fold or a quote
      default: text.insert(at, text.substr(random.below(at + 1), random.below(16))); break;
    }
  }
  return text;
}

// A text of random structure bytes, mostly behind a valid begin line so that
// the property lines are reached.
std::string random_text(Random& random) {
  std::string text = random.below(8) != 0 ? "BEGIN:VCARD\r\n" : "";
  const uint32_t length = random.below(120);
  for (uint32_t i = 0; i < length; ++i) text.push_back(kAlphabet[random.below(kAlphabetSize)]);
  if (random.below(2) != 0) text += "\r\nEND:VCARD";
  return text;
}

std::vector<std::string> elements(const stringarray_t& a) {
  std::vector<std::string> out;
  for (uint64_t i = 0; i < stringarray_size(a); ++i) {
    const string_t& s = stringarray_get(a, i);
    out.emplace_back(string_cstr(s), size_t(string_length(s)));
  }
  return out;
}

bool is_name(const std::string& name) {
  if (name.empty() || name == "END") return false;
  for (const char c : name) {
    const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
    if (!ok) return false;
  }
  return true;
}

// A value holds no line break and no NUL, and is never empty.
bool is_value(const std::string& value) {
  return !value.empty() && value.find('\n') == std::string::npos && value.find('\0') == std::string::npos;
}

// The text with every fold taken out and every "\r\n" as "\n".
std::string unfolded(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size();) {
    const size_t line_break = text[i] == '\n' ? 1 : text.compare(i, 2, "\r\n") == 0 ? 2 : 0;
    if (line_break != 0 && i + line_break < text.size() && (text[i + line_break] == ' ' || text[i + line_break] == '\t')) {
      i += line_break + 1;
    } else if (line_break != 0) {
      out.push_back('\n');
      i += line_break;
    } else {
      out.push_back(text[i++]);
    }
  }
  return out;
}

class VcardFuzzTest : public ob_test::ContextFixture {};

TEST_F(VcardFuzzTest, MutatedAndRandomTextsGiveSaneCards) {
  const std::string seeds[] = {
      fixture("rfc6350_author.vcf"),
      fixture("rfc6350_group_members.vcf"),
      fixture("rfc6350_properties.vcf"),
      "BEGIN:VCARD\nVERSION:4.0\nFN:Jane\nTEL;TYPE=\"cell,voice\";PREF=1:tel:+1-555\nitem1.EMAIL:j@x.example\n"
      "NOTE:folded\n  line\nEND:VCARD\n",
  };
  for (const std::string& seed : seeds) ASSERT_FALSE(seed.empty());

  Random random(0x2545f491u);
  vcard_t card, again;
  vcard_init(card);
  vcard_init(again);
  uint32_t cards = 0, with_fields = 0;
  const int kRounds = int(ob_test::fuzz_cases(120000));
  for (int round = 0; round < kRounds; ++round) {
    const std::string text =
        round % 4 == 3 ? random_text(random) : mutate(random, seeds[round % (sizeof(seeds) / sizeof(seeds[0]))]);
    string_t view;
    string_init_n(view, text.data(), text.size());
    const bool ok = vcard_parse(card, view);
    const std::vector<std::string> names = elements(card.names), values = elements(card.values);
    if (!ok) {
      ASSERT_TRUE(names.empty() && values.empty()) << text;
      continue;
    }
    ++cards;
    with_fields += names.empty() ? 0 : 1;
    ASSERT_EQ(names.size(), values.size()) << text;
    const std::string joined = unfolded(text);
    ASSERT_EQ(joined.compare(0, 12, "BEGIN:VCARD\n"), 0) << text;
    ASSERT_NE(joined.find("\nEND:VCARD"), std::string::npos) << text;
    std::string plain = "BEGIN:VCARD\r\n";
    for (size_t i = 0; i < names.size(); ++i) {
      ASSERT_TRUE(is_name(names[i])) << names[i] << " in " << text;
      ASSERT_TRUE(is_value(values[i])) << values[i] << " in " << text;
      plain += names[i] + ":" + values[i] + "\r\n";
    }
    plain += "END:VCARD";
    // The card read back from its plain form: the same properties in order.
    string_t plain_view;
    string_init_n(plain_view, plain.data(), plain.size());
    ASSERT_TRUE(vcard_parse(again, plain_view)) << plain;
    ASSERT_EQ(elements(again.names), names) << plain;
    ASSERT_EQ(elements(again.values), values) << plain;
  }
  vcard_free(card);
  vcard_free(again);
  // The mutations must leave enough cards, with and without fields, for the
  // checks above to mean something.
  EXPECT_GT(cards, uint32_t(kRounds / 10));
  EXPECT_GT(with_fields, uint32_t(kRounds / 20));
  EXPECT_LT(cards, uint32_t(kRounds));
}

}  // namespace
