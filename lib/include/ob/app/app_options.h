#pragma once
// Options: the one persistent record of the user's settings, kept between runs
// in "<product id>_options.json" in the application folder.
//
//   Options options;          // in the application block, core context attached
//   options.setDefaults();    // at start, then
//   options.load();           // the file over the defaults
//   ... options.field = x; options.apply(grid);   // publish what cameras use
//   options.save();           // at the end (safe save: a failed save keeps the old file)
//
// Every value member is named exactly like its key in the file. The file is
// one JSON object written as UTF-8 with a byte-order mark, four spaces of
// indentation, every key always written in the fixed order of the writer
// (app_options_file.cpp). Reading is forgiving: a key of the wrong JSON type
// gives the empty text, false or 0. Every number option has a range (the
// range of the control that edits it, else the one its meaning gives: the
// walk over the keys holds them); a value outside it, one beyond the option's
// type included, is replaced by the default (the loupe's zoom: the nearer
// end) with one Warning naming the key.
//
// Main thread only. Other threads observe only `changeStamp`, which moves by
// an atomic increment at every setDefaults, parsed load, successful save,
// apply and assignFromGrid.
#include <cstdint>

#include "ob/core/core_buffer.h"
#include "ob/core/core_config.h"
#include "ob/core/core_path.h"
#include "ob/core/core_pixels.h"
#include "ob/core/core_string.h"
#include "ob/core/core_stringarray.h"

class grid_t;
struct gridoptions_t;

namespace ob {

// Keyboard-shortcut texts: one per user command, in file order.
constexpr uint32_t OPTIONS_NUM_SHORTCUTS = 74;
// The command id of a shortcut slot ("cameraShoot" ...); empty past the end.
const string_t& options_shortcut_name(uint32_t index);
// The slot of a command id, or -1.
int32_t options_shortcut_index(const string_t& name);

// Most download folders remembered by pushPhotoPathHistory.
constexpr uint64_t OPTIONS_MAX_PHOTO_PATH_HISTORY = 20;
constexpr uint32_t OPTIONS_NUM_LOUPES = 2;
constexpr uint32_t OPTIONS_NUM_LIVEVIEWS = 4;

// The file-name expression that stands in for an empty one.
constexpr const char* OPTIONS_DEFAULT_FILENAME_EXPRESSION = "QNP_[S]";
// The defaults of the enumerated camera options: a value that is none of an
// option's names falls back to them.
constexpr const char* OPTIONS_DEFAULT_STORAGE = "Disk";
constexpr const char* OPTIONS_DEFAULT_FOCUS_MODE = "Not set";
constexpr const char* OPTIONS_DEFAULT_CONTROL_MODE = "Both";

struct PreviewOptions {
  bool showInfo = true;
  bool showGrid = false;
  bool showHistogram = true;
  bool showHighlights = false;
  bool showLiveview = true;
  bool applyPhotoRotation = true;
  bool applyCameraRotation = false;
  bool autoViewPhoto = true;
  int32_t photoReviewTime = 4;
  int32_t liveviewTransparency = 100;
  int32_t liveviewBrightness = 100;
  int32_t gridRows = 8;
  int32_t gridColumns = 8;
  color_t backgroundColour{0.0f, 0.0f, 0.0f, 1.0f};
  color_t gridColour{1.0f, 1.0f, 1.0f, 1.0f};
};

struct DashboardOptions {
  bool showInfo = true;
  bool showAbsent = false;
  bool showLiveview = true;
  bool highlightWarnings = true;
  bool filterByGroup = false;
  bool filterByNode = false;
  bool showFilters = false;
  bool reverseSort = false;
  bool applyPhotoRotation = true;
  bool applyCameraRotation = false;
  bool showPhotos = true;
  int32_t photoReviewTime = 4;
  int32_t liveviewTransparency = 100;
  int32_t liveviewBrightness = 100;
  String filterGroup;
  String filterNode;
  String filterStatus;
  String sortField;
};

struct FilmstripOptions {
  bool showInfo = true;
  bool showDetails = false;
  bool showHistogram = false;
  bool showFilters = false;
  bool applyPhotoRotation = true;
  bool applyCameraRotation = false;
  bool reverseSort = false;
  uint8_t layoutMode = 0;  // LayoutMode; an unknown name reads as 4
  int32_t gridColumns = 8;
  int32_t filterBatchNum = -1;    // -1: no filter
  int32_t filterSessionNum = -1;  // -1: no filter
  String filterCamera;
  String filterGroup;
  String filterImageType;
  String filterSessionName;
  String filterRating;
  String sortField;
};

struct PhotodbOptions {
  bool showFilters = false;
  int32_t filterBatchNum = -1;
  int32_t filterSessionNum = -1;
  String filterCamera;
  String filterGroup;
  String filterImageType;
  String filterSessionName;
  String filterRating;
  String filterLocation;
};

struct LoupeOptions {
  bool showPhotoName = false;
  bool showInfo = false;
  float centerX = 0.5f;
  float centerY = 0.5f;
  int32_t zoom = 100;
};

struct LiveviewOptions {
  String camera;
  String overlayImage;
  bool mouseWheelFocus = true;
  bool showIndicator = true;
  bool showStatistics = false;
  bool applyPhotoRotation = false;
  bool applyCameraRotation = true;
  bool applyMirror = false;
  bool showOverlay = false;
  bool showGrid = false;
  int32_t brightnessBoost = 100;
  int32_t overlayTransparency = 50;
  int32_t gridRows = 8;
  int32_t gridColumns = 8;
};

class Options {
 public:
  // Builds every member empty (flags false, numbers zero, the view blocks at
  // their defaults), names the three files in the application folder and binds
  // the configuration key "obcamera.transport_backend" (default "ICC"). Needs
  // the core context attached. Defaults are set by setDefaults.
  Options();
  virtual ~Options();
  Options(const Options&) = delete;
  Options& operator=(const Options&) = delete;

  // Every default; customEditor, language and skippedUpdateVersion keep theirs.
  void setDefaults();
  // Reads optionsFile over the current values. False when there is no file
  // yet (a first start, said at the Info level), when it cannot be read
  // ("unable to load options") or is no JSON ("unable to read options"); the
  // values stay as they were then.
  bool load();
  // The same from a text already in memory (what load does after reading the
  // file): every known key, the legacy keys, then the post-processing
  // (upgrade detection, start-up resets, empty file-name expression,
  // configuration key). Outside input: any text is safe.
  bool loadText(const string_t& text);
  // Writes optionsFile through a temporary file renamed over it. False (the old
  // file untouched, the stamp not moved) when the text cannot be made or saved.
  bool save();
  // The file's text as save writes it, without the byte-order mark.
  bool toText(String& out);

  // Puts every number option outside its range back to its default (or the
  // nearer end), one Warning each; loadText and assignFromGrid do it.
  void checkRanges();
  // Publishes the options: the configuration key and, as gridoptions_t, the grid.
  void apply(grid_t& grid);
  // Takes over the options a master node distributed (the caller saves), each
  // number checked against its range.
  void assignFromGrid(const gridoptions_t& options);
  // The same ranges for the options the grid holds, with the same Warning
  // naming the file's key: the grid's check_options hook.
  static void checkGridRanges(gridoptions_t& options);
  // Puts a folder at the head of photoPathHistory (no duplicates of it, at most
  // 20 entries); an empty text changes nothing.
  void pushPhotoPathHistory(const string_t& folder);
  // Mapping text of metadata field 0 to 3; null (after an assertion) otherwise.
  String* metadataMapping(uint32_t index);
  const String* metadataMapping(uint32_t index) const;

  // 1. Folders and the script.
  folder_t photoPath;
  stringarray_t photoPathHistory;  // newest first
  folder_t fallbackPath;
  folder_t backupPath;
  path_t scriptFile;

  // 2. Texts; enumerated ones held as the enumeration's name.
  String applicationName;
  String sessionName;
  String uniqueTag;
  String barcode;
  String barcodeCameraFilter;
  String barcodeFormat;
  String customEditor;
  String filenameExpression;
  String filenameValidation;
  String lastVersion;
  String language;
  String skippedUpdateVersion;
  String noticeID;
  String noticeShownDate;
  String defaultStorage;        // CameraStorage name
  String defaultFocusMode;
  String defaultControlMode;    // CameraControlMode name
  String networkAddress;
  String networkMACAddress;
  String networkDiscoveryMode;  // NetworkDiscoveryMode name
  String networkMulticastGroup;
  String apiServerEndpoint;
  String apiPublisherEndpoint;
  String cameraSelectionMode;   // CameraSelectionMode name
  String cameraSelectionGroup;
  String transportBackend;

  // 3. Saved column-header states of the tables.
  buffer_t barcodedbState;
  buffer_t cameradbState;
  buffer_t nodedbState;
  buffer_t photodbState;

  // 4. The cameras table's filter bar.
  bool cameradbShowFilters = false;
  String cameradbFilterStatus;
  String cameradbFilterGroup;
  String cameradbFilterNode;

  // 5.
  uint8_t networkMode = 0;          // GridNetworkMode; an unknown name reads as 3
  uint8_t networkTransferMode = 0;  // NetworkTransferMode; an unknown name reads as 3
  bool useCustomEditor = false;
  bool wakeScreenSaver = false;
  bool checkForUpdates = false;
  bool autoConnect = false;
  bool autoLoadScript = false;
  bool autoSynchroniseTime = false;
  bool autoImport = false;
  bool autoScanBarcode = false;
  bool autoBackup = false;
  bool overwriteBackup = false;
  bool addMetadataToPhotos = false;

  // 6. Metadata mappings, in metadata-field order.
  String photoMetadataUserCommentMapping;
  String photoMetadataImageDescriptionMapping;
  String photoMetadataCopyrightMapping;
  String photoMetadataArtistMapping;

  // 7.
  bool filterBarcodeScanning = false;
  bool restrictBarcodeFormat = false;
  bool playBarcodeSound = false;
  bool playPhotoSound = false;
  bool resetSequenceNum = false;
  bool resetSequenceNumOnEdit = false;
  bool resetBatchNum = false;
  bool resetBatchNumOnEdit = false;
  bool clearTextFields = false;
  bool clearTextFieldsOnEdit = false;
  bool autofillSessionName = false;
  bool autofillUniqueTag = false;
  bool enableAPI = false;
  bool enableNetwork = false;
  bool apiLiveviewConsumer = false;
  bool networkSendDiscovery = false;
  bool networkDistributeOptions = false;
  bool networkLiveviewConsumer = false;
  bool networkPriorityMode = false;
  bool showGrid = false;
  bool showHistogram = false;
  bool showHighlights = false;
  bool showPhotosOnCard = false;
  bool showMismatchWarning = false;
  bool showCameraLostPopup = false;
  bool showDropboxWarning = false;
  bool noticeDismissed = false;
  bool showAutoScanBarcodeWarning = false;
  bool showFilmstripPanel = false;
  bool showToolPanels = false;
  bool applyPhotoRotation = false;
  bool applyCameraRotation = false;
  bool mouseWheelFocus = false;
  bool startMinimised = false;
  bool validateFilenames = false;
  bool confirmDeleteOperations = false;
  bool deleteFilesFromDisk = false;
  bool allowSpacesInFilename = false;
  bool legacyShortcuts = false;

  // 8.
  int32_t networkPort = 0;
  int32_t networkMaxTransfers = 0;
  int32_t networkTransferSize = 0;
  int32_t triggerInterval = 0;
  uint32_t nodeTimeout = 0;
  uint32_t sessionNum = 0;
  uint32_t sequenceNum = 0;
  uint32_t batchNum = 0;
  uint32_t defaultLiveviewFPS = 0;
  uint32_t defaultVideoFPS = 0;
  int32_t lineHistory = 0;
  int32_t gridRows = 0;
  int32_t gridColumns = 0;
  int32_t quickLoupeSize = 0;

  // 9.
  color_t backgroundColour;
  color_t gridColour;

  // 10.
  String selectedPhotoUuid;
  String viewedPhotoUuid;

  // 11. View blocks of the display panels.
  PreviewOptions preview;
  DashboardOptions dashboard;
  FilmstripOptions filmstrip;
  PhotodbOptions photodb;

  // 12. Shortcut texts, indexed like options_shortcut_name.
  String shortcuts[OPTIONS_NUM_SHORTCUTS];

  // 13.
  LoupeOptions loupe[OPTIONS_NUM_LOUPES];
  LiveviewOptions liveview[OPTIONS_NUM_LIVEVIEWS];

  // 14.
  Version changeStamp;

  // 15. The files of the application folder (tests point them elsewhere).
  path_t optionsFile;
  path_t scriptParametersFile;
  path_t databaseFile;

  // 16.
  Config transportBackendConfig;
};

// The download folder a fresh start uses: the user's Pictures folder (Qt's
// answer, else ~/Pictures) plus the display name.
void options_default_photo_folder(folder_t& out);
// An empty or relative download folder is replaced by the default one, with a
// Warning; true when it was replaced.
bool options_fix_photo_folder(folder_t& folder);
// A fallback or backup folder that is not absolute becomes none (empty), with a
// Warning naming the key; true when it was changed.
bool options_fix_optional_folder(const char* key, folder_t& folder);

}  // namespace ob
