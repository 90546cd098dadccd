// The temporary files of streamed transfers: their names, their record, and
// the removal of those a puller that was killed left in the download folder.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "ob/core/core_file.h"
#include "ob/core/core_log.h"
#include "ob/core/core_log_limit.h"
#include "ob/db/schema_context.h"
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

// The record of the transfer temporaries this installation made, one path a
// line, beside its database: a file is taken for one of them only when it is
// named here, whatever its name looks like.
std::string record_path() {
  const String database = ob::SchemaContext::databasePath();
  return string_is_empty(database) ? std::string() : std::string(database.c_str()) + ".transfers";
}

std::vector<std::string> read_record(const std::string& record) {
  std::vector<std::string> paths;
  std::ifstream in(record);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) paths.push_back(line);
  return paths;
}

bool write_record(const std::string& record, const std::vector<std::string>& paths) {
  if (paths.empty()) {
    struct stat st {};
    return ::lstat(record.c_str(), &st) != 0 || file_delete(String(record.c_str()));
  }
  std::string text;
  for (const std::string& p : paths) text += p + "\n";
  return file_save(String(record.c_str()), text.data(), text.size(), FILEFLAG_Atomic);
}

}  // namespace

void grid_transfer_temp_name(path_t& out, const string_t& local_path) {
  String uuid;
  string_set_uuid(uuid);
  path_set_format(out, "%s.%s%s", string_cstr(local_path), string_cstr(uuid), kMarker);
}

bool grid_record_transfer_temp(const string_t& temp) {
  const std::string record = record_path();
  if (record.empty() || string_is_empty(temp) || std::strchr(string_cstr(temp), '\n') != nullptr) return false;
  // Written through before the file it names is made: a kill after it leaves
  // a file that is on the record.
  FILE* out = std::fopen(record.c_str(), "ae");
  if (out == nullptr) return false;
  const bool ok = std::fprintf(out, "%s\n", string_cstr(temp)) > 0;
  return std::fclose(out) == 0 && ok;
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

bool grid_save_temp_target(const string_t& path, std::string& target) {
  const char* text = string_cstr(path);
  const size_t length = string_length(path);
  if (!is_save_temp_name(text, length)) return false;
  // The target is what precedes the last-but-one dot of the temporary's name.
  std::string name(text, length);
  for (int dots = 0; dots < 2; ++dots) {
    const size_t dot = name.find_last_of('.');
    if (dot == std::string::npos) return false;
    name.resize(dot);
  }
  target = name;
  return !target.empty();
}

uint32_t grid_remove_stale_transfer_temps(grid_t& grid) {
  const std::string record = record_path();
  // Before the application hands the grid its folder there is nothing to
  // compare the record with: it stays as it is.
  if (record.empty() || !grid_folder_is_safe(grid.options.download_path)) return 0;
  const std::vector<std::string> recorded = read_record(record);
  if (recorded.empty()) return 0;
  std::vector<std::string> kept;
  uint32_t removed = 0;
  for (const std::string& line : recorded) {
    const String path(line.c_str());
    // A running transfer's file, and one in a folder that is not now a
    // download folder, stay on the record for a later sweep.
    if (held_by_a_transfer(grid, path)) {
      kept.push_back(line);
      continue;
    }
    if (!grid_is_transfer_temp_name(path)) continue;
    String why;
    bool gone_now = false;
    if (grid_delete_photo_file(grid, path, why, &gone_now)) {
      if (gone_now) ++removed;
      continue;
    }
    struct stat st {};
    if (::lstat(line.c_str(), &st) != 0) continue;
    log_printf(LOGLEVEL_Verbose, LOGCATEGORY_Camera, "stale transfer file kept, %s: %s", why.c_str(),
               log_cut(path).c_str());
    kept.push_back(line);
  }
  if (!write_record(record, kept))
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_Camera, "failed to rewrite the record of transfer files: %s",
               log_cut(record.c_str(), record.size()).c_str());
  if (removed > 0)
    log_printf(LOGLEVEL_Info, LOGCATEGORY_Camera, "removed %u stale transfer files from: %s", removed,
               log_cut(grid.options.download_path).c_str());
  return removed;
}

// --- pulls published before their row ---------------------------------------------

namespace {

// "<photo key> <device> <inode> <modified>" a line, beside the database: the
// file a pull put under a photo's name, noted before the rename that names it
// and dropped once the row names it. A kill between the two leaves the line;
// only the file of that device, inode and time of last change (which the
// rename keeps; a new file given a freed inode has its own time) is then
// the photo's own. A file that merely has the photo's name and bytes (another
// computer's file in a shared folder, one the user kept) never is.
std::string pull_record_path() {
  const String database = ob::SchemaContext::databasePath();
  return string_is_empty(database) ? std::string() : std::string(database.c_str()) + ".pulls";
}

struct PullLine {
  std::string uuid;
  unsigned long long device = 0, inode = 0, modified = 0;
};

unsigned long long modified_ns(const struct stat& st) {
  return static_cast<unsigned long long>(st.st_mtim.tv_sec) * 1000000000ull +
         static_cast<unsigned long long>(st.st_mtim.tv_nsec);
}

// A photo key as the record can hold it: one word of printable characters.
constexpr size_t kMaxKeyLength = 128;
bool is_key_text(const char* text, size_t length) {
  if (length == 0 || length > kMaxKeyLength) return false;
  for (size_t i = 0; i < length; ++i)
    if (static_cast<unsigned char>(text[i]) <= ' ' || text[i] == 0x7f) return false;
  return true;
}

bool parse_pull_line(const std::string& line, PullLine& out) {
  const size_t space = line.find(' ');
  if (space == std::string::npos || !is_key_text(line.data(), space) || line.size() > kMaxKeyLength + 48) return false;
  char rest = 0;
  if (std::sscanf(line.c_str() + space, " %llu %llu %llu %c", &out.device, &out.inode, &out.modified, &rest) != 3)
    return false;
  out.uuid = line.substr(0, space);
  return true;
}

std::string pull_line(const string_t& uuid, const struct stat& st) {
  return std::string(string_cstr(uuid)) + " " + std::to_string(static_cast<unsigned long long>(st.st_dev)) + " " +
         std::to_string(static_cast<unsigned long long>(st.st_ino)) + " " + std::to_string(modified_ns(st));
}

// Rewrites the record without the lines `drop` picks.
template <typename F>
void drop_pull_lines(F&& drop) {
  const std::string record = pull_record_path();
  if (record.empty()) return;
  const std::vector<std::string> lines = read_record(record);
  std::vector<std::string> kept;
  for (const std::string& line : lines) {
    PullLine pull;
    if (parse_pull_line(line, pull) && !drop(pull)) kept.push_back(line);
  }
  if (kept.size() != lines.size() && !write_record(record, kept))
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_Camera, "failed to rewrite the record of pulled files: %s",
               log_cut(record.c_str(), record.size()).c_str());
}

}  // namespace

bool grid_record_pull(const string_t& uuid, const string_t& file) {
  const std::string record = pull_record_path();
  struct stat st {};
  if (record.empty() || !is_key_text(string_cstr(uuid), string_length(uuid)) ||
      ::lstat(string_cstr(file), &st) != 0 || !S_ISREG(st.st_mode))
    return false;
  FILE* out = std::fopen(record.c_str(), "ae");
  if (out == nullptr) return false;
  const std::string line = pull_line(uuid, st) + "\n";
  const bool ok = std::fputs(line.c_str(), out) >= 0 && std::fflush(out) == 0 && ::fsync(fileno(out)) == 0;
  return std::fclose(out) == 0 && ok;
}

bool grid_is_recorded_pull(const string_t& uuid, const string_t& file) {
  const std::string record = pull_record_path();
  struct stat st {};
  if (record.empty() || ::lstat(string_cstr(file), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  for (const std::string& line : read_record(record)) {
    PullLine pull;
    if (parse_pull_line(line, pull) && string_eq(String(pull.uuid.c_str()), uuid) &&
        pull.device == static_cast<unsigned long long>(st.st_dev) &&
        pull.inode == static_cast<unsigned long long>(st.st_ino) && pull.modified == modified_ns(st))
      return true;
  }
  return false;
}

void grid_forget_pull(const string_t& uuid) {
  const String key(uuid);
  drop_pull_lines([&](const PullLine& pull) { return string_eq(String(pull.uuid.c_str()), key); });
}

void grid_prune_pull_record() {
  ob::SchemaContext schema(true);
  drop_pull_lines([&](const PullLine& pull) {
    const ob::PhotoRecord p = schema.findPhotoByUuid(String(pull.uuid.c_str()));
    return !p.id.isValid() || p.is_saved || p.location == PHOTOLOCATION_Deleted;
  });
}
