// Seeded mutations of realistic Sony bulk datasets (Alpha in both descriptor
// layouts, UMC with its 64-bit count) and live-view blocks through the
// parsers: no crash, no read past the payload (the payload sits in a block of
// exactly its size, which AddressSanitizer checks), no entry applied without
// the bytes to hold it.
#include <gtest/gtest.h>

#include <vector>

#include "ob/core/core_log.h"
#include "ob/mtp/mtp_context.h"
#include "ob_test/byte_mutations.h"
#include "ob_test/context_fixture.h"
#include "ob_test/log_capture.h"
#include "ob_test/nikon_personality.h"
#include "ob_test/seeded_random.h"
#include "ob_test/sony_personality.h"
#include "ob_test/fuzz_cases.h"
#include "sony_fuzz_harness.h"

namespace {

using Bytes = std::vector<uint8_t>;
constexpr uint32_t k_seed = 0x50A7u;
const int k_cases = int(ob_test::fuzz_cases(120000));

// Appends the low n bytes of v, lowest byte first and whatever the host's byte order: put(out,
// 0xD20F, 2) adds 0F D2. Higher bytes of v are dropped.
void put(Bytes& out, uint64_t v, int n) {
  for (int i = 0; i < n; ++i) out.push_back(uint8_t(v >> (8 * i)));
}

// Seven entries behind an 8-byte header. The version goes to sony_entry, which lays out the
// generated entries for it; the hand-built range entry is the same for both versions.
Bytes alpha_dataset(uint16_t version) {
  std::vector<Bytes> entries = {
      ob_test::sony_entry(0xD21E, MTPDATATYPE_UINT32, 1, 1, 100, {100, 200, 0xFFFFFF}, version, {100, 400}),
      ob_test::sony_entry(0x5013, MTPDATATYPE_UINT32, 1, 1, 1, {1, 2, 0x8015, 0x7777}, version),
      ob_test::sony_entry(0xD203, MTPDATATYPE_UINT8, 1, 1, 1, {1, 2, 3}, version),
      ob_test::sony_entry(0xD2FF, MTPDATATYPE_UINT16, 1, 1, 1, {1, 2}, version),  // not in the table
      ob_test::sony_entry(0xD25D, MTPDATATYPE_UINT32, 0, 1, 0x7F00003C, {}, version),
      ob_test::sony_entry(0xD254, MTPDATATYPE_UINT64, 1, 1, 0, {11ll << 32, 59ll << 32}, version),
  };
  // Field order: code, type, two flag bytes, two 16-bit values, form byte 1, then minimum, maximum
  // and step. 2500 to 9900 in steps of 100 gives (9900 - 2500) / 100 + 1 = 75 values, the number
  // SeedsApplyEveryKnownEntry expects.
  Bytes range;  // colour temperature as a range
  put(range, 0xD20F, 2);
  put(range, MTPDATATYPE_UINT16, 2);
  range.push_back(1);
  range.push_back(1);
  put(range, 5500, 2);
  put(range, 5500, 2);
  range.push_back(1);
  put(range, 2500, 2);
  put(range, 9900, 2);
  put(range, 100, 2);
  entries.push_back(range);
  Bytes out;
  // The count takes four bytes and is followed by four zero bytes, so the first entry starts at
  // byte 8. It is taken from the vector, so adding an entry keeps the header right.
  put(out, entries.size(), 4);
  put(out, 0, 4);
  for (const Bytes& e : entries) out.insert(out.end(), e.begin(), e.end());
  return out;
}

Bytes umc_dataset() {
  std::vector<Bytes> entries = {
      ob_test::sony_entry(0xD6C5, MTPDATATYPE_UINT16, 1, 1, 280, {280, 400}, 200),
      ob_test::sony_entry(0xD6EA, MTPDATATYPE_UINT32, 1, 1, 0xFFFFFFFE, {0x1007D, 0xFFFFFFFE}, 200),
      ob_test::sony_entry(0xD6FF, MTPDATATYPE_UINT8, 1, 1, 3, {}, 200),
  };
  // Each value of an array type carries its own 4-byte element count, here 1, ahead of its single
  // element 37. Two such values come before the closing form byte 0.
  Bytes zoom;
  put(zoom, 0xD6BF, 2);
  put(zoom, MTPDATATYPE_AUINT8, 2);
  zoom.push_back(0);
  zoom.push_back(1);
  for (int i = 0; i < 2; ++i) {
    put(zoom, 1, 4);
    zoom.push_back(37);
  }
  zoom.push_back(0);
  entries.push_back(zoom);
  Bytes clock;
  put(clock, 0xD6B1, 2);
  put(clock, MTPDATATYPE_STR, 2);
  clock.push_back(1);
  clock.push_back(1);
  // Two copies of the string. The length byte counts 16-bit units including the terminator: 15
  // characters plus the null make 16, so each copy takes 1 + 32 bytes.
  for (int k = 0; k < 2; ++k) {
    const char* t = "20260301T120000";
    clock.push_back(16);
    for (int i = 0; i < 15; ++i) put(clock, uint8_t(t[i]), 2);
    put(clock, 0, 2);
  }
  clock.push_back(0);
  entries.push_back(clock);
  Bytes out;
  put(out, entries.size(), 8);
  for (const Bytes& e : entries) out.insert(out.end(), e.begin(), e.end());
  return out;
}

Bytes alpha_block() {
  Bytes b(136, 0);
  const Bytes jpeg = ob_test::nikon_tiny_jpeg("lv");
  b.insert(b.end(), jpeg.begin(), jpeg.end());
  return b;
}

Bytes umc_block() {
  const Bytes jpeg = ob_test::nikon_tiny_jpeg("lv");
  Bytes b;
  // A 16-byte header: the JPEG's offset (16, right behind the header), its size, then eight zero
  // bytes. Changing the header length means changing the offset too.
  put(b, 16, 4);
  put(b, jpeg.size(), 4);
  put(b, 0, 8);
  b.insert(b.end(), jpeg.begin(), jpeg.end());
  return b;
}

void mutate(ob_test::SeededRandom& rng, Bytes& b) {
  static const uint32_t k_values[] = {0, 1, 2, 0xFFFF, 0xFFFFFFFFu, 0x7FFFFFFFu, 0x4002, 0x4FFF, 0xFFFF0000u,
                                      0xD21E, 0xD6BF, 300, 5000};
  // A telling value at any offset, 16 or 32 bits wide: codes, types and counts.
  ob_test::mutate_rounds(rng, b, [](ob_test::SeededRandom& r, Bytes& bytes) {
    // Stopping at size - 4 leaves room for the widest write of four bytes. The unsigned
    // subtraction needs a buffer of more than three bytes.
    const uint32_t at = r.below(uint32_t(bytes.size()) - 3);
    const uint32_t v = k_values[r.below(sizeof(k_values) / sizeof(k_values[0]))];
    // Width is 2 or 4. A narrow write keeps only the low half of the value, so 0xFFFF0000 becomes
    // two zero bytes; a wide write of 0x4002 also clears the two bytes after it.
    const int width = 2 + 2 * int(r.below(2));
    for (int k = 0; k < width; ++k) bytes[at + uint32_t(k)] = uint8_t(v >> (8 * k));
  });
}

constexpr uint32_t k_quiet = LOGLEVEL_Error | LOGLEVEL_Warning | LOGLEVEL_Info | LOGLEVEL_Verbose;

class SonyFuzzTest : public ob_test::ContextFixture {
 protected:
  void SetUp() override {
    ContextFixture::SetUp();
    log_set_enabled(k_quiet, LOGCATEGORY_Camera, false);
  }
  // The context is closed while the Camera category is still muted, and the assertion check comes
  // after that, so assertions raised by closing count too.
  void TearDown() override {
    ob::MtpContext(false).close();
    log_set_enabled(k_quiet, LOGCATEGORY_Camera, true);
    EXPECT_TRUE(log_.asserts().empty());
    ContextFixture::TearDown();
  }
  ob_test::LogCapture log_;
};

TEST_F(SonyFuzzTest, MutatedDatasetsAndBlocksKeepTheParsersInBounds) {
  // The order is fixed: the index picks both the seed and its selector byte, and the mapping of
  // which below relies on 2 and 3 being the live-view blocks.
  const Bytes seeds[] = {alpha_dataset(200), umc_dataset(), alpha_block(), umc_block(), alpha_dataset(300)};
  const uint8_t selectors[] = {0, 1, 2, 3, 4};
  ob_test::SeededRandom rng(k_seed);
  mtpdevice_t alpha, umc;
  sony_fuzz::make_device(alpha, false);
  sony_fuzz::make_device(umc, true);
  int failures = 0;
  for (int i = 0; i < k_cases && failures < 5; ++i) {
    // Both devices live through many cases and carry state from one to the next. They are replaced
    // every 1024 cases, first at i = 1023.
    if (i % 1024 == 1023) {
      sony_fuzz::free_device(alpha);
      sony_fuzz::free_device(umc);
      sony_fuzz::make_device(alpha, false);
      sony_fuzz::make_device(umc, true);
    }
    // Live-view blocks probe thousands of offsets: one case in eight.
    uint32_t which = rng.below(8);
    // Of the eight draws, 0, 4 and 6 pick the version 200 dataset, 5 and 7 the version 300 one,
    // and 1, 2 and 3 the UMC dataset and the two blocks.
    which = which == 2 ? 2 : which == 3 ? 3 : which < 2 ? which : (which & 1) ? 4 : 0;
    Bytes input = seeds[which];
    mutate(rng, input);
    // Added after the mutation, so the selector byte itself stays intact.
    input.insert(input.begin(), selectors[which]);
    if (const char* broken = sony_fuzz::run_case(alpha, umc, input.data(), input.size())) {
      ADD_FAILURE() << "case " << i << ": " << broken;
      ++failures;
    }
  }
  sony_fuzz::free_device(alpha);
  sony_fuzz::free_device(umc);
}

// The unmutated seeds do what the drivers are for.
TEST_F(SonyFuzzTest, SeedsApplyEveryKnownEntry) {
  mtpdevice_t alpha, umc;
  sony_fuzz::make_device(alpha, false);
  sony_fuzz::make_device(umc, true);
  for (uint16_t version : {200, 300}) {
    Bytes seed = alpha_dataset(version);
    seed.insert(seed.begin(), uint8_t(version == 300 ? 4 : 0));
    EXPECT_EQ(sony_fuzz::run_case(alpha, umc, seed.data(), seed.size()), nullptr);
    EXPECT_TRUE(mtpdevice_find_property(alpha, 0xD20F)->is_valid) << version;
    EXPECT_EQ(mtpvalue_array_size(mtpdevice_find_property(alpha, 0xD20F)->dataset.values), 75u) << version;
  }
  Bytes seed = umc_dataset();
  seed.insert(seed.begin(), uint8_t(1));
  EXPECT_EQ(sony_fuzz::run_case(alpha, umc, seed.data(), seed.size()), nullptr);
  // The clock is the last entry, so it becomes valid only if the entries before it were stepped
  // over by their exact lengths.
  EXPECT_TRUE(mtpdevice_find_property(umc, 0xD6B1)->is_valid);  // after the unknown 0xD6FF
  sony_fuzz::free_device(alpha);
  sony_fuzz::free_device(umc);
}

}  // namespace
