// The screenshot generator on the offscreen platform: the framing, popup
// placing, dock window sizes and file names; a run over a short capture list
// (preparation steps write nothing, a missing dock photographs the window, the
// photo wait ends at its limit); pictures not taken whole (a grab of another
// size, a closed or missing menu, content that never came) are errors and not
// saved; the capture steps over the real window (photo rows, menus, options
// and live-view columns put back); and the whole list, whose pictures and
// final line count the files written.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QItemSelectionModel>
#include <QMenu>
#include <QTableView>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "ob/app/app_options.h"
#include "ob/gui/gui_mainwindow.h"
#include "ob/gui/gui_presetsmodel.h"
#include "ob/gui/gui_screenshot.h"
#include "ob/gui/gui_screenshot_data.h"
#include "ob/gui/gui_screenshot_steps.h"
#include "ob_test/gui_fixture.h"
#include "ob_test/log_capture.h"
#include "ob_test/wait_until.h"

namespace {

using ob::ScreenshotCapture;
using ob::ScreenshotGenerator;
using ob::ScreenshotTarget;

// The frame paints through a graphics scene, which needs the application.
class ScreenshotFrame : public ob_test::GuiFixture {};

TEST_F(ScreenshotFrame, AddsATransparentMarginAroundTheUnchangedGrab) {
  QImage grab(1280, 800, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < grab.height(); ++y)
    for (int x = 0; x < grab.width(); ++x) grab.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
  const QImage framed = ob::screenshot_frame(grab);
  ASSERT_EQ(framed.size(), QSize(1392, 912));
  EXPECT_TRUE(framed.hasAlphaChannel());
  for (QPoint corner : {QPoint(0, 0), QPoint(1391, 0), QPoint(0, 911), QPoint(1391, 911)}) {
    EXPECT_EQ(qAlpha(framed.pixel(corner)), 0) << corner.x() << "," << corner.y();
  }
  EXPECT_EQ(framed.copy(56, 56, 1280, 800), grab);
  // The shadow falls below the window, darker there than above it.
  EXPECT_GT(qAlpha(framed.pixel(696, 856 + 16)), qAlpha(framed.pixel(696, 56 - 16)));
}

TEST_F(ScreenshotFrame, PopupLandsAtItsOffsetScaledByThePixelRatio) {
  struct Case {
    QPoint popup, origin;
    qreal ratio;
    QPoint at;
  };
  const Case cases[] = {
      {{500, 420}, {100, 100}, 1.5, {600, 480}},
      {{500, 420}, {100, 100}, 1.0, {400, 320}},
      {{101, 103}, {100, 100}, 1.5, {2, 5}},  // 1.5 and 4.5 round away from zero
      {{90, 100}, {100, 100}, 2.0, {-20, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(ob::screenshot_popup_position(c.popup, c.origin, c.ratio), c.at) << c.ratio;
}

TEST_F(ScreenshotFrame, DockWindowTakesTheGivenSizeElseAtLeast400By300) {
  struct Case {
    QSize wanted, current, size;
  };
  const Case cases[] = {
      {QSize(), {350, 500}, {400, 500}},
      {QSize(), {300, 200}, {400, 300}},
      {QSize(), {900, 700}, {900, 700}},
      {{800, 600}, {350, 500}, {800, 600}},
      {{1000, 220}, {1200, 900}, {1000, 220}},
  };
  for (const Case& c : cases) EXPECT_EQ(ob::screenshot_dock_window_size(c.wanted, c.current), c.size);
}

TEST_F(ScreenshotFrame, FilePathJoinsFolderPrefixAndName) {
  struct Case {
    const char* dir;
    const char* name;
    const char* path;
  };
  const Case cases[] = {
      {"/tmp/shots", "dashboard", "/tmp/shots/qn6_linux_dashboard.png"},
      {"/tmp/shots/", "dashboard", "/tmp/shots//qn6_linux_dashboard.png"},
      {"shots", "preview_liveview_zoom", "shots/qn6_linux_preview_liveview_zoom.png"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ob::screenshot_file_path(QString::fromUtf8(c.dir), QStringLiteral("qn6_linux_"), c.name).toStdString(),
              c.path);
  }
  EXPECT_TRUE(ob::screenshot_is_preparation("_reset"));
  EXPECT_FALSE(ob::screenshot_is_preparation("defaultlayout"));
}

TEST_F(ScreenshotFrame, PointerGoesToACornerTheWindowAndItsMenuLeaveFree) {
  const QRect screen(0, 0, 1920, 1080);
  struct Case {
    QRect frame, popup;
    bool found;
    QPoint spot;
  };
  const Case cases[] = {
      {{100, 100, 800, 600}, {}, true, {1919, 1079}},
      {{1000, 500, 920, 580}, {}, true, {0, 1079}},                   // the window takes bottom right
      {{0, 540, 1920, 540}, {1700, 0, 220, 300}, true, {0, 0}},        // the menu takes top right
      {{0, 0, 1920, 1080}, {}, false, {}},                            // nothing left free
  };
  for (const Case& c : cases) {
    QPoint spot;
    EXPECT_EQ(ob::screenshot_pointer_spot(screen, c.frame, c.popup, spot), c.found) << c.frame.x();
    if (c.found) EXPECT_EQ(spot, c.spot) << c.frame.x();
  }
}

TEST_F(ScreenshotFrame, WindowPartlyOffTheScreenMovesWhollyOnToIt) {
  const QRect screen(0, 0, 1920, 1080);
  struct Case {
    QRect frame;
    bool fits;
    QPoint topLeft;
  };
  const Case cases[] = {
      {{50, 100, 1300, 909}, true, {50, 100}},    // on the screen already: stays
      {{50, 200, 1300, 909}, true, {50, 171}},    // 29 rows below the bottom
      {{-30, -10, 800, 600}, true, {0, 0}},
      {{1500, 900, 800, 600}, true, {1120, 480}},
      {{0, 0, 1920, 1080}, true, {0, 0}},
      {{0, 0, 1920, 1081}, false, {}},            // taller than the screen
  };
  for (const Case& c : cases) {
    QPoint topLeft;
    EXPECT_EQ(ob::screenshot_fit_on_screen(screen, c.frame, topLeft), c.fits) << c.frame.y();
    if (c.fits) EXPECT_EQ(topLeft, c.topLeft) << c.frame.y();
  }
}

TEST_F(ScreenshotFrame, DataScriptNamesTheDataFolderWithItsQuotesDoubled) {
  const QString sql = ob::screenshot_data_sql(QStringLiteral("/tmp/it's here"));
  ASSERT_FALSE(sql.isEmpty());
  EXPECT_FALSE(sql.contains(QStringLiteral("${BUILDROOT}")));
  EXPECT_TRUE(sql.contains(QStringLiteral("'/tmp/it''s here/photos/'")));
}

class Screenshots : public ob_test::GuiFixture {
 protected:
  void SetUp() override {
    GuiFixture::SetUp();
    window_ = buildWindow();
    ASSERT_NE(window_, nullptr);
    out_ = QString::fromStdString(home().path()) + QStringLiteral("/shots");
  }
  // A generator with no pauses to speak of, the photos' wait cut to `limitMs`.
  ScreenshotGenerator* generator(int64_t limitMs = 50) {
    auto* g = new ScreenshotGenerator(window_, out_);
    g->setDataFolder(QString::fromStdString(home().path()));
    g->setPollMs(10);
    g->setPrefetchLimitMs(limitMs);
    return g;
  }
  bool runToEnd(ScreenshotGenerator* g, std::chrono::seconds limit = std::chrono::seconds(60)) {
    g->start();
    return ob_test::wait_until(
        [&] {
          QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
          return g->isDone();
        },
        limit);
  }
  QStringList pictures() const { return QDir(out_).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name); }
  std::string one(const std::string& sql) { return queryText(sql); }

  ob::MainWindow* window_ = nullptr;
  QString out_;
};

TEST_F(Screenshots, ListHasThirtyCapturesAndTheLinuxPrefix) {
  ScreenshotGenerator g(window_, out_);
  EXPECT_EQ(g.filePrefix(), QStringLiteral("qn6_linux_"));
  ASSERT_EQ(g.captures().size(), 30u);
  EXPECT_STREQ(g.captures().front().name, "_reset");
  EXPECT_STREQ(g.captures().back().name, "preview_liveview_zoom");
  int preparations = 0;
  for (const ScreenshotCapture& c : g.captures()) {
    preparations += ob::screenshot_is_preparation(c.name) ? 1 : 0;
    EXPECT_TRUE(bool(c.setup)) << c.name;
    EXPECT_EQ(c.target == ScreenshotTarget::Dock, c.dockTitle != nullptr) << c.name;
    if (c.dockTitle != nullptr) EXPECT_NE(window_->findDock(QString::fromUtf8(c.dockTitle)), nullptr) << c.name;
  }
  EXPECT_EQ(preparations, 1);
}

// Without photos the wait ends at its limit with the warning; a preparation
// step runs both callables and writes nothing; a dock that does not exist
// photographs the main window; the last line counts the files.
TEST_F(Screenshots, ShortListWritesOnlyItsPicturesAfterThePhotoWait) {
  ob_test::LogCapture log;
  ScreenshotGenerator* g = generator(300);
  g->setLoadTestData(false);
  int prepared = 0, cleaned = 0;
  std::vector<ScreenshotCapture> list;
  list.push_back({"_prepare", [&] { ++prepared; }, ScreenshotTarget::Window, nullptr, {}, QSize(),
                  [&] { ++cleaned; }});
  list.push_back({"nodock", [] {}, ScreenshotTarget::Dock, "No Such Dock"});
  list.push_back({"window", [] {}});
  g->captures() = std::move(list);
  const auto started = std::chrono::steady_clock::now();
  ASSERT_TRUE(runToEnd(g));
  EXPECT_EQ(prepared, 1);
  EXPECT_EQ(cleaned, 1);
  EXPECT_EQ(pictures(), (QStringList{QStringLiteral("qn6_linux_nodock.png"), QStringLiteral("qn6_linux_window.png")}));
  const QSize window = window_->grab().size();
  EXPECT_EQ(QImageReader(out_ + QStringLiteral("/qn6_linux_nodock.png")).size(), window + QSize(112, 112));
  EXPECT_EQ(g->savedCount(), 2);
  EXPECT_FALSE(g->saveFailed());
  EXPECT_EQ(log.count_containing("screenshot generator: photo prefetch progress 0/0"), log.count_containing("progress"));
  EXPECT_EQ(log.count_containing("screenshot generator: photo prefetch timed out after "), 1u);
  EXPECT_TRUE(log.has("screenshot generator: done, 2 screenshots saved"));
  EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(300));
  // Each "saved" line follows its capture's line.
  std::vector<std::string> order;
  for (const std::string& line : log.messages()) {
    const std::string capturing = "screenshot generator: capturing '";
    const std::string saved = "screenshot generator: saved '";
    if (line.rfind(capturing, 0) == 0) order.push_back(line.substr(capturing.size(), line.find('\'', capturing.size()) - capturing.size()));
    if (line.rfind(saved, 0) == 0) {
      const std::string path = line.substr(saved.size(), line.find('\'', saved.size()) - saved.size());
      order.push_back("saved " + QFileInfo(QString::fromStdString(path)).fileName().toStdString());
    }
  }
  EXPECT_EQ(order, (std::vector<std::string>{"_prepare", "nodock", "saved qn6_linux_nodock.png", "window",
                                             "saved qn6_linux_window.png"}));
}

// A folder that cannot hold files: no "saved" line, an error, a failed run.
TEST_F(Screenshots, PictureThatCannotBeWrittenFailsTheRun) {
  ob_test::LogCapture log;
  const QString blocker = QString::fromStdString(home().path()) + QStringLiteral("/file");
  QFile(blocker).open(QIODevice::WriteOnly);
  auto* g = new ScreenshotGenerator(window_, blocker + QStringLiteral("/shots"));
  g->setPollMs(10);
  g->setPrefetchLimitMs(0);
  g->setLoadTestData(false);
  std::vector<ScreenshotCapture> list;
  list.push_back({"window", [] {}});
  g->captures() = std::move(list);
  ASSERT_TRUE(runToEnd(g));
  EXPECT_TRUE(g->saveFailed());
  EXPECT_TRUE(ScreenshotGenerator::anySaveFailed());
  EXPECT_EQ(log.count_containing("screenshot generator: saved"), 0u);
  EXPECT_EQ(log.count_containing("screenshot generator: failed to save '" + blocker.toStdString() +
                                 "/shots/qn6_linux_window.png'"),
            1u);
  EXPECT_TRUE(log.has("screenshot generator: done, 0 screenshots saved"));
}

// A generator whose grab comes back 1 x 1, as a screen grab of a window that
// had not settled once did.
class ShortGrabGenerator : public ScreenshotGenerator {
 public:
  using ScreenshotGenerator::ScreenshotGenerator;

 protected:
  QImage grabWindow(QWidget*) override {
    QImage one(1, 1, QImage::Format_ARGB32_Premultiplied);
    one.fill(Qt::black);
    return one;
  }
};

// A picture that cannot be taken whole is an error: logged with its reason,
// no file, not counted, the run failed; the captures after it still run.
TEST_F(Screenshots, PictureNotTakenWholeIsAnErrorAndNotSaved) {
  ob_test::LogCapture log;
  auto* shortGrab = new ShortGrabGenerator(window_, out_);
  shortGrab->setPollMs(10);
  shortGrab->setPrefetchLimitMs(0);
  shortGrab->setLoadTestData(false);
  shortGrab->captures() = {{"window", [] {}}};
  ASSERT_TRUE(runToEnd(shortGrab));
  const QSize window = window_->grab().size();
  EXPECT_EQ(log.count_containing("screenshot generator: 'window' not saved: the grab is 1x1, not the " +
                                 std::to_string(window.width()) + "x" + std::to_string(window.height()) +
                                 " of its window"),
            1u);
  EXPECT_EQ(shortGrab->savedCount(), 0);
  EXPECT_TRUE(shortGrab->saveFailed());
  EXPECT_TRUE(pictures().isEmpty());
  EXPECT_TRUE(log.has("screenshot generator: done, 0 screenshots saved"));
}

// A menu that closed before the picture, a button without its menu, and
// content that never comes fail the same way; the capture between them is
// saved once its content has come.
TEST_F(Screenshots, CaptureWaitsForItsMenuAndContentOrFails) {
  ob_test::LogCapture log;
  QWidget* panel = ob::screenshot_find_panel(window_, "PhotoDBWidget");
  ASSERT_NE(panel, nullptr);
  ScreenshotGenerator* g = generator(0);
  g->setLoadTestData(false);
  g->setWaitLimitMs(300);
  bool arrived = false;
  int readyChecks = 0;
  std::vector<ScreenshotCapture> list;
  list.push_back({"closedmenu", [&] {
                    ASSERT_TRUE(ob::screenshot_open_button_menu(*g, panel, "buttonPhoto"));
                    g->popup()->close();
                  }});
  list.push_back({"nomenu", [&] {
                    if (!ob::screenshot_open_button_menu(*g, panel, "buttonNoSuchButton")) g->fail("no menu");
                  }});
  list.push_back({"late", [] {}, ScreenshotTarget::Window, nullptr, {}, QSize(), {}, [&] {
                    // It comes with an event after the first look.
                    if (readyChecks++ == 0) QTimer::singleShot(0, [&] { arrived = true; });
                    return arrived;
                  }});
  list.push_back({"never", [] {}, ScreenshotTarget::Window, nullptr, {}, QSize(), {}, [] { return false; }});
  g->captures() = std::move(list);
  ASSERT_TRUE(runToEnd(g));
  EXPECT_EQ(log.count_containing("screenshot generator: 'closedmenu' not saved: its menu is not open"), 1u);
  EXPECT_EQ(log.count_containing("screenshot generator: 'nomenu' not saved: no menu"), 1u);
  EXPECT_EQ(log.count_containing("screenshot generator: 'never' not saved: what it shows never came"), 1u);
  EXPECT_GE(readyChecks, 2) << "the picture waited for its content";
  EXPECT_EQ(pictures(), QStringList{QStringLiteral("qn6_linux_late.png")});
  EXPECT_EQ(g->savedCount(), 1);
  EXPECT_TRUE(g->saveFailed());
  EXPECT_TRUE(log.has("screenshot generator: done, 1 screenshots saved"));
}

TEST_F(Screenshots, FourthPhotoRowIsSelectedOnlyWhenThereAreFour) {
  QWidget* panel = ob::screenshot_find_panel(window_, "PhotoDBWidget");
  ASSERT_NE(panel, nullptr);
  auto* table = panel->findChild<QTableView*>();
  ASSERT_NE(table, nullptr);
  int id = 0;
  for (int rows : {3, 4}) {
    while (id < rows) {
      const int i = ++id;
      exec("INSERT INTO photos(id, uuid, name, location) VALUES (" + std::to_string(i) + ", 'u" + std::to_string(i) +
           "', 'IMG_" + std::to_string(i) + ".JPG', 'Local Disk')");
    }
    dispatch();
    QCoreApplication::processEvents();
    table->clearSelection();
    ASSERT_EQ(table->model()->rowCount(), rows);
    EXPECT_EQ(ob::screenshot_select_table_row(panel, 3), rows == 4) << rows;
    const QModelIndexList selected = table->selectionModel()->selectedRows();
    EXPECT_EQ(selected.size(), rows == 4 ? 1 : 0) << rows;
    if (!selected.isEmpty()) EXPECT_EQ(selected.front().row(), 3);
  }
}

const ScreenshotCapture& capture_named(ScreenshotGenerator& g, const char* name) {
  for (const ScreenshotCapture& c : g.captures()) {
    if (std::string(c.name) == name) return c;
  }
  static const ScreenshotCapture none;
  ADD_FAILURE() << name;
  return none;
}

TEST_F(Screenshots, PhotoMenuOpensOnAnEmptyTableWithTheButtonPressed) {
  ScreenshotGenerator g(window_, out_);
  capture_named(g, "photomenu").setup();
  auto* menu = qobject_cast<QMenu*>(g.popup());
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->isVisible());
  QWidget* panel = ob::screenshot_find_panel(window_, "PhotoDBWidget");
  auto* button = panel->findChild<QAbstractButton*>(QStringLiteral("buttonPhoto"));
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->isDown());
  EXPECT_TRUE(panel->findChild<QTableView*>()->selectionModel()->selectedRows().isEmpty());
  menu->close();
}

// The photo table's options menu opens in the panel's own window and stays
// open for the picture.
TEST_F(Screenshots, PhotoTableOptionsMenuStaysOpenInThePanelWindow) {
  ob_test::LogCapture log;
  ScreenshotGenerator* g = generator(0);
  g->setLoadTestData(false);
  std::vector<ScreenshotCapture>& list = g->captures();
  list.erase(std::remove_if(list.begin(), list.end(),
                            [](const ScreenshotCapture& c) { return std::string(c.name) != "phototable_options"; }),
             list.end());
  ASSERT_EQ(list.size(), 1u);
  ASSERT_TRUE(runToEnd(g));
  EXPECT_EQ(log.count_containing("not saved"), 0u);
  EXPECT_EQ(pictures(), QStringList{QStringLiteral("qn6_linux_phototable_options.png")});
}

// Options a capture changes for its picture end at their fixed value or come
// back; the live-view rows it switched on are off again.
TEST_F(Screenshots, CapturesPutTheirOptionsAndLiveViewBack) {
  ScreenshotGenerator g(window_, out_);
  g.setDataFolder(QString::fromStdString(home().path()));
  ob::screenshot_load_test_data(window_, g.dataFolder());
  ob::Options& o = ctx().options();
  o.addMetadataToPhotos = false;
  o.preview.photoReviewTime = 5;
  o.loupe[0].showPhotoName = true;
  o.loupe[0].showInfo = false;

  const ScreenshotCapture& options = capture_named(g, "phototable_options");
  options.setup();
  EXPECT_TRUE(o.addMetadataToPhotos);
  options.cleanup();
  EXPECT_FALSE(o.addMetadataToPhotos);

  const ScreenshotCapture& loupe = capture_named(g, "loupe");
  loupe.setup();
  EXPECT_TRUE(o.loupe[0].showInfo);
  loupe.cleanup();
  EXPECT_TRUE(o.loupe[0].showPhotoName);
  EXPECT_FALSE(o.loupe[0].showInfo);

  const ScreenshotCapture& last = capture_named(g, "preview_liveview_zoom");
  last.setup();
  EXPECT_EQ(o.preview.photoReviewTime, 0);
  EXPECT_EQ(one("SELECT liveview_is_enabled || ',' || liveview_sensor_width || ',' || liveview_is_zoom_enabled"
                " FROM cameras WHERE id = 104"),
            "1,8256,1");
  last.cleanup();
  EXPECT_EQ(o.preview.photoReviewTime, 5);
  EXPECT_EQ(one("SELECT liveview_is_enabled + liveview_sensor_width + liveview_af_region_right FROM cameras"
                " WHERE id = 104"),
            "0.0");
}

// The presets of the test data are stored under the names the program reads:
// the presets model, which the Presets panel shows, has every stored setting.
TEST_F(Screenshots, TestDataPresetsShowEveryStoredSetting) {
  ob::screenshot_load_test_data(window_, QString::fromStdString(home().path()));
  ob::CameraPresetsModel presets;
  ASSERT_EQ(presets.rowCount(), 2);
  for (int row = 0; row < presets.rowCount(); ++row) {
    const QString name = presets.index(row, ob::CameraPresetsModel::Name).data().toString();
    int shown = 0;
    for (int column = ob::CameraPresetsModel::Aperture; column < ob::CameraPresetsModel::ColumnCount; ++column) {
      shown += presets.index(row, column).data().toString().isEmpty() ? 0 : 1;
    }
    const std::string stored = one(
        "SELECT COUNT(*) FROM camera_preset_settings s JOIN camera_presets p ON p.id = s.preset_id WHERE p.name = '" +
        name.toStdString() + "'");
    EXPECT_GT(shown, 0) << name.toStdString();
    EXPECT_EQ(std::to_string(shown), stored) << name.toStdString();
  }
}

TEST_F(Screenshots, ZoomedSampleIsCutToItsRegion) {
  int x0, y0, x1, y1;
  ob::screenshot_liveview_crop(ob::SCREENSHOT_LIVEVIEW_B, 4128, 2752, x0, y0, x1, y1);
  EXPECT_EQ(std::vector<int>({x0, y0, x1, y1}), std::vector<int>({1667, 990, 2699, 1678}));
  ob::screenshot_liveview_crop(ob::SCREENSHOT_LIVEVIEW_A, 6000, 4000, x0, y0, x1, y1);
  EXPECT_EQ(std::vector<int>({x0, y0, x1, y1}), std::vector<int>({2424, 1440, 3924, 2440}));
}

// The whole list over the test data: 29 pictures, each 112 pixels larger than
// what was grabbed, and the stored options after the last capture as they
// were before the first (filter bars, script, captions, live-view camera).
TEST_F(Screenshots, WholeListWritesTwentyNinePictures) {
  ob_test::LogCapture log;
  ctx().options().addMetadataToPhotos = true;
  ctx().options().preview.photoReviewTime = 5;
  ScreenshotGenerator* g = generator(0);
  String before, after, selected, viewed;
  g->captures().insert(g->captures().begin(), {"_options", [&] {
                         ob::Options& o = ctx().options();
                         ASSERT_TRUE(o.toText(before));
                         selected = o.selectedPhotoUuid;
                         viewed = o.viewedPhotoUuid;
                       }});
  ASSERT_TRUE(runToEnd(g, std::chrono::seconds(300)));
  // The photo the last capture selects is remembered as the selection;
  // nothing else changed.
  EXPECT_EQ(std::string(ctx().options().selectedPhotoUuid.c_str()), "screenshot-photo-004");
  ctx().options().selectedPhotoUuid = selected;
  ctx().options().viewedPhotoUuid = viewed;
  ASSERT_TRUE(ctx().options().toText(after));
  EXPECT_EQ(after.c_str(), std::string(before.c_str()));
  const QStringList files = pictures();
  EXPECT_EQ(files.size(), 29);
  ASSERT_EQ(g->captures().size(), 31u);
  for (const ScreenshotCapture& c : g->captures()) {
    const QString file = QStringLiteral("qn6_linux_%1.png").arg(QString::fromUtf8(c.name));
    EXPECT_EQ(files.contains(file), !ob::screenshot_is_preparation(c.name)) << c.name;
  }
  for (const QString& file : files) {
    QImage picture(out_ + QLatin1Char('/') + file);
    EXPECT_TRUE(picture.hasAlphaChannel()) << file.toStdString();
    EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0) << file.toStdString();
  }
  EXPECT_TRUE(log.has("screenshot generator: populated test data"));
  EXPECT_TRUE(log.has("screenshot generator: done, 29 screenshots saved"));
  EXPECT_TRUE(ctx().options().addMetadataToPhotos);
  EXPECT_EQ(ctx().options().preview.photoReviewTime, 5);
  EXPECT_TRUE(string_is_empty(ctx().options().barcode));
  EXPECT_EQ(one("SELECT SUM(liveview_is_enabled) FROM cameras WHERE id IN (104, 106)"), "0");
  EXPECT_EQ(one("SELECT COUNT(*) FROM photos WHERE uuid LIKE 'screenshot-photo-%'"), "30");
  EXPECT_EQ(log.asserts(), std::vector<std::string>{});
}

}  // namespace
