#pragma once
// The application block of the in-process benchmarks: a fresh home (HOME and
// XDG_DATA_HOME), the product set, the log open with Info lines off, and the
// block installed as the process's application context.
#include <stdio.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "ob/app/app_context.h"
#include "ob/core/core_args.h"
#include "ob/core/core_context.h"
#include "ob/core/core_log.h"
#include "ob/core/core_log_file.h"

namespace ob_bench {

// Callers remove the folder when they are done, so a failure must never hand
// back a shared folder such as /tmp.
inline std::string make_home() {
  char pattern[] = "/tmp/ob_bench_app_XXXXXX";
  if (mkdtemp(pattern) == nullptr) {
    std::perror("mkdtemp");
    std::abort();
  }
  return pattern;
}

inline const productinfo_t kProduct = {"v6.8", "Quillon 6", "quillon6", "Quillon6", "Orbelle", "orbelle.example",
                                       "com.orbelle.quillon6"};

// `home` gets the folder, which close_app_block removes.
inline ob::appblock_t* open_app_block(std::string& home) {
  home = make_home();
  ::setenv("HOME", home.c_str(), 1);
  ::setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
  product_info_set(&kProduct);
  static char arg0[] = "bench_app";
  static char* argv[] = {arg0, nullptr};
  args_parse(1, argv);
  context_attach();
  log_open(kProduct.display_name, kProduct.version, 0);
  for (uint8_t c = 0; c < LOGCATEGORY_Count; ++c) log_set_enabled(LOGLEVEL_Info, c, false);
  ob::appblock_t* block = app_context_create(OB_MEMTAG('a', 'p', 'p'), 0);
  app_context_set_block(block);
  return block;
}

inline void close_app_block(ob::appblock_t* block, const std::string& home) {
  app_context_set_block(nullptr);
  app_context_release(block);
  args_reset();
  context_detach();
  std::error_code ec;
  std::filesystem::remove_all(home, ec);
}

}  // namespace ob_bench
