// Queries, open files, loads, writes, appends, copies, renames, deletions,
// folders and listings against a real temporary folder.
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <cstring>
#include <string>
#include <vector>

#include "ob/core/core_file.h"
#include "ob/core/core_log.h"
#include "ob/core/core_stringarray.h"
#include "ob_test/context_fixture.h"
#include "ob_test/log_capture.h"
#include "ob_test/temp_home.h"

namespace {

namespace fs = std::filesystem;
using ob_test::ContextFixture;
using ob_test::LogCapture;

// Copies by length and not up to a terminator. The tests use it to pass std::string paths to the
// functions under test, and str goes the other way for comparisons.
String text(const std::string& s) {
  String out;
  string_set_n(out, s.data(), s.size());
  return out;
}

std::string str(const string_t& s) { return std::string(string_cstr(s), size_t(string_length(s))); }

// Uses the standard streams, so files are prepared without the code under test. Old contents are
// replaced. The parent folder must exist already, as a failure is not reported here.
void write_raw(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// A missing file also gives an empty string, so tests that care about the difference check for
// existence as well.
std::string read_raw(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The file's last-write time set to a given instant.
void set_mtime(const std::string& path, time_t seconds, long nanoseconds) {
  // The first entry is the access time, the second the modification time, which is the one the
  // tests read back.
  timespec times[2] = {{seconds, nanoseconds}, {seconds, nanoseconds}};
  // A failed ASSERT returns from this helper only; the calling test is marked as failed but goes
  // on.
  ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

// Gives each test an empty folder named files below a temporary home, on top of what
// ContextFixture provides.
class FileTest : public ContextFixture {
 protected:
  void SetUp() override {
    // The base class has to be set up first, before the tests' own folder is made.
    ContextFixture::SetUp();
    root = home.path() + "/files";
    fs::create_directories(root);
  }
  // Only builds the path; nothing is created, so tests also use it to name files that must not
  // exist.
  std::string at(const std::string& name) const { return root + "/" + name; }

  ob_test::TempHome home;
  std::string root;
};

// --- queries ------------------------------------------------------------------

TEST_F(FileTest, QueryFilesFoldersLinksAndMissingPaths) {
  write_raw(at("a.bin"), "12345");
  // The fraction of 0.9 s tells truncation from rounding: a rounded time would end in 1.
  set_mtime(at("a.bin"), 1700000000, 900000000);
  fs::create_directory(at("dir"));
  fs::create_symlink(at("a.bin"), at("link"));
  // The target is not created, so this link has an entry in the folder but leads nowhere. Since
  // queries follow links, it must count as missing.
  fs::create_symlink(at("gone"), at("dangling"));

  fileinfo_t info;
  EXPECT_TRUE(file_query(info, text(at("a.bin"))));
  EXPECT_TRUE(info.exists);
  EXPECT_FALSE(info.is_dir);
  EXPECT_EQ(info.size, 5u);
  EXPECT_EQ(info.timestamp, 1700000000);  // whole seconds

  EXPECT_TRUE(file_query(info, text(at("link"))));  // links are followed
  EXPECT_EQ(info.size, 5u);

  EXPECT_TRUE(file_query(info, text(at("dir"))));
  EXPECT_TRUE(info.is_dir);
  // A folder reports size 0, whatever size the file system keeps for its entry.
  EXPECT_EQ(info.size, 0u);

  for (const std::string& missing : {at("none"), at("dangling"), std::string()}) {
    // The record still holds the folder's values in the first round, and the size is set to 9 in
    // each, so the zeros below prove that a failed query clears the record.
    info.size = 9;
    EXPECT_FALSE(file_query(info, text(missing))) << missing;
    EXPECT_FALSE(info.exists);
    EXPECT_FALSE(info.is_dir);
    EXPECT_EQ(info.size, 0u);
    EXPECT_EQ(info.timestamp, 0);
  }
  EXPECT_TRUE(file_exists(text(at("a.bin"))));
  EXPECT_FALSE(file_exists(text(at("none"))));
}

TEST_F(FileTest, TimestampsBefore1970TruncateTowardZero) {
  write_raw(at("old"), "x");
  // The nanoseconds count forward from the second: -2 s plus 0.5 s is -1.5 s. Dropping the
  // fraction toward zero gives -1, where taking the seconds field alone would give -2.
  set_mtime(at("old"), -2, 500000000);  // -1.5 s
  fileinfo_t info;
  ASSERT_TRUE(file_query(info, text(at("old"))));
  EXPECT_EQ(info.timestamp, -1);
}

// --- open ---------------------------------------------------------------------

TEST_F(FileTest, OpenRefusesMissingFilesForReadingAndFolders) {
  LogCapture capture;
  // The message for a missing file is at verbose level and has to be switched on before it can be
  // captured.
  log_set_enabled(LOGLEVEL_Verbose, LOGCATEGORY_File, true);
  file_t file;
  file_init(file);
  EXPECT_FALSE(file_open(file, text(at("none")), FILEFLAG_Read));
  EXPECT_EQ(capture.messages(), std::vector<std::string>{"file does not exist: " + at("none")});
  // Verbose only: with the default levels nothing is logged.
  log_set_enabled(LOGLEVEL_Verbose, LOGCATEGORY_File, false);
  // Removes the message from the first attempt, so that an empty list now means the second attempt
  // logged nothing.
  capture.clear();
  EXPECT_FALSE(file_open(file, text(at("none")), FILEFLAG_Read));
  EXPECT_TRUE(capture.messages().empty());

  fs::create_directory(at("dir"));
  // Unlike a missing file, a folder in the file's place is reported without the verbose level.
  EXPECT_FALSE(file_open(file, text(at("dir")), FILEFLAG_Write));
  EXPECT_EQ(capture.messages(), std::vector<std::string>{"file is actually a directory: " + at("dir")});
  EXPECT_FALSE(file_is_open(file));
}

// file_size gives the size found when the file was opened, not the current one. Opening "hello"
// for writing still reports 5, and the next open finds the 0 bytes left by the truncation.
TEST_F(FileTest, OpenForWritingKeepsTheSizeFromBeforeAndCreatesFolders) {
  write_raw(at("a.txt"), "hello");
  file_t file;
  file_init(file);
  ASSERT_TRUE(file_open(file, text(at("a.txt")), FILEFLAG_Write));
  EXPECT_EQ(file_size(file), 5u);  // the size before truncation
  EXPECT_EQ(file.flags, uint32_t(FILEFLAG_Write));
  // Opening again closes the first stream.
  ASSERT_TRUE(file_open(file, text(at("a.txt")), FILEFLAG_Read));
  EXPECT_EQ(file_size(file), 0u);
  EXPECT_TRUE(file_close(file));
  EXPECT_FALSE(file_is_open(file));

  const std::string deep = at("x/y/z/new.txt");
  // Without the flag a missing parent makes the open fail. The same path is tried again with it,
  // which must create all three levels.
  EXPECT_FALSE(file_open(file, text(deep), FILEFLAG_Write));  // no folders without the flag
  ASSERT_TRUE(file_open(file, text(deep), FILEFLAG_Write | FILEFLAG_CreateFolder));
  EXPECT_TRUE(fs::is_directory(at("x/y/z")));
  file_free(file);
}

// On a closed file each accessor logs one assert and returns a neutral value, null or 0, so a
// caller that goes on gets no leftover data.
TEST_F(FileTest, AccessorsOfAClosedFileAssert) {
  LogCapture capture;
  file_t file;
  file_init(file);
  EXPECT_EQ(file_fp(file), nullptr);
  EXPECT_EQ(file_size(file), 0u);
  EXPECT_EQ(file_time(file), 0);
  EXPECT_EQ(capture.assert_expressions(),
            (std::vector<std::string>{"obj.fp != nullptr", "obj.fp != nullptr", "obj.fp != nullptr"}));
}

// An open file cannot honour the flags of a whole-file write: they are
// refused rather than ignored, and so is an append through a temporary file,
// which would replace the file's contents with the appended bytes alone.
TEST_F(FileTest, FlagsAFunctionCannotHonourAreRefused) {
  for (uint32_t flag : {uint32_t(FILEFLAG_Atomic), uint32_t(FILEFLAG_Utf8Bom), uint32_t(FILEFLAG_NoTrailingNul)}) {
    // A new capture in each round keeps the count at one assert per flag.
    LogCapture capture;
    file_t file;
    file_init(file);
    EXPECT_FALSE(file_open(file, text(at("o.txt")), FILEFLAG_Write | flag)) << flag;
    EXPECT_EQ(capture.asserts().size(), 1u) << flag;
    // The refusal must come before the file is created or truncated, so not even an empty file may
    // be left.
    EXPECT_FALSE(fs::exists(at("o.txt"))) << flag;
  }
  write_raw(at("a.txt"), "keep");
  LogCapture capture;
  // The combination is refused on both ways in, the general write and the atomic save, each with
  // its own assert.
  EXPECT_FALSE(file_write(text(at("a.txt")), "x", 1, FILEFLAG_Append | FILEFLAG_Atomic));
  EXPECT_FALSE(file_save_atomic(text(at("a.txt")), "x", 1, FILEFLAG_Write | FILEFLAG_Append));
  EXPECT_EQ(capture.asserts().size(), 2u);
  EXPECT_EQ(read_raw(at("a.txt")), "keep");
}

// --- load ---------------------------------------------------------------------

TEST_F(FileTest, LoadReadsTheWholeFileWithItsTimestamp) {
  // The size is not a multiple of a usual block size, and the 26-letter pattern does not line up
  // with one either: at offset 65536 the letter is q, so a block read twice or skipped would show.
  std::string bytes(70000, '\0');
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = char('a' + i % 26);
  write_raw(at("b.bin"), bytes);
  set_mtime(at("b.bin"), 1600000000, 0);

  buffer_t buffer;
  buffer_init(buffer);
  int64_t timestamp = 0;
  ASSERT_TRUE(file_load(text(at("b.bin")), buffer, &timestamp));
  // Compared by length, because the buffer holds raw bytes without a promised terminator.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(buffer_data(buffer)), buffer_num_bytes(buffer)), bytes);
  EXPECT_EQ(timestamp, 1600000000);
  buffer_free(buffer);

  LogCapture capture;
  String loaded;
  ASSERT_TRUE(file_load_text(text(at("b.bin")), loaded, nullptr));
  EXPECT_EQ(str(loaded), bytes);
  // A missing file is an ordinary failure for the loader: it returns false and must not assert.
  // The timestamp is optional, so null is passed.
  EXPECT_FALSE(file_load_text(text(at("none")), loaded, nullptr));
  EXPECT_TRUE(capture.asserts().empty());
}

// A file may hold anything; as text it ends at its first zero byte, so the
// string stays whole (a string never holds a zero byte inside).
TEST_F(FileTest, TextOfAFileWithAZeroByteEndsThere) {
  // The length is given because construction from a literal alone would stop at the zero byte: 8
  // characters, the zero and 8 more make 17.
  write_raw(at("nul.json"), std::string("{\"a\": 1}\0{\"b\": 2}", 17));
  LogCapture capture;
  {
    // The inner scope destroys the string before the asserts are counted, so one raised during its
    // destruction would be seen too.
    String loaded;
    ASSERT_TRUE(file_load_text(text(at("nul.json")), loaded, nullptr));
    EXPECT_EQ(str(loaded), "{\"a\": 1}");
    EXPECT_EQ(string_length(loaded), std::strlen(loaded.c_str()));
  }
  EXPECT_TRUE(capture.asserts().empty());
}

// Success does not mean that the buffer was written: for an empty file its three old bytes stay,
// while the timestamp is still set. A caller that reuses a buffer has to clear it first.
TEST_F(FileTest, LoadingAnEmptyFileLeavesTheOutputAlone) {
  write_raw(at("empty"), "");
  set_mtime(at("empty"), 1500000000, 0);
  LogCapture capture;
  buffer_t buffer;
  buffer_init(buffer);
  buffer_set_data(buffer, "abc", 3);
  int64_t timestamp = 0;
  EXPECT_TRUE(file_load(text(at("empty")), buffer, &timestamp));
  EXPECT_EQ(buffer_num_bytes(buffer), 3u);
  EXPECT_EQ(timestamp, 1500000000);
  EXPECT_EQ(capture.messages(), std::vector<std::string>{"file is zero sized: " + at("empty")});
  buffer_free(buffer);
}

// --- write and append ---------------------------------------------------------

TEST_F(FileTest, WriteFlags) {
  // The data is a std::string so that a zero byte at the end counts toward the size. NoTrailingNul
  // drops that byte when there is one and changes nothing otherwise.
  const struct {
    std::string data;
    uint32_t flags;
    // The byte order mark is written as a separate literal because a hex escape takes in all hex
    // digits that follow, and the letters a, b and c are such digits.
    std::string expected;
  } cases[] = {
      {std::string("abc\0", 4), FILEFLAG_Write | FILEFLAG_NoTrailingNul, "abc"},
      {"abc", FILEFLAG_Write | FILEFLAG_NoTrailingNul, "abc"},
      {std::string("abc\0", 4), FILEFLAG_Write, std::string("abc\0", 4)},
      {"abc", FILEFLAG_Write | FILEFLAG_Utf8Bom, "\xEF\xBB\xBF" "abc"},
      {"", FILEFLAG_Write | FILEFLAG_Utf8Bom, "\xEF\xBB\xBF"},
      {"", FILEFLAG_Write, ""},
      {"more", FILEFLAG_Append | FILEFLAG_Write, "old:more"},  // Append wins
  };
  for (const auto& c : cases) {
    // Each round starts with the same contents, so a plain write must remove "old:" and only an
    // append may keep it.
    write_raw(at("w.txt"), "old:");
    EXPECT_TRUE(file_write(text(at("w.txt")), c.data.data(), c.data.size(), c.flags)) << c.expected;
    EXPECT_EQ(read_raw(at("w.txt")), c.expected);
  }
}

// A full disk often shows only when the stream's buffer goes out, after every
// fwrite has succeeded: the write must still report the failure.
TEST_F(FileTest, WriteReportsAFullDiskThatShowsAtTheFlush) {
  // On Linux this device refuses all written data with "no space left", which gives a full disk
  // without filling one. Where it is absent the test is skipped.
  if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
  LogCapture capture;
  // 100 bytes fit into a usual stream buffer, so fwrite succeeds and the error appears only once
  // the buffer is flushed.
  const std::string data(100, 'x');
  EXPECT_FALSE(file_write("/dev/full"_str, data.data(), data.size(), FILEFLAG_Write));
  EXPECT_EQ(capture.count_containing("failed to save file"), 1u);
  EXPECT_EQ(capture.count_containing("No space left on device"), 1u);
}

// The destination is the first argument. The first call has to create it and the second to extend
// it, so the source's text appears twice.
TEST_F(FileTest, AppendCreatesAndExtendsTheDestination) {
  write_raw(at("src"), "one,");
  EXPECT_TRUE(file_append(text(at("dst")), text(at("src"))));
  EXPECT_TRUE(file_append(text(at("dst")), text(at("src"))));
  EXPECT_EQ(read_raw(at("dst")), "one,one,");

  // An empty source leaves even a missing destination alone.
  write_raw(at("empty"), "");
  // Nothing to append counts as success, so a true result does not promise that the destination
  // exists.
  EXPECT_TRUE(file_append(text(at("untouched")), text(at("empty"))));
  EXPECT_FALSE(fs::exists(at("untouched")));
  // A missing source must fail without changing what the destination already holds.
  EXPECT_FALSE(file_append(text(at("dst")), text(at("none"))));
  EXPECT_EQ(read_raw(at("dst")), "one,one,");
}

// --- copy, rename, delete -----------------------------------------------------

TEST_F(FileTest, CopyReplacesTheDestination) {
  write_raw(at("src"), "new contents");
  // The old contents are longer than the new ones, so a copy that did not truncate would leave a
  // visible tail.
  write_raw(at("dst"), "old contents that are longer");
  EXPECT_TRUE(file_copy(text(at("dst")), text(at("src"))));
  EXPECT_EQ(read_raw(at("dst")), "new contents");
  EXPECT_EQ(read_raw(at("src")), "new contents");

  LogCapture capture;
  EXPECT_FALSE(file_copy(text(at("dst2")), text(at("none"))));
  // The text carries the system's error number, 2 for a missing file, together with its
  // description.
  EXPECT_EQ(capture.messages(), std::vector<std::string>{"file copy error: system : 2 (No such file or directory)"});
  // A copy onto itself fails without emptying the file.
  EXPECT_FALSE(file_copy(text(at("src")), text(at("src"))));
  EXPECT_EQ(read_raw(at("src")), "new contents");
}

// The source is the first argument here, unlike in file_copy and file_append, where the
// destination is.
TEST_F(FileTest, RenameReplacesTheTargetAndIgnoresMissingSources) {
  write_raw(at("from"), "A");
  write_raw(at("to"), "B");
  EXPECT_TRUE(file_rename(text(at("from")), text(at("to"))));
  EXPECT_EQ(read_raw(at("to")), "A");
  EXPECT_FALSE(fs::exists(at("from")));

  LogCapture capture;
  // The source went away with the first rename. A missing source gives false but no message, so
  // the log separates it from a real failure such as the one below.
  EXPECT_FALSE(file_rename(text(at("from")), text(at("to"))));
  EXPECT_TRUE(capture.messages().empty());

  // A file cannot replace a folder, so this rename fails in the system and must be logged.
  fs::create_directories(at("full/inside"));
  EXPECT_FALSE(file_rename(text(at("to")), text(at("full"))));
  EXPECT_EQ(capture.count_containing("file rename error: system : "), 1u);
}

// A file delete never takes a folder: only folder_delete removes one, so a
// path that names a folder by mistake costs nothing.
TEST_F(FileTest, DeleteFilesFoldersAndLinks) {
  LogCapture capture;
  // Deleting what is not there returns false silently; the capture is still empty before the
  // refusals below are counted.
  EXPECT_FALSE(file_delete(text(at("none"))));
  EXPECT_TRUE(capture.messages().empty());

  write_raw(at("f"), "x");
  EXPECT_TRUE(file_delete(text(at("f"))));
  EXPECT_FALSE(fs::exists(at("f")));

  fs::create_directories(at("tree/a/b"));
  write_raw(at("tree/a/b/c"), "x");
  write_raw(at("tree/top"), "x");
  EXPECT_FALSE(file_delete(text(at("tree"))));
  EXPECT_TRUE(fs::exists(at("tree/a/b/c")));
  EXPECT_EQ(capture.count_containing("refused to delete a folder as a file"), 1u);
  folder_t tree;
  folder_init(tree);
  folder_set(tree, text(at("tree")));
  // Removes the folder with its files and all levels below, which file_delete has just refused for
  // the same path.
  EXPECT_TRUE(folder_delete(tree));
  folder_free(tree);
  EXPECT_FALSE(fs::exists(at("tree")));

  fs::create_directory(at("empty"));
  // An empty folder is refused as well, so the rule depends on the kind of entry and not on its
  // contents.
  EXPECT_FALSE(file_delete(text(at("empty"))));
  EXPECT_TRUE(fs::exists(at("empty")));

  // A link to a folder goes, the folder and its files stay; a link inside a
  // deleted folder does not take its target with it.
  fs::create_directories(at("keep"));
  write_raw(at("keep/file"), "x");
  fs::create_directory_symlink(at("keep"), at("link"));
  fs::create_directories(at("doomed"));
  // A recursive delete that followed this link would empty the keep folder.
  fs::create_directory_symlink(at("keep"), at("doomed/inner"));
  EXPECT_TRUE(file_delete(text(at("link"))));
  folder_t doomed;
  folder_init(doomed);
  folder_set(doomed, text(at("doomed")));
  EXPECT_TRUE(folder_delete(doomed));
  folder_free(doomed);
  // symlink_status looks at the link itself, where a plain exists would follow it and report on
  // the folder behind it.
  EXPECT_FALSE(fs::exists(fs::symlink_status(at("link"))));
  EXPECT_FALSE(fs::exists(at("doomed")));
  EXPECT_TRUE(fs::exists(at("keep/file")));
}

// A photo's file is removed only as one regular file whose folder, links
// resolved, lies inside the folder given.
TEST_F(FileTest, DeleteInsideRemovesOneRegularFileInsideTheFolderLinksResolved) {
  // The layout holds links that leave the folder, links that stay inside it, and a link to the
  // folder itself, so the result must depend on the resolved location and not on how the path is
  // spelled.
  const std::string base = at("photos"), outside = at("outside");
  fs::create_directories(base + "/session");
  fs::create_directories(outside + "/deep");
  fs::create_directory_symlink(outside, base + "/linked");       // a session folder that leads out
  fs::create_directory_symlink(base + "/session", base + "/alias");  // a link that stays inside
  fs::create_directory_symlink(base, at("base-link"));
  fs::create_directories(base + "/folder/inner");
  write_raw(base + "/folder/inner/keep", "x");
  write_raw(outside + "/target.jpg", "x");
  fs::create_symlink(outside + "/target.jpg", base + "/file-link.jpg");
  // One attempt: the folder that limits the deletion, the path to delete and the expected answer.
  // Links in the parent folders are resolved, but a link as the last part is judged as a link,
  // hence NotRegular for file-link.jpg.
  struct Case {
    const char* name;
    std::string folder, path;
    FileInside result;
    std::string gone;  // the file that must be gone afterwards; empty: nothing
  } cases[] = {
      {"plain", base, base + "/a.jpg", FILEINSIDE_Removed, base + "/a.jpg"},
      {"in a session folder", base, base + "/session/b.jpg", FILEINSIDE_Removed, base + "/session/b.jpg"},
      {"through a link inside", base, base + "/alias/c.jpg", FILEINSIDE_Removed, base + "/session/c.jpg"},
      {"folder given through a link", at("base-link"), base + "/d.jpg", FILEINSIDE_Removed, base + "/d.jpg"},
      {"through a linked folder", base, base + "/linked/e.jpg", FILEINSIDE_Outside, ""},
      {"dotted way out", base, base + "/session/../../outside/f.jpg", FILEINSIDE_Outside, ""},
      {"outside", base, outside + "/deep/g.jpg", FILEINSIDE_Outside, ""},
      {"a folder", base, base + "/folder", FILEINSIDE_NotRegular, ""},
      {"a link to a file", base, base + "/file-link.jpg", FILEINSIDE_NotRegular, ""},
      {"the folder itself", base, base, FILEINSIDE_Outside, ""},
      {"missing", base, base + "/none.jpg", FILEINSIDE_Missing, ""},
      {"missing folder", base, base + "/none/none.jpg", FILEINSIDE_Missing, ""},
      {"relative", base, "a.jpg", FILEINSIDE_Outside, ""},
  };
  for (const Case& c : cases) {
    // The candidates are written again for every case, so a file removed by one case is there for
    // the next. Among them are the files outside that a wrongly resolved path would hit.
    for (const std::string& f : {base + "/a.jpg", base + "/session/b.jpg", base + "/session/c.jpg", base + "/d.jpg",
                                 outside + "/e.jpg", outside + "/f.jpg", outside + "/deep/g.jpg"})
      write_raw(f, "x");
    LogCapture capture;
    EXPECT_EQ(file_delete_inside(text(c.folder), text(c.path)), c.result) << c.name;
    // Where a link was used, this names the real file: deleting alias/c.jpg must remove
    // session/c.jpg.
    if (!c.gone.empty()) {
      EXPECT_FALSE(fs::exists(c.gone)) << c.name;
    }
    // Checked after every case, including those that remove something, so a deletion that also
    // reached outside would be noticed.
    for (const std::string& kept : {outside + "/e.jpg", outside + "/f.jpg", outside + "/deep/g.jpg",
                                    outside + "/target.jpg", base + "/folder/inner/keep"})
      EXPECT_TRUE(fs::exists(kept)) << c.name << ": " << kept;
    // The links themselves must survive too; is_symlink checks the entry without following it.
    EXPECT_TRUE(fs::is_symlink(base + "/file-link.jpg")) << c.name;
    EXPECT_TRUE(fs::is_symlink(base + "/linked")) << c.name;
  }
}

// A false result alone does not mean failure: it also stands for a folder that already exists and
// for an empty path, both without a message. Only the log shows a real error.
TEST_F(FileTest, MkdirMakesParentsAndReportsOnlyRealFailures) {
  LogCapture capture;
  EXPECT_TRUE(file_mkdir(text(at("p/q/r"))));
  EXPECT_TRUE(fs::is_directory(at("p/q/r")));
  EXPECT_FALSE(file_mkdir(text(at("p/q/r"))));  // exists: false, silent
  EXPECT_FALSE(file_mkdir(""_str));
  EXPECT_TRUE(capture.messages().empty());

  write_raw(at("plain"), "x");
  // A plain file stands where a parent folder is needed, which the system reports as error 20.
  EXPECT_FALSE(file_mkdir(text(at("plain/sub"))));
  EXPECT_EQ(capture.messages(), std::vector<std::string>{"file mkdir error: system : 20 (Not a directory)"});

  folder_t folder;
  folder_init(folder);
  // The folder type takes a path with a trailing slash and a missing parent, and create must make
  // both levels.
  folder_set(folder, text(at("via/folder/")));
  EXPECT_TRUE(folder_create(folder));
  EXPECT_TRUE(folder_exists(folder));
  EXPECT_TRUE(folder_delete(folder));
  folder_free(folder);
}

// --- listing ------------------------------------------------------------------

std::vector<std::string> sorted(const stringarray_t& list) {
  // Folder entries come in no fixed order, so lists are sorted before they are compared.
  std::vector<std::string> out;
  for (uint64_t i = 0; i < stringarray_size(list); ++i) out.push_back(str(stringarray_get(list, i)));
  std::sort(out.begin(), out.end());
  return out;
}

TEST_F(FileTest, ListFilesWithAndWithoutSubFolders) {
  // Files lie at three depths, next to an empty folder and links to folders. The loop link points
  // back to the listed folder, so a walk that followed it would not end normally.
  fs::create_directories(at("l/sub/deeper"));
  fs::create_directories(at("l/emptysub"));
  write_raw(at("l/a"), "x");
  write_raw(at("l/sub/b"), "x");
  write_raw(at("l/sub/deeper/c"), "x");
  fs::create_directories(at("outside"));
  write_raw(at("outside/o"), "x");
  fs::create_directory_symlink(at("outside"), at("l/sub/folderlink"));  // neither listed nor followed
  fs::create_symlink(at("outside/o"), at("l/filelink"));               // a file by its target
  fs::create_directory_symlink(at("l"), at("l/sub/loop"));             // would loop if followed

  Stringarray list;
  // The slash at the end must not be doubled in the results, which are compared as full paths.
  EXPECT_TRUE(file_list(text(at("l") + "/"), false, list));
  EXPECT_EQ(sorted(list), (std::vector<std::string>{at("l/a"), at("l/filelink")}));

  // The list is emptied between calls, so the next comparison sees only what the next call found.
  stringarray_clear(list);
  EXPECT_TRUE(file_list(text(at("l")), true, list));
  EXPECT_EQ(sorted(list), (std::vector<std::string>{at("l/a"), at("l/filelink"), at("l/sub/b"), at("l/sub/deeper/c")}));

  // Only sub-folders: nothing found unless the walk goes below.
  fs::create_directories(at("only/x"));
  write_raw(at("only/x/f"), "x");
  stringarray_clear(list);
  // The result says whether a file was found, not whether the folder could be read: with only a
  // sub-folder in it, the flat listing gives false and the recursive one true.
  EXPECT_FALSE(file_list(text(at("only")), false, list));
  EXPECT_TRUE(stringarray_is_empty(list));
  EXPECT_TRUE(file_list(text(at("only")), true, list));
  EXPECT_EQ(sorted(list), std::vector<std::string>{at("only/x/f")});

  // Not a folder.
  stringarray_clear(list);
  // Starting from a file gives nothing, not a list with that one file.
  EXPECT_FALSE(file_list(text(at("l/a")), true, list));
  EXPECT_FALSE(file_list(text(at("none")), true, list));
  EXPECT_TRUE(stringarray_is_empty(list));
}

// What file_list gave in a child process that runs as the user nobody when the
// tests run as root (root reads every folder, whatever its mode).
struct ChildListing {
  // Stays at -1 if the pipe, the fork or the wait fails, or if the child does not exit normally.
  int code = -1;  // 0: listed; kSkip: could not become nobody or reach the folder
  bool found = false;
  std::vector<std::string> paths;  // sorted
};

// An exit status unlike the child's other two, 0 and 1, so that a skip is not taken for a failure.
constexpr int kSkip = 77;

// Forks because giving up root cannot be undone within the process. The child lists the folder and
// sends its report through a pipe; the parent reads it to the end, collects the exit status and
// splits the report into lines.
ChildListing list_in_child_as_nobody(const std::string& folder) {
  ChildListing out;
  int fds[2];
  if (pipe(fds) != 0) return out;
  // Text still buffered would be copied into the child and could be printed twice.
  std::fflush(stdout);
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    // The order matters: once the user id is given up, the process may no longer change its
    // groups. A run that is not root skips this step, since folder modes already apply to it.
    if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)) _exit(kSkip);
    // Tells a folder that this user cannot reach at all from one whose listing went wrong.
    if (access(folder.c_str(), R_OK | X_OK) != 0) _exit(kSkip);
    Stringarray list;
    // The result, then one path per line.
    std::string report = file_list(text(folder), true, list) ? "1" : "0";
    for (uint64_t i = 0; i < stringarray_size(list); ++i) report += "\n" + str(stringarray_get(list, i));
    const bool sent = write(fds[1], report.data(), report.size()) == ssize_t(report.size());
    // _exit ends the child without destructors or exit handlers, so it neither removes the
    // temporary folder the parent still uses nor carries on with the test run.
    _exit(sent ? 0 : 1);
  }
  // The parent must close its copy of the writing end, or the read below would not see the end of
  // the data.
  close(fds[1]);
  std::string report;
  char chunk[4096];
  // Reads until the end of the data before waiting for the child: a child blocked on a full pipe
  // would not exit. After a failed fork the loop is not entered, and an interrupted read is tried
  // again.
  for (ssize_t n; pid > 0 && (n = read(fds[0], chunk, sizeof chunk)) != 0;) {
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) break;
    report.append(chunk, size_t(n));
  }
  close(fds[0]);
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return out;
  out.code = WEXITSTATUS(status);
  std::istringstream lines(report);
  std::string line;
  // The first line is the result of file_list; the lines after it are the paths, which therefore
  // must not contain line breaks.
  if (std::getline(lines, line)) out.found = line == "1";
  while (std::getline(lines, line)) out.paths.push_back(line);
  std::sort(out.paths.begin(), out.paths.end());
  return out;
}

TEST_F(FileTest, ListSkipsUnreadableSubFolders) {
  fs::create_directories(at("u/locked"));
  write_raw(at("u/locked/hidden"), "x");
  write_raw(at("u/seen"), "x");
  // Open to other users on the whole way down, but for the locked sub-folder.
  for (const std::string& folder : {home.path(), root, at("u")}) chmod(folder.c_str(), 0755);
  // Mode 0 forbids reading and entering for everyone but root, which is why the listing runs in a
  // child as another user.
  chmod(at("u/locked").c_str(), 0);
  const ChildListing child = list_in_child_as_nobody(at("u"));
  // Access is restored before the checks, since a skip or a failed ASSERT leaves the test at once
  // and the folder must stay removable.
  chmod(at("u/locked").c_str(), 0755);
  if (child.code == kSkip) GTEST_SKIP() << "cannot list as another user here";
  ASSERT_EQ(child.code, 0);
  // An unreadable sub-folder is passed over and the listing still counts as successful, because
  // the file next to it was found.
  EXPECT_TRUE(child.found);
  EXPECT_EQ(child.paths, std::vector<std::string>{at("u/seen")});
}

// --- the rest -----------------------------------------------------------------

TEST_F(FileTest, SpaceAvailableAndWorkingFolder) {
  EXPECT_GT(file_space_available(text(root)), 0u);
  // An empty or missing path gives 0, the same answer as a full disk.
  EXPECT_EQ(file_space_available(""_str), 0u);
  EXPECT_EQ(file_space_available(text(at("none"))), 0u);

  // The working folder belongs to the whole process, so it is put back afterwards for the tests
  // that follow.
  const fs::path before = fs::current_path();
  file_set_current_folder(text(root));
  EXPECT_EQ(fs::current_path(), fs::path(root));
  fs::current_path(before);
}

TEST_F(FileTest, FilesEqual) {
  write_raw(at("a"), "same");
  write_raw(at("b"), "same");
  // Same length as the others, so only a comparison of the contents can tell them apart; the next
  // file differs in size already.
  write_raw(at("c"), "diff");
  write_raw(at("d"), "longer");
  write_raw(at("e1"), "");
  write_raw(at("e2"), "");
  EXPECT_TRUE(files_equal(text(at("a")), text(at("b"))));
  EXPECT_FALSE(files_equal(text(at("a")), text(at("c"))));
  EXPECT_FALSE(files_equal(text(at("a")), text(at("d"))));
  // Two empty files are equal, having no byte that differs.
  EXPECT_TRUE(files_equal(text(at("e1")), text(at("e2"))));
  EXPECT_FALSE(files_equal(text(at("a")), text(at("none"))));
  // A file that cannot be read equals nothing, not even the same missing path, so true means that
  // both files exist.
  EXPECT_FALSE(files_equal(text(at("none")), text(at("none"))));
}

}  // namespace
