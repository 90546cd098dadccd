#pragma once
// DashboardWidget: the dashboard of live-view tiles. Until the display layer
// is built this stand-in shows one tile per camera of the database with its
// name (or make and model) and status, following every camera row change.
#include "ob/gui/gui_cameralist.h"
#include "ob/gui/gui_placeholder.h"

class QListView;

namespace ob {

class DashboardWidget : public PlaceholderPanel {
  Q_OBJECT

 public:
  explicit DashboardWidget(QWidget* parent);
  QSize minimumSizeHint() const override;
  CameraListModel* model() { return &m_model; }
  // The text of each tile, in order.
  QStringList tiles() const;

 public slots:
  void hideFilters() {}

 private:
  CameraListModel m_model;
  QListView* m_view = nullptr;
};

}  // namespace ob
