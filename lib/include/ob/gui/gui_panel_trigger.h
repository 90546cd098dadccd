#pragma once
// TriggerControls: the trigger and latch controls. A placeholder until the panel is built; its slots are
// there so the main window can wire them now.
#include "ob/gui/gui_placeholder.h"

namespace ob {

class TriggerControls : public PlaceholderPanel {
  Q_OBJECT

 public:
  explicit TriggerControls(QWidget* parent) : PlaceholderPanel("TriggerControls", parent) {}
};

}  // namespace ob
