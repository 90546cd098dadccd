#pragma once
// The grid's own SQL: statements prepared once when the grid opens, on the main
// thread's connection, beside the typed queries of the schema context. A
// statement that failed to prepare stays unprepared; users check before running.
#include "ob/db/db_connection.h"
#include "ob/db/db_statement.h"

// One X-row per statement, in preparation order: (member, SQL text).
#define GRID_STATEMENTS_INC "ob/grid/grid_statements.inc"

struct gridstatements_t {
#define GRID_STATEMENT(name, sql) ob::DbStatement name;
#include GRID_STATEMENTS_INC
#undef GRID_STATEMENT
};

// Prepares every statement in table order; false when any failed (the others
// are prepared regardless).
bool gridstatements_prepare(gridstatements_t& obj, ob::DbConnection& connection);
// Releases every statement in table order.
void gridstatements_release(gridstatements_t& obj);
// The number of statements and the SQL text of one (tests, diagnostics).
uint32_t gridstatements_count();
const char* gridstatements_sql(uint32_t index);
