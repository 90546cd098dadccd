// Known folders and the executable's path.
#include <stdlib.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ob/core/core_folder.h"
#include "ob/core/core_vocab.h"
#include "ob_test/context_fixture.h"
#include "ob_test/log_capture.h"
#include "ob_test/temp_home.h"

namespace {

namespace fs = std::filesystem;
using ob_test::ContextFixture;

// The folder is set up after the base SetUp and freed before the base TearDown, so it exists only
// while the context does. home is a member, so it is built before SetUp runs and outlasts
// TearDown.
class KnownFolderTest : public ContextFixture {
 protected:
  void SetUp() override {
    ContextFixture::SetUp();
    folder_init(folder);
  }
  void TearDown() override {
    folder_free(folder);
    ContextFixture::TearDown();
  }
  // Each call overwrites the one shared folder. Returning std::string copies the text, so an
  // earlier result survives the next call.
  std::string known(uint32_t type) {
    folder_set_known(folder, type);
    return folder_cstr(folder);
  }

  ob_test::TempHome home;
  folder_t folder;
};

TEST_F(KnownFolderTest, EachTypeNamesItsFolder) {
  // The expected folder comes from the kernel's link to the running binary, not from the code
  // under test.
  const std::string exe_folder = fs::read_symlink("/proc/self/exe").parent_path().string();
  const struct {
    uint32_t type;
    std::string expected;
  } cases[] = {
      {PATHTYPE_Home, home.path()},
      {PATHTYPE_Exe, exe_folder},
      {PATHTYPE_Temp, home.tmp()},
      {PATHTYPE_Current, fs::current_path().string()},
      {PATHTYPE_AppData, home.data()},
      {PATHTYPE_LocalAppData, home.data()},
      {PATHTYPE_AppBundle, exe_folder},
      {PATHTYPE_AppResource, exe_folder},
      {PATHTYPE_ProgramFiles, "/usr/local"},
      {PATHTYPE_LocalProgramFiles, home.data() + "/Programs"},
  };
  for (const auto& c : cases) EXPECT_EQ(known(c.type), c.expected) << PathType_to_string(c.type).cstr;
}

TEST_F(KnownFolderTest, OtherValuesLeaveTheFolderAlone) {
  // A known text goes in first, so that either an overwrite or a clearing by 10 or 255 would show.
  folder_set(folder, "/kept"_str);
  folder_set_known(folder, 10);
  EXPECT_STREQ(folder_cstr(folder), "/kept");
  folder_set_known(folder, 255);
  EXPECT_STREQ(folder_cstr(folder), "/kept");
}

TEST_F(KnownFolderTest, FallbacksWithoutTheEnvironment) {
  // Without XDG_DATA_HOME the data folder falls back to one below the home folder, and Programs
  // moves with it.
  unsetenv("XDG_DATA_HOME");
  unsetenv("TMPDIR");
  EXPECT_EQ(known(PATHTYPE_AppData), home.path() + "/.local/share");
  EXPECT_EQ(known(PATHTYPE_LocalProgramFiles), home.path() + "/.local/share/Programs");
  EXPECT_EQ(known(PATHTYPE_Temp), "/tmp");
  // Trailing separators and relative values are not taken as they are.
  setenv("XDG_DATA_HOME", (home.data() + "//").c_str(), 1);
  EXPECT_EQ(known(PATHTYPE_AppData), home.data());
  // A relative TMPDIR counts like an unset one, so the result is /tmp again.
  setenv("TMPDIR", "relative/tmp", 1);
  EXPECT_EQ(known(PATHTYPE_Temp), "/tmp");
}

TEST_F(KnownFolderTest, ExecutablePath) {
  path_t exe;
  path_init(exe);
  file_executable_path(exe);
  EXPECT_EQ(std::string(path_cstr(exe)), fs::read_symlink("/proc/self/exe").string());
  // This is the name of the test binary itself, so renaming the build target breaks this line.
  EXPECT_STREQ(string_cstr(path_filename(exe)), "core_test_folder");
  path_free(exe);
}

}  // namespace
