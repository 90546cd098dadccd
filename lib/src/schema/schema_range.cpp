// STAND-IN: range texts are parsed and written with RapidJSON directly until the
// core JSON documents (jsondoc_t / jsonwriter_t) land; then range_from_json and
// range_to_json switch to them (same texts, same log line).
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "ob/core/core_log.h"
#include "ob/db/schema_columns.h"

namespace ob {

void range_from_json(const string_t& json, Stringarray& range) {
  stringarray_clear(range);
  rapidjson::Document doc;
  doc.Parse(string_cstr(json), string_length(json));
  if (doc.HasParseError()) {
    const size_t offset = doc.GetErrorOffset();
    log_printf(LOGLEVEL_Error, LOGCATEGORY_General, "JSON parse failed: %s\nJSON parse failed at character %llu:\n%.80s",
               rapidjson::GetParseError_En(doc.GetParseError()), static_cast<unsigned long long>(offset),
               offset < string_length(json) ? string_cstr(json) + offset : "");
    return;
  }
  if (!doc.IsArray()) return;
  for (const rapidjson::Value& element : doc.GetArray()) {
    if (!element.IsString()) continue;
    string_t text;
    string_init_n(text, element.GetString(), element.GetStringLength());
    stringarray_append(range, text);
  }
}

void range_to_json(const Stringarray& range, String& json) {
  // The system's JSON form: the array on one line, ", " between elements.
  rapidjson::StringBuffer buffer;
  buffer.Put('[');
  const uint64_t count = stringarray_size(range);
  for (uint64_t i = 0; i < count; ++i) {
    if (i != 0) {
      buffer.Put(',');
      buffer.Put(' ');
    }
    const string_t& text = stringarray_get(range, i);
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.String(string_cstr(text), static_cast<rapidjson::SizeType>(string_length(text)));
  }
  buffer.Put(']');
  string_set_n(json, buffer.GetString(), buffer.GetSize());
}

}  // namespace ob
