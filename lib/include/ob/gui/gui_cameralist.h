#pragma once
// CameraListModel: the database's cameras as a plain item model (status,
// name, make, model, serial; the camera id in the user role of each row),
// read again whenever the GUI application reports a camera row inserted,
// updated or deleted. What the stand-ins of the camera table and the
// dashboard show until the database-backed models are built.
#include <QStandardItemModel>

namespace ob {

class CameraListModel : public QStandardItemModel {
  Q_OBJECT

 public:
  explicit CameraListModel(QObject* parent = nullptr);

 public slots:
  // Reads every camera row again, in id order.
  void refresh();
};

}  // namespace ob
