#pragma once
// PhotoDBWidget: the photo table. A placeholder until the panel is built; its slots are
// there so the main window can wire them now.
#include "ob/gui/gui_placeholder.h"

namespace ob {

class PhotoDBWidget : public PlaceholderPanel {
  Q_OBJECT

 public:
  explicit PhotoDBWidget(QWidget* parent) : PlaceholderPanel("PhotoDBWidget", parent) {}

 public slots:
  void hideFilters() {}
};

}  // namespace ob
