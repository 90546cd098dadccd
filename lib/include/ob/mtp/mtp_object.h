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
#include "ob/core/core_string.h"
#include "ob/db/schema_records.h"
#include "ob/mtp/mtp_objectinfo.h"

struct mtpdevice_t;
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
  mtpobjectinfo_t objectinfo;
  // While a download to file runs: the temporary file beside the final name
  // that the data goes into; renamed to `photo.filename` only when complete.
  String partial_filename;
};

// One queued download.
struct mtpdownload_t {
  uint32_t task_id = 0;
  mtpobject_t* object = nullptr;
  bool delete_after = false;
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
inline const mtpobjectinfo_t& mtpobject_objectinfo(const mtpobject_t& obj) { return obj.objectinfo; }
inline uint32_t mtpobject_handle(const mtpobject_t& obj) { return obj.objectinfo.handle; }

// Finishes a download held in memory: size check, probe, save under the
// computed name (download folder, then fallback), hash. The buffer's bytes must
// stay untouched until this returns.
bool mtpobject_save_buffer(mtpobject_t& obj, const string_t& camera_key, const buffer_t& bytes);

// Download to file (drivers' download_object hooks): chooses a unique name
// under the computed name in the download folder (the fallback folder when
// that fails) and opens a temporary file beside it; `file_complete` closes it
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
