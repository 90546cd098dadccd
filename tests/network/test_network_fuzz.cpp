// Seeded fuzz of the node network's receive path: mutated copies of frames a
// peer sends (pings, replies, events with records, discovery datagrams) go into
// receiveFrame. Nothing may crash, every frame that fails the deep validation
// is refused with exactly one log line, and afterwards the network still takes
// a good frame from its peer.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "net_fixture.h"
#include "ob/core/core_log.h"
#include "ob/core/core_log_limit.h"
#include "ob/db/schema_context.h"
#include "ob_test/byte_mutations.h"
#include "ob_test/log_capture.h"
#include "ob_test/seeded_random.h"
#include "ob_test/fuzz_cases.h"

namespace {

using namespace net_test;

std::vector<uint8_t> bytes_of(const Words& w) {
  const msg_t* m = grid_test::as_msg(w);
  const auto* p = reinterpret_cast<const uint8_t*>(m);
  return std::vector<uint8_t>(p, p + msg_num_bytes(m));
}

// Frames of the kinds a peer sends; every one passes the filter unmutated.
std::vector<std::vector<uint8_t>> seeds(const std::string& endpoint) {
  std::vector<std::vector<uint8_t>> out;
  PeerMsg ping;
  ping.endpoint = endpoint;
  ping.mode = "Master";
  out.push_back(bytes_of(build_peer(ping)));
  PeerMsg discovery = ping;
  discovery.id = GRIDMSG_NetworkDiscovery;
  discovery.type = MSGTYPE_Event;
  out.push_back(bytes_of(build_peer(discovery)));
  Words nested = grid_test::build(GRIDMSG_NodeUpdated, MSGTYPE_Event, [&](msgbuilder_t& b) {
    return msgbuilder_add_cstr(b, GRIDPARAM_NetworkAddress, "127.0.0.2") &&
           msgbuilder_add_cstr(b, GRIDPARAM_NetworkEndpoint, endpoint.c_str()) &&
           msgbuilder_add_cstr(b, GRIDPARAM_NetworkMode, "Master") &&
           msgbuilder_add_cstr(b, GRIDPARAM_NetworkVersion, "v6.8") &&
           msgbuilder_begin(b, GRIDPARAM_NodeInfo, MSGDATATYPE_Object) &&
           msgbuilder_add_cstr(b, GRIDPARAM_NodeKey, "127.0.0.2") && msgbuilder_add_cstr(b, GRIDPARAM_NodeName, "peer") &&
           msgbuilder_begin(b, GRIDPARAM_NodeKeys, MSGDATATYPE_Array) && msgbuilder_add_u32(b, 0, 7) &&
           msgbuilder_add_cstr(b, 0, "x") && msgbuilder_end(b, nullptr) && msgbuilder_end(b, nullptr) &&
           msgbuilder_add(b, GRIDPARAM_CustomText, MSGDATATYPE_Raw, 3, 1, "\x01\x02\x03");
  });
  out.push_back(bytes_of(nested));
  return out;
}

TEST_F(NetTest, MutatedFramesAreRefusedOrFilteredAndNeverCrash) {
  up();
  // A Slave takes only Masters: mutated addresses that still parse stay out of
  // the registry unless the mode survives too.
  grid_->options.network_mode = GRIDNETWORKMODE_Slave;
  const std::string endpoint = peer_endpoint("127.0.0.2");
  const std::vector<std::vector<uint8_t>> base = seeds(endpoint);
  for (const auto& s : base) {
    std::vector<uint32_t> w((s.size() + 3) / 4);
    std::memcpy(w.data(), s.data(), s.size());
    ASSERT_TRUE(net_->receiveFrame(w.data(), s.size()));
  }
  ASSERT_NE(node("127.0.0.2"), nullptr);
  // The libFuzzer target's seeds (fuzz/corpus/fuzz_netmsg) are these frames.
  if (const char* dir = getenv("NET_FUZZ_WRITE_SEEDS")) {
    for (size_t i = 0; i < base.size(); ++i) {
      FILE* f = fopen((std::string(dir) + "/seed_" + std::to_string(i)).c_str(), "wb");
      ASSERT_NE(f, nullptr);
      fwrite(base[i].data(), 1, base[i].size(), f);
      fclose(f);
    }
  }

  ob_test::SeededRandom rng(0x6e657431u);
  const int kCases = getenv("NET_FUZZ_CASES") ? atoi(getenv("NET_FUZZ_CASES")) : int(ob_test::fuzz_cases(100000));
  constexpr int kLogged = 3000;  // cases whose log lines are counted
  int refused = 0, passed = 0;
  auto log = std::make_unique<ob_test::LogCapture>();
  bool checking_lines = true;
  std::vector<uint32_t> bytes;
  for (int i = 0; i < kCases; ++i) {
    if (i == kLogged) {
      // The rest runs without log lines (assertions are still caught): the
      // counts below are checked.
      checking_lines = false;
      for (uint32_t level : {LOGLEVEL_Info, LOGLEVEL_Warning, LOGLEVEL_Error}) {
        log_set_enabled(level, LOGCATEGORY_Network, false);
        log_set_enabled(level, LOGCATEGORY_Message, false);
        log_set_enabled(level, LOGCATEGORY_Camera, false);
      }
    }
    std::vector<uint8_t> b = base[rng.below(uint32_t(base.size()))];
    ob_test::mutate_rounds(rng, b, [](ob_test::SeededRandom& r, std::vector<uint8_t>& bytes) {
      // Offsets and sizes: zero, small, just past the end, huge.
      const uint32_t values[] = {0u, 4u, 16u, uint32_t(bytes.size()), uint32_t(bytes.size()) + 4, 0x7fffffffu,
                                 0xfffffff0u, r.next()};
      const uint32_t at = (r.below(uint32_t(bytes.size()) - 3)) & ~3u;
      const uint32_t v = values[r.below(8)];
      std::memcpy(bytes.data() + at, &v, 4);
    });
    bytes.assign((b.size() + 3) / 4 + 1, 0);
    if (!b.empty()) std::memcpy(bytes.data(), b.data(), b.size());
    // Refused beyond the validation: a type that is neither request, reply nor event.
    const bool deep_ok = msg_cast_deep(bytes.data(), b.size(), false) != nullptr &&
                         msg_type(reinterpret_cast<const msg_t*>(bytes.data())) <= MSGTYPE_Event;
    if (checking_lines) log->clear();
    const bool taken = net_->receiveFrame(bytes.data(), b.size());
    ASSERT_EQ(taken, deep_ok) << "case " << i;
    ASSERT_TRUE(log->asserts().empty()) << "case " << i << ": " << log->asserts()[0];
    if (checking_lines) {
      ASSERT_EQ(log->count_containing("corrupt data detected from node: "), deep_ok ? 0u : 1u) << "case " << i;
    }
    (taken ? passed : refused) += 1;
  }
  for (uint32_t level : {LOGLEVEL_Info, LOGLEVEL_Warning, LOGLEVEL_Error}) {
    log_set_enabled(level, LOGCATEGORY_Network, true);
    log_set_enabled(level, LOGCATEGORY_Message, true);
    log_set_enabled(level, LOGCATEGORY_Camera, true);
  }
  EXPECT_GT(refused, kCases / 10);
  EXPECT_GT(passed, kCases / 20);

  // Still working: a good ping from the peer reaches the grid.
  PeerMsg ping;
  ping.endpoint = endpoint;
  ping.mode = "Master";
  gridnode_t* peer = node("127.0.0.2");
  ASSERT_NE(peer, nullptr);
  const int32_t before = peer->bytes_received;
  ASSERT_TRUE(frame(ping));
  ASSERT_NE(peer->connection, nullptr);
  EXPECT_GT(peer->bytes_received, before);
}

// Seeded fuzz of the discovery parser: a peer's datagram with bits flipped
// (in its texts above all, where a flip still validates) goes to
// handleDiscovery. Whatever comes through, every computer made has a valid
// address, and every endpoint a node holds is a tcp endpoint of that address.
TEST_F(NetTest, FlippedDiscoveryDatagramsMakeOnlyComputersWithValidAddresses) {
  up();
  grid_->options.network_mode = GRIDNETWORKMODE_Master;
  PeerMsg seed;
  seed.id = GRIDMSG_NetworkDiscovery;
  seed.type = MSGTYPE_Event;
  seed.flags = MSGFLAG_Untracked;
  seed.endpoint = peer_endpoint("127.0.0.2");
  seed.mode = "Master";
  const std::vector<uint8_t> base = bytes_of(build_peer(seed));
  if (const char* dir = getenv("NET_FUZZ_WRITE_SEEDS")) {
    FILE* f = fopen((std::string(dir) + "/discovery_seed_0").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    fwrite(base.data(), 1, base.size(), f);
    fclose(f);
  }
  for (uint32_t level : {LOGLEVEL_Info, LOGLEVEL_Warning, LOGLEVEL_Error})
    log_set_enabled(level, LOGCATEGORY_Network, false);
  ob_test::LogCapture log;
  ob_test::SeededRandom rng(0x64697363u);
  const int kCases = int(ob_test::fuzz_cases(20000));
  int handled = 0;
  std::vector<uint32_t> words;
  for (int i = 0; i < kCases; ++i) {
    std::vector<uint8_t> b = base;
    if (rng.below(4) == 0) {
      ob_test::mutate_rounds(rng, b, [](ob_test::SeededRandom& r, std::vector<uint8_t>& bytes) {
        bytes[r.below(uint32_t(bytes.size()))] = uint8_t(r.next());
      });
    } else {
      // Flips past the header: in the values and their texts.
      const uint32_t flips = 1 + rng.below(3);
      for (uint32_t f = 0; f < flips; ++f)
        b[sizeof(msg_t) + rng.below(uint32_t(b.size() - sizeof(msg_t)))] ^= uint8_t(1u << rng.below(8));
    }
    words.assign((b.size() + 3) / 4 + 1, 0);
    if (!b.empty()) std::memcpy(words.data(), b.data(), b.size());
    const msg_t* msg = msg_cast_deep(words.data(), b.size(), false);
    if (msg == nullptr) continue;
    net_->handleDiscovery(msg, "127.0.0.2");
    ++handled;
    ASSERT_TRUE(log.asserts().empty()) << "case " << i << ": " << log.asserts()[0];
  }
  for (uint32_t level : {LOGLEVEL_Info, LOGLEVEL_Warning, LOGLEVEL_Error})
    log_set_enabled(level, LOGCATEGORY_Network, true);
  EXPECT_GT(handled, kCases / 5);
  ASSERT_NE(node("127.0.0.2"), nullptr);
  int bad = 0;
  for (uint64_t i = 0; i < array_size(grid_->nodes); ++i) {
    const gridnode_t* n = *array_at(grid_->nodes, i);
    if (!n->is_network) continue;
    if (!grid_node_address_is_valid(n->address) ||
        (!string_is_empty(n->endpoint) && !grid_node_endpoint_is_valid(n->address, n->endpoint))) {
      ++bad;
      ADD_FAILURE() << "node " << log_cut(n->address).c_str() << " at " << log_cut(n->endpoint).c_str();
    }
  }
  EXPECT_EQ(bad, 0);
  ob::SchemaContext schema(true);
  for (const auto& [id, address] : schema.findNodeIdsWithAddress())
    if (id.value != grid_local_node_id(*grid_)) EXPECT_TRUE(grid_node_address_is_valid(address)) << log_cut(address).c_str();
}

}  // namespace
