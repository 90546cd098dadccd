#pragma once
// LiveviewWidget: one of the four live-view panes (index 0 to 3). A
// placeholder until the display layer is built.
#include "ob/gui/gui_placeholder.h"

namespace ob {

class LiveviewWidget : public PlaceholderPanel {
  Q_OBJECT

 public:
  LiveviewWidget(int index, QWidget* parent) : PlaceholderPanel("LiveviewWidget", parent), m_index(index) {}
  int index() const { return m_index; }

 private:
  int m_index;
};

}  // namespace ob
