// The parameter interface a script declares: the text of its first
// triple-quoted string, exactly as written; a script without one declares
// nothing and is no error, a file that cannot be read is.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include <unistd.h>

#include "ob/app/app_python.h"
#include "ob_test/context_fixture.h"
#include "ob_test/log_capture.h"

namespace {

// Each table entry is written to one script file in a folder named after the process id, then
// extract_script_docs reads it back by path. Both the returned text and the log are checked,
// because the call returns true whether or not a script declares anything. A last call with a path
// that was never created covers the false return, and the folder is removed at the end.
class ScriptDocs : public ob_test::ContextFixture {};

struct DocsCase {
  const char* what;
  std::string file;
  bool declared;
  std::string text;
};

TEST_F(ScriptDocs, FirstTripleQuotedString) {
  const std::vector<DocsCase> cases = {
      {"JSON interface over several lines", "\"\"\"\n{ \"name\": \"Shoot\",\n  \"params\": [] }\n\"\"\"\nprint(1)\n", true,
       "\n{ \"name\": \"Shoot\",\n  \"params\": [] }\n"},
      {"a plain docstring is still returned", "# header\n\"\"\"Takes photos.\"\"\"\n", true, "Takes photos."},
      {"only the first of two", "\"\"\"one\"\"\"\n\"\"\"two\"\"\"\n", true, "one"},
      {"empty string", "x = \"\"\"\"\"\"\n", true, ""},
      {"four quotes open: the fourth belongs to the text", "\"\"\"\"a\"\"\"", true, "\"a"},
      {"single-quoted triple strings do not count", "'''x'''\n", false, ""},
      {"no closing quotes", "\"\"\"open\n", false, ""},
      {"nothing at all", "print('x')\n", false, ""},
      {"empty file", "", false, ""},
  };
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("ob-docs-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  for (const DocsCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::filesystem::path path = dir / "script.py";
    // The unnamed stream closes at the end of this statement, so the bytes are on file before the
    // extraction opens it. Opening also truncates, so nothing of the previous case remains.
    std::ofstream(path, std::ios::binary) << c.file;
    ob_test::LogCapture log;
    String p(path.string().c_str());
    // Starts non-empty so that a case expecting "" fails if the call leaves its output alone.
    String out("left over");
    EXPECT_TRUE(extract_script_docs(p, out));
    EXPECT_EQ(std::string(out.c_str(), out.size()), c.text);
    // Tells two empty results apart: six quotes in a row declare an empty text and log nothing,
    // while print('x') also gives "" but must log this line.
    EXPECT_EQ(log.has("script declares no parameters: " + path.string()), !c.declared);
    EXPECT_EQ(log.count_containing("unable to"), 0u);
  }
  ob_test::LogCapture log;
  String missing((dir / "absent.py").string().c_str());
  String out;
  EXPECT_FALSE(extract_script_docs(missing, out));
  EXPECT_TRUE(log.has("unable to read script: " + (dir / "absent.py").string()));
  std::filesystem::remove_all(dir);
}

}  // namespace
