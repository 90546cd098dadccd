// The known camera models.
#include "mtp/mtp_codes_rows.h"
#include "ob/mtp/mtp_codes.h"

namespace {

struct mtpmodelrow_t {
  uint8_t vendor;
  uint16_t index;
  string_t name;
};

constexpr mtpmodelrow_t k_models[] = {
#define MTP_MODEL(vendor, index, name) {CAMERAVENDOR_##vendor, index, STRING_CONST(name)},
#include "mtp/tables/mtp_table_models.inc"
#undef MTP_MODEL
};
// With the position check below, this lets a MtpCameraModel subscript k_models directly.
static_assert(sizeof(k_models) / sizeof(k_models[0]) == MTPCAMERAMODEL_Count);

constexpr bool indexes_are_positions() {
  for (uint16_t i = 0; i < MTPCAMERAMODEL_Count; ++i)
    if (k_models[i].index != i) return false;
  return true;
}
static_assert(indexes_are_positions(), "a model's index is its row's position");

}  // namespace

const string_t& MtpCameraModel_to_string(MtpCameraModel index) {
  return index < MTPCAMERAMODEL_Count ? k_models[index].name : mtp_empty();
}

bool MtpCameraModel_is_valid(MtpCameraModel index) { return index < MTPCAMERAMODEL_Count; }

// Finds the longest model name contained in text, ignoring case. Length decides because one name
// can lie inside another: given rows "X1" and "X10", the text "X10 body" contains both, and "X10"
// wins with 3 characters over 2. Equal lengths keep the earlier row, an empty name never matches,
// and no match returns MTPCAMERAMODEL_Count, which MtpCameraModel_is_valid rejects.
MtpCameraModel MtpCameraModel_match(uint8_t vendor, const string_t& text) {
  MtpCameraModel best = MTPCAMERAMODEL_Count;
  uint64_t best_length = 0;
  for (const mtpmodelrow_t& row : k_models) {
    if (row.vendor != vendor || row.name.length <= best_length) continue;
    if (string_contains_nocase(text, row.name)) {
      best = row.index;
      best_length = row.name.length;
    }
  }
  return best;
}

uint32_t mtpcodes_num_models(uint8_t vendor) {
  uint32_t count = 0;
  for (const mtpmodelrow_t& row : k_models) count += row.vendor == vendor;
  return count;
}
