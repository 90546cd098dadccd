// Safe saves: temporary names, the rename, the fallbacks, and what a full disk
// leaves behind.
#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "ob/core/core_file.h"
#include "ob_test/context_fixture.h"
#include "ob_test/log_capture.h"
#include "ob_test/temp_home.h"

namespace {

namespace fs = std::filesystem;
using ob_test::ContextFixture;
using ob_test::LogCapture;

constexpr int kSkip = 77;

String text(const std::string& s) {
  String out;
  string_set_n(out, s.data(), s.size());
  return out;
}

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
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Runs the body in a forked child and returns its exit code (-1 for a signal).
// With as_nobody and root privileges the child first becomes the user nobody,
// so folder permissions apply to it. The body returns 0 when every check held,
// or the number of the first check that failed, or kSkip.
int run_in_child(bool as_nobody, const std::function<int()>& body) {
  std::fflush(stdout);
  const pid_t pid = fork();
  if (pid == 0) {
    if (as_nobody && geteuid() == 0) {
      if (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0) _exit(kSkip);
    }
    const int code = body();
    std::fflush(stdout);
    _exit(code);
  }
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class FileSaveTest : public ContextFixture {
 protected:
  void SetUp() override {
    ContextFixture::SetUp();
    // Reachable by another user for the tests that drop privileges.
    chmod(home.path().c_str(), 0755);
    root = home.path() + "/save";
    fs::create_directories(root);
    chmod(root.c_str(), 0755);
  }
  std::string at(const std::string& name) const { return root + "/" + name; }

  ob_test::TempHome home;
  std::string root;
};

TEST_F(FileSaveTest, TemporaryNamesLieBesideTheTargetAndNeverRepeat) {
  path_t first, second;
  path_init(first);
  path_init(second);
  path_set_temp_name(first, "/x/y/opts.json"_str);
  path_set_temp_name(second, "/x/y/opts.json"_str);
  // "<target>.<8-4-4-4-12 lower-case hex>.tmp"
  const std::string name = path_cstr(first), head = "/x/y/opts.json.", tail = ".tmp";
  ASSERT_EQ(name.size(), head.size() + 36 + tail.size()) << name;
  EXPECT_EQ(name.substr(0, head.size()), head);
  EXPECT_EQ(name.substr(name.size() - tail.size()), tail);
  const std::string uuid = name.substr(head.size(), 36);
  for (size_t i = 0; i < uuid.size(); ++i) {
    const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    EXPECT_TRUE(dash ? uuid[i] == '-' : std::strchr("0123456789abcdef", uuid[i]) != nullptr) << uuid;
  }
  EXPECT_STREQ(folder_cstr(path_folder(first)), "/x/y");
  EXPECT_STREQ(string_cstr(path_extension(first)), ".tmp");
  EXPECT_TRUE(path_neq(first, second));
  path_free(first);
  path_free(second);
}

TEST_F(FileSaveTest, SafeSaveReplacesTheTargetAndLeavesNoTemporary) {
  write_raw(at("opts.json"), "old contents, longer than the new");
  const std::string data = "{\"new\":1}";
  EXPECT_TRUE(file_save(text(at("opts.json")), data.data(), data.size(), FILEFLAG_Atomic));
  EXPECT_EQ(read_raw(at("opts.json")), data);
  EXPECT_TRUE(file_save_atomic(text(at("second")), data.data(), data.size(), FILEFLAG_Write));
  EXPECT_EQ(names_in(root), (std::vector<std::string>{"opts.json", "second"}));

  // Folder creation and the byte-order mark pass through the temporary file.
  EXPECT_TRUE(file_save_string(text(at("new/folder/t.txt")), "text"_str, FILEFLAG_Atomic | FILEFLAG_CreateFolder));
  EXPECT_EQ(read_raw(at("new/folder/t.txt")), "\xEF\xBB\xBF" "text");
  EXPECT_EQ(names_in(at("new/folder")), std::vector<std::string>{"t.txt"});
}

TEST_F(FileSaveTest, SaveFormsOfStringsBuffersAndPaths) {
  path_t path;
  path_init(path);
  path_set(path, text(at("p.txt")));
  EXPECT_TRUE(path_save_string(path, "abc"_str, 0));
  EXPECT_EQ(read_raw(at("p.txt")), "\xEF\xBB\xBF" "abc");  // never the NUL

  buffer_t buffer;
  buffer_init(buffer);
  buffer_set_data(buffer, "x\0y\0", 4);
  EXPECT_TRUE(path_save_buffer(path, buffer, FILEFLAG_Atomic));
  EXPECT_EQ(read_raw(at("p.txt")), std::string("x\0y\0", 4));
  EXPECT_TRUE(file_save_buffer(text(at("p.txt")), buffer, FILEFLAG_NoTrailingNul));
  EXPECT_EQ(read_raw(at("p.txt")), std::string("x\0y", 3));
  buffer_free(buffer);
  path_free(path);
}

TEST_F(FileSaveTest, ASaveOverAFolderFailsAndCleansUp) {
  fs::create_directories(at("taken/inside"));
  LogCapture capture;
  EXPECT_FALSE(file_save(text(at("taken")), "x", 1, FILEFLAG_Atomic));
  EXPECT_EQ(names_in(root), std::vector<std::string>{"taken"});
  EXPECT_EQ(capture.count_containing("failed to rename from temp filename, fallback to temp copy: "), 1u);
  EXPECT_EQ(capture.count_containing("failed to copy from temp filename: "), 1u);
}

// When no temporary file can be made beside the target (the folder refuses new
// files) the save falls back to writing the target directly.
TEST_F(FileSaveTest, NoTemporaryFileFallsBackToADirectWrite) {
  fs::create_directories(at("ro"));
  write_raw(at("ro/target"), "old");
  chmod(at("ro/target").c_str(), 0666);
  chmod(at("ro").c_str(), 0555);
  const std::string target = at("ro/target");
  const int code = run_in_child(true, [&] {
    LogCapture capture;
    if (access(at("ro").c_str(), W_OK) == 0) return kSkip;  // permissions do not apply
    if (!file_save(text(target), "new", 3, FILEFLAG_Atomic)) return 1;
    if (read_raw(target) != "new") return 2;
    if (capture.count_containing("failed to save to temp filename, fallback to direct save: ") != 1) return 3;
    return 0;
  });
  chmod(at("ro").c_str(), 0755);
  if (code == kSkip) GTEST_SKIP() << "permissions are not enforced here";
  EXPECT_EQ(code, 0);
  EXPECT_EQ(names_in(at("ro")), std::vector<std::string>{"target"});
}

// A rename that the folder refuses (a sticky folder, the target owned by
// another user) while the target itself may be written: the temporary file is
// copied over the target and removed.
TEST_F(FileSaveTest, ARefusedRenameFallsBackToACopy) {
  if (geteuid() != 0) GTEST_SKIP() << "needs a target owned by another user";
  fs::create_directories(at("sticky"));
  chmod(at("sticky").c_str(), 01777);
  const std::string target = at("sticky/target");
  write_raw(target, "old contents");
  chmod(target.c_str(), 0666);
  const int code = run_in_child(true, [&] {
    LogCapture capture;
    if (!file_save(text(target), "new", 3, FILEFLAG_Atomic)) return 1;
    if (read_raw(target) != "new") return 2;
    if (capture.count_containing("failed to rename from temp filename, fallback to temp copy: ") != 1) return 3;
    return 0;
  });
  if (code == kSkip) GTEST_SKIP() << "cannot switch users";
  EXPECT_EQ(code, 0);
  EXPECT_EQ(names_in(at("sticky")), std::vector<std::string>{"target"});
}

// The disk takes part of the temporary file and then refuses (a file size
// limit stands in for a full disk or quota here): the save fails, the partial
// temporary file is removed, and the last good target stays as it was, where a
// direct write would have cut it short.
TEST_F(FileSaveTest, AFailedTemporaryWriteKeepsTheTarget) {
  const std::string target = at("opts.json");
  const std::string good = "the last good contents";
  write_raw(target, good);
  const int code = run_in_child(false, [&] {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit = {4096, 4096};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return kSkip;
    LogCapture capture;
    const std::string big(64 * 1024, 'n');
    if (file_save(text(target), big.data(), big.size(), FILEFLAG_Atomic)) return 1;
    if (read_raw(target) != good) return 2;
    if (capture.count_containing("failed to save to temp filename: ") != 1) return 3;
    if (capture.count_containing("fallback to direct save") != 0) return 4;
    return 0;
  });
  if (code == kSkip) GTEST_SKIP() << "no file size limit";
  EXPECT_EQ(code, 0);
  EXPECT_EQ(names_in(root), std::vector<std::string>{"opts.json"});
}

// Every way to replace a file the user cannot make again (a photo, a backup):
// the rewrite with FILEFLAG_Atomic, the safe save alone and a copy over it.
struct Rewrite {
  const char* name;
  std::function<bool(const std::string& target)> run;
};

std::vector<Rewrite> rewrites(const std::string& data, const std::string& source) {
  return {
      {"file_write Atomic",
       [=](const std::string& t) { return file_write(text(t), data.data(), data.size(), FILEFLAG_Write | FILEFLAG_Atomic); }},
      {"file_write Atomic alone",
       [=](const std::string& t) { return file_write(text(t), data.data(), data.size(), FILEFLAG_Atomic); }},
      {"file_save_atomic",
       [=](const std::string& t) { return file_save_atomic(text(t), data.data(), data.size(), FILEFLAG_Write); }},
      {"file_copy", [=](const std::string& t) { return file_copy(text(t), text(source)); }},
  };
}

// The file is replaced, never written in place: a hard link to the old file
// still holds the old bytes afterwards, so no crash or full disk in the middle
// of a rewrite can cut the file itself short.
TEST_F(FileSaveTest, RewritesReplaceAFileInsteadOfWritingIntoIt) {
  const std::string data(200 * 1024, 'n');
  write_raw(at("source"), data);
  for (const Rewrite& r : rewrites(data, at("source"))) {
    const std::string target = at("photo.jpg");
    fs::remove(target);
    fs::remove(at("link"));
    write_raw(target, "the only copy");
    ASSERT_EQ(link(target.c_str(), at("link").c_str()), 0);
    EXPECT_TRUE(r.run(target)) << r.name;
    EXPECT_TRUE(read_raw(target) == data) << r.name;
    EXPECT_EQ(read_raw(at("link")), "the only copy") << r.name;
    EXPECT_EQ(names_in(root), (std::vector<std::string>{"link", "photo.jpg", "source"})) << r.name;
  }
}

// On a full disk (a file size limit stands in for it) each rewrite fails,
// leaves the old file as it was and no temporary file behind; a copy to a new
// name leaves no file at all, so nothing half-copied can pass for a backup.
TEST_F(FileSaveTest, AFullDiskLeavesTheOldFileAndNothingElse) {
  const std::string data(256 * 1024, 'n');
  write_raw(at("source"), data);
  const std::vector<Rewrite> cases = rewrites(data, at("source"));
  const int code = run_in_child(false, [&] {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit = {64 * 1024, 64 * 1024};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return kSkip;
    for (size_t i = 0; i < cases.size(); ++i) {
      const std::string target = at("photo.jpg");
      write_raw(target, "the only copy");
      const int at_case = 10 * int(i + 1);
      if (cases[i].run(target)) return at_case + 1;
      if (read_raw(target) != "the only copy") return at_case + 2;
      if (names_in(root) != std::vector<std::string>{"photo.jpg", "source"}) return at_case + 3;
    }
    if (file_copy(text(at("backup.jpg")), text(at("source")))) return 1;
    if (names_in(root) != std::vector<std::string>{"photo.jpg", "source"}) return 2;
    return 0;
  });
  if (code == kSkip) GTEST_SKIP() << "no file size limit";
  EXPECT_EQ(code, 0) << "case " << code / 10 << ", check " << code % 10;
}

// A rewrite keeps what the file was: a rating of a private photo must not make
// it readable by everyone, nor a read-only one writable, nor move it to the
// program's user. Both safe saves, each mode the default would change.
TEST_F(FileSaveTest, ARewriteKeepsTheModeAndTheOwner) {
  const bool root_user = geteuid() == 0;
  const struct {
    const char* name;
    std::function<bool(const std::string&)> run;
  } saves[] = {
      {"file_save_atomic", [](const std::string& t) { return file_save_atomic(text(t), "new", 3, FILEFLAG_Write); }},
      {"file_save Atomic", [](const std::string& t) { return file_save(text(t), "new", 3, FILEFLAG_Atomic); }},
  };
  for (const auto& save : saves) {
    for (const mode_t mode : {mode_t(0600), mode_t(0444), mode_t(0640), mode_t(0755)}) {
      const std::string target = at("photo.jpg");
      fs::remove(target);
      write_raw(target, "old");
      ASSERT_EQ(chmod(target.c_str(), mode), 0);
      if (root_user) ASSERT_EQ(chown(target.c_str(), 65534, 65534), 0);
      EXPECT_TRUE(save.run(target)) << save.name << " " << std::oct << mode;
      EXPECT_EQ(read_raw(target), "new") << save.name;
      struct stat st {};
      ASSERT_EQ(stat(target.c_str(), &st), 0);
      EXPECT_EQ(st.st_mode & 07777, mode) << save.name << " " << std::oct << mode;
      if (root_user) EXPECT_EQ(st.st_uid, 65534u) << save.name;
      EXPECT_EQ(names_in(root), std::vector<std::string>{"photo.jpg"}) << save.name;
    }
  }
}

// The folder cannot be flushed once the file has its name (here the folder may
// be written but not read, so it cannot be opened to flush): the file is
// replaced all the same, so the save and the copy say they are done, with a
// Warning, rather than that the old file was kept.
TEST_F(FileSaveTest, AFolderThatCannotBeFlushedAfterTheRenameLeavesTheSaveDone) {
  const std::string folder = at("wx"), target = folder + "/photo.jpg", copy = folder + "/copy.jpg";
  fs::create_directories(folder);
  write_raw(target, "old");
  chmod(target.c_str(), 0666);
  chmod(folder.c_str(), 0333);
  const int code = run_in_child(true, [&] {
    const int probe = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (probe >= 0) {
      close(probe);
      return kSkip;  // permissions do not apply
    }
    LogCapture capture;
    if (!file_save_atomic(text(target), "new", 3, FILEFLAG_Write)) return 1;
    if (read_raw(target) != "new") return 2;
    if (capture.count_containing("saved, but its folder could not be flushed to the disk: " + target) != 1) return 3;
    if (!file_copy(text(copy), text(target))) return 4;
    if (read_raw(copy) != "new") return 5;
    if (capture.count_containing("copied, but its folder could not be flushed to the disk: " + copy) != 1) return 6;
    return 0;
  });
  chmod(folder.c_str(), 0755);
  if (code == kSkip) GTEST_SKIP() << "permissions are not enforced here";
  EXPECT_EQ(code, 0);
  EXPECT_EQ(names_in(folder), (std::vector<std::string>{"copy.jpg", "photo.jpg"}));
}

// Every way to put a file under a name found free gives it the name only
// while nothing has it: a file that got the name first keeps its bytes, the
// caller hears that the name is taken (to try the next), and nothing is left
// behind. A free name is taken as asked.
TEST_F(FileSaveTest, ANameFoundFreeIsNeverTakenFromTheFileThatGotItFirst) {
  write_raw(at("source"), "new photo");
  const struct {
    const char* name;
    std::function<FileNew(const std::string&)> run;
    std::vector<std::string> left_when_taken;
  } cases[] = {
      {"file_save_new", [](const std::string& t) { return file_save_new(text(t), "new photo", 9, FILEFLAG_Write); },
       {"photo.jpg", "source"}},
      {"file_copy_new", [&](const std::string& t) { return file_copy_new(text(t), text(at("source"))); },
       {"photo.jpg", "source"}},
      {"file_rename_new",
       [&](const std::string& t) {
         write_raw(at("moving"), "new photo");
         return file_rename_new(text(at("moving")), text(t));
       },
       {"moving", "photo.jpg", "source"}},
  };
  for (const auto& c : cases) {
    const std::string target = at("photo.jpg");
    fs::remove(at("moving"));
    write_raw(target, "the first photo");
    EXPECT_EQ(c.run(target), FILENEW_Taken) << c.name;
    EXPECT_EQ(read_raw(target), "the first photo") << c.name;
    EXPECT_EQ(names_in(root), c.left_when_taken) << c.name;
    fs::remove(target);
    EXPECT_EQ(c.run(target), FILENEW_Done) << c.name;
    EXPECT_EQ(read_raw(target), "new photo") << c.name;
    EXPECT_EQ(names_in(root), (std::vector<std::string>{"photo.jpg", "source"})) << c.name;
  }
}

// The same on a real full file system: a small tmpfs in a private mount
// namespace (root only).
TEST_F(FileSaveTest, ASaveOnAFullDiskFailsAndKeepsTheTarget) {
  if (geteuid() != 0) GTEST_SKIP() << "mounting needs root";
  const std::string mount_point = at("small");
  fs::create_directories(mount_point);
  const int code = run_in_child(false, [&] {
    if (unshare(CLONE_NEWNS) != 0) return kSkip;
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return kSkip;
    if (mount("tmpfs", mount_point.c_str(), "tmpfs", 0, "size=64k") != 0) return kSkip;
    const std::string target = mount_point + "/opts.json";
    const std::string good(8 * 1024, 'g');
    if (!file_save(text(target), good.data(), good.size(), FILEFLAG_Atomic)) return 1;
    LogCapture capture;
    const std::string big(256 * 1024, 'n');
    if (file_save(text(target), big.data(), big.size(), FILEFLAG_Atomic)) return 2;
    if (read_raw(target) != good) return 3;
    if (names_in(mount_point) != std::vector<std::string>{"opts.json"}) return 4;
    // Filled to the last block, a small save still fits the stream's buffer:
    // the disk refuses only when the buffer goes out, at the flush. A save that
    // took the successful fwrite for success would rename an empty file over
    // the target.
    write_raw(mount_point + "/filler", std::string(256 * 1024, 'f'));
    if (file_save(text(target), "small", 5, FILEFLAG_Atomic)) return 5;
    if (read_raw(target) != good) return 6;
    if (names_in(mount_point) != (std::vector<std::string>{"filler", "opts.json"})) return 7;
    // A direct write reports the full disk too (and, unlike the safe save,
    // costs the old contents).
    if (file_write(text(target), big.data(), big.size(), FILEFLAG_Write)) return 8;
    umount(mount_point.c_str());
    return 0;
  });
  if (code == kSkip) GTEST_SKIP() << "cannot mount a tmpfs here";
  EXPECT_EQ(code, 0);
}

}  // namespace
