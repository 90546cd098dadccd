/*
 * Loads raw bytes as a parameter list from a temporary file, checks the entries, then saves the
 * list and loads it into a second one for comparison. The save is tried only if the entries
 * passed. Both files are removed before the verdict is returned.
 */
#include "scriptparams_fuzz.h"

#include <unistd.h>

#include <cstdio>
#include <string>

#include "ob/app/app_scriptparams.h"
#include "ob/core/core_file.h"
#include "ob/core/core_utf8.h"

namespace ob_test {

namespace {

// Takes keys and values by size, so bytes after a NUL still count in the comparison; an enabled
// key a with value 1 becomes "a=1+" and a newline.
std::string describe(const ob::ScriptParameters& p) {
  std::string out;
  for (uint64_t i = 0; i < p.size(); ++i) {
    const ob::scriptparam_t& r = p.at(i);
    out += std::string(r.key.c_str(), r.key.size()) + "=" + std::string(r.value.c_str(), r.value.size()) +
           (r.is_enabled ? "+" : "-") + "\n";
  }
  return out;
}

}  // namespace

std::string scriptparams_fuzz_round(const char* data, size_t size) {
  // The process id keeps parallel runs apart, while rounds in one process reuse both names.
  const std::string base = "/tmp/ob-spfuzz-" + std::to_string(::getpid());
  String input((base + "-in.json").c_str());
  String output((base + "-out.json").c_str());
  if (!file_write(input, data, size, FILEFLAG_Write)) return "cannot write the input file";
  ob::ScriptParameters params;
  params.load(input);
  std::string broken;
  for (uint64_t i = 0; i < params.size() && broken.empty(); ++i) {
    if (params.at(i).key.empty()) broken = "empty key loaded";
    const ob::scriptparam_t& r = params.at(i);
    // Text from a file is taken by the rule of every outside text.
    if (!utf8_is_text(r.key.c_str(), r.key.size()) || !utf8_is_text(r.value.c_str(), r.value.size()))
      broken = "a text that is no UTF-8 or holds a NUL loaded";
    // Strictly rising neighbours prove order and uniqueness together: an equal pair compares as 0
    // and is reported too.
    if (i > 0 && string_compare(params.at(i - 1).key, params.at(i).key) >= 0) broken = "keys not sorted and unique";
  }
  if (broken.empty()) {
    params.save(output);
    ob::ScriptParameters again;
    again.load(output);
    if (describe(again) != describe(params)) broken = "saved list loads back differently";
    // Meaningful only because the round before deleted its output under the same name.
    if (params.size() == 0 && file_exists(output)) broken = "an empty list left a file";
  }
  file_delete(input);
  if (file_exists(output)) file_delete(output);
  return broken;
}

}  // namespace ob_test
