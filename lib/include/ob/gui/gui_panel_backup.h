#pragma once
// BackupWidget: the backup panel. It lists the photos taking part in backup
// (on the camera or the local disk, saved, not hidden, with a backup status)
// with that status and the photo menu of its rows, counts them, starts a
// backup of every photo, cancels the pending ones, opens the backup folder
// and edits the three backup options. The folder typed in takes effect when
// the typing is finished (Enter or focus leaving), never with each keystroke,
// and only when the folder check takes it (its refusal shows under the
// field). The cause of the latest failed backup shows under the counts.
#include <QWidget>

#include "ob/core/core_config.h"
#include "ob/gui/gui_photofilter.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QToolButton;

namespace ob {

class Actions;
class PhotoMenu;

class BackupWidget : public QWidget {
  Q_OBJECT

 public:
  explicit BackupWidget(QWidget* parent);
  ~BackupWidget() override;

  QTableView* table() const { return m_table; }
  Actions* hub() const { return m_hub; }
  // The context menu of the table's photos.
  PhotoMenu* photoMenu() const { return m_photoMenu; }

 public slots:
  void populateOptions();
  void commitOptions();
  void checkStatus();
  // Backup Now: every photo, once a valid backup folder is set; without one
  // the status line says so and nothing is queued.
  void backupNow();
  void browseBackupPath();
  void selectBackupPath();

 private:
  void buildForm();
  // The reason under the folder field (empty: none), the drop-down refitted.
  void showRefusal(const QString& refusal);

  FilteredPhotoModel m_model;
  Actions* m_hub = nullptr;
  PhotoMenu* m_photoMenu = nullptr;
  Version m_optionsStamp;
  bool m_noFolder = false;  // Backup Now found no valid backup folder

  QToolButton* m_buttonOptions = nullptr;
  QPushButton* m_buttonBackupNow = nullptr;
  QPushButton* m_buttonCancelBackup = nullptr;
  QPushButton* m_buttonBrowse = nullptr;
  QLabel* m_labelStatus = nullptr;
  QLabel* m_labelFailure = nullptr;  // the cause of the latest failed backup
  QLabel* m_labelRefusal = nullptr;  // why the folder typed was not taken
  QToolButton* m_buttonRefresh = nullptr;
  QTableView* m_table = nullptr;
  QWidget* m_optionsPanel = nullptr;
  QCheckBox* m_checkAutoBackup = nullptr;
  QCheckBox* m_checkOverwriteBackup = nullptr;
  QLineEdit* m_textBackupPath = nullptr;
  QPushButton* m_buttonSelect = nullptr;
};

}  // namespace ob
