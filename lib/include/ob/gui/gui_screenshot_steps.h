#pragma once
// The steps the screenshot captures are built from (gui_screenshot.h). They
// drive the running application as a user would: the main window's docks by
// title, the panels by class name (the panel's object name), their buttons,
// tables and check boxes by object name, the command hub, the options and the
// cameras table. A step that does not find what it looks for returns false or
// does nothing; a capture whose picture is about that menu or list fails it
// (ScreenshotGenerator::fail). GUI thread only.
#include <QString>
#include <cstdint>

class QAbstractButton;
class QWidget;

namespace ob {

class MainWindow;
class ScreenshotGenerator;

// The first descendant of `root` that is the panel `className` (its class
// without namespace, which is also its object name), or null.
QWidget* screenshot_find_panel(QWidget* root, const char* className);

// Makes the camera with that key the single selected camera.
void screenshot_select_camera(const char* key);
// Selects the photo with that uuid and opens it in the viewer.
void screenshot_select_photo(const char* uuid);
// Selects the photo and shows it in the main window's preview.
void screenshot_show_photo(MainWindow* window, const char* uuid);
// The default layout at the window's normal size, then pending events.
void screenshot_reset_layout(MainWindow* window);
// Open (when `show`) and raise the dock; close it.
void screenshot_raise_dock(MainWindow* window, const char* title, bool show = false);
void screenshot_close_dock(MainWindow* window, const char* title);
// The dock shown large: the filmstrip, loupes and live views closed, the
// dock raised, the camera controls' group at its preferred width.
void screenshot_show_only_dock(MainWindow* window, const char* title);
// Selects row `row` of the first table in the panel when the table has more
// rows; false when it was not selected.
bool screenshot_select_table_row(QWidget* panel, int row);
// Checks the panel's "buttonFilters" (its filter bar shows).
void screenshot_check_filter_button(QWidget* panel);
// Presses the button named `buttonName` in `panel` and pops up its menu below
// it, recorded with the generator; false when there is no such button or menu.
bool screenshot_open_button_menu(ScreenshotGenerator& generator, QWidget* panel, const char* buttonName);
// Drops down the list of the combo box `comboName` in `panel`, recorded as the
// generator's popup.
bool screenshot_open_combo(ScreenshotGenerator& generator, QWidget* panel, const char* comboName);
// Opens the options dialog at the page of that object name, recorded as the
// generator's dialog (it deletes itself when closed).
void screenshot_open_options_page(ScreenshotGenerator& generator, const char* pageName);

// A simulated live-view stream of one cameras row.
struct LiveviewSample {
  int32_t cameraId;
  int32_t sensorWidth;
  int32_t sensorHeight;
  bool zoom;
  int32_t left, top, right, bottom;  // the autofocus (or zoom) region, sensor pixels
};
extern const LiveviewSample SCREENSHOT_LIVEVIEW_A;  // row 106, 6000 x 4000, no zoom
extern const LiveviewSample SCREENSHOT_LIVEVIEW_B;  // row 104, 8256 x 5504, zoomed

// Writes the sample's live-view columns (all zero when off) and delivers the
// change at once.
void screenshot_set_liveview_columns(const LiveviewSample& sample, bool on);
// The region of a `width` x `height` picture that the zoomed sample shows
// (scaled from sensor pixels, truncating).
void screenshot_liveview_crop(const LiveviewSample& sample, int width, int height, int& x0, int& y0, int& x1,
                              int& y1);
// Stores the sample photo (cut to the region when zoomed) as the camera's
// newest live-view frame; false when it could not be read or made.
bool screenshot_feed_liveview_frame(int64_t cameraId, const LiveviewSample& sample, const QString& photoPath);
// The sample streaming into "Live View 1", which follows the selected camera
// and shows its statistics (15 frames per second); the frame is the picture
// at `photoPath`.
void screenshot_show_liveview(MainWindow* window, const LiveviewSample& sample, const QString& photoPath);

}  // namespace ob
