// Events reaching the grid from the camera thread and from peers: camera and
// photo records applied to the database, live-view frames kept and passed on,
// node records, and what the grid publishes in turn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "grid_harness.h"
#include "ob_test/jpeg_photo.h"
#include "ob_test/temp_home.h"
#include "ob/core/core_stringarray.h"
#include "ob/grid/grid_liveview.h"
#include "ob/image/image.h"
#include "ob_test/log_capture.h"

namespace {

using namespace grid_test;

// A JPEG picture of one grey, as a camera sends live view.
buffer_t grey_jpeg(uint32_t width, uint32_t height) {
  return ob_test::jpeg_bytes(width, height, [](uint32_t, uint32_t) { return uint8_t(0x80); });
}

bool camera_values(msgbuilder_t& b, const char* key, const char* status, const char* value) {
  Stringarray range;
  stringarray_append(range, String("f/2.8"));
  stringarray_append(range, String("f/4"));
  return msgbuilder_add_cstr(b, MSGPARAM_CameraSelection, "Single") && msgbuilder_add_cstr(b, MSGPARAM_CameraKey, key) &&
         msgbuilder_add_cstr(b, MSGPARAM_CameraStatus, status) && msgbuilder_add_u32(b, MSGPARAM_PhotoBatchNum, 4) &&
         msgbuilder_add_cstr(b, MSGPARAM_CameraSerialNumber, "S1") && msgbuilder_add_cstr(b, MSGPARAM_CameraMake, "Canon") &&
         msgbuilder_add_cstr(b, MSGPARAM_CameraModel, "EOS R") &&
         msgbuilder_begin(b, MSGPARAM_CameraPropertyInfo, MSGDATATYPE_Array) &&
         msgbuilder_begin(b, MSGPARAM_CameraPropertyInfo, MSGDATATYPE_Object) &&
         msgbuilder_add_cstr(b, MSGPARAM_CameraPropertyType, "Aperture") &&
         msgbuilder_add_cstr(b, MSGPARAM_CameraPropertyValue, value) &&
         msgbuilder_add_bool(b, MSGPARAM_CameraPropertyIsWriteable, true) &&
         msgbuilder_add_astr(b, MSGPARAM_CameraPropertyRange, range) && msgbuilder_end(b, nullptr) &&
         msgbuilder_begin(b, MSGPARAM_CameraPropertyInfo, MSGDATATYPE_Object) &&
         msgbuilder_add_cstr(b, MSGPARAM_CameraPropertyType, "NoSuchProperty") &&
         msgbuilder_add_cstr(b, MSGPARAM_CameraPropertyValue, "x") && msgbuilder_end(b, nullptr) &&
         msgbuilder_end(b, nullptr);
}

struct PhotoValues {
  const char* key = "p1";
  const char* location = "Camera";
  const char* format = "JPEG";
  const char* name = nullptr;
  const char* backup = nullptr;
  const char* node = nullptr;  // the sender's own photo
  uint32_t seq = 41, batch = 7;
};

bool photo_values(msgbuilder_t& b, const PhotoValues& v) {
  bool ok = msgbuilder_add_cstr(b, MSGPARAM_PhotoSelection, "Single") && msgbuilder_add_cstr(b, MSGPARAM_PhotoKey, v.key) &&
            msgbuilder_add_cstr(b, MSGPARAM_CameraKey, "Canon|EOS R|S1") &&
            msgbuilder_add_cstr(b, MSGPARAM_PhotoLocation, v.location) &&
            msgbuilder_add_cstr(b, MSGPARAM_PhotoFormat, v.format) &&
            msgbuilder_add_u32(b, MSGPARAM_PhotoSequenceNum, v.seq) && msgbuilder_add_u32(b, MSGPARAM_PhotoBatchNum, v.batch);
  if (ok && v.name != nullptr) ok = msgbuilder_add_cstr(b, MSGPARAM_PhotoName, v.name);
  if (ok && v.backup != nullptr) ok = msgbuilder_add_cstr(b, MSGPARAM_PhotoBackupStatus, v.backup);
  if (ok && v.node != nullptr) ok = msgbuilder_add_cstr(b, GRIDPARAM_NodeKey, v.node);
  return ok;
}

class GridEventTest : public GridTest {
 protected:
  void SetUp() override {
    GridTest::SetUp();
    open();
    api_ptr_ = std::make_unique<ob_test::RecordingNode>();
    api_node_ = relay(api());
    msgnode_subscribe(api().node, msgnode_id(grid_->node_relayevent));
  }
  void TearDown() override {
    msgnode_unsubscribe(api().node, msgnode_id(grid_->node_relayevent));
    api_ptr_.reset();
    GridTest::TearDown();
  }
  // Events the API (the relay) heard from the grid, node announcements aside.
  std::vector<uint16_t> relayed() const {
    std::vector<uint16_t> out;
    for (const auto& s : api_ptr_->seen)
      if (s.header.msg_type == MSGTYPE_Event && s.header.msg_id != GRIDMSG_NodeUpdated)
        out.push_back(static_cast<uint16_t>(s.header.msg_id));
    return out;
  }
  ob_test::RecordingNode& api() { return *api_ptr_; }
  std::unique_ptr<ob_test::RecordingNode> api_ptr_;
  gridnode_t* api_node_ = nullptr;
};

TEST_F(GridEventTest, CameraFromTheCameraThreadIsStoredOnceAndRelayed) {
  FakeThread& thread = attach_local(grid_local_node(*grid_));
  for (int i = 0; i < 2; ++i)
    thread.emit(GRIDMSG_CameraUpdated, [](msgbuilder_t& b) { return camera_values(b, "Canon|EOS R|S1", "Ready", "f/4"); });
  pump();
  EXPECT_EQ(query("SELECT c.status, c.batch_num, c.serial_number, c.node_id, m.make, m.model, md.name "
                  "FROM cameras c JOIN camera_models m ON c.camera_model_id = m.id "
                  "JOIN camera_metadata md ON md.camera_id = c.id WHERE c.uuid = 'Canon|EOS R|S1'"),
            "Ready|4|S1|" + std::to_string(grid_local_node_id(*grid_)) + "|Canon|EOS R|EOS R");
  EXPECT_EQ(query("SELECT group_concat(property_type || '=' || value, ',') FROM camera_properties"), "Aperture=f/4");
  // The second, identical record wrote and announced nothing.
  EXPECT_EQ(relayed(), std::vector<uint16_t>{GRIDMSG_CameraUpdated});
  grid_update(*grid_);
  EXPECT_EQ(grid_->summary.cameras_connected, 1);
}

// The camera thread stores a camera's model, serial number and first name
// when it opens it, before its first record reaches the grid: the event that
// tells the other computers of the camera must carry them all the same, as
// they store a camera only with its model.
TEST_F(GridEventTest, CameraFoundHereReachesThePeersWithItsModel) {
  {
    ob::DbTransaction tr = db().beginTransaction();
    const ob::CameraModelId model = db().insertCameraModelByName(tr, String("Canon"), String("EOS R"));
    const ob::CameraId camera = db().insertOrIgnoreCamera(tr, model, String("Canon|EOS R|S1"), String("S1"));
    db().insertOrIgnoreCameraMetadata(tr, camera, String("EOS R"));
    ASSERT_TRUE(tr.commit());
  }
  std::vector<std::string> told;
  api().on = [&](msgnode_t&, const msg_t* m) {
    if (msg_type(m) != MSGTYPE_Event || msg_id(m) != GRIDMSG_CameraUpdated) return;
    String make, model, serial;
    msgdata_find_str(msg_data(m), nullptr, MSGPARAM_CameraMake, make);
    msgdata_find_str(msg_data(m), nullptr, MSGPARAM_CameraModel, model);
    msgdata_find_str(msg_data(m), nullptr, MSGPARAM_CameraSerialNumber, serial);
    told.push_back(std::string(make.c_str()) + "|" + model.c_str() + "|" + serial.c_str());
  };
  FakeThread& thread = attach_local(grid_local_node(*grid_));
  thread.emit(GRIDMSG_CameraUpdated, [](msgbuilder_t& b) { return camera_values(b, "Canon|EOS R|S1", "Ready", "f/4"); });
  pump();
  EXPECT_EQ(told, std::vector<std::string>{"Canon|EOS R|S1"});
}

TEST_F(GridEventTest, LostCameraLeavesItsNodeWithItsPhotos) {
  FakeThread& thread = attach_local(grid_local_node(*grid_));
  thread.emit(GRIDMSG_CameraUpdated, [](msgbuilder_t& b) { return camera_values(b, "Canon|EOS R|S1", "Ready", "f/4"); });
  PhotoValues v;
  thread.emit(GRIDMSG_PhotoUpdated, [&](msgbuilder_t& b) { return photo_values(b, v); });
  pump();
  ASSERT_EQ(db().findPhotoByUuid(String("p1")).node_id.value, grid_local_node_id(*grid_));
  thread.emit(GRIDMSG_CameraUpdated, [](msgbuilder_t& b) { return camera_values(b, "Canon|EOS R|S1", "Lost", "f/4"); });
  pump();
  EXPECT_EQ(query("SELECT status FROM cameras"), "Lost");
  EXPECT_FALSE(db().findCameraByKey(String("Canon|EOS R|S1")).node_id.isValid());
  EXPECT_FALSE(db().findPhotoByUuid(String("p1")).node_id.isValid());
}

TEST_F(GridEventTest, NewPhotoRaisesNumbersAndTellsListenersOnce) {
  struct Calls {
    std::vector<int64_t> taken, saved;
  } calls;
  gridlistener_t l;
  l.userctx = &calls;
  l.on_photo_taken = [](void* c, int64_t id) { static_cast<Calls*>(c)->taken.push_back(id); };
  l.on_photo_saved = [](void* c, int64_t id) { static_cast<Calls*>(c)->saved.push_back(id); };
  grid_add_listener(*grid_, &l);
  FakeThread& thread = attach_local(grid_local_node(*grid_));
  PhotoValues v;
  thread.emit(GRIDMSG_PhotoUpdated, [&](msgbuilder_t& b) { return photo_values(b, v); });
  thread.emit(GRIDMSG_PhotoUpdated, [&](msgbuilder_t& b) { return photo_values(b, v); });
  pump();
  EXPECT_EQ(grid_sequence_num(*grid_), 42u);
  EXPECT_EQ(grid_batch_num(*grid_), 8u);
  ASSERT_EQ(calls.taken.size(), 1u);
  EXPECT_TRUE(calls.saved.empty());
  v.location = "Local Disk";
  v.seq = 1;  // a later record of the same photo moves no number
  for (int i = 0; i < 2; ++i) thread.emit(GRIDMSG_PhotoUpdated, [&](msgbuilder_t& b) { return photo_values(b, v); });
  pump();
  EXPECT_EQ(grid_sequence_num(*grid_), 42u);
  EXPECT_EQ(calls.saved, calls.taken);  // saved once
  EXPECT_EQ(query("SELECT is_saved, location FROM photos"), "1|Local Disk");
  grid_remove_listener(*grid_, &l);
}

TEST_F(GridEventTest, PeerPhotoKeepsLocalNameBackupStatusAndFeedsTransfers) {
  grid_->options.transfer_mode = NETWORKTRANSFERMODE_JPEG;
  std::vector<Words> sent;
  gridnode_t* peer = ready_peer("10.0.0.2", sent);
  PhotoValues raw;
  raw.format = "Raw";
  raw.name = "theirs.cr3";
  raw.node = "10.0.0.2";
  from_peer(peer, build(GRIDMSG_PhotoUpdated, MSGTYPE_Event, [&](msgbuilder_t& b) { return photo_values(b, raw); }));
  EXPECT_TRUE(grid_->transfers.empty());
  EXPECT_EQ(query("SELECT name, format FROM photos"), "|Raw");
  exec("UPDATE photos SET backup_status = 'Complete';");
  PhotoValues jpeg;
  jpeg.backup = "None";  // never undoes a finished backup here
  jpeg.node = "10.0.0.2";
  from_peer(peer, build(GRIDMSG_PhotoUpdated, MSGTYPE_Event, [&](msgbuilder_t& b) { return photo_values(b, jpeg); }));
  ASSERT_EQ(grid_->transfers.size(), 1u);
  EXPECT_EQ(query("SELECT backup_status, format, node_id FROM photos"),
            "Complete|JPEG|" + std::to_string(peer->nodeId));
  exec("UPDATE photos SET backup_status = 'Failed';");
  from_peer(peer, build(GRIDMSG_PhotoUpdated, MSGTYPE_Event, [&](msgbuilder_t& b) { return photo_values(b, jpeg); }));
  EXPECT_EQ(query("SELECT backup_status FROM photos"), "None");
  // A peer's event goes back to the relay only, never to the network.
  for (uint16_t id : ids_of(sent, MSGTYPE_Event)) EXPECT_NE(id, GRIDMSG_PhotoUpdated);
}

TEST_F(GridEventTest, OneLiveviewFramePerCameraAndTickReachesConsumersOnly) {
  const int64_t cam = camera("Canon|EOS R|S1", "Ready", grid_local_node_id(*grid_));
  FakeThread& thread = attach_local(grid_local_node(*grid_));
  std::vector<Words> to_plain, to_consumer;
  gridnode_t* plain = ready_peer("10.0.0.2", to_plain);
  grid_add_network_node(*grid_, String("10.0.0.3"), true);
  exec("UPDATE nodes SET is_liveview_consumer = 1 WHERE address = '10.0.0.3';");
  gridnode_t* consumer = ready_peer("10.0.0.3", to_consumer);
  ASSERT_NE(consumer, nullptr);
  auto frame = [](msgbuilder_t& b) {
    buffer_t jpeg;
    buffer_init_reference(jpeg, "JPEGDATA", 8);
    const bool ok = msgbuilder_add_cstr(b, MSGPARAM_CameraSelection, "Single") &&
                    msgbuilder_add_cstr(b, MSGPARAM_CameraKey, "Canon|EOS R|S1") &&
                    msgbuilder_add_raw(b, MSGPARAM_CameraLiveviewImage, jpeg);
    buffer_free(jpeg);
    return ok;
  };
  grid_update(*grid_);
  to_plain.clear();
  to_consumer.clear();
  api().seen.clear();
  thread.emit(GRIDMSG_LiveviewUpdated, frame);
  thread.emit(GRIDMSG_LiveviewUpdated, frame);
  pump();
  EXPECT_EQ(relayed(), std::vector<uint16_t>{GRIDMSG_LiveviewUpdated});
  EXPECT_EQ(ids_of(to_consumer, MSGTYPE_Event), std::vector<uint16_t>{GRIDMSG_LiveviewUpdated});
  EXPECT_TRUE(ids_of(to_plain, MSGTYPE_Event).empty());
  ASSERT_EQ(grid_->liveview_slots.count(cam), 1u);
  EXPECT_EQ(buffer_num_bytes(grid_->liveview_slots[cam]->frame), 8u);
  // From a peer: kept and relayed, not sent back out to the network.
  grid_update(*grid_);
  to_consumer.clear();
  api().seen.clear();
  from_peer(plain, build(GRIDMSG_LiveviewUpdated, MSGTYPE_Event, frame));
  pump();
  EXPECT_EQ(relayed(), std::vector<uint16_t>{GRIDMSG_LiveviewUpdated});
  EXPECT_TRUE(to_consumer.empty());
  // A frame that does not decode is reported and gives no picture.
  ob_test::LogCapture log;
  Version stamp;
  EXPECT_EQ(grid_liveview_frame(*grid_, cam, stamp), nullptr);
  EXPECT_EQ(grid_liveview_frame(*grid_, cam, stamp), nullptr);
  int reported = 0;
  for (const std::string& m : log.messages()) reported += m.find("failed to decode live view frame") != std::string::npos;
  EXPECT_EQ(reported, 1);  // the bad frame is not decoded again
}

TEST_F(GridEventTest, NodeRecordsFollowTheModeRule) {
  std::vector<Words> sent;
  gridnode_t* peer = ready_peer("10.0.0.2", sent);
  auto node_event = [](const char* key, const char* mode, const char* name) {
    return build(GRIDMSG_NodeUpdated, MSGTYPE_Event, [=](msgbuilder_t& b) {
      return msgbuilder_add_cstr(b, GRIDPARAM_NodeSelection, "Single") && msgbuilder_add_cstr(b, GRIDPARAM_NodeKey, key) &&
             msgbuilder_add_cstr(b, GRIDPARAM_NodeNetworkMode, mode) && msgbuilder_add_cstr(b, GRIDPARAM_NodeName, name);
    });
  };
  from_peer(peer, node_event("10.0.0.7", "Slave", "seven"));  // P2P does not take a Slave it does not know
  EXPECT_EQ(query("SELECT COUNT(*) FROM nodes WHERE address = '10.0.0.7'"), "0");
  from_peer(peer, node_event("10.0.0.8", "Master", "eight"));
  EXPECT_EQ(query("SELECT name, network_mode, is_network FROM nodes WHERE address = '10.0.0.8'"), "eight|Master|1");
  from_peer(peer, node_event("10.0.0.8", "Slave", "eight again"));  // known: updated
  EXPECT_EQ(query("SELECT name, network_mode FROM nodes WHERE address = '10.0.0.8'"), "eight again|Slave");
}

TEST_F(GridEventTest, CustomTextFromTheNetworkGoesToTheRelayOnly) {
  std::vector<Words> sent;
  gridnode_t* peer = ready_peer("10.0.0.2", sent);
  FakeThread& thread = attach_local(grid_local_node(*grid_));
  auto text = [](msgbuilder_t& b) { return msgbuilder_add_cstr(b, GRIDPARAM_CustomText, "hello"); };
  from_peer(peer, build(GRIDMSG_RelayCustomText, MSGTYPE_Event, text));
  EXPECT_TRUE(ids_of(sent, MSGTYPE_Event).empty());
  thread.emit(GRIDMSG_RelayCustomText, text);
  pump();
  EXPECT_EQ(ids_of(sent, MSGTYPE_Event), std::vector<uint16_t>{GRIDMSG_RelayCustomText});
  EXPECT_EQ(relayed(), (std::vector<uint16_t>{GRIDMSG_RelayCustomText, GRIDMSG_RelayCustomText}));
}

TEST_F(GridEventTest, OptionsGoToTheNodesAndTheLocalRow) {
  FakeThread& thread = attach_local(grid_local_node(*grid_));
  std::vector<Words> sent;
  gridnode_t* peer = ready_peer("10.0.0.2", sent);
  std::vector<int> told;
  gridlistener_t l;
  l.userctx = &told;
  l.on_options_updated = [](void* c, const gridoptions_t&) { static_cast<std::vector<int>*>(c)->push_back(1); };
  grid_add_listener(*grid_, &l);
  struct Case {
    uint8_t mode;
    bool peer_gets_options;
  } cases[] = {{GRIDNETWORKMODE_P2P, false}, {GRIDNETWORKMODE_Master, true}};
  ob_test::TempHome home;  // the tick makes the download folder: keep it in the test's own home
  const std::string download = home.path() + "/no/such/folder";
  for (const Case& c : cases) {
    sent.clear();
    gridoptions_t options;
    options.application_name = "studio";
    options.download_path = download.c_str();
    options.liveview_consumer = true;
    options.network_mode = c.mode;
    grid_update(*grid_);  // counts the peer
    grid_set_options(*grid_, options);
    pump();
    EXPECT_EQ(query("SELECT name, is_liveview_consumer, network_mode FROM nodes WHERE address = 'local'"),
              std::string("studio|1|") + NetworkMode_to_string(c.mode).cstr);
    const std::vector<uint16_t> requests = ids_of(sent, MSGTYPE_Request);
    EXPECT_EQ(std::count(requests.begin(), requests.end(), GRIDMSG_SetOptions), c.peer_gets_options ? 1 : 0);
  }
  EXPECT_EQ(thread.requests(), (std::vector<uint16_t>{GRIDMSG_SetOptions, GRIDMSG_SetOptions}));
  EXPECT_TRUE(told.empty());  // set here: the listeners are not told
  // Options received in a synchronisation from a Master are taken and the
  // listeners told.
  Words reply = build(GRIDMSG_Synchronise, MSGTYPE_Reply, [](msgbuilder_t& b) {
    return msgbuilder_add_cstr(b, GRIDPARAM_NetworkMode, "Master") &&
           msgbuilder_begin(b, MSGPARAM_OptionsInfo, MSGDATATYPE_Object) &&
           msgbuilder_add_cstr(b, MSGPARAM_FilenameExpression, "X_[S]") && msgbuilder_end(b, nullptr);
  });
  from_peer(peer, reply);
  EXPECT_STREQ(grid_->options.filename_expression.c_str(), "X_[S]");
  EXPECT_EQ(told, std::vector<int>{1});
  grid_remove_listener(*grid_, &l);
  array_clear(peer->pending_requests);
}

TEST_F(GridEventTest, KnownCameraWithoutMetadataGetsItsRowFromAPeer) {
  std::vector<Words> sent;
  gridnode_t* peer = ready_peer("10.0.0.2", sent);
  exec("INSERT INTO camera_models (make, model) VALUES ('Canon', 'EOS R');"
       "INSERT INTO cameras (camera_model_id, uuid, serial_number, status) VALUES (1, 'Canon|EOS R|S1', 'S1', "
       "'Disconnected');");
  ob_test::LogCapture log;
  from_peer(peer, build(GRIDMSG_CameraUpdated, MSGTYPE_Event, [](msgbuilder_t& b) {
              return camera_values(b, "Canon|EOS R|S1", "Ready", "f/4") &&
                     msgbuilder_add_cstr(b, GRIDPARAM_NodeKey, "10.0.0.2");
            }));
  EXPECT_TRUE(log.asserts().empty());
  EXPECT_EQ(query("SELECT c.status, c.node_id, md.name FROM cameras c JOIN camera_metadata md ON md.camera_id = c.id"),
            "Ready|" + std::to_string(peer->nodeId) + "|EOS R");
}

// --- records -----------------------------------------------------------------------

TEST_F(GridTest, CameraRecordRoundTripsAndCarriesOnlyItsGroups) {
  open();
  const int64_t cam = camera("Make|Model|s", "Ready", 0);
  exec("INSERT INTO camera_metadata (camera_id, name, orientation) VALUES (" + std::to_string(cam) +
       ", 'left', 'Rotate90');");
  Words status = build(GRIDMSG_CameraUpdated, MSGTYPE_Event,
                       [&](msgbuilder_t& b) { return grid_write_camera(b, cam, CAMERAUPDATEFLAG_Status, 0, 0); });
  uint32_t count = 0;
  for (const msgdata_t* c = msgdata_next(msg_data(as_msg(status)), nullptr); c != nullptr;
       c = msgdata_next(msg_data(as_msg(status)), c))
    ++count;
  EXPECT_EQ(count, 2u + 8u);  // selection, key and the eight status values
  // Every group read back into an empty record reports exactly the groups written.
  const uint32_t flags = CAMERAUPDATEFLAG_Metadata | CAMERAUPDATEFLAG_DeviceInfo | CAMERAUPDATEFLAG_Status;
  Words full = build(GRIDMSG_CameraUpdated, MSGTYPE_Event,
                     [&](msgbuilder_t& b) { return grid_write_camera(b, cam, flags, 0, 0); });
  ob::CameraRecord c;
  ob::CameraModelRecord m;
  ob::CameraMetadataRecord md;
  std::vector<ob::CameraPropertyRecord> props;
  uint32_t got = 0, vm = 0, rm = 0;
  EXPECT_TRUE(grid_read_camera(*grid_, c, m, md, props, msg_data(as_msg(full)), got, vm, rm));
  EXPECT_EQ(got, flags);
  EXPECT_STREQ(md.name.c_str(), "left");
  EXPECT_EQ(md.orientation, ORIENTATION_Rotate90);
  EXPECT_EQ(c.status, CAMERASTATUS_Ready);
  // Read again into the rows it came from: nothing changed.
  ob::CameraRecord stored = db().getCamera(ob::CameraId(cam));
  ob::CameraModelRecord smodel = db().getCameraModel(stored.camera_model_id);
  ob::CameraMetadataRecord smeta = db().findCameraMetadataByCameraId(stored.id);
  props.clear();
  EXPECT_FALSE(grid_read_camera(*grid_, stored, smodel, smeta, props, msg_data(as_msg(full)), got, vm, rm));
}

TEST_F(GridTest, PhotoRecordLeavesOutEmptyOptionalValues) {
  open();
  ob::PhotoRecord p;
  p.uuid = "u";
  p.location = PHOTOLOCATION_Camera;
  p.backup_status = static_cast<BackupStatus>(9);
  Words w = build(GRIDMSG_PhotoUpdated, MSGTYPE_Event, [&](msgbuilder_t& b) { return grid_write_photo(*grid_, b, p); });
  const msgdata_t* root = msg_data(as_msg(w));
  uint16_t last = 0;
  for (const msgdata_t* c = msgdata_next(root, nullptr); c != nullptr; c = msgdata_next(root, c)) last = msgdata_field(c);
  EXPECT_EQ(last, MSGPARAM_PhotoPersistentID);
  for (uint16_t id : {MSGPARAM_PhotoName, MSGPARAM_PhotoFilename, MSGPARAM_PhotoHash, MSGPARAM_PhotoBarcode,
                      MSGPARAM_PhotoIsScanned, MSGPARAM_PhotoBackupStatus})
    EXPECT_EQ(msgdata_find(root, nullptr, id), nullptr) << id;
  // A format of "Unknown" leaves the stored one.
  ob::PhotoRecord q;
  q.format = IMAGEFORMAT_JPEG;
  Words unknown = build(GRIDMSG_PhotoUpdated, MSGTYPE_Event,
                        [](msgbuilder_t& b) { return msgbuilder_add_cstr(b, MSGPARAM_PhotoFormat, "Unknown"); });
  EXPECT_FALSE(grid_read_photo(*grid_, q, msg_data(as_msg(unknown)), true));
  EXPECT_EQ(q.format, IMAGEFORMAT_JPEG);
}

TEST_F(GridTest, LiveviewPictureIsDecodedOncePerFrameIntoAlternateImages) {
  open();
  const int64_t cam = camera("K|M|1", "Ready", grid_local_node_id(*grid_));
  buffer_t first = grey_jpeg(16, 16), second = grey_jpeg(32, 32);
  Version stamp;
  EXPECT_EQ(grid_liveview_frame(*grid_, cam, stamp), nullptr);  // nothing received yet
  grid_store_liveview_frame(*grid_, cam, first);
  const image_t* a = grid_liveview_frame(*grid_, cam, stamp);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->pixels.format.width, 16u);
  // No new frame: the same picture, not decoded again.
  image_clear(const_cast<image_t&>(*a));
  EXPECT_EQ(grid_liveview_frame(*grid_, cam, stamp), a);
  EXPECT_EQ(a->pixels.format.width, 0u);
  grid_store_liveview_frame(*grid_, cam, second);  // same tick: dropped
  EXPECT_EQ(grid_liveview_frame(*grid_, cam, stamp), a);
  grid_liveview_tick(*grid_);
  grid_store_liveview_frame(*grid_, cam, second);
  const image_t* b = grid_liveview_frame(*grid_, cam, stamp);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(b, a);  // the other image; the one shown stays untouched
  EXPECT_EQ(b->pixels.format.width, 32u);
  EXPECT_FALSE(version_differs(stamp, grid_->liveview_slots[cam]->received));
  buffer_free(first);
  buffer_free(second);
}

// A caller asks for the least picture it needs: the frame is decoded at the
// smallest of libjpeg's scalings giving it, never smaller than asked unless
// the frame itself is.
TEST_F(GridTest, LiveviewFrameIsDecodedAtTheLeastSizeAsked) {
  open();
  const int64_t cam = camera("K|M|1", "Ready", grid_local_node_id(*grid_));
  struct Case {
    uint32_t frameW, frameH, askW, askH, w, h;
  } cases[] = {
      {640, 424, 0, 0, 640, 424},     {640, 424, 75, 0, 80, 53},     {640, 424, 80, 53, 80, 53},
      {640, 424, 81, 0, 160, 106},    {640, 424, 0, 54, 160, 106},   {640, 424, 200, 100, 320, 212},
      {640, 424, 320, 213, 640, 424}, {640, 424, 1000, 1000, 640, 424},
      // Odd sizes round up at every scaling.
      {641, 425, 1, 1, 81, 54},       {641, 425, 81, 54, 81, 54},    {641, 425, 82, 0, 161, 107},
      {641, 425, 161, 107, 161, 107}, {641, 425, 0, 214, 641, 425},  {641, 425, 0, 0, 641, 425},
  };
  for (const Case& c : cases) {
    grid_liveview_tick(*grid_);
    buffer_t jpeg = grey_jpeg(c.frameW, c.frameH);
    grid_store_liveview_frame(*grid_, cam, jpeg);
    buffer_free(jpeg);
    Version stamp;
    const image_t* picture = grid_liveview_frame(*grid_, cam, stamp, c.askW, c.askH);
    ASSERT_NE(picture, nullptr) << c.askW << "x" << c.askH;
    EXPECT_EQ(picture->pixels.format.width, c.w) << c.frameW << " ask " << c.askW << "x" << c.askH;
    EXPECT_EQ(picture->pixels.format.height, c.h) << c.frameW << " ask " << c.askW << "x" << c.askH;
  }
}

// A later caller of the same frame wanting more gets it decoded again, larger,
// under the same stamp and without touching the picture handed out before;
// smaller asks then keep the larger picture, and the next frame starts small
// again.
TEST_F(GridTest, LiveviewFrameGrowsForALargerAskAndShrinksWithTheNextFrame) {
  open();
  const int64_t cam = camera("K|M|1", "Ready", grid_local_node_id(*grid_));
  buffer_t jpeg = grey_jpeg(640, 424);
  grid_store_liveview_frame(*grid_, cam, jpeg);
  Version first;
  const image_t* small = grid_liveview_frame(*grid_, cam, first, 75, 0);
  ASSERT_NE(small, nullptr);
  EXPECT_EQ(small->pixels.format.width, 80u);
  Version stamp;
  EXPECT_EQ(grid_liveview_frame(*grid_, cam, stamp, 80, 53), small);  // covered: not decoded again
  const image_t* full = grid_liveview_frame(*grid_, cam, stamp);
  ASSERT_NE(full, nullptr);
  EXPECT_NE(full, small);
  EXPECT_EQ(full->pixels.format.width, 640u);
  EXPECT_EQ(small->pixels.format.width, 80u);  // the picture handed out before stays
  EXPECT_FALSE(version_differs(stamp, first));  // no new frame
  for (uint32_t ask : {75u, 320u, 0u}) {
    EXPECT_EQ(grid_liveview_frame(*grid_, cam, stamp, ask, 0), full) << ask;
    EXPECT_FALSE(version_differs(stamp, first)) << ask;
  }
  grid_liveview_tick(*grid_);
  grid_store_liveview_frame(*grid_, cam, jpeg);
  const image_t* next = grid_liveview_frame(*grid_, cam, stamp, 75, 0);
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->pixels.format.width, 80u);
  EXPECT_TRUE(version_differs(stamp, first));
  buffer_free(jpeg);
}

// A frame that does not decode is reported once, whatever later callers ask;
// they keep getting the last good picture.
TEST_F(GridTest, CorruptLiveviewFrameIsReportedOnceForAnyAsk) {
  open();
  const int64_t cam = camera("K|M|1", "Ready", grid_local_node_id(*grid_));
  ob_test::LogCapture log;
  auto reported = [&] {
    int n = 0;
    for (const std::string& m : log.messages()) n += m.find("failed to decode live view frame") != std::string::npos;
    return n;
  };
  buffer_t bad;
  buffer_init(bad);
  const uint8_t junk[] = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0x00, 0x01, 0x02, 0x03};
  buffer_append(bad, junk, sizeof(junk));
  Version stamp;
  grid_store_liveview_frame(*grid_, cam, bad);
  EXPECT_EQ(grid_liveview_frame(*grid_, cam, stamp, 75, 0), nullptr);
  EXPECT_EQ(grid_liveview_frame(*grid_, cam, stamp), nullptr);
  EXPECT_EQ(reported(), 1);
  // After a good frame shown small, a bad one: null once, then the kept
  // picture for small and full asks alike, with no decode tried again.
  buffer_t good = grey_jpeg(640, 424);
  grid_liveview_tick(*grid_);
  grid_store_liveview_frame(*grid_, cam, good);
  const image_t* shown = grid_liveview_frame(*grid_, cam, stamp, 75, 0);
  ASSERT_NE(shown, nullptr);
  grid_liveview_tick(*grid_);
  grid_store_liveview_frame(*grid_, cam, bad);
  EXPECT_EQ(grid_liveview_frame(*grid_, cam, stamp, 75, 0), nullptr);
  EXPECT_EQ(reported(), 2);
  for (uint32_t ask : {75u, 0u}) EXPECT_EQ(grid_liveview_frame(*grid_, cam, stamp, ask, 0), shown) << ask;
  EXPECT_EQ(reported(), 2);
  buffer_free(good);
  buffer_free(bad);
}

TEST_F(GridTest, MemoryRowMovesOnlyBeyond64KiB) {
  struct Case {
    uint64_t stored, now;
    bool changed;
  } cases[] = {{100000, 165536, false}, {100000, 165537, true}, {165536, 100000, false}, {165537, 100000, true},
               {0, 0, false}};
  for (const Case& c : cases) EXPECT_EQ(grid_memory_changed(c.stored, c.now), c.changed) << c.stored << " " << c.now;
  open();
  const std::string local = std::to_string(grid_local_node_id(*grid_));
  exec("UPDATE nodes SET mem_usage = 1 WHERE id = " + local + ";");
  grid_update(*grid_);
  const std::string measured = query("SELECT mem_usage FROM nodes WHERE id = " + local);
  EXPECT_NE(measured, "1");
  // Close to the measured use: left alone at the next sample.
  exec("UPDATE nodes SET mem_usage = " + std::to_string(std::stoull(measured) + 1000) + " WHERE id = " + local + ";");
  clock_->advance(1, TIMEUNIT_Seconds);
  grid_update(*grid_);
  EXPECT_EQ(query("SELECT mem_usage FROM nodes WHERE id = " + local), std::to_string(std::stoull(measured) + 1000));
}

}  // namespace

// A frame decoded on another thread: while it is out, callers get the
// camera's previous picture (unless too small for them) and nobody takes the
// frame again; the picture it brings back becomes current only over an older
// one, so a decode that comes back late never hides a newer picture.
TEST_F(GridTest, LiveviewFrameDecodedElsewhereNeverHidesANewerPicture) {
  open();
  const int64_t cam = camera("K|M|1", "Ready", grid_local_node_id(*grid_));
  // Told apart by their heights; asked 64 wide, each is decoded whole.
  buffer_t jpegs[] = {grey_jpeg(64, 16), grey_jpeg(64, 24), grey_jpeg(64, 32), grey_jpeg(64, 40)};
  auto store = [&](int i) {
    grid_liveview_tick(*grid_);
    grid_store_liveview_frame(*grid_, cam, jpegs[i]);
  };
  auto shownHeight = [&](uint32_t ask) {
    Version stamp;
    const image_t* picture = grid_liveview_frame(*grid_, cam, stamp, ask, 0);
    return picture != nullptr ? picture->pixels.format.height : 0u;
  };
  gridliveviewjob_t job, late;
  gridliveviewjob_init(job);
  gridliveviewjob_init(late);
  EXPECT_FALSE(grid_liveview_take(*grid_, cam, 64, 0, job));  // nothing stored yet
  store(0);
  EXPECT_EQ(shownHeight(64), 16u);
  EXPECT_FALSE(grid_liveview_take(*grid_, cam, 64, 0, job));  // already decoded

  store(1);
  ASSERT_TRUE(grid_liveview_take(*grid_, cam, 64, 0, job));
  EXPECT_FALSE(grid_liveview_take(*grid_, cam, 64, 0, late));  // out once
  EXPECT_EQ(shownHeight(64), 16u);  // the previous picture meanwhile
  EXPECT_TRUE(gridliveviewjob_decode(job));
  EXPECT_TRUE(grid_liveview_give(*grid_, job));
  EXPECT_EQ(shownHeight(64), 24u);
  EXPECT_FALSE(grid_liveview_give(*grid_, job));  // emptied: given once

  // Out, then overtaken: a newer frame taken and given first, or the same
  // frame decoded here for a caller the previous picture is too small for.
  store(2);
  ASSERT_TRUE(grid_liveview_take(*grid_, cam, 64, 0, late));
  store(3);
  ASSERT_TRUE(grid_liveview_take(*grid_, cam, 64, 0, job));
  ASSERT_TRUE(gridliveviewjob_decode(job) && gridliveviewjob_decode(late));
  EXPECT_TRUE(grid_liveview_give(*grid_, job));
  EXPECT_FALSE(grid_liveview_give(*grid_, late));
  EXPECT_EQ(shownHeight(64), 40u);
  store(1);
  ASSERT_TRUE(grid_liveview_take(*grid_, cam, 64, 0, late));
  EXPECT_EQ(shownHeight(64), 40u);
  EXPECT_EQ(shownHeight(100), 24u);  // too small: decoded here, at once
  ASSERT_TRUE(gridliveviewjob_decode(late));
  EXPECT_FALSE(grid_liveview_give(*grid_, late));
  EXPECT_EQ(shownHeight(64), 24u);

  // A frame that does not decode: the last picture stays, not tried again.
  buffer_t bad;
  buffer_init_reference(bad, "not a jpeg", 10);
  grid_liveview_tick(*grid_);
  grid_store_liveview_frame(*grid_, cam, bad);
  ASSERT_TRUE(grid_liveview_take(*grid_, cam, 64, 0, job));
  {
    ob_test::LogCapture log;
    EXPECT_FALSE(gridliveviewjob_decode(job));
    EXPECT_TRUE(log.has("failed to decode live view frame"));
  }
  EXPECT_FALSE(grid_liveview_give(*grid_, job));
  EXPECT_EQ(shownHeight(64), 24u);
  EXPECT_FALSE(grid_liveview_take(*grid_, cam, 64, 0, job));
  EXPECT_EQ(grid_liveview_pending(*grid_, cam, 64, 0), nullptr);
  gridliveviewjob_free(job);
  gridliveviewjob_free(late);
  for (buffer_t& b : jpegs) buffer_free(b);
}
