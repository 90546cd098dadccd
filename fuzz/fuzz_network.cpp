#include "fuzz_network.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz_common.h"
#include "ob/core/core_msg_names.h"
#include "ob/db/db_scripts.h"
#include "ob/db/schema_context.h"
#include "ob_test/free_port.h"
#include "ob_test/one_interface.h"

namespace {

std::vector<ob::NetworkInterfaceInfo> interfaces(void*) { return ob_test::one_interface("fuzz0", "127.0.0.1"); }

}  // namespace

fuzznetwork_t fuzz_network_up(const char* name) {
  fuzz_start();
  msg_register_vocabulary();
  std::string folder = std::string("/tmp/") + name + "_XXXXXX";
  if (mkdtemp(folder.data()) == nullptr) fuzz_fail("no temporary folder");
  const std::string path = folder + "/grid.sqlite";
  ob::SchemaContext schema(false);
  const char* text = nullptr;
  size_t length = 0;
  if (!schema.open(String(path.c_str())) || !db_builtin_script("db_schema.sql", &text, &length) ||
      !schema.connection().execute(std::string(text, length).c_str()))
    fuzz_fail("no database");
  // A Master takes peers of every mode: only the frames and addresses decide.
  fuzznetwork_t out;
  out.grid = new grid_t();
  out.grid->options.network_mode = GRIDNETWORKMODE_Master;
  grid_open(*out.grid);
  out.network = new ob::Network(*out.grid);
  out.network->ownVersion = "v6.8";
  out.network->setInterfaceSource(&interfaces, nullptr);
  out.network->settings.enabled = true;
  out.network->settings.port = ob_test::free_port();
  out.network->settings.address = "127.0.0.1";
  out.network->configure();
  if (out.network->status() != ob::NETWORK_Up) fuzz_fail("network not up");
  return out;
}
