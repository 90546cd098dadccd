// Events of the portable-devices service: what each kind turns into, events
// delivered from a thread of the service's while the camera thread drains
// them, the device's own removal, and events that arrive after close.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "ob_test/hang_guard.h"
#include "pd_fixture.h"

namespace pd_test {
namespace {

using ob_test::FakePd;

// Empties the queue and returns code and parameter of each event in order. Comparing the whole
// result also catches an event too many, and nothing is left over for the next check.
std::vector<std::pair<uint16_t, uint32_t>> drain(transport_t& tr) {
  std::vector<std::pair<uint16_t, uint32_t>> out;
  mtpevent_t e;
  while (transport_next_event(e, &tr)) out.push_back({e.code, e.param});
  return out;
}

// The category goes under the functional category key even when it is a content type, which gives
// the case of a removal that is not a storage.
pdvalues_t removed_object(const pdguid_t& category) {
  pdvalues_t ev = FakePd::event(PDGUID_EventObjectRemoved);
  pdvalues_set(ev, PDKEY_FunctionalCategory, pdvalue_guid(category));
  return ev;
}

struct EventCase {
  const char* what;
  pdvalues_t event;
  // Empty when the event is to be dropped.
  std::vector<std::pair<uint16_t, uint32_t>> queued;
};

TEST_F(PdFixture, EachEventKindBecomesItsPtpEvent) {
  ASSERT_TRUE(open());
  // Carries an object identifier but no event identifier, so there is nothing to tell its kind by.
  // The two below lack the content type and have an event identifier that is text.
  pdvalues_t no_id;
  pdvalues_set(no_id, PDKEY_ObjectId, pdvalue_text("o12"));
  pdvalues_t added_no_type = FakePd::event(PDGUID_EventObjectAdded);
  pdvalues_set(added_no_type, PDKEY_ObjectId, pdvalue_text("o12"));
  pdvalues_t wrong_kind;
  pdvalues_set(wrong_kind, PDKEY_EventId, pdvalue_text("not an identifier"));
  // An object's handle is read from the hex digits after the first character: "o1F" gives 0x1F,
  // "oabcZ12" stops at Z and gives 0xABC. Added folders and identifiers without digits queue
  // nothing. Of the passed events, 0x400D drops its parameter (9 becomes 0), the vendor ones keep
  // only the first (5 of {5, 6}) or 0 if there is none, and 0xC299 is dropped.
  const std::vector<EventCase> cases = {
      {"image added", FakePd::object_added("o1F", PDGUID_ContentImage), {{0x4002, 0x1F}}},
      {"video added, digits end at a non-digit", FakePd::object_added("oabcZ12", PDGUID_ContentVideo),
       {{0x4002, 0xABC}}},
      {"audio added", FakePd::object_added("s10001", PDGUID_ContentAudio), {{0x4002, 0x10001}}},
      {"folder added", FakePd::object_added("o20", PDGUID_ContentFolder), {}},
      {"identifier of one character", FakePd::object_added("o", PDGUID_ContentImage), {}},
      {"added without content type", added_no_type, {}},
      {"capture complete", FakePd::passed_event(0x400D, {9}), {{0x400D, 0}}},
      {"vendor event with parameter", FakePd::passed_event(0xC201, {0xFFFFC001}), {{0xC201, 0xFFFFC001}}},
      {"vendor event without parameters", FakePd::passed_event(0xC203, {}), {{0xC203, 0}}},
      {"vendor transfer request", FakePd::passed_event(0xC206, {5, 6}), {{0xC206, 5}}},
      {"vendor capture complete", FakePd::passed_event(0xC204, {1}), {{0xC204, 1}}},
      {"passed event nobody handles", FakePd::passed_event(0xC299, {1}), {}},
      {"storage removed", removed_object(PDGUID_FunctionStorage), {{0x4005, 0}}},
      {"other object removed", removed_object(PDGUID_ContentImage), {}},
      {"unknown event", FakePd::event(pdguid_t{1, 2, 3, {4}}), {}},
      {"no event identifier", no_id, {}},
      {"identifier of another type", wrong_kind, {}},
  };
  for (const EventCase& c : cases) {
    pd->emit(*dev, c.event);
    // No event in the table may raise a status bit; only the queue shows that it came. One
    // transport serves all cases, so a leftover would show up in the next one.
    EXPECT_EQ(transport_update(tr), 0u) << c.what;
    EXPECT_EQ(drain(tr), c.queued) << c.what;
  }
}

TEST_F(PdFixture, RemovalAsksForADetectionPassAndQueuesNothing) {
  ASSERT_TRUE(open());
  pd->emit(*dev, FakePd::passed_event(0x400D, {}));
  pd->emit(*dev, FakePd::event(PDGUID_EventDeviceGone));
  EXPECT_EQ(transport_update(tr), uint32_t(TRANSPORTSTATUS_Left));
  // The event sent before the removal is still delivered. The removal itself shows only in the
  // status bit, not as an entry here.
  EXPECT_EQ(drain(tr), (std::vector<std::pair<uint16_t, uint32_t>>{{0x400D, 0}}));
  EXPECT_EQ(transport_update(tr), 0u);  // taken once
}

TEST_F(PdFixture, EventsFromTheServiceThreadArriveOnceInOrder) {
  ASSERT_TRUE(open());
  const int kEvents = 400;
  std::vector<uint32_t> got;
  ob_test::HangGuard guard([&] {
    std::thread service([&] {
      for (int i = 0; i < kEvents; ++i) {
        char id[16];
        // The number is the handle in hex: 399 becomes "o18F" and comes back as 0x18F. At most
        // three digits are needed, so the buffer is large enough.
        std::snprintf(id, sizeof(id), "o%X", unsigned(i));
        pd->emit(*dev, FakePd::object_added(id, PDGUID_ContentImage));
      }
    });
    // Meanwhile the camera thread polls and runs operations of its own.
    const uint32_t handle = cam->add_object("a.jpg", pattern(300));
    // Ends by count alone. If an event were lost this would spin for good, which is what the hang
    // guard is there to catch.
    while (got.size() < size_t(kEvents)) {
      transport_update(tr);
      for (const auto& e : drain(tr)) got.push_back(e.second);
      Data data;
      // Each round also runs an operation, so deliveries fall between and during the camera
      // thread's own use of the device, and every read must still succeed.
      EXPECT_EQ(read(0x1009, {handle}, data), 0x2001);
    }
    service.join();
  });
  ASSERT_TRUE(guard.finish([] {}));
  ASSERT_EQ(got.size(), size_t(kEvents));
  // With the size checked, each value matching its index proves that nothing was lost, doubled or
  // swapped.
  for (int i = 0; i < kEvents; ++i) EXPECT_EQ(got[size_t(i)], uint32_t(i));
}

TEST_F(PdFixture, EventsAfterCloseQueueNothing) {
  ASSERT_TRUE(open());
  pd->emit(*dev, FakePd::passed_event(0x400D, {}));
  // The service's thread is in the middle of a delivery: it holds the receiver.
  pdreceiver_t* receiver = tr.pd.receiver;
  ASSERT_NE(receiver, nullptr);
  // Closing gives up the transport's hold on the receiver. Without this extra reference the late
  // delivery below could reach an object that is already gone.
  pdreceiver_retain(receiver);
  transport_set_lost(tr);
  transport_close(tr);
  // The event sent before the close was never fetched; closing throws it away.
  EXPECT_TRUE(tr.pd.events.empty());
  EXPECT_EQ(tr.pd.receiver, nullptr);
  std::thread late([&] { pdreceiver_on_event(receiver, FakePd::passed_event(0x400D, {})); });
  // Joined before the queue is looked at, so the delivery is over and the check doesn't race with
  // it.
  late.join();
  EXPECT_TRUE(tr.pd.events.empty());
  pdreceiver_release(receiver);  // the last reference
}

TEST_F(PdFixture, ResponderEventsComeBackThroughTheReceiver) {
  ASSERT_TRUE(open());
  EXPECT_EQ(execute(0x100E, {0, 0}), 0x2001);  // a capture: object added, then capture complete
  transport_update(tr);
  const auto events = drain(tr);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].first, 0x4002);
  // The handle went out as identifier text and was parsed back, so finding it among the camera's
  // objects shows that the round trip kept the number.
  EXPECT_TRUE(cam->objects.count(events[0].second) == 1);
  EXPECT_EQ(events[1], (std::pair<uint16_t, uint32_t>{0x400D, 0}));
}

TEST(PdObjectHandle, HexDigitsAfterTheFirstCharacter) {
  struct Row {
    const char* id;
    bool ok;
    uint32_t handle;
  };
  // Only an identifier of fewer than two characters is refused. The first character may be
  // anything, and reading stops at the first one that is no hex digit, so "oG1", "o-1" and "o 1"
  // are accepted with handle 0. Beyond eight digits the low 32 bits remain: 0x123456789 becomes
  // 0x23456789.
  const Row rows[] = {
      {"", false, 0},         {"o", false, 0},          {"o1F", true, 0x1F},  {"oG1", true, 0},
      {"x00000010", true, 0x10}, {"offffffff", true, 0xFFFFFFFF}, {"o123456789", true, 0x23456789},
      {"o-1", true, 0},       {"o 1", true, 0},         {"oaBc", true, 0xABC},
  };
  for (const Row& r : rows) {
    uint32_t handle = 0;
    EXPECT_EQ(pdtransport_object_handle(r.id, handle), r.ok) << r.id;
    // For a refused identifier only the result counts; nothing is expected of the handle.
    if (r.ok) {
      EXPECT_EQ(handle, r.handle) << r.id;
    }
  }
}

}  // namespace
}  // namespace pd_test
