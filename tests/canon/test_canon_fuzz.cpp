// Seeded mutations of realistic GetEvent and viewfinder answers through the
// Canon record parsers: no crash, no read past the answer (the payload sits in
// a block of exactly its size, which AddressSanitizer checks), no growth beyond
// one entry per record, no stall.
#include <gtest/gtest.h>

#include <vector>

#include "canon_fuzz_harness.h"
#include "ob/core/core_log.h"
#include "ob/mtp/mtp_context.h"
#include "ob_test/byte_mutations.h"
#include "ob_test/canon_personality.h"
#include "ob_test/context_fixture.h"
#include "ob_test/log_capture.h"
#include "ob_test/seeded_random.h"
#include "ob_test/fuzz_cases.h"

using ob_test::CanonBytes;

namespace {

// Each input follows from this seed and the order of the draws in the loop, so adding, removing or
// moving an rng call changes every later case and the number a failure reports.
constexpr uint32_t k_seed = 0xCA401u;
const int k_cases = int(ob_test::fuzz_cases(120000));

// Lays each value down low byte first, as the record fields are read: 0x0C becomes 0C 00 00 00.
CanonBytes words(std::initializer_list<uint32_t> values) {
  CanonBytes out;
  for (uint32_t v : values)
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
  return out;
}

// Builds two whole answers: a run of property values and allowed lists closed by a filler, and a
// capture with status changes, new objects and a transfer request. Starting from well-formed
// records lets a mutated one leave valid neighbours, so the walk gets past it.
std::vector<CanonBytes> event_seeds() {
  using namespace ob_test;
  std::vector<CanonBytes> seeds;
  CanonBytes dump;
  canon_append(dump, canon_avail_list(0xD101, {40, 48, 56}));
  canon_append(dump, canon_prop_value(0xD101, 48));
  canon_append(dump, canon_avail_list(0xD108, {0, 1}));
  canon_append(dump, canon_prop_value(0xD102, 0x0C));
  canon_append(dump, canon_avail_formats(0xD120, {1ull | 1ull << 8 | 3ull << 40, 2ull | 1ull << 8 | 6ull << 16}));
  canon_append(dump, canon_prop_format(0xD120, 2ull | 1ull << 8 | 6ull << 16 | 3ull << 40));
  // Function 0x60F is the one that identifies mirror lockup. Placing 0x101 before it makes the
  // parser step over another item first, so damaged item counts matter.
  canon_append(dump, canon_prop_raw(0xD1A0, canon_custom_functions(2, {0x101, 0x60F})));
  canon_append(dump, canon_prop_text(0xD1AF, "083021001234"));
  canon_append(dump, canon_prop_value(0xD1BF, 2));
  canon_append(dump, canon_filler());
  seeds.push_back(dump);
  CanonBytes capture;
  canon_append(capture, canon_camera_status(1));
  canon_append(capture, canon_transfer_request(0x1001, 0xB108, 0x280000));
  canon_append(capture, canon_object_added(0x1002, 4096, "IMG_0002.JPG"));
  canon_append(capture, canon_object_added(0x1003, 4096, "IMG_0003.CR3", 0xC1A7));
  canon_append(capture, canon_focus_info(1, 3));
  canon_append(capture, canon_camera_status(0));
  canon_append(capture, canon_record(0xC1F1, words({1, 2, 3})));
  seeds.push_back(capture);
  return seeds;
}

std::vector<CanonBytes> frame_seeds() {
  using namespace ob_test;
  CanonBytes frame = canon_record(1, CanonBytes(300, 0xD8));
  canon_append(frame, canon_record(4, words({5})));
  canon_append(frame, canon_record(5, words({100, 60})));
  canon_append(frame, canon_record(8, words({0, 1})));
  canon_append(frame, canon_record(13, words({8, 16, 100, 50})));
  canon_append(frame, canon_record(14, words({960, 640})));
  canon_append(frame, canon_filler());
  return {frame};
}

void mutate(ob_test::SeededRandom& rng, CanonBytes& b) {
  // 0 to 9 lie around the 8-byte record header, the large values strain size and count arithmetic,
  // and the rest are record, property and function codes that turn one kind of record into
  // another.
  static const uint32_t k_values[] = {0, 1, 3, 4, 7, 8, 9, 0xFFFFFFFFu, 0x7FFFFFFFu, 0x10000u, 0xC189, 0xC18A,
                                      0xC181, 0xC186, 0xD120, 0xD1A0, 0x60F};
  // A telling value in a whole aligned word: record sizes, types and counts.
  ob_test::mutate_rounds(rng, b, [](ob_test::SeededRandom& r, CanonBytes& bytes) {
    // Subtracting 3 before rounding down to a multiple of four keeps all four written bytes
    // inside: with 10 bytes the draw is 0 to 6, the offset 0 or 4, and the last byte written 7.
    const uint32_t at = r.below(uint32_t(bytes.size()) - 3) & ~3u;
    const uint32_t v = k_values[r.below(sizeof(k_values) / sizeof(k_values[0]))];
    for (int k = 0; k < 4; ++k) bytes[at + uint32_t(k)] = uint8_t(v >> (8 * k));
  });
}

constexpr uint32_t k_quiet = LOGLEVEL_Error | LOGLEVEL_Warning | LOGLEVEL_Info | LOGLEVEL_Verbose;

class CanonFuzzTest : public ob_test::ContextFixture {
 protected:
  void SetUp() override {
    ContextFixture::SetUp();
    // Rejected records are the point here: keep their lines out of the run.
    log_set_enabled(k_quiet, LOGCATEGORY_Camera, false);
  }
  void TearDown() override {
    ob::MtpContext(false).close();  // the thread's scratch buffer, opened by failed reads
    log_set_enabled(k_quiet, LOGCATEGORY_Camera, true);
    EXPECT_TRUE(log_.asserts().empty());
    ContextFixture::TearDown();
  }
  ob_test::LogCapture log_;
};

TEST_F(CanonFuzzTest, MutatedAnswersKeepTheParsersInBounds) {
  const std::vector<CanonBytes> events = event_seeds();
  const std::vector<CanonBytes> frames = frame_seeds();
  ob_test::SeededRandom rng(k_seed);
  mtpdevice_t dev;
  canon_fuzz::make_device(dev);
  int failures = 0;
  for (int i = 0; i < k_cases && failures < 5; ++i) {
    // State carries over from case to case, so later inputs meet a device already filled by
    // earlier ones. The rebuild at 511, 1023 and so on limits what piles up.
    if (i % 512 == 511) {
      canon_fuzz::free_device(dev);
      canon_fuzz::make_device(dev);
    }
    const bool frame = (i & 7) == 7;
    CanonBytes input = frame ? frames[rng.below(uint32_t(frames.size()))] : events[rng.below(uint32_t(events.size()))];
    mutate(rng, input);
    // The mask clears bit 0, which then marks a frame: a draw of 0xFF gives 0x3E for events and
    // 0x3F for a frame. The byte goes in front only after mutation, so no mutation can send the
    // input to the other parser.
    uint8_t selector = uint8_t(rng.next() & 0x3E);
    if (frame) selector |= 1;
    input.insert(input.begin(), selector);
    if (const char* broken = canon_fuzz::run_case(dev, input.data(), input.size())) {
      ADD_FAILURE() << "case " << i << ": " << broken;
      ++failures;
    }
  }
  canon_fuzz::free_device(dev);
}

}  // namespace
