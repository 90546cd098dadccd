#pragma once
// FilmstripWidget: the filmstrip of recent photos. A placeholder until the panel is built; its slots are
// there so the main window can wire them now.
#include "ob/gui/gui_placeholder.h"

namespace ob {

class FilmstripWidget : public PlaceholderPanel {
  Q_OBJECT

 public:
  explicit FilmstripWidget(QWidget* parent) : PlaceholderPanel("FilmstripWidget", parent) {}

 public slots:
  void hideFilters() {}
};

}  // namespace ob
