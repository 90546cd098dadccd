#pragma once
// mtpobject_t: one file a camera reported (a photo or video on a card or in
// camera memory), with the photo record the rest of the system stores and
// shows, and the state of its download.
//
// Objects are created by the device session (mtp_device.h: new objects after a
// capture, card import, relink after a reconnect), live in the device's
// objects_list until the device clears or frees them, and are downloaded on a
// transfer thread: into memory and finished there (mtpobject_save_buffer), or,
// for large files and videos, into a file by the driver's download_object hook
// (mtpobject_open_file / mtpobject_file_complete).
//
// Camera file names are outside input. `original_path` keeps the name exactly
// as the camera reported it (import and relink match on it); wherever a name
// reaches a disk path it is first reduced to one file-name component.
#include <cstdint>
#include <cstdio>

#include "ob/core/core_buffer.h"
#include "ob/core/core_geometry.h"
#include "ob/core/core_resource_types.h"
#include "ob/core/core_string.h"
#include "ob/db/schema_records.h"
#include "ob/mtp/mtp_objectinfo.h"

struct mtpdevice_t;
struct camera_t;
struct msgbuilder_t;

// Images up to this size are read into memory in one transaction; larger
// images and videos go to disk in chunks when the driver can do that.
constexpr uint64_t MTPOBJECT_MEMORY_LIMIT = 209715200;  // 200 MiB

struct mtpobject_t {
  ob::PhotoRecord photo;
  bool exists = false;           // the file is on the camera
  bool in_memory = false;        // in camera memory (captured without a card)
  bool is_saved = false;         // written to disk
  bool is_acknowledged = false;  // the camera was told an in-memory object is dealt with
  uint64_t owner_index = 0;      // index in the device's objects_list
  uint64_t capture_index = 0;    // position in its capture group; 0 is the primary
  // Failed downloads of this photo counted in the camera's
  // num_downloads_failed; taken back when it is saved at a later try.
  int32_t failures_counted = 0;
  // A transfer error (a halt, an unplug, a session closed with the download
  // queued) left the photo on the card before it was saved: it is fetched
  // again once the camera works again (mtpdevice_fetch_again).
  bool fetch_again = false;
  mtpobjectinfo_t objectinfo;
  // While a download to file runs: the temporary file beside the final name
  // that the data goes into; renamed to `photo.filename` only when complete.
  String partial_filename;
  // Saved, and the storage policy removes it from the camera: that waits
  // until the database holds its row (mtpdevice_photo_kept), so a crash
  // between the save and the row leaves the photo on the camera.
  bool delete_when_kept = false;
  // A re-shot photo's earlier file (full path and name as saved): kept until
  // the new file is saved, which then takes its place (mtpobject_file_saved).
  String replaced_filename;
  String replaced_name;
  // The earlier file's hash and size: until the new file is saved the record
  // names the earlier file (mtpobject_keep_replaced).
  String replaced_hash;
  uint64_t replaced_num_bytes = 0;
  // A new file of a Reshoot (its task id) whose answer waits for this file's
  // download; 0 otherwise.
  uint32_t reshoot_task = 0;
  // The record of the latest save has been published. From then on the file
  // is the grid's to change (a rating rewrites it, a rename moves it), so the
  // records that follow no longer name it; the next save names its file again.
  bool save_published = false;
};

// One queued download.
struct mtpdownload_t {
  uint32_t task_id = 0;
  mtpobject_t* object = nullptr;
  bool delete_after = false;
  // The download ends a capture held over a reopen of its transport
  // (mtpdevice_hold_capture): its result counts the photo taken or failed.
  bool ends_capture = false;
};
// The queue keeps its own order; the comparison only serves the array's
// bookkeeping.
inline int array_compare(const mtpdownload_t& a, const mtpdownload_t& b) {
  return a.object < b.object ? -1 : a.object > b.object ? 1 : 0;
}

// --- life cycle ----------------------------------------------------------------
mtpobject_t* mtpobject_new();  // null when memory cannot be had
void mtpobject_init(mtpobject_t& obj);
// Asserts that an in-memory object was acknowledged; deletes a heap object made
// by mtpobject_new with `destroy`.
void mtpobject_free(mtpobject_t& obj);
void mtpobject_destroy(mtpobject_t* obj);

// Fills the object for a new (or, with replace, a re-shot) file; see the
// device session for numbering. Relink leaves numbering and names empty.
void mtpobject_set(mtpobject_t& obj, mtpdevice_t& device, const mtpobjectinfo_t& info,
                   bool in_memory, bool replace, bool relink);
// A re-shot photo whose new file is not saved (yet): its record names the
// earlier file again (name, path, hash, size, saved), as its row must.
void mtpobject_keep_replaced(mtpobject_t& obj);
// After a rename of the photo's file (the grid's, which owns the row): the
// record, and a Reshoot's earlier file, name the file the row names now.
void mtpobject_follow_row(mtpobject_t& obj);
// After a rename of a photo saved while it was asked: until the record of the
// save goes out the file is the camera thread's, and it takes the name of the
// record's computed name here (the next free form of it). True when it has it,
// or the file is no longer the thread's to move (its record went out, or no
// regular file stands there); false, file and record as they were, when the
// move failed.
bool mtpobject_take_new_name(mtpobject_t& obj);
inline const mtpobjectinfo_t& mtpobject_objectinfo(const mtpobject_t& obj) { return obj.objectinfo; }
inline uint32_t mtpobject_handle(const mtpobject_t& obj) { return obj.objectinfo.handle; }

// Finishes a download held in memory, in this order: size check, probe,
// barcode scan (mtpobject_scan_barcode), the metadata mappings written into the
// bytes (when the option is on), save under the computed name (download
// folder, then fallback), preview levels (mtpobject_cache_preview), hash of
// the saved bytes. `camera` is the camera's record: its key and names expand
// the mappings, and a barcode renames the photo through it. The buffer's bytes
// must stay untouched until this returns; they are never changed.
bool mtpobject_save_buffer(mtpobject_t& obj, camera_t& camera, const buffer_t& bytes);

// --- barcode scan of a download ----------------------------------------------------
// What a scanner found in a photo.
struct mtpbarcode_t {
  String text;
  String format;
  rect location{};
};
// Scans a decoded photo, restricted to the formats (a list as the options
// hold it) when asked; true with the barcode when one was found. Downloads use
// the image pipeline's scanner (one per thread) unless another is installed;
// installing none turns scanning off.
using mtpbarcodescanner_fn = bool (*)(const image_t& image, bool restrict_formats, const string_t& formats,
                                      mtpbarcode_t& found);
void mtpobject_set_barcode_scanner(mtpbarcodescanner_fn scanner);
mtpbarcodescanner_fn mtpobject_default_barcode_scanner();
// The scan step of a download: when a scanner is installed and the camera's
// barcode settings apply to this camera, marks the photo scanned, decodes the
// bytes once into `decoded` (which then also feeds the preview levels) and
// scans it; a barcode found is stored in the photo, which is renamed with it.
// True when a barcode was found.
bool mtpobject_scan_barcode(mtpobject_t& obj, camera_t& camera, const buffer_t& bytes, image_t& decoded);
// The metadata mappings: when the option is on, the four metadata fields'
// mapped values expanded for this photo are written into `bytes` (replaced by
// the tagged file). True when something was written.
bool mtpobject_apply_metadata(mtpobject_t& obj, const camera_t& camera, buffer_t& bytes);
// Preview levels and histogram of the saved photo in the thread's cache
// folder: from `decoded` when the scan decoded the photo, else, when
// "obcamera.cache_images" is "true", from the bytes just saved (`saved`; the
// file is not read back).
void mtpobject_cache_preview(const mtpobject_t& obj, const image_t& decoded, const buffer_t& saved);

// Download to file (drivers' download_object hooks): chooses a unique name
// under the computed name in the download folder (the fallback folder when
// that fails, then the safe name in either) and opens a temporary file beside
// it; `file_complete` closes it
// and, on success, renames it to the chosen name (never over a file that
// appeared there meanwhile: the next unique name is taken), so the final name
// never holds a partial file. On failure the temporary file is removed and the
// object stays unsaved.
bool mtpobject_open_file(mtpobject_t& obj, FILE*& file);
void mtpobject_file_complete(mtpobject_t& obj, FILE*& file, bool success);

// --- names -----------------------------------------------------------------------
// The file-name part of a camera file name (behind the last '/' or '\\') and
// its extension with the dot (empty without one).
void mtpobject_split_filename(const string_t& camera_name, string_t& name, string_t& extension);
// One file-name component from text that came (in part) from the camera:
// separators, "..", drive colons and control characters are removed; a lone
// "." becomes empty. Downloads save under such names only.
void mtpobject_file_component(const string_t& text, string_t& out);

// --- the PhotoInfo form ----------------------------------------------------------
// Appends the photo's parameters (key, camera, location, names, dates, format,
// EXIF texts, size, numbering, storage and persistent ids; scan state, saved
// name and path, hash, barcode and backup state only when set). False as soon
// as one cannot be appended.
bool photo_write(const ob::PhotoRecord& photo, msgbuilder_t& builder);
