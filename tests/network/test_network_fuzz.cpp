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

}  // namespace
