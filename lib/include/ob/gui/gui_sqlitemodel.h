#pragma once
// SqliteModel: the base of every table model of the GUI. It lists the record
// ids of one database table, one id per row, and keeps that list in step with
// the database through the GUI thread's change radio: inserts append rows,
// updates become one dataChanged over the span of the changed rows, deletions
// remove rows one by one, and a change the model cannot place reloads it.
// Subclasses supply the columns: they read a row's cells when a view first asks,
// keep them in a row cache of their own, and say through relatedIds() which of
// their rows show rows of other tables (to which they subscribe themselves).
//
// Lives on the thread that built it (the GUI thread); that thread's radio,
// drained by DbRadio::dispatch inside the application tick, calls onInsert,
// onUpdate and onDelete.
#include <QAbstractTableModel>
#include <QVariant>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "ob/db/db_operation.h"
#include "ob/db/db_radio.h"
#include "ob/db/db_statement.h"
#include "ob/db/schema_records.h"

namespace ob {

class SqliteModel : public QAbstractTableModel, public DbListener {
  Q_OBJECT

 public:
  // Cells and headers: text left and vertically centred.
  static constexpr int kTextAlignment = Qt::AlignLeft | Qt::AlignVCenter;

  // Loads the ids of the table and subscribes to it on the calling thread's radio.
  SqliteModel(uint32_t tableId, int columnCount, QObject* parent = nullptr);
  ~SqliteModel() override;

  // A table has no children: under a valid parent both counts are 0.
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;

  // The id shown in a row; the row of a valid index of this model.
  int64_t rowId(int row) const { return m_rowIds[static_cast<size_t>(row)]; }
  // The row of an id, or -1 when it is not listed.
  int rowOfId(int64_t id) const;
  uint32_t tableId() const { return m_tableId; }

  // Binds the id to a row query's fresh operation and steps to its one row;
  // false when the query failed to prepare, fails, or finds no row.
  static bool stepToRow(DbOperation& op, int64_t id);

  void onInsert(uint32_t tableId, const std::vector<int64_t>& ids) final;
  void onUpdate(uint32_t tableId, const std::vector<int64_t>& ids) final;
  void onDelete(uint32_t tableId, const std::vector<int64_t>& ids) final;

  // Clears the row cache and reloads inside a model reset (the tables'
  // refresh buttons). A model that reads its rows off the GUI thread starts
  // a pass instead, which swaps the rows in later.
  virtual void resetRows();

 protected:
  // A subclass that reads its ids itself (a background pass) starts empty.
  enum class Ids { ReadNow, ReadLater };
  SqliteModel(uint32_t tableId, int columnCount, QObject* parent, Ids ids);
  // Swaps in ids read elsewhere (by a subclass's pass) with their rows;
  // emits nothing (callers wrap it in a model reset).
  void swapIds(std::vector<int64_t>& ids, std::unordered_map<int64_t, int>& idToRow);
  // An update or delete named ids that the model does not list. The base
  // reloads at once and says so (true: nothing more to signal); a model that
  // reads off the GUI thread starts a pass and the listed ids go on as usual.
  virtual bool unlistedIds();

  // Reads the ids again; emits no model signal (callers wrap it).
  void reload();
  // One dataChanged over the span of the listed ids' rows. An id that is not
  // listed resets the model, unless skipUnknown passes over it.
  void emitRowsChanged(const std::vector<int64_t>& ids, bool skipUnknown);

  // The user role of a row: its id, -1 when the stored id is not positive.
  template <TableId N>
  QVariant rowIdValue(int row) const {
    return QVariant::fromValue(RecordId<N>(rowId(row)));
  }
  // The id a row's cells are read for: its id, -1 when the stored id is not positive.
  int64_t readId(int row) const {
    const int64_t id = rowId(row);
    return id > 0 ? id : -1;
  }
  // What every table answers alike for a cell: left and vertically centred
  // text, the row's typed id in the user role, nothing for other roles.
  template <TableId N>
  QVariant commonData(int row, int role) const {
    if (role == Qt::TextAlignmentRole) return kTextAlignment;
    if (role == Qt::UserRole) return rowIdValue<N>(row);
    return {};
  }
  // Whether a cell index lies within the table (views and proxies may ask
  // with rows that are gone).
  bool isCell(const QModelIndex& index) const;
  // The own ids that a relation query (one id parameter, ids in the first
  // column) gives for each of the ids, in order, repeats kept; nothing without
  // a query (a table the subclass does not follow).
  static std::vector<int64_t> queryIds(DbStatement* relation, const std::vector<int64_t>& ids);

  // Forget the cached records of these own-table ids (unknown ids are ignored).
  virtual void invalidateRows(const std::vector<int64_t>& ids) = 0;
  // Forget every cached record.
  virtual void clearRowCache() = 0;
  // The own-table ids whose rows show any of these rows of another table
  // (empty for a table the subclass does not follow).
  virtual std::vector<int64_t> relatedIds(uint32_t tableId, const std::vector<int64_t>& ids) = 0;

 private:
  void relatedChanged(uint32_t tableId, const std::vector<int64_t>& ids);

  int m_columnCount;
  uint32_t m_tableId;
  DbStatement m_selectIds;
  std::vector<int64_t> m_rowIds;
  std::unordered_map<int64_t, int> m_idToRow;
};

// A subclass's cache of rows read so far, by record id: a row is read (through
// the subclass's loader) the first time it is asked for and kept until the base
// says it is stale.
template <class Row>
class RowCache {
 public:
  template <class Load>
  const Row& fetch(int64_t id, Load load) const {
    auto found = m_rows.find(id);
    if (found == m_rows.end()) found = m_rows.emplace(id, load(id)).first;
    return found->second;
  }
  void erase(const std::vector<int64_t>& ids) {
    for (int64_t id : ids) m_rows.erase(id);
  }
  void clear() { m_rows.clear(); }

 private:
  mutable std::unordered_map<int64_t, Row> m_rows;
};

// The typed id that a cell of a SqliteModel, or of any proxy over one, gives in
// its user role; -1 for an index without a model or another kind of value.
template <TableId N>
RecordId<N> recordIdFromIndex(const QModelIndex& index) {
  if (!index.model()) return RecordId<N>();
  const QVariant value = index.data(Qt::UserRole);
  if (value.canConvert<RecordId<N>>()) return value.value<RecordId<N>>();
  return RecordId<N>();
}

}  // namespace ob
