// The dashboard over the fixture database: the options it reads and writes
// (status menu, group and node combos, sort order, tool buttons), when the
// application tick drives it, and its frames drawn over the recording back
// end with a scripted UI state: header and transfers, tiles at their layout
// places in their status colours, the information block with its batch
// warning, pulsing warnings, live view and the photo review, the enlarged
// copy of a small tile and the camera menu a right click opens.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "menu_fixture.h"
#include "ob/core/core_pixels.h"
#include "ob/gui/gpu_gpu.h"
#include "ob/gui/gpu_liveview.h"
#include "ob/gui/gpu_liveview_decoder.h"
#include "ob/grid/grid_liveview.h"
#include "ob/gui/gpu_texture.h"
#include "ob/gui/gui_cameramenu.h"
#include "ob/gui/gui_dashboard_layout.h"
#include "ob/gui/gui_modelids.h"
#include "ob/gui/gui_panel_dashboard.h"
#include "ob/image/image.h"
#include "ob_test/draw_recorder.h"
#include "ob_test/fake_clock.h"
#include "ob_test/jpeg_photo.h"
#include "ob_test/log_capture.h"
#include "ob_test/marking_translator.h"

namespace {

using ob::CameraId;
using ob::DashboardWidget;
using ob_test::DrawKind;
using ob_test::Lines;
using ob_test::RecordedDraw;

const char* kSystemFonts = "/usr/share/fonts/truetype/dejavu";

bool near(float a, float b) { return std::fabs(a - b) < 0.01f; }

bool same(const nanovg_color_t& c, float r, float g, float b, float a) {
  return near(c.r, r) && near(c.g, g) && near(c.b, b) && near(c.a, a);
}

// A JPEG picture of one grey, as a camera sends live view.
buffer_t jpeg_frame(uint32_t width, uint32_t height) {
  return ob_test::jpeg_bytes(width, height, [](uint32_t, uint32_t) { return uint8_t(0x80); });
}

class Dashboard : public ob_test::MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    // The application's models come with its window; nothing but the test
    // moves the tick.
    app_->setTickFunction([](void*, int64_t, uint8_t) -> uint32_t { return 0; }, nullptr);
    ASSERT_TRUE(app_->build());
    tick();
    grid_.take();
    ob::gpu_set_font_folder(kSystemFonts);
    ob::gpu_attach(gpu(), rc_.ctx);
  }
  void TearDown() override {
    ob::gpu_release_view(gpu(), view_);
    ob::gpu_set_font_folder(nullptr);
    MenuFixture::TearDown();
  }
  ob::gpu_t& gpu() { return *app_->gpu(); }
  ob::DashboardOptions& options() { return ob::AppContext().options().dashboard; }

  // One frame of the panel in a host of w x h, the mouse at `mouse`, the
  // right button going down when `rightClick`.
  void frame(DashboardWidget& d, float w, float h, vec2 mouse = vec2{-100.0f, -100.0f}, bool rightClick = false) {
    rc_.rec.draws.clear();
    rc_.rec.texts.clear();
    ui_.m_widget = d.host();
    ui_.m_width = w;
    ui_.m_height = h;
    ui_.m_mousePos = mouse;
    ui_.m_buttonDown[ob::UIBUTTON_Right] = rightClick;
    ui_.m_buttonChanged[ob::UIBUTTON_Right] = rightClick;
    if (ui_.m_frameTicks == 0) ui_.m_frameTicks = time_ticks();
    nanovg_begin_frame(rc_.ctx, w, h, 1);
    ob::gpu_begin_frame(gpu());
    ob::gpuview_release_textures(view_);
    d.draw(&gpu(), &view_, &ui_);
    ob::gpu_end_frame(gpu());
    nanovg_end_frame(rc_.ctx);
  }
  Lines texts() const {
    Lines out;
    for (const auto& t : rc_.rec.texts) out.push_back(t.text);
    return out;
  }
  bool hasText(const std::string& text) const {
    const Lines all = texts();
    return std::find(all.begin(), all.end(), text) != all.end();
  }
  // Plain colour fills of that colour.
  std::vector<const RecordedDraw*> fills(float r, float g, float b, float a) const {
    std::vector<const RecordedDraw*> out;
    for (const RecordedDraw& d : rc_.rec.draws) {
      if (d.kind == DrawKind::Fill && d.paint.image == 0 && same(d.paint.inner_color, r, g, b, a)) out.push_back(&d);
    }
    return out;
  }
  static bool boundsAre(const RecordedDraw& d, const rect& r) {
    return near(d.bounds[0], r.left_top.x) && near(d.bounds[1], r.left_top.y) && near(d.bounds[2], r.right_bottom.x) &&
           near(d.bounds[3], r.right_bottom.y);
  }
  std::vector<int64_t> shownCameras(DashboardWidget& d) {
    std::vector<int64_t> ids;
    for (int row = 0; row < d.model()->rowCount(); ++row)
      ids.push_back(ob::cameraIdFromIndex(d.model()->index(row, 0)).value);
    return ids;
  }
  QMenu* statusMenu(DashboardWidget& d) { return d.findChild<QPushButton*>("buttonFilterStatus")->menu(); }
  template <class W>
  W* child(DashboardWidget& d, const char* name) {
    W* w = d.findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }

  ob_test::RecordingContext rc_;
  ob::gpuview_t view_;
  ob::UIState ui_;
};

// Cameras in the fixture's default view (every status but Absent), by status
// name: Busy 15, Disconnected 14, Error 16, Lost 13, Ready 12.
const std::vector<int64_t> kWorking = {15, 14, 16, 13, 12};

TEST_F(Dashboard, StatusMenuStartsFromTheOptionAndWritesItBack) {
  struct Case {
    const char* stored;
    std::vector<bool> checked;  // Ready, Busy, Disconnected, Lost, Error, Absent
    const char* written;
    size_t shown;
  };
  const Case cases[] = {
      {"", {true, true, true, true, true, false}, "Ready,Busy,Disconnected,Lost,Error", 5},
      {"Lost,Ready", {true, false, false, true, false, false}, "Ready,Lost", 2},
      // Names compare exactly; unknown ones are dropped.
      {"ready,Busy,Nothing,", {false, true, false, false, false, false}, "Busy", 1},
      {"Absent,Ready,Busy,Disconnected,Lost,Error", {true, true, true, true, true, true},
       "Ready,Busy,Disconnected,Lost,Error,Absent", 9},
  };
  for (const Case& c : cases) {
    string_set_cstr(options().filterStatus, c.stored);
    QSignalSpy announced(app_.get(), &ob::GUIApplication::optionsChanged);
    DashboardWidget d(nullptr);
    std::vector<bool> checked;
    QStringList names;
    for (QAction* a : statusMenu(d)->actions()) {
      checked.push_back(a->isChecked());
      names << a->text();
    }
    EXPECT_EQ(names.join(','), QStringLiteral("Ready,Busy,Disconnected,Lost,Error,Absent"));
    EXPECT_EQ(checked, c.checked) << c.stored;
    EXPECT_STREQ(options().filterStatus.cstr, c.written) << c.stored;
    EXPECT_EQ(d.model()->rowCount(), int(c.shown)) << c.stored;
    EXPECT_EQ(announced.count(), 1) << c.stored;
  }

  // Unchecking everything shows every camera and stores nothing; the next
  // start checks all but Absent again.
  string_set_cstr(options().filterStatus, "");
  {
    DashboardWidget d(nullptr);
    for (QAction* a : statusMenu(d)->actions()) a->setChecked(false);
    EXPECT_STREQ(options().filterStatus.cstr, "");
    EXPECT_EQ(d.model()->rowCount(), 9);
  }
  DashboardWidget again(nullptr);
  EXPECT_EQ(again.model()->rowCount(), 5);
}

TEST_F(Dashboard, SortStartsFromTheOptionAndWritesTheShownText) {
  struct Case {
    const char* sortField;
    bool reverse;
    const char* selected;
    std::vector<int64_t> order;
  };
  const Case cases[] = {
      {"Serial", true, "Serial", {16, 15, 14, 13, 12}},
      {"Name", false, "Name", {12, 13, 14, 15, 16}},
      {"Bogus", false, "Status", kWorking},
      {"status", false, "Status", kWorking},  // exact case only
  };
  for (const Case& c : cases) {
    string_set_cstr(options().sortField, c.sortField);
    options().reverseSort = c.reverse;
    DashboardWidget d(nullptr);
    EXPECT_EQ(child<QComboBox>(d, "comboSortBy")->currentText().toStdString(), c.selected);
    EXPECT_EQ(child<QCheckBox>(d, "checkReverseSort")->isChecked(), c.reverse);
    EXPECT_EQ(shownCameras(d), c.order) << c.sortField;
    // Construction keeps the stored text, unknown or not.
    EXPECT_STREQ(options().sortField.cstr, c.sortField);
  }
  DashboardWidget d(nullptr);
  QSignalSpy announced(app_.get(), &ob::GUIApplication::optionsChanged);
  child<QComboBox>(d, "comboSortBy")->setCurrentIndex(6);  // Batch
  EXPECT_STREQ(options().sortField.cstr, "Batch");
  // Batch 6 (camera 14) first, the rest share 7.
  EXPECT_EQ(shownCameras(d).front(), 14);
  child<QCheckBox>(d, "checkReverseSort")->setChecked(true);
  EXPECT_TRUE(options().reverseSort);
  EXPECT_EQ(shownCameras(d).back(), 14);
  EXPECT_EQ(announced.count(), 2);
}

TEST_F(Dashboard, GroupAndNodeCombosFilterAndRemember) {
  string_set_cstr(options().filterGroup, "Left");
  DashboardWidget d(nullptr);
  auto* groups = child<QComboBox>(d, "comboCameraGroup");
  auto* nodes = child<QComboBox>(d, "comboNode");
  QStringList entries;
  for (int i = 0; i < groups->count(); ++i) entries << groups->itemText(i);
  EXPECT_EQ(entries.join('|'), QStringLiteral("ALL|A|B|Left|Left |left"));
  EXPECT_EQ(groups->currentText(), QStringLiteral("Left"));
  EXPECT_EQ(shownCameras(d), (std::vector<int64_t>{16, 12}));
  // Only network nodes are offered.
  entries.clear();
  for (int i = 0; i < nodes->count(); ++i) entries << nodes->itemText(i);
  EXPECT_EQ(entries.join('|'), QStringLiteral("ALL|annex|hall"));

  QSignalSpy announced(app_.get(), &ob::GUIApplication::optionsChanged);
  nodes->setCurrentIndex(nodes->findText("hall"));
  EXPECT_STREQ(options().filterNode.cstr, "hall");
  EXPECT_TRUE(options().filterByNode);
  EXPECT_TRUE(shownCameras(d).empty()) << "no camera of group Left on hall";
  nodes->setCurrentIndex(0);
  EXPECT_STREQ(options().filterNode.cstr, "");
  EXPECT_FALSE(options().filterByNode);

  groups->setCurrentIndex(groups->findText("Left "));
  EXPECT_STREQ(options().filterGroup.cstr, "Left ");
  EXPECT_TRUE(options().filterByGroup);
  EXPECT_EQ(shownCameras(d), (std::vector<int64_t>{14}));
  EXPECT_EQ(announced.count(), 3);

  // A metadata change refills and keeps the choice, writing nothing.
  sql("UPDATE camera_metadata SET group_name = 'Z' WHERE id = 25");
  tick();
  EXPECT_EQ(groups->count(), 7);
  EXPECT_EQ(groups->currentText(), QStringLiteral("Left "));
  EXPECT_EQ(announced.count(), 3);
  // The chosen group goes away: the combo shows ALL, the option keeps it.
  sql("UPDATE camera_metadata SET group_name = 'Right' WHERE id = 24");
  tick();
  EXPECT_EQ(groups->currentIndex(), 0);
  EXPECT_STREQ(options().filterGroup.cstr, "Left ");
  EXPECT_EQ(d.model()->rowCount(), 5);
  EXPECT_EQ(announced.count(), 3);

  groups->setCurrentIndex(groups->findText("A"));
  groups->setCurrentIndex(0);  // ALL
  EXPECT_STREQ(options().filterGroup.cstr, "");
  EXPECT_FALSE(options().filterByGroup);
  EXPECT_EQ(d.model()->rowCount(), 5);
}

TEST_F(Dashboard, ToolButtonsWriteTheirOptionsOnlyWhenClicked) {
  options().showInfo = false;
  options().highlightWarnings = false;
  options().showFilters = true;
  QSignalSpy announced(app_.get(), &ob::GUIApplication::optionsChanged);
  DashboardWidget d(nullptr);
  d.show();
  const int afterConstruction = announced.count();
  auto* info = child<QToolButton>(d, "buttonInfo");
  auto* highlights = child<QToolButton>(d, "buttonHighlights");
  auto* filters = child<QToolButton>(d, "buttonFilters");
  auto* bar = child<QWidget>(d, "filterBar");
  EXPECT_FALSE(info->isChecked());
  EXPECT_FALSE(highlights->isChecked());
  EXPECT_TRUE(filters->isChecked());
  EXPECT_TRUE(bar->isVisible());
  EXPECT_EQ(afterConstruction, 1) << "only the status menu's first pass announces";

  info->click();
  EXPECT_TRUE(options().showInfo);
  highlights->click();
  EXPECT_TRUE(options().highlightWarnings);
  d.hideFilters();
  EXPECT_FALSE(filters->isChecked());
  EXPECT_FALSE(bar->isVisible());
  EXPECT_FALSE(options().showFilters);
  EXPECT_EQ(announced.count(), afterConstruction + 3);
}

// The tick drives frames only while the last frame showed something that runs
// on by itself: a warning that pulses (a lost camera, a batch warning, with
// highlights on) or a camera's live view; never while hidden.
TEST_F(Dashboard, TickDrivesFramesOnlyWhileAnimatedAndVisible) {
  struct Step {
    const char* what;
    const char* group;  // "Left": 12 Ready and 16 Error of batch 7; "left": 13 Lost
    bool highlight;
    uint32_t batch;
    bool liveview;      // camera 12 streams
    bool showLiveview;
    bool info;          // the information block, with the batch line and the live-view label
    bool visible;
    bool connected;
  };
  const Step steps[] = {
      {"idle, highlights on", "Left", true, 7, false, true, true, true, false},
      {"batch warning pulses", "Left", true, 8, false, true, true, true, true},
      {"batch warning, no highlights", "Left", false, 8, false, true, true, true, false},
      {"batch warning not shown", "Left", true, 8, false, true, false, true, false},
      {"lost camera pulses", "left", true, 7, false, true, false, true, true},
      {"lost camera, no highlights", "left", false, 7, false, true, false, true, false},
      {"live view runs", "Left", false, 7, true, true, false, true, true},
      {"live view not shown", "Left", false, 7, true, false, false, true, false},
      {"live view's label pulses", "Left", false, 7, true, false, true, true, true},
      {"hidden", "left", true, 7, false, true, false, false, false},
      {"shown again", "left", true, 7, false, true, false, true, true},
  };
  DashboardWidget d(nullptr);
  d.resize(400, 300);
  d.model()->filterGroup(true);
  EXPECT_FALSE(d.isTickConnected());
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    options().highlightWarnings = s.highlight;
    options().showLiveview = s.showLiveview;
    options().showInfo = s.info;
    ob::AppContext().options().batchNum = s.batch;
    sql(std::string("UPDATE cameras SET liveview_is_enabled = ") + (s.liveview ? "1" : "0") +
        ", liveview_num_frames = " + (s.liveview ? "1" : "0") + " WHERE id = 12");
    tick();
    d.model()->setGroup(s.group);
    d.setVisible(s.visible);
    // A hidden panel draws nothing: its hide event decides.
    if (s.visible) frame(d, 400, 300);
    EXPECT_EQ(d.isTickConnected(), s.connected);
  }
  d.hide();
  EXPECT_FALSE(d.isTickConnected());
}

// An idle dashboard asks for no frame however many ticks pass, with the
// highlight and live-view options on (their defaults); a camera that gets
// lost asks for one, and its pulse then for one a tick.
TEST_F(Dashboard, IdleDashboardAsksForNoFramesOverTicks) {
  options().highlightWarnings = true;
  options().showLiveview = true;
  ob::AppContext().options().batchNum = 7;
  DashboardWidget d(nullptr);
  d.resize(400, 300);
  d.model()->setGroup("Left");
  d.model()->filterGroup(true);
  d.show();
  frame(d, 400, 300);
  const int64_t before = d.host()->framesAsked();
  for (int i = 0; i < 100; ++i) emit app_->tick();
  EXPECT_EQ(d.host()->framesAsked(), before) << "idle ticks ask for nothing";

  sql("UPDATE cameras SET status = 'Lost' WHERE id = 12");
  tick();
  const int64_t changed = d.host()->framesAsked();
  EXPECT_GE(changed, before + 1) << "the row change asks for a frame";
  frame(d, 400, 300);
  for (int i = 0; i < 100; ++i) emit app_->tick();
  EXPECT_EQ(d.host()->framesAsked(), changed + 100) << "a pulse runs: a frame a tick";
}

// With live view running a tick draws only what is new: a picture that
// arrived, a photo whose review is over, a pulsing label; the ticks between
// them ask for nothing, as the frame would be the last one again.
TEST_F(Dashboard, LiveviewTicksAskForFramesOnlyWhenSomethingIsNew) {
  ob_test::FakeClock clock;
  options().highlightWarnings = true;
  options().showLiveview = true;
  options().showInfo = false;  // compact: no live-view label
  options().photoReviewTime = 4;
  ob::AppContext().options().batchNum = 7;
  sql("UPDATE cameras SET liveview_is_enabled = 1, liveview_num_frames = 3 WHERE id = 12;"
      "INSERT INTO photos(id, uuid, name, camera_id, location, is_image, is_saved, width, height) VALUES"
      " (40, 'p40', 'IMG_0040.JPG', 12, 'Local Disk', 1, 1, 600, 400)");
  tick();
  grid_t& grid = ob::AppContext().grid();
  auto store = [&] {
    buffer_t jpeg = jpeg_frame(64, 48);
    grid_liveview_tick(grid);
    grid_store_liveview_frame(grid, 12, jpeg);
    buffer_free(jpeg);
  };
  store();
  DashboardWidget d(nullptr);
  d.resize(1000, 736);
  d.model()->setGroup("Left");
  d.model()->filterGroup(true);  // 16 Error at 0, 12 Ready at 1
  d.show();
  auto settle = [&] {
    ui_.m_frameTicks = clock.ticks();
    frame(d, 1000, 736);
    if (d.liveviewDecoder() != nullptr) d.liveviewDecoder()->wait();
    // A picture decoded after the frame took the finished ones shows next.
    if (d.frameDue(clock.ticks())) {
      ui_.m_frameTicks = clock.ticks();
      frame(d, 1000, 736);
    }
  };
  auto ticksAsk = [&](int ticks) {
    const int64_t before = d.host()->framesAsked();
    for (int i = 0; i < ticks; ++i) emit app_->tick();
    return d.host()->framesAsked() - before;
  };
  settle();
  ASSERT_TRUE(d.isTickConnected());
  ASSERT_NE(d.liveviewDecoder(), nullptr);
  EXPECT_EQ(ticksAsk(50), 0) << "no new picture: nothing to draw";

  store();
  EXPECT_EQ(ticksAsk(1), 1) << "a picture arrived";
  d.liveviewDecoder()->wait();
  EXPECT_TRUE(d.liveviewDecoder()->hasDecoded());
  settle();
  EXPECT_FALSE(d.liveviewDecoder()->hasDecoded()) << "the frame took the decoded picture";
  EXPECT_EQ(ticksAsk(50), 0);

  // A photo in review: the live view takes the tile back once its time is over.
  d.handlePhotoSaved(ob::PhotoId(40));
  settle();
  EXPECT_FALSE(d.frameDue(clock.ticks() + time_to_ticks(3999, TIMEUNIT_Milliseconds)));
  EXPECT_TRUE(d.frameDue(clock.ticks() + time_to_ticks(4000, TIMEUNIT_Milliseconds)));
  EXPECT_EQ(ticksAsk(20), 0);
  clock.advance_ms(4000);
  EXPECT_EQ(ticksAsk(1), 1) << "the review is over";
  settle();
  EXPECT_EQ(ticksAsk(20), 0);

  // The live-view label's dot pulses: a frame a tick.
  options().showInfo = true;
  settle();
  EXPECT_TRUE(hasText("LIVEVIEW"));
  EXPECT_EQ(ticksAsk(20), 20);
}

TEST_F(Dashboard, TilesFollowCameraRows) {
  options().showInfo = false;
  string_set_cstr(options().sortField, "Name");
  DashboardWidget d(nullptr);
  frame(d, 800, 600);
  EXPECT_EQ(texts(), (Lines{"2 of 5 cameras ready", "Ready", "Lost", "Disconnected", "Busy", "Error"}));
  // A new camera whose name sorts first.
  sql("INSERT INTO cameras(id, camera_model_id, uuid, serial_number, status) VALUES (20, 1, 'c20', 's20', 'Ready');"
      "INSERT INTO camera_metadata(id, camera_id, name) VALUES (40, 20, '<b>new</b>')");
  tick();
  frame(d, 800, 600);
  EXPECT_EQ(texts(), (Lines{"3 of 6 cameras ready", "Ready", "Ready", "Lost", "Disconnected", "Busy", "Error"}));
  // Hovering its tile shows its full information, the name as it is.
  dashboardlayout_t layout;
  dashboardlayout_compute(layout, 6, 800, 600);
  const rect tile = dashboardlayout_tile(layout, 0);
  frame(d, 800, 600, vec2{tile.left_top.x + 30, tile.left_top.y + 30});
  EXPECT_TRUE(hasText("<b>new</b>"));
  EXPECT_FALSE(hasText("cam12"));
  sql("UPDATE cameras SET status = 'Lost' WHERE id = 20");
  tick();
  frame(d, 800, 600);
  EXPECT_EQ(texts(), (Lines{"2 of 6 cameras ready", "Lost", "Ready", "Lost", "Disconnected", "Busy", "Error"}));
  sql("DELETE FROM camera_metadata WHERE id = 40; DELETE FROM cameras WHERE id = 20");
  tick();
  frame(d, 800, 600);
  EXPECT_EQ(texts().front(), "2 of 5 cameras ready");
}

TEST_F(Dashboard, HeaderCountsReadyCamerasAndShowsTransfers) {
  struct Case {
    const char* group;  // shown cameras: "-" none
    const char* text;
    bool red;
  };
  sql("INSERT INTO camera_metadata(id, camera_id, name, group_name) VALUES (30, 2, 'spare', 'Solo')");
  sql("UPDATE camera_metadata SET group_name = 'Solo' WHERE id = 25");  // camera 15, Busy
  tick();
  const Case cases[] = {
      {"Solo", "1 camera ready", false},
      {"left", "0 of 1 camera ready", true},  // camera 13, Lost
      {"Left", "1 of 2 cameras ready", true},  // 12 Ready, 16 Error
      {"", "2 of 5 cameras ready", true},
      {"-", "0 cameras ready", false},
  };
  DashboardWidget d(nullptr);
  for (const Case& c : cases) {
    if (std::string(c.group) == "-") {
      d.model()->setNode("annex");
      d.model()->filterNode(true);
    } else {
      d.model()->setGroup(QString::fromUtf8(c.group));
      d.model()->filterGroup(c.group[0] != '\0');
    }
    frame(d, 1000, 736);
    ASSERT_FALSE(rc_.rec.texts.empty());
    EXPECT_EQ(rc_.rec.texts.front().text, c.text);
    const auto header = c.red ? fills(0.6f, 0.1f, 0.1f, 1.0f) : fills(0.2f, 0.2f, 0.2f, 1.0f);
    ASSERT_FALSE(header.empty()) << c.text;
    EXPECT_TRUE(near(header.front()->bounds[1], 10.0f) && near(header.front()->bounds[3], 36.0f)) << c.text;
  }
  // No cameras: the header is all there is.
  EXPECT_EQ(std::count_if(rc_.rec.draws.begin(), rc_.rec.draws.end(),
                          [](const RecordedDraw& draw) { return draw.kind != DrawKind::Triangles; }),
            1);

  ob::AppContext ctx;
  grid_t& grid = ctx.grid();
  grid.summary.transfers_total = 3;
  grid.transfer_progress = 40;
  frame(d, 1000, 736);
  grid.summary.transfers_total = 0;
  grid.transfer_progress = 0;
  EXPECT_TRUE(hasText("3 transfers (40%)"));
  const auto track = fills(0.15f, 0.15f, 0.15f, 1.0f);
  const auto done = fills(0.1f, 0.4f, 0.6f, 1.0f);
  ASSERT_EQ(track.size(), 1u);
  ASSERT_EQ(done.size(), 1u);
  const float width = track[0]->bounds[2] - track[0]->bounds[0];
  EXPECT_TRUE(near(done[0]->bounds[2] - done[0]->bounds[0], width * 0.4f));
  EXPECT_TRUE(near(track[0]->bounds[2], 1000.0f - 10.0f - 8.0f));
}

// Photos off: each tile is its status colour at its layout place, with the
// status text and no badge.
TEST_F(Dashboard, TilesSitAtTheirLayoutPlacesInTheirStatusColours) {
  options().showPhotos = false;
  options().showInfo = false;
  options().highlightWarnings = false;
  DashboardWidget d(nullptr);
  frame(d, 1000, 736);
  dashboardlayout_t layout;
  dashboardlayout_compute(layout, 5, 1000, 736);
  struct Expect {
    float r, g, b;
  };
  // In status order: Busy, Disconnected, Error, Lost, Ready.
  const Expect colours[] = {
      {0.6f, 0.5f, 0.0f}, {0.6f, 0.1f, 0.1f}, {0.3f, 0.3f, 0.3f}, {0.6f, 0.1f, 0.1f}, {0.1f, 0.5f, 0.1f}};
  for (int i = 0; i < 5; ++i) {
    const rect tile = dashboardlayout_tile(layout, i);
    const auto matching = fills(colours[i].r, colours[i].g, colours[i].b, 1.0f);
    EXPECT_TRUE(std::any_of(matching.begin(), matching.end(), [&](const RecordedDraw* f) { return boundsAre(*f, tile); }))
        << "tile " << i;
  }
  // Status texts only (compact), no badge in the status colour beyond the tiles.
  EXPECT_EQ(texts(), (Lines{"2 of 5 cameras ready", "Busy", "Disconnected", "Error", "Lost", "Ready"}));
  EXPECT_EQ(fills(0.1f, 0.5f, 0.1f, 1.0f).size(), 1u);
}

TEST_F(Dashboard, FullInformationWithBatchWarningAndPower) {
  options().showInfo = true;
  options().showPhotos = false;
  options().highlightWarnings = false;
  ob::AppContext().options().batchNum = 7;
  DashboardWidget d(nullptr);
  d.model()->setGroup("Left");
  d.model()->filterGroup(true);  // 16 Error, then 12 Ready
  frame(d, 1000, 736);
  EXPECT_EQ(texts(), (Lines{"1 of 2 cameras ready", "Error", "cam16", "Batch 7", "ShutterSpeed-16   Aperture-16",
                            "ISO ISO-16", "Power A/C", "Ready", "cam12", "Batch 7", "ShutterSpeed-12   f/4.0", "ISO ISO-12",
                            "Power 57 %"}));
  EXPECT_TRUE(fills(1.0f, 0.6f, 0.0f, 1.0f).empty());

  // Another batch: the warning triangle right of each batch line.
  ob::AppContext().options().batchNum = 8;
  frame(d, 1000, 736);
  EXPECT_EQ(fills(1.0f, 0.6f, 0.0f, 1.0f).size(), 2u);
  // Lost and Disconnected cameras never warn about the batch.
  d.model()->setGroup("left");
  frame(d, 1000, 736);
  EXPECT_TRUE(hasText("cam13"));
  EXPECT_FALSE(hasText("Batch 7"));
  EXPECT_TRUE(fills(1.0f, 0.6f, 0.0f, 1.0f).empty());
}

// A tile of 170 x 90 with live view and a photo: the box stays on the tile and
// keeps the photo's name, leaving out the details and the label that do not
// fit; its batch is the photo's own (the camera already counts the next).
TEST_F(Dashboard, SmallTileKeepsThePhotoNameAndItsBatch) {
  options().showInfo = true;
  options().photoReviewTime = 0;
  options().highlightWarnings = false;
  ob::AppContext().options().batchNum = 7;
  sql("UPDATE cameras SET liveview_num_frames = 3 WHERE id = 12;"
      "INSERT INTO photos(id, uuid, name, camera_id, location, is_image, is_saved, width, height, batch_num) VALUES"
      " (40, 'p40', 'IMG_0040.JPG', 12, 'Local Disk', 1, 1, 600, 400, 6)");
  tick();
  buffer_t jpeg = jpeg_frame(64, 48);
  grid_store_liveview_frame(ob::AppContext().grid(), 12, jpeg);
  buffer_free(jpeg);
  DashboardWidget d(nullptr);
  d.model()->setGroup("Left");
  d.model()->filterGroup(true);  // 16 Error at 0, 12 Ready at 1
  dashboardlayout_t layout;
  dashboardlayout_compute(layout, 2, 370, 146);
  const rect tile = dashboardlayout_tile(layout, 1);
  ASSERT_NEAR(tile.right_bottom.x - tile.left_top.x, 170, 0.01);
  ASSERT_NEAR(tile.right_bottom.y - tile.left_top.y, 90, 0.01);
  frame(d, 370, 146);
  // Four lines fit: the photo name before the exposure, the ISO, the power and the label.
  EXPECT_EQ(texts(), (Lines{"1 of 2 cameras ready", "Error", "cam16", "Batch 7", "ShutterSpeed-16   Aperture-16",
                            "ISO ISO-16", "Ready", "cam12", "Batch 6", "ShutterSpeed-12   f/4.0", "IMG_0040.JPG"}));
  EXPECT_FALSE(hasText("LIVEVIEW"));
  // Every box ends on its tile.
  const auto boxes = fills(0.0f, 0.0f, 0.0f, 0.6f);
  ASSERT_EQ(boxes.size(), 2u);
  for (const RecordedDraw* box : boxes) EXPECT_LE(box->bounds[3], tile.right_bottom.y + 0.01f);
  // A taller tile has room for everything, the label below the box.
  frame(d, 370, 366);
  EXPECT_TRUE(hasText("LIVEVIEW"));
  EXPECT_TRUE(hasText("Power 57 %"));
  EXPECT_TRUE(hasText("IMG_0040.JPG"));
}

TEST_F(Dashboard, LostCamerasPulseOnlyWhileWarningsAreHighlighted) {
  options().showPhotos = false;
  options().showInfo = false;
  DashboardWidget d(nullptr);
  d.model()->setGroup("left");  // camera 13, Lost
  d.model()->filterGroup(true);
  ui_.m_pulse = 0.25f;
  for (bool highlight : {true, false}) {
    options().highlightWarnings = highlight;
    frame(d, 400, 300);
    const float a = highlight ? 0.25f : 1.0f;
    // Solid, the tile shares its colour with the header's red bar.
    EXPECT_EQ(fills(0.6f, 0.1f, 0.1f, a).size(), highlight ? 1u : 2u) << highlight;
    // The status text fades with it.
    bool textFaded = false;
    for (const RecordedDraw& draw : rc_.rec.draws)
      textFaded |= draw.kind == DrawKind::Triangles && same(draw.paint.inner_color, 1, 1, 1, 0.25f);
    EXPECT_EQ(textFaded, highlight);
  }
}

TEST_F(Dashboard, LiveviewCoversThePhotoOnceTheReviewIsOver) {
  ob_test::FakeClock clock;
  options().showInfo = true;
  options().photoReviewTime = 4;
  options().liveviewBrightness = 50;
  options().liveviewTransparency = 80;
  sql("UPDATE cameras SET liveview_num_frames = 3 WHERE id = 12;"
      "INSERT INTO photos(id, uuid, name, camera_id, location, is_image, is_saved, width, height) VALUES"
      " (40, 'p40', 'IMG_0040.JPG', 12, 'Local Disk', 1, 1, 600, 400)");
  tick();
  ob::AppContext ctx;
  buffer_t jpeg = jpeg_frame(64, 48);
  grid_store_liveview_frame(ctx.grid(), 12, jpeg);
  buffer_free(jpeg);

  DashboardWidget d(nullptr);
  d.model()->setGroup("Left");
  d.model()->filterGroup(true);  // 16 Error at 0, 12 Ready at 1
  d.handlePhotoSaved(ob::PhotoId(40));
  EXPECT_EQ(d.photoSaveTicks(CameraId(12)), clock.ticks());
  // A photo without a camera, or no photo at all, records nothing.
  sql("INSERT INTO photos(id, uuid, name, location) VALUES (41, 'p41', 'loose.jpg', 'Local Disk')");
  d.handlePhotoSaved(ob::PhotoId(41));
  d.handlePhotoSaved(ob::PhotoId(999));
  EXPECT_EQ(d.photoSaveTicks(CameraId(0)), 0);
  EXPECT_EQ(d.photoSaveTicks(CameraId(-1)), 0);
  auto liveviewFills = [&] {
    int n = 0;
    for (const RecordedDraw& draw : rc_.rec.draws) n += draw.kind == DrawKind::Fill && draw.paint.image != 0;
    return n;
  };
  struct Case {
    int64_t afterMs;
    const char* badge;
    int liveview;
  };
  const Case cases[] = {{2000, "LIVEVIEW: REVIEW 2", 0}, {3999, "LIVEVIEW: REVIEW 1", 0}, {4000, "LIVEVIEW", 1}};
  const int64_t saved = clock.ticks();
  for (const Case& c : cases) {
    ui_.m_frameTicks = saved + time_to_ticks(c.afterMs, TIMEUNIT_Milliseconds);
    frame(d, 1000, 736);
    EXPECT_TRUE(hasText(c.badge)) << c.afterMs;
    EXPECT_EQ(liveviewFills(), c.liveview) << c.afterMs;
    // The photo is still on its way: its name shows once live view fills the tile.
    EXPECT_EQ(hasText("IMG_0040.JPG"), c.liveview == 1) << c.afterMs;
  }
  // The live view: dimmed and faded as the options say, across the tile's
  // width with the picture's aspect, kept on its tile.
  dashboardlayout_t layout;
  dashboardlayout_compute(layout, 2, 1000, 736);
  const rect tile = dashboardlayout_tile(layout, 1);
  const RecordedDraw* live = nullptr;
  for (const RecordedDraw& draw : rc_.rec.draws)
    if (draw.kind == DrawKind::Fill && draw.paint.image != 0) live = &draw;
  ASSERT_NE(live, nullptr);
  EXPECT_TRUE(same(live->paint.inner_color, 0.5f, 0.5f, 0.5f, 0.8f));
  const float w = tile.right_bottom.x - tile.left_top.x, h = tile.right_bottom.y - tile.left_top.y;
  const float lvHeight = w * 48.0f / 64.0f;
  EXPECT_TRUE(near(live->bounds[0], tile.left_top.x) && near(live->bounds[2], tile.right_bottom.x));
  EXPECT_TRUE(near(live->bounds[3] - live->bounds[1], lvHeight)) << live->bounds[1] << " " << live->bounds[3];
  EXPECT_TRUE(near(live->scissor.extent[0], w * 0.5f) && near(live->scissor.extent[1], h * 0.5f));

  // Recording video: the badge reads LIVEVIEW with a red dot.
  sql("UPDATE cameras SET video_is_enabled = 1 WHERE id = 12");
  tick();
  ui_.m_pulse = 0.5f;
  frame(d, 1000, 736);
  EXPECT_TRUE(hasText("LIVEVIEW"));
  EXPECT_EQ(fills(1.0f, 0.0f, 0.0f, 0.5f).size(), 1u);
}

// One texture serves every drawing of a camera's live view: a small ask then
// a full one of the same frame uploads the larger picture, later small asks
// of that frame upload nothing, and the next frame goes back to small.
TEST_F(Dashboard, LiveviewTextureUploadsTheLargerDecodeOfTheSameFrame) {
  grid_t& grid = ob::AppContext().grid();
  buffer_t jpeg = jpeg_frame(640, 424);
  grid_liveview_tick(grid);
  grid_store_liveview_frame(grid, 12, jpeg);
  ob::LiveviewTexture* t = ob::gputracker_get_liveview(gpu().tracker, CameraId(12));
  ASSERT_NE(t, nullptr);
  auto uploads = [&] {
    const auto it = rc_.rec.textures.find(t->texture.image);
    return rc_.rec.next_id + (it != rc_.rec.textures.end() ? it->second.updates : 0);
  };
  auto recordedWidth = [&] {
    const auto it = rc_.rec.textures.find(t->texture.image);
    return it != rc_.rec.textures.end() ? it->second.width : -1;
  };
  t->update(grid, rc_.ctx, 75, 0);
  EXPECT_EQ(t->texture.format.width, 80u);
  EXPECT_EQ(recordedWidth(), 80);
  t->update(grid, rc_.ctx);
  EXPECT_EQ(t->texture.format.width, 640u);
  EXPECT_EQ(t->texture.format.height, 424u);
  EXPECT_EQ(recordedWidth(), 640);
  const int before = uploads();
  for (uint32_t ask : {75u, 320u, 0u}) {
    t->update(grid, rc_.ctx, ask, 0);
    EXPECT_EQ(t->texture.format.width, 640u) << ask;
  }
  EXPECT_EQ(uploads(), before);
  // A pane and a tile on the same camera: the next frame is decoded once, at
  // the pane's size, though the tile asks first.
  grid_liveview_tick(grid);
  grid_store_liveview_frame(grid, 12, jpeg);
  const int beforeNext = uploads();
  t->update(grid, rc_.ctx, 75, 0);
  t->update(grid, rc_.ctx);
  EXPECT_EQ(t->texture.format.width, 640u);
  EXPECT_EQ(uploads(), beforeNext + 1) << "decoded small, then again large";
  // Once only the tile asks, the frame after next is small again.
  for (int frame = 0; frame < 2; ++frame) {
    grid_liveview_tick(grid);
    grid_store_liveview_frame(grid, 12, jpeg);
    t->update(grid, rc_.ctx, 75, 0);
  }
  EXPECT_EQ(t->texture.format.width, 80u);
  EXPECT_EQ(recordedWidth(), 80);
  buffer_free(jpeg);
}

// A tile's live view is decoded for the width it is drawn at in device
// pixels: the smallest of the frame's 1/8, 1/4, 1/2 and full widths that is
// not narrower.
TEST_F(Dashboard, LiveviewIsDecodedForTheTilesDevicePixels) {
  options().showPhotos = false;
  sql("UPDATE cameras SET liveview_num_frames = 3 WHERE id = 12");
  tick();
  grid_t& grid = ob::AppContext().grid();
  buffer_t jpeg = jpeg_frame(640, 424);
  DashboardWidget d(nullptr);
  d.model()->setGroup("Left");
  d.model()->filterGroup(true);  // 16 Error at 0, 12 Ready at 1
  struct Case {
    float w, h, ratio;
  } cases[] = {{1000, 736, 1.0f}, {300, 220, 1.0f}, {300, 220, 2.0f}, {180, 140, 1.0f}, {600, 440, 1.5f}};
  for (const Case& c : cases) {
    ui_.m_devicePixelRatio = c.ratio;
    // Two frames at this size: the picture the first draws is still decoded
    // as large as the case before asked. Each waits for the decodes of the
    // pictures stored before it.
    for (int i = 0; i < 2; ++i) {
      grid_liveview_tick(grid);
      grid_store_liveview_frame(grid, 12, jpeg);
      if (d.liveviewDecoder() != nullptr) d.liveviewDecoder()->wait();
      frame(d, c.w, c.h);
    }
    ob::LiveviewTexture* t = ob::gputracker_get_liveview(gpu().tracker, CameraId(12));
    ASSERT_NE(t, nullptr);
    const RecordedDraw* live = nullptr;
    for (const RecordedDraw& draw : rc_.rec.draws)
      if (draw.kind == DrawKind::Fill && draw.paint.image == t->texture.image && draw.paint.image != 0) live = &draw;
    ASSERT_NE(live, nullptr) << c.w;
    const uint32_t needed = uint32_t(std::ceil((live->bounds[2] - live->bounds[0]) * c.ratio - 0.01f));
    uint32_t expected = 640;
    for (uint32_t width : {80u, 160u, 320u})
      if (width >= needed) {
        expected = width;
        break;
      }
    EXPECT_EQ(t->texture.format.width, expected) << c.w << "x" << c.h << " @" << c.ratio << " needs " << needed;
  }
  buffer_free(jpeg);
}

// A loaded photo is fitted into its tile, turned by the camera's mounting
// when the options apply it, and named in the information block.
TEST_F(Dashboard, PhotoIsFittedIntoItsTileTurnedAsTheOptionsSay) {
  options().showInfo = true;
  // Still on the camera: no file to decode, nothing asked of the cache.
  sql("INSERT INTO photos(id, uuid, name, camera_id, location, is_image, is_saved, width, height) VALUES"
      " (40, 'p40', 'IMG_0040.JPG', 12, 'Camera', 1, 0, 600, 400)");
  tick();
  DashboardWidget d(nullptr);
  d.model()->setGroup("Left");
  d.model()->filterGroup(true);  // 16 Error, 12 Ready (mounted Rotate90)
  frame(d, 1000, 736);
  EXPECT_EQ(gpu().tracker.photos.count(40), 0u);
  sql("UPDATE photos SET is_saved = 1, location = 'Local Disk', filename = '/nowhere/IMG_0040.JPG' WHERE id = 40");
  tick();
  // Level 0 as the image thread would deliver it: 60 x 40.
  ob::gpuphoto_t* photo = ob::gputracker_get_photo(gpu().tracker, ob::PhotoId(40));
  ASSERT_NE(photo, nullptr);
  image_t picture;
  image_init(picture);
  uint8_t* bytes = nullptr;
  uint32_t stride = 0;
  const bool made = pixels_alloc(picture.pixels, 60, 40, PIXELFORMAT_RGBA, ORIENTATION_None) &&
                    pixels_lock(picture.pixels, nullptr, &stride, &bytes);
  if (made) {
    std::fill(bytes, bytes + size_t(stride) * 40, uint8_t(0x40));
    pixels_unlock(picture.pixels);
  }
  const bool uploaded = made && ob::gputexture_upload(photo->textures[0], rc_.ctx, picture);
  image_free(picture);
  ASSERT_TRUE(uploaded);
  photo->loaded |= 1u;
  photo->width = 600;
  photo->height = 400;
  dashboardlayout_t layout;
  dashboardlayout_compute(layout, 2, 1000, 736);
  const rect t = dashboardlayout_tile(layout, 1);
  const ob::Rect2 tile(t.left_top.x, t.left_top.y, t.right_bottom.x, t.right_bottom.y);
  struct Case {
    bool applyCamera;
    float w, h;  // the picture as shown
  };
  for (const Case& c : {Case{true, 40, 60}, Case{false, 60, 40}}) {
    options().applyCameraRotation = c.applyCamera;
    frame(d, 1000, 736);
    const ob::Rect2 fitted = ob::rect_fit(ob::Rect2(c.w, c.h), tile);
    int photos = 0;
    for (const RecordedDraw& draw : rc_.rec.draws) {
      if (draw.kind != DrawKind::Fill || draw.paint.image == 0) continue;
      ++photos;
      EXPECT_TRUE(boundsAre(draw, rect_make(fitted.x0, fitted.y0, fitted.x1, fitted.y1)))
          << c.applyCamera << ": " << draw.bounds[0] << " " << draw.bounds[1] << " " << draw.bounds[2] << " "
          << draw.bounds[3];
    }
    EXPECT_EQ(photos, 1) << c.applyCamera;
    EXPECT_TRUE(hasText("IMG_0040.JPG"));
  }
  ob::gputexture_release(photo->textures[0], rc_.ctx);
  photo->loaded = 0;
}

// Small tiles: status boxes; the hovered one gets an outline and an enlarged
// copy beside it, and a right click opens the menu for that camera only.
TEST_F(Dashboard, RightClickOpensTheMenuForThatTilesCamera) {
  options().showPhotos = false;
  DashboardWidget d(nullptr);
  d.show();
  struct Case {
    float w, h;
    int tile;
    bool small;
  };
  const Case cases[] = {{1000, 736, 4, false}, {1000, 736, 1, false}, {80, 80, 4, true}, {80, 80, 0, true}};
  for (const Case& c : cases) {
    dashboardlayout_t layout;
    dashboardlayout_compute(layout, 5, c.w, c.h);
    const rect tile = dashboardlayout_tile(layout, c.tile);
    ASSERT_EQ(dashboardlayout_is_small(tile), c.small);
    const vec2 inside{(tile.left_top.x + tile.right_bottom.x) / 2, (tile.left_top.y + tile.right_bottom.y) / 2};
    frame(d, c.w, c.h, inside, true);
    ASSERT_TRUE(d.cameraMenu()->isVisible()) << c.tile;
    EXPECT_EQ(d.actions()->selectedCamera().value, kWorking[size_t(c.tile)]);
    submenu(*d.cameraMenu(), "Set Orientation")->actions().first()->trigger();
    EXPECT_EQ(grid_.take(),
              Lines{"set_camera_orientation Single " + std::to_string(kWorking[size_t(c.tile)]) + " [] None"});
    d.cameraMenu()->hide();
    // The hover outline on the tile; the enlarged copy only for small ones.
    int outlines = 0;
    for (const RecordedDraw& draw : rc_.rec.draws)
      outlines += draw.kind == DrawKind::Stroke && same(draw.paint.inner_color, 0.71f, 0.71f, 1.0f, 1.0f);
    EXPECT_EQ(outlines, c.small ? 2 : 1) << c.tile;  // the tile, and the copy's frame
    const auto backdrop = fills(0.0f, 0.0f, 0.0f, 0.8f);
    ASSERT_EQ(backdrop.size(), c.small ? 1u : 0u);
    if (c.small) {
      const rect copy = dashboardlayout_preview(layout, tile);
      const float e = layout.spacing;
      EXPECT_TRUE(boundsAre(*backdrop[0], rect_make(copy.left_top.x - e, copy.left_top.y - e, copy.right_bottom.x + e,
                                                    copy.right_bottom.y + e)));
    }
    // Hovering alone opens nothing.
    frame(d, c.w, c.h, inside, false);
    EXPECT_FALSE(d.cameraMenu()->isVisible());
  }
  // Between tiles: nothing.
  d.actions()->selectCamera(CameraId(-1));
  frame(d, 1000, 736, vec2{5.0f, 300.0f}, true);
  EXPECT_FALSE(d.cameraMenu()->isVisible());
  EXPECT_EQ(d.actions()->selectedCamera().value, -1);
}

}  // namespace

namespace {

// The active camera (the application's selection, which Camera Controls and
// the camera keys act on) has a gold outline on its tile; a camera whose
// failure count grew since its last saved photo has a red one with the tag
// "NO PHOTO", and the header counts it, until a photo of it is saved.
TEST_F(Dashboard, TheActiveCameraAndCamerasWithoutTheirLastPhotoAreMarked) {
  options().showPhotos = false;
  options().showInfo = false;
  sql("INSERT INTO photos(id, uuid, camera_id) VALUES (900, 'p900', 12)");
  tick();
  DashboardWidget d(nullptr);
  auto strokes = [&](float r, float g, float b) {
    std::vector<const RecordedDraw*> out;
    for (const RecordedDraw& draw : rc_.rec.draws)
      if (draw.kind == DrawKind::Stroke && same(draw.paint.inner_color, r, g, b, 1.0f)) out.push_back(&draw);
    return out;
  };
  dashboardlayout_t layout;
  dashboardlayout_compute(layout, 5, 1000, 736);
  auto tileOf = [&](int64_t camera) {
    const std::vector<int64_t> shown = shownCameras(d);
    const auto at = std::find(shown.begin(), shown.end(), camera);
    EXPECT_NE(at, shown.end()) << camera;
    return dashboardlayout_tile(layout, int(at - shown.begin()));
  };
  // A stroke's outline vertices all lie on the tile.
  auto inside = [](const RecordedDraw& draw, const rect& tile) {
    int vertices = 0;
    for (const auto& path : draw.paths)
      for (const auto& v : path.stroke) {
        ++vertices;
        if (v.x < tile.left_top.x - 1 || v.x > tile.right_bottom.x + 1 || v.y < tile.left_top.y - 1 ||
            v.y > tile.right_bottom.y + 1)
          return false;
      }
    return vertices > 0;
  };
  for (int64_t camera : {12, 16}) {
    app_->actions()->selectCamera(CameraId(camera));
    frame(d, 1000, 736);
    const auto gold = strokes(1.0f, 0.85f, 0.2f);
    ASSERT_EQ(gold.size(), 1u) << camera;
    EXPECT_TRUE(inside(*gold[0], tileOf(camera))) << camera;
  }
  EXPECT_TRUE(strokes(1.0f, 0.25f, 0.25f).empty()) << "earlier failures mark nothing";

  // A round whose photo never came: the camera counted a failed download.
  sql("UPDATE cameras SET num_downloads_failed = num_downloads_failed + 1 WHERE id = 12");
  tick();
  frame(d, 1000, 736);
  const auto red = strokes(1.0f, 0.25f, 0.25f);
  ASSERT_EQ(red.size(), 1u);
  EXPECT_TRUE(inside(*red[0], tileOf(12)));
  EXPECT_TRUE(hasText("NO PHOTO"));
  EXPECT_EQ(texts().front(), "2 of 5 cameras ready, 1 did not deliver the last photo");
  EXPECT_TRUE(d.deliveries().failed(CameraId(12)));
  {
    // The tag and the note go through the translation (the count stays English).
    ob_test::MarkingTranslator marking("ob::DashboardWidget");
    QCoreApplication::installTranslator(&marking);
    frame(d, 1000, 736);
    QCoreApplication::removeTranslator(&marking);
    EXPECT_TRUE(hasText("<NO PHOTO>"));
    EXPECT_EQ(texts().front(), "2 of 5 cameras ready<, 1 did not deliver the last photo>");
  }

  // Its next photo arrives: the mark goes.
  emit app_->photoSaved(ob::PhotoId(900));
  frame(d, 1000, 736);
  EXPECT_TRUE(strokes(1.0f, 0.25f, 0.25f).empty());
  EXPECT_FALSE(hasText("NO PHOTO"));
  EXPECT_EQ(texts().front(), "2 of 5 cameras ready");
}

TEST(CameraDeliveries, MarksACameraWhoseFailuresGrewSinceItsLastPhoto) {
  ob::CameraDeliveries deliveries;
  ob::CameraRecord camera;
  camera.id = CameraId(3);
  camera.num_downloads_failed = 4;  // from before: no mark
  EXPECT_FALSE(deliveries.cameraUpdated(camera));
  EXPECT_FALSE(deliveries.failed(camera.id));
  struct Step {
    const char* what;
    uint32_t photosFailed, downloadsFailed;
    bool saved;  // a photo of it saved now
    bool failed;
  };
  const Step steps[] = {
      {"a download failed", 0, 5, false, true},
      {"another one", 0, 6, false, true},
      {"a photo arrived", 0, 6, true, false},
      {"a capture failed", 1, 6, false, true},
      {"the camera counts afresh (new session)", 0, 0, false, false},
      {"and fails from there", 0, 1, false, true},
  };
  for (const Step& s : steps) {
    camera.num_photos_failed = s.photosFailed;
    camera.num_downloads_failed = s.downloadsFailed;
    if (s.saved)
      deliveries.photoSaved(camera);
    else
      deliveries.cameraUpdated(camera);
    EXPECT_EQ(deliveries.failed(camera.id), s.failed) << s.what;
    EXPECT_EQ(deliveries.failedCount(), s.failed ? 1 : 0) << s.what;
  }
  deliveries.forget(camera.id);
  EXPECT_FALSE(deliveries.failed(camera.id));
}

}  // namespace

// The tiles' pictures are decoded in the background as they arrive: a
// picture stored after a frame is drawn by the next frame once decoded, and
// of several stored between two frames the last is drawn.
TEST_F(Dashboard, LiveviewPicturesAreDecodedAsTheyArrive) {
  options().showPhotos = false;
  sql("UPDATE cameras SET liveview_num_frames = 3 WHERE id = 12");
  tick();
  grid_t& grid = ob::AppContext().grid();
  DashboardWidget d(nullptr);
  d.model()->setGroup("Left");
  d.model()->filterGroup(true);  // 16 Error at 0, 12 Ready at 1
  // Pictures told apart by their widths, all narrower than the tile: each is
  // decoded whole.
  auto store = [&](uint32_t width) {
    buffer_t jpeg = jpeg_frame(width, 48);
    grid_liveview_tick(grid);
    grid_store_liveview_frame(grid, 12, jpeg);
    buffer_free(jpeg);
  };
  auto drawnWidth = [&]() -> uint32_t {
    ob::LiveviewTexture* t = ob::gputracker_get_liveview(gpu().tracker, CameraId(12));
    if (t == nullptr) return 0;
    for (const RecordedDraw& draw : rc_.rec.draws)
      if (draw.kind == DrawKind::Fill && draw.paint.image == t->texture.image && draw.paint.image != 0)
        return t->texture.format.width;
    return 0;
  };
  store(64);
  frame(d, 1000, 736);
  EXPECT_EQ(drawnWidth(), 64u);  // the first picture, decoded by the frame
  ASSERT_NE(d.liveviewDecoder(), nullptr);
  struct Step {
    std::vector<uint32_t> arriving;
    uint32_t drawn;
  } steps[] = {{{96}, 96}, {{112, 128, 144}, 144}, {{}, 144}, {{160, 176}, 176}};
  for (const Step& step : steps) {
    for (uint32_t width : step.arriving) store(width);
    d.liveviewDecoder()->wait();
    frame(d, 1000, 736);
    EXPECT_EQ(drawnWidth(), step.drawn) << step.drawn;
  }
}

// The decoder decodes the frames of the cameras shown, as they arrive, the
// newest of each camera's last; nothing of a camera not shown, and nothing
// it had under way for a camera that is gone.
TEST_F(Dashboard, LiveviewDecoderDecodesOnlyTheShownCamerasNewestFrames) {
  grid_t& grid = ob::AppContext().grid();
  constexpr int64_t kShown = 601, kGone = 602, kHidden = 603;
  for (int workers : {0, 2}) {
    ob::LiveviewDecoder decoder(workers);
    std::vector<ob::LiveviewDecoder::Ask> asks(2);
    asks[0].cameraId = kShown;
    asks[1].cameraId = kGone;
    EXPECT_EQ(decoder.show(grid, asks), 0) << workers;  // nothing stored yet: nothing to decode
    // Each camera's frames in turn, told apart by their heights; the
    // dashboard hears of each as it is stored.
    for (uint32_t height : {16u, 24u, 32u}) {
      grid_liveview_tick(grid);
      for (int64_t id : {kShown, kGone, kHidden}) {
        buffer_t jpeg = jpeg_frame(64, height);
        grid_store_liveview_frame(grid, id, jpeg);
        buffer_free(jpeg);
        decoder.arrived(grid, id);
      }
    }
    decoder.forget(kGone);
    decoder.wait();
    EXPECT_GE(decoder.collect(grid), 1) << workers;
    EXPECT_EQ(decoder.collect(grid), 0) << workers;
    // The shown camera's newest frame is its picture, with no decode left.
    const gridliveview_t& shown = *grid.liveview_slots[kShown];
    EXPECT_EQ(shown.decoded_sequence, shown.sequence) << workers;
    EXPECT_EQ(grid_liveview_pending(grid, kShown, 0, 0), nullptr) << workers;
    EXPECT_EQ(shown.images[shown.current].pixels.format.height, 32u) << workers;
    // The camera gone: the frame out when it went never became its picture
    // (earlier ones may have).
    const gridliveview_t& gone = *grid.liveview_slots[kGone];
    EXPECT_NE(gone.decoded_sequence, gone.sequence) << workers;
    // The camera not shown: nothing decoded.
    const gridliveview_t& hidden = *grid.liveview_slots[kHidden];
    EXPECT_FALSE(hidden.valid[0] || hidden.valid[1]) << workers;
    EXPECT_NE(grid_liveview_pending(grid, kHidden, 0, 0), nullptr) << workers;
    grid.liveview_slots.clear();
  }
}

// Many cameras' new frames decoded at once, by the caller alone and with
// workers beside it: each frame once, at the size its ask needs, and the
// later per-camera read hands the picture out without decoding again. A
// frame that does not decode leaves its camera without a picture and the
// others untouched.
TEST_F(Dashboard, LiveviewDecoderDecodesEachNewFrameOnceAtItsSize) {
  grid_t& grid = ob::AppContext().grid();
  buffer_t jpeg = jpeg_frame(640, 424);
  buffer_t broken;
  buffer_init_reference(broken, "not a jpeg", 10);
  constexpr uint32_t kAskWidths[] = {75, 0, 200, 81};
  constexpr uint32_t kDecodedWidths[] = {80, 640, 320, 160};
  for (int workers : {0, 1, 3}) {
    ob::LiveviewDecoder decoder(workers);
    grid_liveview_tick(grid);
    std::vector<ob::LiveviewDecoder::Ask> asks;
    for (int64_t id = 501; id <= 524; ++id) {
      grid_store_liveview_frame(grid, id, id == 510 ? broken : jpeg);
      ob::LiveviewDecoder::Ask ask;
      ask.cameraId = id;
      ask.width = kAskWidths[id % 4];
      asks.push_back(ask);
    }
    ob_test::LogCapture log;
    EXPECT_EQ(decoder.decode(grid, asks), 24) << workers;
    for (const ob::LiveviewDecoder::Ask& ask : asks) {
      EXPECT_EQ(grid_liveview_pending(grid, ask.cameraId, ask.width, 0), nullptr) << ask.cameraId;
      Version stamp;
      const image_t* picture = grid_liveview_frame(grid, ask.cameraId, stamp, ask.width, 0);
      if (ask.cameraId == 510) {
        EXPECT_EQ(picture, nullptr);
        continue;
      }
      ASSERT_NE(picture, nullptr) << ask.cameraId;
      EXPECT_EQ(picture->pixels.format.width, kDecodedWidths[ask.cameraId % 4]) << ask.cameraId << " " << workers;
      EXPECT_FALSE(version_differs(stamp, grid.liveview_slots[ask.cameraId]->received));
    }
    EXPECT_TRUE(log.has("failed to decode live view frame"));
    // Nothing new: nothing to decode.
    EXPECT_EQ(decoder.decode(grid, asks), 0) << workers;
  }
  buffer_free(jpeg);
}
