#pragma once
// LoupeWidget: one of the two loupes (index 0 or 1). A placeholder until the
// display layer is built.
#include "ob/gui/gui_placeholder.h"

namespace ob {

class LoupeWidget : public PlaceholderPanel {
  Q_OBJECT

 public:
  LoupeWidget(int index, QWidget* parent) : PlaceholderPanel("LoupeWidget", parent), m_index(index) {}
  int index() const { return m_index; }

 private:
  int m_index;
};

}  // namespace ob
