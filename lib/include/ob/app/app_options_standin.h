#pragma once
// TEMPORARY: the few options the application logic reads, until the options
// record with its file lands (same class name and member names, so switching
// is an include). Saves a minimal "<prefix>_options.json".
#include <cstdint>

#include "ob/core/core_config.h"
#include "ob/core/core_path.h"
#include "ob/core/core_string.h"

class grid_t;
struct gridoptions_t;

namespace ob {

class Options {
 public:
  Options();
  virtual ~Options();
  Options(const Options&) = delete;
  Options& operator=(const Options&) = delete;

  void setDefaults();
  bool load();
  bool save();
  void apply(grid_t& grid);
  void assignFromGrid(const gridoptions_t& options);

  String applicationName;
  String sessionName;
  String uniqueTag;
  String filenameValidation;
  bool autofillSessionName = false;
  bool autofillUniqueTag = false;
  bool enableAPI = false;
  bool enableNetwork = false;
  bool networkPriorityMode = false;
  bool validateFilenames = false;
  uint32_t sequenceNum = 0;
  uint32_t batchNum = 0;
  Version changeStamp;
  path_t optionsFile;
  path_t scriptParametersFile;
  path_t databaseFile;
};

}  // namespace ob
