// Seeded fuzzing of the Sigma fp parsers of camera data: data-group records,
// tag records (with the camera status, staged ImageIDs and settable ranges
// read from them), slot status, picture file lists, picture chunks and
// live-view frames. Each runs on mutations of valid records placed so that the
// bytes end right at an unreadable page: a read one byte too far faults in
// every build. The image database step also runs through the poll against the
// responder with mutated replies.
#include <cstring>

#include "ob_test/guarded_bytes.h"
#include "ob_test/seeded_random.h"
#include "ob_test/fuzz_cases.h"
#include "sigma_fixture.h"

using namespace sigma_test;

namespace {

const int k_cases = int(ob_test::fuzz_cases(120000));
// Far fewer than k_cases, since each of these rounds runs a whole poll and the downloads it
// queues.
constexpr int k_poll_cases = 4000;

// Draws one of seven kinds: 0 cuts, 1 appends up to seven bytes, 2 overwrites up to 16 bytes, and
// 3 to 6 overwrite four bytes with a little-endian number. The kinds other than 2 also get up to
// two random bytes, so a cut record can be damaged as well.
void mutate(ob_test::SeededRandom& rng, std::vector<uint8_t>& b) {
  const uint32_t kind = rng.below(7);
  if (kind == 0 && !b.empty()) b.resize(rng.below(uint32_t(b.size()) + 1));  // cut
  if (kind == 1) for (uint32_t i = rng.below(8); i > 0; --i) b.push_back(uint8_t(rng.next()));
  const uint32_t flips = kind == 2 ? 1 + rng.below(16) : rng.below(3);
  for (uint32_t i = 0; i < flips && !b.empty(); ++i) b[rng.below(uint32_t(b.size()))] = uint8_t(rng.next());
  // Counts, offsets and lengths near the front: large or just past the end.
  if (kind >= 3 && b.size() >= 8) {
    const uint32_t at = rng.below(uint32_t(b.size()) - 3);
    // Kind 3 writes any 32-bit number. Kinds 4 to 6 stay between size - 4 and size + 3, where a
    // bounds check that is off by one shows.
    const uint32_t v = kind == 3 ? rng.next() : uint32_t(b.size()) + rng.below(8) - 4;
    for (int i = 0; i < 4; ++i) b[at + i] = uint8_t(v >> (8 * i));
  }
}

// The caller has to make sure that at + 4 does not pass the end; there is no check here.
uint32_t le32(const std::vector<uint8_t>& b, size_t at) {
  return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}

std::vector<uint8_t> random_group(ob_test::SeededRandom& rng, int group) {
  std::map<int, uint32_t> fields[2];
  for (int block = 0; block < 2; ++block)
    for (int f = 0; f < 8; ++f)
      if (rng.below(2) == 0) fields[block][f] = rng.next();
  return ob_test::sigma_group_reply(group, fields);
}

std::vector<uint8_t> random_tags(ob_test::SeededRandom& rng) {
  static const uint16_t kTags[] = {1, 2, 5, 81, 210, 212, 215, 217, 302, 600, 658, 9};
  std::vector<ob_test::SigmaTag> tags;
  for (uint32_t i = rng.below(8); i > 0; --i) {
    ob_test::SigmaTag t{kTags[rng.below(12)], uint16_t(rng.below(5)), {}, 0};
    // The count is drawn apart from the data, so a tag can claim more elements than its bytes
    // hold.
    t.count = rng.below(10);
    for (uint32_t k = rng.below(24); k > 0; --k) t.data.push_back(uint8_t(rng.next()));
    tags.push_back(t);
  }
  return ob_test::sigma_tag_reply(tags);
}

std::vector<uint8_t> random_files(ob_test::SeededRandom& rng) {
  std::vector<ob_test::SigmaFile> files;
  for (uint32_t i = rng.below(5); i > 0; --i) {
    ob_test::SigmaFile f;
    f.name = "SDIM" + std::to_string(rng.below(10000)) + (rng.below(2) ? ".JPG" : ".DNG");
    f.type = f.name.substr(f.name.size() - 3);
    f.data.resize(rng.below(64));
    f.address = rng.next();
    files.push_back(f);
  }
  return ob_test::sigma_pictfile_reply(files);
}

class SigmaFuzz : public SigmaFixture {};

TEST_F(SigmaFuzz, DataGroups) {
  // The fixed seed repeats the same sequence, so the n printed by a failing check leads back to
  // its record.
  ob_test::SeededRandom rng(0x53474D31);
  ob_test::GuardedBytes guard;
  for (int n = 0; n < k_cases; ++n) {
    const uint8_t group = uint8_t(1 + rng.below(5));
    std::vector<uint8_t> b = random_group(rng, group);
    mutate(rng, b);
    const uint8_t* p = guard.set_or_null(b);
    const uint8_t block = uint8_t(rng.below(2)), field = uint8_t(rng.below(8));
    uint32_t v = 0;
    const bool ok = mtpsigma_group_field(group, p, b.size(), block, field, &v);
    if (b.size() < 4) {
      ASSERT_FALSE(ok) << n;
      continue;
    }
    const bool present = (b[1 + block] >> field) & 1;
    if (!present) {
      ASSERT_FALSE(ok) << n;
      continue;
    }
    // The field's offset from the widths of the present fields before it.
    size_t at = 3;
    // Absent fields take no room, and block 0 comes before block 1. In the ISO record 4, 0x18, 0,
    // 0, 0x28, 0x44 the fields 3 and 4 of block 0 are present: field 3 is at offset 3 and field 4
    // at 3 + 1 = 4, the value 0x28.
    for (uint8_t bl = 0; bl <= block; ++bl)
      for (uint8_t f = 0; f < (bl == block ? field : 8); ++f)
        if ((b[1 + bl] >> f) & 1) at += mtpsigma_group_width(group, bl, f);
    const size_t w = mtpsigma_group_width(group, block, field);
    ASSERT_EQ(ok, at + w <= b.size()) << n;
    if (ok) {
      // Values are stored low byte first, so this comparison holds for fields of one byte and of
      // more.
      ASSERT_EQ(uint8_t(v), b[at]) << n;
    }
  }
}

TEST_F(SigmaFuzz, TagRecords) {
  ob_test::SeededRandom rng(0x53474D32);
  ob_test::GuardedBytes guard;
  for (int n = 0; n < k_cases; ++n) {
    std::vector<uint8_t> b = random_tags(rng);
    mutate(rng, b);
    const uint8_t* p = guard.set_or_null(b);
    const uint32_t count = mtpsigma_tag_count(p, b.size());
    if (b.size() < 12) {
      ASSERT_EQ(count, 0u) << n;
    }
    ASSERT_LE(count, MTPSIGMA_MAX_TAGS) << n;
    ASSERT_LE(8 + 12 * uint64_t(count), std::max<uint64_t>(b.size(), 8)) << n;
    if (b.size() >= 12) {
      // The count is the smallest of the number claimed, 128 and the 12-byte entries that fit
      // after the 8-byte header: 32 bytes that claim 5 give (32 - 8) / 12 = 2.
      ASSERT_EQ(count, std::min<uint64_t>({le32(b, 4), 128, (b.size() - 8) / 12})) << n;
    }
    for (uint32_t i = 0; i < count; ++i) {
      mtpsigma_tag_t e;
      ASSERT_TRUE(mtpsigma_tag_at(p, b.size(), i, &e)) << n;
      ASSERT_EQ(e.value, le32(b, 8 + 12 * size_t(i) + 8)) << n;
      const uint64_t want = rng.below(40);
      const uint32_t width = 1 + rng.below(2);
      const uint8_t* d = mtpsigma_tag_data(p, b.size(), e, want, width, rng.below(2) == 0);
      if (d != nullptr) {
        ASSERT_LE(uint64_t(d - p) + want * width, b.size()) << n;
      }
    }
    mtpsigma_status2_t st;
    mtpsigma_parse_status2(p, b.size(), &st);
    ASSERT_LE(st.staged_count, 32) << n;
    mtpsigma_cansetinfo_t info;
    mtpsigma_parse_cansetinfo(p, b.size(), &info);
    ASSERT_LE(info.focus_mode_count, 4) << n;
  }
}

TEST_F(SigmaFuzz, SlotStatusChunksAndFrames) {
  ob_test::SeededRandom rng(0x53474D33);
  ob_test::GuardedBytes guard;
  for (int n = 0; n < k_cases; ++n) {
    std::vector<uint8_t> b(rng.below(24));
    for (uint8_t& x : b) x = uint8_t(rng.next());
    if (b.size() >= 4 && rng.below(2) == 0) {
      // A chunk is a length, the data and two more bytes, so size - 6 is the exact fit: 20 bytes
      // get a length from 12 to 16, with 14 the last valid one. Sizes 4 and 5 can wrap to a huge
      // length, which has to be refused too.
      const uint32_t l = uint32_t(b.size()) - 6 + rng.below(5) - 2;  // around the end
      for (int i = 0; i < 4; ++i) b[size_t(i)] = uint8_t(l >> (8 * i));
    }
    // Kind 2 marks a picture frame; left to chance, few cases would get as far as the frame's
    // length checks.
    if (b.size() >= 10 && rng.below(2) == 0) b[8] = 2, b[9] = 0;
    const uint8_t* p = guard.set_or_null(b);
    mtpsigma_captstatus_t cs;
    ASSERT_EQ(mtpsigma_parse_captstatus(p, b.size(), &cs), b.size() >= 7) << n;
    uint32_t length = 0;
    uint16_t more = 0;
    const bool chunk = mtpsigma_parse_chunk(p, b.size(), &length, &more);
    // The sum is made in 64 bits. In 32 bits a length of 0xFFFFFFFF plus 6 would wrap to 5 and
    // seem to fit.
    ASSERT_EQ(chunk, b.size() >= 6 && uint64_t(le32(b, 0)) + 6 <= b.size()) << n;
    if (chunk) {
      ASSERT_EQ(more, uint16_t(b[4 + length] | b[5 + length] << 8)) << n;
    }
    uint64_t offset = 0, size = 0;
    if (mtpsigma_parse_viewframe(p, b.size(), &offset, &size)) {
      ASSERT_LE(offset + size, b.size()) << n;
    }
  }
}

TEST_F(SigmaFuzz, PictureFileLists) {
  ob_test::SeededRandom rng(0x53474D34);
  ob_test::GuardedBytes guard;
  for (int n = 0; n < k_cases; ++n) {
    std::vector<uint8_t> b = random_files(rng);
    mutate(rng, b);
    const uint8_t* p = guard.set_or_null(b);
    const uint32_t count = mtpsigma_fileinfo_count(p, b.size());
    if (b.size() <= 7) ASSERT_EQ(count, 0u) << n;
    else ASSERT_EQ(count, std::min<uint64_t>(le32(b, 4), (b.size() - 8) / 4)) << n;
    for (uint32_t i = 0; i < count && i < 64; ++i) {
      mtpsigma_fileinfo_t f;
      // Entry i is an offset from the start of the reply to a 26-byte record. Held in 64 bits, so
      // that adding 26 to an offset near the top does not wrap.
      const uint64_t at = le32(b, 8 + 4 * size_t(i));
      ASSERT_EQ(mtpsigma_fileinfo_at(p, b.size(), i, &f), at + 26 <= b.size()) << n;
      // Checked for refused entries as well, so f has to hold terminated strings even when
      // mtpsigma_fileinfo_at returns false.
      ASSERT_LT(strnlen(f.name, sizeof(f.name)), sizeof(f.name)) << n;
      ASSERT_LT(strnlen(f.type, sizeof(f.type)), sizeof(f.type)) << n;
    }
  }
}

// Mutated replies of the operations the poll and the download read, against
// the session: nothing crashes and nothing is read out of bounds.
TEST_F(SigmaFuzz, ImageDatabaseThroughThePoll) {
  connect();
  ob_test::SeededRandom rng(0x53474D35);
  for (int n = 0; n < k_poll_cases; ++n) {
    state->raw_replies.clear();
    // Bytes 4 and 5 are the status, low byte first. They are weighted towards 0x0005 and values
    // from 0x8000 up, so that many rounds reach the picture and clearing steps. A braced list is
    // evaluated left to right, which keeps the random sequence the same on each compiler.
    std::vector<uint8_t> cs = {0, uint8_t(rng.below(4)), uint8_t(1 + rng.below(3)), uint8_t(1 + rng.below(4)),
                               uint8_t(rng.below(2) ? 5 : rng.next()), uint8_t(rng.below(3) ? 0 : 0x80 + rng.below(0x70)),
                               uint8_t(rng.next())};
    mutate(rng, cs);
    state->raw_replies[MTPSIGMA_OP_GetCamCaptStatus] = cs;
    std::vector<uint8_t> tags = random_tags(rng);
    mutate(rng, tags);
    state->raw_replies[rng.below(2) ? MTPSIGMA_OP_GetCamStatus2 : MTPSIGMA_OP_GetCamCanSetInfo5] = tags;
    std::vector<uint8_t> files = random_files(rng);
    mutate(rng, files);
    state->raw_replies[MTPSIGMA_OP_GetPictFileInfo2] = files;
    std::vector<uint8_t> group = random_group(rng, 1);
    mutate(rng, group);
    state->raw_replies[MTPSIGMA_OP_GetCamDataGrp1] = group;
    poll();
    download_all();
    mtpdevice_clear_changes(dev);
    // Reset in each round so that the count does not build up over the 4000 rounds.
    dev.zero_reads = 0;
    ASSERT_FALSE(dev.comm_failed) << n;
  }
}

}  // namespace
