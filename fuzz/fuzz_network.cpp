/*
 * Prepares the process-wide network before libFuzzer feeds any input. The initializer makes a
 * temporary folder with a database, then the grid, then the network built on that grid. Both
 * pointers end up in g_network, which fuzz_network() hands out by reference and which holds nulls
 * until then.
 */
#include "fuzz_network.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz_common.h"
#include "ob/core/core_msg_names.h"
#include "ob/db/db_scripts.h"
#include "ob/db/schema_context.h"
#include "ob_test/free_port.h"
#include "ob_test/one_interface.h"

namespace {

fuzznetwork_t g_network;
// The database's folder, removed as libFuzzer ends the run with exit().
std::string* g_folder = nullptr;

std::vector<ob::NetworkInterfaceInfo> interfaces(void*) { return ob_test::one_interface("fuzz0", "127.0.0.1"); }

}  // namespace

fuzznetwork_t& fuzz_network() { return g_network; }

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz_start();
  msg_register_vocabulary();
  // The database's folder is named after the target.
  std::string name = (argc != nullptr && *argc > 0) ? std::string((*argv)[0]) : std::string("fuzz_network");
  // Without a slash rfind gives npos, and adding 1 wraps to 0, so the whole name stays;
  // "/out/fuzz_a" gives "fuzz_a".
  name = name.substr(name.rfind('/') + 1);
  std::string folder = "/tmp/" + name + "_XXXXXX";
  // mkdtemp replaces the X's in place, so folder holds the real path only after this call.
  if (mkdtemp(folder.data()) == nullptr) fuzz_fail("no temporary folder");
  g_folder = new std::string(folder);
  std::atexit([] {
    // With an error code remove_all reports failure without throwing; an exception leaving an exit
    // handler would terminate the process.
    std::error_code ignored;
    std::filesystem::remove_all(*g_folder, ignored);
  });
  const std::string path = folder + "/grid.sqlite";
  ob::SchemaContext schema(false);
  const char* text = nullptr;
  size_t length = 0;
  // The || chain stops at the first failure, so the script runs only on an opened database.
  if (!schema.open(String(path.c_str())) || !db_builtin_script("db_schema.sql", &text, &length) ||
      !schema.connection().execute(std::string(text, length).c_str()))
    fuzz_fail("no database");
  // A Master takes peers of every mode: only the frames and addresses decide.
  fuzznetwork_t& g = g_network;
  g.grid = new grid_t();
  g.grid->options.network_mode = GRIDNETWORKMODE_Master;
  grid_open(*g.grid);
  g.network = new ob::Network(*g.grid);
  g.network->ownVersion = "v6.8";
  g.network->setInterfaceSource(&interfaces, nullptr);
  g.network->settings.enabled = true;
  g.network->settings.port = ob_test::free_port();
  g.network->settings.address = "127.0.0.1";
  g.network->configure();
  if (g.network->status() != ob::NETWORK_Up) fuzz_fail("network not up");
  return 0;
}
