#pragma once
// ScreenshotGenerator: the pictures of the GUI for the documentation, taken
// by the program itself ("quillon -s DIR"). GUIApplication::run makes one for
// the main window and calls start before its event loop; from then on the
// generator fills the database with its test data, waits for the photos'
// textures and plays its capture list, one capture after the other: the
// capture's setup puts the interface into a state, 200 ms later one window is
// photographed (the main window, an open dialog, or a dock's panel alone in a
// window of its own), framed with a transparent margin and a shadow, and saved
// as DIR/qn6_linux_<name>.png; then the capture's cleanup runs and, 100 ms
// later, the next capture. After the last one the application quits.
//
// The framing, the placing of popups, the dock window's size and the file
// names are plain functions below, so that they can be checked on their own.
// Everything runs on the GUI thread while the application keeps ticking.
#include <QImage>
#include <QObject>
#include <QPoint>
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
  // The pauses between the steps (200 ms before a picture, 100 ms after, 500 ms
  // for a dock's window to settle, 500 ms between photo checks).
  void setDelays(int captureMs, int nextMs, int settleMs, int pollMs);

 public slots:
  void waitForPhotosLoaded();
  void executeNext();

 private:
  void requestPhotoTextures();
  void finishCapture();
  QImage grabTarget(const ScreenshotCapture& capture);
  QImage grabWindow(QWidget* window);
  void drawPopup(QImage& picture);

  MainWindow* m_mainWindow = nullptr;
  QString m_outputDir;
  QString m_filePrefix;
  std::vector<ScreenshotCapture> m_captures;
  size_t m_next = 0;
  QWidget* m_popup = nullptr;
  QAbstractButton* m_pressedButton = nullptr;
  QWidget* m_dialog = nullptr;
  QPoint m_grabOrigin;
  int64_t m_startTime = 0;
  int64_t m_prefetchLimitMs = 60000;
  int m_captureDelayMs = 200;
  int m_nextDelayMs = 100;
  int m_settleMs = 500;
  int m_pollMs = 500;
  int m_saved = 0;
  bool m_saveFailed = false;
  bool m_done = false;
  bool m_loadTestData = true;
  QString m_dataFolder;
};

// The capture list of the documentation, in playing order.
std::vector<ScreenshotCapture> screenshot_captures(ScreenshotGenerator& generator);

}  // namespace ob
