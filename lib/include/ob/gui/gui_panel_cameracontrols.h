#pragma once
// CameraControls: the selectors of the camera properties. A placeholder until
// the panel is built: each select slot records that it was asked to focus its
// selector, so the window-wide keys can be seen to arrive.
#include <QStringList>

#include "ob/gui/gui_placeholder.h"

namespace ob {

class CameraControls : public PlaceholderPanel {
  Q_OBJECT

 public:
  explicit CameraControls(QWidget* parent) : PlaceholderPanel("CameraControls", parent) {}
  // The select slots called so far, by name, oldest first.
  const QStringList& selected() const { return m_selected; }

 public slots:
  void selectAperture() { m_selected << QStringLiteral("selectAperture"); }
  void selectShutterSpeed() { m_selected << QStringLiteral("selectShutterSpeed"); }
  void selectISO() { m_selected << QStringLiteral("selectISO"); }
  void selectExposure() { m_selected << QStringLiteral("selectExposure"); }
  void selectQuality() { m_selected << QStringLiteral("selectQuality"); }
  void selectMeteringMode() { m_selected << QStringLiteral("selectMeteringMode"); }
  void selectWhiteBalance() { m_selected << QStringLiteral("selectWhiteBalance"); }

 private:
  QStringList m_selected;
};

}  // namespace ob
