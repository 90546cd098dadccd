// The Sigma fp driver's hot paths through the fake transport. An idle poll
// (empty image database: slot status, camera status and the settings refresh
// of five data groups, settable ranges and focus) is measured with its
// transactions and allocations per poll, against a bare slot-status read. A
// picture read (an 8 MiB file in GetBigPartialPictFile chunks of 4 MiB) is
// measured against a memcpy of the file.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#if OB_BENCH_SESSION
#include "ob/core/core_context.h"
#include "ob/core/core_log.h"
#include "ob/core/core_memory.h"
#include "ob/core/core_vocab.h"
#include "ob/mtp/mtp_context.h"
#include "ob/mtp/mtp_sigma.h"
#include "ob_test/fake_clock.h"
#include "ob_test/sigma_personality.h"

namespace {

void ensure_quiet_context() {
  static const bool attached = [] {
    context_attach();
    log_set_enabled(LOGLEVEL_Info | LOGLEVEL_Warning | LOGLEVEL_Verbose, LOGCATEGORY_Camera, false);
    return true;
  }();
  (void)attached;
}

// A Sigma session wired to the responder's callbacks (no database needed).
struct SigmaBench {
  ob_test::FakeClock clock;
  std::shared_ptr<ob_test::SigmaState> state = std::make_shared<ob_test::SigmaState>();
  ob_test::PtpResponder* cam = nullptr;
  mtpdevice_t dev;

  SigmaBench() {
    cam = new ob_test::PtpResponder(ob_test::sigma_personality(state));
    cam->open_session();
    mtpdevice_init(dev);
    dev.vendor = CAMERAVENDOR_Sigma;
    dev.protocol = MTPPROTOCOL_SigmaFP;
    dev.execute = ob_test::PtpResponder::cb_execute;
    dev.read = ob_test::PtpResponder::cb_read;
    dev.write = ob_test::PtpResponder::cb_write;
    dev.user_data = cam->user();
    mtpsigma_init(dev);
    mtpsigma_connect(dev);
  }
  ~SigmaBench() {
    mtpdevice_free(dev);
    delete cam;
    ob::MtpContext(false).close();
  }
};

void BM_SigmaIdlePoll(benchmark::State& state) {
  ensure_quiet_context();
  SigmaBench b;
  b.state->ranges[215] = {1280, 3072, 85};
  for (int i = 0; i < 10; ++i) mtpsigma_poll(b.dev);  // warm-up: buffers reach their sizes
  b.cam->trace.clear();
  const uint32_t allocs_before = memory_stats().sequence;
  for (auto _ : state) {
    mtpsigma_poll(b.dev);
  }
  state.counters["allocs_per_poll"] = double(memory_stats().sequence - allocs_before) / double(state.iterations());
  state.counters["transactions_per_poll"] = double(b.cam->trace.size()) / double(state.iterations());
  b.cam->trace.clear();
  state.SetItemsProcessed(state.iterations());
}

void BM_Baseline_SigmaSlotStatusRead(benchmark::State& state) {
  ensure_quiet_context();
  SigmaBench b;
  mtpsigma_captstatus_t st;
  for (auto _ : state) {
    benchmark::DoNotOptimize(mtpsigma_read_capt_status(b.dev, 0, &st));
    b.cam->trace.clear();
  }
  state.SetItemsProcessed(state.iterations());
}

constexpr size_t kPictureBytes = 8u << 20;

void BM_SigmaPictureRead(benchmark::State& state) {
  ensure_quiet_context();
  SigmaBench b;
  ob_test::SigmaSlot slot;
  slot.status = 5;
  ob_test::SigmaFile file;
  file.name = "SDIM0001.DNG";
  file.type = "DNG";
  file.data.assign(kPictureBytes, 0x5A);
  file.address = 0x20000000;
  slot.files.push_back(file);
  mtpobject_t object;
  mtpobject_init(object);
  object.in_memory = true;
  object.objectinfo.handle = 1;
  object.objectinfo.num_bytes = uint32_t(kPictureBytes);
  mtpbuffer_t destination;
  mtpbuffer_init(destination);
  auto arm = [&] {
    // The read clears the slot on the camera: put it and the record back.
    b.state->slots[1] = slot;
    b.state->head = 1;
    b.state->tail = 2;
    mtpsigma_image_t& r = b.dev.sigma.images[0];
    r.handle = 1;
    r.image_id = 1;
    r.address = file.address;
    r.size = uint32_t(kPictureBytes);
    std::memcpy(r.name, "SDIM0001.DNG", 13);
    b.cam->trace.clear();
  };
  arm();
  mtpsigma_read_object(b.dev, object, destination);  // warm-up
  for (auto _ : state) {
    state.PauseTiming();
    arm();
    state.ResumeTiming();
    if (!mtpsigma_read_object(b.dev, object, destination)) state.SkipWithError("read failed");
    benchmark::DoNotOptimize(mtpbuffer_ptr(destination));
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kPictureBytes));
  mtpbuffer_free(destination);
  object.is_acknowledged = true;
  mtpobject_free(object);
}

void BM_Baseline_SigmaPictureMemcpy(benchmark::State& state) {
  std::vector<uint8_t> from(kPictureBytes, 0x5A), to(kPictureBytes);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), from.size());
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kPictureBytes));
}

}  // namespace

BENCHMARK(BM_SigmaIdlePoll);
BENCHMARK(BM_Baseline_SigmaSlotStatusRead);
BENCHMARK(BM_SigmaPictureRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Baseline_SigmaPictureMemcpy)->Unit(benchmark::kMillisecond);
#endif
