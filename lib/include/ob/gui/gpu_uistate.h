#pragma once
// A display widget's clock, size, pulse and the input of one frame (UIState):
// the widget feeds it mouse, wheel and key events as they come, and a frame
// reads them between begin and end as states and edges (went down, came up,
// moved since the press). GUI thread only.
#include <cstdint>

#include "ob/core/core_geometry.h"

class QMouseEvent;
class QWheelEvent;
class QKeyEvent;
class QWidget;
class QWindow;

namespace ob {

enum UIButton : int { UIBUTTON_Left = 0, UIBUTTON_Right = 1, UIBUTTON_Middle = 2, UIBUTTON_Count = 3 };

enum UIKey : int {
  UIKEY_Alt, UIKEY_Backspace, UIKEY_Control, UIKEY_Delete, UIKEY_Down, UIKEY_End, UIKEY_Enter,
  UIKEY_Escape, UIKEY_Home, UIKEY_Insert, UIKEY_Left, UIKEY_PageDown, UIKEY_PageUp, UIKEY_Right,
  UIKEY_Shift, UIKEY_Space, UIKEY_Super, UIKEY_Tab, UIKEY_Up, UIKEY_Count
};

class UIState {
 public:
  UIState() = default;
  explicit UIState(QWidget* widget);
  explicit UIState(QWindow* window);

  // Frame start: time, size, pulse and the edges since the previous end.
  void begin();
  // Frame end: wheel and double clicks consumed, the state kept for the edges.
  void end();
  // Input that arrived between two frames and is shown one frame later (the
  // release of a click whose press the next frame shows): the owner asks for
  // another frame when this is set after end.
  bool wantsFrame() const;

  void mousePress(const QMouseEvent* event);
  void mouseRelease(const QMouseEvent* event);
  void mouseDoubleClick(const QMouseEvent* event);
  void mouseMove(const QMouseEvent* event);
  void mouseEnter(vec2 point);
  void mouseLeave(vec2 point);
  void wheel(const QWheelEvent* event);
  void keyPress(const QKeyEvent* event);
  void keyRelease(const QKeyEvent* event);
  vec2 mapToGlobal(vec2 point) const;

  // Gestures (threshold 3 pixels on either axis).
  bool hasMovedFromPress(int button) const;
  bool isDraggingFrom(int button, const rect& r) const;
  bool dragEndedIn(int button, const rect& r) const;
  bool wasReleased(int button) const;
  bool wasPressed(int button) const { return m_buttonChanged[button] && m_buttonDown[button]; }
  bool wasDoubleClickedIn(int button, const rect& r) const;
  vec2 dragVector(int button) const;
  vec2 doubleClickPosition(int button) const { return m_doubleClickPos[button]; }

  // Wheel steps of one event: its vertical pixel delta when there is one,
  // otherwise one per standard notch (angle 120).
  static float wheelSteps(int pixelDeltaY, int angleDeltaY);

  QWindow* m_window = nullptr;
  QWidget* m_widget = nullptr;
  float m_width = 0.0f;
  float m_height = 0.0f;
  float m_devicePixelRatio = 1.0f;
  int64_t m_startTicks = 0;
  int64_t m_frameTicks = 0;
  float m_delta = 0.0f;
  float m_time = 0.0f;
  float m_pulse = 0.0f;
  vec2 m_mousePos;
  vec2 m_mouseDelta;
  vec2 m_lastMousePos;
  float m_wheel = 0.0f;
  bool m_buttonDown[UIBUTTON_Count] = {};
  bool m_buttonChanged[UIBUTTON_Count] = {};
  bool m_lastButtonDown[UIBUTTON_Count] = {};
  vec2 m_pressPos[UIBUTTON_Count];
  bool m_doubleClick[UIBUTTON_Count] = {};
  vec2 m_doubleClickPos[UIBUTTON_Count];
  bool m_keyDown[UIKEY_Count] = {};
  bool m_keyChanged[UIKEY_Count] = {};
  bool m_lastKeyDown[UIKEY_Count] = {};
  // A release whose press no frame has seen yet: the button stays down for
  // one frame and comes up at the end of it.
  bool m_releaseAfterFrame[UIBUTTON_Count] = {};
  bool m_keyReleaseAfterFrame[UIKEY_Count] = {};
  bool m_frameWanted = false;

 private:
  void setButtons(const QMouseEvent* event);
  void setKey(const QKeyEvent* event, bool down);
};

}  // namespace ob
