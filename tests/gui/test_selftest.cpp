// The built-in self-tests: the runner's lines and result, and that the scene
// tables catch a wrong value (one row broken, a value off by 0.001) while the
// comparison's tolerance lets float rounding through.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ob/gui/gui_selftest.h"
#include "ob/gui/gui_selftest_scene.h"

namespace {

const char kAllPassed[] =
    "passed: SceneSurfaceRect\n"
    "passed: SceneComputeImageGeometry\n"
    "passed: SceneClampLoupeScale\n"
    "passed: SceneProjectLoupeUVRect\n"
    "passed: SceneComputeLoupeUVRect\n";

template <class Fn>
std::string stdout_of(Fn fn) {
  testing::internal::CaptureStdout();
  fn();
  return testing::internal::GetCapturedStdout();
}

TEST(SelfTest, TheBuiltInListPassesInItsOrder) {
  int code = -1;
  EXPECT_EQ(stdout_of([&] { code = ob::test_run_all(); }), kAllPassed);
  EXPECT_EQ(code, 0);
}

// The clamp test with its first row expecting 101 instead of 100.
std::vector<ob::ClampLoupeScaleRow> g_brokenClamp;
void broken_clamp(const char* group, const char* name) {
  ob::scene_check_clamp_loupe_scale((std::string(group) + name).c_str(), g_brokenClamp);
}

TEST(SelfTest, OneBrokenRowFailsItsTestAndTheOthersStillRun) {
  auto rows = ob::scene_clamp_loupe_scale_rows();
  g_brokenClamp.assign(rows.begin(), rows.end());
  ASSERT_EQ(g_brokenClamp[0].clamped_scale, 100);
  g_brokenClamp[0].clamped_scale = 101;
  size_t count = 0;
  std::vector<ob::selftest_t> list(ob::selftest_list(count), ob::selftest_list(count) + count);
  ASSERT_EQ(count, 5u);
  list[2].body = &broken_clamp;
  int code = -1;
  EXPECT_EQ(stdout_of([&] { code = ob::test_run_list(list.data(), list.size()); }),
            "passed: SceneSurfaceRect\n"
            "passed: SceneComputeImageGeometry\n"
            "ERROR: (SceneClampLoupeScale:163) ASSERT_TRUE: clamped_scale == p.clamped_scale\n"
            "failed: SceneClampLoupeScale\n"
            "passed: SceneProjectLoupeUVRect\n"
            "passed: SceneComputeLoupeUVRect\n");
  EXPECT_EQ(code, 1);
}

// A body with three failed checks: three lines, one failed test; the flag does
// not leak into the next test.
void three_failures(const char*, const char*) {
  for (int line : {1, 2, 3}) ob::test_check(false, "GroupThree", line, "x");
}
void no_failure(const char*, const char*) { ob::test_check(true, "GroupNone", 9, "y"); }

TEST(SelfTest, SeveralFailedChecksFailTheTestOnce) {
  const ob::selftest_t list[] = {{"Group", "Three", &three_failures}, {"Group", "None", &no_failure}};
  int code = -1;
  EXPECT_EQ(stdout_of([&] { code = ob::test_run_list(list, 2); }),
            "ERROR: (GroupThree:1) ASSERT_TRUE: x\nERROR: (GroupThree:2) ASSERT_TRUE: x\n"
            "ERROR: (GroupThree:3) ASSERT_TRUE: x\nfailed: GroupThree\npassed: GroupNone\n");
  EXPECT_EQ(code, 1);
  bool failed = false;
  const std::string again = stdout_of([&] { failed = ob::test_run("Group", "Three", &three_failures); });
  EXPECT_TRUE(failed);
  EXPECT_TRUE(again.ends_with("x\nfailed: GroupThree\n")) << again;
}

// A row whose expected screen and UV rectangles are both wrong prints the
// screen line, then the UV line.
TEST(SelfTest, ImageGeometryReportsScreenThenUV) {
  auto row = ob::scene_compute_image_geometry_rows()[0];
  row.image_ssrect.right_bottom.x += 1;
  row.image_uvrect.left_top.y = 0.5f;
  EXPECT_EQ(stdout_of([&] { ob::scene_check_compute_image_geometry("G", {&row, 1}); }),
            "ERROR: (G:105) ASSERT_TRUE: rect_eq(image_ssrect, p.image_ssrect)\n"
            "ERROR: (G:106) ASSERT_TRUE: rect_eq(image_uvrect, p.image_uvrect)\n");
}

// Row 2 of the UV table expects {3/8, 1/3, 5/8, 2/3}; its top moved by each delta.
TEST(SelfTest, UVComparisonToleratesRoundingButNotAThousandth) {
  struct Case {
    const char* what;
    float top;
    bool passes;
  };
  const float third = 1.f / 3;
  const Case cases[] = {
      {"exact", third, true},
      {"1/3 in double, rounded", static_cast<float>(1.0 / 3.0), true},
      {"one float step up", std::nextafter(third, 1.f), true},
      {"three float steps down", std::nextafter(std::nextafter(std::nextafter(third, 0.f), 0.f), 0.f), true},
      {"0.001 more", third + 0.001f, false},
      {"0.001 less", third - 0.001f, false},
  };
  for (const Case& c : cases) {
    auto row = ob::scene_compute_loupe_uvrect_rows()[1];
    ASSERT_FLOAT_EQ(row.loupe_uvrect.left_top.y, third);
    row.loupe_uvrect.left_top.y = c.top;
    const std::string out = stdout_of([&] { ob::scene_check_compute_loupe_uvrect("U", {&row, 1}); });
    EXPECT_EQ(out.empty(), c.passes) << c.what << ": " << out;
  }
}

// Every row of orientation 0, asked again with orientation 8 (not known),
// gives the same expected results.
template <class Row>
std::vector<Row> with_unknown_orientation(std::span<const Row> rows) {
  std::vector<Row> out;
  for (Row r : rows) {
    if (r.format.orientation != ORIENTATION_None) continue;
    r.format.orientation = ORIENTATION_Unknown;
    out.push_back(r);
  }
  return out;
}

TEST(SelfTest, UnknownOrientationBehavesAsNone) {
  auto geometry = with_unknown_orientation(ob::scene_compute_image_geometry_rows());
  auto clamp = with_unknown_orientation(ob::scene_clamp_loupe_scale_rows());
  auto project = with_unknown_orientation(ob::scene_project_loupe_uvrect_rows());
  auto uv = with_unknown_orientation(ob::scene_compute_loupe_uvrect_rows());
  EXPECT_EQ(geometry.size(), 11u);
  EXPECT_EQ(clamp.size(), 16u);
  EXPECT_EQ(project.size(), 13u);
  EXPECT_EQ(uv.size(), 33u);
  const std::string out = stdout_of([&] {
    ob::scene_check_compute_image_geometry("G", geometry);
    ob::scene_check_clamp_loupe_scale("C", clamp);
    ob::scene_check_project_loupe_uvrect("P", project);
    ob::scene_check_compute_loupe_uvrect("U", uv);
  });
  EXPECT_EQ(out, "");
}

TEST(SelfTest, TablesHaveTheirRowCounts) {
  EXPECT_EQ(ob::scene_surface_rect_rows().size(), 9u);
  EXPECT_EQ(ob::scene_compute_image_geometry_rows().size(), 22u);
  EXPECT_EQ(ob::scene_clamp_loupe_scale_rows().size(), 24u);
  EXPECT_EQ(ob::scene_project_loupe_uvrect_rows().size(), 32u);
  EXPECT_EQ(ob::scene_compute_loupe_uvrect_rows().size(), 55u);
}

}  // namespace
