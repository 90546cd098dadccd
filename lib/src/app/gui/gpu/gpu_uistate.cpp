/*
 * Turns Qt mouse, wheel and key events into input state that is read once per frame. Event
 * handlers change the current state between frames, begin() compares it with the state of the last
 * frame to get deltas and change flags, and end() stores it for the next comparison. The queries
 * about releases, drags and double clicks belong between begin() and end(). A press and release
 * that both arrive before a frame are spread over two frames, and wantsFrame() then asks for the
 * second.
 */
#include "ob/gui/gpu_uistate.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "ob/app/app_context.h"
#include "ob/core/core_assert.h"
#include "ob/core/core_datetime.h"
#include "ob/gui/gui_application.h"

namespace ob {

namespace {

// Measured on each axis by itself: an offset of (2, 2) is still a click, (3, 0) is a drag.
constexpr float kMoveThreshold = 3.0f;

double round_clamped(double v) {
  double r = std::round(v);
  return std::fmax(std::fmin(r, std::numeric_limits<int32_t>::max()), std::numeric_limits<int32_t>::min());
}

// Modifier keys are left out because setKey() reads them separately; -1 means the key is not
// tracked.
int key_index(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Space: return UIKEY_Space;
    case Qt::Key_Escape: return UIKEY_Escape;
    case Qt::Key_Tab: return UIKEY_Tab;
    case Qt::Key_Backspace: return UIKEY_Backspace;
    case Qt::Key_Return: return UIKEY_Enter;
    case Qt::Key_Insert: return UIKEY_Insert;
    case Qt::Key_Delete: return UIKEY_Delete;
    case Qt::Key_Home: return UIKEY_Home;
    case Qt::Key_End: return UIKEY_End;
    case Qt::Key_Left: return UIKEY_Left;
    case Qt::Key_Up: return UIKEY_Up;
    case Qt::Key_Right: return UIKEY_Right;
    case Qt::Key_Down: return UIKEY_Down;
    case Qt::Key_PageUp: return UIKEY_PageUp;
    case Qt::Key_PageDown: return UIKEY_PageDown;
    default: return -1;
  }
}

int button_index(Qt::MouseButton b) {
  switch (b) {
    case Qt::LeftButton: return UIBUTTON_Left;
    case Qt::RightButton: return UIBUTTON_Right;
    case Qt::MiddleButton: return UIBUTTON_Middle;
    default: return -1;
  }
}

}  // namespace

UIState::UIState(QWidget* widget) : m_widget(widget) {
  // Read here already, so the ratio is usable before the first begin().
  if (widget != nullptr) m_devicePixelRatio = static_cast<float>(widget->devicePixelRatioF());
}

UIState::UIState(QWindow* window) : m_window(window) {
  if (window != nullptr) m_devicePixelRatio = static_cast<float>(window->devicePixelRatio());
}

void UIState::begin() {
  const int64_t now = time_ticks();
  // Zero marks a state that has had no frame yet; the first one then starts with no elapsed time.
  if (m_startTicks == 0) {
    m_startTicks = now;
    m_frameTicks = now;
  }
  // Cleared before the frame, since end() sets it again if a held-back release still has to be
  // shown.
  m_frameWanted = false;
  OB_ASSERT(m_window != nullptr || m_widget != nullptr);
  // Size and ratio are read anew each frame, so a resize or a move to another screen is picked up
  // without an event.
  if (m_window != nullptr) {
    m_devicePixelRatio = static_cast<float>(m_window->devicePixelRatio());
    m_width = static_cast<float>(m_window->width());
    m_height = static_cast<float>(m_window->height());
  }
  if (m_widget != nullptr) {
    m_devicePixelRatio = static_cast<float>(m_widget->devicePixelRatioF());
    m_width = static_cast<float>(m_widget->width());
    m_height = static_cast<float>(m_widget->height());
  }
  // Must come before m_frameTicks takes the new time, or the delta would be zero.
  m_delta = time_from_ticks_f(now - m_frameTicks, TIMEUNIT_Seconds);
  m_time = time_from_ticks_f(now - m_startTicks, TIMEUNIT_Seconds);
  // Without a running application (tests, tools) the pulse stays full.
  m_pulse = GUIApplication::current() != nullptr ? AppContext().logic().pulse() : 1.0f;
  m_frameTicks = now;
  m_mouseDelta = vec2{m_mousePos.x - m_lastMousePos.x, m_mousePos.y - m_lastMousePos.y};
  for (int b = 0; b < UIBUTTON_Count; ++b) m_buttonChanged[b] = m_buttonDown[b] != m_lastButtonDown[b];
  for (int k = 0; k < UIKEY_Count; ++k) m_keyChanged[k] = m_keyDown[k] != m_lastKeyDown[k];
}

void UIState::end() {
  // Wheel events add up between frames; clearing here keeps a turn from counting twice.
  m_wheel = 0.0f;
  for (int b = 0; b < UIBUTTON_Count; ++b) {
    m_doubleClick[b] = false;
    // Saved before the held-back release clears the button. The next begin() then finds last =
    // true and down = false, which is a release; in the other order the change would be lost.
    m_lastButtonDown[b] = m_buttonDown[b];
    // The frame just ended showed the press; the release goes to the next one.
    if (m_releaseAfterFrame[b]) {
      m_releaseAfterFrame[b] = false;
      m_buttonDown[b] = false;
      m_frameWanted = true;
    }
  }
  m_lastMousePos = m_mousePos;
  for (int k = 0; k < UIKEY_Count; ++k) {
    m_lastKeyDown[k] = m_keyDown[k];
    // Same order as for the buttons: the last state is stored first, so the next frame sees the
    // key go up.
    if (m_keyReleaseAfterFrame[k]) {
      m_keyReleaseAfterFrame[k] = false;
      m_keyDown[k] = false;
      m_frameWanted = true;
    }
  }
}

// No further event announces a held-back release, so the caller has to schedule a frame when this
// is true after end().
bool UIState::wantsFrame() const { return m_frameWanted; }

void UIState::setButtons(const QMouseEvent* event) {
  m_mousePos = vec2{static_cast<float>(event->position().toPoint().x()),
                    static_cast<float>(event->position().toPoint().y())};
  const Qt::MouseButtons held = event->buttons();
  const bool down[UIBUTTON_Count] = {held.testFlag(Qt::LeftButton), held.testFlag(Qt::RightButton),
                                     held.testFlag(Qt::MiddleButton)};
  // Each event carries the state of all buttons, so one whose own press or release was missed is
  // put right by the next press or release of another.
  for (int b = 0; b < UIBUTTON_Count; ++b) {
    if (down[b]) {
      // Where the button went down, not where the pointer is when a frame
      // next looks: a drag that moves on before that frame keeps its start.
      if (!m_buttonDown[b]) m_pressPos[b] = m_mousePos;
      m_buttonDown[b] = true;
      // A new press before the frame cancels the waiting release.
      m_releaseAfterFrame[b] = false;
    } else if (m_buttonDown[b] && !m_lastButtonDown[b]) {
      // Pressed and released before any frame saw the press (a quick click or
      // a touchpad tap): the next frame sees the press, the one after the release.
      m_releaseAfterFrame[b] = true;
    } else {
      // Either a frame has already seen the press, so the release can show at once, or the button
      // was up anyway.
      m_buttonDown[b] = false;
    }
  }
}

void UIState::mousePress(const QMouseEvent* event) { setButtons(event); }
void UIState::mouseRelease(const QMouseEvent* event) { setButtons(event); }

void UIState::mouseDoubleClick(const QMouseEvent* event) {
  // A widget gets this event in place of the second press, so the button must be recorded here
  // too, and the position before it is copied below.
  setButtons(event);
  int b = button_index(event->button());
  if (b < 0) return;
  m_doubleClick[b] = true;
  m_doubleClickPos[b] = m_mousePos;
}

void UIState::mouseMove(const QMouseEvent* event) {
  QPoint p = event->position().toPoint();
  m_mousePos = vec2{static_cast<float>(p.x()), static_cast<float>(p.y())};
}

void UIState::mouseEnter(vec2 point) { m_mousePos = point; }
void UIState::mouseLeave(vec2 point) { m_mousePos = point; }

float UIState::wheelSteps(int pixelDeltaY, int angleDeltaY) {
  // Pixel deltas, as touchpads send them, are passed on unscaled and win over the angle.
  if (pixelDeltaY != 0) return static_cast<float>(pixelDeltaY);
  // Qt gives angles in eighths of a degree, so this yields whole degrees, and 15 of them make one
  // step: 120 gives 15 and then 1. Because of the two roundings 60 becomes 8 and still counts as a
  // step, while 56 becomes 7 and counts as none.
  double eighths = round_clamped(static_cast<double>(angleDeltaY) * 0.125);
  return static_cast<float>(round_clamped(eighths / 15.0));
}

void UIState::wheel(const QWheelEvent* event) {
  m_mousePos = vec2{static_cast<float>(event->position().x()), static_cast<float>(event->position().y())};
  m_wheel += wheelSteps(event->pixelDelta().y(), event->angleDelta().y());
}

void UIState::setKey(const QKeyEvent* event, bool down) {
  int k = key_index(event->key());
  if (k >= 0) {
    if (down) {
      m_keyDown[k] = true;
      m_keyReleaseAfterFrame[k] = false;
    } else if (m_keyDown[k] && !m_lastKeyDown[k]) {
      // Pressed and released before any frame saw the press (a quick tap,
      // keys typed by a tool): the next frame sees the press, the one after
      // the release, as for the mouse buttons.
      m_keyReleaseAfterFrame[k] = true;
    } else {
      m_keyDown[k] = false;
    }
  }
  // Asked from the system on every key event, even for untracked keys, so a modifier changed while
  // another window had the focus is corrected. Modifiers take no part in the held-back release
  // above.
  const Qt::KeyboardModifiers mods = QGuiApplication::queryKeyboardModifiers();
  m_keyDown[UIKEY_Alt] = mods.testFlag(Qt::AltModifier);
  m_keyDown[UIKEY_Shift] = mods.testFlag(Qt::ShiftModifier);
  m_keyDown[UIKEY_Control] = mods.testFlag(Qt::ControlModifier);
  m_keyDown[UIKEY_Super] = mods.testFlag(Qt::MetaModifier);
}

void UIState::keyPress(const QKeyEvent* event) { setKey(event, true); }
void UIState::keyRelease(const QKeyEvent* event) { setKey(event, false); }

vec2 UIState::mapToGlobal(vec2 point) const {
  // The casts cut off fractions, so 10.9 maps as 10.
  QPoint p(static_cast<int>(point.x), static_cast<int>(point.y));
  if (m_window != nullptr) p = m_window->mapToGlobal(p);
  else if (m_widget != nullptr) p = m_widget->mapToGlobal(p);
  else OB_ASSERT(m_window != nullptr || m_widget != nullptr);
  return vec2{static_cast<float>(p.x()), static_cast<float>(p.y())};
}

bool UIState::hasMovedFromPress(int button) const {
  // button indexes the arrays unchecked and must be below UIBUTTON_Count; the -1 of button_index()
  // must not get here.
  return std::fabs(m_mousePos.x - m_pressPos[button].x) >= kMoveThreshold ||
         std::fabs(m_mousePos.y - m_pressPos[button].y) >= kMoveThreshold;
}

bool UIState::isDraggingFrom(int button, const rect& r) const {
  // The press position decides, so a drag that began in r goes on after the pointer leaves it.
  return m_buttonDown[button] && rect_contains_point(r, m_pressPos[button]) && hasMovedFromPress(button);
}

bool UIState::dragEndedIn(int button, const rect& r) const {
  // Relies on m_pressPos keeping its value after the release; only the next press overwrites it.
  return wasReleased(button) && rect_contains_point(r, m_pressPos[button]) && hasMovedFromPress(button);
}

// True for one frame. After end() a held-back release may have cleared m_buttonDown while
// m_buttonChanged still stands for the press, so ask before end().
bool UIState::wasReleased(int button) const { return m_buttonChanged[button] && !m_buttonDown[button]; }

bool UIState::wasDoubleClickedIn(int button, const rect& r) const {
  return m_doubleClick[button] && rect_contains_point(r, m_doubleClickPos[button]);
}

vec2 UIState::dragVector(int button) const {
  // The whole way since the press, not the step since the last frame that m_mouseDelta holds.
  return vec2{m_mousePos.x - m_pressPos[button].x, m_mousePos.y - m_pressPos[button].y};
}

}  // namespace ob
