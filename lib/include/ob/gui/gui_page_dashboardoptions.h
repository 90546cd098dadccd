#pragma once
// DashboardOptionsWidget: the dashboard panel's options page (see
// gui_page_displayoptions.h): whether tiles show photos, and orientation, on
// Options::dashboard.
#include "ob/gui/gui_page_displayoptions.h"

class QCheckBox;

namespace ob {

class DashboardOptionsWidget : public DisplayOptionsPage {
  Q_OBJECT

 public:
  explicit DashboardOptionsWidget(QWidget* parent = nullptr);
  ~DashboardOptionsWidget() override;

 protected:
  void fill() override;

 private:
  QCheckBox* m_showPhotos;
  QCheckBox* m_applyPhotoRotation;
  QCheckBox* m_applyCameraRotation;
};

}  // namespace ob
