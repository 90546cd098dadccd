#pragma once
// NodeDBWidget: the "Network" panel. The table of the grid's computers (the
// application's node model behind a FilteredNodeModel) with its column
// chooser, absent-node filter and node commands (through the panel's own
// Actions, whose node selection is the table's); the state of this
// computer's node network and the grid's counts; and a drop-down of this
// computer's network options, each change applied at once (Options::apply;
// port and interface through the node network). Switching the node network
// on asks first. GUI thread only.
#include <QWidget>

#include "ob/gui/gui_nodemodel.h"

class QCheckBox;
class QComboBox;
class QHeaderView;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableView;
class QToolButton;

namespace ob {

class Actions;

class NodeDBWidget : public QWidget {
  Q_OBJECT

 public:
  explicit NodeDBWidget(QWidget* parent);
  ~NodeDBWidget() override;

  Actions* actions() const { return m_actions; }
  FilteredNodeModel* proxy() { return &m_proxy; }
  QTableView* table() const { return m_table; }
  // The drop-down of settings (taken out of the panel into the Options menu).
  QWidget* optionsPanel() const { return m_optionsPanel; }

 public slots:
  void populateOptions();
  void updateNetwork();
  void updateNodes();
  void updateCameras();
  void updateBandwidth();
  void updateTransfers();
  void enableNetwork(bool enable);
  void setSendDiscovery(bool enable);
  void setIsLiveviewConsumer(bool enable);
  void setNetworkPriorityMode(bool enable);
  void setNIC(const QString& str);
  void setPort(int port);
  void setMaxTransfers(int maxTransfers);
  void setTransferSize(int transferSize);
  void setNodeTimeout(int nodeTimeout);
  void setDiscoveryMode(int index);
  void setMulticastGroup(const QString& group);
  void setNetworkMode(const QString& str);
  void setTransferMode(const QString& str);
  void setColumnVisible(bool visible);
  void updateSelection();

 private:
  void buildForm();
  void buildOptionsPanel();
  void buildMenus();
  void saveHeaderState();
  void applyOptions();
  QHeaderView* header() const;

  FilteredNodeModel m_proxy;
  Actions* m_actions = nullptr;
  QTableView* m_table = nullptr;
  QToolButton* m_buttonOptions = nullptr;
  QPushButton* m_buttonNode = nullptr;
  QPushButton* m_buttonCleanNode = nullptr;
  QPushButton* m_buttonAddNode = nullptr;
  QPushButton* m_buttonCancelTransfers = nullptr;
  QLabel* m_labelSelection = nullptr;
  QCheckBox* m_checkShowAbsent = nullptr;
  QPushButton* m_buttonShowColumns = nullptr;
  QToolButton* m_buttonRefresh = nullptr;
  QLabel* m_statusIcon = nullptr;
  QLabel* m_statusNetwork = nullptr;
  QLabel* m_statusAddress = nullptr;
  QLabel* m_statusPort = nullptr;
  QLabel* m_statusNodes = nullptr;
  QLabel* m_statusCameras = nullptr;
  QLabel* m_statusBandwidth = nullptr;
  QLabel* m_statusTransfers = nullptr;
  QProgressBar* m_progressTransfers = nullptr;
  QWidget* m_optionsPanel = nullptr;
  QCheckBox* m_checkLiveviewConsumer = nullptr;
  QCheckBox* m_checkPriorityMode = nullptr;
  QComboBox* m_comboNetworkMode = nullptr;
  QComboBox* m_comboTransferMode = nullptr;
  QCheckBox* m_checkEnableNetwork = nullptr;
  QCheckBox* m_checkSendDiscovery = nullptr;
  QComboBox* m_comboNIC = nullptr;
  QSpinBox* m_spinPort = nullptr;
  QComboBox* m_comboDiscoveryMode = nullptr;
  QLineEdit* m_textMulticastGroup = nullptr;
  QSpinBox* m_spinMaxTransfers = nullptr;
  QSpinBox* m_spinTransferSize = nullptr;
  QSpinBox* m_spinNodeTimeout = nullptr;
  QMenu* m_columnsMenu = nullptr;
  QMenu* m_cleanMenu = nullptr;
};

}  // namespace ob
