// libFuzzer target for the node network's receive path: any bytes as one
// frame from the wire, into a node network that is up on loopback with its
// grid on a database in a temporary folder. Beyond "no crash and no undefined
// behaviour": a frame is taken exactly when it passes the deep validation and names a
// type the grid handles; no assertion is raised on the way.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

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

using ob_test::free_port;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz_start();
  msg_register_vocabulary();
  char folder[] = "/tmp/fuzz_netmsg_XXXXXX";
  if (mkdtemp(folder) == nullptr) fuzz_fail("no temporary folder");
  const std::string path = std::string(folder) + "/grid.sqlite";
  ob::SchemaContext schema(false);
  const char* text = nullptr;
  size_t length = 0;
  if (!schema.open(String(path.c_str())) || !db_builtin_script("db_schema.sql", &text, &length) ||
      !schema.connection().execute(std::string(text, length).c_str()))
    fuzz_fail("no database");
  // Kept for the whole run: the fuzzer never returns to a point where they
  // could be closed.
  g_grid = new grid_t();
  g_grid->options.network_mode = GRIDNETWORKMODE_Master;
  grid_open(*g_grid);
  g_network = new ob::Network(*g_grid);
  g_network->ownVersion = "v6.8";
  g_network->setInterfaceSource(&interfaces, nullptr);
  g_network->settings.enabled = true;
  g_network->settings.port = free_port();
  g_network->settings.address = "127.0.0.1";
  g_network->configure();
  if (g_network->status() != ob::NETWORK_Up) fuzz_fail("network not up");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<uint32_t> bytes(size / 4 + 1);
  if (size > 0) std::memcpy(bytes.data(), data, size);
  // Refused beyond the validation: a type that is neither request, reply nor event.
  const bool valid = msg_cast_deep(bytes.data(), size, false) != nullptr &&
                     msg_type(reinterpret_cast<const msg_t*>(bytes.data())) <= MSGTYPE_Event;
  const bool taken = g_network->receiveFrame(bytes.data(), size);
  if (taken != valid) fuzz_fail(valid ? "a valid frame was refused" : "an invalid frame was taken");
  msg_dispatch(0, TIMEUNIT_Zero);
  return 0;
}
