#pragma once
// TickFollower: keeps one slot connected to the application's tick only while
// a panel wants it, so a hidden or still panel costs nothing per tick.
//
//   TickFollower m_tick;                      // a member of the panel
//   m_tick.follow(animates && isVisible(), this, &Panel::requestFrame);
//   bool on = m_tick.active();
//
// A panel wants the tick while its last frame showed something that runs on
// by itself (a pulse, live view); every other change asks for its own frame.
// While the receiver's window is minimised the ticks are let pass: nothing
// there can be seen, and the frame Qt paints when it comes back decides anew.
// Calling again with the same wish does nothing; without an application the
// wish is remembered but nothing is connected.
#include <QMetaObject>
#include <QObject>
#include <QWidget>

#include "ob/gui/gui_application.h"

namespace ob {

class TickFollower {
 public:
  template <class Receiver, class Slot>
  void follow(bool wanted, Receiver* receiver, Slot slot) {
    if (wanted == m_active) return;
    m_active = wanted;
    QObject::disconnect(m_connection);
    GUIApplication* app = GUIApplication::current();
    if (!wanted || app == nullptr) return;
    m_connection = QObject::connect(app, &GUIApplication::tick, receiver, [receiver, slot] {
      if (receiver->window()->isMinimized()) return;
      (receiver->*slot)();
    });
  }
  bool active() const { return m_active; }

 private:
  QMetaObject::Connection m_connection;
  bool m_active = false;
};

}  // namespace ob
