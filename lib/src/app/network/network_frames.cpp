// The pool of large outgoing frame buffers (see network_frames.h).
#include "ob/network/network_frames.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <vector>

namespace ob {

namespace {

// Buffers are made in whole mebibytes, so chunks of nearly the same size
// share them.
constexpr size_t kGranule = 1u << 20;

// A buffer's header; its bytes follow at kHeaderBytes. A lent buffer is held
// by its lender and by each frame made of it: the last to let go gives it back.
struct netframebuf_t {
  size_t capacity;
  std::atomic<int> holders;
  bool adopted;  // a frame was made of it without a copy (only the first is)
};
constexpr size_t kHeaderBytes = 64;  // keeps the bytes cache-line aligned
static_assert(sizeof(netframebuf_t) <= kHeaderBytes, "the header fits before the bytes");

struct netframepool_t {
  std::mutex lock;
  std::vector<netframebuf_t*> idle;
  size_t idle_bytes = 0;
  std::vector<netframebuf_t*> lent;  // out with a lender, adopted or not
  // The size of `lent`, read without the lock: most frames are copied while
  // nothing is lent, and they need not take the lock to learn that.
  std::atomic<size_t> num_lent{0};
};

// Never destroyed: ZeroMQ may give a buffer back from its I/O thread while the
// process exits.
netframepool_t& pool() {
  static netframepool_t* p = new netframepool_t;
  return *p;
}

unsigned char* bytes_of(netframebuf_t* buf) { return reinterpret_cast<unsigned char*>(buf) + kHeaderBytes; }

netframebuf_t* buf_of(void* bytes) {
  return reinterpret_cast<netframebuf_t*>(static_cast<unsigned char*>(bytes) - kHeaderBytes);
}

// The smallest idle buffer that holds `size` bytes, else a new one.
netframebuf_t* take(size_t size) {
  netframepool_t& p = pool();
  {
    std::lock_guard<std::mutex> guard(p.lock);
    size_t best = p.idle.size();
    for (size_t i = 0; i < p.idle.size(); ++i)
      if (p.idle[i]->capacity >= size && (best == p.idle.size() || p.idle[i]->capacity < p.idle[best]->capacity))
        best = i;
    if (best != p.idle.size()) {
      netframebuf_t* buf = p.idle[best];
      p.idle[best] = p.idle.back();
      p.idle.pop_back();
      p.idle_bytes -= buf->capacity;
      return buf;
    }
  }
  const size_t capacity = (size + kGranule - 1) / kGranule * kGranule;
  void* memory = std::malloc(kHeaderBytes + capacity);
  if (memory == nullptr) return nullptr;
  auto* buf = new (memory) netframebuf_t;
  buf->capacity = capacity;
  return buf;
}

// ZeroMQ's free function: the buffer goes back to the pool, or the smallest
// idle one makes room for it, or it is freed.
void give_back(void* data, void*) {
  netframebuf_t* buf = buf_of(data);
  if (buf->capacity > NETFRAME_KeptMaxBytes) {
    std::free(buf);
    return;
  }
  netframepool_t& p = pool();
  netframebuf_t* drop = buf;
  {
    std::lock_guard<std::mutex> guard(p.lock);
    if (p.idle.size() < NETFRAME_KeptBuffers) {
      p.idle.push_back(buf);
      p.idle_bytes += buf->capacity;
      drop = nullptr;
    } else {
      size_t smallest = 0;
      for (size_t i = 1; i < p.idle.size(); ++i)
        if (p.idle[i]->capacity < p.idle[smallest]->capacity) smallest = i;
      if (p.idle[smallest]->capacity < buf->capacity) {
        drop = p.idle[smallest];
        p.idle_bytes += buf->capacity - drop->capacity;
        p.idle[smallest] = buf;
      }
    }
  }
  std::free(drop);
}

// A lent buffer's holder lets go (ZeroMQ's free function of an adopted frame).
void let_go(void* data, void*) {
  if (buf_of(data)->holders.fetch_sub(1, std::memory_order_acq_rel) == 1) give_back(data, nullptr);
}

// The lent buffer whose bytes start at `bytes` and hold `size`, not adopted
// yet, now adopted by one more holder; else null (the bytes are copied then).
netframebuf_t* adopt_lent(const void* bytes, size_t size) {
  netframepool_t& p = pool();
  if (p.num_lent.load(std::memory_order_acquire) == 0) return nullptr;
  std::lock_guard<std::mutex> guard(p.lock);
  for (netframebuf_t* buf : p.lent) {
    if (bytes_of(buf) != bytes) continue;
    if (buf->adopted || buf->capacity < size) return nullptr;
    buf->adopted = true;
    buf->holders.fetch_add(1, std::memory_order_relaxed);
    return buf;
  }
  return nullptr;
}

}  // namespace

void* netframe_lend(size_t size) {
  netframebuf_t* buf = take(std::max(size, NETFRAME_PooledBytes));
  if (buf == nullptr) return nullptr;
  buf->holders.store(1, std::memory_order_relaxed);
  buf->adopted = false;
  netframepool_t& p = pool();
  std::lock_guard<std::mutex> guard(p.lock);
  p.lent.push_back(buf);
  p.num_lent.store(p.lent.size(), std::memory_order_release);
  return bytes_of(buf);
}

void netframe_return(void* bytes) {
  if (bytes == nullptr) return;
  netframepool_t& p = pool();
  {
    std::lock_guard<std::mutex> guard(p.lock);
    auto it = std::find(p.lent.begin(), p.lent.end(), buf_of(bytes));
    if (it == p.lent.end()) return;
    *it = p.lent.back();
    p.lent.pop_back();
    p.num_lent.store(p.lent.size(), std::memory_order_release);
  }
  let_go(bytes, nullptr);
}

bool netframe_init_copy(zmq_msg_t& frame, const void* bytes, size_t size) {
  if (netframebuf_t* lent = adopt_lent(bytes, size); lent != nullptr) {
    if (zmq_msg_init_data(&frame, bytes_of(lent), size, &let_go, nullptr) == 0) return true;
    let_go(bytes_of(lent), nullptr);
    return false;
  }
  if (size < NETFRAME_PooledBytes) {
    if (zmq_msg_init_size(&frame, size) != 0) return false;
    if (zmq_msg_size(&frame) < size) {
      zmq_msg_close(&frame);
      return false;
    }
    std::memcpy(zmq_msg_data(&frame), bytes, size);
    return true;
  }
  netframebuf_t* buf = take(size);
  if (buf == nullptr) return false;
  std::memcpy(bytes_of(buf), bytes, size);
  if (zmq_msg_init_data(&frame, bytes_of(buf), size, &give_back, nullptr) != 0) {
    give_back(bytes_of(buf), nullptr);
    return false;
  }
  return true;
}

void netframe_keep_heap() {
#if defined(__GLIBC__)
  static std::once_flag once;
  std::call_once(once, [] {
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(NETFRAME_MapAboveBytes));
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(NETFRAME_TrimAboveBytes));
  });
#endif
}

void netframe_pool_stats(size_t& buffers, size_t& bytes) {
  netframepool_t& p = pool();
  std::lock_guard<std::mutex> guard(p.lock);
  buffers = p.idle.size();
  bytes = p.idle_bytes;
}

void netframe_pool_trim() {
  netframepool_t& p = pool();
  std::vector<netframebuf_t*> idle;
  {
    std::lock_guard<std::mutex> guard(p.lock);
    idle.swap(p.idle);
    p.idle_bytes = 0;
  }
  for (netframebuf_t* buf : idle) std::free(buf);
}

}  // namespace ob
