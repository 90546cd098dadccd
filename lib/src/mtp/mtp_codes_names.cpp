// Name tables of PTP codes and their lookups.
#include "ob/mtp/mtp_codes.h"

#include "mtp/mtp_codes_rows.h"
#include "ob/core/core_assert.h"

namespace {

namespace operations {
// The same .inl is included once per table and provides the same names each time, k_rows,
// NUM_ROWS, row_of and k_block_rows, so each inclusion needs its own namespace and its own
// MTP_TABLE_FILE.
#define MTP_TABLE_FILE "mtp/tables/mtp_table_operations.inc"
#include "mtp/mtp_codes_table.inl"
#undef MTP_TABLE_FILE
}  // namespace operations

namespace responses {
#define MTP_TABLE_FILE "mtp/tables/mtp_table_responses.inc"
#include "mtp/mtp_codes_table.inl"
#undef MTP_TABLE_FILE
}  // namespace responses

namespace events {
#define MTP_TABLE_FILE "mtp/tables/mtp_table_events.inc"
#include "mtp/mtp_codes_table.inl"
#undef MTP_TABLE_FILE
}  // namespace events

namespace objectformats {
#define MTP_TABLE_FILE "mtp/tables/mtp_table_objectformats.inc"
#include "mtp/mtp_codes_table.inl"
#undef MTP_TABLE_FILE
}  // namespace objectformats

namespace deviceprops {
#define MTP_TABLE_FILE "mtp/tables/mtp_table_deviceprops.inc"
#include "mtp/mtp_codes_table.inl"
#undef MTP_TABLE_FILE
}  // namespace deviceprops

// Gives the separately generated tables one shape, so a single set of lookups serves them all.
// row_of takes an mtp_key and returns a position in rows, or a negative number when the key has no
// row.
struct table_t {
  const mtpcoderow_t* rows;
  uint32_t num_rows;
  int (*row_of)(uint32_t key);
  const block_counts_t* counts;
};

// Subscripted by the MTPCODETABLE values, so the entries must stay in the order of that enum.
const table_t k_tables[MTPCODETABLE_Count] = {
    {operations::k_rows, operations::NUM_ROWS, operations::row_of, &operations::k_block_rows},
    {responses::k_rows, responses::NUM_ROWS, responses::row_of, &responses::k_block_rows},
    {events::k_rows, events::NUM_ROWS, events::row_of, &events::k_block_rows},
    {objectformats::k_rows, objectformats::NUM_ROWS, objectformats::row_of,
     &objectformats::k_block_rows},
    {deviceprops::k_rows, deviceprops::NUM_ROWS, deviceprops::row_of, &deviceprops::k_block_rows},
};

// Standard rows win whatever the protocol; a vendor row only under its own.
const mtpcoderow_t* find_row(const table_t& table, uint8_t protocol, uint16_t code) {
  // The key carries the block above the 16-bit code, so equal codes of different vendors stay
  // apart: block 2 with code 0x5007 gives 0x25007.
  int row = table.row_of(mtp_key(MTP_BLOCK_Standard, code));
  // A protocol outside the vendor blocks gets the standard lookup alone.
  if (row < 0 && protocol >= MTP_BLOCK_Canon && protocol < MTP_NUM_BLOCKS)
    row = table.row_of(mtp_key(protocol, code));
  return row < 0 ? nullptr : &table.rows[row];
}

// Returns the shared empty string for an unknown code. The table number is not checked, so callers
// must pass a value below MTPCODETABLE_Count.
const string_t& name_of(uint8_t table, uint8_t protocol, uint16_t code) {
  const mtpcoderow_t* row = find_row(k_tables[table], protocol, code);
  return row ? row->name : mtp_empty();
}

bool has_name(uint8_t table, uint8_t protocol, uint16_t code) {
  return find_row(k_tables[table], protocol, code) != nullptr;
}

// Scans all blocks in row order, ignoring case, and returns the first match. 0 stands for no
// match.
uint16_t code_of(uint8_t table, const string_t& name) {
  const table_t& t = k_tables[table];
  for (uint32_t i = 0; i < t.num_rows; ++i)
    if (string_eq_nocase(t.rows[i].name, name)) return t.rows[i].code;
  return 0;
}

}  // namespace

const string_t& MtpOperationCode_to_string(uint8_t protocol, uint16_t code) {
  return name_of(MTPCODETABLE_Operations, protocol, code);
}
const string_t& MtpResponseCode_to_string(uint8_t protocol, uint16_t code) {
  return name_of(MTPCODETABLE_Responses, protocol, code);
}
const string_t& MtpEventCode_to_string(uint8_t protocol, uint16_t code) {
  return name_of(MTPCODETABLE_Events, protocol, code);
}
const string_t& MtpObjectFormatCode_to_string(uint8_t protocol, uint16_t code) {
  return name_of(MTPCODETABLE_ObjectFormats, protocol, code);
}
const string_t& MtpDevicePropCode_to_string(uint8_t protocol, uint16_t code) {
  return name_of(MTPCODETABLE_DeviceProps, protocol, code);
}

// Tests for the row itself, so the answer does not depend on what text the row holds.
bool MtpOperationCode_has_string(uint8_t protocol, uint16_t code) {
  return has_name(MTPCODETABLE_Operations, protocol, code);
}
bool MtpResponseCode_has_string(uint8_t protocol, uint16_t code) {
  return has_name(MTPCODETABLE_Responses, protocol, code);
}
bool MtpEventCode_has_string(uint8_t protocol, uint16_t code) {
  return has_name(MTPCODETABLE_Events, protocol, code);
}
bool MtpObjectFormatCode_has_string(uint8_t protocol, uint16_t code) {
  return has_name(MTPCODETABLE_ObjectFormats, protocol, code);
}
bool MtpDevicePropCode_has_string(uint8_t protocol, uint16_t code) {
  return has_name(MTPCODETABLE_DeviceProps, protocol, code);
}

// The protocol is not needed here, because a vendor name carries its prefix: the caller has to
// pass the full stored form, starting with "Canon_" for a Canon row, and the bare name after the
// prefix is not found.
uint16_t MtpOperationCode_from_string(uint8_t, const string_t& name) {
  return code_of(MTPCODETABLE_Operations, name);
}
uint16_t MtpResponseCode_from_string(uint8_t, const string_t& name) {
  return code_of(MTPCODETABLE_Responses, name);
}
uint16_t MtpEventCode_from_string(uint8_t, const string_t& name) {
  return code_of(MTPCODETABLE_Events, name);
}
uint16_t MtpObjectFormatCode_from_string(uint8_t, const string_t& name) {
  return code_of(MTPCODETABLE_ObjectFormats, name);
}
uint16_t MtpDevicePropCode_from_string(uint8_t, const string_t& name) {
  return code_of(MTPCODETABLE_DeviceProps, name);
}

// Tells which block a property code belongs to for a camera of this protocol. The vendor block is
// asked first, the reverse of find_row, so a code present in both is reported as the vendor's
// while its name comes from the standard row. A code in neither block also yields Standard, so the
// result does not show that the code is known.
uint8_t MtpDevicePropCode_protocol(uint8_t protocol, uint16_t code) {
  // Sigma fp has no property rows, so its block never holds the code.
  if (protocol >= MTP_BLOCK_Canon && protocol < MTP_NUM_BLOCKS &&
      deviceprops::row_of(mtp_key(protocol, code)) >= 0)
    return protocol;
  return MTP_BLOCK_Standard;
}

// Counts the rows of one block only; a vendor's number leaves out the standard rows its cameras
// also use. An out-of-range protocol gives 0 quietly, whereas a bad table number trips the
// assertion first.
uint32_t mtpcodes_num_rows(uint8_t table, uint8_t protocol) {
  if (!OB_ASSERT(table < MTPCODETABLE_Count) || protocol >= MTP_NUM_BLOCKS) return 0;
  return k_tables[table].counts->rows[protocol];
}
