// The first Ethernet adapter's hardware address on Linux, from /sys/class/net.
#include <dirent.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "ob/core/core_platform.h"

namespace {

// Guards the flag and the six bytes together, so a reader never copies an address that is half
// replaced.
std::mutex g_override_mutex;
bool g_override_set = false;
uint8_t g_override[6] = {};

// Reads at most 127 characters of the first line. The line end is stripped so that "1\n" compares
// equal to "1" in scan_adapters.
bool read_line(const std::string& path, std::string* out) {
  FILE* file = std::fopen(path.c_str(), "r");
  if (file == nullptr) return false;
  char line[128];
  const bool ok = std::fgets(line, sizeof line, file) != nullptr;
  std::fclose(file);
  if (!ok) return false;
  *out = line;
  while (!out->empty() && (out->back() == '\n' || out->back() == '\r' || out->back() == ' ')) out->pop_back();
  return true;
}

bool parse_address(const std::string& text, uint8_t address[6]) {
  unsigned int b[6];
  char tail = 0;
  // The extra %c catches longer input: "02:00:00:00:00:01:05" converts seven items, not six, and
  // is refused.
  if (std::sscanf(text.c_str(), "%2x:%2x:%2x:%2x:%2x:%2x%c", &b[0], &b[1], &b[2], &b[3], &b[4], &b[5], &tail) != 6) {
    return false;
  }
  bool nonzero = false;
  for (int i = 0; i < 6; ++i) {
    address[i] = uint8_t(b[i]);
    nonzero = nonzero || b[i] != 0;
  }
  // An address of all zeros counts as none, though the output has been written by then.
  return nonzero;
}

bool scan_adapters(uint8_t address[6]) {
  DIR* dir = opendir("/sys/class/net");
  if (dir == nullptr) return false;
  std::vector<std::string> names;
  while (const dirent* entry = readdir(dir)) {
    if (entry->d_name[0] == '.') continue;
    names.emplace_back(entry->d_name);
  }
  closedir(dir);
  // Directory order is arbitrary; sorted names give the same adapter every run.
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) {
    if (name == "lo") continue;
    const std::string base = "/sys/class/net/" + name;
    std::string type;
    if (!read_line(base + "/type", &type) || type != "1") continue;  // ARPHRD_ETHER
    std::string text;
    uint8_t found[6];
    // Parsing goes into a local buffer, so a rejected adapter leaves the caller's address
    // untouched.
    if (!read_line(base + "/address", &text) || !parse_address(text, found)) continue;
    std::memcpy(address, found, 6);
    return true;
  }
  return false;
}

// Scanned once per process: every new photo takes a UUID, and listing the
// adapters costs tens of microseconds.
struct AdapterScan {
  uint8_t address[6] = {};
  bool found = false;
  AdapterScan() { found = scan_adapters(address); }
};

}  // namespace

bool platform_adapter_address(uint8_t address[6]) {
  {
    // The lock covers only the override and is released before the scan, which may be slow.
    std::lock_guard<std::mutex> guard(g_override_mutex);
    if (g_override_set) {
      std::memcpy(address, g_override, 6);
      return true;
    }
  }
  // The first call without an override runs the scan, and concurrent callers wait for it. A failed
  // scan is kept too, so an adapter that appears later is not noticed by this process.
  static const AdapterScan scan;
  if (scan.found) std::memcpy(address, scan.address, 6);
  return scan.found;
}

// Null removes the override, and later calls return the scan result again. Otherwise six bytes are
// copied, so the caller keeps its buffer.
void platform_set_adapter_address_override(const uint8_t* address) {
  std::lock_guard<std::mutex> guard(g_override_mutex);
  g_override_set = address != nullptr;
  if (address != nullptr) std::memcpy(g_override, address, 6);
}
