// What a download held in memory writes besides the photo, with real files in
// the test's temporary folders: the metadata mappings tagged into the saved
// file, the preview levels and histogram in the thread's cache folder (from the
// saved file when the setting asks, from the scan's decoded image otherwise)
// and the barcode scan's call point with a stand-in scanner.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "ob/core/core_config.h"
#include "ob/core/core_pixels.h"
#include "ob/image/image_context.h"
#include "ob/image/image_photofile.h"
#include "ob/mtp/mtp_budget.h"
#include "ob/mtp/mtp_context.h"
#include "ob/mtp/mtp_object.h"
#include "ob/mtp/mtp_ptpcodes.h"
#include "barcode_test_util.h"
#include "ob_test/log_capture.h"
#include "session_fixture.h"

using namespace session_test;
namespace fs = std::filesystem;

namespace {

std::vector<uint8_t> read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool contains(const std::vector<uint8_t>& bytes, const std::string& text) {
  return std::search(bytes.begin(), bytes.end(), text.begin(), text.end()) != bytes.end();
}

// A JPEG of 256 x 192 pixels (or another size).
std::vector<uint8_t> jpeg(uint32_t width = 256, uint32_t height = 192) {
  pixels_t px;
  pixels_init(px);
  uint32_t stride = 0;
  uint8_t* p = nullptr;
  std::vector<uint8_t> out;
  if (pixels_alloc(px, width, height, PIXELFORMAT_RGBA, ORIENTATION_None) && pixels_lock(px, nullptr, &stride, &p)) {
    for (uint32_t i = 0; i < stride * height; ++i) p[i] = uint8_t(i * 7);
    pixels_unlock(px);
    buffer_t b;
    buffer_init(b);
    if (ImageContext(true).encode(IMAGEFORMAT_JPEG, px, b)) out.assign(b.data, b.data + b.num_bytes);
    buffer_free(b);
  }
  pixels_free(px);
  return out;
}

// The camera service's side as a test sets it.
struct Service {
  static bool& add() { static bool v = false; return v; }
  static std::map<std::string, std::string>& mappings() { static std::map<std::string, std::string> m; return m; }
  static bool& scan() { static bool v = false; return v; }
  static int& renames() { static int n = 0; return n; }

  static bool add_metadata() { return add(); }
  static void metadata_mapping(const string_t& field, string_t& out) {
    auto it = mappings().find(str(field));
    string_set_cstr(out, it == mappings().end() ? "" : it->second.c_str());
  }
  static void expand_metadata(const camera_t&, const ob::PhotoRecord& photo, const string_t& mapping, string_t& out) {
    string_set_cstr(out, ("value of " + str(mapping) + " for " + str(photo.original_name)).c_str());
  }
  static bool barcode_settings(const camera_t&, bool& restrict_formats, string_t& formats) {
    restrict_formats = true;
    string_set_cstr(formats, "QRCode");
    return scan();
  }
  static void rename(camera_t&, ob::PhotoRecord& photo) {
    ++renames();
    string_set_cstr(photo.computed_name, ("CODE_" + str(photo.barcode_info) + ".JPG").c_str());
  }
  static const mtpsessionsettings_t* table() {
    static const mtpsessionsettings_t t = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                           TestFolders::name, TestFolders::download_path,
                                           TestFolders::fallback_path, add_metadata, metadata_mapping,
                                           expand_metadata, barcode_settings, rename};
    return &t;
  }
};

// The stand-in scanner: records what it was given, finds "A-123".
struct Scanner {
  static int& calls() { static int n = 0; return n; }
  static uint32_t& width() { static uint32_t w = 0; return w; }
  static std::string& formats() { static std::string f; return f; }
  static bool scan(const image_t& image, bool restrict_formats, const string_t& f, mtpbarcode_t& found) {
    ++calls();
    width() = image_is_valid(image) ? image.pixels.format.width : 0;
    formats() = restrict_formats ? str(f) : "";
    string_set_cstr(found.text, "A-123");
    string_set_cstr(found.format, "QRCode");
    found.location = rect{{1, 2}, {3, 4}};
    return true;
  }
};

class DownloadFinish : public SessionFixture {
 protected:
  void SetUp() override {
    SessionFixture::SetUp();
    Service::add() = false;
    Service::mappings().clear();
    Service::scan() = false;
    Service::renames() = 0;
    Scanner::calls() = 0;
    mtpdevice_set_session_settings(Service::table());
    cache = fs::path(TestFolders::download()).parent_path() / "cache";
    folder_t f;
    folder_init(f);
    folder_set(f, text(cache.string()));
    ob::MtpContext(true).setCacheFolder(f);
    folder_free(f);
    cache_images.init(CONFIGKEY_CacheImages);
  }
  void TearDown() override {
    mtpobject_set_barcode_scanner(nullptr);
    cache_images.set("false"_str);
    cache_images.reset();
    SessionFixture::TearDown();
  }
  static String text(const std::string& s) {
    String t;
    string_set_std(t, s);
    return t;
  }
  // Downloads a new JPEG named `name` and returns its object.
  mtpobject_t* download(const std::string& name, const std::vector<uint8_t>& bytes) {
    const uint32_t h = cam->add_object(name, bytes);
    EXPECT_TRUE(mtpdevice_add_object(dev, h, false));
    for (int i = 0; i < 8 && !array_is_empty(dev.pending_downloads); ++i) mtpdevice_download_step(dev);
    return *array_at(dev.objects_list, array_size(dev.objects_list) - 1);
  }
  bool cached(const mtpobject_t& o) {
    const std::string uuid = str(o.photo.uuid);
    return fs::exists(cache / "1" / (uuid + "_1.jpeg")) && fs::exists(cache / "histogram" / (uuid + "_h.json"));
  }

  fs::path cache;
  Config cache_images;
};

TEST_F(DownloadFinish, MetadataMappingsAreWrittenIntoTheSavedPhotoWhenTheOptionIsOn) {
  struct Case {
    bool add;
    std::map<std::string, std::string> mappings;
    bool tagged;
  } cases[] = {
      {false, {{"UserComment", "SessionName"}}, false},  // option off
      {true, {}, false},                                 // nothing mapped
      {true, {{"UserComment", "SessionName"}, {"Artist", "CameraName"}}, true},
  };
  connect();
  const std::vector<uint8_t> camera_bytes = jpeg();
  ASSERT_GT(camera_bytes.size(), 100u);
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(n);
    Service::add() = c.add;
    Service::mappings() = c.mappings;
    const std::string name = "IMG_" + std::to_string(++n) + ".JPG";
    mtpobject_t* o = download(name, camera_bytes);
    ASSERT_TRUE(o->is_saved);
    const std::vector<uint8_t> saved = read_file(str(o->photo.filename));
    EXPECT_EQ(o->photo.num_bytes, saved.size());
    String hash;
    ASSERT_TRUE(photo_hash_file(hash, o->photo.filename));
    EXPECT_EQ(str(o->photo.hash), str(hash));  // the hash is of the file as saved
    if (!c.tagged) {
      EXPECT_EQ(saved, camera_bytes);
      continue;
    }
    EXPECT_NE(saved, camera_bytes);
    EXPECT_TRUE(contains(saved, "value of SessionName for " + name));
    EXPECT_TRUE(contains(saved, "value of CameraName for " + name));
  }
}

// A photo of a format the XMP toolkit does not write (a HEIF still) is saved
// as the camera sent it, and the log names the photo and why its mappings
// were left out, instead of an error naming neither.
TEST_F(DownloadFinish, MetadataMappingsLeftOutOfAnUnwrittenFormatAreSaidNamingThePhoto) {
  auto box = [](const char* type, std::vector<uint8_t> body) {
    const uint32_t n = uint32_t(body.size() + 8);
    std::vector<uint8_t> out = {uint8_t(n >> 24), uint8_t(n >> 16), uint8_t(n >> 8), uint8_t(n)};
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), body.begin(), body.end());
    return out;
  };
  std::vector<uint8_t> heif = box("ftyp", {'h', 'e', 'i', 'c', 0, 0, 0, 0, 'm', 'i', 'f', '1', 'h', 'e', 'i', 'c'});
  const std::vector<uint8_t> mdat = box("mdat", std::vector<uint8_t>(64, 7));
  heif.insert(heif.end(), mdat.begin(), mdat.end());
  connect();
  Service::add() = true;
  Service::mappings() = {{"Artist", "CameraName"}};
  ob_test::LogCapture log;
  mtpobject_t* o = download("STILL.HEIC", heif);
  ASSERT_TRUE(o->is_saved);
  EXPECT_EQ(read_file(str(o->photo.filename)), heif);
  EXPECT_EQ(o->photo.num_bytes, heif.size());
  EXPECT_EQ(log.count_containing("metadata mappings not written into the photo " + str(o->photo.computed_name) +
                                 ": "),
            1u);
  EXPECT_EQ(log.count_containing("its format is not one"), 2u);  // the check's line and ours
}

TEST_F(DownloadFinish, PreviewLevelsFollowTheCacheSettingOrTheScansDecodedImage) {
  struct Case {
    const char* cache_images;
    bool scanner;
    bool scan_applies;
    bool cached;
    int scans;
  } cases[] = {
      {"false", false, false, false, 0},  // nothing asks for levels
      {"true", false, false, true, 0},    // built from the saved bytes
      {"false", true, false, false, 0},   // a scanner, but not for this camera
      {"false", true, true, true, 1},     // built from the image decoded for the scan
  };
  connect();
  const std::vector<uint8_t> camera_bytes = jpeg();
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(n);
    cache_images.set(text(c.cache_images));
    mtpobject_set_barcode_scanner(c.scanner ? Scanner::scan : nullptr);
    Service::scan() = c.scan_applies;
    Scanner::calls() = 0;
    Service::renames() = 0;
    mtpobject_t* o = download("IMG_" + std::to_string(++n) + ".JPG", camera_bytes);
    ASSERT_TRUE(o->is_saved);
    EXPECT_EQ(cached(*o), c.cached);
    EXPECT_EQ(Scanner::calls(), c.scans);
    EXPECT_EQ(o->photo.is_scanned, c.scans != 0);
    if (c.scans == 0) {
      EXPECT_TRUE(string_is_empty(o->photo.barcode_info));
      continue;
    }
    // The scanner saw the decoded photo with the camera's format settings; the
    // barcode is stored and names the saved file.
    EXPECT_EQ(Scanner::width(), 256u);
    EXPECT_EQ(Scanner::formats(), "QRCode");
    EXPECT_EQ(str(o->photo.barcode_info), "A-123");
    EXPECT_EQ(str(o->photo.barcode_format), "QRCode");
    EXPECT_EQ(o->photo.barcode_location.right_bottom.x, 3.0f);
    EXPECT_EQ(Service::renames(), 1);
    EXPECT_EQ(str(o->photo.name), "CODE_A-123.JPG");
  }
}

// A photo saved again under its uuid finds the levels of its earlier file:
// downloaded again after its file went, or re-shot (the camera's new file
// takes the photo's place). Those go first, so the new pyramid is built
// afresh and none of the earlier levels stays beside it; a photo streamed to
// its file keeps none of them for the display to show.
TEST_F(DownloadFinish, APhotoSavedAgainDropsTheLevelsOfItsEarlierFile) {
  struct Case {
    const char* what;
    bool reshoot;
    uint32_t width, height;  // of the new file
    bool streamed;
    bool level2;  // 256 x 192 has levels 1 and 2, 128 x 96 only level 1
  } cases[] = {
      {"downloaded again", false, 256, 192, false, true},
      {"re-shot, a smaller photo", true, 128, 96, false, false},
      {"re-shot, streamed to its file", true, 256, 192, true, false},
  };
  connect();
  dev.download_chunk = 1000;
  cache_images.set("true"_str);
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    mtpobject_t* o = download("IMG_" + std::to_string(++n) + ".JPG", jpeg());
    ASSERT_TRUE(o->is_saved);
    ASSERT_TRUE(cached(*o));
    const std::string uuid = str(o->photo.uuid);
    const fs::path level1 = cache / "1" / (uuid + "_1.jpeg"), level2 = cache / "2" / (uuid + "_2.jpeg");
    const std::vector<uint8_t> earlier = read_file(level1.string());
    ASSERT_TRUE(fs::exists(level2));

    ob_test::LogCapture log;
    if (c.streamed) {
      mtpbudget_set_limit(1000);
      ASSERT_TRUE(mtpbudget_try_acquire(1000));
    }
    if (c.reshoot) {
      dev.reshoot_object = o;
      const uint32_t h = cam->add_object("IMG_" + std::to_string(++n) + ".JPG", jpeg(c.width, c.height));
      ASSERT_TRUE(mtpdevice_add_object(dev, h, false));
    } else {
      fs::remove(str(o->photo.filename));
      ASSERT_TRUE(mtpdevice_request_download(dev, o, 0));
    }
    for (int i = 0; i < 8 && !array_is_empty(dev.pending_downloads); ++i) mtpdevice_download_step(dev);
    if (c.streamed) {
      mtpbudget_release(1000);
      mtpbudget_set_limit(0);
    }
    ASSERT_TRUE(o->is_saved);
    EXPECT_EQ(str(o->photo.uuid), uuid);
    EXPECT_TRUE(log.asserts().empty()) << log.asserts().front();
    if (c.streamed) {
      EXPECT_FALSE(fs::exists(level1));
      EXPECT_FALSE(fs::exists(level2));
      EXPECT_FALSE(fs::exists(cache / "histogram" / (uuid + "_h.json")));
      continue;
    }
    EXPECT_TRUE(cached(*o));
    EXPECT_EQ(fs::exists(level2), c.level2);
    if (c.reshoot) EXPECT_NE(read_file(level1.string()), earlier);
  }
}

}  // namespace

namespace {

// The image pipeline's own scanner reads a QR code drawn by qrencode into a
// photo-sized JPEG as the camera sends it; the find is stored and renames the
// saved file. A photo without a code is marked scanned and keeps its name.
TEST_F(DownloadFinish, TheDefaultScannerFindsAQrCodeInTheDownloadedPhoto) {
  const std::string folder = cache.parent_path().string();
  const cv::Mat qr = ob_test::qr_code(folder, "ORDER-4711", 6);
  ASSERT_FALSE(qr.empty()) << "qrencode";
  const std::string with_code = folder + "/with_code.jpg";
  const std::string without_code = folder + "/without_code.jpg";
  ASSERT_TRUE(ob_test::write_jpeg(with_code, ob_test::photo_with(qr, 1600, 1200, 700, 400)));
  ASSERT_TRUE(ob_test::write_jpeg(without_code, ob_test::photo_with(cv::Mat(), 1600, 1200, 0, 0)));

  connect();
  mtpobject_set_barcode_scanner(mtpobject_default_barcode_scanner());
  Service::scan() = true;
  mtpobject_t* o = download("IMG_0001.JPG", read_file(with_code));
  ASSERT_TRUE(o->is_saved);
  EXPECT_TRUE(o->photo.is_scanned);
  EXPECT_EQ(str(o->photo.barcode_info), "ORDER-4711");
  EXPECT_EQ(str(o->photo.barcode_format), "QRCode");
  EXPECT_GT(o->photo.barcode_location.left_top.x, 0.4f);
  EXPECT_EQ(str(o->photo.name), "CODE_ORDER-4711.JPG");

  mtpobject_t* plain = download("IMG_0002.JPG", read_file(without_code));
  ASSERT_TRUE(plain->is_saved);
  EXPECT_TRUE(plain->photo.is_scanned);
  EXPECT_TRUE(string_is_empty(plain->photo.barcode_info));
  EXPECT_EQ(Service::renames(), 1);
}

}  // namespace
