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
#include "ob/core/core_platform.h"
#include "ob/gui/gui_application.h"
#include "ob/gui/gui_cliapplication.h"
#include "ob/gui/gui_selftest.h"

namespace {

// The key that signs the installers the update feed offers.
const char kUpdatePublicKey[] =
    "-----BEGIN PUBLIC KEY-----\n"
    "MIIDQjCCAjUGByqGSM44BAEwggIoAoIBAQCN7R/RveNtWGJix4YNbDA17xNf2oJJ\n"
    "07nU/6gP6d/E165B2AqPI/lUvUwOJIAxiU90ij13jf7qinOJaQiUf7ZnNTH7hFM+\n"
    "A+Qf0+6YouVUtwqGvGZ0IHvU7IvNEPCQGhxTd1vZB4j6G6hwx/p0An8CymvS5q48\n"
    "4u4clNlvlHm2jc40P661rQmL7c+ybni2FGVqJ7nAd59qKtBH1/9/pi5MaU3Rmj/g\n"
    "L5NT+raNB6oe9/ZHrtoEQAfB7FF3E2QDZgm4hw1Xz2WSZ5aTNtpJdiEIKkbhPO7I\n"
    "VvcyzKYe1595I76MG1IRIBH4FgehNGdYpu2576tljciPUDAEn/v0EomtAh0AqcOb\n"
    "0NFwbPC3fSf3Yjeyepw0DCBYCzvnHWzkGwKCAQAYHs5upZ02QchdiejU/6Gr53uc\n"
    "cgrxj/zVfQHSzFM6yiGjWCp8aZlWOOWXr5hyxXKVyR/jSdkjE9awwr4AfMNvtV7h\n"
    "DPn9kh7JLXU+zHDrIQSUApTDm3jiQY7svQcjvyLUoRcc9U8LkSJaxGmNp7dz+fKg\n"
    "u74sRKkZKFNzb+c5BuLgn2pvBf5aFpE4CW3NFPrR2+Yw8QM6IVP7LrliBXb5zE1v\n"
    "x60wd1BCtkfjANViCL1W76O2ml3EXQ3vwBRAPMmpWruPe5LYJ/aVVrct8swrVgvy\n"
    "70WHeA/htb98Ydv06n0D31thQeszbqX1Gh8fzI9W/ar7ZDljZwWZX+L5nG31A4IB\n"
    "BQACggEATLxq6sg4J7txZAQi6uBXHZt1+dkcWVyxHEtLX9FABd3JjKociapnYBa0\n"
    "31mztSukoNEcCjytZjYyet9JZ4vwjm1OzfkBFD3SQFJyJvgz/mMZ3UWYirjhqhNH\n"
    "zGtZp87pnj2DswdTvhpvSAQ1PjXZCc68gBOjKDkyQ11buKZZXyL/iQVrhW7ZT6My\n"
    "c9E2PLbUxtMLuGi/Fkjojkzbg8e4R88iiVJiS1ZS4BiXRmlV3w53/d41v5jR8xUK\n"
    "cXrFcborGlNTriv2yTsnL3nyVBNfNB3RgU36UEPG7BlAc6sHFNrrDlZ0EZ2eUufg\n"
    "/6yqAZpeGUSfFxjgKGsj0kxMLI5XlQ==\n"
    "-----END PUBLIC KEY-----\n";

const productinfo_t kProduct = {
    "v6.8",                  // version text
    "Quillon 6",             // display name
    "quillon6",              // lower-case product id
    "Quillon6",              // compact name
    "Orbelle",               // maker name
    "orbelle.example",       // maker domain
    "com.orbelle.quillon6",  // application id
    "https://orbelle.example/quillon6/notice.json",   // notice document
    "https://orbelle.example/quillon6/appcast.xml",   // update feed
    kUpdatePublicKey,
    "https://orbelle.example/quillon6/docs/",         // documentation
    "https://orbelle.example/quillon6/qrcode/",       // QR-code generator download
    ":/icons/v4/camera.svg",                          // tray icon
    ":/icons/v4/logo.svg",                            // About box logo
    "https://orbelle.example/quillon6/support/",      // support page
    "Quillon 6 is made by Orbelle.\n"
    "Copyright \xc2\xa9 Orbelle. All rights reserved.",  // makers' credit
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
  app_set_selftest_runner(&ob::selftest_main);
  // The self-tests' lines are the run's standard output; the log goes aside.
  if (args_test()) platform_console_to_stderr(true);
  app_set_gui_runner(ob::gui_application_runner());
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
