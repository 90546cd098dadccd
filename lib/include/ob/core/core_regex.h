#pragma once
// Regular expressions that come as text from the operator, an options file or
// the external API (the file-name check, the barcode camera filter): compiled
// so that any text is safe to compile and any compiled expression safe to
// match, as POSIX extended expressions without sub-expression capture.
//
//   std::regex re;
//   std::string error;
//   if (!regex_compile_extended(text, re, error)) log the error, match nothing;
//   else std::regex_match(name, re);
//
// What it guards against in the standard library's engine:
// - its parser recurses once per term and per group, so a long enough text
//   overflows the stack: texts longer than REGEX_MAX_LENGTH bytes are refused;
// - its parser overflows on repetition counts of more digits than a long
//   holds: counts of more than nine digits are refused;
// - the engine copies a repeated piece once per count, and its matchers
//   follow the copies' empty steps by recursion ("a?{30000}" overflows the
//   stack): expressions larger than REGEX_MAX_EXPANDED pieces once their counts
//   are expanded are refused;
// - its default matcher backtracks, exponential in stacked or nested
//   repetitions ("Q***...*", "(a*)*b"): expressions are compiled for the
//   engine's breadth-first matcher, whose time grows with the product of the
//   expression's and the text's sizes. Back-references, which only the
//   backtracking matcher can follow, are refused.
#include <cstddef>
#include <regex>
#include <string>

// Far beyond any useful pattern, far below a parsing depth that hurts.
constexpr size_t REGEX_MAX_LENGTH = 1000;
// Pieces (characters, bracket expressions, operators) once counts are
// expanded: "[0-9]{4}" is four, "(ab){100}" about three hundred.
constexpr size_t REGEX_MAX_EXPANDED = 5000;

// Compiles `pattern` (UTF-8, NUL-terminated; null reads as empty) into `out`.
// False when it does not compile or is refused; `error` then reads
// "error: <code> - <text>" with std::regex's error code (error_space for a text
// that is too long, error_badbrace for a count that is too large,
// error_complexity for an expansion that is too large). `out` is
// left alone on failure.
bool regex_compile_extended(const char* pattern, std::regex& out, std::string& error);
