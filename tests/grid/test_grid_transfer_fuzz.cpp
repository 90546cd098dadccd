// Seeded fuzz of the transfer and backup wire as a peer may speak it: chunk
// requests and replies with arbitrary offsets, sizes, data and keys (some of
// photos being pulled right now), Backup and CancelBackup with any selection.
// Nothing may crash, nothing may be written outside the download folder, and
// afterwards a real transfer and a served chunk still work.
#include "grid_transfer_fixture.h"
#include "ob_test/log_capture.h"
#include "ob_test/seeded_random.h"

namespace {

using namespace grid_test;

// Two phases share one grid and one log capture. In the first, each round builds one random
// message from the peer and feeds it in while pulls of peer photos are queued again at intervals;
// the pulls are then cancelled and the folders checked. The second phase uses that same grid for
// one full pull and one served chunk, so state damaged by the random messages would show there.
TEST_F(GridTransferTest, SeededPeerTransferMessagesNeitherCrashNorWriteOutside) {
  grid_->options.transfer_size = 64;
  grid_->options.transfer_mode = NETWORKTRANSFERMODE_All;
  const std::string mine = pattern(300, 11);
  write_bytes(download_ + "/MINE.jpg", mine);
  photo("mine", grid_local_node_id(*grid_), "Local Disk", true, "MINE.jpg", download_ + "/MINE.jpg");
  // The names try to leave the download folder by climbing, by being only dots and by an absolute
  // path; the plain ones give pulls that can proceed normally.
  const char* names[] = {"F0.jpg", "../F1.jpg", "sub/F2.mp4", "..", "/abs/F4.jpg", "F5.jpg"};
  std::vector<std::string> keys = {"mine", "none", ""};
  for (int i = 0; i < 6; ++i) {
    keys.push_back("f" + std::to_string(i));
    peer_photo(keys.back().c_str(), names[i], pattern(200, i), i != 2);
  }
  const char* selections[] = {"Single", "All", "Multiple", "", "Bogus"};
  ob_test::SeededRandom r(0x7866u);
  ob_test::LogCapture log;
  for (int i = 0; i < 1200; ++i) {
    if (i % 40 == 0) {
      // Indexes 3 to 8 are the peer's photos f0 to f5; the first three keys are the local photo,
      // an unknown one and the empty key.
      for (int k = 3; k < 9; ++k) grid_queue_transfer(*grid_, db().findPhotoIdByUuid(String(keys[k].c_str())).value);
      grid_update(*grid_);
    }
    const uint16_t ids[] = {GRIDMSG_TransferPhoto, GRIDMSG_Backup, GRIDMSG_CancelBackup};
    const uint16_t id = ids[r.below(3)];
    const uint8_t type = r.below(2) == 0 ? MSGTYPE_Request : MSGTYPE_Reply;
    const std::string data = pattern(r.below(4) == 0 ? 0 : r.below(260), r.next());
    const std::string& key = keys[r.below(static_cast<uint32_t>(keys.size()))];
    Words w = build(id, type, [&](msgbuilder_t& b) {
      bool ok = true;
      if (r.below(8) != 0) ok = ok && msgbuilder_add_cstr(b, MSGPARAM_PhotoSelection, selections[r.below(5)]);
      if (r.below(8) != 0) ok = ok && msgbuilder_add_cstr(b, MSGPARAM_PhotoKey, key.c_str());
      if (r.below(6) != 0) {
        // Two times in three the offset is 0, 64, 128 or 192, the chunk starts of a 200 byte photo
        // at transfer size 64, so some messages fit a running pull.
        const uint32_t offset = r.below(3) == 0 ? r.next() : r.below(4) * 64;
        // One in five offsets is a signed 64-bit -1, wrong in both type and range.
        ok = ok && (r.below(5) == 0 ? msgbuilder_add_s64(b, GRIDPARAM_TransferOffset, -1)
                                    : msgbuilder_add_u32(b, GRIDPARAM_TransferOffset, offset));
      }
      if (r.below(4) != 0) ok = ok && msgbuilder_add_u32(b, GRIDPARAM_TransferSize, r.below(3) == 0 ? r.next() : 64);
      if (r.below(4) != 0)
        ok = ok && msgbuilder_add(b, GRIDPARAM_TransferData, MSGDATATYPE_Raw, static_cast<uint32_t>(data.size()), 1,
                                  data.data());
      // These paths point at the guarded file and folder, so a handler that wrote to them would
      // fail the checks after the loop.
      if (r.below(6) == 0) ok = ok && msgbuilder_add_cstr(b, MSGPARAM_PhotoFilename, sentinel_.c_str());
      if (r.below(6) == 0) ok = ok && msgbuilder_add_cstr(b, MSGPARAM_BackupPath, outside_.c_str());
      return ok;
    });
    // An empty buffer has no header for the lines below to modify.
    if (w.empty()) continue;
    msg_t* msg = reinterpret_cast<msg_t*>(w.data());
    // Only 0 to 7, so sequence numbers repeat often.
    msg->seq_num = r.below(8);
    if (r.below(3) == 0) msg->flags |= MSGFLAG_Nack;
    from_peer(peer_, w);
    if (i % 10 == 0) pump();
    if (sent_.size() > 256) sent_.clear();
  }
  pump();
  grid_cancel_transfers(*grid_);
  EXPECT_EQ(files_in(outside_), std::vector<std::string>{"sentinel.jpg"});
  EXPECT_EQ(read(sentinel_), "JPEG");
  for (const std::string& f : files_in(download_)) EXPECT_EQ(f.find(".tmp"), std::string::npos) << f;
  // Still working both ways.
  clear();
  // 500 is no multiple of 64: seven full chunks leave a last one of 52 bytes.
  const std::string bytes = pattern(500, 77);
  const int64_t id = peer_photo("after", "AFTER.jpg", bytes);
  grid_queue_transfer(*grid_, id);
  grid_update(*grid_);
  serve(bytes);
  EXPECT_TRUE(read(download_ + "/AFTER.jpg") == bytes);
  // Drops what the pull sent, so that only the answer to the next request is counted.
  sent_.clear();
  from_peer(peer_, build(GRIDMSG_TransferPhoto, MSGTYPE_Request, [](msgbuilder_t& b) {
              return msgbuilder_add_cstr(b, MSGPARAM_PhotoSelection, "Single") &&
                     msgbuilder_add_cstr(b, MSGPARAM_PhotoKey, "mine") &&
                     msgbuilder_add_u32(b, GRIDPARAM_TransferOffset, 0) &&
                     msgbuilder_add_u32(b, GRIDPARAM_TransferSize, 1000);
            }));
  pump();
  EXPECT_EQ(peer_replies(sent_), std::vector<bool>{true});
  array_clear(peer_->pending_requests);
  // Covers both phases; an assert naming neither text fails the test.
  for (const std::string& a : log.asserts())
    EXPECT_TRUE(a.find("core_task.h") != std::string::npos || a.find("msg_user_id") != std::string::npos) << a;
}

}  // namespace
