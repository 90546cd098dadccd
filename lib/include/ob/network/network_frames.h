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

// Initialises `frame` with a copy of `size` bytes (or with a lent buffer, see
// netframe_lend); false (frame untouched) when no memory could be had.
bool netframe_init_copy(zmq_msg_t& frame, const void* bytes, size_t size);

// A buffer that a large frame is built in, in place (a photo chunk read from
// its file straight into the frame that carries it): at least `size` bytes,
// 16-aligned, or null when no memory could be had. The first
// netframe_init_copy of a message that starts at these bytes takes the buffer
// as the frame instead of copying it (later ones copy, so a message sent twice
// never shares a frame whose header a send changes); the lender's bytes stay
// readable until netframe_return, and the buffer goes back to the pool once
// both the lender and ZeroMQ are done with it.
void* netframe_lend(size_t size);
// The lender is done with the buffer (sent or not); null does nothing.
void netframe_return(void* bytes);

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
