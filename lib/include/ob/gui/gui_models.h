#pragma once
// The application-wide table models over barcodes, cameras, nodes and photos,
// and the camera-groups model. The camera and node models are placeholders
// until their database-backed models are built: empty item models with the
// models' class and object names, so that the GUI application owns and hands
// out the objects it will keep.
#include <QStandardItemModel>

#include "ob/gui/gui_barcodemodel.h"
#include "ob/gui/gui_cameragroupsmodel.h"
#include "ob/gui/gui_photomodel.h"

namespace ob {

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

}  // namespace ob
