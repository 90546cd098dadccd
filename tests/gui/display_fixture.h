#pragma once
// The display panels' tests: the GUI application over a temporary home
// (GuiFixture), a fake clock, and a gpu_t over the recording back end whose
// decode requests go to a stand-in image node on the test's thread. Frames are
// driven by hand: the test scripts a UIState (mouse, buttons, wheel) and calls
// frame(), which runs a panel's draw as the widget host would and keeps what
// was drawn (rc.rec.draws, rc.rec.texts). answer() gives each waiting request
// solid levels of the test photo's size.
#include <gtest/gtest.h>

#include <QWidget>
#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "../gpu/image_node_fake.h"
#include "ob/core/core_msgnode.h"
#include "ob/draw/nanovg.h"
#include "ob/gui/gpu_gpu.h"
#include "ob/gui/gpu_nanovgwidget.h"
#include "ob/gui/gpu_photo.h"
#include "ob_test/draw_recorder.h"
#include "ob_test/fake_clock.h"
#include "ob_test/gui_fixture.h"

namespace ob_test {

// A UIState of a given panel size, its input set field by field.
struct ScriptedUI {
  QWidget sizer;
  ob::UIState ui;
  ScriptedUI(int w, int h) : ui(&sizer) { sizer.resize(w, h); }
  void move(float x, float y) { ui.m_mousePos = vec2{x, y}; }
  // As the press event does: a button going down marks where the drag starts.
  void button(int b, bool down) {
    if (down && !ui.m_buttonDown[b]) ui.m_pressPos[b] = ui.m_mousePos;
    ui.m_buttonDown[b] = down;
  }
  void doubleClick(float x, float y) {
    ui.m_doubleClick[ob::UIBUTTON_Left] = true;
    ui.m_doubleClickPos[ob::UIBUTTON_Left] = vec2{x, y};
  }
};

class DisplayFixture : public GuiFixture {
 protected:
  void SetUp() override {
    GuiFixture::SetUp();
    if (HasFatalFailure()) return;
    clock_ = std::make_unique<FakeClock>();
    fake_ = std::make_unique<FakeImageNode>();
    ASSERT_TRUE(fake_->attached());
    ob::gpu_init(gpu);
    ob::gpu_set_font_folder("/usr/share/fonts/truetype/dejavu");
    ob::gputracker_hooks_t hooks;
    hooks.userctx = this;
    hooks.image_thread = [](void* self) { return static_cast<DisplayFixture*>(self)->fake_->id(); };
    hooks.photo_loaded = [](void* self, ob::gpuphoto_t* photo) {
      emit static_cast<DisplayFixture*>(self)->app_->photoLoaded(photo);
    };
    ob::gputracker_set_hooks(gpu.tracker, hooks);
    ob::gpu_attach(gpu, rc.ctx);
    ob::gpuview_init(view);
  }
  void TearDown() override {
    if (clock_) {
      ob::gpuview_release_textures(view);
      ob::gpuview_release_photos(view);
      ob::gpu_release(gpu);
      ob::gpu_destroy(gpu);
      ob::gpu_set_font_folder(nullptr);
      pump();
      fake_.reset();
      clock_.reset();
    }
    GuiFixture::TearDown();
  }

  void pump() {
    for (int i = 0; i < 3; i++) msg_dispatch(0, TIMEUNIT_Zero);
  }
  // One frame of a panel, as the widget host runs it.
  void frame(ob::NanoVGWidget::ContentProducer& panel, ScriptedUI& s) {
    rc.rec.draws.clear();
    rc.rec.texts.clear();
    nanovg_begin_frame(rc.ctx, static_cast<float>(s.sizer.width()), static_cast<float>(s.sizer.height()), 1.0f);
    s.ui.begin();
    ob::gpu_begin_frame(gpu);
    ob::gpuview_release_textures(view);
    ob::gpuview_release_photos(view);
    panel.draw(&gpu, &view, &s.ui);
    ob::gpu_update(gpu);
    ob::gpu_end_frame(gpu);
    s.ui.end();
    nanovg_end_frame(rc.ctx);
    pump();
  }
  // Every waiting request gets the levels it asks for, sized from w x h.
  void answer(uint32_t w, uint32_t h) {
    while (fake_->waiting() > 0) {
      const uint32_t asked = fake_->asked(0);
      std::vector<FakeImageNode::Level> levels;
      for (uint32_t k = 0; k < 9; k++) {
        if (asked & (1u << k)) levels.push_back({k, std::max(1u, w >> k), std::max(1u, h >> k)});
      }
      fake_->deliver(0, levels, (asked & ob::GPUPHOTO_Histogram) != 0);
    }
    pump();
  }
  // Frames until the photo's level 0 is loaded (answering in between).
  bool load(ob::NanoVGWidget::ContentProducer& panel, ScriptedUI& s, int64_t photoId, uint32_t w, uint32_t h) {
    for (int i = 0; i < 6; i++) {
      frame(panel, s);
      answer(w, h);
      ob::gpuphoto_t* p = ob::gputracker_get_photo(gpu.tracker, ob::PhotoId(photoId));
      if (p != nullptr && ob::gputexture_is_loaded(p->textures[0])) {
        frame(panel, s);
        return true;
      }
    }
    return false;
  }
  // The texts drawn in the last frame, in order.
  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const RecordedText& t : rc.rec.texts) out.push_back(t.text);
    return out;
  }
  bool drew(const std::string& text) const {
    for (const RecordedText& t : rc.rec.texts)
      if (t.text == text) return true;
    return false;
  }
  // Fills of the last frame painted with the image.
  std::vector<const RecordedDraw*> fillsWithImage(int image) const {
    std::vector<const RecordedDraw*> out;
    for (const RecordedDraw& d : rc.rec.draws)
      if (d.kind == DrawKind::Fill && d.paint.image == image && image != 0) out.push_back(&d);
    return out;
  }

  RecordingContext rc;
  std::unique_ptr<FakeClock> clock_;
  std::unique_ptr<FakeImageNode> fake_;
  ob::gpu_t gpu;
  ob::gpuview_t view;
};

// The corners of a draw's paths (fill and stroke vertices), as left, top, right, bottom.
inline std::array<float, 4> path_bounds(const RecordedDraw& d) {
  std::array<float, 4> b = {1e9f, 1e9f, -1e9f, -1e9f};
  for (const RecordedPath& p : d.paths) {
    for (const auto* list : {&p.fill, &p.stroke}) {
      for (const nanovg_vertex_t& v : *list) {
        b[0] = std::min(b[0], v.x);
        b[1] = std::min(b[1], v.y);
        b[2] = std::max(b[2], v.x);
        b[3] = std::max(b[3], v.y);
      }
    }
  }
  return b;
}

}  // namespace ob_test
