// The node context menu over the fixture database (node 4 is this
// computer's, 5 and 6 are network peers): the entries per kind of selection,
// the refresh that rereads nothing for the same node and mode, the commands
// on the menu's own Actions, the network-mode submenu, and the rows it takes
// from a table.
#include <gtest/gtest.h>

#include <QTableView>

#include "menu_fixture.h"
#include "ob/gui/gui_nodemenu.h"
#include "ob_test/modal_answer.h"

namespace {

using ob::NodeId;
using ob::NodeMenu;
using ob_test::Lines;

class NodeMenuTest : public ob_test::MenuFixture {};

TEST_F(NodeMenuTest, EntriesFollowTheSelection) {
  struct Case {
    const char* name;
    std::vector<int64_t> nodes;  // one: Single (from setNode); more: rows of a table
    std::string expected;
  };
  const Case cases[] = {
      {"a network peer", {5}, "Rename|Reconnect|Clean|Remove Node|Transfer Log|Set Network Mode"},
      {"this computer's node", {4}, "Rename|Clean|Set Network Mode"},
      {"a node without a row", {99}, "Rename|Clean|Set Network Mode"},
      {"a local and a network node", {4, 5}, "Reconnect|Clean|Remove Node|Transfer Log|Set Network Mode"},
      {"two local rows", {4, 4}, "Reconnect|Clean|Remove Node|Transfer Log|Set Network Mode"},
      {"no row", {}, ""},
  };
  for (const Case& c : cases) {
    ob::Actions actions;
    NodeMenu menu(&actions, nullptr);
    EXPECT_EQ(enabledEntries(menu), "");
    if (c.nodes.size() == 1) {
      menu.setNode(NodeId(c.nodes.front()));
    } else {
      actions.selectNodeList(rows(c.nodes));
      aboutToShow(menu);
    }
    EXPECT_EQ(enabledEntries(menu), c.expected) << c.name;
    EXPECT_EQ(texts(*submenu(menu, "Set Network Mode")), (Lines{"P2P", "Master", "Slave"}));
  }
}

TEST_F(NodeMenuTest, SameNodeAndModeRereadNothingAndAnEmptySelectionDisables) {
  ob::Actions actions;
  NodeMenu menu(&actions, nullptr);
  menu.setNode(NodeId(5));
  // The peer turns into a local node: the same node in the same mode is not read again.
  sql("UPDATE nodes SET is_network = 0 WHERE id = 5");
  aboutToShow(menu);
  EXPECT_TRUE(entry(menu, "Reconnect")->isEnabled());
  // Cleared, then the same node again: read afresh.
  menu.setNodeSelection({}, {});
  EXPECT_EQ(enabledEntries(menu), "");
  menu.setNode(NodeId(5));
  EXPECT_EQ(enabledEntries(menu), "Rename|Clean|Set Network Mode");
}

TEST_F(NodeMenuTest, EntriesActOnTheMenusOwnSelection) {
  appActions().selectNode(NodeId(4));
  ob::Actions actions;
  NodeMenu menu(&actions, nullptr);
  actions.selectNodeList(rows({5, 6}));
  aboutToShow(menu);
  const std::string two = "Multiple 5 [5 6]";
  entry(menu, "Reconnect")->trigger();
  entry(menu, "Remove Node")->trigger();
  entry(menu, "Transfer Log")->trigger();
  for (QAction* mode : submenu(menu, "Set Network Mode")->actions()) mode->trigger();
  EXPECT_EQ(grid_.take(), (Lines{"reconnect_nodes " + two, "remove_nodes " + two, "transfer_log " + two,
                                 "set_network_mode " + two + " P2P", "set_network_mode " + two + " Master",
                                 "set_network_mode " + two + " Slave"}));
  // Clean asks twice: the dialog, then a warning.
  ob_test::answer_gate(true, "buttonClean");
  prompts_.answer("yes");
  entry(menu, "Clean")->trigger();
  EXPECT_EQ(grid_.take(), (Lines{"clean_nodes " + two}));
  menu.setNode(NodeId(6));
  prompts_.answer("gallery");
  entry(menu, "Rename")->trigger();
  EXPECT_EQ(grid_.take(), (Lines{"rename_node 6 gallery"}));
  EXPECT_EQ(appActions().nodeSelection().nodeId, 4);
}

TEST_F(NodeMenuTest, TakesTheRowsOfATable) {
  ob::Actions actions;
  NodeMenu menu(&actions, nullptr);
  rows({4, 5, 6});
  QItemSelectionModel selection(&model_);
  QObject::connect(&selection, &QItemSelectionModel::selectionChanged, &menu, &NodeMenu::setNodeSelection);
  selection.select(model_.index(1, 2), QItemSelectionModel::Select | QItemSelectionModel::Rows);
  selection.select(model_.index(2, 1), QItemSelectionModel::Select | QItemSelectionModel::Rows);
  EXPECT_EQ(actions.nodeSelection().nodeIds, (std::vector<int64_t>{5, 6}));
  QObject::disconnect(&selection, nullptr, &menu, nullptr);
  menu.setNodeSelection(QItemSelection(model_.index(0, 0), model_.index(0, 2)), {});
  EXPECT_EQ(actions.nodeSelection().mode, NODESELECTIONMODE_Single);
  EXPECT_EQ(actions.nodeSelection().nodeId, 4);

  menu.popupFromTable(QPoint(1, 1));
  EXPECT_FALSE(menu.isVisible());
  menu.setNetworkMode();  // not from an entry: nothing
  EXPECT_EQ(grid_.take(), Lines{});
  QTableView view;
  view.setModel(&model_);
  view.selectionModel()->select(model_.index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
  QObject::connect(&view, &QWidget::customContextMenuRequested, &menu, &NodeMenu::popupFromTable);
  emit view.customContextMenuRequested(QPoint(3, 3));
  EXPECT_TRUE(menu.isVisible());
  EXPECT_EQ(actions.nodeSelection().nodeId, 6);
  EXPECT_EQ(enabledEntries(menu), "Rename|Reconnect|Clean|Remove Node|Transfer Log|Set Network Mode");
  menu.hide();
}

}  // namespace
