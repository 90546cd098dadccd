// The table of user commands with keys of their own; see gui_shortcut_table.h.
#include "ob/gui/gui_shortcut_table.h"

#include <QtGlobal>

#include "ob/app/app_qtconvert.h"

namespace ob {

namespace {

// Group names and labels are translated by the editor, in its class's context.
const char* const kCamera = QT_TRANSLATE_NOOP("ob::OptionsDialog", "Camera");
// Rows of this group come in pairs, the increment command directly before the decrement command
// for the same property, with ids that differ only in Incr and Decr. None of them has a default
// key.
const char* const kProperty = QT_TRANSLATE_NOOP("ob::OptionsDialog", "Camera property");
// The digit at the end of these ids is the size of the step, from 1 for small to 3 for large, so
// cameraLiveviewFocusFar2 is the medium step farther away. It is part of the command's name and
// not an argument, so each step needs its own member in Actions.
const char* const kFocus = QT_TRANSLATE_NOOP("ob::OptionsDialog", "Live view focus");
// The group has no effect on what a command does: Shortcuts reads only the label and the id of a
// row. That is why activating a barcode can be listed here while going to the barcode field is an
// application command.
const char* const kPhoto = QT_TRANSLATE_NOOP("ob::OptionsDialog", "Photo");
// QT_TRANSLATE_NOOP only marks the literal for the translation tools and yields it unchanged, so
// these constants hold English text at run time. The context named here has to match the one used
// for the lookup, or the translation is not found.
const char* const kApplication = QT_TRANSLATE_NOOP("ob::OptionsDialog", "Application");

// Each row holds group, label, command id and default key, where an empty key means none. The
// position ties a row to its key: Shortcuts builds action i from row i and gives it
// options.shortcuts[i], so runScript takes the key at index 3. Moving a row without its option
// would hand keys to the wrong commands. A row too many does not compile, but a row too few leaves
// null pointers at the end. The id must be the exact name of an Actions member without arguments;
// a typo shows only in the log.
const ShortcutRow kShortcutRows[OPTIONS_NUM_SHORTCUTS] = {
    {kCamera, QT_TRANSLATE_NOOP("ob::OptionsDialog", "Take photo"), "cameraShoot", "F5"},
    {kCamera, QT_TRANSLATE_NOOP("ob::OptionsDialog", "Auto focus"), "cameraAutofocus", "F6"},
    {kCamera, QT_TRANSLATE_NOOP("ob::OptionsDialog", "Take multi camera photos"), "cameraMultiShoot", "F7"},
    {kCamera, QT_TRANSLATE_NOOP("ob::OptionsDialog", "Run script"), "runScript", "F8"},
    {kCamera, QT_TRANSLATE_NOOP("ob::OptionsDialog", "Press and release shutter button"), "cameraPressShutterButton",
     ""},
    {kCamera, QT_TRANSLATE_NOOP("ob::OptionsDialog", "Connect camera"), "cameraConnect", ""},
    {kCamera, QT_TRANSLATE_NOOP("ob::OptionsDialog", "Disconnect camera"), "cameraDisconnect", ""},
    {kCamera, QT_TRANSLATE_NOOP("ob::OptionsDialog", "Identify camera"), "cameraIdentify", ""},
    {kCamera, QT_TRANSLATE_NOOP("ob::OptionsDialog", "Detect cameras"), "detectCameras", ""},
    {kProperty, QT_TRANSLATE_NOOP("ob::OptionsDialog", "Increment aperture"), "cameraIncrAperture", ""},
    {kProperty, QT_TRANSLATE_NOOP("ob::OptionsDialog", "Decrement aperture"), "cameraDecrAperture", ""},
    {kProperty, QT_TRANSLATE_NOOP("ob::OptionsDialog", "Increment shutter speed"), "cameraIncrShutterSpeed", ""},
    {kProperty, QT_TRANSLATE_NOOP("ob::OptionsDialog", "Decrement shutter speed"), "cameraDecrShutterSpeed", ""},
    {kProperty, QT_TRANSLATE_NOOP("ob::OptionsDialog", "Increment ISO"), "cameraIncrISO", ""},
    {kProperty, QT_TRANSLATE_NOOP("ob::OptionsDialog", "Decrement ISO"), "cameraDecrISO", ""},
    {kProperty, QT_TRANSLATE_NOOP("ob::OptionsDialog", "Increment exposure compensation"), "cameraIncrExposure", ""},
    {kProperty, QT_TRANSLATE_NOOP("ob::OptionsDialog", "Decrement exposure compensation"), "cameraDecrExposure", ""},
    {kProperty, QT_TRANSLATE_NOOP("ob::OptionsDialog", "Increment photo quality"), "cameraIncrQuality", ""},
    {kProperty, QT_TRANSLATE_NOOP("ob::OptionsDialog", "Decrement photo quality"), "cameraDecrQuality", ""},
    {kProperty, QT_TRANSLATE_NOOP("ob::OptionsDialog", "Increment program mode"), "cameraIncrProgramMode", ""},
    {kProperty, QT_TRANSLATE_NOOP("ob::OptionsDialog", "Decrement program mode"), "cameraDecrProgramMode", ""},
    {kProperty, QT_TRANSLATE_NOOP("ob::OptionsDialog", "Increment metering mode"), "cameraIncrMeteringMode", ""},
    {kProperty, QT_TRANSLATE_NOOP("ob::OptionsDialog", "Decrement metering mode"), "cameraDecrMeteringMode", ""},
    {kProperty, QT_TRANSLATE_NOOP("ob::OptionsDialog", "Increment auto focus mode"), "cameraIncrFocusMode", ""},
    {kProperty, QT_TRANSLATE_NOOP("ob::OptionsDialog", "Decrement auto focus mode"), "cameraDecrFocusMode", ""},
    {kProperty, QT_TRANSLATE_NOOP("ob::OptionsDialog", "Increment drive mode"), "cameraIncrDriveMode", ""},
    {kProperty, QT_TRANSLATE_NOOP("ob::OptionsDialog", "Decrement drive mode"), "cameraDecrDriveMode", ""},
    {kProperty, QT_TRANSLATE_NOOP("ob::OptionsDialog", "Increment white balance"), "cameraIncrWhiteBalance", ""},
    {kProperty, QT_TRANSLATE_NOOP("ob::OptionsDialog", "Decrement white balance"), "cameraDecrWhiteBalance", ""},
    {kProperty, QT_TRANSLATE_NOOP("ob::OptionsDialog", "Increment colour temperature"), "cameraIncrColourTemperature",
     ""},
    {kProperty, QT_TRANSLATE_NOOP("ob::OptionsDialog", "Decrement colour temperature"), "cameraDecrColourTemperature",
     ""},
    {kProperty, QT_TRANSLATE_NOOP("ob::OptionsDialog", "Increment storage mode"), "cameraIncrStorage", ""},
    {kProperty, QT_TRANSLATE_NOOP("ob::OptionsDialog", "Decrement storage mode"), "cameraDecrStorage", ""},
    {kProperty, QT_TRANSLATE_NOOP("ob::OptionsDialog", "Increment mirror lockup"), "cameraIncrMirrorLockup", ""},
    {kProperty, QT_TRANSLATE_NOOP("ob::OptionsDialog", "Decrement mirror lockup"), "cameraDecrMirrorLockup", ""},
    {kProperty, QT_TRANSLATE_NOOP("ob::OptionsDialog", "Increment pixel shift mode"), "cameraIncrPixelShiftMode", ""},
    {kProperty, QT_TRANSLATE_NOOP("ob::OptionsDialog", "Decrement pixel shift mode"), "cameraDecrPixelShiftMode", ""},
    {kProperty, QT_TRANSLATE_NOOP("ob::OptionsDialog", "Increment control mode"), "cameraIncrControlMode", ""},
    {kProperty, QT_TRANSLATE_NOOP("ob::OptionsDialog", "Decrement control mode"), "cameraDecrControlMode", ""},
    {kFocus, QT_TRANSLATE_NOOP("ob::OptionsDialog", "Focus nearer, small step"), "cameraLiveviewFocusNear1", ""},
    {kFocus, QT_TRANSLATE_NOOP("ob::OptionsDialog", "Focus nearer, medium step"), "cameraLiveviewFocusNear2", ""},
    {kFocus, QT_TRANSLATE_NOOP("ob::OptionsDialog", "Focus nearer, large step"), "cameraLiveviewFocusNear3", ""},
    {kFocus, QT_TRANSLATE_NOOP("ob::OptionsDialog", "Focus farther, small step"), "cameraLiveviewFocusFar1", ""},
    {kFocus, QT_TRANSLATE_NOOP("ob::OptionsDialog", "Focus farther, medium step"), "cameraLiveviewFocusFar2", ""},
    {kFocus, QT_TRANSLATE_NOOP("ob::OptionsDialog", "Focus farther, large step"), "cameraLiveviewFocusFar3", ""},
    {kPhoto, QT_TRANSLATE_NOOP("ob::OptionsDialog", "View photo"), "photoView", ""},
    {kPhoto, QT_TRANSLATE_NOOP("ob::OptionsDialog", "Download photo"), "photoDownload", ""},
    {kPhoto, QT_TRANSLATE_NOOP("ob::OptionsDialog", "Reshoot photo with same name"), "photoReshoot", ""},
    {kPhoto, QT_TRANSLATE_NOOP("ob::OptionsDialog", "Hide photo"), "photoHide", ""},
    {kPhoto, QT_TRANSLATE_NOOP("ob::OptionsDialog", "Unhide photo"), "photoUnhide", ""},
    {kPhoto, QT_TRANSLATE_NOOP("ob::OptionsDialog", "Activate barcode"), "barcodeActivate", ""},
    {kApplication, QT_TRANSLATE_NOOP("ob::OptionsDialog", "Toggle full screen"), "toggleFullScreen", "F2"},
    {kApplication, QT_TRANSLATE_NOOP("ob::OptionsDialog", "Show options window"), "showOptions", "Ctrl+O"},
    {kApplication, QT_TRANSLATE_NOOP("ob::OptionsDialog", "Go to barcode field"), "gotoBarcodeField", "F9"},
    {kApplication, QT_TRANSLATE_NOOP("ob::OptionsDialog", "Show Preview window"), "showWindowPreview", ""},
    {kApplication, QT_TRANSLATE_NOOP("ob::OptionsDialog", "Show Dashboard window"), "showWindowDashboard", ""},
    {kApplication, QT_TRANSLATE_NOOP("ob::OptionsDialog", "Show Filmstrip window"), "showWindowFilmstrip", ""},
    {kApplication, QT_TRANSLATE_NOOP("ob::OptionsDialog", "Show Photos window"), "showWindowPhotos", ""},
    {kApplication, QT_TRANSLATE_NOOP("ob::OptionsDialog", "Show Cameras window"), "showWindowCameras", ""},
    {kApplication, QT_TRANSLATE_NOOP("ob::OptionsDialog", "Show Barcodes window"), "showWindowBarcodes", ""},
    {kApplication, QT_TRANSLATE_NOOP("ob::OptionsDialog", "Show Backup window"), "showWindowBackup", ""},
    {kApplication, QT_TRANSLATE_NOOP("ob::OptionsDialog", "Show Network window"), "showWindowNetwork", ""},
    {kApplication, QT_TRANSLATE_NOOP("ob::OptionsDialog", "Show Camera Controls window"), "showWindowCameraControls",
     ""},
    {kApplication, QT_TRANSLATE_NOOP("ob::OptionsDialog", "Show Script Controls window"), "showWindowScriptControls",
     ""},
    {kApplication, QT_TRANSLATE_NOOP("ob::OptionsDialog", "Show Trigger Controls window"), "showWindowTriggerControls",
     ""},
    {kApplication, QT_TRANSLATE_NOOP("ob::OptionsDialog", "Show Session window"), "showWindowSession", ""},
    {kApplication, QT_TRANSLATE_NOOP("ob::OptionsDialog", "Show Presets window"), "showWindowPresets", ""},
    {kApplication, QT_TRANSLATE_NOOP("ob::OptionsDialog", "Show Loupe 1 window"), "showWindowLoupe1", ""},
    {kApplication, QT_TRANSLATE_NOOP("ob::OptionsDialog", "Show Loupe 2 window"), "showWindowLoupe2", ""},
    {kApplication, QT_TRANSLATE_NOOP("ob::OptionsDialog", "Show Live View 1 window"), "showWindowLiveView1", ""},
    {kApplication, QT_TRANSLATE_NOOP("ob::OptionsDialog", "Show Live View 2 window"), "showWindowLiveView2", ""},
    {kApplication, QT_TRANSLATE_NOOP("ob::OptionsDialog", "Show Live View 3 window"), "showWindowLiveView3", ""},
    {kApplication, QT_TRANSLATE_NOOP("ob::OptionsDialog", "Show Live View 4 window"), "showWindowLiveView4", ""},
    {kApplication, QT_TRANSLATE_NOOP("ob::OptionsDialog", "Show Log window"), "showWindowLog", ""},
};

}  // namespace

// Returns the first of OPTIONS_NUM_SHORTCUTS rows. No end marker follows the last row, so callers
// have to count up to that constant. The table is static and constant: the pointer stays valid for
// the whole run and must not be freed.
const ShortcutRow* shortcut_rows() { return kShortcutRows; }

// Turns a stored or typed key text into a key sequence, and gives an empty sequence for text that
// names no real key. "Ctrl+O" yields one chord, "Ctrl+K, F2" yields two. Callers cannot tell an
// empty text from an unreadable one by the result, as both come back empty.
QKeySequence shortcut_key_from_text(const string_t& text) {
  // Portable text uses the same English key names in every language, so a key written under one
  // interface language still reads back under another. It is also the form of the table's default
  // keys.
  const QKeySequence key = QKeySequence::fromString(qstring_from_string(text), QKeySequence::PortableText);
  // A sequence can hold several chords, so each one is checked. For empty text the count is 0, the
  // loop does not run and the empty sequence is returned below.
  for (int i = 0; i < key.count(); ++i) {
    // Qt does not fail on a name it cannot read but stores Key_unknown, which would make the
    // sequence look set although nobody can press it. One such chord discards the whole sequence:
    // "F5, Foo" becomes empty and not F5 alone, which would be a different shortcut from the one
    // written.
    if (key[i].key() == Qt::Key_unknown) return QKeySequence();
  }
  return key;
}

}  // namespace ob
