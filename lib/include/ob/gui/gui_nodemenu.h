#pragma once
// NodeMenu: the context menu of the network nodes table: rename, reconnect,
// clean the photo downloads, remove, fetch the log, and set the network mode.
// Bound to the Actions object it is given: the selection goes into that
// object and every entry acts on it. Entries start disabled and are set again
// before every showing and at every selection change, except when the same
// node comes again in the same mode (the entries depend on nothing else).
// GUI thread only.
#include <QMenu>
#include <QPoint>

#include "ob/db/schema_records.h"

class QAction;
class QItemSelection;

namespace ob {

class Actions;

class NodeMenu : public QMenu {
  Q_OBJECT

 public:
  // `actions` must outlive the menu.
  NodeMenu(Actions* actions, QWidget* parent);
  ~NodeMenu() override;

 public slots:
  void setNode(ob::NodeId nodeId);
  void setNodeSelection(const QItemSelection& selected, const QItemSelection& deselected);
  // For a view's customContextMenuRequested: does nothing for other senders.
  void popupFromTable(const QPoint& pos);
  void setNetworkMode();
  void updateForSelection();
  void updateNetworkModeMenu();

 private:
  void setAllEnabled(bool enabled);

  Actions* m_actions;
  // What the entries were last set for.
  NodeId m_nodeId;
  uint8_t m_mode;

  QMenu* m_networkModeMenu = nullptr;
  QAction* m_networkModeMenuAction = nullptr;
  QAction* m_rename = nullptr;
  QAction* m_reconnect = nullptr;
  QAction* m_clean = nullptr;
  QAction* m_remove = nullptr;
  QAction* m_transferLog = nullptr;
};

}  // namespace ob
