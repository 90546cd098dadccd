#pragma once
// JSON documents and JSON text. Options, script parameters, notices, cached
// histograms, older installations' files and every API and script message pass
// through these two small interfaces, so the rest of the system never sees the
// parser's types and every text the system writes has the same shape.
//
// Offered here, top-down:
//   - jsondoc_t: a parsed document, a flat array of value nodes linked by index
//     (node 0 is the root), read through a handful of accessors that never fail
//   - JsonDocument: the scope holder of a document
//   - jsonwriter_t: a reusable text writer driven by begin / add / end calls,
//     compact or pretty (4-space indentation, ": " after keys, every Array on
//     one line with ", " between elements)
//
// Parse errors are logged at Error in category General as
//   "JSON parse failed: <what> At character <n>: <up to 80 bytes from there>"
// (the text escaped as log_cut does) and the caller falls back to its defaults. Nesting deeper than
// JSON_MAX_DEPTH levels is a parse error (and cannot be written), so no input
// can exhaust the stack of a reader that walks a document recursively.
//
// Documents and writers have no locks: each belongs to one thread at a time.
#include <cstdint>

#include "ob/core/core_buffer.h"
#include "ob/core/core_string.h"
#include "ob/core/inline/core_array.h"

// Deepest nesting of Objects and Arrays that is parsed or written.
constexpr uint32_t JSON_MAX_DEPTH = 256;

// Node types (json_type); JSONTYPE_None stands for no node.
enum JsonType : uint8_t {
  JSONTYPE_String = 0,
  JSONTYPE_Number = 1,
  JSONTYPE_Object = 2,
  JSONTYPE_Array = 3,
  JSONTYPE_True = 4,
  JSONTYPE_False = 5,
  JSONTYPE_Null = 6,
  JSONTYPE_None = 7,
};

// --- documents ----------------------------------------------------------------

struct jsondoc_t;

// One value. Children of an Object or Array are linked through first_child and
// next (indexes into the document, -1 for none), in text order.
struct jsonnode_t {
  string_t name;               // member name inside an Object, else empty
  string_t string;             // text of a String node, else empty
  const jsondoc_t* document;   // resolves the indexes
  int64_t integer;             // Number: the value (a fraction truncated toward zero)
  int32_t next;                // next sibling, -1 for none
  int32_t first_child;         // first child of an Object or Array, -1 for none
  uint32_t count;              // children of an Object or Array
  float real;                  // Number: the value as the nearest float
  uint8_t type;                // JsonType
  bool is_float;               // written with a fraction or exponent, or beyond 64 bits
};

// A parsed document. The node strings refer into `text`, one block holding the
// decoded text of every name and string, so a parse allocates no object per
// value; they carry STRINGFLAG_DoNotShare, so string_copy and string_assign
// take real copies that outlive the document. Nodes point back to their
// document, so a parsed document stays where it is (JsonDocument is not copied).
struct jsondoc_t {
  array_t<jsonnode_t> nodes;  // node 0 is the root
  char* text;                 // owned core block (tag "jsn"), or null
};

void json_init(jsondoc_t& doc);
// Releases the nodes and their text; the document is empty again.
void json_free(jsondoc_t& doc);

// Parses UTF-8 text into an empty document: a byte-order mark is skipped, then
// one value must fill the text (whitespace around it allowed; no comments, no
// trailing commas, no NaN). False on a syntax error, a string or name that is
// no text by utf8_is_text (bytes that are not UTF-8, or escapes that make a
// lone surrogate or a NUL), or nesting
// beyond JSON_MAX_DEPTH, after logging it; nodes made before the error stay in the
// document until json_free. The text is read up to its first NUL.
bool json_parse(jsondoc_t& doc, const char* text);
bool json_parse_n(jsondoc_t& doc, const char* text, uint64_t length);
bool json_parse_string(jsondoc_t& doc, const string_t& text);
// json_parse_n that logs nothing: `error` gets the text the others log (empty
// on success), for a caller that logs refused text from outside its own way.
bool json_parse_quiet(jsondoc_t& doc, const char* text, uint64_t length, string_t& error);
// True when json_parse_quiet's `error` says the text nested deeper than
// JSON_MAX_DEPTH (and was otherwise read well up to there).
bool json_error_is_too_deep(const string_t& error);

// Accessors: a missing node, another type or a null pointer yields none, 0,
// false or the empty string.
const jsonnode_t* json_root(const jsondoc_t& doc);
uint8_t json_type(const jsonnode_t* node);        // JsonType; JSONTYPE_None for none
const string_t& json_name(const jsonnode_t* node);
const string_t& json_string(const jsonnode_t* node);  // String nodes only
int64_t json_int(const jsonnode_t* node);         // Number nodes only
float json_float(const jsonnode_t* node);         // Number nodes only
bool json_is_float(const jsonnode_t* node);
bool json_is_true(const jsonnode_t* node);
// Empties out, then decodes a String node's text as standard base64 into it.
// False when there was nothing to decode or the text is not base64.
bool json_buffer(const jsonnode_t* node, buffer_t& out);

// Children: the first with previous null, else the sibling after previous.
//   for (const jsonnode_t* c = json_next(obj, nullptr); c; c = json_next(obj, c))
const jsonnode_t* json_next(const jsonnode_t* parent, const jsonnode_t* previous);
// The first child whose name equals name exactly (case-sensitive).
const jsonnode_t* json_member(const jsonnode_t* node, const string_t& name);
bool json_has_member(const jsonnode_t* node, const string_t& name);
// Arrays only: the element at a zero-based index; the element count (0 for any
// other node, Objects included).
const jsonnode_t* json_element(const jsonnode_t* node, uint64_t index);
uint32_t json_size(const jsonnode_t* node);

// The scope holder through which callers keep a document.
class JsonDocument {
 public:
  JsonDocument() { json_init(doc); }
  ~JsonDocument() {
    if (owns) json_free(doc);
  }
  JsonDocument(const JsonDocument&) = delete;
  JsonDocument& operator=(const JsonDocument&) = delete;

  bool parse(const string_t& text) { return json_parse_string(doc, text); }
  const jsonnode_t* root() const { return json_root(doc); }

  jsondoc_t doc;
  bool owns = true;
};

// --- writing ------------------------------------------------------------------
//
//   jsonwriter_lock(w);
//   jsonwriter_block_t root;
//   jsonwriter_begin(w, JSONTYPE_Object, root, /*pretty=*/true);
//   jsonwriter_add_int(w, "count"_str, 3);
//   const string_t& text = jsonwriter_end(w);  // valid until unlock or the next lock
//   ... copy or use text ...
//   jsonwriter_unlock(w);
//
// Misuse (a member added in an Array, an element in an Object, a missing name
// inside an Object, an add with no open block, a NaN or infinite float) returns
// false and writes nothing; callers abandon the text. Numbers: integers in
// decimal; floats as the shortest text that reads back as the same double, always
// with a decimal point or exponent (1.0, 0.10000000149011612). Binary data is
// written as standard base64 text.

// One open Object or Array, provided by the caller (typically a local) and kept
// alive until its end.
struct jsonwriter_block_t {
  jsonwriter_block_t* previous;  // the block that was innermost before
  uint8_t kind;                  // JSONTYPE_Object or JSONTYPE_Array
};

struct jsonwriter_impl_t;  // output buffer and the two text writers

struct jsonwriter_t {
  jsonwriter_t();  // builds the output buffer's writers, then jsonwriter_init
  ~jsonwriter_t();
  jsonwriter_t(const jsonwriter_t&) = delete;
  jsonwriter_t& operator=(const jsonwriter_t&) = delete;

  string_t text;               // the finished text, referring to the output buffer
  jsonwriter_block_t* block;   // innermost open block, or null
  uint32_t depth;              // open blocks
  bool is_locked;              // a text is being written
  bool pretty;                 // form of the current text (from the root's begin)
  jsonwriter_impl_t* impl;
};

// Text empty, no block, unlocked, pretty.
void jsonwriter_init(jsonwriter_t& obj);
// Starts a new text; the buffer keeps its size. Asserts "obj.is_locked == false".
void jsonwriter_lock(jsonwriter_t& obj);
// Ends the work on a text (its returned string is invalid from here).
// Asserts "obj.is_locked".
void jsonwriter_unlock(jsonwriter_t& obj);

// Opens an Object or Array (kind JSONTYPE_Object / JSONTYPE_Array): as a member
// named name inside an Object (name required), as an element inside an Array
// (name must be empty), or as the root, where pretty chooses the form of the
// whole text. False for another kind, a misplaced or missing name, a second
// root, or nesting beyond JSON_MAX_DEPTH.
bool jsonwriter_begin_member(jsonwriter_t& obj, uint8_t kind, jsonwriter_block_t& block, const string_t& name,
                             bool pretty);
bool jsonwriter_begin(jsonwriter_t& obj, uint8_t kind, jsonwriter_block_t& block, bool pretty);
// Closes the innermost block. Closing the root returns the finished text (valid
// until unlock or the next lock); any other close returns the empty string.
const string_t& jsonwriter_end(jsonwriter_t& obj);

// Members of the innermost Object (an empty name writes the key "").
bool jsonwriter_add_str(jsonwriter_t& obj, const string_t& name, const string_t& value);
bool jsonwriter_add_int(jsonwriter_t& obj, const string_t& name, int64_t value);
bool jsonwriter_add_float(jsonwriter_t& obj, const string_t& name, float value);
bool jsonwriter_add_bool(jsonwriter_t& obj, const string_t& name, bool value);
bool jsonwriter_add_raw(jsonwriter_t& obj, const string_t& name, const buffer_t& value);

// Elements of the innermost Array.
bool jsonwriter_push_str(jsonwriter_t& obj, const string_t& value);
bool jsonwriter_push_int(jsonwriter_t& obj, int64_t value);
bool jsonwriter_push_float(jsonwriter_t& obj, float value);
bool jsonwriter_push_bool(jsonwriter_t& obj, bool value);
bool jsonwriter_push_raw(jsonwriter_t& obj, const buffer_t& value);
