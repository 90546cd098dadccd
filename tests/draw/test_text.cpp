// Text through the drawing context with DejaVu Sans: vertical metrics,
// kerning, alignment, measurement, pixel snapping, the transform's scale cap and
// mirroring, invalid UTF-8, and the missing-font paths.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "draw_fonts.h"
#include "ob_test/draw_recorder.h"

namespace {

using ob_test::DrawKind;
using ob_test::RecordedDraw;
using ob_test::RecordingContext;

// Font units of DejaVu Sans (and Sans Mono): 2048 per em, ascender 1901,
// descender -483, height 2384, so no line gap; the kerning of "A" then "V"
// is -131.
constexpr float kUnitsPerEm = 2048;
constexpr float kAscender = 1901.0f / 2384.0f;
constexpr float kDescender = -483.0f / 2384.0f;
constexpr float kKernAV = -131;

class TextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(rc.ctx, nullptr);
    sans = nanovg_create_font(rc.ctx, "sans", draw_test::sans_path().c_str());
    mono = nanovg_create_font(rc.ctx, "mono", draw_test::mono_path().c_str());
    ASSERT_EQ(sans, 0);
    ASSERT_EQ(mono, 1);
    nanovg_begin_frame(rc.ctx, 800, 600, 1.0f);
    nanovg_font_face_id(rc.ctx, sans);
  }
  float advance(const char* text) { return nanovg_text_bounds(rc.ctx, 0, 0, text, nullptr, nullptr); }
  RecordingContext rc;
  int sans = -1, mono = -1;
};

TEST_F(TextTest, VerticalMetricsOfDejaVu) {
  struct Case {
    int font;
    float size, ratio;
  };
  const Case cases[] = {{0, 16, 1}, {0, 10, 1}, {0, 16, 2}, {1, 13, 1}, {0, 33.3f, 1}};
  for (const Case& k : cases) {
    nanovg_begin_frame(rc.ctx, 800, 600, k.ratio);
    nanovg_font_face_id(rc.ctx, k.font);
    nanovg_font_size(rc.ctx, k.size);
    float asc = 0, desc = 0, lineh = 0;
    nanovg_text_metrics(rc.ctx, &asc, &desc, &lineh);
    // Sizes are held in tenths of a pixel.
    float isize = std::floor(k.size * k.ratio * 10) / 10 / k.ratio;
    EXPECT_NEAR(asc, kAscender * isize, 1e-4) << k.font << " " << k.size << " " << k.ratio;
    EXPECT_NEAR(desc, kDescender * isize, 1e-4) << k.font << " " << k.size << " " << k.ratio;
    EXPECT_NEAR(lineh, isize, 1e-4) << k.font << " " << k.size << " " << k.ratio;
  }
  nanovg_font_size(rc.ctx, 16);
  float asc = 0;
  nanovg_text_metrics(rc.ctx, &asc, nullptr, nullptr);
  EXPECT_NEAR(asc, 12.7584f, 1e-3);
}

TEST_F(TextTest, KerningOfAVIsScaledOnce) {
  for (float size : {16.0f, 40.0f, 72.0f}) {
    nanovg_font_size(rc.ctx, size);
    // Render other sizes in between so that the face's current pixel size
    // differs from the measured one.
    nanovg_font_size(rc.ctx, 9);
    nanovg_text(rc.ctx, 0, 100, "AVW", nullptr);
    nanovg_font_size(rc.ctx, size);
    float av = advance("AV");
    float a_v = advance("A") + advance("V");
    EXPECT_NEAR(av - a_v, kKernAV * size / kUnitsPerEm, 1e-3) << "size " << size;
  }
  // No kerning between glyphs that have none.
  nanovg_font_size(rc.ctx, 40);
  EXPECT_FLOAT_EQ(advance("HH"), 2 * advance("H"));
}

TEST_F(TextTest, HorizontalAlignmentPlacesTheAdvance) {
  nanovg_font_size(rc.ctx, 20);
  const char* text = "Quillon 42";
  float w = advance(text);
  ASSERT_GT(w, 50);
  struct Case {
    int align;
    float start;  // where the pen starts relative to x
  };
  const Case cases[] = {{NANOVGALIGN_Left, 0}, {NANOVGALIGN_Right, -1}, {NANOVGALIGN_Center, -0.5f}};
  for (const Case& k : cases) {
    nanovg_text_align(rc.ctx, k.align | NANOVGALIGN_Baseline);
    float end = nanovg_text(rc.ctx, 300, 100, text, nullptr);
    EXPECT_NEAR(end, 300 + k.start * w + w, 1e-3) << "align " << k.align;
    float b[4];
    nanovg_text_bounds(rc.ctx, 300, 100, text, nullptr, b);
    EXPECT_NEAR(b[0], 300 + k.start * w, 2.0f) << "align " << k.align;
    EXPECT_NEAR(b[2], 300 + k.start * w + w, 2.0f) << "align " << k.align;
    // The glyph quads drawn lie within the measured bounds.
    for (const nanovg_vertex_t& v : rc.rec.draws.back().verts) {
      EXPECT_GE(v.x, b[0]) << "align " << k.align;
      EXPECT_LE(v.x, b[2]) << "align " << k.align;
    }
  }
}

TEST_F(TextTest, VerticalAlignmentUsesAscenderAndDescender) {
  nanovg_font_size(rc.ctx, 20);
  struct Case {
    int align;
    float top;  // line top relative to y, in units of the size
  };
  const Case cases[] = {
      {NANOVGALIGN_Top, 0},
      {NANOVGALIGN_Baseline, -kAscender},
      {NANOVGALIGN_Bottom, -kAscender + kDescender},
      {NANOVGALIGN_Middle, -(kAscender - kDescender) / 2},
  };
  for (const Case& k : cases) {
    nanovg_text_align(rc.ctx, NANOVGALIGN_Left | k.align);
    float b[4];
    nanovg_text_bounds(rc.ctx, 0, 100, "Hg", nullptr, b);
    EXPECT_NEAR(b[1], 100 + k.top * 20, 1e-3) << "align " << k.align;
    EXPECT_NEAR(b[3] - b[1], 20, 1e-3) << "align " << k.align;
  }
}

TEST_F(TextTest, TextRunIsTwoTrianglesPerGlyphWithTheFontImage) {
  nanovg_font_size(rc.ctx, 20);
  nanovg_fill_color(rc.ctx, nanovg_rgbaf(1, 0, 0, 0.5f));
  nanovg_global_alpha(rc.ctx, 0.5f);
  nanovg_highlight(rc.ctx, 1);
  nanovg_pulse(rc.ctx, 0.3f);
  nanovg_text(rc.ctx, 10, 50, "Tile 12", nullptr);
  const RecordedDraw& d = rc.rec.draws.back();
  EXPECT_EQ(d.kind, DrawKind::Triangles);
  EXPECT_EQ(d.verts.size(), 7u * 6u);
  EXPECT_EQ(d.paint.image, rc.ctx->font_images[0]);
  EXPECT_FLOAT_EQ(d.paint.inner_color.a, 0.25f);
  EXPECT_FLOAT_EQ(d.paint.pulse, 0.3f);
  EXPECT_EQ(d.paint.highlight, 1);
  // The glyph coverage reached the font texture before the draw.
  const ob_test::RecordedTexture& tex = rc.rec.textures[rc.ctx->font_images[0]];
  EXPECT_GE(tex.updates, 1);
  int covered = 0;
  for (unsigned char c : tex.data) covered += c > 0;
  EXPECT_GT(covered, 100);
  nanovg_frame_stats_t st;
  nanovg_frame_stats(rc.ctx, &st);
  EXPECT_EQ(st.text_triangles, 14);
}

TEST_F(TextTest, PixelSnapKeepsQuadsAndPensOnWholePixels) {
  nanovg_font_size(rc.ctx, 15);
  for (int snap : {1, 0}) {
    nanovg_text_pixel_snap(rc.ctx, snap);
    float end = nanovg_text(rc.ctx, 10.3f, 50.6f, "mmm", nullptr);
    const RecordedDraw& d = rc.rec.draws.back();
    bool whole_quads = true;
    for (const nanovg_vertex_t& v : d.verts) whole_quads &= v.x == std::floor(v.x) && v.y == std::floor(v.y);
    float pen = end - 10.3f;
    bool whole_pen = std::fabs(pen - std::round(pen)) < 1e-4;
    EXPECT_EQ(whole_quads, snap == 1) << "snap " << snap;
    EXPECT_EQ(whole_pen, snap == 1) << "snap " << snap;
  }
}

TEST_F(TextTest, TransformScaleIsCappedAtFourAndQuadsScaleTheRest) {
  nanovg_font_size(rc.ctx, 16);
  nanovg_scale(rc.ctx, 4, 4);
  nanovg_text(rc.ctx, 0, 20, "H", nullptr);
  nanovg_vertex_t at4 = rc.rec.draws.back().verts[1];  // bottom-right corner
  nanovg_vertex_t at4_origin = rc.rec.draws.back().verts[0];
  EXPECT_FLOAT_EQ(rc.ctx->fs->states[0].size, 64);

  nanovg_reset_transform(rc.ctx);
  nanovg_scale(rc.ctx, 10, 10);
  nanovg_text(rc.ctx, 0, 20, "H", nullptr);
  EXPECT_FLOAT_EQ(rc.ctx->fs->states[0].size, 64);  // rendered at 4 times the size
  nanovg_vertex_t at10 = rc.rec.draws.back().verts[1];
  nanovg_vertex_t at10_origin = rc.rec.draws.back().verts[0];
  // Same glyph bitmap, quads scaled up by the remaining 2.5.
  EXPECT_NEAR((at10.x - at10_origin.x) / (at4.x - at4_origin.x), 2.5f, 1e-4);
  EXPECT_NEAR((at10.y - at10_origin.y) / (at4.y - at4_origin.y), 2.5f, 1e-4);
  EXPECT_EQ(at10.u, at4.u);
}

TEST_F(TextTest, MirroredTransformKeepsTextureCoordinatesAndWinding) {
  nanovg_font_size(rc.ctx, 30);
  auto signed_area = [](const nanovg_vertex_t* t) {
    return (t[1].x - t[0].x) * (t[2].y - t[0].y) - (t[2].x - t[0].x) * (t[1].y - t[0].y);
  };
  nanovg_text(rc.ctx, 100, 100, "L", nullptr);
  std::vector<nanovg_vertex_t> plain = rc.rec.draws.back().verts;
  nanovg_translate(rc.ctx, 0, 200);
  nanovg_scale(rc.ctx, 1, -1);
  nanovg_text(rc.ctx, 100, 100, "L", nullptr);
  std::vector<nanovg_vertex_t> mirrored = rc.rec.draws.back().verts;
  ASSERT_EQ(plain.size(), 6u);
  ASSERT_EQ(mirrored.size(), 6u);
  for (int tri = 0; tri < 2; tri++) {
    EXPECT_GT(signed_area(&plain[tri * 3]) * signed_area(&mirrored[tri * 3]), 0) << "triangle " << tri;
  }
  // Each corner keeps its texture coordinate: a vertex at device y maps back
  // to the same local y, which must carry the same t as without the mirror.
  for (const nanovg_vertex_t& m : mirrored) {
    float local_y = 200 - m.y;
    bool found = false;
    for (const nanovg_vertex_t& p : plain) {
      if (std::fabs(p.y - local_y) < 1e-3 && std::fabs(p.x - m.x) < 1e-3) {
        EXPECT_EQ(p.u, m.u);
        EXPECT_EQ(p.v, m.v);
        found = true;
      }
    }
    EXPECT_TRUE(found) << m.x << "," << m.y;
  }
}

TEST_F(TextTest, InvalidUtf8EndsTheGlyphSequence) {
  nanovg_font_size(rc.ctx, 20);
  const char bad[] = "ab\xFF" "cd";
  nanovg_text(rc.ctx, 0, 50, bad, nullptr);
  EXPECT_EQ(rc.rec.draws.back().verts.size(), 12u);
  EXPECT_FLOAT_EQ(advance(bad), advance("ab"));
  const char cut[] = "ab\xC3";  // a sequence cut off by the end
  EXPECT_FLOAT_EQ(advance(cut), advance("ab"));
  // Multi-byte sequences decode: one glyph for U+00E9.
  nanovg_text(rc.ctx, 0, 50, "\xC3\xA9", nullptr);
  EXPECT_EQ(rc.rec.draws.back().verts.size(), 6u);
  // No atlas growth was spent on them.
  EXPECT_EQ(rc.ctx->font_image_idx, 0);
}

TEST_F(TextTest, UnknownFontDrawsNothingAndMeasuresZero) {
  nanovg_font_face(rc.ctx, "no such font");
  EXPECT_EQ(nanovg_get_state(rc.ctx)->font_id, -1);
  size_t before = rc.rec.draws.size();
  EXPECT_EQ(nanovg_text(rc.ctx, 12.5f, 30, "hello", nullptr), 12.5f);
  nanovg_text_box(rc.ctx, 0, 0, 100, "hello world", nullptr);
  EXPECT_EQ(rc.rec.draws.size(), before);
  float b[4] = {9, 9, 9, 9};
  nanovg_text_box_bounds(rc.ctx, 5, 5, 100, "hello", nullptr, b);
  EXPECT_EQ(b[0], 0);
  EXPECT_EQ(b[3], 0);
  EXPECT_EQ(nanovg_text_bounds(rc.ctx, 0, 0, "hello", nullptr, nullptr), 0);
  nanovg_text_row_t rows[2];
  EXPECT_EQ(nanovg_text_break_lines(rc.ctx, "hello", nullptr, 100, rows, 2), 0);
  // An id past the registered fonts behaves the same.
  nanovg_font_face_id(rc.ctx, 7);
  EXPECT_EQ(nanovg_text(rc.ctx, 12.5f, 30, "hello", nullptr), 12.5f);
  EXPECT_EQ(nanovg_find_font(rc.ctx, nullptr), -1);
  EXPECT_EQ(nanovg_find_font(rc.ctx, "mono"), 1);
  EXPECT_EQ(nanovg_add_fallback_font_id(rc.ctx, -1, 0), 0);
  EXPECT_EQ(nanovg_add_fallback_font(rc.ctx, "sans", "mono"), 1);
  EXPECT_EQ(nanovg_create_font(rc.ctx, "x", "/nonexistent/font.ttf"), -1);
  unsigned char junk[64] = {1, 2, 3};
  EXPECT_EQ(nanovg_create_font_mem(rc.ctx, "junk", junk, sizeof(junk), 0), -1);
  EXPECT_EQ(nanovg_find_font(rc.ctx, "junk"), -1);
}

TEST_F(TextTest, EmptyTextHasNoAdvanceAndAPointBox) {
  EXPECT_EQ(advance(""), 0);
  float b[4];
  nanovg_text_box_bounds(rc.ctx, 7, 8, 100, "", nullptr, b);
  EXPECT_EQ(b[0], 7);
  EXPECT_EQ(b[1], 8);
  EXPECT_EQ(b[2], 7);
  EXPECT_EQ(b[3], 8);
  nanovg_glyph_position_t pos[4];
  EXPECT_EQ(nanovg_text_glyph_positions(rc.ctx, 0, 0, "", nullptr, pos, 4), 0);
}

TEST_F(TextTest, GlyphPositionsFollowThePen) {
  nanovg_font_size(rc.ctx, 20);
  const char* text = "W\xC3\xA9i";
  nanovg_glyph_position_t pos[8];
  int n = nanovg_text_glyph_positions(rc.ctx, 5, 0, text, nullptr, pos, 8);
  ASSERT_EQ(n, 3);
  EXPECT_EQ(pos[0].str, text);
  EXPECT_EQ(pos[1].str, text + 1);
  EXPECT_EQ(pos[2].str, text + 3);
  EXPECT_EQ(pos[0].x, 5);
  EXPECT_LT(pos[0].x, pos[1].x);
  EXPECT_LT(pos[1].x, pos[2].x);
  for (int i = 0; i < n; i++) {
    EXPECT_LE(pos[i].min_x, pos[i].x);
    EXPECT_GT(pos[i].max_x, pos[i].x);
  }
  EXPECT_EQ(nanovg_text_glyph_positions(rc.ctx, 0, 0, text, nullptr, pos, 2), 2);
}

}  // namespace

// Panels' tests read their labels from the recording back end: each run is
// seen as handed over, and a text box hands over one run per row.
TEST_F(TextTest, TextRunsReachTheBackEndsTextHook) {
  nanovg_font_size(rc.ctx, 20);
  nanovg_text(rc.ctx, 10, 50, "Tile 12", nullptr);
  nanovg_text_box(rc.ctx, 5, 80, 60, "first second third", nullptr);
  ASSERT_GE(rc.rec.texts.size(), 3u);
  EXPECT_EQ(rc.rec.texts[0].text, "Tile 12");
  EXPECT_FLOAT_EQ(rc.rec.texts[0].x, 10);
  EXPECT_FLOAT_EQ(rc.rec.texts[0].y, 50);
  std::string joined;
  for (size_t i = 1; i < rc.rec.texts.size(); ++i) joined += rc.rec.texts[i].text + "|";
  EXPECT_NE(joined.find("first"), std::string::npos);
  EXPECT_GT(rc.rec.texts.back().y, 80);
}
