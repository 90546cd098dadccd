// The warning before the node network or an outward API endpoint is opened.
#include "ob/gui/gui_networkwarning.h"

#include <QCoreApplication>

#include "ob/gui/gui_prompter.h"

namespace ob {

// Only asks and returns the prompter's answer; nothing is opened here. A free function has no
// tr(), so the texts name their translation context themselves.
bool gui_confirm_network_exposure(QWidget* parent) {
  const QString title = QCoreApplication::translate("ob::NetworkWarning", "Enable network connection");
  const QString text = QCoreApplication::translate(
      "ob::NetworkWarning",
      "Other computers on the network will be able to control this computer's cameras and fetch its photos, "
      "without authentication. Only enable this on a network you trust.\n\nEnable the network connection?");
  return gui_prompter().warning(parent, title, text);
}

// The endpoints are put in after the translation: the catalogue is searched with the constant
// text, and a translation can place %1 where its grammar needs it. With "A, B" the question begins
// "The External API will listen on A, B".
bool gui_confirm_api_exposure(QWidget* parent, const QString& endpoints) {
  const QString title = QCoreApplication::translate("ob::NetworkWarning", "Open the External API to the network");
  const QString text =
      QCoreApplication::translate(
          "ob::NetworkWarning",
          "The External API will listen on %1, which other computers can reach. It then takes commands from the "
          "network without authentication: anyone who reaches this computer can take photos, delete photos and "
          "change settings. Only enable this on a network you trust.\n\nEnable the External API there?")
          .arg(endpoints);
  return gui_prompter().warning(parent, title, text);
}

}  // namespace ob
