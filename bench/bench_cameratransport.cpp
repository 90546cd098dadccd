// Reading an object over the USB transport, per second, on the fake USB bus:
// the receive path (header phase, chunked data phase into the container
// buffer) at the default 1 MiB transfer size, whole-container reads and
// packet-by-packet reads, measured against its baseline: one memcpy of the
// same bytes (what the bus itself costs the fake).
//
// BM_UsbReadObjectStatic/<size>/1 reads every object into a new buffer.
//
// BM_UsbReadObject queues a fresh copy of the container on the fake device
// before every read (untimed, but it leaves the caches cold and the fake's
// queue bookkeeping in the timed part). BM_UsbReadObjectStatic serves every
// bulk-in transfer straight from one container, as the memcpy baseline reads
// it, so the difference to the baseline is the transport's own cost.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "ob/cameratransport/cameratransport_transport.h"
#include "ob/core/core_context.h"
#include "ob/core/core_log.h"
#include "ob_test/fake_clock.h"
#include "ob_test/fake_usb.h"

namespace {

constexpr size_t kObjectBytes = 8u << 20;

std::vector<uint8_t> object_container() {
  std::vector<uint8_t> c(kObjectBytes + 12, 0x5A);
  const uint32_t length = uint32_t(c.size());
  const uint16_t type = 2, op = 0x1009;
  const uint32_t id = 1;
  std::memcpy(c.data(), &length, 4);
  std::memcpy(c.data() + 4, &type, 2);
  std::memcpy(c.data() + 6, &op, 2);
  std::memcpy(c.data() + 8, &id, 4);
  return c;
}

void BM_Baseline_Memcpy(benchmark::State& state) {
  const std::vector<uint8_t> source = object_container();
  std::vector<uint8_t> target(source.size());
  for (auto _ : state) {
    std::memcpy(target.data(), source.data(), source.size());
    benchmark::DoNotOptimize(target.data());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(source.size()));
}
BENCHMARK(BM_Baseline_Memcpy)->Unit(benchmark::kMillisecond);

// Closes what a read benchmark opened over the fake backend.
void close_bench_transport(usbtransport_t& t, array_t<transportinfo_t>& list, usbdriver_t& driver) {
    usbbackend().close(t.handle);
    t.handle = nullptr;
    usbbackend().free_config_descriptor(t.ptp.config);
    t.ptp = usbptpinterface_t();
    t.ctx = nullptr;
    usbtransport_free(t);
    transportinfo_clear_list(list);
    array_free(list);
    usbdriver_close(driver);
    usbdriver_free(driver);
}

void BM_UsbReadObject(benchmark::State& state) {
  context_attach();
  log_set_enabled(0xFF, LOGCATEGORY_Camera, false);
  {
    ob_test::FakeClock clock;
    ob_test::FakeUsb usb;
    ob_test::FakeUsbDevice& dev = usb.add();
    usbdriver_t driver;
    usbdriver_init(driver);
    usbdriver_open(driver);
    array_t<transportinfo_t> list;
    array_init(list);
    usbdriver_detect(driver, list);
    usbtransport_t t;
    usbtransport_init(t);
    libusb_device* found = usbdriver_find_device(*array_get(list, 0), t);
    usbbackend().open(found, &t.handle);
    t.transfer_size = int32_t(state.range(0));
    const std::vector<uint8_t> container = object_container();
    mtpbuffer_t buffer;
    mtpbuffer_init(buffer);
    buffer.max_payload = kObjectBytes;  // the declared size, as the device session bounds object reads
    for (auto _ : state) {
      state.PauseTiming();
      dev.out_queue.push_back(container);
      dev.read_lengths.clear();  // the fake's record of every transfer, not part of the path
      state.ResumeTiming();
      if (!usbtransport_read_container(t, buffer, 3000, 1, 0x1009)) state.SkipWithError("read failed");
      dev.pending_zlp = false;
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(container.size()));
    mtpbuffer_free(buffer);
    close_bench_transport(t, list, driver);
  }
  context_detach();
}
BENCHMARK(BM_UsbReadObject)->Arg(1048576)->Arg(-1)->Arg(0)->Unit(benchmark::kMillisecond);


// One container, served from the same bytes to every read.
const std::vector<uint8_t>* g_static_source = nullptr;
size_t g_static_offset = 0;

int static_bulk(libusb_device_handle*, unsigned char, unsigned char* data, int length, int* transferred,
                unsigned int) {
  const size_t n = std::min<size_t>(size_t(length), g_static_source->size() - g_static_offset);
  std::memcpy(data, g_static_source->data() + g_static_offset, n);
  g_static_offset += n;
  *transferred = int(n);
  return 0;
}

void BM_UsbReadObjectStatic(benchmark::State& state) {
  context_attach();
  log_set_enabled(0xFF, LOGCATEGORY_Camera, false);
  {
    ob_test::FakeUsb usb;
    usb.add();
    usbdriver_t driver;
    usbdriver_init(driver);
    usbdriver_open(driver);
    array_t<transportinfo_t> list;
    array_init(list);
    usbdriver_detect(driver, list);
    usbtransport_t t;
    usbtransport_init(t);
    libusb_device* found = usbdriver_find_device(*array_get(list, 0), t);
    usbbackend().open(found, &t.handle);
    const usbbackend_t* fake = &usbbackend();
    usbbackend_t table = *fake;
    table.bulk_transfer = static_bulk;
    usbbackend_set(&table);
    t.transfer_size = int32_t(state.range(0));
    const std::vector<uint8_t> container = object_container();
    g_static_source = &container;
    mtpbuffer_t buffer;
    mtpbuffer_init(buffer);
    buffer.max_payload = kObjectBytes;
    // Second argument 1: every read into a new buffer, as a download thread's
    // first object is, so the cost of growing the block is in the figure.
    const bool fresh = state.range(1) != 0;
    for (auto _ : state) {
      g_static_offset = 0;
      if (fresh) {
        mtpbuffer_free(buffer);
        mtpbuffer_init(buffer);
        buffer.max_payload = kObjectBytes;
      }
      if (!usbtransport_read_container(t, buffer, 3000, 1, 0x1009)) state.SkipWithError("read failed");
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(container.size()));
    mtpbuffer_free(buffer);
    usbbackend_set(fake);
    close_bench_transport(t, list, driver);
  }
  context_detach();
}
BENCHMARK(BM_UsbReadObjectStatic)
    ->Args({1048576, 0})
    ->Args({-1, 0})
    ->Args({0, 0})
    ->Args({1048576, 1})
    ->Args({-1, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
