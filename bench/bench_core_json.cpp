// JSON parse and write of a 2 KiB API message and a 20 KiB options-like file,
// against RapidJSON's own reader and writers on the same texts in the same run:
//   parse: json_parse (nodes with linked children, strings decoded) against
//          rapidjson::Document::Parse (its DOM) and, as a floor, the bare
//          rapidjson::Reader with a handler that does nothing;
//   write: the same value sequence (taken from one parsed document) through
//          jsonwriter_t against rapidjson::Writer / PrettyWriter on a
//          StringBuffer;
// plus the message conversions of the API message (JSON text -> message and
// message -> JSON text) for reference.
#include <benchmark/benchmark.h>
#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdio>
#include <string>

#include "ob/core/core_context.h"
#include "ob/core/core_json.h"
#include "ob/core/core_msg_names.h"
#include "ob/core/core_msgbuilder.h"
#include "ob/core/core_msgjson.h"

namespace {

// Builds two JSON texts once per process and hands them to timed loops that parse, write or
// convert them. The parse loops give every library the same bytes. The write loops parse a text
// once before timing, then walk that one node tree into a sink, so the two writers receive the
// same sequence of values. The message loops go from text to message and back through a locked
// builder. Code that uses the core calls this function first; its static initialiser attaches the
// context and registers the message vocabulary a single time.
void ensure_attached() {
  static const bool attached = (context_attach(), msg_register_vocabulary(), true);
  (void)attached;
}

// A reply of the external API listing cameras: about 2 KiB, compact.
const std::string& api_text() {
  // The static is filled on first use. Callers evaluate it before their timed loop starts, so
  // formatting the text is never part of a measurement, and the returned reference stays valid for
  // later benchmarks.
  static const std::string text = [] {
    std::string t = R"({"msg_type":"Reply","msg_id":"GetCameras","msg_seq_num":1207,"msg_user_id":42,)"
                    R"("msg_result":true,"CameraKeys":["Canon|EOS R5|012345678901","Sony|ILCE-7M4|5011223",)"
                    R"("Nikon|Z 9|3004411"],"CameraInfo":[)";
    for (int i = 0; i < 6; ++i) {
      char camera[512];
      // The leading %s is the array separator: empty for the first camera, a comma for the rest,
      // so the list has no stray comma. With i = 3 the entry is named "Left 03", has offset -3750
      // and is focused, because 3 is odd.
      std::snprintf(camera, sizeof(camera),
                    R"(%s{"CameraKey":"Canon|EOS R5|01234567890%d","CameraName":"Left %02d","CameraMake":"Canon",)"
                    R"("CameraModel":"EOS R5","CameraSerialNumber":"01234567890%d","CameraStatus":"Ready",)"
                    R"("CameraNumCards":2,"CameraDateTimeOffset":-%d,"CameraIsFocused":%s,"CameraLiveviewIsEnabled":false,)"
                    R"("CameraPropertyRange":["f/2.8","f/4","f/5.6","f/8"]})",
                    i == 0 ? "" : ",", i, i, i, 1250 * i, i % 2 ? "true" : "false");
      t += camera;
    }
    t += "]}";
    return t;
  }();
  return text;
}

// An options file: nested sections of texts, numbers, flags and lists, pretty,
// about 20 KiB.
const std::string& options_text() {
  static const std::string text = [] {
    std::string t = "{\n";
    // Section 3, for example, gets the key section03, Session 3 in its path, sequenceNumber 1003,
    // batchNumber 21 and previewScale 3.25. The numbers deliberately cover both integer and
    // floating-point forms, including an exponent.
    for (int s = 0; s < 32; ++s) {
      char section[1024];
      // snprintf cuts off whatever does not fit, and the result is not checked. A longer section
      // template therefore needs a larger buffer, or the text stops being valid JSON.
      std::snprintf(section, sizeof(section),
                    "%s    \"section%02d\": {\n"
                    "        \"downloadPath\": \"/home/operator/Pictures/Session %d/Raw files\",\n"
                    "        \"fallbackPath\": \"/home/operator/Pictures/Fallback\",\n"
                    "        \"filenameExpression\": \"{session}_{camera}_{sequence:05d}\",\n"
                    "        \"sequenceNumber\": %d,\n"
                    "        \"batchNumber\": %d,\n"
                    "        \"autoConnect\": true,\n"
                    "        \"networkPriorityMode\": false,\n"
                    "        \"previewScale\": %d.25,\n"
                    "        \"bandwidthLimit\": 1.5e7,\n"
                    "        \"columns\": [\"name\", \"status\", \"battery\", \"iso\", \"aperture\", \"shutter\"],\n"
                    "        \"widths\": [120, 80, 64, 64, 72, 90],\n"
                    "        \"window\": {\n"
                    "            \"x\": 10,\n"
                    "            \"y\": 20,\n"
                    "            \"maximised\": null\n"
                    "        }\n"
                    "    }",
                    s == 0 ? "" : ",\n", s, s, 1000 + s, s * 7, s);
      t += section;
    }
    t += "\n}";
    return t;
  }();
  return text;
}

// --- parsing ------------------------------------------------------------------

void parse_ob(benchmark::State& state, const std::string& text) {
  // The attach must come before the first core call, and it sits outside the loop so that it is
  // not timed.
  ensure_attached();
  jsondoc_t doc;
  json_init(doc);
  for (auto _ : state) {
    const bool ok = json_parse_n(doc, text.data(), text.size());
    benchmark::DoNotOptimize(ok);
    // Releasing the nodes is part of each round, which matches the RapidJSON variant, where the
    // document is destroyed at the end of the round. It also leaves nothing to free after the
    // loop.
    json_free(doc);
  }
  // Throughput is counted in input bytes, so the parsers can be compared on one text and across
  // the two texts.
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}

void parse_rapidjson_document(benchmark::State& state, const std::string& text) {
  for (auto _ : state) {
    // Constructed inside the loop, so every round pays for the allocator's memory and its release
    // instead of reusing a warm document.
    rapidjson::Document doc;
    doc.Parse(text.data(), text.size());
    benchmark::DoNotOptimize(doc.HasParseError());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}

void parse_rapidjson_reader(benchmark::State& state, const std::string& text) {
  for (auto _ : state) {
    rapidjson::Reader reader;
    // The base handler accepts every event and stores nothing, so the reader still tokenises,
    // decodes and checks the whole text but builds no tree.
    rapidjson::BaseReaderHandler<> handler;
    // StringStream has no length and stops at the terminating zero, hence c_str() here where the
    // other parsers take data and size.
    rapidjson::StringStream stream(text.c_str());
    benchmark::DoNotOptimize(reader.Parse(stream, handler).IsError());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}

// Each wrapper pairs one text with one parser, giving every combination its own name in the
// report.
void BM_JsonParse_Api_Ob(benchmark::State& s) { parse_ob(s, api_text()); }
void BM_JsonParse_Api_RapidJsonDocument(benchmark::State& s) { parse_rapidjson_document(s, api_text()); }
void BM_JsonParse_Api_RapidJsonReaderOnly(benchmark::State& s) { parse_rapidjson_reader(s, api_text()); }
void BM_JsonParse_Options_Ob(benchmark::State& s) { parse_ob(s, options_text()); }
void BM_JsonParse_Options_RapidJsonDocument(benchmark::State& s) { parse_rapidjson_document(s, options_text()); }
void BM_JsonParse_Options_RapidJsonReaderOnly(benchmark::State& s) { parse_rapidjson_reader(s, options_text()); }
BENCHMARK(BM_JsonParse_Api_Ob);
BENCHMARK(BM_JsonParse_Api_RapidJsonDocument);
BENCHMARK(BM_JsonParse_Api_RapidJsonReaderOnly);
BENCHMARK(BM_JsonParse_Options_Ob);
BENCHMARK(BM_JsonParse_Options_RapidJsonDocument);
BENCHMARK(BM_JsonParse_Options_RapidJsonReaderOnly);

// --- writing ------------------------------------------------------------------
// Both writers are fed the same calls by walking one parsed document.

struct ObSink {
  jsonwriter_t& w;
  bool pretty;
  // The block belongs to the caller: walk keeps it in its own stack frame until the matching end,
  // across all children of the container.
  void begin(uint8_t kind, jsonwriter_block_t& block, const jsonnode_t* node, bool member) {
    jsonwriter_begin_member(w, kind, block, member ? json_name(node) : ""_str, pretty);
  }
  void end() { jsonwriter_end(w); }
  void value(const jsonnode_t* node, bool member) {
    const string_t& name = json_name(node);
    switch (json_type(node)) {
      case JSONTYPE_String:
        member ? jsonwriter_add_str(w, name, json_string(node)) : jsonwriter_push_str(w, json_string(node));
        break;
      case JSONTYPE_Number:
        // Integers and floats share one node type, so the number has to be asked which form it has
        // before the matching call is chosen.
        if (json_is_float(node)) {
          member ? jsonwriter_add_float(w, name, json_float(node)) : jsonwriter_push_float(w, json_float(node));
        } else {
          member ? jsonwriter_add_int(w, name, json_int(node)) : jsonwriter_push_int(w, json_int(node));
        }
        break;
      default:  // true, false and null (written as false: the writer has no null)
        member ? jsonwriter_add_bool(w, name, json_is_true(node)) : jsonwriter_push_bool(w, json_is_true(node));
        break;
    }
  }
};

// The same adapter for RapidJSON, usable with both Writer and PrettyWriter. RapidJSON takes a
// member's name as a separate Key call, which has to come right before the value or the opening of
// the container. Lengths are passed along, so the library need not measure the strings.
template <class Writer>
struct RapidJsonSink {
  Writer& w;
  void begin(uint8_t kind, jsonwriter_block_t&, const jsonnode_t* node, bool member) {
    if (member) w.Key(json_name(node).cstr, static_cast<rapidjson::SizeType>(json_name(node).length));
    kind == JSONTYPE_Object ? w.StartObject() : w.StartArray();
  }
  bool in_object = false;
  // Empty because RapidJSON closes objects and arrays with different calls and this method is not
  // told the kind; walk makes the closing call itself.
  void end() {}
  void value(const jsonnode_t* node, bool member) {
    if (member) w.Key(json_name(node).cstr, static_cast<rapidjson::SizeType>(json_name(node).length));
    switch (json_type(node)) {
      case JSONTYPE_String:
        w.String(json_string(node).cstr, static_cast<rapidjson::SizeType>(json_string(node).length));
        break;
      case JSONTYPE_Number:
        json_is_float(node) ? w.Double(json_float(node)) : w.Int64(json_int(node));
        break;
      // Null is written as false here too, so that both writers produce the same values.
      default:
        w.Bool(json_is_true(node));
        break;
    }
  }
};

// Visits the tree depth first. A scalar goes straight to the sink; a container is opened, its
// children are walked in order, and then it is closed. The member flag says whether the node sits
// in an object and so carries a name; the root is passed as false. Recursion goes as deep as the
// document is nested.
template <class Sink>
void walk(Sink& sink, const jsonnode_t* node, bool member) {
  const uint8_t type = json_type(node);
  if (type != JSONTYPE_Object && type != JSONTYPE_Array) {
    sink.value(node, member);
    return;
  }
  jsonwriter_block_t block;
  sink.begin(type, block, node, member);
  // Passing a null child asks for the first one, and each later call continues from the child just
  // visited. An empty container skips the loop and is still opened and closed.
  for (const jsonnode_t* child = json_next(node, nullptr); child != nullptr; child = json_next(node, child)) {
    walk(sink, child, type == JSONTYPE_Object);
  }
  // This has to be a compile-time choice: ObSink's writer has no EndObject or EndArray, so the
  // other branch would not compile for it.
  if constexpr (std::is_same_v<Sink, ObSink>) {
    sink.end();
  } else {
    type == JSONTYPE_Object ? sink.w.EndObject() : sink.w.EndArray();
  }
}

void write_ob(benchmark::State& state, const std::string& text, bool pretty) {
  ensure_attached();
  JsonDocument doc;
  json_parse_n(doc.doc, text.data(), text.size());
  jsonwriter_t w;
  ObSink sink{w, pretty};
  size_t bytes = 0;
  for (auto _ : state) {
    // Each round writes one whole document between lock and unlock. The length and the pointer to
    // the text are read before the unlock, while the writer is still held.
    jsonwriter_lock(w);
    walk(sink, doc.root(), false);
    bytes = w.text.length;
    benchmark::DoNotOptimize(w.text.cstr);
    jsonwriter_unlock(w);
  }
  // Counts the bytes written, not the bytes of the source text. The tree does not change, so the
  // length of the last round holds for all of them.
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
}

template <class Writer>
void write_rapidjson(benchmark::State& state, const std::string& text) {
  // Needed here as well, since the source tree comes from the core parser even though RapidJSON
  // does the writing.
  ensure_attached();
  JsonDocument doc;
  json_parse_n(doc.doc, text.data(), text.size());
  rapidjson::StringBuffer buffer;
  Writer w(buffer);
  // Four spaces and arrays on one line follow the layout of the options text. The plain Writer
  // lacks these setters, hence the compile-time test.
  if constexpr (std::is_same_v<Writer, rapidjson::PrettyWriter<rapidjson::StringBuffer>>) {
    w.SetIndent(' ', 4);
    w.SetFormatOptions(rapidjson::kFormatSingleLineArray);
  }
  RapidJsonSink<Writer> sink{w};
  size_t bytes = 0;
  for (auto _ : state) {
    // Clear drops the content but keeps the allocated capacity, so later rounds mostly measure
    // writing and not buffer growth.
    buffer.Clear();
    // A RapidJSON writer accepts one root value; without the reset the second round would try to
    // add another root to a finished document.
    w.Reset(buffer);
    walk(sink, doc.root(), false);
    bytes = buffer.GetSize();
    benchmark::DoNotOptimize(buffer.GetString());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
}

// The API text is written compact and the options text pretty, each against the RapidJSON writer
// of the same style.
void BM_JsonWrite_Api_Ob(benchmark::State& s) { write_ob(s, api_text(), false); }
void BM_JsonWrite_Api_RapidJsonWriter(benchmark::State& s) {
  write_rapidjson<rapidjson::Writer<rapidjson::StringBuffer>>(s, api_text());
}
void BM_JsonWrite_Options_Ob(benchmark::State& s) { write_ob(s, options_text(), true); }
void BM_JsonWrite_Options_RapidJsonPrettyWriter(benchmark::State& s) {
  write_rapidjson<rapidjson::PrettyWriter<rapidjson::StringBuffer>>(s, options_text());
}
BENCHMARK(BM_JsonWrite_Api_Ob);
BENCHMARK(BM_JsonWrite_Api_RapidJsonWriter);
BENCHMARK(BM_JsonWrite_Options_Ob);
BENCHMARK(BM_JsonWrite_Options_RapidJsonPrettyWriter);

// --- messages -----------------------------------------------------------------

void BM_JsonToMsg_Api(benchmark::State& state) {
  ensure_attached();
  const std::string& text = api_text();
  jsondoc_t doc;
  json_init(doc);
  msgbuilder_t b;
  msgbuilder_init(b);
  for (auto _ : state) {
    // Parsing is inside the loop, so the figure covers the whole way from text to message. The
    // document is freed only after the conversion that reads it.
    json_parse_n(doc, text.data(), text.size());
    msgbuilder_lock(b);
    benchmark::DoNotOptimize(msg_from_json(b, doc));
    msgbuilder_unlock(b);
    json_free(doc);
  }
  msgbuilder_free(b);
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_JsonToMsg_Api);

void BM_MsgToJson_Api(benchmark::State& state) {
  ensure_attached();
  JsonDocument doc;
  json_parse_n(doc.doc, api_text().data(), api_text().size());
  msgbuilder_t b;
  msgbuilder_init(b);
  // The lock is held across the whole loop because the message made under it is read in every
  // round; it is released only after the last use.
  msgbuilder_lock(b);
  const msg_t* msg = msg_from_json(b, doc.doc);
  jsonwriter_t w;
  size_t bytes = 0;
  for (auto _ : state) {
    jsonwriter_lock(w);
    // The length is taken from the returned text before the writer is unlocked.
    bytes = jsonwriter_add_msg(w, msg, false).length;
    jsonwriter_unlock(w);
  }
  msgbuilder_unlock(b);
  msgbuilder_free(b);
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
}
BENCHMARK(BM_MsgToJson_Api);

}  // namespace
