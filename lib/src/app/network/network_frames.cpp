// The pool of large outgoing frame buffers (see network_frames.h).
#include "ob/network/network_frames.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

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

// A buffer's header; its bytes follow at kHeaderBytes.
struct netframebuf_t {
  size_t capacity;
};
constexpr size_t kHeaderBytes = 64;  // keeps the bytes cache-line aligned

struct netframepool_t {
  std::mutex lock;
  std::vector<netframebuf_t*> idle;
  size_t idle_bytes = 0;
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
  auto* buf = static_cast<netframebuf_t*>(memory);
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

}  // namespace

bool netframe_init_copy(zmq_msg_t& frame, const void* bytes, size_t size) {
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
