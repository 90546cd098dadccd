// Console output and debugger detection on Linux.
#include <atomic>
#include <cstdio>
#include <cstring>

#include "ob/core/core_platform.h"

namespace {
std::atomic<bool> g_to_stderr{false};
}  // namespace

void platform_console_write(const char* text, size_t length) {
  if (text == nullptr || length == 0) return;
  FILE* stream = g_to_stderr.load() ? stderr : stdout;
  std::fwrite(text, 1, length, stream);
  std::fflush(stream);
}

void platform_console_to_stderr(bool on) { g_to_stderr.store(on); }

// A tracer (gdb, strace) shows as a nonzero TracerPid in /proc/self/status.
bool platform_debugger_present() {
  FILE* file = std::fopen("/proc/self/status", "r");
  if (file == nullptr) return false;
  char line[256];
  bool traced = false;
  while (std::fgets(line, sizeof line, file) != nullptr) {
    if (std::strncmp(line, "TracerPid:", 10) == 0) {
      const char* p = line + 10;
      while (*p == ' ' || *p == '\t') ++p;
      traced = *p != '0' && *p != '\0' && *p != '\n';
      break;
    }
  }
  std::fclose(file);
  return traced;
}
