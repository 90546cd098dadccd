#pragma once
// PreviewWidget: the preview of one photo. A placeholder until the display
// layer is built: it remembers the photo it was asked to show, which the main
// window reads when it closes.
#include "ob/db/schema_records.h"
#include "ob/gui/gui_placeholder.h"

namespace ob {

class PreviewWidget : public PlaceholderPanel {
  Q_OBJECT

 public:
  explicit PreviewWidget(QWidget* parent) : PlaceholderPanel("PreviewWidget", parent) {}
  PhotoId photo() const { return m_photo; }

 public slots:
  void viewPhoto(ob::PhotoId photoId) { m_photo = photoId; }

 private:
  PhotoId m_photo;
};

}  // namespace ob
