// Seeded fuzz of what a peer may send the grid: well-framed messages (the node
// network only hands over messages that pass validation) with arbitrary ids,
// types and values, including nested camera, photo and node records. The grid
// must neither crash nor stop working: afterwards a ping is still answered and
// the tick still runs.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <algorithm>

#include "grid_harness.h"
#include "grid_task_fixture.h"
#include "ob/db/schema_context.h"
#include "ob/core/core_stringarray.h"
#include "ob_test/log_capture.h"
#include "ob_test/seeded_random.h"
#include "ob_test/fuzz_cases.h"

namespace {

using namespace grid_test;

// The pool mixes words the grid may compare against, camera and photo keys, node addresses and the
// empty string. The last entry is not valid UTF-8, so text handling also meets bytes that are no
// characters.
const char* const kTexts[] = {"",          "Single",    "All",   "Multiple", "Group",      "None",   "Ready",
                              "Lost",      "Absent",    "P2P",   "Master",   "Slave",      "JPEG",   "Raw",
                              "Local Disk", "Camera",   "Deleted", "Aperture", "Failed",   "Complete", "K|M|1",
                              "K|M|2",     "p1",        "p2",    "10.0.0.1", "10.0.0.2",   "10.0.0.9", "local",
                              "Rotate90",  "Half",      "unknown", "\xff\xfe"};

// An id is drawn from here independently of the value's type, so a parameter often carries a type
// its reader does not expect. Nested containers and their members draw from the same table.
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

// Adds one random value, which may be a whole subtree. False means the builder refused something;
// each caller passes it straight up, so the message is given up rather than sent half built.
bool add_value(msgbuilder_t& b, ob_test::SeededRandom& r, int depth) {
  // Id and text are drawn on every call, even when the chosen case uses no text. Adding, removing
  // or reordering a draw changes every later message of the same seed.
  const uint16_t id = kParams[r.below(sizeof(kParams) / sizeof(kParams[0]))];
  const String text(kTexts[r.below(sizeof(kTexts) / sizeof(kTexts[0]))]);
  // Cases 7 and 8 both fall to the default, the only branch that recurses. From depth 2 on just 0
  // to 6 can be drawn, so containers opened at depths 0 and 1 hold plain values at the deepest and
  // the recursion ends.
  switch (r.below(depth < 2 ? 9 : 7)) {
    case 0: return msgbuilder_add_bool(b, id, r.below(2) != 0);
    // Three draws in four stay below 50, where counts and indexes are plausible; the fourth uses
    // the full range of the generator.
    case 1: return msgbuilder_add_u32(b, id, r.below(4) == 0 ? r.next() : r.below(50));
    // The subtraction makes negative numbers possible: a draw of 0 becomes -2147483648.
    case 2: return msgbuilder_add_s64(b, id, static_cast<int64_t>(r.next()) - (1ll << 31));
    // One in five is NaN, for which every ordered comparison is false, so a range check written as
    // two comparisons can let it through. The others run from 0 to 99/7, about 14.1.
    case 3: return msgbuilder_add_f32(b, id, r.below(5) == 0 ? std::nanf("") : float(r.below(100)) / 7.0f);
    case 4: {
      Stringarray keys;
      // Gives 0 to 3 keys, so an empty list occurs, and the same key may be listed twice.
      for (uint32_t i = r.below(4); i > 0; --i)
        stringarray_append(keys, String(kTexts[r.below(sizeof(kTexts) / sizeof(kTexts[0]))]));
      return msgbuilder_add_astr(b, id, keys);
    }
    case 5: {
      buffer_t raw;
      // The length is given by hand because the literal holds a zero byte, at which a string
      // length would stop: 4 bytes before the text and 7 letters make 11.
      buffer_init_reference(raw, "\xff\xd8\xff\x00garbage", 11);
      const bool ok = msgbuilder_add_raw(b, id, raw);
      // The result is stored first so that the buffer is released whether or not the value was
      // added.
      buffer_free(raw);
      return ok;
    }
    case 6: return msgbuilder_add_str(b, id, text);
    default: {
      // A nested Array of Objects or one Object, as records travel.
      const bool array = r.below(2) == 0;
      // Every begin needs its own end: an Array has one for each Object in it and one for itself
      // at the bottom of this case. The early returns leave containers open, which is why a false
      // result must abandon the message.
      if (!msgbuilder_begin(b, id, array ? MSGDATATYPE_Array : MSGDATATYPE_Object)) return false;
      // One to three rounds. For an Array each round adds an Object of 0 to 5 values, so empty
      // records occur; for a single Object each round adds one value directly, possibly under an
      // id it already has.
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
  // The seed is fixed, so a failing message comes up again at the same step of the next run.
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
    // Eight sequence numbers over 1500 messages make repeats certain and let replies hit the
    // number of a request that is really waiting.
    msg->seq_num = r.below(8);
    // Zero in five messages of six: three in four skip the draw, and a third of the remaining
    // draws give 0 as well. The others carry 1 or 2.
    msg->user_id = r.below(4) == 0 ? r.below(3) : 0;
    // The flag is set whatever the message type, so requests and events carry it too, not just
    // replies.
    if (r.below(4) == 0) msg->flags |= MSGFLAG_Nack;
    if (peer->dst_id == 0) {  // an endpoint change detaches; the network attaches again
      grid_attach_node(peer, String("10.0.0.2"), 0, record_send, nullptr, &sent);
    }
    from_peer(peer, w);
    // The grid's queued work and its tick run between messages, not only at the end, so later
    // messages meet the state earlier ones left. The clock moves on by a second each time, at most
    // 30 times in all.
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
  // The last message may have detached the peer, and without a connection the ping's answer could
  // not be recorded. The second clear drops whatever attaching itself sent, so that only the
  // ping's reply is counted below.
  if (peer->dst_id == 0) grid_attach_node(peer, String("10.0.0.2"), 0, record_send, nullptr, &sent);
  sent.clear();
  from_peer(peer, build(GRIDMSG_NetworkPing, MSGTYPE_Request,
                        [](msgbuilder_t& b) { return msgbuilder_add_s64(b, GRIDPARAM_NetworkTimestamp, 1); }));
  EXPECT_EQ(peer_replies(sent), std::vector<bool>{true});
  grid_update(*grid_);
  array_clear(peer->pending_requests);
  // The only precondition a peer may break is a reported reply it was never
  // asked for (an unknown task mapping); repeated numbers and mismatched
  // tasks are no precondition at all, and a record of the wrong shape must
  // be skipped, not read.
  for (const std::string& a : log.asserts()) EXPECT_TRUE(a.find("core_task.h") != std::string::npos) << a;
}

}  // namespace

// --- camera and photo records from a peer ----------------------------------------------

namespace records {

using namespace grid_test;
using ob::SchemaContext;

// The order matters to RecordFuzz::value, which draws a kind by number from 0 to 6. A new kind
// needs that bound raised and a case of its own, or it is written as a string array.
enum Kind { Str, U32, S32, S64, F32, Bool, AStr };

// Pairs a parameter with the type normally written for it; value() departs from that type now and
// then.
struct Field {
  uint16_t id;
  Kind kind;
};

// Selection, key and property list are missing here because message() writes them itself. The node
// key is included, so a record may claim that the camera belongs to another computer.
const Field kCameraFields[] = {
    {MSGPARAM_CameraName, Str},           {MSGPARAM_CameraGroup, Str},         {MSGPARAM_CameraOrientation, Str},
    {MSGPARAM_CameraTriggerIndex, S32},   {MSGPARAM_CameraStatus, Str},        {MSGPARAM_PhotoBatchNum, U32},
    {MSGPARAM_CameraDownloadRate, F32},   {MSGPARAM_CameraNumPhotosTaken, U32}, {MSGPARAM_CameraPhotosPerCapture, U32},
    {MSGPARAM_CameraSerialNumber, Str},   {MSGPARAM_CameraMake, Str},          {MSGPARAM_CameraModel, Str},
    {MSGPARAM_CameraPowersource, Str},    {MSGPARAM_CameraBatterylevel, S32},  {MSGPARAM_CameraDateTimeOffset, S64},
    {MSGPARAM_CameraNumAutofocus, U32},   {MSGPARAM_CameraIsFocused, Bool},    {MSGPARAM_CameraLiveviewIsEnabled, Bool},
    {MSGPARAM_CameraLiveviewFPS, U32},    {MSGPARAM_CameraLiveviewSensorRegionLeft, F32},
    {MSGPARAM_CameraLiveviewAFRegionTop, F32}, {MSGPARAM_CameraVideoElapsedTime, S64},
    {MSGPARAM_CameraBulbIsEnabled, Bool}, {MSGPARAM_CameraShutterButton, Str}, {MSGPARAM_CameraPowerZoomTarget, S32},
    {MSGPARAM_CameraNumCards, U32},       {GRIDPARAM_NodeKey, Str},
};

// File name, original path and computed name are all in the table, so the peer's records do offer
// paths. The test below checks that none of them becomes the file name of a row here.
const Field kPhotoFields[] = {
    {MSGPARAM_CameraKey, Str},          {MSGPARAM_PhotoLocation, Str},     {MSGPARAM_PhotoOriginalName, Str},
    {MSGPARAM_PhotoOriginalPath, Str},  {MSGPARAM_PhotoComputedName, Str}, {MSGPARAM_PhotoDateCaptured, Str},
    {MSGPARAM_PhotoFormat, Str},        {MSGPARAM_PhotoOrientation, Str},  {MSGPARAM_PhotoWidth, U32},
    {MSGPARAM_PhotoFilesize, S64},      {MSGPARAM_PhotoIsHidden, Bool},    {MSGPARAM_PhotoIsScanned, Bool},
    {MSGPARAM_PhotoSequenceNum, U32},   {MSGPARAM_PhotoBatchNum, U32},     {MSGPARAM_PhotoRating, U32},
    {MSGPARAM_PhotoName, Str},          {MSGPARAM_PhotoFilename, Str},     {MSGPARAM_PhotoHash, Str},
    {MSGPARAM_PhotoBarcode, Str},       {MSGPARAM_PhotoBarcodeLocationLeft, F32}, {MSGPARAM_PhotoBackupStatus, Str},
    {GRIDPARAM_NodeKey, Str},
};

// Builds camera and photo records that are mostly plausible and wrong in places. All draws come
// from one generator, which the test shares through random(), so the seed and the order of calls
// together fix the whole run.
class RecordFuzz {
 public:
  RecordFuzz(uint32_t seed, const std::string& home) : r_(seed) {
    for (const char* t : {"", "Single", "Ready", "Busy", "Lost", "Absent", "Battery", "AC", "Half", "Rotate90", "JPEG",
                          "Raw", "Unknown", "Local Disk", "Camera", "Deleted", "Complete", "None", "Failed", "Aperture",
                          "ISO", "NoSuchProperty", "f/4", "10.0.0.1", "10.0.0.2", "10.0.0.3", "local", "api", "backup",
                          "K|M|1", "K|M|2", "p1", "p2", "p3", "..", ".", "/", "../../outside/sentinel.jpg",
                          "/etc/passwd", "download/../../outside", "a//b", "\xff\xfe", "name\nwith newline"})
      texts_.push_back(t);
    // These point at real places of the test's home folder: the sentinel directly and by way of
    // the download folder, a saved photo's file, and the home folder itself. An operation that
    // followed one would leave a visible change.
    texts_.push_back(home + "/outside/sentinel.jpg");
    texts_.push_back(home + "/download/../outside/sentinel.jpg");
    texts_.push_back(home + "/download/IMG_1.jpg");
    texts_.push_back(home);
    // Longer than the 255 bytes that common file systems allow for one name.
    texts_.push_back(std::string(300, 'x'));
  }
  ob_test::SeededRandom& random() { return r_; }
  const std::string& text() { return texts_[r_.below(texts_.size())]; }

  bool value(msgbuilder_t& b, uint16_t id, Kind kind) {
    // One value in ten gets a freshly drawn kind. That can be the right one again, so about 6 in
    // 70 really have the wrong type.
    if (r_.below(10) == 0) kind = static_cast<Kind>(r_.below(7));  // the wrong type now and then
    switch (kind) {
      case Str: return msgbuilder_add_str(b, id, String(text().c_str()));
      case U32: return msgbuilder_add_u32(b, id, r_.below(3) == 0 ? r_.next() : r_.below(60));
      case S32: return msgbuilder_add_s32(b, id, static_cast<int32_t>(r_.next()));
      case S64: return msgbuilder_add_s64(b, id, (static_cast<int64_t>(r_.next()) << 32) | r_.next());
      // The cast to int comes before the subtraction because an unsigned draw below 100 would wrap
      // round to a huge number. The finite values run from about -33.3 to 33.
      case F32: return msgbuilder_add_f32(b, id, r_.below(4) == 0 ? std::nanf("") : float(int(r_.below(200)) - 100) / 3.0f);
      case Bool: return msgbuilder_add_bool(b, id, r_.below(2) != 0);
      default: {
        Stringarray values;
        for (uint32_t i = r_.below(4); i > 0; --i) stringarray_append(values, String(text().c_str()));
        return msgbuilder_add_astr(b, id, values);
      }
    }
  }
  template <size_t N>
  bool fields(msgbuilder_t& b, const Field (&table)[N]) {
    for (const Field& f : table) {
      // Three fields in ten are left out, so the readers keep meeting records with gaps, in a
      // different place each time.
      if (r_.below(10) < 3) continue;
      if (!value(b, f.id, f.kind)) return false;
      // The second copy is drawn anew and may differ from the first in value and even in type.
      if (r_.below(20) == 0 && !value(b, f.id, f.kind)) return false;  // twice
    }
    return true;
  }
  bool properties(msgbuilder_t& b) {
    // One list in eight is an Object where an Array is expected, though its entries are written
    // the same way.
    if (!msgbuilder_begin(b, MSGPARAM_CameraPropertyInfo, r_.below(8) == 0 ? MSGDATATYPE_Object : MSGDATATYPE_Array))
      return false;
    for (uint32_t i = r_.below(4); i > 0; --i) {
      // One entry in six is a bare value instead of an Object, so a reader cannot take for granted
      // that an entry has members.
      const bool object = r_.below(6) != 0;
      if (!object) {
        if (!value(b, MSGPARAM_CameraPropertyInfo, Str)) return false;
        continue;
      }
      if (!msgbuilder_begin(b, MSGPARAM_CameraPropertyInfo, MSGDATATYPE_Object)) return false;
      // Each left side decides whether to leave the member out, and only when it is false does the
      // right side write it. So ok turns false on a refused write, never on an omitted member; the
      // type is missing in one entry of five, the range in every second.
      const bool ok = (r_.below(5) == 0 || value(b, MSGPARAM_CameraPropertyType, Str)) &&
                      (r_.below(4) == 0 || value(b, MSGPARAM_CameraPropertyValue, Str)) &&
                      (r_.below(3) == 0 || value(b, MSGPARAM_CameraPropertyIsWriteable, Bool)) &&
                      (r_.below(2) == 0 || value(b, MSGPARAM_CameraPropertyRange, AStr));
      if (!ok || !msgbuilder_end(b, nullptr)) return false;
    }
    return msgbuilder_end(b, nullptr);
  }
  // A mutated camera or photo record as a peer's event or synchronisation reply.
  Words message(bool camera) {
    // One message in five takes the form of a synchronisation reply, whose record sits one level
    // deeper, inside an Object of its own.
    const bool reply = r_.below(5) == 0;
    Words w = build(camera ? GRIDMSG_CameraUpdated : GRIDMSG_PhotoUpdated, MSGTYPE_Event, [&](msgbuilder_t& b) {
      const uint16_t object = camera ? MSGPARAM_CameraInfo : MSGPARAM_PhotoInfo;
      if (reply && !msgbuilder_begin(b, object, MSGDATATYPE_Object)) return false;
      // Selection and key come first and keep their right types, so the record gets as far as its
      // fields. Photo keys run from p1 to p4 while the test saves only p1 and p2, so known and
      // unknown photos both occur.
      const bool ok = camera ? msgbuilder_add_cstr(b, MSGPARAM_CameraSelection, "Single") &&
                                   msgbuilder_add_cstr(b, MSGPARAM_CameraKey, r_.below(2) ? "K|M|1" : "K|M|2") &&
                                   fields(b, kCameraFields) && (r_.below(2) == 0 || properties(b))
                             : msgbuilder_add_cstr(b, MSGPARAM_PhotoSelection, "Single") &&
                                   msgbuilder_add_str(b, MSGPARAM_PhotoKey, String(("p" + std::to_string(1 + r_.below(4))).c_str())) &&
                                   fields(b, kPhotoFields);
      return ok && (!reply || msgbuilder_end(b, nullptr));
    });
    if (w.empty()) return w;
    msg_t* msg = reinterpret_cast<msg_t*>(w.data());
    if (reply) {
      // The message was built as an event; type and id are rewritten together here, so that the
      // wrapped record travels as an answer to Synchronise.
      msg->msg_type = MSGTYPE_Reply;
      msg->msg_id = GRIDMSG_Synchronise;
    }
    // Now and then bytes of the value tree change; only what still passes
    // validation reaches the grid, as on the wire.
    if (r_.below(4) == 0) {
      uint8_t* bytes = reinterpret_cast<uint8_t*>(w.data());
      for (uint32_t i = 1 + r_.below(4); i > 0; --i) {
        // The offset starts behind the header and ends before num_bytes, so the header stays whole
        // and only the value tree is touched.
        const uint32_t at = sizeof(msg_t) + r_.below(msg->num_bytes - sizeof(msg_t));
        // Flips a single bit. Up to four flips are made, and two on the same bit cancel out.
        bytes[at] ^= static_cast<uint8_t>(1u << r_.below(8));
      }
      // An empty result tells the caller to skip this case, just as when building failed.
      if (!msg_validate(msg, true, false)) return Words();
    }
    return w;
  }

 private:
  ob_test::SeededRandom r_;
  std::vector<std::string> texts_;
};

// Every file below `folder`, relative to it.
std::vector<std::string> files_below(const std::string& folder) {
  Stringarray found;
  file_list(String(folder.c_str()), true, found);
  std::vector<std::string> out;
  // Cutting off the folder's own length leaves a path that begins with a slash, such as
  // /download/IMG_1.jpg, which the prefixes in the test rely on.
  for (uint32_t i = 0; i < stringarray_size(found); ++i) out.push_back(stringarray_get(found, i).cstr + folder.size());
  // Sorted because the test compares two listings element by element, and the order in which a
  // folder is read is not fixed.
  std::sort(out.begin(), out.end());
  return out;
}

TEST_F(GridTaskTest, SeededPeerRecordsStayInsideTheDatabaseAndTheDownloadFolder) {
  camera("K|M|1", "Ready", grid_local_node_id(*grid_));
  saved_photo("p1", "IMG_1.jpg", 1);
  saved_photo("p2", "IMG_2.jpg", 2);
  // Taken after the photos are saved and before any record is read, so that a difference at the
  // end comes from the fuzzing.
  const std::vector<std::string> before = files_below(home_);
  // Leaves out what may rightly change: the download folder and the database. The latter is
  // matched as a prefix, which also covers files SQLite puts beside it under the same name with a
  // suffix.
  auto outside_download = [&](const std::vector<std::string>& files) {
    std::vector<std::string> out;
    for (const std::string& f : files)
      if (f.rfind("/download/", 0) != 0 && f.rfind("/test_db.sqlite", 0) != 0) out.push_back(f);
    return out;
  };
  RecordFuzz fuzz(0x7265u, home_);
  ob_test::LogCapture log;
  uint32_t delivered = 0;
  ob::PhotoSelection all;
  all.mode = PHOTOSELECTIONMODE_All;
  const int cases = int(ob_test::fuzz_cases(100000));
  for (int i = 0; i < cases; ++i) {
    const bool camera = fuzz.random().below(2) == 0;
    Words w = fuzz.message(camera);
    if (w.empty()) continue;
    const msg_t* msg = as_msg(w);
    const msgdata_t* root = msg_data(msg);
    // In a reply the root is the wrapper and the record its first child; in an event the root is
    // the record. Flipped bits can leave no child or another type, hence the check that follows.
    const msgdata_t* record = msg_type(msg) == MSGTYPE_Reply ? msgdata_next(root, nullptr) : root;
    // Every record through the readers...
    if (record != nullptr && msgdata_type(record) == MSGDATATYPE_Object) {
      if (camera) {
        ob::CameraRecord c;
        ob::CameraModelRecord m;
        ob::CameraMetadataRecord md;
        std::vector<ob::CameraPropertyRecord> props;
        uint32_t flags = 0, vm = 0, rm = 0;
        grid_read_camera(*grid_, c, m, md, props, record, flags, vm, rm);
        // Only the low 24 bits may be set, whatever fields the record held, repeated or mistyped
        // ones included.
        EXPECT_EQ(flags & ~0xFFFFFFu, 0u);
      } else {
        ob::PhotoRecord p;
        grid_read_photo(*grid_, p, record, false);
        // Holds even when the record carried MSGPARAM_PhotoFilename: a peer's file name is not
        // taken over.
        EXPECT_STREQ(p.filename.c_str(), "");
      }
    }
    // ...and every twentieth through the grid as the peer's message.
    if (i % 20 == 0) {
      if (peer_->dst_id == 0 && !msgsocket_is_attached(peer_->socket))
        grid_attach_node(peer_, String("10.0.0.2"), 0, record_send, nullptr, &sent_);
      from_peer(peer_, w);
      ++delivered;
    }
    if (i % 5000 == 4999) {
      // The photo tasks over whatever the peer left in the rows.
      SchemaContext schema(true);
      for (const ob::PhotoId& id : schema.findAllPhotoIds()) {
        const ob::PhotoRecord p = schema.getPhoto(id);
        // The computed name may come from a peer's record, so this is where a text such as
        // ../../outside/sentinel.jpg would reach a file operation.
        grid_task_rename_photo(*grid_, id.value, p.computed_name);
        grid_task_set_photo_rating(*grid_, id.value, p.rating + 1);
      }
      grid_task_delete_photos(*grid_, all, true);
      grid_task_clean_nodes(*grid_, nodes({peer_->nodeId}));
      grid_update(*grid_);
      pump();
      clock_->advance(1, TIMEUNIT_Seconds);
      sent_.clear();
      array_clear(peer_->pending_requests);
      thread_->rec.seen.clear();
      // Fresh files of this computer for the next round.
      exec("DELETE FROM photos WHERE uuid IN ('p1', 'p2');");
      // The round above deleted the photos, so both rows and files are made anew; otherwise later
      // rounds would have no local files to rename or delete.
      saved_photo("p1", "IMG_1.jpg", 1);
      saved_photo("p2", "IMG_2.jpg", 2);
    }
  }
  // Guards against a run that tests almost nothing. Of 100000 cases 5000 are due for delivery and
  // more than 4000 must arrive, which leaves room for the cases that gave no message.
  EXPECT_GT(delivered, uint32_t(cases) / 25);
  EXPECT_TRUE(exists(sentinel_));
  // Compares names, not contents: no file may have appeared or vanished outside the download
  // folder and the database.
  EXPECT_EQ(outside_download(files_below(home_)), outside_download(before));
  // No row of this computer names a file the peer gave.
  EXPECT_EQ(query("SELECT COUNT(*) FROM photos WHERE filename != '' AND filename NOT LIKE '" + download_ + "/%'"), "0");
  // Failed preconditions are accepted from two places only, recognised by their text; one from
  // anywhere else fails the test and is printed.
  for (const std::string& a : log.asserts())
    EXPECT_TRUE(a.find("core_task.h") != std::string::npos || a.find("msg_user_id") != std::string::npos) << a;
}

}  // namespace records
