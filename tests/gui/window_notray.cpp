// A start minimised to the tray (the option, or -m) on an X server under
// openbox where no tray runs: the window shows minimised, reachable from the
// desktop, and says why in the log; closing it ends the program instead of
// hiding it where nothing could bring it back. It used to be hidden with no
// window, no icon and nothing in the log. The View menu's entry to the tray
// minimises it the same way, at each use: it used to hide the window for good.
#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QRect>
#include <QSystemTrayIcon>
#include <QTest>
#include <QThread>
#include <QWindow>
#include <array>
#include <cstdlib>
#include <cstring>

#include "ob/app/app_context.h"
#include "ob/gui/gui_application.h"
#include "ob/gui/gui_dockmanager.h"
#include "ob/gui/gui_dockwidget.h"
#include "ob/gui/gui_mainwindow.h"
#include "ob_test/gui_fixture.h"
#include "ob_test/log_capture.h"

namespace {

class NoTray : public ob_test::GuiFixture {};

TEST_F(NoTray, AStartMinimisedShowsTheWindowMinimisedAndACloseEndsTheRun) {
  ASSERT_FALSE(QSystemTrayIcon::isSystemTrayAvailable()) << "this display has a tray";
  ob::AppContext().options().startMinimised = true;
  ob_test::LogCapture log;
  ob::MainWindow* window = buildWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible()) << "hidden with no tray to bring it back";
  ASSERT_NE(window->windowHandle(), nullptr);
  // The window manager takes it as a window of the desktop, then iconifies it.
  EXPECT_TRUE(QTest::qWaitFor(
      [window] { return window->isMinimized() && window->windowHandle()->visibility() == QWindow::Minimized; }, 10000))
      << window->windowHandle()->visibility();
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(log.count("no system tray is running: the window starts minimised instead of hidden in the tray"), 1u);

  QCloseEvent close;
  QCoreApplication::sendEvent(window, &close);
  EXPECT_TRUE(close.isAccepted()) << "the close was turned into a hide";
  EXPECT_EQ(log.count("hiding main window"), 0u);
  EXPECT_TRUE(app_->quitRequested());
}

// The window as the X server and the window manager have it: WM_STATE's
// state (1 normal, 3 iconic; 0 without one) and whether _NET_WM_STATE holds
// _NET_WM_STATE_HIDDEN.
struct XState {
  uint32_t wmState = 0;
  bool hidden = false;
};

class X11 {
 public:
  // The application's own connection: made with the application.
  bool valid() const { return c() != nullptr; }

  XState state(xcb_window_t window) const {
    XState out;
    const xcb_atom_t wmState = atom("WM_STATE");
    if (xcb_get_property_reply_t* reply =
            xcb_get_property_reply(c(), xcb_get_property(c(), 0, window, wmState, wmState, 0, 2), nullptr)) {
      if (reply->format == 32 && xcb_get_property_value_length(reply) >= 4) {
        out.wmState = static_cast<const uint32_t*>(xcb_get_property_value(reply))[0];
      }
      free(reply);
    }
    const xcb_atom_t hidden = atom("_NET_WM_STATE_HIDDEN");
    if (xcb_get_property_reply_t* reply = xcb_get_property_reply(
            c(), xcb_get_property(c(), 0, window, atom("_NET_WM_STATE"), XCB_ATOM_ATOM, 0, 64), nullptr)) {
      const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
      const int count = xcb_get_property_value_length(reply) / 4;
      for (int i = 0; i < count; ++i) out.hidden = out.hidden || atoms[i] == hidden;
      free(reply);
    }
    return out;
  }

  // Where the X server has the window's top left corner on the screen.
  QPoint origin(xcb_window_t window) const {
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c())).data;
    xcb_translate_coordinates_reply_t* reply = xcb_translate_coordinates_reply(
        c(), xcb_translate_coordinates(c(), window, screen->root, 0, 0), nullptr);
    const QPoint out = reply != nullptr ? QPoint(reply->dst_x, reply->dst_y) : QPoint(-1, -1);
    free(reply);
    return out;
  }

  // Whether the window manager shows the window whole: the window of its own
  // that holds it (its frame, a child of the root) covers all of it. Bringing
  // a window back from the icon, openbox first moves a frame of a title bar's
  // height from the icon's place to the window's: the window is mapped, in its
  // normal state and has the focus meanwhile, but a click meant for it lands
  // on the frame or the desktop, and the desktop takes the focus away.
  bool shownWhole(xcb_window_t window) const {
    xcb_window_t top = window;
    xcb_window_t root = XCB_NONE;
    while (true) {
      xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c(), xcb_query_tree(c(), top), nullptr);
      if (tree == nullptr) return false;
      root = tree->root;
      const xcb_window_t parent = tree->parent;
      free(tree);
      if (parent == root || parent == XCB_NONE) break;
      top = parent;
    }
    xcb_get_geometry_reply_t* frame = xcb_get_geometry_reply(c(), xcb_get_geometry(c(), top), nullptr);
    xcb_get_geometry_reply_t* own = xcb_get_geometry_reply(c(), xcb_get_geometry(c(), window), nullptr);
    xcb_get_window_attributes_reply_t* attributes =
        xcb_get_window_attributes_reply(c(), xcb_get_window_attributes(c(), window), nullptr);
    const QPoint at = origin(window);
    bool whole = frame != nullptr && own != nullptr && attributes != nullptr &&
                 attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    if (whole) {
      const QRect outer(frame->x + frame->border_width, frame->y + frame->border_width, frame->width, frame->height);
      whole = outer.contains(QRect(at, QSize(own->width, own->height)));
    }
    free(frame);
    free(own);
    free(attributes);
    return whole;
  }

  // The window holding the X server's keyboard focus.
  xcb_window_t focus() const {
    xcb_get_input_focus_reply_t* reply = xcb_get_input_focus_reply(c(), xcb_get_input_focus(c()), nullptr);
    const xcb_window_t out = reply != nullptr ? reply->focus : xcb_window_t{XCB_NONE};
    free(reply);
    return out;
  }

  // What a taskbar sends when the user picks the window.
  void activateAsUser(xcb_window_t window) const { sendToRoot(window, atom("_NET_ACTIVE_WINDOW"), {2, 0, 0}); }

  // Returns once the window manager has handled everything sent to it on this
  // connection so far (the application's own requests among them): it handles
  // its messages in order, and the last one asks it to write the frame
  // extents of a window of our own.
  bool syncWithWindowManager(int boundMs) const {
    const xcb_window_t probe = xcb_generate_id(c());
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c())).data;
    xcb_create_window(c(), XCB_COPY_FROM_PARENT, probe, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    const xcb_atom_t extents = atom("_NET_FRAME_EXTENTS");
    sendToRoot(probe, atom("_NET_REQUEST_FRAME_EXTENTS"), {0, 0, 0});
    const bool answered = QTest::qWaitFor(
        [&] {
          xcb_get_property_reply_t* reply = xcb_get_property_reply(
              c(), xcb_get_property(c(), 0, probe, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr);
          const bool set = reply != nullptr && xcb_get_property_value_length(reply) == 16;
          free(reply);
          return set;
        },
        boundMs);
    xcb_destroy_window(c(), probe);
    xcb_flush(c());
    return answered;
  }

  // Waits for `done` with the application's events left alone: nothing Qt
  // hears meanwhile is read before the wait ends.
  template <class Done>
  bool waitUnheard(Done done, int boundMs) const {
    QDeadlineTimer deadline(boundMs);
    while (!done()) {
      if (deadline.hasExpired()) return false;
      QThread::msleep(5);
    }
    return true;
  }

  void flush() const { xcb_flush(c()); }

 private:
  xcb_atom_t atom(const char* name) const {
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c(), xcb_intern_atom(c(), 0, static_cast<uint16_t>(strlen(name)), name), nullptr);
    const xcb_atom_t out = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    free(reply);
    return out;
  }
  void sendToRoot(xcb_window_t window, xcb_atom_t type, std::array<uint32_t, 3> data) const {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = type;
    for (size_t i = 0; i < data.size(); ++i) event.data.data32[i] = data[i];
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c())).data;
    xcb_send_event(c(), 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(c());
  }

  static xcb_connection_t* c() {
    auto* x11 = qApp != nullptr ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 != nullptr ? x11->connection() : nullptr;
  }
};

constexpr uint32_t kNormal = 1;
constexpr uint32_t kIconic = 3;
// Only the bound of each wait: on a loaded machine the window manager can be slow.
constexpr int kBoundMs = 60000;

class NoTrayMenu : public NoTray {
 protected:
  // The window shown, active, with the keyboard focus in a panel, as after an
  // operator has worked in one.
  ob::MainWindow* buildActive() {
    ob::MainWindow* window = buildWindow();
    if (window == nullptr || window->windowHandle() == nullptr) return nullptr;
    if (!QTest::qWaitForWindowExposed(window, kBoundMs)) return nullptr;
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window, kBoundMs)) return nullptr;
    // The clicks go where Qt has put the window: the fit at its first
    // exposure may move it, and the window manager does so in its own time.
    const auto id = static_cast<xcb_window_t>(window->winId());
    if (!QTest::qWaitFor([&] { return x_.shownWhole(id) && x_.origin(id) == window->mapToGlobal(QPoint(0, 0)); },
                         kBoundMs)) {
      return nullptr;
    }
    return window;
  }
  static bool focusInPanel(ob::MainWindow* window) {
    QWidget* focus = QApplication::focusWidget();
    for (ob::DockWidget* dock : window->dockManager()->dockWidgets()) {
      if (focus != nullptr && dock->content() != nullptr && dock->content()->isAncestorOf(focus)) return true;
    }
    return false;
  }
  static bool click(QWidget* widget, QPoint at) {
    const QPoint global = widget->mapToGlobal(at);
    return QProcess::execute(QStringLiteral("xdotool"),
                             {QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y()),
                              QStringLiteral("click"), QStringLiteral("1")}) == 0;
  }
  // View > Minimise to System Tray with the mouse, through the X server.
  static void useEntry(ob::MainWindow* window) {
    QMenuBar* bar = window->menuBar();
    QMenu* view = window->findChild<QMenu*>(QStringLiteral("menuView"));
    auto* entry = window->findChild<QAction*>(QStringLiteral("actionMinimiseToSystemTray"));
    ASSERT_TRUE(bar != nullptr && view != nullptr && entry != nullptr);
    ASSERT_TRUE(click(bar, bar->actionGeometry(view->menuAction()).center()));
    ASSERT_TRUE(QTest::qWaitFor([view] { return view->isVisible(); }, kBoundMs)) << "the View menu did not open";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view, kBoundMs));
    ASSERT_TRUE(click(view, view->actionGeometry(entry).center()));
    ASSERT_TRUE(QTest::qWaitFor([view] { return !view->isVisible(); }, kBoundMs)) << "the menu stayed open";
  }
  // Minimised for the X server, for the window manager after everything the
  // program sent it, and for Qt.
  void expectMinimised(ob::MainWindow* window, const char* when) {
    const auto id = static_cast<xcb_window_t>(window->winId());
    EXPECT_TRUE(QTest::qWaitFor([&] { return x_.state(id).wmState == kIconic; }, kBoundMs))
        << when << ": never iconified";
    ASSERT_TRUE(x_.syncWithWindowManager(kBoundMs));
    const XState state = x_.state(id);
    EXPECT_EQ(state.wmState, kIconic) << when << ": the window manager brought it back";
    EXPECT_TRUE(state.hidden) << when;
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->windowHandle()->visibility() == QWindow::Minimized; }, kBoundMs))
        << when << ": " << window->windowHandle()->visibility();
    EXPECT_TRUE(window->isMinimized()) << when;
    EXPECT_TRUE(window->isVisible()) << when << ": hidden with no tray to bring it back";
    // Qt has heard of it too (the window manager unmaps an iconified window
    // after it wrote its state): brought back sooner, the window would stay
    // minimised for Qt, the case the next test makes on purpose.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window->windowHandle()->isExposed(); }, kBoundMs)) << when;
  }
  // Back through the window manager, as from a taskbar.
  void restore(ob::MainWindow* window) {
    const auto id = static_cast<xcb_window_t>(window->winId());
    x_.activateAsUser(id);
    ASSERT_TRUE(QTest::qWaitFor([&] { return x_.state(id).wmState == kNormal; }, kBoundMs));
    // On the screen again for Qt (the window manager maps it after it wrote
    // its state); Qt may have taken it as active all along.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->windowHandle()->isExposed(); }, kBoundMs));
    ASSERT_TRUE(QTest::qWaitForWindowActive(window, kBoundMs));
    focusForClicks(window);
  }
  // The window manager done with bringing the window back, the window whole
  // on the screen where Qt has it, and the keyboard focus in it, as when the
  // user sees it back: a click on its menu bar sooner may land beside it.
  void focusForClicks(ob::MainWindow* window) {
    const auto id = static_cast<xcb_window_t>(window->winId());
    ASSERT_TRUE(x_.syncWithWindowManager(kBoundMs));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return x_.shownWhole(id) && x_.origin(id) == window->mapToGlobal(QPoint(0, 0)); }, kBoundMs))
        << "the window manager did not put the window back whole";
    if (x_.focus() != id) window->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return x_.focus() == id; }, kBoundMs));
    ASSERT_TRUE(QTest::qWaitForWindowActive(window, kBoundMs));
  }

  X11 x_;
};

// Each use minimises the window and says why in the log; it stays minimised
// until the user brings it back. The first use after a start used to be undone
// at once: the panel holding the keyboard focus was hidden with the window and
// passed the focus on, and Qt asked the window manager to activate the window
// again. Qt still took the window as minimised, so later uses did nothing.
TEST_F(NoTrayMenu, TheMenuEntryMinimisesTheWindowAtEachUseAndSaysWhy) {
  ASSERT_FALSE(QSystemTrayIcon::isSystemTrayAvailable()) << "this display has a tray";
  ASSERT_TRUE(x_.valid());
  ob_test::LogCapture log;
  ob::MainWindow* window = buildActive();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(focusInPanel(window)) << "the focus is not in a panel";
  QWidget* focus = QApplication::focusWidget();

  // The second use is the one that failed: the first had left the window
  // restored by the window manager while Qt held it as minimised.
  for (size_t use = 1; use <= 2; ++use) {
    useEntry(window);
    expectMinimised(window, use == 1 ? "first use" : "second use");
    EXPECT_EQ(log.count("no system tray is running: the window is minimised instead of hidden in the tray"), use);

    restore(window);
    EXPECT_FALSE(window->isMinimized());
    EXPECT_EQ(QApplication::focusWidget(), focus) << "the focus left the panel it was in";
  }
}

// A window minimised and brought back by the window manager before Qt read
// its state is still minimised for Qt, though it is on the screen: the entry
// minimises it all the same. It used to do nothing there.
TEST_F(NoTrayMenu, TheMenuEntryMinimisesAWindowQtStillTakesAsMinimised) {
  ASSERT_TRUE(x_.valid());
  ob::MainWindow* window = buildActive();
  ASSERT_NE(window, nullptr);
  const auto id = static_cast<xcb_window_t>(window->winId());
  window->showMinimized();
  x_.flush();
  ASSERT_TRUE(x_.waitUnheard([&] { return x_.state(id).wmState == kIconic; }, kBoundMs));
  x_.activateAsUser(id);
  ASSERT_TRUE(x_.waitUnheard([&] { return x_.state(id).wmState == kNormal; }, kBoundMs));
  ASSERT_TRUE(QTest::qWaitFor([window] { return window->windowHandle()->isExposed(); }, kBoundMs));
  ASSERT_TRUE(window->isMinimized()) << "Qt saw the window come back: nothing here to mend";
  focusForClicks(window);

  useEntry(window);
  expectMinimised(window, "use on a window Qt took as minimised");
}

}  // namespace
