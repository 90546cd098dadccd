#pragma once
// The file-name validation expression (option filenameValidation): the one
// compile rule that the logic holds each new photo's name against and that
// the options dialog reports on while the operator types, so that what the
// dialog calls valid is what the logic then uses.
//
// The expression comes from the operator or the options file: any text is
// safe here, compiled and matched as core_regex.h says (expressions longer
// than FILENAME_REGEX_MAX_LENGTH bytes are refused before they are parsed).
#include <cstddef>
#include <regex>
#include <string>

#include "ob/core/core_regex.h"

namespace ob {

constexpr size_t FILENAME_REGEX_MAX_LENGTH = REGEX_MAX_LENGTH;

// regex_compile_extended: POSIX extended without sub-expression capture into
// `out`; false with "error: <code> - <text>" in `error` when it does not
// compile or is refused. `out` is left alone on failure.
bool filename_regex_compile(const char* pattern, std::regex& out, std::string& error);

}  // namespace ob
