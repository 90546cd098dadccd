// Seeded fuzz of what a peer may send the grid: well-framed messages (the node
// network only hands over messages that pass validation) with arbitrary ids,
// types and values, including nested camera, photo and node records. The grid
// must neither crash nor stop working: afterwards a ping is still answered and
// the tick still runs.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "grid_harness.h"
#include "ob/core/core_stringarray.h"
#include "ob_test/log_capture.h"
#include "ob_test/seeded_random.h"

namespace {

using namespace grid_test;

const char* const kTexts[] = {"",          "Single",    "All",   "Multiple", "Group",      "None",   "Ready",
                              "Lost",      "Absent",    "P2P",   "Master",   "Slave",      "JPEG",   "Raw",
                              "Local Disk", "Camera",   "Deleted", "Aperture", "Failed",   "Complete", "K|M|1",
                              "K|M|2",     "p1",        "p2",    "10.0.0.1", "10.0.0.2",   "10.0.0.9", "local",
                              "Rotate90",  "Half",      "unknown", "\xff\xfe"};

const uint16_t kParams[] = {
    MSGPARAM_CameraSelection, MSGPARAM_CameraKey,        MSGPARAM_CameraKeys,      MSGPARAM_CameraGroup,
    MSGPARAM_CameraStatus,    MSGPARAM_CameraMake,       MSGPARAM_CameraModel,     MSGPARAM_CameraName,
    MSGPARAM_CameraPowersource, MSGPARAM_CameraBatterylevel, MSGPARAM_CameraOrientation,
    MSGPARAM_CameraTriggerIndex, MSGPARAM_CameraShutterButton, MSGPARAM_CameraLiveviewSensorRegionLeft,
    MSGPARAM_CameraPropertyInfo, MSGPARAM_CameraPropertyType, MSGPARAM_CameraPropertyValue,
    MSGPARAM_CameraPropertyRange, MSGPARAM_CameraLiveviewImage, MSGPARAM_PhotoSelection, MSGPARAM_PhotoKey,
    MSGPARAM_PhotoKeys,       MSGPARAM_PhotoLocation,    MSGPARAM_PhotoFormat,     MSGPARAM_PhotoBackupStatus,
    MSGPARAM_PhotoSequenceNum, MSGPARAM_PhotoBatchNum,   MSGPARAM_PhotoName,       MSGPARAM_PhotoBarcode,
    MSGPARAM_CameraInfo,      MSGPARAM_PhotoInfo,        MSGPARAM_OptionsInfo,     MSGPARAM_DownloadPath,
    GRIDPARAM_NodeInfo,       GRIDPARAM_NodeKey,         GRIDPARAM_NodeKeys,       GRIDPARAM_NodeSelection,
    GRIDPARAM_NodeNetworkMode, GRIDPARAM_NodeEndpoint,   GRIDPARAM_NodeName,       GRIDPARAM_NodeIsLiveviewConsumer,
    GRIDPARAM_NodeDateTime,   GRIDPARAM_NodeUpTime,      GRIDPARAM_NodeSyncVersion, GRIDPARAM_NodeSyncLocal,
    GRIDPARAM_NetworkTimestamp, GRIDPARAM_NetworkMode,   GRIDPARAM_CustomText,     GRIDPARAM_NodeDiskSpace};

const uint16_t kIds[] = {GRIDMSG_CameraUpdated, GRIDMSG_PhotoUpdated,    GRIDMSG_NodeUpdated, GRIDMSG_LiveviewUpdated,
                         GRIDMSG_RelayCustomText, GRIDMSG_OptionsUpdated, GRIDMSG_Synchronise, GRIDMSG_NetworkPing,
                         GRIDMSG_Shoot,         GRIDMSG_PropertyUpdated, 1234};

bool add_value(msgbuilder_t& b, ob_test::SeededRandom& r, int depth) {
  const uint16_t id = kParams[r.below(sizeof(kParams) / sizeof(kParams[0]))];
  const String text(kTexts[r.below(sizeof(kTexts) / sizeof(kTexts[0]))]);
  switch (r.below(depth < 2 ? 9 : 7)) {
    case 0: return msgbuilder_add_bool(b, id, r.below(2) != 0);
    case 1: return msgbuilder_add_u32(b, id, r.below(4) == 0 ? r.next() : r.below(50));
    case 2: return msgbuilder_add_s64(b, id, static_cast<int64_t>(r.next()) - (1ll << 31));
    case 3: return msgbuilder_add_f32(b, id, r.below(5) == 0 ? std::nanf("") : float(r.below(100)) / 7.0f);
    case 4: {
      Stringarray keys;
      for (uint32_t i = r.below(4); i > 0; --i)
        stringarray_append(keys, String(kTexts[r.below(sizeof(kTexts) / sizeof(kTexts[0]))]));
      return msgbuilder_add_astr(b, id, keys);
    }
    case 5: {
      buffer_t raw;
      buffer_init_reference(raw, "\xff\xd8\xff\x00garbage", 11);
      const bool ok = msgbuilder_add_raw(b, id, raw);
      buffer_free(raw);
      return ok;
    }
    case 6: return msgbuilder_add_str(b, id, text);
    default: {
      // A nested Array of Objects or one Object, as records travel.
      const bool array = r.below(2) == 0;
      if (!msgbuilder_begin(b, id, array ? MSGDATATYPE_Array : MSGDATATYPE_Object)) return false;
      for (uint32_t i = 1 + r.below(3); i > 0; --i) {
        if (array) {
          if (!msgbuilder_begin(b, id, MSGDATATYPE_Object)) return false;
          for (uint32_t k = r.below(6); k > 0; --k)
            if (!add_value(b, r, depth + 1)) return false;
          if (!msgbuilder_end(b, nullptr)) return false;
        } else if (!add_value(b, r, depth + 1)) {
          return false;
        }
      }
      return msgbuilder_end(b, nullptr);
    }
  }
}

TEST_F(GridTest, SeededPeerMessagesNeitherCrashNorStopTheGrid) {
  open();
  grid_set_local_address(*grid_, String("10.0.0.1"), String("tcp://10.0.0.1:54442"));
  camera("K|M|1", "Ready", grid_local_node_id(*grid_));
  attach_local(grid_local_node(*grid_));
  std::vector<Words> sent;
  gridnode_t* peer = ready_peer("10.0.0.2", sent);
  ob_test::SeededRandom r(0x6772u);
  ob_test::LogCapture log;  // asserted preconditions are fine here; crashes are not
  for (int i = 0; i < 1500; ++i) {
    const uint16_t id = kIds[r.below(sizeof(kIds) / sizeof(kIds[0]))];
    const uint8_t type = static_cast<uint8_t>(r.below(3));  // Request, Reply or Event
    Words w = build(id, type, [&](msgbuilder_t& b) {
      for (uint32_t k = r.below(10); k > 0; --k)
        if (!add_value(b, r, 0)) return false;
      return true;
    });
    if (w.empty()) continue;
    msg_t* msg = reinterpret_cast<msg_t*>(w.data());
    msg->seq_num = r.below(8);
    msg->user_id = r.below(4) == 0 ? r.below(3) : 0;
    if (r.below(4) == 0) msg->flags |= MSGFLAG_Nack;
    if (peer->dst_id == 0) {  // an endpoint change detaches; the network attaches again
      grid_attach_node(peer, String("10.0.0.2"), 0, record_send, nullptr, &sent);
    }
    from_peer(peer, w);
    if (i % 50 == 0) {
      pump();
      grid_update(*grid_);
      clock_->advance(1, TIMEUNIT_Seconds);
    }
    if (sent.size() > 256) sent.clear();
  }
  pump();
  // Still serving: a ping is answered at once.
  sent.clear();
  if (peer->dst_id == 0) grid_attach_node(peer, String("10.0.0.2"), 0, record_send, nullptr, &sent);
  sent.clear();
  from_peer(peer, build(GRIDMSG_NetworkPing, MSGTYPE_Request,
                        [](msgbuilder_t& b) { return msgbuilder_add_s64(b, GRIDPARAM_NetworkTimestamp, 1); }));
  EXPECT_EQ(peer_replies(sent), std::vector<bool>{true});
  grid_update(*grid_);
  array_clear(peer->pending_requests);
  // The only preconditions a peer may break are reported replies it was never
  // asked for (unknown task mappings, mismatched user ids); a record of the
  // wrong shape must be skipped, not read.
  for (const std::string& a : log.asserts())
    EXPECT_TRUE(a.find("core_task.h") != std::string::npos || a.find("msg_user_id") != std::string::npos) << a;
}

}  // namespace
