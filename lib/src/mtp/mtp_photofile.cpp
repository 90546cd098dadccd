// Stand-in until the image pipeline lands: saving with the core's atomic save,
// FarmHash hashing, no probing, formats from extensions.
#include "mtp_photofile.h"

#include <farmhash.h>

#include <cctype>
#include <string>

#include "ob/core/core_datetime.h"
#include "ob/core/core_file.h"
#include "ob/core/core_log.h"

namespace {

bool is_folder(const string_t& folder) {
  fileinfo_t info;
  fileinfo_init(info);
  const bool dir = file_query(info, folder) && info.is_dir;
  fileinfo_free(info);
  return dir;
}

bool exists(const std::string& path) {
  string_t s;
  string_init_n(s, path.data(), path.size());
  return file_exists(s);
}

bool save_in(const buffer_t& bytes, const string_t& folder, const string_t& name,
             const string_t& extension, string_t& filename_out, string_t& path_out) {
  if (string_is_empty(folder)) return false;
  if (!is_folder(folder) && !file_mkdir(folder)) return false;
  mtpphoto_unique_path(folder, name, extension, filename_out, path_out);
  return file_save_atomic(path_out, bytes.data, bytes.data != nullptr ? bytes.num_bytes : 0, FILEFLAG_Write);
}

}  // namespace

void mtpphoto_unique_path(const string_t& folder, const string_t& name, const string_t& extension,
                          string_t& filename_out, string_t& path_out) {
  std::string base(string_cstr(folder), string_length(folder));
  if (!base.empty() && base.back() != '/' && base.back() != '\\') base += '/';
  const std::string stem(string_cstr(name), string_length(name));
  const std::string ext(string_cstr(extension), string_length(extension));
  std::string file = stem + ext;
  for (uint32_t i = 1; exists(base + file); ++i) file = stem + "_" + std::to_string(i) + ext;
  string_set_n(filename_out, file.data(), file.size());
  const std::string full = base + file;
  string_set_n(path_out, full.data(), full.size());
}

bool mtpphoto_save(const buffer_t& bytes, const string_t& download_folder,
                   const string_t& fallback_folder, const string_t& name, const string_t& extension,
                   string_t& filename_out, string_t& path_out) {
  stopwatch_t timer;
  timer_init(timer);
  timer_start(timer, 0, TIMEUNIT_Infinite);
  bool ok = save_in(bytes, download_folder, name, extension, filename_out, path_out);
  if (!ok) {
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_Camera, "saving photo to fallback location");
    ok = save_in(bytes, fallback_folder, name, extension, filename_out, path_out);
  }
  if (!ok) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "failed to save photo: %s", string_cstr(name));
    string_clear(filename_out);
    string_clear(path_out);
    return false;
  }
  const double ms = double(time_from_ticks(timer_stop(timer), TIMEUNIT_Microseconds)) / 1000.0;
  log_printf(LOGLEVEL_Info, LOGCATEGORY_Camera, "photo saved in %.2f ms to: %s", ms, string_cstr(path_out));
  return true;
}

void mtpphoto_hash_buffer(string_t& hash, const buffer_t& bytes) {
  const uint32_t h = util::Hash32(reinterpret_cast<const char*>(bytes.data),
                                  bytes.data != nullptr ? bytes.num_bytes : 0);
  string_printf(hash, "%08X", h);
}

bool mtpphoto_hash_file(string_t& hash, const string_t& path) {
  buffer_t bytes;
  buffer_init(bytes);
  const bool ok = file_load(path, bytes, nullptr);
  if (ok) mtpphoto_hash_buffer(hash, bytes);
  buffer_free(bytes);
  return ok;
}

bool mtpphoto_probe(ob::PhotoRecord&, const buffer_t&) { return false; }

ImageFormat mtpphoto_format_from_extension(const string_t& extension) {
  std::string e(string_cstr(extension), string_length(extension));
  for (char& c : e) c = char(std::toupper(static_cast<unsigned char>(c)));
  if (e == ".JPG" || e == ".JPEG") return IMAGEFORMAT_JPEG;
  if (e == ".PNG") return IMAGEFORMAT_PNG;
  if (e == ".TIF" || e == ".TIFF") return IMAGEFORMAT_TIFF;
  if (e == ".TGA" || e == ".TARGA") return IMAGEFORMAT_TGA;
  static const char* const raw[] = {".CR2", ".CR3", ".CRW", ".NEF", ".NRW", ".ARW", ".SRF", ".SR2",
                                    ".RAF", ".DNG", ".ORF", ".RW2", ".PEF", ".X3F", ".3FR", ".IIQ"};
  for (const char* r : raw)
    if (e == r) return IMAGEFORMAT_Raw;
  return IMAGEFORMAT_Unknown;
}
