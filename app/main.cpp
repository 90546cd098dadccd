// The program's entry: install the product descriptor, read the command line,
// attach the core for the whole run and detach it last.
#include "ob/core/core_args.h"
#include "ob/core/core_context.h"
#include "ob/core/core_log.h"

namespace {

const productinfo_t kProduct = {
    "v6.8",                  // version text
    "Quillon 6",             // display name
    "quillon6",              // lower-case product id
    "Quillon6",              // compact name
    "Orbelle",               // maker name
    "orbelle.example",       // maker domain
    "com.orbelle.quillon6",  // application id
};

}  // namespace

int main(int argc, char** argv) {
  product_info_set(&kProduct);
  if (!args_parse(argc, argv)) return 0;

  context_attach();
  log_printf(LOGLEVEL_Info, LOGCATEGORY_General, "%s linux-x64 %s", kProduct.display_name, kProduct.version);
  context_detach();
  return 0;
}
