// The documentation's captures, in playing order. Most start from the default
// layout with a test camera selected; "dashboard" and the window menus after it
// rearrange what the capture before them left.
#include <QCoreApplication>
#include <QLineEdit>
#include <functional>
#include <memory>
#include <vector>

#include "ob/app/app_context.h"
#include "ob/app/app_options.h"
#include "ob/core/core_path.h"
#include "ob/gui/gui_dockmanager.h"
#include "ob/gui/gui_dockwidget.h"
#include "ob/gui/gui_application.h"
#include "ob/gui/gui_mainwindow.h"
#include "ob/gui/gui_panel_scriptcontrols.h"
#include "ob/gui/gui_screenshot.h"
#include "ob/gui/gui_screenshot_data.h"
#include "ob/gui/gui_screenshot_steps.h"

namespace ob {

namespace {

void captures_process_events() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

// Changes an option and publishes the options, as the option pages do; the
// panels show it at once rather than after the tick has noticed.
template <class F>
void change_options(F change) {
  AppContext ctx;
  if (!ctx.isValid()) return;
  change(ctx.options());
  ctx.options().apply(ctx.grid());
  if (GUIApplication* app = GUIApplication::current()) emit app->optionsChanged();
}

// The stored options the captures change.
// A filter bar shown writes its filters as well.
DashboardOptions& kept_dashboard_filters(Options& o) { return o.dashboard; }
FilmstripOptions& kept_filmstrip_filters(Options& o) { return o.filmstrip; }
PhotodbOptions& kept_photo_table_filters(Options& o) { return o.photodb; }
bool& kept_camera_table_filters(Options& o) { return o.cameradbShowFilters; }
String& kept_camera_table_status(Options& o) { return o.cameradbFilterStatus; }
String& kept_camera_table_group(Options& o) { return o.cameradbFilterGroup; }
String& kept_camera_table_node(Options& o) { return o.cameradbFilterNode; }
bool& kept_photo_metadata(Options& o) { return o.addMetadataToPhotos; }
bool& kept_loupe_photo_name(Options& o) { return o.loupe[0].showPhotoName; }
bool& kept_loupe_info(Options& o) { return o.loupe[0].showInfo; }
String& kept_liveview_camera(Options& o) { return o.liveview[0].camera; }
bool& kept_liveview_statistics(Options& o) { return o.liveview[0].showStatistics; }
String& kept_barcode(Options& o) { return o.barcode; }
int32_t& kept_review_time(Options& o) { return o.preview.photoReviewTime; }
path_t& kept_script_file(Options& o) { return o.scriptFile; }

// The stored options a capture changes for its picture (a filter bar shown,
// a script loaded, a loupe's captions): kept when the capture starts and put
// back when it ends, so that the captures after it start from the same options.
// (The run writes no options at its end: the folder's file stays as it was.)
class KeptOptions {
 public:
  template <class T>
  KeptOptions& add(T& (*field)(Options&)) {
    auto value = std::make_shared<T>();
    m_keep.push_back([field, value](Options& o) { *value = field(o); });
    m_restore.push_back([field, value](Options& o) { field(o) = *value; });
    return *this;
  }
  // A path is kept as its text.
  KeptOptions& add(path_t& (*field)(Options&)) {
    auto value = std::make_shared<String>();
    m_keep.push_back([field, value](Options& o) { *value = field(o).path; });
    m_restore.push_back([field, value](Options& o) { path_set(field(o), *value); });
    return *this;
  }
  // The capture with its setup keeping the options first and its cleanup
  // putting them back last.
  ScreenshotCapture around(ScreenshotCapture capture) const {
    const KeptOptions kept = *this;
    capture.setup = [kept, setup = capture.setup] {
      AppContext ctx;
      if (ctx.isValid()) {
        for (const auto& keep : kept.m_keep) keep(ctx.options());
      }
      if (setup) setup();
    };
    capture.cleanup = [kept, cleanup = capture.cleanup] {
      if (cleanup) cleanup();
      change_options([&kept](Options& o) {
        for (const auto& restore : kept.m_restore) restore(o);
      });
    };
    return capture;
  }

 private:
  std::vector<std::function<void(Options&)>> m_keep;
  std::vector<std::function<void(Options&)>> m_restore;
};

}  // namespace

std::vector<ScreenshotCapture> screenshot_captures(ScreenshotGenerator& g) {
  MainWindow* w = g.mainWindow();
  using T = ScreenshotTarget;
  const QSize autoSize;
  std::vector<ScreenshotCapture> list;
  const auto add = [&list](ScreenshotCapture c) { list.push_back(std::move(c)); };

  const auto panel = [w](const char* className) { return screenshot_find_panel(w, className); };
  // The test camera selected, the default layout, one dock raised (opened first when `show`).
  const auto standard = [w](const char* camera, const char* dock, bool show) {
    if (camera != nullptr) screenshot_select_camera(camera);
    screenshot_reset_layout(w);
    if (dock != nullptr) screenshot_raise_dock(w, dock, show);
  };
  // A menu the picture is about: without it there is no picture.
  const auto openMenu = [&g](QWidget* panel, const char* button) {
    if (!screenshot_open_button_menu(g, panel, button)) g.fail(QStringLiteral("no menu at %1").arg(button));
  };
  const auto menuHook = [openMenu](const char* button) {
    return [openMenu, button](QWidget* content) { openMenu(content, button); };
  };
  const char* cam7 = "screenshot-cam-007";
  const char* cam5 = "screenshot-cam-005";

  add({"_reset", [w] { w->handleResetLayout(); }});
  add({"defaultlayout", [] {}});
  add({"dashboard", [w] { screenshot_show_only_dock(w, "Dashboard"); }});
  add(KeptOptions().add(kept_dashboard_filters).around(
      {"dashboard_filter", [w] { screenshot_reset_layout(w); }, T::Dock, "Dashboard",
       [](QWidget* content) { screenshot_check_filter_button(content); }, QSize(800, 600)}));
  add({"cameratable_options", [w, openMenu, panel] {
         screenshot_show_only_dock(w, "Cameras");
         openMenu(panel("CameraDBWidget"), "buttonOptions");
       }});
  add({"photomenu", [w, openMenu, panel] {
         screenshot_show_only_dock(w, "Photos");
         screenshot_select_table_row(panel("PhotoDBWidget"), 3);
         captures_process_events();
         openMenu(panel("PhotoDBWidget"), "buttonPhoto");
       }});
  add({"cameramenu", [w, openMenu, panel] {
         screenshot_show_only_dock(w, "Cameras");
         screenshot_select_table_row(panel("CameraDBWidget"), 0);
         openMenu(panel("CameraDBWidget"), "buttonCamera");
       }});
  add({"namepolicy", [&g] { screenshot_open_options_page(g, "tabNamePolicy"); }});
  add({"externalapi", [&g] { screenshot_open_options_page(g, "tabExternalAPI"); }});
  add(KeptOptions().add(kept_barcode).around({"barcode_scanning",
       [=] {
         standard(cam7, nullptr, false);
         if (DockManager* m = w->dockManager()) {
           for (DockWidget* d : m->dockWidgets()) d->toggleView(false);
         }
         screenshot_raise_dock(w, "Preview", true);
         screenshot_raise_dock(w, "Session", true);
         captures_process_events();
         screenshot_select_photo("screenshot-photo-025");
         change_options([](Options& o) { o.barcode = String("Amelia Hartley"); });
         captures_process_events();
       },
       T::Window, nullptr, {}, autoSize, {},
       // The Session panel shows the barcode once the tick has passed the options on.
       [w] {
         const auto* field = w->findChild<QLineEdit*>(QStringLiteral("textBarcode"));
         return field != nullptr && field->isVisible() && field->text() == QLatin1String("Amelia Hartley");
       }}));
  add({"photo_management", [=] {
         standard(cam7, nullptr, false);
         DockManager* m = w->dockManager();
         if (m == nullptr) return;
         for (DockWidget* d : m->dockWidgets()) d->toggleView(false);
         DockWidget* photos = m->findDockWidget(QStringLiteral("Photos"));
         if (photos != nullptr) {
           photos->toggleView(true);
           m->addDockWidget(DockPlace::Tab, photos);
           for (const char* title : {"Cameras", "Dashboard", "Network"}) {
             if (DockWidget* d = m->findDockWidget(QString::fromLatin1(title))) {
               d->toggleView(true);
               m->addDockWidget(DockPlace::Tab, d, photos);
             }
           }
           photos->raiseDock();
         }
         // The dock layer places beside the centre only: the session to its
         // right, the presets below it.
         if (DockWidget* d = m->findDockWidget(QStringLiteral("Session"))) {
           d->toggleView(true);
           m->addDockWidget(DockPlace::Right, d);
         }
         if (DockWidget* d = m->findDockWidget(QStringLiteral("Presets"))) {
           d->toggleView(true);
           m->addDockWidget(DockPlace::Bottom, d);
         }
         screenshot_select_table_row(panel("PhotoDBWidget"), 3);
         captures_process_events();
       }});
  add({"cameracontrols", [=] { standard(cam7, "Camera Controls", false); }, T::Dock, "Camera Controls"});
  add({"cameracontrols_storage", [=] { standard(cam7, "Camera Controls", false); }, T::Dock, "Camera Controls",
       [&g](QWidget* content) {
         if (!screenshot_open_combo(g, content, "comboStorage")) g.fail(QStringLiteral("no storage list"));
       }});
  add({"filmstrip", [=] { standard(cam7, "Filmstrip", false); }, T::Dock, "Filmstrip", {}, QSize(1000, 220)});
  add(KeptOptions().add(kept_filmstrip_filters).around(
      {"filmstrip_filter",
       [=] {
         standard(cam7, "Filmstrip", false);
         // Stored as well: a strip still narrower than the bar at this point
         // has it in its pop-up, and shows it when made wide enough.
         change_options([](Options& o) { o.filmstrip.showFilters = true; });
         screenshot_check_filter_button(panel("FilmstripWidget"));
       },
       // Wide enough for the filter bar's controls in one row: a narrower
       // strip has them in its pop-up.
       T::Dock, "Filmstrip", {}, QSize(1500, 800)}));
  add({"preview",
       [=] {
         standard(cam7, "Preview", false);
         screenshot_close_dock(w, "Loupe 1");
         screenshot_close_dock(w, "Loupe 2");
       },
       T::Dock, "Preview", {}, QSize(680, 490)});
  add(KeptOptions().add(kept_loupe_photo_name).add(kept_loupe_info).around(
      {"loupe",
       [=] {
         standard(cam7, "Loupe 1", true);
         change_options([](Options& o) { o.loupe[0].showPhotoName = o.loupe[0].showInfo = true; });
       },
       T::Dock, "Loupe 1"}));
  add({"phototable",
       [=] {
         standard(cam7, "Photos", false);
         screenshot_select_table_row(panel("PhotoDBWidget"), 3);
       },
       T::Dock, "Photos"});
  add(KeptOptions().add(kept_photo_table_filters).around({"phototable_filter",
                                                      [=] {
                                                        standard(cam7, "Photos", false);
                                                        screenshot_check_filter_button(panel("PhotoDBWidget"));
                                                      },
                                                      T::Dock, "Photos"}));
  add(KeptOptions().add(kept_photo_metadata).around({"phototable_options",
                                                 [=] {
                                                   standard(cam7, "Photos", false);
                                                   screenshot_select_table_row(panel("PhotoDBWidget"), 3);
                                                   change_options([](Options& o) { o.addMetadataToPhotos = true; });
                                                 },
                                                 T::Dock, "Photos", menuHook("buttonOptions")}));
  KeptOptions cameraTableKept;
  cameraTableKept.add(kept_camera_table_filters)
      .add(kept_camera_table_status)
      .add(kept_camera_table_group)
      .add(kept_camera_table_node);
  add(cameraTableKept.around({"cameratable",
                              [=] {
                                standard(cam7, "Cameras", false);
                                screenshot_check_filter_button(panel("CameraDBWidget"));
                              },
                              T::Dock, "Cameras", {}, QSize(680, 440)}));
  add({"photoimport",
       [=] {
         standard(cam7, "Cameras", false);
         screenshot_select_table_row(panel("CameraDBWidget"), 0);
         captures_process_events();
       },
       T::Dock, "Cameras", menuHook("buttonImportPhotos")});
  add({"barcode_options",
       [=] {
         standard(cam7, "Barcodes", true);
         screenshot_select_table_row(panel("BarcodeDBWidget"), 0);
         captures_process_events();
       },
       T::Dock, "Barcodes", menuHook("buttonOptions")});
  // The panel keeps showing the sample script; the stored path is the user's again.
  add(KeptOptions().add(kept_script_file).around(
      {"scriptcontrols",
       [=] {
         standard(cam7, "Script Controls", true);
         if (ScriptControls* scripts = w->scriptControls()) {
           scripts->loadScript(QCoreApplication::applicationDirPath() + QStringLiteral("/scripts/Timelapse.py"));
         }
         captures_process_events();
       },
       T::Dock, "Script Controls"}));
  add({"session", [=] { standard(cam7, "Session", false); }, T::Dock, "Session"});
  add({"backup", [=] { standard(cam7, "Backup", false); }, T::Dock, "Backup"});
  const auto sampleFile = [&g] { return screenshot_liveview_sample(g.dataFolder()); };
  const auto liveview = [=](const char* camera, const LiveviewSample& sample) {
    standard(camera, "Live View 1", true);
    screenshot_show_liveview(w, sample, sampleFile());
  };
  const auto liveviewOff = [](const LiveviewSample& sample) {
    return [&sample] { screenshot_set_liveview_columns(sample, false); };
  };
  // The live-view panel follows the selected camera and shows its statistics.
  KeptOptions liveviewKept;
  liveviewKept.add(kept_liveview_camera).add(kept_liveview_statistics);
  add(liveviewKept.around({"liveview", [=] { liveview(cam7, SCREENSHOT_LIVEVIEW_A); }, T::Dock, "Live View 1", {},
                           autoSize, liveviewOff(SCREENSHOT_LIVEVIEW_A)}));
  add(liveviewKept.around({"liveview_options", [=] { liveview(cam7, SCREENSHOT_LIVEVIEW_A); }, T::Dock,
                           "Live View 1", menuHook("buttonOptions"), QSize(700, 700),
                           liveviewOff(SCREENSHOT_LIVEVIEW_A)}));
  add(liveviewKept.around({"liveview_zoom", [=] { liveview(cam5, SCREENSHOT_LIVEVIEW_B); }, T::Dock, "Live View 1",
                           {}, autoSize, liveviewOff(SCREENSHOT_LIVEVIEW_B)}));
  // The review time is off for the picture and back afterwards.
  add(KeptOptions(liveviewKept).add(kept_review_time).around({"preview_liveview_zoom",
       [=] {
         screenshot_select_camera(cam5);
         w->handleResetLayout();
         captures_process_events();
         screenshot_raise_dock(w, "Preview");
         screenshot_raise_dock(w, "Live View 1");
         captures_process_events();
         change_options([](Options& o) { o.preview.photoReviewTime = 0; });
         screenshot_show_liveview(w, SCREENSHOT_LIVEVIEW_B, sampleFile());
         screenshot_select_photo("screenshot-photo-004");
         captures_process_events();
       },
       T::Window, nullptr, {}, autoSize, [] { screenshot_set_liveview_columns(SCREENSHOT_LIVEVIEW_B, false); }}));
  return list;
}

}  // namespace ob
