#pragma once
// TickFollower: keeps one slot connected to the application's tick only while
// a panel wants it, so a hidden or still panel costs nothing per tick.
//
//   TickFollower m_tick;                      // a member of the panel
//   m_tick.follow(wanted && isVisible(), this, &Panel::requestFrame);
//   bool on = m_tick.active();
//
// Calling again with the same wish does nothing; without an application the
// wish is remembered but nothing is connected.
#include <QMetaObject>
#include <QObject>

#include "ob/gui/gui_application.h"

namespace ob {

class TickFollower {
 public:
  template <class Receiver, class Slot>
  void follow(bool wanted, const Receiver* receiver, Slot slot) {
    if (wanted == m_active) return;
    m_active = wanted;
    QObject::disconnect(m_connection);
    GUIApplication* app = GUIApplication::current();
    if (wanted && app != nullptr) m_connection = QObject::connect(app, &GUIApplication::tick, receiver, slot);
  }
  bool active() const { return m_active; }

 private:
  QMetaObject::Connection m_connection;
  bool m_active = false;
};

}  // namespace ob
