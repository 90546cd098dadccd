// Seeded fuzzing of the Nikon parsers of camera data: GetEvent payloads, the
// live-view header, and the live-view block (cached offset check, picture
// search, header), each on mutations of valid data placed so that the bytes
// end right at an unreadable page: a read one byte too far faults in every
// build. The event queue also runs through the poll against the responder.
#include <cstring>

#include "nikon_fixture.h"
#include "ob_test/guarded_bytes.h"
#include "ob_test/seeded_random.h"

using namespace nikon_test;

namespace {

constexpr int k_event_cases = 150000;
constexpr int k_header_cases = 100000;
constexpr int k_block_cases = 6000;
constexpr int k_poll_cases = 1500;

// One of six kinds is drawn: 0 cuts to any length from nothing to the full size, 1 appends up to
// seven bytes, 2 overwrites 1 to 16 bytes, 3 rewrites one of the first two. Kinds 4 and 5 have no
// step of their own. Kinds other than 2 also overwrite up to two bytes, so some data passes
// through unchanged. The length is settled first, so the overwrites land in the final buffer.
void mutate(ob_test::SeededRandom& rng, std::vector<uint8_t>& b) {
  const uint32_t kind = rng.below(6);
  if (kind == 0 && !b.empty()) b.resize(rng.below(uint32_t(b.size()) + 1));     // cut
  if (kind == 1) for (uint32_t i = rng.below(8); i > 0; --i) b.push_back(uint8_t(rng.next()));  // grow
  const uint32_t flips = kind == 2 ? 1 + rng.below(16) : rng.below(3);
  for (uint32_t i = 0; i < flips && !b.empty(); ++i) b[rng.below(uint32_t(b.size()))] = uint8_t(rng.next());
  if (kind == 3 && b.size() >= 2) b[rng.below(2)] = uint8_t(rng.next());           // the count
}

class NikonFuzz : public NikonFixture {};

TEST_F(NikonFuzz, EventPayloads) {
  // The seed is fixed, so the case number printed by a failed assertion names the same bytes on
  // the next run.
  ob_test::SeededRandom rng(0x4E494B31);
  ob_test::GuardedBytes guard;
  array_t<mtpevent_t> out;
  array_init(out);
  for (int n = 0; n < k_event_cases; ++n) {
    const uint32_t count = rng.below(12);
    // A payload is a 16-bit little-endian count, then six bytes for each event: a 16-bit code and
    // a 32-bit parameter. Three events make 2 + 3 * 6 = 20 bytes.
    std::vector<uint8_t> b = {uint8_t(count), uint8_t(count >> 8)};
    for (uint32_t i = 0; i < count; ++i)
      for (int k = 0; k < 6; ++k) b.push_back(uint8_t(rng.next()));
    mutate(rng, b);
    const uint8_t* p = guard.set(b);
    // The array is shared by all cases, so it is emptied for the size check below to count this
    // payload alone.
    array_clear(out);
    uint32_t announced = 0, expected = 0;
    const bool ok = mtpnikon_parse_events(b.empty() ? nullptr : p, b.size(), out, &announced, &expected);
    ASSERT_EQ(ok, b.size() >= 2) << n;
    if (!ok) continue;
    ASSERT_EQ(announced, uint32_t(b[0] | b[1] << 8)) << n;
    ASSERT_EQ(expected, uint32_t((b.size() - 2) / 6)) << n;
    // The count may promise more than the bytes hold, or less. A count of 3 cut to 15 bytes leaves
    // (15 - 2) / 6 = 2 whole events, so two are expected and the partial third is dropped.
    ASSERT_EQ(array_size(out), std::min(announced, expected)) << n;
    for (uint64_t i = 0; i < array_size(out); ++i) {
      const uint8_t* e = b.data() + 2 + 6 * i;
      ASSERT_EQ(array_get(out, i)->code, uint16_t(e[0] | e[1] << 8)) << n;
      ASSERT_EQ(array_get(out, i)->param, uint32_t(e[2] | e[3] << 8 | e[4] << 16 | uint32_t(e[5]) << 24)) << n;
    }
  }
  array_free(out);
}

TEST_F(NikonFuzz, LiveViewHeaders) {
  ob_test::SeededRandom rng(0x4E494B32);
  ob_test::GuardedBytes guard;
  for (int n = 0; n < k_header_cases; ++n) {
    std::vector<uint8_t> b(rng.below(80));
    for (uint8_t& x : b) x = uint8_t(rng.next());
    // Offsets run from -8 to 81 against sizes of 0 to 79, so negative offsets and offsets past the
    // end are both met.
    const int32_t offset = int32_t(rng.below(90)) - 8;
    const uint8_t* p = guard.set(b);
    uint16_t h[12] = {};
    const bool ok = mtpnikon_read_liveview_header(b.empty() ? nullptr : p, b.size(), offset, h);
    // Twelve 16-bit words need 24 bytes: offset 55 just fits in 79 bytes, 56 does not. The sign is
    // tested first because a negative offset would turn huge in the cast.
    ASSERT_EQ(ok, offset >= 0 && size_t(offset) + 24 <= b.size()) << n;
    if (!ok) continue;
    for (int i = 0; i < 12; ++i) ASSERT_EQ(h[i], uint16_t(b[size_t(offset) + 2 * size_t(i)] << 8 | b[size_t(offset) + 2 * size_t(i) + 1]));
    rect a, r;
    mtpnikon_liveview_areas(h, (n & 1) != 0, a, r);
    // Area A keeps the width from word 4 whether or not zoom is passed, which alternates with the
    // case number.
    ASSERT_FLOAT_EQ(a.right_bottom.x - a.left_top.x, float(h[4]));
  }
}

TEST_F(NikonFuzz, LiveViewBlocks) {
  ob_test::SeededRandom rng(0x4E494B33);
  ob_test::GuardedBytes guard;
  uint16_t header[12];
  ob_test::nikon_default_header(header);
  const std::vector<uint8_t> jpeg = ob_test::nikon_tiny_jpeg("fuzz");
  dev.protocol = MTPPROTOCOL_Nikon;
  int delivered = 0;
  for (int n = 0; n < k_block_cases; ++n) {
    std::vector<uint8_t> b;
    // A quarter of the blocks are pure noise of up to 699 bytes. The others start as a valid
    // block, with the header at 0 or 8, before they are mutated.
    if (rng.below(4) == 0) {
      b.resize(rng.below(700));
      for (uint8_t& x : b) x = uint8_t(rng.next());
    } else {
      b = ob_test::nikon_liveview_block(jpeg, rng.below(600), rng.below(2) * 8, header);
      mutate(rng, b);
    }
    // The cached state the block meets: any model offset, a found one, none.
    dev.nikon.liveview_offset = int32_t(rng.below(3000)) - 1;
    // One case in four gets any header offset up to 999, often beyond the block; the others get
    // one of the two offsets the blocks are built with.
    dev.nikon.liveview_header_offset = rng.below(4) == 0 ? int32_t(rng.below(1000)) : int32_t(rng.below(2) * 8);
    const uint8_t* p = guard.set(b);
    uint16_t h[12];
    const int32_t offset = mtpnikon_liveview_locate(dev, b.empty() ? nullptr : p, b.size(), h);
    if (offset < 0) continue;
    ++delivered;
    ASSERT_LT(uint64_t(offset), b.size()) << n;
    // On success the returned offset and the cached one must agree, and the cached header offset
    // must leave room for 24 bytes in this block.
    ASSERT_EQ(offset, dev.nikon.liveview_offset) << n;
    ASSERT_LE(uint64_t(dev.nikon.liveview_header_offset) + 24, b.size()) << n;
  }
  EXPECT_GT(delivered, k_block_cases / 4);  // the mutations keep many blocks valid
}

TEST_F(NikonFuzz, EventQueueThroughThePoll) {
  connect();
  ob_test::SeededRandom rng(0x4E494B34);
  for (int n = 0; n < k_poll_cases; ++n) {
    const uint32_t count = rng.below(6);
    std::vector<uint8_t> b = {uint8_t(count), 0};
    for (uint32_t i = 0; i < count; ++i) {
      // Event codes the driver acts on, with handles that may or may not exist.
      static const uint16_t kCodes[] = {0x4002, 0x400D, 0xC101, 0xC102, 0x4006, 0x4004, 0xC0FF};
      const uint16_t code = kCodes[rng.below(7)];
      // About half of the events carry the handle just below next_handle, the others a random one.
      const uint32_t param = rng.below(2) == 0 ? cam->next_handle - 1 : rng.next();
      b.insert(b.end(), {uint8_t(code), uint8_t(code >> 8), uint8_t(param), uint8_t(param >> 8),
                         uint8_t(param >> 16), uint8_t(param >> 24)});
    }
    mutate(rng, b);
    if (rng.below(3) == 0) cam->add_object("DSC_" + std::to_string(n) + ".JPG", {0xFF, 0xD8, 0xFF, 0xD9});
    state->raw_event_payload = b;
    state->use_raw_event_payload = true;
    poll();
    // Four steps at most, so a queue that does not drain cannot hang the round.
    for (int i = 0; i < 4 && !array_is_empty(dev.pending_downloads); ++i) mtpdevice_download_step(dev);
    mtpdevice_clear_changes(dev);
    // Bad event bytes must not be taken for a broken connection.
    ASSERT_FALSE(dev.comm_failed) << n;
  }
}

}  // namespace
