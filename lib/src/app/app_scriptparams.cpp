// Script parameters: the sorted record list and its JSON file.
#include "ob/app/app_scriptparams.h"

#include "ob/core/core_context.h"
#include "ob/core/core_file.h"
#include "ob/core/core_json.h"
#include "ob/core/core_log.h"
#include "ob/core/core_memory.h"
#include "ob/core/core_path.h"

namespace ob {

ScriptParameters::~ScriptParameters() { clear(); }

// The array holds pointers to separately allocated records, so each record is released before the
// array that leads to it. References handed out by at() end here.
void ScriptParameters::clear() {
  for (uint64_t i = 0; i < m_params.size; ++i) memory_release(*array_at(m_params, i));
  array_free(m_params);
}

// Makes no range check of its own: index must be below m_params.size, and the reference lasts
// until clear().
const scriptparam_t& ScriptParameters::at(uint64_t index) const { return **array_at_const(m_params, index); }

// Builds "filename|name" from the script's file name alone, without its folder. A script therefore
// keeps its values when it moves to another folder, and two scripts with the same file name share
// them.
void ScriptParameters::makeKey(const string_t& scriptPath, const string_t& name, string_t& key) {
  path_t path;
  path_init(path);
  path_set(path, scriptPath);
  string_printf(key, "%s|%s", path_filename(path).cstr, name.cstr);
  path_free(path);
}

// Binary search over records sorted by string_compare on the key. index receives the match or,
// failing that, the place where the key has to go to keep the order. With keys a, c, e and a
// search for d: mid 1 (c) moves low to 2, mid 2 (e) moves high to 2, so index is 2 and the result
// is false.
bool ScriptParameters::lowerBound(const string_t& key, uint64_t& index) const {
  uint64_t low = 0;
  uint64_t high = m_params.size;
  while (low < high) {
    const uint64_t mid = low + (high - low) / 2;
    if (string_compare(at(mid).key, key) < 0) {
      low = mid + 1;
    } else {
      high = mid;
    }
  }
  index = low;
  // low equals the size when every key is smaller, so the bound is tested before at() is called.
  return low < m_params.size && string_eq(at(low).key, key);
}

scriptparam_t* ScriptParameters::findOrInsert(const string_t& key) {
  // Keys from makeKey() hold at least the '|', so this guards load(), where the key comes from the
  // file.
  if (string_is_empty(key)) return nullptr;
  uint64_t index = 0;
  if (lowerBound(key, index)) return *array_at(m_params, index);
  auto* record = memory_new<scriptparam_t>(memory_tag("spw"));
  if (record == nullptr) return nullptr;
  record->key = key;
  // Inserting at the place lowerBound() found keeps the list sorted. Until the insert succeeds
  // nothing else owns the record, so a failure has to release it here.
  if (!array_insert(m_params, record, index)) {
    memory_release(record);
    return nullptr;
  }
  return record;
}

// On false, isEnabled and value are left untouched, so a caller can fill them with defaults first.
bool ScriptParameters::find(const string_t& scriptPath, const string_t& name, bool& isEnabled,
                            string_t& value) const {
  String key;
  makeKey(scriptPath, name, key);
  uint64_t index = 0;
  if (!lowerBound(key, index)) return false;
  isEnabled = at(index).is_enabled;
  string_copy(value, at(index).value);
  return true;
}

bool ScriptParameters::set(const string_t& scriptPath, const string_t& name, bool isEnabled, const string_t& value) {
  String key;
  makeKey(scriptPath, name, key);
  scriptparam_t* record = findOrInsert(key);
  if (record == nullptr) return false;
  record->value = value;
  record->is_enabled = isEnabled;
  return true;
}

// Merges the file into the current list; nothing is cleared first. Records already present are
// overwritten by key, and the entries need not be sorted in the file because findOrInsert() places
// each one.
void ScriptParameters::load(const string_t& path) {
  if (!file_exists(path)) {
    // No script has kept a value yet.
    log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "no script parameters saved yet: %s", path.cstr);
    return;
  }
  String text;
  if (!file_load_text(path, text, nullptr)) {
    log_print(LOGLEVEL_Info, LOGCATEGORY_App, "unable to load script parameters");
    return;
  }
  log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "script parameters loaded from: %s", path.cstr);
  JsonDocument doc;
  if (!doc.parse(text)) {
    log_print(LOGLEVEL_Error, LOGCATEGORY_App, "unable to read script parameters");
    return;
  }
  const jsonnode_t* list = json_member(doc.root(), "scriptparameters"_str);
  for (const jsonnode_t* item = json_next(list, nullptr); item != nullptr; item = json_next(list, item)) {
    const string_t& key = json_string(json_member(item, "key"_str));
    scriptparam_t* record = findOrInsert(key);
    // An empty key, or a failed allocation, skips this entry and the rest are still read.
    if (record == nullptr) continue;
    // A missing member leaves the record's field as it was. If a key occurs twice in the file, the
    // later entry wins for the members it has.
    if (const jsonnode_t* value = json_member(item, "value"_str); value != nullptr) {
      record->value = json_string(value);
    }
    if (const jsonnode_t* enabled = json_member(item, "is_enabled"_str); enabled != nullptr) {
      record->is_enabled = json_is_true(enabled);
    }
  }
}

void ScriptParameters::save(const string_t& path) {
  // An empty list is stored as no file at all, which load() accepts as its normal first-run case.
  if (m_params.size == 0) {
    if (file_exists(path) && file_delete(path)) {
      log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "script parameters file deleted: %s", path.cstr);
    }
    return;
  }
  jsonwriter_t w;
  jsonwriter_lock(w);
  jsonwriter_block_t root;
  jsonwriter_block_t list;
  if (!jsonwriter_begin(w, JSONTYPE_Object, root, true) ||
      !jsonwriter_begin_member(w, JSONTYPE_Array, list, "scriptparameters"_str, true)) {
    jsonwriter_unlock(w);
    log_print(LOGLEVEL_Error, LOGCATEGORY_App, "failed to write script parameters");
    return;
  }
  bool ok = true;
  for (uint64_t i = 0; i < m_params.size && ok; ++i) {
    const scriptparam_t& p = at(i);
    jsonwriter_block_t item;
    ok = jsonwriter_begin_member(w, JSONTYPE_Object, item, string_empty(), true) &&
         jsonwriter_add_str(w, "key"_str, p.key) && jsonwriter_add_str(w, "value"_str, p.value) &&
         jsonwriter_add_bool(w, "is_enabled"_str, p.is_enabled);
    jsonwriter_end(w);
  }
  // Closes the list; the next jsonwriter_end() closes the root object and yields the finished
  // text, which is copied before the writer is unlocked.
  jsonwriter_end(w);
  String text;
  string_copy(text, jsonwriter_end(w));
  jsonwriter_unlock(w);
  if (!ok || string_is_empty(text) || !file_save_string(path, text, FILEFLAG_Write | FILEFLAG_Atomic)) {
    log_print(LOGLEVEL_Error, LOGCATEGORY_App, "failed to save script parameters");
    return;
  }
  log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "script parameters saved to: %s", path.cstr);
}

}  // namespace ob
