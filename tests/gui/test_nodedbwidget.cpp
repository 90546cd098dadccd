// The network panel over a real options record and the application block's
// node network (its interfaces offered by the seam, on loopback only): what it
// shows with default options and after the record changes elsewhere; which
// settings apply (moving the options stamp) and which do not; a port or
// multicast group applied once the operator has finished it; the status
// lines; the question before the node network is switched on; and an open
// name editor that row updates leave alone.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <memory>
#include <string>

#include "ob/app/app_logic.h"
#include "ob/app/app_options.h"
#include "ob/grid/grid.h"
#include "ob/gui/gui_nodedbdelegate.h"
#include "ob/gui/gui_mainwindow.h"
#include "ob/gui/gui_nodemenu.h"
#include "ob/gui/gui_panel_nodedb.h"
#include "ob/network/network.h"
#include "ob_test/free_port.h"
#include "ob_test/gui_fixture.h"
#include "ob_test/one_interface.h"
#include "ob_test/prompt_recorder.h"

namespace {

// Checks how ob::NodeDBWidget ties its controls to the options record and the node network.
// build() makes the panel, and a test then acts on a control or setter, or writes the record and
// emits optionsChanged to see the controls follow. The options' change stamp tells the two
// directions apart: applying a setting moves it, filling the controls must not. The network is
// offered a single loopback interface, so the test that opens it stays on this machine. The last
// two tests do without build(): one puts the name delegate on a small model of its own, the other
// uses the main window's panel.
class NodeDBWidgetTest : public ob_test::GuiFixture {
 protected:
  void SetUp() override {
    GuiFixture::SetUp();
    ctx().network().setInterfaceSource(&loopback, nullptr);
  }
  void TearDown() override {
    // The order matters: the panel goes while the network it shows is still there, the network
    // closes before its interface source is taken away, and the base fixture comes last.
    panel_.reset();
    ctx().network().close();
    ctx().network().setInterfaceSource(nullptr, nullptr);
    GuiFixture::TearDown();
  }
  static std::vector<ob::NetworkInterfaceInfo> loopback(void*) { return ob_test::one_interface("lo", "127.0.0.1"); }
  void build() {
    const int64_t before = stamp();
    panel_ = std::make_unique<ob::NodeDBWidget>(nullptr);
    EXPECT_EQ(stamp(), before) << "building the panel applies nothing";
  }
  static ob::Options& options() { return ob::AppContext().options(); }
  // An applied setting moves the counter by one, so the difference of two readings is the number
  // of applies. Tests compare differences and not absolute values, since earlier steps have moved
  // it too.
  static int64_t stamp() { return options().changeStamp.counter.load(); }
  template <typename T>
  T* find(const char* name) const {
    // The settings sit in the options panel and the status lines in the panel itself, so both are
    // searched. The failure is reported only when neither has the name.
    T* w = panel_->optionsPanel()->findChild<T*>(name);
    if (w == nullptr) w = panel_->findChild<T*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  QString label(const char* name) const { return find<QLabel>(name)->text(); }

  std::unique_ptr<ob::NodeDBWidget> panel_;
};

TEST_F(NodeDBWidgetTest, DefaultOptionsAreShownAndNothingIsWritten) {
  build();
  EXPECT_FALSE(find<QCheckBox>("check_enableNetwork")->isChecked());
  EXPECT_TRUE(find<QCheckBox>("check_networkSendDiscovery")->isChecked());
  EXPECT_FALSE(find<QCheckBox>("check_networkLiveviewConsumer")->isChecked());
  EXPECT_FALSE(find<QCheckBox>("check_networkPriorityMode")->isChecked());
  EXPECT_EQ(find<QSpinBox>("spin_networkPort")->value(), 54442);
  EXPECT_EQ(find<QSpinBox>("spin_networkMaxTransfers")->value(), 4);
  EXPECT_EQ(find<QSpinBox>("spin_networkTransferSize")->value(), 50);
  EXPECT_EQ(find<QSpinBox>("spin_nodeTimeout")->value(), 20);
  EXPECT_EQ(find<QLineEdit>("text_networkMulticastGroup")->text(), "239.4.6.8");
  EXPECT_EQ(find<QComboBox>("combo_networkMode")->currentText(), "P2P");
  EXPECT_EQ(find<QComboBox>("combo_networkTransferMode")->currentText(), "None");
  EXPECT_EQ(find<QComboBox>("combo_networkDiscoveryMode")->currentText(), "Broadcast");
}

// One row of the table below: an action on the panel, how many applies it must cause, and a check
// of the record afterwards. The members are plain function pointers, so the lambdas can't capture
// and reach the record through the static options().
struct SettingCase {
  const char* what;
  void (*act)(ob::NodeDBWidget& panel);
  int applies;  // how often the options were applied
  // Checked for rows with no apply as well, so a value that changed without being applied is
  // noticed.
  bool (*stored)();
};

TEST_F(NodeDBWidgetTest, EachSettingAppliesOnlyWhatChangedOrIsAlwaysApplied) {
  // The rows run in order on one panel and one record, so each starts from what the earlier ones
  // left. Mode, discovery and port skip a value that is already set, whereas max transfers applies
  // even the same 4. The transfer size is given in MB and stored in bytes: 999 * 1048576 =
  // 1047527424, which still fits a signed 32-bit integer.
  const SettingCase cases[] = {
      {"the current mode", [](ob::NodeDBWidget& p) { p.setNetworkMode("P2P"); }, 0,
       [] { return options().networkMode == GRIDNETWORKMODE_P2P; }},
      {"Slave", [](ob::NodeDBWidget& p) { p.setNetworkMode("Slave"); }, 1,
       [] { return options().networkMode == GRIDNETWORKMODE_Slave; }},
      {"max transfers unchanged", [](ob::NodeDBWidget& p) { p.setMaxTransfers(options().networkMaxTransfers); }, 1,
       [] { return options().networkMaxTransfers == 4; }},
      {"999 MB", [](ob::NodeDBWidget& p) { p.setTransferSize(999); }, 1,
       [] { return options().networkTransferSize == 1047527424; }},
      {"discovery as it is", [](ob::NodeDBWidget& p) { p.setSendDiscovery(true); }, 0,
       [] { return options().networkSendDiscovery; }},
      {"the port in use", [](ob::NodeDBWidget& p) { p.setPort(ob::AppContext().network().port()); }, 0,
       [] { return options().networkPort == 54442; }},
      {"another port", [](ob::NodeDBWidget& p) { p.setPort(50000); }, 1,
       [] { return options().networkPort == 50000; }},
  };
  build();
  for (const SettingCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Read anew for each row, so the applies of earlier rows don't add up.
    const int64_t before = stamp();
    c.act(*panel_);
    EXPECT_EQ(stamp() - before, c.applies);
    EXPECT_TRUE(c.stored());
  }
}

TEST_F(NodeDBWidgetTest, ASmallTransferSizeShowsOneAndIsNotWrittenBack) {
  // Just under one MB of 1048576 bytes: whole MB would give 0, and the box shows 1. Written back,
  // that 1 would raise the record to 1048576.
  options().networkTransferSize = 1000000;
  build();
  EXPECT_EQ(find<QSpinBox>("spin_networkTransferSize")->value(), 1);
  EXPECT_EQ(options().networkTransferSize, 1000000);
}

TEST_F(NodeDBWidgetTest, APortAndAGroupAreAppliedOnceTheyAreFinished) {
  build();
  QSpinBox* port = find<QSpinBox>("spin_networkPort");
  // Selected so that the typing replaces the shown 54442 and isn't added to it.
  port->selectAll();
  int64_t before = stamp();
  // On the way to the full number the text reads 5, 54, 544 and 5444. None of these may be applied
  // as a port.
  QTest::keyClicks(port, "54443");
  EXPECT_EQ(stamp(), before) << "nothing while typing";
  QTest::keyClick(port, Qt::Key_Return);
  EXPECT_EQ(stamp() - before, 1);
  EXPECT_EQ(options().networkPort, 54443);

  QLineEdit* group = find<QLineEdit>("text_networkMulticastGroup");
  group->selectAll();
  // A new baseline, because committing the port has already moved the stamp.
  before = stamp();
  QTest::keyClicks(group, "239.1.2.3");
  EXPECT_EQ(stamp(), before) << "\"239.\" is no group";
  EXPECT_STREQ(options().networkMulticastGroup.c_str(), "239.4.6.8");
  QTest::keyClick(group, Qt::Key_Return);
  EXPECT_EQ(stamp() - before, 1);
  EXPECT_STREQ(options().networkMulticastGroup.c_str(), "239.1.2.3");
}

TEST_F(NodeDBWidgetTest, EveryControlFollowsTheRecordAfterItChangedElsewhere) {
  build();
  // Each value differs from the default checked in the first test, so a control that misses the
  // refresh can't pass by chance.
  ob::Options& o = options();
  o.enableNetwork = true;
  o.networkSendDiscovery = false;
  o.networkLiveviewConsumer = true;
  o.networkPriorityMode = true;
  o.networkPort = 50001;
  o.networkMaxTransfers = 9;
  // 8 << 20 is 8388608 bytes, which the box must show as 8 MB.
  o.networkTransferSize = 8 << 20;
  o.nodeTimeout = 45;
  o.networkMulticastGroup = "239.9.9.9";
  o.networkMode = GRIDNETWORKMODE_Master;
  o.networkTransferMode = NETWORKTRANSFERMODE_JPEG;
  o.networkDiscoveryMode = "Multicast";
  const int64_t before = stamp();
  // The refresh checks the network box because the record says so. That must not bring up the
  // question an operator's click does, so the recorder has to be in place before the signal.
  ob_test::PromptRecorder prompts;
  emit app_->optionsChanged();
  // Controls may send change signals while they are being filled, and the panel must not take
  // these for edits.
  EXPECT_EQ(stamp(), before);
  EXPECT_TRUE(prompts.take().empty());
  EXPECT_TRUE(find<QCheckBox>("check_enableNetwork")->isChecked());
  EXPECT_FALSE(find<QCheckBox>("check_networkSendDiscovery")->isChecked());
  EXPECT_TRUE(find<QCheckBox>("check_networkLiveviewConsumer")->isChecked());
  EXPECT_TRUE(find<QCheckBox>("check_networkPriorityMode")->isChecked());
  EXPECT_EQ(find<QSpinBox>("spin_networkPort")->value(), 50001);
  EXPECT_EQ(find<QSpinBox>("spin_networkMaxTransfers")->value(), 9);
  EXPECT_EQ(find<QSpinBox>("spin_networkTransferSize")->value(), 8);
  EXPECT_EQ(find<QSpinBox>("spin_nodeTimeout")->value(), 45);
  EXPECT_EQ(find<QLineEdit>("text_networkMulticastGroup")->text(), "239.9.9.9");
  EXPECT_EQ(find<QComboBox>("combo_networkMode")->currentText(), "Master");
  EXPECT_EQ(find<QComboBox>("combo_networkTransferMode")->currentText(), "JPEG");
  EXPECT_EQ(find<QComboBox>("combo_networkDiscoveryMode")->currentText(), "Multicast");
  EXPECT_EQ(o.networkPort, 50001);
  EXPECT_EQ(o.networkTransferSize, 8 << 20);
}

// A field the operator is typing in keeps the typing through a change of
// the options made elsewhere; its Enter commits what was typed. Every other
// control follows the record.
TEST_F(NodeDBWidgetTest, AFieldBeingTypedInKeepsTheTypingWhenTheOptionsChange) {
  build();
  // The settings live in the options drop-down: open it as a click would.
  QWidget* top = find<QSpinBox>("spin_networkPort")->window();
  // The field can only take the focus in a shown window. A drop-down menu comes up with popup();
  // another window is shown, activated and waited for, because activation arrives later through
  // the event loop.
  if (auto* menu = qobject_cast<QMenu*>(top)) {
    menu->popup(QPoint(0, 0));
  } else {
    top->show();
    top->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(top));
  }
  struct Case {
    const char* field;
    const char* typed;
  };
  // One field of each kind, since a spin box and a line edit take typing and commit it in
  // different ways.
  const Case cases[] = {{"spin_networkPort", "54443"}, {"text_networkMulticastGroup", "239.1.2.3"}};
  for (const Case& c : cases) {
    QWidget* field = panel_->optionsPanel()->findChild<QWidget*>(c.field);
    ASSERT_NE(field, nullptr) << c.field;
    field->setFocus();
    // The focus may lie in the field or in a child of it, such as a spin box's inner editor.
    // Without the focus the field would not count as being typed in, and the case would prove
    // nothing.
    ASSERT_TRUE(QApplication::focusWidget() == field || field->isAncestorOf(QApplication::focusWidget())) << c.field;
    if (auto* spin = qobject_cast<QSpinBox*>(field)) spin->selectAll();
    if (auto* edit = qobject_cast<QLineEdit*>(field)) edit->selectAll();
    QTest::keyClicks(field, c.typed);
    // An unrelated setting changes in the middle of the typing. In the first round the box going
    // from 20 to 77 shows that the refresh did run, so the typing was kept through it and not for
    // want of a signal.
    options().nodeTimeout = 77;
    emit app_->optionsChanged();
    EXPECT_EQ(find<QSpinBox>("spin_nodeTimeout")->value(), 77) << c.field;
    // Commits the typed text before the loop moves the focus to the next field. The record still
    // held the old value during the refresh, so a field that had been refilled would commit that
    // instead.
    QTest::keyClick(field, Qt::Key_Return);
  }
  EXPECT_EQ(options().networkPort, 54443);
  EXPECT_STREQ(options().networkMulticastGroup.c_str(), "239.1.2.3");
  // Committed, they follow the record again.
  options().networkPort = 50001;
  options().networkMulticastGroup = "239.9.9.9";
  emit app_->optionsChanged();
  EXPECT_EQ(find<QSpinBox>("spin_networkPort")->value(), 50001);
  EXPECT_EQ(find<QLineEdit>("text_networkMulticastGroup")->text(), "239.9.9.9");
  // Closed again so that no open popup is left when TearDown() destroys the panel.
  top->hide();
}

TEST_F(NodeDBWidgetTest, StatusLinesShowTheNetworkAndTheGridSummary) {
  build();
  EXPECT_EQ(label("label_statusNetwork"), "Down");
  EXPECT_EQ(find<QLabel>("label_statusIcon")->property("picture").toString(), ":/icons/v4/network.svg");
  EXPECT_EQ(label("label_statusPort"), "-");
  grid_t& grid = ctx().grid();
  // The figures go straight into the grid, and the panel reads them when its update method is
  // called. Both are exact in binary, so the sum 1.75 needs no rounding.
  grid.summary.mbps_in = 1.5f;
  grid.summary.mbps_out = 0.25f;
  panel_->updateBandwidth();
  EXPECT_EQ(label("label_statusBandwidth"), "1.75 MB/sec (1.50 in, 0.25 out)");
  QProgressBar* bar = find<QProgressBar>("progress_transfers");
  EXPECT_EQ(label("label_statusTransfers"), "-");
  // The panel itself is not shown in this test, so isVisible() would be false in any case.
  // isVisibleTo() asks whether the bar would appear if the panel did.
  EXPECT_FALSE(bar->isVisibleTo(panel_.get()));
  // 3 in total and 0 done give 3 pending. The active transfer is named beside that number and not
  // taken off it.
  grid.summary.transfers_total = 3;
  grid.summary.transfers_done = 0;
  grid.transfers_active = 1;
  grid.transfer_progress = 40;
  panel_->updateTransfers();
  EXPECT_EQ(label("label_statusTransfers"), "3 pending (1 active)");
  EXPECT_TRUE(bar->isVisibleTo(panel_.get()));
  EXPECT_EQ(bar->value(), 40);
  // The grid belongs to the application and not to the panel, so the made-up transfers are cleared
  // before teardown.
  grid.summary.transfers_total = 0;
  grid.transfers_active = 0;
  grid.transfer_progress = 0;
}

TEST_F(NodeDBWidgetTest, SwitchingTheNetworkOnAsksFirst) {
  build();
  QCheckBox* enable = find<QCheckBox>("check_enableNetwork");
  ob_test::PromptRecorder prompts;
  // The answer is set beforehand because the question comes up inside setChecked(), which returns
  // only once it has been answered.
  prompts.cancel();
  int64_t before = stamp();
  enable->setChecked(true);
  ASSERT_EQ(prompts.take().size(), 1u);
  // After a refusal the box must fall back, or it would show a network that is off as on. That
  // fall back is itself a change of the box and must apply nothing, hence the unchanged stamp.
  EXPECT_FALSE(enable->isChecked());
  EXPECT_FALSE(options().enableNetwork);
  EXPECT_EQ(stamp(), before);

  // An empty text is enough for a yes, as the question asks for no input.
  prompts.answer(QString());
  enable->setChecked(true);
  ASSERT_EQ(prompts.take().size(), 1u);
  EXPECT_TRUE(options().enableNetwork);
  EXPECT_EQ(stamp() - before, 1);
  // The next tick opens the node network from the options.
  options().networkPort = ob_test::free_port();
  // Called directly in place of the tick, and followed by updateNetwork() since the labels are
  // read at once. The port was picked as a free one because another process may hold the default.
  ctx().logic().configureNetwork();
  panel_->updateNetwork();
  EXPECT_EQ(label("label_statusNetwork"), "Ready");
  // The address comes from the loopback source set in SetUp(), which also gives the interface
  // combo its entry.
  EXPECT_EQ(label("label_statusAddress"), "127.0.0.1");
  EXPECT_EQ(find<QComboBox>("combo_NIC")->currentText(), "127.0.0.1");

  // Switching off asks nothing.
  enable->setChecked(false);
  EXPECT_TRUE(prompts.take().empty());
  EXPECT_FALSE(options().enableNetwork);
}

TEST_F(NodeDBWidgetTest, AnOpenNameEditorKeepsItsTextThroughRowUpdates) {
  QStandardItemModel model(2, 2);
  model.setData(model.index(0, 1), "studio");
  QTableView view;
  view.setModel(&model);
  // setItemDelegate() takes no ownership, so the view is made the delegate's parent and deletes
  // it. The model is declared before the view and so outlives it.
  view.setItemDelegate(new ob::NodeDBDelegate(&view));
  view.show();
  view.edit(model.index(0, 1));
  auto* editor = view.findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->text(), "studio");
  // Half-typed text that differs from the model's. When the edited cell changes, the view hands it
  // to the delegate's setEditorData(), and a standard delegate would put the model's text back
  // there.
  editor->setText("new na");
  model.setData(model.index(0, 1), "studio");  // the node reports again
  model.setData(model.index(0, 0), "Ready");
  EXPECT_EQ(editor->text(), "new na");
}

// "Selected Node" and a right click on the table offer the node menu, set
// for the rows selected in this table: a network peer's Reconnect is on.
TEST_F(NodeDBWidgetTest, TheNodeMenuActsOnTheTablesSelection) {
  exec("INSERT INTO nodes(id, name, address, is_network, status, network_mode) VALUES"
       " (5, 'hall', '127.0.0.5', 1, 'Ready', 'Master');");
  // The window's own panel: it shows the application's node table.
  auto* panel = buildWindow()->findChild<ob::NodeDBWidget*>();
  ASSERT_NE(panel, nullptr);
  // Lets the window take in the inserted node before its table is searched.
  dispatch();
  auto* menu = qobject_cast<ob::NodeMenu*>(panel->findChild<QPushButton*>("buttonNode")->menu());
  ASSERT_NE(menu, nullptr);
  auto* table = panel->findChild<QTableView*>();
  ASSERT_NE(table, nullptr);
  // With this policy a right click only emits a signal, and the owner opens the menu. The test
  // checks the policy and opens no menu.
  EXPECT_EQ(table->contextMenuPolicy(), Qt::CustomContextMenu);
  QAction* reconnect = nullptr;
  for (QAction* action : menu->actions()) {
    if (action->text() == "Reconnect") reconnect = action;
  }
  ASSERT_NE(reconnect, nullptr);
  EXPECT_FALSE(reconnect->isEnabled()) << "nothing selected yet";
  // Searched by text through all cells, so the test depends neither on the row order nor on the
  // column of the name.
  int hall = -1;
  for (int row = 0; row < table->model()->rowCount(); ++row) {
    for (int column = 0; column < table->model()->columnCount(); ++column) {
      if (table->model()->index(row, column).data().toString() == "hall") hall = row;
    }
  }
  ASSERT_GE(hall, 0);
  table->selectRow(hall);
  // The menu has not been opened in between, so the entry has to follow the selection itself and
  // not wait for the menu to show.
  EXPECT_TRUE(reconnect->isEnabled());
}

}  // namespace
