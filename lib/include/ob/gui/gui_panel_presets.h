#pragma once
// PresetControls: the camera presets. A placeholder until the panel is built; its slots are
// there so the main window can wire them now.
#include "ob/gui/gui_placeholder.h"

namespace ob {

class PresetControls : public PlaceholderPanel {
  Q_OBJECT

 public:
  explicit PresetControls(QWidget* parent) : PlaceholderPanel("PresetControls", parent) {}
};

}  // namespace ob
