// Whole files in memory: filedata_t (bytes; mapped when very large), textfile_t
// and the comparison of two files.
#include "ob/core/core_assert.h"
#include "ob/core/core_file.h"
#include "ob/core/core_log.h"
#include "ob/core/core_memory.h"
#include "ob/core/core_platform.h"

namespace {

constexpr uint32_t TAG_FILEDATA = memory_tag('f', 'p', ' ');

// The buffer becomes a constant reference to the mapped file.
bool filedata_map(filedata_t& obj, const string_t& path, const fileinfo_t& info) {
  OB_ASSERT(obj.mapping == nullptr);
  platform_mapping_t mapping;
  if (!platform_map_file(&mapping, string_cstr(path))) return false;
  // The file changed between the query and the mapping: read it instead.
  if (mapping.data == nullptr || mapping.size != info.size) {
    platform_unmap_file(&mapping);
    return false;
  }
  obj.mapping = mapping.data;
  obj.mapping_size = mapping.size;
  buffer_set_reference(obj.buffer, mapping.data, mapping.size);
  obj.timestamp = info.timestamp;
  return true;
}

void filedata_unmap(filedata_t& obj) {
  if (obj.mapping == nullptr) return;
  platform_mapping_t mapping;
  mapping.data = const_cast<void*>(obj.mapping);
  mapping.size = size_t(obj.mapping_size);
  platform_unmap_file(&mapping);
  obj.mapping = nullptr;
  obj.mapping_size = 0;
}

}  // namespace

// --- filedata_t ---------------------------------------------------------------

void filedata_init(filedata_t& obj) {
  buffer_init(obj.buffer);
  buffer_set_tag(obj.buffer, TAG_FILEDATA);
  buffer_set_flags(obj.buffer, 0, BUFFERFLAG_FreeOnClear);
  obj.timestamp = 0;
  obj.mapping = nullptr;
  obj.mapping_size = 0;
}

void filedata_free(filedata_t& obj) {
  // The buffer lets go of the mapped bytes before they are unmapped.
  buffer_free(obj.buffer);
  filedata_unmap(obj);
  obj.timestamp = 0;
}

void filedata_clear(filedata_t& obj) {
  buffer_clear(obj.buffer);  // free-on-clear: lets go of a mapped view too
  filedata_unmap(obj);
  obj.timestamp = 0;
}

bool filedata_load(filedata_t& obj, const string_t& path) {
  filedata_clear(obj);
  fileinfo_t info;
  if (file_query(info, path) && !info.is_dir && info.size > FILEDATA_MAP_THRESHOLD) {
    if (filedata_map(obj, path, info)) return true;
  }
  return file_load(path, obj.buffer, &obj.timestamp);
}

bool filedata_load_path(filedata_t& obj, const path_t& path) { return filedata_load(obj, path.path); }

bool filedata_save(filedata_t& obj, const string_t& path, const buffer_t& buffer, uint32_t flags) {
  filedata_clear(obj);
  if (!file_save_buffer(path, buffer, flags)) return false;
  fileinfo_t info;
  file_query(info, path);
  OB_ASSERT(info.exists);
  OB_ASSERT(info.is_dir == false);
  buffer_copy(obj.buffer, buffer);
  obj.timestamp = info.timestamp;
  return true;
}

bool filedata_save_path(filedata_t& obj, const path_t& path, const buffer_t& buffer, uint32_t flags) {
  return filedata_save(obj, path.path, buffer, flags);
}

// --- textfile_t ---------------------------------------------------------------

void textfile_init(textfile_t& obj) {
  string_init(obj.text);
  string_set_flags(obj.text, 0, STRINGFLAG_FreeOnClear);
  obj.timestamp = 0;
}

void textfile_free(textfile_t& obj) {
  string_free(obj.text);
  obj.timestamp = 0;
}

void textfile_clear(textfile_t& obj) {
  string_clear(obj.text);
  obj.timestamp = 0;
}

bool textfile_load(textfile_t& obj, const string_t& path) {
  textfile_clear(obj);
  return file_load_text(path, obj.text, &obj.timestamp);
}

bool textfile_load_path(textfile_t& obj, const path_t& path) { return textfile_load(obj, path.path); }

// --- comparison ---------------------------------------------------------------

bool files_equal(const string_t& a, const string_t& b) {
  filedata_t first, second;
  filedata_init(first);
  filedata_init(second);
  const bool equal = filedata_load(first, a) && filedata_load(second, b) && buffer_eq(first.buffer, second.buffer);
  filedata_free(first);
  filedata_free(second);
  return equal;
}

bool path_files_equal(const path_t& a, const path_t& b) { return files_equal(a.path, b.path); }
