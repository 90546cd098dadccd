// The stand-in camera table: the camera list in a plain table view.
#include "ob/gui/gui_panel_cameradb.h"

#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>

namespace ob {

CameraDBWidget::CameraDBWidget(QWidget* parent) : PlaceholderPanel("CameraDBWidget", parent) {
  m_view = new QTableView(this);
  m_view->setObjectName(QStringLiteral("tableView"));
  m_view->setModel(&m_model);
  m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_view->verticalHeader()->hide();
  m_view->horizontalHeader()->setStretchLastSection(true);
  layout()->addWidget(m_view, 1);
}

}  // namespace ob
