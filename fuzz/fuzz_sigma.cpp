// libFuzzer target for the Sigma fp driver's parsers of camera data.
//
// The first input byte picks the parser (its value modulo 6): 0 a data-group
// record (the next byte chooses group, block and field), 1 a tag record (with
// the camera status, staged ImageIDs and settable ranges read from it), 2 a
// slot status, 3 a picture file list, 4 a picture chunk reply, 5 a live-view
// frame. Every payload lies in a heap block of exactly its size, so
// AddressSanitizer catches any read past it.
//
// Invariants checked beyond "no crash": counts never exceed what the payload
// holds, accepted chunks and frames lie inside it, names stay terminated.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "fuzz_common.h"
#include "ob/mtp/mtp_sigma.h"

namespace {

enum : uint8_t {
  PARSER_Group = 0,
  PARSER_Tags = 1,
  PARSER_CaptStatus = 2,
  PARSER_Files = 3,
  PARSER_Chunk = 4,
  PARSER_Frame = 5,
  PARSER_Count = 6
};

void fuzz_group(uint8_t choice, const uint8_t* data, size_t size) {
  const uint8_t group = uint8_t(1 + choice % 5);
  const uint8_t block = uint8_t((choice >> 3) & 1);
  const uint8_t field = uint8_t((choice >> 4) & 7);
  uint32_t value = 0;
  const bool ok = mtpsigma_group_field(group, data, size, block, field, &value);
  if (ok && (size < 4 || ((data[1 + block] >> field) & 1) == 0)) fuzz_fail("absent field accepted");
}

void fuzz_tags(const uint8_t* data, size_t size) {
  const uint32_t count = mtpsigma_tag_count(data, size);
  if (count > MTPSIGMA_MAX_TAGS || (count > 0 && 8 + 12 * uint64_t(count) > size))
    fuzz_fail("more entries than the payload holds");
  for (uint32_t i = 0; i < count; ++i) {
    mtpsigma_tag_t e;
    if (!mtpsigma_tag_at(data, size, i, &e)) fuzz_fail("a counted entry was refused");
    for (uint32_t width = 1; width <= 2; ++width) {
      const uint8_t* p = mtpsigma_tag_data(data, size, e, e.count, width, false);
      if (p != nullptr && uint64_t(p - data) + uint64_t(e.count) * width > size) fuzz_fail("tag data outside");
    }
  }
  mtpsigma_status2_t status;
  mtpsigma_parse_status2(data, size, &status);
  if (status.staged_count > 32) fuzz_fail("too many staged ImageIDs");
  mtpsigma_cansetinfo_t info;
  mtpsigma_parse_cansetinfo(data, size, &info);
  if (info.focus_mode_count > 4) fuzz_fail("too many focus modes");
}

void fuzz_files(const uint8_t* data, size_t size) {
  const uint32_t count = mtpsigma_fileinfo_count(data, size);
  if (count > 0 && 8 + 4 * uint64_t(count) > size) fuzz_fail("more offsets than the payload holds");
  for (uint32_t i = 0; i < count; ++i) {
    mtpsigma_fileinfo_t f;
    if (!mtpsigma_fileinfo_at(data, size, i, &f)) continue;
    if (strnlen(f.name, sizeof(f.name)) == sizeof(f.name)) fuzz_fail("name not terminated");
    if (i + 1 < count) mtpsigma_same_picture(f.name, f.name);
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
  uint8_t choice = 0;
  if (parser == PARSER_Group && size > 1) choice = data[skip++];
  const size_t n = size - skip;
  std::unique_ptr<uint8_t[]> bytes(new uint8_t[n == 0 ? 1 : n]);
  if (n > 0) memcpy(bytes.get(), data + skip, n);
  const uint8_t* p = n == 0 ? nullptr : bytes.get();
  switch (parser) {
    case PARSER_Group: fuzz_group(choice, p, n); break;
    case PARSER_Tags: fuzz_tags(p, n); break;
    case PARSER_CaptStatus: {
      mtpsigma_captstatus_t st;
      if (mtpsigma_parse_captstatus(p, n, &st) != (n >= 7)) fuzz_fail("slot status against its size");
      break;
    }
    case PARSER_Files: fuzz_files(p, n); break;
    case PARSER_Chunk: {
      uint32_t length = 0;
      uint16_t more = 0;
      if (mtpsigma_parse_chunk(p, n, &length, &more) && uint64_t(length) + 6 > n) fuzz_fail("chunk past the reply");
      break;
    }
    default: {
      uint64_t offset = 0, length = 0;
      if (mtpsigma_parse_viewframe(p, n, &offset, &length) && offset + length > n) fuzz_fail("frame past the reply");
      break;
    }
  }
  return 0;
}
