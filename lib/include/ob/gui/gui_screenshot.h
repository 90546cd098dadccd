#pragma once
// ScreenshotGenerator: the pictures of the GUI for the documentation, taken
// by the program itself ("quillon -s DIR"). GUIApplication::run makes one for
// the main window and calls start before its event loop; from then on the
// generator fills the database with its test data, waits for the photos'
// textures and plays its capture list, one capture after the other: the
// capture's setup puts the interface into a state; the generator waits until
// the window to photograph (the main window, an open dialog, or a dock's panel
// alone in a window of its own) is on the screen, with the menu the capture
// opened and whatever the capture says it shows; then it paints the window,
// photographs it, frames it with a transparent margin and a shadow and saves
// it as DIR/qn6_linux_<name>.png; then the capture's cleanup runs and the next
// capture follows. A picture that cannot be taken whole (the window or its
// menu never showed, what it shows never came, a grab of another size than
// the window) is an error: logged, not written, not counted, and the run
// fails. After the last capture the application quits.
//
// The framing, the placing of popups, the dock window's size and the file
// names are plain functions below, so that they can be checked on their own.
// Everything runs on the GUI thread while the application keeps ticking.
#include <QImage>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class QAbstractButton;
class QWidget;

namespace ob {

class MainWindow;
struct gputracker_t;

enum class ScreenshotTarget : int32_t {
  Window = 0,  // the main window (or the open dialog)
  Dock = 1,    // the content of the dock named dockTitle, alone in a window
};

struct ScreenshotCapture {
  // The file's stem after the prefix; a name starting with "_" prepares the
  // next captures and writes no file.
  const char* name = "";
  std::function<void()> setup;
  ScreenshotTarget target = ScreenshotTarget::Window;
  const char* dockTitle = nullptr;
  // Runs on the dock's content once it stands in its own window, just before
  // the picture (opens a menu inside the panel).
  std::function<void(QWidget*)> widgetHook;
  // The dock window's size; invalid: the content's size, at least 400 x 300.
  QSize size;
  // Undoes what setup changed in the options or the database; also after a
  // preparation step.
  std::function<void()> cleanup;
  // True once what the picture shows has arrived (a field filled by the
  // application's tick); the picture waits for it.
  std::function<bool()> ready;
};

// Transparent border of a framed picture, on each side.
constexpr int SCREENSHOT_MARGIN = 56;
// The grab in the middle of a transparent picture SCREENSHOT_MARGIN larger on
// every side, with a soft shadow below it (premultiplied ARGB).
QImage screenshot_frame(const QImage& grab);
// Where a popup at `popupGlobal` lands in the picture of a window whose frame
// starts at `origin`, on a screen of that device pixel ratio.
QPoint screenshot_popup_position(const QPoint& popupGlobal, const QPoint& origin, qreal devicePixelRatio);
// The size of the window a dock's content is photographed in.
QSize screenshot_dock_window_size(const QSize& wanted, const QSize& current);
// "<dir>/<prefix><name>.png", the folder as given (a trailing "/" stays).
QString screenshot_file_path(const QString& dir, const QString& prefix, const char* name);
bool screenshot_is_preparation(const char* name);
// Photos of the texture cache, and those whose level 0 arrived or never will.
struct ScreenshotPrefetch {
  int ready = 0;
  int total = 0;
};
ScreenshotPrefetch screenshot_prefetch_state(const gputracker_t& tracker);
// Texture requests of the cache waiting to go out or on their way: what the
// panels drew last is not all there yet.
bool screenshot_textures_busy(const gputracker_t& tracker);
// A point of `screen` outside the window's frame and the open popup, for the
// pointer while the picture is taken (a corner the window leaves free,
// bottom right first); false when the window covers every corner.
bool screenshot_pointer_spot(const QRect& screen, const QRect& frame, const QRect& popup, QPoint& spot);
// Where a window whose frame is `frame` goes so that all of it is on `screen`
// (the nearest such place; unchanged when it is already there); false when
// the frame is larger than the screen.
bool screenshot_fit_on_screen(const QRect& screen, const QRect& frame, QPoint& topLeft);

class ScreenshotGenerator : public QObject {
  Q_OBJECT

 public:
  // Builds the capture list; starts nothing. The main window is the parent.
  ScreenshotGenerator(MainWindow* mainWindow, const QString& outputDir);
  ~ScreenshotGenerator() override;

  // Loads the test data, asks for every photo's texture and waits for them.
  void start();

  MainWindow* mainWindow() const { return m_mainWindow; }
  const QString& outputDir() const { return m_outputDir; }
  const QString& filePrefix() const { return m_filePrefix; }
  std::vector<ScreenshotCapture>& captures() { return m_captures; }
  // Files written so far, and whether a file could not be written.
  int savedCount() const { return m_saved; }
  bool saveFailed() const { return m_saveFailed; }
  // Whether any generator of this process failed to save a picture: the run's
  // exit code (the generator goes with the window before the loop returns).
  static bool anySaveFailed();

  // For the capture steps: a menu or list popped up (drawn over the picture,
  // then closed), the button shown pressed meanwhile, an open dialog (the
  // picture's target, closed after it).
  void setPopup(QWidget* popup, QAbstractButton* pressedButton = nullptr);
  void setDialog(QWidget* dialog);
  QWidget* popup() const { return m_popup; }
  QWidget* dialog() const { return m_dialog; }

  // Where the test data's photos are written (the application folder), and
  // whether start loads the test data at all (tests give their own rows).
  const QString& dataFolder() const { return m_dataFolder; }
  void setDataFolder(const QString& folder) { m_dataFolder = folder; }
  void setLoadTestData(bool load) { m_loadTestData = load; }
  // Whether the last capture has run (the quit was asked for).
  bool isDone() const { return m_done; }

  // How long to wait for the photos (60 s); tests shorten it.
  void setPrefetchLimitMs(int64_t ms) { m_prefetchLimitMs = ms; }
  // How often the photos are checked (500 ms).
  void setPollMs(int ms) { m_pollMs = ms; }
  // The most a picture waits for its window, menu and content (30 s): a bound
  // for a machine under load, not a pause; the wait ends at the event that
  // brings what it waits for.
  void setWaitLimitMs(int ms) { m_waitLimitMs = ms; }
  // For the capture steps: what the capture was to show is missing (a menu
  // or button not found); the picture is not taken.
  void fail(const QString& why);

 public slots:
  void waitForPhotosLoaded();
  void executeNext();

 protected:
  // The pixels of the window and its frame, their top left corner on the
  // screen in m_grabOrigin.
  virtual QImage grabWindow(QWidget* window);
  QPoint m_grabOrigin;

 private:
  void requestPhotoTextures();
  void finishCapture();
  // The capture's picture; an empty `failure` when it is whole.
  QImage grabTarget(const ScreenshotCapture& capture, QString& failure);
  QImage shoot(QWidget* window, const ScreenshotCapture& capture, QString& failure);
  // The size grabWindow gives for the window as it stands.
  QSize expectedGrabSize(QWidget* window) const;
  // Runs the event loop until `done` holds; false when the wait limit came first.
  bool waitUntil(const std::function<bool()>& done);
  // The window wholly on its screen: moved there when part of it is off.
  bool onWholeScreen(QWidget* window);
  // No panel of the window drawn as under the pointer: the pointer moved off
  // the window and each display panel told it has left.
  bool pointerAway(QWidget* window);
  // Every photo the window's display panels draw has the texture they ask for
  // (or never will): a paint asks for nothing new and nothing is on its way.
  bool texturesSettled(QWidget* window);
  // The window (and its open menu) painted now, with nothing on its way and
  // no display panel showing a checkerboard where a picture is still to come.
  bool paintedWhole(QWidget* window);
  bool drawPopup(QImage& picture);

  MainWindow* m_mainWindow = nullptr;
  QString m_outputDir;
  QString m_filePrefix;
  std::vector<ScreenshotCapture> m_captures;
  size_t m_next = 0;
  QWidget* m_popup = nullptr;
  QAbstractButton* m_pressedButton = nullptr;
  QWidget* m_dialog = nullptr;
  QString m_failure;
  int64_t m_startTime = 0;
  int64_t m_prefetchLimitMs = 60000;
  int m_pollMs = 500;
  int m_waitLimitMs = 30000;
  int m_saved = 0;
  bool m_saveFailed = false;
  bool m_done = false;
  bool m_loadTestData = true;
  QString m_dataFolder;
};

// The capture list of the documentation, in playing order.
std::vector<ScreenshotCapture> screenshot_captures(ScreenshotGenerator& generator);

}  // namespace ob
