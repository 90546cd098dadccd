// The camera context block: options snapshot, photo numbering and the barcode
// camera filter, shared by the camera and transfer threads under one mutex.
#include "ob/camera/camera_context.h"

#include <memory>
#include <mutex>
#include <regex>
#include <string>

#include "ob/core/core_assert.h"
#include "ob/core/core_log.h"
#include "ob/core/core_log_limit.h"
#include "ob/core/core_regex.h"
#include "ob/core/core_vocab.h"
#include "ob/db/db_operation.h"
#include "ob/db/db_statement.h"
#include "ob/db/schema_context.h"
#include "ob/image/image_photoname.h"
#include "ob/mtp/mtp_device.h"

namespace ob {

namespace {

// The state behind all CameraContext objects. options is null while the block is closed, and the
// mutex guards every other field. The two counters are independent of open and close: neither
// resets them.
struct CameraContextBlock {
  // Not recursive: code that holds it must not call a CameraContext method that locks it again.
  // The helpers used under the lock therefore work on the block or on their arguments directly.
  std::mutex mutex;
  bool open = false;
  // The number the next photo without a primary will get.
  uint32_t next_sequence_num = 1;
  uint32_t batch_num = 1;
  OptionsInfo* options = nullptr;
  // The expression last handed to the compiler, whether or not it compiled; comparing against it
  // avoids compiling again for each photo.
  String filter_text;
  // Owned here; deleted on close and before another expression is compiled.
  std::regex* filter = nullptr;
  bool filter_valid = false;
};

CameraContextBlock g_block;

// A metadata source the user can map a field to: name is the key compared in lookups, label the
// text to show, and token a file name expression that yields just that value.
struct MappingRow {
  string_t name;
  string_t label;
  string_t token;
};

// Row 0 has to stay None: expandMetadata starts its search at row 1, and metadataMappingNone
// returns row 0.
const MappingRow kMappings[] = {
    {STRING_CONST("None"), STRING_CONST("None"), STRING_CONST("")},
    {STRING_CONST("Barcode"), STRING_CONST("Barcode"), STRING_CONST("[z]")},
    {STRING_CONST("SessionName"), STRING_CONST("Session Name"), STRING_CONST("[n]")},
    {STRING_CONST("UniqueTag"), STRING_CONST("Unique Tag"), STRING_CONST("[u]")},
    {STRING_CONST("CameraName"), STRING_CONST("Camera Name"), STRING_CONST("[c]")},
    {STRING_CONST("CameraGroup"), STRING_CONST("Camera Group"), STRING_CONST("[g]")},
};
// Must equal the number of rows above. A larger value would let the index checks pass reads beyond
// the table, a smaller one would hide the last rows.
constexpr uint32_t kNumMappings = 6;

// The accessors below return references, so their fallback needs static storage.
const string_t kEmpty = STRING_CONST("");

// The extension of a file name, dot included; empty without one.
void split_extension(const string_t& name, string_t& ext) {
  const std::string n(string_cstr(name), string_length(name));
  const size_t dot = n.find_last_of('.');
  const size_t slash = n.find_last_of("/\\");
  // "IMG.tar.gz" gives ".gz". The last dot doesn't count when it belongs to a folder, as in
  // "a.b/file", or when it is the very first character, as in ".hidden"; both give an empty
  // extension.
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash) || dot == 0)
    string_clear(ext);
  else
    string_set_n(ext, n.data() + dot, n.size() - dot);
}

// The photo's computed name and extension (held under the block's mutex).
void name_photo(const OptionsInfo& o, const camera_t& camera, PhotoRecord& photo,
                const string_t& barcode, bool allow_spaces, const string_t* expression, string_t& out) {
  // A database lookup made while the caller holds the block's mutex, so other users of the block
  // wait for it.
  const CameraMetadataRecord meta = SchemaContext(true).findCameraMetadataByCameraUuid(camera.key);
  vcard_t card;
  vcard_init(card);
  // The card comes from the barcode passed in, not from the options' barcode_fields, because a
  // rename passes the barcode read from the photo itself.
  vcard_parse(card, barcode);
  photo_compute_name(out, expression != nullptr ? *expression : o.filename_expression, o.application_name,
                     photo.session_name, o.unique_tag, barcode, meta.name, camera.serial_number, meta.group_name,
                     photo.original_name, photo.extension, photo.session_num, photo.sequence_num, photo.batch_num,
                     card, allow_spaces);
  vcard_free(card);
}

// Stands in default options while the block is closed, so getters need no null check. Call it with
// the mutex held and drop the reference before unlocking: close deletes the options it may point
// to.
const OptionsInfo& options_or_defaults() {
  static const OptionsInfo defaults;
  return g_block.options != nullptr ? *g_block.options : defaults;
}

// --- the device sessions' settings table -----------------------------------------

bool settings_auto_connect() { return CameraContext(false).autoConnect(); }
// The table below holds plain function pointers, hence these wrappers. CameraContext(false)
// doesn't open the block, and each method called takes the mutex itself, so no wrapper may run
// under that lock.
uint32_t settings_batch_num() { return CameraContext(false).batchNum(); }
uint32_t settings_liveview_fps() { return CameraContext(false).defaultLiveviewFPS(); }
uint32_t settings_video_fps() { return CameraContext(false).defaultVideoFPS(); }
void settings_property_default(uint8_t type, string_t& out) { CameraContext(false).propertyDefault(type, out); }
bool settings_auto_sync() { return CameraContext(false).autoSynchroniseTime(); }
bool settings_auto_import() { return CameraContext(false).autoImport(); }
void settings_assign_photo_name(camera_t& camera, const PhotoRecord* primary, PhotoRecord& photo) {
  CameraContext(false).assignPhotoName(camera, primary, photo);
}
void settings_download_path(string_t& out) { CameraContext(false).downloadPath(out); }
void settings_fallback_path(string_t& out) { CameraContext(false).fallbackPath(out); }
bool settings_add_metadata() { return CameraContext(false).addMetadataToPhotos(); }
void settings_metadata_mapping(const string_t& field, string_t& out) {
  CameraContext(false).metadataMapping(field, out);
}
void settings_expand_metadata(const camera_t& camera, const PhotoRecord& photo, const string_t& mapping,
                              string_t& out) {
  CameraContext(false).expandMetadata(camera, photo, mapping, out);
}
bool settings_barcode_scan(const camera_t& camera, bool& restrict_formats, string_t& formats) {
  return CameraContext(false).barcodeScanSettings(camera, restrict_formats, formats);
}
void settings_rename_with_barcode(camera_t& camera, PhotoRecord& photo) {
  CameraContext(false).renamePhotoWithBarcode(camera, photo);
}

// Whether a photo row other than the one of `uuid` (a deleted photo's aside)
// names the file; a failed query counts as one. The rows are found by the
// file's name in its folder (idx_photos_file_name), not by reading them all.
bool file_named_by_another_row(SchemaContext& schema, const string_t& uuid, const string_t& filename) {
  // The nested replace and rtrim cut a path down to its file name. For "/a/b/x.jpg" the inner
  // replace gives "abx.jpg"; rtrim strips those characters from the end up to the last slash,
  // leaving "/a/b/"; removing that leaves "x.jpg". SQLite uses an index on an expression only if
  // the query spells it the same way, so don't rewrite it here alone.
  DbStatement st(schema.connection(),
                 "SELECT uuid FROM photos WHERE replace(filename, rtrim(filename, replace(filename, '/', '')), '') = ?4 "
                 "AND filename = ?1 AND uuid != ?2 AND location != ?3 LIMIT 1"_str);
  if (!st.isPrepared()) return true;
  const std::string path(string_cstr(filename), string_length(filename));
  // Has to yield the same file name as the SQL expression does; a path without a slash is its own
  // file name.
  const size_t slash = path.find_last_of('/');
  DbOperation op = st.operation();
  if (!op.bindText(1, filename) || !op.bindText(2, uuid) ||
      !op.bindText(3, String(PhotoLocation_to_string(PHOTOLOCATION_Deleted))) ||
      !op.bindText(4, String(slash == std::string::npos ? path.c_str() : path.substr(slash + 1).c_str())))
    return true;
  const Result<DbOperation::State> r = op.step();
  // One step is enough: a row means another photo names the file, an error is answered as if one
  // did, and only a clean end without a row gives false.
  return !r.isValid() || r.value() == DbOperation::Row;
}

// The file this photo's row names, when no other photo's row names it too.
bool settings_photo_file(const string_t& uuid, string_t& name, string_t& filename) {
  // Works on the database alone and takes no lock on the block. name and filename are written only
  // on success.
  SchemaContext schema(true);
  const PhotoRecord p = schema.findPhotoByUuid(uuid);
  if (!p.id.isValid() || !p.is_saved || p.location == PHOTOLOCATION_Deleted || string_is_empty(p.filename))
    return false;
  if (file_named_by_another_row(schema, uuid, p.filename)) {
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_Camera, "photo file named by another photo's row as well: %s",
               log_cut(p.filename).c_str());
    return false;
  }
  string_assign(name, p.name);
  string_assign(filename, p.filename);
  return true;
}

// Filled by position, so the order must follow mtpsessionsettings_t. Several neighbours share a
// signature, such as the download and fallback paths, and swapping them would compile without
// complaint. The table is static because its address is handed to the device layer.
const mtpsessionsettings_t kSessionSettings = {
    settings_auto_connect,      settings_batch_num, settings_liveview_fps,  settings_video_fps,
    settings_property_default,  settings_auto_sync, settings_auto_import,   settings_assign_photo_name,
    settings_download_path,     settings_fallback_path, settings_add_metadata, settings_metadata_mapping,
    settings_expand_metadata,   settings_barcode_scan,  settings_rename_with_barcode, settings_photo_file,
};

}  // namespace

CameraContext::CameraContext(bool open) {
  if (open) this->open();
}

// Doesn't close the block: the state outlives the temporary objects used to reach it and ends only
// with close.
CameraContext::~CameraContext() {}

// Opening twice is harmless; the second call keeps the options already set.
void CameraContext::open() {
  std::lock_guard<std::mutex> lock(g_block.mutex);
  if (g_block.open) return;
  g_block.open = true;
  g_block.options = new OptionsInfo();
  // Runs with the mutex held, so the settings functions, which lock it, can't be called from
  // inside this registration.
  mtpdevice_set_session_settings(&kSessionSettings);
}

// Leaves the settings table registered; from here on its option getters answer with the defaults,
// and a rename does nothing.
void CameraContext::close() {
  std::lock_guard<std::mutex> lock(g_block.mutex);
  if (!g_block.open) return;
  g_block.open = false;
  delete g_block.options;
  g_block.options = nullptr;
  string_clear(g_block.filter_text);
  // A later open compiles its filter afresh rather than trusting one made
  // from options that no longer exist.
  delete g_block.filter;
  g_block.filter = nullptr;
  g_block.filter_valid = false;
}

bool CameraContext::isOpen() const {
  std::lock_guard<std::mutex> lock(g_block.mutex);
  return g_block.open;
}

// False covers three cases: the block is closed, the request is null, or no option changed.
bool CameraContext::setOptions(const msg_t* request) {
  std::lock_guard<std::mutex> lock(g_block.mutex);
  return g_block.options != nullptr && g_block.options->read(request);
}

void CameraContext::setSequenceNum(uint32_t num) {
  std::lock_guard<std::mutex> lock(g_block.mutex);
  g_block.next_sequence_num = num;
}

void CameraContext::setBatchNum(uint32_t num) {
  std::lock_guard<std::mutex> lock(g_block.mutex);
  g_block.batch_num = num;
}

uint32_t CameraContext::batchNum() const {
  std::lock_guard<std::mutex> lock(g_block.mutex);
  return g_block.batch_num;
}

uint32_t CameraContext::nextSequenceNum() const {
  std::lock_guard<std::mutex> lock(g_block.mutex);
  return g_block.next_sequence_num;
}

// Returns by value: the copy is made before the lock is released, so a later change or close can't
// reach it.
#define OB_OPTION_GETTER(type, name, member)              \
  type CameraContext::name() const {                      \
    std::lock_guard<std::mutex> lock(g_block.mutex);      \
    return options_or_defaults().member;                  \
  }
OB_OPTION_GETTER(bool, autoConnect, auto_connect)
OB_OPTION_GETTER(bool, autoSynchroniseTime, auto_synchronise_time)
OB_OPTION_GETTER(bool, autoImport, auto_import)
OB_OPTION_GETTER(bool, addMetadataToPhotos, add_metadata_to_photos)
OB_OPTION_GETTER(uint32_t, defaultLiveviewFPS, default_liveview_fps)
OB_OPTION_GETTER(uint32_t, defaultVideoFPS, default_video_fps)
#undef OB_OPTION_GETTER

void CameraContext::downloadPath(string_t& out) const {
  std::lock_guard<std::mutex> lock(g_block.mutex);
  string_copy(out, options_or_defaults().download_path);
}

void CameraContext::fallbackPath(string_t& out) const {
  std::lock_guard<std::mutex> lock(g_block.mutex);
  string_copy(out, options_or_defaults().fallback_path);
}

void CameraContext::barcode(string_t& out) const {
  std::lock_guard<std::mutex> lock(g_block.mutex);
  string_copy(out, options_or_defaults().barcode);
}

// Only three property types have a default among the options; for the others out is emptied, so
// the caller's earlier text can't pass for one.
void CameraContext::propertyDefault(uint8_t propType, string_t& out) const {
  OB_ASSERT(CameraPropertyType_is_valid(propType));
  std::lock_guard<std::mutex> lock(g_block.mutex);
  const OptionsInfo& o = options_or_defaults();
  switch (propType) {
    case CAMERAPROPERTYTYPE_FocusMode: string_copy(out, o.default_focus_mode); break;
    case CAMERAPROPERTYTYPE_Storage: string_copy(out, o.default_storage); break;
    case CAMERAPROPERTYTYPE_ControlMode: string_copy(out, o.default_control_mode); break;
    default: string_clear(out); break;
  }
}

void CameraContext::metadataMapping(const string_t& key, string_t& out) const {
  std::lock_guard<std::mutex> lock(g_block.mutex);
  string_clear(out);
  mapping_lookup(options_or_defaults().metadata_mappings, key, out);
}

void CameraContext::expandMetadata(const camera_t& camera, const PhotoRecord& photo,
                                   const string_t& mapping, string_t& out) const {
  std::lock_guard<std::mutex> lock(g_block.mutex);
  string_clear(out);
  const MappingRow* row = nullptr;
  // Starts at 1 so that "None", like an unknown name, finds no row and leaves out empty. Case is
  // ignored: "barcode" finds the Barcode row.
  for (uint32_t i = 1; i < kNumMappings; ++i)
    if (string_eq_nocase(kMappings[i].name, mapping)) row = &kMappings[i];
  if (row == nullptr) return;
  const OptionsInfo& o = options_or_defaults();
  // Works on a copy because the extension is emptied, which keeps it out of the expanded text
  // while the caller's photo stays as it is.
  PhotoRecord copy = photo;
  String no_extension;
  string_copy(copy.extension, no_extension);
  // The row's token takes the place of the file name expression. Spaces are allowed whatever the
  // option says, since the result is a metadata value and not a file name.
  name_photo(o, camera, copy, o.barcode, true, &row->token, out);
}

// Gives a photo its numbers, then its name, then its extension. The order matters: the name is
// computed from the numbers, and the extension is cut from the finished name.
void CameraContext::assignPhotoName(camera_t& camera, const PhotoRecord* primary, PhotoRecord& photo) {
  std::lock_guard<std::mutex> lock(g_block.mutex);
  const OptionsInfo& o = options_or_defaults();
  // A photo with a primary shares all its numbers and uses up no sequence number, so the two can
  // be named alike.
  if (primary != nullptr) {
    string_copy(photo.session_name, primary->session_name);
    photo.session_num = primary->session_num;
    photo.batch_num = primary->batch_num;
    photo.sequence_num = primary->sequence_num;
  } else {
    string_copy(photo.session_name, o.session_name);
    photo.session_num = o.session_num;
    photo.batch_num = camera.batch_num;
    // With the counter at 7 this photo gets 7 and the next one 8.
    photo.sequence_num = g_block.next_sequence_num++;
  }
  // Keeps the block's batch number above the ones in use: with camera batch 5 the block goes from
  // 5 to 6, while with camera batch 3 a block at 5 stays.
  if (camera.batch_num >= g_block.batch_num) g_block.batch_num = camera.batch_num + 1;
  OB_ASSERT(string_is_empty(photo.barcode_info));
  name_photo(o, camera, photo, o.barcode, o.allow_spaces_in_filename, nullptr, photo.computed_name);
  split_extension(photo.computed_name, photo.extension);
}

void CameraContext::renamePhotoWithBarcode(camera_t& camera, PhotoRecord& photo) {
  std::lock_guard<std::mutex> lock(g_block.mutex);
  // Unlike the getters this can't fall back on the defaults, as it stores the barcode in the
  // options.
  if (g_block.options == nullptr) return;
  OptionsInfo& o = *g_block.options;
  // A new barcode restarts the count: this photo becomes 1 and the next gets 2.
  if (o.reset_sequence_num_on_edit) {
    photo.sequence_num = 1;
    g_block.next_sequence_num = 2;
  }
  // This photo closes batch 1, and both camera and block move on to 2. The camera's next photo
  // without a primary then takes batch 2 from it, and assignPhotoName raises the block to 3.
  if (o.reset_batch_num_on_edit) {
    g_block.batch_num = 2;
    camera.batch_num = 2;
    photo.batch_num = 1;
  }
  OB_ASSERT(string_has_text(photo.barcode_info));
  // Makes the scanned barcode the current one, so photos named after this carry it too.
  string_copy(o.barcode, photo.barcode_info);
  name_photo(o, camera, photo, photo.barcode_info, o.allow_spaces_in_filename, nullptr, photo.computed_name);
  split_extension(photo.computed_name, photo.extension);
}

// False means the photo is not to be scanned, and restrict and formats are then left untouched.
bool CameraContext::barcodeScanSettings(const camera_t& camera, bool& restrict, string_t& formats) {
  std::lock_guard<std::mutex> lock(g_block.mutex);
  const OptionsInfo& o = options_or_defaults();
  if (!o.auto_scan_barcode) return false;
  if (o.filter_barcode_scanning) {
    if (string_neq(o.barcode_camera_filter, g_block.filter_text)) {
      // Stored before compiling, so an expression that fails is logged once and not tried again
      // until the option's text changes.
      string_copy(g_block.filter_text, o.barcode_camera_filter);
      delete g_block.filter;
      g_block.filter = nullptr;
      g_block.filter_valid = false;
      auto compiled = std::make_unique<std::regex>();
      std::string error;
      if (regex_compile_extended(string_cstr(o.barcode_camera_filter), *compiled, error)) {
        g_block.filter = compiled.release();
        g_block.filter_valid = true;
      } else {
        log_printf(LOGLEVEL_Error, LOGCATEGORY_App, "failed to compile barcode filter expression: %s (%s)",
                   string_cstr(o.barcode_camera_filter), error.c_str());
      }
    }
    // With filtering on and no usable expression, no camera passes.
    if (!g_block.filter_valid) return false;
    const CameraMetadataRecord meta = SchemaContext(true).findCameraMetadataByCameraUuid(camera.key);
    // regex_match needs the whole name to fit: "Cam" rejects a camera called "Cam 1", while
    // "Cam.*" accepts it.
    if (!std::regex_match(string_cstr(meta.name), *g_block.filter)) return false;
  }
  restrict = o.restrict_barcode_format;
  string_copy(formats, o.barcode_formats);
  return true;
}

// Includes the None row; valid indexes for the two accessors below run from 0 to 5.
uint32_t CameraContext::metadataMappingCount() { return kNumMappings; }

const string_t& CameraContext::metadataMappingName(uint32_t index) {
  if (index < kNumMappings) return kMappings[index].name;
  OB_ASSERT(false);
  return kEmpty;
}

const string_t& CameraContext::metadataMappingLabel(uint32_t index) {
  if (index < kNumMappings) return kMappings[index].label;
  OB_ASSERT(false);
  return kEmpty;
}

const string_t& CameraContext::metadataMappingNone() { return kMappings[0].name; }

}  // namespace ob
