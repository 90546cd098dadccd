// vCard parser.
#include "ob/core/core_vcard.h"

#include <string>

#include "ob/core/core_assert.h"
#include "ob/core/core_context.h"

namespace {

constexpr int kEnd = -1;

// Walks the text with one position. Every character is read through skip_folds,
// so a line break followed by a space or tab (a fold) is invisible everywhere.
struct reader_t {
  const char* text;
  uint64_t size;
  uint64_t pos;

  // The length of a line break at p ("\n" or "\r\n"), or 0.
  uint64_t break_at(uint64_t p) const {
    if (p < size && text[p] == '\n') return 1;
    if (p + 1 < size && text[p] == '\r' && text[p + 1] == '\n') return 2;
    return 0;
  }

  void skip_folds() {
    for (;;) {
      const uint64_t length = break_at(pos);
      if (length == 0) return;
      const uint64_t next = pos + length;
      if (next >= size || (text[next] != ' ' && text[next] != '\t')) return;
      pos = next + 1;
    }
  }

  int peek() {
    skip_folds();
    return pos < size ? static_cast<unsigned char>(text[pos]) : kEnd;
  }

  bool at_line_break() {
    skip_folds();
    return break_at(pos) != 0;
  }

  bool read_line_break() {
    skip_folds();
    const uint64_t length = break_at(pos);
    pos += length;
    return length != 0;
  }

  bool read_keyword(const char* keyword) {
    for (const char* k = keyword; *k != 0; ++k) {
      if (peek() != static_cast<unsigned char>(*k)) return false;
      ++pos;
    }
    return true;
  }
};

bool is_name_char(int c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
}

// Everything from the end of the name to the ":" of the value: parameters and
// the rest of a grouped name. A quoted parameter value may hold a ":". A quote
// left open to the line's end was no quoting at all (a stray '"' in a value
// typed by hand): the line is read again, up to its first ":". Stops at the
// line's end.
void skip_parameters(reader_t& r) {
  const uint64_t start = r.pos;
  bool quoted = false;
  for (;;) {
    const int c = r.peek();
    if (c == kEnd || r.at_line_break()) break;
    if (c == ':' && !quoted) return;
    if (c == '"') quoted = !quoted;
    ++r.pos;
  }
  if (!quoted) return;
  r.pos = start;
  for (int c = r.peek(); c != kEnd && c != ':' && !r.at_line_break(); c = r.peek()) ++r.pos;
}

bool append(stringarray_t& array, const std::string& text) {
  string_t view;
  string_init_n(view, text.c_str(), text.size());
  return stringarray_append(array, view);
}

// The property lines; false only when memory runs out. Ends with the position
// at the start of the END line, or inside a line that is not a property.
bool read_properties(reader_t& r, vcard_t& obj) {
  std::string name;
  std::string value;
  for (;;) {
    const uint64_t line_start = r.pos;
    name.clear();
    while (is_name_char(r.peek())) name.push_back(r.text[r.pos++]);
    if (name.empty()) return true;
    if (name == "END") {
      r.pos = line_start;
      return true;
    }
    skip_parameters(r);
    if (r.peek() != ':') return true;
    ++r.pos;

    // The value's text ends at a NUL byte: the arrays hold NUL-ended texts, so
    // whatever follows one could never be read back. The rest of the line is
    // passed over.
    value.clear();
    bool cut = false;
    while (r.peek() != kEnd && !r.at_line_break()) {
      const char c = r.text[r.pos++];
      cut = cut || c == 0;
      if (!cut) value.push_back(c);
    }
    if (!r.read_line_break()) return true;

    if (!value.empty()) {
      if (!append(obj.names, name)) return false;
      if (!append(obj.values, value)) return false;
    }
  }
}

}  // namespace

void vcard_init(vcard_t& obj) {
  stringarray_init(obj.names);
  stringarray_init(obj.values);
}

void vcard_free(vcard_t& obj) {
  stringarray_free(obj.names);
  stringarray_free(obj.values);
}

bool vcard_copy(vcard_t& obj, const vcard_t& source) {
  stringarray_copy(obj.names, source.names);
  return stringarray_copy(obj.values, source.values);
}

bool vcard_parse(vcard_t& obj, const string_t& text) {
  stringarray_clear(obj.names);
  stringarray_clear(obj.values);
  reader_t r{string_cstr(text), string_length(text), 0};
  if (!r.read_keyword("BEGIN:VCARD") || !r.read_line_break()) return false;
  // A card with a property lost to a failed allocation is not the card.
  if (!read_properties(r, obj) || !r.read_keyword("END:VCARD")) {
    stringarray_clear(obj.names);
    stringarray_clear(obj.values);
    return false;
  }
  return OB_ASSERT(stringarray_size(obj.names) == stringarray_size(obj.values));
}

const string_t& vcard_get(const vcard_t& obj, const string_t& name) {
  OB_ASSERT(stringarray_size(obj.names) == stringarray_size(obj.values));
  const uint64_t count = stringarray_size(obj.names);
  for (uint64_t i = 0; i < count && i < stringarray_size(obj.values); ++i) {
    if (string_eq_nocase(stringarray_get(obj.names, i), name)) return stringarray_get(obj.values, i);
  }
  return string_empty();
}

bool vcard_has_fields(const vcard_t& obj) { return stringarray_has_items(obj.names); }
