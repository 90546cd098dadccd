/*
 * Expands one statement list, GRID_STATEMENTS_INC, three times: into the SQL text array, into
 * prepare calls and into release calls. Text and member are paired only by their position in that
 * list.
 */
#include "ob/grid/grid_statements.h"

#include "ob/core/core_string.h"

namespace {

const char* const kSql[] = {
#define GRID_STATEMENT(name, sql) sql,
#include GRID_STATEMENTS_INC
#undef GRID_STATEMENT
};

}  // namespace

bool gridstatements_prepare(gridstatements_t& obj, ob::DbConnection& connection) {
  bool ok = true;
  uint32_t index = 0;
// The call stands before "&& ok", so one failure skips no later statement and index keeps its
// place.
#define GRID_STATEMENT(name, sql) ok = obj.name.prepare(connection, String(kSql[index++])) && ok;
#include GRID_STATEMENTS_INC
#undef GRID_STATEMENT
  return ok;
}

void gridstatements_release(gridstatements_t& obj) {
#define GRID_STATEMENT(name, sql) obj.name.release();
#include GRID_STATEMENTS_INC
#undef GRID_STATEMENT
}

uint32_t gridstatements_count() { return sizeof(kSql) / sizeof(kSql[0]); }

const char* gridstatements_sql(uint32_t index) { return index < gridstatements_count() ? kSql[index] : nullptr; }
