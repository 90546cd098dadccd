// The camera commands of the command hub: each hands the held camera
// selection (or an All selection made for the call) to one grid command;
// a few ask for a value first or keep one for a later command.
#include <QTimer>
#include <cmath>
#include <utility>

#include "gui_actions_common.h"
#include "ob/app/app_context.h"
#include "ob/app/app_options.h"
#include "ob/core/core_log.h"
#include "ob/core/core_ranges.h"
#include "ob/db/schema_context.h"
#include "ob/gui/gui_actions.h"
#include "ob/gui/gui_formatdialog.h"

namespace ob {

namespace {

// Turns the camera slots into calls on the grid table, most of them passing the held camera
// selection on as it stands. Slots meant for every camera build a fresh All selection and leave
// the held one untouched. Where a dialog or prompt is involved it comes first, and declining it
// ends the command with nothing sent. The latch index and trigger interval are stored by their
// setters and read by the later latch and trigger calls, so the setter has to run before them.
// Property changes go through setProperty and stepProperty, which the macro-made slots share.
CameraSelection all_cameras() {
  CameraSelection all;
  all.mode = CAMERASELECTIONMODE_All;
  return all;
}

// The metadata row of a Single selection's camera; false when the selection
// is Single without a valid camera (the command then asks nothing).
bool single_metadata(const CameraSelection& s, CameraMetadataRecord& out) {
  // For the other modes the record is left as the caller made it and the command goes on, so its
  // prompt opens with the caller's defaults instead of one camera's values.
  if (s.mode != CAMERASELECTIONMODE_Single) return true;
  if (s.cameraId <= 0) return false;
  CameraMetadataRecord row = SchemaContext(true).findCameraMetadataByCameraId(CameraId(s.cameraId));
  // A camera nobody described yet keeps the defaults (empty texts, index 0).
  if (row.id.isValid()) out = std::move(row);
  return true;
}

}  // namespace

bool Actions::formatConfirmed() {
  // exec blocks in its own event loop until the dialog closes, and closing it in any way but
  // accepting counts as no.
  FormatDialog dialog(actions_dialog_parent());
  return dialog.exec() == QDialog::Accepted;
}

// Shared by the slots of both macros; each property travels as text, numeric ones such as the
// aperture included.
void Actions::setProperty(uint32_t type, const string_t& value) {
  grid_calls().setProperty(m_cameraSelection, type, value);
}

// The current value is not read here. Only the signed step goes out, -1 from the Decr slots and 1
// from the Incr slots.
void Actions::stepProperty(uint32_t type, int32_t step) {
  grid_calls().incrementProperty(m_cameraSelection, type, step);
}

void Actions::detectCameras() { grid_calls().detectCameras(); }
// The clock commands cover all cameras, whatever is selected.
void Actions::syncClocks() { grid_calls().syncClocks(all_cameras(), 0); }
void Actions::checkClocks() { grid_calls().checkClocks(all_cameras()); }
void Actions::syncBatchNumber() { grid_calls().syncBatchNum(); }
void Actions::cameraConnect() { grid_calls().connect(m_cameraSelection); }
void Actions::cameraDisconnect() { grid_calls().disconnect(m_cameraSelection); }

void Actions::cameraShoot() {
  // Emitted before the grid call, so directly connected listeners have finished by the time the
  // shot is requested.
  emit aboutToShoot();
  grid_calls().shoot(m_cameraSelection);
}

void Actions::cameraMultiShoot() {
  // The signal carries no arguments, so a listener cannot tell from it whether one camera or all
  // of them will shoot.
  emit aboutToShoot();
  grid_calls().shoot(all_cameras());
}

void Actions::cameraAutofocus() { grid_calls().autofocus(m_cameraSelection); }
void Actions::cameraIdentify() { grid_calls().identify(m_cameraSelection); }

void Actions::cameraPressShutterButton() {
  // The order matters: ending with Off leaves the button released, while the reverse would leave
  // it fully pressed. Both calls go out back to back, with no wait in between.
  grid_calls().setShutterButton(m_cameraSelection, CAMERASHUTTERBUTTONSTATE_Full);
  grid_calls().setShutterButton(m_cameraSelection, CAMERASHUTTERBUTTONSTATE_Off);
}

void Actions::cameraSetShutterButtonOff() {
  grid_calls().setShutterButton(m_cameraSelection, CAMERASHUTTERBUTTONSTATE_Off);
}
// Sets the half-pressed state and sends nothing to end it; cameraSetShutterButtonOff is the slot
// that does. The same holds for the full press below.
void Actions::cameraSetShutterButtonHalf() {
  grid_calls().setShutterButton(m_cameraSelection, CAMERASHUTTERBUTTONSTATE_Half);
}
void Actions::cameraSetShutterButtonFull() {
  grid_calls().setShutterButton(m_cameraSelection, CAMERASHUTTERBUTTONSTATE_Full);
}

void Actions::cameraPowerZoomPosition(int position) {
  log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "powerzoom to: %d", position);
  // The position is passed on as given, with no range applied here.
  grid_calls().powerZoomPosition(m_cameraSelection, position);
}

void Actions::cameraPowerZoomTele() {
  log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "powerzoom to: tele");
  // Sends a direction rather than a target position; cameraPowerZoomStop is the matching stop
  // command.
  grid_calls().powerZoomDirection(m_cameraSelection, CAMERAPOWERZOOMDIRECTION_Tele1);
}

void Actions::cameraPowerZoomWide() {
  log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "powerzoom to: wide");
  grid_calls().powerZoomDirection(m_cameraSelection, CAMERAPOWERZOOMDIRECTION_Wide1);
}

void Actions::cameraPowerZoomStop() {
  log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "stop powerzoom");
  grid_calls().powerZoomStop(m_cameraSelection);
}

void Actions::cameraRename() {
  // Tests the mode itself because single_metadata lets the other modes through, and a rename needs
  // exactly one valid camera.
  if (m_cameraSelection.mode != CAMERASELECTIONMODE_Single || m_cameraSelection.cameraId <= 0) return;
  // Copied before the prompt opens, so the new name goes to the camera whose old name was shown
  // even if the selection changes meanwhile.
  const int64_t cameraId = m_cameraSelection.cameraId;
  const CameraMetadataRecord meta = SchemaContext(true).findCameraMetadataByCameraId(CameraId(cameraId));
  QString name;
  if (!gui_prompter().text(actions_dialog_parent(), tr("Rename Camera"), tr("Specify new name for camera:"),
                           qstring_of(meta.name), name)) {
    return;
  }
  grid_calls().renameCamera(cameraId, utf8_string(name));
}

void Actions::cameraSetGroup() {
  CameraMetadataRecord meta;
  if (!single_metadata(m_cameraSelection, meta)) return;
  QString group;
  if (!gui_prompter().text(actions_dialog_parent(), tr("Set Camera Group"), tr("Specify new group for camera:"),
                           qstring_of(meta.group_name), group)) {
    return;
  }
  // One group goes to the whole selection, so with several cameras selected the answer applies to
  // all of them. An accepted empty text is sent as well.
  grid_calls().setCameraGroup(m_cameraSelection, utf8_string(group));
}

void Actions::cameraSetTriggerIndex() {
  CameraMetadataRecord meta;
  meta.trigger_index = 0;  // the default without a row, and for other modes
  if (!single_metadata(m_cameraSelection, meta)) return;
  int index = 0;
  // Indices count from 0, so the upper bound is one below the number of latches: 4 latches would
  // allow at most 3. The bounds are handed to the prompt and not checked again afterwards.
  if (!gui_prompter().integer(actions_dialog_parent(), tr("Set Camera Trigger Index"),
                              tr("Specify new trigger index for camera:"), meta.trigger_index, RANGE_NO_TRIGGER_INDEX, VOCAB_NUM_LATCHES - 1, index)) {
    return;
  }
  grid_calls().setCameraTriggerIndex(m_cameraSelection, index);
}

void Actions::cameraSetOrientation(Orientation orientation) {
  // The grid call takes the orientation as a single byte, so the enum's values have to stay within
  // 0 to 255.
  grid_calls().setCameraOrientation(m_cameraSelection, static_cast<uint8_t>(orientation));
}

void Actions::cameraLiveviewFocusNear1() { grid_calls().liveviewFocus(m_cameraSelection, CAMERAFOCUSSTEP_Near1); }
void Actions::cameraLiveviewFocusNear2() { grid_calls().liveviewFocus(m_cameraSelection, CAMERAFOCUSSTEP_Near2); }
void Actions::cameraLiveviewFocusNear3() { grid_calls().liveviewFocus(m_cameraSelection, CAMERAFOCUSSTEP_Near3); }
void Actions::cameraLiveviewFocusFar1() { grid_calls().liveviewFocus(m_cameraSelection, CAMERAFOCUSSTEP_Far1); }
void Actions::cameraLiveviewFocusFar2() { grid_calls().liveviewFocus(m_cameraSelection, CAMERAFOCUSSTEP_Far2); }
void Actions::cameraLiveviewFocusFar3() { grid_calls().liveviewFocus(m_cameraSelection, CAMERAFOCUSSTEP_Far3); }
// The coordinates are neither scaled nor clamped here, so the caller has to supply them in the
// form the grid call expects.
void Actions::cameraLiveviewPosition(int x, int y) { grid_calls().liveviewPosition(m_cameraSelection, x, y); }
void Actions::cameraEnableLiveview(bool enable) { grid_calls().enableLiveview(m_cameraSelection, enable); }
void Actions::cameraEnableLiveviewZoom(bool enable) { grid_calls().enableLiveviewZoom(m_cameraSelection, enable); }
void Actions::cameraEnableLiveviewDOF(bool enable) { grid_calls().enableLiveviewDof(m_cameraSelection, enable); }
void Actions::cameraEnableVideo(bool enable) { grid_calls().enableVideo(m_cameraSelection, enable); }

// The value is the control's text, unchanged.
#define OB_PROPERTY_SLOTS(Name, Type)                                                                  \
  void Actions::cameraSet##Name(QString value) { setProperty(CAMERAPROPERTYTYPE_##Type, utf8_string(value)); } \
  void Actions::cameraDecr##Name() { stepProperty(CAMERAPROPERTYTYPE_##Type, -1); }                   \
  void Actions::cameraIncr##Name() { stepProperty(CAMERAPROPERTYTYPE_##Type, 1); }
// Each line defines three slots, here cameraSetAperture, cameraDecrAperture and
// cameraIncrAperture, all using CAMERAPROPERTYTYPE_Aperture. The first macro argument forms the
// slot name and the second the property constant. The preset macro further down adds string_t
// overloads of the Set slots that skip the conversion from QString.
OB_PROPERTY_SLOTS(Aperture, Aperture)
OB_PROPERTY_SLOTS(ShutterSpeed, ShutterSpeed)
OB_PROPERTY_SLOTS(ISO, ISO)
OB_PROPERTY_SLOTS(Exposure, Exposure)
OB_PROPERTY_SLOTS(Quality, Quality)
OB_PROPERTY_SLOTS(ProgramMode, ProgramMode)
OB_PROPERTY_SLOTS(MeteringMode, MeteringMode)
OB_PROPERTY_SLOTS(FocusMode, FocusMode)
OB_PROPERTY_SLOTS(DriveMode, DriveMode)
OB_PROPERTY_SLOTS(WhiteBalance, WhiteBalance)
OB_PROPERTY_SLOTS(ColourTemperature, ColourTemperature)
OB_PROPERTY_SLOTS(Storage, Storage)
OB_PROPERTY_SLOTS(MirrorLockup, MirrorLockup)
OB_PROPERTY_SLOTS(PixelShiftMode, PixelShiftMode)
OB_PROPERTY_SLOTS(ControlMode, ControlMode)
#undef OB_PROPERTY_SLOTS

// A preset's stored settings (program mode has none).
#define OB_PRESET_SLOT(Name, Type) \
  void Actions::cameraSet##Name(const string_t& value) { setProperty(CAMERAPROPERTYTYPE_##Type, value); }
OB_PRESET_SLOT(Aperture, Aperture)
OB_PRESET_SLOT(ShutterSpeed, ShutterSpeed)
OB_PRESET_SLOT(ISO, ISO)
OB_PRESET_SLOT(Exposure, Exposure)
OB_PRESET_SLOT(Quality, Quality)
OB_PRESET_SLOT(MeteringMode, MeteringMode)
OB_PRESET_SLOT(WhiteBalance, WhiteBalance)
OB_PRESET_SLOT(ColourTemperature, ColourTemperature)
OB_PRESET_SLOT(FocusMode, FocusMode)
OB_PRESET_SLOT(DriveMode, DriveMode)
OB_PRESET_SLOT(Storage, Storage)
OB_PRESET_SLOT(ControlMode, ControlMode)
OB_PRESET_SLOT(MirrorLockup, MirrorLockup)
OB_PRESET_SLOT(PixelShiftMode, PixelShiftMode)
#undef OB_PRESET_SLOT

void Actions::cameraSetBulbTimer(double seconds) {
  // Truncated toward zero: a fraction of a millisecond is no exposure time.
  const double ms = std::trunc(seconds * 1000.0);
  // For example, 1.2345 seconds becomes 1234 ms. NaN and infinity become 0, because converting
  // them to an integer is undefined. The timer call takes no selection.
  grid_calls().setBulbTimer(std::isfinite(ms) ? static_cast<int64_t>(ms) : 0);
}

// The grid call takes both rates at once; this slot fills the first and the next slot the second,
// each passing -1 for the other.
void Actions::cameraSetLiveviewFPS(int fps) { grid_calls().setLiveviewFps(m_cameraSelection, fps, -1); }
void Actions::cameraSetLiveviewVideoFPS(int fps) { grid_calls().setLiveviewFps(m_cameraSelection, -1, fps); }

void Actions::cameraFormat() {
  // The selection is read after the dialog closes, and only an accepted dialog sends the format.
  if (formatConfirmed()) grid_calls().format(m_cameraSelection);
}

void Actions::cameraFormatAll() {
  if (formatConfirmed()) grid_calls().format(all_cameras());
}

void Actions::cameraImportPhotos() { grid_calls().importPhotos(m_cameraSelection); }
void Actions::cameraImportPhotosAll() { grid_calls().importPhotos(all_cameras()); }

void Actions::cameraSetTriggerInterval(int milliseconds) {
  // Kept in the options so the next save of the file remembers it; nothing
  // is published, the interval only travels with a release.
  AppContext ctx;
  if (ctx.isValid()) ctx.options().triggerInterval = milliseconds;
  // Stored even without a valid context, so cameraReleaseTrigger uses the new interval whether or
  // not the options could be updated.
  m_triggerInterval = milliseconds;
}

// Only stored, not sent or range-checked. Engage and release both read it when they run, so
// engaging with 2, setting 3 and then releasing would release latch 3.
void Actions::cameraSetLatchIndex(int index) { m_latchIndex = index; }
void Actions::cameraEngageLatch() { grid_calls().engageLatch(m_cameraSelection, m_latchIndex); }
// Unlike the engage call, the release names no cameras, only the latch.
void Actions::cameraReleaseLatch() { grid_calls().releaseLatch(m_latchIndex); }
void Actions::cameraEngageTrigger() { grid_calls().engageTrigger(m_cameraSelection); }
// Sends the interval held at this moment, so a change made after the engage still counts.
void Actions::cameraReleaseTrigger() { grid_calls().releaseTrigger(m_triggerInterval); }
void Actions::cameraCancelTrigger() { grid_calls().cancelTrigger(); }

void Actions::cameraSynchronisedTrigger() {
  // Engaging comes first and the release follows kSynchronisedTriggerWaitMs later. Each call
  // starts its own timer, so two calls lead to two releases.
  cameraEngageTrigger();
  // A timer rather than a sleep: the tick (and with it the grid that carries
  // the engage out) keeps running during the wait. Bound to this object, so
  // no release follows once it is gone.
  QTimer::singleShot(kSynchronisedTriggerWaitMs, Qt::PreciseTimer, this, &Actions::cameraReleaseTrigger);
}

}  // namespace ob
