#pragma once
// Change detection for the whole program, and the configuration registry built
// on it.
//
//   - `Version`: a change stamp (process-unique id plus change counter). Whoever
//     keeps a copy of another object's stamp can tell with two atomic reads
//     whether that object changed since.
//   - `Config`: one reader's local copy of a named text setting. The one shared
//     master of each name lives in the core context; any thread changes it
//     through its own `Config` bound to the same name, and every holder sees the
//     change at its next `get`. Reading an unchanged setting takes no lock and
//     copies nothing, so components read settings on their hot paths.
//   - the registered names with their defaults (core_config_keys.inc).
//   - the registry record and the core context's hooks.
#include <atomic>
#include <cstdint>
#include <mutex>

#include "ob/core/core_datetime.h"  // version_new_id
#include "ob/core/core_string.h"
#include "ob/core/inline/core_array.h"

// --- change stamps ------------------------------------------------------------

class Version {
 public:
  Version();  // a fresh id, counter 1
  virtual ~Version();
  Version(const Version&) = delete;
  Version& operator=(const Version&) = delete;

  std::atomic<int64_t> id;       // from version_new_id: never shared by two stamps
  std::atomic<int64_t> counter;  // 1 when new, +1 per change of what is stamped
};

// True when the ids or the counters differ (each field read atomically; the
// pair is not read as one).
inline bool version_differs(const Version& a, const Version& b) {
  return a.id.load() != b.id.load() || a.counter.load() != b.counter.load();
}
void version_assign(Version& to, const Version& from);
// A fresh id and counter 1: the stamp no longer matches any copy taken before.
void version_reset(Version& obj);
// One more change of what the stamp describes.
inline void version_raise(Version& obj) { obj.counter.fetch_add(1); }

// --- registered names -----------------------------------------------------------

enum : uint32_t {
#define OB_CONFIG_KEY(suffix, name, value) CONFIGKEY_##suffix,
#include "ob/core/core_config_keys.inc"
#undef OB_CONFIG_KEY
  CONFIGKEY_Count,
};
// Name and default of a registered key; the empty string for an unknown key.
const string_t& configkey_name(uint32_t key);
const string_t& configkey_default(uint32_t key);

// --- settings -------------------------------------------------------------------

// A `Config` belongs to one thread; every thread that reads a setting keeps its
// own, all bound to the one master of the name.
class Config {
 public:
  Config();
  virtual ~Config();
  Config(const Config&) = delete;
  Config& operator=(const Config&) = delete;

  // Binds to the master of the name, registering it with the default when the
  // name is new (an existing name keeps its value: the first default counts).
  // False when the master cannot be allocated; the copy stays unbound then.
  // Right after init the copy reports isChanged, so the first get refreshes.
  bool init(const string_t& name, const string_t& default_value);
  bool init(uint32_t key);  // a CONFIGKEY_* name with its default
  // Stores the value in the master; true when the master's value changed.
  // Setting the current value stamps nothing.
  bool set(const string_t& value);
  // The value, refreshed from the master when the master changed. Owned by this
  // object and valid until its next call.
  const string_t& get() {
    // Equal counters imply equal ids: init sets the local counter to 0, which no
    // master has, so a copy matches only after it refreshed from its master.
    if (m_master != nullptr && m_version.counter.load() == m_master->m_version.counter.load()) [[likely]] {
      return m_value;
    }
    return refresh();
  }
  bool isChanged() const;     // the master changed since this copy last read it
  bool isRegistered() const;  // bound to a master
  // Empties the local value, takes a new stamp and unbinds; the master keeps its
  // value for the other holders.
  void reset();

  String m_value;
  Version m_version;
  Config* m_master = nullptr;

 private:
  const string_t& refresh();
};

// --- registry (a member of the core context) ----------------------------------

// One entry per name, kept in order of (hash, name) so a lookup is a bisection
// over hashes and a byte comparison of the names.
struct configentry_t {
  uint32_t hash;    // string_hash of the name
  string_t key;     // owned copy of the name
  Config* master;   // core block, tag "cfg"
};
int array_compare(const configentry_t& a, const configentry_t& b);

// The mutex guards the entries and every master's value text; the masters'
// stamps are atomic and read without it.
struct configregistry_t {
  std::mutex mutex;
  array_t<configentry_t> entries;
};

// First attach: nothing to do (the mutex and the empty map exist with the
// context). Last detach: releases every master and key.
void config_context_init();
void config_context_shutdown();
