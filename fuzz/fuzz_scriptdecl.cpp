// libFuzzer target for the parameter declaration of a script file, which may
// come from anyone. Beyond "no crash and no undefined behaviour": the
// parameters shown have distinct names, and each value applied as a stored
// value comes back the same.
#include <QApplication>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fuzz_common.h"
#include "ob/app/app_context.h"
#include "scriptdecl_fuzz.h"

namespace {
// All live until the process ends: libFuzzer never returns to tear them down.
ob_test::ScriptDeclFuzz* fuzz = nullptr;
QTemporaryDir* folder = nullptr;
}  // namespace

// Qt's font set-up keeps fontconfig's caches for the life of the process (as
// tests/gui/lsan.supp says for the widget tests).
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz_start();
  qputenv("QT_QPA_PLATFORM", "offscreen");
  new QApplication(*argc, *argv);
  ob::appblock_t* block = app_context_create(OB_MEMTAG('a', 'p', 'p'), 0);
  app_context_set_block(block);
  folder = new QTemporaryDir();
  // libFuzzer ends the run with exit(): the folder goes then, not with every
  // run left in /tmp.
  std::atexit([] { folder->remove(); });
  fuzz = new ob_test::ScriptDeclFuzz(folder->path().toStdString());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string broken = fuzz->round(reinterpret_cast<const char*>(data), size);
  if (!broken.empty()) fuzz_fail(broken.c_str());
  return 0;
}
