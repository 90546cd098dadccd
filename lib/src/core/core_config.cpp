// Change stamps and the configuration registry.
#include "ob/core/core_config.h"

#include "ob/core/core_context.h"
#include "ob/core/core_log.h"
#include "ob/core/core_memory.h"

namespace {

constexpr uint32_t TAG_CONFIG = memory_tag("cfg");

struct configkeyrow_t {
  string_t name;
  string_t value;
};

// Each OB_CONFIG_KEY line of the included list becomes one row. The suffix is dropped here, since
// rows are found by position.
constexpr configkeyrow_t kKeys[] = {
#define OB_CONFIG_KEY(suffix, name, value) {STRING_CONST(name), STRING_CONST(value)},
#include "ob/core/core_config_keys.inc"
#undef OB_CONFIG_KEY
};
// A key is used directly as the row index. This checks the number of rows, not their order.
static_assert(sizeof(kKeys) / sizeof(kKeys[0]) == CONFIGKEY_Count, "one row per key");

// Static, so the lookups below can return a reference to it for an out-of-range key.
constexpr string_t kEmpty{};

configregistry_t& registry() { return get_context().config; }

// The master of the name, or null (registry mutex held).
Config* find_master(configregistry_t& obj, const string_t& name, uint32_t hash, uint64_t* index) {
  // The probe needs no master, because array_compare looks only at hash and key.
  configentry_t probe{hash, name, nullptr};
  uint64_t at = 0;
  const bool found = array_find_sorted(obj.entries, probe, &at);
  // Also written on a miss, when it is the position where add_master must insert to keep the
  // entries sorted.
  if (index != nullptr) *index = at;
  return found ? array_get(obj.entries, at)->master : nullptr;
}

// A new master with the default (registry mutex held); null when out of memory.
Config* add_master(configregistry_t& obj, const string_t& name, uint32_t hash, uint64_t index,
                   const string_t& default_value) {
  Config* master = memory_new<Config>(TAG_CONFIG);
  if (master == nullptr) return nullptr;
  string_copy(master->m_value, default_value);
  configentry_t entry{hash, string_t{}, master};
  string_init(entry.key);
  string_copy(entry.key, name);
  // When the insert fails, the key and the master still belong to this function, so both are freed
  // here.
  if (!array_insert(obj.entries, entry, index)) {
    string_free(entry.key);
    memory_release(master);
    return nullptr;
  }
  return master;
}

}  // namespace

// --- change stamps ------------------------------------------------------------

Version::Version() : id(version_new_id()), counter(1) {}

Version::~Version() = default;

void version_assign(Version& to, const Version& from) {
  to.id.store(from.id.load());
  to.counter.store(from.counter.load());
}

void version_reset(Version& obj) {
  obj.id.store(version_new_id());
  obj.counter.store(1);
}

// --- registered names -----------------------------------------------------------

const string_t& configkey_name(uint32_t key) { return key < CONFIGKEY_Count ? kKeys[key].name : kEmpty; }

const string_t& configkey_default(uint32_t key) { return key < CONFIGKEY_Count ? kKeys[key].value : kEmpty; }

// --- settings -------------------------------------------------------------------

int array_compare(const configentry_t& a, const configentry_t& b) {
  // Entries are ordered by hash, not alphabetically: hash 5 with "b" sorts before hash 9 with "a".
  // The text decides only between equal hashes, so colliding names stay separate entries.
  if (a.hash != b.hash) return a.hash < b.hash ? -1 : 1;
  return string_compare(a.key, b.key);
}

Config::Config() = default;  // String starts with the free-on-clear flag

// Frees only the local copy. The master stays in the registry until config_context_shutdown.
Config::~Config() { string_free(m_value); }

bool Config::init(const string_t& name, const string_t& default_value) {
  string_set_flags(m_value, m_value.memory_flags, m_value.flags | STRINGFLAG_FreeOnClear);
  configregistry_t& obj = registry();
  const uint32_t hash = string_hash(name);
  // Held across lookup and insertion, so the index stays valid and two threads cannot both add the
  // same name.
  std::lock_guard<std::mutex> lock(obj.mutex);
  uint64_t index = 0;
  Config* master = find_master(obj, name, hash, &index);
  // The default counts only for the first registration of a name. If the master was since set to
  // "5", a later init with default "1" yields "5".
  if (master == nullptr) master = add_master(obj, name, hash, index, default_value);
  if (master == nullptr) return false;
  // The local stamp keeps its own id, so the first get refreshes from the
  // master; its counter 0 (masters count from 1) marks it for get's fast path.
  string_copy(m_value, master->m_value);
  m_version.counter.store(0);
  m_master = master;
  return true;
}

bool Config::init(uint32_t key) {
  if (!OB_ASSERT(key < CONFIGKEY_Count)) return false;
  return init(kKeys[key].name, kKeys[key].value);
}

bool Config::set(const string_t& value) {
  if (!OB_ASSERT(m_master != nullptr)) return false;
  std::lock_guard<std::mutex> lock(registry().mutex);
  Config& master = *m_master;
  bool changed = false;
  // An equal value leaves the master's stamp alone, so other holders of the name see no change.
  if (string_neq(master.m_value, value)) {
    string_copy(master.m_value, value);
    version_raise(master.m_version);
    changed = true;
  }
  // Done even when nothing changed, since the local copy may be stale: with "a" here and "b" in
  // the master, set("b") returns false but still brings this object to "b".
  string_copy(m_value, master.m_value);
  version_assign(m_version, master.m_version);
  return changed;
}

const string_t& Config::refresh() {
  if (!OB_ASSERT(m_master != nullptr)) return m_value;
  std::lock_guard<std::mutex> lock(registry().mutex);
  // Value and stamp are copied under one lock, so the stamp describes exactly this text.
  string_copy(m_value, m_master->m_value);
  version_assign(m_version, m_master->m_version);
  return m_value;
}

bool Config::isChanged() const {
  if (!OB_ASSERT(m_master != nullptr)) return false;
  // Compares stamps, not text, so a value changed and then changed back still counts as changed.
  return version_differs(m_version, m_master->m_version);
}

bool Config::isRegistered() const { return m_master != nullptr; }

void Config::reset() {
  string_clear(m_value);
  version_reset(m_version);
  // The master keeps its value for a later init of the same name. Until then set and refresh fail
  // their assertion.
  m_master = nullptr;
}

// --- registry -------------------------------------------------------------------

void config_context_init() {}

void config_context_shutdown() {
  configregistry_t& obj = registry();
  std::lock_guard<std::mutex> lock(obj.mutex);
  for (uint64_t i = 0; i < array_size(obj.entries); ++i) {
    configentry_t* entry = array_at(obj.entries, i);
    // Config objects hold plain pointers to these masters, so they need a new init before further
    // use.
    memory_release(entry->master);
    string_free(entry->key);
  }
  array_free(obj.entries);
  // config_context_init does nothing, so the array must be left ready here for the next attach.
  array_init(obj.entries);
}
