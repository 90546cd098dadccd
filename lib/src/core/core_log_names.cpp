// Names of log levels and categories. A stand-in for the generated message
// vocabulary, which will provide the same two functions from its own tables.
#include "ob/core/core_context.h"
#include "ob/core/core_log.h"
#include "ob/core/core_string.h"

namespace {

struct lognamerow_t {
  uint32_t value;
  string_t name;
};

constexpr lognamerow_t kLevelNames[] = {
    {LOGLEVEL_Info, STRING_CONST("Info")},       {LOGLEVEL_Perf, STRING_CONST("Perf")},
    {LOGLEVEL_Debug, STRING_CONST("Debug")},     {LOGLEVEL_Error, STRING_CONST("Error")},
    {LOGLEVEL_Trace, STRING_CONST("Trace")},     {LOGLEVEL_Warning, STRING_CONST("Warning")},
    {LOGLEVEL_Verbose, STRING_CONST("Verbose")},
};

constexpr lognamerow_t kCategoryNames[] = {
    {LOGCATEGORY_App, STRING_CONST("App")},           {LOGCATEGORY_Camera, STRING_CONST("Camera")},
    {LOGCATEGORY_Database, STRING_CONST("Database")}, {LOGCATEGORY_Example, STRING_CONST("Example")},
    {LOGCATEGORY_Font, STRING_CONST("Font")},         {LOGCATEGORY_General, STRING_CONST("General")},
    {LOGCATEGORY_Graphics, STRING_CONST("Graphics")}, {LOGCATEGORY_Image, STRING_CONST("Image")},
    {LOGCATEGORY_Message, STRING_CONST("Message")},   {LOGCATEGORY_Network, STRING_CONST("Network")},
    {LOGCATEGORY_Script, STRING_CONST("Script")},     {LOGCATEGORY_Test, STRING_CONST("Test")},
    {LOGCATEGORY_DB, STRING_CONST("DB")},             {LOGCATEGORY_File, STRING_CONST("File")},
};

template <size_t N>
const string_t& lookup(const lognamerow_t (&rows)[N], uint32_t value) {
  for (const lognamerow_t& row : rows) {
    if (row.value == value) return row.name;
  }
  // The shared empty string; a constant record while the context is detached,
  // where string_empty() would assert.
  static constexpr string_t kEmpty{};
  return context_is_attached() ? string_empty() : kEmpty;
}

}  // namespace

const string_t& LogLevel_to_string(uint32_t value) { return lookup(kLevelNames, value); }

const string_t& LogCategory_to_string(uint32_t value) { return lookup(kCategoryNames, value); }
