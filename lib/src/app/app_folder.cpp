/*
 * Picks the application data folder: the context's own if it has text, else the product's display
 * name under the known app data folder.
 */
#include "ob/app/app_folder.h"

#include "ob/core/core_args.h"
#include "ob/core/core_context.h"
#include "ob/core/core_folder.h"

namespace ob {

void app_data_folder(folder_t& out) {
  if (folder_has_text(context_app_folder())) {
    folder_copy(out, context_app_folder());
    return;
  }
  // Cleared first, so a missing product name leaves the result empty.
  folder_clear(out);
  const productinfo_t* product = product_info();
  if (product == nullptr || product->display_name == nullptr) return;
  folder_set_known(out, PATHTYPE_AppData);
  if (!folder_has_text(out)) return;
  string_t name;
  string_init_cstr(name, product->display_name);
  folder_append(out, name);
}

}  // namespace ob
