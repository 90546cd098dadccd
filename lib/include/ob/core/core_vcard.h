#pragma once
// vCard parser: a barcode on a photo may carry a contact card. When its text
// parses as a card, the card's fields can be used by name in photo file names,
// and the barcode table shows the field values instead of the raw card.
//
// The parser is small on purpose: one card, every property recorded by name
// (as written) with its value; parameters are skipped, a group prefix keeps
// only the group ("item1.EMAIL" is recorded as "item1"), folded lines are
// joined, and escapes and charsets are left as they are. A value ends at a NUL
// byte (the rest of its line is dropped). Properties with an empty value, also
// one that starts with a NUL byte, are not kept.
//
// Parameters end at the first ":" that is not inside a double-quoted parameter
// value (TEL;VALUE=uri;PREF="a:b":tel:1 has the value tel:1). When a quote is
// still open at the end of the line, the line has no quoting: its first ":"
// ends the parameters (NOTE;X="a:b has the value b).
#include "ob/core/core_string.h"
#include "ob/core/core_stringarray.h"

// Invariant: names and values have the same size.
struct vcard_t {
  stringarray_t names;   // property names in the order they appear
  stringarray_t values;  // one value per name
};

void vcard_init(vcard_t& obj);
void vcard_free(vcard_t& obj);
// Copies both arrays; the result is that of the values copy.
bool vcard_copy(vcard_t& obj, const vcard_t& source);

// Replaces the content by the card in text: "BEGIN:VCARD" and a line break at
// the start, property lines, then "END:VCARD" (keywords in upper case; lines end
// with "\n" or "\r\n"; a break followed by a space or tab is a fold). False,
// and an empty card, when the text is not a card; text after the end line is
// not looked at.
bool vcard_parse(vcard_t& obj, const string_t& text);

// The value of the first property whose name equals name ignoring ASCII case;
// the empty string when there is none. Valid until the card changes.
const string_t& vcard_get(const vcard_t& obj, const string_t& name);
bool vcard_has_fields(const vcard_t& obj);
