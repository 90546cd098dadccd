// The camera list of the stand-in camera table.
#include "ob/gui/gui_panel_cameradb.h"

#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "ob/db/schema_context.h"
#include "ob/gui/gui_application.h"

namespace ob {

namespace {

QString text_of(const string_t& s) { return QString::fromUtf8(string_cstr(s)); }

QStandardItem* plain_item(const QString& text) {
  auto* item = new QStandardItem(text);
  item->setEditable(false);
  return item;
}

}  // namespace

CameraDBWidget::CameraDBWidget(QWidget* parent) : PlaceholderPanel("CameraDBWidget", parent) {
  m_model.setHorizontalHeaderLabels({tr("Status"), tr("Name"), tr("Make"), tr("Model"), tr("Serial")});
  m_view = new QTableView(this);
  m_view->setObjectName(QStringLiteral("tableView"));
  m_view->setModel(&m_model);
  m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_view->verticalHeader()->hide();
  m_view->horizontalHeader()->setStretchLastSection(true);
  layout()->addWidget(m_view, 1);
  if (GUIApplication* app = GUIApplication::current()) {
    connect(app, &GUIApplication::cameraInserted, this, &CameraDBWidget::refresh);
    connect(app, &GUIApplication::cameraUpdated, this, &CameraDBWidget::refresh);
    connect(app, &GUIApplication::cameraDeleted, this, &CameraDBWidget::refresh);
  }
  refresh();
}

void CameraDBWidget::refresh() {
  m_model.removeRows(0, m_model.rowCount());
  SchemaContext schema(true);
  if (!schema.isOpen()) return;
  std::vector<CameraId> ids = schema.findAllCameraIds();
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
    row.first()->setData(QVariant::fromValue<qlonglong>(id.value), Qt::UserRole);
    m_model.appendRow(row);
  }
}

}  // namespace ob
