#pragma once
// Shared pieces of the constant code tables (private to lib/src/mtp).
#include <cstddef>
#include <cstdint>

#include "ob/core/core_context.h"
#include "ob/core/core_string.h"
#include "ob/core/core_vocab.h"

// Block ids of the data files: the protocol whose codes the block names.
constexpr uint8_t MTP_BLOCK_Standard = MTPPROTOCOL_Standard;
constexpr uint8_t MTP_BLOCK_Canon = MTPPROTOCOL_Canon;
constexpr uint8_t MTP_BLOCK_Fujifilm = MTPPROTOCOL_Fujifilm;
constexpr uint8_t MTP_BLOCK_Nikon = MTPPROTOCOL_Nikon;
constexpr uint8_t MTP_BLOCK_SonyAlpha = MTPPROTOCOL_SonyAlpha;
constexpr uint8_t MTP_BLOCK_SonyUMC = MTPPROTOCOL_SonyUMC;
constexpr uint8_t MTP_BLOCK_SigmaFP = MTPPROTOCOL_SigmaFP;
constexpr uint8_t MTP_NUM_BLOCKS = 7;

// A vendor row's name is stored with its protocol's prefix.
#define MTP_PREFIX_Standard ""
#define MTP_PREFIX_Canon "Canon_"
#define MTP_PREFIX_Fujifilm "Fujifilm_"
#define MTP_PREFIX_Nikon "Nikon_"
#define MTP_PREFIX_SonyAlpha "SonyAlpha_"
#define MTP_PREFIX_SonyUMC "SonyUMC_"
#define MTP_PREFIX_SigmaFP "SigmaFP_"

struct mtpcoderow_t {
  uint16_t code;
  uint8_t protocol;
  string_t name;
};

// The switch key of a row: the block in the high half, the code in the low half.
constexpr uint32_t mtp_key(uint8_t block, uint16_t code) {
  return (uint32_t(block) << 16) | code;
}

struct block_counts_t {
  uint32_t rows[MTP_NUM_BLOCKS] = {};
};

template <size_t N>
constexpr block_counts_t count_blocks(const mtpcoderow_t (&rows)[N]) {
  block_counts_t counts;
  for (size_t i = 0; i < N; ++i) counts.rows[rows[i].protocol]++;
  return counts;
}

// Standard rows first, then one block per protocol in protocol order.
template <size_t N>
constexpr bool blocks_in_order(const mtpcoderow_t (&rows)[N]) {
  for (size_t i = 1; i < N; ++i)
    if (rows[i].protocol < rows[i - 1].protocol) return false;
  return true;
}

// The shared empty string for a code without a name; a constant one while no
// core context is attached (the tables are usable without it).
inline const string_t& mtp_empty() {
  static constexpr string_t k_empty = STRING_CONST("");
  return context_is_attached() ? string_empty() : k_empty;
}
