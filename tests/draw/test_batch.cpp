// The batching planner without OpenGL: which calls share a batch, and that no
// plan ever draws one of two overlapping calls before the other out of turn.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "ob/draw/nanovg_batch.h"
#include "ob_test/seeded_random.h"

namespace {

// Calls of a test: the uniform bytes are a small number that stands for a paint.
struct Call {
  int kind;
  int image;
  int paint;
  float x0, y0, x1, y1;
  int blend = 0;
};

constexpr int S = NANOVGBATCH_Simple;
constexpr int F = NANOVGBATCH_Fill;
constexpr int K = NANOVGBATCH_StencilStroke;

class Plan {
 public:
  explicit Plan(const std::vector<Call>& calls, float w = 640, float h = 480) : calls_(calls) {
    items_.resize(calls.size());
    for (size_t i = 0; i < calls.size(); i++) {
      nanovg_batch_item_t& it = items_[i];
      it.kind = calls[i].kind;
      it.image = calls[i].image;
      for (unsigned int& b : it.blend) b = (unsigned int)calls[i].blend;
      it.uniforms = &calls_[i].paint;
      it.uniform_bytes = sizeof(int);
      it.bounds[0] = calls[i].x0;
      it.bounds[1] = calls[i].y0;
      it.bounds[2] = calls[i].x1;
      it.bounds[3] = calls[i].y1;
    }
    ok_ = nanovg_batch_plan(&plan_, items_.data(), (int)items_.size(), w, h);
    place_.assign(calls.size(), -1);
    batch_.assign(calls.size(), -1);
    if (!ok_) return;
    for (int b = 0; b < plan_.nbatches; b++) {
      for (int k = plan_.batch_first[b]; k < plan_.batch_first[b + 1]; k++) {
        place_[(size_t)plan_.order[k]] = k;
        batch_[(size_t)plan_.order[k]] = b;
      }
    }
  }
  ~Plan() { nanovg_batch_plan_free(&plan_); }

  bool ok() const { return ok_ != 0; }
  int batches() const { return plan_.nbatches; }
  // The batch of each call and its place in the drawing order.
  int batch_of(int call) const { return batch_[(size_t)call]; }
  int place_of(int call) const { return place_[(size_t)call]; }

  // Everything a plan must hold whatever it merged: every call drawn once;
  // a batch holds one key; two calls that overlap (or nearly touch) are drawn
  // in recording order; overlapping stencil calls are in different batches.
  ::testing::AssertionResult keeps_order() const {
    std::vector<int> seen(calls_.size(), 0);
    for (size_t k = 0; k < calls_.size(); k++) seen[(size_t)plan_.order[k]]++;
    for (size_t i = 0; i < calls_.size(); i++)
      if (seen[i] != 1) return ::testing::AssertionFailure() << "call " << i << " drawn " << seen[i] << " times";
    for (int b = 0; b < plan_.nbatches; b++) {
      const Call& first = calls_[(size_t)plan_.order[plan_.batch_first[b]]];
      for (int k = plan_.batch_first[b]; k < plan_.batch_first[b + 1]; k++) {
        const Call& c = calls_[(size_t)plan_.order[k]];
        if (c.kind != first.kind || c.image != first.image || c.paint != first.paint || c.blend != first.blend)
          return ::testing::AssertionFailure() << "batch " << b << " mixes keys";
      }
    }
    for (size_t i = 0; i < calls_.size(); i++) {
      for (size_t j = i + 1; j < calls_.size(); j++) {
        if (!near(calls_[i], calls_[j])) continue;
        if (place_of((int)i) > place_of((int)j))
          return ::testing::AssertionFailure() << "call " << j << " drawn before call " << i << ", which it overlaps";
        if (calls_[i].kind != S && batch_of((int)i) == batch_of((int)j))
          return ::testing::AssertionFailure() << "overlapping stencil calls " << i << " and " << j << " share a batch";
      }
    }
    return ::testing::AssertionSuccess();
  }

 private:
  static bool near(const Call& a, const Call& b) {
    auto empty = [](const Call& c) { return !(c.x0 <= c.x1) || !(c.y0 <= c.y1); };
    if (empty(a) || empty(b)) return false;
    return a.x0 <= b.x1 + 1 && b.x0 <= a.x1 + 1 && a.y0 <= b.y1 + 1 && b.y0 <= a.y1 + 1;
  }

  std::vector<Call> calls_;
  std::vector<nanovg_batch_item_t> items_;
  std::vector<int> place_, batch_;
  nanovg_batch_plan_t plan_{};
  int ok_ = 0;
};

// A row of tiles, each a frame colour, its own picture (a paint of its own)
// and a label in one colour.
std::vector<Call> tiles(int n) {
  std::vector<Call> calls;
  for (int i = 0; i < n; i++) {
    float x = (float)(i % 10) * 64, y = (float)(i / 10) * 48;
    calls.push_back({S, 0, 1, x, y, x + 60, y + 44});
    calls.push_back({S, 7, 100 + i, x + 2, y + 2, x + 58, y + 30});
    calls.push_back({S, 3, 2, x + 2, y + 32, x + 40, y + 42});
  }
  return calls;
}

TEST(BatchPlan, MergesWhatMayMergeAndNothingElse) {
  struct Case {
    const char* name;
    std::vector<Call> calls;
    int batches;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const Case cases[] = {
      {"no calls", {}, 0},
      {"tiles: frames and labels merge, pictures stay apart", tiles(30), 32},
      {"apart, same colour", {{S, 0, 1, 0, 0, 10, 10}, {S, 0, 1, 20, 0, 30, 10}}, 1},
      {"apart, other colour", {{S, 0, 1, 0, 0, 10, 10}, {S, 0, 2, 20, 0, 30, 10}}, 2},
      {"apart, other texture", {{S, 1, 1, 0, 0, 10, 10}, {S, 2, 1, 20, 0, 30, 10}}, 2},
      {"apart, other blend", {{S, 0, 1, 0, 0, 10, 10, 0}, {S, 0, 1, 20, 0, 30, 10, 1}}, 2},
      {"apart, other kind", {{S, 0, 1, 0, 0, 10, 10}, {F, 0, 1, 20, 0, 30, 10}}, 2},
      {"overlapping single-pass calls of one key", {{S, 0, 1, 0, 0, 10, 10}, {S, 0, 1, 5, 5, 15, 15}}, 1},
      {"overlapping stencil fills of one key", {{F, 0, 1, 0, 0, 10, 10}, {F, 0, 1, 5, 5, 15, 15}}, 2},
      {"overlapping stencil strokes of one key", {{K, 0, 1, 0, 0, 10, 10}, {K, 0, 1, 5, 5, 15, 15}}, 2},
      {"stencil fills apart", {{F, 0, 1, 0, 0, 10, 10}, {F, 0, 1, 20, 0, 30, 10}}, 1},
      // The second red covers the picture that covers part of the first: it
      // cannot join the first red, drawn before the picture.
      {"same colour around a picture",
       {{S, 0, 1, 0, 0, 10, 10}, {S, 4, 9, 5, 5, 15, 15}, {S, 0, 1, 12, 12, 20, 20}},
       3},
      {"same colour beside a picture",
       {{S, 0, 1, 0, 0, 10, 10}, {S, 4, 9, 5, 5, 15, 15}, {S, 0, 1, 30, 30, 40, 40}},
       2},
      // Calls less than a pixel apart count as touching.
      {"a hair's breadth apart", {{S, 0, 1, 0, 0, 10, 10}, {S, 4, 9, 10.3f, 0, 20, 10}, {S, 0, 1, 20.3f, 0, 30, 10}}, 3},
      {"two pixels apart", {{S, 0, 1, 0, 0, 10, 10}, {S, 4, 9, 12, 0, 20, 10}, {S, 0, 1, 22, 0, 30, 10}}, 2},
      // A call without a size may go anywhere; one with a broken vertex covers
      // everything.
      {"nothing to draw", {{S, 0, 1, 0, 0, 10, 10}, {S, 4, 9, 1, 1, 0, 0}, {S, 0, 1, 20, 0, 30, 10}}, 2},
      {"a vertex that is not a number", {{S, 0, 1, 0, 0, 10, 10}, {S, 4, 9, nan, nan, nan, nan}, {S, 0, 1, 20, 0, 30, 10}}, 3},
      {"beyond the frame", {{S, 0, 1, -100, -100, -90, -90}, {S, 4, 9, 5000, 5000, 5010, 5010}, {S, 0, 1, 700, 500, 710, 510}}, 2},
  };
  for (const Case& c : cases) {
    std::vector<Call> calls = c.calls;
    // A vertex that is not a number widens its call's bounds to everything.
    for (Call& call : calls) {
      if (std::isnan(call.x0)) {
        float b[4];
        nanovg_batch_bounds_init(b);
        nanovg_vertex_t v{nan, 0, 0, 0};
        nanovg_batch_extend(b, &v, 1);
        call.x0 = b[0];
        call.y0 = b[1];
        call.x1 = b[2];
        call.y1 = b[3];
      }
    }
    Plan plan(calls);
    ASSERT_TRUE(plan.ok()) << c.name;
    EXPECT_EQ(plan.batches(), c.batches) << c.name;
    EXPECT_TRUE(plan.keeps_order()) << c.name;
  }
}

TEST(BatchPlan, BoundsGrowOverVerticesAndStartEmpty) {
  float b[4];
  nanovg_batch_bounds_init(b);
  EXPECT_FALSE(b[0] <= b[2]);  // empty
  const nanovg_vertex_t v[3] = {{5, 7, 0, 0}, {-2, 9, 1, 1}, {4, -3, 0, 1}};
  nanovg_batch_extend(b, v, 3);
  EXPECT_EQ(b[0], -2);
  EXPECT_EQ(b[1], -3);
  EXPECT_EQ(b[2], 5);
  EXPECT_EQ(b[3], 9);
  const nanovg_vertex_t bad{1, std::numeric_limits<float>::quiet_NaN(), 0, 0};
  nanovg_batch_extend(b, &bad, 1);
  EXPECT_TRUE(std::isinf(b[0]) && b[0] < 0 && std::isinf(b[3]) && b[3] > 0);
}

TEST(BatchPlan, ReusedPlansAndCrowdedCellsKeepTheOrder) {
  // Random frames of few keys, drawn with one plan after another: small
  // frames, frames with hundreds of calls in one corner (more than a grid cell
  // lists), and frames larger than the grid.
  ob_test::SeededRandom rnd(49);
  nanovg_batch_plan_t reused{};
  for (int round = 0; round < 60; round++) {
    int n = 1 + (int)rnd.below(round % 3 == 0 ? 700 : 60);
    float extent = round % 3 == 0 ? 40.0f : 600.0f;
    std::vector<Call> calls;
    for (int i = 0; i < n; i++) {
      float x = (float)rnd.below((uint32_t)extent), y = (float)rnd.below((uint32_t)extent);
      float w = (float)rnd.below(30), h = (float)rnd.below(30);
      int kind = rnd.below(4) == 0 ? F : S;
      calls.push_back({kind, (int)rnd.below(3), (int)rnd.below(3), x, y, x + w, y + h, (int)rnd.below(2)});
    }
    Plan plan(calls, round % 5 == 0 ? 5000.0f : 640.0f, 480);
    ASSERT_TRUE(plan.ok());
    ASSERT_TRUE(plan.keeps_order()) << "round " << round;
    EXPECT_LE(plan.batches(), n);

    // The same frame through a plan that keeps its memory from earlier rounds
    // gives the same batches.
    std::vector<nanovg_batch_item_t> items(calls.size());
    for (size_t i = 0; i < calls.size(); i++) {
      items[i] = nanovg_batch_item_t{calls[i].kind, calls[i].image, {}, &calls[i].paint, sizeof(int),
                                     {calls[i].x0, calls[i].y0, calls[i].x1, calls[i].y1}};
      for (unsigned int& b : items[i].blend) b = (unsigned int)calls[i].blend;
    }
    ASSERT_TRUE(nanovg_batch_plan(&reused, items.data(), n, round % 5 == 0 ? 5000.0f : 640.0f, 480));
    EXPECT_EQ(reused.nbatches, plan.batches()) << "round " << round;
  }
  nanovg_batch_plan_free(&reused);
}

}  // namespace
