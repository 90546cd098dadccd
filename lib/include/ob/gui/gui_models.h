#pragma once
// The application-wide table models over barcodes, cameras, nodes and photos,
// and the camera-groups model. Placeholders until the database-backed models
// are built: empty item models with the models' class and object names, so
// that the GUI application owns and hands out the objects it will keep.
#include <QStandardItemModel>

namespace ob {

class BarcodeGridModel : public QStandardItemModel {
  Q_OBJECT

 public:
  explicit BarcodeGridModel(QObject* parent = nullptr) : QStandardItemModel(parent) {
    setObjectName(QStringLiteral("BarcodeGridModel"));
    setProperty("placeholder", true);
  }
};

class CameraGridModel : public QStandardItemModel {
  Q_OBJECT

 public:
  explicit CameraGridModel(QObject* parent = nullptr) : QStandardItemModel(parent) {
    setObjectName(QStringLiteral("CameraGridModel"));
    setProperty("placeholder", true);
  }
};

class NodeGridModel : public QStandardItemModel {
  Q_OBJECT

 public:
  explicit NodeGridModel(QObject* parent = nullptr) : QStandardItemModel(parent) {
    setObjectName(QStringLiteral("NodeGridModel"));
    setProperty("placeholder", true);
  }
};

class PhotoGridModel : public QStandardItemModel {
  Q_OBJECT

 public:
  explicit PhotoGridModel(QObject* parent = nullptr) : QStandardItemModel(parent) {
    setObjectName(QStringLiteral("PhotoGridModel"));
    setProperty("placeholder", true);
  }
};

class CameraGroupsModel : public QStandardItemModel {
  Q_OBJECT

 public:
  explicit CameraGroupsModel(QObject* parent = nullptr) : QStandardItemModel(parent) {
    setObjectName(QStringLiteral("CameraGroupsModel"));
    setProperty("placeholder", true);
  }
};

}  // namespace ob
