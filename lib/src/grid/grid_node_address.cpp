// What a computer's row may be made from: an IP address and the node
// network's endpoint at that address. Both come from outside (discovery
// datagrams, peers' messages and records, rows an older run stored).
#include <arpa/inet.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "ob/grid/grid.h"

namespace {

// The address in its one written form, and its family; false for anything
// else (a second spelling of an address would make a second row).
bool parse_address(const string_t& text, int& family) {
  const size_t length = string_length(text);
  if (length == 0 || length >= INET6_ADDRSTRLEN) return false;
  const std::string address(string_cstr(text), length);
  if (address.find('\0') != std::string::npos) return false;
  unsigned char bytes[sizeof(struct in6_addr)] = {};
  char written[INET6_ADDRSTRLEN] = {};
  for (int f : {AF_INET, AF_INET6}) {
    if (inet_pton(f, address.c_str(), bytes) != 1) continue;
    if (inet_ntop(f, bytes, written, sizeof(written)) == nullptr || address != written) return false;
    // No computer is found at "any", the broadcast address or a group.
    if (f == AF_INET) {
      const uint32_t value = (uint32_t(bytes[0]) << 24) | (uint32_t(bytes[1]) << 16) | (uint32_t(bytes[2]) << 8) | bytes[3];
      if (value == 0 || value == 0xffffffffu || (bytes[0] & 0xf0) == 0xe0) return false;
    } else {
      static const unsigned char any[sizeof(struct in6_addr)] = {};
      if (std::memcmp(bytes, any, sizeof(any)) == 0 || bytes[0] == 0xff) return false;
    }
    family = f;
    return true;
  }
  return false;
}

}  // namespace

bool grid_node_address_is_valid(const string_t& address) {
  int family = 0;
  return parse_address(address, family);
}

bool grid_node_endpoint_is_valid(const string_t& address, const string_t& endpoint) {
  int family = 0;
  if (!parse_address(address, family)) return false;
  const std::string host(string_cstr(address), string_length(address));
  const std::string prefix = family == AF_INET6 ? "tcp://[" + host + "]:" : "tcp://" + host + ":";
  const std::string text(string_cstr(endpoint), string_length(endpoint));
  if (text.size() <= prefix.size() || text.compare(0, prefix.size(), prefix) != 0) return false;
  const std::string port = text.substr(prefix.size());
  if (port.size() > 5 || port[0] == '0') return false;
  for (char c : port)
    if (c < '0' || c > '9') return false;
  const long value = std::strtol(port.c_str(), nullptr, 10);
  return value >= 1 && value <= 65535;
}
