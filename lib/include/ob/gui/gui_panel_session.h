#pragma once
// SessionWidget: the session name, numbers and barcode field. A placeholder until the panel is built; its slots are
// there so the main window can wire them now.
#include "ob/gui/gui_placeholder.h"

namespace ob {

class SessionWidget : public PlaceholderPanel {
  Q_OBJECT

 public:
  explicit SessionWidget(QWidget* parent) : PlaceholderPanel("SessionWidget", parent) {}

 public slots:
  void focusBarcode() {}
};

}  // namespace ob
