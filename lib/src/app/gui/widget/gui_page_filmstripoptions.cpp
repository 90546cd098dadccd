/*
 * Builds the filmstrip's options page and ties its controls to the filmstrip block of the
 * application options. Handlers write single fields, fill() shows the stored values and refresh()
 * enables the size slider according to the layout mode. finishSetup() ends the constructor because
 * it runs both fill() and refresh(), which use the controls made before it.
 */
#include "ob/gui/gui_page_filmstripoptions.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include "gui_page_common.h"
#include "ob/app/app_context.h"
#include "ob/app/app_options.h"

namespace ob {

namespace {

FilmstripOptions& filmstrip_block() { return AppContext().options().filmstrip; }

// The slider's two ends: 1 (small thumbnails) is the most columns.
constexpr int kMinSlider = 1;
constexpr int kMaxSlider = 16;
// Mirrors the range, so slider 1 gives 16 columns, 8 gives 9 and 16 gives 1. The formula is its
// own inverse, which lets fill() use it to turn columns back into a slider position. A stored 20
// gives -3, which the slider shows as 1.
int columnsFromSlider(int value) { return kMinSlider + kMaxSlider - value; }

}  // namespace

FilmstripOptionsWidget::FilmstripOptionsWidget(QWidget* parent) : DisplayOptionsPage(true, parent) {
  setObjectName(QStringLiteral("FilmstripOptionsWidget"));
  resize(302, 180);
  auto* page = new QVBoxLayout(this);
  auto* layoutGroup = new QGroupBox(tr("Layout"), this);
  layoutGroup->setObjectName(QStringLiteral("groupBox_layout"));
  auto* form = new QFormLayout(layoutGroup);
  m_layoutMode = new QComboBox(layoutGroup);
  m_layoutMode->setObjectName(QStringLiteral("combo_layoutMode"));
  // Plain names in the order of the values: the index is the mode.
  for (const char* mode :
       {QT_TR_NOOP("Automatic"), QT_TR_NOOP("Horizontal"), QT_TR_NOOP("Vertical"), QT_TR_NOOP("Grid")})
    m_layoutMode->addItem(tr(mode));
  auto* modeLabel = new QLabel(tr("Layout Mode:"), layoutGroup);
  modeLabel->setObjectName(QStringLiteral("label_layoutMode"));
  form->addRow(modeLabel, m_layoutMode);
  // The 8 is only a starting position; fill() replaces it before the constructor ends.
  m_gridColumns = page_slider(layoutGroup, "slider_gridColumns", kMinSlider, kMaxSlider, 8);
  m_gridColumnsLabel = new QLabel(tr("Thumbnail Size:"), layoutGroup);
  m_gridColumnsLabel->setObjectName(QStringLiteral("label_gridColumns"));
  form->addRow(m_gridColumnsLabel, m_gridColumns);
  page->addWidget(layoutGroup);

  auto* uiGroup = new QGroupBox(tr("UI"), this);
  uiGroup->setObjectName(QStringLiteral("groupBox_ui"));
  auto* uiLayout = new QVBoxLayout(uiGroup);
  m_showDetails = page_check(uiGroup, uiLayout, "check_showDetails", tr("Show Photo details"));
  page->addWidget(uiGroup);

  const PageOrientationBoxes orientation = page_orientation_group(this, page, "groupBox_4");
  m_applyPhotoRotation = orientation.photoRotation;
  m_applyCameraRotation = orientation.cameraRotation;

  bind(m_layoutMode, &QComboBox::currentIndexChanged, [](int index) {
    // An index of -1 means that nothing is selected and must not be stored, as the cast would turn
    // it into 255.
    if (index >= 0) filmstrip_block().layoutMode = uint8_t(index);
  });
  bind(m_gridColumns, &QSlider::valueChanged, [](int value) { filmstrip_block().gridColumns = columnsFromSlider(value); });
  bind(m_showDetails, &QCheckBox::toggled, [](bool on) { filmstrip_block().showDetails = on; });
  bind(m_applyPhotoRotation, &QCheckBox::toggled, [](bool on) { filmstrip_block().applyPhotoRotation = on; });
  bind(m_applyCameraRotation, &QCheckBox::toggled, [](bool on) { filmstrip_block().applyCameraRotation = on; });
  finishSetup();
}

FilmstripOptionsWidget::~FilmstripOptionsWidget() = default;

void FilmstripOptionsWidget::fill() {
  const FilmstripOptions& o = filmstrip_block();
  // A stored mode without an entry selects nothing: with four entries, 3 shows the last one and 7
  // gives -1.
  m_layoutMode->setCurrentIndex(o.layoutMode < m_layoutMode->count() ? int(o.layoutMode) : -1);
  // Out of range shows clamped by the slider, and stays stored.
  m_gridColumns->setValue(columnsFromSlider(o.gridColumns));
  m_showDetails->setChecked(o.showDetails);
  m_applyPhotoRotation->setChecked(o.applyPhotoRotation);
  m_applyCameraRotation->setChecked(o.applyCameraRotation);
}

// Runs after each fill and again from written(), so the slider follows the mode as it changes.
void FilmstripOptionsWidget::refresh() {
  // Only the automatic and grid layouts have a size to choose.
  const int mode = m_layoutMode->currentIndex();
  // These are positions in the combo box, so a mode inserted before the last entry would shift
  // them. With nothing selected the slider is disabled as well.
  const bool sized = mode == 0 || mode == 3;
  m_gridColumns->setEnabled(sized);
  m_gridColumnsLabel->setEnabled(sized);
}

}  // namespace ob
