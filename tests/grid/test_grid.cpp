// The grid on a database file with fake nodes: local thread nodes are message
// nodes of this thread that answer every request (ok or failure); network nodes
// are message sockets whose send function records; time is a fake clock.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "grid_harness.h"
#include "ob_test/context_fixture.h"
#include "ob_test/fake_clock.h"
#include "ob_test/log_capture.h"
#include "ob_test/temp_home.h"

namespace {

using namespace grid_test;

// --- registry -------------------------------------------------------------------

class GridNodeTest : public ob_test::ContextFixture {};

// Initialises nodes without any grid or database row, which is why the id is still -1. The log
// capture is created first so that an assert raised by node_init or node_free is caught as well.
TEST_F(GridNodeTest, FreshNodesAndTheirSockets) {
  ob_test::LogCapture log;
  gridnode_t a, b;
  node_init(a);
  node_init(b);
  EXPECT_EQ(a.nodeId, -1);
  EXPECT_TRUE(a.is_network);
  EXPECT_TRUE(a.is_reachable);
  EXPECT_FALSE(a.is_local);
  // One check for four counters; none of them may start with a leftover value.
  EXPECT_EQ(a.bytes_received + a.bytes_sent + a.num_connects + a.num_discoveries, 0);
  EXPECT_EQ(a.ping_ms, 0u);
  EXPECT_TRUE(string_is_empty(a.address));
  EXPECT_TRUE(array_is_empty(a.pending_requests));
  EXPECT_NE(msgsocket_id(a.socket), 0u);
  // Two nodes must not share a socket id, and 0 is not a usable one.
  EXPECT_NE(msgsocket_id(a.socket), msgsocket_id(b.socket));
  node_free(a);
  node_free(b);
  EXPECT_TRUE(log.asserts().empty());
}


// The id reads -1 until open() has made the local node and its row. The row is stored under the
// fixed address "local", not under an IP address.
TEST_F(GridTest, LocalNodeBeforeAndAfterOpen) {
  EXPECT_EQ(grid_local_node_id(*grid_), -1);
  open();
  gridnode_t* local = grid_local_node(*grid_);
  ASSERT_NE(local, nullptr);
  EXPECT_TRUE(local->is_local);
  EXPECT_FALSE(local->is_network);
  EXPECT_GT(local->nodeId, 0);
  EXPECT_EQ(query("SELECT address, platform, is_network, status FROM nodes WHERE id = " +
                  std::to_string(local->nodeId)),
            "local|linux|0|Disconnected");
}

// A folder option that is not absolute would follow the working folder: the
// one held before stays; none is a choice for the fallback and backup folders.
TEST_F(GridTest, FolderOptionsThatAreNotAbsoluteKeepTheFolderBefore) {
  // The cases run on one grid and build on each other: the second keeps "/srv/photos" because the
  // first set it. An empty download folder is refused with a warning, while an empty fallback or
  // backup folder is accepted silently. In the third case all three values are refused, hence
  // three warnings, and fallback and backup stay empty because the second case had emptied them.
  open();
  struct Case {
    const char *download, *fallback, *backup;
    const char *kept_download, *kept_fallback, *kept_backup;
    size_t warnings;
  } cases[] = {
      {"/srv/photos", "/srv/spare", "/srv/backup", "/srv/photos", "/srv/spare", "/srv/backup", 0},
      {"relative/dir", "", "", "/srv/photos", "", "", 1},
      {"", "spare", "copies", "/srv/photos", "", "", 3},
      {"/srv/other", "/srv/spare2", "/srv/backup2", "/srv/other", "/srv/spare2", "/srv/backup2", 0},
  };
  for (const Case& c : cases) {
    gridoptions_t o;
    o.download_path = c.download;
    o.fallback_path = c.fallback;
    o.backup_path = c.backup;
    // Created inside the loop so that the count covers this case alone.
    ob_test::LogCapture log;
    grid_set_options(*grid_, o);
    EXPECT_STREQ(grid_->options.download_path.c_str(), c.kept_download) << c.download;
    EXPECT_STREQ(grid_->options.fallback_path.c_str(), c.kept_fallback) << c.fallback;
    EXPECT_STREQ(grid_->options.backup_path.c_str(), c.kept_backup) << c.backup;
    EXPECT_EQ(log.count_containing("is not an absolute folder, keeping: "), c.warnings) << c.download;
  }
}

// A download folder that is a file (or lies below one) comes only from an
// options file: every setter refuses it. It is kept, photos go to the
// fallback folder as for any folder that cannot be written, and the log says
// why, naming the file.
TEST_F(GridTest, ADownloadFolderThatIsAFileIsKeptAndTheLogSaysWhy) {
  open();
  ob_test::TempHome home;
  const std::string file = home.path() + "/passwd";
  { std::ofstream(file) << "x"; }
  const std::string warning =
      "the download folder cannot be made, " + file + " is not a folder: photos are saved in the fallback folder";
  // The first path is the file itself, the second lies below it, and the third is a sibling that
  // can be made and so must not be warned about.
  for (const std::string& download : {file, file + "/photos", home.path() + "/photos"}) {
    gridoptions_t o;
    o.download_path = download.c_str();
    ob_test::LogCapture log;
    grid_set_options(*grid_, o);
    EXPECT_EQ(grid_->options.download_path.c_str(), download);
    // rfind with position 0 is a prefix test: ".../passwd" and ".../passwd/photos" begin with the
    // file's path and expect one warning, ".../photos" does not and expects none.
    EXPECT_EQ(log.count(warning.c_str()), download.rfind(file, 0) == 0 ? 1u : 0u) << download;
  }
}

TEST_F(GridTest, LookupsAndKinds) {
  open();
  // An empty key makes no node even though the call asks for one to be added; the single node
  // counted next is the local one.
  EXPECT_EQ(grid_find_or_add_node(*grid_, String(""), true, true, false), nullptr);
  EXPECT_EQ(array_size(grid_->nodes), 1u);
  // Nodes added this way live in memory only. They keep the id -1, and the nodes table still holds
  // just the local row afterwards.
  gridnode_t* api = grid_add_node(*grid_, String("api"), String("API"));
  gridnode_t* backup = grid_add_node(*grid_, String("backup"), String("BACKUP"));
  ASSERT_NE(api, nullptr);
  EXPECT_EQ(api->nodeId, -1);
  EXPECT_EQ(backup->nodeId, -1);
  EXPECT_EQ(query("SELECT COUNT(*) FROM nodes"), "1");  // no rows, so no names stored
  gridnode_t* peer = grid_add_network_node(*grid_, String("10.0.0.2"), true);
  ASSERT_NE(peer, nullptr);
  EXPECT_TRUE(peer->is_network);
  EXPECT_EQ(query("SELECT is_network FROM nodes WHERE address = '10.0.0.2'"), "1");
  EXPECT_EQ(grid_find_or_add_node(*grid_, String("10.0.0.2"), true, false, true), peer);  // flags kept
  EXPECT_TRUE(peer->is_network);
  EXPECT_EQ(grid_find_node(*grid_, peer->nodeId), peer);
  EXPECT_EQ(grid_find_node(*grid_, 0), nullptr);
  // The api and backup nodes both carry -1 as their id, so a plain comparison would return one of
  // them. The lookup has to treat -1 as no node.
  EXPECT_EQ(grid_find_node(*grid_, -1), nullptr);
  // With false an unknown address is not added, and the result is null.
  EXPECT_EQ(grid_add_network_node(*grid_, String("10.0.0.3"), false), nullptr);
  // Once the node network has bound this computer's address, it names the local node.
  grid_set_local_address(*grid_, String("10.0.0.1"), String("tcp://10.0.0.1:54442"));
  EXPECT_EQ(grid_add_network_node(*grid_, String("10.0.0.1"), true), grid_local_node(*grid_));
  EXPECT_EQ(grid_node_id_by_key(*grid_, String("10.0.0.1")), grid_local_node_id(*grid_));
  EXPECT_STREQ(grid_node_key_by_id(*grid_, grid_local_node_id(*grid_)).c_str(), "10.0.0.1");
}

// Both rows claim to be Ready, as a run that ended while connected would leave them. Opening has
// to reuse them, so the ids stay 1 and 2 in insertion order, and to reset the status, since no
// session exists yet.
TEST_F(GridTest, StoredNodesAtOpen) {
  exec("INSERT INTO nodes (address, is_network, status) VALUES ('local', 0, 'Ready'), ('10.0.0.7', 1, 'Ready');");
  open();
  EXPECT_EQ(array_size(grid_->nodes), 2u);
  EXPECT_EQ(grid_local_node_id(*grid_), 1);
  gridnode_t* peer = grid_find_node(*grid_, 2);
  ASSERT_NE(peer, nullptr);
  EXPECT_TRUE(peer->is_network);
  EXPECT_EQ(query("SELECT group_concat(status, ',') FROM nodes"), "Disconnected,Disconnected");
}

// A computer is known by its IP address in its one written form, reached at
// the node network's endpoint of that address; the damaged copies a network
// delivers (bit flips, cut texts) make no node and no row.
struct AddressCase {
  const char* address;
  const char* endpoint;  // checked with the address
  // endpoint_ok judges the pair, so it is false in each row whose address is refused, even where
  // the endpoint alone is well formed.
  bool address_ok, endpoint_ok;
};
// Shared by the test of the two validators and the test that no node is made. Port 1 is accepted,
// while 0, 65536, an empty port and a leading zero as in 054442 are refused. The literal "127\x0e"
// "0.0.1" is split in two because a hex escape would otherwise swallow the digits after it.
const AddressCase kAddressCases[] = {
    {"127.0.0.1", "tcp://127.0.0.1:54442", true, true},
    {"10.0.0.2", "tcp://10.0.0.2:1", true, true},
    // The node network is IPv4: an IPv6 row could never connect.
    {"::1", "tcp://[::1]:65535", false, false},
    {"fe80::1", "tcp://[fe80::1]:54442", false, false},
    {"::ffff:127.0.0.1", "tcp://[::ffff:127.0.0.1]:54442", false, false},  // a second spelling
    {"::ffff:7f00:1", "tcp://[::ffff:7f00:1]:54442", false, false},
    {"167.0.0.1", "tcp://127.0.0.1:54442", true, false},  // a flip in the address only
    {"127.0.0.1", "tcp;//127.0.0.1:54642", true, false},
    {"127.0.0.1", "tcp://127.0.0.1:54442;tcp://10.0.0.9:1", true, false},
    {"127.0.0.1", "tcp://127.0.0.1:0", true, false},
    {"127.0.0.1", "tcp://127.0.0.1:65536", true, false},
    {"127.0.0.1", "tcp://127.0.0.1:054442", true, false},
    {"127.0.0.1", "tcp://127.0.0.1:", true, false},
    {"127.0.0.1", "tcp://127.0.0.2:54442", true, false},  // another computer's endpoint
    {"::1", "tcp://::1:54442", false, false},
    {"127.0.\x10.1", "tcp://127.0.\x10.1:54442", false, false},
    {"127.0n0.1", "tcp://127.0n0.1:54442", false, false},
    {"127.0/0.1", "tcp://127.0/0.1:54442", false, false},
    {"12?.0.0.1", "tcp://12?.0.0.1:54442", false, false},
    {"127\x0e" "0.0.1", "tcp://127.0.0.1:54442", false, false},
    {"127.000.0.1", "tcp://127.000.0.1:54442", false, false},  // a second spelling
    {"127.0.0.1 ", "tcp://127.0.0.1 :54442", false, false},
    {"127.0.0", "tcp://127.0.0:54442", false, false},
    {"0.0.0.0", "tcp://0.0.0.0:54442", false, false},
    {"255.255.255.255", "tcp://255.255.255.255:54442", false, false},
    {"239.4.6.8", "tcp://239.4.6.8:54442", false, false},
    {"::", "tcp://[::]:54442", false, false},
    {"peer", "tcp://peer:54442", false, false},
    {"", "", false, false},
};

TEST_F(GridTest, OnlyAnIpAddressAndItsOwnTcpEndpointNameAComputer) {
  for (const AddressCase& c : kAddressCases) {
    EXPECT_EQ(grid_node_address_is_valid(String(c.address)), c.address_ok) << c.address;
    EXPECT_EQ(grid_node_endpoint_is_valid(String(c.address), String(c.endpoint)), c.endpoint_ok)
        << c.address << " " << c.endpoint;
  }
}

TEST_F(GridTest, NoNodeOrRowIsMadeForAnInvalidAddressAndStoredOnesAreForgotten) {
  // Rows an older run made from damaged discovery messages.
  exec("INSERT INTO nodes (address, is_network, status) VALUES ('local', 0, 'Ready'), ('10.0.0.7', 1, 'Ready'), "
       "('127.0n0.1', 1, 'Ready'), ('127.0.' || char(16) || '.1', 1, 'Ready'), ('12?.0.0.1', 1, 'Ready'), "
       "('::1', 1, 'Pending');");
  // Opening deletes the rows whose address is not valid, whatever their status, and leaves the
  // local row and 10.0.0.7. char(16) in the SQL above yields the same control byte as \x10 in the
  // address table.
  open();
  // The inner query orders the rows by id before group_concat joins them, so the expected text is
  // stable.
  EXPECT_EQ(query("SELECT group_concat(address, ',') FROM (SELECT address FROM nodes ORDER BY id)"), "local,10.0.0.7");
  EXPECT_EQ(array_size(grid_->nodes), 2u);
  for (const AddressCase& c : kAddressCases) {
    // Valid addresses are skipped because adding them would make rows and spoil the counts checked
    // after the loop.
    if (c.address_ok) continue;
    EXPECT_EQ(grid_add_network_node(*grid_, String(c.address), true), nullptr) << c.address;
  }
  EXPECT_EQ(query("SELECT COUNT(*) FROM nodes"), "2");
  EXPECT_EQ(array_size(grid_->nodes), 2u);
  // A peer's record names a third computer by a damaged key: nothing is made.
  Words info = build(GRIDMSG_NodeUpdated, MSGTYPE_Event, [](msgbuilder_t& b) {
    return msgbuilder_add_cstr(b, GRIDPARAM_NodeName, "x") &&
           msgbuilder_add_cstr(b, GRIDPARAM_NodeEndpoint, "tcp://127.0n0.1:54442");
  });
  // The other route by which a node could appear: a record received about a computer that is not
  // known yet. It must report false and leave the table at two rows.
  EXPECT_FALSE(grid_update_node_info(*grid_, String("127.0n0.1"), msg_data(as_msg(info))));
  EXPECT_EQ(query("SELECT COUNT(*) FROM nodes"), "2");
}

// A record about a known computer takes an endpoint only at its own address:
// a damaged one would be connected to at the next reconnect.
TEST_F(GridTest, ANodeRecordTakesOnlyAnEndpointAtTheNodesAddress) {
  open();
  gridnode_t* peer = grid_add_network_node(*grid_, String("10.0.0.2"), true);
  ASSERT_NE(peer, nullptr);
  // The order matters. Two refused endpoints come before the good one, and one with port 0 comes
  // after it, so the last step shows that a bad record does not overwrite an endpoint already
  // taken.
  for (const char* endpoint : {"tcp;//10.0.0.2:54442", "tcp://10.0.0.3:54442", "tcp://10.0.0.2:54442", "tcp://10.0.0.2:0"}) {
    Words info = build(GRIDMSG_NodeUpdated, MSGTYPE_Event,
                       [&](msgbuilder_t& b) { return msgbuilder_add_cstr(b, GRIDPARAM_NodeEndpoint, endpoint); });
    grid_update_node_info(*grid_, String("10.0.0.2"), msg_data(as_msg(info)));
  }
  // Checked in memory and in the row, because both have to hold the accepted endpoint.
  EXPECT_STREQ(peer->endpoint.cstr, "tcp://10.0.0.2:54442");
  EXPECT_EQ(query("SELECT endpoint FROM nodes WHERE address = '10.0.0.2'"), "tcp://10.0.0.2:54442");
}

// The grid is not opened: the mode in the options is all that is set for this rule. In the table
// P2P accepts P2P and Master, Master accepts Slave and P2P, and Slave accepts Master alone.
TEST_F(GridTest, ModeAcceptance) {
  struct Case {
    uint8_t self, peer;
    bool accepts;
  } cases[] = {
      {GRIDNETWORKMODE_P2P, GRIDNETWORKMODE_P2P, true},       {GRIDNETWORKMODE_P2P, GRIDNETWORKMODE_Master, true},
      {GRIDNETWORKMODE_P2P, GRIDNETWORKMODE_Slave, false},    {GRIDNETWORKMODE_Master, GRIDNETWORKMODE_Slave, true},
      {GRIDNETWORKMODE_Master, GRIDNETWORKMODE_P2P, true},    {GRIDNETWORKMODE_Slave, GRIDNETWORKMODE_Master, true},
      {GRIDNETWORKMODE_Slave, GRIDNETWORKMODE_P2P, false},    {GRIDNETWORKMODE_Slave, GRIDNETWORKMODE_Slave, false},
  };
  for (const Case& c : cases) {
    grid_->options.network_mode = c.self;
    // The casts print the modes as numbers; a uint8_t would be streamed as a character.
    EXPECT_EQ(grid_mode_accepts(*grid_, c.peer), c.accepts) << int(c.self) << " " << int(c.peer);
  }
}

// --- sessions -------------------------------------------------------------------

TEST_F(GridTest, PeerTurnsReadyOnItsFirstReplyAndTimesOutWithoutReplies) {
  // Follows one session on the fake clock. Attaching sends a ping and leaves the peer Pending, the
  // reply makes it Ready, stores the mode it names and counts one connect, and silence then makes
  // it unresponsive.
  open();
  std::vector<Words> sent;
  gridnode_t* peer = attach_peer("10.0.0.2", sent);
  EXPECT_EQ(status_of(peer), "Pending");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(msg_id(as_msg(sent[0])), GRIDMSG_NetworkPing);
  // A Pending node gets the ping and nothing else.
  ob_test::TestMessage shoot(GRIDMSG_Shoot, 0);
  // grid_send reports false when it does not pass the message on, so a request cannot reach a peer
  // that has yet to answer its ping.
  EXPECT_FALSE(grid_send(*grid_, peer, shoot.get()));
  peer_reply(peer, as_msg(sent[0]), true, "Master");
  EXPECT_EQ(status_of(peer), "Ready");
  EXPECT_EQ(query("SELECT network_mode FROM nodes WHERE address = '10.0.0.2'"), "Master");
  EXPECT_EQ(peer->num_connects, 1);
  EXPECT_FALSE(node_is_unresponsive(*peer));
  // The time limit lies between the two checks: after 19 seconds without a reply the peer still
  // counts as responsive, after 21 seconds it no longer does.
  clock_->advance(19, TIMEUNIT_Seconds);
  EXPECT_FALSE(node_is_unresponsive(*peer));
  clock_->advance(2, TIMEUNIT_Seconds);
  EXPECT_TRUE(node_is_unresponsive(*peer));
}

// Every message of a peer names its mode; the peer's row must follow it even
// when something else rewrote the row between two messages naming the same mode.
TEST_F(GridTest, APeersNamedModeIsWrittenBackAfterTheRowWasChangedElsewhere) {
  open();
  std::vector<Words> sent;
  gridnode_t* peer = ready_peer("10.0.0.2", sent);
  // Hands the event to the peer's socket as if it had arrived over the network, addressed to the
  // grid's own message node.
  auto event_naming = [&](const char* mode) {
    Words w = grid_test::build(GRIDMSG_OptionsUpdated, MSGTYPE_Event,
                               [&](msgbuilder_t& b) { return msgbuilder_add_cstr(b, GRIDPARAM_NetworkMode, mode); });
    msgsocket_receive(peer->socket, msgnode_id(grid_->node_grid), reinterpret_cast<msg_t*>(w.data()));
  };
  const std::string mode_sql = "SELECT network_mode FROM nodes WHERE address = '10.0.0.2'";
  event_naming("Master");
  // The same mode a second time, so that anything remembering the last named mode now holds
  // "Master".
  event_naming("Master");
  EXPECT_EQ(query(mode_sql), "Master");
  // Changes the row behind the grid's back. A shortcut that compared the next event with the
  // remembered mode alone would see no difference and leave "Slave" in place.
  exec("UPDATE nodes SET network_mode = 'Slave' WHERE address = '10.0.0.2';");
  event_naming("Master");
  EXPECT_EQ(query(mode_sql), "Master");
  event_naming("P2P");
  EXPECT_EQ(query(mode_sql), "P2P");
}

TEST_F(GridTest, ReconnectFollowsTheModeRule) {
  struct Case {
    uint8_t self;
    const char* peer_mode;
    bool reconnects;
  } cases[] = {{GRIDNETWORKMODE_Slave, "P2P", false}, {GRIDNETWORKMODE_Slave, "Master", true},
               {GRIDNETWORKMODE_P2P, "P2P", true}};
  open();
  int n = 0;
  for (const Case& c : cases) {
    grid_->options.network_mode = c.self;
    std::vector<Words> sent;
    const std::string address = "10.0.1." + std::to_string(++n);
    gridnode_t* peer = attach_peer(address.c_str(), sent);
    // The peer has not answered its ping and so has named no mode; the mode is written straight
    // into its row.
    exec("UPDATE nodes SET network_mode = '" + std::string(c.peer_mode) + "' WHERE address = '" + address + "';");
    node_detach(*peer);
    // Even a peer with an accepted mode is not retried right after the detach. Once five seconds
    // have passed, the mode rule alone decides.
    EXPECT_FALSE(node_needs_reconnect(*peer));
    clock_->advance(5, TIMEUNIT_Seconds);
    EXPECT_EQ(node_needs_reconnect(*peer), c.reconnects) << address;
  }
}

// The tick sleeps longer only while the grid waits for nothing: a request
// still out on a peer keeps it busy until the answer is in.
TEST_F(GridTest, TheGridIsIdleOnlyWhileNoRequestIsOpen) {
  // An opened grid with nothing asked of it is idle. Forwarding one Shoot makes it busy, because
  // the peer's reply is outstanding.
  open();
  EXPECT_TRUE(grid_is_idle(*grid_));
  ob_test::RecordingNode api;
  relay(api);
  std::vector<Words> sent;
  gridnode_t* peer = ready_peer_with_camera("10.0.0.2", sent);
  grid_set_request_handler(*grid_, GRIDMSG_Shoot, grid_forward_request);
  request_from(api, GRIDMSG_Shoot);
  pump();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_FALSE(grid_is_idle(*grid_));
  // The reply is only queued work until pump() runs; after that the API has its answer, and
  // idleness is checked again.
  peer_reply(peer, as_msg(sent[0]), true);
  pump();
  EXPECT_EQ(replies(api), std::vector<bool>{true});
  EXPECT_TRUE(grid_is_idle(*grid_));
}

// Live view keeps the tick short while frames come, not for ever after: the
// demo's cameras each send a frame and stop, and the idle program must sleep.
TEST_F(GridTest, TheGridIsIdleOnceLiveViewFramesStopComing) {
  ob_test::FakeClock clock;
  open();
  EXPECT_TRUE(grid_is_idle(*grid_));
  buffer_t frame;
  buffer_init(frame);
  ASSERT_TRUE(buffer_append(frame, "\xff\xd8\xff\xd9", 4));
  grid_store_liveview_frame(*grid_, 1, frame);
  EXPECT_FALSE(grid_is_idle(*grid_));
  // The limit is exact: one millisecond before GRID_LIVEVIEW_IDLE_MS the grid still counts as
  // busy, and at that value it is idle.
  clock.advance_ms(GRID_LIVEVIEW_IDLE_MS - 1);
  EXPECT_FALSE(grid_is_idle(*grid_));
  clock.advance_ms(1);
  EXPECT_TRUE(grid_is_idle(*grid_));
  EXPECT_EQ(grid_->liveview_slots.size(), 1u);  // the frame stays for whoever asks
  grid_liveview_tick(*grid_);  // the next tick's stamp takes a frame again
  grid_store_liveview_frame(*grid_, 1, frame);
  EXPECT_FALSE(grid_is_idle(*grid_));
  // The buffer is stored twice and still freed here, so the caller keeps ownership of the frame it
  // passes in.
  buffer_free(frame);
}

// Without the detach the API would go on waiting for a computer that is gone. Each of the three
// open requests must get its own failure, and the peer's camera must not stay shown as connected.
TEST_F(GridTest, DetachFailsPendingRequestsAtOnceAndMakesCamerasLost) {
  open();
  ob_test::RecordingNode api;
  relay(api);
  std::vector<Words> sent;
  gridnode_t* peer = ready_peer_with_camera("10.0.0.2", sent);
  grid_set_request_handler(*grid_, GRIDMSG_Shoot, grid_forward_request);
  for (int i = 0; i < 3; ++i) request_from(api, GRIDMSG_Shoot);
  pump();
  EXPECT_EQ(sent.size(), 3u);
  // Each forwarded request stays in this list until its reply arrives; the detach walks away from
  // exactly these three.
  EXPECT_EQ(array_size(peer->pending_requests), 3u);
  EXPECT_TRUE(replies(api).empty());
  ob_test::LogCapture log;
  node_detach(*peer);
  // The failures are messages to the API node, so they are visible only after the queues have been
  // pumped.
  pump();
  EXPECT_EQ(replies(api), (std::vector<bool>{false, false, false}));
  bool logged = false;
  for (const std::string& m : log.messages()) logged |= m.find("discarding 3 pending GRID request(s)") != std::string::npos;
  EXPECT_TRUE(logged);
  EXPECT_EQ(status_of(peer), "Disconnected");
  ob::CameraRecord camera = db().findCameraByKey(String("c1"));
  EXPECT_EQ(camera.status, CAMERASTATUS_Lost);
  // The lost camera also gives up its link to the node, so it no longer counts as belonging to the
  // detached peer.
  EXPECT_FALSE(camera.node_id.isValid());
  EXPECT_TRUE(log.asserts().empty());
}

// Detaching is how a reconnect begins: the selected peers drop their session and show as
// Disconnected. The test narrows from no peer to one peer and then to all of them.
TEST_F(GridTest, ReconnectDetachesOnlyTheSelectedPeers) {
  open();
  std::vector<Words> sent_a, sent_b;
  gridnode_t* a = ready_peer("10.0.2.1", sent_a);
  gridnode_t* b = ready_peer("10.0.2.2", sent_b);
  gridnode_t* local = grid_local_node(*grid_);
  ASSERT_NE(local, nullptr);
  gridnode_t* camera = grid_add_node(*grid_, String("camera"), String("CAMERA"));
  attach_local(camera);
  // Remembered before any reconnect, so that the later check compares the camera node's state with
  // itself instead of assuming a value.
  const bool camera_attached = msgsocket_is_attached(camera->socket);

  // A default selection has no mode set, and it must not be read as meaning all nodes.
  ob::NodeSelection none;
  grid_reconnect_nodes(*grid_, none);  // an invalid selection does nothing
  EXPECT_TRUE(msgsocket_is_attached(a->socket));

  ob::NodeSelection one;
  one.mode = NODESELECTIONMODE_Single;
  one.nodeId = a->nodeId;
  grid_reconnect_nodes(*grid_, one);
  EXPECT_FALSE(msgsocket_is_attached(a->socket));
  EXPECT_TRUE(msgsocket_is_attached(b->socket));
  EXPECT_EQ(status_of(a), "Disconnected");

  // Selecting all still means network peers only: b loses its socket, while the camera thread's
  // node, which is no computer, must be passed over.
  ob::NodeSelection all;
  all.mode = NODESELECTIONMODE_All;
  grid_reconnect_nodes(*grid_, all);
  EXPECT_FALSE(msgsocket_is_attached(b->socket));
  EXPECT_EQ(msgsocket_is_attached(camera->socket), camera_attached) << "local thread nodes are left alone";
  EXPECT_NE(camera->dst_id, 0u) << "the camera thread's node keeps its link";
}

TEST_F(GridTest, PeerInformationAboutThisComputerIsIgnored) {
  open();
  grid_set_local_address(*grid_, String("10.0.0.1"), String("tcp://10.0.0.1:54442"));
  std::vector<Words> sent;
  gridnode_t* peer = ready_peer("10.0.0.2", sent);
  // Sends a NodeUpdated event from the peer about the computer named by `key`, with a value for
  // each column compared below.
  auto event = [&](const char* key) {
    msgbuilder_t b;
    msgbuilder_init(b);
    msgbuilder_lock(b);
    msg_t* msg = nullptr;
    msgbuilder_begin(b, GRIDMSG_NodeUpdated, MSGDATATYPE_Object);
    msgbuilder_add_cstr(b, GRIDPARAM_NodeKey, key);
    msgbuilder_add_cstr(b, GRIDPARAM_NodeName, "renamed");
    msgbuilder_add_cstr(b, GRIDPARAM_NodeNetworkMode, "Slave");
    msgbuilder_add_cstr(b, GRIDPARAM_NodePlatform, "other");
    msgbuilder_add_bool(b, GRIDPARAM_NodeIsLiveviewConsumer, true);
    msgbuilder_add_u64(b, GRIDPARAM_NodeMemoryUsage, 123);
    msgbuilder_end(b, &msg);
    msg->msg_type = MSGTYPE_Event;
    // The message comes from the builder, so it has to be received before the builder is unlocked
    // and freed.
    msgsocket_receive(peer->socket, msgnode_id(grid_->node_grid), msg);
    msgbuilder_unlock(b);
    msgbuilder_free(b);
  };
  // A snapshot of the local row, compared as a whole after the event, so a change to any of the
  // five columns shows.
  const std::string before = query("SELECT name, network_mode, platform, is_liveview_consumer, mem_usage FROM nodes "
                                   "WHERE address = 'local'");
  event("10.0.0.1");
  EXPECT_EQ(query("SELECT name, network_mode, platform, is_liveview_consumer, mem_usage FROM nodes "
                  "WHERE address = 'local'"),
            before);
  // Ignoring the event also means not making a second row for this computer under its IP address.
  EXPECT_EQ(query("SELECT COUNT(*) FROM nodes WHERE address = '10.0.0.1'"), "0");
  // The control: the same event with the peer's own key is applied, so the first one was ignored
  // for its key and not for its contents.
  event("10.0.0.2");  // about itself: taken
  EXPECT_EQ(query("SELECT name, network_mode, platform, is_liveview_consumer, mem_usage FROM nodes "
                  "WHERE address = '10.0.0.2'"),
            "renamed|Slave|other|1|123");
}

// --- routing --------------------------------------------------------------------

TEST_F(GridTest, RelayRequestIsAnsweredAfterTheLastReply) {
  // The API gets a single answer for a request that went to two places. It is ok only if both were
  // ok: true and true give true, one false gives false whichever side it came from.
  struct Case {
    bool local_ok, peer_ok, expect;
  } cases[] = {{true, true, true}, {false, true, false}, {true, false, false}};
  open();
  ob_test::RecordingNode api;
  relay(api);
  FakeThread& thread = attach_local(grid_local_node(*grid_));
  std::vector<Words> sent;
  gridnode_t* peer = ready_peer("10.0.0.2", sent);
  grid_set_request_handler(*grid_, GRIDMSG_Shoot, grid_forward_request);
  for (const Case& c : cases) {
    api.seen.clear();
    sent.clear();
    // The local thread answers during pump(), with this result; the peer's answer is sent by hand
    // further down, which fixes the order.
    thread.ok = c.local_ok;
    request_from(api, GRIDMSG_Shoot);
    pump();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(msg_id(as_msg(sent[0])), GRIDMSG_Shoot);
    EXPECT_TRUE(replies(api).empty());  // the peer has not answered
    peer_reply(peer, as_msg(sent[0]), c.peer_ok);
    pump();
    EXPECT_EQ(replies(api), std::vector<bool>{c.expect});
  }
  // Unlike `api.seen` and `sent`, the thread's record is not cleared between the cases, so it
  // holds one Shoot for each of the three.
  EXPECT_EQ(thread.requests(), (std::vector<uint16_t>{GRIDMSG_Shoot, GRIDMSG_Shoot, GRIDMSG_Shoot}));
  // A task is removed once its request has been answered; one left here would keep the grid
  // waiting.
  EXPECT_TRUE(array_is_empty(tasklist_tasks(grid_->tasks)));
}

// Two ways of having nobody to ask. A request without a handler is a failure, while a forward that
// reaches no node has nothing to wait for and counts as done. The replies come in the order of the
// requests.
TEST_F(GridTest, RequestWithoutHandlerFailsAndForwardingNothingAnswersAtOnce) {
  open();
  ob_test::RecordingNode api;
  relay(api);
  request_from(api, GRIDMSG_Autofocus);  // no handler
  grid_set_request_handler(*grid_, GRIDMSG_Shoot, grid_forward_request);
  request_from(api, GRIDMSG_Shoot);  // no node takes it
  pump();
  EXPECT_EQ(replies(api), (std::vector<bool>{false, true}));
}

// Sends each message to the local, backup and peer nodes in turn, and checks which of them
// grid_send lets it through to. The outcome depends on the message id and, for SetOptions, on this
// computer's mode as well.
TEST_F(GridTest, SendFilters) {
  open();
  FakeThread& thread = attach_local(grid_local_node(*grid_));
  gridnode_t* backup = grid_add_node(*grid_, String("backup"), String("BACKUP"));
  grid_set_backup_node(backup);
  FakeThread& backup_thread = attach_local(backup);
  std::vector<Words> sent;
  gridnode_t* peer = ready_peer("10.0.0.2", sent);
  // SetOptions appears twice because its target changes with the mode: as P2P it stays on this
  // computer, as Master it also goes to the peer. RenameCamera is the reverse of a local message
  // and goes to the peer alone.
  struct Case {
    uint16_t id;
    uint8_t mode;
    bool local, backup, peer;
  } cases[] = {
      {GRIDMSG_Shoot, GRIDNETWORKMODE_P2P, true, false, true},
      {GRIDMSG_SetOptions, GRIDNETWORKMODE_P2P, true, false, false},
      {GRIDMSG_SetOptions, GRIDNETWORKMODE_Master, true, false, true},
      {GRIDMSG_RenameCamera, GRIDNETWORKMODE_P2P, false, false, true},
      {GRIDMSG_Backup, GRIDNETWORKMODE_P2P, true, true, true},
  };
  for (const Case& c : cases) {
    grid_->options.network_mode = c.mode;
    ob_test::TestMessage msg(c.id, 0);
    msg.get()->msg_type = MSGTYPE_Request;
    EXPECT_EQ(grid_send(*grid_, grid_local_node(*grid_), msg.get()), c.local) << c.id;
    EXPECT_EQ(grid_send(*grid_, backup, msg.get()), c.backup) << c.id;
    EXPECT_EQ(grid_send(*grid_, peer, msg.get()), c.peer) << c.id;
  }
  pump();
  // What was accepted must also arrive: four rows of the table are true for the local node, and
  // one is true for the backup node.
  EXPECT_EQ(thread.requests().size(), 4u);
  EXPECT_EQ(backup_thread.requests().size(), 1u);
  array_clear(peer->pending_requests);  // never answered; not a subject here
}

TEST_F(GridTest, MessagesCarryNetworkHeaderOnlyWithAnAddress) {
  open();
  // Builds an empty Shoot request with the grid's own builder and looks for the address parameter
  // in it. The lookup is done before the unlock, while the builder's message may still be used.
  auto has_address = [&]() {
    msgbuilder_lock(grid_->builder);
    msg_t* msg = nullptr;
    EXPECT_TRUE(grid_msg_begin(*grid_, grid_->builder, GRIDMSG_Shoot));
    EXPECT_TRUE(grid_msg_end(*grid_, grid_->builder, MSGTYPE_Request, &msg));
    String address;
    const bool found = msgdata_find_str(msg_data(msg), nullptr, GRIDPARAM_NetworkAddress, address);
    msgbuilder_unlock(grid_->builder);
    return found;
  };
  // Until an address is known the parameter is left out altogether; it is not sent as an empty
  // text.
  EXPECT_FALSE(has_address());
  grid_set_local_address(*grid_, String("10.0.0.1"), String("tcp://10.0.0.1:54442"));
  EXPECT_TRUE(has_address());
}

// The three requests wait for a peer that does not reply, so their tasks are still open when the
// grid closes. The API must receive one failure for each of them and no second one later.
TEST_F(GridTest, CloseAnswersEveryOpenTaskWithAFailure) {
  open();
  ob_test::RecordingNode api;
  gridnode_t* api_node = relay(api);
  std::vector<Words> sent;
  gridnode_t* peer = ready_peer("10.0.0.2", sent);
  grid_set_request_handler(*grid_, GRIDMSG_Shoot, grid_forward_request);
  for (int i = 0; i < 3; ++i) request_from(api, GRIDMSG_Shoot);
  pump();
  EXPECT_TRUE(replies(api).empty());
  grid_disconnect_node(api_node);  // the API closes before the grid
  ob_test::LogCapture log;
  grid_close(*grid_);
  pump();
  // The failures arrive although the API's node was disconnected first, so answering an open task
  // does not depend on that link.
  EXPECT_EQ(replies(api), (std::vector<bool>{false, false, false}));
  bool logged = false;
  for (const std::string& m : log.messages()) logged |= m.find("discarding 3 GRID tasks") != std::string::npos;
  EXPECT_TRUE(logged);
  // What is left of the session closes without answering again.
  msgnode_attach(grid_->node_grid, grid_on_message, grid_.get());
  // The peer still lists the three requests as pending, and detaching it fails them again. Their
  // tasks are already gone, so the number of replies has to stay at three.
  node_detach(*peer);
  pump();
  EXPECT_EQ(replies(api).size(), 3u);
  msgnode_detach(grid_->node_grid);
  // The grid was closed by this test, and the fixture's flag is brought in line with that.
  opened_ = false;
}

// --- tick -----------------------------------------------------------------------

TEST_F(GridTest, FirstTickPingsAndMeasuresZeroBandwidth) {
  // Ticks at chosen times on the fake clock. The first tick pings but has no earlier sample to
  // measure against, so the 5000 bytes already received must not show up as bandwidth.
  open();
  std::vector<Words> sent;
  gridnode_t* peer = ready_peer("10.0.0.2", sent);
  // The peer also hears the local node's announcements; only pings count here.
  auto pings = [&]() {
    size_t n = 0;
    for (const Words& w : sent) n += msg_id(as_msg(w)) == GRIDMSG_NetworkPing ? 1 : 0;
    return n;
  };
  peer->bytes_received = 5000;
  grid_update(*grid_);
  ASSERT_EQ(pings(), 1u);
  EXPECT_EQ(grid_->summary.mbps_in, 0.0f);
  EXPECT_EQ(grid_->summary.nodes_connected, 1);
  // The clock has not moved since the last tick, so this one must not ping again.
  grid_update(*grid_);
  EXPECT_EQ(pings(), 1u);  // the next ping after 2 s
  clock_->advance(2, TIMEUNIT_Seconds);
  // This sets the counter outright; the next tick, two seconds after the first, is the one that
  // yields a bandwidth.
  peer->bytes_received = 2000000;
  grid_update(*grid_);
  EXPECT_EQ(pings(), 2u);
  EXPECT_FLOAT_EQ(grid_->summary.mbps_in, 2.0f);
}

// The peer is added but not attached, so a camera stored as Ready on it cannot really be
// connected. The camera on the local node is the control and stays Ready.
TEST_F(GridTest, DisconnectedPeersReadyCameraBecomesLost) {
  open();
  gridnode_t* peer = grid_add_network_node(*grid_, String("10.0.0.2"), true);
  exec("INSERT INTO camera_models (make, model) VALUES ('M', 'X');"
       "INSERT INTO cameras (camera_model_id, uuid, serial_number, status, node_id) VALUES (1, 'c1', 's', 'Ready', " +
       std::to_string(peer->nodeId) + "), (1, 'c2', 's', 'Ready', " + std::to_string(grid_local_node_id(*grid_)) +
       ");");
  // The rows were inserted directly with SQL, so the counts are marked as outdated by hand.
  grid_->counts_dirty = true;
  // The summary and the flag from before the ticks are kept, because the change bits come from
  // comparing two states.
  const gridsummary_t before = grid_->summary;
  const bool lost_before = grid_->warnings.camera_lost;
  grid_update(*grid_);
  EXPECT_EQ(query("SELECT group_concat(status, ',') FROM cameras"), "Lost,Ready");
  grid_update(*grid_);  // the lost camera marks the counts again
  EXPECT_EQ(grid_->summary.cameras_lost, 1);
  EXPECT_EQ(grid_->summary.cameras_connected, 1);
  EXPECT_TRUE(grid_->warnings.camera_lost);
  const uint32_t bits = grid_summary_changes(before, lost_before, grid_->summary, grid_->warnings.camera_lost);
  // Masked to the two bits of interest, since other parts of the summary may have changed during
  // the same ticks.
  EXPECT_EQ(bits & (GRIDCHANGE_Cameras | GRIDCHANGE_CameraLost), GRIDCHANGE_Cameras | GRIDCHANGE_CameraLost);
  // Finding the camera again lowers the count: no alarm for that.
  EXPECT_EQ(grid_summary_changes(grid_->summary, true, before, false) & GRIDCHANGE_CameraLost, 0u);
}

// Each entry changes one field of a default summary, so the bits returned can come from that field
// alone. The comparison is for equality, which means a stray extra bit fails the test too.
TEST(GridSummaryChanges, BitsPerChangedCount) {
  gridsummary_t a;
  struct Case {
    // The lambdas capture nothing and therefore convert to plain function pointers.
    void (*change)(gridsummary_t&);
    uint32_t bits;
  } cases[] = {
      {[](gridsummary_t& s) { s.cameras_attached = 2; }, GRIDCHANGE_Cameras},
      {[](gridsummary_t& s) { s.nodes_pending = 1; }, GRIDCHANGE_Nodes},
      {[](gridsummary_t& s) { s.transfers_done = 1; }, GRIDCHANGE_Transfers},
      {[](gridsummary_t& s) { s.mbps_out = 0.5f; }, GRIDCHANGE_Bandwidth},
      {[](gridsummary_t& s) { s.mbps_in = std::nanf(""); }, GRIDCHANGE_Bandwidth},
      {[](gridsummary_t& s) { s.cameras_lost = 1; }, GRIDCHANGE_Cameras | GRIDCHANGE_CameraLost},
      {[](gridsummary_t&) {}, 0},
  };
  for (const Case& c : cases) {
    // A fresh summary for each case, so changes do not add up.
    gridsummary_t b;
    c.change(b);
    EXPECT_EQ(grid_summary_changes(a, false, b, false), c.bits);
  }
  // The counts are equal here; the warning flag going from off to on is enough for the alarm,
  // without the bit for changed cameras.
  EXPECT_EQ(grid_summary_changes(a, false, a, true), GRIDCHANGE_CameraLost);
}

// The alarm is raised when the lost count grows or when the flag comes on. Going from two lost
// cameras to one with the flag still on is good news and stays quiet, while a flag that comes on
// with the count still 0 does raise it.
TEST(GridSummaryChanges, CameraLostAlarmOnlyWhenMoreAreLost) {
  struct Case {
    const char* what;
    int lost_before;
    bool flag_before;
    int lost_now;
    bool flag_now;
    bool alarm;
  } cases[] = {
      {"first camera lost", 0, false, 1, true, true},
      {"a second one lost", 1, true, 2, true, true},
      {"one of two comes back, warning stays on", 2, true, 1, true, false},
      {"the last comes back", 1, true, 0, false, false},
      {"flag comes on with the count not yet recounted", 0, false, 0, true, true},
      {"flag goes off alone", 1, true, 1, false, false},
  };
  for (const Case& c : cases) {
    gridsummary_t a, b;
    a.cameras_lost = c.lost_before;
    b.cameras_lost = c.lost_now;
    // Only the alarm bit is compared, because a changed count also sets the general cameras bit.
    EXPECT_EQ((grid_summary_changes(a, c.flag_before, b, c.flag_now) & GRIDCHANGE_CameraLost) != 0, c.alarm) << c.what;
  }
}

// Both listeners append their number to one shared list, so the list shows the order of the calls
// as well as how many there were.
TEST_F(GridTest, WarningListenersInOrderAndOnlyOnChange) {
  open();
  std::vector<int> calls;
  gridlistener_t a, b, stranger;
  a.userctx = &calls;
  b.userctx = &calls;
  a.on_warnings_updated = [](void* ctx, const gridwarnings_t&) { static_cast<std::vector<int>*>(ctx)->push_back(1); };
  b.on_warnings_updated = [](void* ctx, const gridwarnings_t&) { static_cast<std::vector<int>*>(ctx)->push_back(2); };
  grid_add_listener(*grid_, &a);
  grid_add_listener(*grid_, &b);
  // Removing a listener that was not added must leave a and b registered; the calls expected below
  // depend on it.
  grid_remove_listener(*grid_, &stranger);
  grid_update(*grid_);
  EXPECT_TRUE(calls.empty());  // all false, as at start
  exec("INSERT INTO camera_models (make, model) VALUES ('M', 'X');"
       "INSERT INTO cameras (camera_model_id, uuid, serial_number, status) VALUES (1, 'c1', 's', 'Lost');");
  grid_update(*grid_);
  // The second tick finds the same warning as the first and must not report it again, so the list
  // stays at 1, 2.
  grid_update(*grid_);
  EXPECT_EQ(calls, (std::vector<int>{1, 2}));
  grid_remove_listener(*grid_, &a);
  // With the camera gone the warning is cleared, which is a change too. Listener a has been
  // removed by then, so only b adds its number.
  exec("DELETE FROM cameras;");
  grid_update(*grid_);
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 2}));
}

// The property comparison is read again only when the properties or the set of
// connected cameras changed, and stays exact: a round's status changes
// (Ready, Busy, Ready) and counts leave it alone.
TEST_F(GridTest, PropertyMismatchIsReadAgainOnlyWhenItsInputsChanged) {
  // Two cameras hold ISO 100 and the third 200, so the first tick reports a mismatch. The cases
  // then alter the rows one after another and check both the warning and whether the query behind
  // it ran.
  open();
  exec("INSERT INTO camera_models (make, model) VALUES ('M', 'X');"
       "INSERT INTO cameras (camera_model_id, uuid, serial_number, status) VALUES"
       " (1, 'c1', 's', 'Ready'), (1, 'c2', 's', 'Ready'), (1, 'c3', 's', 'Ready');"
       "INSERT INTO camera_properties (camera_id, property_type, value) VALUES"
       " (1, 'ISO', '100'), (2, 'ISO', '100'), (3, 'ISO', '200');");
  const uint32_t iso = CAMERAPROPERTYTYPE_ISO;
  // The grid's own prepared statement, not one made for the test, because SQLite counts runs
  // separately for each statement.
  sqlite3_stmt* st = grid_->statements.select_property_mismatches.sqlst();
  ASSERT_NE(st, nullptr);
  // The last argument 0 leaves the counter as it is, so runs are found by comparing the values
  // before and after a tick.
  auto runs = [&] { return sqlite3_stmt_status(st, SQLITE_STMTSTATUS_RUN, 0); };
  grid_update(*grid_);
  ASSERT_TRUE(grid_->warnings.property_mismatch[iso]);
  // The cases build on each other. With camera 3 lost, the two left agree on 100; once it is back,
  // its 200 differs again. After it is set to 100 all three agree, until camera 1 becomes 400.
  // Busy still counts as connected, so the first two cases need no new read.
  struct Case {
    const char* what;
    const char* sql;
    bool read_again;
    bool mismatch;
  } cases[] = {
      {"a round: busy, photo counted", "UPDATE cameras SET status = 'Busy', num_photos_taken = 1 WHERE id = 3;", false,
       true},
      {"and ready again", "UPDATE cameras SET status = 'Ready' WHERE id = 3;", false, true},
      {"a node's row", "UPDATE nodes SET disk_space = 5;", false, true},
      {"the odd camera lost", "UPDATE cameras SET status = 'Lost' WHERE id = 3;", true, false},
      {"and back", "UPDATE cameras SET status = 'Ready' WHERE id = 3;", true, true},
      {"its value brought in line", "UPDATE camera_properties SET value = '100' WHERE camera_id = 3;", true, false},
      {"another camera differs", "UPDATE camera_properties SET value = '400' WHERE camera_id = 1;", true, true},
  };
  for (const Case& c : cases) {
    const int before = runs();
    exec(c.sql);
    grid_update(*grid_);
    // Together the two checks show that an unread comparison keeps its earlier answer: where
    // read_again is false, the mismatch found before must still stand.
    EXPECT_EQ(runs() > before, c.read_again) << c.what;
    EXPECT_EQ(grid_->warnings.property_mismatch[iso], c.mismatch) << c.what;
  }
}

}  // namespace
