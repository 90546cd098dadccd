// libFuzzer target for node discovery: any bytes as one discovery datagram,
// into a node network that is up on loopback with its grid on a database in a
// temporary folder. Beyond "no crash and no undefined behaviour": whatever a
// datagram names, every computer the grid knows afterwards has a valid address
// and holds only a tcp endpoint of that address, and no assertion is raised.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "ob_test/free_port.h"
#include "ob_test/one_interface.h"
#include "fuzz_common.h"
#include "ob/core/core_msg_names.h"
#include "ob/db/db_scripts.h"
#include "ob/db/schema_context.h"
#include "ob/grid/grid.h"
#include "ob/network/network.h"

namespace {

grid_t* g_grid = nullptr;
ob::Network* g_network = nullptr;

std::vector<ob::NetworkInterfaceInfo> interfaces(void*) { return ob_test::one_interface("fuzz0", "127.0.0.1"); }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz_start();
  msg_register_vocabulary();
  char folder[] = "/tmp/fuzz_discovery_XXXXXX";
  if (mkdtemp(folder) == nullptr) fuzz_fail("no temporary folder");
  const std::string path = std::string(folder) + "/grid.sqlite";
  ob::SchemaContext schema(false);
  const char* text = nullptr;
  size_t length = 0;
  if (!schema.open(String(path.c_str())) || !db_builtin_script("db_schema.sql", &text, &length) ||
      !schema.connection().execute(std::string(text, length).c_str()))
    fuzz_fail("no database");
  // Kept for the whole run: the fuzzer never returns to a point where they
  // could be closed. A Master takes peers of every mode: only the addresses decide.
  g_grid = new grid_t();
  g_grid->options.network_mode = GRIDNETWORKMODE_Master;
  grid_open(*g_grid);
  g_network = new ob::Network(*g_grid);
  g_network->ownVersion = "v6.8";
  g_network->setInterfaceSource(&interfaces, nullptr);
  g_network->settings.enabled = true;
  g_network->settings.port = ob_test::free_port();
  g_network->settings.address = "127.0.0.1";
  g_network->configure();
  if (g_network->status() != ob::NETWORK_Up) fuzz_fail("network not up");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<uint32_t> bytes(size / 4 + 1);
  if (size > 0) std::memcpy(bytes.data(), data, size);
  // As the discovery listener hands datagrams over: only those that validate.
  const msg_t* msg = msg_cast_deep(bytes.data(), size, false);
  if (msg == nullptr) return 0;
  const uint64_t before = array_size(g_grid->nodes);
  g_network->handleDiscovery(msg, "127.0.0.2");
  for (uint64_t i = 0; i < array_size(g_grid->nodes); ++i) {
    const gridnode_t* node = *array_at(g_grid->nodes, i);
    if (!node->is_network) continue;
    if (!grid_node_address_is_valid(node->address)) fuzz_fail("a computer was made with an invalid address");
    if (!string_is_empty(node->endpoint) && !grid_node_endpoint_is_valid(node->address, node->endpoint))
      fuzz_fail("a computer holds an endpoint that is not at its address");
  }
  // The registry grows by at most the one computer a datagram names.
  if (array_size(g_grid->nodes) > before + 1) fuzz_fail("one datagram made several computers");
  return 0;
}
