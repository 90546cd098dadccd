// Seeded fuzzing of the barcode reader and of the ScanBarcode reply reader:
// pictures of random size and pixel format holding noise or damaged QR codes,
// and mutated replies, must never crash, and a find is always well formed.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "barcode_test_util.h"
#include "ob/core/core_msgbuilder.h"
#include "ob/core/core_vocab.h"
#include "ob/image/image_barcode.h"
#include "ob/image/image_barcode_scan.h"
#include "ob_test/context_fixture.h"
#include "ob_test/log_capture.h"
#include "ob_test/seeded_random.h"
#include "ob_test/temp_home.h"

namespace {

// Feeds generated input to two readers and checks the shape of whatever they accept. Pictures go
// in turn to the full scanner and to the single-pass reader; replies are built, copied, altered in
// their body, validated and only then parsed. Fixed seeds make a failing round repeatable as long
// as the order of random draws stays the same. Both tests count their successes, so a run in which
// nothing was ever accepted fails too.
class BarcodeFuzz : public ob_test::ContextFixture {};

TEST_F(BarcodeFuzz, RandomAndDamagedPicturesAreReadSafely) {
  ob_test::LogCapture quiet;
  ob_test::TempHome home;
  const cv::Mat qr = ob_test::qr_code(home.path(), "fuzz me: QNP_[S]/../x", 3);
  ASSERT_FALSE(qr.empty());
  ob_test::SeededRandom rng(7132);
  const PixelFormat formats[] = {PIXELFORMAT_RGB, PIXELFORMAT_RGBA, PIXELFORMAT_ABGR, PIXELFORMAT_Lum};
  const char* lists[] = {"", "QRCode", "EAN13|Code128", "nonsense", "QRCode,DataMatrix|Aztec", "|||"};
  BarcodeScanner scanner;
  uint32_t finds = 0;
  for (int round = 0; round < 300; ++round) {
    // Every tenth round allows sides up to 1200, enough to need halving; the others stay at 260 or
    // less, which fits at once. The added 1 keeps a side from being zero.
    const uint32_t w = 1 + rng.below(round % 10 == 0 ? 1200 : 260);
    const uint32_t h = 1 + rng.below(round % 10 == 0 ? 1200 : 260);
    const PixelFormat format = formats[rng.below(4)];
    const uint32_t bpp = pixelformat_bytes(format);
    image_t image;
    image_init(image);
    uint32_t stride = 0;
    uint8_t* p = nullptr;
    ASSERT_TRUE(pixels_alloc(image.pixels, w, h, format, ORIENTATION_None));
    ASSERT_TRUE(pixels_lock(image.pixels, nullptr, &stride, &p));
    // 0 is pure noise, 1 an intact code, 2 a code with about one pixel in fifty inverted. The code
    // sits in the top left corner, is cut off if the picture is smaller, and has noise around it.
    const uint32_t kind = rng.below(3);
    for (uint32_t y = 0; y < h; ++y)
      for (uint32_t x = 0; x < w; ++x) {
        uint8_t v = uint8_t(rng.next());
        // A QR code at a random offset, some of its pixels flipped.
        if (kind != 0 && x < uint32_t(qr.cols) && y < uint32_t(qr.rows)) {
          v = qr.at<uint8_t>(int(y), int(x));
          if (kind == 2 && rng.below(50) == 0) v = uint8_t(255 - v);
        }
        // Every channel gets the same value, so the picture is grey in each format and channel
        // order plays no part; alpha, where present, varies too.
        for (uint32_t c = 0; c < bpp; ++c) p[size_t(y) * stride + size_t(x) * bpp + c] = v;
      }
    pixels_unlock(image.pixels);

    String list, text, name;
    string_set_cstr(list, lists[rng.below(6)]);
    rect location{};
    // Odd rounds call the reader directly and even ones the scanner. The large pictures fall on
    // multiples of ten, so they reach the scanner, which does the halving.
    const bool found = (round & 1) ? barcode_zxing_read(image.pixels, list, text, name, location)
                                   : scanner.scan(image, list, text, name, location);
    if (found) {
      ++finds;
      EXPECT_FALSE(string_is_empty(name));
      EXPECT_TRUE(std::isfinite(location.left_top.x) && std::isfinite(location.right_bottom.y));
      // These comparisons are also false for NaN, which covers the two coordinates not tested for
      // being finite.
      EXPECT_LE(location.left_top.x, location.right_bottom.x);
      EXPECT_LE(location.left_top.y, location.right_bottom.y);
    }
    image_free(image);
  }
  EXPECT_GT(finds, 0u);  // the undamaged codes are found
}

TEST_F(BarcodeFuzz, MutatedRepliesAreReadSafely) {
  ob_test::SeededRandom rng(3100);
  msgbuilder_t b;
  msgbuilder_init(b);
  std::vector<uint32_t> words;
  uint32_t read = 0, found = 0;
  for (int round = 0; round < 3000; ++round) {
    msgbuilder_lock(b);
    msg_t* msg = nullptr;
    bool ok = msgbuilder_begin(b, BARCODEMSG_ScanBarcode, MSGDATATYPE_Object);
    const uint32_t n = rng.below(8);
    for (uint32_t i = 0; ok && i < n; ++i) {
      // Field ids run from 3100 to 3108 and the value type is drawn independently, so fields
      // arrive with the wrong type, repeated or absent.
      const uint16_t field = uint16_t(3100 + rng.below(9));
      switch (rng.below(3)) {
        case 0: ok = msgbuilder_add_cstr(b, field, "text"); break;
        case 1: ok = msgbuilder_add_f32(b, field, float(rng.next()) / 1e6f); break;
        default: ok = msgbuilder_add_bool(b, field, true); break;
      }
    }
    ok = ok && msgbuilder_end(b, &msg);
    ASSERT_TRUE(ok);
    // Rounds up to whole words, so 42 bytes take 11 words with two zero bytes at the end. Storage
    // in uint32_t also gives the later cast to msg_t four-byte alignment.
    words.assign((msg->num_bytes + 3) / 4, 0);
    // Copied while the builder is still locked, so the changes below never touch the builder's own
    // memory.
    std::memcpy(words.data(), msg, msg->num_bytes);
    msgbuilder_unlock(b);
    auto* bytes = reinterpret_cast<uint8_t*>(words.data());
    const uint32_t size = uint32_t(words.size() * 4);
    // Alters up to three bytes, all behind the header, so the length and type fields survive. With
    // k at 0 the reply stays intact.
    for (uint32_t k = rng.below(4); k > 0; --k) bytes[sizeof(msg_t) + rng.below(size - sizeof(msg_t))] ^= uint8_t(rng.next());
    msg_t* m = reinterpret_cast<msg_t*>(bytes);
    m->msg_type = MSGTYPE_Reply;
    if (rng.below(4) == 0) m->flags |= MSGFLAG_Nack;
    // Replies are checked like every message from another thread before reading.
    if (msg_cast_deep(bytes, size, false) == nullptr) continue;
    barcodefind_t find;
    ++read;
    if (barcode_read_scan_reply(m, find)) ++found;
  }
  msgbuilder_free(b);
  // More than a third of the rounds must pass validation, or the parser would hardly have been
  // exercised.
  EXPECT_GT(read, 1000u);
  EXPECT_GT(found, 0u);
}

}  // namespace
