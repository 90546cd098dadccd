// Script parameters: the sorted list keyed by script file name and parameter,
// and its JSON file (merging loads, sorted saves, deletion when empty).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ob/app/app_scriptparams.h"
#include "ob/core/core_file.h"
#include "ob_test/context_fixture.h"
#include "ob_test/log_capture.h"
#include "ob_test/temp_home.h"
#include "options_testing.h"

namespace {

// These tests write JSON files into a temporary home, load them into ScriptParameters and compare
// the whole list through records(), so order, value and flag are checked together. Full script
// paths go into set and find, but the list holds keys of the form "a.py|n", made of the file name
// and the parameter name. Loading adds to what an object already holds, so tests that need a clean
// start create a new object. Failed loads are told apart by their log messages, as the tests look
// at no return value from load.
class ScriptParams : public ob_test::ContextFixture {
 protected:
  std::string path(const char* name) { return home_.path() + "/" + name; }
  ob_test::TempHome home_;
};

// Every record as "key=value+" (enabled) or "key=value-", in list order.
std::vector<std::string> records(const ob::ScriptParameters& p) {
  std::vector<std::string> out;
  for (uint64_t i = 0; i < p.size(); ++i) {
    out.push_back(std::string(p.at(i).key.c_str()) + "=" + p.at(i).value.c_str() + (p.at(i).is_enabled ? "+" : "-"));
  }
  return out;
}

void write(const std::string& file, const std::string& text) {
  // A failed ASSERT leaves only this helper, not the test that called it; the test is marked
  // failed but runs on.
  ASSERT_TRUE(file_write(String(file.c_str()), text.data(), text.size(), FILEFLAG_Write));
}

struct LoadCase {
  const char* what;
  std::string file;
  std::vector<std::string> expected;
};

TEST_F(ScriptParams, LoadKeepsUsableEntries) {
  // Expected strings follow records(): {"key": "b.py|x"} has neither value nor flag, so it reads
  // as "b.py|x=-". In the byte order case 'B' (0x42) sorts before 'a' (0x61), which puts B.py
  // first.
  const std::vector<LoadCase> cases = {
      {"entries without a key or with an empty one are skipped",
       R"({"scriptparameters": [{"value": "x"}, {"key": "", "value": "y"}, {"key": "a.py|n", "value": "1", "is_enabled": true}]})",
       {"a.py|n=1+"}},
      {"the later of two equal keys wins",
       R"({"scriptparameters": [{"key": "a.py|n", "value": "1", "is_enabled": true}, {"key": "a.py|n", "value": "2", "is_enabled": false}]})",
       {"a.py|n=2-"}},
      {"a number value reads as empty text, a non-true flag as false",
       R"({"scriptparameters": [{"key": "a.py|n", "value": 5, "is_enabled": "true"}]})", {"a.py|n=-"}},
      {"sorted by byte order whatever the file order",
       R"({"scriptparameters": [{"key": "b.py|x"}, {"key": "B.py|x"}, {"key": "a.py|x"}]})",
       {"B.py|x=-", "a.py|x=-", "b.py|x=-"}},
      {"byte-order mark", "\xEF\xBB\xBF{\"scriptparameters\": [{\"key\": \"k|v\", \"value\": \"\xc3\xa9\"}]}",
       {"k|v=\xc3\xa9-"}},
      {"no list", R"({"other": []})", {}},
      {"malformed document", R"({"scriptparameters": [)", {}},
      {"root is an array", R"([{"key": "a|b"}])", {}},
  };
  for (const LoadCase& c : cases) {
    SCOPED_TRACE(c.what);
    write(path("p.json"), c.file);
    // Must be new for each case: load merges, so a shared object would carry a.py|n from one case
    // into the next.
    ob::ScriptParameters params;
    params.load(String(path("p.json").c_str()));
    EXPECT_EQ(records(params), c.expected);
  }
}

TEST_F(ScriptParams, LoadMergesIntoWhatIsThere) {
  ob::ScriptParameters params;
  ASSERT_TRUE(params.set("/x/a.py"_str, "keep"_str, true, "mine"_str));
  ASSERT_TRUE(params.set("/x/a.py"_str, "n"_str, false, "old"_str));
  // Only "n" is in the file, so "keep" must survive with its value and flag, while "n" changes
  // from "old" to "new". The entry has no is_enabled, which loads as false.
  write(path("p.json"), R"({"scriptparameters": [{"key": "a.py|n", "value": "new"}]})");
  params.load(String(path("p.json").c_str()));
  EXPECT_EQ(records(params), (std::vector<std::string>{"a.py|keep=mine+", "a.py|n=new-"}));
}

TEST_F(ScriptParams, MissingOrMalformedFileIsLoggedAndChangesNothing) {
  ob::ScriptParameters params;
  // One record is present beforehand, so the final check can show that none of the three failed
  // loads cleared or altered the list.
  params.set("a.py"_str, "n"_str, true, "1"_str);
  {
    ob_test::LogCapture log;
    params.load(String(path("absent.json").c_str()));
    EXPECT_TRUE(log.has("no script parameters saved yet: " + path("absent.json"))) << "none saved is no fault";
    EXPECT_FALSE(log.has("unable to load script parameters"));
  }
  {
    // A directory under that name exists, so this is not the "none saved yet" case, yet it cannot
    // be read as a file.
    std::filesystem::create_directory(path("folder.json"));
    ob_test::LogCapture log;
    params.load(String(path("folder.json").c_str()));
    EXPECT_TRUE(log.has("unable to load script parameters")) << "a file there that cannot be read";
  }
  {
    // Here the file itself is readable and only its content fails to parse, which has a message of
    // its own.
    write(path("bad.json"), "{not json");
    ob_test::LogCapture log;
    params.load(String(path("bad.json").c_str()));
    EXPECT_TRUE(log.has("unable to read script parameters"));
  }
  EXPECT_EQ(records(params), (std::vector<std::string>{"a.py|n=1+"}));
}

TEST_F(ScriptParams, SameFileNameInAnotherFolderSharesSettings) {
  ob::ScriptParameters params;
  ASSERT_TRUE(params.set("/one/a/run.py"_str, "count"_str, true, "3"_str));
  bool enabled = false;
  String value;
  ASSERT_TRUE(params.find("/two/b/run.py"_str, "count"_str, enabled, value));
  EXPECT_TRUE(enabled);
  EXPECT_STREQ(value.c_str(), "3");
  enabled = false;
  // A recognisable value shows that a failed find does not write to its output. The two misses
  // differ in one part of the key each: first the parameter, then the file name.
  value = "untouched";
  EXPECT_FALSE(params.find("/one/a/run.py"_str, "other"_str, enabled, value));
  EXPECT_FALSE(params.find("/one/a/walk.py"_str, "count"_str, enabled, value));
  EXPECT_STREQ(value.c_str(), "untouched");
}

TEST_F(ScriptParams, SaveWritesSortedPrettyTextWithMarkAndReadsBack) {
  ob::ScriptParameters params;
  params.set("z.py"_str, "b"_str, true, "2"_str);
  // The quote in the key and the line feed in the value both need escaping in JSON, so the
  // read-back below also covers escapes.
  params.set("a.py"_str, "q\"uote"_str, false, "line\nfeed"_str);
  params.set("z.py"_str, "a"_str, false, ""_str);
  const String file(path("p.json").c_str());
  params.save(file);
  const std::string text = ob_test::read_file(path("p.json"));
  // Stops the test on a shorter file, since text.back() below needs at least one character.
  ASSERT_GE(text.size(), 3u);
  EXPECT_EQ(text.substr(0, 3), "\xEF\xBB\xBF");
  // The text must end with the JSON itself, without the string's terminating NUL.
  EXPECT_NE(text.back(), '\0');
  // The records were set as z|b, a|q, z|a, so this order can only come from sorting. The search
  // text stops before the quote, which is escaped in the file.
  EXPECT_LT(text.find("a.py|q"), text.find("z.py|a"));
  EXPECT_LT(text.find("z.py|a"), text.find("z.py|b"));
  EXPECT_NE(text.find("\n    \"scriptparameters\""), std::string::npos) << text;
  ob::ScriptParameters again;
  again.load(file);
  EXPECT_EQ(records(again), records(params));
}

TEST_F(ScriptParams, SavingNothingRemovesTheFile) {
  const String file(path("p.json").c_str());
  // The file has to exist first, or its absence after save would prove nothing.
  write(path("p.json"), R"({"scriptparameters": []})");
  ob::ScriptParameters params;
  ob_test::LogCapture log;
  params.save(file);
  EXPECT_FALSE(file_exists(file));
  EXPECT_EQ(log.count_containing("script parameters file deleted"), 1u);
}

}  // namespace
