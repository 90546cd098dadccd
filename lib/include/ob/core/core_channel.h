#pragma once
// Channels: whole records of bytes from any number of writer threads to exactly
// one reader thread, through a ring buffer that grows when needed. A record is
// reserved, filled in place and committed; the reader looks at it in place and
// releases it, so a record is copied exactly once between two threads. An empty
// end-of-messages record tells the reader to stop; it is never consumed.
//
// Typical use:
//   writer:  channel_write(ch, 0, bytes, n);            // waits for room
//   reader:  channel_attach(ch);
//            while (channel_read(ch, p, n, 100, TIMEUNIT_Milliseconds)) {
//              ...use p[0..n)...; channel_read_end(ch);
//            }
//            if (channel_is_eom(ch)) stop;
//
// Writers never lose a record for lack of room: they wait (yielding, then in
// short sleeps) while a reader exists, with a warning after 5 s, unless the
// write says DontBlock. So the reader never waits for a writer (joins its
// thread) that may be waiting for room: it reads on, or detaches first, which
// makes such a writer give up. The reader's own writes grow the ring at once instead
// of waiting for itself, and never wait for the write lock (its holder may be
// waiting for the reader).
#include <cstdint>

// --- flags --------------------------------------------------------------------
// Set on the handle and per write; a write uses the union of both.
enum : uint32_t {
  // A write from a thread other than the reader fails at once when full.
  CHANNELFLAG_DontBlock = 1,
  // A write fails at once when another writer holds the write lock.
  CHANNELFLAG_TryLock = 2,
  // Handle only: writes take no write lock (the owner serialises its writers).
  CHANNELFLAG_DisableWriteLock = 4,
  // The channel logs nothing (the log's own channel).
  CHANNELFLAG_Quiet = 8,
};

// --- the handle ---------------------------------------------------------------
struct channelimpl_t;

// A plain record owned by its creator; empty until channel_create.
struct channel_t {
  channelimpl_t* impl = nullptr;
  uint32_t memory_flags = 0;   // passed to every allocation (MEMORYFLAG_*)
  uint32_t channel_flags = 0;  // CHANNELFLAG_*
};

void channel_init(channel_t& obj);
void channel_set_flags(channel_t& obj, uint32_t memory_flags, uint32_t channel_flags);
// Makes the implementation and a 1 MiB ring unless they exist; false (nothing
// kept) when out of memory.
bool channel_create(channel_t& obj);
// Releases ring and implementation; there must be no reader attached (a
// detach waits for the records still being filled).
void channel_free(channel_t& obj);
void channel_assert_free(const channel_t& obj);

// --- the reader ---------------------------------------------------------------
// The calling thread becomes the only reader. Records written while no reader is
// attached are dropped; records already inside stay across detach and attach.
void channel_attach(channel_t& obj);
void channel_detach(channel_t& obj);
bool channel_is_attached(channel_t& obj);

// --- writing (any thread) -----------------------------------------------------
// Reserves n > 0 payload bytes and returns where to write them, to be
// committed by channel_write_end / channel_commit on the same thread. The
// locks are held only for the reservation: other writers reserve behind the
// record while it is filled, and the reader waits for it in its place (it
// never reads past it). Until the commit the thread must not wait for the
// reader nor reserve another record of the same channel. False when there is
// no reader, on DontBlock/TryLock refusals, when the reader itself writes into
// a full ring while holding a record, or when the ring cannot grow.
bool channel_write_begin(channel_t& obj, uint32_t flags, void*& ptr, uint64_t n);
void channel_write_end(channel_t& obj);            // commits as an ordinary record
void channel_commit(channel_t& obj, bool eom);     // as ordinary or end-of-messages
bool channel_write(channel_t& obj, uint32_t flags, const void* bytes, uint64_t n);
// From the reader into its full ring, even while it holds a record (the record
// stays where it is until released), the ring grows: a reader that ends itself
// is never refused.
bool channel_write_eom(channel_t& obj);

// --- reading (the reader thread only) -----------------------------------------
// The record at the front, without waiting: false when empty or at the
// end-of-messages record. The payload stays valid until channel_read_end.
bool channel_read_begin(channel_t& obj, const void*& ptr, uint64_t& n);
// As channel_read_begin, waiting up to count/unit (TIMEUNIT_*) for a record;
// TIMEUNIT_Zero does not wait, TIMEUNIT_Infinite waits without limit. An
// end-of-messages record ends the wait at once with false.
bool channel_read(channel_t& obj, const void*& ptr, uint64_t& n, int64_t count, uint8_t unit);
void channel_read_end(channel_t& obj);

// --- waiting through a descriptor (the reader thread only) ------------------
// For a reader that waits for other things too, in one poll: while the wait is
// armed, a record committed makes the channel's wake descriptor readable.
//
//   int fd = -1;
//   if (channel_wait_begin(ch, fd)) {        // nothing to read yet
//     poll {fd, the reader's sockets ...} for the timeout;
//     channel_wait_end(ch);
//   }
//   then read what is there without waiting
//
// The descriptor (an eventfd) is made by the first wait and closed by
// channel_free. begin arms nothing and returns false when a record (or the
// end-of-messages record) is already at the front; it returns true with fd -1
// when no descriptor could be made, and records then do not end the poll.
// Every true begin is followed by one end. A descriptor may turn readable once
// without a record (a writer that looked just before the wait ended); the
// reader then finds nothing and waits again. Other waits (channel_read) are
// signalled as before, at the same cost.
bool channel_wait_begin(channel_t& obj, int& fd);
void channel_wait_end(channel_t& obj);

// --- state --------------------------------------------------------------------
bool channel_is_empty(channel_t& obj);
bool channel_has_data(channel_t& obj);
bool channel_is_eom(channel_t& obj);      // the front record is end-of-messages
uint64_t channel_num_bytes(channel_t& obj);  // ring size, a multiple of 1 MiB

// --- the log's channel --------------------------------------------------------
// Every log line with its NUL, one record per line. It never makes a writer wait:
// lines are dropped while no reader is attached or while the ring is full for a
// writer other than the reader. Attach and detach take the log mutex.
channel_t& log_channel();
void log_channel_attach();
void log_channel_detach();

// --- ring layout --------------------------------------------------------------
// Each record starts with a marker at a multiple of 8; its payload follows
// directly (size rounded up to 8), or starts at offset 0 when it does not fit
// before the end of the ring (the marker stays at the end). The marker at the
// write position is always Empty; a record between the read and the write
// position is Pending until its writer commits it.
enum : uint8_t {
  CHANNELSTATE_Empty = 0,    // placeholder after the last record
  CHANNELSTATE_Pending = 1,  // reserved, being filled
  CHANNELSTATE_Ready = 2,
  CHANNELSTATE_EOM = 3,      // end-of-messages, no payload
};

struct channelmarker_t {
  uint64_t size;    // payload bytes as written
  uint64_t offset;  // marker to payload, modulo the ring size
  uint64_t next;    // marker to next marker, modulo the ring size
  uint8_t state;
};
static_assert(sizeof(channelmarker_t) == 32, "a marker occupies 32 bytes of the ring");

constexpr uint64_t CHANNEL_RING_UNIT = 1048576;  // ring sizes are whole MiB
