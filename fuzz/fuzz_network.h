#pragma once
// The node network the network fuzz targets feed: up on loopback (127.0.0.1),
// its grid a Master on a database in a temporary folder, kept for the whole
// run (the fuzzer never returns to a point where it could be closed).
// Linked into a target, this piece is its LLVMFuzzerInitialize: the network
// is up before the first input, or the run fails (fuzz_fail).
#include "ob/grid/grid.h"
#include "ob/network/network.h"

struct fuzznetwork_t {
  grid_t* grid = nullptr;
  ob::Network* network = nullptr;
};

// The network brought up for this run.
fuzznetwork_t& fuzz_network();
