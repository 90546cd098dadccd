// PTP dataset parsing, per second. The polling hot path, parsing a DevicePropDesc
// that did not change, is measured against its baseline: a plain memcmp of the
// same bytes (what the change test must cost at most), and against a full parse
// of a description that did change. DeviceInfo parsing is measured against a
// copy of its bytes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "ob/core/core_context.h"
#include "ob/mtp/mtp_buffer.h"
#include "ob/mtp/mtp_deviceinfo.h"
#include "ob/mtp/mtp_propdesc.h"
#if OB_BENCH_SESSION
#include <cstdlib>
#include <string>

#include "ob/core/core_log.h"
#include "ob/core/core_memory.h"
#include "ob/db/db_scripts.h"
#include "ob/db/schema_context.h"
#include "ob/core/core_vocab.h"
#include "ob/mtp/mtp_device.h"
#include "ob/mtp/mtp_objectinfo.h"
#include "ob_test/fake_clock.h"
#include "ob_test/ptp_responder.h"
#endif

namespace {

// The static's initialiser attaches the context on the first call only, so each benchmark can call
// this without knowing which one runs first. The comma expression just gives the static a value to
// hold.
void ensure_attached() {
  static const bool attached = (context_attach(), true);
  (void)attached;
}

// Builds PTP datasets byte by byte, low byte first: u32(11) appends 0B 00 00 00. Each call returns
// the writer, so a chain of calls lists the fields in the order they have on the wire.
struct Writer {
  std::vector<uint8_t> bytes;
  Writer& u8(uint8_t v) { bytes.push_back(v); return *this; }
  Writer& u16(uint16_t v) { return u8(uint8_t(v)).u8(uint8_t(v >> 8)); }
  Writer& u32(uint32_t v) { return u16(uint16_t(v)).u16(uint16_t(v >> 16)); }
  // A PTP string is a count byte, then 16-bit characters. The count includes the closing zero, so
  // "Canon Inc." is written as 11 and takes 1 + 2 * 11 = 23 bytes. The count has to fit in one
  // byte, which limits the text to 254 characters.
  Writer& str(const char* t) {
    const size_t n = std::strlen(t);
    u8(uint8_t(n + 1));
    // The cast to uint8_t stops a negative char from being sign-extended into the upper byte of
    // the character.
    for (size_t i = 0; i < n; ++i) u16(uint8_t(t[i]));
    return u16(0);
  }
};

// A Canon aperture description: 30 enumerated UINT16 values.
std::vector<uint8_t> aperture_desc(uint16_t current) {
  Writer w;
  // In order: code, data type, read/write flag, default 32, current value, form flag 2
  // (enumeration) and the number of values. That is 12 bytes, and the 30 values after it bring the
  // dataset to 72.
  w.u16(0xD101).u16(MTPDATATYPE_UINT16).u8(1).u16(32).u16(current).u8(2).u16(30);
  // The values run 8, 12, 16 up to 124, so the default 32 and the current values used below, 40
  // and 48, are all members of the list.
  for (uint16_t i = 0; i < 30; ++i) w.u16(uint16_t(8 + 4 * i));
  return w.bytes;
}

// A DeviceInfo of a typical size: 150 operations, 40 events, 120 properties.
std::vector<uint8_t> device_info() {
  Writer w;
  w.u16(100).u32(11).u16(100).str("microsoft.com: 1.0; canon.com: 1.0").u16(0);
  // Each array is a 32-bit count followed by that many 16-bit codes, so a count changed without
  // its loop would shift every field behind it. The whole dataset comes to 827 bytes.
  w.u32(150);
  for (uint16_t i = 0; i < 150; ++i) w.u16(uint16_t(0x9100 + i));
  w.u32(40);
  for (uint16_t i = 0; i < 40; ++i) w.u16(uint16_t(0xC180 + i));
  w.u32(120);
  for (uint16_t i = 0; i < 120; ++i) w.u16(uint16_t(0xD100 + i));
  w.u32(3).u16(0x3801).u16(0xB103).u16(0xB108).u32(3).u16(0x3801).u16(0xB103).u16(0xB108);
  w.str("Canon Inc.").str("Canon EOS R5").str("3-1.8.1").str("000012345678");
  return w.bytes;
}

// Replaces the buffer's content with the payload. The reset comes first so the dataset starts at
// offset 0, where the callers' cursors begin, and the commit must follow the copy with the same
// size that was reserved.
void fill(mtpbuffer_t& buf, const std::vector<uint8_t>& payload) {
  mtpbuffer_reset(buf);
  uint8_t* p = nullptr;
  if (mtpbuffer_reserve(buf, payload.size(), &p)) {
    std::memcpy(p, payload.data(), payload.size());
    mtpbuffer_commit(buf, payload.size());
  }
}

void BM_Baseline_MemcmpOfDescription(benchmark::State& state) {
  const std::vector<uint8_t> a = aperture_desc(40);
  const std::vector<uint8_t> b = aperture_desc(40);
  for (auto _ : state) {
    // The two vectors are separate but equal, so the comparison has to go through all 72 bytes
    // before it can answer. ClobberMemory makes the compiler assume the bytes may have changed, so
    // it can't compute the result once and reuse it.
    benchmark::DoNotOptimize(std::memcmp(a.data(), b.data(), a.size()));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_PropDescUnchanged(benchmark::State& state) {
  ensure_attached();
  mtpbuffer_t buf;
  mtpbuffer_init(buf);
  fill(buf, aperture_desc(40));
  mtpdevicepropdesc_t desc;
  mtpdevicepropdesc_init(desc);
  mtpdevicepropdesc_set_code(desc, MTPPROTOCOL_Canon, 0xD101);
  uint64_t cursor = 0;
  // This untimed parse gives the description its content; without it the first timed pass would be
  // a full parse, not a comparison with known bytes.
  mtpdevicepropdesc_parse(desc, buf, cursor);
  for (auto _ : state) {
    // The parse takes the cursor by reference, so it is set back to the start of the dataset for
    // each pass.
    cursor = 0;
    benchmark::DoNotOptimize(mtpdevicepropdesc_parse(desc, buf, cursor));
  }
  state.SetItemsProcessed(state.iterations());
  mtpdevicepropdesc_free(desc);
  mtpbuffer_free(buf);
}

void BM_PropDescChanged(benchmark::State& state) {
  ensure_attached();
  mtpbuffer_t a, b;
  mtpbuffer_init(a);
  mtpbuffer_init(b);
  fill(a, aperture_desc(40));
  // Same length and same list as the other buffer; only the low byte of the current value, at
  // offset 7, differs (40 against 48). A change test has to notice that single byte.
  fill(b, aperture_desc(48));
  mtpdevicepropdesc_t desc;
  mtpdevicepropdesc_init(desc);
  mtpdevicepropdesc_set_code(desc, MTPPROTOCOL_Canon, 0xD101);
  bool flip = false;
  for (auto _ : state) {
    uint64_t cursor = 0;
    // Alternating the buffers makes every parse differ from the one before it: 48, 40, 48 and so
    // on. Parsing one buffer twice in a row would measure the unchanged case instead.
    benchmark::DoNotOptimize(mtpdevicepropdesc_parse(desc, flip ? a : b, cursor));
    flip = !flip;
  }
  state.SetItemsProcessed(state.iterations());
  mtpdevicepropdesc_free(desc);
  mtpbuffer_free(a);
  mtpbuffer_free(b);
}

void BM_Baseline_CopyOfDeviceInfo(benchmark::State& state) {
  const std::vector<uint8_t> bytes = device_info();
  // Sized before the loop, so the timing covers the copy and no allocation.
  std::vector<uint8_t> copy(bytes.size());
  for (auto _ : state) {
    std::memcpy(copy.data(), bytes.data(), bytes.size());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_DeviceInfoParse(benchmark::State& state) {
  ensure_attached();
  mtpbuffer_t buf;
  mtpbuffer_init(buf);
  fill(buf, device_info());
  mtpdeviceinfo_t info;
  mtpdeviceinfo_init(info);
  for (auto _ : state) {
    // The same info object is parsed into again and again, so all passes but the first meet one
    // that already holds a parsed dataset.
    uint64_t cursor = 0;
    benchmark::DoNotOptimize(mtpdeviceinfo_parse(info, buf, cursor));
  }
  state.SetItemsProcessed(state.iterations());
  mtpdeviceinfo_free(info);
  mtpbuffer_free(buf);
}

#if OB_BENCH_SESSION

// A database file in a temporary folder for the camera rows of set-up.
void ensure_database() {
  // The lambda runs once per process, on the first call, so all session benchmarks share one
  // database folder and the schema script is executed a single time.
  static const bool opened = [] {
    ensure_attached();
    // Camera log lines (set-up, property values) would flood the output.
    log_set_enabled(LOGLEVEL_Info | LOGLEVEL_Warning, LOGCATEGORY_Camera, false);
    // mkdtemp overwrites the X characters in place, which is why this is a writable array and not
    // a pointer to a literal.
    char dir[] = "/tmp/ob_bench_mtp_XXXXXX";
    if (mkdtemp(dir) == nullptr) return false;
    const std::string path = std::string(dir) + "/bench_db.sqlite";
    ob::SchemaContext schema(false);
    String p(path.c_str());
    if (!schema.open(p)) return false;
    const char* text = nullptr;
    size_t length = 0;
    if (!db_builtin_script("db_schema.sql", &text, &length)) return false;
    // The script comes as a pointer and a length, while execute takes a C string; the std::string
    // copy supplies the terminating zero.
    return schema.connection().execute(std::string(text, length).c_str());
  }();
  (void)opened;
}

// Wires the device to the simulated camera through its callbacks and user pointer. The responder
// has to outlive the device's use of it, so the callers declare it first and free the device
// before it goes out of scope.
bool setup_device(mtpdevice_t& dev, ob_test::PtpResponder& cam) {
  return mtpdevice_setup(dev, cam.cb_execute, cam.cb_read, cam.cb_write, cam.cb_has_activity,
                         cam.cb_next_event, cam.cb_arm_latch, cam.user());
}

void BM_SessionIdlePoll(benchmark::State& state) {
  ensure_database();
  ob_test::FakeClock clock;
  ob_test::PtpResponder cam;
  cam.open_session();
  mtpdevice_t dev;
  mtpdevice_init(dev);
  // Connect is tried only after a successful set-up. If either fails the device is freed without a
  // disconnect, and the return skips the timed loop.
  if (!setup_device(dev, cam) || !mtpdevice_connect(dev)) {
    state.SkipWithError("set-up failed");
    mtpdevice_free(dev);
    return;
  }
  // Warm-up: the scratch buffer and the refresh list reach their sizes.
  for (int i = 0; i < 10; ++i) {
    // The fake clock moves on by exactly one poll interval, so the next update is due without any
    // real waiting.
    clock.advance_ms(dev.poll_interval);
    mtpdevice_update(dev);
    mtpdevice_clear_changes(dev);
  }
  cam.clear_trace();
  uint64_t transactions = 0;
  // Taken after the warm-up, so the growth of buffers in the first polls is not counted. The
  // counter below divides the increase by the iterations: 500 over 1000 polls would show as 0.5.
  const uint32_t allocs_before = memory_stats().sequence;
  for (auto _ : state) {
    clock.advance_ms(dev.poll_interval);
    benchmark::DoNotOptimize(mtpdevice_update(dev));
    mtpdevice_clear_changes(dev);
    transactions += cam.trace.size();
    // Emptied after each count, so the next poll adds only its own transactions to the sum.
    cam.trace.clear();
  }
  const double n = double(state.iterations());
  state.counters["transactions_per_poll"] = double(transactions) / n;
  state.counters["allocs_per_poll"] = double(memory_stats().sequence - allocs_before) / n;
  state.SetItemsProcessed(state.iterations());
  mtpdevice_disconnect(dev);
  mtpdevice_free(dev);
}

// The same property descriptions the idle poll reads, parsed without a session
// (unchanged bytes: the comparison path).
void BM_Baseline_ParsePollDatasets(benchmark::State& state) {
  ensure_attached();
  ob_test::PtpResponder cam;
  // One iteration parses all eleven descriptions and counts as one item, which makes its time
  // comparable with one idle poll.
  const uint16_t codes[] = {0x5007, 0x500D, 0x500F, 0x5010, 0x5004, 0x5003, 0x500E,
                            0x500B, 0x500A, 0x5013, 0x5005};
  constexpr size_t kCount = sizeof(codes) / sizeof(codes[0]);
  mtpbuffer_t bufs[kCount];
  mtpdevicepropdesc_t descs[kCount];
  for (size_t i = 0; i < kCount; ++i) {
    mtpbuffer_init(bufs[i]);
    cam.build_prop_desc(codes[i], bufs[i]);
    mtpdevicepropdesc_init(descs[i]);
    mtpdevicepropdesc_set_code(descs[i], 0, codes[i]);
    uint64_t cursor = 0;
    // Each code keeps its own buffer and description, and this first parse fills them, so the
    // timed passes find the bytes unchanged.
    mtpdevicepropdesc_parse(descs[i], bufs[i], cursor);
  }
  for (auto _ : state) {
    for (size_t i = 0; i < kCount; ++i) {
      uint64_t cursor = 0;
      benchmark::DoNotOptimize(mtpdevicepropdesc_parse(descs[i], bufs[i], cursor));
    }
  }
  state.SetItemsProcessed(state.iterations());
  for (size_t i = 0; i < kCount; ++i) {
    mtpdevicepropdesc_free(descs[i]);
    mtpbuffer_free(bufs[i]);
  }
}

void BM_SessionSetUp(benchmark::State& state) {
  ensure_database();
  ob_test::FakeClock clock;
  ob_test::PtpResponder cam;
  cam.open_session();
  // The device is created and freed inside the loop, so both count towards the time; the responder
  // and its session are shared by all iterations.
  for (auto _ : state) {
    mtpdevice_t dev;
    mtpdevice_init(dev);
    benchmark::DoNotOptimize(setup_device(dev, cam));
    mtpdevice_free(dev);
    cam.trace.clear();
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_Baseline_ParseSetUpDeviceInfo(benchmark::State& state) {
  ensure_attached();
  ob_test::PtpResponder cam;
  mtpbuffer_t buf;
  mtpbuffer_init(buf);
  // The bytes come from the same responder that answers the set-up benchmark, not from
  // device_info() above, so the two timings concern the same simulated camera.
  cam.build_device_info(buf);
  mtpdeviceinfo_t info;
  mtpdeviceinfo_init(info);
  for (auto _ : state) {
    uint64_t cursor = 0;
    benchmark::DoNotOptimize(mtpdeviceinfo_parse(info, buf, cursor));
  }
  state.SetItemsProcessed(state.iterations());
  mtpdeviceinfo_free(info);
  mtpbuffer_free(buf);
}

// A new card object each iteration on a device whose object list keeps
// growing: the duplicate check looks at a fixed window, so the cost per object
// must not grow with the list.
void BM_NewCardObject(benchmark::State& state) {
  ensure_database();
  ob_test::FakeClock clock;
  ob_test::PtpResponder cam;
  cam.open_session();
  mtpdevice_t dev;
  mtpdevice_init(dev);
  if (!setup_device(dev, cam) || !mtpdevice_connect(dev)) {
    state.SkipWithError("set-up failed");
    mtpdevice_free(dev);
    return;
  }
  dev.storage = CAMERASTORAGE_Card;  // reported, not downloaded
  const uint32_t handle = cam.add_object("IMG_0001.JPG", std::vector<uint8_t>(16, 1));
  int64_t size = 0;
  for (auto _ : state) {
    // The handle stays the same; the growing size (1, 2, 3 and so on) is what sets each object
    // apart from the earlier ones for the duplicate check.
    cam.objects[handle].reported_size = ++size;  // another file each time
    benchmark::DoNotOptimize(mtpdevice_add_object(dev, handle, false));
    // Keeps the list of pending changes short: it is cleared once it reaches 1025 entries, while
    // objects_list is left to grow.
    if (array_size(dev.changed_objects) > 1024) mtpdevice_clear_changes(dev);
    cam.trace.clear();
  }
  // Read before the device is freed; it shows how long the list had become by the end of the run.
  state.counters["objects"] = double(array_size(dev.objects_list));
  state.SetItemsProcessed(state.iterations());
  mtpdevice_clear_changes(dev);
  mtpdevice_disconnect(dev);
  mtpdevice_free(dev);
}

// What a new object costs at least: the GetObjectInfo transaction through the
// responder and the parse of its dataset.
void BM_Baseline_ReadObjectInfo(benchmark::State& state) {
  ensure_attached();
  ob_test::PtpResponder cam;
  cam.open_session();
  const uint32_t handle = cam.add_object("IMG_0001.JPG", std::vector<uint8_t>(16, 1));
  mtpbuffer_t buf;
  mtpbuffer_init(buf);
  mtpobjectinfo_t info;
  mtpobjectinfo_init(info);
  mtpparams_t command;
  // GetObjectInfo (0x1008) takes one parameter, the object handle.
  command.count = 1;
  command.values[0] = handle;
  for (auto _ : state) {
    mtpparams_t response;
    uint32_t tid = 0;
    // Calls the responder's callback directly, without a device, so the device's own bookkeeping
    // stays out of the baseline.
    ob_test::PtpResponder::cb_read(0, 0x1008, command, response, tid, buf, cam.user());
    uint64_t cursor = 0;
    benchmark::DoNotOptimize(mtpobjectinfo_parse(info, 0, handle, buf, cursor));
    cam.trace.clear();
  }
  state.SetItemsProcessed(state.iterations());
  mtpobjectinfo_free(info);
  mtpbuffer_free(buf);
}

#endif

}  // namespace

#if OB_BENCH_SESSION
// Benchmarks run in the order they are registered, so each baseline is printed just above the
// session benchmark it belongs to.
BENCHMARK(BM_Baseline_ParsePollDatasets);
BENCHMARK(BM_SessionIdlePoll);
BENCHMARK(BM_Baseline_ParseSetUpDeviceInfo);
BENCHMARK(BM_SessionSetUp);
BENCHMARK(BM_Baseline_ReadObjectInfo);
BENCHMARK(BM_NewCardObject);
#endif
BENCHMARK(BM_Baseline_MemcmpOfDescription);
BENCHMARK(BM_PropDescUnchanged);
BENCHMARK(BM_PropDescChanged);
BENCHMARK(BM_Baseline_CopyOfDeviceInfo);
BENCHMARK(BM_DeviceInfoParse);
