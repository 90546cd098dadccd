#pragma once
// The node network the network fuzz targets feed: up on loopback (127.0.0.1),
// its grid a Master on a database in a temporary folder, kept for the whole
// run (the fuzzer never returns to a point where it could be closed).
#include "ob/grid/grid.h"
#include "ob/network/network.h"

struct fuzznetwork_t {
  grid_t* grid = nullptr;
  ob::Network* network = nullptr;
};

// Brings the network up with its database in a new folder /tmp/<name>_XXXXXX;
// fails the run (fuzz_fail) where any step does not.
fuzznetwork_t fuzz_network_up(const char* name);
