// A display widget's input between frames: presses and releases as states and
// edges, the quick click whose press and release both come before a frame, the
// wheel's steps and the tracked keys.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

#include "../gui/gui_qapp.h"
#include "ob/gui/gpu_uistate.h"

namespace {

using ob::UIState;

QMouseEvent mouse(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held) {
  return QMouseEvent(type, at, at, button, held, Qt::NoModifier);
}

class UIStateTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ob_test::ensure_qapplication(); }
  void SetUp() override { widget.resize(300, 200); }
  void frame() {
    ui.begin();
    seenChanged.push_back(ui.m_buttonChanged[ob::UIBUTTON_Left]);
    seenDown.push_back(ui.m_buttonDown[ob::UIBUTTON_Left]);
    ui.end();
  }
  void press(QPointF at) {
    QMouseEvent e = mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    ui.mousePress(&e);
  }
  void release(QPointF at) {
    QMouseEvent e = mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    ui.mouseRelease(&e);
  }
  QWidget widget;
  UIState ui{&widget};
  std::vector<bool> seenChanged;
  std::vector<bool> seenDown;
};

TEST_F(UIStateTest, SlowClickShowsPressHoldAndRelease) {
  frame();
  press(QPointF(10, 20));
  frame();
  EXPECT_FLOAT_EQ(ui.m_pressPos[ob::UIBUTTON_Left].x, 10);
  EXPECT_FLOAT_EQ(ui.m_pressPos[ob::UIBUTTON_Left].y, 20);
  frame();
  release(QPointF(40, 20));
  frame();
  EXPECT_EQ(seenChanged, (std::vector<bool>{false, true, false, true}));
  EXPECT_EQ(seenDown, (std::vector<bool>{false, true, true, false}));
  EXPECT_FALSE(ui.wantsFrame());
  EXPECT_FLOAT_EQ(ui.m_width, 300);
}

// Press and release between two frames (a quick click, a touchpad tap): the
// next frame sees the press, asks for another, and that one sees the release.
TEST_F(UIStateTest, QuickClickIsSeenAsPressThenRelease) {
  frame();
  press(QPointF(5, 6));
  release(QPointF(5, 6));
  ui.begin();
  EXPECT_TRUE(ui.wasPressed(ob::UIBUTTON_Left));
  EXPECT_FLOAT_EQ(ui.m_pressPos[ob::UIBUTTON_Left].x, 5);
  ui.end();
  EXPECT_TRUE(ui.wantsFrame());
  ui.begin();
  EXPECT_TRUE(ui.wasReleased(ob::UIBUTTON_Left));
  EXPECT_FALSE(ui.hasMovedFromPress(ob::UIBUTTON_Left));
  ui.end();
  EXPECT_FALSE(ui.wantsFrame());
  frame();
  EXPECT_FALSE(seenChanged.back());
  EXPECT_FALSE(seenDown.back());
}

// A double click arriving in one gap (press, release, double click, release)
// still shows the press and the double click in the next frame.
TEST_F(UIStateTest, DoubleClickInOneGapIsSeen) {
  frame();
  press(QPointF(7, 8));
  release(QPointF(7, 8));
  QMouseEvent dbl = mouse(QEvent::MouseButtonDblClick, QPointF(7, 8), Qt::LeftButton, Qt::LeftButton);
  ui.mouseDoubleClick(&dbl);
  release(QPointF(7, 8));
  ui.begin();
  EXPECT_TRUE(ui.wasPressed(ob::UIBUTTON_Left));
  EXPECT_TRUE(ui.wasDoubleClickedIn(ob::UIBUTTON_Left, rect_make(0, 0, 10, 10)));
  ui.end();
  ui.begin();
  EXPECT_TRUE(ui.wasReleased(ob::UIBUTTON_Left));
  EXPECT_FALSE(ui.wasDoubleClickedIn(ob::UIBUTTON_Left, rect_make(0, 0, 10, 10)));
  ui.end();
}

// The pointer moving on before a frame has seen the press (a quick drag, or a
// GUI thread busy with live view): the drag starts where the button went down.
TEST_F(UIStateTest, DragKeepsThePressPositionWhenTheFrameComesLate) {
  struct Case {
    const char* what;
    bool releaseBeforeFrame;
  };
  const rect start = rect_make(0, 0, 20, 20);
  for (const Case& c : {Case{"moved before the first frame", false}, Case{"whole drag in one gap", true}}) {
    ui = UIState{&widget};
    frame();
    press(QPointF(10, 10));
    QMouseEvent move(QEvent::MouseMove, QPointF(50, 14), QPointF(50, 14), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    ui.mouseMove(&move);
    if (c.releaseBeforeFrame) release(QPointF(50, 14));
    ui.begin();
    EXPECT_TRUE(ui.wasPressed(ob::UIBUTTON_Left)) << c.what;
    EXPECT_TRUE(ui.isDraggingFrom(ob::UIBUTTON_Left, start)) << c.what;
    ui.end();
    if (!c.releaseBeforeFrame) release(QPointF(50, 14));
    ui.begin();
    EXPECT_TRUE(ui.dragEndedIn(ob::UIBUTTON_Left, start)) << c.what;
    EXPECT_FLOAT_EQ(ui.dragVector(ob::UIBUTTON_Left).x, 40) << c.what;
    EXPECT_FLOAT_EQ(ui.dragVector(ob::UIBUTTON_Left).y, 4) << c.what;
    ui.end();
  }
}

TEST_F(UIStateTest, DragFromARectangleEndsInIt) {
  frame();
  press(QPointF(10, 10));
  frame();
  QMouseEvent move(QEvent::MouseMove, QPointF(12, 10), QPointF(12, 10), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  ui.mouseMove(&move);
  ui.begin();
  EXPECT_FALSE(ui.isDraggingFrom(ob::UIBUTTON_Left, rect_make(0, 0, 20, 20)));  // 2 pixels: not yet
  ui.end();
  QMouseEvent move2(QEvent::MouseMove, QPointF(13, 10), QPointF(13, 10), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  ui.mouseMove(&move2);
  ui.begin();
  EXPECT_TRUE(ui.isDraggingFrom(ob::UIBUTTON_Left, rect_make(0, 0, 20, 20)));
  EXPECT_FALSE(ui.isDraggingFrom(ob::UIBUTTON_Left, rect_make(11, 0, 20, 20)));
  EXPECT_FLOAT_EQ(ui.dragVector(ob::UIBUTTON_Left).x, 3);
  EXPECT_FLOAT_EQ(ui.m_mouseDelta.x, 1);
  ui.end();
  release(QPointF(13, 10));
  ui.begin();
  EXPECT_TRUE(ui.dragEndedIn(ob::UIBUTTON_Left, rect_make(0, 0, 20, 20)));
  ui.end();
}

TEST_F(UIStateTest, WheelStepsTable) {
  struct Case {
    int pixelY, angleY;
    float steps;
  };
  const Case cases[] = {{0, 120, 1}, {0, -120, -1}, {0, 24, 0}, {0, 60, 1}, {0, -60, -1}, {-7, 120, -7}, {0, 0, 0}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(UIState::wheelSteps(c.pixelY, c.angleY), c.steps) << c.angleY;

  frame();
  for (int i = 0; i < 2; ++i) {
    QWheelEvent e(QPointF(3, 4), QPointF(3, 4), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    ui.wheel(&e);
  }
  ui.begin();
  EXPECT_FLOAT_EQ(ui.m_wheel, 2);
  ui.end();
  EXPECT_FLOAT_EQ(ui.m_wheel, 0);
}

TEST_F(UIStateTest, TrackedKeysGoDownAndUp) {
  QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
  QKeyEvent ret(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QKeyEvent keypadEnter(QEvent::KeyPress, Qt::Key_Enter, Qt::KeypadModifier);
  ui.keyPress(&space);
  ui.keyPress(&ret);
  ui.keyPress(&keypadEnter);
  ui.begin();
  EXPECT_TRUE(ui.m_keyDown[ob::UIKEY_Space]);
  EXPECT_TRUE(ui.m_keyChanged[ob::UIKEY_Space]);
  EXPECT_TRUE(ui.m_keyDown[ob::UIKEY_Enter]);
  ui.end();
  QKeyEvent up(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier);
  ui.keyRelease(&up);
  ui.begin();
  EXPECT_FALSE(ui.m_keyDown[ob::UIKEY_Space]);
  EXPECT_TRUE(ui.m_keyChanged[ob::UIKEY_Space]);
  EXPECT_FALSE(ui.m_keyChanged[ob::UIKEY_Enter]);
  ui.end();
}

// A key pressed and released between two frames (a quick tap, keys typed by
// a tool): the next frame sees the press, asks for another, and that one sees
// the release. Three quick taps are three presses.
TEST_F(UIStateTest, AQuickKeyTapIsSeenAsPressThenRelease) {
  QKeyEvent down(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
  QKeyEvent up(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier);
  int presses = 0;
  for (int tap = 0; tap < 3; ++tap) {
    ui.keyPress(&down);
    ui.keyRelease(&up);
    ui.begin();
    if (ui.m_keyDown[ob::UIKEY_Right] && ui.m_keyChanged[ob::UIKEY_Right]) ++presses;
    ui.end();
    EXPECT_TRUE(ui.wantsFrame()) << tap;
    ui.begin();
    EXPECT_FALSE(ui.m_keyDown[ob::UIKEY_Right]) << tap;
    EXPECT_TRUE(ui.m_keyChanged[ob::UIKEY_Right]) << tap;
    ui.end();
    EXPECT_FALSE(ui.wantsFrame()) << tap;
  }
  EXPECT_EQ(presses, 3);
}

}  // namespace
