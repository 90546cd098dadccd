// The parameter interface a script declares: the text of its first
// triple-quoted string. Found by plain search rather than a regular expression
// (a lazy match over a large file recurses once per character in the standard
// library's engine); the result is the same: the first run of three double
// quotes, then the text up to the next run of three.
#include <cstring>

#include "ob/app/app_python.h"
#include "ob/core/core_file.h"
#include "ob/core/core_log.h"

bool extract_script_docs(const string_t& path, string_t& out) {
  String text;
  if (!file_load_text(path, text, nullptr)) {
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_Script, "unable to read script: %s", path.cstr);
    return false;
  }
  const char* begin = text.cstr;
  const char* end = begin + text.length;
  const char* open = static_cast<const char*>(memmem(begin, text.length, "\"\"\"", 3));
  const char* close = nullptr;
  if (open != nullptr) {
    const char* from = open + 3;
    close = static_cast<const char*>(memmem(from, static_cast<size_t>(end - from), "\"\"\"", 3));
  }
  if (close == nullptr) {
    log_printf(LOGLEVEL_Info, LOGCATEGORY_Script, "script declares no parameters: %s", path.cstr);
    string_clear(out);
    return true;
  }
  string_set_n(out, open + 3, static_cast<uint64_t>(close - (open + 3)));
  return true;
}
