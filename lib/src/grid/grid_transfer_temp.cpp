// The temporary files of streamed transfers: their names, and the removal of
// those a puller that was killed left in the download folder.
#include <cstring>

#include "ob/core/core_log.h"
#include "ob/core/core_log_limit.h"
#include "ob/core/core_stringarray.h"
#include "ob/grid/grid.h"

namespace {

// "<photo path>.<uuid>.transfer.tmp": the uuid keeps two pulls of one name
// apart, the marker tells them from the temporaries of the atomic saves that
// the camera thread makes in the same folder meanwhile.
constexpr const char kMarker[] = ".transfer.tmp";
constexpr size_t kMarkerLength = sizeof kMarker - 1;
constexpr size_t kUuidLength = 36;

bool is_uuid_text(const char* text) {
  for (size_t i = 0; i < kUuidLength; ++i) {
    const char c = text[i];
    const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) return false;
  }
  return true;
}

// "<target>.<uuid>.tmp" of an atomic save, or "<target>.<pid>-<n>.tmp-move" of
// a move across file systems, after a non-empty target name.
bool is_save_temp_name(const char* text, size_t length) {
  constexpr const char kSave[] = ".tmp";
  constexpr size_t kSaveLength = sizeof kSave - 1;
  if (length >= kSaveLength + kUuidLength + 2 &&
      std::memcmp(text + length - kSaveLength, kSave, kSaveLength) == 0) {
    const char* uuid = text + length - kSaveLength - kUuidLength;
    if (uuid[-1] == '.' && is_uuid_text(uuid) && uuid - 1 > text && uuid[-2] != '/') return true;
  }
  constexpr const char kMove[] = ".tmp-move";
  constexpr size_t kMoveLength = sizeof kMove - 1;
  if (length < kMoveLength + 4 || std::memcmp(text + length - kMoveLength, kMove, kMoveLength) != 0) return false;
  // Back over "<n>", "-", "<pid>" and the ".": digits on both sides of the dash.
  const char* p = text + length - kMoveLength;
  const char* end = p;
  while (p > text && p[-1] >= '0' && p[-1] <= '9') --p;
  if (p == end || p == text || p[-1] != '-') return false;
  end = --p;
  while (p > text && p[-1] >= '0' && p[-1] <= '9') --p;
  return p != end && p - 1 > text && p[-1] == '.' && p[-2] != '/';
}

bool held_by_a_transfer(const grid_t& grid, const string_t& path) {
  for (const auto& [id, t] : grid.transfers)
    if (string_eq(t->temp_path, path)) return true;
  return false;
}

}  // namespace

void grid_transfer_temp_name(path_t& out, const string_t& local_path) {
  String uuid;
  string_set_uuid(uuid);
  path_set_format(out, "%s.%s%s", string_cstr(local_path), string_cstr(uuid), kMarker);
}

bool grid_is_transfer_temp_name(const string_t& path) {
  const size_t length = string_length(path);
  const char* text = string_cstr(path);
  if (length < kMarkerLength + kUuidLength + 2) return false;
  const char* marker = text + length - kMarkerLength;
  const char* uuid = marker - kUuidLength;
  return std::memcmp(marker, kMarker, kMarkerLength) == 0 && uuid[-1] == '.' && is_uuid_text(uuid) &&
         uuid - 1 > text && uuid[-2] != '/';
}

bool grid_is_program_temp_name(const grid_t& grid, const string_t& path) {
  if (grid_is_transfer_temp_name(path)) return !held_by_a_transfer(grid, path);
  return is_save_temp_name(string_cstr(path), string_length(path));
}

uint32_t grid_remove_stale_transfer_temps(grid_t& grid) {
  if (string_is_empty(grid.options.download_path)) return 0;
  Stringarray files;
  file_list(grid.options.download_path, true, files);
  uint32_t removed = 0;
  for (uint64_t i = 0; i < stringarray_size(files); ++i) {
    const string_t& path = stringarray_get(files, i);
    if (!grid_is_transfer_temp_name(path) || held_by_a_transfer(grid, path)) continue;
    if (file_delete(path)) {
      ++removed;
    } else {
      log_printf(LOGLEVEL_Warning, LOGCATEGORY_Camera, "failed to remove stale transfer file: %s",
                 log_cut(path).c_str());
    }
  }
  if (removed > 0)
    log_printf(LOGLEVEL_Info, LOGCATEGORY_Camera, "removed %u stale transfer files from: %s", removed,
               log_cut(grid.options.download_path).c_str());
  return removed;
}
