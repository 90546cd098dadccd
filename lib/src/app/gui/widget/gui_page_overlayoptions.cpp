/*
 * Builds one options page with a switch, two sliders and a review time, and uses it for two blocks
 * of the application's options, the dashboard's and the preview's. The page does not know which
 * block it edits: it calls a function that returns a small struct of references into that block.
 * The handlers write through those references, while fill() and refresh() read through them. Each
 * concrete page only supplies its function and calls finishSetup() once the shared constructor has
 * built and bound the controls.
 */
#include "ob/gui/gui_page_overlayoptions.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QSpinBox>
#include <QVBoxLayout>

#include "gui_page_common.h"
#include "ob/app/app_context.h"
#include "ob/app/app_options.h"

namespace ob {

// Both the page and each handler keep a copy of the accessor, and call it anew for every read or
// write instead of holding on to the references.
OverlayOptionsPage::OverlayOptionsPage(const char* name, bool announce, FieldsOf fields, QWidget* parent)
    : DisplayOptionsPage(announce, parent), m_fields(fields) {
  setObjectName(QString::fromLatin1(name));
  resize(233, 196);
  auto* page = new QVBoxLayout(this);
  m_showLiveview = page_check(this, page, "check_showLiveview", tr("Show Live View Overlay"));

  auto* transparencyGroup = new QGroupBox(tr("Transparency"), this);
  transparencyGroup->setObjectName(QStringLiteral("groupBox"));
  auto* transparencyRow = new QHBoxLayout(transparencyGroup);
  m_transparency = page_slider(transparencyGroup, "slider_overlayTransparency", 0, 100, 100);
  m_transparencyLabel = page_percent_label(transparencyGroup, "label_overlayTransparency");
  transparencyRow->addWidget(m_transparency);
  transparencyRow->addWidget(m_transparencyLabel);
  page->addWidget(transparencyGroup);

  auto* brightnessGroup = new QGroupBox(tr("Brightness Boost"), this);
  brightnessGroup->setObjectName(QStringLiteral("group_brightnessBoost"));
  auto* brightnessRow = new QHBoxLayout(brightnessGroup);
  // Positions 1 to 40 stand for 10 to 400 percent; the handler below multiplies by ten and fill()
  // divides.
  m_brightness = page_slider(brightnessGroup, "slider_brightnessBoost", 1, 40, 10);
  m_brightnessLabel = page_percent_label(brightnessGroup, "label_brightnessBoost");
  brightnessRow->addWidget(m_brightness);
  brightnessRow->addWidget(m_brightnessLabel);
  page->addWidget(brightnessGroup);

  auto* reviewRow = new QHBoxLayout();
  auto* reviewLabel = new QLabel(tr("Photo Review Time:"), this);
  reviewLabel->setObjectName(QStringLiteral("label"));
  reviewLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  m_photoReviewTime = new QSpinBox(this);
  m_photoReviewTime->setObjectName(QStringLiteral("spin_photoReviewTime"));
  m_photoReviewTime->setSuffix(tr(" seconds"));
  // No range is set, so Qt's default of 0 to 99 applies to the seconds.
  m_photoReviewTime->setValue(3);
  m_photoReviewTime->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  reviewRow->addWidget(reviewLabel);
  reviewRow->addWidget(m_photoReviewTime);
  page->addLayout(reviewRow);

  // Bound after the start values are set, so those never reach the options. Assigning to a member
  // of the returned struct changes the option itself, because the member is a reference.
  bind(m_showLiveview, &QCheckBox::toggled, [fields](bool on) { fields().showLiveview = on; });
  bind(m_transparency, &QSlider::valueChanged, [fields](int value) { fields().transparency = value; });
  bind(m_brightness, &QSlider::valueChanged, [fields](int value) { fields().brightness = value * 10; });
  bind(m_photoReviewTime, &QSpinBox::valueChanged, [fields](int value) { fields().photoReviewTime = value; });
}

OverlayOptionsPage::~OverlayOptionsPage() = default;

void OverlayOptionsPage::fill() {
  const Fields o = m_fields();
  m_showLiveview->setChecked(o.showLiveview);
  m_transparency->setValue(o.transparency);
  // Rounds down to a slider step: a stored 155 shows as position 15.
  m_brightness->setValue(o.brightness / 10);
  m_photoReviewTime->setValue(o.photoReviewTime);
}

void OverlayOptionsPage::refresh() {
  // The stored numbers, not the sliders': they may lie between steps.
  const Fields o = m_fields();
  // With a brightness of 155 the label gives 155 although the slider position stands for 150.
  m_transparencyLabel->setText(page_percent(o.transparency));
  m_brightnessLabel->setText(page_percent(o.brightness));
}

namespace {

// Gives differently typed blocks one common shape, provided they use the same four field names.
// The braces fill Fields by position, so the order here must follow the order of its members. The
// block is taken by reference, so the result points into the options and not into a copy.
template <class Block>
OverlayOptionsPage::Fields fieldsOf(Block& block) {
  return {block.showLiveview, block.photoReviewTime, block.liveviewTransparency, block.liveviewBrightness};
}

}  // namespace

// Passes true for announce, where the preview's page passes false.
DashboardLVOptionsWidget::DashboardLVOptionsWidget(QWidget* parent)
    : OverlayOptionsPage("DashboardLVOptionsWidget", true, [] { return fieldsOf(AppContext().options().dashboard); },
                         parent) {
  finishSetup();
}

DashboardLVOptionsWidget::~DashboardLVOptionsWidget() = default;

// The preview redraws from optionsUpdated alone.
PreviewLVOptionsWidget::PreviewLVOptionsWidget(QWidget* parent)
    : OverlayOptionsPage("PreviewLVOptionsWidget", false, [] { return fieldsOf(AppContext().options().preview); },
                         parent) {
  finishSetup();
}

PreviewLVOptionsWidget::~PreviewLVOptionsWidget() = default;

}  // namespace ob
