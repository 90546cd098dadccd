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
// three times slower. This fixes the mapping threshold just above the largest
// frame pulled in bulk (a chunk asked for and its header), so those frames
// come from the I/O thread's heap, and the trimming threshold at the most a
// thread's heap holds (64 MiB), so frames freed stay there for the next ones
// (at 16 MiB, raw ZeroMQ's sender with 50 MiB of frames queued spent ten times
// the CPU). The mapping threshold no higher: it holds for every thread, and
// below it a thread's blocks stay with its heap, whose top malloc_trim leaves
// alone. At 32 MiB a photo's blocks of up to 32 MiB stayed in each camera
// thread's heap for good, 150 MiB with four cameras.
// Once per process (later calls do nothing).
constexpr size_t NETFRAME_MapAboveBytes = 8u << 20;
constexpr size_t NETFRAME_TrimAboveBytes = 64u << 20;
void netframe_keep_heap();

// The idle buffers and their bytes, for tests.
void netframe_pool_stats(size_t& buffers, size_t& bytes);
// Frees every idle buffer.
void netframe_pool_trim();

}  // namespace ob
