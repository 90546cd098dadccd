// The cameras of the database as plain rows.
#include "ob/gui/gui_cameralist.h"

#include <algorithm>

#include "ob/db/schema_context.h"
#include "ob/gui/gui_application.h"

namespace ob {

namespace {

QString text_of(const string_t& s) { return QString::fromUtf8(string_cstr(s)); }

// Items are editable by default; with the flag cleared, a view opens no editor on text that the
// next rebuild would discard.
QStandardItem* plain_item(const QString& text) {
  auto* item = new QStandardItem(text);
  item->setEditable(false);
  return item;
}

}  // namespace

CameraListModel::CameraListModel(QObject* parent) : QStandardItemModel(parent) {
  // Without the application object the list is filled once below and then stays as it is.
  if (GUIApplication* app = GUIApplication::current()) {
    // The signal's id is dropped: each changed row rebuilds the whole table, so an insert of three
    // cameras runs three refreshes.
    connect(app, &GUIApplication::cameraInserted, this, &CameraListModel::refresh);
    connect(app, &GUIApplication::cameraUpdated, this, &CameraListModel::refresh);
    connect(app, &GUIApplication::cameraDeleted, this, &CameraListModel::refresh);
  }
  refresh();
}

void CameraListModel::refresh() {
  // This drops the header labels along with the rows, so they are set again afterwards. Views lose
  // their selection and current index too.
  clear();
  setHorizontalHeaderLabels({tr("Status"), tr("Name"), tr("Make"), tr("Model"), tr("Serial")});
  SchemaContext schema(true);
  // With no open database the table keeps its headers and has no rows.
  if (!schema.isOpen()) return;
  std::vector<CameraId> ids = schema.findAllCameraIds();
  // Ordered by id, so cameras keep their relative order from one rebuild to the next.
  std::sort(ids.begin(), ids.end());
  for (const CameraId id : ids) {
    const CameraRecord camera = schema.getCamera(id);
    if (!camera.id.isValid()) continue;
    const CameraModelRecord model = schema.findCameraModelByCameraId(id);
    const CameraMetadataRecord meta = schema.findCameraMetadataByCameraId(id);
    QList<QStandardItem*> row;
    row << plain_item(text_of(CameraStatus_to_string(camera.status))) << plain_item(text_of(meta.name))
        << plain_item(text_of(model.make)) << plain_item(text_of(model.model))
        << plain_item(text_of(camera.serial_number));
    // The row's id in the user role, as every table model of the program gives it.
    for (QStandardItem* item : row) item->setData(QVariant::fromValue<qlonglong>(id.value), Qt::UserRole);
    // The model takes ownership of the row's items here.
    appendRow(row);
  }
}

}  // namespace ob
