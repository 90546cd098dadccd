// Whole files in memory: filedata_t (bytes), textfile_t and the comparison of
// two files.
//
// Every file is read into a buffer of its own, large ones too. A mapped view
// would save the copy, but reading a page of it after the file was cut short
// (by another program, or by our own file_write over it) raises SIGBUS and ends
// the process; an owned copy stays valid whatever happens to the file.
#include "ob/core/core_assert.h"
#include "ob/core/core_file.h"
#include "ob/core/core_log.h"
#include "ob/core/core_memory.h"

namespace {

constexpr uint32_t TAG_FILEDATA = memory_tag('f', 'p', ' ');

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
  buffer_free(obj.buffer);
  obj.timestamp = 0;
}

void filedata_clear(filedata_t& obj) {
  buffer_clear(obj.buffer);  // free-on-clear
  obj.timestamp = 0;
}

bool filedata_load(filedata_t& obj, const string_t& path) {
  filedata_clear(obj);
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
