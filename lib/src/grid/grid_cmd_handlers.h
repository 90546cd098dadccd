#pragma once
// The two halves of the grid's table of request handlers, and how a handler
// ends its part: done, or failed naming what was wrong.
#include "ob/core/core_log_limit.h"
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
