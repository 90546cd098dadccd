// vCard parser: example cards in the style of RFC 6350 (fixtures, CRLF and LF),
// line folding, parameters and groups, and the texts that are not a card.
#include "ob/core/core_vcard.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "ob/core/core_context.h"
#include "ob_test/context_fixture.h"
#include "ob_test/log_capture.h"

namespace {

namespace fs = std::filesystem;

// OB_SOURCE_DIR wins when it is set. Otherwise the folder comes from __FILE__, the path the
// compiler was given, so a relative one resolves only from a matching working directory.
fs::path fixture(const char* name) {
  const char* source = std::getenv("OB_SOURCE_DIR");
  const fs::path dir = source != nullptr ? fs::path(source) / "tests/core/fixtures/vcard"
                                         : fs::path(__FILE__).parent_path() / "fixtures/vcard";
  return dir / name;
}

// Binary mode keeps the bytes as they are on disk; a text-mode read on Windows would turn each
// CRLF into LF and hide the line ends under test. A file that can't be opened gives an empty
// string, not an error.
std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream out;
  out << in.rdbuf();
  return out.str();
}

// Drops a CR only where an LF follows, so a lone CR survives: "a\r\nb\rc" becomes "a\nb\rc".
std::string crlf_to_lf(std::string text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    out.push_back(text[i]);
  }
  return out;
}

// Copies the elements so that the result outlives the next parse into the same card. Each copy
// stops at the first NUL, so a check on bytes after a NUL has to compare lengths itself.
std::vector<std::string> texts(const stringarray_t& a) {
  std::vector<std::string> out;
  for (uint64_t i = 0; i < stringarray_size(a); ++i) out.emplace_back(string_cstr(stringarray_get(a, i)));
  return out;
}

// Passes the length explicitly so that NUL bytes inside the text reach the parser; a C string
// would end there. The result is not freed here, and parse() uses it only while its text is alive.
string_t view(const std::string& text) {
  string_t s;
  string_init_n(s, text.c_str(), text.size());
  return s;
}

// A name that is not on the card reads as "", because vcard_get answers with the shared empty
// string. When "" is expected, this alone can't tell a missing name from an empty value.
std::string get(const vcard_t& card, const char* name) {
  string_t key;
  string_init_cstr(key, name);
  return string_cstr(vcard_get(card, key));
}

// One card is reused by all parses of a test, so a parse that added to the old properties instead
// of replacing them would fail the list comparisons.
class VcardTest : public ob_test::ContextFixture {
 protected:
  // The card's lifetime lies inside the context's: the base class sets up first here and tears
  // down last below. Keep that nesting when adding members that need a context.
  void SetUp() override {
    ContextFixture::SetUp();
    vcard_init(card_);
  }
  void TearDown() override {
    vcard_free(card_);
    ContextFixture::TearDown();
  }
  bool parse(const std::string& text) { return vcard_parse(card_, view(text)); }

  vcard_t card_;
  // As a member it exists before SetUp and until after TearDown, so asserts logged while the card
  // is set up are captured too.
  ob_test::LogCapture log_;
};

TEST_F(VcardTest, ExampleCardsParseWithEitherLineEnd) {
  struct Case {
    const char* file;
    // The complete list in card order, with repeats, so an extra, missing or reordered property
    // fails.
    std::vector<std::string> names;
    std::map<std::string, std::string> values;  // first value of a name
  };
  const Case cases[] = {
      {"rfc6350_author.vcf",
       {"VERSION", "FN", "N", "BDAY", "ANNIVERSARY", "GENDER", "LANG", "LANG", "ORG", "ADR", "TEL", "TEL", "EMAIL",
        "GEO", "KEY", "TZ", "URL"},
       {{"FN", "Simon Perreault"},
        {"N", "Perreault;Simon;;;ing. jr,M.Sc."},
        {"LANG", "fr"},
        {"ADR", ";Suite D2-630;2875 Laurier;Quebec;QC;G1V 2M2;Canada"},  // folded
        {"TEL", "tel:+1-418-656-9254;ext=102"},                         // quoted parameter
        {"GEO", "geo:46.772673,-71.282945"},                            // ":" inside the value
        {"KEY", "http://www.viagenie.ca/simon.perreault/simon.asc"},    // folded after the ":"
        {"URL", "http://nomis80.org"}}},
      {"rfc6350_group_members.vcf",  // three cards: only the first is read
       {"VERSION", "KIND", "FN", "MEMBER", "MEMBER"},
       {{"FN", "The Doe family"}, {"MEMBER", "urn:uuid:03a0e51f-d1aa-4385-8a53-e29025acd8af"}}},
      {"rfc6350_properties.vcf",
       {"VERSION", "KIND", "FN", "N", "NICKNAME", "NOTE", "ADR", "TEL", "TEL", "EMAIL", "IMPP", "ORG", "RELATED", "TZ",
        "CATEGORIES"},
       {{"FN", "Mr. John Q. Public\\, Esq."},  // escapes stay
        {"NOTE", "This is a long description that exists on a long line."},
        {"ADR", ";;123 Main Street;Any Town;CA;91921-1234;U.S.A."},  // ":" inside quoted parameters
        {"TEL", "tel:+1-555-555-5555;ext=5555"},
        {"IMPP", "xmpp:alice@example.com"},
        {"RELATED", "Please contact my assistant Jane Doe for any inquiries."}}},
  };
  for (const Case& c : cases) {
    const std::string crlf = read_file(fixture(c.file));
    // Without this check, a checkout that converted line ends would make both loop passes below
    // run the same LF text, and CRLF would go untested. A fixture that could not be read stops
    // here as well.
    ASSERT_NE(crlf.find("\r\n"), std::string::npos) << c.file << " must keep its CRLF line ends";
    for (const std::string& text : {crlf, crlf_to_lf(crlf)}) {
      // Comparing contents is enough to label the pass, since the assertion above guarantees that
      // the two texts differ.
      SCOPED_TRACE(std::string(c.file) + (text == crlf ? " (CRLF)" : " (LF)"));
      ASSERT_TRUE(parse(text));
      EXPECT_EQ(texts(card_.names), c.names);
      // Names and values are parallel arrays: entry i of one belongs to entry i of the other.
      EXPECT_EQ(stringarray_size(card_.values), stringarray_size(card_.names));
      for (const auto& [name, value] : c.values) EXPECT_EQ(get(card_, name.c_str()), value) << name;
    }
  }
  EXPECT_TRUE(log_.asserts().empty());
}

TEST_F(VcardTest, LinesAndFolds) {
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::string> names;
    std::vector<std::string> values;
  };
  // Folds are taken out before keywords and names are matched, so "BEG\n IN:VCARD" reads as
  // "BEGIN:VCARD". In "a\n \n b" two folds follow each other, and removing both leaves "ab".
  const Case cases[] = {
      {"CRLF and LF mixed", "BEGIN:VCARD\r\nFN:A\nTEL:1\r\nEND:VCARD", {"FN", "TEL"}, {"A", "1"}},
      {"fold of one space", "BEGIN:VCARD\nNOTE:ab\n cd\nEND:VCARD", {"NOTE"}, {"abcd"}},
      {"fold of a tab, CRLF", "BEGIN:VCARD\r\nNOTE:ab\r\n\tcd\r\nEND:VCARD\r\n", {"NOTE"}, {"abcd"}},
      {"only the first space goes", "BEGIN:VCARD\nNOTE:ab\n  cd\nEND:VCARD", {"NOTE"}, {"ab cd"}},
      {"folds in a row", "BEGIN:VCARD\nNOTE:a\n \n b\nEND:VCARD", {"NOTE"}, {"ab"}},
      {"fold inside keywords and names", "BEG\n IN:VCARD\nF\n N:x\nEN\n D:VCA\n RD", {"FN"}, {"x"}},
      {"parameters skipped", "BEGIN:VCARD\nTEL;TYPE=cell:123\nEND:VCARD", {"TEL"}, {"123"}},
      {"group kept, rest skipped", "BEGIN:VCARD\nitem1.EMAIL;type=INTERNET:a@b.example\nEND:VCARD", {"item1"},
       {"a@b.example"}},
      {"empty value dropped", "BEGIN:VCARD\nX-EMPTY:\nFN:x\nEND:VCARD", {"FN"}, {"x"}},
      {"case of names kept", "BEGIN:VCARD\nfn:x\nEND:VCARD", {"fn"}, {"x"}},
      {"a lone CR is a character", "BEGIN:VCARD\nNOTE:a\rb\nEND:VCARD", {"NOTE"}, {"a\rb"}},
      {"no properties", "BEGIN:VCARD\nEND:VCARD", {}, {}},
      {"text after the end", "BEGIN:VCARD\nFN:x\nEND:VCARDBEGIN:VCARD\nnonsense", {"FN"}, {"x"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(parse(c.text));
    EXPECT_EQ(texts(card_.names), c.names);
    EXPECT_EQ(texts(card_.values), c.values);
    // A card without properties still parses successfully, so success of the parse and the
    // presence of fields are separate answers.
    EXPECT_EQ(vcard_has_fields(card_), !c.names.empty());
  }
}

// A ":" inside a quoted parameter value is part of the parameters only while
// the quote closes on the line; a value ends at a NUL byte, and one that starts
// with it is empty and so not kept.
TEST_F(VcardTest, QuotesInParametersAndNulBytesInValues) {
  using namespace std::string_literals;
  struct Case {
    const char* what;
    std::string line;
    std::vector<std::string> names;
    std::vector<std::string> values;
  };
  // In NOTE;X="a:b:c the quote never closes, so the first colon ends the parameters and "b:c" is
  // the value. With three quotes the first two pair up and the third counts as unclosed. The s
  // suffix keeps the bytes after \0, which a plain literal would lose.
  const Case cases[] = {
      {"closed quote holds a colon", "TEL;PREF=\"a:b\":tel:1", {"TEL"}, {"tel:1"}},
      {"quote closed, stray quote in the value", "NOTE;X=\"a\":say \"hi", {"NOTE"}, {"say \"hi"}},
      {"unclosed quote: the first colon", "TEL;TYPE=\"cell:1", {"TEL"}, {"1"}},
      {"unclosed quote: colons after the first stay", "NOTE;X=\"a:b:c", {"NOTE"}, {"b:c"}},
      {"third quote left open", "X-A;P=\"a\"b\"c:d", {"X-A"}, {"d"}},
      {"unclosed quote across a fold", "NOTE;X=\"a\n :b", {"NOTE"}, {"b"}},
      {"value starting with NUL", "NOTE:\0abc"s, {}, {}},
      {"value of a NUL alone", "NOTE:\0"s, {}, {}},
      {"value cut at a NUL", "NOTE:ab\0cd"s, {"NOTE"}, {"ab"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The line under test sits between two plain properties, which shows that it neither swallows
    // the next line nor ends the parse, even when its own value is dropped.
    ASSERT_TRUE(parse("BEGIN:VCARD\r\nFN:x\r\n" + c.line + "\r\nORG:y\r\nEND:VCARD"));
    std::vector<std::string> names = {"FN"}, values = {"x"};
    names.insert(names.end(), c.names.begin(), c.names.end());
    values.insert(values.end(), c.values.begin(), c.values.end());
    names.push_back("ORG");
    values.push_back("y");
    EXPECT_EQ(texts(card_.names), names);
    EXPECT_EQ(texts(card_.values), values);
    // Every value reads back whole: no byte hides behind a NUL.
    for (uint64_t i = 0; i < stringarray_size(card_.values); ++i) {
      const string_t& value = stringarray_get(card_.values, i);
      // texts() stops at a NUL and so can't see this. For "ab\0cd" both lengths must be 2; a
      // stored length of 5 would pass the comparison above but fail here.
      EXPECT_EQ(string_length(value), std::strlen(string_cstr(value))) << i;
    }
  }
}

TEST_F(VcardTest, TextsThatAreNotACard) {
  struct Case {
    const char* what;
    std::string text;
  };
  // Several of these fail only after FN has been read, such as the missing end line. The folded
  // begin line unfolds to "BEGIN:VCARDFN:x", which leaves no line break after the keyword.
  const Case cases[] = {
      {"empty", ""},
      {"plain barcode text", "4006381333931"},
      {"begin in lower case", "begin:vcard\nFN:x\nEND:VCARD"},
      {"no line break after begin", "BEGIN:VCARD FN:x\nEND:VCARD"},
      {"end line missing", "BEGIN:VCARD\nFN:x\nTEL:1\n"},
      {"end line missing, last line unended", "BEGIN:VCARD\nFN:x"},
      {"end in lower case", "BEGIN:VCARD\nFN:x\nend:vcard\n"},
      {"line without a colon", "BEGIN:VCARD\nFN x\nEND:VCARD"},
      {"blank line", "BEGIN:VCARD\nFN:x\n\nEND:VCARD"},
      {"begin line folded into the next", "BEGIN:VCARD\n FN:x\nEND:VCARD"},
      {"unclosed quote and no colon", "BEGIN:VCARD\nTEL;TYPE=\"cell\nEND:VCARD"},
      {"end keyword cut short", "BEGIN:VCARD\nFN:x\nEND:VCAR"},
  };
  for (const Case& c : cases) {
    // Fills the card first, so the empty arrays below prove that a failed parse removes the
    // previous card as well as any properties read before the failure.
    ASSERT_TRUE(parse("BEGIN:VCARD\nFN:before\nEND:VCARD"));
    EXPECT_FALSE(parse(c.text)) << c.what;
    EXPECT_EQ(stringarray_size(card_.names), 0u) << c.what;
    EXPECT_EQ(stringarray_size(card_.values), 0u) << c.what;
    EXPECT_FALSE(vcard_has_fields(card_)) << c.what;
  }
}

TEST_F(VcardTest, LookupIgnoresCaseAndTakesTheFirst) {
  ASSERT_TRUE(parse("BEGIN:VCARD\nFN:Jane\nTEL;PREF=1:111\nTEL:222\nEND:VCARD"));
  EXPECT_EQ(get(card_, "fn"), "Jane");
  EXPECT_EQ(get(card_, "Tel"), "111");
  // Compares addresses: a missing name yields a reference to the one shared empty string, so the
  // result can be read without a null check.
  EXPECT_EQ(&vcard_get(card_, "EMAIL"_str), &string_empty());
  // "F" is only a prefix of FN; a lookup must match the whole name.
  EXPECT_EQ(get(card_, "F"), "");
}

TEST_F(VcardTest, CopyIsIndependent) {
  ASSERT_TRUE(parse("BEGIN:VCARD\nFN:Jane\nEND:VCARD"));
  vcard_t copy;
  vcard_init(copy);
  ASSERT_TRUE(vcard_copy(copy, card_));
  // Parsing again replaces the source's contents, so a copy that shared its arrays or strings
  // would no longer read "Jane".
  ASSERT_TRUE(parse("BEGIN:VCARD\nORG:Other\nEND:VCARD"));
  EXPECT_EQ(get(copy, "FN"), "Jane");
  EXPECT_EQ(texts(copy.names), (std::vector<std::string>{"FN"}));
  vcard_free(copy);
}

}  // namespace
