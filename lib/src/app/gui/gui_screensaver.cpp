// The desktop's screen saver over the session bus.
#include "ob/gui/gui_screensaver.h"

#include <QDBusConnection>
#include <QDBusMessage>

namespace ob {

bool DBusScreenSaver::simulateUserActivity() {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return false;
  const QDBusMessage call =
      QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("/ScreenSaver"),
                                     QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("SimulateUserActivity"));
  // Sent without waiting for the answer: a hung desktop must not stall the
  // tick that delivered the photo.
  return bus.send(call);
}

}  // namespace ob
