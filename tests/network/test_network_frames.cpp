// Large outgoing frames reuse kept buffers: every frame carries its own bytes
// whatever buffer it got, the buffer comes back once the frame is gone, and
// the pool keeps no more than its bound.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>
#include <zmq.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "ob/core/core_sanitizer.h"
#include "ob/grid/grid_transfer.h"
#include "ob/network/network_frames.h"
#include "ob_test/free_port.h"
#include "ob_test/wait_until.h"

namespace {

using ob::NETFRAME_KeptBuffers;
using ob::NETFRAME_KeptMaxBytes;
using ob::NETFRAME_PooledBytes;

std::vector<uint8_t> pattern(size_t size, uint8_t seed) {
  std::vector<uint8_t> bytes(size);
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(i * 31u + seed);
  return bytes;
}

size_t resident_bytes() {
  long pages = 0, resident = 0;
  FILE* f = std::fopen("/proc/self/statm", "r");
  if (f == nullptr) return 0;
  if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
  std::fclose(f);
  return size_t(resident) * size_t(sysconf(_SC_PAGESIZE));
}

long thread_page_faults() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  return usage.ru_minflt;
}

// `count` blocks of `size` bytes, every page written, then freed.
void touch_and_free(size_t size, size_t count) {
  std::vector<char*> blocks;
  for (size_t i = 0; i < count; ++i) {
    char* block = static_cast<char*>(std::malloc(size));
    if (block == nullptr) break;
    std::memset(block, int(i + 1), size);
    blocks.push_back(block);
  }
  for (size_t i = blocks.size(); i-- > 0;) std::free(blocks[i]);
}

// A PUSH and a PULL socket in one process: a frame's buffer is handed to the
// receiver as it is and given back when the received message is closed.
class NetFramesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ob::netframe_pool_trim();
    ASSERT_EQ(zmq_bind(pull_, "inproc://frames"), 0);
    ASSERT_EQ(zmq_connect(push_, "inproc://frames"), 0);
  }
  void TearDown() override {
    zmq_close(push_);
    zmq_close(pull_);
    zmq_ctx_term(context_);
    ob::netframe_pool_trim();
  }
  bool send(const std::vector<uint8_t>& bytes) {
    zmq_msg_t frame;
    if (!ob::netframe_init_copy(frame, bytes.data(), bytes.size())) return false;
    if (zmq_msg_send(&frame, push_, 0) >= 0) return true;
    zmq_msg_close(&frame);
    return false;
  }
  // The next frame, received and kept open (the caller closes it).
  bool receive(zmq_msg_t& m) {
    zmq_msg_init(&m);
    return zmq_msg_recv(&m, pull_, 0) >= 0;
  }
  static bool holds(zmq_msg_t& m, const std::vector<uint8_t>& bytes) {
    return zmq_msg_size(&m) == bytes.size() && std::equal(bytes.begin(), bytes.end(), static_cast<uint8_t*>(zmq_msg_data(&m)));
  }
  static size_t idle() {
    size_t buffers = 0, bytes = 0;
    ob::netframe_pool_stats(buffers, bytes);
    return buffers;
  }

  void* context_ = zmq_ctx_new();
  void* push_ = zmq_socket(context_, ZMQ_PUSH);
  void* pull_ = zmq_socket(context_, ZMQ_PULL);
};

TEST_F(NetFramesTest, EachFrameArrivesWholeAndLargeBuffersComeBack) {
  struct Case {
    size_t size;
    size_t kept_after;  // idle buffers once the received frame is closed
  };
  const Case cases[] = {
      {1, 0},
      {NETFRAME_PooledBytes - 1, 0},
      {NETFRAME_PooledBytes, 1},
      {(4u << 20) + 17, 1},            // a photo chunk and its header
      {NETFRAME_KeptMaxBytes + 1, 0},  // too large to keep
  };
  uint8_t seed = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    ob::netframe_pool_trim();
    const std::vector<uint8_t> bytes = pattern(c.size, seed++);
    ASSERT_TRUE(send(bytes));
    zmq_msg_t m;
    ASSERT_TRUE(receive(m));
    EXPECT_TRUE(holds(m, bytes));
    EXPECT_EQ(idle(), 0u);  // in use while the frame lives
    zmq_msg_close(&m);
    EXPECT_EQ(idle(), c.kept_after);
  }
}

// A kept buffer is filled again for the next frame: a shorter frame after a
// longer one carries its own bytes, none of the earlier frame's.
TEST_F(NetFramesTest, AReusedBufferCarriesOnlyTheNewFrame) {
  const std::vector<uint8_t> first = pattern(3u << 20, 7);
  const std::vector<uint8_t> second = pattern((2u << 20) + 5, 9);
  ASSERT_TRUE(send(first));
  zmq_msg_t a;
  ASSERT_TRUE(receive(a));
  const void* first_buffer = zmq_msg_data(&a);
  zmq_msg_close(&a);
  ASSERT_EQ(idle(), 1u);
  ASSERT_TRUE(send(second));
  zmq_msg_t b;
  ASSERT_TRUE(receive(b));
  EXPECT_EQ(zmq_msg_data(&b), first_buffer);  // the kept buffer, not a new one
  EXPECT_TRUE(holds(b, second));
  zmq_msg_close(&b);
}

// Many large frames alive at once each get a buffer of their own; once they
// are gone the pool keeps only its bound.
TEST_F(NetFramesTest, FramesAliveTogetherNeverShareAndThePoolStaysBounded) {
  const size_t count = NETFRAME_KeptBuffers + 3;
  std::vector<std::vector<uint8_t>> sent;
  for (size_t i = 0; i < count; ++i) {
    sent.push_back(pattern(NETFRAME_PooledBytes + i * 4096, static_cast<uint8_t>(i)));
    ASSERT_TRUE(send(sent.back()));
  }
  std::vector<zmq_msg_t> received(count);
  for (size_t i = 0; i < count; ++i) ASSERT_TRUE(receive(received[i]));
  for (size_t i = 0; i < count; ++i) EXPECT_TRUE(holds(received[i], sent[i])) << i;
  for (zmq_msg_t& m : received) zmq_msg_close(&m);
  EXPECT_EQ(idle(), NETFRAME_KeptBuffers);
}

// A frame built in a lent buffer goes out as that buffer, not a copy; the
// buffer goes to no other frame or lender while the lender or ZeroMQ holds it,
// and comes back once both let go. A second frame of the same bytes is a copy.
TEST_F(NetFramesTest, ALentBufferIsSentAsItIsAndKeptUntilLenderAndFrameLetGo) {
  const std::vector<uint8_t> chunk = pattern((4u << 20) + 64, 3);
  auto* lent = static_cast<uint8_t*>(ob::netframe_lend(chunk.size()));
  ASSERT_NE(lent, nullptr);
  std::copy(chunk.begin(), chunk.end(), lent);
  zmq_msg_t frame, again;
  ASSERT_TRUE(ob::netframe_init_copy(frame, lent, chunk.size()));
  ASSERT_TRUE(ob::netframe_init_copy(again, lent, chunk.size()));
  EXPECT_EQ(zmq_msg_data(&frame), lent);
  EXPECT_NE(zmq_msg_data(&again), lent);
  ASSERT_GE(zmq_msg_send(&frame, push_, 0), 0);
  ASSERT_GE(zmq_msg_send(&again, push_, 0), 0);
  ob::netframe_return(lent);  // the lender is done, the frame is not
  // What is lent or copied next lands elsewhere: nothing overwrites the bytes
  // on their way.
  auto* next = static_cast<uint8_t*>(ob::netframe_lend(chunk.size()));
  ASSERT_NE(next, nullptr);
  EXPECT_NE(next, lent);
  std::fill(next, next + chunk.size(), uint8_t(0xEE));
  const std::vector<uint8_t> other = pattern(chunk.size(), 5);
  ASSERT_TRUE(send(other));
  zmq_msg_t a, b, c;
  ASSERT_TRUE(receive(a));
  ASSERT_TRUE(receive(b));
  ASSERT_TRUE(receive(c));
  EXPECT_EQ(zmq_msg_data(&a), lent);
  EXPECT_TRUE(holds(a, chunk));
  EXPECT_TRUE(holds(b, chunk));
  EXPECT_TRUE(holds(c, other));
  const size_t idle_before = idle();
  ob::netframe_return(next);  // never sent: back at once
  EXPECT_EQ(idle(), idle_before + 1);
  zmq_msg_close(&a);
  EXPECT_EQ(idle(), idle_before + 2);
  zmq_msg_close(&b);
  zmq_msg_close(&c);
}

// Over TCP the buffers come back from ZeroMQ's I/O thread while this thread
// takes others for the next frames.
TEST(NetFramesTcpTest, BuffersComeBackFromTheSendingThread) {
  ob::netframe_pool_trim();
  void* context = zmq_ctx_new();
  void* push = zmq_socket(context, ZMQ_PUSH);
  void* pull = zmq_socket(context, ZMQ_PULL);
  const std::string endpoint = "tcp://127.0.0.1:" + std::to_string(ob_test::free_port());
  ASSERT_EQ(zmq_bind(pull, endpoint.c_str()), 0);
  ASSERT_EQ(zmq_connect(push, endpoint.c_str()), 0);
  constexpr int kFrames = 12;
  for (int i = 0; i < kFrames; ++i) {
    const std::vector<uint8_t> bytes = pattern((1u << 20) + size_t(i) * 1000, static_cast<uint8_t>(i));
    zmq_msg_t frame;
    ASSERT_TRUE(ob::netframe_init_copy(frame, bytes.data(), bytes.size()));
    ASSERT_GE(zmq_msg_send(&frame, push, 0), 0);
    zmq_msg_t m;
    zmq_msg_init(&m);
    ASSERT_GE(zmq_msg_recv(&m, pull, 0), 0);
    EXPECT_EQ(zmq_msg_size(&m), bytes.size());
    EXPECT_TRUE(zmq_msg_size(&m) == bytes.size() &&
                std::equal(bytes.begin(), bytes.end(), static_cast<uint8_t*>(zmq_msg_data(&m))))
        << i;
    zmq_msg_close(&m);
  }
  // Every frame went out, so each buffer is back or was dropped past the bound.
  EXPECT_TRUE(ob_test::wait_until([] {
    size_t buffers = 0, bytes = 0;
    ob::netframe_pool_stats(buffers, bytes);
    return buffers >= 1;
  }));
  size_t buffers = 0, bytes = 0;
  ob::netframe_pool_stats(buffers, bytes);
  EXPECT_LE(buffers, NETFRAME_KeptBuffers);
  zmq_close(push);
  zmq_close(pull);
  zmq_ctx_term(context);
  ob::netframe_pool_trim();
}

// The allocator settings the node network runs under (for its received
// frames of megabytes) hold for every thread. On a thread of its own, as a
// camera's thread is, a photo's blocks larger than a pulled chunk's frame are
// mapped on their own and given back to the system once freed, not kept by
// the thread's heap for good (with the mapping threshold fixed at 32 MiB,
// both stayed).
TEST(NetFramesHeapTest, PhotoSizedBlocksGoBackOnceFreed) {
  if (OB_ADDRESS_SANITIZER || OB_THREAD_SANITIZER) GTEST_SKIP() << "the sanitizers have allocators of their own";
  ob::netframe_keep_heap();
  const size_t chunk_frame = size_t(GRIDTRANSFER_MaxRequest) + GRIDTRANSFER_ChunkHeaderRoom;
  for (const size_t size : {2 * chunk_frame + 4096, size_t(24u << 20)}) {
    std::thread([size] {
      SCOPED_TRACE(size);
      touch_and_free(size, 1);
      const size_t before = resident_bytes();
      const long faults = thread_page_faults();
      touch_and_free(size, 1);
      const long again = thread_page_faults() - faults;
      const size_t after = resident_bytes();
      const long pages = long(size / size_t(sysconf(_SC_PAGESIZE)));
      // Given back the first time, so faulted in again the second time.
      EXPECT_GE(again, pages / 2) << "pages faulted in again of " << pages;
      EXPECT_LE(after, before + (2u << 20)) << "resident before " << before << ", after " << after;
    }).join();
  }
}

}  // namespace
