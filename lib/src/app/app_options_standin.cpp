// TEMPORARY: see app_options_standin.h.
#include "ob/app/app_options_standin.h"

#include <cstdio>
#include <string>

#include "ob/core/core_context.h"
#include "ob/core/core_file.h"
#include "ob/core/core_folder.h"
#include "ob/grid/grid.h"

namespace ob {

// Works out where the options, script parameter and database files live, and passes a few option
// values to a JSON file and to the grid. The paths are built here, once: a prefix of "demo" gives
// "demo_options.json" inside the application folder. If that folder has no text, the paths stay as
// path_init() left them. setDefaults(), apply() and assignFromGrid() each raise changeStamp.
Options::Options() {
  path_init(optionsFile);
  path_init(scriptParametersFile);
  path_init(databaseFile);
  const folder_t& folder = context_app_folder();
  const char* prefix = string_cstr(context_file_prefix());
  if (folder_has_text(folder)) {
    path_format_in_folder(optionsFile, folder, "%s_options.json", prefix);
    path_format_in_folder(scriptParametersFile, folder, "%s_scriptparameters.json", prefix);
    path_format_in_folder(databaseFile, folder, "%s_db.sqlite", prefix);
  }
}

Options::~Options() {
  path_free(optionsFile);
  path_free(scriptParametersFile);
  path_free(databaseFile);
}

void Options::setDefaults() {
  applicationName = String(context_display_name());
  sequenceNum = 1;
  batchNum = 1;
  version_raise(changeStamp);
}

bool Options::load() { return false; }

// The text starts with the UTF-8 byte order mark; the brace after \xBF is no hex digit, so the
// escape ends there.
bool Options::save() {
  std::string text = "\xEF\xBB\xBF{\n";
  text += "    \"enableAPI\": " + std::string(enableAPI ? "true" : "false") + ",\n";
  text += "    \"enableNetwork\": " + std::string(enableNetwork ? "true" : "false") + ",\n";
  text += "    \"sequenceNum\": " + std::to_string(sequenceNum) + ",\n";
  text += "    \"batchNum\": " + std::to_string(batchNum) + "\n}\n";
  return file_save_atomic(path_string(optionsFile), text.data(), text.size(), FILEFLAG_Write);
}

void Options::apply(grid_t& grid) {
  gridoptions_t options;
  // Starting from the grid's current options keeps the other fields unchanged when the set is
  // handed back.
  options.assign(*grid_options(grid));
  options.application_name = applicationName;
  grid_set_options(grid, options);
  version_raise(changeStamp);
}

void Options::assignFromGrid(const gridoptions_t&) { version_raise(changeStamp); }

}  // namespace ob
