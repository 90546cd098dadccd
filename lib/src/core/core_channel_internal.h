#pragma once
// The channel implementation record and the helpers that the writing and the
// reading halves share.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>

#include "ob/core/core_channel.h"
#include "ob/core/core_memory.h"

constexpr uint32_t CHANNEL_TAG = memory_tag("chn");

// Writers hold the channel locks for one reservation, so a waiter looks at a taken
// lock this many times (1, 2, 4 ... 64 pauses apart) before it backs off (a
// lock held longer has a holder that was preempted or waits for room).
constexpr int CHANNEL_LOCK_SPIN_LOOKS = 8;

// A short pause inside a spin.
inline void channel_relax() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#else
  std::this_thread::yield();
#endif
}

// A wait that has outlasted the spin: the first few rounds give the processor
// away, later ones sleep for a short slice. On a machine with more threads
// than processors a thread that only yields keeps taking slices from the one
// it waits for (the reader, or a writer preempted with the locks); a slice is
// far shorter than the reader needs to empty a ring, so it costs no record.
constexpr int CHANNEL_BACKOFF_YIELDS = 2;
constexpr int64_t CHANNEL_BACKOFF_SLEEP_MICROS = 50;
inline void channel_backoff(int& round) {
  if (round < CHANNEL_BACKOFF_YIELDS) {
    ++round;
    std::this_thread::yield();
  } else {
    std::this_thread::sleep_for(std::chrono::microseconds(CHANNEL_BACKOFF_SLEEP_MICROS));
  }
}

// The channel's two locks, the write lock and the ring lock, as two bits of
// one word. An ordinary writer needs both to reserve a record: one
// compare-exchange takes them together and one store gives them back, so a
// reservation costs one locked instruction and one trip of one cache line
// between writers, instead of two of each. The payload is copied after the
// locks are given back (see channel_reserve), so they are held only for the
// few stores of a reservation and a preempted copier holds up no other
// writer. The ring lock alone (the reader's wait and own writes, attachment,
// a writer waiting for room) is set and cleared by atomic bit changes, since
// the write bit may be another thread's meanwhile. A waiter spins briefly,
// then yields; it only reads the word while it is taken, so that the holder
// keeps the line until it lets go.
enum : uint32_t {
  CHANNELLOCK_Write = 1,
  CHANNELLOCK_Ring = 2,
  CHANNELLOCK_Both = CHANNELLOCK_Write | CHANNELLOCK_Ring,
};

struct channellocks_t {
  std::atomic<uint32_t> state{0};

  // Waits while any of `busy` is set, then sets `bits`.
  void take(uint32_t busy, uint32_t bits) {
    uint32_t seen = state.load(std::memory_order_relaxed);
    int backoff = 0;
    for (int look = 0;; ++look) {
      if ((seen & busy) == 0 &&
          state.compare_exchange_weak(seen, seen | bits, std::memory_order_acquire, std::memory_order_relaxed)) {
        return;
      }
      // Looks come further apart (1, 2, 4 ... 64 pauses): every look pulls
      // the line away from the holder, which needs it again to release.
      if (look < CHANNEL_LOCK_SPIN_LOOKS) {
        for (int pause = 0; pause < (1 << (look < 6 ? look : 6)); ++pause) channel_relax();
      } else {
        channel_backoff(backoff);
      }
      seen = state.load(std::memory_order_relaxed);
    }
  }
  // Both locks, for an ordinary writer.
  void lock_both() { take(CHANNELLOCK_Both, CHANNELLOCK_Both); }
  // Only by the thread that holds both: nobody else can change the word then.
  void unlock_both() { state.store(0, std::memory_order_release); }
  // The write lock, when no other writer holds it.
  bool try_lock_write() {
    uint32_t seen = state.load(std::memory_order_relaxed);
    while ((seen & CHANNELLOCK_Write) == 0) {
      if (state.compare_exchange_weak(seen, seen | CHANNELLOCK_Write, std::memory_order_acquire,
                                      std::memory_order_relaxed)) {
        return true;
      }
    }
    return false;
  }
  void lock_ring() { take(CHANNELLOCK_Ring, CHANNELLOCK_Ring); }
  void unlock_ring() { state.fetch_and(~uint32_t(CHANNELLOCK_Ring), std::memory_order_release); }
};

// The ring lock alone as a Lockable, for lock guards and the reader's
// wait.
struct channelringlock_t {
  channellocks_t* locks;
  void lock() { locks->lock_ring(); }
  void unlock() { locks->unlock_ring(); }
};

// One core block tagged "chn". The reader reads `put` and the markers and
// advances `get` without a lock; everything else that changes is guarded by the
// ring lock. Fields are grouped by who writes them, so the reader and the
// writers do not share a cache line on every record.
struct channelimpl_t {
  // Rarely written: attachment, ring and its size. `generation` is odd while a
  // new ring is being installed, so the reader never mixes an old ring or old
  // positions with new ones.
  std::atomic<bool> is_attached{false};
  std::atomic<uint32_t> attachment_id{0};  // the reader's thread record id
  uint32_t number = 0;                     // for log lines only
  std::atomic<uint32_t> generation{0};
  std::atomic<uint8_t*> ring{nullptr};     // "chn" block, 16-byte aligned
  std::atomic<uint64_t> num_bytes{0};      // a multiple of CHANNEL_RING_UNIT

  // Written by the reader. It keeps the last `put` it loaded (valid for one
  // generation of the ring) and loads `put` again only once it has caught up,
  // so it does not pull the writers' line for every record.
  alignas(64) std::atomic<uint64_t> get{0};
  std::atomic<uint64_t> red{0};  // size of the record being read, 0 when none
  // Ring bytes released since the channel was made: a writer waiting for
  // room waits for this to reach a mark.
  std::atomic<uint64_t> released{0};
  uint64_t put_seen = 0;
  uint32_t put_seen_generation = UINT32_MAX;
  // Whether the reader's last wait ran out with nothing to read. An idle
  // reader (a thread ticking on a timeout) then goes straight to sleep: the
  // looks before sleeping only pay off when records are flowing.
  bool reader_idle = false;

  // What the writer holding the locks changes for every record, on one
  // line: the locks, `put`, and the last `get` the writers loaded (an old
  // `get` only means less room). With several writers the line goes from one
  // to the next once per record; `put` on a line of its own would make that
  // two lines. The reader pulls it only when it has caught up.
  alignas(64) channellocks_t locks;  // write: one writer for a reservation; ring: growth,
                                     // attachment, reservation, reader's wait
  std::atomic<uint64_t> put{0};
  uint64_t get_seen = 0;
  // The ring the reader's record lay in when the reader's own end-of-messages
  // record had to grow the ring under it: kept until that record is released.
  // Set and released on the reader thread only.
  uint8_t* retired_ring = nullptr;
  // Records reserved so far: a record's number says whether it was reserved
  // before or after the reader's last look before a wait.
  uint64_t reservations = 0;

  // The reader waits on `wake_count` (a futex word), or on `wake_fd`;
  // `reader_waits` says which (CHANNELWAIT_*, the low two bits) and the
  // number the next reservation was to get when the reader looked (the
  // bits above). Both are set under the ring lock together with the look
  // for a record, so a writer that reserves after that look sees them at its
  // commit. The first such commit takes the wait away (compare-exchange) and
  // signals; the others, and the commits of records reserved before the
  // look, signal nothing: one wake-up per wait, however many writers commit
  // while the reader is being woken. A record reserved before the look may
  // still be pending then: the reader never sleeps long on such a record
  // (see channel_read).
  alignas(64) std::atomic<uint64_t> reader_waits{0};
  // Counts the commits that ended a wait. The reader notes it under the ring
  // lock before it arms the wait and sleeps only while it is unchanged, so a
  // commit between the arming and the sleep is not lost. A futex word of its
  // own rather than a condition variable: waking a reader then costs the
  // writer one call, and the woken reader takes no mutex the writer holds.
  std::atomic<uint32_t> wake_count{0};
  // A writer waiting for room sets `room_mark` to the `released` it waits
  // for and sleeps on `room_count`; the reader's release that reaches the
  // mark clears it and wakes every such writer. The writer sleeps with a
  // limit: a mark set just as the reader looked is seen at the reader's next
  // release, or at the limit when there is none.
  std::atomic<uint64_t> room_mark{0};
  std::atomic<uint32_t> room_count{0};
  // An eventfd made by the reader's first wait through a descriptor, kept
  // until the channel is freed; -1 while there is none.
  std::atomic<int> wake_fd{-1};
};

// The futex calls use the atomic's own 32 bits.
static_assert(sizeof(std::atomic<uint32_t>) == 4 && std::atomic<uint32_t>::is_always_lock_free);

// How the reader waits, if at all.
enum : uint8_t {
  CHANNELWAIT_None = 0,
  CHANNELWAIT_Cond = 1,  // on `wake_count`
  CHANNELWAIT_Fd = 2,    // in a poll that includes `wake_fd`
};
constexpr uint64_t CHANNELWAIT_ModeMask = 3;
constexpr int CHANNELWAIT_TicketShift = 2;

// The reader arms a wait of `mode` for the commits of the records numbered
// `from` on, by default those reserved from now on; the caller holds the
// ring lock.
// Release: a commit that takes the wait away (acquire) comes after
// everything the reader did before arming it, the look at `wake_count`
// included.
inline void channel_arm_wait(channelimpl_t& impl, uint8_t mode) {
  impl.reader_waits.store((impl.reservations << CHANNELWAIT_TicketShift) | mode, std::memory_order_release);
}
inline void channel_arm_wait(channelimpl_t& impl, uint8_t mode, uint64_t from) {
  impl.reader_waits.store((from << CHANNELWAIT_TicketShift) | mode, std::memory_order_release);
}

// The reader sleeps while `wake_count` still holds `seen`, at most `micros`
// (negative: without limit); it may also wake early for no reason.
void channel_sleep(channelimpl_t& impl, uint32_t seen, int64_t micros);
// Counts a commit that ended the wait and wakes the sleeping reader.
void channel_wake(channelimpl_t& impl);
// A writer waiting for room sleeps while `room_count` still holds `seen`,
// at most `micros`.
void channel_sleep_for_room(channelimpl_t& impl, uint32_t seen, int64_t micros);
// Wakes the writers waiting for room, if any.
void channel_wake_writers(channelimpl_t& impl);

// Makes `wake_fd` readable (from a writer's commit).
void channel_wake_fd_signal(channelimpl_t& impl);
// Closes `wake_fd` (from channel_free).
void channel_wake_fd_close(channelimpl_t& impl);

// A consistent picture of ring, size and positions.
struct channelview_t {
  uint8_t* ring;
  uint64_t num_bytes;
  uint64_t get;
  uint64_t put;
};

// Read without a lock: retried while a ring is being installed or when the
// installation happened between the loads.
inline channelview_t channel_view(const channelimpl_t& impl) {
  for (;;) {
    const uint32_t before = impl.generation.load(std::memory_order_acquire);
    if ((before & 1u) == 0) {
      channelview_t view;
      view.ring = impl.ring.load(std::memory_order_acquire);
      view.num_bytes = impl.num_bytes.load(std::memory_order_acquire);
      view.get = impl.get.load(std::memory_order_acquire);
      view.put = impl.put.load(std::memory_order_acquire);
      // Each load above is an acquire: one that saw a value of a new ring's
      // installation makes this load see the changed generation.
      if (impl.generation.load(std::memory_order_relaxed) == before) return view;
    }
    std::this_thread::yield();
  }
}

// The reader's picture, with the `put` it saw last while that still shows a
// record ahead. Only the reader thread calls this.
inline channelview_t channel_reader_view(channelimpl_t& impl) {
  for (;;) {
    const uint32_t before = impl.generation.load(std::memory_order_acquire);
    if ((before & 1u) == 0) {
      channelview_t view;
      view.ring = impl.ring.load(std::memory_order_acquire);
      view.num_bytes = impl.num_bytes.load(std::memory_order_acquire);
      view.get = impl.get.load(std::memory_order_acquire);
      const bool known = impl.put_seen_generation == before && impl.put_seen != view.get;
      view.put = known ? impl.put_seen : impl.put.load(std::memory_order_acquire);
      if (impl.generation.load(std::memory_order_relaxed) == before) {
        impl.put_seen = view.put;
        impl.put_seen_generation = before;
        return view;
      }
    }
    std::this_thread::yield();
  }
}

// A position plus a distance inside the ring (both below its size), modulo
// the size without a division.
inline uint64_t channel_wrap(uint64_t position, uint64_t num_bytes) {
  return position >= num_bytes ? position - num_bytes : position;
}

inline channelmarker_t& channel_marker_at(uint8_t* ring, uint64_t offset) {
  return *reinterpret_cast<channelmarker_t*>(ring + offset);
}

// A marker's state is written by its writer's commit outside every lock and
// read by the reader (and by growth and detach) at any time: atomic, and a
// state Ready or EOM seen with acquire makes the whole record visible.
inline uint8_t channel_state_load(channelmarker_t& marker) {
  return std::atomic_ref<uint8_t>(marker.state).load(std::memory_order_acquire);
}
inline void channel_state_store(channelmarker_t& marker, uint8_t state) {
  std::atomic_ref<uint8_t>(marker.state).store(state, std::memory_order_release);
}

// The state of the record at the front of a picture; Empty when there is none.
// A Pending front is reserved and still being filled: the reader waits for it,
// it never reads past it.
inline uint8_t channel_front_state(const channelview_t& view) {
  if (view.get == view.put) return CHANNELSTATE_Empty;
  return channel_state_load(channel_marker_at(view.ring, view.get));
}

// Waits until every record reserved so far is committed (growth moves the
// records and detach ends the writers' use of the ring). The caller holds
// the ring lock, so nothing new is reserved meanwhile; the writers commit
// without any lock.
void channel_wait_for_commits(channelimpl_t& impl);
