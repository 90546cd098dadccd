#pragma once
// The record id behind a table row: every table model of the program (and any
// proxy over one) answers Qt::UserRole with the row's id. These read it back;
// -1 when the row gives none (an invalid index, no data, or a value that is
// not a number).
#include <QModelIndex>

#include "ob/db/schema_records.h"

namespace ob {

BarcodeId barcodeIdFromIndex(const QModelIndex& index);
CameraId cameraIdFromIndex(const QModelIndex& index);
NodeId nodeIdFromIndex(const QModelIndex& index);
PhotoId photoIdFromIndex(const QModelIndex& index);
// The camera presets' table has no id type of its own: the plain row id.
int64_t presetIdFromIndex(const QModelIndex& index);

}  // namespace ob
