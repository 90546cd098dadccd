/*
 * Decides where the database file lives. An explicit path wins, then a provider function, and
 * otherwise the path is built from a product id and an application folder. The path and the
 * provider are static, so they apply to the whole process and must be set before databasePath is
 * asked.
 */
#include "ob/db/db_path.h"

#include "ob/core/core_args.h"
#include "ob/core/core_context.h"
#include "ob/core/core_file.h"
#include "ob/core/core_folder.h"
#include "ob/core/core_vocab.h"

namespace ob {

std::string DbPath::s_databasePath;
DbPath::provider_fn DbPath::s_provider = nullptr;

void DbPath::setProvider(provider_fn provider) { s_provider = provider; }

// An empty string withdraws the explicit path, and the provider or the built path applies again.
void DbPath::setDatabasePath(const std::string& path) { s_databasePath = path; }

void DbPath::databasePath(path_t& obj) {
  if (!s_databasePath.empty()) {
    string_t text;
    string_init(text);
    string_set_reference(text, s_databasePath.data(), s_databasePath.size());
    path_set(obj, text);
    return;
  }
  if (s_provider != nullptr) {
    // The provider's answer is final: the built path is not tried even if it leaves obj empty.
    s_provider(obj);
    return;
  }
  const productinfo_t* product = product_info();
  string_t productId;
  string_init(productId);
  if (product != nullptr && product->product_id != nullptr) {
    string_set_reference_cstr(productId, product->product_id);
  } else {
    string_set_reference(productId, string_cstr(context_file_prefix()), string_length(context_file_prefix()));
  }

  folder_t folder;
  folder_init(folder);
  if (folder_has_text(context_app_folder())) {
    folder_copy(folder, context_app_folder());
  } else {
    // Before log_open: the same place the log set-up would choose.
    string_t displayName;
    string_init(displayName);
    if (string_has_text(context_display_name())) {
      string_set_reference(displayName, string_cstr(context_display_name()), string_length(context_display_name()));
    } else if (product != nullptr && product->display_name != nullptr) {
      string_set_reference_cstr(displayName, product->display_name);
    }
    folder_set_known(folder, PATHTYPE_AppData);
    if (string_has_text(displayName) && folder_has_text(folder)) {
      folder_append(folder, displayName);
      if (!folder_exists(folder)) folder_create(folder);
    } else {
      folder_clear(folder);
    }
  }

  if (string_has_text(productId) && folder_has_text(folder)) {
    // A product id of "demo" gives the file name "demo_db.sqlite".
    path_format_in_folder(obj, folder, "%s_db.sqlite", string_cstr(productId));
  } else {
    // Without an id or a folder the caller gets a cleared path, not a file in some default place.
    path_clear(obj);
  }
  folder_free(folder);
}

}  // namespace ob
