// Moves across file systems: the copy into a temporary beside the target, the
// rename over it and the removal of the source, with several moves into one
// folder at once.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ob/core/core_file.h"
#include "ob/core/core_platform.h"
#include "ob_test/context_fixture.h"
#include "ob_test/log_capture.h"
#include "ob_test/temp_home.h"

namespace {

namespace fs = std::filesystem;
using ob_test::ContextFixture;

void write_raw(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::string read_raw(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> names_in(const std::string& folder) {
  std::vector<std::string> out;
  for (const auto& entry : fs::directory_iterator(folder)) out.push_back(entry.path().filename().string());
  return out;
}

bool by_copy(const std::string& from, const std::string& to) { return platform_move_by_copy(from.c_str(), to.c_str()); }

bool by_rename(const std::string& from, const std::string& to) {
  String a(from.c_str()), b(to.c_str());
  return file_rename(a, b);
}

class FileMoveTest : public ContextFixture {
 protected:
  void SetUp() override {
    ContextFixture::SetUp();
    target_folder = home.path() + "/target";
    fs::create_directories(target_folder);
  }

  // Two moves of different files onto the same target, started together, a
  // number of times: both succeed, the target holds one of the two files
  // whole, and no temporary is left beside it.
  void race_moves(const std::string& source_folder, bool (*move)(const std::string&, const std::string&)) {
    const std::string target = target_folder + "/photo.jpg";
    const std::string contents[2] = {std::string(512 * 1024, 'a'), std::string(512 * 1024, 'b')};
    for (int round = 0; round < 20; ++round) {
      std::string sources[2];
      for (int i = 0; i < 2; ++i) {
        sources[i] = source_folder + "/source" + std::to_string(i);
        write_raw(sources[i], contents[i]);
      }
      std::atomic<int> ready{0};
      bool moved[2] = {false, false};
      std::vector<std::thread> threads;
      for (int i = 0; i < 2; ++i) {
        threads.emplace_back([&, i] {
          ready.fetch_add(1);
          while (ready.load() < 2) {
          }
          moved[i] = move(sources[i], target);
        });
      }
      for (std::thread& t : threads) t.join();
      ASSERT_TRUE(moved[0]) << round;
      ASSERT_TRUE(moved[1]) << round;
      const std::string result = read_raw(target);
      ASSERT_TRUE(result == contents[0] || result == contents[1]) << round << ": " << result.size() << " bytes";
      ASSERT_EQ(names_in(target_folder), std::vector<std::string>{"photo.jpg"}) << round;
      EXPECT_FALSE(fs::exists(sources[0]));
      EXPECT_FALSE(fs::exists(sources[1]));
    }
  }

  ob_test::TempHome home;
  std::string target_folder;
};

TEST_F(FileMoveTest, ConcurrentCopyMovesIntoOneFolderDoNotClash) {
  const std::string sources = home.path() + "/sources";
  fs::create_directories(sources);
  race_moves(sources, &by_copy);
}

// The same through file_rename, from another file system when the machine has
// one at hand (a memory file system).
TEST_F(FileMoveTest, ConcurrentRenamesFromAnotherFileSystemDoNotClash) {
  struct stat shm {}, here {};
  if (stat("/dev/shm", &shm) != 0 || stat(target_folder.c_str(), &here) != 0 || shm.st_dev == here.st_dev ||
      access("/dev/shm", W_OK) != 0) {
    GTEST_SKIP() << "no second writable file system";
  }
  char pattern[] = "/dev/shm/ob_move_XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  race_moves(pattern, &by_rename);
  fs::remove_all(pattern);
}

TEST_F(FileMoveTest, AFailedCopyMoveRemovesItsTemporaryAndKeepsTheSource) {
  const std::string source = home.path() + "/source";
  write_raw(source, "keep me");
  // A folder that is not empty cannot be replaced by a file.
  fs::create_directories(target_folder + "/photo.jpg/inside");
  EXPECT_FALSE(by_copy(source, target_folder + "/photo.jpg"));
  EXPECT_EQ(read_raw(source), "keep me");
  EXPECT_EQ(names_in(target_folder), std::vector<std::string>{"photo.jpg"});
  // A missing source creates nothing.
  EXPECT_FALSE(by_copy(home.path() + "/none", target_folder + "/other.jpg"));
  EXPECT_EQ(names_in(target_folder), std::vector<std::string>{"photo.jpg"});
}

}  // namespace
