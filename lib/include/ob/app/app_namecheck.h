#pragma once
// The file-name validation expression (option filenameValidation): the one
// compile rule that the logic holds each new photo's name against and that
// the options dialog reports on while the operator types, so that what the
// dialog calls valid is what the logic then uses.
//
// The expression comes from the operator or the options file: any text is
// safe here. std::regex parses by recursion (one level per term and per
// group), so a long enough expression overflows the stack; expressions longer
// than FILENAME_REGEX_MAX_LENGTH bytes are refused before they are parsed.
#include <cstddef>
#include <regex>
#include <string>

namespace ob {

// Far beyond any useful name pattern, far below a depth that hurts.
constexpr size_t FILENAME_REGEX_MAX_LENGTH = 1000;

// Compiles `pattern` (UTF-8, NUL-terminated) as POSIX extended without
// sub-expression capture into `out`. False when it does not compile or is too
// long; `error` then reads "error: <code> - <text>" with std::regex's error
// code (error_space for one that is too long). `out` is left alone on failure.
bool filename_regex_compile(const char* pattern, std::regex& out, std::string& error);

}  // namespace ob
