#pragma once
// The ranges of the numbers that requests, peers and the operator set: the
// header every check of them reads (requests, peers, camera threads, the
// options file, the panels), so that no two of them disagree.
//
//   photo sequence and batch numbers  RANGE_MIN_PHOTO_NUMBER to VOCAB_MAX_PHOTO_NUMBER
//                                     (as the options file keeps them; a photo's 0
//                                     means it was never numbered: imported, relinked)
//   latch indexes                     0 to VOCAB_NUM_LATCHES - 1
//   trigger indexes                   RANGE_NO_TRIGGER_INDEX (no timed release) to
//                                     VOCAB_NUM_LATCHES - 1
//   trigger intervals (ms)            0 to VOCAB_MAX_TRIGGER_INTERVAL_MS
//
// The upper bounds are the vocabulary's own (core_vocab.h), which sizes the
// latch tables with them.
#include <cstdint>

#include "ob/core/core_vocab.h"

constexpr int64_t RANGE_MIN_PHOTO_NUMBER = 1;
constexpr int32_t RANGE_NO_TRIGGER_INDEX = -1;

// Whether a photo number is one every node, camera thread and the options
// file accept.
constexpr bool range_photo_number_is_valid(int64_t number) {
  return number >= RANGE_MIN_PHOTO_NUMBER && number <= VOCAB_MAX_PHOTO_NUMBER;
}

// Whether a trigger interval is one the panel, the options file, requests,
// peers and the camera threads all accept.
constexpr bool range_trigger_interval_is_valid(int64_t interval_ms) {
  return interval_ms >= 0 && interval_ms <= VOCAB_MAX_TRIGGER_INTERVAL_MS;
}
