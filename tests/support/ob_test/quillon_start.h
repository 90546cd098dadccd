#pragma once
// What the tests that start the built program need to make a start end by
// itself: a start without arguments opens the window, so they run the headless
// program with a script that asks it to shut down.
#include <cstdio>
#include <cstdlib>
#include <string>

namespace ob_test {

// Writes "stop.py" into the folder, a script that sends Shutdown; returns its path.
inline std::string quillon_stop_script(const std::string& folder) {
  const std::string script = folder + "/stop.py";
  if (FILE* f = std::fopen(script.c_str(), "w")) {
    std::fputs("import apphooks, json\n"
               "apphooks.send_request(json.dumps({\"msg_type\": \"Request\", \"msg_id\": \"Shutdown\"}))\n",
               f);
    std::fclose(f);
  }
  return script;
}

// The program appends every assertion it raises to the file QUILLON_ASSERT_FILE
// names. The assertions a run left in `path`, and the file removed: a test of
// the program expects this to be empty.
inline std::string quillon_take_asserts(const std::string& path) {
  std::string text;
  if (FILE* f = std::fopen(path.c_str(), "r")) {
    char chunk[4096];
    size_t n = 0;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) text.append(chunk, n);
    std::fclose(f);
  }
  std::remove(path.c_str());
  return text;
}

// LSAN_OPTIONS for a run of the program: the embedded interpreter keeps its own
// memory to the end, as every run does. Empty outside ctest (no OB_SOURCE_DIR).
inline std::string quillon_lsan_options() {
  const char* source = std::getenv("OB_SOURCE_DIR");
  return source != nullptr ? std::string("suppressions=") + source + "/tests/app/python_lsan.supp" : std::string();
}

}  // namespace ob_test
