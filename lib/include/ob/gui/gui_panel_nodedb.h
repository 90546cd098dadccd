#pragma once
// NodeDBWidget: the table of the grid's computers. A placeholder until the panel is built; its slots are
// there so the main window can wire them now.
#include "ob/gui/gui_placeholder.h"

namespace ob {

class NodeDBWidget : public PlaceholderPanel {
  Q_OBJECT

 public:
  explicit NodeDBWidget(QWidget* parent) : PlaceholderPanel("NodeDBWidget", parent) {}
};

}  // namespace ob
