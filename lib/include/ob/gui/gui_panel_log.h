#pragma once
// LogWidget: the log. A placeholder until the panel is built; its slots are
// there so the main window can wire them now.
#include "ob/gui/gui_placeholder.h"

namespace ob {

class LogWidget : public PlaceholderPanel {
  Q_OBJECT

 public:
  explicit LogWidget(QWidget* parent) : PlaceholderPanel("LogWidget", parent) {}
};

}  // namespace ob
