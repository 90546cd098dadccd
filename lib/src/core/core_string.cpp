// Strings: life cycle, the copy-on-write lock, referencing, copying, setting,
// appending, comparing and the String wrapper. Formatting, code point
// operations and UUIDs live in the core_string_*.cpp files beside this one.
#include "ob/core/core_string.h"

#include <farmhash.h>

#include <algorithm>
#include <cstring>

#include "ob/core/core_assert.h"
#include "ob/core/core_log.h"
#include "ob/core/core_memory.h"
#include "ob/core/core_utf8.h"
#include "core/core_string_internal.h"

namespace {

// Text lives in a record that either points at memory it does not own or holds one reference to a
// counted block. Setters and appenders go through string_write_at, which locks the record to get a
// block nobody else shares, moves the bytes in and unlocks to commit the terminator and the new
// length. Between lock and unlock the length field is still the old one, so the two calls belong
// together. The String class at the end ties the same functions to construction, assignment and
// destruction.
constexpr uint32_t kStringTag = memory_tag("str");

// Past this a request cannot be satisfied and the size arithmetic would wrap.
constexpr uint64_t kMaxStringBytes = uint64_t(1) << 60;

// Releases nothing, so a caller holding a block must release it first. Tag and flags survive; cstr
// becomes a readable empty text, never null.
void reset_to_empty(string_t& obj) {
  obj.cstr = string_empty_cstr;
  obj.mem = nullptr;
  obj.length = 0;
  obj.max_bytes = 0;
  obj.storage = STRINGSTORAGE_Reference;
}

// Gives up this record's reference only. The fields are stale afterwards, so callers overwrite
// them at once.
void release_block(string_t& obj) {
  if (obj.storage == STRINGSTORAGE_DynamicAllocation) memory_release(obj.mem);
}

}  // namespace

// The lock proper. With `keep_old` the block that a reallocation replaces is
// handed back instead of released, so a caller may still read from it (a string
// appended to itself) and releases it afterwards.
bool string_lock_keep(string_t& obj, uint64_t n, char** out, char** keep_old) {
  *out = nullptr;
  if (keep_old != nullptr) *keep_old = nullptr;
  if (n >= kMaxStringBytes) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_General, "string too long: %llu bytes requested",
               static_cast<unsigned long long>(n));
    return false;
  }
  // n counts text bytes; the extra one is for the terminator.
  uint64_t num_bytes = n + 1;
  const bool owned = obj.storage == STRINGSTORAGE_DynamicAllocation;
  // Writing in place needs a block that is owned, large enough and held by this record alone. With
  // a second reference the write would change another string's text, so even a large block is
  // replaced.
  if (owned && obj.max_bytes >= num_bytes && memory_refcount(obj.mem) == 1) {
    OB_ASSERT(obj.cstr == obj.mem);
    *out = obj.mem;
    return true;
  }
  // Only an owned block that is too small grows with slack; a copy made because of sharing or
  // referencing gets exactly n + 1 bytes. For n = 20 in a 16-byte block, 21 becomes 31; for n = 5
  // in a 4-byte block, 6 becomes 9 and is raised to 16.
  if (owned && obj.max_bytes < num_bytes && (obj.flags & STRINGFLAG_Grow) != 0) {
    num_bytes = std::max<uint64_t>(num_bytes * 3 / 2, 16);
  }
  const uint32_t tag = obj.tag != 0 ? obj.tag : kStringTag;
  char* block = static_cast<char*>(memory_alloc(num_bytes, 4, tag, obj.memory_flags));
  // No field has changed yet, so on failure the old text stays intact.
  if (block == nullptr) return false;

  // A request shorter than the text cuts it. With length 3 and n = 10, 3 bytes are copied and the
  // other 8 of 11 are zeroed; since used is at most n, at least one zero always follows the text.
  const uint64_t used = std::min(n, obj.length);
  OB_ASSERT(used < num_bytes);
  memcpy(block, obj.cstr, used);
  memset(block + used, 0, num_bytes - used);

  // The old block goes only after the copy above has read from it. Referenced text belongs to
  // someone else and is left alone.
  if (owned) {
    if (keep_old != nullptr) {
      *keep_old = obj.mem;
    } else {
      memory_release(obj.mem);
    }
  }
  obj.cstr = block;
  obj.mem = block;
  obj.max_bytes = num_bytes;
  obj.storage = STRINGSTORAGE_DynamicAllocation;
  *out = block;
  return true;
}

// Writes count bytes at pos (replacing everything from pos on). The bytes may lie
// inside obj's own text.
bool string_write_at(string_t& obj, uint64_t pos, const char* bytes, uint64_t count) {
  // When obj is appended to itself and has to move, bytes still points into the replaced block, so
  // that block must live until the memmove is done.
  char* old_block = nullptr;
  char* dst = nullptr;
  if (!string_lock_keep(obj, pos + count, &dst, &old_block)) return false;
  // If the lock reused the block, source and target may overlap, which memcpy would not allow.
  memmove(dst + pos, bytes, count);
  string_unlock(obj, pos + count);
  memory_release(old_block);
  return true;
}

// --- life cycle ---------------------------------------------------------------

void string_init(string_t& obj) {
  // Overwrites the record without looking at it, so it must not be used on one that still holds a
  // block; string_free is for that.
  reset_to_empty(obj);
  obj.tag = kStringTag;
  obj.memory_flags = 0;
  obj.flags = STRINGFLAG_Grow;
}

void string_init_cstr(string_t& obj, const char* text) {
  string_init(obj);
  string_set_reference_cstr(obj, text);
}

void string_init_n(string_t& obj, const char* text, uint64_t length) {
  string_init(obj);
  string_set_reference(obj, text, length);
}

void string_free(string_t& obj) {
  // The length must agree with strlen, which fails as soon as a NUL gets inside the text.
  OB_ASSERT(string_cstr(obj)[string_length(obj)] == 0 && string_length(obj) == strlen(string_cstr(obj)));
  release_block(obj);
  // The record stays usable as an empty string, and a second string_free finds no block to
  // release.
  reset_to_empty(obj);
  obj.tag = kStringTag;
  obj.memory_flags = 0;
  obj.flags = 0;
}

void string_set_flags(string_t& obj, uint32_t memory_flags, uint32_t flags) {
  obj.memory_flags = memory_flags;
  // Growth cannot be switched off here, whatever the caller passes.
  obj.flags = flags | STRINGFLAG_Grow;
}

void string_set_tag(string_t& obj, uint32_t tag) { obj.tag = tag; }

// --- lock ---------------------------------------------------------------------

bool string_lock(string_t& obj, uint64_t n, char** out) { return string_lock_keep(obj, n, out, nullptr); }

void string_unlock(string_t& obj, uint64_t length) {
  const bool fits = OB_ASSERT(obj.max_bytes >= length + 1U);
  // A string_copy taken between lock and unlock would share a block still being written; a count
  // of 1 shows that none was.
  OB_ASSERT(obj.storage != STRINGSTORAGE_DynamicAllocation || memory_refcount(obj.mem) == 1U);
  // Never write outside the block, whatever the caller claims.
  if (!fits || obj.storage != STRINGSTORAGE_DynamicAllocation) return;
  obj.mem[length] = 0;
  obj.length = length;
}

void string_unlock_strlen(string_t& obj) {
  // Without a writable block max_bytes is 0, so the assertion in string_unlock reports the missing
  // lock.
  if (obj.storage != STRINGSTORAGE_DynamicAllocation || obj.max_bytes == 0) {
    string_unlock(obj, obj.length);
    return;
  }
  // For callers that wrote a C string of unknown length. The search stops at the block's end: 16
  // bytes without a NUL give 16, which string_unlock rejects because it needs 17.
  string_unlock(obj, strnlen(obj.mem, obj.max_bytes));
}

bool string_reserve(string_t& obj, uint64_t n) {
  if (n == 0) return true;
  char* dst = nullptr;
  // Raised to the current length because the lock would otherwise cut the text. A referenced text
  // becomes an owned copy here.
  if (!string_lock(obj, std::max(n, obj.length), &dst)) return false;
  string_unlock(obj, obj.length);
  return true;
}

// --- referencing, copying, assigning ------------------------------------------

void string_set_reference(string_t& obj, const char* cstr, uint64_t length) {
  if (cstr == nullptr || length == 0 || cstr[0] == 0) {
    string_clear(obj);
    return;
  }
  // The terminator must already be there, so a piece from the middle of a longer text cannot be
  // referenced.
  OB_ASSERT(cstr[length] == 0);
  release_block(obj);
  // Only the address is kept: the text must stay alive and unchanged until obj is set anew or a
  // lock copies it.
  obj.cstr = cstr;
  obj.mem = nullptr;
  obj.length = length;
  obj.max_bytes = 0;
  obj.storage = STRINGSTORAGE_Reference;
}

void string_set_reference_cstr(string_t& obj, const char* text) {
  string_set_reference(obj, text, text != nullptr ? strlen(text) : 0);
}

void string_copy(string_t& obj, const string_t& source) {
  if (&obj == &source) return;
  if (source.length == 0) {
    string_clear(obj);
    return;
  }
  // Sharing costs no allocation; the count above 1 makes the next lock on either string take its
  // own block. Referenced text is copied instead, so the result does not depend on the lifetime of
  // foreign memory.
  if (source.storage == STRINGSTORAGE_DynamicAllocation && (source.flags & STRINGFLAG_DoNotShare) == 0) {
    memory_retain(source.mem);  // before the release: both may be the same block
    release_block(obj);
    obj.cstr = source.cstr;
    obj.mem = source.mem;
    obj.length = source.length;
    obj.max_bytes = source.max_bytes;
    obj.storage = source.storage;
    return;
  }
  string_write_at(obj, 0, source.cstr, source.length);
}

void string_assign(string_t& obj, const string_t& source) {
  if (&obj == &source) return;
  if (source.length == 0) {
    string_clear(obj);
    return;
  }
  // Unlike string_copy, this passes a reference on, so obj then depends on the same foreign text
  // as source.
  if (source.storage == STRINGSTORAGE_Reference && (source.flags & STRINGFLAG_DoNotShare) == 0) {
    release_block(obj);
    obj.cstr = source.cstr;
    obj.mem = nullptr;
    obj.length = source.length;
    obj.max_bytes = 0;
    obj.storage = STRINGSTORAGE_Reference;
    return;
  }
  string_copy(obj, source);
}

// --- setting by copy ----------------------------------------------------------

void string_set_n(string_t& obj, const char* text, uint64_t length) {
  if (text == nullptr || length == 0) {
    string_clear(obj);
    return;
  }
  // Bytes are taken as they are, without the UTF-8 repair or the cut at a NUL that string_set_std
  // applies.
  string_write_at(obj, 0, text, length);
}

void string_set_cstr(string_t& obj, const char* text) { string_set_n(obj, text, text != nullptr ? strlen(text) : 0); }

void string_set_char(string_t& obj, char c) {
  if (c == 0) {
    string_clear(obj);
    return;
  }
  string_write_at(obj, 0, &c, 1);
}

namespace {

// Text up to its first NUL; a string cannot hold one.
uint64_t length_to_nul(const char* bytes, uint64_t count) {
  const void* nul = memchr(bytes, 0, count);
  return nul != nullptr ? static_cast<uint64_t>(static_cast<const char*>(nul) - bytes) : count;
}

// Repaired UTF-8 written at pos; well-formed input (the usual case) is copied
// without the detour through a temporary.
void write_repaired(string_t& obj, uint64_t pos, const char* bytes, uint64_t count) {
  // Cut before validating, so bytes behind the NUL cannot trigger a repair.
  count = length_to_nul(bytes, count);
  if (utf8_is_valid(bytes, count)) {
    // With nothing to write, even the text behind pos stays. That suits appending; string_set_std
    // therefore clears for empty input itself.
    if (count != 0) string_write_at(obj, pos, bytes, count);
    return;
  }
  const std::string repaired = utf8_repair(bytes, bytes + count);
  string_write_at(obj, pos, repaired.data(), repaired.size());
}

void write_utf16(string_t& obj, uint64_t pos, const char16_t* units, size_t count) {
  const std::string text = utf16_to_utf8(units, units + count);
  // A zero unit inside the input turns into a NUL byte, so the cut is made on the converted text.
  const uint64_t length = length_to_nul(text.data(), text.size());
  if (length != 0) string_write_at(obj, pos, text.data(), length);
}

size_t utf16_length(const char16_t* text) {
  size_t n = 0;
  while (text[n] != 0) ++n;
  return n;
}

}  // namespace

void string_set_std(string_t& obj, const std::string& text) {
  const uint64_t count = length_to_nul(text.data(), text.size());
  if (count == 0) {
    string_clear(obj);
    return;
  }
  write_repaired(obj, 0, text.data(), count);
}

void string_set_wcstr_n(string_t& obj, const char16_t* text, size_t count) {
  if (text == nullptr || count == 0 || text[0] == 0) {
    string_clear(obj);
    return;
  }
  write_utf16(obj, 0, text, count);
}

void string_set_wstring(string_t& obj, const std::u16string& text) { string_set_wcstr_n(obj, text.data(), text.size()); }

void string_set_wcstr(string_t& obj, const char16_t* text) {
  string_set_wcstr_n(obj, text, text != nullptr ? utf16_length(text) : 0);
}

// --- appending ----------------------------------------------------------------

void string_append_n(string_t& obj, const char* text, uint64_t length) {
  if (text == nullptr || length == 0) return;
  string_write_at(obj, obj.length, text, length);
}

// Pointer and length are passed by value before the lock changes obj, so other may be obj itself:
// "ab" gives pos 2, count 2 and "abab".
void string_append(string_t& obj, const string_t& other) { string_append_n(obj, other.cstr, other.length); }

void string_append_cstr(string_t& obj, const char* text) {
  if (text != nullptr) string_append_n(obj, text, strlen(text));
}

void string_append_char(string_t& obj, char c) {
  if (c != 0) string_write_at(obj, obj.length, &c, 1);
}

void string_append_std(string_t& obj, const std::string& text) {
  if (!text.empty()) write_repaired(obj, obj.length, text.data(), text.size());
}

void string_append_wcstr_n(string_t& obj, const char16_t* text, size_t count) {
  if (text != nullptr && count != 0) write_utf16(obj, obj.length, text, count);
}

void string_append_wstring(string_t& obj, const std::u16string& text) {
  string_append_wcstr_n(obj, text.data(), text.size());
}

void string_append_wcstr(string_t& obj, const char16_t* text) {
  if (text != nullptr) string_append_wcstr_n(obj, text, utf16_length(text));
}

// --- clearing -----------------------------------------------------------------

void string_clear(string_t& obj) {
  if (obj.storage == STRINGSTORAGE_DynamicAllocation) {
    char* dst = nullptr;
    // Without FreeOnClear an unshared block is kept for reuse. A shared one is swapped for a fresh
    // one-byte block, leaving the other holders' text alone; if that allocation fails, the release
    // below still empties the string.
    if ((obj.flags & STRINGFLAG_FreeOnClear) == 0 && string_lock(obj, 0, &dst)) {
      string_unlock(obj, 0);
      return;
    }
    memory_release(obj.mem);
  }
  reset_to_empty(obj);
}

// --- comparing and searching --------------------------------------------------

namespace {

// Bytes from 128 up pass unchanged, so letters outside ASCII match only when their bytes are
// identical.
inline unsigned char ascii_lower(unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c; }

bool equal_nocase(const char* a, const char* b, uint64_t n) {
  for (uint64_t i = 0; i < n; ++i) {
    if (ascii_lower(static_cast<unsigned char>(a[i])) != ascii_lower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

}  // namespace

int string_compare(const string_t& a, const string_t& b) {
  // Strings sharing a block or constant have the same pointer, and since a text ends at its first
  // NUL they are equal.
  if (a.cstr == b.cstr) return 0;
  const int c = memcmp(a.cstr, b.cstr, std::min(a.length, b.length));
  if (c != 0) return c;
  // When one text is a prefix of the other, the shorter sorts first: "ab" against "abc" gives -1.
  return a.length < b.length ? -1 : (a.length > b.length ? 1 : 0);
}

bool string_eq(const string_t& a, const string_t& b) {
  if (a.cstr == b.cstr) return true;
  if (a.length != b.length) return false;
  return memcmp(a.cstr, b.cstr, a.length) == 0;
}

bool string_neq(const string_t& a, const string_t& b) { return !string_eq(a, b); }

bool string_eq_nocase(const string_t& a, const string_t& b) {
  if (a.cstr == b.cstr) return true;
  if (a.length != b.length) return false;
  return equal_nocase(a.cstr, b.cstr, a.length);
}

bool string_lt(const string_t& a, const string_t& b) { return a.cstr != b.cstr && string_compare(a, b) < 0; }

bool string_contains(const string_t& obj, const string_t& other) {
  if (other.length == 0) return true;
  return memmem(obj.cstr, obj.length, other.cstr, other.length) != nullptr;
}

bool string_contains_nocase(const string_t& obj, const string_t& other) {
  if (other.length == 0) return true;
  if (other.length > obj.length) return false;
  // The last start is where other just fits: lengths 5 and 2 try offsets 0 to 3.
  for (uint64_t i = 0; i + other.length <= obj.length; ++i) {
    if (equal_nocase(obj.cstr + i, other.cstr, other.length)) return true;
  }
  return false;
}

// The portable Hash32 value, as buffer_hash.
uint32_t string_hash(const string_t& obj) { return util::Fingerprint32(obj.cstr, obj.length); }

// --- conversions out ----------------------------------------------------------

void string_to_std(const string_t& obj, std::string& out) { out.assign(obj.cstr, obj.length); }

void string_to_wstring(const string_t& obj, std::u16string& out) { out = utf8_to_utf16(obj.cstr, obj.cstr + obj.length); }

// --- String -------------------------------------------------------------------

namespace {
void init_owned(string_t& obj) {
  string_init(obj);
  string_set_flags(obj, 0, STRINGFLAG_FreeOnClear);
}
}  // namespace

String::String() { init_owned(*this); }

// The base starts blank instead of being copied field by field, which would hold the block without
// retaining it.
String::String(const String& other) : string_t() {
  string_init(*this);
  string_copy(*this, other);
  string_set_flags(*this, 0, STRINGFLAG_FreeOnClear);
}

String::String(const string_t& other) {
  string_init(*this);
  string_copy(*this, other);
  string_set_flags(*this, 0, STRINGFLAG_FreeOnClear);
}

String::String(const char* text) {
  string_init(*this);
  string_set_cstr(*this, text);
  string_set_flags(*this, 0, STRINGFLAG_FreeOnClear);
}

// The record moves unchanged; the source is left as a fresh empty string (not a
// non-owning alias of the moved block), so reusing it cannot touch the block.
String::String(String&& other) noexcept : string_t(static_cast<const string_t&>(other)), owns(other.owns) {
  init_owned(other);
  other.owns = true;
}

String::~String() {
  // A record that does not own its block leaves the release to another holder.
  if (owns) string_free(*this);
}

String& String::operator=(const String& other) {
  string_copy(*this, other);
  return *this;
}

String& String::operator=(const string_t& other) {
  string_copy(*this, other);
  return *this;
}

String& String::operator=(const char* text) {
  string_set_cstr(*this, text);
  return *this;
}

String& String::operator=(String&& other) noexcept {
  if (this == &other) return *this;
  if (owns) string_free(*this);
  // The casts pick the plain record assignment, so the block changes hands with its reference
  // count untouched; the old block had to be freed first because its pointer is overwritten here.
  static_cast<string_t&>(*this) = static_cast<const string_t&>(other);
  owns = other.owns;
  init_owned(other);
  other.owns = true;
  return *this;
}
