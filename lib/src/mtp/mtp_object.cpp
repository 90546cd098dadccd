// Camera objects: the record, filling it from an ObjectInfo, and finishing a
// download in memory or in a file.
#include "ob/mtp/mtp_object.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "mtp_photofile.h"
#include "ob/core/core_assert.h"
#include "ob/core/core_file.h"
#include "ob/core/core_log.h"
#include "ob/core/core_log_limit.h"
#include "ob/image/image_cache.h"
#include "ob/image/image_photofile.h"
#include "ob/mtp/mtp_codes.h"
#include "ob/mtp/mtp_context.h"
#include "ob/mtp/mtp_device.h"

namespace {

std::string text(const string_t& s) { return std::string(string_cstr(s), string_length(s)); }

// See mtpobject_file_component: the name cannot leave the folder it is saved in.
std::string file_component(const std::string& in) {
  std::string out;
  for (char c : in) {
    if (c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20) continue;
    out += c;
  }
  for (size_t at = out.find(".."); at != std::string::npos; at = out.find("..")) out.erase(at, 2);
  if (out == ".") out.clear();
  return out;
}

// The extension as saved: a dot and at least one character, no other dot.
std::string file_extension(const std::string& ext) {
  const std::string e = file_component(ext);
  if (e.size() < 2 || e[0] != '.' || e.find('.', 1) != std::string::npos) return std::string();
  return e;
}

}  // namespace

// The name and extension a download is saved under: the computed name without
// its extension, each "/"-separated sub-folder reduced to one component and
// empty ones dropped (never empty). The photo-file services check the final
// path again before anything is written.
void mtpobject_disk_name(const mtpobject_t& obj, String& stem, String& ext) {
  const std::string e = text(obj.photo.extension);
  std::string computed = text(obj.photo.computed_name);
  if (!e.empty() && computed.size() > e.size() && computed.compare(computed.size() - e.size(), e.size(), e) == 0)
    computed.resize(computed.size() - e.size());
  std::string name;
  size_t start = 0;
  while (start <= computed.size()) {
    size_t end = computed.find('/', start);
    if (end == std::string::npos) end = computed.size();
    const std::string part = file_component(computed.substr(start, end - start));
    if (!part.empty()) name += (name.empty() ? "" : "/") + part;
    start = end + 1;
  }
  if (name.empty()) name = "QNP_" + std::to_string(obj.photo.sequence_num);
  const std::string x = file_extension(e);
  string_set_n(stem, name.data(), name.size());
  string_set_n(ext, x.data(), x.size());
}

void mtpobject_folders(String& download, String& fallback) {
  const mtpsessionsettings_t* s = mtpdevice_session_settings();
  if (s != nullptr && s->download_path != nullptr) s->download_path(download);
  if (s != nullptr && s->fallback_path != nullptr) s->fallback_path(fallback);
  if (string_is_empty(download)) string_set_cstr(download, ".");
}


// --- life cycle ----------------------------------------------------------------

mtpobject_t* mtpobject_new() {
  auto* obj = new (std::nothrow) mtpobject_t;
  if (obj != nullptr) mtpobject_init(*obj);
  return obj;
}

void mtpobject_init(mtpobject_t& obj) {
  obj.photo = ob::PhotoRecord();
  obj.photo.location = PHOTOLOCATION_Camera;
  obj.exists = obj.in_memory = obj.is_saved = obj.is_acknowledged = false;
  obj.owner_index = obj.capture_index = 0;
  obj.failures_counted = 0;
  mtpobjectinfo_init(obj.objectinfo);
  string_clear(obj.partial_filename);
  obj.delete_when_kept = false;
  string_clear(obj.replaced_filename);
  string_clear(obj.replaced_name);
  string_clear(obj.replaced_hash);
  obj.replaced_num_bytes = 0;
  obj.reshoot_task = 0;
  obj.save_published = false;
}

void mtpobject_free(mtpobject_t& obj) {
  OB_ASSERT(obj.in_memory == false || obj.is_acknowledged);
  obj.photo = ob::PhotoRecord();
  mtpobjectinfo_free(obj.objectinfo);
  string_clear(obj.partial_filename);
  string_clear(obj.replaced_filename);
  string_clear(obj.replaced_name);
  string_clear(obj.replaced_hash);
}

void mtpobject_destroy(mtpobject_t* obj) {
  if (obj == nullptr) return;
  mtpobject_free(*obj);
  delete obj;
}

void mtpobject_file_component(const string_t& in, string_t& out) {
  const std::string c = file_component(text(in));
  string_set_n(out, c.data(), c.size());
}

void mtpobject_split_filename(const string_t& camera_name, string_t& name, string_t& extension) {
  const std::string n = text(camera_name);
  const size_t slash = n.find_last_of("/\\");
  const std::string base = slash == std::string::npos ? n : n.substr(slash + 1);
  string_set_n(name, base.data(), base.size());
  const size_t dot = base.find_last_of('.');
  if (dot == std::string::npos || dot == 0)
    string_clear(extension);
  else
    string_set_n(extension, base.data() + dot, base.size() - dot);
}

// --- filling -------------------------------------------------------------------

void mtpobject_set(mtpobject_t& obj, mtpdevice_t& device, const mtpobjectinfo_t& info,
                   bool in_memory, bool replace, bool relink) {
  ob::PhotoRecord& p = obj.photo;
  // Re-shot again before the earlier Reshoot's file came: that one is not saved.
  if (obj.reshoot_task != 0) mtpdevice_reshoot_downloaded(device, obj, false);
  // The saved file stays until its replacement is saved (mtpobject_file_saved):
  // a download that fails leaves it, and its row, as they were.
  if (replace && obj.is_saved && string_has_text(p.filename)) {
    string_assign(obj.replaced_filename, p.filename);
    string_assign(obj.replaced_name, p.name);
    string_assign(obj.replaced_hash, p.hash);
    obj.replaced_num_bytes = p.num_bytes;
  }
  obj.reshoot_task = replace ? device.task_id : 0;
  obj.delete_when_kept = false;

  obj.exists = true;
  obj.in_memory = in_memory;
  obj.is_saved = false;
  obj.capture_index = device.photos_since_last_capture;
  mtpobjectinfo_copy(obj.objectinfo, info);

  p.location = PHOTOLOCATION_Camera;
  String ext;
  mtpobject_split_filename(info.filename, p.original_name, ext);
  string_assign(p.original_path, info.filename);  // exactly as reported: import and relink match on it
  if (datetime_is_set(info.date_created))
    datetime_format(info.date_created, p.date_captured);
  else
    string_clear(p.date_captured);
  if (string_has_text(device.task_origin))
    string_copy(p.origin, device.task_origin);
  else
    string_set_cstr(p.origin, "external");
  string_assign(p.persistent_id, info.persistent_id);
  string_clear(p.hash);
  string_clear(p.barcode_info);
  string_clear(p.barcode_format);
  p.barcode_location = rect{};
  string_clear(p.filename);

  p.storage_id = in_memory ? 0 : info.storage_id;
  p.width = info.width;
  p.height = info.height;
  p.num_bytes = info.num_bytes;
  p.is_image = !MtpObjectFormatCode_is_video(info.protocol, info.format);
  p.is_scanned = false;
  p.format = ImageFormat(MtpObjectFormatCode_to_image_format(info.protocol, info.format));
  if (p.format == IMAGEFORMAT_Unknown) p.format = mtpphoto_format_from_extension(ext);

  const mtpsessionsettings_t* s = mtpdevice_session_settings();
  if (replace) {
    // The re-shot file keeps the old name and numbers, with its own extension.
    std::string name = text(p.computed_name);
    const std::string old_ext = text(p.extension);
    if (!old_ext.empty() && name.size() >= old_ext.size() &&
        name.compare(name.size() - old_ext.size(), old_ext.size(), old_ext) == 0)
      name.resize(name.size() - old_ext.size());
    name += text(ext);
    string_set_n(p.computed_name, name.data(), name.size());
    string_assign(p.extension, ext);
  } else if (relink) {
    string_assign(p.extension, ext);
    string_assign(p.owner, device.camera.key);
    string_clear(p.computed_name);
    string_clear(p.session_name);
    p.batch_num = p.sequence_num = p.session_num = 0;
  } else {
    string_assign(p.extension, ext);
    string_set_uuid(p.uuid);
    string_assign(p.owner, device.camera.key);
    string_clear(p.computed_name);
    p.batch_num = p.sequence_num = 0;
    const ob::PhotoRecord* primary = nullptr;
    if (obj.capture_index > 0) {
      const mtpobject_t* first = mtpdevice_capture_group_first(device, obj);
      if (first != nullptr) primary = &first->photo;
    }
    if (s != nullptr && s->assign_photo_name != nullptr) {
      s->assign_photo_name(device.camera, primary, p);
      // The naming keeps the camera's extension.
      string_assign(p.extension, ext);
    } else {
      if (primary != nullptr) {
        p.sequence_num = primary->sequence_num;
        p.batch_num = primary->batch_num;
      } else {
        p.batch_num = device.camera.batch_num;
      }
      string_printf(p.computed_name, "QNP_%u%s", p.sequence_num, string_cstr(ext));
    }
  }
  string_clear(p.name);
  string_clear(p.filename);
  if (replace) mtpobject_keep_replaced(obj);
}

void mtpobject_keep_replaced(mtpobject_t& obj) {
  if (obj.is_saved || string_is_empty(obj.replaced_filename)) return;
  ob::PhotoRecord& p = obj.photo;
  p.location = PHOTOLOCATION_LocalDisk;
  string_assign(p.filename, obj.replaced_filename);
  string_assign(p.name, obj.replaced_name);
  string_assign(p.hash, obj.replaced_hash);
  p.num_bytes = obj.replaced_num_bytes;
}

void mtpobject_follow_row(mtpobject_t& obj) {
  const mtpsessionsettings_t* s = mtpdevice_session_settings();
  if (s == nullptr || s->photo_file == nullptr) return;
  String name, filename;
  if (!s->photo_file(obj.photo.uuid, name, filename)) return;
  ob::PhotoRecord& p = obj.photo;
  if (string_has_text(obj.replaced_filename)) {
    // A Reshoot under way: until its new file is saved the record names the
    // earlier one (mtpobject_keep_replaced).
    string_assign(obj.replaced_filename, filename);
    string_assign(obj.replaced_name, name);
    if (obj.is_saved) return;
  } else if (!obj.is_saved) {
    return;
  }
  string_assign(p.filename, filename);
  string_assign(p.name, name);
}

bool mtpobject_take_new_name(mtpobject_t& obj) {
  ob::PhotoRecord& p = obj.photo;
  if (!obj.is_saved || obj.save_published || string_has_text(obj.replaced_filename)) return true;
  const std::string full = text(p.filename), relative = text(p.name);
  if (relative.empty() || full.size() <= relative.size() + 1 || !file_is_regular(p.filename)) return true;
  String folder, stem, ext, new_relative, new_full;
  string_set_std(folder, full.substr(0, full.size() - relative.size() - 1));
  mtpobject_disk_name(obj, stem, ext);
  // A file that has the name already (or a free form of it) stays.
  if (photo_unique_path(folder, stem, ext, false, new_relative, new_full) && string_compare(new_full, p.filename) == 0)
    return true;
  if (!photo_rename(folder, stem, ext, true, p.filename, new_relative, new_full)) return false;
  log_printf(LOGLEVEL_Info, LOGCATEGORY_Camera, "saved photo renamed before its record went out: %s",
             log_cut(new_full).c_str());
  string_assign(p.name, new_relative);
  string_assign(p.filename, new_full);
  return true;
}

// --- finishing downloads ----------------------------------------------------------

bool mtpobject_open_file(mtpobject_t& obj, FILE*& file) {
  OB_ASSERT(obj.is_saved == false);
  ob::PhotoRecord& p = obj.photo;
  String download, fallback, stem, ext;
  mtpobject_folders(download, fallback);
  mtpobject_disk_name(obj, stem, ext);
  // The name in the download folder, then in the fallback folder; when the
  // name itself fails in both (a file where one of its sub-folders should
  // be), the safe name, which needs no sub-folder, before the file is lost.
  String safe;
  string_set_cstr(safe, PHOTOFILE_SafeName);
  const struct {
    const string_t* folder;
    const string_t* name;
  } tries[4] = {{&download, &stem}, {&fallback, &stem}, {&download, &safe}, {&fallback, &safe}};
  file = nullptr;
  string_clear(obj.partial_filename);
  for (int i = 0; i < 4 && file == nullptr; ++i) {
    const string_t& folder = *tries[i].folder;
    if (i == 2) {
      log_printf(LOGLEVEL_Warning, LOGCATEGORY_Camera, "saving file under the safe name %s instead: %s",
                 PHOTOFILE_SafeName, string_cstr(stem));
    }
    if (string_is_empty(folder)) continue;
    if (i == 1) log_printf(LOGLEVEL_Warning, LOGCATEGORY_Camera, "saving file to fallback location");
    if (!photo_unique_path(folder, *tries[i].name, ext, true, p.name, p.filename)) continue;
    const std::string full = text(p.filename);
    String parent;
    string_set_std(parent, full.substr(0, full.find_last_of('/')));
    file_mkdir(parent);
    path_t temp;
    path_init(temp);
    path_set_temp_name(temp, p.filename);
    file = fopen(string_cstr(temp.path), "wb");
    if (file != nullptr) string_assign(obj.partial_filename, temp.path);
    path_free(temp);
  }
  if (file != nullptr) return true;
  log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "failed to save file: %s - %s", string_cstr(stem),
             strerror(errno));
  string_clear(p.name);
  string_clear(p.filename);
  return false;
}

namespace {

// Moves the finished temporary file to the photo's chosen name without
// replacing anything: another download (or the user) may have taken the name
// while this one streamed, and then the next unique name is used.
bool publish_file(ob::PhotoRecord& p, const string_t& temp) {
  const std::string full = text(p.filename), relative = text(p.name);
  if (full.size() <= relative.size()) return false;
  // The chosen name split again into stem and extension, for the next unique one.
  const size_t slash = relative.find_last_of('/');
  const size_t dot = relative.find_last_of('.');
  const bool has_ext = dot != std::string::npos && dot != 0 && (slash == std::string::npos || dot > slash + 1);
  String folder, stem, ext;
  string_set_std(folder, full.substr(0, full.size() - relative.size() - 1));
  string_set_std(stem, has_ext ? relative.substr(0, dot) : relative);
  string_set_std(ext, has_ext ? relative.substr(dot) : std::string());
  for (int attempt = 0; attempt < 16; ++attempt) {
    if (attempt > 0 && !photo_unique_path(folder, stem, ext, true, p.name, p.filename)) return false;
    const FileNew moved = file_rename_new(temp, p.filename);
    if (moved == FILENEW_Done) return true;
    if (moved == FILENEW_Failed) break;
  }
  log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "failed to move downloaded file into place: %s - %s",
             string_cstr(p.filename), strerror(errno));
  return false;
}

std::string extension_of(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  const size_t dot = path.find_last_of('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return std::string();
  return path.substr(dot);
}

// A path as it may be logged (the name may come from a barcode).
String cut(const std::string& path) { return log_cut(path.data(), path.size()); }

// The folder a saved file's name is relative to: its path without the name.
bool saved_folder(const std::string& filename, const std::string& name, String& folder) {
  if (name.empty() || filename.size() <= name.size() + 1 ||
      filename.compare(filename.size() - name.size(), name.size(), name) != 0 ||
      filename[filename.size() - name.size() - 1] != '/')
    return false;
  string_set_std(folder, filename.substr(0, filename.size() - name.size() - 1));
  return true;
}

// A re-shot photo's earlier file gives way to the one just saved. The earlier
// file is the one the photo's row names now, not the one remembered when the
// Reshoot began: a rename since may have moved it, and given the remembered
// name to another photo's file.
void replace_earlier_file(mtpobject_t& obj) {
  if (string_is_empty(obj.replaced_filename)) return;
  ob::PhotoRecord& p = obj.photo;
  const std::string remembered = text(obj.replaced_filename), saved = text(p.filename);
  String earlier_name, earlier_path;
  string_assign(earlier_name, obj.replaced_name);
  string_assign(earlier_path, obj.replaced_filename);
  string_clear(obj.replaced_name);
  string_clear(obj.replaced_filename);
  // No row of the photo names a file, or another photo's row names it too.
  const mtpsessionsettings_t* s = mtpdevice_session_settings();
  if (s != nullptr && s->photo_file != nullptr && !s->photo_file(p.uuid, earlier_name, earlier_path)) {
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_Camera,
               "re-shot photo kept under its own name, its earlier file is no longer its own alone: %s (earlier %s)",
               cut(saved).c_str(), cut(remembered).c_str());
    return;
  }
  const std::string earlier = text(earlier_path);
  if (earlier != remembered)
    log_printf(LOGLEVEL_Info, LOGCATEGORY_Camera, "re-shot photo's earlier file was renamed meanwhile: %s (was %s)",
               cut(earlier).c_str(), cut(remembered).c_str());
  // A link or a folder the user put under the name is not the saved photo,
  // and a file whose folder leads out of the folder it was saved into (a
  // linked session folder) is not this program's to replace. That folder may
  // be an earlier download folder: the row's name is relative to it.
  String download, fallback, own, folder;
  mtpobject_folders(download, fallback);
  const bool has_own = saved_folder(earlier, text(earlier_name), own);
  for (const String* f : {&own, &download, &fallback}) {
    if (f == &own && !has_own) continue;
    if (string_is_empty(folder) && string_has_text(*f) && file_resolves_inside(*f, earlier_path))
      string_assign(folder, *f);
  }
  if (earlier == saved || !file_is_regular(earlier_path) || string_is_empty(folder)) {
    if (earlier != saved)
      log_printf(LOGLEVEL_Warning, LOGCATEGORY_Camera,
                 "re-shot photo kept under its own name, its earlier file is not one of the photo folders: %s (earlier %s)",
                 cut(saved).c_str(), cut(earlier).c_str());
    return;
  }
  // The earlier file goes only once the new one is on the disk (a download
  // does not wait for it).
  if (!file_flush(p.filename)) {
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_Camera, "re-shot photo kept beside its earlier file, not yet on the disk: %s (earlier %s)",
               cut(saved).c_str(), cut(earlier).c_str());
    return;
  }
  if (extension_of(earlier) == extension_of(saved)) {
    if (std::rename(saved.c_str(), earlier.c_str()) == 0) {
      log_printf(LOGLEVEL_Info, LOGCATEGORY_Camera, "re-shot photo replaces its earlier file: %s", cut(earlier).c_str());
      string_set_std(p.filename, earlier);
      string_assign(p.name, earlier_name);
      return;
    }
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_Camera, "re-shot photo kept beside its earlier file: %s (earlier %s) - %s",
               cut(saved).c_str(), cut(earlier).c_str(), strerror(errno));
  }
  if (file_delete_inside(folder, earlier_path) == FILEINSIDE_Removed)
    log_printf(LOGLEVEL_Info, LOGCATEGORY_Camera, "re-shot photo saved, earlier file removed: %s", cut(earlier).c_str());
  else
    log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "failed to remove the re-shot photo's earlier file: %s",
               cut(earlier).c_str());
}

}  // namespace

void mtpobject_file_saved(mtpobject_t& obj) {
  replace_earlier_file(obj);
  // Once the earlier file is gone, so that a display request in between
  // builds nothing from it.
  ob::MtpContext context(true);
  if (folder_has_text(context.cacheFolder())) cachedimage_drop(context.cacheFolder(), obj.photo.uuid);
}

void mtpobject_file_complete(mtpobject_t& obj, FILE*& file, bool success) {
  OB_ASSERT(obj.is_saved == false);
  ob::PhotoRecord& p = obj.photo;
  if (file != nullptr) {
    // A full disk or an I/O error may only show when the buffered data is
    // written out. The disk itself is waited for later, before the photo
    // leaves its camera (file_flush), not between one transfer and the next.
    if (std::fflush(file) != 0) success = false;
    if (std::fclose(file) != 0) success = false;
  }
  file = nullptr;
  String temp;
  string_assign(temp, obj.partial_filename);
  string_clear(obj.partial_filename);
  fileinfo_t info;
  fileinfo_init(info);
  const bool present = string_has_text(temp) && file_query(info, temp) && info.exists && info.is_dir == false;
  if (success && present && publish_file(p, temp)) {
    obj.is_saved = true;
    obj.save_published = false;
    p.location = PHOTOLOCATION_LocalDisk;
    mtpobject_file_saved(obj);
    if (p.is_image) photo_hash_file(p.hash, p.filename);
    // Against the camera's size: a re-shot photo's record held its earlier file's.
    if (info.size != obj.objectinfo.num_bytes)
      log_printf(LOGLEVEL_Warning, LOGCATEGORY_Camera, "PTP download size mismatch: %llu (expected %llu)",
                 (unsigned long long)info.size, (unsigned long long)obj.objectinfo.num_bytes);
    p.num_bytes = info.size;
  } else {
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_Camera,
               "PTP download failed, removing partial file (%llu bytes): %s",
               (unsigned long long)info.size, string_cstr(temp));
    if (present) file_delete(temp);
    string_clear(p.name);
    string_clear(p.filename);
  }
  fileinfo_free(info);
}
