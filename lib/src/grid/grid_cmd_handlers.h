#pragma once
// The two halves of the grid's table of request handlers, and how a handler
// ends its part: done, or failed naming what was wrong.
#include "ob/core/core_log_limit.h"
#include "ob/core/core_msg.h"
#include "ob/core/core_ranges.h"
#include "ob/core/core_vocab.h"
#include "ob/core/core_string.h"
#include "ob/grid/grid.h"

void grid_install_camera_handlers(grid_t& grid);
void grid_install_other_handlers(grid_t& grid);

// "<what>: <text>", the text (from outside: keys, names) cut to a bound.
inline void grid_handler_error(String& error, const char* what, const string_t& text) {
  string_printf(error, "%s: %s", what, log_cut(text, 256).c_str());
}

// A required value that is missing.
inline void grid_handler_missing(String& error, const char* name) { string_printf(error, "missing %s", name); }

// A whole number the request must hold, read with its sign whatever type it
// came in, and kept to [min, max]: else `error` names the field and its range.
inline bool grid_handler_number(String& error, const msgdata_t* root, uint16_t field, const char* name, int64_t min,
                                int64_t max, int64_t& out) {
  if (root == nullptr || !msgdata_find_s64(root, nullptr, field, out)) {
    grid_handler_missing(error, name);
    return false;
  }
  if (out >= min && out <= max) return true;
  string_printf(error, "%s out of range: %lld (%lld to %lld)", name, static_cast<long long>(out),
                static_cast<long long>(min), static_cast<long long>(max));
  return false;
}

// The handler's part of the task ends: ok without an error, else failed
// naming it.
inline bool grid_handler_finish(grid_t& grid, gridtask_t* task, const String& error) {
  if (string_is_empty(error)) {
    grid_task_done(grid, task, true);
    return true;
  }
  grid_task_fail(grid, task, error);
  return false;
}
