// Channel throughput against two other ways of handing records from writer
// threads to one reader thread, side by side in the same run:
//   - Channel:    channel_write (one copy into the ring), read in place;
//   - MutexDeque: a std::deque of std::vector records under one mutex with a
//                 condition variable (one allocation and copy per record);
//   - ZmqInproc:  ZeroMQ PUSH sockets (one per writer) into one PULL socket
//                 over inproc:// (one allocation and copy per record).
// Arguments: record size in bytes, number of writer threads. Each round moves
// about 32 MiB (at least 64 records per writer); the reader touches the first
// and last byte of every record. The small records with their baselines alone:
//   taskset -c 2-7 bench_core --benchmark_repetitions=5
//     --benchmark_filter='BM_(Channel|ZmqInproc)/bytes:64/'
// (the "real_time" figures count: the reader and the writers run at once).
// Both queues move every record between cores, so their figures change
// several times over with the cores the threads land on (two cores that
// share a cache or not) and with the machine's load: compare the medians of
// one run, not figures of different runs. ZeroMQ pays one copy of each
// record into a message, as the channel pays one into its ring; neither
// copies it out.
//
// Four writers on two cores (taskset -c 4,5, 8-core VM shared with other
// builds, load 27-45), medians of 3 repetitions, channel vs ZeroMQ:
//   64 B 45/81/25 ms vs 105/82/112 ms; 2048 B 5.3/5.6/5.1 vs 8.9/9.3/11.1;
//   256 KiB 10/5.9/7.4 vs 61/56/48. At load 45 ZeroMQ took 124-536 ms for
//   2048 B (the channel 5.4-8.9); with two busy loops on the same two cores
//   the channel took 9-17 ms and ZeroMQ 12-37 ms.
// So the ratio of one run goes from 1.2x to 40x with the machine's load. The
// profile of the channel at 2048 B (perf): the reader's looks for a record
// before it sleeps 31 %, writers spinning for the locks 20 %, the kernel's
// sleep and wake-up paths about 20 %, the copy itself 4 %. The threads use
// 0.6 of the two cores (3 ms of processor in 5 ms): per round of 16,384
// records the reader catches up and sleeps about 150 times and a writer
// waits for room (a futex sleep) about 30 times, each wake-up costing tens
// of microseconds in this VM. With other threads on the same cores every
// sleep also gives a slice away: 0.43 of a core used, twice the time.
// ZeroMQ blocks in the kernel at every full pipe instead: on idle cores each
// wake-up leaves a deep idle state (slow), on busy cores it is cheap. No
// growth is involved (4 x 2048 B is far below the 1 MiB ring), and a longer
// look before the reader sleeps (150 sleeps a round down to 27) changed
// nothing measurable.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <barrier>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>
#include <zmq.hpp>

#include "ob/core/core_channel.h"
#include "ob/core/core_context.h"
#include "ob/core/core_datetime.h"

namespace {

constexpr uint64_t kRoundBytes = 32ull << 20;

// --- the three queues ---------------------------------------------------------

// Each queue on cache lines of its own: a handle that shares a line with the
// reader's stack would be pulled back and forth on every record.
class alignas(64) ChannelQueue {
 public:
  ChannelQueue() {
    context_attach();
    channel_init(channel_);
    channel_create(channel_);
    channel_attach(channel_);
  }
  ~ChannelQueue() {
    channel_detach(channel_);
    channel_free(channel_);
    context_detach();
  }

  class Writer {
   public:
    explicit Writer(ChannelQueue& queue) : queue_(queue) { context_attach(); }
    ~Writer() { context_detach(); }
    void write(const uint8_t* bytes, size_t n) { channel_write(queue_.channel_, 0, bytes, n); }

   private:
    ChannelQueue& queue_;
  };

  uint64_t read_one() {
    const void* ptr = nullptr;
    uint64_t n = 0;
    if (!channel_read(channel_, ptr, n, 0, TIMEUNIT_Infinite)) return 0;
    const auto* bytes = static_cast<const uint8_t*>(ptr);
    const uint64_t touched = bytes[0] + bytes[n - 1];
    channel_read_end(channel_);
    return touched;
  }

 private:
  channel_t channel_;
};

class alignas(64) MutexDequeQueue {
 public:
  class Writer {
   public:
    explicit Writer(MutexDequeQueue& queue) : queue_(queue) {}
    void write(const uint8_t* bytes, size_t n) {
      std::vector<uint8_t> record(bytes, bytes + n);
      {
        std::lock_guard<std::mutex> lock(queue_.mutex_);
        queue_.records_.push_back(std::move(record));
      }
      queue_.ready_.notify_one();
    }

   private:
    MutexDequeQueue& queue_;
  };

  uint64_t read_one() {
    std::vector<uint8_t> record;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      ready_.wait(lock, [this] { return !records_.empty(); });
      record = std::move(records_.front());
      records_.pop_front();
    }
    return record[0] + record[record.size() - 1];
  }

 private:
  std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<std::vector<uint8_t>> records_;
};

class alignas(64) ZmqQueue {
 public:
  ZmqQueue() : pull_(context_, zmq::socket_type::pull) { pull_.bind("inproc://bench_core_channel"); }

  class Writer {
   public:
    explicit Writer(ZmqQueue& queue) : push_(queue.context_, zmq::socket_type::push) {
      push_.connect("inproc://bench_core_channel");
    }
    void write(const uint8_t* bytes, size_t n) { push_.send(zmq::const_buffer(bytes, n), zmq::send_flags::none); }

   private:
    zmq::socket_t push_;
  };

  uint64_t read_one() {
    zmq::message_t message;
    if (!pull_.recv(message, zmq::recv_flags::none)) return 0;
    const auto* bytes = static_cast<const uint8_t*>(message.data());
    return bytes[0] + bytes[message.size() - 1];
  }

 private:
  zmq::context_t context_;
  zmq::socket_t pull_;
};

// --- the harness --------------------------------------------------------------

// The writers stay for the whole benchmark and start each round together with
// the reader (this thread); a round ends when the reader has every record.
template <class Queue>
void throughput(benchmark::State& state) {
  const size_t size = static_cast<size_t>(state.range(0));
  const int writers = static_cast<int>(state.range(1));
  const uint64_t per_writer = std::max<uint64_t>(64, kRoundBytes / size / static_cast<uint64_t>(writers));
  const uint64_t per_round = per_writer * static_cast<uint64_t>(writers);

  Queue queue;
  std::barrier start(writers + 1);
  std::atomic<bool> stop{false};
  std::vector<std::thread> threads;
  for (int w = 0; w < writers; ++w) {
    threads.emplace_back([&, w] {
      typename Queue::Writer writer(queue);
      const std::vector<uint8_t> payload(size, static_cast<uint8_t>(w + 1));
      for (;;) {
        start.arrive_and_wait();
        if (stop) break;
        for (uint64_t i = 0; i < per_writer; ++i) writer.write(payload.data(), size);
      }
    });
  }

  uint64_t touched = 0;
  for (auto _ : state) {
    start.arrive_and_wait();
    for (uint64_t i = 0; i < per_round; ++i) touched += queue.read_one();
  }
  benchmark::DoNotOptimize(touched);
  stop = true;
  start.arrive_and_wait();
  for (std::thread& thread : threads) thread.join();

  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * per_round));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * per_round * size));
}

void BM_Channel(benchmark::State& state) { throughput<ChannelQueue>(state); }
void BM_MutexDeque(benchmark::State& state) { throughput<MutexDequeQueue>(state); }
void BM_ZmqInproc(benchmark::State& state) { throughput<ZmqQueue>(state); }

void record_args(benchmark::internal::Benchmark* bench) {
  bench->ArgNames({"bytes", "writers"});
  for (int64_t size : {int64_t{64}, int64_t{2048}, int64_t{262144}}) {
    for (int64_t writers : {int64_t{1}, int64_t{4}, int64_t{16}}) bench->Args({size, writers});
  }
  bench->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_Channel)->Apply(record_args);
BENCHMARK(BM_MutexDeque)->Apply(record_args);
BENCHMARK(BM_ZmqInproc)->Apply(record_args);

}  // namespace
