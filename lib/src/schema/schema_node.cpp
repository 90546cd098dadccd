// Queries of the nodes table: one row per computer of the grid, keyed by its
// network address.
#include "ob/core/core_assert.h"
#include "ob/db/db_operation.h"
#include "ob/db/db_util.h"
#include "ob/db/schema_columns.h"
#include "ob/db/schema_context.h"
#include "schema/schema_query.h"

namespace ob {

namespace {

// The 20 columns of a full nodes row.
#define NODE_FULL_ROW \
  "    id, -- 0\n"                                      \
  "    address, -- 1\n"                                 \
  "    endpoint, -- 2\n"                                \
  "    name, -- 3\n"                                    \
  "    status, -- 4\n"                                  \
  "    network_mode, -- 5\n"                            \
  "    is_manual, -- 6\n"                               \
  "    is_network, -- 7\n"                              \
  "    is_liveview_consumer, -- 8\n"                    \
  "    transfer_rate, -- 9\n"                           \
  "    mps_in, -- 10\n"                                 \
  "    mps_out, -- 11\n"                                \
  "    ping, -- 12\n"                                   \
  "    disk_space, -- 13\n"                             \
  "    mem_usage, -- 14\n"                              \
  "    version, -- 15\n"                                \
  "    platform, -- 16\n"                               \
  "    offset_from_localtime_ms, -- 17\n"               \
  "    init_ms, -- 18\n"                                \
  "    created_at -- 19\n"

// Reads a full nodes row (columns 0 to 19) into a record.
Result<NodeRecord> read_node_row(const DbOperation& op) {
  // The id alone decides whether the row counts: without a valid NodeId in column 0 the whole read
  // is invalid and no other column is looked at. The numbers below are positions in NODE_FULL_ROW,
  // counted from 0, so a column put into the middle of that macro shifts each number after it.
  const Result<NodeId> id = readRecordId<TABLEID_nodes>(op, 0);
  if (!id.isValid()) return Result<NodeRecord>::invalid();
  NodeRecord r;
  r.id = id.value();
  r.address = readText(op, 1);
  r.endpoint = readText(op, 2);
  r.name = readText(op, 3);
  // Status and network mode are stored as text, which bind_node writes with the matching to_string
  // functions. Both directions must keep agreeing on the spelling, or rows already in the table
  // would no longer read back as the value that was written.
  r.status = NodeStatus_from_string(readText(op, 4));
  r.network_mode = NetworkMode_from_string(readText(op, 5));
  r.is_manual = op.columnBool(6).value();
  r.is_network = op.columnBool(7).value();
  r.is_liveview_consumer = op.columnBool(8).value();
  r.transfer_rate = op.columnFloat(9).value();
  r.mps_in = op.columnFloat(10).value();
  r.mps_out = op.columnFloat(11).value();
  r.ping = op.columnInt(12).value();
  // SQLite integers are signed 64-bit, so the cast brings the value back to the unsigned field. A
  // stored -1, for example, would read as 18446744073709551615.
  r.disk_space = static_cast<uint64_t>(op.columnInt64(13).value());
  r.mem_usage = static_cast<uint64_t>(op.columnInt64(14).value());
  r.version = readText(op, 15);
  r.platform = readText(op, 16);
  r.offset_from_localtime_ms = op.columnInt64(17).value();
  r.init_ms = op.columnInt64(18).value();
  // The creation time is only read: neither the insert nor the update names this column, so a
  // value that a caller puts into the record does not reach the table through them.
  r.created_at = readText(op, 19);
  return Result<NodeRecord>(std::move(r));
}

// Binds a whole record as ?1 (address) to ?18 (init_ms), which the insert and
// the update number alike; stops at the first failure.
bool bind_node(DbOperation& op, const NodeRecord& r) {
  // Parameters count from 1 and columns from 0, yet the numbers agree because column 0 is the id,
  // which is not bound: address is column 1 and ?1, init_ms is column 18 and ?18. The && chain
  // runs from left to right, so if ?4 fails, ?5 to ?18 are not tried and the result is false.
  return op.bindText(1, r.address) && op.bindText(2, r.endpoint) && op.bindText(3, r.name) &&
         op.bindText(4, NodeStatus_to_string(r.status)) && op.bindText(5, NetworkMode_to_string(r.network_mode)) &&
         op.bindBool(6, r.is_manual) && op.bindBool(7, r.is_network) && op.bindBool(8, r.is_liveview_consumer) &&
         op.bindFloat(9, r.transfer_rate) && op.bindFloat(10, r.mps_in) && op.bindFloat(11, r.mps_out) &&
         op.bindInt(12, r.ping) && op.bindUInt64(13, r.disk_space) && op.bindUInt64(14, r.mem_usage) &&
         op.bindText(15, r.version) && op.bindText(16, r.platform) && op.bindInt64(17, r.offset_from_localtime_ms) &&
         op.bindInt64(18, r.init_ms);
}

using NodeIdAddress = std::pair<NodeId, String>;
using NodeIdStatus = std::pair<NodeId, GridNodeStatus>;

// The network node list runs on a plain statement and operation.
constexpr string_t find_network_node_ids_sql = STRING_CONST(
    "\n"
    "SELECT\n"
    "    id -- 0\n"
    "FROM nodes\n"
    "WHERE is_network = 1\n");

}  // namespace

// --- reads --------------------------------------------------------------------------

class GetNodeOperation : public DbOperation {
 public:
  using DbOperation::DbOperation;
  bool bind(NodeId id) { return bindRecordId(*this, 1, id); }
  // Works on the row the operation stands on, so a step must have given a row before this is
  // called.
  Result<NodeRecord> read() const { return read_node_row(*this); }
};

// Keeps the SQL beside the operation that binds and reads it; the parameter and column numbers of
// the two must match. SchemaContext::getNode takes only the text from here and builds the
// operation itself.
class GetNodeStatement : public TableStatement<GetNodeStatement, GetNodeOperation> {
 public:
  using TableStatement::TableStatement;
  // The literals join into one string at compile time. Each "--" comment in the SQL runs to the
  // end of its line, so the comma has to stand before it and the "\n" after it; without the "\n"
  // the next column would become part of the comment.
  static constexpr string_t text = STRING_CONST(
      "\n"
      "SELECT\n" NODE_FULL_ROW
      "FROM nodes\n"
      "WHERE id = ?1 -- NodeId\n");
};

// Differs from GetNodeOperation only in its key. Both use read_node_row, so both statements must
// select NODE_FULL_ROW and nothing before it.
class FindNodeByAddressOperation : public DbOperation {
 public:
  using DbOperation::DbOperation;
  bool bind(const string_t& address) { return bindText(1, address); }
  Result<NodeRecord> read() const { return read_node_row(*this); }
};

class FindNodeByAddressStatement : public TableStatement<FindNodeByAddressStatement, FindNodeByAddressOperation> {
 public:
  using TableStatement::TableStatement;
  static constexpr string_t text = STRING_CONST(
      "\n"
      "SELECT\n" NODE_FULL_ROW
      "FROM nodes\n"
      "WHERE address = ?1 -- address\n");
};

// Runs the same search as FindNodeByAddressOperation but fetches the id alone, which spares
// reading and converting the other 19 columns when a caller needs just the key.
class FindNodeIdByAddressOperation : public DbOperation {
 public:
  using DbOperation::DbOperation;
  bool bind(const string_t& address) { return bindText(1, address); }
  // The template argument names the table the id belongs to, which makes the result a NodeId and
  // not the id of some other table.
  Result<NodeId> read() const { return readRecordId<TABLEID_nodes>(*this, 0); }
};

class FindNodeIdByAddressStatement : public TableStatement<FindNodeIdByAddressStatement, FindNodeIdByAddressOperation> {
 public:
  using TableStatement::TableStatement;
  static constexpr string_t text = STRING_CONST(
      "\n"
      "SELECT\n"
      "    id -- 0\n"
      "FROM nodes\n"
      "WHERE address = ?1 -- address\n");
};

class GetNodeAddressByIdOperation : public DbOperation {
 public:
  using DbOperation::DbOperation;
  bool bind(NodeId id) { return bindRecordId(*this, 1, id); }
  // Passes on the Result of the column as it is, so a column that could not be read stays distinct
  // from an empty address at this level.
  Result<String> read() const { return columnString(0); }
};

class GetNodeAddressByIdStatement : public TableStatement<GetNodeAddressByIdStatement, GetNodeAddressByIdOperation> {
 public:
  using TableStatement::TableStatement;
  static constexpr string_t text = STRING_CONST(
      "\n"
      "SELECT\n"
      "    address -- 0\n"
      "FROM nodes\n"
      "WHERE id = ?1 -- NodeId\n");
};

// Has no bind method because its statement takes no parameters; the operation can be stepped as
// soon as it is built.
class FindNodeIdsWithAddressOperation : public DbOperation {
 public:
  using DbOperation::DbOperation;
  Result<NodeIdAddress> read() const {
    const Result<NodeId> id = readRecordId<TABLEID_nodes>(*this, 0);
    // Not const, unlike the id above, because take() is called on it below.
    Result<String> address = columnString(1);
    // A pair is useful only with both halves, so one unreadable column makes the whole row
    // invalid. The test also has to come before value() and take().
    if (!id.isValid() || !address.isValid()) return Result<NodeIdAddress>::invalid();
    return Result<NodeIdAddress>(NodeIdAddress(id.value(), address.take()));
  }
};

class FindNodeIdsWithAddressStatement
    : public TableStatement<FindNodeIdsWithAddressStatement, FindNodeIdsWithAddressOperation> {
 public:
  using TableStatement::TableStatement;
  // Without WHERE this visits the whole table, and without ORDER BY the order of the rows is
  // unspecified, so callers must not rely on it.
  static constexpr string_t text = STRING_CONST(
      "\n"
      "SELECT\n"
      "    id, -- 0\n"
      "    address -- 1\n"
      "FROM nodes\n");
};

class FindNodeIdsWithStatusOperation : public DbOperation {
 public:
  using DbOperation::DbOperation;
  Result<NodeIdStatus> read() const {
    const Result<NodeId> id = readRecordId<TABLEID_nodes>(*this, 0);
    const Result<String> status = columnString(1);
    if (!id.isValid() || !status.isValid()) return Result<NodeIdStatus>::invalid();
    // The stored text becomes the enum only here, after the check above, so the conversion never
    // sees an unread column.
    return Result<NodeIdStatus>(NodeIdStatus(id.value(), NodeStatus_from_string(status.value())));
  }
};

class FindNodeIdsWithStatusStatement
    : public TableStatement<FindNodeIdsWithStatusStatement, FindNodeIdsWithStatusOperation> {
 public:
  using TableStatement::TableStatement;
  static constexpr string_t text = STRING_CONST(
      "\n"
      "SELECT\n"
      "    id, -- 0\n"
      "    status -- 1\n"
      "FROM nodes\n");
};

// --- writes -------------------------------------------------------------------------

class InsertNodeOperation : public DbOperation {
 public:
  using DbOperation::DbOperation;
  // The id in the record is not bound. The new row gets its id from the database, and the
  // statement hands it back through RETURNING.
  bool bind(const NodeRecord& record) { return bind_node(*this, record); }
};

// No conflict clause: an address that is already there fails the insert.
class InsertNodeStatement : public TableStatement<InsertNodeStatement, InsertNodeOperation> {
 public:
  using TableStatement::TableStatement;
  // The column list and the VALUES list are matched by position, so both must keep one order:
  // is_manual is the sixth column and takes ?6. A new column needs a place in both lists, a number
  // in bind_node, and an entry in NODE_FULL_ROW and read_node_row to be read again.
  static constexpr string_t text = STRING_CONST(
      "\n"
      "INSERT INTO nodes (\n"
      "    address, endpoint, name, status, network_mode, is_manual, is_network, is_liveview_consumer,\n"
      "    transfer_rate, mps_in, mps_out, ping, disk_space, mem_usage, version, platform,\n"
      "    offset_from_localtime_ms, init_ms\n"
      ") VALUES (\n"
      "    ?1, -- address\n"
      "    ?2, -- endpoint\n"
      "    ?3, -- name\n"
      "    ?4, -- status\n"
      "    ?5, -- network_mode\n"
      "    ?6, -- is_manual\n"
      "    ?7, -- is_network\n"
      "    ?8, -- is_liveview_consumer\n"
      "    ?9, -- transfer_rate\n"
      "    ?10, -- mps_in\n"
      "    ?11, -- mps_out\n"
      "    ?12, -- ping\n"
      "    ?13, -- disk_space\n"
      "    ?14, -- mem_usage\n"
      "    ?15, -- version\n"
      "    ?16, -- platform\n"
      "    ?17, -- offset_from_localtime_ms\n"
      "    ?18 -- init_ms\n"
      ")\n"
      "RETURNING id\n");
};

class UpdateNodeOperation : public DbOperation {
 public:
  using DbOperation::DbOperation;
  // Binds ?1 to ?18 just as the insert does. Here ?1 is the search key and not a value to store,
  // which works because the SQL refers to parameters by number.
  bool bind(const NodeRecord& record) { return bind_node(*this, record); }
};

// Finds the row by address; the record's id is not used.
class UpdateNodeStatement : public TableStatement<UpdateNodeStatement, UpdateNodeOperation> {
 public:
  using TableStatement::TableStatement;
  // Writes all 17 columns from ?2 to ?18, so fields left at their defaults in the record overwrite
  // what the row held. The address is only compared and cannot be changed this way. When no row
  // has the address, nothing is updated and RETURNING gives no row.
  static constexpr string_t text = STRING_CONST(
      "\n"
      "UPDATE nodes SET\n"
      "    endpoint = ?2, -- endpoint\n"
      "    name = ?3, -- name\n"
      "    status = ?4, -- status\n"
      "    network_mode = ?5, -- network_mode\n"
      "    is_manual = ?6, -- is_manual\n"
      "    is_network = ?7, -- is_network\n"
      "    is_liveview_consumer = ?8, -- is_liveview_consumer\n"
      "    transfer_rate = ?9, -- transfer_rate\n"
      "    mps_in = ?10, -- mps_in\n"
      "    mps_out = ?11, -- mps_out\n"
      "    ping = ?12, -- ping\n"
      "    disk_space = ?13, -- disk_space\n"
      "    mem_usage = ?14, -- mem_usage\n"
      "    version = ?15, -- version\n"
      "    platform = ?16, -- platform\n"
      "    offset_from_localtime_ms = ?17, -- offset_from_localtime_ms\n"
      "    init_ms = ?18 -- init_ms\n"
      "WHERE address = ?1 -- address\n"
      "RETURNING id\n");
};

class UpdateNodeStatusOperation : public DbOperation {
 public:
  using DbOperation::DbOperation;
  bool bind(NodeId nodeId, GridNodeStatus status) {
    // The number and not the place in the SQL ties a value to its parameter: the id is ?1 although
    // WHERE comes after the SET that uses ?2.
    return bindRecordId(*this, 1, nodeId) && bindText(2, NodeStatus_to_string(status));
  }
};

class UpdateNodeStatusStatement : public TableStatement<UpdateNodeStatusStatement, UpdateNodeStatusOperation> {
 public:
  using TableStatement::TableStatement;
  // Touches the status alone, so a status change cannot overwrite other columns with older values,
  // as a full update from a record read earlier could.
  static constexpr string_t text = STRING_CONST(
      "\n"
      "UPDATE nodes SET\n"
      "    status = ?2 -- GridNodeStatus\n"
      "WHERE id = ?1 -- NodeId\n"
      "RETURNING id\n");
};

class UpdateNodeTransferRateOperation : public DbOperation {
 public:
  using DbOperation::DbOperation;
  bool bind(NodeId nodeId, float rate) { return bindRecordId(*this, 1, nodeId) && bindFloat(2, rate); }
};

class UpdateNodeTransferRateStatement
    : public TableStatement<UpdateNodeTransferRateStatement, UpdateNodeTransferRateOperation> {
 public:
  using TableStatement::TableStatement;
  // Like the status update, this leaves the other columns as they are. RETURNING gives the id
  // again, which shows that a row matched.
  static constexpr string_t text = STRING_CONST(
      "\n"
      "UPDATE nodes SET\n"
      "    transfer_rate = ?2 -- transfer_rate\n"
      "WHERE id = ?1 -- NodeId\n"
      "RETURNING id\n");
};

class DeleteNodeOperation : public DbOperation {
 public:
  using DbOperation::DbOperation;
  bool bind(NodeId nodeId) { return bindRecordId(*this, 1, nodeId); }
};

class DeleteNodeStatement : public TableStatement<DeleteNodeStatement, DeleteNodeOperation> {
 public:
  using TableStatement::TableStatement;
  // No RETURNING here, so the statement itself does not tell whether a row was there; deleting an
  // id that is not in the table simply removes nothing.
  static constexpr string_t text = STRING_CONST(
      "\n"
      "DELETE FROM nodes\n"
      "WHERE id = ?1 -- NodeId\n");
};

// --- typed methods ----------------------------------------------------------------

NodeRecord SchemaContext::getNode(NodeId id) {
  // An invalid id cannot match a row, so the query is skipped and the caller gets an empty record.
  // A failed bind below gives the same result.
  if (!id.isValid()) return NodeRecord();
  // The slot and the text belong together: each method in this file passes its own slot with its
  // own SQL. A new query needs a slot of its own and must not borrow one that goes with another
  // text.
  GetNodeOperation op(statement(SLOT_GetNode, GetNodeStatement::text));
  if (!op.bind(id)) return NodeRecord();
  return query_one<NodeRecord>(op);
}

NodeRecord SchemaContext::findNodeByAddress(const string_t& address) {
  // An empty address is answered with an empty record before any statement is asked for.
  // updateNode and insertNode treat the same case as a broken precondition instead.
  if (string_is_empty(address)) return NodeRecord();
  FindNodeByAddressOperation op(statement(SLOT_FindNodeByAddress, FindNodeByAddressStatement::text));
  if (!op.bind(address)) return NodeRecord();
  return query_one<NodeRecord>(op);
}

NodeId SchemaContext::findNodeIdByAddress(const string_t& address) {
  if (string_is_empty(address)) return NodeId();
  FindNodeIdByAddressOperation op(statement(SLOT_FindNodeIdByAddress, FindNodeIdByAddressStatement::text));
  if (!op.bind(address)) return NodeId();
  // The result type picks what is returned, and it has to fit the read() of the operation, which
  // gives a Result<NodeId> here.
  return query_one<NodeId>(op);
}

String SchemaContext::getNodeAddressById(NodeId id) {
  // Returns an empty string for an invalid id, so callers should test the result before using it
  // as an address.
  if (!id.isValid()) return String();
  GetNodeAddressByIdOperation op(statement(SLOT_GetNodeAddressById, GetNodeAddressByIdStatement::text));
  if (!op.bind(id)) return String();
  return query_one<String>(op);
}

std::vector<std::pair<NodeId, String>> SchemaContext::findNodeIdsWithAddress() {
  FindNodeIdsWithAddressOperation op(statement(SLOT_FindNodeIdsWithAddress, FindNodeIdsWithAddressStatement::text));
  // NodeIdAddress is an alias of the pair in the signature, so the vector is returned without
  // conversion.
  return query_all<NodeIdAddress>(op);
}

std::vector<std::pair<NodeId, GridNodeStatus>> SchemaContext::findNodeIdsWithStatus() {
  FindNodeIdsWithStatusOperation op(statement(SLOT_FindNodeIdsWithStatus, FindNodeIdsWithStatusStatement::text));
  return query_all<NodeIdStatus>(op);
}

// Steps the operation by hand and reads column 0 itself. With no parameters and a single column,
// the query needs no operation class of its own.
std::vector<NodeId> SchemaContext::findNetworkNodeIds() {
  std::vector<NodeId> ids;
  DbOperation op(statement(SLOT_FindNetworkNodeIds, find_network_node_ids_sql));
  for (;;) {
    const Result<DbOperation::State> state = op.step();
    // Anything but a row ends the loop, be it the end of the rows or a failed step; the ids
    // collected until then are returned.
    if (!state.isValid() || state.value() != DbOperation::Row) break;
    const Result<NodeId> id = readRecordId<TABLEID_nodes>(op, 0);
    // A row without a valid id is left out, and the loop goes on with the next one.
    if (id.isValid()) ids.push_back(id.value());
  }
  return ids;
}

NodeId SchemaContext::insertNode(DbTransaction& tr, const NodeRecord& record) {
  // The address is how updateNode and findNodeByAddress find the row later, so a node must not be
  // stored without one.
  OB_ASSERT(string_not_empty(record.address));
  InsertNodeOperation op(statement(SLOT_InsertNode, InsertNodeStatement::text));
  op.bind(record);
  return query_write<TABLEID_nodes>(tr, op);
}

// Overwrites the row that has the record's address and returns its id. To change a few fields,
// read the row first, for example with findNodeByAddress, change the record and pass it here; a
// record filled only in part would reset the rest.
NodeId SchemaContext::updateNode(DbTransaction& tr, const NodeRecord& record) {
  OB_ASSERT(string_not_empty(record.address));
  UpdateNodeOperation op(statement(SLOT_UpdateNode, UpdateNodeStatement::text));
  op.bind(record);
  return query_write<TABLEID_nodes>(tr, op);
}

NodeId SchemaContext::updateNodeStatus(DbTransaction& tr, NodeId nodeId, GridNodeStatus status) {
  // Updates require a valid id from the caller, while the reads above accept an invalid one and
  // return an empty result.
  OB_ASSERT(nodeId.isValid());
  UpdateNodeStatusOperation op(statement(SLOT_UpdateNodeStatus, UpdateNodeStatusStatement::text));
  op.bind(nodeId, status);
  return query_write<TABLEID_nodes>(tr, op);
}

NodeId SchemaContext::updateNodeTransferRate(DbTransaction& tr, NodeId nodeId, float rate) {
  OB_ASSERT(nodeId.isValid());
  UpdateNodeTransferRateOperation op(statement(SLOT_UpdateNodeTransferRate, UpdateNodeTransferRateStatement::text));
  op.bind(nodeId, rate);
  return query_write<TABLEID_nodes>(tr, op);
}

void SchemaContext::deleteNode(DbTransaction& tr, NodeId nodeId) {
  // Deleting with an invalid id is allowed and does nothing, so a caller may pass on the result of
  // a lookup unchecked.
  if (!nodeId.isValid()) return;
  DeleteNodeOperation op(statement(SLOT_DeleteNode, DeleteNodeStatement::text));
  op.bind(nodeId);
  // Runs through the transaction directly and not through query_write, since the statement returns
  // no id to read.
  tr.run(op);
}

}  // namespace ob
