#pragma once
// The live-view overlay pages of the dashboard and the preview panels (see
// gui_page_displayoptions.h), one form on two records: whether live view is
// drawn over the photos, its transparency, its brightness boost (in steps of
// ten per cent; a stored value between the steps shows on the slider's
// nearest lower step and in the label as stored, and stays until the slider
// moves) and how long a new photo is reviewed. DashboardLVOptionsWidget edits
// Options::dashboard and announces its edits with optionsChanged;
// PreviewLVOptionsWidget edits Options::preview and only emits optionsUpdated.
#include <cstdint>

#include "ob/gui/gui_page_displayoptions.h"

class QCheckBox;
class QLabel;
class QSlider;
class QSpinBox;

namespace ob {

class OverlayOptionsPage : public DisplayOptionsPage {
  Q_OBJECT

 public:
  ~OverlayOptionsPage() override;

  // The four fields of the record a page edits.
  struct Fields {
    bool& showLiveview;
    int32_t& photoReviewTime;
    int32_t& transparency;
    int32_t& brightness;
  };
  using FieldsOf = Fields (*)();

 protected:
  OverlayOptionsPage(const char* name, bool announce, FieldsOf fields, QWidget* parent);
  void fill() override;
  void refresh() override;

 private:
  FieldsOf m_fields;
  QCheckBox* m_showLiveview;
  QSlider* m_transparency;
  QLabel* m_transparencyLabel;
  QSlider* m_brightness;
  QLabel* m_brightnessLabel;
  QSpinBox* m_photoReviewTime;
};

class DashboardLVOptionsWidget : public OverlayOptionsPage {
  Q_OBJECT

 public:
  explicit DashboardLVOptionsWidget(QWidget* parent = nullptr);
  ~DashboardLVOptionsWidget() override;
};

class PreviewLVOptionsWidget : public OverlayOptionsPage {
  Q_OBJECT

 public:
  explicit PreviewLVOptionsWidget(QWidget* parent = nullptr);
  ~PreviewLVOptionsWidget() override;
};

}  // namespace ob
