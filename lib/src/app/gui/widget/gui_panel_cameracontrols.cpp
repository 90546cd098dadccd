// The camera controls panel: selection controls, buttons and property rows.
#include "ob/gui/gui_panel_cameracontrols.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>

#include "gui_panel_cameracontrols_form.h"
#include "ob/app/app_context.h"
#include "ob/app/app_qtconvert.h"
#include "ob/core/core_assert.h"
#include "ob/db/schema_context.h"
#include "ob/gui/gui_actions.h"
#include "ob/gui/gui_application.h"
#include "ob/gui/gui_cameragroupsmodel.h"
#include "ob/gui/gui_cameramodel.h"
#include "ob/gui/gui_modelids.h"
#include "ob/image/image_photofile.h"
#include "ob/mtp/mtp_camera.h"

namespace ob {

namespace {

// Can still return null after the assert, so each caller tests the result.
GUIApplication* the_app() {
  GUIApplication* app = GUIApplication::current();
  OB_ASSERT(app != nullptr);
  return app;
}

// Runs in the constructor's initialiser list, before m_app is set, and so asks for the application
// itself.
QAbstractItemModel* camera_source() {
  GUIApplication* app = the_app();
  return app != nullptr ? app->cameraModel() : nullptr;
}

using SetSlot = void (Actions::*)(QString);
// Indexed by the property type number, as the rows are, so the order must match the types. A
// swapped pair would send one property's value as another's, and a short list would leave null
// slots at the end.
constexpr SetSlot kSetSlots[CameraControls::kNumRows] = {
    &Actions::cameraSetAperture,     &Actions::cameraSetShutterSpeed,      &Actions::cameraSetISO,
    &Actions::cameraSetExposure,     &Actions::cameraSetQuality,           &Actions::cameraSetProgramMode,
    &Actions::cameraSetMeteringMode, &Actions::cameraSetFocusMode,         &Actions::cameraSetDriveMode,
    &Actions::cameraSetWhiteBalance, &Actions::cameraSetColourTemperature, &Actions::cameraSetStorage,
    &Actions::cameraSetMirrorLockup, &Actions::cameraSetPixelShiftMode,    &Actions::cameraSetControlMode,
};
using StepSlot = void (Actions::*)();
// Only the first four property types can be stepped. Both step tables use the order in which
// kSetSlots begins, and the constructor reads them only for types below 4.
constexpr StepSlot kDecrSlots[4] = {&Actions::cameraDecrAperture, &Actions::cameraDecrShutterSpeed,
                                    &Actions::cameraDecrISO, &Actions::cameraDecrExposure};
constexpr StepSlot kIncrSlots[4] = {&Actions::cameraIncrAperture, &Actions::cameraIncrShutterSpeed,
                                    &Actions::cameraIncrISO, &Actions::cameraIncrExposure};

// Rows shown only for cameras that report a value list for them.
bool hidden_when_empty(uint8_t type) {
  return type == CAMERAPROPERTYTYPE_PixelShiftMode || type == CAMERAPROPERTYTYPE_ControlMode;
}

}  // namespace

// The form is set up before the application is tested, so the widgets exist even without one. In
// that case nothing is connected, and the methods that need m_actions return early. Otherwise the
// models are attached first, then the signals, and the first selection is sent at the end.
CameraControls::CameraControls(QWidget* parent) : QWidget(parent), m_model(camera_source()) {
  m_ui = new CameraControlsForm();
  m_ui->setupUi(this);
  m_app = the_app();
  if (m_app == nullptr) return;
  m_actions = m_app->actions();

  // Disconnected cameras are listed too, since one has to be selectable before it can be
  // connected.
  m_model.setStatuses({CAMERASTATUS_Disconnected, CAMERASTATUS_Ready, CAMERASTATUS_Busy, CAMERASTATUS_Error});
  m_model.filterGroup(false);
  m_model.setDynamicSortFilter(true);
  m_model.setSortCaseSensitivity(Qt::CaseSensitive);
  // Column 1 is sorted by and also shown in the combo below. With dynamic sorting a camera's row
  // can change, so cameras are found by id and not by a remembered row.
  m_model.sort(1, Qt::AscendingOrder);
  m_ui->comboCameraList->setModel(&m_model);
  m_ui->comboCameraList->setModelColumn(1);
  m_ui->comboCameraGroup->setModel(m_app->cameraGroupsModel());
  // Set before the signals are connected, so neither this nor attaching the models calls a slot.
  // The calls at the end of the constructor make up for it.
  m_ui->radioSingleCamera->setChecked(true);

  connect(m_ui->comboCameraList, &QComboBox::currentIndexChanged, this, &CameraControls::handleCameraList);
  connect(m_ui->radioMultipleCameras, &QRadioButton::toggled, this, &CameraControls::handleMultiMode);
  connect(m_ui->checkLimitToGroup, &QCheckBox::toggled, this, &CameraControls::handleLimitToGroup);
  connect(m_ui->comboCameraGroup, &QComboBox::currentTextChanged, this, &CameraControls::handleCameraGroup);
  connect(m_ui->buttonConnect, &QPushButton::clicked, m_actions, &Actions::cameraConnect);
  connect(m_ui->buttonDisconnect, &QPushButton::clicked, m_actions, &Actions::cameraDisconnect);
  connect(m_ui->buttonShoot, &QPushButton::clicked, m_actions, &Actions::cameraShoot);
  connect(m_ui->buttonAutofocus, &QPushButton::clicked, m_actions, &Actions::cameraAutofocus);
  connect(m_ui->buttonVideo, &QPushButton::clicked, m_actions, &Actions::cameraEnableVideo);
  // The loop number is at once the row index, the property type and the index into the slot
  // tables. findRow, focusRow and the warning colours rely on this layout or on the ids kept in
  // these rows.
  for (int type = 0; type < kNumRows; ++type) {
    PropertyRow& row = m_rows[type];
    row.caption = m_ui->captions[type];
    row.combo = m_ui->combos[type];
    row.type = uint8_t(type);
    // Activation, not change: filling a combo from the database sends nothing,
    // and choosing the current value again sends it again.
    connect(row.combo, &QComboBox::textActivated, m_actions, kSetSlots[type]);
    // The other rows get no step buttons here, which is why showCameraProperty tests the pointers
    // for null.
    if (type < 4) {
      row.decrButton = m_ui->decrButtons[type];
      row.incrButton = m_ui->incrButtons[type];
      connect(row.decrButton, &QToolButton::clicked, m_actions, kDecrSlots[type]);
      connect(row.incrButton, &QToolButton::clicked, m_actions, kIncrSlots[type]);
    }
  }
  for (PropertyRow& row : m_rows) row.combo->setEnabled(false);

  connect(m_ui->spinBulbTimer, &QDoubleSpinBox::valueChanged, m_actions, &Actions::cameraSetBulbTimer);
  connect(m_app, &GUIApplication::optionsChanged, this, &CameraControls::handleOptionsChanged);
  connect(m_app, &GUIApplication::camerasChanged, this, &CameraControls::handleCamerasChanged);
  connect(m_actions, &Actions::cameraSelectionChanged, this, &CameraControls::handleCameraSelectionChanged);
  connect(m_app, &GUIApplication::warningsUpdated, this, &CameraControls::handleWarningsUpdated);
  connect(m_app, &GUIApplication::cameraUpdated, this, &CameraControls::handleCameraUpdated);
  connect(m_app, &GUIApplication::cameraDeleted, this, &CameraControls::handleCameraDeleted);
  connect(m_app, &GUIApplication::cameraPropertyUpdated, this, &CameraControls::handleCameraPropertyUpdated);
  connect(m_app, &GUIApplication::cameraPropertyDeleted, this, &CameraControls::handleCameraPropertyDeleted);
  // valueChanged fires only on a change, so the starting value has to be sent once by hand.
  m_actions->cameraSetBulbTimer(m_ui->spinBulbTimer->value());

  // Single was ticked before its signal was connected, so the matching state of the group widgets
  // is set here.
  handleMultiMode(false);
  applyCameraSelection();
  handleCamerasChanged();
}

CameraControls::~CameraControls() {
  if (m_app != nullptr) {
    // Kept for the next save only: the selection itself lives in Actions, and
    // the panel starts as Single whatever these hold.
    Options& options = AppContext().options();
    string_from_qstring(options.cameraSelectionGroup, m_ui->comboCameraGroup->currentText());
    // Single is tested first because choosing it only disables the limit box and leaves its tick
    // in place. Multiple with the limit ticked is stored as Group, and without it as All.
    const uint8_t mode = m_ui->radioSingleCamera->isChecked()   ? uint8_t(CAMERASELECTIONMODE_Single)
                         : m_ui->checkLimitToGroup->isChecked() ? uint8_t(CAMERASELECTIONMODE_Group)
                                                                : uint8_t(CAMERASELECTIONMODE_All);
    options.cameraSelectionMode = CameraSelectionMode_to_string(mode);
  }
  // Comes last, since the values stored above are read through the form.
  delete m_ui;
}

// The camera is read again each time the panel is shown, before the base class handles the event.
void CameraControls::showEvent(QShowEvent* event) {
  handleCamerasChanged();
  QWidget::showEvent(event);
}

// --- selection ----------------------------------------------------------------------

void CameraControls::applyCameraSelection() {
  if (m_actions == nullptr) return;
  const int current = m_ui->comboCameraList->currentIndex();
  // An empty list has the current index -1, which becomes a default id and not a lookup of row -1.
  // The combo shows m_model itself, so its index is a row of the filtered model.
  const CameraId id =
      current < 0 ? CameraId() : cameraIdFromIndex(m_model.index(current, m_ui->comboCameraList->modelColumn()));
  if (m_ui->radioSingleCamera->isChecked()) {
    m_actions->selectCamera(id);
  } else if (m_ui->checkLimitToGroup->isChecked()) {
    String group;
    string_from_qstring(group, m_ui->comboCameraGroup->currentText());
    m_actions->selectCameraGroup(group, id);
  } else {
    m_actions->selectAllCameras(id);
  }
  handleCamerasChanged();
}

void CameraControls::handleCameraList(int) { applyCameraSelection(); }

void CameraControls::handleCameraGroup(QString) { applyCameraSelection(); }

// The group list needs both conditions. Switching to Multiple with the limit unticked enables the
// limit box but leaves the list disabled.
void CameraControls::handleMultiMode(bool isEnabled) {
  m_ui->checkLimitToGroup->setEnabled(isEnabled);
  m_ui->comboCameraGroup->setEnabled(isEnabled && m_ui->checkLimitToGroup->isChecked());
  applyCameraSelection();
}

// The mode needs no test here, as the limit box is enabled only while Multiple is chosen.
void CameraControls::handleLimitToGroup(bool limitToGroup) {
  m_ui->comboCameraGroup->setEnabled(limitToGroup);
  applyCameraSelection();
}

// The way back from Actions to the list, for a selection made elsewhere. If the filtered list does
// not hold the selected camera, the combo keeps its entry, but the panel is refreshed all the
// same.
void CameraControls::handleCameraSelectionChanged() {
  if (m_actions == nullptr) return;
  const CameraId selected = m_actions->selectedCamera();
  QComboBox* list = m_ui->comboCameraList;
  for (int r = 0; r < m_model.rowCount(); ++r) {
    if (cameraIdFromIndex(m_model.index(r, list->modelColumn())) != selected) continue;
    // Blocked, so the list does not send the selection it was just given back.
    const QSignalBlocker blocker(list);
    list->setCurrentIndex(r);
    break;
  }
  // Every command now goes to the newly selected camera, so the panel shows
  // that camera's power, buttons and rows, not the previous one's.
  handleCamerasChanged();
}

// --- the shown camera ---------------------------------------------------------------

void CameraControls::handleCamerasChanged() {
  if (m_actions == nullptr) return;
  showCamera(SchemaContext(true).getCamera(m_actions->selectedCamera()));
}

// Updates the buttons, the bulb timer and the battery text every time, but refills the property
// rows only when the camera or its connection has changed. Changes to single values reach the rows
// through handleCameraPropertyUpdated.
void CameraControls::showCamera(const CameraRecord& camera) {
  const bool connected = CameraStatus_is_connected(camera.status);
  m_ui->buttonShoot->setEnabled(connected && camera.capture_is_supported && !camera.mirrorlockup_is_enabled);
  m_ui->buttonAutofocus->setEnabled(camera.autofocus_is_supported);
  m_ui->buttonVideo->setEnabled(camera.video_is_supported);
  // setChecked does not emit clicked, so showing the camera's state here sends no video command
  // back to it.
  m_ui->buttonVideo->setChecked(camera.video_is_enabled);
  m_ui->spinBulbTimer->setEnabled(camera.bulb_is_enabled);
  m_ui->spinBulbTimer->setVisible(camera.bulb_is_enabled);
  m_ui->labelBulbTimer->setEnabled(camera.bulb_is_enabled);
  m_ui->labelBulbTimer->setVisible(camera.bulb_is_enabled);

  const bool known = camera.id.isValid();
  const uint8_t mode = m_actions->cameraSelection().mode;
  // In these modes the buttons may address cameras in different states, so both stay usable while
  // the shown camera is known. In the other case at most one is enabled: Disconnect for a
  // connected camera, Connect for one that is not.
  if (mode == CAMERASELECTIONMODE_Group || mode == CAMERASELECTIONMODE_Multiple || mode == CAMERASELECTIONMODE_All) {
    m_ui->buttonConnect->setEnabled(known);
    m_ui->buttonDisconnect->setEnabled(known);
  } else {
    m_ui->buttonConnect->setEnabled(!connected && known);
    m_ui->buttonDisconnect->setEnabled(connected && known);
  }
  m_ui->buttonVideo->setText(camera.video_is_enabled
                                 ? QCoreApplication::translate("CameraControls", "STOP Video")
                                 : QCoreApplication::translate("CameraControls", "Video"));
  String power;
  camera_battery_text(power, uint8_t(camera.powersource), uint8_t(camera.battery_level));
  m_ui->labelBatteryText->setText(qstring_from_string(power));

  // Has to be worked out before the next line overwrites the old status.
  const bool wasConnected = CameraStatus_is_connected(m_cameraStatus);
  m_cameraStatus = uint8_t(camera.status);
  // The rows are set at least once: the form's own state (step buttons on,
  // empty rows shown) is no camera's.
  if (m_rowsShown && camera.id == m_cameraId && connected == wasConnected) return;
  m_rowsShown = true;
  m_cameraId = camera.id;
  SchemaContext schema(true);
  for (PropertyRow& row : m_rows)
    showCameraProperty(row, camera,
                       schema.findCameraPropertyByCameraId(camera.id, static_cast<CameraPropertyType>(row.type)));
}

// Fills one row from a property record if the camera is connected, and otherwise empties and
// disables it. No value is sent by this, as the combos are connected by textActivated, which only
// the user's choice emits.
void CameraControls::showCameraProperty(PropertyRow& row, const CameraRecord& camera,
                                        const CameraPropertyRecord& property) {
  // Both are null in the rows without step buttons.
  const QList<QWidget*> steps = {row.decrButton, row.incrButton};
  if (CameraStatus_is_connected(camera.status)) {
    row.combo->clear();
    for (uint64_t i = 0; i < stringarray_size(property.range); ++i)
      row.combo->addItem(qstring_from_string(stringarray_get(property.range, i)));
    if (hidden_when_empty(row.type)) {
      const bool any = stringarray_size(property.range) > 0;
      row.caption->setVisible(any);
      row.combo->setVisible(any);
    }
    // With the list 100, 200, 400 the value "200" selects index 1. A value outside the list, such
    // as "320", gives -1, and the combo shows no entry instead of a wrong one.
    row.combo->setCurrentIndex(row.combo->findText(qstring_from_string(property.value), Qt::MatchExactly | Qt::MatchCaseSensitive));
    row.combo->setEnabled(property.is_writeable);
    for (QWidget* b : steps)
      if (b != nullptr) b->setEnabled(property.is_writeable);
  } else {
    if (row.combo->count() > 0) row.combo->clear();
    row.combo->setEnabled(false);
    for (QWidget* b : steps)
      if (b != nullptr) b->setEnabled(false);
    if (hidden_when_empty(row.type)) {
      row.caption->setVisible(false);
      row.combo->setVisible(false);
    }
  }
  // Kept in both branches, because findRow uses it to match later updates and deletions to this
  // row.
  row.propertyId = property.id;
}

// --- row signals ----------------------------------------------------------------------

void CameraControls::handleCameraUpdated(CameraId cameraId) {
  if (cameraId != m_cameraId) return;
  showCamera(SchemaContext(true).getCamera(cameraId));
}

void CameraControls::handleCameraDeleted(CameraId cameraId) {
  if (cameraId != m_cameraId) return;
  // The empty record's id differs from the deleted camera's, so showCamera does not return early
  // and the rows are set again. The selection in Actions is not changed here.
  showCamera(CameraRecord());
}

// Returns a pointer into the panel's own rows, or null when the property is not one of those
// shown, for instance because it belongs to another camera.
CameraControls::PropertyRow* CameraControls::findRow(CameraPropertyId propId) {
  for (PropertyRow& row : m_rows)
    if (row.propertyId == propId) return &row;
  return nullptr;
}

// Refreshes a single row and goes past showCamera, which would return early while camera and
// connection are unchanged. The camera is looked up through the property itself, as its connection
// decides how the row is shown.
void CameraControls::handleCameraPropertyUpdated(CameraPropertyId propId) {
  PropertyRow* row = findRow(propId);
  if (row == nullptr) return;
  SchemaContext schema(true);
  const CameraPropertyRecord property = schema.getCameraProperty(propId);
  showCameraProperty(*row, schema.getCamera(property.camera_id), property);
}

void CameraControls::handleCameraPropertyDeleted(CameraPropertyId propId) {
  PropertyRow* row = findRow(propId);
  if (row == nullptr) return;
  // The empty property also resets the row's id, so later signals for the deleted property no
  // longer find this row.
  showCameraProperty(*row, CameraRecord(), CameraPropertyRecord());
}

// --- warnings and options -----------------------------------------------------------

void CameraControls::handleWarningsUpdated(gridwarnings_t warnings) {
  // One arg() call replaces both places marked %1. The warning colour (244, 129, 32) becomes
  // "#f48120" in the label rule and in the title rule.
  const QString sheet = QStringLiteral("QLabel { color: %1; } QGroupBox::title { color: %1; }");
  const QString normal = sheet.arg(QColor(255, 255, 255).name());
  const QString warning = sheet.arg(QColor(244, 129, 32).name());
  const bool show = AppContext().options().showMismatchWarning;
  // Every caption is set each time, so one that no longer mismatches returns to normal, as do all
  // of them when the option is off.
  for (int type = 0; type < kNumRows; ++type)
    m_rows[type].caption->setStyleSheet(show && warnings.property_mismatch[type] ? warning : normal);
  handleCamerasChanged();
}

// Runs the grid's present warnings through the same handler, so switching the mismatch option
// takes effect at once and does not wait for the next warning.
void CameraControls::handleOptionsChanged() { handleWarningsUpdated(*grid_warnings(AppContext().grid())); }

// --- keys -------------------------------------------------------------------------------

void CameraControls::focusRow(int type, const char* slotName) {
  m_selected << QString::fromLatin1(slotName);
  m_rows[type].combo->setFocus(Qt::ShortcutFocusReason);
}

// These slots take no argument, so that a key can be bound to each. The property type picks the
// row, and the text repeats the slot's own name, so both have to change when a slot is copied or
// renamed.
void CameraControls::selectAperture() { focusRow(CAMERAPROPERTYTYPE_Aperture, "selectAperture"); }
void CameraControls::selectShutterSpeed() { focusRow(CAMERAPROPERTYTYPE_ShutterSpeed, "selectShutterSpeed"); }
void CameraControls::selectISO() { focusRow(CAMERAPROPERTYTYPE_ISO, "selectISO"); }
void CameraControls::selectExposure() { focusRow(CAMERAPROPERTYTYPE_Exposure, "selectExposure"); }
void CameraControls::selectQuality() { focusRow(CAMERAPROPERTYTYPE_Quality, "selectQuality"); }
void CameraControls::selectProgramMode() { focusRow(CAMERAPROPERTYTYPE_ProgramMode, "selectProgramMode"); }
void CameraControls::selectMeteringMode() { focusRow(CAMERAPROPERTYTYPE_MeteringMode, "selectMeteringMode"); }
void CameraControls::selectFocusMode() { focusRow(CAMERAPROPERTYTYPE_FocusMode, "selectFocusMode"); }
void CameraControls::selectDriveMode() { focusRow(CAMERAPROPERTYTYPE_DriveMode, "selectDriveMode"); }
void CameraControls::selectWhiteBalance() { focusRow(CAMERAPROPERTYTYPE_WhiteBalance, "selectWhiteBalance"); }
void CameraControls::selectColourTemperature() {
  focusRow(CAMERAPROPERTYTYPE_ColourTemperature, "selectColourTemperature");
}
void CameraControls::selectStorage() { focusRow(CAMERAPROPERTYTYPE_Storage, "selectStorage"); }
void CameraControls::selectMirrorLockup() { focusRow(CAMERAPROPERTYTYPE_MirrorLockup, "selectMirrorLockup"); }
void CameraControls::selectPixelShiftMode() { focusRow(CAMERAPROPERTYTYPE_PixelShiftMode, "selectPixelShiftMode"); }
void CameraControls::selectControlMode() { focusRow(CAMERAPROPERTYTYPE_ControlMode, "selectControlMode"); }

}  // namespace ob
