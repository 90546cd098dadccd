// User metadata and ratings written into real JPEG files, checked by reading
// the files back with exiftool; and the in-memory file object on its own.
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "image_test_util.h"
#include "ob/core/core_file.h"
#include "ob/image/image.h"
#include "ob/image/image_context.h"
#include "ob/image/image_exif.h"
#include "ob/image/image_xmpio.h"
#include "ob_test/context_fixture.h"
#include "ob_test/log_capture.h"
#include "ob_test/temp_home.h"

namespace {

class XmpTest : public ob_test::ContextFixture {};

std::string str(const buffer_t& b) {
  return std::string(reinterpret_cast<const char*>(buffer_data(b)), buffer_num_bytes(b));
}

// Every tag of the file as exiftool sees it: "group:name" -> value.
std::map<std::string, std::string> exiftool_tags(const std::string& path) {
  std::map<std::string, std::string> tags;
  const std::string command = "exiftool -a -S -G1 '" + path + "' 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return tags;
  char line[1024];
  while (fgets(line, sizeof line, pipe) != nullptr) {
    std::string l(line);
    while (!l.empty() && (l.back() == '\n' || l.back() == '\r')) l.pop_back();
    // "[Group] Name: value"
    const size_t close = l.find("] ");
    const size_t colon = l.find(": ");
    if (l.empty() || l[0] != '[' || close == std::string::npos || colon == std::string::npos) continue;
    tags[l.substr(1, close - 1) + ":" + l.substr(close + 2, colon - close - 2)] = l.substr(colon + 2);
  }
  pclose(pipe);
  return tags;
}

// The value exiftool reads for the arguments ("-n -Orientation"), as printed.
std::string exiftool_value(const std::string& path, const std::string& arguments) {
  const std::string command = "exiftool -s3 " + arguments + " '" + path + "' 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return std::string();
  std::string out;
  char line[256];
  while (fgets(line, sizeof line, pipe) != nullptr) out += line;
  pclose(pipe);
  while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
  return out;
}

// A JPEG as the program writes it: pattern pixels, orientation in APP1 Exif.
void make_jpeg(buffer_t& out) {
  image_t image;
  image_init(image);
  pixels_t px;
  pixels_init(px);
  ASSERT_TRUE(image_test::make_pixels(px, 32, 24, PIXELFORMAT_RGB, ORIENTATION_Rotate90));
  ASSERT_TRUE(image_set(image, IMAGEFORMAT_JPEG, px));
  ASSERT_TRUE(image_encode(image, out));
  pixels_free(px);
  image_free(image);
}

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> list_folder(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

void set_values(stringarray_t& values, const char* a, const char* b, const char* c, const char* d) {
  stringarray_clear(values);
  for (const char* v : {a, b, c, d}) {
    string_t s;
    string_init_cstr(s, v);
    stringarray_append(values, s);
  }
}

TEST_F(XmpTest, FieldsAndRatingReadBackByExiftool) {
  ob_test::TempHome home;
  buffer_t bytes;
  buffer_init(bytes);
  make_jpeg(bytes);
  stringarray_t values;
  stringarray_init(values);
  set_values(values, "first shot", "studio test", "(c) Quillon", "Ann");
  ASSERT_TRUE(exif_apply_metadata(bytes, values));
  // A second artist replaces the list; the other fields stay as they were.
  set_values(values, "", "", "", "Ben Example");
  ASSERT_TRUE(exif_apply_metadata(bytes, values));
  ASSERT_TRUE(exif_apply_rating(bytes, 4));
  const std::string path = home.path() + "/tagged.jpg";
  string_t p;
  string_init_cstr(p, path.c_str());
  ASSERT_TRUE(file_write(p, buffer_data(bytes), buffer_num_bytes(bytes), FILEFLAG_Write));

  // The toolkit keeps the EXIF and IPTC copies of the fields in step with the
  // XMP (the comment and the copyright live in EXIF, mirrored as dc:rights).
  std::map<std::string, std::string> tags = exiftool_tags(path);
  EXPECT_EQ(tags["ExifIFD:UserComment"], "first shot");
  EXPECT_EQ(tags["XMP-dc:Description"], "studio test");
  EXPECT_EQ(tags["IFD0:ImageDescription"], "studio test");
  EXPECT_EQ(tags["IFD0:Copyright"], "(c) Quillon");
  EXPECT_EQ(tags["XMP-dc:Rights"], "(c) Quillon");
  EXPECT_EQ(tags["XMP-dc:Creator"], "Ben Example");
  EXPECT_EQ(tags["IFD0:Artist"], "Ben Example");
  EXPECT_EQ(tags["XMP-xmp:Rating"], "4");
  for (const auto& [name, value] : tags) EXPECT_EQ(value.find("Ann"), std::string::npos) << name;
  // The program's own reader sees the comment in the rewritten EXIF block.
  exif_t summary;
  exif_init(summary);
  EXPECT_TRUE(exif_read(summary, bytes));
  EXPECT_EQ(std::string(string_cstr(summary.user_comment)), "first shot");
  EXPECT_EQ(summary.rating, 4);  // from the XMP packet
  exif_free(summary);
  // The camera's EXIF block and the picture survive the update.
  EXPECT_EQ(exif_read_orientation(buffer_data(bytes), buffer_num_bytes(bytes)), ORIENTATION_Rotate90);
  image_t decoded;
  image_init(decoded);
  EXPECT_TRUE(image_decode(decoded, bytes));
  EXPECT_EQ(image_pixelinfo(decoded).width, 32u);
  image_free(decoded);

  // A saved photo's rating is rewritten in place.
  ASSERT_TRUE(photo_write_rating(p, 2));
  tags = exiftool_tags(path);
  EXPECT_EQ(tags["XMP-xmp:Rating"], "2");
  EXPECT_EQ(tags["XMP-dc:Creator"], "Ben Example");

  string_free(p);
  stringarray_free(values);
  buffer_free(bytes);
}

// A rating replaces the photo's file through a temporary one: a hard link to
// the old file keeps the old bytes, and on a full disk (a file size limit
// stands in) the rating fails with the photo as it was and nothing else left
// in its folder. A file whose format takes no rating is left alone; a damaged
// JPEG fails.
TEST_F(XmpTest, RatingReplacesThePhotoAndAFullDiskLeavesItWhole) {
  ob_test::TempHome home;
  buffer_t bytes;
  buffer_init(bytes);
  make_jpeg(bytes);
  // Picture data well past the limit below, as a camera's photo would be.
  const std::string padding(256 * 1024, '\x5a');
  ASSERT_TRUE(buffer_append(bytes, padding.data(), padding.size()));
  const std::string folder = home.path() + "/photos", path = folder + "/shot.jpg", link_path = folder + "/link";
  std::filesystem::create_directories(folder);
  String p(path.c_str());
  ASSERT_TRUE(file_write(p, buffer_data(bytes), buffer_num_bytes(bytes), FILEFLAG_Write));
  const std::string original = read_file(path);
  ASSERT_EQ(::link(path.c_str(), link_path.c_str()), 0);
  ASSERT_EQ(photo_write_rating_file(p, 3), PHOTORATING_Written);
  EXPECT_EQ(exiftool_value(path, "-XMP-xmp:Rating"), "3");
  EXPECT_TRUE(read_file(link_path) == original) << "the old file was written in place";
  ::unlink(link_path.c_str());

  const std::string rated = read_file(path);
  std::fflush(stdout);
  const pid_t pid = ::fork();
  if (pid == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit = {64 * 1024, 64 * 1024};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(77);
    ::_exit(photo_write_rating_file(p, 5) == PHOTORATING_Failed ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "no file size limit";
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_TRUE(read_file(path) == rated) << "the photo was cut short";
  EXPECT_EQ(list_folder(folder), std::vector<std::string>{"shot.jpg"});

  const std::string text_path = folder + "/notes.txt";
  String t(text_path.c_str());
  ASSERT_TRUE(file_write(t, "plain text", 10, FILEFLAG_Write));
  ob_test::LogCapture log;
  EXPECT_EQ(photo_write_rating_file(t, 2), PHOTORATING_NotCarried);
  EXPECT_EQ(read_file(text_path), "plain text");
  // A JPEG the toolkit cannot update is a damaged photo, not a format
  // without a rating: it fails and stays as it was.
  const std::string damaged = std::string("\xFF\xD8", 2) + "garbage where the segments belong";
  const std::string damaged_path = folder + "/damaged.jpg";
  String d(damaged_path.c_str());
  ASSERT_TRUE(file_write(d, damaged.data(), damaged.size(), FILEFLAG_Write));
  EXPECT_EQ(photo_write_rating_file(d, 2), PHOTORATING_Failed);
  EXPECT_TRUE(read_file(damaged_path) == damaged);
  buffer_free(bytes);
}

// exiftool writes every property the summary reads into the XMP packet of a
// JPEG, a PNG and a TIFF file (each keeps it elsewhere); our reader finds them
// all. The JPEG's own EXIF orientation (Rotate90) wins over the packet's, as
// exiftool itself reads the file.
TEST_F(XmpTest, PropertiesWrittenByExiftoolAreRead) {
  if (std::system("command -v exiftool >/dev/null 2>&1") != 0) GTEST_SKIP() << "exiftool is not installed";
  ob_test::TempHome home;
  buffer_t jpeg;
  buffer_init(jpeg);
  make_jpeg(jpeg);
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    bool native_orientation;
  };
  const Case cases[] = {
      {"photo.jpg", std::vector<uint8_t>(buffer_data(jpeg), buffer_data(jpeg) + buffer_num_bytes(jpeg)), true},
      {"photo.png", image_test::encode(".png", image_test::smooth_bgr(40, 30)), false},
      {"photo.tif", image_test::encode(".tif", image_test::smooth_bgr(40, 30)), false},
  };
  buffer_free(jpeg);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_FALSE(c.bytes.empty());
    const std::string path = home.path() + "/" + c.name;
    {
      std::FILE* f = std::fopen(path.c_str(), "wb");
      ASSERT_NE(f, nullptr);
      std::fwrite(c.bytes.data(), 1, c.bytes.size(), f);
      std::fclose(f);
    }
    const std::string command =
        "exiftool -q -overwrite_original -XMP-exif:ExifImageWidth=5472 -XMP-exif:ExifImageHeight=3648 "
        "'-XMP-tiff:Orientation#=8' '-XMP-exif:DateTimeOriginal=2025:03:04 05:06:07' -XMP-exif:FNumber=5.6 "
        "-XMP-exif:ExposureTime=1/125 -XMP-exif:ISO=800 -XMP-exif:FocalLength=85 "
        "'-XMP-exif:UserComment=set by exiftool' -XMP-xmp:Rating=3 '" + path + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    string_t p;
    string_init_cstr(p, path.c_str());
    buffer_t bytes;
    buffer_init(bytes);
    ASSERT_TRUE(file_load(p, bytes, nullptr));
    string_free(p);
    const Orientation expected = c.native_orientation ? ORIENTATION_Rotate90 : ORIENTATION_Rotate270;
    const std::string shown = exiftool_value(path, "-n -Orientation");
    EXPECT_EQ(shown, std::to_string(orientation_to_exif(expected)));
    exif_t s;
    exif_init(s);
    EXPECT_TRUE(exif_read(s, bytes));
    EXPECT_EQ(s.width, 5472u);
    EXPECT_EQ(s.height, 3648u);
    EXPECT_EQ(s.orientation, expected);
    EXPECT_EQ(std::string(string_cstr(s.date)).substr(0, 19), "2025-03-04T05:06:07");
    EXPECT_EQ(std::string(string_cstr(s.aperture)), "5.6");
    EXPECT_EQ(std::string(string_cstr(s.exposure_time)), "1/125");
    EXPECT_EQ(std::string(string_cstr(s.iso)), "800");
    EXPECT_EQ(std::string(string_cstr(s.focal_length)), "85");
    EXPECT_EQ(std::string(string_cstr(s.user_comment)), "set by exiftool");
    EXPECT_EQ(s.rating, 3);
    exif_free(s);
    // The decoded pixels carry the same orientation as the summary.
    image_t image;
    image_init(image);
    EXPECT_TRUE(image_decode(image, bytes));
    EXPECT_EQ(image_pixelinfo(image).orientation, expected);
    image_free(image);
    buffer_free(bytes);
  }
}

// The metadata is written into JPEGs of every header layout (and a PNG), and
// the picture data after the header comes through byte for byte.
TEST_F(XmpTest, MetadataWrittenWhateverTheHeaderAndThePictureKept) {
  if (std::system("command -v exiftool >/dev/null 2>&1") != 0) GTEST_SKIP() << "exiftool is not installed";
  ob_test::TempHome home;
  buffer_t ours;
  buffer_init(ours);
  make_jpeg(ours);
  const std::vector<uint8_t> opencv = image_test::encode(".jpg", image_test::smooth_bgr(40, 30));  // APP0 JFIF
  std::vector<uint8_t> bare = opencv;  // no application segment at all
  ASSERT_EQ(bare[2], 0xFF);
  ASSERT_EQ(bare[3], 0xE0);
  bare.erase(bare.begin() + 2, bare.begin() + 4 + (bare[4] << 8 | bare[5]));
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"ours.jpg", std::vector<uint8_t>(buffer_data(ours), buffer_data(ours) + buffer_num_bytes(ours))},
      {"jfif.jpg", opencv},
      {"bare.jpg", bare},
      {"photo.png", image_test::encode(".png", image_test::smooth_bgr(40, 30))},
  };
  buffer_free(ours);
  stringarray_t values;
  stringarray_init(values);
  set_values(values, "a comment", "", "", "Cam Era");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    buffer_t bytes;
    buffer_init(bytes);
    ASSERT_TRUE(buffer_set_data(bytes, c.bytes.data(), c.bytes.size()));
    ASSERT_TRUE(exif_apply_metadata(bytes, values));
    const std::string path = home.path() + "/" + c.name;
    string_t p;
    string_init_cstr(p, path.c_str());
    ASSERT_TRUE(file_write(p, buffer_data(bytes), buffer_num_bytes(bytes), FILEFLAG_Write));
    string_free(p);
    std::map<std::string, std::string> tags = exiftool_tags(path);
    EXPECT_EQ(tags["XMP-dc:Creator"], "Cam Era");
    EXPECT_EQ(tags["ExifTool:Warning"], "");
    if (c.name[std::strlen(c.name) - 1] == 'g' && c.bytes[0] == 0xFF) {
      // Everything from the first marker that is not metadata on is unchanged.
      size_t at = 2;
      while (c.bytes[at + 1] >= 0xE0 && c.bytes[at + 1] <= 0xEF) at += 2 + (c.bytes[at + 2] << 8 | c.bytes[at + 3]);
      const std::vector<uint8_t> picture(c.bytes.begin() + at, c.bytes.end());
      const uint8_t* b = buffer_data(bytes);
      const size_t n = buffer_num_bytes(bytes);
      ASSERT_GE(n, picture.size());
      EXPECT_TRUE(std::equal(picture.begin(), picture.end(), b + n - picture.size()));
    }
    image_t decoded;
    image_init(decoded);
    EXPECT_TRUE(image_decode(decoded, bytes));
    EXPECT_GT(image_pixelinfo(decoded).width, 0u);
    image_free(decoded);
    buffer_free(bytes);
  }
  stringarray_free(values);
}

// A transfer thread keeps its image scratch open: each tagged photo is written
// into the thread's kept block. A photo still held keeps its bytes while the
// next is written, every photo's bytes are those written without the scratch
// (a second edit of a tagged photo too), and once no photo holds the block the
// next one is written into it again instead of a new one.
TEST_F(XmpTest, PhotosInARowWithTheScratchOpen) {
  buffer_t ours;
  buffer_init(ours);
  make_jpeg(ours);
  const std::vector<uint8_t> first(buffer_data(ours), buffer_data(ours) + buffer_num_bytes(ours));
  buffer_free(ours);
  const std::vector<uint8_t> second = image_test::encode(".jpg", image_test::smooth_bgr(40, 30));
  stringarray_t values;
  stringarray_init(values);
  set_values(values, "a comment", "a description", "(c) us", "Cam Era");
  // The bytes of a photo tagged (and then rated) with no scratch open.
  auto tagged = [&](const std::vector<uint8_t>& photo, bool rate, buffer_t& out) {
    buffer_init(out);
    ASSERT_TRUE(buffer_set_data(out, photo.data(), photo.size()));
    ASSERT_TRUE(exif_apply_metadata(out, values));
    if (rate) {
      ASSERT_TRUE(exif_apply_rating(out, 4));
    }
  };
  buffer_t want_first, want_second, want_rated;
  tagged(first, false, want_first);
  tagged(second, false, want_second);
  tagged(first, true, want_rated);
  ASSERT_NE(str(want_first), std::string(first.begin(), first.end()));

  ImageContext(true).openScratch();
  buffer_t a, b, c;
  tagged(first, false, a);
  const uint8_t* block = buffer_data(a);
  tagged(second, false, b);
  EXPECT_NE(buffer_data(b), block) << "a photo still held is not written over";
  EXPECT_EQ(str(a), str(want_first));
  EXPECT_EQ(str(b), str(want_second));
  block = buffer_data(b);
  buffer_free(a);
  buffer_free(b);
  tagged(second, false, a);
  EXPECT_EQ(buffer_data(a), block) << "the thread's block is used again once nobody holds it";
  EXPECT_EQ(str(a), str(want_second));
  buffer_free(a);
  tagged(first, true, c);
  EXPECT_EQ(str(c), str(want_rated));
  buffer_free(c);
  ImageContext(true).closeScratch();

  buffer_free(want_first);
  buffer_free(want_second);
  buffer_free(want_rated);
  stringarray_free(values);
}

TEST_F(XmpTest, NothingToWriteLeavesBytesAlone) {
  buffer_t bytes;
  buffer_init(bytes);
  make_jpeg(bytes);
  const std::string before = str(bytes);
  stringarray_t values;
  stringarray_init(values);
  set_values(values, "", "", "", "");
  EXPECT_TRUE(exif_apply_metadata(bytes, values));
  EXPECT_EQ(str(bytes), before);
  stringarray_free(values);
  buffer_free(bytes);
}

TEST_F(XmpTest, FailedWriteLeavesBytesUnchanged) {
  ob_test::LogCapture log;
  const char garbage[] = "not a photo at all, just some text that no format handler takes";
  buffer_t bytes;
  buffer_init(bytes);
  ASSERT_TRUE(buffer_set_data(bytes, garbage, sizeof garbage));
  stringarray_t values;
  stringarray_init(values);
  set_values(values, "x", "", "", "");
  EXPECT_FALSE(exif_apply_metadata(bytes, values));
  EXPECT_FALSE(exif_apply_rating(bytes, 3));
  EXPECT_EQ(str(bytes), std::string(garbage, sizeof garbage));
  EXPECT_TRUE(log.has("failed to modify XMP data"));
  EXPECT_TRUE(log.has("failed to write rating to XMP data"));
  string_t missing;
  string_init_cstr(missing, "/nonexistent/photo.jpg");
  EXPECT_FALSE(photo_write_rating(missing, 1));
  EXPECT_TRUE(log.has("failed to load photo for rating update: /nonexistent/photo.jpg"));
  stringarray_free(values);
  buffer_free(bytes);
}

TEST_F(XmpTest, FieldTable) {
  ASSERT_EQ(exif_num_metadata_fields(), 4u);
  EXPECT_STREQ(exif_metadata_field(0), "UserComment");
  EXPECT_STREQ(exif_metadata_field(1), "ImageDescription");
  EXPECT_STREQ(exif_metadata_field(2), "Copyright");
  EXPECT_STREQ(exif_metadata_field(3), "Artist");
  ob_test::LogCapture log;
  EXPECT_STREQ(exif_metadata_field(4), "");
  EXPECT_EQ(log.asserts().size(), 1u);
}

// --- the in-memory file ------------------------------------------------------

TEST_F(XmpTest, MemoryFileReadsAndSharesUntilWritten) {
  const char text[] = "0123456789";
  buffer_t source;
  buffer_init(source);
  ASSERT_TRUE(buffer_set_data(source, text, 10));
  XmpMemoryIO io(source);
  EXPECT_EQ(buffer_data(io.bytes()), buffer_data(source));  // no copy for reading
  char out[8] = {};
  EXPECT_EQ(io.Read(out, 4, false), 4u);
  EXPECT_EQ(std::string(out, 4), "0123");
  io.Seek(8, XmpMemoryIO::SeekFromStart);
  EXPECT_EQ(io.Read(out, 4, false), 2u);
  io.Seek(8, XmpMemoryIO::SeekFromStart);
  EXPECT_THROW(io.Read(out, 4, true), std::out_of_range);
  io.Seek(-3, XmpMemoryIO::SeekFromEnd);
  io.Write("abcde", 5);
  EXPECT_EQ(str(io.bytes()), "0123456abcde");
  EXPECT_EQ(str(source), "0123456789");  // the caller's bytes never change
  EXPECT_EQ(io.position(), 12);
  buffer_free(source);
}

TEST_F(XmpTest, MemoryFileSeekAndTruncate) {
  XmpMemoryIO io;
  io.Write("abcdef", 6);
  EXPECT_EQ(io.Seek(10, XmpMemoryIO::SeekFromEnd), 16);
  EXPECT_EQ(io.Length(), 16);
  EXPECT_EQ(io.Seek(-6, XmpMemoryIO::SeekFromCurrent), 10);
  EXPECT_THROW(io.Seek(-11, XmpMemoryIO::SeekFromCurrent), std::out_of_range);
  EXPECT_THROW(io.Seek(0, 3), std::invalid_argument);
  EXPECT_EQ(io.position(), 10);
  io.Truncate(4);
  EXPECT_EQ(io.Length(), 4);
  EXPECT_EQ(io.position(), 4);
  EXPECT_THROW(io.Truncate(5), std::out_of_range);
  EXPECT_THROW(io.Truncate(-1), std::out_of_range);
  io.Truncate(0);
  EXPECT_EQ(io.Length(), 0);
  EXPECT_EQ(io.position(), 0);
}

TEST_F(XmpTest, MemoryFileTemporary) {
  XmpMemoryIO io;
  io.Write("old file", 8);
  XmpMemoryIO* temp = io.DeriveTemp();
  EXPECT_EQ(temp->Length(), 0);
  EXPECT_THROW(io.DeriveTemp(), std::invalid_argument);
  temp->Write("rewritten", 9);
  io.AbsorbTemp();
  EXPECT_EQ(str(io.bytes()), "rewritten");
  EXPECT_EQ(io.position(), 8);
  io.Write("N", 1);  // still writable after taking the temporary's block
  EXPECT_EQ(str(io.bytes()), "rewritteN");
  XmpMemoryIO* second = io.DeriveTemp();
  second->Write("x", 1);
  io.DeleteTemp();
  EXPECT_EQ(str(io.bytes()), "rewritteN");
}

}  // namespace
