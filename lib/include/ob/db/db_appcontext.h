#pragma once
// STAND-IN for the application block (AppContext) until the application core
// exists: it offers only what the database owner reads from it, the path of the
// database file. The application core replaces this header with its own
// AppContext, which builds the same path from its options record.
//
// The path is "<application folder>/<product id>_db.sqlite": the application
// folder that log_open set up (context_app_folder), or, before that, the
// AppData known folder plus the display name.
#include <string>

#include "ob/core/core_path.h"

namespace ob {

class AppContext {
 public:
  // Sets obj to the database file's path; cleared when no product is known.
  static void databasePath(path_t& obj);
  // Replaces the path (a test's own file); an empty text brings back the default.
  static void setDatabasePath(const std::string& path);

 private:
  static std::string s_databasePath;  // plain heap text: outlives the core context
};

}  // namespace ob
