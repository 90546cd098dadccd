// The Canon driver's hot paths through the fake transport. An idle poll
// (GetEvent answered with a realistic idle payload: a few property values, the
// focus information, the camera status and the filler) is measured against a
// memcpy of the same payload, and allocations per poll are counted after
// warm-up. An in-memory download (chunked partial reads of an 8 MiB object) is
// measured against a memcpy of the object.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#if OB_BENCH_SESSION
#include "canon_fuzz_harness.h"
#include "ob/core/core_context.h"
#include "ob/core/core_log.h"
#include "ob/core/core_memory.h"
#include "ob/mtp/mtp_canon.h"
#include "ob/mtp/mtp_context.h"
#include "ob_test/canon_personality.h"
#include "ob_test/fake_clock.h"
#include "ob_test/ptp_responder.h"

namespace {

void ensure_quiet_context() {
  static const bool attached = [] {
    context_attach();
    log_set_enabled(LOGLEVEL_Info | LOGLEVEL_Warning | LOGLEVEL_Verbose, LOGCATEGORY_Camera, false);
    return true;
  }();
  (void)attached;
}

ob_test::CanonBytes idle_payload() {
  using namespace ob_test;
  CanonBytes b;
  canon_append(b, canon_prop_value(0xD101, 48));
  canon_append(b, canon_prop_value(0xD103, 0x48));
  canon_append(b, canon_prop_value(0xD104, 0));
  canon_append(b, canon_prop_value(0xD111, 2));
  canon_append(b, canon_prop_value(0xD1B8, 3));
  canon_append(b, canon_focus_info(0, 3));
  canon_append(b, canon_camera_status(0));
  canon_append(b, canon_filler());
  return b;
}

// A Canon session wired to the responder's callbacks (no database needed).
struct CanonBench {
  ob_test::FakeClock clock;
  ob_test::CanonCamera body;
  ob_test::PtpResponder* cam = nullptr;
  mtpdevice_t dev;

  CanonBench() {
    body.dump_on_first_event = false;
    cam = new ob_test::PtpResponder(body.personality());
    cam->open_session();
    canon_fuzz::make_device(dev);
    dev.execute = ob_test::PtpResponder::cb_execute;
    dev.read = ob_test::PtpResponder::cb_read;
    dev.write = ob_test::PtpResponder::cb_write;
    dev.next_event = ob_test::PtpResponder::cb_next_event;
    dev.user_data = cam->user();
    // Every property described once, as the first GetEvent of a real body does.
    body.queue_dump();
    mtpcanon_get_event(dev);
  }
  ~CanonBench() {
    canon_fuzz::free_device(dev);
    delete cam;
    ob::MtpContext(false).close();
  }
};

void BM_CanonIdlePoll(benchmark::State& state) {
  ensure_quiet_context();
  CanonBench b;
  const ob_test::CanonBytes payload = idle_payload();
  for (int i = 0; i < 10; ++i) {  // warm-up: buffers reach their sizes
    b.body.pending.push_back(payload);
    mtpcanon_poll(b.dev);
    b.cam->trace.clear();
  }
  const uint32_t allocs_before = memory_stats().sequence;
  for (auto _ : state) {
    b.body.pending.push_back(payload);
    mtpcanon_poll(b.dev);
    b.cam->trace.clear();
  }
  state.counters["allocs_per_poll"] = double(memory_stats().sequence - allocs_before) / double(state.iterations());
  state.counters["payload_bytes"] = double(payload.size() + 8);
  state.SetItemsProcessed(state.iterations());
}

void BM_Baseline_CanonIdlePayloadMemcpy(benchmark::State& state) {
  const ob_test::CanonBytes payload = idle_payload();
  std::vector<uint8_t> to(payload.size());
  for (auto _ : state) {
    std::memcpy(to.data(), payload.data(), payload.size());
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(payload.size()));
}

constexpr size_t kObjectBytes = 8u << 20;

void BM_CanonInMemoryDownload(benchmark::State& state) {
  ensure_quiet_context();
  CanonBench b;
  const uint32_t handle = b.cam->add_object("IMG_0001.CR3", std::vector<uint8_t>(kObjectBytes, 0x5A), 0xB108);
  mtpobject_t object;
  mtpobject_init(object);
  object.in_memory = true;
  object.objectinfo.handle = handle;
  object.objectinfo.num_bytes = uint32_t(kObjectBytes);
  mtpbuffer_t destination;
  mtpbuffer_init(destination);
  mtpcanon_read_object(b.dev, object, destination);  // warm-up
  for (auto _ : state) {
    if (!mtpcanon_read_object(b.dev, object, destination)) {
      state.SkipWithError("read failed");
      break;
    }
    b.cam->trace.clear();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kObjectBytes));
  mtpbuffer_free(destination);
  object.is_acknowledged = true;
  mtpobject_free(object);
}

void BM_Baseline_CanonObjectMemcpy(benchmark::State& state) {
  std::vector<uint8_t> from(kObjectBytes, 0x5A), to(kObjectBytes);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), kObjectBytes);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kObjectBytes));
}

}  // namespace

BENCHMARK(BM_Baseline_CanonIdlePayloadMemcpy);
BENCHMARK(BM_CanonIdlePoll);
BENCHMARK(BM_Baseline_CanonObjectMemcpy);
BENCHMARK(BM_CanonInMemoryDownload);
#endif
