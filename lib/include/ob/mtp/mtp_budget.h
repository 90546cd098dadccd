#pragma once
// The download budget: one limit, shared by every transfer thread, on the
// photo bytes that downloads hold in memory at once. A download that would be
// read into memory takes its object's size from the budget first and gives it
// back when the photo is saved; when the budget is spent it streams to its
// file instead, as large files do, or, where the camera offers no way to read
// in parts, waits until other downloads give bytes back. One download larger
// than the whole budget still goes, alone.
#include <cstdint>

// 512 MiB: with the rest of the program, a round of raw-sized photos from 200
// cameras stays within about 1 GiB of resident memory.
constexpr uint64_t MTPBUDGET_DEFAULT_BYTES = uint64_t(512) << 20;
// The largest scratch block a transfer thread keeps for its next download;
// a larger one is freed with the photo it held, so that idle threads do not
// sit on memory outside the budget.
constexpr uint64_t MTPBUDGET_KEEP_BYTES = uint64_t(1) << 20;

// 0 restores the default.
void mtpbudget_set_limit(uint64_t bytes);
uint64_t mtpbudget_limit();
uint64_t mtpbudget_in_use();
// Downloads waiting for bytes now.
uint32_t mtpbudget_num_waiting();
// The most bytes held at once since the last reset (for measurements).
uint64_t mtpbudget_peak();
void mtpbudget_reset_peak();

// Takes `bytes` when they fit, or when nothing is taken; false otherwise.
bool mtpbudget_try_acquire(uint64_t bytes);
// The same, waiting for other downloads to give bytes back.
void mtpbudget_acquire(uint64_t bytes);
void mtpbudget_release(uint64_t bytes);
