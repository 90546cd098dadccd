// The screenshot captures' steps over the running application.
#include "ob/gui/gui_screenshot_steps.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <cstdio>

#include "ob/app/app_context.h"
#include "ob/core/core_buffer.h"
#include "ob/core/core_string.h"
#include "ob/db/schema_context.h"
#include "ob/grid/grid.h"
#include "ob/gui/gpu_liveview.h"
#include "ob/gui/gui_actions.h"
#include "ob/gui/gui_application.h"
#include "ob/gui/gui_dialog_options.h"
#include "ob/gui/gui_dockmanager.h"
#include "ob/gui/gui_dockwidget.h"
#include "ob/gui/gui_mainwindow.h"
#include "ob/gui/gui_panel_preview.h"
#include "ob/gui/gui_screenshot.h"

namespace ob {

namespace {

// Puts the running application into the state a picture needs. Steps find docks, panels and
// controls by title, object name or class and operate them, and several then process pending
// events so that the change takes effect before the next step. Selections look a key up in the
// database first and then go through the application's Actions. A menu, list or dialog that a step
// opens is handed to the generator. Live view is simulated by switching on a camera's columns and
// then storing a JPEG in the grid as its frame. A missing target generally makes a step do nothing
// or return false.
void steps_process_events() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

// Null when no GUI application is current, so callers check before use.
Actions* app_actions() {
  GUIApplication* app = GUIApplication::current();
  return app != nullptr ? app->actions() : nullptr;
}

DockWidget* dock_of(MainWindow* window, const char* title) {
  return window != nullptr ? window->findDock(QString::fromUtf8(title)) : nullptr;
}

}  // namespace

// In both samples the region spans a quarter of the sensor each way: here 3924 - 2424 = 1500 of
// 6000 and 2440 - 1440 = 1000 of 4000. The captures' cleanups hold references to these constants,
// so they must outlive the capture list.
const LiveviewSample SCREENSHOT_LIVEVIEW_A = {106, 6000, 4000, false, 2424, 1440, 3924, 2440};
const LiveviewSample SCREENSHOT_LIVEVIEW_B = {104, 8256, 5504, true, 3335, 1981, 5399, 3357};

// The root is tested before its descendants and the first match wins. A widget matches by its
// exact object name, or by being of the class or a subclass; Qt's class names include the
// namespace, hence the ob:: prefix.
QWidget* screenshot_find_panel(QWidget* root, const char* className) {
  if (root == nullptr) return nullptr;
  const QString name = QString::fromLatin1(className);
  const QByteArray qualified = QByteArray("ob::") + className;
  if (root->objectName() == name || root->inherits(qualified.constData())) return root;
  for (QWidget* w : root->findChildren<QWidget*>()) {
    if (w->objectName() == name || w->inherits(qualified.constData())) return w;
  }
  return nullptr;
}

void screenshot_select_camera(const char* key) {
  Actions* actions = app_actions();
  if (actions == nullptr) return;
  const CameraRecord camera = SchemaContext(true).findCameraByKey(String(key));
  // An unknown key leaves the current selection as it was.
  if (camera.id.isValid()) actions->selectCamera(camera.id);
}

void screenshot_select_photo(const char* uuid) {
  Actions* actions = app_actions();
  if (actions == nullptr) return;
  const PhotoId id = SchemaContext(true).findPhotoIdByUuid(String(uuid));
  if (!id.isValid()) return;
  actions->selectPhoto(id);
  actions->photoView();
}

// Unlike screenshot_select_photo, this hands the photo straight to the preview panel, and does so
// even when there are no Actions to select it with.
void screenshot_show_photo(MainWindow* window, const char* uuid) {
  Actions* actions = app_actions();
  const PhotoId id = SchemaContext(true).findPhotoIdByUuid(String(uuid));
  if (!id.isValid()) return;
  if (actions != nullptr) actions->selectPhoto(id);
  if (window != nullptr && window->preview() != nullptr) window->preview()->viewPhoto(id);
}

void screenshot_reset_layout(MainWindow* window) {
  if (window == nullptr) return;
  window->handleResetLayout();
  steps_process_events();
}

void screenshot_raise_dock(MainWindow* window, const char* title, bool show) {
  DockWidget* dock = dock_of(window, title);
  if (dock == nullptr) return;
  // A closed dock has to be opened before it is raised; without show, the step only raises it.
  if (show) dock->toggleView(true);
  dock->raiseDock();
}

void screenshot_close_dock(MainWindow* window, const char* title) {
  if (DockWidget* dock = dock_of(window, title)) dock->toggleView(false);
}

// Closes the filmstrip, the loupes and the live views, not every other dock. The named dock is
// opened last, so it shows even if it belongs to one of those groups.
void screenshot_show_only_dock(MainWindow* window, const char* title) {
  DockManager* manager = window != nullptr ? window->dockManager() : nullptr;
  if (manager == nullptr) return;
  screenshot_close_dock(window, "Filmstrip");
  for (DockWidget* dock : manager->dockWidgets()) {
    const QString t = dock->title();
    if (t.startsWith(QLatin1String("Loupe ")) || t.startsWith(QLatin1String("Live View "))) dock->toggleView(false);
  }
  screenshot_raise_dock(window, title, true);
  steps_process_events();
  // The camera controls keep their natural width; the named dock takes the rest.
  DockWidget* controls = manager->findDockWidget(QStringLiteral("Camera Controls"));
  // The width can only be set for a dock that is open and sits in a group.
  if (controls != nullptr && controls->isInGroup() && !controls->isClosed()) {
    manager->setGroupSize(controls, Qt::Horizontal, controls->sizeHint().width());
  }
  steps_process_events();
}

bool screenshot_select_table_row(QWidget* panel, int row) {
  if (panel == nullptr) return false;
  QTableView* table = panel->findChild<QTableView*>();
  // Row numbers start at 0, so row 3 needs at least four rows; a shorter table returns false and
  // keeps its selection.
  if (table == nullptr || table->model() == nullptr || table->model()->rowCount() <= row) return false;
  table->selectRow(row);
  return true;
}

void screenshot_check_filter_button(QWidget* panel) {
  if (panel == nullptr) return;
  auto* button = panel->findChild<QAbstractButton*>(QStringLiteral("buttonFilters"));
  // A click runs the button's clicked handlers, which setChecked would not. A button already
  // checked is left alone, as a click would switch it off.
  if (button != nullptr && button->isCheckable() && !button->isChecked()) button->click();
  steps_process_events();
}

bool screenshot_open_button_menu(ScreenshotGenerator& generator, QWidget* panel, const char* buttonName) {
  if (panel == nullptr) return false;
  auto* button = panel->findChild<QAbstractButton*>(QString::fromLatin1(buttonName));
  if (button == nullptr) return false;
  // A tool button and a push button are unrelated classes, so at most one cast succeeds; another
  // kind of button leaves the menu null and the step fails.
  QMenu* menu = nullptr;
  if (auto* tool = qobject_cast<QToolButton*>(button)) menu = tool->menu();
  if (auto* push = qobject_cast<QPushButton*>(button)) menu = push->menu();
  if (menu == nullptr) return false;
  // Opening the menu by hand does not press the button, so it is drawn pressed explicitly.
  button->setDown(true);
  // Not exec: the run goes on while the menu stays open for the picture.
  menu->popup(button->mapToGlobal(QPoint(0, button->height())));
  steps_process_events();
  generator.setPopup(menu, button);
  return true;
}

bool screenshot_open_combo(ScreenshotGenerator& generator, QWidget* panel, const char* comboName) {
  if (panel == nullptr) return false;
  auto* combo = panel->findChild<QComboBox*>(QString::fromLatin1(comboName));
  if (combo == nullptr) return false;
  combo->showPopup();
  steps_process_events();
  // An open list lives in a window of its own. If the view still reports the combo's window, there
  // is no separate popup to hand over.
  QWidget* popup = combo->view() != nullptr ? combo->view()->window() : nullptr;
  if (popup == nullptr || popup == combo->window()) return false;
  generator.setPopup(popup, nullptr);
  return true;
}

void screenshot_open_options_page(ScreenshotGenerator& generator, const char* pageName) {
  MainWindow* window = generator.mainWindow();
  auto* dialog = new OptionsDialog(window);
  // The dialog deletes itself when closed, so a pointer to it must not be used after that.
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  auto* tabs = dialog->findChild<QTabWidget*>(QStringLiteral("tabs"));
  QWidget* page = dialog->findChild<QWidget*>(QString::fromLatin1(pageName));
  // An unknown page name leaves the dialog on its initial tab.
  if (tabs != nullptr && page != nullptr && tabs->indexOf(page) >= 0) tabs->setCurrentWidget(page);
  dialog->show();
  dialog->raise();
  dialog->activateWindow();
  steps_process_events();
  steps_process_events();
  generator.setDialog(dialog);
}

// Switching off writes zeros to all the live-view columns rather than restoring earlier values.
// The zoom columns become 1 only when switching on a sample with zoom, so sample A always writes 0
// there.
void screenshot_set_liveview_columns(const LiveviewSample& s, bool on) {
  char sql[1024];
  const int z = on && s.zoom ? 1 : 0;
  std::snprintf(sql, sizeof(sql),
                "UPDATE cameras SET liveview_is_enabled = %d, liveview_num_frames = %d, liveview_fps = %d,"
                " liveview_sensor_width = %d, liveview_sensor_height = %d, liveview_is_zoom_supported = %d,"
                " liveview_is_zoom_enabled = %d, liveview_af_region_left = %d, liveview_af_region_top = %d,"
                " liveview_af_region_right = %d, liveview_af_region_bottom = %d WHERE id = %d",
                on ? 1 : 0, on ? 30 : 0, on ? 30 : 0, on ? s.sensorWidth : 0, on ? s.sensorHeight : 0, z, z,
                on ? s.left : 0, on ? s.top : 0, on ? s.right : 0, on ? s.bottom : 0, s.cameraId);
  SchemaContext schema(true);
  schema.connection().execute(sql);
  schema.radio().dispatch();
}

void screenshot_liveview_crop(const LiveviewSample& s, int width, int height, int& x0, int& y0, int& x1, int& y1) {
  const auto scale = [](int size, int value, int sensor) {
    // The product is formed in 64 bits so that it can't overflow an int, and the division drops
    // the fraction. A 2064-pixel-wide picture with sample B gives x0 = 2064 * 3335 / 8256 = 833
    // and x1 = 1349. A sensor size of 0 gives 0 for both edges, an empty crop that
    // screenshot_feed_liveview_frame rejects.
    return sensor > 0 ? static_cast<int>(static_cast<int64_t>(size) * value / sensor) : 0;
  };
  x0 = scale(width, s.left, s.sensorWidth);
  y0 = scale(height, s.top, s.sensorHeight);
  x1 = scale(width, s.right, s.sensorWidth);
  y1 = scale(height, s.bottom, s.sensorHeight);
}

bool screenshot_feed_liveview_frame(int64_t cameraId, const LiveviewSample& sample, const QString& photoPath) {
  AppContext ctx;
  if (!ctx.isValid() || cameraId < 1) return false;
  QFile file(photoPath);
  if (!file.open(QIODevice::ReadOnly)) return false;
  QByteArray bytes = file.readAll();
  // Without zoom the file's bytes go to the grid unchanged; with zoom the picture is decoded, cut
  // to the region and encoded again.
  if (sample.zoom) {
    QImage picture;
    if (!picture.loadFromData(bytes)) return false;
    int x0, y0, x1, y1;
    screenshot_liveview_crop(sample, picture.width(), picture.height(), x0, y0, x1, y1);
    if (x1 <= x0 || y1 <= y0) return false;
    QByteArray cut;
    QBuffer out(&cut);
    if (!out.open(QIODevice::WriteOnly) || !picture.copy(x0, y0, x1 - x0, y1 - y0).save(&out, "JPEG")) return false;
    bytes = cut;
  }
  grid_t& grid = ctx.grid();
  grid_liveview_tick(grid);  // a new stamp: the grid takes a frame now
  buffer_t frame;
  // The frame refers to the data of bytes, which must stay alive and unchanged until the frame is
  // freed.
  buffer_init_reference(frame, bytes.constData(), static_cast<uint64_t>(bytes.size()));
  grid_store_liveview_frame(grid, cameraId, frame);
  buffer_free(frame);
  return true;
}

// The columns are written for the sample's camera but the frame goes to the selected one, so the
// caller must select the matching camera first.
void screenshot_show_liveview(MainWindow* window, const LiveviewSample& sample, const QString& photoPath) {
  screenshot_set_liveview_columns(sample, true);
  DockWidget* dock = dock_of(window, "Live View 1");
  if (QWidget* panel = dock != nullptr ? dock->content() : nullptr) {
    for (const char* name : {"check_useActiveCamera", "check_showStatistics"}) {
      if (auto* box = panel->findChild<QCheckBox*>(QString::fromLatin1(name)); box != nullptr && !box->isChecked()) {
        box->click();
      }
    }
  }
  GUIApplication* app = GUIApplication::current();
  const CameraId camera = app != nullptr ? app->actions()->selectedCamera() : CameraId();
  if (camera.isValid()) {
    screenshot_feed_liveview_frame(camera.value, sample, photoPath);
    gputracker_t& tracker = app->gpu()->tracker;
    // The texture is looked up after the frame has been stored, and only once the tracker is
    // initialised; without a texture the rate is simply not set.
    LiveviewTexture* texture = tracker.initialised ? gputracker_get_liveview(tracker, camera) : nullptr;
    if (texture != nullptr) texture->setFps(15);
  }
  steps_process_events();
}

}  // namespace ob
