#pragma once
// The steps shared by the typed queries of every table (schema_<table>.cpp):
// one row, all rows, or one write in the caller's transaction. The operation is
// bound by the caller and destroyed by it afterwards, which resets the statement.
#include <vector>

#include "ob/db/db_connection.h"
#include "ob/db/db_operation.h"
#include "ob/db/db_statement.h"
#include "ob/db/db_transaction.h"
#include "ob/db/schema_records.h"

namespace ob {

// The common part of a query's statement class: Self owns the SQL text as
// `static constexpr string_t text`, Op is its operation class.
//   class GetPhotoStatement : public TableStatement<GetPhotoStatement, GetPhotoOperation> {
//    public:
//     using TableStatement::TableStatement;
//     static constexpr string_t text = STRING_CONST("SELECT ...");
//   };
template <class Self, class Op>
class TableStatement : public DbStatement {
 public:
  TableStatement() = default;  // unprepared
  explicit TableStatement(DbConnection& connection) { prepare(connection); }
  bool prepare(DbConnection& connection) { return DbStatement::prepare(connection, Self::text); }
  Op operation() { return Op(*this); }
};

// Steps once: the value of the first row, or T() (the not-found value: id -1, a
// new record, "") when there is no row or the step failed. Further rows are never
// stepped to. An invalid read already holds T().
template <class T, class Op>
T query_one(Op& op) {
  const Result<DbOperation::State> state = op.step();
  if (!state.isValid() || state.value() != DbOperation::Row) return T();
  return op.read().take();
}

// Steps to the end: the valid values of the rows in the order they come. A
// failing step (already logged) ends the list with the rows read so far.
template <class T, class Op>
std::vector<T> query_all(Op& op) {
  std::vector<T> values;
  for (;;) {
    const Result<DbOperation::State> state = op.step();
    if (!state.isValid() || state.value() != DbOperation::Row) break;
    Result<T> value = op.read();
    if (value.isValid()) values.push_back(value.take());
  }
  return values;
}

// Runs a bound write in the transaction (nothing runs once it has failed): the
// id its RETURNING id column gave, or -1 when the run failed or matched no row.
template <TableId N>
RecordId<N> query_write(DbTransaction& tr, DbOperation& op) {
  if (!tr.run(op)) return RecordId<N>();
  return RecordId<N>(op.rowId());
}

}  // namespace ob
