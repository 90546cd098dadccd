/*
 * Compiles filename patterns by handing them, with result and error text, to
 * regex_compile_extended.
 */
#include "ob/app/app_namecheck.h"

#include "ob/core/core_regex.h"

namespace ob {

bool filename_regex_compile(const char* pattern, std::regex& out, std::string& error) {
  return regex_compile_extended(pattern, out, error);
}

}  // namespace ob
