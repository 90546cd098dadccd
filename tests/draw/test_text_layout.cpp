// Line breaking and wrapped boxes, and the glyph atlas: packing, growth to
// bigger font textures during a frame and their compaction at the frame end,
// expansion and reset.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw_fonts.h"
#include "ob_test/draw_recorder.h"

namespace {

using ob_test::DrawKind;
using ob_test::RecordingContext;

// Lays text out with real glyph metrics through a recording context, then exercises the glyph
// atlas, first through drawing and then directly. The fixture opens a frame with one font and a
// size set; a test that begins another frame sets both again. Line-breaking tests compare the rows
// as strings, then read widths and pointers from the raw rows the same call left behind. Box and
// growth tests inspect recorded draws and textures instead. The two atlas tests use no drawing
// context and delete the atlas they create.
class LayoutTest : public ::testing::Test {
 protected:
  // A failed assertion here keeps the test body from running, so tests can use the context and
  // font id 0 without checking them again.
  void SetUp() override {
    ASSERT_NE(rc.ctx, nullptr);
    ASSERT_EQ(nanovg_create_font(rc.ctx, "sans", draw_test::sans_path().c_str()), 0);
    nanovg_begin_frame(rc.ctx, 800, 600, 1.0f);
    nanovg_font_face_id(rc.ctx, 0);
    nanovg_font_size(rc.ctx, 20);
  }
  // Makes a single break call, so text beyond max rows is left out of the result. The strings are
  // copies, while the raw rows go to last_rows for checks on width, next and exact pointers.
  std::vector<std::string> rows_of(const char* text, float width, int max = 16) {
    std::vector<nanovg_text_row_t> rows((size_t)max);
    int n = nanovg_text_break_lines(rc.ctx, text, nullptr, width, rows.data(), max);
    last_rows.assign(rows.begin(), rows.begin() + n);
    std::vector<std::string> out;
    for (const nanovg_text_row_t& r : last_rows) out.emplace_back(r.start, r.end);
    return out;
  }
  float advance(const char* text) { return nanovg_text_bounds(rc.ctx, 0, 0, text, nullptr, nullptr); }
  RecordingContext rc;
  // Holds pointers into the text given to the latest rows_of call, so that text must still exist
  // when they are read. Each call replaces the contents.
  std::vector<nanovg_text_row_t> last_rows;
};

using Rows = std::vector<std::string>;

TEST_F(LayoutTest, BreaksAtNewlinesWordsAndBetweenGlyphs) {
  // Widths are multiples of a measured word, which keeps the cases independent of exact glyph
  // sizes. At 2.5 words, two words and a space fit but a third word does not; at 1.5, only one
  // word fits.
  float word = advance("camera");
  struct Case {
    const char* text;
    float width;
    Rows rows;
  };
  // A carriage return and line feed in either order make one break, while the same character twice
  // makes two and leaves an empty row between. Empty text gives no rows at all, not one empty row.
  const Case cases[] = {
      {"a\r\nb", 500, {"a", "b"}},
      {"a\n\rb", 500, {"a", "b"}},
      {"a\n\nb", 500, {"a", "", "b"}},
      {"a\r\rb", 500, {"a", "", "b"}},
      {"a\xC2\x85" "b", 500, {"a", "b"}},  // NEL
      {"camera camera camera", word * 2.5f, {"camera camera", "camera"}},
      {"camera   camera", word * 1.5f, {"camera", "camera"}},  // spaces never start a row
      {"  camera", 500, {"camera"}},
      {"camera\tcamera", word * 1.2f, {"camera", "camera"}},
      {"", 500, {}},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(rows_of(k.text, k.width), k.rows) << k.text;
  }
  // The empty middle row starts and ends at the second line feed.
  const char* text = "a\n\nb";
  // The last case above was the empty text, which left last_rows empty. Breaking this array again
  // also makes the pointer comparisons below refer to the same characters.
  rows_of(text, 500);
  ASSERT_EQ(last_rows.size(), 3u);
  EXPECT_EQ(last_rows[1].start, text + 2);
  EXPECT_EQ(last_rows[1].end, text + 2);
  EXPECT_EQ(last_rows[1].next, text + 3);
  EXPECT_EQ(last_rows[2].next, text + 4);
}

TEST_F(LayoutTest, WordWiderThanTheBoxBreaksBetweenGlyphs) {
  // The extra half unit keeps rounding from pushing the third letter out, yet is too little for a
  // fourth. Eight letters therefore split 3, 3 and 2.
  float w = advance("ccc") + 0.5f;
  Rows rows = rows_of("cccccccc", w);
  EXPECT_EQ(rows, (Rows{"ccc", "ccc", "cc"}));
  for (const nanovg_text_row_t& r : last_rows) EXPECT_LE(r.width, w);
  // A break inside a word skips nothing, unlike one at a space or line feed, so the next row
  // starts exactly where this one says.
  EXPECT_EQ(last_rows[0].next, last_rows[1].start);
}

TEST_F(LayoutTest, CjkTextBreaksAfterAnyCharacter) {
  // Four CJK ideographs; DejaVu draws its missing-glyph box for each.
  const char* text = "\xE4\xB8\x80\xE4\xBA\x8C\xE4\xB8\x89\xE5\x9B\x9B";
  float one = advance("\xE4\xB8\x80");
  ASSERT_GT(one, 0);
  // Room for two and a half glyphs puts two on each row. Each character takes 3 bytes, so the rows
  // split at byte 6.
  Rows rows = rows_of(text, one * 2.5f);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0], std::string(text, 6));
  EXPECT_EQ(rows[1], std::string(text + 6, 6));
}

TEST_F(LayoutTest, RowWidthsAndExtentsAreInUserUnits) {
  nanovg_begin_frame(rc.ctx, 800, 600, 2.0f);  // measured at twice the size, reported in user units
  nanovg_font_face_id(rc.ctx, 0);
  nanovg_font_size(rc.ctx, 20);
  Rows rows = rows_of("hello world", 1000);
  ASSERT_EQ(rows.size(), 1u);
  // Both values should be in user units; a width left at the doubled measuring size would be about
  // twice the advance.
  EXPECT_NEAR(last_rows[0].width, advance("hello world"), 0.01f);
  EXPECT_GT(last_rows[0].max_x, last_rows[0].width - 2);
  EXPECT_GE(last_rows[0].min_x, -1);
  // With no room for rows the count is 0, and a null row array is accepted.
  EXPECT_EQ(nanovg_text_break_lines(rc.ctx, "hello", nullptr, 100, nullptr, 0), 0);
}

TEST_F(LayoutTest, TextBoxDrawsEachRowAlignedInTheBox) {
  const char* text = "tile one\ntile two two";
  float lineh = 0;
  nanovg_text_metrics(rc.ctx, nullptr, nullptr, &lineh);
  nanovg_text_line_height(rc.ctx, 1.5f);
  struct Case {
    int align;
    float x_of_row0;  // pen start of the first row
  };
  float w0 = advance("tile one");
  // The box starts at x 100 and is 300 wide, so its centre is 250 and its right edge 400. The
  // row's own advance is taken off by half or in full to find the pen start.
  const Case cases[] = {
      {NANOVGALIGN_Left, 100},
      {NANOVGALIGN_Center, 100 + 150 - w0 / 2},
      {NANOVGALIGN_Right, 100 + 300 - w0},
  };
  for (const Case& k : cases) {
    nanovg_text_align(rc.ctx, k.align | NANOVGALIGN_Top);
    size_t before = rc.rec.draws.size();
    nanovg_text_box(rc.ctx, 100, 50, 300, text, nullptr);
    ASSERT_EQ(rc.rec.draws.size(), before + 2) << "align " << k.align;
    // The align flags are restored afterwards.
    EXPECT_EQ(nanovg_get_state(rc.ctx)->text_align, k.align | NANOVGALIGN_Top);

    float b[4];
    nanovg_text_box_bounds(rc.ctx, 100, 50, 300, text, nullptr, b);
    EXPECT_NEAR(b[1], 50, 1e-3);
    // At size 20 the line height is 20, so the second row starts at 50 + 30 and the box ends at
    // 100. The 1.5 factor spaces the rows but does not stretch the last one.
    EXPECT_NEAR(b[3], 50 + lineh * 1.5f + lineh, 1e-3);  // second row one line lower
    EXPECT_GE(b[0], 100 - 2);
    EXPECT_LE(b[2], 400 + 2);
    // The leftmost vertex is a glyph quad's edge, not the pen position, hence the tolerance of
    // 2.5.
    float row0_min = 1e9f;
    for (const nanovg_vertex_t& v : rc.rec.draws[before].verts) row0_min = std::min(row0_min, v.x);
    EXPECT_NEAR(row0_min, k.x_of_row0, 2.5f) << "align " << k.align;
  }
  // Without a horizontal flag rows are not drawn.
  nanovg_text_align(rc.ctx, NANOVGALIGN_Top);
  size_t before = rc.rec.draws.size();
  nanovg_text_box(rc.ctx, 100, 50, 300, text, nullptr);
  EXPECT_EQ(rc.rec.draws.size(), before);
}

TEST_F(LayoutTest, AtlasGrowsToBiggerTexturesAndTheFrameEndKeepsTheLast) {
  // Taken before any growth, because the frame end deletes this texture and clears its slot.
  int first = rc.ctx->font_images[0];
  // Big glyphs fill 512 x 512 quickly.
  nanovg_font_size(rc.ctx, 150);
  std::string letters;
  for (char c = 'A'; c <= 'Z'; c++) letters += c;
  for (char c = 'a'; c <= 'z'; c++) letters += c;
  nanovg_text(rc.ctx, 0, 100, letters.c_str(), nullptr);
  ASSERT_GE(rc.ctx->font_image_idx, 1);
  int idx = rc.ctx->font_image_idx;
  int current = rc.ctx->font_images[idx];
  // Each step doubles the shorter side, or the width when both are equal. The slot index selects
  // the entry, so the table must cover each slot the text reaches.
  const int sizes[][2] = {{512, 512}, {1024, 512}, {1024, 1024}, {2048, 1024}};
  for (int i = 0; i <= idx; i++) {
    int w = 0, h = 0;
    nanovg_image_size(rc.ctx, rc.ctx->font_images[i], &w, &h);
    EXPECT_EQ(w, sizes[i][0]) << "slot " << i;
    EXPECT_EQ(h, sizes[i][1]) << "slot " << i;
  }
  // Every glyph was drawn: text gathered before the move went out with the old texture.
  size_t verts = 0;
  // Growth splits the run over several draws, so vertices are summed: 52 letters at 6 each make
  // 312.
  for (const ob_test::RecordedDraw& d : rc.rec.draws) {
    if (d.kind == DrawKind::Triangles) verts += d.verts.size();
  }
  EXPECT_EQ(verts, letters.size() * 6);
  EXPECT_EQ(rc.rec.draws.front().paint.image, first);
  EXPECT_EQ(rc.rec.draws.back().paint.image, current);

  nanovg_end_frame(rc.ctx);
  EXPECT_EQ(rc.ctx->font_image_idx, 0);
  EXPECT_EQ(rc.ctx->font_images[0], current);
  for (int i = 1; i < NANOVG_MAX_FONTIMAGES; i++) EXPECT_EQ(rc.ctx->font_images[i], 0) << i;
  EXPECT_EQ(rc.rec.textures.count(first), 0u);  // the smaller textures are deleted
  EXPECT_EQ(rc.rec.textures.size(), 1u);
}

TEST(FontAtlas, GlyphsArePackedWithoutOverlapAndExpansionKeepsThem) {
  fontatlas_params_t p{};
  p.width = 256;
  p.height = 256;
  p.flags = FONTATLAS_ZeroTopLeft;
  fontatlas_t* atlas = fontatlas_create(&p);
  ASSERT_NE(atlas, nullptr);
  ASSERT_EQ(fontatlas_add_font(atlas, "sans", draw_test::sans_path().c_str(), 0), 0);
  fontatlas_font_t* font = atlas->fonts[0];
  // The 2 x 2 full-coverage block sits at the origin.
  EXPECT_EQ(atlas->tex_data[0], 255);
  // At a stride of 256, index 257 is column 1 of row 1, the corner opposite the origin.
  EXPECT_EQ(atlas->tex_data[257], 255);

  // Kept as copies, so the positions can still be compared after the atlas has changed.
  std::vector<fontatlas_glyph_t> placed;
  for (unsigned int cp = 'A'; cp <= 'z'; cp++) {
    fontatlas_glyph_t* g = fontatlas_get_glyph(atlas, font, cp, 240, 0, FONTATLASGLYPH_Required);
    if (g == nullptr) break;  // full
    placed.push_back(*g);
  }
  ASSERT_GT(placed.size(), 20u);
  for (size_t i = 0; i < placed.size(); i++) {
    const fontatlas_glyph_t& a = placed[i];
    EXPECT_GE(a.x0, 0);
    EXPECT_LE(a.x1, 256);
    EXPECT_LE(a.y1, 256);
    EXPECT_FALSE(a.x0 < 2 && a.y0 < 2) << "overlaps the full-coverage block";
    for (size_t j = i + 1; j < placed.size(); j++) {
      const fontatlas_glyph_t& b = placed[j];
      // The far edges are exclusive, so glyphs that merely touch, with one's x1 equal to the
      // other's x0, do not count as overlapping.
      bool overlap = a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
      EXPECT_FALSE(overlap) << (char)a.codepoint << " and " << (char)b.codepoint;
    }
  }
  // Measuring only does not take space; drawing it later does.
  fontatlas_glyph_t* m = fontatlas_get_glyph(atlas, font, 0x263A, 100, 0, FONTATLASGLYPH_Optional);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->x0, -1);

  int dirty[4];
  // Collects the changes made so far, so that the later call reports only what the expansion
  // marked.
  fontatlas_validate_texture(atlas, dirty);
  std::vector<unsigned char> before(atlas->tex_data, atlas->tex_data + 256 * 256);
  fontatlas_glyph_t g0 = placed[0];
  ASSERT_EQ(fontatlas_expand_atlas(atlas, 512, 300), 1);
  int w, h;
  fontatlas_get_atlas_size(atlas, &w, &h);
  EXPECT_EQ(w, 512);
  EXPECT_EQ(h, 300);
  // Coverage rows keep their content at the new stride, glyphs their places.
  for (int y = 0; y < 256; y++) {
    // Row y now starts at y * 512 instead of y * 256; only the 256 old columns are compared.
    ASSERT_EQ(0, std::memcmp(&atlas->tex_data[y * 512], &before[(size_t)y * 256], 256)) << "row " << y;
  }
  fontatlas_glyph_t* again = fontatlas_get_glyph(atlas, font, g0.codepoint, 240, 0, FONTATLASGLYPH_Required);
  EXPECT_EQ(again->x0, g0.x0);
  EXPECT_EQ(again->y0, g0.y0);
  ASSERT_EQ(fontatlas_validate_texture(atlas, dirty), 1);
  // The old area has to be uploaded again after expansion, so the changed region spans the former
  // width, 0 to 256.
  EXPECT_EQ(dirty[0], 0);
  EXPECT_EQ(dirty[2], 256);
  EXPECT_GT(dirty[3], 0);
  // The new room takes glyphs that did not fit before.
  EXPECT_NE(fontatlas_get_glyph(atlas, font, 0x263A, 240, 0, FONTATLASGLYPH_Required), nullptr);

  // Reset forgets every glyph.
  ASSERT_EQ(fontatlas_reset_atlas(atlas, 128, 128), 1);
  EXPECT_EQ(font->nglyphs, 0);
  EXPECT_EQ(atlas->atlas->nnodes, 2);  // the 2 x 2 block and the rest
  fontatlas_delete(atlas);
}

TEST(FontAtlas, StateStackReportsOverflowAndUnderflow) {
  fontatlas_params_t p{};
  p.width = 64;
  p.height = 64;
  p.flags = FONTATLAS_ZeroTopLeft;
  fontatlas_t* atlas = fontatlas_create(&p);
  ASSERT_NE(atlas, nullptr);
  std::vector<int> errors;
  fontatlas_set_error_callback(
      atlas, [](void* u, int error, int) { static_cast<std::vector<int>*>(u)->push_back(error); }, &errors);
  // The stack starts with one state and holds 20, so 19 pushes succeed and the last reports
  // overflow.
  for (int i = 0; i < 20; i++) fontatlas_push_state(atlas);
  EXPECT_EQ(atlas->nstates, 20);
  // The first 19 pops bring the stack back to its one base state, which cannot be popped; the
  // other two each report underflow.
  for (int i = 0; i < 21; i++) fontatlas_pop_state(atlas);
  EXPECT_EQ(errors, (std::vector<int>{FONTATLASERROR_StatesOverflow, FONTATLASERROR_StatesUnderflow,
                                      FONTATLASERROR_StatesUnderflow}));
  fontatlas_delete(atlas);
}

}  // namespace
