// Saving, renaming and hashing photo files, with names made safe as paths.
#include "ob/image/image_photofile.h"

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "ob/core/core_datetime.h"
#include "ob/core/core_file.h"
#include "ob/core/core_hash32.h"
#include "ob/core/core_log.h"
#include "ob/image/image.h"
#include "ob/image/image_jpeg.h"

namespace {

std::string text(const string_t& s) { return std::string(string_cstr(s), string_length(s)); }

constexpr size_t kMaxExtension = 32;

double elapsed_ms(stopwatch_t& timer) {
  return double(time_from_ticks(timer_stop(timer), TIMEUNIT_Microseconds)) / 1000.0;
}

// Length of the valid UTF-8 sequence at s[i], 0 when it is not one (overlong
// forms, surrogates and values above U+10FFFF count as invalid).
size_t utf8_sequence(const std::string& s, size_t i) {
  const unsigned char c = static_cast<unsigned char>(s[i]);
  size_t n = 0;
  uint32_t cp = 0;
  if (c < 0x80) return 1;
  if (c >= 0xC2 && c <= 0xDF) { n = 2; cp = c & 0x1F; }
  else if (c >= 0xE0 && c <= 0xEF) { n = 3; cp = c & 0x0F; }
  else if (c >= 0xF0 && c <= 0xF4) { n = 4; cp = c & 0x07; }
  else return 0;
  if (i + n > s.size()) return 0;
  for (size_t k = 1; k < n; ++k) {
    const unsigned char d = static_cast<unsigned char>(s[i + k]);
    if ((d & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (d & 0x3F);
  }
  if ((n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000) || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
    return 0;
  return n;
}

// Valid UTF-8 with control bytes and invalid bytes as "_", cut to `limit` bytes
// without splitting a character.
std::string clean_component(const std::string& in, size_t limit) {
  std::string out;
  for (size_t i = 0; i < in.size();) {
    const size_t n = utf8_sequence(in, i);
    size_t add = n;
    std::string chunk;
    if (n == 0) {
      chunk = "_";
      add = 1;
    } else if (n == 1) {
      const unsigned char c = static_cast<unsigned char>(in[i]);
      chunk.assign(1, (c < 0x20 || c == 0x7F) ? '_' : in[i]);
    } else {
      chunk = in.substr(i, n);
    }
    if (out.size() + chunk.size() > limit) break;
    out += chunk;
    i += add;
  }
  return out;
}

std::vector<std::string> components(const std::string& path) {
  std::vector<std::string> parts;
  std::string part;
  for (size_t i = 0; i <= path.size(); ++i) {
    if (i == path.size() || path[i] == '/' || path[i] == '\\') {
      parts.push_back(part);
      part.clear();
    } else {
      part += path[i];
    }
  }
  return parts;
}

// The extension as used on disk: "." and up to kMaxExtension clean bytes, no
// separators; empty when the given one is not like that.
std::string clean_extension(const std::string& ext) {
  if (ext.size() < 2 || ext[0] != '.' || ext.size() > kMaxExtension) return std::string();
  for (char c : ext)
    if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return std::string();
  if (ext.find('.', 1) != std::string::npos) return std::string();
  return clean_component(ext, kMaxExtension) == ext ? ext : std::string();
}

std::string folder_base(const string_t& folder) {
  std::string base = text(folder);
  while (base.size() > 1 && (base.back() == '/' || base.back() == '\\')) base.pop_back();
  return base;
}

// True when `full`, with every link of the part that exists followed, still
// lies below the folder (itself resolved the same way). A link inside the
// folder that points outside it must not carry a photo, or the folders made
// for it, out of the folder.
bool resolves_under(const std::string& folder, const std::string& full) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path root = fs::weakly_canonical(fs::path(folder), ec);
  if (ec) return false;
  const fs::path target = fs::weakly_canonical(fs::path(full), ec);
  if (ec) return false;
  auto r = root.begin();
  auto t = target.begin();
  for (; r != root.end(); ++r, ++t) {
    if (r->empty() && std::next(r) == root.end()) break;  // the trailing "" of "a/b/"
    if (t == target.end() || *r != *t) return false;
  }
  return t != target.end();
}

// Bytes the core's atomic save adds to a file name for its temporary file.
size_t temp_suffix_bytes() {
  String none;
  path_t temp;
  path_init(temp);
  path_set_temp_name(temp, none);
  const size_t n = string_length(temp.path);
  path_free(temp);
  return n;
}

// The stem with its last component cut (at a character boundary) so that it,
// the tail after it ("_1", the extension) and the temporary suffix of the
// atomic save fit in one file name: a longer name would fail in every folder.
std::string fit_file_name(const std::string& stem, const std::string& tail, size_t temp_suffix) {
  const size_t slash = stem.find_last_of('/');
  const size_t start = slash == std::string::npos ? 0 : slash + 1;
  const size_t used = tail.size() + temp_suffix;
  const size_t room = used < PHOTOFILE_MaxFileName ? PHOTOFILE_MaxFileName - used : 0;
  if (stem.size() - start <= room) return stem + tail;
  return stem.substr(0, start) + clean_component(stem.substr(start), room) + tail;
}

// Anything under the name takes it: a link, even one to nothing, is not
// free for a photo either (the save would refuse to replace it).
bool exists(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

void make_parent(const string_t& full) {
  const std::string f = text(full);
  const size_t slash = f.find_last_of('/');
  if (slash == std::string::npos || slash == 0) return;
  String parent;
  string_set_std(parent, f.substr(0, slash));
  file_mkdir(parent);  // false when it already exists
}

// Tries for a free name before a save or a move gives up: each name found
// taken meanwhile is a file that makes the next choice another name.
constexpr int kFreeNameTries = 64;

bool save_in(const string_t& folder, const string_t& name, const string_t& extension, bool unique,
             string_t& relative, string_t& full, const buffer_t& bytes) {
  if (string_is_empty(folder)) return false;
  String use;
  string_assign(use, name);
  for (int attempt = 0; attempt < kFreeNameTries; ++attempt) {
    if (!photo_unique_path(folder, use, extension, unique, relative, full)) {
      if (string_eq(use, String(PHOTOFILE_SafeName))) return false;
      log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "photo name refused, saving as %s instead: %s", PHOTOFILE_SafeName,
                 string_cstr(name));
      string_set_cstr(use, PHOTOFILE_SafeName);
      unique = true;
      if (!photo_unique_path(folder, use, extension, true, relative, full)) return false;
    }
    make_parent(full);
    // A name given as it is (not chosen as free) is the one to replace.
    if (!unique) return file_save_atomic(full, buffer_data(bytes), buffer_num_bytes(bytes), FILEFLAG_Write);
    switch (file_save_new(full, buffer_data(bytes), buffer_num_bytes(bytes), FILEFLAG_Write)) {
      case FILENEW_Done: return true;
      case FILENEW_Failed: return false;
      case FILENEW_Taken:
        log_printf(LOGLEVEL_Info, LOGCATEGORY_Camera, "photo name taken meanwhile, trying the next: %s",
                   string_cstr(full));
        break;
    }
  }
  return false;
}

}  // namespace

bool photo_hash_buffer(string_t& hash, const string_t& path, const buffer_t& bytes) {
  stopwatch_t timer;
  timer_init(timer);
  timer_start(timer, 0, TIMEUNIT_Infinite);
  const uint32_t h = buffer_hash(bytes);
  string_printf(hash, "%08X", h);
  log_printf(LOGLEVEL_Info, LOGCATEGORY_Camera, "computed hash in %.2f ms for photo: %s - %s", elapsed_ms(timer),
             string_cstr(path), string_cstr(hash));
  return true;
}

bool photo_hash_file(string_t& hash, const string_t& path) {
  stopwatch_t timer;
  timer_init(timer);
  timer_start(timer, 0, TIMEUNIT_Infinite);
  // Read in pieces: a large file is never held whole (each fresh page of such
  // a copy cost more than hashing its bytes).
  uint32_t h = 0;
  if (!file_hash32(path, h)) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "failed to compute hash for photo: %s", string_cstr(path));
    return false;
  }
  string_printf(hash, "%08X", h);
  log_printf(LOGLEVEL_Info, LOGCATEGORY_Camera, "computed hash in %.2f ms for photo: %s - %s", elapsed_ms(timer),
             string_cstr(path), string_cstr(hash));
  return true;
}

bool photo_name_sanitize(const string_t& name, string_t& out) {
  std::string result;
  for (const std::string& part : components(text(name))) {
    if (part.empty() || part == "." || part == "..") continue;
    const std::string clean = clean_component(part, PHOTOFILE_MaxComponent);
    // Cutting or replacing can make a component out of dots again.
    if (clean.empty() || clean == "." || clean == "..") continue;
    if (!result.empty()) result += '/';
    result += clean;
  }
  string_set_std(out, result);
  return !result.empty();
}

bool photo_path_is_under(const string_t& folder, const string_t& path) {
  const std::string base = folder_base(folder);
  const std::string p = text(path);
  if (base.empty() || p.size() <= base.size() + 1 || p.compare(0, base.size(), base) != 0) return false;
  if (base != "/" && p[base.size()] != '/') return false;
  const std::string rest = p.substr(base == "/" ? 1 : base.size() + 1);
  if (rest.find('\0') != std::string::npos) return false;
  for (const std::string& part : components(rest))
    if (part.empty() || part == "." || part == "..") return false;
  return true;
}

bool photo_unique_path(const string_t& folder, const string_t& name, const string_t& extension, bool unique,
                       string_t& relative, string_t& full) {
  string_clear(relative);
  string_clear(full);
  String clean;
  if (!photo_name_sanitize(name, clean)) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "refused photo name with no usable path: %s", string_cstr(name));
    return false;
  }
  std::string rel = text(clean);
  const std::string ext = clean_extension(text(extension));
  // The stem: the name without the extension of its last component.
  const size_t slash = rel.find_last_of('/');
  const size_t dot = rel.find_last_of('.');
  const size_t start = slash == std::string::npos ? 0 : slash + 1;
  const bool has_ext = dot != std::string::npos && dot > start;
  std::string stem = rel;
  std::string use_ext;
  if (!ext.empty()) {
    if (has_ext) stem.resize(dot);
    use_ext = ext;
  }
  const std::string base = folder_base(folder);
  const std::string prefix = base == "/" ? "/" : base + "/";
  const size_t temp_suffix = temp_suffix_bytes();
  rel = fit_file_name(stem, use_ext, temp_suffix);
  if (unique)
    for (uint32_t i = 1; exists(prefix + rel); ++i)
      rel = fit_file_name(stem, "_" + std::to_string(i) + use_ext, temp_suffix);
  string_set_std(relative, rel);
  string_set_std(full, prefix + rel);
  if (rel.size() > PHOTOFILE_MaxRelative) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "refused photo name of %llu bytes: %.64s...",
               (unsigned long long)rel.size(), rel.c_str());
    string_clear(relative);
    string_clear(full);
    return false;
  }
  if (!photo_path_is_under(folder, full) || !resolves_under(base, prefix + rel)) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "refused photo path outside its folder: %s", string_cstr(full));
    string_clear(relative);
    string_clear(full);
    return false;
  }
  return true;
}

bool photo_save(const string_t& download_folder, const string_t& fallback_folder, const string_t& name,
                const string_t& extension, bool unique, string_t& relative, string_t& full,
                const buffer_t& bytes) {
  stopwatch_t timer;
  timer_init(timer);
  timer_start(timer, 0, TIMEUNIT_Infinite);
  bool ok = save_in(download_folder, name, extension, unique, relative, full, bytes);
  if (!ok) {
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_Camera, "saving photo to fallback location");
    ok = save_in(fallback_folder, name, extension, unique, relative, full, bytes);
  }
  if (!ok) {
    // The name itself may be what fails in both folders (a file where one of
    // its sub-folders should be): one more try under the safe name, which
    // needs no sub-folder, before the photo is lost.
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_Camera, "saving photo under the safe name %s instead: %s", PHOTOFILE_SafeName,
               string_cstr(name));
    String safe;
    string_set_cstr(safe, PHOTOFILE_SafeName);
    ok = save_in(download_folder, safe, extension, true, relative, full, bytes) ||
         save_in(fallback_folder, safe, extension, true, relative, full, bytes);
  }
  const double ms = elapsed_ms(timer);
  if (!ok) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "failed to save photo: %s",
               string_is_empty(full) ? string_cstr(name) : string_cstr(full));
    string_clear(relative);
    string_clear(full);
    return false;
  }
  log_printf(LOGLEVEL_Info, LOGCATEGORY_Camera, "photo saved in %.2f ms to: %s", ms, string_cstr(full));
  // A JPEG whose end marker is found elsewhere than at its end, or not at all
  // (measured 0), was probably cut or padded on the way; the photo is kept
  // either way.
  if (image_detect_format(bytes) == IMAGEFORMAT_JPEG) {
    const uint64_t measured = jpeg_expected_size(buffer_data(bytes), buffer_num_bytes(bytes));
    if (measured != buffer_num_bytes(bytes))
      log_printf(LOGLEVEL_Warning, LOGCATEGORY_Camera,
                 "photo may be corrupted, detected size mismatch: %llu (expected %llu)",
                 (unsigned long long)buffer_num_bytes(bytes), (unsigned long long)measured);
  }
  return true;
}

bool photo_rename(const string_t& folder, const string_t& name, const string_t& extension, bool unique,
                  const string_t& current, string_t& relative, string_t& full) {
  for (int attempt = 0; attempt < kFreeNameTries && photo_unique_path(folder, name, extension, unique, relative, full);
       ++attempt) {
    make_parent(full);
    const FileNew moved = unique ? file_rename_new(current, full) : (file_rename(current, full) ? FILENEW_Done : FILENEW_Failed);
    if (moved == FILENEW_Done) {
      log_printf(LOGLEVEL_Info, LOGCATEGORY_Camera, "photo renamed to: %s", string_cstr(full));
      return true;
    }
    if (moved == FILENEW_Failed) break;
    log_printf(LOGLEVEL_Info, LOGCATEGORY_Camera, "photo name taken meanwhile, trying the next: %s", string_cstr(full));
  }
  log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "failed to rename photo: %s",
             string_is_empty(full) ? string_cstr(name) : string_cstr(full));
  string_clear(relative);
  string_clear(full);
  return false;
}

void camera_battery_text(string_t& out, uint8_t power_source, uint8_t level) {
  switch (power_source) {
    case 0: string_set_cstr(out, "A/C"); break;
    case 1: string_printf(out, "%d %%", int(level)); break;
    case 2: string_set_cstr(out, "Unknown"); break;
    default: break;
  }
}
