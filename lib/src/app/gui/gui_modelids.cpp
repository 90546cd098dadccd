// Row ids read from the user role of a model index.
#include "ob/gui/gui_modelids.h"

#include <QVariant>

namespace ob {

namespace {

// The table models give their typed id; other models (and tests) a number.
template <TableId N>
RecordId<N> id_from_index(const QModelIndex& index) {
  if (!index.isValid()) return RecordId<N>();
  const QVariant value = index.data(Qt::UserRole);
  if (value.metaType() == QMetaType::fromType<RecordId<N>>()) return value.value<RecordId<N>>();
  bool ok = false;
  const qlonglong number = value.toLongLong(&ok);
  return ok ? RecordId<N>(number) : RecordId<N>();
}

}  // namespace

BarcodeId barcodeIdFromIndex(const QModelIndex& index) { return id_from_index<TABLEID_barcodes>(index); }
CameraId cameraIdFromIndex(const QModelIndex& index) { return id_from_index<TABLEID_cameras>(index); }
NodeId nodeIdFromIndex(const QModelIndex& index) { return id_from_index<TABLEID_nodes>(index); }
PhotoId photoIdFromIndex(const QModelIndex& index) { return id_from_index<TABLEID_photos>(index); }
int64_t presetIdFromIndex(const QModelIndex& index) { return id_from_index<TABLEID_camera_presets>(index).value; }

}  // namespace ob
