// Where a texture's image pattern goes so that its uv part fills a screen
// rectangle under each of the eight orientations, and the overlays drawn over
// the recording back end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "ob/gui/gpu_nanovg.h"
#include "ob_test/context_fixture.h"
#include "ob_test/draw_recorder.h"
#include "ob_test/log_capture.h"

namespace {

using ob::Rect2;

TEST(GpuPlacement, SelfCheckHoldsWithoutReports) {
  ob_test::LogCapture log;
  EXPECT_TRUE(ob::gpunanovg_placement_selfcheck());
  EXPECT_TRUE(log.asserts().empty());
}

// The pattern maps the whole texture onto a (turned) rectangle R; the screen
// rectangle must be the uv part of R as the screen sees it: its horizontal
// fractions of R are (ul, ur) and its vertical ones (vt, vb).
TEST(GpuPlacement, UvPartLandsOnTheScreenRectangleInEveryOrientation) {
  const Rect2 uvs[] = {Rect2(1, 1), Rect2(0.25f, 0.25f, 0.75f, 0.75f), Rect2(0.1f, 0.5f, 0.3f, 1.0f)};
  const Rect2 screen(20, 10, 220, 110);
  for (int o = 0; o < 8; ++o) {
    for (const Rect2& uv : uvs) {
      ob::ImagePlacement p = ob::gpunanovg_image_placement(uv, screen, static_cast<Orientation>(o));
      float c = std::cos(p.angle), s = std::sin(p.angle);
      float xs[4], ys[4];
      for (int k = 0; k < 4; ++k) {
        float tx = static_cast<float>(k & 1), ty = static_cast<float>(k >> 1);
        xs[k] = p.ox + tx * p.ex * c - ty * p.ey * s;
        ys[k] = p.oy + tx * p.ex * s + ty * p.ey * c;
      }
      float rx0 = *std::min_element(xs, xs + 4), rx1 = *std::max_element(xs, xs + 4);
      float ry0 = *std::min_element(ys, ys + 4), ry1 = *std::max_element(ys, ys + 4);
      SCOPED_TRACE(testing::Message() << "orientation " << o << " uv " << uv.x0 << "," << uv.y0);
      EXPECT_NEAR((screen.x0 - rx0) / (rx1 - rx0), uv.x0, 1e-4);
      EXPECT_NEAR((screen.x1 - rx0) / (rx1 - rx0), uv.x1, 1e-4);
      EXPECT_NEAR((screen.y0 - ry0) / (ry1 - ry0), uv.y0, 1e-4);
      EXPECT_NEAR((screen.y1 - ry0) / (ry1 - ry0), uv.y1, 1e-4);
    }
  }
}

TEST(GpuPlacement, CheckerboardAndGridDrawTheirShapes) {
  ob_test::RecordingContext rc;
  ASSERT_NE(rc.ctx, nullptr);
  nanovg_begin_frame(rc.ctx, 200, 100, 1.0f);
  ob::gpunanovg_checkerboard(rc.ctx, Rect2(50, 30));
  ASSERT_EQ(rc.rec.draws.size(), 2u);
  // The squares: (0, 0), (40, 0) in the first row, (20, 20) in the second.
  const auto& squares = rc.rec.draws[1];
  ASSERT_EQ(squares.paths.size(), 3u);
  EXPECT_FLOAT_EQ(squares.paint.inner_color.r, 0.5f);
  float lefts[3];
  float tops[3];
  for (int i = 0; i < 3; ++i) {
    lefts[i] = 1e9f;
    tops[i] = 1e9f;
    for (const auto& v : squares.paths[i].fill) {
      lefts[i] = std::min(lefts[i], v.x);
      tops[i] = std::min(tops[i], v.y);
    }
  }
  EXPECT_NEAR(lefts[0], 0, 1);
  EXPECT_NEAR(tops[0], 0, 1);
  EXPECT_NEAR(lefts[1], 40, 1);
  EXPECT_NEAR(lefts[2], 20, 1);
  EXPECT_NEAR(tops[2], 20, 1);

  rc.rec.draws.clear();
  ob::gpunanovg_grid(rc.ctx, nanovg_rgbaf(1, 1, 1, 1), Rect2(100, 100), 3, 3);
  ASSERT_EQ(rc.rec.draws.size(), 1u);
  EXPECT_EQ(rc.rec.draws[0].kind, ob_test::DrawKind::Stroke);
  EXPECT_EQ(rc.rec.draws[0].paths.size(), 5u);  // outline + 2 columns + 2 rows
  // The middle of each vertical line's stroke (x spans 2 pixels, y the height).
  std::vector<float> columns;
  for (const auto& path : rc.rec.draws[0].paths) {
    float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
    for (const auto& v : path.stroke) {
      x0 = std::min(x0, v.x), x1 = std::max(x1, v.x), y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
    }
    if (x1 - x0 < 5 && y1 - y0 > 90) columns.push_back((x0 + x1) / 2);
  }
  ASSERT_EQ(columns.size(), 2u);
  EXPECT_NEAR(columns[0], 33, 0.01);
  EXPECT_NEAR(columns[1], 66, 0.01);
  nanovg_cancel_frame(rc.ctx);
}

class GpuHistogram : public ob_test::ContextFixture {};

TEST_F(GpuHistogram, ScalesToTheClippedMaximum) {
  ob_test::RecordingContext rc;
  ASSERT_NE(rc.ctx, nullptr);
  histogram_t h;
  histogram_init(h);
  float* block = nullptr;
  ASSERT_TRUE(histogram_lock(h, &block));
  for (int i = 0; i < 256; ++i) block[257 + 1 + i] = 10.0f;  // red bins
  histogram_unlock(h);
  struct Case {
    float clippedMax;
    float redTop;  // the highest red point, y grows downwards from the bottom at 100
  };
  const Case cases[] = {{0.0f, 100.0f}, {20.0f, 75.0f}, {10.0f, 50.0f}};
  for (const Case& c : cases) {
    block[HISTOGRAM_NUM_VALUES - 1] = c.clippedMax;
    rc.rec.draws.clear();
    nanovg_begin_frame(rc.ctx, 200, 100, 1.0f);
    ob::gpunanovg_draw_histogram(rc.ctx, h, Rect2(0, 50, 200, 100));
    // Fill and stroke for each of red, green and blue, added up.
    ASSERT_EQ(rc.rec.draws.size(), 6u);
    EXPECT_EQ(rc.rec.draws[0].composite.dst_rgb, NANOVGBLEND_One);
    float top = 1e9f;
    for (const auto& v : rc.rec.draws[0].paths[0].fill) top = std::min(top, v.y);
    EXPECT_NEAR(top, c.redTop, 1.0f) << c.clippedMax;
    nanovg_cancel_frame(rc.ctx);
  }
  histogram_free(h);
}

TEST(GpuPlacement, StatusDotPulsesOnlyForKnownStatuses) {
  ob_test::RecordingContext rc;
  ASSERT_NE(rc.ctx, nullptr);
  struct Case {
    int status;
    float r, g, b, a;
  };
  const Case cases[] = {{0, 1, 0, 0, 0.25f}, {1, 1, 1, 0, 0.25f}, {2, 0, 1, 0, 0.25f}, {7, 0.4f, 0.4f, 0.4f, 1}};
  for (const Case& c : cases) {
    rc.rec.draws.clear();
    nanovg_begin_frame(rc.ctx, 200, 100, 1.0f);
    ob::gpunanovg_status_label(rc.ctx, 10, 10, -1, 0.25f, "cam", c.status);
    ASSERT_FALSE(rc.rec.draws.empty());
    const nanovg_color_t& dot = rc.rec.draws.back().paint.inner_color;
    EXPECT_FLOAT_EQ(dot.r, c.r) << c.status;
    EXPECT_FLOAT_EQ(dot.g, c.g) << c.status;
    EXPECT_FLOAT_EQ(dot.b, c.b) << c.status;
    EXPECT_FLOAT_EQ(dot.a, c.a) << c.status;
    nanovg_cancel_frame(rc.ctx);
  }
}

}  // namespace
