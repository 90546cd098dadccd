// Seeded fuzzing of what a portable-devices camera answers: events with random
// keys, kinds and values, and data phases with random counts, buffers,
// failures and announced sizes. Every case must end, raise no assertion, keep
// within what was asked, and always end a transfer it began; the same cases
// run in the sanitizer build.
#include <gtest/gtest.h>

#include "ob/core/core_log.h"
#include "ob_test/seeded_random.h"
#include "pd_fixture.h"

namespace pd_test {
namespace {

using ob_test::FakePd;
using ob_test::SeededRandom;

pdvalue_t random_value(SeededRandom& rng, int depth = 0) {
  pdvalue_t v;
  v.type = uint8_t(rng.below(PDVALUE_List + 2));  // one past the last kind, too
  v.i = int64_t(uint64_t(rng.next()) << 32 | rng.next());
  v.real = double(int32_t(rng.next())) * (rng.below(2) != 0 ? 1e12 : 0.001);
  static const char* k_texts[] = {"", "o", "o1F", "oFFFFFFFFFF", "x-1", "o\xff\xfe", "oG", "s0001000A"};
  v.text = k_texts[rng.below(8)];
  static const pdguid_t k_guids[] = {PDGUID_EventObjectAdded,  PDGUID_EventObjectRemoved, PDGUID_EventDeviceGone,
                                     PDGUID_ContentImage,      PDGUID_ContentFolder,      PDGUID_FunctionStorage,
                                     pdguid_passed_event(0x400D), pdguid_passed_event(0xC201),
                                     pdguid_passed_event(0xC206), pdguid_t()};
  v.guid = k_guids[rng.below(10)];
  if (v.type == PDVALUE_List && depth < 2) {
    const uint32_t n = rng.below(12);
    for (uint32_t i = 0; i < n; ++i) v.list.push_back(random_value(rng, depth + 1));
  }
  return v;
}

pdvalues_t random_event(SeededRandom& rng) {
  static const pdkey_t k_keys[] = {PDKEY_EventId, PDKEY_EventParams, PDKEY_ObjectId, PDKEY_ObjectContentType,
                                   PDKEY_FunctionalCategory, PDKEY_ResponseParams};
  pdvalues_t ev;
  if (rng.below(4) != 0) pdvalues_set(ev, PDKEY_EventId, random_value(rng));
  const uint32_t n = rng.below(6);
  for (uint32_t i = 0; i < n; ++i) pdvalues_set(ev, k_keys[rng.below(6)], random_value(rng));
  if (rng.below(2) == 0) {
    // Often well-formed apart from one part, so the deeper paths run too.
    pdvalues_set(ev, PDKEY_EventId, pdvalue_guid(random_value(rng).guid));
  }
  return ev;
}

class PdFuzz : public PdFixture {};

TEST_F(PdFuzz, EventsKeepTheirInvariants) {
  ASSERT_TRUE(open());
  ob_test::LogCapture log;
  log_set_enabled(0xFF, LOGCATEGORY_Camera, false);
  SeededRandom rng(20261214);
  for (int i = 0; i < 20000; ++i) {
    const uint32_t n = 1 + rng.below(4);
    uint32_t removals = 0;
    for (uint32_t k = 0; k < n; ++k) {
      pdvalues_t ev = random_event(rng);
      pdguid_t id;
      removals += pdvalues_get_guid(ev, PDKEY_EventId, id) == PDRESULT_Ok && id == PDGUID_EventDeviceGone;
      pd->emit(*dev, ev);
    }
    const uint32_t bits = transport_update(tr);
    EXPECT_EQ(bits != 0, removals != 0) << "case " << i;
    mtpevent_t e;
    uint32_t queued = 0;
    while (transport_next_event(e, &tr)) {
      ++queued;
      const bool known = e.code == 0x4002 || e.code == 0x4005 || e.code == 0x400D || e.code == 0xC201 ||
                         e.code == 0xC202 || e.code == 0xC203 || e.code == 0xC204 || e.code == 0xC206;
      EXPECT_TRUE(known) << std::hex << e.code;
    }
    EXPECT_LE(queued, n);
    if (HasFailure()) break;
  }
  log_set_enabled(LOG_DEFAULT_MASK, LOGCATEGORY_Camera, true);
  EXPECT_TRUE(log.asserts().empty()) << log.asserts().front();
}

TEST_F(PdFuzz, DataPhasesKeepTheirInvariants) {
  ASSERT_TRUE(open());
  ob_test::LogCapture log;
  log_set_enabled(0xFF, LOGCATEGORY_Camera, false);
  SeededRandom rng(7151);
  tr.pd.max_chunk = 4096;  // announced sizes may be huge; nothing that large is reserved
  for (int i = 0; i < 4000; ++i) {
    const uint32_t size = rng.below(6000);
    const uint32_t handle = cam->add_object("f.jpg", pattern(size));
    dev->answers.clear();
    const uint32_t n = rng.below(6);
    for (uint32_t k = 0; k < n; ++k) {
      ob_test::FakePdAnswer a;
      switch (rng.below(6)) {
        case 0: a.bytes = rng.below(9000); break;
        case 1: a.bytes = rng.below(9000), a.buffer_bytes = rng.below(9000); break;
        case 2: a.null_buffer = true; break;
        case 3: a.command_result = rng.below(2) ? PDRESULT_Failed : PDRESULT_DeviceHung; break;
        case 4: a.call_result = rng.below(2) ? PDRESULT_Qualified : PDRESULT_TimedOut; break;
        default: break;
      }
      a.repeat = 1 + int(rng.below(3));
      dev->answers.push_back(a);
    }
    static const int64_t k_totals[] = {-1, 0, 1, 4096, 0x100000000ll, 0x100000000ll * 3 + 5, 1ll << 40};
    dev->announced_total = rng.below(3) == 0 ? k_totals[rng.below(7)] : -1;
    dev->extra_response_params.assign(rng.below(12), 0xC0FFEE);
    dev->asked.clear();
    const size_t before = dev->commands.size();
    Data data;
    data.b.max_payload = rng.below(2) != 0 ? (1u << 20) : 0;
    mtpparams_t response;
    const uint16_t rc = read(0x1009, {handle}, data, &response);
    EXPECT_TRUE(rc == 0x2001 || rc == 0x2002) << "case " << i << ": " << std::hex << rc;
    EXPECT_LE(response.count, 8u);
    uint64_t asked = 0;
    for (uint64_t a : dev->asked) {
      EXPECT_GT(a, 0u) << "case " << i;
      EXPECT_LE(a, 4096u) << "case " << i;
      asked += a;
    }
    EXPECT_LE(data.payload().size(), asked) << "case " << i;
    // A begun transfer is always ended.
    const std::vector<uint32_t> sent(dev->commands.begin() + long(before), dev->commands.end());
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.front(), PDCOMMAND_BeginRead);
    EXPECT_EQ(sent.back(), PDCOMMAND_EndTransfer) << "case " << i;
    cam->objects.erase(handle);
    // A hang class makes the transport hung: start the next case afresh.
    if (transport_has_hung(tr)) {
      transport_close(tr);
      transportinfo_clear_list(list);
      ASSERT_TRUE(open());
      tr.pd.max_chunk = 4096;
    }
    if (HasFailure()) break;
  }
  log_set_enabled(LOG_DEFAULT_MASK, LOGCATEGORY_Camera, true);
  EXPECT_TRUE(log.asserts().empty()) << log.asserts().front();
}

}  // namespace
}  // namespace pd_test
