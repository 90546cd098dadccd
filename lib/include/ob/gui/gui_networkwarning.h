#pragma once
// The question asked before this computer opens itself to the network: any
// computer that reaches it can then command its cameras and fetch its photos,
// and nothing checks who is asking. Asked through the GUI's prompter (a
// warning with Cancel as the default); true only when the operator agrees.
// GUI thread only.
class QString;
class QWidget;

namespace ob {

bool gui_confirm_network_exposure(QWidget* parent);
// The same for the external API on endpoints other computers can reach
// (named in `endpoints`): it then takes commands from the network.
bool gui_confirm_api_exposure(QWidget* parent, const QString& endpoints);

}  // namespace ob
