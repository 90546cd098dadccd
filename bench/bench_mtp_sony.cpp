// Sony hot paths. One poll's bulk property dataset of 300 extended descriptors
// applied to the property table (unchanged since the last poll, as almost
// every poll is), against its floor: one memcpy of the payload. And the
// live-view frame with a cached picture offset (one format check and one
// copy), against one libjpeg header read of the same frame.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "ob/core/core_context.h"
#include "ob/core/core_log.h"
#include "ob/core/core_memory.h"
#include "ob/core/core_vocab.h"
#include "ob/image/image_jpeg.h"
#include "ob/mtp/mtp_device.h"
#include "ob/mtp/mtp_generic.h"
#include "ob/mtp/mtp_sony.h"
#include "ob_test/nikon_personality.h"
#include "ob_test/sony_personality.h"

namespace {

constexpr uint32_t kProperties = 300;

void quiet() {
  static const bool once = [] {
    context_attach();
    log_set_enabled(LOGLEVEL_Info | LOGLEVEL_Warning | LOGLEVEL_Error | LOGLEVEL_Verbose, LOGCATEGORY_Camera, false);
    return true;
  }();
  (void)once;
}

// Property codes 0xD200 + i, a third of them enumerations of eight values.
std::vector<uint8_t> dataset_payload() {
  std::vector<uint8_t> out(8, 0);
  out[0] = uint8_t(kProperties);
  out[1] = uint8_t(kProperties >> 8);
  for (uint32_t i = 0; i < kProperties; ++i) {
    std::vector<int64_t> values;
    if (i % 3 == 0)
      for (int64_t v = 0; v < 8; ++v) values.push_back(v * 100);
    const std::vector<uint8_t> e =
        ob_test::sony_entry(uint16_t(0xD300 + i), i % 2 ? MTPDATATYPE_UINT16 : MTPDATATYPE_UINT32, 1, 1, 200, values, 300);
    out.insert(out.end(), e.begin(), e.end());
  }
  return out;
}

struct Session {
  mtpdevice_t dev;
  std::vector<uint8_t> block;
  mtpbuffer_t buffer;
  Session() {
    quiet();
    mtpdevice_init(dev);
    dev.vendor = CAMERAVENDOR_Sony;
    dev.protocol = MTPPROTOCOL_SonyAlpha;
    for (uint32_t i = 0; i < kProperties; ++i) array_push(dev.deviceinfo.supported_properties, uint16_t(0xD300 + i));
    mtpsony_init(dev);
    dev.sony.protocol_version = 300;  // the layout of the dataset below
    for (uint32_t i = 0; i < kProperties; ++i) {
      auto* desc = new mtpdevicepropdesc_t;
      mtpdevicepropdesc_init(*desc);
      mtpdevicepropdesc_set_code(*desc, dev.protocol, uint16_t(0xD300 + i));
      array_insert_sorted(dev.properties, mtpdevice_property_t{uint16_t(0xD300 + i), desc});
    }
    const std::vector<uint8_t> payload = dataset_payload();
    block.resize(sizeof(mtpheader_t) + payload.size());
    const mtpheader_t header = {uint32_t(block.size()), MTPCONTAINERTYPE_Data, 0x9209, 1};
    std::memcpy(block.data(), &header, sizeof(header));
    std::memcpy(block.data() + sizeof(header), payload.data(), payload.size());
    mtpbuffer_init(buffer);
    buffer_set_reference(buffer.buffer, block.data(), block.size());
  }
  ~Session() {
    mtpbuffer_free(buffer);
    mtpdevice_free(dev);
  }
};

void BM_Sony_PollDataset300(benchmark::State& state) {
  Session s;
  mtpsony_apply_properties(s.dev, s.buffer);  // warm-up: the first pass parses and stores every entry
  const uint32_t allocs_before = memory_stats().sequence;
  uint32_t applied = 0;
  for (auto _ : state) benchmark::DoNotOptimize(applied = mtpsony_apply_properties(s.dev, s.buffer));
  state.counters["allocs_per_poll"] = double(memory_stats().sequence - allocs_before) / double(state.iterations());
  state.counters["entries"] = double(applied);
  state.counters["payload_bytes"] = double(s.block.size() - sizeof(mtpheader_t));
}

void BM_Baseline_DatasetMemcpy(benchmark::State& state) {
  const std::vector<uint8_t> payload = dataset_payload();
  std::vector<uint8_t> copy(payload.size());
  for (auto _ : state) {
    std::memcpy(copy.data(), payload.data(), payload.size());
    benchmark::ClobberMemory();
  }
  state.counters["payload_bytes"] = double(payload.size());
}

std::vector<uint8_t> liveview_block() {
  std::vector<uint8_t> b(136, 0);
  const std::vector<uint8_t> jpeg = ob_test::nikon_tiny_jpeg(std::string(40000, 'x'));
  b.insert(b.end(), jpeg.begin(), jpeg.end());
  return b;
}

void BM_Sony_LiveViewCachedOffset(benchmark::State& state) {
  Session s;
  const std::vector<uint8_t> block = liveview_block();
  s.dev.camera.liveview.is_enabled = true;
  mtpsony_parse_liveview_frame(s.dev, block.data(), block.size());  // the probe finds 136 and caches it
  for (auto _ : state) benchmark::DoNotOptimize(mtpsony_parse_liveview_frame(s.dev, block.data(), block.size()));
  state.counters["offset"] = double(s.dev.sony.liveview_offset);
}

void BM_Baseline_LiveViewJpegHeader(benchmark::State& state) {
  quiet();
  const std::vector<uint8_t> block = liveview_block();
  jpegcodec_t codec;
  jpegcodec_init(codec);
  ImageFormat format = IMAGEFORMAT_Unknown;
  pixelformat_t pixelformat = {};
  for (auto _ : state)
    benchmark::DoNotOptimize(jpeg_info(codec, block.data() + 136, block.size() - 136, &format, &pixelformat));
  jpegcodec_free(codec);
}

}  // namespace

BENCHMARK(BM_Sony_PollDataset300);
BENCHMARK(BM_Baseline_DatasetMemcpy);
BENCHMARK(BM_Sony_LiveViewCachedOffset);
BENCHMARK(BM_Baseline_LiveViewJpegHeader);
