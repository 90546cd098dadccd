// Node queries: insert by new address, update by address, one-column updates,
// delete, lookups and the lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ob_test/log_capture.h"
#include "query_fixture.h"

using namespace ob;

namespace {

// Follows node rows from insert to delete, with the address as the key for updating a whole row.
// node() fills a record, fields() flattens one for comparison, and insert() writes one in its own
// transaction. Tests that expect a write to fail or to match nothing open the transaction
// themselves, so that they can look at its state. Lists with more than one entry are sorted before
// they are compared, so the tests do not depend on the order of the rows.
NodeRecord node(const char* address) {
  NodeRecord r;
  r.address = address;
  r.endpoint = "tcp://10.0.0.2:5555";
  r.name = "studio-2";
  r.status = GRIDNODESTATUS_Busy;
  r.network_mode = GRIDNETWORKMODE_Slave;
  r.is_manual = true;
  r.is_network = true;
  r.is_liveview_consumer = true;
  // These fractions are exact in binary, so they come back unchanged from a column of any
  // floating-point width.
  r.transfer_rate = 1.5f;
  r.mps_in = 2.5f;
  r.mps_out = 3.5f;
  r.ping = -4;
  // Above 4294967295, so a value cut to 32 bits on the way would show.
  r.disk_space = 5000000000000ULL;
  r.mem_usage = 6000000000ULL;
  r.version = "6.1.0";
  r.platform = "linux-x64";
  r.offset_from_localtime_ms = -7;
  r.init_ms = 8;
  return r;
}

// Every field but id and created_at.
std::string fields(const NodeRecord& r) {
  std::string out = std::string(string_cstr(r.address)) + "|" + string_cstr(r.endpoint) + "|" + string_cstr(r.name);
  // Enumerations and flags are written as numbers, true as 1. Floats get six decimals, 1.5
  // becoming "1.500000", so smaller differences do not show.
  auto add = [&out](auto value) { out += "|" + std::to_string(value); };
  add(r.status), add(r.network_mode), add(r.is_manual), add(r.is_network), add(r.is_liveview_consumer);
  add(r.transfer_rate), add(r.mps_in), add(r.mps_out), add(r.ping), add(r.disk_space), add(r.mem_usage);
  out += std::string("|") + string_cstr(r.version) + "|" + string_cstr(r.platform);
  add(r.offset_from_localtime_ms), add(r.init_ms);
  return out;
}

class NodeQueryTest : public ob_test::QueryFixture {
 protected:
  NodeId insert(const NodeRecord& r) {
    return write([&](DbTransaction& tr) { return db().insertNode(tr, r); });
  }
};

TEST_F(NodeQueryTest, InsertNewAddressThenUpdateByAddress) {
  const NodeRecord first = node("10.0.0.2");
  const NodeId id = insert(first);
  ASSERT_TRUE(id.isValid());
  NodeRecord back = db().getNode(id);
  EXPECT_EQ(back.id, id);
  EXPECT_EQ(fields(back), fields(first));
  EXPECT_FALSE(string_is_empty(back.created_at));
  // Sets a date that the clock cannot give. Otherwise a rewritten created_at could fall in the
  // same second as the old one and go unnoticed.
  exec("UPDATE nodes SET created_at = '2001-01-01 00:00:00'");

  // The address exists: the insert fails the transaction ...
  NodeRecord changed;
  // Only address and name are set, so the update must replace the other columns of the first
  // record with the values of a fresh one.
  changed.address = "10.0.0.2";
  changed.name = "renamed";
  ob_test::LogCapture log;
  {
    // The enclosing braces end the failed transaction before write() opens the next one.
    DbTransaction tr = db().beginTransaction();
    EXPECT_EQ(db().insertNode(tr, changed), NodeId());
    EXPECT_EQ(tr.phase(), DbTransaction::Failed);
    // 2067 is SQLite's extended result code for a violated UNIQUE constraint, 19 + 8 * 256.
    EXPECT_EQ(log.count_containing("failed to step sql statement: 2067 (-1)"), 1u);
  }
  // ... and the update in a new one writes every other column.
  EXPECT_EQ(write([&](DbTransaction& tr) { return db().updateNode(tr, changed); }), id);
  back = db().findNodeByAddress("10.0.0.2"_str);
  EXPECT_EQ(back.id, id);
  EXPECT_EQ(fields(back), fields(changed));
  EXPECT_STREQ(string_cstr(back.created_at), "2001-01-01 00:00:00");

  // No such address: -1 and the transaction goes on.
  DbTransaction tr = db().beginTransaction();
  EXPECT_EQ(db().updateNode(tr, node("10.0.0.9")), NodeId());
  EXPECT_TRUE(tr.isOpen());
  EXPECT_TRUE(tr.commit());
}

TEST_F(NodeQueryTest, OneColumnUpdatesAndDelete) {
  const NodeId a = insert(node("a"));
  const NodeId b = insert(node("b"));
  ob_test::LogCapture log;
  {
    DbTransaction tr = db().beginTransaction();
    EXPECT_EQ(db().updateNodeStatus(tr, a, GRIDNODESTATUS_Ready), a);
    EXPECT_EQ(db().updateNodeTransferRate(tr, b, 42.25f), b);
    // Id 99 is valid but unknown and simply matches nothing, whereas id 0 in the next call is also
    // reported by an assert.
    EXPECT_EQ(db().updateNodeStatus(tr, NodeId(99), GRIDNODESTATUS_Ready), NodeId());
    EXPECT_EQ(db().updateNodeTransferRate(tr, NodeId(0), 1.0f), NodeId());
    EXPECT_TRUE(log.has_assert("nodeId.isValid()"));
    EXPECT_TRUE(tr.isOpen());
    EXPECT_TRUE(tr.commit());
  }
  EXPECT_EQ(db().getNode(a).status, GRIDNODESTATUS_Ready);
  EXPECT_FLOAT_EQ(db().getNode(b).transfer_rate, 42.25f);

  const int prepared = preparedStatements();
  write([&](DbTransaction& tr) {
    db().deleteNode(tr, NodeId(0));  // nothing at all
    // write() returns what the callback returns; there is nothing to hand back from a delete, so
    // the 0 is a dummy.
    return 0;
  });
  EXPECT_EQ(preparedStatements(), prepared);
  write([&](DbTransaction& tr) {
    db().deleteNode(tr, a);
    return 0;
  });
  EXPECT_FALSE(db().getNode(a).id.isValid());
  // The other row must outlive the delete.
  EXPECT_EQ(db().findNodeIdByAddress("b"_str), b);
}

TEST_F(NodeQueryTest, LookupsAndLists) {
  EXPECT_TRUE(db().findNetworkNodeIds().empty());
  NodeRecord local = node("local");
  local.is_network = false;
  // Inserted before the peer, so its id is the smaller one; the sorted lists expected below depend
  // on that.
  const NodeId l = insert(local);
  EXPECT_TRUE(db().findNetworkNodeIds().empty());  // no row with is_network = 1
  const NodeId p = insert(node("peer"));
  EXPECT_EQ(db().findNetworkNodeIds(), std::vector<NodeId>{p});

  EXPECT_EQ(db().findNodeIdByAddress("local"_str), l);
  EXPECT_STREQ(string_cstr(db().getNodeAddressById(p)), "peer");
  EXPECT_TRUE(string_is_empty(db().getNodeAddressById(NodeId(50))));
  EXPECT_FALSE(db().findNodeIdByAddress("nowhere"_str).isValid());

  std::vector<std::pair<NodeId, std::string>> addresses;
  for (const auto& pair : db().findNodeIdsWithAddress()) addresses.emplace_back(pair.first, string_cstr(pair.second));
  std::sort(addresses.begin(), addresses.end());
  EXPECT_EQ(addresses, (std::vector<std::pair<NodeId, std::string>>{{l, "local"}, {p, "peer"}}));

  // Names that are not known (written past the CHECK) read as the fallback.
  exec(
      "PRAGMA ignore_check_constraints = ON; UPDATE nodes SET status = 'Gone', network_mode = 'Mesh'"
      " WHERE address = 'peer'; PRAGMA ignore_check_constraints = OFF;");
  using Pairs = std::vector<std::pair<NodeId, GridNodeStatus>>;
  Pairs statuses = db().findNodeIdsWithStatus();
  std::sort(statuses.begin(), statuses.end());
  // The expected value comes from the conversion function itself, so the test pins that unknown
  // names go through it, not which status it picks.
  EXPECT_EQ(statuses, (Pairs{{l, GRIDNODESTATUS_Busy}, {p, NodeStatus_from_string("Gone")}}));
  EXPECT_EQ(db().getNode(p).network_mode, NetworkMode_from_string("Mesh"));

  // NULL texts read as "".
  exec("INSERT INTO nodes (address) VALUES ('bare')");
  const NodeRecord bare = db().findNodeByAddress("bare"_str);
  EXPECT_TRUE(bare.id.isValid());
  EXPECT_TRUE(string_is_empty(bare.endpoint));
  EXPECT_TRUE(string_is_empty(bare.version));
  EXPECT_EQ(bare.status, GRIDNODESTATUS_Disconnected);
}

TEST_F(NodeQueryTest, InvalidKeysAnswerNotFoundWithoutTouchingTheDatabase) {
  const int prepared = preparedStatements();
  ob_test::LogCapture log;
  EXPECT_FALSE(db().getNode(NodeId(0)).id.isValid());
  EXPECT_FALSE(db().findNodeByAddress(""_str).id.isValid());
  EXPECT_FALSE(db().findNodeIdByAddress(""_str).isValid());
  // This lookup returns a text instead of an id, so not found is the empty text.
  EXPECT_TRUE(string_is_empty(db().getNodeAddressById(NodeId(-1))));
  EXPECT_EQ(preparedStatements(), prepared);
  EXPECT_TRUE(log.messages().empty());

  // An empty address is reported and written as it is.
  EXPECT_TRUE(insert(node("")).isValid());
  // The report does not stop the insert, which returned a valid id just above.
  EXPECT_TRUE(log.has_assert("string_not_empty(record.address)"));
}

}  // namespace
