// libFuzzer target for the dock layer's saved arrangements, which come from
// the UI state file on disk. Beyond "no crash and no undefined behaviour": an
// accepted arrangement, saved again, must restore again.
#include <QApplication>
#include <cstddef>
#include <cstdint>

#include "dockstate_fuzz.h"
#include "fuzz_common.h"

namespace {
// Both live until the process ends: libFuzzer never returns to tear them down.
ob_test::DockStateFuzz* fuzz = nullptr;
}  // namespace

// Qt's font set-up keeps fontconfig's caches for the life of the process (as
// tests/gui/lsan.supp says for the widget tests).
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz_start();
  qputenv("QT_QPA_PLATFORM", "offscreen");
  new QApplication(*argc, *argv);
  fuzz = new ob_test::DockStateFuzz();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string broken = fuzz->round(reinterpret_cast<const char*>(data), size);
  if (!broken.empty()) fuzz_fail(broken.c_str());
  return 0;
}
