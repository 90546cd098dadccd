// Writing into a channel: reserving room at `put`, growing the ring, waiting for
// the reader, committing.
//
// A record is reserved under the locks: its marker is written (Pending) and
// `put` moves past it at once, so the next writer reserves behind it while
// this one still copies. The payload is copied and the marker set Ready by
// the commit without any lock; the reader stops at a Pending record, so it
// still reads every writer's records in the order they were reserved.
#include <cstddef>
#include <cstring>

#include "core_channel_internal.h"
#include "ob/core/core_context.h"
#include "ob/core/core_datetime.h"
#include "ob/core/core_log.h"

namespace {

constexpr uint64_t kMarker = sizeof(channelmarker_t);
// Growth beyond this size is unusual enough to be worth a warning.
constexpr uint64_t kLargeRing = 104857600;
// A writer waiting longer than this is probably waiting for a reader that waits
// for it.
constexpr int64_t kDeadlockSeconds = 5;
// No ring of this size can be allocated; refusing earlier keeps the growth
// arithmetic far from overflow.
constexpr uint64_t kMaxPayload = uint64_t(1) << 48;

// A writer waiting for room goes on once the reader has freed this part of
// the ring; it looks for that this many times, so many pauses apart (about
// 50 us in all), before it sleeps, and sooner when the reader stands still.
constexpr uint64_t kRoomFraction = 8;
constexpr int kRoomLooks = 128;
constexpr int kRoomLookPauses = 16;
// Looks in a row without any progress of the reader before sleeping.
constexpr int kRoomStillLooks = 4;
// The longest sleep between two looks for room: the reader's release wakes
// the writer sooner, unless it raced with the writer setting its mark (or
// the reader holds its records).
constexpr int64_t kRoomSleepMicros = 1000;

// How far ahead of `put` a writer asks for the ring's lines.
constexpr uint64_t kPrefetchAhead = 1024;

uint64_t round8(uint64_t n) { return (n + 7) & ~uint64_t(7); }
uint64_t round_unit(uint64_t n) { return (n + CHANNEL_RING_UNIT - 1) / CHANNEL_RING_UNIT * CHANNEL_RING_UNIT; }

// Where a payload of c bytes (rounded) goes when the reader is at `getlo`: its
// offset in the ring; `fits` false when there is no room.
uint64_t place_payload(uint64_t num_bytes, uint64_t putlo, uint64_t getlo, uint64_t c, bool& fits) {
  fits = true;
  if (putlo < getlo) {
    // This marker, the payload and the next marker, all before `get`.
    if (getlo - putlo >= c + 2 * kMarker) return putlo + kMarker;
  } else if (num_bytes - putlo - kMarker >= c + kMarker) {
    return putlo + kMarker;
  } else if (getlo >= c + kMarker) {
    return 0;  // the marker stays at the end, the payload starts the ring
  }
  fits = false;
  return 0;
}

// Asks for the lines a few records ahead of `put` for writing. The reader
// read them a lap ago and may still hold them: fetched only when a record
// is written, each would hold up the writer's next lock (a locked
// instruction waits for every store before it) for a trip between cores.
// Only free room is asked for, so no line is taken from a record unread.
inline void prefetch_ahead(uint8_t* ring, uint64_t num_bytes, uint64_t next, uint64_t get) {
  const uint64_t room = get > next ? get - next : num_bytes - next + get;
  if (room <= kPrefetchAhead + 128) return;
  const uint64_t at = channel_wrap(next + kPrefetchAhead, num_bytes);
  __builtin_prefetch(ring + at, 1);
  if (at + 64 < num_bytes) __builtin_prefetch(ring + at + 64, 1);
}

// Reserves a record with n payload bytes at `put`, moves `put` past it and
// returns where the payload goes (and its marker), or null when there is no
// room. The caller holds the ring lock.
void* channel_reserve(channelimpl_t& impl, uint64_t n, channelmarker_t*& marker, uint64_t& ticket) {
  OB_ASSERT(impl.is_attached);
  uint8_t* ring = impl.ring.load(std::memory_order_relaxed);
  const uint64_t num_bytes = impl.num_bytes.load(std::memory_order_relaxed);
  const uint64_t putlo = impl.put.load(std::memory_order_relaxed);
  const uint64_t c = round8(n);
  // The `get` seen last first: an old one only means less room. Only when
  // that is too little is the reader's line pulled in again (acquire, so the
  // reader is done with every byte before it).
  bool fits = false;
  uint64_t offset = place_payload(num_bytes, putlo, impl.get_seen, c, fits);
  if (!fits) {
    impl.get_seen = impl.get.load(std::memory_order_acquire);
    offset = place_payload(num_bytes, putlo, impl.get_seen, c, fits);
    if (!fits) return nullptr;
  }
  OB_ASSERT(putlo != offset);
  OB_ASSERT(putlo < offset || offset == 0);

  channelmarker_t& write = channel_marker_at(ring, putlo);
  if (!OB_ASSERT(write.state == CHANNELSTATE_Empty)) return nullptr;
  write.size = n;
  write.offset = offset > putlo ? offset - putlo : num_bytes - putlo;
  write.next = write.offset + c;
  write.state = CHANNELSTATE_Pending;
  ticket = impl.reservations++;
  const uint64_t next = channel_wrap(putlo + write.next, num_bytes);
  OB_ASSERT(next + sizeof(channelmarker_t) <= num_bytes);
  // The next marker reads Empty until the next record is reserved there.
  std::memset(ring + next, 0, offsetof(channelmarker_t, state) + 1);
  // The marker is whole before the reader can see it.
  impl.put.store(next, std::memory_order_release);
  prefetch_ahead(ring, num_bytes, next, impl.get_seen);
  marker = &write;
  return ring + offset;
}

// Grows the ring to at least `wanted` bytes (rounded up to whole MiB), keeping
// every record at the same distance from its neighbours. The caller holds the
// ring lock, and no record is being read, unless `keep_read` says the reader
// itself grows the ring while it holds one: then the old ring stays allocated
// until the reader releases that record, so its payload stays where it was.
bool channel_resize(channel_t& obj, uint64_t wanted, bool quiet, bool keep_read = false) {
  channelimpl_t& impl = *obj.impl;
  const uint64_t num_bytes = round_unit(wanted);
  if (!OB_ASSERT(impl.num_bytes < num_bytes)) return false;
  if (!keep_read && !OB_ASSERT(impl.red == 0)) return false;
  // Writers still filling records of the old ring would fill them there.
  channel_wait_for_commits(impl);
  const uint64_t old_size = impl.num_bytes.load(std::memory_order_relaxed);
  if (old_size > kLargeRing && !quiet) {
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_General, "resizing channel[%u] (%zu to %zu)", impl.number,
               static_cast<size_t>(old_size), static_cast<size_t>(num_bytes));
  }
  auto* fresh = static_cast<uint8_t*>(
      memory_alloc(num_bytes, 16, CHANNEL_TAG, obj.memory_flags | MEMORYFLAG_Zero));
  if (fresh == nullptr) {
    if (!quiet) {
      log_printf(LOGLEVEL_Error, LOGCATEGORY_General, "failed to resize channel[%u] (%zu to %zu)", impl.number,
                 static_cast<size_t>(old_size), static_cast<size_t>(num_bytes));
    }
    return false;
  }

  uint8_t* old = impl.ring.load(std::memory_order_relaxed);
  const uint64_t get = impl.get.load(std::memory_order_acquire);
  const uint64_t put = impl.put.load(std::memory_order_relaxed);
  uint64_t new_get = 0;
  uint64_t new_put = 0;
  if (get < put) {
    std::memcpy(fresh, old + get, put - get);
    new_put = put - get;
  } else if (get > put) {
    // The live records wrap: the part before `put` keeps its place, the part
    // from `get` moves to the new end, so a record that wrapped still wraps.
    const uint64_t grown = num_bytes - old_size;
    std::memcpy(fresh, old, put);
    std::memcpy(fresh + get + grown, old + get, old_size - get);
    new_get = get + grown;
    new_put = put;
  }

  // Published as one change: the reader retries a picture taken meanwhile.
  // The stores below are releases, so a reader that sees any of them sees
  // the odd generation too.
  const uint32_t generation = impl.generation.load(std::memory_order_relaxed);
  impl.generation.store(generation + 1, std::memory_order_relaxed);
  impl.ring.store(fresh, std::memory_order_release);
  impl.num_bytes.store(num_bytes, std::memory_order_release);
  impl.get.store(new_get, std::memory_order_release);
  impl.put.store(new_put, std::memory_order_release);
  impl.get_seen = new_get;
  impl.generation.store(generation + 2, std::memory_order_release);
  // Room that no release made: writers waiting for it look again now.
  channel_wake_writers(impl);
  // A ring kept already holds the record being read; this one holds copies.
  if (keep_read && impl.red != 0 && impl.retired_ring == nullptr) {
    impl.retired_ring = old;
  } else {
    memory_release(old);
  }
  return true;
}

// The size the reader's own write grows the ring to: the larger of size + 2n
// and 4n, and at least one unit more, so that an end-of-messages record (no
// payload) grows it too.
uint64_t reader_growth(uint64_t size, uint64_t n) {
  uint64_t wanted = size + 2 * n > 4 * n ? size + 2 * n : 4 * n;
  if (wanted < size + CHANNEL_RING_UNIT) wanted = size + CHANNEL_RING_UNIT;
  return wanted;
}

// The records the thread has reserved and not yet committed, one per channel
// at most: the commit finds its marker here, since `put` has moved on.
struct channelreservation_t {
  channelimpl_t* impl;
  channelmarker_t* marker;
  uint64_t ticket;  // its number among the channel's reservations
};
constexpr int kOpenReservations = 4;
thread_local constinit channelreservation_t t_reservations[kOpenReservations]{};

channelreservation_t* reservation_of(const channelimpl_t* impl) {
  for (channelreservation_t& slot : t_reservations) {
    if (slot.impl == impl) return &slot;
  }
  return nullptr;
}

// A free slot, or null (asserted) when the thread already fills a record of
// this channel or of too many channels at once.
channelreservation_t* reservation_free(const channelimpl_t& impl) {
  if (!OB_ASSERT(reservation_of(&impl) == nullptr)) return nullptr;
  channelreservation_t* slot = reservation_of(nullptr);
  OB_ASSERT(slot != nullptr);
  return slot;
}

void release_locks(channelimpl_t& impl, bool write_locked) {
  if (write_locked) {
    impl.locks.unlock_both();
  } else {
    impl.locks.unlock_ring();
  }
}

bool ring_is_empty(const channelimpl_t& impl) {
  const channelview_t view = channel_view(impl);
  return view.get == view.put;
}

// Another thread's record that is large for the ring (4n > size): wait, without
// the ring lock, until the reader has released everything, then grow to 4n.
// Returns the payload address, or null when the reader went away, the ring
// could not grow (`grown` false) or the record still does not fit; the ring
// lock is held again in every case.
void* reserve_after_growth(channel_t& obj, uint64_t n, bool quiet, bool& grown, channelmarker_t*& marker,
                           uint64_t& ticket) {
  channelimpl_t& impl = *obj.impl;
  grown = false;
  stopwatch_t timer;
  timer_init(timer);
  timer_start(timer, kDeadlockSeconds, TIMEUNIT_Seconds);
  bool warned = false;
  bool attached = true;
  for (;;) {
    impl.locks.unlock_ring();
    while (impl.is_attached.load() && !ring_is_empty(impl)) {
      std::this_thread::yield();
      if (!warned && !timer_update(timer)) {
        warned = true;
        if (!quiet) {
          log_printf(LOGLEVEL_Warning, LOGCATEGORY_General, "possible deadlock during channel[%u] resize",
                     impl.number);
        }
      }
    }
    impl.locks.lock_ring();
    attached = impl.is_attached.load();
    // Growth moves records; only an empty ring may grow under a reader that
    // looks at it without a lock. Another writer of a channel without write
    // lock may have filled it again meanwhile: wait once more.
    if (!attached || ring_is_empty(impl)) break;
  }
  timer_free(timer);
  if (!attached) return nullptr;
  grown = channel_resize(obj, 4 * n, quiet);
  if (!grown) return nullptr;
  void* ptr = channel_reserve(impl, n, marker, ticket);
  if (ptr == nullptr && !quiet) {
    const bool ok = false;
    log_printf(LOGLEVEL_Error, LOGCATEGORY_General, "failed to lock channel[%u] after async resize (to %zu)",
               impl.number, static_cast<size_t>(impl.num_bytes.load()));
    OB_ASSERT(ok);
  }
  return ptr;
}

// Waits, without the ring lock, until the reader has released a good part
// of the ring or has gone away (or for a limit). A full ring empties at the
// reader's pace: a writer that went on after a single record would write
// right behind the reader and pull each line it just read back again. It
// looks for a short while first, as long as the reader is moving, then
// sleeps until the reader's release wakes it.
void wait_for_room(channelimpl_t& impl) {
  const uint64_t enough = impl.num_bytes.load(std::memory_order_relaxed) / kRoomFraction;
  uint64_t last = impl.released.load(std::memory_order_acquire);
  const uint64_t mark = last + enough;
  int still = 0;
  for (int look = 0; look < kRoomLooks && still < kRoomStillLooks; ++look) {
    for (int pause = 0; pause < kRoomLookPauses; ++pause) channel_relax();
    const uint64_t released = impl.released.load(std::memory_order_acquire);
    if (released >= mark || !impl.is_attached.load(std::memory_order_relaxed)) return;
    // A reader that does not move is not running (often it waits for this
    // very processor): looking on would only keep it waiting.
    still = released == last ? still + 1 : 0;
    last = released;
  }
  // The count before the mark: a wake-up for this mark comes after both.
  const uint32_t seen = impl.room_count.load(std::memory_order_acquire);
  // Several writers of a channel without write lock may wait at once: the
  // lowest mark stands, and every waiter wakes at it and looks again.
  uint64_t standing = impl.room_mark.load(std::memory_order_relaxed);
  while ((standing == 0 || mark < standing) &&
         !impl.room_mark.compare_exchange_weak(standing, mark, std::memory_order_seq_cst,
                                               std::memory_order_relaxed)) {
  }
  if (impl.released.load(std::memory_order_seq_cst) >= mark || !impl.is_attached.load()) return;
  channel_sleep_for_room(impl, seen, kRoomSleepMicros);
}

// Another thread's record: wait with the ring lock released until there is
// room. Returns with the ring lock held and the payload address, or null when
// the reader went away.
void* reserve_after_wait(channel_t& obj, uint64_t n, bool quiet, channelmarker_t*& marker, uint64_t& ticket) {
  channelimpl_t& impl = *obj.impl;
  stopwatch_t timer;
  timer_init(timer);
  timer_start(timer, kDeadlockSeconds, TIMEUNIT_Seconds);
  bool warned = false;
  void* ptr = nullptr;
  while (ptr == nullptr) {
    impl.locks.unlock_ring();
    wait_for_room(impl);
    impl.locks.lock_ring();
    if (!impl.is_attached) break;
    ptr = channel_reserve(impl, n, marker, ticket);
    if (ptr == nullptr && !warned && !timer_update(timer)) {
      warned = true;
      if (!quiet) {
        log_printf(LOGLEVEL_Warning, LOGCATEGORY_General, "possible deadlock during channel[%u] write", impl.number);
      }
    }
  }
  timer_free(timer);
  return ptr;
}

// Reserves n bytes (n may be 0 only for an end-of-messages record) and notes
// the reservation for the thread's commit; the locks are given back before it
// returns.
bool write_begin(channel_t& obj, uint32_t flags, void*& ptr, uint64_t n) {
  if (!OB_ASSERT(obj.impl != nullptr)) return false;
  if (!OB_ASSERT((flags & CHANNELFLAG_DisableWriteLock) == 0)) return false;
  channelimpl_t& impl = *obj.impl;
  const uint32_t all = obj.channel_flags | flags;
  const bool quiet = (all & CHANNELFLAG_Quiet) != 0;
  if (n > kMaxPayload) {
    if (!quiet) {
      log_printf(LOGLEVEL_Error, LOGCATEGORY_General, "record too large for channel[%u] (%llu bytes)", impl.number,
                 static_cast<unsigned long long>(n));
    }
    return false;
  }
  // A thread fills one record of a channel at a time: its commit must know
  // which one.
  channelreservation_t* slot = reservation_free(impl);
  if (slot == nullptr) return false;
  // Read before any lock: making the thread record may take the context mutex.
  const uint32_t self = get_tls().id;
  const bool use_write_lock = (obj.channel_flags & CHANNELFLAG_DisableWriteLock) == 0;
  const bool try_lock = (all & CHANNELFLAG_TryLock) != 0;

  // The reader never waits for the write lock: its holder may be a writer that
  // waits for the reader to make room. Its own writes grow the ring instead of
  // waiting, so they need the lock only to keep the order with other writers,
  // and the ring lock alone keeps them whole.
  bool reader = false;
  bool write_locked = false;
  for (;;) {
    reader = impl.is_attached.load() && impl.attachment_id.load() == self;
    if (use_write_lock && !try_lock && !reader) {
      impl.locks.lock_both();
      write_locked = true;
    } else {
      if (use_write_lock) {
        write_locked = impl.locks.try_lock_write();
        if (!write_locked && try_lock) return false;
      }
      impl.locks.lock_ring();
    }
    if (!impl.is_attached) {
      release_locks(impl, write_locked);
      return false;
    }
    // Another thread detached this one and attached itself meanwhile (no
    // thread may do so, but then this one must wait like any other writer).
    if (!reader || impl.attachment_id.load() == self) break;
    release_locks(impl, write_locked);
  }

  channelmarker_t* marker = nullptr;
  uint64_t ticket = 0;
  void* reserved = channel_reserve(impl, n, marker, ticket);
  if (reserved == nullptr) {
    if (reader) {
      // The reader cannot wait for itself: grow at once. Growth would move a
      // record it holds, so only its end-of-messages record grows the ring
      // then (keeping the old ring until the record is released): a worker
      // that ends itself from a handler must not be refused.
      const uint64_t size = impl.num_bytes.load();
      const bool holding = impl.red != 0;
      if (holding && n > 0) {
        if (!quiet) OB_ASSERT(impl.red == 0);
      } else if (channel_resize(obj, reader_growth(size, n), quiet, holding)) {
        reserved = channel_reserve(impl, n, marker, ticket);
        if (reserved == nullptr && !quiet) {
          const bool ok = false;
          log_printf(LOGLEVEL_Error, LOGCATEGORY_General, "failed to lock channel[%u] after resize (to %zu)",
                     impl.number, static_cast<size_t>(impl.num_bytes.load()));
          OB_ASSERT(ok);
        }
      }
    } else if ((all & CHANNELFLAG_DontBlock) == 0) {
      // A large record grows the ring first; when it still does not fit after
      // growing, it waits for room like any other.
      bool grown = true;
      if (4 * n > impl.num_bytes.load()) reserved = reserve_after_growth(obj, n, quiet, grown, marker, ticket);
      if (reserved == nullptr && grown && impl.is_attached) reserved = reserve_after_wait(obj, n, quiet, marker, ticket);
    }
  }
  release_locks(impl, write_locked);
  if (reserved == nullptr) return false;
  slot->impl = &impl;
  slot->marker = marker;
  slot->ticket = ticket;
  ptr = reserved;
  return true;
}

}  // namespace

bool channel_write_begin(channel_t& obj, uint32_t flags, void*& ptr, uint64_t n) {
  // A Ready record without payload could never be read or released: it would
  // stop the channel for good.
  if (!OB_ASSERT(n > 0)) return false;
  return write_begin(obj, flags, ptr, n);
}

void channel_commit(channel_t& obj, bool eom) {
  if (!OB_ASSERT(obj.impl != nullptr)) return;
  channelimpl_t& impl = *obj.impl;
  // Without a record reserved by this thread there is nothing to commit: the
  // check then looks at a marker that is not Pending. Only this thread writes
  // the state of its own reserved marker.
  static channelmarker_t none{};
  channelreservation_t* slot = reservation_of(&impl);
  channelmarker_t& write = slot != nullptr ? *slot->marker : none;
  if (!OB_ASSERT(write.state == CHANNELSTATE_Pending)) return;
  const uint64_t ticket = slot->ticket;
  slot->impl = nullptr;
  slot->marker = nullptr;
  // The payload is whole before the reader can pass the marker. No lock: a
  // reader that detaches, or grows the ring, waits for this store first.
  channel_state_store(write, eom ? CHANNELSTATE_EOM : CHANNELSTATE_Ready);
  // A wait armed before this record was reserved is seen by this load (the
  // ring lock orders them); one armed later saw this record and does not
  // rely on its signal. Only the first commit reserved after the reader's
  // look signals.
  uint64_t waits = impl.reader_waits.load(std::memory_order_relaxed);
  const uint8_t mode = static_cast<uint8_t>(waits & CHANNELWAIT_ModeMask);
  if (mode == CHANNELWAIT_None || ticket < (waits >> CHANNELWAIT_TicketShift)) return;
  if (!impl.reader_waits.compare_exchange_strong(waits, CHANNELWAIT_None, std::memory_order_acquire,
                                                 std::memory_order_relaxed)) {
    return;
  }
  if (mode == CHANNELWAIT_Cond) {
    channel_wake(impl);
  } else {
    channel_wake_fd_signal(impl);
  }
}

void channel_write_end(channel_t& obj) { channel_commit(obj, false); }

bool channel_write(channel_t& obj, uint32_t flags, const void* bytes, uint64_t n) {
  void* ptr = nullptr;
  if (!channel_write_begin(obj, flags, ptr, n)) return false;
  std::memcpy(ptr, bytes, n);
  channel_commit(obj, false);
  return true;
}

bool channel_write_eom(channel_t& obj) {
  void* ptr = nullptr;
  if (!write_begin(obj, 0, ptr, 0)) return false;
  channel_commit(obj, true);
  return true;
}
