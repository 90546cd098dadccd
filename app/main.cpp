// The program's entry: install the product descriptor, read the command line,
// attach the core for the whole run and detach it last.
#include "ob/core/core_args.h"
#include "ob/core/core_context.h"
#include "ob/core/core_log.h"
#include "ob/core/core_log_file.h"
#include "ob/db/db.h"
#include "ob/db/schema_context.h"
#include "ob/db/schema_import.h"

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
  // Log files; the documentation-screenshot start keeps them in the working
  // folder. Crashes go to the crash reporter, so no crash handler here.
  const uint32_t log_flags = args_screenshot() != nullptr ? LOGOPEN_Files | LOGOPEN_WorkingFolder : LOGOPEN_Files;
  log_open(kProduct.display_name, kProduct.version, log_flags);
  int exit_code = 0;
  {
    // The database; a file that has not yet taken over what older installations
    // kept does so now (the file records it, so a start that dies before the
    // import ends imports again next time). Without a database the program
    // cannot run: the reason is in the log.
    ob::Db db;
    if (!db.open()) {
      exit_code = 1;
    } else if (db.importPending() && args_screenshot() == nullptr) {
      migrate_previous_versions();
      db.setImported();
    }
    db.close();
    ob::SchemaContext(false).close();  // also after a failed open
  }
  context_detach();
  return exit_code;
}
