// Name registries of messages. The names live in standard containers (not core
// blocks), so the registries may be filled before or across attach periods and
// never show in the leak report; each stored name is a string_t referring to its
// own std::string, whose address never changes (deque elements stay in place).
#include "ob/core/core_msg_names.h"

#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/core_msg_internal.h"
#include "ob/core/core_context.h"
#include "ob/core/core_log.h"
#include "ob/core/core_vocab.h"

namespace {

// The transparent hash, together with std::equal_to<>, lets ids be searched with a string_view, so
// a lookup builds no temporary std::string.
struct namehash_t {
  using is_transparent = void;
  size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

struct nameslot_t {
  std::string text;
  string_t record;  // refers to text when named; empty otherwise
};

// One name space: names indexed by id, and ids by exact name.
struct namespace_t {
  std::deque<nameslot_t> slots;
  std::unordered_map<std::string, uint16_t, namehash_t, std::equal_to<>> ids;
};

struct registry_t {
  std::mutex lock;  // guards both name spaces
  namespace_t ids;
  namespace_t fields;
  std::mutex node_lock;  // guards node names
  std::unordered_map<uint32_t, std::string> nodes;
};

registry_t& registry() {
  static registry_t instance;
  return instance;
}

const string_t& empty_name() {
  static constexpr string_t kEmpty{};
  return context_is_attached() ? string_empty() : kEmpty;
}

// Grows the space up to id, then names that slot. Registering the same pair again rewrites
// nothing, so string_t references handed out earlier keep their characters.
void register_name(namespace_t& space, uint16_t id, const string_t& name) {
  registry_t& reg = registry();
  std::lock_guard<std::mutex> guard(reg.lock);
  while (space.slots.size() <= id) space.slots.emplace_back();
  // The loop has made at least id + 1 slots: id 5 in an empty space creates slots 0 to 5, with 0
  // to 4 unnamed.
  nameslot_t& slot = space.slots[id];
  std::string_view text(name.cstr, name.length);
  OB_ASSERT(string_is_empty(slot.record) || slot.text == text);
  if (slot.text != text || string_is_empty(slot.record)) {
    slot.text.assign(text);
    slot.record = string_t{};
    // Taken after the assign, which may move the characters to a new allocation.
    slot.record.cstr = slot.text.c_str();
    slot.record.length = slot.text.size();
  }
  // An empty name gets no reverse entry. When two ids share a name, the last one registered wins:
  // 3 then 7 makes the name give 7.
  if (!text.empty()) space.ids[slot.text] = id;
}

// The reference outlives the lock: later registrations leave the slot where it is, but
// msg_names_shutdown destroys it. An unknown or unnamed id gives the empty name.
const string_t& lookup_name(namespace_t& space, uint32_t id) {
  registry_t& reg = registry();
  std::lock_guard<std::mutex> guard(reg.lock);
  if (id >= space.slots.size() || string_is_empty(space.slots[id].record)) return empty_name();
  return space.slots[id].record;
}

uint16_t lookup_id(namespace_t& space, const string_t& name) {
  registry_t& reg = registry();
  std::lock_guard<std::mutex> guard(reg.lock);
  auto it = space.ids.find(std::string_view(name.cstr, name.length));
  // 0 can stand for an unknown name because both registering functions refuse id 0.
  return it == space.ids.end() ? 0 : it->second;
}

}  // namespace

void msg_register_id(uint32_t id, const string_t& name) {
  if (!OB_ASSERT(id != 0)) return;
  register_name(registry().ids, static_cast<uint16_t>(id), name);
}

void msg_register_field(uint32_t field, const string_t& name) {
  if (!OB_ASSERT(field != 0)) return;
  register_name(registry().fields, static_cast<uint16_t>(field), name);
}

// The full 32-bit id reaches the range check, so a value above 65535 gives the empty name instead
// of wrapping to a smaller id.
const string_t& msg_id_name(uint32_t id) { return lookup_name(registry().ids, id); }
const string_t& msg_field_name(uint32_t field) { return lookup_name(registry().fields, field); }
uint16_t msg_id_from_name(const string_t& name) { return lookup_id(registry().ids, name); }
uint16_t msg_field_from_name(const string_t& name) { return lookup_id(registry().fields, name); }

void msg_register_vocabulary() {
// Each included vocabulary row expands to one registration call, while the enum begin and end
// lines expand to nothing.
#define VOCAB_ENUM(Type, Fn, PREFIX, ValueT, NotFound)
#define VOCAB_END(Type)
#define VOCAB_ROW(PREFIX, Id, Value, Name) msg_register_id(Value, STRING_CONST(Name));
#include "ob/core/vocab/vocab_msgids.inc"
#undef VOCAB_ROW
#define VOCAB_PARAM(PREFIX, Id, Value, Name, DataType) msg_register_field(Value, STRING_CONST(Name));
#include "ob/core/vocab/vocab_params.inc"
#undef VOCAB_PARAM
#undef VOCAB_ENUM
#undef VOCAB_END
}

void msgnode_set_name(uint32_t id, const string_t& name) {
  registry_t& reg = registry();
  std::string_view text(name.cstr, name.length);
  bool changed = false;
  {
    std::lock_guard<std::mutex> guard(reg.node_lock);
    auto [it, inserted] = reg.nodes.try_emplace(id);
    // A fresh entry starts with empty text, so without the inserted test a first empty name would
    // not count as a change.
    if (inserted || it->second != text) {
      it->second.assign(text);
      changed = true;
    }
  }
  // Logged outside the lock: the log takes locks of its own.
  if (changed) log_printf(LOGLEVEL_Verbose, LOGCATEGORY_Message, "msgnode id %u: %s", id, name.cstr);
}

bool msgnode_get_name(uint32_t id, string_t& out) {
  registry_t& reg = registry();
  std::string copy;
  {
    std::lock_guard<std::mutex> guard(reg.node_lock);
    auto it = reg.nodes.find(id);
    if (it == reg.nodes.end()) return false;
    copy = it->second;
  }
  string_set_n(out, copy.data(), copy.size());
  return true;
}

// Both lookups share one lock, so no rename can fall between them. A missing id clears only its
// flag and leaves its string as it was.
void msgnode_names_lookup(uint32_t a, std::string& name_a, bool& found_a, uint32_t b, std::string& name_b,
                          bool& found_b) {
  registry_t& reg = registry();
  std::lock_guard<std::mutex> guard(reg.node_lock);
  auto it = reg.nodes.find(a);
  found_a = it != reg.nodes.end();
  if (found_a) name_a = it->second;
  it = reg.nodes.find(b);
  found_b = it != reg.nodes.end();
  if (found_b) name_b = it->second;
}

// The two locks are taken one after the other, not nested, so no lock order arises here.
void msg_names_shutdown() {
  registry_t& reg = registry();
  {
    std::lock_guard<std::mutex> guard(reg.lock);
    reg.ids.slots.clear();
    reg.ids.ids.clear();
    reg.fields.slots.clear();
    reg.fields.ids.clear();
  }
  std::lock_guard<std::mutex> guard(reg.node_lock);
  reg.nodes.clear();
}
