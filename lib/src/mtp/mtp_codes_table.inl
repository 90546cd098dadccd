// One name table: included by mtp_codes_names.cpp inside a namespace of its own
// with MTP_TABLE_FILE naming the data file. Defines:
//   k_rows[]          the rows in table order
//   row_of(key)       a switch from (protocol << 16 | code) to the row, or -1
//   k_block_rows[p]   rows per block, counted at compile time
// Duplicate codes within one block do not compile (duplicate case labels).

enum Row : uint16_t {
#define MTP_ROW(block, code, name) ROW_##block##_##code,
#include MTP_TABLE_FILE
#undef MTP_ROW
  NUM_ROWS
};

constexpr mtpcoderow_t k_rows[] = {
#define MTP_ROW(block, code, name) {code, MTP_BLOCK_##block, STRING_CONST(MTP_PREFIX_##block name)},
#include MTP_TABLE_FILE
#undef MTP_ROW
};
static_assert(sizeof(k_rows) / sizeof(k_rows[0]) == NUM_ROWS);

int row_of(uint32_t key) {
  switch (key) {
#define MTP_ROW(block, code, name) \
  case mtp_key(MTP_BLOCK_##block, code): return ROW_##block##_##code;
#include MTP_TABLE_FILE
#undef MTP_ROW
    default: return -1;
  }
}

constexpr block_counts_t k_block_rows = count_blocks(k_rows);
static_assert(blocks_in_order(k_rows), "standard rows first, then the blocks in protocol order");
