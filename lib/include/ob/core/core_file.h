#pragma once
// The program's only road to the file system: query, open, read, write,
// append, copy, rename, delete, create and list files and folders, whole files
// in memory (filedata_t, textfile_t), and safe saves
// through a temporary file beside the target.
//
// Paths are UTF-8 texts handed to the system as they are. Every function comes
// on a string_t path (file_), and where useful on a path_t (path_) or a folder_t
// (folder_). Operations log in category File: queries, opens, copies, renames
// and deletions at Trace, failures at Error or Warning. Missing files are
// normal: queries, renames and deletions of a missing path fail silently.
// Failures are returned (false, 0 or an empty record), never thrown.
#include <cstdint>
#include <cstdio>

#include "ob/core/core_buffer.h"
#include "ob/core/core_path.h"
#include "ob/core/core_string.h"

struct stringarray_t;

// --- flags --------------------------------------------------------------------
// Given to open, write and save. The mode is "ab" with Append, else "wb" with
// Write, else "rb". file_open takes only Read, Write, Append and CreateFolder
// (the others concern a whole-file write and are refused there).
enum : uint32_t {
  FILEFLAG_Read = 1,            // "rb"; the file must exist
  FILEFLAG_Write = 2,           // "wb" (truncates)
  FILEFLAG_Append = 4,          // "ab"; wins over Write
  FILEFLAG_Atomic = 8,          // write through a temporary file and a rename (never with Append)
  FILEFLAG_NoTrailingNul = 16,  // a last NUL byte of the data is not written
  FILEFLAG_Utf8Bom = 32,        // EF BB BF before the data
  FILEFLAG_CreateFolder = 64,   // create the missing folders of a new file first
};

// --- status -------------------------------------------------------------------
// `timestamp` everywhere: last-write time in whole seconds since 1970 UTC
// (truncated toward zero), 0 when there is none.
struct fileinfo_t {
  bool exists = false;
  bool is_dir = false;
  uint64_t size = 0;  // 0 for folders and when it cannot be read
  int64_t timestamp = 0;
};

void fileinfo_init(fileinfo_t& obj);
void fileinfo_free(fileinfo_t& obj);
// Follows links. Any failure (not found or other) gives an all-zero record.
// Returns `exists`.
bool file_query(fileinfo_t& obj, const string_t& path);
bool file_exists(const string_t& path);
bool path_exists(const path_t& path);
bool folder_exists(const folder_t& folder);

// --- open files ---------------------------------------------------------------
struct file_t {
  FILE* fp = nullptr;
  uint64_t size = 0;       // size found just before opening (before truncation)
  int64_t timestamp = 0;
  uint32_t flags = 0;      // the flags it was opened with
};

void file_init(file_t& obj);
void file_free(file_t& obj);  // closes it when open
// Closes a file still open first. Refuses a folder ("file is actually a
// directory: %s") and, for reading, a missing file (Verbose only). With
// FILEFLAG_CreateFolder the missing folders of a new file are made first.
// FILEFLAG_Atomic, FILEFLAG_Utf8Bom and FILEFLAG_NoTrailingNul are refused
// (an assertion): an open file cannot honour them.
bool file_open(file_t& obj, const string_t& path, uint32_t flags);
bool file_open_path(file_t& obj, const path_t& path, uint32_t flags);
// Flushes and closes; false when either reported an error (a write that the
// disk refused shows here). The record is zeroed either way.
bool file_close(file_t& obj);
inline bool file_is_open(const file_t& obj) { return obj.fp != nullptr; }
FILE* file_fp(const file_t& obj);
uint64_t file_size(const file_t& obj);
int64_t file_time(const file_t& obj);
// Up to `count` bytes from `offset` of an open file, read straight into `data`
// without moving the file's position (pread): a part of a large file is served
// without loading the rest. The number read (short only at the end of the
// file), or -1 on an error (logged).
int64_t file_read_at(const file_t& obj, uint64_t offset, void* data, uint64_t count);

// --- whole files --------------------------------------------------------------
// Read with one read call into room reserved at the file's size. An empty file
// gives true and leaves the output untouched. `timestamp` may be null.
bool file_load(const string_t& path, buffer_t& out, int64_t* timestamp);
bool file_load_text(const string_t& path, string_t& out, int64_t* timestamp);
// Opens with the flags (never FILEFLAG_Read) and writes the data. True only
// when every byte reached the file: the write, the flush and the close are all
// checked, so a full disk is reported even when it shows only at the flush.
// With FILEFLAG_Atomic the target is never opened: this is file_save_atomic,
// whose temporary file is flushed to the disk.
bool file_write(const string_t& path, const void* data, uint64_t count, uint32_t flags);
// Appends the source's bytes to the destination (created when missing). An
// empty source leaves the destination untouched and gives true.
bool file_append(const string_t& destination, const string_t& source);

// --- names chosen because they were free ----------------------------------------
// A name found free may be taken by another thread or program before the file
// gets it. The functions that end in such a name give it to the file only
// while nothing has it (RENAME_NOREPLACE, else a hard link and the old name's
// removal), and say so when it was taken: the caller then tries its next free
// name. Nothing is ever replaced.
enum FileNew : uint8_t {
  FILENEW_Done,    // the file has the name
  FILENEW_Taken,   // something else has the name: nothing was replaced, nothing is left behind
  FILENEW_Failed,  // the file could not be made or moved (logged); nothing is left behind
};

// --- copy, rename, delete, create ---------------------------------------------
// Copies a regular file into a temporary file beside the destination, flushes
// it to the disk, renames it over the destination and flushes the folder: the
// destination is then the whole copy. A failed copy leaves no file behind and
// an existing destination as it was. Copying a file onto itself is refused. A
// folder that cannot be flushed after the rename leaves the copy done (a
// Warning says so).
bool file_copy(const string_t& destination, const string_t& source);
// The same copy to a name chosen because it was free: it takes the name only
// while nothing has it.
FileNew file_copy_new(const string_t& destination, const string_t& source);
bool path_copy_file(const path_t& destination, const path_t& source);
// Renames or moves (across file systems too), replacing an existing target. A
// move across file systems copies through a flushed temporary file and removes
// the source only once the copy's name is on the disk.
bool file_rename(const string_t& from, const string_t& to);
// Renames or moves to a name chosen because it was free, only while nothing
// has it; a missing source fails without a message.
FileNew file_rename_new(const string_t& from, const string_t& to);
bool path_rename(const path_t& from, const path_t& to);
bool folder_rename(const folder_t& from, const folder_t& to);
// Deletes one file that is not a folder; a link is removed itself, never what
// it points at. A folder is refused (false, logged): only folder_delete takes
// a folder, so no caller removes one by accident.
bool file_delete(const string_t& path);
bool path_delete(const path_t& path);
// Deletes a folder with everything in it (links inside are removed, never
// followed); a link to a folder is removed itself.
bool folder_delete(const folder_t& folder);
// What file_delete_inside found and did.
enum FileInside : uint8_t {
  FILEINSIDE_Removed,     // the regular file was removed
  FILEINSIDE_Missing,     // nothing of that name is there
  FILEINSIDE_Outside,     // its folder, links resolved, is not inside the folder given
  FILEINSIDE_NotRegular,  // a folder, a link or a device: left as it is
  FILEINSIDE_Failed,      // the system refused the removal (logged)
};
// True when `path` names a regular file itself: not a link to one, not a
// folder nor a device.
bool file_is_regular(const string_t& path);
// True when both paths exist and, every link resolved, are one file or folder
// (hard links to one file too).
bool file_is_same(const string_t& a, const string_t& b);
// True when the path's own folder, every link resolved, is `folder` (resolved
// too) or lies below it: a linked sub-folder that leads out of `folder` does
// not make what it leads to a file inside it.
bool file_resolves_inside(const string_t& folder, const string_t& path);
// Removes at most one regular file: the path's own folder, every link
// resolved, must be `folder` or lie below it (links resolved too), and the
// file itself must be a regular file, not a link nor a folder. Never a folder.
FileInside file_delete_inside(const string_t& folder, const string_t& path);
// Creates the folder and its missing parents; true only when it was created (an
// existing folder gives false without a message).
bool file_mkdir(const string_t& folder);
bool folder_create(const folder_t& folder);

// Appends the normalised paths of the files in the folder (and, when recursive,
// in its sub-folders; links to folders are not followed) in the order the
// system lists them. True when at least one path was appended. An unreadable
// sub-folder is skipped; what was appended stays.
bool file_list(const string_t& folder, bool recursive, stringarray_t& out);
bool folder_list(const folder_t& folder, bool recursive, stringarray_t& out);

// Bytes available to the calling user on the volume of the folder; 0 on error
// or for an empty text.
uint64_t file_space_available(const string_t& folder);
uint64_t folder_space_available(const folder_t& folder);
// Sets the process working folder.
void file_set_current_folder(const string_t& path);

// Both load and hold the same bytes (two empty files are equal).
bool files_equal(const string_t& a, const string_t& b);
bool path_files_equal(const path_t& a, const path_t& b);

// --- a whole file in memory ---------------------------------------------------
// The whole file is read into a buffer the record owns, whatever its size.
// Large files are not mapped: a mapped view dies with SIGBUS as soon as another
// program (or a file_write of our own) cuts the file short, and a loaded file
// must stay readable whatever happens to the file afterwards.
// FILEDATA_MAP_THRESHOLD is the size above which files used to be mapped; the
// `mapping` members stay for the record's layout and are always null.
constexpr uint64_t FILEDATA_MAP_THRESHOLD = 104857600;  // 100 MiB

struct filedata_t {
  buffer_t buffer;                // tag "fp ", free-on-clear
  int64_t timestamp = 0;
  const void* mapping = nullptr;  // always null (files are read, not mapped)
  uint64_t mapping_size = 0;
};

void filedata_init(filedata_t& obj);
void filedata_free(filedata_t& obj);
void filedata_clear(filedata_t& obj);
bool filedata_load(filedata_t& obj, const string_t& path);
bool filedata_load_path(filedata_t& obj, const path_t& path);
// Saves the buffer (file_save_buffer) and, on success, keeps it (sharing its
// block) with the file's new timestamp.
bool filedata_save(filedata_t& obj, const string_t& path, const buffer_t& buffer, uint32_t flags);
bool filedata_save_path(filedata_t& obj, const path_t& path, const buffer_t& buffer, uint32_t flags);
inline const buffer_t& filedata_buffer(const filedata_t& obj) { return obj.buffer; }
inline int64_t file_timestamp(const filedata_t& obj) { return obj.timestamp; }

struct textfile_t {
  string_t text;  // free-on-clear
  int64_t timestamp = 0;
};

void textfile_init(textfile_t& obj);
void textfile_free(textfile_t& obj);
void textfile_clear(textfile_t& obj);
bool textfile_load(textfile_t& obj, const string_t& path);
bool textfile_load_path(textfile_t& obj, const path_t& path);
inline const string_t& textfile_string(const textfile_t& obj) { return obj.text; }

// --- safe saves ---------------------------------------------------------------
// "<target>.<uuid>.tmp": a fresh name beside the target (a time-based UUID, so
// two threads saving one target never share it).
void path_set_temp_name(path_t& obj, const string_t& target);

// The safe save for files that cannot be made again (photos): write a
// temporary file beside the target, flush it to the disk (fsync), rename it
// over the target, then flush the folder. No fallback ever opens the target:
// any failure removes the temporary file and leaves the target as it was. A
// rewrite keeps the target's mode, and its owner where the system allows it.
// A folder that cannot be flushed after the rename leaves the target replaced
// and the save done (a Warning says so). The flags must include
// FILEFLAG_Write and not FILEFLAG_Append.
bool file_save_atomic(const string_t& path, const void* data, uint64_t count, uint32_t flags);
// A new file under a name chosen because it was free (a downloaded photo):
// written to a temporary file beside it, which takes the name only while
// nothing has it. It does not wait for the disk: whoever relies on the file
// lasting through a power cut (before the photo leaves its camera) calls
// file_flush first. Any failure leaves nothing behind.
FileNew file_save_new(const string_t& path, const void* data, uint64_t count, uint32_t flags);
// Waits until the file's bytes and its name (its folder) are on the disk.
// False, logged, when either could not be flushed.
bool file_flush(const string_t& path);
// For the program's own files (options, caches). With FILEFLAG_Atomic: the
// safe save (not waiting for the disk), falling back to a direct write only when no temporary file could
// be made or opened (a read-only folder, say), and to copying the whole
// temporary file over the target when the rename is refused (a sticky
// folder). A temporary write that failed (full disk, quota) fails the save
// without touching the target. Without FILEFLAG_Atomic: a direct write.
bool file_save(const string_t& path, const void* data, uint64_t count, uint32_t flags);
bool file_save_buffer(const string_t& path, const buffer_t& buffer, uint32_t flags);
// The string's bytes without its NUL, after the UTF-8 byte-order mark.
bool file_save_string(const string_t& path, const string_t& text, uint32_t flags);
bool path_save_buffer(const path_t& path, const buffer_t& buffer, uint32_t flags);
bool path_save_string(const path_t& path, const string_t& text, uint32_t flags);
