// Row ids read from the user role of a model index.
#include "ob/gui/gui_modelids.h"

#include <QVariant>

namespace ob {

namespace {

int64_t id_from_index(const QModelIndex& index) {
  if (!index.isValid()) return -1;
  bool ok = false;
  const qlonglong value = index.data(Qt::UserRole).toLongLong(&ok);
  return ok ? value : -1;
}

}  // namespace

BarcodeId barcodeIdFromIndex(const QModelIndex& index) { return BarcodeId(id_from_index(index)); }
CameraId cameraIdFromIndex(const QModelIndex& index) { return CameraId(id_from_index(index)); }
NodeId nodeIdFromIndex(const QModelIndex& index) { return NodeId(id_from_index(index)); }
PhotoId photoIdFromIndex(const QModelIndex& index) { return PhotoId(id_from_index(index)); }

}  // namespace ob
