#pragma once
// Places in the file system as plain records: folder_t (a folder's text) and
// path_t (a file's full path with its folder, file name, stem and extension
// kept beside it). Every setter normalises the text lexically, without touching
// the disk, so two spellings of one place compare equal byte for byte.
//
// Path syntax on this platform: '/' is the separator and the root; '\' is an
// ordinary file-name character. Normalising collapses runs of '/', drops "."
// components, folds "name/.." pairs, drops ".." right after the root and, when
// nothing is left, gives ".". A trailing '/' stays, except after a final "..".
//
// Offered here, top-down:
//   - folder_t: set from any folder text (no trailing '/' but for the root),
//     append sub-folders, compare
//   - path_t: set from a full path, from folder and name, or by format; edit one
//     part (folder, file name, stem, extension); compare
//   - the lexical helpers behind both, for callers with raw texts
#include <cstdarg>
#include <cstdint>
#include <string>
#include <string_view>

#include "ob/core/core_string.h"

// --- folders ------------------------------------------------------------------

// An empty text means that no folder is set.
struct folder_t {
  string_t text;
};

void folder_init(folder_t& obj);
void folder_free(folder_t& obj);
void folder_clear(folder_t& obj);

inline const string_t& folder_string(const folder_t& obj) { return obj.text; }
inline const char* folder_cstr(const folder_t& obj) { return string_cstr(obj.text); }
inline bool folder_has_text(const folder_t& obj) { return string_has_text(obj.text); }
bool folder_eq(const folder_t& a, const folder_t& b);
bool folder_neq(const folder_t& a, const folder_t& b);
void folder_copy(folder_t& obj, const folder_t& source);

// From any folder text: "/Photos/", "/Photos///" and "/Photos" all give
// "/Photos"; "/" stays "/"; "." and "" give the empty folder; a relative text
// whose last component is ".." loses it ("../.." gives "..").
void folder_set(folder_t& obj, const string_t& text);
// Appends a sub-folder (or a relative path; an absolute name replaces the
// folder). An empty name, or one ending in '/', leaves a trailing '/'.
void folder_append(folder_t& obj, const string_t& name);
void folder_set_sub(folder_t& obj, const string_t& base, const string_t& name);
void folder_set_sub_folder(folder_t& obj, const folder_t& base, const string_t& name);

// --- paths --------------------------------------------------------------------

// All five parts are set together. After path_set the record is either entirely
// empty or has a non-empty path and file name.
struct path_t {
  string_t path;       // full normalised path
  folder_t folder;     // folder part, as folder_set makes it
  string_t filename;   // last component (name and extension)
  string_t stem;       // file name without the extension
  string_t extension;  // from the last '.' on (".jpg"), or empty
};

void path_init(path_t& obj);
void path_free(path_t& obj);
void path_clear(path_t& obj);
void path_copy(path_t& obj, const path_t& source);

inline const string_t& path_string(const path_t& obj) { return obj.path; }
inline const char* path_cstr(const path_t& obj) { return string_cstr(obj.path); }
inline const folder_t& path_folder(const path_t& obj) { return obj.folder; }
inline const string_t& path_filename(const path_t& obj) { return obj.filename; }
inline const string_t& path_stem(const path_t& obj) { return obj.stem; }
inline const string_t& path_extension(const path_t& obj) { return obj.extension; }
inline bool path_has_text(const path_t& obj) { return string_has_text(obj.path); }
bool path_eq(const path_t& a, const path_t& b);
bool path_neq(const path_t& a, const path_t& b);

// From a full path. An empty text, or one without a file name (ending in '/',
// or only the root), clears the record.
void path_set(path_t& obj, const string_t& text);
void path_set_format(path_t& obj, const char* format, ...) __attribute__((format(printf, 2, 3)));
// From a folder text and a file name. An empty name does not clear the record:
// the path then ends with '/' and the name parts are empty.
void path_set_parts(path_t& obj, const string_t& folder, const string_t& name);
void path_set_in_folder(path_t& obj, const folder_t& folder, const string_t& name);
void path_format(path_t& obj, const string_t& folder, const char* format, ...) __attribute__((format(printf, 3, 4)));
void path_format_in_folder(path_t& obj, const folder_t& folder, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

// Edits of one part. path_set_folder keeps the name parts; the other three keep
// the folder record and recompute the name parts from the new path.
void path_set_folder(path_t& obj, const folder_t& folder);
void path_set_filename(path_t& obj, const string_t& name);
void path_set_stem(path_t& obj, const string_t& stem);
// "png" and ".png" give the same result; an empty text removes the extension.
void path_set_extension(path_t& obj, const string_t& extension);

// --- lexical helpers ----------------------------------------------------------
// The rules the records use, on plain texts.
std::string path_lexical_normal(std::string_view text);
// b when it is absolute; otherwise a, one '/' unless a is empty or ends with
// one, then b (so an empty b adds a trailing '/').
std::string path_lexical_join(std::string_view a, std::string_view b);
// The text without its last component and the separators before it; the root
// is its own parent; a single relative component has the empty parent.
std::string_view path_lexical_parent(std::string_view normal);
// The text after the last '/' (empty when the text ends with one).
std::string_view path_lexical_filename(std::string_view normal);
// The extension of a file name: from its last '.', but none for "." and "..",
// for a name without a dot, or when the only dot is the first character
// (".profile"). A name ending in '.' has the extension ".".
std::string_view path_lexical_extension(std::string_view filename);
