#pragma once
// A host with one wired interface holding one IPv4 address, as the node
// network's interface seam lists it: for tests, benchmarks and fuzzers that
// run the network on a loopback address of their choice.
#include <vector>

#include "ob/network/network.h"

namespace ob_test {

inline std::vector<ob::NetworkInterfaceInfo> one_interface(const char* name, const char* address) {
  ob::NetworkInterfaceInfo info;
  info.name = name;
  info.mac = "02:00:00:00:00:01";
  info.index = 1;
  ob::NetworkAddressEntry entry;
  entry.address = address;
  info.entries.push_back(entry);
  return {info};
}

}  // namespace ob_test
