#pragma once
// CameraDBWidget: the camera table. Until the full table is built this stand-in
// lists the database's cameras (name, make and model, serial, status) in a
// plain table, and reloads the list whenever the GUI application reports a
// camera row inserted, updated or deleted.
#include <QStandardItemModel>

#include "ob/gui/gui_placeholder.h"

class QTableView;

namespace ob {

class CameraDBWidget : public PlaceholderPanel {
  Q_OBJECT

 public:
  explicit CameraDBWidget(QWidget* parent);
  QStandardItemModel* model() { return &m_model; }

 public slots:
  void hideFilters() {}
  // Reads every camera row again.
  void refresh();

 private:
  QStandardItemModel m_model;
  QTableView* m_view = nullptr;
};

}  // namespace ob
