#pragma once
// PresetControls: the "Presets" panel. The stored camera presets by name
// (case-sensitive order) in a combo box, the chosen one's fourteen settings
// in a grid (a setting it leaves alone greyed), Apply (also picking an entry)
// to send them to the selected cameras through the application's Actions,
// and Remove. A preset that becomes current without the operator's choice
// (added, or changed elsewhere) is shown, never applied. GUI thread only.
#include <QList>
#include <QSortFilterProxyModel>
#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace ob {

class AddPresetDialog;
class CameraPresetsModel;

class PresetControls : public QWidget {
  Q_OBJECT

 public:
  explicit PresetControls(QWidget* parent);
  ~PresetControls() override;

  static constexpr int kSettings = 14;
  QSortFilterProxyModel* proxy() const { return m_proxy; }

 public slots:
  // Opens the add-preset dialog on the selected camera's settings.
  void addCameraPreset();
  void applyCameraPreset();
  void deleteCameraPreset();
  void activateCameraPreset(int index);
  void updateCameraPreset(int index);
  void updateCameraPresetRow(const QModelIndex& parent, int first, int last);
  void updateCameraPresetData(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles);

 private:
  void updateButtons();
  // The proxy row of a preset id; -1 when it is not listed.
  int rowOfPreset(qint64 id) const;

  QComboBox* m_combo = nullptr;
  QPushButton* m_buttonAdd = nullptr;
  QPushButton* m_buttonRemove = nullptr;
  QPushButton* m_buttonApply = nullptr;
  QGroupBox* m_groupSettings = nullptr;
  CameraPresetsModel* m_model = nullptr;
  QSortFilterProxyModel* m_proxy = nullptr;
  AddPresetDialog* m_addDialog = nullptr;  // made at the first Add
  QLabel* m_names[kSettings] = {};
  QLabel* m_values[kSettings] = {};
  qint64 m_currentId = -1;  // the preset shown, kept through refreshes of every row
};

}  // namespace ob
