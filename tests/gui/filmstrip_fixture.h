#pragma once
// The filmstrip tests' ground: the application with its window (whose preview
// receives what a panel views), the recording grid, and photos written with
// plain SQL: addPhotos(n) makes n saved JPEG images 3000 x 2000 of camera 1
// ("left" in group "A", a Canon "EOS R6") named IMG_0001.JPG on, ids from 101.
// Panels are made apart from the window (panel()), at a size the test picks.
//
// Frames are drawn by calling the panel's draw over the recording back end
// (frame()), with a UIState the test scripts: size, mouse, buttons, keys and
// wheel as one frame sees them. The texture cache starts no image thread;
// loadTexture puts a picture into a photo's level as a reply would.
#include <gtest/gtest.h>

#include <QApplication>
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ob/app/app_options.h"
#include "ob/core/core_pixels.h"
#include "ob/draw/nanovg.h"
#include "ob/gui/gpu_gpu.h"
#include "ob/gui/gpu_photo.h"
#include "ob/gui/gpu_tracker.h"
#include "ob/gui/gui_modelids.h"
#include "ob/gui/gui_panel_filmstrip.h"
#include "ob_test/draw_recorder.h"
#include "ob_test/grid_recorder.h"
#include "ob_test/gui_fixture.h"
#include "ob_test/texture_cache.h"

namespace ob_test {

class FilmstripFixture : public GuiFixture {
 protected:
  void SetUp() override {
    GuiFixture::SetUp();
    exec("INSERT INTO cameras (id, camera_model_id, uuid, serial_number) VALUES (1, 1, 'c1', 's1');"
         "INSERT INTO camera_metadata (id, camera_id, name, group_name) VALUES (1, 1, 'left', 'A');"
         "UPDATE camera_models SET make = 'Canon', model = 'EOS R6' WHERE id = 1;");
    dispatch();
    buildWindow();
    grid_.take();  // what the window sends as it starts
  }
  void TearDown() override {
    panels_.clear();
    GuiFixture::TearDown();
  }

  ob::FilmstripOptions& stored() { return ctx().options().filmstrip; }

  // n saved JPEG images width x height from id `first`, named IMG_0001.JPG on,
  // added in id order (date_added), num_bytes 1000 + id; then the tick.
  void addPhotos(int n, int first = 101, uint32_t width = 3000, uint32_t height = 2000) {
    std::string sql =
        "INSERT INTO photos (id, uuid, camera_id, location, name, width, height, format, is_image, is_saved, rating,"
        " num_bytes, date_added) VALUES ";
    for (int i = 0; i < n; ++i) {
      const int id = first + i;
      char row[256];
      std::snprintf(row, sizeof row, "%s(%d, 'u%d', 1, 'Local Disk', 'IMG_%04d.JPG', %u, %u, 'JPEG', 1, 1, 0, %d, '%d')",
                    i ? ", " : "", id, id, id - first + 1, width, height, 1000 + id, 100000 + id);
      sql += row;
    }
    exec(sql);
    dispatch();
  }

  // A panel of this size, its scroll bars set for it.
  ob::FilmstripWidget* panel(int width, int height) {
    panels_.push_back(std::make_unique<ob::FilmstripWidget>(nullptr));
    ob::FilmstripWidget* p = panels_.back().get();
    p->resize(width, height);
    p->resizeScrollbar();
    return p;
  }
  std::vector<int64_t> shown(ob::FilmstripWidget* p) {
    std::vector<int64_t> ids;
    for (int r = 0; r < p->model()->rowCount(); ++r) ids.push_back(ob::photoIdFromIndex(p->model()->index(r, 0)).value);
    return ids;
  }

  // One frame's drawing: the recording context, the GPU state on it and the
  // frame's references.
  struct Frame {
    RecordingContext rc;
    ob::gpu_t gpu;
    ob::gpuview_t view;
    Frame() {
      ob::gpu_set_font_folder("/usr/share/fonts/truetype/dejavu");
      texture_cache_init(gpu, rc.ctx);
      ob::gpuview_init(view);
    }
    ~Frame() {
      ob::gpuview_release_textures(view);
      ob::gpuview_release_photos(view);
      ob::gpu_release(gpu);
      ob::gpu_destroy(gpu);
      ob::gpu_set_font_folder(nullptr);
    }
    // Draws one frame of the panel; what it drew is in rc.rec.
    void draw(ob::FilmstripWidget* p, ob::UIState& ui) {
      rc.rec.draws.clear();
      rc.rec.texts.clear();
      ob::gpuview_release_textures(view);
      ob::gpuview_release_photos(view);
      nanovg_begin_frame(rc.ctx, ui.m_width, ui.m_height, 1.0f);
      p->draw(&gpu, &view, &ui);
      nanovg_end_frame(rc.ctx);
      // The next frame sees no edges unless the test makes them again.
      for (bool& b : ui.m_buttonChanged) b = false;
      for (bool& k : ui.m_keyChanged) k = false;
      ui.m_wheel = 0;
    }
    // A picture w x h in orientation o as the photo's level 0.
    bool loadTexture(int64_t photoId, uint32_t w, uint32_t h, Orientation o = ORIENTATION_None) {
      return load_solid_texture(gpu, rc.ctx, photoId, w, h, 128, o);
    }
  };

  // A frame's input over a panel of the given size.
  static ob::UIState input(ob::FilmstripWidget* p, float width, float height) {
    ob::UIState ui;
    ui.m_widget = p->host();
    ui.m_width = width;
    ui.m_height = height;
    ui.m_mousePos = vec2{-100, -100};
    return ui;
  }
  static void press(ob::UIState& ui, int button, float x, float y) {
    ui.m_mousePos = vec2{x, y};
    ui.m_buttonDown[button] = true;
    ui.m_buttonChanged[button] = true;
  }
  static void release(ob::UIState& ui, int button) {
    ui.m_buttonDown[button] = false;
    ui.m_buttonChanged[button] = true;
  }
  static void key(ob::UIState& ui, ob::UIKey k) {
    ui.m_keyDown[k] = true;
    ui.m_keyChanged[k] = true;
  }

  GridRecorder grid_;
  std::vector<std::unique_ptr<ob::FilmstripWidget>> panels_;
};

}  // namespace ob_test
