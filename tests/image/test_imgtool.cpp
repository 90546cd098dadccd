// The imgtool program on files made here: a JPEG of our encoder (EXIF
// orientation 6), a PNG, a DNG with a JPEG preview and a synthetic CR3. Every
// level file it writes passes `jpeginfo -c`, and exiftool reads back the
// metadata it wrote.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cr3_builder.h"
#include "dng_builder.h"
#include "image_test_util.h"
#include "ob/image/image.h"
#include "ob_test/context_fixture.h"
#include "ob_test/temp_home.h"

namespace {

namespace fs = std::filesystem;

// Drives the imgtool executable through the shell and judges it by exit status and printed text.
// The fixture finds the binary, writes one photo in four formats into a temporary home, and leaves
// the paths in tool_ and dir_. The tests pass a command line to tool(), which hands it to run(),
// and then search the returned Outcome with has(). Fixtures are rebuilt for every test, so one
// that rewrites its files does not affect the next.
struct Outcome {
  int status;
  std::string output;
};

// Merges stderr into the captured text, so a failed expectation can print the tool's own error
// message. The status is the exit code, or -1 when the pipe could not be opened or the process did
// not exit normally, which no expected status here equals.
Outcome run(const std::string& command) {
  Outcome r{-1, ""};
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return r;
  char line[1024];
  while (fgets(line, sizeof line, pipe) != nullptr) r.output += line;
  // The loop has read to end of file by now, so the child cannot be left blocked on a full pipe
  // while pclose waits for it.
  const int status = pclose(pipe);
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

// The appended newline ties the match to the end of a line: "rating: 4" is not found in "rating:
// 45". The start is not tied, so text may precede it on the line.
bool has(const std::string& text, const std::string& line) { return text.find(line + "\n") != std::string::npos; }

// The stream is a temporary that closes at the end of the statement, so the bytes are flushed
// before a test starts the tool on the file.
void write_file(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

class ImgtoolTest : public ob_test::ContextFixture {
 protected:
  void SetUp() override {
    ContextFixture::SetUp();
    const char* binary = std::getenv("OB_BINARY_DIR");
    tool_ = std::string(binary != nullptr ? binary : ".") + "/tools/imgtool/imgtool";
    // A skip here returns before home_ is made, and the test body does not run. TearDown still
    // does, so it must cope with a null home_.
    if (!fs::exists(tool_)) GTEST_SKIP() << "imgtool is not built: " << tool_;
    home_ = std::make_unique<ob_test::TempHome>();
    dir_ = home_->path();
    // Our own encoder writes the orientation marker (Rotate90: EXIF 6).
    pixels_t px;
    pixels_init(px);
    ASSERT_TRUE(image_test::make_pixels(px, 640, 480, PIXELFORMAT_RGB, ORIENTATION_Rotate90));
    image_t image;
    image_init(image);
    ASSERT_TRUE(image_set(image, IMAGEFORMAT_JPEG, px));
    buffer_t out;
    buffer_init(out);
    ASSERT_TRUE(image_encode(image, out));
    // The vector copies the encoded bytes, and the write is finished before the buffer, image and
    // pixels are freed below.
    write_file(dir_ + "/photo.jpg", std::vector<uint8_t>(buffer_data(out), buffer_data(out) + buffer_num_bytes(out)));
    buffer_free(out);
    image_free(image);
    pixels_free(px);
    write_file(dir_ + "/photo.png", image_test::encode(".png", image_test::smooth_bgr(300, 200)));
    const std::vector<uint8_t> preview = image_test::encode(".jpg", image_test::smooth_bgr(160, 120));
    // The decode test expects the size of this preview, 160x120, and EXIF orientation 8 back from
    // the DNG.
    write_file(dir_ + "/photo.dng", dng_test::dng_file(preview, 160, 120, 8, true));
    write_file(dir_ + "/photo.cr3", cr3_test::cr3_file({image_test::encode(".jpg", image_test::smooth_bgr(96, 64))}, {}));
  }
  // Undoes SetUp in reverse: the temporary home goes before the base fixture. The reset does
  // nothing when SetUp skipped.
  void TearDown() override {
    home_.reset();
    ContextFixture::TearDown();
  }
  // Only the program path is quoted here. The arguments reach the shell as they are, so callers
  // put their own quotes around paths.
  Outcome tool(const std::string& arguments) { return run("'" + tool_ + "' " + arguments); }

  std::string tool_, dir_;
  std::unique_ptr<ob_test::TempHome> home_;
};

TEST_F(ImgtoolTest, DecodesEveryKindOfFile) {
  struct Case {
    const char* file;
    const char* format;
    const char* size;
    const char* orientation;
  };
  // A format printed as Unknown is not a failure: the PNG must still decode with status 0. Both
  // raw files report the size of their embedded JPEG.
  const Case cases[] = {
      {"photo.jpg", "JPEG", "640x480", "Rotate90 (EXIF 6)"},
      {"photo.png", "Unknown", "300x200", "Unknown"},
      {"photo.dng", "Raw", "160x120", "Rotate270 (EXIF 8)"},
      {"photo.cr3", "Raw", "96x64", "Unknown"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const Outcome r = tool("decode '" + dir_ + "/" + c.file + "'");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(has(r.output, std::string("format: ") + c.format)) << r.output;
    EXPECT_TRUE(has(r.output, std::string("size: ") + c.size)) << r.output;
    EXPECT_TRUE(has(r.output, std::string("orientation: ") + c.orientation)) << r.output;
  }
}

TEST_F(ImgtoolTest, InfoShowsSizeOrientationAndCaptureSummary) {
  Outcome r = tool("info '" + dir_ + "/photo.dng'");
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_TRUE(has(r.output, "format: Raw")) << r.output;
  EXPECT_TRUE(has(r.output, "orientation: Rotate270 (EXIF 8)")) << r.output;
  EXPECT_TRUE(has(r.output, "aperture: 2.8")) << r.output;
  EXPECT_TRUE(has(r.output, "exposure time: 1/250")) << r.output;
  EXPECT_TRUE(has(r.output, "focal length: 50")) << r.output;
  r = tool("info '" + dir_ + "/photo.jpg'");
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_TRUE(has(r.output, "size: 640x480")) << r.output;
  EXPECT_TRUE(has(r.output, "property tiff:Orientation = 6")) << r.output;
}

TEST_F(ImgtoolTest, LevelFilesPassJpeginfo) {
  // command -v is answered by the shell itself, with a nonzero status when the program is not
  // found.
  if (run("command -v jpeginfo").status != 0) GTEST_SKIP() << "jpeginfo is not installed";
  for (const char* file : {"photo.jpg", "photo.png", "photo.dng", "photo.cr3"}) {
    SCOPED_TRACE(file);
    const Outcome r = tool("levels '" + dir_ + "/" + file + "' --cache '" + dir_ + "/cache' --max 256");
    EXPECT_EQ(r.status, 0) << r.output;
    // "level L: WxH path" lines; every listed file must decode cleanly.
    std::istringstream lines(r.output);
    std::string files;
    int count = 0;
    for (std::string line; std::getline(lines, line);) {
      if (line.rfind("level ", 0) != 0) continue;
      // The path is taken from the first space followed by a slash, so it must be absolute. In
      // "level 0: 256x192 /a/b.jpg" the match is at 16 and the path starts at 17. It runs to the
      // end of the line, so spaces in it survive.
      const size_t path = line.find(" /");
      ASSERT_NE(path, std::string::npos) << line;
      files += " '" + line.substr(path + 1) + "'";
      ++count;
    }
    // Without at least one file, the jpeginfo call below would have nothing to check.
    EXPECT_GE(count, 1) << r.output;
    const std::string stem = fs::path(file).stem().string();
    EXPECT_TRUE(fs::exists(dir_ + "/cache/histogram/" + stem + "_h.json")) << r.output;
    const Outcome check = run("jpeginfo -c" + files);
    EXPECT_EQ(check.status, 0) << check.output;
    EXPECT_EQ(check.output.find("WARNING"), std::string::npos) << check.output;
    EXPECT_EQ(check.output.find("ERROR"), std::string::npos) << check.output;
  }
  // 640 x 480 fitted into 256: level 0, then halves while a side exceeds 32.
  const Outcome r = tool("levels '" + dir_ + "/photo.jpg' --cache '" + dir_ + "/cache2' --max 256");
  EXPECT_NE(r.output.find("level 0: 256x192 "), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("level 2: 64x48 "), std::string::npos) << r.output;
  EXPECT_EQ(r.output.find("level 3:"), std::string::npos) << r.output;
}

TEST_F(ImgtoolTest, MetadataIsReadBackByExiftoolAndByInfo) {
  if (run("command -v exiftool").status != 0) GTEST_SKIP() << "exiftool is not installed";
  for (const char* file : {"photo.jpg", "photo.png"}) {
    SCOPED_TRACE(file);
    const std::string path = dir_ + "/" + file;
    Outcome r = tool("meta '" + path +
                 "' --comment 'first frame' --description 'studio test' --copyright '(c) Quillon' "
                 "--artist 'Ann Example' --rating 4");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(has(r.output, "Artist: Ann Example")) << r.output;
    // In a JPEG the toolkit keeps the comment in the EXIF block, elsewhere in
    // the XMP packet.
    const Outcome tags = run("exiftool -s -s -s -UserComment -XMP-dc:Description -XMP-dc:Rights "
                             "-XMP-dc:Creator -XMP-xmp:Rating '" + path + "'");
    // Three -s options print bare values, in the order the tags are named. An exact comparison
    // therefore also fails on a missing tag or an extra warning, since stderr is merged in.
    EXPECT_EQ(tags.output, "first frame\nstudio test\n(c) Quillon\nAnn Example\n4\n");
    r = tool("info '" + path + "'");
    EXPECT_TRUE(has(r.output, "user comment: first frame")) << r.output;
    EXPECT_TRUE(has(r.output, "rating: 4")) << r.output;
    r = tool("decode '" + path + "'");
    EXPECT_EQ(r.status, 0) << "the picture survives: " << r.output;
  }
}

TEST_F(ImgtoolTest, WrongArgumentsAndUnreadableFiles) {
  // Status 2 stands for a command line the tool refuses, such as an unknown command, a rating of 6
  // or an option without its value. Status 1 stands for a valid command whose file cannot be read.
  const struct {
    std::string arguments;
    int status;
  } cases[] = {
      {"", 2},
      {"decode", 2},
      {"resize '" + dir_ + "/photo.jpg'", 2},
      {"meta '" + dir_ + "/photo.jpg' --rating 6", 2},
      {"levels '" + dir_ + "/photo.jpg' --max", 2},
      {"decode '" + dir_ + "/missing.jpg'", 1},
      {"info '" + dir_ + "/missing.jpg'", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments);
    EXPECT_EQ(tool(c.arguments).status, c.status);
  }
  // This file exists and can be opened but holds no picture, and it must give the same status as a
  // missing one.
  write_file(dir_ + "/noise.bin", std::vector<uint8_t>(64, 0x5A));
  EXPECT_EQ(tool("decode '" + dir_ + "/noise.bin'").status, 1);
  EXPECT_EQ(tool("levels '" + dir_ + "/noise.bin'").status, 1);
}

}  // namespace
