// Seeded fuzzing of the text paths with outside text (camera and photo names,
// barcode contents): random mixes of ASCII, white space, line breaks, valid
// multi-byte sequences and stray bytes go through drawing, measuring, glyph
// positions and line breaking. Rows must stay inside the text and make
// progress; nothing may read past the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "draw_fonts.h"
#include "ob_test/draw_recorder.h"
#include "ob_test/seeded_random.h"

namespace {

std::string random_text(ob_test::SeededRandom& rnd) {
  static const char* const pieces[] = {
      "a", "W", "0", " ", "  ", "\t", "\n", "\r", "\r\n", "\n\r", "\xC2\xA0", "\xC2\x85",
      "\xC3\xA9", "\xE4\xB8\x80", "\xE3\x81\x82", "\xF0\x9F\x93\xB7", "\xFF", "\xC3", "\x80",
      "\xED\xA0\x80", "camera", "IMG_0001.CR3", "-", "\xEA\xB0\x80"};
  std::string text;
  uint32_t n = rnd.below(24);
  for (uint32_t i = 0; i < n; i++) text += pieces[rnd.below(sizeof(pieces) / sizeof(pieces[0]))];
  return text;
}

TEST(TextFuzz, RandomTextsKeepRowsInsideAndMakeProgress) {
  ob_test::RecordingContext rc;
  ASSERT_NE(rc.ctx, nullptr);
  ASSERT_EQ(nanovg_create_font(rc.ctx, "sans", draw_test::sans_path().c_str()), 0);
  ob_test::SeededRandom rnd(0x5eed7e47);
  for (int round = 0; round < 3000; round++) {
    std::string text = random_text(rnd);
    // A heap copy without a terminator beyond the end, so overreads show.
    std::unique_ptr<char[]> buf(new char[text.size() + (text.empty() ? 1 : 0)]);
    std::copy(text.begin(), text.end(), buf.get());
    const char* begin = buf.get();
    const char* end = begin + text.size();

    nanovg_begin_frame(rc.ctx, 640, 480, rnd.below(2) == 0 ? 1.0f : 2.0f);
    nanovg_font_face_id(rc.ctx, 0);
    nanovg_font_size(rc.ctx, 4.0f + (float)rnd.below(60));
    nanovg_text_align(rc.ctx, 1 << rnd.below(7));
    if (rnd.below(4) == 0) nanovg_rotate(rc.ctx, 0.3f);

    size_t draws = rc.rec.draws.size();
    nanovg_text(rc.ctx, 10, 50, begin, end);
    if (rc.rec.draws.size() > draws) {
      EXPECT_EQ(rc.rec.draws.back().verts.size() % 6, 0u) << round;
    }
    float bounds[4];
    float adv = nanovg_text_bounds(rc.ctx, 0, 0, begin, end, bounds);
    EXPECT_GE(adv, 0) << round;
    EXPECT_LE(bounds[1], bounds[3]) << round;

    nanovg_glyph_position_t pos[32];
    int npos = nanovg_text_glyph_positions(rc.ctx, 0, 0, begin, end, pos, 32);
    for (int i = 0; i < npos; i++) {
      EXPECT_GE(pos[i].str, begin) << round;
      EXPECT_LT(pos[i].str, end) << round;
      if (i > 0) {
        EXPECT_GT(pos[i].str, pos[i - 1].str) << round;
      }
    }

    float width = 5.0f + (float)rnd.below(200);
    const char* at = begin;
    int guard = 0;
    nanovg_text_row_t rows[3];
    int n;
    while ((n = nanovg_text_break_lines(rc.ctx, at, end, width, rows, 3)) > 0) {
      for (int i = 0; i < n; i++) {
        ASSERT_GE(rows[i].start, at) << round;
        ASSERT_LE(rows[i].start, rows[i].end) << round;
        ASSERT_LE(rows[i].end, rows[i].next) << round;
        ASSERT_LE(rows[i].next, end) << round;
      }
      ASSERT_GT(rows[n - 1].next, at) << round;  // progress
      at = rows[n - 1].next;
      ASSERT_LT(++guard, 1000) << round;
    }
    nanovg_text_box_bounds(rc.ctx, 0, 0, width, begin, end, bounds);
    EXPECT_LE(bounds[0], bounds[2]) << round;
    nanovg_end_frame(rc.ctx);
  }
}

}  // namespace
