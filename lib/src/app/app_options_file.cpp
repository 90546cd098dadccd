// The options file: one walk over every key in file order (visit_options),
// driven once by the reader and once by the writer, so the two can never
// disagree on a key, its kind or its place.
#include <cfloat>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>

#include "ob/app/app_options.h"
#include "ob/camera/camera_camera.h"
#include "ob/core/core_args.h"
#include "ob/core/core_file.h"
#include "ob/core/core_json.h"
#include "ob/core/core_log.h"
#include "ob/core/core_log_limit.h"
#include "ob/core/core_ranges.h"
#include "ob/grid/grid.h"

namespace ob {

namespace {

// The enumerations held as numbers; each reads and writes its value by name.
enum class NameKind { NetworkMode, TransferMode, LayoutMode };

// The text goes straight to the enumeration's own lookup, so what an unknown name turns into is
// settled there; the visitors apply no range or fallback of their own to a named option. A new
// NameKind needs a case here and in value_to_name, or it would be read and written through the
// last return.
uint8_t name_to_value(NameKind kind, const string_t& name) {
  switch (kind) {
    case NameKind::NetworkMode: return NetworkMode_from_string(name);
    case NameKind::TransferMode: return NetworkTransferMode_from_string(name);
    case NameKind::LayoutMode: return LayoutMode_from_string(name);
  }
  // Reached only when kind is none of the three enumerators; it gives that path a defined result.
  return 0;
}

// The inverse of name_to_value: the writer passes the result on to its text method, so a named
// option is an ordinary JSON string in the file.
const string_t& value_to_name(NameKind kind, uint8_t value) {
  switch (kind) {
    case NameKind::NetworkMode: return NetworkMode_to_string(value);
    case NameKind::TransferMode: return NetworkTransferMode_to_string(value);
    case NameKind::LayoutMode: return LayoutMode_to_string(value);
  }
  // The result is a reference, so this path needs a string that outlives the call. It borrows what
  // NetworkMode_to_string gives for 0xff instead of building a temporary.
  return NetworkMode_to_string(0xff);
}

// The levels the file writes, and the wider set it accepts.
const uint32_t kWrittenLevels[] = {LOGLEVEL_Info, LOGLEVEL_Trace, LOGLEVEL_Verbose};
// Debug, Error and Warning are read but not written: a file that names them still sets them, and
// the next save leaves them out.
const uint32_t kReadLevels[] = {LOGLEVEL_Info,  LOGLEVEL_Debug,   LOGLEVEL_Error,
                                LOGLEVEL_Trace, LOGLEVEL_Warning, LOGLEVEL_Verbose};
// Categories are walked as 0 to 13 by both the reader and the writer. The count has to grow with
// the categories, or the flags of a new one are neither loaded nor saved.
constexpr uint8_t kNumLogCategories = 14;

// --- ranges -------------------------------------------------------------------

// What a number option may hold, and what stands in for a value outside it:
// its default, or the nearer end where its control clamps (the loupe's zoom).
// The ranges are those of the controls that edit the options; an option no
// control edits has the range its meaning gives it.
struct optionrange_t {
  // Both ends belong to the range. Doubles hold every signed and unsigned 32-bit integer exactly,
  // so one struct serves the integer options and the floats without rounding at the ends.
  double min;
  double max;
  // Used for NaN even when clamp is set, because NaN has no nearer end. The reader also uses it
  // for a value that is no number.
  double fallback;
  bool clamp;
};

// The common form: a value outside drops to the default however near it is to an end, so gridRows
// 1001 in the preview gives 8, not 1000.
constexpr optionrange_t range(double min, double max, double fallback) { return {min, max, fallback, false}; }
constexpr optionrange_t clamped(double min, double max, double fallback) { return {min, max, fallback, true}; }

// A double, so products with it are computed as doubles like the range they go into. The largest
// use, 999 * 1048576 = 1047527424, still fits an int32_t.
constexpr double kMegabyte = 1048576.0;
constexpr optionrange_t kPercent100 = range(0, 100, 100);   // transparency: opaque
constexpr optionrange_t kBrightness = range(10, 400, 100);  // the slider's 1 to 40, times ten
constexpr optionrange_t kReviewTime = range(0, 99, 4);      // seconds
constexpr optionrange_t kGridRows = range(2, 1000, 8);
constexpr optionrange_t kNumberFilter = range(-1, 999999, -1);  // -1: no filter
constexpr optionrange_t kUnit = range(0, 1, 0.5);               // loupe centre, photo widths
// The named colours serve as fallbacks only, one component at a time. They are not assigned to an
// option as a whole.
const color_t kBlack{0.0f, 0.0f, 0.0f, 1.0f};
const color_t kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const color_t kDarkGrey{0.1f, 0.1f, 0.1f, 1.0f};

// `value`, read or held under `key`, when it is inside the range; else the
// fallback or the nearer end, with one Warning naming the key. NaN is outside
// every range.
double option_in_range(const std::string& key, double value, const optionrange_t& r) {
  // Both comparisons are false for NaN, so it falls through to the handling below without a test
  // of its own.
  if (value >= r.min && value <= r.max) return value;
  // With clamped(20, 400, 100) a zoom of 10 gives 20, 500 gives 400 and NaN gives 100. With
  // range(2, 1000, 8) a value of 1 gives 8. The NaN test has to come before the comparison with
  // min: that comparison is false for NaN, which would then end up as max.
  const double kept = !r.clamp || std::isnan(value) ? r.fallback : value < r.min ? r.min : r.max;
  // %.15g prints whole numbers of up to fifteen digits in full, so an outsized 32-bit value such
  // as 4294967295 appears without an exponent. The key is cut like other outside text before it
  // reaches the log.
  log_printf(LOGLEVEL_Warning, LOGCATEGORY_App, "option %s: %.15g is outside %.15g to %.15g, using %.15g",
             log_cut(key.data(), key.size()).c_str(), value, r.min, r.max, kept);
  return kept;
}

// --- the keys, in file order --------------------------------------------------

// Components from 0 to 1 (0 to 255 on the screen); one outside falls back to
// the default colour's.
template <class V>
void visit_colour_members(V& v, color_t& c, const color_t& fallback) {
  // Components are judged separately. With dark grey as the fallback, a red of 2 becomes 0.1 while
  // a green of 0.7 beside it stays.
  v.real("red"_str, c.red, range(0, 1, fallback.red));
  v.real("green"_str, c.green, range(0, 1, fallback.green));
  v.real("blue"_str, c.blue, range(0, 1, fallback.blue));
  v.real("alpha"_str, c.alpha, range(0, 1, fallback.alpha));
}

// V is one of the four visitors: Reader, RangeChecker, GridRangeChecker or Writer. Calls are bound
// at compile time, so a new kind of option needs a method in each of them. That includes
// GridRangeChecker, which never runs the nested walks: their lambdas are compiled for it all the
// same.
template <class V>
void visit_preview(V& v, PreviewOptions& p) {
  v.flag("showInfo"_str, p.showInfo);
  v.flag("showGrid"_str, p.showGrid);
  v.flag("showHistogram"_str, p.showHistogram);
  v.flag("showHighlights"_str, p.showHighlights);
  v.flag("showLiveview"_str, p.showLiveview);
  v.flag("applyPhotoRotation"_str, p.applyPhotoRotation);
  v.flag("applyCameraRotation"_str, p.applyCameraRotation);
  v.flag("autoViewPhoto"_str, p.autoViewPhoto);
  v.s32("photoReviewTime"_str, p.photoReviewTime, kReviewTime);
  v.s32("liveviewTransparency"_str, p.liveviewTransparency, kPercent100);
  v.s32("liveviewBrightness"_str, p.liveviewBrightness, kBrightness);
  v.s32("gridRows"_str, p.gridRows, kGridRows);
  // Columns stop at 100 here, while rows go to 1000 through kGridRows. The live view and the main
  // grid allow 1000 for both, so this range is not shared with theirs.
  v.s32("gridColumns"_str, p.gridColumns, range(2, 100, 8));
  v.colour("backgroundColour"_str, p.backgroundColour, kBlack);
  v.colour("gridColour"_str, p.gridColour, kWhite);
}

// Keys such as showInfo and photoReviewTime also occur in other groups. They stay apart because
// each group sits in its own JSON object, so a key needs to be unique only within its group.
template <class V>
void visit_dashboard(V& v, DashboardOptions& d) {
  v.flag("showInfo"_str, d.showInfo);
  v.flag("showAbsent"_str, d.showAbsent);
  v.flag("showLiveview"_str, d.showLiveview);
  v.flag("highlightWarnings"_str, d.highlightWarnings);
  v.flag("filterByGroup"_str, d.filterByGroup);
  v.flag("filterByNode"_str, d.filterByNode);
  v.flag("showFilters"_str, d.showFilters);
  v.flag("reverseSort"_str, d.reverseSort);
  v.text("sortField"_str, d.sortField);
  v.text("filterStatus"_str, d.filterStatus);
  v.flag("applyPhotoRotation"_str, d.applyPhotoRotation);
  v.flag("applyCameraRotation"_str, d.applyCameraRotation);
  v.flag("showPhotos"_str, d.showPhotos);
  v.s32("photoReviewTime"_str, d.photoReviewTime, kReviewTime);
  v.s32("liveviewTransparency"_str, d.liveviewTransparency, kPercent100);
  v.s32("liveviewBrightness"_str, d.liveviewBrightness, kBrightness);
  v.text("filterGroup"_str, d.filterGroup);
  v.text("filterNode"_str, d.filterNode);
}

template <class V>
void visit_filmstrip(V& v, FilmstripOptions& f) {
  v.flag("showInfo"_str, f.showInfo);
  v.flag("showDetails"_str, f.showDetails);
  v.flag("showFilters"_str, f.showFilters);
  v.flag("showHistogram"_str, f.showHistogram);
  v.flag("applyPhotoRotation"_str, f.applyPhotoRotation);
  v.flag("applyCameraRotation"_str, f.applyCameraRotation);
  v.name("layoutMode"_str, f.layoutMode, NameKind::LayoutMode);
  v.s32("gridColumns"_str, f.gridColumns, range(1, 16, 8));
  v.text("filterCamera"_str, f.filterCamera);
  v.text("filterGroup"_str, f.filterGroup);
  v.text("filterImageType"_str, f.filterImageType);
  v.text("filterSessionName"_str, f.filterSessionName);
  v.text("filterRating"_str, f.filterRating);
  // A number outside the range turns the filter off instead of moving to the nearest batch:
  // 1000000 becomes -1, not 999999.
  v.s32("filterBatchNum"_str, f.filterBatchNum, kNumberFilter);
  v.s32("filterSessionNum"_str, f.filterSessionNum, kNumberFilter);
  v.text("sortField"_str, f.sortField);
  v.flag("reverseSort"_str, f.reverseSort);
}

template <class V>
void visit_photodb(V& v, PhotodbOptions& p) {
  v.flag("showFilters"_str, p.showFilters);
  v.text("filterCamera"_str, p.filterCamera);
  v.text("filterGroup"_str, p.filterGroup);
  v.text("filterImageType"_str, p.filterImageType);
  v.text("filterSessionName"_str, p.filterSessionName);
  v.text("filterRating"_str, p.filterRating);
  v.text("filterLocation"_str, p.filterLocation);
  v.s32("filterBatchNum"_str, p.filterBatchNum, kNumberFilter);
  v.s32("filterSessionNum"_str, p.filterSessionNum, kNumberFilter);
}

template <class V>
void visit_loupe(V& v, LoupeOptions& l) {
  v.flag("showPhotoName"_str, l.showPhotoName);
  v.flag("showInfo"_str, l.showInfo);
  v.real("centerX"_str, l.centerX, kUnit);
  v.real("centerY"_str, l.centerY, kUnit);
  v.s32("zoom"_str, l.zoom, clamped(20, 400, 100));  // percent, as the loupe clamps it
}

template <class V>
void visit_liveview(V& v, LiveviewOptions& l) {
  v.text("camera"_str, l.camera);
  v.text("overlayImage"_str, l.overlayImage);
  v.flag("mouseWheelFocus"_str, l.mouseWheelFocus);
  v.flag("showIndicator"_str, l.showIndicator);
  v.flag("showStatistics"_str, l.showStatistics);
  v.flag("applyPhotoRotation"_str, l.applyPhotoRotation);
  v.flag("applyCameraRotation"_str, l.applyCameraRotation);
  v.flag("applyMirror"_str, l.applyMirror);
  v.flag("showOverlay"_str, l.showOverlay);
  v.flag("showGrid"_str, l.showGrid);
  v.s32("brightnessBoost"_str, l.brightnessBoost, kBrightness);
  // The span of kPercent100, but with 50 as the fallback, hence a range of its own.
  v.s32("overlayTransparency"_str, l.overlayTransparency, range(0, 100, 50));
  v.s32("gridRows"_str, l.gridRows, kGridRows);
  v.s32("gridColumns"_str, l.gridColumns, range(2, 1000, 8));
}

// The order of the calls is the order of the keys in a saved file. The reader looks members up by
// name, so a file with its keys in another order loads the same. The order still matters within
// the walk where one option is passed along with another, as with networkMode.
template <class V>
void visit_options(V& v, Options& o) {
  v.folder("photoPath"_str, o.photoPath);
  v.folder("fallbackPath"_str, o.fallbackPath);
  v.folder("backupPath"_str, o.backupPath);
  v.file("scriptFile"_str, o.scriptFile);
  v.text("applicationName"_str, o.applicationName);
  v.text("sessionName"_str, o.sessionName);
  v.text("uniqueTag"_str, o.uniqueTag);
  v.text("barcode"_str, o.barcode);
  v.text("barcodeCameraFilter"_str, o.barcodeCameraFilter);
  v.text("barcodeFormat"_str, o.barcodeFormat);
  v.text("photoMetadataUserCommentMapping"_str, o.photoMetadataUserCommentMapping);
  v.text("photoMetadataImageDescriptionMapping"_str, o.photoMetadataImageDescriptionMapping);
  v.text("photoMetadataCopyrightMapping"_str, o.photoMetadataCopyrightMapping);
  v.text("photoMetadataArtistMapping"_str, o.photoMetadataArtistMapping);
  v.text("customEditor"_str, o.customEditor);
  v.text("filenameExpression"_str, o.filenameExpression);
  v.text("filenameValidation"_str, o.filenameValidation);
  v.text("lastVersion"_str, o.lastVersion);
  v.text("language"_str, o.language);
  v.text("skippedUpdateVersion"_str, o.skippedUpdateVersion);
  v.text("noticeID"_str, o.noticeID);
  v.text("noticeShownDate"_str, o.noticeShownDate);
  v.text("selectedPhotoUuid"_str, o.selectedPhotoUuid);
  v.text("viewedPhotoUuid"_str, o.viewedPhotoUuid);
  v.text("defaultStorage"_str, o.defaultStorage);
  v.text("defaultFocusMode"_str, o.defaultFocusMode);
  v.text("defaultControlMode"_str, o.defaultControlMode);
  v.text("networkAddress"_str, o.networkAddress);
  v.text("networkMACAddress"_str, o.networkMACAddress);
  v.text("networkDiscoveryMode"_str, o.networkDiscoveryMode);
  v.text("networkMulticastGroup"_str, o.networkMulticastGroup);
  v.text("apiServerEndpoint"_str, o.apiServerEndpoint);
  v.text("apiPublisherEndpoint"_str, o.apiPublisherEndpoint);
  v.text("cameraSelectionMode"_str, o.cameraSelectionMode);
  v.text("cameraSelectionGroup"_str, o.cameraSelectionGroup);
  v.text("transportBackend"_str, o.transportBackend);
  // The state options hold bytes, not text. The reader decodes them from a JSON string, and the
  // writer stores an empty buffer as an empty string.
  v.state("barcodedbState"_str, o.barcodedbState);
  v.state("cameradbState"_str, o.cameradbState);
  v.state("nodedbState"_str, o.nodedbState);
  v.state("photodbState"_str, o.photodbState);
  v.flag("cameradbShowFilters"_str, o.cameradbShowFilters);
  v.text("cameradbFilterStatus"_str, o.cameradbFilterStatus);
  v.text("cameradbFilterGroup"_str, o.cameradbFilterGroup);
  v.text("cameradbFilterNode"_str, o.cameradbFilterNode);
  v.flag("useCustomEditor"_str, o.useCustomEditor);
  v.flag("wakeScreenSaver"_str, o.wakeScreenSaver);
  v.flag("checkForUpdates"_str, o.checkForUpdates);
  v.flag("autoConnect"_str, o.autoConnect);
  v.flag("autoLoadScript"_str, o.autoLoadScript);
  v.flag("autoSynchroniseTime"_str, o.autoSynchroniseTime);
  v.flag("autoImport"_str, o.autoImport);
  v.flag("autoScanBarcode"_str, o.autoScanBarcode);
  v.flag("autoBackup"_str, o.autoBackup);
  v.flag("overwriteBackup"_str, o.overwriteBackup);
  // Older files named it after the barcode alone; never written.
  v.flag_or_legacy("addMetadataToPhotos"_str, "addBarcodeToMetadata"_str, o.addMetadataToPhotos);
  v.flag("filterBarcodeScanning"_str, o.filterBarcodeScanning);
  v.flag("restrictBarcodeFormat"_str, o.restrictBarcodeFormat);
  v.flag("playBarcodeSound"_str, o.playBarcodeSound);
  v.flag("playPhotoSound"_str, o.playPhotoSound);
  v.flag("resetSequenceNum"_str, o.resetSequenceNum);
  v.flag("resetSequenceNumOnEdit"_str, o.resetSequenceNumOnEdit);
  v.flag("resetBatchNum"_str, o.resetBatchNum);
  v.flag("resetBatchNumOnEdit"_str, o.resetBatchNumOnEdit);
  v.flag("clearTextFields"_str, o.clearTextFields);
  v.flag("clearTextFieldsOnEdit"_str, o.clearTextFieldsOnEdit);
  v.flag("autofillSessionName"_str, o.autofillSessionName);
  v.flag("autofillUniqueTag"_str, o.autofillUniqueTag);
  v.flag("enableAPI"_str, o.enableAPI);
  v.flag("enableNetwork"_str, o.enableNetwork);
  v.flag("apiLiveviewConsumer"_str, o.apiLiveviewConsumer);
  v.flag("networkSendDiscovery"_str, o.networkSendDiscovery);
  // Has to stay ahead of networkMode: the walk passes this flag's current value there, and the
  // reader needs the one just loaded from the file. Visited later, an older file's flag would come
  // too late to set the master role.
  v.flag("networkDistributeOptions"_str, o.networkDistributeOptions);
  v.flag("networkLiveviewConsumer"_str, o.networkLiveviewConsumer);
  v.flag("networkPriorityMode"_str, o.networkPriorityMode);
  v.flag("showGrid"_str, o.showGrid);
  v.flag("showHistogram"_str, o.showHistogram);
  v.flag("showHighlights"_str, o.showHighlights);
  v.flag("showPhotosOnCard"_str, o.showPhotosOnCard);
  v.flag("showMismatchWarning"_str, o.showMismatchWarning);
  v.flag("showCameraLostPopup"_str, o.showCameraLostPopup);
  v.flag("showDropboxWarning"_str, o.showDropboxWarning);
  v.flag("noticeDismissed"_str, o.noticeDismissed);
  v.flag("showAutoScanBarcodeWarning"_str, o.showAutoScanBarcodeWarning);
  v.flag("legacyShortcuts"_str, o.legacyShortcuts);
  v.flag("showFilmstripPanel"_str, o.showFilmstripPanel);
  v.flag("showToolPanels"_str, o.showToolPanels);
  v.flag("applyPhotoRotation"_str, o.applyPhotoRotation);
  v.flag("applyCameraRotation"_str, o.applyCameraRotation);
  v.flag("mouseWheelFocus"_str, o.mouseWheelFocus);
  v.flag("startMinimised"_str, o.startMinimised);
  v.flag("validateFilenames"_str, o.validateFilenames);
  v.flag("confirmDeleteOperations"_str, o.confirmDeleteOperations);
  v.flag("deleteFilesFromDisk"_str, o.deleteFilesFromDisk);
  v.flag("allowSpacesInFilename"_str, o.allowSpacesInFilename);
  // A port that does not fit 16 bits gives the default: 70000 becomes 54442.
  v.s32("networkPort"_str, o.networkPort, range(0, 65535, 54442));
  v.s32("networkMaxTransfers"_str, o.networkMaxTransfers, range(1, 999, 4));
  // Bytes a piece: up to the node panel's 999 MB; below 64 KB a photo would
  // take thousands of round trips.
  v.s32("networkTransferSize"_str, o.networkTransferSize, range(65536, 999 * kMegabyte, 50 * kMegabyte));
  // ms; a longer delay than a timed release takes would only be refused
  v.s32("triggerInterval"_str, o.triggerInterval, range(0, VOCAB_MAX_TRIGGER_INTERVAL_MS, 0));
  // Unsigned options go through the same double-based check, so a negative number in the file is
  // seen as negative and refused: -1 gives 20 here, not 4294967295.
  v.u32("nodeTimeout"_str, o.nodeTimeout, range(5, 300, 20));  // seconds
  v.u32("sessionNum"_str, o.sessionNum, range(0, 99999999, 1));
  v.u32("sequenceNum"_str, o.sequenceNum, range(RANGE_MIN_PHOTO_NUMBER, VOCAB_MAX_PHOTO_NUMBER, 1));
  v.u32("batchNum"_str, o.batchNum, range(RANGE_MIN_PHOTO_NUMBER, VOCAB_MAX_PHOTO_NUMBER, 1));
  // Frames a second, 0 for none; a frame every 10 ms at most.
  v.u32("defaultLiveviewFPS"_str, o.defaultLiveviewFPS, range(0, CAMERA_MAX_LIVEVIEW_FPS, 20));
  v.u32("defaultVideoFPS"_str, o.defaultVideoFPS, range(0, CAMERA_MAX_LIVEVIEW_FPS, 20));
  v.s32("lineHistory"_str, o.lineHistory, range(1, 999999, 4000));
  v.s32("gridRows"_str, o.gridRows, range(2, 1000, 10));
  v.s32("gridColumns"_str, o.gridColumns, range(2, 1000, 10));
  v.s32("quickLoupeSize"_str, o.quickLoupeSize, range(1, 100, 20));
  // Older files only said whether this node hands its options out: that was
  // the master role.
  v.network_mode("networkMode"_str, o.networkMode, o.networkDistributeOptions);
  v.name("networkTransferMode"_str, o.networkTransferMode, NameKind::TransferMode);
  v.colour("backgroundColour"_str, o.backgroundColour, kDarkGrey);
  v.colour("gridColour"_str, o.gridColour, kWhite);

  // No member of the record is passed: the levels live in the logger. Loading a file changes the
  // logger at once, saving asks it for its present state, and the two range checkers leave it
  // alone.
  v.loglevels("loglevels"_str);
  // The lambda uses the visitor it is handed, not v. Reader and RangeChecker pass a new object
  // with a longer prefix, while Writer passes itself; using v inside would look up and name the
  // nested keys at the wrong level.
  v.object("preview"_str, [&](V& inner) { visit_preview(inner, o.preview); });
  v.object("dashboard"_str, [&](V& inner) { visit_dashboard(inner, o.dashboard); });
  v.object("filmstrip"_str, [&](V& inner) { visit_filmstrip(inner, o.filmstrip); });
  v.object("photodb"_str, [&](V& inner) { visit_photodb(inner, o.photodb); });
  // The visitor keeps i below the count given here, which is what keeps the index into o.loupe in
  // bounds. The count has to match the size of that array.
  v.array("loupe"_str, OPTIONS_NUM_LOUPES, [&](V& inner, uint32_t i) { visit_loupe(inner, o.loupe[i]); });
  v.array("liveview"_str, OPTIONS_NUM_LIVEVIEWS,
          [&](V& inner, uint32_t i) { visit_liveview(inner, o.liveview[i]); });
  v.object("shortcuts"_str, [&](V& inner) {
    // Shortcuts are stored under names, not positions, so a saved one finds its slot again even if
    // the slots are reordered along with their names. Changing a name makes the old entry go
    // unread.
    for (uint32_t i = 0; i < OPTIONS_NUM_SHORTCUTS; ++i) inner.text(options_shortcut_name(i), o.shortcuts[i]);
  });
  v.history("photoPathHistory"_str, o.photoPathHistory);
}

// --- reading ------------------------------------------------------------------

// A number as it is checked against its option's range: an integer's 64-bit
// value (saturated by the parser beyond 64 bits, a fraction cut off), a
// float's value. Only Number nodes come here.
double read_integer(const jsonnode_t* node) { return static_cast<double>(json_int(node)); }
// Widened to double so that it has the same signature as read_integer; number() takes either one
// as its Read argument.
double read_real(const jsonnode_t* node) { return static_cast<double>(json_float(node)); }

// Words for the warnings only. True and false share one phrase because the options treat them as
// one type.
const char* json_type_name(uint8_t type) {
  switch (type) {
    case JSONTYPE_String: return "text";
    case JSONTYPE_Number: return "a number";
    case JSONTYPE_Object: return "an object";
    case JSONTYPE_Array: return "a list";
    case JSONTYPE_True:
    case JSONTYPE_False: return "true or false";
    case JSONTYPE_Null: return "null";
  }
  // For a type code that is none of the seven above.
  return "nothing";
}

// Fills the record from one JSON object. A key that is missing leaves its option untouched without
// a warning, so the values already in the record act as the defaults and a file may hold any
// subset of the keys. Nested objects get a Reader of their own, with a longer prefix for the
// warnings.
class Reader {
 public:
  // The prefix is empty at the top and otherwise carries its own trailing dot, as in "preview.",
  // so where() can simply join it to the key.
  Reader(const jsonnode_t* object, std::string prefix) : object_(object), prefix_(std::move(prefix)) {}

  void text(const string_t& key, String& value) {
    // The assignment depends on find(): null stands for both missing and wrongly typed, and either
    // way the old value stays.
    if (const jsonnode_t* node = find(key, JSONTYPE_String)) value = json_string(node);
  }
  void folder(const string_t& key, folder_t& value) {
    if (const jsonnode_t* node = find(key, JSONTYPE_String)) folder_set(value, json_string(node));
  }
  void file(const string_t& key, path_t& value) {
    if (const jsonnode_t* node = find(key, JSONTYPE_String)) path_set(value, json_string(node));
  }
  void flag(const string_t& key, bool& value) {
    // Asking for JSONTYPE_True accepts false as well, since expect() treats the two as one type;
    // the value itself is read here.
    if (const jsonnode_t* node = find(key, JSONTYPE_True)) value = json_is_true(node);
  }
  void flag_or_legacy(const string_t& key, const string_t& legacy, bool& value) {
    // Presence decides, not type. If the newer key is there with a wrong type, it is warned about
    // and the legacy one is not consulted. With both missing, the second branch finds nothing and
    // the value stays.
    if (json_member(object_, key) != nullptr)
      flag(key, value);
    else
      flag(legacy, value);
  }
  // Checked before it is narrowed: a number beyond 32 bits is out of range,
  // never its low bits. A value that is no number is out of range too.
  void s32(const string_t& key, int32_t& value, const optionrange_t& r) {
    // The presence test comes first because number() always returns something to store, and a
    // missing key must not reset the option. The check is made on the full value: 4294967376 would
    // narrow to 80, but as a port it is out of range and gives 54442. A null in the file counts as
    // present and gives the fallback.
    if (json_member(object_, key) != nullptr) value = static_cast<int32_t>(number(key, r, read_integer));
  }
  void u32(const string_t& key, uint32_t& value, const optionrange_t& r) {
    if (json_member(object_, key) != nullptr) value = static_cast<uint32_t>(number(key, r, read_integer));
  }
  void real(const string_t& key, float& value, const optionrange_t& r) {
    if (json_member(object_, key) != nullptr) value = static_cast<float>(number(key, r, read_real));
  }
  void name(const string_t& key, uint8_t& value, NameKind kind) {
    if (const jsonnode_t* node = find(key, JSONTYPE_String)) value = name_to_value(kind, json_string(node));
  }
  void network_mode(const string_t& key, uint8_t& value, bool distribute_options) {
    // The newer key wins whenever it is there, even with a type that name() refuses. Only without
    // it does the older flag count, and when that is false too the role stays as it was.
    if (json_member(object_, key) != nullptr) {
      name(key, value, NameKind::NetworkMode);
    } else if (distribute_options) {
      value = GRIDNETWORKMODE_Master;
    }
  }
  void state(const string_t& key, buffer_t& value) {
    const jsonnode_t* node = find(key, JSONTYPE_String);
    if (node == nullptr) return;
    // Text that is not base64 leaves no bytes rather than some of them.
    if (!json_buffer(node, value)) buffer_clear(value);
  }
  void colour(const string_t& key, color_t& value, const color_t& fallback) {
    const jsonnode_t* node = find(key, JSONTYPE_Object);
    if (node == nullptr) return;
    // The inner prefix makes a warning read "gridColour.red". Components the object leaves out
    // keep their present values; the fallback is for those that are there but unusable.
    Reader inner(node, where(key) + ".");
    visit_colour_members(inner, value, fallback);
  }
  void loglevels(const string_t& key) {
    const jsonnode_t* levels = find(key, JSONTYPE_Object);
    if (levels == nullptr) return;
    // Levels and categories the file does not mention keep the logger's current setting. All six
    // levels are tried by name, so a level the program does not know is ignored.
    for (uint32_t level : kReadLevels) {
      const jsonnode_t* categories = json_member(levels, LogLevel_to_string(level));
      if (categories == nullptr) continue;
      for (uint8_t category = 0; category < kNumLogCategories; ++category) {
        const jsonnode_t* flag = json_member(categories, LogCategory_to_string(category));
        if (flag != nullptr) log_set_enabled(level, category, json_is_true(flag));
      }
    }
  }
  template <class F>
  void object(const string_t& key, F&& body) {
    const jsonnode_t* node = find(key, JSONTYPE_Object);
    if (node == nullptr) return;
    // The inner reader borrows the node and lives just for the call of body, so nothing in the
    // record ends up pointing into the JSON tree.
    Reader inner(node, where(key) + ".");
    body(inner);
  }
  template <class F>
  void array(const string_t& key, uint32_t count, F&& body) {
    // The node is not tested before the loop: a missing or wrongly typed list relies on
    // json_element giving null, which ends the loop at the first slot.
    const jsonnode_t* node = find(key, JSONTYPE_Array);
    for (uint32_t i = 0; i < count; ++i) {
      const jsonnode_t* element = json_element(node, i);
      // A list shorter than count leaves the remaining slots as they were, and elements past count
      // are never asked for.
      if (element == nullptr) break;
      const std::string at = where(key) + "[" + std::to_string(i) + "]";
      // Skips the element but not its index: when loupe[0] is no object, loupe[1] of the file
      // still goes to slot 1.
      if (!expect(at, element, JSONTYPE_Object)) continue;
      Reader inner(element, at + ".");
      body(inner, i);
    }
  }
  // Entries that are no text are left out.
  void history(const string_t& key, stringarray_t& value) {
    const jsonnode_t* node = find(key, JSONTYPE_Array);
    if (node == nullptr) return;
    // Cleared only once a list has been found, so a missing or mistyped key keeps the old history.
    // Without it, a second load would append the entries to those of the first.
    stringarray_clear(value);
    const uint32_t size = json_size(node);
    for (uint32_t i = 0; i < size; ++i) {
      const jsonnode_t* element = json_element(node, i);
      // Each refused entry gets its own warning with its index. The entries kept close up, so a
      // position in the result can differ from that in the file.
      if (expect(where(key) + "[" + std::to_string(i) + "]", element, JSONTYPE_String))
        stringarray_append(value, json_string(element));
    }
  }

 private:
  // The member when it is there with the JSON type the key holds; one there
  // with another type keeps the value as it was (the default), with one
  // Warning naming the key.
  const jsonnode_t* find(const string_t& key, uint8_t type) const {
    const jsonnode_t* node = json_member(object_, key);
    // The null test comes first so that a missing key is silent and expect() sees only nodes that
    // exist.
    if (node == nullptr || !expect(where(key), node, type)) return nullptr;
    return node;
  }
  // Static and given the finished name, because list elements are checked as well and have an
  // index instead of a key.
  static bool expect(const std::string& at, const jsonnode_t* node, uint8_t type) {
    uint8_t found = json_type(node);
    // JSON has separate types for true and false. Folding them lets callers ask for JSONTYPE_True
    // and get either, and the warning reads "true or false" for both.
    if (found == JSONTYPE_False) found = JSONTYPE_True;
    if (found == type) return true;
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_App, "option %s: %s where %s belongs, keeping the default",
               log_cut(at.data(), at.size()).c_str(), json_type_name(found), json_type_name(type));
    return false;
  }
  // A number option's value: one that is no number stands outside the range.
  template <class Read>
  double number(const string_t& key, const optionrange_t& r, Read read) const {
    // The callers have already made sure that the member exists.
    const jsonnode_t* node = json_member(object_, key);
    if (json_type(node) == JSONTYPE_Number) return option_in_range(where(key), read(node), r);
    // Text has no nearer end, so the fallback is used for clamped options too: a zoom given as a
    // string becomes 100.
    const double kept = r.fallback;
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_App, "option %s: %s where a number belongs, using %.15g",
               log_cut(where(key).data(), where(key).size()).c_str(), json_type_name(json_type(node)), kept);
    return kept;
  }
  // The key as a warning names it: "preview.gridRows", "loupe[1].zoom".
  std::string where(const string_t& key) const { return prefix_ + string_cstr(key); }

  // Borrowed from the parsed document, which has to outlive the reader.
  const jsonnode_t* object_;
  std::string prefix_;
};

// Walks the record as the reader does and puts every number option outside
// its range back in it (after options taken from another node).
class RangeChecker {
 public:
  // The prefix works as in Reader, so a warning about an option taken from another node names it
  // exactly as one about the file does.
  explicit RangeChecker(std::string prefix) : prefix_(std::move(prefix)) {}

  // Kinds without a range have nothing to check. The empty bodies exist because the walk calls
  // them.
  void text(const string_t&, String&) {}
  void folder(const string_t&, folder_t&) {}
  void file(const string_t&, path_t&) {}
  void flag(const string_t&, bool&) {}
  void flag_or_legacy(const string_t&, const string_t&, bool&) {}
  void s32(const string_t& key, int32_t& value, const optionrange_t& r) {
    // The result is either the value itself, which came from an int32_t, or a number from the
    // option's range. A range given to an s32 option therefore has to lie within int32_t for the
    // cast back to hold.
    value = static_cast<int32_t>(option_in_range(where(key), value, r));
  }
  void u32(const string_t& key, uint32_t& value, const optionrange_t& r) {
    value = static_cast<uint32_t>(option_in_range(where(key), value, r));
  }
  void real(const string_t& key, float& value, const optionrange_t& r) {
    // Also where a NaN stored by code is replaced, with the option's fallback.
    value = static_cast<float>(option_in_range(where(key), value, r));
  }
  void name(const string_t&, uint8_t&, NameKind) {}
  void network_mode(const string_t&, uint8_t&, bool) {}
  void state(const string_t&, buffer_t&) {}
  void colour(const string_t& key, color_t& value, const color_t& fallback) {
    RangeChecker inner(where(key) + ".");
    // Colour components are number options too, so they are checked here like the rest, each
    // against its own fallback.
    visit_colour_members(inner, value, fallback);
  }
  void loglevels(const string_t&) {}
  template <class F>
  void object(const string_t& key, F&& body) {
    RangeChecker inner(where(key) + ".");
    body(inner);
  }
  template <class F>
  void array(const string_t& key, uint32_t count, F&& body) {
    // Runs over all slots, unlike the reader's loop: the record has every one of them, whatever a
    // file held.
    for (uint32_t i = 0; i < count; ++i) {
      RangeChecker inner(where(key) + "[" + std::to_string(i) + "].");
      body(inner, i);
    }
  }
  void history(const string_t&, stringarray_t&) {}

 private:
  std::string where(const string_t& key) const { return prefix_ + string_cstr(key); }

  std::string prefix_;
};

// Walks the keys as the reader does and checks the grid's copy of those the
// grid holds against the same ranges. Its values are whole numbers of 32
// bits without sign on the wire, so each is checked as that number.
class GridRangeChecker {
 public:
  // Works on the caller's struct in place through a reference, so the struct has to outlive the
  // checker.
  explicit GridRangeChecker(gridoptions_t& options) : options_(options) {}

  void text(const string_t&, String&) {}
  void folder(const string_t&, folder_t&) {}
  void file(const string_t&, path_t&) {}
  void flag(const string_t&, bool&) {}
  void flag_or_legacy(const string_t&, const string_t&, bool&) {}
  // The value the walk offers is ignored, because it belongs to a scratch record. Only the key and
  // the range go on, and check() finds the matching grid field by name.
  void s32(const string_t& key, int32_t&, const optionrange_t& r) { check(key, r); }
  void u32(const string_t& key, uint32_t&, const optionrange_t& r) { check(key, r); }
  void real(const string_t&, float&, const optionrange_t&) {}
  void name(const string_t&, uint8_t&, NameKind) {}
  void network_mode(const string_t&, uint8_t&, bool) {}
  void state(const string_t&, buffer_t&) {}
  void colour(const string_t&, color_t&, const color_t&) {}
  void loglevels(const string_t&) {}
  // The grid holds none of the nested options.
  template <class F>
  void object(const string_t&, F&&) {}
  template <class F>
  void array(const string_t&, uint32_t, F&&) {}
  void history(const string_t&, stringarray_t&) {}

 private:
  void check(const string_t& key, const optionrange_t& r) {
    // The table ties each key to its grid field. The strings must equal the keys in visit_options:
    // one that matches none raises no error, its field just goes unchecked. All the fields are
    // unsigned, even where the option is signed, so a -1 arrives as 4294967295 and fails the upper
    // end; networkMaxTransfers then becomes 4.
    const struct {
      const char* key;
      uint32_t* value;
    } held[] = {{"sessionNum", &options_.session_num},
                {"nodeTimeout", &options_.node_timeout},
                {"defaultLiveviewFPS", &options_.default_liveview_fps},
                {"defaultVideoFPS", &options_.default_video_fps},
                {"networkMaxTransfers", &options_.max_transfers},
                {"networkTransferSize", &options_.transfer_size}};
    for (const auto& h : held) {
      // Most keys of the walk match no entry; for those the loop runs out and nothing happens.
      if (std::strcmp(string_cstr(key), h.key) != 0) continue;
      *h.value = static_cast<uint32_t>(option_in_range(h.key, *h.value, r));
      return;
    }
  }

  gridoptions_t& options_;
};

// --- writing ------------------------------------------------------------------

class Writer {
 public:
  // The JSON writer is borrowed. The caller opens the root object before the walk and ends it
  // afterwards; this class opens and closes only what is nested inside.
  explicit Writer(jsonwriter_t& w) : w_(w) {}

  // Valid for the whole walk once it is over: a single failed call makes it false for good, though
  // later options are still attempted.
  bool ok() const { return ok_; }

  void text(const string_t& key, const string_t& value) { check(jsonwriter_add_str(w_, key, value)); }
  void folder(const string_t& key, const folder_t& value) { text(key, folder_string(value)); }
  void file(const string_t& key, const path_t& value) { text(key, path_string(value)); }
  void flag(const string_t& key, bool value) { check(jsonwriter_add_bool(w_, key, value)); }
  // Writes under the newer key only, so an older file is converted by loading and saving it.
  void flag_or_legacy(const string_t& key, const string_t&, bool value) { flag(key, value); }
  // The range is not applied on writing. A value outside it goes out as it stands and meets the
  // check when the file is next read.
  void s32(const string_t& key, int32_t value, const optionrange_t&) { check(jsonwriter_add_int(w_, key, value)); }
  void u32(const string_t& key, uint32_t value, const optionrange_t&) { check(jsonwriter_add_int(w_, key, value)); }
  void real(const string_t& key, float value, const optionrange_t&) {
    // Code may have stored what no JSON number can say.
    if (std::isnan(value)) value = 0.0f;
    // The sign is kept. FLT_MAX is valid JSON but outside the ranges of the float options, so an
    // infinite centerX is read back as 0.5. A NaN, turned into 0 above, lies inside them and is
    // read back as 0.
    if (std::isinf(value)) value = value > 0 ? FLT_MAX : -FLT_MAX;
    check(jsonwriter_add_float(w_, key, value));
  }
  void name(const string_t& key, uint8_t value, NameKind kind) { text(key, value_to_name(kind, value)); }
  void network_mode(const string_t& key, uint8_t value, bool) { name(key, value, NameKind::NetworkMode); }
  void state(const string_t& key, const buffer_t& value) {
    // An empty buffer still gets its key, as a string of the type the reader asks for.
    if (buffer_is_empty(value)) {
      text(key, ""_str);
    } else {
      check(jsonwriter_add_raw(w_, key, value));
    }
  }
  void colour(const string_t& key, color_t& value, const color_t& fallback) {
    jsonwriter_block_t block;
    // When the block could not be opened there is nothing to end, so this returns without
    // jsonwriter_end; every block that did open must be ended exactly once.
    if (!check(jsonwriter_begin_member(w_, JSONTYPE_Object, block, key, true))) return;
    // The writer passes itself on because nesting is kept by the open block in w_, not by a
    // prefix. That also lets a failure inside reach the same ok_.
    visit_colour_members(*this, value, fallback);
    jsonwriter_end(w_);
  }
  void loglevels(const string_t& key) {
    jsonwriter_block_t block;
    if (!check(jsonwriter_begin_member(w_, JSONTYPE_Object, block, key, true))) return;
    for (uint32_t level : kWrittenLevels) {
      jsonwriter_block_t inner;
      // Leaves the loop instead of returning, so that the outer object, which is open by now, is
      // still ended below.
      if (!check(jsonwriter_begin_member(w_, JSONTYPE_Object, inner, LogLevel_to_string(level), true))) break;
      for (uint8_t category = 0; category < kNumLogCategories; ++category) {
        flag(LogCategory_to_string(category), log_is_enabled(level, category));
      }
      jsonwriter_end(w_);
    }
    jsonwriter_end(w_);
  }
  template <class F>
  void object(const string_t& key, F&& body) {
    jsonwriter_block_t block;
    if (!check(jsonwriter_begin_member(w_, JSONTYPE_Object, block, key, true))) return;
    // The members written by body land in the block just opened, since w_ adds to the innermost
    // open one.
    body(*this);
    jsonwriter_end(w_);
  }
  template <class F>
  void array(const string_t& key, uint32_t count, F&& body) {
    jsonwriter_block_t block;
    if (!check(jsonwriter_begin_member(w_, JSONTYPE_Array, block, key, true))) return;
    for (uint32_t i = 0; i < count; ++i) {
      jsonwriter_block_t element;
      // As with the levels, break lets the list itself be ended; the failure is already recorded.
      if (!check(jsonwriter_begin_member(w_, JSONTYPE_Object, element, ""_str, true))) break;
      body(*this, i);
      jsonwriter_end(w_);
    }
    jsonwriter_end(w_);
  }
  void history(const string_t& key, const stringarray_t& value) {
    jsonwriter_block_t block;
    if (!check(jsonwriter_begin_member(w_, JSONTYPE_Array, block, key, true))) return;
    // A failed entry does not stop the others, but it marks the whole text as failed and toText()
    // then discards it.
    for (uint64_t i = 0; i < stringarray_size(value); ++i) check(jsonwriter_push_str(w_, stringarray_get(value, i)));
    jsonwriter_end(w_);
  }

 private:
  // Records the failure and hands the result back, so the same call can also decide whether to
  // enter a block. Nothing sets ok_ back to true.
  bool check(bool result) {
    if (!result) ok_ = false;
    return result;
  }

  jsonwriter_t& w_;
  bool ok_ = true;
};

// Gives an empty string instead of null when there is no product or no version, because loadText()
// passes the result to strcmp and assigns it.
const char* product_version() {
  const productinfo_t* product = product_info();
  return product != nullptr && product->version != nullptr ? product->version : "";
}

}  // namespace

namespace {

// A file that is there but cannot be read is the user's settings all the same:
// the save at exit writes defaults over it, so a copy of it stays beside it
// (one copy, the latest damaged file).
void keep_damaged_file(const path_t& file) {
  fileinfo_t info;
  // Returns quietly when there is nothing to copy. A directory in the file's place is not copied
  // either.
  if (!file_query(info, file.path) || info.is_dir) return;
  path_t copy;
  path_init(copy);
  // The suffix is added to the full path, so the copy lies in the same directory under the same
  // name followed by ".bad".
  path_set_format(copy, "%s.bad", path_cstr(file));
  if (file_copy(copy.path, file.path)) {
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_App, "damaged options file kept as: %s", path_cstr(copy));
  } else {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_App, "failed to keep the damaged options file as: %s", path_cstr(copy));
  }
  // Both outcomes of the copy come through here, which pairs the free with path_init above.
  path_free(copy);
}

}  // namespace

// False covers two cases: no file yet, and a file that could not be loaded or parsed. Only the
// second keeps a copy. In both, the record keeps the values it had before the call.
bool Options::load() {
  fileinfo_t info;
  if (!file_query(info, optionsFile.path)) {
    // A first start: nothing was saved yet, nothing is wrong.
    log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "no options file yet, the defaults hold: %s", path_cstr(optionsFile));
    return false;
  }
  textfile_t file;
  textfile_init(file);
  if (!textfile_load_path(file, optionsFile)) {
    // Every path after textfile_init has to free the file, including a failed load.
    textfile_free(file);
    log_print(LOGLEVEL_Warning, LOGCATEGORY_App, "unable to load options");
    keep_damaged_file(optionsFile);
    return false;
  }
  // The file's text, as far as the log keeps outside text: a file of megabytes
  // must not make a line of megabytes.
  log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "options loaded from: %s: %s", path_cstr(optionsFile),
             log_cut(textfile_string(file)).c_str());
  // The text belongs to the file object, so parsing and reading finish before it is freed.
  const bool ok = loadText(textfile_string(file));
  textfile_free(file);
  // Damage found by the parser is treated like a failed load: the file is copied before a later
  // save can replace it.
  if (!ok) keep_damaged_file(optionsFile);
  return ok;
}

bool Options::loadText(const string_t& text) {
  JsonDocument document;
  // Parsing comes before any option is touched, so broken JSON leaves the record unchanged and
  // changeStamp unraised.
  if (!document.parse(text)) {
    log_print(LOGLEVEL_Error, LOGCATEGORY_App, "unable to read options");
    return false;
  }
  // The reader points into document, which therefore stays alive until the walk is done.
  Reader reader(document.root(), std::string());
  visit_options(reader, *this);
  // Has to follow the walk, since it works on the paths just read.
  options_fix_photo_folder(photoPath);
  options_fix_optional_folder("fallbackPath", fallbackPath);
  options_fix_optional_folder("backupPath", backupPath);

  // Upgrade detection: the file remembers the version that wrote it.
  const char* version = product_version();
  if (std::strcmp(lastVersion.c_str(), version) != 0) {
    // Empty when no version was ever stored, as with a first file; there is then no earlier
    // version to report, but the current one is still noted below.
    if (!lastVersion.empty()) {
      log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "detected upgrade from version: %s", log_cut(lastVersion).c_str());
    }
    lastVersion = version;
  }
  // These resets come after the walk because they override what it read: a file with sequenceNum
  // 37 and resetSequenceNum true starts at 1. Done earlier, the 37 would overwrite the 1.
  if (resetSequenceNum) sequenceNum = 1;
  if (resetBatchNum) batchNum = 1;
  if (clearTextFields) {
    sessionName = "";
    uniqueTag = "";
    barcode = "";
  }
  version_raise(changeStamp);
  // An empty expression is valid text to the reader, so it is replaced here. toText() does the
  // same for one emptied while the program runs.
  if (filenameExpression.empty()) filenameExpression = OPTIONS_DEFAULT_FILENAME_EXPRESSION;
  // Hands on the backend name just read, so it too has to come after the walk.
  transportBackendConfig.set(transportBackend);
  return true;
}

void Options::checkRanges() {
  // The braces matter: with parentheses around std::string() this line would declare a function
  // instead of an object.
  RangeChecker checker{std::string()};
  visit_options(checker, *this);
}

namespace {

// An enumerated option holding none of its names takes its default, with one
// Warning naming the key: every camera would be handed a value it cannot set.
void option_is_named(const char* key, String& value, bool named, const char* fallback) {
  // The caller works out whether the name is known, since each option has its own test; this
  // function only handles the failure.
  if (named) return;
  log_printf(LOGLEVEL_Warning, LOGCATEGORY_App, "option %s: \"%s\" is not one of its names, using %s", key,
             log_cut(value).c_str(), fallback);
  // Replaced after the warning, which still has to show the old text.
  value = fallback;
}

// An exact comparison, case included, against the list of modes.
bool is_focus_mode(const String& value) {
  for (const char* mode : CAMERA_FOCUS_MODES)
    if (std::strcmp(value.c_str(), mode) == 0) return true;
  return false;
}

}  // namespace

void Options::checkGridRanges(gridoptions_t& options) {
  // The walk wants a record to walk; only its keys and ranges are read.
  Options keys;
  GridRangeChecker checker(options);
  visit_options(checker, keys);
  // The walk skips text, so these three named options are checked by hand. Storage and control
  // mode are converted to their enumeration and tested there; the focus mode is looked up in a
  // list.
  option_is_named("defaultStorage", options.default_storage,
                  CameraStorage_is_valid(CameraStorage_from_string(options.default_storage)), OPTIONS_DEFAULT_STORAGE);
  option_is_named("defaultFocusMode", options.default_focus_mode, is_focus_mode(options.default_focus_mode),
                  OPTIONS_DEFAULT_FOCUS_MODE);
  option_is_named("defaultControlMode", options.default_control_mode,
                  CameraControlMode_is_valid(CameraControlMode_from_string(options.default_control_mode)),
                  OPTIONS_DEFAULT_CONTROL_MODE);
}

// Changes the record when the filename expression is empty, which is why it is not a const read.
// out is assigned only on success, so a caller's string survives a failure.
bool Options::toText(String& out) {
  if (filenameExpression.empty()) filenameExpression = OPTIONS_DEFAULT_FILENAME_EXPRESSION;
  jsonwriter_t w;
  // Held from here until the text has been taken over; both ways out below unlock it.
  jsonwriter_lock(w);
  jsonwriter_block_t root;
  if (!jsonwriter_begin(w, JSONTYPE_Object, root, true)) {
    jsonwriter_unlock(w);
    log_print(LOGLEVEL_Error, LOGCATEGORY_App, "failed to write options");
    return false;
  }
  Writer writer(w);
  visit_options(writer, *this);
  // The text comes back as a reference from the writer, so it is tested and handed to out before
  // the unlock.
  const string_t& text = jsonwriter_end(w);
  // Both conditions are needed: a member may have failed although text came out, and the final end
  // may give none although every member went in.
  const bool ok = writer.ok() && string_has_text(text);
  if (ok) out = text;
  jsonwriter_unlock(w);
  if (!ok) log_print(LOGLEVEL_Error, LOGCATEGORY_App, "failed to write options");
  return ok;
}

bool Options::save() {
  String text;
  // Nothing is logged here because toText() has already done so. The file on disk is not touched
  // when the text could not be built.
  if (!toText(text)) return false;
  if (!path_save_string(optionsFile, text, FILEFLAG_Atomic)) {
    log_print(LOGLEVEL_Error, LOGCATEGORY_App, "failed to save options");
    return false;
  }
  // Raised only once the file has been written; a failed save leaves the stamp as it was.
  version_raise(changeStamp);
  log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "options saved to: %s", path_cstr(optionsFile));
  return true;
}

}  // namespace ob
