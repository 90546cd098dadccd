// The photo folders file beside the database may be damaged or edited by hand,
// and every folder it lists widens which files the program rates, renames and
// deletes: only lines that are plainly absolute folders in UTF-8 are taken,
// the rest are skipped with a Warning, and the file is read only up to its
// limits. Seeded mutations of a normal file hold the properties of
// tests/grid/photo_folders_fuzz.h.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ob/core/core_log.h"
#include "ob/grid/grid_photo_folders.h"
#include "ob_test/byte_mutations.h"
#include "ob_test/context_fixture.h"
#include "ob_test/fuzz_cases.h"
#include "ob_test/log_capture.h"
#include "ob_test/seeded_random.h"
#include "photo_folders_fuzz.h"

namespace {

using Folders = std::vector<std::string>;

Folders parse(const std::string& text) {
  Folders out;
  grid_photo_folders_parse(text.data(), text.size(), out);
  return out;
}

class PhotoFoldersFileTest : public ob_test::ContextFixture {};

TEST_F(PhotoFoldersFileTest, OnlyAbsoluteFoldersInUtf8AreTakenAndTheRestIsWarnedOf) {
  const std::string long_folder = "/" + std::string(GRID_PHOTO_FOLDER_MAX_BYTES - 1, 'x');
  struct Case {
    const char* what;
    std::string text;
    Folders taken;
    size_t warnings;
  } cases[] = {
      {"normal", "/home/a/job1\n/home/a/job2\n", {"/home/a/job1", "/home/a/job2"}, 0},
      {"empty", "", {}, 0},
      {"no final line feed", "/a\n/b", {"/a", "/b"}, 0},
      {"CR LF", "/a\r\n/b\r\n", {"/a", "/b"}, 0},
      {"trailing slashes and repeats", "/a/b///\n/a/b\n", {"/a/b"}, 0},
      {"longest folder", long_folder + "\n", {long_folder}, 0},
      {"empty line", "/a\n\n/b\n", {"/a", "/b"}, 1},
      {"relative", "photos\n./photos\n/a\n", {"/a"}, 2},
      {"dot dot", "/a/../etc\n/a/./b\n", {}, 2},
      {"root", "/\n//\n", {}, 2},
      {"not UTF-8", "/a\xff\n/\xc0\xaf\n/b\n", {"/b"}, 2},
      {"NUL", std::string("/home\0/x\n", 9), {}, 1},
      {"control characters", "/a\tb\n/a\x1b[2J\n/a\x7f\n/a\rb\n", {}, 4},
      {"too long", long_folder + "y\n", {}, 1},
  };
  for (const Case& c : cases) {
    ob_test::LogCapture log;
    EXPECT_EQ(parse(c.text), c.taken) << c.what;
    EXPECT_EQ(log.count_containing("photo folders file"), c.warnings) << c.what;
  }
}

// A skipped line is logged as one line: escaped, cut, never past a NUL.
TEST_F(PhotoFoldersFileTest, ASkippedLineIsLoggedEscapedAndCut) {
  ob_test::LogCapture log;
  parse("rel\x1b[2J\xff\n/" + std::string(100000, 'x') + "\n");
  const std::vector<std::string> messages = log.messages();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_NE(messages[0].find("rel\\x1B[2J\\xFF"), std::string::npos) << messages[0];
  EXPECT_LT(messages[1].size(), 5000u);
  EXPECT_NE(messages[1].find("(100001 bytes)"), std::string::npos) << messages[1];
}

// A huge file is read only up to its limit, and a line the limit cuts (a
// folder above the one written) is not taken; past the number of folders the
// rest is skipped.
TEST_F(PhotoFoldersFileTest, TheFileIsReadOnlyUpToItsLimits) {
  const std::string cut = "/home/a/Pictures/job\n", filler = "/" + std::string(GRID_PHOTO_FOLDER_MAX_BYTES - 1, 'a');
  // Long lines up to the limit, then one ending halfway through the cut line.
  const uint64_t cut_at = GRID_PHOTO_FOLDERS_MAX_BYTES - cut.size() / 2;
  std::string text;
  text.reserve(GRID_PHOTO_FOLDERS_MAX_BYTES + cut.size() + 20);
  while (cut_at - text.size() > filler.size() + 1) text.append(filler).push_back('\n');
  ASSERT_GE(cut_at - text.size(), 3u);
  const std::string last = "/" + std::string(cut_at - text.size() - 2, 'b');
  text += last + "\n" + cut + "/after/the/limit\n";
  ob_test::LogCapture log;
  Folders folders = parse(text);
  EXPECT_EQ(folders, Folders({filler, last}));
  EXPECT_EQ(log.count_containing("photo folders file"), 1u);

  text.clear();
  for (uint64_t i = 0; i <= GRID_PHOTO_FOLDERS_MAX; ++i) text += "/job" + std::to_string(i) + "\n";
  log.clear();
  folders = parse(text);
  ASSERT_EQ(folders.size(), GRID_PHOTO_FOLDERS_MAX);
  EXPECT_EQ(folders.back(), "/job" + std::to_string(GRID_PHOTO_FOLDERS_MAX - 1));
  EXPECT_EQ(log.count_containing("photo folders file"), 1u);
}

TEST_F(PhotoFoldersFileTest, AnyTextGivesOnlyAbsoluteFoldersInUtf8) {
  // Skipped lines are the common case here; their Warnings would only slow the run.
  const bool warnings = log_is_enabled(LOGLEVEL_Warning, LOGCATEGORY_Camera);
  log_set_enabled(LOGLEVEL_Warning, LOGCATEGORY_Camera, false);
  const char* const pieces[] = {"\n", "\r\n", "\r", "/", "//", "..", ".", "/../", "\xff", "\xc3\xa4", "\xed\xa0\x80",
                                "\t", "\x1b", "\x7f", "~", " ", "C:\\"};
  const std::string normal = "/home/a/Pictures/job1\n/media/card/DCIM/\n/home/a/Pictures/job2\n";
  ob_test::SeededRandom random(0x466f6c64);
  const uint64_t cases = ob_test::fuzz_cases(4000);
  for (uint64_t c = 0; c < cases; ++c) {
    std::vector<uint8_t> bytes(normal.begin(), normal.end());
    ob_test::mutate_rounds(random, bytes, ob_test::insert_one_of(pieces));
    const std::string broken = ob_test::photo_folders_round(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    EXPECT_EQ(broken, "") << "case " << c;
    if (!broken.empty()) break;
  }
  log_set_enabled(LOGLEVEL_Warning, LOGCATEGORY_Camera, warnings);
}

}  // namespace
