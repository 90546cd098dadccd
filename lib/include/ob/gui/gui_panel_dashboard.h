#pragma once
// DashboardWidget: the dashboard of live-view tiles. A placeholder until the panel is built; its slots are
// there so the main window can wire them now.
#include "ob/gui/gui_placeholder.h"

namespace ob {

class DashboardWidget : public PlaceholderPanel {
  Q_OBJECT

 public:
  explicit DashboardWidget(QWidget* parent) : PlaceholderPanel("DashboardWidget", parent) {}

 public slots:
  void hideFilters() {}
};

}  // namespace ob
