// The warning before the node network or an outward API endpoint is opened.
#include "ob/gui/gui_networkwarning.h"

#include <QCoreApplication>

#include "ob/gui/gui_prompter.h"

namespace ob {

bool gui_confirm_network_exposure(QWidget* parent) {
  const QString title = QCoreApplication::translate("ob::NetworkWarning", "Enable network connection");
  const QString text = QCoreApplication::translate(
      "ob::NetworkWarning",
      "Other computers on the network will be able to control this computer's cameras and fetch its photos, "
      "without authentication. Only enable this on a network you trust.\n\nEnable the network connection?");
  return gui_prompter().warning(parent, title, text);
}

}  // namespace ob
