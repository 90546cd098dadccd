#pragma once
// CameraDBWidget: the camera table. One row per camera of the grid with its
// identity, state and fifteen properties, filtered by status, group and node;
// the columns shown, their order and widths are kept across runs. Names,
// groups, nodes, trigger indexes and properties are edited in place (the
// properties through CameraDBDelegate's drop-downs); the buttons run the
// clock, format, import and detect commands through the panel's own command
// hub, whose camera selection is the table's (the camera menu, under its
// button and on a right click, acts on it too); a drop-down holds eight
// camera options; a simulated camera can be added from a folder of photos.
#include <QWidget>

#include "ob/core/core_string.h"
#include "ob/gui/gui_camerafilter.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QTableView;
class QToolButton;

namespace ob {

class Actions;
class CameraDBDelegate;
class CameraMenu;

class CameraDBWidget : public QWidget {
  Q_OBJECT

 public:
  explicit CameraDBWidget(QWidget* parent);
  ~CameraDBWidget() override;

  QTableView* table() const { return m_table; }
  FilteredCameraModel* model() { return &m_model; }
  Actions* hub() const { return m_hub; }
  QMenu* columnMenu() const { return m_columnMenu; }
  QMenu* statusMenu() const { return m_statusMenu; }
  CameraMenu* cameraMenu() const { return m_cameraMenu; }

 public slots:
  void setColumnVisible(bool visible);
  void updateSelection();
  void populateOptions();
  void handleOptionsUpdated();
  void addDebugCamera();
  void populateGroupCombo();
  void populateNodeCombo();
  void handleFilterGroupChanged();
  void handleFilterNodeChanged();
  void handleFilterStatusChanged();
  void hideFilters();

 private:
  void buildForm();
  void saveHeaderState();
  void populateFilterCombo(QComboBox* combo, const string_t& stored, bool isGroup);
  void applyFilter(QComboBox* combo, bool isGroup);

  FilteredCameraModel m_model;
  Actions* m_hub = nullptr;
  CameraDBDelegate* m_delegate = nullptr;

  QToolButton* m_buttonOptions = nullptr;
  QPushButton* m_buttonCamera = nullptr;
  QPushButton* m_buttonFormat = nullptr;
  QPushButton* m_buttonImportPhotos = nullptr;
  QPushButton* m_buttonClocks = nullptr;
  QPushButton* m_buttonDetect = nullptr;
  QPushButton* m_buttonAddDebugCamera = nullptr;
  QLabel* m_labelSelection = nullptr;
  QPushButton* m_buttonShowColumns = nullptr;
  QToolButton* m_buttonRefresh = nullptr;
  QToolButton* m_buttonFilters = nullptr;
  QWidget* m_filterBar = nullptr;
  QComboBox* m_comboCameraGroup = nullptr;
  QComboBox* m_comboNode = nullptr;
  QPushButton* m_buttonFilterStatus = nullptr;
  QTableView* m_table = nullptr;
  QWidget* m_optionsPanel = nullptr;
  QCheckBox* m_checkAutoConnect = nullptr;
  QCheckBox* m_checkAutoSynchroniseTime = nullptr;
  QCheckBox* m_checkAutoImport = nullptr;
  QCheckBox* m_checkShowMismatchWarning = nullptr;
  QCheckBox* m_checkShowCameraLostPopup = nullptr;
  QComboBox* m_comboDefaultStorage = nullptr;
  QComboBox* m_comboDefaultControlMode = nullptr;
  QComboBox* m_comboDefaultFocusMode = nullptr;
  QMenu* m_columnMenu = nullptr;
  QMenu* m_statusMenu = nullptr;
  CameraMenu* m_cameraMenu = nullptr;
};

}  // namespace ob
