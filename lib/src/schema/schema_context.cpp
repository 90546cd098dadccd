/*
 * Gives each thread its own connection, radio and cache of prepared statements, and keeps the
 * database path and the number of open threads in one shared record behind a mutex. A
 * SchemaContext only points at the two, so destroying one closes nothing. The first open supplies
 * the path; later threads can open with an empty one and get the stored path. Statements are
 * prepared at first use and kept until the thread's block closes, through close(), the thread exit
 * hook or the block's destructor. The last close clears the path.
 */
#include "ob/db/schema_context.h"

#include "ob/core/core_assert.h"
#include "ob/core/core_log.h"
#include "ob/core/core_thread_hooks.h"
#include "ob/db/db_operation.h"
#include "ob/db/db_util.h"
#include "schema/schema_block.h"

namespace ob {

namespace {

SchemaGlobal& schema_global() {
  static SchemaGlobal* global = new SchemaGlobal;  // never destroyed: threads may end late
  return *global;
}

SchemaThreadBlock& schema_thread_block() {
  thread_local SchemaThreadBlock block;
  return block;
}

// Closes a thread's block: radio, statements, connection, then the open count.
void schema_close_block(SchemaGlobal& m_gbl, SchemaThreadBlock& m_tls) {
  // An explicit close, the exit hook and the block's destructor can all arrive here for one
  // thread. The flag lets the first do the work and keeps the count from going down twice.
  if (!m_tls.isOpen) return;
  m_tls.isOpen = false;
  m_tls.radio.detach();
  // Statements belong to the connection, so they are released while it is still open; SQLite does
  // not fully close a connection that still has prepared statements.
  for (DbStatement& statement : m_tls.statements) statement.release();
  for (DbStatement& statement : m_tls.idStatements) statement.release();
  m_tls.connection.close();
  std::lock_guard<std::mutex> lock(m_gbl.mutex);
  OB_ASSERT(m_gbl.refCount != 0U);
  if (m_gbl.refCount != 0U) --m_gbl.refCount;
  if (m_gbl.refCount == 0U) string_clear(m_gbl.path);
}

// Opens a thread's block on the given path, or on the stored one when it is empty.
bool schema_open_block(SchemaGlobal& m_gbl, SchemaThreadBlock& m_tls, const string_t& path) {
  if (!OB_ASSERT(m_tls.isOpen == false)) return true;
  // Held across the whole open, so neither the path nor the count can change between storing the
  // path, opening with it and registering the tables.
  std::lock_guard<std::mutex> lock(m_gbl.mutex);
  ++m_gbl.refCount;
  if (m_gbl.refCount == 1U) string_set_flags(m_gbl.path, 0, STRINGFLAG_FreeOnClear);
  if (string_has_text(path)) string_copy(m_gbl.path, path);
  if (!m_tls.connection.open(m_gbl.path)) {
    // A failed open leaves the count as it was, so the next opener that finds it
    // at 1 still registers the tables.
    --m_gbl.refCount;
    if (m_gbl.refCount == 0U) string_clear(m_gbl.path);
    return false;
  }
  m_tls.isOpen = true;
  m_tls.radio.attach();
  // A count of 1 means this is the first open block: the first thread takes it from 0 to 1 and
  // registers, a second takes it to 2 and skips this. The loop relies on barcodes and photos being
  // the lowest and highest table ids, with no gaps between them.
  if (m_gbl.refCount == 1U) {
    for (uint32_t id = TABLEID_barcodes; id <= TABLEID_photos; ++id) {
      DbRadio::registerTable(id, TableId_to_string(id));
    }
  }
  return true;
}

// Run by the core's thread entry when a thread's function has returned.
void schema_thread_exit() { SchemaContext(false).close(); }

}  // namespace

// Covers a thread whose block was not closed earlier; otherwise it does nothing.
SchemaThreadBlock::~SchemaThreadBlock() { schema_close_block(schema_global(), *this); }

SchemaContext::SchemaContext(bool open) : m_gbl(&schema_global()), m_tls(&schema_thread_block()) {
  // Opens on the stored path, and only if this thread has no open block yet. The constructor
  // cannot report a failure, so callers check isOpen() afterwards.
  if (open && !m_tls->isOpen) this->open(string_t{});
}

SchemaContext::~SchemaContext() = default;

bool SchemaContext::open(const string_t& path) {
  if (!schema_open_block(*m_gbl, *m_tls, path)) return false;
  // Set on the thread that opened. The hook closes through SchemaContext(false), which does not
  // open a connection just to close it.
  thread_set_exit_hook(&schema_thread_exit);
  return true;
}

void SchemaContext::close() { schema_close_block(*m_gbl, *m_tls); }

bool SchemaContext::isOpen() const { return m_tls->isOpen; }

DbConnection& SchemaContext::connection() { return m_tls->connection; }

DbRadio& SchemaContext::radio() { return m_tls->radio; }

DbTransaction SchemaContext::beginTransaction() { return DbTransaction(m_tls->connection); }

uint32_t SchemaContext::openCount() {
  SchemaGlobal& gbl = schema_global();
  std::lock_guard<std::mutex> lock(gbl.mutex);
  return gbl.refCount;
}

String SchemaContext::databasePath() {
  SchemaGlobal& gbl = schema_global();
  std::lock_guard<std::mutex> lock(gbl.mutex);
  // The copy is made before the lock is released, so a last close on another thread cannot clear
  // the text while it is read.
  return String(static_cast<const string_t&>(gbl.path));
}

DbStatement& SchemaContext::statement(Slot slot, const string_t& sql) {
  DbStatement& st = m_tls->statements[slot];
  // The sql is used only when the slot is not prepared on this thread; a different text passed
  // later for the same slot has no effect.
  if (!st.isPrepared()) st.prepare(m_tls->connection, sql);
  return st;
}

template <TableId N>
std::vector<RecordId<N>> SchemaContext::findAllIds() {
  std::vector<RecordId<N>> ids;
  DbStatement& st = m_tls->idStatements[N];
  if (!st.isPrepared()) {
    // A table name cannot be a bound parameter, so it is put into the SQL text. It comes from the
    // table id and not from a caller.
    const string_t& tableName = TableId_to_string(N);
    OB_ASSERT(string_not_empty(tableName));
    String sql("SELECT id FROM ");
    string_append(sql, tableName);
    st.prepare(m_tls->connection, sql);
  }
  DbOperation op = st.operation();
  for (;;) {
    const Result<DbOperation::State> state = op.step();
    // Anything but a row ends the list, an error just like the normal end. The query has no ORDER
    // BY, so callers cannot count on an order.
    if (!state.isValid() || state.value() != DbOperation::Row) break;
    const Result<int64_t> id = op.columnInt64(0);
    if (id.isValid()) ids.push_back(RecordId<N>(id.value()));
  }
  return ids;
}

// The template's body is visible only in this source file, so each table id needs an instantiation
// here; without one, its callers fail to link.
template std::vector<RecordId<TABLEID_barcodes>> SchemaContext::findAllIds<TABLEID_barcodes>();
template std::vector<RecordId<TABLEID_camera_group_memberships>>
SchemaContext::findAllIds<TABLEID_camera_group_memberships>();
template std::vector<RecordId<TABLEID_camera_groups>> SchemaContext::findAllIds<TABLEID_camera_groups>();
template std::vector<RecordId<TABLEID_camera_metadata>> SchemaContext::findAllIds<TABLEID_camera_metadata>();
template std::vector<RecordId<TABLEID_camera_models>> SchemaContext::findAllIds<TABLEID_camera_models>();
template std::vector<RecordId<TABLEID_camera_preset_settings>>
SchemaContext::findAllIds<TABLEID_camera_preset_settings>();
template std::vector<RecordId<TABLEID_camera_presets>> SchemaContext::findAllIds<TABLEID_camera_presets>();
template std::vector<RecordId<TABLEID_camera_properties>> SchemaContext::findAllIds<TABLEID_camera_properties>();
template std::vector<RecordId<TABLEID_cameras>> SchemaContext::findAllIds<TABLEID_cameras>();
template std::vector<RecordId<TABLEID_nodes>> SchemaContext::findAllIds<TABLEID_nodes>();
template std::vector<RecordId<TABLEID_photos>> SchemaContext::findAllIds<TABLEID_photos>();

}  // namespace ob
