// The screenshot generator: the run (data, photo prefetch, captures one after
// the other), the waits for what a picture shows, the grab of one window, its
// frame and the file. The capture list is in gui_screenshot_captures.cpp.
#include "ob/gui/gui_screenshot.h"

#include <QAbstractButton>
#include <QCursor>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QGraphicsDropShadowEffect>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "ob/core/core_log.h"
#include "ob/core/core_msgnode.h"
#include "ob/db/schema_context.h"
#include "ob/gui/gpu_gpu.h"
#include "ob/gui/gpu_nanovgwidget.h"
#include "ob/gui/gpu_photo.h"
#include "ob/gui/gui_application.h"
#include "ob/gui/gui_dockwidget.h"
#include "ob/gui/gui_mainwindow.h"
#include "ob/gui/gui_screenshot_data.h"
#include "ob/gui/gui_screenshot_steps.h"

namespace ob {

namespace {

// Shared by all generators and cleared by none, so the result can still be asked for once a
// generator is gone.
bool g_anySaveFailed = false;

int64_t now_ms() { return QDateTime::currentMSecsSinceEpoch(); }

void process_events() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

// On the screen: shown, and its window exposed by the window system.
bool is_on_screen(const QWidget* widget) {
  if (widget == nullptr || !widget->isVisible()) return false;
  const QWindow* native = widget->window()->windowHandle();
  return native != nullptr && native->isExposed();
}

}  // namespace

// --- the plain pieces -------------------------------------------------------------

QImage screenshot_frame(const QImage& grab) {
  // The result is larger than the grab by the margin on each side, which leaves room for the
  // shadow.
  const int w = grab.width();
  const int h = grab.height();
  QImage out(w + 2 * SCREENSHOT_MARGIN, h + 2 * SCREENSHOT_MARGIN, QImage::Format_ARGB32_Premultiplied);
  out.fill(Qt::transparent);
  QImage source = grab;
  // One pixel of the grab must be one unit of the scene. At a ratio of 2, a grab 1600 pixels wide
  // would otherwise be laid out 800 wide and fill half its place.
  source.setDevicePixelRatio(1.0);
  QGraphicsScene scene;
  auto* item = new QGraphicsPixmapItem(QPixmap::fromImage(source));
  auto* shadow = new QGraphicsDropShadowEffect;
  shadow->setBlurRadius(40);
  shadow->setOffset(0, 16);
  shadow->setColor(QColor(0, 0, 0, 220));
  item->setGraphicsEffect(shadow);
  scene.addItem(item);
  // The picture sits at the scene's origin, so the margin reaches into negative coordinates. The
  // area is as large as the output, so nothing is scaled.
  const QRectF area(-SCREENSHOT_MARGIN, -SCREENSHOT_MARGIN, w + 2 * SCREENSHOT_MARGIN, h + 2 * SCREENSHOT_MARGIN);
  scene.setSceneRect(area);
  QPainter painter(&out);
  painter.setRenderHint(QPainter::Antialiasing);
  scene.render(&painter, QRectF(out.rect()), area, Qt::KeepAspectRatio);
  painter.end();
  // The effect blurs the picture's edge into its shadow; the grab itself stays
  // exactly as it was.
  painter.begin(&out);
  // Source mode replaces the blurred pixels, alpha included, instead of blending the grab over
  // them.
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(SCREENSHOT_MARGIN, SCREENSHOT_MARGIN, source.convertToFormat(QImage::Format_ARGB32_Premultiplied));
  painter.end();
  return out;
}

// Turns a distance in global coordinates into pixels of the grab: a menu at (150, 130) over an
// origin of (100, 100) lands at (75, 45) when the ratio is 1.5.
QPoint screenshot_popup_position(const QPoint& popupGlobal, const QPoint& origin, qreal devicePixelRatio) {
  const QPoint d = popupGlobal - origin;
  return QPoint(static_cast<int>(std::lround(d.x() * devicePixelRatio)),
                static_cast<int>(std::lround(d.y() * devicePixelRatio)));
}

// An invalid wanted size means the capture asks for none. The present size is then used, raised to
// the minimum in each direction: 250x600 becomes 400x600.
QSize screenshot_dock_window_size(const QSize& wanted, const QSize& current) {
  if (wanted.isValid()) return wanted;
  return current.expandedTo(QSize(400, 300));
}

QString screenshot_file_path(const QString& dir, const QString& prefix, const char* name) {
  // The three parts go in with one arg() call, so a "%1" inside the folder's name is not taken for
  // a placeholder.
  return QStringLiteral("%1/%2%3.png").arg(dir, prefix, QString::fromUtf8(name));
}

// Such a capture runs its setup and cleanup in the list's order, but finishCapture() takes no
// picture for it.
bool screenshot_is_preparation(const char* name) { return name != nullptr && name[0] == '_'; }

// Counts the records that need no more waiting. A record that is no image, or has the lowest bit
// set in its unavailable mask, is ready as well; otherwise one lost file would hold the run until
// the time limit.
ScreenshotPrefetch screenshot_prefetch_state(const gputracker_t& tracker) {
  ScreenshotPrefetch out;
  for (const auto& [id, photo] : tracker.photos) {
    if (photo == nullptr) continue;
    ++out.total;
    if (!photo->is_image || (gpuphoto_loadedbits(*photo) & 1u) != 0 || (photo->unavailable & 1u) != 0) ++out.ready;
  }
  return out;
}

bool screenshot_textures_busy(const gputracker_t& tracker) {
  return !tracker.photos_pending.empty() || msgnode_num_outstanding(tracker.node) > 0;
}

// Finds a corner of the screen outside both rectangles, trying the bottom right first. A null
// popup rectangle contains no point and so excludes nothing. When the window covers all four
// corners the result is false and spot is not written.
bool screenshot_pointer_spot(const QRect& screen, const QRect& frame, const QRect& popup, QPoint& spot) {
  for (const QPoint corner : {screen.bottomRight(), screen.bottomLeft(), screen.topRight(), screen.topLeft()}) {
    if (!frame.contains(corner) && !popup.contains(corner)) {
      spot = corner;
      return true;
    }
  }
  return false;
}

// The size is checked first because std::clamp needs its lower bound not to exceed the upper one.
// QRect::right() is the last pixel inside, hence the + 1: on a screen from 0 to 1919, a frame 800
// wide at 1500 moves to 1120.
bool screenshot_fit_on_screen(const QRect& screen, const QRect& frame, QPoint& topLeft) {
  if (frame.width() > screen.width() || frame.height() > screen.height()) return false;
  topLeft = QPoint(std::clamp(frame.left(), screen.left(), screen.right() + 1 - frame.width()),
                   std::clamp(frame.top(), screen.top(), screen.bottom() + 1 - frame.height()));
  return true;
}

// --- the run ------------------------------------------------------------------------

ScreenshotGenerator::ScreenshotGenerator(MainWindow* mainWindow, const QString& outputDir)
    : QObject(mainWindow),
      m_mainWindow(mainWindow),
      m_outputDir(outputDir),
      // Our pictures show the Linux build.
      m_filePrefix(QStringLiteral("%1_%2_").arg(QStringLiteral("qn6"), QStringLiteral("linux"))) {
  m_dataFolder = screenshot_data_folder();
  m_captures = screenshot_captures(*this);
}

ScreenshotGenerator::~ScreenshotGenerator() = default;

bool ScreenshotGenerator::anySaveFailed() { return g_anySaveFailed; }

// The popup is awaited in shoot(), drawn into the picture by drawPopup() and closed there; on a
// failure, grabTarget() or finishCapture() closes it. The button keeps its pressed look until
// finishCapture() releases it.
void ScreenshotGenerator::setPopup(QWidget* popup, QAbstractButton* pressedButton) {
  m_popup = popup;
  m_pressedButton = pressedButton;
}

// A dialog set here takes precedence over the capture's own target in grabTarget(), and
// finishCapture() closes it afterwards.
void ScreenshotGenerator::setDialog(QWidget* dialog) { m_dialog = dialog; }

// Keeps the first reason, since later ones often follow from it. executeNext() clears it before
// each setup.
void ScreenshotGenerator::fail(const QString& why) {
  if (m_failure.isEmpty()) m_failure = why;
}

// Runs a nested event loop until the condition holds or the limit passes. The condition is called
// again after each round of events, so it must bear repetition, and other slots may run meanwhile.
// It is tested before the limit, so a condition met at the last moment still counts.
bool ScreenshotGenerator::waitUntil(const std::function<bool()>& done) {
  bool late = false;
  QTimer limit;
  limit.setSingleShot(true);
  connect(&limit, &QTimer::timeout, this, [&late] { late = true; });
  limit.start(m_waitLimitMs);
  // Each event may bring it (an expose, a paint, the tick); the timer only
  // bounds the wait.
  while (!done()) {
    if (late) return false;
    // Sleeps until something happens. The timeout is an event too, so the loop wakes for it even
    // when nothing else arrives.
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  }
  return true;
}

// A folder that cannot be made is logged but does not stop the run. The start time is taken after
// the test data is loaded, so loading does not use up the prefetch limit.
void ScreenshotGenerator::start() {
  log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "screenshot generator: starting, output dir: %s",
             m_outputDir.toUtf8().constData());
  // The folder is made with its parents; the pictures are the run's result.
  if (!m_outputDir.isEmpty() && !QDir().mkpath(m_outputDir)) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_App, "screenshot generator: cannot create '%s'",
               m_outputDir.toUtf8().constData());
  }
  if (m_loadTestData) screenshot_load_test_data(m_mainWindow, m_dataFolder);
  requestPhotoTextures();
  m_next = 0;
  m_startTime = now_ms();
  waitForPhotosLoaded();
}

void ScreenshotGenerator::requestPhotoTextures() {
  GUIApplication* app = GUIApplication::current();
  if (app == nullptr) return;
  gpu_t& gpu = *app->gpu();
  // Records are kept only while a display panel holds the drawing context;
  // until one draws, the next check asks again.
  if (!gpu.tracker.initialised) return;
  for (const auto& [id, location] : SchemaContext(true).findPhotoIdsWithLocation()) {
    if (gpuphoto_t* photo = gputracker_get_photo(gpu.tracker, id)) gpuphoto_texture_level0(gpu.tracker, *photo);
  }
  // Called once after the loop, when all photos have been asked for.
  gpu_update(gpu);
}

// Polls by timer rather than blocking, and asks for the photos again on each round, because
// records may only become possible once a panel has drawn.
void ScreenshotGenerator::waitForPhotosLoaded() {
  ScreenshotPrefetch state;
  if (GUIApplication* app = GUIApplication::current()) state = screenshot_prefetch_state(app->gpu()->tracker);
  log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "screenshot generator: photo prefetch progress %d/%d", state.ready,
             state.total);
  const long long elapsed = static_cast<long long>(now_ms() - m_startTime);
  // A total of 0 is not "all loaded": the tracker may have no records yet, and 0 of 0 would start
  // the captures too early.
  if (state.total > 0 && state.ready == state.total) {
    log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "screenshot generator: all photos loaded after %lld ms", elapsed);
    executeNext();
    return;
  }
  if (elapsed < m_prefetchLimitMs) {
    requestPhotoTextures();
    QTimer::singleShot(m_pollMs, this, &ScreenshotGenerator::waitForPhotosLoaded);
    return;
  }
  log_printf(LOGLEVEL_Warning, LOGCATEGORY_App,
             "screenshot generator: photo prefetch timed out after %lld ms; starting captures anyway", elapsed);
  executeNext();
}

// Takes turns with finishCapture() through zero timers: this prepares capture m_next, the other
// takes its picture and moves m_next on. Past the end of the list the application is asked to
// quit, whether or not all pictures were saved.
void ScreenshotGenerator::executeNext() {
  if (m_next >= m_captures.size()) {
    // The files written, not the list's length: a run that saved nothing says so.
    log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "screenshot generator: done, %d screenshots saved", m_saved);
    m_done = true;
    if (GUIApplication* app = GUIApplication::current()) app->requestQuit();
    return;
  }
  const ScreenshotCapture& capture = m_captures[m_next];
  log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "screenshot generator: capturing '%s'", capture.name);
  // Cleared before the setup, which may itself call fail().
  m_failure.clear();
  // Each capture starts from the same photo, whatever the one before it showed; the setup comes
  // afterwards and can still change it.
  screenshot_show_photo(m_mainWindow, "screenshot-photo-000");
  if (capture.setup) capture.setup();
  // The picture waits for its window and content, not for a pause.
  QTimer::singleShot(0, this, &ScreenshotGenerator::finishCapture);
}

void ScreenshotGenerator::finishCapture() {
  const ScreenshotCapture& capture = m_captures[m_next];
  if (!screenshot_is_preparation(capture.name)) {
    QString failure = m_failure;
    QImage picture;
    // When the setup has already failed there is nothing worth grabbing, but the popup, button and
    // dialog below are still put away.
    if (failure.isEmpty()) picture = grabTarget(capture, failure);
    if (m_popup != nullptr) {
      m_popup->close();
      m_popup = nullptr;
    }
    if (m_pressedButton != nullptr) {
      m_pressedButton->setDown(false);
      m_pressedButton = nullptr;
    }
    if (m_dialog != nullptr) {
      m_dialog->close();
      m_dialog = nullptr;
    }
    const QString path = screenshot_file_path(m_outputDir, m_filePrefix, capture.name);
    const QByteArray pathText = path.toUtf8();
    const QImage framed = failure.isEmpty() ? screenshot_frame(picture) : QImage();
    // Saved means written and read back at its size.
    if (!failure.isEmpty()) {
      m_saveFailed = true;
      g_anySaveFailed = true;
      log_printf(LOGLEVEL_Error, LOGCATEGORY_App, "screenshot generator: '%s' not saved: %s", capture.name,
                 failure.toUtf8().constData());
    } else if (framed.save(path, "PNG") && QImageReader(path).size() == framed.size()) {
      ++m_saved;
      log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "screenshot generator: saved '%s' (%dx%d)", pathText.constData(),
                 framed.width(), framed.height());
    } else {
      m_saveFailed = true;
      g_anySaveFailed = true;
      log_printf(LOGLEVEL_Error, LOGCATEGORY_App, "screenshot generator: failed to save '%s'", pathText.constData());
    }
  }
  // Runs for preparations and failed captures too, so what a setup changed does not leak into the
  // next one.
  if (capture.cleanup) capture.cleanup();
  ++m_next;
  // Goes back to the event loop first, so pending closes and paints are handled and the calls do
  // not nest deeper with each capture.
  QTimer::singleShot(0, this, &ScreenshotGenerator::executeNext);
}

// Picks what to photograph: an open dialog first, then the content of the named dock in a window
// of its own, otherwise the main window. The dock's content is only borrowed and goes back whether
// or not the picture succeeds.
QImage ScreenshotGenerator::grabTarget(const ScreenshotCapture& capture, QString& failure) {
  if (m_dialog != nullptr) return shoot(m_dialog, capture, failure);
  DockWidget* dock = nullptr;
  if (capture.target == ScreenshotTarget::Dock && capture.dockTitle != nullptr && m_mainWindow != nullptr) {
    dock = m_mainWindow->findDock(QString::fromUtf8(capture.dockTitle));
  }
  QWidget* content = dock != nullptr ? dock->content() : nullptr;
  if (content == nullptr) return shoot(m_mainWindow, capture, failure);

  // Read before the content leaves the dock, since its new layout will resize it.
  const QSize current = content->size();
  dock->takeContent();
  QImage picture;
  {
    QWidget window;
    window.setWindowTitle(QString::fromUtf8(capture.dockTitle));
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
    content->show();
    window.resize(screenshot_dock_window_size(capture.size, current));
    window.move(100, 100);
    window.setAttribute(Qt::WA_NativeWindow);
    window.show();
    window.raise();
    window.activateWindow();
    // A menu opened before the window is active closes when it becomes so.
    if (!waitUntil([&] { return is_on_screen(&window) && window.isActiveWindow(); })) {
      failure = QStringLiteral("the panel's window never showed");
    } else {
      // Runs only now that the window is active, so a menu it opens stays open. It may call
      // fail(), which is why m_failure is looked at again below.
      if (capture.widgetHook) capture.widgetHook(content);
      if (m_failure.isEmpty()) {
        picture = shoot(&window, capture, failure);
      } else {
        failure = m_failure;
      }
    }
    // Still set when the hook or shoot() failed before the menu was drawn; it is closed before the
    // content changes its parent.
    if (m_popup != nullptr) {
      m_popup->close();
      m_popup = nullptr;
    }
    // The content must be back in the dock before this block ends: the temporary window deletes
    // whatever is still its child.
    layout->removeWidget(content);
    dock->setContent(content);
    process_events();
  }
  return picture;
}

// The waits are ordered: the window, its place, its menu, the pointer, the textures and then the
// capture's own condition, each with a limit of its own. A step that fails gives its reason in
// failure and returns a null image; only the last wait, for a complete paint, lets the picture be
// taken after a warning.
QImage ScreenshotGenerator::shoot(QWidget* window, const ScreenshotCapture& capture, QString& failure) {
  if (window == nullptr) {
    failure = QStringLiteral("no window");
    return QImage();
  }
  if (!waitUntil([&] { return is_on_screen(window); })) {
    failure = QStringLiteral("the window never showed");
    return QImage();
  }
  if (!onWholeScreen(window)) {
    failure = QStringLiteral("the window is not wholly on the screen");
    return QImage();
  }
  if (m_popup != nullptr && !waitUntil([&] { return is_on_screen(m_popup); })) {
    failure = QStringLiteral("its menu is not open");
    return QImage();
  }
  if (!waitUntil([&] { return pointerAway(window); })) {
    failure = QStringLiteral("the pointer did not leave the window");
    return QImage();
  }
  if (!waitUntil([&] { return texturesSettled(window); })) {
    failure = QStringLiteral("its photos never came");
    return QImage();
  }
  if (capture.ready && !waitUntil(capture.ready)) {
    failure = QStringLiteral("what it shows never came");
    return QImage();
  }
  // Painted now, with everything the setup changed, before the pixels are read.
  // A picture that came into view only with this paint (a strip scrolled to
  // its photo once its layout settled) is waited for and painted again.
  if (!waitUntil([&] { return paintedWhole(window); })) {
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_App, "screenshot generator: '%s' still shows a picture to come",
               capture.name);
  }
  // Worked out apart from the grab, so a cut or empty grab is noticed rather than saved.
  const QSize expected = expectedGrabSize(window);
  QImage picture = grabWindow(window);
  if (picture.size() != expected || expected.isEmpty()) {
    failure = QStringLiteral("the grab is %1x%2, not the %3x%4 of its window")
                  .arg(picture.width())
                  .arg(picture.height())
                  .arg(expected.width())
                  .arg(expected.height());
    return QImage();
  }
  // Drawn after the size check and straight into the picture, whose size does not change.
  if (m_popup != nullptr && !drawPopup(picture)) {
    failure = QStringLiteral("its menu closed before the picture");
    return QImage();
  }
  return picture;
}

bool ScreenshotGenerator::onWholeScreen(QWidget* window) {
  // Only a grab of the screen's pixels loses what lies off the screen.
  QScreen* screen = window->screen();
  if (QGuiApplication::platformName() != QLatin1String("xcb") || screen == nullptr) return true;
  const QRect area = screen->geometry();
  if (area.contains(window->frameGeometry())) return true;
  QPoint topLeft;
  // A menu open already would stay where it is while the window moves.
  if (m_popup != nullptr || !screenshot_fit_on_screen(area, window->frameGeometry(), topLeft)) return false;
  // The window manager may carry out the move later, so the new place is awaited instead of
  // assumed.
  window->move(topLeft);
  return waitUntil([&] { return area.contains(window->frameGeometry()) && is_on_screen(window); });
}

// Serves as a waitUntil() condition: it moves the pointer once, then reports false until the
// window has noticed. Where no corner of the screen is free it gives up and returns true, so a
// window filling the screen is still photographed.
bool ScreenshotGenerator::pointerAway(QWidget* window) {
  QScreen* screen = window->screen();
  if (screen == nullptr) return true;
  const QRect popup = m_popup != nullptr ? m_popup->frameGeometry() : QRect();
  QPoint spot;
  if (!screenshot_pointer_spot(screen->geometry(), window->frameGeometry(), popup, spot)) return true;
  if (QCursor::pos(screen) != spot) QCursor::setPos(screen, spot);
  // The X server tells the window the pointer left it (other platforms move
  // no pointer); a display panel that kept the pointer's place from before
  // (its window shown under a still pointer) is told here as well.
  if (QGuiApplication::platformName() == QLatin1String("xcb") && window->underMouse()) return false;
  for (NanoVGWidget* panel : window->findChildren<NanoVGWidget*>()) {
    const vec2 at = panel->uiState().m_mousePos;
    // A stored place outside the panel's own rectangle means the panel shows no pointer and needs
    // no event.
    if (!panel->rect().contains(QPoint(static_cast<int>(at.x), static_cast<int>(at.y)))) continue;
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(panel, &leave);
  }
  return true;
}

namespace {

// Photo textures asked for and not come yet (none without a drawing context).
bool textures_busy() {
  GUIApplication* app = GUIApplication::current();
  return app != nullptr && app->gpu()->tracker.initialised && screenshot_textures_busy(app->gpu()->tracker);
}

}  // namespace

// Repaints at once instead of scheduling it, then looks at what the paint left open: textures
// newly asked for, or a visible panel that drew a placeholder. Hidden panels are passed over, as
// their last frame is not in the picture.
bool ScreenshotGenerator::paintedWhole(QWidget* window) {
  window->repaint();
  if (m_popup != nullptr) m_popup->repaint();
  process_events();
  if (textures_busy()) return false;
  for (const NanoVGWidget* panel : window->findChildren<NanoVGWidget*>()) {
    if (panel->isVisible() && panel->lastFrameHadPlaceholder()) return false;
  }
  return true;
}

// One idle moment is not enough, because a paint can ask for more. It is settled only when nothing
// was pending before the paint and nothing is pending after it.
bool ScreenshotGenerator::texturesSettled(QWidget* window) {
  if (textures_busy()) return false;
  // The paint asks for what its panels miss; the replies bring the next check.
  window->repaint();
  return !textures_busy();
}

// Must follow the same choice as grabWindow(): the frame with its title bar on xcb, the bare
// widget elsewhere. A frame of 800x600 at a ratio of 1.5 is expected as 1200x900.
QSize ScreenshotGenerator::expectedGrabSize(QWidget* window) const {
  if (window == nullptr) return QSize();
  const QRect frame = window->frameGeometry();
  if (QGuiApplication::platformName() == QLatin1String("xcb") && window->isVisible() && frame.isValid()) {
    const qreal ratio = window->screen() != nullptr ? window->screen()->devicePixelRatio() : 1.0;
    return QSize(qRound(frame.width() * ratio), qRound(frame.height() * ratio));
  }
  const qreal ratio = window->devicePixelRatioF();
  return QSize(qRound(window->width() * ratio), qRound(window->height() * ratio));
}

QImage ScreenshotGenerator::grabWindow(QWidget* window) {
  if (window == nullptr) return QImage();
  // With a window manager the frame (title bar and border) belongs to the
  // picture: the screen's pixels under the frame rectangle.
  const QRect frame = window->frameGeometry();
  if (QGuiApplication::platformName() == QLatin1String("xcb") && window->isVisible() && frame.isValid()) {
    if (QScreen* screen = window->screen()) {
      // Window 0 is the whole screen, so whatever lies over the frame is grabbed as well; this is
      // why shoot() first moves the pointer away.
      const QPixmap pixmap = screen->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
      // The global position of the picture's first pixel, from which drawPopup() works out where
      // the menu goes.
      m_grabOrigin = frame.topLeft();
      QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
      image.setDevicePixelRatio(1.0);
      return image;
    }
  }
  // Without the frame the picture starts at the widget's own corner, so the origin differs from
  // the case above.
  m_grabOrigin = window->mapToGlobal(QPoint(0, 0));
  QImage image = window->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(1.0);
  return image;
}

bool ScreenshotGenerator::drawPopup(QImage& picture) {
  if (m_popup == nullptr) return true;
  QWidget* popup = m_popup;
  // Forgotten before the check, so after a false result the callers find no popup left to close.
  m_popup = nullptr;
  if (!popup->isVisible()) return false;
  const qreal ratio = popup->devicePixelRatioF();
  QImage shot = popup->grab().toImage();
  // With a ratio of 1 the menu is copied pixel for pixel; its position has already been converted
  // to pixels.
  shot.setDevicePixelRatio(1.0);
  const QPoint at = screenshot_popup_position(popup->mapToGlobal(QPoint(0, 0)), m_grabOrigin, ratio);
  QPainter painter(&picture);
  painter.drawImage(at, shot);
  painter.end();
  popup->close();
  return true;
}

}  // namespace ob
