// The live-view pane's form, options menu, connections and tool-bar state.
// Its drawing is in gui_panel_liveview_draw.cpp.
#include "ob/gui/gui_panel_liveview.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QMenu>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>

#include "ob/app/app_context.h"
#include "ob/app/app_options.h"
#include "ob/core/core_assert.h"
#include "ob/db/schema_context.h"
#include "ob/gui/gpu_gpu.h"
#include "ob/gui/gpu_tracker.h"
#include "ob/gui/gui_application.h"
#include "ob/gui/gui_page_liveviewoptions.h"
#include "ob/mtp/mtp_camera.h"

namespace ob {

namespace {

// Builds a live-view pane, a tool bar above a drawing area, and keeps that bar in step with the
// selected camera. The constructor creates the form first, then the drawing host and the options
// page, and only then connects them. Clicks go out through m_actions as camera commands, while the
// answers come back as application signals that make the pane read the camera's record again and
// ask for a repaint. The options page decides which camera is selected. The destructor gives back
// the overlay and detaches the host before the form is deleted.
QToolButton* toolButton(QWidget* parent, const char* name, const char* tooltip) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setToolTip(QCoreApplication::translate("LiveviewWidget", tooltip));
  return button;
}

}  // namespace

// Must run before any member of the form is used, since it fills them all. The widgets belong to
// the panel through Qt's parent chain, so deleting the form later does not delete them.
void LiveviewWidgetForm::setupUi(QWidget* panel) {
  panel->setObjectName(QStringLiteral("LiveviewWidget"));
  panel->setWindowTitle(QCoreApplication::translate("LiveviewWidget", "Live View"));
  panel->resize(341, 134);
  verticalLayout = new QVBoxLayout(panel);
  verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
  verticalLayout->setSpacing(0);
  verticalLayout->setContentsMargins(0, 0, 0, 0);
  // Created without a parent. It gets one from addLayout further down, which also puts the bar
  // above the content frame.
  horizontalLayout = new QHBoxLayout();
  horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
  horizontalLayout->setSpacing(6);
  horizontalLayout->setContentsMargins(6, 6, 6, 6);
  // toolButton translates a variable, which Qt's text extraction cannot follow. The literal is
  // therefore marked here, and its context must be the same "LiveviewWidget" that toolButton looks
  // up.
  buttonOptions = toolButton(panel, "buttonOptions", QT_TRANSLATE_NOOP("LiveviewWidget", "Options"));
  checkEnableLiveview = new QCheckBox(QCoreApplication::translate("LiveviewWidget", "Enable"), panel);
  checkEnableLiveview->setObjectName(QStringLiteral("checkEnableLiveview"));
  checkEnableLiveview->setToolTip(QCoreApplication::translate("LiveviewWidget", "Enable Camera Live View"));
  checkEnableLiveviewZoom = new QCheckBox(QCoreApplication::translate("LiveviewWidget", "Zoom"), panel);
  checkEnableLiveviewZoom->setObjectName(QStringLiteral("checkEnableLiveviewZoom"));
  checkEnableLiveviewZoom->setToolTip(QCoreApplication::translate("LiveviewWidget", "Enable Live View Zoom"));
  buttonLiveviewFocusFar3 = toolButton(panel, "buttonLiveviewFocusFar3",
                                       QT_TRANSLATE_NOOP("LiveviewWidget", "Move Focus Further Away (large amount)"));
  buttonLiveviewFocusFar2 = toolButton(panel, "buttonLiveviewFocusFar2",
                                       QT_TRANSLATE_NOOP("LiveviewWidget", "Move Focus Further Away (medium amount)"));
  buttonLiveviewFocusFar1 = toolButton(panel, "buttonLiveviewFocusFar1",
                                       QT_TRANSLATE_NOOP("LiveviewWidget", "Move Focus Further Away (small amount)"));
  buttonLiveviewFocusNear1 = toolButton(panel, "buttonLiveviewFocusNear1",
                                        QT_TRANSLATE_NOOP("LiveviewWidget", "Move Focus Nearer (small amount)"));
  buttonLiveviewFocusNear2 = toolButton(panel, "buttonLiveviewFocusNear2",
                                        QT_TRANSLATE_NOOP("LiveviewWidget", "Move Focus Nearer (medium amount)"));
  buttonLiveviewFocusNear3 = toolButton(panel, "buttonLiveviewFocusNear3",
                                        QT_TRANSLATE_NOOP("LiveviewWidget", "Move Focus Nearer (large amount)"));
  horizontalLayout->addWidget(buttonOptions);
  horizontalLayout->addWidget(checkEnableLiveview);
  horizontalLayout->addWidget(checkEnableLiveviewZoom);
  // Takes up the spare width, so the options stay at the left and the focus buttons at the right
  // edge.
  horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
  // The list order is the order on screen: from the largest step away, through the small ones, to
  // the largest step nearer.
  for (QToolButton* b : {buttonLiveviewFocusFar3, buttonLiveviewFocusFar2, buttonLiveviewFocusFar1,
                         buttonLiveviewFocusNear1, buttonLiveviewFocusNear2, buttonLiveviewFocusNear3})
    horizontalLayout->addWidget(b);
  verticalLayout->addLayout(horizontalLayout);
  frameContent = new QFrame(panel);
  frameContent->setObjectName(QStringLiteral("frameContent"));
  frameContent->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
  frameContent->setLineWidth(0);
  verticalLayout->addWidget(frameContent, 0);
  // Each call hangs one widget behind the one before, so the calls must stay in this sequence.
  // Together they follow the bar from left to right, and a button moved there needs moving here
  // too.
  QWidget::setTabOrder(buttonOptions, checkEnableLiveview);
  QWidget::setTabOrder(checkEnableLiveview, checkEnableLiveviewZoom);
  QWidget::setTabOrder(checkEnableLiveviewZoom, buttonLiveviewFocusFar3);
  QWidget::setTabOrder(buttonLiveviewFocusFar3, buttonLiveviewFocusFar2);
  QWidget::setTabOrder(buttonLiveviewFocusFar2, buttonLiveviewFocusFar1);
  QWidget::setTabOrder(buttonLiveviewFocusFar1, buttonLiveviewFocusNear1);
  QWidget::setTabOrder(buttonLiveviewFocusNear1, buttonLiveviewFocusNear2);
  QWidget::setTabOrder(buttonLiveviewFocusNear2, buttonLiveviewFocusNear3);
}

// The index picks this pane's entry in the application's live-view options and is passed on to the
// options page, so that both work for the same pane.
LiveviewWidget::LiveviewWidget(int index, QWidget* parent)
    : QWidget(parent), m_index(index), m_form(new LiveviewWidgetForm) {
  m_form->setupUi(this);
  auto* content = new QVBoxLayout(m_form->frameContent);
  content->setContentsMargins(0, 0, 0, 0);
  content->setSpacing(0);
  m_host = NanoVGWidget::createForPanel(this, content, this);

  auto* menu = new QMenu(this);
  auto* holder = new QWidget(menu);
  auto* holderLayout = new QVBoxLayout(holder);
  holderLayout->setContentsMargins(0, 0, 0, 0);
  m_optionsPage = new LiveviewOptionsWidget(index, holder);
  holderLayout->addWidget(m_optionsPage);
  // A menu takes actions, not widgets, so the page is wrapped in one. The action takes ownership
  // of the holder and with it the page.
  auto* action = new QWidgetAction(menu);
  action->setDefaultWidget(holder);
  menu->addAction(action);
  m_form->buttonOptions->setMenu(menu);
  // One press opens the menu directly; the button has no action of its own.
  m_form->buttonOptions->setPopupMode(QToolButton::InstantPopup);

  connect(m_optionsPage, &LiveviewOptionsWidget::optionsUpdated, this, &LiveviewWidget::handleOptionsUpdated);
  GUIApplication* app = GUIApplication::current();
  // Without an application object the pane is still built and its buttons are still connected, but
  // it hears of no camera, option or photo changes.
  if (OB_ASSERT(app != nullptr)) {
    connect(app, &GUIApplication::optionsChanged, m_host, &NanoVGWidget::requestUpdate);
    connect(app, &GUIApplication::cameraUpdated, this, &LiveviewWidget::handleCameraUpdated);
    connect(app, &GUIApplication::photoLoaded, this, &LiveviewWidget::handlePhotoLoaded);
  }
  const LiveviewWidgetForm& f = *m_form;
  // These must stay on clicked. With toggled, the setChecked calls in updateControls would send
  // the camera's own state back to it as a command.
  connect(f.checkEnableLiveview, &QCheckBox::clicked, &m_actions, &Actions::cameraEnableLiveview);
  connect(f.checkEnableLiveviewZoom, &QCheckBox::clicked, &m_actions, &Actions::cameraEnableLiveviewZoom);
  connect(f.buttonLiveviewFocusNear1, &QToolButton::clicked, &m_actions, &Actions::cameraLiveviewFocusNear1);
  connect(f.buttonLiveviewFocusNear2, &QToolButton::clicked, &m_actions, &Actions::cameraLiveviewFocusNear2);
  connect(f.buttonLiveviewFocusNear3, &QToolButton::clicked, &m_actions, &Actions::cameraLiveviewFocusNear3);
  connect(f.buttonLiveviewFocusFar1, &QToolButton::clicked, &m_actions, &Actions::cameraLiveviewFocusFar1);
  connect(f.buttonLiveviewFocusFar2, &QToolButton::clicked, &m_actions, &Actions::cameraLiveviewFocusFar2);
  connect(f.buttonLiveviewFocusFar3, &QToolButton::clicked, &m_actions, &Actions::cameraLiveviewFocusFar3);
  // The page's camera from the start, not only after its first change.
  const CameraId camera = m_optionsPage->selectedCamera();
  if (camera.isValid()) m_actions.selectCamera(camera);
  // Needed even when no camera was selected above, because it sets the first state of both check
  // boxes.
  updateControls();
}

LiveviewWidget::~LiveviewWidget() {
  // Comes first, while the members it reads are still in place. The pointer is passed by value, so
  // clearing m_overlayGpu inside does not disturb the call.
  releaseOverlay(m_overlayGpu);
  // The base class destructor is still to run, and from here on the host must not ask this pane
  // for content.
  m_host->setContentProducer(nullptr);
  delete m_form;
}

// Returns a reference into the application's options, so a write through it changes them directly.
// The index is not checked here.
LiveviewOptions& LiveviewWidget::paneOptions() const { return AppContext().options().liveview[m_index]; }

// Can be called repeatedly: after the first call there is no overlay left to release. With a null
// gpu the tracker is not told and only the pointers are dropped.
void LiveviewWidget::releaseOverlay(gpu_t* gpu) {
  if (m_overlay != nullptr && gpu != nullptr) gputracker_release_asset(gpu->tracker, m_overlay);
  m_overlay = nullptr;
  m_overlayGpu = nullptr;
}

void LiveviewWidget::handleOptionsUpdated() {
  const CameraId camera = m_optionsPage->selectedCamera();
  // The page also reports changes that leave the camera alone, and those need only the repaint.
  // Unlike the constructor, this passes on an invalid id too, so a choice of no camera replaces
  // the earlier selection.
  if (camera != m_actions.selectedCamera()) {
    m_actions.selectCamera(camera);
    updateControls();
  }
  m_host->requestUpdate();
}

void LiveviewWidget::handleCameraUpdated(CameraId cameraId) {
  // Updates come for other cameras as well, and this pane shows only the selected one.
  if (cameraId != m_actions.selectedCamera()) return;
  updateControls();
  m_host->requestUpdate();
}

void LiveviewWidget::handlePhotoLoaded(gpuphoto_t*) {
  // Which photo was loaded is not compared, so while an overlay is held any loaded photo brings a
  // repaint.
  if (m_overlay != nullptr) m_host->requestUpdate();
}

void LiveviewWidget::updateControls() {
  const CameraRecord camera = SchemaContext(true).getCamera(m_actions.selectedCamera());
  // Gates everything below: with no valid record, or a camera that is not connected, both boxes
  // are disabled and unticked whatever the other fields say.
  const bool connected = camera.id.isValid() && CameraStatus_is_connected(camera.status);
  QCheckBox* enable = m_form->checkEnableLiveview;
  QCheckBox* zoom = m_form->checkEnableLiveviewZoom;
  // setChecked emits toggled, never clicked: no command goes out from here.
  enable->setEnabled(connected && camera.liveview_is_supported);
  // The tick follows the record, not the click. If the record still says off at the next update, a
  // box the user has just ticked goes back to off.
  enable->setChecked(connected && camera.liveview_is_enabled);
  // Zoom needs live view to be running, not merely supported. With live view off the box is
  // greyed, though its tick still shows the recorded zoom state.
  zoom->setEnabled(connected && camera.liveview_is_enabled && camera.liveview_is_zoom_supported);
  zoom->setChecked(connected && camera.liveview_is_zoom_enabled);
}

}  // namespace ob
