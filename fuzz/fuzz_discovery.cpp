// libFuzzer target for node discovery: any bytes as one discovery datagram,
// into a node network that is up on loopback with its grid on a database in a
// temporary folder. Beyond "no crash and no undefined behaviour": whatever a
// datagram names, every computer the grid knows afterwards has a valid address
// and holds only a tcp endpoint of that address, and no assertion is raised.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "fuzz_common.h"
#include "fuzz_network.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzznetwork_t& g = fuzz_network();
  std::vector<uint32_t> bytes(size / 4 + 1);
  if (size > 0) std::memcpy(bytes.data(), data, size);
  // As the discovery listener hands datagrams over: only those that validate.
  const msg_t* msg = msg_cast_deep(bytes.data(), size, false);
  if (msg == nullptr) return 0;
  const uint64_t before = array_size(g.grid->nodes);
  g.network->handleDiscovery(msg, "127.0.0.2");
  for (uint64_t i = 0; i < array_size(g.grid->nodes); ++i) {
    const gridnode_t* node = *array_at(g.grid->nodes, i);
    if (!node->is_network) continue;
    if (!grid_node_address_is_valid(node->address)) fuzz_fail("a computer was made with an invalid address");
    if (!string_is_empty(node->endpoint) && !grid_node_endpoint_is_valid(node->address, node->endpoint))
      fuzz_fail("a computer holds an endpoint that is not at its address");
  }
  // The registry grows by at most the one computer a datagram names.
  if (array_size(g.grid->nodes) > before + 1) fuzz_fail("one datagram made several computers");
  return 0;
}
