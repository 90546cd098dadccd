// The trigger panel: its form, the enabling of the shutter and zoom controls
// by the primary camera's row, and the zoom controls kept quiet while they
// follow the camera.
#include "ob/gui/gui_panel_trigger.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "ob/app/app_context.h"
#include "ob/core/core_ranges.h"
#include "ob/db/schema_context.h"
#include "ob/gui/gui_actions.h"
#include "ob/gui/gui_application.h"
#include "ob/mtp/mtp_camera.h"

namespace ob {

namespace {

// Turns button clicks and number changes into calls on the application's action hub, and shows the
// state of the selected camera. The constructor builds the form, hands the stored interval to the
// hub and then makes the connections, which also bring camera changes back here. Each such change
// leads to one refresh that reads the camera's record, enables the shutter and zoom controls and
// moves the zoom slider and number. Those two are set with their signals blocked, so showing a
// position never sends it to the camera as a command.
QString trigger_form_text(const char* text) { return QCoreApplication::translate("TriggerControls", text); }

// Translates the text and sets the object name. Callers wrap the text in QT_TRANSLATE_NOOP, which
// only marks it for the translation tools, so the lookup has to happen here.
QPushButton* make_button(QWidget* parent, const char* name, const char* text) {
  auto* button = new QPushButton(trigger_form_text(text), parent);
  button->setObjectName(QString::fromLatin1(name));
  return button;
}

QGroupBox* make_group(QWidget* parent, const char* name, const char* title) {
  auto* group = new QGroupBox(trigger_form_text(title), parent);
  group->setObjectName(QString::fromLatin1(name));
  return group;
}

}  // namespace

// The order matters: the form must exist before its widgets are used, the interval is set before
// its signal is connected, and the first refresh comes last.
TriggerControls::TriggerControls(QWidget* parent) : QWidget(parent) {
  buildForm();
  GUIApplication* app = GUIApplication::current();
  m_actions = app != nullptr ? app->actions() : nullptr;

  AppContext ctx;
  // Without a valid context the delay starts at 0.
  const int interval = ctx.isValid() ? static_cast<int>(ctx.options().triggerInterval) : 0;
  m_interval->setValue(interval);
  // Without a hub there is nothing to call or listen to, so the form stays unconnected and the
  // first refresh is not made.
  if (m_actions == nullptr) return;
  // The hub's interval starts from the option, so a Release before any edit
  // carries the remembered delay.
  m_actions->cameraSetTriggerInterval(interval);

  Actions* a = m_actions;
  // Pairs each button with a hub slot that takes no arguments, so one loop connects them all.
  // Calls that carry a number are connected separately below.
  const std::pair<QPushButton*, void (Actions::*)()> buttons[] = {
      {m_off, &Actions::cameraSetShutterButtonOff},  {m_half, &Actions::cameraSetShutterButtonHalf},
      {m_full, &Actions::cameraSetShutterButtonFull}, {m_press, &Actions::cameraPressShutterButton},
      {m_cancel, &Actions::cameraCancelTrigger},      {m_engage, &Actions::cameraEngageTrigger},
      {m_release, &Actions::cameraReleaseTrigger},    {m_trigger, &Actions::cameraSynchronisedTrigger},
      {m_engageLatch, &Actions::cameraEngageLatch},   {m_releaseLatch, &Actions::cameraReleaseLatch},
      {m_wide, &Actions::cameraPowerZoomWide},        {m_tele, &Actions::cameraPowerZoomTele},
      {m_stop, &Actions::cameraPowerZoomStop},
  };
  for (const auto& [button, slot] : buttons) connect(button, &QPushButton::clicked, a, slot);
  connect(m_interval, &QSpinBox::valueChanged, a, &Actions::cameraSetTriggerInterval);
  connect(m_latchIndex, &QSpinBox::valueChanged, a, &Actions::cameraSetLatchIndex);
  // Slider and number lead to the same slot, so one change must come from only one of them.
  // setPowerZoomSpin and setPowerZoomSlider keep to this by blocking the control they move.
  connect(m_zoomSlider, &QSlider::valueChanged, a, &Actions::cameraPowerZoomPosition);
  connect(m_zoomSpin, &QSpinBox::valueChanged, a, &Actions::cameraPowerZoomPosition);
  connect(a, &Actions::cameraSelectionChanged, this, &TriggerControls::updateControls);
  // These come from the application and not from the hub, which is why app is used directly; a hub
  // that is not null implies that app is not null either.
  connect(app, &GUIApplication::cameraInserted, this, &TriggerControls::handleCameraInserted);
  connect(app, &GUIApplication::cameraUpdated, this, &TriggerControls::handleCameraUpdated);
  // While the slider is dragged its value does not change yet, but sliderMoved is still emitted.
  // The number follows the drag through it, and the camera gets one position on release.
  connect(m_zoomSlider, &QSlider::sliderMoved, this, &TriggerControls::setPowerZoomSpin);
  updateControls();
}

// Builds three groups, one each for the shutter button, the synchronised trigger with its latches,
// and the power zoom. No signal is connected here, so setting ranges and starting values calls
// nothing.
void TriggerControls::buildForm() {
  setObjectName(QStringLiteral("TriggerControls"));
  setWindowTitle(trigger_form_text("Trigger Controls"));
  setFocusPolicy(Qt::ClickFocus);
  resize(286, 488);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);

  QGroupBox* shutter = make_group(this, "groupBox", QT_TRANSLATE_NOOP("TriggerControls", "Shutter Button"));
  auto* shutterGrid = new QGridLayout(shutter);
  m_off = make_button(shutter, "button_cameraSetShutterButtonOff", QT_TRANSLATE_NOOP("TriggerControls", "Off"));
  m_half = make_button(shutter, "button_cameraSetShutterButtonHalf", QT_TRANSLATE_NOOP("TriggerControls", "Half"));
  m_full = make_button(shutter, "button_cameraSetShutterButtonFull", QT_TRANSLATE_NOOP("TriggerControls", "Full"));
  m_press = make_button(shutter, "button_cameraPressShutterButton", QT_TRANSLATE_NOOP("TriggerControls", "Press"));
  // Expanding vertically lets the button fill the three rows it spans beside Off, Half and Full;
  // with a push button's usual fixed height it would stay one row tall. The Trigger button below
  // is treated alike.
  m_press->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
  shutterGrid->addWidget(m_off, 0, 0);
  shutterGrid->addWidget(m_half, 1, 0);
  shutterGrid->addWidget(m_full, 2, 0);
  shutterGrid->addWidget(m_press, 0, 1, 3, 1);
  layout->addWidget(shutter);

  QGroupBox* sync =
      make_group(this, "group_synchronisedTrigger", QT_TRANSLATE_NOOP("TriggerControls", "Synchronised Trigger"));
  auto* syncLayout = new QVBoxLayout(sync);
  auto* syncGrid = new QGridLayout;
  m_cancel = make_button(sync, "button_cameraCancelTrigger", QT_TRANSLATE_NOOP("TriggerControls", "Cancel"));
  m_engage = make_button(sync, "button_cameraEngageTrigger", QT_TRANSLATE_NOOP("TriggerControls", "Engage"));
  m_release = make_button(sync, "button_cameraReleaseTrigger", QT_TRANSLATE_NOOP("TriggerControls", "Release"));
  m_trigger = make_button(sync, "button_cameraSynchronisedTrigger", QT_TRANSLATE_NOOP("TriggerControls", "Trigger"));
  m_trigger->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
  syncGrid->addWidget(m_cancel, 0, 0);
  syncGrid->addWidget(m_engage, 1, 0);
  syncGrid->addWidget(m_release, 2, 0);
  syncGrid->addWidget(m_trigger, 0, 1, 3, 1);
  syncLayout->addLayout(syncGrid);
  auto* delayRow = new QHBoxLayout;
  auto* delayLabel = new QLabel(trigger_form_text("Delay between trigger release:"), sync);
  delayLabel->setObjectName(QStringLiteral("label_3"));
  m_interval = new QSpinBox(sync);
  m_interval->setObjectName(QStringLiteral("spin_cameraTriggerInterval"));
  // The upper limit bounds the delay that can be sent to the hub from this field, in milliseconds.
  m_interval->setRange(0, int(VOCAB_MAX_TRIGGER_INTERVAL_MS));
  m_interval->setSuffix(trigger_form_text(" ms"));
  delayRow->addWidget(delayLabel);
  delayRow->addWidget(m_interval);
  syncLayout->addLayout(delayRow);
  QGroupBox* latch = make_group(sync, "groupBox_4", QT_TRANSLATE_NOOP("TriggerControls", "Latch Control"));
  auto* latchRow = new QHBoxLayout(latch);
  auto* indexLabel = new QLabel(trigger_form_text("Index:"), latch);
  indexLabel->setObjectName(QStringLiteral("label_4"));
  m_latchIndex = new QSpinBox(latch);
  m_latchIndex->setObjectName(QStringLiteral("spin_cameraLatchIndex"));
  // Latches are counted from 0, so the highest index is one less than their number.
  m_latchIndex->setRange(0, VOCAB_NUM_LATCHES - 1);
  m_engageLatch = make_button(latch, "button_cameraEngageLatch", QT_TRANSLATE_NOOP("TriggerControls", "Engage"));
  m_releaseLatch = make_button(latch, "button_cameraReleaseLatch", QT_TRANSLATE_NOOP("TriggerControls", "Release"));
  latchRow->addWidget(indexLabel);
  latchRow->addWidget(m_latchIndex);
  latchRow->addWidget(m_engageLatch);
  latchRow->addWidget(m_releaseLatch);
  syncLayout->addWidget(latch);
  layout->addWidget(sync);

  QGroupBox* zoom = make_group(this, "groupBox_2", QT_TRANSLATE_NOOP("TriggerControls", "Power Zoom"));
  auto* zoomGrid = new QGridLayout(zoom);
  auto* positionLabel = new QLabel(trigger_form_text("Position:"), zoom);
  positionLabel->setObjectName(QStringLiteral("label"));
  positionLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  m_zoomPosition = new QLabel(zoom);
  m_zoomPosition->setObjectName(QStringLiteral("label_cameraPowerZoomPosition"));
  // Two icons share the status line. updateControls shows one of them at a time, or neither when
  // the camera has no usable power zoom.
  m_statusIcon = new QToolButton(zoom);
  m_statusIcon->setObjectName(QStringLiteral("buttonStatusIcon"));
  m_busyIcon = new QToolButton(zoom);
  m_busyIcon->setObjectName(QStringLiteral("buttonBusyIcon"));
  m_zoomStatus = new QLabel(zoom);
  m_zoomStatus->setObjectName(QStringLiteral("label_cameraPowerZoomStatus"));
  auto* statusRow = new QHBoxLayout;
  statusRow->addWidget(positionLabel);
  statusRow->addWidget(m_zoomPosition, 1);
  statusRow->addWidget(m_statusIcon);
  statusRow->addWidget(m_busyIcon);
  statusRow->addWidget(m_zoomStatus, 1);
  // The line spans three columns to match the Wide, Tele and Stop buttons at the bottom of the
  // same grid.
  zoomGrid->addLayout(statusRow, 1, 0, 1, 3);
  m_zoomSlider = new QSlider(Qt::Horizontal, zoom);
  m_zoomSlider->setObjectName(QStringLiteral("slider_cameraPowerZoomPosition"));
  m_zoomSlider->setRange(0, 100);
  // Without tracking a drag sends one position, where the slider is let go.
  m_zoomSlider->setTracking(false);
  m_zoomSlider->setTickPosition(QSlider::TicksBelow);
  m_zoomSlider->setTickInterval(10);
  m_zoomSpin = new QSpinBox(zoom);
  m_zoomSpin->setObjectName(QStringLiteral("spin_cameraPowerZoomPosition"));
  m_zoomSpin->setRange(0, 100);
  // A typed number above 100 becomes 100 when the entry ends, instead of going back to the earlier
  // value.
  m_zoomSpin->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
  // Typing 75 sends one position, 75, when the entry is finished; with tracking on, 7 would be
  // sent first and the lens would start towards it.
  m_zoomSpin->setKeyboardTracking(false);
  auto* positionRow = new QHBoxLayout;
  positionRow->addWidget(m_zoomSlider, 1);
  positionRow->addWidget(m_zoomSpin);
  zoomGrid->addLayout(positionRow, 2, 0, 1, 3);
  m_wide = make_button(zoom, "button_cameraPowerZoomWide", QT_TRANSLATE_NOOP("TriggerControls", "Wide"));
  m_tele = make_button(zoom, "button_cameraPowerZoomTele", QT_TRANSLATE_NOOP("TriggerControls", "Tele"));
  m_stop = make_button(zoom, "button_cameraPowerZoomStop", QT_TRANSLATE_NOOP("TriggerControls", "Stop"));
  zoomGrid->addWidget(m_wide, 3, 0);
  zoomGrid->addWidget(m_tele, 3, 1);
  zoomGrid->addWidget(m_stop, 3, 2);
  layout->addWidget(zoom);
  layout->addStretch(1);

  // Tab order follows creation order by default, so it is set explicitly here. A new control has
  // to be added at its place in this list to be reached in sequence.
  QWidget* order[] = {m_off,         m_half,         m_full,       m_press,      m_cancel,     m_engage,
                      m_release,     m_trigger,      m_interval,   m_latchIndex, m_engageLatch, m_releaseLatch,
                      m_statusIcon,  m_busyIcon,     m_zoomSlider, m_zoomSpin,   m_wide,       m_tele,
                      m_stop};
  // Links each widget to the one before it, which is why the count starts at 1.
  for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

// Reads the selected camera afresh each time and keeps no copy, so it can be called after any
// event. The synchronised trigger and latch controls are not touched: only the shutter and zoom
// controls depend on this camera.
void TriggerControls::updateControls() {
  CameraRecord camera;
  // Without a hub the id is -1, which the test below treats like no selection.
  const CameraId id = m_actions != nullptr ? m_actions->selectedCamera() : CameraId(-1);
  if (id.value > 0) {
    CameraRecord found = SchemaContext(true).getCamera(id);
    // The record is taken only if it carries a real id. If the selected camera is no longer found,
    // the default record stays in use, as it does when nothing is selected.
    if (found.id.value > 0) camera = std::move(found);
  }
  const bool connected = CameraStatus_is_connected(camera.status);
  // Both conditions are needed: a camera can be connected without offering shutter control, and
  // the support flag alone says nothing about the connection.
  const bool shutter = connected && camera.shutterbutton_is_supported;
  for (QWidget* w : {static_cast<QWidget*>(m_press), static_cast<QWidget*>(m_off), static_cast<QWidget*>(m_half),
                     static_cast<QWidget*>(m_full)})
    w->setEnabled(shutter);
  // Zoom support is judged separately from the shutter, so a camera may have one set of controls
  // enabled and the other disabled.
  const bool zoom = connected && camera.powerzoom_is_supported;
  for (QWidget* w : {static_cast<QWidget*>(m_zoomSpin), static_cast<QWidget*>(m_zoomSlider),
                     static_cast<QWidget*>(m_tele), static_cast<QWidget*>(m_wide), static_cast<QWidget*>(m_stop)})
    w->setEnabled(zoom);

  // Stays 0 when the zoom cannot be used. Otherwise, at position 40, a target of 70 gives 70, so
  // the controls show where the lens is going; a target of -1 gives 40, where it is.
  int value = 0;
  if (zoom) {
    m_zoomPosition->setText(QString::number(camera.powerzoom_position));
    const bool idle = camera.powerzoom_target < 0;
    m_zoomStatus->setText(idle ? tr("Ready") : tr("Moving to %1").arg(camera.powerzoom_target));
    m_statusIcon->setVisible(idle);
    m_busyIcon->setVisible(!idle);
    // Only a target above 0 stands for the lens: 0 is where an idle camera
    // that never reported one starts.
    value = camera.powerzoom_target > 0 ? camera.powerzoom_target : camera.powerzoom_position;
  } else {
    // Texts and icons from the camera selected before must not stay on view for one that has no
    // usable zoom.
    m_zoomPosition->clear();
    m_zoomStatus->clear();
    m_statusIcon->hide();
    m_busyIcon->hide();
  }
  // Runs in both cases, so the controls go back to 0 when the zoom is not available. The calls are
  // quiet, so this sends no move to the camera.
  setPowerZoomSpin(value);
  setPowerZoomSlider(value);
}

// Called for a camera update and for each step of a slider drag. If the signal got out, a drag
// would send every position it passes, which the untracked slider is there to prevent.
void TriggerControls::setPowerZoomSpin(int value) {
  if (m_zoomSpin->value() == value) return;
  const QSignalBlocker quiet(m_zoomSpin);
  m_zoomSpin->setValue(value);
}

// Counterpart for the slider. Blocking matters here too: the slider's valueChanged is wired to the
// hub, so a reported position would otherwise go back as a new zoom command.
void TriggerControls::setPowerZoomSlider(int value) {
  if (m_zoomSlider->value() == value) return;
  const QSignalBlocker quiet(m_zoomSlider);
  m_zoomSlider->setValue(value);
}

// Refreshes whichever camera was inserted, without comparing ids; the refresh looks up the current
// selection itself.
void TriggerControls::handleCameraInserted(CameraId) { updateControls(); }

// Updates of other cameras are skipped, since the panel shows only the selected one and a refresh
// reads the database.
void TriggerControls::handleCameraUpdated(CameraId cameraId) {
  if (m_actions != nullptr && cameraId == m_actions->selectedCamera()) updateControls();
}

}  // namespace ob
