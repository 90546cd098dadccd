#pragma once
// Where the database file lives. The application installs a provider at start
// (its options know the file's path); without one, and for tests that name
// their own file, the path is worked out here:
// "<application folder>/<product id>_db.sqlite", the application folder being
// the one log_open set up (context_app_folder) or, before that, the AppData
// known folder plus the display name.
//
// The database layer sits below the application, so it never includes the
// application's headers: the provider is a plain function pointer.
#include <string>

#include "ob/core/core_path.h"

namespace ob {

class DbPath {
 public:
  typedef void (*provider_fn)(path_t& obj);

  // Sets obj to the database file's path; cleared when no product is known.
  static void databasePath(path_t& obj);
  // Replaces the path (a test's own file); an empty text brings back the default.
  // Wins over the provider.
  static void setDatabasePath(const std::string& path);
  // The application's own path; null removes it.
  static void setProvider(provider_fn provider);

 private:
  static std::string s_databasePath;  // plain heap text: outlives the core context
  static provider_fn s_provider;
};

}  // namespace ob
