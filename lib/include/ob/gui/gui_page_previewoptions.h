#pragma once
// PreviewOptionsWidget: the preview panel's options page (see
// gui_page_displayoptions.h): automatic viewing of new photos, the display
// background colour (also the clear colour of every drawing panel), the grid
// overlay's colour and size, and orientation, on Options::preview. A colour
// button shows its colour as its face; choosing one opens the colour dialog
// over the main window and reopens the page's menu after it.
#include "ob/gui/gui_page_displayoptions.h"

class QCheckBox;
class QColor;
class QSpinBox;
class QToolButton;
struct color_t;

namespace ob {

class PreviewOptionsWidget : public DisplayOptionsPage {
  Q_OBJECT

 public:
  explicit PreviewOptionsWidget(QWidget* parent = nullptr);
  ~PreviewOptionsWidget() override;

 public slots:
  void selectBackgroundColour();
  void selectGridColour();
  void resetBackgroundColour();
  void resetGridColour();

 protected:
  void fill() override;

 private:
  void chooseColour(color_t& field, QToolButton* button, const QString& title);
  void storeColour(color_t& field, QToolButton* button, const QColor& colour);

  QCheckBox* m_autoViewPhoto;
  QToolButton* m_backgroundColour;
  QToolButton* m_gridColour;
  QSpinBox* m_gridRows;
  QSpinBox* m_gridColumns;
  QCheckBox* m_applyPhotoRotation;
  QCheckBox* m_applyCameraRotation;
};

}  // namespace ob
