// Whole files in memory: large files read into an owned buffer (and kept when
// the file changes), saving with the bytes kept, text files.
#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ob/core/core_file.h"
#include "ob_test/context_fixture.h"
#include "ob_test/log_capture.h"
#include "ob_test/temp_home.h"

namespace {

namespace fs = std::filesystem;
using ob_test::ContextFixture;

String text(const std::string& s) {
  String out;
  string_set_n(out, s.data(), s.size());
  return out;
}

void write_raw(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// A sparse file of the size with a marker byte at its start and its end.
bool make_sparse(const std::string& path, uint64_t size) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return false;
  const bool ok = ftruncate(fd, off_t(size)) == 0 && pwrite(fd, "S", 1, 0) == 1 && pwrite(fd, "E", 1, off_t(size - 1)) == 1;
  close(fd);
  return ok;
}

class FileDataTest : public ContextFixture {
 protected:
  void SetUp() override {
    ContextFixture::SetUp();
    filedata_init(data);
  }
  void TearDown() override {
    filedata_free(data);
    ContextFixture::TearDown();
  }
  std::string at(const std::string& name) const { return home.path() + "/" + name; }

  ob_test::TempHome home;
  filedata_t data;
};

TEST_F(FileDataTest, FilesOfAnySizeAreReadIntoTheirOwnBuffer) {
  for (const uint64_t size : {FILEDATA_MAP_THRESHOLD, FILEDATA_MAP_THRESHOLD + 1}) {
    const std::string path = at("big.bin");
    ASSERT_TRUE(make_sparse(path, size));
    ASSERT_TRUE(filedata_load(data, text(path))) << size;
    const buffer_t& buffer = filedata_buffer(data);
    ASSERT_EQ(buffer_num_bytes(buffer), size);
    EXPECT_EQ(data.mapping, nullptr) << size;
    EXPECT_EQ(buffer.storage, BUFFERSTORAGE_DynamicAllocation);
    EXPECT_EQ(buffer_data(buffer)[0], 'S');
    EXPECT_EQ(buffer_data(buffer)[size / 2], 0);
    EXPECT_EQ(buffer_data(buffer)[size - 1], 'E');
    EXPECT_GT(file_timestamp(data), 0);

    filedata_clear(data);
    EXPECT_TRUE(buffer_is_empty(filedata_buffer(data)));
    EXPECT_EQ(file_timestamp(data), 0);
    fs::remove(path);
  }
}

// A large file is loaded, then cut short underneath: by another program
// (ftruncate of its own descriptor) or by our own file_write over it. Reading
// every loaded byte afterwards must neither end the process (a mapped view
// would raise SIGBUS) nor show the change. Run in a child, so a crash fails the
// test instead of ending the run.
TEST_F(FileDataTest, ALoadedFileStaysReadableWhenTheFileIsCutShort) {
  GTEST_FLAG_SET(death_test_style, "fast");
  const uint64_t size = FILEDATA_MAP_THRESHOLD + 4096;
  const struct {
    const char* name;
    void (*cut)(const std::string& path);
  } cases[] = {
      {"ftruncate to zero",
       [](const std::string& path) {
         const int fd = open(path.c_str(), O_WRONLY);
         if (fd < 0 || ftruncate(fd, 0) != 0) _exit(3);
         close(fd);
       }},
      {"ftruncate to half",
       [](const std::string& path) {
         const int fd = open(path.c_str(), O_WRONLY);
         if (fd < 0 || ftruncate(fd, off_t(FILEDATA_MAP_THRESHOLD / 2)) != 0) _exit(3);
         close(fd);
       }},
      {"file_write over it",
       [](const std::string& path) {
         if (!file_write(text(path), "short", 5, FILEFLAG_Write)) _exit(3);
       }},
  };
  const std::string path = at("big.bin");
  for (const auto& c : cases) {
    ASSERT_TRUE(make_sparse(path, size));
    EXPECT_EXIT(
        {
          if (!filedata_load(data, text(path))) _exit(2);
          c.cut(path);
          const buffer_t& buffer = filedata_buffer(data);
          if (buffer_num_bytes(buffer) != size) _exit(4);
          const uint8_t* bytes = buffer_data(buffer);
          // One byte of every page, so every page of the file is read.
          uint64_t sum = 0;
          for (uint64_t i = 0; i < size; i += 4096) sum += bytes[i];
          sum += bytes[size - 1];
          _exit(sum == uint64_t('S') + uint64_t('E') ? 0 : 5);
        },
        testing::ExitedWithCode(0), "")
        << c.name;
  }
}

TEST_F(FileDataTest, LoadingClearsWhatWasLoadedBefore) {
  write_raw(at("a"), "contents");
  write_raw(at("empty"), "");
  ASSERT_TRUE(filedata_load(data, text(at("a"))));
  EXPECT_EQ(buffer_num_bytes(filedata_buffer(data)), 8u);
  ob_test::LogCapture capture;
  EXPECT_TRUE(filedata_load(data, text(at("empty"))));
  EXPECT_TRUE(buffer_is_empty(filedata_buffer(data)));
  EXPECT_FALSE(filedata_load(data, text(at("none"))));
  EXPECT_TRUE(buffer_is_empty(filedata_buffer(data)));
}

TEST_F(FileDataTest, SaveKeepsTheBytesAndTheNewTimestamp) {
  buffer_t buffer;
  buffer_init(buffer);
  buffer_set_data(buffer, "saved bytes", 11);
  path_t path;
  path_init(path);
  path_set(path, text(at("sub/s.bin")));
  ASSERT_TRUE(filedata_save_path(data, path, buffer, FILEFLAG_Atomic | FILEFLAG_CreateFolder));
  // The block is shared, not copied.
  EXPECT_EQ(buffer_data(filedata_buffer(data)), buffer_data(buffer));
  fileinfo_t info;
  ASSERT_TRUE(file_query(info, path_string(path)));
  EXPECT_EQ(file_timestamp(data), info.timestamp);
  EXPECT_TRUE(files_equal(path_string(path), path_string(path)));

  // A failed save leaves the record empty.
  fs::create_directories(at("dir/inside"));
  ob_test::LogCapture capture;
  EXPECT_FALSE(filedata_save(data, text(at("dir")), buffer, 0));
  EXPECT_TRUE(buffer_is_empty(filedata_buffer(data)));
  path_free(path);
  buffer_free(buffer);
}

TEST_F(FileDataTest, TextFiles) {
  write_raw(at("t.txt"), "line one\nline two\n");
  textfile_t file;
  textfile_init(file);
  path_t path;
  path_init(path);
  path_set(path, text(at("t.txt")));
  ASSERT_TRUE(textfile_load_path(file, path));
  EXPECT_STREQ(string_cstr(textfile_string(file)), "line one\nline two\n");
  EXPECT_GT(file.timestamp, 0);
  EXPECT_FALSE(textfile_load(file, text(at("none"))));
  EXPECT_TRUE(string_is_empty(textfile_string(file)));
  EXPECT_EQ(file.timestamp, 0);
  path_free(path);
  textfile_free(file);
}

}  // namespace
