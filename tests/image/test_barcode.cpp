// The barcode scanner: QR codes drawn by qrencode inside photo-sized pictures
// are found with their text, symbology and location, and zbarimg reads the same
// files; reductions stop at the size limit; the location is relative at every
// reduction; format lists; every pixel format.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "barcode_test_util.h"
#include "ob/core/core_file.h"
#include "ob/image/image.h"
#include "ob/image/image_barcode.h"
#include "ob/image/image_barcode_scan.h"
#include "ob_test/context_fixture.h"
#include "ob_test/log_capture.h"
#include "ob_test/temp_home.h"

namespace {

// Builds pictures with OpenCV, sends them through the scanner and compares what comes back with
// what was drawn. A test enters at one of three levels: a file or buffer call that also decodes,
// the fixture's scan() on pixels already in memory, or barcode_zxing_read() for a single pass at
// full size. Comparing the last two separates what the reader does from what the halving loop
// adds. Results arrive as string_t and pass through str() for comparison, which copies by length.
std::string str(const string_t& s) { return std::string(string_cstr(s), string_length(s)); }

// The temporary directory is created after the context is up and released before it goes down, so
// its whole life lies inside the context. Generated codes and photos are written under dir_.
class Barcode : public ob_test::ContextFixture {
 protected:
  void SetUp() override {
    ContextFixture::SetUp();
    home_ = std::make_unique<ob_test::TempHome>();
    dir_ = home_->path();
  }
  void TearDown() override {
    home_.reset();
    ContextFixture::TearDown();
  }

  // Scans the picture with a fresh format list; the find or nothing.
  bool scan(BarcodeScanner& scanner, const image_t& image, const std::string& formats, barcodefind_t& find) {
    // A new String per call means no format list carries over from an earlier scan, while the
    // scanner itself is the caller's and keeps its buffers.
    String f;
    string_set_std(f, formats);
    return scanner.scan(image, f, find.text, find.format, find.location);
  }

  std::unique_ptr<ob_test::TempHome> home_;
  std::string dir_;
};

TEST_F(Barcode, FindsQrCodesInLargePhotosAsZbarDoes) {
  struct Case {
    // Non-ASCII text is spelled as UTF-8 bytes and must come back byte for byte. A hex escape
    // swallows every hex digit that follows it, so the character after one must not be 0-9 or a-f.
    std::string text;
    int scale;  // pixels per module
    int w, h, x, y;
  } cases[] = {
      {"QNP-0001", 12, 4000, 3000, 3100, 150},
      {"Ann Lee \xe2\x80\x94 Studio 4 \xc3\xa9t\xc3\xa9", 8, 4000, 3000, 200, 2300},
      {"BEGIN:VCARD\nVERSION:3.0\nFN:Jo Smith\nEMAIL:jo@example.com\nEND:VCARD", 6, 3000, 2000, 1200, 800},
      {"small", 3, 4000, 3000, 1900, 1400},  // 3-pixel modules in a 12-megapixel photo
  };
  // One scanner serves all the cases, so state left over from one picture would show up in the
  // next.
  BarcodeScanner scanner;
  int n = 0;
  for (const Case& c : cases) {
    const cv::Mat qr = ob_test::qr_code(dir_, c.text, c.scale);
    ASSERT_FALSE(qr.empty()) << "qrencode";
    const std::string path = dir_ + "/photo" + std::to_string(++n) + ".jpg";
    ASSERT_TRUE(ob_test::write_jpeg(path, ob_test::photo_with(qr, c.w, c.h, c.x, c.y)));
    // An independent reader checks the file first: when this fails too, suspect the drawn picture
    // before the scanner.
    EXPECT_EQ(ob_test::zbar_read(path), c.text) << "zbarimg disagrees about the fixture";

    // formats stays empty, which puts no restriction on the symbology.
    String p, formats;
    string_set_std(p, path);
    barcodefind_t find;
    ASSERT_TRUE(barcode_scan_file(scanner, p, formats, find)) << c.text;
    EXPECT_EQ(str(find.text), c.text);
    EXPECT_EQ(str(find.format), "QRCode");
    // The symbol lies inside the pasted square (quiet zone included).
    const float tol = 2.0f / float(c.w);
    // Locations are fractions of the picture. In the first case the left edge may not be below
    // 3100 / 4000 - 2 / 4000 = 0.7745. The tolerance is two pixels of width and serves for y as
    // well, where 0.0005 of 3000 rows is 1.5 rows.
    const rect& r = find.location;
    EXPECT_GE(r.left_top.x, float(c.x) / float(c.w) - tol) << c.text;
    EXPECT_LE(r.right_bottom.x, float(c.x + qr.cols) / float(c.w) + tol) << c.text;
    EXPECT_GE(r.left_top.y, float(c.y) / float(c.h) - tol) << c.text;
    EXPECT_LE(r.right_bottom.y, float(c.y + qr.rows) / float(c.h) + tol) << c.text;
    // The bounds above would also accept a rectangle of no size or with swapped corners; the
    // strict order rules both out.
    EXPECT_LT(r.left_top.x, r.right_bottom.x);
    EXPECT_LT(r.left_top.y, r.right_bottom.y);
  }
}

TEST_F(Barcode, ReductionsHalveUntilBothSidesFitAndReuseTheirBuffers) {
  struct Case {
    uint32_t w, h;
    // Sizes in the order they are tried, beginning with the full picture. Halving goes on while
    // either side is 512 or more: 3000x400 already fits in height, yet its width takes it through
    // 1500 and 750 to 375.
    std::vector<std::pair<uint32_t, uint32_t>> tried;
  } cases[] = {
      {4000, 3000, {{4000, 3000}, {2000, 1500}, {1000, 750}, {500, 375}}},
      // 512 is still above the limit: one more halving.
      {1024, 500, {{1024, 500}, {512, 250}, {256, 125}}},
      {512, 512, {{512, 512}, {256, 256}}},
      {511, 511, {{511, 511}}},
      {3000, 400, {{3000, 400}, {1500, 200}, {750, 100}, {375, 50}}},
      {1, 1, {{1, 1}}},
  };
  BarcodeScanner scanner;
  for (const Case& c : cases) {
    image_t image;
    ASSERT_TRUE(ob_test::to_image(ob_test::photo_with(cv::Mat(), int(c.w), int(c.h), 0, 0), image));
    barcodefind_t find;
    // The pictures hold no code on purpose, because a find ends the scan early and would cut the
    // list of sizes short.
    EXPECT_FALSE(scan(scanner, image, "", find));
    // Must stop the test on a mismatch, since the loop below uses the same index for both lists.
    ASSERT_EQ(scanner.num_tries(), c.tried.size()) << c.w << "x" << c.h;
    for (uint32_t i = 0; i < scanner.num_tries(); ++i) {
      EXPECT_EQ(scanner.tried(i).width, c.tried[i].first) << c.w << "x" << c.h << " step " << i;
      EXPECT_EQ(scanner.tried(i).height, c.tried[i].second) << c.w << "x" << c.h << " step " << i;
    }
    image_free(image);
  }
  // Scanning the largest picture again takes no more scratch memory.
  image_t image;
  ASSERT_TRUE(ob_test::to_image(ob_test::photo_with(cv::Mat(), 4000, 3000, 0, 0), image));
  barcodefind_t find;
  scan(scanner, image, "", find);
  // Read after a complete scan of the largest size, so the buffers have already grown as far as
  // this picture needs.
  const uint64_t grown = scanner.scratch_bytes();
  EXPECT_GT(grown, 0u);
  scan(scanner, image, "", find);
  EXPECT_EQ(scanner.scratch_bytes(), grown);
  image_free(image);
  // Nothing to scan.
  image_t empty;
  // An image that was initialised but given no pixels. The scan before it left four sizes behind,
  // so a count of 0 also shows that the list is reset on each call.
  image_init(empty);
  EXPECT_FALSE(scan(scanner, empty, "", find));
  EXPECT_EQ(scanner.num_tries(), 0u);
  image_free(empty);
}

// The same scene is supplied at four sizes, and the reported fractions must agree. Modules shrink
// with it, from 16 pixels at width 4000 to 2 pixels at width 500.
TEST_F(Barcode, LocationIsRelativeAtEveryReduction) {
  const cv::Mat qr = ob_test::qr_code(dir_, "right half", 16);
  ASSERT_FALSE(qr.empty());
  const cv::Mat full = ob_test::photo_with(qr, 4000, 3000, 2600, 1200);
  BarcodeScanner scanner;
  for (int w : {4000, 2000, 1000, 500}) {
    cv::Mat scaled;
    cv::resize(full, scaled, cv::Size(w, w * 3 / 4), 0, 0, cv::INTER_AREA);
    image_t image;
    ASSERT_TRUE(ob_test::to_image(scaled, image));
    barcodefind_t find;
    ASSERT_TRUE(scan(scanner, image, "QRCode", find)) << w;
    EXPECT_EQ(str(find.text), "right half");
    EXPECT_GT(find.location.left_top.x, 0.5f) << w;
    EXPECT_GT(find.location.right_bottom.x, 0.5f) << w;
    // The quiet zone is 4 modules of 16 pixels, hence 64: the symbol starts at 2664 / 4000 = 0.666
    // whatever the width. The tolerance of 0.01 is 40 pixels at full size but only 5 at width 500.
    EXPECT_NEAR(find.location.left_top.x, (2600.0f + 64.0f) / 4000.0f, 0.01f) << w;  // after the quiet zone
    image_free(image);
  }
}

TEST_F(Barcode, FormatLists) {
  const cv::Mat qr = ob_test::qr_code(dir_, "format test", 8);
  ASSERT_FALSE(qr.empty());
  image_t image;
  ASSERT_TRUE(ob_test::to_image(ob_test::photo_with(qr, 1600, 1200, 400, 300), image));
  struct Case {
    const char* formats;
    bool found;
    // Separates a list that is valid but does not match the picture (EAN13: no find, no warning)
    // from one that is not understood (a find and a warning).
    bool warned;
  } cases[] = {
      {"", true, false},          {"QRCode", true, false},     {"EAN13|QRCode", true, false},
      {"EAN13", false, false},    {"DataMatrix", false, false},
      {"NoSuchFormat", true, true},  // names nothing known: every format is tried
  };
  BarcodeScanner scanner;
  for (const Case& c : cases) {
    // A capture per case, so that a warning from one list is not counted for the next.
    ob_test::LogCapture log;
    barcodefind_t find;
    EXPECT_EQ(scan(scanner, image, c.formats, find), c.found) << c.formats;
    EXPECT_EQ(log.count_containing("unknown barcode format list") > 0, c.warned) << c.formats;
  }
  image_free(image);
}

TEST_F(Barcode, EveryPixelFormatIsRead) {
  const cv::Mat qr = ob_test::qr_code(dir_, "pixels", 6);
  ASSERT_FALSE(qr.empty());
  const cv::Mat bgr = ob_test::photo_with(qr, 900, 700, 500, 300);
  cv::Mat rgb;
  cv::cvtColor(bgr, rgb, cv::COLOR_BGR2RGB);
  for (PixelFormat format : {PIXELFORMAT_RGB, PIXELFORMAT_RGBA, PIXELFORMAT_ABGR, PIXELFORMAT_Lum}) {
    image_t image;
    image_init(image);
    uint32_t stride = 0;
    uint8_t* p = nullptr;
    // The pixels are written by hand so that each channel order is spelled out here and does not
    // depend on a conversion helper.
    ASSERT_TRUE(pixels_alloc(image.pixels, 900, 700, format, ORIENTATION_None));
    ASSERT_TRUE(pixels_lock(image.pixels, nullptr, &stride, &p));
    for (int j = 0; j < 700; ++j)
      for (int i = 0; i < 900; ++i) {
        const uint8_t* s = rgb.ptr(j) + i * 3;
        // Rows are stepped by the stride that the lock returned, which need not equal width times
        // bytes per pixel.
        uint8_t* d = p + size_t(j) * stride + size_t(i) * pixelformat_bytes(format);
        switch (format) {
          case PIXELFORMAT_RGB: d[0] = s[0]; d[1] = s[1]; d[2] = s[2]; break;
          case PIXELFORMAT_RGBA: d[0] = s[0]; d[1] = s[1]; d[2] = s[2]; d[3] = 255; break;
          case PIXELFORMAT_ABGR: d[0] = 255; d[1] = s[2]; d[2] = s[1]; d[3] = s[0]; break;
          // Luminance with integer weights 2, 5 and 1, which add up to 8, so the shift by 3 keeps
          // white at 255 and black at 0.
          default: d[0] = uint8_t((s[0] * 2 + s[1] * 5 + s[2]) >> 3); break;
        }
      }
    pixels_unlock(image.pixels);
    String formats, text, name;
    rect location{};
    // The reader is called directly first; if only the scan below fails, the fault lies in the
    // scanner's own steps and not in reading this format.
    EXPECT_TRUE(barcode_zxing_read(image.pixels, formats, text, name, location)) << int(format);
    EXPECT_EQ(str(text), "pixels");
    BarcodeScanner scanner;
    barcodefind_t find;
    EXPECT_TRUE(scan(scanner, image, "", find)) << int(format);
    EXPECT_EQ(str(find.text), "pixels");
    EXPECT_GT(find.location.left_top.x, 500.0f / 900.0f);
    image_free(image);
  }
}

TEST_F(Barcode, UndecodableOrMissingFilesFindNothing) {
  ob_test::LogCapture log;
  BarcodeScanner scanner;
  barcodefind_t find;
  String path, formats;
  string_set_std(path, dir_ + "/none.jpg");
  EXPECT_FALSE(barcode_scan_file(scanner, path, formats, find));
  EXPECT_EQ(log.count_containing("failed to load photo for barcode scan"), 1u);
  const std::string junk = dir_ + "/junk.jpg";
  string_set_std(path, junk);
  // Nine bytes: the two-byte JPEG start marker and seven letters. The file exists and begins like
  // a JPEG, so it fails in decoding and not in opening.
  ASSERT_TRUE(file_save(path, "\xff\xd8garbage", 9, FILEFLAG_Write));
  EXPECT_FALSE(barcode_scan_file(scanner, path, formats, find));
  EXPECT_TRUE(string_is_empty(find.text));
}

// Light modules crossed by a one-pixel checkerboard of dark pixels: at full
// size the code reads as noise, the first halving averages the pattern away.
TEST_F(Barcode, AHalvedCopyFindsWhatFullSizeMisses) {
  const cv::Mat qr = ob_test::qr_code(dir_, "only when halved", 8);
  ASSERT_FALSE(qr.empty());
  cv::Mat photo = ob_test::photo_with(qr, 2000, 1500, 1200, 300);
  // Only pixels with an even i + j change: light modules get 0 and dark ones 110, so on those
  // pixels the contrast is reversed. Every 2x2 block holds two changed and two untouched pixels,
  // so averaging gives light (0 + 0 + 255 + 255) / 4 = 127 and dark (110 + 110 + 0 + 0) / 4 = 55,
  // and light is brighter again.
  for (int j = 0; j < qr.rows; ++j)
    for (int i = 0; i < qr.cols; ++i)
      if (((i + j) & 1) == 0)
        photo.at<cv::Vec3b>(300 + j, 1200 + i) =
            qr.at<uint8_t>(j, i) > 128 ? cv::Vec3b(0, 0, 0) : cv::Vec3b(110, 110, 110);
  image_t image;
  ASSERT_TRUE(ob_test::to_image(photo, image));
  String formats, text, name;
  rect location{};
  EXPECT_FALSE(barcode_zxing_read(image.pixels, formats, text, name, location));  // full size alone
  BarcodeScanner scanner;
  barcodefind_t find;
  EXPECT_TRUE(scan(scanner, image, "", find));
  EXPECT_EQ(str(find.text), "only when halved");
  // Full size and one halving. The scan stops at the find, although 1000x750 could still be
  // halved.
  ASSERT_EQ(scanner.num_tries(), 2u);
  EXPECT_EQ(scanner.tried(1).width, 1000u);
  // Found on the half-size copy but expressed as a fraction, so the full-size numbers apply: 4
  // quiet modules of 8 pixels are 32.
  EXPECT_NEAR(find.location.left_top.x, (1200.0f + 32.0f) / 2000.0f, 0.01f);
  image_free(image);
}

}  // namespace

// A damaged picture (found by fuzzing) on which the Micro QR search of
// Debian's zxing-cpp trips its own assertion and aborts the process: the scan
// must come back, with or without a find.
TEST_F(Barcode, DamagedFinderPatternsDoNotEndTheProcess) {
  const char* source = std::getenv("OB_SOURCE_DIR");
  // Has to stop the test when the variable is unset, because building a std::string from a null
  // pointer is undefined.
  ASSERT_NE(source, nullptr);
  buffer_t bytes;
  buffer_init(bytes);
  ASSERT_TRUE(file_load(String((std::string(source) + "/tests/image/data/damaged_finder_patterns.jpg").c_str()),
                        bytes, nullptr));
  ob_test::LogCapture quiet;
  BarcodeScanner scanner;
  barcodefind_t find;
  for (const char* formats : {"", "QRCode|MicroQRCode", "MicroQRCode"}) {
    // The result is ignored on purpose: returning at all is what is tested for these lists.
    barcode_scan_buffer(scanner, bytes, String(formats), find);
  }
  EXPECT_FALSE(barcode_scan_buffer(scanner, bytes, String("MicroQRCode"), find)) << "Micro QR is never searched";
  buffer_free(bytes);
}
