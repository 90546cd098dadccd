// Seeded fuzzing of photo names on disk: mutated hostile names (dots,
// separators, links, control and invalid bytes, long runs) saved into a real
// folder that holds links leading outside it. Every save succeeds, every file
// lands below the folder once links are resolved, and nothing appears outside.
#include <gtest/gtest.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "ob/core/core_file.h"
#include "ob/image/image_photofile.h"
#include "ob_test/context_fixture.h"
#include "ob_test/log_capture.h"
#include "ob_test/seeded_random.h"
#include "ob_test/temp_home.h"

namespace {

// Several seeds aim at the links the test plants: "out/a" and "deep/up/b" run through links to the
// outside folder, "in/c" through one that stays inside, and "leaf" becomes leaf.JPG, itself a
// link.
const char* const kSeeds[] = {"../../x", "out/a", "deep/up/b", "in/c", "/", "", "..", "a/./b/../c", "leaf",
                              "\\..\\win", "x//y///z", "QNP_12"};
const char* const kPieces[] = {"/", "..", ".", "\\", "out", "up", "deep", "in", "leaf", "\x01", "\xff", "\xc3\xa9",
                               "a", " ", "~", ":"};

std::string mutate(ob_test::SeededRandom& rng, std::string s) {
  for (uint32_t edits = 1 + rng.below(6); edits > 0; --edits) {
    // The position may equal the length, so an insertion can also append and an empty seed can
    // still grow.
    const size_t at = rng.below(uint32_t(s.size() + 1));
    switch (rng.below(4)) {
      // The bound is the number of entries in kPieces and has to change with that array.
      case 0: s.insert(at, kPieces[rng.below(16)]); break;
      case 1: if (at < s.size()) s.erase(at, 1 + rng.below(3)); break;
      case 2: s.insert(at, std::string(1 + rng.below(300), 'L')); break;
      default: s.insert(at, "/"); break;
    }
  }
  return s;
}

// Follows every link in the path; a path that does not resolve gives an empty string, which then
// fails the caller's prefix check.
std::string resolved(const std::string& path) {
  char buf[PATH_MAX];
  return realpath(path.c_str(), buf) != nullptr ? std::string(buf) : std::string();
}

class PhotoFileFuzz : public ob_test::ContextFixture {};

TEST_F(PhotoFileFuzz, MutatedNamesNeverLeaveTheFolderNorGetLost) {
  ob_test::LogCapture quiet;
  ob_test::TempHome home;
  const std::string root = home.path() + "/dl";
  const std::string outside = home.path() + "/outside";
  mkdir(root.c_str(), 0700);
  mkdir(outside.c_str(), 0700);
  mkdir((root + "/deep").c_str(), 0700);
  mkdir((root + "/real").c_str(), 0700);
  ASSERT_EQ(symlink(outside.c_str(), (root + "/out").c_str()), 0);
  // A relative target counts from the folder holding the link: from dl/deep, two steps up reach
  // the home, then "outside".
  ASSERT_EQ(symlink("../../outside", (root + "/deep/up").c_str()), 0);
  ASSERT_EQ(symlink((root + "/real").c_str(), (root + "/in").c_str()), 0);
  // The target v.JPG does not exist, so a write through this link would create it and the final
  // emptiness check would notice.
  ASSERT_EQ(symlink((outside + "/v.JPG").c_str(), (root + "/leaf.JPG").c_str()), 0);
  const std::string real_root = resolved(root);

  // The fixed seed repeats the same names on each run, so a failing one can be reproduced.
  ob_test::SeededRandom rng(7131);
  String download, fallback, name, ext, rel, full;
  string_set_std(download, root);
  string_set_std(fallback, home.path() + "/fallback");
  string_set_cstr(ext, ".JPG");
  buffer_t bytes;
  buffer_init(bytes);
  buffer_append(bytes, "data", 4);
  for (int round = 0; round < 1500; ++round) {
    const std::string n = mutate(rng, kSeeds[rng.below(sizeof(kSeeds) / sizeof(kSeeds[0]))]);
    string_set_std(name, n);
    // About one round in four overwrites, so an existing leaf.JPG is not simply skipped for a free
    // name.
    const bool unique = rng.below(4) != 0;
    ASSERT_TRUE(photo_save(download, fallback, name, ext, unique, rel, full, bytes)) << n;
    const std::string f(string_cstr(full), string_length(full));
    ASSERT_EQ(f.rfind(root + "/", 0), 0u) << n;  // never the fallback: the folder works
    // The textual check above would accept dl/out/x; only the resolved path shows where the bytes
    // really went.
    const std::string r = resolved(f);
    ASSERT_EQ(r.rfind(real_root + "/", 0), 0u) << n << " -> " << r;
  }
  buffer_free(bytes);
  EXPECT_TRUE(std::filesystem::is_empty(outside));
}

}  // namespace
