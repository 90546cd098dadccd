// Seeded fuzz of the command requests and replies a peer may send: every grid
// message id with selections, command values and hostile texts, from a peer
// that sometimes declares itself a Master. The grid keeps answering, never
// takes a peer's folders or name, and leaves files outside its folders alone.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "grid_task_fixture.h"
#include "ob/core/core_stringarray.h"
#include "ob/grid/grid_commands.h"
#include "ob_test/log_capture.h"
#include "ob_test/seeded_random.h"

namespace {

using namespace grid_test;

// Apart from plain nonsense, the list holds names that match this test's setup, such as K|M|1,
// K|M|2, p-1 and the group G, so some messages get past the lookup and reach the code behind it.
// The rest are paths that climb out of a folder and two bytes that are not valid UTF-8.
const char* const kTexts[] = {"",        "Single",   "Group",     "Multiple",  "All",     "None",     "Master",
                              "P2P",     "Slave",    "K|M|1",     "K|M|2",     "p-1",     "p-2",      "10.0.0.1",
                              "10.0.0.2", "10.0.0.3", "ISO",       "Aperture",  "Near1",   "Tele2",    "Half",
                              "Rotate90", "G",       "..",        "/",         "../../outside", "/etc", "a/b: c",
                              "\xff\xfe", "ui"};

// An id is drawn from here separately from the type of its value, so a field that should hold a
// number can arrive as a list, raw bytes or an object, and the same field can appear twice in one
// message.
const uint16_t kParams[] = {
    MSGPARAM_CameraSelection, MSGPARAM_CameraKey,        MSGPARAM_CameraKeys,          MSGPARAM_CameraGroup,
    MSGPARAM_CameraName,      MSGPARAM_CameraOrientation, MSGPARAM_CameraTriggerIndex, MSGPARAM_CameraPropertyType,
    MSGPARAM_CameraPropertyValue, MSGPARAM_CameraPropertyStep, MSGPARAM_CameraLiveviewFocusStep,
    MSGPARAM_CameraLiveviewPositionX, MSGPARAM_CameraLiveviewPositionY, MSGPARAM_CameraLiveviewFPS,
    MSGPARAM_CameraLiveviewVideoFPS, MSGPARAM_CameraShutterButton, MSGPARAM_CameraDateTimeOffset,
    MSGPARAM_CameraPowerZoomPosition, MSGPARAM_CameraPowerZoomDirection, MSGPARAM_CameraLatchIndex,
    MSGPARAM_CameraTriggerInterval, MSGPARAM_PhotoOrigin,   MSGPARAM_PhotoSelection,     MSGPARAM_PhotoKey,
    MSGPARAM_PhotoKeys,       MSGPARAM_PhotoComputedName, MSGPARAM_PhotoRating,        MSGPARAM_PhotoSequenceNum,
    MSGPARAM_PhotoBatchNum,   MSGPARAM_DownloadPath,     MSGPARAM_FallbackPath,        MSGPARAM_BackupPath,
    MSGPARAM_ApplicationName, MSGPARAM_FilenameExpression, MSGPARAM_OptionsInfo,       GRIDPARAM_Enable,
    GRIDPARAM_BulbTimer,      GRIDPARAM_DeleteFiles,     GRIDPARAM_NodeSelection,      GRIDPARAM_NodeKey,
    GRIDPARAM_NodeKeys,       GRIDPARAM_NodeName,        GRIDPARAM_NodeNetworkMode,    GRIDPARAM_TransferData,
    GRIDPARAM_NetworkMode,    GRIDPARAM_NetworkTimestamp};

// Adds one field of a random type under the given id and returns false once the builder refuses.
// Objects come only from the last choice, which exists at depth 0 alone: at depth 1 the draw stops
// at 6, so nesting ends after one level.
bool add_value(msgbuilder_t& b, ob_test::SeededRandom& r, uint16_t id, int depth) {
  // Drawn before the switch even when the chosen case has no use for it. Moving it into case 6
  // would shift each later draw and change what the fixed seed produces.
  const String text(kTexts[r.below(sizeof(kTexts) / sizeof(kTexts[0]))]);
  switch (r.below(depth == 0 ? 8 : 7)) {
    case 0: return msgbuilder_add_bool(b, id, r.below(2) != 0);
    // One value in four is an unrestricted draw, the others stay below 20 and can pass as an index
    // or a small count.
    case 1: return msgbuilder_add_u32(b, id, r.below(4) == 0 ? r.next() : r.below(20));
    case 2: return msgbuilder_add_s32(b, id, static_cast<int32_t>(r.next()));
    // Subtracting 2^31 brings in negative values: a draw of 0 becomes -2147483648.
    case 3: return msgbuilder_add_s64(b, id, static_cast<int64_t>(r.next()) - (1ll << 31));
    case 4: {
      Stringarray keys;
      // Zero to three keys, so an empty list and repeated keys both occur.
      for (uint32_t i = r.below(4); i > 0; --i) stringarray_append(keys, String(kTexts[r.below(sizeof(kTexts) / sizeof(kTexts[0]))]));
      return msgbuilder_add_astr(b, id, keys);
    }
    case 5: {
      buffer_t raw;
      // The length 8 counts the newline but not the terminating zero of the literal.
      buffer_init_reference(raw, "log\nline", 8);
      const bool ok = msgbuilder_add_raw(b, id, raw);
      buffer_free(raw);
      return ok;
    }
    case 6: return msgbuilder_add_str(b, id, text);
    default: {
      if (!msgbuilder_begin(b, id, MSGDATATYPE_Object)) return false;
      // A failure here returns without closing the object; the false travels up to the message
      // writer, which gives up on the whole message.
      for (uint32_t i = r.below(4); i > 0; --i)
        if (!add_value(b, r, kParams[r.below(sizeof(kParams) / sizeof(kParams[0]))], depth + 1)) return false;
      return msgbuilder_end(b, nullptr);
    }
  }
}

TEST_F(GridTaskTest, SeededCommandsFromAPeerKeepTheGridServingAndItsFoldersItsOwn) {
  camera("K|M|1", "Ready", grid_local_node_id(*grid_));
  // This camera belongs to the peer, so a selection can also name one that is not this computer's.
  camera("K|M|2", "Ready", peer_->nodeId);
  exec("INSERT OR IGNORE INTO camera_metadata (camera_id, name, group_name) VALUES (1, 'a', 'G');");
  saved_photo("p-1", "IMG_1.jpg", 1);
  // "here" is not among kTexts, so a name taken over from a message cannot pass the check below by
  // chance.
  grid_->options.application_name = "here";
  // Copies taken before the first message, which later changes to the options cannot alter.
  const std::string download = download_, fallback = fallback_;
  ob_test::SeededRandom r(0x636d64u);
  ob_test::LogCapture log;
  for (int i = 0; i < 4000; ++i) {
    // Covers the ids 2000 to 2065.
    const uint16_t id = static_cast<uint16_t>(2000 + r.below(66));
    const uint8_t type = r.below(4) == 0 ? MSGTYPE_Reply : MSGTYPE_Request;
    Words w = build(id, type, [&](msgbuilder_t& b) {
      // The mode goes in first, in about a third of the messages. The random fields after it may
      // hold the same id again with another value or type.
      if (r.below(3) == 0 && !msgbuilder_add_cstr(b, GRIDPARAM_NetworkMode, r.below(2) ? "Master" : "P2P"))
        return false;
      for (uint32_t k = r.below(8); k > 0; --k)
        if (!add_value(b, r, kParams[r.below(sizeof(kParams) / sizeof(kParams[0]))], 0)) return false;
      return true;
    });
    if (w.empty()) continue;
    msg_t* msg = reinterpret_cast<msg_t*>(w.data());
    // Only eight numbers for 4000 messages, so sequence numbers repeat constantly.
    msg->seq_num = r.below(8);
    msg->user_id = r.below(4) == 0 ? r.below(3) : 0;
    if (r.below(5) == 0) msg->flags |= MSGFLAG_Nack;
    // A peer with dst_id 0 is attached again before it sends, otherwise the rest of the run would
    // come from a detached node.
    if (peer_->dst_id == 0) grid_attach_node(peer_, String("10.0.0.2"), 0, record_send, nullptr, &sent_);
    from_peer(peer_, w);
    // Queued work runs in batches of 50 messages, so requests pile up and overlap in between. The
    // 80 rounds move the clock 80 seconds in total, and clearing the records keeps them from
    // growing over the run.
    if (i % 50 == 0) {
      pump();
      grid_update(*grid_);
      clock_->advance(1, TIMEUNIT_Seconds);
      sent_.clear();
      array_clear(peer_->pending_requests);
      thread_->rec.seen.clear();
    }
    // This computer's own folders and name, whatever a peer sent.
    ASSERT_EQ(std::string(grid_->options.download_path.c_str()), download) << i;
    ASSERT_EQ(std::string(grid_->options.fallback_path.c_str()), fallback) << i;
    ASSERT_STREQ(grid_->options.backup_path.c_str(), "") << i;
    ASSERT_STREQ(grid_->options.application_name.c_str(), "here") << i;
  }
  // The last round inside the loop is at message 3950, so work from the 49 after it may still be
  // queued. It has to run before the file check means anything.
  pump();
  EXPECT_TRUE(exists(sentinel_));
  // Still serving: a ping is answered at once.
  if (peer_->dst_id == 0) grid_attach_node(peer_, String("10.0.0.2"), 0, record_send, nullptr, &sent_);
  // Drops earlier answers, so the single true expected below can only belong to the ping.
  sent_.clear();
  from_peer(peer_, build(GRIDMSG_NetworkPing, MSGTYPE_Request,
                         [](msgbuilder_t& b) { return msgbuilder_add_s64(b, GRIDPARAM_NetworkTimestamp, 1); }));
  EXPECT_EQ(peer_replies(sent_), std::vector<bool>{true});
  // Only an unknown task mapping in a reply is reported; repeated numbers and
  // mismatched tasks are no precondition a peer can break.
  for (const std::string& a : log.asserts()) EXPECT_TRUE(a.find("core_task.h") != std::string::npos) << a;
}

}  // namespace
