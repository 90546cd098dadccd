// libFuzzer target for the node network's receive path: any bytes as one
// frame from the wire, into a node network that is up on loopback with its
// grid on a database in a temporary folder. Beyond "no crash and no undefined
// behaviour": a frame is taken exactly when it passes the deep validation and names a
// type the grid handles; no assertion is raised on the way.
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
  // Refused beyond the validation: a type that is neither request, reply nor event.
  const bool valid = msg_cast_deep(bytes.data(), size, false) != nullptr &&
                     msg_type(reinterpret_cast<const msg_t*>(bytes.data())) <= MSGTYPE_Event;
  const bool taken = g.network->receiveFrame(bytes.data(), size);
  if (taken != valid) fuzz_fail(valid ? "a valid frame was refused" : "an invalid frame was taken");
  msg_dispatch(0, TIMEUNIT_Zero);
  return 0;
}
