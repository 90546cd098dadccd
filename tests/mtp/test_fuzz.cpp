// Seeded mutations of valid DeviceInfo, DevicePropDesc and ObjectInfo datasets
// through the parsers: no crash, no read past the payload, no huge allocation.
//
// Each payload is placed so that it ends right at a page that cannot be read:
// a reader that went one byte too far would fault, in every build. Under
// AddressSanitizer the same run also checks every allocation and free.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "mtp_test_util.h"
#include "ob/core/core_log.h"
#include "ob/core/core_memory.h"
#include "ob/mtp/mtp_deviceinfo.h"
#include "ob/mtp/mtp_objectinfo.h"
#include "ob/mtp/mtp_propdesc.h"
#include "ob/mtp/mtp_codes.h"
#include "ob_test/context_fixture.h"
#include "ob_test/log_capture.h"
#include "ob_test/fuzz_cases.h"

using mtp_test::Bytes;
using mtp_test::Writer;

namespace {

// Feeds three parsers with altered copies of well-formed payloads and checks that their cursors
// stay in bounds. A seed builder writes a valid dataset, Mutator returns a changed copy, and
// GuardedContainer lays that copy against an unreadable page before the parser runs over it. The
// parsed structures are reused from one mutation to the next, so whatever a failed parse leaves
// behind is the starting state of the following one. The generators start from fixed seeds, so a
// failing iteration comes back on the next run.
constexpr uint64_t k_seed = 0x5EED0F0B5EEDull;
const int k_per_parser = int(ob_test::fuzz_cases(340000));  // three parsers: over a million mutations in all

// A read-only view of `payload` behind a header, ending at an unreadable page.
class GuardedContainer {
 public:
  GuardedContainer() {
    page_ = size_t(sysconf(_SC_PAGESIZE));
    size_ = k_room + page_;
    base_ = static_cast<uint8_t*>(
        mmap(nullptr, size_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    EXPECT_NE(base_, MAP_FAILED);
    // mprotect needs a page-aligned address. The mapping starts on a page boundary and k_room is
    // 65536, a multiple of the usual 4 KiB, 16 KiB and 64 KiB pages, so base_ + k_room is aligned
    // too.
    EXPECT_EQ(mprotect(base_ + k_room, page_, PROT_NONE), 0);
    mtpbuffer_init(buf);
  }
  ~GuardedContainer() {
    mtpbuffer_free(buf);
    munmap(base_, size_);
  }

  // Places header and payload so that the last payload byte is at offset k_room - 1 and the next
  // address is in the protected page. The start therefore moves with the payload size, and a new
  // call overwrites the bytes of the previous one. The size check returns from this function
  // alone, not from the calling test.
  void set(const Bytes& payload) {
    const size_t total = sizeof(mtpheader_t) + payload.size();
    ASSERT_LE(total, k_room);
    uint8_t* start = base_ + k_room - total;
    const mtpheader_t header = {uint32_t(total), MTPCONTAINERTYPE_Data, 0x1001, 1};
    // The start address can be odd, because it depends on the payload length, so the header is
    // copied bytewise instead of being written through a pointer that needs alignment.
    std::memcpy(start, &header, sizeof(header));
    // An empty vector may return a null data pointer, and memcpy must not be given one even for
    // zero bytes.
    if (!payload.empty()) std::memcpy(start + sizeof(header), payload.data(), payload.size());
    // A read past the end faults only if the parser works on this very memory; a copy on the heap
    // would lose the protected page behind it.
    buffer_set_reference(buf.buffer, start, total);
  }

  mtpbuffer_t buf;

 private:
  static constexpr size_t k_room = 64 * 1024;
  uint8_t* base_ = nullptr;
  size_t page_ = 0;
  size_t size_ = 0;
};

class Mutator {
 public:
  explicit Mutator(uint64_t seed) : rng_(seed) {}

  // Applies one to four steps to a copy, so the seed stays valid for the next call. A step adds at
  // most 32 bytes, which bounds the growth at 128 bytes and keeps the small seeds far below the
  // container's room.
  Bytes mutate(const Bytes& seed) {
    Bytes b = seed;
    const int rounds = 1 + int(next(4));
    for (int r = 0; r < rounds; ++r) step(b);
    return b;
  }

 private:
  // Draws from 0 to bound - 1. Plain modulo gives the same numbers with every standard library,
  // which uniform_int_distribution does not promise. A bound of 0 returns 0 without using up a
  // draw.
  uint64_t next(uint64_t bound) { return bound == 0 ? 0 : rng_() % bound; }

  // Picks one of eight changes. An earlier round may have removed all bytes, so the cases that
  // index into the data check for that first; inserting random bytes is the one case that can fill
  // an empty payload again.
  void step(Bytes& b) {
    static const uint8_t k_interesting[] = {0x00, 0x01, 0x02, 0x03, 0x7F, 0x80, 0xFE, 0xFF, 0x20, 0x40};
    static const uint32_t k_counts[] = {0xFFFFFFFFu, 0x7FFFFFFFu, 0x10000u, 0xFFFFu, 1001u, 0u, 255u};
    switch (next(8)) {
      case 0:  // flip a bit
        if (!b.empty()) b[next(b.size())] ^= uint8_t(1u << next(8));
        break;
      case 1:  // an interesting byte
        if (!b.empty()) b[next(b.size())] = k_interesting[next(sizeof(k_interesting))];
        break;
      case 2:  // cut the end off
        // The new length runs from 0 to the current size, so this can empty the payload or leave
        // it as it was, but never extends it.
        b.resize(next(b.size() + 1));
        break;
      case 3: {  // insert random bytes
        const size_t at = next(b.size() + 1);
        const size_t n = 1 + next(8);
        Bytes more(n);
        for (uint8_t& x : more) x = uint8_t(rng_());
        b.insert(b.begin() + long(at), more.begin(), more.end());
        break;
      }
      case 4: {  // remove a run
        if (b.empty()) break;
        const size_t at = next(b.size());
        // The run is limited to what follows `at`: with 20 bytes and at = 15, n is 1 to 5 and the
        // erase ends at 20 at the latest.
        const size_t n = 1 + next(std::min<size_t>(16, b.size() - at));
        b.erase(b.begin() + long(at), b.begin() + long(at + n));
        break;
      }
      case 5: {  // a large element count
        if (b.size() < 4) break;
        // The last possible start is size - 4, so all four bytes fit; a payload of exactly 4 bytes
        // gives next(1), which is 0.
        const size_t at = next(b.size() - 3);
        const uint32_t count = k_counts[next(sizeof(k_counts) / sizeof(k_counts[0]))];
        // Stored low byte first, as the payload's integers are: 1001 becomes E9 03 00 00. The
        // offset is arbitrary, so the pattern may also straddle two fields.
        for (int k = 0; k < 4; ++k) b[at + size_t(k)] = uint8_t(count >> (8 * k));
        break;
      }
      case 6: {  // a random byte
        if (!b.empty()) b[next(b.size())] = uint8_t(rng_());
        break;
      }
      default: {  // repeat a chunk
        if (b.empty() || b.size() > 8192) break;
        const size_t at = next(b.size());
        const size_t n = 1 + next(std::min<size_t>(32, b.size() - at));
        // The chunk is copied out first because vector::insert must not take its source range from
        // the vector it is changing.
        Bytes chunk(b.begin() + long(at), b.begin() + long(at + n));
        b.insert(b.begin() + long(next(b.size() + 1)), chunk.begin(), chunk.end());
        break;
      }
    }
  }

  std::mt19937_64 rng_;
};

// A complete dataset with strings, a counted list of 40 codes (0x1001 to 0x1028) and four shorter
// arrays, which gives the mutations many counts and lengths to distort.
Bytes device_info_seed() {
  Writer w;
  w.u16(100).u32(6).u16(100).str("microsoft.com: 1.0; sony.com: 1.0").u16(0);
  w.u32(40);
  for (uint16_t i = 0; i < 40; ++i) w.u16(uint16_t(0x1001 + i));
  w.u16_array({0x4002, 0x4006, 0xC201, 0xC203}).u16_array({0x5001, 0x5007, 0xD20D, 0xD21E});
  w.u16_array({0x3801, 0xB101}).u16_array({0x3801, 0xB101, 0x300D});
  w.str("Sony Corporation").str("ILCE-7M3").str("1.10").str("00000000123456");
  return w.bytes;
}

// The code is kept beside the bytes because the descriptor has to be given it before parsing; a
// description that carries another code is rejected.
struct PropSeed {
  uint16_t code;
  Bytes bytes;
};

// Covers scalars, strings and arrays with no form, a range and an enumeration. Two ranges are
// larger than the expansion limit on purpose: -3000 to 3000 in steps of 3 has 2001 values, and the
// UINT64 one, from 1 in steps of 2^40, has 16777216.
std::vector<PropSeed> propdesc_seeds() {
  std::vector<PropSeed> seeds;
  {
    Writer w;
    w.u16(0xD101).u16(MTPDATATYPE_UINT16).u8(1).u16(32).u16(40).u8(2).u16(20);
    for (uint16_t i = 0; i < 20; ++i) w.u16(uint16_t(8 + 4 * i));
    seeds.push_back({0xD101, w.bytes});
  }
  seeds.push_back({0x5010, Writer().u16(0x5010).u16(MTPDATATYPE_INT32).u8(1).u32(0).u32(3).u8(1)
                               .u32(uint32_t(-3000)).u32(3000).u32(3).bytes});
  seeds.push_back({0x5011, Writer().u16(0x5011).u16(MTPDATATYPE_STR).u8(1).str("20240101T000000")
                               .str("20240131T235959").u8(0).bytes});
  seeds.push_back({0x501E, Writer().u16(0x501E).u16(MTPDATATYPE_STR).u8(1).str("a").str("b").u8(2)
                               .u16(3).str("a").str("b").str("long text").bytes});
  seeds.push_back({0xD406, Writer().u16(0xD406).u16(MTPDATATYPE_AUINT8).u8(0).u32(2).u8(1).u8(2)
                               .u32(3).u8(4).u8(5).u8(6).u8(0).bytes});
  seeds.push_back({0x5003, Writer().u16(0x5003).u16(MTPDATATYPE_ASTR).u8(1).u32(1).str("6000x4000")
                               .u32(2).str("6000x4000").str("3000x2000").u8(0).bytes});
  seeds.push_back({0x500D, Writer().u16(0x500D).u16(MTPDATATYPE_UINT64).u8(1).u64(1).u64(2).u8(1)
                               .u64(1).u64(~0ull).u64(1ull << 40).bytes});
  seeds.push_back({0x5013, Writer().u16(0x5013).u16(MTPDATATYPE_INT8).u8(1).u8(1).u8(2).u8(2)
                               .u16(3).u8(1).u8(2).u8(0x80).bytes});
  return seeds;
}

// Goes on past the file name with both dates and the keywords, so that the optional tail is
// mutated as well; the second date has a fraction and a zone suffix.
Bytes object_info_seed() {
  Writer w;
  w.u32(0x00010001).u16(0x3801).u16(0).u32(6000000).u16(0x3801).u32(12000).u32(160).u32(120);
  w.u32(6000).u32(4000).u32(24).u32(0).u16(0).u32(0).u32(0);
  w.str("DSC01234.JPG").str("20240131T235959").str("20240131T235959.0Z").str("keywords");
  return w.bytes;
}

class MtpFuzzTest : public ob_test::ContextFixture {
 protected:
  void SetUp() override {
    ContextFixture::SetUp();
    // Failed parses are the point here: keep their lines out of the run.
    log_set_enabled(LOGLEVEL_Error | LOGLEVEL_Info, LOGCATEGORY_Camera, false);
  }
  void TearDown() override {
    log_set_enabled(LOGLEVEL_Error | LOGLEVEL_Info, LOGCATEGORY_Camera, true);
    // Asserts that were logged without ending the process would otherwise go unnoticed, so they
    // fail the test here.
    EXPECT_TRUE(log_.asserts().empty());
    ContextFixture::TearDown();
  }

  GuardedContainer box_;
  ob_test::LogCapture log_;
};

TEST_F(MtpFuzzTest, DeviceInfo) {
  const Bytes seed = device_info_seed();
  box_.set(seed);
  mtpdeviceinfo_t info;
  mtpdeviceinfo_init(info);
  uint64_t cursor = 0;
  // The unchanged seed has to parse, or the mutations would exercise little more than an early
  // exit.
  ASSERT_TRUE(mtpdeviceinfo_parse(info, box_.buf, cursor));

  Mutator m(k_seed);
  int parsed = 0;
  for (int i = 0; i < k_per_parser; ++i) {
    const Bytes input = m.mutate(seed);
    box_.set(input);
    cursor = 0;
    if (mtpdeviceinfo_parse(info, box_.buf, cursor)) {
      ++parsed;
      ASSERT_LE(info.serial_begin, info.serial_end);
      // The serial number is held as a pair of offsets into the payload, so both must stay within
      // this input and not within a longer one parsed before.
      ASSERT_LE(info.serial_end, input.size());
      ASSERT_EQ(buffer_num_bytes(info.raw_bytes), input.size());
      if (parsed % 1024 == 0) {
        String text;
        mtpdeviceinfo_print(info, MTPPROTOCOL_SonyAlpha, text, 2);
      }
    }
    // Checked after failures too: a parser that gives up must not leave the cursor beyond the
    // payload.
    ASSERT_LE(cursor, input.size());
  }
  // Guards against a run in which all inputs were rejected and the checks inside the branch were
  // never reached.
  EXPECT_GT(parsed, 0);
  mtpdeviceinfo_free(info);
}

TEST_F(MtpFuzzTest, DevicePropDesc) {
  const std::vector<PropSeed> seeds = propdesc_seeds();
  std::unique_ptr<mtpdevicepropdesc_t[]> descs(new mtpdevicepropdesc_t[seeds.size()]);
  for (size_t s = 0; s < seeds.size(); ++s) {
    mtpdevicepropdesc_init(descs[s]);
    mtpdevicepropdesc_set_code(descs[s], MTPPROTOCOL_Canon, seeds[s].code);
    box_.set(seeds[s].bytes);
    uint64_t cursor = 0;
    ASSERT_TRUE(mtpdevicepropdesc_parse(descs[s], box_.buf, cursor)) << s;
  }

  Mutator m(k_seed + 1);
  int parsed = 0;
  for (int i = 0; i < k_per_parser; ++i) {
    // Takes the eight seeds in turn, so i = 10 uses seeds[2]. Every seed keeps its own descriptor,
    // whose code matches its bytes.
    const size_t s = size_t(i) % seeds.size();
    mtpdevicepropdesc_t& desc = descs[s];
    const Bytes input = m.mutate(seeds[s].bytes);
    box_.set(input);
    uint64_t cursor = 0;
    if (mtpdevicepropdesc_parse(desc, box_.buf, cursor)) {
      ++parsed;
      if (desc.formflag == PROPERTYFORMFLAG_Range && MtpDataType_is_array(desc.dataset.values.type)) {
        // Mutated limits or steps can describe billions of values, and the expansion still has to
        // stop at the cap.
        ASSERT_LE(mtpvalue_array_size(desc.dataset.values), MTPDATASET_MAX_RANGE_VALUES);
      }
      String text;
      MtpDevicePropValue_to_string(MTPPROTOCOL_Canon, desc.code, desc.current_value, text);
      if (parsed % 256 == 0) mtpdevicepropdesc_print(desc, text, 2);
    }
    ASSERT_LE(cursor, input.size());
    // Polled again with the same bytes: the stored result, nothing read.
    uint64_t again = 0;
    // Taken before the second call, which must repeat the first result whether that was success or
    // failure.
    const bool valid = desc.is_valid;
    ASSERT_EQ(mtpdevicepropdesc_parse(desc, box_.buf, again), valid);
    ASSERT_EQ(again, 0u);
    // The value read of GetDevicePropValue over the same bytes.
    again = 0;
    // The result is ignored, since the leading bytes may or may not form a value of the current
    // type. A value that differs also drops the stored description bytes, so the next parse starts
    // from that state.
    mtpdevicepropdesc_read_value(desc, box_.buf, again);
    ASSERT_LE(again, input.size());
  }
  EXPECT_GT(parsed, 0);
  for (size_t s = 0; s < seeds.size(); ++s) mtpdevicepropdesc_free(descs[s]);
}

TEST_F(MtpFuzzTest, ObjectInfo) {
  const Bytes seed = object_info_seed();
  mtpobjectinfo_t info;
  mtpobjectinfo_init(info);
  Mutator m(k_seed + 2);
  int parsed = 0;
  for (int i = 0; i < k_per_parser; ++i) {
    const Bytes input = m.mutate(seed);
    box_.set(input);
    uint64_t cursor = 0;
    if (mtpobjectinfo_parse(info, MTPPROTOCOL_SonyAlpha, 7, box_.buf, cursor)) {
      ++parsed;
      ASSERT_LE(string_length(info.filename), 255u);
    }
    ASSERT_LE(cursor, input.size());
    // The id is read from the first byte again, over the same input; inputs shorter than 16 bytes
    // take its failure path.
    cursor = 0;
    mtpobjectinfo_read_persistent_id(info, box_.buf, cursor);
  }
  EXPECT_GT(parsed, 0);
  mtpobjectinfo_free(info);
}

}  // namespace
