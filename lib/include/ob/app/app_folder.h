#pragma once
// The application data folder: where the program keeps its own files (options,
// database, UI state, a custom style sheet). It is the folder log_open set up;
// before that (tests, tools) the same place the log set-up would choose, the
// AppData known folder plus the display name, without creating it. Empty when
// no product is known.
#include "ob/core/core_path.h"

namespace ob {

void app_data_folder(folder_t& out);

}  // namespace ob
