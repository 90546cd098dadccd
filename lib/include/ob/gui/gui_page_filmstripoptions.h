#pragma once
// FilmstripOptionsWidget: the filmstrip panel's options page (see
// gui_page_displayoptions.h): layout mode, thumbnail size (the slider runs
// against the column count: right is bigger thumbnails, fewer columns), photo
// details and orientation, on Options::filmstrip. The size is enabled only for
// the Automatic and Grid layouts. A stored mode outside the four leaves the
// combo empty and is kept until the operator picks one.
#include "ob/gui/gui_page_displayoptions.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QSlider;

namespace ob {

class FilmstripOptionsWidget : public DisplayOptionsPage {
  Q_OBJECT

 public:
  explicit FilmstripOptionsWidget(QWidget* parent = nullptr);
  ~FilmstripOptionsWidget() override;

 protected:
  void fill() override;
  void refresh() override;

 private:
  QComboBox* m_layoutMode;
  QSlider* m_gridColumns;
  QLabel* m_gridColumnsLabel;
  QCheckBox* m_showDetails;
  QCheckBox* m_applyPhotoRotation;
  QCheckBox* m_applyCameraRotation;
};

}  // namespace ob
