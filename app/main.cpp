// The program's entry: install the product descriptor, read the command line,
// keep to one running copy, attach the core for the whole run, run the
// application, detach the core last, then open an installer or restart when
// the run asked for it.
#include <malloc.h>

#include <cstdio>

#include "ob/app/app_context.h"
#include "ob/app/app_instance.h"
#include "ob/core/core_args.h"
#include "ob/core/core_context.h"
#include "ob/core/core_log_file.h"
#include "ob/gui/gui_cliapplication.h"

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
  if (!args_parse(argc, argv)) return args_exit_code();
  if (single_instance_check()) {
    std::printf("%s already running\n", kProduct.compact_name);
    return 1;
  }

  // The tick's database reads allocate and free a few hundred kilobytes on
  // every pass; with glibc's default trimming each pass hands that memory back
  // to the system and faults it in again, which costs more than the reads.
  mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
  mallopt(M_TOP_PAD, 16 * 1024 * 1024);

  app_set_cli_runner(&ob::cli_application_run);
  context_attach();
  // Log files; the documentation-screenshot start keeps them in the working
  // folder. There is no crash-report service here: the core's crash handler
  // writes "<prefix>_crash.dmp" beside the log, and nothing is uploaded.
  uint32_t log_flags = LOGOPEN_Files | LOGOPEN_CrashHandler;
  if (args_screenshot() != nullptr) log_flags |= LOGOPEN_WorkingFolder;
  log_open(kProduct.display_name, kProduct.version, log_flags);
  const int exit_code = app_context_run();
  context_detach();

  if (installer_pending()) {
    launch_installer();
  } else if (restart_pending()) {
    instance_lock_release();  // the child waits for this process anyway
    restart_self(argc, argv);
  }
  return exit_code;
}
