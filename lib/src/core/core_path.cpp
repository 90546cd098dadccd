// folder_t and path_t records: setters normalise through the lexical rules and
// keep every part of a path consistent with its full text.
#include "ob/core/core_path.h"

#include <string>

namespace {

// Keeps a folder or a file path as normalised text, together with the path's folder, file name,
// stem and extension. Setters join and normalise into a local string, store that as the full path,
// and then derive the other parts from it. The path text is therefore the reference, and it must
// be stored before split_name reads it. The lexical helpers return views, so the string they look
// into has to outlive their use.
std::string_view view(const string_t& s) { return std::string_view(string_cstr(s), size_t(string_length(s))); }

void set_view(string_t& out, std::string_view text) { string_set_n(out, text.data(), text.size()); }

// folder_set on a raw text: join with ".", normalise, take the parent.
void folder_set_view(folder_t& obj, std::string_view text) {
  // The joined "." makes the whole text count as a folder: "a/b" becomes "a/b/." and then "a/b/",
  // whose parent is "a/b". Empty text normalises to "." and gives an empty folder.
  const std::string normal = path_lexical_normal(path_lexical_join(text, "."));
  set_view(obj.text, path_lexical_parent(normal));
}

// The three name parts from the last component of the (normalised) full path.
void split_name(path_t& obj) {
  const std::string_view name = path_lexical_filename(view(obj.path));
  const std::string_view ext = path_lexical_extension(name);
  set_view(obj.filename, name);
  // The extension is the tail of the name, so cutting its length leaves the stem: "b.tar.gz"
  // splits into "b.tar" and ".gz".
  set_view(obj.stem, name.substr(0, name.size() - ext.size()));
  set_view(obj.extension, ext);
}

void set_full(path_t& obj, const std::string& normal) { set_view(obj.path, normal); }

// path = normal(join(folder, name)); folder = folder_set(parent); name parts.
void set_parts_view(path_t& obj, std::string_view folder, std::string_view name) {
  const std::string normal = path_lexical_normal(path_lexical_join(folder, name));
  set_full(obj, normal);
  // Taken from the normalised path and not from the folder argument, because the name can move it:
  // "a/b" with "../c.txt" gives the path "a/c.txt" and the folder "a".
  folder_set_view(obj.folder, path_lexical_parent(normal));
  split_name(obj);
}

// path_set_parts with a formatted name.
void vformat_parts(path_t& obj, const string_t& folder, const char* format, va_list args) {
  String name;
  string_vprintf(name, format, args);
  path_set_parts(obj, folder, name);
}

}  // namespace

// --- folders ------------------------------------------------------------------

void folder_init(folder_t& obj) { string_init(obj.text); }
void folder_free(folder_t& obj) { string_free(obj.text); }
void folder_clear(folder_t& obj) { string_clear(obj.text); }

bool folder_eq(const folder_t& a, const folder_t& b) { return string_eq(a.text, b.text); }
bool folder_neq(const folder_t& a, const folder_t& b) { return !folder_eq(a, b); }
void folder_copy(folder_t& obj, const folder_t& source) { string_copy(obj.text, source.text); }

void folder_set(folder_t& obj, const string_t& text) { folder_set_view(obj, view(text)); }

void folder_append(folder_t& obj, const string_t& name) {
  std::string normal = path_lexical_normal(path_lexical_join(view(obj.text), view(name)));
  // No folder is kept as empty text, so appending ".." to "a" ends up empty and not as ".".
  if (normal == ".") normal.clear();
  set_view(obj.text, normal);
}

void folder_set_sub(folder_t& obj, const string_t& base, const string_t& name) {
  folder_set(obj, base);
  folder_append(obj, name);
}

void folder_set_sub_folder(folder_t& obj, const folder_t& base, const string_t& name) {
  // When obj is its own base the text is already in place, and the name is appended to it
  // directly.
  if (&obj != &base) folder_copy(obj, base);
  folder_append(obj, name);
}

// --- paths --------------------------------------------------------------------

void path_init(path_t& obj) {
  string_init(obj.path);
  folder_init(obj.folder);
  string_init(obj.filename);
  string_init(obj.stem);
  string_init(obj.extension);
}

void path_free(path_t& obj) {
  string_free(obj.path);
  folder_free(obj.folder);
  string_free(obj.filename);
  string_free(obj.stem);
  string_free(obj.extension);
}

void path_clear(path_t& obj) {
  string_clear(obj.path);
  folder_clear(obj.folder);
  string_clear(obj.filename);
  string_clear(obj.stem);
  string_clear(obj.extension);
}

void path_copy(path_t& obj, const path_t& source) {
  if (&obj == &source) return;
  string_copy(obj.path, source.path);
  folder_copy(obj.folder, source.folder);
  string_copy(obj.filename, source.filename);
  string_copy(obj.stem, source.stem);
  string_copy(obj.extension, source.extension);
}

// The full path is enough, since the other parts are derived from it.
bool path_eq(const path_t& a, const path_t& b) { return string_eq(a.path, b.path); }
bool path_neq(const path_t& a, const path_t& b) { return !path_eq(a, b); }

void path_set(path_t& obj, const string_t& text) {
  if (string_is_empty(text)) {
    path_clear(obj);
    return;
  }
  const std::string normal = path_lexical_normal(view(text));
  // Text that names only a folder clears the record: "a/b/" and "/" both have nothing after the
  // last separator.
  if (path_lexical_filename(normal).empty()) {
    path_clear(obj);
    return;
  }
  set_full(obj, normal);
  folder_set_view(obj.folder, path_lexical_parent(normal));
  split_name(obj);
}

void path_set_format(path_t& obj, const char* format, ...) {
  String text;
  va_list args;
  va_start(args, format);
  // Formatting goes to a separate text first, so arguments may point into obj's own parts.
  string_vprintf(text, format, args);
  va_end(args);
  path_set(obj, text);
}

void path_set_parts(path_t& obj, const string_t& folder, const string_t& name) {
  // Copied first: either text may be a part of obj itself.
  const std::string folder_text(view(folder)), name_text(view(name));
  // There is no check for an empty name here as in path_set: folder "a" with an empty name gives
  // the path "a/" and an empty file name.
  set_parts_view(obj, folder_text, name_text);
}

void path_set_in_folder(path_t& obj, const folder_t& folder, const string_t& name) {
  path_set_parts(obj, folder.text, name);
}

void path_format(path_t& obj, const string_t& folder, const char* format, ...) {
  va_list args;
  va_start(args, format);
  vformat_parts(obj, folder, format, args);
  va_end(args);
}

void path_format_in_folder(path_t& obj, const folder_t& folder, const char* format, ...) {
  va_list args;
  va_start(args, format);
  vformat_parts(obj, folder.text, format, args);
  va_end(args);
}

void path_set_folder(path_t& obj, const folder_t& folder) {
  // The join builds a new string before obj changes, so the folder passed in may be obj's own. The
  // name parts stay valid because only the folder in front of them changes.
  const std::string normal = path_lexical_normal(path_lexical_join(view(folder.text), view(obj.filename)));
  set_full(obj, normal);
  folder_set_view(obj.folder, path_lexical_parent(normal));
}

void path_set_filename(path_t& obj, const string_t& name) {
  const std::string name_text(view(name));
  // The stored folder is reused and not derived again, so the name has to be a single component.
  set_full(obj, path_lexical_normal(path_lexical_join(view(obj.folder.text), name_text)));
  split_name(obj);
}

void path_set_stem(path_t& obj, const string_t& stem) {
  std::string joined = path_lexical_join(view(obj.folder.text), view(stem));
  // The old extension is put back after the new stem: "a/b.txt" with stem "c" becomes "a/c.txt".
  joined.append(view(obj.extension));
  set_full(obj, path_lexical_normal(joined));
  split_name(obj);
}

void path_set_extension(path_t& obj, const string_t& extension) {
  std::string text(view(obj.path));
  // The path ends with its extension, so dropping that many characters removes just that:
  // "a/b.txt" loses 4 and leaves "a/b". An empty new extension stops there.
  text.resize(text.size() - size_t(string_length(obj.extension)));
  if (string_has_text(extension)) {
    // The dot is optional for the caller: "png" and ".png" give the same path.
    if (string_cstr(extension)[0] != '.') text.push_back('.');
    text.append(view(extension));
  }
  set_full(obj, path_lexical_normal(text));
  split_name(obj);
}
