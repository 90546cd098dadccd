/*
 * Context menu for the nodes chosen in a table, with entries that run node commands and a submenu
 * for the network mode. The selection itself lives in the Actions object: each way in stores it
 * there first, and updateForSelection() then reads it back to decide which entries are enabled.
 * The menu remembers just the node id and mode it last handled, to skip repeated work.
 */
#include "ob/gui/gui_nodemenu.h"

#include <QAbstractItemView>

#include "gui_menurows.h"
#include "ob/app/app_context.h"
#include "ob/app/app_qtconvert.h"
#include "ob/db/schema_context.h"
#include "ob/gui/gui_actions.h"

namespace ob {

namespace {

constexpr uint8_t kNodeMenuNoMode = 4;  // no NodeSelection mode: the first node always sets the entries

}  // namespace

NodeMenu::NodeMenu(Actions* actions, QWidget* parent) : QMenu(parent), m_actions(actions), m_mode(kNodeMenuNoMode) {
  auto entry = [this](const QIcon& picture, const QString& text, void (Actions::*command)()) {
    return menu_add_command(this, picture, text, m_actions, command);
  };
  m_rename = entry(menu_icon(&Resources::editSignatureIcon), tr("Rename"), &Actions::nodeRename);
  m_reconnect = entry(menu_icon(&Resources::networkWirelessIcon), tr("Reconnect"), &Actions::nodeReconnect);
  m_clean = entry(menu_icon(&Resources::crossIcon), tr("Clean"), &Actions::nodeClean);
  m_remove = entry(menu_icon(&Resources::minusIcon), tr("Remove Node"), &Actions::nodeRemove);
  m_transferLog = entry(menu_icon(&Resources::driveDownloadIcon), tr("Transfer Log"), &Actions::nodeTransferLog);
  m_networkModeMenu = new QMenu(tr("Set Network Mode"), this);
  m_networkModeMenuAction = addMenu(m_networkModeMenu);
  m_networkModeMenuAction->setIcon(menu_icon(&Resources::computerNetworkIcon));

  // Must follow the last entry, since it reaches only actions already added. The entries of the
  // submenu are not among them; they are out of reach while the submenu's own action is disabled.
  setAllEnabled(false);
  connect(this, &QMenu::aboutToShow, this, &NodeMenu::updateForSelection);
  updateNetworkModeMenu();
}

NodeMenu::~NodeMenu() = default;

void NodeMenu::setAllEnabled(bool enabled) {
  for (QAction* action : actions()) action->setEnabled(enabled);
}

void NodeMenu::setNode(NodeId nodeId) {
  m_actions->selectNode(nodeId);
  updateForSelection();
}

// sender() is set only while a signal is being delivered. After a direct call it is null, and the
// rows come from the given selection.
void NodeMenu::setNodeSelection(const QItemSelection& selected, const QItemSelection&) {
  m_actions->selectNodeList(menu_rows_of_selection(sender(), selected));
  updateForSelection();
}

void NodeMenu::popupFromTable(const QPoint& pos) {
  QAbstractItemView* view = menu_sender_view(sender());
  if (view == nullptr) return;
  m_actions->selectNodeList(menu_rows_of_view(view));
  updateForSelection();
  menu_popup_at_view(this, view, pos);
}

void NodeMenu::updateForSelection() {
  const NodeSelection& selection = m_actions->nodeSelection();
  const NodeId nodeId(selection.nodeId);
  // No node is chosen. The entries are switched off once, and forgetting id and mode makes the
  // next node count as new.
  if (nodeId.value <= 0) {
    if (m_nodeId.value > 0) {
      m_nodeId = NodeId();
      m_mode = kNodeMenuNoMode;
      setAllEnabled(false);
    }
    return;
  }
  // Both id and mode must match to skip the update. If node 5 was chosen alone and a larger
  // selection still reports node 5, the mode differs and the entries are set again.
  if (m_nodeId.value > 0 && nodeId.value == m_nodeId.value && selection.mode == m_mode) return;
  m_nodeId = nodeId;
  m_mode = selection.mode;
  m_clean->setEnabled(true);
  m_networkModeMenuAction->setEnabled(true);
  if (selection.mode == NODESELECTIONMODE_Single) {
    // This computer's own nodes cannot be reconnected, removed or asked for
    // their log; neither can a node without a row.
    const bool network = SchemaContext(true).getNode(nodeId).is_network;
    m_rename->setEnabled(true);
    m_reconnect->setEnabled(network);
    m_remove->setEnabled(network);
    m_transferLog->setEnabled(network);
  } else {
    // A rename concerns a single node. The others stay enabled here without a database lookup.
    m_rename->setEnabled(false);
    m_reconnect->setEnabled(true);
    m_remove->setEnabled(true);
    m_transferLog->setEnabled(true);
  }
}

void NodeMenu::updateNetworkModeMenu() {
  // Clearing deletes the actions the submenu owns, so a second call does not double the entries.
  m_networkModeMenu->clear();
  for (const GridNetworkMode mode : {GRIDNETWORKMODE_P2P, GRIDNETWORKMODE_Master, GRIDNETWORKMODE_Slave}) {
    QAction* action = m_networkModeMenu->addAction(qstring_from_string(NetworkMode_to_string(mode)));
    // One slot serves all modes, so each action carries its own; setNetworkMode() reads this value
    // and never the displayed text.
    action->setData(QVariant::fromValue(mode));
    connect(action, &QAction::triggered, this, &NodeMenu::setNetworkMode);
  }
}

void NodeMenu::setNetworkMode() {
  auto* action = qobject_cast<QAction*>(sender());
  if (action == nullptr) return;
  m_actions->nodeSetNetworkMode(action->data().value<GridNetworkMode>());
}

}  // namespace ob
