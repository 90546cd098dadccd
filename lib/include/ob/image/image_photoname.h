#pragma once
// Photo names: the operator's file-name expression ("QNP_[S]", "[D-]/[C]_[S4]")
// expanded with the values of one photo, and the small "key=value;key=value"
// text in which the metadata field mappings travel to the camera threads.
//
// Every value inserted here comes from outside (barcodes, vCards, camera and
// node names, camera file names): the result is a name, never trusted as a
// path. photo_unique_path (image_photofile.h) cleans it before it touches disk.
#include <cstdint>

#include "ob/core/core_string.h"
#include "ob/core/core_vcard.h"

// Width limit of a token such as [S40]: larger widths (and below -32) are cut.
constexpr int32_t PHOTONAME_MaxWidth = 32;

// Recognises the token at `text` ("[" first) in one of the forms [L], [L<width>],
// [L<char>] and [L<text up to 40 chars>], tried in that order. Returns the number
// of characters the token occupies, 0 when it is not a token. Separator, width
// and parameter are 0 / 0 / empty unless their form matched.
uint32_t photo_parse_token(const char* text, char& letter, char& separator, int32_t& width,
                           string_t& parameter);

// Expands the expression (see the token table in image_photoname.cpp). The date
// and time come from one reading of the clock. The result is never empty: an
// empty expansion becomes "QNP_<sequence>". The extension is appended unless the
// expression ends with "." and an [E]/[e] token.
void photo_compute_name(string_t& out, const string_t& expression, const string_t& application_name,
                        const string_t& session_name, const string_t& unique_tag, const string_t& barcode,
                        const string_t& camera_name, const string_t& serial_number,
                        const string_t& camera_group, const string_t& camera_file_name,
                        const string_t& extension, uint32_t session_num, uint32_t sequence_num,
                        uint32_t batch_num, const vcard_t& vcard, bool allow_spaces);

// The value of the first entry of "key=value;..." whose key equals `key`
// ignoring ASCII case; cleared when there is none. Nothing happens when the text
// or the key is empty.
void mapping_lookup(const string_t& text, const string_t& key, string_t& value);
// Sets key to value (moved to the end), or removes it when the value is empty or
// "None". Malformed entries are dropped. Nothing happens for an empty key.
void mapping_set(string_t& text, const string_t& key, const string_t& value);
