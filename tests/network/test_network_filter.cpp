// The filter every frame from the network passes before the grid sees it:
// validation, address fields, version, mode, rogue senders and sessions; and
// the mode matrix for discovery datagrams and messages.
#include <gtest/gtest.h>

#include <cstring>

#include "net_fixture.h"
#include "ob_test/log_capture.h"

namespace {

using namespace net_test;

// Feeds hand-built peer messages through the network's receive path and its discovery entry, then
// checks what got through. Each test calls up() first, since it creates the grid, the network and
// the local node the checks use. A PeerMsg starts from usable defaults and is changed field by
// field, then frame() or handleDiscovery() takes it in. The outcome is read from the node list, a
// node's connection, session and received bytes, and the captured log lines. Many tests run a
// table of cases against one peer, so state left by one row carries over to the next.
TEST_F(NetTest, MessagesThatLackAnAddressFieldOrComeFromAnotherMajorVersionAreDropped) {
  up();
  ob_test::LogCapture log;
  PeerMsg no_endpoint;
  frame(no_endpoint);
  EXPECT_EQ(log.count_containing("incoming message does not contain node address:\n"), 1u);
  EXPECT_EQ(node("127.0.0.2"), nullptr);

  PeerMsg old;
  old.address = "127.0.0.5";
  old.endpoint = peer_endpoint("127.0.0.5");
  old.version = "v5.2";
  frame(old);
  frame(old);  // reported once per endpoint while the network stays open
  const std::string line = "ignoring v5 GRID node at: " + old.endpoint + " (incompatible version v5.2)";
  EXPECT_EQ(log.count(line), 1u);
  EXPECT_EQ(node("127.0.0.5"), nullptr);

  // Gets an endpoint of its own, because the once-per-endpoint rule could otherwise hide its line.
  PeerMsg unknown = old;
  unknown.version = nullptr;
  unknown.address = "127.0.0.6";
  unknown.endpoint = peer_endpoint("127.0.0.6");
  frame(unknown);
  EXPECT_EQ(log.count("ignoring GRID node at: " + unknown.endpoint + " (version unknown)"), 1u);

  // A reopened network reports the endpoint again.
  net_->close();
  reopen([&] { net_->configure(); });
  frame(old);
  // The capture was not cleared, so this is the one line from before the reopening plus one new
  // one.
  EXPECT_EQ(log.count(line), 2u);

  // Same major, other minor: accepted and connected.
  PeerMsg minor = old;
  // The local version is v6.8: v6.3 shares the major 6 and passes, where v5.2 did not.
  minor.version = "v6.3";
  minor.address = "127.0.0.7";
  minor.endpoint = peer_endpoint("127.0.0.7");
  frame(minor);
  ASSERT_NE(node("127.0.0.7"), nullptr);
  EXPECT_NE(node("127.0.0.7")->connection, nullptr);
}

TEST_F(NetTest, AMessageClaimingThisComputersAddressIsDroppedAsRogue) {
  up();
  ob_test::LogCapture log;
  PeerMsg rogue;
  rogue.address = "127.0.0.1";
  rogue.endpoint = peer_endpoint("127.0.0.1");
  // An unchanged byte count shows that the message was dropped before it was credited to the local
  // node.
  const int32_t before = grid_->local_node->bytes_received;
  frame(rogue);
  EXPECT_EQ(log.count("ignoring rogue NetworkPing Request from 127.0.0.1 (" + rogue.endpoint + " P2P)"), 1u);
  EXPECT_EQ(grid_->local_node->bytes_received, before);
}

// The handshake and the stale filter, step by step against one peer: what
// reaches the grid shows in the node's received-byte count.
TEST_F(NetTest, SessionsAreEstablishedByTheFirstMatchingMessageAndOlderOnesAreStale) {
  up();
  ob_test::LogCapture log;
  PeerMsg ping;
  ping.endpoint = peer_endpoint("127.0.0.2");
  ping.src_session = 40;
  ping.dst_session = 0;
  ASSERT_TRUE(frame(ping));  // a ping passes whatever its destination session
  gridnode_t* peer = node("127.0.0.2");
  ASSERT_NE(peer, nullptr);
  ASSERT_NE(peer->connection, nullptr);
  // Our own session number belongs to the socket made for this peer, so it can be read only after
  // the ping has connected it.
  const uint32_t local = msgsocket_session(peer->socket);
  ASSERT_NE(local, 0u);
  EXPECT_GT(peer->bytes_received, 0);
  // The ping named destination session 0, not ours, so the peer's session 40 is not adopted yet.
  EXPECT_EQ(peer->dst_session, 0u);

  struct Case {
    const char* what;
    uint16_t id;
    uint8_t type;
    uint32_t src, dst;
    bool delivered;
    uint32_t peer_session_after;
  };
  // Any value other than the current session would do; local is not 0, so this does not wrap.
  const uint32_t older = local - 1;
  // The order of the rows matters. The peer's session starts at 0, the first reply that names our
  // session raises it to 40, and the stale rows leave it there. Source session 41 then replaces
  // it, and 40 replaces that again, as only a difference counts and not which number is larger. A
  // ping request gets through even with an older destination session.
  const Case cases[] = {
      {"event before the session is known", GRIDMSG_NodeUpdated, MSGTYPE_Event, 40, 0, false, 0},
      {"reply to our session: establishes 40", GRIDMSG_NetworkPing, MSGTYPE_Reply, 40, local, true, 40},
      {"event in the session", GRIDMSG_NodeUpdated, MSGTYPE_Event, 40, local, true, 40},
      {"reply for an earlier session of ours", GRIDMSG_NetworkPing, MSGTYPE_Reply, 40, older, false, 40},
      {"request for an earlier session of ours", GRIDMSG_Synchronise, MSGTYPE_Request, 40, older, false, 40},
      {"ping request for an earlier session", GRIDMSG_NetworkPing, MSGTYPE_Request, 40, older, true, 40},
      {"peer restarted: new source session", GRIDMSG_NetworkPing, MSGTYPE_Reply, 41, local, true, 41},
      {"source session changes back: taken as new again", GRIDMSG_NodeUpdated, MSGTYPE_Event, 40, local, true, 40},
  };
  for (const Case& c : cases) {
    PeerMsg m = ping;
    m.id = c.id;
    m.type = c.type;
    m.src_session = c.src;
    m.dst_session = c.dst;
    m.flags = MSGFLAG_Untracked;
    const int32_t before = peer->bytes_received;
    // Cleared for each row, so the stale count below belongs to this message alone.
    log.clear();
    frame(m);
    EXPECT_EQ(peer->bytes_received > before, c.delivered) << c.what;
    EXPECT_EQ(peer->dst_session, c.peer_session_after) << c.what;
    EXPECT_EQ(log.count_containing("ignoring stale"), c.delivered ? 0u : 1u) << c.what;
  }
}

TEST_F(NetTest, ANewPeerSessionDiscardsThePendingRequestsAndIsLoggedOnce) {
  up();
  PeerMsg ping;
  ping.endpoint = peer_endpoint("127.0.0.2");
  frame(ping);
  gridnode_t* peer = node("127.0.0.2");
  ASSERT_NE(peer, nullptr);
  const uint32_t local = msgsocket_session(peer->socket);
  // Put into the queue by hand, so that there is exactly one request to discard when the session
  // changes.
  gridpending_t pending{};
  msg_init(&pending.request);
  pending.request.msg_id = GRIDMSG_Synchronise;
  pending.request.seq_num = 9;
  array_push(peer->pending_requests, pending);

  ob_test::LogCapture log;
  // An event that names our session is enough to establish the peer's: it goes from 0 to 7. The
  // second copy carries the same 7, so it changes nothing and logs nothing.
  PeerMsg first = ping;
  first.type = MSGTYPE_Event;
  first.id = GRIDMSG_NodeUpdated;
  first.src_session = 7;
  first.dst_session = local;
  frame(first);
  frame(first);
  const std::string established =
      "established new node session: 7 -> " + std::to_string(local) + ", " + ping.endpoint + " ()";
  EXPECT_EQ(log.count(established), 1u);
  EXPECT_EQ(log.count("discarding 1 pending GRID request(s)"), 1u);
  EXPECT_EQ(array_size(peer->pending_requests), 0u);
}

TEST_F(NetTest, RefusedBytesAreLoggedOnceAndDropAConnectedPeerOnlyWhenTheyNameIt) {
  up();
  PeerMsg hello;
  hello.endpoint = peer_endpoint("127.0.0.2");
  frame(hello);
  gridnode_t* peer = node("127.0.0.2");
  ASSERT_NE(peer, nullptr);
  ASSERT_NE(peer->connection, nullptr);

  // The root's last child (the timestamp) is made to point outside the
  // message; the address fields before it stay readable.
  auto corrupt = [](Words w, uint32_t bogus) {
    // Works on the lambda's own copy of the words, which is why the const_cast below may write to
    // it.
    msg_t* m = reinterpret_cast<msg_t*>(w.data());
    const msgdata_t* root = msg_data(m);
    const msgdata_t* last = nullptr;
    // msgdata_next with nullptr gives the first child and returns null after the last, so `last`
    // ends on the final child.
    for (const msgdata_t* c = msgdata_next(root, nullptr); c != nullptr; c = msgdata_next(root, c)) last = c;
    const_cast<msgdata_t*>(last)->base_offset = bogus;
    return w;
  };
  struct Case {
    const char* what;
    std::string address, endpoint;
    bool header_ok;
    std::string logged;
    bool dropped;
  };
  const std::string ep = peer_endpoint("127.0.0.2");
  const Case cases[] = {
      {"names another endpoint of the peer", "127.0.0.2", peer_endpoint("127.0.0.9"), true,
       "corrupt data detected from node: " + peer_endpoint("127.0.0.9"), false},
      {"names an unknown node", "127.0.0.8", peer_endpoint("127.0.0.8"), true,
       "corrupt data detected from node: " + peer_endpoint("127.0.0.8"), false},
      {"not a message at all", "127.0.0.2", ep, false, "", false},
      {"names the peer at its endpoint", "127.0.0.2", ep, true, "corrupt data detected from node: " + ep, true},
  };
  for (const Case& c : cases) {
    PeerMsg m = hello;
    m.address = c.address;
    m.endpoint = c.endpoint;
    Words w = corrupt(build_peer(m), 0x7ffffff0u);
    // Without the marker the address fields are not used either, so the log line gives the size in
    // place of an endpoint.
    if (!c.header_ok) w[0] = 0;  // marker gone
    ob_test::LogCapture log;
    EXPECT_FALSE(frame(w)) << c.what;
    if (c.header_ok) {
      EXPECT_EQ(log.count(c.logged), 1u) << c.what;
    } else {
      // Words are four bytes each: 16 words would be reported as 64 bytes.
      EXPECT_EQ(log.count("corrupt data detected from node: " + std::to_string(w.size() * 4) + " bytes"), 1u)
          << c.what;
    }
    // Counts by the common prefix, so a second line with other wording after it would show up too.
    EXPECT_EQ(log.count_containing("corrupt data detected"), 1u) << c.what;
    EXPECT_EQ(peer->connection == nullptr, c.dropped) << c.what;
  }
  EXPECT_EQ(node("127.0.0.8"), nullptr);
}

// The header words a reader does not look at in full: the id's upper half and
// the type's upper bytes, and a type nobody handles.
TEST_F(NetTest, HeaderWordsAreTakenAsReadersSeeThemAndUnknownTypesAreRefused) {
  up();
  PeerMsg hello;
  hello.endpoint = peer_endpoint("127.0.0.2");
  frame(hello);
  gridnode_t* peer = node("127.0.0.2");
  ASSERT_NE(peer, nullptr);
  struct Case {
    const char* what;
    uint32_t id_word, type_word;
    bool taken;
  };
  // Only the low half of the id and the low byte of the type count: 0x00ff0000 | MSGTYPE_Request
  // is still a request. Types 3 and 0xff are wrong in the low byte itself.
  const Case cases[] = {
      {"id with its upper half set", 0x21000000u | GRIDMSG_NetworkPing, MSGTYPE_Request, true},
      {"type with upper bytes set", GRIDMSG_NetworkPing, 0x00ff0000u | MSGTYPE_Request, true},
      {"type 3", GRIDMSG_NetworkPing, 3, false},
      {"type 0xff", GRIDMSG_NodeUpdated, 0xff, false},
  };
  for (const Case& c : cases) {
    Words w = build_peer(hello);
    msg_t* m = reinterpret_cast<msg_t*>(w.data());
    // Written as whole words after the build, since PeerMsg is given only plain ids and types
    // elsewhere.
    m->msg_id = c.id_word;
    m->msg_type = c.type_word;
    ob_test::LogCapture log;
    const int32_t before = peer->bytes_received;
    EXPECT_EQ(frame(w), c.taken) << c.what;
    EXPECT_EQ(peer->bytes_received > before, c.taken) << c.what;
    // An unknown type has to be refused without setting off an assert in the code behind the
    // filter.
    EXPECT_TRUE(log.asserts().empty()) << c.what << ": " << (log.asserts().empty() ? "" : log.asserts()[0]);
    EXPECT_EQ(log.count("corrupt data detected from node: " + hello.endpoint), c.taken ? 0u : 1u) << c.what;
  }
}

// Who accepts whom: a Master everybody, a P2P node P2P and Master peers (and
// peers that name no mode), a Slave only Masters.
TEST_F(NetTest, ModeMatrixDecidesWhichPeersAreCreatedAndConnected) {
  up();
  const uint8_t local_modes[] = {GRIDNETWORKMODE_P2P, GRIDNETWORKMODE_Master, GRIDNETWORKMODE_Slave};
  const char* peer_modes[] = {"P2P", "Master", "Slave", nullptr};
  // Rows follow local_modes and columns follow peer_modes; the last column is the peer that names
  // no mode. Reordering one array means reordering the table.
  const bool accepts[3][4] = {
      {true, true, false, true},   // P2P
      {true, true, true, true},    // Master
      {false, true, false, false}, // Slave
  };
  int host = 10;
  for (int l = 0; l < 3; ++l) {
    grid_->options.network_mode = local_modes[l];
    for (int p = 0; p < 4; ++p) {
      // Both ways in must give the same answer, so one table serves for discovery and for
      // messages.
      for (bool discovery : {false, true}) {
        const std::string address = "127.0.1." + std::to_string(host++);
        PeerMsg m;
        m.address = address;
        m.endpoint = peer_endpoint(address.c_str());
        m.mode = peer_modes[p];
        m.id = discovery ? GRIDMSG_NetworkDiscovery : GRIDMSG_NetworkPing;
        m.type = discovery ? MSGTYPE_Event : MSGTYPE_Request;
        Words w = build_peer(m);
        if (discovery) {
          net_->handleDiscovery(grid_test::as_msg(w));
        } else {
          frame(w);
        }
        gridnode_t* n = node(address.c_str());
        // A refused peer may have no node or one without a connection; both count as not
        // connected.
        const bool connected = n != nullptr && n->connection != nullptr;
        EXPECT_EQ(connected, accepts[l][p]) << "local " << NetworkMode_to_string(local_modes[l]).cstr << " peer "
                                            << (peer_modes[p] ? peer_modes[p] : "(none)")
                                            << (discovery ? " discovery" : " message");
      }
    }
  }
}

TEST_F(NetTest, DiscoveryOfOwnDatagramNeverConnectsAndMinorMismatchIsReported) {
  up();
  ob_test::LogCapture log;
  PeerMsg own;
  own.id = GRIDMSG_NetworkDiscovery;
  own.type = MSGTYPE_Event;
  own.address = "127.0.0.1";
  own.endpoint = peer_endpoint("127.0.0.1");
  Words w = build_peer(own);
  net_->handleDiscovery(grid_test::as_msg(w));
  EXPECT_EQ(grid_->local_node->connection, nullptr);
  // Hearing our own address in our own datagram must not be reported as an address clash.
  EXPECT_EQ(log.count_containing("clashes"), 0u);

  PeerMsg other = own;
  other.address = "127.0.0.3";
  other.endpoint = peer_endpoint("127.0.0.3");
  other.version = "v6.9";
  w = build_peer(other);
  net_->handleDiscovery(grid_test::as_msg(w));
  // The second copy adds no log line but still counts as a discovery, hence 1 and 1 below against
  // num_discoveries 2.
  net_->handleDiscovery(grid_test::as_msg(w));
  EXPECT_EQ(log.count("discovered GRID node at: " + other.endpoint + " (version v6.9)"), 1u);
  EXPECT_EQ(log.count("GRID node version mismatch for: " + other.endpoint + " - v6.9 (expected v6.8)"), 1u);
  ASSERT_NE(node("127.0.0.3"), nullptr);
  // A different minor version is only reported; the peer is connected all the same.
  EXPECT_NE(node("127.0.0.3")->connection, nullptr);
  EXPECT_EQ(node("127.0.0.3")->num_discoveries, 2);
}

// Damaged copies of a peer's datagram or message (bit flips in the address
// or the endpoint) make no computer and no row, and nothing is connected to
// them; they are said in one line at most once a second per sending host.
TEST_F(NetTest, DamagedAddressesMakeNoComputerAndAreReportedRateLimited) {
  up();
  grid_->options.network_mode = GRIDNETWORKMODE_Master;  // every mode accepted: only the address decides
  const std::string good = peer_endpoint("127.0.0.2");
  std::string flipped_scheme = good, flipped_port = good;
  flipped_scheme[3] = ';';
  flipped_port.back() = '\x10';
  // Most characters are one bit away from the right one: '6' for '2', 'n' or '/' for '.', '?' for
  // '7'. The last address is split into two literals because a hex escape swallows every hex digit
  // after it, so the '0' would become part of \x0e.
  const struct {
    std::string address, endpoint;
  } cases[] = {
      {"167.0.0.1", good},                        // parses, but its endpoint names another computer
      {"127.0.0.2", peer_endpoint("127.0.0.9")},  // the endpoint of another address
      {"127.0.0.2", flipped_scheme},
      {"127.0.0.2", flipped_port},
      {"127.0.\x10.2", peer_endpoint("127.0.\x10.2")},
      {"127.0n0.2", peer_endpoint("127.0n0.2")},
      {"127.0/0.2", good},
      {"12?.0.0.2", good},
      {"127\x0e" "0.0.2", good},
  };
  ob_test::LogCapture log;
  for (bool discovery : {true, false}) {
    for (const auto& c : cases) {
      PeerMsg m;
      m.address = c.address;
      m.endpoint = c.endpoint;
      m.id = discovery ? GRIDMSG_NetworkDiscovery : GRIDMSG_NetworkPing;
      m.type = discovery ? MSGTYPE_Event : MSGTYPE_Request;
      Words w = build_peer(m);
      if (discovery) {
        // The second argument is the sending host, the same for every case, so all these datagrams
        // share one rate limit.
        net_->handleDiscovery(grid_test::as_msg(w), "127.0.0.1");
      } else {
        frame(w);
      }
    }
  }
  EXPECT_EQ(query("SELECT COUNT(*) FROM nodes WHERE is_network = 1"), "0");
  EXPECT_EQ(array_size(grid_->nodes), 1u);  // the local node only
  // Checks the one node left, the local one: no damaged address may have connected it either.
  for (uint64_t i = 0; i < array_size(grid_->nodes); ++i)
    EXPECT_EQ((*array_at(grid_->nodes, i))->connection, nullptr);
  const size_t lines = log.count_containing("ignoring GRID node with an invalid address: ");
  EXPECT_GE(lines, 1u);
  // Nine cases by two ways in make 18 damaged inputs. One line for each would be 18, so fewer
  // proves the limit; an exact count would depend on how long the loop takes.
  EXPECT_LT(lines, 2 * std::size(cases));
  // The addresses must be refused before a socket is tried, not by a failed connect.
  EXPECT_EQ(log.count_containing("failed to connect network dealer socket"), 0u);
  // The sender's good datagram still makes its computer.
  PeerMsg ok;
  ok.id = GRIDMSG_NetworkDiscovery;
  ok.type = MSGTYPE_Event;
  ok.endpoint = good;
  Words w = build_peer(ok);
  // Comes from the same sending host as the damaged datagrams: limiting their log lines must not
  // block the host itself.
  net_->handleDiscovery(grid_test::as_msg(w), "127.0.0.1");
  ASSERT_NE(node("127.0.0.2"), nullptr);
  EXPECT_NE(node("127.0.0.2")->connection, nullptr);
}

}  // namespace
