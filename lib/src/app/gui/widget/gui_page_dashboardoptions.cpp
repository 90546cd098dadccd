/*
 * Builds the dashboard's options page, whose three check boxes write straight into the dashboard
 * block of the application options. The constructor creates the boxes, binds each to its field and
 * calls finishSetup() last, because that call already runs fill() and needs the boxes to exist.
 */
#include "ob/gui/gui_page_dashboardoptions.h"

#include <QGroupBox>
#include <QVBoxLayout>

#include "gui_page_common.h"
#include "ob/app/app_context.h"
#include "ob/app/app_options.h"

namespace ob {

namespace {

// Looked up at each use, so the handlers hold no reference between events.
DashboardOptions& block() { return AppContext().options().dashboard; }

}  // namespace

DashboardOptionsWidget::DashboardOptionsWidget(QWidget* parent) : DisplayOptionsPage(true, parent) {
  setObjectName(QStringLiteral("DashboardOptionsWidget"));
  resize(302, 120);
  auto* page = new QVBoxLayout(this);
  auto* uiGroup = new QGroupBox(tr("UI"), this);
  uiGroup->setObjectName(QStringLiteral("groupBox_2"));
  auto* uiLayout = new QVBoxLayout(uiGroup);
  m_showPhotos = page_check(uiGroup, uiLayout, "check_showPhotos", tr("Show Photos"));
  page->addWidget(uiGroup);
  const PageOrientationBoxes orientation = page_orientation_group(this, page, "groupBox");
  m_applyPhotoRotation = orientation.photoRotation;
  m_applyCameraRotation = orientation.cameraRotation;

  bind(m_showPhotos, &QCheckBox::toggled, [](bool on) { block().showPhotos = on; });
  bind(m_applyPhotoRotation, &QCheckBox::toggled, [](bool on) { block().applyPhotoRotation = on; });
  bind(m_applyCameraRotation, &QCheckBox::toggled, [](bool on) { block().applyCameraRotation = on; });
  finishSetup();
}

DashboardOptionsWidget::~DashboardOptionsWidget() = default;

void DashboardOptionsWidget::fill() {
  // populateOptions() calls this with the signals of m_controls blocked, so that showing a stored
  // value does not count as a change by the user.
  const DashboardOptions& o = block();
  m_showPhotos->setChecked(o.showPhotos);
  m_applyPhotoRotation->setChecked(o.applyPhotoRotation);
  m_applyCameraRotation->setChecked(o.applyCameraRotation);
}

}  // namespace ob
