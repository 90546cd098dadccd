#pragma once
// CameraDBWidget: the camera table. Until the full table is built this stand-in
// lists the database's cameras (status, name, make, model, serial) in a plain
// table that follows every camera row change.
#include "ob/gui/gui_cameralist.h"
#include "ob/gui/gui_placeholder.h"

class QTableView;

namespace ob {

class CameraDBWidget : public PlaceholderPanel {
  Q_OBJECT

 public:
  explicit CameraDBWidget(QWidget* parent);
  CameraListModel* model() { return &m_model; }

 public slots:
  void hideFilters() {}

 private:
  CameraListModel m_model;
  QTableView* m_view = nullptr;
};

}  // namespace ob
