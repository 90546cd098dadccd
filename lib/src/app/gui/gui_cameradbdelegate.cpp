// The camera table's editors: property drop-downs that commit a pick only.
#include "ob/gui/gui_cameradbdelegate.h"

#include <QComboBox>

#include "ob/app/app_qtconvert.h"
#include "ob/core/core_stringarray.h"
#include "ob/db/schema_context.h"
#include "ob/gui/gui_actions.h"
#include "ob/gui/gui_application.h"
#include "ob/gui/gui_cameramodel.h"
#include "ob/gui/gui_modelids.h"
#include "ob/mtp/mtp_camera.h"

namespace ob {

namespace {

// Set on a drop-down by the operator's pick: only a picked entry is written.
constexpr char kPicked[] = "obPicked";

}  // namespace

CameraDBDelegate::CameraDBDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

void CameraDBDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
  QStyledItemDelegate::initStyleOption(option, index);
  // All cameras of one model share a name: the row the camera keys act on
  // must be told apart from the selected rows.
  GUIApplication* app = GUIApplication::current();
  const CameraId active = app != nullptr && app->actions() != nullptr ? app->actions()->selectedCamera() : CameraId();
  if (active.isValid() && cameraIdFromIndex(index.siblingAtColumn(0)) == active) option->font.setBold(true);
}

bool CameraDBDelegate::isPropertyColumn(int column) {
  return column >= CameraGridModel::FirstProperty && column <= CameraGridModel::LastProperty;
}

QWidget* CameraDBDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const {
  m_editorFillPending = true;
  if (!isPropertyColumn(index.column())) return QStyledItemDelegate::createEditor(parent, option, index);
  auto* combo = new QComboBox(parent);
  connect(combo, &QComboBox::activated, this, &CameraDBDelegate::closeWidgetEditor);
  return combo;
}

void CameraDBDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  // Filled once per editor: a refresh of the row must not rebuild an open
  // list under the operator's pointer.
  if (!m_editorFillPending) return;
  m_editorFillPending = false;
  const CameraId cameraId = cameraIdFromIndex(index);
  if (!cameraId.isValid()) return;
  SchemaContext schema(true);
  if (!isPropertyColumn(index.column())) {
    QStyledItemDelegate::setEditorData(editor, index);
    return;
  }
  const auto type = static_cast<CameraPropertyType>(CameraGridModel::propertyTypeOfColumn(index.column()));
  const CameraPropertyRecord property = schema.findCameraPropertyByCameraId(cameraId, type);
  auto* combo = qobject_cast<QComboBox*>(editor);
  if (combo == nullptr) return;
  combo->clear();
  const CameraRecord camera = schema.getCamera(cameraId);
  if (!camera.id.isValid() || !CameraStatus_is_connected(camera.status)) {
    combo->setEnabled(false);
    return;
  }
  for (uint64_t i = 0; i < stringarray_size(property.range); ++i)
    combo->addItem(qstring_from_string(stringarray_get(property.range, i)));
  combo->setCurrentIndex(combo->findText(qstring_from_string(property.value), Qt::MatchExactly | Qt::MatchCaseSensitive));
  combo->setEnabled(property.is_writeable);
  combo->showPopup();
}

void CameraDBDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
  if (!isPropertyColumn(index.column())) {
    QStyledItemDelegate::setModelData(editor, model, index);
    return;
  }
  auto* combo = qobject_cast<QComboBox*>(editor);
  // The view also commits when the editor loses focus or the current cell
  // moves; those are not choices and would re-send the shown value.
  if (combo == nullptr || !combo->property(kPicked).toBool()) return;
  combo->setProperty(kPicked, false);
  model->setData(index, combo->currentText(), Qt::EditRole);
}

void CameraDBDelegate::closeWidgetEditor() {
  auto* editor = qobject_cast<QWidget*>(sender());
  if (editor == nullptr) return;
  editor->setProperty(kPicked, true);
  emit commitData(editor);
  emit closeEditor(editor, QAbstractItemDelegate::NoHint);
}

}  // namespace ob
