#pragma once
// Large outgoing frames in buffers kept from one frame to the next.
//
// A photo chunk's reply is megabytes: a fresh allocation of that size is
// mapped from the system for each frame and every page of it is faulted in on
// the copy, which costs more than moving the bytes. Frames from
// NETFRAME_PooledBytes up are copied into a buffer taken from a small
// process-wide pool instead, and ZeroMQ's I/O thread gives the buffer back
// once the frame has gone out. Thread-safe.
#include <zmq.h>

#include <cstddef>

namespace ob {

// Smaller frames are copied by ZeroMQ into its own allocation, as before.
constexpr size_t NETFRAME_PooledBytes = 262144;
// Idle buffers the pool keeps; more are freed as they come back.
constexpr size_t NETFRAME_KeptBuffers = 6;
// Buffers larger than this are freed when they come back, never kept.
constexpr size_t NETFRAME_KeptMaxBytes = 16u << 20;

// Initialises `frame` with a copy of `size` bytes; false (frame untouched)
// when no memory could be had.
bool netframe_init_copy(zmq_msg_t& frame, const void* bytes, size_t size);

// Received frames of megabytes are allocated by ZeroMQ's I/O thread and freed
// by the reading thread. glibc slides its mapping and trimming thresholds up
// as such blocks come and go, but with two of them alive at once (a chunk
// asked for ahead) it maps each one afresh or trims the heap after a free, and
// every page of the next frame is faulted in again: a 50 MiB pull ran two to
// three times slower. This fixes both thresholds at the top of the range glibc
// slides them to by itself, once per process (later calls do nothing).
constexpr size_t NETFRAME_MapAboveBytes = 32u << 20;
constexpr size_t NETFRAME_TrimAboveBytes = 64u << 20;
void netframe_keep_heap();

// The idle buffers and their bytes, for tests.
void netframe_pool_stats(size_t& buffers, size_t& bytes);
// Frees every idle buffer.
void netframe_pool_trim();

}  // namespace ob
