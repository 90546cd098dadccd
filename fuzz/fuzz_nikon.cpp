// libFuzzer target for the Nikon driver's parsers of camera data.
//
// The first input byte picks the parser (its value modulo 3): 0 a GetEvent
// payload, 1 a live-view block, 2 a live-view header. For a block, the next
// three bytes are the state it meets: the cached picture offset (u16, 0xFFFF
// for none) and the header offset; the rest is the block. Every payload lies in
// a heap block of exactly its size, so AddressSanitizer catches any read past it.
//
// Invariants checked beyond "no crash": no more events than the payload holds,
// a delivered picture offset inside the block with the header inside it too.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "fuzz_common.h"
#include "ob/core/core_vocab.h"
#include "ob/mtp/mtp_device.h"
#include "ob/mtp/mtp_nikon.h"

namespace {

enum : uint8_t { PARSER_Events = 0, PARSER_Block = 1, PARSER_Header = 2, PARSER_Count = 3 };

void fuzz_events(const uint8_t* data, size_t size) {
  array_t<mtpevent_t> out;
  array_init(out);
  uint32_t announced = 0, expected = 0;
  if (mtpnikon_parse_events(data, size, out, &announced, &expected)) {
    if (expected != (size - 2) / 6) fuzz_fail("expected count is not what the payload holds");
    if (array_size(out) > expected || array_size(out) > announced) fuzz_fail("more events than announced or held");
  } else if (size >= 2) {
    fuzz_fail("a payload with a count was refused");
  }
  array_free(out);
}

void fuzz_block(const uint8_t* state, const uint8_t* data, size_t size) {
  static mtpdevice_t* device = [] {
    auto* d = new mtpdevice_t;
    mtpdevice_init(*d);
    d->protocol = MTPPROTOCOL_Nikon;
    return d;
  }();
  const uint16_t cached = uint16_t(state[0] | state[1] << 8);
  device->nikon.liveview_offset = cached == 0xFFFF ? -1 : int32_t(cached);
  device->nikon.liveview_header_offset = state[2];
  uint16_t header[12];
  const int32_t offset = mtpnikon_liveview_locate(*device, size == 0 ? nullptr : data, size, header);
  if (offset < 0) return;
  if (uint64_t(offset) >= size) fuzz_fail("picture offset outside the block");
  if (uint64_t(device->nikon.liveview_header_offset) + 24 > size) fuzz_fail("header outside the block");
}

void fuzz_header(const uint8_t* data, size_t size) {
  const int32_t offset = size > 0 ? int32_t(data[0] % 40) : 0;
  uint16_t header[12];
  const bool ok = mtpnikon_read_liveview_header(size == 0 ? nullptr : data, size, offset, header);
  if (ok != (uint64_t(offset) + 24 <= size)) fuzz_fail("header accepted or refused against its bounds");
  if (ok) {
    rect a, b;
    mtpnikon_liveview_areas(header, (data[0] & 1) != 0, a, b);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz_start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const uint8_t parser = data[0] % PARSER_Count;
  size_t skip = 1;
  uint8_t state[3] = {0xFF, 0xFF, 0};
  if (parser == PARSER_Block) {
    for (size_t i = 0; i < 3 && skip < size; ++i) state[i] = data[skip++];
  }
  const size_t payload = size - skip;
  std::unique_ptr<uint8_t[]> bytes(new uint8_t[payload == 0 ? 1 : payload]);
  if (payload > 0) memcpy(bytes.get(), data + skip, payload);
  switch (parser) {
    case PARSER_Events: fuzz_events(payload == 0 ? nullptr : bytes.get(), payload); break;
    case PARSER_Block: fuzz_block(state, bytes.get(), payload); break;
    default: fuzz_header(bytes.get(), payload); break;
  }
  return 0;
}
