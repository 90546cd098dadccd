#pragma once
// BackupWidget: the backup panel. A placeholder until the panel is built; its slots are
// there so the main window can wire them now.
#include "ob/gui/gui_placeholder.h"

namespace ob {

class BackupWidget : public PlaceholderPanel {
  Q_OBJECT

 public:
  explicit BackupWidget(QWidget* parent) : PlaceholderPanel("BackupWidget", parent) {}
};

}  // namespace ob
