#pragma once
// string_t: the text value of the whole system. Text is UTF-8 and always
// NUL-terminated. A string either refers to text it does not own (a literal, a
// constant record, a range inside another owner's buffer) or owns a
// reference-counted core memory block that copies share until one of them
// writes (copy-on-write: every write goes through string_lock).
//
// Offered here, top-down:
//   - the record, its flags and constant records ("text"_str, STRING_CONST)
//   - life cycle, the write lock, referencing / copying / assigning
//   - setting and appending (bytes, UTF-16, printf-style, hex dump, UUID)
//   - comparing and searching, code point operations, conversions out
//   - `String`, the owning wrapper for scoped use
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <string>

// --- the record ---------------------------------------------------------------

enum : uint32_t {
  STRINGFLAG_DoNotShare = 1,   // copies taken from this string are always deep
  STRINGFLAG_Grow = 2,         // growth allocates 1.5 times the request (at least 16)
  STRINGFLAG_FreeOnClear = 4,  // clearing releases the block instead of keeping it
};

enum : uint8_t {
  STRINGSTORAGE_Reference = 0,          // the text is not owned
  STRINGSTORAGE_DynamicAllocation = 1,  // the text lives in `mem`
};

// The one process-wide empty text every empty string points at.
inline constexpr char string_empty_cstr[1] = "";

// A default-constructed record is the empty constant; it allocates nothing, so
// records may be static. Records are trivially copyable: a byte copy carries the
// ownership of the block with it (and must not be freed twice).
struct string_t {
  const char* cstr = string_empty_cstr;  // never null; cstr[length] == 0
  char* mem = nullptr;                   // owned block (== cstr) or null
  uint64_t length = 0;                   // bytes before the NUL
  uint64_t max_bytes = 0;                // capacity of the owned block, NUL included
  uint32_t tag = 0;                      // memory tag for blocks this string allocates
  uint32_t memory_flags = 0;             // flags for those allocations
  uint32_t flags = 0;                    // STRINGFLAG_*
  uint8_t storage = STRINGSTORAGE_Reference;
};

// Constant records live in read-only data, are passed by address like any
// string and are shared (never copied) by string_assign.
//   static constexpr string_t kName = STRING_CONST("name");
//   string_assign(s, "name"_str);
#define STRING_CONST(literal) \
  string_t { literal, nullptr, sizeof(literal) - 1, 0, 0, 0, 0, STRINGSTORAGE_Reference }

namespace ob_string_detail {
template <size_t N>
struct Literal {
  char text[N];
  constexpr Literal(const char (&s)[N]) {
    for (size_t i = 0; i < N; ++i) text[i] = s[i];
  }
};
template <Literal S>
inline constexpr string_t literal_record = STRING_CONST(S.text);
}  // namespace ob_string_detail

// "text"_str: a reference to one constant record per distinct literal.
template <ob_string_detail::Literal S>
constexpr const string_t& operator""_str() {
  return ob_string_detail::literal_record<S>;
}

// --- life cycle and settings --------------------------------------------------

// Empty constant, tag "str", memory flags 0, flags Grow.
void string_init(string_t& obj);
void string_init_cstr(string_t& obj, const char* text);               // refers to text
void string_init_n(string_t& obj, const char* text, uint64_t length);  // refers to text
// Releases the owned block; the string is an empty reference with flags 0 and
// may be used again.
void string_free(string_t& obj);
// STRINGFLAG_Grow is always added.
void string_set_flags(string_t& obj, uint32_t memory_flags, uint32_t flags);
void string_set_tag(string_t& obj, uint32_t tag);

inline const char* string_cstr(const string_t& obj) { return obj.cstr; }
inline uint64_t string_length(const string_t& obj) { return obj.length; }
inline bool string_is_empty(const string_t& obj) { return obj.length == 0; }
inline bool string_has_text(const string_t& obj) { return obj.length != 0; }

// --- writing through the lock -------------------------------------------------

// Makes the string writable for n bytes plus the NUL and returns the start of the
// text in *out. The first min(n, length) bytes stay; `length` is unchanged until
// the unlock. False (and *out null, the string unchanged) when allocation fails.
bool string_lock(string_t& obj, uint64_t n, char** out);
// Finishes a write of n bytes: NUL at n, length n.
void string_unlock(string_t& obj, uint64_t n);
void string_unlock_strlen(string_t& obj);
// An unshared block of at least max(n, length) + 1 bytes; n 0 does nothing.
bool string_reserve(string_t& obj, uint64_t n);

// --- referencing, copying, assigning ------------------------------------------

// Refers to text it does not own (text[length] must be 0). Null, empty or a text
// starting with NUL clears the string.
void string_set_reference(string_t& obj, const char* text, uint64_t length);
void string_set_reference_cstr(string_t& obj, const char* text);
// Shares a dynamic source block (unless the source is DoNotShare); copies any
// other source deeply. The destination keeps its own tag and flags.
void string_copy(string_t& obj, const string_t& source);
// As string_copy, but a reference source (a constant, a literal) is shared by
// pointer without a copy.
void string_assign(string_t& obj, const string_t& source);

// --- setting by copy (empty or null input clears) -----------------------------

void string_set_cstr(string_t& obj, const char* text);
void string_set_n(string_t& obj, const char* text, uint64_t length);
void string_set_char(string_t& obj, char c);
// Malformed UTF-8 becomes U+FFFD; the bytes are taken up to the first NUL.
void string_set_std(string_t& obj, const std::string& text);
// UTF-16 input; ill-formed units become U+FFFD.
void string_set_wstring(string_t& obj, const std::u16string& text);
void string_set_wcstr(string_t& obj, const char16_t* text);
void string_set_wcstr_n(string_t& obj, const char16_t* text, size_t count);
// A new time-based (version 1) UUID: 8-4-4-4-12 lower-case hex digits. Every UUID
// made by the process has its own time stamp, also across threads.
void string_set_uuid(string_t& obj);
// printf-style. Arguments must not point into obj's own text.
void string_printf(string_t& obj, const char* format, ...) __attribute__((format(printf, 2, 3)));
void string_vprintf(string_t& obj, const char* format, va_list args);
void string_set_hexdump(string_t& obj, const void* bytes, uint64_t count);

// --- appending (empty or null input does nothing) -----------------------------

void string_append(string_t& obj, const string_t& other);
void string_append_cstr(string_t& obj, const char* text);
void string_append_n(string_t& obj, const char* text, uint64_t length);
void string_append_char(string_t& obj, char c);
void string_append_std(string_t& obj, const std::string& text);
void string_append_wstring(string_t& obj, const std::u16string& text);
void string_append_wcstr(string_t& obj, const char16_t* text);
void string_append_wcstr_n(string_t& obj, const char16_t* text, size_t count);
void string_appendf(string_t& obj, const char* format, ...) __attribute__((format(printf, 2, 3)));
void string_vappendf(string_t& obj, const char* format, va_list args);
// One line per 16 bytes:
// "00000000  41 42 43 44 45 46 47 48  49 4A 4B 4C 4D 4E 4F 50  |ABCDEFGHIJKLMNOP|\n"
void string_append_hexdump(string_t& obj, const void* bytes, uint64_t count);

// Empties the text; the block stays for reuse unless STRINGFLAG_FreeOnClear.
void string_clear(string_t& obj);

// --- comparing and searching (byte-wise) --------------------------------------

int string_compare(const string_t& a, const string_t& b);
bool string_eq(const string_t& a, const string_t& b);
bool string_neq(const string_t& a, const string_t& b);
bool string_eq_nocase(const string_t& a, const string_t& b);  // ASCII case
bool string_lt(const string_t& a, const string_t& b);
bool string_contains(const string_t& obj, const string_t& other);
bool string_contains_nocase(const string_t& obj, const string_t& other);
uint32_t string_hash(const string_t& obj);  // FarmHash Hash32 of the bytes

// --- code point operations ----------------------------------------------------

typedef bool (*codepoint_predicate_fn)(uint32_t codepoint);
typedef uint32_t (*codepoint_map_fn)(uint32_t codepoint);

bool char_is_space(uint32_t codepoint);  // tab, line feed, carriage return, space
bool char_is_digit(uint32_t codepoint);
bool char_is_ascii(uint32_t codepoint);
uint32_t char_to_lower(uint32_t codepoint);  // ASCII only
uint32_t char_to_upper(uint32_t codepoint);  // ASCII only

bool string_any_codepoint(const string_t& obj, codepoint_predicate_fn predicate);
void string_remove_if(string_t& obj, codepoint_predicate_fn predicate);
// Maps code points where both the code point and the result are ASCII; the byte
// length never changes.
void string_map_ascii(string_t& obj, codepoint_map_fn map);
void string_trim_left(string_t& obj, codepoint_predicate_fn predicate);
void string_trim_right(string_t& obj, codepoint_predicate_fn predicate);
void string_trim(string_t& obj, codepoint_predicate_fn predicate);

// --- conversions out ----------------------------------------------------------

void string_to_std(const string_t& obj, std::string& out);
void string_to_wstring(const string_t& obj, std::u16string& out);

// --- String: the owning wrapper -----------------------------------------------

// Frees its text when it goes out of scope; strings it makes have the flags
// FreeOnClear and Grow. A container that takes the record over clears `owns`.
class String : public string_t {
 public:
  String();
  String(const String& other);
  String(String&& other) noexcept;
  explicit String(const string_t& other);
  String(const char* text);  // copies
  virtual ~String();

  String& operator=(const String& other);  // string_copy
  String& operator=(const string_t& other);
  String& operator=(String&& other) noexcept;
  String& operator=(const char* text);  // string_set_cstr

  const char* c_str() const { return cstr; }
  uint64_t size() const { return length; }
  bool empty() const { return length == 0; }

  bool owns = true;
};

inline bool operator==(const string_t& a, const string_t& b) { return string_eq(a, b); }
