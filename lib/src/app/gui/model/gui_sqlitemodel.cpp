/*
 * Presents the ids of one table as the rows of a Qt model and follows that table's inserts,
 * updates and deletes. m_rowIds leads from row to id and m_idToRow back again, so a change to one
 * must be matched in the other. Inserts and updates in another table are first turned into the
 * model's own ids by relatedIds(). Cached rows are dropped before a signal goes out, because a
 * view may ask for the data again while it handles the signal.
 */
#include "ob/gui/gui_sqlitemodel.h"

#include <algorithm>
#include <climits>
#include <unordered_set>

#include "ob/core/core_assert.h"
#include "ob/core/core_vocab.h"
#include "ob/db/db_operation.h"
#include "ob/db/db_util.h"
#include "ob/db/schema_context.h"

namespace ob {

SqliteModel::SqliteModel(uint32_t tableId, int columnCount, QObject* parent)
    : SqliteModel(tableId, columnCount, parent, Ids::ReadNow) {}

SqliteModel::SqliteModel(uint32_t tableId, int columnCount, QObject* parent, Ids ids)
    : QAbstractTableModel(parent), m_columnCount(columnCount), m_tableId(tableId) {
  SchemaContext schema(true);
  const string_t& tableName = TableId_to_string(static_cast<TableId>(tableId));
  OB_ASSERT(string_not_empty(tableName));
  String sql("SELECT id FROM ");
  string_append(sql, tableName);
  m_selectIds.prepare(schema.connection(), sql);
  // With another Ids value the list stays empty until reload() or swapIds() fills it.
  if (ids == Ids::ReadNow) reload();
  schema.radio().addListener(this, m_tableId);
}

SqliteModel::~SqliteModel() = default;

int SqliteModel::rowCount(const QModelIndex& parent) const {
  // A table's cells have no children, so a valid parent has no rows.
  return parent.isValid() ? 0 : static_cast<int>(m_rowIds.size());
}

int SqliteModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_columnCount; }

int SqliteModel::rowOfId(int64_t id) const {
  const auto found = m_idToRow.find(id);
  return found == m_idToRow.end() ? -1 : found->second;
}

bool SqliteModel::isCell(const QModelIndex& index) const {
  return index.isValid() && index.model() == this && index.row() < rowCount() && index.column() < m_columnCount;
}

// Runs the relation once for each id and gathers the first column of the rows found. The result
// may repeat ids; a failed bind or step ends the search for that one id only.
std::vector<int64_t> SqliteModel::queryIds(DbStatement* relation, const std::vector<int64_t>& ids) {
  std::vector<int64_t> out;
  if (!relation || !relation->isPrepared()) return out;
  for (int64_t parameter : ids) {
    DbOperation op = relation->operation();
    if (!op.bindInt64(1, parameter)) continue;
    for (;;) {
      const Result<DbOperation::State> state = op.step();
      if (!state.isValid() || state.value() != DbOperation::Row) break;
      const Result<int64_t> id = op.columnInt64(0);
      if (id.isValid()) out.push_back(id.value());
    }
  }
  return out;
}

bool SqliteModel::stepToRow(DbOperation& op, int64_t id) {
  if (!op.bindInt64(1, id)) return false;
  const Result<DbOperation::State> state = op.step();
  return state.isValid() && state.value() == DbOperation::Row;
}

// Sends no signals itself: once views are attached it must run between the begin and end of a
// reset, as in resetRows(). If the statement was not prepared, the old list stays.
void SqliteModel::reload() {
  if (!m_selectIds.isPrepared()) return;
  m_rowIds.clear();
  m_idToRow.clear();
  DbOperation op = m_selectIds.operation();
  for (;;) {
    const Result<DbOperation::State> state = op.step();
    if (!state.isValid() || state.value() != DbOperation::Row) break;
    const Result<int64_t> id = op.columnInt64(0);
    if (!id.isValid()) continue;
    m_idToRow.emplace(id.value(), static_cast<int>(m_rowIds.size()));
    m_rowIds.push_back(id.value());
  }
}

// Exchanges the lists without copying, and the caller is left holding the old ones. It sends no
// signals, so announcing the reset is the caller's part.
void SqliteModel::swapIds(std::vector<int64_t>& ids, std::unordered_map<int64_t, int>& idToRow) {
  OB_ASSERT(ids.size() == idToRow.size());
  m_rowIds.swap(ids);
  m_idToRow.swap(idToRow);
}

// Answers a change to an id that has no row. True tells the caller that the whole model was read
// again and nothing is left to announce; on false the caller passes over the id.
bool SqliteModel::unlistedIds() {
  resetRows();
  return true;
}

void SqliteModel::resetRows() {
  clearRowCache();
  beginResetModel();
  reload();
  endResetModel();
}

void SqliteModel::emitRowsChanged(const std::vector<int64_t>& ids, bool skipUnknown) {
  int first = INT_MAX;
  int last = -1;
  for (int64_t id : ids) {
    const int row = rowOfId(id);
    if (row < 0) {
      if (skipUnknown) continue;
      if (unlistedIds()) return;
      // From here on unknown ids are skipped, so unlistedIds() is asked at most once in a call.
      skipUnknown = true;
      continue;
    }
    first = std::min(first, row);
    last = std::max(last, row);
  }
  // One signal covers the span from the lowest to the highest row: changes in rows 2 and 9 repaint
  // 2 to 9. With no row found, first is still INT_MAX and nothing is sent.
  if (first > last) return;
  emit dataChanged(index(first, 0), index(last, m_columnCount - 1), {});
}

void SqliteModel::relatedChanged(uint32_t tableId, const std::vector<int64_t>& ids) {
  const std::vector<int64_t> own = relatedIds(tableId, ids);
  invalidateRows(own);
  emitRowsChanged(own, true);
}

void SqliteModel::onInsert(uint32_t tableId, const std::vector<int64_t>& ids) {
  if (tableId != m_tableId) {
    relatedChanged(tableId, ids);
    return;
  }
  invalidateRows(ids);
  // An id already listed (its insert was queued before this model loaded, and the
  // load read the row) is an update of its row: a second row for it would make
  // the map and the list disagree and later changes hit the wrong row.
  std::vector<int64_t> added;
  std::vector<int64_t> listed;
  // Drops ids repeated within the batch. With 5 already listed, the ids 5, 8, 8 give 5 as listed
  // and 8 once as added.
  std::unordered_set<int64_t> seen;
  for (int64_t recordId : ids) {
    if (m_idToRow.find(recordId) != m_idToRow.end()) {
      listed.push_back(recordId);
    } else if (seen.insert(recordId).second) {
      added.push_back(recordId);
    }
  }
  if (!added.empty()) {
    OB_ASSERT(m_rowIds.size() == m_idToRow.size());
    const int n = static_cast<int>(m_rowIds.size());
    const int k = static_cast<int>(added.size());
    m_rowIds.reserve(m_rowIds.size() + added.size());
    m_idToRow.reserve(m_idToRow.size() + added.size());
    // The last row is inclusive: 3 ids added to 10 rows announce 10 to 12.
    beginInsertRows(QModelIndex(), n, n + k - 1);
    for (int64_t id : added) {
      m_idToRow.emplace(id, static_cast<int>(m_rowIds.size()));
      m_rowIds.push_back(id);
    }
    endInsertRows();
  }
  emitRowsChanged(listed, true);
}

void SqliteModel::onUpdate(uint32_t tableId, const std::vector<int64_t>& ids) {
  if (tableId != m_tableId) {
    relatedChanged(tableId, ids);
    return;
  }
  invalidateRows(ids);
  emitRowsChanged(ids, false);
}

void SqliteModel::onDelete(uint32_t tableId, const std::vector<int64_t>& ids) {
  if (tableId != m_tableId) {
    // Once a related record is gone, a query by its id can no longer tell which rows used it, so
    // the whole cache goes and every row is repainted.
    clearRowCache();
    const int rows = rowCount();
    if (rows > 0) emit dataChanged(index(0, 0), index(rows - 1, m_columnCount - 1), {});
    return;
  }
  invalidateRows(ids);
  std::vector<int> rows;
  rows.reserve(ids.size());
  for (int64_t id : ids) {
    const int row = rowOfId(id);
    if (row < 0) {
      if (unlistedIds()) return;
      continue;
    }
    rows.push_back(row);
  }
  // Removing from the highest row down keeps the row numbers still waiting valid. Sorting also
  // brings repeats together for unique(): 2, 5, 5 becomes 5, 2.
  std::sort(rows.begin(), rows.end(), std::greater<int>());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  for (int r : rows) {
    beginRemoveRows(QModelIndex(), r, r);
    m_idToRow.erase(m_rowIds[static_cast<size_t>(r)]);
    m_rowIds.erase(m_rowIds.begin() + r);
    // The rows below move up by one: after row 5 is removed, the id from row 6 maps to 5. Each
    // removal walks the whole map.
    for (auto& entry : m_idToRow) {
      if (entry.second > r) --entry.second;
    }
    endRemoveRows();
  }
}

}  // namespace ob
