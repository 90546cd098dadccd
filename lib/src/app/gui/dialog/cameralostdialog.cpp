/*
 * Warns about lost cameras and repeats a sound until the dialog is closed or no lost camera is
 * left. A filtered view of the camera table feeds the list, and its row signals lead to
 * checkConnection, which closes the dialog when the list is empty. The timer starts in show and is
 * stopped on each of the three ways out: accept, reject and checkConnection.
 */
#include "ob/gui/gui_dialog_cameralost.h"

#include <QHeaderView>
#include <QPushButton>

#include "ob/app/app_context.h"
#include "ob/gui/gui_application.h"
#include "ob/gui/gui_cameramodel.h"
#include "ui_cameralostdialog.h"

namespace ob {

CameraLostDialog::CameraLostDialog(QWidget* parent, QAbstractItemModel* cameras)
    : Dialog(parent, "Warning"), m_ui(new Ui::CameraLostDialog), m_model(cameras) {
  m_model.setStatuses({CAMERASTATUS_Lost});
  // With dynamic filtering a camera whose status changes from lost leaves the view, and the
  // resulting rowsRemoved is what lets the dialog close itself.
  m_model.setDynamicSortFilter(true);
  m_model.setSortCaseSensitivity(Qt::CaseSensitive);

  m_ui->setupUi(this);
  // The form names the dialog; the title stays untranslated.
  setWindowTitle(tr("Warning"));
  QTableView* table = m_ui->table;
  table->setModel(&m_model);
  table->setSortingEnabled(true);
  table->sortByColumn(CameraGridModel::Serial, Qt::AscendingOrder);
  table->verticalHeader()->hide();
  table->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  table->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  table->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  table->setAlternatingRowColors(true);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setSelectionMode(QAbstractItemView::ExtendedSelection);
  table->horizontalHeader()->setSectionsMovable(true);
  table->horizontalHeader()->setStretchLastSection(true);
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  // Of the camera table's columns only these four.
  for (int column = 0; column < CameraGridModel::ColumnCount; ++column) table->setColumnHidden(column, true);
  for (int column : {CameraGridModel::Status, CameraGridModel::Name, CameraGridModel::Model, CameraGridModel::Serial})
    table->setColumnHidden(column, false);

  connect(m_ui->button_Close, &QPushButton::clicked, this, &CameraLostDialog::accept);
  connect(&m_model, &QAbstractItemModel::rowsInserted, this, &CameraLostDialog::checkConnection);
  connect(&m_model, &QAbstractItemModel::rowsRemoved, this, &CameraLostDialog::checkConnection);
  if (auto* app = qobject_cast<GUIApplication*>(QCoreApplication::instance()))
    connect(&m_timer, &QTimer::timeout, app, &GUIApplication::playCameraLostSound);
}

CameraLostDialog::~CameraLostDialog() = default;

// The box says "disable" while the option says "show", hence the negation here and in accept. The
// first sound comes one interval after opening.
void CameraLostDialog::show() {
  AppContext ctx;
  if (ctx.isValid()) m_ui->check_DisablePopup->setChecked(!ctx.options().showCameraLostPopup);
  m_ui->button_Close->setFocus(Qt::PopupFocusReason);
  m_timer.start(kSoundIntervalMs);
  QWidget::show();
}

// Stores the popup choice before closing; without a valid context the dialog still closes, and the
// choice is dropped.
void CameraLostDialog::accept() {
  AppContext ctx;
  if (ctx.isValid()) {
    ctx.options().showCameraLostPopup = !m_ui->check_DisablePopup->isChecked();
    ctx.options().apply(ctx.grid());
  }
  m_timer.stop();
  QDialog::accept();
}

// Closes without storing the popup choice.
void CameraLostDialog::reject() {
  m_timer.stop();
  QDialog::reject();
}

void CameraLostDialog::checkConnection() {
  if (m_model.rowCount(QModelIndex()) > 0) return;
  m_timer.stop();
  // Goes past this class's own accept on purpose of effect: closing because the cameras are back
  // does not store a half-made popup choice.
  QDialog::accept();
}

}  // namespace ob
