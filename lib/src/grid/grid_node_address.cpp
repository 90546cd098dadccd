// What a computer's row may be made from: an IP address and the node
// network's endpoint at that address. Both come from outside (discovery
// datagrams, peers' messages and records, rows an older run stored).
#include <arpa/inet.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "ob/grid/grid.h"

namespace {

// The address in its one written form; false for anything else (a second
// spelling of an address would make a second row). Only IPv4: the node
// network binds and connects IPv4 endpoints alone, so an IPv6 row could never
// connect and would stay Pending for good; an IPv4-mapped IPv6 address is a
// second spelling of an IPv4 one.
bool parse_address(const string_t& text) {
  const size_t length = string_length(text);
  if (length == 0 || length >= INET_ADDRSTRLEN) return false;
  const std::string address(string_cstr(text), length);
  if (address.find('\0') != std::string::npos) return false;
  unsigned char bytes[sizeof(struct in_addr)] = {};
  char written[INET_ADDRSTRLEN] = {};
  if (inet_pton(AF_INET, address.c_str(), bytes) != 1) return false;
  if (inet_ntop(AF_INET, bytes, written, sizeof(written)) == nullptr || address != written) return false;
  // No computer is found at "any", the broadcast address or a group.
  const uint32_t value = (uint32_t(bytes[0]) << 24) | (uint32_t(bytes[1]) << 16) | (uint32_t(bytes[2]) << 8) | bytes[3];
  return value != 0 && value != 0xffffffffu && (bytes[0] & 0xf0) != 0xe0;
}

}  // namespace

bool grid_node_address_is_valid(const string_t& address) { return parse_address(address); }

bool grid_node_endpoint_is_valid(const string_t& address, const string_t& endpoint) {
  if (!parse_address(address)) return false;
  const std::string prefix = "tcp://" + std::string(string_cstr(address), string_length(address)) + ":";
  const std::string text(string_cstr(endpoint), string_length(endpoint));
  if (text.size() <= prefix.size() || text.compare(0, prefix.size(), prefix) != 0) return false;
  const std::string port = text.substr(prefix.size());
  if (port.size() > 5 || port[0] == '0') return false;
  for (char c : port)
    if (c < '0' || c > '9') return false;
  const long value = std::strtol(port.c_str(), nullptr, 10);
  return value >= 1 && value <= 65535;
}
