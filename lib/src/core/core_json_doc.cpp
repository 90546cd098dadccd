// Documents and their accessors. Every accessor takes a possibly null node and
// answers with none, 0, false or the empty string, so readers of optional
// members need no checks of their own. Lookups are linear over the siblings,
// which suits the small objects the system reads.
#include "ob/core/core_base64.h"
#include "ob/core/core_json.h"
#include "ob/core/core_memory.h"

namespace {

// Accessors return strings by reference, so the empty answer needs an object that outlives the
// call.
constexpr string_t kEmpty = STRING_CONST("");

// Links between nodes are indexes, because the node array may move while the parser grows it. The
// node passed in serves only to reach its document, and -1, the parser's mark for no child or
// sibling, gives null.
const jsonnode_t* node_at(const jsonnode_t* any, int32_t index) {
  if (index < 0 || any->document == nullptr) return nullptr;
  const array_t<jsonnode_t>& nodes = any->document->nodes;
  if (static_cast<uint64_t>(index) >= nodes.size) return nullptr;
  return array_data(nodes) + index;
}

bool is_container(const jsonnode_t* node) {
  return node != nullptr && (node->type == JSONTYPE_Object || node->type == JSONTYPE_Array);
}

}  // namespace

// Parsing expects a document in this state: no nodes and no text.
void json_init(jsondoc_t& doc) {
  array_init(doc.nodes);
  array_set_tag(doc.nodes, memory_tag("jsd"));
  doc.text = nullptr;
}

// Node strings refer into doc.text, so releasing that block releases them all.
void json_free(jsondoc_t& doc) {
  // The document ends up as json_init leaves it, ready for another parse. Node pointers and
  // strings taken from it earlier are no longer valid.
  array_free(doc.nodes);
  array_init(doc.nodes);
  array_set_tag(doc.nodes, memory_tag("jsd"));
  memory_release(doc.text);
  doc.text = nullptr;
}

// The parser appends a container before its children, so the root is node 0. A failed parse can
// leave nodes behind, so a root alone does not prove success.
const jsonnode_t* json_root(const jsondoc_t& doc) { return doc.nodes.size > 0 ? array_data(doc.nodes) : nullptr; }

uint8_t json_type(const jsonnode_t* node) { return node != nullptr ? node->type : static_cast<uint8_t>(JSONTYPE_None); }

const string_t& json_name(const jsonnode_t* node) { return node != nullptr ? node->name : kEmpty; }

const string_t& json_string(const jsonnode_t* node) {
  return node != nullptr && node->type == JSONTYPE_String ? node->string : kEmpty;
}

// A number with a fraction gives its truncated value, so 2.7 reads as 2; a real number beyond the
// 64-bit range gives the nearest limit.
int64_t json_int(const jsonnode_t* node) {
  return node != nullptr && node->type == JSONTYPE_Number ? node->integer : 0;
}

float json_float(const jsonnode_t* node) { return node != nullptr && node->type == JSONTYPE_Number ? node->real : 0.0f; }

// Tells how the number was written: 1.0 is a float, 1 is not.
bool json_is_float(const jsonnode_t* node) { return node != nullptr && node->type == JSONTYPE_Number && node->is_float; }

// A missing member and an explicit false look the same here; json_has_member tells them apart.
bool json_is_true(const jsonnode_t* node) { return node != nullptr && node->type == JSONTYPE_True; }

// The buffer is cleared first, so old bytes never survive a missing node. An empty string also
// returns false.
bool json_buffer(const jsonnode_t* node, buffer_t& out) {
  buffer_clear(out);
  const string_t& text = json_string(node);
  if (text.length == 0) return false;
  return base64_decode(out, text);
}

// Pass null to get the first child, then the last result to get the one after it, until null.
// previous must be a child of parent, which is not checked.
const jsonnode_t* json_next(const jsonnode_t* parent, const jsonnode_t* previous) {
  if (!is_container(parent)) return nullptr;
  if (previous == nullptr) return node_at(parent, parent->first_child);
  return node_at(previous, previous->next);
}

// When a name occurs twice, the first member in text order wins.
const jsonnode_t* json_member(const jsonnode_t* node, const string_t& name) {
  if (node == nullptr || node->type != JSONTYPE_Object) return nullptr;
  for (const jsonnode_t* child = json_next(node, nullptr); child != nullptr; child = json_next(node, child)) {
    if (string_eq(child->name, name)) return child;
  }
  return nullptr;
}

bool json_has_member(const jsonnode_t* node, const string_t& name) { return json_member(node, name) != nullptr; }

// Walks from the first child each time, so visiting a whole array is cheaper with json_next.
const jsonnode_t* json_element(const jsonnode_t* node, uint64_t index) {
  if (node == nullptr || node->type != JSONTYPE_Array || index >= node->count) return nullptr;
  const jsonnode_t* child = json_next(node, nullptr);
  for (uint64_t i = 0; i < index && child != nullptr; ++i) child = json_next(node, child);
  return child;
}

// Counts array elements only; an object gives 0 even when it has members.
uint32_t json_size(const jsonnode_t* node) {
  return node != nullptr && node->type == JSONTYPE_Array ? node->count : 0;
}
