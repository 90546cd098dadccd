#pragma once
// ScriptParameters: the operator's value and enabled flag for each parameter a
// script declares, kept for every script used, across runs, in the JSON file
// "<prefix>_scriptparameters.json" of the application data folder:
//
//   { "scriptparameters": [ { "key": "run.py|count", "value": "3",
//                             "is_enabled": true }, ... ] }
//
// A record's key is the script's file name (no folder), a vertical bar and the
// parameter name, so two scripts with the same file name share settings. The
// list stays sorted by key (byte order) without duplicates. Loading merges
// into the list (a later entry of the same key wins); saving an empty list
// deletes the file. Main thread only.
#include <cstdint>

#include "ob/core/core_string.h"
#include "ob/core/inline/core_array.h"

namespace ob {

struct scriptparam_t {
  String key;
  String value;
  bool is_enabled = false;
};

class ScriptParameters {
 public:
  ScriptParameters() = default;
  virtual ~ScriptParameters();
  ScriptParameters(const ScriptParameters&) = delete;
  ScriptParameters& operator=(const ScriptParameters&) = delete;

  // Outcomes are logged; a missing or malformed file leaves the list alone.
  void load(const string_t& path);
  // Writes the whole list through a safe save, or deletes the file when the
  // list is empty. A failed save leaves the previous file in place.
  void save(const string_t& path);
  // True with both outputs set when a record for the script's file name and
  // the parameter exists; outputs untouched otherwise.
  bool find(const string_t& scriptPath, const string_t& name, bool& isEnabled, string_t& value) const;
  // Finds or inserts the record and sets it; false only when none could be made.
  bool set(const string_t& scriptPath, const string_t& name, bool isEnabled, const string_t& value);

  uint64_t size() const { return m_params.size; }  // records, in key order
  const scriptparam_t& at(uint64_t index) const;
  // Every record released.
  void clear();

  // "<file name>|<name>"
  static void makeKey(const string_t& scriptPath, const string_t& name, string_t& key);

 private:
  scriptparam_t* findOrInsert(const string_t& key);
  bool lowerBound(const string_t& key, uint64_t& index) const;

  array_t<scriptparam_t*> m_params;
};

}  // namespace ob
