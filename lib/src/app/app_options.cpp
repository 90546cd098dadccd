// The options record: life, defaults, publishing to the grid and the folder
// history. The file itself is read and written in app_options_file.cpp.
#include "ob/app/app_options.h"

#include <QtCore/QStandardPaths>
#include <QtCore/QSysInfo>

#include "ob/app/app_folder.h"
#include "ob/core/core_args.h"
#include "ob/core/core_assert.h"
#include "ob/core/core_context.h"
#include "ob/core/core_folder.h"
#include "ob/core/core_log.h"
#include "ob/core/core_log_limit.h"
#include "ob/core/core_vocab.h"
#include "ob/grid/grid.h"
#include "ob/image/image_exif.h"
#include "ob/image/image_photoname.h"

namespace ob {

namespace {

// The position of a name here is the command's index in Options::shortcuts, so moving an entry
// changes the index of others. The text is what options_shortcut_index compares, and a default key
// is found through it.
const string_t kShortcutNames[OPTIONS_NUM_SHORTCUTS] = {
    STRING_CONST("cameraShoot"),
    STRING_CONST("cameraAutofocus"),
    STRING_CONST("cameraMultiShoot"),
    STRING_CONST("runScript"),
    STRING_CONST("cameraPressShutterButton"),
    STRING_CONST("cameraConnect"),
    STRING_CONST("cameraDisconnect"),
    STRING_CONST("cameraIdentify"),
    STRING_CONST("detectCameras"),
    STRING_CONST("cameraIncrAperture"),
    STRING_CONST("cameraDecrAperture"),
    STRING_CONST("cameraIncrShutterSpeed"),
    STRING_CONST("cameraDecrShutterSpeed"),
    STRING_CONST("cameraIncrISO"),
    STRING_CONST("cameraDecrISO"),
    STRING_CONST("cameraIncrExposure"),
    STRING_CONST("cameraDecrExposure"),
    STRING_CONST("cameraIncrQuality"),
    STRING_CONST("cameraDecrQuality"),
    STRING_CONST("cameraIncrProgramMode"),
    STRING_CONST("cameraDecrProgramMode"),
    STRING_CONST("cameraIncrMeteringMode"),
    STRING_CONST("cameraDecrMeteringMode"),
    STRING_CONST("cameraIncrFocusMode"),
    STRING_CONST("cameraDecrFocusMode"),
    STRING_CONST("cameraIncrDriveMode"),
    STRING_CONST("cameraDecrDriveMode"),
    STRING_CONST("cameraIncrWhiteBalance"),
    STRING_CONST("cameraDecrWhiteBalance"),
    STRING_CONST("cameraIncrColourTemperature"),
    STRING_CONST("cameraDecrColourTemperature"),
    STRING_CONST("cameraIncrStorage"),
    STRING_CONST("cameraDecrStorage"),
    STRING_CONST("cameraIncrMirrorLockup"),
    STRING_CONST("cameraDecrMirrorLockup"),
    STRING_CONST("cameraIncrPixelShiftMode"),
    STRING_CONST("cameraDecrPixelShiftMode"),
    STRING_CONST("cameraIncrControlMode"),
    STRING_CONST("cameraDecrControlMode"),
    STRING_CONST("cameraLiveviewFocusNear1"),
    STRING_CONST("cameraLiveviewFocusNear2"),
    STRING_CONST("cameraLiveviewFocusNear3"),
    STRING_CONST("cameraLiveviewFocusFar1"),
    STRING_CONST("cameraLiveviewFocusFar2"),
    STRING_CONST("cameraLiveviewFocusFar3"),
    STRING_CONST("photoView"),
    STRING_CONST("photoDownload"),
    STRING_CONST("photoReshoot"),
    STRING_CONST("photoHide"),
    STRING_CONST("photoUnhide"),
    STRING_CONST("barcodeActivate"),
    STRING_CONST("toggleFullScreen"),
    STRING_CONST("showOptions"),
    STRING_CONST("gotoBarcodeField"),
    STRING_CONST("showWindowPreview"),
    STRING_CONST("showWindowDashboard"),
    STRING_CONST("showWindowFilmstrip"),
    STRING_CONST("showWindowPhotos"),
    STRING_CONST("showWindowCameras"),
    STRING_CONST("showWindowBarcodes"),
    STRING_CONST("showWindowBackup"),
    STRING_CONST("showWindowNetwork"),
    STRING_CONST("showWindowCameraControls"),
    STRING_CONST("showWindowScriptControls"),
    STRING_CONST("showWindowTriggerControls"),
    STRING_CONST("showWindowSession"),
    STRING_CONST("showWindowPresets"),
    STRING_CONST("showWindowLoupe1"),
    STRING_CONST("showWindowLoupe2"),
    STRING_CONST("showWindowLiveView1"),
    STRING_CONST("showWindowLiveView2"),
    STRING_CONST("showWindowLiveView3"),
    STRING_CONST("showWindowLiveView4"),
    STRING_CONST("showWindowLog"),
};

// The commands that have a key out of the box; every other text is empty.
struct DefaultShortcut {
  const char* command;
  const char* keys;
};
// Commands are given by name and looked up in kShortcutNames, so this list keeps working when that
// one is reordered.
const DefaultShortcut kDefaultShortcuts[] = {
    {"cameraShoot", "F5"},      {"cameraAutofocus", "F6"},  {"cameraMultiShoot", "F7"},
    {"runScript", "F8"},        {"toggleFullScreen", "F2"}, {"showOptions", "Ctrl+O"},
    {"gotoBarcodeField", "F9"},
};

// Gives functions that return a reference something to refer to when there is no text; it lives as
// long as the program.
const string_t kEmpty;

// The id that names the options, script parameter and database files. Without a product id the
// context's file prefix takes its place.
void product_id(string_t& out) {
  const productinfo_t* product = product_info();
  if (product != nullptr && product->product_id != nullptr) {
    string_set_cstr(out, product->product_id);
  } else {
    string_copy(out, context_file_prefix());
  }
}

void folder_from_text(folder_t& folder, const QString& text) {
  // The bytes stay in a named local because constData points into them and s is built from that
  // pointer before folder_set runs.
  const QByteArray bytes = text.toUtf8();
  string_t s;
  string_init_n(s, bytes.constData(), static_cast<uint64_t>(bytes.size()));
  folder_set(folder, s);
}

}  // namespace

void options_default_photo_folder(folder_t& out) {
  // The user's Pictures folder, and in it a folder named after the product.
  folder_clear(out);
  const QString location = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  if (!location.isEmpty()) folder_from_text(out, location);
  // Qt may know no Pictures location; then the folder is put together below the home folder.
  if (!folder_has_text(out)) {
    folder_set_known(out, PATHTYPE_Home);
    folder_append(out, "Pictures"_str);
  }
  // Without a display name the result is the Pictures folder itself.
  const productinfo_t* product = product_info();
  if (product != nullptr && product->display_name != nullptr) {
    string_t name;
    string_init_cstr(name, product->display_name);
    folder_append(out, name);
  }
}

// Returns true when the folder was replaced. Only the leading slash counts: "photos/today" is
// replaced and "/srv/photos" stays, whether or not it exists on the disk.
bool options_fix_photo_folder(folder_t& folder) {
  // Photos are saved below this folder: an empty or relative one would put
  // them wherever the program happened to be started from.
  const string_t& text = folder_string(folder);
  if (string_length(text) > 0 && string_cstr(text)[0] == '/') return false;
  folder_t fallback;
  folder_init(fallback);
  options_default_photo_folder(fallback);
  // Logged before the copy, because text refers to the folder's own string and folder_copy changes
  // that.
  log_printf(LOGLEVEL_Warning, LOGCATEGORY_App, "download folder \"%s\" is not an absolute folder, using: %s",
             log_cut(text).c_str(), string_cstr(folder_string(fallback)));
  folder_copy(folder, fallback);
  folder_free(fallback);
  return true;
}

// Unlike the photo folder, an empty one is valid here and means none. A relative folder is
// therefore cleared instead of being replaced by a default. The key only names the option in the
// log.
bool options_fix_optional_folder(const char* key, folder_t& folder) {
  const string_t& text = folder_string(folder);
  if (string_length(text) == 0 || string_cstr(text)[0] == '/') return false;
  log_printf(LOGLEVEL_Warning, LOGCATEGORY_App, "option %s: \"%s\" is not an absolute folder, using none", key,
             log_cut(text).c_str());
  folder_clear(folder);
  return true;
}

// An index past the end gives the empty text instead of a read outside the table.
const string_t& options_shortcut_name(uint32_t index) {
  return index < OPTIONS_NUM_SHORTCUTS ? kShortcutNames[index] : kEmpty;
}

// The reverse of options_shortcut_name, by a search for the exact name. An unknown name gives -1,
// so the result has to be tested before it is used as an index.
int32_t options_shortcut_index(const string_t& name) {
  for (uint32_t i = 0; i < OPTIONS_NUM_SHORTCUTS; ++i) {
    if (string_eq(kShortcutNames[i], name)) return static_cast<int32_t>(i);
  }
  return -1;
}

// Prepares the members that need an init call and works out where the program's files lie. The
// default values are not set here; that is the task of setDefaults.
Options::Options() {
  folder_init(photoPath);
  stringarray_init(photoPathHistory);
  folder_init(fallbackPath);
  folder_init(backupPath);
  path_init(scriptFile);
  buffer_init(barcodedbState);
  buffer_init(cameradbState);
  buffer_init(nodedbState);
  buffer_init(photodbState);
  color_init(backgroundColour);
  color_init(gridColour);
  path_init(optionsFile);
  path_init(scriptParametersFile);
  path_init(databaseFile);

  folder_t folder;
  folder_init(folder);
  app_data_folder(folder);
  String id;
  product_id(id);
  // Without a data folder or an id the three paths stay empty. Notice::check tests optionsFile for
  // this and then does nothing.
  if (folder_has_text(folder) && string_has_text(id)) {
    path_format_in_folder(optionsFile, folder, "%s_options.json", id.c_str());
    path_format_in_folder(scriptParametersFile, folder, "%s_scriptparameters.json", id.c_str());
    path_format_in_folder(databaseFile, folder, "%s_db.sqlite", id.c_str());
  }
  folder_free(folder);

  // Registered once under its key, with the same default that setDefaults gives transportBackend;
  // apply passes the current choice on.
  transportBackendConfig.init("obcamera.transport_backend"_str, "ICC"_str);
}

// Frees the folders, paths, buffers and the string array that the constructor initialised. A new
// member of one of these types needs a line in both places.
Options::~Options() {
  folder_free(photoPath);
  stringarray_free(photoPathHistory);
  folder_free(fallbackPath);
  folder_free(backupPath);
  path_free(scriptFile);
  buffer_free(barcodedbState);
  buffer_free(cameradbState);
  buffer_free(nodedbState);
  buffer_free(photodbState);
  path_free(optionsFile);
  path_free(scriptParametersFile);
  path_free(databaseFile);
}

// Resets the values in memory, and neither saves them nor hands them to the grid; the latter takes
// a call of apply. The paths of the program's own files are left as the constructor set them.
void Options::setDefaults() {
  // Machine-dependent values first.
  options_default_photo_folder(photoPath);

  stringarray_clear(photoPathHistory);
  // The backup folder and the script file are derived from photoPath, so that one has to be set
  // before them.
  folder_set_sub_folder(fallbackPath, photoPath, "Backup"_str);
  folder_clear(backupPath);
  path_set_in_folder(scriptFile, photoPath, "script.py"_str);
  applicationName = QSysInfo::machineHostName().toUtf8().constData();

  // customEditor, language and skippedUpdateVersion are the user's own choices
  // and survive a reset.
  sessionName = "";
  uniqueTag = "CustomTag";
  barcode = "";
  barcodeCameraFilter = "";
  barcodeFormat = "QRCode";
  filenameExpression = OPTIONS_DEFAULT_FILENAME_EXPRESSION;
  filenameValidation = "";
  lastVersion = "";
  // With the id forgotten, Notice::isDueAt finds no match, so a notice dismissed before the reset
  // becomes due again while it is active.
  noticeID = "";
  noticeShownDate = "";
  defaultStorage = OPTIONS_DEFAULT_STORAGE;
  defaultFocusMode = OPTIONS_DEFAULT_FOCUS_MODE;
  defaultControlMode = OPTIONS_DEFAULT_CONTROL_MODE;
  networkAddress = "";
  networkMACAddress = "";
  // Also the mode AppLogic::configureNetwork falls back to when the text names no valid one.
  networkDiscoveryMode = "Broadcast";
  networkMulticastGroup = "239.4.6.8";
  // Both endpoints use the loopback interface, so an API switched on with these defaults can be
  // reached from this computer only.
  apiServerEndpoint = "tcp://127.0.0.1:54544";
  apiPublisherEndpoint = "tcp://127.0.0.1:54543";
  cameraSelectionMode = "Single";
  cameraSelectionGroup = "";
  transportBackend = "ICC";

  buffer_clear(barcodedbState);
  buffer_clear(cameradbState);
  buffer_clear(nodedbState);
  buffer_clear(photodbState);

  cameradbShowFilters = false;
  cameradbFilterStatus = "";
  cameradbFilterGroup = "";
  cameradbFilterNode = "";

  networkMode = GRIDNETWORKMODE_P2P;
  networkTransferMode = NETWORKTRANSFERMODE_None;
  useCustomEditor = false;
  wakeScreenSaver = true;
  checkForUpdates = true;
  autoConnect = true;
  autoLoadScript = false;
  autoSynchroniseTime = false;
  autoImport = false;
  autoScanBarcode = false;
  autoBackup = false;
  overwriteBackup = false;
  addMetadataToPhotos = false;

  photoMetadataUserCommentMapping = "Barcode";
  photoMetadataImageDescriptionMapping = "";
  photoMetadataCopyrightMapping = "";
  photoMetadataArtistMapping = "";

  filterBarcodeScanning = false;
  restrictBarcodeFormat = false;
  playBarcodeSound = true;
  playPhotoSound = false;
  resetSequenceNum = false;
  resetSequenceNumOnEdit = false;
  resetBatchNum = false;
  resetBatchNumOnEdit = false;
  clearTextFields = false;
  clearTextFieldsOnEdit = false;
  // While either of the two autofill options is on, AppLogic::update reads the clipboard on each
  // tick and may overwrite the field, including what the operator typed.
  autofillSessionName = false;
  autofillUniqueTag = false;
  enableAPI = false;
  enableNetwork = false;
  apiLiveviewConsumer = false;
  // On although the network is off: configureNetwork passes enableNetwork to the discovery as its
  // own switch, next to this one.
  networkSendDiscovery = true;
  networkDistributeOptions = false;
  networkLiveviewConsumer = false;
  networkPriorityMode = false;
  showGrid = false;
  showHistogram = true;
  showHighlights = false;
  showPhotosOnCard = true;
  showMismatchWarning = true;
  showCameraLostPopup = true;
  showDropboxWarning = false;
  noticeDismissed = false;
  showAutoScanBarcodeWarning = true;
  showFilmstripPanel = true;
  showToolPanels = true;
  applyPhotoRotation = true;
  applyCameraRotation = false;
  mouseWheelFocus = true;
  startMinimised = false;
  // Validation needs this switch and a pattern that compiles; with the empty pattern set above,
  // turning it on alone checks nothing.
  validateFilenames = false;
  confirmDeleteOperations = true;
  deleteFilesFromDisk = false;
  allowSpacesInFilename = false;
  legacyShortcuts = true;

  networkPort = 54442;
  networkMaxTransfers = 4;
  networkTransferSize = 52428800;
  triggerInterval = 0;
  nodeTimeout = 20;
  sessionNum = 1;
  // The sequence and batch numbers follow the grid while the program runs: AppLogic::compareGrid
  // copies the grid's numbers here whenever they differ.
  sequenceNum = 1;
  batchNum = 1;
  defaultLiveviewFPS = 20;
  defaultVideoFPS = 20;
  lineHistory = 4000;
  gridRows = 10;
  gridColumns = 10;
  quickLoupeSize = 20;

  color_set(backgroundColour, 0.1f, 0.1f, 0.1f, 1.0f);
  color_set(gridColour, 1.0f, 1.0f, 1.0f, 1.0f);

  selectedPhotoUuid = "";
  viewedPhotoUuid = "";

  // A fresh object brings the defaults its own type declares, so a value for one of these groups
  // is changed there and not here. The loupe and live view entries below work the same way.
  preview = PreviewOptions{};
  dashboard = DashboardOptions{};
  filmstrip = FilmstripOptions{};
  photodb = PhotodbOptions{};

  // Emptied first, so that a command without a default key does not keep the one the user gave it.
  for (String& text : shortcuts) text = "";
  for (const DefaultShortcut& entry : kDefaultShortcuts) {
    string_t command;
    string_init_cstr(command, entry.command);
    const int32_t index = options_shortcut_index(command);
    // Trips when kDefaultShortcuts names a command that kShortcutNames lacks. The test after it
    // keeps such an entry from writing at index -1 where the assertion does not stop the program.
    OB_ASSERT(index >= 0);
    if (index >= 0) shortcuts[index] = entry.keys;
  }

  for (LoupeOptions& entry : loupe) entry = LoupeOptions{};
  for (LiveviewOptions& entry : liveview) entry = LiveviewOptions{};

  // Raised once the values are in place. AppLogic::update compares this stamp on each tick and, on
  // a difference, sets up filename validation, network, API and backup again.
  version_raise(changeStamp);
}

// Publishes the options: corrects the optional folders, copies what the grid needs into a snapshot
// and hands that over. A field changed in the options has no effect on the grid until this runs,
// and a new option meant for the grid needs a line here.
void Options::apply(grid_t& grid) {
  transportBackendConfig.set(transportBackend);
  // A folder typed in a field may be relative: it would follow the working
  // folder (the grid keeps its download folder against such a one).
  options_fix_optional_folder("fallbackPath", fallbackPath);
  options_fix_optional_folder("backupPath", backupPath);

  gridoptions_t snapshot;
  snapshot.auto_connect = autoConnect;
  snapshot.auto_synchronise_time = autoSynchroniseTime;
  snapshot.auto_import = autoImport;
  snapshot.auto_scan_barcode = autoScanBarcode;
  snapshot.auto_backup = autoBackup;
  snapshot.overwrite_backup = overwriteBackup;
  snapshot.add_metadata_to_photos = addMetadataToPhotos;
  snapshot.restrict_barcode_format = restrictBarcodeFormat;
  snapshot.filter_barcode_scanning = filterBarcodeScanning;
  snapshot.reset_sequence_num_on_edit = resetSequenceNumOnEdit;
  snapshot.reset_batch_num_on_edit = resetBatchNumOnEdit;
  snapshot.allow_spaces_in_filename = allowSpacesInFilename;
  snapshot.session_num = sessionNum;
  snapshot.node_timeout = nodeTimeout;
  snapshot.default_liveview_fps = defaultLiveviewFPS;
  snapshot.default_video_fps = defaultVideoFPS;
  snapshot.filename_expression = filenameExpression;
  snapshot.session_name = sessionName;
  snapshot.unique_tag = uniqueTag;
  snapshot.barcode = barcode;
  snapshot.barcode_formats = barcodeFormat;
  String fields;
  // Packs the mappings into one text, keyed by the EXIF field's name and not by its index. A field
  // without an option gets an empty mapping, so each known field is handed to mapping_set.
  for (uint32_t i = 0; i < exif_num_metadata_fields(); ++i) {
    string_t name;
    string_init_cstr(name, exif_metadata_field(i));
    const String* mapping = metadataMapping(i);
    mapping_set(fields, name, mapping != nullptr ? static_cast<const string_t&>(*mapping) : kEmpty);
  }
  snapshot.metadata_mappings = fields;
  snapshot.default_storage = defaultStorage;
  snapshot.default_focus_mode = defaultFocusMode;
  snapshot.default_control_mode = defaultControlMode;
  // The photo folder goes by the name download_path in the grid's options; assignFromGrid reads it
  // back from there.
  snapshot.download_path = folder_string(photoPath);
  snapshot.fallback_path = folder_string(fallbackPath);
  snapshot.backup_path = folder_string(backupPath);
  snapshot.application_name = applicationName;
  snapshot.barcode_camera_filter = barcodeCameraFilter;

  snapshot.liveview_consumer = networkLiveviewConsumer;
  // The cast keeps the bits: -1 would leave as 4294967295 and become -1 again in assignFromGrid,
  // where checkRanges then sees it.
  snapshot.transfer_size = static_cast<uint32_t>(networkTransferSize);
  snapshot.max_transfers = static_cast<uint32_t>(networkMaxTransfers);
  snapshot.network_mode = networkMode;
  snapshot.transfer_mode = networkTransferMode;
  // The grid gets the snapshot before the stamp is raised, so whoever notices the new stamp finds
  // the grid already up to date.
  grid_set_options(grid, snapshot);

  // Raised even if no value differs, and each raise makes the next tick configure network and API
  // again. Frequent callers should therefore apply only after a real change, as
  // autofillFromClipboard does.
  version_raise(changeStamp);
}

// Takes over options that arrived through the grid. It does not call apply, so nothing is sent
// back to the grid from here, and saving is left to the caller, as in AppLogic::onOptionsReceived.
// Settings that belong to this computer, such as shortcuts and network address, are not touched.
void Options::assignFromGrid(const gridoptions_t& options) {
  folder_set(photoPath, options.download_path);
  // The sender's folder may be empty or relative here. The photo folder then falls back to this
  // computer's default, while the two optional folders below are cleared.
  options_fix_photo_folder(photoPath);
  folder_set(fallbackPath, options.fallback_path);
  folder_set(backupPath, options.backup_path);
  options_fix_optional_folder("fallbackPath", fallbackPath);
  options_fix_optional_folder("backupPath", backupPath);
  filenameExpression = options.filename_expression;
  applicationName = options.application_name;
  sessionName = options.session_name;
  uniqueTag = options.unique_tag;
  barcode = options.barcode;
  barcodeCameraFilter = options.barcode_camera_filter;
  defaultStorage = options.default_storage;
  defaultFocusMode = options.default_focus_mode;
  defaultControlMode = options.default_control_mode;
  defaultLiveviewFPS = options.default_liveview_fps;
  defaultVideoFPS = options.default_video_fps;
  sessionNum = options.session_num;
  nodeTimeout = options.node_timeout;
  networkLiveviewConsumer = options.liveview_consumer;
  autoConnect = options.auto_connect;
  autoSynchroniseTime = options.auto_synchronise_time;
  autoImport = options.auto_import;
  autoScanBarcode = options.auto_scan_barcode;
  filterBarcodeScanning = options.filter_barcode_scanning;
  addMetadataToPhotos = options.add_metadata_to_photos;
  autoBackup = options.auto_backup;
  overwriteBackup = options.overwrite_backup;
  resetSequenceNumOnEdit = options.reset_sequence_num_on_edit;
  resetBatchNumOnEdit = options.reset_batch_num_on_edit;
  allowSpacesInFilename = options.allow_spaces_in_filename;
  // The wire carries the two as unsigned; the options keep the bits.
  networkMaxTransfers = static_cast<int32_t>(options.max_transfers);
  networkTransferSize = static_cast<int32_t>(options.transfer_size);
  networkTransferMode = options.transfer_mode;
  networkMode = options.network_mode;
  // Looks the mappings up by field name, so the order in the received text does not matter. A
  // field the sender left out ends up empty and does not keep its old mapping.
  for (uint32_t i = 0; i < exif_num_metadata_fields(); ++i) {
    string_t name;
    string_init_cstr(name, exif_metadata_field(i));
    String* mapping = metadataMapping(i);
    if (mapping == nullptr) continue;
    // mapping_lookup leaves an empty mapping text alone: clear first.
    string_clear(*mapping);
    mapping_lookup(options.metadata_mappings, name, *mapping);
  }
  // Another computer's numbers are outside input like the file's.
  checkRanges();
  // Raised last, so that the stamp announces values that have already passed the range check.
  version_raise(changeStamp);
}

// Puts the folder at the front and keeps the others in their order, without a second copy of it:
// pushing B onto A, B, C gives B, A, C. An empty folder is ignored.
void Options::pushPhotoPathHistory(const string_t& folder) {
  if (string_is_empty(folder)) return;
  Stringarray history;
  stringarray_append(history, folder);
  for (uint64_t i = 0; i < stringarray_size(photoPathHistory); ++i) {
    // The new folder already takes one place, so when the history is full and the folder is not
    // yet in it, the oldest entry drops out.
    if (stringarray_size(history) >= OPTIONS_MAX_PHOTO_PATH_HISTORY) break;
    const string_t& entry = stringarray_get(photoPathHistory, i);
    if (string_eq(entry, folder)) continue;
    stringarray_append(history, entry);
  }
  // The old list is replaced only at the end, as the loop reads from it and the folder passed in
  // may itself be one of its entries.
  stringarray_copy(photoPathHistory, history);
}

// Ties the index of an EXIF metadata field to the option that holds its mapping. The order has to
// match exif_metadata_field, since apply and assignFromGrid use the same index for both.
String* Options::metadataMapping(uint32_t index) {
  switch (index) {
    case 0: return &photoMetadataUserCommentMapping;
    case 1: return &photoMetadataImageDescriptionMapping;
    case 2: return &photoMetadataCopyrightMapping;
    case 3: return &photoMetadataArtistMapping;
    default:
      // The condition cannot hold in this branch, so the assertion reports a field that has no
      // option here. Callers still have to test for null.
      OB_ASSERT(index < 4);
      return nullptr;
  }
}

const String* Options::metadataMapping(uint32_t index) const {
  // Casting const away is allowed here because the other overload only picks an address and
  // changes nothing; the result is const again for the caller.
  return const_cast<Options*>(this)->metadataMapping(index);
}

}  // namespace ob
