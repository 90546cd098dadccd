// The stand-in dashboard: one tile per camera.
#include "ob/gui/gui_panel_dashboard.h"

#include <QIdentityProxyModel>
#include <QListView>
#include <QVBoxLayout>

namespace ob {

namespace {

// A tile's text: the camera's name (make and model when it has none) over its status.
class TileModel : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;
  // The list shows a single column, so the other columns are read straight from the source row.
  // With column 1 empty, "A" and "B" in columns 2 and 3, "Ready" in 4 and "7" in 0, the tile reads
  // "A B", "Ready" and "7" on three lines.
  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole) return QIdentityProxyModel::data(index, role);
    const QAbstractItemModel* src = sourceModel();
    const int row = mapToSource(index).row();
    auto text = [&](int column) { return src->index(row, column).data().toString(); };
    QString name = text(1);
    if (name.isEmpty()) name = text(2) + QLatin1Char(' ') + text(3);
    return name + QLatin1Char('\n') + text(4) + QLatin1Char('\n') + text(0);
  }
};

}  // namespace

DashboardWidget::DashboardWidget(QWidget* parent) : PlaceholderPanel("DashboardWidget", parent) {
  auto* tiles = new TileModel(this);
  tiles->setSourceModel(&m_model);
  m_view = new QListView(this);
  m_view->setObjectName(QStringLiteral("tiles"));
  m_view->setViewMode(QListView::IconMode);
  m_view->setResizeMode(QListView::Adjust);
  m_view->setMovement(QListView::Static);
  m_view->setGridSize(QSize(160, 80));
  // Lets the view measure one item for all of them, which fits the fixed grid.
  m_view->setUniformItemSizes(true);
  m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_view->setModel(tiles);
  layout()->addWidget(m_view, 1);
}

QSize DashboardWidget::minimumSizeHint() const { return QSize(560, 360); }

// Reads through the view's model, which is the TileModel, so the strings are the composed ones on
// screen and not the camera list's first column.
QStringList DashboardWidget::tiles() const {
  QStringList list;
  const QAbstractItemModel* model = m_view->model();
  for (int row = 0; row < model->rowCount(); ++row) list << model->index(row, 0).data().toString();
  return list;
}

}  // namespace ob
