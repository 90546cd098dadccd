// The network panel: the grid's computers, this computer's node network and
// its network options.
#include "ob/gui/gui_panel_nodedb.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>
#include <iterator>

#include "gui_actions_common.h"
#include "ob/app/app_context.h"
#include "ob/app/app_options.h"
#include "ob/core/core_vocab.h"
#include "ob/grid/grid.h"
#include "ob/gui/gui_actions.h"
#include "ob/gui/gui_application.h"
#include "ob/gui/gui_networkwarning.h"
#include "ob/gui/gui_nodedbdelegate.h"
#include "ob/gui/gui_nodemenu.h"
#include "ob/gui/gui_tablepanel.h"
#include "ob/gui/gui_typedfield.h"
#include "ob/network/network.h"

namespace ob {

namespace {

// Both directions of the transfer size use this factor: populateOptions() divides the stored bytes
// by it and setTransferSize() multiplies by it. One unit is 1048576 bytes.
constexpr int kMegabyte = 1 << 20;
// The position in this array is the column number that buildMenus() stores in each menu action, so
// the order has to match the columns of the table's model. QT_TRANSLATE_NOOP only marks the texts
// for translation; the lookup happens in buildMenus() and must use the same "TableColumns"
// context.
constexpr const char* kNodeColumnNames[] = {
    QT_TRANSLATE_NOOP("TableColumns", "Status"),     QT_TRANSLATE_NOOP("TableColumns", "Name"),
    QT_TRANSLATE_NOOP("TableColumns", "Address"),    QT_TRANSLATE_NOOP("TableColumns", "Mode"),
    QT_TRANSLATE_NOOP("TableColumns", "Cameras"),    QT_TRANSLATE_NOOP("TableColumns", "Connected"),
    QT_TRANSLATE_NOOP("TableColumns", "Photos"),     QT_TRANSLATE_NOOP("TableColumns", "TX Rate"),
    QT_TRANSLATE_NOOP("TableColumns", "Bandwidth"),  QT_TRANSLATE_NOOP("TableColumns", "Latency"),
    QT_TRANSLATE_NOOP("TableColumns", "Disk Space"), QT_TRANSLATE_NOOP("TableColumns", "Memory Usage"),
    QT_TRANSLATE_NOOP("TableColumns", "Version"),    QT_TRANSLATE_NOOP("TableColumns", "Platform"),
    QT_TRANSLATE_NOOP("TableColumns", "Clock"),      QT_TRANSLATE_NOOP("TableColumns", "Up Time")};

// Gives null when there is no GUIApplication. The constructor hands the result straight to m_proxy
// and tests the application again before it connects to its signals.
QAbstractItemModel* app_node_model() {
  GUIApplication* app = GUIApplication::current();
  return app != nullptr ? static_cast<QAbstractItemModel*>(app->nodeModel()) : nullptr;
}

// A number left below the range moves to the nearest bound instead of falling back to the previous
// value: a node timeout typed as 3 ends up as 5. The range must lie within what the matching
// setter can store, since the setters do not check it again.
QSpinBox* spin_box(QWidget* parent, const char* name, int min, int max) {
  auto* spin = new QSpinBox(parent);
  spin->setObjectName(QString::fromLatin1(name));
  spin->setRange(min, max);
  spin->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  spin->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
  // A value counts once the operator has finished it: typing 54442 must not
  // reopen the node network on 5, 54, 544 and 5444 first.
  spin->setKeyboardTracking(false);
  return spin;
}

QCheckBox* check_box(QWidget* parent, const char* name, const QString& text, const QString& tip = QString()) {
  auto* box = new QCheckBox(text, parent);
  box->setObjectName(QString::fromLatin1(name));
  if (!tip.isEmpty()) box->setToolTip(tip);
  return box;
}

QComboBox* combo_box(QWidget* parent, const char* name) {
  auto* box = new QComboBox(parent);
  box->setObjectName(QString::fromLatin1(name));
  return box;
}

// The label is built by hand so that it can be right-aligned next to its field. It has no parent
// here; the form's widget adopts it once the row is added.
void add_row(QFormLayout* form, const QString& label, QWidget* field) {
  auto* text = new QLabel(label);
  text->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  form->addRow(text, field);
}

}  // namespace

// The order matters: the widgets come first, then their values from the options record, then the
// table with its model, the actions and menus, the connections, and last a first fill of the
// status fields. From then on the application's signals drive populateOptions() and the update
// methods, while the controls drive the setters, which work on the shared options record or on the
// network object.
NodeDBWidget::NodeDBWidget(QWidget* parent) : QWidget(parent), m_proxy(app_node_model()) {
  setObjectName(QStringLiteral("NodeDBWidget"));
  setWindowTitle(tr("Network"));
  buildForm();
  buildOptionsPanel();

  // A menu cannot hold a plain widget, so the options panel is wrapped in a widget action, which
  // takes ownership of it. buildOptionsPanel() must have run before this.
  auto* optionsAction = new QWidgetAction(this);
  optionsAction->setDefaultWidget(m_optionsPanel);
  auto* optionsMenu = new QMenu(this);
  optionsMenu->addAction(optionsAction);
  m_buttonOptions->setMenu(optionsMenu);
  // With InstantPopup a plain click opens the menu; the button has no action of its own.
  m_buttonOptions->setPopupMode(QToolButton::InstantPopup);
  // The box is not connected to the proxy yet, so this tick does not reach the filter. The proxy
  // gets the same state by its own call below, and the two must agree.
  m_checkShowAbsent->setChecked(true);

  populateOptions();

  m_proxy.showAbsent(true);
  table_panel_setup(m_table, &m_proxy, 2);
  m_table->setEditTriggers(QAbstractItemView::AllEditTriggers);
  // A view does not take ownership of its delegate, so the panel is made its parent and deletes
  // it.
  m_table->setItemDelegate(new NodeDBDelegate(this));
  // The saved layout has to be back in place before buildMenus() runs, because the ticks in the
  // columns menu are read from the header's hidden sections.
  table_header_restore(header(), &AppContext().options().nodedbState);

  // buildMenus() connects the cleaning commands to this object, so it must exist first.
  m_actions = new Actions(this);
  buildMenus();

  GUIApplication* app = GUIApplication::current();
  if (app != nullptr) {
    connect(app, &GUIApplication::optionsChanged, this, &NodeDBWidget::populateOptions);
    connect(app, &GUIApplication::networkChanged, this, &NodeDBWidget::updateNetwork);
    connect(app, &GUIApplication::nodesChanged, this, &NodeDBWidget::updateNodes);
    connect(app, &GUIApplication::camerasChanged, this, &NodeDBWidget::updateCameras);
    connect(app, &GUIApplication::bandwidthChanged, this, &NodeDBWidget::updateBandwidth);
    connect(app, &GUIApplication::transfersChanged, this, &NodeDBWidget::updateTransfers);
  }
  // The panel's own selection: the node commands here act on the rows of this
  // table, not on the application's node selection.
  connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
    m_actions->selectNodeList(m_table->selectionModel()->selectedRows());
    updateSelection();
  });
  // The node menu under "Selected Node" and the table's right click, on the
  // panel's own selection.
  auto* nodeMenu = new NodeMenu(m_actions, this);
  m_buttonNode->setMenu(nodeMenu);
  // The view emits customContextMenuRequested only under this policy; with the default one the
  // right click would never reach the node menu.
  m_table->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, nodeMenu, &NodeMenu::setNodeSelection);
  connect(m_table, &QTableView::customContextMenuRequested, nodeMenu, &NodeMenu::popupFromTable);
  connect(m_table, &QTableView::activated, m_actions, &Actions::nodeActivate);
  // The selection label also shows the number of rows, which changes without any change of
  // selection when nodes come and go or the filter adds or drops rows.
  connect(&m_proxy, &QAbstractItemModel::rowsInserted, this, &NodeDBWidget::updateSelection);
  connect(&m_proxy, &QAbstractItemModel::rowsRemoved, this, &NodeDBWidget::updateSelection);
  connect(m_buttonAddNode, &QPushButton::clicked, m_actions, &Actions::nodeAdd);
  connect(m_buttonCancelTransfers, &QPushButton::clicked, m_actions, &Actions::photoCancelTransfers);
  connect(m_checkShowAbsent, &QCheckBox::toggled, &m_proxy, &FilteredNodeModel::showAbsent);
  // invalidate() makes the proxy filter and sort its rows anew; it does not ask the nodes for
  // fresh data.
  connect(m_buttonRefresh, &QToolButton::clicked, &m_proxy, &QSortFilterProxyModel::invalidate);

  connect(m_checkEnableNetwork, &QCheckBox::toggled, this, &NodeDBWidget::enableNetwork);
  connect(m_checkSendDiscovery, &QCheckBox::toggled, this, &NodeDBWidget::setSendDiscovery);
  connect(m_checkLiveviewConsumer, &QCheckBox::toggled, this, &NodeDBWidget::setIsLiveviewConsumer);
  connect(m_checkPriorityMode, &QCheckBox::toggled, this, &NodeDBWidget::setNetworkPriorityMode);
  // textActivated comes only from a choice by the operator, not from changes made in code. That
  // lets updateNetwork() clear and refill this list without calling setNIC() and switching the
  // interface.
  connect(m_comboNIC, &QComboBox::textActivated, this, &NodeDBWidget::setNIC);
  connect(m_spinPort, &QSpinBox::valueChanged, this, &NodeDBWidget::setPort);
  connect(m_spinMaxTransfers, &QSpinBox::valueChanged, this, &NodeDBWidget::setMaxTransfers);
  connect(m_spinTransferSize, &QSpinBox::valueChanged, this, &NodeDBWidget::setTransferSize);
  connect(m_spinNodeTimeout, &QSpinBox::valueChanged, this, &NodeDBWidget::setNodeTimeout);
  connect(m_comboDiscoveryMode, &QComboBox::activated, this, &NodeDBWidget::setDiscoveryMode);
  // A group is joined once it is whole: "239." and "239.4" are not groups.
  connect(m_textMulticastGroup, &QLineEdit::editingFinished, this, [this] {
    m_textMulticastGroup->setModified(false);
    setMulticastGroup(m_textMulticastGroup->text());
  });
  connect(m_comboNetworkMode, &QComboBox::textActivated, this, &NodeDBWidget::setNetworkMode);
  connect(m_comboTransferMode, &QComboBox::textActivated, this, &NodeDBWidget::setTransferMode);

  // The signals report only later changes, so without these calls the status fields would keep
  // their "-" placeholders until something happened on the network.
  updateNetwork();
  updateNodes();
  updateCameras();
  updateBandwidth();
  updateTransfers();
  updateSelection();
}

// The header is still alive here, since child widgets are deleted only after this body, in the
// base class. The application context and its options must outlive the panel. Column widths and
// positions changed by dragging are stored at this point, or earlier if a column is shown or
// hidden.
NodeDBWidget::~NodeDBWidget() { saveHeaderState(); }

QHeaderView* NodeDBWidget::header() const { return m_table->horizontalHeader(); }

void NodeDBWidget::buildForm() {
  resize(733, 426);
  auto* vertical = new QVBoxLayout(this);
  vertical->setContentsMargins(6, 6, 6, 6);

  auto* row1 = new QHBoxLayout();
  m_buttonOptions = new QToolButton(this);
  m_buttonOptions->setObjectName(QStringLiteral("buttonOptions"));
  m_buttonOptions->setToolTip(tr("Options"));
  m_buttonNode = new QPushButton(tr("Selected Node"), this);
  m_buttonNode->setObjectName(QStringLiteral("buttonNode"));
  m_buttonCleanNode = new QPushButton(tr("Clean"), this);
  m_buttonCleanNode->setObjectName(QStringLiteral("buttonCleanNode"));
  m_buttonAddNode = new QPushButton(tr("Add Node ..."), this);
  m_buttonAddNode->setObjectName(QStringLiteral("buttonAddNode"));
  m_buttonCancelTransfers = new QPushButton(tr("Cancel Transfers"), this);
  m_buttonCancelTransfers->setObjectName(QStringLiteral("button_cancelTransfers"));
  // The list type is spelled out because the buttons are of two classes, QToolButton and
  // QPushButton, from which the compiler could not deduce one common pointer type.
  for (QWidget* w : std::initializer_list<QWidget*>{m_buttonOptions, m_buttonNode, m_buttonCleanNode, m_buttonAddNode,
                                                    m_buttonCancelTransfers}) {
    row1->addWidget(w);
  }
  row1->addStretch();
  vertical->addLayout(row1);

  auto* row2 = new QHBoxLayout();
  m_labelSelection = new QLabel(tr("No nodes selected"), this);
  m_labelSelection->setObjectName(QStringLiteral("labelSelection"));
  row2->addWidget(m_labelSelection);
  row2->addStretch();
  m_checkShowAbsent = check_box(this, "checkShowAbsent", tr("Show absent"));
  m_buttonShowColumns = new QPushButton(tr("Columns"), this);
  m_buttonShowColumns->setObjectName(QStringLiteral("buttonShowColumns"));
  m_buttonShowColumns->setToolTip(tr("Show or hide specific table columns"));
  m_buttonRefresh = new QToolButton(this);
  m_buttonRefresh->setObjectName(QStringLiteral("buttonRefresh"));
  m_buttonRefresh->setToolTip(tr("Refresh information in table"));
  row2->addWidget(m_checkShowAbsent);
  row2->addWidget(m_buttonShowColumns);
  row2->addWidget(m_buttonRefresh);
  vertical->addLayout(row2);

  m_table = new QTableView(this);
  m_table->setObjectName(QStringLiteral("table"));
  vertical->addWidget(m_table, 1);

  auto* group = new QGroupBox(tr("Status"), this);
  group->setObjectName(QStringLiteral("groupBox"));
  auto* form = new QFormLayout(group);
  m_statusIcon = new QLabel(group);
  m_statusIcon->setObjectName(QStringLiteral("label_statusIcon"));
  m_statusIcon->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  m_statusNetwork = new QLabel(tr("Disabled"), group);
  m_statusNetwork->setObjectName(QStringLiteral("label_statusNetwork"));
  QFont bold = m_statusNetwork->font();
  bold.setWeight(QFont::Bold);
  m_statusNetwork->setFont(bold);
  form->addRow(m_statusIcon, m_statusNetwork);
  // Plain text is set because a QLabel otherwise guesses the format and would render a value that
  // looks like HTML as markup. The "-" stands until the matching update method runs.
  auto status_label = [&](const char* name) {
    auto* label = new QLabel(QStringLiteral("-"), group);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    return label;
  };
  m_statusAddress = status_label("label_statusAddress");
  m_statusPort = status_label("label_statusPort");
  m_statusNodes = status_label("label_statusNodes");
  m_statusCameras = status_label("label_statusCameras");
  m_statusBandwidth = status_label("label_statusBandwidth");
  m_statusTransfers = status_label("label_statusTransfers");
  add_row(form, tr("Address:"), m_statusAddress);
  add_row(form, tr("Port:"), m_statusPort);
  add_row(form, tr("Nodes:"), m_statusNodes);
  add_row(form, tr("Cameras:"), m_statusCameras);
  add_row(form, tr("Bandwidth:"), m_statusBandwidth);
  add_row(form, tr("Transfers:"), m_statusTransfers);
  m_progressTransfers = new QProgressBar(group);
  m_progressTransfers->setObjectName(QStringLiteral("progress_transfers"));
  // updateTransfers() clamps to these same bounds; change them together.
  m_progressTransfers->setRange(0, 100);
  // The empty label fills the label column and keeps the bar lined up with the values above it.
  form->addRow(new QLabel(group), m_progressTransfers);
  vertical->addWidget(group);

  // Each call places one widget after another, so the pairs form a single chain from the options
  // button to the table. A new widget has to be linked in between two neighbours, or the chain
  // breaks there.
  setTabOrder(m_buttonOptions, m_buttonNode);
  setTabOrder(m_buttonNode, m_buttonCleanNode);
  setTabOrder(m_buttonCleanNode, m_buttonAddNode);
  setTabOrder(m_buttonAddNode, m_buttonCancelTransfers);
  setTabOrder(m_buttonCancelTransfers, m_checkShowAbsent);
  setTabOrder(m_checkShowAbsent, m_buttonShowColumns);
  setTabOrder(m_buttonShowColumns, m_buttonRefresh);
  setTabOrder(m_buttonRefresh, m_table);
}

void NodeDBWidget::buildOptionsPanel() {
  // The helper receives m_optionsPanel along with the panel, and the group boxes below use it as
  // their parent at once, so this call must stay first.
  QVBoxLayout* layout = table_options_panel(this, m_optionsPanel);

  auto* local = new QGroupBox(tr("Local Node"), m_optionsPanel);
  local->setObjectName(QStringLiteral("groupBox_2"));
  auto* localForm = new QFormLayout(local);
  m_checkLiveviewConsumer = check_box(local, "check_networkLiveviewConsumer", tr("Listen for Live View"),
                                      tr("Receive live view updates from other network nodes"));
  m_checkPriorityMode = check_box(local, "check_networkPriorityMode", tr("Enable network priority"),
                                  tr("Prioritise processing of network messages instead of GUI events"));
  m_comboNetworkMode = combo_box(local, "combo_networkMode");
  m_comboTransferMode = combo_box(local, "combo_networkTransferMode");
  // The loop casts 0, 1 and 2 to each enum and lists the names. populateOptions() and the setters
  // match these entries by their text and not by their index, so the same conversion functions
  // must be used on both sides. A further enum value needs a higher bound here to appear in the
  // lists.
  for (uint8_t i = 0; i < 3; i++) {
    m_comboNetworkMode->addItem(qstring_of(NetworkMode_to_string(GridNetworkMode(i))));
    m_comboTransferMode->addItem(qstring_of(NetworkTransferMode_to_string(NetworkTransferMode(i))));
  }
  localForm->addRow(QString(), m_checkLiveviewConsumer);
  localForm->addRow(QString(), m_checkPriorityMode);
  add_row(localForm, tr("Network mode:"), m_comboNetworkMode);
  add_row(localForm, tr("Sync photos:"), m_comboTransferMode);
  layout->addWidget(local);

  auto* network = new QGroupBox(tr("Network"), m_optionsPanel);
  network->setObjectName(QStringLiteral("groupBox_3"));
  auto* form = new QFormLayout(network);
  m_checkEnableNetwork = check_box(network, "check_enableNetwork", tr("Enable network connection"),
                                   tr("Connect/disconnect this node from the network"));
  m_checkSendDiscovery = check_box(network, "check_networkSendDiscovery", tr("Send discovery broadcasts"));
  m_comboNIC = combo_box(network, "combo_NIC");
  // The range is that of a 16-bit port number. The status field shows a port of 0 as "-".
  m_spinPort = spin_box(network, "spin_networkPort", 0, 65535);
  m_comboDiscoveryMode = combo_box(network, "combo_networkDiscoveryMode");
  for (uint8_t i = 0; i < 3; i++) {
    m_comboDiscoveryMode->addItem(qstring_of(NetworkDiscoveryMode_to_string(NetworkDiscoveryMode(i))));
  }
  m_textMulticastGroup = new QLineEdit(network);
  m_textMulticastGroup->setObjectName(QStringLiteral("text_networkMulticastGroup"));
  m_spinMaxTransfers = spin_box(network, "spin_networkMaxTransfers", 1, 999);
  m_spinTransferSize = spin_box(network, "spin_networkTransferSize", 1, 999);
  m_spinTransferSize->setSuffix(tr(" MB"));
  m_spinNodeTimeout = spin_box(network, "spin_nodeTimeout", 5, 300);
  // The step applies to the arrows and the wheel only; a value such as 42 can still be typed.
  m_spinNodeTimeout->setSingleStep(5);
  m_spinNodeTimeout->setSuffix(tr(" seconds"));
  form->addRow(QString(), m_checkEnableNetwork);
  form->addRow(QString(), m_checkSendDiscovery);
  add_row(form, tr("Interface:"), m_comboNIC);
  add_row(form, tr("Port:"), m_spinPort);
  add_row(form, tr("Discovery mode:"), m_comboDiscoveryMode);
  add_row(form, tr("Multicast group:"), m_textMulticastGroup);
  add_row(form, tr("Max transfers:"), m_spinMaxTransfers);
  add_row(form, tr("Transfer size:"), m_spinTransferSize);
  add_row(form, tr("Node timeout:"), m_spinNodeTimeout);
  layout->addWidget(network);
}

void NodeDBWidget::buildMenus() {
  m_table->setContextMenuPolicy(Qt::CustomContextMenu);
  m_columnsMenu = new QMenu(this);
  for (int column = 0; column < int(std::size(kNodeColumnNames)); column++) {
    QAction* action = m_columnsMenu->addAction(QCoreApplication::translate("TableColumns", kNodeColumnNames[column]));
    action->setCheckable(true);
    action->setData(column);
    // The tick is set before the signal is connected. The other way round, each visible column
    // would call setColumnVisible() and save the header state while the menu is still being built.
    action->setChecked(!header()->isSectionHidden(column));
    connect(action, &QAction::toggled, this, &NodeDBWidget::setColumnVisible);
  }
  m_buttonShowColumns->setMenu(m_columnsMenu);

  m_cleanMenu = new QMenu(this);
  // This entry works on the rows last passed to selectNodeList(), that is, on the panel's own
  // selection. The other three name their target themselves.
  connect(m_cleanMenu->addAction(tr("Clean selected nodes")), &QAction::triggered, m_actions, &Actions::nodeClean);
  connect(m_cleanMenu->addAction(tr("Clean local node")), &QAction::triggered, m_actions, &Actions::nodeCleanLocal);
  connect(m_cleanMenu->addAction(tr("Clean remote nodes")), &QAction::triggered, m_actions, &Actions::nodeCleanRemote);
  connect(m_cleanMenu->addAction(tr("Clean all nodes")), &QAction::triggered, m_actions, &Actions::nodeCleanAll);
  m_buttonCleanNode->setMenu(m_cleanMenu);
}

void NodeDBWidget::populateOptions() {
  // Every control follows the record, also after a reset or options taken
  // from a master: a control left behind would compare the next click with
  // a stale value. Nothing here is a change of the operator's. A field the
  // operator is typing in keeps the typing: its Enter commits it.
  const Options& options = AppContext().options();
  // The blockers hold until the method returns. Without them, setting a spin box would run its
  // setter, which writes to the record without comparing first: a stored transfer size of 1500000
  // bytes is shown as 1 MB and would be written back as 1048576. m_comboNIC is not listed because
  // updateNetwork() fills it.
  const QSignalBlocker blockers[] = {
      QSignalBlocker(m_checkEnableNetwork), QSignalBlocker(m_checkSendDiscovery),
      QSignalBlocker(m_checkLiveviewConsumer), QSignalBlocker(m_checkPriorityMode),
      QSignalBlocker(m_spinPort),           QSignalBlocker(m_spinMaxTransfers),
      QSignalBlocker(m_spinTransferSize),   QSignalBlocker(m_spinNodeTimeout),
      QSignalBlocker(m_textMulticastGroup), QSignalBlocker(m_comboNetworkMode),
      QSignalBlocker(m_comboTransferMode),  QSignalBlocker(m_comboDiscoveryMode)};
  m_checkEnableNetwork->setChecked(options.enableNetwork);
  m_checkSendDiscovery->setChecked(options.networkSendDiscovery);
  m_checkLiveviewConsumer->setChecked(options.networkLiveviewConsumer);
  m_checkPriorityMode->setChecked(options.networkPriorityMode);
  // The division drops the remainder, and setValue() clamps to the range of the box. A size below
  // one megabyte gives 0 and is shown as 1 MB, while the record keeps its exact value.
  const std::pair<QSpinBox*, int> numbers[] = {{m_spinPort, int(options.networkPort)},
                                               {m_spinMaxTransfers, int(options.networkMaxTransfers)},
                                               {m_spinTransferSize, int(options.networkTransferSize / kMegabyte)},
                                               {m_spinNodeTimeout, int(options.nodeTimeout)}};
  for (const auto& [spin, value] : numbers)
    if (!is_being_typed(spin)) spin->setValue(value);
  if (!is_being_typed(m_textMulticastGroup)) m_textMulticastGroup->setText(qstring_of(options.networkMulticastGroup));
  // findText() looks for an exact match. A text that is not in the list selects the first entry,
  // so the box may then differ from the record, which stays as it is until the operator picks
  // something.
  auto select = [](QComboBox* box, const QString& text) {
    const int index = box->findText(text);
    box->setCurrentIndex(index >= 0 ? index : 0);
  };
  select(m_comboNetworkMode, qstring_of(NetworkMode_to_string(GridNetworkMode(options.networkMode))));
  select(m_comboTransferMode, qstring_of(NetworkTransferMode_to_string(NetworkTransferMode(options.networkTransferMode))));
  // The discovery mode is stored as its name, unlike the two modes above, which are stored as
  // numbers and need converting first.
  select(m_comboDiscoveryMode, qstring_of(options.networkDiscoveryMode));
}

void NodeDBWidget::updateNetwork() {
  if (m_statusNetwork == nullptr) return;
  AppContext ctx;
  const Network& network = ctx.network();
  const char* text = nullptr;
  const char* picture = nullptr;
  switch (network.status()) {
    case NETWORK_Down:
      text = "Down";
      picture = ":/icons/v4/network.svg";
      break;
    case NETWORK_Up:
      text = "Ready";
      picture = ":/icons/v4/status.svg";
      break;
    case NETWORK_Starting:
      text = "Error";
      picture = ":/icons/v4/status-busy.svg";
      break;
    default:
      break;
  }
  // A status that the switch does not handle leaves the previous text and icon in place.
  if (text != nullptr) {
    m_statusNetwork->setText(QString::fromLatin1(text));
    m_statusIcon->setPixmap(QPixmap(QString::fromLatin1(picture)));
    // A pixmap does not remember where it was loaded from, so the path is kept as a property from
    // which it can be read back.
    m_statusIcon->setProperty("picture", QString::fromLatin1(picture));
  }
  m_statusAddress->setText(qstring_of(network.address()));
  m_statusPort->setText(network.port() != 0 ? QString::number(network.port()) : QStringLiteral("-"));
  // The list is rebuilt on each call, as the candidate addresses may have changed. The first entry
  // added to an empty box becomes the current one, so if the wanted address is not found below,
  // the box shows the first candidate.
  m_comboNIC->clear();
  for (const String& address : network.candidateAddresses()) m_comboNIC->addItem(qstring_of(address));
  // While the network is up, the address in use counts; otherwise it is the one set in the
  // options.
  const QString current =
      network.status() == NETWORK_Up ? qstring_of(network.address()) : qstring_of(ctx.options().networkAddress);
  const int index = m_comboNIC->findText(current);
  if (index >= 0) m_comboNIC->setCurrentIndex(index);
  updateBandwidth();
}

// The connected and pending counts come from the grid's summary, whereas unresponsive nodes are
// counted here by a walk over the node array. The cost grows with the number of nodes on each
// nodesChanged signal.
void NodeDBWidget::updateNodes() {
  grid_t& grid = AppContext().grid();
  const gridsummary_t* summary = grid_network_summary(grid);
  int unresponsive = 0;
  for (uint64_t i = 0; i < grid.nodes.size; i++) {
    if (grid_node_is_unresponsive(*array_at(grid.nodes, i))) unresponsive++;
  }
  m_statusNodes->setText(tr("%1 connected (%2 pending, %3 unresponsive)")
                             .arg(summary->nodes_connected)
                             .arg(summary->nodes_pending)
                             .arg(unresponsive));
}

void NodeDBWidget::updateCameras() {
  const gridsummary_t* summary = grid_network_summary(AppContext().grid());
  m_statusCameras->setText(tr("%1 connected (%2 available, %3 lost)")
                               .arg(summary->cameras_connected)
                               .arg(summary->cameras_attached)
                               .arg(summary->cameras_lost));
}

void NodeDBWidget::updateBandwidth() {
  const gridsummary_t* summary = grid_network_summary(AppContext().grid());
  const double in = summary->mbps_in;
  const double out = summary->mbps_out;
  // The sum is formed before rounding, so the parts need not add up on screen: 0.004 in and 0.004
  // out read "0.01 MB/sec (0.00 in, 0.00 out)".
  m_statusBandwidth->setText(
      tr("%1 MB/sec (%2 in, %3 out)").arg(in + out, 0, 'f', 2).arg(in, 0, 'f', 2).arg(out, 0, 'f', 2));
}

void NodeDBWidget::updateTransfers() {
  grid_t& grid = AppContext().grid();
  const gridsummary_t* summary = grid_network_summary(grid);
  // With 12 transfers in total and 9 done, 3 are pending and the bar is shown. A difference of
  // zero or less counts as idle and hides it.
  const int32_t queued = summary->transfers_total - summary->transfers_done;
  if (queued > 0) {
    m_statusTransfers->setText(tr("%1 pending (%2 active)").arg(queued).arg(grid.transfers_active));
    // A progress bar ignores a value outside its range and keeps the old one, so the progress is
    // clamped first: 101 shows as 100 and does not leave the bar where it was.
    m_progressTransfers->setValue(qBound(0, int(grid.transfer_progress), 100));
    m_progressTransfers->show();
  } else {
    m_statusTransfers->setText(QStringLiteral("-"));
    m_progressTransfers->hide();
  }
}

// Takes the whole record to the grid, not a single field. A setter must therefore write its value
// to the record before it calls this.
void NodeDBWidget::applyOptions() {
  AppContext ctx;
  ctx.options().apply(ctx.grid());
}

// Only switching on asks for confirmation. If the operator declines, the record still says off and
// nothing is applied; the box, already ticked by the click, is set back to match. The blocker
// keeps that correction from entering this method a second time.
void NodeDBWidget::enableNetwork(bool enable) {
  Options& options = AppContext().options();
  if (options.enableNetwork == enable) return;
  if (enable && !gui_confirm_network_exposure(this)) {
    const QSignalBlocker blocker(m_checkEnableNetwork);
    m_checkEnableNetwork->setChecked(false);
    return;
  }
  options.enableNetwork = enable;
  applyOptions();
}

void NodeDBWidget::setSendDiscovery(bool enable) {
  Options& options = AppContext().options();
  if (options.networkSendDiscovery == enable) return;
  options.networkSendDiscovery = enable;
  applyOptions();
}

void NodeDBWidget::setIsLiveviewConsumer(bool enable) {
  Options& options = AppContext().options();
  if (options.networkLiveviewConsumer == enable) return;
  options.networkLiveviewConsumer = enable;
  applyOptions();
}

void NodeDBWidget::setNetworkPriorityMode(bool enable) {
  Options& options = AppContext().options();
  if (options.networkPriorityMode == enable) return;
  options.networkPriorityMode = enable;
  applyOptions();
}

// The interface and the port go straight to the network object and not through applyOptions(),
// unlike the other settings of this panel.
void NodeDBWidget::setNIC(const QString& str) { AppContext().network().setInterface(utf8_string(str)); }

void NodeDBWidget::setPort(int port) { AppContext().network().setPort(port); }

// No comparison with the record is needed here, since a spin box emits valueChanged only when its
// value differs from the last one. The same holds for the transfer size and the node timeout.
void NodeDBWidget::setMaxTransfers(int maxTransfers) {
  AppContext().options().networkMaxTransfers = maxTransfers;
  applyOptions();
}

void NodeDBWidget::setTransferSize(int transferSize) {
  // The product is computed as an int. The box ends at 999, which gives 1047527424 and fits below
  // the limit of 2147483647; a maximum of 2048 or more would overflow.
  AppContext().options().networkTransferSize = transferSize * kMegabyte;
  applyOptions();
}

void NodeDBWidget::setNodeTimeout(int nodeTimeout) {
  AppContext().options().nodeTimeout = uint32_t(nodeTimeout);
  applyOptions();
}

// The index is not used because the record holds the mode's name. The group is taken from its
// field as well, so mode and group take effect in one apply. Picking the current entry again also
// gets here and applies the options once more.
void NodeDBWidget::setDiscoveryMode(int) {
  Options& options = AppContext().options();
  options.networkDiscoveryMode = utf8_string(m_comboDiscoveryMode->currentText());
  options.networkMulticastGroup = utf8_string(m_textMulticastGroup->text());
  applyOptions();
}

void NodeDBWidget::setMulticastGroup(const QString& group) {
  AppContext().options().networkMulticastGroup = utf8_string(group);
  applyOptions();
}

void NodeDBWidget::setNetworkMode(const QString& str) {
  Options& options = AppContext().options();
  const uint8_t mode = NetworkMode_from_string(utf8_string(str));
  // textActivated also fires when the operator picks the entry that is already current; this keeps
  // such a choice from applying all the options again.
  if (options.networkMode == mode) return;
  options.networkMode = mode;
  applyOptions();
}

void NodeDBWidget::setTransferMode(const QString& str) {
  Options& options = AppContext().options();
  const uint8_t mode = NetworkTransferMode_from_string(utf8_string(str));
  if (options.networkTransferMode == mode) return;
  options.networkTransferMode = mode;
  applyOptions();
}

// One slot serves the actions of all columns and finds the column through sender(), which is set
// only while a signal is being delivered; a direct call does nothing. Unticking "Latency" arrives
// with the number 9 and hides section 9.
void NodeDBWidget::setColumnVisible(bool visible) {
  auto* action = qobject_cast<QAction*>(sender());
  if (action == nullptr) return;
  header()->setSectionHidden(action->data().toInt(), !visible);
  saveHeaderState();
}

// The saved state covers the widths, order and visibility of the columns as well as the sort
// indicator. It goes into the options record, from which the constructor restores it for the next
// panel.
void NodeDBWidget::saveHeaderState() {
  const QByteArray state = header()->saveState();
  buffer_set_data(AppContext().options().nodedbState, state.constData(), uint64_t(state.size()));
}

// The row count is that of the proxy, so nodes hidden by the filter are left out. tr() replaces %n
// with that count and arg() then fills in %1: 12 rows with 3 selected read "12 node(s), 3
// selected" when no translation is loaded.
void NodeDBWidget::updateSelection() {
  const int shown = m_proxy.rowCount();
  const qsizetype selected = m_table->selectionModel() != nullptr ? m_table->selectionModel()->selectedRows().size() : 0;
  m_labelSelection->setText(tr("%n node(s), %1 selected", "", shown).arg(selected));
}

}  // namespace ob
