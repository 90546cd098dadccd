// Texts written by the system are read by another JSON implementation: Python's
// json module validates every written file (python3 -m json.tool), reads the
// compact and the pretty form of each as equal values, sees floats as floats,
// and decodes the base64 of binary values to the original bytes.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cfloat>
#include <cstdlib>
#include <fstream>
#include <string>

#include "ob/core/core_json.h"
#include "ob/core/core_msg_names.h"
#include "ob/core/core_msgbuilder.h"
#include "ob/core/core_msgjson.h"
#include "ob_test/context_fixture.h"
#include "ob_test/temp_home.h"

namespace {

// Makes JSON texts with the writer, saves them in a temporary home and lets a Python process judge
// them by its exit status. The fixture holds one writer that write_document and the message test
// share; save turns a text into a path, and expect_valid and expect_python build shell commands
// from such paths. Each test produces the compact and the pretty form from the same calls and then
// compares the two files, so both must be saved before a check starts.
constexpr const char* kPython = "/usr/bin/python3";

std::string str(const string_t& s) { return std::string(s.cstr, s.length); }

// Runs a shell command; its exit status.
int run(const std::string& command) {
  // std::system gives a wait status, not the exit code itself, which WEXITSTATUS may extract only
  // after a normal exit. The other endings become -1, which no exit code from 0 to 255 can equal.
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class JsonPythonTest : public ob_test::ContextFixture {
 protected:
  void SetUp() override {
    ContextFixture::SetUp();
    // The skip returns from SetUp and the test body does not run, but TearDown still does, so the
    // base SetUp has to come first.
    if (access(kPython, X_OK) != 0) GTEST_SKIP() << kPython << " is not installed";
    msg_register_vocabulary();
  }

  std::string save(const std::string& name, const std::string& text) {
    const std::string path = home_.tmp() + "/" + name;
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before a Python process opens it. An older file of the same name is replaced.
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  // json.tool accepts the file.
  void expect_valid(const std::string& path) {
    // The single quotes keep a path with spaces one shell argument; the path itself must hold no
    // single quote.
    EXPECT_EQ(run(std::string(kPython) + " -m json.tool '" + path + "' > /dev/null"), 0) << path;
  }

  // Python runs the check with the loaded values of the files as a and b.
  void expect_python(const std::string& check, const std::string& a, const std::string& b) {
    // The check is pasted in as a Python expression, so it must be valid there after C++ has
    // resolved its own escapes. A false check exits with 1, and an exception also ends in a
    // nonzero status.
    const std::string script = "import json, sys, base64\n"
                               "a = json.load(open(sys.argv[1], encoding='utf-8'))\n"
                               "b = json.load(open(sys.argv[2], encoding='utf-8'))\n"
                               "sys.exit(0 if (" + check + ") else 1)\n";
    // Each call overwrites check.py, which works because run waits for the process to end.
    const std::string path = save("check.py", script);
    EXPECT_EQ(run(std::string(kPython) + " '" + path + "' '" + a + "' '" + b + "'"), 0) << check;
  }

  std::string write_document(bool pretty) {
    uint8_t bytes[256];
    // Every byte value occurs once. 256 is 3 * 85 + 1, so the base64 text also ends in padding.
    for (int i = 0; i < 256; ++i) bytes[i] = static_cast<uint8_t>(i);
    buffer_t raw;
    buffer_init_reference(raw, bytes, sizeof(bytes));
    static const char kControls[] = "\"\\/\b\f\n\r\t\x01\x1f\x7f \xC3\xA9\xE2\x82\xAC\xF0\x9F\x93\xB7";
    string_t controls;
    string_init_n(controls, kControls, sizeof(kControls) - 1);

    jsonwriter_lock(w_);
    // The writer refers to the open block by its address, so each open level needs a variable of
    // its own that lives until its jsonwriter_end.
    jsonwriter_block_t root, floats, ints, nested, object, empty_array, empty_object;
    jsonwriter_begin(w_, JSONTYPE_Object, root, pretty);
    jsonwriter_add_str(w_, "text"_str, controls);
    jsonwriter_add_str(w_, "empty"_str, ""_str);
    jsonwriter_begin_member(w_, JSONTYPE_Array, floats, "floats"_str, pretty);
    // The checks index this list: element 4 is 0.1f and element 7 is FLT_MAX. Whole numbers such
    // as 16777216.0f show whether a float keeps its fraction in the text.
    for (float f : {0.0f, -0.0f, 1.0f, -2.5f, 0.1f, 1e20f, 1e-30f, FLT_MAX, FLT_MIN, 1e-45f, 16777216.0f}) {
      EXPECT_TRUE(jsonwriter_push_float(w_, f));
    }
    jsonwriter_end(w_);
    jsonwriter_begin_member(w_, JSONTYPE_Array, ints, "ints"_str, pretty);
    for (int64_t i : {int64_t(0), int64_t(-1), INT64_MIN, INT64_MAX}) jsonwriter_push_int(w_, i);
    jsonwriter_end(w_);
    jsonwriter_add_raw(w_, "raw"_str, raw);
    jsonwriter_add_bool(w_, "yes"_str, true);
    jsonwriter_begin_member(w_, JSONTYPE_Array, nested, "nested"_str, pretty);
    jsonwriter_begin(w_, JSONTYPE_Object, object, pretty);
    jsonwriter_add_float(w_, "x"_str, 3.0f);
    jsonwriter_begin_member(w_, JSONTYPE_Array, empty_array, "none"_str, pretty);
    jsonwriter_end(w_);
    jsonwriter_end(w_);
    jsonwriter_push_bool(w_, false);
    jsonwriter_end(w_);
    jsonwriter_begin_member(w_, JSONTYPE_Object, empty_object, "nothing"_str, pretty);
    jsonwriter_end(w_);
    // The text belongs to the writer and unlocking drops it, so it is copied first.
    const std::string text = str(jsonwriter_end(w_));
    jsonwriter_unlock(w_);
    return text;
  }

  ob_test::TempHome home_;
  jsonwriter_t w_;
};

TEST_F(JsonPythonTest, WrittenDocumentsAreValidJson) {
  const std::string compact = save("compact.json", write_document(false));
  const std::string pretty = save("pretty.json", write_document(true));
  expect_valid(compact);
  expect_valid(pretty);
  // Python's == takes 1 and 1.0, or 0.0 and -0.0, as equal; repr tells them apart and also
  // compares the order of the members.
  expect_python("a == b and repr(a) == repr(b)", compact, pretty);
  expect_python("all(type(x) is float for x in a['floats']) and all(type(x) is int for x in a['ints'])", compact,
                pretty);
  expect_python("a['floats'][4] == 0.10000000149011612 and a['floats'][7] == 3.4028234663852886e38", compact, pretty);
  // With validate=True a character outside the base64 alphabet raises an error instead of being
  // skipped.
  expect_python("base64.b64decode(a['raw'], validate=True) == bytes(range(256))", compact, pretty);
  // Escapes pass through two languages: four backslashes here are two in the script and one in the
  // compared string.
  expect_python("a['text'] == '\"\\\\/\\b\\f\\n\\r\\t\\x01\\x1f\\x7f \\u00e9\\u20ac\\U0001F4F7'", compact, pretty);
  expect_python("a['nested'] == [{'x': 3.0, 'none': []}, False] and a['nothing'] == {}", compact, pretty);
}

TEST_F(JsonPythonTest, WrittenMessagesAreValidJson) {
  msgbuilder_t b;
  msgbuilder_init(b);
  msgbuilder_lock(b);
  msgbuilder_begin(b, GRIDMSG_Shoot, MSGDATATYPE_Object);
  msgbuilder_add_str(b, MSGPARAM_CameraKey, "Canon|EOS R5|0123"_str);
  // The top bit alone: JSON carries the 64 bits as a signed number, so the check below expects
  // -2**63.
  msgbuilder_add_u64(b, MSGPARAM_InternalPinID, uint64_t(1) << 63);
  msgbuilder_add_f32(b, TESTPARAM_TestF32, 2.0f);
  msgbuilder_begin(b, TESTPARAM_TestArray, MSGDATATYPE_Array);
  // An element of an Array has no name, hence the parameter 0.
  msgbuilder_begin(b, 0, MSGDATATYPE_Object);
  msgbuilder_add_bool(b, TESTPARAM_var1, true);
  msgbuilder_end(b, nullptr);
  msgbuilder_end(b, nullptr);
  msg_t* msg = nullptr;
  ASSERT_TRUE(msgbuilder_end(b, &msg));

  std::string paths[2];
  for (int pretty = 0; pretty < 2; ++pretty) {
    jsonwriter_lock(w_);
    paths[pretty] = save(pretty ? "msg_pretty.json" : "msg.json", str(jsonwriter_add_msg(w_, msg, pretty != 0)));
    jsonwriter_unlock(w_);
    expect_valid(paths[pretty]);
  }
  // The message is read for both forms, so the builder stays locked until the second is saved.
  msgbuilder_unlock(b);
  msgbuilder_free(b);
  expect_python("a == b and a['msg_id'] == 'Shoot' and a['InternalPinID'] == -2**63 and type(a['TestF32']) is float",
                paths[0], paths[1]);
}

}  // namespace
