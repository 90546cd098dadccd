#pragma once
// CameraGroupsModel: the camera group names in use (every distinct, non-empty
// group_name of camera_metadata, in the database's byte order), one per row;
// the item list of the camera-group combo boxes. It does not listen to the
// change radio: whoever learns of camera metadata changes (the GUI application's
// per-row signals) connects them to rescanData, which re-reads the list and
// resets the model only when the list really changed.
#include <QStringListModel>

#include "ob/db/db_statement.h"

namespace ob {

class CameraGroupsModel : public QStringListModel {
  Q_OBJECT

 public:
  // Reads the list at once on the calling thread's database connection.
  explicit CameraGroupsModel(QObject* parent = nullptr);
  ~CameraGroupsModel() override;

 public slots:
  void rescanData();

 private:
  DbStatement m_selectGroupNames;
};

}  // namespace ob
