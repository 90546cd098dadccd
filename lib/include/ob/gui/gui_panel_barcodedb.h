#pragma once
// BarcodeDBWidget: the barcode table. A placeholder until the panel is built; its slots are
// there so the main window can wire them now.
#include "ob/gui/gui_placeholder.h"

namespace ob {

class BarcodeDBWidget : public PlaceholderPanel {
  Q_OBJECT

 public:
  explicit BarcodeDBWidget(QWidget* parent) : PlaceholderPanel("BarcodeDBWidget", parent) {}
};

}  // namespace ob
